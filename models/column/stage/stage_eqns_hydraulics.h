// What the hydraulics statements of the stage share: the tests on the stage's type and hydraulics
// option that several blocks repeat, and array arguments of the property procedures.
#pragma once
#include "stage_eqns.h"

namespace vq_stage::hydraulics {

// The option's value as this pass reads it.
int Passes(Stage& m, EquationSink& s);
int Type(Stage& m, EquationSink& s);

// A second liquid: "Vapor-Liquid-Liquid" or "Vapor-Liquid-FreeWater".
bool TwoLiquids(Stage& m, EquationSink& s);
// A stage that takes vapour from below (type 0 or 1).
bool TakesVapour(Stage& m, EquationSink& s);
// The rating or flooding calculation needs the hydraulic flows: hydraulics option 1 to 6, or
// flooding on a stage of type 0.
bool NeedsHydraulicFlows(Stage& m, EquationSink& s);
bool NoFeedsOnStage(Stage& m, EquationSink& s);

// Scalar arguments in order, each a variable or parameter term.
template <class... V>
void Arguments(ProcedureArgs& a, V&... v) {
  (a.Argument(static_cast<VQ_VarParam&>(v)), ...);
}

// One array argument: its size, then element(name) for each name of the set in order.
template <class F>
void ArrayArgument(EquationSink& s, ProcedureArgs& a, const WVValue& names, F&& element) {
  a.Argument();
  a.SetDimensionSize(SizeOfSet(names));
  for (VQ_StringSetIter i(names); i.Next();) a.Element(element(s.Value(i)));
}

}  // namespace vq_stage::hydraulics
