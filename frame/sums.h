// Sums over sets and unions of values, each described once as data. A sum names the set it runs
// over and the element it takes for a member; the same row gives the number on current values
// (for the exported Sigma functions, a one-line forwarder each) and the SIGMA list of the
// equation that holds it. A union fills the caller's kept result from a range of values.
#pragma once
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "dsl.h"
#include "helpers.h"
#include "sink.h"
#include "zqlexp.h"

namespace vq_frame {

// The current value of an element that a list reads on current values: one that does not exist is
// a clear error, never the value of the stand-in an array hands out for it.
inline double Present(VQ_REALVARIABLE& element) {
  if (element.IsAbsent()) throw std::out_of_range(element.Path() + ": no such element");
  return element.v();
}
inline double Present(VQ_REALPARAMETER& element) {
  if (element.IsAbsent()) throw std::out_of_range(element.Path() + ": no such element");
  return element.v();
}

// Member is const char* over a set of names, int over an integer set; Outer are the members of
// enclosing loops that the element also takes (a segment, for a sum over sites).
// A sum may take a product of two elements as its term (factor), may add a parameter to the
// first element before the product (added, as a floor that keeps a flow off zero), and may run
// over only those members of its set that a second set also holds (within), or that neither of
// two others holds (without, for sets of names), or both. A longer product nests to the left,
// (term * factor) * (third * fourth), where fourth, a percentage when `share` is set, enters as the
// share left of it, (1 - 0.01 * fourth); a constant `scale` (0 for none) multiplies the item last,
// written before it in the list (0.001 * (flow * enthalpy)), as the equations state it.
// A parameter element (`weight`, such as a segment's parachor) may stand before it all, weight * item.
// A sum whose element names a fixed member of another set (an attribute, the enclosing loop's
// member) may say whether that member is there (`holds`): when it is not, the list has no item.
template <class M, class Member, class... Outer>
struct Sum {
  using Iter = std::conditional_t<std::is_same_v<Member, int>, VQ_IntegerSetIter, VQ_StringSetIter>;
  using Element = VQ_REALVARIABLE& (*)(M& m, Outer... outer, Member member);
  using Parameter = VQ_REALPARAMETER& (*)(M& m, Outer... outer, Member member);
  VQ_Set& (*over)(M& m);
  Element term;
  Element factor = nullptr;
  VQ_Set& (*within)(M& m) = nullptr;
  VQ_REALPARAMETER& (*added)(M& m) = nullptr;
  VQ_Set& (*without[2])(M& m) = {nullptr, nullptr};
  Element third = nullptr;
  Element fourth = nullptr;
  bool share = false;
  double scale = 0.0;
  Parameter weight = nullptr;
  bool (*holds)(M& m, Outer... outer) = nullptr;
  // A sum over the points `first` to points - beforeLast instead of a set, the bounds read from
  // the count where the sum is taken.
  VQ_INTEGERPARAMETER& (*points)(M& m) = nullptr;
  int first = 0;
  int beforeLast = 0;

  // Each item added as weight * (((first + added) * factor) * (third * fourth) * scale) + sum.
  double Value(M& m, Outer... outer) const {
    double sum = 0.0;
    if (holds && !holds(m, outer...)) return sum;
    for (Iter i = Members(m, [](auto& x) -> decltype(auto) { return x.v(); }); i.Next();) {
      double x = Present(term(m, outer..., i.v()));
      if (added) x = x + added(m).v();
      if (factor) x = x * Present(factor(m, outer..., i.v()));
      if (third) {
        double y = Present(third(m, outer..., i.v()));
        if (fourth) {
          const double z = Present(fourth(m, outer..., i.v()));
          y = y * (share ? 1.0 - 0.01 * z : z);
        }
        x = x * y;
      }
      if (scale != 0.0) x = x * scale;
      if (weight) x = Present(weight(m, outer..., i.v())) * x;
      sum = x + sum;
    }
    return sum;
  }
  // The list as a pass of the equations reads the set and its members.
  Expr List(EquationSink& s, M& m, Outer... outer) const {
    if (holds && !s.Decide("a list's fixed member is in its set", holds(m, outer...))) return ExprList(EOP_SIGMA).end();
    return ListOver(EOP_SIGMA, Members(m, [&](auto& x) -> decltype(auto) { return s.Value(x); }), [&](Iter& i) {
      Member member = s.Value(i);
      Expr item = added ? Expr(term(m, outer..., member)) + Expr(added(m)) : Expr(term(m, outer..., member));
      if (factor) item = std::move(item) * Expr(factor(m, outer..., member));
      if (third) {
        Expr by(third(m, outer..., member));
        if (fourth) {
          Expr last(fourth(m, outer..., member));
          by = std::move(by) * (share ? I(1) - R(0.01) * std::move(last) : std::move(last));
        }
        item = std::move(item) * std::move(by);
      }
      if (scale != 0.0) item = R(scale) * std::move(item);
      if (weight) item = Expr(weight(m, outer..., member)) * std::move(item);
      return item;
    });
  }

 private:
  template <class Read>
  Iter Members(M& m, Read&& read) const {
    if constexpr (std::is_same_v<Member, const char*>) {
      if (without[0])
        return Remaining(read(over(m)), read(without[0](m)), read(without[1](m)), within ? &read(within(m)) : nullptr);
      if (within) return Common(read(over(m)), read(within(m)));
    } else {
      if (points) return Iter(VQ_IntSetValue(first, read(points(m)) - beforeLast));
      if (within) return CommonIntegers(read(over(m)), read(within(m)));
    }
    return Iter(read(over(m)));
  }
};

// A sum over the members c of a set and, for each, over the members s of a second set that c
// gives (a feed's substreams): each item the product element(c, s) * factor(c, s), nested to the
// left, with a constant `scale` (0 for none) applied last, before the product in the list.
template <class M, class Member, class Inner>
struct NestedSum {
  using Iter = std::conditional_t<std::is_same_v<Member, int>, VQ_IntegerSetIter, VQ_StringSetIter>;
  using InnerIter = std::conditional_t<std::is_same_v<Inner, int>, VQ_IntegerSetIter, VQ_StringSetIter>;
  using Element = VQ_REALVARIABLE& (*)(M& m, Member member, Inner inner);
  VQ_Set& (*over)(M& m);
  VQ_Set& (*inner)(M& m, Member member);
  Element term;
  Element factor = nullptr;
  double scale = 0.0;

  double Value(M& m) const {
    double sum = 0.0;
    for (Iter c(over(m).v()); c.Next();)
      for (InnerIter k(inner(m, c.v()).v()); k.Next();) {
        double x = Present(term(m, c.v(), k.v()));
        if (factor) x = x * Present(factor(m, c.v(), k.v()));
        if (scale != 0.0) x = x * scale;
        sum = x + sum;
      }
    return sum;
  }
  Expr List(EquationSink& s, M& m) const {
    ExprList list(EOP_SIGMA);
    for (Iter c(s.Value(over(m))); c.Next();) {
      const Member member = s.Value(c);
      for (InnerIter k(s.Value(inner(m, member))); k.Next();) {
        Expr item(term(m, member, s.Value(k)));
        if (factor) item = std::move(item) * Expr(factor(m, member, s.Value(k)));
        if (scale != 0.0) item = R(scale) * std::move(item);
        list.add(item);
      }
    }
    return list.end();
  }
};

// The smallest (or, for the largest, the largest) element over a set, of integers or of names (a
// multiport's connections), or of the ratios of the elements to a denominator where the row gives
// one. A row without a set runs over the members of a fixed set text instead. Asked for position
// n (counted from 0), it tells whether that member's item equals x exactly (1.0 or 0.0) and stops
// there; n = -1 asks for the extreme, and a set without position n gives the starting value, the
// largest double for a minimum and the most negative one for a maximum.
template <class M, class Member, bool Largest>
struct Extreme {
  using Iter = std::conditional_t<std::is_same_v<Member, int>, VQ_IntegerSetIter, VQ_StringSetIter>;
  VQ_Set& (*over)(M& m);
  VQ_REALVARIABLE& (*numerator)(M& m, Member member);
  VQ_REALVARIABLE& (*denominator)(M& m) = nullptr;
  const char* members = nullptr;  // the set text run over when there is no set

  double Value(M& m, int n, double x) const {
    double best = Largest ? -1.7976931348623157e+308 : 1.7976931348623157e+308;
    const bool position = n != -1;
    for (Iter i = Members(m, [](VQ_Set& set) -> const WVValue& { return set.v(); }); i.Next();) {
      double item = Present(numerator(m, i.v()));
      if (denominator) item = item / denominator(m).v();
      // A NaN on either side replaces the extreme.
      if (!position) best = Largest ? max(best, item) : min(best, item);
      else if (n == 0) return item == x ? 1.0 : 0.0;
      else --n;
    }
    return best;
  }
  Expr List(EquationSink& s, M& m) const {
    return ListOver(Largest ? EOP_MAXLIST : EOP_MINLIST,
                    Members(m, [&](VQ_Set& set) -> const WVValue& { return s.Value(set); }), [&](Iter& i) {
                      Expr item(numerator(m, s.Value(i)));
                      if (denominator) return item / Expr(denominator(m));
                      return item;
                    });
  }

 private:
  template <class Read>
  Iter Members(M& m, Read&& read) const {
    if (!over) {
      if constexpr (std::is_same_v<Member, int>) return Iter(VQ_IntSetValue(members));
      else return Iter(VQ_StrSetValue(members));
    }
    return Iter(read(over(m)));
  }
};
template <class M, class Member = int>
using Minimum = Extreme<M, Member, false>;
template <class M, class Member = int>
using Maximum = Extreme<M, Member, true>;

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

// A member of a loop of a nested list: a name, or a number of an integer set.
struct Index {
  const char* name = nullptr;
  int number = 0;
};

// Finds the elements of a nested list's items. Through a pass, a missing element fails the pass
// naming array and index and gives null; on current values (no pass), it is a clear error.
class Finder {
 public:
  explicit Finder(EquationSink* sink) : m_sink(sink) {}
  template <class... Ix>
  VQ_VarParam* operator()(const VQ_IndexedBase<Ix...>& array, Ix... ix) {
    if (m_sink) return static_cast<VQ_VarParam*>(m_sink->ElementAt(array, ix...));
    VQ_Type* e = array.Find(ix...);
    if (!e) throw std::out_of_range(array.Path() + ": no such element");
    return static_cast<VQ_VarParam*>(e);
  }

 private:
  EquationSink* m_sink;
};

// A loop of a nested list: its set, of names or of numbers.
template <class M>
struct Loop {
  VQ_Set& (*set)(M& m);
  bool numbers = false;
};

// f() for every combination of the loops' members, the first loop outermost, each member put in
// at[k]; a pass reads the sets and members as it reads every value, no pass their current values.
template <class M, class F>
void EachMember(EquationSink* s, M& m, const Loop<M>* loops, int depth, Index* at, F&& f) {
  if (depth == 0) {
    f();
    return;
  }
  VQ_Set& set = loops->set(m);
  if (loops->numbers) {
    for (VQ_IntegerSetIter i(s ? s->Value(set) : set.v()); i.Next();) {
      at->number = s ? s->Value(i) : i.v();
      EachMember(s, m, loops + 1, depth - 1, at + 1, f);
    }
  } else {
    for (VQ_StringSetIter i(s ? s->Value(set) : set.v()); i.Next();) {
      at->name = s ? s->Value(i) : i.v();
      EachMember(s, m, loops + 1, depth - 1, at + 1, f);
    }
  }
}

// A SIGMA over nested loops of reaction-rate items, each a product of elements found at the
// loops' members and the equation's own member: (K * F) * C^O, K * F^O or (K * C) * D; and, for a
// share W of a total, K * F, (K * F) * W or (K * F) * (C^O * W).
template <class M>
struct RateList {
  enum Form { KFCO, KFO, KCD, KF, KFW, KFCOW };
  using Element = VQ_VarParam* (*)(M& m, Index own, const Index* at, Finder& find);
  static constexpr int kLoops = 4;
  Loop<M> loops[kLoops];
  int depth;
  Form form;
  Element terms[5];

  int Terms() const {
    constexpr int terms[] = {4, 3, 3, 2, 3, 5};
    return terms[form];
  }
  double Value(M& m, Index own) const {
    double sum = 0.0;
    Index at[kLoops];
    Finder find(nullptr);
    EachMember(nullptr, m, loops, depth, at, [&] {
      double x[5];
      for (int t = 0; t < Terms(); ++t) x[t] = Number(*terms[t](m, own, at, find));
      double item = 0.0;
      switch (form) {
        case KFCO: item = (x[0] * x[1]) * std::pow(x[2], x[3]); break;
        case KFO: item = x[0] * std::pow(x[1], x[2]); break;
        case KCD: case KFW: item = (x[0] * x[1]) * x[2]; break;
        case KF: item = x[0] * x[1]; break;
        case KFCOW: item = (x[0] * x[1]) * (std::pow(x[2], x[3]) * x[4]); break;
      }
      sum = item + sum;
    });
    return sum;
  }
  Expr List(EquationSink& s, M& m, Index own) const {
    ExprList list(EOP_SIGMA);
    Index at[kLoops];
    Finder find(&s);
    EachMember(&s, m, loops, depth, at, [&] {
      VQ_VarParam* e[5] = {};
      for (int t = 0; t < Terms(); ++t)
        if (!(e[t] = terms[t](m, own, at, find))) return;  // the pass has failed, naming it
      switch (form) {
        case KFCO: list.add(Expr(*e[0]) * Expr(*e[1]) * pow(Expr(*e[2]), Expr(*e[3]))); break;
        case KFO: list.add(Expr(*e[0]) * pow(Expr(*e[1]), Expr(*e[2]))); break;
        case KCD: case KFW: list.add(Expr(*e[0]) * Expr(*e[1]) * Expr(*e[2])); break;
        case KF: list.add(Expr(*e[0]) * Expr(*e[1])); break;
        case KFCOW: list.add(Expr(*e[0]) * Expr(*e[1]) * (pow(Expr(*e[2]), Expr(*e[3])) * Expr(*e[4]))); break;
      }
    });
    return list.end();
  }

 private:
  static double Number(VQ_VarParam& e) {
    if (auto* v = dynamic_cast<VQ_REALVARIABLE*>(&e)) return Present(*v);
    return Present(dynamic_cast<VQ_REALPARAMETER&>(e));
  }
};

// The union of the one-element sets {value(i)} for i from 1 to n, into result: emptied first, so
// every call rebuilds it, and an empty range leaves it empty. value(i) is an integer or a text.
template <class F>
VQ_SetValue& UniteRange(VQ_SetValue& result, int n, F&& value) {
  result.Clear(0);
  for (int i = 1; i <= n; ++i) {
    VQ_SetValue one = [&] {
      if constexpr (std::is_convertible_v<decltype(value(i)), const char*>) return VQ_SetValue(static_cast<const char*>(value(i)));
      else return VQ_SetValue(static_cast<int>(value(i)));
    }();
    if (i == 1) result = one;
    else result += one;
  }
  return result;
}

// The same over the members c of a set of names, in its order, with a text value(c) each.
template <class F>
VQ_SetValue& UniteRange(VQ_SetValue& result, const WVValue& names, F&& value) {
  result.Clear(0);
  bool first = true;
  for (VQ_StringSetIter c(names); c.Next(); first = false) {
    VQ_SetValue one(static_cast<const char*>(value(c.v())));
    if (first) result = one;
    else result += one;
  }
  return result;
}

}  // namespace vq_frame
