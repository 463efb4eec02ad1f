#include "pvc_eqns.h"

namespace vq_pvc {

// Statements 254 to 269.
void AttributesAndRates(Pvc&, EquationSink&) {}

}  // namespace vq_pvc
