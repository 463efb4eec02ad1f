// The thermosyphon reboiler: the liquid drawn through PUMPIN is heated and flashed by the one
// flash sub-model that the valid phases (and true components) select; the duty follows one of
// five options, UA is fixed or given by a power law or film coefficients. The host creates it
// alone, through its factory.
#pragma once
#include "models/column/condenser/condenser.h"

// Lists the thermosyphon's parameters, variables, ports and flash arrays once as a table, which
// the class expands into its members. AssignValues fills them: a first pass sizes the flash arrays
// by valid phases and true components, and a second sets defaults, then chemistry, then duty and
// coefficient, so later statements override earlier ones. Eqns then ties those same members to the
// selected flash and adds balances, duty and heat ports. Heat hands the members to the condenser
// routines as one bundle, so both sides work on the same variables.
VQ_COEFFICIENT_OPTION_TYPES(VQ_CONDENSER_OPTION_TYPE, THERMOSYPHON)

#define VQ_THERMOSYPHON_MEMBERS(ROW)                                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_VL, nullptr)                                                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                     \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                          \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF15, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                    \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                        \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                                \
  ROW(MEMBER, VQ_VALIDFWFLASHPHASETYPE, VALIDPHASES, "Valid phases")                                              \
  ROW(MEMBER, VQ_HEATOPTTYPE, HEATOPT, "Heat transfer option")                                                    \
  ROW(MEMBER, VQ_LMTDFLOWDIRTYPE, LMTDFLOWDIR, "Flow direction for LMTD calculation")                             \
  ROW(MEMBER, VQ_HTCTYPE_THERMOSYPHON, HTCOPT, "Calculation method for overall heat transfer coeff.")            \
  ROW(MEMBER, VQ_FLOWTYPE_THERMOSYPHON, HTCBASIS, "Flow basis for HTC powerlaw")                                  \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                                                  \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Actual pressure drop")                                                      \
  ROW(MEMBER, VQ_ENTHFLOW, QRT, "Actual duty ")                                                                   \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                                  \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty")                                                                      \
  ROW(MEMBER, VQ_ENTHFLOW, QHT, "Heat transfered from condensing/evaporating medium")                             \
  ROW(MEMBER, VQ_ENTHFLOW, QL, "Heat transfered from medium assuming complete condensation/evaporation")          \
  ROW(MEMBER, VQ_TEMPERATURE, TMED, "Heating medium temperature")                                                 \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Heat transfer coefficient")                                                   \
  ROW(MEMBER, VQ_AREA, A_EXCH, "Exchanger area")                                                                  \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_IN, "Inlet medium temperature")                                                \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUT, "Outlet medium temperature")                                              \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean temperature difference")                                              \
  ROW(MEMBER, VQ_CP_MASS_LIQ, HEATCP, "Medium specific heat capacity")                                            \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")                                                           \
  ROW(MEMBER, VQ_MASS, MASS_MED, "Medium mass holdup")                                                            \
  ROW(MEMBER, VQ_ENTH_MASS, LAMBDA_HEAT, "Latent heat of heating medium")                                         \
  ROW(MEMBER, VQ_FRACTION, LF, "Liquid fraction")                                                                 \
  ROW(MEMBER, VQ_FRACTION, LF1, "Liquid 1 fraction")                                                              \
  ROW(MEMBER, VQ_FRACTION, LF2, "Liquid 2 fraction")                                                              \
  ROW(MEMBER, VQ_FRACTION, VF, "Vapor fraction")                                                                  \
  ROW(MEMBER, VQ_FRACTION, BETA, "Liquid split fraction")                                                         \
  VQ_HEATER_PHASE_MEMBERS(ROW)                                                                                    \
  ROW(MEMBER, VQ_ENTH_MOL, H_DIFF, nullptr)                                                                       \
  ROW(MEMBER, VQ_VOLUME, V, "Total volume")                                                                       \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")                                                                     \
  VQ_HEATER_WEIGHT_MEMBERS(ROW)                                                                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                      \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                   \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                       \
  VQ_HEAT_COEFFICIENT_MEMBERS(ROW)                                                                                \
  ROW(INLET, VQ_MATERIALPORT, PUMPIN, nullptr)                                                                    \
  ROW(OUTLET, VQ_MATERIALPORT, LIQOUT, nullptr)                                                                   \
  ROW(OUTLET, VQ_MATERIALPORT, VAPOUT, nullptr)                                                                   \
  ROW(INLET, VQ_HEATPORT, IN_HS, nullptr)                                                                         \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                                                       \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, GEN, "Electrolyte chemistry component generation rate", ComponentList())  \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FT, nullptr)                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZT, nullptr, ComponentList())                                           \
  VQ_HEATER_FLASH_MEMBERS(ROW)

class VQ_THERMOSYPHON : public VQ_Frame<VQ_THERMOSYPHON, VQ_GENERICMODEL> {
  // The GLOBAL rows are reached through a dereference, as in *T_MIN, while MEMBER rows are used
  // directly. GEN and ZT take ComponentList() as their index, so they hold one element per
  // component of the model's own list, which can differ from the list of a port.
  VQ_CONTAINER(VQ_THERMOSYPHON, "Model", "THERMOSYPHON", VQ_THERMOSYPHON_MEMBERS)
  void AssignValues(Assigner& A);
  // The branch on VALIDPHASES must agree with the tests in the tie tables, since both pick the
  // same flash. The two closing calls feed earlier groups: H_DIFF, the duty Q divided by PUMPIN.F,
  // enters the energy balance, and P_DROP enters the pressure balance.
  void Eqns(EquationSink& s);
  // The members the heat-transfer statements shared with the condensers read.
  condenser::HeatMembers Heat();

  // The generation rates over the component list, on current values.
  double Sigma242570208();
  using Sum = vq_frame::Sum<VQ_THERMOSYPHON, const char*>;
  // One object serves all instances because the model is passed in with each use. Sigma242570208
  // takes its value, and Balance takes it as an expression. GEN counts per mole of FT: with FT at
  // 100 and rates summing to 0.02, PUMPIN.F is 100 * (1 - 0.02) = 98.
  static const Sum kGeneration;

 private:
  // Assignments 16 to 69, the electrolyte block 70 to 78, the duty and coefficient chains 79 to 98.
  void Defaults(Assigner& A);
  // Must run after Defaults, whose statement 67 sets TRUECOMPS to "No" and would undo the switch
  // made here. The loops for 77 and 78 run zero times or once, so PEFLASH2(1) is touched only when
  // true components are on.
  void Electrolyte(Assigner& A);
  // The position in the duty table gives the statement number, 79 + k, so "Dynamic" at k = 4 is 83
  // and a sixth row would collide with 84. Statement 85 has to follow the table: it frees a QR
  // that 79 fixed, because HeatPorts then adds an equation setting OUT_HS.Q to zero.
  void DutyAndCoefficient(Assigner& A);
  // Groups 64 and 65, 66 to 70, 71 and 72.
  void Balance(EquationSink& s);
  // With true components the liquid flow is a fraction of FT, not of PUMPIN.F, and the feed is
  // balanced over the components common to the port and the model. For FT = 100, ZT = 0.30 and GEN
  // = 0.02, the component's feed is 28.
  void OneLiquid(EquationSink& s);
  // BETA weights composition, enthalpy and molecular weight linearly, but density through molar
  // volumes. With LF1 = 0.3 and LF = 0.4, BETA is 0.75; densities 10 and 50 then give 1 / (0.075 +
  // 0.005) = 12.5, not the linear 20.
  void TwoLiquids(EquationSink& s);
  // Uses the actual drop P_DROP, not the specified P_DROPR. An inlet at 2.0 with a drop of 0.1
  // puts P and both outlets at 1.9.
  void PressureAndTemperature(EquationSink& s);
  // QR is an input only for a constant duty, matching the specifications set in
  // DutyAndCoefficient. When condensing, the smaller limit wins: UA = 1000 and a difference of 10
  // give QHT = 1000 * 0.0036 * 10 = 36, and if QL is 30, Q is 30.
  void Duty(EquationSink& s, const condenser::HeatMembers& heat);
  // Complements the balance in Duty, which already fixes one port. Without IN_HS, a Q of 5 leaves
  // OUT_HS.Q at -5, so zeroing OUT_HS as well would overdetermine the system.
  void HeatPorts(EquationSink& s);
};
