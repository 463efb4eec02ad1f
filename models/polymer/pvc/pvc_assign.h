// The reactor's assignment statements, in the blocks AssignValues runs them: the globals, the
// index-set block of both passes, then the body from the component lists to the run-mode block.
#pragma once
#include <initializer_list>

#include "models/polymer/pvc.h"

namespace pvc_assign {
using P = VQ_PVC;

inline bool Is(const VQ_STRINGPARAMETER& option, const char* text) { return SameText(option.v(), text); }
inline const WVValue& Components(P& m) { return m.ComponentList().Components().v(); }
// A copy of a set less the members of the others, taken from left to right.
VQ_StrSetValue Less(const WVValue& set, std::initializer_list<const WVValue*> others);
// The chain lengths sampled while the distribution is on: NPOINTS of them, none while it is off,
// and none where UPPER, below 1, has no logarithm.
int GridPoints(P& m);
// Their union into the kept result, each chain length once.
VQ_SetValue& UniteGrid(VQ_SetValue& result, P& m);

void Globals(Assigner& A, P& m);        // 1 to 13
void IndexSets(Assigner& A, P& m);      // 14 to 30, in the pass the assigner stands in
void Species(Assigner& A, P& m);        // 31 to 58
void Options(Assigner& A, P& m);        // 59 to 88
void Holdups(Assigner& A, P& m);        // 89 to 120
void Grid(Assigner& A, P& m);           // 121 to 140
void Switches(Assigner& A, P& m);       // 141 to 168
void Kinetics(Assigner& A, P& m);       // 169 to 233
void Initiators(Assigner& A, P& m);     // 234 to 239
void Choices(Assigner& A, P& m);        // 240 to 250
void Presets(Assigner& A, P& m);        // 251 to 381
void Jacket(Assigner& A, P& m);         // 382 to 418
void Custom(Assigner& A, P& m);         // 419 to 439
void Initialising(Assigner& A, P& m);   // 440 to 453
void Running(Assigner& A, P& m);        // 454 to 472
void HeatTransfer(Assigner& A, P& m);   // 473 to 486
}  // namespace pvc_assign
