#include "shared_types.h"

VQ_SHARED_ARRAYS(VQ_INSTANTIATE_ARRAY)
// The handles over those of the types above that no container holds.
#include "extras_handles.inc"
