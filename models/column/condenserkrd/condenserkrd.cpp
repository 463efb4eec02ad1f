#include "condenserkrd.h"

#include "helpers.h"
#include "models/column/krd_assign.h"

using Krd = VQ_CONDENSERKRD;

namespace {
VQ_SetValue One(bool holds) { return VQ_IntSetValue(1, holds ? 1 : 0); }
}  // namespace

void Krd::AssignValues(Assigner& A) {
  A.val(1, *DELTA_T, 5.0);
  A.val(2, *EPS, 1e-5);
  A.val(3, *GLOBALTIMESCALER, 3600.0);
  A.val(4, *LARGE, 1e30);
  A.val(5, *ONE, 1.0);
  A.val(6, *T_MAX, 9726.85);
  A.val(7, *T_MIN, -253.15);
  A.val(8, *UCF15, 1000.0);
  A.val(9, *UCF18, 1000000.0);
  A.val(10, *UCF6, 0.0036);
  A.val(11, *ZERO, 0.0);
  A.TwoPass(
      [&] {
        const bool twoPhase = SameText(VALIDPHASES.v(), "Vapor-Liquid");
        const bool water = SameText(VALIDPHASES.v(), "Vapor-Liquid-FreeWater");
        const bool vapour = SameText(THERMALEFFTYPE.v(), "Vapor");
        const bool subcooled = SameText(SUBCOOLED.v(), "Yes");
        A.set(12, VQ_PFLASH2_SET1, One(twoPhase && !vapour));
        A.set(13, VQ_PFLASH2EQ_SET1, One(twoPhase && vapour));
        A.set(14, VQ_PFLASH2W_SET1, One(water && !vapour));
        A.set(15, VQ_PFLASH2WEQ_SET1, One(water && vapour));
        A.set(16, VQ_PLIQSUB_SET1, One(subcooled && twoPhase));
        A.set(17, VQ_PLWSUB_SET1, One(subcooled && water));
        A.set(18, VQ_PVAPOUT_SET1, One(vapour));
        A.set(19, VQ_PFLASH2ON_SET1, One(twoPhase));
        A.set(20, VQ_PFLASH2WON_SET1, One(water));
      },
      [&] {
        Defaults(A);
        References(A);
        OptionChains(A);
      });
}

// Statements 21 to 66: options, duty and medium, compositions, temperatures, subcooling.
void Krd::Defaults(Assigner& A) {
  A.val(21, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(22, MJ_TO_GJ, 0.001);
  A.val(23, VALIDPHASES, "Vapor-Liquid");
  A.val(24, HEATOPT, "Constant duty");
  A.val(25, LMTDFLOWDIR, "Countercurrent");
  A.val(26, EFFTYPE, "Vaporization");
  A.val(27, THERMALEFFTYPE, "None");
  condenser::AssignMedium(A, Heat(), 28, false);
  const WVValue& components = ComponentList().Components().v();
  int n = 44;
  for (VQ_ARRAY_S<VQ_MOLEFRACTION>* x : {&X, &X_EQ, &X1, &X1_EQ, &X2, &X2_EQ, &Y, &Y_EQ, &Z, &Z_EQ})
    krd::EvenSplit(A, n++, components, *x);
  A.val(54, T.UPPER(), (*T_MAX).v());
  A.val(55, T.LOWER(), (*T_MIN).v());
  A.val(56, TV_OUT.UPPER(), (*T_MAX).v());
  A.val(57, TV_OUT.LOWER(), (*T_MIN).v());
  A.val(58, T_EQ.UPPER(), (*T_MAX).v());
  A.val(59, T_EQ.LOWER(), (*T_MIN).v());
  A.val(60, SUBCOOLED, "No");
  A.spec(61, DELTA_T_SUB, VQ_SPEC_FIXED);
  A.val(62, TL_SUB.UPPER(), (*T_MAX).v());
  A.val(63, TL_SUB.LOWER(), (*T_MIN).v());
  krd::EvenSplit(A, 64, components, X_SUB);
  krd::EvenSplit(A, 65, components, X1_SUB);
  krd::EvenSplit(A, 66, components, X2_SUB);
}

// Statements 67 to 103: the power-law and film references fixed, the efficiencies, the bypass
// and the feed connections with their flashes' starting compositions and pressure ratios.
void Krd::References(Assigner& A) {
  A.val(67, WATERDECANT, "Yes");
  A.spec(68, C0, VQ_SPEC_FIXED);
  condenser::AssignReferences(A, Heat(), 69);
  krd::ThermalEfficiency(A, 90, EFF_THERMAL_VAP, EFF_THERMAL_LIQ, FV_BYPASS, FL_BYPASS);
  A.val(96, ONS_TOT, FON.CONNECTIONS().v());
  const WVValue& components = ComponentList().Components().v();
  krd::FeedFlashStart(A, 97, components, ONS, {&X_ON, &X1_ON, &X2_ON, &Y_ON}, P_RATON);
  krd::EvenSplit(A, 103, components, Y_HYT);
}

// Statements 104 to 122. The Murphree hand-over addresses element 1 as the sizing left it: where
// the options have moved on since, or the phases are neither of the two, the element is missing
// and the runtime refuses and records the write.
void Krd::OptionChains(Assigner& A) {
  if (SameText(EFFTYPE.v(), "Murphree") && SameText(THERMALEFFTYPE.v(), "Vapor")) {
    if (SameText(VALIDPHASES.v(), "Vapor-Liquid")) A.val(104, PFLASH2EQ(1).EFFTYPE, EFFTYPE.v());
    else A.val(105, PFLASH2WEQ(1).EFFTYPE, EFFTYPE.v());
  }
  if (SameText(HEATOPT.v(), "Constant duty")) A.spec(106, QR, VQ_SPEC_FIXED);
  else if (SameText(HEATOPT.v(), "Constant temperature")) A.spec(107, QR, VQ_SPEC_FREE);
  else if (SameText(HEATOPT.v(), "LMTD")) A.spec(108, QR, VQ_SPEC_FREE);
  else if (SameText(HEATOPT.v(), "Evaporating")) A.spec(109, QR, VQ_SPEC_FREE);
  condenser::AssignCoefficient(A, Heat(), 110);
}

condenser::HeatMembers Krd::Heat() {
  return {HEATOPT,      HTCOPT,      HTCBASIS,    &CALCTYPE,    LMTDFLOWDIR, &SUBCOOLED,  QR,      Q,
          QHT,          QL,          T,           &TL_SUB,     TMED,        TMED_IN,     TMED_OUT, LMTD,
          UA,           UA_REF,      A_EXCH,      FL_MED,      HEATCP,      LAMBDA_HEAT, MW,      HTC_PROC,
          HTC_MED,      HTC_PROC_REF, HTC_MED_REF, F_REF,      F_PROC_REF,  FM_REF,      FM_PROC_REF, FM_MED_REF,
          UEXP,         UEXP_PROC,   UEXP_MED,    D_O,         D_I,         KW,          *EPS,    *UCF6,
          *UCF15,       *UCF18,      MJ_TO_GJ,    *T_MIN,      *T_MAX,      *DELTA_T,    IN_VAP,  &IN_HS,
          OUT_HS,       MASS_MED};
}

void Krd::Eqns(EquationSink& s) {
  const condenser::HeatMembers heat = Heat();
  PropertyCopies(s);
  Outlets(s);
  if (s.Is(THERMALEFFTYPE, "Vapor")) EfficiencyBalances(s);
  else MixedBalances(s);
  Murphree(s);
  LiquidOutlet(s);
  FeedFlashes(s);
  condenser::HeatDuty(s, condenser::kRefinery, heat);
  Mixture(s);
  condenser::HeatCoefficient(s, condenser::kRefinery, heat);
}
