// The assignments both free-radical structures make alike: statements 1 to 160 and the gel block by
// category, over the members they share, each structure with its own unions.
#pragma once
#include <iterator>

#include "frglobal.h"

namespace vq_polymer {

template <class S>
struct FreeRadicalUnions {
  VQ_SetValue& (S::*roles[7])();
  VQ_SetValue& (S::*special)();
  VQ_SetValue& (S::*reactions)();
  VQ_SetValue& (S::*gel)();
};

#define VQ_FR_ROLE(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) \
  Role{m.COUNT, m.VQ_##NAMES##_SET1, m.NAMES, m.SET, DEFAULT},
#define VQ_FR_CODE(CODE, KEYWORD) Reaction{KEYWORD, #CODE},
#define VQ_FR_SUBSET(X, CODE) Subset{#CODE, m.CODE##SET},

// The reaction keywords in text order and the gel categories and parameters, each followed by a
// double quote; "a10" stands second, as text order has it.
inline constexpr const char* kFrKeywords =
    "B-SCISSION\"CHAIN-INI\"CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INHIBITION\"INIT-CAT\"INIT-DEC\"INIT-SP\""
    "PROPAGATION\"SC-BRANCH\"TERM-COMB\"TERM-DIS\"";
inline constexpr const char* kGelCategories =
    "CHAT-AGENT\"CHAT-MON\"CHAT-POL\"CHAT-SOL\"INIT-EFF\"INITIATION\"PROPAGATION\"TERMINATION\"";
inline constexpr const char* kGelParameters = "a1\"a10\"a2\"a3\"a4\"a5\"a6\"a7\"a8\"a9\"";

// Run alone, what the PVC reactor gives its kinetics, formed from the component list as the
// reactor forms it: the polymer, its segments and the selected attributes split over the
// simulation's sets. A user's selection beats its record, and the split follows it.
template <class M>
void ReactorSelection(Assigner& A, M& m) {
  VQ_COMPONENTLISTNAME& list = m.ComponentList();
  A.val(0, *m.POLYMER, list.Option("POLYMER").v());
  A.option(0, *m.SEGMENTS, list, "SEGMENTS");
  A.option(0, *m.POLYATTSEL, list, "POLY-ATT");
  A.val(0, *m.ATTS, Kept((*m.POLYATTSEL).v(), Known("POLY-ATT", VQ_StrSetValue(kScalarAttributes))));
  A.val(0, *m.SEGATTS, Kept((*m.POLYATTSEL).v(), Known("POLY-ATT", VQ_StrSetValue(kSegmentAttributes))));
}

// Statements 1 to 8: the seven roles' internal sets, then that of special initiation.
template <class S>
void FreeRadicalIndexSets(Assigner& A, S& m) {
  Role roles[] = {VQ_FR_ROLES(VQ_FR_ROLE, ) VQ_FR_SPECIAL(VQ_FR_ROLE, )};
  IndexSets(A, 1, roles, static_cast<int>(std::size(roles)));
}

// The switches of the reaction types, which select their codes, and of the gel categories.
template <class S>
Switches ReactionSwitches(S& m) {
  return {m.ALLREACTIONS, m.REACTION, m.RXNARRAY, m.RXNSET, &m.RXNCODE};
}
template <class S>
Switches GelSwitches(S& m) {
  return {m.ALLGELSET, m.GELEFFECT, m.GELARRAY, m.GELSET, nullptr};
}

// The reaction table from statement `first`: the keywords, their codes, the switches, the selected
// codes that unite() gathers and the fourteen type sets, 33 statements.
template <class S, class Unite>
void ReactionTable(Assigner& A, int first, S& m, Unite&& unite) {
  static constexpr Reaction kCodes[] = {VQ_FR_CODES(VQ_FR_CODE)};
  const Subset subsets[] = {VQ_FR_SUBSETS(VQ_FR_SUBSET, )};
  A.val(first, m.ALLREACTIONS, VQ_StrSetValue(kFrKeywords));
  CodeStatements(A, first + 1, m.RXNCODE, kCodes, static_cast<int>(std::size(kCodes)));
  Switches switches = ReactionSwitches(m);
  SwitchStatements(A, first + 15, switches);
  SelectedSet(A, first + 18, switches, unite);
  SubsetStatements(A, first + 19, m.RXNSET.v(), subsets, static_cast<int>(std::size(subsets)));
}

// The initiators' statements n to n + 2 over the set of initiators: two radicals each, an
// efficiency fixed at 1.
template <class S>
void InitiatorStatements(Assigner& A, int n, S& m, VQ_STRINGSET& initiators) {
  for (VQ_StringSetIter i(initiators.v()); i.Next();) A.val(n, m.NRAD(i.v()), 2);
  for (VQ_StringSetIter i(initiators.v()); i.Next();) A.spec(n + 1, m.EFF(i.v()), VQ_SPEC_FIXED);
  for (VQ_StringSetIter i(initiators.v()); i.Next();) A.val(n + 2, m.EFF(i.v()), 1);
}

// Statements 9 to 65: roles, segments and the reaction table.
template <class S>
void FreeRadicalRolesAndReactions(Assigner& A, S& m, const FreeRadicalUnions<S>& u) {
  Role roles[] = {VQ_FR_ROLES(VQ_FR_ROLE, )};
  for (std::size_t k = 0; k < std::size(roles); ++k)
    RoleStatements(A, 9 + 3 * static_cast<int>(k), roles[k], m.ComponentList().Components().v(),
                   [&]() -> VQ_SetValue& { return (m.*u.roles[k])(); });
  A.option(30, m.SEGMENTS, m.ComponentList(), "SEGMENTS");
  for (VQ_StringSetIter s(m.MONSET.v()); s.Next();) A.val(31, m.SEGMON(s.v()).VALID(), m.SEGMENTS.v());
  // One record a monomer: the last one stays.
  for (VQ_StringSetIter s(m.MONSET.v()); s.Next();) A.val(32, m.AMON, s.v());
  ReactionTable(A, 33, m, [&]() -> VQ_SetValue& { return (m.*u.reactions)(); });
}

// Statements 66 to 160: initiators, the rate parameters, special initiation and its exponents.
template <class S>
void FreeRadicalRates(Assigner& A, S& m, const FreeRadicalUnions<S>& u) {
  InitiatorStatements(A, 66, m, m.INISET);
  m.IdRates(A, 69);
  Role special[] = {VQ_FR_SPECIAL(VQ_FR_ROLE, )};
  // The monomers of special initiation are named among the monomers.
  RoleStatements(A, 75, special[0], m.MONSET.v(), [&]() -> VQ_SetValue& { return (m.*u.special)(); });
  m.SiRates(A, 78);
  for (VQ_StringSetIter s(m.MONSISET.v()); s.Next();) A.val(84, m.A_SI(s.v()), 0.0);
  for (VQ_StringSetIter s(m.MONSISET.v()); s.Next();) A.val(85, m.B_SI(s.v()), 1.0);
  for (VQ_StringSetIter s(m.MONSISET.v()); s.Next();) A.val(86, m.C_SI(s.v()), 0.0);
  A.val(87, m.HNU_SI, 0);
  A.spec(88, m.HNU_SI, VQ_SPEC_FIXED);
  m.MainRates(A, 89);
}

// The gel block by category from `first`; its parameter names are assigned elsewhere.
template <class S, class Unite>
void GelCategories(Assigner& A, int first, S& m, Unite&& unite) {
  Switches switches = GelSwitches(m);
  SwitchStatements(A, first, switches);
  SelectedSet(A, first + 3, switches, unite);
  RateStatements(A, first + 4, true, m.GELPARAMS, m.GELSET, m.GELPARAMSET);
}
template <class S>
void GelCategories(Assigner& A, int first, S& m, const FreeRadicalUnions<S>& u) {
  GelCategories(A, first, m, [&]() -> VQ_SetValue& { return (m.*u.gel)(); });
}

#undef VQ_FR_ROLE
#undef VQ_FR_CODE
#undef VQ_FR_SUBSET

}  // namespace vq_polymer

// The rate statements of a free-radical structure, as members over its own names.
#define VQ_FR_RATE_STATEMENT(KIND, TYPE, NAME, DESC, ...) \
  n = vq_polymer::RateStatements(A, n, vq_polymer::TakesValue(#NAME), NAME, __VA_ARGS__);
#define VQ_FR_RATE_FUNCTIONS(CLASS)                                                 \
  int CLASS::IdRates(Assigner& A, int n) {                                          \
    VQ_FR_ID_RATES(VQ_FR_RATES, VQ_FR_RATE_STATEMENT)                               \
    return n;                                                                       \
  }                                                                                 \
  int CLASS::SiRates(Assigner& A, int n) {                                          \
    VQ_FR_SI_RATES(VQ_FR_RATES, VQ_FR_RATE_STATEMENT)                               \
    return n;                                                                       \
  }                                                                                 \
  int CLASS::MainRates(Assigner& A, int n) {                                        \
    VQ_FR_MAIN_RATES(VQ_FR_RATES, VQ_FR_RATE_STATEMENT)                             \
    return n;                                                                       \
  }

// The unions of the selected reaction codes and gel categories, as members with their own kept values.
#define VQ_FR_SELECTED_UNIONS(CLASS, REACTIONS, GEL)                                           \
  VQ_SetValue& CLASS::REACTIONS() {                                                            \
    static VQ_SetValue result(WVValue::kSet);                                                  \
    return vq_polymer::UniteSelected(result, vq_polymer::ReactionSwitches(*this));            \
  }                                                                                            \
  VQ_SetValue& CLASS::GEL() {                                                                  \
    static VQ_SetValue result(WVValue::kSet);                                                  \
    return vq_polymer::UniteSelected(result, vq_polymer::GelSwitches(*this));                 \
  }

// A union of a role's names, as a member with its own kept value.
#define VQ_FR_UNION_DEF(CLASS, COUNT, DEFAULT, NAMES, SET, UNION)           \
  VQ_SetValue& CLASS::UNION() {                                             \
    static VQ_SetValue result(WVValue::kSet);                               \
    vq_polymer::Role role{COUNT, VQ_##NAMES##_SET1, NAMES, SET, DEFAULT};   \
    return vq_polymer::UniteNames(result, role);                            \
  }
