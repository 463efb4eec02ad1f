// The stage's options and defaults, temperature bounds, the fixed heat-transfer and tray data
// (50 to 140).
#include "stagekrd_assign.h"

namespace stagekrd_assign {

// Uses two assignment numbers, n for the upper bound and n + 1 for the lower, so a caller must
// move on by two before its next assignment.
void TemperatureBounds(Assigner& A, int n, VQ_REALVARIABLE& t, K& m) {
  A.val(n, t.UPPER(), (*m.T_MAX).v());
  A.val(n + 1, t.LOWER(), (*m.T_MIN).v());
}

// Numbers 50 to 90 belong here and Heat goes on from 91, so an assignment added in the middle
// would shift or clash with those after it.
void Options(Assigner& A, K& m) {
  A.val(50, m.TIMESCALER, (*m.GLOBALTIMESCALER).v());
  A.val(51, m.DEL_VL1, (*m.DEL_VL).v());
  A.val(52, m.DEL_VL2, (*m.DEL_VL).v());
  // Stage 1 of 3 is not the last stage, so by default the equations include the pressure
  // difference to the stage below and let liquid flow out.
  A.val(53, m.STAGENUMBER, 1);
  A.val(54, m.ICOL, 1);
  A.val(55, m.NSTAGE, 3);
  A.val(56, m.VALIDPHASES, "Vapor-Liquid");
  A.val(57, m.FEEDVALIDPHASES, "Vapor-Liquid");
  A.val(58, m.HEATOPT, "Constant duty");
  A.val(59, m.LMTDFLOWDIR, "Countercurrent");
  A.val(60, m.ORIENTATION, "Vertical");
  A.val(61, m.H_TYPE, "Flat");
  A.val(62, m.LIQUIDHEAD.VALUE(), "No");
  A.val(63, m.ONEDUM, 1);
  // Set before HYPASS, which is built from this value on the next assignment. The default 0
  // selects the simple tray and gives the range 1 to 0, a set with no panels.
  A.val(64, m.NHYPASS, 0);
  // A panel count too large to hold is refused by the set, with the reason; below 1 it is empty.
  A.val(65, m.HYPASS, VQ_IntSetValue(1, m.NHYPASS.v()));
  A.val(66, m.EFFTYPE, "Vaporization");
  A.val(67, m.THERMALEFFTYPE, "None");
  A.val(68, m.COMPKOVEL, WVValue(8));
  A.val(69, m.COMPSUB, WVValue(8));
  A.val(70, m.EQHEATCAP, "No");
  A.val(71, m.ENVHTTRANS, "No");
  A.val(72, m.EVALUATEMASSFRACTIONS, "No");
  A.val(73, m.PHEAD, 0.0);
  A.val(74, m.PHEAD.LOWER(), 0);
  A.spec(75, m.VESHEAD, VQ_SPEC_FIXED);
  A.val(76, m.VESHEAD.VALUE(), 0);
  A.val(77, m.TOTALLIQDRAW, "No");
  // One assignment number serves the elements of all connections; 78 names the statement, not the
  // element.
  m.FL_OVER.ForEachOver(m.LIQDRAW.ConnectionSet().v(), [&](VQ_REALVARIABLE& e) { A.val(78, e, 0.0); });
  m.FV_OVER.ForEachOver(m.VAPDRAW.ConnectionSet().v(), [&](VQ_REALVARIABLE& e) { A.val(79, e, 0.0); });
  A.val(80, m.WD_OVER, 0.0);
  // Five variables take two numbers each: T gets 81 and 82, T_STAGE 83 and 84, and TL_OUT ends the
  // run at 89 and 90.
  int n = 81;
  for (VQ_REALVARIABLE* t : {&m.T, &m.T_STAGE, &m.T_EQ, &m.TV_OUT, &m.TL_OUT}) {
    TemperatureBounds(A, n, *t, m);
    n += 2;
  }
}

// The panel loops below read HYPASS, so Options has to run first. With its default empty set, 125
// to 129, 132 and 133 assign nothing.
void Heat(Assigner& A, K& m) {
  m.MC.ForEachOver(m.ComponentList().Components().v(), [&](VQ_REALVARIABLE& e) { A.spec(91, e, VQ_SPEC_INITIAL); });
  A.spec(92, m.V, VQ_SPEC_FIXED);
  A.val(93, m.QR, 0.0);
  A.spec(94, m.QR, VQ_SPEC_FIXED);
  A.spec(95, m.TMED, VQ_SPEC_FIXED);
  // Takes 96 and 97, which is why UA follows at 98.
  TemperatureBounds(A, 96, m.TMED, m);
  A.spec(98, m.UA, VQ_SPEC_FIXED);
  A.spec(99, m.TMED_IN, VQ_SPEC_FIXED);
  TemperatureBounds(A, 100, m.TMED_IN, m);
  TemperatureBounds(A, 102, m.TMED_OUT, m);
  A.spec(104, m.HEATCP, VQ_SPEC_FIXED);
  A.spec(105, m.FL_MED, VQ_SPEC_FIXED);
  A.spec(106, m.STAGEAREA, VQ_SPEC_FIXED);
  A.spec(107, m.HOLE_AREA, VQ_SPEC_FIXED);
  A.spec(108, m.HOLE_DIA, VQ_SPEC_FIXED);
  // This and RATIO_FV_IN get start values but no fixed spec, since equations 252 to 254 involve
  // them as unknowns. Equation 253 multiplies by one less RATIO_FV_IN, so 1.0 starts from no
  // weeping.
  A.val(109, m.RATIO_FV_INX, 100000.0);
  A.val(110, m.RATIO_FV_IN, 1.0);
  A.val(111, m.COF_WEEP_PT, 0.1);
  A.spec(112, m.COF_WEEP_PT, VQ_SPEC_FIXED);
  A.spec(113, m.COF_WEEP_RATE, VQ_SPEC_FIXED);
  A.val(114, m.FV_IN_NORM, 0.0);
  A.spec(115, m.FV_IN_NORM, VQ_SPEC_FIXED);
  A.val(116, m.HT_WEIR, 0.05);
  A.spec(117, m.HT_WEIR, VQ_SPEC_FIXED);
  A.spec(118, m.L_WEIR, VQ_SPEC_FIXED);
  A.val(119, m.FLOOD_CALC, "No");
  A.spec(120, m.DCE_AREA, VQ_SPEC_FIXED);
  A.spec(121, m.K_PACK, VQ_SPEC_FIXED);
  A.spec(122, m.PACK_FAC, VQ_SPEC_FIXED);
  A.val(123, m.SYS_FOAM_FAC, 1.0);
  A.spec(124, m.SYS_FOAM_FAC, VQ_SPEC_FIXED);
  // The same default height as HT_WEIR of the simple tray; the weir equation gives no flow until
  // the panel's level rises above it.
  for (VQ_IntegerSetIter j(m.HYPASS.v()); j.Next();) A.val(125, m.HT_WEIRM(j.v()), 0.05);
  for (VQ_IntegerSetIter j(m.HYPASS.v()); j.Next();) A.spec(126, m.HT_WEIRM(j.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter j(m.HYPASS.v()); j.Next();) A.spec(127, m.A_ACTFRACM(j.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter j(m.HYPASS.v()); j.Next();) A.spec(128, m.L_WEIRM(j.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter j(m.HYPASS.v()); j.Next();) A.spec(129, m.DCE_AREAM(j.v()), VQ_SPEC_FIXED);
  // Equation 215 multiplies the panel volume by EFFO, so 1.0 leaves that volume unscaled.
  A.val(130, m.EFFO, 1.0);
  A.spec(131, m.EFFO, VQ_SPEC_FIXED);
  // Equation 219 holds neighbouring levels in the ratio of these values, so equal ones give all
  // panels the same level.
  for (VQ_IntegerSetIter j(m.HYPASS.v()); j.Next();) A.val(132, m.LEVELPM0(j.v()), 1.0);
  for (VQ_IntegerSetIter j(m.HYPASS.v()); j.Next();) A.spec(133, m.LEVELPM0(j.v()), VQ_SPEC_FIXED);
  A.spec(134, m.DIAM, VQ_SPEC_FIXED);
  A.spec(135, m.HT, VQ_SPEC_FIXED);
  A.spec(136, m.C0, VQ_SPEC_FIXED);
  A.val(137, m.REV_COF, 1);
  A.spec(138, m.REV_COF, VQ_SPEC_FIXED);
  A.val(139, m.C1, 0.0);
  A.spec(140, m.C1, VQ_SPEC_FIXED);
}

}  // namespace stagekrd_assign
