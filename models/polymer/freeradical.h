// Free-radical kinetics of the lumped plug-flow adaptor: the absolute temperature, the gel-effect
// factor of every reaction category of the structure FR names, and the mechanism FRM that reads
// them, handed the same structure.
#pragma once
#include "models/polymer/free_radical_kinetics.h"
#include "models/polymer/frmech/frmech.h"

#define VQ_FREERADICAL_MEMBERS(ROW)                                                  \
  VQ_FR_KINETICS_MEMBERS(ROW, VQ_FRGLOBAL)                                           \
  ROW(ARRAY, VQ_ARRAY_S<VQ_FRACTION>, GF, "Gel effect factor", (*FR).ALLGELSET)      \
  ROW(MEMBER, VQ_TEMPERATURE_ABS, TK, nullptr)                                       \
  ROW(MEMBER, VQ_FRMECH, FRM, nullptr)

class VQ_FREERADICAL : public VQ_Frame<VQ_FREERADICAL, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FREERADICAL, "Model", "FREERADICAL", VQ_FREERADICAL_MEMBERS)
  void SetDims() override {
    VQ_Frame::SetDims();
    vq_polymer::KineticsAlone(*this);
  }
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
};
