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

// The coefficient method and the flow basis of its power laws, which the thermosyphon reboiler
// has too.
#define VQ_COEFFICIENT_OPTION_TYPES(X, SUFFIX)                                                                    \
  X(VQ_HTCTYPE_##SUFFIX, "Fixed", "Film Coefficient\"Fixed\"Power-Law Medium\"Power-Law Process\"")            \
  X(VQ_FLOWTYPE_##SUFFIX, "Mass", "Mass\"Mole\"")
#define VQ_CONDENSER_OPTION_TYPES(X, SUFFIX)                                                                      \
  X(VQ_HEATOPTTYPE2_##SUFFIX, "Constant duty", "Constant duty\"Constant temperature\"Evaporating\"LMTD\"")      \
  VQ_COEFFICIENT_OPTION_TYPES(X, SUFFIX)                                                                          \
  X(VQ_HXTYPE_##SUFFIX, "Process on shell-side", "Process on shell-side\"Process on tube-side\"")
#define VQ_CONDENSER_OPTION_TYPE(NAME, DEFAULT, VALID) VQ_TEXT_OPTION_TYPE(NAME, DEFAULT, VALID);
VQ_CONDENSER_OPTION_TYPES(VQ_CONDENSER_OPTION_TYPE, CONDENSER)
VQ_CONDENSER_OPTION_TYPES(VQ_CONDENSER_OPTION_TYPE, CONDENSERKRD)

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

// The rigorous column's condenser, the refinery column's, and the thermosyphon reboiler, which
// builds the shared duty branches and the coefficient only.
extern const HeatNumbering kRigorous, kRefinery, kThermosyphon;

// The members the statements read, as each model holds them. Subcooling is the refinery
// condenser's alone: its option and its subcooled liquid temperature are null in the others. A
// model without the exchanger type (null CALCTYPE) has the process in the tubes. The heat arrives
// through a multiport (IN_HS) or one port (heatIn), the other being null.
struct HeatMembers {
  VQ_STRINGPARAMETER &HEATOPT, &HTCOPT, &HTCBASIS;
  VQ_STRINGPARAMETER* CALCTYPE;
  VQ_STRINGPARAMETER& LMTDFLOWDIR;
  VQ_STRINGPARAMETER* SUBCOOLED;
  VQ_REALVARIABLE &QR, &Q, &QHT, &QL, &T, *TL_SUB, &TMED, &TMED_IN, &TMED_OUT, &LMTD, &UA, &UA_REF, &A_EXCH,
      &FL_MED, &HEATCP, &LAMBDA_HEAT, &MW, &HTC_PROC, &HTC_MED, &HTC_PROC_REF, &HTC_MED_REF, &F_REF, &F_PROC_REF,
      &FM_REF, &FM_PROC_REF, &FM_MED_REF, &UEXP, &UEXP_PROC, &UEXP_MED, &D_O, &D_I, &KW;
  VQ_REALPARAMETER &EPS, &UCF6, &UCF15, &UCF18, &MJ_TO_GJ, &T_MIN, &T_MAX, &DELTA_T;
  VQ_MATERIALPORT& inlet;  // the process stream
  VQ_VQ_MIHEATPORT* IN_HS;
  VQ_HEATPORT& OUT_HS;
  VQ_REALVARIABLE& MASS_MED;
  VQ_HEATPORT* heatIn = nullptr;
};

// The duty and the medium's defaults, numbered on from `first`: the duty fixed at zero, the
// bounds of the transfer (the upper first, or the lower) and the medium's temperatures, the
// medium's data fixed (its heat capacity only where the model fixes it).
void AssignMedium(Assigner& A, const HeatMembers& m, int first, bool fixHeatCapacity, bool lowerFirst = false);

// The references and exponents of the power laws and the films' tube data, fixed at their
// defaults: twenty-one statements numbered from `first`, UA_REF taking UA's current value.
void AssignReferences(Assigner& A, const HeatMembers& m, int first);

// The coefficient option's assignments, thirteen statements numbered from `first`: UA free where
// a power law or the films give it, with its references taken from the current values, else fixed.
void AssignCoefficient(Assigner& A, const HeatMembers& m, int first);

// The heat-duty option's statements and the closure, in their groups.
void HeatDuty(EquationSink& s, const HeatNumbering& n, const HeatMembers& m);
// The branches of that option that the thermosyphon reboiler shares, and the balance of the heat
// ports that ends every branch: OUT_HS carries the duty less the heat that arrives.
void ConstantTemperature(EquationSink& s, const HeatNumbering& n, const HeatMembers& m);
void Lmtd(EquationSink& s, const HeatNumbering& n, const HeatMembers& m);
void Balance(EquationSink& s, const HeatNumbering& n, const HeatMembers& m, HeatStatement k, VQ_REALVARIABLE& duty);
// The coefficient option's statements, in their group.
void HeatCoefficient(EquationSink& s, const HeatNumbering& n, const HeatMembers& m);

}  // namespace condenser
