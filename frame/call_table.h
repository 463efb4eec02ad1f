// A container's procedure calls as one compile-time table: each row the number in the call's
// name, how its procedure object is made (the constructor integer and the component list it
// takes), its group, the call identifier and the equation flag the host is handed. A call the
// table does not hold does not compile.
#pragma once
#include <initializer_list>
#include <string>

#include "helpers.h"
#include "sink.h"

namespace vq_frame {

// The component list a procedure object takes: none, the container's own, a solid substream's
// (the container's `NCSOLIDS` or `CISOLIDS`), or another list member that the row names.
// (In a namespace of their own, for a table's source to take them in one line.)
namespace lists {
enum class ListOf { None, Own, NcSolids, CiSolids, Member };
inline constexpr ListOf kNoList = ListOf::None, kList = ListOf::Own, kNc = ListOf::NcSolids,
                        kCi = ListOf::CiSolids;
}  // namespace lists
using namespace lists;

template <class M>
struct CallSite {
  int statement;
  ProcedureMaker (*make)(M& m);
  int mode;
  ListOf list;
  int group;
  int id;
  int flag;
};

template <class M, class P, int N, ListOf List>
ProcedureMaker MakeProcedure(M& m) {
  if constexpr (List == ListOf::Own) return Proc<P>(N, m.ComponentList());
  else if constexpr (List == ListOf::NcSolids) return Proc<P>(N, m.NCSOLIDS);
  else if constexpr (List == ListOf::CiSolids) return Proc<P>(N, m.CISOLIDS);
  else return Proc<P>(N);
}

// The row of call "VQ_Eqn<statement>": procedure P made with constructor integer N over List,
// in group `group`, handed identifier `id` and flag Flag.
template <class M, class P, int N, ListOf List, int Flag = 0>
constexpr CallSite<M> Site(int statement, int group, int id) {
  return {statement, &MakeProcedure<M, P, N, List>, N, List, group, id, Flag};
}

template <class M, class P, int N, VQ_COMPONENTLISTNAME M::*List>
ProcedureMaker MakeProcedureOn(M& m) {
  return Proc<P>(N, m.*List);
}

// The same row for a procedure made over the container's list member List.
template <class M, class P, int N, VQ_COMPONENTLISTNAME M::*List, int Flag = 0>
constexpr CallSite<M> SiteOn(int statement, int group, int id) {
  return {statement, &MakeProcedureOn<M, P, N, List>, N, ListOf::Member, group, id, Flag};
}

// The calls of the table Sites of container M.
template <class M, const auto& Sites>
struct CallTable {
  // Rows in the order of their statements, each identifier once.
  static constexpr bool Holds() {
    int previous = 0;
    for (const CallSite<M>& c : Sites) {
      if (c.statement <= previous) return false;
      previous = c.statement;
      for (const CallSite<M>& d : Sites)
        if (&d != &c && d.id == c.id) return false;
    }
    return true;
  }
  // Every use in the library initialises a constexpr value, so a statement that is not a call
  // fails to compile.
  // Not consteval: clang 14 does not take a consteval call on a template's parameter.
  static constexpr const CallSite<M>& SiteOf(int statement) {
    for (const CallSite<M>& c : Sites)
      if (c.statement == statement) return c;
    throw "not a call statement of the container";
  }
  // The call "VQ_Eqn<N>" with its arguments, as its row makes it.
  template <int N>
  static void Call(EquationSink& s, M& m, ArgList args) {
    constexpr const CallSite<M>* c = &SiteOf(N);
    std::string room;
    s.call(c->group, EquationName(N, room), c->id, c->flag, c->make(m), args);
  }
  // The same, its arguments these members in order (the inputs, then the outputs).
  template <int N>
  static void Call(EquationSink& s, M& m, std::initializer_list<VQ_VarParam*> args) {
    Call<N>(s, m, [&](ProcedureArgs& a) {
      for (VQ_VarParam* v : args) a.Argument(*v);
    });
  }
};

}  // namespace vq_frame
