// The vessel's list rows: the set each runs over and its factors, the feed ports' solid members at
// substream 1 where the equations read them so. The exported functions forward to their rows; an
// element a row reads that does not exist is an error naming it, never a stand-in's value.
#include "reactorbase2.h"

#include "models/reactor/reactor_vessel_sums.h"

using S = VQ_REACTORBASE2;

namespace {
using Var = VQ_REALVARIABLE&;

VQ_Set& Components(S& m) { return m.ComponentList(); }
VQ_Set& NcCons(S& m) { return m.NCCONS; }
VQ_Set& CiCons(S& m) { return m.CICONS; }
VQ_Set& NcSolid(S& m) { return m.NCSOLID; }
VQ_Set& CiSolid(S& m) { return m.CISOLID; }
VQ_Set& ProductCiSolid(S& m) { return m.OUT_P.CISOLID; }
VQ_Set& SulfurForms(S& m) { return *m.SULFANALATTS; }
VQ_Set& NcComponents(S& m) { return m.NCSOLIDS; }
VQ_Set& CiComponents(S& m) { return m.CISOLIDS; }
VQ_QXPORT& Feed(S& m, const char* c) { return m.IN_F.CONNECTION(c); }
VQ_Set& FeedNcSolid(S& m, const char* c) { return Feed(m, c).NCSOLID; }
VQ_Set& FeedCiSolid(S& m, const char* c) { return Feed(m, c).CISOLID; }

// A feed's NC members: the flow of substream 1, then the fractions and analyses of component i.
Var NcFlow(S& m, const char* c) { return Feed(m, c).FM_NC(1); }
Var NcFlowAt(S& m, const char*, const char* c) { return Feed(m, c).FM_NC(1); }
Var NcFlowBy(S& m, int, const char* c) { return Feed(m, c).FM_NC(1); }
Var NcFlowOf(S& m, const char*, const char*, const char* c) { return Feed(m, c).FM_NC(1); }
Var NcFraction(S& m, const char* i, const char* c) { return Feed(m, c).ZM_NC(1, i); }
Var NcFractionOf(S& m, const char* i, const char*, const char* c) { return Feed(m, c).ZM_NC(1, i); }
Var NcDistribution(S& m, int k, const char* c) { return Feed(m, c).PSD_NC(1, k); }
Var Moisture(S& m, const char* i, const char* c) { return Feed(m, c).PROXANAL(1, i, "MOISTURE"); }
Var MoistureOf(S& m, const char* i, const char*, const char* c) { return Feed(m, c).PROXANAL(1, i, "MOISTURE"); }
Var Proximate(S& m, const char* i, const char* a, const char* c) { return Feed(m, c).PROXANAL(1, i, a); }
Var Ultimate(S& m, const char* i, const char* a, const char* c) { return Feed(m, c).ULTANAL(1, i, a); }
Var Sulfur(S& m, const char* i, const char* a, const char* c) { return Feed(m, c).SULFANAL(1, i, a); }
Var General(S& m, const char* i, const char* a, const char* c) { return Feed(m, c).GENANAL(1, i, a); }
Var NcSubstreamFlow(S& m, const char* c, int s) { return Feed(m, c).FM_NC(s); }
Var NcSubstreamEnthalpy(S& m, const char* c, int s) { return Feed(m, c).HM_NC(s); }

// A feed's CI members, as the NC ones.
Var CiFlow(S& m, const char* c) { return Feed(m, c).F_CI(1); }
Var CiFlowAt(S& m, const char*, const char* c) { return Feed(m, c).F_CI(1); }
Var CiFlowBy(S& m, int, const char* c) { return Feed(m, c).F_CI(1); }
Var CiFlowOf(S& m, const char*, const char*, const char* c) { return Feed(m, c).F_CI(1); }
Var CiFraction(S& m, const char* i, const char* c) { return Feed(m, c).Z_CI(1, i); }
Var CiFractionOf(S& m, const char* i, const char*, const char* c) { return Feed(m, c).Z_CI(1, i); }
Var CiWeightIn(S& m, int, const char* c) { return m.MWIN_CI(c); }
Var CiDistribution(S& m, int k, const char* c) { return Feed(m, c).PSD_CI(1, k); }
Var ComponentWeight(S& m, const char* i, const char*, const char*) { return m.MWS_CI(i); }
Var CiSubstreamFlow(S& m, const char* c, int s) { return Feed(m, c).F_CI(s); }
Var CiSubstreamEnthalpy(S& m, const char* c, int s) { return Feed(m, c).H_CI(s); }

// A user attribute of the CI component i at element a.
template <VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE> VQ_QXPORT::*Attribute>
Var UserAttribute(S& m, const char* i, const char* a, const char* c) {
  return (Feed(m, c).*Attribute)(1, i, a);
}

// The product port's solids by substream, and the vessel's own.
Var ProductNcFlow(S& m, int s) { return m.OUT_P.FM_NC(s); }
Var ProductNcEnthalpy(S& m, int s) { return m.OUT_P.HM_NC(s); }
Var ProductCiFlow(S& m, int s) { return m.OUT_P.F_CI(s); }
Var ProductCiEnthalpy(S& m, int s) { return m.OUT_P.H_CI(s); }
Var CiWeight(S& m, int s) { return m.MW_CI(s); }

// A feed's analysis value of component i at element a, weighed by its NC flow and fraction:
// (flow * fraction) * (value * (1 - 0.01 * moisture)) where the moisture share applies.
constexpr S::AttributeSum Analysis(S::AttributeSum::Element value, bool moistureShare) {
  return {NcCons, NcFlowOf, NcFractionOf, nullptr, nullptr, {nullptr, nullptr}, value,
          moistureShare ? MoistureOf : nullptr, moistureShare};
}
// A CI user attribute, weighed by the CI flow and fraction and the component's molar weight:
// (flow * fraction) * (weight * attribute).
template <VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE> VQ_QXPORT::*Attribute>
constexpr S::AttributeSum UserAttributeSum() {
  return {CiCons, CiFlowOf, CiFractionOf, nullptr, nullptr, {nullptr, nullptr}, ComponentWeight,
          UserAttribute<Attribute>};
}
}  // namespace

const S::PlainSum S::kNcFeedFlow{NcCons, NcFlow};
const S::PlainSum S::kProductFractions{Components, [](S& m, const char* c) -> Var { return m.Z_OUT(c); }};
const S::PlainSum S::kHoldups{Components, [](S& m, const char* c) -> Var { return m.MC(c); }};
const S::PlainSum S::kGeneration{Components, [](S& m, const char* c) -> Var { return m.GEN(c); }};
const S::PlainSum S::kHeatIn = vq_reactor::HeatIn<S>();
const S::PlainSum S::kNcHoldups{NcComponents, [](S& m, const char* c) -> Var { return m.M_NC(c); }};
const S::PlainSum S::kCiFeedFlow{CiCons, CiFlow};
const S::PlainSum S::kCiHoldups{CiComponents, [](S& m, const char* c) -> Var { return m.M_CI(c); }};

const S::SubstreamSum S::kNcProductEnthalpies{NcSolid, ProductNcEnthalpy};
const S::SubstreamSum S::kCiProductEnthalpies{CiSolid, ProductCiEnthalpy};
// The product's CI substreams that the vessel has as well.
const S::SubstreamSum S::kCiProductWeight{ProductCiSolid, ProductCiFlow, CiWeight, CiSolid};
const S::SubstreamSum S::kCiWeights{CiSolid, CiWeight};
const S::SubstreamSum S::kNcProductHeat{NcSolid, ProductNcFlow, ProductNcEnthalpy, nullptr, nullptr, {nullptr, nullptr},
                                        nullptr, nullptr, false, 0.001};
const S::SubstreamSum S::kNcDelayedHeat{NcSolid, [](S& m, int s) -> Var { return m.FM_NCIN(s); },
                                        [](S& m, int s) -> Var { return m.HM_NCDELAY(s); }, nullptr, nullptr,
                                        {nullptr, nullptr}, nullptr, nullptr, false, 0.001};
const S::SubstreamSum S::kCiProductHeat{CiSolid, ProductCiFlow, ProductCiEnthalpy};
const S::SubstreamSum S::kCiDelayedHeat{CiSolid, [](S& m, int s) -> Var { return m.F_CIIN(s); },
                                        [](S& m, int s) -> Var { return m.H_CIDELAY(s); }};
const S::SubstreamSum S::kNcProductFlow{NcSolid, ProductNcFlow};

const S::ComponentSum S::kCiFeedAt{CiCons, CiFlowAt, CiFraction};
const S::ComponentSum S::kNcFeedAt{NcCons, NcFlowAt, NcFraction};
const S::ComponentSum S::kNcFeedMoisture{NcCons, NcFlowAt, NcFraction, nullptr, nullptr, {nullptr, nullptr}, Moisture};
const S::ComponentSum S::kSulfurForms{SulfurForms,
                                      [](S& m, const char* i, const char* a) -> Var { return m.SULFANAL_OUT(i, a); }};
const S::ComponentSum S::kProductSulfurForms{
    SulfurForms, [](S& m, const char* i, const char* a) -> Var { return m.OUT_P.SULFANAL(1, i, a); }};

const S::IntervalSum S::kCiFeedDistribution{CiCons, CiFlowBy, CiWeightIn, nullptr, nullptr, {nullptr, nullptr},
                                            CiDistribution};
const S::IntervalSum S::kNcFeedDistribution{NcCons, NcFlowBy, NcDistribution};

// Moisture is in percent of the sample: the other proximate, ultimate and sulfur values count on
// the dry share; the moisture itself and the general analysis are mixed as they are.
const S::AttributeSum S::kProximate = Analysis(Proximate, true);
const S::AttributeSum S::kUltimate = Analysis(Ultimate, true);
const S::AttributeSum S::kSulfur = Analysis(Sulfur, true);
const S::AttributeSum S::kGeneral = Analysis(General, false);
const S::AttributeSum S::kCausr1 = UserAttributeSum<&VQ_QXPORT::CAUSR1>();
const S::AttributeSum S::kCausr2 = UserAttributeSum<&VQ_QXPORT::CAUSR2>();
const S::AttributeSum S::kCausr3 = UserAttributeSum<&VQ_QXPORT::CAUSR3>();
const S::AttributeSum S::kCausr4 = UserAttributeSum<&VQ_QXPORT::CAUSR4>();
const S::AttributeSum S::kCausr5 = UserAttributeSum<&VQ_QXPORT::CAUSR5>();
const S::AttributeSum S::kCausrA = UserAttributeSum<&VQ_QXPORT::CAUSRA>();
const S::AttributeSum S::kCausrB = UserAttributeSum<&VQ_QXPORT::CAUSRB>();
const S::AttributeSum S::kCausrC = UserAttributeSum<&VQ_QXPORT::CAUSRC>();
const S::AttributeSum S::kCausrD = UserAttributeSum<&VQ_QXPORT::CAUSRD>();
const S::AttributeSum S::kCausrE = UserAttributeSum<&VQ_QXPORT::CAUSRE>();

const S::FeedSubstreamSum S::kCiFeedHeat{CiCons, FeedCiSolid, CiSubstreamFlow, CiSubstreamEnthalpy};
const S::FeedSubstreamSum S::kNcFeedHeatScaled{NcCons, FeedNcSolid, NcSubstreamFlow, NcSubstreamEnthalpy, 0.001};
const S::FeedSubstreamSum S::kNcFeedHeat{NcCons, FeedNcSolid, NcSubstreamFlow, NcSubstreamEnthalpy};

const S::FeedMaximum S::kFeedAvailability = vq_reactor::FeedAvailability<S>();
const S::FeedMaximum S::kPhaseAvailability = vq_reactor::PhaseAvailability<S>();

#define VQ_REACTORBASE2_DEFINE_PLAIN(N, ROW) \
  double S::Sigma##N() { return ROW.Value(*this); }
#define VQ_REACTORBASE2_DEFINE_AT(N, ROW) \
  double S::Sigma##N(VQ_StringSetIter& i) { return ROW.Value(*this, i.v()); }
#define VQ_REACTORBASE2_DEFINE_BY(N, ROW) \
  double S::Sigma##N(VQ_IntegerSetIter& k) { return ROW.Value(*this, k.v()); }
#define VQ_REACTORBASE2_DEFINE_ATTR(N, ROW) \
  double S::Sigma##N(VQ_StringSetIter& i, VQ_StringSetIter& a) { return ROW.Value(*this, i.v(), a.v()); }
#define VQ_REACTORBASE2_DEFINE_MAX(N, ROW) \
  double S::Max##N(int n, double x) { return ROW.Value(*this, n, x); }
VQ_REACTORBASE2_LISTS(VQ_REACTORBASE2_DEFINE_PLAIN, VQ_REACTORBASE2_DEFINE_AT, VQ_REACTORBASE2_DEFINE_BY,
                      VQ_REACTORBASE2_DEFINE_ATTR, VQ_REACTORBASE2_DEFINE_MAX)

// One function for each SIGMA and MAX list of the vessel's equations.
#define VQ_REACTORBASE2_ONE(N, ROW) +1
#define VQ_REACTORBASE2_NONE(N, ROW)
static_assert(0 VQ_REACTORBASE2_LISTS(VQ_REACTORBASE2_ONE, VQ_REACTORBASE2_ONE, VQ_REACTORBASE2_ONE,
                                      VQ_REACTORBASE2_ONE, VQ_REACTORBASE2_NONE) == 66,
              "66 sums");
static_assert(0 VQ_REACTORBASE2_LISTS(VQ_REACTORBASE2_NONE, VQ_REACTORBASE2_NONE, VQ_REACTORBASE2_NONE,
                                      VQ_REACTORBASE2_NONE, VQ_REACTORBASE2_ONE) == 2,
              "2 maxima");
