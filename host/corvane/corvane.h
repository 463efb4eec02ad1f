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

// Models and streams carry the component list that the host gives them.
class VQ_ComponentHolder : public VQ_ModelTypeEx2 {
 public:
  VQ_COMPONENTLISTNAME& ComponentList() { return m_componentList; }
  VQ_COMPONENTLISTNAME* ComponentListOf() override { return &m_componentList; }

 private:
  VQ_COMPONENTLISTNAME m_componentList;
};

CORVANE_BASE(VQ_GENERICMODEL, VQ_ComponentHolder, "model", "Model GENERICMODEL");
CORVANE_BASE(VQ_GENERICSTREAM, VQ_ComponentHolder, "stream", "Stream GENERICSTREAM");
CORVANE_BASE(VQ_GENERICSTRUCTURE, VQ_StructureTypeEx, "structure", "Structure GENERICSTRUCTURE");
CORVANE_BASE(VQ_GENERICPORT, VQ_PortTypeEx, "port", "Port GENERICPORT");
// The host's connection between two ports: a model of its own that a container may hold.
CORVANE_BASE(VQ_CONNECTION, VQ_ModelTypeEx2, "connection", "Model CONNECTION");
