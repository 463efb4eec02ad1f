// What the tests of the polymerisation kinetics share: each statement group's counted non-zeros,
// how often an equation was built, and an equation's tokens as text; for the free-radical
// mechanisms, a configuration of the scheme as settings, random values and the host's lists.
#pragma once
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "relief_support.h"
#include "vq_evaluate.h"

// Per statement group, the non-zeros of each counted instance, in order.
inline std::map<int, std::vector<int>> CountedByGroup(const VQ_ModelType& m, int groupBase) {
  std::map<int, std::vector<int>> out;
  int g = -1;
  for (const auto& ev : m.CountEvents()) {
    if (ev.kind == VQ_CountEvent::Group) {
      g = ev.group - groupBase;
      out[g].push_back(0);
    } else if (ev.kind == VQ_CountEvent::NonZero && g >= 0) {
      ++out[g].back();
    }
  }
  return out;
}
template <class M>
std::map<int, std::vector<int>> CountedByGroup(const M& m) {
  return CountedByGroup(m, m.GroupBase());
}

inline int TimesBuilt(const VQ_ModelType& m, const std::string& name) {
  int n = 0;
  while (FindEquation(m, name, n)) ++n;
  return n;
}

// An equation's tokens as text: operators by code, constants with their kind, terms by path.
inline std::vector<std::string> Stream(const VQ_ModelType& m, const std::string& name, int nth = 0) {
  std::vector<std::string> out;
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return {"(not built)"};
  for (std::size_t k = e->begin; k < e->end; ++k) {
    const VQ_Token& t = m.Tokens()[k];
    char real[40];
    std::snprintf(real, sizeof real, "%.17g", t.x);
    switch (t.kind) {
      case VQ_Token::Op: out.push_back("op" + std::to_string(t.i)); break;
      case VQ_Token::Int: out.push_back("i" + std::to_string(t.i)); break;
      case VQ_Token::Real: out.push_back(std::string("r") + real); break;
      case VQ_Token::Var: out.push_back(static_cast<const VQ_VarParam*>(t.p)->Path()); break;
      default: out.push_back("?");
    }
  }
  return out;
}

namespace free_radical_support {

using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;

// A configuration: monomers M1.. with segments S1.., the other roles by their names, the
// reaction switches by keyword, further settings and components.
struct Config {
  int monomers = 2;
  Sets reactions = {};
  std::map<std::string, Texts> roles = {};  // "INITIATOR" -> {"I"}, ...
  Sets extra = {};
  Texts more = {};
  const char* attributes = "SFLOW";
  // Chain initiation switched on wherever there are monomers, unless the reactions set it.
  bool chainInitiation = false;
};

inline RunOptions Scheme(const Config& c) {
  static const std::map<std::string, const char*> counts = {
      {"INITIATOR", "NINI"}, {"COINITIATOR", "NCINI"}, {"AGENT", "NAG"},  {"INHIBITOR", "NINH"},
      {"SOLVENT", "NSOL"},   {"CATALYST", "NCAT"},     {"MONSI", "N_SI"}};
  Sets sets;
  Texts components, segments;
  auto add = [&](const std::string& name) {
    for (const auto& x : components)
      if (x == name) return;
    components.push_back(name);
  };
  sets.push_back({"FR.NMON", std::to_string(c.monomers)});
  for (int k = 1; k <= c.monomers; ++k) {
    const std::string m = "M" + std::to_string(k), seg = "S" + std::to_string(k);
    sets.push_back({"FR.MONOMER(" + std::to_string(k) + ")", m});
    sets.push_back({"FR.SEGMON(" + m + ")", seg});
    add(m);
    segments.push_back(seg);
  }
  for (const auto& [role, names] : c.roles) {
    sets.push_back({std::string("FR.") + counts.at(role), std::to_string(names.size())});
    for (std::size_t k = 0; k < names.size(); ++k) {
      sets.push_back({"FR." + role + "(" + std::to_string(k + 1) + ")", names[k]});
      if (role != "MONSI") add(names[k]);
    }
  }
  bool chainInitiation = c.chainInitiation && c.monomers > 0;
  for (const auto& r : c.reactions) chainInitiation = chainInitiation && r.first != "CHAIN-INI";
  if (chainInitiation) sets.push_back({"FR.REACTION(CHAIN-INI)", "Yes"});
  for (const auto& [keyword, value] : c.reactions) sets.push_back({"FR.REACTION(" + keyword + ")", value});
  sets.insert(sets.end(), c.extra.begin(), c.extra.end());
  for (const auto& x : c.more) add(x);
  for (const auto& s : segments) add(s);
  RunOptions o = Options(sets, components);
  std::string joined;
  for (const auto& s : segments) joined += (joined.empty() ? "" : ",") + s;
  if (!joined.empty()) o.componentOptions.push_back({"SEGMENTS", joined});
  if (*c.attributes) o.componentOptions.push_back({"POLY-ATT", c.attributes});
  return o;
}

// The names of the built equations of group g, in order.
inline Texts NamesOfGroup(const VQ_ModelType& m, int groupBase, int g) {
  Texts out;
  for (const auto& e : m.Equations())
    if (e.equation->Group() == groupBase + g) out.push_back(e.equation->Name());
  return out;
}

template <class M>
Texts NamesOfGroup(const M& m, int g) {
  return NamesOfGroup(m, m.GroupBase(), g);
}

// The records of the last round of M's assignments 1 to last, by number.
template <class M>
std::map<int, Texts> RecordsByNumber(const RunOptions& o, int last) {
  std::map<int, Texts> out;
  std::unique_ptr<Hosted<M>> h;
  Texts records = LoggedRecords([&] { h = std::make_unique<Hosted<M>>(o); }, 1, last, true);
  // The driver runs rounds until nothing changes: keep the last one.
  for (const std::string& r : records) {
    const int n = std::stoi(r);
    if (n == 1) out.clear();
    out[n].push_back(r);
  }
  return out;
}

// Every role filled and every reaction type in use that the rates of the species read, over a
// mechanism's own defaults `c`.
inline Config EveryRole(Config c = {}) {
  c.monomers = 3;
  for (const char* k : {"INIT-DEC", "INIT-SP", "CHAIN-INI", "PROPAGATION", "CHAT-MON", "CHAT-AGENT", "INHIBITION", "INIT-CAT",
                        "CHAT-SOL"})
    c.reactions.push_back({k, "Yes"});
  c.roles = {{"INITIATOR", {"I1", "I2"}}, {"CATALYST", {"K"}},        {"COINITIATOR", {"C1", "C2"}}, {"MONSI", {"M1", "M3"}},
             {"AGENT", {"G"}},            {"INHIBITOR", {"H1", "H2"}}, {"SOLVENT", {"V"}}};
  c.extra = {{"FR.A_SI(M1)", "1"}};
  return c;
}

// Every term of the last build a random value; exponents between 0 and 1.
inline void Randomise(const VQ_ModelType& m, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> value(0.1, 2.0);
  for (const VQ_Token& t : m.Tokens())
    if (t.kind == VQ_Token::Var) const_cast<VQ_VarParam*>(static_cast<const VQ_VarParam*>(t.p))->SetCurrentValue(value(random) / 2.0);
}
// The k-th list (from 1) of the nth equation of that name, as the host evaluates it.
inline double ListValue(const VQ_ModelType& m, const std::string& name, int nth, int k) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return std::nan("");
  int seen = 0;
  for (std::size_t b = e->begin; b < e->end; ++b) {
    const VQ_Token& t = m.Tokens()[b];
    if (t.kind != VQ_Token::Op || t.i != 44 || ++seen != k) continue;
    int depth = 0;
    for (std::size_t x = b; x < e->end; ++x) {
      const VQ_Token& u = m.Tokens()[x];
      if (u.kind == VQ_Token::Op && u.i == 44) ++depth;
      if (u.kind == VQ_Token::Op && u.i == 0 && --depth == 0) {
        VQ_Evaluation v = VQ_EvaluateTokens(m, b, x + 1, name);
        EXPECT_TRUE(v.reports.empty()) << ::testing::PrintToString(v.reports);
        return v.value;
      }
    }
  }
  return std::nan("");
}
// A loop standing on a member.
struct At {
  explicit At(const char* text) : names((std::string(text) + "\"").c_str()), i(names) { EXPECT_TRUE(i.Next()); }
  VQ_StrSetValue names;
  VQ_StringSetIter i;
};

// Every role filled with a polymer beside them.
inline RunOptions EveryRoleWithPolymer(const Config& defaults = {}) {
  Config c = EveryRole(defaults);
  c.more = {"POL"};
  RunOptions o = Scheme(c);
  o.componentOptions.push_back({"POLYMER", "POL"});
  return o;
}

// A sum against the host's evaluation of its list: the list-th list (from 1) of the nth equation
// of that name.
struct SumOfList {
  const char* what;
  double got;
  const char* eqn;
  int nth, list;
};
inline void ExpectSumsOfLists(const VQ_ModelType& m, std::initializer_list<SumOfList> cases, unsigned seed) {
  for (const auto& k : cases) {
    const double want = ListValue(m, k.eqn, k.nth, k.list);
    EXPECT_NE(want, 0.0) << k.what;
    EXPECT_NEAR(k.got, want, 1e-12 * std::fabs(want)) << k.what << " seed " << seed;
  }
}

// The monomers' mass into the polymer reads the "SFLOW" scale and the segments' rates unguarded:
// without them both passes of M fail naming them.
template <class M>
void ExpectFormationRatesNeeded(const Config& defaults = {}) {
  struct Case {
    const char* attributes;
    int monomers;
    const char* missing;
  } cases[] = {{"", 0, "POLSCALES(SFLOW)"}, {"ZMOM", 1, "RSEG(S1,SFLOW)"}};
  for (const Case& k : cases) {
    Config c = defaults;
    c.monomers = k.monomers;
    c.attributes = k.attributes;
    Hosted<M> h(Scheme(c));
    EXPECT_LT(h.top().counted, 0) << k.missing;
    EXPECT_TRUE(ErrorMentions(*h, k.missing)) << ::testing::PrintToString(h->Errors());
    EXPECT_LT(BuildOnly(*h), 0) << k.missing;
    EXPECT_TRUE(ErrorMentions(*h, k.missing)) << ::testing::PrintToString(h->Errors());
  }
}

// The co-initiator's threshold as both passes read it, for a scheme whose exponents sum to 1.5:
// not a number is not above it (the rate `zero` once, never `consumed`), and a threshold that
// moves between counting and building fails the build.
template <class M>
void ExpectThresholdReadAlike(M& m, const char* zero, const char* consumed) {
  m.RMIN.SetCurrentValue(std::nan(""));
  EXPECT_GT(m.SetUpEquations(), 0);
  EXPECT_GT(BuildOnly(m), 0);
  EXPECT_EQ(TimesBuilt(m, zero), 1);
  EXPECT_EQ(TimesBuilt(m, consumed), 0);
  m.RMIN.SetCurrentValue(1e-5);
  EXPECT_GT(m.SetUpEquations(), 0);
  m.RMIN.SetCurrentValue(2.0);
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, "RMIN")) << ::testing::PrintToString(m.Errors());
}

// A family of rate constants by switch: the reactions and roles of its scheme, then the group's
// built equations and their non-zeros, in order.
struct FamilyCase {
  const char* label;
  Sets reactions;
  std::map<std::string, Texts> roles;
  int group;
  Texts names;
  std::vector<int> nonZeros;
};
// Each case over a configuration C of mechanism M, its scheme as `given` makes it.
template <class M, class C, class Given, std::size_t N>
void ExpectFamilies(const FamilyCase (&cases)[N], Given&& given) {
  for (const FamilyCase& k : cases) {
    C c;
    c.reactions = k.reactions;
    c.roles = k.roles;
    Hosted<M> h(given(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    EXPECT_EQ(NamesOfGroup(*h, k.group), k.names) << k.label;
    EXPECT_EQ(CountedByGroup(*h)[k.group], k.nonZeros) << k.label;
  }
}

// A model's registrations: the names in order, how many of each kind, how many described.
struct Registrations {
  Texts names;
  std::map<std::string, int> kinds;
  int described = 0;
};
inline Registrations RegistrationsOf(const VQ_ModelType& m) {
  Registrations r;
  for (const VQ_Type* t : m.Properties()) {
    r.names.push_back(t->Name());
    ++r.kinds[t->KindName()];
    r.described += t->Description() != nullptr;
  }
  return r;
}

// The factory of M finds no memory, and a class over M throws once M is built and registered:
// neither keeps a block of the runtime's.
template <class M>
void ExpectFactoryKeepsNothing(VQ_Container* (*factory)()) {
  const long live = vq_alloc::LiveBlocks();
  vq_alloc::FailAllocationAfter(1);
  EXPECT_EQ(factory(), nullptr);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
  struct Throws {
    Throws() { throw std::runtime_error("refused"); }
  };
  struct Refusing : M {
    explicit Refusing(bool flag) : M(flag) {}
    Throws last;
  };
  EXPECT_THROW(vq_frame::Create<Refusing>(), std::runtime_error);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
}

}  // namespace free_radical_support
