#include "stage_eqns.h"

namespace vq_stage {

void InletTiesAndHoldup(Stage&, EquationSink&) {}
Flow BalanceVariant(Stage&, EquationSink&) { return Flow::Forward; }
void ComponentBalances(Stage&, EquationSink&, Flow) {}
void EnergyBalance(Stage&, EquationSink&, Flow) {}
void HoldupSplitAndInternalEnergy(Stage&, EquationSink&) {}

}  // namespace vq_stage
