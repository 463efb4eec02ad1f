// The free-radical mechanism: its members, the assignment records, the rate-constant statements
// by reaction type and switch, the species rates and their branches, the lists of those rates
// against their exported sums, and the structure it reads through FR.
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/frmech/frmech.h"
#include "models/polymer/frmech/frmech_rows.h"
#include "vq_evaluate.h"
#include "frmech_chains_support.h"
#include "polymer_support.h"

namespace {
namespace frmech_test {

class FreeRadical : public LeakGuarded {};
using FRM = VQ_FRMECH;
using namespace free_radical_support;

// The rates of "ZMOM" and "SFLOW" are always built, and every monomer's formation rate reads its
// chain-initiation constant: a scheme of this mechanism with monomers has chain initiation on.
struct Config : free_radical_support::Config {
  // This name hides the support's own Config for the tests of this namespace, so a scheme they
  // describe starts with both settings in place. EveryReaction still fills the support's Config,
  // which is how the tests of the chains further down can leave chain initiation out.
  Config() {
    attributes = "SFLOW,ZMOM";
    chainInitiation = true;
  }
};

// Fixes the registration order. The positions in the table count from one, hence the name at
// position - 1, and the size is asserted first so that no lookup runs past the end. A member added
// or moved shifts every position after it and has to be entered here.
TEST_F(FreeRadical, RegistersItsMembersInTheTablesOrder) {
  FRM m;
  Texts names;
  for (const VQ_Type* t : m.Properties()) names.push_back(t->Name());
  ASSERT_EQ(names.size(), 74u);
  const std::pair<int, const char*> places[] = {
      {1, "ATTSET"},  {2, "DISTRIBUTION"}, {12, "ZMOM_SCALE"}, {13, "BETA"}, {14, "GF"},   {24, "T"},     {28, "XP"},
      {29, "FR"},     {30, "POLYMER"},     {34, "SEGATTS"},    {35, "POLSCALES"}, {36, "RMIN"}, {39, "VL"}, {40, "CONC"},
      {41, "F"},      {42, "K_ID"},        {43, "K_SI"},       {50, "K_CX"}, {51, "K_IDC"}, {55, "K_SCB"}, {56, "MU0"},
      {57, "MU0_"},   {64, "CONR"},        {66, "CORR"},       {70, "A"},    {73, "SMU0"},  {74, "FPL"}};
  for (const auto& [position, name] : places) EXPECT_EQ(names[position - 1], name) << position;
  // One member alone carries a description: the count says how many do, and the line after it says
  // which.
  int described = 0;
  for (const VQ_Type* t : m.Properties()) described += t->Description() != nullptr;
  EXPECT_EQ(described, 1);
  EXPECT_STREQ(m.Child("DISTRIBUTION")->Description(), "Switch for Polymer MWD");
  // The identifier is matched without regard to case but as a whole: the lower-case form with its
  // tab and version derives, while the name without them does not.
  EXPECT_STREQ(FRM::VQ_ContainerId(), "Model FRMECH\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("model frmech\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model FRMECH"));
}

// Compares the assignment records by number for the default two monomers. A record inside a loop
// over pairs appears once for each pair, so number 36 has four lines, (M1,M1) to (M2,M2), the last
// index running fastest. SMOM is not among the attributes given, and its scale is expected as
// refused.
TEST_F(FreeRadical, AssignsTheDefaultsScalesAndStartValues) {
  Config c;
  c.reactions = {{"PROPAGATION", "Yes"}, {"INIT-DEC", "Yes"}};
  c.roles = {{"INITIATOR", {"I"}}};
  c.attributes = "SFLOW,ZMOM";
  auto r = RecordsByNumber<FRM>(Scheme(c), 81);
  const struct {
    int n;
    Texts records;
  } cases[] = {
      {1, {"1 ATTSET=FRAGFLOW,HTHFLOW,LCB,LSMOM,SCB,SMOM,TMOM,ZMOM"}},
      {2, {"2 DISTRIBUTION=Off"}},
      {8, {"8 SEGATTSET=CIS-FLOW,LEFLOW,LSFLOW,SFLOW,TDBFLOW,TRANSFLO,XFLOW"}},
      {15, {"15 POLYATTSEL=SFLOW,ZMOM"}},
      {16, {"16 ATTS=ZMOM"}},
      {17, {"17 SEGATTS=SFLOW"}},
      {18, {"18 POLSCALES(ZMOM)=0.001"}},
      {19, {"19 POLSCALES(SFLOW)=0.001"}},
      {20, {"20 POLSCALES(SMOM)=1 refused"}},
      {27, {"27 RMIN=1e-05"}},
      {29, {"29 RGAS=8.31439e-06"}},
      {30, {"30 F(M1).UPPER=10", "30 F(M2).UPPER=10"}},
      {31, {"31 K_ID(ID,I)=10"}},
      {36, {"36 K_CP(CP,M1,M1)=1000000", "36 K_CP(CP,M1,M2)=1000000", "36 K_CP(CP,M2,M1)=1000000",
            "36 K_CP(CP,M2,M2)=1000000"}},
      {37, {"37 K_CP(CP,M1,M1).SCALE=1000000", "37 K_CP(CP,M1,M2).SCALE=1000000", "37 K_CP(CP,M2,M1).SCALE=1000000",
            "37 K_CP(CP,M2,M2).SCALE=1000000"}},
      {38, {}},
      {68, {"68 CONR=1e-12"}},
      {75, {"75 A.SCALE=1000000000000"}},
      {79, {"79 TAU.SCALE=0.0001"}},
      {81, {"81 BETA.SCALE=0.0001"}},
  };
  // Indexing gives an empty list for a number that left no record, which is how the case for
  // number 38 can expect nothing without a special test.
  for (const auto& k : cases) EXPECT_EQ(r[k.n], k.records) << k.n;
}

// Tells integer from real values, which the records' text does not show: number 10 is a real whose
// text is plain 1. One monomer and one initiator keep the looped numbers 30 and 31 to a single
// record each, so five entries are expected in all.
TEST_F(FreeRadical, RecordsTheKindOfEachValue) {
  Config c;
  c.monomers = 1;
  c.reactions = {{"INIT-DEC", "Yes"}};
  c.roles = {{"INITIATOR", {"I"}}};
  std::vector<std::pair<int, bool>> kinds;
  Hosted<FRM> h(Scheme(c));
  // The log is shared by the whole process. It is switched on and emptied only after the scheme
  // has been hosted, so that just the one assignment round is seen, and it is switched off and
  // emptied again below so that nothing reaches the tests that follow.
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  AssignmentRound(*h);
  for (const auto& rec : vq_runtime::Log())
    if (rec.model.empty() && (rec.n == 3 || rec.n == 10 || rec.n == 30 || rec.n == 31 || rec.n == 56))
      kinds.push_back({rec.n, rec.integer});
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  // Real, real (1, not 1.0 in the text), integer, integer, real.
  EXPECT_EQ(kinds, (std::vector<std::pair<int, bool>>{{3, false}, {10, false}, {30, true}, {31, true}, {56, false}}));
}

// With no monomers, the assignments that loop over them must leave no record, while every other
// number up to 81 must still leave one. A number moved into or out of such a loop has to be moved
// in the set below too.
TEST_F(FreeRadical, MakesEveryAssignmentWithoutMonomersButTheLoopsOverThem) {
  Config c;
  c.monomers = 0;
  c.reactions = {{"PROPAGATION", "Yes"}, {"CHAIN-INI", "Yes"}};
  auto r = RecordsByNumber<FRM>(Scheme(c), 81);
  const std::set<int> empty = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                               51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 72, 73};
  // The check uses count because indexing would insert an empty entry and make a missing number
  // look present.
  for (int n = 1; n <= 81; ++n) EXPECT_EQ(r.count(n), empty.count(n) ? 0u : 1u) << n;
}

// The attributes carried are split between the polymer's and the segments' lists, and each list
// keeps the order in which the owner gave them, not the alphabetical order of the full sets: ZMOM
// stays ahead of SMOM. The expected texts therefore change when the input is reordered.
TEST_F(FreeRadical, SelectsTheAttributesItComputes) {
  Config c;
  c.attributes = "ZMOM,SFLOW,SMOM,TMOM,LCB,SCB,LSFLOW,LEFLOW,LSMOM,XFLOW";
  Hosted<FRM> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(h->ATTS.v().Display(), "ZMOM,SMOM,TMOM,LCB,SCB,LSMOM");
  EXPECT_EQ(h->SEGATTS.v().Display(), "SFLOW,LSFLOW,LEFLOW,XFLOW");
  EXPECT_DOUBLE_EQ(h->POLSCALES("LEFLOW").v(), 1e-6);
  EXPECT_DOUBLE_EQ(h->POLSCALES("TMOM").v(), 1000.0);
  // A user's scale survives its default and is what the copy takes.
  Config u;
  u.attributes = "SFLOW,ZMOM";
  u.extra = {{"ZMOM_SCALE", "0.5"}};
  Hosted<FRM> k(Scheme(u));
  EXPECT_DOUBLE_EQ(k->POLSCALES("ZMOM").v(), 0.5);
}

// Each family of rate constants by switch: the group's equations and their non-zeros in order.
TEST_F(FreeRadical, CountsAndNamesEachFamilyOfRateConstants) {
  // Each case gives a label, the reactions, the roles, the group, its statements in order and
  // their non-zeros. Non-zeros count occurrences, not distinct variables: the agent's rate over
  // two monomers has 7, its own rate and then a constant, CONC(G) and MU0 for each monomer. A rate
  // constant that is built has 9, or 8 where no gel factor enters, and a hidden one has 1. A
  // species whose reaction is off still gets one statement with a single entry, so its rate stays
  // defined.
  const FamilyCase cases[] = {
      {"propagation", {{"PROPAGATION", "Yes"}}, {}, 6, Texts(4, "VQ_Eqn15"), {9, 9, 9, 9}},
      {"propagation hidden", {{"PROPAGATION", "Hide"}}, {}, 6, Texts(4, "VQ_Eqn14"), {1, 1, 1, 1}},
      {"propagation off", {}, {}, 6, {}, {}},
      {"chain initiation", {{"CHAIN-INI", "Yes"}}, {}, 5, Texts(2, "VQ_Eqn13"), {8, 8}},
      {"scission hidden in lower case", {{"B-SCISSION", "hide"}}, {}, 15, Texts(2, "VQ_Eqn41"), {1, 1}},
      {"scission", {{"B-SCISSION", "Yes"}}, {}, 15, Texts(2, "VQ_Eqn42"), {8, 8}},
      {"combination", {{"TERM-COMB", "Yes"}}, {}, 10, Texts(4, "VQ_Eqn29"), {9, 9, 9, 9}},
      {"disproportionation hidden", {{"TERM-DIS", "HIDE"}}, {}, 11, Texts(4, "VQ_Eqn30"), {1, 1, 1, 1}},
      {"transfer to polymer", {{"CHAT-POL", "Yes"}}, {}, 13, Texts(4, "VQ_Eqn35"), {9, 9, 9, 9}},
      {"short-chain branching", {{"SC-BRANCH", "Yes"}}, {}, 16, Texts(4, "VQ_Eqn44"), {9, 9, 9, 9}},
      {"transfer to monomer", {{"CHAT-MON", "Yes"}}, {}, 7, Texts(4, "VQ_Eqn17"), {9, 9, 9, 9}},
      {"catalysed initiation", {{"INIT-CAT", "Yes"}}, {{"INITIATOR", {"I"}}, {"CATALYST", {"K1", "K2"}}}, 12,
       Texts(2, "VQ_Eqn33"), {9, 9}},
      {"initiator decomposition", {{"INIT-DEC", "Yes"}}, {{"INITIATOR", {"I"}}}, 3, {"VQ_Eqn3", "VQ_Eqn5"}, {3, 9}},
      {"initiator decomposition hidden", {{"INIT-DEC", "Hide"}}, {{"INITIATOR", {"I"}}}, 3, {"VQ_Eqn3", "VQ_Eqn4"}, {3, 1}},
      {"initiator decomposition off", {}, {{"INITIATOR", {"I", "J"}}}, 3, {"VQ_Eqn3", "VQ_Eqn3"}, {1, 1}},
      {"agent", {{"CHAT-AGENT", "Yes"}}, {{"AGENT", {"G"}}}, 8, {"VQ_Eqn20", "VQ_Eqn20", "VQ_Eqn21"}, {9, 9, 7}},
      {"agent hidden", {{"CHAT-AGENT", "Hide"}}, {{"AGENT", {"G"}}}, 8, {"VQ_Eqn18", "VQ_Eqn18", "VQ_Eqn19"}, {1, 1, 1}},
      {"agent off", {}, {{"AGENT", {"G", "G2"}}}, 8, {"VQ_Eqn22", "VQ_Eqn22"}, {1, 1}},
      {"solvent", {{"CHAT-SOL", "Yes"}}, {{"SOLVENT", {"V"}}}, 14, {"VQ_Eqn38", "VQ_Eqn38", "VQ_Eqn39"}, {9, 9, 7}},
      {"solvent hidden", {{"CHAT-SOL", "Hide"}}, {{"SOLVENT", {"V"}}}, 14, {"VQ_Eqn36", "VQ_Eqn36", "VQ_Eqn37"}, {1, 1, 1}},
      {"solvent off", {}, {{"SOLVENT", {"V"}}}, 14, {"VQ_Eqn40"}, {1}},
      // Inhibition follows the agents' switch, not its own.
      {"inhibition", {{"INHIBITION", "Yes"}}, {{"INHIBITOR", {"H"}}}, 9, {"VQ_Eqn25", "VQ_Eqn25", "VQ_Eqn26"}, {8, 8, 7}},
      {"inhibition hidden, agents built", {{"INHIBITION", "Hide"}, {"CHAT-AGENT", "Yes"}}, {{"INHIBITOR", {"H"}}}, 9,
       {"VQ_Eqn25", "VQ_Eqn25", "VQ_Eqn26"}, {8, 8, 7}},
      {"inhibition built, agents hidden", {{"INHIBITION", "Yes"}, {"CHAT-AGENT", "Hide"}}, {{"INHIBITOR", {"H"}}}, 9,
       {"VQ_Eqn23", "VQ_Eqn23", "VQ_Eqn24"}, {1, 1, 1}},
      {"inhibition off, agents hidden", {{"CHAT-AGENT", "Hide"}}, {{"INHIBITOR", {"H"}}}, 9, {"VQ_Eqn27"}, {1}},
      {"special initiation hidden", {{"INIT-SP", "Hide"}}, {{"COINITIATOR", {"C1", "C2"}}, {"MONSI", {"M1"}}}, 4,
       {"VQ_Eqn6", "VQ_Eqn7", "VQ_Eqn6", "VQ_Eqn7"}, {1, 1, 1, 1}},
      {"special initiation, exponents zero", {{"INIT-SP", "Yes"}}, {{"COINITIATOR", {"C1"}}, {"MONSI", {"M1", "M2"}}}, 4,
       {"VQ_Eqn8", "VQ_Eqn8", "VQ_Eqn10"}, {9, 9, 1}},
      {"special initiation off", {}, {{"COINITIATOR", {"C1"}}, {"MONSI", {"M1"}}}, 4, {"VQ_Eqn11"}, {1}},
  };
  ExpectFamilies<FRM, Config>(cases, Scheme);
}

// The constants of a species row: hidden with the reaction outermost, built with the monomer.
TEST_F(FreeRadical, WalksTheAgentsConstantsMonomerFirstWhenBuilt) {
  // Two monomers and one agent show the order of the walk: instance 0 belongs to M1 and instance 1
  // to M2. The constant is the fourth token of its statement, after two operators and the scale
  // factor, hence the index 3. The agent's rate then lists its terms in the same monomer order.
  Config c;
  c.reactions = {{"CHAT-AGENT", "Yes"}};
  c.roles = {{"AGENT", {"G"}}};
  Hosted<FRM> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "VQ_Eqn20", 0)[3], "K_CTA(CTA,M1,G)");
  EXPECT_EQ(Stream(*h, "VQ_Eqn20", 1)[3], "K_CTA(CTA,M2,G)");
  EXPECT_EQ(Stream(*h, "VQ_Eqn21"),
            (Texts{"op20", "op21", "r100000000", "RATES(G)", "op21", "r-100000000", "op44", "op21", "op21", "K_CTA(CTA,M1,G)",
                   "CONC(G)", "MU0(M1)", "op21", "op21", "K_CTA(CTA,M2,G)", "CONC(G)", "MU0(M2)", "op0"}));
}

// The law's three forms.
TEST_F(FreeRadical, BuildsTheThreeFormsOfTheLaw) {
  // The law appears scaled with a gel factor (propagation), unscaled with one (initiator
  // decomposition), and scaled without one (chain initiation). In a scaled form both sides carry
  // the same factor, so the right side has 3600 times the left one's: 1e-6 on the constant goes
  // with 0.0036 on the law.
  Config c;
  c.monomers = 1;
  c.reactions = {{"PROPAGATION", "Yes"}, {"INIT-DEC", "Yes"}, {"CHAIN-INI", "Yes"}};
  c.roles = {{"INITIATOR", {"I"}}};
  Hosted<FRM> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  // The 19 tokens that all three forms share. The reaction's code and its index text are joined to
  // the parameter names, so "CP" and "(CP,M1,M1)" give FR.AE_CP(CP,M1,M1).
  auto tail = [](const std::string& code, const std::string& at) {
    return Texts{"op36", "op15", "op21", "op22", "op19", "FR.AE_" + code + at, "op21", "r0.0001", "op21", "P", "FR.AV_" + code + at,
                 "RGAS", "op20", "op22", "i1", "TK", "op22", "i1", "FR.TR_" + code + at};
  };
  auto join = [](Texts a, const Texts& b, const Texts& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
  };
  // The head has 9 tokens, the shared part 19 and the gel factor 1, which makes the 29 asserted
  // next. Chain initiation has no gel factor, so it lacks both that last token and the product
  // operator that would join it to the law.
  const Texts propagation = join({"op20", "op21", "r9.9999999999999995e-07", "K_CP(CP,M1,M1)", "op21", "r0.0035999999999999999",
                                  "op21", "op21", "FR.K0_CP(CP,M1,M1)"},
                                 tail("CP", "(CP,M1,M1)"), {"GF(PROPAGATION)"});
  ASSERT_EQ(propagation.size(), 29u);
  EXPECT_EQ(Stream(*h, "VQ_Eqn15"), propagation);
  EXPECT_EQ(Stream(*h, "VQ_Eqn5"),
            join({"op20", "K_ID(ID,I)", "op21", "i3600", "op21", "op21", "FR.K0_ID(ID,I)"}, tail("ID", "(ID,I)"), {"GF(INITIATION)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn13"), join({"op20", "op21", "r9.9999999999999995e-07", "K_CI(CI,M1)", "op21",
                                          "r0.0035999999999999999", "op21", "FR.K0_CI(CI,M1)"},
                                         tail("CI", "(CI,M1)"), {}));
}

// The pairs of each scaled type and its gel category, read off the built equation.
TEST_F(FreeRadical, ScalesEachTypeAndTakesItsGelCategory) {
  // The two factors of a case stand on the constant and on the law, the second 3600 times the
  // first: 0.001 goes with 3.6, and 1e-12 with 3.6e-9. The gel category is not always the
  // reaction's own: both terminations share one, and short-chain branching takes the category of
  // transfer to monomer.
  struct Case {
    const char* keyword;
    const char* eqn;
    std::map<std::string, Texts> roles;
    const char* a;
    const char* b;
    const char* gel;
  } cases[] = {
      {"CHAT-MON", "VQ_Eqn17", {}, "r0.001", "r3.6000000000000001", "GF(CHAT-MON)"},
      {"TERM-COMB", "VQ_Eqn29", {}, "r9.9999999999999998e-13", "r3.6e-09", "GF(TERMINATION)"},
      {"TERM-DIS", "VQ_Eqn31", {}, "r9.9999999999999998e-13", "r3.6e-09", "GF(TERMINATION)"},
      {"CHAT-POL", "VQ_Eqn35", {}, "r0.001", "r3.6000000000000001", "GF(CHAT-POL)"},
      {"SC-BRANCH", "VQ_Eqn44", {}, "r9.9999999999999995e-07", "r0.0035999999999999999", "GF(CHAT-MON)"},
      {"CHAT-SOL", "VQ_Eqn38", {{"SOLVENT", {"V"}}}, "r0.001", "r3.6000000000000001", "GF(CHAT-SOL)"},
      {"CHAT-AGENT", "VQ_Eqn20", {{"AGENT", {"G"}}}, "r0.001", "r3.6000000000000001", "GF(CHAT-AGENT)"},
  };
  for (const Case& k : cases) {
    Config c;
    c.monomers = 1;
    c.reactions = {{k.keyword, "Yes"}};
    c.roles = k.roles;
    Hosted<FRM> h(Scheme(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.keyword;
    const Texts s = Stream(*h, k.eqn);
    // Positions 2, 5 and 28 mean the two factors and the gel factor only in a statement of exactly
    // 29 tokens. A different length ends the test here, before an index could run past the end.
    ASSERT_EQ(s.size(), 29u) << k.keyword;
    EXPECT_EQ(s[2], k.a) << k.keyword;
    EXPECT_EQ(s[5], k.b) << k.keyword;
    EXPECT_EQ(s[28], k.gel) << k.keyword;
  }
  // Catalysed initiation is unscaled, so its statement is shorter and the factor on the law is the
  // integer 3600 at position 3. It is checked apart from the table above, whose positions do not
  // fit it.
  Config x;
  x.monomers = 1;
  x.reactions = {{"INIT-CAT", "Yes"}};
  x.roles = {{"INITIATOR", {"I"}}, {"CATALYST", {"K"}}};
  Hosted<FRM> h(Scheme(x));
  EXPECT_EQ(Stream(*h, "VQ_Eqn33")[3], "i3600");
  EXPECT_EQ(Stream(*h, "VQ_Eqn33").back(), "GF(INITIATION)");
}

// A co-initiator is consumed only while its exponents sum above RMIN.
TEST_F(FreeRadical, ConsumesACoInitiatorOnlyAboveTheThreshold) {
  // The comparison is strict and is made on the sum. Exponents adding up to 0.5 against a
  // threshold of 0.5 still count as not above it. In the last case 0.5 + 1.0 = 1.5 exceeds 1.4,
  // although neither exponent does so alone. The case "below" relies on the default threshold of
  // 1e-5.
  struct Case {
    const char* label;
    Sets values;
    const char* eqn;
  } cases[] = {
      {"exponents zero", {}, "VQ_Eqn10"},
      {"below", {{"FR.A_SI(M1)", "0.000001"}}, "VQ_Eqn10"},
      {"at", {{"FR.A_SI(M1)", "0.5"}, {"RMIN", "0.5"}}, "VQ_Eqn10"},
      {"above", {{"FR.A_SI(M1)", "0.5"}, {"FR.A_SI(M2)", "1.0"}, {"RMIN", "1.4"}}, "VQ_Eqn9"},
  };
  for (const Case& k : cases) {
    Config c;
    c.reactions = {{"INIT-SP", "Yes"}};
    c.roles = {{"COINITIATOR", {"C1"}}, {"MONSI", {"M1", "M2"}}};
    c.extra = k.values;
    Hosted<FRM> h(Scheme(c));
    ASSERT_EQ(h.Problems(), Texts{}) << k.label;
    EXPECT_EQ(NamesOfGroup(*h, 4), (Texts{"VQ_Eqn8", "VQ_Eqn8", k.eqn})) << k.label;
  }
  Config c;
  c.reactions = {{"INIT-SP", "Yes"}};
  c.roles = {{"COINITIATOR", {"C1"}}, {"MONSI", {"M1", "M2"}}};
  c.extra = {{"FR.A_SI(M1)", "0.5"}, {"FR.A_SI(M2)", "1.0"}};
  Hosted<FRM> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  // The co-initiator's balance has its own rate and ten entries for each of the two monomers: the
  // constant, two concentrations, the three exponents, HNU_SI and EPS three times. That makes 21.
  EXPECT_EQ(CountedByGroup(*h)[4], (std::vector<int>{9, 9, 1 + 10 * 2}));
  // A set's text ends each name with a quote, so this one holds C1 and X. The sum of the exponents
  // does not depend on the member it is called with, so X, which is no co-initiator, must give the
  // same 0.5 + 1.0 = 1.5.
  VQ_StrSetValue any("C1\"X\"");
  VQ_StringSetIter i(any);
  ASSERT_TRUE(i.Next());
  EXPECT_DOUBLE_EQ(h->Sigma171294408(i), 1.5);
  ASSERT_TRUE(i.Next());
  EXPECT_DOUBLE_EQ(h->Sigma171294408(i), 1.5);
  ExpectThresholdReadAlike(*h, "VQ_Eqn10", "VQ_Eqn9");
}

TEST_F(FreeRadical, GivesEveryComponentAZeroRateWhenNoRoleIsFilled) {
  // Three components without a role and no monomers: the statements for each component remain, and
  // the groups that loop over roles or monomers disappear.
  Config c;
  c.monomers = 0;
  c.more = {"A", "B", "C"};
  Hosted<FRM> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  auto g = CountedByGroup(*h);
  EXPECT_EQ(g[1], (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(g[2], (std::vector<int>{1, 1, 1}));
  // Absence is tested with count, because indexing a group would create it.
  for (int k : {3, 4, 8, 9, 14, 17, 20}) EXPECT_EQ(g.count(k), 0u) << k;
  EXPECT_EQ(g[18], (std::vector<int>{2}));
  EXPECT_EQ(g[19], (std::vector<int>{1}));
  EXPECT_EQ(g[33], (std::vector<int>{3, 3, 3}));
  // A sum over an empty set stays in the statement as the bare pair op44, op0. The formation rate
  // keeps its one list and the mass correction all five, so the shape of a statement does not
  // depend on which roles are filled.
  EXPECT_EQ(Stream(*h, "VQ_Eqn46"), (Texts{"op20", "RPOLY", "op21", "op44", "op0", "POLSCALES(SFLOW)"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn47"), (Texts{"op20", "CORR", "op19", "op19", "op44", "op0", "op44", "op0", "op19", "op19", "op44",
                                           "op0", "op44", "op0", "op44", "op0"}));
}

TEST_F(FreeRadical, BuildsTheSpeciesRatesWithTheirLists) {
  // Special initiation has its monomer and co-initiator here but is not switched on, so the roles
  // alone must add no term. The polymer component is named so that the statement tying its rate to
  // CORR and RPOLY is built.
  Config c;
  c.reactions = {{"INIT-DEC", "Yes"}, {"INIT-CAT", "Yes"}, {"PROPAGATION", "Yes"}, {"CHAIN-INI", "Yes"}};
  c.roles = {{"INITIATOR", {"I"}}, {"CATALYST", {"K"}}, {"MONSI", {"M2"}}, {"COINITIATOR", {"C"}}};
  c.more = {"POL"};
  RunOptions o = Scheme(c);
  o.componentOptions.push_back({"POLYMER", "POL"});
  Hosted<FRM> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "VQ_Eqn3"), (Texts{"op20", "op21", "r10000", "RATES(I)", "op21", "r-10000", "op19", "op44", "op21",
                                          "K_ID(ID,I)", "CONC(I)", "op0", "op44", "op21", "op21", "K_IDC(IDC,I,K)", "CONC(I)",
                                          "CONC(K)", "op0"}));
  // A catalyst alone has no rate of its own.
  EXPECT_EQ(Stream(*h, "VQ_Eqn2", 0), (Texts{"op1", "RATES(K)"}));
  // Special initiation is off: a monomer outside MONSISET and one in it both get an empty list.
  const Texts m1 = Stream(*h, "VQ_Eqn45", 0);
  EXPECT_EQ(Texts(m1.begin(), m1.begin() + 12),
            (Texts{"op19", "op19", "op44", "op0", "op44", "op21", "op21", "K_CI(CI,M1)", "CONR", "CONC(M1)", "op0", "op19"}));
  auto g = CountedByGroup(*h);
  // Each monomer has its own rate, three entries for chain initiation and three for propagation
  // with each of the two monomers: 1 + 3 + 6 = 10. M2 gets no more than M1, although it is a
  // monomer of special initiation.
  EXPECT_EQ(g[17], (std::vector<int>{1 + 3 + 3 * 2, 1 + 3 + 3 * 2}));
  EXPECT_EQ(g[18], (std::vector<int>{2 + 2 * 2}));
  // CORR itself and two entries, a rate and a molar weight, for the initiator and for the
  // co-initiator: 1 + 2 * 2 = 5. The catalyst K adds nothing.
  EXPECT_EQ(g[19], (std::vector<int>{1 + 2 * 2}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn48"), (Texts{"op19", "op21", "RATES(POL)", "MWS(POL)", "op20", "CORR", "RPOLY"}));
  EXPECT_EQ(Stream(*h, "VQ_Eqn80", 0), (Texts{"op20", "RI(M1)", "op21", "RATES(M1)", "MWS(M1)"}));
}

TEST_F(FreeRadical, ListsSpecialInitiationOnlyForItsMonomers) {
  // Only M2 takes part in special initiation, so M1 must show an empty list where M2 shows the
  // full term. With one monomer and one co-initiator the two balances hold the same single term,
  // and one expected text serves both.
  Config c;
  c.reactions = {{"INIT-SP", "Yes"}};
  c.roles = {{"MONSI", {"M2"}}, {"COINITIATOR", {"C"}}};
  c.extra = {{"FR.A_SI(M2)", "1"}};
  Hosted<FRM> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  const Texts m1 = Stream(*h, "VQ_Eqn45", 0);
  EXPECT_EQ(Texts(m1.begin(), m1.begin() + 4), (Texts{"op19", "op19", "op44", "op0"}));
  const Texts special{"op44",        "op21", "op21",    "K_SI(SI,M2,C)", "op24", "op19",   "CONC(C)",         "EPS", "FR.A_SI(M2)",
                      "op21",        "op24", "op19",    "CONC(M2)",      "EPS",  "FR.B_SI(M2)", "op24",         "op19", "FR.HNU_SI",
                      "EPS",         "FR.C_SI(M2)", "op0"};
  const Texts m2 = Stream(*h, "VQ_Eqn45", 1);
  // Two operators stand ahead of the monomer's list. In the co-initiator's balance below, six
  // tokens of scaled rate and sign come first, and the list runs to the end of the statement.
  EXPECT_EQ(Texts(m2.begin() + 2, m2.begin() + 2 + static_cast<long>(special.size())), special);
  const Texts c9 = Stream(*h, "VQ_Eqn9");
  EXPECT_EQ(Texts(c9.begin() + 6, c9.end()), special);
  // Chain initiation, on, adds its three terms to both.
  EXPECT_EQ(CountedByGroup(*h)[17], (std::vector<int>{1 + 3, 1 + 3 + 10}));
}

// The structure's own sets set through the reference, as a user of the driver sets them.
TEST_F(FreeRadical, RunsAloneWithTheStructuresSetsSetThroughItsReference) {
  // Here the monomers come straight from MONSET, each with its segment in SEGMON, instead of being
  // numbered one by one as the schemes of the other tests do. The expected results are the same as
  // for any two monomers: four propagation constants and a formation rate with 2 + 2 * 2 entries.
  // The value given for K0_CP must also survive the defaults.
  RunOptions o = Options({{"FR.MONSET", "A,B"}, {"FR.REACTION(PROPAGATION)", "Yes"}, {"FR.REACTION(CHAIN-INI)", "Yes"}, {"FR.SEGMON(A)", "SA"},
                          {"FR.SEGMON(B)", "SB"}, {"FR.K0_CP(CP,A,B)", "2.5"}},
                         {"A", "B", "SA", "SB"});
  o.componentOptions = {{"POLY-ATT", "SFLOW,ZMOM"}, {"SEGMENTS", "SA,SB"}};
  Hosted<FRM> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(NamesOfGroup(*h, 6), Texts(4, "VQ_Eqn15"));
  EXPECT_DOUBLE_EQ((*h->FR).K0_CP("CP", "A", "B").v(), 2.5);
  EXPECT_EQ(NamesOfGroup(*h, 2), (Texts{"VQ_Eqn2", "VQ_Eqn2"}));  // the segments
  EXPECT_EQ(CountedByGroup(*h)[18], (std::vector<int>{2 + 2 * 2}));
}

// VQ_Eqn46 reads the "SFLOW" scale and rates unguarded: without them both passes fail naming them.
TEST_F(FreeRadical, FailsBothPassesWithoutTheFormationRates) { ExpectFormationRatesNeeded<FRM>(Config{}); }

// Every sum of the lists built here equals the host's evaluation of its list, on random values.
class FreeRadicalSums : public FreeRadical {};

TEST_F(FreeRadicalSums, EqualTheHostsEvaluationOfTheirLists) {
  // Two or more members in the roles let the cases tell a wrong member from a right one.
  Hosted<FRM> h(EveryRoleWithPolymer(Config{}));
  ASSERT_EQ(h.Problems(), Texts{});
  FRM& m = *h;
  for (unsigned seed : {1u, 2u, 3u}) {
    // The sums are evaluated while the list of cases below is being built, so the random values
    // have to be in place before it.
    Randomise(m, seed);
    At i1("I1"), i2("I2"), c2("C2"), g("G"), h2("H2"), v("V"), m1("M1"), m2("M2"), m3("M3");
    // A case gives the sum's value, then where its list stands: the equation, the instance counted
    // from 0 and the list counted from 1. The member passed to the sum and the instance must
    // agree, so I2 goes with instance 1. Two different sums can point at the same list, as the two
    // of special initiation do for different monomers.
    ExpectSumsOfLists(m, {
        {"decomposition", m.Sigma245043768(i2.i), "VQ_Eqn3", 1, 1},
        {"catalysed decomposition", m.Sigma245044848(i1.i), "VQ_Eqn3", 0, 2},
        {"special initiation", m.Sigma245046648(c2.i), "VQ_Eqn9", 1, 1},
        {"agent", m.Sigma245051168(g.i), "VQ_Eqn21", 0, 1},
        {"inhibitor", m.Sigma245052968(h2.i), "VQ_Eqn26", 1, 1},
        {"solvent", m.Sigma245056728(v.i), "VQ_Eqn39", 0, 1},
        {"monomer's special initiation", m.Sigma245058928(m1.i), "VQ_Eqn45", 0, 1},
        {"the same, another row", m.Sigma245993800(m3.i), "VQ_Eqn45", 2, 1},
        {"chain initiation", m.Sigma245061448(m2.i), "VQ_Eqn45", 1, 2},
        {"propagation", m.Sigma245062768(m3.i), "VQ_Eqn45", 2, 3},
        {"transfer to monomer", m.Sigma245062408(m1.i), "VQ_Eqn45", 0, 4},
        {"transfer to monomer, another row", m.Sigma245862664(m2.i), "VQ_Eqn45", 1, 4},
        {"formation", m.Sigma245843024(), "VQ_Eqn46", 0, 1},
        {"initiators' mass", m.Sigma245844224(), "VQ_Eqn47", 0, 1},
        {"co-initiators' mass", m.Sigma245845624(), "VQ_Eqn47", 0, 2},
        {"agents' mass", m.Sigma245845824(), "VQ_Eqn47", 0, 3},
        {"solvents' mass", m.Sigma245847624(), "VQ_Eqn47", 0, 4},
        {"inhibitors' mass", m.Sigma245847584(), "VQ_Eqn47", 0, 5},
        },
        seed);
  }
}

// Zero is compared exactly because no term may be added at all, not merely a small one. The check
// that M1 gives more than zero shows that the random values are in place, so the zeros for M2 and
// for the unknown name X come from the membership test.
TEST_F(FreeRadicalSums, VanishOverEmptySetsAndForMonomersOutsideSpecialInitiation) {
  Config c;
  c.monomers = 2;
  c.roles = {{"MONSI", {"M1"}}, {"COINITIATOR", {"C"}}};
  c.reactions = {{"INIT-SP", "Yes"}};
  Hosted<FRM> h(Scheme(c));
  ASSERT_EQ(h.Problems(), Texts{});
  FRM& m = *h;
  Randomise(m, 7);
  At m1("M1"), m2("M2"), x("X");
  EXPECT_GT(m.Sigma245058928(m1.i), 0.0);
  EXPECT_EQ(m.Sigma245058928(m2.i), 0.0);
  EXPECT_EQ(m.Sigma245058928(x.i), 0.0);
  // No reaction in use but special and chain initiation, no initiator, agent, solvent or inhibitor.
  EXPECT_EQ(m.Sigma245062768(m1.i), 0.0);
  EXPECT_EQ(m.Sigma245062408(m1.i), 0.0);
  EXPECT_EQ(m.Sigma245043768(x.i), 0.0);
  EXPECT_EQ(m.Sigma245844224(), 0.0);
  EXPECT_EQ(m.Sigma245847584(), 0.0);
  // With no monomers even the sums that no reaction switch governs, the exponents' and the
  // formation rate's, must come out as zero.
  Config none;
  none.monomers = 0;
  Hosted<FRM> e(Scheme(none));
  At y("Y");
  EXPECT_EQ(e->Sigma171294408(y.i), 0.0);
  EXPECT_EQ(e->Sigma245843024(), 0.0);
}

}  // namespace frmech_test
}  // namespace

namespace {
namespace frmech_moment_sums_test {

using Texts = std::vector<std::string>;
using FRM = VQ_FRMECH;

// The sums of the moments' lists on values set by hand: every element of the model's own
// variables x, the structure's and the externals' where a case names them.
class MomentSums : public LeakGuarded {
 protected:
  // Writes the structure's settings directly: two monomers become NMON = 2 with MONOMER(1) = M1
  // and MONOMER(2) = M2, beside one initiator that is always present. Chain initiation is on only
  // if listed. The tests of this fixture call the sums alone and do not ask whether the equations
  // could be built.
  static RunOptions Mechanism(int monomers, const std::vector<std::pair<std::string, std::string>>& reactions) {
    std::vector<std::pair<std::string, std::string>> sets = {{"FR.NMON", std::to_string(monomers)}, {"FR.NINI", "1"},
                                                             {"FR.INITIATOR(1)", "I"}};
    std::vector<std::string> components = {"I"};
    for (int k = 1; k <= monomers; ++k) {
      sets.push_back({"FR.MONOMER(" + std::to_string(k) + ")", "M" + std::to_string(k)});
      components.push_back("M" + std::to_string(k));
    }
    for (const auto& [keyword, value] : reactions) sets.push_back({"FR.REACTION(" + keyword + ")", value});
    sets.push_back({"POLYATTSEL", "SFLOW"});
    return Options(sets, components);
  }
  // Sets every real variable among the model's members, whether it is a member itself or an
  // element of one. The cast passes over parameters and sets, which keep their assigned values.
  // Values special to a test have to be set after this call, or it would overwrite them.
  static void Fill(FRM& m, double x) {
    for (VQ_Type* t : m.Properties()) {
      std::vector<VQ_Type*> elements;
      t->Children(elements);
      elements.push_back(t);
      for (VQ_Type* e : elements)
        if (auto* v = dynamic_cast<VQ_REALVARIABLE*>(e)) v->SetCurrentValue(x);
    }
  }
  struct At {
    // The set must be declared before its iterator, because members are initialised in the order
    // of declaration and the iterator is built on the set. The quote added to the text ends the
    // name, and the one step taken here puts the iterator on it.
    explicit At(const char* text) : names((std::string(text) + "\"").c_str()), i(names) { EXPECT_TRUE(i.Next()); }
    VQ_StrSetValue names;
    VQ_StringSetIter i;
  };
};

TEST_F(MomentSums, FollowTheirLoopsOnUnitValues) {
  Hosted<FRM> h(Mechanism(2, {{"PROPAGATION", "Yes"}, {"TERM-DIS", "Yes"}}));
  FRM& m = *h;
  Fill(m, 1.0);
  // With everything else at 1, a sum equals the number of its combinations times its coefficients.
  // MU2 differs so that its term cannot be mistaken for MU1's: in the second moment's propagation
  // they give 3 * 2 = 6 and 3 * 1 = 3.
  m.MU2.SetCurrentValue(2.0);
  At m1("M1"), m2("M2"), cp("CP");
  const struct {
    const char* what;
    double got, want;
  } cases[] = {
      // Five loops, the fourth less the second's member: 2 * 2 * 1 * 2 combinations of 0.5 * (1 + 1).
      {"first-moment shares, halved", m.Sigma245969680(), 8.0},
      {"first-moment shares", m.Sigma246003120(), 2.0 * 2 * 1 * 2},
      {"three times the shares' first product", m.Sigma246013760(), 3.0 * 4},
      // MU0 + 3 * (MU2 * FEG) + 3 * (MU1 * FEG) for four pairs.
      {"second moment's propagation", m.Sigma246010720(), 4 * (1.0 + 6.0 + 3.0)},
      {"first moment's propagation", m.Sigma245842464(), 4 * (1.0 + 2.0)},
      {"twice the propagation", m.Sigma245984520(), 8.0},
      // The nested pair sums: TCSET empty leaves the disproportionation part alone.
      {"termination of the second moment", m.Sigma245974760(), 4 * (1.0 * 2.0 * (1.0 * (0.0 + 1.0)))},
      {"combination at a pair", m.Sigma245973840(m1.i, m2.i), 0.0},
      {"disproportionation at a pair", m.Sigma245976040(m1.i, m2.i), 1.0},
      {"monomers less the first", m.Sigma245871584(m1.i, cp.i), 1.0},
      {"into the first", m.Sigma245869744(m1.i, cp.i), 2.0},
      {"active ends over themselves", m.Sigma245825264(), 2.0},
      {"transfer to polymer, off", m.Sigma246015880(), 0.0},
  };
  for (const auto& k : cases) EXPECT_DOUBLE_EQ(k.got, k.want) << k.what;
}

TEST_F(MomentSums, ReadTheirTermsWhereTheItemsSay) {
  Hosted<FRM> h(Mechanism(2, {{"INIT-DEC", "Yes"}, {"PROPAGATION", "Yes"}, {"CHAIN-INI", "Yes"}}));
  FRM& m = *h;
  Fill(m, 1.0);
  VQ_FRGLOBAL& fr = *m.FR;
  // Fill reaches the model's own variables only, so the values of the structure and of the gel
  // factors are set by hand. Distinct numbers make a wrong index visible: the radicals' sum must
  // be 3 * 0.5 * (0.8 * 5 * 4) = 24.
  fr.NRAD("I").SetCurrentValue(3.0);
  fr.EFF("I").SetCurrentValue(0.5);
  (*m.GF)("INIT-EFF").SetCurrentValue(0.8);
  m.K_ID("ID", "I").SetCurrentValue(5.0);
  m.CONC("I").SetCurrentValue(4.0);
  m.K_CP("CP", "M2", "M1").SetCurrentValue(7.0);
  m.F("M1").SetCurrentValue(0.25);
  m.FEG("M2").SetCurrentValue(0.5);
  m.K_CI("CI", "M2").SetCurrentValue(6.0);
  m.CONC("M2").SetCurrentValue(2.0);
  m.CONR.SetCurrentValue(3.0);
  At m1("M1"), m2("M2"), cp("CP");
  // The radicals' count is an integer parameter, read as a double.
  EXPECT_DOUBLE_EQ(m.Sigma245848024(), 3.0 * 0.5 * (0.8 * 5.0 * 4.0));
  EXPECT_DOUBLE_EQ(m.Sigma245877944(), m.Sigma245848024());
  // With M1 as the pair's member, only M2 is left to visit. The term takes the constant from M2 to
  // M1, the fraction of M1 and the FEG of M2: 7 * 0.25 * 0.5 = 0.875. A swap of the two indices
  // would read a constant of 1 instead of 7.
  EXPECT_DOUBLE_EQ(m.Sigma245871584(m1.i, cp.i), 7.0 * 0.25 * 0.5);
  // The same element from the other side of the pair: the loop never visits e1.
  EXPECT_DOUBLE_EQ(m.Sigma245871584(m2.i, cp.i), 1.0 * 1.0 * 1.0);
  // M1 gives 1 * 3 * 1 = 3 and M2 gives 6 * 3 * 2 = 36, so both sums must be 39. The radical
  // concentration of 3 enters each term, not the total once more.
  EXPECT_DOUBLE_EQ(m.Sigma245838064(), 1.0 * 3.0 * 1.0 + 6.0 * 3.0 * 2.0);
  EXPECT_DOUBLE_EQ(m.Sigma245986840(), 1.0 * 3.0 * 1.0 + 6.0 * 3.0 * 2.0);
  // An argument that a sum does not read changes nothing.
  for (double (FRM::*f)(VQ_StringSetIter&) : {&FRM::Sigma245529504, &FRM::Sigma245835264, &FRM::Sigma245883680, &FRM::Sigma245884256})
    EXPECT_DOUBLE_EQ((m.*f)(m1.i), (m.*f)(m2.i));
}

TEST_F(MomentSums, VanishWithASingleMonomerOrNoReaction) {
  // Sums that leave out one member of a pair have nothing to visit when there is a single monomer.
  // The termination sum has no such exclusion and must stay positive, which also shows that the
  // zeros are not due to unset values.
  Hosted<FRM> one(Mechanism(1, {{"PROPAGATION", "Yes"}, {"TERM-COMB", "Yes"}}));
  Fill(*one, 1.0);
  At m1("M1"), cp("CP");
  for (double v : {one->Sigma245969680(), one->Sigma246003120(), one->Sigma246013760(), one->Sigma245871584(m1.i, cp.i)})
    EXPECT_EQ(v, 0.0);
  EXPECT_GT(one->Sigma245974760(), 0.0);
  Hosted<FRM> none(Mechanism(2, {}));
  Fill(*none, 1.0);
  for (double v : {none->Sigma245974760(), none->Sigma245958800(), none->Sigma246025880(), none->Sigma245848024(),
                   none->Sigma245809624(), none->Sigma245852304()})
    EXPECT_EQ(v, 0.0);
  // This sum runs over the monomers and not over a reaction's set, so it counts both monomers at 1
  // even with every reaction off.
  EXPECT_EQ(none->Sigma245894304(), 2.0);
}

}  // namespace frmech_moment_sums_test
}  // namespace

namespace {
namespace frmech_test {

// The moments, attribute rates and distribution parameters: a mechanism with every reaction in
// use, chain initiation included, over given monomers and the attributes the owner carries.
class LiveChains : public FreeRadicalSums {
 protected:
  // An empty list of reactions means all thirteen of the support's, so a scheme with none cannot
  // be asked for this way. A list that is given is taken as it stands, and chain initiation is
  // then off unless named.
  static RunOptions All(int monomers, const char* attributes, Sets extra = {}, Texts reactions = {}) {
    return EveryReaction(monomers, attributes, std::move(extra), std::move(reactions));
  }
};

// The counts of each statement's non-zeros over set sizes, against what its terms add up to.
TEST_F(LiveChains, CountsTheTermsOfEachStatement) {
  struct Case {
    int monomers;
    Texts reactions;
    bool special;  // M1 a monomer of special initiation with one co-initiator
  } cases[] = {
      {1, {}, false},
      {2, {}, true},
      {3, {}, false},
      {2, {"CHAIN-INI", "PROPAGATION"}, false},
      {3, {"CHAIN-INI", "PROPAGATION", "TERM-COMB"}, true},
  };
  for (const Case& k : cases) {
    RunOptions o = All(k.monomers, "SFLOW,ZMOM,SMOM,TMOM,LCB,SCB", {{"DISTRIBUTION", "On"}}, k.reactions);
    if (k.special) {
      // These settings only fill the roles. Special initiation also needs its reaction: the second
      // case has it among all reactions, while the last case lists others only, so there the roles
      // must add no term.
      for (const auto& [path, value] : Sets{{"FR.NCINI", "1"}, {"FR.COINITIATOR(1)", "C"}, {"FR.N_SI", "1"}, {"FR.MONSI(1)", "M1"}})
        o.settings.push_back({path, value});
      o.components.push_back("C");
    }
    Hosted<FRM> h(o);
    ASSERT_EQ(h.Problems(), Texts{}) << k.monomers;
    FRM& m = *h;
    VQ_FRGLOBAL& fr = *m.FR;
    // The sizes are read from the hosted structure, so one formula covers every case: a reaction's
    // set is empty when it is switched off and its terms drop out. For special initiation the
    // reaction, its monomers and the co-initiators are multiplied, so any empty one of the three
    // gives 0.
    auto n = [&](const VQ_Set& set) { return SizeOfSet(set.v()); };
    const int M = n(fr.MONSET), CI = n(fr.CISET), ID = n(fr.IDSET), CTA = n(fr.CTASET), CTS = n(fr.CTSSET), BS = n(fr.BSSET),
              CTM = n(fr.CTMSET), CX = n(fr.CXSET), CTP = n(fr.CTPSET), CP = n(fr.CPSET), TC = n(fr.TCSET), TD = n(fr.TDSET),
              SCB = n(fr.SCBSET), SI = n(fr.SISET) * n(fr.MONSISET) * n(fr.CINISET);
    auto counted = CountedByGroup(m);
    // For two monomers with every reaction in use, one initiator, one agent and one solvent, this
    // is 1 + 4 + 5 + 6 + 6 + 4 = 26. The five entries of decomposition are NRAD, EFF, the
    // efficiency factor, K_ID and CONC.
    EXPECT_EQ(counted[21], (std::vector<int>{1 + 2 * CI * M + 5 * ID + 3 * CTA * M + 3 * CTS * M + 2 * BS * M}));
    EXPECT_EQ(counted[22], std::vector<int>(M, 1 + 2 * CTM * M + 2 * CTA + 2 * CX + BS + 2 * CTS + 2 * CTP * M));
    // Only the first statement of the group is compared, because those after it are the monomers'
    // own and have other counts.
    EXPECT_EQ(counted[25][0], 3 + 2 * M + 2 * CI * M + 10 * SI + (3 * TC + 3 * TD + 3 * CTM + 3 * CP + 4 * CTP) * M * M);
    EXPECT_EQ(counted[26], (std::vector<int>{3 + 2 * M + 2 * CI * M + 10 * SI + (3 * TC + 3 * TD + 3 * CTM + 6 * CP) * M * M}));
    EXPECT_EQ(counted[27], (std::vector<int>{2 + 3 * CI * M + 10 * SI + 3 * CTM * M * M + 3 * TC * M * M}));
    // The number of share terms: one of the loops skips a member that another loop stands on,
    // which leaves M - 1 choices. With one monomer it is 0, with two it is 4 and with three it is
    // 18.
    const int shares = CP * M * M * (M - 1);
    EXPECT_EQ(counted[29], (std::vector<int>{2 + 3 * CI * M + 10 * SI + 3 * CTM * M * M + 5 * CP * M * M + 8 * shares + 5 * TC * M * M}));
    EXPECT_EQ(counted[30], (std::vector<int>{2 + 3 * CI * M + 10 * SI + 3 * CTM * M * M + 7 * CP * M * M + 4 * shares + 5 * TC * M * M}));
    EXPECT_EQ(counted[31], (std::vector<int>{2 + 3 * CTP * M * M}));
    EXPECT_EQ(counted[32], (std::vector<int>{2 + 2 * SCB * M * M}));
    const int propagation = 3 * CP * M * M;
    EXPECT_EQ(counted[34], (std::vector<int>{1 + propagation + 3 * (TD * M * M + CTM * M * M + CTA * M + CTS * M + CX * M) + 2 * BS * M,
                                             1 + propagation + 3 * TC * M * M}));
  }
}

// Two monomers, no special initiation, every reaction in use, one agent, solvent and inhibitor.
TEST_F(LiveChains, CountsTheAttributeRatesOfTwoMonomers) {
  Hosted<FRM> h(All(2, "SFLOW,ZMOM,SMOM,TMOM,LCB,SCB", {{"DISTRIBUTION", "On"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  auto counted = CountedByGroup(*h);
  // Plain numbers here check the formulas of the test above without using the set sizes. Group 29,
  // for instance, is 2 + 6 + 12 + 20 + 32 + 20 = 92: the base, chain initiation, transfer to
  // monomer, propagation, the shares and combination.
  const std::map<int, std::vector<int>> want = {{27, {32}}, {28, {17, 17}}, {29, {92}}, {30, {84}},
                                                {31, {14}}, {32, {10}},     {34, {59, 25}}};
  int equations = 0, nonZeros = 0;
  for (const auto& [g, counts] : want) {
    EXPECT_EQ(counted[g], counts) << g;
    for (int c : counts) ++equations, nonZeros += c;
  }
  EXPECT_EQ(equations, 9);
  EXPECT_EQ(nonZeros, 350);
  EXPECT_EQ(NamesOfGroup(*h, 34), (Texts{"VQ_Eqn81", "VQ_Eqn82"}));
}

// Which statements the served attributes and the distribution switch build, group 33 between.
TEST_F(LiveChains, BuildsTheStatementsTheAttributesAndSwitchSelect) {
  // Each attribute brings its own statement, and VQ_Eqn75 appears once for each of the two
  // monomers. The distribution switch is read without regard to case and adds the last two
  // statements. VQ_Eqn80 is built for several components but listed once, since only consecutive
  // repeats are dropped.
  const Selected cases[] = {
      {"SFLOW,ZMOM", "Off", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn80"}},
      {"SFLOW,ZMOM,TMOM", "ON", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn77", "VQ_Eqn80", "VQ_Eqn81", "VQ_Eqn82"}},
      {"SFLOW,ZMOM,SMOM,SCB", "on", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn76", "VQ_Eqn79", "VQ_Eqn80", "VQ_Eqn81", "VQ_Eqn82"}},
      {"SFLOW,ZMOM,LCB", "off", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn78", "VQ_Eqn80"}},
      {"SFLOW,ZMOM", "OFF", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn80"}},
  };
  ExpectRatesSelected<FRM>(cases, "VQ_Eqn80");
}

// The order of the moments' statements as the attributes and the monomers choose them.
TEST_F(LiveChains, OrdersTheMomentsStatementsByAlternative) {
  // In group 25, carrying LSFLOW replaces the whole set of statements, and without monomers only
  // the one outside the monomers' loop is left. In group 26, LSMOM alone builds nothing, TMOM
  // alone builds one statement, and the two together build a different pair. A single monomer also
  // takes a path of its own in groups 23 and 25.
  const Branch cases[] = {
      {1, "SFLOW,ZMOM", {}, {}, 25, {"VQ_Eqn67", "VQ_Eqn69", "VQ_Eqn70"}},
      {2, "SFLOW,ZMOM", {}, {}, 25, {"VQ_Eqn67", "VQ_Eqn68", "VQ_Eqn68", "VQ_Eqn70", "VQ_Eqn70"}},
      {2, "SFLOW,ZMOM,LSFLOW", {}, {}, 25, {"VQ_Eqn64", "VQ_Eqn65", "VQ_Eqn64", "VQ_Eqn65", "VQ_Eqn66"}},
      {0, "SFLOW,ZMOM", {}, {}, 25, {"VQ_Eqn67"}},
      {0, "SFLOW,ZMOM,LSFLOW", {}, {}, 25, {"VQ_Eqn66"}},
      {2, "SFLOW,ZMOM,LSMOM", {}, {}, 26, {}},
      {2, "SFLOW,ZMOM,TMOM", {}, {}, 26, {"VQ_Eqn73"}},
      {2, "SFLOW,ZMOM,TMOM,LSMOM", {}, {}, 26, {"VQ_Eqn71", "VQ_Eqn72"}},
      {2, "SFLOW,ZMOM,LEFLOW", {}, {}, 24, {"VQ_Eqn56", "VQ_Eqn57", "VQ_Eqn56", "VQ_Eqn57", "VQ_Eqn58", "VQ_Eqn58"}},
      {1, "SFLOW,ZMOM", {}, {}, 23, {"VQ_Eqn51", "VQ_Eqn55"}},
      {2, "SFLOW,ZMOM,TMOM", {}, {}, 23, {"VQ_Eqn51", "VQ_Eqn51", "VQ_Eqn53", "VQ_Eqn54", "VQ_Eqn54"}},
      {2, "SFLOW,ZMOM,SMOM", {}, {}, 23, {"VQ_Eqn51", "VQ_Eqn51", "VQ_Eqn52", "VQ_Eqn54", "VQ_Eqn54"}},
  };
  ExpectBranches<FRM>(cases);
}

// The zeroth moment's two alternatives. Without chain initiation, the owner's attribute form
// counts as it should, but the chain-initiation term of the segment rates fails both passes.
TEST_F(LiveChains, CountsTheZerothMomentsAlternatives) {
  // Propagation alone is passed, so K_CI has no elements. The counts of group 24 can still be
  // compared, because the failure arises in the segment rates and not in this group. A negative
  // count is how a pass reports failure.
  Hosted<FRM> a(All(2, "SFLOW,ZMOM,LEFLOW", {}, {"PROPAGATION"}));
  EXPECT_EQ(CountedByGroup(*a)[24], (std::vector<int>{5, 16, 5, 16, 4, 4}));
  EXPECT_LT(a.top().counted, 0);
  EXPECT_TRUE(ErrorMentions(*a, "K_CI(CI,M1)")) << ::testing::PrintToString(a->Errors());
  EXPECT_LT(BuildOnly(*a), 0);
  EXPECT_TRUE(ErrorMentions(*a, "K_CI(CI,M1)")) << ::testing::PrintToString(a->Errors());
  // The balance of cross-propagation: AMON names M1, so M2 alone gets one.
  Hosted<FRM> b(All(2, "SFLOW,ZMOM", {{"FR.AMON", "M1"}}, {"CHAIN-INI", "PROPAGATION"}));
  ASSERT_EQ(b.Problems(), Texts{});
  EXPECT_EQ(CountedByGroup(*b)[24], (std::vector<int>{10, 2, 6, 6, 3, 3, 3}));
  EXPECT_EQ(NamesOfGroup(*b, 24),
            (Texts{"VQ_Eqn59", "VQ_Eqn60", "VQ_Eqn61", "VQ_Eqn61", "VQ_Eqn62", "VQ_Eqn63", "VQ_Eqn63"}));
  const Texts lists = {"op44", "op0"};
  // Every list in this statement is empty, since only chain initiation and propagation are on.
  // What is left is the skeleton of operators around nine empty lists, 41 tokens in all, with SMU0
  // once and EPS twice as the three non-zeros counted above.
  Texts want = {"op20", "op21", "r100000000", "SMU0", "op21", "r100000000", "op20", "op22", "op35", "op19", "op19", "EPS", "op21"};
  auto add = [&](std::initializer_list<Texts> parts) {
    for (const Texts& p : parts) want.insert(want.end(), p.begin(), p.end());
  };
  add({lists, lists, {"op21", "i4", "op21", "op19"}, lists, lists, {"op19"}, lists, lists, {"op19", "EPS", "op21", "i2", "op19"},
       lists, lists, lists});
  Texts got = Stream(*b, "VQ_Eqn62");
  // Some names arrive with the path of their model in front and are cut to the part after the last
  // dot. A token without a dot is left whole, because npos + 1 is 0.
  for (auto& t : got)
    if (t.rfind("FRMECH", 0) == 0 || t.find(".SMU0") != std::string::npos || t.find(".EPS") != std::string::npos)
      t = t.substr(t.rfind('.') + 1);
  EXPECT_EQ(got.size(), 41u);
  EXPECT_EQ(got, want);
  // With no monomer AMON names, every monomer balances its chains.
  Hosted<FRM> c(All(2, "SFLOW,ZMOM", {{"FR.AMON", "X"}}, {"CHAIN-INI", "PROPAGATION"}));
  ASSERT_EQ(c.Problems(), Texts{});
  EXPECT_EQ(TimesBuilt(*c, "VQ_Eqn59"), 2);
}

// The elements that statements name at a literal index and the owner or the options do not give
// fail both passes, each named once, in the order the equations meet them.
TEST_F(LiveChains, FailsBothPassesNamingAnElementThatIsNotThere) {
  // The first case lacks ZMOM but has chain initiation, and the other two the reverse, so each
  // case meets only one kind of missing element. The attributes of the last two differ to cover
  // both forms of the segment equations.
  const struct {
    const char* attributes;
    Texts reactions;
    Texts missing;
  } cases[] = {
      {"SFLOW", {"CHAIN-INI"},
       {"RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=...,ZMOM)",
        "POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=...,ZMOM)"}},
      {"SFLOW,ZMOM", {"PROPAGATION"}, {"K_CI(CI,M1), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)", "K_CI(CI,M2), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)"}},
      {"SFLOW,ZMOM,LSFLOW", {"INIT-DEC"}, {"K_CI(CI,M1), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)", "K_CI(CI,M2), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)"}},
  };
  for (const auto& k : cases) {
    Texts want;
    for (const std::string& m : k.missing) want.push_back("the equations need " + m);
    Hosted<FRM> h(All(2, k.attributes, {}, k.reactions));
    EXPECT_LT(h.top().counted, 0) << k.attributes;
    // Hosting has already run the counting and the building pass, so the messages are there twice.
    // The errors accumulate: the further build below adds a third round to the same list.
    EXPECT_EQ(h->Errors(), Passes(want, 2));  // counting, then building
    EXPECT_LT(BuildOnly(*h), 0) << k.attributes;
    EXPECT_EQ(h->Errors(), Passes(want, 3));
  }
}

}  // namespace frmech_test
}  // namespace

namespace {
namespace frmech_test {

using namespace frmech_rows;
#undef VQ_FRM_L
#undef VQ_FRM_M
// The table of sums marks its rows with these two macros, and the definitions in force where the
// table is expanded are the ones that count. They must therefore be replaced after the headers are
// included and before kExported. Each now yields a flag and a row, which FRT_EXPORTED takes as two
// arguments through its variadic part.
#define VQ_FRM_L(ROW) false, ROW
#define VQ_FRM_M(ROW) true, ROW
// The iterators named in the table are dropped, because Call works out from the method's signature
// whether it takes none, one or two.
#define FRT_FRM(N, ITERS, ROW) FRT_EXPORTED(FRM, N, ROW)
const Exported<FRM> kExported[] = {VQ_FRMECH_SIGMAS(FRT_FRM)};

// Every exported sum against the host's evaluation of the list it mirrors, found where an
// equation builds that list.
TEST_F(LiveChains, EachSumEqualsTheListItMirrors) {
  // The shared places are already written for this mechanism, so it gives none of its own and the
  // renaming returns the equation's name unchanged. A sum added to the table needs a place in
  // kPlaces and a change to the expected total of 120.
  ExpectEachSumEqualsItsList(kExported, {}, [](const char* eqn) { return std::string(eqn); });
}

}  // namespace frmech_test
}  // namespace
