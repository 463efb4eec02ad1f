#include "kinetics_shared.h"

VQ_KINETICS_ARRAYS(VQ_INSTANTIATE_ARRAY)
VQ_KINETICS_ARRAYS(VQ_INSTANTIATE_HANDLES)

int kinetics::KBase(VQ_GENERICMODEL& m) { return ValueToInt(m.ComponentList().Option("KBASE").v()); }
