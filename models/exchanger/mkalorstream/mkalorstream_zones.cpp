// The zones' array instance: it makes whole exchanger sides, whose construction compiles here
// once, apart from the stream's own statements.
#include "mkalorstream.h"

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_KALORSIDE>)
