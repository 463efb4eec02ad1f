/*
 * States TK and one gel factor GF per category, held at 1 unless the category is selected and its
 * effect not hidden.
 */
#include "freeradical.h"

void VQ_FREERADICAL::AssignValues(Assigner& A) {
  vq_polymer::KineticsAloneSets(A, *this);
  // Assigned before KineticsRecords, which adds 273.15 to both: TK is bounded by 20 and 10000.
  A.val(1, *T_MAX, 9726.85);
  A.val(2, *T_MIN, -253.15);
  vq_polymer::KineticsRecords(A, 3, *this);
}

void VQ_FREERADICAL::Eqns(EquationSink& s) {
  vq_polymer::AbsoluteTemperature(s, *this);
  VQ_FRGLOBAL& fr = *FR;
  // Every category without a gel effect: GF = 1.
  WVValue off = s.Value(fr.ALLGELSET);
  // Taking out the selected categories keeps statements 2 and 3 from both setting one GF.
  off -= s.Value(fr.GELSET);
  for (VQ_StringSetIter i(off); i.Next();)
    if (auto* gf = s.Element(GF, s.Value(i))) s.eq(2, "VQ_Eqn2", Fix(*gf, 1.0));
  for (VQ_StringSetIter i(s.Value(fr.GELSET)); i.Next();) {
    const char* c = s.Value(i);
    auto* effect = s.Element(fr.GELEFFECT, c);
    auto* correlation = s.Element(fr.GELCORR, c);
    if (effect && correlation)
      vq_polymer::GelFactor(s, *this, s.Is(*effect, "Hide"), *correlation, fr.GELPARAMS, c);
  }
}
