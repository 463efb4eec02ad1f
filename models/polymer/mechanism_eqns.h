// The equations that the free-radical mechanisms state alike, over the sets and arrays where each
// keeps them: the concentrations and the components without a role (groups 1 and 2), the monomer
// balances, the polymer's mass rate and the mass rate of the other species (groups 17 to 19) and
// each polymer's rate (group 20).
#pragma once
#include <initializer_list>
#include <utility>

#include "kelbrin.h"
#include "sums.h"

namespace vq_polymer {

// A set or array a mechanism reads where it is kept: its own, or its holder's through a handle.
// Always inlined, so that no build compiles a function over a handle of the host's classes.
template <class T>
[[gnu::always_inline]] inline T& Held(T& own) {
  return own;
}
template <class T>
[[gnu::always_inline]] inline T& Held(VQ_External<T>& handle) {
  return *handle;
}
// Where a mechanism finds its reaction and species sets: the structure it names, unless it
// says otherwise by a RolesOf of its own.
template <class M>
struct RolesOf {
  static auto& Of(M& m) { return *m.FR; }
};
template <class M>
auto& Roles(M& m) {
  return RolesOf<M>::Of(m);
}

// Every component's concentration from its mole fraction, then a zero rate for each that no role
// set (taken off in this order) holds.
template <class M>
void ConcentrationStatements(EquationSink& s, M& m, VQ_ARRAY_S<VQ_MOLEFRACTION>& x, VQ_VarParam& rhol,
                             VQ_ARRAY_S<VQ_REACTION>& rates, std::initializer_list<VQ_Set*> roles) {
  for (VQ_StringSetIter c(s.Value(m.ComponentList().Components())); c.Next();)
    if (auto* f = s.Element(x, s.Value(c))) s.eq(1, "VQ_Eqn1", Expr(m.CONC(s.Value(c))) - Expr(*f) * Expr(rhol));
  VQ_StrSetValue inert(s.Value(m.ComponentList().Components()));
  for (VQ_Set* role : roles) inert -= s.Value(*role);
  for (VQ_StringSetIter c(inert); c.Next();)
    if (auto* rate = s.Element(rates, s.Value(c))) s.eq(2, "VQ_Eqn2", Zero(*rate));
}

// `lists` are ten rows in this order: a monomer's special initiation, chain initiation,
// propagation and transfer (its own member first), the segments' mass into the polymer, then the
// masses of the initiators, co-initiators, agents, solvents and inhibitors; `names` those of
// groups 17, 18 and 19. The monomer balance is sent as its bare sum.
template <class M>
void BalanceStatements(EquationSink& s, M& m, const vq_frame::ListRow<M>* lists, VQ_STRINGSET& monomers,
                       VQ_ARRAY_S<VQ_REACTION>& rates, const char* const (&names)[3]) {
  auto L = [&](int k, const char* own = nullptr) { return lists[k].List(s, m, {vq_frame::Index{own}}); };
  for (VQ_StringSetIter i(s.Value(monomers)); i.Next();) {
    const char* x = s.Value(i);
    if (auto* rate = s.Element(rates, x))
      s.eq(17, names[0], (L(0, x) + L(1, x)) + (Expr(*rate) + (L(2, x) + L(3, x))));
  }
  Expr segments = L(4);
  if (auto* scale = s.Element(m.POLSCALES, "SFLOW")) s.eq(18, names[1], Expr(m.RPOLY) - std::move(segments) * Expr(*scale));
  s.eq(19, names[2], Expr(m.CORR) - ((L(5) + L(6)) + ((L(7) + L(8)) + L(9))));
}

// Group 20, each polymer's rate: its mass rate takes up what the balances leave.
template <class M>
void PolymerRateStatements(EquationSink& s, M& m, const char* name) {
  for (VQ_StringSetIter p(s.Value(Held(m.POLYMER))); p.Next();) {
    auto* rate = s.Element(*m.RATES, s.Value(p));
    auto* mw = s.Element(*m.MWS, s.Value(p));
    if (rate && mw) s.eq(20, name, Expr(*rate) * Expr(*mw) + (Expr(m.CORR) - Expr(m.RPOLY)));
  }
}

// Whether the attribute is in the set, a decision of the pass.
inline bool Served(EquationSink& s, const VQ_STRINGSET& set, const char* attribute) {
  return s.Decide(attribute, (s.Value(set) >= attribute) != 0);
}

// The segment a monomer forms; a missing one fails the pass and gives null.
template <class M>
const char* Segment(EquationSink& s, M& m, const char* monomer) {
  auto* segment = s.Element(Held(Roles(m).SEGMON), monomer);
  return segment ? s.Value(*segment) : nullptr;
}

// x / POLSCALES(attribute) = value * CONC(w) * MWS(w), for every polymer component w.
template <class M>
void Tied(EquationSink& s, M& m, int g, const char* name, VQ_VarParam& x, const char* attribute, VQ_VarParam* value) {
  auto* scale = s.Element(m.POLSCALES, attribute);
  if (!scale || !value) return;
  for (VQ_StringSetIter w(s.Value(Held(m.POLYMER))); w.Next();) {
    auto* conc = s.Element(m.CONC, s.Value(w));
    auto* mw = s.Element(*m.MWS, s.Value(w));
    if (conc && mw) s.eq(g, name, Expr(x) / Expr(*scale) - Expr(*value) * Expr(*conc) * Expr(*mw));
  }
}

// k * x = k * ((POLSCALES(attribute) * value) * (CONC(p) * MWS(p))) for every polymer component p;
// k zero for no scale.
template <class M>
void Bulk(EquationSink& s, M& m, int g, const char* name, double k, VQ_VarParam& x, const char* attribute, VQ_VarParam* value) {
  auto* scale = s.Element(m.POLSCALES, attribute);
  if (!scale || !value) return;
  for (VQ_StringSetIter p(s.Value(Held(m.POLYMER))); p.Next();) {
    auto* conc = s.Element(m.CONC, s.Value(p));
    auto* mw = s.Element(*m.MWS, s.Value(p));
    if (!conc || !mw) continue;
    Expr product = (Expr(*scale) * Expr(*value)) * (Expr(*conc) * Expr(*mw));
    if (k == 0.0) s.eq(g, name, Expr(x) - std::move(product));
    else s.eq(g, name, R(k) * Expr(x) - R(k) * std::move(product));
  }
}

// 0.001 * rate = (0.001 / POLSCALES(attribute)) * net; nothing while either element is missing.
template <class M>
void Rate(EquationSink& s, M& m, int g, const char* name, VQ_VarParam* rate, const char* attribute, Expr net) {
  auto* scale = s.Element(m.POLSCALES, attribute);
  if (rate && scale) s.eq(g, name, R(0.001) * Expr(*rate) - (R(0.001) / Expr(*scale)) * std::move(net));
}

// A live moment's balance without its attribute: its loss through transfer and termination
// against its generation; `last` the generation that differs between the first and second moment.
// mo(k) is the list k of the mechanism's table K of moments.
template <class K, class M, class Mo>
Expr MomentBalance(M& m, Mo&& mo, VQ_VarParam& moment, K last) {
  Expr loss = Expr(moment) * (mo(K::ALPHA_FEG) + Expr(m.SMU0) * (mo(K::TC_FEG) + mo(K::TD_FEG)));
  return std::move(loss) - ((mo(K::CI_CONC) * Expr(m.CONR) + mo(K::SI_ALL)) + ((mo(K::CTM_ALL) + mo(K::CP_ALL)) + mo(last)));
}

// Groups 21 and 22: the primary-radical balance and each monomer's transfer frequency.
template <class K, class M, class Mo>
void RadicalBalanceStatements(EquationSink& s, M& m, Mo&& mo) {
  s.eq(21, "VQ_Eqn49", R(100000.0) * (Expr(m.CONR) * mo(K::CI_CONC, nullptr)) -
                           R(100000.0) * ((mo(K::RADICALS, nullptr) + mo(K::CTA_ALL, nullptr)) + (mo(K::CTS_ALL, nullptr) + mo(K::BS_ALL, nullptr))));
  for (VQ_StringSetIter i(s.Value(Held(Roles(m).MONSET))); i.Next();) {
    const char* x = s.Value(i);
    s.eq(22, "VQ_Eqn50", R(0.001) * Expr(m.ALPHA(x)) -
                             R(0.001) * ((mo(K::CTM_E, x) + mo(K::CTA_E, x)) + ((mo(K::CX_E, x) + mo(K::BS_E, x)) + (mo(K::CTS_E, x) + mo(K::CTP_E, x)))));
  }
}

// Group 25 without the segments' "LSFLOW": the first moment at its balance, shared among the
// monomers by their propagation.
template <class K, class M, class Mo>
void FirstMomentStatements(EquationSink& s, M& m, Mo&& mo) {
  s.eq(25, "VQ_Eqn67", MomentBalance(m, [&](K k) { return mo(k, nullptr); }, m.SMU1, K::CTP_LAM2));
  VQ_STRINGSET& monomers = Held(Roles(m).MONSET);
  const bool several = s.Decide("more than one monomer", SizeOfSet(s.Value(monomers)) > 1);
  for (VQ_StringSetIter i(s.Value(monomers)); i.Next();) {
    const char* x = s.Value(i);
    if (several)
      s.eq(25, "VQ_Eqn68", R(1e-07) * (Expr(m.FPL(x)) * mo(K::CP_FEG, x)) - R(1e-07) * mo(K::CP_FEG_E, x));
    else
      s.eq(25, "VQ_Eqn69", R(-1.0) + Expr(m.FPL(x)));
  }
  for (VQ_StringSetIter i(s.Value(monomers)); i.Next();)
    s.eq(25, "VQ_Eqn70", R(100000.0) * Expr(m.MU1(s.Value(i))) - R(100000.0) * (Expr(m.FPL(s.Value(i))) * Expr(m.SMU1)));
}

// Group 26, the second moment while the polymer carries "TMOM": tied to "LSMOM" with its rate
// where that is carried too, else at its balance. K is the mechanism's table of moments.
template <class K, class M, class Mo>
void SecondMomentStatements(EquationSink& s, M& m, Mo&& mo) {
  if (!Served(s, Held(m.ATTS), "TMOM")) return;
  if (!Served(s, Held(m.ATTS), "LSMOM")) {
    s.eq(26, "VQ_Eqn73", MomentBalance(m, mo, m.MU2, K::CP_MU1));
    return;
  }
  Tied(s, m, 26, "VQ_Eqn71", m.MU2, "LSMOM", s.Element(*m.POLSCALAR, "LSMOM"));
  Expr net = (((mo(K::CI_MON) + mo(K::SI_ALL)) + ((mo(K::CTM_ALL) + mo(K::CP_MU0)) + mo(K::CP_HALF_SHARES))) - mo(K::ALPHA_MU2)) -
             mo(K::TERM_MU2) + mo(K::CTP_LAM3);
  Rate(s, m, 26, "VQ_Eqn72", s.Element(*m.RSCALAR, "LSMOM"), "LSMOM", std::move(net));
}

// Groups 27 to 32, the attribute rates; li(l, x) is the list l of the rates' table L for the
// monomer x.
template <class K, class L, class M, class Mo, class Li>
void AttributeRateStatements(EquationSink& s, M& m, Mo&& mo, Li&& li) {
  auto scalar = [&](const char* attribute) { return s.Element(*m.RSCALAR, attribute); };
  Rate(s, m, 27, "VQ_Eqn74", scalar("ZMOM"), "ZMOM", ((mo(K::CI_CONR) + mo(K::SI_ALL)) + mo(K::CTM_ALL)) - mo(K::TC_HALF));
  for (VQ_StringSetIter i(s.Value(Held(Roles(m).MONSET))); i.Next();) {
    const char* x = s.Value(i);
    const char* segment = Segment(s, m, x);
    auto* rate = segment ? s.Element(*m.RSEG, segment, "SFLOW") : nullptr;
    // Chain initiation must be in use wherever there are monomers: a missing constant fails the pass.
    auto* k = s.Element(m.K_CI, "CI", x);
    auto* c = s.Element(m.CONC, x);
    if (!rate || !k || !c) continue;
    Rate(s, m, 28, "VQ_Eqn75", rate, "SFLOW",
         (Expr(*k) * Expr(m.CONR) * Expr(*c) + li(L::MON_SPECIAL, x)) + (li(L::MON_TRANSFER, x) + li(L::MON_PROP, x)));
  }
  const struct {
    int group;
    const char* name;
    const char* attribute;
    K propagation, others, combination;
  } moments[] = {{29, "VQ_Eqn76", "SMOM", K::CP_MU0, K::CP_SHARES, K::TC_SMU1},
                 {30, "VQ_Eqn77", "TMOM", K::CP_MU2, K::CP_SHARES_3, K::TC_SMU1_3}};
  for (const auto& k : moments)
    if (Served(s, Held(m.ATTS), k.attribute))
      Rate(s, m, k.group, k.name, scalar(k.attribute), k.attribute,
           (mo(K::CI_CONR) + mo(K::SI_ALL)) + ((mo(K::CTM_ALL) + mo(k.propagation)) + (mo(k.others) + mo(k.combination))));
  if (Served(s, Held(m.ATTS), "LCB")) Rate(s, m, 31, "VQ_Eqn78", scalar("LCB"), "LCB", mo(K::CTP_LAM1));
  if (Served(s, Held(m.ATTS), "SCB")) Rate(s, m, 32, "VQ_Eqn79", scalar("SCB"), "SCB", mo(K::SCB_ALL));
}

// The two parameters of the chain-length distribution while it is switched on, in group g under
// the names given: rates over the rate of propagation.
template <class K, class M, class Mo>
void DistributionStatements(EquationSink& s, M& m, Mo&& mo, int g, const char* const (&names)[2]) {
  if (!s.Is(*m.DISTRIBUTION, "On")) return;
  s.eq(g, names[0],
       R(10000.0) * Expr(*m.TAU) - (R(10000.0) / mo(K::CP_CONC)) * ((mo(K::TD_MU0) + mo(K::CTM_CONC)) +
                                                                    ((mo(K::CTA_ALL) + mo(K::CTS_ALL)) + (mo(K::CX_CONC) + mo(K::BS_ALL)))));
  s.eq(g, names[1], R(10000.0) * Expr(*m.BETA) - (R(10000.0) / mo(K::CP_CONC)) * mo(K::TC_MU0));
}

}  // namespace vq_polymer
