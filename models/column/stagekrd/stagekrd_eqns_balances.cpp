// Statements 28 to 36: the component and energy balances in their three flow forms, the bypass
// flows of a thermal efficiency, the outlet vapour's property links and the vapour leaving.
#include "stagekrd_eqns.h"

namespace vq_stagekrd {
namespace {

// The forms of the balances, chosen while building: reverse flow splits both vapour flows by
// their sign; the vapour from above then takes the outlet's state, or its reverse state when no
// feed enters above.
enum class Flow { Forward, ReverseWithFeedsAbove, ReverseAlone };

Flow FlowForm(Stage& m, EquationSink& s) {
  if (!s.Linked(m.REVERSEFLOW) || !s.Decide("REVERSEFLOW", s.Value(*m.REVERSEFLOW))) return Flow::Forward;
  if (s.Decide("ABOVES", SizeOfSet(s.Value(m.ABOVES)) != 0)) return Flow::ReverseWithFeedsAbove;
  return Flow::ReverseAlone;
}

Expr Accumulation(Stage& m, VQ_Variable& holdup) { return der(holdup) * (I(3600) / m.TIMESCALER); }

// SIGMA over a multiport's own connections of item(connection): the lists whose items hold two
// members of the connection run over the set intersected with itself, which is the set.
template <class MP, class F>
Expr EachConnection(EquationSink& s, MP& port, F&& item) {
  const WVValue& names = s.Value(port.ConnectionSet());
  return SumConnections(s, port, Common(names, names), item);
}

void ComponentBalances(Stage& m, EquationSink& s, Flow flow) {
  ForEach(s, VQ_StringSetIter(Components(s, m)), [&](const char* c) {
    Expr relief = EachConnection(s, m.RELIEF, [&](auto& r) { return r.F * r.Z(c); });
    Expr feeds = EachConnection(s, m.FON, [&](auto& f) { return f.F * f.Z(c); });
    auto above = [&] { return Sum(s, s.Value(m.ABOVES), [&](const char* a) { return m.FL_AB(a) * m.X_AB(c, a); }); };
    if (flow == Flow::Forward) {
      Eq(s, 28, 72,
         relief + Accumulation(m, m.MC(c)) +
             (m.FV_OUT * m.Y(c) +
              (m.FL_OUT * m.X(c) - (m.IN_LIQ.F * m.IN_LIQ.Z(c) + m.IN_VAP.F * m.IN_VAP.Z(c) + (feeds + above())))));
      return;
    }
    const bool withAbove = flow == Flow::ReverseWithFeedsAbove;
    Expr in = m.IN_LIQ.F * m.IN_LIQ.Z(c) + Max(0, m.IN_VAP.F) * m.IN_VAP.Z(c) + Min(0, m.IN_VAP.F) * m.OUT_VAP.Z(c) -
              Max(0, m.FV_OUT) * m.Y(c) - Min(0, m.FV_OUT) * (withAbove ? m.OUT_VAP.Z(c) : m.OUT_VAP.Z_REV(c)) + feeds;
    if (withAbove) in = in + above();
    Eq(s, 28, withAbove ? 74 : 76, Accumulation(m, m.MC(c)) + (relief + (m.FL_OUT * m.X(c) - in)));
  });
}

void EnergyBalance(Stage& m, EquationSink& s, Flow flow) {
  Expr relief = Sum(s, s.Value(m.RELIEF.ConnectionSet()), [&](const char* r) { return Expr(m.RELIEF.CONNECTION(r).F); }) * m.HV;
  Expr feeds = EachConnection(s, m.FON, [&](auto& f) { return f.F * f.H; });
  auto above = [&] { return Sum(s, s.Value(m.ABOVES), [&](const char* a) { return m.FL_AB(a) * m.HL_AB(a); }); };
  Expr in = m.Q - m.QENV + m.IN_LIQ.F * m.IN_LIQ.H;
  if (flow == Flow::Forward) {
    in = in + m.IN_VAP.F * m.IN_VAP.H - m.FL_OUT * m.HL - m.FV_OUT * m.HV + feeds + above();
    Eq(s, 28, 73, Accumulation(m, m.E) + (relief - in));
    return;
  }
  const bool withAbove = flow == Flow::ReverseWithFeedsAbove;
  in = in - m.FL_OUT * m.HL + Max(0, m.IN_VAP.F) * m.IN_VAP.H + Min(0, m.IN_VAP.F) * m.OUT_VAP.H -
       Max(0, m.FV_OUT) * m.HV - Min(0, m.FV_OUT) * (withAbove ? m.OUT_VAP.H : m.OUT_VAP.H_REV) + feeds;
  if (withAbove) in = in + above();
  Eq(s, 28, withAbove ? 75 : 77, Accumulation(m, m.E) + (relief - in));
}

// The feeds on the stage that are neither flashed nor all vapour.
VQ_StringSetIter UnflashedFeeds(Stage& m, EquationSink& s) {
  return Remaining(s.Value(m.ONS_TOT), s.Value(m.ONS), s.Value(m.ONSVAP));
}

}  // namespace

void Balances(Stage& m, EquationSink& s) {
  const Flow flow = FlowForm(m, s);
  ComponentBalances(m, s, flow);
  EnergyBalance(m, s, flow);
}

void BypassAndOutletVapour(Stage& m, EquationSink& s) {
  const WVValue& ons = s.Value(m.ONS);
  const WVValue& onsVapour = s.Value(m.ONSVAP);
  const WVValue& aboves = s.Value(m.ABOVES);
  auto vapourFeeds = [&](auto&& item) { return SumConnections(s, m.FON, VQ_StringSetIter(onsVapour), item); };

  // The bypass is the fraction one less the efficiency of all of the phase entering.
  if (s.Is(m.THERMALEFFTYPE, "Vapor")) {
    Eq(s, 29, 78,
       m.FV_BYPASS - (R(1.0) - m.EFF_THERMAL_VAP) *
                         (m.IN_VAP.F + Sum(s, ons, [&](const char* o) { return Expr(m.FV_ON(o)); }) +
                          vapourFeeds([](auto& v) { return Expr(v.F); })));
    Eq(s, 29, 79, Zero(m.FL_BYPASS));
  } else if (s.Is(m.THERMALEFFTYPE, "Liquid")) {
    Eq(s, 29, 80,
       m.FL_BYPASS - (R(1.0) - m.EFF_THERMAL_LIQ) *
                         (m.IN_LIQ.F + Sum(s, ons, [&](const char* o) { return Expr(m.FL_ON(o)); }) +
                          (Sum(s, aboves, [&](const char* a) { return Expr(m.FL_AB(a)); }) +
                           SumConnections(s, m.FON, UnflashedFeeds(m, s), [](auto& f) { return Expr(f.F); }))));
    Eq(s, 29, 81, Zero(m.FV_BYPASS));
  } else if (s.Is(m.THERMALEFFTYPE, "None")) {
    Eq(s, 29, 82, Zero(m.FV_BYPASS));
    Eq(s, 29, 83, Zero(m.FL_BYPASS));
  }

  auto vapourBypass = [&] { return s.Is(m.THERMALEFFTYPE, "Vapor"); };
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 30, 84, v.T - m.TV_OUT); });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 31, 85, v.P - m.P); });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) {
    ForEach(s, Common(Names(s, v.ComponentList()), Components(s, m)),
            [&](const char* c) { Eq(s, 32, 86, v.Y()(c) - m.Y(c)); });
  });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 33, 87, v.HV() - m.HV); });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 34, 88, v.RHOV() - m.RHOV); });
  ForElement(s, vapourBypass(), m.PVAPOUT, [&](auto& v) { Eq(s, 35, 89, v.MWV() - m.MWV); });

  // The vapour leaving: the equilibrium vapour with the bypass at its inlet states, or the
  // equilibrium vapour itself when the liquid bypasses.
  if (s.Is(m.THERMALEFFTYPE, "Vapor")) {
    Eq(s, 36, 90, m.FV_OUT - (m.FV_OUT_EQ + m.FV_BYPASS));
    Eq(s, 36, 91,
       m.FV_OUT * m.HV -
           (m.FV_OUT_EQ * m.HV_EQ +
            (I(1) - m.EFF_THERMAL_VAP) * (Sum(s, ons, [&](const char* o) { return m.FV_ON(o) * m.HV_ON(o); }) +
                                              vapourFeeds([](auto& v) { return v.F * v.H; }) +
                                          m.IN_VAP.F * m.IN_VAP.H)));
    ForEach(s, VQ_StringSetIter(Components(s, m)), [&](const char* c) {
      Eq(s, 36, 92,
         (m.FV_OUT + *m.EPS) * m.Y(c) -
             ((m.FV_OUT_EQ + *m.EPS) * m.Y_EQ(c) +
              (I(1) - m.EFF_THERMAL_VAP) * (Sum(s, ons, [&](const char* o) { return m.FV_ON(o) * m.Y_ON(c, o); }) +
                                                vapourFeeds([&](auto& v) { return v.F * v.Z(c); }) +
                                            m.IN_VAP.F * m.IN_VAP.Z(c))));
    });
  } else if (s.Is(m.THERMALEFFTYPE, "Liquid")) {
    Eq(s, 36, 93, m.FV_OUT - m.FV_OUT_EQ);
    ForEach(s, VQ_StringSetIter(Components(s, m)), [&](const char* c) { Eq(s, 36, 94, m.Y(c) - m.Y_EQ(c)); });
    Eq(s, 36, 95, m.HV - m.HV_EQ);
    Eq(s, 36, 96, m.RHOV - m.RHOV_EQ);
    Eq(s, 36, 97, m.MWV - m.MWV_EQ);
    Eq(s, 36, 98, m.TV_OUT - m.T_EQ);
  }
}

}  // namespace vq_stagekrd
