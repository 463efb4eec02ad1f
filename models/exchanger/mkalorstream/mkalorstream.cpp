// The stream's assignments in the order they run and the sum of its zone duties.
#include "mkalorstream_assign.h"

void VQ_MKALORSTREAM::AssignValues(Assigner& A) {
  namespace ms = mkalorstream;
  ms::Globals(A, *this);
  A.TwoPass([&] { ms::IndexSets(A, *this); },
            [&] {
              ms::Options(A, *this);
              ms::Defaults(A, *this);
              ms::Electrolyte(A, *this);
              ms::Zones(A, *this);
            });
}

const VQ_MKALORSTREAM::ZoneSum VQ_MKALORSTREAM::kZoneDuties{
    [](VQ_MKALORSTREAM& m) -> VQ_Set& { return m.ZONES; },
    [](VQ_MKALORSTREAM& m, int i) -> VQ_REALVARIABLE& { return m.Q(i); }};
