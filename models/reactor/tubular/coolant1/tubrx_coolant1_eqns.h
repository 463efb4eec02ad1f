// The coolant's equation script, one function per block in the order Eqns calls them, the helpers
// they share and the table of its five procedure calls.
#pragma once
#include <string>

#include "call_table.h"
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
  return s.Term(array, i);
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

// The coolant's procedure calls, one row each in statement order (call_table.h).
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<Coolant>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<Coolant, P, N, List, Flag>(statement, group, id);
}
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PSOLMODE, 0, kNoList>(5, 2, 245116216),
    Site<VQProc_PRAMP, 0, kNoList>(24, 5, 245118072),
    Site<VQProc_PLMTD, 20, kNoList>(26, 5, 245118136),
    Site<VQProc_PMOLWEIGHT, 0, kList>(33, 5, 245118904),
    Site<VQProc_PTBXQFLUX_USER, 50, kList>(42, 5, 245117752),
};
using Calls = vq_frame::CallTable<Coolant, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
// The call "VQ_Eqn<N>" with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, Coolant& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

}  // namespace tubrx_coolant1_eqns
