// The holdup's equations after the ties of its property sub-model, one function per block in the
// order Eqns calls them, and the tests and forms they share. Statement g lies in group base + g,
// whichever of its equations it emits; the equations are named "VQ_Eqn" and their number.
#pragma once
#include "kalordynvol.h"

namespace kalordynvol_eqns {

using K = VQ_KALORDYNVOL;

// Equation `number` of statement g.
void Eq(EquationSink& s, int g, int number, const Expr& residual);
// The holdup's components as this pass reads them, and f(c) for each in their order.
inline const WVValue& Components(EquationSink& s, K& m) {
  return s.Value(static_cast<VQ_STRINGSET&>(m.ComponentList()));
}
template <class F>
void ForComponents(EquationSink& s, K& m, F&& f) {
  for (VQ_StringSetIter c(Components(s, m)); c.Next();) f(static_cast<const char*>(s.Value(c)));
}

// Reverse flow: the simulation supports it and the holdup is pressure driven; PDRIVEN is read
// only when the global holds.
bool Reverse(EquationSink& s, K& m);
bool Decant(EquationSink& s, K& m);
// A rate of change per model time unit as a rate per hour, the basis of the molar flows.
Expr PerHour(K& m, VQ_Variable& holdup);

// The component arrays' elements of a component that carries attributes (a catalyst, a polymer).
// The carriers come from the component list's options, which may name what the list does not
// hold: then the pass fails naming the element.
struct Carrier {
  VQ_VarParam *productZ, *inletZ, *weight, *held;
};
bool Find(EquationSink& s, K& m, const char* c, Carrier& k);
// An attribute's holdup, per carrier, equations number and number + 1 of statement g: its rate of
// change against what the inlet brings and the product takes away (the carrier's mass flow times
// the attribute), then the holdup as the product's attribute times the carrier's mass held.
void AttributeHoldup(EquationSink& s, K& m, int g, int number, const WVValue& carriers, VQ_Variable& held,
                     VQ_VarParam& out, VQ_VarParam& in);

// Which flows a balance takes: both directions of the inlet and of the product outlet, the
// water draw besides the product, or the product alone.
enum class Flow { Reverse, Decant, Plain };
Flow FlowOf(EquationSink& s, K& m);

void DecanterCompositions(EquationSink& s, K& m);  // 79
void TotalHoldup(EquationSink& s, K& m);           // 80
void ComponentBalances(EquationSink& s, K& m);     // 81
void EnergyBalance(EquationSink& s, K& m);         // 82
void OutletFractions(EquationSink& s, K& m);       // 83, 84
void PhaseHoldups(EquationSink& s, K& m);          // 85
void HoldupsAndPressure(EquationSink& s, K& m);    // 86, 87
void OutletFlows(EquationSink& s, K& m);           // 88, 89, with "VQ_If39"
void OutletStates(EquationSink& s, K& m);          // 90 to 93
void CatalystHoldups(EquationSink& s, K& m);       // 94, 95

}  // namespace kalordynvol_eqns
