// Weeping, the vapour inflow from below with its version gate, the rating procedure and the
// property procedures it needs; the hydraulic liquid flow and the hydraulic vapour that the
// rating procedure and the flooding sub-models work on.
#include "stage_eqns_hydraulics.h"

namespace vq_stage {

using namespace hydraulics;

namespace {

// The liquid head on the model stage, switched by C1.
Expr LiquidHead(Stage& m) { return m.C1 * m.RHOML * (*m.UEC1 * m.LEVEL * *m.UCF8); }

// Statements 244 to 246: on a tray of type 0 below the rating options, liquid drains while the
// vapour inflow stays below the onset flow; the ratio is limited to [ZERO, ONE].
void Weeping(Stage& m, EquationSink& s) {
  Eq(s, 102, 244, m.RATIO_FV_INX * (m.FV_IN_NORM + *m.EPS) * m.COF_WEEP_PT - m.VAPIN.F);
  Eq(s, 102, 245, m.FL_WEEP - m.COF_WEEP_RATE * m.RHOML * (m.LEVEL * m.EFFO * (R(1.0) - m.RATIO_FV_IN)));
  Call<246>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.RATIO_FV_INX, *m.ZERO, *m.ONE, m.RATIO_FV_IN); });
}

// Statements 247 to 252: the vapour's share of the pressure difference and the orifice law of
// the inflow, by version; reverse flow without a "Backflow" draw takes the signed law.
void VapourInflow(Stage& m, EquationSink& s) {
  Eq(s, 103, 247, m.P_DIFFV + (LiquidHead(m) - m.P_DIFF));
  Call<248>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.P_DIFFV, *m.ZERO, *m.LARGE, m.P_DIFFVP); });
  if (s.Decide("LATESTVERSION", s.Value(m.LATESTVERSION) <= 11.0)) {
    Eq(s, 103, 249, m.P_DIFFVP * m.RHOVIN - m.FV_INP * (m.FV_INP + *m.EPS) * m.C0);
  } else if (s.Decide("VAPDRAWS", InSet("Backflow", s.Value(m.VAPDRAWS)) != 0) ||
             s.Decide("REVERSEFLOW", !s.Value(m.REVERSEFLOW))) {
    Eq(s, 103, 250,
       R(1000.0) * m.P_DIFFVP - m.VAPIN.F * (m.VAPIN.F + *m.EPS) * (m.C0 * (R(1000.0) / m.RHOVIN)));
  } else {
    Eq(s, 103, 251,
       m.DP_RHO - (Max(I(0), m.P_DIFFV) * m.RHOVIN / m.C0 +
                   Min(I(0), m.P_DIFF + LiquidHead(m)) * m.RHOV / (m.C0 * m.REV_COF)));
    Eq(s, 103, 252, m.DP_RHO / (abs(m.VAPIN.F) + *m.EPS) - m.VAPIN.F);
  }
}

// A viscosity call: temperature, pressure and a composition over the names, to the viscosity.
template <int N>
void Viscosity(Stage& m, EquationSink& s, VQ_VarParam& t, VQ_VarParam& p, const WVValue& names,
               VQ_ARRAY_S<VQ_MOLEFRACTION>& z, VQ_VarParam& viscosity) {
  Call<N>(s, m, [&](ProcedureArgs& a) {
    a.Argument(t);
    a.Argument(p);
    ArrayArgument(s, a, names, [&](const char* i) -> auto& { return z(i); });
    a.Argument(viscosity);
  });
}

// Statements 254 to 257: the rating procedure, which passes four flooding factors and four
// backups whatever the number of passes, and the viscosities it reads.
void Rating(Stage& m, EquationSink& s) {
  Call<254>(s, m, [&](ProcedureArgs& a) {
    Arguments(a, m.BLOCKID, m.STAGENUMBER, m.SECT, m.TPTYPE, m.DIAM, m.P, m.FL_HYT, m.FV_HYT, m.RHOL, m.RHOVHYT,
              m.MWL, m.MWVHYT, m.VISCL, m.VISCVHYT, m.SURFL);
    Arguments(a, m.P_DIFF, m.VL_HYD, m.FLOOD_FACA, m.FLOOD_FACB, m.FLOOD_FACC, m.FLOOD_FACD, m.HT_BACKUPA,
              m.HT_BACKUPB, m.HT_BACKUPC, m.HT_BACKUPD);
  });
  const WVValue& components = Names(s, m.ComponentList());
  Viscosity<255>(m, s, m.T, m.P, components, m.X, m.VISCL);
  // The vapour is the inlet's without feeds on the stage, otherwise the hydraulic vapour.
  if (NoFeedsOnStage(m, s))
    Viscosity<256>(m, s, m.VAPIN.T, m.VAPIN.P, Names(s, m.VAPIN.ComponentList()), m.VAPIN.Z, m.VISCVHYT);
  else
    Viscosity<257>(m, s, m.TV_HYT, m.PV_HYT, s.Value(m.COMPKOVEL), m.Y_HYT, m.VISCVHYT);
}

}  // namespace

void WeepingVapourInflowAndRating(Stage& m, EquationSink& s) {
  const int passes = Passes(m, s);
  if (s.Decide("STAGETYPE", Type(m, s) == 0) && s.Decide("NHYPASS", passes < 5)) Weeping(m, s);
  if (!TakesVapour(m, s)) return;
  const WVValue& components = Names(s, m.ComponentList());
  if (s.Decide("NHYPASS", passes == 0 || passes == 7)) {
    VapourInflow(m, s);
    if (s.Decide("NHYPASS", passes == 7) && s.Is(m.FLOOD_CALC, "Yes"))
      Viscosity<253>(m, s, m.T, m.P, components, m.X, m.VISCL);
  } else {
    Rating(m, s);
  }
  if (!NeedsHydraulicFlows(m, s)) return;
  Call<258>(s, m, [&](ProcedureArgs& a) {
    a.Argument(m.T);
    a.Argument(m.P);
    ArrayArgument(s, a, components, [&](const char* i) -> auto& { return m.X(i); });
    ArrayArgument(s, a, components, [&](const char* i) -> auto& { return m.Y(i); });
    a.Argument(m.SURFL);
  });
}

namespace {

// Statements 259 to 262: the liquid flow of the rating calculation.
void HydraulicLiquid(Stage& m, EquationSink& s) {
  const int stage = s.Value(m.STAGENUMBER);
  if (s.Decide("STAGETYPE", Type(m, s) == 1)) {
    Eq(s, 103, 259, m.FL_HYT - ConnectionFlows(s, m.LIQDRAW));
  } else if (s.Decide("STAGENUMBER", stage == 1 || stage == s.Value(m.NSTAGE))) {
    Eq(s, 103, 260, m.FL_HYT - m.LIQOUT.F);
  } else if (s.Decide("NHYPASS", Passes(m, s) < 5)) {
    // Less the weeping flow, held at 1.0E-7 or above.
    Eq(s, 103, 261, m.FL_HYT - Max(m.LIQOUT.F + ConnectionFlows(s, m.LIQDRAW) - m.FL_WEEP, R(1.0E-7)));
  } else {
    Eq(s, 103, 262, m.FL_HYT - (m.LIQOUT.F + ConnectionFlows(s, m.LIQDRAW)));
  }
}

// The vapour property model of statements 267 to 272 is there with feeds on the stage, when the
// hydraulic flows are needed on a stage that takes vapour; each tie tests it anew.
template <class F>
void VapourModelTie(Stage& m, EquationSink& s, F&& tie) {
  const bool holds = NeedsHydraulicFlows(m, s) && TakesVapour(m, s) && !NoFeedsOnStage(m, s);
  for (int k : OneTo(holds ? 1 : 0))
    if (VQ_PROPS_VAPOR* vapour = s.Element(m.PVAPHYT, k)) tie(*vapour);
}

// The hydraulic vapour mixes the inlet vapour, the vapour of every feed on the stage and every
// connection of FON that PUMPAB names. It is built with feeds on the stage on a stage that takes
// vapour, for hydraulics options 0 to 6 (0 included, unlike the property model's test), a
// Murphree efficiency or flooding on a stage of type 0.
bool MixesHydraulicVapour(Stage& m, EquationSink& s) {
  const int passes = Passes(m, s);
  return (s.Decide("NHYPASS", passes >= 0 && passes < 7) || s.Is(m.EFFTYPE, "Murphree") ||
          (s.Is(m.FLOOD_CALC, "Yes") && s.Decide("STAGETYPE", Type(m, s) == 0))) &&
         TakesVapour(m, s) && !NoFeedsOnStage(m, s);
}

// Statements 273 to 276. A PUMPAB name that is no connection of FON, or a component that
// COMPKOVEL lacks, names a member that does not exist and fails the pass.
void HydraulicVapour(Stage& m, EquationSink& s) {
  const WVValue& feeds = s.Value(m.ONS);
  const WVValue& pumped = s.Value(m.PUMPAB);
  auto feedSum = [&](auto&& item) { return Sum(s, feeds, item); };
  auto pumpedSum = [&](auto&& item) { return Sum(s, pumped, [&](const char* c) { return item(m.FON.CONNECTION(c)); }); };
  Eq(s, 110, 273,
     m.FV_HYT - (m.VAPIN.F + feedSum([&](const char* f) { return Expr(m.FV_ON(f)); }) +
                 pumpedSum([](VQ_MATERIALPORT& c) { return Expr(c.F); })));
  for (VQ_StringSetIter c(Names(s, m.ComponentList())); c.Next();) {
    const char* i = s.Value(c);
    Eq(s, 110, 274,
       (m.FV_HYT + *m.EPS) * m.Y_HYT(i) -
           ((m.VAPIN.F + *m.EPS) * m.VAPIN.Z(i) + feedSum([&](const char* f) { return m.FV_ON(f) * m.Y_ON(i, f); }) +
            pumpedSum([&](VQ_MATERIALPORT& p) { return p.F * p.Z(i); })));
  }
  Eq(s, 110, 275,
     (m.FV_HYT + *m.EPS) * m.HV_HYT -
         ((m.VAPIN.F + *m.EPS) * m.VAPIN.H + feedSum([&](const char* f) { return m.FV_ON(f) * m.HV_ON(f); }) +
          pumpedSum([](VQ_MATERIALPORT& p) { return p.F * p.H; })));
  Eq(s, 110, 276, m.PV_HYT - m.P);
}

}  // namespace

void HydraulicFlowsAndVapour(Stage& m, EquationSink& s) {
  if (TakesVapour(m, s)) {
    if (NeedsHydraulicFlows(m, s)) {
      HydraulicLiquid(m, s);
      // Without feeds on the stage the hydraulic vapour is the inlet vapour.
      if (NoFeedsOnStage(m, s)) {
        Eq(s, 103, 263, m.RHOVHYT - m.RHOVIN);
        Eq(s, 103, 264, m.MWVHYT - m.MWVIN);
        Eq(s, 103, 265, m.FV_HYT - m.VAPIN.F);
      }
    }
  } else {
    Eq(s, 103, 266, Zero(m.VAPIN.F));
  }
  VapourModelTie(m, s, [&](VQ_PROPS_VAPOR& v) { Eq(s, 104, 267, v.T - m.TV_HYT); });
  VapourModelTie(m, s, [&](VQ_PROPS_VAPOR& v) { Eq(s, 105, 268, v.P - m.PV_HYT); });
  VapourModelTie(m, s, [&](VQ_PROPS_VAPOR& v) {
    for (VQ_StringSetIter c = Common(Names(s, v.ComponentList()), s.Value(m.COMPKOVEL)); c.Next();)
      Eq(s, 106, 269, v.Y()(s.Value(c)) - m.Y_HYT(s.Value(c)));
  });
  VapourModelTie(m, s, [&](VQ_PROPS_VAPOR& v) { Eq(s, 107, 270, v.HV() - m.HV_HYT); });
  VapourModelTie(m, s, [&](VQ_PROPS_VAPOR& v) { Eq(s, 108, 271, v.RHOV() - m.RHOVHYT); });
  VapourModelTie(m, s, [&](VQ_PROPS_VAPOR& v) { Eq(s, 109, 272, v.MWV() - m.MWVHYT); });
  if (MixesHydraulicVapour(m, s)) HydraulicVapour(m, s);
}

}  // namespace vq_stage
