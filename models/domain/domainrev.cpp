// The domain's 49 assignments: the index sets of both passes (1 to 3), the settings the method
// implies (4 to 26), each section's data (27 to 41), the totals (42 to 44) and the node
// locations (45 to 49).
#include "domainrev.h"

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>


// 2.5 becomes 3 and -2.5 becomes -3. The range is tested before the cast, since casting a double
// that does not fit an int is undefined. The smallest int lies below any least count, so
// SectionData then falls back to MINNODECOUNT.
int RoundToInt(double x) {
  const double r = std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5);
  if (!std::isfinite(r) || r < static_cast<double>(INT_MIN) || r > static_cast<double>(INT_MAX)) return INT_MIN;
  return static_cast<int>(r);
}

namespace {
using D = VQ_DOMAINREV;

// IsMethod walks these lists up to the nullptr, so a list without it would be read past its end.
const char* const kFirstOrder[] = {"BFD1", "FFD1", nullptr};
const char* const kTwoNodes[] = {"BFD1", "BFD2", "FFD1", "FFD2", "CFD2", "OCFE2", nullptr};
const char* const kFourNodes[] = {"CFD4", "UBFD4", "OCFE4", nullptr};
const char* const kSecondOrder[] = {"BFD2", "FFD2", "CFD2", nullptr};
const char* const kFourthOrder[] = {"CFD4", "UBFD4", nullptr};
// The difference methods: nodes evenly spaced, the mesh size one spacing.
const char* const kDifferences[] = {"FFD2", "CFD2", "BFD2", "CFD4", "UBFD4", nullptr};

// The inner points of an element as fractions of it, with the statement numbers that set them.
struct InnerPoints {
  const char* const* methods;
  int count;
  double at[3];
};
const char* const kOcfe2[] = {"OCFE2", nullptr};
const char* const kOcfe3[] = {"OCFE3", nullptr};
const char* const kOcfe4[] = {"OCFE4", nullptr};
const InnerPoints kInnerPoints[] = {
    {kOcfe2, 1, {0.5}},                   // 10, 11
    {kSecondOrder, 1, {0.5}},             // 12, 13
    {kOcfe3, 2, {0.21132, 0.78868}},      // 14 to 16
    {kOcfe4, 3, {0.1127, 0.5, 0.8873}},   // 17 to 20
    {kFourthOrder, 3, {0.25, 0.5, 0.75}}, // 21 to 24
};

VQ_SECTIONDATAMODEL& Section(D& m, int i) { return (*m.SECTION)(i); }

// More nodes than a container may hold is refused before anything is placed.
void CheckNodes(D& m, double nodes) {
  // The comparison is negated so that a quotient that is not a number passes here; RoundToInt
  // deals with it later.
  if (!(nodes >= static_cast<double>(kVQ_MaxHeld))) return;
  const std::string where = vq_runtime::Shown(m);
  throw std::length_error(where + ": NUMSECTIONS, LENGTH and SPACINGPREFERENCE would give more than " +
                          std::to_string(kVQ_MaxHeld) + " nodes");
}

// ENDNODE and NUMPOLYPOINTS are themselves assigned by Totals and Settings, so the sizes of VALUE
// and POLYPOINT follow the counts those two leave.
void IndexSets(Assigner& A, D& m) {
  A.set(1, m.VQ_SECTION_SET1, VQ_IntSetValue(1, m.NUMSECTIONS.v()));
  A.set(2, m.VQ_VALUE_SET1, VQ_IntSetValue(0, m.ENDNODE.v()));
  A.set(3, m.VQ_POLYPOINT_SET1, VQ_IntSetValue(1, m.NUMPOLYPOINTS.v()));
}

void Settings(Assigner& A, D& m) {
  A.val(4, *m.LENGTH, 1.0);
  A.val(5, m.USESMOOTHING, "Yes");
  // The default asks for eight intervals in a section: with LENGTH 1 and two sections it is
  // 0.0625, and each section is 0.5 long.
  A.val(6, *m.SPACINGPREFERENCE, ((*m.LENGTH).v() * 0.125) / m.NUMSECTIONS.v());
  // Despite its name the minimum is used as a count of intervals: the five-node formulas need
  // four. For the methods with inner points it equals one whole element, P + 1.
  if (m.IsMethod(kTwoNodes)) A.val(7, m.MINNODECOUNT, 2);
  else if (m.IsMethod(kOcfe3)) A.val(8, m.MINNODECOUNT, 3);
  else if (m.IsMethod(kFourNodes)) A.val(9, m.MINNODECOUNT, 4);
  // The statement number moves past each row that does not match, so OCFE3 always sets its count
  // as 14 and its points as 15 and 16. BFD1 and FFD1 match no row and leave NUMPOLYPOINTS as it
  // was, which is why InnerPoints() tests for them.
  int n = 10;
  for (const InnerPoints& r : kInnerPoints) {
    if (m.IsMethod(r.methods)) {
      A.val(n, m.NUMPOLYPOINTS, r.count);
      for (int k = 1; k <= r.count; ++k) A.val(n + k, m.POLYPOINT(k), r.at[k - 1]);
      break;
    }
    n += r.count + 1;
  }
  A.val(25, m.HIGHESTORDERDERIVATIVE, 1);
  A.val(26, *Section(m, 1).SECTIONSTART, 0.0);
}

// Where section i starts, as statement 27 gives it; the length of section i - 1 reads it from
// here so that both come from the same call.
double SectionStart(D& m, int i) {
  return (*Section(m, 1).SECTIONSTART).v() + ((i - 1) * (*m.LENGTH).v()) / m.NUMSECTIONS.v();
}

// Sections must be handled in ascending order, because the first node of one is the sum of the
// interval counts of those before it.
void SectionData(Assigner& A, D& m, int i, int p) {
  VQ_SECTIONDATAMODEL& s = Section(m, i);
  const int sections = m.NUMSECTIONS.v();
  if (i > 1) A.val(27, *s.SECTIONSTART, SectionStart(m, i));
  A.val(28, *s.SECTIONSPACINGPREFERENCE, (*m.SPACINGPREFERENCE).v());
  if (i == sections) A.val(29, s.SECTIONLENGTH, ((*Section(m, 1).SECTIONSTART).v() + (*m.LENGTH).v()) - (*s.SECTIONSTART).v());
  else A.val(30, s.SECTIONLENGTH, SectionStart(m, i + 1) - (*s.SECTIONSTART).v());
  const double preference = (*s.SECTIONSPACINGPREFERENCE).v();
  const double quotient = s.SECTIONLENGTH.v() / preference;
  // A zero preference, or a quotient that is no number, takes the least count. Any other quotient
  // past the cap, infinite too, is refused: it would otherwise fall to the least count unnoticed.
  if (preference != 0.0) CheckNodes(m, quotient);
  const int v = RoundToInt(quotient);
  if (v < m.MINNODECOUNT.v()) {
    A.val(31, s.INTERVALCOUNT, m.MINNODECOUNT.v());
  } else {
    // The count is made a multiple of P + 1 so that elements stay whole: 9 wanted intervals with P
    // = 3 give 12 / 4 = 3 elements, hence 12 intervals. The product stays a double until
    // CheckNodes has passed it, so it cannot overflow an int.
    const double count = DoubleToInt(static_cast<double>(v + p) / (p + 1)) * static_cast<double>(p + 1);
    CheckNodes(m, count * sections);
    A.val(32, s.INTERVALCOUNT, static_cast<int>(count));
  }
  if (i < 2) A.val(34, s.FIRSTNODE, 0);
  else {
    // A set of the single value i supplies the iterator that the sum takes; Next() moves it onto
    // that value. With 8 intervals in section 1, section 2 starts at node 8, which is also the
    // last node of section 1.
    VQ_IntegerSetIter at(VQ_IntSetValue(i, i));
    at.Next();
    A.val(33, s.FIRSTNODE, DoubleToInt(m.Sigma109808504(at)));
  }
  A.val(35, *s.SECTIONSPACING, s.SECTIONLENGTH.v() / s.INTERVALCOUNT.v());
  A.val(36, s.ELEMENTCOUNT, DoubleToInt(static_cast<double>(s.INTERVALCOUNT.v()) / (p + 1)));
  // BFD1 and FFD1 are not in kDifferences and come in through p == 0. Otherwise the mesh size is a
  // whole element: P = 3 and a spacing of 0.1 give 0.4.
  const bool evenly = p == 0 || m.IsMethod(kDifferences);
  if (evenly) A.val(37, s.MESHSIZE, (*s.SECTIONSPACING).v());
  else A.val(38, s.MESHSIZE, (p + 1) * (*s.SECTIONSPACING).v());
  const int first = s.FIRSTNODE.v(), last = first + s.INTERVALCOUNT.v() - 1;
  if (m.HIGHESTORDERDERIVATIVE.v() > 1) {
    if (evenly) A.val(39, s.SECTIONINTERIOR, VQ_IntSetValue(first + 1, last));
    else {
      VQ_IntegerSetIter at(VQ_IntSetValue(i, i));
      at.Next();
      // Here the nodes between elements are left out as well as the section's ends, since
      // collocation states a continuity there instead of a second derivative.
      A.val(40, s.SECTIONINTERIOR, VQ_SetValue(m.UnionFn109754824(at)));
    }
  } else {
    A.val(41, s.SECTIONINTERIOR, VQ_IntSetValue(first + 1, last));
  }
}

void Totals(Assigner& A, D& m) {
  A.val(42, m.INTERIOR, VQ_SetValue(m.UnionFn109757424()));
  // This replaces the union just assigned, so it must come second. For sections of 8 and 12
  // intervals the union holds 1 to 7 and 9 to 19; this range runs from 1 to 19 and takes in the
  // shared node 8.
  if (m.HIGHESTORDERDERIVATIVE.v() < 2) A.val(43, m.INTERIOR, VQ_IntSetValue(1, DoubleToInt(m.Sigma109760464()) - 1));
  A.val(44, m.ENDNODE, DoubleToInt(m.Sigma109760704()));
  // Nodes() places what follows a section's first node, so node 0 has to be set here.
  A.val(45, (*m.VALUE)(0), (*Section(m, 1).SECTIONSTART).v());
}

// The two blocks differ only in where the factor P + 1 stands: M is one spacing in the first,
// one element in the second.
void Nodes(Assigner& A, D& m, int i, int p) {
  VQ_SECTIONDATAMODEL& s = Section(m, i);
  const double start = (*s.SECTIONSTART).v(), mesh = s.MESHSIZE.v();
  const int first = s.FIRSTNODE.v();
  for (VQ_IntegerSetIter e(VQ_IntSetValue(1, s.ELEMENTCOUNT.v())); e.Next();) {
    const int g = first + (e.v() - 1) * (p + 1);
    const bool evenly = m.IsMethod(kDifferences);
    for (VQ_IntegerSetIter k(VQ_IntSetValue(1, p)); k.Next();) {
      // The position is counted in elements from the section's start. For CFD4, element 2 and
      // point 1 give 1.25, and times P + 1 = 4 that is 5 spacings, matching node first + 5.
      const double at = e.v() + m.POLYPOINT(k.v()).v() + (-1.0);
      if (evenly) A.val(46, (*m.VALUE)(g + k.v()), start + (at * mesh) * (p + 1));
      else A.val(48, (*m.VALUE)(g + k.v()), start + at * mesh);
    }
    if (evenly) A.val(47, (*m.VALUE)(first + e.v() * (p + 1)), start + (e.v() * mesh) * (p + 1));
    else A.val(49, (*m.VALUE)(first + e.v() * (p + 1)), start + e.v() * mesh);
  }
}
}  // namespace

bool VQ_DOMAINREV::IsMethod(const char* const* methods) const {
  for (; *methods; ++methods)
    if (WVValue::CompareCI(*methods, DISCRETIZATIONMETHOD.v()) == 0) return true;
  return false;
}

int VQ_DOMAINREV::InnerPoints() { return IsMethod(kFirstOrder) ? 0 : NUMPOLYPOINTS.v(); }

double VQ_DOMAINREV::Sigma109760464() { return Sigma109760704(); }

double VQ_DOMAINREV::Sigma109760704() {
  double sum = 0.0;
  for (VQ_IntegerSetIter s(VQ_IntSetValue(1, NUMSECTIONS.v())); s.Next();) sum = sum + (*SECTION)(s.v()).INTERVALCOUNT.v();
  return sum;
}

double VQ_DOMAINREV::Sigma109808504(VQ_IntegerSetIter& i) {
  double sum = 0.0;
  for (VQ_IntegerSetIter s(VQ_IntSetValue(1, i.v() - 1)); s.Next();) sum = sum + (*SECTION)(s.v()).INTERVALCOUNT.v();
  return sum;
}

const VQ_SetValue& VQ_DOMAINREV::UnionFn109754824(VQ_IntegerSetIter& i) {
  // The result is one static object that the next call overwrites, so a caller must use or copy it
  // before calling again. Two OCFE3 elements from node 0 give 1, 2, 4 and 5.
  static VQ_SetValue result(8);
  result.Clear(0);
  VQ_SECTIONDATAMODEL& s = (*SECTION)(i.v());
  const int p = InnerPoints();
  bool first = true;
  for (VQ_IntegerSetIter e(VQ_IntSetValue(1, s.ELEMENTCOUNT.v())); e.Next();) {
    const int g = s.FIRSTNODE.v() + (e.v() - 1) * (p + 1);
    if (first) result = VQ_IntSetValue(g + 1, g + p);
    else result += VQ_IntSetValue(g + 1, g + p);
    first = false;
  }
  return result;
}

const VQ_SetValue& VQ_DOMAINREV::UnionFn109757424() {
  static VQ_SetValue result(8);
  result.Clear(0);
  bool first = true;
  for (VQ_IntegerSetIter s(VQ_IntSetValue(1, NUMSECTIONS.v())); s.Next();) {
    const WVValue& interior = (*SECTION)(s.v()).SECTIONINTERIOR.v();
    if (first) result = interior;
    else result += interior;
    first = false;
  }
  return result;
}

void VQ_DOMAINREV::AssignValues(Assigner& A) {
  // The section count is tested first, before the section array is sized by it.
  CheckNodes(*this, static_cast<double>(NUMSECTIONS.v()));
  A.TwoPass([&] { IndexSets(A, *this); },
            [&] {
              Settings(A, *this);
              // P is read after Settings, which may change NUMPOLYPOINTS. The totals need every
              // section's interval count, so they wait for the whole first loop.
              const int p = InnerPoints();
              for (VQ_IntegerSetIter i(VQ_IntSetValue(1, NUMSECTIONS.v())); i.Next();) SectionData(A, *this, i.v(), p);
              Totals(A, *this);
              for (VQ_IntegerSetIter i(VQ_IntSetValue(1, NUMSECTIONS.v())); i.Next();) Nodes(A, *this, i.v(), p);
            });
}
