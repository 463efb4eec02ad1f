// Statements 67 to 96: the links to the flooding sub-models, and the liquid on the stage: its
// volume by level, its outflow over the weir of a simple tray, through packing, over the panels
// of a multi-panel tray or as the rating procedure gives it, weeping, and on the last stage (or
// with the whole liquid drawn) the vessel's volume by level.
#include "stagekrd_eqns_hydraulics.h"
#include "ties.h"

namespace vq_stagekrd {
namespace {

// A flooding sub-model rates the stage's vapour load: the tray's for hydraulics option 0, the
// packing's for 7, on every stage but the last and only with the flooding calculation.
bool Flooding(EquationSink& s, Stage& m, int option) {
  return s.Decide("NHYPASS", s.Value(m.NHYPASS) == option) && s.Is(m.FLOOD_CALC, "Yes") && NotLast(m, s);
}
bool TrayFlooding(EquationSink& s, Stage& m) { return Flooding(s, m, 0); }
bool PackFlooding(EquationSink& s, Stage& m) { return Flooding(s, m, 7); }

using vq_frame::Tie;
using TF = VQ_TRAY_FLOOD;
using PF = VQ_PACK_FLOOD;
constexpr vq_frame::TieRow<Stage> kFloodingTies[] = {
    Tie<&Stage::TRAY_FLOOD, &TF::HT, &Stage::HT>(175, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::FL, &Stage::FL_OUT>(176, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::FV_IN, &Stage::FV_HYT>(177, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::RHOL, &Stage::RHOL>(178, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::RHOV_IN, &Stage::RHOVHYT>(179, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::MWL, &Stage::MWL>(180, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::MWV_IN, &Stage::MWVHYT>(181, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::SURFL, &Stage::SURFL>(182, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::HOLE_AREA, &Stage::HOLE_AREA>(183, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::HOLE_DIA, &Stage::HOLE_DIA>(184, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::ACTIVE_AREA, &Stage::STAGEAREA>(185, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::SYS_FOAM_FAC, &Stage::SYS_FOAM_FAC>(186, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::L_WEIR, &Stage::L_WEIR>(187, TrayFlooding),
    Tie<&Stage::TRAY_FLOOD, &TF::FLOOD_FAC, &Stage::FLOOD_FAC>(188, TrayFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::T, &Stage::T>(189, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::P, &Stage::P>(190, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::FL, &Stage::FL_OUT>(191, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::FV_IN, &Stage::FV_HYT>(192, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::RHOL, &Stage::RHOL>(193, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::RHOV_IN, &Stage::RHOVHYT>(194, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::MWL, &Stage::MWL>(195, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::MWV_IN, &Stage::MWVHYT>(196, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::VISCL, &Stage::VISCL>(197, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::PACK_FAC, &Stage::PACK_FAC>(198, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::ACTIVE_AREA, &Stage::STAGEAREA>(199, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::HT, &Stage::HT>(200, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::C0, &Stage::C0>(201, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::SYS_FOAM_FAC, &Stage::SYS_FOAM_FAC>(202, PackFlooding),
    Tie<&Stage::PACK_FLOOD, &PF::FLOOD_FAC, &Stage::FLOOD_FAC>(203, PackFlooding),
};
static_assert(vq_frame::NumberedFrom(175, kFloodingTies), "the flooding links are statements 175 to 203");

constexpr int kLiquidGroup = 96;

// The Francis weir: the outflow over a weir under the crest above it, none below the weir.
Expr Weir(Stage& m, VQ_VarParam& flow, VQ_VarParam& length, VQ_VarParam& level, VQ_VarParam& height) {
  return flow - *m.UEC7 * length * pow(Max((level - height) * *m.UCF2, I(0)), R(1.5));
}
// The head loss under a downcomer.
Expr HeadLoss(Stage& m, VQ_VarParam& loss, Expr flow, VQ_VarParam& area) {
  return loss - *m.UEC6 * sq(std::move(flow) / area);
}

// Statements 210 to 213: the weir of a simple tray, and with flooding its downcomer.
void SimpleTray(Stage& m, EquationSink& s) {
  Eq(s, kLiquidGroup, 210, Weir(m, m.QL_OUT, m.L_WEIR, m.LEVEL, m.HT_WEIR));
  if (!s.Is(m.FLOOD_CALC, "Yes")) return;
  Eq(s, kLiquidGroup, 211, HeadLoss(m, m.HT_DOWNCOMER, m.QL_OUT, m.DCE_AREA));
  Eq(s, kLiquidGroup, 212,
     m.HT_BACKUP - (Max(I(0), m.P_DIFF) / (m.RHOML * *m.UEC1 * *m.UCF8) + m.LEVEL + m.HT_DOWNCOMER));
  Eq(s, kLiquidGroup, 213, m.HT_BACKUP_FRAC - Min(R(1.0), m.HT_BACKUP / m.HT));
}

// The largest of a(1) to a(n), nested from the left; a(1) alone for one panel.
template <class A>
Expr Largest(A& a, int n) {
  Expr e(a(1));
  for (int k = 2; k <= n; ++k) e = Max(std::move(e), a(k));
  return e;
}

// The rating procedure's outputs of panels 1 to 4, and where the statements of a tray of n panels
// begin: n backups, n flooding factors, the stage's flooding factor and backup fraction each.
constexpr VQ_LENGTH Stage::*kBackups[] = {&Stage::HT_BACKUPA, &Stage::HT_BACKUPB, &Stage::HT_BACKUPC,
                                          &Stage::HT_BACKUPD};
constexpr VQ_REALVARIABLE Stage::*kFloodFactors[] = {&Stage::FLOOD_FACA, &Stage::FLOOD_FACB, &Stage::FLOOD_FACC,
                                                     &Stage::FLOOD_FACD};
constexpr int kPanelsFrom[] = {221, 225, 231, 239};
constexpr bool PanelStatementsFollow() {
  for (int n = 1; n <= 4; ++n)
    if (kPanelsFrom[n - 1] + 2 * n + 2 != (n < 4 ? kPanelsFrom[n] : 249)) return false;
  return true;
}
static_assert(PanelStatementsFollow(), "the panel statements are 221 to 248, one block per number of panels");

// Statements 204 to 254 of a stage that passes its liquid on.
void Tray(Stage& m, EquationSink& s) {
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
    Eq(s, kLiquidGroup, 204, m.VL - m.LEVEL * m.STAGEAREA);
  } else {
    Eq(s, kLiquidGroup, 205, m.VL1 - m.LEVELL1 * m.STAGEAREA);
    Eq(s, kLiquidGroup, 206, m.VL2 - m.LEVELL2 * m.STAGEAREA);
    Eq(s, kLiquidGroup, 207, m.LEVEL - (m.LEVELL1 + m.LEVELL2));
  }
  const int passes = s.Value(m.NHYPASS);
  // Below the rating options the weep flow leaves with the overflow.
  const bool weeps = s.Decide("NHYPASS", passes < 5);
  if (weeps) Eq(s, kLiquidGroup, 208, m.FL_OUT - (m.QL_OUT * m.RHOL + m.FL_WEEP));
  else Eq(s, kLiquidGroup, 209, m.FL_OUT - m.QL_OUT * m.RHOL);
  if (s.Decide("NHYPASS", passes == 0)) {
    SimpleTray(m, s);
  } else if (s.Decide("NHYPASS", passes == 7)) {
    Eq(s, kLiquidGroup, 214, m.RHOL * m.VL * m.STAGEAREA - m.K_PACK * m.FL_OUT * m.V);
  } else if (weeps) {
    MultiPanelTray(m, s);  // a negative option: the panel lists over no panel
  } else {
    Eq(s, kLiquidGroup, 250, m.VL - m.VL_HYD);
    Eq(s, kLiquidGroup, 251, m.FLOOD_FAC - m.FLOOD_FACA);
  }
  if (!weeps) return;
  Eq(s, kLiquidGroup, 252, m.RATIO_FV_INX * (m.FV_IN_NORM + *m.EPS) * m.COF_WEEP_PT - m.IN_VAP.F);
  Eq(s, kLiquidGroup, 253, m.FL_WEEP - m.COF_WEEP_RATE * m.RHOML * (m.LEVEL * (R(1.0) - m.RATIO_FV_IN)));
  Call<254>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.RATIO_FV_INX, *m.ZERO, *m.ONE, m.RATIO_FV_IN); });
}

// Statements 255 to 259: no liquid leaves; the volume follows the level through the geometry.
template <int N>
void VesselLevel(Stage& m, EquationSink& s, VQ_LENGTH& level, VQ_VOLUME& volume) {
  Call<N>(s, m, [&](ProcedureArgs& a) { Arguments(a, level, m.HT, m.DIAM, m.ORIENTATION, m.H_TYPE, volume); });
}

void Vessel(Stage& m, EquationSink& s) {
  Eq(s, kLiquidGroup, 255, Zero(m.OUT_LIQ.F));
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) return VesselLevel<256>(m, s, m.LEVEL, m.VL);
  VesselLevel<257>(m, s, m.LEVELL1, m.VL1);
  VesselLevel<258>(m, s, m.LEVELL2, m.VL2);
  Eq(s, kLiquidGroup, 259, m.LEVEL - (m.LEVELL1 + m.LEVELL2));
}

}  // namespace

// Statements 67 to 95, each in a group of its own.
void FloodingLinks(Stage& m, EquationSink& s) {
  vq_frame::WalkTies(s, m, kFloodingTies, [](int number) { return number - 108; });
}

// Statement 96: the liquid leaves over the weir unless the stage is the last or its liquid is
// drawn off whole (the stage number is compared first, the option only when it passes).
void LiquidLevelAndOutflow(Stage& m, EquationSink& s) {
  if (NotLast(m, s) && s.Is(m.TOTALLIQDRAW, "No")) Tray(m, s);
  else Vessel(m, s);
}

// Statements 215 to 249, the branch of statement 96 for one to four panels: each panel's liquid, weir and downcomer, the stage's sums of them, the
// levels of neighbouring panels in their ratio at time 0, the rating results per panel, and each
// panel's backup fraction as the smallest backup per HT over all panels.
void MultiPanelTray(Stage& m, EquationSink& s) {
  const int passes = s.Value(m.NHYPASS);
  const WVValue& panels = s.Value(m.HYPASS);
  for (VQ_IntegerSetIter p(panels); p.Next();) {
    const int k = s.Value(p);
    Eq(s, kLiquidGroup, 215,
       m.VLP(k) * m.EFFO - (m.A_ACTFRACM(k) * m.STAGEAREA * m.LEVELPM(k) + m.DCE_AREAM(k) * m.HT_BACKUPM(k)));
  }
  Eq(s, kLiquidGroup, 216, m.VL - Stage::kPanelVolume.List(s, m));
  for (VQ_IntegerSetIter p(panels); p.Next();) {
    const int k = s.Value(p);
    Eq(s, kLiquidGroup, 217, Weir(m, m.QL_OUTM(k), m.L_WEIRM(k), m.LEVELPM(k), m.HT_WEIRM(k)));
  }
  Eq(s, kLiquidGroup, 218, m.QL_OUT - Stage::kPanelFlow.List(s, m));
  for (VQ_IntegerSetIter p(VQ_IntSetValue(2, passes)); p.Next();) {
    const int k = s.Value(p);
    Eq(s, kLiquidGroup, 219, m.LEVELPM(k) * m.LEVELPM0(k - 1) - m.LEVELPM(k - 1) * m.LEVELPM0(k));
  }
  for (VQ_IntegerSetIter p(panels); p.Next();) {
    const int k = s.Value(p);
    Eq(s, kLiquidGroup, 220, HeadLoss(m, m.HT_DOWNCOMERM(k), m.A_ACTFRACM(k) * m.QL_OUT, m.DCE_AREAM(k)));
  }
  for (int n = 1; n <= 4; ++n) {
    if (!s.Decide("NHYPASS", passes == n)) continue;
    int number = kPanelsFrom[n - 1];
    for (int k = 1; k <= n; ++k) Eq(s, kLiquidGroup, number++, m.HT_BACKUPM(k) - m.*kBackups[k - 1]);
    for (int k = 1; k <= n; ++k) Eq(s, kLiquidGroup, number++, m.FLOOD_FACM(k) - m.*kFloodFactors[k - 1]);
    Eq(s, kLiquidGroup, number++, m.FLOOD_FAC - Largest(m.FLOOD_FACM, n));
    Eq(s, kLiquidGroup, number, m.HT_BACKUP_FRAC - Largest(m.HT_BACKUP_FRACM, n));
    break;
  }
  for (VQ_IntegerSetIter p(panels); p.Next();)
    Eq(s, kLiquidGroup, 249, m.HT_BACKUP_FRACM(s.Value(p)) - Min(R(1.0), Stage::kBackupRatio.List(s, m)));
}


}  // namespace vq_stagekrd
