// The stage's liquid level and liquid outflow: the tray form by hydraulics option (a weir on a
// simple tray, packing, one to four panels, or the rating procedure's results) and the vessel
// form. Every statement here is in group 101.
#include "stage_eqns_hydraulics.h"

namespace vq_stage {

using namespace hydraulics;

namespace {

constexpr int kGroup = 101;

void Tray(EquationSink& s, int number, const Expr& residual) { Eq(s, kGroup, number, residual); }

// The weir formula: the flow over a weir of the given length under the crest above its height,
// zero while the liquid stands below the weir.
Expr Weir(Stage& m, VQ_VarParam& flow, VQ_VarParam& length, VQ_VarParam& level, VQ_VarParam& height) {
  return flow - *m.UEC7 * length * pow(Max((level - height) * *m.UCF2, I(0)), R(1.5));
}

// The head loss of the liquid under a downcomer.
Expr HeadLoss(Stage& m, VQ_VarParam& loss, Expr flow, VQ_VarParam& area) {
  return loss - *m.UEC6 * sq(std::move(flow) / area);
}

// Statements 195 to 199: a simple tray's weir, and with flooding its downcomer.
void SimpleTray(Stage& m, EquationSink& s) {
  Tray(s, 195, Weir(m, m.QL_OUT, m.L_WEIR, m.LEVEL_TRAY, m.HT_WEIR));
  Tray(s, 196, m.VL * m.EFFO - m.STAGEAREA * m.LEVEL_TRAY);
  if (!s.Is(m.FLOOD_CALC, "Yes")) return;
  Tray(s, 197, HeadLoss(m, m.HT_DOWNCOMER, m.QL_OUT, m.DCE_AREA));
  Tray(s, 198,
       m.HT_BACKUP - (Max(R(0.0), m.P_DIFF) / (m.RHOML * *m.UEC1 * *m.UCF8) + m.LEVEL_TRAY + m.HT_DOWNCOMER));
  Tray(s, 199, m.HT_BACKUP_FRAC - Min(R(1.0), m.HT_BACKUP / m.HT));
}

// Statements 201 to 206: each panel's liquid, weir and downcomer, the stage's sums of them, and
// the levels of neighbouring panels kept in their ratio at time 0.
void PanelLiquid(Stage& m, EquationSink& s, int passes) {
  const WVValue& panels = s.Value(m.HYPASS);
  for (VQ_IntegerSetIter p(panels); p.Next();) {
    const int k = s.Value(p);
    Tray(s, 201,
         m.VLP(k) * m.EFFO - (m.A_ACTFRACM(k) * m.STAGEAREA * m.LEVELPM(k) + m.DCE_AREAM(k) * m.HT_BACKUPM(k)));
  }
  auto sum = [&](VQ_ARRAY_I<VQ_VOLUME>& a) {
    return ListOver(EOP_SIGMA, VQ_IntegerSetIter(panels), [&](VQ_IntegerSetIter& p) { return Expr(a(s.Value(p))); });
  };
  Tray(s, 202, m.VL - sum(m.VLP));
  for (VQ_IntegerSetIter p(panels); p.Next();) {
    const int k = s.Value(p);
    Tray(s, 203, Weir(m, m.QL_OUTM(k), m.L_WEIRM(k), m.LEVELPM(k), m.HT_WEIRM(k)));
  }
  Tray(s, 204,
       m.QL_OUT - ListOver(EOP_SIGMA, VQ_IntegerSetIter(panels),
                           [&](VQ_IntegerSetIter& p) { return Expr(m.QL_OUTM(s.Value(p))); }));
  for (VQ_IntegerSetIter p(VQ_IntSetValue(2, passes)); p.Next();) {
    const int k = s.Value(p);
    Tray(s, 205, m.LEVELPM(k) * m.LEVELPM0(k - 1) - m.LEVELPM(k - 1) * m.LEVELPM0(k));
  }
  for (VQ_IntegerSetIter p(panels); p.Next();) {
    const int k = s.Value(p);
    Tray(s, 206, HeadLoss(m, m.HT_DOWNCOMERM(k), m.A_ACTFRACM(k) * m.QL_OUT, m.DCE_AREAM(k)));
  }
}

// The rating procedure's per-pass outputs, pass A first.
constexpr VQ_LENGTH Stage::*kBackups[] = {&Stage::HT_BACKUPA, &Stage::HT_BACKUPB, &Stage::HT_BACKUPC,
                                          &Stage::HT_BACKUPD};
constexpr VQ_REALVARIABLE Stage::*kFloodFactors[] = {&Stage::FLOOD_FACA, &Stage::FLOOD_FACB, &Stage::FLOOD_FACC,
                                                     &Stage::FLOOD_FACD};

// Where the statements of a tray of n panels begin (n = 1 to 4), and whether the panels' backup
// fractions come before their flooding factors (four panels) or after the stage's.
struct PanelStatements {
  int first;
  bool fractionsFirst;
};
constexpr PanelStatements kPanels[] = {{207, false}, {212, false}, {219, false}, {228, true}};
// Each tray takes n backups, n flooding factors and three more statements; the rated tray follows.
constexpr bool PanelsFollowEachOther() {
  for (int n = 1; n <= 4; ++n)
    if (kPanels[n - 1].first + 2 * n + 3 != (n < 4 ? kPanels[n].first : 239)) return false;
  return kPanels[3].fractionsFirst && !kPanels[0].fractionsFirst && !kPanels[1].fractionsFirst &&
         !kPanels[2].fractionsFirst;
}
static_assert(PanelsFollowEachOther(), "the panel statements are 207 to 238, four panels' fractions first");

// The largest of a(1) to a(n), as nested pairs with the first pair innermost.
template <class A>
Expr Largest(A& a, int n) {
  Expr e(a(1));
  for (int k = 2; k <= n; ++k) e = Max(std::move(e), a(k));
  return e;
}

// Statements 207 to 238: each panel's backup and flooding factor from the rating procedure's
// pass outputs, and the stage's flooding factor and backup fraction as the largest of the panels'.
void PanelOutputs(Stage& m, EquationSink& s, int n) {
  const PanelStatements& at = kPanels[n - 1];
  int number = at.first;
  for (int k = 1; k <= n; ++k) Tray(s, number++, m.HT_BACKUPM(k) - m.*kBackups[k - 1]);
  auto fractions = [&] {
    for (VQ_IntegerSetIter p(s.Value(m.HYPASS)); p.Next();) {
      const int k = s.Value(p);
      Tray(s, number, m.HT_BACKUP_FRACM(k) - Min(R(1.0), m.HT_BACKUPM(k) / m.HT));
    }
    ++number;
  };
  if (at.fractionsFirst) fractions();
  for (int k = 1; k <= n; ++k) Tray(s, number++, m.FLOOD_FACM(k) - m.*kFloodFactors[k - 1]);
  Tray(s, number++, m.FLOOD_FAC - Largest(m.FLOOD_FACM, n));
  if (!at.fractionsFirst) fractions();
  Tray(s, number, m.HT_BACKUP_FRAC - Largest(m.HT_BACKUP_FRACM, n));
}

// Statements 191 to 240: the liquid volume from the level over the active area, the outflow, and
// the hydraulics of the option.
void TrayForm(Stage& m, EquationSink& s) {
  Tray(s, 191, m.VL - m.LEVEL * m.STAGEAREA);
  if (TwoLiquids(m, s)) Tray(s, 192, m.VL2 - m.LEVELL2 * m.STAGEAREA);
  const int passes = Passes(m, s);
  // Weeping drains a tray of type 0 below the rating procedure's options.
  if (s.Decide("STAGETYPE", Type(m, s) == 0) && s.Decide("NHYPASS", passes < 5))
    Tray(s, 193, m.LIQOUT.F - (m.QL_OUT * m.RHOL + m.FL_WEEP));
  else
    Tray(s, 194, m.LIQOUT.F - m.QL_OUT * m.RHOL);
  if (s.Decide("NHYPASS", passes == 0)) return SimpleTray(m, s);
  if (s.Decide("NHYPASS", passes == 7)) return Tray(s, 200, m.RHOL * m.VL * m.STAGEAREA - m.K_PACK * m.LIQOUT.F * m.V);
  if (s.Decide("NHYPASS", passes >= 5)) {
    Tray(s, 239, m.VL - m.VL_HYD);
    Tray(s, 240, m.FLOOD_FAC - m.FLOOD_FACA);
    return;
  }
  // One to four panels; a negative option builds the panel sums over no panel and nothing more.
  PanelLiquid(m, s, passes);
  if (s.Decide("NHYPASS", passes >= 1)) PanelOutputs(m, s, passes);
}

// Statements 241 to 243: no liquid leaves a vessel; its volume follows the level through its geometry.
template <int N>
void VesselLevel(Stage& m, EquationSink& s, VQ_LENGTH& level, VQ_VOLUME& volume) {
  Call<N>(s, m, [&](ProcedureArgs& a) { Arguments(a, level, m.HT, m.DIAM, m.ORIENTATION, m.H_TYPE, volume); });
}

void VesselForm(Stage& m, EquationSink& s) {
  Tray(s, 241, Zero(m.LIQOUT.F));
  VesselLevel<242>(m, s, m.LEVEL, m.VL);
  if (TwoLiquids(m, s)) VesselLevel<243>(m, s, m.LEVELL2, m.VL2);
}

}  // namespace

void LevelAndTrayHydraulics(Stage& m, EquationSink& s) {
  const int type = Type(m, s);
  if (s.Decide("STAGETYPE", type == 0 || type == 2)) TrayForm(m, s);
  else VesselForm(m, s);
}

}  // namespace vq_stage
