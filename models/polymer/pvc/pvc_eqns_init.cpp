#include "pvc_eqns.h"

namespace vq_pvc {

// Statements 114 to 165.
void InitialisationMode(Pvc&, EquationSink&) {}

}  // namespace vq_pvc
