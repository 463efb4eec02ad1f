// The stage's sums and its minimum, declared inside the class body: each a row of the summation
// engine that gives both the SIGMA (or MIN) list of an equation and the exported function that
// evaluates the same list on current values.
 public:
  using PlainSum = vq_frame::Sum<VQ_STAGEKRD, const char*>;
  using ComponentSum = vq_frame::Sum<VQ_STAGEKRD, const char*, const char*>;  // the loop's component, then the member
  using PanelSum = vq_frame::Sum<VQ_STAGEKRD, int>;
  // The rows hold no stage data: Value receives the stage, so one static object serves all of
  // them. Each name needs its definition in stagekrd_sums.cpp. Several exported functions can
  // share a row, as 139322384, 139331224 and 139380064 share kReliefFlow, so a change to a row
  // reaches all of its functions as well as the equations that use it.
  static const PlainSum kHoldups, kReliefFlow, kFeedHeat, kAboveLiquid, kAboveLiquidHeat, kOnVapour, kVapourFeedFlow,
      kOnLiquid, kLiquidFeedFlow, kOnVapourHeat, kVapourFeedHeat, kDrawVapour, kAboveVapour, kAboveVapourHeat,
      kAboveVapourHeatFloored, kOnLiquidHeat, kLiquidFeedHeat, kOverLiquid, kDrawLiquid, kHeatIn;
  // Both arguments of a summand are strings, so swapping them would still compile. The component
  // comes first: for component "A" and feed "S1", kFeedAt multiplies FON.CONNECTION("S1").F by its
  // Z("A"), and a flow of 100 with a fraction of 0.25 adds 25.
  static const ComponentSum kReliefAt, kFeedAt, kAboveLiquidAt, kOnVapourAt, kVapourFeedAt, kAboveVapourAt,
      kAboveVapourFlooredAt, kOnLiquidAt, kLiquidFeedAt;
  // These run over the integer members of HYPASS instead of names. Their functions still sit under
  // PLAIN, since the panel is the summation index and the caller supplies nothing but the stage.
  static const PanelSum kPanelVolume, kPanelFlow;
  // Not a sum, so it has its own type and its own macro kind: its Value also needs the integer and
  // the double that Min140083416 receives.
  static const vq_frame::Minimum<VQ_STAGEKRD> kBackupRatio;
  // The functions keep to the names of ONSVAP that are connections of FON, which an equation
  // refuses instead (it cannot leave a term out of what it counted).
  static const PlainSum kConnectedVapourFeedFlow, kConnectedVapourFeedHeat;
  // With ONSVAP {a, b} and FON holding a and c, only a is summed: b has no connection to read and
  // c is not in ONSVAP. Functions 139338664 and 140088656 use this row, while kVapourFeedAt, the
  // same product without the intersection, has no exported function in the list.
  static const ComponentSum kConnectedVapourFeedAt;

// The exported functions, one per list of the equations: PLAIN takes no index, AT the component
// that its equation's loop stands on, ANY an iterator it does not read; MIN asks the backup ratio.
#define VQ_STAGEKRD_LISTS(PLAIN, AT, ANY, MIN)                                                                    \
  PLAIN(139385832, kHoldups)                                                                                      \
  AT(139326944, kReliefAt) AT(139374024, kReliefAt) AT(139381624, kReliefAt)                                      \
  AT(139320544, kFeedAt) AT(139329984, kFeedAt) AT(139376704, kFeedAt)                                            \
  AT(139322464, kAboveLiquidAt) AT(139378264, kAboveLiquidAt) AT(140140856, kAboveLiquidAt)                       \
  PLAIN(139322384, kReliefFlow) PLAIN(139331224, kReliefFlow) PLAIN(139380064, kReliefFlow)                       \
  PLAIN(139324904, kFeedHeat) PLAIN(139333304, kFeedHeat) PLAIN(139380904, kFeedHeat)                             \
  PLAIN(139326384, kAboveLiquidHeat) PLAIN(139382184, kAboveLiquidHeat) PLAIN(140138256, kAboveLiquidHeat)        \
  PLAIN(140055744, kOnVapour) PLAIN(140073280, kOnVapour)                                                         \
  PLAIN(140056768, kConnectedVapourFeedFlow) PLAIN(140073568, kConnectedVapourFeedFlow)                           \
  PLAIN(140074560, kOnLiquid)                                                                                     \
  PLAIN(140074304, kAboveLiquid)                                                                                  \
  PLAIN(140074944, kLiquidFeedFlow)                                                                               \
  PLAIN(139336664, kOnVapourHeat) PLAIN(140090296, kOnVapourHeat)                                                 \
  PLAIN(139336224, kConnectedVapourFeedHeat) PLAIN(140090456, kConnectedVapourFeedHeat)                           \
  AT(139338224, kOnVapourAt) AT(140088176, kOnVapourAt)                                                           \
  AT(139338664, kConnectedVapourFeedAt) AT(140088656, kConnectedVapourFeedAt)                                     \
  PLAIN(140010496, kDrawVapour) PLAIN(140017248, kDrawVapour) PLAIN(140017920, kDrawVapour)                       \
  PLAIN(140129816, kDrawVapour) PLAIN(140132856, kDrawVapour) PLAIN(140136376, kDrawVapour)                       \
  ANY(140125816, kDrawVapour) ANY(140128896, kDrawVapour) ANY(140134176, kDrawVapour)                             \
  PLAIN(140010464, kAboveVapour) PLAIN(140014848, kAboveVapour) PLAIN(140017056, kAboveVapour)                    \
  PLAIN(140130656, kAboveVapour)                                                                                  \
  ANY(140011168, kAboveVapour) ANY(140127376, kAboveVapour)                                                       \
  AT(140125576, kAboveVapourAt) AT(140129296, kAboveVapourAt) AT(140134896, kAboveVapourAt)                       \
  AT(140126776, kAboveVapourFlooredAt)                                                                            \
  PLAIN(140131416, kAboveVapourHeat) PLAIN(140133856, kAboveVapourHeat) PLAIN(140136536, kAboveVapourHeat)        \
  PLAIN(140132776, kAboveVapourHeatFloored)                                                                       \
  PLAIN(140139336, kOnLiquidHeat)                                                                                 \
  PLAIN(140139296, kLiquidFeedHeat)                                                                               \
  AT(140141336, kOnLiquidAt)                                                                                      \
  AT(140143096, kLiquidFeedAt)                                                                                    \
  PLAIN(140024608, kOverLiquid) PLAIN(140024928, kOverLiquid)                                                     \
  PLAIN(140024384, kDrawLiquid) PLAIN(140025504, kDrawLiquid)                                                     \
  PLAIN(140037792, kPanelVolume)                                                                                  \
  PLAIN(140038816, kPanelFlow)                                                                                    \
  MIN(140083416, kBackupRatio)                                                                                    \
  PLAIN(140058112, kHeatIn) PLAIN(140058848, kHeatIn) PLAIN(140059456, kHeatIn) PLAIN(140061216, kHeatIn)

// The number is pasted into the name, so 139385832 declares Sigma139385832(). ROW is ignored here;
// only the definitions in stagekrd_sums.cpp use it.
#define VQ_STAGEKRD_DECLARE_PLAIN(N, ROW) double Sigma##N();
// Has to keep the same parameter types as both the AT and the ANY definition macros, or their
// definitions would match no declared member.
#define VQ_STAGEKRD_DECLARE_AT(N, ROW) double Sigma##N(VQ_StringSetIter& i);
// The iterator is part of the signature although the definition does not read it; n and x are what
// reach the row.
#define VQ_STAGEKRD_DECLARE_MIN(N, ROW) double Min##N(VQ_IntegerSetIter& it, int n, double x);
  // The AT macro is passed twice because AT and ANY functions have the same signature and differ
  // only in their bodies. VQ_STAGEKRD_LISTS itself stays defined after the helper macros are
  // dropped, since stagekrd_sums.cpp expands it again to define the functions. An entry added to
  // the list is therefore declared and defined together.
  VQ_STAGEKRD_LISTS(VQ_STAGEKRD_DECLARE_PLAIN, VQ_STAGEKRD_DECLARE_AT, VQ_STAGEKRD_DECLARE_AT, VQ_STAGEKRD_DECLARE_MIN)
#undef VQ_STAGEKRD_DECLARE_PLAIN
#undef VQ_STAGEKRD_DECLARE_AT
#undef VQ_STAGEKRD_DECLARE_MIN
