// A variable distributed over the nodes of a reversible domain, with its first and second partial
// derivatives and its interval integrals tied to the node values by the domain's method.
#pragma once
#include "models/domain/domainrev.h"

#define VQ_DISTRIBUTION1DREV_MEMBERS(ROW)                                                          \
  ROW(EXTERNAL, VQ_DOMAINREV, XDOMAIN)                                                              \
  ROW(VIRTUAL, VQ_ARRAY_I<VQ_REALVARIABLE>, VALUE, "Variable value at a node point", VQ_VALUE_SET1) \
  ROW(ISET, VQ_INTEGERSET, VQ_VALUE_SET1, VALUE)                                                    \
  ROW(MEMBER, VQ_INTEGERPARAMETER, HIGHESTORDERXDERIVATIVE, nullptr)                                \
  ROW(MEMBER, VQ_INTEGERPARAMETER, HIGHESTORDERXDERIVATIVEUSED, nullptr)                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, DIRECTION, nullptr, VQ_DIRECTION_SET1)                    \
  ROW(ISET, VQ_INTEGERSET, VQ_DIRECTION_SET1, DIRECTION)                                            \
  ROW(MEMBER, VQ_STRINGSET, INTEGRALS, "Integrals to be calculated. Valid value: idx")             \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PARTIALDERIVATIVE>, DDX, "1st-order partial deriv wrt x", VQ_DDX_SET1)   \
  ROW(ISET, VQ_INTEGERSET, VQ_DDX_SET1, DDX)                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PARTIALDERIVATIVE>, D2DX2, "2nd-order partial deriv wrt x", VQ_D2DX2_SET1) \
  ROW(ISET, VQ_INTEGERSET, VQ_D2DX2_SET1, D2DX2)                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REALVARIABLE>, IDX, "integral of distributed variable over X domain", VQ_IDX_SET1) \
  ROW(ISET, VQ_INTEGERSET, VQ_IDX_SET1, IDX)

class VQ_DISTRIBUTION1DREV : public VQ_Frame<VQ_DISTRIBUTION1DREV, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_DISTRIBUTION1DREV, "Model", "DISTRIBUTION1DREV", VQ_DISTRIBUTION1DREV_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
};
// The host's array of partial derivatives, which this container is the first to hold: both
// handle instances over it come from the library.
