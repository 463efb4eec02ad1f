// Free-radical kinetics of the distributed plug-flow adaptor: as the lumped adaptor's, over the
// structure whose gel-effect correlations are numbered; GF(0), fixed at 1, is the factor of every
// reaction that names no correlation.
#pragma once
#include "models/polymer/free_radical_kinetics.h"
#include "models/polymer/frmech2/frmech2.h"

#define VQ_FREERADICAL2_MEMBERS(ROW)                           \
  VQ_FR_KINETICS_MEMBERS(ROW, VQ_FRGLOBAL2)                    \
  ROW(MEMBER, VQ_TEMPERATURE_ABS, TK, nullptr)                 \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FRACTION>, GF, nullptr, VQ_GF_SET1) \
  ROW(ISET, VQ_INTEGERSET, VQ_GF_SET1, GF)                     \
  ROW(MEMBER, VQ_FRMECH2, FRM, nullptr)

class VQ_FREERADICAL2 : public VQ_Frame<VQ_FREERADICAL2, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_FREERADICAL2, "Model", "FREERADICAL2", VQ_FREERADICAL2_MEMBERS)
  void SetDims() override {
    VQ_Frame::SetDims();
    vq_polymer::KineticsAlone(*this);
  }
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);
};
