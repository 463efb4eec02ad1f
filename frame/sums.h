// Sums over sets and unions of values, each described once as data. A sum names the set it runs
// over and the element it takes for a member; the same row gives the number on current values
// (for the exported Sigma functions, a one-line forwarder each) and the SIGMA list of the
// equation that holds it. A union fills the caller's kept result from a range of values.
#pragma once
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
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
inline Index Member(const VQ_StringSetIter& i) { return {i.v(), 0}; }
inline Index Member(const VQ_IntegerSetIter& i) { return {nullptr, i.v()}; }

// Finds the elements of a nested list's items. Through a pass, a missing element fails the pass
// naming array and index and gives null; on current values (no pass), it is a clear error.
class Finder {
 public:
  explicit Finder(EquationSink* sink) : m_sink(sink) {}
  template <class... Ix>
  VQ_VarParam* operator()(const VQ_IndexedBase<Ix...>& array, Ix... ix) {
    return static_cast<VQ_VarParam*>(Find(array, ix...));
  }
  // The same for an element the user's values make where the item knows which: a missing one's
  // line says what made() gives.
  template <class Made, class... Ix>
  VQ_VarParam* MadeBy(const Made& made, const VQ_IndexedBase<Ix...>& array, Ix... ix) {
    if (m_sink) return static_cast<VQ_VarParam*>(m_sink->ElementAtMadeBy(made, array, ix...));
    return (*this)(array, ix...);
  }
  // The text of a text parameter's element, read as the pass reads values: an index an item takes
  // from the structure (a monomer's segment). Null when the pass has failed.
  template <class A, class... Ix>
  const char* Text(A& array, Ix... ix) {
    using E = std::remove_reference_t<decltype(array(ix...))>;
    auto* e = static_cast<E*>(Find(array, ix...));
    if (!e) return nullptr;
    return m_sink ? m_sink->Value(*e) : e->v();
  }
  // The same for an integer parameter's element: a number an item takes as the index of an
  // integer-indexed array (a gel correlation's). Empty when the pass has failed.
  template <class A, class... Ix>
  std::optional<int> Integer(A& array, Ix... ix) {
    auto* e = static_cast<VQ_INTEGERPARAMETER*>(Find(array, ix...));
    if (!e) return std::nullopt;
    return m_sink ? m_sink->Value(*e) : e->v();
  }

 private:
  template <class... Ix>
  VQ_Type* Find(const VQ_IndexedBase<Ix...>& array, Ix... ix) {
    if (m_sink) return m_sink->ElementAt(array, ix...);
    VQ_Type* e = array.Find(ix...);
    if (!e) {
      throw std::out_of_range(array.Path() + "(" + IndexText(ix...) + "): no such element");
    }
    return e;
  }
  EquationSink* m_sink;
};

// A loop of a nested list: its set, of names or of numbers; `less`, where it is not -1, the
// enclosing loop of the same list whose current member the loop leaves out (o in S - {m}). A loop
// over names may also take its set against the member e of the list's own enclosing loop at
// position `outer` (S - {e}, or {e} intersected with S: e once if S holds it), or intersected
// with itself (S intersected with S). A loop over numbers may run over 1..count instead, the
// count read where the loop starts; a loop may take its set from the members of the row's loops
// around it (`of`, such as the phases of the i-th reaction), in place of `set`.
template <class M>
struct Loop {
  enum Form : unsigned char { kPlain, kLessOuter, kOnlyOuter, kItself };
  VQ_Set& (*set)(M& m);
  bool numbers = false;
  int less = -1;
  Form form = kPlain;
  int outer = 0;
  VQ_INTEGERPARAMETER& (*count)(M& m) = nullptr;
  VQ_Set& (*of)(M& m, const Index* at) = nullptr;
};

namespace detail {
template <class M, class F>
void Members(EquationSink* s, M& m, const Loop<M>* loops, int depth, Index* at, int k, F& f, const Index* x) {
  if (k == depth) {
    f();
    return;
  }
  const Loop<M>& loop = loops[k];
  std::optional<VQ_IntSetValue> range;
  if (loop.count) range.emplace(1, s ? s->Value(loop.count(m)) : loop.count(m).v());
  VQ_Set* set = range ? nullptr : loop.of ? &loop.of(m, at) : &loop.set(m);
  const WVValue& value = range ? *range : s ? s->Value(*set) : set->v();
  // An empty set has no combination to give: no iterator, nor copy of the set, is made for it.
  // A range too large to hold is empty too, and its iterator must still refuse it.
  if (value.IsSet() && value.Texts().empty() && value.Integers().empty() && value.Oversized().empty()) return;
  if (loop.numbers) {
    for (VQ_IntegerSetIter i(value); i.Next();) {
      at[k].number = s ? s->Value(i) : i.v();
      Members(s, m, loops, depth, at, k + 1, f, x);
    }
    return;
  }
  auto each = [&](VQ_StringSetIter i) {
    while (i.Next()) {
      at[k].name = s ? s->Value(i) : i.v();
      Members(s, m, loops, depth, at, k + 1, f, x);
    }
  };
  if (loop.less < 0 && loop.form == Loop<M>::kPlain) return each(VQ_StringSetIter(value));
  const char* e = x && loop.form != Loop<M>::kItself ? x[loop.outer].name : nullptr;
  if (loop.form == Loop<M>::kOnlyOuter) {
    // The copy dies before the loop runs: the iterator keeps its own members.
    VQ_StrSetValue one((std::string(e ? e : "") + "\"").c_str());
    one *= value;
    return each(VQ_StringSetIter(std::move(one)));
  }
  // S intersected with itself is S; S - {e} and S - {m} leave members out of S's own loop.
  const char* less = loop.less >= 0 ? (at[loop.less].name ? at[loop.less].name : "") : nullptr;
  each(VQ_StringSetIter(value, loop.form == Loop<M>::kLessOuter ? e : nullptr, less));
}
}  // namespace detail

// f() for every combination of the loops' members, the first loop outermost, each member put in
// at[k]; a pass reads the sets and members as it reads every value, no pass their current values.
// x are the members of the loops around them, which a loop may take its set against.
template <class M, class F>
void EachMember(EquationSink* s, M& m, const Loop<M>* loops, int depth, Index* at, F&& f, const Index* x = nullptr) {
  detail::Members(s, m, loops, depth, at, 0, f, x);
}

// A SIGMA list as a row: its loops and its item, a token tree written in prefix, from which the
// same row gives the list of an equation (List) and its number on current values (Value), so the
// two group every item alike. The item's letters:
//   + - * / ^   the operators of two operands (^ the power), operands following in prefix;
//   a to l      the row's terms (an element found at the members, a scalar member, null when the
//               pass has failed, which leaves the item out);
//   1 to 9      an integer constant, kept an integer term in the list;
//   r           the row's real constant;
//   A to C      a list inside the item: its own row, whose enclosing members are this row's
//               followed by this row's loop members (a nested sum).
// A term reads the members of the loops around the list (x, in the order of the function's
// arguments; those past the ones given are empty) and of the row's own loops (at).
template <class M>
struct ListRow {
  using Element = VQ_VarParam* (*)(M& m, const Index* x, const Index* at, Finder& find);
  static constexpr int kLoops = 5, kTerms = 12, kNested = 3, kOuter = 8;
  // Reaction-rate items: (K * F) * C^O, K * F^O, (K * C) * D or (K * F) * W, K * F, and the
  // share of a total (K * F) * (C^O * W).
  static constexpr const char *KFCO = "**ab^cd", *KFO = "*a^bc", *KCD = "**abc", *KFW = "**abc", *KF = "*ab",
                              *KFCOW = "**ab*^cde";
  Loop<M> loops[kLoops];
  int depth;
  const char* item;
  Element terms[kTerms];
  const ListRow* nested[kNested] = {};
  double constant = 0.0;

  // The list's members as x: the enclosing loops' members, outermost first.
  double Value(M& m, std::initializer_list<Index> x) const {
    Index own[kOuter] = {};
    return Value(m, Outer(own, x.begin(), static_cast<int>(x.size())), static_cast<int>(x.size()));
  }
  Expr List(EquationSink& s, M& m, std::initializer_list<Index> x) const {
    Index own[kOuter] = {};
    return List(s, m, Outer(own, x.begin(), static_cast<int>(x.size())), static_cast<int>(x.size()));
  }

 private:
  struct Pass {
    M& m;
    const Index* x;
    int n;
    const Index* at;
    Finder& find;
    EquationSink* s;
  };
  static const Index* Outer(Index* own, const Index* x, int n) {
    if (n > kOuter) throw std::logic_error("a list row takes at most eight enclosing members");
    for (int k = 0; k < n; ++k) own[k] = x[k];
    return own;
  }
  // The members a nested list encloses: these, then the loops' own.
  const Index* Inner(Index* own, const Pass& p) const {
    Outer(own, p.x, p.n);
    if (p.n + depth > kOuter) throw std::logic_error("a nested list takes at most eight enclosing members");
    for (int k = 0; k < depth; ++k) own[p.n + k] = p.at[k];
    return own;
  }
  double Value(M& m, const Index* x, int n) const {
    double sum = 0.0;
    Index at[kLoops];
    Finder find(nullptr);
    EachMember(nullptr, m, loops, depth, at, [&] {
      const char* t = item;
      const double summand = Number(t, Pass{m, x, n, at, find, nullptr});
      sum = summand + sum;
    }, x);
    return sum;
  }
  Expr List(EquationSink& s, M& m, const Index* x, int n) const {
    ExprList list(EOP_SIGMA);
    Index at[kLoops];
    Finder find(&s);
    EachMember(&s, m, loops, depth, at, [&] {
      const char* t = item;
      bool missing = false;
      Expr summand = Tokens(t, Pass{m, x, n, at, find, &s}, missing);
      if (!missing) list.add(summand);
    }, x);
    return list.end();
  }
  double Number(const char*& t, const Pass& p) const {
    const char c = *t++;
    if (c >= 'a' && c <= 'l') return Read(*terms[c - 'a'](p.m, p.x, p.at, p.find));
    if (c >= '1' && c <= '9') return c - '0';
    if (c == 'r') return constant;
    if (c >= 'A' && c <= 'C') {
      Index own[kOuter] = {};
      return nested[c - 'A']->Value(p.m, Inner(own, p), p.n + depth);
    }
    const double a = Number(t, p);
    const double b = Number(t, p);
    switch (c) {
      case '+': return a + b;
      case '-': return a - b;
      case '*': return a * b;
      case '/': return a / b;
      case '^': return std::pow(a, b);
    }
    throw std::logic_error(std::string("a list item has no letter ") + c);
  }
  Expr Tokens(const char*& t, const Pass& p, bool& missing) const {
    const char c = *t++;
    if (c >= 'a' && c <= 'l') {
      VQ_VarParam* e = terms[c - 'a'](p.m, p.x, p.at, p.find);
      if (!e) missing = true;
      return e ? Expr(*e) : Expr(0);
    }
    if (c >= '1' && c <= '9') return I(c - '0');
    if (c == 'r') return R(constant);
    if (c >= 'A' && c <= 'C') {
      Index own[kOuter] = {};
      return nested[c - 'A']->List(*p.s, p.m, Inner(own, p), p.n + depth);
    }
    Expr a = Tokens(t, p, missing);
    Expr b = Tokens(t, p, missing);
    switch (c) {
      case '+': return std::move(a) + std::move(b);
      case '-': return std::move(a) - std::move(b);
      case '*': return std::move(a) * std::move(b);
      case '/': return std::move(a) / std::move(b);
      case '^': return pow(std::move(a), std::move(b));
    }
    throw std::logic_error(std::string("a list item has no letter ") + c);
  }
  // A variable or real parameter as a double; an integer parameter (a count) converted.
  static double Read(VQ_VarParam& e) {
    if (auto* v = dynamic_cast<VQ_REALVARIABLE*>(&e)) return Present(*v);
    if (auto* i = dynamic_cast<VQ_INTEGERPARAMETER*>(&e)) {
      if (i->IsAbsent()) throw std::out_of_range(i->Path() + ": no such element");
      return static_cast<double>(i->v());
    }
    return Present(dynamic_cast<VQ_REALPARAMETER&>(e));
  }
};

// The exported function of a list, a one-line forwarder: Sigma and its number, one iterator for
// each loop around the list, outermost first, whose current members the row reads.
template <class M, class... It>
double Evaluate(const ListRow<M>& row, M& m, It&... it) {
  return row.Value(m, {Member(it)...});
}
template <class M, class Of, class... Outer, class... It>
double Evaluate(const Sum<M, Of, Outer...>& row, M& m, It&... it) {
  return row.Value(m, it.v()...);
}

// The union of the one-element sets {value(i)} for i from 1 to n, into result: emptied first, so
// every call rebuilds it, and an empty range leaves it empty. value(i) is an integer or a text.
// The range is a loop's: one too large to hold is refused as every loop refuses it.
template <class F>
VQ_SetValue& UniteRange(VQ_SetValue& result, int n, F&& value) {
  result.Clear(0);
  bool first = true;
  for (VQ_IntegerSetIter r(VQ_IntSetValue(1, n)); r.Next(); first = false) {
    const int i = r.v();
    VQ_SetValue one = [&] {
      if constexpr (std::is_convertible_v<decltype(value(i)), const char*>) return VQ_SetValue(static_cast<const char*>(value(i)));
      else return VQ_SetValue(static_cast<int>(value(i)));
    }();
    if (first) result = one;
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

// A table of exported sums: X(number, (iterators), row), the iterators I (an integer set's) and S
// (a set of names'), outermost first. A class declares the table's functions with
// VQ_SIGMA_DECLARE and its sources define them with VQ_SIGMA_DEFINE, each the row's value, the
// row named in SCOPE, the namespace of the source's rows.
#define VQ_SIGMA_ITER_I VQ_IntegerSetIter&
#define VQ_SIGMA_ITER_S VQ_StringSetIter&
#define VQ_SIGMA_P0()
#define VQ_SIGMA_P1(a) VQ_SIGMA_ITER_##a a0
#define VQ_SIGMA_P2(a, b) VQ_SIGMA_P1(a), VQ_SIGMA_ITER_##b a1
#define VQ_SIGMA_P3(a, b, c) VQ_SIGMA_P2(a, b), VQ_SIGMA_ITER_##c a2
#define VQ_SIGMA_P4(a, b, c, d) VQ_SIGMA_P3(a, b, c), VQ_SIGMA_ITER_##d a3
#define VQ_SIGMA_P5(a, b, c, d, e) VQ_SIGMA_P4(a, b, c, d), VQ_SIGMA_ITER_##e a4
#define VQ_SIGMA_P6(a, b, c, d, e, f) VQ_SIGMA_P5(a, b, c, d, e), VQ_SIGMA_ITER_##f a5
#define VQ_SIGMA_N0()
#define VQ_SIGMA_N1(a) , a0
#define VQ_SIGMA_N2(a, b) , a0, a1
#define VQ_SIGMA_N3(a, b, c) , a0, a1, a2
#define VQ_SIGMA_N4(a, b, c, d) , a0, a1, a2, a3
#define VQ_SIGMA_N5(a, b, c, d, e) , a0, a1, a2, a3, a4
#define VQ_SIGMA_N6(a, b, c, d, e, f) , a0, a1, a2, a3, a4, a5
#define VQ_SIGMA_PICK(_0, _1, _2, _3, _4, _5, _6, N, ...) N
#define VQ_SIGMA_PARAMS(...) \
  VQ_SIGMA_PICK(0 __VA_OPT__(, ) __VA_ARGS__, VQ_SIGMA_P6, VQ_SIGMA_P5, VQ_SIGMA_P4, VQ_SIGMA_P3, VQ_SIGMA_P2, VQ_SIGMA_P1, VQ_SIGMA_P0)(__VA_ARGS__)
#define VQ_SIGMA_NAMES(...) \
  VQ_SIGMA_PICK(0 __VA_OPT__(, ) __VA_ARGS__, VQ_SIGMA_N6, VQ_SIGMA_N5, VQ_SIGMA_N4, VQ_SIGMA_N3, VQ_SIGMA_N2, VQ_SIGMA_N1, VQ_SIGMA_N0)(__VA_ARGS__)
#define VQ_SIGMA_DECLARE(N, ITERS, ROW) double Sigma##N(VQ_SIGMA_PARAMS ITERS);
#define VQ_SIGMA_DEFINE(CLASS, SCOPE, N, ITERS, ROW)         \
  double CLASS::Sigma##N(VQ_SIGMA_PARAMS ITERS) {             \
    using namespace SCOPE;                                    \
    return vq_frame::Evaluate(ROW, *this VQ_SIGMA_NAMES ITERS); \
  }
