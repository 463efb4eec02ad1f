// What the initialisation branch and the dynamic model's balances share: their group, the model's
// components, the SIGMA lists of the reactor's sum rows, the charge basis and the phases' mass
// fractions, which both branches state alike.
#pragma once
#include "pvc_calls.h"
#include "pvc_sums.h"

namespace vq_pvc {

// Equation `number` of the mode switch's group.
inline void ModeEq(EquationSink& s, int number, const Expr& residual) { Eq(s, kModeGroup, number, residual); }

// The model's components as this pass reads them.
inline const WVValue& Components(EquationSink& s, Pvc& m) { return s.Value(m.ComponentList().Components()); }

// The SIGMA list of a sum row, inside the loop over component c where the row reads one.
inline Expr List(EquationSink& s, Pvc& m, pvc_sums::Lists row, const char* c = nullptr) {
  if (!c) return pvc_sums::kLists[row].List(s, m, {});
  return pvc_sums::kLists[row].List(s, m, {vq_frame::Index{c}});
}

// The charge basis: statement `holdups`, the total charge as the sum of the component charges,
// when CHARGESPEC is "Holdups"; otherwise the next statement, the mass fractions summing to one.
void Charge(EquationSink& s, Pvc& m, int holdups);

// x(c) * weight = fractions(c) * MWC(c): a phase's mass fractions, for every component.
void MassFractions(EquationSink& s, Pvc& m, int number, VQ_ARRAY_S<VQ_MASSFRACTION>& x, VQ_MOLWEIGHT& weight,
                   VQ_ARRAY_S<VQ_MOLEFRACTION>& fractions);

}  // namespace vq_pvc
