// The notation of the procedure catalogue's argument lists, so that each row reads like the list
// it stands for: plain codes, rep(n, c) for n equal codes in a row, and ones_at(p, ...) for a list
// that is 0 except at the positions p (counted from 1). Standalone, so that the test procedure
// library can read the same table.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>

namespace vq_catalogue {

constexpr int kMaxArguments = 64;

// A list as written in a row: its codes in argument order, or for ones_at the marked positions.
struct List {
  int length = 0;       // codes written; for ones_at the highest position marked
  bool sparse = false;  // ones_at: the table's own length applies
  bool wellFormed = true;
  int codes[kMaxArguments] = {};
};

namespace notation {

struct Run {
  int count, code;
  constexpr Run(int c) : count(1), code(c) {}
  constexpr Run(int n, int c) : count(n), code(c) {}
};

// n codes c in a row.
constexpr Run rep(int n, int c) { return Run(n, c); }

template <class... R>
constexpr List L(R... runs) {
  List list;
  const Run all[] = {Run(runs)...};
  for (const Run& r : all) {
    if (r.count < 0) list.wellFormed = false;
    for (int k = 0; k < r.count; ++k, ++list.length)
      if (list.length < kMaxArguments) list.codes[list.length] = r.code;
  }
  if (list.length > kMaxArguments) list.wellFormed = false;
  return list;
}

// 1 at the positions given, counted from 1 as argument positions are; 0 at every other position.
template <class... P>
constexpr List ones_at(P... positions) {
  List list;
  list.sparse = true;
  const int all[] = {positions...};
  for (int p : all) {
    if (p < 1 || p > kMaxArguments || list.codes[p - 1] == 1) {
      list.wellFormed = false;
      continue;
    }
    list.codes[p - 1] = 1;
    if (p > list.length) list.length = p;
  }
  return list;
}

}  // namespace notation

// A list holds exactly n codes (a ones_at list marks no position past n).
constexpr bool Holds(const List& l, int n) { return l.wellFormed && (l.sparse ? l.length <= n : l.length == n); }

constexpr int Sum(const List& l) {
  int s = 0;
  for (int c : l.codes) s += c;
  return s;
}

// Every code of positions [from, to) is one of the allowed ones.
constexpr bool CodesIn(const List& l, int from, int to, std::initializer_list<int> allowed) {
  for (int i = from; i < to && i < kMaxArguments; ++i) {
    bool ok = false;
    for (int a : allowed) ok = ok || l.codes[i] == a;
    if (!ok) return false;
  }
  return true;
}

// No text argument is an array.
constexpr bool TextsScalar(const List& types, const List& dims, int n) {
  for (int i = 0; i < n && i < kMaxArguments; ++i)
    if (types.codes[i] == 5 && dims.codes[i] != 0) return false;
  return true;
}

template <class T, int N>
constexpr std::array<T, N> Materialize(const List& l) {
  std::array<T, N> a{};
  for (int i = 0; i < N && i < kMaxArguments; ++i) a[i] = static_cast<T>(l.codes[i]);
  return a;
}

constexpr bool StartsWith(const char* s, const char* prefix) {
  for (; *prefix; ++s, ++prefix)
    if (*s != *prefix) return false;
  return true;
}

constexpr bool SameText(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// Entry points are "WV55IF_" and a stem of letters, digits and underscores.
constexpr bool WellFormedEntry(const char* e) {
  if (!StartsWith(e, "WV55IF_") || !e[7]) return false;
  for (const char* c = e + 7; *c; ++c)
    if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_')) return false;
  return true;
}

constexpr bool KnownLibrary(const char* l) {
  return SameText(l, "Kelbrin") || SameText(l, "Tarvos") || SameText(l, "tarvos");
}

}  // namespace vq_catalogue

// The invariants of one row, checked as it compiles.
#define VQ_CATALOGUE_CHECK(NAME, LIB, ENTRY, NIN, NOUT, NDIM, COMPAT, TYPES, DIMS, VARS)                                   \
  static_assert(vq_catalogue::Holds(TYPES, (NIN) + (NOUT)), #NAME ": iTypes has one code per argument");                \
  static_assert(vq_catalogue::Holds(DIMS, (NIN) + (NOUT)), #NAME ": nDims has one count per argument");                 \
  static_assert(vq_catalogue::Holds(VARS, (NIN)), #NAME ": bIsVar has one flag per input");                             \
  static_assert(vq_catalogue::Sum(DIMS) == (NDIM), #NAME ": NDIM is the sum of nDims");                                 \
  static_assert(vq_catalogue::CodesIn(TYPES, 0, (NIN), {2, 4, 5}), #NAME ": an input is an integer, a real or a text"); \
  static_assert(vq_catalogue::CodesIn(TYPES, (NIN), (NIN) + (NOUT), {4}), #NAME ": every output is real");              \
  static_assert(vq_catalogue::CodesIn(DIMS, 0, (NIN) + (NOUT), {0, 1, 2}),                                              \
                #NAME ": an argument is a scalar, a vector or a matrix");                                               \
  static_assert(vq_catalogue::CodesIn(VARS, 0, (NIN), {0, 1}), #NAME ": bIsVar holds 0 or 1");                           \
  static_assert(vq_catalogue::TextsScalar(TYPES, DIMS, (NIN) + (NOUT)), #NAME ": a text argument is a scalar");         \
  static_assert((NOUT) >= 1 && ((COMPAT) == 1 || (COMPAT) == 2), #NAME ": at least one output, level 1 or 2");          \
  static_assert(vq_catalogue::WellFormedEntry(ENTRY), #NAME ": the entry point is WV55IF_ and a stem");                 \
  static_assert(vq_catalogue::KnownLibrary(LIB), #NAME ": the procedure library is Kelbrin, Tarvos or tarvos");
