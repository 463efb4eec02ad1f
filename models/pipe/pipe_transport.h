// The transport statements the lumped pipes with a polymer block state alike: liquid volume
// fractions, viscosities and surface tensions by the phases, and the Reynolds numbers. With
// polymer the liquid viscosities and the surface tensions come from the polymer block.
#pragma once
#include "models/pipe/pipe_calls.h"
#include "models/pipe/pipe_shared.h"

namespace vq_pipe {

// Statements from G to G + 4, names from N to N + 29; the calls take their statements from the
// pipe's call-site table (Calls).
template <class Pipe, class Calls, int G, int N>
void PhaseTransport(EquationSink& s, Pipe& m) {
  auto eq = [&](int dg, int k, const Expr& residual) { s.eq(G + dg, EquationName(N + k), residual); };
  const WVValue& own = s.Value(m.ComponentList().Components());
  VQ_VALIDFWPHASETYPE& phases = *m.VALIDPHASES;
  const bool vapour = s.Is(phases, kVapourOnly);
  const bool liquid = !vapour && (s.Is(phases, kLiquidOnly) || s.Is(phases, kLiquidFreeWater));
  const bool mixed = !vapour && !liquid &&
                     (s.Is(phases, kVapourLiquid) || s.Is(phases, kThreePhase) || s.Is(phases, kVapourLiquidFreeWater));
  const bool polymer = !s.Is(m.POLYMERPROP, "No");
  if (vapour) {
    eq(0, 0, Zero(m.LFVOL));
    eq(0, 1, Zero(m.LFVOL_IN));
  } else if (liquid) {
    eq(0, 2, Fix(m.LFVOL, 1.0));
    eq(0, 3, Fix(m.LFVOL_IN, 1.0));
  } else if (mixed) {
    eq(0, 4, m.LFVOL_IN * m.RHOL_IN - m.LF_IN * m.RHO_IN);
    eq(0, 5, m.LFVOL * m.RHOL_OUT - m.LF_OUT * m.RHO_OUT);
  }
  if (vapour) {
    eq(1, 6, m.VISMX_IN - m.VISG_IN);
    eq(1, 7, m.VISL_IN - m.VISG_IN);
    eq(1, 8, m.VISMX - m.VISG);
    eq(1, 9, m.VISL - m.VISG);
    Calls::template Call<N + 10>(s, m, PropertyCall{m.T_IN, m.P_IN, m.Z_IN, own, m.VISG_IN});
    Calls::template Call<N + 11>(s, m, PropertyCall{m.T_OUT, m.P_OUT, m.Z_OUT, own, m.VISG});
  } else if (liquid) {
    eq(1, 12, m.VISMX_IN - m.VISL_IN);
    eq(1, 13, m.VISG_IN - m.VISL_IN);
    eq(1, 14, m.VISMX - m.VISL);
    eq(1, 15, m.VISG - m.VISL);
    if (!polymer) {
      Calls::template Call<N + 16>(s, m, PropertyCall{m.T_IN, m.P_IN, m.Z_IN, own, m.VISL_IN});
      Calls::template Call<N + 17>(s, m, PropertyCall{m.T_OUT, m.P_OUT, m.Z_OUT, own, m.VISL});
    }
  } else if (mixed) {
    eq(1, 18, m.VISMX_IN - (m.LFVOL_IN * m.VISL_IN + (1.0 - m.LFVOL_IN) * m.VISG_IN));
    eq(1, 19, m.VISMX - (m.LFVOL * m.VISL + (1.0 - m.LFVOL) * m.VISG));
    Calls::template Call<N + 20>(s, m, PropertyCall{m.T_IN, m.P_IN, m.Y_IN, own, m.VISG_IN});
    Calls::template Call<N + 21>(s, m, PropertyCall{m.T_OUT, m.P_OUT, m.Y_OUT, own, m.VISG});
    if (!polymer) {
      Calls::template Call<N + 22>(s, m, PropertyCall{m.T_IN, m.P_IN, m.X_IN, own, m.VISL_IN});
      Calls::template Call<N + 23>(s, m, PropertyCall{m.T_OUT, m.P_OUT, m.X_OUT, own, m.VISL});
    }
  }
  // Any text but the single phases takes the liquid's composition.
  if (!polymer) {
    if (vapour || liquid) {
      Calls::template Call<N + 24>(s, m, PropertyCall{m.T_IN, m.P_IN, m.Z_IN, own, m.SIGMA1_IN});
      Calls::template Call<N + 25>(s, m, PropertyCall{m.T_OUT, m.P_OUT, m.Z_OUT, own, m.SIGMA1});
    } else {
      Calls::template Call<N + 26>(s, m, PropertyCall{m.T_IN, m.P_IN, m.X_IN, own, m.SIGMA1_IN});
      Calls::template Call<N + 27>(s, m, PropertyCall{m.T_OUT, m.P_OUT, m.X_OUT, own, m.SIGMA1});
    }
  }
  // The constant is the double nearest 1/999.89.
  eq(3, 28, 0.0010001100121013312 * (m.REYNO_IN * m.VISMX_IN) - (m.RHO_IN * m.MW) * (m.VEL_IN * *m.DIAM));
  eq(4, 29, 0.0010001100121013312 * (m.REYNO * m.VISMX) - (m.RHO_OUT * m.MW_OUT) * (m.VEL * *m.DIAM));
}

}  // namespace vq_pipe
