// The stage's sums and its minimum as rows of the summation engine: the exported list
// functions give their values, and an equation may take the same row's list.
#pragma once
#include "stage.h"
#include "sums.h"

namespace stage_sums {
using Plain = vq_frame::Sum<VQ_STAGE, const char*>;
using Panel = vq_frame::Sum<VQ_STAGE, int>;
using At = vq_frame::Sum<VQ_STAGE, const char*, const char*>;  // member, then the loop's component (or feed)

extern const Plain kAboveLiquidHeat, kAboveVapour, kAboveVapourHeat, kAboveVapourHeatFloored, kOver1, kOver1Heat,
    kOver2, kOver2Heat, kOverLiquid, kOnVapour, kOnVapourHeat, kPumpFlow, kPumpHeat, kOverVapour, kHoldups,
    kReactiveHoldups, kSubcooledGeneration, kFeedHeat, kHeatIn, kDraw1, kDraw1Heat, kDraw2, kDraw2Heat, kDrawLiquid,
    kRelief, kDrawVapour;
extern const Panel kPanelFlow, kPanelVolume;
extern const At kAboveLiquidAt, kAboveVapourAt, kAboveVapourFlooredAt, kOnVapourAt, kOnFractions, kGenerationAbove,
    kGenerationOn, kFeedAt, kDraw1At, kDraw2At, kDrawLiquidAt, kReliefAt, kDrawVapourAt, kOverLiquidAt, kOverVapourAt,
    kOver1At, kOver2At;
extern const vq_frame::Minimum<VQ_STAGE> kBackupRatio;
}  // namespace stage_sums
