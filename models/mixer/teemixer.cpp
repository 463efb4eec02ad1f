#include "teemixer.h"

namespace vq_teemixer {
namespace {
using TEE = VQ_TEEMIXER;
VQ_Set& Components(TEE& m) { return static_cast<VQ_STRINGSET&>(m.ComponentList()); }
VQ_Set& Sites(TEE& m) { return m.SITES; }

// The property sub-models by their index-set statement (40 to 47) and the phases that choose each.
struct PhaseRule {
  VQ_INTEGERSET TEE::*set;
  const char* phases;
};
const PhaseRule kPhaseRules[] = {
    {&TEE::VQ_PVAP_SET1, "Vapor-Only"},         {&TEE::VQ_PLIQ_SET1, "Liquid-Only"},
    {&TEE::VQ_PFLASH2_SET1, "Vapor-Liquid"},    {&TEE::VQ_PFLASH3_SET1, "Vapor-Liquid-Liquid"},
    {&TEE::VQ_PVAPLEG_SET1, "Vapor-Only"},      {&TEE::VQ_PLIQLEG_SET1, "Liquid-Only"},
    {&TEE::VQ_PFLASH2LEG_SET1, "Vapor-Liquid"}, {&TEE::VQ_PFLASH3LEG_SET1, "Vapor-Liquid-Liquid"},
};
constexpr int kFirstPhaseSet = 40, kSamples = 48;
}  // namespace
}  // namespace vq_teemixer

const VQ_TEEMIXER::SiteSegmentSum VQ_TEEMIXER::kSSFLOW{
    vq_teemixer::Sites, [](VQ_TEEMIXER& m, const char* segment, int site) -> VQ_REALVARIABLE& {
      return m.POLSITESEG_IN(segment, site, "SSFLOW");
    }};
const VQ_TEEMIXER::SiteSum VQ_TEEMIXER::kSZMOM{
    vq_teemixer::Sites, [](VQ_TEEMIXER& m, int site) -> VQ_REALVARIABLE& { return m.POLSITE_IN(site, "SZMOM"); }};
const VQ_TEEMIXER::SiteSum VQ_TEEMIXER::kSSMOM{
    vq_teemixer::Sites, [](VQ_TEEMIXER& m, int site) -> VQ_REALVARIABLE& { return m.POLSITE_IN(site, "SSMOM"); }};
const VQ_TEEMIXER::Sum VQ_TEEMIXER::kVLSTD{
    vq_teemixer::Components, [](VQ_TEEMIXER& m, const char* c) -> VQ_REALVARIABLE& { return m.Z(c); },
    [](VQ_TEEMIXER& m, const char* c) -> VQ_REALVARIABLE& { return m.VLSTDC(c); }};
const VQ_TEEMIXER::Sum VQ_TEEMIXER::kZ{vq_teemixer::Components,
                                       [](VQ_TEEMIXER& m, const char* c) -> VQ_REALVARIABLE& { return m.Z(c); }};

double VQ_TEEMIXER::Sigma262101280(VQ_StringSetIter& segment) { return kSSFLOW.Value(*this, segment.v()); }
double VQ_TEEMIXER::Sigma262101664() { return kSZMOM.Value(*this); }
double VQ_TEEMIXER::Sigma262102496() { return kSSMOM.Value(*this); }
double VQ_TEEMIXER::Sigma262113912() { return kVLSTD.Value(*this); }
double VQ_TEEMIXER::Sigma262114512() { return kZ.Value(*this); }

bool VQ_TEEMIXER::Sampling() {
  return SameText((*DISTRIBUTION).v(), "On") &&
         (SameText(POLYMER_IN_FEED.v(), "Yes") || SameText(POLYMER_IN_LEG.v(), "Yes"));
}

VQ_SetValue& VQ_TEEMIXER::UnionFn230161536() {
  static VQ_SetValue result(WVValue::kSet);
  return vq_polymer::Unite(result, vq_polymer::MembersOf(*this), Sampling());
}

void VQ_TEEMIXER::GlobalDefaults(Assigner& A) {
  A.val(1, *ATTSET, VQ_StrSetValue("FRAGFLOW\"HTHFLOW\"LCB\"LSMOM\"SCB\"SMOM\"TMOM\"ZMOM\""));
  A.val(2, *CATATTSET, VQ_StrSetValue("CDSFLOW\"CPSFLOW\""));
  A.val(3, *CATSITEATTSET, VQ_StrSetValue("CIONFLOW\"CISFLOW\"CVSFLOW\"P0FLOW\"PT0FLOW\""));
  A.val(4, *DEL_PL, 0.0001);
  A.val(5, *DEL_PU, 5.0);
  A.val(6, *DEL_VL, -0.005);
  A.val(7, *DEL_VU, -0.005);  // the same as DEL_VL, as the model gives it
  A.val(8, *DELTA_T, 5.0);
  A.val(9, *DISTRIBUTION, "Off");
  A.val(10, *DPMAX, 5000.0);
  A.val(11, *DPMIN, 0.0);
  A.val(12, *EPS, 1.0e-5);
  A.val(13, *F_MAX, 1.0e6);
  A.val(14, *GLOBALPDRIVEN, false);
  A.val(15, *GLOBALRFLOW, false);
  A.val(16, *NPTSMWD, 100);
  A.val(17, *ONE, 1.0);
  A.val(18, *P_MAX, 500.0);
  A.val(19, *P_MIN, 1.0e-5);
  A.val(20, *PI, 3.141593);
  A.val(21, *SEGATTSET, VQ_StrSetValue("CIS-FLOW\"LEFLOW\"LSFLOW\"SFLOW\"TDBFLOW\"TRANSFLO\"XFLOW\""));
  A.val(22, *SFLOW_SCALE, 0.001);
  A.val(23, *SITEATTSET,
        VQ_StrSetValue("ASSMOM\"ASTMOM\"DSSMOM\"DSTMOM\"LSSMOM\"LSTMOM\"SATFLOW\"SLCB\"SSCB\"SSMOM\""
                       "STMOM\"SZMOM\""));
  A.val(24, *SITESEGATTSET, VQ_StrSetValue("ASEFLOW\"ASSFLOW\"DSEFLOW\"DSSFLOW\"LSEFLOW\"LSSFLOW\"SSFLOW\""));
  A.val(25, *SMOM_SCALE, 1.0);
  A.val(26, *STRAVAIL, VQ_StrSetValue("Liquid\"Solid\"Vapor\""));
  A.val(27, *T_MAX, 9726.85);
  A.val(28, *T_MIN, -253.15);
  A.val(29, *TAMB, 10.0);
  A.spec(30, *TAMB, VQ_SPEC_FIXED);
  A.val(31, *UCF1, 3600.0);
  A.val(32, *UCF13, 0.0001);
  A.val(33, *UCF18, 1.0e6);
  A.val(34, *UCF6, 0.0036);
  A.val(35, *UCF8, 1.0e-5);
  A.val(36, *UEC1, 9.80665);
  A.val(37, *UPPER, 100000);
  A.val(38, *ZERO, 0.0);
  A.val(39, *ZMOM_SCALE, 0.001);
}

void VQ_TEEMIXER::IndexSets(Assigner& A) {
  using namespace vq_teemixer;
  for (int k = 0; k < kSamples - kFirstPhaseSet; ++k) {
    const PhaseRule& r = kPhaseRules[k];
    A.set(kFirstPhaseSet + k, this->*r.set, VQ_IntSetValue(1, SameText(VALIDPHASES.v(), r.phases)));
  }
  // An absurd NPTSMWD is sent as it is: the host refuses the range and says why.
  A.set(kSamples, VQ_RARRAY_SET1,
        VQ_IntSetValue(1, vq_polymer::SamplePoints(vq_polymer::MembersOf(*this), Sampling())));
}

void VQ_TEEMIXER::Defaults(Assigner& A) {
  const WVValue& components = vq_teemixer::Components(*this).v();
  A.val(49, NS, 3);
  A.val(50, PDRIVEN, (*GLOBALPDRIVEN).v());
  A.val(51, VALIDPHASES.VALUE(), "Vapor-Liquid");
  A.val(52, IN_F_AV, 0.0);
  A.val(53, IN_LEG_AV, 0.0);
  A.val(54, OUT_P_AVREV, 0.0);
  A.val(55, T.UPPER(), (*T_MAX).v());
  A.val(56, T.LOWER(), (*T_MIN).v());
  VLSTDC.ForEachOver(components, [&](VQ_VOL_MOL_LIQ& v) { A.spec(57, v, VQ_SPEC_FIXED); });
  // Every composition starts even; an empty component set assigns nothing and divides by nothing.
  int n = 58;
  for (VQ_ARRAY_S<VQ_MOLEFRACTION>* x : {&X, &X1, &X2, &Y, &Z, &Z_IN}) {
    x->ForEachOver(components, [&](VQ_MOLEFRACTION& e) { A.val(n, e, 1.0 / SizeOfSet(components)); });
    ++n;
  }
  A.spec(64, DIAM, VQ_SPEC_FIXED);
  A.val(65, DIAM, 0.1);
  A.spec(66, KHEAD, VQ_SPEC_FIXED);
  A.val(67, KHEAD, 1.2);
  A.spec(68, KHEADREV, VQ_SPEC_FIXED);
  A.val(69, KHEADREV, 1.8);
  A.val(70, P_DROPR, 0.0);  // specified, though no equation reads it
  A.spec(71, P_DROPR, VQ_SPEC_FIXED);
}

void VQ_TEEMIXER::ForwardFlowOnly(Assigner& A) {
  if ((*GLOBALRFLOW).v() && PDRIVEN.v()) return;
  const WVValue& components = vq_teemixer::Components(*this).v();
  // A feed's reverse-flow state is fixed where its connection matched it.
  auto fix = [&](int n, VQ_REALVARIABLE& v) {
    if (v.ISMATCHED().v()) A.spec(n, v, VQ_SPEC_FIXED);
  };
  A.val(72, IN_F.F.LOWER(), 0.0);
  A.val(73, IN_LEG.F.LOWER(), 0.0);
  fix(74, IN_F.TREV);
  fix(75, IN_F.HREV);
  fix(76, IN_F.AVREV);
  IN_F.ZREV.ForEachOver(components, [&](VQ_MOLEFRACTION& z) { fix(77, z); });
  fix(78, IN_LEG.TREV);
  fix(79, IN_LEG.TREV);  // the model makes this one twice
  fix(80, IN_LEG.HREV);
  fix(81, IN_LEG.AVREV);
  IN_LEG.ZREV.ForEachOver(components, [&](VQ_MOLEFRACTION& z) { fix(82, z); });
  A.val(83, OUT_P.F.LOWER(), 0.0);
  A.val(84, FMASS.LOWER(), 0.0);
  A.val(85, FOUT.LOWER(), 0.0);
  A.val(86, FVLSTD.LOWER(), 0.0);
  A.val(87, FVOL.LOWER(), 0.0);
}

void VQ_TEEMIXER::PolymerSets(Assigner& A) {
  A.val(88, POLYMER_IN_FEED, "No");
  A.val(89, POLYMER_IN_LEG, "No");
  A.val(90, CATALYST_IN_FEED, "No");
  A.val(91, CATALYST_IN_LEG, "No");
  vq_polymer::AssignPolymerSets(A, 92, *this, vq_polymer::MembersOf(*this), Sampling(),
                                [&]() -> VQ_SetValue& { return UnionFn230161536(); });
  W.ForEachOver(RSET.v(), [&](VQ_POS_LARGE& w) { A.val(115, w.LOWER(), -1.0); });
}

void VQ_TEEMIXER::FeedPolymer(Assigner& A) {
  const vq_polymer::Members p = vq_polymer::MembersOf(*this);
  if (SameText(POLYMER_IN_FEED.v(), "Yes")) vq_polymer::HandPolymerToPort(A, 116, IN_F, p);
  if (SameText(POLYMER_IN_LEG.v(), "Yes")) vq_polymer::HandPolymerToPort(A, 123, IN_LEG, p);
  if (SameText(CATALYST_IN_FEED.v(), "Yes")) vq_polymer::HandCatalystToFeed(A, 130, IN_F, p);
  if (SameText(CATALYST_IN_LEG.v(), "Yes")) vq_polymer::HandCatalystToFeed(A, 133, IN_LEG, p);
}

void VQ_TEEMIXER::ProductPolymer(Assigner& A) {
  const vq_polymer::Members p = vq_polymer::MembersOf(*this);
  if (SameText(POLYMER_IN_FEED.v(), "No") && SameText(POLYMER_IN_LEG.v(), "No")) {
    if (SameText(CATALYST_IN_FEED.v(), "Yes") || SameText(CATALYST_IN_LEG.v(), "Yes"))
      vq_polymer::HandCatalystToProduct(A, 136, OUT_P, p);
    return;
  }
  vq_polymer::HandPolymerToProduct(A, 139, OUT_P, p);
  // Element 1 of the outlet sub-model the phases chose takes the switch, in lower case as the
  // model writes it, and the segments (n, n + 1). Where pass 0 chose another sub-model the
  // element does not exist yet: the host refuses and records the two, and its next round sets them.
  auto hand = [&](int n, auto& model) {
    A.val(n, model.POLYMER_PRESENT(), "yes");
    A.val(n + 1, model.SEGMENTS, SEGMENTS.v());
  };
  if (SameText(VALIDPHASES.v(), "Vapor-Only")) hand(148, PVAP(1));
  else if (SameText(VALIDPHASES.v(), "Vapor-Liquid")) hand(150, PFLASH2(1));
  else if (SameText(VALIDPHASES.v(), "Vapor-Liquid-Liquid")) hand(152, PFLASH3(1));
  else if (SameText(VALIDPHASES.v(), "Liquid-Only")) hand(154, PLIQ(1));
}

void VQ_TEEMIXER::AssignValues(Assigner& A) {
  GlobalDefaults(A);
  A.TwoPass([&] { IndexSets(A); },
            [&] {
              Defaults(A);
              ForwardFlowOnly(A);
              PolymerSets(A);
              FeedPolymer(A);
              ProductPolymer(A);
            });
}
