// Statements 85 to 87: the holdups, volumes and internal energy of the phases the phase option
// names, the phases' outlet flows and the outlets' molar volumes; the component holdups and the
// pressure.
#include "kalordynvol_eqns.h"

namespace kalordynvol_eqns {

// This file's own names; the folder compiles as one unit.
namespace phases {
namespace {

constexpr int kPhases = 85;

void Eq85(EquationSink& s, int number, const Expr& residual) { Eq(s, kPhases, number, residual); }
// A phase's holdup is its volume times its molar density; its share of the total is its fraction.
void Held(EquationSink& s, int number, VQ_VarParam& holdup, VQ_VarParam& volume, VQ_VarParam& density) {
  Eq85(s, number, holdup - volume * density);
}
void Share(EquationSink& s, K& m, int number, VQ_VarParam& holdup, VQ_VarParam& fraction) {
  Eq85(s, number, holdup - m.M * fraction);
}
// A decanted phase leaves as its fraction of the total outlet flow; without decanting each phase
// leaves through the product outlet as its share of the holdup.
void Decanted(EquationSink& s, K& m, int number, VQ_VarParam& flow, VQ_VarParam& fraction) {
  Eq85(s, number, flow - fraction * m.F_OUTR);
}
void Carried(EquationSink& s, K& m, int number, VQ_VarParam& flow, VQ_VarParam& holdup) {
  Eq85(s, number, flow * m.M - m.OUT_P_F * holdup);
}
// An outlet of one phase: its molar volume is the phase's inverse density.
void OnePhase(EquationSink& s, int number, VQ_VarParam& volume, VQ_VarParam& density) {
  Eq85(s, number, R(1.0) - volume * density);
}

Expr Vessel(K& m) { return m.EQUIPMASS * m.EQUIPCP * m.T / *m.UCF18; }

// The phases' enthalpy holdups Q, written in place.
Expr Liquid(K& m) { return m.M * m.H; }
Expr Liquids(K& m) { return m.ML1 * m.HL1 + m.ML2 * m.HL2; }
Expr VapourLiquid(K& m) { return m.ML * m.HL + m.MV * m.HV; }
Expr VapourLiquids(K& m) { return m.ML1 * m.HL1 + m.ML2 * m.HL2 + m.MV * m.HV; }

// The internal energy, Q less the pressure-volume term, with the vessel's heat when it is modelled
// and the solids' enthalpy holdups. Where the case asks, TRUECOMPS "Yes" takes the true
// components' holdups for Q; its four equations run from `first` (without the vessel's heat, then
// with it), the others' two.
void InternalEnergy(EquationSink& s, K& m, int first, Expr (*q)(K&), bool asksTrueComps) {
  const bool vessel = !s.Is(m.EQHEATCAP, "No");
  const bool trueHoldups = asksTrueComps && s.Is(m.TRUECOMPS, "Yes");
  const int number = asksTrueComps ? first + 2 * vessel + !trueHoldups : first + vessel;
  Expr heat = (trueHoldups ? K::kTrueHoldups.List(s, m) * m.H : q(m)) - *m.UCF13 * m.P * m.V;
  Expr ci = m.SUM_CI * K::kCiOutEnthalpies.List(s, m);
  Expr nc = R(0.001) * (m.SUM_NC * K::kNcOutEnthalpies.List(s, m));
  if (vessel) Eq85(s, number, m.E - (std::move(heat) + Vessel(m) + (std::move(ci) + std::move(nc))));
  else Eq85(s, number, m.E - (std::move(heat) + std::move(ci) + std::move(nc)));
}

// The vapour or the solid alone: the whole volume at one density, no solids' terms.
void Single(EquationSink& s, K& m, int first, VQ_VarParam& density) {
  Eq85(s, first, m.M - m.V * density);
  if (s.Is(m.EQHEATCAP, "No")) Eq85(s, first + 1, m.E + (*m.UCF13 * m.P * m.V - m.M * m.H));
  else Eq85(s, first + 2, m.E - (m.M * m.H - *m.UCF13 * m.P * m.V + Vessel(m)));
  OnePhase(s, first + 3, m.OUT_P_V, density);
}

void LiquidOnly(EquationSink& s, K& m) {
  Eq85(s, 111, m.M - m.V * m.RHOL);
  InternalEnergy(s, m, 112, Liquid, true);
  OnePhase(s, 116, m.OUT_P_V, m.RHOL);
}

void LiquidFreeWater(EquationSink& s, K& m) {
  Held(s, 117, m.ML1, m.VL1, m.RHOL1);
  Held(s, 118, m.ML2, m.VL2, m.RHOL2);
  Eq85(s, 119, m.V - (m.VL1 + m.VL2 + m.VSOLID));
  Share(s, m, 120, m.ML1, m.LF1);
  Share(s, m, 121, m.ML2, m.LF2);
  InternalEnergy(s, m, 122, Liquids, false);
  if (Decant(s, m)) {
    Decanted(s, m, 124, m.FL1_OUT, m.LF1);
    Decanted(s, m, 125, m.FL2_OUT, m.LF2);
  } else {
    Carried(s, m, 126, m.FL1_OUT, m.ML1);
    Carried(s, m, 127, m.FL2_OUT, m.ML2);
  }
  if (Decant(s, m)) {
    OnePhase(s, 128, m.OUT_WD_V, m.RHOL2);
    OnePhase(s, 129, m.OUT_P_V, m.RHOL1);
  } else {
    Eq85(s, 130, m.OUT_P_V - (m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2));
  }
}

void VapourAndLiquid(EquationSink& s, K& m) {
  Held(s, 131, m.ML, m.VL, m.RHOL);
  Held(s, 132, m.MV, m.VV, m.RHOV);
  Eq85(s, 133, m.V - (m.VL + m.VV + m.VSOLID));
  Eq85(s, 134, m.M - (m.MV + m.ML));
  Share(s, m, 135, m.ML, m.LF);
  InternalEnergy(s, m, 136, VapourLiquid, true);
  Carried(s, m, 140, m.FL_OUT, m.ML);
  Carried(s, m, 141, m.FV_OUT, m.MV);
  Eq85(s, 142, m.OUT_P_V - (m.VF / m.RHOV + m.LF / m.RHOL));
}

// Without decanting the product carries all three phases; with it the second liquid leaves by
// the water draw and the product carries the vapour and the first liquid.
void VapourAndLiquids(EquationSink& s, K& m) {
  Held(s, 143, m.ML1, m.VL1, m.RHOL1);
  Held(s, 144, m.ML2, m.VL2, m.RHOL2);
  Held(s, 145, m.MV, m.VV, m.RHOV);
  Eq85(s, 146, m.V - (m.VL1 + m.VL2 + (m.VV + m.VSOLID)));
  Eq85(s, 147, m.M - (m.MV + m.ML1 + m.ML2));
  Share(s, m, 148, m.ML1, m.LF1);
  Share(s, m, 149, m.ML2, m.LF2);
  InternalEnergy(s, m, 150, VapourLiquids, false);
  if (Decant(s, m)) {
    Decanted(s, m, 152, m.FV_OUT, m.VF);
    Decanted(s, m, 153, m.FL1_OUT, m.LF1);
    Decanted(s, m, 154, m.FL2_OUT, m.LF2);
  } else {
    Carried(s, m, 155, m.FL1_OUT, m.ML1);
    Carried(s, m, 156, m.FL2_OUT, m.ML2);
    Carried(s, m, 157, m.FV_OUT, m.MV);
  }
  if (Decant(s, m)) {
    OnePhase(s, 158, m.OUT_WD_V, m.RHOL2);
    Eq85(s, 159, m.OUT_P_V * (m.VF + m.LF1) - (m.VF / m.RHOV + m.LF1 / m.RHOL1));
  } else {
    Eq85(s, 160, m.OUT_P_V - (m.VF / m.RHOV + m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2));
  }
}

}  // namespace
}  // namespace phases

// The first case whose text the option holds, in this order; none for any other text.
void PhaseHoldups(EquationSink& s, K& m) {
  using namespace phases;
  if (s.Is(m.VALIDPHASES, "Vapor-Only")) Single(s, m, 103, m.RHOV);
  else if (s.Is(m.VALIDPHASES, "Solid-Only")) Single(s, m, 107, m.RHO);
  else if (s.Is(m.VALIDPHASES, "Liquid-Only")) LiquidOnly(s, m);
  else if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) LiquidFreeWater(s, m);
  else if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) VapourAndLiquid(s, m);
  else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid") || s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater"))
    VapourAndLiquids(s, m);
}

void HoldupsAndPressure(EquationSink& s, K& m) {
  ForComponents(s, m, [&](const char* c) { Eq(s, 86, 161, m.MC(c) - m.M * m.Z(c)); });
  Eq(s, 87, 162, m.P - m.IN_F_P);
}

}  // namespace kalordynvol_eqns
