#include "thermosyphon.h"

#include <iterator>

#include "electrolyte.h"
#include "helpers.h"


using TS = VQ_THERMOSYPHON;

namespace {

// The flash of vapour and one liquid, on apparent or on true components, as statements 12 and 13
// size it and 77 and 78 reach it.
bool TwoPhase(TS& m, const char* trueComps) {
  return SameText(m.VALIDPHASES.v(), "Vapor-Liquid") && SameText(m.TRUECOMPS.v(), trueComps);
}

VQ_Set& Components(TS& m) { return static_cast<VQ_STRINGSET&>(m.ComponentList()); }
}  // namespace

const TS::Sum TS::kGeneration{Components, [](TS& m, const char* c) -> VQ_REALVARIABLE& { return m.GEN(c); }};

double TS::Sigma242570208() { return kGeneration.Value(*this); }

void TS::AssignValues(Assigner& A) {
  A.val(1, *DEL_VL, -0.005);
  A.val(2, *DELTA_T, 5.0);
  A.val(3, *EPS, 1e-05);
  A.val(4, *GLOBALTIMESCALER, 3600.0);
  A.val(5, *P_MAX, 500.0);
  A.val(6, *P_MIN, 1e-05);
  A.val(7, *T_MAX, 9726.85);
  A.val(8, *T_MIN, -253.15);
  A.val(9, *UCF15, 1000.0);
  A.val(10, *UCF18, 1000000.0);
  A.val(11, *UCF6, 0.0036);
  A.TwoPass(
      [&] {
        A.set(12, VQ_PFLASH2_SET1, VQ_IntSetValue(1, TwoPhase(*this, "No") ? 1 : 0));
        A.set(13, VQ_PEFLASH2_SET1, VQ_IntSetValue(1, TwoPhase(*this, "Yes") ? 1 : 0));
        A.set(14, VQ_PFLASH3_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Vapor-Liquid-Liquid") ? 1 : 0));
        A.set(15, VQ_PFLASH2W_SET1, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), "Vapor-Liquid-FreeWater") ? 1 : 0));
      },
      [&] {
        Defaults(A);
        Electrolyte(A);
        DutyAndCoefficient(A);
      });
}

// Statements 16 to 69: the options' defaults, the duty and the medium, an even composition, the
// references of the power laws and films, plain components and no generation.
void TS::Defaults(Assigner& A) {
  const condenser::HeatMembers heat = Heat();
  A.val(16, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(17, MJ_TO_GJ, 0.001);
  A.val(18, VALIDPHASES, "Vapor-Liquid");
  A.val(19, HEATOPT, "Constant duty");
  A.val(20, LMTDFLOWDIR, "Countercurrent");
  A.val(21, P_DROPR, 0.0);
  A.spec(22, P_DROPR, VQ_SPEC_FIXED);
  condenser::AssignMedium(A, heat, 23, true, true);
  // The divisor is taken anew for each member, as the size of the list.
  const WVValue& components = ComponentList().Components().v();
  auto even = [&](int n, VQ_ARRAY_S<VQ_MOLEFRACTION>& x) {
    for (VQ_StringSetIter c(components); c.Next();) A.val(n, x(c.v()), 1.0 / SizeOfSet(components));
  };
  even(40, X);
  even(41, X1);
  even(42, X2);
  even(43, Y);
  A.val(44, T.UPPER(), (*T_MAX).v());
  A.val(45, T.LOWER(), (*T_MIN).v());
  condenser::AssignReferences(A, heat, 46);
  A.val(67, TRUECOMPS, "No");
  for (VQ_StringSetIter c(components); c.Next();) A.val(68, GEN(c.v()), 0.0);
  even(69, ZT);
}

// Statements 70 to 78: true components by the list's chemistry (with "Liquid-Only" or
// "Vapor-Liquid"), handed to the electrolyte flash. On the round that switches true components
// on, the flash's set still has the size of the first pass: element 1 is missing, the runtime
// refuses and records 77 and 78, and the next round, with the element made, sets it.
void TS::Electrolyte(Assigner& A) {
  AssignElectrolyte(A, ComponentList(), {GLOBALCHEM, SIMAPP, CHEMID, CHEMISTRYNAME, SSIMAPP, TRUECOMPS, VALIDPHASES},
                    {70, 71, 72, 73, 74, 75, 76}, "Liquid-Only\"Vapor-Liquid\"");
  for (int i : OneTo(TwoPhase(*this, "Yes") ? 1 : 0))
    A.val(77, PEFLASH2(i).VALIDPHASES, VALIDPHASES.v());
  for (int i : OneTo(TwoPhase(*this, "Yes") ? 1 : 0))
    A.name(78, PEFLASH2(i).CHEMISTRYNAME, (*CHEMISTRYNAME).v().v());
}

// Statements 79 to 98: QR fixed for a constant duty and free where the equations give it, the
// medium's outlet temperature an initial value for the dynamic medium; QR free again while heat
// arrives with OUT_HS unconnected; then the coefficient option.
void TS::DutyAndCoefficient(Assigner& A) {
  struct Duty {
    const char* option;
    VQ_SpecType spec;
    bool mediumHoldup;  // the medium's outlet temperature starts from its value
  };
  static constexpr Duty kDuties[] = {{"Constant duty", VQ_SPEC_FIXED, false},
                                     {"Constant temperature", VQ_SPEC_FREE, false},
                                     {"LMTD", VQ_SPEC_FREE, false},
                                     {"Condensing", VQ_SPEC_FREE, false},
                                     {"Dynamic", VQ_SPEC_FREE, true}};
  for (int k = 0; k < static_cast<int>(std::size(kDuties)); ++k) {
    if (!SameText(HEATOPT.v(), kDuties[k].option)) continue;
    A.spec(79 + k, QR, kDuties[k].spec);
    if (kDuties[k].mediumHoldup) A.spec(84, TMED_OUT, VQ_SPEC_INITIAL);
    break;
  }
  if (IN_HS.CONNECTED.v() && Not(OUT_HS.CONNECTED.v())) A.spec(85, QR, VQ_SPEC_FREE);
  condenser::AssignCoefficient(A, Heat(), 86);
}

condenser::HeatMembers TS::Heat() {
  return {HEATOPT,      HTCOPT,       HTCBASIS,    nullptr, LMTDFLOWDIR, nullptr,     QR,       Q,
          QHT,          QL,           T,           nullptr, TMED,        TMED_IN,     TMED_OUT, LMTD,
          UA,           UA_REF,       A_EXCH,      FL_MED,  HEATCP,      LAMBDA_HEAT, MW,       HTC_PROC,
          HTC_MED,      HTC_PROC_REF, HTC_MED_REF, F_REF,   F_PROC_REF,  FM_REF,      FM_PROC_REF, FM_MED_REF,
          UEXP,         UEXP_PROC,    UEXP_MED,    D_O,     D_I,         KW,          *EPS,     *UCF6,
          *UCF15,       *UCF18,       MJ_TO_GJ,    *T_MIN,  *T_MAX,      *DELTA_T,    PUMPIN,   nullptr,
          OUT_HS,       MASS_MED,     &IN_HS};
}
