// Statements that the side-stripper reboiler and the refinery-column stage state alike: the
// holdups and the split of the liquid into two phases, the component and energy balances, the
// thermal-efficiency bypass with the outlet phases it mixes, the phase fractions, the duty of the
// heat options and the heat lost to the environment. Each block is a template over the container,
// whose members carry the same names in both, and takes the container's statement numbers and
// groups. The stage also takes vapour from below through an inlet port that the reboiler does not
// have; a block that sums the entering vapour takes that port, or null.
#pragma once
#include <string>

#include "catalogue.h"
#include "helpers.h"
#include "kelbrin_models.h"
#include "kelbrin_procedures.h"
#include "models/column/column_shared.h"
#include "sink.h"

namespace vq_krd {

std::string EqnName(int number);
void Eq(EquationSink& s, int group, int number, const Expr& residual);

// SIGMA over the members of a loop: item(member) for each.
template <class F>
Expr Sum(EquationSink& s, VQ_StringSetIter names, F&& item) {
  return ListOver(EOP_SIGMA, names, [&](VQ_StringSetIter& n) { return item(s.Value(n)); });
}
template <class M>
VQ_StringSetIter Components(EquationSink& s, M& m) {
  return VQ_StringSetIter(s.Value(m.ComponentList().Components()));
}
// The members of a set intersected with itself, as the balances loop over a connection set.
inline VQ_StringSetIter Itself(const WVValue& set) { return Common(set, set); }
// The feeds on the vessel taken whole as liquid: neither flashed (ONS) nor all vapour (ONSVAP).
template <class M>
VQ_StringSetIter LiquidFeeds(EquationSink& s, M& m) {
  return Remaining(s.Value(m.ONS_TOT), s.Value(m.ONS), s.Value(m.ONSVAP));
}

// How the last row of the two-liquid block states the total volume.
enum class TotalVolume {
  OfPhases,     // V - (VL + VV)
  ByFractions,  // V - M * ((LF1 / RHOL1 + LF2 / RHOL2) + VF / RHOV)
};

// The holdups, volumes and the liquid's split: one liquid, statements `one` to `one` + 4; else two
// liquids, `two` to `two` + 15, the mixed liquid's composition once for each component; any other
// phases nothing. All in one group.
template <class M>
void PhaseSplit(EquationSink& s, M& m, int group, int one, int two, TotalVolume volume) {
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
    Eq(s, group, one, m.M - (m.ML + m.MV));
    Eq(s, group, one + 1, m.ML - (m.LF * m.M));
    Eq(s, group, one + 2, m.ML - (m.VL * m.RHOL));
    Eq(s, group, one + 3, m.MV - (m.VV * m.RHOV));
    Eq(s, group, one + 4, m.V - (m.VL + m.VV));
    return;
  }
  if (!s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) return;
  // BETA, the first liquid's share, as one less the second's; the 1e-10 keeps it defined without liquid.
  Eq(s, group, two, m.BETA + (R(-1.0) + (m.LF2 / (R(1e-10) + (m.LF1 + m.LF2)))));
  const std::string mixed = EqnName(two + 1);
  for (VQ_StringSetIter c = Components(s, m); c.Next();) {
    const char* i = s.Value(c);
    s.eq(group, mixed.c_str(), m.X(i) - ((m.BETA * m.X1(i)) + ((I(1) - m.BETA) * m.X2(i))));
  }
  Eq(s, group, two + 2, m.HL - ((m.BETA * m.HL1) + ((I(1) - m.BETA) * m.HL2)));
  Eq(s, group, two + 3, m.M - ((m.ML1 + m.ML2) + m.MV));
  Eq(s, group, two + 4, m.ML - (m.ML1 + m.ML2));
  Eq(s, group, two + 5, m.ML - (m.LF * m.M));
  Eq(s, group, two + 6, m.ML1 - (m.LF1 * m.M));
  Eq(s, group, two + 7, m.ML2 - (m.LF2 * m.M));
  Eq(s, group, two + 8, m.MWL - ((m.BETA * m.MWL1) + ((I(1) - m.BETA) * m.MWL2)));
  Eq(s, group, two + 9, m.ML1 - (m.VL1 * m.RHOL1));
  Eq(s, group, two + 10, m.ML2 - (m.VL2 * m.RHOL2));
  Eq(s, group, two + 11, R(1.0) - (m.RHOL * ((m.BETA / m.RHOL1) + ((I(1) - m.BETA) / m.RHOL2))));
  Eq(s, group, two + 12, m.RHOML - (m.RHOL * m.MWL));
  Eq(s, group, two + 13, m.MV - (m.VV * m.RHOV));
  Eq(s, group, two + 14, m.VL - (m.VL1 + m.VL2));
  if (volume == TotalVolume::OfPhases) Eq(s, group, two + 15, m.V - (m.VL + m.VV));
  else Eq(s, group, two + 15, m.V - (m.M * (((m.LF1 / m.RHOL1) + (m.LF2 / m.RHOL2)) + (m.VF / m.RHOV))));
}

// M - SIGMA(MC(c)) over the components.
template <class M>
void TotalHoldup(EquationSink& s, M& m, int group, int number) {
  Eq(s, group, number, m.M - Sum(s, Components(s, m), [&](const char* c) { return Expr(m.MC(c)); }));
}

// Where the balances and the bypass statements stand, and the holder's inlet of vapour from below.
struct BalanceSites {
  int componentGroup, component;  // once for each component
  int energyGroup, energy;
  VQ_MATERIALPORT* vapourIn;  // null where the holder has none
};

// The dynamic component balances, then the energy balance; each derivative times 3600 / TIMESCALER,
// so that a holdup's rate is per hour like the flows. Relief leaves with the vapour's enthalpy.
template <class M>
void Balances(EquationSink& s, M& m, const BalanceSites& b) {
  const Expr perHour = I(3600) / m.TIMESCALER;
  auto reliefs = [&] { return s.Value(m.RELIEF.ConnectionSet()); };
  auto feeds = [&] { return s.Value(m.FON.ConnectionSet()); };
  for (VQ_StringSetIter c = Components(s, m); c.Next();) {
    const char* i = s.Value(c);
    const Expr relief = Sum(s, Itself(reliefs()), [&](const char* r) {
      auto& port = m.RELIEF.CONNECTION(r);
      return port.F * port.Z(i);
    });
    const Expr onVessel = Sum(s, Itself(feeds()), [&](const char* f) {
      auto& port = m.FON.CONNECTION(f);
      return port.F * port.Z(i);
    });
    const Expr above = Sum(s, VQ_StringSetIter(s.Value(m.ABOVES)), [&](const char* a) { return m.FL_AB(a) * m.X_AB(i, a); });
    const Expr liquid = m.IN_LIQ.F * m.IN_LIQ.Z(i);
    const Expr in = b.vapourIn ? (liquid + (b.vapourIn->F * b.vapourIn->Z(i))) + (onVessel + above)
                               : (liquid + onVessel) + above;
    Eq(s, b.componentGroup, b.component,
       (relief + (der(m.MC(i)) * perHour)) + ((m.FV_OUT * m.Y(i)) + ((m.FL_OUT * m.X(i)) - in)));
  }
  const Expr relief = Sum(s, VQ_StringSetIter(reliefs()), [&](const char* r) { return Expr(m.RELIEF.CONNECTION(r).F); });
  Expr in = (m.Q - m.QENV) + (m.IN_LIQ.F * m.IN_LIQ.H);
  if (b.vapourIn) in = in + (b.vapourIn->F * b.vapourIn->H);
  const Expr onVessel = Sum(s, Itself(feeds()), [&](const char* f) {
    auto& port = m.FON.CONNECTION(f);
    return port.F * port.H;
  });
  const Expr above = Sum(s, VQ_StringSetIter(s.Value(m.ABOVES)), [&](const char* a) { return m.FL_AB(a) * m.HL_AB(a); });
  Eq(s, b.energyGroup, b.energy,
     (der(m.E) * perHour) +
         ((relief * m.HV) - (((((in - (m.FL_OUT * m.HL)) - (m.FV_OUT * m.HV)) + onVessel) + above))));
}

// The vapour entering the equilibrium part, in the bypass order: [vapour in +] SIGMA(ONS FV_ON)
// + SIGMA(ONSVAP FON.F).
template <class M>
Expr EnteringVapour(EquationSink& s, M& m, VQ_MATERIALPORT* vapourIn) {
  const Expr flashed = Sum(s, VQ_StringSetIter(s.Value(m.ONS)), [&](const char* o) { return Expr(m.FV_ON(o)); });
  const Expr whole =
      Sum(s, VQ_StringSetIter(s.Value(m.ONSVAP)), [&](const char* v) { return Expr(m.FON.CONNECTION(v).F); });
  if (vapourIn) return (vapourIn->F + flashed) + whole;
  return flashed + whole;
}

// The bypassed flows of the thermal efficiency, statements `first` to `first` + 5: for "Vapor"
// 1 - EFF_THERMAL_VAP of the entering vapour, for "Liquid" 1 - EFF_THERMAL_LIQ of all entering
// liquid, the other phase's bypass zero; for "None" both zero; any other value nothing.
template <class M>
void Bypass(EquationSink& s, M& m, int group, int first, VQ_MATERIALPORT* vapourIn) {
  if (s.Is(m.THERMALEFFTYPE, "Vapor")) {
    Eq(s, group, first, m.FV_BYPASS - ((R(1.0) - m.EFF_THERMAL_VAP) * EnteringVapour(s, m, vapourIn)));
    Eq(s, group, first + 1, Zero(m.FL_BYPASS));
  } else if (s.Is(m.THERMALEFFTYPE, "Liquid")) {
    const Expr flashed = Sum(s, VQ_StringSetIter(s.Value(m.ONS)), [&](const char* o) { return Expr(m.FL_ON(o)); });
    const Expr above = Sum(s, VQ_StringSetIter(s.Value(m.ABOVES)), [&](const char* a) { return Expr(m.FL_AB(a)); });
    const Expr whole = Sum(s, LiquidFeeds(s, m), [&](const char* f) { return Expr(m.FON.CONNECTION(f).F); });
    Eq(s, group, first + 2,
       m.FL_BYPASS - ((R(1.0) - m.EFF_THERMAL_LIQ) * ((m.IN_LIQ.F + flashed) + (above + whole))));
    Eq(s, group, first + 3, Zero(m.FV_BYPASS));
  } else if (s.Is(m.THERMALEFFTYPE, "None")) {
    Eq(s, group, first + 4, Zero(m.FV_BYPASS));
    Eq(s, group, first + 5, Zero(m.FL_BYPASS));
  }
}

// The vapour leaving: with "Vapor" the equilibrium vapour mixed with the bypass, statements `first`
// to `first` + 2 (the composition once for each component); with "Liquid" the equilibrium vapour
// itself, `first` + 3 to `first` + 8; any other value nothing.
template <class M>
void VapourOutlet(EquationSink& s, M& m, int group, int first, VQ_MATERIALPORT* vapourIn) {
  if (s.Is(m.THERMALEFFTYPE, "Vapor")) {
    Eq(s, group, first, m.FV_OUT - (m.FV_OUT_EQ + m.FV_BYPASS));
    // The entering vapour's flows of one quantity: enthalpy, or a component's fraction.
    auto entering = [&](auto flashed, auto whole, auto inlet) {
      Expr sum = Sum(s, VQ_StringSetIter(s.Value(m.ONS)), flashed) + Sum(s, VQ_StringSetIter(s.Value(m.ONSVAP)), whole);
      return vapourIn ? sum + inlet() : sum;
    };
    const Expr heat = entering([&](const char* o) { return m.FV_ON(o) * m.HV_ON(o); },
                               [&](const char* v) {
                                 auto& port = m.FON.CONNECTION(v);
                                 return port.F * port.H;
                               },
                               [&] { return vapourIn->F * vapourIn->H; });
    Eq(s, group, first + 1, (m.FV_OUT * m.HV) - ((m.FV_OUT_EQ * m.HV_EQ) + ((I(1) - m.EFF_THERMAL_VAP) * heat)));
    const std::string name = EqnName(first + 2);
    for (VQ_StringSetIter c = Components(s, m); c.Next();) {
      const char* i = s.Value(c);
      const Expr flows = entering([&](const char* o) { return m.FV_ON(o) * m.Y_ON(i, o); },
                                  [&](const char* v) {
                                    auto& port = m.FON.CONNECTION(v);
                                    return port.F * port.Z(i);
                                  },
                                  [&] { return vapourIn->F * vapourIn->Z(i); });
      s.eq(group, name.c_str(),
           ((m.FV_OUT + *m.EPS) * m.Y(i)) -
               (((m.FV_OUT_EQ + *m.EPS) * m.Y_EQ(i)) + ((I(1) - m.EFF_THERMAL_VAP) * flows)));
    }
  } else if (s.Is(m.THERMALEFFTYPE, "Liquid")) {
    Eq(s, group, first + 3, m.FV_OUT - m.FV_OUT_EQ);
    const std::string name = EqnName(first + 4);
    for (VQ_StringSetIter c = Components(s, m); c.Next();) s.eq(group, name.c_str(), m.Y(s.Value(c)) - m.Y_EQ(s.Value(c)));
    Eq(s, group, first + 5, m.HV - m.HV_EQ);
    Eq(s, group, first + 6, m.RHOV - m.RHOV_EQ);
    Eq(s, group, first + 7, m.MWV - m.MWV_EQ);
    Eq(s, group, first + 8, m.TV_OUT - m.T_EQ);
  }
}

// The liquid leaving: with "Liquid" the equilibrium liquid mixed with the bypass of all entering
// liquid, statements `first` to `first` + 2; with "Vapor" the equilibrium liquid itself, `first` + 3
// (once for each component) to `first` + 9; any other value nothing.
template <class M>
void LiquidOutlet(EquationSink& s, M& m, int group, int first) {
  if (s.Is(m.THERMALEFFTYPE, "Liquid")) {
    Eq(s, group, first, m.FL_OUT - (m.FL_OUT_EQ + m.FL_BYPASS));
    auto entering = [&](auto flashed, auto above, auto whole, const Expr& inlet) {
      return (Sum(s, VQ_StringSetIter(s.Value(m.ONS)), flashed) + Sum(s, VQ_StringSetIter(s.Value(m.ABOVES)), above)) +
             (Sum(s, LiquidFeeds(s, m), whole) + inlet);
    };
    const Expr heat = entering([&](const char* o) { return m.FL_ON(o) * m.HL_ON(o); },
                               [&](const char* a) { return m.FL_AB(a) * m.HL_AB(a); },
                               [&](const char* f) {
                                 auto& port = m.FON.CONNECTION(f);
                                 return port.F * port.H;
                               },
                               m.IN_LIQ.F * m.IN_LIQ.H);
    Eq(s, group, first + 1,
       ((m.FL_OUT + *m.EPS) * m.HL) - (((m.FL_OUT_EQ + *m.EPS) * m.HL_EQ) + ((I(1) - m.EFF_THERMAL_LIQ) * heat)));
    const std::string name = EqnName(first + 2);
    for (VQ_StringSetIter c = Components(s, m); c.Next();) {
      const char* i = s.Value(c);
      const Expr flows = entering([&](const char* o) { return m.FL_ON(o) * m.X_ON(i, o); },
                                  [&](const char* a) { return m.FL_AB(a) * m.X_AB(i, a); },
                                  [&](const char* f) {
                                    auto& port = m.FON.CONNECTION(f);
                                    return port.F * port.Z(i);
                                  },
                                  m.IN_LIQ.F * m.IN_LIQ.Z(i));
      s.eq(group, name.c_str(),
           ((m.FL_OUT + *m.EPS) * m.X(i)) -
               (((m.FL_OUT_EQ + *m.EPS) * m.X_EQ(i)) + ((I(1) - m.EFF_THERMAL_LIQ) * flows)));
    }
  } else if (s.Is(m.THERMALEFFTYPE, "Vapor")) {
    const std::string name = EqnName(first + 3);
    for (VQ_StringSetIter c = Components(s, m); c.Next();) s.eq(group, name.c_str(), m.X(s.Value(c)) - m.X_EQ(s.Value(c)));
    Eq(s, group, first + 4, m.FL_OUT - m.FL_OUT_EQ);
    Eq(s, group, first + 5, m.TL_OUT - m.T_EQ);
    Eq(s, group, first + 6, m.RHOL - m.RHOL_EQ);
    Eq(s, group, first + 7, m.RHOML - m.RHOML_EQ);
    Eq(s, group, first + 8, m.HL - m.HL_EQ);
    Eq(s, group, first + 9, m.MWL - m.MWL_EQ);
  }
}

// The phase fractions under a thermal efficiency, statements `first` to `first` + 6: the efficient
// phase's fraction against its equilibrium one, then the fractions' sum (two liquids: also the
// liquids' split held at the equilibrium split). Nothing for "None".
template <class M>
void PhaseFractions(EquationSink& s, M& m, int group, int first) {
  if (s.Is(m.THERMALEFFTYPE, "None")) return;
  const Expr vapour = (m.EFF_THERMAL_VAP * m.VF) - (m.VF_EQ * (R(1.0) - ((I(1) - m.EFF_THERMAL_VAP) * m.VF)));
  if (s.Is(m.VALIDPHASES, "Vapor-Liquid")) {
    if (s.Is(m.THERMALEFFTYPE, "Vapor")) Eq(s, group, first, vapour);
    else Eq(s, group, first + 1, (m.EFF_THERMAL_LIQ * m.LF) - (m.LF_EQ * (R(1.0) - ((I(1) - m.EFF_THERMAL_LIQ) * m.LF))));
    Eq(s, group, first + 2, m.LF + (R(-1.0) + m.VF));
    return;
  }
  if (s.Is(m.THERMALEFFTYPE, "Vapor")) {
    Eq(s, group, first + 3, vapour);
  } else {
    Eq(s, group, first + 4,
       (m.EFF_THERMAL_LIQ * (m.LF1 + m.LF2)) -
           ((m.LF1_EQ + m.LF2_EQ) * (R(1.0) - ((I(1) - m.EFF_THERMAL_LIQ) * (m.LF1 + m.LF2)))));
  }
  Eq(s, group, first + 5,
     (m.LF2_EQ * (R(1e-10) + (m.LF1 + m.LF2))) - (m.LF2 * (R(1e-10) + (m.LF1_EQ + m.LF2_EQ))));
  Eq(s, group, first + 6, (m.LF2 + m.VF) + (R(-1.0) + m.LF1));
}

// Where the statements of the heat options stand: each statement's number, 0 for one the holder
// does not state (an option it does not have, or a row only the other container writes).
struct DutySites {
  int group;
  // "Constant duty": the heat inlets give QR while nothing passes on; the specification call;
  // what passes on.
  int inletsGiveDuty, outletIdle, specCall, specId, passOnSpec;
  // "Constant temperature": QR - Q, Q by UA from TMED, what passes on.
  int temperatureDuty, temperatureUA, temperaturePassOn;
  // "LMTD": QR - Q, Q by UA, Q by the medium, the holder's second temperature, the call.
  int lmtdDuty, lmtdUA, lmtdMedium, lmtdSecondTemperature, lmtdCall, lmtdId, lmtdPassOn;
  // "Dynamic": QR - Q, Q by UA from TMED_OUT, the medium's heat balance, what passes on.
  int dynamicDuty, dynamicUA, dynamicMedium, dynamicPassOn;
  // "Condensing": QR - Q, the transferable heat, the medium's latent heat, the smaller, passing on.
  int condensingDuty, condensingTransfer, condensingLatent, condensingSmaller, condensingPassOn;
};

// SIGMA of the heat inlets' duties.
template <class M>
Expr HeatInlets(EquationSink& s, M& m) {
  return Sum(s, VQ_StringSetIter(s.Value(m.IN_HS.ConnectionSet())),
             [&](const char* j) { return Expr(m.IN_HS.CONNECTION(j).Q); });
}
template <class M>
bool PassesOn(EquationSink& s, M& m) {
  return s.Decide("OUT_HS.CONNECTED", s.Value(m.OUT_HS.CONNECTED));
}
template <class M>
void PassOn(EquationSink& s, M& m, int group, int number, VQ_VarParam& duty) {
  if (PassesOn(s, m)) Eq(s, group, number, m.OUT_HS.Q + (duty - HeatInlets(s, m)));
}

// The duty by HEATOPT, compared with the option texts in the order "Constant duty", "Constant
// temperature", "LMTD", "Dynamic", "Condensing" (the last two where the holder states them); the
// first that matches is taken, none leaves the group empty. The LMTD call takes the process's
// temperatures in and out: the holder's inlet and its own, or its own and its second.
template <class M>
void Duty(EquationSink& s, M& m, const DutySites& d, VQ_VarParam& processIn, VQ_VarParam& processOut) {
  const int g = d.group;
  if (s.Is(m.HEATOPT, "Constant duty")) {
    // The heat inlets give the duty while nothing passes on; the flag is read only with inlets.
    const bool inlets = s.Decide("IN_HS", SizeOfSet(s.Value(m.IN_HS.ConnectionSet())) > 0);
    if (inlets && !PassesOn(s, m)) {
      Eq(s, g, d.inletsGiveDuty, m.QR - HeatInlets(s, m));
      Eq(s, g, d.outletIdle, Zero(m.OUT_HS.Q));
    }
    s.call(g, EqnName(d.specCall).c_str(), d.specId, 0, Proc<VQProc_PQSPEC>(5), [&](ProcedureArgs& a) {
      a.Argument(m.QR);
      a.Argument(m.T);
      a.Argument(*m.T_MIN);
      a.Argument(*m.T_MAX);
      a.Argument(*m.DELTA_T);
      a.Argument(m.Q);
    });
    PassOn(s, m, g, d.passOnSpec, m.QR);
  } else if (s.Is(m.HEATOPT, "Constant temperature")) {
    Eq(s, g, d.temperatureDuty, m.QR - m.Q);
    Eq(s, g, d.temperatureUA, m.Q - ((m.UA * *m.UCF6) * (m.TMED - m.T)));
    PassOn(s, m, g, d.temperaturePassOn, m.Q);
  } else if (s.Is(m.HEATOPT, "LMTD")) {
    Eq(s, g, d.lmtdDuty, m.QR - m.Q);
    Eq(s, g, d.lmtdUA, m.Q - ((m.UA * *m.UCF6) * m.LMTD));
    // Only here is the medium's flow kept off zero.
    Eq(s, g, d.lmtdMedium, m.Q - (((Max(m.FL_MED, *m.EPS) * m.HEATCP) * (m.TMED_IN - m.TMED_OUT)) / *m.UCF18));
    if constexpr (requires { m.T_STAGE; }) Eq(s, g, d.lmtdSecondTemperature, m.T_STAGE - m.T);
    s.call(g, EqnName(d.lmtdCall).c_str(), d.lmtdId, 0, Proc<VQProc_PLMTD>(20), [&](ProcedureArgs& a) {
      a.Argument(processIn);
      a.Argument(m.TMED_IN);
      a.Argument(processOut);
      a.Argument(m.TMED_OUT);
      a.Argument(m.LMTDFLOWDIR);
      a.Argument(m.LMTD);
    });
    PassOn(s, m, g, d.lmtdPassOn, m.Q);
  } else if constexpr (requires { m.MASS_MED; }) {
    if (d.dynamicDuty && s.Is(m.HEATOPT, "Dynamic")) {
      Eq(s, g, d.dynamicDuty, m.QR - m.Q);
      Eq(s, g, d.dynamicUA, m.Q - ((m.UA * *m.UCF6) * (m.TMED_OUT - m.T)));
      Eq(s, g, d.dynamicMedium,
         (((m.MASS_MED * m.HEATCP) * (der(m.TMED_OUT) * (I(3600) / m.TIMESCALER))) / *m.UCF18) +
             (m.Q - (((m.FL_MED * m.HEATCP) * (m.TMED_IN - m.TMED_OUT)) / *m.UCF18)));
      PassOn(s, m, g, d.dynamicPassOn, m.Q);
    } else if (d.condensingDuty && s.Is(m.HEATOPT, "Condensing")) {
      Eq(s, g, d.condensingDuty, m.QR - m.Q);
      Eq(s, g, d.condensingTransfer, m.QHT - ((m.UA * *m.UCF6) * (m.TMED - m.T)));
      Eq(s, g, d.condensingLatent, m.QL - ((m.FL_MED * m.LAMBDA_HEAT) * m.MJ_TO_GJ));
      Eq(s, g, d.condensingSmaller, m.Q - Min(m.QHT, m.QL));
      PassOn(s, m, g, d.condensingPassOn, m.Q);
    }
  }
}

// Where the heat-loss statements stand: the area by head type ("Flat", "Elliptical",
// "Hemispherical"), the shell alone (0 where the holder always has heads), the loss, no loss.
struct EnvironmentSites {
  int group;
  const char* const (&heads)[3];
  int shell, loss, none;
};

// With ENVHTTRANS "Yes" the area (with heads when `heads`, by H_TYPE; a head type that is none of
// the three gives no area row) and the loss to the ambient; otherwise no loss.
template <class M>
void EnvironmentLoss(EquationSink& s, M& m, const EnvironmentSites& e, bool heads) {
  if (!s.Is(m.ENVHTTRANS, "Yes")) {
    Eq(s, e.group, e.none, Zero(m.QENV));
    return;
  }
  const vq_column::Vessel vessel{m.AENV, *m.PI, m.DIAM, m.HT};
  if (heads) vq_column::HeadedArea(s, e.group, m.H_TYPE, vessel, e.heads);
  else Eq(s, e.group, e.shell, m.AENV - vq_column::Shell(vessel));
  Eq(s, e.group, e.loss, m.QENV - ((m.UENV * m.AENV) * (*m.UCF6 * (m.T - *m.TAMB))));
}

}  // namespace vq_krd
