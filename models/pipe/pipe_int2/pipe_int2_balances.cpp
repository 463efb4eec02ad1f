// The second pipe's statements 11 to 41: the inlet node and what leaves through it in reverse
// flow, the first interval's pressure drop, the start-stage profiles, and the inner nodes'
// component balances, closures and component holdups.
#include "pipe_int2_calls.h"
#include "pipe_int2_script.h"

using namespace vq_pipe_int2;

// Statements 11 to 32 in groups 9 to 11. Without reverse flow the limiter alone ties the inlet
// flow to node 0, so the inlet never carries a negative flow.
void VQ_PIPE_INT2::Inlet(EquationSink& s) {
  constexpr int g = 9;
  const bool stage1 = s.Is(*INITIALIZE, "Stage1");
  const WVValue& components = s.Value(ComponentList().Components());
  auto fromInlet = [&](int z, int h) {
    for (VQ_StringSetIter c(components); c.Next();) Eq(s, g, z, At(s, Z_, 0, s.Value(c)) - At(s, IN_F_Z, s.Value(c)));
    Eq(s, g, h, At(s, H_, 0) - IN_F_H);
  };
  // The first interval's momentum: the momentum flows over the inlet section and its drops.
  auto firstInterval = [&](int number, const Expr& change) {
    if (!stage1)
      Eq(s, g, number, -(0.001 * (change + At(s, P_DROP_, 0) - At(s, DP_ELV_, 0) - At(s, DP_FR_, 0))));
  };
  if (Reversible(s, *this)) {
    Eq(s, g, 11, IN_F_F - At(s, F_, 0));
    const bool homogeneous = Homogeneous(s, *this);
    // Separated, what leaves backwards through the inlet is node 0's phases weighted by their flows.
    auto leaving = [&](const Expr& vapour, const Expr& liquid) {
      return (abs(At(s, FV_, 0)) * vapour + abs(At(s, FL_, 0)) * liquid) / abs(At(s, F_, 0) + *EPS);
    };
    for (VQ_StringSetIter c(components); c.Next();) {
      const char* k = s.Value(c);
      if (homogeneous) Eq(s, g, 12, At(s, IN_F_ZREV, k) - At(s, Z_, 0, k));
      else Eq(s, g, 14, At(s, IN_F_ZREV, k) - leaving(At(s, Y_, 0, k), At(s, X_, 0, k)));
    }
    if (homogeneous) Eq(s, g, 13, IN_F_HREV - At(s, H_, 0));
    else Eq(s, g, 15, IN_F_HREV - leaving(At(s, HV_, 0), At(s, HL_, 0)));
    Eq(s, g, 16, IN_F_TREV - At(s, T_, 0));
    s.If("VQ_If6", Forward(s, *this, 1));
    fromInlet(17, 18);
    firstInterval(19, (MomentumFlow(s, *this, Phase::Mixture, 0) - MomentumFlow(s, *this, Phase::Mixture, 1)) /
                          Section(s, *this, 0));
    s.Else();
    for (VQ_StringSetIter c(components); c.Next();) Eq(s, g, 20, At(s, Z_, 0, s.Value(c)) - At(s, Z_, 1, s.Value(c)));
    Eq(s, g, 21, At(s, H_, 1) - At(s, H_, 0) - At(s, Q_, 0) / (At(s, F_, 0) - *EPS));
    if (!stage1) Eq(s, g, 22, At(s, FM_, 0) - At(s, FM_, 1));
    s.EndIf();
  } else {
    Call<23>(s, *this, [&](ProcedureArgs& a) {
      vq_pipe::Arg(a, s, F_, 0);
      a.Argument(*ZERO);
      a.Argument(*LARGE);
      a.Argument(IN_F_F);
    });
    fromInlet(24, 25);
    firstInterval(26, InletMomentum(s, *this));
  }
  Eq(s, 10, 27, At(s, P_DROP_, 0) + (At(s, P_, 1) - At(s, P_, 0)));
  if (!stage1 && !s.Is(*INITIALIZE, "Stage2")) return;
  Eq(s, 11, 28, OUT_P_F - IN_F_F);
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const long long i = s.Value(it);
    if (stage1) {
      Eq(s, 11, 29, At(s, P_, i) - IN_F_P);
      Eq(s, 11, 30, At(s, H_, i) - IN_F_H);
    }
    for (VQ_StringSetIter c(components); c.Next();) Eq(s, 11, 31, At(s, Z_, i, s.Value(c)) - At(s, IN_F_Z, s.Value(c)));
    Eq(s, 11, 32, At(s, F_, i) - IN_F_F);
  }
}

// Statements 33 to 41 in groups 12 to 14. A balance takes what enters from the upstream node and
// what leaves at the downstream one: (i, i - 1) in forward flow, (i + 1, i) in reverse.
void VQ_PIPE_INT2::Balances(EquationSink& s) {
  const bool balanced = Balanced(s, *this), reversible = Reversible(s, *this), homogeneous = Homogeneous(s, *this);
  const WVValue& components = s.Value(ComponentList().Components());
  const Expr perHour = I(3600) / TIMESCALER;
  if (balanced)
    for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
      const long long i = s.Value(it);
      for (VQ_StringSetIter c(components); c.Next();) {
        const char* k = s.Value(c);
        auto* mc = s.Element(MC_, i, k);
        if (!mc) continue;
        const Expr held = der(*mc) * perHour;
        auto flow = [&](auto& f, long long n, bool eps) { return eps ? At(s, f, n) + *EPS : At(s, f, n); };
        auto balance = [&](const char* name, long long down, long long up, bool eps) {
          if (homogeneous)
            return s.eq(12, name, held + (flow(F_, down, eps) * At(s, Z_, down, k) - flow(F_, up, eps) * At(s, Z_, up, k)));
          s.eq(12, name,
               held + (flow(FL_, down, eps) * At(s, X_, down, k) -
                       (flow(FV_, up, eps) * At(s, Y_, up, k) - flow(FV_, down, eps) * At(s, Y_, down, k) +
                        flow(FL_, up, eps) * At(s, X_, up, k))));
        };
        ByDirection(
            s, *this, reversible, homogeneous ? "VQ_If15" : "VQ_If17", i,
            [&] { balance(homogeneous ? "Comp_bal_hom_fwd" : "Com_bal_2p_fwd", i, i - 1, false); },
            [&] { balance(homogeneous ? "Comp_bal_hom_rev" : "Com_bal_2p_rev", i + 1, i, false); },
            [&] { balance(homogeneous ? "Comp_bal_hom" : "Com_bal_2p", i, i - 1, true); });
      }
    }
  if (balanced) {
    const bool fractions = SinglePhase(s, *this);
    for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
      const long long i = s.Value(it);
      if (fractions) Eq(s, 13, 39, R(-1.0) + kFractions.List(s, *this, i));
      else Eq(s, 13, 40, At(s, M_, i) - kHoldups.List(s, *this, i));
    }
  }
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const long long i = s.Value(it);
    for (VQ_StringSetIter c(components); c.Next();)
      Eq(s, 14, 41, At(s, MC_, i, s.Value(c)) - At(s, M_, i) * At(s, Z_, i, s.Value(c)));
  }
}
