// Groups 63 to 67 of the refinery column's condenser: subcooling, the outlets, the two-liquid
// mixing, and the balances, with all feeds mixed or with the vapour thermal efficiency.
#include "condenserkrd.h"

#include "helpers.h"

using Krd = VQ_CONDENSERKRD;

namespace {
// The components of a port's list that the condenser's list also holds.
VQ_StringSetIter OnPort(EquationSink& s, Krd& m, VQ_MATERIALPORT& port) {
  // Ports may carry a different component list from the condenser, so looping over the
  // intersection avoids asking either side for a component it does not hold. A component missing
  // from one list simply gets no equation from these loops.
  return Common(s.Value(port.ComponentList().Components()), s.Value(m.ComponentList().Components()));
}
VQ_StringSetIter Components(EquationSink& s, Krd& m) { return VQ_StringSetIter(s.Value(m.ComponentList().Components())); }
}  // namespace

// Groups 63 to 66.
void Krd::Outlets(EquationSink& s) {
  // Each expression handed to s.eq is a residual to be brought to zero, so this reads TL_SUB = T -
  // DELTA_T_SUB. With T at 350 and DELTA_T_SUB at 10, TL_SUB is 340.
  if (s.Is(SUBCOOLED, "Yes")) s.eq(63, "VQ_Eqn63", TL_SUB + (DELTA_T_SUB - T));
  s.eq(64, "VQ_Eqn64", R(-1.0) + OUT_LIQ.FRAC);
  if (s.Decide("OUT_VAP.CONNECTED", s.Value(OUT_VAP.CONNECTED))) {
    s.eq(65, "VQ_Eqn65", R(-1.0) + OUT_VAP.FRAC);
    for (VQ_StringSetIter c = OnPort(s, *this, OUT_VAP); c.Next();)
      s.eq(65, "VQ_Eqn66", OUT_VAP.Z(s.Value(c)) - Y(s.Value(c)));
    s.eq(65, "VQ_Eqn67", OUT_VAP.H - HV);
    s.eq(65, "VQ_Eqn68", OUT_VAP.P - P);
    if (s.Is(THERMALEFFTYPE, "Vapor")) s.eq(65, "VQ_Eqn70", OUT_VAP.T - TV_OUT);
    else s.eq(65, "VQ_Eqn69", OUT_VAP.T - T);
    // The product form makes V the reciprocal of RHOV without dividing: RHOV of 0.04 gives V of
    // 25.
    s.eq(65, "VQ_Eqn71", R(1.0) - (OUT_VAP.V * RHOV));
  } else {
    // With no vapour outlet connected, the vapour fraction is pinned to zero in place of the port
    // equations. MixedBalances takes the same decision and then writes no flow equation for the
    // vapour outlet and leaves its heat out.
    s.eq(65, "VQ_Eqn72", Zero(VF));
  }
  // The liquid outlet takes the mixed liquid; with free water the two liquids mix by BETA.
  auto outlet = [&](const char* fractions, VQ_ARRAY_S<VQ_MOLEFRACTION>& x, const char* enthalpy, VQ_REALVARIABLE& h) {
    for (VQ_StringSetIter c = OnPort(s, *this, OUT_LIQ); c.Next();)
      s.eq(66, fractions, OUT_LIQ.Z(s.Value(c)) - x(s.Value(c)));
    s.eq(66, enthalpy, OUT_LIQ.H - h);
  };
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    for (VQ_StringSetIter c = OnPort(s, *this, OUT_LIQ); c.Next();)
      s.eq(66, "VQ_Eqn73", OUT_LIQ.Z(s.Value(c)) - X(s.Value(c)));
    if (s.Is(SUBCOOLED, "Yes")) s.eq(66, "VQ_Eqn74", OUT_LIQ.H - HL_SUB);
    else s.eq(66, "VQ_Eqn75", OUT_LIQ.H - HL);
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    if (s.Is(SUBCOOLED, "Yes")) {
      // Solved for BETA_SUB this is 1 - LF2_SUB / (1e-10 + LF1_SUB + LF2_SUB), the first liquid's
      // share of the total. LF1_SUB of 0.3 and LF2_SUB of 0.1 give 0.75. The 1e-10 keeps the
      // division defined when both are zero, and BETA_SUB is then 1.
      s.eq(66, "VQ_Eqn76", BETA_SUB + (R(-1.0) + (LF2_SUB / (R(1e-10) + (LF1_SUB + LF2_SUB)))));
      s.eq(66, "VQ_Eqn77", HL_SUB - ((BETA_SUB * HL1_SUB) + ((I(1) - BETA_SUB) * HL2_SUB)));
      // This loop runs over the condenser's own list, not the port's, so that X_SUB is defined for
      // each of its components. The outlet call below then copies just those the port shares.
      for (VQ_StringSetIter c = Components(s, *this); c.Next();) {
        const char* i = s.Value(c);
        s.eq(66, "VQ_Eqn78", X_SUB(i) - ((BETA_SUB * X1_SUB(i)) + ((I(1) - BETA_SUB) * X2_SUB(i))));
      }
      outlet("VQ_Eqn79", X_SUB, "VQ_Eqn80", HL_SUB);
    } else {
      // Under the vapour efficiency the split comes from the equilibrium fractions, in line with
      // EfficiencyBalances, which sets X1, X2 and their enthalpies equal to the equilibrium ones.
      // Changing one without the other would mix the liquids in the wrong proportion.
      if (s.Is(THERMALEFFTYPE, "Vapor")) s.eq(66, "VQ_Eqn82", BETA + (R(-1.0) + (LF2_EQ / (R(1e-10) + (LF1_EQ + LF2_EQ)))));
      else s.eq(66, "VQ_Eqn81", BETA + (R(-1.0) + (LF2 / (R(1e-10) + (LF1 + LF2)))));
      s.eq(66, "VQ_Eqn83", HL - ((BETA * HL1) + ((I(1) - BETA) * HL2)));
      for (VQ_StringSetIter c = Components(s, *this); c.Next();) {
        const char* i = s.Value(c);
        s.eq(66, "VQ_Eqn84", X(i) - ((BETA * X1(i)) + ((I(1) - BETA) * X2(i))));
      }
      outlet("VQ_Eqn85", X, "VQ_Eqn86", HL);
    }
  }
}

// Group 67 with all feeds mixed into one of flow F.
void Krd::MixedBalances(EquationSink& s) {
  auto F = [&] { return IN_VAP.F + kFeedFlow.List(s, *this); };
  for (VQ_StringSetIter c = Components(s, *this); c.Next();) {
    const char* i = s.Value(c);
    // The product Z * F keeps the total flow out of a denominator. If IN_VAP brings 80 at a
    // fraction of 0.5 and a single feed brings 20 at 1.0, then Z * 100 = 40 + 20 and Z is 0.6.
    s.eq(67, "VQ_Eqn87", (Z(i) * F()) - ((IN_VAP.F * IN_VAP.Z(i)) + kFeedComponent.List(s, *this, i)));
  }
  if (s.Decide("OUT_VAP.CONNECTED", s.Value(OUT_VAP.CONNECTED))) s.eq(67, "VQ_Eqn88", OUT_VAP.F - (VF * F()));
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) s.eq(67, "VQ_Eqn89", OUT_LIQ.F - (LF * F()));
  else if (s.Is(VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    // With two liquids the outlet carries both, so their fractions are added before scaling by the
    // total feed.
    if (s.Is(SUBCOOLED, "Yes")) s.eq(67, "VQ_Eqn90", OUT_LIQ.F - ((LF1_SUB + LF2_SUB) * F()));
    else s.eq(67, "VQ_Eqn91", OUT_LIQ.F - ((LF1 + LF2) * F()));
  }
  // EPS is added to the flows that multiply an enthalpy, so for a nonzero EPS the term still
  // depends on H when the flow is zero. Q counts as heat entering, so a condenser that removes
  // heat has a negative Q.
  Expr in = (((IN_VAP.F + *EPS) * IN_VAP.H) + kFeedHeat.List(s, *this)) + Q;
  Expr liquid = (OUT_LIQ.F + *EPS) * OUT_LIQ.H;
  if (s.Decide("OUT_VAP.CONNECTED", s.Value(OUT_VAP.CONNECTED)))
    s.eq(67, "VQ_Eqn92", (liquid + ((OUT_VAP.F + *EPS) * OUT_VAP.H)) - in);
  else s.eq(67, "VQ_Eqn93", liquid - in);
}

// Group 67 with the vapour thermal efficiency E: E of the entering vapour meets all the entering
// liquid in equilibrium, the rest passes by into the vapour outlet.
void Krd::EfficiencyBalances(EquationSink& s) {
  VQ_REALVARIABLE& E = EFF_THERMAL_VAP;
  // A flashed feed is split between this sum and the next: its liquid part counts in FL_IN and its
  // vapour part in FV_IN.
  s.eq(67, "VQ_Eqn94", FL_IN - (kLiquidFeedFlow.List(s, *this) + kFlashLiquidFlow.List(s, *this)));
  s.eq(67, "VQ_Eqn95", FV_IN - ((IN_VAP.F + kFlashVapourFlow.List(s, *this)) + kVapourFeedFlow.List(s, *this)));
  for (VQ_StringSetIter c = Components(s, *this); c.Next();) {
    const char* i = s.Value(c);
    // Component flow of all entering vapour. It is used twice below, weighted by E for the
    // equilibrium feed and by 1 - E for the bypass, so both uses must keep the same terms.
    auto vapour = [&] {
      return ((IN_VAP.F * IN_VAP.Z(i)) + kFlashVapourComponent.List(s, *this, i)) + kVapourFeedComponent.List(s, *this, i);
    };
    // The equilibrium feed is E * FV_IN + FL_IN. With E of 0.8, FV_IN of 100 and FL_IN of 20 it is
    // 100, and the other 20 of vapour bypasses it.
    s.eq(67, "VQ_Eqn96",
         (Z_EQ(i) * ((E * FV_IN) + FL_IN)) -
             (((E * vapour()) + kLiquidFeedComponent.List(s, *this, i)) + kFlashLiquidComponent.List(s, *this, i)));
    s.eq(67, "VQ_Eqn97", (OUT_VAP.F * Y(i)) - ((FV_OUT_EQ * Y_EQ(i)) + ((I(1) - E) * vapour())));
  }
  // E scales the three vapour heats and nothing else; the liquid heats and Q enter in full. The
  // bypassed vapour is absent from both sides here and is accounted for in the vapour outlet's
  // enthalpy equation below.
  s.eq(67, "VQ_Eqn98",
       (((OUT_LIQ.F + *EPS) * HL) + ((FV_OUT_EQ + *EPS) * HV_EQ)) -
           ((E * ((((IN_VAP.F + *EPS) * IN_VAP.H) + kFlashVapourHeat.List(s, *this)) + kVapourFeedHeat.List(s, *this)) +
             kLiquidFeedHeat.List(s, *this)) +
            (kFlashLiquidHeat.List(s, *this) + Q)));
  s.eq(67, "VQ_Eqn99", FV_OUT_EQ - (VF_EQ * ((E * FV_IN) + FL_IN)));
  // Continuing with E of 0.8, FV_IN of 100 and FL_IN of 20, a VF_EQ of 0.3 makes FV_OUT_EQ 30, and
  // adding the bypassed 20 gives an outlet flow of 50.
  s.eq(67, "VQ_Eqn100", OUT_VAP.F - (FV_OUT_EQ + ((I(1) - E) * FV_IN)));
  // This fixes HV as the flow-weighted mix of equilibrium and bypassed vapour. The vapour-outlet
  // sub-model ties HV to TV_OUT, which is why Outlets uses TV_OUT instead of T in this mode.
  s.eq(67, "VQ_Eqn101",
       (OUT_VAP.F * HV) - ((FV_OUT_EQ * HV_EQ) + ((I(1) - E) * (((IN_VAP.F * IN_VAP.H) + kFlashVapourHeat.List(s, *this)) +
                                                                 kVapourFeedHeat.List(s, *this)))));
  // The liquid outlet carries the equilibrium liquid, or each of the two.
  auto copies = [&](const char* fractions, VQ_ARRAY_S<VQ_MOLEFRACTION>& x, VQ_ARRAY_S<VQ_MOLEFRACTION>& xEq,
                    const char* enthalpy, VQ_REALVARIABLE& h, VQ_REALVARIABLE& hEq, const char* density,
                    VQ_REALVARIABLE& rho, VQ_REALVARIABLE& rhoEq) {
    for (VQ_StringSetIter c = Components(s, *this); c.Next();) s.eq(67, fractions, x(s.Value(c)) - xEq(s.Value(c)));
    s.eq(67, enthalpy, h - hEq);
    s.eq(67, density, rho - rhoEq);
  };
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    s.eq(67, "VQ_Eqn102", OUT_LIQ.F - (LF_EQ * (FL_IN + (E * FV_IN))));
    copies("VQ_Eqn103", X, X_EQ, "VQ_Eqn104", HL, HL_EQ, "VQ_Eqn105", RHOL, RHOL_EQ);
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    s.eq(67, "VQ_Eqn106", OUT_LIQ.F - ((LF1_EQ + LF2_EQ) * ((E * FV_IN) + FL_IN)));
    copies("VQ_Eqn107", X1, X1_EQ, "VQ_Eqn108", HL1, HL1_EQ, "VQ_Eqn109", RHOL1, RHOL1_EQ);
    copies("VQ_Eqn110", X2, X2_EQ, "VQ_Eqn111", HL2, HL2_EQ, "VQ_Eqn112", RHOL2, RHOL2_EQ);
  }
}
