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

VQ_SetValue& VQ_PVC_FREERADICAL::UnionFn183374616() {
  static VQ_SetValue result(WVValue::kSet);
  vq_polymer::Switches switches{ALLREACTIONS, REACTION, RXNARRAY, RXNSET, &RXNCODE};
  return vq_polymer::UniteSelected(result, switches);
}

VQ_SetValue& VQ_PVC_FREERADICAL::UnionFn183466048() {
  static VQ_SetValue result(WVValue::kSet);
  vq_polymer::Switches switches{ALLGELSET, GELEFFECT, GELARRAY, GELSET, nullptr};
  return vq_polymer::UniteSelected(result, switches);
}
