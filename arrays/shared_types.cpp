#include "handle_extras.h"

VQ_SHARED_ARRAYS(VQ_INSTANTIATE_ARRAY)
// The handles over those of the library's classes that no container holds.
#include "extras_handles.inc"
