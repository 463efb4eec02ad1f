// What the second discretised pipe's statements from 144 on share besides the script's tests: the
// tests of the phase texts, and the argument blocks of a node's sonic velocity and polymer
// attributes.
#pragma once
#include "models/pipe/pipe_node_calls.h"
#include "pipe_int2_calls.h"
#include "pipe_int2_script.h"

namespace vq_pipe_int2 {

using P = VQ_PIPE_INT2;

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
