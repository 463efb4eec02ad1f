// The suspension-PVC batch reactor: vapour, two liquids and a swollen polymer phase, a cooling
// jacket with optional baffles, feed and outlet ports, two free-radical kinetics sub-models (the
// monomer phase's FR_M and the polymer phase's FR_P), a four-phase flash and side-reaction models.
// Each kinetics array maps the externals its elements read by the phase: liquid 1 for FR_M, the
// polymer phase for FR_P.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/polymer/pvc/pvc_helpers.h"
#include "models/polymer/pvc_freeradical/pvc_freeradical.h"
#include "registry.h"
#include "shared_types.h"

// The reactor's own parameter types: a heat duty, an area, and the text options whose valid list
// the reactor assigns.
VQ_REAL_PARAMETER_TYPE(VQ_AREA_PARAM_PVC, 1.0, 0.0, 1e6, "Area", "m2", 1, 1);
// Used for QMAX, the duty limit for optimization. Its range runs below zero as well as above,
// where the area type starts at zero, so a limit of either sign fits; code that uses QMAX must not
// assume it is positive. The specified and actual duties Q, Q_J, Q_B and QACT have the type
// VQ_ENTHFLOW, not this one.
VQ_REAL_PARAMETER_TYPE(VQ_DUTY_PARAM_PVC, 1.0, -1e5, 1e5, "HeatFlow", "GJ/hr", 13, 5);
// One type serves all the reactor's method choices, among them PHICRIT, FLORYCHI, CHARGESPEC,
// PROPMETHOD, INITIATORPARTITION, HEATTRANSFERMODEL and JACKETMODEL. The type therefore cannot
// tell which texts suit which option: each member needs its own list assigned, and a new option of
// this type needs one as well. The component names INITIATOR, AGENT, INHIBITOR and MONOMER use the
// separate type VQ_VALIDSTRING.
VQ_TEXT_LIST_TYPE(VQ_VALIDSTRING_PVC);

// References to the global side-reaction configurations, handed out as the structures they name.
using VQ_PVC_SIDERXNS = VQ_ARRAY_I<VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNCFG>, VQ_QGTRXNCFG>;

// The array instances only the reactor holds; the kinetics array comes compiled with its model,
// the configuration models' array, the activity coefficients' and the k-values' with the host.
#define VQ_PVC_ARRAYS(X)                  \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH4>)          \
  X(VQ_ARRAY_I<VQ_QGTRXNMODEL>)           \
  X(VQ_ARRAY_I<VQ_STRINGPARAMETER>)       \
  X(VQ_ARRAY_S<VQ_PERCENT>)
// The four types serve PFLASH4, IRXNMODEL, the text arrays RXNSP, RXNSM and DBINITIATOR, and PHM,
// so an entry has to stay as long as one of its members does. The side-reaction array is declared
// on its own line below. Its type contains a comma outside parentheses, which the preprocessor
// reads as an argument separator, and the alias VQ_PVC_SIDERXNS keeps that comma out of the member
// table.
VQ_PVC_ARRAYS(VQ_EXTERN_ARRAY)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNCFG>, VQ_QGTRXNCFG>)

#define VQ_PVC_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_STRINGSET, ATTSET, nullptr)                                                                       \
  ROW(GLOBAL, VQ_ONOFF, DISTRIBUTION, "Switch for Polymer MWD")                                                    \
  ROW(GLOBAL, VQ_ONOFF, GPC, "GPC distribution calculation mode")                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, KW_TO_GJ_HR, nullptr)                                                              \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, NPOINTS, nullptr)                                                               \
  ROW(GLOBAL, VQ_STRINGSET, SEGATTSET, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, SFLOW_SCALE, nullptr)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, SMOM_SCALE, nullptr)                                                               \
  ROW(GLOBAL, VQ_TEMPERATURE, TAMB, "Ambient Temperature")                                                         \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, UPPER, "Upper limit on distribution")                                           \
  ROW(GLOBAL, VQ_STRINGPARAMETER, WATERID, "Water component ID")                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, ZMOM_SCALE, nullptr)                                                               \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, POLYNRTL, nullptr)                                                             \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, COOLING, "Component list for cooling water")                                   \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, DRYPOL, nullptr)                                                               \
  ROW(MEMBER, VQ_REALPARAMETER, EPS, nullptr)                                                                      \
  ROW(MEMBER, VQ_REALPARAMETER, PI, nullptr)                                                                       \
  ROW(MEMBER, VQ_STRINGSET, POLYMER, nullptr)                                                                      \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NSEGS, nullptr)                                                                 \
  ROW(MEMBER, VQ_STRINGSET, POLYATTSEL, nullptr)                                                                   \
  ROW(MEMBER, VQ_STRINGSET, ATTS, nullptr)                                                                         \
  ROW(MEMBER, VQ_STRINGSET, SEGATTS, nullptr)                                                                      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINI, "Number of initiators")                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VALIDSTRING>, INITIATOR, "Initiator Name", VQ_INITIATOR_SET1)                           \
  ROW(ISET, VQ_INTEGERSET, VQ_INITIATOR_SET1, INITIATOR)                                                           \
  ROW(MEMBER, VQ_STRINGSET, INISET, nullptr)                                                                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NAG, "Number of Agents")                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VALIDSTRING>, AGENT, "Agent Name", VQ_AGENT_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_AGENT_SET1, AGENT)                                                                   \
  ROW(MEMBER, VQ_STRINGSET, AGSET, nullptr)                                                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINH, "Number of Inhibitors")                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VALIDSTRING>, INHIBITOR, "Inhibitor Name", VQ_INHIBITOR_SET1)                           \
  ROW(ISET, VQ_INTEGERSET, VQ_INHIBITOR_SET1, INHIBITOR)                                                           \
  ROW(MEMBER, VQ_STRINGSET, INHSET, nullptr)                                                                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NMON, "Number of monomers")                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VALIDSTRING>, MONOMER, "Monomer Name", VQ_MONOMER_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_MONOMER_SET1, MONOMER)                                                               \
  ROW(MEMBER, VQ_STRINGSET, MONSET, nullptr)                                                                       \
  ROW(MEMBER, VQ_STRINGSET, CINISET, nullptr)                                                                      \
  ROW(MEMBER, VQ_STRINGSET, CATSET, nullptr)                                                                       \
  ROW(MEMBER, VQ_STRINGSET, SOLSET, nullptr)                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VALIDSTRING>, SEGMON, "Segment Name", MONSET)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, SC_MC, nullptr, ComponentList())                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, POLSCALES, nullptr, POLYATTSEL)                                         \
  ROW(MEMBER, VQ_VESSTYPE, ORIENTATION, "Vessel Type")                                                             \
  ROW(MEMBER, VQ_HEADTYPE, H_TYPE, "Head type")                                                                    \
  ROW(MEMBER, VQ_LMTDFLOWDIRTYPE, LMTDFLOWDIR, "Flow direction for LMTD calculation")                              \
  ROW(MEMBER, VQ_YESNO, EQHEATCAP, "Model equipment heat capacity")                                                \
  ROW(MEMBER, VQ_YESNO, ENVHTTRANS, "Model heat transfer to environment")                                          \
  ROW(MEMBER, VQ_STRINGPARAMETER, COMPONENT, nullptr)                                                              \
  ROW(MEMBER, VQ_REALPARAMETER, FRAC_MIN, nullptr)                                                                 \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROPR, "Pressure drop")                                                              \
  ROW(MEMBER, VQ_PRESS_DIFF, PDROP, "Pressure drop")                                                               \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Specified duty")                                                                    \
  ROW(MEMBER, VQ_DUTY_PARAM_PVC, QMAX, "Maximum duty for optimization")                                            \
  ROW(MEMBER, VQ_REALPARAMETER, QTOL, "Duty path constraint tolerance")                                            \
  ROW(MEMBER, VQ_NOTYPE, DATA, "Data")                                                                             \
  ROW(MEMBER, VQ_NOTYPE, DUMMY, "Data")                                                                            \
  ROW(MEMBER, VQ_ENTHFLOW, Q_J, "Specified duty")                                                                  \
  ROW(MEMBER, VQ_ENTHFLOW, Q_B, "Specified duty")                                                                  \
  ROW(MEMBER, VQ_ENTHFLOW, QACT, "Actual duty")                                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                                    \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                          \
  ROW(MEMBER, VQ_PRESS_RISE, PHEAD, "Liquid head pressure")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL, HDIFF, nullptr)                                                                         \
  ROW(MEMBER, VQ_ENTH_MOL, HOUT, nullptr)                                                                          \
  ROW(MEMBER, VQ_POSITIVE, CV, "Gas valve Cv")                                                                     \
  ROW(MEMBER, VQ_FRACTION, AVIN, nullptr)                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Mixture mole fraction", ComponentList())                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, XP, "Polymer phase mole fraction", ComponentList())                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, XP2, "Polymer phase mole fraction", ComponentList())                     \
  ROW(MEMBER, VQ_FRACTION, VOLFRAC, "Volume fraction of polymer")                                                  \
  ROW(MEMBER, VQ_VAPFRACTION, VF, "Vapor fraction in the flash")                                                   \
  ROW(MEMBER, VQ_LIQFRACTION, LF, "Liquid fraction in the flash")                                                  \
  ROW(MEMBER, VQ_LIQFRACTION, LF1, "Liquid 1 fraction in the flash")                                               \
  ROW(MEMBER, VQ_LIQFRACTION, LF2, "Liquid 2 fraction in the flash")                                               \
  ROW(MEMBER, VQ_LIQFRACTION, LFP, "Polymer fraction in the flash")                                                \
  ROW(MEMBER, VQ_FRACTION, BETA, "Moles liquid 1 / total moles liquid")                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XMP, "Mass fractions in polymer phase", ComponentList())                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XMM, "Mass fractions in monomer phase", ComponentList())                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XMA, "Mass fractions in aqueous phase", ComponentList())                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, CHI, "Flory Huggins interaction parameter", MONSET)                         \
  ROW(MEMBER, VQ_FRACTION, PHIP, "Polymer volume fraction in polymer phase")                                       \
  ROW(MEMBER, VQ_FRACTION, PHIPC, nullptr)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PRESSURE>, PSAT, nullptr, ComponentList())                                              \
  ROW(MEMBER, VQ_POS_LARGE, ALPHA_C, "Activity => phipc")                                                          \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, ALPHA, "Used only if phiCrit == Calculated")                                     \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, PHICRIT, "Method for propagation critical volfrac")                              \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                         \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HLP, "Polymer phase molar enthalpy")                                                \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                        \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLP, "Polymer phase molar density")                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOP, "Dry polymer molar density")                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, XPOL, nullptr, POLYMER)                                                  \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1, nullptr)                                                                   \
  ROW(MEMBER, VQ_HOLDUP_MOL, M, "Total molar holdup")                                                              \
  ROW(MEMBER, VQ_HOLDUP_MOL_VAP, MV, "Vapor molar holdup")                                                         \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML, "Liquid molar holdup")                                                        \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML1, "Liquid 1 molar holdup")                                                     \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML2, "Liquid 2 molar holdup")                                                     \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, MLP, "Polymer phase molar holdup")                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdup", ComponentList())                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MASS>, MMC, "Component charge", ComponentList())                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PERCENT>, PHM, "Parts per 100 monomer", VQ_PHM_SET1)                                    \
  ROW(ISET, VQ_STRINGSET, VQ_PHM_SET1, PHM)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MCV, "Component holdup in vapor", ComponentList())                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MCM, "Component holdup in monomer", ComponentList())                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MCP, "Component holdup in polymer", ComponentList())                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MCA, "Component holdup in aqueous", ComponentList())                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_K_VALUE>, K1, nullptr, ComponentList())                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_K_VALUE>, K2, nullptr, ComponentList())                                                 \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                                \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E_J, "Jacket Internal energy")                                                       \
  ROW(MEMBER, VQ_VOLUME, VV, "Vapor volume")                                                                       \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")                                                                      \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                                   \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                                   \
  ROW(MEMBER, VQ_VOLUME, VSLURRY, "Liquid+Polymer volume")                                                         \
  ROW(MEMBER, VQ_FRACTION, VLIQFRAC, "Total liquid volume fraction")                                               \
  ROW(MEMBER, VQ_VOLUME, VP, "Polymer phase volume")                                                               \
  ROW(MEMBER, VQ_VOLUME, VPDRY, "unswolen polymer volume")                                                         \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level")                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_VENT, "Vapor vent flow rate")                                                    \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OVER, "Liquid overflow rate")                                                    \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean temperature difference")                                               \
  ROW(MEMBER, VQ_TEMPERATURE, T_MED, "Heating/cooling medium temperature")                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T_MED_IN, "Heating/cooling medium inlet temperature")                                \
  ROW(MEMBER, VQ_TEMPERATURE, T_MED_OUT, "Heating/cooling medium outlet temperature")                              \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Overall heat transfer coefficient x area")                                     \
  ROW(MEMBER, VQ_CP_MASS, HEATCP, "Heating/cooling medium mass heat capacity")                                     \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Heating/cooling medium mass flow rate")                                       \
  ROW(MEMBER, VQ_HOLDUP_HEAT, QCUM, "Cumulative heating duty")                                                     \
  ROW(MEMBER, VQ_HOLDUP_MASS, FL_MEDCUM, "Cumulative heating medium flow")                                         \
  ROW(MEMBER, VQ_MASS, EQUIPMASS, "Mass of vessel")                                                                \
  ROW(MEMBER, VQ_CP_MASS, EQUIPCP, "Specific heat capacity of vessel")                                             \
  ROW(MEMBER, VQ_ENTHFLOW, QENV, "Rate of heat transfer to environment")                                           \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, UENV, "Heat trans. coeff. for heat transfer to environment")                    \
  ROW(MEMBER, VQ_AREA, AENV, "Area for heat transfer to environment")                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_STRINGPARAMETER>, RXNSP, "Polymer phase reactions", VQ_RXNSP_SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_RXNSP_SET1, RXNSP)                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_STRINGPARAMETER>, RXNSM, "Monomer phase reactions", VQ_RXNSM_SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_RXNSM_SET1, RXNSM)                                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, FIXRATES, nullptr, ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATES, nullptr, ComponentList())                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RSC, nullptr, ATTS)                                                       \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RSG, nullptr, SEGMENTS, SEGATTS)                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, FIXRSC, nullptr, ATTS)                                                    \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, FIXRSG, nullptr, SEGMENTS, SEGATTS)                                      \
  ROW(MEMBER, VQ_HOLDUP_MASS, MASS_POL_MON, "Polymer generated in monomer phase")                                  \
  ROW(MEMBER, VQ_HOLDUP_MASS, MASS_POL_POL, "Polymer generated in polymer phase")                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION_MASS>, RIP, nullptr, ComponentList())                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION_MASS>, RIM, nullptr, ComponentList())                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION_MASS>, RIA, nullptr, ComponentList())                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION_MASS>, RIP_, nullptr, ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION_MASS>, RIM_, nullptr, ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION>, RATESP, nullptr, ComponentList())                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION>, RATESM, nullptr, ComponentList())                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REACTION>, RATESA, nullptr, ComponentList())                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, MSC, nullptr, ATTS)                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RSCP, nullptr, ATTS)                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RSCM, nullptr, ATTS)                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RSCA, nullptr, ATTS)                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RSCP_, nullptr, ATTS)                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRATES>, RSCM_, nullptr, ATTS)                                                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, MSG, nullptr, SEGMENTS, SEGATTS)                                       \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RSGP, nullptr, SEGMENTS, SEGATTS)                                        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RSGM, nullptr, SEGMENTS, SEGATTS)                                        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RSGA, nullptr, SEGMENTS, SEGATTS)                                        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RSGP_, nullptr, SEGMENTS, SEGATTS)                                       \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRATES>, RSGM_, nullptr, SEGMENTS, SEGATTS)                                       \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMC, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC, nullptr, SEGMENTS)                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, SFRAC, nullptr, SEGMENTS)                                                \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMC, nullptr)                                                                        \
  ROW(MEMBER, VQ_TMOM_MASS, TMOMC, nullptr)                                                                        \
  ROW(MEMBER, VQ_POSITIVE, DPN, "Av degree of polymerization")                                                     \
  ROW(MEMBER, VQ_POSITIVE, DPW, "Av degree of polymerization")                                                     \
  ROW(MEMBER, VQ_POSITIVE, DPZ, "Av degree of polymerization")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWN, "Average distribution MW")                                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWW, "Average distribution MW")                                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWZ, "Average distribution MW")                                                        \
  ROW(MEMBER, VQ_POSITIVE, PDI, "Polydispersity Index")                                                            \
  ROW(MEMBER, VQ_POSITIVE, FLCB, nullptr)                                                                          \
  ROW(MEMBER, VQ_POS_LARGE, IV, nullptr)                                                                           \
  ROW(MEMBER, VQ_REALPARAMETER, KPRIME, nullptr)                                                                   \
  ROW(MEMBER, VQ_REALPARAMETER, APRIME, nullptr)                                                                   \
  ROW(MEMBER, VQ_INTEGERSET, RSET, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_INTEGERPARAMETER>, RARRAY, nullptr, VQ_RARRAY_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_RARRAY_SET1, RARRAY)                                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALPARAMETER>, N, nullptr, RSET)                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALPARAMETER>, LOGN, nullptr, RSET)                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, W, nullptr, RSET)                                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, WM, nullptr, RSET)                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, WC_INST, nullptr, RSET)                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, WINST_M, nullptr, RSET)                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, WINST_P, nullptr, RSET)                                                     \
  ROW(MEMBER, VQ_REALPARAMETER, ITAU, nullptr)                                                                     \
  ROW(MEMBER, VQ_REALPARAMETER, IBETA, nullptr)                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWSEGS, "Segment molweights", SEGMENTS)                                     \
  ROW(MEMBER, VQ_FRACTION, INSTMONFRAC, nullptr)                                                                   \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, IN_F, "Feed (Zero or more)")                                                    \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_V, "Vapor (Zero or one)")                                                       \
  ROW(OUTLET, VQ_MATERIALPORTTBX, OUT_L, "Slurry (Zero or one)")                                                   \
  ROW(INLET, VQ_MAINPORT, IN_J, "Jacket (Zero or one)")                                                            \
  ROW(OUTLET, VQ_MAINPORT, OUT_J, "Jacket outlet (Zero or one)")                                                   \
  ROW(OUTLET, VQ_CONTROLPORT, OUTPUTSIGNAL2, nullptr)                                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, nullptr)                                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, nullptr)                                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWP, nullptr)                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWC, nullptr, ComponentList())                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWSG, nullptr, SEGMENTS)                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWSEG, "Average segment MW")                                                           \
  ROW(MEMBER, VQ_STRINGPARAMETER, RIGOR, nullptr)                                                                  \
  ROW(MEMBER, VQ_YESNO, INIT_MODE, "Initialize mode?")                                                             \
  ROW(MEMBER, VQ_YESNO, INIT_POLYMER, "Polymer present at time 0?")                                                \
  ROW(MEMBER, VQ_YESNO, LEVEL_CALC, "Use vessel geometry to calulate level?")                                      \
  ROW(MEMBER, VQ_YESNO, REVERSE_VENT, "Allow reverse flow in vent to regulate pressure?")                          \
  ROW(MEMBER, VQ_YESNO, VENT_VALVE, "Use a valve for vent?")                                                       \
  ROW(MEMBER, VQ_YESNO, INSTANTANEOUSPROPS, "Calculate Instantaneous Props?")                                      \
  ROW(MEMBER, VQ_REALPARAMETER, TARGET, "Conversion Target")                                                       \
  ROW(MEMBER, VQ_PERCENT, CONVERSION, nullptr)                                                                     \
  ROW(MEMBER, VQ_YESNO, PARTITION, "Use partition coeff for polymer phase?")                                       \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, FLORYCHI, "Flory-Huggins Chi method")                                            \
  ROW(MEMBER, VQ_YESNO, EBAL, "Energy Balance?")                                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, ZM, "Mass fraction", ComponentList())                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, ZMR, nullptr, ComponentList())                                           \
  ROW(MEMBER, VQ_HOLDUP_MASS, MM, "Total charge")                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_K_VALUE>, KP, "k-value L1 basis", VQ_KP_SET1)                                           \
  ROW(ISET, VQ_STRINGSET, VQ_KP_SET1, KP)                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_K_VALUE>, KP2, "k-value L2 basis", VQ_KP2_SET1)                                         \
  ROW(ISET, VQ_STRINGSET, VQ_KP2_SET1, KP2)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ACT_COEFF_LIQ>, GAM_P, nullptr, ComponentList())                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ACT_COEFF_LIQ>, GAM_A, nullptr, ComponentList())                                        \
  ROW(MEMBER, VQ_REALPARAMETER, TAU_KPY, "Kvalue time constant")                                                   \
  ROW(MEMBER, VQ_REALPARAMETER, NC, nullptr)                                                                       \
  ROW(MEMBER, VQ_REALPARAMETER, NSEG, nullptr)                                                                     \
  ROW(MEMBER, VQ_POS_LARGE, KTC, nullptr)                                                                          \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, CHARGESPEC, "Charge basis: holdups or composition")                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH4>, PFLASH4, nullptr, VQ_PFLASH4_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH4_SET1, PFLASH4)                                                               \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, PROPMETHOD, "Method to calculate properties")                                    \
  ROW(MEMBER, VQ_POLKINETICSMETHOD, POLMETHOD, "Quandrel PROCEDURE or open EQUATION kinetics?")                    \
  ROW(MAPPEDARRAY, VQ_ARRAY_I<VQ_PVC_FREERADICAL>, FR_M, nullptr, "MWS\0MWC\0RHOL\0RHOL1\0X\0X1\0", VQ_FR_M_SET1)  \
  ROW(ISET, VQ_INTEGERSET, VQ_FR_M_SET1, FR_M)                                                                     \
  ROW(MAPPEDARRAY, VQ_ARRAY_I<VQ_PVC_FREERADICAL>, FR_P, nullptr, "MWS\0MWC\0RHOL\0RHOLP\0X\0XP\0", VQ_FR_P_SET1)  \
  ROW(ISET, VQ_INTEGERSET, VQ_FR_P_SET1, FR_P)                                                                     \
  ROW(MEMBER, VQ_FRACTION, RADICALEFFICIENCY, "Radical efficiency of all initiators")                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, DBNINI, "Number of database initiators")                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_STRINGPARAMETER>, DBINITIATOR, "Initiator Name", VQ_DBINITIATOR_SET1)                   \
  ROW(ISET, VQ_INTEGERSET, VQ_DBINITIATOR_SET1, DBINITIATOR)                                                       \
  ROW(MEMBER, VQ_STRINGSET, INITIATORSET, nullptr)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, DBAINI, "Decomposition pre-expontial rate constant", INITIATORSET)      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ACT_PARAM>, DBEINI, "Decomposition activation energy", INITIATORSET)                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VALIDSTRING>, INITYPE, "Initiator Type", INISET)                                        \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, INITIATORPARTITION, "Method for initiator partitioning")                         \
  ROW(MEMBER, VQ_STRINGSET, IMPELLERSET, nullptr)                                                                  \
  ROW(MEMBER, VQ_STRINGSET, REACTORSIZESET, nullptr)                                                               \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, REACTORSIZE, "Reactor Size")                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VOLUME_PARAM>, DBVSTD, "Reactor total volume", REACTORSIZESET)                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LENGTH_PARAM>, DBDSTD, "Tank Diameter", REACTORSIZESET)                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LENGTH_PARAM>, DBHSTD, "Tank height T/T", REACTORSIZESET)                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_RPM_PARAM>, DBRPM, "Rotation speed", REACTORSIZESET)                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LENGTH_PARAM>, DBDIMP, "Impeller diameter", REACTORSIZESET)                             \
  ROW(MEMBER, VQ_VOLUME, V, "Reactor total volume")                                                                \
  ROW(MEMBER, VQ_LENGTH, D, "Tank Diameter")                                                                       \
  ROW(MEMBER, VQ_LENGTH, H, "Tank height T/T")                                                                     \
  ROW(MEMBER, VQ_LENGTH, L_TANK, "Vessel length")                                                                  \
  ROW(MEMBER, VQ_VEL_ANGULAR, RPM, "Rotation speed")                                                               \
  ROW(MEMBER, VQ_LENGTH, DIMP, "Impeller diameter")                                                                \
  ROW(MEMBER, VQ_AREA, AMAX_J, "Max. jacket heat transfer area")                                                   \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, IMPELLERTYPE, "Impeller Type")                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, DBFIMP, "F coefficient for Nusselt equation", IMPELLERSET)              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, DBAIMP, "a coefficient for Nusselt equation", IMPELLERSET)              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, DBBIMP, "b coefficient for Nusselt equation", IMPELLERSET)              \
  ROW(MEMBER, VQ_NOTYPE, FIMP, "F coefficient for Nusselt equation")                                               \
  ROW(MEMBER, VQ_NOTYPE, AIMP, "a coefficient for Nusselt equation")                                               \
  ROW(MEMBER, VQ_NOTYPE, BIMP, "b coefficient for Nusselt equation")                                               \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, HEATTRANSFERMODEL, "Choose heat transfer model")                                 \
  ROW(MEMBER, VQ_YESNO, BAFFLES, "Cooling baffles present?")                                                       \
  ROW(MEMBER, VQ_VALIDSTRING_PVC, JACKETMODEL, "Choose jacket model")                                              \
  ROW(MEMBER, VQ_REALPARAMETER, GAL_TO_M3, nullptr)                                                                \
  ROW(MEMBER, VQ_REALPARAMETER, FT_TO_M, nullptr)                                                                  \
  ROW(MEMBER, VQ_AREA_PARAM_PVC, JAREA, nullptr)                                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, TCOLD, "Cold water temperature")                                                     \
  ROW(MEMBER, VQ_TEMPERATURE, TAPPROACH, "Temperature approach")                                                   \
  ROW(MEMBER, VQ_FLOW_MASS, FMIN, "Minimum cooling water flow rate")                                               \
  ROW(MEMBER, VQ_REALPARAMETER, MW_WATER, nullptr)                                                                 \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, DENS_MIX, nullptr)                                                                 \
  ROW(MEMBER, VQ_VISC_LIQ, VIS_MIX, nullptr)                                                                       \
  ROW(MEMBER, VQ_VISC_LIQ, VIS_WATER, nullptr)                                                                     \
  ROW(MEMBER, VQ_VISC_LIQ, VIS_WATER2, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, PHI, nullptr)                                                                           \
  ROW(MEMBER, VQ_HOLDUP_MASS, MSLURRY, nullptr)                                                                    \
  ROW(MEMBER, VQ_POS_LARGE, RE_R, nullptr)                                                                         \
  ROW(MEMBER, VQ_COND_LIQ, K_MIX, "Thermal conductivity of the mixture")                                           \
  ROW(MEMBER, VQ_COND_LIQ, K_W, "Thermal conductivity of water")                                                   \
  ROW(MEMBER, VQ_COND_LIQ, K_W2, "Thermal conductivity of water")                                                  \
  ROW(MEMBER, VQ_COND_LIQ, K_PVC, "Thermal conductivity of PVC")                                                   \
  ROW(MEMBER, VQ_POS_LARGE, PR_R, nullptr)                                                                         \
  ROW(MEMBER, VQ_CP_MASS, CPP, "Heat capacity")                                                                    \
  ROW(MEMBER, VQ_CP_MASS, CPP2, "Heat capacity")                                                                   \
  ROW(MEMBER, VQ_CP_MOL, CPM, "Heat capacity")                                                                     \
  ROW(MEMBER, VQ_CP_MOL, CPW, "Heat capacity")                                                                     \
  ROW(MEMBER, VQ_CP_MOL, CP_MIX, "Heat capacity")                                                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWMIX, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XMIX, "Mass fractions in polymer phase", ComponentList())                \
  ROW(MEMBER, VQ_POS_LARGE, NU_R, nullptr)                                                                         \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, H_R, "Heat transfer coefficient")                                               \
  ROW(MEMBER, VQ_TEMPERATURE, T_J, "Jacket outlet temperature")                                                    \
  ROW(MEMBER, VQ_LENGTH, DPIPE_J, "Jacket pipe diameter => vel => Re")                                             \
  ROW(MEMBER, VQ_LENGTH, DEQ_J, nullptr)                                                                           \
  ROW(MEMBER, VQ_LENGTH, LPIPE_J, "Jacket pipe Length => Gz => h")                                                 \
  ROW(MEMBER, VQ_POS_LARGE, PR_J, "Parameters")                                                                    \
  ROW(MEMBER, VQ_POS_LARGE, RE_J, "Parameters")                                                                    \
  ROW(MEMBER, VQ_POS_LARGE, RE_, "Parameters")                                                                     \
  ROW(MEMBER, VQ_POS_LARGE, NU_J, "Parameters")                                                                    \
  ROW(MEMBER, VQ_POS_LARGE, NUT_J, "Parameters")                                                                   \
  ROW(MEMBER, VQ_POS_LARGE, NUL_J, "Parameters")                                                                   \
  ROW(MEMBER, VQ_POS_LARGE, GZ_J, "Parameters")                                                                    \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, H_J, "Heat transfer coefficient")                                               \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, U_J, "Heat transfer coefficient")                                               \
  ROW(MEMBER, VQ_COND_LIQ, KW_J, "Thermal conductivity jacket water")                                              \
  ROW(MEMBER, VQ_CP_MOL, CP_J, "Heat capacity")                                                                    \
  ROW(MEMBER, VQ_VISC_LIQ, VIS_J, "Mixture viscosity")                                                             \
  ROW(MEMBER, VQ_DENS_MASS, DENS_J, "water density(jacket)")                                                       \
  ROW(MEMBER, VQ_VELOCITY, VEL_J, "Velocity Jacket Side")                                                          \
  ROW(MEMBER, VQ_REALPARAMETER, NJACKETS, "# of jacket sections => vel => Re")                                     \
  ROW(MEMBER, VQ_COND_LIQ, H_METALR, "Thermal conductivity of the reactor wall")                                   \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, H_FR, "Reactor Fouling")                                                        \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, H_FJ, "Jacket Fouling")                                                         \
  ROW(MEMBER, VQ_CONDUCTIVITY, K_J, "Thermal conductivity jacket wall")                                            \
  ROW(MEMBER, VQ_LENGTH, L_PVC, "Reactor fouling: thickness of PVC film")                                          \
  ROW(MEMBER, VQ_LENGTH, L_J, "Jacket wall thickness")                                                             \
  ROW(MEMBER, VQ_VOLUME, VOL_J, "Jacket volume => thermal inertia")                                                \
  ROW(MEMBER, VQ_REALPARAMETER, RE_MIN, nullptr)                                                                   \
  ROW(MEMBER, VQ_REALPARAMETER, RE_MAX, nullptr)                                                                   \
  ROW(MEMBER, VQ_FRACTION, AV, nullptr)                                                                            \
  ROW(MEMBER, VQ_TEMPERATURE, T_B, "Jacket temperature")                                                           \
  ROW(MEMBER, VQ_PRESSURE, P_B, "Jacket pressure")                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_B, nullptr, COOLING)                                                   \
  ROW(MEMBER, VQ_LENGTH, DPIPE_B, "Jacket pipe diameter")                                                          \
  ROW(MEMBER, VQ_LENGTH, DEQ_B, nullptr)                                                                           \
  ROW(MEMBER, VQ_LENGTH, LPIPE_B, "Jacket pipe Length")                                                            \
  ROW(MEMBER, VQ_POS_LARGE, PR_B, "Parameters")                                                                    \
  ROW(MEMBER, VQ_POS_LARGE, RE_B, "Parameters")                                                                    \
  ROW(MEMBER, VQ_POS_LARGE, NU_B, "Parameters")                                                                    \
  ROW(MEMBER, VQ_POS_LARGE, GZ_B, "Parameters")                                                                    \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, H_B, "Heat transfer coefficient")                                               \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, U_B, "Heat transfer coefficient")                                               \
  ROW(MEMBER, VQ_AREA, A_B, "Baffle heat transfer area")                                                           \
  ROW(MEMBER, VQ_COND_LIQ, K_B, "Thermal conductivity of the mixture")                                             \
  ROW(MEMBER, VQ_CP_MOL, CP_B, "Heat capacity")                                                                    \
  ROW(MEMBER, VQ_VISCOSITY, VIS_B, "Mixture viscosity")                                                            \
  ROW(MEMBER, VQ_DENS_MASS, DENS_B, "water density(jacket)")                                                       \
  ROW(MEMBER, VQ_VELOCITY, VEL_B, "Velocity Jacket Side")                                                          \
  ROW(MEMBER, VQ_REALPARAMETER, NBAFFLES, "Number of sections in baffles")                                         \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, H_FB, "Baffle Fouling:Heat transfer coefficient")                               \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NSIDERXNS, "number of side reactions")                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATEQGT, "QGT component reaction rates", ComponentList())                   \
  ROW(ARRAY, VQ_PVC_SIDERXNS, SIDERXN, nullptr, VQ_SIDERXN_SET1)                                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_SIDERXN_SET1, SIDERXN)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_QGTRXNCFGMODEL>, IRXNCFGMODEL, nullptr, VQ_IRXNCFGMODEL_SET1)                           \
  ROW(ISET, VQ_INTEGERSET, VQ_IRXNCFGMODEL_SET1, IRXNCFGMODEL)                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_QGTRXNMODEL>, IRXNMODEL, nullptr, VQ_IRXNMODEL_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_IRXNMODEL_SET1, IRXNMODEL)

class VQ_PVC : public VQ_Frame<VQ_PVC, VQ_GENERICMODEL> {
  // The table above is the single source for the members: a row gives the kind, type, name and
  // description, and an array row adds its index sets. An ISET row names the array it indexes, so
  // the two must be changed together. The strings of FR_M and FR_P are pairs ended by null
  // characters, the sub-model's name first and the reactor's second: RHOL is read from RHOL1 for
  // FR_M and from RHOLP for FR_P, X from X1 and from XP. The compiler does not check names inside
  // strings, so renaming one of these members means editing them by hand.
  VQ_CONTAINER(VQ_PVC, "Model", "PVC", VQ_PVC_MEMBERS)
  void AssignValues(Assigner& A);
  // Neither this nor AssignValues is marked override, so the compiler will not report a signature
  // that has drifted from what the frame expects. Keep the parameter types as they are: the
  // Assigner receives the assignments and the EquationSink the equations, as in the plug-flow
  // adaptors.
  void Eqns(EquationSink& s);

 public:
  // The macro is expanded after the public label, so what it declares can be reached from outside
  // the class unless it changes the access itself. No semicolon follows the name, so each
  // declaration inside the macro has to bring its own. Since the expansion is part of the class
  // body, a change to the macro changes this class and calls for recompiling the code that
  // includes this header.
  VQ_PVC_HELPERS
};
