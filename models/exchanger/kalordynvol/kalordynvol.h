// The dynamic holdup of one side of a heat exchanger: component, phase and energy holdups and
// volumes, copies of the inlet and of the two outlets, one property sub-model chosen by the phase
// option and the true-components answer, and optional electrolyte, catalyst, polymer (with a
// chain-length distribution) and solids blocks. Nine property sub-model arrays of none or one
// element each and six particle-size arrays are sized in the assignments; nothing in
// construction depends on an option.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

// The holdup's total volume: a volume that starts at 1 and never reaches zero.
VQ_REAL_VARIABLE_TYPE(VQ_VOLUME_HX_KALORDYNVOL, VQ_VOLUME, 1.0, 1e-6);

// The array instances the holdup is the first to hold; the others are compiled with the containers
// that held them first.
#define VQ_KALORDYNVOL_ARRAYS(X)          \
  X(VQ_ARRAY_I<VQ_FLOW_MASS_REV>)         \
  X(VQ_ARRAY_I<VQ_FLOW_MOL_REV>)          \
  X(VQ_ARRAY_S<VQ_FLOW_MASS>)             \
  X(VQ_ARRAY_SS<VQ_FLOW_MOL>)             \
  X(VQ_ARRAY_SS<VQ_HOLDUP_MOL>)
// Declares the five instances extern, so that files including this header use the copies compiled
// with kalordynvol.cpp and do not generate their own. Both expansions read the one list above. An
// array type already instantiated with another container must not be added, since a program may
// hold only one explicit instantiation definition of it; a type declared extern but instantiated
// nowhere would fail at link time when used.
VQ_KALORDYNVOL_ARRAYS(VQ_EXTERN_ARRAY)

// An array over its own index set (a property sub-model's element or none, a particle-size
// array's intervals), declared before the set and registered after it.
#define VQ_KALORDYNVOL_OWN_SET(ROW, TYPE, NAME) \
  ROW(ARRAY, VQ_ARRAY_I<TYPE>, NAME, nullptr, VQ_##NAME##_SET1) ROW(ISET, VQ_INTEGERSET, VQ_##NAME##_SET1, NAME)
// One array of each of the ten user attributes of the CI substream, over the attribute's own
// components and the attributes' names.
#define VQ_KALORDYNVOL_CAUSR(ROW, TYPE, PREFIX, DESC)                       \
  ROW(ARRAY, TYPE, PREFIX##1, DESC, *CAUSR1COMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##2, DESC, *CAUSR2COMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##3, DESC, *CAUSR3COMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##4, DESC, *CAUSR4COMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##5, DESC, *CAUSR5COMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##A, DESC, *CAUSRACOMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##B, DESC, *CAUSRBCOMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##C, DESC, *CAUSRCCOMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##D, DESC, *CAUSRDCOMPS, *CAUSRATTS)               \
  ROW(ARRAY, TYPE, PREFIX##E, DESC, *CAUSRECOMPS, *CAUSRATTS)
// The four analyses of the NC substream, each over its components and its attributes.
#define VQ_KALORDYNVOL_ANALYSES(ROW, TYPE, PROX, ULT, SULF, GEN, D1, D2, D3, D4) \
  ROW(ARRAY, TYPE, PROX, D1, *PROXANALCOMPS, *PROXANALATTS)                       \
  ROW(ARRAY, TYPE, ULT, D2, *ULTANALCOMPS, *ULTANALATTS)                          \
  ROW(ARRAY, TYPE, SULF, D3, *SULFANALCOMPS, *SULFANALATTS)                       \
  ROW(ARRAY, TYPE, GEN, D4, *GENANALCOMPS, *GENANALATTS)

#define VQ_KALORDYNVOL_GLOBALS(ROW)                                                                              \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR1COMPS, "Components with CAUSR1 attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR2COMPS, "Components with CAUSR2 attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR3COMPS, "Components with CAUSR3 attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR4COMPS, "Components with CAUSR4 attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR5COMPS, "Components with CAUSR5 attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRACOMPS, "Components with CAUSRA attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRATTS, nullptr)                                                                  \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRBCOMPS, "Components with CAUSRB attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRCCOMPS, "Components with CAUSRC attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRDCOMPS, "Components with CAUSRD attribute")                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRECOMPS, "Components with CAUSRE attribute")                                     \
  ROW(GLOBAL, VQ_ONOFF, DISTRIBUTION, "Switch for Polymer MWD")                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MIN, nullptr)                                                                  \
  ROW(GLOBAL, VQ_STRINGSET, GENANALATTS, nullptr)                                                                \
  ROW(GLOBAL, VQ_STRINGSET, GENANALCOMPS, "Components with GENANAL attribute")                                   \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                               \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")                              \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                           \
  ROW(GLOBAL, VQ_REALPARAMETER, KTC, "TrueComps tuning parameter for fictitious controller")                     \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, NINTERVALSCI, "Number of intervals for CI substreams")                        \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, NINTERVALSNC, "Number of intervals for NC substreams")                        \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, NPTSMWD, "Number of points sampled in calculation of MWD")                    \
  ROW(GLOBAL, VQ_STRINGSET, PROXANALATTS, nullptr)                                                               \
  ROW(GLOBAL, VQ_STRINGSET, PROXANALCOMPS, "Components with PROXANAL attribute")                                 \
  ROW(GLOBAL, VQ_STRINGSET, SULFANALATTS, nullptr)                                                               \
  ROW(GLOBAL, VQ_STRINGSET, SULFANALCOMPS, "Components with SULFANAL attribute")                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, TOL_MCP, "TrueComps tolerance to prevent singularity when Mcp = 0")              \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                                  \
  ROW(GLOBAL, VQ_STRINGSET, ULTANALATTS, nullptr)                                                                \
  ROW(GLOBAL, VQ_STRINGSET, ULTANALCOMPS, "Components with ULTANAL attribute")                                   \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, UPPER, "Upper limit on distribution")

// The holdup, its phases and its state.
#define VQ_KALORDYNVOL_HOLDUP(ROW)                                                                               \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                       \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                                  \
  ROW(MEMBER, VQ_YESNO, EQHEATCAP, "Model equipment heat capacity")                                              \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Simulation is pressure driven")                                     \
  ROW(MEMBER, VQ_LOGICALPARAMETER, DECANT, nullptr)                                                              \
  ROW(MEMBER, VQ_REALPARAMETER, FRAC_MIN, "Minimum liquid/vapor fractions for ramping")                          \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                              \
  ROW(MEMBER, VQ_FLOW_MOL_REV, F_OUTR, nullptr)                                                                  \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FL1_OUTR, nullptr)                                                                \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FL2_OUTR, nullptr)                                                                \
  ROW(MEMBER, VQ_FLOW_MOL_VAP_REV, FV_OUTR, nullptr)                                                             \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FVL1_OUTR, nullptr)                                                               \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ_REV, FL_OUT, nullptr)                                                              \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ_REV, FL1_OUT, nullptr)                                                             \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ_REV, FL2_OUT, nullptr)                                                             \
  ROW(MEMBER, VQ_FLOW_MOL_VAP_REV, FV_OUT, nullptr)                                                              \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FVL1_OUT, nullptr)                                                                \
  ROW(MEMBER, VQ_ENTH_MOL, H, "Mixture molar enthalpy")                                                          \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                   \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                       \
  ROW(MEMBER, VQ_FRACTION, LF, "Molar liquid fraction")                                                          \
  ROW(MEMBER, VQ_FRACTION, LF1, "Molar liquid 1 fraction")                                                       \
  ROW(MEMBER, VQ_FRACTION, LF2, "Molar liquid 2 fraction")                                                       \
  ROW(MEMBER, VQ_HOLDUP_MOL, M, "Total molar holdup")                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdup", ComponentList())                            \
  ROW(MEMBER, VQ_HOLDUP_MOL, ML, "Liquid molar holdup")                                                          \
  ROW(MEMBER, VQ_HOLDUP_MOL, ML1, "Liquid 1 molar holdup")                                                       \
  ROW(MEMBER, VQ_HOLDUP_MOL, ML2, "Liquid 2 molar holdup")                                                       \
  ROW(MEMBER, VQ_HOLDUP_MOL, MV, "Vapor molar holdup")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                           \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                        \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Molar density")                                                                 \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                  \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                  \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                      \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Outlet liquid 1 mole fraction", ComponentList())                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Outlet liquid 2 mole fraction", ComponentList())                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Outlet vapor mole fraction", ComponentList())                      \
  ROW(MEMBER, VQ_VOLUME_HX_KALORDYNVOL, V, "Total volume")                                                       \
  ROW(MEMBER, VQ_FRACTION, VF, "Molar vapor fraction")                                                           \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")                                                                    \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                                 \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                                 \
  ROW(MEMBER, VQ_FRACTION, VL1F, nullptr)                                                                        \
  ROW(MEMBER, VQ_VOLUME, VOL, "Volume")                                                                          \
  ROW(MEMBER, VQ_VOLUME, VV, "Vapor volume")                                                                     \
  ROW(MEMBER, VQ_POSITIVE, V_GAIN, nullptr)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Mixture mole fraction", ComponentList())                           \
  ROW(MEMBER, VQ_MASS, EQUIPMASS, "Mass of vessel")                                                              \
  ROW(MEMBER, VQ_CP_MASS, EQUIPCP, "Specific heat capacity of vessel")

// The copies of the inlet, the product outlet and the water draw.
#define VQ_KALORDYNVOL_STREAMS(ROW)                                                                              \
  ROW(MEMBER, VQ_FLOW_MOL_REV, IN_F_F, nullptr)                                                                  \
  ROW(MEMBER, VQ_PRESSURE, IN_F_P, nullptr)                                                                      \
  ROW(MEMBER, VQ_TEMPERATURE, IN_F_T, nullptr)                                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, IN_F_Z, nullptr, ComponentList())                                      \
  ROW(MEMBER, VQ_ENTH_MOL, IN_F_H, nullptr)                                                                      \
  ROW(MEMBER, VQ_FRACTION, IN_F_AV, nullptr)                                                                     \
  ROW(MEMBER, VQ_TEMPERATURE, IN_F_TREV, nullptr)                                                                \
  ROW(MEMBER, VQ_ENTH_MOL, IN_F_HREV, nullptr)                                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, IN_F_ZREV, nullptr, ComponentList())                                   \
  ROW(MEMBER, VQ_FRACTION, IN_F_AVREV, nullptr)                                                                  \
  ROW(MEMBER, VQ_FLOW_MOL_REV, OUT_P_F, nullptr)                                                                 \
  ROW(MEMBER, VQ_PRESSURE, OUT_P_P, nullptr)                                                                     \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_T, nullptr)                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_P_Z, nullptr, ComponentList())                                     \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_H, nullptr)                                                                     \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AV, nullptr)                                                                    \
  ROW(MEMBER, VQ_VOL_MOL, OUT_P_V, nullptr)                                                                      \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_P_TREV, nullptr)                                                               \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_P_HREV, nullptr)                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_P_ZREV, nullptr, ComponentList())                                  \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AVREV, nullptr)                                                                 \
  ROW(MEMBER, VQ_FLOW_MOL, OUT_WD_F, nullptr)                                                                    \
  ROW(MEMBER, VQ_PRESSURE, OUT_WD_P, nullptr)                                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, OUT_WD_T, nullptr)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_WD_Z, nullptr, ComponentList())                                    \
  ROW(MEMBER, VQ_ENTH_MOL, OUT_WD_H, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, OUT_WD_AV, nullptr)                                                                   \
  ROW(MEMBER, VQ_VOL_MOL, OUT_WD_V, nullptr)

// The solids switch, the solids' substreams and heat, and the electrolyte quantities.
#define VQ_KALORDYNVOL_SOLIDS_AND_CHEMISTRY(ROW)                                                                 \
  ROW(MEMBER, VQ_YESNO, SOLIDSPRESENT, "NC or CI solids present?")                                               \
  ROW(MEMBER, VQ_INTEGERSET, NCSOLID, nullptr)                                                                   \
  ROW(MEMBER, VQ_INTEGERSET, CISOLID, nullptr)                                                                   \
  ROW(MEMBER, VQ_VOLUME, VSOLID, "Volume occupied by solids")                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, SIGMAFMHM_NC, nullptr, NCSOLID)                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTHFLOW>, SIGMAFH_CI, nullptr, CISOLID)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MASS_REV>, OUT_P_FM_NC, nullptr, NCSOLID)                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MASS>, OUT_P_HM_NC, nullptr, NCSOLID)                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL_REV>, OUT_P_F_CI, nullptr, CISOLID)                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, OUT_P_H_CI, nullptr, CISOLID)                                              \
  ROW(MEMBER, VQ_HOLDUP_MASS, SUM_NC, "Total NC solids holdup")                                                  \
  ROW(MEMBER, VQ_HOLDUP_MOL, SUM_CI, "Total CI solids holdup")                                                   \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                               \
  ROW(MEMBER, VQ_FLOW_MOL_REV, F_T, "True total mole flow")                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GEN, "Electrolyte chemistry component generation rate", ComponentList())     \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                                 \
  ROW(MEMBER, VQ_ENTH_MOL, H_T, "True stream molar enthalpy")                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, MCP, "Component molar holdup", ComponentList())                              \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                       \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                              \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION_WIDE>, Z_T, "True components molefraction", ComponentList())             \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information") \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_SOLID, PSOL)                                                                \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_VAPOR, PVAP)                                                                \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_LIQUID, PLIQ)                                                               \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_EFLASH, PELIQ)                                                              \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_LWE, PLIQW)                                                                 \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_FLASH2, PFLASH2)                                                            \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_EFLASH, PEFLASH2)                                                           \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_FLASH2W, PFLASH2W)                                                          \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_PROPS_FLASH3, PFLASH3)

// The polymer, segment, site and catalyst attributes of the holdup and of its inlet and product.
#define VQ_KALORDYNVOL_POLYMER(ROW)                                                                              \
  ROW(MEMBER, VQ_STRINGSET, POLYMER, nullptr)                                                                    \
  ROW(MEMBER, VQ_STRINGSET, CATALYST, nullptr)                                                                   \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS, nullptr)                                                                   \
  ROW(MEMBER, VQ_INTEGERSET, SITES, nullptr)                                                                     \
  ROW(MEMBER, VQ_LOGICALPARAMETER, POLYMERPROP, nullptr)                                                         \
  ROW(MEMBER, VQ_LOGICALPARAMETER, CATALYSTPROP, nullptr)                                                        \
  ROW(MEMBER, VQ_STRINGSET, ATTS, nullptr)                                                                       \
  ROW(MEMBER, VQ_STRINGSET, SEGATTS, nullptr)                                                                    \
  ROW(MEMBER, VQ_STRINGSET, SITEATTS, nullptr)                                                                   \
  ROW(MEMBER, VQ_STRINGSET, SITESEGATTS, nullptr)                                                                \
  ROW(MEMBER, VQ_STRINGSET, CATATTS, nullptr)                                                                    \
  ROW(MEMBER, VQ_STRINGSET, CATSITEATTS, nullptr)                                                                \
  ROW(MEMBER, VQ_STRINGSET, POLSCALESET, nullptr)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_REALPARAMETER>, POLSCALES, nullptr, POLSCALESET)                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, MSCALAR, nullptr, ATTS)                                               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, MSEG, nullptr, SEGMENTS, SEGATTS)                                    \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, MSITE, nullptr, SITES, SITEATTS)                                     \
  ROW(ARRAY, VQ_ARRAY_SIS<VQ_POLATTRIBUTES>, MSITESEG, nullptr, SEGMENTS, SITES, SITESEGATTS)                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, MCATSCALAR, nullptr, CATATTS)                                         \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, MCATSITE, nullptr, SITES, CATSITEATTS)                               \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOMC, nullptr)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOWC, nullptr, SEGMENTS)                                                 \
  ROW(MEMBER, VQ_SMOM_MASS, SMOMC, nullptr)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS, nullptr, ComponentList())                                            \
  ROW(MEMBER, VQ_INTEGERSET, RSET, nullptr)                                                                      \
  ROW(MEMBER, VQ_REALPARAMETER, ITAU, nullptr)                                                                   \
  ROW(MEMBER, VQ_REALPARAMETER, IBETA, nullptr)                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, IN_F_POLSCALAR, nullptr, ATTS)                                        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, IN_F_POLSEG, nullptr, SEGMENTS, SEGATTS)                             \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, IN_F_POLSITE, nullptr, SITES, SITEATTS)                              \
  ROW(ARRAY, VQ_ARRAY_SIS<VQ_POLATTRIBUTES>, IN_F_POLSITESEG, nullptr, SEGMENTS, SITES, SITESEGATTS)             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, IN_F_CATSCALAR, nullptr, CATATTS)                                     \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, IN_F_CATSITE, nullptr, SITES, CATSITEATTS)                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, IN_F_W, nullptr, RSET)                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, OUT_P_POLSCALAR, nullptr, ATTS)                                       \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_POLATTRIBUTES>, OUT_P_POLSEG, nullptr, SEGMENTS, SEGATTS)                            \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, OUT_P_POLSITE, nullptr, SITES, SITEATTS)                             \
  ROW(ARRAY, VQ_ARRAY_SIS<VQ_POLATTRIBUTES>, OUT_P_POLSITESEG, nullptr, SEGMENTS, SITES, SITESEGATTS)            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, OUT_P_CATSCALAR, nullptr, CATATTS)                                    \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_POLATTRIBUTES>, OUT_P_CATSITE, nullptr, SITES, CATSITEATTS)                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, OUT_P_W, nullptr, RSET)

// The NC and CI solid substreams of the holdup and of the product: lists, intervals, analyses
// and user attributes.
#define VQ_KALORDYNVOL_SUBSTREAMS(ROW)                                                                           \
  ROW(MEMBER, VQ_VOLUME, VCI, "Volume occupied by CI solids")                                                    \
  ROW(MEMBER, VQ_VOLUME, VNC, "Volume occupied by NC solids")                                                    \
  ROW(MEMBER, VQ_INTEGERPARAMETER, PSDCI, nullptr)                                                               \
  ROW(MEMBER, VQ_INTEGERPARAMETER, PSDNC, nullptr)                                                               \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, NCSOLIDS, "Componentlist name of NC substream")                              \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, CISOLIDS, "Componentlist name of CI substream")                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MW_CI, nullptr, CISOLID)                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS_CI, nullptr, CISOLIDS)                                                \
  ROW(MEMBER, VQ_POS_SMALL, RHOM_NC, nullptr)                                                                    \
  ROW(MEMBER, VQ_DENS_MOL, RHO_CI, nullptr)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MASS>, M_NC, "NC Solid holdup", NCSOLIDS)                                      \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_POS_LARGE, WM_NC)                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, OUT_P_ZM_NC, nullptr, NCSOLIDS)                                        \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_MASSFRACTION, OUT_P_PSD_NC)                                                   \
  VQ_KALORDYNVOL_ANALYSES(ROW, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, OUT_P_PROXANAL, OUT_P_ULTANAL, OUT_P_SULFANAL, \
                          OUT_P_GENANAL, nullptr, nullptr, nullptr, nullptr)                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MASS>, SIGMAFMZM_NC, nullptr, NCSOLIDS)                                          \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_FLOW_MASS, SIGMAFMPSD_NC)                                                     \
  VQ_KALORDYNVOL_ANALYSES(ROW, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, SIGMAFMZM_NC_PROX, SIGMAFMZM_NC_ULT,           \
                          SIGMAFMZM_NC_SULF, SIGMAFMZM_NC_GEN, nullptr, nullptr, nullptr, nullptr)               \
  VQ_KALORDYNVOL_ANALYSES(ROW, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MPROX, MULT, MSULF, MGEN, "Proximate analysis holdup", \
                          "Ultimate analysis holdup", "Sulfur analysis holdup", "General analysis holdup")       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, M_CI, "CI Solid holdup", CISOLIDS)                                       \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_POS_LARGE, WM_CI)                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, OUT_P_Z_CI, nullptr, CISOLIDS)                                         \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_MOLEFRACTION, OUT_P_PSD_CI)                                                   \
  VQ_KALORDYNVOL_CAUSR(ROW, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, OUT_P_CAUSR, nullptr)                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, SIGMAFZ_CI, nullptr, CISOLIDS)                                             \
  VQ_KALORDYNVOL_OWN_SET(ROW, VQ_FLOW_MOL, SIGMAFPSD_CI)                                                       \
  VQ_KALORDYNVOL_CAUSR(ROW, VQ_ARRAY_SS<VQ_FLOW_MOL>, SIGMAFZ_CI_CAUSR, nullptr)                                 \
  VQ_KALORDYNVOL_CAUSR(ROW, VQ_ARRAY_SS<VQ_HOLDUP_MOL>, MCAUSR, "User attribute holdup")

#define VQ_KALORDYNVOL_MEMBERS(ROW)          \
  VQ_KALORDYNVOL_GLOBALS(ROW)                \
  VQ_KALORDYNVOL_HOLDUP(ROW)                 \
  VQ_KALORDYNVOL_STREAMS(ROW)                \
  VQ_KALORDYNVOL_SOLIDS_AND_CHEMISTRY(ROW)   \
  VQ_KALORDYNVOL_POLYMER(ROW)                \
  VQ_KALORDYNVOL_SUBSTREAMS(ROW)

class VQ_KALORDYNVOL : public VQ_Frame<VQ_KALORDYNVOL, VQ_GENERICMODEL> {
  // Joins six row groups into one member list. NC quantities are by mass (M_NC, OUT_P_FM_NC) and
  // CI quantities by mole (M_CI, OUT_P_F_CI), so the two need a molar weight before they can be
  // added. VQ_KALORDYNVOL_OWN_SET pastes the set's name from the array's, as PLIQ gives
  // VQ_PLIQ_SET1, so renaming an array renames its set. A CAUSR row with prefix MCAUSR yields ten
  // arrays, MCAUSR1 to MCAUSRE, each over its own components but all over the shared CAUSRATTS:
  // three components and ten attributes span 30 elements.
  VQ_CONTAINER(VQ_KALORDYNVOL, "Model", "KALORDYNVOL", VQ_KALORDYNVOL_MEMBERS)
  void AssignValues(Assigner& A);
  // The holdup's equations, from the ties of its property sub-model on (kalordynvol_eqns.cpp).
  void Eqns(EquationSink& s);
#include "kalordynvol_sums.h"
};
