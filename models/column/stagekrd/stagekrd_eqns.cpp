/*
 * Builds the stage's equations by passing one sink through the block functions in statement order.
 * Compile-time checks guard the two tables behind them, the statement ranges and the procedure
 * calls, so a table changed out of step stops the build. An equation's name comes from its running
 * number, its group from its statement.
 */
#include "stagekrd_eqns.h"

#include <algorithm>

namespace vq_stagekrd {
namespace {

// Here next is the statement the following block must start at: 1 to 24 leaves 25, and the last
// block leaves 131. A gap, overlap or reversed range fails.
constexpr bool BlocksCoverStatements() {
  int next = 1;
  for (const Block& b : kBlocks) {
    if (b.first != next || b.last < b.first) return false;
    next = b.last + 1;
  }
  return next == kStatements + 1;
}
static_assert(BlocksCoverStatements(), "the blocks take statements 1 to 130 in order, each once");

constexpr bool CallTableHolds() {
  constexpr int kFlagged[] = {254, 260, 266, 268, 269};  // the calls whose equations carry flag 1
  int previous = 0;
  for (const CallSite& c : kCallSites) {
    // Statement numbers must rise strictly, which rules out duplicates, while groups may repeat,
    // as 96 does for 256 to 258.
    if (c.statement <= previous || c.group < 1 || c.group > kStatements) return false;
    previous = c.statement;
    // Checks both ways: a listed call without the flag fails, and so does an unlisted call with
    // it.
    if (c.flag != (std::find(std::begin(kFlagged), std::end(kFlagged), c.statement) != std::end(kFlagged))) return false;
    for (const CallSite& d : kCallSites) {
      if (d.statement > c.statement && d.group < c.group) return false;  // groups in order too
    }
  }
  return true;
}
static_assert(std::size(kCallSites) == 19, "the refinery stage has 19 call sites");
static_assert(CallTableHolds(), "calls in order of number and group, flag 1 at 254, 260, "
                                "266, 268 and 269");

}  // namespace

std::string EqnName(int number) { return "VQ_Eqn" + std::to_string(number); }

void Eq(EquationSink& s, int statement, int number, const Expr& residual) {
  s.eq(statement, EqnName(number).c_str(), residual);
}

}  // namespace vq_stagekrd

// The blocks in statement order; both passes run the same script, so their counts agree.
void VQ_STAGEKRD::Eqns(EquationSink& s) {
  using namespace vq_stagekrd;
  EquilibriumLinks(*this, s);
  HoldupsAndMassFractions(*this, s);
  Balances(*this, s);
  BypassAndOutletVapour(*this, s);
  OutletVapourProperties(*this, s);
  VapourOutletPort(*this, s);
  LiquidOutlet(*this, s);
  FractionsEnergyAndPressures(*this, s);
  FloodingLinks(*this, s);
  LiquidLevelAndOutflow(*this, s);
  PropertiesAndPressureDrop(*this, s);
  HydraulicVapour(*this, s);
  HeatTransferAndHeatLoss(*this, s);
  DrawsAndRelief(*this, s);
  FeedFlashesAndMassFlows(*this, s);
}
