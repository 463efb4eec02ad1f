// Statements 233 to 253: the cooling-water side of the jacket. The film coefficient H_J from the
// laminar and turbulent Nusselt numbers blended along half a cosine wave of the limited Reynolds
// number; the jacket's energy balance, dynamic or instantaneous; the outlet port.
#include "pvc_calls.h"
#include "pvc_eqns_heat.h"

namespace vq_pvc {
namespace heat {
namespace {

// The water's velocity, properties and dimensionless numbers, and the film coefficient. Zero
// divisors (NJACKETS, DEQ_J, the properties) are not guarded: the evaluator gives NaN or inf.
void FilmCoefficient(Pvc& m, EquationSink& s) {
  Eq(s, kModeGroup, 233, m.DEQ_J - m.DPIPE_J / sqrt(R(2.0)));
  Eq(s, kModeGroup, 234,
     R(0.001) * m.VEL_J -
         R(0.001) * (m.OUT_J.F * m.MW_WATER) / m.DENS_J / m.NJACKETS / (R(0.25) * (m.PI * sq(m.DEQ_J))));
  Call<235>(s, m, [&](ProcedureArgs& a) { CoolingState(m, s, a, m.OUT_J.T, m.DENS_J); });
  Call<236>(s, m, [&](ProcedureArgs& a) { CoolingState(m, s, a, m.OUT_J.T, m.CP_J); });
  Eq(s, kModeGroup, 237,
     R(1e-06) * m.RE_J - R(2.7777777777777777e-10) * (m.DEQ_J * m.VEL_J * m.DENS_J) / (R(0.001) * m.VIS_J));
  Eq(s, kModeGroup, 238, m.PR_J - m.CP_J / m.MW_WATER * m.VIS_J / m.KW_J);
  Eq(s, kModeGroup, 239, R(0.001) * m.GZ_J - R(0.001) * (m.RE_J * m.PR_J * m.DEQ_J) / m.LPIPE_J);
  Eq(s, kModeGroup, 240,
     m.NUL_J - (R(3.66) + R(0.085) * m.GZ_J / (I(1) + R(0.047) * pow(m.GZ_J, R(0.6666666666666666)))));
  Eq(s, kModeGroup, 241, R(0.001) * m.NUT_J - R(2.3e-05) * (pow(m.RE_J, R(0.8)) * pow(m.PR_J, R(0.3333333333333333))));
  Eq(s, kModeGroup, 242, m.NU_J - ((I(1) - m.AV) * m.NUL_J + m.AV * m.NUT_J));
  Call<243>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.RE_J);
    a.Argument(m.RE_MIN);
    a.Argument(m.RE_MAX);
    a.Argument(m.RE_);
  });
  // Scaled by RE_MIN, not by the width of the range: the blend ends at pi only because the
  // assignments make RE_MAX = RE_MIN (PI + 1). Kept as the model states it.
  Eq(s, kModeGroup, 244, m.AV - R(0.5) * (I(1) - cos((m.RE_ - m.RE_MIN) / m.RE_MIN)));
  Eq(s, kModeGroup, 245, m.H_J - R(0.001) * (m.NU_J * m.KW_J) / m.DEQ_J);
}

// The jacket's balance: Q_J is heat into the reactor, so it leaves the water.
void JacketBalance(Pvc& m, EquationSink& s) {
  Eq(s, kModeGroup, 246, m.T_J - m.OUT_J.T);
  const Expr through = m.OUT_J.F * m.OUT_J.H - m.IN_J.F * m.IN_J.H;
  if (s.Is(m.JACKETMODEL, "Dynamic")) {
    Eq(s, kModeGroup, 247, der(m.E_J) + (m.Q_J + through));
    Eq(s, kModeGroup, 248, m.E_J - m.VOL_J * m.DENS_J / m.MW_WATER * m.OUT_J.H);
  } else {
    Eq(s, kModeGroup, 249, m.Q_J + through);
  }
}

}  // namespace
}  // namespace heat

void Jacket(Pvc& m, EquationSink& s) {
  heat::FilmCoefficient(m, s);
  heat::JacketBalance(m, s);
  Call<250>(s, m, [&](ProcedureArgs& a) { heat::CoolingState(m, s, a, m.OUT_J.T, m.OUT_J.H); });
  Eq(s, kModeGroup, 251, m.OUT_J.F - m.IN_J.F);
  // Every outlet fraction at 1: sound only for a cooling list of one component, kept as built.
  for (VQ_StringSetIter c(heat::CoolingNames(m, s)); c.Next();) Eq(s, kModeGroup, 252, Fix(m.OUT_J.Z(s.Value(c)), 1.0));
  Eq(s, kModeGroup, 253, m.OUT_J.P - m.IN_J.P);
}

}  // namespace vq_pvc
