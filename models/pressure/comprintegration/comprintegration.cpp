// The compression-path integration's 26 assignments, its list of interval heads and the binding
// of the gas composition when the model runs alone.
#include "comprintegration.h"

#include "helpers.h"

VQ_COMPRINTEGRATION_ARRAYS(VQ_INSTANTIATE_ARRAY)

using Ci = VQ_COMPRINTEGRATION;

namespace vq_comprintegration {
namespace {

// Statements 9 to 16: each property-model array's first index set holds {1} under its phase
// text, its second the interior points.
struct Selection {
  int number;
  VQ_INTEGERSET Ci::*first;
  VQ_INTEGERSET Ci::*second;
  const char* phases;
};
constexpr Selection kSelections[] = {
    {9, &Ci::VQ_PVAP_SET1, &Ci::VQ_PVAP_SET2, kVapourOnly},
    {11, &Ci::VQ_PFLASH2_SET1, &Ci::VQ_PFLASH2_SET2, kVapourLiquid},
    {13, &Ci::VQ_PFLASH2W_SET1, &Ci::VQ_PFLASH2W_SET2, kFreeWater},
    {15, &Ci::VQ_PFLASH3_SET1, &Ci::VQ_PFLASH3_SET2, kTwoLiquids},
};

VQ_Set& Intervals(Ci& m) { return m.NINTVL; }
VQ_REALVARIABLE& HeadOf(Ci& m, int i) { return m.HEAD(i); }

}  // namespace
}  // namespace vq_comprintegration

const Ci::IntervalSum Ci::kIntervalHeads{vq_comprintegration::Intervals, vq_comprintegration::HeadOf};

double Ci::Sigma240762752() { return kIntervalHeads.Value(*this); }

void Ci::SetDims() {
  VQ_Frame::SetDims();
  if (!Owner()) (*Z).SetDim(ComponentList());
}

void Ci::AssignValues(Assigner& A) {
  using namespace vq_comprintegration;
  A.val(1, *EPS, 1e-05);
  A.val(2, *T_MAX, 9726.85);
  A.val(3, *T_MIN, -253.15);
  A.val(4, *UCF12, 273.15);
  A.val(5, *UCF15, 1000.0);
  A.val(6, *UCF18, 1000000.0);
  A.val(7, *UCF3, 100000.0);
  A.val(8, *UEC4, 8.31433);
  // Each pass reads the phase text and NINTERVALS as they stand then: the first as the call
  // found them, the second after statement 19.
  A.TwoPass(
      [&] {
        for (const Selection& r : kSelections) {
          A.set(r.number, this->*r.first, VQ_IntSetValue(1, SameText((*VALIDPHASES).v(), r.phases) ? 1 : 0));
          A.set(r.number + 1, this->*r.second, VQ_IntSetValue(2, NINTERVALS.v()));
        }
      },
      [&] { Settings(A); });
}

// Statements 17 to 26: the options, the number of intervals and its sets, the pressure ratios and
// the temperature bounds of every point.
void Ci::Settings(Assigner& A) {
  A.val(17, INTEGRATIONSTEP, "Equal Delp");
  A.val(18, INTEGRATIONMETHOD, "Direct Method");
  A.val(19, NINTERVALS, 5);
  A.val(20, NPOINTS, IntRange(1, NINTERVALS.v() + 1LL));
  A.val(21, NINTVL, VQ_IntSetValue(1, NINTERVALS.v()));
  A.spec(22, PRATIOSTEP, VQ_SPEC_FIXED);
  A.val(23, PRATIOSTEP, 1.25);
  A.val(24, PRATIOLASTSTEP, 1.375);
  const double upper = (*T_MAX).v(), lower = (*T_MIN).v();
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.val(25, TEMP(i.v()).UPPER(), upper);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.val(26, TEMP(i.v()).LOWER(), lower);
}
