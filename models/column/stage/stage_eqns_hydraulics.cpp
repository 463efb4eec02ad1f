#include "stage_eqns.h"

namespace vq_stage {

void LiquidPropertiesAndHoldups(Stage&, EquationSink&) {}
void MassFractionsHeadAndOutlets(Stage&, EquationSink&) {}
void FloodingTies(Stage&, EquationSink&) {}
void LevelAndTrayHydraulics(Stage&, EquationSink&) {}
void WeepingVapourInflowAndRating(Stage&, EquationSink&) {}
void HydraulicFlowsAndVapour(Stage&, EquationSink&) {}

}  // namespace vq_stage
