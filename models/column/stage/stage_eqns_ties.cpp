// Statements 24 to 96: the flash's vapour composition under Murphree efficiency, the ties of the
// subcooled-liquid and decanter property models, and the stage volume.
#include "stage_eqns.h"
#include "ties.h"

namespace vq_stage {
namespace {

// The statements of one phase option on the last stage: one feed on the stage, then the
// flow-weighted and the plain mean of the feeds' vapour (the two blocks of a run-time condition).
struct LastStageRows {
  int single, weighted, mean;
  const char* label;
};

// The flash's vapour fraction of component i, with the shift of the statement numbers that the
// flash brings (1 for the true-component flash of two phases); null when the element is missing.
struct FlashY {
  VQ_VarParam* y;
  int shift;
};

template <class Pick>
void LastStage(Stage& m, EquationSink& s, const LastStageRows& rows, Pick&& pick) {
  const WVValue& feeds = s.Value(m.ONS);
  const bool oneFeed = s.Decide("the size of ONS", SizeOfSet(feeds) == 1);
  for (VQ_StringSetIter it(Names(s, m.ComponentList())); it.Next();) {
    const char* i = s.Value(it);
    if (oneFeed) {
      const FlashY f = pick(i);
      for (VQ_StringSetIter n(feeds); n.Next();)
        if (f.y) Eq(s, 6, rows.single + f.shift, *f.y - m.Y_ON(i, s.Value(n)));
      continue;
    }
    auto vapour = [&] { return Sum(s, feeds, [&](const char* n) { return Expr(m.FV_ON(n)); }); };
    s.If(rows.label, Cmp(EOP_GT, vapour(), *m.EPS));
    if (const FlashY f = pick(i); f.y)
      Eq(s, 6, rows.weighted + f.shift,
         *f.y * vapour() - Sum(s, feeds, [&](const char* n) { return m.FV_ON(n) * m.Y_ON(i, n); }));
    s.Else();
    if (const FlashY f = pick(i); f.y)
      Eq(s, 6, rows.mean + f.shift, m.NONS * *f.y - Sum(s, feeds, [&](const char* n) { return Expr(m.Y_ON(i, n)); }));
    s.EndIf();
  }
}

template <class A>
FlashY VapourOf(EquationSink& s, A& array, const char* i, int shift) {
  auto* e = s.Element(array, 1);
  return {e ? &e->Y(i) : nullptr, shift};
}

// Any other stage: the flash's vapour is that of the vapour inlet while no feed is on the stage,
// else the hydraulic vapour, over the components the flash shares with it.
template <class A>
void OtherStage(Stage& m, EquationSink& s, A& array, int number, bool noFeeds) {
  auto* e = s.Element(array, 1);
  if (!e) return;
  const WVValue& own = Names(s, e->ComponentList());
  const WVValue& with = noFeeds ? Names(s, m.VAPIN.ComponentList()) : s.Value(m.COMPKOVEL);
  for (VQ_StringSetIter it = Common(own, with); it.Next();) {
    const char* i = s.Value(it);
    Eq(s, 6, number, e->Y(i) - (noFeeds ? Expr(m.VAPIN.Z(i)) : Expr(m.Y_HYT(i))));
  }
}

}  // namespace

void MurphreeVapourCompositions(Stage& m, EquationSink& s) {
  if (!s.Is(m.EFFTYPE, "Murphree")) return;
  if (s.Decide("STAGENUMBER = NSTAGE", s.Value(m.STAGENUMBER) == s.Value(m.NSTAGE))) {
    if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
      LastStage(m, s, {24, 26, 28, "VQ_If27"}, [&](const char* i) {
        return s.Is(m.TRUECOMPS, "No") ? VapourOf(s, m.PFLASH2, i, 0) : VapourOf(s, m.PEFLASH2, i, 1);
      });
    } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid")) {
      LastStage(m, s, {30, 31, 32, "VQ_If32"}, [&](const char* i) { return VapourOf(s, m.PFLASH3, i, 0); });
    } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
      LastStage(m, s, {33, 34, 35, "VQ_If35"}, [&](const char* i) { return VapourOf(s, m.PFLASH2W, i, 0); });
    }
    return;
  }
  const bool noFeeds = s.Decide("ONS", SizeOfSet(s.Value(m.ONS)) == 0);
  const int shift = noFeeds ? 0 : 4;  // the rows with feeds on the stage follow those without
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
    if (s.Is(m.TRUECOMPS, "No")) OtherStage(m, s, m.PFLASH2, 36 + shift, noFeeds);
    else OtherStage(m, s, m.PEFLASH2, 37 + shift, noFeeds);
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid")) {
    OtherStage(m, s, m.PFLASH3, 38 + shift, noFeeds);
  } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    OtherStage(m, s, m.PFLASH2W, 39 + shift, noFeeds);
  }
}

namespace {

using StageTie = vq_frame::TieRow<Stage>;
using vq_frame::Tie;

// The conditions under which the assignments give each property model its element, tested again
// by every statement of the model; the first test that fails ends the condition.
bool Subcooled(EquationSink& s, Stage& m) { return !s.Is(m.SCOPT, "None"); }
bool OneLiquid(EquationSink& s, Stage& m) {
  return Subcooled(s, m) && s.Is(m.VALIDPHASES, "Vapor-Liquid") && s.Is(m.TRUECOMPS, "NO");
}
bool OneTrueLiquid(EquationSink& s, Stage& m) {
  return Subcooled(s, m) && s.Is(m.VALIDPHASES, "Vapor-Liquid") && s.Is(m.TRUECOMPS, "YES");
}
bool TwoLiquids(EquationSink& s, Stage& m) { return Subcooled(s, m) && s.Is(m.VALIDPHASES, "Vapor-Liquid-Liquid"); }
bool LiquidAndWater(EquationSink& s, Stage& m) {
  return Subcooled(s, m) && s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater");
}
bool Decanter(EquationSink& s, Stage& m, const char* phases) {
  return s.Decide("DECONE", s.Value(m.DECONE) == 1) && s.Is(m.SCOPT, "None") && s.Is(m.VALIDPHASES, phases);
}
bool DecanterTwoLiquids(EquationSink& s, Stage& m) { return Decanter(s, m, "Vapor-Liquid-Liquid"); }
bool DecanterWater(EquationSink& s, Stage& m) { return Decanter(s, m, "Vapor-Liquid-FreeWater"); }

// The subcooled liquids' compositions run over the components the model shares with COMPSUB.
template <auto Array, auto Sub, auto Own>
void LinkSubcooled(EquationSink& s, Stage& m, int element, int group, int number) {
  auto* e = s.Element(m.*Array, element);
  if (!e) return;
  PropertyTies(s, Names(s, e->ComponentList()), s.Value(m.COMPSUB), group, number)(e->*Sub, m.*Own);
}
template <auto Array, auto Sub, auto Own>
constexpr StageTie TieSubcooled(int number, StageTie::Holds holds) {
  return {number, holds, &LinkSubcooled<Array, Sub, Own>};
}

// The property models' members by the names the host registers (Z for a liquid's X, H for HL).
using LIQ = VQ_PROPS_LIQUID;
using ELIQ = VQ_PROPS_EFLASH;
using LLE = VQ_PROPS_LLE;
using LWE = VQ_PROPS_LWE;
constexpr StageTie kSubcooledTies[] = {
    Tie<&Stage::PLIQSUB, &LIQ::T, &Stage::TL_SUB>(44, OneLiquid),
    Tie<&Stage::PLIQSUB, &LIQ::P, &Stage::P>(45, OneLiquid),
    Tie<&Stage::PLIQSUB, &LIQ::Z, &Stage::X>(46, OneLiquid),
    Tie<&Stage::PLIQSUB, &LIQ::H, &Stage::HL_SUB>(47, OneLiquid),
    Tie<&Stage::PLIQSUB, &LIQ::RHO, &Stage::RHOLS>(48, OneLiquid),
    Tie<&Stage::PELIQSUB, &ELIQ::T, &Stage::TL_SUB>(49, OneTrueLiquid),
    Tie<&Stage::PELIQSUB, &ELIQ::P, &Stage::P>(50, OneTrueLiquid),
    Tie<&Stage::PELIQSUB, &ELIQ::X, &Stage::X_SUB>(51, OneTrueLiquid),
    Tie<&Stage::PELIQSUB, &ELIQ::H, &Stage::HL_SUB>(52, OneTrueLiquid),
    Tie<&Stage::PELIQSUB, &ELIQ::RHOL, &Stage::RHOLS>(53, OneTrueLiquid),
    Tie<&Stage::PELIQSUB, &ELIQ::GEN, &Stage::GEN_SUB>(54, OneTrueLiquid),
    Tie<&Stage::PLLESUB, &LLE::T, &Stage::TL_SUB>(55, TwoLiquids),
    Tie<&Stage::PLLESUB, &LLE::P, &Stage::P>(56, TwoLiquids),
    TieSubcooled<&Stage::PLLESUB, &LLE::X1, &Stage::X1S>(57, TwoLiquids),
    TieSubcooled<&Stage::PLLESUB, &LLE::X2, &Stage::X2S>(58, TwoLiquids),
    Tie<&Stage::PLLESUB, &LLE::LF1, &Stage::LF1S>(59, TwoLiquids),
    Tie<&Stage::PLLESUB, &LLE::LF2, &Stage::LF2S>(60, TwoLiquids),
    Tie<&Stage::PLLESUB, &LLE::Z, &Stage::X>(61, TwoLiquids),
    Tie<&Stage::PLLESUB, &LLE::HL1, &Stage::HL1S>(62, TwoLiquids),
    Tie<&Stage::PLLESUB, &LLE::HL2, &Stage::HL2S>(63, TwoLiquids),
    Tie<&Stage::PLLESUB, &LLE::RHOL1, &Stage::RHOL1S>(64, TwoLiquids),
    Tie<&Stage::PLLESUB, &LLE::RHOL2, &Stage::RHOL2S>(65, TwoLiquids),
    Tie<&Stage::PLWESUB, &LWE::T, &Stage::TL_SUB>(66, LiquidAndWater),
    Tie<&Stage::PLWESUB, &LWE::P, &Stage::P>(67, LiquidAndWater),
    TieSubcooled<&Stage::PLWESUB, &LWE::X1, &Stage::X1S>(68, LiquidAndWater),
    TieSubcooled<&Stage::PLWESUB, &LWE::X2, &Stage::X2S>(69, LiquidAndWater),
    Tie<&Stage::PLWESUB, &LWE::LF1, &Stage::LF1S>(70, LiquidAndWater),
    Tie<&Stage::PLWESUB, &LWE::LF2, &Stage::LF2S>(71, LiquidAndWater),
    Tie<&Stage::PLWESUB, &LWE::Z, &Stage::X>(72, LiquidAndWater),
    Tie<&Stage::PLWESUB, &LWE::HL1, &Stage::HL1S>(73, LiquidAndWater),
    Tie<&Stage::PLWESUB, &LWE::HL2, &Stage::HL2S>(74, LiquidAndWater),
    Tie<&Stage::PLWESUB, &LWE::RHOL1, &Stage::RHOL1S>(75, LiquidAndWater),
    Tie<&Stage::PLWESUB, &LWE::RHOL2, &Stage::RHOL2S>(76, LiquidAndWater),
};
constexpr StageTie kDecanterTies[] = {
    Tie<&Stage::PLLEDEC, &LLE::T, &Stage::T>(77, DecanterTwoLiquids),
    Tie<&Stage::PLLEDEC, &LLE::P, &Stage::P>(78, DecanterTwoLiquids),
    Tie<&Stage::PLLEDEC, &LLE::X1, &Stage::X1D>(79, DecanterTwoLiquids),
    Tie<&Stage::PLLEDEC, &LLE::X2, &Stage::X2D>(80, DecanterTwoLiquids),
    Tie<&Stage::PLLEDEC, &LLE::Z, &Stage::X>(81, DecanterTwoLiquids),
    Tie<&Stage::PLLEDEC, &LLE::HL1, &Stage::HL1D>(82, DecanterTwoLiquids),
    Tie<&Stage::PLLEDEC, &LLE::HL2, &Stage::HL2D>(83, DecanterTwoLiquids),
    Tie<&Stage::PLLEDEC, &LLE::RHOL1, &Stage::RHOL1D>(84, DecanterTwoLiquids),
    Tie<&Stage::PLLEDEC, &LLE::RHOL2, &Stage::RHOL2D>(85, DecanterTwoLiquids),
    Tie<&Stage::PLWEDEC, &LLE::T, &Stage::T>(86, DecanterWater),
    Tie<&Stage::PLWEDEC, &LLE::P, &Stage::P>(87, DecanterWater),
    Tie<&Stage::PLWEDEC, &LLE::X1, &Stage::X1D>(88, DecanterWater),
    Tie<&Stage::PLWEDEC, &LLE::X2, &Stage::X2D>(89, DecanterWater),
    Tie<&Stage::PLWEDEC, &LLE::Z, &Stage::X>(90, DecanterWater),
    Tie<&Stage::PLWEDEC, &LLE::HL1, &Stage::HL1D>(91, DecanterWater),
    Tie<&Stage::PLWEDEC, &LLE::HL2, &Stage::HL2D>(92, DecanterWater),
    Tie<&Stage::PLWEDEC, &LLE::RHOL1, &Stage::RHOL1D>(93, DecanterWater),
    Tie<&Stage::PLWEDEC, &LLE::RHOL2, &Stage::RHOL2D>(94, DecanterWater),
};
static_assert(vq_frame::NumberedFrom(44, kSubcooledTies) && vq_frame::NumberedFrom(77, kDecanterTies),
              "statements 44 to 94, one row each");

// Statements 44 to 94 take groups 7 to 57, one each.
int PhaseTieGroup(int number) { return number - 37; }

}  // namespace

void SubcooledLiquidTies(Stage& m, EquationSink& s) { vq_frame::WalkTies(s, m, kSubcooledTies, PhaseTieGroup); }

void DecanterTiesAndVolume(Stage& m, EquationSink& s) {
  vq_frame::WalkTies(s, m, kDecanterTies, PhaseTieGroup);
  // The volume follows from the geometry unless it is fixed.
  if (s.Decide("the specification of V", s.Value(m.V.SPEC()) == VQ_SPEC_FIXED)) return;
  Call<95>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.HT);
    a.Argument(m.DIAM);
    a.Argument(m.H_TYPE);
    a.Argument(m.V_);
  });
  Eq(s, 58, 96, m.V_ - m.V * m.EFFO);
}

}  // namespace vq_stage
