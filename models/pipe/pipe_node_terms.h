// What the discretised pipes' scripts write at every node: an equation under its statement's
// "VQ_Eqn" name, and the term of a node's element, which fails the pass naming it when the
// element is not there and then stands as 0.0 in an equation the pass never hands on.
#pragma once
#include "dsl.h"
#include "helpers.h"
#include "sink.h"

namespace vq_pipe_nodes {

inline void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

template <class A, class... Ix>
Expr At(EquationSink& s, A& array, Ix... ix) {
  return s.Term(array, ix...);
}

// The integers first to last as a loop takes them, the range made anew for each statement.
inline VQ_IntegerSetIter Range(int first, int last) { return VQ_IntegerSetIter(VQ_IntSetValue(first, last)); }

}  // namespace vq_pipe_nodes
