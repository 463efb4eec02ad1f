#include "pvc_calls.h"

namespace vq_pvc {

void WeightsChargeAndVessel(Pvc&, EquationSink&) {}
void PressuresAndInitiators(Pvc&, EquationSink&) {}
void SideReactions(Pvc&, EquationSink&) {}
void SideReactionRates(Pvc&, EquationSink&) {}

}  // namespace vq_pvc
