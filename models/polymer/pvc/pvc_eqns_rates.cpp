// Statements 254 to 269: the balances of the polymer attributes held in the reactor and their ties
// to the slurry outlet, then the reaction rates of the two liquid phases, from the host's rate
// procedure (one call a phase) or from the kinetics sub-models FR_M(1) and FR_P(1).
#include "models/polymer/plug_kinetics_eqns.h"
#include "pvc_calls.h"
#include "pvc_eqns.h"

namespace vq_pvc {
namespace {

using vq_plug::ArrayArgument;
using vq_plug::Ints;
using vq_plug::Texts;

// A phase's rates per unit volume times the phase's volume, summed over the two phases.
Expr PhaseSum(Pvc& m, VQ_VarParam& monomer, VQ_VarParam& polymer) {
  return Expr(monomer) * m.VL1 + Expr(polymer) * m.VP;
}

// One phase's procedure: its composition and reactions in, its rates out. The reactions' index
// set is the literal {1}, not the array's own.
struct RatePhase {
  VQ_ARRAY_S<VQ_MOLEFRACTION>& x;
  VQ_ARRAY_I<VQ_STRINGPARAMETER>& reactions;
  VQ_ARRAY_S<VQ_REACTION_MASS>& ri;
  VQ_ARRAY_S<VQ_POLATTRATES>& rsc;
  VQ_ARRAY_SS<VQ_POLATTRATES>& rsg;
};
void RateArguments(EquationSink& s, ProcedureArgs& a, Pvc& m, const RatePhase& phase) {
  const Texts components{s.Value(m.ComponentList().Components())};
  const VQ_IntSetValue one("1\"");
  a.Argument(m.T);
  a.Argument(m.P);
  ArrayArgument(s, a, phase.x, components);
  ArrayArgument(s, a, m.OUT_L.POLSCALAR, Texts{s.Value(m.OUT_L.ATTS)});
  ArrayArgument(s, a, m.OUT_L.POLSEG, Texts{s.Value(m.OUT_L.SEGMENTS)}, Texts{s.Value(m.OUT_L.SEGATTS)});
  ArrayArgument(s, a, phase.reactions, Ints{one});
  ArrayArgument(s, a, phase.ri, components);
  ArrayArgument(s, a, phase.rsc, Texts{s.Value(m.ATTS)});
  ArrayArgument(s, a, phase.rsg, Texts{s.Value(m.SEGMENTS)}, Texts{s.Value(m.SEGATTS)});
}

// 258 to 264.
void ProcedureRates(Pvc& m, EquationSink& s) {
  Call<258>(s, m, [&](ProcedureArgs& a) { RateArguments(s, a, m, {m.X1, m.RXNSM, m.RIM, m.RSCM, m.RSGM}); });
  Call<259>(s, m, [&](ProcedureArgs& a) { RateArguments(s, a, m, {m.XP, m.RXNSP, m.RIP, m.RSCP, m.RSGP}); });
  const WVValue& components = s.Value(m.ComponentList().Components());
  for (VQ_StringSetIter c = Common(components, components); c.Next();) {
    const char* i = s.Value(c);
    Eq(s, kModeGroup, 260, m.RATES(i) - (PhaseSum(m, m.RIM(i), m.RIP(i)) / m.MWC(i) + m.RATEQGT(i)));
  }
  for (VQ_StringSetIter a(s.Value(m.ATTS)); a.Next();)
    Eq(s, kModeGroup, 261, m.RSC(s.Value(a)) - PhaseSum(m, m.RSCM(s.Value(a)), m.RSCP(s.Value(a))));
  for (VQ_StringSetIter g(s.Value(m.SEGMENTS)); g.Next();)
    for (VQ_StringSetIter t(s.Value(m.SEGATTS)); t.Next();) {
      const char* seg = s.Value(g);
      const char* att = s.Value(t);
      Eq(s, kModeGroup, 262, m.RSG(seg, att) - PhaseSum(m, m.RSGM(seg, att), m.RSGP(seg, att)));
    }
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();)
    Eq(s, kModeGroup, 263, der(m.MASS_POL_MON) - Expr(m.RIM(s.Value(p))) * m.VL1);
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();)
    Eq(s, kModeGroup, 264, der(m.MASS_POL_POL) - Expr(m.RIP(s.Value(p))) * m.VP);
}

// 265 to 269: the members each set shares with both sub-models' own.
void KineticsRates(Pvc& m, EquationSink& s, VQ_PVC_FREERADICAL& fm, VQ_PVC_FREERADICAL& fp) {
  const WVValue& components = s.Value(m.ComponentList().Components());
  // The list intersected again with itself at the end keeps every member in place.
  for (VQ_StringSetIter c = Common(components, s.Value(fm.ComponentList().Components()),
                                   s.Value(fp.ComponentList().Components()));
       c.Next();) {
    const char* i = s.Value(c);
    Eq(s, kModeGroup, 265, m.RATES(i) - (PhaseSum(m, fm.RATES(i), fp.RATES(i)) + m.RATEQGT(i)));
  }
  for (VQ_StringSetIter a = Common(s.Value(m.ATTS), s.Value(*fm.ATTS), s.Value(*fp.ATTS)); a.Next();)
    Eq(s, kModeGroup, 266, m.RSC(s.Value(a)) - PhaseSum(m, fm.RSCALAR(s.Value(a)), fp.RSCALAR(s.Value(a))));
  for (VQ_StringSetIter g = Common(s.Value(m.SEGMENTS), s.Value(*fm.SEGMENTS), s.Value(*fp.SEGMENTS)); g.Next();)
    for (VQ_StringSetIter t = Common(s.Value(m.SEGATTS), s.Value(*fm.SEGATTS), s.Value(*fp.SEGATTS)); t.Next();) {
      const char* seg = s.Value(g);
      const char* att = s.Value(t);
      Eq(s, kModeGroup, 267, m.RSG(seg, att) - PhaseSum(m, fm.RSEG(seg, att), fp.RSEG(seg, att)));
    }
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();)
    Eq(s, kModeGroup, 268, der(m.MASS_POL_MON) / m.MWC(s.Value(p)) - Expr(fm.RATES(s.Value(p))) * m.VL1);
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();)
    Eq(s, kModeGroup, 269, der(m.MASS_POL_POL) / m.MWC(s.Value(p)) - Expr(fp.RATES(s.Value(p))) * m.VP);
}

// 254 to 257: each attribute's balance, then its tie to the outlet for each polymer component.
void AttributeBalances(Pvc& m, EquationSink& s) {
  const WVValue& polymer = s.Value(m.POLYMER);
  for (VQ_StringSetIter a(s.Value(m.ATTS)); a.Next();) {
    const char* att = s.Value(a);
    Eq(s, kModeGroup, 254, R(0.001) * der(m.MSC(att)) - R(0.001) * m.RSC(att));
    for (VQ_StringSetIter p(polymer); p.Next();)
      Eq(s, kModeGroup, 255,
           m.MSC(att) - Expr(m.OUT_L.POLSCALAR(att)) * (R(1e-05) + m.MMC(s.Value(p))));
  }
  for (VQ_StringSetIter g(s.Value(m.SEGMENTS)); g.Next();)
    for (VQ_StringSetIter t(s.Value(m.SEGATTS)); t.Next();) {
      const char* seg = s.Value(g);
      const char* att = s.Value(t);
      Eq(s, kModeGroup, 256, R(0.001) * der(m.MSG(seg, att)) - R(0.001) * m.RSG(seg, att));
      for (VQ_StringSetIter p(polymer); p.Next();)
        Eq(s, kModeGroup, 257,
             m.MSG(seg, att) - Expr(m.OUT_L.POLSEG(seg, att)) * (R(1e-05) + m.MMC(s.Value(p))));
    }
}

// The rates by POLMETHOD; the sub-models' branch goes on with the distribution when it is on.
void ReactionRates(Pvc& m, EquationSink& s) {
  if (s.Is(m.POLMETHOD, "procedure")) return ProcedureRates(m, s);
  VQ_PVC_FREERADICAL* fm = s.Element(m.FR_M, 1);
  VQ_PVC_FREERADICAL* fp = s.Element(m.FR_P, 1);
  if (!fm || !fp) return;
  KineticsRates(m, s, *fm, *fp);
  if (s.Is(*m.DISTRIBUTION, "On")) Distribution(m, s);
}

}  // namespace

void AttributesAndRates(Pvc& m, EquationSink& s) {
  AttributeBalances(m, s);
  ReactionRates(m, s);
}

}  // namespace vq_pvc
