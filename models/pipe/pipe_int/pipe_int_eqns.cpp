// The discretised pipe's statements 45 to 135: geometry and inlet stream, the elements' material
// balances and holdups, the mixture properties, the inlet duty and the energy balances. 1 to 44
// and 136 to 184 are the property-model ties (pipe_int_ties.cpp), 185 to 284 the transport,
// pressure-drop and outlet statements (pipe_int_transport.cpp).
#include <initializer_list>
#include <string>

#include "pipe_int_calls.h"

using vq_pipe_int::At;
using vq_pipe_int::Eq;

void VQ_PIPE_INT::Eqns(EquationSink& s) {
  // Statements 47, 66, 67 and 128 name element NPTS - 1 and divide by NPTS - 1.
  const int n = s.Value(NPTS);
  if (s.Decide("NPTS below 2", n < 2))
    return s.Refuse("NPTS is " + std::to_string(n) + ": the pipe needs at least 2 elements");
  InletTies(s);
  Geometry(s);
  Balances(s);
  Holdups(s);
  Mixture(s);
  InletDuty(s);
  Energy(s);
  ElementTies(s);
  Velocities(s);
  Viscosities(s);
  Friction(s);
  PressureDropTies(s);
  Outlet(s);
}

// Statements 45 to 57: area, volumes and element length, node positions, the inlet stream, the
// inlet node's state (liquid) or the inlet pressure drop, and the port fraction passed on.
void VQ_PIPE_INT::Geometry(EquationSink& s) {
  using namespace vq_pipe_int;
  Eq(s, 45, 45, AREA_PIPE - 0.25 * ((*PI * DIAM) * DIAM));
  Eq(s, 46, 46, V_PIPE - AREA_PIPE * L);
  Eq(s, 47, 47, DV - V_PIPE / (I(-1) + NPTS));
  Eq(s, 48, 48, DX - L / NPTS);
  if (auto* start = s.Element(L_PROF, 0)) Eq(s, 49, 49, Zero(*start));
  for (VQ_IntegerSetIter i(s.Value(NPOINTS)); i.Next();) Eq(s, 50, 50, At(s, L_PROF, s.Value(i)) - DX * Iter(i));
  Eq(s, 51, 51, IN_F.F - F_IN);
  const WVValue& own = s.Value(ComponentList().Components());
  for (VQ_StringSetIter c = Common(s.Value(IN_F.ComponentList().Components()), own); c.Next();)
    Eq(s, 52, 52, IN_F.Z(s.Value(c)) - Z_IN(s.Value(c)));
  if (Phases(s, *this, vq_pipe::kLiquidOnly)) {
    Eq(s, 53, 53, IN_F.P - At(s, P_, 0));
    Eq(s, 53, 54, IN_F.T - At(s, T_, 0));
    Eq(s, 53, 55, IN_F.H - At(s, H_, 0));
  } else {
    Eq(s, 53, 56, P_DROPIN + (At(s, P_, 0) - IN_F.P));
  }
  Eq(s, 54, 57, OUT_P.FRAC - IN_F.FRAC);
}

namespace vq_pipe_int {
namespace {

using P = VQ_PIPE_INT;

// The component balance of element i, fed by the stream (f, z) of the element before it or the
// inlet: d(MC_(i, c))/dt in model time plus what leaves less what enters.
template <class Feed>
void ComponentBalances(EquationSink& s, P& m, int g, int number, int i, const Expr& f, Feed&& z) {
  const Expr out = At(s, m.F_, i), perHour = I(3600) / m.TIMESCALER;
  for (VQ_StringSetIter c(s.Value(m.ComponentList().Components())); c.Next();) {
    const char* k = s.Value(c);
    auto* mc = s.Element(m.MC_, i, k);
    if (mc) Eq(s, g, number, der(*mc) * perHour + (out * At(s, m.Z_, i, k) - f * z(k)));
  }
}

// Statements 58 to 65 in group 55: the balances of elements 1 to NPTS - 1 and their closures, by
// the fractions for one phase and by the holdups for two or three; `first` is 58 or 62.
void BalancesFrom(EquationSink& s, P& m, int first, int n, bool onePhase) {
  constexpr int g = 55;
  auto closure = [&](int number, int i) {
    if (onePhase) Eq(s, g, number, R(-1.0) + P::kFractions.List(s, m, i));
    else Eq(s, g, number, At(s, m.M_, i) - P::kHoldups.List(s, m, i));
  };
  ComponentBalances(s, m, g, first, 1, Expr(m.F_IN), [&](const char* k) { return At(s, m.Z_IN, k); });
  closure(first + 1, 1);
  for (VQ_IntegerSetIter it = Range(2, n - 1); it.Next();) {
    const int i = s.Value(it);
    ComponentBalances(s, m, g, first + 2, i, At(s, m.F_, i - 1), [&](const char* k) { return At(s, m.Z_, i - 1, k); });
    closure(first + 3, i);
  }
}

}  // namespace
}  // namespace vq_pipe_int

// Statements 58 to 69: balances and closures, the last element passing on its predecessor's
// stream, and each component holdup from the element's holdups.
void VQ_PIPE_INT::Balances(EquationSink& s) {
  using namespace vq_pipe_int;
  const int n = s.Value(NPTS);
  const bool one = OnePhase(s, *this);
  if (one) BalancesFrom(s, *this, 58, n, true);
  else if (TwoPhases(s, *this)) BalancesFrom(s, *this, 62, n, false);
  Eq(s, 56, 66, At(s, F_, n - 1) - At(s, F_, n));
  const WVValue& own = s.Value(ComponentList().Components());
  for (VQ_StringSetIter c(own); c.Next();) Eq(s, 57, 67, At(s, Z_, n - 1, s.Value(c)) - At(s, Z_, n, s.Value(c)));
  const bool single = OnePhase(s, *this);
  if (!single && !TwoPhases(s, *this)) return;
  for (VQ_IntegerSetIter it = Range(1, n - 1); it.Next();) {
    const int i = s.Value(it);
    const Expr total = At(s, M_, i), liquid = single ? R(0.0) : At(s, ML_, i), vapour = single ? R(0.0) : At(s, MV_, i);
    for (VQ_StringSetIter c(own); c.Next();) {
      const char* k = s.Value(c);
      if (single) Eq(s, 58, 68, At(s, MC_, i, k) - total * At(s, Z_, i, k));
      else Eq(s, 58, 69, At(s, MC_, i, k) - (liquid * At(s, X_, i, k) + vapour * At(s, Y_, i, k)));
    }
  }
}

// Statements 70 to 91: each phase's holdup from its density and volume, the element filled (a
// liquid pipe's outflow follows its volume instead), and the holdups split by the phase fractions.
void VQ_PIPE_INT::Holdups(EquationSink& s) {
  using namespace vq_pipe_int;
  const int n = s.Value(NPTS);
  auto held = [&](int g, int number, auto& holdup, auto& density, auto& volume, int i) {
    Eq(s, g, number, At(s, holdup, i) - At(s, density, i) * At(s, volume, i));
  };
  auto filled = [&](int number, int i) { Eq(s, 59, number, At(s, V_, i) - DV); };
  if (Phases(s, *this, vq_pipe::kVapourOnly)) {
    for (VQ_IntegerSetIter it = Range(1, n - 1); it.Next();) {
      held(59, 70, M_, RHOV_, V_, s.Value(it));
      filled(71, s.Value(it));
    }
  } else if (Phases(s, *this, vq_pipe::kLiquidOnly)) {
    held(59, 72, M_, RHOL_, V_, 1);
    Eq(s, 59, 73, At(s, F_, 1) - F_IN * (I(1) + (I(100) * (At(s, V_, 1) - DV)) / DV));
    for (VQ_IntegerSetIter it = Range(2, n - 1); it.Next();) {
      const int i = s.Value(it);
      held(59, 74, M_, RHOL_, V_, i);
      Eq(s, 59, 75, At(s, F_, i) - At(s, F_, i - 1) * (I(1) + (I(1000) * (At(s, V_, i) - DV)) / DV));
    }
  } else if (Phases(s, *this, vq_pipe::kVapourLiquid)) {
    for (VQ_IntegerSetIter it = Range(1, n - 1); it.Next();) {
      const int i = s.Value(it);
      held(59, 76, ML_, RHOL_, VL_, i);
      held(59, 77, MV_, RHOV_, VV_, i);
      Eq(s, 59, 78, At(s, V_, i) - (At(s, VV_, i) + At(s, VL_, i)));
      filled(79, i);
    }
  } else if (Phases(s, *this, vq_pipe::kThreePhase)) {
    for (VQ_IntegerSetIter it = Range(1, n - 1); it.Next();) {
      const int i = s.Value(it);
      held(59, 80, ML_, RHOL_, VL_, i);
      held(59, 81, MV_, RHOV_, VV_, i);
      Eq(s, 59, 82, At(s, V_, i) - (At(s, VL_, i) + At(s, VV_, i)));
      held(59, 83, ML1_, RHOL1_, VL1_, i);
      held(59, 84, ML2_, RHOL2_, VL2_, i);
      filled(85, i);
    }
  }
  if (Phases(s, *this, vq_pipe::kVapourLiquid)) {
    for (VQ_IntegerSetIter it = Range(1, n - 1); it.Next();) {
      held(60, 86, ML_, LF_, M_, s.Value(it));
      held(60, 87, MV_, VF_, M_, s.Value(it));
    }
  } else if (Phases(s, *this, vq_pipe::kThreePhase)) {
    for (VQ_IntegerSetIter it = Range(1, n - 1); it.Next();) {
      const int i = s.Value(it);
      held(60, 88, ML1_, LF1_, M_, i);
      held(60, 89, ML2_, LF2_, M_, i);
      held(60, 90, ML_, LF_, M_, i);
      held(60, 91, MV_, VF_, M_, i);
    }
  }
}

// Statements 92 to 119, one choice in group 61: the mixture's density and weight at the inlet and
// in every element, the liquids' mass densities, and for three phases the inlet liquid's split.
void VQ_PIPE_INT::Mixture(EquationSink& s) {
  using namespace vq_pipe_int;
  using vq_pipe::LiquidDensity;
  using vq_pipe::LiquidSplit;
  using vq_pipe::MixtureDensity;
  using vq_pipe::MixtureWeight;
  constexpr int g = 61;
  auto at = [&](auto& array, int i) { return At(s, array, i); };
  auto same = [&](int number, auto& a, auto& b, int i) { Eq(s, g, number, at(a, i) - at(b, i)); };
  auto mass = [&](int number, auto& rhom, auto& rho, auto& mw, int i) {
    Eq(s, g, number, at(rhom, i) - at(rho, i) * at(mw, i));
  };
  auto weight = [&](int number, int i) {
    Eq(s, g, number, MixtureWeight(at(MW_, i), at(LF_, i), at(MWL_, i), at(VF_, i), at(MWV_, i)));
  };
  auto density = [&](int number, int i) {
    Eq(s, g, number, MixtureDensity(at(RHO_, i), at(LF_, i), at(RHOL_, i), at(VF_, i), at(RHOV_, i)));
  };
  auto liquidWeight = [&](int number, int i) {
    Eq(s, g, number, LiquidSplit(at(MWL_, i), at(BETA_, i), at(MWL1_, i), at(MWL2_, i)));
  };
  auto liquidDensity = [&](int number, int i) {
    Eq(s, g, number, LiquidDensity(at(RHOL_, i), at(BETA_, i), at(RHOL1_, i), at(RHOL2_, i)));
  };
  if (Phases(s, *this, vq_pipe::kVapourOnly)) {
    same(92, RHO_, RHOV_, 0);
    same(93, MW_, MWV_, 0);
    for (VQ_IntegerSetIter i(s.Value(NPOINTS)); i.Next();) {
      same(94, MW_, MWV_, s.Value(i));
      same(95, RHO_, RHOV_, s.Value(i));
    }
  } else if (Phases(s, *this, vq_pipe::kLiquidOnly)) {
    same(96, RHO_, RHOL_, 0);
    same(97, MW_, MWL_, 0);
    for (VQ_IntegerSetIter i(s.Value(NPOINTS)); i.Next();) {
      same(98, MW_, MWL_, s.Value(i));
      same(99, RHO_, RHOL_, s.Value(i));
      mass(100, RHOML_, RHOL_, MWL_, s.Value(i));
    }
  } else if (Phases(s, *this, vq_pipe::kVapourLiquid)) {
    density(101, 0);
    weight(102, 0);
    for (VQ_IntegerSetIter i(s.Value(NPOINTS)); i.Next();) {
      weight(103, s.Value(i));
      mass(104, RHOML_, RHOL_, MWL_, s.Value(i));
      density(105, s.Value(i));
    }
  } else if (Phases(s, *this, vq_pipe::kThreePhase)) {
    density(106, 0);
    liquidWeight(107, 0);
    weight(108, 0);
    for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
      const int i = s.Value(it);
      liquidWeight(109, i);
      weight(110, i);
      mass(111, RHOML_, RHOL_, MWL_, i);
      mass(112, RHOML1_, RHOL1_, MWL1_, i);
      mass(113, RHOML2_, RHOL2_, MWL2_, i);
      density(114, i);
      liquidDensity(115, i);
    }
    Eq(s, g, 116, at(LF_, 0) - (at(LF1_, 0) + at(LF2_, 0)));
    const Expr beta = at(BETA_, 0);
    for (VQ_StringSetIter c(s.Value(ComponentList().Components())); c.Next();) {
      const char* k = s.Value(c);
      Eq(s, g, 117, LiquidSplit(At(s, X_IN, k), beta, At(s, X1_IN, k), At(s, X2_IN, k)));
    }
    liquidDensity(118, 0);
    Call<119>(s, *this, [&](ProcedureArgs& a) {
      Arg(a, s, LF1_, 0);
      Arg(a, s, LF_, 0);
      Arg(a, s, BETA_, 0);
    });
  }
}

// Statements 120 to 125: the elements' mass flows; a liquid pipe's drops held off the lowest
// pressure, any other pipe's inlet enthalpy raised by the duty per mole of inlet flow.
void VQ_PIPE_INT::InletDuty(EquationSink& s) {
  using namespace vq_pipe_int;
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const int i = s.Value(it);
    Eq(s, 62, 120, At(s, FM_, i) - At(s, F_, i) * At(s, MW_, i));
  }
  if (Phases(s, *this, vq_pipe::kLiquidOnly)) {
    auto ramp = [&](ProcedureArgs& a, int i) {
      Arg(a, s, P_DROP_, i);
      Arg(a, s, P_, i);
      a.Argument(*P_MIN);
      Arg(a, s, P_DROPR_, i);
    };
    Call<121>(s, *this, [&](ProcedureArgs& a) { ramp(a, 0); });
    for (VQ_IntegerSetIter it = Range(1, s.Value(NPTS) - 1); it.Next();)
      Call<122>(s, *this, [&](ProcedureArgs& a) { ramp(a, s.Value(it)); });
  } else {
    Eq(s, 64, 123, -((IN_F.H - At(s, H_, 0)) + H_DIFF));
    Call<124>(s, *this, vq_pipe::Scalars{{&QIN, &F_IN, &H_DIFF}});
    Call<125>(s, *this, [&](ProcedureArgs& a) {
      a.Argument(QINR);
      Arg(a, s, T_, 0);
      for (VQ_VarParam* v : std::initializer_list<VQ_VarParam*>{&*T_MIN, &*T_MAX, &*DELTA_T, &QIN}) a.Argument(*v);
    });
  }
}

// Statements 126 to 135: the elements' energy balances (the last one algebraic), the energy
// holdups by the phases, and each element's duty by the heat options, or from the duty limiter.
void VQ_PIPE_INT::Energy(EquationSink& s) {
  using namespace vq_pipe_int;
  const int n = s.Value(NPTS);
  const Expr perHour = I(3600) / TIMESCALER;
  auto flow = [&](int i) { return At(s, F_, i) * At(s, H_, i); };
  auto heldHeat = [&](int i) -> Expr {
    auto* e = s.Element(E_, i);
    return e ? der(*e) * perHour : R(0.0);
  };
  Eq(s, 65, 126, heldHeat(1) - ((F_IN * At(s, H_, 0) - flow(1)) + At(s, Q_, 1)));
  for (VQ_IntegerSetIter it = Range(2, n - 1); it.Next();) {
    const int i = s.Value(it);
    Eq(s, 66, 127, heldHeat(i) - ((flow(i - 1) - flow(i)) + At(s, Q_, i)));
  }
  Eq(s, 67, 128, -((flow(n - 1) - flow(n)) + At(s, Q_, n)));
  const int holdup = Phases(s, *this, vq_pipe::kVapourOnly) ? 129
                     : Phases(s, *this, vq_pipe::kLiquidOnly) ? 130
                     : TwoPhases(s, *this)                    ? 131
                                                              : 0;
  if (holdup)
    for (VQ_IntegerSetIter it = Range(1, n - 1); it.Next();) {
      const int i = s.Value(it);
      const Expr pv = (*UCF13 * At(s, P_, i)) * At(s, V_, i);
      const Expr enthalpy = holdup == 131 ? At(s, ML_, i) * At(s, HL_, i) + At(s, MV_, i) * At(s, HV_, i)
                                          : At(s, M_, i) * At(s, H_, i);
      Eq(s, 68, holdup, At(s, E_, i) + (pv - enthalpy));
    }
  const bool thermal = s.Is(HTOPT, "Thermal");
  auto transfer = [&](VQ_IntegerSetIter& i) {
    const Expr ambient = TAMB_IN + (Iter(i) / NPTS) * (TAMB_OUT - TAMB_IN);
    return (*UCF6 * U) * ((*PI * DIAM) * (DX * (ambient - At(s, T_, s.Value(i)))));
  };
  auto flux = [&] { return 0.001 * ((*UCF6 * QAD) * DX); };
  const int duty = thermal && s.Is(HTSPEC, "Yes") && s.Is(HFLUX, "Yes") ? 132
                   : thermal && s.Is(HTSPEC, "Yes")                      ? 133
                   : thermal && s.Is(HFLUX, "Yes")                       ? 134
                                                                         : 0;
  if (duty)
    for (VQ_IntegerSetIter i(s.Value(NPOINTS)); i.Next();) {
      const Expr q = At(s, Q_, s.Value(i));
      if (duty == 132) Eq(s, 69, 132, q - (transfer(i) + flux()));
      else if (duty == 133) Eq(s, 69, 133, q - transfer(i));
      else Eq(s, 69, 134, q - flux());
    }
  // Kept as the model states it: with flux and no ambient transfer both 134 and the limiter
  // determine Q_.
  const bool limited = s.Is(HTOPT, "Linear temperature profile") || s.Is(HTOPT, "Adiabatic") ||
                       s.Is(HTOPT, "Constant temperature") ||
                       (s.Is(HTOPT, "Thermal") && s.Is(HFLUX, "Yes") && s.Is(HTSPEC, "No"));
  if (!limited) return;
  for (VQ_IntegerSetIter it(s.Value(NPOINTS)); it.Next();) {
    const int i = s.Value(it);
    Call<135>(s, *this, [&](ProcedureArgs& a) {
      Arg(a, s, QR_, i);
      Arg(a, s, T_, i);
      for (VQ_VarParam* v : std::initializer_list<VQ_VarParam*>{&*T_MIN, &*T_MAX, &*DELTA_T}) a.Argument(*v);
      Arg(a, s, Q_, i);
    });
  }
}
