// The mechanism's lists of its radical balance, moments, attribute rates and distribution
// parameters, the rows it shares with the mechanisms over a structure and its own special
// initiation; and its exported sums, one forwarder each.
#include "pvc_frmech_rows.h"

namespace pvc_frmech_rows {

// Special initiation over every monomer; the rows of transfer to polymer into the segments' rates
// and of the first moments' losses are the first mechanism's, which this one's rates leave out.
const List kMoments[] = {
    FRM_MOMENT_ROWS(FRM_INIT_EFF, (List{{FRS_SUB(SI), FRM_MON, FRM_ROLE(CINISET)}, 3, PVC_SPECIAL(FRS_I1, FRS_I2, FRS_I3)}))};
static_assert(std::size(kMoments) == kMomentCount);

}  // namespace pvc_frmech_rows

#define VQ_PVC_SIGMA(N, ITERS, ROW) VQ_SIGMA_DEFINE(VQ_PVC_FRMECH, pvc_frmech_rows, N, ITERS, ROW)
VQ_PVC_FRMECH_SIGMAS(VQ_PVC_SIGMA)
