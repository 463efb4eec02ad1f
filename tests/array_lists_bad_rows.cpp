// Rows that the lists of the library's arrays refuse as they compile, one a build (-DBAD_ROW=N):
// each expands a list with the macro that arrays/array_instances.h expands its own with.
#include "array_instances.h"

#if BAD_ROW == 1
// An array of the host's on a list of the library's: the containers use the host's.
#define BAD_ARRAYS(X) X(VQ_ARRAY_S<VQ_HEATPORT>)
BAD_ARRAYS(VQ_EXTERN_ARRAY)
#elif BAD_ROW == 2
// A copy of the library's own of an array that no host library exports.
#define BAD_ARRAYS(X) X(VQ_ARRAY_I<VQ_MASS>)
BAD_ARRAYS(VQ_EXTERN_HOST_ARRAY_COPY)
#endif
