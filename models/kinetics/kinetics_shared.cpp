/*
 * Compiles the kinetics arrays once and builds the work-vector arguments of user rate routines.
 */
#include "kinetics_shared.h"

#include <algorithm>

VQ_KINETICS_ARRAYS(VQ_INSTANTIATE_ARRAY)

int kinetics::KBase(VQ_GENERICMODEL& m) { return ValueToInt(m.ComponentList().Option("KBASE").v()); }

void kinetics::WorkVector(EquationSink& s, ProcedureArgs& a, VQ_INTEGERPARAMETER& size, VQ_INTEGERSET& set,
                          VQ_ARRAY_I<VQ_NOTYPE>& vector) {
  const int held = SizeOfSet(s.Value(set));
  int n = std::max(s.Value(size), 0);
  // With size 5 and 3 elements held, element 4 is requested to report the shortfall, and n drops
  // to 3.
  if (n > held) {
    s.Element(vector, held + 1);
    n = held;
  }
  a.Argument();
  a.SetDimensionSize(n);
  for (int i = 1; i <= n; ++i)
    if (auto* e = s.Element(vector, i)) a.Element(*e);
}
