// The vessel's equation script after the mixer's "VQ_Eqn1" to "VQ_Eqn9": the group of each
// statement, the blocks Eqns calls in order, and the table of its procedure calls.
#pragma once
#include <string>

#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/reactor/reactor_vessel_eqns.h"
#include "reactorbase.h"

namespace reactorbase_eqns {

using Vessel = VQ_REACTORBASE;

// Statements 10 to 99 in their eight groups: holdups and plug flow, outlet, energy, heat
// transfer, heat streams, pressure, pressure drop, volume and levels.
constexpr int GroupOffset(int number) {
  constexpr int kFirst[] = {10, 57, 71, 78, 93, 94, 95, 97};
  int g = 0;
  for (int first : kFirst)
    if (number >= first) ++g;
  return g;
}

// Equation `number` ("VQ_Eqn<number>") in the group of its statement.
void Eq(EquationSink& s, int number, const Expr& residual);
// The decision that VALIDPHASES holds one of the texts, each tested in the order given until one
// holds; and that RTYPE holds a text.
bool PhasesIn(EquationSink& s, Vessel& m, const char* a, const char* b = nullptr, const char* c = nullptr);
bool TypeIs(EquationSink& s, Vessel& m, const char* type);
// f(i) for each component i of the vessel's component set, in its order.
template <class F>
void ForComponents(EquationSink& s, Vessel& m, F&& f) {
  for (VQ_StringSetIter i(s.Value(m.ComponentList().Components())); i.Next();) f(static_cast<const char*>(s.Value(i)));
}

void StirredVessel(Vessel& m, EquationSink& s);     // 10 to 36, group 1
void PlugFlow(Vessel& m, EquationSink& s);          // 37 to 56, group 1
void Outlet(Vessel& m, EquationSink& s);            // 57 to 70, group 2
void Energy(Vessel& m, EquationSink& s);            // 71 to 77, group 3
void PressureAndGeometry(Vessel& m, EquationSink& s);  // 93 to 99, groups 5 to 8

// One call site: its statement, how it makes its procedure object, its group and call id.
struct CallSite {
  int statement;
  ProcedureMaker (*make)(Vessel& m);
  int group;
  int id;
};
template <class P, int N, bool List = false>
ProcedureMaker MakeProcedure(Vessel& m) {
  if constexpr (List) return Proc<P>(N, m.ComponentList());
  else return Proc<P>(N);
}
inline constexpr CallSite kCallSites[] = {
    {38, &MakeProcedure<VQProc_PSOLMODE, 0>, 1, 243858920},
    {58, &MakeProcedure<VQProc_PCHAIRX, 5>, 2, 243860328},
    {60, &MakeProcedure<VQProc_PCHAIRX, 5>, 2, 243863528},
    {62, &MakeProcedure<VQProc_PCHAIRX, 5>, 2, 243863592},
    {63, &MakeProcedure<VQProc_PCHAIRX, 5>, 2, 243863848},
    {78, &MakeProcedure<VQProc_PQSPEC, 5>, 4, 243863400},
    {84, &MakeProcedure<VQProc_PLMTD, 20>, 4, 243864168},
    {95, &MakeProcedure<VQProc_PMINRAMP, 0>, 7, 243864040},
    {97, &MakeProcedure<VQProc_PVTVOL, 0, true>, 8, 243864488},
    {98, &MakeProcedure<VQProc_PLEVVES, 0>, 8, 243867496},
    {99, &MakeProcedure<VQProc_PLEVVES, 0>, 8, 243867176},
};

// The row of a call statement; a statement the table does not hold does not compile.
consteval const CallSite& SiteOf(int statement) {
  for (const CallSite& c : kCallSites)
    if (c.statement == statement) return c;
  throw "not a call statement of the vessel";
}
// The call of statement N with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, Vessel& m, ArgList args) {
  constexpr const CallSite* c = &SiteOf(N);
  std::string room;
  s.call(c->group, EquationName(N, room), c->id, 0, c->make(m), args);
}

// The vessel as the blocks it shares with the general vessel see it.
struct Shared {
  using Vessel = reactorbase_eqns::Vessel;
  static void Eq(EquationSink& s, int number, const Expr& residual) { reactorbase_eqns::Eq(s, number, residual); }
  template <int N>
  static void Call(EquationSink& s, Vessel& m, ArgList args) {
    reactorbase_eqns::Call<N>(s, m, args);
  }
};

}  // namespace reactorbase_eqns
