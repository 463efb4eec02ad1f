// The side-stripper reboiler's equations, groups 1 to 83 in order, one block a function.
#include "reboilerkrd_eqns.h"

void VQ_REBOILERKRD::Eqns(EquationSink& s) {
  using namespace vq_reboilerkrd;
  EquilibriumTies(*this, s);
  EnteringVapour(*this, s);
  HoldupsAndBalances(*this, s);
  BypassAndVapour(*this, s);
  LiquidAndBottoms(*this, s);
  LevelAndLimits(*this, s);
  DutyAndHeatLoss(*this, s);
  Draws(*this, s);
  FeedFlashes(*this, s);
}
