// Feeds that a column container flashes one by one. Each feed of a multiport that a set of names
// chooses is split into a liquid and a vapour flow by a flash sub-model of its own, run at the
// feed's enthalpy and at the holder's pressure times a ratio. The stage flashes its feeds from
// above and on the stage this way, and so do the side-stripper reboiler and the refinery stage:
// each names its members in a FeedFamily and gives its statements' numbers, groups and order as
// tables of steps, so that every row is written once, here.
#pragma once
#include <span>

#include "arrays.h"
#include "kelbrin_models.h"
#include "sink.h"

namespace column {

// One family of flashed feeds, under the holder's names for its members.
struct FeedFamily {
  VQ_MULTIPORT<VQ_MATERIALPORT>& port;  // the feeds' multiport
  VQ_STRINGSET& feeds;                  // the connections flashed, in their order
  VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>& FL;
  VQ_ARRAY_S<VQ_FLOW_MOL_VAP>& FV;
  VQ_ARRAY_S<VQ_LIQFRACTION>& LF;
  VQ_ARRAY_S<VQ_VAPFRACTION>& VF;
  VQ_ARRAY_S<VQ_ENTH_MOL>& H;       // the molar enthalpy handed to the flash
  VQ_ARRAY_S<VQ_PRESSURE>& P;       // the flash pressure,
  VQ_ARRAY_S<VQ_POS_LARGE>& P_RAT;  // as a ratio to the holder's
  VQ_ARRAY_S<VQ_TEMPERATURE>& T;
  VQ_ARRAY_SS<VQ_MOLEFRACTION>& X;  // (component, feed)
  VQ_ARRAY_SS<VQ_MOLEFRACTION>& Y;
  VQ_ARRAY_S<VQ_ENTH_MOL_LIQ>& HL;
  VQ_ARRAY_S<VQ_ENTH_MOL_VAP>& HV;
  VQ_ARRAY_S<VQ_FRACTION>& BETA;  // the first liquid's share of the liquid
  // The true-component basis of the electrolyte flash; null where the holder has none.
  VQ_ARRAY_S<VQ_FLOW_MOL_LIQ>* FT = nullptr;
  VQ_ARRAY_SS<VQ_FLOW_MOL_>* GEN = nullptr;
  VQ_ARRAY_SS<VQ_MOLEFRACTION>* ZT = nullptr;
  // The flash sub-models, each feed's at (1, feed); null for a kind the holder does not have.
  VQ_ARRAY_IS<VQ_PROPS_FLASH2>* flash2 = nullptr;
  VQ_ARRAY_IS<VQ_PROPS_EFLASH>* eflash = nullptr;
  VQ_ARRAY_IS<VQ_PROPS_FLASH3>* flash3 = nullptr;
  VQ_ARRAY_IS<VQ_PROPS_FLASH2W>* flash2w = nullptr;
};

// What of the holder the rows read besides the family.
struct FeedHolder {
  const VQ_STRINGPARAMETER& phases;          // the feeds' valid phases
  const VQ_STRINGPARAMETER* trueComponents;  // flash on true components unless "NO"; null for never
  VQ_STRINGSET& components;                  // the holder's component set
  VQ_VarParam& pressure;
};

// The split of each feed and what its flash receives. Rows of the own-component basis are built
// when the holder does not flash on true components, the true-component rows otherwise.
enum class SplitRow {
  LiquidFlow,    // FL - LF * F                          (own components)
  VapourFlow,    // FV - VF * F                          (own components)
  TrueFlows,     // per feed: F from FT and the generations, F * Z(c) for each component,
                 // FL and FV from FT; four statements   (true components)
  Enthalpy,      // F.H - H                              (own components)
  TrueEnthalpy,  // F * F.H - FT * H                     (true components)
  Pressure,      // P - P_RAT * the holder's pressure    (always)
};
// The feeds a split row runs over: the named ones, or the named ones that are connections of the
// multiport, in the first-named set's order.
enum class FeedSet { Named, NamedConnected, ConnectedNamed };
struct SplitStep {
  SplitRow row;
  int number;  // of its statement, the first of several
  int group;
  FeedSet over;
};

// The ties of one feed's flash element E. The kind of flash decides the form of a row: with two
// liquids the feed's liquid is their mixture, by the first liquid's share BETA.
enum class FlashRow {
  Temperature,      // E.T - T
  Pressure,         // E.P - P
  FeedComposition,  // E.Z(c) - F.Z(c), over E's components that the feed's port also lists
  Compositions,     // one pass over the holder's components, a statement each, numbered on:
                    //   E.Y(c) - Y(c), E.X(c) - X(c)
                    //   E.Y(c) - Y(c), BETA * E.X1(c) + (1 - BETA) * E.X2(c) - X(c)   (two liquids)
                    //   E.ZT(c) - ZT(c), E.Y(c) - Y(c), E.X(c) - X(c), E.GEN(c) - GEN(c)  (electrolyte)
  LiquidEnthalpy,   // E.HL - HL; BETA * E.HL1 + (1 - BETA) * E.HL2 - HL
  VapourEnthalpy,   // E.HV - HV
  Enthalpy,         // E.H - H
  LiquidFraction,   // E.LF - LF; E.LF1 + E.LF2 - LF
  VapourFraction,   // E.VF - VF
  ShareByDivision,  // BETA = E.LF1 / LF by the division procedure (the step's call id)
  ShareByEquation,  // BETA + (-1.0 + E.LF2 / (1.0E-10 + (E.LF1 + E.LF2)))
};
struct FlashStep {
  FlashRow row;
  int number;
  int id = 0;  // the call identifier of a division
};
// The kinds of flash, in the order the valid phases are tested: "Vapor-Liquid" (the two-phase
// flash, or the electrolyte flash on true components), "Vapor-Liquid-Liquid",
// "Vapor-Liquid-FreeWater". A kind whose array the holder lacks is not tested.
enum class FlashKind { TwoPhase, Electrolyte, ThreePhase, FreeWater };
struct FlashSteps {
  int group;
  std::span<const FlashStep> twoPhase, electrolyte, threePhase, freeWater;
};

// Whether a flash kind has the members a row ties: the holder's tables are checked as they compile.
constexpr bool Fits(FlashKind kind, FlashRow row) {
  const bool twoLiquids = kind == FlashKind::ThreePhase || kind == FlashKind::FreeWater;
  switch (row) {
    case FlashRow::FeedComposition: return kind != FlashKind::Electrolyte;
    case FlashRow::ShareByDivision:
    case FlashRow::ShareByEquation: return twoLiquids;
    default: return true;
  }
}
constexpr bool Fits(FlashKind kind, std::span<const FlashStep> steps) {
  for (const FlashStep& s : steps)
    if (!Fits(kind, s.row)) return false;
  return true;
}
constexpr bool Fits(const FlashSteps& s) {
  return Fits(FlashKind::TwoPhase, s.twoPhase) && Fits(FlashKind::Electrolyte, s.electrolyte) &&
         Fits(FlashKind::ThreePhase, s.threePhase) && Fits(FlashKind::FreeWater, s.freeWater);
}

// The split rows in the order given.
void SplitFeeds(EquationSink& s, const FeedFamily& f, const FeedHolder& h, std::span<const SplitStep> steps);
// The flash of each feed by the valid phases: one pass over the feeds, all rows of a feed before
// the next; with the "Vapor-Liquid" flash the true-component test is made for each feed.
void FlashFeeds(EquationSink& s, const FeedFamily& f, const FeedHolder& h, const FlashSteps& steps);

}  // namespace column
