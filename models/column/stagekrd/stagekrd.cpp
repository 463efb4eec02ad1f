/*
 * Sets the shared globals first, then gives TwoPass the index sets that size arrays and the blocks
 * that fill them.
 */
#include "stagekrd_assign.h"

void VQ_STAGEKRD::AssignValues(Assigner& A) {
  using namespace stagekrd_assign;
  AssignKrdGlobals(A, *this);
  // The index sets come first because later blocks loop over them: FixWork, for one, fixes just
  // the work-vector elements its set holds, so a set not yet filled would leave them unfixed.
  A.TwoPass([&] { IndexSets(A, *this); },
            [&] {
              Options(A, *this);
              Heat(A, *this);
              Compositions(A, *this);
              Outlets(A, *this);
              Settings(A, *this);
              Duty(A, *this);
            });
}
