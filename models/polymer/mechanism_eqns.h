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
  for (VQ_StringSetIter p(s.Value(m.POLYMER)); p.Next();) {
    auto* rate = s.Element(*m.RATES, s.Value(p));
    auto* mw = s.Element(*m.MWS, s.Value(p));
    if (rate && mw) s.eq(20, name, Expr(*rate) * Expr(*mw) + (Expr(m.CORR) - Expr(m.RPOLY)));
  }
}

}  // namespace vq_polymer
