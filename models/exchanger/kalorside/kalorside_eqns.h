// The side's own relations after its property ties (statements 166 to 177), one function per
// block in the order Eqns calls them, the tests they share and the table of the side's nine
// procedure calls. Statement g lies in group base + g, whichever of its equations it emits.
#pragma once
#include <string>

#include "call_table.h"
#include "catalogue.h"
#include "kalorside.h"
#include "kelbrin_procedures.h"

namespace kalorside_eqns {

using K = VQ_KALORSIDE;

// The names of a component or segment set as this pass reads them.
inline const WVValue& Names(EquationSink& s, VQ_COMPONENTLISTNAME& list) {
  return s.Value(static_cast<VQ_STRINGSET&>(list));
}
// Equation `number` ("VQ_Eqn<number>") of statement g.
void Eq(EquationSink& s, int g, int number, const Expr& residual);
// f(c) for each component c of the side's list, in its order.
template <class F>
void ForComponents(EquationSink& s, K& m, F&& f) {
  for (VQ_StringSetIter c(Names(s, m.ComponentList())); c.Next();) f(static_cast<const char*>(s.Value(c)));
}

// A simulation that supports reverse flow with the side pressure driven; PDRIVEN is read only
// when the global holds.
bool Reverse(EquationSink& s, K& m);
// The feed test of the inlet relations: PRESOPT "Calculated", then reverse flow or a flashed feed.
bool FeedFlashed(EquationSink& s, K& m);

void DecanterPhases(EquationSink& s, K& m);   // 166
void Connections(EquationSink& s, K& m);      // 167, with "VQ_If7"
void FlowsAndSplit(EquationSink& s, K& m);    // 168, 169
void EnergyBalance(EquationSink& s, K& m);    // 170, with "VQ_If15"
void PortFractions(EquationSink& s, K& m);    // 171 to 173
void PressureDrop(EquationSink& s, K& m);     // 174
void MixtureProperties(EquationSink& s, K& m);  // 175, 176
void PolymerTies(EquationSink& s, K& m);      // 177

// Procedure calls ------------------------------------------------------------------------------

// The side's procedure calls, one row each in statement order (call_table.h).
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<K>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<K, P, N, List, Flag>(statement, group, id);
}
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PMINRAMP, 0, kNoList>(226, 171, 240964936),
    Site<VQProc_PMINRAMP, 0, kNoList>(228, 171, 240964296),
    Site<VQProc_PMINRAMP, 0, kNoList>(229, 171, 240965448),
    Site<VQProc_PMINRAMP, 0, kNoList>(233, 174, 240964040),
    Site<VQProc_PLIMIT, 0, kNoList>(236, 174, 240967752),
    Site<VQProc_PMINRAMP, 0, kNoList>(237, 174, 240966792),
    Site<VQProc_PMOLWEIGHT, 0, kList>(238, 174, 240966728),
    Site<VQProc_PDIVIDE, 20, kNoList>(265, 175, 240969416),
    Site<VQProc_PDIVIDE, 20, kNoList>(270, 175, 240969544),
};
using Calls = vq_frame::CallTable<K, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
// The call "VQ_Eqn<N>" with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, K& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}
// Scalar arguments in order, inputs first and the output last.
template <class... V>
void Arguments(ProcedureArgs& a, V&... v) {
  (a.Argument(static_cast<VQ_VarParam&>(v)), ...);
}

}  // namespace kalorside_eqns
