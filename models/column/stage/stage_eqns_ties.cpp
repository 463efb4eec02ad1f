#include "stage_eqns.h"

namespace vq_stage {

void MurphreeVapourCompositions(Stage&, EquationSink&) {}
void SubcooledLiquidTies(Stage&, EquationSink&) {}
void DecanterTiesAndVolume(Stage&, EquationSink&) {}

}  // namespace vq_stage
