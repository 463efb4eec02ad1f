// What the statements from the flooding links to the outlet mass flows share: the test of a stage
// that passes its liquid and vapour on, and the argument helpers of the column stage's calls.
#pragma once
#include "helpers.h"
#include "models/column/stage/stage_eqns_hydraulics.h"
#include "stagekrd_eqns.h"

namespace vq_stagekrd {

using vq_stage::hydraulics::Arguments;
using vq_stage::hydraulics::ArrayArgument;

// Every stage but the last of the column (STAGENUMBER < NSTAGE).
inline bool NotLast(Stage& m, EquationSink& s) {
  return s.Decide("STAGENUMBER", s.Value(m.STAGENUMBER) < s.Value(m.NSTAGE));
}

}  // namespace vq_stagekrd
