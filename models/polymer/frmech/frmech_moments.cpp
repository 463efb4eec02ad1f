// The mechanism's equations of groups 21 to 26: the primary-radical balance, the transfer
// frequencies, the bulk moments and the zeroth, first and second moments of the live chains, each
// moment tied to its polymer attribute while the owner carries it, else at its quasi-steady balance.
#include "frmech_moments.h"

namespace frmech_moments {

Expr Mo(EquationSink& s, M& m, Moments k, const char* x) {
  return x ? kMoments[k].List(s, m, {Index{x}}) : kMoments[k].List(s, m, {});
}
Expr Mo(EquationSink& s, M& m, Moments k, const char* x, const char* y) { return kMoments[k].List(s, m, {Index{x}, Index{y}}); }
Expr Li(EquationSink& s, M& m, Lists k, const char* x) { return kLists[k].List(s, m, {Index{x}}); }

bool Served(EquationSink& s, const VQ_STRINGSET& set, const char* attribute) {
  return s.Decide(attribute, (s.Value(set) >= attribute) != 0);
}

const char* Segment(EquationSink& s, M& m, const char* monomer) {
  auto* segment = s.Element((*m.FR).SEGMON, monomer);
  return segment ? s.Value(*segment) : nullptr;
}

// scale * x - scale * product, or x - product without a scale.
static Expr Scaled(double scale, Expr x, Expr product) {
  if (scale == 0.0) return std::move(x) - std::move(product);
  return R(scale) * std::move(x) - R(scale) * std::move(product);
}

void Tied(EquationSink& s, M& m, int g, const char* name, VQ_VarParam& x, const char* attribute, VQ_VarParam* value) {
  auto* scale = s.Element(m.POLSCALES, attribute);
  if (!scale || !value) return;
  for (VQ_StringSetIter w(s.Value(m.POLYMER)); w.Next();) {
    auto* conc = s.Element(m.CONC, s.Value(w));
    auto* mw = s.Element(*m.MWS, s.Value(w));
    if (conc && mw) s.eq(g, name, Expr(x) / Expr(*scale) - Expr(*value) * Expr(*conc) * Expr(*mw));
  }
}

void Bulk(EquationSink& s, M& m, int g, const char* name, double k, VQ_VarParam& x, const char* attribute, VQ_VarParam* value) {
  auto* scale = s.Element(m.POLSCALES, attribute);
  if (!scale || !value) return;
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();) {
    auto* conc = s.Element(m.CONC, s.Value(p));
    auto* mw = s.Element(*m.MWS, s.Value(p));
    if (conc && mw) s.eq(g, name, Scaled(k, Expr(x), (Expr(*scale) * Expr(*value)) * (Expr(*conc) * Expr(*mw))));
  }
}

void Rate(EquationSink& s, M& m, int g, const char* name, VQ_VarParam* rate, const char* attribute, Expr net) {
  auto* scale = s.Element(m.POLSCALES, attribute);
  if (rate && scale) s.eq(g, name, R(0.001) * Expr(*rate) - (R(0.001) / Expr(*scale)) * std::move(net));
}

// A live moment's balance without its attribute: its loss through transfer and termination
// against its generation; `last` the generation that differs between the first and second moment.
static Expr Balance(EquationSink& s, M& m, VQ_VarParam& moment, Moments last) {
  auto mo = [&](Moments k) { return Mo(s, m, k); };
  Expr loss = Expr(moment) * (mo(ALPHA_FEG) + Expr(m.SMU0) * (mo(TC_FEG) + mo(TD_FEG)));
  return std::move(loss) - ((mo(CI_CONC) * Expr(m.CONR) + mo(SI_ALL)) + ((mo(CTM_ALL) + mo(CP_ALL)) + mo(last)));
}

}  // namespace frmech_moments

using namespace frmech_moments;

void VQ_FRMECH::RadicalBalance(EquationSink& s) {
  VQ_FRGLOBAL& fr = *FR;
  auto mo = [&](Moments k, const char* x = nullptr) { return Mo(s, *this, k, x); };
  s.eq(21, "VQ_Eqn49", R(100000.0) * (Expr(CONR) * mo(CI_CONC)) -
                           R(100000.0) * ((mo(RADICALS) + mo(CTA_ALL)) + (mo(CTS_ALL) + mo(BS_ALL))));
  for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();) {
    const char* x = s.Value(i);
    s.eq(22, "VQ_Eqn50", R(0.001) * Expr(ALPHA(x)) -
                             R(0.001) * ((mo(CTM_E, x) + mo(CTA_E, x)) + ((mo(CX_E, x) + mo(BS_E, x)) + (mo(CTS_E, x) + mo(CTP_E, x)))));
  }
  if (!s.Decide("transfer to polymer is in use", SizeOfSet(s.Value(fr.CTPSET)) > 0)) return;
  for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();) {
    const char* segment = Segment(s, *this, s.Value(i));
    Bulk(s, *this, 23, "VQ_Eqn51", 0.0, LAM1(s.Value(i)), "SFLOW", segment ? s.Element(*POLSEG, segment, "SFLOW") : nullptr);
  }
  if (Served(s, ATTS, "SMOM")) Bulk(s, *this, 23, "VQ_Eqn52", 0.001, LAM2, "SMOM", s.Element(*POLSCALAR, "SMOM"));
  if (Served(s, ATTS, "TMOM")) Bulk(s, *this, 23, "VQ_Eqn53", 1e-06, LAM3, "TMOM", s.Element(*POLSCALAR, "TMOM"));
  const bool several = s.Decide("more than one monomer", SizeOfSet(s.Value(fr.MONSET)) > 1);
  for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();) {
    const char* x = s.Value(i);
    if (several)
      s.eq(23, "VQ_Eqn54", Expr(SFRAC(x)) - Expr(LAM1(x)) / (mo(LAM1_SUM) + Expr(EPS)));
    else
      s.eq(23, "VQ_Eqn55", R(-1.0) + Expr(SFRAC(x)));
  }
}

// With "LEFLOW" carried, each moment is its segment's attribute and the attribute's rate the net
// formation of chains with that active segment; else the fractions balance cross-propagation.
void VQ_FRMECH::ZerothMoment(EquationSink& s) {
  VQ_FRGLOBAL& fr = *FR;
  auto mo = [&](Moments k, const char* x = nullptr) { return Mo(s, *this, k, x); };
  if (Served(s, SEGATTS, "LEFLOW")) {
    for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();) {
      const char* x = s.Value(i);
      const char* segment = Segment(s, *this, x);
      Tied(s, *this, 24, "VQ_Eqn56", MU0(x), "LEFLOW", segment ? s.Element(*POLSEG, segment, "LEFLOW") : nullptr);
      auto li = [&](Lists k) { return Li(s, *this, k, x); };
      Expr in = (li(MON_INI) + li(MON_SPECIAL)) + (li(MON_TRANSFER) + li(MON_PROP));
      Expr net = ((((((std::move(in) - mo(CP_E, x)) - Expr(ALPHA(x)) * Expr(MU0(x))) - mo(TC_E, x)) - mo(TD_E, x)) +
                   mo(CTP_INTO, x)) + mo(SCB_INTO, x)) - mo(SCB_FROM, x);
      Rate(s, *this, 24, "VQ_Eqn57", segment ? s.Element(*RSEG, segment, "LEFLOW") : nullptr, "LEFLOW", std::move(net));
    }
    for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();)
      s.eq(24, "VQ_Eqn58", Expr(FEG(s.Value(i))) * mo(MU0_SUM) - Expr(MU0(s.Value(i))));
    return;
  }
  WVValue others(s.Value(fr.MONSET));
  others -= s.Value(fr.AMON);
  for (VQ_StringSetIter i(others); i.Next();) {
    const char* x = s.Value(i);
    for (VQ_StringSetIter r(s.Value(fr.CPSET)); r.Next();) {
      auto* k = s.Element(K_CP, s.Value(r), x, x);
      if (!k) continue;
      const char* cp = s.Value(r);
      s.eq(24, "VQ_Eqn59",
           R(0.000001) * ((Expr(*k) * Expr(F(x)) - Mo(s, *this, FRAC_INTO, x, cp)) * Expr(FEG(x)) + Mo(s, *this, FRAC_FROM, x, cp)));
    }
  }
  s.eq(24, "VQ_Eqn60", R(-1.0) + mo(FEG_SUM));
  WVValue components(s.Value(fr.MONSET));
  components *= s.Value(ComponentList().Components());
  for (VQ_StringSetIter i(components); i.Next();) {
    const char* x = s.Value(i);
    if (auto* c = s.Element(CONC, x)) s.eq(24, "VQ_Eqn61", Expr(F(x)) - (Expr(*c) + Expr(EPS)) / (mo(CONC_SUM) + Expr(EPS)));
  }
  // Each sum is its own list, wherever it stands.
  auto termination = [&] { return mo(TC_FEG) + mo(TD_FEG); };
  Expr root = sqrt((Expr(EPS) + mo(CX_FEG) * mo(CX_FEG)) + I(4) * (termination() * (mo(RADICALS) + mo(SI_ALL))));
  s.eq(24, "VQ_Eqn62",
       R(100000000.0) * Expr(SMU0) - R(100000000.0) * (std::move(root) / (Expr(EPS) + I(2) * termination()) - mo(CX_FEG)));
  for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();)
    s.eq(24, "VQ_Eqn63", R(100000000.0) * Expr(MU0(s.Value(i))) - R(100000000.0) * (Expr(FEG(s.Value(i))) * Expr(SMU0)));
}

void VQ_FRMECH::LiveMoments(EquationSink& s) {
  VQ_FRGLOBAL& fr = *FR;
  auto mo = [&](Moments k, const char* x = nullptr) { return Mo(s, *this, k, x); };
  if (Served(s, SEGATTS, "LSFLOW")) {
    for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();) {
      const char* x = s.Value(i);
      const char* segment = Segment(s, *this, x);
      Tied(s, *this, 25, "VQ_Eqn64", MU1(x), "LSFLOW", segment ? s.Element(*POLSEG, segment, "LSFLOW") : nullptr);
      auto li = [&](Lists k) { return Li(s, *this, k, x); };
      Expr net = ((((li(MON_INI) + li(MON_SPECIAL)) + (li(MON_TRANSFER) + li(MON_PROP))) - mo(ALPHA_E, x)) + mo(CTP_MU1, x) -
                  mo(TC_MU1, x)) - mo(TD_MU1, x);
      Rate(s, *this, 25, "VQ_Eqn65", segment ? s.Element(*RSEG, segment, "LSFLOW") : nullptr, "LSFLOW", std::move(net));
    }
    s.eq(25, "VQ_Eqn66", Expr(SMU1) - mo(MU1_SUM));
  } else {
    s.eq(25, "VQ_Eqn67", Balance(s, *this, SMU1, CTP_LAM2));
    const bool several = s.Decide("more than one monomer", SizeOfSet(s.Value(fr.MONSET)) > 1);
    for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();) {
      const char* x = s.Value(i);
      if (several)
        s.eq(25, "VQ_Eqn68", R(1e-07) * (Expr(FPL(x)) * mo(CP_FEG, x)) - R(1e-07) * mo(CP_FEG_E, x));
      else
        s.eq(25, "VQ_Eqn69", R(-1.0) + Expr(FPL(x)));
    }
    for (VQ_StringSetIter i(s.Value(fr.MONSET)); i.Next();)
      s.eq(25, "VQ_Eqn70", R(100000.0) * Expr(MU1(s.Value(i))) - R(100000.0) * (Expr(FPL(s.Value(i))) * Expr(SMU1)));
  }
  if (!Served(s, ATTS, "TMOM")) return;
  if (!Served(s, ATTS, "LSMOM")) {
    s.eq(26, "VQ_Eqn73", Balance(s, *this, MU2, CP_MU1));
    return;
  }
  Tied(s, *this, 26, "VQ_Eqn71", MU2, "LSMOM", s.Element(*POLSCALAR, "LSMOM"));
  Expr net = (((mo(CI_MON) + mo(SI_ALL)) + ((mo(CTM_ALL) + mo(CP_MU0)) + mo(CP_HALF_SHARES))) - mo(ALPHA_MU2)) -
             mo(TERM_MU2) + mo(CTP_LAM3);
  Rate(s, *this, 26, "VQ_Eqn72", s.Element(*RSCALAR, "LSMOM"), "LSMOM", std::move(net));
}
