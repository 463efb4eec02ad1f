// The structure's assignments: the role index sets in two passes around the roles, segments,
// sites, the reaction table and the rate-parameter defaults.
#include "znglobal.h"

#include <iterator>

namespace {
namespace znglobal {

#define VQ_ZN_ROLE(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) \
  vq_polymer::Role{m.COUNT, m.VQ_##NAMES##_SET1, m.NAMES, m.SET, DEFAULT},
#define VQ_ZN_REACTION(X, CODE, KEYWORD, WORDS, KIND, SHAPE, ...) vq_polymer::Reaction{KEYWORD, #CODE},
#define VQ_ZN_SUBSET(X, CODE, KEYWORD, WORDS, KIND, SHAPE, ...) vq_polymer::Subset{#CODE, m.CODE##SET},
#define VQ_ZN_COUNT_RATE(KIND, TYPE, NAME, DESC, ...) +(vq_polymer::TakesValue(#NAME) ? 2 : 1)

// The rate statements run from 108 to 288, two for a value and its specification, one for a
// specification alone.
static_assert(107 VQ_ZN_REACTIONS(VQ_ZN_RATE_MEMBERS, VQ_ZN_COUNT_RATE) == 288, "the rate statements end at 288");

// The keywords in text order, each followed by a double quote.
constexpr const char* kKeywords =
    "ACT-COCAT\"ACT-EDONOR\"ACT-H2\"ACT-MON\"ACT-SPON\"ATACT-PROP\"CAT-ACTIVATE\"CHAIN-INI\"CHAT-AGENT\"CHAT-COCAT\""
    "CHAT-EDONOR\"CHAT-H2\"CHAT-MON\"CHAT-SOL\"CHAT-SPON\"COCAT-POISON\"DEACT-COCAT\"DEACT-EDONOR\"DEACT-H2\""
    "DEACT-MON\"DEACT-POISON\"DEACT-SPON\"FSINH-H2\"FSINH-POISON\"PROPAGATION\"RSINH-H2\"RSINH-POISON\"TDB-POLY\"";

}  // namespace znglobal
}  // namespace

void VQ_ZNGLOBAL::AssignValues(Assigner& A) {
  VQ_ZNGLOBAL& m = *this;
  vq_polymer::Role roles[] = {VQ_ZN_ROLES(VQ_ZN_ROLE, )};
  A.TwoPass([&] { vq_polymer::IndexSets(A, 1, roles, static_cast<int>(std::size(roles))); },
            [&] {
              Roles(A);
              SegmentsAndSites(A);
              Reactions(A);
              RatesD(A, RatesC(A, RatesB(A, RatesA(A, 108))));
            });
}

void VQ_ZNGLOBAL::Roles(Assigner& A) {
  VQ_ZNGLOBAL& m = *this;
  vq_polymer::Role roles[] = {VQ_ZN_ROLES(VQ_ZN_ROLE, )};
  VQ_SetValue& (VQ_ZNGLOBAL::*unions[])() = {
#define VQ_ZN_UNION(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) &VQ_ZNGLOBAL::UNION,
      VQ_ZN_ROLES(VQ_ZN_UNION, )
#undef VQ_ZN_UNION
  };
  // The valid names of every role are the structure's components, read afresh for each role.
  for (std::size_t k = 0; k < std::size(roles); ++k)
    vq_polymer::RoleStatements(A, 11 + 3 * static_cast<int>(k), roles[k], ComponentList().Components().v(),
                               [&]() -> VQ_SetValue& { return (this->*unions[k])(); });
}

void VQ_ZNGLOBAL::SegmentsAndSites(Assigner& A) {
  VQ_COMPONENTLISTNAME& list = ComponentList();
  A.option(41, SEGMENTS, list, "SEGMENTS");
  for (VQ_StringSetIter m(MONSET.v()); m.Next();) A.val(42, SEGMON(m.v()).VALID(), SEGMENTS.v());
  A.val(43, TDB.VALID(), SEGMENTS.v());
  // A set takes a name as the set of that one name; no name gives the empty set, not a member
  // without a name.
  VQ_SetValue segment(TDB.v());
  segment -= "";
  A.val(44, TDBSEG, segment);
  A.val(45, NSITES, ValueToInt(list.Option("SITES").v()));
  A.val(46, SITES, VQ_IntSetValue(1, NSITES.v()));
}

vq_polymer::Switches VQ_ZNGLOBAL::ReactionSwitches() { return {ALLZNREACTIONS, REACTION, RXNARRAY, RXNSET, &RXNCODE}; }

void VQ_ZNGLOBAL::Reactions(Assigner& A) {
  VQ_ZNGLOBAL& m = *this;
  static constexpr vq_polymer::Reaction kRows[] = {VQ_ZN_REACTIONS(VQ_ZN_REACTION, )};
  const vq_polymer::Subset subsets[] = {VQ_ZN_REACTIONS(VQ_ZN_SUBSET, )};
  A.val(47, ALLZNREACTIONS, VQ_StrSetValue(znglobal::kKeywords));
  vq_polymer::CodeStatements(A, 48, RXNCODE, kRows, static_cast<int>(std::size(kRows)));
  vq_polymer::Switches switches = ReactionSwitches();
  vq_polymer::SwitchStatements(A, 76, switches);
  vq_polymer::SelectedSet(A, 79, switches, [&]() -> VQ_SetValue& { return UnionFn110627024(); });
  vq_polymer::SubsetStatements(A, 80, RXNSET.v(), subsets, static_cast<int>(std::size(subsets)));
}

#define VQ_ZN_RATE_STATEMENT(KIND, TYPE, NAME, DESC, ...) \
  n = vq_polymer::RateStatements(A, n, vq_polymer::TakesValue(#NAME), NAME, __VA_ARGS__);

int VQ_ZNGLOBAL::RatesA(Assigner& A, int n) {
  VQ_ZN_REACTIONS_A(VQ_ZN_RATE_MEMBERS, VQ_ZN_RATE_STATEMENT)
  return n;
}

int VQ_ZNGLOBAL::RatesB(Assigner& A, int n) {
  VQ_ZN_REACTIONS_B(VQ_ZN_RATE_MEMBERS, VQ_ZN_RATE_STATEMENT)
  return n;
}

int VQ_ZNGLOBAL::RatesC(Assigner& A, int n) {
  VQ_ZN_REACTIONS_C(VQ_ZN_RATE_MEMBERS, VQ_ZN_RATE_STATEMENT)
  return n;
}

int VQ_ZNGLOBAL::RatesD(Assigner& A, int n) {
  VQ_ZN_REACTIONS_D(VQ_ZN_RATE_MEMBERS, VQ_ZN_RATE_STATEMENT)
  return n;
}

// Each union keeps its one value, rebuilt on every call.
#define VQ_ZN_UNION_DEF(X, COUNT, COUNT_DESC, DEFAULT, NAMES, NAMES_DESC, SET, UNION) \
  VQ_SetValue& VQ_ZNGLOBAL::UNION() {                                                 \
    static VQ_SetValue result(WVValue::kSet);                                         \
    vq_polymer::Role role{COUNT, VQ_##NAMES##_SET1, NAMES, SET, DEFAULT};             \
    return vq_polymer::UniteNames(result, role);                                      \
  }
VQ_ZN_ROLES(VQ_ZN_UNION_DEF, )

VQ_SetValue& VQ_ZNGLOBAL::UnionFn110627024() {
  static VQ_SetValue result(WVValue::kSet);
  vq_polymer::Switches switches = ReactionSwitches();
  return vq_polymer::UniteSelected(result, switches);
}
