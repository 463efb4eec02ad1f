// The multi-site catalyst kinetics: its members and their order, the assignments with their two
// passes, the counts of each statement over roles, sites and reaction switches, the Arrhenius and
// zero rate-constant streams, the balance lists and the catalysts' shares, the structure it names.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/polymer/frglobal.h"
#include "models/polymer/zieglernatta/zieglernatta4.h"
#include "polymer_support.h"

namespace {
namespace zieglernatta4_test {

class ZieglerNatta : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using ZN4 = VQ_ZIEGLERNATTA4;

// A configuration: catalysts C1.., monomers M1.., the other roles by count and name, the sites
// (the model's through its list's option, the structure's through its own count), and the
// reaction switches by keyword.
struct Config {
  int catalysts = 1, monomers = 1, sites = 0;
  Sets reactions = {};
  Sets roles = {};  // further roles: {"H2", "H"} gives one hydrogen H, and so on
  Sets extra = {};
  Texts more = {};  // further components
  // The catalyst attributes selected; the sites' equations need the first three for every catalyst.
  const char* attributes = "CPSFLOW,CDSFLOW,CVSFLOW";
};

RunOptions Given(const Config& c) {
  Sets sets;
  Texts components;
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
  const std::map<std::string, std::pair<const char*, const char*>> roles = {
      {"H2", {"NH2", "HYDROGEN"}},      {"COCAT", {"NCOCAT", "COCATALYST"}}, {"POI", {"NPOI", "POISON"}},
      {"PRECAT", {"NPRECAT", "PRECATALYST"}}, {"SOL", {"NSOL", "SOLVENT"}},  {"AG", {"NAG", "AGENT"}},
      {"DON", {"NDONOR", "DONOR"}},     {"BYP", {"NBYP", "BYPRODUCT"}}};
  std::map<std::string, int> counts;
  for (const auto& [r, name] : c.roles) {
    const auto& [count, names] = roles.at(r);
    sets.push_back({std::string("ZN.") + names + "(" + std::to_string(++counts[r]) + ")", name});
    components.push_back(name);
  }
  for (const auto& [r, n] : counts) sets.push_back({std::string("ZN.") + roles.at(r).first, std::to_string(n)});
  for (const auto& [keyword, value] : c.reactions) sets.push_back({"ZN.REACTION(" + keyword + ")", value});
  sets.push_back({"ZN.NSITES", std::to_string(c.sites)});
  sets.insert(sets.end(), c.extra.begin(), c.extra.end());
  components.insert(components.end(), c.more.begin(), c.more.end());
  RunOptions o = Options(sets, components);
  o.componentOptions = {{"SITES", std::to_string(c.sites)}};
  if (*c.attributes) o.componentOptions.push_back({"CATA-ATT", c.attributes});
  return o;
}

TEST_F(ZieglerNatta, RegistersItsMembersInTheTablesOrder) {
  ZN4 m;
  Texts names;
  for (const VQ_Type* t : m.Properties()) names.push_back(t->Name());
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
  EXPECT_TRUE(m.ContainerDerivesFrom("model zieglernatta4\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model ZIEGLERNATTA4"));
}

TEST_F(ZieglerNatta, AssignsDefaultsBoundsAndTheIndexSetsTwice) {
  Config c;
  c.sites = 2;
  Texts records;
  std::unique_ptr<Hosted<ZN4>> h;
  records = LoggedRecords([&] { h = std::make_unique<Hosted<ZN4>>(Given(c)); });
  EXPECT_EQ(h->Problems(), Texts{});
  ZN4& m = **h;
  EXPECT_NEAR(m.TK.UPPER().v(), 10000.0, 1e-9);
  EXPECT_NEAR(m.TK.LOWER().v(), 20.0, 1e-9);
  EXPECT_EQ(m.SITES.v().Display(), "1,2");
  EXPECT_DOUBLE_EQ(m.RGAS.v(), 8.31439e-6);
  // The last round: block B before and after the body, the K sets one code each.
  int firstPass = 0, secondPass = 0;
  std::string ssa, acc;
  for (const std::string& r : records) {
    if (r.rfind("25 VQ_K_SSA_SET1.SET/0", 0) == 0) ++firstPass;
    if (r.rfind("25 VQ_K_SSA_SET1.SET/1", 0) == 0) ++secondPass, ssa = r;
    if (r.rfind("52 VQ_K_ACC_SET1.SET/1", 0) == 0) acc = r;
  }
  EXPECT_GE(firstPass, 1);
  EXPECT_EQ(firstPass, secondPass);
  EXPECT_EQ(ssa, "25 VQ_K_SSA_SET1.SET/1=SSA");
  EXPECT_EQ(acc, "52 VQ_K_ACC_SET1.SET/1=ACC");
  EXPECT_EQ(m.K_CP.Size(), 2 * 1 * 1);  // the code, two sites, one monomer twice
}

TEST_F(ZieglerNatta, ScalesOnlyTheSelectedAttributesAndRecordsTheRest) {
  Config c;
  c.attributes = "";
  RunOptions o = Given(c);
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
  EXPECT_EQ(g[10], (std::vector<int>{6, 6}));  // "VQ_Eqn17"
  EXPECT_EQ(g[41], (std::vector<int>{9}));     // monomer balance: 1 + 4 * 1 * 2 * 1
  EXPECT_EQ(g[33], (std::vector<int>{1}));     // catalyst, no activation
  EXPECT_EQ(g[42], (std::vector<int>{2, 2}));
  EXPECT_EQ(g[43], (std::vector<int>{3}));
  EXPECT_EQ(g[46], (std::vector<int>{1, 1}));
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn17"), 2);
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn16"), 0);
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn75"), 2);
  for (int k = 4; k <= 31; ++k) {
    if (k != 10) {
      EXPECT_EQ(g.count(k), 0u) << k;
    }
  }
}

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
  EXPECT_EQ(Stream(*h, "VQ_Eqn16", 1), (Texts{"op1", "K_CP(CP,2,M1,M1)"}));
}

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
    EXPECT_EQ(g[42], k.g42) << k.label;
    EXPECT_EQ(g[46], k.g46) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn74"), k.eqn74) << k.label;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn75"), k.eqn75) << k.label;
  }
}

TEST_F(ZieglerNatta, CountsOnlyTheBalancesWhenNoReactionIsInUse) {
  Config c;
  c.sites = 2;
  c.roles = {{"H2", "H"}, {"COCAT", "K"}, {"POI", "P"}, {"PRECAT", "Q"}, {"SOL", "S"}, {"AG", "G"}, {"DON", "D"}, {"BYP", "B"}};
  c.more = {"INERT"};
  RunOptions o = Given(c);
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
  EXPECT_EQ(g[2].size(), 12u);  // every component
  EXPECT_EQ(g[44], std::vector<int>{1 + 2 * 7});
  EXPECT_EQ(g[45], std::vector<int>{4});
  EXPECT_EQ(Stream(*h, "VQ_Eqn3"), (Texts{"op1", "RATES(INERT)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn62"), (Texts{"op20", "op21", "r100", "RATES(H)", "op21", "r100", "op20", "op44", "op0", "op19",
                                           "op19", "op44", "op0", "op44", "op0", "op19", "op44", "op0", "op44", "op0"}));
}

// The Arrhenius streams: plain with the integer 3600, scaled with s and 3600 * s.
TEST_F(ZieglerNatta, BuildsThePlainAndTheScaledArrheniusForms) {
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
    const std::string code = std::string(k.k).substr(0, std::string(k.k).find(','));
    const std::string at = std::string("(") + k.k + ")";
    Texts want = *k.s ? Texts{"op20", "op21", std::string("r") + k.s, "K_" + code + at, "op21", std::string("r") + k.f}
                      : Texts{"op20", "K_" + code + at, "op21", "i3600"};
    const Texts tail{"op21",        "ZN.K0_" + code + at, "op36", "op15", "op21", "op22", "ZN.AE_" + code + at, "RGAS", "op20",
                     "op22",        "i1",                 "TK",   "op22", "i1",   "ZN.TR_" + code + at};
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(Stream(*h, k.eqn), want) << k.keyword;
    EXPECT_EQ(CountedByGroup(*h)[(std::stoi(std::string(k.eqn).substr(6)) + 3) / 2], std::vector<int>{6}) << k.keyword;
  }
}

TEST_F(ZieglerNatta, BuildsTheActivationListsAndAnEmptyPreCatalystSet) {
  Config c;
  c.catalysts = 2;
  c.reactions = {{"CAT-ACTIVATE", "Yes"}};
  Hosted<ZN4> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn60"), 0);
  EXPECT_EQ(Stream(*h, "VQ_Eqn61", 1), (Texts{"op20", "RATES(C2)", "op44", "op0"}));
  Config p = c;
  p.roles = {{"PRECAT", "Q"}};
  Hosted<ZN4> q(Given(p));
  ASSERT_EQ(q.Problems(), Texts{});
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
  for (const char* at : {"1,C1", "1,C2", "2,C1", "2,C2"})
    for (const std::string& t : {std::string("op21"), std::string("op21"), "K_SAH(SAH," + std::string(at) + ",H)",
                                 "CPS(" + std::string(at).substr(2) + ")", std::string("op24"), std::string("CONC(H)"),
                                 "ZN.ORD_SAH(SAH," + std::string(at) + ",H)"})
      sah.push_back(t);
  Texts want{"op20", "op21", "r100", "RATES(H)", "op21", "r100", "op20", "op44"};
  for (const char* i : {"1", "2"})
    for (const std::string& t : {std::string("op21"), "K_SRH(SRH," + std::string(i) + ",H)", std::string("op24"),
                                 "SUMCIS(" + std::string(i) + ")", "ZN.ORD_SRH(SRH," + std::string(i) + ",H)"})
      want.push_back(t);
  want.insert(want.end(), {"op0", "op19", "op19", "op44"});
  want.insert(want.end(), sah.begin(), sah.end());
  want.insert(want.end(), {"op0", "op44", "op0", "op19", "op44", "op0", "op44", "op0"});
  EXPECT_EQ(Stream(*h, "VQ_Eqn62"), want);
  auto g = CountedByGroup(*h);
  EXPECT_EQ(g[34], std::vector<int>{1 + 3 * 2 + 4 * 2 * 2});
  EXPECT_EQ(g[26], (std::vector<int>{1, 1}));  // the hidden reverse inhibition
}

TEST_F(ZieglerNatta, RefusesSitesTheStructureLacksNamingArrayAndIndex) {
  Config c;
  c.sites = 2;
  c.reactions = {{"ACT-SPON", "Yes"}};
  c.extra = {{"ZN.NSITES", "1"}};
  RunOptions o = Given(c);
  o.settings.erase(o.settings.end() - 2);  // the structure keeps one site, the model two
  Hosted<ZN4> h(o);
  const Texts errors = h.host().Errors();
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
    EXPECT_EQ(&*h->ZN, zn);
    EXPECT_FALSE(h->ZN.HasDummy());
  }
  auto* other = new VQ_FRGLOBAL(true);
  vq_runtime::RegisterStructure("FR1", *other);
  try {
    Hosted<ZN4> h(Options({{"ZN", "FR1"}}, {"A"}));
    ADD_FAILURE() << "a structure of another type was taken";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("names FR1, a VQ_FRGLOBAL"), std::string::npos) << e.what();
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
    if (name >= "VQ_Eqn76" && name <= "VQ_Eqn83" && name.size() == 8) names.push_back(name.substr(6));
  }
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
    EXPECT_NE(errors.front().find(k.array), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find(k.index), std::string::npos) << errors.front();
  }
}

}  // namespace zieglernatta4_test
}  // namespace
