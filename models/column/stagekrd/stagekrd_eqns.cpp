// The stage's equation script.
#include "models/column/stagekrd.h"

void VQ_STAGEKRD::Eqns(EquationSink&) {}
