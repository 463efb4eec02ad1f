// A cooler stage of a multistage compressor: the mixed feed of the forward feed mixer is cooled by
// a specified duty, flashed in the one property model its phase and electrolyte options select,
// and leaves as product vapour (or the whole mixture) and, when the knockout port is connected, as
// knockout liquid, after a fixed or calculated pressure drop; the heat ports balance the duty.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/mixer/inletmixerfwd.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

// Each text in the list ends with a double quote, the last one included. The spellings must agree
// with the constants below, because `Holds` compares VALIDPHASES with those: a text that matched
// none of them would leave all five property index sets empty.
VQ_TEXT_OPTION_TYPE(VQ_VALIDPHASETYPE_QUADELCOOLER, "Vapor-Liquid", "Vapor-Liquid\"Vapor-Liquid-Liquid\"Vapor-Only\"");

// The phase texts and answers the options are compared with.
namespace vq_quadelcooler {
// The phase text picks the property arrays and the answer decides between them: Vapor-Only takes
// PVAP or PEVAP by EFLASH, Vapor-Liquid takes PFLASH2 or PEFLASH2 by TRUECOMPS, and
// Vapor-Liquid-Liquid takes PFLASH3 with no further test. Being constexpr at namespace scope, the
// arrays have internal linkage, so several sources can include this header without clashing
// definitions.
constexpr char kVapourOnly[] = "Vapor-Only", kVapourLiquid[] = "Vapor-Liquid", kThreePhase[] = "Vapor-Liquid-Liquid",
               kYes[] = "Yes", kNo[] = "No", kFixed[] = "Fixed", kCalculated[] = "Calculated";
}  // namespace vq_quadelcooler

// A property array and its ISET row work as a pair: the set holds 1 when the options select that
// array and is empty otherwise. With VALIDPHASES at Vapor-Liquid and TRUECOMPS at No,
// VQ_PFLASH2_SET1 becomes 1..1 and the other four become 1..0, so at most one array has an
// element. A further property array needs both rows here and a row in `kSelections`. Y, X, X1 and
// X2 start at one over the number of components, 0.25 each for four. Keep line comments out of the
// list: the backslashes join the lines first, so one would swallow every row after it.
#define VQ_QUADELCOOLER_MEMBERS(ROW)                                                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                              \
  ROW(MEMBER, VQ_VALIDPHASETYPE_QUADELCOOLER, VALIDPHASES, "Valid phases")                                   \
  ROW(MEMBER, VQ_PRESOPTTYPE, PRESOPT, "Pressure drop option")                                               \
  ROW(MEMBER, VQ_REALPARAMETER, FRAC_MIN, nullptr)                                                           \
  ROW(MEMBER, VQ_FLOW_MOL, F, "Calculated molar flow rate")                                                  \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C0, "Pressure drop coefficient")                                         \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROPR, "Specified pressure drop")                                              \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROP, "Pressure drop")                                                         \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                             \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty")                                                                 \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Cooler temperature")                                                       \
  ROW(MEMBER, VQ_PRESSURE, P, "Cooler pressure")                                                             \
  ROW(MEMBER, VQ_ENTH_MOL, HDIFF, "Enthalpy difference")                                                     \
  ROW(MEMBER, VQ_PRESS_DIFF, LK_PDROP, "Pressure drop of liquid knockout stream")                            \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Molar density")                                                             \
  ROW(MEMBER, VQ_FRACTION, AVIN, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, LF, "Liquid molar fraction fraction")                                             \
  ROW(MEMBER, VQ_FRACTION, LF1, "Liquid 1 molar fraction fraction")                                          \
  ROW(MEMBER, VQ_FRACTION, LF2, "Liquid 2 molar fraction")                                                   \
  ROW(MEMBER, VQ_FRACTION, VF, "Vapor molar fraction")                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Enthalpy of liquid")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Enthalpy of liquid 1")                                                  \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Enthalpy of liquid 2")                                                  \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Enthalpy of vapor")                                                      \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor density")                                                        \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid density")                                                       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 density")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor mol. wt.")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid mol. wt.")                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 mol. wt.")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 mol. wt.")                                                       \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL_OUT, "Volumetric flow")                                                      \
  ROW(MEMBER, VQ_FLOW_VOL_VAP, FVOLV_OUT, "Volumetric vap flow")                                             \
  ROW(MEMBER, VQ_FLOW_VOL_LIQ, FVOLL_OUT, "Volumetric liq flow")                                             \
  ROW(MEMBER, VQ_FRACTION, BETA, "Split fractions")                                                          \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GEN, "Electrolyte chemistry component generation rate", ComponentList()) \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                             \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                   \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                          \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                             \
  ROW(MEMBER, VQ_YESNO, EFLASH, "Flash uses True Components")                                                \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information") \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_P, nullptr)                                                               \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_LK, nullptr)                                                              \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, nullptr)                                                               \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAP, nullptr, VQ_PVAP_SET1)                                        \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP_SET1, PVAP)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEVAP, nullptr, VQ_PEVAP_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PEVAP_SET1, PEVAP)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2, nullptr, VQ_PEFLASH2_SET1)                               \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2_SET1, PEFLASH2)                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)

// The class hands itself to its frame as a template argument and builds on the feed mixer, through
// which it gets IN_F, the port whose connections supply the availabilities. Control in
// `AssignValues` runs from the globals to the index sets, then the settings, the electrolyte
// answers and the handed options, and then the index sets again, so that a changed EFLASH or
// TRUECOMPS moves element 1 to the right array.
class VQ_QUADELCOOLER : public VQ_Frame<VQ_QUADELCOOLER, VQ_INLETMIXERFWD> {
  // The member list is passed by name, and the container macro supplies the ROW that expands it.
  // The members must stay publicly reachable under these names and types, since `kSelections`
  // holds pointers to the index sets and the YES/NO options, and free functions such as `Holds`
  // read them.
  VQ_CONTAINER(VQ_QUADELCOOLER, "Model", "QUADELCOOLER", VQ_QUADELCOOLER_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The lists of the equations, each also evaluated on current values by its exported function:
  // the feeds' largest availability, the incoming heat streams, the generation rates.
  using FeedMaximum = vq_frame::Maximum<VQ_QUADELCOOLER, const char*>;
  using PlainSum = vq_frame::Sum<VQ_QUADELCOOLER, const char*>;
  // Built from two functions, one giving the connection set of IN_F and one giving the AV of a
  // named connection. It holds no model, so one static object serves every cooler, and the model
  // is passed in at each evaluation.
  static const FeedMaximum kFeedAvailability;
  // `kHeatIn` adds Q over the connections of IN_HS, and `kGeneration` adds GEN over the component
  // list. Their element functions return a reference, so a list reaches the variable itself and
  // not a copy. GEN is assigned 0.0 for each component, so with three components the generation
  // sum starts at 0 + 0 + 0 = 0.
  static const PlainSum kHeatIn, kGeneration;
  // Passes n and x on unchanged to `kFeedAvailability`, as the next function does too. For the
  // same arguments and model state the two agree, and a change to that list alters both.
  double Max242154880(int n, double x);
  double Max242156576(int n, double x);
  double Sigma242101216();
  // This and the function after it both evaluate `kGeneration` on the model's current values, so
  // they share one definition of the sum.
  double Sigma242153152();
  double Sigma242157920();

 private:
  // Statements 11 to 44, between the two passes of the index sets.
  void Settings(Assigner& A);
  // Must run after `Settings`, which writes VALIDPHASES, and before `Handed`, which tests EFLASH
  // and TRUECOMPS. Its last callback sets EFLASH to Yes by statement 35 when there is chemistry
  // and to No by statement 38 when there is not. For a Vapor-Only cooler, a Yes moves the
  // selection from PVAP to PEVAP in the second pass of the index sets.
  void Electrolyte(Assigner& A);
  // Finds its two electrolyte arrays by position, rows 1 and 3 of `kSelections`, so reordering
  // that table would hand the options to the wrong elements. With Vapor-Only and EFLASH at Yes,
  // the PEVAP loops run once, for element 1, and the PEFLASH2 loops not at all. It also has to
  // follow `Settings`: that fixes LK_PDROP in statement 21, and statement 44 here frees it when
  // OUT_LK is connected and the model is pressure driven. In the opposite order the drop would end
  // up fixed.
  void Handed(Assigner& A);
};
