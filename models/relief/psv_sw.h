// Relief flow of a two-phase, flashing-liquid or all-vapour inlet by the omega method: phase
// specific volumes, the vapour mass fraction, the inlet vapour pressure, omega, the critical
// ratio and flow function of the liquid, two-phase and vapour regimes, the choice of regime,
// choked or sub-critical flow, and the mass flux.
#pragma once
#include "relief_shared.h"

// The model's own rows stand between the lists shared through relief_shared.h, and the shared
// templates find members by name, so names such as ETA_A, CP_V and CRITICAL_FLOW must stay as they
// are. ETA_A is the exit ratio and ETA the ratio the flow functions use, the larger of ETA_A and
// ETA_CRIT: 0.5 against 0.7 gives 0.7. ETA_CRIT and PSI_SQ carry the chosen regime's values, while
// the rows ending in _LIQ, _2P and _VAP are solved whichever regime holds. GJ_TO_MJ, MJ_TO_J and
// KJ_TO_J are plain members, so they are used without a dereference.
#define VQ_PSV_SW_MEMBERS(ROW)                                                                              \
  VQ_RELIEF_TWO_PHASE_HEAD(ROW)                                                                             \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP, nullptr)                                                               \
  ROW(MEMBER, VQ_TEMPERATURE, T, nullptr)                                                                   \
  ROW(MEMBER, VQ_PRESSURE, P_T0, "Inlet vapor pressure")                                                    \
  ROW(MEMBER, VQ_PRESSURE, P, "Inlet pressure")                                                             \
  ROW(MEMBER, VQ_TEMPERATURE_ABS, T0, "Inlet temperature")                                                  \
  ROW(MEMBER, VQ_FRACTION, E0, "Inlet vapor volume fraction")                                               \
  ROW(MEMBER, VQ_ENTH_MASS, DH_V0, "Inlet heat of evaporation")                                             \
  ROW(MEMBER, VQ_VOL_MASS, V_V0, "Vapor specific volume")                                                   \
  ROW(MEMBER, VQ_VOL_MASS, V_L0, "Liquid specific volume")                                                  \
  ROW(MEMBER, VQ_VOL_MASS, V_0, "Specific volume")                                                          \
  ROW(MEMBER, VQ_FRACTION, X0, "Vapor mass fraction")                                                       \
  ROW(MEMBER, VQ_PHASEFACTOR, VFACTOR, nullptr)                                                             \
  ROW(MEMBER, VQ_PHASEFACTOR, LFACTOR, nullptr)                                                             \
  ROW(MEMBER, VQ_PHASEFACTOR, L1FACTOR, nullptr)                                                            \
  ROW(MEMBER, VQ_PHASEFACTOR, L2FACTOR, nullptr)                                                            \
  ROW(MEMBER, VQ_POSITIVE, ETA_S, "Degree of subcooling")                                                   \
  ROW(MEMBER, VQ_POS_LARGE, OMIGA_GAS, "Gas compressibility factor")                                        \
  ROW(MEMBER, VQ_POS_LARGE, OMIGA, "Compressibility factor")                                                \
  ROW(MEMBER, VQ_POSITIVE, ETA_SMIN, "Minimum subcooling")                                                  \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, nullptr)                                                                 \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, nullptr)                                                                 \
  VQ_RELIEF_INLET_PHASES(ROW)                                                                               \
  ROW(MEMBER, VQ_FRACTION, BETA, "Molar ratio of the first liquid phase to the total liquid mixture")      \
  ROW(MEMBER, VQ_POSITIVE, ETA, "Pressure ratio")                                                           \
  ROW(MEMBER, VQ_FRACTION, ETA_CRIT, "Critical pressure ratio")                                             \
  ROW(MEMBER, VQ_POSITIVE, ETA_CRIT_LIQ, "Liquid critical pressure ratio")                                  \
  ROW(MEMBER, VQ_FRACTION, ETA_CRIT_2P, "2-phase critical pressure ratio")                                  \
  ROW(MEMBER, VQ_FRACTION, ETA_CRIT_VAP, "Vapor critical pressure ratio")                                   \
  ROW(MEMBER, VQ_POSITIVE, ETA_A, "Exit pressure ratio")                                                    \
  ROW(MEMBER, VQ_PRESSURE, P_CRIT, "Critical pressure")                                                     \
  ROW(MEMBER, VQ_REALVARIABLE, CRITICAL_FLOW, "Critical flow flag (1=critical)")                            \
  ROW(MEMBER, VQ_POSITIVE, PSI_SQ, "Flow function")                                                         \
  ROW(MEMBER, VQ_POSITIVE, PSI_SQ_LIQ, "Liquid flow function")                                              \
  ROW(MEMBER, VQ_POSITIVE, PSI_SQ_2P, "2-phase flow function")                                              \
  ROW(MEMBER, VQ_POSITIVE, PSI_SQ_VAP, "Vapor flow function")                                               \
  ROW(MEMBER, VQ_POSITIVE, K, "Isentropic exponent")                                                        \
  ROW(MEMBER, VQ_FLUX_MASS, FLUX, nullptr)                                                                  \
  ROW(MEMBER, VQ_CP_MOL, CP_V, "Molar vapor heat capacity, const. P")                                       \
  ROW(MEMBER, VQ_CV_MOL, CV_V, "Molar vapor heat capacity, const. V")                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, nullptr, ComponentList())                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, nullptr, ComponentList())                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, nullptr, ComponentList())                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, nullptr, ComponentList())                                      \
  VQ_RELIEF_LIQUID_HEAT_CAPACITIES(ROW)                                                                     \
  VQ_RELIEF_POLYMER_FEED(ROW)

// A liquid case traced through the equations: OMIGA 2 gives ETA_SMIN 4 / 5 = 0.8. P 10 with P_T0 7
// gives ETA_S 0.7, below that bound, so ETA_CRIT is 0.7. An exit ratio ETA_A of 0.5 is choked: ETA
// becomes 0.7, CRITICAL_FLOW 1 and PSI_SQ 0.3, and with V_0 0.001 FLUX is the root of 2 * 0.3 * 10
// * 100000 / 0.001, about 24495. An ETA_A of 0.9 leaves ETA at 0.9, with flag 0, PSI_SQ 0.1 and
// FLUX about 14142.
class VQ_PSV_SW : public VQ_Frame<VQ_PSV_SW, VQ_GENERICMODEL> {
  // Both methods use the members under the names this list gives them, so a row removed or renamed
  // must be followed through the equations as well as the shared templates.
  VQ_CONTAINER(VQ_PSV_SW, "Model", "PSV_SW", VQ_PSV_SW_MEMBERS)
  void AssignValues(Assigner& A);
  // Groups 1 to 26 are numbered by hand around the helpers, which take several at once:
  // VapourHeatCapacities fills 1 and 2, SpecificVolumes 5 to 7. An equation added to a helper
  // therefore shifts the numbers here. The regime blocks are nested and each of their three
  // outcomes ties the same two variables, ETA_CRIT and PSI_SQ, so a new regime must tie both as
  // well.
  void Eqns(EquationSink& s);
};
