// Statements 109 to 130: the state of every stream drawn off (liquid and vapour side draws, free
// water, relief), the split and flash of the feeds above and on the stage, and the outlet mass
// flows.
#include "models/column/column_shared.h"
#include "models/column/feed_flash.h"
#include "stagekrd_eqns_hydraulics.h"

namespace vq_stagekrd {
namespace {

using vq_column::DrawRow;
using vq_column::Row;

// A draw call's row as the shared draw rows take it.
template <int N>
vq_column::CallSite DrawSite(Stage& m) {
  constexpr const CallSite* c = &SiteOf(N);
  static const std::string name = EqnName(N);
  return {name.c_str(), c->group, c->id, c->make(m)};
}

// The draw's temperature by the thermal efficiency, statements first to first + 2: the stage's
// without one, else the one the draw takes under a liquid or a vapour efficiency; any other
// efficiency type states none.
void DrawTemperature(Stage& m, EquationSink& s, VQ_MATERIALPORT& port, int group, int first,
                     VQ_VarParam& underLiquid, VQ_VarParam& underVapour) {
  if (s.Is(m.THERMALEFFTYPE, "None")) Eq(s, group, first, port.T - m.T);
  else if (s.Is(m.THERMALEFFTYPE, "Liquid")) Eq(s, group, first + 1, port.T - underLiquid);
  else if (s.Is(m.THERMALEFFTYPE, "Vapor")) Eq(s, group, first + 2, port.T - underVapour);
}

// With free water leaving separately a liquid draw takes liquid 1, otherwise the stage's liquid.
constexpr DrawRow kLiquid1[] = {{Row::Composition, "VQ_Eqn311"}, {Row::Enthalpy, "VQ_Eqn312"}, {Row::Volume, "VQ_Eqn313"}};
constexpr DrawRow kLiquid[] = {{Row::Composition, "VQ_Eqn314"}, {Row::Enthalpy, "VQ_Eqn315"}, {Row::Volume, "VQ_Eqn316"}};
constexpr DrawRow kWater[] = {{Row::Composition, "VQ_Eqn318"}, {Row::Temperature, "VQ_Eqn319"},
                              {Row::Pressure, "VQ_Eqn320"},    {Row::Enthalpy, "VQ_Eqn321"},
                              {Row::Volume, "VQ_Eqn322"}};
constexpr DrawRow kVapour[] = {{Row::Composition, "VQ_Eqn327"}, {Row::Pressure, "VQ_Eqn328"},
                               {Row::Enthalpy, "VQ_Eqn329"},    {Row::Volume, "VQ_Eqn330"}};
constexpr const char* kRelief[] = {"VQ_Eqn331", "VQ_Eqn332", "VQ_Eqn333", "VQ_Eqn334",
                                   "VQ_Eqn335", "VQ_Eqn336", "VQ_Eqn337"};

bool WaterDrawn(Stage& m, EquationSink& s) { return s.Decide("OUT_WD.CONNECTED", s.Value(m.OUT_WD.CONNECTED)); }

// Statement 109 for one liquid draw.
void LiquidDraw(Stage& m, EquationSink& s, const char* name, VQ_MATERIALPORT& port, const WVValue& components) {
  Eq(s, 109, 305, port.P - m.P);
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid"))
    vq_column::FluidDrawLimit(s, DrawSite<306>(m), {{&m.VL, &*m.F_MAX, &*m.V_HEEL, &m.V, &*m.DEL_VL, &*m.DEL_VU}, 1},
                              port.FRAC, m.FL_OVER(name));
  else
    vq_column::PhaseDrawLimit(s, DrawSite<307>(m), nullptr, {{&m.VL1, &m.VL2, &*m.F_MAX, &m.V, &m.DEL_VL1, &*m.DEL_VU}},
                              port.FRAC, m.FL_OVER(name));
  DrawTemperature(m, s, port, 109, 308, m.TL_OUT, m.T_EQ);
  if (WaterDrawn(m, s))
    vq_column::DrawRows(s, 109, port, {&m.X1, &components, nullptr, nullptr, nullptr, &m.HL1, &m.RHOL1}, kLiquid1);
  else
    vq_column::DrawRows(s, 109, port, {&m.X, &components, nullptr, nullptr, nullptr, &m.HL, &m.RHOL}, kLiquid);
}

// Statement 111 for one vapour draw.
void VapourDraw(Stage& m, EquationSink& s, const char* name, VQ_MATERIALPORT& port, const WVValue& components) {
  vq_column::FluidDrawLimit(s, DrawSite<323>(m), {{&m.P, &*m.F_MAX, &*m.P_MIN, &*m.P_MAX, &*m.DEL_PL, &*m.DEL_PU}, 0},
                            port.FRAC, m.FV_OVER(name));
  DrawTemperature(m, s, port, 111, 324, m.T_EQ, m.TV_OUT);
  vq_column::DrawRows(s, 111, port, {&m.Y, &components, nullptr, &m.P, nullptr, &m.HV, &m.RHOV}, kVapour);
}

// The feeds above the stage (A) and on it (O), split and flashed by the shared rows.
using column::FeedSet;
using column::FlashRow;
using column::FlashStep;
using column::SplitRow;
using column::SplitStep;
constexpr SplitStep kAboveSplit[] = {{SplitRow::LiquidFlow, 338, 119, FeedSet::NamedConnected},
                                     {SplitRow::VapourFlow, 339, 120, FeedSet::NamedConnected},
                                     {SplitRow::Enthalpy, 340, 121, FeedSet::ConnectedNamed},
                                     {SplitRow::Pressure, 341, 122, FeedSet::Named}};
constexpr SplitStep kOnSplit[] = {{SplitRow::LiquidFlow, 363, 124, FeedSet::Named},
                                  {SplitRow::VapourFlow, 364, 125, FeedSet::Named},
                                  {SplitRow::Enthalpy, 365, 126, FeedSet::ConnectedNamed},
                                  {SplitRow::Pressure, 366, 127, FeedSet::Named}};
// The two-phase flash ties the same members above and on the stage, 25 statements apart.
constexpr FlashStep kAboveTwoPhase[] = {
    {FlashRow::Temperature, 342},    {FlashRow::Pressure, 343},       {FlashRow::FeedComposition, 344},
    {FlashRow::Compositions, 345},   {FlashRow::LiquidEnthalpy, 347}, {FlashRow::VapourEnthalpy, 348},
    {FlashRow::Enthalpy, 349},       {FlashRow::LiquidFraction, 350}, {FlashRow::VapourFraction, 351}};
constexpr FlashStep kOnTwoPhase[] = {
    {FlashRow::Temperature, 367},    {FlashRow::Pressure, 368},       {FlashRow::FeedComposition, 369},
    {FlashRow::Compositions, 370},   {FlashRow::LiquidEnthalpy, 372}, {FlashRow::VapourEnthalpy, 373},
    {FlashRow::Enthalpy, 374},       {FlashRow::LiquidFraction, 375}, {FlashRow::VapourFraction, 376}};
// With free water the feeds above take the first liquid's share by division, the feeds on the
// stage by an equation, each in an order of its own.
constexpr FlashStep kAboveFreeWater[] = {
    {FlashRow::Temperature, 352},    {FlashRow::Pressure, 353},
    {FlashRow::FeedComposition, 354}, {FlashRow::Compositions, 355},
    {FlashRow::LiquidFraction, 357}, {FlashRow::ShareByDivision, 358, SiteOf(358).id},
    {FlashRow::LiquidEnthalpy, 359}, {FlashRow::VapourEnthalpy, 360},
    {FlashRow::Enthalpy, 361},       {FlashRow::VapourFraction, 362}};
constexpr FlashStep kOnFreeWater[] = {
    {FlashRow::Temperature, 377},     {FlashRow::Pressure, 378},       {FlashRow::FeedComposition, 379},
    {FlashRow::Compositions, 380},    {FlashRow::ShareByEquation, 382}, {FlashRow::VapourFraction, 383},
    {FlashRow::LiquidEnthalpy, 384},  {FlashRow::VapourEnthalpy, 385}, {FlashRow::Enthalpy, 386},
    {FlashRow::LiquidFraction, 387}};
constexpr column::FlashSteps kAboveFlashes{123, kAboveTwoPhase, {}, {}, kAboveFreeWater};
constexpr column::FlashSteps kOnFlashes{128, kOnTwoPhase, {}, {}, kOnFreeWater};
static_assert(column::Fits(kAboveFlashes) && column::Fits(kOnFlashes), "each flash ties only the members it has");

column::FeedFamily Above(Stage& m) {
  return {m.FAB,   m.ABOVES, m.FL_AB, m.FV_AB, m.LFAB,  m.VFAB,   m.H_ABC, m.P_ABC, m.P_RATAB,
          m.T_ABC, m.X_AB,   m.Y_AB,  m.HL_AB, m.HV_AB, m.BETAAB, nullptr, nullptr, nullptr,
          &m.PFLASH2AB, nullptr, nullptr, &m.PFLASH2WAB};
}
column::FeedFamily OnStage(Stage& m) {
  return {m.FON,   m.ONS,  m.FL_ON, m.FV_ON, m.LFON,  m.VFON,   m.H_ONC, m.P_ONC, m.P_RATON,
          m.T_ONC, m.X_ON, m.Y_ON,  m.HL_ON, m.HV_ON, m.BETAON, nullptr, nullptr, nullptr,
          &m.PFLASH2ON, nullptr, nullptr, &m.PFLASH2WON};
}
// The feeds flash on the stage's own components, by their own valid phases.
column::FeedHolder Holder(Stage& m) { return {m.FEEDVALIDPHASES, nullptr, m.ComponentList().Components(), m.P}; }

}  // namespace

// Statements 109 to 118.
void DrawsAndRelief(Stage& m, EquationSink& s) {
  const WVValue& components = Components(s, m);
  for (VQ_StringSetIter d(s.Value(m.LIQDRAW.ConnectionSet())); d.Next();)
    LiquidDraw(m, s, s.Value(d), m.LIQDRAW.CONNECTION(s.Value(d)), components);
  if (WaterDrawn(m, s)) {
    vq_column::PhaseDrawLimit(s, DrawSite<317>(m), nullptr,
                              {{&m.VL2, &m.VL1, &*m.F_MAX, &m.V, &m.DEL_VL2, &*m.DEL_VU}}, m.OUT_WD.FRAC, m.WD_OVER);
    vq_column::DrawRows(s, 110, m.OUT_WD, {&m.X2, &components, &m.T, &m.P, nullptr, &m.HL2, &m.RHOL2}, kWater);
  }
  for (VQ_StringSetIter d(s.Value(m.VAPDRAW.ConnectionSet())); d.Next();)
    VapourDraw(m, s, s.Value(d), m.VAPDRAW.CONNECTION(s.Value(d)), components);
  vq_column::ReliefOutlets(s, m.RELIEF, 112, kRelief, {m.Y, components, m.T, m.P, m.HV, m.RHOV});
}

// Statements 119 to 130.
void FeedFlashesAndMassFlows(Stage& m, EquationSink& s) {
  const column::FeedFamily above = Above(m), on = OnStage(m);
  column::SplitFeeds(s, above, Holder(m), kAboveSplit);
  column::FlashFeeds(s, above, Holder(m), kAboveFlashes);
  column::SplitFeeds(s, on, Holder(m), kOnSplit);
  column::FlashFeeds(s, on, Holder(m), kOnFlashes);
  Eq(s, 129, 388, m.FMV_OUT - m.FV_OUT * m.MWV);
  Eq(s, 130, 389, m.FML_OUT - m.FL_OUT * m.MWL);
}

}  // namespace vq_stagekrd
