// The out-of-line destructors of the procedure declarations: each class's virtual table and type
// information are emitted here, once, and exported with the library.
#include "catalogue.h"

#define X(NAME, ...) VQProc_##NAME::~VQProc_##NAME() = default;
#include "catalogue.def"
#undef X
