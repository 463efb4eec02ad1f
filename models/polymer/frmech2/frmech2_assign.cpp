// The mechanism's assignments: the first mechanism's, with the monomers' floor before the gas
// constant and every later statement one number higher.
#include "frmech2.h"

void VQ_FRMECH2::SetDims() {
  VQ_Frame::SetDims();
  if (!Owner()) {
    (*GF).SetDim(m_aloneGel);
    vq_polymer::MechanismAlone(*this);
  }
}

void VQ_FRMECH2::AssignValues(Assigner& A) {
  // Run alone, the default gel factors are the scheme's correlations and 0, none.
  if (!Owner()) {
    VQ_SetValue gels(0);
    gels += (*FR).GELIDSET.v();
    m_aloneGel.SetMembers(gels);
  }
  vq_polymer::MechanismDefaults(A, *this);
  const int n = vq_polymer::MechanismScales(A, *this, &EPSMON);
  vq_polymer::MechanismStartValues(A, *this, vq_polymer::StructureSets(*FR), n);
}
