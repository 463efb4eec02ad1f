// A control valve's characteristic: the valve coefficient from the opening by one of six built-in
// curves or a user table, and the valve's pressure recovery and pressure drop ratio factors,
// fixed or read from user tables by the table procedure. The host creates it alone and links FL
// and XT to the valve's own variables.
#pragma once
#include "kelbrin.h"
#include "models/pressure/performance_curves.h"
#include "registry.h"
#include "types.h"

VQ_TEXT_OPTION_TYPE(VQ_VALVECHAR_VALTYPE, "LINEAR",
                    "EQUAL-PERCENTAGE\"HYPERBOLIC\"LINEAR\"NONE\"PARABOLIC\"QUICK-OPENING\"SQUARE-ROOT\"USRTAB\"");
// The openings of the table points: an array no other container holds.
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_PERCENT>)

#define VQ_VALTYPE_MEMBERS(ROW)                                                                        \
  ROW(EXTERNAL, VQ_CONSTANT, FL)                                                                       \
  ROW(EXTERNAL, VQ_FRACTION, XT)                                                                       \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKVERSION, nullptr)                                               \
  ROW(MEMBER, VQ_VALVECHAR_VALTYPE, CHAR_EQN, "Valve characteristic")                                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NPTS, "No. of user points")                                         \
  ROW(MEMBER, VQ_INTEGERSET, NPOINTS, nullptr)                                                         \
  ROW(MEMBER, VQ_INTEGERPARAMETER, CVOPT, "CV calculation opt")                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, XTOPT, "XT calculation opt")                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, FLOPT, "FL calculation opt")                                        \
  ROW(MEMBER, VQ_CONSTANT, CVMAX, "Maximum valve coefficient")                                         \
  ROW(MEMBER, VQ_CONSTANT, CV, "Valve coefficient")                                                    \
  ROW(MEMBER, VQ_PERCENT, POS, "Valve open position")                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PERCENT>, POSX, "Valve % Opening", NPOINTS)                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_CONSTANT>, CVAL, "Valve coefficient", NPOINTS)                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_CONSTANT>, FLVAL, "Pressure recovery factor", NPOINTS)                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, XTVAL, "Pressure drop ratio factor", NPOINTS)                    \
  ROW(MEMBER, VQ_CONSTANT, CVLOW, nullptr)                                                             \
  ROW(MEMBER, VQ_CONSTANT, CVUP, nullptr)                                                              \
  ROW(MEMBER, VQ_CONSTANT, FLLOW, nullptr)                                                             \
  ROW(MEMBER, VQ_CONSTANT, FLUP, nullptr)                                                              \
  ROW(MEMBER, VQ_FRACTION, XTLOW, nullptr)                                                             \
  ROW(MEMBER, VQ_FRACTION, XTUP, nullptr)                                                              \
  ROW(MEMBER, VQ_YESNO, FL_DAT, "Pressure recovery factor data available")                             \
  ROW(MEMBER, VQ_YESNO, XT_DAT, "Pressure drop ratio factor data available")

class VQ_VALTYPE : public VQ_Frame<VQ_VALTYPE, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_VALTYPE, "Model", "VALTYPE", VQ_VALTYPE_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
};

namespace vq_valtype {
// The built-in characteristics, tried in this order after the table calls: the first whose
// option text CHAR_EQN holds gives CV from POS; "USRTAB" comes after them, "NONE" gives nothing.
struct Characteristic {
  const char* name;
  const char* option;
  Expr (*residual)(VQ_VALTYPE& m);
};
extern const Characteristic kCharacteristics[6];

// The calls of the table procedure: the table, its limits and option integer, and the output.
struct TableCall {
  const char* name;
  int group;
  int id;
  const char *table, *lower, *upper, *option, *output;
};
extern const TableCall kTableCalls[7];
}  // namespace vq_valtype
