// The coolant's equation script, one function per block in the order Eqns calls them, the helpers
// they share and the table of its five procedure calls.
#pragma once
#include <string>

#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "tubrx_coolant1.h"

namespace tubrx_coolant1_eqns {

using Coolant = VQ_TUBRX_COOLANT1;

// Equation `number` ("VQ_Eqn<number>") in group base + g.
void Eq(EquationSink& s, int g, int number, const Expr& residual);

// The options as the blocks test them: CC counter-current, CO co-current, A the uniform
// composition with the balance on H (no true components, or a phase form without them).
bool CounterCurrent(EquationSink& s, Coolant& m);
bool CoCurrent(EquationSink& s, Coolant& m);
bool Uniform(EquationSink& s, Coolant& m);

// Element i of a per-node array, a distribution's values or a property-model array. One that is
// missing fails the pass naming it; its place in the stream then holds the literal 0.0.
template <class A>
Expr At(EquationSink& s, A& array, int i) {
  auto* e = s.Element(array, i);
  return e ? Expr(*e) : R(0.0);
}
// The inlet port's mole fraction of a component of the model's list, which the port's list may
// lack: the pass then fails naming the port array and the component.
Expr InletFraction(EquationSink& s, Coolant& m, const char* c);
// The model's components, and a port's or sub-model's, as this pass reads them.
inline const WVValue& Names(EquationSink& s, VQ_COMPONENTLISTNAME& list) {
  return s.Value(static_cast<VQ_STRINGSET&>(list));
}

void InletEnd(Coolant& m, EquationSink& s);          // A: 1 to 4, g = 1
void SolutionMode(Coolant& m, EquationSink& s);      // B: 5, g = 2
void MaterialBalance(Coolant& m, EquationSink& s);   // C: 6 to 15, g = 3
void EnergyBalance(Coolant& m, EquationSink& s);     // D: 16 to 22, g = 4
void HeatFlux(Coolant& m, EquationSink& s);          // E: 23 to 32, g = 5
void UserHeatFlux(Coolant& m, EquationSink& s);      // E: 33 to 42, g = 5
void VapourOrLiquid(Coolant& m, EquationSink& s);    // F: 43 to 69, g = 6
void Flashes(Coolant& m, EquationSink& s);           // F: 70 to 111, g = 6
void PressureAndOutlet(Coolant& m, EquationSink& s); // G, H: 112 to 121, g = 7 to 10

// Procedure calls ------------------------------------------------------------------------------

// One call site: its statement, the procedure class with its constructor integer and whether it
// takes the model's component list, its group offset and call identifier.
struct CallSite {
  int statement;
  ProcedureMaker (*make)(Coolant& m);
  int mode;
  bool list;
  int group;
  int id;
};

template <class P, int N, bool List>
ProcedureMaker MakeProcedure(Coolant& m) {
  if constexpr (List) return Proc<P>(N, m.ComponentList());
  else return Proc<P>(N);
}
template <class P, int N, bool List>
constexpr CallSite Site(int statement, int group, int id) {
  return {statement, &MakeProcedure<P, N, List>, N, List, group, id};
}

inline constexpr bool kList = true, kNoList = false;
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PSOLMODE, 0, kNoList>(5, 2, 245116216),
    Site<VQProc_PRAMP, 0, kNoList>(24, 5, 245118072),
    Site<VQProc_PLMTD, 20, kNoList>(26, 5, 245118136),
    Site<VQProc_PMOLWEIGHT, 0, kList>(33, 5, 245118904),
    Site<VQProc_PTBXQFLUX_USER, 50, kList>(42, 5, 245117752),
};

consteval const CallSite& SiteOf(int statement) {
  for (const CallSite& c : kCallSites)
    if (c.statement == statement) return c;
  throw "not a call statement of the coolant";
}
// The call of statement N with its arguments, inputs then outputs, as its row makes it.
template <int N>
void Call(EquationSink& s, Coolant& m, ArgList args) {
  constexpr const CallSite* c = &SiteOf(N);
  std::string room;
  s.call(c->group, EquationName(N, room), c->id, 0, c->make(m), args);
}

}  // namespace tubrx_coolant1_eqns
