// The refinery stage's equation script: one function per block of statements, in the order Eqns
// calls them, the statement groups each block fills, and the table of the stage's procedure
// calls. Every equation of statement K lies in group base + K and is named "VQ_Eqn" and its
// running number; the running numbers skip and repeat where the stage's list does.
#pragma once
#include <string>

#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/column/krd_vessel_eqns.h"
#include "stagekrd.h"

namespace vq_stagekrd {

using Stage = VQ_STAGEKRD;

// The statements (groups) of each block, first and last.
struct Block {
  int first, last;
};
inline constexpr Block kEquilibriumLinks{1, 24}, kHoldupsAndMassFractions{25, 27}, kBalances{28, 28},
    kBypassAndOutletVapour{29, 36}, kOutletVapourProperties{37, 42}, kVapourOutletPort{43, 47},
    kLiquidOutlet{48, 57}, kFractionsEnergyAndPressures{58, 66}, kFloodingLinks{67, 95}, kLiquidLevel{96, 96},
    kPropertiesAndPressureDrop{97, 98}, kHydraulicVapour{99, 106}, kHeat{107, 108}, kDraws{109, 118},
    kFeedsAndMassFlows{119, 130};
inline constexpr Block kBlocks[] = {kEquilibriumLinks,  kHoldupsAndMassFractions,   kBalances,
                                    kBypassAndOutletVapour, kOutletVapourProperties, kVapourOutletPort,
                                    kLiquidOutlet,      kFractionsEnergyAndPressures, kFloodingLinks,
                                    kLiquidLevel,       kPropertiesAndPressureDrop, kHydraulicVapour,
                                    kHeat,              kDraws,                     kFeedsAndMassFlows};
inline constexpr int kStatements = 130;

// stagekrd_eqns_links.cpp: statements 1 to 27.
void EquilibriumLinks(Stage& m, EquationSink& s);          // 1 to 24
void HoldupsAndMassFractions(Stage& m, EquationSink& s);   // 25 to 27
// stagekrd_eqns_balances.cpp: statements 28 to 36.
void Balances(Stage& m, EquationSink& s);                  // 28
void BypassAndOutletVapour(Stage& m, EquationSink& s);     // 29 to 36
// stagekrd_eqns_outlets.cpp: statements 37 to 57.
void OutletVapourProperties(Stage& m, EquationSink& s);    // 37 to 42
void VapourOutletPort(Stage& m, EquationSink& s);          // 43 to 47
void LiquidOutlet(Stage& m, EquationSink& s);              // 48 to 57
// stagekrd_eqns_fractions.cpp: statements 58 to 66.
void FractionsEnergyAndPressures(Stage& m, EquationSink& s);  // 58 to 66

// stagekrd_eqns_hydraulics.cpp: statements 67 to 130.
void FloodingLinks(Stage& m, EquationSink& s);             // 67 to 95
void LiquidLevelAndOutflow(Stage& m, EquationSink& s);     // 96; its multi-panel branch is
void MultiPanelTray(Stage& m, EquationSink& s);            // this, in the middle of 96
void PropertiesAndPressureDrop(Stage& m, EquationSink& s);  // 97, 98
void HydraulicVapour(Stage& m, EquationSink& s);           // 99 to 106
void HeatTransferAndHeatLoss(Stage& m, EquationSink& s);   // 107, 108
void DrawsAndRelief(Stage& m, EquationSink& s);            // 109 to 118
void FeedFlashesAndMassFlows(Stage& m, EquationSink& s);   // 119 to 130

// Statement names ------------------------------------------------------------------------------

std::string EqnName(int number);
// Equation `number` of statement K, in group base + K.
void Eq(EquationSink& s, int statement, int number, const Expr& residual);

// Procedure calls ------------------------------------------------------------------------------

// The refinery stage's procedure calls, one row each in statement order (call_table.h).
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<Stage>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<Stage, P, N, List, Flag>(statement, group, id);
}
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PMOLWEIGHTS, 0, kList>(66, 26, 138837696),
    Site<VQProc_PPHASEFAC, 20, kNoList>(167, 61, 138846400),
    Site<VQProc_PLIMIT, 0, kNoList, 1>(254, 96, 138854080),
    Site<VQProc_PLEVVES, 0, kNoList>(256, 96, 138853312),
    Site<VQProc_PLEVVES, 0, kNoList>(257, 96, 138853056),
    Site<VQProc_PLEVVES, 0, kNoList>(258, 96, 138853632),
    Site<VQProc_PSURF_TENSY, 0, kList, 1>(260, 97, 138853888),
    Site<VQProc_PLIMIT, 0, kNoList>(262, 98, 138853376),
    Site<VQProc_PVISC_LIQ, 0, kList, 1>(266, 98, 138853696),
    Site<VQProc_PHYDRAP, 10, kNoList>(267, 98, 138855744),
    Site<VQProc_PVISC_LIQ, 0, kList, 1>(268, 98, 138855040),
    Site<VQProc_PVISC_VAP, 0, kList, 1>(269, 98, 138855808),
    Site<VQProc_PQSPEC, 5, kNoList>(287, 107, 138858624),
    Site<VQProc_PLMTD, 20, kNoList>(297, 107, 138857280),
    Site<VQProc_PCHAIRX, 5, kNoList>(306, 109, 138859392),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(307, 109, 138858880),
    Site<VQProc_PL12CHAIRX, 5, kNoList>(317, 110, 138860160),
    Site<VQProc_PCHAIRX, 5, kNoList>(323, 111, 138859136),
    Site<VQProc_PDIVIDE, 20, kNoList>(358, 123, 138864384),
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

inline constexpr const char* kVapourLiquid = "Vapor-Liquid";
inline constexpr const char* kFreeWater = "Vapor-Liquid-FreeWater";

// The names of a component list as this pass reads them.
inline const WVValue& Names(EquationSink& s, VQ_COMPONENTLISTNAME& list) {
  return s.Value(static_cast<VQ_STRINGSET&>(list));
}
// The stage's own component names.
inline const WVValue& Components(EquationSink& s, Stage& m) { return Names(s, m.ComponentList()); }

// A statement over element i of a sub-model array for i in 1..n, n = 1 when the test that sized
// the array holds: the element is there whenever it is read, or the pass fails naming it.
template <class A, class F>
void ForElement(EquationSink& s, bool holds, A& array, F&& emit) {
  for (int i : OneTo(holds ? 1 : 0))
    if (auto* e = s.Element(array, i)) emit(*e);
}
// emit(name) for each member of a loop, in its order.
template <class F>
void ForEach(EquationSink& s, VQ_StringSetIter names, F&& emit) {
  while (names.Next()) emit(s.Value(names));
}
// SIGMA(for n in names: item(n)), over a loop or over a whole set.
template <class F>
Expr Sum(EquationSink& s, VQ_StringSetIter names, F&& item) {
  return ListOver(EOP_SIGMA, names, [&](VQ_StringSetIter& n) { return item(s.Value(n)); });
}
template <class F>
Expr Sum(EquationSink& s, const WVValue& set, F&& item) {
  return Sum(s, VQ_StringSetIter(set), item);
}
// SIGMA over the connections of a multiport named in a loop, of item(connection); a name that is
// no connection stands for the multiport's missing element, which fails the pass.
template <class MP, class F>
Expr SumConnections(EquationSink& s, MP& port, VQ_StringSetIter names, F&& item) {
  return Sum(s, names, [&](const char* n) { return item(port.CONNECTION(n)); });
}

}  // namespace vq_stagekrd
