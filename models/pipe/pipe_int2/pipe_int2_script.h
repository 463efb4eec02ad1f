// What the second pipe's statement blocks share: the build-time tests (reverse flow, homogeneous
// flow, a single phase, the start stages, a thermal wall), the forward-flow condition and the
// forward/reverse block it opens, and the momentum flow of a node.
#pragma once
#include "models/pipe/pipe_node_terms.h"
#include "models/pipe/pipe_shared.h"
#include "pipe_int2.h"

namespace vq_pipe_int2 {

using vq_pipe_nodes::At;
using vq_pipe_nodes::Eq;
using vq_pipe_nodes::Range;

// Forward and reverse forms only when flows may reverse in a pressure-driven pipe; PDRIVEN is read
// only when the simulation allows reverse flow.
inline bool Reversible(EquationSink& s, VQ_PIPE_INT2& m) {
  return s.Decide("reverse flow", s.Value(*m.GLOBALRFLOW) && s.Value(*m.PDRIVEN));
}
// The three phase texts whose flow is one mixture whatever MOMCALC says.
inline bool SinglePhase(EquationSink& s, VQ_PIPE_INT2& m) {
  return s.Is(*m.VALIDPHASES, vq_pipe::kLiquidFreeWater) || s.Is(*m.VALIDPHASES, vq_pipe::kLiquidOnly) ||
         s.Is(*m.VALIDPHASES, vq_pipe::kVapourOnly);
}
inline bool Homogeneous(EquationSink& s, VQ_PIPE_INT2& m) {
  return s.Is(*m.MOMCALC, "Homogeneous") || SinglePhase(s, m);
}
// The regular balances; the first two start stages replace them.
inline bool Balanced(EquationSink& s, VQ_PIPE_INT2& m) {
  return s.Is(*m.INITIALIZE, "No") || s.Is(*m.INITIALIZE, "Stage3");
}
inline bool ThermalWall(EquationSink& s, VQ_PIPE_INT2& m) {
  return s.Is(*m.HTOPT, "Thermal") && s.Is(*m.HTSPEC, "Yes");
}

// The flow runs from inlet to outlet at node k: by the node's own flow under "Local-Flow", by the
// larger end flow under "InletOutlet-Flow"; under any other basis it never does.
Expr Forward(EquationSink& s, VQ_PIPE_INT2& m, long long k);

// A node's forward and reverse forms as one run-time block on the forward-flow condition at k when
// flows may reverse, otherwise its plain form alone.
template <class Fwd, class Rev, class Plain>
void ByDirection(EquationSink& s, VQ_PIPE_INT2& m, bool reversible, const char* label, long long k, Fwd&& fwd, Rev&& rev,
                 Plain&& plain) {
  if (!reversible) return plain();
  s.If(label, Forward(s, m, k));
  fwd();
  s.Else();
  rev();
  s.EndIf();
}

// X = 0 for the element of a node; a missing element fails the pass.
template <class A>
void ZeroAt(EquationSink& s, int g, int number, A& array, long long i) {
  if (auto* e = s.Element(array, i)) Eq(s, g, number, Zero(*e));
}

enum class Phase { Mixture, Liquid, Vapour };
// The momentum flow of a phase at node n, flow × molar weight × velocity; the plain forms shift
// the flow by EPS.
Expr MomentumFlow(EquationSink& s, VQ_PIPE_INT2& m, Phase phase, long long n, bool eps = false);
// The cross-section of node n in the unit of the momentum flows: AREA_(n)*UCF3*UCF1.
Expr Section(EquationSink& s, VQ_PIPE_INT2& m, int n);
// The change of momentum flow over the inlet section, both nodes taken with node 0's flow + EPS.
Expr InletMomentum(EquationSink& s, VQ_PIPE_INT2& m);

}  // namespace vq_pipe_int2
