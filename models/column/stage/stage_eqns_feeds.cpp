/*
 * These feed blocks leave the stage untouched and add no equations to the sink.
 */
#include "stage_eqns.h"

namespace vq_stage {

void AboveFeedSplit(Stage&, EquationSink&) {}
void AboveFeedFlashes(Stage&, EquationSink&) {}
void OnStageFeeds(Stage&, EquationSink&) {}
void VapourOutletAndReverseInlet(Stage&, EquationSink&) {}

}  // namespace vq_stage
