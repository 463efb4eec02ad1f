// Groups 2, 3 and 5 to 8: outlet availability and flows, the energy balance, the heat streams,
// pressure and its drop, and the stirred vessel's volume and levels.
#include "reactorbase_eqns.h"

namespace reactorbase_eqns {

void Outlet(Vessel& m, EquationSink& s) {
  if (TypeIs(s, m, "Instantaneous") || TypeIs(s, m, "PFR")) {
    // Without feeds the list is empty: the host's MAX of nothing.
    Eq(s, 57, m.AV_OUT - Vessel::kFeedAvailability.List(s, m));
    return;
  }
  if (!TypeIs(s, m, "CSTR")) return;
  if (PhasesIn(s, m, "Vapor-Only")) {
    vq_reactor::OnePhaseOutlet<Shared, 58>(s, m, vq_reactor::ByPressure(m, m.AV_OUT, m.FV_OVERFLOW), "VAPOR");
  } else if (PhasesIn(s, m, "Liquid-Only", "Liquid-FreeWater")) {
    vq_reactor::OnePhaseOutlet<Shared, 60>(s, m, vq_reactor::ByVolume(m, m.VL, m.V, m.AV_OUT, m.FL_OVERFLOW), "LIQUID");
  } else if (PhasesIn(s, m, "Vapor-Liquid", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) {
    VQ_FRACTION *vapour, *liquid;
    if (!vq_reactor::TwoPhaseLimits<Shared, 62>(s, m, vapour, liquid)) return;
    // This vessel's phase flows share out FOUT, the flow its balances take.
    if (s.Decide("PDRIVEN", s.Value(m.PDRIVEN))) {
      Eq(s, 65, m.FV_OUT - m.FOUT * (m.VF_OUT * *vapour * *liquid + *vapour * (R(2.0) - *vapour - *liquid)));
    } else {
      Eq(s, 66, m.FL_OUT - m.FL_OUTR * *liquid);
      Eq(s, 67, m.FV_OUT - m.FV_OUTR * *vapour);
      Eq(s, 68, m.FML_OUT - m.FL_OUT * m.MWL);
      Eq(s, 69, m.FML_OUTR - m.FL_OUTR * m.MWL);
    }
    Eq(s, 70, m.FOUT - (m.FL_OUT + m.FV_OUT));
  }
}

void Energy(Vessel& m, EquationSink& s) {
  if (TypeIs(s, m, "Instantaneous")) {
    Eq(s, 71, m.FIN * m.HIN - m.F_OUT * m.H_OUT + m.Q);
    return;
  }
  if (TypeIs(s, m, "PFR")) {
    Eq(s, 72, m.FIN * m.HDELAY - m.F_OUT * m.H_OUT + m.Q);
    return;
  }
  if (!TypeIs(s, m, "CSTR")) return;
  const Expr gained = vq_reactor::Accumulation(m, m.E);
  if (PhasesIn(s, m, "Vapor-Only"))
    Eq(s, 73, gained - (m.FIN * m.HIN - m.F_OUT * m.H_OUT - m.FV_OVERFLOW * m.HV + m.Q));
  else if (PhasesIn(s, m, "Liquid-Only", "Liquid-FreeWater"))
    Eq(s, 74, gained - (m.FIN * m.HIN - m.F_OUT * m.H_OUT - m.FL_OVERFLOW * m.HL + m.Q));
  else
    Eq(s, 75, gained - (m.FIN * m.HIN - m.F_OUT * m.H_OUT - m.FL_OVERFLOW * m.HL - m.FV_OVERFLOW * m.HV + m.Q));
  // The pressure-volume term only where the vessel holds vapour.
  if (PhasesIn(s, m, "Liquid-Only", "Liquid-FreeWater")) Eq(s, 77, m.E - m.M * m.H_OUT);
  else Eq(s, 76, m.E + (*m.UCF13 * (m.P * m.V) - m.M * m.H_OUT));
}

namespace {
// The arguments of a level call: level, L, DIAM, VSTYPE, HTYPE, then the volume below it.
template <int N>
void Level(Vessel& m, EquationSink& s, VQ_VarParam& level, VQ_VarParam& volume) {
  Call<N>(s, m, [&](ProcedureArgs& a) {
    for (VQ_VarParam* v : {&level, static_cast<VQ_VarParam*>(&m.L), static_cast<VQ_VarParam*>(&m.DIAM),
                           static_cast<VQ_VarParam*>(&m.VSTYPE), static_cast<VQ_VarParam*>(&m.HTYPE), &volume})
      a.Argument(*v);
  });
}
}  // namespace

void PressureAndGeometry(Vessel& m, EquationSink& s) {
  Eq(s, 93, m.OUT_HS.Q + (m.Q - Vessel::kHeatIn.List(s, m)));
  Eq(s, 94, m.P + (m.P_DROP - m.PIN));
  if (s.Decide("the specification of P_DROPR", s.Value(m.P_DROPR.SPEC()) == VQ_SPEC_FIXED)) {
    Call<95>(s, m, [&](ProcedureArgs& a) {
      a.Argument(m.P_DROPR);
      a.Argument(m.P);
      a.Argument(*m.P_MIN);
      a.Argument(m.P_DROP);
    });
  } else {
    Eq(s, 96, m.P_DROPR - m.P_DROP);
  }
  if (!TypeIs(s, m, "CSTR")) return;
  Call<97>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.L);
    a.Argument(m.DIAM);
    a.Argument(m.HTYPE);
    a.Argument(m.V);
  });
  if (!PhasesIn(s, m, "Vapor-Only")) Level<98>(m, s, m.LEVEL, m.VL);
  if (PhasesIn(s, m, "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater")) Level<99>(m, s, m.LEVEL2, m.VL2);
}

}  // namespace reactorbase_eqns
