// The pumparound of a column: a draw taken through PUMPIN is heated or cooled, flashed by the one
// property sub-model that the valid phases (and true components) select, and returned as liquid
// through LIQOUT and vapour through VAPOUT. Duty, enthalpy change and pressure drop come from
// three procedure calls. The host creates it alone; the column reads its source and destination.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/column/column_members.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

// Made with the condenser, which holds the same free-water flash; the other property arrays are
// among the library's arrays.
#define VQ_PUMPAROUND_ARRAYS(X) X(VQ_ARRAY_I<VQ_PROPS_FLASH2W>)
// The list takes the macro to apply as its argument, so one list of array types can serve more
// than one expansion. PFLASH2W is the member that needs the type named here.
VQ_PUMPAROUND_ARRAYS(VQ_EXTERN_ARRAY)

// The kind of stage a return goes to.
VQ_TEXT_OPTION_TYPE(VQ_DESTPARAMETER_PUMPAROUND, "STAGE", "CONDENSER\"DECANTER\"STAGE\"");

// The phase texts that select a property model, and the true-component answers.
namespace vq_pumparound {
// The selecting code compares these as text, never by address: SameText decides the index sets,
// and s.Is picks the return equations. They are named arrays because FlashHolds takes them as
// template arguments, which a string literal cannot be. A spelling changed here reaches the index
// sets, the ties and the equation branches together, but not the literals in Settings, where the
// defaults "Vapor-Liquid" and "No" and the option list for the electrolyte are written out
// separately.
constexpr char kVapourOnly[] = "Vapor-Only", kLiquidOnly[] = "Liquid-Only", kLiquidFreeWater[] = "Liquid-FreeWater",
               kVapourLiquid[] = "Vapor-Liquid", kThreePhase[] = "Vapor-Liquid-Liquid",
               kVapourFreeWater[] = "Vapor-Liquid-FreeWater", kYes[] = "Yes", kNo[] = "No";
}  // namespace vq_pumparound

// Rows give kind, type, name and description, and an ARRAY row adds the set that indexes it: the
// component list for compositions and GEN, or its own ISET for a property model. The eight model
// sets hold element 1 or nothing, and their tests exclude one another. With VALIDPHASES
// "Vapor-Liquid" and TRUECOMPS "No", VQ_PFLASH2_SET1 gets the range 1 to 1 and the other seven get
// 1 to 0, which is empty. A new model needs its array, its set, a row in kSelections and ties
// under the same test.
#define VQ_PUMPAROUND_MEMBERS(ROW)                                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, SOURCESTAGE, "Source draw stage")                                               \
  ROW(MEMBER, VQ_VALIDSHORTPHASETYPE, SOURCEPHASE, "Source phase")                                                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, DESTVAP, "Vapor destination stage")                                             \
  ROW(MEMBER, VQ_DESTPARAMETER_PUMPAROUND, DESTVAPTYPE, "Vapor destination type")                                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, DESTLIQ, "Liquid destination stage")                                            \
  ROW(MEMBER, VQ_DESTPARAMETER_PUMPAROUND, DESTLIQTYPE, "Liquid destination type")                                 \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                                    \
  ROW(MEMBER, VQ_LIQIDMETHODPARAM, LIQIDMETHOD, "Liquid phase identification method")                              \
  ROW(MEMBER, VQ_STRINGSET, KEYCOMPS, "Key components")                                                            \
  ROW(INLET, VQ_MATERIALPORT, PUMPIN, nullptr)                                                                     \
  ROW(OUTLET, VQ_MATERIALPORT, LIQOUT, nullptr)                                                                    \
  ROW(OUTLET, VQ_MATERIALPORT, VAPOUT, nullptr)                                                                    \
  ROW(INLET, VQ_HEATPORT, IN_HS, nullptr)                                                                          \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                                                   \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Pressure drop")                                                              \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                                   \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty")                                                                       \
  ROW(MEMBER, VQ_FRACTION, LF, "Liquid fraction")                                                                  \
  ROW(MEMBER, VQ_FRACTION, LF1, "Liquid 1 fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, LF2, "Liquid 2 fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, VF, "Vapor fraction")                                                                   \
  ROW(MEMBER, VQ_FRACTION, BETA, "Liquid split fraction")                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                               \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                         \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                        \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Heater temperature")                                                             \
  ROW(MEMBER, VQ_PRESSURE, P, "Heater pressure")                                                                   \
  ROW(MEMBER, VQ_ENTH_MOL, H_DIFF, nullptr)                                                                        \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, GEN, "Electrolyte chemistry component generation rate", ComponentList())   \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FT, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZT, nullptr, ComponentList())                                            \
  VQ_CHEMISTRY_LINK_MEMBERS(ROW)                                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAP, nullptr, VQ_PVAP_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP_SET1, PVAP)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQ, nullptr, VQ_PLIQ_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ_SET1, PLIQ)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQ, nullptr, VQ_PELIQ_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQ_SET1, PELIQ)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLIQW, nullptr, VQ_PLIQW_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQW_SET1, PLIQW)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2, nullptr, VQ_PEFLASH2_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2_SET1, PEFLASH2)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2W, nullptr, VQ_PFLASH2W_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W_SET1, PFLASH2W)

// AssignValues chooses the property model and sets defaults; Eqns then ties that model's variables
// to the ones declared here, and the balances are written on these alone, whichever model is
// active. For a "Vapor-Liquid" draw of 100 with LF 0.4 and TRUECOMPS "No", LIQOUT.F is 40 and the
// mole balance leaves 60 for VAPOUT.F. With two liquids and vapour, LF is LF1 + LF2 and BETA is
// the first liquid's share: 0.3 and 0.2 give LF 0.5 and BETA 0.6.
class VQ_PUMPAROUND : public VQ_Frame<VQ_PUMPAROUND, VQ_GENERICMODEL> {
  // The assignments and the tie tables reach these members by pointer to member, such as
  // &Pump::PVAP, so a row that is renamed or given another type must be changed there too. GLOBAL
  // rows are used through a dereference, as in *T_MAX, while MEMBER rows are used directly.
  VQ_CONTAINER(VQ_PUMPAROUND, "Model", "PUMPAROUND", VQ_PUMPAROUND_MEMBERS)
  void AssignValues(Assigner& A);
  // Ties come first, then the mole balance, the returns and the state equations, which keeps the
  // statements in the order 1 to 92. Both returns share one temperature and pressure: a draw at 10
  // bar with P_DROP 0.5 gives 9.5 bar for P, VAPOUT and LIQOUT. QR passes through the temperature
  // limits to give Q, Q and the draw's flow give H_DIFF, and H_DIFF closes the energy balance. A
  // phase text that matches no branch leaves statement 82 empty, yet the other statements are
  // still built.
  void Eqns(EquationSink& s);

  // The generation rates summed over the component list: on current values, and as the SIGMA
  // list of the true-component mole balance.
  double Sigma242615616();
  // One object serves both uses, so the number and the equation run over the same components and
  // the same GEN elements. The balance sets PUMPIN.F equal to FT times one minus this sum: a draw
  // of 100 with rates summing to 0.2 gives FT 125. With TRUECOMPS "No" the balance uses neither FT
  // nor the sum.
  static const vq_frame::Sum<VQ_PUMPAROUND, const char*> kGeneration;

 private:
  // Assignments 14 to 48, between the two passes of the index sets.
  void Settings(Assigner& A);
  // Must follow Settings, because it copies VALIDPHASES and CHEMISTRYNAME into the chosen model
  // and tests TRUECOMPS, all handled there. It also frees QR, which Settings has just fixed. With
  // IN_HS connected and OUT_HS not, the equations set OUT_HS.Q to zero and so QR to IN_HS.Q; an
  // incoming 5 makes QR 5, which a QR still fixed at 0 would contradict. Its loops run once or not
  // at all, as the tested set has one element or none.
  void Handed(Assigner& A);
};
