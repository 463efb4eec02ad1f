#include "tubrx_tcool1.h"

#include "helpers.h"

void VQ_TUBRX_TCOOL1::AssignValues(Assigner& A) {
  A.val(1, *T_MAX, 9726.85);
  A.val(2, *T_MIN, -253.15);
  A.val(3, NRANGE, VQ_IntSetValue(0, NPTS.v()));
  // Every bound reads the globals afresh: a holder may have changed them since statement 1.
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(4, T_PROCESS(i.v()).UPPER(), (*T_MAX).v());
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(5, T_PROCESS(i.v()).LOWER(), (*T_MIN).v());
  A.spec(6, T_COOL, VQ_SPEC_FIXED);
  A.val(7, T_COOL.UPPER(), (*T_MAX).v());
  A.val(8, T_COOL.LOWER(), (*T_MIN).v());
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(9, T_COOL_(i.v()).UPPER(), (*T_MAX).v());
  for (VQ_IntegerSetIter i(NRANGE.v()); i.Next();) A.val(10, T_COOL_(i.v()).LOWER(), (*T_MIN).v());
}

void VQ_TUBRX_TCOOL1::Eqns(EquationSink& s) {
  // Any other coolant option leaves the flux to another sub-model: no equation of our own.
  const bool spec = s.Is(CTYPE, "TCool-Spec");
  if (!spec && !s.Is(CTYPE, "TCool-Prof")) return;
  for (VQ_IntegerSetIter i(s.Value(NRANGE)); i.Next();) {
    const int at = s.Value(i);
    if (spec)
      s.eq(1, "VQ_Eqn1", Q_FLUX(at) - U * (T_PROCESS(at) - T_COOL));
    else
      s.eq(1, "VQ_Eqn2", Q_FLUX(at) - U * (T_PROCESS(at) - T_COOL_(at)));
  }
}
