// Sums over sets and unions of values, each described once as data. A sum names the set it runs
// over and the element it takes for a member; the same row gives the number on current values
// (for the exported Sigma functions, a one-line forwarder each) and the SIGMA list of the
// equation that holds it. A union fills the caller's kept result from a range of values.
#pragma once
#include <type_traits>

#include "dsl.h"
#include "sink.h"
#include "zqlexp.h"

namespace vq_frame {

// Member is const char* over a set of names, int over an integer set; Outer are the members of
// enclosing loops that the element also takes (a segment, for a sum over sites).
template <class M, class Member, class... Outer>
struct Sum {
  using Iter = std::conditional_t<std::is_same_v<Member, int>, VQ_IntegerSetIter, VQ_StringSetIter>;
  VQ_Set& (*over)(M& m);
  VQ_REALVARIABLE& (*term)(M& m, Outer... outer, Member member);

  double Value(M& m, Outer... outer) const {
    double sum = 0.0;
    for (Iter i(over(m).v()); i.Next();) sum += term(m, outer..., i.v()).v();
    return sum;
  }
  // The list as a pass of the equations reads the set and its members.
  Expr List(EquationSink& s, M& m, Outer... outer) const {
    return ListOver(EOP_SIGMA, Iter(s.Value(over(m))), [&](Iter& i) { return Expr(term(m, outer..., s.Value(i))); });
  }
};

// The union of the one-element sets {value(i)} for i from 1 to n, into result: emptied first, so
// every call rebuilds it, and an empty range leaves it empty.
template <class F>
VQ_SetValue& UniteRange(VQ_SetValue& result, int n, F&& value) {
  result.Clear(0);
  for (int i = 1; i <= n; ++i) {
    VQ_SetValue one(static_cast<int>(value(i)));
    if (i == 1) result = one;
    else result += one;
  }
  return result;
}

}  // namespace vq_frame
