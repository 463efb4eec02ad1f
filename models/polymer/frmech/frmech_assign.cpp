// The mechanism's assignments: the simulation's defaults, the sets from the component list, the
// attribute scales, the constants and the start values and scales of what its equations solve.
#include "frmech.h"

void VQ_FRMECH::SetDims() {
  VQ_Frame::SetDims();
  // Run alone, the externals' default objects hold every element the equations address.
  if (!Owner()) {
    (*GF).SetDim((*FR).ALLGELSET);
    vq_polymer::MechanismAlone(*this);
  }
}

void VQ_FRMECH::AssignValues(Assigner& A) {
  vq_polymer::MechanismDefaults(A, *this);
  Scales(A);
  StartValues(A);
}

void VQ_FRMECH::Scales(Assigner& A) { vq_polymer::MechanismScales(A, *this, nullptr); }

void VQ_FRMECH::StartValues(Assigner& A) {
  vq_polymer::MechanismStartValues(A, *this, vq_polymer::StructureSets(*FR), 30);
}
