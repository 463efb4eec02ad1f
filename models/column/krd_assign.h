// Assignment blocks that the refinery column's condenser and side-stripper reboiler state alike:
// even starting compositions, the starting point of a set of feed flashes, and the thermal
// efficiencies with their bypass flows.
#pragma once
#include <initializer_list>

#include "arrays.h"
#include "assign.h"
#include "helpers.h"
#include "kelbrin_models.h"

namespace krd {

// One statement: 1/n for every component, n read afresh for each, so an empty list divides by nothing.
inline void EvenSplit(Assigner& A, int n, const WVValue& components, VQ_ARRAY_S<VQ_MOLEFRACTION>& x) {
  for (VQ_StringSetIter c(components); c.Next();) A.val(n, x(c.v()), 1.0 / SizeOfSet(components));
}

// Statements n, n+1, ...: each composition even over (component, feed), then the pressure ratio
// of each feed 1 and fixed.
inline void FeedFlashStart(Assigner& A, int n, const WVValue& components, const VQ_Set& feeds,
                           std::initializer_list<VQ_ARRAY_SS<VQ_MOLEFRACTION>*> fractions,
                           VQ_ARRAY_S<VQ_POS_LARGE>& ratio) {
  for (VQ_ARRAY_SS<VQ_MOLEFRACTION>* x : fractions) {
    for (VQ_StringSetIter c(components); c.Next();)
      for (VQ_StringSetIter f(feeds.v()); f.Next();) A.val(n, (*x)(c.v(), f.v()), 1.0 / SizeOfSet(components));
    ++n;
  }
  for (VQ_StringSetIter f(feeds.v()); f.Next();) A.val(n, ratio(f.v()), 1.0);
  for (VQ_StringSetIter f(feeds.v()); f.Next();) A.spec(n + 1, ratio(f.v()), VQ_SPEC_FIXED);
}

// Statements n to n+5: both efficiencies 1 and fixed, no bypass.
inline void ThermalEfficiency(Assigner& A, int n, VQ_Variable& vapour, VQ_Variable& liquid,
                              VQ_Variable& vapourBypass, VQ_Variable& liquidBypass) {
  A.val(n, vapour, 1.0);
  A.spec(n + 1, vapour, VQ_SPEC_FIXED);
  A.val(n + 2, liquid, 1.0);
  A.spec(n + 3, liquid, VQ_SPEC_FIXED);
  A.val(n + 4, vapourBypass, 0.0);
  A.val(n + 5, liquidBypass, 0.0);
}

}  // namespace krd
