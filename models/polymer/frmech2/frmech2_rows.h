// What the mechanism's equation sources share: the first mechanism's lists over this model, the
// termination sums nested in the second moment's, and the lists of the moments and attributes.
#pragma once
#include <iterator>

#include "frmech2.h"
#include "models/polymer/frmech/frmech_rows.h"

namespace frmech2_rows {

using M = VQ_FRMECH2;
using vq_frame::Finder;
using vq_frame::Index;
using vq_frame::Loop;
using List = vq_frame::ListRow<M>;
using frmech_rows::kSpecial;

// The lists of the rates of groups 3 to 19 and the test of the co-initiators, as the first
// mechanism's table names them.
extern const List kLists[];
// The termination constants at a pair of monomers and the second moment's termination over them.
enum Termination { TC_PAIR, TD_PAIR, TERM_MU2 };
extern const List kTermination[];
// The lists of the radical balance, the moments, the attribute rates and the distribution.
enum Moments {
  CI_FLOOR, RADICALS, CTA_ALL, CTS_ALL, BS_ALL, CTM_E, CTA_E, CX_E, BS_E, CTS_E, CTP_E, LAM1_SUM, MU0_SUM, FEG_SUM,
  CONC_SUM, MU1_SUM, CP_E, TC_E, TD_E, CTP_INTO, SCB_INTO, SCB_FROM, FRAC_INTO, FRAC_FROM, CX_FEG, TC_FEG, TD_FEG,
  SI_ALL, ALPHA_E, CTP_MU1, TC_MU1, TD_MU1, ALPHA_FEG, CI_CONC, CTM_ALL, CP_ALL, CTP_LAM2, CP_FEG, CP_FEG_E, CI_MON,
  CP_MU0, CP_HALF_SHARES, ALPHA_MU2, CTP_LAM3, CP_MU1, CI_CONR, TC_HALF, CP_SHARES, TC_SMU1, CP_MU2, CP_SHARES_3,
  TC_SMU1_3, CTP_LAM1, SCB_ALL, CP_CONC, TD_MU0, CTM_CONC, CX_CONC, TC_MU0, kMomentCount
};
extern const List kMoments[];

}  // namespace frmech2_rows
