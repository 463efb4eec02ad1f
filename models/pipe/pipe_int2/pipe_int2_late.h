// What the second discretised pipe's statements from 144 on share: their procedure calls (the
// call's name, its group, the identifier and flag the host is handed, how its object is made),
// the build-time tests of the phases, the flow and the start stage, the run-time test of forward
// flow, and the argument blocks of a node's state and polymer attributes.
#pragma once
#include <iterator>

#include "catalogue.h"
#include "models/pipe/pipe_calls.h"
#include "models/pipe/pipe_node_calls.h"
#include "models/pipe/pipe_node_terms.h"
#include "models/pipe/pipe_shared.h"
#include "pipe_int2.h"

namespace vq_pipe_int2 {

using P = VQ_PIPE_INT2;
using Site = vq_pipe::CallSite<P>;
template <class Proc, int Mode>
constexpr auto Plain = &vq_pipe::Plain<P, Proc, Mode>;
template <class Proc, int Mode = 0>
constexpr auto Listed = &vq_pipe::ListedIn<P, Proc, Mode>;

inline constexpr Site kLateCallSites[] = {
    {160, 29, 141811744, 1, Listed<VQProc_PPSONICH, 10>},  {161, 29, 141812320, 1, Listed<VQProc_PPSONICH, 10>},
    {168, 29, 141813152, 1, Listed<VQProc_PPSONICH, 10>},  {277, 33, 141821408, 1, Listed<VQProc_PVISC_VAP>},
    {286, 33, 141823136, 1, Listed<VQProc_PVISC_LIQ>},     {300, 33, 141822176, 1, Listed<VQProc_PVISC_LIQ>},
    {309, 33, 141826016, 0, Listed<VQProc_PVISC_LIQ>},     {312, 33, 141824480, 1, Listed<VQProc_PVISC_VAP>},
    {324, 33, 141824224, 0, Plain<VQProc_PDIVIDE, 20>},    {328, 33, 141827360, 1, Listed<VQProc_PVISC_VAP>},
    {331, 33, 141827680, 0, Listed<VQProc_PVISC_LIQ>},     {333, 33, 141827808, 0, Listed<VQProc_PVISC_LIQ>},
    {337, 34, 141827936, 1, Listed<VQProc_PSURF_TENS>},    {338, 34, 141826464, 1, Listed<VQProc_PSURF_TENS>},
    {347, 36, 141695776, 0, Plain<VQProc_PLIMIT, 0>},      {364, 46, 141697504, 0, Listed<VQProc_PMOLWEIGHTS>},
    {380, 46, 141700512, 1, Listed<VQProc_PPSONICHP, 10>}, {398, 46, 141701664, 1, Listed<VQProc_PVISC_MOL_LIQP>},
    {399, 46, 141704608, 1, Listed<VQProc_PSURF_TENS>},    {400, 46, 141704480, 1, Listed<VQProc_PDENS_MOL_LIQP>},
    {406, 46, 141704160, 0, Listed<VQProc_PVISC_MOL_LIQP>}, {408, 46, 141703520, 0, Listed<VQProc_PVISC_MOL_LIQP>},
    {410, 46, 141703200, 1, Listed<VQProc_PSURF_TENS>},    {411, 46, 141703840, 1, Listed<VQProc_PDENS_MOL_LIQP>},
};
static_assert(std::size(kLateCallSites) == 24);
using LateCalls = vq_pipe::Calls<P, kLateCallSites>;

template <int N>
void Call(EquationSink& s, P& m, ArgList args) {
  LateCalls::Call<N>(s, m, args);
}

using vq_pipe_nodes::At;
using vq_pipe_nodes::Eq;

inline bool Phases(EquationSink& s, P& m, const char* text) { return s.Is(*m.VALIDPHASES, text); }
// The liquids without vapour, whose mixture is their liquid.
inline bool Liquids(EquationSink& s, P& m) {
  return Phases(s, m, vq_pipe::kLiquidOnly) || Phases(s, m, vq_pipe::kLiquidFreeWater);
}
// A vapour with one or two liquids.
inline bool VapourAndLiquids(EquationSink& s, P& m) {
  return Phases(s, m, vq_pipe::kVapourLiquid) || Phases(s, m, vq_pipe::kVapourLiquidFreeWater) ||
         Phases(s, m, vq_pipe::kThreePhase);
}
// The phases move together: by the momentum option, or because there is one phase.
inline bool Homogeneous(EquationSink& s, P& m) {
  return s.Is(*m.MOMCALC, "Homogeneous") || Liquids(s, m) || Phases(s, m, vq_pipe::kVapourOnly);
}
inline bool Reversible(EquationSink& s, P& m) {
  return s.Decide("reverse flow", s.Value(*m.GLOBALRFLOW) && s.Value(*m.PDRIVEN));
}
// The start stages that state the regular balances.
inline bool Running(EquationSink& s, P& m) { return s.Is(*m.INITIALIZE, "No") || s.Is(*m.INITIALIZE, "Stage3"); }

// The host's test that the flow at `flow` runs from inlet to outlet, by the basis of FLOWREVBASIS.
inline Expr Forward(P& m, Expr flow) {
  return Or(And(Cmp(8, ::Text("Local-Flow"), *m.FLOWREVBASIS), Cmp(11, std::move(flow), I(0))),
            And(Cmp(8, ::Text("InletOutlet-Flow"), *m.FLOWREVBASIS), Cmp(11, m.F_MAX, -*m.EPS)));
}

// What a sonic velocity at node k takes: the node's state, composition and weight, and the unit switch.
inline void SonicInputs(ProcedureArgs& a, EquationSink& s, P& m, int k) {
  vq_pipe::Arg(a, s, m.H_, k);
  vq_pipe::Arg(a, s, m.P_, k);
  const WVValue& list = s.Value(m.ComponentList().Components());
  a.Argument();
  a.SetDimensionSize(SizeOfSet(list));
  for (VQ_StringSetIter c(list); c.Next();)
    if (auto* z = s.Element(m.Z_, k, s.Value(c))) a.Element(*z);
  vq_pipe::Arg(a, s, m.MW_, k);
  a.Argument(m.UOM);
}

// Node i's zeroth moment, segment flows over SEGMENTS and moment, as a polymer property takes them.
inline void PolymerInputs(ProcedureArgs& a, EquationSink& s, P& m, int i) {
  vq_pipe::Arg(a, s, m.ZMOMC_, i);
  const WVValue& segments = s.Value(m.SEGMENTS);
  a.Argument();
  a.SetDimensionSize(SizeOfSet(segments));
  for (VQ_StringSetIter g(segments); g.Next();)
    if (auto* e = s.Element(m.SFLOWC_, i, s.Value(g))) a.Element(*e);
  vq_pipe::Arg(a, s, m.SMOMC_, i);
}

}  // namespace vq_pipe_int2
