// The equations that the free-radical mechanisms state alike, over the sets and arrays where each
// keeps them: the concentrations and the components without a role (groups 1 and 2), the monomer
// balances, the polymer's mass rate and the mass rate of the other species (groups 17 to 19) and
// each polymer's rate (group 20).
#pragma once
#include <initializer_list>
#include <string>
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

// What names a monomer's segment, for the line of a segment array's element at none: one of the
// array's segments, or with none a segment of the list's option SEGMENTS, named as the monomer's
// in `names`, the monomers' segments (a structure's SEGMON).
template <class Names>
std::string NoSegmentIn(Names& names, const VQ_Type& array, const char* monomer) {
  const std::string x(monomer);
  const VQ_Type* named = names.Find(monomer);
  const std::string at = (named ? named->Path() : names.Path() + "(" + x + ")") + "=";
  const auto* matrix = dynamic_cast<const VQ_Matrix*>(&array);
  const VQ_Set* segments = matrix ? matrix->IndexSet(0) : nullptr;
  if (segments && !segments->v().Texts().empty())
    return "no segment is named for " + x + ": it needs one of the segments named as " + x + "'s (" + at +
           segments->v().Texts().front() + ")";
  return "no segment is named for " + x + ": it needs a segment of the component list's option SEGMENTS "
         "(--component-option SEGMENTS=SEG) named as " + x + "'s (" + at + "SEG)";
}
// The same for a mechanism, whose names are set where the element is kept, the holder's member
// that a handle views.
template <class M>
std::string NoSegment(M& m, const VQ_Type& array, const char* monomer) {
  return NoSegmentIn(Held(Roles(m).SEGMON), array, monomer);
}

// The element of a segment array at the segment a monomer forms, as read from `names`, and the
// indices after it (an attribute; a site and an attribute): null, the pass failed, where either is
// missing. At an empty segment its line says what names one, in place of a selection's hint.
template <class Names, class A, class... Rest>
VQ_VarParam* AtSegmentIn(vq_frame::Finder& find, Names& names, A& array, const char* monomer, const char* segment,
                         Rest... rest) {
  if (!segment) return nullptr;
  if (*segment) return find(array, segment, rest...);
  return find.MadeBy([&] { return NoSegmentIn(names, array, monomer); }, array, segment, rest...);
}
// The same for a mechanism, as Segment read the segment.
template <class M, class A>
VQ_VarParam* AtSegment(vq_frame::Finder& find, M& m, A& array, const char* monomer, const char* segment,
                       const char* attribute) {
  return AtSegmentIn(find, Held(Roles(m).SEGMON), array, monomer, segment, attribute);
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

}  // namespace vq_polymer
