// One stage of a rigorous dynamic column: holdups and energy, vapour-liquid(-liquid or free water)
// equilibrium, side draws, feeds above and on the stage, duty, tray or packing hydraulics,
// subcooling, reactions and the decanter's distillate draws. A column holds many stages, so
// everything here is one straight list: nothing in construction depends on an option.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "models/column/column_members.h"
#include "kelbrin_models.h"
#include "models/column/pack_flood.h"
#include "models/kinetics/powerlaw.h"
#include "registry.h"
#include "stage_lists.h"
#include "models/column/tray_flood.h"
#include "models/kinetics/userreaction.h"

// The stage's option types stand ahead of VQ_STAGE_MEMBERS' expansion because its rows name them
// as member types; this one types SCOPT. The third argument packs the permitted spellings into one
// literal, with a quote closing each entry, the last included. So the text here splits into None,
// Reflux and Reflux-and-Distillate. The closing quote matters because Reflux is also the beginning
// of Reflux-and-Distillate, and only the quote tells where the shorter entry stops. Keep it when
// adding a value. The second argument repeats one of the listed spellings, so renaming that entry
// means changing both.
VQ_TEXT_OPTION_TYPE(VQ_SCOPTTYPE_STAGE, "None", "None\"Reflux\"Reflux-and-Distillate\"");
// Types RTYPE. USER and USERREACTION are separate entries that share their first four letters, so
// a test on RTYPE has to compare the whole spelling and not a prefix. The choice does not alter
// which members the class has: the power law array POW and the user reaction array USR are both
// rows of VQ_STAGE_MEMBERS whatever RTYPE holds, and each has an index set of its own, VQ_POW_SET1
// and VQ_USR_SET1, through which its elements are counted separately.
VQ_TEXT_OPTION_TYPE(VQ_REACVAL_STAGE, "POWERLAW", "POWERLAW\"USER\"USERREACTION\"");
// Types FLOWOPT, which by its description matters to the USER choice of RTYPE, as it concerns the
// stream vector handed to that reaction. It is a separate option from RTYPE, so a value of FLOWOPT
// exists under POWERLAW too. Both entries end in a quote, as in the types above, and Adjacent is
// spelled the same way in the second argument and in the list.
VQ_TEXT_OPTION_TYPE(VQ_FLOWOPTTYPE_STAGE, "Adjacent", "Adjacent\"Total\"");
// An integer option, so its second argument is the bare number 1 where the text types take a
// quoted spelling; the list of values is still one literal with quote-terminated entries. The
// single type serves two members, LHOLDBASIS for the liquid and VHOLDBASIS for the vapour. They
// are separate rows, so the two phases can hold different values, but a change to the list or to
// the second argument here reaches both at once.
VQ_INTEGER_OPTION_TYPE(VQ_HOLDUPBASIS_STAGE, 1, "1\":3\"");

// The array instances only the stage holds; the two kinetics arrays come compiled with their models.
#define VQ_STAGE_ARRAYS(X) \
  X(VQ_ARRAY_I<VQ_AREA>)               \
  X(VQ_ARRAY_I<VQ_FLOW_VOL>)           \
  X(VQ_ARRAY_I<VQ_FRACTION>)           \
  X(VQ_ARRAY_I<VQ_LENGTH>)             \
  X(VQ_ARRAY_I<VQ_PACK_FLOOD>)         \
  X(VQ_ARRAY_I<VQ_PROPS_EFLASH_EXT>)   \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH2W_EXT>)  \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH2_EXT>)   \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH3_EXT>)   \
  X(VQ_ARRAY_I<VQ_TRAY_FLOOD>)         \
  X(VQ_ARRAY_IS<VQ_PROPS_EFLASH>)      \
  X(VQ_ARRAY_IS<VQ_PROPS_FLASH2>)      \
  X(VQ_ARRAY_IS<VQ_PROPS_FLASH2W>)     \
  X(VQ_ARRAY_IS<VQ_PROPS_FLASH3>)      \
  X(VQ_ARRAY_S<VQ_CONSTANT>)           \
  X(VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>)       \
  X(VQ_ARRAY_S<VQ_ENTH_MOL_VAP>)       \
  X(VQ_ARRAY_S<VQ_FLOW_MOL>)           \
  X(VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>)       \
  X(VQ_ARRAY_S<VQ_FLOW_MOL_VAP>)       \
  X(VQ_ARRAY_S<VQ_FRACTION>)           \
  X(VQ_ARRAY_S<VQ_LIQFRACTION>)        \
  X(VQ_ARRAY_S<VQ_PRESSURE>)           \
  X(VQ_ARRAY_S<VQ_TEMPERATURE>)        \
  X(VQ_ARRAY_S<VQ_VAPFRACTION>)        \
  X(VQ_ARRAY_SI<VQ_CONSTANT>)          \
  X(VQ_ARRAY_SS<VQ_FLOW_MOL_>)         \
  X(VQ_ARRAY_SS<VQ_MOLEFRACTION>)     
// Applies VQ_EXTERN_ARRAY once to each type in the list. The entries follow one another with no
// separator and this line has no semicolon, so the macro passed in must supply whatever
// punctuation its expansion needs. Each entry must also reach it as a single macro argument:
// VQ_ARRAY_I<VQ_AREA> does, but a type with two template arguments would be split at its comma,
// since angle brackets do not protect one. The list does not cover every array the class uses; X
// and Y, for example, are VQ_ARRAY_S<VQ_MOLEFRACTION>, which has no entry here.
VQ_STAGE_ARRAYS(VQ_EXTERN_ARRAY)

// PEFLASH2 alone maps the externals of its elements onto the stage's own members.
#define VQ_STAGE_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_STRINGPARAMETER, ADVERSION, nullptr)                                                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VL, nullptr)                                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VU, nullptr)                                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MIN, nullptr)                                                                                       \
  ROW(GLOBAL, VQ_YESNO, GLOBALLIQHEAD, "Liquid outlet pressure includes hydrostatic head")                                            \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, KTC, "TrueComps tuning parameter for fictitious controller")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, LARGE, nullptr)                                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, ONE, nullptr)                                                                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                                                 \
  ROW(GLOBAL, VQ_TEMPERATURE, TAMB, "Ambient Temperature")                                                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, TOL_MCP, "TrueComps tolerance to prevent singularity when Mcp = 0")                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF1, nullptr)                                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                                                       \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF2, nullptr)                                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF8, nullptr)                                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC1, nullptr)                                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC4, nullptr)                                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC6, nullptr)                                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, UEC7, nullptr)                                                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, V_HEEL, nullptr)                                                                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)                                                                                        \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                                            \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKVERSION, nullptr)                                                                              \
  ROW(MEMBER, VQ_REALPARAMETER, LATESTVERSION, nullptr)                                                                               \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                                                    \
  ROW(MEMBER, VQ_INTEGERPARAMETER, STAGENUMBER, "Stage number")                                                                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NSTAGE, "Number of stages in column")                                                              \
  ROW(MEMBER, VQ_VALIDFWFLASHPHASETYPE, VALIDPHASES, "Valid phases")                                                                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, STAGETYPE, "Type of stage")                                                                        \
  ROW(MEMBER, VQ_STRINGSET, PUMPAB, nullptr)                                                                                          \
  ROW(MEMBER, VQ_SCOPTTYPE_STAGE, SCOPT, "Subcooling option")                                                                         \
  ROW(MEMBER, VQ_INTEGERPARAMETER, DECONE, "Top stage and decanter")                                                                  \
  ROW(MEMBER, VQ_REACVAL_STAGE, RTYPE, "Reaction type")                                                                               \
  ROW(MEMBER, VQ_FLOWOPTTYPE_STAGE, FLOWOPT, "Flow option in stream vector passed to USER reaction")                                  \
  ROW(MEMBER, VQ_HEATOPTTYPE, HEATOPT, "Heat transfer option")                                                                        \
  ROW(MEMBER, VQ_LMTDFLOWDIRTYPE, LMTDFLOWDIR, "Flow direction for LMTD calculation")                                                 \
  ROW(MEMBER, VQ_VESSTYPE, ORIENTATION, "Vessel Type")                                                                                \
  ROW(MEMBER, VQ_HEADTYPE, H_TYPE, "Head type")                                                                                       \
  ROW(MEMBER, VQ_YESNO, LIQUIDHEAD, "Liquid outlet pressure includes hydrostatic head")                                               \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKID, "Name of block")                                                                           \
  ROW(MEMBER, VQ_INTEGERPARAMETER, SECT, "Section number in column")                                                                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, TPTYPE, "KOVEL option type")                                                                       \
  ROW(MEMBER, VQ_STRINGPARAMETER, RCTID, "Reaction ID")                                                                               \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINT, "Size of integer workspace vector")                                                          \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREAL, "Size of real workspace vector")                                                            \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINTB, "Size of block integer workspace vector")                                                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREALB, "Size of block real workspace vector")                                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINTW, "Size of integer work vector")                                                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREALW, "Size of real work vector")                                                                \
  ROW(MEMBER, VQ_HOLDUPBASIS_STAGE, LHOLDBASIS, nullptr)                                                                              \
  ROW(MEMBER, VQ_HOLDUPBASIS_STAGE, VHOLDBASIS, nullptr)                                                                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NR, "Number of reactions")                                                                         \
  ROW(MEMBER, VQ_INTEGERSET, REACTIONS, nullptr)                                                                                      \
  ROW(MEMBER, VQ_STRINGPARAMETER, MODTYPE, "Model type")                                                                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NHYPASS, "KOVEL Hydraulics Option")                                                                \
  ROW(MEMBER, VQ_INTEGERSET, HYPASS, nullptr)                                                                                         \
  ROW(MEMBER, VQ_EFFICTYPE, EFFTYPE, "Efficiency type")                                                                               \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL1, "Lower liquid 1 volume limit (fraction of range)")                                           \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL2, "Lower liquid 2 volume limit (fraction of range)")                                           \
  ROW(MEMBER, VQ_STRINGSET, COMP3PHASE, nullptr)                                                                                      \
  ROW(MEMBER, VQ_STRINGSET, COMPKOVEL, nullptr)                                                                                       \
  ROW(MEMBER, VQ_STRINGSET, COMPSUB, nullptr)                                                                                         \
  ROW(MEMBER, VQ_YESNO, EQHEATCAP, "Model equipment heat capacity")                                                                   \
  ROW(MEMBER, VQ_YESNO, ENVHTTRANS, "Model heat transfer with environment")                                                           \
  ROW(MEMBER, VQ_LOGICALPARAMETER, REVERSEFLOW, "Allow reverse flow in column - set in parent")                                       \
  ROW(MEMBER, VQ_YESNO, EVALUATEMASSFRACTIONS, "Evaluate mass fractions")                                                             \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORT, VAPDRAW, nullptr)                                                                                 \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORT, LIQDRAW, nullptr)                                                                                 \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORT, LIQ1DRAW, nullptr)                                                                                \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORT, LIQ2DRAW, nullptr)                                                                                \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORTR, RELIEF, nullptr)                                                                                 \
  ROW(MEMBER, VQ_STRINGSET, LIQDRAWS, nullptr)                                                                                        \
  ROW(MEMBER, VQ_STRINGSET, VAPDRAWS, nullptr)                                                                                        \
  ROW(MEMBER, VQ_STRINGSET, LIQ1DRAWS, nullptr)                                                                                       \
  ROW(MEMBER, VQ_STRINGSET, LIQ2DRAWS, nullptr)                                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, FL_OVER, "Liquid draw overflow rate", LIQDRAWS)                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, FV_OVER, "Vapor draw overflow rate", VAPDRAWS)                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, FL1_OVER, "Liquid 1 draw overflow rate", LIQ1DRAWS)                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL>, FL2_OVER, "Liquid 2 draw overflow rate", LIQ2DRAWS)                                             \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty ")                                                                                         \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                                                       \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                                             \
  ROW(MEMBER, VQ_PRESS_RISE, PHEAD, "Liquid head pressure")                                                                           \
  ROW(MEMBER, VQ_LENGTH, VESHEAD, "Outlet stream elevation change")                                                                   \
  ROW(MEMBER, VQ_HOLDUP_MOL, M, "Overall molar holdup")                                                                               \
  ROW(MEMBER, VQ_HOLDUP_MOL_VAP, MV, "Vapor molar holdup")                                                                            \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML, "Liquid molar holdup")                                                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdups", ComponentList())                                               \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                                           \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                                          \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWC, "Component molecular weight", ComponentList())                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molecular weight")                                                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molecular weight")                                                                           \
  ROW(MEMBER, VQ_VOLUME, V, "Total volume")                                                                                           \
  ROW(MEMBER, VQ_VOLUME, V_, "Total volume before overall efficiency is applied")                                                     \
  ROW(MEMBER, VQ_VOLUME, VV, "Vapor volume")                                                                                          \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")                                                                                         \
  ROW(MEMBER, VQ_VAPFRACTION, VF, "Vapor fraction")                                                                                   \
  ROW(MEMBER, VQ_LIQFRACTION, LF, "Liquid fraction")                                                                                  \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFF, "Pressure difference")                                                                           \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVIN, "Inlet vapor molar density")                                                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVIN, "Inlet vapor molecular weight")                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FV_INP, "Inlet vapor flow rate")                                                                       \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                                                      \
  ROW(MEMBER, VQ_ENTHFLOW, QRT, "Q after limiting T")                                                                                 \
  ROW(MEMBER, VQ_ENTHFLOW, QHT, "Heat transfered from condensing/evaporating medium")                                                 \
  ROW(MEMBER, VQ_ENTHFLOW, QL, "Heat transfered from medium assuming complete condensation/evaporation")                              \
  ROW(MEMBER, VQ_TEMPERATURE, TMED, "Heating medium temperature")                                                                     \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Overall heat transfer coefficient x area")                                                        \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_IN, "Inlet medium temperature")                                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUT, "Outlet medium temperature")                                                                  \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean temperature difference")                                                                  \
  ROW(MEMBER, VQ_CP_MASS_LIQ, HEATCP, "Medium specific heat capacity")                                                                \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")                                                                               \
  ROW(MEMBER, VQ_MASS, MASS_MED, "Medium mass holdup")                                                                                \
  ROW(MEMBER, VQ_ENTH_MASS, LAMBDA_HEAT, "Latent heat of heating/cooling medium")                                                     \
  ROW(MEMBER, VQ_LENGTH, LEVELL2, "Liquid 2 level")                                                                                   \
  ROW(MEMBER, VQ_AREA, STAGEAREA, "Active area")                                                                                      \
  ROW(MEMBER, VQ_AREA, HOLE_AREA, "Hole area")                                                                                        \
  ROW(MEMBER, VQ_LENGTH, HOLE_DIA, "Hole diameter")                                                                                   \
  ROW(MEMBER, VQ_FLOW_VOL, QL_OUT, "Volumetric flow")                                                                                 \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level on model stage. Used for holdup calculation")                                           \
  ROW(MEMBER, VQ_LENGTH, LEVEL_TRAY, "Liquid level on real tray. Used for flow calculation")                                          \
  ROW(MEMBER, VQ_FLOW_MASS, FML_OUT, "Liquid mass flow")                                                                              \
  ROW(MEMBER, VQ_FLOW_MASS_, FMV_OUT, "Vapor mass flow")                                                                              \
  ROW(MEMBER, VQ_FLOW_MOL, FL_WEEP, "Drain liquid flow rate")                                                                         \
  ROW(MEMBER, VQ_NOTYPE, DP_RHO, nullptr)                                                                                             \
  ROW(MEMBER, VQ_NOTYPE, RATIO_FV_INX, nullptr)                                                                                       \
  ROW(MEMBER, VQ_RATIO_, RATIO_FV_IN, nullptr)                                                                                        \
  ROW(MEMBER, VQ_NOTYPE, RATIO_P_DIFFVX, nullptr)                                                                                     \
  ROW(MEMBER, VQ_NOTYPE, RATIO_P_DIFFV, nullptr)                                                                                      \
  ROW(MEMBER, VQ_NOTYPE, P_DIFFV_NORM, nullptr)                                                                                       \
  ROW(MEMBER, VQ_RATIO_, COF_WEEP_PT, "Onset coefficient for draining")                                                               \
  ROW(MEMBER, VQ_POS_LARGE, COF_WEEP_RATE, "Coefficient for drain rate")                                                              \
  ROW(MEMBER, VQ_FLOW_MOL, FV_IN_NORM, "Normal vapor inlet flow rate")                                                                \
  ROW(MEMBER, VQ_LENGTH, HT_WEIR, "Weir height")                                                                                      \
  ROW(MEMBER, VQ_LENGTH, L_WEIR, "Weir length")                                                                                       \
  ROW(MEMBER, VQ_YESNO, FLOOD_CALC, "Perform flooding calculations for simple trays/packing")                                         \
  ROW(MEMBER, VQ_PACKFLOODINGCALCMETHOD, PACK_FLOOD_CALC_METH, "Flooding calculation method for packed stages")                       \
  ROW(MEMBER, VQ_TRAYFLOODINGCALCMETHOD, TRAY_FLOOD_CALC_METH, "Flooding calculation method for simple trays")                        \
  ROW(MEMBER, VQ_LENGTH, HT_BACKUP, "Liquid backup in downcomer")                                                                     \
  ROW(MEMBER, VQ_REALVARIABLE, HT_BACKUP_FRAC, "Liquid backup in downcomer as fraction of tray spacing")                              \
  ROW(MEMBER, VQ_LENGTH, HT_DOWNCOMER, "Liquid head loss in downcomer")                                                               \
  ROW(MEMBER, VQ_AREA, DCE_AREA, "Downcomer escape area")                                                                             \
  ROW(MEMBER, VQ_POS_LARGE, K_PACK, "Packing hydraulic constant")                                                                     \
  ROW(MEMBER, VQ_PACKINGFACTOR, PACK_FAC, "Packing factor")                                                                           \
  ROW(MEMBER, VQ_REALVARIABLE, SYS_FOAM_FAC, "System foaming factor")                                                                 \
  ROW(MEMBER, VQ_REALVARIABLE, FLOOD_FAC, "Flooding factor")                                                                          \
  VQ_COLUMN_PANEL_MEMBERS(ROW)                                                                                                        \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Stage/reflux drum/sump diameter")                                                                     \
  ROW(MEMBER, VQ_LENGTH, HT, "Stage spacing or reflux drum/sump length")                                                              \
  VQ_COLUMN_VAPOUR_DROP_MEMBERS(ROW)                                                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, YM, "Vapor mass fraction", ComponentList())                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM, "Liquid mass fraction", ComponentList())                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Overall mole fraction", ComponentList())                                                \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                                           \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", COMP3PHASE)                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM1, "Liquid 1 mass fraction", COMP3PHASE)                                                  \
  ROW(MEMBER, VQ_HOLDUP_MOL, ML1, "Liquid 1 molar holdup")                                                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                                       \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1, "Liquid 1 mass density")                                                                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molecular weight")                                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                                        \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                                                      \
  ROW(MEMBER, VQ_LIQFRACTION, LF1, "Liquid 1 fraction")                                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", COMP3PHASE)                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM2, "Liquid 2 mass fraction", COMP3PHASE)                                                  \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML2, "Liquid 2 molar holdup")                                                                        \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                                       \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2, "Liquid 2 mass density")                                                                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molecular weight")                                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                                        \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                                                      \
  ROW(MEMBER, VQ_LIQFRACTION, LF2, "Liquid 2 fraction")                                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_CBASEVAL>, CBASIS, "Power law concentration basis", REACTIONS)                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_RPHASEVAL>, RPHASE, "Reaction phase type", REACTIONS)                                                      \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_CONSTANT>, EXPONENT, "Exponent", ComponentList(), REACTIONS)                                              \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_NOTYPE>, COEF, "Stoiciometric coefficient", ComponentList(), REACTIONS)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_CONSTANT>, PRE_EXP, "Pre-exponential factor", REACTIONS)                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENERGY_ACT>, ACT_ENERGY, "Activation Energy", REACTIONS)                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_CONSTANT>, TEMP_EXP, "Temperature exponent", REACTIONS)                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATE, "Reaction rates", ComponentList())                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS, nullptr, ComponentList())                                                                 \
  ROW(MEMBER, VQ_TIME_, RESTIMEL, "Liquid residence time")                                                                            \
  ROW(MEMBER, VQ_TIME_, RESTIMEV, "Vapor residence time")                                                                             \
  ROW(MEMBER, VQ_FLOW_MOL, F_OUT, "Total mole flow")                                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, INTV, "Integer vector", VQ_INTV_SET1)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_INTV_SET1, INTV)                                                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, REALV, "Real vector", VQ_REALV_SET1)                                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_REALV_SET1, REALV)                                                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, INTBV, "Block integer vector", VQ_INTBV_SET1)                                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_INTBV_SET1, INTBV)                                                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, REALBV, "Block real vector", VQ_REALBV_SET1)                                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_REALBV_SET1, REALBV)                                                                                    \
  ROW(MEMBER, VQ_HOLDUP_MOL, MR, "Reactive molar holdup")                                                                             \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, MLR, "Liquid reactive molar holdup")                                                                 \
  ROW(MEMBER, VQ_HOLDUP_MOL_VAP, MVR, "Vapor reactive molar holdup")                                                                  \
  ROW(MEMBER, VQ_NOTYPE, LHOLD_RAT, nullptr)                                                                                          \
  ROW(MEMBER, VQ_NOTYPE, VHOLD_RAT, nullptr)                                                                                          \
  ROW(MEMBER, VQ_NOTYPE, LIQREACHOLDUP, nullptr)                                                                                      \
  ROW(MEMBER, VQ_NOTYPE, VAPREACHOLDUP, nullptr)                                                                                      \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, FAB, nullptr)                                                                                      \
  ROW(MEMBER, VQ_STRINGSET, ABOVES, nullptr)                                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FL_AB, nullptr, ABOVES)                                                                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X_AB, nullptr, ComponentList(), ABOVES)                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL_AB, nullptr, ABOVES)                                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_VAP>, FV_AB, nullptr, ABOVES)                                                                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, Y_AB, nullptr, ComponentList(), ABOVES)                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_VAP>, HV_AB, nullptr, ABOVES)                                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VAPFRACTION>, VFAB, nullptr, ABOVES)                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LFAB, nullptr, ABOVES)                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, BETAAB, nullptr, ABOVES)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, H_ABC, nullptr, ABOVES)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_TEMPERATURE>, T_ABC, nullptr, ABOVES)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PRESSURE>, P_ABC, nullptr, ABOVES)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, P_RATAB, nullptr, ABOVES)                                                                      \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X1_AB, nullptr, ComponentList(), ABOVES)                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF1AB, nullptr, ABOVES)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL1_AB, nullptr, ABOVES)                                                                    \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X2_AB, nullptr, ComponentList(), ABOVES)                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF2AB, nullptr, ABOVES)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL2_AB, nullptr, ABOVES)                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FT_AB, nullptr, ABOVES)                                                                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_FLOW_MOL_>, GEN_AB, nullptr, ComponentList(), ABOVES)                                                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, ZT_AB, nullptr, ComponentList(), ABOVES)                                                   \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, FON, nullptr)                                                                                      \
  ROW(MEMBER, VQ_STRINGSET, ONS, nullptr)                                                                                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NONS, nullptr)                                                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FL_ON, nullptr, ONS)                                                                        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X_ON, nullptr, ComponentList(), ONS)                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL_ON, nullptr, ONS)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_VAP>, FV_ON, nullptr, ONS)                                                                        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, Y_ON, nullptr, ComponentList(), ONS)                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_VAP>, HV_ON, nullptr, ONS)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VAPFRACTION>, VFON, nullptr, ONS)                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LFON, nullptr, ONS)                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, BETAON, nullptr, ONS)                                                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, H_ONC, nullptr, ONS)                                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_TEMPERATURE>, T_ONC, nullptr, ONS)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, P_RATON, nullptr, ONS)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PRESSURE>, P_ONC, nullptr, ONS)                                                                            \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X1_ON, nullptr, ComponentList(), ONS)                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF1ON, nullptr, ONS)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL1_ON, nullptr, ONS)                                                                       \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X2_ON, nullptr, ComponentList(), ONS)                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LF2ON, nullptr, ONS)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL2_ON, nullptr, ONS)                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FT_ON, nullptr, ONS)                                                                        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_FLOW_MOL_>, GEN_ON, nullptr, ComponentList(), ONS)                                                        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, ZT_ON, nullptr, ComponentList(), ONS)                                                      \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_HYT, nullptr)                                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_HYT, nullptr, COMPKOVEL)                                                                  \
  ROW(MEMBER, VQ_TEMPERATURE, TV_HYT, nullptr)                                                                                        \
  ROW(MEMBER, VQ_PRESSURE, PV_HYT, nullptr)                                                                                           \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_HYT, nullptr)                                                                                       \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVHYT, nullptr)                                                                                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVHYT, nullptr)                                                                                          \
  ROW(MEMBER, VQ_NOTYPE, ZFACTOR, nullptr)                                                                                            \
  ROW(MEMBER, VQ_PHASEFACTOR, F_FAC, nullptr)                                                                                         \
  ROW(MEMBER, VQ_TEMP_DIFF, DELTA_T_SUB, "Subcooling temperature change")                                                             \
  ROW(MEMBER, VQ_TEMPERATURE, TL_SUB, "Subcooled temperature")                                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_SUB, "Subcooled liquid molar enthalpy")                                                             \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLS, "Subcooled liquid molar density")                                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1S, "Subcooled liquid 1 mole fraction", COMPSUB)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2S, "Subcooled liquid 2 mole fraction", COMPSUB)                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1S, "Subcooled liquid 1 molar enthalpy")                                                             \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2S, "Subcooled liquid 2 molar enthalpy")                                                             \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1S, "Subcooled liquid 1 molar density")                                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2S, "Subcooled liquid 2 molar density")                                                            \
  ROW(MEMBER, VQ_LIQFRACTION, LF1S, "Subcooled liquid 1 fraction")                                                                    \
  ROW(MEMBER, VQ_LIQFRACTION, LF2S, "Subcooled liquid 2 fraction")                                                                    \
  ROW(MEMBER, VQ_FLOW_MOL, FIN_SUB, nullptr)                                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, GEN_SUB, nullptr, ComponentList())                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_SUB, nullptr, ComponentList())                                                            \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL1DIST_DRWR, "Specified liquid 1 distillate flow rate")                                               \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL2DIST_DRWR, "Specified liquid 2 distillate flow rate")                                               \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL1DIST_DRW, "Liquid 1 distillate flow rate")                                                          \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL2DIST_DRW, "Liquid 2 distillate flow rate")                                                          \
  ROW(MEMBER, VQ_FLOW_MASS, FML1DIST_DRWR, "Specified liquid 1 mass distillate flow rate")                                            \
  ROW(MEMBER, VQ_FLOW_MASS, FML2DIST_DRWR, "Specified liquid 2 mass distillate flow rate")                                            \
  ROW(MEMBER, VQ_FLOW_MASS, FML1DIST_DRW, "Liquid 1 distillate mass flow rate")                                                       \
  ROW(MEMBER, VQ_FLOW_MASS, FML2DIST_DRW, "Liquid 2 distillate mass flow rate")                                                       \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL1DIST_OVER, "Liquid 1 distillate overflow rate")                                                     \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL2DIST_OVER, "Liquid 2 distillate overflow rate")                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_CONSTANT>, FML, nullptr, LIQDRAWS)                                                                         \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FV_OUT, nullptr)                                                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_VAPOUT, "Combined molecular wt of outlet vapor and vapor from above-stage feed")                       \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHO_VAPOUT, "Combined molar density of outlet vapor and vapor from above-stage feed")                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1D, "Decanter liquid 1 mole fraction", ComponentList())                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2D, "Decanter liquid 2 mole fraction", ComponentList())                                    \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1D, "Decanter liquid 1 molar enthalpy")                                                              \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2D, "Decanter liquid 2 molar enthalpy")                                                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1D, "Decanter liquid 1 molar density")                                                             \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2D, "Decanter liquid 2 molar density")                                                             \
  ROW(MEMBER, VQ_MASS, EQUIPMASS, "Mass of stage")                                                                                    \
  ROW(MEMBER, VQ_CP_MASS, EQUIPCP, "Specific heat capacity of stage")                                                                 \
  ROW(MEMBER, VQ_ENTHFLOW, QENV, "Rate of heat transfer to environment")                                                              \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, UENV, "Heat trans. coeff. for heat transfer to environment")                                       \
  ROW(MEMBER, VQ_AREA, AENV, "Area for heat transfer to environment")                                                                 \
  ROW(INLET, VQ_MATERIALPORT, LIQIN, nullptr)                                                                                         \
  ROW(OUTLET, VQ_MATERIALPORT, LIQOUT, nullptr)                                                                                       \
  ROW(INLET, VQ_MATERIALPORTREV_EXT, VAPIN, nullptr)                                                                                  \
  ROW(OUTLET, VQ_MATERIALPORTREV, VAPOUT, nullptr)                                                                                    \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, nullptr)                                                                                        \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                                                                           \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, RATEELEC, "Electrolyte chemistry component generation rate", ComponentList())                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, RATEU, "Reaction rates", ComponentList())                                                      \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                                                    \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, MCP, "Component molar holdup", ComponentList())                                                   \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                                            \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                                                   \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information")                    \
  ROW(MEMBER, VQ_LOGICALPARAMETER, ISEXTERNAL, "True for ExternalCondenser option in TowRig")                                         \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_LD, "Liquid Distillate (Required if no vapor distillate)")                                         \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_VD, "Vapor Distillate (Required if no liquid distillate)")                                         \
  ROW(MEMBER, VQ_STRINGPARAMETER, DISTL_NAME, nullptr)                                                                                \
  ROW(MEMBER, VQ_STRINGPARAMETER, REFLUX_NAME, nullptr)                                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_EXT>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                                                  \
  ROW(MAPPEDARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH_EXT>, PEFLASH2, nullptr, "GEN\0RATEELEC\0HLS\0HL\0LSF\0LF\0XS\0X\0", VQ_PEFLASH2_SET1)  \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2_SET1, PEFLASH2)                                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_EXT>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W_EXT>, PFLASH2W, nullptr, VQ_PFLASH2W_SET1)                                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W_SET1, PFLASH2W)                                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQSUB, nullptr, VQ_PLIQSUB_SET1)                                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQSUB_SET1, PLIQSUB)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQSUB, nullptr, VQ_PELIQSUB_SET1)                                                        \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQSUB_SET1, PELIQSUB)                                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LLE>, PLLESUB, nullptr, VQ_PLLESUB_SET1)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLLESUB_SET1, PLLESUB)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLWESUB, nullptr, VQ_PLWESUB_SET1)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLWESUB_SET1, PLWESUB)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LLE>, PLLEDEC, nullptr, VQ_PLLEDEC_SET1)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLLEDEC_SET1, PLLEDEC)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LLE>, PLWEDEC, nullptr, VQ_PLWEDEC_SET1)                                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLWEDEC_SET1, PLWEDEC)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TRAY_FLOOD>, TRAY_FLOOD, nullptr, VQ_TRAY_FLOOD_SET1)                                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_TRAY_FLOOD_SET1, TRAY_FLOOD)                                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PACK_FLOOD>, PACK_FLOOD, nullptr, VQ_PACK_FLOOD_SET1)                                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PACK_FLOOD_SET1, PACK_FLOOD)                                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPHYT, nullptr, VQ_PVAPHYT_SET1)                                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPHYT_SET1, PVAPHYT)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POWERLAW>, POW, nullptr, VQ_POW_SET1)                                                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_POW_SET1, POW)                                                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_USERREACTION>, USR, nullptr, VQ_USR_SET1)                                                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_USR_SET1, USR)                                                                                          \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2>, PFLASH2AB, nullptr, VQ_PFLASH2AB_SET1, ABOVES)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2AB_SET1, PFLASH2AB)                                                                              \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_EFLASH>, PEFLASH2AB, nullptr, VQ_PEFLASH2AB_SET1, ABOVES)                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2AB_SET1, PEFLASH2AB)                                                                            \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH3>, PFLASH3AB, nullptr, VQ_PFLASH3AB_SET1, ABOVES)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3AB_SET1, PFLASH3AB)                                                                              \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2W>, PFLASH2WAB, nullptr, VQ_PFLASH2WAB_SET1, ABOVES)                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WAB_SET1, PFLASH2WAB)                                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPOUT, nullptr, VQ_PVAPOUT_SET1)                                                           \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPOUT_SET1, PVAPOUT)                                                                                  \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2>, PFLASH2ON, nullptr, VQ_PFLASH2ON_SET1, ONS)                                                \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2ON_SET1, PFLASH2ON)                                                                              \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_EFLASH>, PEFLASH2ON, nullptr, VQ_PEFLASH2ON_SET1, ONS)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2ON_SET1, PEFLASH2ON)                                                                            \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH3>, PFLASH3ON, nullptr, VQ_PFLASH3ON_SET1, ONS)                                                \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3ON_SET1, PFLASH3ON)                                                                              \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2W>, PFLASH2WON, nullptr, VQ_PFLASH2WON_SET1, ONS)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WON_SET1, PFLASH2WON)                                                                            \
  ROW(MEMBER, VQ_CONNECTION, DISTV, nullptr)                                                                                          \
  ROW(MEMBER, VQ_CONNECTION, DISTL, nullptr)                                                                                         

class VQ_STAGE : public VQ_Frame<VQ_STAGE, VQ_GENERICMODEL> {
  // VQ_STAGE_MEMBERS goes in by name, so the container macro chooses what ROW becomes. A row gives
  // kind, type, name, description or nullptr, then index sets. Sets such as ABOVES, ONS and
  // REACTIONS come before the arrays indexed by them, while an ISET row follows the array it is
  // paired with; keep both patterns when adding rows. PEFLASH2's extra string holds names in
  // pairs, each ended by a zero byte: GEN goes with RATEELEC, HLS with HL, LSF with LF, XS with X.
  // Plain strlen would stop after GEN, and a name starting with an octal digit would merge into
  // the preceding \0 escape.
  VQ_CONTAINER(VQ_STAGE, "Model", "STAGE", VQ_STAGE_MEMBERS)
  void AssignValues(Assigner& A);
  // Has the same signature as VQ_REFLUXDRUM::Eqns, where one sink does two jobs: it answers option
  // tests through Is and Decide, and it takes the resulting statements through eq and call. That
  // lets the choice between configurations be made while equations are being built, with the
  // member list left the same for every stage. The sink comes by reference, so what is added to it
  // stays with the caller. The method is not const, so it may hand out the stage's members as
  // modifiable variables.
  void Eqns(EquationSink& s);
  // Expands inside the class body, so whatever it declares belongs to VQ_STAGE and can use the
  // members introduced by VQ_CONTAINER above. It is written without a semicolon, so the expansion
  // has to end its own last declaration. A class starts out private and no access specifier is
  // written in this body, so these declarations, like AssignValues and Eqns, get the access in
  // force where the VQ_CONTAINER expansion ends. Moving this line above the container could
  // therefore change who may reach them.
  VQ_STAGE_DECLARE_LISTS
};
