// Groups 74 to 83 of the side-stripper reboiler: each feed from above and each flashed feed on the
// vessel split by its own flash, through the column's shared feed-flash rows. The feeds from
// above share out their two liquids by the division procedure, those on the vessel by an equation
// placed after the compositions.
#include "models/column/feed_flash.h"
#include "reboilerkrd_eqns.h"

namespace vq_reboilerkrd {
namespace {

using column::FeedSet;
using column::FlashRow;
using column::FlashStep;
using column::SplitRow;
using column::SplitStep;

// Each step holds its row, its equation number, its group and the feed set it walks. The liquid
// flow is thus equation 208 in group 74, and the pressure equation 211 in group 77.
constexpr SplitStep kAboveSplit[] = {{SplitRow::LiquidFlow, 208, 74, FeedSet::NamedConnected},
                                     {SplitRow::VapourFlow, 209, 75, FeedSet::NamedConnected},
                                     {SplitRow::Enthalpy, 210, 76, FeedSet::ConnectedNamed},
                                     {SplitRow::Pressure, 211, 77, FeedSet::Named}};
// The number after Compositions moves on by two, from 215 to 217, as it does in the other three
// flash tables; keep that gap when renumbering.
constexpr FlashStep kAboveTwoPhase[] = {
    {FlashRow::Temperature, 212},    {FlashRow::Pressure, 213},       {FlashRow::FeedComposition, 214},
    {FlashRow::Compositions, 215},   {FlashRow::LiquidEnthalpy, 217}, {FlashRow::VapourEnthalpy, 218},
    {FlashRow::Enthalpy, 219},       {FlashRow::LiquidFraction, 220}, {FlashRow::VapourFraction, 221}};
// The third value of step 228 is the identifier of its procedure call. The other steps are plain
// equations and leave it out.
constexpr FlashStep kAboveFreeWater[] = {
    {FlashRow::Temperature, 222},    {FlashRow::Pressure, 223},       {FlashRow::FeedComposition, 224},
    {FlashRow::Compositions, 225},   {FlashRow::LiquidFraction, 227}, {FlashRow::ShareByDivision, 228, 137861176},
    {FlashRow::LiquidEnthalpy, 229}, {FlashRow::VapourEnthalpy, 230}, {FlashRow::Enthalpy, 231},
    {FlashRow::VapourFraction, 232}};
// The flows and the pressure walk the named set alone, so a feed of FON that is missing from ONS
// gets none of these equations.
constexpr SplitStep kOnSplit[] = {{SplitRow::LiquidFlow, 233, 79, FeedSet::Named},
                                  {SplitRow::VapourFlow, 234, 80, FeedSet::Named},
                                  {SplitRow::Enthalpy, 235, 81, FeedSet::ConnectedNamed},
                                  {SplitRow::Pressure, 236, 82, FeedSet::Named}};
// The rows stand in the order of kAboveTwoPhase, with each number 25 higher: 212 becomes 237 and
// 221 becomes 246.
constexpr FlashStep kOnTwoPhase[] = {
    {FlashRow::Temperature, 237},    {FlashRow::Pressure, 238},       {FlashRow::FeedComposition, 239},
    {FlashRow::Compositions, 240},   {FlashRow::LiquidEnthalpy, 242}, {FlashRow::VapourEnthalpy, 243},
    {FlashRow::Enthalpy, 244},       {FlashRow::LiquidFraction, 245}, {FlashRow::VapourFraction, 246}};
// The vapour fraction comes before the enthalpies and the liquid fraction last, the reverse of
// kAboveFreeWater, so the two tables cannot be derived from each other by an offset.
constexpr FlashStep kOnFreeWater[] = {
    {FlashRow::Temperature, 247},     {FlashRow::Pressure, 248},       {FlashRow::FeedComposition, 249},
    {FlashRow::Compositions, 250},    {FlashRow::ShareByEquation, 252}, {FlashRow::VapourFraction, 253},
    {FlashRow::LiquidEnthalpy, 254},  {FlashRow::VapourEnthalpy, 255}, {FlashRow::Enthalpy, 256},
    {FlashRow::LiquidFraction, 257}};
// The two empty lists match the two null sub-models between PFLASH2AB and PFLASH2WAB in
// FeedFlashes.
constexpr column::FlashSteps kAboveFlashes{78, kAboveTwoPhase, {}, {}, kAboveFreeWater};
constexpr column::FlashSteps kOnFlashes{83, kOnTwoPhase, {}, {}, kOnFreeWater};
// Checked while compiling, so a step that ties a member its flash does not have stops the build.
static_assert(column::Fits(kAboveFlashes) && column::Fits(kOnFlashes), "each flash ties only the members it has");

// Passes FEEDVALIDPHASES and not VALIDPHASES, so the feeds may be flashed with other phases than
// the vessel.
column::FeedHolder Holder(Reb& m) { return {m.FEEDVALIDPHASES, nullptr, m.ComponentList().Components(), m.P}; }

}  // namespace

// Splits before flashes, and the feeds above before those on the vessel, keep the groups
// ascending: 74 to 77, 78, 79 to 82, 83.
void FeedFlashes(Reb& m, EquationSink& s) {
  const column::FeedFamily above{m.FAB,   m.ABOVES, m.FL_AB, m.FV_AB, m.LFAB,   m.VFAB,   m.H_ABC,
                                 m.P_ABC, m.P_RATAB, m.T_ABC, m.X_AB,  m.Y_AB,   m.HL_AB,  m.HV_AB,
                                 m.BETAAB, nullptr, nullptr, nullptr, &m.PFLASH2AB, nullptr, nullptr, &m.PFLASH2WAB};
  column::SplitFeeds(s, above, Holder(m), kAboveSplit);
  column::FlashFeeds(s, above, Holder(m), kAboveFlashes);
  // The members are matched by position. X_ON and Y_ON have the same type, so exchanging them
  // would compile and mix up liquid and vapour.
  const column::FeedFamily on{m.FON,   m.ONS,     m.FL_ON, m.FV_ON, m.LFON,  m.VFON,  m.H_ONC,
                              m.P_ONC, m.P_RATON, m.T_ONC, m.X_ON,  m.Y_ON,  m.HL_ON, m.HV_ON,
                              m.BETAON, nullptr, nullptr, nullptr, &m.PFLASH2ON, nullptr, nullptr, &m.PFLASH2WON};
  column::SplitFeeds(s, on, Holder(m), kOnSplit);
  column::FlashFeeds(s, on, Holder(m), kOnFlashes);
}

}  // namespace vq_reboilerkrd
