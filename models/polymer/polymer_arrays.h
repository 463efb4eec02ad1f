// The arrays the free-radical structures hold that no other container does, with their handles.
#pragma once
#include "kelbrin.h"
#include "registry.h"

#define VQ_POLYMER_ARRAYS(X)             \
  X(VQ_ARRAY_S<VQ_INTEGERPARAMETER>)     \
  X(VQ_ARRAY_SS<VQ_INTEGERPARAMETER>)    \
  X(VQ_ARRAY_SSS<VQ_INTEGERPARAMETER>)   \
  X(VQ_ARRAY_SS<VQ_POS_LARGE>)           \
  X(VQ_ARRAY_SS<VQ_ENERGY_ACT>)          \
  X(VQ_ARRAY_SS<VQ_VOL_ACT>)             \
  X(VQ_ARRAY_SS<VQ_REFTEMP>)             \
  X(VQ_ARRAY_SSS<VQ_VOL_ACT>)            \
  X(VQ_ARRAY_SS<VQ_NOTYPE>)              \
  X(VQ_ARRAY_IS<VQ_NOTYPE>)

VQ_POLYMER_ARRAYS(VQ_EXTERN_ARRAY)
