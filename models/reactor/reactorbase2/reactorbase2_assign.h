// The vessel's assignment statements, in the blocks AssignValues runs them: the globals, the
// index-set block of both passes, then the body from the local defaults to the solids.
#pragma once
#include "reactorbase2.h"

namespace reactorbase2_assign {
using S = VQ_REACTORBASE2;

inline bool Is(const VQ_STRINGPARAMETER& option, const char* text) { return SameText(option.v(), text); }
// Whether an option holds one of the texts of a set text, without regard to case.
inline bool OneOf(const VQ_STRINGPARAMETER& option, const char* texts) {
  return InSet(option.v(), VQ_StrSetValue(texts)) != 0;
}
// Whether a set holds anything, as the statements ask it: the empty set differs from its value.
inline bool NotEmpty(const VQ_Set& set) { return WVValue(8) != set.v(); }

// Whether the property sub-model that index set n (41 to 58) sizes is chosen by the options and
// the feeds as they stand now.
bool Chosen(int n, S& m);

void Globals(Assigner& A, S& m);         // 1 to 40
void IndexSets(Assigner& A, S& m);       // 41 to 62, in the pass the assigner stands in
void Locals(Assigner& A, S& m);          // 63 to 116
void Feeds(Assigner& A, S& m);           // 117 to 131
void Electrolyte(Assigner& A, S& m);     // 132 to 146, then ElectrolyteFlashes
void ElectrolyteFlashes(Assigner& A, S& m);  // 147 to 156
void Heat(Assigner& A, S& m);            // 157 to 168
void Substreams(Assigner& A, S& m);      // 169 to 188
void NcHoldups(Assigner& A, S& m);       // 189 to 200
void CiHoldups(Assigner& A, S& m);       // 201 to 212
}  // namespace reactorbase2_assign
