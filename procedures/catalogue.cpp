// The procedure declarations' rows checked, once, as the library compiles; and their out-of-line
// destructors, so that each class's virtual table and type information are emitted here, once,
// and exported with the library.
#include "catalogue.h"

#define X(NAME, LIB, ENTRY, NIN, NOUT, NDIM, COMPAT, OWN, ALWAYS, LIST, PRE, POST, TYPES, DIMS, VARS)              \
  VQ_CATALOGUE_CHECK(NAME, LIB, ENTRY, NIN, NOUT, NDIM, COMPAT, vq_catalogue::rows::NAME##_types,                \
                     vq_catalogue::rows::NAME##_dims, vq_catalogue::rows::NAME##_vars)
#include "catalogue.def"
#undef X

namespace {
constexpr const char* kEntries[] = {
#define X(NAME, LIB, ENTRY, ...) ENTRY,
#include "catalogue.def"
#undef X
};

// No two rows name the same entry point: a repeated name is a row copied without its own.
constexpr bool EntriesDistinct() {
  for (const char* const& a : kEntries)
    for (const char* const& b : kEntries)
      if (&a != &b && vq_catalogue::SameText(a, b)) return false;
  return true;
}
static_assert(EntriesDistinct(), "two procedure declarations name the same entry point");
}  // namespace

#define X(NAME, ...) VQProc_##NAME::~VQProc_##NAME() = default;
#include "catalogue.def"
#undef X
