// The holdup's last two statements: the polymer attributes with the hand-over of the moments to
// the property sub-model (group 96), and the NC and CI solid substreams (group 97); and what the
// two share: the test that an index an equation reads an array at is one the array's set holds,
// and the substreams' component lists.
#pragma once
#include "kalordynvol_eqns.h"

namespace kalordynvol_eqns {

void PolymerAttributes(EquationSink& s, K& m);  // 193 to 227, group 96
void Solids(EquationSink& s, K& m);             // 228 to 287, group 97
// The solids statement's substreams, in the order Solids calls them.
void NcSolids(EquationSink& s, K& m);  // 232 to 255
void CiSolids(EquationSink& s, K& m);  // 256 to 287

// Whether the set that indexes `array` holds the name (or number) that an equation reads it at, a
// fixed attribute or a member of another set: one it does not hold fails the pass naming the
// array and the index, and the caller leaves the equations that read it out.
bool Holds(EquationSink& s, const VQ_Type& array, const WVValue& set, const char* name);
bool Holds(EquationSink& s, const VQ_Type& array, const WVValue& set, int number);

// A component list that a substream's equations run over: the names it holds, or null, failing
// the pass, when the member names no list.
const WVValue* ListOf(EquationSink& s, const char* substream, VQ_COMPONENTLISTNAME& list);

}  // namespace kalordynvol_eqns
