// Stand-in system model library: the container bases the generated classes derive from.
#pragma once
#include "vq_arrays.h"
#include "zqlexp.h"

// One host base: it registers nothing of its own, counts and builds nothing, and answers the
// derivation test for its own identity text only.
#define CORVANE_BASE(NAME, CHAIN, KIND, ID)                                                    \
  class NAME : public CHAIN {                                                                  \
   public:                                                                                     \
    explicit NAME(bool flag = true) { if (flag) Construct(); }                                 \
    static const char* VQ_ContainerId() { return ID; }                                         \
    void Construct() {}                                                                        \
    bool ContainerDerivesFrom(const char* text) override {                                     \
      return text && WVValue::CompareCI(text, ID) == 0;                                        \
    }                                                                                          \
    const char* VQ_DefaultDESCRIPTION() const override { return ID; }                          \
    const char* KindName() const override { return KIND; }                                     \
    std::string TypeName() const override { return #NAME; }                                    \
    NAME& operator*() { return *this; }                                                        \
  }

// Models, streams and structures carry the component list that the host gives them.
template <class Chain>
class VQ_ComponentHolderOf : public Chain {
 public:
  // The list has its place in the model, though no registered member: a holder's record on it
  // shows where it went, and one on a sub-model that does not exist is refused.
  VQ_ComponentHolderOf() { m_componentList.Place(this, "ComponentList", nullptr, VQ_DIR_NONE); }
  VQ_COMPONENTLISTNAME& ComponentList() { return m_componentList; }
  VQ_COMPONENTLISTNAME* ComponentListOf() override { return &m_componentList; }

 private:
  VQ_COMPONENTLISTNAME m_componentList;
};
using VQ_ComponentHolder = VQ_ComponentHolderOf<VQ_ModelTypeEx2>;

CORVANE_BASE(VQ_GENERICMODEL, VQ_ComponentHolder, "model", "Model GENERICMODEL");
CORVANE_BASE(VQ_GENERICSTREAM, VQ_ComponentHolder, "stream", "Stream GENERICSTREAM");
CORVANE_BASE(VQ_GENERICSTRUCTURE, VQ_ComponentHolderOf<VQ_StructureTypeEx>, "structure", "Structure GENERICSTRUCTURE");
CORVANE_BASE(VQ_GENERICPORT, VQ_PortTypeEx, "port", "Port GENERICPORT");
// The host's connection between two ports: a model of its own that a container may hold.
CORVANE_BASE(VQ_CONNECTION, VQ_ModelTypeEx2, "connection", "Model CONNECTION");

// Domains, sections and distributions -----------------------------------------------------------
// The host's members of these bases, one row each: ROW(KIND, TYPE, NAME, DESCRIPTION). An index
// set stands right before its array, so registration follows the row order.
#define CORVANE_DECL_MEMBER(TYPE, NAME) TYPE NAME{true};
#define CORVANE_DECL_ARRAY(TYPE, NAME) TYPE NAME;
#define CORVANE_DECL_VIRTUAL(TYPE, NAME) VQ_Virtual<TYPE> NAME;
#define CORVANE_DECL_EXTERNAL(TYPE, NAME) VQ_External<TYPE> NAME;
#define CORVANE_DECLARE_ROW(KIND, TYPE, NAME, DESC) CORVANE_DECL_##KIND(TYPE, NAME)
#define CORVANE_REGISTER_ROW(KIND, TYPE, NAME, DESC) NAME.AddProperty(this, #NAME, DESC, VQ_DIR_NONE, false);

#define CORVANE_MEMBERS_BASE(CLASS, CHAIN, ID, MEMBERS)                                        \
 public:                                                                                       \
  MEMBERS(CORVANE_DECLARE_ROW)                                                                 \
  explicit CLASS(bool flag = true) {                                                           \
    if (flag) Construct();                                                                     \
  }                                                                                            \
  static const char* VQ_ContainerId() { return ID; }                                           \
  /* A deriving container binds the virtual members before this registers them. */            \
  void Construct() { MEMBERS(CORVANE_REGISTER_ROW) }                                           \
  bool ContainerDerivesFrom(const char* text) override {                                       \
    return text && WVValue::CompareCI(text, ID) == 0;                                          \
  }                                                                                            \
  const char* VQ_DefaultDESCRIPTION() const override { return ID; }                            \
  const char* KindName() const override { return "model"; }                                    \
  std::string TypeName() const override { return #CLASS; }                                     \
  CLASS& operator*() { return *this; }

// The variable type of a distribution's partial derivatives.
class VQ_PARTIALDERIVATIVE : public VQ_REALVARIABLE {
 public:
  static const VQ_VariableTypeInfo kInfo;
  explicit VQ_PARTIALDERIVATIVE(bool flag = true) : VQ_REALVARIABLE(kInfo, flag) {}
};

// The domain's discretisation method: backward differences unless the user picks another.
class VQ_DISCRETIZATIONMETHODPARAM_DOMAIN : public VQ_STRINGPARAMETER {
 public:
  explicit VQ_DISCRETIZATIONMETHODPARAM_DOMAIN(bool flag = true) : VQ_STRINGPARAMETER(false) {
    if (flag) InitializeSystemAttributes();
  }
  VQ_Value* VQ_DefaultVALUE() const override;
  VQ_Value* VQ_DefaultVALID() const override;
  std::string TypeName() const override { return "VQ_DISCRETIZATIONMETHODPARAM_DOMAIN"; }
};

// One section of a domain: its start, spacing and node data. The first three are virtual.
#define VQ_SECTIONDATAMODEL_MEMBERS(ROW)                                   \
  ROW(VIRTUAL, VQ_REALPARAMETER, SECTIONSTART, nullptr)                     \
  ROW(VIRTUAL, VQ_REALPARAMETER, SECTIONSPACINGPREFERENCE, nullptr)         \
  ROW(VIRTUAL, VQ_REALPARAMETER, SECTIONSPACING, nullptr)                   \
  ROW(MEMBER, VQ_REALPARAMETER, SECTIONLENGTH, nullptr)                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, INTERVALCOUNT, nullptr)                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, FIRSTNODE, nullptr)                      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ELEMENTCOUNT, nullptr)                   \
  ROW(MEMBER, VQ_REALPARAMETER, MESHSIZE, nullptr)                          \
  ROW(MEMBER, VQ_INTEGERSET, SECTIONINTERIOR, nullptr)

class VQ_SECTIONDATAMODEL : public VQ_GENERICMODEL {
  CORVANE_MEMBERS_BASE(VQ_SECTIONDATAMODEL, VQ_GENERICMODEL, "Model SECTIONDATAMODEL", VQ_SECTIONDATAMODEL_MEMBERS)
};
VQ_HOST_ARRAY(VQ_ARRAY_I<VQ_SECTIONDATAMODEL>)
VQ_HOST_ARRAY(VQ_ARRAY_I<VQ_REALPARAMETER>)
VQ_HOST_ARRAY(VQ_ARRAY_I<VQ_REALVARIABLE>)
VQ_HOST_ARRAY(VQ_ARRAY_I<VQ_PARTIALDERIVATIVE>)
extern template class VQ_Virtual<VQ_ARRAY_I<VQ_SECTIONDATAMODEL>>;
extern template class VQ_Virtual<VQ_ARRAY_I<VQ_REALPARAMETER>>;
extern template class VQ_Virtual<VQ_ARRAY_I<VQ_REALVARIABLE>>;

// A one-dimensional domain of evenly spaced nodes 0..ENDNODE, one section. The end-node index is
// the domain length over the preferred spacing, rounded to the nearest integer (0 for a length of
// 0 or less); a spacing of 0 or less, or more nodes than a container may hold, is refused.
#define VQ_DOMAIN_MEMBERS(ROW)                                                                       \
  ROW(MEMBER, VQ_INTEGERSET, VQ_SECTION_SET1, nullptr)                                              \
  ROW(VIRTUAL, VQ_ARRAY_I<VQ_SECTIONDATAMODEL>, SECTION, nullptr)                                   \
  ROW(VIRTUAL, VQ_REALPARAMETER, LENGTH, "Domain length")                                           \
  ROW(VIRTUAL, VQ_REALPARAMETER, SPACINGPREFERENCE, "Preferred node spacing for domain")            \
  ROW(MEMBER, VQ_INTEGERSET, VQ_VALUE_SET1, nullptr)                                                \
  ROW(VIRTUAL, VQ_ARRAY_I<VQ_REALPARAMETER>, VALUE, "DO NOT EDIT - Location of each node in domain") \
  ROW(MEMBER, VQ_DISCRETIZATIONMETHODPARAM_DOMAIN, DISCRETIZATIONMETHOD, "Method used to calculate partial derivatives") \
  ROW(MEMBER, VQ_INTEGERPARAMETER, HIGHESTORDERDERIVATIVE, nullptr)                                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ENDNODE, "DO NOT EDIT - Index of the rightmost element in domain")

class VQ_DOMAIN : public VQ_ModelTypeEx2 {
  CORVANE_MEMBERS_BASE(VQ_DOMAIN, VQ_ModelTypeEx2, "Model DOMAIN", VQ_DOMAIN_MEMBERS)
  void SetDims() override;
  long ExecuteAssignments(int a, int b) override;
  // The end-node index that the current length and spacing give; a holder that has just set them
  // reads it before the domain's own next round.
  int EndNodeIndex();
};

// Values of one quantity at the nodes of the domain that XDOMAIN reaches, with their first
// partial derivatives DDX at the same nodes.
#define VQ_DISTRIBUTION1D_MEMBERS(ROW)                                       \
  ROW(EXTERNAL, VQ_DOMAIN, XDOMAIN, nullptr)                                  \
  ROW(MEMBER, VQ_INTEGERSET, VQ_VALUE_SET1, nullptr)                          \
  ROW(VIRTUAL, VQ_ARRAY_I<VQ_REALVARIABLE>, VALUE, nullptr)                   \
  ROW(MEMBER, VQ_INTEGERPARAMETER, HIGHESTORDERXDERIVATIVE, nullptr)          \
  ROW(MEMBER, VQ_INTEGERSET, VQ_DDX_SET1, nullptr)                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PARTIALDERIVATIVE>, DDX, nullptr)

class VQ_DISTRIBUTION1D : public VQ_ModelTypeEx2 {
  CORVANE_MEMBERS_BASE(VQ_DISTRIBUTION1D, VQ_ModelTypeEx2, "Model DISTRIBUTION1D", VQ_DISTRIBUTION1D_MEMBERS)
  void SetDims() override;
  long ExecuteAssignments(int a, int b) override;
};
extern template class VQ_External<VQ_DOMAIN>;
