// The vessel's local parameters and options (63 to 73), its compositions, bounds, holdup states
// and heating medium (74 to 116).
#include "models/reactor/reactor_vessel_assign.h"
#include "reactorbase2_assign.h"

namespace reactorbase2_assign {

using vq_reactor::EvenOverComponents;

void Locals(Assigner& A, S& m) {
  A.val(63, m.TIMESCALER, (*m.GLOBALTIMESCALER).v());
  A.val(64, m.BLOCKVERSION, "13.2");
  A.val(65, m.MJ_TO_GJ, 0.001);
  A.val(66, m.VSTYPE, "Vertical");
  A.val(67, m.HTYPE, "Elliptical");
  A.val(68, m.HEATOPT, "Constant duty");
  A.val(69, m.LMTDSPEC, "Countercurrent");
  A.val(70, m.PFLAG.VALUE(), false);
  A.val(71, m.UOM, 1);
  A.val(72, m.DEL_VL.VALUE(), -0.001);
  A.val(73, m.DEL_VU.VALUE(), -0.001);
  VQ_ARRAY_S<VQ_MOLEFRACTION>* const even[] = {&m.ZTANK, &m.X,   &m.X1,   &m.X2,   &m.Y,
                                               &m.YIN,   &m.XIN, &m.X1IN, &m.X2IN, &m.ZDELAY};
  for (int k = 0; k < 10; ++k) EvenOverComponents(A, 74 + k, *even[k], m);
  m.AV.ForEachOver((*m.STRAVAIL).v(), [&](VQ_REALVARIABLE& e) { A.val(84, e, 1.0); });
  A.val(85, m.TIN.UPPER(), (*m.T_MAX).v());
  A.val(86, m.TIN.LOWER(), (*m.T_MIN).v());
  EvenOverComponents(A, 87, m.Z_OUT, m);
  EvenOverComponents(A, 88, m.ZOUT, m);
  A.val(89, m.AV_OUT, 1.0);
  A.val(90, m.FL_OVERFLOW, 0.0);
  A.val(91, m.FS_OVERFLOW, 0.0);
  A.val(92, m.FV_OVERFLOW, 0.0);
  A.val(93, m.T.UPPER(), (*m.T_MAX).v());
  A.val(94, m.T.LOWER(), (*m.T_MIN).v());
  A.spec(95, m.E, VQ_SPEC_INITIAL);
  m.MC.ForEachOver(m.ComponentList().Components().v(), [&](VQ_Variable& e) { A.spec(96, e, VQ_SPEC_INITIAL); });
  A.val(97, m.QHT.LOWER(), -1e10);
  A.val(98, m.QHT.UPPER(), 1e10);
  // Twice in a row: the second record, VL's value at that moment, is the one that stays.
  A.val(99, m.VSLURRY, 0.0);
  A.val(100, m.VSLURRY, m.VL.v());
  // The medium: its temperatures held within the simulation's bounds, its data fixed.
  A.spec(101, m.T_MED, VQ_SPEC_FIXED);
  A.val(102, m.T_MED.UPPER(), (*m.T_MAX).v());
  A.val(103, m.T_MED.LOWER(), (*m.T_MIN).v());
  A.spec(104, m.UA, VQ_SPEC_FIXED);
  A.spec(105, m.TMED_IN, VQ_SPEC_FIXED);
  A.val(106, m.TMED_IN.UPPER(), (*m.T_MAX).v());
  A.val(107, m.TMED_IN.LOWER(), (*m.T_MIN).v());
  A.val(108, m.TMED_OUT.UPPER(), (*m.T_MAX).v());
  A.val(109, m.TMED_OUT.LOWER(), (*m.T_MIN).v());
  A.val(110, m.TNORM.UPPER(), (*m.T_MAX).v());
  A.val(111, m.TNORM.LOWER(), (*m.T_MIN).v());
  A.spec(112, m.HEATCP, VQ_SPEC_FIXED);
  A.spec(113, m.FL_MED, VQ_SPEC_FIXED);
  A.spec(114, m.MASS_MED, VQ_SPEC_FIXED);
  A.spec(115, m.LAMBDA_HEAT, VQ_SPEC_FIXED);
  A.spec(116, m.VCUM, VQ_SPEC_INITIAL);
}

}  // namespace reactorbase2_assign
