// The condenser of the rigorous column: the overhead vapour and any feeds condensed against a
// cooling medium by one of four duty options, UA fixed or by a power law or film coefficients,
// the liquid out through LIQOUT. Phase properties come from the one flash sub-model that the
// valid phases (and true components) select.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "condenser_heat.h"
#include "kelbrin_models.h"
#include "models/column/column_members.h"
#include "models/kinetics/kinetics_shared.h"
#include "registry.h"
#include "sums.h"

// The library's first array over this flash; it compiles the instance here.
#define VQ_CONDENSER_ARRAYS(X)       \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH2W>)
// Every file that includes this header sees the instance as extern, while condenser.cpp runs the
// same list through VQ_INSTANTIATE_ARRAY to define it. A type added to the list gets both halves
// together. A type that another list already instantiates does not belong here, since C++ allows
// one explicit instantiation definition in a program.
VQ_CONDENSER_ARRAYS(VQ_EXTERN_ARRAY)

// The heat-transfer coefficients both condensers register, in this order.
#define VQ_HEAT_COEFFICIENT_MEMBERS(ROW)                                                        \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, HTC_PROC, "Process heat transfer coefficient")                \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, HTC_MED, "Medium heat transfer coefficient")                  \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA_REF, "Reference overall heat transfer coefficient")            \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, HTC_PROC_REF, "Reference process heat transfer coefficient")  \
  ROW(MEMBER, VQ_HEAT_TRANS_COEFF, HTC_MED_REF, "Reference medium heat transfer coefficient")    \
  ROW(MEMBER, VQ_FLOW_MOL, F_REF, "Reference molar flow")                                        \
  ROW(MEMBER, VQ_FLOW_MOL, F_PROC_REF, "Reference process molar flow")                           \
  ROW(MEMBER, VQ_FLOW_MASS, FM_REF, "Reference mass flow")                                       \
  ROW(MEMBER, VQ_FLOW_MASS, FM_PROC_REF, "Reference process mass flow")                          \
  ROW(MEMBER, VQ_FLOW_MASS, FM_MED_REF, "Reference medium mass flow")                            \
  ROW(MEMBER, VQ_CONSTANT, UEXP, "HTC power-law exponent")                                       \
  ROW(MEMBER, VQ_CONSTANT, UEXP_PROC, "Process power-law exponent")                              \
  ROW(MEMBER, VQ_CONSTANT, UEXP_MED, "Medium HTC power-law exponent")                            \
  ROW(MEMBER, VQ_LENGTH, D_O, "Tube outer diameter")                                             \
  ROW(MEMBER, VQ_LENGTH, D_I, "Tube inner diameter")                                             \
  ROW(MEMBER, VQ_CONDUCTIVITY, KW, "Tube thermal conductivity")

// The phases' compositions and enthalpies and the heater's state, then the molar weights, as the
// condenser and the thermosyphon reboiler register them.
#define VQ_HEATER_PHASE_MEMBERS(ROW)                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())             \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                   \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                       \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Heater temperature")                                           \
  ROW(MEMBER, VQ_PRESSURE, P, "Heater pressure")
#define VQ_HEATER_WEIGHT_MEMBERS(ROW)                                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Mixed molar weight")                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")

// The electrolyte settings and the four flashes, each array before its index set.
#define VQ_HEATER_FLASH_MEMBERS(ROW)                                                                               \
  VQ_CHEMISTRY_LINK_MEMBERS(ROW)                                                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2, nullptr, VQ_PEFLASH2_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2_SET1, PEFLASH2)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2W, nullptr, VQ_PFLASH2W_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W_SET1, PFLASH2W)

#define VQ_CONDENSER_MEMBERS(ROW)                                                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                     \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                              \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                          \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF15, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                    \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                        \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                                \
  ROW(MEMBER, VQ_VALIDFWFLASHPHASETYPE, VALIDPHASES, "Valid phases")                                              \
  ROW(MEMBER, VQ_HEATOPTTYPE2_CONDENSER, HEATOPT, "Heat transfer option")                                         \
  ROW(MEMBER, VQ_LMTDFLOWDIRTYPE, LMTDFLOWDIR, "Flow direction for LMTD calculation")                             \
  ROW(MEMBER, VQ_HTCTYPE_CONDENSER, HTCOPT, "Calculation method for overall heat transfer coeff.")               \
  ROW(MEMBER, VQ_FLOWTYPE_CONDENSER, HTCBASIS, "Flow basis for HTC powerlaw")                                     \
  ROW(MEMBER, VQ_HXTYPE_CONDENSER, CALCTYPE, "Calculation type for heat exchanger")                               \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DIFF, "Actual pressure drop")                                                      \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified duty")                                                                  \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Actual duty")                                                                      \
  ROW(MEMBER, VQ_ENTHFLOW, QHT, "Heat transfered from evaporating medium")                                        \
  ROW(MEMBER, VQ_ENTHFLOW, QL, "Heat transfered from medium assuming complete evaporation")                       \
  ROW(MEMBER, VQ_TEMPERATURE, TMED, "Cooling medium temperature")                                                 \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Overall heat transfer coefficient x area")                                    \
  ROW(MEMBER, VQ_AREA, A_EXCH, "Exchanger area")                                                                  \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_IN, "Condenser cooling medium inlet temperature")                              \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUT, "Condenser cooling medium outlet temperature")                            \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean tempemperature difference")                                           \
  ROW(MEMBER, VQ_CP_MASS_LIQ, HEATCP, "Medium specific heat capacity")                                            \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")                                                           \
  ROW(MEMBER, VQ_MASS, MASS_MED, "Medium mass holdup")                                                            \
  ROW(MEMBER, VQ_ENTH_MASS, LAMBDA_HEAT, "Latent heat of heating/cooling medium")                                 \
  ROW(MEMBER, VQ_FRACTION, LF, "Liquid fraction")                                                                 \
  ROW(MEMBER, VQ_FRACTION, LF1, "Liquid 1 fraction")                                                              \
  ROW(MEMBER, VQ_FRACTION, LF2, "Liquid 2 fraction")                                                              \
  ROW(MEMBER, VQ_FRACTION, BETA, "Moles liquid 1 / total moles liquid")                                           \
  ROW(MEMBER, VQ_FRACTION, VF, "Vapor fraction")                                                                  \
  VQ_HEATER_PHASE_MEMBERS(ROW)                                                                                    \
  VQ_HEATER_WEIGHT_MEMBERS(ROW)                                                                                   \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Molar density")                                                                  \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                      \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                   \
  VQ_HEAT_COEFFICIENT_MEMBERS(ROW)                                                                                \
  ROW(INLET, VQ_MATERIALPORT_EXT, VAPIN, nullptr)                                                                 \
  ROW(OUTLET, VQ_MATERIALPORT_EXT, LIQOUT, nullptr)                                                               \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, FON, nullptr)                                                                  \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, nullptr)                                                                    \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, nullptr)                                                                       \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_>, GEN, "Electrolyte chemistry component generation rate", ComponentList())  \
  VQ_HEATER_FLASH_MEMBERS(ROW)                                                                                    \
  ROW(MEMBER, VQ_LOGICALPARAMETER, ISEXTERNAL, "True for ExternalCondenser option in TowRig")                     \
  ROW(OUTLET, VQ_HEATPORT, OUT_CHS, "Condenser Heat Stream (Optional)")                                           \
  ROW(MEMBER, VQ_CONNECTION, HPC, nullptr)

class VQ_CONDENSER : public VQ_Frame<VQ_CONDENSER, VQ_GENERICMODEL> {
  // The flash sets hold zero or one element, chosen by VALIDPHASES and TRUECOMPS. "Vapor-Liquid"
  // gives PFLASH2 its element 1 with "No" and PEFLASH2 with "Yes"; "Vapor-Liquid-Liquid" and
  // "Vapor-Liquid-FreeWater" give PFLASH3 and PFLASH2W whatever TRUECOMPS holds. Code that indexes
  // a flash must make the same test first, or it reaches for an element that is not there. GLOBAL
  // rows are used through a dereference, as in *EPS, and MEMBER rows directly, so changing a row's
  // kind means changing its uses.
  VQ_CONTAINER(VQ_CONDENSER, "Model", "CONDENSER", VQ_CONDENSER_MEMBERS)
  void AssignValues(Assigner& A);
  // Takes Heat() once and hands the same bundle to the shared HeatDuty and HeatCoefficient, the
  // second of which comes last. Heat() fills that bundle by position, with nullptr in the two
  // slots this condenser leaves out, so a field added to or moved in HeatMembers needs the same
  // change there. Neighbours of one type, such as QR and Q, would swap without a compile error.
  void Eqns(EquationSink& s);
  // The members the shared heat-transfer statements read.
  condenser::HeatMembers Heat();

  // The lists of the balances and the heat closure on current values; the component ones read the
  // iterator's member.
  double Sigma241651704(VQ_StringSetIter& c);
  // Needs an iterator already moved onto a member: a fresh one stands before the first, which is
  // why the loops of this class call Next() before they read a name. It comes by reference, so the
  // caller's loop and this sum work from one position.
  double Sigma241653024(VQ_StringSetIter& c);
  // With no iterator, the result belongs to the condenser as a whole and not to one component. It
  // is a plain double and not an Expr, so it holds for the values at the time of the call and must
  // be taken again once they change.
  double Sigma241654944();
  double Sigma242114336();
  double Sigma242114944();
  double Sigma242115616();
  double Sigma242119584();
  double Sigma242120576();
  double Sigma242121376();
  double Sigma242122976();

 private:
  // Assignments 14 to 64, the electrolyte block 65 to 73, the duty chain 76 to 80 and the
  // coefficient chain 81 to 93.
  void Defaults(Assigner& A);
  // Must run before Electrolyte: it assigns "No" to TRUECOMPS, and Electrolyte may then choose
  // otherwise from the list's chemistry. In the other order the "No" would come after that choice.
  // It also assigns 0.0 to GEN for each listed component, so the generation terms have a value
  // when no chemistry applies; an empty list assigns none.
  void Coefficients(Assigner& A);
  // Hands statements 65 to 71 to the shared AssignElectrolyte and writes 72 and 73 itself. Those
  // two loop over OneTo(1) when the phases are "Vapor-Liquid" and TRUECOMPS is "Yes", and
  // otherwise over OneTo(0), which does nothing. The test must come after AssignElectrolyte, which
  // is given TRUECOMPS to set. The element they write to is sized by statement 11 in the first
  // pass, so both places must keep the same condition.
  void Electrolyte(Assigner& A);
  // Decides whether QR is given or solved for, then leaves UA to AssignCoefficient from statement
  // 81 on. Under "Constant duty", 76 frees QR only if IN_HS has a connection and OUT_HS has none;
  // with no heat stream in, or with both connected, 77 fixes it. "Constant temperature", "LMTD"
  // and "Evaporating" free it, and an option outside these four sets no specification for QR. It
  // runs after statement 75, which links OUT_HS to OUT_CHS, so its test sees the port as that step
  // left it.
  void DutyAndCoefficient(Assigner& A);
  // Groups 1 to 57, 58 to 64, 67 and 68.
  void FlashTies(EquationSink& s);
  void Outlet(EquationSink& s);
  void Balances(EquationSink& s);
  void PressureAndTemperature(EquationSink& s);
  // Eqns calls the shared HeatDuty between PressureAndTemperature and this builder, so the
  // condenser's own rows do not reach the sink in one unbroken run. Moving this call ahead of
  // HeatDuty would change the order of the rows.
  void Mixture(EquationSink& s);
  // The last of the condenser's own builders, with only the shared HeatCoefficient after it.
  // Before a new row takes a group missing from the list above, such as 65 or 66, check the groups
  // of the shared heat statements, which go into the same sink.
  void MolarVolume(EquationSink& s);
};
