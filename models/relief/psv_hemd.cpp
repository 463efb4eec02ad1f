#include "psv_hemd.h"

using relief::Flash;


void VQ_PSV_HEMD::AssignValues(Assigner& A) {
  A.val(1, *EPS, 1.0e-5);
  A.val(2, *T_MAX, 9726.85);
  A.val(3, *T_MIN, -253.15);
  A.val(4, *UCF3, 100000.0);
  A.TwoPass([&] { relief::ThroatFlashSets(A, 5, *this); },
            [&] {
              relief::UnitFactors(A, 8, *this);
              relief::TemperatureBounds(A, 11, T, *this);
              relief::PhaseCompositions(A, 13, *this);
              A.val(18, G2.LOWER(), 0);
              A.val(19, GC.LOWER(), 0);
              A.val(20, ETA_CRIT, 1.0);
              A.val(21, ETA_CRIT.LOWER(), 0.0001);
              relief::TemperatureBounds(A, 22, TA, *this);
              for (VQ_StringSetIter c(relief::Components(*this)); c.Next();) A.val(24, GENVC(c.v()), 0.0);
              A.val(25, TRUECOMPS, "No");
              relief::ThroatElectrolyteOptions(A, 26, *this);
              relief::FluxSpecifications(A, 29, relief::Is(INITIALIZE, "Stage1"), *this);
              A.val(33, POLYMERPROP, "No");
              relief::ThroatPolymerOptions(A, 34, *this);
            });
}

// Rows 1 to 39: the reference pressure and the flash of the reference state at PA and S_IN,
// one of three by the options; two liquids mixed by their split.
void VQ_PSV_HEMD::FlashTies(EquationSink& s) {
  s.eq(1, "ReferencePressure", PA - P * HEM_ETA);
  relief::EntropyFlashTies(s, *this, 2);
  if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    relief::ThroatLiquidSplit(s, *this, 36, 36, 242855144);
    relief::ThroatLiquidWeight(s, *this, 36, 39);
  }
}

// Rows 40 to 57: specific volumes at the inlet and the reference state, the expansion
// coefficient, the critical ratio and pressure, the fluxes and the choice between them.
void VQ_PSV_HEMD::ClosedForm(EquationSink& s) {
  s.eq(37, "SpecificVolume_liq", -1.0 + V_L0 * RHOL * MWL);
  s.eq(38, "SpecificVolume_vap", -1.0 + V_V0 * RHOV * MWV);
  s.eq(39, "MassFraction", X0 - MWV * VF / (MWV * VF + MWL * LF));
  s.eq(40, "SpecificVolume", V_0 - (X0 * V_V0 + (1 - X0) * V_L0));
  s.eq(41, "SpecificVolume_liq_a", -1.0 + V_LA * RHOLA * MWLA);
  s.eq(42, "SpecificVolume_vap_a", -1.0 + V_VA * RHOVA * MWVA);
  s.eq(43, "MassFraction_a", XA - MWVA * VFA / (MWVA * VFA + MWLA * LFA));
  s.eq(44, "SpecificVolume_a", V_A - (XA * V_VA + (1 - XA) * V_LA));
  // At a reference ratio of 1 the divisor is EPS, not zero.
  s.eq(45, "HEM_a_calc", HEM_A1 * V_0 * Max(*EPS, 1 - HEM_ETA) - (V_A - V_0) * HEM_ETA);
  s.eq(46, "VQ_Eqn49", HEM_A - Max(1e-05, HEM_A1));
  s.eq(47, "eta_crit_calc",
       sq(ETA_CRIT * (1 + HEM_A * (1 - ETA_CRIT) / ETA_CRIT)) -
           I(-2) * (HEM_A * (HEM_A * ln(ETA_CRIT) + (-1.0 + HEM_A) * (1 - ETA_CRIT))));
  s.eq(48, "VQ_Eqn51", P_CRIT - Max(1e-05, P * ETA_CRIT));
  if (!s.Is(INITIALIZE, "Stage1")) {
    s.eq(49, "Flux_calc",
         sq(G2) * V_0 * sq(1 + HEM_A * (1 - ETA_A + *EPS) / ETA_A) / *UCF3 -
             I(-2) * (P * (HEM_A * ln(ETA_A) + (-1.0 + HEM_A) * (1 - ETA_A))));
    s.eq(49, "Critical_Flux_calc", sq(GC) * HEM_A * V_0 / *UCF3 - P * sq(ETA_CRIT));
  }
  relief::LimitFlowBelowCritical(s, *this, 50, 54, Cmp(10, ETA_CRIT, ETA_A), false);
}

void VQ_PSV_HEMD::Eqns(EquationSink& s) {
  FlashTies(s);
  ClosedForm(s);
  // Polymer data for element 1 of the entropy flash. With true components the two-phase flash
  // does not exist: its element 1 is the array's stand-in, and both passes fail naming it.
  if (s.Is(POLYMERPROP, "Yes")) {
    if (s.Is(VALIDPHASES, "Vapor-Liquid")) relief::PolymerTies(s, 51, 58, ENTR_A2(1), *this);
    else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) relief::PolymerTies(s, 51, 61, ENTR_A3(1), *this);
  }
}
