// The mechanism's assignments: the simulation's defaults, the sets from the component list, the
// attribute scales, the constants and the start values and scales of what its equations solve.
#include "frmech.h"
#include "models/polymer/mechanism_starts.h"

namespace {
namespace frmech_assign {

VQ_StrSetValue Kept(const WVValue& a, const WVValue& b) {
  VQ_StrSetValue c(a);
  c *= b;
  return c;
}

}  // namespace frmech_assign
}  // namespace

void VQ_FRMECH::SetDims() {
  VQ_Frame::SetDims();
  // Run alone, the externals' default objects hold every element the equations address.
  if (!Owner()) {
    VQ_FRGLOBAL& fr = *FR;
    (*GF).SetDim(fr.ALLGELSET);
    (*MWS).SetDim(ComponentList());
    (*RATES).SetDim(ComponentList());
    (*RI).SetDim(ComponentList());
    (*X).SetDim(ComponentList());
    (*POLSCALAR).SetDim(POLYATTSEL);
    (*RSCALAR).SetDim(POLYATTSEL);
    (*POLSEG).SetDim(SEGMENTS, POLYATTSEL);
    (*RSEG).SetDim(SEGMENTS, POLYATTSEL);
  }
}

void VQ_FRMECH::AssignValues(Assigner& A) {
  using frmech_assign::Kept;
  A.val(1, *ATTSET, VQ_StrSetValue("FRAGFLOW\"HTHFLOW\"LCB\"LSMOM\"SCB\"SMOM\"TMOM\"ZMOM\""));
  A.val(2, *DISTRIBUTION, "Off");
  A.val(3, *LCB_SCALE, 0.001);
  A.val(4, *LEFLOW_SCALE, 1e-6);
  A.val(5, *LSFLOW_SCALE, 1e-6);
  A.val(6, *LSMOM_SCALE, 0.001);
  A.val(7, *SCB_SCALE, 0.001);
  A.val(8, *SEGATTSET, VQ_StrSetValue("CIS-FLOW\"LEFLOW\"LSFLOW\"SFLOW\"TDBFLOW\"TRANSFLO\"XFLOW\""));
  A.val(9, *SFLOW_SCALE, 0.001);
  A.val(10, *SMOM_SCALE, 1.0);
  A.val(11, *TMOM_SCALE, 1000.0);
  A.val(12, *ZMOM_SCALE, 0.001);
  VQ_COMPONENTLISTNAME& list = ComponentList();
  A.val(13, POLYMER, list.Option("POLYMER").v());
  A.val(14, SEGMENTS, list.Option("SEGMENTS").v());
  A.val(15, POLYATTSEL, list.Option("POLY-ATT").v());
  A.val(16, ATTS, Kept(POLYATTSEL.v(), (*ATTSET).v()));
  A.val(17, SEGATTS, Kept(POLYATTSEL.v(), (*SEGATTSET).v()));
  Scales(A);
  StartValues(A);
}

void VQ_FRMECH::Scales(Assigner& A) {
  vq_polymer::CopyScales(A, *this, 18);
  A.val(27, RMIN, 1e-5);
  A.val(28, EPS, 1e-30);
  A.val(29, RGAS, 8.31439e-6);
}

void VQ_FRMECH::StartValues(Assigner& A) {
  VQ_FRGLOBAL& fr = *FR;
  vq_polymer::MechanismStartValues(A, *this,
                                   {fr.MONSET, fr.MONSISET, fr.INISET, fr.CINISET, fr.AGSET, fr.INHSET, fr.SOLSET,
                                    fr.IDSET, fr.SISET, fr.CISET, fr.CPSET, fr.CTMSET, fr.TCSET, fr.TDSET, fr.CTASET,
                                    fr.CXSET, fr.CTPSET, fr.CTSSET, fr.BSSET, fr.SCBSET},
                                   30);
}
