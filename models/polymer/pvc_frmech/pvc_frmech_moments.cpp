// The mechanism's equations of groups 20 to 25: the polymer's rate, the primary-radical balance,
// the transfer frequencies, the bulk moments under transfer to polymer and the zeroth and first
// moments of the live chains, each tied to its segment attribute while the polymer carries it,
// else at its quasi-steady balance. The floor of its quotients and root is the constant 1.0e-5.
#include "pvc_frmech_rows.h"

namespace pvc_frmech_rows {

Expr Mo(EquationSink& s, M& m, Moments k, const char* x, const char* y) {
  if (y) return kMoments[k].List(s, m, {Index{x}, Index{y}});
  return x ? kMoments[k].List(s, m, {Index{x}}) : kMoments[k].List(s, m, {});
}
Expr Li(EquationSink& s, M& m, Lists k, const char* x) { return kLists[k].List(s, m, {Index{x}}); }

// What a segment gains, as its rate states it: chain and special initiation, transfer to and
// propagation onto the monomer x.
Expr Formation(EquationSink& s, M& m, const char* x) {
  auto li = [&](Lists k) { return Li(s, m, k, x); };
  return (li(MON_INI) + li(MON_SPECIAL)) + (li(MON_TRANSFER) + li(MON_PROP));
}

}  // namespace pvc_frmech_rows

using namespace pvc_frmech_rows;
using vq_polymer::Bulk;
using vq_polymer::Rate;
using vq_polymer::Segment;
using vq_polymer::Served;
using vq_polymer::Tied;

void VQ_PVC_FRMECH::ChainMoments(EquationSink& s) {
  auto mo = [&](Moments k, const char* x = nullptr) { return Mo(s, *this, k, x); };
  auto floor = [] { return R(1.0e-5); };
  vq_polymer::PolymerRateStatements(s, *this, "VQ_Eqn48");
  vq_polymer::RadicalBalanceStatements<Moments>(s, *this, mo);
  if (s.Decide("transfer to polymer is in use", SizeOfSet(s.Value(*CTPSET)) > 0)) {
    for (VQ_StringSetIter i(s.Value(*MONSET)); i.Next();) {
      const char* segment = Segment(s, *this, s.Value(i));
      Bulk(s, *this, 23, "VQ_Eqn51", 0.0, LAM1(s.Value(i)), "SFLOW", segment ? s.Element(*POLSEG, segment, "SFLOW") : nullptr);
    }
    if (Served(s, *ATTS, "SMOM")) Bulk(s, *this, 23, "VQ_Eqn52", 0.001, LAM2, "SMOM", s.Element(*POLSCALAR, "SMOM"));
    if (Served(s, *ATTS, "TMOM")) Bulk(s, *this, 23, "VQ_Eqn53", 1.0e-6, LAM3, "TMOM", s.Element(*POLSCALAR, "TMOM"));
    const bool several = s.Decide("more than one monomer", SizeOfSet(s.Value(*MONSET)) > 1);
    for (VQ_StringSetIter i(s.Value(*MONSET)); i.Next();) {
      const char* x = s.Value(i);
      if (several) s.eq(23, "VQ_Eqn54", Expr(SFRAC(x)) - Expr(LAM1(x)) / (floor() + mo(LAM1_SUM)));
      else s.eq(23, "VQ_Eqn55", R(-1.0) + Expr(SFRAC(x)));
    }
  }
  if (Served(s, *SEGATTS, "LEFLOW")) {
    for (VQ_StringSetIter i(s.Value(*MONSET)); i.Next();) {
      const char* x = s.Value(i);
      const char* segment = Segment(s, *this, x);
      Tied(s, *this, 24, "VQ_Eqn56", MU0(x), "LEFLOW", segment ? s.Element(*POLSEG, segment, "LEFLOW") : nullptr);
      Expr net = (((((Formation(s, *this, x) - mo(CP_E, x)) - Expr(ALPHA(x)) * Expr(MU0(x))) - mo(TC_E, x)) - mo(TD_E, x)) +
                  mo(SCB_INTO, x)) - mo(SCB_FROM, x);
      Rate(s, *this, 24, "VQ_Eqn57", segment ? s.Element(*RSEG, segment, "LEFLOW") : nullptr, "LEFLOW", std::move(net));
    }
    for (VQ_StringSetIter i(s.Value(*MONSET)); i.Next();)
      s.eq(24, "VQ_Eqn58", Expr(FEG(s.Value(i))) * mo(MU0_SUM) - Expr(MU0(s.Value(i))));
  } else {
    ZerothBalance(s);
  }
  if (Served(s, *SEGATTS, "LSFLOW")) {
    for (VQ_StringSetIter i(s.Value(*MONSET)); i.Next();) {
      const char* x = s.Value(i);
      const char* segment = Segment(s, *this, x);
      Tied(s, *this, 25, "VQ_Eqn64", MU1(x), "LSFLOW", segment ? s.Element(*POLSEG, segment, "LSFLOW") : nullptr);
      Rate(s, *this, 25, "VQ_Eqn65", segment ? s.Element(*RSEG, segment, "LSFLOW") : nullptr, "LSFLOW", Formation(s, *this, x));
    }
    s.eq(25, "VQ_Eqn66", Expr(SMU1) - mo(MU1_SUM));
    return;
  }
  vq_polymer::FirstMomentStatements<Moments>(s, *this, mo);
}

// Without the segments' "LEFLOW", the fractions balance cross-propagation and the total radical
// concentration stands at its quasi-steady value.
void VQ_PVC_FRMECH::ZerothBalance(EquationSink& s) {
  auto mo = [&](Moments k, const char* x = nullptr) { return Mo(s, *this, k, x); };
  auto floor = [] { return R(1.0e-5); };
  VQ_StrSetValue others(s.Value(*MONSET));
  others -= s.Value(*AMON);
  for (VQ_StringSetIter i(others); i.Next();) {
    const char* x = s.Value(i);
    for (VQ_StringSetIter r(s.Value(*CPSET)); r.Next();) {
      const char* cp = s.Value(r);
      auto* k = s.Element(K_CP, cp, x, x);
      if (!k) continue;
      s.eq(24, "VQ_Eqn59",
           R(1.0e-6) * ((Expr(*k) * Expr(F(x)) - Mo(s, *this, FRAC_INTO, x, cp)) * Expr(FEG(x)) + Mo(s, *this, FRAC_FROM, x, cp)));
    }
  }
  s.eq(24, "VQ_Eqn60", R(-1.0) + mo(FEG_SUM));
  VQ_StrSetValue components(s.Value(*MONSET));
  components *= s.Value(ComponentList().Components());
  for (VQ_StringSetIter i(components); i.Next();) {
    const char* x = s.Value(i);
    if (auto* c = s.Element(CONC, x)) s.eq(24, "VQ_Eqn61", Expr(F(x)) - (floor() + Expr(*c)) / (floor() + mo(CONC_SUM)));
  }
  // Each sum is its own list, wherever it stands.
  auto termination = [&] { return mo(TC_FEG) + mo(TD_FEG); };
  Expr root = sqrt(floor() + (mo(CX_FEG) * mo(CX_FEG) + I(4) * (termination() * (mo(RADICALS) + mo(SI_ALL)))));
  s.eq(24, "VQ_Eqn62",
       R(100000000.0) * Expr(SMU0) - R(100000000.0) * (std::move(root) / (floor() + I(2) * termination()) - mo(CX_FEG)));
  for (VQ_StringSetIter i(s.Value(*MONSET)); i.Next();)
    s.eq(24, "VQ_Eqn63", R(100000000.0) * Expr(MU0(s.Value(i))) - R(100000000.0) * (Expr(FEG(s.Value(i))) * Expr(SMU0)));
}
