#include "condenser.h"

#include "electrolyte.h"
#include "helpers.h"

VQ_CONDENSER_ARRAYS(VQ_INSTANTIATE_ARRAY)

using Cond = VQ_CONDENSER;

namespace {

// The flash that the valid phases and true components select, as statements 10 to 13 size it.
bool TwoPhase(Cond& m, const char* trueComps) {
  return SameText(m.VALIDPHASES.v(), "Vapor-Liquid") && SameText(m.TRUECOMPS.v(), trueComps);
}
}  // namespace

void Cond::AssignValues(Assigner& A) {
  A.val(1, *DELTA_T, 5.0);
  A.val(2, *EPS, 1e-05);
  A.val(3, *GLOBALPDRIVEN, false);
  A.val(4, *GLOBALTIMESCALER, 3600.0);
  A.val(5, *T_MAX, 9726.85);
  A.val(6, *T_MIN, -253.15);
  A.val(7, *UCF15, 1000.0);
  A.val(8, *UCF18, 1000000.0);
  A.val(9, *UCF6, 0.0036);
  A.TwoPass(
      [&] {
        A.set(10, VQ_PFLASH2_SET1, VQ_IntSetValue(1, TwoPhase(*this, "No") ? 1 : 0));
        A.set(11, VQ_PEFLASH2_SET1, VQ_IntSetValue(1, TwoPhase(*this, "Yes") ? 1 : 0));
        A.set(12, VQ_PFLASH3_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Vapor-Liquid-Liquid") ? 1 : 0));
        A.set(13, VQ_PFLASH2W_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Vapor-Liquid-FreeWater") ? 1 : 0));
      },
      [&] {
        Defaults(A);
        Coefficients(A);
        Electrolyte(A);
        A.val(74, ISEXTERNAL, false);
        // The external condenser's heat stream leaves through OUT_CHS; the runtime links it once.
        if (ISEXTERNAL.v() && OUT_CHS.CONNECTED.v())
          Connection(A.b(), A.a(), 75, _zqlexpEmptyContainer, OUT_HS, OUT_CHS);
        DutyAndCoefficient(A);
      });
}

void Cond::Defaults(Assigner& A) {
  A.val(14, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(15, MJ_TO_GJ, 0.001);
  A.val(16, VALIDPHASES, "Vapor-Liquid");
  A.val(17, HEATOPT, "Constant duty");
  A.val(18, LMTDFLOWDIR, "Countercurrent");
  condenser::AssignMedium(A, Heat(), 19, true);
  // An even composition; the divisor is taken anew for each member, as the size of the list.
  const WVValue& components = ComponentList().Components().v();
  int n = 36;
  for (VQ_ARRAY_S<VQ_MOLEFRACTION>* x : {&X, &X1, &X2, &Y}) {
    for (VQ_StringSetIter c(components); c.Next();) A.val(n, (*x)(c.v()), 1.0 / SizeOfSet(components));
    ++n;
  }
  A.val(40, T.UPPER(), (*T_MAX).v());
  A.val(41, T.LOWER(), (*T_MIN).v());
}

// Statements 42 to 64: the references and exponents of the power laws and films, fixed; plain
// components and no generation until the electrolyte statements say otherwise.
void Cond::Coefficients(Assigner& A) {
  condenser::AssignReferences(A, Heat(), 42);
  A.val(63, TRUECOMPS, "No");
  for (VQ_StringSetIter c(ComponentList().Components().v()); c.Next();) A.val(64, GEN(c.v()), 0.0);
}

// Statements 65 to 73: true components by the list's chemistry, handed to the electrolyte flash.
// The flash's condition is read after 70 or 71, while its set still has the size of the first
// pass: on the round that switches true components on, element 1 is missing and the runtime
// refuses and records the two statements; the next round, with the element made, sets it.
void Cond::Electrolyte(Assigner& A) {
  AssignElectrolyte(A, ComponentList(), {GLOBALCHEM, SIMAPP, CHEMID, CHEMISTRYNAME, SSIMAPP, TRUECOMPS, VALIDPHASES},
                    {65, 66, 67, 68, 69, 70, 71}, "Vapor-Liquid\"");
  for (int i : OneTo(TwoPhase(*this, "Yes") ? 1 : 0))
    A.val(72, PEFLASH2(i).VALIDPHASES, VALIDPHASES.v());
  for (int i : OneTo(TwoPhase(*this, "Yes") ? 1 : 0))
    A.name(73, PEFLASH2(i).CHEMISTRYNAME, (*CHEMISTRYNAME).v().v());
}

// Statements 76 to 93: QR free where the equations give it, UA free where a
// coefficient option gives it, with the references taken from the current values.
void Cond::DutyAndCoefficient(Assigner& A) {
  if (SameText(HEATOPT.v(), "Constant duty")) {
    if (IN_HS.CONNECTIONS().v() != VQ_SetValue(WVValue::kSet) && Not(OUT_HS.CONNECTED.v())) A.spec(76, QR, VQ_SPEC_FREE);
    else A.spec(77, QR, VQ_SPEC_FIXED);
  } else if (SameText(HEATOPT.v(), "Constant temperature")) {
    A.spec(78, QR, VQ_SPEC_FREE);
  } else if (SameText(HEATOPT.v(), "LMTD")) {
    A.spec(79, QR, VQ_SPEC_FREE);
  } else if (SameText(HEATOPT.v(), "Evaporating")) {
    A.spec(80, QR, VQ_SPEC_FREE);
  }
  condenser::AssignCoefficient(A, Heat(), 81);
}

condenser::HeatMembers Cond::Heat() {
  return {HEATOPT,      HTCOPT,      HTCBASIS, &CALCTYPE,    LMTDFLOWDIR, nullptr, QR,          Q,
          QHT,          QL,          T,        nullptr,     TMED,        TMED_IN, TMED_OUT,    LMTD,
          UA,           UA_REF,      A_EXCH,   FL_MED,      HEATCP,      LAMBDA_HEAT, MW,      HTC_PROC,
          HTC_MED,      HTC_PROC_REF, HTC_MED_REF, F_REF,   F_PROC_REF,  FM_REF,  FM_PROC_REF, FM_MED_REF,
          UEXP,         UEXP_PROC,   UEXP_MED, D_O,         D_I,         KW,      *EPS,        *UCF6,
          *UCF15,       *UCF18,      MJ_TO_GJ, *T_MIN,      *T_MAX,      *DELTA_T, VAPIN,      &IN_HS,
          OUT_HS,       MASS_MED};
}

void Cond::Eqns(EquationSink& s) {
  const condenser::HeatMembers heat = Heat();
  FlashTies(s);
  Outlet(s);
  Balances(s);
  PressureAndTemperature(s);
  condenser::HeatDuty(s, condenser::kRigorous, heat);
  Mixture(s);
  MolarVolume(s);
  condenser::HeatCoefficient(s, condenser::kRigorous, heat);
}
