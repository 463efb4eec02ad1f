// The stream's assignment statements in the blocks AssignValues runs them, and the inlet test that
// chooses its inlet property model, which the equations make again.
#pragma once
#include "mkalorstream.h"

namespace mkalorstream {
using M = VQ_MKALORSTREAM;

// One inlet property model: the statement that sizes its index set, the set, the phase text that
// chooses it and, for the liquid and the two-phase flash, the true-components answer.
struct Selection {
  int n;
  VQ_INTEGERSET M::*set;
  const char* phases;
  const char* trueComps;  // null: either
};
extern const Selection kSelections[9];

// The feed-flash gate on current values: a reverse-flow simulation with the stream driven, a
// flashed feed, or a block version below 20.
bool Gate(M& m);
// The inlet test for a phase text (and a true-components answer when given), in the order
// phases, pressure-drop option, true components, gate.
bool Inlet(M& m, const char* phases, const char* trueComps = nullptr);

void Globals(Assigner& A, M& m);      // 1 to 10
void IndexSets(Assigner& A, M& m);    // 11 to 19, in the pass the assigner stands in
void Options(Assigner& A, M& m);      // 20 to 35, the zone numbering among them
void Defaults(Assigner& A, M& m);     // 36 to 61
void Electrolyte(Assigner& A, M& m);  // 62 to 69
void Zones(Assigner& A, M& m);        // 70 to 82
void Polymer(Assigner& A, M& m);      // 83 to 96
}  // namespace mkalorstream
