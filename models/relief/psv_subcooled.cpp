/*
 * Sets the constants, bounds and starting values of a relief-flow model, then writes its equations
 * as residuals that are zero at the solution. Heat capacity and specific volumes feed OMEGA; OMEGA
 * and the saturation ratio choose between two forms of the critical ratio and flux, and the exit
 * ratio ETA then decides which flux passes. VALIDPHASES and POLYMERPROP select the heat-capacity
 * calls and the saturation-pressure equation.
 */
#include "psv_subcooled.h"

void VQ_PSV_SUBCOOLED::AssignValues(Assigner& A) {
  A.val(1, *BAR_TO_N_M2, 100000.0);
  A.val(2, *GJ_TO_KJ, 1000000.0);
  // GC stands squared in both forms of group 10, so its lower bound of 0 leaves out the negative
  // root.
  A.val(3, *T_MAX, 9726.85);
  A.val(4, *T_MIN, -253.15);
  A.val(5, *UCF12, 273.15);
  A.val(6, POLYMERPROP, "No");
  A.val(7, GC.LOWER(), 0);
  A.val(8, G2.LOWER(), 0);
  // Takes numbers 9 and 10 and reads T_MAX and T_MIN as they stand, so it must follow statements 3
  // and 4.
  relief::TemperatureBounds(A, 9, T, *this);
  const WVValue& components = relief::Components(*this);
  relief::EvenComposition(A, 11, X, components);
  relief::EvenComposition(A, 12, X1, components);
  relief::EvenComposition(A, 13, X2, components);
}

void VQ_PSV_SUBCOOLED::Eqns(EquationSink& s) {
  using relief::kLiquid, relief::kLiquid1, relief::kLiquid2;
  const bool vl = s.Is(VALIDPHASES, "Vapor-Liquid"), vll = s.Is(VALIDPHASES, "Vapor-Liquid-Liquid");
  const bool plain = s.Is(POLYMERPROP, "No"), polymer = s.Is(POLYMERPROP, "Yes");
  // Plain liquids take their heat capacities here, a polymer feed's come from the calls of group 13.
  if (vl) {
    if (plain) relief::LiquidHeatCapacity(s, *this, 1, kLiquid, 242912936, false);
  } else if (vll) {
    if (plain) {
      relief::LiquidHeatCapacity(s, *this, 1, kLiquid1, 242912488, false);
      relief::LiquidHeatCapacity(s, *this, 1, kLiquid2, 242912424, false);
    }
    // Stands outside the plain test because a polymer feed's two heat capacities, given in group
    // 13, are mixed by the same equation.
    relief::MixedLiquidHeatCapacity(s, *this, 1);
  }
  // Fills groups 2 to 4, which is why the next equation is in group 5.
  relief::SpecificVolumes(s, *this, 2);
  s.eq(5, "OmegaEqn",
       OMEGA * V_L0 - 0.001 * (CP_L0 * (T + *UCF12) *
                               (P_SAT * *BAR_TO_N_M2 * sq((V_V0 - V_L0) / (*GJ_TO_KJ * (HV / MWV - HL / MWL))))));
  // The saturation pressure from the phase factors of the liquids present.
  if (vl) s.eq(6, "VQ_Eqn9", P_SAT * (1 - LFACTOR) - P * (1 - VFACTOR));
  else if (vll) s.eq(6, "VQ_Eqn10", P_SAT * (1 - L1FACTOR) * (1 - L2FACTOR) - P * (1 - VFACTOR));
  s.eq(7, "SaturationPressureRatio", ETA_SAT * P - P_SAT);
  s.eq(8, "CriticalPressureRatio", ETA_CRIT * P - P_CRIT);
  s.eq(9, "TestCondition", 2 * (TEST_CONDITION * OMEGA) - (-1.0 + 2 * OMEGA));
  // All-liquid flow to the saturation pressure, or the flashing flow with its own critical ratio.
  s.If("CriticalFluxCalculation", Cmp(EOP_LT, ETA_SAT, TEST_CONDITION));
  s.eq(10, "VQ_Eqn14", sq(GC) - 2 * (RHOL * MWL * (*BAR_TO_N_M2 * (P - P_SAT))));
  s.eq(10, "VQ_Eqn15", ETA_CRIT - ETA_SAT);
  s.Else();
  s.eq(10, "VQ_Eqn16", sq(GC) - P * *BAR_TO_N_M2 * (sq(ETA_CRIT) * (RHOL * MWL)) / (OMEGA * ETA_SAT));
  // In this branch ETA_SAT is at least TEST_CONDITION, which keeps the root's argument at 0 or
  // above. With OMEGA 2 and ETA_SAT 0.9, TEST_CONDITION is 0.75 and ETA_CRIT is 0.9 / 0.75 * (1 -
  // 0.408) = 0.710.
  s.eq(10, "VQ_Eqn17", ETA_CRIT - ETA_SAT / TEST_CONDITION * (1 - pow(1 - 1 / ETA_SAT * TEST_CONDITION, 0.5)));
  s.EndIf();
  // At ETA equal to ETA_SAT the logarithm vanishes and G2 squared becomes twice the mass density
  // times the drop from P to P_SAT, the same as the all-liquid flux of group 10.
  s.eq(11, "SubCriticalFluxCalculation",
       G2 * (1 + OMEGA * (-1.0 + ETA_SAT / ETA)) -
           pow(P * *BAR_TO_N_M2 * (RHOL * MWL), 0.5) *
               pow(2 * (1 - ETA_SAT) + 2 * (OMEGA * ETA_SAT * ln(ETA_SAT / ETA) - (-1.0 + OMEGA) * (ETA_SAT - ETA)), 0.5));
  // Below the critical ratio the sub-critical flux passes; otherwise the flow is choked.
  s.If("LimitFlowBelowCritical", Cmp(EOP_LT, ETA_CRIT, ETA));
  // This branch holds while ETA is above ETA_CRIT; equal ratios go to the choked branch.
  s.eq(12, "VQ_Eqn19", FLUX - G2);
  s.eq(12, "VQ_Eqn20", Zero(CRITICAL_FLOW));
  s.Else();
  s.eq(12, "VQ_Eqn21", FLUX - GC);
  s.eq(12, "VQ_Eqn22", Fix(CRITICAL_FLOW, 1.0));
  s.EndIf();
  if (polymer) {
    if (vl) {
      relief::LiquidHeatCapacity(s, *this, 13, kLiquid, 242914024, true);
    } else if (vll) {
      relief::LiquidHeatCapacity(s, *this, 13, kLiquid1, 242914728, true);
      relief::LiquidHeatCapacity(s, *this, 13, kLiquid2, 242914920, true);
    }
  }
}
