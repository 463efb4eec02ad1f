// The stage's feeds and its vapour outlet: each feed from above and on the stage split and flashed
// by the shared feed-flash rows, the outlet's mixture of the stage's vapour with the vapour of the
// feeds from above (with reverse flow, chosen at run time by the outlet flow's sign and size), and
// what the stage sends back down through its vapour inlet.
#include <array>

#include "models/column/feed_flash.h"
#include "stage_eqns.h"
#include "ties.h"

namespace vq_stage {
namespace {

using column::FeedSet;
using column::FlashRow;
using column::FlashStep;
using column::SplitRow;
using column::SplitStep;

// The feeds from above: split (454 to 462) and flashed (463 to 505).
constexpr SplitStep kAboveSplit[] = {
    {SplitRow::LiquidFlow, 454, 133, FeedSet::NamedConnected}, {SplitRow::VapourFlow, 455, 133, FeedSet::NamedConnected},
    {SplitRow::TrueFlows, 456, 133, FeedSet::Named},           {SplitRow::Enthalpy, 460, 134, FeedSet::ConnectedNamed},
    {SplitRow::TrueEnthalpy, 461, 134, FeedSet::Named},        {SplitRow::Pressure, 462, 135, FeedSet::Named}};
constexpr int kAboveFlashGroup = 136;
constexpr FlashStep kAboveTwoPhase[] = {
    {FlashRow::Temperature, 463},     {FlashRow::Pressure, 464},       {FlashRow::FeedComposition, 465},
    {FlashRow::Compositions, 466},    {FlashRow::LiquidEnthalpy, 468}, {FlashRow::VapourEnthalpy, 469},
    {FlashRow::Enthalpy, 470},        {FlashRow::LiquidFraction, 471}, {FlashRow::VapourFraction, 472}};
constexpr FlashStep kAboveElectrolyte[] = {
    {FlashRow::Temperature, 473},    {FlashRow::Pressure, 474}, {FlashRow::Compositions, 475},
    {FlashRow::LiquidEnthalpy, 479}, {FlashRow::VapourEnthalpy, 480}, {FlashRow::Enthalpy, 481},
    {FlashRow::LiquidFraction, 482}, {FlashRow::VapourFraction, 483}};
constexpr FlashStep kAboveThreePhase[] = {
    {FlashRow::Temperature, 484},    {FlashRow::Pressure, 485},       {FlashRow::FeedComposition, 486},
    {FlashRow::Compositions, 487},   {FlashRow::LiquidEnthalpy, 489}, {FlashRow::VapourEnthalpy, 490},
    {FlashRow::Enthalpy, 491},       {FlashRow::ShareByDivision, 492, SiteOf(492).id},
    {FlashRow::LiquidFraction, 493}, {FlashRow::VapourFraction, 494}};
constexpr FlashStep kAboveFreeWater[] = {
    {FlashRow::Temperature, 495},    {FlashRow::Pressure, 496},       {FlashRow::FeedComposition, 497},
    {FlashRow::Compositions, 498},   {FlashRow::LiquidEnthalpy, 500}, {FlashRow::VapourEnthalpy, 501},
    {FlashRow::Enthalpy, 502},       {FlashRow::ShareByDivision, 503, SiteOf(503).id},
    {FlashRow::LiquidFraction, 504}, {FlashRow::VapourFraction, 505}};

// The feeds on the stage are the feeds from above mapped: each statement 80 on and its group 14
// on; their liquid and vapour flows run over the named feeds alone, and the first liquid's share
// is an equation that follows the liquid fraction where the feeds from above call the division.
constexpr int kOnStageNumbers = 80, kOnStageGroups = 14;

template <std::size_t N>
constexpr std::array<SplitStep, N> OnStage(const SplitStep (&above)[N]) {
  std::array<SplitStep, N> out{};
  for (std::size_t k = 0; k < N; ++k) {
    out[k] = above[k];
    out[k].number += kOnStageNumbers;
    out[k].group += kOnStageGroups;
    if (above[k].row == SplitRow::LiquidFlow || above[k].row == SplitRow::VapourFlow) out[k].over = FeedSet::Named;
  }
  return out;
}

template <std::size_t N>
constexpr std::array<FlashStep, N> OnStage(const FlashStep (&above)[N]) {
  std::array<FlashStep, N> out{};
  for (std::size_t k = 0; k < N; ++k) {
    out[k] = {above[k].row, above[k].number + kOnStageNumbers};
    if (above[k].row == FlashRow::ShareByDivision && k + 1 < N) {
      out[k].row = above[k + 1].row;
      out[k + 1] = {FlashRow::ShareByEquation, above[k + 1].number + kOnStageNumbers};
      ++k;
    }
  }
  return out;
}

constexpr auto kOnSplit = OnStage(kAboveSplit);
constexpr auto kOnTwoPhase = OnStage(kAboveTwoPhase);
constexpr auto kOnElectrolyte = OnStage(kAboveElectrolyte);
constexpr auto kOnThreePhase = OnStage(kAboveThreePhase);
constexpr auto kOnFreeWater = OnStage(kAboveFreeWater);

constexpr column::FlashSteps kAboveFlashes{kAboveFlashGroup, kAboveTwoPhase, kAboveElectrolyte, kAboveThreePhase,
                                           kAboveFreeWater};
constexpr column::FlashSteps kOnFlashes{kAboveFlashGroup + kOnStageGroups, kOnTwoPhase, kOnElectrolyte, kOnThreePhase,
                                        kOnFreeWater};
static_assert(column::Fits(kAboveFlashes) && column::Fits(kOnFlashes), "each flash ties only the members it has");
static_assert(kOnThreePhase[7].row == FlashRow::LiquidFraction && kOnThreePhase[7].number == 572 &&
                  kOnThreePhase[8].row == FlashRow::ShareByEquation && kOnThreePhase[8].number == 573 &&
                  kOnFreeWater[9].number == 585 && kOnSplit[5].number == 542 && kOnSplit[5].group == 149,
              "the on-stage statements are the mapped ones");

column::FeedFamily Above(Stage& m) {
  return {m.FAB,   m.ABOVES, m.FL_AB, m.FV_AB,  m.LFAB,   m.VFAB,    m.H_ABC,     m.P_ABC,       m.P_RATAB,
          m.T_ABC, m.X_AB,   m.Y_AB,  m.HL_AB,  m.HV_AB,  m.BETAAB,  &m.FT_AB,    &m.GEN_AB,     &m.ZT_AB,
          &m.PFLASH2AB, &m.PEFLASH2AB, &m.PFLASH3AB, &m.PFLASH2WAB};
}

column::FeedFamily OnStage(Stage& m) {
  return {m.FON,   m.ONS,  m.FL_ON, m.FV_ON, m.LFON,  m.VFON,   m.H_ONC,  m.P_ONC,  m.P_RATON,
          m.T_ONC, m.X_ON, m.Y_ON,  m.HL_ON, m.HV_ON, m.BETAON, &m.FT_ON, &m.GEN_ON, &m.ZT_ON,
          &m.PFLASH2ON, &m.PEFLASH2ON, &m.PFLASH3ON, &m.PFLASH2WON};
}

column::FeedHolder Holder(Stage& m) { return {m.VALIDPHASES, &m.TRUECOMPS, m.ComponentList().Components(), m.P}; }

// Statement `number` for each member of a loop, its name made once.
template <class Residual>
void EachOf(EquationSink& s, VQ_StringSetIter members, int group, int number, Residual&& residual) {
  const std::string name = EqnName(number);
  while (members.Next()) s.eq(group, name.c_str(), residual(s.Value(members)));
}

// Statements 506 to 511: element k of PVAPOUT, the combined vapour's properties, tied to the
// outlet and the stage; each row its own pass over [1 : 1 when there are feeds from above].
bool FeedsAbove(EquationSink& s, Stage& m) { return s.Decide("ABOVES", SizeOfSet(s.Value(m.ABOVES)) > 0); }
int OutletGroup(int number) { return number - 369; }
using vq_frame::Tie;
const vq_frame::TieRow<Stage> kCombinedVapour[] = {
    Tie<&Stage::PVAPOUT, &VQ_PROPS_VAPOR::T, &Stage::VAPOUT, &VQ_MATERIALPORT::T>(506, FeedsAbove),
    Tie<&Stage::PVAPOUT, &VQ_PROPS_VAPOR::P, &Stage::P>(507, FeedsAbove),
    Tie<&Stage::PVAPOUT, &VQ_PROPS_VAPOR::Z, &Stage::VAPOUT, &VQ_MATERIALPORT::Z>(508, FeedsAbove),
    Tie<&Stage::PVAPOUT, &VQ_PROPS_VAPOR::H, &Stage::VAPOUT, &VQ_MATERIALPORT::H>(509, FeedsAbove),
    Tie<&Stage::PVAPOUT, &VQ_PROPS_VAPOR::RHO, &Stage::RHO_VAPOUT>(510, FeedsAbove),
    Tie<&Stage::PVAPOUT, &VQ_PROPS_VAPOR::MW, &Stage::MW_VAPOUT>(511, FeedsAbove)};

// One quantity of the outlet's mixture: a component's mole fraction or the molar enthalpy, as the
// outlet, its reverse flow, the stage's vapour and each feed from above hold it.
struct Mixed {
  VQ_VarParam& out;
  VQ_VarParam& reverse;
  VQ_VarParam& own;
  VQ_VarParam& (*feed)(Stage& m, const char* component, const char* feed);
  const char* component;
};

Expr OverFeeds(EquationSink& s, Stage& m, Expr (*item)(Stage& m, const Mixed& x, const char* feed), const Mixed& x) {
  return Sum(s, s.Value(m.ABOVES), [&](const char* f) { return item(m, x, f); });
}
Expr FeedVapour(Stage& m, const Mixed&, const char* f) { return m.FV_AB(f); }
Expr FeedShare(Stage& m, const Mixed& x, const char* f) { return m.FV_AB(f) * x.feed(m, x.component, f); }
Expr FeedShareEps(Stage& m, const Mixed& x, const char* f) { return (m.FV_AB(f) + *m.EPS) * x.feed(m, x.component, f); }

// The outlet's value of x: with reverse flow allowed, by the chain of `labels` on the sign and
// the size of the outlet flow (the first three statements); otherwise the forward mixture kept
// defined at zero flow (the fourth).
void MixedOutlet(EquationSink& s, Stage& m, bool reverse, const Mixed& x, const std::string (&names)[4],
                 const char* const (&labels)[2]) {
  VQ_MATERIALPORTREV& out = m.VAPOUT;
  const Expr shares = OverFeeds(s, m, FeedShare, x);
  if (!reverse) {
    s.eq(143, names[3].c_str(), (out.F + *m.EPS) * x.out - ((m.FV_OUT + *m.EPS) * x.own + shares));
    return;
  }
  const Expr vapour = OverFeeds(s, m, FeedVapour, x);
  s.If(labels[0], Cmp(EOP_LT, out.F, I(0)));
  s.eq(143, names[0].c_str(), x.out * m.FV_OUT + (shares - out.F * x.reverse));
  s.Else();
  s.If(labels[1], And(Cmp(EOP_GE, out.F, I(0)), Cmp(EOP_LE, out.F, vapour)));
  s.eq(143, names[1].c_str(), x.out * (vapour + *m.EPS) - OverFeeds(s, m, FeedShareEps, x));
  s.Else();
  s.eq(143, names[2].c_str(), x.out * out.F - (m.FV_OUT * x.own + shares));
  s.EndIf();
  s.EndIf();
}

VQ_VarParam& FeedFraction(Stage& m, const char* component, const char* feed) { return m.Y_AB(component, feed); }
VQ_VarParam& FeedEnthalpy(Stage& m, const char*, const char* feed) { return m.HV_AB(feed); }

// Statements 512 to 521: the outlet carries the stage's vapour and the feeds' from above.
void OutletWithFeedsAbove(EquationSink& s, Stage& m) {
  VQ_MATERIALPORTREV& out = m.VAPOUT;
  Eq(s, 143, 512, out.F - (m.FV_OUT + Sum(s, s.Value(m.ABOVES), [&](const char* f) { return Expr(m.FV_AB(f)); })));
  if (!s.Decide("STAGENUMBER", s.Value(m.STAGENUMBER) != 1)) return;
  auto reverse = [&] {
    const int hypass = s.Value(m.NHYPASS);
    return s.Decide("REVERSEFLOW and NHYPASS", s.Value(m.REVERSEFLOW) && (hypass == 0 || hypass == 7));
  };
  const std::string fractions[] = {EqnName(513), EqnName(514), EqnName(515), EqnName(516)};
  for (VQ_StringSetIter c(s.Value(m.ComponentList().Components())); c.Next();) {
    const char* i = s.Value(c);
    MixedOutlet(s, m, reverse(), {out.Z(i), out.Z_REV(i), m.Y(i), FeedFraction, i}, fractions,
                {"VQ_If159", "VQ_If160"});
  }
  const std::string enthalpy[] = {EqnName(517), EqnName(518), EqnName(519), EqnName(520)};
  MixedOutlet(s, m, reverse(), {out.H, out.H_REV, m.HV, FeedEnthalpy, nullptr}, enthalpy, {"VQ_If162", "VQ_If163"});
  Eq(s, 143, 521, R(1.0) - m.RHO_VAPOUT * out.V);
}

// Statements 522 to 527: without feeds from above the outlet is the stage's vapour.
void OutletAlone(EquationSink& s, Stage& m) {
  VQ_MATERIALPORTREV& out = m.VAPOUT;
  Eq(s, 143, 522, out.F - m.FV_OUT);
  if (!s.Decide("STAGENUMBER", s.Value(m.STAGENUMBER) != 1)) return;
  EachOf(s, Common(Names(s, out.ComponentList()), Names(s, m.ComponentList())), 143, 523,
         [&](const char* i) { return out.Z(i) - m.Y(i); });
  Eq(s, 143, 524, out.H - m.HV);
  Eq(s, 143, 525, out.T - m.T);
  Eq(s, 143, 526, R(1.0) - out.V * m.RHOV);
  Eq(s, 143, 527, m.MW_VAPOUT - m.MWV);
}

}  // namespace

void AboveFeedSplit(Stage& m, EquationSink& s) { column::SplitFeeds(s, Above(m), Holder(m), kAboveSplit); }

void AboveFeedFlashes(Stage& m, EquationSink& s) { column::FlashFeeds(s, Above(m), Holder(m), kAboveFlashes); }

void VapourOutletAndReverseInlet(Stage& m, EquationSink& s) {
  vq_frame::WalkTies(s, m, kCombinedVapour, OutletGroup);
  if (FeedsAbove(s, m)) OutletWithFeedsAbove(s, m);
  else OutletAlone(s, m);
  // Statements 528 to 533: what goes back down through the vapour inlet.
  VQ_MATERIALPORTREV_EXT& in = m.VAPIN;
  if (s.Decide("STAGENUMBER", s.Value(m.STAGENUMBER) != 1)) {
    EachOf(s, Common(Names(s, in.ComponentList()), Names(s, m.VAPOUT.ComponentList())), 144, 528,
           [&](const char* i) { return in.Z_REV(i) - m.VAPOUT.Z(i); });
    Eq(s, 144, 529, in.H_REV - m.VAPOUT.H);
  } else {
    EachOf(s, Common(Names(s, in.ComponentList()), Names(s, m.ComponentList())), 144, 530,
           [&](const char* i) { return in.Z_REV(i) - m.Y(i); });
    Eq(s, 144, 531, in.H_REV - m.HV);
  }
  Eq(s, 145, 532, in.T_REV - m.T);
  Eq(s, 146, 533, R(-1.0) + in.FRAC_REV);
}

void OnStageFeeds(Stage& m, EquationSink& s) {
  const column::FeedFamily on = OnStage(m);
  column::SplitFeeds(s, on, Holder(m), kOnSplit);
  column::FlashFeeds(s, on, Holder(m), kOnFlashes);
}

}  // namespace vq_stage
