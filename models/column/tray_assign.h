// The tray and hydraulic data that the column stage and the refinery stage assign alike: weeping
// and weir defaults, flooding off, the panels' weirs and starting levels, the vessel and orifice
// data fixed. Thirty-two statements numbered from n, in the same order in both stages.
#pragma once
#include "assign.h"

namespace vq_column {

template <class M>
void TrayData(Assigner& A, M& m, int n) {
  A.val(n, m.RATIO_FV_INX, 100000.0);
  A.val(n + 1, m.RATIO_FV_IN, 1.0);
  A.val(n + 2, m.COF_WEEP_PT, 0.1);
  A.spec(n + 3, m.COF_WEEP_PT, VQ_SPEC_FIXED);
  A.spec(n + 4, m.COF_WEEP_RATE, VQ_SPEC_FIXED);
  A.val(n + 5, m.FV_IN_NORM, 0.0);
  A.spec(n + 6, m.FV_IN_NORM, VQ_SPEC_FIXED);
  A.val(n + 7, m.HT_WEIR, 0.05);
  A.spec(n + 8, m.HT_WEIR, VQ_SPEC_FIXED);
  A.spec(n + 9, m.L_WEIR, VQ_SPEC_FIXED);
  A.val(n + 10, m.FLOOD_CALC, "No");
  A.spec(n + 11, m.DCE_AREA, VQ_SPEC_FIXED);
  A.spec(n + 12, m.K_PACK, VQ_SPEC_FIXED);
  A.spec(n + 13, m.PACK_FAC, VQ_SPEC_FIXED);
  A.val(n + 14, m.SYS_FOAM_FAC, 1.0);
  A.spec(n + 15, m.SYS_FOAM_FAC, VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter h(m.HYPASS.v()); h.Next();) A.val(n + 16, m.HT_WEIRM(h.v()), 0.05);
  for (VQ_IntegerSetIter h(m.HYPASS.v()); h.Next();) A.spec(n + 17, m.HT_WEIRM(h.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter h(m.HYPASS.v()); h.Next();) A.spec(n + 18, m.A_ACTFRACM(h.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter h(m.HYPASS.v()); h.Next();) A.spec(n + 19, m.L_WEIRM(h.v()), VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter h(m.HYPASS.v()); h.Next();) A.spec(n + 20, m.DCE_AREAM(h.v()), VQ_SPEC_FIXED);
  A.val(n + 21, m.EFFO, 1.0);
  A.spec(n + 22, m.EFFO, VQ_SPEC_FIXED);
  for (VQ_IntegerSetIter h(m.HYPASS.v()); h.Next();) A.val(n + 23, m.LEVELPM0(h.v()), 1.0);
  for (VQ_IntegerSetIter h(m.HYPASS.v()); h.Next();) A.spec(n + 24, m.LEVELPM0(h.v()), VQ_SPEC_FIXED);
  A.spec(n + 25, m.DIAM, VQ_SPEC_FIXED);
  A.spec(n + 26, m.HT, VQ_SPEC_FIXED);
  A.spec(n + 27, m.C0, VQ_SPEC_FIXED);
  A.val(n + 28, m.REV_COF, 1);
  A.spec(n + 29, m.REV_COF, VQ_SPEC_FIXED);
  A.val(n + 30, m.C1, 0.0);
  A.spec(n + 31, m.C1, VQ_SPEC_FIXED);
}

}  // namespace vq_column
