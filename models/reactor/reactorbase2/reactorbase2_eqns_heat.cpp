// Statements 286 to 319: the energy balance, steady for the vessels without holdup and dynamic
// for the stirred tank with its internal energy; the duty by the heat-transfer option, the heat
// ports, the pressure and its drop, and the stirred tank's volume and levels.
#include "reactorbase2_eqns.h"

namespace reactorbase2_eqns {
namespace reactorbase2_eqns_heat {

// The solids that enter and leave: the feeds' NC and CI heat, the product's.
struct SolidsHeat {
  Expr ncIn, ciIn, ncOut, ciOut;
};
SolidsHeat Solids(Vessel& m, EquationSink& s) {
  return {Vessel::kNcFeedHeatScaled.List(s, m), Vessel::kCiFeedHeat.List(s, m), Vessel::kNcProductHeat.List(s, m),
          Vessel::kCiProductHeat.List(s, m)};
}

// The dynamic balance of the stirred tank by its phases.
void DynamicBalance(Vessel& m, EquationSink& s) {
  const Expr feed = m.FIN * m.HIN;
  if (PhasesIn(s, m, "Solid-Only")) {
    Eq(s, 288, Accumulation(m, m.E) - (feed - m.F_OUT * m.H_OUT - m.FS_OVERFLOW * m.H + m.Q));
  } else if (PhasesIn(s, m, "Vapor-Only")) {
    Eq(s, 289, Accumulation(m, m.E) - (feed - m.F_OUT * m.H_OUT - m.FV_OVERFLOW * m.HV + m.Q));
  } else if (PhasesIn(s, m, "Liquid-Only", "Liquid-FreeWater")) {
    SolidsHeat h = Solids(m, s);
    Eq(s, 290,
       Accumulation(m, m.E) - (feed - m.F_OUT * m.H_OUT - m.FL_OVERFLOW * m.HL + std::move(h.ncIn) +
                               std::move(h.ciIn) - std::move(h.ncOut) - std::move(h.ciOut) + m.Q));
  } else {
    SolidsHeat h = Solids(m, s);
    Eq(s, 291,
       Accumulation(m, m.E) - (feed - (m.FV_OUT + m.FV_OVERFLOW) * m.HV - (m.FL_OUT + m.FL_OVERFLOW) * m.HL +
                               std::move(h.ncIn) + std::move(h.ciIn) - std::move(h.ncOut) - std::move(h.ciOut) + m.Q));
  }
}

// The internal energy of the holdup: the pressure-volume term where vapour is held, the solids'
// holdup enthalpies where solids ride with the fluid.
void InternalEnergy(Vessel& m, EquationSink& s) {
  // Two terms, not one: the sum groups from the left, ((A - B) + NC) + CI.
  auto nc = [&] { return R(0.001) * (m.SUM_NC * Vessel::kNcProductEnthalpies.List(s, m)); };
  auto ci = [&] { return m.SUM_CI * Vessel::kCiProductEnthalpies.List(s, m); };
  if (PhasesIn(s, m, "Solid-Only")) {
    Eq(s, 294, m.E - m.M * m.H_OUT);
  } else if (PhasesIn(s, m, "Liquid-Only", "Liquid-FreeWater")) {
    Eq(s, 295, m.E - (m.M * m.H_OUT + nc() + ci()));
  } else if (PhasesIn(s, m, "Vapor-Only")) {
    Eq(s, 292, m.E + (*m.UCF13 * (m.P * m.V) - m.M * m.H_OUT));
  } else {
    Eq(s, 293, m.E - (m.M * m.H_OUT - *m.UCF13 * (m.P * m.V) + nc() + ci()));
  }
}

// The arguments of a level call: level, L, DIAM, VSTYPE, HTYPE, then the volume.
template <int N>
void Level(Vessel& m, EquationSink& s, VQ_VarParam& level, VQ_VarParam& volume) {
  Call<N>(s, m, [&](ProcedureArgs& a) { Arguments(a, level, m.L, m.DIAM, m.VSTYPE, m.HTYPE, volume); });
}

}  // namespace reactorbase2_eqns_heat

using namespace reactorbase2_eqns_heat;

void EnergyBalance(Vessel& m, EquationSink& s) {
  // Both steady forms leave the product's CI solids alone on the right side.
  if (TypeIs(s, m, "Instantaneous")) {
    SolidsHeat h = Solids(m, s);
    Eq(s, 286, m.FIN * m.HIN - m.F_OUT * m.H_OUT + m.Q + (std::move(h.ncIn) + std::move(h.ciIn)) -
                   std::move(h.ncOut) - std::move(h.ciOut));
  } else if (TypeIs(s, m, "PFR")) {
    Expr delayed = Vessel::kNcDelayedHeat.List(s, m) + Vessel::kCiDelayedHeat.List(s, m);
    Eq(s, 287, m.FIN * m.HDELAY - m.F_OUT * m.H_OUT + m.Q + std::move(delayed) - Vessel::kNcProductHeat.List(s, m) -
                   Vessel::kCiProductHeat.List(s, m));
  } else if (TypeIs(s, m, "CSTR")) {
    DynamicBalance(m, s);
    InternalEnergy(m, s);
  }
}

void HeatTransfer(Vessel& m, EquationSink& s) { vq_reactor::HeatOptions<Shared, 296>(s, m); }

void PressureVolumeAndLevels(Vessel& m, EquationSink& s) {
  Eq(s, 311, m.OUT_HS.Q + (m.Q - Vessel::kHeatIn.List(s, m)));
  Eq(s, 312, m.P + (m.P_DROP - m.PIN));
  if (s.Decide("the specification of P_DROPR", s.Value(m.P_DROPR.SPEC()) == VQ_SPEC_FIXED))
    Call<313>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.P_DROPR, m.P, *m.P_MIN, m.P_DROP); });
  else
    Eq(s, 314, m.P_DROPR - m.P_DROP);
  if (!TypeIs(s, m, "CSTR")) return;
  Call<315>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.L, m.DIAM, m.HTYPE, m.V); });
  if (!PhasesIn(s, m, "Vapor-Only")) {
    if (PhasesIn(s, m, "Solid-Only")) {
      Level<316>(m, s, m.LEVEL, m.VS);
    } else {
      Eq(s, 317, m.VSLURRY - (m.VL + m.VSOLID));
      Level<318>(m, s, m.LEVEL, m.VSLURRY);
    }
  }
  if (PhasesIn(s, m, "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-FreeWater"))
    Level<319>(m, s, m.LEVEL2, m.VL2);
}

}  // namespace reactorbase2_eqns
