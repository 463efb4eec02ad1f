// The kinetics' dimensions and its two unions.
#include "pvc_freeradical.h"

#include "models/polymer/free_radical_assign.h"

VQ_INSTANTIATE_ARRAY(VQ_ARRAY_I<VQ_PVC_FREERADICAL>)

void VQ_PVC_FREERADICAL::SetDims() {
  VQ_Frame::SetDims();
  // Run alone, the externals' default objects hold every element the mechanism addresses.
  if (!Owner()) {
    (*MWS).SetDim(ComponentList());
    (*X).SetDim(ComponentList());
    (*SEGMON).SetDim(*MONSET);
  }
}

VQ_FR_SELECTED_UNIONS(VQ_PVC_FREERADICAL, UnionFn183374616, UnionFn183466048)
