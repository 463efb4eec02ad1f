// The condition and the node terms the second pipe's blocks share.
#include "pipe_int2_script.h"

namespace vq_pipe_int2 {

Expr Forward(EquationSink& s, VQ_PIPE_INT2& m, long long k) {
  // The basis is compared inside the expression, so both alternatives go into one condition. The
  // node's flow is tested against 0, F_MAX against -EPS.
  return Or(And(Cmp(8, Text("Local-Flow"), *m.FLOWREVBASIS), Cmp(11, At(s, m.F_, k), I(0))),
            And(Cmp(8, Text("InletOutlet-Flow"), *m.FLOWREVBASIS), Cmp(11, m.F_MAX, -Expr(*m.EPS))));
}

Expr MomentumFlow(EquationSink& s, VQ_PIPE_INT2& m, Phase phase, long long n, bool eps) {
  auto of = [&](auto& flow, auto& weight, auto& velocity) {
    const Expr f = eps ? At(s, flow, n) + *m.EPS : At(s, flow, n);
    return f * At(s, weight, n) * At(s, velocity, n);
  };
  switch (phase) {
    case Phase::Liquid: return of(m.FL_, m.MWL_, m.VELL_);
    case Phase::Vapour: return of(m.FV_, m.MWV_, m.VELV_);
    case Phase::Mixture: break;
  }
  // Mixture breaks out of the switch to end here.
  return of(m.F_, m.MW_, m.VEL_);
}

Expr Section(EquationSink& s, VQ_PIPE_INT2& m, int n) { return At(s, m.AREA_, n) * *m.UCF3 * *m.UCF1; }

Expr InletMomentum(EquationSink& s, VQ_PIPE_INT2& m) {
  // Node 0 minus node 1: with a shifted flow of 2, weights of 10 and velocities 3 and 4, the
  // numerator is 2 * (30 - 40) = -20.
  return (At(s, m.F_, 0) + *m.EPS) * (At(s, m.MW_, 0) * At(s, m.VEL_, 0) - At(s, m.MW_, 1) * At(s, m.VEL_, 1)) /
         Section(s, m, 0);
}

}  // namespace vq_pipe_int2
