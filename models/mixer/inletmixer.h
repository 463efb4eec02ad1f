// The feed mixer of a simulation that may support reverse flow: the forward-flow mixer's members
// with the global GLOBALRFLOW, and its mixing and pressure rules; where the simulation supports
// reverse flow and the model is pressure driven it only ties every feed pressure to the inlet
// pressure, and leaves the feeds' reverse-flow state free.
#pragma once
#include "models/mixer/inlet_mixing.h"
#include "registry.h"

#define VQ_INLETMIXER_MEMBERS(ROW)                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                         \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")   \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALRFLOW, "Simulation supports reverse flow")  \
  VQ_INLET_MIXING_MEMBERS(ROW)

class VQ_INLETMIXER : public VQ_Frame<VQ_INLETMIXER, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_INLETMIXER, "Model", "INLETMIXER", VQ_INLETMIXER_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  VQ_INLET_LISTS(Min239865376, Sigma239863776, Sigma239677176, Sigma239865088, Sigma239678456, Sigma239865600)
};
