// The polymerisation kinetics of a lumped plug-flow reactor: the rates from a host procedure, or
// from the free-radical or Ziegler-Natta sub-model that the reactor's options choose.
#pragma once
#include "models/polymer/freeradical.h"
#include "models/polymer/plug_kinetics.h"

// The free-radical sub-model's array, which only this adaptor holds, with its handles.
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_FREERADICAL>)

#define VQ_POLPLUG_MEMBERS(ROW) VQ_PLUG_KINETICS_MEMBERS(ROW, VQ_PLUG_LUMPED, VQ_FREERADICAL, VQ_FRGLOBAL)

class VQ_POLPLUG : public VQ_Frame<VQ_POLPLUG, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_POLPLUG, "Model", "POLPLUG", VQ_POLPLUG_MEMBERS)
  void SetDims() override {
    VQ_Frame::SetDims();
    vq_plug::Alone(*this);
  }
  void AssignValues(Assigner& A) { vq_plug::Assignments(A, *this); }
  void Eqns(EquationSink& s);

  // The ids of the calls of statements 2 to 5.
  static constexpr int kCallIds[4] = {245200248, 245200376, 245199608, 245199672};
};
