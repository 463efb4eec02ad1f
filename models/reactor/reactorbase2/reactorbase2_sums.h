// The vessel's list sums and maxima, declared inside the class body: each a row of the summation
// engine that gives both the SIGMA (or MAX) list of an equation and the exported function that
// evaluates the same list on current values.
 public:
  using PlainSum = vq_frame::Sum<VQ_REACTORBASE2, const char*>;
  using SubstreamSum = vq_frame::Sum<VQ_REACTORBASE2, int>;
  using ComponentSum = vq_frame::Sum<VQ_REACTORBASE2, const char*, const char*>;  // the loop's member first
  using IntervalSum = vq_frame::Sum<VQ_REACTORBASE2, const char*, int>;
  using AttributeSum = vq_frame::Sum<VQ_REACTORBASE2, const char*, const char*, const char*>;  // component, element
  using FeedSubstreamSum = vq_frame::NestedSum<VQ_REACTORBASE2, const char*, int>;
  using FeedMaximum = vq_frame::Maximum<VQ_REACTORBASE2, const char*>;
  // Each row backs both the equations' lists and the exported functions, and one row may serve
  // several functions: kProductFractions stands behind five numbers. Changing a row's set or
  // factor therefore changes all of them together. Equation 365 sets FM_NCIN(1) from kNcFeedFlow,
  // which reads substream 1 of each connection in NCCONS.
  static const PlainSum kNcFeedFlow, kProductFractions, kHoldups, kGeneration, kHeatIn, kNcHoldups, kCiFeedFlow,
      kCiHoldups;
  // The index here is a substream number, not a name. The NC heat rows carry a factor of 0.001
  // that the CI heat rows do not, so the two kinds are not interchangeable. In equations 389 to
  // 391 kCiProductWeight enters the product's mass as flow times weight, while kCiWeights sums
  // weights alone and is multiplied by SUM_CI outside the list.
  static const SubstreamSum kNcProductEnthalpies, kCiProductEnthalpies, kCiProductWeight, kCiWeights,
      kNcProductHeat, kNcDelayedHeat, kCiProductHeat, kCiDelayedHeat, kNcProductFlow;
  // The feed rows hold one component and run over the connections. With NC flows 10 and 30 and
  // fractions 0.2 and 0.6, kNcFeedAt gives 2 + 18 = 20, and equation 368 divides out the total
  // flow of 40 to leave ZM_NCIN at 0.5. The two sulfur rows run over the elements of SULFANALATTS
  // instead, with no flow weighting.
  static const ComponentSum kCiFeedAt, kNcFeedAt, kNcFeedMoisture, kSulfurForms, kProductSulfurForms;
  // The interval is held while the connections vary. The CI row needs the extra factor MWIN_CI of
  // each connection, where the NC row weighs by FM_NC directly.
  static const IntervalSum kCiFeedDistribution, kNcFeedDistribution;
  // Two feeds of flow 10 and fraction 1, with values 20 and 40 and moistures 50 and 0, give 10 *
  // 20 * 0.5 + 10 * 40 * 1 = 500. The mixed moisture is 25, so equation 377 with a flow of 20
  // yields 500 / (20 * 0.75) = 33.3, not the plain mean of 30.
  static const AttributeSum kProximate, kUltimate, kSulfur, kGeneral, kCausr1, kCausr2, kCausr3, kCausr4, kCausr5,
      kCausrA, kCausrB, kCausrC, kCausrD, kCausrE;
  // The inner loop takes each feed's own substream set, so feeds may differ in the substreams they
  // carry. Equation 366 needs the unscaled kNcFeedHeat, because its left side, FM_NCIN(1) *
  // HM_NCIN, has no 0.001.
  static const FeedSubstreamSum kCiFeedHeat, kNcFeedHeatScaled, kNcFeedHeat;
  static const FeedMaximum kFeedAvailability, kPhaseAvailability;

// The exported functions, one per list of the equations: PLAIN takes no index, AT the component
// that its equation's loop stands on, BY the size interval, ATTR the component and the attribute
// element; MAX asks for the largest item (n = -1) or tests the one at position n.
#define VQ_REACTORBASE2_LISTS(PLAIN, AT, BY, ATTR, MAX)                                                        \
  PLAIN(244504112, kNcFeedFlow)                                                                               \
  PLAIN(244514512, kProductFractions) PLAIN(244516080, kProductFractions) PLAIN(244516720, kProductFractions) \
  PLAIN(244518096, kProductFractions) PLAIN(244518640, kProductFractions)                                     \
  PLAIN(244520144, kHoldups) PLAIN(244521808, kHoldups) PLAIN(244523120, kHoldups)                            \
  PLAIN(244532080, kGeneration)                                                                               \
  PLAIN(244546032, kNcProductEnthalpies) PLAIN(244547536, kNcProductEnthalpies)                               \
  PLAIN(244546160, kCiProductEnthalpies) PLAIN(244547568, kCiProductEnthalpies)                               \
  PLAIN(244552720, kHeatIn)                                                                                   \
  ATTR(244591344, kProximate) ATTR(244593384, kUltimate) ATTR(244596864, kSulfur) ATTR(244599304, kGeneral)   \
  PLAIN(244601864, kCiProductWeight) PLAIN(244603784, kCiProductWeight) PLAIN(244606464, kCiProductWeight)    \
  PLAIN(244601944, kCiWeights) PLAIN(244604184, kCiWeights) PLAIN(244606224, kCiWeights)                      \
  PLAIN(244612064, kCiFeedHeat) PLAIN(244627944, kCiFeedHeat) PLAIN(244635744, kCiFeedHeat)                   \
  PLAIN(244641344, kCiFeedHeat)                                                                               \
  AT(244613344, kCiFeedAt)                                                                                    \
  BY(244615464, kCiFeedDistribution)                                                                          \
  ATTR(244617504, kCausr1) ATTR(244618464, kCausr2) ATTR(244621304, kCausr3)                                  \
  PLAIN(244626904, kNcFeedHeatScaled) PLAIN(244633824, kNcFeedHeatScaled) PLAIN(244639744, kNcFeedHeatScaled) \
  PLAIN(244628624, kNcProductHeat) PLAIN(244631064, kNcProductHeat) PLAIN(244637944, kNcProductHeat)          \
  PLAIN(244642864, kNcProductHeat)                                                                            \
  PLAIN(244630384, kNcDelayedHeat)                                                                            \
  PLAIN(244630504, kCiProductHeat) PLAIN(244632504, kCiProductHeat) PLAIN(244637624, kCiProductHeat)          \
  PLAIN(244643464, kCiProductHeat)                                                                            \
  PLAIN(244632264, kCiDelayedHeat)                                                                            \
  PLAIN(244652784, kNcFeedHeat)                                                                               \
  AT(244654584, kNcFeedAt)                                                                                    \
  BY(244655744, kNcFeedDistribution)                                                                          \
  AT(244657864, kNcFeedMoisture)                                                                              \
  AT(244935840, kSulfurForms)                                                                                 \
  AT(244944672, kProductSulfurForms)                                                                          \
  PLAIN(244945984, kNcHoldups)                                                                                \
  PLAIN(244949088, kCiFeedFlow)                                                                               \
  PLAIN(244960736, kNcProductFlow) PLAIN(244962048, kNcProductFlow) PLAIN(244963104, kNcProductFlow)          \
  PLAIN(244971552, kCiHoldups)                                                                                \
  ATTR(245008208, kCausrE) ATTR(245063448, kCausr4) ATTR(245066048, kCausr5) ATTR(245068488, kCausrA)         \
  ATTR(245069848, kCausrB) ATTR(245072568, kCausrC) ATTR(245075568, kCausrD)                                  \
  MAX(244530960, kFeedAvailability) MAX(244536592, kPhaseAvailability)

#define VQ_REACTORBASE2_DECLARE_PLAIN(N, ROW) double Sigma##N();
// The iterator must already stand on a member: the definition reads i.v() and does not advance it.
#define VQ_REACTORBASE2_DECLARE_AT(N, ROW) double Sigma##N(VQ_StringSetIter& i);
#define VQ_REACTORBASE2_DECLARE_BY(N, ROW) double Sigma##N(VQ_IntegerSetIter& k);
// Component first, element second; both have the same type, so swapped arguments would still
// compile.
#define VQ_REACTORBASE2_DECLARE_ATTR(N, ROW) double Sigma##N(VQ_StringSetIter& i, VQ_StringSetIter& a);
#define VQ_REACTORBASE2_DECLARE_MAX(N, ROW) double Max##N(int n, double x);
  // ROW goes unused here, since a declaration needs only the number. The source file expands the
  // same list for the definitions, so the two stay in step; a new entry must also raise the count
  // asserted there, 66 sums or 2 maxima.
  VQ_REACTORBASE2_LISTS(VQ_REACTORBASE2_DECLARE_PLAIN, VQ_REACTORBASE2_DECLARE_AT, VQ_REACTORBASE2_DECLARE_BY,
                        VQ_REACTORBASE2_DECLARE_ATTR, VQ_REACTORBASE2_DECLARE_MAX)
#undef VQ_REACTORBASE2_DECLARE_PLAIN
#undef VQ_REACTORBASE2_DECLARE_AT
#undef VQ_REACTORBASE2_DECLARE_BY
#undef VQ_REACTORBASE2_DECLARE_ATTR
#undef VQ_REACTORBASE2_DECLARE_MAX
