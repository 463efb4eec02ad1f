// Relief flow of a compressible fluid: the isentropic exponent from the vapour's heat capacities,
// the critical pressure ratio, choked or sub-critical flow, and the mass flux by the isentropic
// nozzle flow function.
#pragma once
#include "relief_shared.h"

// The row parameter is called X here, so a member named X could not be listed: the preprocessor
// would replace its name too. AREA_RATIO enters the flux equation as 1 - AREA_RATIO squared and
// must stay below 1; at 0 the correction disappears.
#define VQ_PSV_VAP_MEMBERS(X)                                                         \
  X(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                           \
  X(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                   \
  X(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                   \
  X(GLOBAL, VQ_REALPARAMETER, UCF8, nullptr)                                          \
  X(MEMBER, VQ_FLUX_MASS, FLUX, nullptr)                                              \
  X(MEMBER, VQ_MOLWEIGHT, MW, nullptr)                                                \
  X(MEMBER, VQ_DENS_MOL, RHO, nullptr)                                                \
  X(MEMBER, VQ_CONSTANT, AREA_RATIO, nullptr)                                         \
  X(MEMBER, VQ_POSITIVE, K, "Isentropic exponent")                                    \
  X(MEMBER, VQ_TEMPERATURE, T, nullptr)                                               \
  X(MEMBER, VQ_PRESSURE, P, "Inlet pressure")                                         \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, nullptr, ComponentList())                  \
  X(MEMBER, VQ_CP_MOL, CP_V, "Molar vapor heat capacity, con P")                      \
  X(MEMBER, VQ_CV_MOL, CV_V, "Molar vapor heat capacity, con V")                      \
  X(MEMBER, VQ_POSITIVE, ETA, "Pressure ratio")                                       \
  X(MEMBER, VQ_FRACTION, ETA_CRIT, "Critical pressure ratio")                         \
  X(MEMBER, VQ_POSITIVE, ETA_A, "Exit pressure ratio")                                \
  X(MEMBER, VQ_REALVARIABLE, CRITICAL_FLOW, "Critical flow flag (1=critical)")        \
  X(MEMBER, VQ_PRESSURE, P_CRIT, "Critical pressure")                                 \
  X(MEMBER, VQ_POS_LARGE, PSI_SQ, "Flow function")

// With CP_V / CV_V 1.4, ETA_CRIT is (2 / 2.4) to the power 3.5, about 0.528, so an inlet pressure
// of 10 gives P_CRIT 5.28. An exit ratio ETA_A at or below 0.528 is choked.
class VQ_PSV_VAP : public VQ_Frame<VQ_PSV_VAP, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PSV_VAP, "Model", "PSV_VAP", VQ_PSV_VAP_MEMBERS)
  void AssignValues(Assigner& A);
  // ETA comes from the choked-flow block and feeds PSI_SQ, which fixes FLUX.
  void Eqns(EquationSink& s);
};
