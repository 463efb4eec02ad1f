// One stage of the refinery column: holdups and energy, an equilibrium set beside the outlet
// quantities for a vapour or liquid thermal efficiency, a free-water phase with its draw, side
// draws and relief, feeds above and on the stage (each flashed), tray, multi-panel and packing
// hydraulics with their flooding models, and heat transfer with the environment. The side
// stripper holds its stages as array elements, so construction depends on no option.
#pragma once
#include "models/column/column_members.h"
#include "models/column/condenser/condenser.h"
#include "models/column/krd_globals.h"
#include "models/column/krd_members.h"
#include "models/column/materialstreamtwg.h"
#include "models/column/stage/stage.h"

// A MEMBER row gives type, name and a label or nullptr; an ARRAY row adds the set it is indexed
// over. Where that set is an integer set, the ISET row after it declares it, and AssignValues
// gives it 1..k, so k = 0 leaves the array without elements. With FLOOD_CALC "Yes" and NHYPASS 0,
// stage 3 of 10 gets TRAY_FLOOD 1..1 and no PACK_FLOOD, while stage 10 of 10 gets neither. Each
// line but the last must end in a backslash, and a // comment among the rows would swallow the
// rest of the list.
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
  VQ_KRD_VESSEL_OPTION_MEMBERS(ROW)                                                                                           \
  ROW(MEMBER, VQ_YESNO, EVALUATEMASSFRACTIONS, "Evaluate mass fractions")                                                     \
  ROW(MEMBER, VQ_PRESS_RISE, PHEAD, "Liquid head pressure")                                                                   \
  ROW(MEMBER, VQ_LENGTH, VESHEAD, "Outlet stream elevation change")                                                           \
  ROW(MEMBER, VQ_YESNO, TOTALLIQDRAW, "Total liquid draw from stage")                                                         \
  VQ_KRD_DRAW_MEMBERS(ROW)                                                                                                    \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty ")                                                                                 \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                                           \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                                               \
  ROW(MEMBER, VQ_TEMPERATURE, T_STAGE, "Temperature")                                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T_EQ, "Equilibrium temperature")                                                                \
  ROW(MEMBER, VQ_TEMPERATURE, TV_OUT, "Non-equilibrium vapor temperature")                                                    \
  ROW(MEMBER, VQ_TEMPERATURE, TL_OUT, "Non-equilibrium liquid temperature")                                                   \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                                     \
  VQ_KRD_HOLDUP_MEMBERS(ROW)                                                                                                  \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHO_OUT_VAP, "Outlet vapor molar density")                                                     \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                                   \
  VQ_KRD_EQUILIBRIUM_DENSITY_MEMBERS(ROW)                                                                                     \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1, "Liquid 1 mass density")                                                              \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1_EQ, "Equilibrium liquid 1 mass density")                                               \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2, "Liquid 2 mass density")                                                              \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2_EQ, "Equilibrium liquid 2 mass density")                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWC, "Component molecular weight", ComponentList())                                    \
  VQ_KRD_MOLWEIGHT_MEMBERS(ROW)                                                                                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_EQ, "Equilibrium Liquid 2 molecular weight")                                                 \
  VQ_KRD_VOLUME_MEMBERS(ROW)                                                                                                  \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FV_INP, "Inlet vapor flow rate")                                                               \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                                              \
  VQ_KRD_MEDIUM_MEMBERS(ROW)                                                                                                  \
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
  VQ_COLUMN_PANEL_MEMBERS(ROW)                                                                                                \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Diameter of vessel")                                                                          \
  ROW(MEMBER, VQ_LENGTH, HT, "Height of vessel")                                                                              \
  VQ_COLUMN_VAPOUR_DROP_MEMBERS(ROW)                                                                                          \
  VQ_KRD_COMPOSITION_MEMBERS(ROW)                                                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, YM, "Vapor mass fraction", ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM, "Liquid mass fraction", ComponentList())                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM1, "Liquid 1 mass fraction", ComponentList())                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, XM2, "Liquid 2 mass fraction", ComponentList())                                     \
  VQ_KRD_ENTHALPY_MEMBERS(ROW)                                                                                                \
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
  VQ_KRD_FEED_ABOVE_MEMBERS(ROW)                                                                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL1_AB, nullptr, ABOVES)                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL2_AB, nullptr, ABOVES)                                                            \
  VQ_KRD_FEED_FLASH_MEMBERS(ROW)                                                                                              \
  VQ_KRD_FEED_ON_MEMBERS(ROW)                                                                                                 \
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
  VQ_KRD_ENVIRONMENT_MEMBERS(ROW)                                                                                             \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_LIQ, nullptr)                                                                              \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_WD, nullptr)                                                                               \
  ROW(INLET, VQ_MATERIALPORTREV, IN_VAP, nullptr)                                                                             \
  ROW(OUTLET, VQ_MATERIALPORTREV, OUT_VAP, nullptr)                                                                           \
  VQ_KRD_SUBMODEL_MEMBERS(ROW)                                                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TRAY_FLOOD>, TRAY_FLOOD, nullptr, VQ_TRAY_FLOOD_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_TRAY_FLOOD_SET1, TRAY_FLOOD)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PACK_FLOOD>, PACK_FLOOD, nullptr, VQ_PACK_FLOOD_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PACK_FLOOD_SET1, PACK_FLOOD)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPHYT, nullptr, VQ_PVAPHYT_SET1)                                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPHYT_SET1, PVAPHYT)                                                                          \
  VQ_KRD_FEED_SUBMODEL_MEMBERS(ROW)

// Options steer a stage through its index sets and fixed or free specs, not through different
// members. With VALIDPHASES "Vapor-Liquid", THERMALEFFTYPE "None" puts one element in
// VQ_PFLASH2_SET1; another efficiency type puts it in VQ_PFLASH2EQ_SET1 instead, and "Vapor" or
// "Liquid" also selects the outlet properties of that phase. Position counts too: STAGENUMBER 1
// fixes the flows of IN_LIQ and OUT_VAP at 0, STAGENUMBER equal to NSTAGE fixes the flow of IN_VAP
// at 0, and a column of one stage gets both. A wrong number would therefore cut an inner stage off
// from its neighbour.
class VQ_STAGEKRD : public VQ_Frame<VQ_STAGEKRD, VQ_GENERICMODEL> {
  // The list is passed by name, without parentheses, so the preprocessor leaves it unexpanded
  // until it is given a ROW to apply. The free functions in stagekrd_assign reach the members
  // directly, and the tables there hold pointers to members such as &K::VQ_INTV_SET1 and
  // &K::ABOVES. Renaming a row or changing its type therefore means changing those tables as well,
  // and a new integer set sized by an option needs its own row in kIndexSets, whose length a
  // static_assert holds at 18.
  VQ_CONTAINER(VQ_STAGEKRD, "Model", "STAGEKRD", VQ_STAGEKRD_MEMBERS)
  void AssignValues(Assigner& A);
  // The include that follows sits inside the class braces, so what it declares becomes part of
  // VQ_STAGEKRD and can name the members above. It has to stay within the class body, after the
  // container line.
  void Eqns(EquationSink& s);

#include "stagekrd_sums.h"
};
