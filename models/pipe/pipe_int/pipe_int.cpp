// The discretised pipe's 53 assignments and its sums: the globals' defaults, the index sets of
// the inlet and element property models by the valid phases, the element count and node sets,
// even start compositions, the holdups' and duties' specifications.
#include "pipe_int.h"

#include <stdexcept>
#include <string>

#include "helpers.h"
#include "models/pipe/pipe_shared.h"
#include "models/relief/relief_shared.h"

VQ_PIPE_INT_ARRAYS(VQ_INSTANTIATE_ARRAY)

using PipeInt = VQ_PIPE_INT;

namespace vq_pipe_int {
namespace {

VQ_Set& Components(PipeInt& m) { return m.ComponentList().Components(); }

// Statements 22 to 29: the inlet model holds element 1, the element models 1 to NPTS, where the
// phases name their class.
struct NodeSelection {
  int number;
  VQ_INTEGERSET PipeInt::*set;
  const char* phases;
  bool perElement;
};
constexpr NodeSelection kSelections[] = {
    {22, &PipeInt::VQ_PVAPI_SET1, vq_pipe::kVapourOnly, false},
    {23, &PipeInt::VQ_PLIQI_SET1, vq_pipe::kLiquidOnly, false},
    {24, &PipeInt::VQ_PFLASH2I_SET1, vq_pipe::kVapourLiquid, false},
    {25, &PipeInt::VQ_PFLASH3I_SET1, vq_pipe::kThreePhase, false},
    {26, &PipeInt::VQ_PVAP__SET1, vq_pipe::kVapourOnly, true},
    {27, &PipeInt::VQ_PLIQ__SET1, vq_pipe::kLiquidOnly, true},
    {28, &PipeInt::VQ_PFLASH2__SET1, vq_pipe::kVapourLiquid, true},
    {29, &PipeInt::VQ_PFLASH3__SET1, vq_pipe::kThreePhase, true},
};

}  // namespace
}  // namespace vq_pipe_int

const PipeInt::ElementSum PipeInt::kFractions{
    vq_pipe_int::Components, [](PipeInt& m, int i, const char* c) -> VQ_REALVARIABLE& { return m.Z_(i, c); }};
const PipeInt::ElementSum PipeInt::kHoldups{
    vq_pipe_int::Components, [](PipeInt& m, int i, const char* c) -> VQ_REALVARIABLE& { return m.MC_(i, c); }};

double PipeInt::Sigma142305840() { return kFractions.Value(*this, 1); }
double PipeInt::Sigma142306288(VQ_IntegerSetIter& i) { return kFractions.Value(*this, i.v()); }
double PipeInt::Sigma142307024() { return kHoldups.Value(*this, 1); }
double PipeInt::Sigma142307472(VQ_IntegerSetIter& i) { return kHoldups.Value(*this, i.v()); }

int PipeInt::Elements() {
  const int n = NPTS.v();
  if (n < 2)
    throw std::invalid_argument("PIPE_INT: NPTS " + std::to_string(n) + ": the pipe needs at least 2 elements");
  if (n > kMostElements)
    throw std::invalid_argument("PIPE_INT: NPTS " + std::to_string(n) + " is above " + std::to_string(kMostElements) +
                                " elements");
  return n;
}

void PipeInt::AssignValues(Assigner& A) {
  A.val(1, *DEL_PL, 0.0001);
  A.val(2, *DEL_PU, 5.0);
  A.val(3, *DEL_VL, -0.005);
  A.val(4, *DEL_VU, -0.005);
  A.val(5, *DELTA_T, 5.0);
  A.val(6, *EPS, 1e-05);
  A.val(7, *F_MAX, 1000000.0);
  A.val(8, *GLOBALPDRIVEN, false);
  A.val(9, *GLOBALTIMESCALER, 3600.0);
  A.val(10, *P_MAX, 500.0);
  A.val(11, *P_MIN, 1e-05);
  A.val(12, *PI, 3.141593);
  A.val(13, *STRAVAIL, VQ_StrSetValue("Liquid\"Solid\"Vapor\""));
  A.val(14, *T_MAX, 9726.85);
  A.val(15, *T_MIN, -253.15);
  A.val(16, *UCF1, 3600.0);
  A.val(17, *UCF12, 273.15);
  A.val(18, *UCF13, 0.0001);
  A.val(19, *UCF3, 100000.0);
  A.val(20, *UCF6, 0.0036);
  A.val(21, *V_HEEL, -0.001);
  A.TwoPass(
      [&] {
        // A count the pipe refuses makes no element: the refusal follows at statement 33.
        const int n = NPTS.v();
        const int elements = n >= 2 && n <= kMostElements ? n : 0;
        const char* phases = VALIDPHASES.v();
        for (const vq_pipe_int::NodeSelection& r : vq_pipe_int::kSelections) {
          const int k = SameText(phases, r.phases) ? 1 : 0;
          A.set(r.number, this->*r.set, VQ_IntSetValue(1, r.perElement ? elements * k : k));
        }
      },
      [&] { Settings(A); });
}

// Statements 30 to 53. Each loop walks the sets as the statements before it left them.
void PipeInt::Settings(Assigner& A) {
  A.val(30, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(31, PDRIVEN.VALUE(), static_cast<bool>((*GLOBALPDRIVEN).v()));
  A.val(32, UOM, 1);
  A.val(33, NPTS.VALUE(), 10);
  const int n = Elements();
  A.val(34, NPOINTS, VQ_IntSetValue(1, n));
  A.val(35, NRANGE, VQ_IntSetValue(0, n));
  const WVValue& components = ComponentList().Components().v();
  int k = 36;
  for (auto* x : {&Z_IN, &X_IN, &X1_IN, &X2_IN, &Y_IN}) relief::EvenComposition(A, k++, *x, components);
  // The number of components is read anew for every element assigned.
  auto even = [&](int number, VQ_ARRAY_IS<VQ_MOLEFRACTION>& x) {
    for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();)
      for (VQ_StringSetIter c(components); c.Next();) A.val(number, x(i.v(), c.v()), 1.0 / SizeOfSet(components));
  };
  even(41, Z_);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();)
    for (VQ_StringSetIter c(components); c.Next();) A.spec(42, MC_(i.v(), c.v()), VQ_SPEC_RATEINITIAL);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();)
    for (VQ_StringSetIter c(components); c.Next();) A.val(43, MC_(i.v(), c.v()), 0);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.spec(44, E_(i.v()), VQ_SPEC_RATEINITIAL);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.val(45, E_(i.v()), 0);
  even(46, X_);
  even(47, X1_);
  even(48, X2_);
  even(49, Y_);
  for (VQ_IntegerSetIter i(NPOINTS.v()); i.Next();) A.spec(50, QR_(i.v()), VQ_SPEC_FIXED);
  A.spec(51, QINR, VQ_SPEC_FIXED);
  A.val(52, QINR.VALUE(), 0.0);
  if (PDRIVEN.v()) A.spec(53, P_DROPIN, VQ_SPEC_FIXED);
}
