#include "psv_hff.h"

using relief::Flash;


namespace {
// The first initialisation stage, as a set of one member: the fluxes are held, not computed.
// Takes the option's text as the pass reads it.
bool Stage1(const char* initialize) {
  static const VQ_StrSetValue stage1("Stage1\"");
  return InSet(initialize, stage1) != 0;
}
}  // namespace

void VQ_PSV_HFF::AssignValues(Assigner& A) {
  relief::TwoPhaseGlobals(A, *this);
  A.TwoPass([&] { relief::ThroatFlashSets(A, 9, *this); },
            [&] {
              relief::UnitFactors(A, 12, *this);
              A.val(15, POLYMERPROP, "No");
              relief::TemperatureBounds(A, 16, T, *this);
              relief::PhaseCompositions(A, 18, *this);
              A.val(23, G2.LOWER(), 0);
              A.val(24, GC.LOWER(), 0);
              A.val(25, ETA_CRIT, 1.0);
              A.val(26, ETA_CRIT.LOWER(), 1.0e-8);
              relief::TemperatureBounds(A, 27, TA, *this);
              for (VQ_StringSetIter c(relief::Components(*this)); c.Next();) A.val(29, GENVC(c.v()), 0.0);
              A.val(30, TRUECOMPS, "No");
              relief::ThroatElectrolyteOptions(A, 31, *this);
              // Start values from the inlet state; the host refuses one that a zero divisor makes infinite.
              A.val(34, V_L0, 1.0 / (RHOL.v() * MWL.v()));
              A.val(35, V_V0, 1.0 / (RHOV.v() * MWV.v()));
              A.val(36, X0, VF.v() * MWV.v() / MW.v());
              A.val(37, DS0, SV0.v() * MWV.v() - SL0.v() * MWL.v());
              relief::FluxSpecifications(A, 38, Stage1(INITIALIZE.v()), *this);
              relief::ThroatPolymerOptions(A, 42, *this);
            });
}

// Statements 1 to 41: the throat flash at PA and S_IN, one of three by the options.
void VQ_PSV_HFF::FlashTies(EquationSink& s) {
  auto is = [&](const VQ_STRINGPARAMETER& option, const char* text) { return s.Is(option, text); };
  const WVValue& components = relief::Components(s, *this);
  for (int i : OneTo(relief::FlashElements(*this, Flash::TwoPhase, is))) {
    VQ_PROPS_FLASH2_ENTR& e = ENTR_A2(i);
    PropertyTies(s, relief::Components(s, e), components, 1, 1)(e.Temperature(), TA)(e.Pressure(), PA)(
        e.Composition(), Z)(e.VapourFraction(), VFA)(e.LiquidFraction(), LFA)(e.MolarEntropy(), S_IN)(
        e.LiquidEntropy(), SLA)(e.VapourEntropy(), SVA)(e.VapourDensity(), RHOVA)(e.LiquidDensity(), RHOLA)(
        e.VapourWeight(), MWVA)(e.LiquidWeight(), MWLA);
  }
  // The electrolyte flash's throat state is its mixture: its fractions ZT, not its feed's.
  for (int i : OneTo(relief::FlashElements(*this, Flash::Electrolyte, is))) {
    VQ_PROPS_EFLASH& e = ENTR_EA2(i);
    PropertyTies(s, relief::Components(s, e), components, 13, 13)(e.Temperature(), TA)(e.Pressure(), PA)(e.ZT, Z)(
        e.VapourFraction(), VFA)(e.LiquidFraction(), LFA)(e.MolarEntropy(), S_IN)(e.LiquidEntropy(), SLA)(
        e.VapourEntropy(), SVA)(e.VapourDensity(), RHOVA)(e.LiquidDensity(), RHOLA)(e.VapourWeight(), MWVA)(
        e.LiquidWeight(), MWLA)(e.GenerationRate(), GENVC);
  }
  for (int i : OneTo(relief::FlashElements(*this, Flash::ThreePhase, is))) {
    VQ_PROPS_FLASH3_ENTR& e = ENTR_A3(i);
    PropertyTies(s, relief::Components(s, e), components, 26, 26)(e.Temperature(), TA)(e.Pressure(), PA)(
        e.Composition(), Z)(e.VapourFraction(), VFA)(e.Liquid1Fraction(), LF1A)(e.Liquid2Fraction(), LF2A)(
        e.MolarEntropy(), S_IN)(e.Liquid1Entropy(), SL1A)(e.Liquid2Entropy(), SL2A)(e.VapourEntropy(), SVA)(
        e.VapourDensity(), RHOVA)(e.Liquid1Density(), RHOL1A)(e.Liquid2Density(), RHOL2A)(e.VapourWeight(), MWVA)(
        e.Liquid1Weight(), MWL1A)(e.Liquid2Weight(), MWL2A);
  }
}

// Statements 42 to 49: two liquids mixed by their split, the heat capacities and the phases'
// specific volumes.
void VQ_PSV_HFF::HeatCapacities(EquationSink& s) {
  using relief::kLiquid, relief::kLiquid1, relief::kLiquid2;
  if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    s.eq(42, "VQ_Eqn42", SL0 - (BETA * SL10 + (1 - BETA) * SL20));
    relief::ThroatLiquidSplit(s, *this, 42, 43, 242892136);
    relief::ThroatLiquidWeight(s, *this, 42, 46);
    s.eq(42, "VQ_Eqn47", SLA - (BETAA * SL1A + (1 - BETAA) * SL2A));
  }
  relief::VapourHeatCapacities(s, *this, 43, 242890792, 242891688, 1);
  s.eq(45, "VQ_Eqn50", K - CP_V / CV_V);
  // With polymer the liquids' heat capacities come from the polymer procedure, at the end.
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    if (s.Is(POLYMERPROP, "No")) relief::LiquidHeatCapacity(s, *this, 46, kLiquid, 242891368, false);
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    if (s.Is(POLYMERPROP, "No")) {
      relief::LiquidHeatCapacity(s, *this, 46, kLiquid1, 242891880, false);
      relief::LiquidHeatCapacity(s, *this, 46, kLiquid2, 242892008, false);
    }
    relief::MixedLiquidHeatCapacity(s, *this, 46);
  }
  relief::SpecificVolumes(s, *this, 47);
}

// Statements 50 to 65: mass and volume fractions, the frozen-flow exponent and flow function,
// the critical ratio, the fluxes and the choice between them.
void VQ_PSV_HFF::FrozenFlow(EquationSink& s) {
  s.eq(50, "MassGasFraction", X0 - VF * MWV / MW);
  s.eq(51, "InletVolumeFraction", E0 * (X0 * V_V0 + (1 - X0) * V_L0) - X0 * V_V0);
  s.eq(52, "SpecificVolume_liq_a", -1.0 + V_LA * RHOLA * MWLA);
  s.eq(53, "SpecificVolume_vap_a", -1.0 + V_VA * RHOVA * MWVA);
  s.eq(54, "MassFraction_a", XA - VFA * MWVA / MW);
  s.eq(55, "n_calc",
       N * ((1 - XA) * CP_L0 / (CP_V * MWV) + XA / K) - ((1 - XA) * CP_L0 / (CP_V * MWV) + XA));
  s.eq(56, "VQ_Eqn64", DS0 + (SL0 * MWL - SV0 * MWV));
  // The guard against a zero entropy difference is the literal 1e-05 here, not EPS.
  s.eq(57, "psi_calc", PSI + (CP_V * MWV * ((1 / N - 1 / K) * (1e-05 + DS0)) / (1e-05 + sq(DS0)) - 1 / N));
  // K - 1 is held at 1e-05 and the denominator at 1e-07 or above, so the critical ratio stays finite.
  s.eq(58, "eta_crit_calc1",
       pow(ETA_CRIT, (-1.0 + K) / K) * (1 / Max(2 * (PSI * sq(EA)), 1e-07) + K / Max(-1.0 + K, 1e-05)) -
           ((1 - E0) / (E0 + *EPS) * (1 - ETA_CRIT) + K / Max(-1.0 + K, 1e-05)));
  s.eq(59, "SpecificVolume_a", V_A - V_V0 * pow(ETA_CRIT, -1 / K));
  s.eq(60, "VolumeFraction_a", EA * (X0 * V_A + (1 - X0) * V_LA) - X0 * V_A);
  s.eq(61, "eta_crit_calc2", ETA_CRIT - PA / P);
  s.eq(62, "VQ_Eqn70", P_CRIT - PA);
  s.eq(63, "v2_bar_calc", V2_BAR - ((1 - X0) * V_L0 + X0 * V_V0 * pow(ETA_A, -1 / K)));
  if (!s.Decide(INITIALIZE.Name().c_str(), Stage1(s.Value(INITIALIZE)))) {
    s.eq(64, "Flux_calc",
         sq(G2) / *UCF3 - 2 * P / sq(V2_BAR) *
                              ((1 - X0) * V_L0 * (1 - ETA_A) +
                               X0 * V_V0 * (K / Max(-1.0 + K, 1e-05) * (1 - pow(ETA_A, (-1.0 + K) / K)))));
    // The vapour mass fraction is held at 0.0001 or above as the critical flux's divisor.
    s.eq(64, "Critical_Flux_calc",
         sq(GC) / *UCF3 - P_CRIT / (Max(X0, 0.0001) * (V_VA / N - (V_VA - V_LA) * (1 / N - PSI))));
  }
  relief::LimitFlowBelowCritical(s, *this, 65, 74, Cmp(10, ETA_CRIT, ETA_A), false);
}

// Statement 66: the polymer data of element 1 of the entropy flash, and the liquids' heat
// capacities from the polymer procedure. With true components the two-phase flash does not
// exist: its element 1 is the array's stand-in, and both passes fail naming it.
void VQ_PSV_HFF::PolymerStatements(EquationSink& s) {
  using relief::kLiquid, relief::kLiquid1, relief::kLiquid2;
  if (!s.Is(POLYMERPROP, "Yes")) return;
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    relief::PolymerTies(s, 66, 78, ENTR_A2(1), *this);
    relief::LiquidHeatCapacity(s, *this, 66, kLiquid, 242895720, true);
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    relief::PolymerTies(s, 66, 82, ENTR_A3(1), *this);
    relief::LiquidHeatCapacity(s, *this, 66, kLiquid1, 242896424, true);
    relief::LiquidHeatCapacity(s, *this, 66, kLiquid2, 242895784, true);
  }
}

void VQ_PSV_HFF::Eqns(EquationSink& s) {
  FlashTies(s);
  HeatCapacities(s);
  FrozenFlow(s);
  PolymerStatements(s);
}
