// The reboiler at the bottom of a side stripper of the refinery column: a dynamic vessel with vapour
// and liquid holdup, a level and an optional free-water phase, a thermal efficiency that lets part
// of one outlet bypass the equilibrium, flashes of the feeds entering above it (FAB) and of chosen
// feeds entering it (FON), five duty options, heat loss to the environment, and side draws and
// relief. Its phase properties come from the zero-or-one sub-model arrays that its options size.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/column/krd_globals.h"
#include "models/column/krd_members.h"
#include "registry.h"
#include "sums.h"

// The first text is the default and the last argument lists the five choices, parted by quote
// marks. OptionChains compares HEATOPT with these texts letter for letter, so a spelling changed
// here alone would match none of its branches and QR would keep the fixed specification that
// Vessel gives it.
VQ_TEXT_OPTION_TYPE(VQ_HEATOPTTYPE2_REBOILERKRD, "Constant duty",
                    "Condensing\"Constant duty\"Constant temperature\"Dynamic\"LMTD\"");

// Each row gives the kind, the type, the name and a description or nullptr, and an ARRAY row adds
// its index sets. FL_ON thus holds one flow for each name in ONS, and X_ON one fraction for each
// component and name. ONS starts empty, so these arrays have no elements until feeds are listed in
// it. ONS stands ahead of the arrays it indexes; keep that order when adding rows.
#define VQ_REBOILERKRD_MEMBERS(ROW) \
  VQ_KRD_GLOBAL_MEMBERS(ROW)                                                                             \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                               \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL1, "Lower liquid 1 volume limit (fraction of range)")              \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL2, "Lower liquid 2 volume limit (fraction of range)")              \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NSTAGE, "Number of stages in column")                                 \
  ROW(MEMBER, VQ_VALIDKRDFLASHPHASETYPE, VALIDPHASES, "Valid phases")                                    \
  ROW(MEMBER, VQ_VALIDKRDFLASHPHASETYPE, FEEDVALIDPHASES, "Valid phases for feed flashes")               \
  ROW(MEMBER, VQ_STRINGSET, PUMPAB, nullptr)                                                             \
  ROW(MEMBER, VQ_HEATOPTTYPE2_REBOILERKRD, HEATOPT, "Heat transfer option")                              \
  VQ_KRD_VESSEL_OPTION_MEMBERS(ROW)                                                                      \
  VQ_KRD_DRAW_MEMBERS(ROW)                                                                               \
  ROW(MEMBER, VQ_FLOW_MOL, BOTTOMS_LIQ_OVER, "Bottoms liquid overflow rate")                             \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty ")                                                            \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                      \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                          \
  ROW(MEMBER, VQ_TEMPERATURE, T_EQ, "Equilibrium temperature")                                           \
  ROW(MEMBER, VQ_TEMPERATURE, TV_OUT, "Non-equilibrium vapor temperature")                               \
  ROW(MEMBER, VQ_TEMPERATURE, TL_OUT, "Non-equilibrium liquid temperature")                              \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                \
  ROW(MEMBER, VQ_PRESS_RISE, PHEAD, "Liquid head pressure")                                              \
  ROW(MEMBER, VQ_LENGTH, VESHEAD, "Outlet stream elevation change")                                      \
  VQ_KRD_HOLDUP_MEMBERS(ROW)                                                                             \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                              \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHO_OUT_VAP, "Outlet vapor molar density")                                \
  VQ_KRD_EQUILIBRIUM_DENSITY_MEMBERS(ROW)                                                                \
  VQ_KRD_MOLWEIGHT_MEMBERS(ROW)                                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_EQ, "Equilibrium liquid 2 molecular weight")                            \
  VQ_KRD_VOLUME_MEMBERS(ROW)                                                                             \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_INP, "Inlet vapor flow rate")                                          \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                         \
  ROW(MEMBER, VQ_ENTHFLOW, QHT, "Heat transfered from condensing medium")                                \
  ROW(MEMBER, VQ_ENTHFLOW, QL, "Heat transfered from medium assuming complete condensation/evaporation") \
  VQ_KRD_MEDIUM_MEMBERS(ROW)                                                                             \
  ROW(MEMBER, VQ_ENTH_MASS, LAMBDA_HEAT, "Latent heat of heating medium")                                \
  ROW(MEMBER, VQ_HOLDUP_MASS, MASS_MED, "Mass holdup of heating medium")                                 \
  ROW(MEMBER, VQ_LENGTH, LEVELL1, "Liquid 1 level")                                                      \
  ROW(MEMBER, VQ_LENGTH, LEVELL2, "Liquid 2 level")                                                      \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level")                                                          \
  ROW(MEMBER, VQ_AREA, STAGEAREA, "Active area")                                                         \
  ROW(MEMBER, VQ_FLOW_VOL, QL_OUT, "Volumetric flow")                                                    \
  ROW(MEMBER, VQ_FRACTION, EFFO, "Overall VLE efficiency")                                               \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Diameter of vessel")                                                     \
  ROW(MEMBER, VQ_LENGTH, HT, "Height of vessel")                                                         \
  ROW(MEMBER, VQ_FRACTION, BETA, "Liquid split fraction")                                                \
  VQ_KRD_COMPOSITION_MEMBERS(ROW)                                                                        \
  VQ_KRD_ENTHALPY_MEMBERS(ROW)                                                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS, nullptr, ComponentList())                                    \
  ROW(MEMBER, VQ_FLOW_MOL, FL_OUT, "Total liquid mole flow")                                             \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OUT_EQ, "Flow of equilibrium liquid from tray")                        \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OUT_EQ, "Flow of equilibrium vapor from tray")                         \
  VQ_KRD_FEED_ABOVE_MEMBERS(ROW)                                                                         \
  VQ_KRD_FEED_FLASH_MEMBERS(ROW)                                                                         \
  ROW(MEMBER, VQ_STRINGSET, ONS_TOT, nullptr)                                                            \
  ROW(MEMBER, VQ_STRINGSET, ONS, nullptr)                                                                \
  ROW(MEMBER, VQ_STRINGSET, ONSVAP, nullptr)                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>, FL_ON, nullptr, ONS)                                           \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X_ON, nullptr, ComponentList(), ONS)                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>, HL_ON, nullptr, ONS)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_VAP>, FV_ON, nullptr, ONS)                                           \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, Y_ON, nullptr, ComponentList(), ONS)                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL_VAP>, HV_ON, nullptr, ONS)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VAPFRACTION>, VFON, nullptr, ONS)                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_LIQFRACTION>, LFON, nullptr, ONS)                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, BETAON, nullptr, ONS)                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_ENTH_MOL>, H_ONC, nullptr, ONS)                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_TEMPERATURE>, T_ONC, nullptr, ONS)                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POS_LARGE>, P_RATON, nullptr, ONS)                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_PRESSURE>, P_ONC, nullptr, ONS)                                               \
  ROW(MEMBER, VQ_NOTYPE, ZFACTOR, nullptr)                                                               \
  ROW(MEMBER, VQ_PHASEFACTOR, F_FAC, nullptr)                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_CONSTANT>, FML, nullptr, LIQDRAW.ConnectionSet())                             \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OUT, nullptr)                                                          \
  ROW(MEMBER, VQ_FRACTION, EFF_THERMAL_VAP, "Vapor thermal efficiency")                                  \
  ROW(MEMBER, VQ_FRACTION, EFF_THERMAL_LIQ, "Liquid thermal efficiency")                                 \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_BYPASS, "Bypassed vapor flow")                                         \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_BYPASS, "Bypassed liquid flow")                                        \
  VQ_KRD_ENVIRONMENT_MEMBERS(ROW)                                                                        \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_B, nullptr)                                                           \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_WD, nullptr)                                                          \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_VAP, nullptr)                                                         \
  VQ_KRD_SUBMODEL_MEMBERS(ROW)                                                                           \
  VQ_KRD_FEED_SUBMODEL_MEMBERS(ROW)


// The exported list functions, one per SIGMA list of the equations, each a row of the sums below:
// PLAIN takes no index, AT the component its loop stands on, ANY an iterator it does not read.
#define VQ_REBOILERKRD_LISTS(PLAIN, AT, ANY)                                                                   \
  ANY(137560520, kFlashVapourFlow) ANY(137564080, kFlashVapourFlow) ANY(137622080, kFlashVapourFlow)           \
  ANY(137625200, kFlashVapourFlow) PLAIN(137945408, kFlashVapourFlow)                                          \
  AT(137561560, kFlashVapourAt) AT(137563240, kFlashVapourAt) AT(137623720, kFlashVapourAt)                    \
  AT(137625520, kFlashVapourAt) AT(138447536, kFlashVapourAt)                                                  \
  AT(137562800, kVapourFeedAt) AT(137563640, kVapourFeedAt) AT(137623760, kVapourFeedAt)                       \
  AT(137625080, kVapourFeedAt) AT(138446656, kVapourFeedAt)                                                    \
  AT(137567040, kReliefAt) AT(137570200, kFeedAt) AT(137571720, kAboveLiquidAt) AT(138392336, kAboveLiquidAt) \
  PLAIN(137572200, kRelief) PLAIN(137605120, kFeedHeat)                                                        \
  PLAIN(138388376, kAboveLiquidHeat) PLAIN(138443136, kAboveLiquidHeat)                                        \
  PLAIN(137943936, kHoldups) PLAIN(137945600, kVapourFeed) PLAIN(137947168, kFlashLiquid)                      \
  PLAIN(137946784, kAboveLiquid) PLAIN(137946816, kLiquidFeed) PLAIN(138443976, kFlashVapourHeat)             \
  PLAIN(138445616, kVapourFeedHeat)                                                                            \
  PLAIN(137951936, kVapourDraws) PLAIN(137954144, kVapourDraws) PLAIN(138386096, kVapourDraws)                 \
  ANY(138383696, kVapourDraws)                                                                                 \
  PLAIN(137952384, kAboveVapour) AT(138384656, kAboveVapourAt) PLAIN(138385576, kAboveVapourHeat)              \
  PLAIN(138388096, kFlashLiquidHeat) PLAIN(138388856, kLiquidFeedHeat)                                         \
  AT(138390616, kFlashLiquidAt) AT(138391456, kLiquidFeedAt)                                                   \
  PLAIN(138534240, kOverLiquid) PLAIN(138535904, kOverLiquid)                                                  \
  PLAIN(138535712, kLiquidDraws) PLAIN(138536128, kLiquidDraws)                                                \
  PLAIN(138482176, kHeatIn) PLAIN(138485024, kHeatIn) PLAIN(138485248, kHeatIn)                                \
  PLAIN(138544736, kHeatIn) PLAIN(138546336, kHeatIn) PLAIN(138546400, kHeatIn)
// Turns a list row into a declaration and drops the row's sum, so PLAIN(137572200, kRelief)
// becomes double Sigma137572200(). The number is part of the function's name and must stay unique
// among rows of the same signature.
#define VQ_REBOILERKRD_DECLARE_PLAIN(N, ROW) double Sigma##N();
// Takes the iterator by non-const reference, so a caller has to pass a named iterator, such as
// that of its own component loop, and not a temporary.
#define VQ_REBOILERKRD_DECLARE_AT(N, ROW) double Sigma##N(VQ_StringSetIter& i);

// Joins three things that share the members listed above: the assignments, which set defaults,
// size the sub-model arrays and choose what is fixed or free; the equations, which tie those
// members to the sub-models and ports; and the sums, which add up feeds, draws and holdups. The
// sizing and the equations test the same options. PVAPOUT, for instance, gets its element when
// THERMALEFFTYPE is "Vapor", and its ties are written under that same condition. A change to one
// test therefore needs the same change in the other, or a tie would address an element that was
// not sized.
class VQ_REBOILERKRD : public VQ_Frame<VQ_REBOILERKRD, VQ_GENERICMODEL> {
  // The member list is handed over by macro name, so a new member needs just a row in
  // VQ_REBOILERKRD_MEMBERS and no separate declaration here.
  VQ_CONTAINER(VQ_REBOILERKRD, "Model", "REBOILERKRD", VQ_REBOILERKRD_MEMBERS)
  void AssignValues(Assigner& A);
  // Writes the equations as residuals that are zero at the solution, by calling nine block
  // functions in the order of their group numbers. Those functions live in a namespace outside the
  // class, so they reach the model through its public members.
  void Eqns(EquationSink& s);
  // The declaring macro for AT is passed a second time for ANY, because an ANY function has the
  // same signature though it ignores the iterator: ANY(137560520, kFlashVapourFlow) becomes double
  // Sigma137560520(VQ_StringSetIter& i). A row added to the list only declares its function here;
  // the definition has to name the same number and signature.
  VQ_REBOILERKRD_LISTS(VQ_REBOILERKRD_DECLARE_PLAIN, VQ_REBOILERKRD_DECLARE_AT, VQ_REBOILERKRD_DECLARE_AT)

  // The sums of the balances. A feed of FON counts whole (kFeed...), as vapour when listed in
  // ONSVAP, by its flash when in ONS, and as liquid otherwise; a listed name that is no
  // connection of FON adds nothing. The At rows take the component of the enclosing loop.
  using PlainSum = vq_frame::Sum<VQ_REBOILERKRD, const char*>;
  using ComponentSum = vq_frame::Sum<VQ_REBOILERKRD, const char*, const char*>;
  // These rows belong to the class and not to an instance, so a row cannot hold the state of one
  // reboiler. Several functions may share a row: kHeatIn serves six numbers, and kFlashVapourFlow
  // serves four ANY functions and one PLAIN function. Changing a row therefore changes each
  // equation whose function names it. A plain sum has a single text key.
  static const PlainSum kFlashVapourFlow, kRelief, kFeedHeat, kAboveLiquidHeat, kHoldups, kVapourFeed, kFlashLiquid,
      kAboveLiquid, kLiquidFeed, kFlashVapourHeat, kVapourFeedHeat, kVapourDraws, kAboveVapour, kAboveVapourHeat,
      kFlashLiquidHeat, kLiquidFeedHeat, kOverLiquid, kLiquidDraws, kHeatIn;
  // The second text key separates these from the plain sums. kFlashVapourAt and kVapourFeedAt
  // serve five functions each, so an edit to either reaches as many equations. A balance written
  // for the total and for each component needs matching rows: what kAboveLiquid counts as a feed,
  // kAboveLiquidAt has to count as well, or the component balances would no longer add up to the
  // total.
  static const ComponentSum kFlashVapourAt, kVapourFeedAt, kReliefAt, kFeedAt, kAboveLiquidAt, kAboveVapourAt,
      kFlashLiquidAt, kLiquidFeedAt;

 private:
  // Assignments 32 to 42 (run twice), 43 to 64, 65 to 91, 92 to 114, 115 to 129 and 130 to 138.
  void SubModels(Assigner& A);
  // Reads GLOBALTIMESCALER and DEL_VL through their handles, so AssignKrdGlobals has to come
  // first. The option defaults set here are what the second run of SubModels sizes by. With phases
  // "Vapor-Liquid" and thermal efficiency "None", the sets of PFLASH2, PFLASH2AB and PFLASH2ON get
  // size 1, while those of PFLASH2EQ, PFLASH2W, PFLASH2WEQ, PVAPOUT and PLIQOUT get size 0.
  void Settings(Assigner& A);
  // Starts the overflows and QR at zero and marks QR fixed; OptionChains may free QR afterwards,
  // so it has to run later. E is free while the component holdups MC carry the initial
  // specification. Statements 80 to 87 are counted through a list of eight variables, so a ninth
  // one in that list would take number 88, which belongs to EFFO.
  void Vessel(Assigner& A);
  // Copies the connections of FAB into ABOVES, which SubModels reads to size PVAPOUT2; the run
  // after this one is the one that sees the new set. With one feed connected above, that run gives
  // size 1. ONS and ONSVAP are emptied, so a feed of FON counts as liquid until it is listed.
  // ABOVES and ONS must be set before the flash starting values that loop over them.
  void Feeds(Assigner& A);
  // Gives each liquid draw a factor FML of 1.0, held fixed, and passes numbers from 117 on to the
  // shared thermal-efficiency statements, which must end before 123. EQUIPMASS starts at 0.0, so
  // with EQHEATCAP set to "Yes" the equipment term of the energy holdup is still zero, 0.0 times
  // 0.5 times T, until a mass is entered.
  void Bypass(Assigner& A);
  // Runs after the other settings because it reads EFFTYPE, ONS, ONSVAP and HEATOPT as they then
  // stand. "Constant duty" keeps QR fixed unless IN_HS has a connection and OUT_HS has none; in
  // that case, and under the other four options, QR is freed. EFFTYPE returns to "Vaporization"
  // unless it reads "Murphree" and at least one of ONS and ONSVAP has a name.
  void OptionChains(Assigner& A);
};
