/*
 * Expands the type and option tables again, after kelbrin.h has declared a class per row, to
 * define each row's static data or defaults, then compiles the templates that header declares
 * extern.
 */
#include "kelbrin.h"

#define X(NAME, VALUE, LOWER, UPPER, UNIT) const VQ_VariableTypeInfo VQ_##NAME::kInfo{"VQ_" #NAME, VALUE, LOWER, UPPER, UNIT};
#include "kelbrin_types.def"
#undef X

// Each option type's defaults are built once and handed out as the same objects.
#define X(NAME, DEFAULT, VALID)                                 \
  VQ_Value* VQ_##NAME::VQ_DefaultVALUE() const {                \
    static VQ_Value value(kDefault, 0u);                        \
    return &value;                                              \
  }                                                             \
  VQ_Value* VQ_##NAME::VQ_DefaultVALID() const {                \
    static const VQ_StrSetValue valid(kValid);                  \
    static VQ_Value value(valid, 0u);                           \
    return &value;                                              \
  }
#include "kelbrin_options.def"
#undef X

// The returned array and its entries are static, so the caller must not free them; a null count is
// skipped.
const VQ_VariableTypeInfo* const* KelbrinVariableTypes(int* count) {
  static const VQ_VariableTypeInfo* const rows[] = {
#define X(NAME, VALUE, LOWER, UPPER, UNIT) &VQ_##NAME::kInfo,
#include "kelbrin_types.def"
#undef X
  };
  // Three rows of 8-byte pointers give 24 / 8 = 3.
  if (count) *count = static_cast<int>(sizeof rows / sizeof rows[0]);
  return rows;
}

template class VQ_ARRAY_S<VQ_ACT_COEFF_LIQ>;
template class VQ_ARRAY_S<VQ_K_VALUE>;

#define VQ_INSTANTIATE_KELBRIN_HANDLE(T) template class VQ_External<T>;
// The header's extern declarations expand this same list, so a type added there gets both halves.
VQ_KELBRIN_EXTERNAL_TYPES(VQ_INSTANTIATE_KELBRIN_HANDLE)
#undef VQ_INSTANTIATE_KELBRIN_HANDLE
