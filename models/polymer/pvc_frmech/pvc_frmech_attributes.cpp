// The mechanism's second moment (group 26), its attribute rates (groups 27 to 32) and the two
// parameters of the chain-length distribution (group 33), as the mechanisms state them alike.
#include "pvc_frmech_rows.h"

void VQ_PVC_FRMECH::AttributeRates(EquationSink& s) {
  using namespace pvc_frmech_rows;
  auto mo = [&](Moments k) { return Mo(s, *this, k); };
  vq_polymer::SecondMomentStatements<Moments>(s, *this, mo);
  vq_polymer::AttributeRateStatements<Moments, Lists>(s, *this, mo, [&](Lists k, const char* x) { return Li(s, *this, k, x); });
  vq_polymer::DistributionStatements<Moments>(s, *this, mo, 33, {"VQ_Eqn80", "VQ_Eqn81"});
}
