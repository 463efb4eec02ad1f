#include "kelbrin.h"

#define X(NAME, VALUE, LOWER, UPPER, UNIT) const VQ_VariableTypeInfo VQ_##NAME::kInfo{"VQ_" #NAME, VALUE, LOWER, UPPER, UNIT};
#include "kelbrin_types.def"
#undef X

const VQ_VariableTypeInfo* const* KelbrinVariableTypes(int* count) {
  static const VQ_VariableTypeInfo* const rows[] = {
#define X(NAME, VALUE, LOWER, UPPER, UNIT) &VQ_##NAME::kInfo,
#include "kelbrin_types.def"
#undef X
  };
  if (count) *count = static_cast<int>(sizeof rows / sizeof rows[0]);
  return rows;
}
