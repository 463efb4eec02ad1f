// The stage's assignment statements, in the blocks AssignValues runs them: the globals, the
// index-set block of both passes, then the body from the version gate to the feed flashes.
#pragma once
#include "stage.h"

namespace stage_assign {
using S = VQ_STAGE;

inline bool Is(const VQ_STRINGPARAMETER& option, const char* text) { return WVValue::CompareCI(option.v(), text) == 0; }
inline bool VL(S& m) { return Is(m.VALIDPHASES, "Vapor-Liquid"); }
inline bool VLL(S& m) { return Is(m.VALIDPHASES, "Vapor-Liquid-Liquid"); }
inline bool VLFW(S& m) { return Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater"); }
// Whether a set holds anything, as the statements ask it: the empty set differs from its value.
inline bool NotEmpty(const VQ_Set& set) { return WVValue(8) != set.v(); }

// The upper end of index set n (36 to 63) from the options current now: a work-vector size, or
// 1 when the sub-model it selects is chosen and 0 otherwise.
int Selected(int n, S& m);

void Globals(Assigner& A, S& m);         // 1 to 35
void IndexSets(Assigner& A, S& m);       // 36 to 63, in the pass the assigner stands in
void Defaults(Assigner& A, S& m);        // 64 to 101
void Hydraulics(Assigner& A, S& m);      // 102 to 132
void Trays(Assigner& A, S& m);           // 133 to 164
void Compositions(Assigner& A, S& m);    // 165 to 185
void Feeds(Assigner& A, S& m);           // 186 to 205
void Subcooling(Assigner& A, S& m);      // 206 to 232
void Electrolyte(Assigner& A, S& m);     // 233 to 245
void External(Assigner& A, S& m);        // 246 to 273
void Settings(Assigner& A, S& m);        // 274 to 285
void Duty(Assigner& A, S& m);            // 286 to 293
void FeedFlashes(Assigner& A, S& m);     // 294 to 297

// Every element over `set` starts at 1/size(divisor), the size read for each element; an empty
// set assigns nothing and divides by nothing.
template <class Array>
void Even(Assigner& A, int n, Array& x, const WVValue& set, const WVValue& divisor) {
  x.ForEachOver(set, [&](VQ_REALVARIABLE& e) { A.val(n, e, 1.0 / SizeOfSet(divisor)); });
}
// The same over (component, feed), components outer.
template <class Array>
void EvenPerFeed(Assigner& A, int n, Array& x, const WVValue& components, const WVValue& feeds) {
  for (VQ_StringSetIter c(components); c.Next();)
    for (VQ_StringSetIter f(feeds); f.Next();) A.val(n, x(c.v(), f.v()), 1.0 / SizeOfSet(components));
}
}  // namespace stage_assign
