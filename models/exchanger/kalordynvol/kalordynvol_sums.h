// The holdup's sums, declared inside the class body: each a row of the summation engine that gives
// both the SIGMA list of an equation and the exported function that evaluates the same list on
// current values.
 public:
  using SolidSum = vq_frame::Sum<VQ_KALORDYNVOL, int>;
  using ComponentSum = vq_frame::Sum<VQ_KALORDYNVOL, const char*>;
  using SegmentSum = vq_frame::Sum<VQ_KALORDYNVOL, int, const char*>;              // the loop's segment, then the site
  using AnalysisSum = vq_frame::Sum<VQ_KALORDYNVOL, const char*, const char*>;   // the loop's component, then the attribute
  static const SolidSum kNcHeatFlow, kNcOutHeat, kCiOutHeat, kCiHeatFlow, kCiOutMass, kCiWeights, kNcOutEnthalpies,
      kCiOutEnthalpies, kSiteZeroth, kSiteFirst, kNcOutFlow;
  static const ComponentSum kHoldups, kTrueHoldups, kNcHoldups, kCiHoldups;
  static const SegmentSum kSiteSegmentFlow;
  static const AnalysisSum kSulfurForms;

// The exported functions, one per list of the equations: PLAIN takes no index, ANY an integer
// iterator that it does not read, AT the member of the string set that its equation's loop stands on.
#define VQ_KALORDYNVOL_LISTS(PLAIN, ANY, AT)                                                                       \
  PLAIN(240688200, kNcHeatFlow) PLAIN(240689480, kNcHeatFlow) PLAIN(240692120, kNcHeatFlow)                        \
  PLAIN(240689000, kNcOutHeat) PLAIN(240690920, kNcOutHeat) PLAIN(240753200, kNcOutHeat)                           \
  PLAIN(240690400, kCiOutHeat) PLAIN(240692200, kCiOutHeat) PLAIN(240754560, kCiOutHeat)                           \
  PLAIN(240690520, kCiHeatFlow) PLAIN(240690640, kCiHeatFlow) PLAIN(240754320, kCiHeatFlow)                        \
  ANY(240715760, kCiOutMass) ANY(240717600, kCiOutMass) ANY(240719520, kCiOutMass)                                 \
  ANY(240717080, kCiWeights) ANY(240717800, kCiWeights) ANY(240718960, kCiWeights)                                 \
  PLAIN(241143528, kHoldups)                                                                                       \
  PLAIN(241156296, kTrueHoldups) PLAIN(241157864, kTrueHoldups) PLAIN(241166088, kTrueHoldups)                     \
  PLAIN(241168488, kTrueHoldups)                                                                                   \
  PLAIN(241156872, kNcOutEnthalpies) PLAIN(241158600, kNcOutEnthalpies) PLAIN(241159432, kNcOutEnthalpies)         \
  PLAIN(241160680, kNcOutEnthalpies) PLAIN(241162632, kNcOutEnthalpies) PLAIN(241162920, kNcOutEnthalpies)         \
  PLAIN(241167400, kNcOutEnthalpies) PLAIN(241167688, kNcOutEnthalpies) PLAIN(241169640, kNcOutEnthalpies)         \
  PLAIN(241170568, kNcOutEnthalpies) PLAIN(241173704, kNcOutEnthalpies) PLAIN(241175592, kNcOutEnthalpies)         \
  PLAIN(241157352, kCiOutEnthalpies) PLAIN(241158280, kCiOutEnthalpies) PLAIN(241159208, kCiOutEnthalpies)         \
  PLAIN(241160072, kCiOutEnthalpies) PLAIN(241162248, kCiOutEnthalpies) PLAIN(241163368, kCiOutEnthalpies)         \
  PLAIN(241166696, kCiOutEnthalpies) PLAIN(241167336, kCiOutEnthalpies) PLAIN(241168232, kCiOutEnthalpies)         \
  PLAIN(241170248, kCiOutEnthalpies) PLAIN(241173448, kCiOutEnthalpies) PLAIN(241174824, kCiOutEnthalpies)         \
  PLAIN(241556016, kSiteZeroth)                                                                                    \
  AT(241556784, kSiteSegmentFlow)                                                                                  \
  PLAIN(241556816, kSiteFirst)                                                                                     \
  AT(241569136, kSulfurForms)                                                                                      \
  PLAIN(241571280, kNcHoldups)                                                                                     \
  ANY(241575152, kNcOutFlow) ANY(241575408, kNcOutFlow) ANY(241577104, kNcOutFlow)                                 \
  PLAIN(241581392, kCiHoldups)

#define VQ_KALORDYNVOL_DECLARE_PLAIN(N, ROW) double Sigma##N();
#define VQ_KALORDYNVOL_DECLARE_ANY(N, ROW) double Sigma##N(VQ_IntegerSetIter& outer);
#define VQ_KALORDYNVOL_DECLARE_AT(N, ROW) double Sigma##N(VQ_StringSetIter& outer);
  VQ_KALORDYNVOL_LISTS(VQ_KALORDYNVOL_DECLARE_PLAIN, VQ_KALORDYNVOL_DECLARE_ANY, VQ_KALORDYNVOL_DECLARE_AT)
#undef VQ_KALORDYNVOL_DECLARE_PLAIN
#undef VQ_KALORDYNVOL_DECLARE_ANY
#undef VQ_KALORDYNVOL_DECLARE_AT
