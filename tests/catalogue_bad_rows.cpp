// Rows of the procedure catalogue that each break one invariant, chosen by BAD_ROW. The build must
// refuse each with the message that names its fault; tests/CMakeLists.txt runs the compiler on
// this file once per row and looks for that message.
#include "catalogue_lists.h"

using namespace vq_catalogue::notation;

#if BAD_ROW == 1
VQ_CATALOGUE_CHECK(SHORT, "Tarvos", "WV55IF_short", 2, 1, 0, 1, L(4, 4), L(0, 0, 0), L(1, 1))
#elif BAD_ROW == 2
VQ_CATALOGUE_CHECK(SUM, "Tarvos", "WV55IF_sum", 2, 1, 1, 1, L(4, 4, 4), L(1, 0, 1), L(1, 1))
#elif BAD_ROW == 3
VQ_CATALOGUE_CHECK(INTOUT, "Tarvos", "WV55IF_intout", 2, 1, 0, 1, L(4, 4, 2), L(0, 0, 0), L(1, 1))
#elif BAD_ROW == 4
VQ_CATALOGUE_CHECK(TEXTARRAY, "Tarvos", "WV55IF_textarray", 2, 1, 1, 1, L(5, 4, 4), L(1, 0, 0), L(1, 1))
#elif BAD_ROW == 5
VQ_CATALOGUE_CHECK(NOPREFIX, "Tarvos", "spdivi", 2, 1, 0, 1, L(4, 4, 4), L(0, 0, 0), L(1, 1))
#elif BAD_ROW == 6
VQ_CATALOGUE_CHECK(FLAGS, "Tarvos", "WV55IF_flags", 2, 1, 0, 1, L(4, 4, 4), L(0, 0, 0), L(1, 1, 1))
#elif BAD_ROW == 7
VQ_CATALOGUE_CHECK(PAST, "Tarvos", "WV55IF_past", 2, 1, 1, 1, L(4, 4, 4), ones_at(4), L(1, 1))
#elif BAD_ROW == 8
VQ_CATALOGUE_CHECK(LIBRARY, "Elsewhere", "WV55IF_library", 2, 1, 0, 1, L(4, 4, 4), L(0, 0, 0), L(1, 1))
#endif
