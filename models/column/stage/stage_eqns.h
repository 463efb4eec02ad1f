// The stage's equation script, one function per block of its statement list, in the order Eqns
// calls them, and the helpers they share: statement names, sums over sets and over the
// multiports' connections, and the table of the stage's procedure calls.
// Statements are named "VQ_Eqn" and their number, fixed per statement whatever branch is taken.
#pragma once
#include <span>
#include <string>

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

// One call site: its statement, the procedure class with its constructor integer and whether it
// takes the stage's component list, its group, call identifier and equation flag.
struct CallSite {
  int statement;
  ProcedureMaker (*make)(Stage& m);
  int n;
  bool list;
  int group;
  int id;
  int flag;
};

template <class P, int N, bool List>
ProcedureMaker MakeProcedure(Stage& m) {
  if constexpr (List) return Proc<P>(N, m.ComponentList());
  else return Proc<P>(N);
}
template <class P, int N, bool List>
constexpr CallSite Site(int statement, int group, int id, int flag) {
  return {statement, &MakeProcedure<P, N, List>, N, List, group, id, flag};
}

inline constexpr bool kList = true, kNoList = false;
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PVTVOL, 0, kList>(95, 58, 138759104, 0),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(142, 61, 138762752, 0),
    Site<VQProc_PPHASEFAC, 20, kNoList>(153, 65, 138764416, 0),
    Site<VQProc_PLEVVES, 0, kNoList>(242, 101, 138770048, 0),
    Site<VQProc_PLEVVES, 0, kNoList>(243, 101, 138771264, 0),
    Site<VQProc_PLIMIT, 0, kNoList>(246, 102, 138772480, 1),
    Site<VQProc_PLIMIT, 0, kNoList>(248, 103, 138771776, 0),
    Site<VQProc_PVISC_LIQ, 0, kList>(253, 103, 138771200, 1),
    Site<VQProc_PHYDRA, 10, kNoList>(254, 103, 138771008, 0),
    Site<VQProc_PVISC_LIQ, 0, kList>(255, 103, 138772096, 1),
    Site<VQProc_PVISC_VAP, 0, kList>(256, 103, 138772288, 1),
    Site<VQProc_PVISC_VAP, 0, kList>(257, 103, 138771136, 1),
    Site<VQProc_PSURF_TENSY, 0, kList>(258, 103, 138773120, 1),
    Site<VQProc_PMOLWEIGHTS, 0, kList>(285, 117, 138775872, 0),
    Site<VQProc_PTGXKUSR, 10, kList>(317, 117, 138780416, 0),
    Site<VQProc_PTGXKUSR, 10, kList>(318, 117, 138780544, 0),
    Site<VQProc_PTGXKUS3, 10, kList>(320, 117, 138780288, 0),
    Site<VQProc_PQSPEC, 5, kNoList>(341, 118, 138781888, 0),
    Site<VQProc_PMINRAMPA, 0, kNoList>(342, 118, 138782336, 0),
    Site<VQProc_PQSPEC, 5, kNoList>(343, 118, 138782976, 0),
    Site<VQProc_PLMTD, 20, kNoList>(351, 118, 138781248, 0),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(381, 122, 138786176, 0),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(382, 122, 138786304, 0),
    Site<VQProc_PCHAIRX, 5, kNoList>(398, 122, 138788096, 0),
    Site<VQProc_PCHAIRX, 5, kNoList>(406, 122, 138787200, 0),
    Site<VQProc_PCHAIRX, 5, kNoList>(411, 123, 138788416, 0),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(417, 124, 138787584, 0),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(432, 125, 138790464, 0),
    Site<VQProc_PDIVIDE, 20, kNoList>(492, 136, 138794240, 0),
    Site<VQProc_PDIVIDE, 20, kNoList>(503, 136, 138796672, 0),
};

// The row of a call statement; a statement the table does not hold does not compile.
consteval const CallSite& SiteOf(int statement) {
  for (const CallSite& c : kCallSites)
    if (c.statement == statement) return c;
  throw "not a call statement of the stage";
}
// The call of statement N with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, Stage& m, ArgList args) {
  constexpr const CallSite* c = &SiteOf(N);
  s.call(c->group, EqnName(N).c_str(), c->id, c->flag, c->make(m), args);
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
