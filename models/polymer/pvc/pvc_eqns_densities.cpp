#include "pvc_calls.h"

namespace vq_pvc {

void DummyAndDensities(Pvc&, EquationSink&) {}
void KineticsCoupling(Pvc&, EquationSink&) {}

}  // namespace vq_pvc
