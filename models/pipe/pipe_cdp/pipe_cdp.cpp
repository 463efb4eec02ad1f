// The lumped pipe's 41 assignments: the globals' defaults, the index sets of the property models
// and of the two pressure-drop elements, and the starting values between the two passes.
#include "pipe_cdp.h"

#include "helpers.h"
#include "models/relief/relief_shared.h"

using Pipe = VQ_PIPE_CDP;

namespace vq_pipe_cdp {
namespace {
// Statements 15 to 22: each property model's index set holds 1 when the phases name its pair.
constexpr vq_pipe::Selection<Pipe> kSelections[] = {
    {15, &Pipe::VQ_PVAPI_SET1, kVapourOnly},     {16, &Pipe::VQ_PVAPO_SET1, kVapourOnly},
    {17, &Pipe::VQ_PLIQI_SET1, kLiquidOnly},     {18, &Pipe::VQ_PLIQO_SET1, kLiquidOnly},
    {19, &Pipe::VQ_PFLASH2I_SET1, kVapourLiquid}, {20, &Pipe::VQ_PFLASH2O_SET1, kVapourLiquid},
    {21, &Pipe::VQ_PFLASH3I_SET1, kThreePhase},  {22, &Pipe::VQ_PFLASH3O_SET1, kThreePhase},
};
}  // namespace
}  // namespace vq_pipe_cdp

void Pipe::AssignValues(Assigner& A) {
  using namespace vq_pipe_cdp;
  A.val(1, *DELTA_T, 5.0);
  A.val(2, *EPS, 1.0e-5);
  A.val(3, *GLOBALPDRIVEN, false);
  A.val(4, *GLOBALTIMESCALER, 3600.0);
  A.val(5, *P_MIN, 1.0e-5);
  A.val(6, *PI, 3.141593);
  A.val(7, *T_MAX, 9726.85);
  A.val(8, *T_MIN, -253.15);
  A.val(9, *UCF1, 3600.0);
  A.val(10, *UCF12, 273.15);
  A.val(11, *UCF13, 1.0e-4);
  A.val(12, *UCF15, 1000.0);
  A.val(13, *UCF3, 100000.0);
  A.val(14, *UCF6, 0.0036);
  A.TwoPass(
      [&] {
        vq_pipe::SelectModels(A, *this, VALIDPHASES.v(), kSelections);
        A.set(23, VQ_PCALC_SET1, VQ_IntSetValue("1\":2\""));
      },
      [&] { Settings(A); });
}

void Pipe::Settings(Assigner& A) {
  A.val(24, TIMESCALER, (*GLOBALTIMESCALER).v());
  A.val(25, PDRIVEN.VALUE(), (*GLOBALPDRIVEN).v());
  A.spec(26, MTIME, VQ_SPEC_INITIAL);
  A.val(27, MTIME, 0.0);
  const WVValue& components = ComponentList().Components().v();
  int n = 28;
  for (VQ_ARRAY_S<VQ_MOLEFRACTION>* x : {&X_IN, &X1_IN, &X2_IN, &Y_IN, &X_OUT, &X1_OUT, &X2_OUT, &Y_OUT})
    relief::EvenComposition(A, n++, *x, components);
  // The integer zeros are the host's integer records, not real ones.
  A.val(36, VEL_IN.LOWER(), 0);
  A.val(37, VEL.LOWER(), 0);
  A.val(38, Q, 0);
  A.spec(39, QR, VQ_SPEC_FIXED);
  A.val(40, QR, 0);
  A.spec(41, VCULM, VQ_SPEC_INITIAL);
}
