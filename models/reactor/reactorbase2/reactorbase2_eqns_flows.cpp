// Statements 249 to 285: the plug flow as a pure delay of the feed (its three run-time
// conditional blocks among them), then how material leaves the vessel: tied to the feed for the
// vessels without holdup, through the limit procedure of each phase's holdup for the stirred tank.
#include "reactorbase2_eqns.h"

namespace reactorbase2_eqns {
namespace reactorbase2_eqns_flows {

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

using vq_reactor::ByPressure;
using vq_reactor::ByVolume;

// A stirred tank with vapour and liquid: the limit calls on pressure and liquid volume, AV_OUT
// the larger availability, and the phase flows pressure-driven or as specified.
void TwoPhaseOutlet(Vessel& m, EquationSink& s) {
  VQ_FRACTION *vapour, *liquid;
  if (!vq_reactor::TwoPhaseLimits<Shared, 277>(s, m, vapour, liquid)) return;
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
  vq_reactor::CumulativeVolume<Shared, 249>(s, m, {"VQ_If39", "VQ_If40", "VQ_If41"});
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
      vq_reactor::OnePhaseOutlet<Shared, 271>(s, m, ByVolume(m, m.VS, m.V, m.AV_OUT, m.FS_OVERFLOW), "SOLID");
    else if (PhasesIn(s, m, "Vapor-Only"))
      vq_reactor::OnePhaseOutlet<Shared, 273>(s, m, ByPressure(m, m.AV_OUT, m.FV_OVERFLOW), "VAPOR");
    else if (PhasesIn(s, m, "Liquid-Only", "Liquid-FreeWater"))
      vq_reactor::OnePhaseOutlet<Shared, 275>(s, m, ByVolume(m, m.VL, m.V, m.AV_OUT, m.FL_OVERFLOW), "LIQUID");
    else if (PhasesIn(s, m, "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"))
      TwoPhaseOutlet(m, s);
  }
}

}  // namespace reactorbase2_eqns
