/*
 * Gives seven stage-equation steps empty bodies: a call to one adds no rows to the sink and leaves
 * the stage unchanged.
 */
#include "stage_eqns.h"

namespace vq_stage {

void ReactionTiesAndPowerLaw(Stage&, EquationSink&) {}
void UserKinetics(Stage&, EquationSink&) {}
void UserReactionTiesAndDutyLimits(Stage&, EquationSink&) {}
void HeatTransferOptions(Stage&, EquationSink&) {}
void EnvironmentHeatAndSubcooling(Stage&, EquationSink&) {}
void LiquidDrawsAndDecanterDistillate(Stage&, EquationSink&) {}
void VapourPhaseAndReliefDraws(Stage&, EquationSink&) {}

}  // namespace vq_stage
