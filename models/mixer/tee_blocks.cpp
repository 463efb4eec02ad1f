/*
 * States the tee equations that need no knowledge of the container's type: mixture properties from
 * the phases, attribute ties and mixes between the ports and the tee's inlet values, and the
 * moments. BySource picks a table of rows, Statements walks it, and each row goes to Tie or Mix.
 * AttributeMoments then relates the moments to the tee's own attribute values. All of them work on
 * references and an EquationSink and keep no state. In the mixes and moments a lookup that returns
 * null drops the equation concerned, while Tie avoids such lookups by looping over common indices.
 */
#include "tee_blocks.h"

namespace vq_tee {

// The number only forms the name. The group is passed separately, so AttributeMoments can put
// several numbers in one group.
void Eq(EquationSink& s, int g, int number, const Expr& residual) { s.eq(g, EquationName(number), residual); }

void MixtureProperties(EquationSink& s, int g, const VQ_STRINGPARAMETER& phases, const PhaseMembers& p,
                       MixtureNames n) {
  // Each branch owns a fixed slice of the twelve names: 0 to 1, 2 to 4, 5 to 7 and 8 to 11. A
  // statement added to one branch shifts the indices of all the branches after it.
  if (s.Is(phases, kVapourOnly)) {
    s.eq(g, n[0], p.MW - p.MWV);
    s.eq(g, n[1], p.RHO - p.RHOV);
  } else if (s.Is(phases, kLiquidOnly)) {
    s.eq(g, n[2], p.MW - p.MWL);
    s.eq(g, n[3], p.RHO - p.RHOL);
    // Molar density times molar weight gives mass density: 50 at a weight of 18 gives 900.
    s.eq(g, n[4], p.RHOML - p.RHOL * p.MWL);
  } else if (s.Is(phases, kVapourLiquid)) {
    // The mixture's molar volume is the phases' weighted by their fractions.
    s.eq(g, n[5], R(1.0) - p.RHO * (p.LF / p.RHOL + p.VF / p.RHOV));
    s.eq(g, n[6], p.MW - (p.LF * p.MWL + p.VF * p.MWV));
    s.eq(g, n[7], p.RHOML - p.RHOL * p.MWL);
  } else if (s.Is(phases, kThreePhase)) {
    // With LF1 0.2 at RHOL1 20, LF2 0.4 at RHOL2 10 and VF 0.4 at RHOV 2, the volumes are 0.01 +
    // 0.04 + 0.2 = 0.25, so RHO is 4. The phase densities are divisors and must not be zero.
    s.eq(g, n[8], R(1.0) - p.RHO * (p.LF1 / p.RHOL1 + p.LF2 / p.RHOL2 + p.VF / p.RHOV));
    s.eq(g, n[9], p.MW - (p.LF1 * p.MWL1 + p.LF2 * p.MWL2 + p.VF * p.MWV));
    s.eq(g, n[10], p.RHOML1 - p.RHOL1 * p.MWL1);
    s.eq(g, n[11], p.RHOML2 - p.RHOL2 * p.MWL2);
  }
}

// The initialiser is positional and several neighbouring sets share a type, so two swapped entries
// would still compile. The result holds references into the port, which has to outlive it.
Attributes OfPort(VQ_MATERIALPORTTBXREV& p) {
  return {p.SEGMENTS, p.SITES, p.ATTS, p.SEGATTS, p.SITEATTS, p.SITESEGATTS,
          p.CATATTS, p.CATSITEATTS, p.RSET, p.POLSCALAR, p.POLSEG, p.POLSITE,
          p.POLSITESEG, p.CATSCALAR, p.CATSITE, p.W, p.F, p.Z};
}

namespace {

const WVValue& Of(EquationSink& s, VQ_Set& set) { return s.Value(set); }

// left(x) - right(x) over each index's set of the left side narrowed by the right side's, the
// indices nested in the order the array takes them. Both sides hold every element they reach.
void Tie(EquationSink& s, int g, const char* name, Attr attr, const Attributes& l, const Attributes& r) {
  auto names = [&](VQ_Set& left, VQ_Set& right) { return Common(Of(s, left), Of(s, right)); };
  // An index held by one side only gets no equation: sites 1, 2, 3 on the left and 2, 3, 4 on the
  // right tie sites 2 and 3.
  auto integers = [&](VQ_Set& left, VQ_Set& right) { return CommonIntegers(Of(s, left), Of(s, right)); };
  switch (attr) {
    case Attr::Scalar:
      for (VQ_StringSetIter a = names(l.ATTS, r.ATTS); a.Next();)
        s.eq(g, name, l.POLSCALAR(s.Value(a)) - r.POLSCALAR(s.Value(a)));
      break;
    case Attr::Segment:
      for (VQ_StringSetIter seg = names(l.SEGMENTS, r.SEGMENTS); seg.Next();)
        for (VQ_StringSetIter a = names(l.SEGATTS, r.SEGATTS); a.Next();)
          s.eq(g, name, l.POLSEG(s.Value(seg), s.Value(a)) - r.POLSEG(s.Value(seg), s.Value(a)));
      break;
    case Attr::Site:
      for (VQ_IntegerSetIter i = integers(l.SITES, r.SITES); i.Next();)
        for (VQ_StringSetIter a = names(l.SITEATTS, r.SITEATTS); a.Next();)
          s.eq(g, name, l.POLSITE(s.Value(i), s.Value(a)) - r.POLSITE(s.Value(i), s.Value(a)));
      break;
    case Attr::SiteSegment:
      for (VQ_StringSetIter seg = names(l.SEGMENTS, r.SEGMENTS); seg.Next();)
        for (VQ_IntegerSetIter i = integers(l.SITES, r.SITES); i.Next();)
          for (VQ_StringSetIter a = names(l.SITESEGATTS, r.SITESEGATTS); a.Next();)
            s.eq(g, name,
                 l.POLSITESEG(s.Value(seg), s.Value(i), s.Value(a)) -
                     r.POLSITESEG(s.Value(seg), s.Value(i), s.Value(a)));
      break;
    case Attr::Catalyst:
      for (VQ_StringSetIter a = names(l.CATATTS, r.CATATTS); a.Next();)
        s.eq(g, name, l.CATSCALAR(s.Value(a)) - r.CATSCALAR(s.Value(a)));
      break;
    case Attr::CatalystSite:
      for (VQ_IntegerSetIter i = integers(l.SITES, r.SITES); i.Next();)
        for (VQ_StringSetIter a = names(l.CATSITEATTS, r.CATSITEATTS); a.Next();)
          s.eq(g, name, l.CATSITE(s.Value(i), s.Value(a)) - r.CATSITE(s.Value(i), s.Value(a)));
      break;
    case Attr::Distribution:
      for (VQ_IntegerSetIter n = integers(l.RSET, r.RSET); n.Next();)
        s.eq(g, name, l.W(s.Value(n)) - r.W(s.Value(n)));
      break;
  }
}

// The three sides of a mix and the component p that weighs it. The feeds' values are reached over
// the tee's sets and the compositions by p: an element that a side does not hold fails the pass
// naming it, and the equation is left out.
struct Mixing {
  // These are references to what Mix was given, so a Mixing must not outlive the call that builds
  // it.
  EquationSink& s;
  int g;
  const char* name;
  const Attributes& tee;
  const Attributes& feed;
  const Attributes& leg;

  // The callback looks up the same attribute on whichever side it is given, which lets one body
  // serve every kind of value except the distribution.
  template <class Value>
  void Weighed(const char* p, Value&& value) const {
    VQ_VarParam* x[3] = {value(tee), value(feed), value(leg)};
    VQ_MOLEFRACTION* z[3] = {s.Element(tee.Z, p), s.Element(feed.Z, p), s.Element(leg.Z, p)};
    // All six lookups are made before this test, so one missing element does not keep the others
    // from being looked up.
    for (int k = 0; k < 3; ++k)
      if (!x[k] || !z[k]) return;
    // A balance of the attribute carried by component p. A feed of flow 2, fraction 0.5 and value
    // 10 brings 10; a leg of flow 4, fraction 0.25 and value 30 brings 30. If the tee carries 2 of
    // p, its value is 40 / 2 = 20.
    s.eq(g, name, *x[0] * tee.F * *z[0] - (*x[1] * feed.F * *z[1] + *x[2] * leg.F * *z[2]));
  }
  // The distribution's mix, each side taken by 1000.
  void Distribution(const char* p, int r) const {
    VQ_VarParam* w[3] = {s.Element(tee.W, r), s.Element(feed.W, r), s.Element(leg.W, r)};
    VQ_MOLEFRACTION* z[3] = {s.Element(tee.Z, p), s.Element(feed.Z, p), s.Element(leg.Z, p)};
    for (int k = 0; k < 3; ++k)
      if (!w[k] || !z[k]) return;
    // The factor multiplies both sides, so it changes the size of the residual and not the
    // solution.
    s.eq(g, name, I(1000) * (tee.F * *z[0] * *w[0]) - I(1000) * (feed.F * *z[1] * *w[1] + leg.F * *z[2] * *w[2]));
  }
};

// A mix, its loops over the tee's sets and the weighing components innermost.
void Mix(EquationSink& s, int g, int number, Attr attr, const Sides& at) {
  const Attributes& t = at.tee;
  // A mix takes ports 0 and 1 whatever the row's port says, so both pointers must be set.
  const Mixing mix{s, g, EquationName(number), t, *at.ports[0], *at.ports[1]};
  const bool catalyst = attr == Attr::Catalyst || attr == Attr::CatalystSite;
  // Returns a new iterator at each call, because the innermost loop has to start again for every
  // attribute and index.
  auto weights = [&] { return VQ_StringSetIter(catalyst ? at.catalyst : at.polymer); };
  switch (attr) {
    case Attr::Scalar:
      for (VQ_StringSetIter a(Of(s, t.ATTS)); a.Next();)
        for (VQ_StringSetIter p = weights(); p.Next();)
          mix.Weighed(s.Value(p), [&](const Attributes& x) { return s.Element(x.POLSCALAR, s.Value(a)); });
      break;
    case Attr::Segment:
      for (VQ_StringSetIter a(Of(s, t.SEGATTS)); a.Next();)
        for (VQ_StringSetIter seg(Of(s, t.SEGMENTS)); seg.Next();)
          for (VQ_StringSetIter p = weights(); p.Next();)
            mix.Weighed(s.Value(p), [&](const Attributes& x) { return s.Element(x.POLSEG, s.Value(seg), s.Value(a)); });
      break;
    case Attr::Site:
    // Either kind states both the site and the site-segment values, so a table needs one mix row
    // for the pair and must keep the following number free.
    case Attr::SiteSegment: {
      const Mixing segments{s, g, EquationName(number + 1), t, *at.ports[0], *at.ports[1]};
      for (VQ_IntegerSetIter i(Of(s, t.SITES)); i.Next();) {
        for (VQ_StringSetIter a(Of(s, t.SITEATTS)); a.Next();)
          for (VQ_StringSetIter p = weights(); p.Next();)
            mix.Weighed(s.Value(p), [&](const Attributes& x) { return s.Element(x.POLSITE, s.Value(i), s.Value(a)); });
        for (VQ_StringSetIter a(Of(s, t.SITESEGATTS)); a.Next();)
          for (VQ_StringSetIter seg(Of(s, t.SEGMENTS)); seg.Next();)
            for (VQ_StringSetIter p = weights(); p.Next();)
              segments.Weighed(s.Value(p), [&](const Attributes& x) {
                return s.Element(x.POLSITESEG, s.Value(seg), s.Value(i), s.Value(a));
              });
      }
      break;
    }
    case Attr::Catalyst:
      for (VQ_StringSetIter a(Of(s, t.CATATTS)); a.Next();)
        for (VQ_StringSetIter k = weights(); k.Next();)
          mix.Weighed(s.Value(k), [&](const Attributes& x) { return s.Element(x.CATSCALAR, s.Value(a)); });
      break;
    case Attr::CatalystSite:
      for (VQ_IntegerSetIter i(Of(s, t.SITES)); i.Next();)
        for (VQ_StringSetIter a(Of(s, t.CATSITEATTS)); a.Next();)
          for (VQ_StringSetIter k = weights(); k.Next();)
            mix.Weighed(s.Value(k), [&](const Attributes& x) { return s.Element(x.CATSITE, s.Value(i), s.Value(a)); });
      break;
    case Attr::Distribution:
      for (VQ_IntegerSetIter r(Of(s, t.RSET)); r.Next();)
        for (VQ_StringSetIter p = weights(); p.Next();) mix.Distribution(s.Value(p), s.Value(r));
      break;
  }
}

}  // namespace

void Statements(EquationSink& s, int g, const Sides& at, Rows rows) {
  for (const AttributeRow& r : rows) {
    switch (r.form) {
      // The tee is the left side here and the port is in the next case, which sets the sign of the
      // residual and whose sets are narrowed. The row's port must index a pointer that is set.
      case Form::In: Tie(s, g, EquationName(r.number), r.attr, at.tee, *at.ports[r.port]); break;
      case Form::Out: Tie(s, g, EquationName(r.number), r.attr, *at.ports[r.port], at.tee); break;
      case Form::Mix: Mix(s, g, r.number, r.attr, at); break;
    }
  }
}

void BySource(EquationSink& s, int g, const Sides& at, const VQ_STRINGPARAMETER& feed, const VQ_STRINGPARAMETER& leg,
              const Sources& rows) {
  if (s.Is(feed, "Yes") && s.Is(leg, "No")) Statements(s, g, at, rows.feed);
  else if (s.Is(leg, "Yes") && s.Is(feed, "No")) Statements(s, g, at, rows.leg);
  else Statements(s, g, at, rows.both);
}

namespace {
// SIGMA over the sites of element(site); null when an element is missing (the pass fails naming it).
template <class F>
bool SiteSum(EquationSink& s, const Attributes& tee, F&& element, Expr& sum) {
  // After a missing element the walk goes on with 0.0 in its place, so the remaining sites are
  // still looked up. The sum is then incomplete, and the false result tells the caller to drop it.
  bool whole = true;
  sum = ListOver(EOP_SIGMA, VQ_IntegerSetIter(Of(s, tee.SITES)), [&](VQ_IntegerSetIter& i) -> Expr {
    VQ_VarParam* e = element(s.Value(i));
    if (e) return *e;
    whole = false;
    return R(0.0);
  });
  return whole;
}
}  // namespace

void AttributeMoments(EquationSink& s, int g, const Moments& m, const Attributes& tee, bool sites, int first) {
  const char* const zeroth = sites ? "SZMOM" : "ZMOM";
  const char* const flows = sites ? "SSFLOW" : "SFLOW";
  const char* const second = sites ? "SSMOM" : "SMOM";
  // The attribute value a moment is: the tee's own, or its sum over the sites.
  auto value = [&](const char* attribute, const char* segment, Expr& x) -> bool {
    if (!sites) {
      // The cast gives both branches of the conditional one pointer type.
      VQ_VarParam* e = segment ? static_cast<VQ_VarParam*>(s.Element(tee.POLSEG, segment, attribute))
                               : s.Element(tee.POLSCALAR, attribute);
      if (e) x = *e;
      return e != nullptr;
    }
    if (segment)
      return SiteSum(s, tee, [&](int i) { return s.Element(tee.POLSITESEG, segment, i, attribute); }, x);
    return SiteSum(s, tee, [&](int i) { return s.Element(tee.POLSITE, i, attribute); }, x);
  };
  // Reused by all the moments. It is fit for use only after value has returned true, which is why
  // each equation sits behind that call.
  Expr x(0.0);
  auto* scale = s.Element(m.POLSCALES, zeroth);
  // With ZMOMC 5 and a scale of 0.01, the attribute value is 0.001 * 5 / 0.01 = 0.5.
  if (scale && value(zeroth, nullptr, x)) Eq(s, g, first, R(0.001) * m.ZMOMC / *scale - x);
  // The segment flows' scale is looked for once there is a segment to take it.
  bool looked = false;
  for (VQ_StringSetIter seg(Of(s, tee.SEGMENTS)); seg.Next();) {
    // Looked up once only: a null result is kept for the later segments, which then state nothing.
    if (!looked) scale = s.Element(m.POLSCALES, flows);
    looked = true;
    if (scale && value(flows, s.Value(seg), x)) Eq(s, g, first + 1, R(0.001) * m.SFLOWC(s.Value(seg)) / *scale - x);
  }
  const WVValue& selected = Of(s, sites ? tee.SITEATTS : tee.ATTS);
  // Only the second moment is optional, so membership is tested before its scale is looked up.
  // Without it SMOMC is still given an equation, setting it to zero, rather than being left
  // undetermined.
  if (s.Decide(sites ? "SSMOM in SITEATTS" : "SMOM in ATTS", InSet(second, selected))) {
    scale = s.Element(m.POLSCALES, second);
    if (scale && value(second, nullptr, x)) Eq(s, g, first + 2, m.SMOMC / *scale - x);
  } else {
    Eq(s, g, first + 3, Zero(m.SMOMC));
  }
}

}  // namespace vq_tee
