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
  KELBRIN_ALIAS(POLYMER_PRESENT, POLYMERPROP) \
  KELBRIN_ALIAS(POLYATTR, POLYMERPROP)      \
  KELBRIN_ALIAS(SegmentSet, SEGMENTS)       \
  KELBRIN_ALIAS(SEGSET, SEGMENTS)           \
  KELBRIN_ALIAS(ZMoment, ZMOM)              \
  KELBRIN_ALIAS(SegmentFlow, SFLOW)         \
  KELBRIN_ALIAS(SMoment, SMOM)              \
  KELBRIN_ALIAS(POLYMERCALC, POLYMERPROP)   \
  KELBRIN_ALIAS(SEGMENTSET, SEGMENTS)       \
  KELBRIN_ALIAS(ZMOM_P, ZMOM)               \
  KELBRIN_ALIAS(SFLOW_P, SFLOW)             \
  KELBRIN_ALIAS(SMOM_P, SMOM)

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

// What every vapour-liquid flash has, in the order each declares it.
#define KELBRIN_FLASH2_CORE(ROW)                                   \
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
  ROW(MEMBER, VQ_MOLWEIGHT, MWV)

// Vapour-liquid flash at given pressure and molar entropy.
#define VQ_PROPS_FLASH2_ENTR_MEMBERS(ROW)                          \
  KELBRIN_FLASH2_CORE(ROW)                                         \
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

// What every vapour-liquid-liquid flash has: its state and phase fractions, then the properties
// of its phases.
#define KELBRIN_FLASH3_STATE(ROW)                                  \
  ROW(MEMBER, VQ_TEMPERATURE, T)                                   \
  ROW(MEMBER, VQ_PRESSURE, P)                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, ComponentList())     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, ComponentList())     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, ComponentList())      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, ComponentList())      \
  ROW(MEMBER, VQ_LIQFRACTION, LF1)                                 \
  ROW(MEMBER, VQ_LIQFRACTION, LF2)                                 \
  ROW(MEMBER, VQ_VAPFRACTION, VF)
#define KELBRIN_FLASH3_PHASES(ROW)                                 \
  ROW(MEMBER, VQ_ENTH_MOL, H)                                      \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1)                                \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2)                                \
  ROW(MEMBER, VQ_ENTH_MOL_VAP, HV)                                 \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1)                              \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2)                              \
  ROW(MEMBER, VQ_DENS_MOL_VAP, RHOV)                               \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1)                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2)                                  \
  ROW(MEMBER, VQ_MOLWEIGHT, MWV)

// Vapour-liquid-liquid flash at given pressure and molar entropy.
#define VQ_PROPS_FLASH3_ENTR_MEMBERS(ROW)                          \
  KELBRIN_FLASH3_STATE(ROW)                                        \
  ROW(MEMBER, VQ_ENTR_MOL, S)                                      \
  ROW(MEMBER, VQ_ENTR_MOL_LIQ, SL1)                                \
  ROW(MEMBER, VQ_ENTR_MOL_LIQ, SL2)                                \
  ROW(MEMBER, VQ_ENTR_MOL_VAP, SV)                                 \
  KELBRIN_FLASH3_PHASES(ROW)                                       \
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
  // The two overall pairs by their place: the first ahead of the liquid, the second after the vapour.
  KELBRIN_ALIAS(FirstComposition, Z)
  KELBRIN_ALIAS(SecondComposition, ZT)
  KELBRIN_ALIAS(LiquidComposition, X)
  KELBRIN_ALIAS(VapourComposition, Y)
  KELBRIN_ALIAS(FirstEnthalpy, HFEED)
  KELBRIN_ALIAS(SecondEnthalpy, H)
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

// A logical parameter that starts false: the connected flag of every port.
class VQ_FalseLOGICALPARAMETER : public VQ_LOGICALPARAMETER {
 public:
  explicit VQ_FalseLOGICALPARAMETER(bool flag = true) : VQ_LOGICALPARAMETER(flag, false) {}
  std::string TypeName() const override { return "VQ_FalseLOGICALPARAMETER"; }
};

// The host's time-scale parameter: seconds per model time unit, the value of the simulation's
// global GLOBALTIMESCALER; an hour unless the host says otherwise, as the flows are per hour.
class VQ_TIMESCALERPARAMETER : public VQ_REALPARAMETER {
 public:
  explicit VQ_TIMESCALERPARAMETER(bool flag = true) : VQ_REALPARAMETER(flag, 3600.0) {}
  std::string TypeName() const override { return "VQ_TIMESCALERPARAMETER"; }
};

// The base of the host's ports of kind KIND (0 material, 1 polymer material, 2 heat, 4 main): the
// connected flag (false until the host connects the port) and a component list, which a port
// held by a model takes from its holder.
template <int KIND>
class VQ_KelbrinPort : public VQ_GENERICPORT {
 public:
  static constexpr int kPortKind = KIND;
  // The list has its place in the port, as a model's has: a holder's record on it shows where it went.
  explicit VQ_KelbrinPort(bool flag = true) : VQ_GENERICPORT(false) {
    (void)flag;
    m_componentList.Place(this, "ComponentList", nullptr, VQ_DIR_NONE);
  }
  VQ_COMPONENTLISTNAME& ComponentList() { return m_componentList; }
  VQ_COMPONENTLISTNAME* ComponentListOf() override { return &m_componentList; }
  int RegisteredPortKind() const override { return KIND; }
  void Construct() { CONNECTED.AddProperty(this, "CONNECTED", nullptr, VQ_DIR_NONE, false); }
  VQ_FalseLOGICALPARAMETER CONNECTED{true};
  KELBRIN_ALIAS(IsConnected, CONNECTED)
  KELBRIN_ALIAS(connected, CONNECTED)
  KELBRIN_ALIAS(COMPLIST, ComponentList())

 private:
  VQ_COMPONENTLISTNAME m_componentList;
};
using VQ_TBXPORTBASE = VQ_KelbrinPort<1>;

// What every port of material carries first, and all that the main port of kind 4 carries:
// flow, composition, temperature, pressure and molar enthalpy.
#define KELBRIN_MAIN_MEMBERS(ROW)                              \
  ROW(MEMBER, VQ_FLOW_MOL, F)                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, ComponentList())  \
  ROW(MEMBER, VQ_TEMPERATURE, T)                               \
  ROW(MEMBER, VQ_PRESSURE, P)                                  \
  ROW(MEMBER, VQ_ENTH_MOL, H)

// The material port of kind 0 and the forms that add to it.
#define VQ_MATERIALPORT_MEMBERS(ROW)                           \
  KELBRIN_MAIN_MEMBERS(ROW)                                    \
  ROW(MEMBER, VQ_VOL_MOL, V)                                   \
  ROW(MEMBER, VQ_FRACTION, FRAC)

class VQ_MATERIALPORT : public VQ_KelbrinPort<0> {
  KELBRIN_CONTAINER(VQ_MATERIALPORT, VQ_KelbrinPort<0>, "Port MATERIALPORT", VQ_MATERIALPORT_MEMBERS)
  KELBRIN_ALIAS(FLOW, F)
  KELBRIN_ALIAS(flow, F)
  KELBRIN_ALIAS(MOLEFRAC, Z)
  KELBRIN_ALIAS(z, Z)
  KELBRIN_ALIAS(TEMP, T)
  KELBRIN_ALIAS(temp, T)
  KELBRIN_ALIAS(PRES, P)
  KELBRIN_ALIAS(pres, P)
  KELBRIN_ALIAS(HMOL, H)
  KELBRIN_ALIAS(enth, H)
  KELBRIN_ALIAS(h, H)
  KELBRIN_ALIAS(VMOL, V)
  KELBRIN_ALIAS(vmol, V)
  KELBRIN_ALIAS(AV, FRAC)
  KELBRIN_ALIAS(frac, FRAC)
  KELBRIN_ALIAS(Availability, FRAC)
};

#define VQ_MATERIALPORT_EXT_MEMBERS(ROW) ROW(MEMBER, VQ_REALVARIABLE, RVAR)
class VQ_MATERIALPORT_EXT : public VQ_MATERIALPORT {
  KELBRIN_CONTAINER(VQ_MATERIALPORT_EXT, VQ_MATERIALPORT, "Port MATERIALPORT_EXT", VQ_MATERIALPORT_EXT_MEMBERS)
};

#define VQ_MATERIALPORTR_MEMBERS(ROW) ROW(MEMBER, VQ_NOTYPE, FAC)
class VQ_MATERIALPORTR : public VQ_MATERIALPORT {
  KELBRIN_CONTAINER(VQ_MATERIALPORTR, VQ_MATERIALPORT, "Port MATERIALPORTR", VQ_MATERIALPORTR_MEMBERS)
  KELBRIN_ALIAS(FRAC_REL, FAC)
  KELBRIN_ALIAS(SLIP, FAC)
  KELBRIN_ALIAS(VelocityRatio, FAC)
};

#define VQ_MATERIALPORTREV_MEMBERS(ROW)                            \
  ROW(MEMBER, VQ_FRACTION, FRAC_REV)                               \
  ROW(MEMBER, VQ_TEMPERATURE, T_REV)                               \
  ROW(MEMBER, VQ_ENTH_MOL, H_REV)                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_REV, ComponentList())
class VQ_MATERIALPORTREV : public VQ_MATERIALPORT {
  KELBRIN_CONTAINER(VQ_MATERIALPORTREV, VQ_MATERIALPORT, "Port MATERIALPORTREV", VQ_MATERIALPORTREV_MEMBERS)
};

#define VQ_MATERIALPORTREV_EXT_MEMBERS(ROW) ROW(MEMBER, VQ_FLOW_MOL_REV, F_REV)
class VQ_MATERIALPORTREV_EXT : public VQ_MATERIALPORTREV {
  KELBRIN_CONTAINER(VQ_MATERIALPORTREV_EXT, VQ_MATERIALPORTREV, "Port MATERIALPORTREV_EXT",
                    VQ_MATERIALPORTREV_EXT_MEMBERS)
};

#define VQ_HEATPORT_MEMBERS(ROW) ROW(MEMBER, VQ_ENTHFLOW, Q)
class VQ_HEATPORT : public VQ_KelbrinPort<2> {
  KELBRIN_CONTAINER(VQ_HEATPORT, VQ_KelbrinPort<2>, "Port HEATPORT", VQ_HEATPORT_MEMBERS)
  KELBRIN_ALIAS(QFLOW, Q)
  KELBRIN_ALIAS(heat, Q)
};

// A control port: a signal of the flowsheet with no members of its own, registered by its holder
// as not to be exported.
#define VQ_CONTROLPORT_MEMBERS(ROW)
class VQ_CONTROLPORT : public VQ_GENERICPORT {
  KELBRIN_CONTAINER(VQ_CONTROLPORT, VQ_GENERICPORT, "Port CONTROLPORT", VQ_CONTROLPORT_MEMBERS)
  int RegisteredPortKind() const override { return VQ_Type::kNotExported; }
};

// The multiports of the column: inlets and outlets of material, inlets of heat, each over the
// host's array of its connection ports.
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_MATERIALPORT>)
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_MATERIALPORTR>)
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_HEATPORT>)
VQ_MULTIPORT_CLASS(VQ_VQ_MIMATERIALPORT, VQ_MATERIALPORT);
VQ_MULTIPORT_CLASS(VQ_VQ_MOMATERIALPORT, VQ_MATERIALPORT);
VQ_MULTIPORT_CLASS(VQ_VQ_MOMATERIALPORTR, VQ_MATERIALPORTR);
VQ_MULTIPORT_CLASS(VQ_VQ_MIHEATPORT, VQ_HEATPORT);

// What the material ports of kind 1 carry ahead of anything else: the material members and the
// slip; and, after the rest, their reverse-flow state.
#define KELBRIN_KIND1_FORWARD(ROW)                                                \
  KELBRIN_MAIN_MEMBERS(ROW)                                                       \
  ROW(MEMBER, VQ_VOL_MOL, V)                                                      \
  ROW(MEMBER, VQ_FRACTION, AV)                                                    \
  ROW(MEMBER, VQ_NOTYPE, SLIP)
#define KELBRIN_KIND1_REVERSE(ROW)                                                \
  ROW(MEMBER, VQ_FRACTION, AVREV)                                                 \
  ROW(MEMBER, VQ_TEMPERATURE, TREV)                                               \
  ROW(MEMBER, VQ_ENTH_MOL, HREV)                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZREV, ComponentList())

// The reverse-flow material port of kind 1: the material members, slip, the polymer sets and
// attributes, the distribution values, then the reverse-flow state.
using VQ_POLSITEARRAY = VQ_ARRAY_IS<VQ_POLATTRIBUTES>;
using VQ_POLSEGARRAY = VQ_ARRAY_SS<VQ_POLATTRIBUTES>;
using VQ_POLSITESEGARRAY = VQ_ARRAY_SIS<VQ_POLATTRIBUTES>;
// The polymer rows of the ports of kind 1: segment and attribute sets, the attributes over them
// and the distribution over its chain lengths. SITES(ROW), SITE_SETS(ROW) and SITE_ARRAYS(ROW)
// put the site and catalyst rows of the reverse-flow port in their places.
#define KELBRIN_TBX_POLYMER_MEMBERS(ROW, SITES, SITE_SETS, SITE_ARRAYS)           \
  ROW(MEMBER, VQ_STRINGSET, SEGMENTS)                                             \
  SITES(ROW)                                                                      \
  ROW(MEMBER, VQ_STRINGSET, ATTS)                                                 \
  ROW(MEMBER, VQ_STRINGSET, SEGATTS)                                              \
  SITE_SETS(ROW)                                                                  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, POLSCALAR, ATTS)                       \
  ROW(ARRAY, VQ_POLSEGARRAY, POLSEG, SEGMENTS, SEGATTS)                           \
  SITE_ARRAYS(ROW)                                                                \
  ROW(MEMBER, VQ_INTEGERSET, RSET)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, W, RSET)
#define KELBRIN_NO_ROWS(ROW)
#define KELBRIN_TBXREV_SITES(ROW) ROW(MEMBER, VQ_INTEGERSET, SITES)
#define KELBRIN_TBXREV_SITE_SETS(ROW)                                             \
  ROW(MEMBER, VQ_STRINGSET, SITEATTS)                                             \
  ROW(MEMBER, VQ_STRINGSET, SITESEGATTS)                                          \
  ROW(MEMBER, VQ_STRINGSET, CATATTS)                                              \
  ROW(MEMBER, VQ_STRINGSET, CATSITEATTS)
#define KELBRIN_TBXREV_SITE_ARRAYS(ROW)                                           \
  ROW(ARRAY, VQ_POLSITEARRAY, POLSITE, SITES, SITEATTS)                           \
  ROW(ARRAY, VQ_POLSITESEGARRAY, POLSITESEG, SEGMENTS, SITES, SITESEGATTS)        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_POLATTRIBUTES>, CATSCALAR, CATATTS)                    \
  ROW(ARRAY, VQ_POLSITEARRAY, CATSITE, SITES, CATSITEATTS)

#define VQ_MATERIALPORTTBXREV_MEMBERS(ROW)                                        \
  KELBRIN_KIND1_FORWARD(ROW)                                                      \
  KELBRIN_TBX_POLYMER_MEMBERS(ROW, KELBRIN_TBXREV_SITES, KELBRIN_TBXREV_SITE_SETS, KELBRIN_TBXREV_SITE_ARRAYS) \
  KELBRIN_KIND1_REVERSE(ROW)

class VQ_MATERIALPORTTBXREV : public VQ_TBXPORTBASE {
  KELBRIN_CONTAINER(VQ_MATERIALPORTTBXREV, VQ_TBXPORTBASE, "Port MATERIALPORTTBXREV", VQ_MATERIALPORTTBXREV_MEMBERS)
};

// The polymer port of kind 1 without reverse flow: the main port's members, then the polymer rows.
#define VQ_MATERIALPORTTBX_MEMBERS(ROW) \
  KELBRIN_MAIN_MEMBERS(ROW)             \
  KELBRIN_TBX_POLYMER_MEMBERS(ROW, KELBRIN_NO_ROWS, KELBRIN_NO_ROWS, KELBRIN_NO_ROWS)

class VQ_MATERIALPORTTBX : public VQ_TBXPORTBASE {
  KELBRIN_CONTAINER(VQ_MATERIALPORTTBX, VQ_TBXPORTBASE, "Port MATERIALPORTTBX", VQ_MATERIALPORTTBX_MEMBERS)
};

// The main port of kind 4, the jacket's inlet and outlet.
class VQ_MAINPORT : public VQ_KelbrinPort<4> {
  KELBRIN_CONTAINER(VQ_MAINPORT, VQ_KelbrinPort<4>, "Port MAINPORT", KELBRIN_MAIN_MEMBERS)
};

// A CI user attribute of a feed port: over substream, CI component and attribute element.
#define KELBRIN_USER_ATTRIBUTES(ROW, NAME) \
  ROW(ARRAY, VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE>, NAME, CISOLID, CISOLIDS, Elements("CAUSRATTS"))

// The feed port of kind 1 of the mixers and the reactor vessels: the material members and the
// slip, then the reverse-flow state; the vessels' solid substreams follow those in this one list:
// the NC (mass-based) and CI (mole-based) component lists, substream sets and distribution flags,
// then each kind's members over substream, component, size interval and attribute element.
#define VQ_QXPORT_MEMBERS(ROW)                                                                        \
  KELBRIN_KIND1_FORWARD(ROW)                                                                          \
  KELBRIN_KIND1_REVERSE(ROW)                                                                          \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, NCSOLIDS)                                                         \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, CISOLIDS)                                                         \
  ROW(MEMBER, VQ_INTEGERSET, NCSOLID)                                                                 \
  ROW(MEMBER, VQ_INTEGERSET, CISOLID)                                                                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, PSDCI)                                                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, PSDNC)                                                             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_NC, NCSOLID)                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MASS>, FM_NC, NCSOLID)                                                \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MASSFRACTION>, ZM_NC, NCSOLID, NCSOLIDS)                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOL_MASS>, VM_NC, NCSOLID)                                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MASS>, HM_NC, NCSOLID)                                                \
  ROW(ARRAY, VQ_ARRAY_II<VQ_MASSFRACTION>, PSD_NC, NCSOLID, Intervals(m_ncIntervals, "NINTERVALSNC")) \
  ROW(ARRAY, VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE>, PROXANAL, NCSOLID, NCSOLIDS, Elements("PROXANALATTS")) \
  ROW(ARRAY, VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE>, ULTANAL, NCSOLID, NCSOLIDS, Elements("ULTANALATTS"))   \
  ROW(ARRAY, VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE>, SULFANAL, NCSOLID, NCSOLIDS, Elements("SULFANALATTS")) \
  ROW(ARRAY, VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE>, GENANAL, NCSOLID, NCSOLIDS, Elements("GENANALATTS"))   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, T_CI, CISOLID)                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL>, F_CI, CISOLID)                                                  \
  ROW(ARRAY, VQ_ARRAY_IS<VQ_MOLEFRACTION>, Z_CI, CISOLID, CISOLIDS)                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_VOL_MOL>, V_CI, CISOLID)                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, H_CI, CISOLID)                                                  \
  ROW(ARRAY, VQ_ARRAY_II<VQ_MASSFRACTION>, PSD_CI, CISOLID, Intervals(m_ciIntervals, "NINTERVALSCI")) \
  KELBRIN_USER_ATTRIBUTES(ROW, CAUSR1) KELBRIN_USER_ATTRIBUTES(ROW, CAUSR2)                          \
  KELBRIN_USER_ATTRIBUTES(ROW, CAUSR3) KELBRIN_USER_ATTRIBUTES(ROW, CAUSR4)                          \
  KELBRIN_USER_ATTRIBUTES(ROW, CAUSR5) KELBRIN_USER_ATTRIBUTES(ROW, CAUSRA)                          \
  KELBRIN_USER_ATTRIBUTES(ROW, CAUSRB) KELBRIN_USER_ATTRIBUTES(ROW, CAUSRC)                          \
  KELBRIN_USER_ATTRIBUTES(ROW, CAUSRD) KELBRIN_USER_ATTRIBUTES(ROW, CAUSRE)

class VQ_QXPORT : public VQ_TBXPORTBASE {
  KELBRIN_CONTAINER(VQ_QXPORT, VQ_TBXPORTBASE, "Port QXPORT", VQ_QXPORT_MEMBERS)
  // The size intervals follow the simulation's interval counts as they stand at each round.
  long ExecuteAssignments(int a, int b) override {
    Intervals(m_ncIntervals, "NINTERVALSNC");
    Intervals(m_ciIntervals, "NINTERVALSCI");
    return VQ_TBXPORTBASE::ExecuteAssignments(a, b);
  }
  // The role words under which the mixers name the feed's members.
  KELBRIN_ALIAS(flow, F)
  KELBRIN_ALIAS(z, Z)
  KELBRIN_ALIAS(pres, P)
  KELBRIN_ALIAS(enth, H)
  KELBRIN_ALIAS(avrev, AVREV)
  KELBRIN_ALIAS(temprev, TREV)
  KELBRIN_ALIAS(enthrev, HREV)
  KELBRIN_ALIAS(zrev, ZREV)

 private:
  // The intervals 1..n of the simulation's global count `name` (none while it has no such global).
  VQ_INTEGERSET& Intervals(VQ_INTEGERSET& intervals, const char* name);
  // The simulation's attribute-element set `name`, or an empty set while it has no such global.
  VQ_Set& Elements(const char* name);
  VQ_INTEGERSET m_ncIntervals, m_ciIntervals;
  VQ_STRINGSET m_noElements;
};
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_QXPORT>)
VQ_MULTIPORT_CLASS(VQ_VQ_MIQXPORT, VQ_QXPORT);

// The property models that the column's stages and decanter hold. Compositions are over the
// model's own component list.
#define KELBRIN_STATE_MEMBERS(ROW) \
  ROW(MEMBER, VQ_TEMPERATURE, T)   \
  ROW(MEMBER, VQ_PRESSURE, P)
#define KELBRIN_COMPOSITION(ROW, NAME) ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, NAME, ComponentList())

#define KELBRIN_STATE_ALIASES   \
  KELBRIN_ALIAS(Temperature, T) \
  KELBRIN_ALIAS(Pressure, P)    \
  KELBRIN_ALIAS(temp, T)        \
  KELBRIN_ALIAS(pres, P)

// A flash stage's efficiency type, and the vapour entering it that a Murphree efficiency reads.
#define KELBRIN_MURPHREE_MEMBERS(ROW)  \
  ROW(MEMBER, VQ_EFFICTYPE, EFFTYPE)   \
  KELBRIN_COMPOSITION(ROW, YHYD)
#define KELBRIN_MURPHREE_ALIASES              \
  KELBRIN_ALIAS(EfficiencyType, EFFTYPE)      \
  KELBRIN_ALIAS(EnteringVapour, YHYD)

// Vapour-liquid flash.
#define VQ_PROPS_FLASH2_MEMBERS(ROW)             \
  KELBRIN_FLASH2_CORE(ROW)                       \
  ROW(MEMBER, VQ_VAPFRACTION_WIDE, VF_WIDE)      \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML)           \
  KELBRIN_MURPHREE_MEMBERS(ROW)                  \
  KELBRIN_POLYMER_MEMBERS(ROW)

class VQ_PROPS_FLASH2 : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH2, VQ_GENERICMODEL, "Model PROPS_FLASH2", VQ_PROPS_FLASH2_MEMBERS)
  KELBRIN_STATE_ALIASES
  KELBRIN_POLYMER_ALIASES
  KELBRIN_MURPHREE_ALIASES
  KELBRIN_ALIAS(Composition, Z)
  KELBRIN_ALIAS(LiquidFraction, LF)
  KELBRIN_ALIAS(VapourFraction, VF)
  KELBRIN_ALIAS(LiquidDensity, RHOL)
  KELBRIN_ALIAS(VapourDensity, RHOV)
  KELBRIN_ALIAS(LiquidWeight, MWL)
  KELBRIN_ALIAS(VapourWeight, MWV)
  KELBRIN_ALIAS(LiquidMassDensity, RHOML)
};

// The column's form of the flash: the plain flash already carries the liquid's mass density and
// the entering vapour, so it adds nothing of its own.
#define VQ_PROPS_FLASH2_EXT_MEMBERS(ROW)

class VQ_PROPS_FLASH2_EXT : public VQ_PROPS_FLASH2 {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH2_EXT, VQ_PROPS_FLASH2, "Model PROPS_FLASH2_EXT", VQ_PROPS_FLASH2_EXT_MEMBERS)
};

// Vapour-liquid-liquid flash, with the way it tells its two liquids apart; the free-water flash
// has the same members but those two.
#define KELBRIN_FLASH3_MEMBERS(ROW)              \
  KELBRIN_FLASH3_STATE(ROW)                      \
  ROW(MEMBER, VQ_VAPFRACTION_WIDE, VF_WIDE)      \
  KELBRIN_FLASH3_PHASES(ROW)                     \
  ROW(MEMBER, VQ_LIQIDMETHODPARAM, LIQIDMETHOD)  \
  ROW(MEMBER, VQ_STRINGSET, KEYCOMPS)            \
  KELBRIN_POLYMER_MEMBERS(ROW)

// What every model with two liquids offers under its role names.
#define KELBRIN_TWO_LIQUID_ROLES        \
  KELBRIN_STATE_ALIASES                 \
  KELBRIN_POLYMER_ALIASES               \
  KELBRIN_ALIAS(Composition, Z)         \
  KELBRIN_ALIAS(Liquid1Fraction, LF1)   \
  KELBRIN_ALIAS(Liquid2Fraction, LF2)

#define KELBRIN_FLASH3_ALIASES          \
  KELBRIN_TWO_LIQUID_ROLES              \
  KELBRIN_ALIAS(VapourFraction, VF)     \
  KELBRIN_ALIAS(Liquid1Density, RHOL1)  \
  KELBRIN_ALIAS(Liquid2Density, RHOL2)  \
  KELBRIN_ALIAS(VapourDensity, RHOV)    \
  KELBRIN_ALIAS(Liquid1Weight, MWL1)    \
  KELBRIN_ALIAS(Liquid2Weight, MWL2)    \
  KELBRIN_ALIAS(VapourWeight, MWV)

class VQ_PROPS_FLASH3 : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH3, VQ_GENERICMODEL, "Model PROPS_FLASH3", KELBRIN_FLASH3_MEMBERS)
  KELBRIN_FLASH3_ALIASES
};

#define KELBRIN_FLASH3_EXT_MEMBERS(ROW)      \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML1)      \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML2)

// The refinery stage reads the liquids' mass densities of its free-water flash, so the plain
// flash carries them, as the plain vapour-liquid flash carries its own.
#define VQ_PROPS_FLASH2W_MEMBERS(ROW)            \
  KELBRIN_FLASH3_STATE(ROW)                      \
  ROW(MEMBER, VQ_VAPFRACTION_WIDE, VF_WIDE)      \
  KELBRIN_FLASH3_PHASES(ROW)                     \
  KELBRIN_FLASH3_EXT_MEMBERS(ROW)                \
  KELBRIN_MURPHREE_MEMBERS(ROW)                  \
  KELBRIN_POLYMER_MEMBERS(ROW)

class VQ_PROPS_FLASH2W : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH2W, VQ_GENERICMODEL, "Model PROPS_FLASH2W", VQ_PROPS_FLASH2W_MEMBERS)
  KELBRIN_FLASH3_ALIASES
  KELBRIN_MURPHREE_ALIASES
};

class VQ_PROPS_FLASH3_EXT : public VQ_PROPS_FLASH3 {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH3_EXT, VQ_PROPS_FLASH3, "Model PROPS_FLASH3_EXT", KELBRIN_FLASH3_EXT_MEMBERS)
};

// The column's form of the free-water flash adds nothing of its own.
#define VQ_PROPS_FLASH2W_EXT_MEMBERS(ROW)

class VQ_PROPS_FLASH2W_EXT : public VQ_PROPS_FLASH2W {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH2W_EXT, VQ_PROPS_FLASH2W, "Model PROPS_FLASH2W_EXT", VQ_PROPS_FLASH2W_EXT_MEMBERS)
};

// The electrolyte flash with the liquid's mass density.
#define VQ_PROPS_EFLASH_EXT_MEMBERS(ROW) ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOML)
class VQ_PROPS_EFLASH_EXT : public VQ_PROPS_EFLASH {
  KELBRIN_CONTAINER(VQ_PROPS_EFLASH_EXT, VQ_PROPS_EFLASH, "Model PROPS_EFLASH_EXT", VQ_PROPS_EFLASH_EXT_MEMBERS)
};

// Single-phase liquid and vapour; the column names their members by the phase.
#define KELBRIN_PHASE_MEMBERS(ROW, H_TYPE, RHO_TYPE) \
  KELBRIN_STATE_MEMBERS(ROW)                         \
  KELBRIN_COMPOSITION(ROW, Z)                        \
  ROW(MEMBER, H_TYPE, H)                             \
  ROW(MEMBER, RHO_TYPE, RHO)                         \
  ROW(MEMBER, VQ_MOLWEIGHT, MW)

#define VQ_PROPS_LIQUID_MEMBERS(ROW)                               \
  KELBRIN_PHASE_MEMBERS(ROW, VQ_ENTH_MOL_LIQ, VQ_DENS_MOL_LIQ)     \
  ROW(MEMBER, VQ_DENS_MASS_LIQ, RHOM)                              \
  KELBRIN_POLYMER_MEMBERS(ROW)

class VQ_PROPS_LIQUID : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_LIQUID, VQ_GENERICMODEL, "Model PROPS_LIQUID", VQ_PROPS_LIQUID_MEMBERS)
  KELBRIN_STATE_ALIASES
  KELBRIN_POLYMER_ALIASES
  KELBRIN_ALIAS(X, Z)
  KELBRIN_ALIAS(HL, H)
  KELBRIN_ALIAS(RHOL, RHO)
  KELBRIN_ALIAS(MWL, MW)
  KELBRIN_ALIAS(RHOML, RHOM)
};

#define VQ_PROPS_VAPOR_MEMBERS(ROW)                              \
  KELBRIN_PHASE_MEMBERS(ROW, VQ_ENTH_MOL_VAP, VQ_DENS_MOL_VAP)   \
  KELBRIN_POLYMER_MEMBERS(ROW)

class VQ_PROPS_VAPOR : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_VAPOR, VQ_GENERICMODEL, "Model PROPS_VAPOR", VQ_PROPS_VAPOR_MEMBERS)
  KELBRIN_STATE_ALIASES
  KELBRIN_POLYMER_ALIASES
  KELBRIN_ALIAS(Y, Z)
  KELBRIN_ALIAS(HV, H)
  KELBRIN_ALIAS(RHOV, RHO)
  KELBRIN_ALIAS(MWV, MW)
};

// Solid phase: its state, composition, enthalpy and density over its own component list.
#define VQ_PROPS_SOLID_MEMBERS(ROW)                              \
  KELBRIN_PHASE_MEMBERS(ROW, VQ_ENTH_MOL_SOL, VQ_DENS_MOL_SOL)   \
  KELBRIN_POLYMER_MEMBERS(ROW)

class VQ_PROPS_SOLID : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_SOLID, VQ_GENERICMODEL, "Model PROPS_SOLID", VQ_PROPS_SOLID_MEMBERS)
  KELBRIN_STATE_ALIASES
  KELBRIN_POLYMER_ALIASES
};

// Liquid-liquid and liquid-free-water equilibrium; the column calls the overall composition X.
#define KELBRIN_TWO_LIQUID_MEMBERS(ROW)    \
  KELBRIN_STATE_MEMBERS(ROW)               \
  KELBRIN_COMPOSITION(ROW, X1)             \
  KELBRIN_COMPOSITION(ROW, X2)             \
  KELBRIN_COMPOSITION(ROW, Z)              \
  ROW(MEMBER, VQ_FRACTION, LF1)            \
  ROW(MEMBER, VQ_FRACTION, LF2)            \
  ROW(MEMBER, VQ_ENTH_MOL, H)              \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL1)        \
  ROW(MEMBER, VQ_ENTH_MOL_LIQ, HL2)        \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL1)      \
  ROW(MEMBER, VQ_DENS_MOL_LIQ, RHOL2)      \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL1)          \
  ROW(MEMBER, VQ_MOLWEIGHT, MWL2)          \
  KELBRIN_POLYMER_MEMBERS(ROW)

#define KELBRIN_TWO_LIQUID_ALIASES     \
  KELBRIN_TWO_LIQUID_ROLES             \
  KELBRIN_ALIAS(X, Z)

class VQ_PROPS_LLE : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_LLE, VQ_GENERICMODEL, "Model PROPS_LLE", KELBRIN_TWO_LIQUID_MEMBERS)
  KELBRIN_TWO_LIQUID_ALIASES
};

class VQ_PROPS_LWE : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_LWE, VQ_GENERICMODEL, "Model PROPS_LWE", KELBRIN_TWO_LIQUID_MEMBERS)
  KELBRIN_TWO_LIQUID_ALIASES
};

// The four-phase flash of the PVC reactor: the reactor only creates it, so it offers nothing
// beyond the generic model.
#define VQ_PROPS_FLASH4_MEMBERS(ROW)
class VQ_PROPS_FLASH4 : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_PROPS_FLASH4, VQ_GENERICMODEL, "Model PROPS_FLASH4", VQ_PROPS_FLASH4_MEMBERS)
};

// The global reaction configurations of the side reactions: the base that the reaction models
// name, and the configuration with the phases its reactions run in.
#define VQ_QGTRXNBASECFG_MEMBERS(ROW)
class VQ_QGTRXNBASECFG : public VQ_GENERICSTRUCTURE {
  KELBRIN_CONTAINER(VQ_QGTRXNBASECFG, VQ_GENERICSTRUCTURE, "Structure QGTRXNBASECFG", VQ_QGTRXNBASECFG_MEMBERS)
};

#define VQ_QGTRXNCFG_MEMBERS(ROW) ROW(MEMBER, VQ_STRINGSET, PHASES)
class VQ_QGTRXNCFG : public VQ_QGTRXNBASECFG {
  KELBRIN_CONTAINER(VQ_QGTRXNCFG, VQ_QGTRXNBASECFG, "Structure QGTRXNCFG", VQ_QGTRXNCFG_MEMBERS)
};

// The configuration model of a side reaction: its configuration, component weights, catalyst
// fraction and solid density, over its own component list.
#define VQ_QGTRXNCFGMODEL_MEMBERS(ROW)                             \
  ROW(STRUCTREF, VQ_QGTRXNBASECFG, RXNCFG)                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MW, ComponentList())        \
  ROW(MEMBER, VQ_CAT_FRACTION, CATFRAC)                            \
  ROW(MEMBER, VQ_DENS_MASS_SOL, RHOMS)
class VQ_QGTRXNCFGMODEL : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_QGTRXNCFGMODEL, VQ_GENERICMODEL, "Model QGTRXNCFGMODEL", VQ_QGTRXNCFGMODEL_MEMBERS)
};

// The rate model of a side reaction: its configuration and its index among the holder's side
// reactions, the state, and per phase the density, composition, volume fraction and rates.
#define VQ_QGTRXNMODEL_MEMBERS(ROW)                                       \
  ROW(STRUCTREF, VQ_QGTRXNBASECFG, RXNCFG)                                \
  ROW(MEMBER, VQ_INTEGERPARAMETER, RXNINDEX)                              \
  ROW(MEMBER, VQ_TEMPERATURE, T)                                          \
  ROW(MEMBER, VQ_PRESSURE, P)                                             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_DENS_MOL>, RHO, Phases())                      \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_MOLEFRACTION>, X, Phases(), ComponentList())  \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, VOLFRAC, Phases())                  \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_REACTION>, RATE, Phases(), ComponentList())
class VQ_QGTRXNMODEL : public VQ_GENERICMODEL {
  KELBRIN_CONTAINER(VQ_QGTRXNMODEL, VQ_GENERICMODEL, "Model QGTRXNMODEL", VQ_QGTRXNMODEL_MEMBERS)

 private:
  // The phases a configuration may name, which index the per-phase members.
  VQ_STRINGSET& Phases();
  VQ_STRINGSET m_phases{true};
};

// Ready-made instances that the library's containers use as they are.
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_MOLEFRACTION>)
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_NOTYPE>)
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_SEG_MASS>)
VQ_HOST_ARRAY(VQ_ARRAY_I<VQ_ENTH_MOL_SOL>)
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_POLATTRIBUTES>)
VQ_HOST_ARRAY(VQ_ARRAY_SS<VQ_POLATTRIBUTES>)
VQ_HOST_ARRAY(VQ_ARRAY_IS<VQ_POLATTRIBUTES>)
VQ_HOST_ARRAY(VQ_ARRAY_SIS<VQ_POLATTRIBUTES>)
VQ_HOST_ARRAY(VQ_ARRAY_I<VQ_POS_LARGE>)
extern template class VQ_GLOBALSTRUCTUREREFNAME<VQ_CHEMISTRY>;
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_STRINGPARAMETER>)
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_DENS_MOL>)
VQ_HOST_ARRAY(VQ_ARRAY_SS<VQ_REACTION>)
extern template class VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNBASECFG>;
extern template class VQ_GLOBALSTRUCTUREREFNAME<VQ_QGTRXNCFG>;
VQ_HOST_ARRAY(VQ_ARRAY_I<VQ_QGTRXNCFGMODEL>)
#define KELBRIN_SOLID_ARRAYS(X)             \
  X(VQ_ARRAY_I<VQ_TEMPERATURE>)             \
  X(VQ_ARRAY_I<VQ_FLOW_MASS>)               \
  X(VQ_ARRAY_IS<VQ_MASSFRACTION>)           \
  X(VQ_ARRAY_I<VQ_VOL_MASS>)                \
  X(VQ_ARRAY_I<VQ_ENTH_MASS>)               \
  X(VQ_ARRAY_II<VQ_MASSFRACTION>)           \
  X(VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE>)    \
  X(VQ_ARRAY_I<VQ_FLOW_MOL>)                \
  X(VQ_ARRAY_IS<VQ_MOLEFRACTION>)           \
  X(VQ_ARRAY_I<VQ_VOL_MOL>)                 \
  X(VQ_ARRAY_I<VQ_ENTH_MOL>)
KELBRIN_SOLID_ARRAYS(VQ_HOST_ARRAY)
