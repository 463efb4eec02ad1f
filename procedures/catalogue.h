// The library's procedure declarations, made from the rows of catalogue.def: each row becomes a
// class VQProc_<NAME> on the procedure template with the row's names, argument tables and hooks.
// The rows are checked as they compile, so a list of the wrong length, a dimension count that
// does not add up to NDIM or an output that is not real stops the build.
#pragma once
#include <array>

#include "catalogue_lists.h"
#include "procedure_template.h"

// The rows' lists, each under its class's name.
namespace vq_catalogue::rows {
using namespace notation;
#define X(NAME, LIB, ENTRY, NIN, NOUT, NDIM, COMPAT, OWN, ALWAYS, LIST, PRE, POST, TYPES, DIMS, VARS) \
  inline constexpr List NAME##_types = TYPES, NAME##_dims = DIMS, NAME##_vars = VARS;
#include "catalogue.def"
#undef X
}  // namespace vq_catalogue::rows

#define X(NAME, LIB, ENTRY, NIN, NOUT, NDIM, COMPAT, OWN, ALWAYS, LIST, PRE, POST, TYPES, DIMS, VARS)                      \
  static_assert(vq_catalogue::Holds(vq_catalogue::rows::NAME##_types, (NIN) + (NOUT)),                                   \
                #NAME ": iTypes has one code per argument");                                                            \
  static_assert(vq_catalogue::Holds(vq_catalogue::rows::NAME##_dims, (NIN) + (NOUT)),                                    \
                #NAME ": nDims has one count per argument");                                                            \
  static_assert(vq_catalogue::Holds(vq_catalogue::rows::NAME##_vars, (NIN)), #NAME ": bIsVar has one flag per input");  \
  static_assert(vq_catalogue::Sum(vq_catalogue::rows::NAME##_dims) == (NDIM), #NAME ": NDIM is the sum of nDims");      \
  static_assert(vq_catalogue::CodesIn(vq_catalogue::rows::NAME##_types, 0, (NIN), {2, 4, 5}),                           \
                #NAME ": an input is an integer, a real or a text");                                                    \
  static_assert(vq_catalogue::CodesIn(vq_catalogue::rows::NAME##_types, (NIN), (NIN) + (NOUT), {4}),                    \
                #NAME ": every output is real");                                                                        \
  static_assert(vq_catalogue::CodesIn(vq_catalogue::rows::NAME##_dims, 0, (NIN) + (NOUT), {0, 1, 2}),                   \
                #NAME ": an argument is a scalar, a vector or a matrix");                                               \
  static_assert(vq_catalogue::CodesIn(vq_catalogue::rows::NAME##_vars, 0, (NIN), {0, 1}), #NAME ": bIsVar holds 0 or 1"); \
  static_assert(vq_catalogue::TextsScalar(vq_catalogue::rows::NAME##_types, vq_catalogue::rows::NAME##_dims,             \
                                          (NIN) + (NOUT)),                                                              \
                #NAME ": a text argument is a scalar");                                                                 \
  static_assert((NOUT) >= 1 && ((COMPAT) == 1 || (COMPAT) == 2), #NAME ": at least one output, level 1 or 2");          \
  static_assert(vq_catalogue::WellFormedEntry(ENTRY), #NAME ": the entry point is WV55IF_ and a stem");                 \
  static_assert(vq_catalogue::KnownLibrary(LIB), #NAME ": the procedure library is Kelbrin, Tarvos or tarvos");
#include "catalogue.def"
#undef X

// What each yes/no column of a row adds to its class.
#define VQ_CATALOGUE_MAKE_no(CLASS) \
  CLASS(bool mode, int n) { SetMode(mode, n); }
// The list belongs to the calling container; the object only hands it to the call.
#define VQ_CATALOGUE_MAKE_yes(CLASS)                                                                    \
  CLASS(bool mode, int n, VQ_COMPONENTLISTNAME* list) : m_pComponentList(list) { SetMode(mode, n); } \
  VQ_COMPONENTLISTNAME* ComponentListName() const override { return m_pComponentList; }                \
                                                                                                        \
 private:                                                                                               \
  VQ_COMPONENTLISTNAME* m_pComponentList;                                                               \
                                                                                                        \
 public:
#define VQ_CATALOGUE_OWN_no
#define VQ_CATALOGUE_OWN_yes VQ_PROCEDURE_OWN_DERIVATIVES
#define VQ_CATALOGUE_ALWAYS_no
#define VQ_CATALOGUE_ALWAYS_yes \
  static bool AlwaysCall() { return true; }
#define VQ_CATALOGUE_PRE_no
#define VQ_CATALOGUE_PRE_yes \
  int Precall(bool flag) override { return CallFn(PreCall, flag); }
#define VQ_CATALOGUE_POST_no
#define VQ_CATALOGUE_POST_yes \
  int Postcall(bool flag) override { return CallFn(PostCall, flag); }

// The destructor is defined in catalogue.cpp, which makes the library the one home of each
// class's virtual table.
#define X(NAME, LIB, ENTRY, NIN, NOUT, NDIM, COMPAT, OWN, ALWAYS, LIST, PRE, POST, TYPES, DIMS, VARS)                   \
  class VQProc_##NAME : public VQ_ProcedureTemplate<VQProc_##NAME, NIN, NOUT, NDIM, VQ_ProcedureType_F, COMPAT> {     \
   public:                                                                                                             \
    VQ_CATALOGUE_MAKE_##LIST(VQProc_##NAME)                                                                           \
    ~VQProc_##NAME() override;                                                                                         \
    const char* ProcedureName() const override { return ENTRY; }                                                       \
    const char* DLLName() const override { return LIB; }                                                               \
    static constexpr auto iTypes = vq_catalogue::Materialize<unsigned char, (NIN) + (NOUT)>(vq_catalogue::rows::NAME##_types); \
    static constexpr auto nDims = vq_catalogue::Materialize<unsigned char, (NIN) + (NOUT)>(vq_catalogue::rows::NAME##_dims);   \
    static constexpr auto bIsVar = vq_catalogue::Materialize<bool, (NIN)>(vq_catalogue::rows::NAME##_vars);            \
    VQ_CATALOGUE_OWN_##OWN                                                                                             \
    VQ_CATALOGUE_ALWAYS_##ALWAYS                                                                                       \
    VQ_CATALOGUE_PRE_##PRE                                                                                             \
    VQ_CATALOGUE_POST_##POST                                                                                           \
  };
#include "catalogue.def"
#undef X

namespace vq_catalogue {
// Each row's names, for the checks over the whole table.
struct Names {
  const char* procedure;
  const char* library;
  const char* entry;
};
inline constexpr Names kNames[] = {
#define X(NAME, LIB, ENTRY, ...) {"VQProc_" #NAME, LIB, ENTRY},
#include "catalogue.def"
#undef X
};

// No two rows name the same entry point: a repeated name is a row copied without its own.
constexpr bool EntriesDistinct() {
  for (const Names& a : kNames)
    for (const Names& b : kNames)
      if (&a != &b && SameText(a.entry, b.entry)) return false;
  return true;
}
static_assert(EntriesDistinct(), "two procedure declarations name the same entry point");
}  // namespace vq_catalogue
