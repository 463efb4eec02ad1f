/*
 * Assigns a splitter tee's starting state and defines the sums its model takes over components,
 * outlets and polymer sites. AssignValues is the entry: after the global defaults it hands
 * IndexSets to the two-pass driver as one step, and Defaults, FlowsAndSplits, PolymerSets and
 * PortPolymer, in that order, as the other. The steps communicate through the model's own members:
 * the pressure-driven option set early decides bounds and split specifications later, and the
 * feed's polymer and catalyst switches decide what the ports receive. Each statement carries a
 * fixed number, so a skipped branch leaves a gap and shifts nothing.
 */
#include "teesplitter.h"

namespace vq_teesplitter {
namespace {
using TEE = VQ_TEESPLITTER;
VQ_Set& Components(TEE& m) { return static_cast<VQ_STRINGSET&>(m.ComponentList()); }
VQ_Set& Sites(TEE& m) { return m.SITES; }
// The split fractions' own index set, which holds the two outlets, "leg" and "product", and nothing else.
VQ_Set& Outlets(TEE& m) { return m.VQ_SF_SET1; }

// The same literal fills the outlet index sets and drives the loops in FlowsAndSplits, so the keys
// used there match the arrays' own.
constexpr char kOutlets[] = "leg\"product\"";
}  // namespace
}  // namespace vq_teesplitter

// The sum tables hold accessor functions and no model, so one static table serves every splitter;
// the set and the values are looked up in the model passed in.
const VQ_TEESPLITTER::Sum VQ_TEESPLITTER::kVLSTD{
    vq_teesplitter::Components, [](VQ_TEESPLITTER& m, const char* c) -> VQ_REALVARIABLE& { return m.Z(c); },
    [](VQ_TEESPLITTER& m, const char* c) -> VQ_REALVARIABLE& { return m.VLSTDC(c); }};
const VQ_TEESPLITTER::Sum VQ_TEESPLITTER::kZ{
    vq_teesplitter::Components, [](VQ_TEESPLITTER& m, const char* c) -> VQ_REALVARIABLE& { return m.Z(c); }};
const VQ_TEESPLITTER::Sum VQ_TEESPLITTER::kSF{
    vq_teesplitter::Outlets, [](VQ_TEESPLITTER& m, const char* s) -> VQ_REALVARIABLE& { return m.SF(s); }};
const VQ_TEESPLITTER::SiteSum VQ_TEESPLITTER::kSZMOM{
    vq_teesplitter::Sites, [](VQ_TEESPLITTER& m, int site) -> VQ_REALVARIABLE& { return m.POLSITE_IN(site, "SZMOM"); }};
const VQ_TEESPLITTER::SiteSum VQ_TEESPLITTER::kSSMOM{
    vq_teesplitter::Sites, [](VQ_TEESPLITTER& m, int site) -> VQ_REALVARIABLE& { return m.POLSITE_IN(site, "SSMOM"); }};
// The segment stays fixed while the sum runs over the sites; the caller supplies it, as
// Sigma262409720 does from its iterator's current value.
const VQ_TEESPLITTER::SiteSegmentSum VQ_TEESPLITTER::kSSFLOW{
    vq_teesplitter::Sites, [](VQ_TEESPLITTER& m, const char* segment, int site) -> VQ_REALVARIABLE& {
      return m.POLSITESEG_IN(segment, site, "SSFLOW");
    }};

double VQ_TEESPLITTER::Sigma262134592() { return kVLSTD.Value(*this); }
double VQ_TEESPLITTER::Sigma262134672() { return kZ.Value(*this); }
double VQ_TEESPLITTER::Sigma262135072() { return kZ.Value(*this); }
double VQ_TEESPLITTER::Sigma262136192() { return kVLSTD.Value(*this); }
double VQ_TEESPLITTER::Sigma262382776() { return kSF.Value(*this); }
double VQ_TEESPLITTER::Sigma262383384() { return kSF.Value(*this); }
double VQ_TEESPLITTER::Sigma262384248() { return kSF.Value(*this); }
double VQ_TEESPLITTER::Sigma262409048() { return kSZMOM.Value(*this); }
double VQ_TEESPLITTER::Sigma262409720(VQ_StringSetIter& segment) { return kSSFLOW.Value(*this, segment.v()); }
double VQ_TEESPLITTER::Sigma262409784() { return kSSMOM.Value(*this); }

bool VQ_TEESPLITTER::Sampling() {
  return SameText((*DISTRIBUTION).v(), "On") && SameText(POLYMER_IN_FEED.v(), "Yes");
}

// The result is a function-local static, so all splitters share it: a reference kept from one call
// shows whatever a later call builds.
VQ_SetValue& VQ_TEESPLITTER::UnionFn230394208() {
  static VQ_SetValue result(WVValue::kSet);
  return vq_polymer::Unite(result, vq_polymer::MembersOf(*this), Sampling());
}

void VQ_TEESPLITTER::IndexSets(Assigner& A) {
  // The list's order sets the numbers: FMASS takes 40, FOUT 41 and so on to RHOML_STD at 45.
  // Reordering it renumbers the statements.
  int n = 40;
  for (VQ_STRINGSET* set : {&VQ_FMASS_SET1, &VQ_FOUT_SET1, &VQ_FVLSTD_SET1, &VQ_FVOL_SET1, &VQ_SF_SET1,
                            &VQ_RHOML_STD_SET1})
    A.set(n++, *set, VQ_StrSetValue(vq_teesplitter::kOutlets));
  vq_tee::PropertyModelSets(A, 46, *this);
  // Pass 0 reads the feed's polymer switch before statement 90 gives it its default, as the model
  // orders them. An absurd NPTSMWD is sent as it is: the host refuses the range and says why.
  A.set(54, VQ_RARRAY_SET1, VQ_IntSetValue(1, vq_polymer::SamplePoints(vq_polymer::MembersOf(*this), Sampling())));
}

void VQ_TEESPLITTER::Defaults(Assigner& A) {
  const WVValue& components = vq_teesplitter::Components(*this).v();
  A.val(55, NS, 3);
  A.val(56, PDRIVEN, (*GLOBALPDRIVEN).v());
  A.val(57, VALIDPHASES.VALUE(), "Vapor-Liquid");
  A.val(58, IN_F_AV, 0.0);
  A.val(59, OUT_P_AVREV, 0.0);
  A.val(60, OUT_LEG_AVREV, 0.0);
  A.val(61, T.UPPER(), (*T_MAX).v());
  A.val(62, T.LOWER(), (*T_MIN).v());
  VLSTDC.ForEachOver(components, [&](VQ_VOL_MOL_LIQ& v) { A.spec(63, v, VQ_SPEC_FIXED); });
  // Every composition starts even; an empty component set assigns nothing and divides by nothing.
  int n = 64;
  // The number advances per array, not per element, so X is 64 and Z_IN 69. With four components
  // each fraction starts at 0.25.
  for (VQ_ARRAY_S<VQ_MOLEFRACTION>* x : {&X, &X1, &X2, &Y, &Z, &Z_IN}) {
    x->ForEachOver(components, [&](VQ_MOLEFRACTION& e) { A.val(n, e, 1.0 / SizeOfSet(components)); });
    ++n;
  }
  A.spec(70, DIAM, VQ_SPEC_FIXED);
  A.val(71, DIAM, 0.1);
  // The splitter's leg takes more heads forward and fewer in reverse, the mixer's the other way.
  A.spec(72, KHEAD, VQ_SPEC_FIXED);
  A.val(73, KHEAD, 1.8);
  A.spec(74, KHEADREV, VQ_SPEC_FIXED);
  A.val(75, KHEADREV, 1.2);
}

void VQ_TEESPLITTER::FlowsAndSplits(Assigner& A) {
  // Reverse flow needs both the global option and a pressure-driven tee. With the global option on
  // but PDRIVEN false, the flows still get zero lower bounds here.
  if (!((*GLOBALRFLOW).v() && PDRIVEN.v())) {
    const WVValue& components = vq_teesplitter::Components(*this).v();
    // The feed's reverse-flow state is fixed where its connection matched it.
    auto fix = [&](int n, VQ_REALVARIABLE& v) {
      if (v.ISMATCHED().v()) A.spec(n, v, VQ_SPEC_FIXED);
    };
    A.val(76, IN_F.F.LOWER(), 0.0);
    fix(77, IN_F.TREV);
    fix(78, IN_F.HREV);
    fix(79, IN_F.AVREV);
    IN_F.ZREV.ForEachOver(components, [&](VQ_MOLEFRACTION& z) { fix(80, z); });
    for (VQ_StringSetIter s{VQ_StrSetValue(vq_teesplitter::kOutlets)}; s.Next();) {
      A.val(81, FMASS(s.v()).LOWER(), 0.0);
      A.val(82, FOUT(s.v()).LOWER(), 0.0);
      A.val(83, FVLSTD(s.v()).LOWER(), 0.0);
      A.val(84, FVOL(s.v()).LOWER(), 0.0);
    }
    A.val(85, OUT_P.F.LOWER(), 0.0);
    A.val(86, OUT_LEG.F.LOWER(), 0.0);
  }
  // A flow-driven tee is given the leg's share; a pressure-driven one finds both.
  if (!PDRIVEN.v()) {
    // Only one fraction is fixed, which leaves the product's to be solved for.
    A.spec(87, SF("LEG"), VQ_SPEC_FIXED);
    A.spec(88, SF("PRODUCT"), VQ_SPEC_FREE);
    return;
  }
  for (VQ_StringSetIter s{VQ_StrSetValue(vq_teesplitter::kOutlets)}; s.Next();) A.spec(89, SF(s.v()), VQ_SPEC_FREE);
}

void VQ_TEESPLITTER::PolymerSets(Assigner& A) {
  A.val(90, POLYMER_IN_FEED, "No");
  A.val(91, CATALYST_IN_FEED, "No");
  // The union is passed as a callable, so it is built when the helper asks for it, not while the
  // arguments are prepared.
  vq_polymer::AssignPolymerSets(A, 92, *this, vq_polymer::MembersOf(*this), Sampling(),
                                [&]() -> VQ_SetValue& { return UnionFn230394208(); });
  // The bound of -1 keeps an entry of zero off its lower limit.
  W.ForEachOver(RSET.v(), [&](VQ_POS_LARGE& w) { A.val(115, w.LOWER(), -1); });
}

void VQ_TEESPLITTER::PortPolymer(Assigner& A) {
  const vq_polymer::Members p = vq_polymer::MembersOf(*this);
  if (SameText(POLYMER_IN_FEED.v(), "Yes")) vq_polymer::HandPolymerToPort(A, 116, IN_F, p);
  if (SameText(CATALYST_IN_FEED.v(), "Yes")) vq_polymer::HandCatalystToFeed(A, 123, IN_F, p);
  // Without polymer, the products get catalyst sets only if the feed has catalyst, and the return
  // skips the polymer statements from 132 on.
  if (SameText(POLYMER_IN_FEED.v(), "No")) {
    if (SameText(CATALYST_IN_FEED.v(), "Yes")) {
      vq_polymer::HandCatalystToProduct(A, 126, OUT_P, p);
      vq_polymer::HandCatalystToProduct(A, 129, OUT_LEG, p);
    }
    return;
  }
  vq_polymer::HandPolymerToProduct(A, 132, OUT_P, p);
  vq_polymer::HandPolymerToProduct(A, 141, OUT_LEG, p);
  vq_tee::HandPolymerToOutletModel(A, 150, *this);
}

void VQ_TEESPLITTER::AssignValues(Assigner& A) {
  vq_tee::GlobalDefaults(A, *this);
  // Order matters in the second step: Defaults sets PDRIVEN before FlowsAndSplits tests it, and
  // PolymerSets sets the switches before PortPolymer reads them.
  A.TwoPass([&] { IndexSets(A); },
            [&] {
              Defaults(A);
              FlowsAndSplits(A);
              PolymerSets(A);
              PortPolymer(A);
            });
}
