// Statements 175 to 177: the outlet's mixture molar weight and density by the phases (and the
// inlet's two-liquid mixing under a flashed feed), the ports' molar volumes, and the polymer
// attributes handed to the property models that the phases choose.
#include "kalorside_eqns.h"
#include "models/exchanger/true_components.h"

namespace kalorside_eqns {

namespace {
constexpr int kMixture = 175, kVolumes = 176, kPolymer = 177;

// The two liquids mixed in the split BETA: the liquid's molar density and molar weight.
Expr LiquidDensity(VQ_VarParam& rhol, VQ_VarParam& beta, VQ_VarParam& rhol1, VQ_VarParam& rhol2) {
  return R(1.0) - rhol * (beta / rhol1 + (R(1.0) - beta) / rhol2);
}
Expr LiquidWeight(VQ_VarParam& mwl, VQ_VarParam& beta, VQ_VarParam& mwl1, VQ_VarParam& mwl2) {
  return mwl - (beta * mwl1 + (R(1.0) - beta) * mwl2);
}
Expr MixtureWeight(K& m) { return m.MW - (m.VF * m.MWV + m.LF * m.MWL); }

void ThreePhaseMixture(EquationSink& s, K& m) {
  Eq(s, kMixture, 261, R(1.0) - m.RHO * (m.VF / m.RHOV + m.LF1 / m.RHOL1 + m.LF2 / m.RHOL2));
  Eq(s, kMixture, 262, LiquidDensity(m.RHOL, m.BETA, m.RHOL1, m.RHOL2));
  Eq(s, kMixture, 263, LiquidWeight(m.MWL, m.BETA, m.MWL1, m.MWL2));
  Eq(s, kMixture, 264, m.LF - (m.LF1 + m.LF2));
  Call<265>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.LF1, m.LF, m.BETA); });
  Eq(s, kMixture, 266, MixtureWeight(m));
  if (!FeedFlashed(s, m)) return;
  Eq(s, kMixture, 267, LiquidDensity(m.RHOL_IN, m.BETA_IN, m.RHOL1_IN, m.RHOL2_IN));
  Eq(s, kMixture, 268, LiquidWeight(m.MWL_IN, m.BETA_IN, m.MWL1_IN, m.MWL2_IN));
  Eq(s, kMixture, 269, m.LF_IN - (m.LF1_IN + m.LF2_IN));
  Call<270>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.LF1_IN, m.LF_IN, m.BETA_IN); });
}

void Mixture(EquationSink& s, K& m) {
  if (s.Is(m.VALIDPHASES, "Solid-Only")) return;
  if (s.Is(m.VALIDPHASES, "Vapor-Only")) {
    Eq(s, kMixture, 247, m.MW - m.MWV);
    Eq(s, kMixture, 248, m.RHO - m.RHOV);
  } else if (s.Is(m.VALIDPHASES, "Liquid-Only")) {
    Eq(s, kMixture, 249, m.MW - m.MWL);
    Eq(s, kMixture, 250, m.RHO - m.RHOL);
  } else if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    Eq(s, kMixture, 251, LiquidDensity(m.RHOL, m.BETA, m.RHOL1, m.RHOL2));
    Eq(s, kMixture, 252, m.RHO - m.RHOL);
    Eq(s, kMixture, 253, LiquidWeight(m.MWL, m.BETA, m.MWL1, m.MWL2));
    Eq(s, kMixture, 254, m.BETA - m.LF1);
    Eq(s, kMixture, 255, m.MW - m.MWL);
    if (!FeedFlashed(s, m)) return;
    Eq(s, kMixture, 256, LiquidDensity(m.RHOL_IN, m.BETA_IN, m.RHOL1_IN, m.RHOL2_IN));
    Eq(s, kMixture, 257, LiquidWeight(m.MWL_IN, m.BETA_IN, m.MWL1_IN, m.MWL2_IN));
    Eq(s, kMixture, 258, m.BETA_IN - m.LF1_IN);
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
    Eq(s, kMixture, 259, MixtureWeight(m));
    Eq(s, kMixture, 260, R(1.0) - m.RHO * (m.LF / m.RHOL + m.VF / m.RHOV));
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid") || s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    ThreePhaseMixture(s, m);
  }
}

// A decanting side's product leaves with the first liquid (and the vapour), its decant with the
// second.
void Volumes(EquationSink& s, K& m) {
  if (!s.Decide("DECANT", s.Value(m.DECANT))) return Eq(s, kVolumes, 274, R(1.0) - m.OUT_P_V * m.RHO);
  Eq(s, kVolumes, 271, R(1.0) - m.OUT_WD_V * m.RHOL2);
  if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    Eq(s, kVolumes, 272, R(1.0) - m.OUT_P_V * m.RHOL1);
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    Eq(s, kVolumes, 273, m.OUT_P_V * (m.VF + m.LF1) - (m.VF / m.RHOV + m.LF1 / m.RHOL1));
  }
}

// Element 1 of a property-model array takes the side's moments and the segment flows of the
// segments both hold, in the model's order. The element is addressed whatever the options that
// gave it: a missing one fails the pass naming the array and index 1, and what gives it back
// where true components (`replaced`) took its model's place.
template <class A>
void Moments(EquationSink& s, K& m, A& array, int first, bool replaced) {
  auto* e = exchanger::PolymerModel(s, m, array, replaced);
  if (!e) return;
  Eq(s, kPolymer, first, e->ZMOM - m.ZMOMC);
  for (VQ_StringSetIter seg = Common(s.Value(e->SEGMENTS), s.Value(m.SEGMENTS)); seg.Next();) {
    const char* k = s.Value(seg);
    Eq(s, kPolymer, first + 1, e->SFLOW(k) - m.SFLOWC(k));
  }
  Eq(s, kPolymer, first + 2, e->SMOM - m.SMOMC);
}

// The outlet block, then the inlet block when its condition holds: a flashed feed for the single
// phases and free water, a calculated pressure drop alone for the flashes.
template <class A>
void OutletAndInlet(EquationSink& s, K& m, A& outlet, A& inlet, int first, bool flash, bool replaced = false) {
  Moments(s, m, outlet, first, replaced);
  if (flash ? s.Is(m.PRESOPT, "Calculated") : FeedFlashed(s, m)) Moments(s, m, inlet, first + 3, replaced);
}
}  // namespace

void MixtureProperties(EquationSink& s, K& m) {
  Mixture(s, m);
  Volumes(s, m);
}

void PolymerTies(EquationSink& s, K& m) {
  if (!s.Decide("POLYMERPROP", s.Value(m.POLYMERPROP))) return;
  if (s.Is(m.VALIDPHASES, "Vapor-Only")) OutletAndInlet(s, m, m.PVAP, m.PVAP_IN, 275, false);
  else if (s.Is(m.VALIDPHASES, "Liquid-Only")) OutletAndInlet(s, m, m.PLIQ, m.PLIQ_IN, 281, false, true);
  else if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) OutletAndInlet(s, m, m.PLIQW, m.PLIQW_IN, 287, false);
  else if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) OutletAndInlet(s, m, m.PFLASH2, m.PFLASH2_IN, 293, true, true);
  else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) OutletAndInlet(s, m, m.PFLASH2W, m.PFLASH2W_IN, 299, true);
  else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid")) OutletAndInlet(s, m, m.PFLASH3, m.PFLASH3_IN, 305, true);
}

}  // namespace kalorside_eqns
