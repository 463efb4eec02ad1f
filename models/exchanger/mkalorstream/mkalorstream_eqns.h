// The stream's equations after its inlet property ties: the inlet connection and the two stream
// ends (statements 95 to 111), the zone chain, shares, duties and pressure drop (112 to 117) and
// the polymer attributes (118), with the tests they share and the table of the five procedure
// calls. Statement g lies in group base + g, whichever of its equations it emits.
#pragma once
#include <string>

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

// One call site: the equation number that labels it, how its procedure object is made (class,
// constructor integer, whether it takes the stream's component list) and its call identifier.
// Every call of the stream lies in statement 117.
struct CallSite {
  int label;
  ProcedureMaker (*make)(M& m);
  int mode;
  int id;
};
template <class P, int N, bool List>
ProcedureMaker MakeProcedure(M& m) {
  if constexpr (List) return Proc<P>(N, m.ComponentList());
  else return Proc<P>(N);
}
template <class P, int N, bool List = false>
constexpr CallSite Site(int label, int id) {
  return {label, &MakeProcedure<P, N, List>, N, id};
}
inline constexpr int kPressureDrop = 117;
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PMINRAMP, 0>(158, 241979248),
    Site<VQProc_PLIMIT, 0>(165, 241980144),
    Site<VQProc_PMINRAMP, 0>(166, 241981680),
    Site<VQProc_PMOLWEIGHT, 0, true>(167, 241980400),
    Site<VQProc_PDIVIDE, 20>(177, 241982704),
};

// The row of a call; a label the table does not hold does not compile.
consteval const CallSite& SiteOf(int label) {
  for (const CallSite& c : kCallSites)
    if (c.label == label) return c;
  throw "not a call of the stream";
}
// The call labelled "VQ_Eqn<N>" with its arguments, as its row makes it, equation flag 0.
template <int N>
void Call(EquationSink& s, M& m, ArgList args) {
  constexpr const CallSite* c = &SiteOf(N);
  std::string room;
  s.call(kPressureDrop, EquationName(N, room), c->id, 0, c->make(m), args);
}
// Scalar arguments in order, inputs first and the output last.
template <class... V>
void Arguments(ProcedureArgs& a, V&... v) {
  (a.Argument(static_cast<VQ_VarParam&>(v)), ...);
}

}  // namespace mkalorstream_eqns
