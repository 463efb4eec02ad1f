// Member rows that the side-stripper reboiler and the refinery-column stage declare alike, each
// block in the order both register it. Each class lists its blocks among its own rows.
#pragma once

// The options, sizes and switches of a refinery vessel after its heat option.
#define VQ_KRD_VESSEL_OPTION_MEMBERS(ROW)                                                  \
  ROW(MEMBER, VQ_LMTDFLOWDIRTYPE, LMTDFLOWDIR, "Flow direction for LMTD calculation")      \
  ROW(MEMBER, VQ_VESSTYPE, ORIENTATION, "Vessel Type")                                     \
  ROW(MEMBER, VQ_HEADTYPE, H_TYPE, "Head type")                                            \
  ROW(MEMBER, VQ_YESNO, LIQUIDHEAD, "Liquid outlet pressure includes hydrostatic head")    \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKID, "Name of block")                                \
  ROW(MEMBER, VQ_INTEGERPARAMETER, SECT, "Section number in column")                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, TPTYPE, "KOVEL option type")                            \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINT, "Size of integer workspace vector")               \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREAL, "Size of real workspace vector")                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINTB, "Size of block integer workspace vector")        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREALB, "Size of block real workspace vector")          \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINTW, "Size of integer work vector")                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREALW, "Size of real work vector")                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ONEDUM, nullptr)                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NHYPASS, "KOVEL Hydraulics Option")                     \
  ROW(MEMBER, VQ_INTEGERSET, HYPASS, nullptr)                                              \
  ROW(MEMBER, VQ_EFFICTYPE, EFFTYPE, "Efficiency type")                                    \
  ROW(MEMBER, VQ_THERMALEFFICTYPE, THERMALEFFTYPE, "Thermal efficiency type")              \
  ROW(MEMBER, VQ_STRINGSET, COMPKOVEL, nullptr)                                            \
  ROW(MEMBER, VQ_STRINGSET, COMPSUB, nullptr)                                              \
  ROW(MEMBER, VQ_YESNO, EQHEATCAP, "Model equipment heat capacity")                        \
  ROW(MEMBER, VQ_YESNO, ENVHTTRANS, "Model heat transfer with environment")

// The side draws, relief and their overflow rates.
#define VQ_KRD_DRAW_MEMBERS(ROW)                                                                        \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORT, VAPDRAW, nullptr)                                                   \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORT, LIQDRAW, nullptr)                                                   \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORTR, RELIEF, nullptr)                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, FL_OVER, "Liquid draw overflow rate", LIQDRAW.ConnectionSet())    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, FV_OVER, "Vapor draw overflow rate", VAPDRAW.ConnectionSet())     \
  ROW(MEMBER, VQ_FLOW_MOL, WD_OVER, "Water draw overflow rate")

// The holdups, overall and by component.
#define VQ_KRD_HOLDUP_MEMBERS(ROW)                                                         \
  ROW(MEMBER, VQ_HOLDUP_MOL, M, "Overall molar holdup")                                    \
  ROW(MEMBER, VQ_HOLDUP_MOL_VAP, MV, "Vapor molar holdup")                                 \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML, "Liquid molar holdup")                                \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML1, "Liquid 1 molar holdup")                             \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML2, "Liquid 2 molar holdup")                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdups", ComponentList())

// The equilibrium densities of the phases.
#define VQ_KRD_EQUILIBRIUM_DENSITY_MEMBERS(ROW)                                   \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_EQ, "Equilibrium vapor molar density")        \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                      \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_EQ, "Equilibrium liquid molar density")       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_EQ, "Equilibrium liquid 1 molar density")    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_EQ, "Equilibrium liquid 2 molar density")    \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                     \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML_EQ, "Equilibrium liquid mass density")

// The molecular weights of the phases.
#define VQ_KRD_MOLWEIGHT_MEMBERS(ROW)                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molecular weight")                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_OUT_VAP, "Outlet vapor molecular weight")         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_EQ, "Equilibrium vapor molecular weight")        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molecular weight")                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_EQ, "Equilibrium liquid molecular weight")       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molecular weight")                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_EQ, "Equilibrium liquid 1 molecular weight")    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molecular weight")

// Volumes, phase fractions, the pressure drop and the inlet vapour's density and weight.
#define VQ_KRD_VOLUME_MEMBERS(ROW)                                        \
  ROW(MEMBER, VQ_VOLUME, V, "Total volume")                               \
  ROW(MEMBER, VQ_VOLUME, VV, "Vapor volume")                              \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")                             \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                          \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                          \
  ROW(MEMBER, VQ_VAPFRACTION, VF, "Vapor fraction")                       \
  ROW(MEMBER, VQ_VAPFRACTION, VF_EQ, "Equilibrium vapor fraction")        \
  ROW(MEMBER, VQ_LIQFRACTION, LF, "Liquid fraction")                      \
  ROW(MEMBER, VQ_LIQFRACTION, LF_EQ, "Equilibrium liquid fraction")       \
  ROW(MEMBER, VQ_LIQFRACTION, LF1, "Liquid 1 fraction")                   \
  ROW(MEMBER, VQ_LIQFRACTION, LF1_EQ, "Equilibrium liquid 1 fraction")    \
  ROW(MEMBER, VQ_LIQFRACTION, LF2, "Liquid 2 fraction")                   \
  ROW(MEMBER, VQ_LIQFRACTION, LF2_EQ, "Equilibrium liquid 2 fraction")    \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFF, "Pressure difference")               \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVIN, "Inlet vapor molar density")       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVIN, "Inlet vapor molecular weight")

// The heating medium of the duty options.
#define VQ_KRD_MEDIUM_MEMBERS(ROW)                                        \
  ROW(MEMBER, VQ_TEMPERATURE, TMED, "Heating medium temperature")         \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Heat transfer coefficient")           \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_IN, "Inlet medium temperature")        \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUT, "Outlet medium temperature")      \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean temperature difference")      \
  ROW(MEMBER, VQ_CP_MASS_LIQ, HEATCP, "Medium specific heat capacity")    \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")

// The phase compositions, actual and at equilibrium.
#define VQ_KRD_COMPOSITION_MEMBERS(ROW)                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_EQ, "Equilibrium vapor mole fraction", ComponentList())        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_EQ, "Equilibrium liquid mole fraction", ComponentList())       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_EQ, "Equilibrium liquid 1 mole fraction", ComponentList())    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_EQ, "Equilibrium liquid 2 mole fraction", ComponentList())

// The phase enthalpies, actual and at equilibrium.
#define VQ_KRD_ENTHALPY_MEMBERS(ROW)                                             \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_EQ, "Equilibrium liquid Molar enthalpy")       \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_EQ, "Equilibrium liquid 1 molar enthalpy")    \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_EQ, "Equilibrium liquid 2 molar enthalpy")    \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                       \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_EQ, "Equilibrium vapor molar enthalpy")

// The feeds entering above the vessel and their liquid parts.
#define VQ_KRD_FEED_ABOVE_MEMBERS(ROW)                                                 \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, FAB, nullptr)                                       \
  ROW(MEMBER, VQ_STRINGSET, ABOVES, nullptr)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FL_AB, nullptr, ABOVES)                      \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X_AB, nullptr, ComponentList(), ABOVES)     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X1_AB, nullptr, ComponentList(), ABOVES)    \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X2_AB, nullptr, ComponentList(), ABOVES)    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL_AB, nullptr, ABOVES)

// The vapour parts and flash results of the feeds above, and the feeds on the vessel.
#define VQ_KRD_FEED_FLASH_MEMBERS(ROW)                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_VAP>, FV_AB, nullptr, ABOVES)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, Y_AB, nullptr, ComponentList(), ABOVES)    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_VAP>, HV_AB, nullptr, ABOVES)                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VAPFRACTION>, VFAB, nullptr, ABOVES)                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LFAB, nullptr, ABOVES)                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF1AB, nullptr, ABOVES)                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF2AB, nullptr, ABOVES)                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, BETAAB, nullptr, ABOVES)                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, H_ABC, nullptr, ABOVES)                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_TEMPERATURE>, T_ABC, nullptr, ABOVES)                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PRESSURE>, P_ABC, nullptr, ABOVES)                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, P_RATAB, nullptr, ABOVES)                      \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, FON, nullptr)

// The equipment's heat capacity and loss to the environment, and the main liquid inlet.
#define VQ_KRD_ENVIRONMENT_MEMBERS(ROW)                                                            \
  ROW(MEMBER, VQ_MASS, EQUIPMASS, "Mass of stage")                                                 \
  ROW(MEMBER, VQ_CP_MASS, EQUIPCP, "Specific heat capacity of stage")                              \
  ROW(MEMBER, VQ_ENTHFLOW, QENV, "Rate of heat transfer to environment")                           \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, UENV, "Heat trans. coeff. for heat transfer to environment")    \
  ROW(MEMBER, VQ_AREA, AENV, "Area for heat transfer to environment")                              \
  ROW(INLET, VQ_MATERIALPORT, IN_LIQ, nullptr)

// The heat ports and the vessel's own flash and outlet property sub-models.
#define VQ_KRD_SUBMODEL_MEMBERS(ROW)                                                   \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, nullptr)                                         \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_EXT>, PFLASH2, nullptr, VQ_PFLASH2_SET1)       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2EQ, nullptr, VQ_PFLASH2EQ_SET1)       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2EQ_SET1, PFLASH2EQ)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W_EXT>, PFLASH2W, nullptr, VQ_PFLASH2W_SET1)    \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W_SET1, PFLASH2W)                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2WEQ, nullptr, VQ_PFLASH2WEQ_SET1)    \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WEQ_SET1, PFLASH2WEQ)                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPOUT, nullptr, VQ_PVAPOUT_SET1)            \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPOUT_SET1, PVAPOUT)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPOUT2, nullptr, VQ_PVAPOUT2_SET1)          \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPOUT2_SET1, PVAPOUT2)                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQOUT, nullptr, VQ_PLIQOUT_SET1)           \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQOUT_SET1, PLIQOUT)

// The flashes of the feeds above and on the vessel.
#define VQ_KRD_FEED_SUBMODEL_MEMBERS(ROW)                                                       \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2>, PFLASH2AB, nullptr, VQ_PFLASH2AB_SET1, ABOVES)       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2AB_SET1, PFLASH2AB)                                        \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2W>, PFLASH2WAB, nullptr, VQ_PFLASH2WAB_SET1, ABOVES)    \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WAB_SET1, PFLASH2WAB)                                      \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2>, PFLASH2ON, nullptr, VQ_PFLASH2ON_SET1, ONS)          \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2ON_SET1, PFLASH2ON)                                        \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2W>, PFLASH2WON, nullptr, VQ_PFLASH2WON_SET1, ONS)       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WON_SET1, PFLASH2WON)
