/*
 * Explicitly instantiates the arrays its header declares extern.
 */
#include "array_instances.h"

// Rows of VQ_LIBRARY_HOST_ARRAYS stay extern here.
VQ_LIBRARY_ARRAYS(VQ_INSTANTIATE_ARRAY)
