// Member rows that several column containers declare alike, each block in its one order.
#pragma once

// The panels of a multi-pass tray (over HYPASS) and the flooding factors and downcomer backups of
// its four passes, which both column stages declare alike and in this order.
#define VQ_COLUMN_PANEL_MEMBERS(ROW)                                                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, HT_WEIRM, "Weir height", HYPASS)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, A_ACTFRACM, "Active area per panel", HYPASS)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, L_WEIRM, "Weir length", HYPASS)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_AREA>, DCE_AREAM, "Downcomer escape area", HYPASS)                                                   \
  ROW(MEMBER, VQ_FRACTION, EFFO, "Overall VLE efficiency")                                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, LEVELPM, "Liquid level", HYPASS)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, LEVELPM0, "Liquid level at time 0", HYPASS)                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_VOL>, QL_OUTM, "Liquid volumetric flow rate per panel", HYPASS)                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOLUME>, VLP, "Volume of liquid per panel", HYPASS)                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, HT_BACKUPM, "Liquid backup in downcomer", HYPASS)                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, HT_BACKUP_FRACM, "Liquid backup in downcomer as fraction of tray spacing", HYPASS)    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_LENGTH>, HT_DOWNCOMERM, "Liquid head loss in downcomer", HYPASS)                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, FLOOD_FACM, "Flooding factor", HYPASS)                                                \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FACA, nullptr)                                                                             \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FACB, nullptr)                                                                             \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FACC, nullptr)                                                                             \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FACD, nullptr)                                                                             \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUPA, nullptr)                                                                                   \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUPB, nullptr)                                                                                   \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUPC, nullptr)                                                                                   \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUPD, nullptr)

// The orifice and vapour pressure drop, the hydraulic rating's results and properties, and the
// liquid split, which both column stages declare alike and in this order.
#define VQ_COLUMN_VAPOUR_DROP_MEMBERS(ROW)                                     \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C0, "Orifice coefficient")                 \
  ROW(MEMBER, VQ_POS_LARGE, REV_COF, "C0 Multiplier for reverse flow")         \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C1, "Switch for delPL")                    \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFFV, "Pressure drop due to vapor")            \
  ROW(MEMBER, VQ_PRESS_DROP, P_DIFFVP, "Positive P_diffv")                     \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_HYT, "Liquid flow for KOVEL calculation")    \
  ROW(MEMBER, VQ_POS_LARGE, FFACTOR, "Reduced F Factor")                       \
  ROW(MEMBER, VQ_POS_LARGE, FLOWPARAM, "Hydraulic flow parameter")             \
  ROW(MEMBER, VQ_VOLUME, VL_HYD, "Liquid volume from KOVEL calculation")       \
  ROW(MEMBER, VQ_VISC_LIQ, VISCL, "Liquid viscosity")                          \
  ROW(MEMBER, VQ_VISC_VAP, VISCVHYT, "Vapor viscosity")                        \
  ROW(MEMBER, VQ_SURF_TENS, SURFL, "Liquid surface tension")                   \
  ROW(MEMBER, VQ_FRACTION, BETA, "Liquid split fraction")

// The feeds on a refinery-column vessel: the connections of FON, the flashed and the all-vapour
// ones, and over the flashed ones the outcome of their flashes; the condenser and the stage alike.
#define VQ_KRD_FEED_ON_MEMBERS(ROW)                                                 \
  ROW(MEMBER, VQ_STRINGSET, ONS_TOT, nullptr)                                       \
  ROW(MEMBER, VQ_STRINGSET, ONS, nullptr)                                           \
  ROW(MEMBER, VQ_STRINGSET, ONSVAP, nullptr)                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FL_ON, nullptr, ONS)                      \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X_ON, nullptr, ComponentList(), ONS)     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X1_ON, nullptr, ComponentList(), ONS)    \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X2_ON, nullptr, ComponentList(), ONS)    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL_ON, nullptr, ONS)                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL1_ON, nullptr, ONS)                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL2_ON, nullptr, ONS)                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_VAP>, FV_ON, nullptr, ONS)                      \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, Y_ON, nullptr, ComponentList(), ONS)     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_VAP>, HV_ON, nullptr, ONS)                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VAPFRACTION>, VFON, nullptr, ONS)                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LFON, nullptr, ONS)                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF1ON, nullptr, ONS)                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF2ON, nullptr, ONS)                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, BETAON, nullptr, ONS)                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, H_ONC, nullptr, ONS)                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_TEMPERATURE>, T_ONC, nullptr, ONS)                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, P_RATON, nullptr, ONS)                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PRESSURE>, P_ONC, nullptr, ONS)

// The electrolyte chemistry a flashing vessel reads (its identifier, the simulation's approach and the
// structure reference), which the condenser and the pumparound declare alike and in this order.
#define VQ_CHEMISTRY_LINK_MEMBERS(ROW)                                                                             \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                                 \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                                   \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                         \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                                \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information")
