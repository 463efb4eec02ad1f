// The mechanism's lists of its moments, transfer frequencies, attribute rates and distribution
// parameters, each a row that gives the SIGMA list of its equation and the exported sum of it.
#include "frmech_rows.h"

namespace frmech_rows {

const List kMoments[] = {
    FRM_TRANSFER_ROWS
    List{{FRS_SUB(CTP), FRM_MON}, 2, "**abc", {FRS_K(CTP, FRS_I1, FRS_I2, FRS_E1), FRS_1(MU0, FRS_I2), FRS_1(LAM1, FRS_E1)}},
    FRM_FRACTION_ROWS
    List{{FRS_SUB(SI), FRM_ROLE(MONSISET), FRM_ROLE(CINISET)}, 3, kSpecial, {FRM_SPECIAL(FRS_I1, FRS_I2, FRS_I3)}},
    // The first moments.
    List{{FRM_MON}, 1, "**abc", {FRS_1(FEG, FRS_I1), FRS_1(MU1, FRS_E1), FRS_1(ALPHA, FRS_I1)}},
    List{{FRS_SUB(CTP), FRM_MON}, 2, "**ab*cd",
         {FRS_K(CTP, FRS_I1, FRS_I2, FRS_E1), FRM_ONE(m.LAM2), FRS_1(SFRAC, FRS_E1), FRS_1(MU0, FRS_I2)}},
    List{{FRS_SUB(TC), FRM_MON, FRM_MON}, 3, "**ab*cd",
         {FRS_1(FEG, FRS_I2), FRS_1(MU1, FRS_E1), FRS_1(MU0, FRS_I3), FRS_K(TC, FRS_I1, FRS_I2, FRS_I3)}},
    List{{FRS_SUB(TD), FRM_MON, FRM_MON}, 3, "**ab*cd",
         {FRS_1(FEG, FRS_I2), FRS_1(MU1, FRS_E1), FRS_1(MU0, FRS_I3), FRS_K(TD, FRS_I1, FRS_I2, FRS_I3)}},
    FRM_MOMENT_ROWS
};
static_assert(std::size(kMoments) == kMomentCount);

}  // namespace frmech_rows
