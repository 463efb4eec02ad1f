// The refinery stage's assignment statements, in the blocks AssignValues runs them: the shared
// globals, the index-set block of both passes, then the stage's own members.
#pragma once
#include "models/column/stage/stage_assign.h"
#include "stagekrd.h"

namespace stagekrd_assign {
using K = VQ_STAGEKRD;
using stage_assign::Even;
using stage_assign::EvenPerFeed;
using stage_assign::Is;
using stage_assign::NotEmpty;

// The upper end of index set n (32 to 49) from the options current now: a work-vector size, or
// 1 when the sub-model it selects is chosen and 0 otherwise.
int Selected(int n, K& m);
// Whether the hydraulic vapour's properties are wanted: panel hydraulics, a Murphree efficiency
// or flooding (index set 45, and the components of assignment 175).
bool HydraulicVapour(K& m);

// A temperature's bounds from the globals, UPPER at n and LOWER at n + 1, read anew for each.
void TemperatureBounds(Assigner& A, int n, VQ_REALVARIABLE& t, K& m);

void IndexSets(Assigner& A, K& m);    // 32 to 49, in the pass the assigner stands in
void Options(Assigner& A, K& m);      // 50 to 90
void Heat(Assigner& A, K& m);         // 91 to 140
void Compositions(Assigner& A, K& m); // 141 to 180
void Outlets(Assigner& A, K& m);      // 181 to 211
void Settings(Assigner& A, K& m);     // 212 to 216
void Duty(Assigner& A, K& m);         // 217 to 220
}  // namespace stagekrd_assign
