// The condenser of the refinery column: the overhead vapour and any feeds condensed against a
// cooling medium, with subcooling, a vapour thermal efficiency that lets part of the vapour pass
// by the equilibrium, a Murphree efficiency, an orifice pressure drop and a flash of chosen feeds.
// Its phase properties come from the zero-or-one sub-model arrays that its options size.
#pragma once
#include "models/column/condenser/condenser.h"
#include "models/column/stage/stage.h"
#include "sums.h"

#define VQ_CONDENSERKRD_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                            \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                   \
  ROW(GLOBAL, VQ_REALPARAMETER, LARGE, nullptr)                                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, ONE, nullptr)                                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF15, nullptr)                                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                           \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)                                                           \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                               \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                       \
  ROW(MEMBER, VQ_VALIDKRDFLASHPHASETYPE, VALIDPHASES, "Valid phases")                                    \
  ROW(MEMBER, VQ_HEATOPTTYPE2_CONDENSERKRD, HEATOPT, "Heat transfer option")                             \
  ROW(MEMBER, VQ_LMTDFLOWDIRTYPE, LMTDFLOWDIR, "Flow direction for LMTD calculation")                    \
  ROW(MEMBER, VQ_HTCTYPE_CONDENSERKRD, HTCOPT, "Calculation method for overall heat transfer coeff.")    \
  ROW(MEMBER, VQ_FLOWTYPE_CONDENSERKRD, HTCBASIS, "Flow basis for HTC powerlaw")                         \
  ROW(MEMBER, VQ_HXTYPE_CONDENSERKRD, CALCTYPE, "Calculation type for heat exchanger")                   \
  ROW(MEMBER, VQ_EFFICTYPE, EFFTYPE, "Efficiency type")                                                  \
  ROW(MEMBER, VQ_THERMALEFFICTYPE, THERMALEFFTYPE, "Thermal efficiency type")                            \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFF, "Actual pressure drop")                                             \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVIN, "Inlet vapor molar density")                                      \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                         \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty")                                                             \
  ROW(MEMBER, VQ_ENTHFLOW, QHT, "Heat transfered from evaporating medium")                               \
  ROW(MEMBER, VQ_ENTHFLOW, QL, "Heat transfered from medium assuming complete evaporation")              \
  ROW(MEMBER, VQ_TEMPERATURE, TMED, "Cooling medium temperature")                                        \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Overall heat transfer coefficient x area")                           \
  ROW(MEMBER, VQ_AREA, A_EXCH, "Exchanger area")                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_IN, "Inlet medium temperature")                                       \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUT, "Outlet medium temperature")                                     \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean tempemperature difference")                                  \
  ROW(MEMBER, VQ_CP_MASS_LIQ, HEATCP, "Medium specific heat capacity")                                   \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")                                                  \
  ROW(MEMBER, VQ_HOLDUP_MASS, MASS_MED, "Mass holdup of cooling medium")                                 \
  ROW(MEMBER, VQ_ENTH_MASS, LAMBDA_HEAT, "Latent heat of cooling medium")                                \
  ROW(MEMBER, VQ_LIQFRACTION, LF, "Liquid fraction")                                                     \
  ROW(MEMBER, VQ_LIQFRACTION, LF1, "Liquid 1 fraction")                                                  \
  ROW(MEMBER, VQ_LIQFRACTION, LF2, "Liquid 2 fraction")                                                  \
  ROW(MEMBER, VQ_LIQFRACTION, LF_EQ, "Equilibrium liquid fraction")                                      \
  ROW(MEMBER, VQ_LIQFRACTION, LF1_EQ, "Equilibrium liquid 1 fraction")                                   \
  ROW(MEMBER, VQ_LIQFRACTION, LF2_EQ, "Equilibrium liquid 2 fraction")                                   \
  ROW(MEMBER, VQ_FRACTION, BETA, "Moles liquid 1 / total moles liquid")                                  \
  ROW(MEMBER, VQ_VAPFRACTION, VF, "Vapor fraction")                                                      \
  ROW(MEMBER, VQ_VAPFRACTION, VF_EQ, "Equilibrium vapor fraction")                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_EQ, "Equilibrium liquid mole fraction", ComponentList())     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_EQ, "Equilibrium liquid 1 mole fraction", ComponentList())  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_EQ, "Equilibrium liquid 2 mole fraction", ComponentList())  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_EQ, "Equilibrium vapor mole fraction", ComponentList())      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Mixed feed mole fraction", ComponentList())                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_EQ, "Equilibrium mixed feed mole fraction", ComponentList()) \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                              \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_EQ, "Equilibrium liquid molar enthalpy")                               \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_EQ, "Equilibrium liquid 1 molar enthalpy")                            \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_EQ, "Equilibrium liquid 2 molar enthalpy")                            \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                               \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV_EQ, "Equilibrium vapor molar enthalpy")                                \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Condenser temperature")                                                \
  ROW(MEMBER, VQ_TEMPERATURE, TV_OUT, "Condenser vapor temperature")                                     \
  ROW(MEMBER, VQ_TEMPERATURE, T_EQ, "Condenser equilibrium temperature")                                 \
  ROW(MEMBER, VQ_PRESSURE, P, "Heater pressure")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Mixed molar weight")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_EQ, "Equilibrium mixed molar weight")                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_EQ, "Equilibrium vapor molar weight")                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_EQ, "Equilibrium liquid molar weight")                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_EQ, "Equilibrium liquid 1 molar weight")                                \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_EQ, "Equilibrium liquid 2 molar weight")                                \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                              \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_EQ, "Equilibrium vapor molar density")                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                             \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_EQ, "Equilibrium liquid molar density")                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_EQ, "Equilibrium liquid 1 molar density")                           \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_EQ, "Equilibrium liquid 2 molar density")                           \
  ROW(MEMBER, VQ_YESNO, SUBCOOLED, "Subcooled condenser")                                                \
  ROW(MEMBER, VQ_TEMP_DIFF, DELTA_T_SUB, "Subcooling temperature change")                                \
  ROW(MEMBER, VQ_TEMPERATURE, TL_SUB, "Subcooled temperature")                                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL_SUB, "Subcooled liquid molar enthalpy")                                \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_SUB, "Subcooled liquid molar density")                               \
  ROW(MEMBER, VQ_LIQFRACTION, LF1_SUB, "Subcooled liquid 1 fraction")                                    \
  ROW(MEMBER, VQ_LIQFRACTION, LF2_SUB, "Subcooled liquid 2 fraction")                                    \
  ROW(MEMBER, VQ_FRACTION, BETA_SUB, "Moles liquid 1 / total moles liquid")                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X_SUB, "Subcooled liquid mole fraction", ComponentList())      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1_SUB, "Subcooled liquid 1 mole fraction", ComponentList())   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2_SUB, "Subcooled liquid 2 mole fraction", ComponentList())   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1_SUB, "Subcooled liquid 1 molar enthalpy")                             \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2_SUB, "Subcooled liquid 2 molar enthalpy")                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_SUB, "Subcooled liquid molar weight")                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_SUB, "Subcooled liquid 1 molar weight")                                 \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_SUB, "Subcooled liquid 2 molar weight")                                 \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_SUB, "Subcooled liquid 1 molar density")                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_SUB, "Subcooled liquid 2 molar density")                            \
  ROW(MEMBER, VQ_YESNO, WATERDECANT, "Separate water decant port")                                       \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C0, "Orifice coefficient")                                           \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFFV, "Pressure drop due to vapor")                                      \
  ROW(MEMBER, VQ_PRESS_DROP, P_DIFFVP, "Positive P_diffv")                                               \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_INP, "Molar flow from stage below")                                    \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OUT_EQ, "Equilibrium molar vapor flow")                                \
  ROW(MEMBER, VQ_FLOW_MASS_VAP, FMV_OUT, "Mass flow rate of vapor from condenser")                       \
  ROW(MEMBER, VQ_FLOW_MASS_LIQ, FML_OUT, "Mass flow rate of liquid from condenser")                      \
  VQ_HEAT_COEFFICIENT_MEMBERS(ROW)                                                                       \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_IN, "Inlet vapor flow into stage")                                     \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_IN, "Inlet liquid flow into stage")                                    \
  ROW(MEMBER, VQ_FRACTION, EFF_THERMAL_VAP, "Vapor thermal efficiency")                                  \
  ROW(MEMBER, VQ_FRACTION, EFF_THERMAL_LIQ, "Liquid thermal efficiency")                                 \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_BYPASS, "Flow of bypassed vapor")                                      \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_BYPASS, "Flow of bypassed liquid")                                     \
  ROW(INLET, VQ_MATERIALPORT, IN_VAP, nullptr)                                                           \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_LIQ, nullptr)                                                         \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_VAP, nullptr)                                                         \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, FON, nullptr)                                                         \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, nullptr)                                                           \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                                              \
  VQ_KRD_FEED_ON_MEMBERS(ROW)                                                                            \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_HYT, nullptr)                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y_HYT, nullptr, ComponentList())                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_EXT>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2EQ, nullptr, VQ_PFLASH2EQ_SET1)                         \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2EQ_SET1, PFLASH2EQ)                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W_EXT>, PFLASH2W, nullptr, VQ_PFLASH2W_SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W_SET1, PFLASH2W)                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2WEQ, nullptr, VQ_PFLASH2WEQ_SET1)                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WEQ_SET1, PFLASH2WEQ)                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQSUB, nullptr, VQ_PLIQSUB_SET1)                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQSUB_SET1, PLIQSUB)                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLWSUB, nullptr, VQ_PLWSUB_SET1)                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_PLWSUB_SET1, PLWSUB)                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPOUT, nullptr, VQ_PVAPOUT_SET1)                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPOUT_SET1, PVAPOUT)                                                     \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2>, PFLASH2ON, nullptr, VQ_PFLASH2ON_SET1, ONS)                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2ON_SET1, PFLASH2ON)                                                 \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_PROPS_FLASH2W>, PFLASH2WON, nullptr, VQ_PFLASH2WON_SET1, ONS)                \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WON_SET1, PFLASH2WON)

class VQ_CONDENSERKRD : public VQ_Frame<VQ_CONDENSERKRD, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_CONDENSERKRD, "Model", "CONDENSERKRD", VQ_CONDENSERKRD_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The lists of the balances on current values; the component ones read the iterator's member.
  double Sigma232691872();
  double Sigma242151456();
  double Sigma242223520(VQ_StringSetIter& c);
  double Sigma242225480(VQ_StringSetIter& c);
  double Sigma242227640();
  double Sigma242228640();
  double Sigma242230840(VQ_StringSetIter& c);
  double Sigma242231800(VQ_StringSetIter& c);
  double Sigma242232640(VQ_StringSetIter& c);
  double Sigma242234640(VQ_StringSetIter& c);
  double Sigma242235480(VQ_StringSetIter& c);
  double Sigma242237240();
  double Sigma242237800();
  double Sigma242238080();
  double Sigma242238600();
  double Sigma242241080();
  double Sigma242241520();
  double Sigma242243600(VQ_StringSetIter& c);
  double Sigma242243800(VQ_StringSetIter& c);
  double Sigma242348728();
  double Sigma242349336();
  double Sigma242351928();
  double Sigma242352760();
  double Sigma242393336();
  double Sigma242393944();
  double Sigma242395352();
  double Sigma242395384();
  double Sigma242395864();
  double Sigma242396216();
  double Sigma242402808();
  double Sigma242403224();

  // The feeds by how they enter: every connection of FON, the vapour feeds (ONSVAP), the liquid
  // ones (neither flashed nor vapour), and the flashed ones through their flash results (ONS).
  using FeedSum = vq_frame::Sum<VQ_CONDENSERKRD, const char*>;
  using FeedComponentSum = vq_frame::Sum<VQ_CONDENSERKRD, const char*, const char*>;
  static const FeedSum kFeedFlow, kFeedHeat, kVapourFeedFlow, kVapourFeedHeat, kLiquidFeedFlow, kLiquidFeedHeat,
      kFlashVapourFlow, kFlashVapourHeat, kFlashLiquidFlow, kFlashLiquidHeat, kIncomingHeat;
  static const FeedComponentSum kFeedComponent, kVapourFeedComponent, kLiquidFeedComponent, kFlashVapourComponent,
      kFlashLiquidComponent;

 private:
  // Assignments 21 to 66, 67 to 103 and the option chains 104 to 122.
  void Defaults(Assigner& A);
  void References(Assigner& A);
  void OptionChains(Assigner& A);
  // Groups 1 to 62, 63 to 67, 68 to 83 and 85.
  void PropertyCopies(EquationSink& s);
  void Outlets(EquationSink& s);
  void MixedBalances(EquationSink& s);
  void EfficiencyBalances(EquationSink& s);
  void Murphree(EquationSink& s);
  void LiquidOutlet(EquationSink& s);
  void FeedFlashes(EquationSink& s);
  void Mixture(EquationSink& s);
  condenser::HeatMembers Heat();
};
