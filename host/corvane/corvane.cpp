#include "corvane.h"

// The bases are defined inline; this unit gives the library its object file and its vtables a home.
static_assert(sizeof(VQ_GENERICMODEL) > 0);
