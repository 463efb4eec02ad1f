// Statements 249 to 285: the plug flow as a pure delay of the feed (its three run-time
// conditional blocks among them), then how material leaves the vessel: tied to the feed for the
// vessels without holdup, through the limit procedure of each phase's holdup for the stirred tank.
#include "reactorbase2_eqns.h"

namespace reactorbase2_eqns {
namespace reactorbase2_eqns_flows {

// The real nearest 1/3600 that turns model time into hours in the conditions.
constexpr double kHoursPerSecond = 0.0002777777777777778;

// The model time in hours.
Expr Hours(Vessel& m) { return TIME() * (R(kHoursPerSecond) * m.TIMESCALER); }

// The residence time: after one residence time V is the volume that left in it; before, the
// volume still missing is filled with the flow at time zero, or TAU follows V / EPS without flow.
void ResidenceVolume(Vessel& m, EquationSink& s) {
  s.If("VQ_If40", Cmp(9, Hours(m), m.TAU));
  Eq(s, 255, m.V + (m.VCUM_OLD - m.VCUM));
  s.Else();
  s.If("VQ_If41", Cmp(9, m.FVOL0, *m.EPS));
  Eq(s, 256, m.V - (m.VCUM - m.VCUM_OLD + m.FVOL0 * (m.TAU - Hours(m))));
  s.Else();
  Eq(s, 257, m.TAU - m.V / *m.EPS);
  s.EndIf();
  s.EndIf();
}

// The inlet molar density: of the one feed's port, or from the feed's phases.
void InletDensity(Vessel& m, EquationSink& s) {
  if (s.Decide("NS = 1", s.Value(m.NS) == 1)) {
    for (VQ_StringSetIter c(s.Value(m.IN_F.ConnectionSet())); c.Next();)
      Eq(s, 261, R(1.0) - m.IN_F.CONNECTION(s.Value(c)).V * m.RHOIN);
  } else if (PhasesIn(s, m, "Liquid-FreeWater")) {
    Eq(s, 262, R(1.0) - m.RHOIN * (m.LF1IN / m.RHOL1IN + m.LF2IN / m.RHOL2IN));
  } else if (PhasesIn(s, m, "Vapor-Liquid")) {
    Eq(s, 263, R(1.0) - m.RHOIN * (m.LFIN / m.RHOLIN + m.VFIN / m.RHOVIN));
  } else if (PhasesIn(s, m, "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    Eq(s, 264, R(1.0) - m.RHOIN * (m.LF1IN / m.RHOL1IN + m.LF2IN / m.RHOL2IN + m.VFIN / m.RHOVIN));
  }
}

// The arguments of a limit call on a phase's holdup: 1.0, the limited quantity, the flow limit,
// the lower and upper limits and bands, 1 for volumes or 0 for pressures; then the phase's
// availability and its overflow flow.
struct Limit {
  VQ_VarParam &quantity, &lower, &upper, &lowerBand, &upperBand;
  int volumes;
  VQ_VarParam &availability, &overflow;
};
void Register(ProcedureArgs& a, Vessel& m, const Limit& l) {
  a.Argument(1.0);
  Arguments(a, l.quantity, *m.F_MAX, l.lower, l.upper, l.lowerBand, l.upperBand);
  a.Argument(l.volumes);
  Arguments(a, l.availability, l.overflow);
}
Limit ByVolume(Vessel& m, VQ_VarParam& volume, VQ_VarParam& upper, VQ_VarParam& availability, VQ_VarParam& overflow) {
  return {volume, *m.V_HEEL, upper, m.DEL_VL, m.DEL_VU, 1, availability, overflow};
}
Limit ByPressure(Vessel& m, VQ_VarParam& availability, VQ_VarParam& overflow) {
  return {m.P, *m.P_MIN, *m.P_MAX, *m.DEL_PL, *m.DEL_PU, 0, availability, overflow};
}

// The availability of a phase of STRAVAIL; one the set lacks fails the pass naming it.
VQ_FRACTION* Availability(EquationSink& s, Vessel& m, const char* phase) { return s.Element(m.AV, phase); }

// A stirred tank of one phase: its limit call, then AV_OUT as that phase's availability.
template <int N>
void OnePhaseOutlet(Vessel& m, EquationSink& s, const Limit& limit, const char* phase) {
  Call<N>(s, m, [&](ProcedureArgs& a) { Register(a, m, limit); });
  if (VQ_FRACTION* av = Availability(s, m, phase)) Eq(s, N + 1, m.AV_OUT - *av);
}

// A stirred tank with vapour and liquid: the limit calls on pressure and liquid volume, AV_OUT
// the larger availability, and the phase flows pressure-driven or as specified.
void TwoPhaseOutlet(Vessel& m, EquationSink& s) {
  VQ_FRACTION* vapour = Availability(s, m, "VAPOR");
  VQ_FRACTION* liquid = Availability(s, m, "LIQUID");
  if (!vapour || !liquid) return;
  Call<277>(s, m, [&](ProcedureArgs& a) { Register(a, m, ByPressure(m, *vapour, m.FV_OVERFLOW)); });
  Call<278>(s, m, [&](ProcedureArgs& a) { Register(a, m, ByVolume(m, m.VL, m.V_TANK, *liquid, m.FL_OVERFLOW)); });
  Eq(s, 279, m.AV_OUT - Vessel::kPhaseAvailability.List(s, m));
  if (s.Decide("PDRIVEN", s.Value(m.PDRIVEN))) {
    Eq(s, 280, m.FV_OUT - m.F_OUT * (m.VF_OUT * *vapour * *liquid + *vapour * (R(2.0) - *vapour - *liquid)));
  } else {
    Eq(s, 281, m.FL_OUT - m.FL_OUTR * *liquid);
    Eq(s, 282, m.FV_OUT - m.FV_OUTR * *vapour);
    Eq(s, 283, m.FML_OUT - m.FL_OUT * m.MWL);
    Eq(s, 284, m.FML_OUTR - m.FL_OUTR * m.MWL);
  }
  Eq(s, 285, m.F_OUT - (m.FL_OUT + m.FV_OUT));
}

}  // namespace reactorbase2_eqns_flows

using namespace reactorbase2_eqns_flows;

void PlugFlow(Vessel& m, EquationSink& s) {
  Eq(s, 249, I(4) * m.V - *m.PI * m.DIAM * (m.DIAM * m.L));
  Call<250>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.SOLMODE); });
  // In solution mode 1 the cumulative volume relaxes to zero; otherwise it integrates the flow.
  s.If("VQ_If39", Cmp(10, abs(R(-1.0) + m.SOLMODE), R(1e-05)));
  Eq(s, 251, der(m.VCUM) + m.VCUM);
  s.Else();
  Eq(s, 252, Accumulation(m, m.VCUM) - m.FVOL);
  s.EndIf();
  Eq(s, 253, m.VCUM_OLD - Delayed(m, m.VCUM));
  // Delayed by the current time, the flow is the flow at time zero.
  Eq(s, 254, m.FVOL0 - DELAY(m.FVOL, TIME()));
  ResidenceVolume(m, s);
  ForComponents(s, m, [&](const char* i) { Eq(s, 258, m.ZDELAY(i) - Delayed(m, m.ZIN(i))); });
  Eq(s, 259, m.HDELAY - Delayed(m, m.HIN));
  Eq(s, 260, m.FIN - m.FVOL * m.RHOIN);
  InletDensity(m, s);
}

void OutletFlows(Vessel& m, EquationSink& s) {
  if (TypeIs(s, m, "Instantaneous") || TypeIs(s, m, "PFR")) {
    Eq(s, 265, m.AV_OUT - Vessel::kFeedAvailability.List(s, m));
    if (s.Is(m.TRUECOMPS, "YES") && PhasesIn(s, m, "Liquid-Only", "Vapor-Liquid")) {
      Eq(s, 266, m.F_OUT - m.F_T * (R(1.0) - Vessel::kGeneration.List(s, m)));
      ForComponents(s, m, [&](const char* i) { Eq(s, 267, m.F_OUT * m.Z_OUT(i) - m.F_T * (m.ZOUT(i) - m.GEN(i))); });
      Eq(s, 268, m.FOUT - m.F_T);
    } else {
      Eq(s, 269, m.F_OUT - m.FOUT);
      ForComponents(s, m, [&](const char* i) { Eq(s, 270, m.Z_OUT(i) - m.ZOUT(i)); });
    }
  } else if (TypeIs(s, m, "CSTR")) {
    if (PhasesIn(s, m, "Solid-Only"))
      OnePhaseOutlet<271>(m, s, ByVolume(m, m.VS, m.V, m.AV_OUT, m.FS_OVERFLOW), "SOLID");
    else if (PhasesIn(s, m, "Vapor-Only"))
      OnePhaseOutlet<273>(m, s, ByPressure(m, m.AV_OUT, m.FV_OVERFLOW), "VAPOR");
    else if (PhasesIn(s, m, "Liquid-Only", "Liquid-FreeWater"))
      OnePhaseOutlet<275>(m, s, ByVolume(m, m.VL, m.V, m.AV_OUT, m.FL_OVERFLOW), "LIQUID");
    else if (PhasesIn(s, m, "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"))
      TwoPhaseOutlet(m, s);
  }
}

}  // namespace reactorbase2_eqns
