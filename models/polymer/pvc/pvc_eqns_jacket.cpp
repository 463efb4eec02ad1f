#include "pvc_eqns.h"

namespace vq_pvc {

// Statements 233 to 253.
void Jacket(Pvc&, EquationSink&) {}

}  // namespace vq_pvc
