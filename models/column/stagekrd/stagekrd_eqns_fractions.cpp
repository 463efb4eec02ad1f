// Statements 58 to 66: phase fractions under a thermal efficiency, component holdups, internal
// energy, the pressure difference to the stage below, the liquid head and the outlet pressures.
#include "stagekrd_eqns.h"

namespace vq_stagekrd {

void FractionsEnergyAndPressures(Stage& m, EquationSink& s) {
  vq_krd::PhaseFractions(s, m, 58, 155);

  ForEach(s, VQ_StringSetIter(Components(s, m)),
          [&](const char* c) { Eq(s, 59, 162, m.MC(c) - (m.MV * m.Y(c) + m.ML * m.X(c))); });

  Expr held = m.MV * m.HV + m.ML * m.HL;
  if (s.Is(m.EQHEATCAP, "No")) Eq(s, 60, 163, m.E + (*m.UCF13 * m.P * m.V - held));
  else Eq(s, 60, 164, m.E - (held - *m.UCF13 * m.P * m.V + m.EQUIPMASS * m.EQUIPCP * m.T / *m.UCF18));

  if (!s.Decide("STAGENUMBER is NSTAGE", s.Value(m.STAGENUMBER) == s.Value(m.NSTAGE))) {
    if (s.Decide("NHYPASS is 0 or 7", s.Value(m.NHYPASS) == 0 || s.Value(m.NHYPASS) == 7)) {
      Eq(s, 61, 165, m.IN_VAP.P - m.P - m.P_DIFF);
    } else {
      Eq(s, 61, 166, m.IN_VAP.P - m.P + (m.F_FAC - m.P_DIFF));
      Call<167>(s, m, [&](ProcedureArgs& a) {
        a.Argument(m.IN_VAP.F);
        a.Argument(m.F_FAC);
        a.Argument(m.ZFACTOR);
      });
      Eq(s, 61, 168, R(-1.0) + m.ZFACTOR);
    }
  }

  if (s.Decide("STAGENUMBER is NSTAGE", s.Value(m.STAGENUMBER) == s.Value(m.NSTAGE)) && s.Is(m.LIQUIDHEAD, "Yes"))
    Eq(s, 62, 169, m.PHEAD - m.RHOML * *m.UEC1 * ((m.VESHEAD + m.LEVEL) * *m.UCF8));
  else Eq(s, 62, 170, Zero(m.PHEAD));

  Eq(s, 63, 171, m.OUT_LIQ.P - (m.P + m.PHEAD));
  Eq(s, 64, 172, m.OUT_VAP.P - m.P);
  Eq(s, 65, 173, R(-1.0) + m.OUT_LIQ.FRAC);
  Eq(s, 66, 174, R(-1.0) + m.OUT_VAP.FRAC);
}

}  // namespace vq_stagekrd
