/*
 * Fills even starting compositions and builds argument lists for the heat-capacity procedures,
 * where an array goes in as an empty argument, its size and then its elements.
 */
#include "relief_shared.h"

namespace relief {

void EvenComposition(Assigner& A, int n, Composition& x, const WVValue& components) {
  // Four components start at 0.25 each, so the fractions add up to 1.
  x.ForEachOver(components, [&](VQ_MOLEFRACTION& e) { A.val(n, e, 1.0 / SizeOfSet(components)); });
}

void StateInputs(ProcedureArgs& a, VQ_VarParam& T, VQ_VarParam& P, Composition& x,
                 const WVValue& components) {
  a.Argument(T);
  a.Argument(P);
  a.Argument();
  a.SetDimensionSize(SizeOfSet(components));
  x.ForEachOver(components, [&](VQ_MOLEFRACTION& e) { a.Element(e); });
}

void PolymerInputs(ProcedureArgs& a, VQ_VarParam& zmom, VQ_ARRAY_S<VQ_SEG_MASS>& flows,
                   const WVValue& segments, VQ_VarParam& smom) {
  a.Argument(zmom);
  a.Argument();
  a.SetDimensionSize(SizeOfSet(segments));
  flows.ForEachOver(segments, [&](VQ_SEG_MASS& e) { a.Element(e); });
  a.Argument(smom);
}

}  // namespace relief
