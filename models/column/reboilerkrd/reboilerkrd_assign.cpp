// The reboiler's 138 assignments: the globals, the sizing of its sub-model arrays (run before and
// after the rest), the defaults and the option chains of the efficiency and the duty.
#include <initializer_list>

#include "models/column/krd_assign.h"
#include "reboilerkrd.h"

using Reb = VQ_REBOILERKRD;

namespace {
bool NotEmpty(const VQ_Set& set) { return VQ_SetValue() != set.v(); }
VQ_SetValue One(bool holds) { return VQ_IntSetValue(1, holds ? 1 : 0); }
}  // namespace

void Reb::AssignValues(Assigner& A) {
  AssignKrdGlobals(A, *this);
  A.TwoPass([&] { SubModels(A); },
            [&] {
              Settings(A);
              Vessel(A);
              Feeds(A);
              Bypass(A);
              OptionChains(A);
            });
}

// Statements 32 to 42. The comparisons read nothing but the options, so each is made once here.
void Reb::SubModels(Assigner& A) {
  const bool twoPhase = SameText(VALIDPHASES.v(), "Vapor-Liquid");
  const bool water = !twoPhase && SameText(VALIDPHASES.v(), "Vapor-Liquid-FreeWater");
  const bool none = SameText(THERMALEFFTYPE.v(), "None");
  const bool feedTwoPhase = SameText(FEEDVALIDPHASES.v(), "Vapor-Liquid");
  const bool feedWater = SameText(FEEDVALIDPHASES.v(), "Vapor-Liquid-FreeWater");
  A.set(32, VQ_PFLASH2_SET1, One(twoPhase && none));
  A.set(33, VQ_PFLASH2EQ_SET1, One(twoPhase && !none));
  A.set(34, VQ_PFLASH2W_SET1, One(water && none));
  A.set(35, VQ_PFLASH2WEQ_SET1, One(water && !none));
  A.set(36, VQ_PVAPOUT_SET1, One(SameText(THERMALEFFTYPE.v(), "Vapor")));
  A.set(37, VQ_PVAPOUT2_SET1, One(NotEmpty(ABOVES)));
  A.set(38, VQ_PLIQOUT_SET1, One(SameText(THERMALEFFTYPE.v(), "Liquid")));
  A.set(39, VQ_PFLASH2AB_SET1, One(feedTwoPhase));
  A.set(40, VQ_PFLASH2WAB_SET1, One(feedWater));
  A.set(41, VQ_PFLASH2ON_SET1, One(feedTwoPhase));
  A.set(42, VQ_PFLASH2WON_SET1, One(feedWater));
}

// Statements 43 to 64. LIQUIDHEAD takes its default through its value attribute, the other two
// Yes/No options directly; HYPASS is sized by NHYPASS as it reads after statement 57.
void Reb::Settings(Assigner& A) {
  A.val(43, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(44, DEL_VL1, (*DEL_VL).v());
  A.val(45, DEL_VL2, (*DEL_VL).v());
  A.val(46, MJ_TO_GJ, 0.001);
  A.val(47, NSTAGE, 3);
  A.val(48, VALIDPHASES, "Vapor-Liquid");
  A.val(49, FEEDVALIDPHASES, "Vapor-Liquid");
  A.val(50, PUMPAB, VQ_SetValue());
  A.val(51, HEATOPT, "Constant duty");
  A.val(52, LMTDFLOWDIR, "Countercurrent");
  A.val(53, ORIENTATION, "Vertical");
  A.val(54, H_TYPE, "Flat");
  A.val(55, LIQUIDHEAD.VALUE(), "No");
  A.val(56, ONEDUM, 1);
  A.val(57, NHYPASS, 0);
  A.val(58, HYPASS, VQ_IntSetValue(1, NHYPASS.v()));
  A.val(59, EFFTYPE, "Vaporization");
  A.val(60, THERMALEFFTYPE, "None");
  A.val(61, COMPKOVEL, VQ_SetValue());
  A.val(62, COMPSUB, VQ_SetValue());
  A.val(63, EQHEATCAP, "No");
  A.val(64, ENVHTTRANS, "No");
}

// Statements 65 to 91: draws, holdups, geometry, the duty and the heating medium.
void Reb::Vessel(Assigner& A) {
  for (VQ_StringSetIter d(LIQDRAW.CONNECTIONS().v()); d.Next();) A.val(65, FL_OVER(d.v()), 0.0);
  for (VQ_StringSetIter d(VAPDRAW.CONNECTIONS().v()); d.Next();) A.val(66, FV_OVER(d.v()), 0.0);
  A.val(67, WD_OVER, 0.0);
  A.val(68, BOTTOMS_LIQ_OVER, 0.0);
  A.spec(69, E, VQ_SPEC_FREE);
  A.val(70, PHEAD, 0.0);
  A.val(71, PHEAD.LOWER(), 0);
  A.spec(72, VESHEAD, VQ_SPEC_FIXED);
  A.val(73, VESHEAD.VALUE(), 0);
  for (VQ_StringSetIter c(ComponentList().Components().v()); c.Next();) A.spec(74, MC(c.v()), VQ_SPEC_INITIAL);
  A.spec(75, V, VQ_SPEC_FIXED);
  A.val(76, QR, 0.0);
  A.spec(77, QR, VQ_SPEC_FIXED);
  A.val(78, QHT.LOWER(), -1e10);
  A.val(79, QHT.UPPER(), 1e10);
  int n = 80;
  for (VQ_Variable* fixed : std::initializer_list<VQ_Variable*>{&TMED, &UA, &TMED_IN, &HEATCP, &FL_MED, &LAMBDA_HEAT,
                                                                 &MASS_MED, &STAGEAREA})
    A.spec(n++, *fixed, VQ_SPEC_FIXED);
  A.val(88, EFFO, 1.0);
  A.spec(89, EFFO, VQ_SPEC_FIXED);
  A.spec(90, DIAM, VQ_SPEC_FIXED);
  A.spec(91, HT, VQ_SPEC_FIXED);
}

// Statements 92 to 114: even compositions, the feeds above the vessel and those on it.
void Reb::Feeds(Assigner& A) {
  const WVValue& components = ComponentList().Components().v();
  int n = 92;
  for (VQ_ARRAY_S<VQ_MOLEFRACTION>* x : {&Y, &Y_EQ, &X, &X_EQ, &X1, &X1_EQ, &X2, &X2_EQ})
    krd::EvenSplit(A, n++, components, *x);
  A.val(100, ABOVES, FAB.CONNECTIONS().v());
  krd::FeedFlashStart(A, 101, components, ABOVES, {&X_AB, &X1_AB, &X2_AB, &Y_AB}, P_RATAB);
  A.val(107, ONS_TOT, FON.CONNECTIONS().v());
  A.val(108, ONS, VQ_SetValue());
  A.val(109, ONSVAP, VQ_SetValue());
  krd::FeedFlashStart(A, 110, components, ONS, {&X_ON, &Y_ON}, P_RATON);
  if (SameText(EFFTYPE.v(), "Murphree") && NotEmpty(ONS)) A.val(114, COMPKOVEL, components);
}

// Statements 115 to 129: draw factors, thermal efficiency and bypass, equipment and environment.
void Reb::Bypass(Assigner& A) {
  for (VQ_StringSetIter d(LIQDRAW.CONNECTIONS().v()); d.Next();) A.val(115, FML(d.v()), 1.0);
  for (VQ_StringSetIter d(LIQDRAW.CONNECTIONS().v()); d.Next();) A.spec(116, FML(d.v()), VQ_SPEC_FIXED);
  krd::ThermalEfficiency(A, 117, EFF_THERMAL_VAP, EFF_THERMAL_LIQ, FV_BYPASS, FL_BYPASS);
  A.spec(123, EQUIPMASS, VQ_SPEC_FIXED);
  A.val(124, EQUIPMASS, 0.0);
  A.spec(125, EQUIPCP, VQ_SPEC_FIXED);
  A.val(126, EQUIPCP, 0.5);
  A.val(127, QENV, 0.0);
  A.spec(128, UENV, VQ_SPEC_FIXED);
  A.val(129, UENV, 0.0005);
}

// Statements 130 to 138. The Murphree hand-over addresses element 1 as pass 0 sized it: where the
// options moved on since, or the phases are neither of the two, the element is missing and the
// runtime refuses and records the write. "Murphree" without flashed or vapour feeds falls back.
void Reb::OptionChains(Assigner& A) {
  if (SameText(EFFTYPE.v(), "Murphree") && (NotEmpty(ONS) || NotEmpty(ONSVAP))) {
    if (!SameText(THERMALEFFTYPE.v(), "None")) {
      if (SameText(VALIDPHASES.v(), "Vapor-Liquid")) A.val(130, PFLASH2EQ(1).EFFTYPE, EFFTYPE.v());
      else A.val(131, PFLASH2WEQ(1).EFFTYPE, EFFTYPE.v());
    }
  } else {
    A.val(132, EFFTYPE, "Vaporization");
  }
  if (SameText(HEATOPT.v(), "Constant duty")) {
    if (NotEmpty(IN_HS.CONNECTIONS()) && Not(OUT_HS.CONNECTED.v())) A.spec(133, QR, VQ_SPEC_FREE);
    else A.spec(134, QR, VQ_SPEC_FIXED);
  } else if (SameText(HEATOPT.v(), "Constant temperature")) {
    A.spec(135, QR, VQ_SPEC_FREE);
  } else if (SameText(HEATOPT.v(), "LMTD")) {
    A.spec(136, QR, VQ_SPEC_FREE);
  } else if (SameText(HEATOPT.v(), "Dynamic")) {
    A.spec(137, QR, VQ_SPEC_FREE);
  } else if (SameText(HEATOPT.v(), "Condensing")) {
    A.spec(138, QR, VQ_SPEC_FREE);
  }
}
