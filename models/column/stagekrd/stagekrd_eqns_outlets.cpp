// Statements 37 to 57: the outlet vapour's property links, the vapour outlet port with its
// run-time reverse-flow chains, the reverse state of the vapour inlet, and the liquid outlet.
#include "stagekrd_eqns.h"

namespace vq_stagekrd {
namespace {

// Whether feeds enter above the stage: the set differs from the empty set.
bool FeedsAbove(Stage& m, EquationSink& s) { return s.Decide("ABOVES", SizeOfSet(s.Value(m.ABOVES)) != 0); }

}  // namespace

// Feeds above the stage mix into the vapour after it leaves, so the outlet needs property elements
// of its own, at the stage's pressure. VapourOutletPort sets no outlet temperature in that case;
// OUT_VAP.T is tied through the T and HV links here. Without such feeds nothing is stated and the
// port takes the stage's vapour.
void OutletVapourProperties(Stage& m, EquationSink& s) {
  ForElement(s, FeedsAbove(m, s), m.PVAPOUT2, [&](auto& v) { Eq(s, 37, 99, v.T - m.OUT_VAP.T); });
  ForElement(s, FeedsAbove(m, s), m.PVAPOUT2, [&](auto& v) { Eq(s, 38, 100, v.P - m.P); });
  ForElement(s, FeedsAbove(m, s), m.PVAPOUT2, [&](auto& v) {
    ForEach(s, Common(Names(s, v.ComponentList()), Names(s, m.OUT_VAP.ComponentList())),
            [&](const char* c) { Eq(s, 39, 101, v.Y()(c) - m.OUT_VAP.Z(c)); });
  });
  ForElement(s, FeedsAbove(m, s), m.PVAPOUT2, [&](auto& v) { Eq(s, 40, 102, v.HV() - m.OUT_VAP.H); });
  // VapourOutletPort takes the outlet's volume from this density in statement 114.
  ForElement(s, FeedsAbove(m, s), m.PVAPOUT2, [&](auto& v) { Eq(s, 41, 103, v.RHOV() - m.RHO_OUT_VAP); });
  ForElement(s, FeedsAbove(m, s), m.PVAPOUT2, [&](auto& v) { Eq(s, 42, 104, v.MWV() - m.MW_OUT_VAP); });
}

// Three cases: feeds above a stage other than the first are mixed into the outlet; on stage 1 they
// count in the flow, while composition, enthalpy and volume stay the stage's; without them the
// outlet is the stage's vapour less the side draws, and its temperature is stated too.
void VapourOutletPort(Stage& m, EquationSink& s) {
  const WVValue& aboves = s.Value(m.ABOVES);
  auto draws = [&] { return SumConnections(s, m.VAPDRAW, VQ_StringSetIter(s.Value(m.VAPDRAW.ConnectionSet())),
                                           [](auto& v) { return Expr(v.F); }); };
  auto above = [&] { return Sum(s, aboves, [&](const char* a) { return Expr(m.FV_AB(a)); }); };
  // What the feeds above bring of a quantity (a composition or the enthalpy).
  auto aboveOf = [&](auto&& x) { return Sum(s, aboves, [&](const char* a) { return m.FV_AB(a) * x(a); }); };
  // Outlet flow equals the stage's vapour plus the feeds' vapour less the side draws: 100 + 5 - 10
  // = 95. It is built as a residual for statements 105 and 119.
  auto outflow = [&] { return m.OUT_VAP.F + (draws() - (m.FV_OUT + above())); };
  // The flow of the outlet may turn: the first alternative mixes its reverse state with the feeds
  // above, the second takes the feeds above alone, the third the stage's vapour with them.
  auto chain = [&](const char* outer, const char* inner, const int (&numbers)[3], VQ_VarParam& out,
                   VQ_VarParam& reverse, VQ_VarParam& own, auto&& x) {
    // These conditions go into the equations and are decided on the flow while solving, unlike the
    // C++ tests around them, so all three alternatives are stated and each If needs its EndIf.
    s.If(outer, Cmp(10, m.OUT_VAP.F, I(0)));
    // With reverse flow both F and FV_OUT - draws are negative. For F = -20 and feeds of 5 the
    // latter is -25, so out * 25 = 20 * reverse + 5 * x; reverse = 0.4 and x = 0.9 give 0.5.
    Eq(s, 43, numbers[0], out * (m.FV_OUT - draws()) + (aboveOf(x) - m.OUT_VAP.F * reverse));
    s.Else();
    s.If(inner, And(Cmp(11, m.OUT_VAP.F, I(0)), Cmp(12, m.OUT_VAP.F, above())));
    // The outlet carries less than the feeds bring, so no stage vapour reaches it. EPS keeps a
    // term in out when the feeds bring no vapour.
    Eq(s, 43, numbers[1],
       out * (above() + *m.EPS) - Sum(s, aboves, [&](const char* a) { return (m.FV_AB(a) + *m.EPS) * x(a); }));
    s.Else();
    // Normal upward flow: 90 of stage vapour at 0.5 and 10 of feed vapour at 0.9 give 54 / 100 =
    // 0.54.
    Eq(s, 43, numbers[2], out * m.OUT_VAP.F - ((m.FV_OUT - draws()) * own + aboveOf(x)));
    s.EndIf();
    s.EndIf();
  };

  const bool feedsAbove = FeedsAbove(m, s);
  if (feedsAbove && !s.Decide("STAGENUMBER is 1", s.Value(m.STAGENUMBER) == 1)) {
    Eq(s, 43, 105, outflow());
    // REVERSEFLOW is optional, so the link test must come before it is dereferenced. Passes 0 and
    // 7 are those whose pressure drop comes from the orifice statements, which have the signed
    // form for reverse flow.
    const bool reverse = s.Linked(m.REVERSEFLOW) && s.Decide("REVERSEFLOW", s.Value(*m.REVERSEFLOW)) &&
                         s.Decide("NHYPASS in 0, 7", InSet(s.Value(m.NHYPASS), VQ_IntSetValue("0\"7\"")));
    if (reverse) {
      ForEach(s, VQ_StringSetIter(Components(s, m)), [&](const char* c) {
        chain("VQ_If27", "VQ_If28", {106, 107, 108}, m.OUT_VAP.Z(c), m.OUT_VAP.Z_REV(c), m.Y(c),
              [&](const char* a) -> VQ_VarParam& { return m.Y_AB(c, a); });
      });
      chain("VQ_If29", "VQ_If30", {109, 110, 111}, m.OUT_VAP.H, m.OUT_VAP.H_REV, m.HV,
            [&](const char* a) -> VQ_VarParam& { return m.HV_AB(a); });
    } else {
      ForEach(s, VQ_StringSetIter(Components(s, m)), [&](const char* c) {
        // The same balance as the chain's third alternative, stated without a run-time choice
        // because the flow is not allowed to turn.
        Eq(s, 43, 112,
           m.OUT_VAP.F * m.OUT_VAP.Z(c) -
               ((m.FV_OUT - draws()) * m.Y(c) + aboveOf([&](const char* a) -> VQ_VarParam& { return m.Y_AB(c, a); })));
      });
      Eq(s, 43, 113,
         (m.OUT_VAP.F + *m.EPS) * m.OUT_VAP.H -
             ((m.FV_OUT - draws()) * m.HV + aboveOf([&](const char* a) -> VQ_VarParam& { return m.HV_AB(a); })));
    }
    // The volume is the reciprocal of the mixed vapour's density, not of the stage's RHOV as in
    // statement 122.
    Eq(s, 43, 114, R(1.0) - m.OUT_VAP.V * m.RHO_OUT_VAP);
  } else {
    if (!feedsAbove) {
      // The vapour leaves at its own TV_OUT under a vapour efficiency, at T_EQ under a liquid one,
      // otherwise at T; VapourDraw follows the same rule for its draws.
      if (s.Is(m.THERMALEFFTYPE, "Vapor")) Eq(s, 43, 115, m.OUT_VAP.T - m.TV_OUT);
      else if (s.Is(m.THERMALEFFTYPE, "Liquid")) Eq(s, 43, 116, m.OUT_VAP.T - m.T_EQ);
      else Eq(s, 43, 117, m.OUT_VAP.T - m.T);
      Eq(s, 43, 118, m.OUT_VAP.F + (draws() - m.FV_OUT));
    } else {
      // Reached on stage 1 with feeds above.
      Eq(s, 43, 119, outflow());
    }
    ForEach(s, Common(Names(s, m.OUT_VAP.ComponentList()), Components(s, m)),
            [&](const char* c) { Eq(s, 43, 120, m.OUT_VAP.Z(c) - m.Y(c)); });
    Eq(s, 43, 121, m.OUT_VAP.H - m.HV);
    Eq(s, 43, 122, R(1.0) - m.OUT_VAP.V * m.RHOV);
  }

  // The vapour inlet's reverse state is the outlet's.
  ForEach(s, Common(Names(s, m.IN_VAP.ComponentList()), Names(s, m.OUT_VAP.ComponentList())),
          [&](const char* c) { Eq(s, 44, 123, m.IN_VAP.Z_REV(c) - m.OUT_VAP.Z(c)); });
  Eq(s, 45, 124, m.IN_VAP.H_REV - m.OUT_VAP.H);
  // Unlike composition and enthalpy, the reverse temperature is the stage's T and not OUT_VAP.T,
  // which can differ from it.
  Eq(s, 46, 125, m.IN_VAP.T_REV - m.T);
  Eq(s, 47, 126, R(-1.0) + m.IN_VAP.FRAC_REV);
}

// Under a "Liquid" efficiency the leaving liquid mixes equilibrium liquid with bypass, so PLIQOUT
// gives its properties at TL_OUT and the mixed X. Under "Vapor" the equilibrium values are copied;
// without an efficiency statements 48 to 55 state nothing.
void LiquidOutlet(Stage& m, EquationSink& s) {
  auto liquidBypass = [&] { return s.Is(m.THERMALEFFTYPE, "Liquid"); };
  ForElement(s, liquidBypass(), m.PLIQOUT, [&](auto& l) { Eq(s, 48, 127, l.T - m.TL_OUT); });
  ForElement(s, liquidBypass(), m.PLIQOUT, [&](auto& l) { Eq(s, 49, 128, l.P - m.P); });
  ForElement(s, liquidBypass(), m.PLIQOUT, [&](auto& l) {
    ForEach(s, Common(Names(s, l.ComponentList()), Components(s, m)),
            [&](const char* c) { Eq(s, 50, 129, l.X()(c) - m.X(c)); });
  });
  ForElement(s, liquidBypass(), m.PLIQOUT, [&](auto& l) { Eq(s, 51, 130, l.HL() - m.HL); });
  ForElement(s, liquidBypass(), m.PLIQOUT, [&](auto& l) { Eq(s, 52, 131, l.RHOL() - m.RHOL); });
  ForElement(s, liquidBypass(), m.PLIQOUT, [&](auto& l) { Eq(s, 53, 132, l.MWL() - m.MWL); });
  ForElement(s, liquidBypass(), m.PLIQOUT, [&](auto& l) { Eq(s, 54, 133, l.RHOML() - m.RHOML); });

  // The liquid leaving: the equilibrium liquid with the bypass at the inlet states, the feeds on
  // the stage neither flashed nor all vapour taken whole.
  if (s.Is(m.THERMALEFFTYPE, "Liquid")) {
    const WVValue& ons = s.Value(m.ONS);
    const WVValue& aboves = s.Value(m.ABOVES);
    // Sums one quantity, heat or a component, over the liquid entering: flashed feeds on and above
    // the stage, unflashed feeds and the liquid inlet. The callers multiply it by 1 -
    // EFF_THERMAL_LIQ, the part that bypasses equilibrium.
    auto inlet = [&](auto&& onStage, auto&& above, auto&& unflashed, Expr port) {
      return (Sum(s, ons, onStage) + Sum(s, aboves, above)) +
             (SumConnections(s, m.FON, Remaining(s.Value(m.ONS_TOT), ons, s.Value(m.ONSVAP)), unflashed) + port);
    };
    Eq(s, 55, 134, m.FL_OUT - (m.FL_OUT_EQ + m.FL_BYPASS));
    // With EFF_THERMAL_LIQ = 0.8, an inlet heat of -6000 adds -1200; 90 of equilibrium liquid at
    // -100 adds -9000, so HL is -102 for FL_OUT = 100. EPS on both sides leaves HL = HL_EQ when
    // the flows vanish.
    Eq(s, 55, 135,
       (m.FL_OUT + *m.EPS) * m.HL -
           ((m.FL_OUT_EQ + *m.EPS) * m.HL_EQ +
            (I(1) - m.EFF_THERMAL_LIQ) * inlet([&](const char* o) { return m.FL_ON(o) * m.HL_ON(o); },
                                               [&](const char* a) { return m.FL_AB(a) * m.HL_AB(a); },
                                               [](auto& f) { return f.F * f.H; }, m.IN_LIQ.F * m.IN_LIQ.H)));
    ForEach(s, VQ_StringSetIter(Components(s, m)), [&](const char* c) {
      Eq(s, 55, 136,
         (m.FL_OUT + *m.EPS) * m.X(c) -
             ((m.FL_OUT_EQ + *m.EPS) * m.X_EQ(c) +
              (I(1) - m.EFF_THERMAL_LIQ) * inlet([&](const char* o) { return m.FL_ON(o) * m.X_ON(c, o); },
                                                 [&](const char* a) { return m.FL_AB(a) * m.X_AB(c, a); },
                                                 [&](auto& f) { return f.F * f.Z(c); }, m.IN_LIQ.F * m.IN_LIQ.Z(c))));
    });
  } else if (s.Is(m.THERMALEFFTYPE, "Vapor")) {
    ForEach(s, VQ_StringSetIter(Components(s, m)), [&](const char* c) { Eq(s, 55, 137, m.X(c) - m.X_EQ(c)); });
    Eq(s, 55, 138, m.FL_OUT - m.FL_OUT_EQ);
    Eq(s, 55, 139, m.TL_OUT - m.T_EQ);
    // These copies supply the densities and weight that the holdup statements read, since PLIQOUT
    // is not used here.
    Eq(s, 55, 140, m.RHOL - m.RHOL_EQ);
    Eq(s, 55, 141, m.RHOML - m.RHOML_EQ);
    Eq(s, 55, 142, m.HL - m.HL_EQ);
    Eq(s, 55, 143, m.MWL - m.MWL_EQ);
  }

  if (s.Is(m.THERMALEFFTYPE, "Liquid")) Eq(s, 56, 144, m.OUT_LIQ.T - m.TL_OUT);
  else if (s.Is(m.THERMALEFFTYPE, "Vapor")) Eq(s, 56, 145, m.OUT_LIQ.T - m.T_EQ);
  else Eq(s, 56, 146, m.OUT_LIQ.T - m.T);

  // With the free-water outlet connected the liquid outlet carries the first liquid.
  const bool water = s.Decide("OUT_WD.CONNECTED", s.Value(m.OUT_WD.IsConnected()));
  const WVValue& draws = s.Value(m.LIQDRAW.ConnectionSet());
  // What leaves other than through the outlet, less FL_OUT: with FL_OUT = 100, a draw of 15 and an
  // FL_OVER of 2 this is -83, and statement 154 gives OUT_LIQ.F = 83.
  Expr drawn = Sum(s, draws, [&](const char* d) { return Expr(m.FL_OVER(d)); }) +
               (SumConnections(s, m.LIQDRAW, VQ_StringSetIter(draws), [](auto& d) { return Expr(d.F); }) - m.FL_OUT);
  // Number and variable are chosen by the same flag and must stay paired: 147 to 150 use liquid 1,
  // 151 to 154 the stage's whole liquid.
  Eq(s, 57, water ? 147 : 151, m.OUT_LIQ.H - (water ? m.HL1 : m.HL));
  ForEach(s, Common(Names(s, m.OUT_LIQ.ComponentList()), Components(s, m)),
          [&](const char* c) { Eq(s, 57, water ? 148 : 152, m.OUT_LIQ.Z(c) - (water ? m.X1(c) : m.X(c))); });
  Eq(s, 57, water ? 149 : 153, R(1.0) - m.OUT_LIQ.V * (water ? m.RHOL1 : m.RHOL));
  // The free water also comes out of FL_OUT, so its flow and WD_OVER are taken off: 83 less 8
  // leaves 75.
  if (water) Eq(s, 57, 150, m.OUT_WD.F + m.WD_OVER + (m.OUT_LIQ.F + drawn));
  else Eq(s, 57, 154, m.OUT_LIQ.F + drawn);
}

}  // namespace vq_stagekrd
