// The feed mixer for streams that flow forward only: any number of feeds on IN_F mixed into a
// total molar flow, a mean composition and enthalpy, and an inlet pressure that every feed carries
// where the model is pressure driven, else the lowest feed pressure. The reactor vessels and the
// compressor stage cooler derive from it: its members, assignments 1 to 8 and equations come first.
#pragma once
#include "models/mixer/inlet_mixing.h"
#include "registry.h"

#define VQ_INLETMIXERFWD_MEMBERS(ROW)                                                 \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                         \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")   \
  VQ_INLET_MIXING_MEMBERS(ROW)

class VQ_INLETMIXERFWD : public VQ_Frame<VQ_INLETMIXERFWD, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_INLETMIXERFWD, "Model", "INLETMIXERFWD", VQ_INLETMIXERFWD_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  VQ_INLET_LISTS(Min239868448, Sigma239866528, Sigma239679696, Sigma239867776, Sigma239680456, Sigma239869152)
};
