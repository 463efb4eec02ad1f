#include "pvc_eqns.h"

namespace vq_pvc {

// Statements 199 to 232.
void EnergyBalance(Pvc&, EquationSink&) {}

}  // namespace vq_pvc
