// The stream's equations after its inlet property ties: the inlet connection and the two stream
// ends (statements 95 to 111), the zone chain, shares, duties and pressure drop (112 to 117) and
// the polymer attributes (118), with the tests they share and the table of the five procedure
// calls. Statement g lies in group base + g, whichever of its equations it emits.
#pragma once
#include <string>

#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "mkalorstream.h"

namespace mkalorstream_eqns {

using M = VQ_MKALORSTREAM;

// The names of a component or segment set as this pass reads them.
inline const WVValue& Names(EquationSink& s, VQ_COMPONENTLISTNAME& list) {
  return s.Value(static_cast<VQ_STRINGSET&>(list));
}
// Equation `number` ("VQ_Eqn<number>") of statement g.
void Eq(EquationSink& s, int g, int number, const Expr& residual);

// A reverse-flow simulation with the stream pressure driven; PDRIVEN is read only when the
// global holds.
bool Reverse(EquationSink& s, M& m);
// The feed-flash gate: reverse flow, else a flashed feed, else a block version below 20.
bool Gate(EquationSink& s, M& m);
// The inlet test for a phase text: the phases, a calculated pressure drop, the gate.
bool Inlet(EquationSink& s, M& m, const char* phases);

void InletConnection(EquationSink& s, M& m);  // 95, with "VQ_If4"
void StreamEnds(EquationSink& s, M& m);       // 96 to 111
void ZoneChain(EquationSink& s, M& m);        // 112
void SharesAndDuties(EquationSink& s, M& m);  // 113 to 116
void PressureDrop(EquationSink& s, M& m);     // 117, with "VQ_If19"
void PolymerTies(EquationSink& s, M& m);      // 118

// Procedure calls ------------------------------------------------------------------------------

// Every call of the stream lies in statement 117.
inline constexpr int kPressureDrop = 117;
// The stream's procedure calls, one row each in statement order (call_table.h).
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<M>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<M, P, N, List, Flag>(statement, group, id);
}
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PMINRAMP, 0, kNoList>(158, kPressureDrop, 241979248),
    Site<VQProc_PLIMIT, 0, kNoList>(165, kPressureDrop, 241980144),
    Site<VQProc_PMINRAMP, 0, kNoList>(166, kPressureDrop, 241981680),
    Site<VQProc_PMOLWEIGHT, 0, kList>(167, kPressureDrop, 241980400),
    Site<VQProc_PDIVIDE, 20, kNoList>(177, kPressureDrop, 241982704),
};
using Calls = vq_frame::CallTable<M, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
// The call "VQ_Eqn<N>" with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, M& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}
// Scalar arguments in order, inputs first and the output last.
template <class... V>
void Arguments(ProcedureArgs& a, V&... v) {
  (a.Argument(static_cast<VQ_VarParam&>(v)), ...);
}

}  // namespace mkalorstream_eqns
