// The second pipe's statements 42 to 94: the phase holdups and volumes of the inner nodes, their
// energy balances and energy holdups, the wall and the surroundings, and each node's duty.
#include "pipe_int2_calls.h"
#include "pipe_int2_script.h"

using namespace vq_pipe_int2;

namespace vq_pipe_int2 {

// The phase texts of the holdup statements, in the order they are tried.
enum class Holding { None, Vapour, Liquid, LiquidWater, VapourLiquid, ThreePhase };
Holding HoldingOf(EquationSink& s, VQ_PIPE_INT2& m) {
  const auto& phases = *m.VALIDPHASES;
  if (s.Is(phases, vq_pipe::kVapourOnly)) return Holding::Vapour;
  if (s.Is(phases, vq_pipe::kLiquidOnly)) return Holding::Liquid;
  if (s.Is(phases, vq_pipe::kLiquidFreeWater)) return Holding::LiquidWater;
  if (s.Is(phases, vq_pipe::kVapourLiquid)) return Holding::VapourLiquid;
  if (s.Is(phases, vq_pipe::kThreePhase) || s.Is(phases, vq_pipe::kVapourLiquidFreeWater)) return Holding::ThreePhase;
  return Holding::None;
}

// Heat through the wall area of node i, PI*DIAM_(i) by DX, from `hot` to `cold`.
Expr Exchange(EquationSink& s, VQ_PIPE_INT2& m, VQ_VarParam& coefficient, long long i, const Expr& hot, const Expr& cold) {
  return *m.UCF6 * coefficient * (*m.PI * At(s, m.DIAM_, i) * (m.DX * (hot - cold)));
}
// The surroundings' temperature at the loop's node, linear from the inlet's to the outlet's.
Expr Ambient(VQ_PIPE_INT2& m, VQ_IntegerSetIter& i) {
  return *m.TAMB_IN + Iter(i) / *m.NPTS * (*m.TAMB_OUT - *m.TAMB_IN);
}

}  // namespace vq_pipe_int2

// Statements 42 to 74 in group 15. A liquid node's outflow grows with its volume's excess over the
// element; a two-phase node full of liquid holds its volume through the pressure instead.
void VQ_PIPE_INT2::Holdups(EquationSink& s) {
  constexpr int g = 15;
  const Holding holding = HoldingOf(s, *this);
  if (holding == Holding::None) return;
  const bool reversible = Reversible(s, *this);
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const long long i = s.Value(it);
    auto at = [&](auto& array) { return At(s, array, i); };
    auto product = [&](int number, auto& held, auto& a, auto& b) { Eq(s, g, number, at(held) - at(a) * at(b)); };
    auto sum = [&](int number, auto& a, auto& b) { Eq(s, g, number, at(V_) - (at(a) + at(b))); };
    auto filled = [&](int number) { Eq(s, g, number, at(V_) - at(DV_)); };
    auto excess = [&](int scale) { return R(1.0) + I(scale) * (at(V_) - at(DV_)) / at(DV_); };
    auto following = [&](int number, auto& x, long long from, int scale) {
      Eq(s, g, number, at(x) - At(s, x, from) * excess(scale));
    };
    // 45 to 47 or 52 to 54: the flow from the upstream node.
    auto liquidFlow = [&](const char* label, int first) {
      ByDirection(
          s, *this, reversible, label, i, [&] { following(first, F_, i - 1, 1000); },
          [&] { following(first + 1, F_, i + 1, 1000); }, [&] { following(first + 2, F_, i - 1, 1000); });
    };
    switch (holding) {
      case Holding::Vapour:
        product(42, M_, RHOV_, V_);
        filled(43);
        break;
      case Holding::Liquid:
        product(44, M_, RHOL_, V_);
        liquidFlow("VQ_If23", 45);
        break;
      case Holding::LiquidWater:
        product(48, ML1_, RHOL1_, VL1_);
        product(49, ML2_, RHOL2_, VL2_);
        product(50, ML1_, LF1_, M_);
        product(51, ML2_, LF2_, M_);
        liquidFlow("VQ_If26", 52);
        sum(55, VL1_, VL2_);
        break;
      case Holding::VapourLiquid:
        product(56, ML_, RHOL_, VL_);
        product(57, MV_, RHOV_, VV_);
        product(58, ML_, LF_, M_);
        product(59, MV_, VF_, M_);
        s.If("VQ_If28", Cmp(10, at(LF_), R(1.0)));
        filled(60);
        s.Else();
        // The pressure follows the downstream node's.
        ByDirection(
            s, *this, reversible, "VQ_If30", i, [&] { following(61, P_, i + 1, 100); },
            [&] { following(62, P_, i - 1, 100); }, [&] { following(63, P_, i + 1, 100); });
        s.EndIf();
        sum(64, VL_, VV_);
        break;
      case Holding::ThreePhase:
        product(65, ML_, RHOL_, VL_);
        product(66, ML1_, RHOL1_, VL1_);
        product(67, ML2_, RHOL2_, VL2_);
        product(68, MV_, RHOV_, VV_);
        product(69, ML_, LF_, M_);
        product(70, ML1_, LF1_, M_);
        product(71, ML2_, LF2_, M_);
        product(72, MV_, VF_, M_);
        filled(73);
        sum(74, VL_, VV_);
        break;
      case Holding::None: break;
    }
  }
}

// Statements 75 to 87 in groups 16 to 18: the inner nodes' energy balances (or the second stage's
// enthalpy relation), their energy holdups, and each node's wall and its loss to the surroundings.
void VQ_PIPE_INT2::Energy(EquationSink& s) {
  const bool balanced = Balanced(s, *this), stage2 = !balanced && s.Is(*INITIALIZE, "Stage2");
  const bool reversible = balanced && Reversible(s, *this), homogeneous = balanced && Homogeneous(s, *this);
  const Expr perHour = I(3600) / TIMESCALER;
  auto flow = [&](auto& f, auto& h, long long n, bool eps) {
    return (eps ? At(s, f, n) + *EPS : At(s, f, n)) * At(s, h, n);
  };
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const long long i = s.Value(it);
    if (stage2) Eq(s, 16, 81, -(At(s, H_, i - 1) - At(s, H_, i) + At(s, Q_, i) / (At(s, F_, i) + *EPS)));
    if (!balanced) continue;
    auto* e = s.Element(E_, i);
    const Expr held = e ? der(*e) * perHour : R(0.0);
    // What enters from node `up` less what leaves to node `up` + 1, and the duty.
    auto balance = [&](const char* name, long long up, bool eps) {
      const Expr through = homogeneous
                               ? flow(F_, H_, up, eps) - flow(F_, H_, up + 1, eps)
                               : flow(FV_, HV_, up, eps) - flow(FV_, HV_, up + 1, eps) + flow(FL_, HL_, up, eps) -
                                     flow(FL_, HL_, up + 1, eps);
      s.eq(16, name, held - (through + At(s, Q_, i)));
    };
    ByDirection(
        s, *this, reversible, homogeneous ? "VQ_If35" : "VQ_If37", i,
        [&] { balance(homogeneous ? "Energy_bal_hom_fwd" : "Energy_bal_2p_fwd", i - 1, false); },
        [&] { balance(homogeneous ? "Energy_bal_hom_rev" : "Energy_bal_2p_rev", i, false); },
        [&] { balance(homogeneous ? "Energy_bal_hom" : "Energy_bal_2p", i - 1, true); });
  }
  // The pipe material's heat sits in the fluid's holdup unless a wall balance carries it; either
  // way its mass is shared among the NPTS - 1 inner nodes.
  const bool capacity = !s.Is(*EQHEATCAP, "No"), wall = capacity && ThermalWall(s, *this);
  const Expr share = *EQUIPMASS / (I(-1) + *NPTS);
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const long long i = s.Value(it);
    const Expr pv = *UCF13 * At(s, P_, i) * At(s, V_, i), mh = At(s, M_, i) * At(s, H_, i);
    if (!capacity || wall) Eq(s, 17, capacity ? 83 : 82, At(s, E_, i) + (pv - mh));
    else Eq(s, 17, 84, At(s, E_, i) - (mh - pv + share * *EQUIPCP * At(s, T_, i) / *UCF18));
  }
  const bool walled = s.Is(*EQHEATCAP, "Yes") && ThermalWall(s, *this);
  for (VQ_IntegerSetIter it(s.Value(NRANGE)); it.Next();) {
    const long long i = s.Value(it);
    if (!walled) {
      ZeroAt(s, 18, 87, QENV_, i);
      continue;
    }
    auto* tw = s.Element(TWALL_, i);
    const Expr held = tw ? der(*tw) * perHour : R(0.0);
    Eq(s, 18, 85,
       held * *EQUIPMASS / (I(-1) + *NPTS) * *EQUIPCP / *UCF18 +
           (Exchange(s, *this, *UWALL, i, At(s, TWALL_, i), At(s, T_, i)) - At(s, QENV_, i)));
    Eq(s, 18, 86, At(s, QENV_, i) - Exchange(s, *this, *UENV, i, Ambient(*this, it), At(s, TWALL_, i)));
  }
}

// Statements 88 to 94 in group 19: the required duty by the heat options (none where the
// assignments fix it), then at every node the limiter that makes it the actual duty.
void VQ_PIPE_INT2::Duties(EquationSink& s) {
  constexpr int g = 19;
  int duty = 0;
  if (s.Is(*HTOPT, "Adiabatic")) duty = 88;
  else if (ThermalWall(s, *this)) {
    // A test a statement: the decisions are recorded in the order written, by every compiler.
    const int byFlux = s.Is(*HFLUX, "Yes") ? 89 : 91;
    duty = byFlux + (s.Is(*EQHEATCAP, "No") ? 0 : 1);
  } else if (s.Is(*HTOPT, "Thermal") && s.Is(*HFLUX, "Yes")) duty = 93;
  const Expr flux = *UCF6 * *QAD / *UCF15 * DX;
  for (VQ_IntegerSetIter it(s.Value(NRANGE)); it.Next();) {
    const long long i = s.Value(it);
    const Expr required = At(s, QR_, i);
    auto toAmbient = [&] { return Exchange(s, *this, *U, i, Ambient(*this, it), At(s, T_, i)); };
    auto toWall = [&] { return Exchange(s, *this, *UWALL, i, At(s, TWALL_, i), At(s, T_, i)); };
    switch (duty) {
      case 88: ZeroAt(s, g, 88, QR_, i); break;
      case 89: Eq(s, g, 89, required - (toAmbient() + flux)); break;
      case 90: Eq(s, g, 90, required - (toWall() + flux)); break;
      case 91: Eq(s, g, 91, required - toAmbient()); break;
      case 92: Eq(s, g, 92, required - toWall()); break;
      case 93: Eq(s, g, 93, required - flux); break;
      default: break;
    }
    Call<94>(s, *this, [&](ProcedureArgs& a) {
      vq_pipe::Arg(a, s, QR_, i);
      vq_pipe::Arg(a, s, T_, i);
      a.Argument(*T_MIN);
      a.Argument(*T_MAX);
      a.Argument(*DELTA_T);
      vq_pipe::Arg(a, s, Q_, i);
    });
  }
}
