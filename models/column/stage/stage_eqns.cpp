/*
 * Builds the stage's equations by passing one sink through a fixed sequence of blocks. The balance
 * block runs early because its flow result feeds the component and energy balances. Small helpers
 * name an equation from its number, add up overflows over a set of draws and scale a holdup's time
 * derivative. Compile-time checks hold the call table to its expected size and flags.
 */
#include "stage_eqns.h"

#include <algorithm>

namespace vq_stage {
namespace {

// Order and unique identifiers are the table's own check (stage_eqns.h); here the flags.
constexpr bool FlagsHold() {
  constexpr int kFlagged[] = {246, 253, 255, 256, 257, 258};  // the calls whose equations carry flag 1
  // The comparison works both ways: a call fails if it is flagged but not listed, or listed but
  // not flagged.
  for (const CallSite& c : kCallSites)
    if (c.flag != (std::find(std::begin(kFlagged), std::end(kFlagged), c.statement) != std::end(kFlagged)))
      return false;
  return true;
}
static_assert(std::size(kCallSites) == 30, "the stage has 30 call statements");
static_assert(FlagsHold(), "flag 1 at 246, 253, 255 to 258");

}  // namespace

std::string EqnName(int number) { return EquationName(number); }

void Eq(EquationSink& s, int group, int number, const Expr& residual) {
  s.eq(group, EquationName(number), residual);
}

Expr Overflows(EquationSink& s, VQ_STRINGSET& draws, VQ_ARRAY_S<VQ_FLOW_MOL>& over) {
  return Sum(s, s.Value(draws), [&](const char* d) { return Expr(over(d)); });
}

// The factor is 3600 over TIMESCALER: a scaler of 3600 leaves the derivative unchanged, and a
// scaler of 1 multiplies it by 3600.
Expr Accumulation(Stage& m, VQ_Variable& holdup) { return der(holdup) * (I(3600) / m.TIMESCALER); }

}  // namespace vq_stage

// The statement blocks in order: each is built by both passes, so their counts agree.
void VQ_STAGE::Eqns(EquationSink& s) {
  using namespace vq_stage;
  InletTiesAndHoldup(*this, s);
  // The returned flow must exist before the next two blocks, which both take it.
  const Flow flow = BalanceVariant(*this, s);
  ComponentBalances(*this, s, flow);
  EnergyBalance(*this, s, flow);
  HoldupSplitAndInternalEnergy(*this, s);
  MurphreeVapourCompositions(*this, s);
  SubcooledLiquidTies(*this, s);
  DecanterTiesAndVolume(*this, s);
  LiquidPropertiesAndHoldups(*this, s);
  MassFractionsHeadAndOutlets(*this, s);
  FloodingTies(*this, s);
  LevelAndTrayHydraulics(*this, s);
  WeepingVapourInflowAndRating(*this, s);
  HydraulicFlowsAndVapour(*this, s);
  ReactionTiesAndPowerLaw(*this, s);
  UserKinetics(*this, s);
  UserReactionTiesAndDutyLimits(*this, s);
  HeatTransferOptions(*this, s);
  EnvironmentHeatAndSubcooling(*this, s);
  LiquidDrawsAndDecanterDistillate(*this, s);
  VapourPhaseAndReliefDraws(*this, s);
  AboveFeedSplit(*this, s);
  AboveFeedFlashes(*this, s);
  VapourOutletAndReverseInlet(*this, s);
  OnStageFeeds(*this, s);
}
