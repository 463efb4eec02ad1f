// A pipe tee used as a mixer: the straight-line feed IN_F and the leg feed IN_LEG join into the
// product OUT_P, all three reverse-flow polymer ports of kind 1. The phase option chooses one
// outlet and one leg property sub-model; the leg has its own hydraulics; polymer and catalyst
// attribute sets come from the component list, and the molecular-weight distribution is sampled
// at chain lengths the assignments compute.
#pragma once
#include "array_instances.h"
#include "kelbrin_models.h"
#include "polymer_sets.h"
#include "registry.h"
#include "sums.h"
#include "tee_members.h"

#define VQ_TEEMIXER_MEMBERS(ROW)                                                                                   \
  VQ_TEE_GLOBALS(ROW)                                                                                            \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NC, nullptr)                                                                    \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NS, nullptr)                                                                    \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven?")                                           \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")                                                      \
  ROW(INLET, VQ_MATERIALPORTTBXREV, IN_F, "Feed to straight line (Required)")                                      \
  ROW(INLET, VQ_MATERIALPORTTBXREV, IN_LEG, "Feed to leg (Required)")                                              \
  ROW(OUTLET, VQ_MATERIALPORTTBXREV, OUT_P, "Product (Required)")                                                  \
  VQ_TEEMIXER_MIXTURE(ROW)                                                                                         \
  VQ_TEEMIXER_LEG(ROW)                                                                                             \
  VQ_TEEMIXER_PROPERTY_MODELS(ROW)                                                                                 \
  VQ_TEEMIXER_POLYMER(ROW)

// The mixture's flows and properties, its compositions over the model's components.
#define VQ_TEEMIXER_MIXTURE(ROW)                                                                                   \
  ROW(MEMBER, VQ_FRACTION, AV, nullptr)                                                                            \
  ROW(MEMBER, VQ_FLOW_MOL, F_IN, "Total molar flowrate of inlet streams")                                          \
  ROW(MEMBER, VQ_FLOW_MASS_REV, FMASS, "Mass flowrate")                                                            \
  ROW(MEMBER, VQ_FLOW_MOL_REV, FOUT, "Molar flowrate")                                                             \
  ROW(MEMBER, VQ_FLOW_VOL_REV, FVLSTD, "Standard liquid volume flow")                                              \
  ROW(MEMBER, VQ_FLOW_VOL_REV, FVOL, "Volumetric flowrate")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL, H, "Mixture molar enthalpy")                                                            \
  ROW(MEMBER, VQ_ENTH_MOL, H_IN, "Mixture inlet molar enthalpy")                                                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                         \
  ROW(MEMBER, VQ_FRACTION, IN_F_AV, nullptr)                                                                       \
  ROW(MEMBER, VQ_FRACTION, IN_LEG_AV, nullptr)                                                                     \
  ROW(MEMBER, VQ_FRACTION, LF, "Molar liquid fraction")                                                            \
  ROW(MEMBER, VQ_FRACTION, LF1, "Molar liquid 1 fraction")                                                         \
  ROW(MEMBER, VQ_FRACTION, LF2, "Molar liquid 2 fraction")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Mixture molar weight")                                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                             \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AVREV, nullptr)                                                                   \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                          \
  ROW(MEMBER, VQ_PRESSURE, P_IN, "Inlet pressure")                                                                 \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                                    \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Mixture molar density")                                                           \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                                                      \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1, "Liquid 1 mass density")                                                   \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2, "Liquid 2 mass density")                                                   \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML_STD, "Standard liquid volume mass density")                                  \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                        \
  ROW(MEMBER, VQ_FRACTION, VF, "Molar vapor fraction")                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VOL_MOL_LIQ>, VLSTDC, "Component standard liquid volume", ComponentList())              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid equilibrium mole fraction", ComponentList())                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 equilibrium mole fraction", ComponentList())               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 equilibrium mole fraction", ComponentList())               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor equilibrium mole fraction", ComponentList())                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Mixture outlet mole fraction", ComponentList())                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_IN, "Mixture inlet mole fraction", ComponentList())

// The leg: its hydraulics, then the state and properties of the leg feed.
#define VQ_TEEMIXER_LEG(ROW)                                                                                       \
  ROW(MEMBER, VQ_AREA, A, "Cross-sectional area for flow")                                                         \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Effective diameter")                                                               \
  ROW(MEMBER, VQ_CONSTANT, KHEAD, "Number of velocity heads")                                                      \
  ROW(MEMBER, VQ_CONSTANT, KHEADREV, "Number of velocity heads for reverse flow")                                  \
  ROW(MEMBER, VQ_CONSTANT, KH,                                                                                     \
      "Number of velocity heads to use in equation (depending on forward or reverse flow)")                        \
  ROW(MEMBER, VQ_VELOCITY_REV, VEL, "Velocity")                                                                    \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Pressure drop through the leg")                                              \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPC, nullptr)                                                                     \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPR, "Specified pressure drop")                                                   \
  ROW(MEMBER, VQ_PRESSURE, PLEG, nullptr)                                                                          \
  ROW(MEMBER, VQ_PRESSURE, PSTRAIGHT, nullptr)                                                                     \
  ROW(MEMBER, VQ_ENTH_MOL, HLEG, nullptr)                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZLEG, nullptr, ComponentList())                                          \
  ROW(MEMBER, VQ_FRACTION, LF_LEG, "Inlet liquid molar fraction")                                                  \
  ROW(MEMBER, VQ_FRACTION, LF1_LEG, "Inlet liquid 1 molar fraction")                                               \
  ROW(MEMBER, VQ_FRACTION, LF2_LEG, "Inlet liquid 2 molar fraction")                                               \
  ROW(MEMBER, VQ_DENS_MOL, RHO_LEG, "Inlet mixed molar density")                                                   \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_LEG, "Inlet liquid molar density")                                             \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_LEG, "Inlet liquid 1 molar density")                                          \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_LEG, "Inlet liquid 2 molar density")                                          \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_LEG, "Inlet vapor molar density")                                              \
  ROW(MEMBER, VQ_FRACTION, VF_LEG, "Inlet Inlet vapor molar fraction")                                             \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_LEG, "Inlet Liquid molar weight")                                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_LEG, "Inlet Liquid 1 molar weight")                                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_LEG, "Inlet Liquid 2 molar weight")                                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_LEG, "Inlet Vapor molar weight")                                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_LEG, "Inlet Mixture molar weight")                                                  \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML_LEG, "Inlet Liquid mass density")                                            \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1_LEG, "Inlet Liquid 1 mass density")                                         \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2_LEG, "Inlet Liquid 2 mass density")

// One property sub-model of the mixed outlet and one of the leg feed, each of zero or one element
// by the phase option.
#define VQ_TEEMIXER_PROPERTY_MODELS(ROW)                                                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAP, nullptr, VQ_PVAP_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP_SET1, PVAP)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQ, nullptr, VQ_PLIQ_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ_SET1, PLIQ)                                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPLEG, nullptr, VQ_PVAPLEG_SET1)                                        \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPLEG_SET1, PVAPLEG)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQLEG, nullptr, VQ_PLIQLEG_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQLEG_SET1, PLIQLEG)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2LEG, nullptr, VQ_PFLASH2LEG_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2LEG_SET1, PFLASH2LEG)                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3LEG, nullptr, VQ_PFLASH3LEG_SET1)                                 \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3LEG_SET1, PFLASH3LEG)

// The polymer and catalyst switches, the sets the component list gives, the mixed attributes and
// the sampled distribution.
#define VQ_TEEMIXER_POLYMER(ROW)                                                                                   \
  ROW(MEMBER, VQ_YESNO, POLYMER_IN_FEED, "Yes if feed stream contains any polymer")                                \
  ROW(MEMBER, VQ_YESNO, POLYMER_IN_LEG, "Yes if leg feed stream contains any polymer")                             \
  ROW(MEMBER, VQ_YESNO, CATALYST_IN_FEED, "Yes if feed stream contains any ZN catalyst")                           \
  ROW(MEMBER, VQ_YESNO, CATALYST_IN_LEG, "Yes if leg feed stream contains any ZN catalyst")                        \
  VQ_POLYMER_SET_MEMBERS(ROW)                                                                                      \
  VQ_TEE_INLET_ATTRIBUTES(ROW)

class VQ_TEEMIXER : public VQ_Frame<VQ_TEEMIXER, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_TEEMIXER, "Model", "TEEMIXER", VQ_TEEMIXER_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The distinct sampled chain lengths, in one kept value that every call rebuilds.
  VQ_SetValue& UnionFn230161536();
  // Sums on the current values: the site-segment flows of one segment, the site moments, the
  // standard liquid volume and the mole fractions of the mixture.
  double Sigma262101280(VQ_StringSetIter& segment);
  double Sigma262101664();
  double Sigma262102496();
  double Sigma262113912();
  double Sigma262114512();

 private:
  using Sum = vq_frame::Sum<VQ_TEEMIXER, const char*>;
  using SiteSum = vq_frame::Sum<VQ_TEEMIXER, int>;
  using SiteSegmentSum = vq_frame::Sum<VQ_TEEMIXER, int, const char*>;
  static const SiteSegmentSum kSSFLOW;
  static const SiteSum kSZMOM, kSSMOM;
  static const Sum kVLSTD, kZ;

  // The distribution is sampled while it is on and either feed holds polymer.
  bool Sampling();
  // 40 to 48, in both passes: the property sub-models by the phases, and the sample points.
  void IndexSets(Assigner& A);
  // 49 to 71: parameters, options, starting values and the leg's specifications.
  void Defaults(Assigner& A);
  // 72 to 87: bounds and fixed reverse-flow states while the tee takes no reverse flow.
  void ForwardFlowOnly(Assigner& A);
  // 88 to 115: the polymer and catalyst switches, the polymer sets and the distribution.
  void PolymerSets(Assigner& A);
  // 116 to 135: the feeds' polymer and catalyst sets.
  void FeedPolymer(Assigner& A);
  // 136 to 155: the product's polymer sets and the outlet sub-model's polymer members.
  void ProductPolymer(Assigner& A);

  // Equation statements 77 to 80: the material, energy and availability balances, each in its
  // reverse-flow or forward-only form, and the product's slip.
  void MaterialBalance(EquationSink& s);
  void EnergyAndAvailability(EquationSink& s);
  // 81 to 90: the mixture properties of the product and the leg, the product's flows, the pressures.
  void PropertiesFlowsAndPressures(EquationSink& s);
  // 91 to 98: the leg's fluid and hydraulics, its pressure drop, the temperatures, the molar volume.
  void LegAndTemperatures(EquationSink& s);
  // 99: the polymer and catalyst attributes and the distribution.
  void PolymerAttributes(EquationSink& s);
};
