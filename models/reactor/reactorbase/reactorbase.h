// The lumped dynamic reactor vessel on top of the forward-flow feed mixer: a stirred tank, a
// vessel without holdup or a plug-flow delay of the feed (RTYPE), up to three fluid phases, the
// vessel's geometry and levels, and a duty from heat streams or a heating or cooling medium. The
// outlet is held in variables; the vessel has no material outlet port.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/mixer/inletmixerfwd.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

VQ_TEXT_OPTION_TYPE(VQ_REACTORTYPE_REACTORBASE, "Instantaneous", "CSTR\"Instantaneous\"PFR\"");
VQ_EXTERN_HANDLES(VQ_REACTORTYPE_REACTORBASE)
// The availabilities, compiled with the container that held them first.
VQ_EXTERN_ARRAY(VQ_ARRAY_S<VQ_FRACTION>)
VQ_EXTERN_HANDLES(VQ_ARRAY_S<VQ_FRACTION>)

// The mixer's nine members come first.
#define VQ_REACTORBASE_MEMBERS(ROW)                                                                           \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                                              \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                                     \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                        \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                          \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                  \
  ROW(GLOBAL, VQ_STRINGSET, STRAVAIL, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                         \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, V_HEEL, nullptr)                                                              \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                    \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                            \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                               \
  ROW(MEMBER, VQ_REACTORTYPE_REACTORBASE, RTYPE, "Reactor type")                                              \
  ROW(MEMBER, VQ_VESSTYPE, VSTYPE, "Vessel type")                                                             \
  ROW(MEMBER, VQ_HEADTYPE, HTYPE, "Vessel head type")                                                         \
  ROW(MEMBER, VQ_HEATOPTTYPE, HEATOPT, "Heat transfer option")                                                \
  ROW(MEMBER, VQ_STRINGPARAMETER, LMTDSPEC, "LMTD flow scheme")                                               \
  ROW(MEMBER, VQ_INTEGERPARAMETER, UOM, nullptr)                                                              \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VL, nullptr)                                                              \
  ROW(MEMBER, VQ_REALPARAMETER, DEL_VU, nullptr)                                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZTANK, nullptr, ComponentList())                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid mole fraction", ComponentList())                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 mole fraction", ComponentList())                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 mole fraction", ComponentList())                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor mole fraction", ComponentList())                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, YIN, nullptr, ComponentList())                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, XIN, nullptr, ComponentList())                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1IN, nullptr, ComponentList())                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2IN, nullptr, ComponentList())                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZDELAY, nullptr, ComponentList())                                   \
  ROW(MEMBER, VQ_TEMPERATURE, TDELAY, nullptr)                                                                \
  ROW(MEMBER, VQ_ENTH_MOL, HDELAY, nullptr)                                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, AV, nullptr, *STRAVAIL)                                                 \
  ROW(MEMBER, VQ_TEMPERATURE, TIN, nullptr)                                                                   \
  ROW(MEMBER, VQ_FLOW_MOL, FOUT, nullptr)                                                                     \
  ROW(MEMBER, VQ_FLOW_MOL, F_OUT, nullptr)                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_OUT, nullptr, ComponentList())                                    \
  ROW(MEMBER, VQ_ENTH_MOL, H_OUT, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, AV_OUT, nullptr)                                                                   \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OUT, "Liquid flow rate")                                                    \
  ROW(MEMBER, VQ_FLOW_MASS, FML_OUT, "Liquid mass flow rate")                                                 \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OUT, "Vapor flow rate")                                                     \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OUTR, "Specified liquid flow rate")                                         \
  ROW(MEMBER, VQ_FLOW_MASS, FML_OUTR, "Specified liquid mass flow rate")                                      \
  ROW(MEMBER, VQ_FLOW_MOL_LIQ, FL_OVERFLOW, "Liquid overflow flow rate")                                      \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OUTR, "Specified vapor flow rate")                                          \
  ROW(MEMBER, VQ_FLOW_MOL_VAP, FV_OVERFLOW, "Vapor vent flow rate")                                           \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                     \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Reactor temperature")                                                       \
  ROW(MEMBER, VQ_HOLDUP_HEAT, E, "Internal energy")                                                           \
  ROW(MEMBER, VQ_HOLDUP_MOL, M, "Total molar holdup")                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, MC, "Component molar holdup", ComponentList())                        \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML, "Liquid molar holdup")                                                   \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML1, "Liquid 1 molar holdup")                                                \
  ROW(MEMBER, VQ_HOLDUP_MOL_LIQ, ML2, "Liquid 2 molar holdup")                                                \
  ROW(MEMBER, VQ_HOLDUP_MOL_VAP, MV, "Vapor molar holdup")                                                    \
  ROW(MEMBER, VQ_ENTHFLOW, Q, "Reactor duty")                                                                 \
  ROW(MEMBER, VQ_ENTHFLOW, QR, "Specified Reactor duty")                                                      \
  ROW(MEMBER, VQ_ENTHFLOW, QHT, "Heat transfered from condensing/evaporating medium")                         \
  ROW(MEMBER, VQ_ENTHFLOW, QL, "Heat transfered from medium assuming complete condensation/evaporation")      \
  ROW(MEMBER, VQ_VOLUME, V, "Reactor volume")                                                                 \
  ROW(MEMBER, VQ_VOLUME, V_TANK, nullptr)                                                                     \
  ROW(MEMBER, VQ_VOLUME, VV, "Vapor volume")                                                                  \
  ROW(MEMBER, VQ_VOLUME, VL, "Liquid volume")                                                                 \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                              \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                              \
  ROW(MEMBER, VQ_TEMPERATURE, T_MED, "Medium temperature")                                                    \
  ROW(MEMBER, VQ_HT_COEF_AREA, UA, "Overall heat transfer coeff. * area")                                     \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_IN, "Inlet medium temperature")                                            \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUT, "Outlet medium temperature")                                          \
  ROW(MEMBER, VQ_TEMPERATURE, TNORM, nullptr)                                                                 \
  ROW(MEMBER, VQ_TEMP_DIFF, LMTD, "Log mean temperature difference")                                          \
  ROW(MEMBER, VQ_CP_MASS, HEATCP, "Medium heat capacity")                                                     \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MED, "Medium flow rate")                                                       \
  ROW(MEMBER, VQ_MASS, MASS_MED, "Medium mass holdup")                                                        \
  ROW(MEMBER, VQ_ENTH_MASS, LAMBDA_HEAT, "Latent heat of heating/cooling medium")                             \
  ROW(MEMBER, VQ_DENS_MOL, RHOIN, nullptr)                                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLIN, nullptr)                                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1IN, nullptr)                                                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2IN, nullptr)                                                              \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVIN, nullptr)                                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                  \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                               \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                   \
  /* Of the liquid type, as the three liquid enthalpies, though it is the total. */                           \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, H, "Total molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Mixed molar weight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                        \
  ROW(MEMBER, VQ_FRACTION, LFIN, nullptr)                                                                     \
  ROW(MEMBER, VQ_FRACTION, LF1IN, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, LF2IN, nullptr)                                                                    \
  ROW(MEMBER, VQ_FRACTION, VFIN, nullptr)                                                                     \
  ROW(MEMBER, VQ_FRACTION, LF, "Liquid molar fraction")                                                       \
  ROW(MEMBER, VQ_FRACTION, LF1, "Liquid 1 molar fraction")                                                    \
  ROW(MEMBER, VQ_FRACTION, LF2, "Liquid 2 molar fraction")                                                    \
  ROW(MEMBER, VQ_FRACTION, VF, "Vapor fraction")                                                              \
  ROW(MEMBER, VQ_FRACTION, VF_OUT, "Specified vapor molar fraction")                                          \
  ROW(MEMBER, VQ_FRACTION, BETA, "Moles liquid 1 / total moles liquid")                                       \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Reactor diameter")                                                            \
  ROW(MEMBER, VQ_LENGTH, L, "Reactor length")                                                                 \
  ROW(MEMBER, VQ_TIME_, TAU, "Process time constant")                                                         \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Pressure drop")                                                         \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                                              \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL0, "Inlet volumetric flow rate")                                               \
  ROW(MEMBER, VQ_FLOW_VOL, FVOL, "Outlet volumetric flow rate")                                               \
  ROW(MEMBER, VQ_POS_LARGE, VCUM, nullptr)                                                                    \
  ROW(MEMBER, VQ_POS_LARGE, VCUM_OLD, nullptr)                                                                \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level")                                                               \
  ROW(MEMBER, VQ_LENGTH, LEVEL2, "Liquid interface level")                                                    \
  ROW(MEMBER, VQ_NOTYPE, SOLMODE, nullptr)                                                                    \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, "Heat stream(Optional; any number)")                                    \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, "Heat stream (Optional)")                                                  \
  ROW(INLET, VQ_CONTROLPORT, INPUTSIGNAL2, nullptr)                                                           \
  ROW(OUTLET, VQ_CONTROLPORT, OUTPUTSIGNAL2, nullptr)

class VQ_REACTORBASE : public VQ_Frame<VQ_REACTORBASE, VQ_INLETMIXERFWD> {
  VQ_CONTAINER(VQ_REACTORBASE, "Model", "REACTORBASE", VQ_REACTORBASE_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The lists of the equations, each a row that also gives the exported function on current
  // values; the heat streams' sum and the two maxima are the general vessel's rows.
  using PlainSum = vq_frame::Sum<VQ_REACTORBASE, const char*>;
  using NamedMaximum = vq_frame::Maximum<VQ_REACTORBASE, const char*>;
  static const PlainSum kTankFractions, kHeatIn;
  static const NamedMaximum kFeedAvailability, kPhaseAvailability;
  double Sigma244191368();
  double Sigma244300592();
  double Max244133288(int n, double x);
  double Max244136264(int n, double x);
};
