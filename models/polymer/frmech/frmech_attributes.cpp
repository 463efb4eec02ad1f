// The mechanism's attribute rates (groups 27 to 32) and the two parameters of the chain-length
// distribution (group 34), as the mechanisms state them alike.
#include "frmech_moments.h"

using namespace frmech_moments;

void VQ_FRMECH::AttributeRates(EquationSink& s) {
  vq_polymer::AttributeRateStatements<Moments, Lists>(
      s, *this, [&](Moments k) { return Mo(s, *this, k); }, [&](Lists k, const char* x) { return Li(s, *this, k, x); });
}

void VQ_FRMECH::Distribution(EquationSink& s) {
  vq_polymer::DistributionStatements<Moments>(s, *this, [&](Moments k) { return Mo(s, *this, k); }, 34, {"VQ_Eqn81", "VQ_Eqn82"});
}
