// The stage's list rows: the set each runs over, its summand and, where the item is a product,
// the second factor. The exported functions forward to their rows.
#include "stagekrd.h"

using S = VQ_STAGEKRD;

namespace {
using Var = VQ_REALVARIABLE&;

// Each accessor takes the stage as an argument, so one constant row can serve any stage. It
// returns the stage's own set by reference, so a row works on the members as they stand when it is
// used.
VQ_Set& Components(S& m) { return m.ComponentList(); }
VQ_Set& Above(S& m) { return m.ABOVES; }
VQ_Set& On(S& m) { return m.ONS; }
VQ_Set& OnVapour(S& m) { return m.ONSVAP; }
VQ_Set& AllOn(S& m) { return m.ONS_TOT; }
VQ_Set& Hypass(S& m) { return m.HYPASS; }
VQ_Set& Feeds(S& m) { return m.FON.ConnectionSet(); }
VQ_Set& HeatIn(S& m) { return m.IN_HS.ConnectionSet(); }
VQ_Set& LiquidOut(S& m) { return m.LIQDRAW.ConnectionSet(); }
VQ_Set& VapourOut(S& m) { return m.VAPDRAW.ConnectionSet(); }
VQ_Set& ReliefOut(S& m) { return m.RELIEF.ConnectionSet(); }
// EPS is reached through a pointer, which has to be set before a row that carries this accessor is
// evaluated.
VQ_REALPARAMETER& Eps(S& m) { return *m.EPS; }

// Summands of one member.
Var FlAb(S& m, const char* c) { return m.FL_AB(c); }
Var HlAb(S& m, const char* c) { return m.HL_AB(c); }
Var FvAb(S& m, const char* c) { return m.FV_AB(c); }
Var HvAb(S& m, const char* c) { return m.HV_AB(c); }
Var FlOn(S& m, const char* c) { return m.FL_ON(c); }
Var HlOn(S& m, const char* c) { return m.HL_ON(c); }
Var FvOn(S& m, const char* c) { return m.FV_ON(c); }
Var HvOn(S& m, const char* c) { return m.HV_ON(c); }
Var FlOver(S& m, const char* c) { return m.FL_OVER(c); }
Var FeedFlow(S& m, const char* c) { return m.FON.CONNECTION(c).F; }
Var FeedEnthalpy(S& m, const char* c) { return m.FON.CONNECTION(c).H; }
Var Heat(S& m, const char* c) { return m.IN_HS.CONNECTION(c).Q; }
Var DrawFlow(S& m, const char* c) { return m.LIQDRAW.CONNECTION(c).F; }
Var VapourFlow(S& m, const char* c) { return m.VAPDRAW.CONNECTION(c).F; }
Var ReliefFlow(S& m, const char* c) { return m.RELIEF.CONNECTION(c).F; }

// Summands that also take the component i of the equation's loop.
Var FlAbAt(S& m, const char*, const char* c) { return m.FL_AB(c); }
// The component stays unnamed because a total flow does not depend on it; the parameter only makes
// the function fit a ComponentSum slot beside Y_AB.
Var FvAbAt(S& m, const char*, const char* c) { return m.FV_AB(c); }
Var FlOnAt(S& m, const char*, const char* c) { return m.FL_ON(c); }
Var FvOnAt(S& m, const char*, const char* c) { return m.FV_ON(c); }
Var XAb(S& m, const char* i, const char* c) { return m.X_AB(i, c); }
Var YAb(S& m, const char* i, const char* c) { return m.Y_AB(i, c); }
Var XOn(S& m, const char* i, const char* c) { return m.X_ON(i, c); }
Var YOn(S& m, const char* i, const char* c) { return m.Y_ON(i, c); }
Var FeedFlowAt(S& m, const char*, const char* c) { return m.FON.CONNECTION(c).F; }
Var FeedFraction(S& m, const char* i, const char* c) { return m.FON.CONNECTION(c).Z(i); }
Var ReliefFlowAt(S& m, const char*, const char* c) { return m.RELIEF.CONNECTION(c).F; }
Var ReliefFraction(S& m, const char* i, const char* c) { return m.RELIEF.CONNECTION(c).Z(i); }
}  // namespace

// The explicit return type matters: without it the lambda would return a copy of MC(c) instead of
// a reference to the stage's variable.
const S::PlainSum S::kHoldups{Components, [](S& m, const char* c) -> Var { return m.MC(c); }};
// A list whose item reads a port twice runs over its set intersected with itself.
const S::PlainSum S::kReliefFlow{ReliefOut, ReliefFlow};
// Flow times enthalpy per feed: flows 10 and 5 with enthalpies -2 and -4 add up to -40.
const S::PlainSum S::kFeedHeat{Feeds, FeedFlow, FeedEnthalpy, Feeds};
const S::PlainSum S::kAboveLiquid{Above, FlAb};
const S::PlainSum S::kAboveLiquidHeat{Above, FlAb, HlAb};
const S::PlainSum S::kOnVapour{On, FvOn};
const S::PlainSum S::kVapourFeedFlow{OnVapour, FeedFlow};
const S::PlainSum S::kOnLiquid{On, FlOn};
// The feeds on the stage neither flashed nor all vapour: ONS_TOT without ONS and ONSVAP.
const S::PlainSum S::kLiquidFeedFlow{AllOn, FeedFlow, nullptr, nullptr, nullptr, {On, OnVapour}};
const S::PlainSum S::kOnVapourHeat{On, FvOn, HvOn};
const S::PlainSum S::kVapourFeedHeat{OnVapour, FeedFlow, FeedEnthalpy};
const S::PlainSum S::kDrawVapour{VapourOut, VapourFlow};
const S::PlainSum S::kAboveVapour{Above, FvAb};
const S::PlainSum S::kAboveVapourHeat{Above, FvAb, HvAb};
// Differs from kAboveVapourHeat only by EPS in the fifth slot. The nullptr before it stands for
// "no set to intersect with" and has to stay, or EPS would land in the wrong slot.
const S::PlainSum S::kAboveVapourHeatFloored{Above, FvAb, HvAb, nullptr, Eps};
const S::PlainSum S::kOnLiquidHeat{On, FlOn, HlOn};
// With ONS_TOT {a, b, c}, ONS {a} and ONSVAP {b}, only c adds its F times H.
const S::PlainSum S::kLiquidFeedHeat{AllOn, FeedFlow, FeedEnthalpy, nullptr, nullptr, {On, OnVapour}};
const S::PlainSum S::kOverLiquid{LiquidOut, FlOver};
const S::PlainSum S::kDrawLiquid{LiquidOut, DrawFlow};
const S::PlainSum S::kHeatIn{HeatIn, Heat};
// Feeds in the fourth slot drops any name of ONSVAP that FON does not have, so FeedFlow is not
// asked for a connection that is absent.
const S::PlainSum S::kConnectedVapourFeedFlow{OnVapour, FeedFlow, nullptr, Feeds};
const S::PlainSum S::kConnectedVapourFeedHeat{OnVapour, FeedFlow, FeedEnthalpy, Feeds};

const S::ComponentSum S::kReliefAt{ReliefOut, ReliefFlowAt, ReliefFraction, ReliefOut};
const S::ComponentSum S::kFeedAt{Feeds, FeedFlowAt, FeedFraction, Feeds};
const S::ComponentSum S::kAboveLiquidAt{Above, FlAbAt, XAb};
const S::ComponentSum S::kOnVapourAt{On, FvOnAt, YOn};
const S::ComponentSum S::kVapourFeedAt{OnVapour, FeedFlowAt, FeedFraction};
const S::ComponentSum S::kAboveVapourAt{Above, FvAbAt, YAb};
const S::ComponentSum S::kAboveVapourFlooredAt{Above, FvAbAt, YAb, nullptr, Eps};
const S::ComponentSum S::kOnLiquidAt{On, FlOnAt, XOn};
const S::ComponentSum S::kLiquidFeedAt{AllOn, FeedFlowAt, FeedFraction, nullptr, nullptr, {On, OnVapour}};
const S::ComponentSum S::kConnectedVapourFeedAt{OnVapour, FeedFlowAt, FeedFraction, Feeds};

const S::PanelSum S::kPanelVolume{Hypass, [](S& m, int p) -> Var { return m.VLP(p); }};
const S::PanelSum S::kPanelFlow{Hypass, [](S& m, int p) -> Var { return m.QL_OUTM(p); }};
// The first accessor is read per panel of HYPASS; the second takes no panel, so the same HT goes
// with each of them.
const vq_frame::Minimum<VQ_STAGEKRD> S::kBackupRatio{Hypass, [](S& m, int p) -> Var { return m.HT_BACKUPM(p); },
                                                     [](S& m) -> Var { return m.HT; }};

// PLAIN(139385832, kHoldups) becomes S::Sigma139385832(), returning kHoldups.Value(*this). The
// row's bare name resolves because the body is in class scope.
#define VQ_STAGEKRD_DEFINE_PLAIN(N, ROW) \
  double S::Sigma##N() { return ROW.Value(*this); }
// Reads the iterator's current component and does not advance it, so the caller's loop must
// already stand on one.
#define VQ_STAGEKRD_DEFINE_AT(N, ROW) \
  double S::Sigma##N(VQ_StringSetIter& i) { return ROW.Value(*this, i.v()); }
// The iterator is unnamed because the total is the same for each component, yet it must stay in
// the signature to match the declaration.
#define VQ_STAGEKRD_DEFINE_ANY(N, ROW) \
  double S::Sigma##N(VQ_StringSetIter&) { return ROW.Value(*this); }
// Passes n and x on unchanged; the iterator is not read.
#define VQ_STAGEKRD_DEFINE_MIN(N, ROW) \
  double S::Min##N(VQ_IntegerSetIter&, int n, double x) { return ROW.Value(*this, n, x); }
// The four macros go in by position, in the order PLAIN, AT, ANY, MIN.
VQ_STAGEKRD_LISTS(VQ_STAGEKRD_DEFINE_PLAIN, VQ_STAGEKRD_DEFINE_AT, VQ_STAGEKRD_DEFINE_ANY, VQ_STAGEKRD_DEFINE_MIN)
