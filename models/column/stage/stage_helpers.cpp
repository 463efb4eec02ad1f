// The stage's list functions, each a row of the summation engine: the set, the summand, and
// whether the loop's component (or feed) enters it.
#include "stage_sums.h"

using S = VQ_STAGE;
using namespace stage_sums;

namespace {
using Var = VQ_REALVARIABLE&;

// Each set accessor takes the stage as its argument, so a row built from these functions holds
// addresses and no stage. One constant row can then serve any number of VQ_STAGE objects, and
// Value(*this) decides which stage is summed.
VQ_Set& Components(S& m) { return m.ComponentList(); }
// ABOVES holds names on the stage itself. The summands paired with it read the stage's own arrays,
// such as FL_AB and FV_AB, so a row over it needs no port lookup and no second set to restrict it.
VQ_Set& Above(S& m) { return m.ABOVES; }
// ONS is not the same set as the connections of FON returned by Feeds. Rows over On read the
// stage's arrays FV_ON, HV_ON and Y_ON, while rows over Feeds read the connected port, so a swap
// of the two sets would hand names to a summand that indexes something else.
VQ_Set& On(S& m) { return m.ONS; }
// The panels are keyed by number, yet the accessor returns the same VQ_Set type as the others. The
// key type comes from the row instead: a row over this set must be a Panel or a Minimum, whose
// summands take an int, and not a Plain, whose summands take a name.
VQ_Set& Hypass(S& m) { return m.HYPASS; }
// These five accessors give names listed on the stage. A listed name need not have a connected
// port, so a summand that goes through CONNECTION(c) may be used with them only when the row also
// names the matching set of connections.
VQ_Set& LiquidDraws(S& m) { return m.LIQDRAWS; }
VQ_Set& VapourDraws(S& m) { return m.VAPDRAWS; }
VQ_Set& Liquid1Draws(S& m) { return m.LIQ1DRAWS; }
VQ_Set& Liquid2Draws(S& m) { return m.LIQ2DRAWS; }
VQ_Set& Pumps(S& m) { return m.PUMPAB; }
VQ_Set& Feeds(S& m) { return m.FON.CONNECTIONS(); }
VQ_Set& HeatIn(S& m) { return m.IN_HS.CONNECTIONS(); }
// The accessors from here to ReliefOut return the names joined to a port. Each such name can be
// passed to CONNECTION of that same port, which is why the rows over them carry no restricting
// set.
VQ_Set& LiquidOut(S& m) { return m.LIQDRAW.CONNECTIONS(); }
VQ_Set& VapourOut(S& m) { return m.VAPDRAW.CONNECTIONS(); }
VQ_Set& Liquid1Out(S& m) { return m.LIQ1DRAW.CONNECTIONS(); }
VQ_Set& Liquid2Out(S& m) { return m.LIQ2DRAW.CONNECTIONS(); }
VQ_Set& ReliefOut(S& m) { return m.RELIEF.CONNECTIONS(); }
// EPS is reached by dereference, so it must already refer to a parameter when a row that uses Eps
// is valued. The result is a parameter, unlike the variables returned by the summands, and it
// fills the last slot of a row.
VQ_REALPARAMETER& Eps(S& m) { return *m.EPS; }

// Summands of one member.
Var FlAb(S& m, const char* c) { return m.FL_AB(c); }
Var HlAb(S& m, const char* c) { return m.HL_AB(c); }
Var FvAb(S& m, const char* c) { return m.FV_AB(c); }
Var HvAb(S& m, const char* c) { return m.HV_AB(c); }
// The element is returned by reference, as in each of the summands, so that an equation taking the
// row's list can work with the variable itself and not only with its present number.
Var FvOn(S& m, const char* c) { return m.FV_ON(c); }
Var HvOn(S& m, const char* c) { return m.HV_ON(c); }
Var FlOver(S& m, const char* c) { return m.FL_OVER(c); }
Var FvOver(S& m, const char* c) { return m.FV_OVER(c); }
Var Fl1Over(S& m, const char* c) { return m.FL1_OVER(c); }
Var Fl2Over(S& m, const char* c) { return m.FL2_OVER(c); }
// The name is ignored because HL1 is a single value for the stage: each liquid 1 draw, and each
// overflow of one, is paired with the same enthalpy. The unused parameter keeps the signature that
// a Plain row asks for. Hl2 does the same with HL2.
Var Hl1(S& m, const char*) { return m.HL1; }
Var Hl2(S& m, const char*) { return m.HL2; }
// The name must be a connection of FON. The Feeds set yields only such names; the Pumps set does
// not promise it, so the rows that join Pumps with this summand also give Feeds as a restriction.
Var FeedFlow(S& m, const char* c) { return m.FON.CONNECTION(c).F; }
Var FeedEnthalpy(S& m, const char* c) { return m.FON.CONNECTION(c).H; }
Var Heat(S& m, const char* c) { return m.IN_HS.CONNECTION(c).Q; }
Var Draw1Flow(S& m, const char* c) { return m.LIQ1DRAW.CONNECTION(c).F; }
Var Draw2Flow(S& m, const char* c) { return m.LIQ2DRAW.CONNECTION(c).F; }
Var DrawFlow(S& m, const char* c) { return m.LIQDRAW.CONNECTION(c).F; }
Var VapourFlow(S& m, const char* c) { return m.VAPDRAW.CONNECTION(c).F; }
Var ReliefFlow(S& m, const char* c) { return m.RELIEF.CONNECTION(c).F; }

// Summands that also take the loop's component i (or, for the generation rates, its feed).
Var FlAbAt(S& m, const char*, const char* c) { return m.FL_AB(c); }
// The flow of a stream does not depend on which component the loop stands on, so the middle
// parameter has no name. It is there so that the function fits an At row beside a summand such as
// YAb, which does need the component. The other functions ending in At that ignore it follow the
// same pattern.
Var FvAbAt(S& m, const char*, const char* c) { return m.FV_AB(c); }
Var FvOnAt(S& m, const char*, const char* c) { return m.FV_ON(c); }
// The first name is the loop's component and the second is the member being summed. X_AB is
// indexed in that same order, component and then feed. Both are plain strings, so the compiler
// would accept them swapped.
Var XAb(S& m, const char* i, const char* c) { return m.X_AB(i, c); }
Var YAb(S& m, const char* i, const char* c) { return m.Y_AB(i, c); }
Var YOn(S& m, const char* i, const char* c) { return m.Y_ON(i, c); }
// Here the roles turn round: the loop stands on a feed and the sum runs over components. GEN_AB
// still wants the component first, so the two names are passed on in reverse order. Passing them
// straight through would compile and look up a feed name among the components.
Var GenAb(S& m, const char* feed, const char* c) { return m.GEN_AB(c, feed); }
Var GenOn(S& m, const char* feed, const char* c) { return m.GEN_ON(c, feed); }
Var FlOverAt(S& m, const char*, const char* c) { return m.FL_OVER(c); }
Var FvOverAt(S& m, const char*, const char* c) { return m.FV_OVER(c); }
Var Fl1OverAt(S& m, const char*, const char* c) { return m.FL1_OVER(c); }
Var Fl2OverAt(S& m, const char*, const char* c) { return m.FL2_OVER(c); }
Var FeedFlowAt(S& m, const char*, const char* c) { return m.FON.CONNECTION(c).F; }
// Two lookups are made: c picks the connected port, then i picks the component within it. The port
// must exist before Z can be asked for, so c has to be a connection of FON.
Var FeedFraction(S& m, const char* i, const char* c) { return m.FON.CONNECTION(c).Z(i); }
Var Draw1FlowAt(S& m, const char*, const char* c) { return m.LIQ1DRAW.CONNECTION(c).F; }
Var Draw1Fraction(S& m, const char* i, const char* c) { return m.LIQ1DRAW.CONNECTION(c).Z(i); }
Var Draw2FlowAt(S& m, const char*, const char* c) { return m.LIQ2DRAW.CONNECTION(c).F; }
Var Draw2Fraction(S& m, const char* i, const char* c) { return m.LIQ2DRAW.CONNECTION(c).Z(i); }
Var DrawFlowAt(S& m, const char*, const char* c) { return m.LIQDRAW.CONNECTION(c).F; }
// This summand serves two rows. kDrawLiquidAt pairs it with the port's own flow, and kOverLiquidAt
// pairs it with the stage's FL_OVER, so the overflow of a draw is taken at the composition found
// on that draw's port.
Var DrawFraction(S& m, const char* i, const char* c) { return m.LIQDRAW.CONNECTION(c).Z(i); }
Var VapourFlowAt(S& m, const char*, const char* c) { return m.VAPDRAW.CONNECTION(c).F; }
Var VapourFraction(S& m, const char* i, const char* c) { return m.VAPDRAW.CONNECTION(c).Z(i); }
Var ReliefFlowAt(S& m, const char*, const char* c) { return m.RELIEF.CONNECTION(c).F; }
Var ReliefFraction(S& m, const char* i, const char* c) { return m.RELIEF.CONNECTION(c).Z(i); }

}  // namespace

namespace stage_sums {
// A const object at namespace scope is local to its source unless an earlier declaration says
// extern. The extern declarations in stage_sums.h give these rows external linkage, so a row added
// here for use elsewhere must be declared there too, or other sources fail to link against it.
const Plain kAboveLiquidHeat{Above, FlAb, HlAb};
// A row may have one summand function or two. With one, as here, the members' own values are
// added; the second slot is for a partner such as the enthalpy in the next row.
const Plain kAboveVapour{Above, FvAb};
const Plain kAboveVapourHeat{Above, FvAb, HvAb};
// This row differs from kAboveVapourHeat only in its last slot, which names Eps. The nullptr
// before it fills the slot for a restricting set and says there is none; leaving it out would put
// Eps in the wrong place.
const Plain kAboveVapourHeatFloored{Above, FvAb, HvAb, nullptr, Eps};
// The return type has to be written out. Without it the lambda would deduce a plain value and drop
// the reference, so it would no longer match a summand that returns Var. Having no capture, it can
// also stand wherever a function pointer is wanted.
const Panel kPanelFlow{Hypass, [](S& m, int h) -> Var { return m.QL_OUTM(h); }};
const Panel kPanelVolume{Hypass, [](S& m, int h) -> Var { return m.VLP(h); }};
// The set is the listed draws and not the connected ones, which is enough because FL1_OVER is read
// from the stage. Compare kDraw1, which reads the port's flow and therefore runs over the
// connections of LIQ1DRAW.
const Plain kOver1{Liquid1Draws, Fl1Over};
const Plain kOver1Heat{Liquid1Draws, Fl1Over, Hl1};
const Plain kOver2{Liquid2Draws, Fl2Over};
const Plain kOver2Heat{Liquid2Draws, Fl2Over, Hl2};
const Plain kOverLiquid{LiquidDraws, FlOver};
// This row backs functions of both forms: one that takes no index and several that receive an
// iterator and ignore it. The sum is the same in either case, being the total of FV_ON over ONS.
const Plain kOnVapour{On, FvOn};
const Plain kOnVapourHeat{On, FvOn, HvOn};
// A pump-around name that is no connection of FON has no port to read: it adds nothing.
const Plain kPumpFlow{Pumps, FeedFlow, nullptr, Feeds};
// Both the flow and the enthalpy come from the port, so the restriction to Feeds protects both
// reads. With FON connected to A, B and C and PUMPAB listing B and D, only B is summed: D has no
// port, and A and C are not pump-arounds.
const Plain kPumpHeat{Pumps, FeedFlow, FeedEnthalpy, Feeds};
const Plain kOverVapour{VapourDraws, FvOver};
// With no restriction the sum runs over the whole component list of the stage, so a component
// added to that list enters the total without a change here.
const Plain kHoldups{Components, [](S& m, const char* c) -> Var { return m.MC(c); }};
const Plain kReactiveHoldups{Components, [](S& m, const char* c) -> Var { return m.MCP(c); }};
const Plain kSubcooledGeneration{Components, [](S& m, const char* c) -> Var { return m.GEN_SUB(c); }};
// The set is each connection of FON, pump-arounds among them. With connections A, B and C and a
// pump-around list of B and D, this row covers A, B and C while kPumpHeat covers B alone. An
// equation that added the two rows would count B twice.
const Plain kFeedHeat{Feeds, FeedFlow, FeedEnthalpy};
const Plain kHeatIn{HeatIn, Heat};
const Plain kDraw1{Liquid1Out, Draw1Flow};
// The flow varies from draw to draw but the enthalpy does not, since Hl1 ignores the name. The row
// is therefore the heat carried off by the connected liquid 1 draws at the stage's own HL1.
const Plain kDraw1Heat{Liquid1Out, Draw1Flow, Hl1};
const Plain kDraw2{Liquid2Out, Draw2Flow};
const Plain kDraw2Heat{Liquid2Out, Draw2Flow, Hl2};
// These are flows through the connected ports of LIQDRAW. The overflow of the same draws is a
// separate quantity, held in FL_OVER and summed by kOverLiquid.
const Plain kDrawLiquid{LiquidOut, DrawFlow};
const Plain kRelief{ReliefOut, ReliefFlow};
const Plain kDrawVapour{VapourOut, VapourFlow};

// At rows are valued for one component at a time. For component i each feed above contributes its
// flow beside its own fraction of i, so the answer changes as the caller's loop moves on, though
// the set being summed stays the same.
const At kAboveLiquidAt{Above, FlAbAt, XAb};
const At kAboveVapourAt{Above, FvAbAt, YAb};
// The same set and summands as kAboveVapourAt, with Eps in the last slot. The two must be changed
// together if the vapour from above is ever to be counted differently.
const At kAboveVapourFlooredAt{Above, FvAbAt, YAb, nullptr, Eps};
const At kOnVapourAt{On, FvOnAt, YOn};
// The fractions are added with no flow beside them. Two feeds with fractions 0.3 and 0.5 of the
// component give 0.8, which is not the fraction in their mixture; kOnVapourAt is the row that
// brings in the flows.
const At kOnFractions{On, YOn};
// For this row and the next the value passed to Value is a feed name, and the members are
// components. The result is the total generation over the components for that one feed, so a
// caller must loop over feeds and not over the component list.
const At kGenerationAbove{Components, GenAb};
const At kGenerationOn{Components, GenOn};
// The set consists of the connections of FON themselves, so both lookups through CONNECTION find a
// port and the third slot can stay empty.
const At kFeedAt{Feeds, FeedFlowAt, FeedFraction};
const At kDraw1At{Liquid1Out, Draw1FlowAt, Draw1Fraction};
const At kDraw2At{Liquid2Out, Draw2FlowAt, Draw2Fraction};
const At kDrawLiquidAt{LiquidOut, DrawFlowAt, DrawFraction};
const At kReliefAt{ReliefOut, ReliefFlowAt, ReliefFraction};
const At kDrawVapourAt{VapourOut, VapourFlowAt, VapourFraction};
// The draws listed on the stage that are also connected: a listed name without a port adds nothing.
const At kOverLiquidAt{LiquidDraws, FlOverAt, DrawFraction, LiquidOut};
// The flow is the stage's FV_OVER but the fraction lies on the port, so the connected names must
// restrict the listed ones. kOverVapour reads only FV_OVER and needs no such limit. The two can
// therefore disagree: a listed draw without a port counts in the plain total and is absent from
// the component sums.
const At kOverVapourAt{VapourDraws, FvOverAt, VapourFraction, VapourOut};
const At kOver1At{Liquid1Draws, Fl1OverAt, Draw1Fraction, Liquid1Out};
// The restricting set must belong to the port that the fraction summand reads: Draw2Fraction goes
// through LIQ2DRAW, so the last entry is Liquid2Out. Naming another port's connections would let
// through names that LIQ2DRAW does not have.
const At kOver2At{Liquid2Draws, Fl2OverAt, Draw2Fraction, Liquid2Out};

// The first function gives one backup height for each panel, while the second takes no panel
// number because HT is a single value for the stage. Panels are thus compared on a common base:
// with HT at 0.6, backups of 0.3 and 0.24 stand at 0.5 and 0.4 of it, and the smaller is 0.4.
const vq_frame::Minimum<VQ_STAGE> kBackupRatio{Hypass, [](S& m, int h) -> Var { return m.HT_BACKUPM(h); },
                                        [](S& m) -> Var { return m.HT; }};
}  // namespace stage_sums

// Turns one table entry into one member definition by pasting the number onto Sigma. The entry
// PLAIN(139070040, kAboveLiquidHeat) becomes the body of S::Sigma139070040, which returns
// kAboveLiquidHeat.Value(*this). S is an alias of VQ_STAGE, so these are definitions of that
// class's own members.
#define VQ_STAGE_DEFINE_PLAIN(N, ROW) \
  double S::Sigma##N() { return ROW.Value(*this); }
// The iterator belongs to the caller's loop. Only its current name is read through i.v(), and it
// is not advanced here, so it must already stand on an element when the function is called.
#define VQ_STAGE_DEFINE_AT(N, ROW) \
  double S::Sigma##N(VQ_StringSetIter& i) { return ROW.Value(*this, i.v()); }
// The signature is that of the AT form, so a caller inside a component loop can treat both alike.
// The parameter is left unnamed because the row has no use for the component, and the result is
// the same at each step of the loop.
#define VQ_STAGE_DEFINE_ANY(N, ROW) \
  double S::Sigma##N(VQ_StringSetIter&) { return ROW.Value(*this); }
// The iterator is ignored; the integer n and the number x go on to the row unchanged. Their order
// in this signature has to agree with VQ_STAGE_DECLARE_MIN, which declares the same member.
#define VQ_STAGE_DEFINE_MIN(N, ROW) \
  double S::Min##N(VQ_IntegerSetIter&, int n, double x) { return ROW.Value(*this, n, x); }
// One expansion produces the definitions for the whole table. The four macros are passed by
// position, in the order PLAIN, AT, ANY, MIN. Exchanging AT and ANY would still match the
// declarations, but it would ask each row for a value with the wrong arguments. The names of the
// rows resolve through the using directive for stage_sums at the top.
VQ_STAGE_LISTS(VQ_STAGE_DEFINE_PLAIN, VQ_STAGE_DEFINE_AT, VQ_STAGE_DEFINE_ANY, VQ_STAGE_DEFINE_MIN)

// The flows of the pump-around feeds, each over its own port's components.
double S::Sigma139149696(VQ_StringSetIter&) {
  // The total is set to zero once, before the outer loop, so it gathers over the ports as well as
  // over the components. If no pump-around is connected, neither loop body runs and the result is
  // 0.
  double sum = 0.0;
  // Common keeps the names found both in the pump-around list and among the connections of FON.
  // This has to come before CONNECTION is called, because a name without a connection has no port
  // to read. Next is called before the first read, so the iterator starts ahead of its first
  // element.
  for (VQ_StringSetIter c = Common(PUMPAB.v(), FON.CONNECTIONS().v()); c.Next();) {
    // Bound as a reference so that the port is looked up once for each feed and its flow and
    // fractions are then read from the same object.
    VQ_MATERIALPORT& port = FON.CONNECTION(c.v());
    // The inner loop uses the port's component list and not the stage's, which is why this sum is
    // written out: a row has one set, while here the inner set changes with the outer member. A
    // port with flow 10 and fractions 0.6 and 0.4 adds 6 and then 4, bringing the sum to 10; a
    // second port continues from there.
    for (VQ_StringSetIter j(port.ComponentList().Components().v()); j.Next();)
      sum = port.F.v() * port.Z(j.v()).v() + sum;
  }
  // When a port's fractions add up to 1 its share equals its flow, so the result then matches
  // kPumpFlow. While they do not, the two differ by the flow times the shortfall: at flow 10 and
  // fractions 0.6 and 0.3, this sum has 9 where that row has 10.
  return sum;
}
