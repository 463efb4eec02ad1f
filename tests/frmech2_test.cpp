// The mechanism with numbered gel correlations: its members and structure reference, the
// assignment records, the rate constants by reaction type, switch and gel number, the species
// rates and their branches, the monomer and polymer rates, the chains' moments, attribute rates
// and distribution parameters, and the sums of all their lists.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/polymer/frmech/frmech.h"
#include "models/polymer/frmech2/frmech2.h"
#include "frmech_chains_support.h"
#include "polymer_support.h"

namespace {
namespace frmech2_test {

class FreeRadical2 : public LeakGuarded {};
using FRM2 = VQ_FRMECH2;
using namespace free_radical_support;

// The rates of "ZMOM" and "SFLOW" are always built, and every monomer's formation rate reads its
// chain-initiation constant: a scheme of this mechanism with monomers has chain initiation on.
struct Config : free_radical_support::Config {
  Config() {
    attributes = "SFLOW,ZMOM";
    chainInitiation = true;
  }
};

TEST_F(FreeRadical2, RegistersItsMembersInTheTablesOrder) {
  FRM2 m;
  Texts names;
  for (const VQ_Type* t : m.Properties()) names.push_back(t->Name());
  ASSERT_EQ(names.size(), 75u);
  const std::pair<int, const char*> places[] = {
      {1, "ATTSET"},  {12, "ZMOM_SCALE"}, {13, "BETA"},  {14, "GF"},   {28, "XP"},   {29, "FR"},    {35, "POLSCALES"},
      {36, "RMIN"},   {37, "EPS"},        {38, "EPSMON"}, {39, "RGAS"}, {40, "VL"},   {41, "CONC"},  {42, "F"},
      {43, "K_ID"},   {52, "K_IDC"},      {56, "K_SCB"}, {57, "MU0"},  {65, "CONR"}, {74, "SMU0"},  {75, "FPL"}};
  for (const auto& [position, name] : places) EXPECT_EQ(names[position - 1], name) << position;
  int described = 0;
  for (const VQ_Type* t : m.Properties()) described += t->Description() != nullptr;
  EXPECT_EQ(described, 1);
  EXPECT_STREQ(m.Child("DISTRIBUTION")->Description(), "Switch for Polymer MWD");
  EXPECT_STREQ(FRM2::VQ_ContainerId(), "Model FRMECH2\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), FRM2::VQ_ContainerId());
  EXPECT_TRUE(m.ContainerDerivesFrom("model frmech2\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model FRMECH2"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model FRMECH\tV8.8"));
}

// The reference makes a registered structure of its own type, or nothing when memory runs out,
// and takes only that type.
TEST_F(FreeRadical2, ReferenceMakesItsDummyStructureAndKnowsItsType) {
  FRM2 m;
  VQ_GLOBALSTRUCTUREREFNAME<VQ_FRGLOBAL2>& ref = m.FR;
  const long live = vq_alloc::LiveBlocks();
  vq_alloc::FailAllocationAfter(1);
  EXPECT_EQ(ref.CreateDummyInstance(), nullptr);
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
  VQ_ModelType* made = ref.CreateDummyInstance();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->ContainerDerivesFrom("Structure FRGLOBAL2\tV8.8"));
  EXPECT_NE(made->Child("GEL_EFF"), nullptr);
  EXPECT_NE(made->Child("GEL_SCB"), nullptr);
  EXPECT_TRUE(ref.CheckCompatibleStructureType(made));
  delete made;
  EXPECT_EQ(vq_alloc::LiveBlocks(), live);
  VQ_FRGLOBAL first(true);
  EXPECT_FALSE(ref.CheckCompatibleStructureType(&first));
  EXPECT_FALSE(ref.CheckCompatibleStructureType(&m));
}

TEST_F(FreeRadical2, AssignsTheDefaultsScalesAndStartValues) {
  Config c;
  c.reactions = {{"PROPAGATION", "Yes"}, {"INIT-DEC", "Yes"}};
  c.roles = {{"INITIATOR", {"I"}}};
  c.attributes = "SFLOW,SMOM,LCB";
  auto r = RecordsByNumber<FRM2>(Scheme(c), 82);
  const struct {
    int n;
    Texts records;
  } cases[] = {
      {1, {"1 ATTSET=FRAGFLOW,HTHFLOW,LCB,LSMOM,SCB,SMOM,TMOM,ZMOM"}},
      {8, {"8 SEGATTSET=CIS-FLOW,LEFLOW,LSFLOW,SFLOW,TDBFLOW,TRANSFLO,XFLOW"}},
      // "SFLOW" is a segment attribute, not a whole-polymer one.
      {16, {"16 ATTS=SMOM,LCB"}},
      {17, {"17 SEGATTS=SFLOW"}},
      {18, {"18 POLSCALES(ZMOM)=0.001 refused"}},
      {19, {"19 POLSCALES(SFLOW)=0.001"}},
      {20, {"20 POLSCALES(SMOM)=1"}},
      {22, {"22 POLSCALES(LCB)=0.001"}},
      {26, {"26 POLSCALES(LSMOM)=0.001 refused"}},
      {28, {"28 EPS=1e-30"}},
      {29, {"29 EPSMON=1e-05"}},
      {30, {"30 RGAS=8.31439e-06"}},
      {31, {"31 F(M1).UPPER=10", "31 F(M2).UPPER=10"}},
      {32, {"32 K_ID(ID,I)=10"}},
      {33, {}},
      {37, {"37 K_CP(CP,M1,M1)=1000000", "37 K_CP(CP,M1,M2)=1000000", "37 K_CP(CP,M2,M1)=1000000",
            "37 K_CP(CP,M2,M2)=1000000"}},
      {38, {"38 K_CP(CP,M1,M1).SCALE=1000000", "38 K_CP(CP,M1,M2).SCALE=1000000", "38 K_CP(CP,M2,M1).SCALE=1000000",
            "38 K_CP(CP,M2,M2).SCALE=1000000"}},
      {69, {"69 CONR=1e-12"}},
      {76, {"76 A.SCALE=1000000000000"}},
      {80, {"80 TAU.SCALE=0.0001"}},
      {82, {"82 BETA.SCALE=0.0001"}},
  };
  for (const auto& k : cases) EXPECT_EQ(r[k.n], k.records) << k.n;
  // Without monomers, what loops over them assigns nothing; the scalars are still assigned.
  Config none;
  none.monomers = 0;
  none.reactions = {{"PROPAGATION", "Yes"}, {"CHAIN-INI", "Yes"}};
  auto e = RecordsByNumber<FRM2>(Scheme(none), 82);
  std::set<int> empty = {73, 74};
  for (int n = 31; n <= 62; ++n) empty.insert(n);
  for (int n = 1; n <= 82; ++n) EXPECT_EQ(e.count(n), empty.count(n) ? 0u : 1u) << n;
}

TEST_F(FreeRadical2, RecordsTheKindOfEachValue) {
  Config c;
  c.monomers = 1;
  c.reactions = {{"INIT-DEC", "Yes"}};
  c.roles = {{"INITIATOR", {"I"}}};
  Hosted<FRM2> h(Scheme(c));
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  AssignmentRound(*h);
  std::vector<std::pair<int, bool>> kinds;
  for (const auto& rec : vq_runtime::Log())
    if (rec.model.empty() && (rec.n == 10 || rec.n == 29 || rec.n == 31 || rec.n == 32 || rec.n == 57))
      kinds.push_back({rec.n, rec.integer});
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(kinds, (std::vector<std::pair<int, bool>>{{10, false}, {29, false}, {31, true}, {32, true}, {57, false}}));
}

// The agents' rate, token for token, and the terms counting announces, in the same order.
TEST_F(FreeRadical2, BuildsAndCountsAnAgentsRateTermByTerm) {
  Config c;
  c.reactions = {{"CHAT-AGENT", "Yes"}};
  c.roles = {{"AGENT", {"G"}}};
  Hosted<FRM2> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "VQ_Eqn16"),
            (Texts{"op20", "op21", "r10000", "RATES(G)", "op21", "r-10000", "op44", "op21", "op21", "K_CTA(CTA,M1,G)", "CONC(G)",
                   "MU0(M1)", "op21", "op21", "K_CTA(CTA,M2,G)", "CONC(G)", "MU0(M2)", "op0"}));
  ASSERT_EQ(FindEquation(*h, "VQ_Eqn16", 0)->equation->Group(), h->GroupBase() + 8);
  Texts counted;
  int group = -1;
  for (const auto& ev : h->CountEvents()) {
    if (ev.kind == VQ_CountEvent::Group && group == 8) break;
    if (ev.kind == VQ_CountEvent::Group) group = ev.group - h->GroupBase();
    else if (ev.kind == VQ_CountEvent::NonZero && group == 8) counted.push_back(static_cast<const VQ_VarParam*>(ev.object)->Path());
  }
  EXPECT_EQ(counted, (Texts{"RATES(G)", "K_CTA(CTA,M1,G)", "CONC(G)", "MU0(M1)", "K_CTA(CTA,M2,G)", "CONC(G)", "MU0(M2)"}));
  // The constants follow the rate, the reaction outermost and then the monomers.
  EXPECT_EQ(Stream(*h, "VQ_Eqn18", 0)[3], "K_CTA(CTA,M1,G)");
  EXPECT_EQ(Stream(*h, "VQ_Eqn18", 1)[3], "K_CTA(CTA,M2,G)");
}

// Each family by switch: the group's equations, in order, and their non-zeros.
TEST_F(FreeRadical2, CountsAndNamesEachFamilyOfRateConstants) {
  const FamilyCase cases[] = {
      {"chain initiation", {{"CHAIN-INI", "Yes"}}, {}, 5, Texts(2, "VQ_Eqn11"), {9, 9}},
      {"chain initiation hidden", {{"CHAIN-INI", "Hide"}}, {}, 5, Texts(2, "VQ_Eqn10"), {1, 1}},
      {"propagation", {{"PROPAGATION", "Yes"}}, {}, 6, Texts(4, "VQ_Eqn13"), {9, 9, 9, 9}},
      {"propagation hidden in lower case", {{"PROPAGATION", "hide"}}, {}, 6, Texts(4, "VQ_Eqn12"), {1, 1, 1, 1}},
      {"propagation off", {}, {}, 6, {}, {}},
      {"transfer to monomer", {{"CHAT-MON", "Yes"}}, {}, 7, Texts(4, "VQ_Eqn15"), {9, 9, 9, 9}},
      {"combination", {{"TERM-COMB", "Yes"}}, {}, 10, Texts(4, "VQ_Eqn25"), {9, 9, 9, 9}},
      {"disproportionation hidden", {{"TERM-DIS", "HIDE"}}, {}, 11, Texts(4, "VQ_Eqn26"), {1, 1, 1, 1}},
      {"catalysed initiation", {{"INIT-CAT", "Yes"}}, {{"INITIATOR", {"I"}}, {"CATALYST", {"K1", "K2"}}}, 12,
       Texts(2, "VQ_Eqn29"), {9, 9}},
      {"transfer to polymer", {{"CHAT-POL", "Yes"}}, {}, 13, Texts(4, "VQ_Eqn31"), {9, 9, 9, 9}},
      {"scission", {{"B-SCISSION", "Yes"}}, {}, 15, Texts(2, "VQ_Eqn36"), {8, 8}},
      {"scission hidden", {{"B-SCISSION", "Hide"}}, {}, 15, Texts(2, "VQ_Eqn35"), {1, 1}},
      {"short-chain branching", {{"SC-BRANCH", "Yes"}}, {}, 16, Texts(4, "VQ_Eqn38"), {9, 9, 9, 9}},
      {"initiator decomposition", {{"INIT-DEC", "Yes"}}, {{"INITIATOR", {"I"}}}, 3, {"VQ_Eqn3", "VQ_Eqn5"}, {3, 9}},
      {"initiator decomposition hidden", {{"INIT-DEC", "Hide"}}, {{"INITIATOR", {"I"}}}, 3, {"VQ_Eqn3", "VQ_Eqn4"}, {3, 1}},
      {"initiator decomposition off", {}, {{"INITIATOR", {"I", "J"}}}, 3, {"VQ_Eqn3", "VQ_Eqn3"}, {1, 1}},
      {"agent", {{"CHAT-AGENT", "Yes"}}, {{"AGENT", {"G"}}}, 8, {"VQ_Eqn16", "VQ_Eqn18", "VQ_Eqn18"}, {7, 9, 9}},
      {"agent hidden", {{"CHAT-AGENT", "Hide"}}, {{"AGENT", {"G"}}}, 8, {"VQ_Eqn16", "VQ_Eqn17", "VQ_Eqn17"}, {7, 1, 1}},
      // No branch for an empty reaction set: the rate keeps its empty list.
      {"agent off", {}, {{"AGENT", {"G", "G2"}}}, 8, {"VQ_Eqn16", "VQ_Eqn16"}, {1, 1}},
      {"solvent", {{"CHAT-SOL", "Yes"}}, {{"SOLVENT", {"V"}}}, 14, {"VQ_Eqn32", "VQ_Eqn34", "VQ_Eqn34"}, {7, 9, 9}},
      {"solvent hidden", {{"CHAT-SOL", "Hide"}}, {{"SOLVENT", {"V"}}}, 14, {"VQ_Eqn32", "VQ_Eqn33", "VQ_Eqn33"}, {7, 1, 1}},
      {"solvent off", {}, {{"SOLVENT", {"V"}}}, 14, {"VQ_Eqn32"}, {1}},
      // Inhibition: constants first, then the rate; its own switch, not the agents'.
      {"inhibition", {{"INHIBITION", "Yes"}}, {{"INHIBITOR", {"H"}}}, 9, {"VQ_Eqn21", "VQ_Eqn21", "VQ_Eqn22"}, {8, 8, 7}},
      {"inhibition hidden", {{"INHIBITION", "Hide"}, {"CHAT-AGENT", "Yes"}}, {{"INHIBITOR", {"H"}}}, 9,
       {"VQ_Eqn19", "VQ_Eqn19", "VQ_Eqn20"}, {1, 1, 1}},
      {"inhibition built, agents hidden", {{"INHIBITION", "Yes"}, {"CHAT-AGENT", "Hide"}}, {{"INHIBITOR", {"H"}}}, 9,
       {"VQ_Eqn21", "VQ_Eqn21", "VQ_Eqn22"}, {8, 8, 7}},
      {"inhibition off", {{"CHAT-AGENT", "Hide"}}, {{"INHIBITOR", {"H", "H2"}}}, 9, {"VQ_Eqn23", "VQ_Eqn23"}, {1, 1}},
      // The co-initiator's test comes before its constants; its exponents are zero here.
      {"special initiation", {{"INIT-SP", "Yes"}}, {{"COINITIATOR", {"C1"}}, {"MONSI", {"M1", "M2"}}}, 4,
       {"VQ_Eqn7", "VQ_Eqn9", "VQ_Eqn9"}, {1, 9, 9}},
      {"special initiation hidden", {{"INIT-SP", "Hide"}}, {{"COINITIATOR", {"C1", "C2"}}, {"MONSI", {"M1"}}}, 4,
       {"VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn7", "VQ_Eqn8"}, {1, 1, 1, 1}},
      {"special initiation off", {}, {{"COINITIATOR", {"C1"}}, {"MONSI", {"M1"}}}, 4, {"VQ_Eqn7"}, {1}},
  };
  ExpectFamilies<FRM2, Config>(cases, Scheme);
}

// The law of each type: its factors and the gel factor whose number the scheme gives the element,
// none by default; inhibition and scission take none.
TEST_F(FreeRadical2, ScalesEachTypeAndTakesTheGelFactorItsSchemeNumbers) {
  const char *a6 = "r9.9999999999999995e-07", *b6 = "r0.0035999999999999999", *a3 = "r0.001", *b3 = "r3.6000000000000001",
             *a12 = "r9.9999999999999998e-13", *b12 = "r3.6e-09";
  struct Case {
    const char* keyword;
    std::map<std::string, Texts> roles;
    const char* gel;  // the element's gel number, set to 2
    const char* eqn;
    const char* a;  // null: K = 3600 * (...)
    const char* b;
    const char* last;
  } cases[] = {
      {"INIT-DEC", {{"INITIATOR", {"I"}}}, "FR.GEL_ID(ID,I)", "VQ_Eqn5", nullptr, nullptr, "GF(2)"},
      {"INIT-SP", {{"COINITIATOR", {"C"}}, {"MONSI", {"M1"}}}, "FR.GEL_SI(SI,M1,C)", "VQ_Eqn9", nullptr, nullptr, "GF(2)"},
      {"CHAIN-INI", {}, "FR.GEL_CI(CI,M1)", "VQ_Eqn11", a6, b6, "GF(2)"},
      {"PROPAGATION", {}, "FR.GEL_CP(CP,M1,M1)", "VQ_Eqn13", a6, b6, "GF(2)"},
      {"CHAT-MON", {}, "FR.GEL_CTM(CTM,M1,M1)", "VQ_Eqn15", a3, b3, "GF(2)"},
      {"CHAT-AGENT", {{"AGENT", {"G"}}}, "FR.GEL_CTA(CTA,M1,G)", "VQ_Eqn18", a3, b3, "GF(2)"},
      {"INHIBITION", {{"INHIBITOR", {"H"}}}, nullptr, "VQ_Eqn21", a3, b3, "FR.TR_CX(CX,M1,H)"},
      {"TERM-COMB", {}, "FR.GEL_TC(TC,M1,M1)", "VQ_Eqn25", a12, b12, "GF(2)"},
      {"TERM-DIS", {}, "FR.GEL_TD(TD,M1,M1)", "VQ_Eqn27", a12, b12, "GF(2)"},
      {"INIT-CAT", {{"INITIATOR", {"I"}}, {"CATALYST", {"K"}}}, "FR.GEL_IDC(IDC,I,K)", "VQ_Eqn29", nullptr, nullptr, "GF(2)"},
      {"CHAT-POL", {}, "FR.GEL_CTP(CTP,M1,M1)", "VQ_Eqn31", a3, b3, "GF(2)"},
      {"CHAT-SOL", {{"SOLVENT", {"V"}}}, "FR.GEL_CTS(CTS,M1,V)", "VQ_Eqn34", a3, b3, "GF(2)"},
      {"B-SCISSION", {}, nullptr, "VQ_Eqn36", a6, b6, "FR.TR_BS(BS,M1)"},
      {"SC-BRANCH", {}, "FR.GEL_SCB(SCB,M1,M1)", "VQ_Eqn38", a6, b6, "GF(2)"},
  };
  for (const Case& k : cases) {
    for (bool numbered : {false, true}) {
      Config c;
      c.monomers = 1;
      c.reactions = {{k.keyword, "Yes"}};
      c.roles = k.roles;
      c.extra = {{"FR.NGEL", "2"}};
      if (numbered && k.gel) c.extra.push_back({k.gel, "2"});
      Hosted<FRM2> h(Scheme(c));
      ASSERT_EQ(h.Problems(), Texts{}) << k.keyword;
      const Texts s = Stream(*h, k.eqn);
      // The left side and the factor, the 19 tokens of K0 * exp(...), and the gel product.
      ASSERT_EQ(s.size(), (k.a ? 8u : 6u) + 19u + (k.gel ? 2u : 0u)) << k.keyword;
      if (k.a) {
        EXPECT_EQ(s[2], k.a) << k.keyword;
        EXPECT_EQ(s[5], k.b) << k.keyword;
      } else {
        EXPECT_EQ(s[3], "i3600") << k.keyword;
      }
      EXPECT_EQ(s.back(), numbered || !k.gel ? std::string(k.last) : std::string("GF(0)")) << k.keyword;
    }
  }
}

// A gel number that names no factor fails both passes naming it; a number changed after counting
// changes only the factor the build takes.
TEST_F(FreeRadical2, ReadsTheGelNumberWhenItBuilds) {
  Config c;
  c.monomers = 1;
  c.reactions = {{"PROPAGATION", "Yes"}};
  c.extra = {{"FR.NGEL", "2"}, {"FR.GEL_CP(CP,M1,M1)", "5"}};
  Hosted<FRM2> bad(Scheme(c));
  EXPECT_LT(bad.top().counted, 0);
  EXPECT_TRUE(ErrorMentions(*bad, "GF(5)")) << ::testing::PrintToString(bad->Errors());
  EXPECT_LT(BuildOnly(*bad), 0);
  EXPECT_TRUE(ErrorMentions(*bad, "GF(5)")) << ::testing::PrintToString(bad->Errors());

  c.extra = {{"FR.NGEL", "2"}};
  Hosted<FRM2> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  const int counted = h->SetUpEquations();
  ASSERT_GT(counted, 0);
  const auto groups = CountedByGroup(*h);
  (*h->FR).GEL_CP("CP", "M1", "M1").SetCurrentValue(1.0);
  EXPECT_GT(BuildOnly(*h), 0);
  EXPECT_EQ(Stream(*h, "VQ_Eqn13").back(), "GF(1)");
  EXPECT_EQ(h->SetUpEquations(), counted);
  EXPECT_EQ(CountedByGroup(*h), groups);
}

// VQ_Eqn40 reads the "SFLOW" scale and the segments' rates unguarded: without them both passes
// fail naming them.
TEST_F(FreeRadical2, FailsBothPassesWithoutTheFormationRates) { ExpectFormationRatesNeeded<FRM2>(Config{}); }

// A co-initiator is consumed only while its exponents sum above RMIN, which the build must meet.
TEST_F(FreeRadical2, ConsumesACoInitiatorOnlyAboveTheThreshold) {
  struct Case {
    const char* label;
    std::map<std::string, Texts> roles;
    Sets values;
    const char* eqn;
    int nonZeros;
  } cases[] = {
      {"at the threshold", {{"COINITIATOR", {"C"}}, {"MONSI", {"M1"}}}, {{"FR.A_SI(M1)", "0.5"}, {"RMIN", "0.5"}}, "VQ_Eqn7", 1},
      {"above", {{"COINITIATOR", {"C"}}, {"MONSI", {"M1", "M2"}}}, {{"FR.A_SI(M1)", "0.5"}, {"FR.A_SI(M2)", "1"}, {"RMIN", "1.4"}},
       "VQ_Eqn6", 1 + 10 * 2},
      // No monomer of special initiation sums to 0.0, above a negative threshold only.
      {"no monomers, RMIN negative", {{"COINITIATOR", {"C"}}}, {{"RMIN", "-1"}}, "VQ_Eqn6", 1},
      {"no monomers", {{"COINITIATOR", {"C"}}}, {}, "VQ_Eqn7", 1},
  };
  for (const Case& k : cases) {
    Config c;
    c.reactions = {{"INIT-SP", "Yes"}};
    c.roles = k.roles;
    c.extra = k.values;
    Hosted<FRM2> h(Scheme(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    EXPECT_EQ(NamesOfGroup(*h, 4)[0], k.eqn) << k.label;
    EXPECT_EQ(CountedByGroup(*h)[4][0], k.nonZeros) << k.label;
  }
  Config c;
  c.reactions = {{"INIT-SP", "Yes"}};
  c.roles = {{"COINITIATOR", {"C"}}, {"MONSI", {"M1", "M2"}}};
  c.extra = {{"FR.A_SI(M1)", "0.5"}, {"FR.A_SI(M2)", "1.0"}};
  Hosted<FRM2> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  At any("X");
  EXPECT_DOUBLE_EQ(h->Sigma172736024(any.i), 1.5);
  ExpectThresholdReadAlike(*h, "VQ_Eqn7", "VQ_Eqn6");
}

// The monomers' rates with their exact grouping, the polymer's mass balance and their counts.
TEST_F(FreeRadical2, BuildsTheMonomerAndPolymerRates) {
  Config c;
  c.reactions = {{"INIT-SP", "Yes"}, {"CHAIN-INI", "Yes"}, {"PROPAGATION", "Yes"}, {"CHAT-MON", "Yes"}};
  c.roles = {{"INITIATOR", {"I"}}, {"MONSI", {"M2"}}, {"COINITIATOR", {"C"}}, {"SOLVENT", {"V"}}};
  c.more = {"POL", "POL2"};
  RunOptions o = Scheme(c);
  o.componentOptions.push_back({"POLYMER", "POL,POL2"});
  Hosted<FRM2> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  // M1 takes no part in special initiation: its first list is empty.
  const Texts m1 = Stream(*h, "VQ_Eqn39", 0);
  EXPECT_EQ(Texts(m1.begin(), m1.begin() + 12),
            (Texts{"op19", "op19", "op44", "op0", "op44", "op21", "op21", "K_CI(CI,M1)", "CONR", "CONC(M1)", "op0", "op19"}));
  EXPECT_EQ(m1[12], "RATES(M1)");
  EXPECT_EQ(m1[13], "op19");
  auto g = CountedByGroup(*h);
  const int chains = 3 + 3 * 2 + 3 * 2;
  EXPECT_EQ(g[17], (std::vector<int>{1 + chains, 1 + 10 + chains}));
  EXPECT_EQ(g[18], (std::vector<int>{2 + 2 * 2}));
  EXPECT_EQ(g[19], (std::vector<int>{1 + 2 * 3}));
  EXPECT_EQ(g[20], (std::vector<int>{4, 4}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn40"), (Texts{"op20", "RPOLY", "op21", "op44", "op21", "MWS(M1)", "RSEG(S1,SFLOW)", "op21", "MWS(M2)",
                                           "RSEG(S2,SFLOW)", "op0", "POLSCALES(SFLOW)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn41"),
            (Texts{"op20", "CORR", "op19", "op19", "op44", "op21", "RATES(I)", "MWS(I)", "op0", "op44", "op21", "RATES(C)", "MWS(C)",
                   "op0", "op19", "op19", "op44", "op0", "op44", "op21", "RATES(V)", "MWS(V)", "op0", "op44", "op0"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn42", 1), (Texts{"op19", "op21", "RATES(POL2)", "MWS(POL2)", "op20", "CORR", "RPOLY"}));
  // The chains' groups follow, the last the component mass rates while the distribution is off.
  EXPECT_EQ(g.rbegin()->first, 33);
}

// Every sum of the lists built here equals the host's evaluation of its list, on random values.
TEST_F(FreeRadical2, SumsEqualTheHostsEvaluationOfTheirLists) {
  Hosted<FRM2> h(EveryRoleWithPolymer(Config{}));
  ASSERT_EQ(h.Problems(), Texts{});
  FRM2& m = *h;
  for (unsigned seed : {1u, 2u, 3u}) {
    Randomise(m, seed);
    At i1("I1"), i2("I2"), c2("C2"), g("G"), h2("H2"), v("V"), m1("M1"), m2("M2"), m3("M3");
    ExpectSumsOfLists(m, {
        {"decomposition", m.Sigma245962400(i2.i), "VQ_Eqn3", 1, 1},
        {"catalysed decomposition", m.Sigma245962040(i1.i), "VQ_Eqn3", 0, 2},
        {"special initiation", m.Sigma245964360(c2.i), "VQ_Eqn6", 1, 1},
        {"agent", m.Sigma245969280(g.i), "VQ_Eqn16", 0, 1},
        {"inhibitor", m.Sigma246275424(h2.i), "VQ_Eqn22", 1, 1},
        {"solvent", m.Sigma246277864(v.i), "VQ_Eqn32", 0, 1},
        {"monomer's special initiation", m.Sigma246281584(m3.i), "VQ_Eqn39", 2, 1},
        {"chain initiation", m.Sigma246284184(m2.i), "VQ_Eqn39", 1, 2},
        {"propagation", m.Sigma246284704(m3.i), "VQ_Eqn39", 2, 3},
        {"transfer to monomer", m.Sigma246285344(m1.i), "VQ_Eqn39", 0, 4},
        {"formation", m.Sigma246286784(), "VQ_Eqn40", 0, 1},
        {"initiators' mass", m.Sigma246287984(), "VQ_Eqn41", 0, 1},
        {"co-initiators' mass", m.Sigma246287464(), "VQ_Eqn41", 0, 2},
        {"agents' mass", m.Sigma246288544(), "VQ_Eqn41", 0, 3},
        {"solvents' mass", m.Sigma246289104(), "VQ_Eqn41", 0, 4},
        {"inhibitors' mass", m.Sigma246290224(), "VQ_Eqn41", 0, 5},
        },
        seed);
    EXPECT_DOUBLE_EQ(m.Sigma172736024(c2.i), (*m.FR).A_SI("M1").v() + (*m.FR).A_SI("M3").v());
    // A monomer outside special initiation has an empty first list, whatever the values.
    EXPECT_EQ(m.Sigma246281584(m2.i), 0.0);
  }
}

// The second moment's termination sum calls the sums of the constants at each pair of monomers.
TEST_F(FreeRadical2, NestsTheTerminationSumsInTheSecondMomentsSum) {
  Config c;
  c.reactions = {{"TERM-COMB", "Yes"}, {"TERM-DIS", "Yes"}};
  Hosted<FRM2> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  FRM2& m = *h;
  const char* mon[] = {"M1", "M2"};
  double x = 0.3;
  m.MU2.SetCurrentValue(1.7);
  for (const char* i : mon) {
    m.FEG(i).SetCurrentValue(x += 0.1);
    m.MU0(i).SetCurrentValue(x += 0.2);
    for (const char* j : mon) {
      m.K_TC("TC", i, j).SetCurrentValue(x += 0.3);
      m.K_TD("TD", i, j).SetCurrentValue(x += 0.05);
    }
  }
  double want = 0.0;
  for (const char* i : mon)
    for (const char* j : mon)
      want = m.FEG(i).v() * m.MU2.v() * (m.MU0(j).v() * (m.K_TC("TC", i, j).v() + m.K_TD("TD", i, j).v())) + want;
  EXPECT_DOUBLE_EQ(m.Sigma246410904(), want);
  At m1("M1"), m2("M2");
  EXPECT_EQ(m.Sigma246411664(m1.i, m2.i), m.K_TC("TC", "M1", "M2").v());
  EXPECT_EQ(m.Sigma246411944(m2.i, m1.i), m.K_TD("TD", "M2", "M1").v());
  // Without termination, nothing whatever the fractions and moments.
  Config off;
  Hosted<FRM2> e(Scheme(off));
  e->MU2.SetCurrentValue(3.0);
  EXPECT_EQ(e->Sigma246410904(), 0.0);
  EXPECT_EQ(e->Sigma246411664(m1.i, m2.i), 0.0);
}

// The sums of the lists that the moments and attributes will hold, on hand values: the gel
// factor the initiator's number names, the floor of the monomers, sets less or with themselves.
TEST_F(FreeRadical2, SumsTheMomentsListsOnHandValues) {
  Config c;
  for (const char* k : {"INIT-DEC", "CHAIN-INI", "PROPAGATION", "TERM-COMB"}) c.reactions.push_back({k, "Yes"});
  c.roles = {{"INITIATOR", {"I"}}};
  c.extra = {{"FR.NGEL", "2"}, {"FR.GEL_EFF(ID,I)", "2"}};
  Hosted<FRM2> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  FRM2& m = *h;
  const char* mon[] = {"M1", "M2"};
  double x = 0.2;
  auto next = [&] { return x += 0.13; };
  (*m.GF)(0).SetCurrentValue(0.1);
  (*m.GF)(2).SetCurrentValue(0.7);
  m.MU2.SetCurrentValue(next());
  m.K_ID("ID", "I").SetCurrentValue(next());
  m.CONC("I").SetCurrentValue(next());
  for (const char* i : mon) {
    const std::initializer_list<VQ_REALVARIABLE*> own = {&m.FEG(i), &m.MU0(i), &m.MU1(i), &m.ALPHA(i), &m.F(i), &m.CONC(i),
                                                         &m.K_CI("CI", i)};
    for (VQ_REALVARIABLE* e : own) e->SetCurrentValue(next());
    for (const char* j : mon) {
      m.K_CP("CP", i, j).SetCurrentValue(next());
      m.K_TC("TC", i, j).SetCurrentValue(next());
    }
  }
  auto kp = [&](const char* i, const char* j) { return m.K_CP("CP", i, j).v(); };
  auto v = [](VQ_REALVARIABLE& e) { return e.v(); };
  double radicals = (*m.FR).NRAD("I").v() * (*m.FR).EFF("I").v() * (0.7 * m.K_ID("ID", "I").v() * m.CONC("I").v());
  double floor = 0.0, into = 0.0, alpha = 0.0, half = 0.0, shares = 0.0, third = 0.0;
  for (const char* j : mon) {
    floor += m.K_CI("CI", j).v() * (m.CONC(j).v() + m.EPSMON.v());
    into += kp("M1", j) * m.F(j).v();
    alpha += v(m.ALPHA(j)) * v(m.FEG(j));
    for (const char* i : mon) {
      half += 0.5 * (m.K_TC("TC", i, j).v() * v(m.MU0(i)) * v(m.MU0(j)));
      third += kp(i, j) * v(m.CONC(j)) * (v(m.MU0(i)) + 3 * (m.MU2.v() * v(m.FEG(i))) + 3 * (v(m.MU1(j)) * v(m.FEG(i))));
      for (const char* k : mon)
        if (k != j)  // the last loop runs over the monomers without entering the item
          shares += 2 * 0.5 * (kp(i, j) * v(m.CONC(j)) * (v(m.MU1(k)) * v(m.FEG(i))) +
                               kp(i, k) * v(m.CONC(k)) * (v(m.MU1(j)) * v(m.FEG(i))));
    }
  }
  At m1("M1"), cp("CP");
  const struct {
    const char* what;
    double got, want;
  } cases[] = {
      {"radicals of the initiators", m.Sigma246291904(), radicals},
      {"the same list elsewhere", m.Sigma246255384(), radicals},
      {"chain initiation above the floor", m.Sigma246290944(), floor},
      {"propagation out of M1", m.Sigma246249344(m1.i, cp.i), into},
      {"propagation into M1 from the others", m.Sigma246248824(m1.i, cp.i), kp("M2", "M1") * v(m.F("M1")) * v(m.FEG("M2"))},
      {"loss weights over the monomers with themselves", m.Sigma246273624(), alpha},
      {"half the combination", m.Sigma246427184(), half},
      {"half the shared first moments", m.Sigma246407504(), shares},
      {"propagation into the third moment", m.Sigma246449184(), third},
  };
  for (const auto& k : cases) {
    EXPECT_NE(k.want, 0.0) << k.what;
    EXPECT_NEAR(k.got, k.want, 1e-12 * std::fabs(k.want)) << k.what;
  }
  // A number that names no gel factor is a clear error, never a factor of another number.
  (*m.FR).GEL_EFF("ID", "I").SetCurrentValue(5.0);
  EXPECT_THROW(m.Sigma246291904(), std::out_of_range);
}

}  // namespace frmech2_test
}  // namespace

namespace {
namespace frmech2_test {

// The chains' statements, 43 to 76: a scheme with every reaction in use, or those given, over the
// monomers and the attributes the owner carries.
class Chains2 : public FreeRadical2 {
 protected:
  // One co-initiator for special initiation of M1.
  static RunOptions Special(int monomers, const char* attributes, Texts reactions, Sets extra = {}) {
    Sets sets = {{"FR.NCINI", "1"}, {"FR.COINITIATOR(1)", "C"}, {"FR.N_SI", "1"}, {"FR.MONSI(1)", "M1"}};
    sets.insert(sets.end(), extra.begin(), extra.end());
    RunOptions o = EveryReaction(monomers, attributes, sets, std::move(reactions));
    o.components.push_back("C");
    return o;
  }
  // A group's built equations and their counted non-zeros, in order.
  struct Group {
    int g;
    Texts names;
    std::vector<int> nonZeros;
  };
  static void Expect(const RunOptions& o, const std::vector<Group>& groups, const char* label) {
    Hosted<FRM2> h(o);
    ASSERT_EQ(h.Problems(), Texts{}) << label;
    const auto counted = CountedByGroup(*h);
    for (const Group& k : groups) {
      EXPECT_EQ(NamesOfGroup(*h, k.g), k.names) << label << " group " << k.g;
      const auto c = counted.find(k.g);
      EXPECT_EQ(c == counted.end() ? std::vector<int>{} : c->second, k.nonZeros) << label << " group " << k.g;
    }
  }
};

// The counts that each statement's terms add up to, in the schemes where they are worked out.
TEST_F(Chains2, CountsTheWorkedSchemes) {
  const Texts table113 = {"TERM-COMB", "TERM-DIS", "CHAIN-INI", "INIT-SP", "CHAT-MON", "PROPAGATION", "CHAT-POL"};
  Config none;
  none.monomers = 0;
  Config one;
  one.monomers = 1;
  one.reactions = {{"PROPAGATION", "Yes"}, {"TERM-COMB", "Yes"}};
  one.extra = {{"DISTRIBUTION", "On"}};
  one.more = {"POL"};
  const struct {
    const char* label;
    RunOptions options;
    std::vector<Group> groups;
  } cases[] = {
      {"every reaction set empty", Scheme(none), {{21, {"VQ_Eqn43"}, {1}}}},
      {"three monomers with transfer to polymer",
       EveryReaction(3, "SFLOW,ZMOM", {}, {"CHAIN-INI", "CHAT-POL"}),
       {{23, {"VQ_Eqn45", "VQ_Eqn45", "VQ_Eqn45", "VQ_Eqn48", "VQ_Eqn48", "VQ_Eqn48"}, {5, 5, 5, 6, 6, 6}}}},
      {"the first moment's balance", Special(2, "SFLOW,ZMOM", table113),
       {{25, {"VQ_Eqn61", "VQ_Eqn62", "VQ_Eqn62", "VQ_Eqn64", "VQ_Eqn64"}, {85, 19, 19, 3, 3}}}},
      // 2 + 3 CI + 10 SI (M1 alone) + 3 CTM M + 3 CP M + 3 M + 4 CTP M + 4 TC M^2 + 4 TD M^2.
      {"the first moment carried", Special(2, "SFLOW,ZMOM,LSFLOW", table113),
       {{25, {"VQ_Eqn58", "VQ_Eqn59", "VQ_Eqn58", "VQ_Eqn59", "VQ_Eqn60"}, {5, 73, 5, 63, 3}}}},
      {"the second moment carried",
       Special(1, "SFLOW,ZMOM,TMOM,LSMOM", {"CHAIN-INI", "INIT-SP", "CHAT-MON", "PROPAGATION", "TERM-COMB", "TERM-DIS", "CHAT-POL"}),
       {{26, {"VQ_Eqn65", "VQ_Eqn66"}, {5, 35}}}},
      {"the second moment's balance and the rates",
       Special(2, "SFLOW,ZMOM,TMOM,SMOM", {"TERM-COMB", "TERM-DIS", "CHAIN-INI", "INIT-SP", "CHAT-MON", "PROPAGATION"}),
       {{26, {"VQ_Eqn67"}, {81}}, {27, {"VQ_Eqn68"}, {42}}, {28, {"VQ_Eqn69", "VQ_Eqn69"}, {27, 17}}, {29, {"VQ_Eqn70"}, {102}}}},
      {"one monomer, propagation and combination", Scheme(one),
       {{33, Texts(3, "VQ_Eqn74"), {3, 3, 3}}, {34, {"VQ_Eqn75", "VQ_Eqn76"}, {4, 7}}}},
  };
  for (const auto& k : cases) Expect(k.options, k.groups, k.label);
}

}  // namespace frmech2_test
}  // namespace

namespace {
namespace frmech2_test {

// The statements' token streams where their grouping or their elements are telling.
TEST_F(Chains2, BuildsTheStatementsTokenForToken) {
  Config none;
  none.monomers = 0;
  Hosted<FRM2> empty(Scheme(none));
  ASSERT_EQ(empty.Problems(), Texts{});
  // 100000.0 * (CONR * S1) = 100000.0 * (S2 + S3 + (S4 + S5)), every list empty.
  EXPECT_EQ(Stream(*empty, "VQ_Eqn43"), (Texts{"op20", "op21", "r100000", "op21", "CONR", "op44", "op0", "op21", "r100000", "op19",
                                               "op19", "op44", "op0", "op44", "op0", "op19", "op44", "op0", "op44", "op0"}));
  Hosted<FRM2> h(EveryReaction(2, "SFLOW,ZMOM,TMOM,LSMOM", {}, {"CHAIN-INI", "PROPAGATION", "CHAT-POL"}));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "VQ_Eqn45"),
            (Texts{"op20", "LAM1(M1)", "op21", "op21", "POLSCALES(SFLOW)", "POLSEG(S1,SFLOW)", "op21", "CONC(POL)", "MWS(POL)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn48", 1), (Texts{"op20", "SFRAC(M2)", "op22", "LAM1(M2)", "op19", "op44", "LAM1(M1)", "LAM1(M2)", "op0", "EPS"}));
  // The chain-initiation term at the fixed key, not a list.
  EXPECT_EQ(Stream(*h, "VQ_Eqn69", 1),
            (Texts{"op20", "op21", "r0.001", "RSEG(S2,SFLOW)", "op21", "op22", "r0.001", "POLSCALES(SFLOW)", "op19", "op19", "op21",
                   "op21", "K_CI(CI,M2)", "CONR", "CONC(M2)", "op44", "op0", "op19", "op44", "op0", "op44", "op21", "op21",
                   "K_CP(CP,M1,M2)", "CONC(M2)", "MU0(M1)", "op21", "op21", "K_CP(CP,M2,M2)", "CONC(M2)", "MU0(M2)", "op0"}));
  // The fifth list of the second moment's rate: the second product takes K_CP(r, i, k), the radical
  // end i adding the monomer k; each element stands once for every monomer of the fifth loop.
  const Texts s = Stream(*h, "VQ_Eqn66");
  int lists = 0;
  std::size_t fifth = 0;
  for (std::size_t k = 0; k < s.size() && !fifth; ++k)
    if (s[k] == "op44" && ++lists == 5) fifth = k;
  ASSERT_GT(fifth, 0u);
  const Texts element = {"op21", "r0.5", "op19", "op21", "op21", "K_CP(CP,M1,M1)", "CONC(M1)", "op21", "MU1(M2)", "FEG(M1)",
                         "op21", "op21", "K_CP(CP,M1,M2)", "CONC(M2)", "op21", "MU1(M1)", "FEG(M1)"};
  const auto at = s.begin() + static_cast<long>(fifth) + 1;
  EXPECT_EQ(Texts(at, at + 17), element);
  EXPECT_EQ(Texts(at + 17, at + 34), element);
  EXPECT_EQ(std::count(at, s.end(), "r0.5"), 8);
  // The single monomer's fractions are one.
  Hosted<FRM2> single(EveryReaction(1, "SFLOW,ZMOM", {}, {"CHAIN-INI", "CHAT-POL"}));
  ASSERT_EQ(single.Problems(), Texts{});
  EXPECT_EQ(Stream(*single, "VQ_Eqn49"), (Texts{"op19", "r-1", "SFRAC(M1)"}));
  EXPECT_EQ(Stream(*single, "VQ_Eqn63"), (Texts{"op19", "r-1", "FPL(M1)"}));
}

// Which statements the attributes, the monomers, AMON and the switch build, in their order.
TEST_F(Chains2, BuildsTheStatementsTheOptionsSelect) {
  const Texts chains = {"CHAIN-INI", "PROPAGATION"}, all = {};
  const Branch cases[] = {
      // Transfer to polymer decides the whole statement, whatever the attributes.
      {2, "SFLOW,ZMOM,SMOM,TMOM", {}, chains, 23, {}},
      {2, "SFLOW,ZMOM,TMOM", {}, all, 23, {"VQ_Eqn45", "VQ_Eqn45", "VQ_Eqn47", "VQ_Eqn48", "VQ_Eqn48"}},
      {2, "SFLOW,ZMOM,SMOM", {}, all, 23, {"VQ_Eqn45", "VQ_Eqn45", "VQ_Eqn46", "VQ_Eqn48", "VQ_Eqn48"}},
      {1, "SFLOW,ZMOM", {}, all, 23, {"VQ_Eqn45", "VQ_Eqn49"}},
      {0, "SFLOW,ZMOM", {}, all, 23, {}},
      {2, "SFLOW,ZMOM,LEFLOW", {}, all, 24, {"VQ_Eqn50", "VQ_Eqn51", "VQ_Eqn50", "VQ_Eqn51", "VQ_Eqn52", "VQ_Eqn52"}},
      // AMON names M1: M2 alone balances its chains; a name outside the monomers leaves none out.
      {2, "SFLOW,ZMOM", {{"FR.AMON", "M1"}}, chains, 24,
       {"VQ_Eqn53", "VQ_Eqn54", "VQ_Eqn55", "VQ_Eqn55", "VQ_Eqn56", "VQ_Eqn57", "VQ_Eqn57"}},
      {2, "SFLOW,ZMOM", {{"FR.AMON", "X"}}, chains, 24,
       {"VQ_Eqn53", "VQ_Eqn53", "VQ_Eqn54", "VQ_Eqn55", "VQ_Eqn55", "VQ_Eqn56", "VQ_Eqn57", "VQ_Eqn57"}},
      {2, "SFLOW,ZMOM", {}, {"CHAIN-INI"}, 24, {"VQ_Eqn54", "VQ_Eqn55", "VQ_Eqn55", "VQ_Eqn56", "VQ_Eqn57", "VQ_Eqn57"}},
      {0, "SFLOW,ZMOM", {}, all, 24, {"VQ_Eqn54", "VQ_Eqn56"}},
      {2, "SFLOW,ZMOM,LSFLOW", {}, all, 25, {"VQ_Eqn58", "VQ_Eqn59", "VQ_Eqn58", "VQ_Eqn59", "VQ_Eqn60"}},
      {0, "SFLOW,ZMOM,LSFLOW", {}, all, 25, {"VQ_Eqn60"}},
      {1, "SFLOW,ZMOM", {}, all, 25, {"VQ_Eqn61", "VQ_Eqn63", "VQ_Eqn64"}},
      {0, "SFLOW,ZMOM", {}, all, 25, {"VQ_Eqn61"}},
      {2, "SFLOW,ZMOM,LSMOM", {}, all, 26, {}},
      {2, "SFLOW,ZMOM,TMOM", {}, all, 26, {"VQ_Eqn67"}},
      {2, "SFLOW,ZMOM,TMOM,LSMOM", {}, all, 26, {"VQ_Eqn65", "VQ_Eqn66"}},
      {2, "SFLOW,ZMOM", {}, all, 28, {"VQ_Eqn69", "VQ_Eqn69"}},
      {0, "SFLOW,ZMOM,SMOM,TMOM,LCB,SCB", {}, all, 28, {}},
      {0, "SFLOW,ZMOM,SMOM,TMOM,LCB,SCB", {}, all, 32, {"VQ_Eqn73"}},
  };
  ExpectBranches<FRM2>(cases);
  // The attribute rates, then each component's mass rate once, then the distribution's two.
  const Selected rates[] = {
      {"SFLOW,ZMOM", "Off", {"VQ_Eqn68", "VQ_Eqn69", "VQ_Eqn69", "VQ_Eqn74"}},
      {"SFLOW,ZMOM,TMOM", "ON", {"VQ_Eqn68", "VQ_Eqn69", "VQ_Eqn69", "VQ_Eqn71", "VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn76"}},
      {"SFLOW,ZMOM,SMOM,SCB", "on", {"VQ_Eqn68", "VQ_Eqn69", "VQ_Eqn69", "VQ_Eqn70", "VQ_Eqn73", "VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn76"}},
      {"SFLOW,ZMOM,LCB", "off", {"VQ_Eqn68", "VQ_Eqn69", "VQ_Eqn69", "VQ_Eqn72", "VQ_Eqn74"}},
  };
  ExpectRatesSelected<FRM2>(rates, "VQ_Eqn74");
}

// Some option selects each of the chains' statements.
TEST_F(Chains2, BuildsEveryStatementSomeOptionsSelect) {
  std::set<std::string> built;
  const RunOptions runs[] = {EveryReaction(3, kEveryAttribute, {{"DISTRIBUTION", "On"}}),
                             EveryReaction(3, "SFLOW,ZMOM,TMOM", {{"FR.AMON", "M1"}}), EveryReaction(1, "SFLOW,ZMOM")};
  for (const RunOptions& o : runs) {
    Hosted<FRM2> h(o);
    ASSERT_EQ(h.Problems(), Texts{});
    for (const auto& e : h->Equations()) built.insert(e.equation->Name());
  }
  for (int n = 43; n <= 76; ++n) EXPECT_EQ(built.count("VQ_Eqn" + std::to_string(n)), 1u) << n;
}

// The elements that statements name and the scheme, the owner or the options do not give fail
// both passes, each named once in the order met: chain initiation's constant of each monomer,
// read at its fixed key also while the reaction is off, the zeroth moment's rate and scale, the
// gel factor of a decomposition numbered past the scheme's correlations, a monomer's segment that
// is none.
TEST_F(Chains2, FailsBothPassesNamingAnElementThatIsNotThere) {
  const struct {
    const char* attributes;
    Texts reactions;
    Sets extra;
    const char* segments;  // the polymer's segments, if not those of both monomers
    Texts missing;
  } cases[] = {
      {"SFLOW", {"CHAIN-INI"}, {}, nullptr,
       {"RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=...,ZMOM)",
        "POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=...,ZMOM)"}},
      {"SFLOW,ZMOM", {"PROPAGATION"}, {}, nullptr, {"K_CI(CI,M1), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)", "K_CI(CI,M2), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)"}},
      {"SFLOW,ZMOM,LSFLOW,LEFLOW", {"INIT-DEC"}, {}, nullptr,
       {"K_CI(CI,M1), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)", "K_CI(CI,M2), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)"}},
      {"SFLOW,ZMOM", {"CHAIN-INI", "INIT-DEC"}, {{"FR.NGEL", "2"}, {"FR.GEL_EFF(ID,I)", "5"}}, nullptr, {"GF(5), which does not exist"}},
      // The structure takes the list's segments: one it is given beyond them is none of the polymer's.
      {"SFLOW,ZMOM", {"CHAIN-INI"}, {{"FR.SEGMENTS", "S1,S2"}}, "S1",
       {"RSEG(S2,SFLOW), which does not exist: \"SEGMENTS\" must hold S2 (--component-option SEGMENTS=...,S2)"}},
  };
  for (const auto& k : cases) {
    Texts want;
    for (const std::string& m : k.missing) want.push_back("the equations need " + m);
    RunOptions o = EveryReaction(2, k.attributes, k.extra, k.reactions);
    for (auto& [option, value] : o.componentOptions)
      if (option == "SEGMENTS" && k.segments) value = k.segments;
    Hosted<FRM2> h(o);
    EXPECT_LT(h.top().counted, 0) << k.attributes;
    EXPECT_EQ(h->Errors(), Passes(want, 2));  // counting, then building
    EXPECT_LT(BuildOnly(*h), 0) << k.attributes;
    EXPECT_EQ(h->Errors(), Passes(want, 3));
  }
}

// With no polymer component no moment is tied to its attribute, while the rates stay; with two,
// each is tied once for each.
TEST_F(Chains2, TiesTheMomentsOncePerPolymer) {
  for (const char* polymers : {"", "POL,POL2"}) {
    RunOptions o = EveryReaction(2, kEveryAttribute);
    for (auto& [option, value] : o.componentOptions)
      if (option == "POLYMER") value = polymers;
    o.components.push_back("POL2");
    Hosted<FRM2> h(o);
    ASSERT_EQ(h.Problems(), Texts{}) << polymers;
    const int n = *polymers ? 2 : 0;
    for (const char* tied : {"VQ_Eqn46", "VQ_Eqn47", "VQ_Eqn65"}) EXPECT_EQ(TimesBuilt(*h, tied), n) << tied;
    for (const char* tied : {"VQ_Eqn45", "VQ_Eqn50", "VQ_Eqn58"}) EXPECT_EQ(TimesBuilt(*h, tied), 2 * n) << tied;
    for (const char* rate : {"VQ_Eqn51", "VQ_Eqn59"}) EXPECT_EQ(TimesBuilt(*h, rate), 2) << rate;
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn66"), 1);
  }
}

// Without propagation the distribution's parameters divide by an empty list: the host's
// evaluation gives no finite number and reports the division, nothing traps.
TEST_F(Chains2, DividesTheDistributionByAnEmptyPropagation) {
  Hosted<FRM2> h(EveryReaction(2, "SFLOW,ZMOM", {{"DISTRIBUTION", "On"}}, {"CHAIN-INI", "TERM-COMB", "TERM-DIS"}));
  ASSERT_EQ(h.Problems(), Texts{});
  Randomise(*h, 7);
  for (const char* name : {"VQ_Eqn75", "VQ_Eqn76"}) {
    EXPECT_EQ(ListValue(*h, name, 0, 1), 0.0) << name;  // the empty propagation list
    const VQ_Evaluation v = VQ_EvaluateEquation(*h, name);
    EXPECT_FALSE(v.finite()) << name << " " << v.value;
    EXPECT_FALSE(v.reports.empty()) << name;
  }
}

// Every exported sum against the host's evaluation of the list it mirrors: the first mechanism's
// places in this model's statements, the radical balance's chain initiation above the floor.
constexpr int kFloorRow = -1;
#undef VQ_FR2_L
#undef VQ_FR2_M
#undef VQ_FR2_FLOOR
#define VQ_FR2_L(ROW) false, frmech_rows::ROW
#define VQ_FR2_M(ROW) true, frmech_rows::ROW
#define VQ_FR2_FLOOR true, kFloorRow
#define FRT_FRM2(N, ITERS, ROW) FRT_EXPORTED(FRM2, N, ROW)
const Exported<FRM2> kExported[] = {VQ_FRMECH2_SIGMAS(FRT_FRM2)};

std::string Renamed(const char* eqn) {
  const int n = std::stoi(std::string(eqn).substr(6));
  static const std::map<int, int> before = {{3, 3}, {9, 6}, {21, 16}, {26, 22}, {39, 32}, {46, 40}, {47, 41}};
  return "VQ_Eqn" + std::to_string(n >= 49 ? n - 6 : before.at(n));
}

TEST_F(Chains2, EachSumEqualsTheListItMirrors) {
  ExpectEachSumEqualsItsList(kExported, {Where(true, kFloorRow, 0, "VQ_Eqn43", 0, 1), FRT_M(CI_CONC, 1, "VQ_Eqn61", 0, 4)},
                             Renamed);
}

}  // namespace frmech2_test
}  // namespace
