#include "psv_simple.h"

#include "kelbrin_procedures.h"

void VQ_PSV_SIMPLE::AssignValues(Assigner& A) {
  A.val(1, *DPMAX, 5000.0);
  A.val(2, *DPMIN, 0.0);
  A.val(3, *EPS, 1.0e-5);
  A.val(4, *UCF8, 1.0e-5);
}

void VQ_PSV_SIMPLE::Eqns(EquationSink& s) {
  s.call(1, "DP_Limited", 242867432, 0, Proc<VQProc_PLIMIT>(0), [&](ProcedureArgs& a) {
    a.Argument(P_DROP);
    a.Argument(*DPMIN);
    a.Argument(*DPMAX);
    a.Argument(PDROPC);
  });
  // FLUX stays in the denominator only as FLUX + EPS, so a zero flux keeps the residual finite.
  s.eq(2, "MassFlux", FLUX * (1 - AREA_RATIO * AREA_RATIO) / (2.0 * MW) - PDROPC / *UCF8 * RHO / (FLUX + *EPS));
}
