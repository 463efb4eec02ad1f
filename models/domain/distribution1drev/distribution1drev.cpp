// The distribution's assignments (index sets 1 to 5 in both passes, settings 6 to 11) and the
// frame of its equations: the start of the integral, then the ten method tests.
#include "distribution1drev.h"

#include <string>

#include "distribution1drev_eqns.h"


namespace {
using M = VQ_DISTRIBUTION1DREV;

void IndexSets(Assigner& A, M& m, VQ_DOMAINREV& d) {
  const int e = d.ENDNODE.v();
  A.set(1, m.VQ_VALUE_SET1, VQ_IntSetValue(0, e));
  A.set(2, m.VQ_DIRECTION_SET1, VQ_IntSetValue(0, e));
  // With derivative order 0 the range shrinks to 0 to 0, so DDX keeps node 0; the second-order set
  // below starts at 1, and its bound of 0 leaves it empty.
  A.set(3, m.VQ_DDX_SET1, VQ_IntSetValue(0, e * (m.HIGHESTORDERXDERIVATIVEUSED.v() > 0 ? 1 : 0)));
  VQ_SetValue inner = VQ_IntSetValue(1, e * (m.HIGHESTORDERXDERIVATIVEUSED.v() > 1 ? 1 : 0));
  inner *= d.INTERIOR.v();
  A.set(4, m.VQ_D2DX2_SET1, inner);
  // The bound (2 x member - 1) x E needs a membership of exactly 1 or 0.
  const int idx = InSet("idx", m.INTEGRALS.v()) != 0 ? 1 : 0;
  A.set(5, m.VQ_IDX_SET1, VQ_IntSetValue(0, (2 * idx - 1) * e));
}

void Settings(Assigner& A, M& m, VQ_DOMAINREV& d) {
  A.val(6, m.HIGHESTORDERXDERIVATIVE, d.HIGHESTORDERDERIVATIVE.v());
  A.val(7, m.HIGHESTORDERXDERIVATIVEUSED, m.HIGHESTORDERXDERIVATIVE.v());
  const int e = d.ENDNODE.v();
  for (VQ_IntegerSetIter i(VQ_IntSetValue(0, e)); i.Next();) A.spec(8, m.DIRECTION(i.v()), VQ_SPEC_FIXED);
  // A DIRECTION of 1 is above 0 and picks a row's `then` form; in the smoothed BFD1 and BFD2 rows
  // it gives that side weight 1 and the other 0.
  for (VQ_IntegerSetIter i(VQ_IntSetValue(0, e)); i.Next();) A.val(9, m.DIRECTION(i.v()), 1.0);
  // Raising the used order to 2 opens D2DX2 and the second block of the first- and second-order
  // differences, which also states DDX at the first node of each later section.
  if (d.HIGHESTORDERDERIVATIVE.v() == 2 && m.HIGHESTORDERXDERIVATIVE.v() == 1) A.val(10, m.HIGHESTORDERXDERIVATIVEUSED, 2);
  A.val(11, m.INTEGRALS, VQ_StrSetValue("None\""));
}

// The least intervals a section needs where the method's formulas reach two and three nodes
// past the one they state: fewer would read VALUE outside the section and give one DDX two
// equations.
struct Least {
  const char* method;
  int intervals;
};
// In BFD2 the nodes F + 1 and F + N - 1 have rows of their own: with N = 2 both would state DDX at
// the same node, while N = 4 leaves F + 2 to the row between them.
constexpr Least kLeast[] = {{"BFD2", 4}, {"UBFD4", 8}};

// Runs before any equation is stated, so a refused method adds none. A method outside the table
// passes without its sections being read; a section that cannot be read fails like a short one.
bool SectionsHoldTheMethod(dist1d::Pass& p) {
  for (const Least& l : kLeast) {
    if (!p.s.Is(p.d.DISCRETIZATIONMETHOD, l.method)) continue;
    for (VQ_IntegerSetIter i(VQ_IntSetValue(1, p.Sections())); i.Next();) {
      dist1d::Section sec;
      if (!p.Read(p.s.Value(i), sec)) return false;
      if (sec.N < l.intervals) {
        p.s.Refuse(std::string("method ") + l.method + " needs at least " + std::to_string(l.intervals) +
                   " intervals in a section, and section " + std::to_string(sec.s) + " has " + std::to_string(sec.N));
        return false;
      }
    }
  }
  return true;
}
}  // namespace

void VQ_DISTRIBUTION1DREV::AssignValues(Assigner& A) {
  VQ_DOMAINREV& d = *XDOMAIN;
  // The sets depend on HIGHESTORDERXDERIVATIVEUSED and INTEGRALS, which the settings write, so a
  // second pass is needed to size them from the new values.
  A.TwoPass([&] { IndexSets(A, *this, d); }, [&] { Settings(A, *this, d); });
}

void VQ_DISTRIBUTION1DREV::Eqns(EquationSink& s) {
  if (!s.Linked(XDOMAIN)) return;
  dist1d::Pass p(s, *this, *XDOMAIN);
  if (!SectionsHoldTheMethod(p)) return;
  if (p.Integrals()) {
    auto* first = s.Element(IDX, 0);
    // The trapezoid and parabola rows give IDX(n) the integral over the single interval ending at
    // n, not a running total. Node 0 ends no interval, so it is set to zero.
    if (first) s.eq(1, "VQ_Eqn1", Zero(*first));
  }
  // Ten independent tests, as the statements make them: the texts differ, so one holds at most.
  const VQ_STRINGPARAMETER& method = p.d.DISCRETIZATIONMETHOD;
  if (s.Is(method, "BFD1")) dist1d::FirstOrder(p, 2, true);
  if (s.Is(method, "BFD2")) dist1d::SecondOrder(p, 0);
  if (s.Is(method, "FFD1")) dist1d::FirstOrder(p, 4, false);
  if (s.Is(method, "FFD2")) dist1d::SecondOrder(p, 1);
  if (s.Is(method, "CFD2")) dist1d::SecondOrder(p, 2);
  if (s.Is(method, "CFD4")) dist1d::FourthOrder(p, false);
  if (s.Is(method, "UBFD4")) dist1d::FourthOrder(p, true);
  if (s.Is(method, "OCFE2")) dist1d::OrthogonalCollocation(p, 1);
  if (s.Is(method, "OCFE3")) dist1d::OrthogonalCollocation(p, 2);
  if (s.Is(method, "OCFE4")) dist1d::OrthogonalCollocation(p, 3);
}

namespace dist1d {

bool Pass::Read(int i, Section& out) {
  auto* sec = s.Element(*d.SECTION, i);
  if (!sec) return false;
  out.s = i;
  out.F = s.Value(sec->FIRSTNODE);
  out.N = s.Value(sec->INTERVALCOUNT);
  out.E = s.Value(sec->ELEMENTCOUNT);
  // Points at the domain's own parameter, so a Section owns nothing and must not outlive it. On a
  // failed read `out` stays as it was.
  out.h = &sec->MESHSIZE;
  return true;
}

bool Pass::Integrals() { return s.Decide("INTEGRALS", InSet("idx", s.Value(m.INTEGRALS)) != 0); }

void Pass::Rows(const Section& sec, int group, std::span<const Row> rows) {
  for (const Row& r : rows) RunRow(sec, group, r);
}

void Pass::Elements(const Section& sec, int p, int group, std::span<const Row> rows) {
  for (VQ_IntegerSetIter e(VQ_IntSetValue(1, sec.E)); e.Next();) {
    // With F = 0 and one inner point, element 3 starts at node 4. The rows' own ranges and `when`
    // are not consulted on this path.
    const int n = sec.F + (s.Value(e) - 1) * (p + 1);
    for (const Row& r : rows) Statement(sec, group, r, n);
  }
}

void Pass::Blocks(int group, std::span<const Row> first, std::span<const Row> second, std::span<const Row> integral,
                  bool perElement) {
  Section sec;
  if (FirstDerivatives())
    for (VQ_IntegerSetIter i(VQ_IntSetValue(1, Sections())); i.Next();)
      if (Read(s.Value(i), sec)) Rows(sec, group, first);
  if (SecondDerivatives())
    for (VQ_IntegerSetIter i(VQ_IntSetValue(1, Sections())); i.Next();)
      if (Read(s.Value(i), sec)) Rows(sec, group, second);
  if (Integrals()) {
    // The parabola rows write IDX at n + 1 and n + 2, so they need one inner point per element for
    // neighbouring elements to meet without gaps or overlap.
    const int points = perElement ? InnerPoints() : 0;
    for (VQ_IntegerSetIter i(VQ_IntSetValue(1, Sections())); i.Next();) {
      if (!Read(s.Value(i), sec)) continue;
      if (perElement) Elements(sec, points, group, integral);
      else Rows(sec, group, integral);
    }
  }
}

void Pass::RunRow(const Section& sec, int group, const Row& r) {
  if (r.when == When::FirstSection && sec.s != 1) return;
  if (r.when == When::LaterSection && sec.s == 1) return;
  if (r.label) m_smooth = Smoothing();
  // With F = 10 and N = 4, a row from F(1) to FN(-1) covers nodes 11 to 13.
  const int lo = sec.F + (r.lo.fromEnd ? sec.N : 0) + r.lo.off;
  const int hi = sec.F + (r.hi.fromEnd ? sec.N : 0) + r.hi.off;
  for (VQ_IntegerSetIter n(VQ_IntSetValue(lo, hi)); n.Next();) Statement(sec, group, r, s.Value(n));
}

void Pass::Statement(const Section& sec, int group, const Row& r, int n) {
  const At at(s, m, values, *sec.h, n);
  if (!r.label || m_smooth) return s.eq(group, r.name, r.r(at));
  // Both equations are stated and DIRECTION chooses between them at run time; a value of exactly 0
  // takes `otherwise`.
  s.If(r.label, Cmp(11, at.Dir(), Expr(0)));
  s.eq(group, r.thenName, r.then(at));
  s.Else();
  s.eq(group, r.otherwiseName, r.otherwise(at));
  s.EndIf();
}

namespace {
Expr Weighted(const At& at, const Weight& t) {
  if (t.w == 1.0) return at.V(t.k);
  return Expr(t.w) * at.V(t.k);
}
// The terms from `from` on, folded from the left: a later weight's sign is its operator.
Expr Chain(const At& at, const Collocation& c, int from) {
  Expr sum = Weighted(at, c.w[from]);
  for (int k = from + 1; k < c.terms; ++k) {
    const Weight& t = c.w[k];
    // Weights -0.5, 2 and -1 read as -0.5 * V0 + 2 * V1 - V2: the first keeps its sign in the
    // factor, and taking the magnitude lets a later -1 become a bare term.
    const Weight size{t.k, t.w < 0 ? -t.w : t.w};
    sum = t.w < 0 ? std::move(sum) - Weighted(at, size) : std::move(sum) + Weighted(at, size);
  }
  return sum;
}
}  // namespace

void Pass::Collocate(const Section& sec, int group, const Collocation& c, int n) {
  const At at(s, m, values, *sec.h, n);
  if (c.lhs == Lhs::Integral) return s.eq(group, c.name, at.Idx(c.at) - (at.h() * Chain(at, c, 0)));
  Expr lhs = c.lhs == Lhs::First ? at.D(c.at) * at.h() : at.D2(c.at) * sq(at.h());
  if (c.shape == Shape::kMinus) return s.eq(group, c.name, std::move(lhs) - Chain(at, c, 0));
  // Here w[0] is held with its sign turned: D * h = -3 * V0 + 4 * V1 - V2 has weights -3, 4, -1
  // under kMinus but 3, 4, -1 in this shape. It needs at least two terms.
  s.eq(group, c.name, std::move(lhs) + (Weighted(at, c.w[0]) - Chain(at, c, 1)));
}

}  // namespace dist1d
