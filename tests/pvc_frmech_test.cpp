// The PVC free-radical mechanism: its members, copy and factory, the assignment records, the
// rate-constant statements by reaction type and switch, the species rates and their branches,
// the elements its holder must give, and a holder of its own that it reaches by name.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/pvc_frmech/pvc_frmech.h"
#include "polymer_support.h"

extern "C" VQ_Container* PVC_FRMECHFactory();

namespace {
namespace pvc_frmech_test {

class PvcMechanism : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using PVC = VQ_PVC_FRMECH;
using free_radical_support::NamesOfGroup;
using free_radical_support::RecordsByNumber;

// A configuration on the externals' default objects: monomers M1.. with segments S1.., the
// reaction types switched on by keyword (their code sets filled), the species sets by name.
struct Config {
  int monomers = 2;
  Sets reactions = {};
  std::map<std::string, Texts> roles = {};  // "INISET" -> {"I"}, ...
  Sets extra = {};
  Texts more = {};
};

const std::map<std::string, std::string> kCodes = {
    {"INIT-DEC", "ID"},    {"INIT-SP", "SI"},     {"CHAIN-INI", "CI"}, {"PROPAGATION", "CP"}, {"CHAT-MON", "CTM"},
    {"TERM-COMB", "TC"},   {"TERM-DIS", "TD"},    {"CHAT-AGENT", "CTA"}, {"INHIBITION", "CX"}, {"INIT-CAT", "IDC"},
    {"CHAT-POL", "CTP"},   {"CHAT-SOL", "CTS"},   {"B-SCISSION", "BS"}, {"SC-BRANCH", "SCB"}};

RunOptions Given(const Config& c) {
  Sets sets = {{"POLYATTSEL", "SFLOW"}, {"SEGATTS", "SFLOW"}};
  Texts components, monomers, segments;
  auto join = [](const Texts& t) {
    std::string out;
    for (const auto& x : t) out += (out.empty() ? "" : ",") + x;
    return out;
  };
  for (int k = 1; k <= c.monomers; ++k) {
    const std::string m = "M" + std::to_string(k), seg = "S" + std::to_string(k);
    monomers.push_back(m);
    segments.push_back(seg);
    components.push_back(m);
    sets.push_back({"SEGMON(" + m + ")", seg});
  }
  if (!monomers.empty()) {
    sets.push_back({"MONSET", join(monomers)});
    sets.push_back({"SEGMENTS", join(segments)});
  }
  for (const auto& [role, names] : c.roles) {
    sets.push_back({role, join(names)});
    for (const auto& x : names) components.push_back(x);
  }
  for (const auto& [keyword, value] : c.reactions) {
    sets.push_back({"REACTION(" + keyword + ")", value});
    if (value != "No") sets.push_back({kCodes.at(keyword) + "SET", kCodes.at(keyword)});
  }
  // Further settings, each in place of the one above of the same path.
  for (const auto& e : c.extra) {
    auto same = std::find_if(sets.begin(), sets.end(), [&](const auto& x) { return x.first == e.first; });
    if (same != sets.end()) same->second = e.second;
    else sets.push_back(e);
  }
  components.insert(components.end(), c.more.begin(), c.more.end());
  return Options(sets, components);
}

TEST_F(PvcMechanism, RegistersItsMembersInTheTablesOrder) {
  PVC m;
  auto [names, kinds, described] = free_radical_support::RegistrationsOf(m);
  ASSERT_EQ(names.size(), 159u);
  EXPECT_EQ(kinds["global"], 10);
  EXPECT_EQ(kinds["external"], 109);
  const std::pair<int, const char*> places[] = {
      {1, "DISTRIBUTION"}, {2, "LCB_SCALE"}, {10, "ZMOM_SCALE"}, {11, "A_SI"},      {12, "AE_BS"},   {26, "AGSET"},
      {45, "B_SI"},        {46, "BETA"},     {48, "C_SI"},       {60, "GF"},        {66, "K0_BS"},   {80, "MONSET"},
      {86, "POLYATTSEL"},  {88, "RATES"},    {89, "REACTION"},   {96, "SEGMON"},    {103, "TK"},     {118, "X"},
      {119, "XP"},         {120, "POLSCALES"}, {121, "RMIN"},    {122, "RGAS"},     {124, "CONC"},   {126, "K_ID"},
      {127, "K_SI"},       {139, "K_SCB"},   {140, "MU0"},       {150, "CORR"},     {158, "SMU0_"},  {159, "FPL"}};
  for (const auto& [position, name] : places) EXPECT_EQ(names[position - 1], name) << position;
  EXPECT_EQ(described, 1);
  EXPECT_STREQ(m.Child("DISTRIBUTION")->Description(), "Switch for Polymer MWD");
  EXPECT_STREQ(PVC::VQ_ContainerId(), "Model PVC_FRMECH\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("model pvc_frmech\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model PVC_FRMECH"));
  PVC bare(false);
  EXPECT_TRUE(bare.Properties().empty());
}

TEST_F(PvcMechanism, CopiesTheBookkeepingAndEveryMembersValue) {
  Config c;
  c.reactions = {{"PROPAGATION", "Yes"}};
  Hosted<PVC> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  h->RMIN.SetCurrentValue(0.25);
  h->LAM2.SetCurrentValue(7.0);
  h->K_CP("CP", "M1", "M2").SetCurrentValue(5.0);
  PVC copy(false);
  copy = *h;
  EXPECT_EQ(copy.GroupBase(), h->GroupBase());
  EXPECT_EQ(copy.LocalEqnCount(), h->LocalEqnCount());
  EXPECT_GT(copy.LocalEqnCount(), 0);
  EXPECT_EQ(copy.LocalNZCount(), h->LocalNZCount());
  EXPECT_DOUBLE_EQ(copy.RMIN.v(), 0.25);
  EXPECT_DOUBLE_EQ(copy.RGAS.v(), 8.31439e-6);
  EXPECT_DOUBLE_EQ(copy.LAM2.v(), 7.0);
  // An array copies the elements that both hold.
  Hosted<PVC> other(Given(c));
  *other = *h;
  EXPECT_DOUBLE_EQ(other->K_CP("CP", "M1", "M2").v(), 5.0);
  EXPECT_DOUBLE_EQ(other->K_CP("CP", "M2", "M1").v(), 1e6);
}

TEST_F(PvcMechanism, FactoryKeepsNothingWithoutMemoryOrWhenConstructionThrows) {
  free_radical_support::ExpectFactoryKeepsNothing<PVC>(PVC_FRMECHFactory);
}

TEST_F(PvcMechanism, AssignsTheScalesConstantsAndStartValues) {
  Config c;
  c.reactions = {{"PROPAGATION", "Yes"}, {"INIT-DEC", "Yes"}};
  c.roles = {{"INISET", {"I"}}};
  c.extra = {{"POLYATTSEL", "SFLOW,ZMOM,LSMOM"}};
  auto r = RecordsByNumber<PVC>(Given(c), 75);
  const struct {
    int n;
    Texts records;
  } cases[] = {
      {1, {"1 DISTRIBUTION=Off"}},
      {10, {"10 ZMOM_SCALE=0.001"}},
      // The nine keys in their own order; a key the selection lacks is refused and recorded.
      {11, {"11 POLSCALES(ZMOM)=0.001"}},
      {12, {"12 POLSCALES(SFLOW)=0.001"}},
      {13, {"13 POLSCALES(SMOM)=1 refused"}},
      {14, {"14 POLSCALES(TMOM)=1000 refused"}},
      {17, {"17 POLSCALES(LSFLOW)=1e-06 refused"}},
      {19, {"19 POLSCALES(LSMOM)=0.001"}},
      {20, {"20 RMIN=1e-05"}},
      {21, {"21 RGAS=8.31439e-06"}},
      {22, {"22 F(M1).UPPER=10", "22 F(M2).UPPER=10"}},
      {23, {"23 K_ID(ID,I)=10"}},
      {24, {}},
      {28, {"28 K_CP(CP,M1,M1)=1000000", "28 K_CP(CP,M1,M2)=1000000", "28 K_CP(CP,M2,M1)=1000000",
            "28 K_CP(CP,M2,M2)=1000000"}},
      {29, {"29 K_CP(CP,M1,M1).SCALE=1000000", "29 K_CP(CP,M1,M2).SCALE=1000000", "29 K_CP(CP,M2,M1).SCALE=1000000",
            "29 K_CP(CP,M2,M2).SCALE=1000000"}},
      {30, {}},
      {66, {"66 A=1000000000000"}},
      {68, {"68 SMU0=1e-09"}},
      {70, {"70 SMU0_=1e-09"}},
      {71, {"71 SMU0_.SCALE=1e-09"}},
      {72, {"72 TAU=0.0001"}},
      {75, {"75 BETA.SCALE=0.0001"}},
  };
  for (const auto& k : cases) EXPECT_EQ(r[k.n], k.records) << k.n;
  EXPECT_EQ(r.rbegin()->first, 75);
}

TEST_F(PvcMechanism, RecordsTheKindOfEachValue) {
  Config c;
  c.monomers = 1;
  c.reactions = {{"INIT-DEC", "Yes"}};
  c.roles = {{"INISET", {"I"}}};
  std::vector<std::pair<int, int>> kinds;
  Hosted<PVC> h(Given(c));
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  AssignmentRound(*h);
  for (const auto& rec : vq_runtime::Log())
    if (rec.model.empty() && (rec.n == 1 || rec.n == 2 || rec.n == 21 || rec.n == 22 || rec.n == 23 || rec.n == 24 ||
                              rec.n == 48))
      kinds.push_back({rec.n, rec.integer});
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {21, 0}, {22, 1}, {23, 1}, {48, 0}}));
}

TEST_F(PvcMechanism, SkipsTheLoopsOverEmptySets) {
  struct Case {
    const char* label;
    Config config;
    std::set<int> none;
  } cases[] = {
      {"no monomer", {0, {{"INIT-DEC", "Yes"}, {"PROPAGATION", "Yes"}}, {{"INISET", {"I"}}}},
       {22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
        52, 53, 64, 65}},
      {"no decomposition", {1, {{"PROPAGATION", "Yes"}}, {{"INISET", {"I", "J"}}}},
       {23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47}},
  };
  for (const Case& k : cases) {
    auto r = RecordsByNumber<PVC>(Given(k.config), 75);
    for (int n = 1; n <= 75; ++n) EXPECT_EQ(r.count(n), k.none.count(n) ? 0u : 1u) << k.label << " " << n;
  }
  Config two;
  two.monomers = 0;
  two.reactions = {{"INIT-DEC", "Yes"}};
  two.roles = {{"INISET", {"I", "J"}}};
  EXPECT_EQ(RecordsByNumber<PVC>(Given(two), 75)[23], (Texts{"23 K_ID(ID,I)=10", "23 K_ID(ID,J)=10"}));
}

TEST_F(PvcMechanism, GivesTheComponentsWithoutARoleAZeroRate) {
  Config c;
  c.monomers = 0;
  c.roles = {{"INISET", {"I1"}}, {"POLYMER", {"PVC"}}};
  c.extra = {{"MONSET", "VCM"}, {"SEGMON(VCM)", "S1"}, {"SEGMENTS", "S1"}};
  c.more = {"VCM", "H2O"};
  Hosted<PVC> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(NamesOfGroup(*h, 1), Texts(4, "VQ_Eqn1"));
  EXPECT_EQ(NamesOfGroup(*h, 2), Texts{"VQ_Eqn2"});
  EXPECT_EQ(Stream(*h, "VQ_Eqn2"), (Texts{"op1", "RATES(H2O)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn1", 0), (Texts{"op20", "CONC(I1)", "op21", "X(I1)", "RHOL"}));
}

// Each family of rate constants by switch: the group's equations and their non-zeros in order.
TEST_F(PvcMechanism, CountsAndNamesEachFamilyOfRateConstants) {
  const free_radical_support::FamilyCase cases[] = {
      {"propagation", {{"PROPAGATION", "Yes"}}, {}, 6, Texts(4, "VQ_Eqn15"), {9, 9, 9, 9}},
      {"propagation hidden", {{"PROPAGATION", "Hide"}}, {}, 6, Texts(4, "VQ_Eqn14"), {1, 1, 1, 1}},
      {"propagation off", {}, {}, 6, {}, {}},
      {"chain initiation", {{"CHAIN-INI", "Yes"}}, {}, 5, Texts(2, "VQ_Eqn13"), {8, 8}},
      {"chain initiation hidden", {{"CHAIN-INI", "hIdE"}}, {}, 5, Texts(2, "VQ_Eqn12"), {1, 1}},
      {"transfer to monomer", {{"CHAT-MON", "Yes"}}, {}, 7, Texts(4, "VQ_Eqn17"), {9, 9, 9, 9}},
      {"combination", {{"TERM-COMB", "Yes"}}, {}, 10, Texts(4, "VQ_Eqn29"), {9, 9, 9, 9}},
      {"disproportionation hidden", {{"TERM-DIS", "HIDE"}}, {}, 11, Texts(4, "VQ_Eqn30"), {1, 1, 1, 1}},
      {"catalysed initiation", {{"INIT-CAT", "Yes"}}, {{"INISET", {"I"}}, {"CATSET", {"K1", "K2"}}}, 12,
       Texts(2, "VQ_Eqn33"), {9, 9}},
      {"transfer to polymer", {{"CHAT-POL", "Yes"}}, {}, 13, Texts(4, "VQ_Eqn35"), {9, 9, 9, 9}},
      {"scission hidden in lower case", {{"B-SCISSION", "hide"}}, {}, 15, Texts(2, "VQ_Eqn41"), {1, 1}},
      {"short-chain branching", {{"SC-BRANCH", "Yes"}}, {}, 16, Texts(4, "VQ_Eqn44"), {9, 9, 9, 9}},
      {"decomposition", {{"INIT-DEC", "Yes"}}, {{"INISET", {"I"}}}, 3, {"VQ_Eqn3", "VQ_Eqn5"}, {3, 9}},
      {"decomposition hidden", {{"INIT-DEC", "Hide"}}, {{"INISET", {"I"}}}, 3, {"VQ_Eqn3", "VQ_Eqn4"}, {3, 1}},
      {"decomposition off", {}, {{"INISET", {"I", "J"}}}, 3, {"VQ_Eqn3", "VQ_Eqn3"}, {1, 1}},
      {"special initiation", {{"INIT-SP", "Yes"}}, {{"CINISET", {"C"}}}, 4, {"VQ_Eqn8", "VQ_Eqn8", "VQ_Eqn10"}, {9, 9, 1}},
      {"special initiation hidden", {{"INIT-SP", "Hide"}}, {{"CINISET", {"C1", "C2"}}}, 4,
       {"VQ_Eqn6", "VQ_Eqn6", "VQ_Eqn7", "VQ_Eqn6", "VQ_Eqn6", "VQ_Eqn7"}, {1, 1, 1, 1, 1, 1}},
      {"special initiation off", {}, {{"CINISET", {"C"}}}, 4, {"VQ_Eqn11"}, {1}},
      {"agent", {{"CHAT-AGENT", "Yes"}}, {{"AGSET", {"G"}}}, 8, {"VQ_Eqn20", "VQ_Eqn20", "VQ_Eqn21"}, {9, 9, 7}},
      {"agent hidden", {{"CHAT-AGENT", "Hide"}}, {{"AGSET", {"G"}}}, 8, {"VQ_Eqn18", "VQ_Eqn18", "VQ_Eqn19"}, {1, 1, 1}},
      {"agent off", {}, {{"AGSET", {"G", "G2"}}}, 8, {"VQ_Eqn22", "VQ_Eqn22"}, {1, 1}},
      // Inhibition has its own switch, whatever the agents'.
      {"inhibition", {{"INHIBITION", "Yes"}, {"CHAT-AGENT", "Hide"}}, {{"INHSET", {"H"}}}, 9,
       {"VQ_Eqn25", "VQ_Eqn25", "VQ_Eqn26"}, {8, 8, 7}},
      {"inhibition hidden", {{"INHIBITION", "Hide"}, {"CHAT-AGENT", "Yes"}}, {{"INHSET", {"H"}}}, 9,
       {"VQ_Eqn23", "VQ_Eqn23", "VQ_Eqn24"}, {1, 1, 1}},
      {"inhibition off", {{"CHAT-AGENT", "Yes"}}, {{"INHSET", {"H"}}}, 9, {"VQ_Eqn27"}, {1}},
      {"solvent", {{"CHAT-SOL", "Yes"}}, {{"SOLSET", {"V"}}}, 14, {"VQ_Eqn38", "VQ_Eqn38", "VQ_Eqn39"}, {9, 9, 7}},
      {"solvent hidden", {{"CHAT-SOL", "Hide"}}, {{"SOLSET", {"V"}}}, 14, {"VQ_Eqn36", "VQ_Eqn36", "VQ_Eqn37"}, {1, 1, 1}},
      {"solvent off", {}, {{"SOLSET", {"V"}}}, 14, {"VQ_Eqn40"}, {1}},
  };
  free_radical_support::ExpectFamilies<PVC, Config>(cases, Given);
}

// The pair (L, R) of each type read off its built equation, and its gel category: the integer
// 3600 stands alone in decomposition and catalysed initiation.
TEST_F(PvcMechanism, ScalesEachTypeAndTakesItsGelCategory) {
  struct Case {
    const char* keyword;
    const char* eqn;
    std::map<std::string, Texts> roles;
    std::size_t size;
    Texts head;
    const char* gel;
  } cases[] = {
      {"INIT-DEC", "VQ_Eqn5", {{"INISET", {"I"}}}, 27, {"op20", "K_ID(ID,I)", "op21", "i3600"}, "GF(INITIATION)"},
      {"INIT-CAT", "VQ_Eqn33", {{"INISET", {"I"}}, {"CATSET", {"K"}}}, 27, {"op20", "K_IDC(IDC,I,K)", "op21", "i3600"},
       "GF(INITIATION)"},
      {"INIT-SP", "VQ_Eqn8", {{"CINISET", {"C"}}}, 29, {"op20", "op21", "r1000000", "K_SI(SI,M1,C)", "op21", "r3600000000"},
       "GF(INITIATION)"},
      {"CHAIN-INI", "VQ_Eqn13", {}, 27, {"op20", "op21", "r9.9999999999999995e-07", "K_CI(CI,M1)", "op21", "r0.0035999999999999999"},
       "TR_CI(CI,M1)"},
      {"PROPAGATION", "VQ_Eqn15", {}, 29, {"op20", "op21", "r9.9999999999999995e-07", "K_CP(CP,M1,M1)", "op21",
                                           "r0.0035999999999999999"}, "GF(PROPAGATION)"},
      {"CHAT-MON", "VQ_Eqn17", {}, 29, {"op20", "op21", "r0.001", "K_CTM(CTM,M1,M1)", "op21", "r3.6000000000000001"},
       "GF(CHAT-MON)"},
      {"TERM-COMB", "VQ_Eqn29", {}, 29, {"op20", "op21", "r9.9999999999999998e-13", "K_TC(TC,M1,M1)", "op21", "r3.6e-09"},
       "GF(TERMINATION)"},
      {"TERM-DIS", "VQ_Eqn31", {}, 29, {"op20", "op21", "r9.9999999999999998e-13", "K_TD(TD,M1,M1)", "op21", "r3.6e-09"},
       "GF(TERMINATION)"},
      {"CHAT-AGENT", "VQ_Eqn20", {{"AGSET", {"G"}}}, 29, {"op20", "op21", "r0.001", "K_CTA(CTA,M1,G)", "op21",
                                                          "r3.6000000000000001"}, "GF(CHAT-AGENT)"},
      {"INHIBITION", "VQ_Eqn25", {{"INHSET", {"H"}}}, 27, {"op20", "op21", "r0.001", "K_CX(CX,M1,H)", "op21",
                                                           "r3.6000000000000001"}, "TR_CX(CX,M1,H)"},
      {"CHAT-POL", "VQ_Eqn35", {}, 29, {"op20", "op21", "r0.001", "K_CTP(CTP,M1,M1)", "op21", "r3.6000000000000001"},
       "GF(CHAT-POL)"},
      {"CHAT-SOL", "VQ_Eqn38", {{"SOLSET", {"V"}}}, 29, {"op20", "op21", "r0.001", "K_CTS(CTS,M1,V)", "op21",
                                                         "r3.6000000000000001"}, "GF(CHAT-SOL)"},
      {"B-SCISSION", "VQ_Eqn42", {}, 27, {"op20", "op21", "r9.9999999999999995e-07", "K_BS(BS,M1)", "op21",
                                          "r0.0035999999999999999"}, "TR_BS(BS,M1)"},
      {"SC-BRANCH", "VQ_Eqn44", {}, 29, {"op20", "op21", "r9.9999999999999995e-07", "K_SCB(SCB,M1,M1)", "op21",
                                         "r0.0035999999999999999"}, "GF(CHAT-MON)"},
  };
  for (const Case& k : cases) {
    Config c;
    c.monomers = 1;
    c.reactions = {{k.keyword, "Yes"}};
    c.roles = k.roles;
    Hosted<PVC> h(Given(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.keyword;
    const Texts s = Stream(*h, k.eqn);
    ASSERT_EQ(s.size(), k.size) << k.keyword << ::testing::PrintToString(s);
    EXPECT_EQ(Texts(s.begin(), s.begin() + static_cast<long>(k.head.size())), k.head) << k.keyword;
    EXPECT_EQ(s.back(), k.gel) << k.keyword;
  }
}

// The law over the holder's data, its pressure term and temperature, and the pair order.
TEST_F(PvcMechanism, BuildsTheLawOverTheHoldersDataInPairOrder) {
  Config c;
  c.reactions = {{"PROPAGATION", "Yes"}};
  Hosted<PVC> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "VQ_Eqn15", 0),
            (Texts{"op20", "op21", "r9.9999999999999995e-07", "K_CP(CP,M1,M1)", "op21", "r0.0035999999999999999", "op21", "op21",
                   "K0_CP(CP,M1,M1)", "op36", "op15", "op21", "op22", "op19", "AE_CP(CP,M1,M1)", "op21", "r0.0001", "op21", "P",
                   "AV_CP(CP,M1,M1)", "RGAS", "op20", "op22", "i1", "TK", "op22", "i1", "TR_CP(CP,M1,M1)", "GF(PROPAGATION)"}));
  const char* pairs[] = {"K_CP(CP,M1,M1)", "K_CP(CP,M1,M2)", "K_CP(CP,M2,M1)", "K_CP(CP,M2,M2)"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Stream(*h, "VQ_Eqn15", k)[3], pairs[k]) << k;
  // The species rows walk the monomer outside the reaction when built.
  Config a;
  a.reactions = {{"CHAT-AGENT", "Yes"}};
  a.roles = {{"AGSET", {"G"}}};
  Hosted<PVC> g(Given(a));
  ASSERT_EQ(g.Problems(), Texts{});
  EXPECT_EQ(Stream(*g, "VQ_Eqn21"),
            (Texts{"op20", "op21", "r100000000", "RATES(G)", "op21", "r-100000000", "op44", "op21", "op21", "K_CTA(CTA,M1,G)",
                   "CONC(G)", "MU0(M1)", "op21", "op21", "K_CTA(CTA,M2,G)", "CONC(G)", "MU0(M2)", "op0"}));
}

TEST_F(PvcMechanism, ConsumesACoInitiatorOnlyAboveTheThreshold) {
  struct Case {
    const char* label;
    Sets values;
    const char* eqn;
  } cases[] = {
      {"exponent zero", {}, "VQ_Eqn10"},
      {"below", {{"A_SI", "0.000001"}}, "VQ_Eqn10"},
      {"at", {{"A_SI", "0.5"}, {"RMIN", "0.5"}}, "VQ_Eqn10"},
      {"above", {{"A_SI", "0.5"}, {"RMIN", "0.4"}}, "VQ_Eqn9"},
  };
  for (const Case& k : cases) {
    Config c;
    c.reactions = {{"INIT-SP", "Yes"}};
    c.roles = {{"CINISET", {"C1"}}};
    c.extra = k.values;
    Hosted<PVC> h(Given(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    EXPECT_EQ(NamesOfGroup(*h, 4), (Texts{"VQ_Eqn8", "VQ_Eqn8", k.eqn})) << k.label;
  }
  Config c;
  c.reactions = {{"INIT-SP", "Yes"}};
  c.roles = {{"CINISET", {"C"}}};
  c.extra = {{"A_SI", "1"}};
  Hosted<PVC> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(CountedByGroup(*h)[4], (std::vector<int>{9, 9, 1 + 7 * 2}));
  const Texts special{"op21", "op21", "K_SI(SI,M1,C)", "op24", "op19", "r1.0000000000000001e-05", "CONC(C)", "A_SI",
                      "op21", "op24", "op19", "r1.0000000000000001e-05", "CONC(M1)", "B_SI", "op24", "op19",
                      "r1.0000000000000001e-05", "HNU_SI", "C_SI"};
  const Texts c9 = Stream(*h, "VQ_Eqn9");
  EXPECT_EQ(Texts(c9.begin() + 7, c9.begin() + 7 + static_cast<long>(special.size())), special);
  // Not a number is not above it.
  h->RMIN.SetCurrentValue(std::nan(""));
  EXPECT_GT(h->SetUpEquations(), 0);
  EXPECT_GT(BuildOnly(*h), 0);
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn10"), 1);
  // A threshold that moves between counting and building fails the build.
  h->RMIN.SetCurrentValue(1e-5);
  EXPECT_GT(h->SetUpEquations(), 0);
  h->RMIN.SetCurrentValue(2.0);
  EXPECT_LT(BuildOnly(*h), 0);
  EXPECT_TRUE(ErrorMentions(*h, "RMIN")) << ::testing::PrintToString(h->Errors());
}

// The monomer balance is a bare sum; the mass rates read every role.
TEST_F(PvcMechanism, SendsTheMonomerBalanceAsItsSum) {
  Config c;
  c.monomers = 1;
  c.reactions = {{"INIT-SP", "Yes"}, {"CHAIN-INI", "Yes"}, {"PROPAGATION", "Yes"}};
  c.roles = {{"CINISET", {"C"}}, {"INISET", {"I"}}};
  Hosted<PVC> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  const Texts m = Stream(*h, "VQ_Eqn45");
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m[0], "op19");
  EXPECT_EQ(Texts(m.begin(), m.begin() + 5), (Texts{"op19", "op19", "op44", "op21", "op21"}));
  auto g = CountedByGroup(*h);
  EXPECT_EQ(g[17], (std::vector<int>{7 + 3 + 1 + 3}));
  EXPECT_EQ(g[18], (std::vector<int>{2 + 2}));
  EXPECT_EQ(g[19], (std::vector<int>{1 + 2 * 2}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn46"),
            (Texts{"op20", "RPOLY", "op21", "op44", "op21", "MWS(M1)", "RSEG(S1,SFLOW)", "op0", "POLSCALES(SFLOW)"}));
  for (const char* name : {"VQ_Eqn1", "VQ_Eqn3", "VQ_Eqn8", "VQ_Eqn10", "VQ_Eqn13", "VQ_Eqn15", "VQ_Eqn46", "VQ_Eqn47"}) {
    const Texts s = Stream(*h, name);
    EXPECT_TRUE(s[0] == "op20" || s[0] == "op1") << name;
  }
}

// What the holder must give: without it both passes fail naming member and index.
TEST_F(PvcMechanism, FailsBothPassesWithoutTheHoldersElements) {
  struct Case {
    const char* label;
    Sets extra;
    Texts more;
    const char* missing;
  } cases[] = {
      {"no scale", {{"POLYATTSEL", "ZMOM"}}, {}, "POLSCALES(SFLOW)"},
      {"no segment rate", {{"SEGATTS", "LSFLOW"}}, {}, "RSEG(S1,SFLOW)"},
      {"segment unknown", {{"SEGMON(M1)", "S9"}}, {}, "RSEG(S9,SFLOW)"},
  };
  for (const Case& k : cases) {
    Config c;
    c.monomers = 1;
    c.extra = k.extra;
    c.more = k.more;
    Hosted<PVC> h(Given(c));
    const Texts errors = h.host().Errors();
    ASSERT_EQ(errors.size(), 1u) << k.label << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(k.missing), std::string::npos) << k.label << errors[0];
  }
  // A species outside the component list has no rate.
  RunOptions o = Options({{"POLYATTSEL", "SFLOW"}, {"INISET", "I"}}, {"A"});
  Hosted<PVC> h(o);
  const Texts errors = h.host().Errors();
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("RATES(I)"), std::string::npos) << errors[0];
}

// A holder of the mechanism as FRM: a handle of its own under each name of the mechanism's
// handles, which the runtime links by name in turn (run alone, to their default objects), and the
// bindings of the arrays the equations below address.
#define PVC_HOLDER_ONLY_EXTERNAL(R, TYPE, NAME) R(EXTERNAL, TYPE, NAME)
#define PVC_HOLDER_ONLY_GLOBAL(...)
#define PVC_HOLDER_ONLY_MEMBER(...)
#define PVC_HOLDER_ONLY_ARRAY(...)
#define PVC_HOLDER_PICK(R, KIND, TYPE, NAME, ...) PVC_HOLDER_ONLY_##KIND(R, TYPE, NAME)
#define PVC_HOLDER_VQ_DECLARE_ROW(...) PVC_HOLDER_PICK(VQ_DECLARE_ROW, __VA_ARGS__)
#define PVC_HOLDER_VQ_INFO_ROW(...) PVC_HOLDER_PICK(VQ_INFO_ROW, __VA_ARGS__)
#define PVC_HOLDER_VQ_REGISTER_ROW(...) PVC_HOLDER_PICK(VQ_REGISTER_ROW, __VA_ARGS__)
#define PVC_HOLDER_VQ_DIMS_ROW(...) PVC_HOLDER_PICK(VQ_DIMS_ROW, __VA_ARGS__)
#define PVC_HOLDER_VQ_TYPE_ROW(...) PVC_HOLDER_PICK(VQ_TYPE_ROW, __VA_ARGS__)
#define PVC_HOLDER_MEMBERS(ROW) VQ_PVC_FRMECH_MEMBERS(PVC_HOLDER_##ROW) ROW(MEMBER, VQ_PVC_FRMECH, FRM, nullptr)

class PvcHolder : public VQ_Frame<PvcHolder, VQ_GENERICMODEL> {
  VQ_CONTAINER(PvcHolder, "Model", "PVCHOLDER", PVC_HOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
  void SetDims() override {
    VQ_Frame::SetDims();
    (*X).SetDim(ComponentList());
    (*RATES).SetDim(ComponentList());
    (*REACTION).SetDim(*ALLREACTIONS);
    (*GF).SetDim(*ALLGELSET);
    (*K0_CP).SetDim(*CPSET, *MONSET, *MONSET);
    (*AE_CP).SetDim(*CPSET, *MONSET, *MONSET);
    (*AV_CP).SetDim(*CPSET, *MONSET, *MONSET);
    (*TR_CP).SetDim(*CPSET, *MONSET, *MONSET);
    (*MWS).SetDim(ComponentList());
    (*SEGMON).SetDim(*MONSET);
    (*RSEG).SetDim(*SEGMENTS, *SEGATTS);
  }
};

TEST_F(PvcMechanism, ReachesItsHoldersMembersByName) {
  RunOptions o = Options({{"POLYATTSEL", "SFLOW"}, {"MONSET", "M1"}, {"CPSET", "CP"}, {"ALLREACTIONS", "PROPAGATION"},
                          {"REACTION(PROPAGATION)", "Yes"}, {"ALLGELSET", "PROPAGATION"}, {"SEGMENTS", "S1"},
                          {"SEGATTS", "SFLOW"}, {"SEGMON(M1)", "S1"}, {"K0_CP(CP,M1,M1)", "2.5"}},
                         {"M1", "W"});
  Hosted<PvcHolder> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  PVC& frm = h->FRM;
  EXPECT_EQ(&*frm.MONSET, &*h->MONSET);
  EXPECT_EQ(&*frm.K0_CP, &*h->K0_CP);
  EXPECT_DOUBLE_EQ((*frm.K0_CP)("CP", "M1", "M1").v(), 2.5);
  EXPECT_EQ(NamesOfGroup(frm, 6), Texts{"VQ_Eqn15"});
  EXPECT_EQ(NamesOfGroup(frm, 2), Texts{"VQ_Eqn2"});
  // Held, it leaves its holder's sets as the holder has them.
  EXPECT_EQ((*h->ALLREACTIONS).v().Display(), "PROPAGATION");
}

}  // namespace pvc_frmech_test
}  // namespace
