// What the mechanism's equation sources share: the rate rows of the species whose rates hang on
// their constants, the loops and elements of its lists, and the lists of its rate equations.
#pragma once
#include <iterator>

#include "frmech.h"
#include "models/polymer/rate_constants.h"

namespace frmech_rows {

using M = VQ_FRMECH;
using vq_frame::Finder;
using vq_frame::Index;
using vq_frame::Loop;
using Row = vq_polymer::RateRow<M>;
using List = vq_frame::RateList<M>;

// A set of the structure as a loop; the same holding only the list's own member.
#define FRM_ROLE(SET) Loop<M>{[](M& m) -> VQ_Set& { return (*m.FR).SET; }}
#define FRM_OWN(SET) Loop<M>{[](M& m) -> VQ_Set& { return (*m.FR).SET; }, false, true}
#define FRM_MON FRM_ROLE(MONSET)
// An element at the loops' members (at) and the list's own member (x).
#define FRM_AT(ARRAY, ...) \
  [](M& m, [[maybe_unused]] Index x, [[maybe_unused]] const Index* at, Finder& f) { return f(ARRAY, __VA_ARGS__); }
// A scalar member as an element.
#define FRM_ONE(MEMBER) [](M& m, Index, const Index*, Finder&) -> VQ_VarParam* { return &(MEMBER); }

// The species rows in the order of their groups 3, 4, 8, 9, 14.
enum Species { ID, SI, CTA, CX, CTS, kSpeciesCount };
extern const Row kSpeciesRates[];
vq_polymer::RateCommon Common(M& m);

// The lists of the rate equations; x is the equation's own species.
enum Lists { DEC, CAT, SPECIAL, AGENT, INHIBITOR, SOLVENT, MON_SPECIAL, MON_INI, MON_PROP, MON_TRANSFER, kListCount };
extern const List kLists[];
// And the lists of the mass rates, which take no member of an outer loop.
enum MassLists { INI_MASS, CINI_MASS, AG_MASS, SOL_MASS, INH_MASS, SEGMENT_MASS };

// A list's sum on current values, for the member own of the loop around it.
double Value(M& m, Lists list, const char* own);
double Value(M& m, MassLists list);

}  // namespace frmech_rows
