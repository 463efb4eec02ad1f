// The polymerisation kinetics of a distributed plug-flow reactor: the lumped adaptor's without
// the liquid volume, over the free-radical sub-model of numbered gel correlations.
#pragma once
#include "models/polymer/freeradical2.h"
#include "models/polymer/plug_kinetics.h"

// The free-radical sub-model's array, which only this adaptor holds, with its handles.
VQ_EXTERN_ARRAY(VQ_ARRAY_I<VQ_FREERADICAL2>)

#define VQ_POLPLUGPDE_MEMBERS(ROW) VQ_PLUG_KINETICS_MEMBERS(ROW, VQ_PLUG_DISTRIBUTED, VQ_FREERADICAL2, VQ_FRGLOBAL2)

class VQ_POLPLUGPDE : public VQ_Frame<VQ_POLPLUGPDE, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_POLPLUGPDE, "Model", "POLPLUGPDE", VQ_POLPLUGPDE_MEMBERS)
  void SetDims() override {
    VQ_Frame::SetDims();
    vq_plug::Alone(*this);
  }
  void AssignValues(Assigner& A) { vq_plug::Assignments(A, *this); }
  void Eqns(EquationSink& s);

  // The ids of the calls of statements 2 to 5.
  static constexpr int kCallIds[4] = {245204600, 245204280, 245204984, 245204216};
};
