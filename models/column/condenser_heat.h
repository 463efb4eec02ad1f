// What the column's two condensers share: their option types (each condenser its own four, alike
// but for the name) and the heat-transfer statements: the duty by the heat-duty option, the
// heat-port closure, and UA by the coefficient option. The statements are written once; each
// condenser gives its groups, names and call identifiers in a row of the numbering table.
#pragma once
#include "arrays.h"
#include "assign.h"
#include "kelbrin_models.h"
#include "sink.h"
#include "types.h"

#define VQ_CONDENSER_OPTION_TYPES(X, SUFFIX)                                                                      \
  X(VQ_HEATOPTTYPE2_##SUFFIX, "Constant duty", "Constant duty\"Constant temperature\"Evaporating\"LMTD\"")      \
  X(VQ_HTCTYPE_##SUFFIX, "Fixed", "Film Coefficient\"Fixed\"Power-Law Medium\"Power-Law Process\"")            \
  X(VQ_FLOWTYPE_##SUFFIX, "Mass", "Mass\"Mole\"")                                                              \
  X(VQ_HXTYPE_##SUFFIX, "Process on shell-side", "Process on shell-side\"Process on tube-side\"")
#define VQ_CONDENSER_OPTION_TYPE(NAME, DEFAULT, VALID) VQ_TEXT_OPTION_TYPE(NAME, DEFAULT, VALID);
#define VQ_CONDENSER_OPTION_HANDLES(NAME, ...) VQ_EXTERN_HANDLES(NAME)
VQ_CONDENSER_OPTION_TYPES(VQ_CONDENSER_OPTION_TYPE, CONDENSER)
VQ_CONDENSER_OPTION_TYPES(VQ_CONDENSER_OPTION_TYPE, CONDENSERKRD)
VQ_CONDENSER_OPTION_TYPES(VQ_CONDENSER_OPTION_HANDLES, CONDENSER)
VQ_CONDENSER_OPTION_TYPES(VQ_CONDENSER_OPTION_HANDLES, CONDENSERKRD)

namespace condenser {

// The statements of the heat-duty option in order, the subcooled variants beside their plain form,
// and the heat-port closure last.
enum HeatStatement {
  kDutyCall, kDutyCallSubcooled, kDutyBalance,
  kTemperatureDuty, kTemperatureUA, kTemperatureUASubcooled, kTemperatureBalance,
  kLmtdDuty, kLmtdUA, kLmtdMedium, kLmtdCall, kLmtdCallSubcooled, kLmtdBalance,
  kEvaporatingDuty, kEvaporatingTransfer, kEvaporatingLatent, kEvaporatingMax, kEvaporatingBalance,
  kClosure,
  kHeatStatements
};

// One condenser's row of the numbering table. A statement without a name is not built: a model
// without subcooling has no subcooled variants, one without a closure group no closure.
struct HeatNumbering {
  int dutyGroup, closureGroup, coefficientGroup;
  const char* names[kHeatStatements];
  int ids[kHeatStatements];  // the identifiers of the call statements
  bool balanceAlways;        // otherwise only while OUT_HS is connected
};

// The rigorous column's condenser and the refinery column's.
extern const HeatNumbering kRigorous, kRefinery;

// The members the statements read, as each condenser holds them. Subcooling is the refinery
// condenser's alone: its option and its subcooled liquid temperature are null in the other.
struct HeatMembers {
  VQ_STRINGPARAMETER &HEATOPT, &HTCOPT, &HTCBASIS, &CALCTYPE, &LMTDFLOWDIR;
  VQ_STRINGPARAMETER* SUBCOOLED;
  VQ_REALVARIABLE &QR, &Q, &QHT, &QL, &T, *TL_SUB, &TMED, &TMED_IN, &TMED_OUT, &LMTD, &UA, &UA_REF, &A_EXCH,
      &FL_MED, &HEATCP, &LAMBDA_HEAT, &MW, &HTC_PROC, &HTC_MED, &HTC_PROC_REF, &HTC_MED_REF, &F_REF, &F_PROC_REF,
      &FM_REF, &FM_PROC_REF, &FM_MED_REF, &UEXP, &UEXP_PROC, &UEXP_MED, &D_O, &D_I, &KW;
  VQ_REALPARAMETER &EPS, &UCF6, &UCF15, &UCF18, &MJ_TO_GJ, &T_MIN, &T_MAX, &DELTA_T;
  VQ_MATERIALPORT& inlet;  // the process vapour
  VQ_VQ_MIHEATPORT& IN_HS;
  VQ_HEATPORT& OUT_HS;
  VQ_REALVARIABLE& MASS_MED;
};

// The duty and the medium's defaults, numbered on from `first`: the duty fixed at zero, the
// bounds of the transfer and the medium's temperatures, the medium's data fixed (its heat
// capacity only where the condenser fixes it).
void AssignMedium(Assigner& A, const HeatMembers& m, int first, bool fixHeatCapacity);

// The coefficient option's assignments, thirteen statements numbered from `first`: UA free where
// a power law or the films give it, with its references taken from the current values, else fixed.
void AssignCoefficient(Assigner& A, const HeatMembers& m, int first);

// The heat-duty option's statements and the closure, in their groups.
void HeatDuty(EquationSink& s, const HeatNumbering& n, const HeatMembers& m);
// The coefficient option's statements, in their group.
void HeatCoefficient(EquationSink& s, const HeatNumbering& n, const HeatMembers& m);

}  // namespace condenser
