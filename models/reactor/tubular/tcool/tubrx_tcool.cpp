#include "tubrx_tcool.h"

#include <string>

#include "helpers.h"

void VQ_TUBRX_TCOOL::AssignValues(Assigner& A) {
  A.val(1, *PI, 3.141593);
  A.val(2, *UCF6, 0.0036);
  A.val(3, NPOINTS, VQ_IntSetValue(1, NPTS.v()));
  A.spec(4, U, VQ_SPEC_FIXED);
  A.spec(5, T_COOL, VQ_SPEC_FIXED);
}

namespace {
// The duty of cell i from the mean of its end temperatures `inlet` and T_CELL(i).
Expr Duty(VQ_TUBRX_TCOOL& m, int i, const Expr& inlet) {
  return m.Q(i) - (*m.UCF6 * m.U) *
                      ((m.NTUBE * *m.PI) * ((m.DIAM * m.DX) * (R(0.5) * (m.T_CELL(i) + inlet) - m.T_COOL)));
}
}  // namespace

void VQ_TUBRX_TCOOL::Eqns(EquationSink& s) {
  // The first cell is always stated and the length is divided by NPTS: fewer than one cell is no reactor.
  const int cells = s.Value(NPTS);
  if (s.Decide("NPTS below 1", cells < 1))
    return s.Refuse("NPTS is " + std::to_string(cells) + ": a tubular reactor needs at least one cell");
  s.eq(1, "VQ_Eqn1", DX - L / NPTS);
  s.eq(2, "VQ_Eqn2", Duty(*this, 1, Expr(T_CELL0)));
  WVValue later = s.Value(NPOINTS);
  later -= 1;
  // The cell before is found in 64 bits: a user's NPOINTS may hold the least integer.
  for (VQ_IntegerSetIter i(later); i.Next();) {
    const int at = s.Value(i);
    VQ_TEMPERATURE* before = s.Element(T_CELL, at - 1LL);
    if (!before) continue;
    s.eq(3, "VQ_Eqn3", Duty(*this, at, Expr(*before)));
  }
}
