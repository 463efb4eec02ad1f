// Statements 170 to 174: the energy balance in its four forms, the outlet ports' fractions, the
// pressure balance and the pressure drop by option and block version, with seven of the side's
// procedure calls.
#include "kalorside_eqns.h"

namespace kalorside_eqns {

void EnergyBalance(EquationSink& s, K& m) {
  constexpr int g = 170;
  if (s.Is(m.TRUECOMPS, "Yes") || s.Is(m.SOLIDSPRESENT, "Yes")) {
    // The solids' enthalpy flows enter the balance through the same rows as the Sigma functions.
    Eq(s, g, 222,
       K::kNcOutHeat.List(s, m) + K::kCiOutHeat.List(s, m) + m.Q - m.H_IN * m.IN_F_F - K::kNcInHeat.List(s, m) -
           K::kCiInHeat.List(s, m) + m.H * abs(m.F));
  } else if (s.Is(m.MAINMODEL, "Kalor")) {
    // Without flow the duty says nothing of H: the outlet then takes the other side's temperature.
    s.If("VQ_If15", Cmp(9, abs(m.F), *m.EPS));
    Eq(s, g, 223, m.Q / abs(m.F) - m.H_IN + m.H);
    s.Else();
    Eq(s, g, 224, m.OTHERSIDEOUTT - m.T);
    s.EndIf();
  } else if (s.Is(m.MAINMODEL, "MKalor")) {
    Eq(s, g, 225, m.Q / Max(abs(m.F), *m.EPS) + (m.H - m.H_IN));
  }
}

void PortFractions(EquationSink& s, K& m) {
  if (s.Decide("DECANT", s.Value(m.DECANT))) {
    if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
      Call<226>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.IN_F_AV, m.LF1, m.FRAC_MIN, m.OUT_P_AV); });
    } else if (s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater")) {
      Eq(s, 171, 227, m.VL1F - (m.LF1 + m.VF));
      Call<228>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.IN_F_AV, m.VL1F, m.FRAC_MIN, m.OUT_P_AV); });
    }
    Call<229>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.IN_F_AV, m.LF2, m.FRAC_MIN, m.OUT_WD_AV); });
  } else {
    Eq(s, 171, 230, m.OUT_P_AV - m.IN_F_AV);
  }
  if (Reverse(s, m)) Eq(s, 172, 231, m.OUT_P_AVREV - m.IN_F_AVREV);
  Eq(s, 173, 232, m.OUT_P_P + (m.PDROP - m.IN_F_P));
}

namespace {
constexpr int g = 174;

// abs(flow) + EPS, the flow's magnitude kept off zero.
Expr Magnitude(K& m, VQ_VarParam& flow) { return abs(flow) + *m.EPS; }
// The vapour's mean molar density over the side: half the inlet density times (1 + P_IN / P).
Expr MeanVapourDensity(K& m) { return R(0.5) * (m.RHOV_IN * (R(1.0) + m.P_IN / m.P)); }

// Versions 20 and later: the drop from the inlet flow, through the inlet's molar weight from
// its composition for an unflashed feed without reverse flow, else by the phases.
void FlowRelation(EquationSink& s, K& m, bool reverse) {
  if (!reverse && s.Linked(m.FEEDFLASH) && s.Is(*m.FEEDFLASH, "No")) {
    Call<238>(s, m, [&](ProcedureArgs& a) {
      VQ_StringSetIter c(Names(s, m.ComponentList()));
      a.Argument();
      a.SetDimensionSize(c.Elements());
      while (c.Next()) a.Element(m.Z_IN(s.Value(c)));
      a.Argument(m.MW_IN);
    });
    Eq(s, g, 239, m.PDROPC - (m.C0 * m.MW_IN) * ((m.IN_F_F * Magnitude(m, m.IN_F_F)) * m.IN_F_V));
  } else if (s.Is(m.VALIDPHASES, "Solid-Only")) {
    Eq(s, g, 240, m.PDROPC - ((m.C0 * m.MW_IN) * (m.IN_F_F * Magnitude(m, m.IN_F_F))) / (m.RHO_IN + *m.EPS));
  } else if (s.Is(m.VALIDPHASES, "Vapor-Only")) {
    Eq(s, g, 241, m.PDROPC - ((m.C0 * m.MWV_IN) * (m.F * Magnitude(m, m.F))) / (m.RHOV_IN + *m.EPS));
  } else if (s.Is(m.VALIDPHASES, "Liquid-Only") || s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    Eq(s, g, 242, m.PDROPC - ((m.C0 * m.MWL_IN) * (m.IN_F_F * Magnitude(m, m.IN_F_F))) / (m.RHOL_IN + *m.EPS));
  } else {
    Eq(s, g, 243,
       m.PDROPC - (m.C0 * m.IN_F_F) * ((Magnitude(m, m.IN_F_F) * (m.MWL_IN * m.LF_IN + m.MWV_IN * m.VF_IN)) *
                                       (m.LF_IN / (m.RHOL_IN + *m.EPS) + m.VF_IN / (m.RHOV_IN + *m.EPS))));
  }
}

// Versions before 20: the drop over the side's own flow, by the phases.
void OldFlowRelation(EquationSink& s, K& m) {
  if (s.Is(m.VALIDPHASES, "Vapor-Only")) {
    Eq(s, g, 244, m.PDROPC / Magnitude(m, m.F) - ((m.C0 * m.MWV_IN) * m.F) / MeanVapourDensity(m));
  } else if (s.Is(m.VALIDPHASES, "Liquid-Only") || s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    Eq(s, g, 245, (m.PDROPC * m.RHOL_IN) / Magnitude(m, m.F) - (m.C0 * m.MWL_IN) * m.F);
  } else {
    Eq(s, g, 246,
       m.PDROPC / Magnitude(m, m.F) - m.C0 * (((m.MWL_IN * m.LF_IN) * (m.F * m.LF_IN)) / m.RHOL_IN +
                                              ((m.MWV_IN * m.VF_IN) * (m.F * m.VF_IN)) / MeanVapourDensity(m)));
  }
}
}  // namespace

void PressureDrop(EquationSink& s, K& m) {
  if (s.Is(m.PRESOPT, "Fixed")) {
    if (!Reverse(s, m)) {
      Call<233>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.PDROPR, m.P, *m.P_MIN, m.PDROP); });
    } else {
      Eq(s, g, 234, m.PDROP - m.PDROPR);
    }
  } else if (s.Is(m.PRESOPT, "Calculated")) {
    const bool reverse = Reverse(s, m);
    if (!s.Decide("PDRIVEN", s.Value(m.PDRIVEN))) {
      Call<237>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.PDROPC, m.P, *m.P_MIN, m.PDROP); });
    } else if (reverse) {
      Eq(s, g, 235, m.PDROP - m.PDROPC);
    } else {
      Call<236>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.PDROP, *m.DPMIN, *m.DPMAX, m.PDROPC); });
    }
    if (s.Decide("BLOCKVERSION 20 or more", StringToInt(s.Value(m.BLOCKVERSION)) >= 20)) FlowRelation(s, m, reverse);
    else OldFlowRelation(s, m);
  }
}

}  // namespace kalorside_eqns
