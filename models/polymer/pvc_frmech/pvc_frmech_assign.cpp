// The mechanism's assignments: the simulation's scale defaults, the attribute scales, two
// constants and the start values and scales of what its equations solve.
#include "models/polymer/free_radical_assign.h"
#include "models/polymer/mechanism_starts.h"
#include "pvc_frmech.h"

void VQ_PVC_FRMECH::SetDims() {
  VQ_Frame::SetDims();
  // Run alone, the externals' default objects hold every element the equations address.
  if (!Owner()) {
#define VQ_PVC_PARAMETER_DIMS(CODE, ...)   \
  (*K0_##CODE).SetDim(__VA_ARGS__);        \
  (*AE_##CODE).SetDim(__VA_ARGS__);        \
  (*AV_##CODE).SetDim(__VA_ARGS__);        \
  (*TR_##CODE).SetDim(__VA_ARGS__);
    VQ_PVC_RATE_TYPES(VQ_PVC_PARAMETER_DIMS)
#undef VQ_PVC_PARAMETER_DIMS
    (*REACTION).SetDim(*ALLREACTIONS);
    (*GF).SetDim(*ALLGELSET);
    (*EFF).SetDim(*INISET);
    (*NRAD).SetDim(*INISET);
    (*SEGMON).SetDim(*MONSET);
    (*MWS).SetDim(ComponentList());
    (*X).SetDim(ComponentList());
    (*RATES).SetDim(ComponentList());
    (*POLSCALAR).SetDim(*ATTS);
    (*RSCALAR).SetDim(*ATTS);
    (*POLSEG).SetDim(*SEGMENTS, *SEGATTS);
    (*RSEG).SetDim(*SEGMENTS, *SEGATTS);
  }
}

void VQ_PVC_FRMECH::AssignValues(Assigner& A) {
  // Run alone, the holders' keyword, gel, polymer and attribute sets on their default objects, as
  // the holders give them; a user's sets survive these.
  if (!Owner()) {
    A.val(0, *ALLREACTIONS, VQ_StrSetValue(vq_polymer::kFrKeywords));
    A.val(0, *ALLGELSET, VQ_StrSetValue(vq_polymer::kGelCategories));
    vq_polymer::ReactorSelection(A, *this);
  }
  A.val(1, *DISTRIBUTION, "Off");
  A.val(2, *LCB_SCALE, 0.001);
  A.val(3, *LEFLOW_SCALE, 1e-6);
  A.val(4, *LSFLOW_SCALE, 1e-6);
  A.val(5, *LSMOM_SCALE, 0.001);
  A.val(6, *SCB_SCALE, 0.001);
  A.val(7, *SFLOW_SCALE, 0.001);
  A.val(8, *SMOM_SCALE, 1.0);
  A.val(9, *TMOM_SCALE, 1000.0);
  A.val(10, *ZMOM_SCALE, 0.001);
  vq_polymer::CopyScales(A, *this, 11);
  A.val(20, RMIN, 1e-5);
  A.val(21, RGAS, 8.31439e-6);
  vq_polymer::MechanismStartValues(A, *this,
                                   {*MONSET, *MONSET, *INISET, *CINISET, *AGSET, *INHSET, *SOLSET, *IDSET, *SISET,
                                    *CISET, *CPSET, *CTMSET, *TCSET, *TDSET, *CTASET, *CXSET, *CTPSET, *CTSSET, *BSSET,
                                    *SCBSET},
                                   22);
}
