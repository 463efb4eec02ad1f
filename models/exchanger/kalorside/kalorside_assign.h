// The side's assignment statements, in the blocks AssignValues runs them, and the choice of its
// property sub-models, which the equations make again.
#pragma once
#include "kalorside.h"

namespace kalorside {
using K = VQ_KALORSIDE;

// What chooses one of the eighteen property sub-models: the valid phases, for "Liquid-Only" and
// "Vapor-Liquid" the true-components answer, and for an inlet model the inlet condition. Each
// test compares without regard to case; "No" is a text of its own, not the denial of "Yes".
struct Selection {
  int n;  // the statement that sizes its index set
  VQ_INTEGERSET K::*set;
  const char* phases;
  const char* trueComps;  // null: either
  bool inlet;
};
extern const Selection kSelections[18];

// The inlet condition on current values: PRESOPT "Calculated", and a reverse-flow driven
// simulation, a flashed feed, or a block version below 20.
bool InletCondition(K& m);
// Whether selection k (0 to 17, in the order of the index sets) holds on current values.
bool Selected(int k, K& m);

void Globals(Assigner& A, K& m);              // 1 to 9
void IndexSets(Assigner& A, K& m);            // 10 to 27, in the pass the assigner stands in
void Options(Assigner& A, K& m);              // 28 to 50
void Connections(Assigner& A, K& m);          // 51 to 74
void Electrolyte(Assigner& A, K& m);          // 75 to 82, then ElectrolyteFlashes
void ElectrolyteFlashes(Assigner& A, K& m);   // 83 to 94
void Flow(Assigner& A, K& m);                 // 95 to 97, then Polymer
void Polymer(Assigner& A, K& m);              // 98 to 121
}  // namespace kalorside
