// What the distribution's method blocks share: the terms at a node, statement rows over node
// ranges and over elements, collocation rows as weight tables, and the loops that run them.
#pragma once
#include <span>

#include "distribution1drev.h"

namespace dist1d {
using M = VQ_DISTRIBUTION1DREV;

// One section of the domain as the pass reads it.
struct Section {
  int s;  // its number, from 1
  int F, N, E;
  VQ_REALPARAMETER* h;
};

// The terms of a statement at node n. An element that is not there fails the pass (the sink
// names it) and stands as the integer 0, so that the rest of the statement still reads.
class At {
 public:
  At(EquationSink& s, M& m, VQ_ARRAY_I<VQ_REALVARIABLE>& values, VQ_REALPARAMETER& h, int n)
      : m_s(s), m_m(m), m_values(values), m_h(h), n(n) {}
  Expr V(int k) const { return Term(m_values, n + k); }
  Expr D(int k = 0) const { return Term(m_m.DDX, n + k); }
  Expr D2(int k = 0) const { return Term(m_m.D2DX2, n + k); }
  Expr Idx(int k = 0) const { return Term(m_m.IDX, n + k); }
  Expr Dir() const { return Term(m_m.DIRECTION, n); }
  Expr h() const { return Expr(m_h); }

 private:
  template <class A>
  Expr Term(A& array, int i) const {
    return m_s.Term<Tok::Int>(array, i);
  }
  EquationSink& m_s;
  M& m_m;
  VQ_ARRAY_I<VQ_REALVARIABLE>& m_values;
  VQ_REALPARAMETER& m_h;

 public:
  const int n;
};
using Residual = Expr (*)(const At&);

// Where a node range starts or ends: F + off, or F + N + off.
struct Node {
  bool fromEnd;
  int off;
};
constexpr Node F(int off = 0) { return {false, off}; }
constexpr Node FN(int off = 0) { return {true, off}; }

// Which sections a statement runs in.
enum class When : unsigned char { Always, FirstSection, LaterSection };

// A statement over a node range. With a label it is the smoothed form of a pair: when the
// domain's USESMOOTHING is not "Yes" the run-time condition DIRECTION(n) > 0 chooses between
// `then` and `otherwise` instead.
struct Row {
  const char* name;
  Node lo, hi;
  When when;
  Residual r;
  const char* label = nullptr;
  const char* thenName = nullptr;
  Residual then = nullptr;
  const char* otherwiseName = nullptr;
  Residual otherwise = nullptr;
};

// A collocation statement at one element: its left-hand side at node n + at, its terms
// VALUE(n + k) with their weights in stream order. Shapes:
//   kMinus   lhs - chain
//   kPulled  lhs + (w0 * V0 - chain of the rest): the first term stands apart
//   integral IDX(n + at) - (h * chain)
struct Weight {
  int k;
  double w;  // a weight of 1 stands as the bare term, and the sign of a later one is its operator
};
enum class Lhs : unsigned char { First, Second, Integral };
enum class Shape : unsigned char { kMinus, kPulled };
struct Collocation {
  const char* name;
  Lhs lhs;
  int at;
  Shape shape;
  int terms;
  Weight w[5];
};

// The pass's view of the domain: the sections, once each, and the tests it makes.
class Pass {
 public:
  Pass(EquationSink& s, M& m, VQ_DOMAINREV& d) : s(s), m(m), d(d), values(*m.VALUE) {}
  EquationSink& s;
  M& m;
  VQ_DOMAINREV& d;
  VQ_ARRAY_I<VQ_REALVARIABLE>& values;

  int Sections() { return s.Value(d.NUMSECTIONS); }
  // Section i, or false when the domain has no such element (the pass fails naming it).
  bool Read(int i, Section& out);
  int InnerPoints() { return s.Value(d.NUMPOLYPOINTS); }
  bool FirstDerivatives() { return s.Decide("HIGHESTORDERXDERIVATIVEUSED", s.Value(m.HIGHESTORDERXDERIVATIVEUSED) > 0); }
  bool SecondDerivatives() { return s.Decide("HIGHESTORDERXDERIVATIVEUSED", s.Value(m.HIGHESTORDERXDERIVATIVEUSED) > 1); }
  bool Integrals();
  bool Smoothing() { return s.Is(d.USESMOOTHING, "Yes"); }

  // The rows in order, each over its range, for one section.
  void Rows(const Section& sec, int group, std::span<const Row> rows);
  // Every element of a section, from its first node n = F + (e - 1) * (P + 1): the rows at n
  // in order, each with its own offsets.
  void Elements(const Section& sec, int p, int group, std::span<const Row> rows);
  // A difference method's three blocks, each over every section: the first derivatives, the
  // second, and the integrals, over each interval or (perElement) over each element.
  void Blocks(int group, std::span<const Row> first, std::span<const Row> second, std::span<const Row> integral,
              bool perElement);
  void Collocate(const Section& sec, int group, const Collocation& c, int n);
  void Collocate(const Section& sec, int group, const Collocation* rows, int count, int n) {
    for (int k = 0; k < count; ++k) Collocate(sec, group, rows[k], n);
  }

 private:
  void RunRow(const Section& sec, int group, const Row& r);
  void Statement(const Section& sec, int group, const Row& r, int n);
  bool m_smooth = false;
};

// The method blocks, each for both passes.
void FirstOrder(Pass& p, int group, bool backward);  // "BFD1", "FFD1"
void SecondOrder(Pass& p, int method);                // "BFD2", "FFD2", "CFD2": 0, 1, 2
void FourthOrder(Pass& p, bool upwind);               // "CFD4", "UBFD4"
void OrthogonalCollocation(Pass& p, int points);      // "OCFE2" to "OCFE4": 1 to 3 inner points
}  // namespace dist1d
