// Member rows the two stirred reactor vessels register alike, in runs that keep each vessel's
// registration order: each vessel lists them between rows of its own.
#pragma once

// Units, volume tolerances and the compositions of the tank, its phases and its inlet.
#define VQ_REACTOR_VESSEL_COMPOSITIONS(ROW)                                                                    \
  ROW(MEMBER, VQ_INTEGERPARAMETER, UOM, nullptr)                                                               \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL, nullptr)                                                               \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VU, nullptr)                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZTANK, nullptr, ComponentList())                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, YIN, nullptr, ComponentList())                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, XIN, nullptr, ComponentList())                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1IN, nullptr, ComponentList())                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2IN, nullptr, ComponentList())                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZDELAY, nullptr, ComponentList())

// The delayed inlet, the availabilities and the outlet stream.
#define VQ_REACTOR_VESSEL_OUTLET(ROW)                                                                          \
  ROW(MEMBER, VQ_ENTH_MOL, HDELAY, nullptr)                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, AV, nullptr, *STRAVAIL)                                                  \
  ROW(MEMBER, VQ_TEMPERATURE, TIN, nullptr)                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL, FOUT, nullptr)                                                                      \
  ROW(MEMBER, VQ_FLOW_MOL, F_OUT, nullptr)                                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_OUT, nullptr, ComponentList())

// The outlet state and the liquid draws with their specifications.
#define VQ_REACTOR_VESSEL_OUTLET_FLOWS(ROW)                                                                    \
  ROW(MEMBER, VQ_ENTH_MOL, H_OUT, nullptr)                                                                     \
  ROW(MEMBER, VQ_FRACTION, AV_OUT, nullptr)                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OUT, "Liquid flow rate")                                                     \
  ROW(MEMBER, VQ_FLOW_MASS, FML_OUT, "Liquid mass flow rate")                                                  \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OUT, "Vapor flow rate")                                                      \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OUTR, "Specified liquid flow rate")                                          \
  ROW(MEMBER, VQ_FLOW_MASS, FML_OUTR, "Specified liquid mass flow rate")                                       \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OVERFLOW, "Liquid overflow flow rate")

// The vapour draw, the state, the holdups, the duties and the volumes.
#define VQ_REACTOR_VESSEL_HOLDUPS(ROW)                                                                         \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OUTR, "Specified vapor flow rate")                                           \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OVERFLOW, "Vapor vent flow rate")                                            \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                      \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Reactor temperature")                                                        \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                            \
  ROW(MEMBER, VQ_HOLDUP_MOL, M, "Total molar holdup")                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdup", ComponentList())                         \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML, "Liquid molar holdup")                                                    \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML1, "Liquid 1 molar holdup")                                                 \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML2, "Liquid 2 molar holdup")                                                 \
  ROW(MEMBER, VQ_HOLDUP_MOL_VAP, MV, "Vapor molar holdup")                                                     \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Reactor duty")                                                                  \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified Reactor duty")                                                       \
  ROW(MEMBER, VQ_ENTHFLOW, QHT, "Heat transfered from condensing/evaporating medium")                          \
  ROW(MEMBER, VQ_ENTHFLOW, QL, "Heat transfered from medium assuming complete condensation/evaporation")       \
  ROW(MEMBER, VQ_VOLUME, V, "Reactor volume")                                                                  \
  ROW(MEMBER, VQ_VOLUME, V_TANK, nullptr)                                                                      \
  ROW(MEMBER, VQ_VOLUME, VV, "Vapor volume")                                                                   \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")

// The heating medium and the phase densities.
#define VQ_REACTOR_VESSEL_MEDIUM(ROW)                                                                          \
  ROW(MEMBER, VQ_TEMPERATURE, T_MED, "Medium temperature")                                                     \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Overall heat transfer coeff. * area")                                      \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_IN, "Inlet medium temperature")                                             \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUT, "Outlet medium temperature")                                           \
  ROW(MEMBER, VQ_TEMPERATURE, TNORM, nullptr)                                                                  \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean temperature difference")                                           \
  ROW(MEMBER, VQ_CP_MASS, HEATCP, "Medium heat capacity")                                                      \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")                                                        \
  ROW(MEMBER, VQ_MASS, MASS_MED, "Medium mass holdup")                                                         \
  ROW(MEMBER, VQ_ENTH_MASS, LAMBDA_HEAT, "Latent heat of heating/cooling medium")                              \
  ROW(MEMBER, VQ_DENS_MOL, RHOIN, nullptr)                                                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLIN, nullptr)                                                                \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1IN, nullptr)                                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2IN, nullptr)                                                               \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVIN, nullptr)                                                                \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")

// The phase enthalpies, molar weights and fractions, the geometry and the residence time.
#define VQ_REACTOR_VESSEL_PROPERTIES(ROW)                                                                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, H, "Total molar enthalpy")                                                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                    \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                 \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                 \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Mixed molar weight")                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                         \
  ROW(MEMBER, VQ_FRACTION, LFIN, nullptr)                                                                      \
  ROW(MEMBER, VQ_FRACTION, LF1IN, nullptr)                                                                     \
  ROW(MEMBER, VQ_FRACTION, LF2IN, nullptr)                                                                     \
  ROW(MEMBER, VQ_FRACTION, VFIN, nullptr)                                                                      \
  ROW(MEMBER, VQ_FRACTION, LF, "Liquid molar fraction")                                                        \
  ROW(MEMBER, VQ_FRACTION, LF1, "Liquid 1 molar fraction")                                                     \
  ROW(MEMBER, VQ_FRACTION, LF2, "Liquid 2 molar fraction")                                                     \
  ROW(MEMBER, VQ_FRACTION, VF, "Vapor fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, VF_OUT, "Specified vapor molar fraction")                                           \
  ROW(MEMBER, VQ_FRACTION, BETA, "Moles liquid 1 / total moles liquid")                                        \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Reactor diameter")                                                             \
  ROW(MEMBER, VQ_LENGTH, L, "Reactor length")                                                                  \
  ROW(MEMBER, VQ_TIME_, TAU, "Process time constant")                                                          \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Pressure drop")                                                          \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                                               \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL0, "Inlet volumetric flow rate")                                                \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL, "Outlet volumetric flow rate")                                                \
  ROW(MEMBER, VQ_POS_LARGE, VCUM, nullptr)                                                                     \
  ROW(MEMBER, VQ_POS_LARGE, VCUM_OLD, nullptr)
