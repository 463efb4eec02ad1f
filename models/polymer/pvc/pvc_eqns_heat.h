// What the energy balance and the jacket share: the cooling water's composition at the jacket
// outlet and the state arguments of the property calls.
#pragma once
#include "pvc_eqns.h"

namespace vq_pvc::heat {

// The components of the jacket outlet's list, as this pass reads them.
const WVValue& CoolingNames(Pvc& m, EquationSink& s);

// A property call's arguments: temperature, pressure, the fractions over the names; the output.
void PropertyState(EquationSink& s, ProcedureArgs& a, VQ_VarParam& t, VQ_VarParam& p, const WVValue& names,
                   VQ_ARRAY_S<VQ_MOLEFRACTION>& z, VQ_VarParam& out);
// The cooling water at temperature t and the jacket outlet's pressure and composition.
void CoolingState(Pvc& m, EquationSink& s, ProcedureArgs& a, VQ_VarParam& t, VQ_VarParam& out);

}  // namespace vq_pvc::heat
