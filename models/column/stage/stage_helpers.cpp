// The stage's list functions, each a row of the summation engine: the set, the summand, and
// whether the loop's component (or feed) enters it.
#include "models/column/stage.h"
#include "sums.h"

using S = VQ_STAGE;

namespace {
using Plain = vq_frame::Sum<S, const char*>;
using Panel = vq_frame::Sum<S, int>;
using At = vq_frame::Sum<S, const char*, const char*>;  // member, then the loop's component (or feed)
using R = VQ_REALVARIABLE&;

VQ_Set& Components(S& m) { return m.ComponentList(); }
VQ_Set& Above(S& m) { return m.ABOVES; }
VQ_Set& On(S& m) { return m.ONS; }
VQ_Set& Hypass(S& m) { return m.HYPASS; }
VQ_Set& LiquidDraws(S& m) { return m.LIQDRAWS; }
VQ_Set& VapourDraws(S& m) { return m.VAPDRAWS; }
VQ_Set& Liquid1Draws(S& m) { return m.LIQ1DRAWS; }
VQ_Set& Liquid2Draws(S& m) { return m.LIQ2DRAWS; }
VQ_Set& Pumps(S& m) { return m.PUMPAB; }
VQ_Set& Feeds(S& m) { return m.FON.CONNECTIONS(); }
VQ_Set& HeatIn(S& m) { return m.IN_HS.CONNECTIONS(); }
VQ_Set& LiquidOut(S& m) { return m.LIQDRAW.CONNECTIONS(); }
VQ_Set& VapourOut(S& m) { return m.VAPDRAW.CONNECTIONS(); }
VQ_Set& Liquid1Out(S& m) { return m.LIQ1DRAW.CONNECTIONS(); }
VQ_Set& Liquid2Out(S& m) { return m.LIQ2DRAW.CONNECTIONS(); }
VQ_Set& ReliefOut(S& m) { return m.RELIEF.CONNECTIONS(); }
VQ_REALPARAMETER& Eps(S& m) { return *m.EPS; }

// Summands of one member.
R FlAb(S& m, const char* c) { return m.FL_AB(c); }
R HlAb(S& m, const char* c) { return m.HL_AB(c); }
R FvAb(S& m, const char* c) { return m.FV_AB(c); }
R HvAb(S& m, const char* c) { return m.HV_AB(c); }
R FvOn(S& m, const char* c) { return m.FV_ON(c); }
R HvOn(S& m, const char* c) { return m.HV_ON(c); }
R FlOver(S& m, const char* c) { return m.FL_OVER(c); }
R FvOver(S& m, const char* c) { return m.FV_OVER(c); }
R Fl1Over(S& m, const char* c) { return m.FL1_OVER(c); }
R Fl2Over(S& m, const char* c) { return m.FL2_OVER(c); }
R Hl1(S& m, const char*) { return m.HL1; }
R Hl2(S& m, const char*) { return m.HL2; }
R FeedFlow(S& m, const char* c) { return m.FON.CONNECTION(c).F; }
R FeedEnthalpy(S& m, const char* c) { return m.FON.CONNECTION(c).H; }
R Heat(S& m, const char* c) { return m.IN_HS.CONNECTION(c).Q; }
R Draw1Flow(S& m, const char* c) { return m.LIQ1DRAW.CONNECTION(c).F; }
R Draw2Flow(S& m, const char* c) { return m.LIQ2DRAW.CONNECTION(c).F; }
R DrawFlow(S& m, const char* c) { return m.LIQDRAW.CONNECTION(c).F; }
R VapourFlow(S& m, const char* c) { return m.VAPDRAW.CONNECTION(c).F; }
R ReliefFlow(S& m, const char* c) { return m.RELIEF.CONNECTION(c).F; }

// Summands that also take the loop's component i (or, for the generation rates, its feed).
R FlAbAt(S& m, const char*, const char* c) { return m.FL_AB(c); }
R FvAbAt(S& m, const char*, const char* c) { return m.FV_AB(c); }
R FvOnAt(S& m, const char*, const char* c) { return m.FV_ON(c); }
R XAb(S& m, const char* i, const char* c) { return m.X_AB(i, c); }
R YAb(S& m, const char* i, const char* c) { return m.Y_AB(i, c); }
R YOn(S& m, const char* i, const char* c) { return m.Y_ON(i, c); }
R GenAb(S& m, const char* feed, const char* c) { return m.GEN_AB(c, feed); }
R GenOn(S& m, const char* feed, const char* c) { return m.GEN_ON(c, feed); }
R FlOverAt(S& m, const char*, const char* c) { return m.FL_OVER(c); }
R FvOverAt(S& m, const char*, const char* c) { return m.FV_OVER(c); }
R Fl1OverAt(S& m, const char*, const char* c) { return m.FL1_OVER(c); }
R Fl2OverAt(S& m, const char*, const char* c) { return m.FL2_OVER(c); }
R FeedFlowAt(S& m, const char*, const char* c) { return m.FON.CONNECTION(c).F; }
R FeedFraction(S& m, const char* i, const char* c) { return m.FON.CONNECTION(c).Z(i); }
R Draw1FlowAt(S& m, const char*, const char* c) { return m.LIQ1DRAW.CONNECTION(c).F; }
R Draw1Fraction(S& m, const char* i, const char* c) { return m.LIQ1DRAW.CONNECTION(c).Z(i); }
R Draw2FlowAt(S& m, const char*, const char* c) { return m.LIQ2DRAW.CONNECTION(c).F; }
R Draw2Fraction(S& m, const char* i, const char* c) { return m.LIQ2DRAW.CONNECTION(c).Z(i); }
R DrawFlowAt(S& m, const char*, const char* c) { return m.LIQDRAW.CONNECTION(c).F; }
R DrawFraction(S& m, const char* i, const char* c) { return m.LIQDRAW.CONNECTION(c).Z(i); }
R VapourFlowAt(S& m, const char*, const char* c) { return m.VAPDRAW.CONNECTION(c).F; }
R VapourFraction(S& m, const char* i, const char* c) { return m.VAPDRAW.CONNECTION(c).Z(i); }
R ReliefFlowAt(S& m, const char*, const char* c) { return m.RELIEF.CONNECTION(c).F; }
R ReliefFraction(S& m, const char* i, const char* c) { return m.RELIEF.CONNECTION(c).Z(i); }

const Plain kAboveLiquidHeat{Above, FlAb, HlAb};
const Plain kAboveVapour{Above, FvAb};
const Plain kAboveVapourHeat{Above, FvAb, HvAb};
const Plain kAboveVapourHeatFloored{Above, FvAb, HvAb, nullptr, Eps};
const Panel kPanelFlow{Hypass, [](S& m, int h) -> R { return m.QL_OUTM(h); }};
const Panel kPanelVolume{Hypass, [](S& m, int h) -> R { return m.VLP(h); }};
const Plain kOver1{Liquid1Draws, Fl1Over};
const Plain kOver1Heat{Liquid1Draws, Fl1Over, Hl1};
const Plain kOver2{Liquid2Draws, Fl2Over};
const Plain kOver2Heat{Liquid2Draws, Fl2Over, Hl2};
const Plain kOverLiquid{LiquidDraws, FlOver};
const Plain kOnVapour{On, FvOn};
const Plain kOnVapourHeat{On, FvOn, HvOn};
// A pump-around name that is no connection of FON has no port to read: it adds nothing.
const Plain kPumpFlow{Pumps, FeedFlow, nullptr, Feeds};
const Plain kPumpHeat{Pumps, FeedFlow, FeedEnthalpy, Feeds};
const Plain kOverVapour{VapourDraws, FvOver};
const Plain kHoldups{Components, [](S& m, const char* c) -> R { return m.MC(c); }};
const Plain kReactiveHoldups{Components, [](S& m, const char* c) -> R { return m.MCP(c); }};
const Plain kSubcooledGeneration{Components, [](S& m, const char* c) -> R { return m.GEN_SUB(c); }};
const Plain kFeedHeat{Feeds, FeedFlow, FeedEnthalpy};
const Plain kHeatIn{HeatIn, Heat};
const Plain kDraw1{Liquid1Out, Draw1Flow};
const Plain kDraw1Heat{Liquid1Out, Draw1Flow, Hl1};
const Plain kDraw2{Liquid2Out, Draw2Flow};
const Plain kDraw2Heat{Liquid2Out, Draw2Flow, Hl2};
const Plain kDrawLiquid{LiquidOut, DrawFlow};
const Plain kRelief{ReliefOut, ReliefFlow};
const Plain kDrawVapour{VapourOut, VapourFlow};

const At kAboveLiquidAt{Above, FlAbAt, XAb};
const At kAboveVapourAt{Above, FvAbAt, YAb};
const At kAboveVapourFlooredAt{Above, FvAbAt, YAb, nullptr, Eps};
const At kOnVapourAt{On, FvOnAt, YOn};
const At kOnFractions{On, YOn};
const At kGenerationAbove{Components, GenAb};
const At kGenerationOn{Components, GenOn};
const At kFeedAt{Feeds, FeedFlowAt, FeedFraction};
const At kDraw1At{Liquid1Out, Draw1FlowAt, Draw1Fraction};
const At kDraw2At{Liquid2Out, Draw2FlowAt, Draw2Fraction};
const At kDrawLiquidAt{LiquidOut, DrawFlowAt, DrawFraction};
const At kReliefAt{ReliefOut, ReliefFlowAt, ReliefFraction};
const At kDrawVapourAt{VapourOut, VapourFlowAt, VapourFraction};
// The draws listed on the stage that are also connected: a listed name without a port adds nothing.
const At kOverLiquidAt{LiquidDraws, FlOverAt, DrawFraction, LiquidOut};
const At kOverVapourAt{VapourDraws, FvOverAt, VapourFraction, VapourOut};
const At kOver1At{Liquid1Draws, Fl1OverAt, Draw1Fraction, Liquid1Out};
const At kOver2At{Liquid2Draws, Fl2OverAt, Draw2Fraction, Liquid2Out};

const vq_frame::Minimum<S> kBackupRatio{Hypass, [](S& m, int h) -> R { return m.HT_BACKUPM(h); },
                                        [](S& m) -> R { return m.HT; }};
}  // namespace

#define VQ_STAGE_DEFINE_PLAIN(N, ROW) \
  double S::Sigma##N() { return ROW.Value(*this); }
#define VQ_STAGE_DEFINE_AT(N, ROW) \
  double S::Sigma##N(VQ_StringSetIter& i) { return ROW.Value(*this, i.v()); }
#define VQ_STAGE_DEFINE_ANY(N, ROW) \
  double S::Sigma##N(VQ_StringSetIter&) { return ROW.Value(*this); }
#define VQ_STAGE_DEFINE_MIN(N, ROW) \
  double S::Min##N(VQ_IntegerSetIter&, int n, double x) { return ROW.Value(*this, n, x); }
VQ_STAGE_LISTS(VQ_STAGE_DEFINE_PLAIN, VQ_STAGE_DEFINE_AT, VQ_STAGE_DEFINE_ANY, VQ_STAGE_DEFINE_MIN)

// The flows of the pump-around feeds, each over its own port's components.
double S::Sigma139149696(VQ_StringSetIter&) {
  double sum = 0.0;
  for (VQ_StringSetIter c = Common(PUMPAB.v(), FON.CONNECTIONS().v()); c.Next();) {
    VQ_MATERIALPORT& port = FON.CONNECTION(c.v());
    for (VQ_StringSetIter j(port.ComponentList().Components().v()); j.Next();)
      sum = port.F.v() * port.Z(j.v()).v() + sum;
  }
  return sum;
}
