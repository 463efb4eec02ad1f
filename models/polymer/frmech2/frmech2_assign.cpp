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
  // Run alone, the default gel factors follow the scheme's count of correlations, and 0 is none.
  if (!Owner()) m_aloneGel.SetMembers(VQ_IntSetValue(0, (*FR).NGEL.v()));
  vq_polymer::MechanismDefaults(A, *this);
  vq_polymer::MechanismStartValues(A, *this, vq_polymer::MechanismScales(A, *this, &EPSMON));
}
