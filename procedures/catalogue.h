// The library's procedure declarations, made from the rows of catalogue.def: each row becomes a
// class VQProc_<NAME> on the procedure template with the row's names, argument tables and hooks.
// catalogue.cpp checks the rows as the library compiles, so a list of the wrong length, a
// dimension count that does not add up to NDIM or an output that is not real stops the build.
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
