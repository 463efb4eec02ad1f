// Specific-volume fit of a flashing relief stream: flashes at constant molar entropy at three
// pressures and fits the two coefficients of the specific-volume correlation that the
// homogeneous-equilibrium relief variants integrate.
#pragma once
#include "array_instances.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "relief_shared.h"
#include "sums.h"

#define VQ_PSV_SPECVOLC_MEMBERS(ROW)                                                                               \
  VQ_RELIEF_TWO_PHASE_HEAD(ROW)                                                                                    \
  ROW(MEMBER, VQ_PRESSURE, P, "Inlet pressure")                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, nullptr, ComponentList())                                             \
  ROW(MEMBER, VQ_ENTR_MOL, S_IN, nullptr)                                                                          \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, nullptr)                                                                           \
  ROW(MEMBER, VQ_PRESSURE, POUT, "Outlet pressure")                                                                \
  ROW(MEMBER, VQ_PRESSURE, P_T0, "Inlet vapor pressure")                                                           \
  ROW(MEMBER, VQ_PHASEFACTOR, VFACTOR, nullptr)                                                                    \
  ROW(MEMBER, VQ_PHASEFACTOR, LFACTOR, nullptr)                                                                    \
  ROW(MEMBER, VQ_PHASEFACTOR, L1FACTOR, nullptr)                                                                   \
  ROW(MEMBER, VQ_PHASEFACTOR, L2FACTOR, nullptr)                                                                   \
  ROW(MEMBER, VQ_CONSTANT, SIM_ALPHA, "Simpson alpha factor")                                                      \
  ROW(MEMBER, VQ_NOTYPE, SIM_BETA, "Simpson beta factor")                                                          \
  ROW(MEMBER, VQ_CONSTANT, SIM_ALPHA_X, nullptr)                                                                   \
  ROW(MEMBER, VQ_NOTYPE, SIM_BETA_X, nullptr)                                                                      \
  ROW(MEMBER, VQ_VOL_MOL, V_E0, "Specific molar volume")                                                           \
  ROW(MEMBER, VQ_VOL_MASS, V_A, "Specific mass volume")                                                            \
  ROW(MEMBER, VQ_NOTYPE, DV1_X, nullptr)                                                                           \
  ROW(MEMBER, VQ_NOTYPE, DV2_X, nullptr)                                                                           \
  ROW(MEMBER, VQ_VOL_MOL, DV1, nullptr)                                                                            \
  ROW(MEMBER, VQ_VOL_MOL, DV2, nullptr)                                                                            \
  ROW(MEMBER, VQ_NOTYPE, DERIV, nullptr)                                                                           \
  ROW(MEMBER, VQ_NOTYPE, RESID, nullptr)                                                                           \
  ROW(MEMBER, VQ_PRESSURE, P1, "Pressure")                                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T1, "Temperature")                                                                   \
  ROW(MEMBER, VQ_VOL_MOL, V_E1, "Specific molar volume")                                                           \
  ROW(MEMBER, VQ_FRACTION, LFE1, "Liquid fraction")                                                                \
  ROW(MEMBER, VQ_FRACTION, LF1E1, "Liquid fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, LF2E1, "Liquid fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, VFE1, "Vapor fraction")                                                                 \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVE1, "Vapor density")                                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLE1, "Liquid density")                                                           \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1E1, "Liquid density")                                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2E1, "Liquid density")                                                          \
  ROW(MEMBER, VQ_FRACTION, BETAE1, "Molar ratio of first liquid phase to total liquid")                            \
  ROW(MEMBER, VQ_PRESSURE, P2, "Pressure")                                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T2, "Temperature")                                                                   \
  ROW(MEMBER, VQ_VOL_MOL, V_E2, "Specific molar volume")                                                           \
  ROW(MEMBER, VQ_FRACTION, LFE2, "Liquid fraction")                                                                \
  ROW(MEMBER, VQ_FRACTION, LF1E2, "Liquid fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, LF2E2, "Liquid fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, VFE2, "Vapor fraction")                                                                 \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVE2, "Vapor density")                                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLE2, "Liquid density")                                                           \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1E2, "Liquid density")                                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2E2, "Liquid density")                                                          \
  ROW(MEMBER, VQ_FRACTION, BETAE2, "Molar ratio of first liquid phase to total liquid")                            \
  ROW(MEMBER, VQ_PRESSURE, P3, "Pressure")                                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T3, "Temperature")                                                                   \
  ROW(MEMBER, VQ_VOL_MOL, V_E3, "Specific molar volume")                                                           \
  ROW(MEMBER, VQ_FRACTION, LFE3, "Liquid fraction")                                                                \
  ROW(MEMBER, VQ_FRACTION, LF1E3, "Liquid fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, LF2E3, "Liquid fraction")                                                               \
  ROW(MEMBER, VQ_FRACTION, VFE3, "Vapor fraction")                                                                 \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOVE3, "Vapor density")                                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOLE3, "Liquid density")                                                           \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1E3, "Liquid density")                                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2E3, "Liquid density")                                                          \
  ROW(MEMBER, VQ_FRACTION, BETAE3, "Molar ratio of first liquid phase to total liquid")                            \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                   \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information")  \
  ROW(MEMBER, VQ_FLOW_MOL, FP1, "Internal true flow at point 1")                                                   \
  ROW(MEMBER, VQ_FLOW_MOL, FP2, "Internal true flow at point 2")                                                   \
  ROW(MEMBER, VQ_FLOW_MOL, FP3, "Internal true flow at point 3")                                                   \
  ROW(MEMBER, VQ_FLOW_MOL, FIN, "Internal true flow")                                                              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GENP1, "Electrolyte chemistry component generation rate at point 1",           \
      ComponentList())                                                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GENP2, "Electrolyte chemistry component generation rate at point 2",           \
      ComponentList())                                                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GENP3, "Electrolyte chemistry component generation rate at point 3",           \
      ComponentList())                                                                                             \
  ROW(MEMBER, VQ_ENTR_MOL, S_INO, nullptr)                                                                         \
  ROW(MEMBER, VQ_ENTR_MOL, S_INP1, nullptr)                                                                        \
  ROW(MEMBER, VQ_ENTR_MOL, S_INP2, nullptr)                                                                        \
  ROW(MEMBER, VQ_ENTR_MOL, S_INP3, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZIN, nullptr, ComponentList())                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZP1, nullptr, ComponentList())                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZP2, nullptr, ComponentList())                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZP3, nullptr, ComponentList())                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>, ENTR_2P1, nullptr, VQ_ENTR_2P1_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_2P1_SET1, ENTR_2P1)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, ENTR_2EP1, nullptr, VQ_ENTR_2EP1_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_2EP1_SET1, ENTR_2EP1)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>, ENTR_3P1, nullptr, VQ_ENTR_3P1_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_3P1_SET1, ENTR_3P1)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>, ENTR_2P2, nullptr, VQ_ENTR_2P2_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_2P2_SET1, ENTR_2P2)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, ENTR_2EP2, nullptr, VQ_ENTR_2EP2_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_2EP2_SET1, ENTR_2EP2)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>, ENTR_3P2, nullptr, VQ_ENTR_3P2_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_3P2_SET1, ENTR_3P2)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR>, ENTR_2P3, nullptr, VQ_ENTR_2P3_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_2P3_SET1, ENTR_2P3)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, ENTR_2EP3, nullptr, VQ_ENTR_2EP3_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_2EP3_SET1, ENTR_2EP3)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR>, ENTR_3P3, nullptr, VQ_ENTR_3P3_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_ENTR_3P3_SET1, ENTR_3P3)                                                              \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP, nullptr)                                                                      \
  VQ_RELIEF_POLYMER_FEED(ROW)

class VQ_PSV_SPECVOLC : public VQ_Frame<VQ_PSV_SPECVOLC, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_PSV_SPECVOLC, "Model", "PSV_SPECVOLC", VQ_PSV_SPECVOLC_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The sums over the component list of the current generation rates at the three points.
  double Sigma243147064();
  double Sigma243147480();
  double Sigma243148824();
  using Sum = vq_frame::Sum<VQ_PSV_SPECVOLC, const char*>;
  static const Sum kGenerationSums[3];

  // Every member of a point whose name ends in the point's digit, and the call site of its division.
  struct Point {
    using M = VQ_PSV_SPECVOLC;
    VQ_ARRAY_I<VQ_PROPS_FLASH2_ENTR> M::*twoPhase;
    VQ_INTEGERSET M::*twoPhaseSet;
    VQ_ARRAY_I<VQ_PROPS_EFLASH> M::*electrolyte;
    VQ_INTEGERSET M::*electrolyteSet;
    VQ_ARRAY_I<VQ_PROPS_FLASH3_ENTR> M::*threePhase;
    VQ_INTEGERSET M::*threePhaseSet;
    VQ_PRESSURE M::*P;
    VQ_TEMPERATURE M::*T;
    VQ_VOL_MOL M::*V_E;
    VQ_FRACTION M::*LFE, M::*LF1E, M::*LF2E, M::*VFE, M::*BETAE;
    VQ_DENS_MOL_VAP M::*RHOVE;
    VQ_DENS_MOL_LIQ M::*RHOLE, M::*RHOL1E, M::*RHOL2E;
    VQ_FLOW_MOL M::*FP;
    VQ_ARRAY_S<VQ_NOTYPE> M::*GENP;
    VQ_ENTR_MOL M::*S_INP;
    VQ_ARRAY_S<VQ_MOLEFRACTION> M::*ZP;
    int divisionSite;
  };
  static const Point kPoints[3];

 private:
  void PointAssignments(Assigner& A, const Point& pt, int k);
  void PointEqns(EquationSink& s, const Point& pt, int k);
  void TrueComponentBalances(EquationSink& s, const Point& pt, int k);
  template <class F>
  void PolymerTies(EquationSink& s, VQ_ARRAY_I<F>& flash, int first);
};

