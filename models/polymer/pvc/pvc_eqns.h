// The reactor's equation script, one function per block of its statement list, in the order Eqns
// calls them, and what they share: statement names and groups.
// A statement keeps its number and group whatever branch is taken; groups are offsets from the
// container's group base, which the sink adds.
#pragma once
#include <string>

#include "helpers.h"
#include "models/polymer/pvc.h"

namespace vq_pvc {

using Pvc = VQ_PVC;

// Statements that hold in both modes, groups 1 to 83 ---------------------------------------------

void DummyAndDensities(Pvc& m, EquationSink& s);         // 1 to 9, groups 1 to 3
void KineticsCoupling(Pvc& m, EquationSink& s);          // 10 to 71, groups 4 to 65
void WeightsChargeAndVessel(Pvc& m, EquationSink& s);    // 72 to 89, groups 66 to 76
void PressuresAndInitiators(Pvc& m, EquationSink& s);    // 90 to 95, groups 77 to 81
void SideReactions(Pvc& m, EquationSink& s);             // 96 to 112, group 82
void SideReactionRates(Pvc& m, EquationSink& s);         // 113, group 83

// Group 84: the mode switch on INIT_MODE, one decision ---------------------------------------------

// pvc_eqns_init.cpp
void InitialisationMode(Pvc& m, EquationSink& s);        // 114 to 165
// The dynamic model, in this order:
// pvc_eqns_balances.cpp
void MaterialBalances(Pvc& m, EquationSink& s);          // 166 to 198: balances, holdups, vent
// pvc_eqns_energy.cpp: the test chain on HEATTRANSFERMODEL; its branch that is none of
// "Constant T", "Duty Only" and "Calc Fmin" ends with Jacket.
void EnergyBalance(Pvc& m, EquationSink& s);             // 199 to 232
// pvc_eqns_jacket.cpp
void Jacket(Pvc& m, EquationSink& s);                    // 233 to 253
// pvc_eqns_rates.cpp: the test on POLMETHOD after 257; its branch other than "procedure" ends
// with Distribution.
void AttributesAndRates(Pvc& m, EquationSink& s);        // 254 to 269
// pvc_eqns_distribution.cpp
void Distribution(Pvc& m, EquationSink& s);              // 270 to 278, when DISTRIBUTION is on
void Averages(Pvc& m, EquationSink& s);                  // 279 to 292

// Statement names and groups ------------------------------------------------------------------------

inline constexpr int kSideRateGroup = 83;  // statement 113
inline constexpr int kModeGroup = 84;      // every statement of 114 to 292

// The statement's label, or "VQ_Eqn" and its number; valid as long as `room` is.
const char* StatementName(int number, std::string& room);
// Equation `number` in group base + group.
void Eq(EquationSink& s, int group, int number, const Expr& residual);

// Sets and procedure arguments ---------------------------------------------------------------------

// The names of a component list as this pass reads them.
inline const WVValue& Names(EquationSink& s, VQ_COMPONENTLISTNAME& list) {
  return s.Value(static_cast<VQ_STRINGSET&>(list));
}
// Scalar arguments in order, each a variable or parameter term.
template <class... V>
void Arguments(ProcedureArgs& a, V&... v) {
  (a.Argument(static_cast<VQ_VarParam&>(v)), ...);
}
// One array argument over a set of names: its size, then its elements in the set's order.
template <class A>
void ArrayArgument(EquationSink& s, ProcedureArgs& a, A& array, const WVValue& names) {
  a.Argument();
  a.SetDimensionSize(SizeOfSet(names));
  for (VQ_StringSetIter i(names); i.Next();) a.Element(array(s.Value(i)));
}

}  // namespace vq_pvc
