// One stage of the refinery column: holdups and energy, an equilibrium set beside the outlet
// quantities for a vapour or liquid thermal efficiency, a free-water phase with its draw, side
// draws and relief, feeds above and on the stage (each flashed), tray, multi-panel and packing
// hydraulics with their flooding models, and heat transfer with the environment. The side
// stripper holds its stages as array elements, so construction depends on no option.
#pragma once
#include "condenser.h"
#include "krd_globals.h"
#include "materialstreamtwg.h"
#include "stage.h"

#define VQ_STAGEKRD_MEMBERS(ROW) \
  VQ_KRD_GLOBAL_MEMBERS(ROW)                                                                                                  \
  ROW(EXTERNAL, VQ_LOGICALPARAMETER, REVERSEFLOW)                                                                             \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                                    \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL1, "Lower liquid 1 volume limit (fraction of range)")                                   \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL2, "Lower liquid 2 volume limit (fraction of range)")                                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, STAGENUMBER, "Stage number")                                                               \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ICOL, "Column number")                                                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NSTAGE, "Number of stages in column")                                                      \
  ROW(MEMBER, VQ_VALIDKRDFLASHPHASETYPE, VALIDPHASES, "Valid phases")                                                         \
  ROW(MEMBER, VQ_VALIDKRDFLASHPHASETYPE, FEEDVALIDPHASES, "Valid phases for feed flash")                                      \
  ROW(MEMBER, VQ_HEATOPTTYPE, HEATOPT, "Heat transfer option")                                                                \
  ROW(MEMBER, VQ_LMTDFLOWDIRTYPE, LMTDFLOWDIR, "Flow direction for LMTD calculation")                                         \
  ROW(MEMBER, VQ_VESSTYPE, ORIENTATION, "Vessel Type")                                                                        \
  ROW(MEMBER, VQ_HEADTYPE, H_TYPE, "Head type")                                                                               \
  ROW(MEMBER, VQ_YESNO, LIQUIDHEAD, "Liquid outlet pressure includes hydrostatic head")                                       \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKID, "Name of block")                                                                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, SECT, "Section number in column")                                                          \
  ROW(MEMBER, VQ_INTEGERPARAMETER, TPTYPE, "KOVEL option type")                                                               \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINT, "Size of integer workspace vector")                                                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREAL, "Size of real workspace vector")                                                    \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINTB, "Size of block integer workspace vector")                                           \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREALB, "Size of block real workspace vector")                                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINTW, "Size of integer work vector")                                                      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREALW, "Size of real work vector")                                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ONEDUM, nullptr)                                                                           \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NHYPASS, "KOVEL Hydraulics Option")                                                        \
  ROW(MEMBER, VQ_INTEGERSET, HYPASS, nullptr)                                                                                 \
  ROW(MEMBER, VQ_EFFICTYPE, EFFTYPE, "Efficiency type")                                                                       \
  ROW(MEMBER, VQ_THERMALEFFICTYPE, THERMALEFFTYPE, "Thermal efficiency type")                                                 \
  ROW(MEMBER, VQ_STRINGSET, COMPKOVEL, nullptr)                                                                               \
  ROW(MEMBER, VQ_STRINGSET, COMPSUB, nullptr)                                                                                 \
  ROW(MEMBER, VQ_YESNO, EQHEATCAP, "Model equipment heat capacity")                                                           \
  ROW(MEMBER, VQ_YESNO, ENVHTTRANS, "Model heat transfer with environment")                                                   \
  ROW(MEMBER, VQ_YESNO, EVALUATEMASSFRACTIONS, "Evaluate mass fractions")                                                     \
  ROW(MEMBER, VQ_PRESS_RISE, PHEAD, "Liquid head pressure")                                                                   \
  ROW(MEMBER, VQ_LENGTH, VESHEAD, "Outlet stream elevation change")                                                           \
  ROW(MEMBER, VQ_YESNO, TOTALLIQDRAW, "Total liquid draw from stage")                                                         \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORT, VAPDRAW, nullptr)                                                                         \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORT, LIQDRAW, nullptr)                                                                         \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORTR, RELIEF, nullptr)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, FL_OVER, "Liquid draw overflow rate", LIQDRAW.ConnectionSet())                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, FV_OVER, "Vapor draw overflow rate", VAPDRAW.ConnectionSet())                           \
  ROW(MEMBER, VQ_FLOW_MOL, WD_OVER, "Water draw overflow rate")                                                               \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty ")                                                                                 \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                                           \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                                               \
  ROW(MEMBER, VQ_TEMPERATURE, T_STAGE, "Temperature")                                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T_EQ, "Equilibrium temperature")                                                                \
  ROW(MEMBER, VQ_TEMPERATURE, TV_OUT, "Non-equilibrium vapor temperature")                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, TL_OUT, "Non-equilibrium liquid temperature")                                                   \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                                     \
  ROW(MEMBER, VQ_HOLDUP_MOL, M, "Overall molar holdup")                                                                       \
  ROW(MEMBER, VQ_HOLDUP_MOL_VAP, MV, "Vapor molar holdup")                                                                    \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML, "Liquid molar holdup")                                                                   \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML1, "Liquid 1 molar holdup")                                                                \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML2, "Liquid 2 molar holdup")                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdups", ComponentList())                                       \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHO_OUT_VAP, "Outlet vapor molar density")                                                     \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                                   \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_EQ, "Equilibrium vapor molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                                  \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_EQ, "Equilibrium liquid molar density")                                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_EQ, "Equilibrium liquid 1 molar density")                                                \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_EQ, "Equilibrium liquid 2 molar density")                                                \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                                                                 \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML_EQ, "Equilibrium liquid mass density")                                                  \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1, "Liquid 1 mass density")                                                              \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1_EQ, "Equilibrium liquid 1 mass density")                                               \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2, "Liquid 2 mass density")                                                              \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2_EQ, "Equilibrium liquid 2 mass density")                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWC, "Component molecular weight", ComponentList())                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molecular weight")                                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_OUT_VAP, "Outlet vapor molecular weight")                                                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_EQ, "Equilibrium vapor molecular weight")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molecular weight")                                                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_EQ, "Equilibrium liquid molecular weight")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molecular weight")                                                                \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_EQ, "Equilibrium liquid 1 molecular weight")                                                 \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molecular weight")                                                                \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_EQ, "Equilibrium Liquid 2 molecular weight")                                                 \
  ROW(MEMBER, VQ_VOLUME, V, "Total volume")                                                                                   \
  ROW(MEMBER, VQ_VOLUME, VV, "Vapor volume")                                                                                  \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")                                                                                 \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                                              \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                                              \
  ROW(MEMBER, VQ_VAPFRACTION, VF, "Vapor fraction")                                                                           \
  ROW(MEMBER, VQ_VAPFRACTION, VF_EQ, "Equilibrium vapor fraction")                                                            \
  ROW(MEMBER, VQ_LIQFRACTION, LF, "Liquid fraction")                                                                          \
  ROW(MEMBER, VQ_LIQFRACTION, LF_EQ, "Equilibrium liquid fraction")                                                           \
  ROW(MEMBER, VQ_LIQFRACTION, LF1, "Liquid 1 fraction")                                                                       \
  ROW(MEMBER, VQ_LIQFRACTION, LF1_EQ, "Equilibrium liquid 1 fraction")                                                        \
  ROW(MEMBER, VQ_LIQFRACTION, LF2, "Liquid 2 fraction")                                                                       \
  ROW(MEMBER, VQ_LIQFRACTION, LF2_EQ, "Equilibrium liquid 2 fraction")                                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFF, "Pressure difference")                                                                   \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVIN, "Inlet vapor molar density")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVIN, "Inlet vapor molecular weight")                                                            \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FV_INP, "Inlet vapor flow rate")                                                               \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                                              \
  ROW(MEMBER, VQ_TEMPERATURE, TMED, "Heating medium temperature")                                                             \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Heat transfer coefficient")                                                               \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_IN, "Inlet medium temperature")                                                            \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUT, "Outlet medium temperature")                                                          \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean temperature difference")                                                          \
  ROW(MEMBER, VQ_CP_MASS_LIQ, HEATCP, "Medium specific heat capacity")                                                        \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")                                                                       \
  ROW(MEMBER, VQ_LENGTH, LEVELL1, "Liquid 1 level")                                                                           \
  ROW(MEMBER, VQ_LENGTH, LEVELL2, "Liquid 2 level")                                                                           \
  ROW(MEMBER, VQ_AREA, STAGEAREA, "Active area")                                                                              \
  ROW(MEMBER, VQ_AREA, HOLE_AREA, "Hole area")                                                                                \
  ROW(MEMBER, VQ_LENGTH, HOLE_DIA, "Hole diameter")                                                                           \
  ROW(MEMBER, VQ_FLOW_VOL, QL_OUT, "Volumetric flow")                                                                         \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level")                                                                               \
  ROW(MEMBER, VQ_FLOW_MOL, FL_WEEP, "Drain liquid flow rate")                                                                 \
  ROW(MEMBER, VQ_NOTYPE, DP_RHO, nullptr)                                                                                     \
  ROW(MEMBER, VQ_NOTYPE, RATIO_FV_INX, nullptr)                                                                               \
  ROW(MEMBER, VQ_RATIO_, RATIO_FV_IN, nullptr)                                                                                \
  ROW(MEMBER, VQ_NOTYPE, RATIO_P_DIFFVX, nullptr)                                                                             \
  ROW(MEMBER, VQ_NOTYPE, RATIO_P_DIFFV, nullptr)                                                                              \
  ROW(MEMBER, VQ_NOTYPE, P_DIFFV_NORM, nullptr)                                                                               \
  ROW(MEMBER, VQ_RATIO_, COF_WEEP_PT, "Onset coefficient for draining")                                                       \
  ROW(MEMBER, VQ_POS_LARGE, COF_WEEP_RATE, "Coefficient for drain rate")                                                      \
  ROW(MEMBER, VQ_FLOW_MOL, FV_IN_NORM, "Normal vapor inlet flow rate")                                                        \
  ROW(MEMBER, VQ_LENGTH, HT_WEIR, "Weir height")                                                                              \
  ROW(MEMBER, VQ_LENGTH, L_WEIR, "Weir length")                                                                               \
  ROW(MEMBER, VQ_YESNO, FLOOD_CALC, "Perform flooding calculations for simple trays")                                         \
  ROW(MEMBER, VQ_PACKFLOODINGCALCMETHOD, PACK_FLOOD_CALC_METH, "Flooding calculation method for packed stages")               \
  ROW(MEMBER, VQ_TRAYFLOODINGCALCMETHOD, TRAY_FLOOD_CALC_METH, "Flooding calculation method for simple trays")                \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUP, "Liquid backup in downcomer")                                                             \
  ROW(MEMBER, VQ_FRACTION, HT_BACKUP_FRAC, "Liquid backup in downcomer as fraction of tray spacing")                          \
  ROW(MEMBER, VQ_LENGTH, HT_DOWNCOMER, "Liquid head loss in downcomer")                                                       \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FAC, "Flooding factor")                                                                  \
  ROW(MEMBER, VQ_AREA, DCE_AREA, "Downcomer escape area")                                                                     \
  ROW(MEMBER, VQ_POS_LARGE, K_PACK, "Packing hydraulic constant")                                                             \
  ROW(MEMBER, VQ_PACKINGFACTOR, PACK_FAC, "Packing factor for simple packing calculations")                                   \
  ROW(MEMBER, VQ_REALVARIABLE, SYS_FOAM_FAC, "System foaming factor")                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, HT_WEIRM, "Weir height", HYPASS)                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, A_ACTFRACM, "Active area per panel", HYPASS)                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, L_WEIRM, "Weir length", HYPASS)                                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_AREA>, DCE_AREAM, "Downcomer escape area", HYPASS)                                                 \
  ROW(MEMBER, VQ_FRACTION, EFFO, "Overall VLE efficiency")                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, LEVELPM, "Liquid level", HYPASS)                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, LEVELPM0, "Liquid level at time 0", HYPASS)                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_VOL>, QL_OUTM, "Liquid volumetric flow rate per panel", HYPASS)                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VLP, "Volume of liquid per panel", HYPASS)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, HT_BACKUPM, "Liquid backup in downcomer", HYPASS)                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, HT_BACKUP_FRACM, "Liquid backup in downcomer as fraction of tray spacing", HYPASS)  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, HT_DOWNCOMERM, "Liquid head loss in downcomer", HYPASS)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, FLOOD_FACM, "Flooding factor", HYPASS)                                              \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FACA, nullptr)                                                                           \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FACB, nullptr)                                                                           \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FACC, nullptr)                                                                           \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FACD, nullptr)                                                                           \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUPA, nullptr)                                                                                 \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUPB, nullptr)                                                                                 \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUPC, nullptr)                                                                                 \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUPD, nullptr)                                                                                 \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Diameter of vessel")                                                                          \
  ROW(MEMBER, VQ_LENGTH, HT, "Height of vessel")                                                                              \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C0, "Orifice coefficient")                                                                \
  ROW(MEMBER, VQ_POS_LARGE, REV_COF, "C0 Multiplier for reverse flow")                                                        \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C1, "Switch for delPL")                                                                   \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFFV, "Pressure drop due to vapor")                                                           \
  ROW(MEMBER, VQ_PRESS_DROP, P_DIFFVP, "Positive P_diffv")                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_HYT, "Liquid flow for KOVEL calculation")                                                   \
  ROW(MEMBER, VQ_POS_LARGE, FFACTOR, "Reduced F Factor")                                                                      \
  ROW(MEMBER, VQ_POS_LARGE, FLOWPARAM, "Hydraulic flow parameter")                                                            \
  ROW(MEMBER, VQ_VOLUME, VL_HYD, "Liquid volume from KOVEL calculation")                                                      \
  ROW(MEMBER, VQ_VISC_LIQ, VISCL, "Liquid viscosity")                                                                         \
  ROW(MEMBER, VQ_VISC_VAP, VISCVHYT, "Vapor viscosity")                                                                       \
  ROW(MEMBER, VQ_SURF_TENS, SURFL, "Liquid surface tension")                                                                  \
  ROW(MEMBER, VQ_FRACTION, BETA, "Liquid split fraction")                                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_EQ, "Equilibrium vapor mole fraction", ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_EQ, "Equilibrium liquid mole fraction", ComponentList())                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_EQ, "Equilibrium liquid 1 mole fraction", ComponentList())                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_EQ, "Equilibrium liquid 2 mole fraction", ComponentList())                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, YM, "Vapor mass fraction", ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM, "Liquid mass fraction", ComponentList())                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM1, "Liquid 1 mass fraction", ComponentList())                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM2, "Liquid 2 mass fraction", ComponentList())                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_EQ, "Equilibrium liquid Molar enthalpy")                                                    \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                                \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_EQ, "Equilibrium liquid 1 molar enthalpy")                                                 \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                                \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_EQ, "Equilibrium liquid 2 molar enthalpy")                                                 \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                                    \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_EQ, "Equilibrium vapor molar enthalpy")                                                     \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OUT, "Total molar flow of liquid leaving the stage")                                        \
  ROW(MEMBER, VQ_FLOW_MASS_LIQ, FML_OUT, "Total mass flow of liquid leaving the stage")                                       \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OUT_EQ, "Flow of equilibrium liquid from stage")                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS, nullptr, ComponentList())                                                         \
  ROW(MEMBER, VQ_FLOW_MOL, F_OUT, "Total mole flow")                                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, INTV, "Integer vector", VQ_INTV_SET1)                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_INTV_SET1, INTV)                                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, REALV, "Real vector", VQ_REALV_SET1)                                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_REALV_SET1, REALV)                                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, INTBV, "Block integer vector", VQ_INTBV_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_INTBV_SET1, INTBV)                                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, REALBV, "Block real vector", VQ_REALBV_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_REALBV_SET1, REALBV)                                                                            \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, FAB, nullptr)                                                                              \
  ROW(MEMBER, VQ_STRINGSET, ABOVES, nullptr)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FL_AB, nullptr, ABOVES)                                                             \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X_AB, nullptr, ComponentList(), ABOVES)                                            \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X1_AB, nullptr, ComponentList(), ABOVES)                                           \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X2_AB, nullptr, ComponentList(), ABOVES)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL_AB, nullptr, ABOVES)                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL1_AB, nullptr, ABOVES)                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL2_AB, nullptr, ABOVES)                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_VAP>, FV_AB, nullptr, ABOVES)                                                             \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, Y_AB, nullptr, ComponentList(), ABOVES)                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_VAP>, HV_AB, nullptr, ABOVES)                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VAPFRACTION>, VFAB, nullptr, ABOVES)                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LFAB, nullptr, ABOVES)                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF1AB, nullptr, ABOVES)                                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF2AB, nullptr, ABOVES)                                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, BETAAB, nullptr, ABOVES)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, H_ABC, nullptr, ABOVES)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_TEMPERATURE>, T_ABC, nullptr, ABOVES)                                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PRESSURE>, P_ABC, nullptr, ABOVES)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, P_RATAB, nullptr, ABOVES)                                                              \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, FON, nullptr)                                                                              \
  ROW(MEMBER, VQ_STRINGSET, ONS_TOT, nullptr)                                                                                 \
  ROW(MEMBER, VQ_STRINGSET, ONS, nullptr)                                                                                     \
  ROW(MEMBER, VQ_STRINGSET, ONSVAP, nullptr)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FL_ON, nullptr, ONS)                                                                \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X_ON, nullptr, ComponentList(), ONS)                                               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X1_ON, nullptr, ComponentList(), ONS)                                              \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X2_ON, nullptr, ComponentList(), ONS)                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL_ON, nullptr, ONS)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL1_ON, nullptr, ONS)                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL2_ON, nullptr, ONS)                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_VAP>, FV_ON, nullptr, ONS)                                                                \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, Y_ON, nullptr, ComponentList(), ONS)                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_VAP>, HV_ON, nullptr, ONS)                                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VAPFRACTION>, VFON, nullptr, ONS)                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LFON, nullptr, ONS)                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF1ON, nullptr, ONS)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF2ON, nullptr, ONS)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, BETAON, nullptr, ONS)                                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, H_ONC, nullptr, ONS)                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_TEMPERATURE>, T_ONC, nullptr, ONS)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, P_RATON, nullptr, ONS)                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PRESSURE>, P_ONC, nullptr, ONS)                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_HYT, nullptr)                                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_HYT, nullptr, COMPKOVEL)                                                          \
  ROW(MEMBER, VQ_TEMPERATURE, TV_HYT, nullptr)                                                                                \
  ROW(MEMBER, VQ_PRESSURE, PV_HYT, nullptr)                                                                                   \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_HYT, nullptr)                                                                               \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVHYT, nullptr)                                                                              \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVHYT, nullptr)                                                                                  \
  ROW(MEMBER, VQ_NOTYPE, ZFACTOR, nullptr)                                                                                    \
  ROW(MEMBER, VQ_PHASEFACTOR, F_FAC, nullptr)                                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_CONSTANT>, FML, nullptr, LIQDRAW.ConnectionSet())                                                  \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FV_OUT, "Total molar flow rate of vapor leaving the stage")                                    \
  ROW(MEMBER, VQ_FLOW_MASS_, FMV_OUT, "Total mass flow rate of vapor leaving the stage")                                      \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FV_OUT_EQ, nullptr)                                                                            \
  ROW(MEMBER, VQ_FRACTION, EFF_THERMAL_VAP, "Vapor thermal efficiency")                                                       \
  ROW(MEMBER, VQ_FRACTION, EFF_THERMAL_LIQ, "Liquid thermal efficiency")                                                      \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_BYPASS, nullptr)                                                                            \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_BYPASS, nullptr)                                                                            \
  ROW(MEMBER, VQ_MASS, EQUIPMASS, "Mass of stage")                                                                            \
  ROW(MEMBER, VQ_CP_MASS, EQUIPCP, "Specific heat capacity of stage")                                                         \
  ROW(MEMBER, VQ_ENTHFLOW, QENV, "Rate of heat transfer to environment")                                                      \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, UENV, "Heat trans. coeff. for heat transfer to environment")                               \
  ROW(MEMBER, VQ_AREA, AENV, "Area for heat transfer to environment")                                                         \
  ROW(INLET, VQ_MATERIALPORT, IN_LIQ, nullptr)                                                                                \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_LIQ, nullptr)                                                                              \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_WD, nullptr)                                                                               \
  ROW(INLET, VQ_MATERIALPORTREV, IN_VAP, nullptr)                                                                             \
  ROW(OUTLET, VQ_MATERIALPORTREV, OUT_VAP, nullptr)                                                                           \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, nullptr)                                                                                \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_EXT>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2EQ, nullptr, VQ_PFLASH2EQ_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2EQ_SET1, PFLASH2EQ)                                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W_EXT>, PFLASH2W, nullptr, VQ_PFLASH2W_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W_SET1, PFLASH2W)                                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2WEQ, nullptr, VQ_PFLASH2WEQ_SET1)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WEQ_SET1, PFLASH2WEQ)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPOUT, nullptr, VQ_PVAPOUT_SET1)                                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPOUT_SET1, PVAPOUT)                                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPOUT2, nullptr, VQ_PVAPOUT2_SET1)                                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPOUT2_SET1, PVAPOUT2)                                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQOUT, nullptr, VQ_PLIQOUT_SET1)                                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQOUT_SET1, PLIQOUT)                                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TRAY_FLOOD>, TRAY_FLOOD, nullptr, VQ_TRAY_FLOOD_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_TRAY_FLOOD_SET1, TRAY_FLOOD)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PACK_FLOOD>, PACK_FLOOD, nullptr, VQ_PACK_FLOOD_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PACK_FLOOD_SET1, PACK_FLOOD)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPHYT, nullptr, VQ_PVAPHYT_SET1)                                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPHYT_SET1, PVAPHYT)                                                                          \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2>, PFLASH2AB, nullptr, VQ_PFLASH2AB_SET1, ABOVES)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2AB_SET1, PFLASH2AB)                                                                      \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2W>, PFLASH2WAB, nullptr, VQ_PFLASH2WAB_SET1, ABOVES)                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WAB_SET1, PFLASH2WAB)                                                                    \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2>, PFLASH2ON, nullptr, VQ_PFLASH2ON_SET1, ONS)                                        \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2ON_SET1, PFLASH2ON)                                                                      \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2W>, PFLASH2WON, nullptr, VQ_PFLASH2WON_SET1, ONS)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WON_SET1, PFLASH2WON)

// The class hands its own type to VQ_Frame, so the frame can work on the members of this very
// class without virtual calls for them; VQ_GENERICMODEL is passed along as the second argument.
// The members come from the table above and the sums from the header included within the body.
// That header is expanded inside the class, so what it declares becomes a member here, and it
// cannot be included on its own at file level.
class VQ_STAGEKRD : public VQ_Frame<VQ_STAGEKRD, VQ_GENERICMODEL> {
  // The table is passed by name, without arguments, so the container macro can apply it with a ROW
  // of its own choosing. An index set or port stands above the arrays that use it: HYPASS before
  // HT_WEIRM, ABOVES before FL_AB, LIQDRAW before FL_OVER. The ISET rows are the exception. Each
  // follows its array and the two name each other, as INTV and VQ_INTV_SET1 do, so both rows must
  // be renamed or removed together.
  VQ_CONTAINER(VQ_STAGEKRD, "Model", "STAGEKRD", VQ_STAGEKRD_MEMBERS)
  void AssignValues(Assigner& A);
  // Equations are passed to s, as nothing is returned. Because construction depends on no option,
  // settings such as VALIDPHASES, HEATOPT, THERMALEFFTYPE and EQHEATCAP can only take effect on a
  // stage that already exists. A side stripper's stages are array elements built alike, and each
  // may still be given its own choices afterwards. An option added later has to respect this and
  // must not be needed by the constructor.
  void Eqns(EquationSink& s);

#include "stagekrd/stagekrd_sums.h"
};
