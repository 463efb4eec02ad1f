// Statements 112 to 118: the zone chain from ZONE(N0) towards ZONE(NZ), the shares of the
// pressure drop, the zone duties and their sum, the pressure balance, the pressure-drop
// statement with its five procedure calls, and the polymer attributes.
#include "mkalorstream_eqns.h"
#include "models/exchanger/true_components.h"

namespace mkalorstream_eqns {

namespace {
constexpr int kChain = 112, kPolymer = 118;

// The outlet of zone `from` is the inlet of zone `to`: rows 1 to 6, and 7 to 10 under reverse
// flow, named from `first` (forward) or from first + 10 (mirrored).
void Link(EquationSink& s, M& m, VQ_KALORSIDE& from, VQ_KALORSIDE& to, int first) {
  auto compositions = [&](int number, VQ_ARRAY_S<VQ_MOLEFRACTION>& out, VQ_ARRAY_S<VQ_MOLEFRACTION>& in) {
    for (VQ_StringSetIter c = Common(Names(s, from.ComponentList()), Names(s, to.ComponentList())); c.Next();) {
      const char* k = s.Value(c);
      Eq(s, kChain, number, out(k) - in(k));
    }
  };
  Eq(s, kChain, first, from.OUT_P_F - to.IN_F_F);
  Eq(s, kChain, first + 1, from.OUT_P_T - to.IN_F_T);
  Eq(s, kChain, first + 2, from.OUT_P_P - to.IN_F_P);
  Eq(s, kChain, first + 3, from.OUT_P_H - to.IN_F_H);
  compositions(first + 4, from.OUT_P_Z, to.IN_F_Z);
  Eq(s, kChain, first + 5, from.OUT_P_AV - to.IN_F_AV);
  if (!Reverse(s, m)) return;
  Eq(s, kChain, first + 6, from.OUT_P_TREV - to.IN_F_TREV);
  Eq(s, kChain, first + 7, from.OUT_P_HREV - to.IN_F_HREV);
  compositions(first + 8, from.OUT_P_ZREV, to.IN_F_ZREV);
  Eq(s, kChain, first + 9, from.OUT_P_AVREV - to.IN_F_AVREV);
}
}  // namespace

// INDEX holds every zone but the lowest, so zone i - 1 is there for each i; the chain runs in
// rising numbers when the inlet zone is the lower one, mirrored otherwise.
void ZoneChain(EquationSink& s, M& m) {
  for (VQ_IntegerSetIter it(s.Value(m.INDEX)); it.Next();) {
    const int i = s.Value(it);
    const bool forward = s.Decide("N0 not above NZ", s.Value(m.N0) <= s.Value(m.NZ));
    VQ_KALORSIDE* lower = s.Element(m.ZONE, i - 1LL);
    VQ_KALORSIDE* upper = s.Element(m.ZONE, i);
    if (!lower || !upper) continue;
    if (forward) Link(s, m, *lower, *upper, 132);
    else Link(s, m, *upper, *lower, 142);
  }
}

// Every zone but the outlet one takes its share of the specified or the computed drop.
void SharesAndDuties(EquationSink& s, M& m) {
  const WVValue& zones = s.Value(m.ZONES);
  for (VQ_IntegerSetIter it(zones); it.Next();) {
    const int i = s.Value(it);
    const bool fixed = s.Is(m.PRESOPT, "Fixed");
    if (!s.Decide("zone other than NZ", i != s.Value(m.NZ))) continue;
    VQ_KALORSIDE* z = s.Element(m.ZONE, i);
    if (!z) continue;
    if (fixed) Eq(s, 113, 152, m.PDROPR * m.DP_RATIO(i) - z->PDROPR);
    else Eq(s, 113, 153, m.PDROP * m.DP_RATIO(i) - z->PDROP);
  }
  for (VQ_IntegerSetIter it(zones); it.Next();) {
    const int i = s.Value(it);
    if (VQ_KALORSIDE* z = s.Element(m.ZONE, i)) Eq(s, 114, 154, m.Q(i) - z->Q);
  }
  Eq(s, 115, 155, m.QTOTAL - M::kZoneDuties.List(s, m));
  Eq(s, 116, 156, m.OUT_P_P + (m.PDROP - m.IN_F_P));
}

namespace {
constexpr int g = kPressureDrop;

// abs(F) + EPS, the flow's magnitude kept off zero.
Expr Magnitude(M& m) { return abs(m.F) + *m.EPS; }

// a: the outlet flow. A decanting stream's product leaves with the outlet zone's first liquid
// (and vapour); other phases give it no outlet-flow equation.
void OutletFlow(EquationSink& s, M& m, bool reverse) {
  if (reverse) {
    s.If("VQ_If19", Cmp(11, m.PDROPC, I(0)));
    Eq(s, g, 159, m.OUT_P_F - m.F * m.IN_F_AV);
    s.Else();
    Eq(s, g, 160, m.IN_F_F - m.F * m.OUT_P_AVREV);
    s.EndIf();
  } else if (s.Decide("DECANT", s.Value(m.DECANT))) {
    const bool water = s.Is(m.VALIDPHASES, "Liquid-FreeWater");
    const bool vapourWater = !water && s.Is(m.VALIDPHASES, "Vapor-Liquid-FreeWater");
    if (!water && !vapourWater) return;
    VQ_KALORSIDE* z = s.Element(m.ZONE, s.Value(m.NZ));
    if (!z) return;
    if (water) Eq(s, g, 161, m.OUT_P_F - (m.F * z->LF1) * m.IN_F_AV);
    else Eq(s, g, 162, m.OUT_P_F - (m.F * (z->VF + z->LF1)) * m.IN_F_AV);
  } else {
    Eq(s, g, 163, m.OUT_P_F - m.F * m.IN_F_AV);
  }
}

// b: the clipped pressure drop.
void ClippedDrop(EquationSink& s, M& m) {
  if (s.Decide("PDRIVEN", s.Value(m.PDRIVEN))) {
    if (s.Decide("GLOBALRFLOW", s.Value(*m.GLOBALRFLOW))) Eq(s, g, 164, m.PDROPC - m.PDROP);
    else Call<165>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.PDROP, *m.DPMIN, *m.DPMAX, m.PDROPC); });
  } else {
    Call<166>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.PDROPC, m.OUT_P_P, *m.P_MIN, m.PDROP); });
  }
}

// c: the correlation, through the inlet's molar weight from its composition for an unflashed
// feed of a recent block, else by the phases.
void Correlation(EquationSink& s, M& m, bool reverse) {
  if (Not(reverse) && s.Linked(m.FEEDFLASH) && s.Is(*m.FEEDFLASH, "No") &&
      s.Decide("BLOCKVERSION 20 or more", StringToInt(s.Value(m.BLOCKVERSION)) >= 20)) {
    Call<167>(s, m, [&](ProcedureArgs& a) {
      VQ_StringSetIter c(Names(s, m.ComponentList()));
      a.Argument();
      a.SetDimensionSize(c.Elements());
      while (c.Next()) a.Element(m.Z_IN(s.Value(c)));
      a.Argument(m.MW_IN);
    });
    Eq(s, g, 168, m.PDROPC - (m.C0 * m.MW_IN) * ((m.F * Magnitude(m)) * m.IN_F_V));
  } else if (s.Is(m.VALIDPHASES, "Solid-Only")) {
    Eq(s, g, 169, m.PDROPC - ((m.C0 * m.MW_IN) * (m.F * Magnitude(m))) / (m.RHO_IN + *m.EPS));
  } else if (s.Is(m.VALIDPHASES, "Vapor-Only")) {
    Eq(s, g, 170, m.PDROPC - ((m.C0 * m.MWV_IN) * (m.F * Magnitude(m))) / (m.RHOV_IN + *m.EPS));
  } else if (s.Is(m.VALIDPHASES, "Liquid-Only") || s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    Eq(s, g, 171, m.PDROPC - ((m.C0 * m.MWL_IN) * (m.F * Magnitude(m))) / (m.RHOL_IN + *m.EPS));
  } else {
    Eq(s, g, 172,
       m.PDROPC - (m.C0 * m.F) * ((Magnitude(m) * (m.MWL_IN * m.LF_IN + m.MWV_IN * m.VF_IN)) *
                                  (m.LF_IN / (m.RHOL_IN + *m.EPS) + m.VF_IN / (m.RHOV_IN + *m.EPS))));
  }
}

// d: the inlet's two liquids mixed in the split BETA_IN, for a flashed feed of two liquids.
void InletMixing(EquationSink& s, M& m) {
  if (!Gate(s, m)) return;
  const VQ_StrSetValue twoLiquids("Liquid-FreeWater\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
  if (!s.Decide("VALIDPHASES of two liquids", InSet(s.Value(m.VALIDPHASES), twoLiquids) != 0)) return;
  Eq(s, g, 173, R(1.0) - m.RHOL_IN * (m.BETA_IN / m.RHOL1_IN + (R(1.0) - m.BETA_IN) / m.RHOL2_IN));
  Eq(s, g, 174, m.MWL_IN - (m.BETA_IN * m.MWL1_IN + (R(1.0) - m.BETA_IN) * m.MWL2_IN));
  if (s.Is(m.VALIDPHASES, "Liquid-FreeWater")) {
    Eq(s, g, 175, m.BETA_IN - m.LF1_IN);
  } else {
    Eq(s, g, 176, m.LF_IN - (m.LF1_IN + m.LF2_IN));
    Call<177>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.LF1_IN, m.LF_IN, m.BETA_IN); });
  }
}
}  // namespace

void PressureDrop(EquationSink& s, M& m) {
  if (s.Is(m.PRESOPT, "Fixed")) {
    if (Reverse(s, m)) Eq(s, g, 157, m.PDROP - m.PDROPR);
    else Call<158>(s, m, [&](ProcedureArgs& a) { Arguments(a, m.PDROPR, m.OUT_P_P, *m.P_MIN, m.PDROP); });
  } else if (s.Is(m.PRESOPT, "Calculated")) {
    const bool reverse = Reverse(s, m);
    OutletFlow(s, m, reverse);
    ClippedDrop(s, m);
    Correlation(s, m, reverse);
    InletMixing(s, m);
  }
}

namespace {
// Element 1 of the inlet model the phases chose takes the stream's moments and the segment flows
// of the segments both hold, in the model's order. The element is addressed whatever the true
// components: a missing one fails the pass naming the array and index 1, and what gives it back
// where true components (`replaced`) took its model's place.
template <class A>
void InletMoments(EquationSink& s, M& m, A& array, int first, bool replaced = false) {
  auto* x = exchanger::PolymerModel(s, m, array, replaced);
  if (!x) return;
  Eq(s, kPolymer, first, x->ZMOM - m.ZMOMC);
  for (VQ_StringSetIter seg = Common(s.Value(x->SEGMENTS), s.Value(m.SEGMENTS)); seg.Next();) {
    const char* k = s.Value(seg);
    Eq(s, kPolymer, first + 1, x->SFLOW(k) - m.SFLOWC(k));
  }
  Eq(s, kPolymer, first + 2, x->SMOM - m.SMOMC);
}
}  // namespace

void PolymerTies(EquationSink& s, M& m) {
  if (!s.Decide("POLYMERPROP", s.Value(m.POLYMERPROP))) return;
  if (Inlet(s, m, "Vapor-Only")) InletMoments(s, m, m.PVAP_IN, 178);
  else if (Inlet(s, m, "Liquid-Only")) InletMoments(s, m, m.PLIQ_IN, 181, true);
  else if (Inlet(s, m, "Liquid-FreeWater")) InletMoments(s, m, m.PLIQW_IN, 184);
  else if (Inlet(s, m, "Vapor-Liquid")) InletMoments(s, m, m.PFLASH2_IN, 187, true);
  else if (Inlet(s, m, "Vapor-Liquid-FreeWater")) InletMoments(s, m, m.PFLASH2W_IN, 190);
  else if (Inlet(s, m, "Vapor-Liquid-Liquid")) InletMoments(s, m, m.PFLASH3_IN, 193);
  for (VQ_IntegerSetIter it(s.Value(m.ZONES)); it.Next();) {
    VQ_KALORSIDE* z = s.Element(m.ZONE, s.Value(it));
    if (!z) continue;
    Eq(s, kPolymer, 196, z->ZMOMC - m.ZMOMC);
    for (VQ_StringSetIter seg = Common(s.Value(z->SEGMENTS), s.Value(m.SEGMENTS)); seg.Next();) {
      const char* k = s.Value(seg);
      Eq(s, kPolymer, 197, z->SFLOWC(k) - m.SFLOWC(k));
    }
    Eq(s, kPolymer, 198, z->SMOMC - m.SMOMC);
  }
}

}  // namespace mkalorstream_eqns
