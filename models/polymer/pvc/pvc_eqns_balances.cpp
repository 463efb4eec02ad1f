#include "pvc_eqns.h"

namespace vq_pvc {

// Statements 166 to 198.
void MaterialBalances(Pvc&, EquationSink&) {}

}  // namespace vq_pvc
