// Statements 1 to 23: inlet ties, the distillate connections, total holdup, the component and
// energy balances of the three flow variants, the holdup split and the internal energy.
#include "stage_eqns.h"

namespace vq_stage {

void InletTiesAndHoldup(Stage& m, EquationSink& s) {
  if (s.Decide("ISEXTERNAL", s.Value(m.ISEXTERNAL))) {
    Eq(s, 1, 1, m.FV_INP - m.VAPIN.F_REV);
    Eq(s, 1, 2, R(-1.0) + m.RHOVIN * m.VAPIN.V);
    // The draw multiports feed the distillate ports that are connected, vapour first.
    if (s.Decide("OUT_VD.CONNECTED", s.Value(m.OUT_VD.CONNECTED)))
      s.connect(1, "distv0", _zqlexpEmptyContainer, m.VAPDRAW, m.OUT_VD);
    if (s.Decide("OUT_LD.CONNECTED", s.Value(m.OUT_LD.CONNECTED)))
      s.connect(1, "distl0", _zqlexpEmptyContainer, m.LIQDRAW, m.OUT_LD);
  }
  Eq(s, 2, 3, m.M - Sum(s, Names(s, m.ComponentList()), [&](const char* i) { return Expr(m.MC(i)); }));
}

Flow BalanceVariant(Stage& m, EquationSink& s) {
  if (!s.Decide("REVERSEFLOW", s.Value(m.REVERSEFLOW))) return Flow::Forward;
  if (s.Decide("ABOVES", SizeOfSet(s.Value(m.ABOVES)) != 0)) return Flow::ReverseWithFeedsAbove;
  return Flow::ReverseAlone;
}

namespace {

// The statements of each flow variant: plain balance, true-component balance and the tie of MC
// to MCP; energy balance of a top stage with decanter and subcooled distillate, general one.
struct Variant {
  int plain, trueComponents, holdupTie, decanterEnergy, energy;
};
Variant StatementsOf(Flow flow) {
  switch (flow) {
    case Flow::Forward: return {4, 5, 6, 7, 8};
    case Flow::ReverseWithFeedsAbove: return {9, 10, 11, 12, 13};
    case Flow::ReverseAlone: break;
  }
  return {14, 15, 16, 17, 18};
}

// SIGMA over a draw multiport's connections of F * Z(i).
template <class MP>
Expr DrawComponent(EquationSink& s, MP& port, const char* i) {
  return SumConnections(s, port, [&](auto& c) { return c.F * c.Z(i); });
}
// The draws of one overflow kind that are connections of their port, found once for all components.
struct Overflow {
  VQ_STRINGSET& draws;
  VQ_VQ_MOMATERIALPORT& port;
  VQ_ARRAY_S<VQ_FLOW_MOL>& over;
};
struct OverflowDraws {
  OverflowDraws(EquationSink& s, const Overflow& o) : kind(o) {
    for (VQ_StringSetIter d = Common(s.Value(o.draws), s.Value(o.port.ConnectionSet())); d.Next();)
      names.push_back(s.Value(d));
  }
  const Overflow& kind;
  std::vector<std::string> names;
};
// SIGMA(for d in DRAWS * PORT.ConnectionSet: OVER(d) * PORT.Connection(d).Z(i)).
Expr OverflowComponent(const OverflowDraws& o, const char* i) {
  ExprList l(EOP_SIGMA);
  for (const std::string& d : o.names) l.add(o.kind.over(d.c_str()) * o.kind.port.CONNECTION(d.c_str()).Z(i));
  return l.end();
}

// What the ports bring and take of component i, by flow variant.
Expr PortComponentFlows(Stage& m, Flow flow, const char* i) {
  if (flow == Flow::Forward)
    return m.LIQIN.F * m.LIQIN.Z(i) + m.VAPIN.F * m.VAPIN.Z(i) - m.LIQOUT.F * m.LIQOUT.Z(i) - m.FV_OUT * m.Y(i);
  Expr in = m.LIQIN.F * m.LIQIN.Z(i) - m.LIQOUT.F * m.LIQOUT.Z(i) + Max(0, m.VAPIN.F) * m.VAPIN.Z(i) +
            Min(0, m.VAPIN.F) * m.VAPOUT.Z(i);
  if (flow == Flow::ReverseWithFeedsAbove)
    return in - Max(0, m.FV_OUT) * m.Y(i) - Min(0, m.FV_OUT) * m.VAPOUT.Z(i);
  return in - Max(0, m.VAPOUT.F) * m.Y(i) - Min(0, m.VAPOUT.F) * m.VAPOUT.Z_REV(i);
}

// The four overflow kinds of the balances, liquid, vapour, liquid 1 and liquid 2.
struct Overflows4 {
  Overflows4(Stage& m, EquationSink& s)
      : kinds{{m.LIQDRAWS, m.LIQDRAW, m.FL_OVER}, {m.VAPDRAWS, m.VAPDRAW, m.FV_OVER},
              {m.LIQ1DRAWS, m.LIQ1DRAW, m.FL1_OVER}, {m.LIQ2DRAWS, m.LIQ2DRAW, m.FL2_OVER}},
        draws{{s, kinds[0]}, {s, kinds[1]}, {s, kinds[2]}, {s, kinds[3]}} {}
  Overflow kinds[4];
  OverflowDraws draws[4];
};

// The right-hand side of component i's balance, less the source terms.
Expr ComponentFlows(Stage& m, EquationSink& s, Flow flow, const Overflows4& o, const char* i) {
  Expr in = PortComponentFlows(m, flow, i) +
            SumConnections(s, m.FON, [&](auto& c) { return c.F * c.Z(i); });
  if (flow != Flow::ReverseAlone)
    in = in + Sum(s, s.Value(m.ABOVES), [&](const char* a) { return m.FL_AB(a) * m.X_AB(i, a); });
  return in - DrawComponent(s, m.LIQDRAW, i) - DrawComponent(s, m.VAPDRAW, i) - DrawComponent(s, m.LIQ1DRAW, i) -
         DrawComponent(s, m.LIQ2DRAW, i) - OverflowComponent(o.draws[0], i) - OverflowComponent(o.draws[1], i) -
         OverflowComponent(o.draws[2], i) - OverflowComponent(o.draws[3], i) - DrawComponent(s, m.RELIEF, i);
}

}  // namespace

void ComponentBalances(Stage& m, EquationSink& s, Flow flow) {
  const Variant v = StatementsOf(flow);
  const Overflows4 overflows(m, s);
  for (VQ_StringSetIter it(Names(s, m.ComponentList())); it.Next();) {
    const char* i = s.Value(it);
    if (s.Is(m.TRUECOMPS, "NO")) {
      Eq(s, 3, v.plain, Accumulation(m, m.MC(i)) - (ComponentFlows(m, s, flow, overflows, i) + m.RATE(i)));
    } else {
      Eq(s, 3, v.trueComponents, Accumulation(m, m.MCP(i)) - (ComponentFlows(m, s, flow, overflows, i) +
                                                              *m.KTC * m.M * m.RATEELEC(i) + m.RATE(i)));
      Eq(s, 3, v.holdupTie, m.MC(i) - (m.MCP(i) * (R(1.0) + m.RATEELEC(i)) + *m.TOL_MCP * m.RATEELEC(i)));
    }
  }
}

namespace {

// The enthalpy the ports and feeds bring, duty and environment heat first.
Expr Inflow(Stage& m, EquationSink& s, Flow flow) {
  Expr in = m.Q + m.QENV;
  if (flow == Flow::Forward) {
    in = in + (m.LIQIN.F * m.LIQIN.H + m.VAPIN.F * m.VAPIN.H) - m.LIQOUT.F * m.LIQOUT.H - m.FV_OUT * m.HV;
  } else {
    in = in + m.LIQIN.F * m.LIQIN.H - m.LIQOUT.F * m.LIQOUT.H + Max(0, m.VAPIN.F) * m.VAPIN.H +
         Min(0, m.VAPIN.F) * m.VAPOUT.H;
    if (flow == Flow::ReverseWithFeedsAbove) in = in - Max(0, m.FV_OUT) * m.HV - Min(0, m.FV_OUT) * m.VAPOUT.H;
    else in = in - Max(0, m.VAPOUT.F) * m.HV - Min(0, m.VAPOUT.F) * m.VAPOUT.H_REV;
  }
  return in + SumConnections(s, m.FON, [](auto& c) { return c.F * c.H; });
}

}  // namespace

void EnergyBalance(Stage& m, EquationSink& s, Flow flow) {
  const Variant v = StatementsOf(flow);
  const bool decanter = s.Decide("DECONE", s.Value(m.DECONE) == 1) && s.Is(m.SCOPT, "Reflux-and-Distillate");
  Expr in = Inflow(m, s, flow);
  if (!decanter) in = in + Sum(s, s.Value(m.ABOVES), [&](const char* a) { return m.FL_AB(a) * m.HL_AB(a); });
  // Relief, accumulation, vapour and liquid draws, nested to the right.
  Expr tail = ConnectionFlows(s, m.RELIEF) * m.HV + Accumulation(m, m.E) +
              (ConnectionFlows(s, m.VAPDRAW) * m.HV + (ConnectionFlows(s, m.LIQDRAW) * m.HL - in));
  Expr overflows = Overflows(s, m.LIQDRAWS, m.FL_OVER) * m.HL + Overflows(s, m.VAPDRAWS, m.FV_OVER) * m.HV;
  if (decanter) {
    Eq(s, 3, v.decanterEnergy,
       overflows + ((ConnectionFlows(s, m.LIQ1DRAW) + ConnectionFlows(s, m.LIQ2DRAW)) * m.HL +
                    (Overflows(s, m.LIQ1DRAWS, m.FL1_OVER) + Overflows(s, m.LIQ2DRAWS, m.FL2_OVER)) * m.HL + tail));
    return;
  }
  auto at = [&](VQ_STRINGSET& draws, VQ_ARRAY_S<VQ_FLOW_MOL>& over, VQ_ENTH_MOL_LIQ& h) {
    return Sum(s, s.Value(draws), [&](const char* d) { return over(d) * h; });
  };
  Eq(s, 3, v.energy,
     SumConnections(s, m.LIQ1DRAW, [&](auto& c) { return c.F * m.HL1; }) +
         SumConnections(s, m.LIQ2DRAW, [&](auto& c) { return c.F * m.HL2; }) +
         (overflows + (at(m.LIQ1DRAWS, m.FL1_OVER, m.HL1) + at(m.LIQ2DRAWS, m.FL2_OVER, m.HL2) + tail)));
}

void HoldupSplitAndInternalEnergy(Stage& m, EquationSink& s) {
  for (VQ_StringSetIter it(Names(s, m.ComponentList())); it.Next();) {
    const char* i = s.Value(it);
    Eq(s, 4, 19, m.MC(i) - (m.MV * m.Y(i) + m.ML * m.X(i)));
  }
  const bool heatCapacity = !s.Is(m.EQHEATCAP, "No");
  const bool apparent = s.Is(m.TRUECOMPS, "No");
  Expr pv = *m.UCF13 * m.P * m.V;
  Expr equipment = m.EQUIPMASS * m.EQUIPCP * m.T / *m.UCF18;
  if (apparent) {
    Expr h = m.MV * m.HV + m.ML * m.HL;
    if (!heatCapacity) Eq(s, 5, 20, m.E + (pv - h));
    else Eq(s, 5, 22, m.E - (h - pv + equipment));
    return;
  }
  // On true components the holdup's enthalpy comes from the true-component flash, which exists
  // only with two phases: any other phase option fails the pass naming the missing element.
  VQ_PROPS_EFLASH_EXT* flash = s.Element(m.PEFLASH2, 1);
  if (!flash) return;
  Expr h = Sum(s, Names(s, m.ComponentList()), [&](const char* i) { return Expr(m.MCP(i)); }) * flash->H;
  if (!heatCapacity) Eq(s, 5, 21, m.E + (pv - h));
  else Eq(s, 5, 23, m.E - (h - pv + equipment));
}

}  // namespace vq_stage
