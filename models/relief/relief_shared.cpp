#include "relief_shared.h"

namespace relief {

void EvenComposition(Assigner& A, int n, Composition& x, const WVValue& components) {
  for (VQ_StringSetIter c(components); c.Next();) A.val(n, x(c.v()), 1.0 / SizeOfSet(components));
}

void StateInputs(const EquationSink& s, ProcedureArgs& a, VQ_VarParam& T, VQ_VarParam& P, Composition& x,
                 const WVValue& components) {
  a.Argument(T);
  a.Argument(P);
  a.Argument();
  a.SetDimensionSize(SizeOfSet(components));
  for (VQ_StringSetIter c(components); c.Next();) a.Element(x(s.Value(c)));
}

void PolymerInputs(const EquationSink& s, ProcedureArgs& a, VQ_VarParam& zmom, VQ_ARRAY_S<VQ_SEG_MASS>& flows,
                   const WVValue& segments, VQ_VarParam& smom) {
  a.Argument(zmom);
  a.Argument();
  a.SetDimensionSize(SizeOfSet(segments));
  for (VQ_StringSetIter seg(segments); seg.Next();) a.Element(flows(s.Value(seg)));
  a.Argument(smom);
}

}  // namespace relief
