// The tee splitter's 108 statements: the property sub-models tied to the mixture and the leg, the
// balances and the split in their reverse-flow and forward-only forms, the mixture properties, the
// products' flows, the pressures, the leg's fluid and hydraulics, and the polymer and catalyst
// attributes that pass from the feed to both products.
#include "teesplitter.h"

namespace vq_teesplitter_eqns {
namespace {
using TEE = VQ_TEESPLITTER;
using Port = VQ_MATERIALPORTTBXREV;
using vq_tee::Attr;
using vq_tee::AttributeRow;
using vq_tee::Eq;
using vq_tee::Form;
using Ties = vq_tee::PropertyTies<TEE, vq_tee::PathTo<&TEE::OUT_P, &Port::P>, vq_tee::PathTo<&TEE::OUT_LEG, &Port::P>>;

const WVValue& Components(EquationSink& s, TEE& m) { return s.Value(m.ComponentList().Components()); }
const WVValue& Listed(EquationSink& s, Port& p) { return s.Value(p.ComponentList().Components()); }

// The flows of the reverse-flow balances, each kept off zero: the feed's inflow at least EPS / NS,
// a product's (a flow out of the tee) at most -EPS / NS, so that one flowing back brings its
// reverse-flow state in.
Expr FeedInflow(TEE& m) { return Max(*m.EPS / m.NS, m.IN_F.F); }
Expr ProductInflow(TEE& m, Port& product) { return Min(-(*m.EPS / m.NS), product.F); }
Expr Inflows(TEE& m) { return FeedInflow(m) - ProductInflow(m, m.OUT_P) - ProductInflow(m, m.OUT_LEG); }

// The ports as the attribute rows count them.
constexpr int kFeed = 0, kProduct = 1, kLeg = 2;
constexpr int kGroup = 108;

// Catalyst without polymer: from the tee to both products, and from the feed to the tee.
constexpr AttributeRow kCatalyst[] = {
    {168, Form::Out, Attr::CatalystSite, kProduct}, {169, Form::Out, Attr::Catalyst, kProduct},
    {170, Form::Out, Attr::CatalystSite, kLeg},     {171, Form::Out, Attr::Catalyst, kLeg},
    {172, Form::In, Attr::CatalystSite, kFeed},     {173, Form::In, Attr::Catalyst, kFeed}};
constexpr AttributeRow kDistribution[] = {{186, Form::Out, Attr::Distribution, kProduct},
                                          {187, Form::Out, Attr::Distribution, kLeg},
                                          {188, Form::In, Attr::Distribution, kFeed}};
// Polymer without sites: scalar and segment attributes.
constexpr AttributeRow kPolymer[] = {
    {189, Form::In, Attr::Scalar, kFeed},      {190, Form::In, Attr::Segment, kFeed},
    {191, Form::Out, Attr::Segment, kProduct}, {192, Form::Out, Attr::Scalar, kProduct},
    {193, Form::Out, Attr::Segment, kLeg},     {194, Form::Out, Attr::Scalar, kLeg}};
// Polymer at sites: the feed's site attributes, its catalyst's where it has one, and all four
// kinds to each product, the catalyst's whatever the feed says.
constexpr AttributeRow kSitesIn[] = {{199, Form::In, Attr::Site, kFeed}, {200, Form::In, Attr::SiteSegment, kFeed}};
constexpr AttributeRow kSiteCatalystIn[] = {{201, Form::In, Attr::CatalystSite, kFeed},
                                            {202, Form::In, Attr::Catalyst, kFeed}};
constexpr AttributeRow kSitesOut[] = {
    {203, Form::Out, Attr::Site, kProduct},         {204, Form::Out, Attr::SiteSegment, kProduct},
    {205, Form::Out, Attr::CatalystSite, kProduct}, {206, Form::Out, Attr::Catalyst, kProduct},
    {207, Form::Out, Attr::Site, kLeg},             {208, Form::Out, Attr::SiteSegment, kLeg},
    {209, Form::Out, Attr::CatalystSite, kLeg},     {210, Form::Out, Attr::Catalyst, kLeg}};
constexpr int kOutletMoments = 174, kMoments = 195, kSiteMoments = 211;
}  // namespace
}  // namespace vq_teesplitter_eqns

// The statement blocks in order; both passes run them, so their counts agree.
void VQ_TEESPLITTER::Eqns(EquationSink& s) {
  vq_teesplitter_eqns::Ties::Walk(s, *this);
  Balances(s);
  EnthalpyAndAvailability(s);
  PropertiesFlowsAndPressures(s);
  LegAndTemperatures(s);
  PolymerAttributes(s);
}

// Statement 77. The ports' compositions are read at the tee's own components, which every port is
// expected to list: one a port lacks fails the pass naming it.
void VQ_TEESPLITTER::Balances(EquationSink& s) {
  using namespace vq_teesplitter_eqns;
  const WVValue& components = Components(s, *this);
  if (vq_tee::ReverseFlow(s, *this)) {
    // The tee's composition is the mean of the streams that may enter it, by their inflows; every
    // stream that may leave it carries that composition.
    for (VQ_StringSetIter c(components); c.Next();) {
      const char* i = s.Value(c);
      VQ_MOLEFRACTION *leg = s.Element(OUT_LEG.ZREV, i), *product = s.Element(OUT_P.ZREV, i),
                      *feed = s.Element(IN_F.Z, i);
      if (leg && product && feed)
        Eq(s, 77, 77,
           Z(i) * Inflows(*this) + (ProductInflow(*this, OUT_LEG) * *leg +
                                    (ProductInflow(*this, OUT_P) * *product - FeedInflow(*this) * *feed)));
    }
    s.eq(77, "overallbal", IN_F.F - (OUT_P.F + OUT_LEG.F));
    for (VQ_StringSetIter c = Common(Listed(s, OUT_P), components); c.Next();)
      s.eq(77, "outPz", OUT_P.Z(s.Value(c)) - Z(s.Value(c)));
    for (VQ_StringSetIter c = Common(Listed(s, IN_F), components); c.Next();)
      s.eq(77, "inFzrev", IN_F.ZREV(s.Value(c)) - Z(s.Value(c)));
    for (VQ_StringSetIter c = Common(Listed(s, OUT_LEG), components); c.Next();)
      s.eq(77, "OutLegz", OUT_LEG.Z(s.Value(c)) - Z(s.Value(c)));
    return;
  }
  s.eq(77, "Fineq", F_IN - IN_F.F);
  for (VQ_StringSetIter c(components); c.Next();)
    if (VQ_MOLEFRACTION* feed = s.Element(IN_F.Z, s.Value(c))) s.eq(77, "zineq", Z_IN(s.Value(c)) - *feed);
  // A pressure-driven tee splits by the fractions' shares of their sum; a flow-driven one by the
  // fractions as they stand.
  if (s.Decide("PDRIVEN", s.Value(PDRIVEN))) {
    s.eq(77, "sfPPD", OUT_P.F * kSF.List(s, *this) - SF("PRODUCT") * F_IN);
    s.eq(77, "sflegPD", OUT_LEG.F * kSF.List(s, *this) - SF("LEG") * F_IN);
  } else {
    s.eq(77, "sfPFD", OUT_P.F - SF("PRODUCT") * F_IN);
    s.eq(77, "sflegFD", OUT_LEG.F - SF("LEG") * F_IN);
  }
  s.eq(77, "sigmasf", R(-1.0) + kSF.List(s, *this));
  for (VQ_StringSetIter c(components); c.Next();) s.eq(77, "zin", Z(s.Value(c)) - Z_IN(s.Value(c)));
  for (VQ_StringSetIter c = Common(Listed(s, OUT_P), components); c.Next();)
    s.eq(77, "outPzin", OUT_P.Z(s.Value(c)) - Z_IN(s.Value(c)));
  for (VQ_StringSetIter c = Common(Listed(s, OUT_LEG), components); c.Next();)
    s.eq(77, "outlegzin", OUT_LEG.Z(s.Value(c)) - Z_IN(s.Value(c)));
}

// Statements 78 to 81.
void VQ_TEESPLITTER::EnthalpyAndAvailability(EquationSink& s) {
  using namespace vq_teesplitter_eqns;
  if (vq_tee::ReverseFlow(s, *this)) {
    s.eq(78, "meanh",
         H * Inflows(*this) + (ProductInflow(*this, OUT_LEG) * OUT_LEG.HREV +
                               (ProductInflow(*this, OUT_P) * OUT_P.HREV - FeedInflow(*this) * IN_F.H)));
    s.eq(78, "OUthPD", OUT_P.H - H);
    s.eq(78, "OutlegPD", OUT_LEG.H - H);
    s.eq(78, "InfhrevPD", IN_F.HREV - H);
    // The tee's availability is the largest of the streams that may enter it, and passes to those
    // that may leave it.
    s.eq(79, "InAvPD", IN_F_AV - IN_F.AV);
    s.eq(79, "OutPAvrevPD", OUT_P_AVREV - OUT_P.AVREV);
    s.eq(79, "OutlegAvrevPD", OUT_LEG_AVREV - OUT_LEG.AVREV);
    s.eq(79, "AvPD", AV - Max(Max(IN_F_AV, OUT_P_AVREV), OUT_LEG_AVREV));
    s.eq(79, "InAvrevPD", IN_F.AVREV - AV);
    s.eq(79, "OutPAvPD", OUT_P.AV - AV);
    s.eq(79, "OutlegAvPD", OUT_LEG.AV - AV);
  } else {
    s.eq(78, "hinFD", H_IN - IN_F.H);
    s.eq(78, "hinFD2", H_IN - H);
    s.eq(78, "outPh", OUT_P.H - H_IN);
    s.eq(78, "outlegH", OUT_LEG.H - H_IN);
    s.eq(79, "OutPAvFD", OUT_P.AV - IN_F.AV);
    s.eq(79, "OutlegAvFD", OUT_LEG.AV - IN_F.AV);
  }
  s.eq(80, "OutPslip", R(-1.0) + OUT_P.SLIP);
  s.eq(81, "Outlegslip", R(-1.0) + OUT_LEG.SLIP);
}

// Statements 82 to 97. Both products' flows take the tee's density and molar weight; the straight
// line keeps the inlet pressure, the leg loses P_DROP.
void VQ_TEESPLITTER::PropertiesFlowsAndPressures(EquationSink& s) {
  static constexpr const char* kMixed[12] = {"MwVeq",    "RhoVeq",  "MwLeq",       "RhoLeq",
                                             "RhomlLeq", "RhoVLeq", "MwVLeq",      "RhomlVLeq",
                                             "RhoVLLeq", "MwVLLeq", "Rhoml1VLLeq", "Rhoml2VLLeq"};
  static constexpr const char* kLeg[12] = {"MwlegVeq",    "RholegVeq",  "MwlegLeq",       "RholegLeq",
                                           "RhomllegLeq", "RHolegVLeq", "MwlegVLeq",      "RhomllegVLeq",
                                           "RholegVLLeq", "MwlegVLLeq", "Rhoml1legVLLeq", "Rhoml2legVLLeq"};
  vq_tee::MixtureProperties(s, 82, VALIDPHASES, vq_tee::MixedPhases(*this), kMixed);
  vq_tee::MixtureProperties(s, 83, VALIDPHASES, vq_tee::LegPhases(*this), kLeg);
  s.eq(84, "OutPFvol", OUT_P.F - FVOL("PRODUCT") * RHO);
  s.eq(85, "OutlegFvol", OUT_LEG.F - FVOL("LEG") * RHO);
  s.eq(86, "OutPFout", OUT_P.F - FOUT("PRODUCT"));
  s.eq(87, "OutlegFout", OUT_LEG.F - FOUT("LEG"));
  s.eq(88, "OutPFmass", OUT_P.F * MW - FMASS("PRODUCT"));
  s.eq(89, "OutlefFmass", OUT_LEG.F * MW - FMASS("LEG"));
  // The standard liquid volume of the normalised composition.
  s.eq(90, "FvlPFmass", FVLSTD("product") - FOUT("product") * (kVLSTD.List(s, *this) / kZ.List(s, *this)));
  s.eq(91, "FvllegFmass", FVLSTD("leg") - FOUT("leg") * (kVLSTD.List(s, *this) / kZ.List(s, *this)));
  s.eq(92, "FvlPRho", FVLSTD("PRODUCT") * RHOML_STD("PRODUCT") - FMASS("PRODUCT"));
  s.eq(93, "FvllegRho", FVLSTD("LEG") * RHOML_STD("LEG") - FMASS("LEG"));
  s.eq(94, "InFP", IN_F.P - P_IN);
  s.eq(95, "OutPP", OUT_P.P - P);
  s.eq(96, "OutlegP", OUT_LEG.P + (P_DROP - P_IN));
  s.eq(97, "Pin", P - P_IN);
}

// Statements 98 to 107. With reverse flow the leg's fluid follows the sign of its flow at run
// time and the drop is the computed one; otherwise the drop passes through PMINRAMP, and the
// feed's reverse-flow temperature has no equation.
void VQ_TEESPLITTER::LegAndTemperatures(EquationSink& s) {
  static constexpr vq_tee::LegFluidNames kLegFluid{"VQ_If20",
                                                   {"Khforw", "VQ_Eqn150", "VQ_Eqn151"},
                                                   {"Khrev", "VQ_Eqn153", "VQ_Eqn154"},
                                                   {"khflow", "VQ_Eqn156", "VQ_Eqn157"}};
  const bool reverse = vq_tee::ReverseFlow(s, *this);
  vq_tee::LegFluid(s, 98, *this, OUT_LEG, reverse, kLegFluid);
  vq_tee::LegHydraulics(s, 99, *this, OUT_LEG);
  if (reverse) s.eq(102, "PdropC", P_DROP - P_DROPC);
  else vq_tee::RampedPressureDrop(s, 102, "Pdropramp", 261372152, *this);
  s.eq(103, "outPT", OUT_P.T - T);
  s.eq(104, "OutlegT", OUT_LEG.T - T);
  if (reverse) s.eq(105, "InFTrev", IN_F.TREV - T);
  s.eq(106, "OutPvol", R(1.0) - OUT_P.V * RHO);
  s.eq(107, "OutlegVol", R(1.0) - OUT_LEG.V * RHO);
}

// Statement 108: a decision tree over tables of rows.
void VQ_TEESPLITTER::PolymerAttributes(EquationSink& s) {
  using namespace vq_tee;
  using namespace vq_teesplitter_eqns;
  const Attributes tee = OfTee(*this), feed = OfPort(IN_F), product = OfPort(OUT_P), leg = OfPort(OUT_LEG);
  const Sides at{tee, {&feed, &product, &leg}, s.Value(POLYMER), s.Value(CATALYST)};
  if (s.Is(POLYMER_IN_FEED, "No")) {
    if (s.Is(CATALYST_IN_FEED, "Yes")) Statements(s, kGroup, at, kCatalyst);
    return;
  }
  OutletMoments(s, kGroup, *this, kOutletMoments);
  if (s.Is(*DISTRIBUTION, "On")) Statements(s, kGroup, at, kDistribution);
  if (s.Decide("SITES is empty", SizeOfSet(s.Value(SITES)) == 0)) {
    Statements(s, kGroup, at, kPolymer);
    AttributeMoments(s, kGroup, MomentsOf(*this), tee, false, kMoments);
    return;
  }
  Statements(s, kGroup, at, kSitesIn);
  if (s.Is(CATALYST_IN_FEED, "Yes")) Statements(s, kGroup, at, kSiteCatalystIn);
  Statements(s, kGroup, at, kSitesOut);
  AttributeMoments(s, kGroup, MomentsOf(*this), tee, true, kSiteMoments);
}
