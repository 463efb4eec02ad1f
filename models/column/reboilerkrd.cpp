/*
 * Instantiates the heat-option handles and forwards AssignValues to the shared AssignKrdGlobals.
 */
#include "reboilerkrd.h"

VQ_INSTANTIATE_HANDLES(VQ_HEATOPTTYPE2_REBOILERKRD)

using Reb = VQ_REBOILERKRD;

void Reb::AssignValues(Assigner& A) { AssignKrdGlobals(A, *this); }
