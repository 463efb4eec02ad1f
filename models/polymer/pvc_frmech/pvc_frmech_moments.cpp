// The mechanism's equations of groups 20 to 33: the polymer's rate, then the live chains' as the
// mechanisms over a structure state them, the floor of its quotients and root the constant
// 1.0e-5, its segments' rates without transfer to polymer or the first moments' losses, and the
// distribution's parameters in group 33.
#include "models/polymer/frmech/frmech_moments.h"
#include "pvc_frmech_rows.h"

namespace pvc_frmech_rows {

Expr Li(EquationSink& s, M& m, Lists k, const char* x) { return kLists[k].List(s, m, {Index{x}}); }

}  // namespace pvc_frmech_rows

void VQ_PVC_FRMECH::LiveChains(EquationSink& s) {
  using namespace pvc_frmech_rows;
  const frmech_moments::Chains<M> chains{kLists, kMoments, &kMoments[CI_CONC], 0, 1.0e-5, false};
  vq_polymer::PolymerRateStatements(s, *this, "VQ_Eqn48");
  frmech_moments::LiveMoments(s, *this, chains);
  frmech_moments::Distribution(s, *this, chains, 33, 80);
}
