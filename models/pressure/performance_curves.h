// What the compressor's and the pump's performance-curve models share: the arrays of their curve
// tables, and the two routines through which each of their curve and limit calls is made from a
// row of its binding table, the members named as the model registers them.
#pragma once
#include <span>

#include "array_instances.h"
#include "arrays.h"
#include "kelbrin.h"
#include "sink.h"

#define VQ_PERFORMANCE_CURVE_ARRAYS(X) \
  X(VQ_ARRAY_I<VQ_VEL_ANGULAR>)        \
  X(VQ_ARRAY_II<VQ_FLOW_VOL>)          \
  X(VQ_ARRAY_II<VQ_FLOW_MASS>)         \
  X(VQ_ARRAY_II<VQ_FLOW_VOL_RPM>)      \
  X(VQ_ARRAY_II<VQ_POS_LARGE>)         \
  X(VQ_ARRAY_II<VQ_HEAD>)              \
  X(VQ_ARRAY_II<VQ_POWER>)             \
  X(VQ_ARRAY_II<VQ_PRESSURE>)          \
  X(VQ_ARRAY_II<VQ_POS_SMALL>)         \
  X(VQ_ARRAY_II<VQ_PRESS_DIFF>)        \
  X(VQ_ARRAY_II<VQ_FRACTION>)
VQ_PERFORMANCE_CURVE_ARRAYS(VQ_EXTERN_ARRAY)

namespace vq_curves {

// One argument of a call: a member, or an array's elements over the members of an index set, over
// 1..n or over (1..rows, 1..columns), the counts read from integer parameters when the call is
// made. Each name is a registered member of the calling model (a handle stands for its target).
struct Argument {
  enum Kind : unsigned char { Member, OverSet, Vector, Table };
  Kind kind;
  const char* name;
  const char* first = nullptr;   // OverSet: the set; Vector, Table: the count of the first index
  const char* second = nullptr;  // Table: the count of the second index
  int columns = 0;               // Table without a count of its second index: its fixed length
};
constexpr Argument Scalar(const char* name) { return {Argument::Member, name}; }
constexpr Argument Over(const char* name, const char* set) { return {Argument::OverSet, name, set}; }
constexpr Argument Vector(const char* name, const char* count) { return {Argument::Vector, name, count}; }
constexpr Argument Table(const char* name, const char* rows, const char* columns) {
  return {Argument::Table, name, rows, columns};
}
// A table whose second index always has the same members 1..columns, such as a curve's
// polynomial coefficients.
constexpr Argument Table(const char* name, const char* rows, int columns) {
  return {Argument::Table, name, rows, nullptr, columns};
}

// A call of a curve procedure with its arguments in order: a table gives the sizes of its two
// indices and then its elements with the first index running fastest. The elements are found once,
// before the procedure object is made; one that the counts reach but the array does not hold
// fails the pass naming it, and the call is not made.
void CurveCall(EquationSink& s, VQ_ModelType& m, int group, const char* name, int id, const ProcedureMaker& maker,
               std::span<const Argument> arguments);

// The value held between a lower and an upper limit, into the limited member: the host's limit
// procedure, mode 0.
void LimitCall(EquationSink& s, VQ_ModelType& m, int group, const char* name, int id, const char* value,
               const char* lower, const char* upper, const char* limited);

}  // namespace vq_curves
