// Statements 1 to 27: the equilibrium flash links, the hydraulic vapour composition, the liquid
// densities and weights, the holdups and the liquid split, mass fractions, the total holdup.
#include "stagekrd_eqns.h"

namespace vq_stagekrd {

// Ties the stage to its phase-equilibrium flashes and builds the holdups on the result, each
// equation written as a residual that is zero at the solution. EquilibriumLinks joins the flash's
// state, composition, enthalpies, fractions, densities and weights to variables of the stage.
// HoldupsAndMassFractions then uses the fractions, densities and weights to split the holdup M
// between phases and volumes. VALIDPHASES and THERMALEFFTYPE choose the statements: without a
// thermal efficiency the liquid densities and weights go straight to the stage's own variables,
// with one they go to the _EQ variables, from which LiquidOutlet forms the leaving liquid.
void EquilibriumLinks(Stage& m, EquationSink& s) {
  // Each statement tests afresh whether its flash exists; with a thermal efficiency the
  // equilibrium flash gives the _EQ variables.
  auto twoPhase = [&] { return s.Is(m.VALIDPHASES, kVapourLiquid) && !s.Is(m.THERMALEFFTYPE, "None"); };
  auto freeWater = [&] { return s.Is(m.VALIDPHASES, kFreeWater) && !s.Is(m.THERMALEFFTYPE, "None"); };
  // A flash may carry another component list than the stage, so composition residuals run over the
  // names both have.
  auto common = [&](auto& f) { return Common(Names(s, f.ComponentList()), Components(s, m)); };

  ForElement(s, twoPhase(), m.PFLASH2EQ, [&](auto& f) { Eq(s, 1, 1, f.T - m.T_EQ); });
  // The equilibrium flash has its own temperature T_EQ but shares the stage's pressure; there is
  // no separate equilibrium pressure to tie.
  ForElement(s, twoPhase(), m.PFLASH2EQ, [&](auto& f) { Eq(s, 2, 2, f.P - m.P); });
  ForElement(s, twoPhase(), m.PFLASH2EQ,
             [&](auto& f) { ForEach(s, common(f), [&](const char* c) { Eq(s, 3, 3, f.Y(c) - m.Y_EQ(c)); }); });
  ForElement(s, twoPhase(), m.PFLASH2EQ,
             [&](auto& f) { ForEach(s, common(f), [&](const char* c) { Eq(s, 4, 4, f.X(c) - m.X_EQ(c)); }); });
  ForElement(s, twoPhase(), m.PFLASH2EQ, [&](auto& f) { Eq(s, 5, 5, f.HV - m.HV_EQ); });
  ForElement(s, twoPhase(), m.PFLASH2EQ, [&](auto& f) { Eq(s, 6, 6, f.HL - m.HL_EQ); });
  ForElement(s, twoPhase(), m.PFLASH2EQ, [&](auto& f) { Eq(s, 7, 7, f.LF - m.LF_EQ); });
  ForElement(s, twoPhase(), m.PFLASH2EQ, [&](auto& f) { Eq(s, 8, 8, f.VF - m.VF_EQ); });
  ForElement(s, twoPhase(), m.PFLASH2EQ, [&](auto& f) { Eq(s, 9, 9, f.MWV - m.MWV_EQ); });
  ForElement(s, twoPhase(), m.PFLASH2EQ, [&](auto& f) { Eq(s, 10, 10, f.RHOV - m.RHOV_EQ); });

  // With free water the two liquids are linked one by one (X1 and X2, HL1 and HL2, LF1 and LF2);
  // no mixed X_EQ, HL_EQ or LF_EQ is stated for this case.
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 11, 11, f.T - m.T_EQ); });
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 12, 12, f.P - m.P); });
  ForElement(s, freeWater(), m.PFLASH2WEQ,
             [&](auto& f) { ForEach(s, common(f), [&](const char* c) { Eq(s, 13, 13, f.Y(c) - m.Y_EQ(c)); }); });
  ForElement(s, freeWater(), m.PFLASH2WEQ,
             [&](auto& f) { ForEach(s, common(f), [&](const char* c) { Eq(s, 14, 14, f.X1(c) - m.X1_EQ(c)); }); });
  ForElement(s, freeWater(), m.PFLASH2WEQ,
             [&](auto& f) { ForEach(s, common(f), [&](const char* c) { Eq(s, 15, 15, f.X2(c) - m.X2_EQ(c)); }); });
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 16, 16, f.HL1 - m.HL1_EQ); });
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 17, 17, f.HL2 - m.HL2_EQ); });
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 18, 18, f.LF1 - m.LF1_EQ); });
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 19, 19, f.LF2 - m.LF2_EQ); });
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 20, 20, f.VF - m.VF_EQ); });
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 21, 21, f.MWV - m.MWV_EQ); });
  ForElement(s, freeWater(), m.PFLASH2WEQ, [&](auto& f) { Eq(s, 22, 22, f.RHOV - m.RHOV_EQ); });

  // The hydraulic vapour under a Murphree efficiency. Any phases but the two-phase ones read the
  // free-water flashes, which "Vapor-Liquid-Liquid" does not size: the pass fails naming them.
  if (s.Is(m.EFFTYPE, "Murphree")) {
    // A flash element that does not exist comes back null and then states nothing. The composition
    // runs over COMPKOVEL, the set Y_HYT is used with, not over the stage's components.
    auto hydraulic = [&](auto* f, int number) {
      if (f)
        ForEach(s, Common(Names(s, f->ComponentList()), s.Value(m.COMPKOVEL)),
                [&](const char* c) { Eq(s, 23, number, f->YHYD(c) - m.Y_HYT(c)); });
    };
    const bool twoPhases = s.Is(m.VALIDPHASES, kVapourLiquid);
    const bool none = s.Is(m.THERMALEFFTYPE, "None");
    // One of four flashes supplies the composition, each with its own number inside statement 23:
    // two phases with a "Liquid" efficiency, for example, take PFLASH2EQ and number 24.
    if (twoPhases && none) hydraulic(s.Element(m.PFLASH2, 1), 23);
    else if (twoPhases) hydraulic(s.Element(m.PFLASH2EQ, 1), 24);
    else if (none) hydraulic(s.Element(m.PFLASH2W, 1), 25);
    else hydraulic(s.Element(m.PFLASH2WEQ, 1), 26);
  }

  // The liquid's densities and weights from the flash that exists.
  if (s.Is(m.THERMALEFFTYPE, "None")) {
    // Without a thermal efficiency the stage is itself at equilibrium, so the flash gives RHOML,
    // RHOL and MWL directly.
    if (s.Is(m.VALIDPHASES, kVapourLiquid)) {
      if (auto* f = s.Element(m.PFLASH2, 1)) {
        Eq(s, 24, 27, f->RHOML - m.RHOML);
        Eq(s, 24, 28, f->RHOL - m.RHOL);
        Eq(s, 24, 29, f->MWL - m.MWL);
      }
    } else if (s.Is(m.VALIDPHASES, kFreeWater)) {
      if (auto* f = s.Element(m.PFLASH2W, 1)) {
        Eq(s, 24, 30, f->RHOML1 - m.RHOML1);
        Eq(s, 24, 31, f->RHOML2 - m.RHOML2);
        Eq(s, 24, 32, f->RHOL1 - m.RHOL1);
        Eq(s, 24, 33, f->RHOL2 - m.RHOL2);
        Eq(s, 24, 34, f->MWL1 - m.MWL1);
        Eq(s, 24, 35, f->MWL2 - m.MWL2);
      }
    }
  } else if (s.Is(m.VALIDPHASES, kVapourLiquid)) {
    // Under an efficiency the leaving liquid need not be the equilibrium liquid, so these go to
    // the _EQ variables. RHOL, RHOML and MWL then come from LiquidOutlet: from PLIQOUT under
    // "Liquid", as copies of the _EQ values under "Vapor".
    if (auto* f = s.Element(m.PFLASH2EQ, 1)) {
      Eq(s, 24, 36, f->RHOML - m.RHOML_EQ);
      Eq(s, 24, 37, f->RHOL - m.RHOL_EQ);
      Eq(s, 24, 38, f->MWL - m.MWL_EQ);
    }
  } else if (s.Is(m.VALIDPHASES, kFreeWater)) {
    if (auto* f = s.Element(m.PFLASH2WEQ, 1)) {
      Eq(s, 24, 39, f->RHOML1 - m.RHOML1_EQ);
      Eq(s, 24, 40, f->RHOML2 - m.RHOML2_EQ);
      Eq(s, 24, 41, f->RHOL1 - m.RHOL1_EQ);
      Eq(s, 24, 42, f->RHOL2 - m.RHOL2_EQ);
      Eq(s, 24, 43, f->MWL1 - m.MWL1_EQ);
      Eq(s, 24, 44, f->MWL2 - m.MWL2_EQ);
    }
  }
}

// The holdup split is stated for two phases and for free water; any other phase set gets just the
// mass fractions, when asked for, and the component sum of statement 71.
void HoldupsAndMassFractions(Stage& m, EquationSink& s) {
  const WVValue& components = Components(s, m);
  if (s.Is(m.VALIDPHASES, kVapourLiquid)) {
    Eq(s, 25, 45, m.M - (m.ML + m.MV));
    Eq(s, 25, 46, m.ML - m.LF * m.M);
    // RHOL is the molar density, turning a liquid volume into the holdup ML; RHOML is the same
    // density by mass, as statement 62 shows with RHOL * MWL.
    Eq(s, 25, 47, m.ML - m.VL * m.RHOL);
    Eq(s, 25, 48, m.MV - m.VV * m.RHOV);
    Eq(s, 25, 49, m.V - (m.VL + m.VV));
  } else if (s.Is(m.VALIDPHASES, kFreeWater)) {
    // The mixed liquid is liquid 1 and liquid 2 in the share BETA.
    auto mix = [&](VQ_VarParam& one, VQ_VarParam& two) { return m.BETA * one + (I(1) - m.BETA) * two; };
    // BETA is liquid 1's share of the liquid: LF1 = 0.3 and LF2 = 0.1 give 1 - 0.1 / 0.4 = 0.75.
    // The 1e-10 keeps the division finite when there is no liquid, and BETA is then 1, so the
    // mixture takes liquid 1's properties.
    Eq(s, 25, 50, m.BETA + (R(-1.0) + m.LF2 / (R(1e-10) + (m.LF1 + m.LF2))));
    ForEach(s, VQ_StringSetIter(components), [&](const char* c) { Eq(s, 25, 51, m.X(c) - mix(m.X1(c), m.X2(c))); });
    Eq(s, 25, 52, m.HL - mix(m.HL1, m.HL2));
    Eq(s, 25, 53, m.M - (m.ML1 + m.ML2 + m.MV));
    Eq(s, 25, 54, m.ML - (m.ML1 + m.ML2));
    // Together with the two statements below and the sum above, this makes LF equal LF1 + LF2 as
    // long as M is not zero.
    Eq(s, 25, 55, m.ML - m.LF * m.M);
    Eq(s, 25, 56, m.ML1 - m.LF1 * m.M);
    Eq(s, 25, 57, m.ML2 - m.LF2 * m.M);
    Eq(s, 25, 58, m.MWL - mix(m.MWL1, m.MWL2));
    Eq(s, 25, 59, m.ML1 - m.VL1 * m.RHOL1);
    Eq(s, 25, 60, m.ML2 - m.VL2 * m.RHOL2);
    // Molar volumes add up, not densities, so RHOL cannot go through mix: BETA = 0.5 with
    // densities 10 and 40 gives 1 / (0.05 + 0.0125) = 16, not 25.
    Eq(s, 25, 61, R(1.0) - m.RHOL * (m.BETA / m.RHOL1 + (I(1) - m.BETA) / m.RHOL2));
    Eq(s, 25, 62, m.RHOML - m.RHOL * m.MWL);
    Eq(s, 25, 63, m.MV - m.VV * m.RHOV);
    Eq(s, 25, 64, m.VL - (m.VL1 + m.VL2));
    Eq(s, 25, 65, m.V - (m.VL + m.VV));
  }

  if (s.Is(m.EVALUATEMASSFRACTIONS, "Yes")) {
    // The call's argument is an array of MWC with one element per component, in the order of the
    // component set; massFractions reads the same MWC.
    Call<66>(s, m, [&](ProcedureArgs& a) {
      VQ_StringSetIter c(components);
      a.Argument();
      a.SetDimensionSize(c.Elements());
      while (c.Next()) a.Element(m.MWC(s.Value(c)));
    });
    // Mole fraction times component weight over the phase's mean weight: 0.4 * 18 / 24 = 0.3. The
    // weight passed must belong to the same phase as the fractions and must not be zero.
    auto massFractions = [&](int number, auto& mass, auto& mole, VQ_VarParam& weight) {
      ForEach(s, VQ_StringSetIter(components),
              [&](const char* c) { Eq(s, 26, number, mass(c) - mole(c) * m.MWC(c) / weight); });
    };
    if (s.Is(m.VALIDPHASES, kVapourLiquid)) {
      massFractions(67, m.XM, m.X, m.MWL);
    } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid") || s.Is(m.VALIDPHASES, kFreeWater)) {
      massFractions(68, m.XM1, m.X1, m.MWL1);
      massFractions(69, m.XM2, m.X2, m.MWL2);
    }
    massFractions(70, m.YM, m.Y, m.MWV);
  }

  // Stated for any phase set, this ties the total holdup to the component holdups MC.
  Eq(s, 27, 71, m.M - Sum(s, components, [&](const char* c) { return Expr(m.MC(c)); }));
}

}  // namespace vq_stagekrd
