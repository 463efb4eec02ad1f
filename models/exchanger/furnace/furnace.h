// The fired heater: feeds mixed from one inlet multiport, heated by a specified duty and split
// into a vapour and a liquid outlet; a two-phase or free-water flash, sized by VALIDPHASES, gives
// the phase properties, and a pressure-driven heater adds its limited pressure drop.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "sums.h"

// Compiled with the column stage, which holds the same flash arrays.
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_PROPS_FLASH2_EXT>)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_PROPS_FLASH2W_EXT>)

#define VQ_FURNACE_MEMBERS(ROW)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                            \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMAX, "Pressure drop upper limit (bar)")                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DPMIN, nullptr)                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")           \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                         \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                         \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                        \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                        \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                      \
  ROW(MEMBER, VQ_VALIDKRDFLASHPHASETYPE, VALIDPHASES, "Valid phases")                        \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, IN_F, nullptr)                                            \
  ROW(MEMBER, VQ_PRESSURE, PIN, "Inlet pressure")                                            \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_VAP, nullptr)                                             \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_LIQ, nullptr)                                             \
  ROW(MEMBER, VQ_PRESS_DROP_COEFF2, C0, "Pressure drop coefficient")                         \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Pressure drop")                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPC, nullptr)                                               \
  ROW(MEMBER, VQ_FLOW_MOL, F, nullptr)                                                       \
  ROW(MEMBER, VQ_EFFICTYPE, EFFTYPE, "Efficiency type")                                      \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                             \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                             \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty")                                                 \
  ROW(MEMBER, VQ_LIQFRACTION, LF, "Liquid fraction")                                         \
  ROW(MEMBER, VQ_LIQFRACTION, LF1, "Liquid 1 fraction")                                      \
  ROW(MEMBER, VQ_LIQFRACTION, LF2, "Liquid 2 fraction")                                      \
  ROW(MEMBER, VQ_VAPFRACTION, VF, "Vapor fraction")                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Total mole fraction", ComponentList())         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid mole fraction", ComponentList())       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid mole fraction", ComponentList())       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())         \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                  \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid molar enthalpy")                                 \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid molar enthalpy")                                 \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                 \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                              \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                  \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Molar density")                                             \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Heater temperature")                                       \
  ROW(MEMBER, VQ_PRESSURE, P, "Heater pressure")                                             \
  ROW(MEMBER, VQ_ENTH_MOL, H_DIFF, nullptr)                                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Mixed molar weight")                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                      \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                   \
  ROW(MEMBER, VQ_FRACTION, BETA, "Moles liquid 1 / total moles liquid")                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_EXT>, PFLASH2, nullptr, VQ_PFLASH2_SET1)             \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W_EXT>, PFLASH2W, nullptr, VQ_PFLASH2W_SET1)          \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W_SET1, PFLASH2W)

class VQ_FURNACE : public VQ_Frame<VQ_FURNACE, VQ_GENERICMODEL> {
  // VALIDPHASES selects which quantities carry the flash result. Under two phases PFLASH2 is tied
  // to MWL, RHOL and Z. Under free water PFLASH2W is tied to Z and to the separate MWL1, MWL2,
  // RHOL1 and RHOL2, and X, HL, RHOL and MWL are then blended from the two liquids with BETA. The
  // liquid outlet can therefore read X, HL and RHOL in either case. The member PDRIVEN, not the
  // global GLOBALPDRIVEN, decides whether the pressure equations are emitted. GLOBAL rows are read
  // through a dereference, as in *EPS, and MEMBER rows directly.
  VQ_CONTAINER(VQ_FURNACE, "Model", "FURNACE", VQ_FURNACE_MEMBERS)
  void AssignValues(Assigner& A);
  // Calls the four private blocks in statement order, 1 to 27. Equation numbers drift from
  // statement numbers because some statements hold several equations: they agree up to 18,
  // statement 19 emits equation 20, and statement 27 holds equations 35 to 39. A new equation must
  // keep its statement's group and take a number of its own.
  void Eqns(EquationSink& s);

  // The lists of the balances and of the inlet pressure on current values, over IN_F's
  // connections in their order; the component sum reads the iterator's member.
  double Sigma240737680(VQ_StringSetIter& c);
  double Sigma240738040(VQ_StringSetIter& c);
  double Sigma240739440();
  double Sigma240766880();
  double Sigma240767456();
  double Sigma240768384();
  double Sigma240772576();
  // Current-value counterpart of kFeedPressure, the maximum that equation 36 sets equal to PIN.
  double Max240772672(int n, double x);

  using FeedSum = vq_frame::Sum<VQ_FURNACE, const char*>;
  using FeedComponentSum = vq_frame::Sum<VQ_FURNACE, const char*, const char*>;
  using FeedMaximum = vq_frame::Maximum<VQ_FURNACE, const char*>;
  // Static, so one description serves every heater; the heater whose feeds are walked is passed in
  // at List(s, *this). kFeedFlow is the total that the phase fractions multiply: with feeds of 60
  // and 40 and VF = 0.3, equation 10 gives OUT_VAP.F = 0.3 * 100 = 30. kFeedHeat stands beside Q
  // in equation 11, so it has to be an enthalpy flow in the same unit as the duty.
  static const FeedSum kFeedFlow, kFeedHeat;
  // Takes a component name as an extra argument, because equation 9 needs one sum for each
  // component. Two feeds of 60 and 40 holding 0.5 and 0.25 of a component bring in 30 + 10 = 40,
  // so Z for it is 40 / 100 = 0.4. The component must be listed by every feed, which Balances
  // checks before it asks for this sum.
  static const FeedComponentSum kFeedComponent;
  // Used only when PDRIVEN holds. Feeds at 12 and 10 bar give PIN = 12; with the heater at P =
  // 11.5, equation 37 then makes P_DROP = 0.5. The pressure drop is thus measured from the highest
  // feed, not from an average.
  static const FeedMaximum kFeedPressure;

 private:
  // Walks a table of eight ties, three guarded by the two-phase test and five by the free-water
  // test, so a heater gets only the ties of the flash in force. TieGroup returns the statement
  // number unchanged as the group. The static_assert demands exactly eight rows numbered from 1
  // without gaps: adding a tie means changing that count and renumbering what follows, since
  // Balances starts at 9.
  void FlashTies(EquationSink& s);      // 1 to 8
  // Checks each component against all feeds before writing its balance. A feed that lacks the
  // component ends this block at once, so the balances already written stay, statements 10 to 17
  // are not emitted, and Eqns still goes on to the later blocks. In the energy balance EPS is
  // added to both outlet flows, so with a positive EPS an outlet enthalpy keeps a non-zero
  // coefficient when its flow is zero. The vapour composition is tied only for components that the
  // outlet and the heater both list.
  void Balances(EquationSink& s);       // 9 to 17
  // BETA is the share of liquid 1 in the total liquid: LF1 = 0.3 and LF2 = 0.1 give 1 - 0.1 / 0.4
  // = 0.75. The 1e-10 in the divisor keeps the ratio defined with no liquid at all, where BETA
  // becomes 1. Compositions, enthalpies and molar weights blend linearly with BETA, but densities
  // blend through their reciprocals, because molar volumes are what add up: RHOL1 = 10 and RHOL2 =
  // 50 give 1 / RHOL = 0.075 + 0.005 = 0.08, so RHOL = 12.5.
  void LiquidOutlet(EquationSink& s);   // 18 to 25
  // The duty call is made for every heater and yields Q, the value the energy balance uses in
  // place of the specified QR. Without PDRIVEN the function then returns, leaving statement 27 out
  // altogether. The resistance, equation 39, uses P_DROPC, the drop after its limits, and not
  // P_DROP. It is nearly quadratic in flow: with C0 * MW = 0.02, RHO = 4 and a negligible EPS, F =
  // 10 gives 0.5 and F = 20 gives 2. Writing (F + EPS) * F instead of F squared leaves a slope of
  // C0 * MW * EPS at zero flow.
  void DutyAndFlow(EquationSink& s);    // 26, 27
};
