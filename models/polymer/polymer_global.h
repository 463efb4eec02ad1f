// What the polymer kinetics data structures repeat: the component-role block, the reaction table
// with its switches and one-code subsets, and the rate-parameter statements over every element
// of an array's index sets.
#pragma once
#include <type_traits>

#include "kelbrin.h"
#include "polymer_attributes.h"
#include "polymer_arrays.h"
#include "registry.h"
#include "sums.h"

// The four members of a component role, in declaration order: the count, the array of names over
// the internal set 1..count, that set (registered before its array) and the set of the names.
#define VQ_POLYMER_ROLE_ROWS(X, COUNT, COUNT_DESC, NAMES, NAMES_DESC, SET) \
  X(MEMBER, VQ_INTEGERPARAMETER, COUNT, COUNT_DESC)                        \
  X(ARRAY, VQ_ARRAY_I<VQ_COMPONENTS>, NAMES, NAMES_DESC, VQ_##NAMES##_SET1) \
  X(ISET, VQ_INTEGERSET, VQ_##NAMES##_SET1, NAMES)                         \
  X(MEMBER, VQ_STRINGSET, SET, nullptr)

namespace vq_polymer {

// One component role as the assignments see it.
struct Role {
  VQ_INTEGERPARAMETER& count;
  VQ_INTEGERSET& index;
  VQ_ARRAY_I<VQ_COMPONENTS>& names;
  VQ_STRINGSET& set;
  int defaultCount;
};

// The union of the names of elements 1..count of a role, rebuilt into result on every call; an
// element not yet there reads as the empty text.
VQ_SetValue& UniteNames(VQ_SetValue& result, Role& role);

// The role's internal set := 1..count, one statement a role from `first`, for the current pass.
void IndexSets(Assigner& A, int first, Role* roles, int count);

// The valid list of every name of 1..count := valid, statement n.
void ValidLists(Assigner& A, int n, Role& role, const WVValue& valid);

// Statements n, n+1, n+2 of one role: the default count, the valid lists, and the set of the
// names that unite() builds, the empty text removed.
template <class Unite>
void RoleStatements(Assigner& A, int n, Role& role, const WVValue& valid, Unite&& unite) {
  A.val(n, role.count, role.defaultCount);
  ValidLists(A, n + 1, role, valid);
  VQ_SetValue& names = unite();
  names -= "";
  A.val(n + 2, role.set, names);
}

// A reaction's keyword and code, and a one-code subset.
struct Reaction {
  const char* keyword;
  const char* code;
};
struct Subset {
  const char* code;
  VQ_STRINGSET& set;
};

// Statements first, first + 1, ...: the code of each row's keyword, in the rows' order.
void CodeStatements(Assigner& A, int first, VQ_ARRAY_S<VQ_STRINGPARAMETER>& code, const Reaction* rows, int count);

// A table of switches over a set of names: a name is selected unless its switch is "No" in any
// letter case ("Hide" selects it as "Yes" does), and then puts its code, or itself where the
// table has no codes, into `selected`; `selectedSet` gathers those texts.
struct Switches {
  VQ_STRINGSET& names;
  VQ_ARRAY_S<VQ_YESNOHIDE>& on;
  VQ_ARRAY_S<VQ_STRINGPARAMETER>& selected;
  VQ_STRINGSET& selectedSet;
  VQ_ARRAY_S<VQ_STRINGPARAMETER>* code;
};
// n: every switch := "No"; n + 1: the selected set := empty; n + 2: the selected texts.
void SwitchStatements(Assigner& A, int n, Switches& s);
// The union of the selected texts over the current names, rebuilt into result.
VQ_SetValue& UniteSelected(VQ_SetValue& result, const Switches& s);
// Statement n: the selected set := what unite() builds, the empty text removed.
template <class Unite>
void SelectedSet(Assigner& A, int n, Switches& s, Unite&& unite) {
  VQ_SetValue& texts = unite();
  texts -= "";
  A.val(n, s.selectedSet, texts);
}

// Statements first, first + 1, ...: each subset := its code's one-member set within `selected`.
void SubsetStatements(Assigner& A, int first, const WVValue& selected, const Subset* rows, int count);

// f(indices...) for every combination of the sets' current members, the first set outermost;
// an inner set is read again for every member of the loops around it.
template <class F>
void EachIndex(F&& f) {
  f();
}
template <class F, class S, class... Rest>
void EachIndex(F&& f, S& set, Rest&... rest) {
  using Iter = std::conditional_t<std::is_same_v<S, VQ_INTEGERSET>, VQ_IntegerSetIter, VQ_StringSetIter>;
  for (Iter i(set.v()); i.Next();) {
    auto at = i.v();
    EachIndex([&](auto... inner) { f(at, inner...); }, rest...);
  }
}

// Statement n: every element of the array := the integer 0.
template <class Array, class... Sets>
void ZeroStatement(Assigner& A, int n, Array& array, Sets&... sets) {
  EachIndex([&](auto... ix) { A.val(n, (*array)(ix...), 0); }, sets...);
}
// A rate parameter's statements: with `value`, n gives every element the integer 0 and n + 1
// specification kind 4; without, n gives the specification only. Returns the next number.
template <class Array, class... Sets>
int RateStatements(Assigner& A, int n, bool value, Array& array, Sets&... sets) {
  if (value) ZeroStatement(A, n++, array, sets...);
  EachIndex([&](auto... ix) { A.spec(n, (*array)(ix...), VQ_SPEC_FIXED); }, sets...);
  return n + 1;
}

// Whether a rate parameter takes the value 0 before its specification: all but orders,
// activation volumes and reference temperatures, which keep their type's value.
constexpr bool TakesValue(const char* name) {
  return !(name[0] == 'O' || (name[0] == 'T' && name[1] == 'R') || (name[0] == 'A' && name[1] == 'V'));
}

}  // namespace vq_polymer
