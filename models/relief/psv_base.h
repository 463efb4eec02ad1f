// The pressure-relief valve block: its feed and product ports, the inlet, stagnation, outlet and
// purge states with their property sub-models, and one flow-method variant chosen by FLOW_CALC.
// Which of its zero-or-one sub-model arrays hold their element is decided in the assignments.
#pragma once
#include "array_instances.h"
#include "kelbrin_models.h"
#include "polymer_sets.h"
#include "psv_diener.h"
#include "psv_hemd.h"
#include "psv_hems.h"
#include "psv_hff.h"
#include "psv_simple.h"
#include "psv_subcooled.h"
#include "psv_sw.h"
#include "psv_vap.h"
#include "registry.h"
#include "sums.h"

// Declares a relief valve model as data plus methods: a table macro lists the model's quantities,
// and the class expands it into ports, states and sub-model arrays. On the assignment side, option
// values decide which arrays hold an element and what those elements receive. On the equation
// side, statements numbered 1 to 565 go to one sink in three consecutive ranges: property links,
// balances, then flow-variant links. Both sides depend on the same options, so a change to a flow
// method has to reach the index sets, the option hand-over and the equation branch together. The
// sums in the equations can also be read as plain numbers.
VQ_TEXT_OPTION_TYPE(VQ_FLOWMETHODS_PSV_BASE, "Incompressible Fluid",
                    "Compressible Fluid\"Diener\"Henry-Fauske Frozen\"Ideal HEM (DIERS)\"Ideal HEM (Simpson)\""
                    "Incompressible Fluid\"Leung-Grolmes\"Schmidt-Westphal\"");
// A choice list is a single string in which a quote character ends each choice, the last one
// included. This one therefore holds two choices, and a dropped quote would merge two neighbours
// into one. The second argument repeats one of the choices letter for letter, so rewording a
// choice means changing both places.
VQ_TEXT_OPTION_TYPE(VQ_FLASHMETHODS_PSV_BASE, "Constant Enthalpy", "Constant Enthalpy\"Constant Entropy\"");
// Type of FLOW_CONNECTED alone. It is a text option rather than a yes/no, so code that tests it
// must compare with the exact words "Connected" or "Disconnected".
VQ_TEXT_OPTION_TYPE(VQ_CONNECTED_PSV_BASE, "Connected", "Connected\"Disconnected\"");
// Type of STAGCALC. "Ideal HEM (Simpson)" is spelled as in the flow-method list, but the two
// options are independent: a block can use that method for the stagnation pressure while FLOW_CALC
// names another one for the flow.
VQ_TEXT_OPTION_TYPE(VQ_STAGCALCTYPE_PSV_BASE, "Shortcut", "Ideal HEM (Simpson)\"Shortcut\"");

// One row for each distinct array type of a flow variant, to be expanded with whatever macro is
// passed as X. The member table has nine variant arrays but only eight rows are needed here,
// because FHEMS and FHEMS_STAG share VQ_ARRAY_I<VQ_PSV_HEMS>. A new variant type needs a row here
// as well as its ARRAY and ISET rows in the member table.
#define VQ_PSV_BASE_VARIANT_ARRAYS(X) \
  X(VQ_ARRAY_I<VQ_PSV_SIMPLE>)        \
  X(VQ_ARRAY_I<VQ_PSV_VAP>)           \
  X(VQ_ARRAY_I<VQ_PSV_SW>)            \
  X(VQ_ARRAY_I<VQ_PSV_HFF>)           \
  X(VQ_ARRAY_I<VQ_PSV_HEMD>)          \
  X(VQ_ARRAY_I<VQ_PSV_HEMS>)          \
  X(VQ_ARRAY_I<VQ_PSV_DIENER>)        \
  X(VQ_ARRAY_I<VQ_PSV_SUBCOOLED>)
// Applies VQ_EXTERN_ARRAY once to each of the eight types. The expansion puts nothing between two
// uses and no semicolon follows, so the macro has to end its own declarations. Passing the same
// list to another macro keeps a second set of per-type statements in step with this one.
VQ_PSV_BASE_VARIANT_ARRAYS(VQ_EXTERN_ARRAY)

#define VQ_PSV_BASE_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_STRINGSET, ATTSET, nullptr)                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, C_TO_K, nullptr)                                                                   \
  ROW(GLOBAL, VQ_STRINGSET, CATATTSET, nullptr)                                                                    \
  ROW(GLOBAL, VQ_STRINGSET, CATSITEATTSET, nullptr)                                                                \
  ROW(GLOBAL, VQ_ONOFF, DISTRIBUTION, "Switch for Polymer MWD")                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMAX, "Pressure drop upper limit (bar)")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMIN, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                      \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                                 \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                                \
  ROW(GLOBAL, VQ_REALPARAMETER, HR_TO_S, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, LARGE, nullptr)                                                                    \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, NPTSMWD, "Number of points sampled in calculation of MWD")                      \
  ROW(GLOBAL, VQ_REALPARAMETER, ONE, nullptr)                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                       \
  ROW(GLOBAL, VQ_STRINGSET, SEGATTSET, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, SFLOW_SCALE, nullptr)                                                              \
  ROW(GLOBAL, VQ_STRINGSET, SITEATTSET, nullptr)                                                                   \
  ROW(GLOBAL, VQ_STRINGSET, SITESEGATTSET, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, SMOM_SCALE, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF8, nullptr)                                                                     \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, UPPER, "Upper limit on distribution")                                           \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, ZMOM_SCALE, nullptr)                                                               \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")                                                      \
  ROW(MEMBER, VQ_YESNO, POLYMER_IN_FEED, "Yes if feed stream contains any polymer")                                \
  ROW(MEMBER, VQ_FLOWMETHODS_PSV_BASE, FLOW_CALC, "Flow calculation method")                                       \
  ROW(MEMBER, VQ_FLASHMETHODS_PSV_BASE, FLASH_CALC, "Flash calculation method")                                    \
  ROW(MEMBER, VQ_YESNO, VISCCORR, "Apply API viscosity correction to flow")                                        \
  ROW(MEMBER, VQ_CONNECTED_PSV_BASE, FLOW_CONNECTED, "Disconnect if convergence difficult")                        \
  ROW(MEMBER, VQ_YESNO, PROPUSER_LIQVISC, "Use user expression for liquid viscosity")                              \
  ROW(MEMBER, VQ_YESNO, PROPUSER_VAPVISC, "Use user value for vapor viscosity")                                    \
  ROW(MEMBER, VQ_YESNO, CONSTANTSIGMA, "Constant area ratio")                                                      \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                                            \
  ROW(MEMBER, VQ_YESNO, INLETSTAGPRESSURE, "Inlet pressure is stagnation pressure?")                               \
  ROW(MEMBER, VQ_STAGCALCTYPE_PSV_BASE, STAGCALC, "Two-phase stagnation pressure calculation method")              \
  ROW(MEMBER, VQ_STRINGPARAMETER, FLOWPHASE, nullptr)                                                              \
  ROW(MEMBER, VQ_ENTH_MOL, H0, "Stagnation enthalpy")                                                              \
  ROW(MEMBER, VQ_TEMPERATURE, T0, "Stagnation temperature")                                                        \
  ROW(MEMBER, VQ_PRESSURE, P0, "Inlet stagnation pressure")                                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Static pressure drop")                                                       \
  ROW(MEMBER, VQ_NOTYPE, ETA_A, "Exit pressure ratio")                                                             \
  ROW(MEMBER, VQ_FLUX_MASS, FLUX, "Mass flux")                                                                     \
  ROW(MEMBER, VQ_REALVARIABLE, CRITICAL_FLOW, "Critical flow flag (1=critical)")                                   \
  ROW(MEMBER, VQ_FLOW_MASS_REV, FM, "Mass flow")                                                                   \
  ROW(MEMBER, VQ_LENGTH, D0, "Throat diameter")                                                                    \
  ROW(MEMBER, VQ_LENGTH, DI, "Inlet diameter")                                                                     \
  ROW(MEMBER, VQ_LENGTH, D_O, "Outlet diameter")                                                                   \
  ROW(MEMBER, VQ_LENGTH, DF, nullptr)                                                                              \
  ROW(MEMBER, VQ_AREA, A0, "Cross sectional area")                                                                 \
  ROW(MEMBER, VQ_CONSTANT, AREA_RATIO, "Area ratio")                                                               \
  ROW(MEMBER, VQ_CONSTANT, CD, "Discharge coefficient")                                                            \
  ROW(MEMBER, VQ_FRACTION, E0, "Inlet vapor volume fraction")                                                      \
  ROW(MEMBER, VQ_NOTYPE, HEM_ETA, "HEM pressure ratio")                                                            \
  ROW(MEMBER, VQ_CONSTANT, ALPHA_V, "Vapor flow factor")                                                           \
  ROW(MEMBER, VQ_CONSTANT, ALPHA_L, "Liquid flow factor")                                                          \
  ROW(MEMBER, VQ_NOTYPE, C_DIENER, "Diener constant")                                                              \
  ROW(MEMBER, VQ_NOTYPE, KV_DIENER, "Flow coefficient")                                                            \
  ROW(MEMBER, VQ_NOTYPE, INTEGRATION_POINTS, "Initial No. of integration points")                                  \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Inlet temperature")                                                              \
  ROW(MEMBER, VQ_ENTH_MOL, H, "Inlet mixture enthalpy")                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Inlet mixture mole fraction", ComponentList())                       \
  ROW(MEMBER, VQ_PRESSURE, P, "Inlet static pressure")                                                             \
  ROW(MEMBER, VQ_TEMPERATURE, T_OUT, "Outlet temperature")                                                         \
  ROW(MEMBER, VQ_ENTH_MOL, H_OUT, "Outlet mixture enthalpy")                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_OUT, "Outler mixture mole fraction", ComponentList())                  \
  ROW(MEMBER, VQ_PRESSURE, P_OUT, "Outlet static pressure")                                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Molar weight")                                                                    \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Molar density")                                                                   \
  ROW(MEMBER, VQ_DENS_MOL, RHO_O, "Outlet molar density")                                                          \
  ROW(MEMBER, VQ_NOTYPE, VISCA, "Viscosity fitting constant")                                                      \
  ROW(MEMBER, VQ_NOTYPE, VISCB, "Viscosity fitting constant")                                                      \
  ROW(MEMBER, VQ_VISC_VAP, VAPVISC, "Fixed vapor viscosity")                                                       \
  ROW(MEMBER, VQ_VISC_VAP, VISG, "Gas viscosity")                                                                  \
  ROW(MEMBER, VQ_VISC_LIQ, VISL, "Liquid viscosity")                                                               \
  ROW(MEMBER, VQ_VISC_LIQ, VISMX, nullptr)                                                                         \
  ROW(MEMBER, VQ_FRACTION, KV, "Viscosity correction factor")                                                      \
  ROW(MEMBER, VQ_CONSTANT, RE, "Reynolds number")                                                                  \
  ROW(MEMBER, VQ_FRACTION, LF, "Inlet liquid fraction")                                                            \
  ROW(MEMBER, VQ_FRACTION, LF1, "Inlet liquid 1 fraction")                                                         \
  ROW(MEMBER, VQ_FRACTION, LF2, "Inlet liquid 2 fraction")                                                         \
  ROW(MEMBER, VQ_FRACTION, VF, "Inlet vapor fraction")                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Inlet liquid mole fraction", ComponentList())                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Inlet liquid 1 mole fraction", ComponentList())                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Inlet liquid 2 mole fraction", ComponentList())                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Inlet vapor mole fraction", ComponentList())                         \
  ROW(MEMBER, VQ_PHASEFACTOR, VFACTOR, nullptr)                                                                    \
  ROW(MEMBER, VQ_PHASEFACTOR, LFACTOR, nullptr)                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL, F_PURGE, "Purge flow")                                                                  \
  ROW(MEMBER, VQ_TEMPERATURE, T_PURGE, "Purge temperature")                                                        \
  ROW(MEMBER, VQ_PRESSURE, P_PURGE, nullptr)                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_PURGE, "Purge mole fraction", ComponentList())                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_TRACE, nullptr, ComponentList())                                       \
  ROW(MEMBER, VQ_ENTR_MOL_VAP, S_PURGE, "Entropy of purge")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, H_PURGE, "Enthalpy of purge")                                                       \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPABS, nullptr)                                                                   \
  ROW(MEMBER, VQ_FLUX_MASS, FLUXABS, nullptr)                                                                      \
  ROW(MEMBER, VQ_NOTYPE, SOLMODE, nullptr)                                                                         \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Enthalpy of liquid")                                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Enthalpy of liquid 1")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Enthalpy of liquid 2")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Enthalpy of vapor")                                                            \
  ROW(MEMBER, VQ_ENTR_MOL, S_IN, "Inlet entropy")                                                                  \
  ROW(MEMBER, VQ_ENTR_MOL, SV_IN, "Inlet vapor entropy")                                                           \
  ROW(MEMBER, VQ_ENTR_MOL, SL_IN, "Inlet liquid entropy")                                                          \
  ROW(MEMBER, VQ_ENTR_MOL, SL1_IN, "Inlet liquid1 entropy")                                                        \
  ROW(MEMBER, VQ_ENTR_MOL, SL2_IN, "Inlet liquid2 entropy")                                                        \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor density")                                                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid density")                                                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 density")                                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 density")                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                                         \
  ROW(MEMBER, VQ_FRACTION, BETA, "Molar ratio of first liquid phase to total liquid")                              \
  ROW(MEMBER, VQ_PHASEFACTOR, L1FACTOR, "Liquid 1 phase factor")                                                   \
  ROW(MEMBER, VQ_PHASEFACTOR, L2FACTOR, "Liquid 2 phase factor")                                                   \
  ROW(MEMBER, VQ_FRACTION, LFO, "Outlet liquid fraction")                                                          \
  ROW(MEMBER, VQ_FRACTION, LF1O, "Outlet liquid 1 fraction")                                                       \
  ROW(MEMBER, VQ_FRACTION, LF2O, "Outlet liquid 2 fraction")                                                       \
  ROW(MEMBER, VQ_FRACTION, VFO, "Outlet vapor fraction")                                                           \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVO, "Outlet vapor density")                                                      \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLO, "Outlet liquid density")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVO, "Outlet vapor molar weight")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWLO, "Outlet liquid molar weight")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1O, "Outlet liquid 1 density")                                                  \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2O, "Outlet liquid 2 density")                                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1O, "Outlet liquid 1 molar weight")                                                 \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2O, "Outlet liquid 2 molar weight")                                                 \
  ROW(MEMBER, VQ_FRACTION, BETAO, "Outlet molar ratio of first liquid phase to total liquid")                      \
  ROW(MEMBER, VQ_ENTR_MOL, S_OUT, "Outlet entropy")                                                                \
  ROW(MEMBER, VQ_CP_MOL, CP_V, "Molar vapor heat capacity, con P")                                                 \
  ROW(MEMBER, VQ_CV_MOL, CV_V, "Molar vapor heat capacity, con V")                                                 \
  ROW(MEMBER, VQ_POSITIVE, K, "Isentropic exponent")                                                               \
  ROW(MEMBER, VQ_POSITIVE, GM1, nullptr)                                                                           \
  ROW(MEMBER, VQ_NOTYPE, A, nullptr)                                                                               \
  ROW(MEMBER, VQ_NOTYPE, B, nullptr)                                                                               \
  ROW(MEMBER, VQ_NOTYPE, C, nullptr)                                                                               \
  ROW(MEMBER, VQ_DENS_MOL, RHOS, nullptr)                                                                          \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVS, nullptr)                                                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLS, nullptr)                                                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1S, nullptr)                                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2S, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, LFS, nullptr)                                                                           \
  ROW(MEMBER, VQ_FRACTION, LF1S, nullptr)                                                                          \
  ROW(MEMBER, VQ_FRACTION, LF2S, nullptr)                                                                          \
  ROW(MEMBER, VQ_FRACTION, VFS, nullptr)                                                                           \
  ROW(MEMBER, VQ_FLUX_MASS, FIN, nullptr)                                                                          \
  ROW(INLET, VQ_MATERIALPORTTBXREV, IN_F, "Feed (Required)")                                                       \
  ROW(OUTLET, VQ_MATERIALPORTTBXREV, OUT_P, "Product (Required)")                                                  \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                                 \
  ROW(MEMBER, VQ_FLOW_MOL, FTVC, "Internal true flow")                                                             \
  ROW(MEMBER, VQ_FLOW_MOL, FTVCS, "Internal true flow")                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GEN, "Electrolyte chemistry component generation rate", ComponentList())       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GENVC, "Electrolyte chemistry component generation rate", ComponentList())     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GENVCS, "Electrolyte chemistry component generation rate", ComponentList())    \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                                   \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                         \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                                \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                   \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information") \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAP_ENTR>, PVAPIN, nullptr, VQ_PVAPIN_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPIN_SET1, PVAPIN)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQ_ENTR>, PLIQIN, nullptr, VQ_PLIQIN_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQIN_SET1, PLIQIN)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQIN, nullptr, VQ_PELIQIN_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQIN_SET1, PELIQIN)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>, PFLASH2IN, nullptr, VQ_PFLASH2IN_SET1)                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2IN_SET1, PFLASH2IN)                                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2IN, nullptr, VQ_PEFLASH2IN_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2IN_SET1, PEFLASH2IN)                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>, PFLASH3IN, nullptr, VQ_PFLASH3IN_SET1)                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3IN_SET1, PFLASH3IN)                                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAP_ENTR>, PVAP, nullptr, VQ_PVAP_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP_SET1, PVAP)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQ_ENTR>, PLIQ, nullptr, VQ_PLIQ_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ_SET1, PLIQ)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQ, nullptr, VQ_PELIQ_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQ_SET1, PELIQ)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2, nullptr, VQ_PEFLASH2_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2_SET1, PEFLASH2)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAP_ENTR>, PVAPO, nullptr, VQ_PVAPO_SET1)                                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPO_SET1, PVAPO)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQ_ENTR>, PLIQO, nullptr, VQ_PLIQO_SET1)                                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQO_SET1, PLIQO)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQO, nullptr, VQ_PELIQO_SET1)                                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQO_SET1, PELIQO)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>, PFLASH2O, nullptr, VQ_PFLASH2O_SET1)                                \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2O_SET1, PFLASH2O)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2O, nullptr, VQ_PEFLASH2O_SET1)                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2O_SET1, PEFLASH2O)                                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>, PFLASH3O, nullptr, VQ_PFLASH3O_SET1)                                \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3O_SET1, PFLASH3O)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAP_ENTR>, PPURGE, nullptr, VQ_PPURGE_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PPURGE_SET1, PPURGE)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_SIMPLE>, FSIMPLE, nullptr, VQ_FSIMPLE_SET1)                                         \
  ROW(ISET, VQ_INTEGERSET, VQ_FSIMPLE_SET1, FSIMPLE)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_VAP>, FVAP, nullptr, VQ_FVAP_SET1)                                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_FVAP_SET1, FVAP)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_SW>, FSW, nullptr, VQ_FSW_SET1)                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_FSW_SET1, FSW)                                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_HFF>, FHFF, nullptr, VQ_FHFF_SET1)                                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_FHFF_SET1, FHFF)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_HEMD>, FHEMD, nullptr, VQ_FHEMD_SET1)                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_FHEMD_SET1, FHEMD)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_HEMS>, FHEMS, nullptr, VQ_FHEMS_SET1)                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_FHEMS_SET1, FHEMS)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_DIENER>, FDIENER, nullptr, VQ_FDIENER_SET1)                                         \
  ROW(ISET, VQ_INTEGERSET, VQ_FDIENER_SET1, FDIENER)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_SUBCOOLED>, FSC, nullptr, VQ_FSC_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_FSC_SET1, FSC)                                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PSV_HEMS>, FHEMS_STAG, nullptr, VQ_FHEMS_STAG_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_FHEMS_STAG_SET1, FHEMS_STAG)                                                         \
  ROW(MEMBER, VQ_YESNO, CATALYST_IN_FEED, "Yes if feed stream contains any ZN catalyst")                           \
  VQ_POLYMER_SET_MEMBERS(ROW)                                                                                      \
  VQ_POLYMER_SAMPLE_MEMBERS(ROW)

class VQ_PSV_BASE : public VQ_Frame<VQ_PSV_BASE, VQ_GENERICMODEL> {
  // The table is passed by name, not expanded, so the container macro can apply it with a ROW of
  // its own choosing. Searching for an ordinary declaration of a member such as ETA_A finds
  // nothing; its row is the declaration. Each sub-model array takes two rows: the ARRAY row names
  // its index set and the ISET row names the array back, so a rename must touch both. The two
  // polymer macros at the table's end add further rows through the same ROW.
  VQ_CONTAINER(VQ_PSV_BASE, "Model", "PSV_BASE", VQ_PSV_BASE_MEMBERS)
  void AssignValues(Assigner& A);
  // The three ranges meet without gap or overlap: 192 statements of property links, 128 of ports
  // and balances and 245 of variant links make 565. Group turns a statement number into its
  // offset, so the numbers are more than labels: inserting a statement moves the ones after it and
  // the bounds Group works with.
  void Eqns(EquationSink& s);

  // The sums that the block's equations hold as lists, as numbers on the current values.
  double Sigma243658800();
  // Like the other sums without a parameter, it depends on the block's current values alone. A
  // result kept across a change of those values is out of date and has to be asked for again.
  double Sigma243658832();
  double Sigma244144200();
  double Sigma244156680();
  double Sigma244160264();
  double Sigma244164776();
  double Sigma244167784();
  double Sigma244186568();
  // The one sum here with a parameter. It belongs to the segment the iterator stands on, so a
  // caller looping over a segment set needs a fresh call at each step; one result cannot serve the
  // whole set. The iterator comes by non-const reference, so the caller's own iterator is the one
  // used, not a copy.
  double Sigma244186728(VQ_StringSetIter& segment);
  double Sigma244187272();
  // The distinct chain lengths of RARRAY, kept in one value that every call rebuilds.
  VQ_SetValue& UnionFn168325080();


 private:
  // The sums as rows: the Sigma functions read them, the equations will list them.
  using Sum = vq_frame::Sum<VQ_PSV_BASE, const char*>;
  using SiteSum = vq_frame::Sum<VQ_PSV_BASE, int>;
  using SiteSegmentSum = vq_frame::Sum<VQ_PSV_BASE, int, const char*>;
  // Keyed by a string because GEN, Z_PURGE, GENVCS and GENVC are all arrays over ComponentList().
  // The rows are static and const, so all valve blocks share them; they describe a sum and cannot
  // hold the values of one block. Inside the class the alias Sum hides the template of that name,
  // which is why the aliases spell out vq_frame::Sum.
  static const Sum kGEN, kZ_PURGE, kGENVCS, kGENVC;
  // Keyed by an integer site instead of a component name. Putting one of these among the component
  // sums would not compile, since the key type is part of the sum's type.
  static const SiteSum kSZMOM, kSSMOM;
  // Takes two keys in a fixed order, the site number first and the segment name second. The
  // differing key types let the compiler catch swapped keys.
  static const SiteSegmentSum kSSFLOW;

  // The group offset of statement k: k itself up to 193, then one offset per run of statements.
  static int Group(int k);

  // Statements 1 to 192: the ties of the inlet, stagnation, outlet and purge property sub-models.
  void PropertyLinks(EquationSink& s);

  // Statements 193 to 320: the ports and the flow direction, mixture properties, viscosities,
  // purge mixing, balances, the stagnation pressure and the exit pressure ratio.
  void PortsAndBalances(EquationSink& s);
  // Both ports have the reversible port type, so the names IN_F and OUT_P alone do not settle
  // which side is upstream. Where the direction matters, ReverseFlow gives the answer, and it
  // needs two things at once: support in the simulation and a pressure-driven block. With either
  // one missing, the flow runs from feed to product.
  void PortTies(EquationSink& s);
  // Works with phase values kept in parallel sets: RHOV, RHOL and MWV for the inlet, RHOVO, RHOLO
  // and MWVO for the outlet. The densities are molar, so a mass density also needs the molar
  // weight: 40 kmol/m3 at 18 kg/kmol is 720 kg/m3. Liquid may be split in two, with separate
  // members for liquid 1 and liquid 2, so a change for one liquid phase usually has a counterpart
  // for the split case.
  void MixtureProperties(EquationSink& s);
  // Three yes/no options meet here and are independent of each other: VISCCORR turns the
  // correction of the flow on, while PROPUSER_LIQVISC and PROPUSER_VAPVISC choose where each
  // phase's viscosity comes from. The liquid has the fitting constants VISCA and VISCB for its
  // user expression, the vapour just one fixed value, VAPVISC. KV_DIENER is a flow coefficient and
  // has no part in this correction.
  void ViscosityCorrection(EquationSink& s);
  // The purge is treated as vapour throughout: PPURGE is a vapour property model, S_PURGE and
  // H_PURGE have vapour types, and the table has no liquid or flash model for it. F_PURGE is a
  // molar flow whereas FLUX is on a mass basis, so a balance that joins them must go through a
  // molar weight: 1800 kg/h at 18 kg/kmol is 100 kmol/h.
  void PurgeAndBalances(EquationSink& s);
  // INLETSTAGPRESSURE comes first: if the inlet pressure already is the stagnation pressure, there
  // is nothing left to convert. STAGCALC matters for two-phase inlets, where it picks the shortcut
  // or the Simpson method.
  void StagnationState(EquationSink& s);
  // Ties FHEMS_STAG, a second array of the same model type as FHEMS. The two must stay apart:
  // FHEMS serves the flow when FLOW_CALC asks for it, FHEMS_STAG serves the stagnation pressure.
  // With Simpson chosen for both, a block holds two elements of that type, each with its own ties.
  void StagnationVariantTies(EquationSink& s);
  // Last step of the balance range, which ends at statement 320; the variant chain starts at 321.
  // ETA_A, the exit pressure ratio, is a different member from HEM_ETA, so the two must not be
  // swapped when a variant is tied up.
  void ExitRatioAndDirection(EquationSink& s);
  // Whether the simulation supports reverse flow and the block is pressure driven.
  bool ReverseFlow(EquationSink& s);

  // Statements 321 to 565: the ties to the flow variant, the inlet flow and the polymer attributes.
  void VariantLinks(EquationSink& s);
  // The chain over FLOW_CALC, one branch per method (321 to 497), all in the chain's group.
  void SimpleLinks(EquationSink& s);
  // Branch for "Compressible Fluid", on the element of FVAP. Every branch of the chain has its own
  // statement numbers but shares one offset, so Group gives the same result for 321 and 497. That
  // fits a chain in which a single branch applies at a time.
  void VapourLinks(EquationSink& s);
  // Branch for "Schmidt-Westphal", on the element of FSW. That array is empty under any other
  // method, so the element may be touched only inside this branch.
  void SchmidtWestphalLinks(EquationSink& s);
  // Branch for "Ideal HEM (DIERS)", on FHEMD. The Simpson form of the same ideal model has its own
  // type, array and branch, so a change here does not carry over to it.
  void HemDiersLinks(EquationSink& s);
  // Branch for "Henry-Fauske Frozen", on FHFF. Ties that merely equate a variant's member with the
  // block's can go through Ties, which numbers them on from the statement it is given.
  void FrozenFlowLinks(EquationSink& s);
  // Branch for "Ideal HEM (Simpson)" as a flow method, on FHEMS. The choice of the same words in
  // STAGCALC does not lead here; that case belongs to StagnationVariantTies.
  void HemSimpsonLinks(EquationSink& s);
  // Branch for "Diener", on FDIENER. The block keeps members for this method in its own table,
  // C_DIENER and KV_DIENER, next to the general ones.
  void DienerLinks(EquationSink& s);
  // Branch for "Leung-Grolmes", on FSC: the function and array are named after the subcooled
  // model, not after the option text. It closes the chain, whose numbers end at 497. Where a
  // branch uses ElectrolyteLinks, that call takes four numbers, so one starting at n leaves n + 4
  // as the next free statement.
  void SubcooledLinks(EquationSink& s);
  // The ties of a variant's members to the block's from statement n on, in the group of n.
  PropertyTies Ties(EquationSink& s, VQ_GENERICMODEL& v, int n);
  // With true components: the variant's generation rates, entropy and composition through the
  // feed port and the internal true flow, statements n to n + 3.
  template <class V>
  void ElectrolyteLinks(EquationSink& s, V& v, int n, bool variantFirst);
  // 498 to 527: the inlet flow, the catalyst without polymer, the property models' polymer data.
  void InletFlowAndPolymer(EquationSink& s);
  // 528 to 551: the polymer data of the variants, the polymer liquid's viscosity, the distribution.
  void VariantPolymer(EquationSink& s);
  // 552 to 565: the product port's polymer attributes, without sites or over them.
  void ProductAttributes(EquationSink& s);
  // The catalyst attributes from feed to product, over the sites (n) and alone (n + 1).
  void CatalystTies(EquationSink& s, int n);
  // A model's zeroth moment, segment flows and second moment tied to the block's, from n on.
  void PolymerTriple(EquationSink& s, int n, VQ_STRINGSET& segments, VQ_VarParam& zmom,
                     VQ_ARRAY_S<VQ_SEG_MASS>& flows, VQ_VarParam& smom);

  // The flag (0 or 1) of the index-set statement n (27 to 54) for the values as they stand.
  int Selected(int n);
  // Whether the distribution is sampled: it is on and the feed holds polymer.
  bool Sampling();
  // Concerns the rows marked GLOBAL in the table, such as T_MIN, T_MAX, DPMAX and the unit
  // factors, as opposed to the block's own MEMBER rows. GLOBALPDRIVEN speaks for the simulation
  // and PDRIVEN for this block, so the two are not interchangeable.
  void GlobalDefaults(Assigner& A);
  // Covers 28 index sets, one statement each from 27 to 54: six property models for each of three
  // states, one for the purge and nine variant arrays. Selected gives 0 for an empty array and 1
  // for a single element. With FLOW_CALC at "Diener", FDIENER gets its element and the other seven
  // flow arrays stay empty; FHEMS_STAG follows the stagnation choice instead. Selected reads the
  // options as they stand at the call, so an option changed afterwards is not seen until the sets
  // are assigned again.
  void IndexSets(Assigner& A);
  // The values given here steer the index sets and the equation branches, so they must match a
  // choice in the option lists exactly, including case and brackets.
  void OptionDefaults(Assigner& A);
  // In an equation-based model a fixed variable is an input and a free one is an unknown. Fixing
  // one more quantity therefore has to be paid for by freeing another or dropping an equation, or
  // the system is no longer square.
  void FixedQuantities(Assigner& A);
  // Deals with the choice of true components, held in TRUECOMPS. The choice reaches far: it
  // decides whether the generation rates and the internal true flow take part in the variant ties,
  // and it bears on which property models are used.
  void ElectrolyteSwitch(Assigner& A);
  // Six arrays share the type VQ_PROPS_EFLASH: a liquid one and a two-phase one for each of three
  // states. Since the type does not tell the two uses apart, the difference has to come from the
  // settings each element gets. The table has no three-phase array of this type.
  void ElectrolyteFlashes(Assigner& A);
  // Bounds and flow direction depend on each other: a lower bound of zero rules out reverse flow,
  // whatever the ports allow. If the condition in ReverseFlow changes, the bounds have to be
  // looked at with it.
  void FlowBounds(Assigner& A);
  // Passes the block's choices on to the flow variants through HandOptions, which takes the array
  // and not its element. Under a given FLOW_CALC most of the variant arrays are empty.
  void VariantOptions(Assigner& A);
  // Concerns the sets that index the polymer attributes, so the port and sub-model steps rely on
  // what is settled here. The points of the chain-length distribution matter only if Sampling
  // holds; DISTRIBUTION switched on with a feed free of polymer is not enough.
  void PolymerSets(Assigner& A);
  // Brings the polymer sets to IN_F and OUT_P. The ports and the block have to agree on segments
  // and sites, because the equations tie port attributes to the block's index by index.
  void PortPolymer(Assigner& A);
  // Does for the property models and flow variants what PortPolymer does for the ports. Here the
  // receivers sit in zero-or-one arrays, so there may be no element to receive anything.
  void SubModelPolymer(Assigner& A);
  // TrueComponents stands first because it cannot be deduced: a call writes HandOptions<true>(A,
  // n, FVAP, rule) and the compiler finds V from the array. As a template argument it is known at
  // compile time, so code for true components can be left out for a variant that lacks those
  // members. This header gives only the declaration; a source file that calls it needs the body in
  // view or an explicit instantiation elsewhere.
  template <bool TrueComponents, class V>
  void HandOptions(Assigner& A, int n, VQ_ARRAY_I<V>& variant, int rule);
  // V is deduced entirely from the argument, so one body serves models that share no base class,
  // provided they have the member names it uses; a missing name shows up as a compile error at the
  // call. It takes a model by reference, so with a zero-or-one array the caller first has to know
  // that the element exists.
  template <class V>
  void HandPolymer(Assigner& A, int n, V& model);
};
