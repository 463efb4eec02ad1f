// The argument lists the pipes' procedure calls pass alike; each pipe keeps its calls in one table
// of the frame's form (call_table.h), the property procedures over the pipe's own component list.
#pragma once
#include <initializer_list>

#include "call_table.h"
#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/relief/relief_shared.h"

namespace vq_pipe {

// A node's element as a procedure argument, skipped (the pass failed) when it is missing.
template <class A, class... Ix>
void Arg(ProcedureArgs& a, EquationSink& s, A& array, Ix... ix) {
  if (auto* e = s.Element(array, ix...)) a.Argument(static_cast<VQ_VarParam&>(*e));
}

// A property at a temperature, a pressure and a composition over the pipe's list, and its output.
struct PropertyCall {
  VQ_VarParam& T;
  VQ_VarParam& P;
  VQ_ARRAY_S<VQ_MOLEFRACTION>& x;
  const WVValue& list;
  VQ_VarParam& out;
  void operator()(ProcedureArgs& a) const {
    relief::StateInputs(a, T, P, x, list);
    a.Argument(out);
  }
};

// The arguments of a call whose inputs and output are single members, the output last.
struct Scalars {
  std::initializer_list<VQ_VarParam*> members;
  void operator()(ProcedureArgs& a) const {
    for (VQ_VarParam* v : members) a.Argument(*v);
  }
};

}  // namespace vq_pipe
