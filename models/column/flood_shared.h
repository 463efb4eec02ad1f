// What the tray and the packing flooding models share: the mass flows and mass densities of the
// liquid leaving and the vapour entering the stage, their first four equations.
#pragma once
#include "sink.h"

namespace column {

template <class M>
void MassFlowsAndDensities(EquationSink& s, M& m) {
  s.eq(1, "VQ_Eqn1", m.FML - m.FL * m.MWL);
  s.eq(2, "VQ_Eqn2", m.RHOML - m.RHOL * m.MWL);
  s.eq(3, "VQ_Eqn3", m.FMV_IN - m.FV_IN * m.MWV_IN);
  s.eq(4, "VQ_Eqn4", m.RHOMV_IN - m.RHOV_IN * m.MWV_IN);
}

}  // namespace column
