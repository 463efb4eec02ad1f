// What the free-radical mechanisms state alike after their rates: the primary-radical balance,
// the transfer frequencies, the bulk and live chain moments, the attribute rates and the
// distribution parameters, with the component mass rates of those over a structure, each moment
// tied to its polymer attribute while the owner carries it, else at its quasi-steady balance.
// Each mechanism runs them over its own rows of the same lists, its statements numbered on from
// its own first; one whose roles are its holder's reaches them through its vq_polymer::Roles.
#pragma once
#include <string>
#include <utility>

#include "frmech_rows.h"

namespace frmech_moments {

using vq_frame::Index;
using Moments = frmech_rows::Moments;
using Lists = frmech_rows::Lists;
using enum frmech_rows::Moments;
using enum frmech_rows::Lists;
using vq_polymer::Bulk;
using vq_polymer::Held;
using vq_polymer::Rate;
using vq_polymer::Roles;
using vq_polymer::Segment;
using vq_polymer::Served;
using vq_polymer::Tied;

// A mechanism's rows: its lists of the rates and of the moments in the orders of Lists and
// Moments, the chain initiation of its radical balance, and its statements' numbers as those of
// the first mechanism, 49 to 82, moved by `shift`.
template <class M>
struct Chains {
  const vq_frame::ListRow<M>* lists;
  const vq_frame::ListRow<M>* moments;
  const vq_frame::ListRow<M>* initiation;
  int shift;

  const char* Name(int n) const { return EquationName(n + shift); }
  // A list with the member of the loop around it, if any, or with two.
  Expr Mo(EquationSink& s, M& m, Moments k, const char* x = nullptr) const {
    return x ? moments[k].List(s, m, {Index{x}}) : moments[k].List(s, m, {});
  }
  Expr Mo(EquationSink& s, M& m, Moments k, const char* x, const char* y) const {
    return moments[k].List(s, m, {Index{x}, Index{y}});
  }
  Expr Li(EquationSink& s, M& m, Lists k, const char* x) const { return lists[k].List(s, m, {Index{x}}); }
  // What the segment of the monomer x gains: chain and special initiation, transfer to and
  // propagation onto x.
  Expr Formation(EquationSink& s, M& m, const char* x) const {
    return (Li(s, m, MON_INI, x) + Li(s, m, MON_SPECIAL, x)) + (Li(s, m, MON_TRANSFER, x) + Li(s, m, MON_PROP, x));
  }

  // The floor of quotients and the root: the owner's EPS after what it raises, or, where it is a
  // constant, that before it and over the root's whole sum.
  double floor = 0.0;
  // Whether the segments' rates count transfer to polymer and the first moments' losses.
  bool losses = true;

  Expr Floor(M& m) const {
    if constexpr (requires { m.EPS; })
      if (floor == 0.0) return Expr(m.EPS);
    return R(floor);
  }
  Expr Above(M& m, Expr x) const { return floor == 0.0 ? std::move(x) + Floor(m) : Floor(m) + std::move(x); }
  Expr Root(M& m, Expr square, Expr product) const {
    if (floor == 0.0) return (Floor(m) + std::move(square)) + std::move(product);
    return Floor(m) + (std::move(square) + std::move(product));
  }
};

// The mechanism's monomers, wherever its roles are kept.
template <class M>
auto& Monomers(M& m) {
  return Held(Roles(m).MONSET);
}

// The element of a segment array at the segment of the monomer x and an attribute; null, the pass
// failed, where either is missing.
template <class M, class A>
VQ_VarParam* AtSegment(EquationSink& s, M& m, A& array, const char* x, const char* segment, const char* attribute) {
  vq_frame::Finder find(&s);
  return vq_polymer::AtSegment(find, m, array, x, segment, attribute);
}

// A live moment's balance without its attribute: its loss through transfer and termination
// against its generation; `last` the generation that differs between the first and second moment.
template <class M>
Expr Balance(EquationSink& s, M& m, const Chains<M>& c, VQ_VarParam& moment, Moments last) {
  auto mo = [&](Moments k) { return c.Mo(s, m, k); };
  Expr loss = Expr(moment) * (mo(ALPHA_FEG) + Expr(m.SMU0) * (mo(TC_FEG) + mo(TD_FEG)));
  return std::move(loss) - ((mo(CI_CONC) * Expr(m.CONR) + mo(SI_ALL)) + ((mo(CTM_ALL) + mo(CP_ALL)) + mo(last)));
}

// Groups 21 to 23: the primary radicals, each monomer's transfer frequency, and with transfer to
// polymer the bulk moments and the segment fractions.
template <class M>
void RadicalBalance(EquationSink& s, M& m, const Chains<M>& c) {
  auto& fr = Roles(m);
  auto mo = [&](Moments k, const char* x = nullptr) { return c.Mo(s, m, k, x); };
  s.eq(21, c.Name(49), R(100000.0) * (Expr(m.CONR) * c.initiation->List(s, m, {})) -
                           R(100000.0) * ((mo(RADICALS) + mo(CTA_ALL)) + (mo(CTS_ALL) + mo(BS_ALL))));
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();) {
    const char* x = s.Value(i);
    s.eq(22, c.Name(50), R(0.001) * Expr(m.ALPHA(x)) -
                             R(0.001) * ((mo(CTM_E, x) + mo(CTA_E, x)) + ((mo(CX_E, x) + mo(BS_E, x)) + (mo(CTS_E, x) + mo(CTP_E, x)))));
  }
  if (!s.Decide("transfer to polymer is in use", SizeOfSet(s.Value(Held(fr.CTPSET))) > 0)) return;
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();) {
    const char* x = s.Value(i);
    Bulk(s, m, 23, c.Name(51), 0.0, m.LAM1(x), "SFLOW", AtSegment(s, m, *m.POLSEG, x, Segment(s, m, x), "SFLOW"));
  }
  if (Served(s, Held(m.ATTS), "SMOM")) Bulk(s, m, 23, c.Name(52), 0.001, m.LAM2, "SMOM", s.Element(*m.POLSCALAR, "SMOM"));
  if (Served(s, Held(m.ATTS), "TMOM")) Bulk(s, m, 23, c.Name(53), 1e-06, m.LAM3, "TMOM", s.Element(*m.POLSCALAR, "TMOM"));
  const bool several = s.Decide("more than one monomer", SizeOfSet(s.Value(Monomers(m))) > 1);
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();) {
    const char* x = s.Value(i);
    if (several)
      s.eq(23, c.Name(54), Expr(m.SFRAC(x)) - Expr(m.LAM1(x)) / c.Above(m, mo(LAM1_SUM)));
    else
      s.eq(23, c.Name(55), R(-1.0) + Expr(m.SFRAC(x)));
  }
}

// Group 24 with "LEFLOW" carried: each monomer's moment is its segment's attribute and the
// attribute's rate the net formation of chains with that active segment.
template <class M>
void ZerothMomentCarried(EquationSink& s, M& m, const Chains<M>& c) {
  auto mo = [&](Moments k, const char* x = nullptr) { return c.Mo(s, m, k, x); };
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();) {
    const char* x = s.Value(i);
    const char* segment = Segment(s, m, x);
    Tied(s, m, 24, c.Name(56), m.MU0(x), "LEFLOW", AtSegment(s, m, *m.POLSEG, x, segment, "LEFLOW"));
    Expr net = (((c.Formation(s, m, x) - mo(CP_E, x)) - Expr(m.ALPHA(x)) * Expr(m.MU0(x))) - mo(TC_E, x)) - mo(TD_E, x);
    if (c.losses) net = std::move(net) + mo(CTP_INTO, x);
    net = (std::move(net) + mo(SCB_INTO, x)) - mo(SCB_FROM, x);
    Rate(s, m, 24, c.Name(57), AtSegment(s, m, *m.RSEG, x, segment, "LEFLOW"), "LEFLOW", std::move(net));
  }
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();)
    s.eq(24, c.Name(58), Expr(m.FEG(s.Value(i))) * mo(MU0_SUM) - Expr(m.MU0(s.Value(i))));
}

// Group 24 otherwise: the fractions balance cross-propagation, and the radicals' total closes it.
template <class M>
void ZerothMoment(EquationSink& s, M& m, const Chains<M>& c) {
  if (Served(s, Held(m.SEGATTS), "LEFLOW")) return ZerothMomentCarried(s, m, c);
  auto& fr = Roles(m);
  auto mo = [&](Moments k, const char* x = nullptr) { return c.Mo(s, m, k, x); };
  WVValue others(s.Value(Monomers(m)));
  others -= s.Value(Held(fr.AMON));
  for (VQ_StringSetIter i(others); i.Next();) {
    const char* x = s.Value(i);
    for (VQ_StringSetIter r(s.Value(Held(fr.CPSET))); r.Next();) {
      auto* k = s.Element(m.K_CP, s.Value(r), x, x);
      if (!k) continue;
      const char* cp = s.Value(r);
      s.eq(24, c.Name(59),
           R(0.000001) * ((Expr(*k) * Expr(m.F(x)) - c.Mo(s, m, FRAC_INTO, x, cp)) * Expr(m.FEG(x)) + c.Mo(s, m, FRAC_FROM, x, cp)));
    }
  }
  s.eq(24, c.Name(60), R(-1.0) + mo(FEG_SUM));
  WVValue components(s.Value(Monomers(m)));
  components *= s.Value(m.ComponentList().Components());
  for (VQ_StringSetIter i(components); i.Next();) {
    const char* x = s.Value(i);
    if (auto* conc = s.Element(m.CONC, x))
      s.eq(24, c.Name(61), Expr(m.F(x)) - c.Above(m, Expr(*conc)) / c.Above(m, mo(CONC_SUM)));
  }
  // Each sum is its own list, wherever it stands.
  auto termination = [&] { return mo(TC_FEG) + mo(TD_FEG); };
  Expr root = sqrt(c.Root(m, mo(CX_FEG) * mo(CX_FEG), I(4) * (termination() * (mo(RADICALS) + mo(SI_ALL)))));
  s.eq(24, c.Name(62),
       R(100000000.0) * Expr(m.SMU0) - R(100000000.0) * (std::move(root) / (c.Floor(m) + I(2) * termination()) - mo(CX_FEG)));
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();)
    s.eq(24, c.Name(63), R(100000000.0) * Expr(m.MU0(s.Value(i))) - R(100000000.0) * (Expr(m.FEG(s.Value(i))) * Expr(m.SMU0)));
}

// Group 25: the first moments, tied to "LSFLOW" while it is carried, else at their balance split
// by each monomer's share of propagation.
template <class M>
void FirstMoment(EquationSink& s, M& m, const Chains<M>& c) {
  auto mo = [&](Moments k, const char* x = nullptr) { return c.Mo(s, m, k, x); };
  if (Served(s, Held(m.SEGATTS), "LSFLOW")) {
    for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();) {
      const char* x = s.Value(i);
      const char* segment = Segment(s, m, x);
      Tied(s, m, 25, c.Name(64), m.MU1(x), "LSFLOW", AtSegment(s, m, *m.POLSEG, x, segment, "LSFLOW"));
      Expr net = c.Formation(s, m, x);
      if (c.losses) net = (((std::move(net) - mo(ALPHA_E, x)) + mo(CTP_MU1, x)) - mo(TC_MU1, x)) - mo(TD_MU1, x);
      Rate(s, m, 25, c.Name(65), AtSegment(s, m, *m.RSEG, x, segment, "LSFLOW"), "LSFLOW", std::move(net));
    }
    s.eq(25, c.Name(66), Expr(m.SMU1) - mo(MU1_SUM));
    return;
  }
  s.eq(25, c.Name(67), Balance(s, m, c, m.SMU1, CTP_LAM2));
  const bool several = s.Decide("more than one monomer", SizeOfSet(s.Value(Monomers(m))) > 1);
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();) {
    const char* x = s.Value(i);
    if (several)
      s.eq(25, c.Name(68), R(1e-07) * (Expr(m.FPL(x)) * mo(CP_FEG, x)) - R(1e-07) * mo(CP_FEG_E, x));
    else
      s.eq(25, c.Name(69), R(-1.0) + Expr(m.FPL(x)));
  }
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();)
    s.eq(25, c.Name(70), R(100000.0) * Expr(m.MU1(s.Value(i))) - R(100000.0) * (Expr(m.FPL(s.Value(i))) * Expr(m.SMU1)));
}

// Group 26, only with "TMOM" carried: the second moment tied to "LSMOM" with its rate, or at its
// balance.
template <class M>
void SecondMoment(EquationSink& s, M& m, const Chains<M>& c) {
  auto mo = [&](Moments k) { return c.Mo(s, m, k); };
  if (!Served(s, Held(m.ATTS), "TMOM")) return;
  if (!Served(s, Held(m.ATTS), "LSMOM")) return s.eq(26, c.Name(73), Balance(s, m, c, m.MU2, CP_MU1));
  Tied(s, m, 26, c.Name(71), m.MU2, "LSMOM", s.Element(*m.POLSCALAR, "LSMOM"));
  Expr net = (((mo(CI_MON) + mo(SI_ALL)) + ((mo(CTM_ALL) + mo(CP_MU0)) + mo(CP_HALF_SHARES))) - mo(ALPHA_MU2)) -
             mo(TERM_MU2) + mo(CTP_LAM3);
  Rate(s, m, 26, c.Name(72), s.Element(*m.RSCALAR, "LSMOM"), "LSMOM", std::move(net));
}

// Whether the roles' reaction sets follow the reaction switches: a structure's do, and so do a
// mechanism's own handles where they reach a holder's; a mechanism that nobody holds reads the
// user's sets through them. Kept to each unit: the library exports no function over a handle of
// the runtime's classes.
template <class T>
static bool Switched(T&) {
  return true;
}
template <class T>
static bool Switched(VQ_External<T>& handle) {
  return handle.Owner() && handle.Owner()->Owner();
}

// What the user sets for chain initiation: its switch, or the set of its code where no switch
// makes that set.
template <class M>
std::string ChainInitiation(M& m) {
  auto& roles = Roles(m);
  if (Switched(roles.CISET)) return Held(roles.REACTION).Path() + "(CHAIN-INI)=Yes";
  return Held(roles.CISET).Path() + "=CI";
}

// Groups 27 to 32: the attribute rates. "ZMOM" and each monomer's "SFLOW" are always stated; the
// latter reads chain initiation's constant of the monomer, which must be there wherever there
// are monomers (a missing one fails the pass naming it and the switch that makes it).
template <class M>
void AttributeRates(EquationSink& s, M& m, const Chains<M>& c) {
  auto mo = [&](Moments k) { return c.Mo(s, m, k); };
  auto scalar = [&](const char* attribute) { return s.Element(*m.RSCALAR, attribute); };
  Rate(s, m, 27, c.Name(74), scalar("ZMOM"), "ZMOM", ((mo(CI_CONR) + mo(SI_ALL)) + mo(CTM_ALL)) - mo(TC_HALF));
  for (VQ_StringSetIter i(s.Value(Monomers(m))); i.Next();) {
    const char* x = s.Value(i);
    auto* rate = AtSegment(s, m, *m.RSEG, x, Segment(s, m, x), "SFLOW");
    auto* k = s.ElementMadeBy(
        [&] { return "it needs chain initiation (" + ChainInitiation(m) + ")"; }, m.K_CI, "CI", x);
    auto* conc = s.Element(m.CONC, x);
    if (!rate || !k || !conc) continue;
    auto li = [&](Lists list) { return c.Li(s, m, list, x); };
    Rate(s, m, 28, c.Name(75), rate, "SFLOW", (Expr(*k) * Expr(m.CONR) * Expr(*conc) + li(MON_SPECIAL)) + (li(MON_TRANSFER) + li(MON_PROP)));
  }
  const struct {
    int group, number;
    const char* attribute;
    Moments propagation, others, combination;
  } moments[] = {{29, 76, "SMOM", CP_MU0, CP_SHARES, TC_SMU1}, {30, 77, "TMOM", CP_MU2, CP_SHARES_3, TC_SMU1_3}};
  for (const auto& k : moments)
    if (Served(s, Held(m.ATTS), k.attribute))
      Rate(s, m, k.group, c.Name(k.number), scalar(k.attribute), k.attribute,
           (mo(CI_CONR) + mo(SI_ALL)) + ((mo(CTM_ALL) + mo(k.propagation)) + (mo(k.others) + mo(k.combination))));
  if (Served(s, Held(m.ATTS), "LCB")) Rate(s, m, 31, c.Name(78), scalar("LCB"), "LCB", mo(CTP_LAM1));
  if (Served(s, Held(m.ATTS), "SCB")) Rate(s, m, 32, c.Name(79), scalar("SCB"), "SCB", mo(SCB_ALL));
}

// With the distribution switched on, both parameters of the chain-length distribution as rates
// over the rate of propagation, in group g as statements `number` and the next.
template <class M>
void Distribution(EquationSink& s, M& m, const Chains<M>& c, int g, int number) {
  if (!s.Is(*m.DISTRIBUTION, "On")) return;
  auto mo = [&](Moments k) { return c.Mo(s, m, k); };
  s.eq(g, c.Name(number),
       R(10000.0) * Expr(*m.TAU) - (R(10000.0) / mo(CP_CONC)) *
                                        ((mo(TD_MU0) + mo(CTM_CONC)) + ((mo(CTA_ALL) + mo(CTS_ALL)) + (mo(CX_CONC) + mo(BS_ALL)))));
  s.eq(g, c.Name(number + 1), R(10000.0) * Expr(*m.BETA) - (R(10000.0) / mo(CP_CONC)) * mo(TC_MU0));
}

// Groups 21 to 32 in their order: the radical balance, the moments and the attribute rates.
template <class M>
void LiveMoments(EquationSink& s, M& m, const Chains<M>& c) {
  RadicalBalance(s, m, c);
  ZerothMoment(s, m, c);
  FirstMoment(s, m, c);
  SecondMoment(s, m, c);
  AttributeRates(s, m, c);
}

// Groups 21 to 34 of a mechanism over a structure: the live moments, every component's mass rate
// (group 33), and the distribution's parameters (group 34).
template <class M>
void ChainStatements(EquationSink& s, M& m, const Chains<M>& c) {
  LiveMoments(s, m, c);
  for (VQ_StringSetIter i(s.Value(m.ComponentList().Components())); i.Next();) {
    auto* ri = s.Element(*m.RI, s.Value(i));
    auto* rate = ri ? s.Element(*m.RATES, s.Value(i)) : nullptr;
    auto* mw = rate ? s.Element(*m.MWS, s.Value(i)) : nullptr;
    if (mw) s.eq(33, c.Name(80), Expr(*ri) - Expr(*rate) * Expr(*mw));
  }
  Distribution(s, m, c, 34, 81);
}

}  // namespace frmech_moments
