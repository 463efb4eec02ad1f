// Groups 68 to 83 of the refinery column's condenser: the vapour entering for a Murphree
// efficiency, the liquid outlet's volume, pressure and temperature, the orifice pressure drop,
// the split and flash of each flashed feed, and the outlet mass flows.
#include "condenserkrd.h"

#include "helpers.h"
#include "kelbrin_procedures.h"

using Krd = VQ_CONDENSERKRD;

namespace {

// Element 1 of the condenser's flash: its inlet-vapour composition takes Y_HYT. A missing
// element (phases neither of the two) fails the pass, naming the array.
template <class A>
void HandOver(EquationSink& s, Krd& m, A& array, const char* name) {
  auto* flash = s.Element(array, 1);
  if (!flash) return;
  for (VQ_StringSetIter c = Common(s.Value(flash->ComponentList().Components()), s.Value(m.ComponentList().Components()));
       c.Next();)
    s.eq(68, name, flash->YHYD(s.Value(c)) - m.Y_HYT(s.Value(c)));
}

}  // namespace

// Group 68, under the Murphree efficiency only.
void Krd::Murphree(EquationSink& s) {
  if (!s.Is(EFFTYPE, "Murphree")) return;
  s.eq(68, "VQ_Eqn113", FV_HYT - ((IN_VAP.F + kFlashVapourFlow.List(s, *this)) + kVapourFeedFlow.List(s, *this)));
  for (VQ_StringSetIter c(s.Value(ComponentList().Components())); c.Next();) {
    const char* i = s.Value(c);
    s.eq(68, "VQ_Eqn114",
         ((FV_HYT + *EPS) * Y_HYT(i)) - ((((IN_VAP.F + *EPS) * IN_VAP.Z(i)) + kFlashVapourComponent.List(s, *this, i)) +
                                         kVapourFeedComponent.List(s, *this, i)));
  }
  const bool vapour = s.Is(THERMALEFFTYPE, "Vapor");
  const bool twoPhase = s.Is(VALIDPHASES, "Vapor-Liquid");
  if (!vapour && twoPhase) HandOver(s, *this, PFLASH2, "VQ_Eqn115");
  else if (!vapour) HandOver(s, *this, PFLASH2W, "VQ_Eqn116");
  else if (twoPhase) HandOver(s, *this, PFLASH2EQ, "VQ_Eqn117");
  else HandOver(s, *this, PFLASH2WEQ, "VQ_Eqn118");
}

// Groups 69 to 75: the liquid outlet, and the pressure drop held non-negative by the limit.
void Krd::LiquidOutlet(EquationSink& s) {
  const bool water = s.Is(VALIDPHASES, "Vapor-Liquid-FreeWater");
  const bool subcooled = s.Is(SUBCOOLED, "Yes");
  if (water && subcooled) {
    s.eq(69, "VQ_Eqn119", R(1.0) - (RHOL_SUB * ((BETA_SUB / RHOL1_SUB) + ((R(1.0) - BETA_SUB) / RHOL2_SUB))));
    s.eq(69, "VQ_Eqn120", R(1.0) - (OUT_LIQ.V * RHOL_SUB));
  } else if (water) {
    s.eq(69, "VQ_Eqn121", R(1.0) - (RHOL * ((BETA / RHOL1) + ((R(1.0) - BETA) / RHOL2))));
    s.eq(69, "VQ_Eqn122", R(1.0) - (OUT_LIQ.V * RHOL));
  } else if (subcooled) {
    s.eq(69, "VQ_Eqn123", R(1.0) - (OUT_LIQ.V * RHOL_SUB));
  } else {
    s.eq(69, "VQ_Eqn124", R(1.0) - (OUT_LIQ.V * RHOL));
  }
  s.eq(70, "VQ_Eqn125", OUT_LIQ.P - P);
  if (subcooled) s.eq(71, "VQ_Eqn126", OUT_LIQ.T - TL_SUB);
  else s.eq(71, "VQ_Eqn127", OUT_LIQ.T - T);
  s.eq(72, "VQ_Eqn128", P + (P_DIFF - IN_VAP.P));
  s.eq(73, "VQ_Eqn129", P_DIFFV - P_DIFF);
  s.eq(74, "VQ_Eqn130", (P_DIFFVP * RHOVIN) - ((IN_VAP.F * (IN_VAP.F + *EPS)) * C0));
  s.call(75, "VQ_Eqn131", 241916144, 0, Proc<VQProc_PLIMIT>(0), [&](ProcedureArgs& a) {
    a.Argument(P_DIFFV);
    a.Argument(*ZERO);
    a.Argument(*LARGE);
    a.Argument(P_DIFFVP);
  });
}

// Groups 76 to 83: each flashed feed split by its own flash at its share of P, then the outlet
// mass flows and, with the thermal efficiency, the condenser at its equilibrium temperature.
void Krd::FeedFlashes(EquationSink& s) {
  const WVValue& feeds = s.Value(ONS);
  for (VQ_StringSetIter f(feeds); f.Next();)
    s.eq(76, "VQ_Eqn132", FL_ON(s.Value(f)) - (LFON(s.Value(f)) * FON.CONNECTION(s.Value(f)).F));
  for (VQ_StringSetIter f(feeds); f.Next();)
    s.eq(77, "VQ_Eqn133", FV_ON(s.Value(f)) - (VFON(s.Value(f)) * FON.CONNECTION(s.Value(f)).F));
  for (VQ_StringSetIter f = Common(s.Value(FON.CONNECTIONS()), feeds); f.Next();)
    s.eq(78, "VQ_Eqn134", FON.CONNECTION(s.Value(f)).H - H_ONC(s.Value(f)));
  for (VQ_StringSetIter f(feeds); f.Next();) s.eq(79, "VQ_Eqn135", P_ONC(s.Value(f)) - (P_RATON(s.Value(f)) * P));
  const WVValue& components = s.Value(ComponentList().Components());
  if (s.Is(VALIDPHASES, "Vapor-Liquid")) {
    for (VQ_StringSetIter f(feeds); f.Next();) {
      const char* n = s.Value(f);
      VQ_PROPS_FLASH2& F = PFLASH2ON(1, n);
      VQ_MATERIALPORT& feed = FON.CONNECTION(n);
      s.eq(80, "VQ_Eqn136", F.T - T_ONC(n));
      s.eq(80, "VQ_Eqn137", F.P - P_ONC(n));
      for (VQ_StringSetIter c = Common(s.Value(F.ComponentList().Components()), s.Value(feed.ComponentList().Components()));
           c.Next();)
        s.eq(80, "VQ_Eqn138", F.Z(s.Value(c)) - feed.Z(s.Value(c)));
      for (VQ_StringSetIter c(components); c.Next();) {
        const char* i = s.Value(c);
        s.eq(80, "VQ_Eqn139", F.Y(i) - Y_ON(i, n));
        s.eq(80, "VQ_Eqn140", F.X(i) - X_ON(i, n));
      }
      s.eq(80, "VQ_Eqn141", F.HL - HL_ON(n));
      s.eq(80, "VQ_Eqn142", F.HV - HV_ON(n));
      s.eq(80, "VQ_Eqn143", F.H - H_ONC(n));
      s.eq(80, "VQ_Eqn144", F.LF - LFON(n));
      s.eq(80, "VQ_Eqn145", F.VF - VFON(n));
    }
  } else if (s.Is(VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    // The flash's two liquids reported as one, mixed by BETAON.
    for (VQ_StringSetIter f(feeds); f.Next();) {
      const char* n = s.Value(f);
      VQ_PROPS_FLASH2W& W = PFLASH2WON(1, n);
      VQ_MATERIALPORT& feed = FON.CONNECTION(n);
      VQ_REALVARIABLE& beta = BETAON(n);
      s.eq(80, "VQ_Eqn146", W.T - T_ONC(n));
      s.eq(80, "VQ_Eqn147", W.P - P_ONC(n));
      for (VQ_StringSetIter c = Common(s.Value(W.ComponentList().Components()), s.Value(feed.ComponentList().Components()));
           c.Next();)
        s.eq(80, "VQ_Eqn148", W.Z(s.Value(c)) - feed.Z(s.Value(c)));
      for (VQ_StringSetIter c(components); c.Next();) {
        const char* i = s.Value(c);
        s.eq(80, "VQ_Eqn149", W.Y(i) - Y_ON(i, n));
        s.eq(80, "VQ_Eqn150", ((beta * W.X1(i)) + ((I(1) - beta) * W.X2(i))) - X_ON(i, n));
      }
      s.eq(80, "VQ_Eqn151", beta + (R(-1.0) + (W.LF2 / (R(1e-10) + (W.LF1 + W.LF2)))));
      s.eq(80, "VQ_Eqn152", W.VF - VFON(n));
      s.eq(80, "VQ_Eqn153", ((beta * W.HL1) + ((I(1) - beta) * W.HL2)) - HL_ON(n));
      s.eq(80, "VQ_Eqn154", W.HV - HV_ON(n));
      s.eq(80, "VQ_Eqn155", W.H - H_ONC(n));
      s.eq(80, "VQ_Eqn156", (W.LF1 + W.LF2) - LFON(n));
    }
  }
  if (s.Decide("OUT_VAP.CONNECTED", s.Value(OUT_VAP.CONNECTED))) s.eq(81, "VQ_Eqn157", FMV_OUT - (OUT_VAP.F * MWV));
  s.eq(82, "VQ_Eqn158", FML_OUT - (OUT_LIQ.F * MWL));
  if (s.Is(THERMALEFFTYPE, "Vapor")) s.eq(83, "VQ_Eqn159", T - T_EQ);
}
