// The lumped coolant's 18 assignments: the globals (1 to 8), the property-model sets of both
// passes (9 to 12), the cell and node sets (13 to 15), the driving force and the two inputs.
#include "tubrx_coolant.h"

#include "helpers.h"

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_PRESS_DIFF>)

namespace {
using S = VQ_TUBRX_COOLANT;

// The chosen phase type's array takes the nodes 0..NPTS, the others 0..-NPTS (none while NPTS >= 1).
struct PropertySet {
  int n;
  VQ_INTEGERSET S::*set;
  const char* phases;
};
constexpr PropertySet kPropertySets[] = {
    {9, &S::VQ_PVAP_SET1, "Vapor-Only"},
    {10, &S::VQ_PLIQ_SET1, "Liquid-Only"},
    {11, &S::VQ_PFLASH2_SET1, "Vapor-Liquid"},
    {12, &S::VQ_PFLASH3_SET1, "Vapor-Liquid-Liquid"},
};

void PropertySets(Assigner& A, S& m) {
  for (const PropertySet& r : kPropertySets) {
    const int k = SameText(m.CVALIDPHASES.v(), r.phases) ? 1 : 0;
    A.set(r.n, m.*r.set, IntRange(0, (2LL * k - 1) * m.NPTS.v()));
  }
}

void Cells(Assigner& A, S& m) {
  const int n = m.NPTS.v();
  A.val(13, m.NEND.VALUE(), Saturated(n + 1LL));
  A.val(14, m.NPOINTS, VQ_IntSetValue(1, n));
  A.val(15, m.NRANGE, VQ_IntSetValue(0, n));
  A.val(16, m.TEMPDIFFMODEL, "Point");
  A.spec(17, m.PT_DROP, VQ_SPEC_FIXED);
  A.spec(18, m.U, VQ_SPEC_FIXED);
}
}  // namespace

void VQ_TUBRX_COOLANT::AssignValues(Assigner& A) {
  A.val(1, *EPS, 1e-5);
  A.val(2, *P_MIN, 1e-5);
  A.val(3, *PI, 3.141593);
  A.val(4, *UCF1, 3600.0);
  A.val(5, *UCF12, 273.15);
  A.val(6, *UCF13, 1e-4);
  A.val(7, *UCF3, 1e5);
  A.val(8, *UCF6, 0.0036);
  A.TwoPass([&] { PropertySets(A, *this); }, [&] { Cells(A, *this); });
}
