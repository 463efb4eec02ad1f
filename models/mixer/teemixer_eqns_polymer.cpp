// The tee mixer's statement 99: the polymer and catalyst attributes pass from the feeds into the
// tee's own inlet values, and from those to the product; where both feeds carry a substance the
// tee's values are the feeds' weighted by their flows of it. A decision tree over tables of rows.
#include "tee_blocks.h"
#include "teemixer.h"

namespace vq_teemixer_polymer {
namespace {
using vq_tee::Attr;
using vq_tee::AttributeRow;
using vq_tee::Form;
using vq_tee::Sources;

// The ports as the rows count them.
constexpr int kFeed = 0, kLeg = 1, kProduct = 2;

// Catalyst without polymer: its attributes reach the product, and come from where it enters.
constexpr AttributeRow kCatalystOut[] = {{159, Form::Out, Attr::CatalystSite, kProduct},
                                         {160, Form::Out, Attr::Catalyst, kProduct}};
constexpr AttributeRow kCatalystFeed[] = {{161, Form::In, Attr::CatalystSite, kFeed},
                                          {162, Form::In, Attr::Catalyst, kFeed}};
constexpr AttributeRow kCatalystLeg[] = {{163, Form::In, Attr::CatalystSite, kLeg},
                                         {164, Form::In, Attr::Catalyst, kLeg}};
constexpr AttributeRow kCatalystBoth[] = {{165, Form::Mix, Attr::CatalystSite, 0}, {166, Form::Mix, Attr::Catalyst, 0}};
constexpr Sources kCatalyst{kCatalystFeed, kCatalystLeg, kCatalystBoth};

// The distribution.
constexpr AttributeRow kDistributionOut[] = {{179, Form::Out, Attr::Distribution, kProduct}};
constexpr AttributeRow kDistributionFeed[] = {{180, Form::In, Attr::Distribution, kFeed}};
constexpr AttributeRow kDistributionLeg[] = {{181, Form::In, Attr::Distribution, kLeg}};
constexpr AttributeRow kDistributionBoth[] = {{182, Form::Mix, Attr::Distribution, 0}};
constexpr Sources kDistribution{kDistributionFeed, kDistributionLeg, kDistributionBoth};

// Polymer without sites: scalar and segment attributes.
constexpr AttributeRow kPolymerFeed[] = {{183, Form::In, Attr::Scalar, kFeed}, {184, Form::In, Attr::Segment, kFeed}};
constexpr AttributeRow kPolymerLeg[] = {{185, Form::In, Attr::Scalar, kLeg}, {186, Form::In, Attr::Segment, kLeg}};
constexpr AttributeRow kPolymerBoth[] = {{187, Form::Mix, Attr::Scalar, 0}, {188, Form::Mix, Attr::Segment, 0}};
constexpr Sources kPolymer{kPolymerFeed, kPolymerLeg, kPolymerBoth};
constexpr AttributeRow kPolymerOut[] = {{189, Form::Out, Attr::Segment, kProduct},
                                        {190, Form::Out, Attr::Scalar, kProduct}};

// Polymer at sites: site and site-segment attributes (the mix states both, 199 and 200), the
// catalyst's as without polymer, then all four to the product.
constexpr AttributeRow kSiteFeed[] = {{195, Form::In, Attr::Site, kFeed}, {196, Form::In, Attr::SiteSegment, kFeed}};
constexpr AttributeRow kSiteLeg[] = {{197, Form::In, Attr::Site, kLeg}, {198, Form::In, Attr::SiteSegment, kLeg}};
constexpr AttributeRow kSiteBoth[] = {{199, Form::Mix, Attr::Site, 0}};
constexpr Sources kSites{kSiteFeed, kSiteLeg, kSiteBoth};
constexpr AttributeRow kSiteCatalystFeed[] = {{201, Form::In, Attr::CatalystSite, kFeed},
                                              {202, Form::In, Attr::Catalyst, kFeed}};
constexpr AttributeRow kSiteCatalystLeg[] = {{203, Form::In, Attr::CatalystSite, kLeg},
                                             {204, Form::In, Attr::Catalyst, kLeg}};
constexpr AttributeRow kSiteCatalystBoth[] = {{205, Form::Mix, Attr::CatalystSite, 0},
                                              {206, Form::Mix, Attr::Catalyst, 0}};
constexpr Sources kSiteCatalyst{kSiteCatalystFeed, kSiteCatalystLeg, kSiteCatalystBoth};
constexpr AttributeRow kSitesOut[] = {{207, Form::Out, Attr::Site, kProduct},
                                      {208, Form::Out, Attr::SiteSegment, kProduct},
                                      {209, Form::Out, Attr::CatalystSite, kProduct},
                                      {210, Form::Out, Attr::Catalyst, kProduct}};

constexpr int kGroup = 99;
constexpr int kOutletMoments = 167, kMoments = 191, kSiteMoments = 211;
}  // namespace
}  // namespace vq_teemixer_polymer

void VQ_TEEMIXER::PolymerAttributes(EquationSink& s) {
  using namespace vq_tee;
  using namespace vq_teemixer_polymer;
  const Attributes tee = OfTee(*this), feed = OfPort(IN_F), leg = OfPort(IN_LEG), product = OfPort(OUT_P);
  const Sides at{tee, {&feed, &leg, &product}, s.Value(POLYMER), s.Value(CATALYST)};
  if (s.Is(POLYMER_IN_FEED, "No") && s.Is(POLYMER_IN_LEG, "No")) {
    if (s.Is(CATALYST_IN_FEED, "Yes") || s.Is(CATALYST_IN_LEG, "Yes")) {
      Statements(s, kGroup, at, kCatalystOut);
      BySource(s, kGroup, at, CATALYST_IN_FEED, CATALYST_IN_LEG, kCatalyst);
    }
    return;
  }
  OutletMoments(s, kGroup, *this, kOutletMoments);
  if (s.Is(*DISTRIBUTION, "On")) {
    Statements(s, kGroup, at, kDistributionOut);
    BySource(s, kGroup, at, POLYMER_IN_FEED, POLYMER_IN_LEG, kDistribution);
  }
  if (s.Decide("SITES is empty", SizeOfSet(s.Value(SITES)) == 0)) {
    BySource(s, kGroup, at, POLYMER_IN_FEED, POLYMER_IN_LEG, kPolymer);
    Statements(s, kGroup, at, kPolymerOut);
    AttributeMoments(s, kGroup, MomentsOf(*this), tee, false, kMoments);
    return;
  }
  BySource(s, kGroup, at, POLYMER_IN_FEED, POLYMER_IN_LEG, kSites);
  BySource(s, kGroup, at, CATALYST_IN_FEED, CATALYST_IN_LEG, kSiteCatalyst);
  Statements(s, kGroup, at, kSitesOut);
  AttributeMoments(s, kGroup, MomentsOf(*this), tee, true, kSiteMoments);
}
