// A one-dimensional domain cut into sections, with its nodes placed for one of ten
// discretisation methods. It states no equations: its assignments compute every node.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "container.h"
#include "kelbrin.h"

VQ_TEXT_OPTION_TYPE(VQ_DISCRETIZATIONMETHODPARAM_DOMAINREV, "BFD1",
                    "BFD1\"BFD2\"CFD2\"CFD4\"FFD1\"FFD2\"OCFE2\"OCFE3\"OCFE4\"UBFD4\"");
VQ_INTEGER_LOWER_TYPE(VQ_NUMSECTIONSPARAM_DOMAINREV, 1, 1);
VQ_INTEGER_LOWER_TYPE(VQ_POLYPOINTSPARAM_DOMAINREV, 0, 0);

// Half away from zero; a quotient that is not a finite int gives the smallest int.
int RoundToInt(double x);

#define VQ_DOMAINREV_MEMBERS(ROW)                                                                   \
  ROW(VIRTUAL, VQ_ARRAY_I<VQ_SECTIONDATAMODEL>, SECTION, nullptr, VQ_SECTION_SET1)                 \
  ROW(ISET, VQ_INTEGERSET, VQ_SECTION_SET1, SECTION)                                                \
  ROW(VIRTUAL, VQ_REALPARAMETER, LENGTH, "Domain length")                                           \
  ROW(VIRTUAL, VQ_REALPARAMETER, SPACINGPREFERENCE, "Preferred node spacing for domain")            \
  ROW(VIRTUAL, VQ_ARRAY_I<VQ_REALPARAMETER>, VALUE, "DO NOT EDIT - Location of each node in domain", \
      VQ_VALUE_SET1)                                                                                \
  ROW(ISET, VQ_INTEGERSET, VQ_VALUE_SET1, VALUE)                                                    \
  ROW(MEMBER, VQ_DISCRETIZATIONMETHODPARAM_DOMAINREV, DISCRETIZATIONMETHOD,                         \
      "Method used to calculate partial derivatives")                                               \
  ROW(MEMBER, VQ_YESNO, USESMOOTHING, "Use smoothing to switch from forward to backward differencing") \
  ROW(MEMBER, VQ_NUMSECTIONSPARAM_DOMAINREV, NUMSECTIONS, "Number of sections in the domain")       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, MINNODECOUNT, nullptr)                                           \
  ROW(MEMBER, VQ_POLYPOINTSPARAM_DOMAINREV, NUMPOLYPOINTS, nullptr)                                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALPARAMETER>, POLYPOINT, nullptr, VQ_POLYPOINT_SET1)                   \
  ROW(ISET, VQ_INTEGERSET, VQ_POLYPOINT_SET1, POLYPOINT)                                            \
  ROW(MEMBER, VQ_INTEGERPARAMETER, HIGHESTORDERDERIVATIVE, nullptr)                                 \
  ROW(MEMBER, VQ_INTEGERSET, INTERIOR, nullptr)                                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, ENDNODE, "DO NOT EDIT - Index of the rightmost element in domain")

class VQ_DOMAINREV : public VQ_Frame<VQ_DOMAINREV, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_DOMAINREV, "Model", "DOMAINREV", VQ_DOMAINREV_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink&) {}

  // The generated sums and unions that the assignments read.
  double Sigma109760464();
  double Sigma109760704();
  double Sigma109808504(VQ_IntegerSetIter& i);
  const VQ_SetValue& UnionFn109754824(VQ_IntegerSetIter& i);
  const VQ_SetValue& UnionFn109757424();

  // The number of inner points the current method computes with: none for the first-order
  // differences, whatever an earlier method left in NUMPOLYPOINTS.
  int InnerPoints();
  bool IsMethod(const char* const* methods) const;
};

// The domain a model declares for a length coordinate: the same object under its own identity.
#define VQ_LENGTHDOMAINREV_MEMBERS(ROW)
class VQ_LENGTHDOMAINREV : public VQ_Frame<VQ_LENGTHDOMAINREV, VQ_DOMAINREV> {
  VQ_CONTAINER(VQ_LENGTHDOMAINREV, "Model", "LENGTHDOMAINREV", VQ_LENGTHDOMAINREV_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

