/*
 * Names equations by statement number, 12 giving VQ_Eqn12, and passes their residuals to the sink.
 */
#include "krd_vessel_eqns.h"

namespace vq_krd {

std::string EqnName(int number) { return "VQ_Eqn" + std::to_string(number); }

// The name's buffer is a temporary, valid only until s.eq returns.
void Eq(EquationSink& s, int group, int number, const Expr& residual) {
  s.eq(group, EqnName(number).c_str(), residual);
}

}  // namespace vq_krd
