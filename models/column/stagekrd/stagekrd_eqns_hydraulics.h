// What the statements from the flooding links to the outlet mass flows share: the test of a stage
// that passes its liquid and vapour on, and the arguments of the procedure calls.
#pragma once
#include "helpers.h"
#include "stagekrd_eqns.h"

namespace vq_stagekrd {

// Every stage but the last of the column (STAGENUMBER < NSTAGE).
inline bool NotLast(Stage& m, EquationSink& s) {
  return s.Decide("STAGENUMBER", s.Value(m.STAGENUMBER) < s.Value(m.NSTAGE));
}

// Scalar arguments in order, each a variable or parameter term.
template <class... V>
void Arguments(ProcedureArgs& a, V&... v) {
  (a.Argument(static_cast<VQ_VarParam&>(v)), ...);
}

// One array argument: its size, then element(name) for each name of the set in order.
template <class F>
void ArrayArgument(EquationSink& s, ProcedureArgs& a, const WVValue& names, F&& element) {
  a.Argument();
  a.SetDimensionSize(SizeOfSet(names));
  for (VQ_StringSetIter i(names); i.Next();) a.Element(element(s.Value(i)));
}

}  // namespace vq_stagekrd
