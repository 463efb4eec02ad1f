// A state property's inputs at a node of a discretised pipe: a temperature, the node's pressure and
// the node's composition over the pipe's list as one array argument.
#pragma once
#include "helpers.h"
#include "models/pipe/pipe_calls.h"
#include "sink.h"

namespace vq_pipe {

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
