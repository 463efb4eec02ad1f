// What the performance-curve models assign alike: their index sets from a table, each the range
// 1..count of a member or a fixed range of their own, and the specifications of their tables and
// vectors over such ranges.
#pragma once
#include <cstddef>

#include "assign.h"
#include "registry.h"

namespace vq_curves {

// One index-set statement and the count that ends its range 1..N; no count: the model's fixed range.
template <class M>
struct IndexSet {
  int number;
  VQ_INTEGERSET M::*set;
  VQ_INTEGERPARAMETER M::*count;
};

// The statements run first, first + 1, ... without a gap.
template <class M, std::size_t N>
constexpr bool NumberedInOrder(const IndexSet<M> (&sets)[N], int first) {
  for (const IndexSet<M>& s : sets)
    if (s.number != first++) return false;
  return true;
}

// Each set in the pass the assigner stands in, its range read now.
template <class M, std::size_t N>
void AssignIndexSets(Assigner& A, M& m, const IndexSet<M> (&sets)[N], const char* fixedRange) {
  for (const IndexSet<M>& s : sets) {
    if (s.count) A.set(s.number, m.*s.set, VQ_IntSetValue(1, (m.*s.count).v()));
    else A.set(s.number, m.*s.set, VQ_IntSetValue(fixedRange));
  }
}

// The loops run over ranges 1..n (empty below 1), each a loop of the runtime's.
inline VQ_IntegerSetIter Range(int n) { return VQ_IntegerSetIter(VQ_IntSetValue(1, n)); }

// The specification of (i, j) of a table for i in 1..rows, j over `columns`, one statement.
template <class Table>
void FixTable(Assigner& A, int n, Table& t, const VQ_INTEGERPARAMETER& rows, const WVValue& columns) {
  for (VQ_IntegerSetIter i = Range(rows.v()); i.Next();)
    for (VQ_IntegerSetIter j(columns); j.Next();) A.spec(n, t(i.v(), j.v()), VQ_SPEC_FIXED);
}
template <class Table>
void FixTable(Assigner& A, int n, Table& t, const VQ_INTEGERPARAMETER& rows, const VQ_INTEGERPARAMETER& columns) {
  FixTable(A, n, t, rows, VQ_IntSetValue(1, columns.v()));
}
// The specification of x(i) for each i of the loop, one statement.
template <class Vector>
void FixVector(Assigner& A, int n, Vector& x, VQ_IntegerSetIter i) {
  while (i.Next()) A.spec(n, x(i.v()), VQ_SPEC_FIXED);
}

}  // namespace vq_curves
