// Statements 97 to 108: the surface tension, the vapour's pressure drop through a simple tray or
// packing or the rating procedure with the properties it reads, the hydraulic vapour (the vapour
// from below mixed with the vapour of the feeds on the stage), the equilibrium temperature link,
// the duty by heat option and the heat lost to the environment.
#include "models/column/krd_vessel_eqns.h"
#include "stagekrd_eqns_hydraulics.h"

namespace vq_stagekrd {
namespace {

// A property call on the liquid: temperature, pressure and the liquid's composition.
template <int N>
void OnLiquid(Stage& m, EquationSink& s, VQ_VarParam& property) {
  Call<N>(s, m, [&](ProcedureArgs& a) {
    Arguments(a, m.T, m.P);
    ArrayArgument(s, a, Components(s, m), [&](const char* c) -> auto& { return m.X(c); });
    a.Argument(property);
  });
}

// The liquid head on the stage, switched by C1.
Expr LiquidHead(Stage& m) { return m.C1 * m.RHOML * (*m.UEC1 * m.LEVEL * *m.UCF8); }

// Statements 261 to 265: the vapour pushes through a simple tray or packing like through an
// orifice, against the liquid head; with reverse flow allowed, by a signed square law.
void Orifice(Stage& m, EquationSink& s) {
  Eq(s, 98, 261, m.P_DIFFV + (LiquidHead(m) - m.P_DIFF));
  Call<262>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.P_DIFFV, *m.ZERO, *m.LARGE, m.P_DIFFVP); });
  if (!s.Decide("REVERSEFLOW", s.Value(*m.REVERSEFLOW))) {
    Eq(s, 98, 263, R(1000.0) * m.P_DIFFVP - m.IN_VAP.F * (m.IN_VAP.F + *m.EPS) * (m.C0 * (R(1000.0) / m.RHOVIN)));
    return;
  }
  Eq(s, 98, 264,
     m.DP_RHO - (Max(I(0), m.P_DIFFV) * m.RHOVIN / m.C0 +
                 Min(I(0), m.P_DIFF + LiquidHead(m)) * m.RHOV / (m.C0 * m.REV_COF)));
  Eq(s, 98, 265, m.DP_RHO / (abs(m.IN_VAP.F) + *m.EPS) - m.IN_VAP.F);
}

// Statements 267 to 273: the rating procedure with the viscosities it reads, the F-factor and
// the flow parameter of the loads it rates.
void Rating(Stage& m, EquationSink& s, int passes) {
  Call<267>(s, m, [&](ProcedureArgs& a) {
    Arguments(a, m.BLOCKID, m.ICOL, m.STAGENUMBER, m.SECT, m.TPTYPE, m.DIAM, m.P, m.FL_HYT, m.FV_HYT, m.RHOL,
              m.RHOVHYT, m.MWL, m.MWVHYT, m.VISCL, m.VISCVHYT, m.SURFL);
    Arguments(a, m.P_DIFF, m.VL_HYD, m.FLOOD_FACA, m.FLOOD_FACB, m.FLOOD_FACC, m.FLOOD_FACD, m.HT_BACKUPA,
              m.HT_BACKUPB, m.HT_BACKUPC, m.HT_BACKUPD);
  });
  OnLiquid<268>(m, s, m.VISCL);
  // Made with the stage's component list, while its composition runs over COMPKOVEL.
  Call<269>(s, m, [&](ProcedureArgs& a) {
    Arguments(a, m.TV_HYT, m.PV_HYT);
    ArrayArgument(s, a, s.Value(m.COMPKOVEL), [&](const char* c) -> auto& { return m.Y_HYT(c); });
    a.Argument(m.VISCVHYT);
  });
  Eq(s, 98, 270, m.FFACTOR * sqrt(m.RHOVHYT) * *m.UCF1 - m.FV_HYT * sqrt(m.MWVHYT));
  Eq(s, 98, 271,
     m.FLOWPARAM * (m.FV_HYT + *m.EPS) * sqrt(m.RHOL * m.MWVHYT) - m.FL_HYT * sqrt(m.RHOVHYT * m.MWL));
  if (s.Decide("NHYPASS", passes < 5)) Eq(s, 98, 272, m.FL_HYT - Max(m.FL_OUT - m.FL_WEEP, R(1e-07)));
  else Eq(s, 98, 273, m.FL_HYT - m.FL_OUT);
}

// The hydraulic vapour is wanted by the rating procedure (options 1 to 6), a Murphree efficiency
// or the flooding calculation; the test that sizes PVAPHYT, made afresh for each statement.
bool WantsHydraulicVapour(Stage& m, EquationSink& s) {
  const int passes = s.Value(m.NHYPASS);
  return s.Decide("NHYPASS", passes > 0 && passes < 7) || s.Is(m.EFFTYPE, "Murphree") || s.Is(m.FLOOD_CALC, "Yes");
}

constexpr vq_krd::DutySites kDuty{107, 285, 286, 287, SiteOf(287).id, 288, 290, 291, 292,
                                  293, 294, 295, 296, 297, SiteOf(297).id, 298};
constexpr const char* kHeads[] = {"VQ_Eqn299", "VQ_Eqn300", "VQ_Eqn301"};

}  // namespace

// Statements 97 and 98.
void PropertiesAndPressureDrop(Stage& m, EquationSink& s) {
  const int passes = s.Value(m.NHYPASS);
  // No test of the stage number: the last stage gets the surface tension too.
  if (s.Decide("NHYPASS", passes > 0 && passes < 7) || (s.Decide("NHYPASS", passes == 0) && s.Is(m.FLOOD_CALC, "Yes")))
    Call<260>(s, m, [&](ProcedureArgs& a) {
      Arguments(a, m.T, m.P);
      const WVValue& components = Components(s, m);
      ArrayArgument(s, a, components, [&](const char* c) -> auto& { return m.X(c); });
      ArrayArgument(s, a, components, [&](const char* c) -> auto& { return m.Y(c); });
      a.Argument(m.SURFL);
    });
  if (s.Decide("NHYPASS", passes == 0 || passes == 7)) {
    if (NotLast(m, s)) Orifice(m, s);
    // The packing-flooding link reads the viscosity on every stage.
    if (s.Decide("NHYPASS", passes == 7) && s.Is(m.FLOOD_CALC, "Yes")) OnLiquid<266>(m, s, m.VISCL);
  } else if (NotLast(m, s)) {
    Rating(m, s, passes);
  }
}

// Statements 99 to 106.
void HydraulicVapour(Stage& m, EquationSink& s) {
  auto each = [&](auto&& statement) { ForElement(s, WantsHydraulicVapour(m, s), m.PVAPHYT, statement); };
  each([&](VQ_PROPS_VAPOR& e) { Eq(s, 99, 274, e.T - m.TV_HYT); });
  each([&](VQ_PROPS_VAPOR& e) { Eq(s, 100, 275, e.P - m.PV_HYT); });
  each([&](VQ_PROPS_VAPOR& e) {
    for (VQ_StringSetIter c = Common(Names(s, e.ComponentList()), s.Value(m.COMPKOVEL)); c.Next();)
      Eq(s, 101, 276, e.Y()(s.Value(c)) - m.Y_HYT(s.Value(c)));
  });
  each([&](VQ_PROPS_VAPOR& e) { Eq(s, 102, 277, e.HV() - m.HV_HYT); });
  each([&](VQ_PROPS_VAPOR& e) { Eq(s, 103, 278, e.RHOV() - m.RHOVHYT); });
  each([&](VQ_PROPS_VAPOR& e) { Eq(s, 104, 279, e.MWV() - m.MWVHYT); });
  if (WantsHydraulicVapour(m, s)) {
    Eq(s, 105, 280, m.FV_HYT - (m.IN_VAP.F + Stage::kOnVapour.List(s, m) + Stage::kVapourFeedFlow.List(s, m)));
    for (VQ_StringSetIter c(Components(s, m)); c.Next();) {
      const char* i = s.Value(c);
      Eq(s, 105, 281,
         (m.FV_HYT + *m.EPS) * m.Y_HYT(i) - ((m.IN_VAP.F + *m.EPS) * m.IN_VAP.Z(i) +
                                               Stage::kOnVapourAt.List(s, m, i) + Stage::kVapourFeedAt.List(s, m, i)));
    }
    Eq(s, 105, 282,
       (m.FV_HYT + *m.EPS) * m.HV_HYT - ((m.IN_VAP.F + *m.EPS) * m.IN_VAP.H + Stage::kOnVapourHeat.List(s, m) +
                                         Stage::kVapourFeedHeat.List(s, m)));
    Eq(s, 105, 283, m.PV_HYT - m.P);
  }
  if (!s.Is(m.THERMALEFFTYPE, "None")) Eq(s, 106, 284, m.T - m.T_EQ);
}

// Statements 107 and 108: the duty by heat option, the LMTD taken between T and T_STAGE (289
// names nothing), and the heat lost through the wall, with both heads on the last stage.
void HeatTransferAndHeatLoss(Stage& m, EquationSink& s) {
  vq_krd::Duty(s, m, kDuty, m.T, m.T_STAGE);
  const bool heads = s.Is(m.ENVHTTRANS, "Yes") && s.Decide("STAGENUMBER", s.Value(m.STAGENUMBER) == s.Value(m.NSTAGE));
  vq_krd::EnvironmentLoss(s, m, {108, kHeads, 302, 303, 304}, heads);
}

}  // namespace vq_stagekrd
