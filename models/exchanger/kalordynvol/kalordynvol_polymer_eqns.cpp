// Statement 96, under the polymer switch: the holdup's moments and segment amounts handed to the
// sub-model that the phases chose (193 to 210), the chain-length distribution (211), and the
// polymer attributes balanced by attribute and segment, or by site and segment when the polymer
// has catalyst sites, with the outlet attributes named after the moments scaled to them (212 to
// 227).
#include "kalordynvol_polymer_solids.h"

namespace kalordynvol_eqns {
namespace kalordynvol_polymer_eqns {

void Eq(EquationSink& s, int number, const Expr& residual) { kalordynvol_eqns::Eq(s, 96, number, residual); }

// The three ties from k of the sub-model that the phases chose: element 1, which the choice of the
// assignments made; one that is missing (the true-components answer gave the electrolyte model
// instead) fails the pass naming it. The segments run over the sub-model's as far as the holdup's
// hold them, in the sub-model's order.
template <class Model>
void HandOver(EquationSink& s, K& m, VQ_ARRAY_I<Model>& array, int k) {
  Model* a = s.Element(array, 1);
  if (!a) return;
  Eq(s, k, a->ZMOM - m.ZMOMC);
  for (VQ_StringSetIter i = Common(s.Value(a->SEGMENTS), s.Value(m.SEGMENTS)); i.Next();) {
    const char* segment = s.Value(i);
    Eq(s, k + 1, a->SFLOW(segment) - m.SFLOWC(segment));
  }
  Eq(s, k + 2, a->SMOM - m.SMOMC);
}

void Moments(EquationSink& s, K& m) {
  VQ_VALIDFWPHASETYPE& phases = m.VALIDPHASES;
  if (s.Is(phases, "Vapor-Liquid")) HandOver(s, m, m.PFLASH2, 193);
  else if (s.Is(phases, "Vapor-Liquid-FreeWater")) HandOver(s, m, m.PFLASH2W, 196);
  else if (s.Is(phases, "Vapor-Liquid-Liquid")) HandOver(s, m, m.PFLASH3, 199);
  else if (s.Is(phases, "Vapor-Only")) HandOver(s, m, m.PVAP, 202);
  else if (s.Is(phases, "Liquid-Only")) HandOver(s, m, m.PLIQ, 205);
  else if (s.Is(phases, "Liquid-FreeWater")) HandOver(s, m, m.PLIQW, 208);
}

// 211: the distribution's moles balanced over each chain length and polymer component.
void Distribution(EquationSink& s, K& m) {
  for (VQ_IntegerSetIter i(s.Value(m.RSET)); i.Next();) {
    const int r = s.Value(i);
    Carrier k;
    for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();) {
      const char* c = s.Value(p);
      if (Find(s, m, c, k))
        Eq(s, 211,
           I(1000) * (der(m.OUT_P_W(r)) * *k.held + m.OUT_P_W(r) * der(m.MC(c))) -
               I(1000) * (m.IN_F_F * *k.inletZ * m.IN_F_W(r) - m.OUT_P_F * *k.productZ * m.OUT_P_W(r)));
    }
  }
}

// Equation n for each polymer component, then n + 1 for each.
void Balanced(EquationSink& s, K& m, int n, VQ_Variable& held, VQ_VarParam& out, VQ_VarParam& in) {
  AttributeHoldup(s, m, 96, n, s.Value(m.POLYMER), held, out, in);
}

// The scale of a moment's attribute, and the attribute's own set, must both name it.
bool Scaled(EquationSink& s, K& m, const char* key, const VQ_Type& attribute, VQ_STRINGSET& attributes) {
  return Holds(s, m.POLSCALES, s.Value(m.POLSCALESET), key) && Holds(s, attribute, s.Value(attributes), key);
}

// 212 to 219: without sites.
void ByAttribute(EquationSink& s, K& m) {
  const WVValue& segments = s.Value(m.SEGMENTS);
  for (VQ_StringSetIter i(s.Value(m.ATTS)); i.Next();) {
    const char* a = s.Value(i);
    Balanced(s, m, 212, m.MSCALAR(a), m.OUT_P_POLSCALAR(a), m.IN_F_POLSCALAR(a));
  }
  for (VQ_StringSetIter i(s.Value(m.SEGATTS)); i.Next();)
    for (VQ_StringSetIter j(segments); j.Next();) {
      const char *a = s.Value(i), *segment = s.Value(j);
      Balanced(s, m, 214, m.MSEG(segment, a), m.OUT_P_POLSEG(segment, a), m.IN_F_POLSEG(segment, a));
    }
  if (Scaled(s, m, "ZMOM", m.OUT_P_POLSCALAR, m.ATTS))
    Eq(s, 216, R(0.001) * m.ZMOMC / m.POLSCALES("ZMOM") - m.OUT_P_POLSCALAR("ZMOM"));
  if (SizeOfSet(segments) > 0 && Scaled(s, m, "SFLOW", m.OUT_P_POLSEG, m.SEGATTS))
    for (VQ_StringSetIter j(segments); j.Next();) {
      const char* segment = s.Value(j);
      Eq(s, 217, R(0.001) * m.SFLOWC(segment) / m.POLSCALES("SFLOW") - m.OUT_P_POLSEG(segment, "SFLOW"));
    }
  if (!s.Decide("SMOM in ATTS", InSet("SMOM", s.Value(m.ATTS)) != 0)) Eq(s, 219, Zero(m.SMOMC));
  else if (Scaled(s, m, "SMOM", m.OUT_P_POLSCALAR, m.ATTS))
    Eq(s, 218, m.SMOMC / m.POLSCALES("SMOM") - m.OUT_P_POLSCALAR("SMOM"));
}

// 220 to 227: by catalyst site; each moment's attribute summed over the sites.
void BySite(EquationSink& s, K& m) {
  const WVValue& segments = s.Value(m.SEGMENTS);
  for (VQ_IntegerSetIter k(s.Value(m.SITES)); k.Next();) {
    const int site = s.Value(k);
    for (VQ_StringSetIter i(s.Value(m.SITEATTS)); i.Next();) {
      const char* a = s.Value(i);
      Balanced(s, m, 220, m.MSITE(site, a), m.OUT_P_POLSITE(site, a), m.IN_F_POLSITE(site, a));
    }
    for (VQ_StringSetIter i(s.Value(m.SITESEGATTS)); i.Next();)
      for (VQ_StringSetIter j(segments); j.Next();) {
        const char *a = s.Value(i), *segment = s.Value(j);
        Balanced(s, m, 222, m.MSITESEG(segment, site, a), m.OUT_P_POLSITESEG(segment, site, a),
                 m.IN_F_POLSITESEG(segment, site, a));
      }
  }
  if (Scaled(s, m, "SZMOM", m.OUT_P_POLSITE, m.SITEATTS))
    Eq(s, 224, R(0.001) * m.ZMOMC / m.POLSCALES("SZMOM") - K::kSiteZeroth.List(s, m));
  if (SizeOfSet(segments) > 0 && Scaled(s, m, "SSFLOW", m.OUT_P_POLSITESEG, m.SITESEGATTS))
    for (VQ_StringSetIter j(segments); j.Next();) {
      const char* segment = s.Value(j);
      Eq(s, 225, R(0.001) * m.SFLOWC(segment) / m.POLSCALES("SSFLOW") - K::kSiteSegmentFlow.List(s, m, segment));
    }
  if (!s.Decide("SSMOM in SITEATTS", InSet("SSMOM", s.Value(m.SITEATTS)) != 0)) Eq(s, 227, Zero(m.SMOMC));
  else if (Scaled(s, m, "SSMOM", m.OUT_P_POLSITE, m.SITEATTS))
    Eq(s, 226, m.SMOMC / m.POLSCALES("SSMOM") - K::kSiteFirst.List(s, m));
}

}  // namespace kalordynvol_polymer_eqns

void PolymerAttributes(EquationSink& s, K& m) {
  namespace here = kalordynvol_polymer_eqns;
  if (!s.Decide("POLYMERPROP", s.Value(m.POLYMERPROP))) return;
  here::Moments(s, m);
  if (s.Is(*m.DISTRIBUTION, "On")) here::Distribution(s, m);
  if (s.Decide("SITES empty", s.Value(m.SITES) == VQ_SetValue())) here::ByAttribute(s, m);
  else here::BySite(s, m);
}

}  // namespace kalordynvol_eqns
