// The kinetics' 146 assignments: the reaction table and its selection, the initiators, six
// statements a rate family, the gel categories and the gel model's constants.
#include "models/polymer/free_radical_assign.h"
#include "pvc_freeradical.h"

void VQ_PVC_FREERADICAL::AssignValues(Assigner& A) {
  // Run alone, the polymer and the attributes its holder selects come from the component list.
  if (!Owner()) vq_polymer::ReactorSelection(A, *this);
  A.val(1, *XPC, 1.0);
  // One record a monomer: the last one stays.
  for (VQ_StringSetIter m((*MONSET).v()); m.Next();) A.val(2, AMON, m.v());
  vq_polymer::ReactionTable(A, 3, *this, [&]() -> VQ_SetValue& { return UnionFn183374616(); });
  vq_polymer::InitiatorStatements(A, 36, *this, *INISET);
  SiRates(A, IdRates(A, 39));
  A.val(51, A_SI, 0.0);
  A.val(52, B_SI, 1.0);
  A.val(53, C_SI, 0.0);
  A.val(54, HNU_SI, 0);
  A.spec(55, HNU_SI, VQ_SPEC_FIXED);
  MainRates(A, 56);
  A.val(128, ALLGELSET, VQ_StrSetValue(vq_polymer::kGelCategories));
  A.val(129, GELPARAMSET, VQ_StrSetValue(vq_polymer::kGelParameters));
  vq_polymer::GelCategories(A, 130, *this, [&]() -> VQ_SetValue& { return UnionFn183466048(); });
  A.val(136, TAU, 0.0001);
  A.val(137, TAU.SCALE(), 0.0001);
  A.val(138, BETA, 0.0001);
  A.val(139, BETA.SCALE(), 0.0001);
  A.val(140, VFBW, 0.001);
  A.val(141, PI, 3.1415926);
  A.val(142, TGM, 70);
  A.val(143, ALPHA_M, 0.0009981);
  A.val(144, ALPHA_P, 0.000547);
  A.val(145, EPS, 1e-10);
  A.val(146, A_RD, 71.52243265);
}

int VQ_PVC_FREERADICAL::IdRates(Assigner& A, int n) {
  VQ_PVC_FR_ID_RATES(VQ_FR_RATE_STATEMENT)
  return n;
}
int VQ_PVC_FREERADICAL::SiRates(Assigner& A, int n) {
  VQ_PVC_FR_SI_RATES(VQ_FR_RATE_STATEMENT)
  return n;
}
int VQ_PVC_FREERADICAL::MainRates(Assigner& A, int n) {
  VQ_PVC_FR_MAIN_RATES(VQ_FR_RATE_STATEMENT)
  return n;
}
