// The second pipe's statements 95 to 143: the inner nodes' momentum balances, the node pressure
// drops and momentum holdups, mass flows and liquid volume fractions, roughness, the friction and
// holdup correlation at every node, and the friction, elevation and acceleration drops.
#include "pipe_int2_calls.h"
#include "pipe_int2_script.h"

using namespace vq_pipe_int2;

namespace vq_pipe_int2 {

// The names of the momentum balances by [dynamic][homogeneous]: the block's label, then the
// forward, reverse and plain forms.
constexpr const char* kMomentumForms[2][2][4] = {
    {{"VQ_If59", "Mom_bal_sep_ss_fwd", "Mom_bal_sep_ss_rev", "Mom_bal_sep_ss"},
     {"VQ_If57", "Mom_bal_hom_ss_fwd", "Mom_bal_hom_ss_rev", "Mom_bal_hom_ss"}},
    {{"VQ_If54", "Mom_bal_sep_dyn_fwd", "Mom_bal_sep_dyn_rev", "Mom_bal_sep_dyn"},
     {"VQ_If52", "Mom_bal_hom_dyn_fwd", "Mom_bal_hom_dyn_rev", "Mom_bal_hom_dyn"}}};

// The momentum flows from node `up` to `up` + 1, each over UCF1, and the forces on node i: its
// pressure drop less the head and the friction drop.
Expr MomentumChange(EquationSink& s, VQ_PIPE_INT2& m, bool homogeneous, long long i, long long up, bool eps) {
  auto change = [&](Phase p) {
    return (MomentumFlow(s, m, p, up, eps) - MomentumFlow(s, m, p, up + 1, eps)) / *m.UCF1;
  };
  const Expr flows = homogeneous ? change(Phase::Mixture) : change(Phase::Liquid) + change(Phase::Vapour);
  return flows + At(s, m.AREA_, i) * (*m.UCF3 * At(s, m.P_DROP_, i) -
                                       At(s, m.RHOM_, i) * *m.UEC1 * (m.DX * sin(*m.ANGLE)) -
                                       *m.UCF3 * At(s, m.DP_FR_, i));
}

}  // namespace vq_pipe_int2

// Statements 95 to 113 in groups 20 to 22.
void VQ_PIPE_INT2::Momentum(EquationSink& s) {
  const bool balanced = Balanced(s, *this), stage2 = !balanced && s.Is(*INITIALIZE, "Stage2");
  const bool dynamic = balanced && s.Is(*MOMTYPE, "Dynamic");
  const bool reversible = Reversible(s, *this), homogeneous = Homogeneous(s, *this);
  const char* const* forms = kMomentumForms[dynamic][homogeneous];
  const Expr perHour = I(3600) / TIMESCALER;
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const long long i = s.Value(it);
    if (stage2) {
      s.eq(20, homogeneous ? "Mom_balance_stage2_1" : "Mom_balance_stage2_2",
           -(0.001 * MomentumChange(s, *this, homogeneous, i, i - 1, true)));
      continue;
    }
    if (!balanced) continue;
    auto* mom = dynamic ? s.Element(MOM_, i) : nullptr;
    auto balance = [&](const char* name, long long up, bool eps) {
      const Expr forces = 0.001 * MomentumChange(s, *this, homogeneous, i, up, eps);
      if (!dynamic) return s.eq(20, name, -forces);
      s.eq(20, name, (mom ? der(*mom) : R(0.0)) / *UCF1 * perHour - forces);
    };
    ByDirection(
        s, *this, reversible, forms[0], i, [&] { balance(forms[1], i - 1, false); },
        [&] { balance(forms[2], i, false); }, [&] { balance(forms[3], i - 1, true); });
  }
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const long long i = s.Value(it);
    auto drop = [&](int number, long long from, long long to) {
      Eq(s, 21, number, At(s, P_DROP_, i) + (At(s, P_, from) - At(s, P_, to)));
    };
    ByDirection(
        s, *this, reversible, "VQ_If63", i, [&] { drop(109, i + 1, i); }, [&] { drop(110, i, i - 1); },
        [&] { drop(111, i + 1, i); });
  }
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const long long i = s.Value(it);
    auto held = [&](auto& holdup, auto& weight, auto& velocity) {
      return At(s, holdup, i) * At(s, weight, i) * At(s, velocity, i);
    };
    if (homogeneous) Eq(s, 22, 112, At(s, MOM_, i) - 0.001 * held(M_, MW_, VEL_));
    else Eq(s, 22, 113, At(s, MOM_, i) - 0.001 * (held(ML_, MWL_, VELL_) + held(MV_, MWV_, VELV_)));
  }
}

// Statements 114 to 123 in groups 23 to 25: every node's mass flow and liquid volume fraction, its
// relative roughness, and the correlation of its liquid holdup and friction coefficient.
void VQ_PIPE_INT2::Flows(EquationSink& s) {
  const bool homogeneous = Homogeneous(s, *this);
  const WVValue& nodes = s.Value(NRANGE);
  auto at = [&](auto& array, long long i) { return At(s, array, i); };
  if (homogeneous) {
    for (VQ_IntegerSetIter it(nodes); it.Next();) Eq(s, 23, 114, at(FM_, s.Value(it)) - at(F_, s.Value(it)) * at(MW_, s.Value(it)));
    const int fraction = s.Is(*VALIDPHASES, vq_pipe::kVapourOnly)                                                  ? 115
                         : s.Is(*VALIDPHASES, vq_pipe::kLiquidOnly) || s.Is(*VALIDPHASES, vq_pipe::kLiquidFreeWater) ? 116
                                                                                                                    : 117;
    for (VQ_IntegerSetIter it(nodes); it.Next();) {
      const long long i = s.Value(it);
      if (fraction == 115) ZeroAt(s, 23, 115, LAMBDA, i);
      else if (fraction == 116) Eq(s, 23, 116, R(-1.0) + at(LAMBDA, i));
      else Eq(s, 23, 117, at(LAMBDA, i) - at(LF_, i) * at(RHO_, i) / at(RHOL_, i));
    }
  } else {
    for (VQ_IntegerSetIter it(nodes); it.Next();) {
      const long long i = s.Value(it);
      Eq(s, 23, 118, at(FM_, i) - (at(FL_, i) * at(MWL_, i) + at(FV_, i) * at(MWV_, i)));
    }
    for (VQ_IntegerSetIter it(nodes); it.Next();) {
      const long long i = s.Value(it);
      const Expr liquid = abs(at(FL_, i)) / at(RHOL_, i);
      Eq(s, 23, 119, at(LAMBDA, i) - liquid / (liquid + abs(at(FV_, i)) / at(RHOV_, i) + *EPS));
    }
  }
  for (VQ_IntegerSetIter it(nodes); it.Next();) Eq(s, 24, 120, at(RELRUF_, s.Value(it)) - *RUFF / at(DIAM_, s.Value(it)));
  for (VQ_IntegerSetIter it(nodes); it.Next();) {
    const long long i = s.Value(it);
    auto correlation = [&](ProcedureArgs& a) {
      vq_pipe::Arg(a, s, DIAM_, i);
      a.Argument(DXL);
      a.Argument(*EFF);
      a.Argument(*ANGLE);
      vq_pipe::Arg(a, s, RELRUF_, i);
      vq_pipe::Arg(a, s, VEL_, i);
      vq_pipe::Arg(a, s, FM_, i);
      vq_pipe::Arg(a, s, XDOT_, i);
      vq_pipe::Arg(a, s, P_, i);
      vq_pipe::Arg(a, s, LAMBDA, i);
      vq_pipe::Arg(a, s, RHOML_, i);
      vq_pipe::Arg(a, s, RHOMV_, i);
      vq_pipe::Arg(a, s, SIGMA1_, i);
      vq_pipe::Arg(a, s, VISL_, i);
      vq_pipe::Arg(a, s, VISG_, i);
      a.Argument(*HLDTYP);
      a.Argument(*FRICTYP);
      vq_pipe::Arg(a, s, ML_FAC1_, i);
      vq_pipe::Arg(a, s, DP_CONST_, i);
    };
    if (homogeneous) {
      Call<121>(s, *this, correlation);
      continue;
    }
    Call<122>(s, *this, correlation);
    Call<123>(s, *this, [&](ProcedureArgs& a) {
      vq_pipe::Arg(a, s, DP_CONST_, i);
      vq_pipe::Arg(a, s, DP_CONST_TORN_, i);
    });
  }
}

// Statements 124 to 143 in group 26. Without reverse flow the outlet node has no drops of its own;
// the end nodes' acceleration keeps the mixture form in a separated pipe too.
void VQ_PIPE_INT2::PressureDrops(EquationSink& s) {
  constexpr int g = 26;
  const bool homogeneous = Homogeneous(s, *this);
  const int first = homogeneous ? 124 : 134, n = s.Value(*NPTS);
  auto at = [&](auto& array, long long i) { return At(s, array, i); };
  auto dropsAt = [&](int number, long long i) {
    Eq(s, g, number, at(DP_FR_, i) - at(DP_CONST_, i) * at(VEL_, i) * (abs(at(VEL_, i)) + *EPS));
    Eq(s, g, number + 1, at(DP_ELV_, i) - at(RHOM_, i) * *UEC1 * (DX * sin(*ANGLE)) / *UCF3);
  };
  const bool reversible = Reversible(s, *this);
  for (VQ_IntegerSetIter it = reversible ? VQ_IntegerSetIter(s.Value(NRANGE)) : Range(0, n - 1); it.Next();)
    dropsAt(reversible ? first : first + 2, s.Value(it));
  // The change of momentum flow from node `up` to `up` + 1 over node i's section; the separated
  // form is the vapour's outflow less the liquid's change and the vapour's inflow.
  auto change = [&](long long i, long long up) {
    const Expr flows = homogeneous ? MomentumFlow(s, *this, Phase::Mixture, up + 1) - MomentumFlow(s, *this, Phase::Mixture, up)
                                   : MomentumFlow(s, *this, Phase::Vapour, up + 1) -
                                         (MomentumFlow(s, *this, Phase::Liquid, up) - MomentumFlow(s, *this, Phase::Liquid, up + 1) +
                                          MomentumFlow(s, *this, Phase::Vapour, up));
    return at(DP_ACC_, i) - flows / Section(s, *this, i);
  };
  const Expr inlet = at(DP_ACC_, 0) + InletMomentum(s, *this);
  if (Reversible(s, *this)) {
    Eq(s, g, first + 4, inlet);
    Eq(s, g, first + 5, at(DP_ACC_, n) - (MomentumFlow(s, *this, Phase::Mixture, n) - MomentumFlow(s, *this, Phase::Mixture, n - 1)) /
                                             Section(s, *this, n));
    for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
      const long long i = s.Value(it);
      s.If(homogeneous ? "VQ_If72" : "VQ_If75", Forward(s, *this, i));
      Eq(s, g, first + 6, change(i, i - 1));
      s.Else();
      Eq(s, g, first + 7, change(i, i));
      s.EndIf();
    }
    return;
  }
  Eq(s, g, first + 8, inlet);
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) Eq(s, g, first + 9, change(s.Value(it), s.Value(it) - 1LL));
}
