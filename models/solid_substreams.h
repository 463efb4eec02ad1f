// What the models with NC and CI solid substreams state alike: the size intervals that a
// distribution switch opens, and the array arguments of the solids property calls.
#pragma once
#include "helpers.h"
#include "sink.h"

namespace vq_solids {

// f(n) for the intervals 1 to count when the distribution switch equals 1 (a decision); a count
// below 1 gives none.
template <class F>
void ForIntervals(EquationSink& s, const char* decision, VQ_INTEGERPARAMETER& psd, VQ_INTEGERPARAMETER& count, F&& f) {
  if (!s.Decide(decision, s.Value(psd) == 1)) return;
  VQ_IntSetValue range(1, s.Value(count));
  for (VQ_IntegerSetIter n(range); n.Next();) f(static_cast<int>(s.Value(n)));
}

// An array argument over the members of a set, at(member) its element for each.
template <class At>
void ListArgument(EquationSink& s, ProcedureArgs& a, const WVValue& members, At&& at) {
  a.Argument();
  a.SetDimensionSize(SizeOfSet(members));
  for (VQ_StringSetIter i(members); i.Next();) a.Element(at(static_cast<const char*>(s.Value(i))));
}

// An analysis as one array argument: its components by its attributes, the component running
// fastest; at(component, attribute) its element.
template <class At>
void AnalysisArgument(EquationSink& s, ProcedureArgs& a, const WVValue& components, const WVValue& attributes,
                      At&& at) {
  a.Argument();
  a.SetDimensionSize(SizeOfSet(components));
  a.SetDimensionSize(SizeOfSet(attributes));
  for (VQ_StringSetIter j(attributes); j.Next();)
    for (VQ_StringSetIter i(components); i.Next();)
      a.Element(at(static_cast<const char*>(s.Value(i)), static_cast<const char*>(s.Value(j))));
}

}  // namespace vq_solids
