// The vessel's equation script: the group offset of each statement, which the blocks share, the
// blocks of the equation section after the property-model ties, one function each in the order
// Eqns calls them, and the table of the vessel's procedure calls.
#pragma once
#include <string>

#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/reactor/reactor_vessel_eqns.h"
#include "reactorbase2.h"

namespace reactorbase2_eqns {

// The vessel's statements 10 to 490 lie in group base + GroupOffset(number): one group per tie
// statement (10 to 183), then one per statement of the vessel's own equation section, so a block
// that emits nothing never moves the groups after it.
constexpr int GroupOffset(int number) {
  if (number <= 183) return number - 9;
  // The first statement of each group of the equation section from group offset 175 on.
  constexpr int kFirst[] = {184, 187, 198, 200, 265, 286, 296, 311, 312, 313, 315, 320, 351, 352, 353, 354, 355};
  int g = 174;
  for (int first : kFirst)
    if (number >= first) ++g;
  return g;
}

using Vessel = VQ_REACTORBASE2;

// Equation `number` ("VQ_Eqn<number>") in the group of its statement.
void Eq(EquationSink& s, int number, const Expr& residual);
// The decision that VALIDPHASES holds one of the texts, each tested in the order given until one
// holds; and that RTYPE holds a text.
bool PhasesIn(EquationSink& s, Vessel& m, const char* a, const char* b = nullptr, const char* c = nullptr);
bool TypeIs(EquationSink& s, Vessel& m, const char* type);
// The names of a component list as this pass reads them.
inline const WVValue& Names(EquationSink& s, VQ_COMPONENTLISTNAME& list) {
  return s.Value(static_cast<VQ_STRINGSET&>(list));
}
// f(i) for each component i of the vessel's component set, in its order.
template <class F>
void ForComponents(EquationSink& s, Vessel& m, F&& f) {
  for (VQ_StringSetIter i(Names(s, m.ComponentList())); i.Next();) f(static_cast<const char*>(s.Value(i)));
}
using vq_reactor::Accumulation;
using vq_reactor::Delayed;

void OutletEnthalpyAndMixing(Vessel& m, EquationSink& s);  // 184 to 199, groups 175 to 177
void StirredBalances(Vessel& m, EquationSink& s);          // 200 to 225, group 178
void StirredHoldups(Vessel& m, EquationSink& s);           // 226 to 248, group 178
void PlugFlow(Vessel& m, EquationSink& s);                 // 249 to 264, group 178
void OutletFlows(Vessel& m, EquationSink& s);              // 265 to 285, group 179
void EnergyBalance(Vessel& m, EquationSink& s);            // 286 to 295, group 180
void HeatTransfer(Vessel& m, EquationSink& s);             // 296 to 310, group 181
void PressureVolumeAndLevels(Vessel& m, EquationSink& s);  // 311 to 319, groups 182 to 185
void ProductPorts(Vessel& m, EquationSink& s);             // 320 to 354, groups 186 to 190
void SolidsStatement(Vessel& m, EquationSink& s);          // 355 to 490, group 191
// The solids statement's parts, in the order SolidsStatement calls them.
void NcFeedAndAttributes(Vessel& m, EquationSink& s);      // 361 to 388
void NcHoldupsAndDelays(Vessel& m, EquationSink& s);       // 389 to 411
void CiFeedAndAttributes(Vessel& m, EquationSink& s);      // 414 to 435
void CiMixing(Vessel& m, EquationSink& s);                 // 436 to 446
void CiProductAndHoldups(Vessel& m, EquationSink& s);      // 447 to 490

// Procedure calls ------------------------------------------------------------------------------

using namespace vq_frame::lists;
using CallSite = vq_frame::CallSite<Vessel>;
template <class P, int N, ListOf List, int Flag = 0>
constexpr CallSite Site(int statement, int group, int id) {
  return vq_frame::Site<Vessel, P, N, List, Flag>(statement, group, id);
}

inline constexpr CallSite kCallSites[] = {
    Site<VQProc_PDIVIDE, 20, kNoList>(192, 176, 243896808),
    Site<VQProc_PSOLMODE, 0, kNoList>(250, 178, 243901416),
    Site<VQProc_PCHAIRX, 5, kNoList>(271, 179, 243904936),
    Site<VQProc_PCHAIRX, 5, kNoList>(273, 179, 243904040),
    Site<VQProc_PCHAIRX, 5, kNoList>(275, 179, 243904744),
    Site<VQProc_PCHAIRX, 5, kNoList>(277, 179, 243906024),
    Site<VQProc_PCHAIRX, 5, kNoList>(278, 179, 243905384),
    Site<VQProc_PQSPEC, 5, kNoList>(296, 181, 243907048),
    Site<VQProc_PLMTD, 20, kNoList>(302, 181, 243907432),
    Site<VQProc_PMINRAMP, 0, kNoList>(313, 184, 243908456),
    Site<VQProc_PVTVOL, 0, kList>(315, 185, 243909160),
    Site<VQProc_PLEVVES, 0, kNoList>(316, 185, 243909800),
    Site<VQProc_PLEVVES, 0, kNoList>(318, 185, 243909928),
    Site<VQProc_PLEVVES, 0, kNoList>(319, 185, 243909736),
    // The solids statement: the property calls take their substream's list, the enthalpies and
    // densities flag 1.
    Site<VQProc_PENTH_MASS_NCSOLID, 0, kNc, 1>(361, 191, 243917416),
    Site<VQProc_PDENS_MASS_NCSOLID, 0, kNc, 1>(362, 191, 243920104),
    Site<VQProc_PENTH_MOL_CISOL, 0, kCi, 1>(414, 191, 243924840),
    Site<VQProc_PDENS_MOL_CISOL, 0, kCi, 1>(415, 191, 243924904),
    Site<VQProc_PMOLWEIGHT, 0, kCi>(416, 191, 243924648),
    Site<VQProc_PMOLWEIGHT, 0, kCi>(418, 191, 243923432),
    Site<VQProc_PMOLWEIGHTS, 0, kCi>(419, 191, 243923560),
};

using Calls = vq_frame::CallTable<Vessel, kCallSites>;
static_assert(Calls::Holds(), "call statements in order, each identifier once");
// The call of statement N with its arguments, as its row makes it.
template <int N>
void Call(EquationSink& s, Vessel& m, ArgList args) {
  Calls::Call<N>(s, m, args);
}

// The vessel as the blocks it shares with the other reactor vessel see it.
struct Shared {
  using Vessel = reactorbase2_eqns::Vessel;
  static void Eq(EquationSink& s, int number, const Expr& residual) { reactorbase2_eqns::Eq(s, number, residual); }
  template <int N>
  static void Call(EquationSink& s, Vessel& m, ArgList args) {
    reactorbase2_eqns::Call<N>(s, m, args);
  }
};

// Scalar arguments in order, each a variable or parameter term (a text parameter included).
template <class... V>
void Arguments(ProcedureArgs& a, V&... v) {
  (a.Argument(static_cast<VQ_VarParam&>(v)), ...);
}

}  // namespace reactorbase2_eqns
