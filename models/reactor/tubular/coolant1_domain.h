// The length domain, its section and the four distributions of the coolant with a length
// profile. Each only binds the virtual members of its host base to members of its own, before
// the base registers them; the base does all the rest.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "container.h"
#include "kelbrin_models.h"

#define VQ_VQ_VSECTION_MEMBERS(ROW)                      \
  ROW(BOUND, VQ_REALPARAMETER, SECTIONSTART_)            \
  ROW(BOUND, VQ_REALPARAMETER, SECTIONSPACINGPREFERENCE_) \
  ROW(BOUND, VQ_REALPARAMETER, SECTIONSPACING_)

class VQ_VQ_VSECTION : public VQ_Frame<VQ_VQ_VSECTION, VQ_SECTIONDATAMODEL> {
  VQ_CONTAINER(VQ_VQ_VSECTION, "Model", "VQ_VSECTION", VQ_VQ_VSECTION_MEMBERS)
  void BindVirtuals() {
    SECTIONSTART.SetVirtual(&SECTIONSTART_);
    SECTIONSPACINGPREFERENCE.SetVirtual(&SECTIONSPACINGPREFERENCE_);
    SECTIONSPACING.SetVirtual(&SECTIONSPACING_);
  }
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

// The arrays these containers are the first to hold, and the one of node pressures that the
// stripper compiles.
#define VQ_COOLANT1_DOMAIN_ARRAYS(X)              \
  X(VQ_ARRAY_I<VQ_VQ_VSECTION>)                   \
  X(VQ_ARRAY_IS<VQ_VQ_VFC_TUBRX_COOLANT1>)        \
  X(VQ_ARRAY_I<VQ_VQ_VFH_TUBRX_COOLANT1>)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_VQ_VSECTION>)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_PRESSURE>)

#define VQ_VQ_VXLEN_TUBRX_COOLANT1_MEMBERS(ROW)           \
  ROW(BOUND, VQ_ARRAY_I<VQ_VQ_VSECTION>, SECTION_)         \
  ROW(BOUND, VQ_REALPARAMETER, LENGTH_)                    \
  ROW(BOUND, VQ_REALPARAMETER, SPACINGPREFERENCE_)         \
  ROW(BOUND, VQ_ARRAY_I<VQ_REALPARAMETER>, VALUE_)

class VQ_VQ_VXLEN_TUBRX_COOLANT1 : public VQ_Frame<VQ_VQ_VXLEN_TUBRX_COOLANT1, VQ_DOMAIN> {
  VQ_CONTAINER(VQ_VQ_VXLEN_TUBRX_COOLANT1, "Model", "VQ_VXLEN_TUBRX_COOLANT1", VQ_VQ_VXLEN_TUBRX_COOLANT1_MEMBERS)
  void BindVirtuals() {
    SECTION.SetVirtual(&SECTION_);
    LENGTH.SetVirtual(&LENGTH_);
    SPACINGPREFERENCE.SetVirtual(&SPACINGPREFERENCE_);
    VALUE.SetVirtual(&VALUE_);
  }
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

// A distribution over the coolant's length: its node values, of type ELEMENT, under the base's
// VALUE.
#define VQ_COOLANT1_DISTRIBUTION(CLASS, NAME, ELEMENT)                 \
  class CLASS : public VQ_Frame<CLASS, VQ_DISTRIBUTION1D> {            \
   public:                                                             \
    using Values = VQ_ARRAY_I<ELEMENT>;                                \
    VQ_CONTAINER(CLASS, "Model", NAME, VQ_COOLANT1_DISTRIBUTION_MEMBERS) \
    void BindVirtuals() { VALUE.SetVirtual(&VALUE_); }                 \
    void AssignValues(Assigner&) {}                                    \
    void Eqns(EquationSink&) {}                                        \
  }
#define VQ_COOLANT1_DISTRIBUTION_MEMBERS(ROW) ROW(BOUND, Values, VALUE_)

VQ_COOLANT1_DISTRIBUTION(VQ_VQ_VP_TUBRX_COOLANT1, "VQ_VP_TUBRX_COOLANT1", VQ_PRESSURE);
VQ_COOLANT1_DISTRIBUTION(VQ_VQ_VH_TUBRX_COOLANT1, "VQ_VH_TUBRX_COOLANT1", VQ_ENTH_MOL);
VQ_COOLANT1_DISTRIBUTION(VQ_VQ_VFH_TUBRX_COOLANT1, "VQ_VFH_TUBRX_COOLANT1", VQ_ENTHFLOW);
VQ_COOLANT1_DISTRIBUTION(VQ_VQ_VFC_TUBRX_COOLANT1, "VQ_VFC_TUBRX_COOLANT1", VQ_FLOW_MOL);

VQ_EXTERN_ARRAY(VQ_ARRAY_IS<VQ_VQ_VFC_TUBRX_COOLANT1>)
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_VQ_VFH_TUBRX_COOLANT1>)
