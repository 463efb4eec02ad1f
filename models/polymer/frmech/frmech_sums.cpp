// The mechanism's lists of its moments, transfer frequencies, attribute rates and distribution
// parameters, each a row that gives the SIGMA list of its equation and the exported sum of it.
#include "frmech_rows.h"

namespace frmech_rows {

const List kMoments[] = {FRM_MOMENT_ROWS(FRM_INIT_EFF, FRM_SPECIAL_ALL)};
static_assert(std::size(kMoments) == kMomentCount);

}  // namespace frmech_rows
