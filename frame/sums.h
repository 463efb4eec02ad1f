// Sums over sets and unions of values, each described once as data. A sum names the set it runs
// over and the element it takes for a member; the same row gives the number on current values
// (for the exported Sigma functions, a one-line forwarder each) and the SIGMA list of the
// equation that holds it. A union fills the caller's kept result from a range of values.
#pragma once
#include <cmath>
#include <type_traits>

#include "dsl.h"
#include "helpers.h"
#include "sink.h"
#include "zqlexp.h"

namespace vq_frame {

// Member is const char* over a set of names, int over an integer set; Outer are the members of
// enclosing loops that the element also takes (a segment, for a sum over sites).
// A sum may take a product of two elements as its term (factor), may add a parameter to the
// first element before the product (added, as a floor that keeps a flow off zero), and may run
// over only those members of its set that a second set also holds (within, for sets of names),
// or that neither of two others holds (without), or both.
template <class M, class Member, class... Outer>
struct Sum {
  using Iter = std::conditional_t<std::is_same_v<Member, int>, VQ_IntegerSetIter, VQ_StringSetIter>;
  using Element = VQ_REALVARIABLE& (*)(M& m, Outer... outer, Member member);
  VQ_Set& (*over)(M& m);
  Element term;
  Element factor = nullptr;
  VQ_Set& (*within)(M& m) = nullptr;
  VQ_REALPARAMETER& (*added)(M& m) = nullptr;
  VQ_Set& (*without[2])(M& m) = {nullptr, nullptr};

  // Each term added as (first + added) * second factor + sum.
  double Value(M& m, Outer... outer) const {
    double sum = 0.0;
    for (Iter i = Members(m, [](VQ_Set& set) -> const WVValue& { return set.v(); }); i.Next();) {
      double x = term(m, outer..., i.v()).v();
      if (added) x = x + added(m).v();
      sum = factor ? x * factor(m, outer..., i.v()).v() + sum : x + sum;
    }
    return sum;
  }
  // The list as a pass of the equations reads the set and its members.
  Expr List(EquationSink& s, M& m, Outer... outer) const {
    return ListOver(EOP_SIGMA, Members(m, [&](VQ_Set& set) -> const WVValue& { return s.Value(set); }), [&](Iter& i) {
      Member member = s.Value(i);
      Expr first = added ? Expr(term(m, outer..., member)) + Expr(added(m)) : Expr(term(m, outer..., member));
      if (factor) return first * Expr(factor(m, outer..., member));
      return first;
    });
  }

 private:
  template <class Read>
  Iter Members(M& m, Read&& read) const {
    if constexpr (std::is_same_v<Member, const char*>) {
      if (without[0])
        return Remaining(read(over(m)), read(without[0](m)), read(without[1](m)), within ? &read(within(m)) : nullptr);
      if (within) return Common(read(over(m)), read(within(m)));
    }
    return Iter(read(over(m)));
  }
};

// The smallest element over a set, of integers or of names (a multiport's connections), or the
// smallest ratio of an element to a denominator where the row gives one. Asked for position n
// (counted from 0) instead, it tells whether that member's item equals x exactly (1.0 or 0.0) and
// stops there; n = -1 asks for the minimum, and a set without position n gives the largest double.
template <class M, class Member = int>
struct Minimum {
  using Iter = std::conditional_t<std::is_same_v<Member, int>, VQ_IntegerSetIter, VQ_StringSetIter>;
  VQ_Set& (*over)(M& m);
  VQ_REALVARIABLE& (*numerator)(M& m, Member member);
  VQ_REALVARIABLE& (*denominator)(M& m) = nullptr;

  double Value(M& m, int n, double x) const {
    double smallest = 1.7976931348623157e+308;
    const bool position = n != -1;
    for (Iter i(over(m).v()); i.Next();) {
      double item = numerator(m, i.v()).v();
      if (denominator) item = item / denominator(m).v();
      if (!position) smallest = min(smallest, item);  // a NaN on either side replaces the minimum
      else if (n == 0) return item == x ? 1.0 : 0.0;
      else --n;
    }
    return smallest;
  }
  Expr List(EquationSink& s, M& m) const {
    return ListOver(EOP_MINLIST, Iter(s.Value(over(m))), [&](Iter& i) {
      Expr item(numerator(m, s.Value(i)));
      if (denominator) return item / Expr(denominator(m));
      return item;
    });
  }
};

// A product over a set of max(base, floor) ^ exponent. Its value may leave out the member at one
// position (counted from 0); a position outside the set leaves out none.
template <class M, class Member, class... Outer>
struct PowerProduct {
  using Iter = std::conditional_t<std::is_same_v<Member, int>, VQ_IntegerSetIter, VQ_StringSetIter>;
  using Element = VQ_REALVARIABLE& (*)(M& m, Outer... outer, Member member);
  VQ_Set& (*over)(M& m);
  Element base;
  Element exponent;
  double floor;

  double Value(M& m, int skip, Outer... outer) const {
    double product = 1.0;
    int position = skip;
    for (Iter i(over(m).v()); i.Next(); --position)
      if (position != 0)
        product *= std::pow(max(base(m, outer..., i.v()).v(), floor), exponent(m, outer..., i.v()).v());
    return product;
  }
  Expr List(EquationSink& s, M& m, Outer... outer) const {
    return ListOver(EOP_PRODUCT, Iter(s.Value(over(m))), [&](Iter& i) {
      return pow(Max(base(m, outer..., s.Value(i)), floor), exponent(m, outer..., s.Value(i)));
    });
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
