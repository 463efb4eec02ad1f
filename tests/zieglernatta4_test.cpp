// The multi-site catalyst kinetics: its members and their order, the assignments with their two
// passes, the counts of each statement over roles, sites and reaction switches, the Arrhenius and
// zero rate-constant streams, the balance lists and the catalysts' shares, the structure it names.
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <tuple>
#include <variant>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/polymer/frglobal.h"
#include "models/polymer/zieglernatta/zieglernatta4.h"
#include "polymer_support.h"
#include "vq_evaluate.h"

namespace {
namespace zieglernatta4_test {

// Adds nothing to LeakGuarded. Its own name is what groups the tests below into one suite.
class ZieglerNatta : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using ZN4 = VQ_ZIEGLERNATTA4;

// A configuration: catalysts C1.., monomers M1.., the other roles by count and name, the sites
// (the model's through its list's option, the structure's through its own count), and the
// reaction switches by keyword.
struct Config {
  // With no sites by default, a test that checks per-site equations has to set the number itself.
  // The same number goes to the model and to the structure, unless `extra` overrides the latter.
  int catalysts = 1, monomers = 1, sites = 0;
  Sets reactions = {};
  Sets roles = {};  // further roles: {"H2", "H"} gives one hydrogen H, and so on
  Sets extra = {};
  Texts more = {};  // further components
  // The catalyst attributes selected; the sites' equations need the first three for every catalyst.
  const char* attributes = "CPSFLOW,CDSFLOW,CVSFLOW";
  // The polymer attributes selected, those every site's equations read; monomer k forms segment
  // SEGk, and `segments` are further segments.
  const char* polymerAttributes = "LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM";
  // These come before the monomers' own segments in the final list, so a test that depends on
  // segment order must count them first.
  const char* segments = "";
};

// Turns a Config into run options: structure settings first, then the component options. The order
// of the settings is relied on. `NSITES` is written after the roles and reactions, and `extra`
// follows it, so a test can add a later value for the same name, or remove the earlier one by its
// distance from the end.
RunOptions Given(const Config& c) {
  Sets sets;
  Texts components;
  // Writes a role's count and its numbered members, and adds the members to the component list.
  // For catalysts with n = 2 it gives NCAT = 2, CATALYST(1) = C1 and CATALYST(2) = C2. With n = 0
  // the count is still written as 0, and no name or component is added.
  auto role = [&](const char* count, const char* names, const char* prefix, int n) {
    sets.push_back({std::string("ZN.") + count, std::to_string(n)});
    for (int k = 1; k <= n; ++k) {
      const std::string name = prefix + std::to_string(k);
      sets.push_back({std::string("ZN.") + names + "(" + std::to_string(k) + ")", name});
      components.push_back(name);
    }
  };
  role("NCAT", "CATALYST", "C", c.catalysts);
  role("NMON", "MONOMER", "M", c.monomers);
  std::string segments = c.segments;
  for (int k = 1; k <= c.monomers; ++k) {
    sets.push_back({"ZN.SEGMON(M" + std::to_string(k) + ")", "SEG" + std::to_string(k)});
    // The comma is needed only once something is in the list. Two monomers and no further segments
    // give "SEG1,SEG2"; further segments "SEG3,TDBS" give "SEG3,TDBS,SEG1,SEG2".
    segments += (segments.empty() ? "SEG" : ",SEG") + std::to_string(k);
  }
  // Links the short role keys that tests use to the structure's count and name arrays. An unknown
  // key makes the `at` lookup below throw std::out_of_range, so a misspelt role cannot go
  // unnoticed.
  const std::map<std::string, std::pair<const char*, const char*>> roles = {
      {"H2", {"NH2", "HYDROGEN"}},      {"COCAT", {"NCOCAT", "COCATALYST"}}, {"POI", {"NPOI", "POISON"}},
      {"PRECAT", {"NPRECAT", "PRECATALYST"}}, {"SOL", {"NSOL", "SOLVENT"}},  {"AG", {"NAG", "AGENT"}},
      {"DON", {"NDONOR", "DONOR"}},     {"BYP", {"NBYP", "BYPRODUCT"}}};
  std::map<std::string, int> counts;
  for (const auto& [r, name] : c.roles) {
    const auto& [count, names] = roles.at(r);
    // The counter starts at 0 and is raised before use, so members are numbered from 1 within
    // their own role, even when entries of different roles are mixed in the list.
    sets.push_back({std::string("ZN.") + names + "(" + std::to_string(++counts[r]) + ")", name});
    components.push_back(name);
  }
  // Counts can only be written once all names have been seen. A role that the Config does not
  // mention gets no count setting here, unlike catalysts and monomers, whose count is written even
  // when it is 0.
  for (const auto& [r, n] : counts) sets.push_back({std::string("ZN.") + roles.at(r).first, std::to_string(n)});
  for (const auto& [keyword, value] : c.reactions) sets.push_back({"ZN.REACTION(" + keyword + ")", value});
  sets.push_back({"ZN.NSITES", std::to_string(c.sites)});
  sets.insert(sets.end(), c.extra.begin(), c.extra.end());
  components.insert(components.end(), c.more.begin(), c.more.end());
  RunOptions o = Options(sets, components);
  // This assignment replaces the whole option list, so it has to come before the appends below.
  o.componentOptions = {{"SITES", std::to_string(c.sites)}};
  // An empty text adds no option at all rather than one with an empty value. A test can therefore
  // clear the field and append its own selection to the returned options.
  if (*c.attributes) o.componentOptions.push_back({"CATA-ATT", c.attributes});
  if (*c.polymerAttributes) o.componentOptions.push_back({"POLY-ATT", c.polymerAttributes});
  o.componentOptions.push_back({"SEGMENTS", segments});
  return o;
}

TEST_F(ZieglerNatta, RegistersItsMembersInTheTablesOrder) {
  ZN4 m;
  Texts names;
  for (const VQ_Type* t : m.Properties()) names.push_back(t->Name());
  // Has to stop the test on failure, because the positions checked below index straight into
  // `names`, up to the 134th.
  ASSERT_EQ(names.size(), 134u);
  struct Place {
    int position;  // from 1
    const char* name;
  };
  for (const Place& p :
       {Place{1, "CATATTSET"}, Place{7, "DISTRIBUTION"}, Place{19, "T_MAX"}, Place{20, "T_MIN"}, Place{21, "TMOM_SCALE"},
        Place{22, "ZMOM_SCALE"}, Place{23, "MWS"}, Place{29, "T"}, Place{30, "ZN"}, Place{31, "NSITES"}, Place{41, "CATSITEATTS"},
        Place{42, "VQ_POLSCALES_SET1"}, Place{43, "POLSCALES"}, Place{47, "RATES"}, Place{54, "CATSITE"},
        Place{55, "VQ_K_SSA_SET1"}, Place{56, "K_SSA"}, Place{93, "VQ_K_SSD_SET1"}, Place{96, "K_CCP"},
        Place{109, "VQ_K_ACC_SET1"}, Place{110, "K_ACC"}, Place{111, "MU0"}, Place{128, "RPOLY"}, Place{133, "MAX_SITES"},
        Place{134, "TAU"}})
    EXPECT_EQ(names[p.position - 1], p.name) << p.position;
  // A null text marks a member that must have no description, which the loop checks apart from the
  // text comparison.
  const std::pair<const char*, const char*> descriptions[] = {
      {"DISTRIBUTION", "Switch for Polymer MWD"}, {"T_MAX", "Temperature upper limit (C)"},
      {"T_MIN", "Temperature lower limit (C)"}, {"MAX_SITES", "Moles of catalytic sites per unit mass of catalyst"},
      {"K_CP", nullptr}, {"ZN", nullptr}, {"TK", nullptr}};
  for (const auto& [name, text] : descriptions) {
    const char* got = m.Child(name)->Description();
    if (text) {
      EXPECT_STREQ(got, text) << name;
    } else {
      EXPECT_EQ(got, nullptr) << name;
    }
  }
  EXPECT_STREQ(ZN4::VQ_ContainerId(), "Model ZIEGLERNATTA4\tV8.8");
  // The identifier is matched whatever the case of its letters, but the tab and the version after
  // it belong to it: the bare model name is not enough.
  EXPECT_TRUE(m.ContainerDerivesFrom("model zieglernatta4\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model ZIEGLERNATTA4"));
}

TEST_F(ZieglerNatta, AssignsDefaultsBoundsAndTheIndexSetsTwice) {
  Config c;
  c.sites = 2;
  Texts records;
  std::unique_ptr<Hosted<ZN4>> h;
  // The model is created inside the logged call so that the assignments made during its
  // construction are caught. The pointer lives outside the call and keeps the model for the checks
  // afterwards.
  records = LoggedRecords([&] { h = std::make_unique<Hosted<ZN4>>(Given(c)); });
  EXPECT_EQ(h->Problems(), Texts{});
  ZN4& m = **h;
  EXPECT_NEAR(m.TK.UPPER().v(), 10000.0, 1e-9);
  EXPECT_NEAR(m.TK.LOWER().v(), 20.0, 1e-9);
  EXPECT_EQ(m.SITES.v().Display(), "1,2");
  EXPECT_DOUBLE_EQ(m.RGAS.v(), 8.31439e-6);
  // The last round: block B before and after the body, the K sets one code each.
  int firstPass = 0, secondPass = 0;
  // Each match overwrites the text kept before it, so after the loop these hold the record of the
  // last round.
  std::string ssa, acc;
  for (const std::string& r : records) {
    if (r.rfind("25 VQ_K_SSA_SET1.SET/0", 0) == 0) ++firstPass;
    // The comma operator keeps both actions under the one `if`. Written as two statements without
    // braces, the text would be overwritten by every record.
    if (r.rfind("25 VQ_K_SSA_SET1.SET/1", 0) == 0) ++secondPass, ssa = r;
    if (r.rfind("52 VQ_K_ACC_SET1.SET/1", 0) == 0) acc = r;
  }
  EXPECT_GE(firstPass, 1);
  // Equal numbers show that no round ran one pass over the set without the other, however many
  // rounds the host needed.
  EXPECT_EQ(firstPass, secondPass);
  EXPECT_EQ(ssa, "25 VQ_K_SSA_SET1.SET/1=SSA");
  EXPECT_EQ(acc, "52 VQ_K_ACC_SET1.SET/1=ACC");
  EXPECT_EQ(m.K_CP.Size(), 2 * 1 * 1);  // the code, two sites, one monomer twice
}

TEST_F(ZieglerNatta, ScalesOnlyTheSelectedAttributesAndRecordsTheRest) {
  Config c;
  c.attributes = "";
  c.polymerAttributes = "";
  RunOptions o = Given(c);
  // Both texts were cleared above, so Given() added neither option and these two are the whole
  // selection. The expected set below lists the polymer attributes before the catalyst's.
  o.componentOptions.push_back({"POLY-ATT", "SZMOM,SSFLOW"});
  o.componentOptions.push_back({"CATA-ATT", "CPSFLOW"});
  Texts records;
  std::unique_ptr<Hosted<ZN4>> h;
  records = LoggedRecords([&] { h = std::make_unique<Hosted<ZN4>>(o); }, 64, 77);
  ZN4& m = **h;
  EXPECT_EQ(m.VQ_POLSCALES_SET1.v().Display(), "SZMOM,SSFLOW,CPSFLOW");
  EXPECT_DOUBLE_EQ(m.POLSCALES("SZMOM").v(), 0.001);
  EXPECT_DOUBLE_EQ(m.POLSCALES("CPSFLOW").v(), 1e-6);
  int refused = 0;
  // Only the last 14 records are looked at. Of these, 11 must be refusals, which leaves 3: as many
  // as the attributes selected above, SZMOM, SSFLOW and CPSFLOW.
  for (const std::string& r : Texts(records.end() - 14, records.end()))
    refused += r.find(" refused") != std::string::npos;
  EXPECT_EQ(refused, 11) << ::testing::PrintToString(records);
}

// The counts of each statement over the model's sites and the structure's roles.
TEST_F(ZieglerNatta, CountsTheWorkedCaseWithOnlyPropagation) {
  Config c;
  c.sites = 2;
  c.reactions = {{"PROPAGATION", "Yes"}};
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  auto g = CountedByGroup(*h);
  // The group holds one count for each site. Six is the number of variables in a rate-constant
  // equation: the constant itself, its K0, AE and TR from the structure, and RGAS and TK.
  EXPECT_EQ(g[10], (std::vector<int>{6, 6}));  // "VQ_Eqn17"
  // The 1 is the monomer's own rate. The 4 are what one propagation item reads, K_CP, MU0, CONC
  // and ORD_CP, and there is one item for each of the two sites.
  EXPECT_EQ(g[41], (std::vector<int>{9}));     // monomer balance: 1 + 4 * 1 * 2 * 1
  EXPECT_EQ(g[33], (std::vector<int>{1}));     // catalyst, no activation
  EXPECT_EQ(g[42], (std::vector<int>{2, 2}));
  EXPECT_EQ(g[43], (std::vector<int>{3}));
  EXPECT_EQ(g[46], (std::vector<int>{1, 1}));
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn17"), 2);
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn16"), 0);
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn75"), 2);
  // Groups 4 to 31 belong to the rate constants, and 10 is the one for propagation. They are
  // tested with `count` because indexing a map would itself create the entry.
  for (int k = 4; k <= 31; ++k) {
    if (k != 10) {
      EXPECT_EQ(g.count(k), 0u) << k;
    }
  }
}

// A hidden reaction differs from one that is absent. Its constant still exists, set by a
// one-variable equation in place of the Arrhenius one, and the balances still read it. That is why
// the monomer balance keeps the 9 non-zeros it has when propagation is on. The odd capitals in the
// switch show that its value is matched in any case.
TEST_F(ZieglerNatta, CountsOneNonZeroForAHiddenConstantAndKeepsTheBalances) {
  Config c;
  c.sites = 2;
  c.reactions = {{"PROPAGATION", "hIDe"}};
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  auto g = CountedByGroup(*h);
  EXPECT_EQ(g[10], (std::vector<int>{1, 1}));
  EXPECT_EQ(g[41], (std::vector<int>{9}));
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn16"), 2);
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn17"), 0);
  // The last argument picks among equations of the same name, counting from 0, so 1 is the second
  // site's.
  EXPECT_EQ(Stream(*h, "VQ_Eqn16", 1), (Texts{"op1", "K_CP(CP,2,M1,M1)"}));
}

// Group 42 has one equation per site, with one variable more than there are catalysts: 2 for one
// catalyst, 3 for two, 1 for none. Group 46 has one for each pair of catalyst and site. A lone
// catalyst takes the one-variable form, "VQ_Eqn75"; two catalysts on three sites give six of
// "VQ_Eqn74" with three variables each.
TEST_F(ZieglerNatta, CountsEveryStatementOverSitesAndCatalysts) {
  struct Case {
    const char* label;
    int catalysts, sites;
    std::vector<int> g42, g46;
    int eqn74, eqn75;
  } cases[] = {
      {"no sites", 1, 0, {}, {}, 0, 0},
      {"one catalyst, three sites", 1, 3, {2, 2, 2}, {1, 1, 1}, 0, 3},
      {"two catalysts, three sites", 2, 3, {3, 3, 3}, {3, 3, 3, 3, 3, 3}, 6, 0},
      {"no catalyst", 0, 2, {1, 1}, {}, 0, 0},
  };
  for (const Case& k : cases) {
    Config c;
    c.catalysts = k.catalysts;
    c.sites = k.sites;
    Hosted<ZN4> h(Given(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    auto g = CountedByGroup(*h);
    // Indexing a group that has no equations yields an empty list, which is what the cases with {}
    // compare against.
    EXPECT_EQ(g[42], k.g42) << k.label;
    EXPECT_EQ(g[46], k.g46) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn74"), k.eqn74) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn75"), k.eqn75) << k.label;
  }
}

// Every role has a member here but no reaction links them, so each balance of groups 32 to 41
// shrinks to the component's own rate, one non-zero. This separates what the roles add to an
// equation from what the reactions add.
TEST_F(ZieglerNatta, CountsOnlyTheBalancesWhenNoReactionIsInUse) {
  Config c;
  c.sites = 2;
  c.roles = {{"H2", "H"}, {"COCAT", "K"}, {"POI", "P"}, {"PRECAT", "Q"}, {"SOL", "S"}, {"AG", "G"}, {"DON", "D"}, {"BYP", "B"}};
  c.more = {"INERT"};
  RunOptions o = Given(c);
  // Naming POL as the polymer keeps it out of group 3, which covers INERT alone. It must also be
  // put into the component list, as the option by itself does not add it there.
  o.componentOptions.push_back({"POLYMER", "POL"});
  o.components.push_back("POL");
  Hosted<ZN4> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  auto g = CountedByGroup(*h);
  for (int k = 4; k <= 31; ++k) {
    EXPECT_EQ(g.count(k), 0u) << k;
  }
  for (int k = 32; k <= 41; ++k) {
    EXPECT_EQ(g[k], std::vector<int>{1}) << k;
  }
  EXPECT_EQ(g[3], std::vector<int>{1});  // INERT only
  // One catalyst, one monomer, the eight further roles, INERT and POL make twelve.
  EXPECT_EQ(g[2].size(), 12u);  // every component
  // The 1 is CORR. Each of the seven role lists then adds a rate and a molecular weight for its
  // single member, which gives 15.
  EXPECT_EQ(g[44], std::vector<int>{1 + 2 * 7});
  EXPECT_EQ(g[45], std::vector<int>{4});
  EXPECT_EQ(Stream(*h, "VQ_Eqn3"), (Texts{"op1", "RATES(INERT)"}));
  // An op44 directly followed by op0 is a list without items. The balance has five lists, and all
  // five stay in the stream when empty, so its shape does not depend on the reactions in use.
  EXPECT_EQ(Stream(*h, "VQ_Eqn62"), (Texts{"op20", "op21", "r100", "RATES(H)", "op21", "r100", "op20", "op44", "op0", "op19",
                                           "op19", "op44", "op0", "op44", "op0", "op19", "op44", "op0", "op44", "op0"}));
}

// The Arrhenius streams: plain with the integer 3600, scaled with s and 3600 * s.
TEST_F(ZieglerNatta, BuildsThePlainAndTheScaledArrheniusForms) {
  // Each case switches on one reaction and gives the constant's indices and the two factors of the
  // scaled form. The factors are spelled with 17 significant digits, which is why 1e-6 appears as
  // 9.9999999999999995e-07 and 3600 times it as 0.0035999999999999999.
  struct Case {
    const char* keyword;
    const char* eqn;
    Sets roles;
    const char* k;   // the element's indices
    const char* s;   // "" for the plain form
    const char* f;
  } cases[] = {
      {"ACT-SPON", "VQ_Eqn5", {}, "SSA,1,C1", "", ""},
      {"CHAIN-INI", "VQ_Eqn15", {}, "CI,1,M1", "9.9999999999999995e-07", "0.0035999999999999999"},
      {"CHAT-MON", "VQ_Eqn19", {}, "CTM,1,M1,M1", "0.01", "36"},
      {"CHAT-COCAT", "VQ_Eqn25", {{"COCAT", "K"}}, "CTC,1,M1,K", "0.001", "3.6000000000000001"},
      {"CHAT-H2", "VQ_Eqn27", {{"H2", "H"}}, "CTH,1,M1,H", "1.0000000000000001e-05", "0.036000000000000004"},
  };
  for (const Case& k : cases) {
    Config c;
    c.sites = 1;
    c.reactions = {{k.keyword, "Yes"}};
    c.roles = k.roles;
    Hosted<ZN4> h(Given(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.keyword;
    // The code is the first of the indices and also the suffix of the array names: "CTM,1,M1,M1"
    // gives CTM, and so K_CTM, ZN.K0_CTM and the rest.
    const std::string code = std::string(k.k).substr(0, std::string(k.k).find(','));
    const std::string at = std::string("(") + k.k + ")";
    // The two forms differ only in this opening part. The scaled one multiplies the constant by s
    // and uses 3600 * s where the plain one has the integer 3600.
    Texts want = *k.s ? Texts{"op20", "op21", std::string("r") + k.s, "K_" + code + at, "op21", std::string("r") + k.f}
                      : Texts{"op20", "K_" + code + at, "op21", "i3600"};
    const Texts tail{"op21",        "ZN.K0_" + code + at, "op36", "op15", "op21", "op22", "ZN.AE_" + code + at, "RGAS", "op20",
                     "op22",        "i1",                 "TK",   "op22", "i1",   "ZN.TR_" + code + at};
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(Stream(*h, k.eqn), want) << k.keyword;
    // "VQ_Eqn" is six characters long, so the rest is the equation's number. Two successive
    // numbers share a group, the hidden form and then the one in use: 27 gives (27 + 3) / 2 = 15.
    // The count is 6 in both forms, because the scale factors are constants and not variables.
    EXPECT_EQ(CountedByGroup(*h)[(std::stoi(std::string(k.eqn).substr(6)) + 3) / 2], std::vector<int>{6}) << k.keyword;
  }
}

TEST_F(ZieglerNatta, BuildsTheActivationListsAndAnEmptyPreCatalystSet) {
  Config c;
  c.catalysts = 2;
  c.reactions = {{"CAT-ACTIVATE", "Yes"}};
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  // There is one such balance per pre-catalyst, so without any there is no equation at all. The
  // catalysts' balances do exist, and their activation list is simply empty.
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn60"), 0);
  EXPECT_EQ(Stream(*h, "VQ_Eqn61", 1), (Texts{"op20", "RATES(C2)", "op44", "op0"}));
  Config p = c;
  p.roles = {{"PRECAT", "Q"}};
  Hosted<ZN4> q(Given(p));
  ASSERT_EQ(q.Problems(), Texts{});
  // The pre-catalyst's balance runs over both catalysts, C1 and then C2, whereas the second
  // catalyst's balance below holds only the item with its own index.
  EXPECT_EQ(Stream(*q, "VQ_Eqn60"), (Texts{"op19", "RATES(Q)", "op44", "op21", "K_ACC(ACC,Q,C1)", "op24", "CONC(Q)",
                                           "ZN.ORD_ACC(ACC,Q,C1)", "op21", "K_ACC(ACC,Q,C2)", "op24", "CONC(Q)",
                                           "ZN.ORD_ACC(ACC,Q,C2)", "op0"}));
  EXPECT_EQ(Stream(*q, "VQ_Eqn61", 1), (Texts{"op20", "RATES(C2)", "op44", "op21", "K_ACC(ACC,Q,C2)", "op24", "CONC(Q)",
                                              "ZN.ORD_ACC(ACC,Q,C2)", "op0"}));
}

TEST_F(ZieglerNatta, OrdersTheItemsOfTheMassRates) {
  Config c;
  c.monomers = 2;
  c.roles = {{"H2", "H"}, {"BYP", "B"}, {"DON", "D"}};
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "VQ_Eqn71"),
            (Texts{"op20", "RPOLY", "op44", "op21", "MWS(M1)", "RATES(M1)", "op21", "MWS(M2)", "RATES(M2)", "op0"}));
  // The seven role lists have fixed places. Hydrogen fills the first, the by-product the sixth and
  // the donor the seventh, and the four roles without members leave empty lists between them.
  EXPECT_EQ(Stream(*h, "VQ_Eqn72"),
            (Texts{"op20", "CORR", "op19", "op20", "op19", "op19", "op44", "op21", "RATES(H)", "MWS(H)", "op0", "op44", "op0",
                   "op19", "op19", "op44", "op0", "op44", "op0", "op44", "op0", "op44", "op21", "RATES(B)", "MWS(B)", "op0",
                   "op44", "op21", "RATES(D)", "MWS(D)", "op0"}));
}

// The lists of a balance: each in its own order, sites outermost after the reaction member.
TEST_F(ZieglerNatta, BuildsTheHydrogenBalanceListsInTheirOrder) {
  Config c;
  c.catalysts = 2;
  c.sites = 2;
  c.roles = {{"H2", "H"}};
  c.reactions = {{"ACT-H2", "Yes"}, {"RSINH-H2", "Hide"}};
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  Texts sah;
  // The order of these four pairs is what is being tested: the site changes slowest and the
  // catalyst fastest. Characters from position 2 on are the catalyst's name, so "1,C2" also gives
  // CPS(C2).
  for (const char* at : {"1,C1", "1,C2", "2,C1", "2,C2"})
    for (const std::string& t : {std::string("op21"), std::string("op21"), "K_SAH(SAH," + std::string(at) + ",H)",
                                 "CPS(" + std::string(at).substr(2) + ")", std::string("op24"), std::string("CONC(H)"),
                                 "ZN.ORD_SAH(SAH," + std::string(at) + ",H)"})
      sah.push_back(t);
  Texts want{"op20", "op21", "r100", "RATES(H)", "op21", "r100", "op20", "op44"};
  // The reverse inhibition is only hidden, so its items are still expected in the balance, one for
  // each site.
  for (const char* i : {"1", "2"})
    for (const std::string& t : {std::string("op21"), "K_SRH(SRH," + std::string(i) + ",H)", std::string("op24"),
                                 "SUMCIS(" + std::string(i) + ")", "ZN.ORD_SRH(SRH," + std::string(i) + ",H)"})
      want.push_back(t);
  want.insert(want.end(), {"op0", "op19", "op19", "op44"});
  want.insert(want.end(), sah.begin(), sah.end());
  want.insert(want.end(), {"op0", "op44", "op0", "op19", "op44", "op0", "op44", "op0"});
  EXPECT_EQ(Stream(*h, "VQ_Eqn62"), want);
  auto g = CountedByGroup(*h);
  // The rate of H is 1. Each of the two inhibition items reads K_SRH, SUMCIS and ORD_SRH, which
  // adds 6. Each of the four activation items reads K_SAH, CPS, CONC and ORD_SAH, which adds 16.
  // Together that is 23.
  EXPECT_EQ(g[34], std::vector<int>{1 + 3 * 2 + 4 * 2 * 2});
  EXPECT_EQ(g[26], (std::vector<int>{1, 1}));  // the hidden reverse inhibition
}

TEST_F(ZieglerNatta, RefusesSitesTheStructureLacksNamingArrayAndIndex) {
  Config c;
  c.sites = 2;
  c.reactions = {{"ACT-SPON", "Yes"}};
  c.extra = {{"ZN.NSITES", "1"}};
  RunOptions o = Given(c);
  // The list ends with the site count 2 from Given() and then the 1 from `extra`. Removing the
  // last but one leaves only the 1. The model's own count comes from the SITES component option,
  // which is untouched, so its second site asks the structure for an element that does not exist.
  o.settings.erase(o.settings.end() - 2);  // the structure keeps one site, the model two
  Hosted<ZN4> h(o);
  const Texts errors = h.host().Errors();
  // Problems() is expected to hold something here, so the test reads the host's errors directly.
  // It has to stop if there are none, because front() on an empty list is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("K0_SSA"), std::string::npos) << errors.front();
  EXPECT_NE(errors.front().find("SSA,2,C1"), std::string::npos) << errors.front();
}

TEST_F(ZieglerNatta, ReachesANamedStructureOrTheDummyAndRefusesAnotherType) {
  {
    Config c;
    c.sites = 1;
    Hosted<ZN4> h(Given(c));
    EXPECT_TRUE(h->ZN.HasDummy());
  }
  vq_runtime::ResetSimulation();
  auto* zn = new VQ_ZNGLOBAL(true);
  vq_runtime::RegisterStructure("ZN1", *zn);
  {
    Hosted<ZN4> h(Options({{"ZN", "ZN1"}}, {"A"}));
    // Compares addresses, not contents: the model must refer to the registered object itself, so
    // that a value changed there is seen by the model.
    EXPECT_EQ(&*h->ZN, zn);
    EXPECT_FALSE(h->ZN.HasDummy());
  }
  auto* other = new VQ_FRGLOBAL(true);
  vq_runtime::RegisterStructure("FR1", *other);
  // A wrong structure type stops the construction with an exception, unlike a missing element,
  // which is recorded as an error of the host. If nothing is thrown, the explicit failure inside
  // the block reports it.
  try {
    Hosted<ZN4> h(Options({{"ZN", "FR1"}}, {"A"}));
    ADD_FAILURE() << "a structure of another type was taken";
  } catch (const UsageError& e) {  // the user's name: bad input
    EXPECT_NE(std::string(e.what()).find("names FR1, a FRGLOBAL structure, but it takes a ZNGLOBAL structure"), std::string::npos) << e.what();
  }
}

// The catalysts' site attributes: the counts of groups 47 and 48 over catalysts, sites, the
// selection of "CISFLOW" and the deactivation lists in use.
TEST_F(ZieglerNatta, CountsTheSiteAttributeGroups) {
  struct Case {
    const char* label;
    int catalysts, sites;
    const char* attributes;
    Sets reactions, roles;
    std::vector<int> g47, g48;
  } cases[] = {
      {"one catalyst and site, nothing in use", 1, 1, "CPSFLOW,CDSFLOW,CVSFLOW", {}, {}, {5, 4, 2, 5, 8}, {}},
      {"no sites", 1, 0, "CPSFLOW,CDSFLOW,CVSFLOW", {}, {}, {5, 4, 2}, {}},
      {"no catalyst", 0, 2, "", {}, {}, {}, {}},
      {"inhibited sites selected", 1, 1, "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW", {}, {}, {5, 4, 2, 5, 8}, {2, 2, 5}},
      {"no catalyst, inhibited sites selected", 0, 2, "CISFLOW", {}, {}, {}, {1, 1}},
      {"two catalysts, two sites", 2, 2, "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW", {}, {},
       {5, 4, 2, 5, 8, 5, 8, 5, 4, 2, 5, 8, 5, 8}, {3, 2, 5, 2, 5, 3, 2, 5, 2, 5}},
      // F4 items of 5 non-zeros and the spontaneous one of 3 in the dead sites, 4 and 2 in the vacant.
      {"deactivation in use", 1, 1, "CPSFLOW,CDSFLOW,CVSFLOW", {{"DEACT-H2", "Yes"}, {"DEACT-SPON", "Yes"}}, {{"H2", "H"}},
       {5, 4, 10, 5, 14}, {}},
      {"inhibition in use", 1, 1, "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW", {{"FSINH-POISON", "Yes"}, {"RSINH-POISON", "Yes"}},
       {{"POI", "P"}}, {5, 4, 2, 5, 15}, {2, 9, 5}},
  };
  for (const Case& k : cases) {
    Config c;
    c.catalysts = k.catalysts;
    c.sites = k.sites;
    c.attributes = k.attributes;
    c.reactions = k.reactions;
    c.roles = k.roles;
    Hosted<ZN4> h(Given(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    auto g = CountedByGroup(*h);
    EXPECT_EQ(g[47], k.g47) << k.label;
    EXPECT_EQ(g[48], k.g48) << k.label;
    // Every equation from 76 to 83 must show up as one count in groups 47 or 48. Comparing the
    // totals catches one that was built but counted in another group.
    int built = 0;
    for (int n = 76; n <= 83; ++n) built += TimesBuilt(*h, "VQ_Eqn" + std::to_string(n));
    EXPECT_EQ(built, static_cast<int>(k.g47.size() + k.g48.size())) << k.label;
  }
}

TEST_F(ZieglerNatta, OrdersTheSiteEquationsByCatalystThenSite) {
  Config c;
  c.catalysts = 2;
  c.sites = 2;
  c.attributes = "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW";
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  Texts names;
  for (const auto& e : h->Equations()) {
    const std::string name = e.equation->Name();
    // The names are compared as text, where "VQ_Eqn8" also lies between the two ends. The length
    // check drops it and keeps names with two digits only.
    if (name >= "VQ_Eqn76" && name <= "VQ_Eqn83" && name.size() == 8) names.push_back(name.substr(6));
  }
  // The two groups nest differently. The first runs over catalysts with the sites inside; the
  // second runs over sites with the catalysts inside. With two of each, both patterns appear twice
  // in a row.
  const Texts catalyst{"76", "77", "78", "79", "80", "79", "80"}, site{"81", "82", "83", "82", "83"};
  EXPECT_EQ(names, Join({catalyst, catalyst, site, site}));
}

TEST_F(ZieglerNatta, BuildsTheSiteAttributeStreams) {
  Config c;
  c.sites = 1;
  c.attributes = "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW";
  c.roles = {{"H2", "H"}, {"POI", "P"}};
  c.reactions = {{"DEACT-H2", "Yes"}, {"DEACT-SPON", "Yes"}, {"RSINH-POISON", "Yes"}, {"CHAT-SPON", "Yes"}};
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  const Texts empty{"op44", "op0"};
  EXPECT_EQ(Stream(*h, "VQ_Eqn76"), (Texts{"op20", "op22", "CPS(C1)", "POLSCALES(CPSFLOW)", "op21", "op21",
                                           "CATSCALAR(C1,CPSFLOW)", "CONC(C1)", "MWS(C1)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn83"), (Texts{"op20", "op22", "CIS(C1,1)", "POLSCALES(CISFLOW)", "op21", "op21",
                                           "CATSITE(C1,1,CISFLOW)", "CONC(C1)", "MWS(C1)"}));
  const Texts rate78{"op20", "op21", "r0.001", "RCATSCALAR(C1,CDSFLOW)", "op21", "op22", "r0.001", "POLSCALES(CDSFLOW)"};
  // The dead and the vacant sites describe the same loss in different terms. Here the item uses
  // the site's total CAS times the catalyst's share FRACCVS, five variables. In the vacant sites'
  // equation further down it uses the catalyst's own CVS and no share, four variables.
  const Texts sdh{"op44", "op21", "op21", "K_SDH(SDH,1,H)", "CAS(1)", "op21", "op24", "CONC(H)", "ZN.ORD_SDH(SDH,1,H)",
                  "FRACCVS(C1,1)", "op0"};
  const Texts ssd{"op44", "op21", "op21", "K_SSD(SSD,1)", "CAS(1)", "FRACCVS(C1,1)", "op0"};
  EXPECT_EQ(Stream(*h, "VQ_Eqn78"), Join({rate78, {"op19", "op19"}, sdh, empty, {"op19", "op19"}, empty, empty, {"op19"},
                                          empty, ssd}));
  const Texts rate82{"op20", "op21", "r0.001", "RCATSITE(C1,1,CISFLOW)", "op21", "op22", "r0.001", "POLSCALES(CISFLOW)"};
  const Texts srp{"op44", "op21", "K_SRP(SRP,1,P)", "op24", "CIS(C1,1)", "ZN.ORD_SRP(SRP,1,P)", "op0"};
  EXPECT_EQ(Stream(*h, "VQ_Eqn82"), Join({rate82, {"op20", "op19", "op20"}, empty, empty, empty, srp}));
  // The vacant sites' rate: the chain-transfer lists each times the catalyst's share, the spontaneous
  // one with its monomer's live chains, the deactivation lists with the catalyst's own vacant sites.
  const Texts rate80{"op20", "op21", "r0.001", "RCATSITE(C1,1,CVSFLOW)", "op21", "op22", "r0.001", "POLSCALES(CVSFLOW)",
                     "op20", "op20", "op20", "op20", "op19", "op20", "op20", "op19", "op20", "op20", "op19", "op19", "op20",
                     "op19", "op19"};
  // The share is multiplied in outside the list, so it stays in the stream when the list is empty.
  // Six such products, besides RCATSITE and POLSCALES, explain the 8 non-zeros that this equation
  // has with no reaction in use.
  const Texts shared{"op21", "op44", "op0", "FRACCVS(C1,1)"};
  const Texts sct{"op21", "op44", "op21", "K_SCT(SCT,1,M1)", "MU0(M1,1)", "op0", "FRACCVS(C1,1)"};
  const Texts sdh80{"op44", "op21", "op21", "K_SDH(SDH,1,H)", "CVS(C1,1)", "op24", "CONC(H)", "ZN.ORD_SDH(SDH,1,H)", "op0"};
  const Texts srp80{"op44", "op21", "K_SRP(SRP,1,P)", "op24", "CIS(C1,1)", "ZN.ORD_SRP(SRP,1,P)", "op0"};
  const Texts ssd80{"op44", "op21", "K_SSD(SSD,1)", "CVS(C1,1)", "op0"};
  EXPECT_EQ(Stream(*h, "VQ_Eqn80"),
            Join({rate80, empty, empty, {"op19", "op19"}, empty, empty, empty, empty, shared, {"op19", "op19"}, shared,
                  shared, {"op19", "op19"}, shared, shared, sct, sdh80, empty, empty, empty, empty, srp80, empty, empty,
                  empty, ssd80}));
}

// The sites' equations read attribute elements whatever the selection: one it lacks is a clear
// error naming array and index, in both passes alike.
TEST_F(ZieglerNatta, RefusesASiteAttributeTheSelectionLacks) {
  struct Case {
    const char* attributes;
    const char* array;
    const char* index;
  } cases[] = {
      {"", "CATSCALAR", "C1,CPSFLOW"},
      {"CPSFLOW,CVSFLOW", "RCATSCALAR", "C1,CDSFLOW"},
      {"CPSFLOW,CDSFLOW", "CATSITE", "C1,1,CVSFLOW"},
  };
  for (const Case& k : cases) {
    Config c;
    c.sites = 1;
    c.attributes = k.attributes;
    Hosted<ZN4> h(Given(c));
    const Texts errors = h.host().Errors();
    ASSERT_FALSE(errors.empty()) << k.attributes;
    // Only the first error is checked. Further equations may read the same missing attribute, and
    // the number of those errors is not part of what is promised here.
    EXPECT_NE(errors.front().find(k.array), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find(k.index), std::string::npos) << errors.front();
  }
}



// The exported sums. A model with every role, reaction and attribute in use, two monomers and
// two sites, whose values are then drawn at random.
Config Everything() {
  // Has to be combined with WithPolymer(), which declares POL as the polymer; this function only
  // lists it as a component. The segment list becomes "SEG3,TDBS,SEG1,SEG2", where SEG3 belongs to
  // no monomer and TDBS is the segment named for the terminal double bonds.
  Config c;
  c.monomers = 2;
  c.sites = 2;
  c.attributes = "CPSFLOW,CDSFLOW,CVSFLOW,CISFLOW";
  c.roles = {{"H2", "H"}, {"COCAT", "K"}, {"POI", "P"}, {"PRECAT", "Q"}, {"SOL", "S"}, {"AG", "G"}, {"DON", "D"}, {"BYP", "B"}};
  for (const char* k : {"ACT-SPON", "ACT-COCAT", "ACT-EDONOR", "ACT-H2", "ACT-MON", "CHAIN-INI", "PROPAGATION", "CHAT-MON",
                        "CHAT-AGENT", "CHAT-SOL", "CHAT-COCAT", "CHAT-H2", "CHAT-EDONOR", "CHAT-SPON", "DEACT-POISON",
                        "DEACT-COCAT", "DEACT-MON", "DEACT-EDONOR", "DEACT-H2", "DEACT-SPON", "COCAT-POISON", "FSINH-H2",
                        "RSINH-H2", "FSINH-POISON", "RSINH-POISON", "TDB-POLY", "ATACT-PROP", "CAT-ACTIVATE"})
    c.reactions.push_back({k, "Yes"});
  c.extra = {{"ZN.TDB", "TDBS"}, {"DISTRIBUTION", "On"}};
  c.segments = "SEG3,TDBS";
  c.more = {"POL"};
  return c;
}
const char* const kSiteAttributes = "SZMOM,SSMOM,LSSMOM,STMOM,SATFLOW,SLCB,SSFLOW,LSSFLOW,LSEFLOW";
// The Config is taken by value, so replacing its attributes leaves the caller's copy as it was.
// POL must already be among its components, since only the option is added here.
RunOptions WithPolymer(Config c, const char* attributes) {
  c.polymerAttributes = attributes;
  RunOptions o = Given(c);
  o.componentOptions.push_back({"POLYMER", "POL"});
  return o;
}

// The sites' polymer attributes: the equations of the live chains per site, the chain-stopping
// ratio under the distribution switch in any case, the terminal double bonds once, the streams.
int BuiltPerSite(const ZN4& m, int from, int to) {
  int n = 0;
  for (int k = from; k <= to; ++k) n += TimesBuilt(m, "VQ_Eqn" + std::to_string(k));
  return n;
}

TEST_F(ZieglerNatta, CountsTheLiveChainEquationsOfEachSite) {
  struct Case {
    const char* label;
    int monomers, sites;
    const char* attributes;
    int perSite;  // "VQ_Eqn86" to "VQ_Eqn94"
  } cases[] = {
      {"three monomers, one polymer, live second moment", 3, 2, "LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM,LSSMOM", 23},
      {"without the live second moment", 3, 2, "LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM", 22},
      {"one monomer", 1, 1, "LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM", 8},
  };
  // The expected figures fit seven equations per monomer and one more per site: 7 * 3 + 1 = 22 for
  // three monomers and 7 * 1 + 1 = 8 for one. Selecting LSSMOM adds one, which gives 23.
  for (const Case& k : cases) {
    Config c;
    c.monomers = k.monomers;
    c.sites = k.sites;
    c.more = {"POL"};
    RunOptions o = WithPolymer(c, k.attributes);
    Hosted<ZN4> h(o);
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    EXPECT_EQ(BuiltPerSite(*h, 86, 94), k.perSite * k.sites) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn84"), k.sites) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn95"), k.sites) << k.label;  // the second moment whatever the selection
    EXPECT_EQ(BuiltPerSite(*h, 96, 103), 0) << k.label;
    auto g = CountedByGroup(*h);
    // The added 1 is "VQ_Eqn95", which shares this group but lies outside the range counted above.
    EXPECT_EQ(g[51].size(), static_cast<std::size_t>((k.perSite + 1) * k.sites)) << k.label;
    EXPECT_EQ(g[53].size(), o.components.size()) << k.label;
  }
}

TEST_F(ZieglerNatta, BuildsTheStoppingRatioWhenTheDistributionIsOnInAnyCase) {
  for (const char* text : {"On", "on", "ON", "Off"}) {
    Config c = Everything();
    c.monomers = 1;
    c.sites = 1;
    // Replaces the whole list that Everything() filled, so the double-bond segment has to be
    // repeated beside the switch under test.
    c.extra = {{"ZN.TDB", "TDBS"}, {"DISTRIBUTION", text}};
    Hosted<ZN4> h(WithPolymer(c, kSiteAttributes));
    const bool on = std::string(text) != "Off";
    ASSERT_EQ(h.Problems(), Texts{}) << text;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn98"), on ? 1 : 0) << text;
    if (!on) continue;
    // One of each role and every reaction: TAU, four for CP, four for each of the five transfers,
    // CTM and the five deactivations, two for SCT and SSD.
    int nonZeros = 0;
    const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn98");
    // Only variable tokens count as non-zeros; operators and constants do not. The sum behind the
    // 53 is 1 + 4 + 5 * 4 + 4 + 5 * 4 + 2 + 2.
    for (std::size_t k = e->begin; k < e->end; ++k) nonZeros += h->Tokens()[k].kind == VQ_Token::Var;
    EXPECT_EQ(nonZeros, 53);
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn101"), 1);
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn99"), 1);
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn100"), 0);
  }
}

TEST_F(ZieglerNatta, BuildsTheTerminalDoubleBondsOnceAndTheBranchesByThem) {
  struct Case {
    const char* label;
    Sets extra;
    bool bonds;
  } cases[] = {
      {"segment and reaction", {{"ZN.TDB", "TDBS"}}, true},
      {"no segment", {}, false},
      {"no reaction", {{"ZN.TDB", "TDBS"}}, false},
  };
  for (const Case& k : cases) {
    // Everything() switches on both the segment and the reaction. Each case then takes away at
    // most one of them, which shows that both are needed for the bonds.
    Config c = Everything();
    c.extra = k.extra;
    if (std::string(k.label) == "no reaction") std::erase(c.reactions, std::pair<std::string, std::string>{"TDB-POLY", "Yes"});
    Hosted<ZN4> h(WithPolymer(c, kSiteAttributes));
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn101"), k.bonds ? 1 : 0) << k.label;
    // These are alternatives built once per site, so with two sites exactly one of the two numbers
    // is 2 and the other 0. The balance of the bonds above is built once however many sites there
    // are.
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn99"), k.bonds ? 2 : 0) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn100"), k.bonds ? 0 : 2) << k.label;
    // The other site-segment attributes of the segment: LSEFLOW and LSSFLOW at both sites.
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn102"), k.bonds ? 4 : 0) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn103"), k.bonds ? 2 : 0) << k.label;
    // SEG3 forms no monomer, nor TDBS while it is not the segment: their three attributes at both
    // sites are zero.
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn85"), std::string(k.label) == "no segment" ? 12 : 6) << k.label;
  }
}

TEST_F(ZieglerNatta, BuildsTheChainStreams) {
  Config c;
  c.sites = 1;
  c.more = {"POL"};
  Hosted<ZN4> h(WithPolymer(c, "LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM"));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "VQ_Eqn84"), (Texts{"op20", "op21", "r100000", "CAS(1)", "op21", "r100000", "op19", "op44",
                                           "MU0(M1,1)", "op0", "SUMCVS(1)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn92"),
            (Texts{"op20", "FEG(M1,1)", "op22", "MU0(M1,1)", "op19", "r9.9999999999999998e-13", "op44", "MU0(M1,1)", "op0"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn87"), (Texts{"op20", "op22", "MU0(M1,1)", "POLSCALES(LSEFLOW)", "op21", "op21",
                                           "POLSITESEG(SEG1,1,LSEFLOW)", "CONC(POL)", "MWS(POL)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn104"), (Texts{"op20", "RI(C1)", "op21", "RATES(C1)", "MWS(C1)"}));
  const Texts empty{"op44", "op0"};
  EXPECT_EQ(Stream(*h, "VQ_Eqn94"),
            Join({{"op20", "op21", "r0.001", "RSITE(1,SZMOM)", "op21", "op22", "r0.001", "POLSCALES(SZMOM)", "op19", "op19"},
                  empty, empty, {"op21", "op21"}, empty, {"FTDBS", "op21", "op21", "op44", "POLSITE(1,SZMOM)", "op0",
                  "POLSCALES(SZMOM)", "op21", "CONC(POL)", "MWS(POL)"}}));
}

// The sites read polymer attributes at fixed names whatever the selection: one the selection
// lacks is a clear error naming array and index, in both passes alike.
TEST_F(ZieglerNatta, RefusesAPolymerAttributeTheSelectionLacks) {
  struct Case {
    const char* attributes;
    const char* missing;
  } cases[] = {
      {"LSSFLOW,SSFLOW,SZMOM,SSMOM", "POLSITESEG(SEG1,1,LSEFLOW)"},
      {"LSEFLOW,LSSFLOW,SZMOM,SSMOM", "POLSCALES(SSFLOW)"},
      {"LSEFLOW,LSSFLOW,SSFLOW,SSMOM", "RSITE(1,SZMOM)"},
  };
  // Each case leaves out one attribute that the sites' equations read by name. Which array reports
  // it depends on the first equation to need it, so the three cases name three different arrays.
  for (const Case& k : cases) {
    Config c;
    c.sites = 1;
    c.more = {"POL"};
    Hosted<ZN4> h(WithPolymer(c, k.attributes));
    const Texts errors = h.host().Errors();
    ASSERT_FALSE(errors.empty()) << k.attributes;
    EXPECT_NE(errors.front().find(k.missing), std::string::npos) << errors.front();
  }
}

// Draws every real the container and what it reaches hold, the structure and the holder's
// default objects included, from [0.5, 1.5): no power of the lists meets a base at or below zero.
void Randomise(VQ_Type& top, unsigned seed) {
  std::mt19937 draw(seed);
  std::uniform_real_distribution<double> value(0.5, 1.5);
  std::vector<VQ_Type*> stack{&top};
  while (!stack.empty()) {
    VQ_Type* t = stack.back();
    stack.pop_back();
    if (auto* v = dynamic_cast<VQ_REALVARIABLE*>(t)) v->SetCurrentValue(value(draw));
    if (auto* p = dynamic_cast<VQ_REALPARAMETER*>(t)) p->SetCurrentValue(value(draw));
    std::vector<VQ_Type*> children;
    t->Children(children);
    stack.insert(stack.end(), children.begin(), children.end());
  }
}

// A function's arguments: the members of the loops around its list, names or site numbers.
using Arg = std::variant<const char*, int>;
// The closing quote makes the name a valid set text with one member, for example M1 followed by a
// quote. The iterator is returned already moved onto that member, as a loop would hand it to a
// list inside it.
VQ_StringSetIter At(const char* name) {
  VQ_StringSetIter i(VQ_StrSetValue((std::string(name) + "\"").c_str()));
  i.Next();
  return i;
}
VQ_IntegerSetIter At(int number) {
  VQ_IntegerSetIter i(VQ_IntSetValue(number, number));
  i.Next();
  return i;
}
template <class It>
It Positioned(const Arg& a) {
  // The choice must be made at compile time, because the two At() overloads return different types
  // and only one fits the return type. An argument of the wrong kind, such as a name for a site,
  // makes std::get throw std::bad_variant_access.
  if constexpr (std::is_same_v<It, VQ_IntegerSetIter>) return At(std::get<int>(a));
  else return At(std::get<const char*>(a));
}
// Builds one positioned iterator for each parameter of the member function and calls it with them.
// The iterators live in a tuple because the functions take them by reference and need objects that
// outlast the call. Too few arguments throw from `at`; too many are reported by the count check.
// Afterwards each iterator must still have its one element, so a sum may not use up its arguments.
template <class... P, std::size_t... K>
double Call(ZN4& m, double (ZN4::*f)(P...), const std::vector<Arg>& args, std::index_sequence<K...>) {
  EXPECT_EQ(args.size(), sizeof...(P));
  std::tuple<std::remove_reference_t<P>...> its{Positioned<std::remove_reference_t<P>>(args.at(K))...};
  const double value = std::apply([&](auto&... i) { return (m.*f)(i...); }, its);
  std::apply([&](auto&... i) { EXPECT_TRUE((true && ... && (i.Elements() == 1))); }, its);
  return value;
}
template <class... P>
double Call(ZN4& m, double (ZN4::*f)(P...), const std::vector<Arg>& args) {
  return Call(m, f, args, std::index_sequence_for<P...>{});
}
using Sum = std::function<double(ZN4&, const std::vector<Arg>&)>;
// Wraps a member function in a common type, so that functions with different parameters can stand
// in one table. The number is pasted onto the name, which means a wrong one fails to compile.
#define ZN4_SUM(N) [](ZN4& m, const std::vector<Arg>& a) { return Call(m, &ZN4::Sigma##N, a); }

// The value of the list-th SIGMA list (from 1, in the order the stream opens them) of an
// equation, as the host evaluates its tokens.
double ListValue(const ZN4& m, const VQ_RecordedEquation& e, int list) {
  int seen = 0;
  for (std::size_t b = e.begin; b < e.end; ++b) {
    const VQ_Token& t = m.Tokens()[b];
    // The order of the conditions matters: `seen` is raised only when the token really opens a
    // list, because the earlier tests end the expression for all others.
    if (t.kind != VQ_Token::Op || t.i != EOP_SIGMA || ++seen != list) continue;
    for (std::size_t end = b + 1; end < e.end; ++end) {
      const VQ_Token& c = m.Tokens()[end];
      if (c.kind != VQ_Token::Op || c.i != 0) continue;
      // A closing token that belongs to a nested list cuts the outer one short. Such a stretch is
      // expected to give a report, and the search goes on to the next closing token.
      const VQ_Evaluation v = VQ_EvaluateTokens(m, b, end + 1, "list");
      if (v.reports.empty()) return v.value;
    }
  }
  ADD_FAILURE() << e.equation->Name() << " has no list " << list;
  return NAN;
}

struct Listed {
  const char* eqn;
  int list;
  std::vector<Arg> args;  // the members of the first equation of that name
  Sum sum;
  const char* name;
};
// Turns the two numbers into the equation's name and the label used in messages, so a row states
// each number once. Rows without further arguments get an empty member list.
#define ZN4_LISTED(EQN, LIST, N, ...) Listed{"VQ_Eqn" #EQN, LIST, {__VA_ARGS__}, ZN4_SUM(N), #N}

// Every function of the balances and the catalysts' sites against the host's evaluation of its
// list on random values, exactly: the same terms, grouped alike.
const Listed kBalanceAndSiteLists[] = {
    ZN4_LISTED(60, 1, 246943600, "Q"), ZN4_LISTED(61, 1, 246945960, "C1"),
    ZN4_LISTED(62, 1, 246946960, "H"), ZN4_LISTED(62, 2, 246948160, "H"), ZN4_LISTED(62, 3, 246949640, "H"),
    ZN4_LISTED(62, 4, 246950360, "H"), ZN4_LISTED(62, 5, 246951720, "H"),
    ZN4_LISTED(63, 1, 246953720, "K"), ZN4_LISTED(63, 2, 246954000, "K"), ZN4_LISTED(63, 3, 246957040, "K"),
    ZN4_LISTED(63, 4, 246958200, "K"),
    ZN4_LISTED(64, 1, 246959200, "D"), ZN4_LISTED(64, 2, 246960840, "D"), ZN4_LISTED(64, 3, 246962480, "D"),
    ZN4_LISTED(65, 1, 246962880, "G"), ZN4_LISTED(66, 1, 246965640, "S"), ZN4_LISTED(67, 1, 246968200, "B"),
    ZN4_LISTED(68, 1, 246969200, "P"), ZN4_LISTED(68, 2, 246970880, "P"), ZN4_LISTED(68, 3, 246972640, "P"),
    ZN4_LISTED(68, 4, 246971800, "P"),
    ZN4_LISTED(69, 1, 246973000, "M1"), ZN4_LISTED(69, 2, 246974440, "M1"), ZN4_LISTED(69, 3, 246909720, "M1"),
    ZN4_LISTED(69, 4, 246910360, "M1"), ZN4_LISTED(69, 5, 246911560, "M1"),
    ZN4_LISTED(70, 1, 247010976, 1), ZN4_LISTED(71, 1, 246914120),
    ZN4_LISTED(72, 1, 246914760), ZN4_LISTED(72, 2, 246916040), ZN4_LISTED(72, 3, 246916520),
    ZN4_LISTED(72, 4, 246917560), ZN4_LISTED(72, 5, 246917400), ZN4_LISTED(72, 6, 246918560),
    ZN4_LISTED(72, 7, 246918320),
    ZN4_LISTED(77, 1, 246921040, "C1"), ZN4_LISTED(77, 2, 246922160, "C1"), ZN4_LISTED(77, 3, 246923360, "C1"),
    ZN4_LISTED(77, 4, 246924760, "C1"), ZN4_LISTED(77, 5, 246926760, "C1"), ZN4_LISTED(77, 6, 246926920, "C1"),
    ZN4_LISTED(78, 1, 246929640, "C1"), ZN4_LISTED(78, 2, 246931440, "C1"), ZN4_LISTED(78, 3, 246933120, "C1"),
    ZN4_LISTED(78, 4, 246935160, "C1"), ZN4_LISTED(78, 5, 246936600, "C1"), ZN4_LISTED(78, 6, 247084888, "C1"),
    ZN4_LISTED(80, 1, 247086728, "C1", 1), ZN4_LISTED(80, 2, 247088808, "C1", 1), ZN4_LISTED(80, 3, 247089648, "C1", 1),
    ZN4_LISTED(80, 4, 247092488, "C1", 1), ZN4_LISTED(80, 5, 247093488, "C1", 1), ZN4_LISTED(80, 6, 247095008, "C1", 1),
    ZN4_LISTED(80, 7, 247096008, "C1", 1), ZN4_LISTED(80, 8, 247097528, "C1", 1), ZN4_LISTED(80, 9, 247099688, "C1", 1),
    ZN4_LISTED(80, 10, 247101648, "C1", 1), ZN4_LISTED(80, 11, 247103888, "C1", 1),
    ZN4_LISTED(80, 12, 247105208, "C1", 1), ZN4_LISTED(80, 13, 247106808, "C1", 1),
    ZN4_LISTED(80, 14, 247108248, "C1", 1), ZN4_LISTED(80, 15, 247109368, "C1", 1),
    ZN4_LISTED(80, 16, 247110608, "C1", 1), ZN4_LISTED(80, 17, 247113408, "C1", 1),
    ZN4_LISTED(80, 18, 247114248, "C1", 1), ZN4_LISTED(80, 19, 247115488, "C1", 1),
    ZN4_LISTED(80, 20, 247116768, "C1", 1), ZN4_LISTED(80, 21, 247117888, "C1", 1),
    ZN4_LISTED(80, 22, 247118968, "C1", 1),
    ZN4_LISTED(81, 1, 247036288, 1),
    ZN4_LISTED(82, 1, 247120008, 1, "C1"), ZN4_LISTED(82, 2, 247122288, 1, "C1"), ZN4_LISTED(82, 3, 247122808, 1, "C1"),
    ZN4_LISTED(82, 4, 247055008, 1, "C1"),
};


// The same for the lists of the live chains, the sites' moments and the terminal double bonds,
// the nested lists of the bonding list among them, at its first item's members.
const Listed kChainLists[] = {
    ZN4_LISTED(84, 1, 247039040, 1),
    ZN4_LISTED(86, 1, 247058248, 1, "M1"), ZN4_LISTED(86, 2, 247057488, 1, "M1"), ZN4_LISTED(86, 3, 247058488, 1, "M1"),
    ZN4_LISTED(86, 4, 247060808, 1, "M1"), ZN4_LISTED(86, 5, 247061008, 1, "M1"), ZN4_LISTED(86, 6, 247063248, 1, "M1"),
    ZN4_LISTED(86, 7, 247064528, 1, "M1"), ZN4_LISTED(86, 8, 247065008, 1, "M1"), ZN4_LISTED(86, 9, 247066368, 1, "M1"),
    ZN4_LISTED(86, 10, 247068408, 1, "M1"), ZN4_LISTED(86, 11, 247069248, 1, "M1"),
    ZN4_LISTED(86, 12, 247070448, 1, "M1"), ZN4_LISTED(86, 13, 247071568, 1, "M1"),
    ZN4_LISTED(88, 1, 247073368, 1, "M1"), ZN4_LISTED(88, 2, 247074128, 1, "M1"), ZN4_LISTED(88, 3, 247076048, 1, "M1"),
    ZN4_LISTED(88, 4, 247077568, 1, "M1"),
    ZN4_LISTED(90, 1, 247080968, 1, "M1", "POL"), ZN4_LISTED(90, 2, 247082168, 1, "M1", "POL"),
    ZN4_LISTED(90, 3, 247083488, 1, "M1", "POL"), ZN4_LISTED(90, 4, 247135240, 1, "M1", "POL"),
    ZN4_LISTED(90, 5, 247136280, 1, "M1", "POL"), ZN4_LISTED(90, 6, 247137840, 1, "M1", "POL"),
    ZN4_LISTED(91, 1, 247138960, 1, "M1"), ZN4_LISTED(91, 2, 247140360, 1, "M1"), ZN4_LISTED(91, 3, 247141840, 1, "M1"),
    ZN4_LISTED(92, 1, 246985536, 1, "M1"),
    ZN4_LISTED(93, 1, 247144120, 1, "POL"), ZN4_LISTED(93, 2, 247146120, 1, "POL"), ZN4_LISTED(93, 3, 247147920, 1, "POL"),
    ZN4_LISTED(93, 4, 247150840, 1, "POL"), ZN4_LISTED(93, 5, 247152840, 1, "POL"), ZN4_LISTED(93, 6, 247154360, 1, "POL"),
    ZN4_LISTED(93, 7, 247155240, 1, "POL", "TDB", "M1", "TDBS", "POL"),
    ZN4_LISTED(93, 8, 247157240, 1, "POL", "TDB", "M1", "TDBS", "POL"),
    ZN4_LISTED(93, 9, 247157440, 1, "POL", "TDB", "M1", "TDBS", "POL"),
    ZN4_LISTED(94, 1, 247159360, 1, "POL"), ZN4_LISTED(94, 2, 247160880, 1, "POL"), ZN4_LISTED(94, 3, 247161720, 1, "POL"),
    ZN4_LISTED(94, 4, 247163680, 1, "POL"),
    ZN4_LISTED(95, 1, 247165200, 1, "POL"), ZN4_LISTED(95, 2, 247166520, 1, "POL"), ZN4_LISTED(95, 3, 247168120, 1, "POL"),
    ZN4_LISTED(95, 4, 247169520, 1, "POL"), ZN4_LISTED(95, 5, 247172040, 1, "POL"), ZN4_LISTED(95, 6, 247174280, 1, "POL"),
    ZN4_LISTED(95, 7, 247173720, 1, "POL"),
    ZN4_LISTED(96, 1, 247176440, 1, "POL"), ZN4_LISTED(96, 2, 247177520, 1, "POL"), ZN4_LISTED(96, 3, 247179000, 1, "POL"),
    ZN4_LISTED(96, 4, 247181560, 1, "POL"), ZN4_LISTED(96, 5, 247184440, 1, "POL"), ZN4_LISTED(96, 6, 247184960, 1, "POL"),
    ZN4_LISTED(96, 7, 247185520, 1, "POL"), ZN4_LISTED(96, 8, 247187240, 1, "POL"),
    ZN4_LISTED(97, 1, 247189200, 1),
    ZN4_LISTED(98, 1, 247191480, 1), ZN4_LISTED(98, 2, 247193520, 1), ZN4_LISTED(98, 3, 247129760, 1),
    ZN4_LISTED(98, 4, 247131080, 1), ZN4_LISTED(98, 5, 247133360, 1), ZN4_LISTED(98, 6, 247313704, 1),
    ZN4_LISTED(98, 7, 247315184, 1), ZN4_LISTED(98, 8, 247316024, 1), ZN4_LISTED(98, 9, 247316784, 1),
    ZN4_LISTED(98, 10, 247318464, 1), ZN4_LISTED(98, 11, 247321304, 1), ZN4_LISTED(98, 12, 247322144, 1),
    ZN4_LISTED(98, 13, 247323864, 1), ZN4_LISTED(98, 14, 247324264, 1),
    ZN4_LISTED(99, 1, 247325504, 1),
    ZN4_LISTED(101, 1, 247247320), ZN4_LISTED(101, 2, 247248632),
    ZN4_LISTED(103, 1, 247330544, 1, "TDBS"), ZN4_LISTED(103, 2, 247332224, 1, "TDBS"),
    ZN4_LISTED(103, 3, 247334784, 1, "TDBS"), ZN4_LISTED(103, 4, 247335944, 1, "TDBS"),
    ZN4_LISTED(103, 5, 247338944, 1, "TDBS"), ZN4_LISTED(103, 6, 247341544, 1, "TDBS"),
    ZN4_LISTED(103, 7, 247342624, 1, "TDBS"), ZN4_LISTED(103, 8, 247344344, 1, "TDBS"),
};
// Stops the build when a row is lost from or added to the tables, which a loop over them would not
// notice. It checks the number of rows only, not that they differ.
static_assert(std::size(kBalanceAndSiteLists) + std::size(kChainLists) == 156);

void ExpectListed(const Listed* begin, const Listed* end, const char* attributes) {
  Hosted<ZN4> h(WithPolymer(Everything(), attributes));
  ASSERT_EQ(h.Problems(), Texts{});
  ZN4& m = *h;
  // The fixed seed makes a failure repeatable. All values are at least 0.5, so a sum of their
  // products is not zero unless the list has no items, which the check on `want` below relies on.
  Randomise(m, 80);
  for (const Listed* l = begin; l != end; ++l) {
    const VQ_RecordedEquation* e = FindEquation(m, l->eqn);
    ASSERT_NE(e, nullptr) << l->eqn;
    const double want = ListValue(m, *e, l->list);
    EXPECT_NE(want, 0.0) << l->name;  // every list has items
    // Compared without tolerance, so a change in the order of the additions or in the grouping of
    // the factors can fail this even where the formula is equal on paper.
    EXPECT_EQ(l->sum(m, l->args), want) << "Sigma" << l->name << " and list " << l->list << " of " << l->eqn;
  }
}

TEST_F(ZieglerNatta, EvaluatesEachListAsTheHostDoes) {
  ExpectListed(std::begin(kBalanceAndSiteLists), std::end(kBalanceAndSiteLists), kSiteAttributes);
  ExpectListed(std::begin(kChainLists), std::end(kChainLists), kSiteAttributes);
}

// The worked sums: one propagation item; a role's mass rate over both its members; the cross
// terms of two monomers; the terminal double bonds used at one site.
TEST_F(ZieglerNatta, EvaluatesTheWorkedSums) {
  Config c;
  c.sites = 1;
  c.reactions = {{"PROPAGATION", "Yes"}};
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  ZN4& m = *h;
  Randomise(m, 1);
  VQ_ZNGLOBAL& zn = *m.ZN;
  auto i = At("M1");
  EXPECT_EQ(m.Sigma246909720(i), m.K_CP("CP", 1, "M1", "M1").v() * m.MU0("M1", 1).v() *
                                     std::pow(m.CONC("M1").v(), zn.ORD_CP("CP", 1, "M1", "M1").v()));
  EXPECT_STREQ(i.v(), "M1");  // the argument stays on its member

  Config two = c;
  two.monomers = 2;
  two.sites = 2;
  Hosted<ZN4> t(Given(two));
  ASSERT_EQ(t.Problems(), Texts{});
  ZN4& w = *t;
  Randomise(w, 2);
  VQ_ZNGLOBAL& z = *w.ZN;
  // `MWS` has to be dereferenced first, as it refers to an array instead of being one; `RATES` is
  // indexed directly.
  EXPECT_EQ(w.Sigma246914120(), (*w.MWS)("M1").v() * w.RATES("M1").v() + (*w.MWS)("M2").v() * w.RATES("M2").v());
  // For each site n of the chain end: (m, o) = (M1, M2) and (M2, M1), each two terms.
  auto k = At(2);
  auto y = At("POL");
  double cross = 0.0;
  // Both orders of the pair are visited and each adds the term both ways round, so every distinct
  // term enters the sum twice. With two chain ends that makes eight additions for four different
  // terms.
  const char* const pairs[][2] = {{"M1", "M2"}, {"M2", "M1"}};
  for (const auto& mo : pairs)
    for (const char* n : {"M1", "M2"}) {
      auto term = [&](const char* a, const char* b) {
        return w.K_CP("CP", 2, n, a).v() * std::pow(w.CONC(a).v(), z.ORD_CP("CP", 2, n, a).v()) *
               (w.MU1(b, 2).v() * w.FEG(n, 2).v());
      };
      cross = term(mo[0], mo[1]) + term(mo[1], mo[0]) + cross;
    }
  // Compared within a few units in the last place, unlike the sums above, because this loop need
  // not add the terms in the same order as the function does.
  EXPECT_DOUBLE_EQ(w.Sigma247150840(k, y), cross);
}

TEST_F(ZieglerNatta, EvaluatesTheTerminalDoubleBondsOfOneSite) {
  Config c = Everything();
  c.monomers = 1;
  c.sites = 1;
  Hosted<ZN4> h(WithPolymer(c, kSiteAttributes));
  ASSERT_EQ(h.Problems(), Texts{});
  ZN4& m = *h;
  Randomise(m, 3);
  VQ_ZNGLOBAL& zn = *m.ZN;
  auto k = At(1);
  // The concentration and molecular weight are multiplied in brackets of their own. Without them
  // the factors would be taken from left to right and the last bit could differ, which the exact
  // comparison below does not allow.
  const double used = m.K_TDB("TDB", 1, "M1", "TDBS").v() * m.MU0("M1", 1).v() *
                      std::pow((*m.POLSITESEG)("TDBS", 1, "SSFLOW").v() * m.POLSCALES("SSFLOW").v() *
                                   (m.CONC("POL").v() * (*m.MWS)("POL").v()),
                               zn.ORD_TDB("TDB", 1, "M1", "TDBS").v());
  EXPECT_EQ(m.Sigma247325504(k), used);
}

// The bonding list calls the three sums its item holds, with its own members.
TEST_F(ZieglerNatta, NestsTheThreeSumsOfTheBondingList) {
  Hosted<ZN4> h(WithPolymer(Everything(), kSiteAttributes));
  ASSERT_EQ(h.Problems(), Texts{});
  ZN4& m = *h;
  Randomise(m, 4);
  const char* const r = "TDB", *const e = "TDBS", *const w = "POL";
  for (int site : {1, 2}) {
    auto k = At(site);
    auto y = At("POL");
    double want = 0.0;
    for (const char* mon : {"M1", "M2"}) {
      // The members follow the order of the functions' parameters: site, polymer, reaction,
      // monomer, segment, and the polymer of the bonding item. Only the monomer changes within
      // this loop.
      std::vector<Arg> inner{site, "POL", r, mon, e, w};
      const double s1 = Call(m, &ZN4::Sigma247155240, inner), s2 = Call(m, &ZN4::Sigma247157240, inner),
                   s3 = Call(m, &ZN4::Sigma247157440, inner);
      const double item = m.K_TDB(r, site, mon, e).v() * m.FTDBS.v() *
                          (m.CONC(w).v() * (*m.MWS)(w).v() *
                           (m.MU0(mon, site).v() * s1 * m.POLSCALES("SSMOM").v() +
                            2.0 * (s2 * m.FEG(mon, site).v() * (s3 * m.POLSCALES("SSFLOW").v()))));
      want = item + want;
    }
    EXPECT_EQ(m.Sigma247154360(k, y), want) << site;
    // The inner sums read only what their rows name.
    std::vector<Arg> other{site, "X", "Y", "Z", "U", "V"};
    EXPECT_EQ(Call(m, &ZN4::Sigma247157240, other), m.MU1("M1", site).v() + m.MU1("M2", site).v());
    EXPECT_EQ(Call(m, &ZN4::Sigma247155240, other), (*m.POLSITE)(1, "SSMOM").v() + (*m.POLSITE)(2, "SSMOM").v());
  }
}

// Sums of the same list in several equations, and arguments a summand does not read.
TEST_F(ZieglerNatta, GivesEqualSumsForTheSameList) {
  Hosted<ZN4> h(WithPolymer(Everything(), kSiteAttributes));
  ASSERT_EQ(h.Problems(), Texts{});
  ZN4& m = *h;
  Randomise(m, 5);
  // Within a group the functions have to return the same bits, whatever equation they belong to.
  // They may still declare different parameters, which is why the arguments are chosen by group
  // and position below.
  const std::vector<std::vector<Sum>> groups = {
      {ZN4_SUM(246921040), ZN4_SUM(246945960)},
      {ZN4_SUM(247144120), ZN4_SUM(247159360), ZN4_SUM(247165200), ZN4_SUM(247176440)},
      {ZN4_SUM(247146120), ZN4_SUM(247160880), ZN4_SUM(247166520), ZN4_SUM(247177520)},
      {ZN4_SUM(247172040), ZN4_SUM(247184440)},
      {ZN4_SUM(247173720), ZN4_SUM(247187240)},
      {ZN4_SUM(247174280), ZN4_SUM(247184960)},
      {ZN4_SUM(247163680), ZN4_SUM(247248632)},
      {ZN4_SUM(247073368), ZN4_SUM(247080968), ZN4_SUM(247138960)},
      {ZN4_SUM(247074128), ZN4_SUM(247082168), ZN4_SUM(247140360)},
      {ZN4_SUM(247076048), ZN4_SUM(247083488), ZN4_SUM(247141840)},
      {ZN4_SUM(246985536), ZN4_SUM(247039040)},
      {ZN4_SUM(247155240), ZN4_SUM(247185520)},
  };
  // Each function takes the members it declares: a catalyst, a site, then a monomer and a polymer.
  auto args = [](int g, int k) -> std::vector<Arg> {
    if (g == 0) return {"C1"};
    if (g == 6 && k == 1) return {};
    // This function belongs to the nested lists and takes six arguments. The made-up names show
    // that it reads none of them, since the plain two-argument function beside it must return the
    // same value.
    if (g == 11 && k == 0) return {2, "X", "Y", "Z", "U", "V"};
    if (g >= 7 && g <= 9) return k == 1 ? std::vector<Arg>{2, "M2", "POL"} : std::vector<Arg>{2, "M2"};
    if (g == 10) return k == 0 ? std::vector<Arg>{2, "M1"} : std::vector<Arg>{2};
    return {2, "POL"};
  };
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const double first = groups[g][0](m, args(static_cast<int>(g), 0));
    // Without this check a group of sums that are all empty would pass as equal.
    EXPECT_NE(first, 0.0) << g;
    for (std::size_t k = 1; k < groups[g].size(); ++k)
      EXPECT_EQ(groups[g][k](m, args(static_cast<int>(g), static_cast<int>(k))), first) << g << " " << k;
  }
  auto c = At("C1");
  auto k = At(1);
  const double transfer = m.Sigma247097528(c, k);
  // No catalyst is called C9. Getting the same value shows that the catalyst is passed in only
  // because the list stands inside a loop over catalysts; the sum itself runs over the site's
  // items.
  auto other = At("C9");
  EXPECT_EQ(m.Sigma247097528(other, k), transfer);
  auto b = At("B"), nobody = At("NOBODY");
  EXPECT_EQ(m.Sigma246968200(b), m.Sigma246968200(nobody));
}

// A reaction not in use, or an empty set, gives no item: 0.0.
TEST_F(ZieglerNatta, GivesZeroForAnEmptyList) {
  Config c = Everything();
  // All three are cleared because any of them can keep a list filled or empty by itself. Monomers,
  // sites and segments remain, which is why the sum over the sites further down is still not zero.
  c.reactions = {};
  c.roles = {};
  c.extra = {};
  Hosted<ZN4> h(WithPolymer(c, kSiteAttributes));
  ASSERT_EQ(h.Problems(), Texts{});
  ZN4& m = *h;
  Randomise(m, 6);
  auto i = At("M1"), cat = At("C1"), y = At("POL");
  auto k = At(1);
  for (double v : {m.Sigma246909720(i), m.Sigma247055008(k, cat), m.Sigma247154360(k, y), m.Sigma247150840(k, y),
                   m.Sigma247325504(k), m.Sigma247247320(), m.Sigma246914760(), m.Sigma247342624(k, y)})
    EXPECT_EQ(v, 0.0);
  EXPECT_NE(m.Sigma247248632(), 0.0);  // over the sites alone
  Config none = c;
  none.sites = 0;
  Hosted<ZN4> n(WithPolymer(none, kSiteAttributes));
  ASSERT_EQ(n.Problems(), Texts{});
  Randomise(*n, 7);
  EXPECT_EQ(n->Sigma247248632(), 0.0);
  // The iterator still stands on site 1, but this function runs over the model's own sites and so
  // adds nothing. The next one reads at the given site and has to fail.
  EXPECT_EQ(n->Sigma247173720(k, y), 0.0);  // the segments over no site
  // A site the model lacks is a clear error naming the array and the index.
  try {
    // SEG3 is the element named in the message because further segments come before the monomers'
    // own, which makes it the first one the sum reads.
    n->Sigma247174280(k, y);
    ADD_FAILURE() << "a missing element was read";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("POLSITESEG(SEG3,1,LSSFLOW): no such element"), std::string::npos) << e.what();
  }
}

}  // namespace zieglernatta4_test
}  // namespace
