// Statements 355 to 411, all in group 191: the solids statement's head and its NC substream. The
// NC properties come from the host's procedures; the feed is summed over the connections that
// carry NC solids, its size distribution and analyses copied from one feed or mixed from several
// by their NC mass flows; a stirred tank holds the NC solids up, a plug flow delays them.
#include "models/solid_substreams.h"
#include "reactorbase2_eqns.h"

namespace reactorbase2_eqns {
namespace reactorbase2_eqns_solids_nc {

using Attributes = VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>;
using PortAttributes = VQ_ARRAY_ISS<VQ_COMPONENTATTRIBUTE>;

const WVValue& Set(EquationSink& s, VQ_Set& set) { return s.Value(set); }
// The components of PROXANALCOMPS whose analyses the block does not fix, each in turn.
template <class F>
void UnfixedAnalysed(EquationSink& s, Vessel& m, F&& f) {
  const WVValue& fixed = Set(s, m.BLKNCATTR);
  for (VQ_StringSetIter i(Set(s, *m.PROXANALCOMPS)); i.Next();) {
    const char* c = s.Value(i);
    if (s.Decide("component not in BLKNCATTR", Not(InSet(c, fixed)) != 0)) f(c);
  }
}
// f(a) for each member a of an attribute set.
template <class F>
void ForElements(const WVValue& set, F&& f) {
  for (VQ_StringSetIter a(set); a.Next();) f(a.v());
}
// f(k) for the intervals 1 to the simulation's NINTERVALSNC when PSDNC is 1.
template <class F>
void NcIntervals(EquationSink& s, Vessel& m, F&& f) {
  vq_solids::ForIntervals(s, "PSDNC = 1", m.PSDNC, *m.NINTERVALSNC, f);
}
// The NC components of the vessel, in order.
template <class F>
void ForNcComponents(EquationSink& s, Vessel& m, F&& f) {
  for (VQ_StringSetIter i(Names(s, m.NCSOLIDS)); i.Next();) f(static_cast<const char*>(s.Value(i)));
}
// The one NC feed's port when NCCONS has exactly one member; null otherwise.
VQ_QXPORT* OneNcFeed(EquationSink& s, Vessel& m) {
  const WVValue& cons = Set(s, m.NCCONS);
  if (!s.Decide("size of NCCONS = 1", SizeOfSet(cons) == 1)) return nullptr;
  VQ_StringSetIter c(cons);
  c.Next();
  return &m.IN_F.CONNECTION(s.Value(c));
}

// (1 - 0.01 * moisture), the dry share of a sample whose moisture is in percent.
Expr Dry(VQ_VarParam& moisture) { return I(1) - R(0.01) * moisture; }

// The NC enthalpy and density calls: T, P, the product's NC fractions, then its four analyses,
// each component by attribute element with the component varying fastest.
void Analysis(EquationSink& s, ProcedureArgs& a, PortAttributes& port, VQ_Set& comps, VQ_Set& atts) {
  vq_solids::AnalysisArgument(s, a, Set(s, comps), Set(s, atts),
                              [&](const char* c, const char* e) -> VQ_VarParam& { return port(1, c, e); });
}
void NcProperties(EquationSink& s, Vessel& m, ProcedureArgs& a, VQ_VarParam& output) {
  VQ_QXPORT& p = m.OUT_P;
  Arguments(a, m.T, m.P);
  vq_solids::ListArgument(s, a, Names(s, p.NCSOLIDS), [&](const char* c) -> VQ_VarParam& { return p.ZM_NC(1, c); });
  Analysis(s, a, p.PROXANAL, *m.PROXANALCOMPS, *m.PROXANALATTS);
  Analysis(s, a, p.ULTANAL, *m.ULTANALCOMPS, *m.ULTANALATTS);
  Analysis(s, a, p.SULFANAL, *m.SULFANALCOMPS, *m.SULFANALATTS);
  Analysis(s, a, p.GENANAL, *m.GENANALCOMPS, *m.GENANALATTS);
  a.Argument(output);
}

// 367 and 369 to 373: the one feed's fractions, distribution and analyses copied.
void CopyOneFeed(Vessel& m, EquationSink& s, VQ_QXPORT& f) {
  NcIntervals(s, m, [&](int k) { Eq(s, 369, m.PSD_NCOUT(k) - f.PSD_NC(1, k)); });
  UnfixedAnalysed(s, m, [&](const char* i) {
    ForElements(Set(s, *m.PROXANALATTS), [&](const char* j) { Eq(s, 370, m.PROXANAL_OUT(i, j) - f.PROXANAL(1, i, j)); });
    ForElements(Set(s, *m.ULTANALATTS), [&](const char* j) { Eq(s, 371, m.ULTANAL_OUT(i, j) - f.ULTANAL(1, i, j)); });
    ForElements(Set(s, *m.SULFANALATTS), [&](const char* j) { Eq(s, 372, m.SULFANAL_OUT(i, j) - f.SULFANAL(1, i, j)); });
  });
  for (VQ_StringSetIter i(Set(s, *m.GENANALCOMPS)); i.Next();)
    ForElements(Set(s, *m.GENANALATTS), [&](const char* j) {
      const char* c = s.Value(i);
      Eq(s, 373, m.GENANAL_OUT(c, j) - f.GENANAL(1, c, j));
    });
}

// 374 to 381: the feeds mixed by their NC mass flows; the proximate ash follows the ultimate ash,
// the ultimate sulfur is the sum of the sulfur forms, the rest counts on the dry share.
void MixFeeds(Vessel& m, EquationSink& s) {
  NcIntervals(s, m, [&](int k) { Eq(s, 374, m.FM_NCOUT * m.PSD_NCOUT(k) - Vessel::kNcFeedDistribution.List(s, m, k)); });
  const VQ_StrSetValue ashAndMoisture("ASH\"MOISTURE\""), sulfur("SULFUR\"");
  UnfixedAnalysed(s, m, [&](const char* i) {
    VQ_VarParam& moisture = m.PROXANAL_OUT(i, "MOISTURE");
    Expr in = m.FM_NCOUT * m.ZM_NCOUT(i);
    Eq(s, 375, in * moisture - Vessel::kNcFeedMoisture.List(s, m, i));
    Eq(s, 376, m.PROXANAL_OUT(i, "ASH") - m.ULTANAL_OUT(i, "ASH"));
    VQ_SetValue proximate(Set(s, *m.PROXANALATTS));
    proximate -= ashAndMoisture;
    ForElements(proximate, [&](const char* j) {
      Eq(s, 377, in * (m.PROXANAL_OUT(i, j) * Dry(moisture)) - Vessel::kProximate.List(s, m, i, j));
    });
    Eq(s, 378, m.ULTANAL_OUT(i, "SULFUR") - Vessel::kSulfurForms.List(s, m, i));
    VQ_SetValue ultimate(Set(s, *m.ULTANALATTS));
    ultimate -= sulfur;
    ForElements(ultimate, [&](const char* j) {
      Eq(s, 379, in * (m.ULTANAL_OUT(i, j) * Dry(moisture)) - Vessel::kUltimate.List(s, m, i, j));
    });
    ForElements(Set(s, *m.SULFANALATTS), [&](const char* j) {
      Eq(s, 380, in * (m.SULFANAL_OUT(i, j) * Dry(moisture)) - Vessel::kSulfur.List(s, m, i, j));
    });
  });
  for (VQ_StringSetIter i(Set(s, *m.GENANALCOMPS)); i.Next();)
    ForElements(Set(s, *m.GENANALATTS), [&](const char* j) {
      const char* c = s.Value(i);
      Eq(s, 381, m.FM_NCOUT * m.ZM_NCOUT(c) * m.GENANAL_OUT(c, j) - Vessel::kGeneral.List(s, m, c, j));
    });
}

// 382 to 388: a vessel without holdup passes the mixed NC feed to its product.
void ProductCopies(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  NcIntervals(s, m, [&](int k) { Eq(s, 382, p.PSD_NC(1, k) - m.PSD_NCOUT(k)); });
  UnfixedAnalysed(s, m, [&](const char* i) {
    ForElements(Set(s, *m.PROXANALATTS), [&](const char* j) { Eq(s, 383, p.PROXANAL(1, i, j) - m.PROXANAL_OUT(i, j)); });
    ForElements(Set(s, *m.ULTANALATTS), [&](const char* j) { Eq(s, 384, p.ULTANAL(1, i, j) - m.ULTANAL_OUT(i, j)); });
    ForElements(Set(s, *m.SULFANALATTS), [&](const char* j) { Eq(s, 385, p.SULFANAL(1, i, j) - m.SULFANAL_OUT(i, j)); });
  });
  for (VQ_StringSetIter i(Set(s, *m.GENANALCOMPS)); i.Next();)
    ForElements(Set(s, *m.GENANALATTS), [&](const char* j) {
      const char* c = s.Value(i);
      Eq(s, 386, p.GENANAL(1, c, j) - m.GENANAL_OUT(c, j));
    });
  ForNcComponents(s, m, [&](const char* i) { Eq(s, 387, p.ZM_NC(1, i) - m.ZM_NCOUT(i)); });
  Eq(s, 388, p.FM_NC(1) - m.FM_NCOUT);
}

// 389 to 391: the product's NC mass flow, its share of the product's mass by the NC share of the
// holdup's mass; the phases that carry the product choose the flow, weight and holdup.
void NcOutflowSplit(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  const auto split = [&](int n, VQ_VarParam& flow, VQ_VarParam& weight, VQ_VarParam& holdup) {
    Eq(s, n,
       p.FM_NC(1) - (flow * weight + p.FM_NC(1) + Vessel::kCiProductWeight.List(s, m)) * m.SUM_NC /
                        (holdup * weight + m.SUM_CI * Vessel::kCiWeights.List(s, m) + m.SUM_NC));
  };
  if (PhasesIn(s, m, "Liquid-Only")) split(389, p.F, m.MWL, m.M);
  else if (PhasesIn(s, m, "Liquid-FreeWater", "Vapor-Liquid-FreeWater")) split(390, p.F, m.MWL1, m.ML1);
  else if (PhasesIn(s, m, "Vapor-Liquid", "Vapor-Liquid-Liquid")) split(391, m.FL_OUT, m.MWL, m.ML);
}

// 394 to 405: the analyses held up, in percent of the NC holdup, on the dry share but for the
// moisture and the general analysis.
void AttributeHoldups(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  const VQ_StrSetValue ashAndMoisture("ASH\"MOISTURE\""), sulfur("SULFUR\"");
  UnfixedAnalysed(s, m, [&](const char* i) {
    const auto in = [&] { return m.FM_NCOUT * m.ZM_NCOUT(i); };
    const auto out = [&] { return p.FM_NC(1) * p.ZM_NC(1, i); };
    VQ_VarParam &moisture = m.PROXANAL_OUT(i, "MOISTURE"), &productMoisture = p.PROXANAL(1, i, "MOISTURE");
    // A holdup of the dry share: its balance and its tie to the product's value.
    const auto dryHoldup = [&](int n, VQ_Variable& held, VQ_VarParam& mixed, VQ_VarParam& product) {
      Eq(s, n, Accumulation(m, held) - R(0.01) * (in() * (mixed * Dry(moisture)) - out() * (product * Dry(productMoisture))));
      Eq(s, n + 1, held - R(0.01) * (product * m.M_NC(i) * Dry(productMoisture)));
    };
    Eq(s, 394, Accumulation(m, m.MPROX(i, "MOISTURE")) - R(0.01) * (in() * moisture - out() * productMoisture));
    Eq(s, 395, m.MPROX(i, "MOISTURE") - R(0.01) * (productMoisture * m.M_NC(i)));
    VQ_SetValue proximate(Set(s, *m.PROXANALATTS));
    proximate -= ashAndMoisture;
    ForElements(proximate, [&](const char* a) { dryHoldup(396, m.MPROX(i, a), m.PROXANAL_OUT(i, a), p.PROXANAL(1, i, a)); });
    VQ_SetValue ultimate(Set(s, *m.ULTANALATTS));
    ultimate -= sulfur;
    ForElements(ultimate, [&](const char* a) { dryHoldup(398, m.MULT(i, a), m.ULTANAL_OUT(i, a), p.ULTANAL(1, i, a)); });
    ForElements(Set(s, *m.SULFANALATTS),
                [&](const char* a) { dryHoldup(400, m.MSULF(i, a), m.SULFANAL_OUT(i, a), p.SULFANAL(1, i, a)); });
    Eq(s, 402, p.PROXANAL(1, i, "ASH") - p.ULTANAL(1, i, "ASH"));
    Eq(s, 403, p.ULTANAL(1, i, "SULFUR") - Vessel::kProductSulfurForms.List(s, m, i));
  });
  for (VQ_StringSetIter i(Set(s, *m.GENANALCOMPS)); i.Next();)
    ForElements(Set(s, *m.GENANALATTS), [&](const char* a) {
      const char* c = s.Value(i);
      Eq(s, 404, Accumulation(m, m.MGEN(c, a)) - R(0.01) * (m.FM_NCOUT * m.ZM_NCOUT(c) * m.GENANAL_OUT(c, a) -
                                                           p.FM_NC(1) * p.ZM_NC(1, c) * p.GENANAL(1, c, a)));
      Eq(s, 405, m.MGEN(c, a) - R(0.01) * (p.GENANAL(1, c, a) * m.M_NC(c)));
    });
}

// 389 to 409: the stirred tank's NC outflow, balances, holdups and product ties.
void StirredNc(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  NcOutflowSplit(m, s);
  ForNcComponents(s, m, [&](const char* i) {
    Eq(s, 392, Accumulation(m, m.M_NC(i)) + (p.FM_NC(1) * p.ZM_NC(1, i) - m.FM_NCOUT * m.ZM_NCOUT(i)));
  });
  NcIntervals(s, m, [&](int k) {
    Eq(s, 393, Accumulation(m, m.WM_NC(k)) + (p.FM_NC(1) * p.PSD_NC(1, k) - m.FM_NCOUT * m.PSD_NCOUT(k)));
  });
  AttributeHoldups(m, s);
  Eq(s, 406, m.VNC - R(0.001) * m.SUM_NC / m.RHOM_NC);
  Eq(s, 407, m.SUM_NC - Vessel::kNcHoldups.List(s, m));
  ForNcComponents(s, m, [&](const char* i) { Eq(s, 408, m.M_NC(i) - p.ZM_NC(1, i) * m.SUM_NC); });
  NcIntervals(s, m, [&](int k) { Eq(s, 409, m.WM_NC(k) - p.PSD_NC(1, k) * m.SUM_NC); });
}

}  // namespace reactorbase2_eqns_solids_nc

using namespace reactorbase2_eqns_solids_nc;

void SolidsStatement(Vessel& m, EquationSink& s) {
  if (!s.Is(m.SOLIDSPRESENT, "Yes")) {
    if (TypeIs(s, m, "CSTR")) {
      Eq(s, 355, Zero(m.VSOLID));
      Eq(s, 356, Zero(m.SUM_NC));
      Eq(s, 357, Zero(m.SUM_CI));
    }
    return;
  }
  if (TypeIs(s, m, "CSTR")) Eq(s, 358, m.VSOLID - (m.VCI + m.VNC));
  if (s.Decide("NCSOLID empty", Set(s, m.NCSOLID) == VQ_SetValue())) {
    Eq(s, 359, Zero(m.SUM_NC));
    Eq(s, 360, Zero(m.VNC));
  } else {
    NcFeedAndAttributes(m, s);
    NcHoldupsAndDelays(m, s);
  }
  // An empty CI substream zeroes its holdup and volume and ends the statement.
  if (s.Decide("CISOLID empty", Set(s, m.CISOLID) == VQ_SetValue())) {
    Eq(s, 412, Zero(m.SUM_CI));
    Eq(s, 413, Zero(m.VCI));
    return;
  }
  CiFeedAndAttributes(m, s);
  CiMixing(m, s);
  CiProductAndHoldups(m, s);
}

void NcFeedAndAttributes(Vessel& m, EquationSink& s) {
  VQ_QXPORT& p = m.OUT_P;
  Call<361>(s, m, [&](ProcedureArgs& a) { NcProperties(s, m, a, p.HM_NC(1)); });
  Call<362>(s, m, [&](ProcedureArgs& a) { NcProperties(s, m, a, m.RHOM_NC); });
  Eq(s, 363, p.VM_NC(1) - R(0.001) / m.RHOM_NC);
  Eq(s, 364, p.T_NC(1) - m.T);
  Eq(s, 365, m.FM_NCIN(1) - Vessel::kNcFeedFlow.List(s, m));
  Eq(s, 366, m.FM_NCIN(1) * m.HM_NCIN - Vessel::kNcFeedHeat.List(s, m));
  if (VQ_QXPORT* f = OneNcFeed(s, m)) {
    for (VQ_StringSetIter i = Common(Names(s, f->NCSOLIDS), Names(s, m.NCSOLIDS)); i.Next();) {
      const char* c = s.Value(i);
      Eq(s, 367, m.ZM_NCIN(c) - f->ZM_NC(1, c));
    }
  } else {
    ForNcComponents(s, m, [&](const char* i) { Eq(s, 368, m.FM_NCIN(1) * m.ZM_NCIN(i) - Vessel::kNcFeedAt.List(s, m, i)); });
  }
  // The size of NCCONS is tested again for the distribution and the analyses.
  if (VQ_QXPORT* f = OneNcFeed(s, m)) CopyOneFeed(m, s, *f);
  else MixFeeds(m, s);
  if (TypeIs(s, m, "Instantaneous") || TypeIs(s, m, "PFR")) ProductCopies(m, s);
}

void NcHoldupsAndDelays(Vessel& m, EquationSink& s) {
  if (TypeIs(s, m, "CSTR")) {
    StirredNc(m, s);
  } else if (TypeIs(s, m, "PFR")) {
    ForNcComponents(s, m, [&](const char* i) {
      Eq(s, 410, m.ZM_NCDELAY(i) - Delayed(m, m.ZM_NCIN(i)));
    });
    Eq(s, 411, m.HM_NCDELAY(1) - Delayed(m, m.HM_NCIN));
  }
}

}  // namespace reactorbase2_eqns
