// The vessel's equation script after the mixer's "VQ_Eqn1" to "VQ_Eqn9": the group of each
// statement, the blocks Eqns calls in order, and the table of its procedure calls.
#pragma once
#include <string>

#include "call_table.h"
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

// The vessel's procedure calls, one row each in statement order (call_table.h).
using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<Vessel>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<Vessel, P, N, List, Flag>(statement, group, id);
}
inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PSOLMODE, 0, kNoList>(38, 1, 243858920),
    Site<VQProc_PCHAIRX, 5, kNoList>(58, 2, 243860328),
    Site<VQProc_PCHAIRX, 5, kNoList>(60, 2, 243863528),
    Site<VQProc_PCHAIRX, 5, kNoList>(62, 2, 243863592),
    Site<VQProc_PCHAIRX, 5, kNoList>(63, 2, 243863848),
    Site<VQProc_PQSPEC, 5, kNoList>(78, 4, 243863400),
    Site<VQProc_PLMTD, 20, kNoList>(84, 4, 243864168),
    Site<VQProc_PMINRAMP, 0, kNoList>(95, 7, 243864040),
    Site<VQProc_PVTVOL, 0, kList>(97, 8, 243864488),
    Site<VQProc_PLEVVES, 0, kNoList>(98, 8, 243867496),
    Site<VQProc_PLEVVES, 0, kNoList>(99, 8, 243867176),
};
using Calls = vq_frame::CallTable<Vessel, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
// The call "VQ_Eqn<N>" with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, Vessel& m, ArgList args) {
  Calls::Call<N>(s, m, args);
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
