// Property sub-models and structures of the standard model library that the containers hold.
// Each class lists its members once, in declaration order, rows ROW(KIND, TYPE, NAME[, SET]):
//   MEMBER    a variable, parameter, option or set held by value
//   ARRAY     an array bound in SetDims to the set expression SET
//   STRUCTREF a reference to a structure of type TYPE, named by its text
// Declarations, registration and the binding of arrays come from the list. Each member has one
// registered name; the other spellings under which the containers reach it are accessors.
#pragma once
#include "kelbrin.h"

#define KELBRIN_DECL_MEMBER(TYPE, NAME, ...) TYPE NAME{true};
#define KELBRIN_DECL_ARRAY(TYPE, NAME, ...) TYPE NAME;
#define KELBRIN_DECL_STRUCTREF(TYPE, NAME, ...) VQ_GLOBALSTRUCTUREREFNAME<TYPE> NAME;
#define KELBRIN_DIMS_MEMBER(...)
#define KELBRIN_DIMS_STRUCTREF(...)
#define KELBRIN_DIMS_ARRAY(TYPE, NAME, ...) NAME.SetDim(__VA_ARGS__);

#define KELBRIN_DECLARE_ROW(KIND, TYPE, NAME, ...) KELBRIN_DECL_##KIND(TYPE, NAME, __VA_ARGS__)
#define KELBRIN_REGISTER_ROW(KIND, TYPE, NAME, ...) NAME.AddProperty(this, #NAME, nullptr, VQ_DIR_NONE, false);
#define KELBRIN_DIMS_ROW(KIND, TYPE, NAME, ...) KELBRIN_DIMS_##KIND(TYPE, NAME, __VA_ARGS__)

// The generated part of a host sub-model or structure over the Corvane base BASE.
#define KELBRIN_CONTAINER(CLASS, BASE, ID, MEMBERS)                                             \
 public:                                                                                        \
  MEMBERS(KELBRIN_DECLARE_ROW)                                                                  \
  explicit CLASS(bool flag = true) : BASE(false) {                                              \
    if (flag) Construct();                                                                      \
  }                                                                                             \
  static const char* VQ_ContainerId() { return ID; }                                            \
  void Construct() {                                                                            \
    BASE::Construct();                                                                          \
    MEMBERS(KELBRIN_REGISTER_ROW)                                                               \
  }                                                                                             \
  void SetDims() override {                                                                     \
    MEMBERS(KELBRIN_DIMS_ROW)                                                                   \
    BASE::SetDims();                                                                            \
  }                                                                                             \
  bool ContainerDerivesFrom(const char* text) override {                                        \
    return (text && WVValue::CompareCI(text, ID) == 0) || BASE::ContainerDerivesFrom(text);     \
  }                                                                                             \
  const char* VQ_DefaultDESCRIPTION() const override { return ID; }                             \
  std::string TypeName() const override { return #CLASS; }                                      \
  CLASS& operator*() { return *this; }

#define KELBRIN_ALIAS(ALIAS, NAME) \
  auto& ALIAS() { return NAME; }

// The electrolyte chemistry: its set of solid species indexes the electrolyte flash's enthalpies.
#define VQ_CHEMISTRY_MEMBERS(ROW) ROW(MEMBER, VQ_INTEGERSET, CHEMSET)

class VQ_CHEMISTRY : public VQ_GENERICSTRUCTURE {
  KELBRIN_CONTAINER(VQ_CHEMISTRY, VQ_GENERICSTRUCTURE, "Structure CHEMISTRY", VQ_CHEMISTRY_MEMBERS)
};

// The polymer block of the property models: a switch, the segment set, and the moments and
// segment flows that go with it.
#define KELBRIN_POLYMER_MEMBERS(ROW)                        \
  ROW(MEMBER, VQ_YESNO, POLYMERPROP)                        \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS)                       \
  ROW(MEMBER, VQ_ZMOM_MASS, ZMOM)                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_SEG_MASS>, SFLOW, SEGMENTS)      \
  ROW(MEMBER, VQ_SMOM_MASS, SMOM)

#define KELBRIN_POLYMER_ALIASES            \
  KELBRIN_ALIAS(PolymerOption, POLYMERPROP) \
  KELBRIN_ALIAS(SegmentSet, SEGMENTS)       \
  KELBRIN_ALIAS(ZMoment, ZMOM)              \
  KELBRIN_ALIAS(SegmentFlow, SFLOW)         \
  KELBRIN_ALIAS(SMoment, SMOM)

// What every flash at given pressure and molar entropy offers under its role names.
#define KELBRIN_FLASH_ALIASES              \
  KELBRIN_ALIAS(Temperature, T)            \
  KELBRIN_ALIAS(Pressure, P)               \
  KELBRIN_ALIAS(Composition, Z)            \
  KELBRIN_ALIAS(MolarEntropy, S)           \
  KELBRIN_ALIAS(VapourFraction, VF)        \
  KELBRIN_ALIAS(VapourDensity, RHOV)       \
  KELBRIN_ALIAS(VapourEntropy, SV)         \
  KELBRIN_ALIAS(VapourWeight, MWV)

// Vapour-liquid flash at given pressure and molar entropy.
#define VQ_PROPS_FLASH2_ENTR_MEMBERS(ROW)                          \
  ROW(MEMBER, VQ_TEMPERATURE, T)                                   \
  ROW(MEMBER, VQ_PRESSURE, P)                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, ComponentList())      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, ComponentList())      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, ComponentList())      \
  ROW(MEMBER, VQ_LIQFRACTION, LF)                                  \
  ROW(MEMBER, VQ_VAPFRACTION, VF)                                  \
  ROW(MEMBER, VQ_ENTH_MOL, H)                                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL)                                 \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV)                                 \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL)                               \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV)                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL)                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV)                                   \
  ROW(MEMBER, VQ_ENTR_MOL, S)                                      \
  ROW(MEMBER, VQ_ENTR_MOL_LIQ, SL)                                 \
  ROW(MEMBER, VQ_ENTR_MOL_VAP, SV)                                 \
  ROW(MEMBER, VQ_PHASEFACTOR, PFV)                                 \
  ROW(MEMBER, VQ_PHASEFACTOR, PFL)                                 \
  KELBRIN_POLYMER_MEMBERS(ROW)

class VQ_PROPS_FLASH2_ENTR : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH2_ENTR, VQ_GENERICMODEL, "Model PROPS_FLASH2_ENTR", VQ_PROPS_FLASH2_ENTR_MEMBERS)
  KELBRIN_FLASH_ALIASES
  KELBRIN_POLYMER_ALIASES
  KELBRIN_ALIAS(LiquidFraction, LF)
  KELBRIN_ALIAS(LiquidDensity, RHOL)
  KELBRIN_ALIAS(LiquidEntropy, SL)
  KELBRIN_ALIAS(LiquidWeight, MWL)
};

// Vapour-liquid-liquid flash at given pressure and molar entropy.
#define VQ_PROPS_FLASH3_ENTR_MEMBERS(ROW)                          \
  ROW(MEMBER, VQ_TEMPERATURE, T)                                   \
  ROW(MEMBER, VQ_PRESSURE, P)                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, ComponentList())     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, ComponentList())     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, ComponentList())      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, ComponentList())      \
  ROW(MEMBER, VQ_LIQFRACTION, LF1)                                 \
  ROW(MEMBER, VQ_LIQFRACTION, LF2)                                 \
  ROW(MEMBER, VQ_VAPFRACTION, VF)                                  \
  ROW(MEMBER, VQ_ENTR_MOL, S)                                      \
  ROW(MEMBER, VQ_ENTR_MOL_LIQ, SL1)                                \
  ROW(MEMBER, VQ_ENTR_MOL_LIQ, SL2)                                \
  ROW(MEMBER, VQ_ENTR_MOL_VAP, SV)                                 \
  ROW(MEMBER, VQ_ENTH_MOL, H)                                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1)                                \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2)                                \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV)                                 \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1)                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2)                              \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV)                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1)                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2)                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV)                                   \
  ROW(MEMBER, VQ_PHASEFACTOR, PFV)                                 \
  ROW(MEMBER, VQ_PHASEFACTOR, PFL1)                                \
  ROW(MEMBER, VQ_PHASEFACTOR, PFL2)                                \
  KELBRIN_POLYMER_MEMBERS(ROW)

class VQ_PROPS_FLASH3_ENTR : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH3_ENTR, VQ_GENERICMODEL, "Model PROPS_FLASH3_ENTR", VQ_PROPS_FLASH3_ENTR_MEMBERS)
  KELBRIN_FLASH_ALIASES
  KELBRIN_POLYMER_ALIASES
  KELBRIN_ALIAS(Liquid1Fraction, LF1)
  KELBRIN_ALIAS(Liquid2Fraction, LF2)
  KELBRIN_ALIAS(Liquid1Density, RHOL1)
  KELBRIN_ALIAS(Liquid2Density, RHOL2)
  KELBRIN_ALIAS(Liquid1Entropy, SL1)
  KELBRIN_ALIAS(Liquid2Entropy, SL2)
  KELBRIN_ALIAS(Liquid1Weight, MWL1)
  KELBRIN_ALIAS(Liquid2Weight, MWL2)
};

// Vapour-liquid flash on the true components of an electrolyte chemistry. The feed pair (Z,
// HFEED) comes ahead of the liquid members, the mixture pair (ZT, H) after the vapour members.
#define VQ_PROPS_EFLASH_MEMBERS(ROW)                                   \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, ComponentList())          \
  ROW(MEMBER, VQ_ENTH_MOL, HFEED)                                      \
  ROW(MEMBER, VQ_NOTYPE, LF)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, ComponentList())          \
  ROW(MEMBER, VQ_ENTH_MOL, HL)                                         \
  ROW(MEMBER, VQ_ENTR_MOL, SL)                                         \
  ROW(MEMBER, VQ_DENS_MOL, RHOL)                                       \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL)                                       \
  ROW(MEMBER, VQ_NOTYPE, VF)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, ComponentList())          \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV)                                     \
  ROW(MEMBER, VQ_ENTR_MOL_VAP, SV)                                     \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV)                                   \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV)                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZT, ComponentList())         \
  ROW(MEMBER, VQ_ENTH_MOL, H)                                          \
  ROW(MEMBER, VQ_ENTR_MOL, S)                                          \
  ROW(MEMBER, VQ_NOTYPE, PFV)                                          \
  ROW(MEMBER, VQ_NOTYPE, PFL)                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GEN, ComponentList())              \
  ROW(MEMBER, VQ_TEMPERATURE, T)                                       \
  ROW(MEMBER, VQ_PRESSURE, P)                                          \
  ROW(MEMBER, VQ_VALIDPHASETYPE, VALIDPHASES)                          \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME)                          \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS)                                     \
  ROW(MEMBER, VQ_YESNO, YESNO2)                                        \
  ROW(MEMBER, VQ_YESNO, YESNO3)                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL_SOL>, ENTHS, (*CHEMISTRYNAME).CHEMSET)

class VQ_PROPS_EFLASH : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_EFLASH, VQ_GENERICMODEL, "Model PROPS_EFLASH", VQ_PROPS_EFLASH_MEMBERS)
  KELBRIN_FLASH_ALIASES
  KELBRIN_ALIAS(LiquidFraction, LF)
  KELBRIN_ALIAS(LiquidDensity, RHOL)
  KELBRIN_ALIAS(LiquidEntropy, SL)
  KELBRIN_ALIAS(LiquidWeight, MWL)
  KELBRIN_ALIAS(GenerationRate, GEN)
  KELBRIN_ALIAS(ValidPhases, VALIDPHASES)
  KELBRIN_ALIAS(ChemistryText, CHEMISTRYNAME)
  KELBRIN_ALIAS(TrueComponents, TRUECOMPS)
};

// Single-phase models at given state with the molar entropy: vapour, and liquid with the
// polymer block.
#define KELBRIN_PHASE_ENTR_MEMBERS(ROW, H_TYPE, RHO_TYPE, S_TYPE) \
  ROW(MEMBER, VQ_TEMPERATURE, T)                                 \
  ROW(MEMBER, VQ_PRESSURE, P)                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, ComponentList())    \
  ROW(MEMBER, H_TYPE, H)                                         \
  ROW(MEMBER, RHO_TYPE, RHO)                                     \
  ROW(MEMBER, VQ_MOLWEIGHT, MW)                                  \
  ROW(MEMBER, S_TYPE, S)

#define VQ_PROPS_VAP_ENTR_MEMBERS(ROW) \
  KELBRIN_PHASE_ENTR_MEMBERS(ROW, VQ_ENTH_MOL_VAP, VQ_DENS_MOL_VAP, VQ_ENTR_MOL_VAP)

class VQ_PROPS_VAP_ENTR : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_VAP_ENTR, VQ_GENERICMODEL, "Model PROPS_VAP_ENTR", VQ_PROPS_VAP_ENTR_MEMBERS)
  KELBRIN_ALIAS(Temperature, T)
  KELBRIN_ALIAS(Pressure, P)
  KELBRIN_ALIAS(Composition, Z)
  KELBRIN_ALIAS(MolarEntropy, S)
};

#define VQ_PROPS_LIQ_ENTR_MEMBERS(ROW)                                                  \
  KELBRIN_PHASE_ENTR_MEMBERS(ROW, VQ_ENTH_MOL_LIQ, VQ_DENS_MOL_LIQ, VQ_ENTR_MOL_LIQ)     \
  KELBRIN_POLYMER_MEMBERS(ROW)

class VQ_PROPS_LIQ_ENTR : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_LIQ_ENTR, VQ_GENERICMODEL, "Model PROPS_LIQ_ENTR", VQ_PROPS_LIQ_ENTR_MEMBERS)
  KELBRIN_POLYMER_ALIASES
  KELBRIN_ALIAS(Temperature, T)
  KELBRIN_ALIAS(Pressure, P)
  KELBRIN_ALIAS(Composition, Z)
  KELBRIN_ALIAS(MolarEntropy, S)
};

// The base of the host's ports of kind 1: the connected flag (false until the host connects the
// port) and a component list, which a port held by a model takes from its holder.
class VQ_TBXPORTBASE : public VQ_GENERICPORT {
 public:
  explicit VQ_TBXPORTBASE(bool flag = true) : VQ_GENERICPORT(false) { (void)flag; }
  VQ_COMPONENTLISTNAME& ComponentList() { return m_componentList; }
  VQ_COMPONENTLISTNAME* ComponentListOf() override { return &m_componentList; }
  int RegisteredPortKind() const override { return 1; }
  void Construct() { CONNECTED.AddProperty(this, "CONNECTED", nullptr, VQ_DIR_NONE, false); }
  VQ_LOGICALPARAMETER CONNECTED{true};

 private:
  VQ_COMPONENTLISTNAME m_componentList;
};

// The reverse-flow material port of kind 1: the material members, slip, the polymer sets and
// attributes, the distribution values, then the reverse-flow state.
using VQ_POLSITEARRAY = VQ_ARRAY_IS<VQ_POLATTRIBUTES>;
using VQ_POLSEGARRAY = VQ_ARRAY_SS<VQ_POLATTRIBUTES>;
using VQ_POLSITESEGARRAY = VQ_ARRAY_SIS<VQ_POLATTRIBUTES>;
#define VQ_MATERIALPORTTBXREV_MEMBERS(ROW)                                        \
  ROW(MEMBER, VQ_FLOW_MOL, F)                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, ComponentList())                     \
  ROW(MEMBER, VQ_TEMPERATURE, T)                                                  \
  ROW(MEMBER, VQ_PRESSURE, P)                                                     \
  ROW(MEMBER, VQ_ENTH_MOL, H)                                                     \
  ROW(MEMBER, VQ_VOL_MOL, V)                                                      \
  ROW(MEMBER, VQ_FRACTION, AV)                                                    \
  ROW(MEMBER, VQ_NOTYPE, SLIP)                                                    \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS)                                             \
  ROW(MEMBER, VQ_INTEGERSET, SITES)                                               \
  ROW(MEMBER, VQ_STRINGSET, ATTS)                                                 \
  ROW(MEMBER, VQ_STRINGSET, SEGATTS)                                              \
  ROW(MEMBER, VQ_STRINGSET, SITEATTS)                                             \
  ROW(MEMBER, VQ_STRINGSET, SITESEGATTS)                                          \
  ROW(MEMBER, VQ_STRINGSET, CATATTS)                                              \
  ROW(MEMBER, VQ_STRINGSET, CATSITEATTS)                                          \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, POLSCALAR, ATTS)                       \
  ROW(ARRAY, VQ_POLSEGARRAY, POLSEG, SEGMENTS, SEGATTS)                           \
  ROW(ARRAY, VQ_POLSITEARRAY, POLSITE, SITES, SITEATTS)                           \
  ROW(ARRAY, VQ_POLSITESEGARRAY, POLSITESEG, SEGMENTS, SITES, SITESEGATTS)        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, CATSCALAR, CATATTS)                    \
  ROW(ARRAY, VQ_POLSITEARRAY, CATSITE, SITES, CATSITEATTS)                        \
  ROW(MEMBER, VQ_INTEGERSET, RSET)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, W, RSET)                                   \
  ROW(MEMBER, VQ_FRACTION, AVREV)                                                 \
  ROW(MEMBER, VQ_TEMPERATURE, TREV)                                               \
  ROW(MEMBER, VQ_ENTH_MOL, HREV)                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZREV, ComponentList())

class VQ_MATERIALPORTTBXREV : public VQ_TBXPORTBASE {
  KELBRIN_CONTAINER(VQ_MATERIALPORTTBXREV, VQ_TBXPORTBASE, "Port MATERIALPORTTBXREV", VQ_MATERIALPORTTBXREV_MEMBERS)
};

// Ready-made instances that the library's containers use as they are.
extern template class VQ_ARRAY_S<VQ_MOLEFRACTION>;
extern template class VQ_ARRAY_S<VQ_NOTYPE>;
extern template class VQ_ARRAY_S<VQ_SEG_MASS>;
extern template class VQ_ARRAY_I<VQ_ENTH_MOL_SOL>;
extern template class VQ_ARRAY_S<VQ_POLATTRIBUTES>;
extern template class VQ_ARRAY_SS<VQ_POLATTRIBUTES>;
extern template class VQ_ARRAY_IS<VQ_POLATTRIBUTES>;
extern template class VQ_ARRAY_SIS<VQ_POLATTRIBUTES>;
extern template class VQ_ARRAY_I<VQ_POS_LARGE>;
extern template class VQ_GLOBALSTRUCTUREREFNAME<VQ_CHEMISTRY>;
