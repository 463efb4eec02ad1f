/*
 * Gives the mixer tee its values as numbered statements and evaluates the sums over its sites and
 * components. AssignValues is the entry: the global defaults go first, then the index sets, then
 * five steps whose order matters, because later ones read what earlier ones assigned. Defaults
 * gives PDRIVEN, which ForwardFlowOnly tests, and PolymerSets gives the four polymer and catalyst
 * switches, which FeedPolymer and ProductPolymer test. Statement numbers are passed in by hand, so
 * the blocks must not overlap.
 */
#include "teemixer.h"

#include "tee_blocks.h"

namespace vq_teemixer {
namespace {
using TEE = VQ_TEEMIXER;
// The cast is unchecked, so it relies on the component list really being a string set.
VQ_Set& Components(TEE& m) { return static_cast<VQ_STRINGSET&>(m.ComponentList()); }
VQ_Set& Sites(TEE& m) { return m.SITES; }

// The eight property sub-model sets, four for the outlet and four for the leg, take 40 to 47,
// which leaves 48 for the sample points.
constexpr int kFirstPhaseSet = 40, kSamples = 48;
}  // namespace
}  // namespace vq_teemixer

// The caller holds the segment fixed and the sum runs over the sites.
const VQ_TEEMIXER::SiteSegmentSum VQ_TEEMIXER::kSSFLOW{
    vq_teemixer::Sites, [](VQ_TEEMIXER& m, const char* segment, int site) -> VQ_REALVARIABLE& {
      return m.POLSITESEG_IN(segment, site, "SSFLOW");
    }};
const VQ_TEEMIXER::SiteSum VQ_TEEMIXER::kSZMOM{
    vq_teemixer::Sites, [](VQ_TEEMIXER& m, int site) -> VQ_REALVARIABLE& { return m.POLSITE_IN(site, "SZMOM"); }};
const VQ_TEEMIXER::SiteSum VQ_TEEMIXER::kSSMOM{
    vq_teemixer::Sites, [](VQ_TEEMIXER& m, int site) -> VQ_REALVARIABLE& { return m.POLSITE_IN(site, "SSMOM"); }};
// Two terms per component: each mole fraction weights that component's liquid volume, giving the
// mixture's standard liquid volume.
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
  // Catalyst alone does not count: with the switch On but both polymer switches No, nothing is
  // sampled.
  return SameText((*DISTRIBUTION).v(), "On") &&
         (SameText(POLYMER_IN_FEED.v(), "Yes") || SameText(POLYMER_IN_LEG.v(), "Yes"));
}

VQ_SetValue& VQ_TEEMIXER::UnionFn230161536() {
  // Being static, this value is shared by every tee, so a returned reference shows the latest
  // call's result, whichever tee made it.
  static VQ_SetValue result(WVValue::kSet);
  return vq_polymer::Unite(result, vq_polymer::MembersOf(*this), Sampling());
}

void VQ_TEEMIXER::IndexSets(Assigner& A) {
  using namespace vq_teemixer;
  vq_tee::PropertyModelSets(A, kFirstPhaseSet, *this);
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
  // All elements of one array share a statement number: X takes 58, X1 59, and so on to Z_IN at
  // 63, just before the literal 64 below. With four components each fraction starts at 0.25.
  // Adding an array here would collide with 64.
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
  // Both conditions are needed to leave the flows free; a tee that is not pressure driven gets the
  // bounds even when the simulation supports reverse flow.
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
  // Only lower bounds are set on the product side; no reverse-flow state of OUT_P is fixed here.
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
  // The union is passed as a callable, so it is built when the callee asks for it and not before
  // the call. Numbers from 92 up to 114 are free for the callee.
  vq_polymer::AssignPolymerSets(A, 92, *this, vq_polymer::MembersOf(*this), Sampling(),
                                [&]() -> VQ_SetValue& { return UnionFn230161536(); });
  // Every element shares statement 115, and an empty RSET sets no bound. The bound of -1 leaves
  // room for values below zero.
  W.ForEachOver(RSET.v(), [&](VQ_POS_LARGE& w) { A.val(115, w.LOWER(), -1.0); });
}

void VQ_TEEMIXER::FeedPolymer(Assigner& A) {
  const vq_polymer::Members p = vq_polymer::MembersOf(*this);
  // Each feed is tested on its own, and one holding both polymer and catalyst gets both blocks. A
  // polymer block has seven numbers (116 to 122, 123 to 129), a catalyst block three.
  if (SameText(POLYMER_IN_FEED.v(), "Yes")) vq_polymer::HandPolymerToPort(A, 116, IN_F, p);
  if (SameText(POLYMER_IN_LEG.v(), "Yes")) vq_polymer::HandPolymerToPort(A, 123, IN_LEG, p);
  if (SameText(CATALYST_IN_FEED.v(), "Yes")) vq_polymer::HandCatalystToFeed(A, 130, IN_F, p);
  if (SameText(CATALYST_IN_LEG.v(), "Yes")) vq_polymer::HandCatalystToFeed(A, 133, IN_LEG, p);
}

void VQ_TEEMIXER::ProductPolymer(Assigner& A) {
  const vq_polymer::Members p = vq_polymer::MembersOf(*this);
  // Without polymer in either feed, the product gets at most the catalyst sets, and the outlet
  // sub-model gets no polymer members.
  if (SameText(POLYMER_IN_FEED.v(), "No") && SameText(POLYMER_IN_LEG.v(), "No")) {
    if (SameText(CATALYST_IN_FEED.v(), "Yes") || SameText(CATALYST_IN_LEG.v(), "Yes"))
      vq_polymer::HandCatalystToProduct(A, 136, OUT_P, p);
    return;
  }
  // One feed with polymer is enough to reach this, since the product mixes both.
  vq_polymer::HandPolymerToProduct(A, 139, OUT_P, p);
  vq_tee::HandPolymerToOutletModel(A, 148, *this);
}

void VQ_TEEMIXER::AssignValues(Assigner& A) {
  vq_tee::GlobalDefaults(A, *this);
  A.TwoPass([&] { IndexSets(A); },
            [&] {
              Defaults(A);
              ForwardFlowOnly(A);
              PolymerSets(A);
              FeedPolymer(A);
              ProductPolymer(A);
            });
}
