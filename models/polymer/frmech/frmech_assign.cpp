// The mechanism's assignments: the simulation's defaults, the sets from the component list, the
// attribute scales, the constants and the start values and scales of what its equations solve.
#include "frmech.h"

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

// An element of POLSCALES exists only for a selected attribute: a write to another is refused and
// recorded by the runtime, and no number changes.
void VQ_FRMECH::Scales(Assigner& A) {
  const struct {
    const char* key;
    VQ_Global<VQ_REALPARAMETER>& scale;
  } scales[] = {{"ZMOM", ZMOM_SCALE}, {"SFLOW", SFLOW_SCALE},   {"SMOM", SMOM_SCALE},
                {"TMOM", TMOM_SCALE}, {"LCB", LCB_SCALE},       {"SCB", SCB_SCALE},
                {"LSFLOW", LSFLOW_SCALE}, {"LEFLOW", LEFLOW_SCALE}, {"LSMOM", LSMOM_SCALE}};
  int n = 18;
  for (const auto& s : scales) A.val(n++, POLSCALES(s.key), (*s.scale).v());
  A.val(27, RMIN, 1e-5);
  A.val(28, EPS, 1e-30);
  A.val(29, RGAS, 8.31439e-6);
}

void VQ_FRMECH::StartValues(Assigner& A) {
  using vq_polymer::EachIndex;
  VQ_FRGLOBAL& fr = *FR;
  EachIndex([&](const char* m) { A.val(30, F(m).UPPER(), 10); }, fr.MONSET);
  EachIndex([&](const char* r, const char* i) { A.val(31, K_ID(r, i), 10); }, fr.IDSET, fr.INISET);
  // A value over all elements, then the scale over all with the next number.
  auto pair = [&](int n, double x, auto&& each) {
    each([&](VQ_REALVARIABLE& v) { A.val(n, v, x); });
    each([&](VQ_REALVARIABLE& v) { A.val(n + 1, v.SCALE(), x); });
  };
  auto three = [&](auto& k, VQ_STRINGSET& s1, VQ_STRINGSET& s2, VQ_STRINGSET& s3) {
    return [&](auto&& f) { EachIndex([&](const char* a, const char* b, const char* c) { f(k(a, b, c)); }, s1, s2, s3); };
  };
  auto two = [&](auto& k, VQ_STRINGSET& s1, VQ_STRINGSET& s2) {
    return [&](auto&& f) { EachIndex([&](const char* a, const char* b) { f(k(a, b)); }, s1, s2); };
  };
  auto one = [&](auto& k) { return [&](auto&& f) { EachIndex([&](const char* a) { f(k(a)); }, fr.MONSET); }; };
  auto single = [](VQ_REALVARIABLE& v) { return [&v](auto&& f) { f(v); }; };
  pair(32, 1e-6, three(K_SI, fr.SISET, fr.MONSISET, fr.CINISET));
  pair(34, 1e6, two(K_CI, fr.CISET, fr.MONSET));
  pair(36, 1e6, three(K_CP, fr.CPSET, fr.MONSET, fr.MONSET));
  pair(38, 1000.0, three(K_CTM, fr.CTMSET, fr.MONSET, fr.MONSET));
  pair(40, 1e10, three(K_TC, fr.TCSET, fr.MONSET, fr.MONSET));
  pair(42, 1e10, three(K_TD, fr.TDSET, fr.MONSET, fr.MONSET));
  pair(44, 1000.0, three(K_CTA, fr.CTASET, fr.MONSET, fr.AGSET));
  pair(46, 1000.0, three(K_CX, fr.CXSET, fr.MONSET, fr.INHSET));
  pair(48, 1000.0, three(K_CTP, fr.CTPSET, fr.MONSET, fr.MONSET));
  pair(50, 1000.0, three(K_CTS, fr.CTSSET, fr.MONSET, fr.SOLSET));
  pair(52, 1e6, two(K_BS, fr.BSSET, fr.MONSET));
  pair(54, 1e6, three(K_SCB, fr.SCBSET, fr.MONSET, fr.MONSET));
  pair(56, 1e-9, one(MU0));
  pair(58, 1e-9, one(MU0_));
  pair(60, 0.001, one(MU1));
  pair(62, 0.001, single(SMU1));
  pair(64, 1000.0, single(LAM2));
  pair(66, 1e6, single(LAM3));
  pair(68, 1e-12, single(CONR));
  pair(70, 1e6, single(RPOLY));
  pair(72, 1e6, one(ALPHA));
  pair(74, 1e12, single(this->A));
  pair(76, 1e-9, single(SMU0));
  pair(78, 1e-4, single(*TAU));
  pair(80, 1e-4, single(*BETA));
}
