// Statements 58 to 66: phase fractions under a thermal efficiency, component holdups, internal
// energy, the pressure difference to the stage below, the liquid head and the outlet pressures.
#include "stagekrd_eqns.h"

namespace vq_stagekrd {

// Without a thermal efficiency statement 58 adds nothing here; the other statements do not depend
// on that option.
void FractionsEnergyAndPressures(Stage& m, EquationSink& s) {
  if (!s.Is(m.THERMALEFFTYPE, "None")) {
    // The phase that bypasses keeps its fraction in step with the equilibrium fraction.
    auto efficiency = [&](VQ_VarParam& eff, Expr fraction, Expr equilibrium) {
      // Zero when the phase's share equals its equilibrium share after the bypassed part is added.
      // Efficiency 1 gives fraction = equilibrium; with efficiency 0.5 and equilibrium 0.5 the
      // fraction is 2/3, as 0.5 * 2/3 = 0.5 * (1 - 0.5 * 2/3).
      return eff * fraction - equilibrium * (R(1.0) - (I(1) - eff) * fraction);
    };
    if (s.Is(m.VALIDPHASES, kVapourLiquid)) {
      if (s.Is(m.THERMALEFFTYPE, "Vapor")) Eq(s, 58, 155, efficiency(m.EFF_THERMAL_VAP, m.VF, m.VF_EQ));
      else Eq(s, 58, 156, efficiency(m.EFF_THERMAL_LIQ, m.LF, m.LF_EQ));
      Eq(s, 58, 157, m.LF + (R(-1.0) + m.VF));
    } else {
      if (s.Is(m.THERMALEFFTYPE, "Vapor")) Eq(s, 58, 158, efficiency(m.EFF_THERMAL_VAP, m.VF, m.VF_EQ));
      else Eq(s, 58, 159, efficiency(m.EFF_THERMAL_LIQ, m.LF1 + m.LF2, m.LF1_EQ + m.LF2_EQ));
      // Keeps the second liquid's share of all liquid as at equilibrium. Cross-multiplying avoids
      // a division, and 1e-10 keeps the equation from vanishing when there is no liquid.
      Eq(s, 58, 160, m.LF2_EQ * (R(1e-10) + (m.LF1 + m.LF2)) - m.LF2 * (R(1e-10) + (m.LF1_EQ + m.LF2_EQ)));
      Eq(s, 58, 161, m.LF2 + m.VF + (R(-1.0) + m.LF1));
    }
  }

  ForEach(s, VQ_StringSetIter(Components(s, m)),
          [&](const char* c) { Eq(s, 59, 162, m.MC(c) - (m.MV * m.Y(c) + m.ML * m.X(c))); });

  Expr held = m.MV * m.HV + m.ML * m.HL;
  // Internal energy is the held enthalpy less P * V; any setting but No also adds the equipment's
  // heat. The two residuals have their terms arranged differently but both solve for E.
  if (s.Is(m.EQHEATCAP, "No")) Eq(s, 60, 163, m.E + (*m.UCF13 * m.P * m.V - held));
  else Eq(s, 60, 164, m.E - (held - *m.UCF13 * m.P * m.V + m.EQUIPMASS * m.EQUIPCP * m.T / *m.UCF18));

  if (!s.Decide("STAGENUMBER is NSTAGE", s.Value(m.STAGENUMBER) == s.Value(m.NSTAGE))) {
    if (s.Decide("NHYPASS is 0 or 7", s.Value(m.NHYPASS) == 0 || s.Value(m.NHYPASS) == 7)) {
      Eq(s, 61, 165, m.IN_VAP.P - m.P - m.P_DIFF);
    } else {
      Eq(s, 61, 166, m.IN_VAP.P - m.P + (m.F_FAC - m.P_DIFF));
      // Links F_FAC to the entering vapour flow and ZFACTOR, which equation 168 holds at 1.
      Call<167>(s, m, [&](ProcedureArgs& a) {
        a.Argument(m.IN_VAP.F);
        a.Argument(m.F_FAC);
        a.Argument(m.ZFACTOR);
      });
      Eq(s, 61, 168, R(-1.0) + m.ZFACTOR);
    }
  }

  // LIQUIDHEAD is read only on the last stage. Elsewhere PHEAD is zero, so equation 171 puts the
  // liquid outlet at the stage pressure.
  if (s.Decide("STAGENUMBER is NSTAGE", s.Value(m.STAGENUMBER) == s.Value(m.NSTAGE)) && s.Is(m.LIQUIDHEAD, "Yes"))
    Eq(s, 62, 169, m.PHEAD - m.RHOML * *m.UEC1 * ((m.VESHEAD + m.LEVEL) * *m.UCF8));
  else Eq(s, 62, 170, Zero(m.PHEAD));

  Eq(s, 63, 171, m.OUT_LIQ.P - (m.P + m.PHEAD));
  Eq(s, 64, 172, m.OUT_VAP.P - m.P);
  Eq(s, 65, 173, R(-1.0) + m.OUT_LIQ.FRAC);
  Eq(s, 66, 174, R(-1.0) + m.OUT_VAP.FRAC);
}

}  // namespace vq_stagekrd
