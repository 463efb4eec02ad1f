// A pipe tee used as a splitter: the feed IN_F leaves by the straight-line product OUT_P and the
// leg product OUT_LEG in the proportions of the split fractions, all three reverse-flow polymer
// ports of kind 1. The phase option chooses one property sub-model of the mixture and one of the
// leg; the leg loses velocity heads on its way out, or, with reverse flow, on its way in; polymer
// and catalyst attributes pass from the feed to both products. The tee mixer's twin: the blocks
// both state live in tee_blocks.h.
#pragma once
#include "array_instances.h"
#include "kelbrin_models.h"
#include "models/mixer/tee_blocks.h"
#include "models/mixer/teemixer.h"  // the property sub-model rows the two tees hold alike
#include "polymer_sets.h"
#include "registry.h"
#include "sums.h"

#define VQ_TEESPLITTER_MEMBERS(ROW)                                                                                \
  VQ_TEE_GLOBALS(ROW)                                                                                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NS, nullptr)                                                                    \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven?")                                           \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")                                                      \
  ROW(INLET, VQ_MATERIALPORTTBXREV, IN_F, "Feed (Required")                                                        \
  ROW(OUTLET, VQ_MATERIALPORTTBXREV, OUT_P, "Product to straight line (Required)")                                 \
  ROW(OUTLET, VQ_MATERIALPORTTBXREV, OUT_LEG, "Product to leg (Required)")                                         \
  VQ_TEESPLITTER_MIXTURE(ROW)                                                                                      \
  VQ_TEESPLITTER_LEG(ROW)                                                                                          \
  VQ_TEEMIXER_PROPERTY_MODELS(ROW)                                                                                 \
  ROW(MEMBER, VQ_YESNO, POLYMER_IN_FEED, "Yes if feed stream contains any polymer")                                \
  ROW(MEMBER, VQ_YESNO, CATALYST_IN_FEED, "Yes if feed stream contains any ZN catalyst")                           \
  VQ_POLYMER_SET_MEMBERS(ROW)                                                                                      \
  VQ_TEE_INLET_ATTRIBUTES(ROW)

// The mixture: its flows to each product over "leg" and "product", its state and phase
// properties, its compositions over the model's components.
#define VQ_TEESPLITTER_MIXTURE(ROW)                                                                                \
  ROW(MEMBER, VQ_FRACTION, AV, nullptr)                                                                            \
  ROW(MEMBER, VQ_FLOW_MOL, F_IN, "Total molar flowrate of inlet streams")                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MASS_REV>, FMASS, "Mass flowrate", VQ_FMASS_SET1)                                  \
  ROW(ISET, VQ_STRINGSET, VQ_FMASS_SET1, FMASS)                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_MOL_REV>, FOUT, "Molar flowrate", VQ_FOUT_SET1)                                    \
  ROW(ISET, VQ_STRINGSET, VQ_FOUT_SET1, FOUT)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_VOL_REV>, FVLSTD, "Standard liquid volume flow", VQ_FVLSTD_SET1)                   \
  ROW(ISET, VQ_STRINGSET, VQ_FVLSTD_SET1, FVLSTD)                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FLOW_VOL_REV>, FVOL, "Volumetric flowrate", VQ_FVOL_SET1)                               \
  ROW(ISET, VQ_STRINGSET, VQ_FVOL_SET1, FVOL)                                                                      \
  ROW(MEMBER, VQ_ENTH_MOL, H, "Mixture molar enthalpy")                                                            \
  ROW(MEMBER, VQ_ENTH_MOL, H_IN, "Mixture inlet molar enthalpy")                                                   \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL, "Liquid molar enthalpy")                                                        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1, "Liquid 1 molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2, "Liquid 2 molar enthalpy")                                                     \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV, "Vapor molar enthalpy")                                                         \
  ROW(MEMBER, VQ_FRACTION, IN_F_AV, nullptr)                                                                       \
  ROW(MEMBER, VQ_FRACTION, LF, "Molar liquid fraction")                                                            \
  ROW(MEMBER, VQ_FRACTION, LF1, "Molar liquid 1 fraction")                                                         \
  ROW(MEMBER, VQ_FRACTION, LF2, "Molar liquid 2 fraction")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MW, "Mixture molar weight")                                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL, "Liquid molar weight")                                                            \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1, "Liquid 1 molar weight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2, "Liquid 2 molar weight")                                                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV, "Vapor molar weight")                                                             \
  ROW(MEMBER, VQ_FRACTION, OUT_P_AVREV, nullptr)                                                                   \
  ROW(MEMBER, VQ_FRACTION, OUT_LEG_AVREV, nullptr)                                                                 \
  ROW(MEMBER, VQ_PRESSURE, P, "Pressure")                                                                          \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Pressure drop through the leg")                                              \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROPC, nullptr)                                                                     \
  ROW(MEMBER, VQ_PRESSURE, P_IN, "Inlet pressure")                                                                 \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, SF, "Material stream split fraction", VQ_SF_SET1)                            \
  ROW(ISET, VQ_STRINGSET, VQ_SF_SET1, SF)                                                                          \
  ROW(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                                                    \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Mixture molar density")                                                           \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL, "Liquid molar density")                                                       \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1, "Liquid 1 molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2, "Liquid 2 molar density")                                                    \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML, "Liquid mass density")                                                      \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1, "Liquid 1 mass density")                                                   \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2, "Liquid 2 mass density")                                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_DENS_MASS_LIQ>, RHOML_STD, "Standard liquid volume mass density", VQ_RHOML_STD_SET1)    \
  ROW(ISET, VQ_STRINGSET, VQ_RHOML_STD_SET1, RHOML_STD)                                                            \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV, "Vapor molar density")                                                        \
  ROW(MEMBER, VQ_FRACTION, VF, "Molar vapor fraction")                                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_VOL_MOL_LIQ>, VLSTDC, "Component standard liquid volume", ComponentList())              \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, "Liquid equilibrium mole fraction", ComponentList())                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, "Liquid 1 equilibrium mole fraction", ComponentList())               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, "Liquid 2 equilibrium mole fraction", ComponentList())               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, "Vapor equilibrium mole fraction", ComponentList())                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, "Mixture outlet mole fraction", ComponentList())                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_IN, "Mixture inlet mole fraction", ComponentList())

// The leg: its hydraulics, then the state and properties of the fluid in it.
#define VQ_TEESPLITTER_LEG(ROW)                                                                                    \
  ROW(MEMBER, VQ_AREA, A, "Cross-sectional area for flow")                                                         \
  ROW(MEMBER, VQ_LENGTH, DIAM, "Effective diameter")                                                               \
  ROW(MEMBER, VQ_CONSTANT, KHEAD, "Number of velocity heads")                                                      \
  ROW(MEMBER, VQ_CONSTANT, KHEADREV, "Number of velocity heads for reverse flow")                                  \
  ROW(MEMBER, VQ_CONSTANT, KH,                                                                                     \
      "Number of velocity heads to use in equation (depending on forward or reverse flow)")                        \
  ROW(MEMBER, VQ_VELOCITY_REV, VEL, "Velocity")                                                                    \
  ROW(MEMBER, VQ_ENTH_MOL, HLEG, nullptr)                                                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZLEG, nullptr, ComponentList())                                          \
  ROW(MEMBER, VQ_FRACTION, LF_LEG, "leg liquid molar fraction")                                                    \
  ROW(MEMBER, VQ_FRACTION, LF1_LEG, "leg liquid 1 molar fraction")                                                 \
  ROW(MEMBER, VQ_FRACTION, LF2_LEG, "leg liquid 2 molar fraction")                                                 \
  ROW(MEMBER, VQ_DENS_MOL, RHO_LEG, "leg mixed molar density")                                                     \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL_LEG, "leg liquid molar density")                                               \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1_LEG, "leg liquid 1 molar density")                                            \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2_LEG, "leg liquid 2 molar density")                                            \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV_LEG, "leg vapor molar density")                                                \
  ROW(MEMBER, VQ_FRACTION, VF_LEG, "leg vapor molar fraction")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL_LEG, "leg Liquid molar weight")                                                    \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1_LEG, "leg Liquid 1 molar weight")                                                 \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2_LEG, "leg Liquid 2 molar weight")                                                 \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV_LEG, "leg Vapor molar weight")                                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MW_LEG, "leg Mixture molar weight")                                                    \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML_LEG, "leg Liquid mass density")                                              \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1_LEG, "leg Liquid 1 mass density")                                           \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2_LEG, "leg Liquid 2 mass density")

class VQ_TEESPLITTER : public VQ_Frame<VQ_TEESPLITTER, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_TEESPLITTER, "Model", "TEESPLITTER", VQ_TEESPLITTER_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The distinct sampled chain lengths, in one kept value that every call rebuilds.
  VQ_SetValue& UnionFn230394208();
  // Sums on the current values: the mixture's standard liquid volume and mole fractions, the
  // split fractions, the site moments and the site-segment flows of one segment.
  double Sigma262134592();
  double Sigma262134672();
  double Sigma262135072();
  double Sigma262136192();
  double Sigma262382776();
  double Sigma262383384();
  double Sigma262384248();
  double Sigma262409048();
  double Sigma262409720(VQ_StringSetIter& segment);
  double Sigma262409784();

 private:
  using Sum = vq_frame::Sum<VQ_TEESPLITTER, const char*>;
  using SiteSum = vq_frame::Sum<VQ_TEESPLITTER, int>;
  using SiteSegmentSum = vq_frame::Sum<VQ_TEESPLITTER, int, const char*>;
  static const Sum kVLSTD, kZ, kSF;
  static const SiteSum kSZMOM, kSSMOM;
  static const SiteSegmentSum kSSFLOW;

  // The distribution is sampled while it is on and the feed holds polymer.
  bool Sampling();
  // 40 to 54, in both passes: the outlets of the flow arrays, the property sub-models by the
  // phases, and the sample points.
  void IndexSets(Assigner& A);
  // 55 to 75: parameters, options, starting values and the leg's specifications.
  void Defaults(Assigner& A);
  // 76 to 89: bounds and fixed reverse-flow states while the tee takes no reverse flow, and the
  // split fractions' specifications.
  void FlowsAndSplits(Assigner& A);
  // 90 to 115: the polymer and catalyst switches, the polymer sets and the distribution.
  void PolymerSets(Assigner& A);
  // 116 to 157: the ports' polymer and catalyst sets and the mixture sub-model's polymer members.
  void PortPolymer(Assigner& A);

  // Equation statements 77 to 81: the balances and the split, each in its reverse-flow or
  // forward-only form, the enthalpy, the availability and the products' slip.
  void Balances(EquationSink& s);
  void EnthalpyAndAvailability(EquationSink& s);
  // 82 to 97: the mixture properties of the tee and the leg, the products' flows, the pressures.
  void PropertiesFlowsAndPressures(EquationSink& s);
  // 98 to 107: the leg's fluid and hydraulics, its pressure drop, temperatures and molar volumes.
  void LegAndTemperatures(EquationSink& s);
  // 108: the polymer and catalyst attributes and the distribution.
  void PolymerAttributes(EquationSink& s);
};
