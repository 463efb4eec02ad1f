/*
 * Assigns the starting values of an omega-method relief model and writes its equations as
 * residuals. The inlet's volumes, vapour pressure and heat of evaporation give OMIGA, from which a
 * critical ratio and a flow function are worked out for liquid, two-phase and vapour flow side by
 * side. The subcooling ratio ETA_S picks one pair of them, the choked-flow test sets the ratio ETA
 * at which the flow functions are taken, and the chosen function gives the mass flux.
 */
#include "psv_sw.h"

void VQ_PSV_SW::AssignValues(Assigner& A) {
  // Takes numbers 1 to 8 and sets T_MAX and T_MIN, which the bounds of T and T0 read back below,
  // so it must come first.
  relief::TwoPhaseGlobals(A, *this);
  relief::UnitFactors(A, 9, *this);
  A.val(12, POLYMERPROP, "No");
  relief::TemperatureBounds(A, 13, T, *this);
  // The limits of T moved to the absolute scale, in step with the AbsTemp equation: 9726.85
  // becomes 10000 and -253.15 becomes 20.
  A.val(15, T0.UPPER(), (*T_MAX).v() + 273.15);
  A.val(16, T0.LOWER(), (*T_MIN).v() + 273.15);
  // ETA divides and stands in a logarithm in the two-phase flow function, so it is kept off zero.
  A.val(17, ETA.LOWER(), 1.0e-4);
  A.val(18, ETA_CRIT, 1.0);
  A.val(19, ETA_CRIT.LOWER(), 1.0e-4);
  A.val(20, ETA_CRIT_LIQ, 1.0);
  A.val(21, ETA_CRIT_2P, 1.0);
  A.val(22, ETA_CRIT_VAP, 1.0);
  A.val(23, CP_V, 1);
  A.val(24, CV_V, 1);
  const WVValue& components = relief::Components(*this);
  relief::EvenComposition(A, 25, X, components);
  relief::EvenComposition(A, 26, X1, components);
  relief::EvenComposition(A, 27, X2, components);
  relief::EvenComposition(A, 28, Y, components);
}

void VQ_PSV_SW::Eqns(EquationSink& s) {
  using relief::kLiquid, relief::kLiquid1, relief::kLiquid2;
  const bool vo = s.Is(VALIDPHASES, "Vapor-Only"), vl = s.Is(VALIDPHASES, "Vapor-Liquid"),
             vll = s.Is(VALIDPHASES, "Vapor-Liquid-Liquid");
  const bool plain = s.Is(POLYMERPROP, "No"), polymer = s.Is(POLYMERPROP, "Yes");
  relief::VapourHeatCapacities(s, *this, 1, 242902632, 242902248, 1);
  s.eq(3, "VQ_Eqn3", K - CP_V / CV_V);
  // An all-vapour inlet takes the vapour's heat capacity for the liquid's.
  if (vo) {
    s.eq(4, "InletLiqMolarHeatCap", CP_L0_MOL - CP_V);
  } else if (vl) {
    if (plain) relief::LiquidHeatCapacity(s, *this, 4, kLiquid, 242902568, false);
  } else if (vll) {
    if (plain) {
      relief::LiquidHeatCapacity(s, *this, 4, kLiquid1, 242902120, false);
      relief::LiquidHeatCapacity(s, *this, 4, kLiquid2, 242901096, false);
    }
    // Needed for plain and polymer feeds alike; the polymer calls that give its two inputs are in
    // group 27.
    relief::MixedLiquidHeatCapacity(s, *this, 4);
  }
  relief::SpecificVolumes(s, *this, 5);
  // Turns the volume fraction into a mass fraction: E0 0.5 with V_V0 0.1 and V_L0 0.001 gives
  // 0.0005 / 0.0505, about 0.0099. E0 of 0 or 1 gives the same X0.
  s.eq(8, "MassGasFraction", X0 - E0 * V_L0 / ((1 - E0) * V_V0 + E0 * V_L0));
  // The inlet vapour pressure from the phase factors of the phases present.
  if (vo) s.eq(9, "VQ_Eqn13", P_T0 - P);
  else if (vl) s.eq(9, "VQ_Eqn14", P_T0 * (1 - LFACTOR) - P * (1 - VFACTOR));
  else if (vll) s.eq(9, "VQ_Eqn15", P_T0 * (1 - L1FACTOR) * (1 - L2FACTOR) - P * (1 - VFACTOR));
  s.eq(10, "DegreeOfSubCooling", ETA_S - P_T0 / P);
  s.eq(11, "InletHeatEvap", DH_V0 / GJ_TO_MJ + (HL / MWL - HV / MWV));
  s.eq(12, "SpecificVolume", V_0 - (X0 * V_V0 + (1 - X0) * V_L0));
  s.eq(13, "PressureFactor_in", ETA_SMIN - 2 * OMIGA / (1 + 2 * OMIGA));
  // With no vapour at the inlet X0 is 0, so this term drops out and OMIGA keeps just its flashing
  // part.
  s.eq(14, "CompressibilityFactor_gas", OMIGA_GAS - X0 * (V_V0 - V_L0) / V_0);
  s.eq(15, "CompressibilityFactor",
       OMIGA - (OMIGA_GAS + ETA_S * CP_L0 * (KJ_TO_J * P * (*UCF3 * T0)) / V_0 * sq((V_V0 - V_L0) / (DH_V0 * MJ_TO_J))));
  s.eq(16, "CriticalPresFactor_liq", ETA_CRIT_LIQ - ETA_S);
  // The omega method's critical ratio: 1.0e-8 keeps the divisor off zero when omega is, and the
  // logarithm's argument is held at 1.0e-10 or above.
  s.eq(17, "CriticalPresFactor_2p",
       1.0 - ((1 + sq(OMIGA) - 2 * OMIGA) * sq(ETA_CRIT_2P) / (2 * (ETA_S * (1.0e-8 + OMIGA))) -
              2 * ((-1.0 + OMIGA) * ETA_CRIT_2P) + OMIGA * ETA_S * ln(Max(ETA_CRIT_2P / ETA_S, 1.0e-10)) +
              1.5 * (OMIGA * ETA_S)));
  // K - 1 held at 1.0e-5 or above keeps the vapour's exponent finite.
  s.eq(18, "CriticalPresFactor_vap", ETA_CRIT_VAP - pow(2 / (1 + K), K / Max(-1.0 + K, 1.0e-5)));
  // Reads ETA_CRIT, which group 20 ties to a regime further down: the equations hold together at
  // the solution and do not run in the order written.
  relief::ChokedFlow(s, *this, 19, "VQ_If9");
  // The regime: liquid below the liquid bound, vapour above 1.001 (no liquid left), else two-phase.
  s.If("VQ_If10", Cmp(EOP_LT, ETA_S, ETA_SMIN));
  s.eq(20, "VQ_Eqn29", ETA_CRIT - ETA_CRIT_LIQ);
  s.eq(20, "VQ_Eqn30", PSI_SQ - PSI_SQ_LIQ);
  s.Else();
  s.If("VQ_If11", Cmp(EOP_GT, ETA_S, 1.001));
  s.eq(20, "VQ_Eqn31", ETA_CRIT - ETA_CRIT_VAP);
  s.eq(20, "VQ_Eqn32", PSI_SQ - PSI_SQ_VAP);
  s.Else();
  s.eq(20, "VQ_Eqn33", ETA_CRIT - ETA_CRIT_2P);
  s.eq(20, "VQ_Eqn34", PSI_SQ - PSI_SQ_2P);
  s.EndIf();
  s.EndIf();
  s.eq(21, "CriticalPressure", P_CRIT - P * ETA_CRIT);
  // At ETA equal to ETA_S the two-phase function below also comes to 1 - ETA_S, so the two agree
  // there.
  s.eq(22, "FlowFunction_liq", PSI_SQ_LIQ + (-1.0 + ETA));
  s.eq(23, "FlowFunction_2p",
       2 * (PSI_SQ_2P * sq(1 + OMIGA * (-1.0 + ETA_S / ETA))) -
           (2 * (1 - ETA_S) + 2 * (OMIGA * ETA_S * ln(ETA_S / ETA) - (-1.0 + OMIGA) * (ETA_S - ETA))));
  // Falls to 0 at ETA 1, where there is no pressure drop. The floor under K - 1 is the one used
  // for ETA_CRIT_VAP, and the two should change together.
  s.eq(24, "FlowFunction_vap", PSI_SQ_VAP - K / Max(-1.0 + K, 1.0e-5) * (pow(ETA, 2 / K) - pow(ETA, (1 + K) / K)));
  s.eq(25, "SpecificMassFlow", FLUX - pow(2 * (PSI_SQ * P * *UCF3) / V_0, 0.5));
  s.eq(26, "AbsTemp", T0 - (T + *UCF12));
  if (polymer) {
    if (vl) {
      relief::LiquidHeatCapacity(s, *this, 27, kLiquid, 242905256, true);
    } else if (vll) {
      relief::LiquidHeatCapacity(s, *this, 27, kLiquid1, 242905000, true);
      relief::LiquidHeatCapacity(s, *this, 27, kLiquid2, 242906024, true);
    }
  }
}
