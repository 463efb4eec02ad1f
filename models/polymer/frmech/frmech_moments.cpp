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

}  // namespace frmech_moments

using namespace frmech_moments;

void VQ_FRMECH::RadicalBalance(EquationSink& s) {
  VQ_FRGLOBAL& fr = *FR;
  auto mo = [&](Moments k, const char* x = nullptr) { return Mo(s, *this, k, x); };
  vq_polymer::RadicalBalanceStatements<Moments>(s, *this, mo);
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
    vq_polymer::FirstMomentStatements<Moments>(s, *this, mo);
  }
  vq_polymer::SecondMomentStatements<Moments>(s, *this, [&](Moments k) { return Mo(s, *this, k); });
}
