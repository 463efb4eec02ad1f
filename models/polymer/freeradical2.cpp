#include "freeradical2.h"

void VQ_FREERADICAL2::AssignValues(Assigner& A) {
  vq_polymer::KineticsAloneSets(A, *this);
  A.val(1, *T_MAX, 9726.85);
  A.val(2, *T_MIN, -253.15);
  // The factors: 0, then every correlation's number. The host reads the range (0, INT_MIN) as
  // the empty start of a union, so the member 0 is the range 0 to 0.
  A.TwoPass(
      [&] {
        VQ_IntSetValue factors(0, 0);
        factors += (*FR).GELIDSET.v();
        A.set(3, VQ_GF_SET1, factors);
      },
      [&] { vq_polymer::KineticsRecords(A, 4, *this); });
}

void VQ_FREERADICAL2::Eqns(EquationSink& s) {
  vq_polymer::AbsoluteTemperature(s, *this);
  if (auto* gf = s.Element(GF, 0)) s.eq(2, "VQ_Eqn2", Fix(*gf, 1.0));
  VQ_FRGLOBAL2& fr = *FR;
  for (VQ_IntegerSetIter i(s.Value(fr.GELIDSET)); i.Next();) {
    const int n = s.Value(i);
    if (auto* correlation = s.Element(fr.GELCORRELATION, n))
      vq_polymer::GelFactor(s, *this, s.Is(fr.GELEFFECTS, "No"), *correlation, fr.GELPARAMETERS, n);
  }
}
