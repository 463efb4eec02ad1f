// Two-phase relief flow with the vapour mass fraction frozen at its inlet value: the vapour
// expands with its isentropic exponent, the liquid keeps its inlet volume. A flash at the throat
// pressure and the inlet entropy gives the throat state; the polytropic exponent, the flow
// function and the critical pressure ratio give the sub-critical and the critical flux.
#pragma once
#include "arrays.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "relief_shared.h"

VQ_TEXT_OPTION_TYPE(VQ_INITMETHODS_PSV_HFF, "No", "No\"Stage1\"");

#define VQ_PSV_HFF_MEMBERS(ROW)                                                                                   \
  VQ_RELIEF_TWO_PHASE_HEAD(ROW)                                                                                   \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP, nullptr)                                                                     \
  ROW(MEMBER, VQ_INITMETHODS_PSV_HFF, INITIALIZE, nullptr)                                                        \
  ROW(MEMBER, VQ_TEMPERATURE, T, nullptr)                                                                         \
  ROW(MEMBER, VQ_PRESSURE, P, "Inlet pressure")                                                                   \
  ROW(MEMBER, VQ_FRACTION, E0, "Inlet vapor volume fraction")                                                     \
  ROW(MEMBER, VQ_VOL_MASS, V_V0, "Vapor specific volume")                                                         \
  ROW(MEMBER, VQ_VOL_MASS, V_L0, "Liquid specific volume")                                                        \
  ROW(MEMBER, VQ_FRACTION, X0, "Vapor mass fraction")                                                             \
  VQ_RELIEF_INLET_PHASES(ROW)                                                                                     \
  ROW(MEMBER, VQ_POSITIVE, ETA_A, "Exit pressure ratio")                                                          \
  ROW(MEMBER, VQ_REALVARIABLE, CRITICAL_FLOW, "Critical flow flag (1=critical)")                                  \
  ROW(MEMBER, VQ_POSITIVE, K, "Isentropic exponent")                                                              \
  ROW(MEMBER, VQ_FLUX_MASS, FLUX, nullptr)                                                                        \
  ROW(MEMBER, VQ_CP_MOL, CP_V, "Molar vapor heat capacity, const. P")                                             \
  ROW(MEMBER, VQ_CV_MOL, CV_V, "Molar vapor heat capacity, const. V")                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, nullptr, ComponentList())                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, nullptr, ComponentList())                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, nullptr, ComponentList())                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, nullptr, ComponentList())                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, nullptr, ComponentList())                                            \
  VQ_RELIEF_LIQUID_HEAT_CAPACITIES(ROW)                                                                           \
  ROW(MEMBER, VQ_ENTR_MOL, S_IN, nullptr)                                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, nullptr)                                                                          \
  ROW(MEMBER, VQ_ENTR_MOL, SL0, "Liquid entropy")                                                                 \
  ROW(MEMBER, VQ_ENTR_MOL, SL10, "Liquid 1 entropy")                                                              \
  ROW(MEMBER, VQ_ENTR_MOL, SL20, "Liquid 2 entropy")                                                              \
  ROW(MEMBER, VQ_ENTR_MOL, SV0, "Vapor entropy")                                                                  \
  ROW(MEMBER, VQ_ENTR_MOL, DS0, nullptr)                                                                          \
  ROW(MEMBER, VQ_FRACTION, BETA, "Molar ratio of first liquid phase to total liquid")                             \
  ROW(MEMBER, VQ_POSITIVE, PSI, "Flow function")                                                                  \
  ROW(MEMBER, VQ_FLUX_MASS, G2, "Mass flux")                                                                      \
  ROW(MEMBER, VQ_FLUX_MASS, GC, "Mass flux, critical")                                                            \
  ROW(MEMBER, VQ_POSITIVE, N, "Polytropic exponent")                                                              \
  ROW(MEMBER, VQ_VOL_MASS, V2_BAR, "Average exit mass volume")                                                    \
  ROW(MEMBER, VQ_VOL_MASS, V_A, "Specific mass volume")                                                           \
  ROW(MEMBER, VQ_FRACTION, ETA_CRIT, "Critical pressure ratio")                                                   \
  ROW(MEMBER, VQ_PRESSURE, P_CRIT, "Critical outlet pressure")                                                    \
  ROW(MEMBER, VQ_FRACTION, XA, "Vapor mass fraction")                                                             \
  ROW(MEMBER, VQ_FRACTION, EA, "Vapor volume fraction")                                                           \
  ROW(MEMBER, VQ_VOL_MASS, V_VA, "Vapor specific volume")                                                         \
  ROW(MEMBER, VQ_VOL_MASS, V_LA, "Liquid specific volume")                                                        \
  ROW(MEMBER, VQ_TEMPERATURE, TA, "Throat temperature")                                                           \
  ROW(MEMBER, VQ_PRESSURE, PA, "Throat pressure")                                                                 \
  ROW(MEMBER, VQ_FRACTION, LFA, "Throat liquid mole fraction")                                                    \
  ROW(MEMBER, VQ_FRACTION, LF1A, "Throat liquid 1 mole fraction")                                                 \
  ROW(MEMBER, VQ_FRACTION, LF2A, "Throat liquid 2 mole fraction")                                                 \
  ROW(MEMBER, VQ_FRACTION, VFA, "Throat vapor mole fraction")                                                     \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVA, "Throat vapor density")                                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLA, "Throat liquid density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1A, "Throat liquid 1 density")                                                 \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2A, "Throat liquid 2 density")                                                 \
  ROW(MEMBER, VQ_ENTR_MOL, SLA, "Throat liquid entropy")                                                          \
  ROW(MEMBER, VQ_ENTR_MOL, SL1A, "Throat liquid 1 entropy")                                                       \
  ROW(MEMBER, VQ_ENTR_MOL, SL2A, "Throat liquid 2 entropy")                                                       \
  ROW(MEMBER, VQ_ENTR_MOL, SVA, "Throat vapor entropy")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWVA, "Vapor molar weight")                                                           \
  ROW(MEMBER, VQ_MOLWEIGHT, MWLA, "Liquid molar weight")                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1A, "Liquid 1 molar weight")                                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2A, "Liquid 2 molar weight")                                                       \
  ROW(MEMBER, VQ_FRACTION, BETAA, "Molar ratio of first liquid phase to total liquid")                            \
  VQ_RELIEF_THROAT_FLASHES(ROW)                                                                                   \
  VQ_RELIEF_POLYMER_FEED(ROW)

class VQ_PSV_HFF : public VQ_Frame<VQ_PSV_HFF, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PSV_HFF, "Model", "PSV_HFF", VQ_PSV_HFF_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

 private:
  void FlashTies(EquationSink& s);
  void HeatCapacities(EquationSink& s);
  void FrozenFlow(EquationSink& s);
  void PolymerStatements(EquationSink& s);
};
