#include "psv_diener.h"

namespace {
// The void fraction of a two-phase state from its quality and its phases' densities and molar
// weights, as the residual that is zero with the void fraction eta.
Expr VoidFraction(VQ_VarParam& eta, VQ_VarParam& x, VQ_VarParam& rhol, VQ_VarParam& mwl, VQ_VarParam& rhov,
                  VQ_VarParam& mwv, VQ_VarParam& eps) {
  return eta + (-1.0 +
                2 * sq(1 - x) / (1 - 2 * (x + eps) + sqrt(1 + 4 * (x * (1 - x) * (-1.0 + rhol * mwl / (rhov * mwv))))));
}

// The two-phase specific volume v of a state from its quality, void fraction and phases.
Expr TwoPhaseVolume(VQ_VarParam& v, VQ_VarParam& x, VQ_VarParam& rhov, VQ_VarParam& mwv, VQ_VarParam& eta,
                    VQ_VarParam& rhol, VQ_VarParam& mwl, VQ_VarParam& eps) {
  return v - (sq(x) / (rhov * mwv * (eta + eps)) + sq(1 - x) / (rhol * mwl * (1 - eta + eps)));
}

// The divisor that the area ratio brings into the form resistance and the pressure recovery.
Expr Contraction(VQ_VarParam& sigma) { return 1 - (1 - pow(sigma, 0.25)) * (1 - sigma); }
}  // namespace

void VQ_PSV_DIENER::AssignValues(Assigner& A) {
  relief::TwoPhaseGlobals(A, *this);
  A.TwoPass([&] { relief::ThroatFlashSets(A, 9, *this); },
            [&] {
              const WVValue& components = relief::Components(*this);
              relief::UnitFactors(A, 12, *this);
              relief::EvenComposition(A, 15, Z, components);
              A.val(16, SIGMA_STAR.LOWER(), 1e-6);
              A.val(17, SIGMA_STAR2.LOWER(), 1e-6);
              A.val(18, G2.LOWER(), 0);
              A.val(19, GC.LOWER(), 0);
              relief::TemperatureBounds(A, 20, TA, *this);
              for (VQ_StringSetIter c(components); c.Next();) A.val(22, GENVC(c.v()), 0.0);
              A.val(23, TRUECOMPS, "No");
              relief::EvenComposition(A, 24, ZIN, components);
              relief::FitHolderOptions(A, 25, *this);
            });
}

// Statements 36 to 45: the fit's results (its start pressure is the inlet's saturation
// pressure), the inlet state and phase factors handed to it.
void VQ_PSV_DIENER::FitTies(EquationSink& s) {
  const WVValue &fit = relief::Components(s, FIT_SPECVOL), &own = relief::Components(s, *this);
  relief::FitResults(s, *this, 36, 39, PSAT);
  relief::FitInlet(s, *this, 40, 43);
  PropertyTies(s, fit, own, 41, 48)(FIT_SPECVOL.VFACTOR, VFACTOR);
  relief::FitPhaseFactors(s, *this, 42, 49);
  PropertyTies(s, fit, own, 43, 52)(FIT_SPECVOL.MW, MW)(FIT_SPECVOL.P, P)(FIT_SPECVOL.POUT, POUT);
}

// A Diener integration from the inlet over the fitted volume to the outlet pressure given: the
// flux, the throat pressure and the area ratio that go with it. The real constant 1.0 asks for
// the critical state, 0.0 for the state at that pressure.
void VQ_PSV_DIENER::Integration(EquationSink& s, int g, const char* name, int id, VQ_PRESSURE& outlet, double critical,
                                VQ_FLUX_MASS& flux, VQ_PRESSURE& throat, VQ_NOTYPE& areaRatio) {
  s.call(g, name, id, 0, Proc<VQProc_PDIENER_INTEGRATION>(0), [&](ProcedureArgs& a) {
    a.Argument(P);
    a.Argument(PSAT);
    a.Argument(outlet);
    a.Argument(V_A);
    a.Argument(SIM_ALPHA);
    a.Argument(SIM_BETA);
    a.Argument(A0);
    a.Argument(C_DIENER);
    a.Argument(KV);
    a.Argument(critical);
    a.Argument(INTEGRATION_POINTS);
    a.Argument(flux);
    a.Argument(throat);
    a.Argument(areaRatio);
  });
}

// Statements 48 to 58: qualities, void fractions and volumes at the outlet and the throat, the
// form resistance, the recovery from the throat pressure to the outlet (which fixes PA through
// the second integration), the critical outlet pressure and the flux on its side of it.
void VQ_PSV_DIENER::Recovery(EquationSink& s) {
  s.eq(48, "VQ_Eqn57", X0O - VFO * MWVO / MW);
  s.eq(49, "VQ_Eqn58", X0A - VFA * MWVA / MW);
  s.eq(50, "VQ_Eqn59", VoidFraction(ETA_OUT, X0O, RHOLO, MWLO, RHOVO, MWVO, *EPS));
  s.eq(51, "VQ_Eqn60", VoidFraction(ETA_VC, X0A, RHOLA, MWLA, RHOVA, MWVA, *EPS));
  s.eq(52, "VQ_Eqn61", TwoPhaseVolume(V_OUT, X0O, RHOVO, MWVO, ETA_OUT, RHOLO, MWLO, *EPS));
  s.eq(53, "VQ_Eqn62", VHOM_VC - (LFA / RHOLA + VFA / RHOVA) / MW);
  s.eq(54, "VQ_Eqn63", TwoPhaseVolume(V_VC, X0A, RHOVA, MWVA, ETA_VC, RHOLA, MWLA, *EPS));
  if (s.Is(CONSTANTSIGMA, "No")) {
    s.eq(55, "VQ_Eqn64",
         ZETA_FORM - (1 / C_DIENER * sq(A0 * SIGMA_STAR / KV) + (-1.0 + sq(SIGMA_STAR)) +
                      2 * (SIGMA_STAR * (1 - SIGMA_STAR)) / Contraction(SIGMA_STAR)));
    s.eq(55, "VQ_Eqn65", SIGMA_STAR - SIGMA_STAR2);
  } else {
    s.eq(55, "VQ_Eqn66", Zero(ZETA_FORM));
    s.eq(55, "VQ_Eqn67", SIGMA_STAR - AREA_RATIO);
  }
  s.eq(56, "VQ_Eqn68",
       PVC + (G2 * (SIGMA_STAR * (V_VC - SIGMA_STAR * V_OUT) / Contraction(SIGMA_STAR) - 0.5 * (ZETA_FORM * VHOM_VC)) -
              POUT));
  s.eq(57, "VQ_Eqn69", P_CRIT - 0.6666666666666666 * PVC_CRIT);
  // Below the critical outlet pressure the flux is limited to the critical one.
  relief::LimitFlowBelowCritical(s, *this, 58, 70, Cmp(10, POUT, P_CRIT), true);
}

void VQ_PSV_DIENER::Eqns(EquationSink& s) {
  relief::EntropyFlashTies(s, *this, 1);
  if (s.Is(VALIDPHASES, "Vapor-Liquid-Liquid")) {
    relief::ThroatLiquidWeight(s, *this, 35, 35);
    relief::ThroatLiquidSplit(s, *this, 35, 36, 242877928);
  }
  FitTies(s);
  Integration(s, 46, "Critical_Flux_calc", 242878760, POUT, 1.0, GC, PVC_CRIT, SIGMA_STAR_CRIT);
  Integration(s, 47, "Flux_calc", 242880040, PA, 0.0, G2, PVC, SIGMA_STAR2);
  Recovery(s);
  relief::FitPolymerTies(s, *this, 59, 74);
}
