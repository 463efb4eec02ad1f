#include "pvc_eqns.h"

namespace vq_pvc {

// Statements 270 to 278.
void Distribution(Pvc&, EquationSink&) {}

// Statements 279 to 292.
void Averages(Pvc&, EquationSink&) {}

}  // namespace vq_pvc
