// The stage's options and defaults, temperature bounds, the fixed heat-transfer and tray data
// (50 to 140).
#include "models/column/tray_assign.h"
#include "stagekrd_assign.h"

namespace stagekrd_assign {

void TemperatureBounds(Assigner& A, int n, VQ_REALVARIABLE& t, K& m) {
  A.val(n, t.UPPER(), (*m.T_MAX).v());
  A.val(n + 1, t.LOWER(), (*m.T_MIN).v());
}

void Options(Assigner& A, K& m) {
  A.val(50, m.TIMESCALER, (*m.GLOBALTIMESCALER).v());
  A.val(51, m.DEL_VL1, (*m.DEL_VL).v());
  A.val(52, m.DEL_VL2, (*m.DEL_VL).v());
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
  m.FL_OVER.ForEachOver(m.LIQDRAW.ConnectionSet().v(), [&](VQ_REALVARIABLE& e) { A.val(78, e, 0.0); });
  m.FV_OVER.ForEachOver(m.VAPDRAW.ConnectionSet().v(), [&](VQ_REALVARIABLE& e) { A.val(79, e, 0.0); });
  A.val(80, m.WD_OVER, 0.0);
  int n = 81;
  for (VQ_REALVARIABLE* t : {&m.T, &m.T_STAGE, &m.T_EQ, &m.TV_OUT, &m.TL_OUT}) {
    TemperatureBounds(A, n, *t, m);
    n += 2;
  }
}

void Heat(Assigner& A, K& m) {
  m.MC.ForEachOver(m.ComponentList().Components().v(), [&](VQ_REALVARIABLE& e) { A.spec(91, e, VQ_SPEC_INITIAL); });
  A.spec(92, m.V, VQ_SPEC_FIXED);
  A.val(93, m.QR, 0.0);
  A.spec(94, m.QR, VQ_SPEC_FIXED);
  A.spec(95, m.TMED, VQ_SPEC_FIXED);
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
  vq_column::TrayData(A, m, 109);
}

}  // namespace stagekrd_assign
