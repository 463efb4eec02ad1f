// What the tests of the two free-radical mechanisms over a structure share for their chains:
// a scheme with every reaction in use, where each list of the moments' and rates' tables stands
// in the first mechanism's equations, and the check of every exported sum against the host's
// evaluation of its list there, for either mechanism, the second's statements renamed to its own.
#pragma once
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "models/polymer/frmech/frmech_rows.h"
#include "polymer_support.h"

namespace free_radical_support {

// Every reaction in use, or those given, chain initiation as the reactions say, over the monomers
// with one initiator, agent, inhibitor and solvent, a polymer and the attributes the owner carries.
inline RunOptions EveryReaction(int monomers, const char* attributes, Sets extra = {}, Texts reactions = {}) {
  Config c;
  c.monomers = monomers;
  if (reactions.empty())
    reactions = {"INIT-DEC", "INIT-SP",  "CHAIN-INI", "PROPAGATION", "CHAT-MON", "CHAT-AGENT", "CHAT-SOL",
                 "CHAT-POL", "INHIBITION", "TERM-COMB", "TERM-DIS",  "B-SCISSION", "SC-BRANCH"};
  for (const auto& k : reactions) c.reactions.push_back({k, "Yes"});
  c.roles = {{"INITIATOR", {"I"}}, {"AGENT", {"G"}}, {"INHIBITOR", {"H"}}, {"SOLVENT", {"V"}}};
  c.extra = std::move(extra);
  c.more = {"POL"};
  c.attributes = attributes;
  RunOptions o = Scheme(c);
  o.componentOptions.push_back({"POLYMER", "POL"});
  return o;
}
inline constexpr const char* kEveryAttribute = "SFLOW,ZMOM,SMOM,TMOM,LSMOM,LCB,SCB,LEFLOW,LSFLOW";

// Where an equation builds a list: the equation, its instance, the list's place among the
// equation's lists (nested ones counted) and the loop members around it.
struct Place {
  bool moment;  // a list of the moments' table, else of the rates'
  int row;
  int host;  // 0: the attributes carried, 1: the balances
  const char* eqn;
  int nth, list;
  const char *e1, *e2;
};
constexpr Place Where(bool moment, int row, int host, const char* eqn, int nth, int list, const char* e1 = nullptr,
                      const char* e2 = nullptr) {
  return {moment, row, host, eqn, nth, list, e1, e2};
}
#define FRT_M(ROW, ...) ::free_radical_support::Where(true, ::frmech_rows::ROW, __VA_ARGS__)
#define FRT_L(ROW, ...) ::free_radical_support::Where(false, ::frmech_rows::ROW, __VA_ARGS__)
// The places in the first mechanism's equations.
inline const Place kPlaces[] = {
    FRT_L(DEC, 0, "VQ_Eqn3", 0, 1, "I"), FRT_L(CAT, 0, "VQ_Eqn3", 0, 2, "I"), FRT_L(SPECIAL, 0, "VQ_Eqn9", 0, 1, "C"),
    FRT_L(AGENT, 0, "VQ_Eqn21", 0, 1, "G"), FRT_L(INHIBITOR, 0, "VQ_Eqn26", 0, 1, "H"), FRT_L(SOLVENT, 0, "VQ_Eqn39", 0, 1, "V"),
    FRT_L(MON_SPECIAL, 0, "VQ_Eqn57", 0, 2, "M1"), FRT_L(MON_INI, 0, "VQ_Eqn57", 1, 1, "M2"),
    FRT_L(MON_PROP, 0, "VQ_Eqn75", 2, 3, "M3"), FRT_L(MON_TRANSFER, 0, "VQ_Eqn65", 1, 3, "M2"),
    FRT_L(SEGMENT_MASS, 0, "VQ_Eqn46", 0, 1), FRT_L(INI_MASS, 0, "VQ_Eqn47", 0, 1), FRT_L(CINI_MASS, 0, "VQ_Eqn47", 0, 2),
    FRT_L(AG_MASS, 0, "VQ_Eqn47", 0, 3), FRT_L(SOL_MASS, 0, "VQ_Eqn47", 0, 4), FRT_L(INH_MASS, 0, "VQ_Eqn47", 0, 5),
    FRT_M(CI_CONC, 0, "VQ_Eqn49", 0, 1), FRT_M(RADICALS, 0, "VQ_Eqn49", 0, 2), FRT_M(CTA_ALL, 0, "VQ_Eqn49", 0, 3),
    FRT_M(CTS_ALL, 0, "VQ_Eqn49", 0, 4), FRT_M(BS_ALL, 0, "VQ_Eqn49", 0, 5), FRT_M(CTM_E, 0, "VQ_Eqn50", 1, 1, "M2"),
    FRT_M(CTA_E, 0, "VQ_Eqn50", 0, 2, "M1"), FRT_M(CX_E, 0, "VQ_Eqn50", 2, 3, "M3"), FRT_M(BS_E, 0, "VQ_Eqn50", 1, 4, "M2"),
    FRT_M(CTS_E, 0, "VQ_Eqn50", 0, 5, "M1"), FRT_M(CTP_E, 0, "VQ_Eqn50", 2, 6, "M3"), FRT_M(LAM1_SUM, 0, "VQ_Eqn54", 0, 1),
    FRT_M(MU0_SUM, 0, "VQ_Eqn58", 1, 1), FRT_M(FEG_SUM, 1, "VQ_Eqn60", 0, 1), FRT_M(CONC_SUM, 1, "VQ_Eqn61", 0, 1),
    FRT_M(MU1_SUM, 0, "VQ_Eqn66", 0, 1), FRT_M(CP_E, 0, "VQ_Eqn57", 1, 5, "M2"), FRT_M(TC_E, 0, "VQ_Eqn57", 2, 6, "M3"),
    FRT_M(TD_E, 0, "VQ_Eqn57", 0, 7, "M1"), FRT_M(CTP_INTO, 0, "VQ_Eqn57", 1, 8, "M2"), FRT_M(SCB_INTO, 0, "VQ_Eqn57", 2, 9, "M3"),
    FRT_M(SCB_FROM, 0, "VQ_Eqn57", 0, 10, "M1"), FRT_M(FRAC_INTO, 1, "VQ_Eqn59", 0, 1, "M2", "CP"),
    FRT_M(FRAC_FROM, 1, "VQ_Eqn59", 1, 2, "M3", "CP"), FRT_M(CX_FEG, 1, "VQ_Eqn62", 0, 1), FRT_M(TC_FEG, 1, "VQ_Eqn62", 0, 3),
    FRT_M(TD_FEG, 1, "VQ_Eqn67", 0, 3), FRT_M(SI_ALL, 1, "VQ_Eqn62", 0, 6), FRT_M(ALPHA_E, 0, "VQ_Eqn65", 2, 5, "M3"),
    FRT_M(CTP_MU1, 0, "VQ_Eqn65", 0, 6, "M1"), FRT_M(TC_MU1, 0, "VQ_Eqn65", 1, 7, "M2"), FRT_M(TD_MU1, 0, "VQ_Eqn65", 2, 8, "M3"),
    FRT_M(ALPHA_FEG, 1, "VQ_Eqn67", 0, 1), FRT_M(CTM_ALL, 1, "VQ_Eqn67", 0, 6), FRT_M(CP_ALL, 1, "VQ_Eqn67", 0, 7),
    FRT_M(CTP_LAM2, 1, "VQ_Eqn67", 0, 8), FRT_M(CP_FEG, 1, "VQ_Eqn68", 1, 1, "M2"), FRT_M(CP_FEG_E, 1, "VQ_Eqn68", 2, 2, "M3"),
    FRT_M(CI_MON, 0, "VQ_Eqn72", 0, 1), FRT_M(CP_MU0, 0, "VQ_Eqn72", 0, 4), FRT_M(CP_HALF_SHARES, 0, "VQ_Eqn72", 0, 5),
    FRT_M(ALPHA_MU2, 0, "VQ_Eqn72", 0, 6), FRT_M(TERM_MU2, 0, "VQ_Eqn72", 0, 7), FRT_M(CTP_LAM3, 0, "VQ_Eqn72", 0, 26),
    // The pair sums inside the second moment's: (M1, M2) is its summand after (M1, M1).
    FRT_M(TC_PAIR, 0, "VQ_Eqn72", 0, 10, "M1", "M2"), FRT_M(TD_PAIR, 0, "VQ_Eqn72", 0, 11, "M1", "M2"),
    FRT_M(CP_MU1, 1, "VQ_Eqn73", 0, 8), FRT_M(CI_CONR, 0, "VQ_Eqn74", 0, 1), FRT_M(TC_HALF, 0, "VQ_Eqn74", 0, 4),
    FRT_M(CP_SHARES, 0, "VQ_Eqn76", 0, 5), FRT_M(TC_SMU1, 0, "VQ_Eqn76", 0, 6), FRT_M(CP_MU2, 0, "VQ_Eqn77", 0, 4),
    FRT_M(CP_SHARES_3, 0, "VQ_Eqn77", 0, 5), FRT_M(TC_SMU1_3, 0, "VQ_Eqn77", 0, 6), FRT_M(CTP_LAM1, 0, "VQ_Eqn78", 0, 1),
    FRT_M(SCB_ALL, 0, "VQ_Eqn79", 0, 1), FRT_M(CP_CONC, 0, "VQ_Eqn82", 0, 1), FRT_M(TD_MU0, 0, "VQ_Eqn81", 0, 2),
    FRT_M(CTM_CONC, 0, "VQ_Eqn81", 0, 3), FRT_M(CX_CONC, 0, "VQ_Eqn81", 0, 6), FRT_M(TC_MU0, 0, "VQ_Eqn82", 0, 2),
};

// An exported sum: its row, and a call of it with the loops standing on the place's members.
template <class M>
struct Exported {
  long number;
  bool moment;
  int row;
  double (*call)(M&, VQ_StringSetIter&, VQ_StringSetIter&);
};
template <class M, class... I>
double Call(double (M::*f)(I...), M& m, VQ_StringSetIter& a, VQ_StringSetIter& b) {
  if constexpr (sizeof...(I) == 0) return (m.*f)();
  else if constexpr (sizeof...(I) == 1) return (m.*f)(a);
  else return (m.*f)(a, b);
}
// X(number, (iterators), row) of a mechanism's table as an Exported row, L and M(ROW) naming the
// row as "false, ROW" and "true, ROW".
#define FRT_EXPORTED(CLASS, N, ...)                                                            \
  ::free_radical_support::Exported<CLASS>{N, __VA_ARGS__, [](CLASS& m, VQ_StringSetIter& a, VQ_StringSetIter& b) { \
    return ::free_radical_support::Call(&CLASS::Sigma##N, m, a, b);                             \
  }},

// Each of M's exported sums equals the host's evaluation of its list, on random values, in two
// schemes: every attribute carried with the distribution on, and the balances with AMON naming
// M1; both with special initiation of M1 and M3 and a catalysed initiation. A sum of the rates'
// exponents is their sum; every other stands where `own` places it, else where the first
// mechanism does, in the equation `rename` gives.
template <class M, std::size_t N, class Rename>
void ExpectEachSumEqualsItsList(const Exported<M> (&exported)[N], std::initializer_list<Place> own, Rename&& rename) {
  Sets special = {{"FR.NCINI", "1"}, {"FR.COINITIATOR(1)", "C"}, {"FR.N_SI", "2"}, {"FR.MONSI(1)", "M1"}, {"FR.A_SI(M1)", "1"},
                  {"FR.MONSI(2)", "M3"},  {"FR.NCAT", "1"}, {"FR.CATALYST(1)", "K"}, {"FR.REACTION(INIT-CAT)", "Yes"}};
  Sets carried = special, balances = special;
  carried.push_back({"DISTRIBUTION", "On"});
  balances.push_back({"FR.AMON", "M1"});
  RunOptions options[] = {EveryReaction(3, kEveryAttribute, carried), EveryReaction(3, "SFLOW,ZMOM,TMOM", balances)};
  for (RunOptions& o : options) o.components.insert(o.components.end(), {"C", "K"});
  std::unique_ptr<Hosted<M>> hosts[] = {std::make_unique<Hosted<M>>(options[0]), std::make_unique<Hosted<M>>(options[1])};
  for (auto& h : hosts) ASSERT_EQ(h->Problems(), Texts{});
  EXPECT_EQ(N, 120u);
  for (unsigned seed : {4u, 5u}) {
    for (auto& h : hosts) Randomise(**h, seed);
    for (const Exported<M>& x : exported) {
      if (!x.moment && x.row == frmech_rows::EXPONENTS) {
        M& m = **hosts[0];
        At c("C");
        EXPECT_DOUBLE_EQ(x.call(m, c.i, c.i), (*m.FR).A_SI("M1").v() + (*m.FR).A_SI("M3").v()) << x.number;
        continue;
      }
      const Place* p = nullptr;
      std::string eqn;
      for (const Place& k : own)
        if (!p && k.moment == x.moment && k.row == x.row) p = &k, eqn = k.eqn;
      for (const Place& k : kPlaces)
        if (!p && k.moment == x.moment && k.row == x.row) p = &k, eqn = rename(k.eqn);
      ASSERT_NE(p, nullptr) << x.number;
      M& m = **hosts[p->host];
      At e1(p->e1 ? p->e1 : "-"), e2(p->e2 ? p->e2 : "-");
      const double want = ListValue(m, eqn, p->nth, p->list);
      EXPECT_NE(want, 0.0) << x.number;
      EXPECT_NEAR(x.call(m, e1.i, e2.i), want, 1e-12 * std::fabs(want)) << x.number << " in " << eqn << " seed " << seed;
    }
  }
}

// The statements a group of M builds, in order, over EveryReaction's scheme.
struct Branch {
  int monomers;
  const char* attributes;
  Sets extra;
  Texts reactions;
  int group;
  Texts names;
};
template <class M, std::size_t N>
void ExpectBranches(const Branch (&cases)[N]) {
  for (const Branch& k : cases) {
    Hosted<M> h(EveryReaction(k.monomers, k.attributes, k.extra, k.reactions));
    ASSERT_EQ(h.Problems(), Texts{}) << k.monomers << " " << k.attributes;
    EXPECT_EQ(NamesOfGroup(*h, k.group), k.names) << k.monomers << " " << k.attributes << " group " << k.group;
  }
}

// The attribute rates M builds over two monomers for the attributes and the distribution switch,
// groups 27 to 34 in order, the component mass rates `mass` taken once.
struct Selected {
  const char* attributes;
  const char* distribution;
  Texts names;
};
template <class M, std::size_t N>
void ExpectRatesSelected(const Selected (&cases)[N], const char* mass) {
  for (const Selected& k : cases) {
    Hosted<M> h(EveryReaction(2, k.attributes, {{"DISTRIBUTION", k.distribution}}));
    ASSERT_EQ(h.Problems(), Texts{}) << k.attributes;
    Texts names;
    for (int g = 27; g <= 34; ++g)
      for (const auto& x : NamesOfGroup(*h, g))
        if (x != mass || names.empty() || names.back() != mass) names.push_back(x);
    EXPECT_EQ(names, k.names) << k.attributes << " " << k.distribution;
  }
}

}  // namespace free_radical_support
