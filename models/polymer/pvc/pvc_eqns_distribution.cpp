// Statements 270 to 292: the instantaneous and accumulated chain-length distribution, then the
// conversion, the outlet's moments, the segment fractions and the polymer averages, the end of
// the dynamic model.
#include <utility>

#include "pvc_eqns.h"
#include "pvc_sums.h"

namespace vq_pvc {
namespace {

using pvc_sums::kLists;

Expr SegmentFlowList(EquationSink& s, Pvc& m) { return kLists[pvc_sums::kSegmentFlows].List(s, m, {}); }

// The weight fraction of chain length n made in one phase, share being the phase's part of the
// polymer made: Schulz-Flory from the phase kinetics' TAU and BETA, with a further factor n for
// the gel-permeation form. n is the loop's own member as a value.
Expr InstantaneousWeight(VQ_VarParam& w, Expr share, VQ_PVC_FREERADICAL& k, VQ_IntegerSetIter& n, bool gpc) {
  auto both = [&] { return Expr(k.TAU) + k.BETA; };
  Expr decay = exp(-(both() * Iter(n)));
  Expr last = gpc ? Iter(n) * std::move(decay) : std::move(decay);
  Expr grown = (Expr(k.TAU) + R(0.5) * ((Expr(k.BETA) * both()) * (I(-1) + Iter(n)))) * Iter(n);
  return R(10000.0) * w - R(10000.0) * ((std::move(share) * both()) * (std::move(grown) * std::move(last)));
}

}  // namespace

// 270 to 278, after the kinetics' rates: their elements are there.
void Distribution(Pvc& m, EquationSink& s) {
  VQ_PVC_FREERADICAL* fm = s.Element(m.FR_M, 1);
  VQ_PVC_FREERADICAL* fp = s.Element(m.FR_P, 1);
  if (!fm || !fp) return;
  Eq(s, kModeGroup, 270, m.INSTMONFRAC - der(m.MASS_POL_MON) / (der(m.MASS_POL_MON) + der(m.MASS_POL_POL)));
  for (VQ_IntegerSetIter r = CommonIntegers(s.Value(m.OUT_L.RSET), s.Value(m.RSET)); r.Next();)
    Eq(s, kModeGroup, 271, m.OUT_L.W(s.Value(r)) - m.W(s.Value(r)));
  const WVValue& polymer = s.Value(m.POLYMER);
  for (VQ_IntegerSetIter r(s.Value(m.RSET)); r.Next();) {
    const int n = s.Value(r);
    const bool gpc = s.Is(*m.GPC, "On");
    Eq(s, kModeGroup, gpc ? 272 : 274, InstantaneousWeight(m.WINST_M(n), Expr(m.INSTMONFRAC), *fm, r, gpc));
    Eq(s, kModeGroup, gpc ? 273 : 275, InstantaneousWeight(m.WINST_P(n), I(1) - m.INSTMONFRAC, *fp, r, gpc));
    Eq(s, kModeGroup, 276, R(1000.0) * m.WC_INST(n) - R(1000.0) * (Expr(m.WINST_M(n)) + m.WINST_P(n)));
    for (VQ_StringSetIter p(polymer); p.Next();)
      Eq(s, kModeGroup, 277, R(1000.0) * der(m.WM(n)) - R(1000.0) * (Expr(m.WC_INST(n)) * m.RATES(s.Value(p))));
    for (VQ_StringSetIter p(polymer); p.Next();)
      Eq(s, kModeGroup, 278, R(1000.0) * m.WM(n) - R(1000.0) * (Expr(m.W(n)) * m.MC(s.Value(p))));
  }
}

// 279 to 292. The conversion reads the monomer's charge by the name "VCM": a list without it
// fails the pass naming it.
void Averages(Pvc& m, EquationSink& s) {
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();) {
    VQ_HOLDUP_MASS* monomer = s.Element(m.MMC, "VCM");
    if (!monomer) return;
    VQ_HOLDUP_MASS& charge = m.MMC(s.Value(p));
    Eq(s, kModeGroup, 279, Expr(m.CONVERSION) * (Expr(charge) + *monomer) - I(100) * charge);
  }
  // The scales and the port's attributes are looked for by name, so that a missing one's line
  // names the option that must select it.
  auto* zmomScale = s.Element(m.POLSCALES, "ZMOM");
  auto* zmom = s.Element(m.OUT_L.POLSCALAR, "ZMOM");
  if (zmomScale && zmom) Eq(s, kModeGroup, 280, (R(0.001) * m.ZMOMC) / *zmomScale - *zmom);
  const WVValue& segments = s.Value(m.SEGMENTS);
  for (VQ_StringSetIter g(segments); g.Next();) {
    auto* sflowScale = s.Element(m.POLSCALES, "SFLOW");
    auto* sflow = s.Element(m.OUT_L.POLSEG, s.Value(g), "SFLOW");
    if (sflowScale && sflow) Eq(s, kModeGroup, 281, (R(0.001) * m.SFLOWC(s.Value(g))) / *sflowScale - *sflow);
  }
  for (VQ_StringSetIter g(segments); g.Next();)
    Eq(s, kModeGroup, 282,
         m.SFRAC(s.Value(g)) -
             m.SFLOWC(s.Value(g)) / (R(1e-10) + kLists[pvc_sums::kSegmentFlows].List(s, m, {vq_frame::Member(g)})));
  Eq(s, kModeGroup, 283, R(0.001) * m.DPN - (R(0.001) * SegmentFlowList(s, m)) / (R(1e-10) + m.ZMOMC));
  Eq(s, kModeGroup, 284, m.MWSEG - kLists[pvc_sums::kSegmentWeightFraction].List(s, m, {}));
  Eq(s, kModeGroup, 285, R(0.001) * m.DPN - (R(0.001) * m.MWN) / m.MWSEG);
  const WVValue& atts = s.Value(m.ATTS);
  if (s.Decide("ATTS holds LCB", InSet("LCB", atts) != 0))
    Eq(s, kModeGroup, 286,
       m.FLCB - (R(1000.0) * m.MSC("LCB")) / (R(1e-10) + kLists[pvc_sums::kSegmentFlowAttribute].List(s, m, {})));
  if (s.Decide("ATTS holds SMOM", InSet("SMOM", atts) != 0)) {
    Eq(s, kModeGroup, 287, m.SMOMC / m.POLSCALES("SMOM") - m.OUT_L.POLSCALAR("SMOM"));
    Eq(s, kModeGroup, 288, R(0.001) * m.DPW - m.SMOMC / (R(1e-10) + SegmentFlowList(s, m)));
    Eq(s, kModeGroup, 289, R(0.001) * m.DPW - (R(0.001) * m.MWW) / m.MWSEG);
    Eq(s, kModeGroup, 290, R(0.001) * (Expr(m.PDI) * m.DPN) - R(0.001) * m.DPW);
  } else {
    Eq(s, kModeGroup, 291, Zero(m.SMOMC));
  }
  Eq(s, kModeGroup, 292, m.IV - Expr(m.APRIME) * pow(m.MWW, m.KPRIME));
}

}  // namespace vq_pvc
