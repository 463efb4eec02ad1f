// The argument blocks of the discretised pipes' procedure calls at a node: a node's element as an
// argument, skipped (the pass has failed naming it) when it is missing, and a state property's
// inputs, a temperature, the node's pressure and the node's composition over the pipe's list.
#pragma once
#include "helpers.h"
#include "sink.h"

namespace vq_pipe {

template <class A, class... Ix>
void Arg(ProcedureArgs& a, EquationSink& s, A& array, Ix... ix) {
  if (auto* e = s.Element(array, ix...)) a.Argument(static_cast<VQ_VarParam&>(*e));
}

template <class Pipe>
void NodeState(ProcedureArgs& a, EquationSink& s, Pipe& m, VQ_VarParam& T, int i, VQ_ARRAY_IS<VQ_MOLEFRACTION>& x) {
  const WVValue& list = s.Value(m.ComponentList().Components());
  a.Argument(T);
  Arg(a, s, m.P_, i);
  a.Argument();
  a.SetDimensionSize(SizeOfSet(list));
  for (VQ_StringSetIter c(list); c.Next();)
    if (auto* e = s.Element(x, i, s.Value(c))) a.Element(*e);
}

}  // namespace vq_pipe
