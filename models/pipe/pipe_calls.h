// The lumped pipes' procedure calls: each pipe's call sites as one table (the number of the
// call's name, its statement or group, the call identifier and flag the host is handed, and how
// its object is made), and the argument lists the pipes pass alike. The property procedures take
// the pipe's own component list.
#pragma once
#include <initializer_list>

#include "catalogue.h"
#include "kelbrin_procedures.h"
#include "models/relief/relief_shared.h"

namespace vq_pipe {

template <class Pipe>
struct CallSite {
  int number;
  int statement;
  int id;
  int flag;
  ProcedureMaker (*make)(Pipe& m);
};
template <class Pipe, class P, int Mode>
ProcedureMaker Plain(Pipe&) {
  return Proc<P>(Mode);
}
template <class Pipe, class P>
ProcedureMaker Listed(Pipe& m) {
  return Proc<P>(0, m.ComponentList());
}
// The same for a procedure that the pipe hands another mode.
template <class Pipe, class P, int Mode>
ProcedureMaker ListedIn(Pipe& m) {
  return Proc<P>(Mode, m.ComponentList());
}

// The call named N of a pipe whose table is Sites; a name the table does not hold does not compile.
template <class Pipe, const auto& Sites>
struct Calls {
  static consteval const CallSite<Pipe>& SiteOf(int number) {
    for (const CallSite<Pipe>& c : Sites)
      if (c.number == number) return c;
    throw "not a call of the pipe";
  }
  template <int N>
  static void Call(EquationSink& s, Pipe& m, ArgList args) {
    constexpr const CallSite<Pipe>* c = &SiteOf(N);
    s.call(c->statement, EquationName(N), c->id, c->flag, c->make(m), args);
  }
};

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
