// One side of a heat exchanger: one fluid through one zone, the zone element of the multi-stream
// exchanger and a container of its own. It has no ports: its inlet and its two outlets are plain
// variables that the holder's equations connect. Eighteen property sub-model arrays of none or one
// element each, nine for the inlet and nine for the outlet, are sized from the options in the
// assignments; nothing in construction depends on an option.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/exchanger/exchanger_stream_members.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

// The kind of top-level model that holds the side: an exchanger of its own or a zone of the
// multi-stream one.
VQ_TEXT_OPTION_TYPE(VQ_MAINMODELTYPE_KALORSIDE, "Kalor", "Kalor\"MKalor\"");

// The array instance the side is the first to hold; those compiled with the containers that held
// them first (the solid model and the solids' flows with the reactor vessel, the free-water flash
// with the condenser, the molar enthalpies with the kinetics).
#define VQ_KALORSIDE_ARRAYS(X) X(VQ_ARRAY_S<VQ_MOLEFRACTION_WIDE>)
// These two array types are declared here but not instantiated by kalorside.cpp, which hands only
// VQ_KALORSIDE_ARRAYS to VQ_INSTANTIATE_ARRAY. Which list a type stands in therefore decides who
// compiles it: a type moved up to the first list would be instantiated a second time, and a type
// added here needs another source file that instantiates it, or the link fails. VQ_PROPS_SOLID
// serves PSOL_IN and PSOL, VQ_PROPS_FLASH2W serves PFLASH2W_IN and PFLASH2W.
#define VQ_KALORSIDE_SHARED_ARRAYS(X) \
  X(VQ_ARRAY_I<VQ_PROPS_SOLID>)       \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH2W>)
// Both lists are given the extern form ahead of the class, whose members use these array types, so
// that a file including this header relies on the one compiled instance and makes none of its own.
// In kalorside.cpp the instantiation of the first list comes after this declaration, and C++ asks
// for that order when both stand in one source file. A new array type has to go into one of the
// two lists to be treated this way.
VQ_KALORSIDE_ARRAYS(VQ_EXTERN_ARRAY)
VQ_KALORSIDE_SHARED_ARRAYS(VQ_EXTERN_ARRAY)

// A property sub-model array over its own index set, declared before the set and registered after it.
#define VQ_KALORSIDE_PROPS(ROW, TYPE, NAME) \
  ROW(ARRAY, VQ_ARRAY_I<TYPE>, NAME, nullptr, VQ_##NAME##_SET1) ROW(ISET, VQ_INTEGERSET, VQ_##NAME##_SET1, NAME)

#define VQ_KALORSIDE_MEMBERS(ROW)                                                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMAX, "Pressure drop upper limit (bar)")                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMIN, nullptr)                                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                              \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                         \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                        \
  ROW(GLOBAL, VQ_REALPARAMETER, KTC, "TrueComps tuning parameter for fictitious controller")               \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                      \
  ROW(EXTERNAL, VQ_YESNO, FEEDFLASH)                                                                       \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKVERSION, nullptr)                                                   \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "The model is pressure driven")                                \
  ROW(MEMBER, VQ_MAINMODELTYPE_KALORSIDE, MAINMODEL, "Type of top-level model")                            \
  ROW(MEMBER, VQ_PRESOPTTYPE, PRESOPT, "Pressure drop option")                                             \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                            \
  ROW(MEMBER, VQ_LOGICALPARAMETER, DECANT, nullptr)                                                        \
  ROW(MEMBER, VQ_REALPARAMETER, FRAC_MIN, "Minimum liquid/vapor fractions for ramping")                    \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C0, "Pressure drop coefficient")                                       \
  ROW(MEMBER, VQ_FLOW_MOL_REV, F, "Molar flow rate")                                                       \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROP, "Pressure change")                                                     \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROPC, nullptr)                                                              \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROPR, "Specified pressure change")                                          \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Duty")                                                                      \
  ROW(MEMBER, VQ_FRACTION, BETA_IN, "Inlet split fraction")                                                \
  ROW(MEMBER, VQ_ENTH_MOL, H_IN, "Inlet mixture molar enthalpy")                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_IN, "Inlet liquid molar enthalpy")                                       \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_IN, "Inlet liquid 1 molar enthalpy")                                    \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_IN, "Inlet liquid 2 molar enthalpy")                                    \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_IN, "Inlet vapor molar enthalpy")                                        \
  ROW(MEMBER, VQ_FRACTION, LF_IN, "Inlet liquid fraction")                                                 \
  ROW(MEMBER, VQ_FRACTION, LF1_IN, "Inlet liquid 1 fraction")                                              \
  ROW(MEMBER, VQ_FRACTION, LF2_IN, "Inlet liquid 2 fraction")                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_IN, "Inlet total molar weight")                                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_IN, "Inlet liquid molar weight")                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_IN, "Inlet liquid 1 molar weight")                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_IN, "Inlet liquid 2 molar weight")                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_IN, "Inlet vapor molar weight")                                            \
  ROW(MEMBER, VQ_PRESSURE, P_IN, "Inlet pressure")                                                         \
  ROW(MEMBER, VQ_DENS_MOL, RHO_IN, "Inlet mixture molar density")                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_IN, "Inlet liquid molar density")                                      \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_IN, "Inlet liquid 1 molar density")                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_IN, "Inlet liquid 2 molar density")                                   \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_IN, "Inlet vapor molar density")                                       \
  ROW(MEMBER, VQ_TEMPERATURE, TIN, "Inlet temperature")                                                    \
  ROW(MEMBER, VQ_FRACTION, VF_IN, "Inlet molar vapor fraction")                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_IN, "Inlet liquid mole fraction", ComponentList())             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_IN, "Inlet liquid 1 mole fraction", ComponentList())          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_IN, "Inlet liquid 2 mole fraction", ComponentList())          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_IN, "Inlet vapor mole fraction", ComponentList())              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_IN, "Inlet mixture mole fraction", ComponentList())            \
  ROW(MEMBER, VQ_FRACTION, BETA, "Outlet split fraction")                                                  \
  ROW(MEMBER, VQ_ENTH_MOL, H, "Outlet mixture molar enthalpy")                                             \
  ROW(MEMBER, VQ_ENTH_MOL, HL, "Outlet liquid molar enthalpy")                                             \
  ROW(MEMBER, VQ_ENTH_MOL, HL1, "Outlet liquid 1 molar enthalpy")                                          \
  ROW(MEMBER, VQ_ENTH_MOL, HL2, "Outlet liquid 2 molar enthalpy")                                          \
  ROW(MEMBER, VQ_ENTH_MOL, HV, "Outlet vapor molar enthalpy")                                              \
  ROW(MEMBER, VQ_FRACTION, VF, "Outlet molar vapor fraction")                                              \
  ROW(MEMBER, VQ_FRACTION, LF, "Outlet molar liquid fraction")                                             \
  ROW(MEMBER, VQ_FRACTION, LF1, "Outlet molar liquid 1 fraction")                                          \
  ROW(MEMBER, VQ_FRACTION, LF2, "Outlet molar liquid 2 fraction")                                          \
  ROW(MEMBER, VQ_FRACTION, VL1F, nullptr)                                                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Outlet average molar weight")                                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Outlet liquid molar weight")                                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Outlet liquid 1 molar weight")                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Outlet liquid 2 molar weight")                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Outlet vapor molar weight")                                              \
  ROW(MEMBER, VQ_PRESSURE, P, "Outlet pressure")                                                           \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Outlet molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Outlet liquid molar density")                                        \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Outlet liquid 1 molar density")                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Outlet liquid 2 molar density")                                     \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Outlet vapor molar density")                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Outlet temperature")                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Outlet liquid mole fraction", ComponentList())               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Outlet liquid 1 mole fraction", ComponentList())            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Outlet liquid 2 mole fraction", ComponentList())            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Outlet vapor mole fraction", ComponentList())                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Outlet mixture mole fraction", ComponentList())              \
  VQ_EXCHANGER_CONNECTION_STATE(ROW)                                                                       \
  ROW(MEMBER, VQ_VOL_MOL, OUT_P_V, nullptr)                                                                \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AV, nullptr)                                                              \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_TREV, nullptr)                                                         \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_HREV, nullptr)                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_P_ZREV, nullptr, ComponentList())                            \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AVREV, nullptr)                                                           \
  ROW(MEMBER, VQ_FLOW_MOL, OUT_WD_F, nullptr)                                                              \
  ROW(MEMBER, VQ_PRESSURE, OUT_WD_P, nullptr)                                                              \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_WD_T, nullptr)                                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_WD_Z, nullptr, ComponentList())                              \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_WD_H, nullptr)                                                              \
  ROW(MEMBER, VQ_FRACTION, OUT_WD_AV, nullptr)                                                             \
  ROW(MEMBER, VQ_VOL_MOL, OUT_WD_V, nullptr)                                                               \
  ROW(MEMBER, VQ_TEMPERATURE, OTHERSIDEOUTT, nullptr)                                                      \
  ROW(MEMBER, VQ_YESNO, SOLIDSPRESENT, "NC or CI solids present?")                                         \
  ROW(MEMBER, VQ_INTEGERSET, NCSOLID, nullptr)                                                             \
  ROW(MEMBER, VQ_INTEGERSET, CISOLID, nullptr)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MASS>, IN_F_FM_NC, nullptr, NCSOLID)                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MASS>, IN_F_HM_NC, nullptr, NCSOLID)                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL>, IN_F_F_CI, nullptr, CISOLID)                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, IN_F_H_CI, nullptr, CISOLID)                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MASS>, OUT_F_FM_NC, nullptr, NCSOLID)                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MASS>, OUT_F_HM_NC, nullptr, NCSOLID)                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL>, OUT_F_F_CI, nullptr, CISOLID)                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, OUT_F_H_CI, nullptr, CISOLID)                                        \
  VQ_EXCHANGER_CHEMISTRY(ROW)                                                                              \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_SOLID, PSOL_IN)                                                         \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_VAPOR, PVAP_IN)                                                         \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_LIQUID, PLIQ_IN)                                                        \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_EFLASH, PELIQ_IN)                                                       \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_LWE, PLIQW_IN)                                                          \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH2, PFLASH2_IN)                                                     \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_EFLASH, PEFLASH2_IN)                                                    \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH2W, PFLASH2W_IN)                                                   \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH3, PFLASH3_IN)                                                     \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_SOLID, PSOL)                                                            \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_VAPOR, PVAP)                                                            \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_LIQUID, PLIQ)                                                           \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_EFLASH, PELIQ)                                                          \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_LWE, PLIQW)                                                             \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH2, PFLASH2)                                                        \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_EFLASH, PEFLASH2)                                                       \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH2W, PFLASH2W)                                                      \
  VQ_KALORSIDE_PROPS(ROW, VQ_PROPS_FLASH3, PFLASH3)                                                        \
  ROW(MEMBER, VQ_LOGICALPARAMETER, POLYMERPROP, nullptr)                                                   \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                             \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMC, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC, nullptr, SEGMENTS)                                           \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMC, nullptr)

class VQ_KALORSIDE : public VQ_Frame<VQ_KALORSIDE, VQ_GENERICMODEL> {
  // The row kind decides how a member is reached: GLOBAL and EXTERNAL rows are links and are
  // dereferenced, as in (*m.GLOBALRFLOW).v(), while MEMBER rows belong to the side, as in
  // m.PDRIVEN.v(). The index sets of the property arrays get their names by pasting, so PFLASH2
  // brings VQ_PFLASH2_SET1, and kSelections points at those names; renaming a property row means
  // renaming its entry there. With VALIDPHASES "Vapor-Liquid", TRUECOMPS "No" and PRESOPT "Fixed",
  // VQ_PFLASH2_SET1 runs from 1 to 1 and the other seventeen sets run from 1 to 0, which is empty.
  VQ_CONTAINER(VQ_KALORSIDE, "Model", "KALORSIDE", VQ_KALORSIDE_MEMBERS)
  void AssignValues(Assigner& A);
  // The equations do not look at the index sets that AssignValues sized; they ask the options
  // again through the same kSelections table. The two answers must agree, because a tie addresses
  // an element of its property array and that element exists only where the assignments made it.
  // With VALIDPHASES "Liquid-Only" and TRUECOMPS "Yes", for example, the assignments give PELIQ
  // its element and the outlet ties that hold are 102 to 108, while those of PLIQ, 96 to 101, stay
  // out. A change to a selection belongs in the table, where both sides pick it up.
  void Eqns(EquationSink& s);

  // The enthalpy flows of the solids at the outlet and the inlet (NC ones in mass units, scaled
  // to the molar ones' energy unit) and the sum of the generation rates, on current values: each
  // a row of the summation engine, which gives the equations the same lists.
  using SolidSum = vq_frame::Sum<VQ_KALORSIDE, int>;
  using ComponentSum = vq_frame::Sum<VQ_KALORSIDE, const char*>;
  // One set of rows serves all instances of the side: a row holds no model, only functions without
  // captures that take the model as their argument, so Value must be told which side to read. The
  // two NC rows spell out the fields between the second factor and the 0.001 because the
  // initialiser goes by position; a field put into the sum type among them would shift the scale
  // to another place. Inlet and outlet rows run over the same set, NCSOLID or CISOLID, so index i
  // names the same solid at both ends.
  static const SolidSum kNcOutHeat, kCiOutHeat, kNcInHeat, kCiInHeat;
  // This row is keyed by component name, not by number, and has a single factor, so it adds the
  // rates themselves. Statement 74 starts GEN at 0.0 for each component, and the outlet ties 108
  // and 139 join it to the electrolyte model when one is chosen. The sum is the net change in
  // moles, not a measure of how much reacts: rates of -1, 1 and 1, one species splitting in two,
  // give 1, while rates of -1 and 1 give 0.
  static const ComponentSum kGeneration;
  // The 0.001 is already in the result, so a caller adds it to the molar solids' sum as it is and
  // must not scale it again. Two solids with mass flows 2000 and 500 and mass enthalpies 3 and 4
  // give (6000 + 2000) x 0.001 = 8. Both factor arrays are declared over NCSOLID, the set the row
  // walks, so each index read has an element in both; an empty set leaves no term to add.
  double Sigma241612784() { return kNcOutHeat.Value(*this); }
  // Flow and enthalpy are both molar here, so the products go in without the 0.001: flows 2 and 1
  // with enthalpies 3 and 4 give 6 + 4 = 10. The result is in the unit the scaled NC sum is
  // brought to, and the enthalpy flow of all solids at the outlet is the two added together, such
  // as 8 + 10 = 18. The set is CISOLID, which is filled separately from NCSOLID, so either sum may
  // have terms while the other has none.
  double Sigma241613224() { return kCiOutHeat.Value(*this); }
  // The inlet twin of the outlet NC sum, with the same set and the same 0.001, so the two can be
  // subtracted directly: 8 at the outlet and 5 here mean that the NC solids carry 3 more out than
  // in. A change to the scale of one row has to be made in the other as well, or that difference
  // would mix two units.
  double Sigma241614424() { return kNcInHeat.Value(*this); }
  // It reads IN_F_F_CI and IN_F_H_CI, arrays of their own beside the outlet pair, so flows need
  // not be equal at the two ends. Enthalpies keep their sign: a flow of 2 at -50 adds -100, and a
  // negative sum is an ordinary result, not a sign of failure.
  double Sigma241614944() { return kCiInHeat.Value(*this); }
  // It walks the component list afresh at each call and reads GEN by name, so it follows the list
  // the side is using. Right after the assignments, before anything else has set a rate, the terms
  // are all 0.0 and so is the sum. No scale enters: the result is in the unit of GEN itself, not
  // an energy flow like the four sums above.
  double Sigma241771048() { return kGeneration.Value(*this); }
};
