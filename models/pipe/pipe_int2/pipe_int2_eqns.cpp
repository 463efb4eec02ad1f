// The second discretised pipe's equations in statement order, and its groups 1 to 8: the element
// lengths, the diameter profile, the areas and element volumes, the largest flow when flows may
// reverse, and the overall pressure balance.
#include <initializer_list>

#include "pipe_int2_script.h"

using vq_pipe_int2::At;
using vq_pipe_int2::Eq;

namespace vq_pipe_int2 {
namespace {

// Every handle the statements read; one the host cannot bind fails the pass naming it.
bool HandlesBound(EquationSink& s, VQ_PIPE_INT2& m) {
  for (VQ_ExternalBase* h : std::initializer_list<VQ_ExternalBase*>{
           &m.ANGLE, &m.CERO_VEL, &m.DIAM, &m.EFF, &m.EQHEATCAP, &m.EQUIPCP, &m.EQUIPMASS, &m.FITCALC,
           &m.FLOWREVBASIS, &m.FRICTYP, &m.HFLUX, &m.HLDTYP, &m.HTOPT, &m.HTSPEC, &m.INITIALIZE, &m.L, &m.L_EQV,
           &m.MOMCALC, &m.MOMTYPE, &m.NPTS, &m.PDRIVEN, &m.QAD, &m.RUFF, &m.TAMB_IN, &m.TAMB_OUT, &m.U, &m.UENV,
           &m.UWALL, &m.VALIDPHASES})
    if (!s.Linked(*h)) return false;
  return true;
}

}  // namespace
}  // namespace vq_pipe_int2

void VQ_PIPE_INT2::Eqns(EquationSink& s) {
  if (!vq_pipe_int2::HandlesBound(s, *this)) return;
  // The wall balance shares the pipe's mass among NPTS - 1 inner nodes, at every node.
  if (s.Decide("NPTS 1 under a heated wall", s.Value(*NPTS) == 1 && s.Is(*EQHEATCAP, "Yes") &&
                                                 vq_pipe_int2::ThermalWall(s, *this)))
    return s.Refuse("PIPE_INT2: NPTS 1 with EQHEATCAP Yes, HTOPT Thermal and HTSPEC Yes: the wall balance needs "
                    "at least 2 elements");
  Geometry(s);
  Inlet(s);
  Balances(s);
  Holdups(s);
  Energy(s);
  Duties(s);
  Momentum(s);
  Flows(s);
  PressureDrops(s);
  PhaseFlows(s);
  PropertyTies(s);
  Mixtures(s);
  Outlet(s);
  if (s.Is(POLYMERPROP, "Yes")) {
    PolymerBalances(s);
    PolymerProperties(s);
  }
}

// Statements 1 to 10 in groups 1 to 8. The areas and volumes of the inner points divide by
// NPTS - 1, so that the last of them has the outlet's diameter.
void VQ_PIPE_INT2::Geometry(EquationSink& s) {
  const int n = s.Value(*NPTS);
  Eq(s, 1, 1, DX - *L / *NPTS);
  if (s.Is(*FITCALC, "No"))
    Eq(s, 2, 2, DXL - DX);
  else
    Eq(s, 2, 3, DXL - *L_EQV / *NPTS);
  for (VQ_IntegerSetIter i(s.Value(NRANGE)); i.Next();)
    Eq(s, 3, 4, At(s, DIAM_, s.Value(i)) - (*DIAM + Iter(i) * (DIAM_OUT - *DIAM) / *NPTS));
  Eq(s, 4, 5, At(s, AREA_, 0) - 0.25 * (*PI * sq(*DIAM)));
  Eq(s, 5, 6, At(s, AREA_, n) - 0.25 * (*PI * sq(DIAM_OUT)));
  for (VQ_IntegerSetIter i(s.Value(NPOINTS)); i.Next();) {
    const int k = s.Value(i);
    Eq(s, 6, 7, At(s, AREA_, k) - 0.25 * (*PI * sq(*DIAM + Iter(i) * (DIAM_OUT - *DIAM) / (I(-1) + *NPTS))));
    Eq(s, 6, 8, At(s, DV_, k) - At(s, AREA_, k) * *L / (I(-1) + *NPTS));
  }
  if (vq_pipe_int2::Reversible(s, *this))
    Eq(s, 7, 9, F_MAX - Max(At(s, F_, 0), At(s, F_, n)));
  Eq(s, 8, 10, DPTOT + (DPIN + (OUT_P_P - IN_F_P)));
}
