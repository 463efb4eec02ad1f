// Relief flow of a subcooled or saturated liquid that flashes in the nozzle, by the omega method:
// the liquid's heat capacity, the phase specific volumes, omega, the saturation and critical
// pressure ratios, the critical and sub-critical mass fluxes, and the flux that passes.
#pragma once
#include "relief_shared.h"

// One row per member: its kind, type, name and description, and for an array the set it runs over.
// GLOBAL rows are reached through a dereference in the methods, MEMBER rows directly. The
// templates in namespace relief read T, P, X, X1, X2, BETA, MWL, RHOL and others by these exact
// names, so renaming a row stops them compiling. X and LFACTOR serve a single liquid; X1, X2,
// BETA, L1FACTOR and L2FACTOR serve two. A row added before the last must keep its trailing
// backslash, or the list ends there.
#define VQ_PSV_SUBCOOLED_MEMBERS(ROW)                                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, BAR_TO_N_M2, nullptr)                                             \
  ROW(GLOBAL, VQ_REALPARAMETER, GJ_TO_KJ, nullptr)                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                             \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                             \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF12, nullptr)                                                   \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")                                     \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP, nullptr)                                                     \
  ROW(MEMBER, VQ_FRACTION, BETA, "Molar ratio of first liquid phase to total liquid")             \
  VQ_RELIEF_LIQUID_HEAT_CAPACITIES(ROW)                                                           \
  ROW(MEMBER, VQ_REALVARIABLE, CRITICAL_FLOW, "Critical flow flag (1=critical)")                  \
  ROW(MEMBER, VQ_FLUX_MASS, GC, "Mass flux, critical")                                            \
  ROW(MEMBER, VQ_FLUX_MASS, G2, "Mass flux, sub-critical")                                        \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, nullptr)                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, nullptr)                                                         \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, nullptr)                                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, nullptr)                                                     \
  ROW(MEMBER, VQ_POSITIVE, ETA, "Exit pressure ratio")                                            \
  ROW(MEMBER, VQ_POSITIVE, ETA_CRIT, "Critical pressure ratio")                                   \
  ROW(MEMBER, VQ_POSITIVE, ETA_SAT, "Saturation pressure ratio")                                  \
  ROW(MEMBER, VQ_FLUX_MASS, FLUX, nullptr)                                                        \
  ROW(MEMBER, VQ_PRESSURE, P, "Inlet pressure")                                                   \
  ROW(MEMBER, VQ_PRESSURE, P_CRIT, "Critical pressure")                                           \
  ROW(MEMBER, VQ_PRESSURE, P_SAT, "Saturation pressure at inlet conditions")                      \
  ROW(MEMBER, VQ_PRESSURE, P_OUT, "Exit pressure")                                                \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Inlet temperature")                                             \
  ROW(MEMBER, VQ_VOL_MASS, V_V0, "Vapor specific volume")                                         \
  ROW(MEMBER, VQ_VOL_MASS, V_L0, "Liquid specific volume")                                        \
  ROW(MEMBER, VQ_NOTYPE, OMEGA, nullptr)                                                          \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Inlet liquid molar enthalpy")                                 \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Inlet vapor molar enthalpy")                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, nullptr, ComponentList())                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, nullptr, ComponentList())                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, nullptr, ComponentList())                           \
  ROW(MEMBER, VQ_PHASEFACTOR, VFACTOR, nullptr)                                                   \
  ROW(MEMBER, VQ_PHASEFACTOR, LFACTOR, nullptr)                                                   \
  ROW(MEMBER, VQ_PHASEFACTOR, L1FACTOR, nullptr)                                                  \
  ROW(MEMBER, VQ_PHASEFACTOR, L2FACTOR, nullptr)                                                  \
  ROW(MEMBER, VQ_NOTYPE, TEST_CONDITION, nullptr)                                                 \
  VQ_RELIEF_POLYMER_FEED(ROW)

// Holds one inlet state and the fluxes that follow from it. With OMEGA 2 and ETA_SAT 0.9 the
// critical ratio is 0.710: an exit ratio ETA of 0.6 gives FLUX = GC with CRITICAL_FLOW 1, and an
// ETA of 0.8 gives FLUX = G2 with CRITICAL_FLOW 0. ETA and ETA_SAT divide or stand in a logarithm
// in the equations, so neither may reach zero.
class VQ_PSV_SUBCOOLED : public VQ_Frame<VQ_PSV_SUBCOOLED, VQ_GENERICMODEL> {
  // The class body writes out no data member itself, so a new variable for the methods below needs
  // a row in the list handed over here. The quoted model name is plain text, which the compiler
  // does not compare with the class name.
  VQ_CONTAINER(VQ_PSV_SUBCOOLED, "Model", "PSV_SUBCOOLED", VQ_PSV_SUBCOOLED_MEMBERS)
  void AssignValues(Assigner& A);
  // Options are tested through the sink and decide which equations are written. The two
  // pressure-ratio conditions are different: both of their branches are written, with two
  // equations each, so the number of equations stays the same when the flow changes sides.
  void Eqns(EquationSink& s);
};
