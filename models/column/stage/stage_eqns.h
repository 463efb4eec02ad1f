// The stage's equation script, one function per block of its statement list, in the order Eqns
// calls them, and the helpers they share: statement names, sums over sets and over the
// multiports' connections, and the table of the stage's procedure calls.
// Statements are named "VQ_Eqn" and their number, fixed per statement whatever branch is taken.
#pragma once
#include <span>
#include <string>

#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "stage.h"

namespace vq_stage {

using Stage = VQ_STAGE;

// Statements 1 to 3: inlet ties of the external-condenser arrangement, the two distillate
// connections, the total holdup.
void InletTiesAndHoldup(Stage& m, EquationSink& s);

// Group 3: which flow variant of the balances the stage takes. The component balances of the
// variant come first, then its one energy balance.
enum class Flow { Forward, ReverseWithFeedsAbove, ReverseAlone };
Flow BalanceVariant(Stage& m, EquationSink& s);
void ComponentBalances(Stage& m, EquationSink& s, Flow flow);  // 4 to 6, 9 to 11, 14 to 16
void EnergyBalance(Stage& m, EquationSink& s, Flow flow);      // 7, 8, 12, 13, 17, 18

void HoldupSplitAndInternalEnergy(Stage& m, EquationSink& s);  // 19 to 23
void MurphreeVapourCompositions(Stage& m, EquationSink& s);    // 24 to 43
void SubcooledLiquidTies(Stage& m, EquationSink& s);           // 44 to 76
void DecanterTiesAndVolume(Stage& m, EquationSink& s);         // 77 to 96

// stage_eqns_hydraulics.cpp
void LiquidPropertiesAndHoldups(Stage& m, EquationSink& s);
void MassFractionsHeadAndOutlets(Stage& m, EquationSink& s);
void FloodingTies(Stage& m, EquationSink& s);
void LevelAndTrayHydraulics(Stage& m, EquationSink& s);
void WeepingVapourInflowAndRating(Stage& m, EquationSink& s);
void HydraulicFlowsAndVapour(Stage& m, EquationSink& s);

// stage_eqns_reactions.cpp
void ReactionTiesAndPowerLaw(Stage& m, EquationSink& s);
void UserKinetics(Stage& m, EquationSink& s);
void UserReactionTiesAndDutyLimits(Stage& m, EquationSink& s);
void HeatTransferOptions(Stage& m, EquationSink& s);
void EnvironmentHeatAndSubcooling(Stage& m, EquationSink& s);
void LiquidDrawsAndDecanterDistillate(Stage& m, EquationSink& s);
void VapourPhaseAndReliefDraws(Stage& m, EquationSink& s);

// stage_eqns_feeds.cpp
void AboveFeedSplit(Stage& m, EquationSink& s);
void AboveFeedFlashes(Stage& m, EquationSink& s);
void VapourOutletAndReverseInlet(Stage& m, EquationSink& s);  // 506 to 533, ahead of
void OnStageFeeds(Stage& m, EquationSink& s);                 // 534 to 585

// Statement names ------------------------------------------------------------------------------

std::string EqnName(int number);
// Equation `number` in group base + group.
void Eq(EquationSink& s, int group, int number, const Expr& residual);

// Procedure calls ------------------------------------------------------------------------------

// The stage's procedure calls, one row each in statement order (call_table.h).
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<Stage>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<Stage, P, N, List, Flag>(statement, group, id);
}
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PVTVOL, 0, kList>(95, 58, 138759104),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(142, 61, 138762752),
    Site<VQProc_PPHASEFAC, 20, kNoList>(153, 65, 138764416),
    Site<VQProc_PLEVVES, 0, kNoList>(242, 101, 138770048),
    Site<VQProc_PLEVVES, 0, kNoList>(243, 101, 138771264),
    Site<VQProc_PLIMIT, 0, kNoList, 1>(246, 102, 138772480),
    Site<VQProc_PLIMIT, 0, kNoList>(248, 103, 138771776),
    Site<VQProc_PVISC_LIQ, 0, kList, 1>(253, 103, 138771200),
    Site<VQProc_PHYDRA, 10, kNoList>(254, 103, 138771008),
    Site<VQProc_PVISC_LIQ, 0, kList, 1>(255, 103, 138772096),
    Site<VQProc_PVISC_VAP, 0, kList, 1>(256, 103, 138772288),
    Site<VQProc_PVISC_VAP, 0, kList, 1>(257, 103, 138771136),
    Site<VQProc_PSURF_TENSY, 0, kList, 1>(258, 103, 138773120),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(285, 117, 138775872),
    Site<VQProc_PTGXKUSR, 10, kList>(317, 117, 138780416),
    Site<VQProc_PTGXKUSR, 10, kList>(318, 117, 138780544),
    Site<VQProc_PTGXKUS3, 10, kList>(320, 117, 138780288),
    Site<VQProc_PQSPEC, 5, kNoList>(341, 118, 138781888),
    Site<VQProc_PMINRAMPA, 0, kNoList>(342, 118, 138782336),
    Site<VQProc_PQSPEC, 5, kNoList>(343, 118, 138782976),
    Site<VQProc_PLMTD, 20, kNoList>(351, 118, 138781248),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(381, 122, 138786176),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(382, 122, 138786304),
    Site<VQProc_PCHAIRX, 5, kNoList>(398, 122, 138788096),
    Site<VQProc_PCHAIRX, 5, kNoList>(406, 122, 138787200),
    Site<VQProc_PCHAIRX, 5, kNoList>(411, 123, 138788416),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(417, 124, 138787584),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(432, 125, 138790464),
    Site<VQProc_PDIVIDE, 20, kNoList>(492, 136, 138794240),
    Site<VQProc_PDIVIDE, 20, kNoList>(503, 136, 138796672),
};
using Calls = vq_frame::CallTable<Stage, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
constexpr const CallSite& SiteOf(int statement) { return Calls::SiteOf(statement); }
// The call "VQ_Eqn<N>" with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, Stage& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

// Loops and sums --------------------------------------------------------------------------------

// The names of a component list as this pass reads them.
inline const WVValue& Names(EquationSink& s, VQ_COMPONENTLISTNAME& list) {
  return s.Value(static_cast<VQ_STRINGSET&>(list));
}

// SIGMA(for n in names: item(n)), over a loop or over a whole set.
template <class F>
Expr Sum(EquationSink& s, VQ_StringSetIter names, F&& item) {
  return ListOver(EOP_SIGMA, names, [&](VQ_StringSetIter& n) { return item(s.Value(n)); });
}
// Over a whole set the members are read in place: no loop copies them for a sum that reads each
// once (a component balance makes a dozen sums a component, mostly over empty sets).
template <class F>
Expr Sum(EquationSink& s, const WVValue& set, F&& item) {
  const bool inPlace = set.Oversized().empty() && set.IsSet() && (set.IsText() || set.Integers().empty());
  if (!inPlace) return Sum(s, VQ_StringSetIter(set), item);  // the loop refuses what it cannot run
  ExprList l(EOP_SIGMA);
  for (int k = 0, n = set.SetSize(); k < n; ++k) l.add(item(set.String(k)));
  return l.end();
}
// SIGMA over a multiport's connections of item(connection).
template <class MP, class F>
Expr SumConnections(EquationSink& s, MP& port, F&& item) {
  return Sum(s, s.Value(port.ConnectionSet()), [&](const char* c) { return item(port.CONNECTION(c)); });
}
// SIGMA(for c in PORT.ConnectionSet: PORT.Connection(c).F).
template <class MP>
Expr ConnectionFlows(EquationSink& s, MP& port) {
  return SumConnections(s, port, [](auto& c) { return Expr(c.F); });
}
// SIGMA(for d in DRAWS: OVER(d)), over the whole draw set.
Expr Overflows(EquationSink& s, VQ_STRINGSET& draws, VQ_ARRAY_S<VQ_FLOW_MOL>& over);

// An accumulation term: the time derivative times 3600 / TIMESCALER.
Expr Accumulation(Stage& m, VQ_Variable& holdup);

}  // namespace vq_stage
