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

// Declared by hand with C linkage, so the linker matches it by name alone. A changed return type
// or parameter list in the definition would not be caught here, and the two must be kept in step.
// The factory test below passes it on as a plain function pointer.
extern "C" VQ_Container* PVC_FRMECHFactory();

namespace {
namespace pvc_frmech_test {

// An empty fixture whose name becomes the test suite's name. It takes its behaviour from
// LeakGuarded, and the second fixture, PvcChains, derives from it so that both suites run under
// the same guard.
class PvcMechanism : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using PVC = VQ_PVC_FRMECH;
using free_radical_support::NamesOfGroup;
using free_radical_support::RecordsByNumber;

// A configuration on the externals' default objects: monomers M1.. with segments S1.., the
// reaction types switched on by keyword (their code sets filled), the species sets by name.
struct Config {
  // The order of the fields matters, because SkipsTheLoopsOverEmptySets fills a Config by
  // position, from the count of monomers through to the chain initiation switch. A field moved or
  // inserted in the middle would shift those values. The count k names the monomers M1 to Mk and
  // pairs them with segments S1 to Sk.
  int monomers = 2;
  // Pairs of keyword and switch value, such as {"PROPAGATION", "Hide"}. The value goes through to
  // the REACTION element as written, so mixed case like "hIdE" reaches the mechanism unchanged.
  Sets reactions = {};
  // Being a std::map, this is walked in the alphabetical order of the role names and not in the
  // order a test writes them. That order decides where the species land in the component list, and
  // so which instance of a component's equation is which.
  std::map<std::string, Texts> roles = {};  // "INISET" -> {"I"}, ...
  // Settings by path, applied last. One whose path is already set takes that setting's place, and
  // one with a new path is added at the end.
  Sets extra = {};
  // Components that belong to no role. They come last in the component list.
  Texts more = {};
  // The polymer's attributes, the segments' among them ("SFLOW", "LEFLOW", "LSFLOW") in SEGATTS,
  // the others in ATTS; chain initiation switched on unless the reactions set it.
  const char* attributes = "SFLOW,ZMOM";
  // Tests turn this off when they need the chain initiation set to be truly empty. Leaving
  // CHAIN-INI out of the reactions is not enough, because Given() then adds it with "Yes".
  bool chainInitiation = true;
};

// From a reaction keyword to the code that stands both in the name of its set and as the set's one
// member: "INIT-CAT" fills "IDCSET" with "IDC". Given() looks keywords up with at(), so a keyword
// missing here throws instead of leaving a set silently empty. PvcChains::All() also takes its
// full list of reaction types from these keys, so a new entry joins those tests too.
const std::map<std::string, std::string> kCodes = {
    {"INIT-DEC", "ID"},    {"INIT-SP", "SI"},     {"CHAIN-INI", "CI"}, {"PROPAGATION", "CP"}, {"CHAT-MON", "CTM"},
    {"TERM-COMB", "TC"},   {"TERM-DIS", "TD"},    {"CHAT-AGENT", "CTA"}, {"INHIBITION", "CX"}, {"INIT-CAT", "IDC"},
    {"CHAT-POL", "CTP"},   {"CHAT-SOL", "CTS"},   {"B-SCISSION", "BS"}, {"SC-BRANCH", "SCB"}};

// Turns a Config into run options. It collects paths and values in one list and component names in
// another: first the attributes, then monomers with their segments, the roles, the reactions, and
// finally the overrides. The overrides must come after all the rest, since they replace what the
// earlier steps put in.
RunOptions Given(const Config& c) {
  Texts components, monomers, segments, atts, segatts;
  auto join = [](const Texts& t) {
    std::string out;
    for (const auto& x : t) out += (out.empty() ? "" : ",") + x;
    return out;
  };
  // Splits the attribute list at its commas. With "SFLOW,ZMOM" the first turn takes 5 characters
  // and erases 6, leaving "ZMOM". The second finds no comma, so min() turns npos into the size 4,
  // and erase() clips its count of 5 to what is left, which ends the loop.
  for (std::string rest = c.attributes; !rest.empty();) {
    const std::size_t comma = std::min(rest.find(','), rest.size());
    const std::string x = rest.substr(0, comma);
    rest.erase(0, comma + 1);
    (x == "SFLOW" || x == "LEFLOW" || x == "LSFLOW" ? segatts : atts).push_back(x);
  }
  // The full list goes to POLYATTSEL while its two parts go to SEGATTS and ATTS. A test that
  // overrides POLYATTSEL alone therefore makes the selection disagree with the parts, which
  // several tests below use to take away a single scale.
  Sets sets = {{"POLYATTSEL", c.attributes}, {"SEGATTS", join(segatts)}, {"ATTS", join(atts)}};
  for (int k = 1; k <= c.monomers; ++k) {
    const std::string m = "M" + std::to_string(k), seg = "S" + std::to_string(k);
    monomers.push_back(m);
    segments.push_back(seg);
    components.push_back(m);
    sets.push_back({"SEGMON(" + m + ")", seg});
  }
  // Without monomers, MONSET and SEGMENTS are not mentioned at all, rather than being set to
  // nothing. A test may then name its own through the extra settings, as the one with "VCM" does.
  if (!monomers.empty()) {
    sets.push_back({"MONSET", join(monomers)});
    sets.push_back({"SEGMENTS", join(segments)});
  }
  for (const auto& [role, names] : c.roles) {
    sets.push_back({role, join(names)});
    for (const auto& x : names) components.push_back(x);
  }
  // A copy, because the Config is const and the default chain initiation may have to be added to
  // the list.
  Sets reactions = c.reactions;
  // The default is added only if the test does not name CHAIN-INI at all. An explicit "Hide" or
  // "No" counts as naming it and is left alone.
  if (c.chainInitiation && std::none_of(reactions.begin(), reactions.end(), [](const auto& r) { return r.first == "CHAIN-INI"; }))
    reactions.push_back({"CHAIN-INI", "Yes"});
  for (const auto& [keyword, value] : reactions) {
    sets.push_back({"REACTION(" + keyword + ")", value});
    // A hidden reaction still gets its code set filled, so its loops run and build the hidden form
    // of the equations. Just the exact text "No", or leaving the keyword out, keeps the set
    // unfilled. The comparison is case-sensitive.
    if (value != "No") sets.push_back({kCodes.at(keyword) + "SET", kCodes.at(keyword)});
  }
  // Further settings, each in place of the one above of the same path.
  for (const auto& e : c.extra) {
    // Replacing in place keeps one setting per path. When the extra settings name a path twice,
    // the later one wins, because the second search finds what the first one put in.
    // PvcChains::All() relies on this for A_SI.
    auto same = std::find_if(sets.begin(), sets.end(), [&](const auto& x) { return x.first == e.first; });
    if (same != sets.end()) same->second = e.second;
    else sets.push_back(e);
  }
  components.insert(components.end(), c.more.begin(), c.more.end());
  return Options(sets, components);
}

// The counts fit the positions checked below: 10 globals fill places 1 to 10, 109 externals places
// 11 to 119, and the remaining 40 members places 120 to 159. The positions in the table count from
// 1, so the lookup subtracts one. Adding or moving a member in the mechanism's table shifts each
// place after it.
TEST_F(PvcMechanism, RegistersItsMembersInTheTablesOrder) {
  PVC m;
  auto [names, kinds, described] = free_radical_support::RegistrationsOf(m);
  // This has to stop the test on failure, because the loop below indexes the list up to element
  // 158.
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
  // The identifier holds a tab and a version after the name. The two checks that follow show that
  // the comparison ignores case but wants the whole identifier: the name without its version is
  // refused.
  EXPECT_STREQ(PVC::VQ_ContainerId(), "Model PVC_FRMECH\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("model pvc_frmech\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model PVC_FRMECH"));
  // Constructed with false, the mechanism registers no properties. The copy test uses such an
  // object as its target.
  PVC bare(false);
  EXPECT_TRUE(bare.Properties().empty());
}

TEST_F(PvcMechanism, CopiesTheBookkeepingAndEveryMembersValue) {
  Config c;
  c.reactions = {{"PROPAGATION", "Yes"}};
  Hosted<PVC> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  // These three values differ from the ones the assignments give, so finding them in the copy
  // proves that they came from this object and not from a start value.
  h->RMIN.SetCurrentValue(0.25);
  h->LAM2.SetCurrentValue(7.0);
  h->K_CP("CP", "M1", "M2").SetCurrentValue(5.0);
  PVC copy(false);
  copy = *h;
  EXPECT_EQ(copy.GroupBase(), h->GroupBase());
  EXPECT_EQ(copy.LocalEqnCount(), h->LocalEqnCount());
  // Guards the comparisons around it: two counts of zero would be equal as well, and would say
  // nothing about copying.
  EXPECT_GT(copy.LocalEqnCount(), 0);
  EXPECT_EQ(copy.LocalNZCount(), h->LocalNZCount());
  EXPECT_DOUBLE_EQ(copy.RMIN.v(), 0.25);
  EXPECT_DOUBLE_EQ(copy.RGAS.v(), 8.31439e-6);
  EXPECT_DOUBLE_EQ(copy.LAM2.v(), 7.0);
  // An array copies the elements that both hold.
  Hosted<PVC> other(Given(c));
  *other = *h;
  EXPECT_DOUBLE_EQ(other->K_CP("CP", "M1", "M2").v(), 5.0);
  // The other element still has 1e6, the start value that assignment 28 gives each K_CP element,
  // so copying the changed element did not spread its value to its neighbours.
  EXPECT_DOUBLE_EQ(other->K_CP("CP", "M2", "M1").v(), 1e6);
}

TEST_F(PvcMechanism, FactoryKeepsNothingWithoutMemoryOrWhenConstructionThrows) {
  free_radical_support::ExpectFactoryKeepsNothing<PVC>(PVC_FRMECHFactory);
}

// Each record is text made of the statement's number, the element and its value, gathered by
// number. The nine scale statements run from 11 to 19 in a fixed order of keys. The selection here
// holds SFLOW, ZMOM and LSMOM, so 11, 12 and 19 succeed while keys such as SMOM at 13 are recorded
// as refused.
TEST_F(PvcMechanism, AssignsTheScalesConstantsAndStartValues) {
  Config c;
  c.reactions = {{"PROPAGATION", "Yes"}, {"INIT-DEC", "Yes"}};
  c.roles = {{"INISET", {"I"}}};
  // Only the selection is widened. ATTS and SEGATTS still follow the default attributes, so LSMOM
  // gets a scale here without being an attribute that the polymer carries.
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
  // Indexing the map gives an empty list for a number with no record, which is what cases 24 and
  // 30 expect, as their reactions are off. It also adds that number as a key, but the numbers used
  // stop at 75, so the check on the last key still shows that nothing higher was recorded.
  for (const auto& k : cases) EXPECT_EQ(r[k.n], k.records) << k.n;
  EXPECT_EQ(r.rbegin()->first, 75);
}

// Compares whether each value was recorded as an integer or not. Statement 24 passes the filter
// but is absent from the expected list, because special initiation is off and its loop is empty; a
// record from it would add a pair and fail the test. One monomer and one initiator keep 22 and 23
// to a single record each.
TEST_F(PvcMechanism, RecordsTheKindOfEachValue) {
  Config c;
  c.monomers = 1;
  c.reactions = {{"INIT-DEC", "Yes"}};
  c.roles = {{"INISET", {"I"}}};
  std::vector<std::pair<int, int>> kinds;
  Hosted<PVC> h(Given(c));
  vq_runtime::SetLogging(true);
  // Logging is switched on after the host is set up and the log is emptied, so that the records
  // read below come from this one round. Afterwards it is switched off and emptied again, because
  // the log is shared state that would otherwise leak into later tests.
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
    // The statements that must leave no record at all. The loop below requires each other number
    // from 1 to 75 to leave at least one, so a statement that wrongly falls silent is caught as
    // well.
    std::set<int> none;
  } cases[] = {
      {"no monomer", {0, {{"INIT-DEC", "Yes"}, {"PROPAGATION", "Yes"}}, {{"INISET", {"I"}}}, {}, {}, "SFLOW,ZMOM", false},
       {22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
        52, 53, 64, 65}},
      {"no decomposition", {1, {{"PROPAGATION", "Yes"}}, {{"INISET", {"I", "J"}}}, {}, {}, "SFLOW,ZMOM", false},
       {23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47}},
  };
  // In the case without monomers, 23 is not listed as silent, since it loops over reaction codes
  // and initiators and needs no monomer. In the second case it is silent although two initiators
  // are given, because the set of decomposition codes is empty and an empty outer set ends the
  // whole nest.
  for (const Case& k : cases) {
    auto r = RecordsByNumber<PVC>(Given(k.config), 75);
    for (int n = 1; n <= 75; ++n) EXPECT_EQ(r.count(n), k.none.count(n) ? 0u : 1u) << k.label << " " << n;
  }
  // The opposite of the cases above: one decomposition code over two initiators gives two records
  // under the single number 23, in the order of the set.
  Config two;
  two.monomers = 0;
  two.reactions = {{"INIT-DEC", "Yes"}};
  two.roles = {{"INISET", {"I", "J"}}};
  EXPECT_EQ(RecordsByNumber<PVC>(Given(two), 75)[23], (Texts{"23 K_ID(ID,I)=10", "23 K_ID(ID,J)=10"}));
}

// The components are I1, PVC, VCM and H2O, in that order, since the roles go in before the extra
// ones. Four components give four instances of VQ_Eqn1. The first three belong to the initiators,
// the polymers and the monomers, so H2O alone gets VQ_Eqn2.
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
  // Each row gives a label, the switches, the roles, the group, the equations in build order and
  // their non-zeros. Two monomers and one code give four pairs, hence four propagation equations.
  // Where a family includes a rate for the species itself, that rate follows the species' own
  // constants: with C1 and C2 hidden, VQ_Eqn6 twice and VQ_Eqn7 once, then the same again. A
  // switched-off family with a species still builds one equation for each species.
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
  // One row per reaction type. The head holds the factors on the two sides, and their ratio is
  // 3600 throughout: 0.0036 over 1e-6, 3.6 over 0.001, 3.6e-9 over 1e-12. The size tells the
  // shapes apart. The full form has 29 tokens; it loses two when the left side has no factor, as
  // in decomposition, and two when there is no gel category, as in chain initiation.
  struct Case {
    const char* keyword;
    const char* eqn;
    std::map<std::string, Texts> roles;
    std::size_t size;
    Texts head;
    // The last token of the equation. Types without a gel category end on their own reference
    // temperature element, TR_CI, TR_CX or TR_BS, instead of an element of GF.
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
    // Stops the test before the next lines take iterators past the head and read the last token,
    // neither of which is valid on a shorter stream.
    ASSERT_EQ(s.size(), k.size) << k.keyword << ::testing::PrintToString(s);
    EXPECT_EQ(Texts(s.begin(), s.begin() + static_cast<long>(k.head.size())), k.head) << k.keyword;
    EXPECT_EQ(s.back(), k.gel) << k.keyword;
  }
}

// The law over the holder's data, its pressure term and temperature, and the pair order.
TEST_F(PvcMechanism, BuildsTheLawOverTheHoldersDataInPairOrder) {
  // Streams are in prefix order, with an operator ahead of its operands, so the expected list
  // reads from the outermost operator inwards. Changing the nesting of the law changes this list
  // even where the value stays the same.
  Config c;
  c.reactions = {{"PROPAGATION", "Yes"}};
  Hosted<PVC> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "VQ_Eqn15", 0),
            (Texts{"op20", "op21", "r9.9999999999999995e-07", "K_CP(CP,M1,M1)", "op21", "r0.0035999999999999999", "op21", "op21",
                   "K0_CP(CP,M1,M1)", "op36", "op15", "op21", "op22", "op19", "AE_CP(CP,M1,M1)", "op21", "r0.0001", "op21", "P",
                   "AV_CP(CP,M1,M1)", "RGAS", "op20", "op22", "i1", "TK", "op22", "i1", "TR_CP(CP,M1,M1)", "GF(PROPAGATION)"}));
  const char* pairs[] = {"K_CP(CP,M1,M1)", "K_CP(CP,M1,M2)", "K_CP(CP,M2,M1)", "K_CP(CP,M2,M2)"};
  // Token 3 is the constant itself, after two operators and the left factor. The instances show
  // that the second index runs fastest: M1 with M1, M1 with M2, then the same for M2.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Stream(*h, "VQ_Eqn15", k)[3], pairs[k]) << k;
  // The species rows walk the monomer outside the reaction when built.
  Config a;
  // The agent's rate is one equation with a list inside, opened by op44 and closed by op0, holding
  // one product per monomer. So the monomers are walked within the equation here, while the
  // constants above have one equation for each pair.
  a.reactions = {{"CHAT-AGENT", "Yes"}};
  a.roles = {{"AGSET", {"G"}}};
  Hosted<PVC> g(Given(a));
  ASSERT_EQ(g.Problems(), Texts{});
  EXPECT_EQ(Stream(*g, "VQ_Eqn21"),
            (Texts{"op20", "op21", "r100000000", "RATES(G)", "op21", "r-100000000", "op44", "op21", "op21", "K_CTA(CTA,M1,G)",
                   "CONC(G)", "MU0(M1)", "op21", "op21", "K_CTA(CTA,M2,G)", "CONC(G)", "MU0(M2)", "op0"}));
}

TEST_F(PvcMechanism, ConsumesACoInitiatorOnlyAboveTheThreshold) {
  // The test is strict: the rate takes its full form VQ_Eqn9 when A_SI is greater than RMIN, and
  // VQ_Eqn10 otherwise, equality included. RMIN starts at 1e-5, so the value 1e-6 in the second
  // case falls below it without RMIN being set.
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
  // The last count is 15: one for the rate itself and seven for each of the two monomers, namely
  // K_SI, two concentrations, HNU_SI and the three exponents A_SI, B_SI and C_SI.
  EXPECT_EQ(CountedByGroup(*h)[4], (std::vector<int>{9, 9, 1 + 7 * 2}));
  const Texts special{"op21", "op21", "K_SI(SI,M1,C)", "op24", "op19", "r1.0000000000000001e-05", "CONC(C)", "A_SI",
                      "op21", "op24", "op19", "r1.0000000000000001e-05", "CONC(M1)", "B_SI", "op24", "op19",
                      "r1.0000000000000001e-05", "HNU_SI", "C_SI"};
  const Texts c9 = Stream(*h, "VQ_Eqn9");
  // Seven tokens are skipped: the operators, factors and the rate ahead of the list's first item.
  // What is compared is the item for M1. In it 1e-5 stands beside each concentration under its
  // exponent, and both concentrations are read together with HNU_SI.
  EXPECT_EQ(Texts(c9.begin() + 7, c9.begin() + 7 + static_cast<long>(special.size())), special);
  // Not a number is not above it.
  h->RMIN.SetCurrentValue(std::nan(""));
  // The branch is chosen from the current value each time the equations are walked, so the count
  // has to be redone after RMIN changes and before building. A comparison with a NaN is false,
  // which leads to VQ_Eqn10.
  EXPECT_GT(h->SetUpEquations(), 0);
  EXPECT_GT(BuildOnly(*h), 0);
  EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn10"), 1);
  // A threshold that moves between counting and building fails the build.
  h->RMIN.SetCurrentValue(1e-5);
  // Counted with 1e-5, the rate is VQ_Eqn9 with 15 non-zeros. With RMIN raised to 2 the same test
  // picks VQ_Eqn10 with one. The build must then report failure and name RMIN, so a value used to
  // choose a branch has to hold still between the two passes.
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
  // The balance starts with the sum itself. The loop at the end of this test shows the contrast:
  // the other equations sampled there start with op20 or op1.
  EXPECT_EQ(m[0], "op19");
  EXPECT_EQ(Texts(m.begin(), m.begin() + 5), (Texts{"op19", "op19", "op44", "op21", "op21"}));
  auto g = CountedByGroup(*h);
  // The terms add up to 14: seven for special initiation, three for chain initiation, three for
  // propagation and one more. In the next two groups, 4 is RPOLY and the scale plus a weight and a
  // segment rate for one monomer, and 5 is one plus a rate and a weight for each of the species C
  // and I.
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

// What the holder must give: without it both passes fail naming member and index, each element
// that is not there once.
TEST_F(PvcMechanism, FailsBothPassesWithoutTheHoldersElements) {
  // Each row breaks one agreement between the settings. POLYATTSEL, for instance, loses SFLOW
  // while SEGATTS keeps it, so the segment rate exists but its scale does not. With SEGATTS
  // replaced by LSFLOW two elements are missing, and they are reported in the order the equations
  // meet them.
  struct Case {
    const char* label;
    Sets extra;
    Texts more;
    Texts missing;
  } cases[] = {
      {"no scale", {{"POLYATTSEL", "ZMOM"}}, {}, {"POLSCALES(SFLOW)"}},
      // The segment attributes the holder gives lack "SFLOW", and its scales "LSFLOW".
      {"no segment rate", {{"SEGATTS", "LSFLOW"}}, {}, {"RSEG(S1,SFLOW)", "POLSCALES(LSFLOW)"}},
      {"segment unknown", {{"SEGMON(M1)", "S9"}}, {}, {"RSEG(S9,SFLOW)"}},
  };
  for (const Case& k : cases) {
    Config c;
    c.monomers = 1;
    c.extra = k.extra;
    c.more = k.more;
    Hosted<PVC> h(Given(c));
    // Read from the host, where each missing element is listed once. The mechanism's own Errors()
    // holds one entry for each pass, as FailsBothPassesNamingAnElementThatIsNotThere checks
    // further down.
    const Texts errors = h.host().Errors();
    ASSERT_EQ(errors.size(), k.missing.size()) << k.label << ::testing::PrintToString(errors);
    for (std::size_t i = 0; i < errors.size(); ++i)
      EXPECT_NE(errors[i].find("need " + k.missing[i]), std::string::npos) << k.label << errors[i];
  }
  // A species outside the component list has no rate, nor weight, which the list must take; and a
  // selection the user gives the set itself, with no "ZMOM", is no option's: no hint names one.
  RunOptions o = Options({{"POLYATTSEL", "SFLOW"}, {"INISET", "I"}}, {"A"});
  Hosted<PVC> h(o);
  const std::string where = "VQ_PVC_FRMECH: the equations need ";
  const std::string component = ", which does not exist: it needs I as a component (--components ...,I)";
  EXPECT_EQ(h.host().Errors(), (Texts{where + "RATES(I)" + component, where + "MWS(I)" + component,
                                      where + "RSCALAR(ZMOM), which does not exist",
                                      where + "POLSCALES(ZMOM), which does not exist"}));
}

// A holder of the mechanism as FRM: a handle of its own under each name of the mechanism's
// handles, which the runtime links by name in turn (run alone, to their default objects), and the
// bindings of the arrays the equations below address.
#define PVC_HOLDER_ONLY_EXTERNAL(R, TYPE, NAME) R(EXTERNAL, TYPE, NAME)
// The three variants for the other kinds expand to nothing, so just the EXTERNAL rows of the
// mechanism's table survive. The holder thus gets a handle for each of the mechanism's 109
// externals without a second list to keep in step.
#define PVC_HOLDER_ONLY_GLOBAL(...)
#define PVC_HOLDER_ONLY_MEMBER(...)
#define PVC_HOLDER_ONLY_ARRAY(...)
// Chooses a variant by pasting the row's kind onto the prefix. A new kind of row in the
// mechanism's table needs a PVC_HOLDER_ONLY_ variant of its own, or the holder will not compile.
#define PVC_HOLDER_PICK(R, KIND, TYPE, NAME, ...) PVC_HOLDER_ONLY_##KIND(R, TYPE, NAME)
#define PVC_HOLDER_VQ_DECLARE_ROW(...) PVC_HOLDER_PICK(VQ_DECLARE_ROW, __VA_ARGS__)
#define PVC_HOLDER_VQ_INFO_ROW(...) PVC_HOLDER_PICK(VQ_INFO_ROW, __VA_ARGS__)
#define PVC_HOLDER_VQ_REGISTER_ROW(...) PVC_HOLDER_PICK(VQ_REGISTER_ROW, __VA_ARGS__)
#define PVC_HOLDER_VQ_DIMS_ROW(...) PVC_HOLDER_PICK(VQ_DIMS_ROW, __VA_ARGS__)
#define PVC_HOLDER_VQ_TYPE_ROW(...) PVC_HOLDER_PICK(VQ_TYPE_ROW, __VA_ARGS__)
// Pastes the name of the row macro it is given onto PVC_HOLDER_ and runs the mechanism's table
// through the result, so each row macro that VQ_CONTAINER applies needs one of the wrappers above.
// The mechanism itself follows as the last member, FRM, after the handles that it will be linked
// to.
#define PVC_HOLDER_MEMBERS(ROW) VQ_PVC_FRMECH_MEMBERS(PVC_HOLDER_##ROW) ROW(MEMBER, VQ_PVC_FRMECH, FRM, nullptr)

// A holder with no assignments or equations of its own, so any equation or error seen through it
// comes from the mechanism it holds.
class PvcHolder : public VQ_Frame<PvcHolder, VQ_GENERICMODEL> {
  VQ_CONTAINER(PvcHolder, "Model", "PVCHOLDER", PVC_HOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
  // The base class goes first, then the arrays are bound to their sets. The bindings cover what
  // the first half of the next test needs; POLSEG is not among them, which the second half uses.
  // An equation that addresses a further array needs its binding added here.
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
    (*RSCALAR).SetDim(*ATTS);
  }
};

TEST_F(PvcMechanism, ReachesItsHoldersMembersByName) {
  RunOptions o = Options({{"POLYATTSEL", "SFLOW,ZMOM"}, {"ATTS", "ZMOM"}, {"MONSET", "M1"}, {"CPSET", "CP"}, {"CISET", "CI"},
                          {"ALLREACTIONS", "PROPAGATION,CHAIN-INI"}, {"REACTION(PROPAGATION)", "Yes"},
                          {"REACTION(CHAIN-INI)", "Hide"}, {"ALLGELSET", "PROPAGATION"}, {"SEGMENTS", "S1"},
                          {"SEGATTS", "SFLOW"}, {"SEGMON(M1)", "S1"}, {"K0_CP(CP,M1,M1)", "2.5"}},
                         {"M1", "W"});
  Hosted<PvcHolder> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  PVC& frm = h->FRM;
  // Compares addresses, not values: the mechanism's handle and the holder's must lead to the same
  // object. Equal contents would also pass with two separate copies, and a later change in the
  // holder would then not reach the mechanism.
  EXPECT_EQ(&*frm.MONSET, &*h->MONSET);
  EXPECT_EQ(&*frm.K0_CP, &*h->K0_CP);
  EXPECT_DOUBLE_EQ((*frm.K0_CP)("CP", "M1", "M1").v(), 2.5);
  EXPECT_EQ(NamesOfGroup(frm, 6), Texts{"VQ_Eqn15"});
  // Of the two components, M1 is a monomer, so W is the one that gets the zero rate.
  EXPECT_EQ(NamesOfGroup(frm, 2), Texts{"VQ_Eqn2"});
  // Held, it leaves its holder's sets as the holder has them.
  EXPECT_EQ((*h->ALLREACTIONS).v().Display(), "PROPAGATION,CHAIN-INI");
  // A holder that does not give the segments' attributes fails both passes at the first bulk
  // moment that reads them.
  RunOptions p = o;
  // REACTION is dimensioned over ALLREACTIONS, so the new keyword must be listed there before
  // REACTION(CHAT-POL) can take a value. The options are a copy, and the first holder is not
  // affected.
  for (auto& setting : p.settings)
    if (setting.path == "ALLREACTIONS") setting.value = "PROPAGATION,CHAIN-INI,CHAT-POL";
  p.settings.push_back({"CTPSET", "CTP"});
  // Hidden is enough: the code set is filled, so the bulk moments are built whatever form the rate
  // constants take. They read POLSEG, which this holder does not bind, and a single error names
  // it.
  p.settings.push_back({"REACTION(CHAT-POL)", "Hide"});
  Hosted<PvcHolder> g(p);
  const Texts errors = g.host().Errors();
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("POLSEG(S1,SFLOW)"), std::string::npos) << errors[0];
}

}  // namespace pvc_frmech_test
}  // namespace

namespace {
namespace pvc_frmech_test {

using free_radical_support::At;
using free_radical_support::ListValue;
using free_radical_support::Randomise;

// The moments, attribute rates and distribution parameters: every reaction type in use, one of
// each role, over given monomers and polymers, the attributes the polymer carries and further
// settings.
class PvcChains : public PvcMechanism {
 protected:
  // Puts every reaction type and one species of each role in use unless the caller narrows the
  // reactions. An empty list of reactions means all of them, so "none" cannot be asked for this
  // way. The attributes are kept as a pointer, so the text passed must outlive the Config, as
  // string literals do.
  static Config All(int monomers, const char* attributes, Sets extra = {}, Texts reactions = {}, Texts polymers = {"POL"}) {
    Config c;
    c.monomers = monomers;
    if (reactions.empty())
      for (const auto& [keyword, code] : kCodes) reactions.push_back(keyword);
    for (const auto& k : reactions) c.reactions.push_back({k, "Yes"});
    c.roles = {{"INISET", {"I"}}, {"CINISET", {"C"}}, {"AGSET", {"G"}}, {"INHSET", {"H"}},
               {"SOLSET", {"V"}}, {"CATSET", {"K"}}, {"POLYMER", polymers}};
    c.extra = std::move(extra);
    // Added after the caller's settings, so it overrides an A_SI given there. With the start value
    // of 1e-5 for RMIN it selects the full rate of special initiation, VQ_Eqn9, whose list several
    // tests read.
    c.extra.push_back({"A_SI", "1"});
    c.attributes = attributes;
    return c;
  }
  // A case of the fixture's mechanism: its monomers, attributes, further settings, reactions
  // (none: every one) and polymers.
  struct Chains {
    int monomers;
    const char* attributes;
    Sets extra = {};
    Texts reactions = {};
    Texts polymers = {"POL"};
    std::string Label() const { return std::to_string(monomers) + " " + attributes; }
  };
  static Config All(const Chains& c) { return All(c.monomers, c.attributes, c.extra, c.reactions, c.polymers); }
  // All nine attributes, which selects the branch of rates for the chain ends and first moments.
  // The shorter list below lacks LSMOM, LEFLOW and LSFLOW, which selects the balances that take
  // the place of those rates. Between them the two reach both sides of each of these branches.
  static constexpr const char* kEvery = "SFLOW,ZMOM,SMOM,TMOM,LSMOM,LCB,SCB,LEFLOW,LSFLOW";
  static constexpr const char* kBalances = "SFLOW,ZMOM,SMOM,TMOM,LCB,SCB";
};

// The counts of statements 48 to 81 by group, as their terms add up over the sizes of the sets
// and the branches the attributes, the switch and the monomers choose.
std::map<int, std::vector<int>> Expected(PVC& m) {
  // An independent count of non-zeros, built from set sizes alone. It counts each appearance of a
  // variable, not distinct ones. The balance VQ_Eqn59 with two monomers names F(M2) three times
  // and K_CP(CP,M2,M2) twice, and its ten appearances give the 5 * M used below. A term added to
  // an equation must be added here as well.
  auto n = [&](VQ_STRINGSET& set) { return SizeOfSet(set.v()); };
  auto in = [&](VQ_STRINGSET& set, const char* x) { return InSet(x, set.v()) != 0; };
  const int M = n(*m.MONSET), P = n(*m.POLYMER), CI = n(*m.CISET), SI = n(*m.SISET), CINI = n(*m.CINISET),
            CTM = n(*m.CTMSET), CP = n(*m.CPSET), TC = n(*m.TCSET), TD = n(*m.TDSET), CTA = n(*m.CTASET), AG = n(*m.AGSET),
            CX = n(*m.CXSET), INH = n(*m.INHSET), BS = n(*m.BSSET), CTS = n(*m.CTSSET), SOL = n(*m.SOLSET),
            CTP = n(*m.CTPSET), SCB = n(*m.SCBSET), ID = n(*m.IDSET), INI = n(*m.INISET), M2 = M * M;
  // Two sets derived from the monomers: those left after AMON is taken out, which get a balance
  // each, and those that are also components, which get a fraction each. With M1 and M2 and AMON
  // naming M1, the first has one member.
  VQ_StrSetValue others((*m.MONSET).v()), components((*m.MONSET).v());
  others -= (*m.AMON).v();
  components *= m.ComponentList().Components().v();
  std::map<int, std::vector<int>> g;
  // Appends the same count several times, so the order of the calls is the expected order of the
  // equations in the group. Zero times leaves an empty list, which compares equal to a group with
  // no equations.
  auto add = [&](int group, int times, int count) { g[group].insert(g[group].end(), times, count); };
  add(20, P, 4);
  // With two monomers, one code per reaction and one species per role this is 1 + 4 + 5 + 6 + 6 +
  // 4 = 26. With all sets empty just the 1 remains, as the example of two components shows.
  add(21, 1, 1 + 2 * CI * M + 5 * ID * INI + 3 * CTA * M * AG + 3 * CTS * M * SOL + 2 * BS * M);
  add(22, M, 1 + 2 * CTM * M + 2 * CTA * AG + 2 * CX * INH + BS + 2 * CTS * SOL + 2 * CTP * M);
  // The whole group depends on transfer to polymer. Its last line gives each monomer's fraction: 2
  // + M with several monomers, but a single variable when there is one, whose fraction is fixed at
  // one.
  if (CTP) {
    add(23, M * P, 5);
    if (in(*m.ATTS, "SMOM")) add(23, P, 5);
    if (in(*m.ATTS, "TMOM")) add(23, P, 5);
    add(23, M, M > 1 ? 2 + M : 1);
  }
  if (in(*m.SEGATTS, "LEFLOW")) {
    // The ties to the polymers and the rate alternate monomer by monomer, so both calls stand
    // inside the loop. For two monomers and two polymers the counts run 5, 5, rate, 5, 5, rate,
    // followed by one per monomer. With every reaction on, each rate is 4 + 3 + 7 + 6 + 12 + 6 + 6
    // + 8 = 52.
    for (int k = 0; k < M; ++k) {
      add(24, P, 5);
      add(24, 1, 4 + 3 * CI + 7 * SI * CINI + 3 * CTM * M + 6 * CP * M + 3 * TC * M + 3 * TD * M + 4 * SCB * M);
    }
    add(24, M, 2 + M);
  } else {
    add(24, SizeOfSet(others) * CP, 5 * M);
    add(24, 1, M);
    add(24, SizeOfSet(components), 2 + M);
    // The radical total is one equation for all monomers, so its terms grow with the square of
    // their number. With two monomers and everything on it is 1 + 18 + 24 + 24 + 5 + 14 = 86; with
    // no reactions feeding it, the 1 for SMU0 is left.
    add(24, 1, 1 + 9 * CX * M * INH + 6 * TC * M2 + 6 * TD * M2 + 5 * ID * INI + 7 * SI * M * CINI);
    add(24, M, 3);
  }
  if (in(*m.SEGATTS, "LSFLOW")) {
    for (int k = 0; k < M; ++k) {
      add(25, P, 5);
      add(25, 1, 2 + 3 * CI + 7 * SI * CINI + 3 * CTM * M + 3 * CP * M);
    }
    add(25, 1, 1 + M);
  } else {
    add(25, 1, 3 + 2 * M + 3 * TC * M2 + 3 * TD * M2 + 2 * CI * M + 7 * SI * M * CINI + 3 * CTM * M2 + 3 * CP * M2 + 4 * CTP * M2);
    // With one monomer its share of propagation is fixed and a single variable is counted. With
    // two and one propagation code each share counts 1 + 12 + 6 = 19.
    add(25, M, M > 1 ? 1 + 3 * CP * M2 + 3 * CP * M : 1);
    add(25, M, 3);
  }
  const int initiation = 3 * CI * M + 7 * SI * M * CINI + 3 * CTM * M2;
  // Carrying LSMOM without TMOM builds nothing in this group. TMOM opens it, and LSMOM then
  // decides between the ties with the full rate and the one balance.
  if (in(*m.ATTS, "TMOM")) {
    if (in(*m.ATTS, "LSMOM")) {
      add(26, P, 5);
      // The term 8 * CP * M2 * M * (M - 1) stands for the shared products: with two monomers there
      // are 4 * 2 * 1 = 8 items of eight variables, 64 in all. The whole equation then has 160
      // with every reaction on. As this term grows with the fourth power of the number of
      // monomers, it soon outweighs the rest.
      add(26, 1, 2 + initiation + 5 * CP * M2 + 8 * CP * M2 * M * (M - 1) + 3 * M + 3 * M2 + M2 * TC + M2 * TD + 4 * CTP * M2);
    } else {
      add(26, 1, 3 + 2 * M + 3 * TC * M2 + 3 * TD * M2 + 2 * CI * M + 7 * SI * M * CINI + 3 * CTM * M2 + 6 * CP * M2);
    }
  }
  add(27, 1, 2 + initiation + 3 * TC * M2);
  add(28, M, 5 + 7 * SI * CINI + 3 * CTM * M + 3 * CP * M);
  if (in(*m.ATTS, "SMOM")) add(29, 1, 2 + initiation + 5 * CP * M2 + 8 * CP * M2 * (M - 1) + 5 * TC * M2);
  if (in(*m.ATTS, "TMOM")) add(30, 1, 2 + initiation + 7 * CP * M2 + 4 * CP * M2 * (M - 1) + 5 * TC * M2);
  if (in(*m.ATTS, "LCB")) add(31, 1, 2 + 3 * CTP * M2);
  if (in(*m.ATTS, "SCB")) add(32, 1, 2 + 2 * SCB * M2);
  // The switch is compared without regard to case, so "on", "On" and "ON" all add the two
  // equations of group 33.
  if (WVValue::CompareCI("On", (*m.DISTRIBUTION).v()) == 0) {
    add(33, 1, 1 + 3 * CP * M2 + 3 * TD * M2 + 3 * CTM * M2 + 3 * CTA * M * AG + 3 * CTS * M * SOL + 3 * CX * M * INH + 2 * BS * M);
    add(33, 1, 1 + 3 * CP * M2 + 3 * TC * M2);
  }
  return g;
}

TEST_F(PvcChains, CountsEachStatementAsItsTermsAddUp) {
  const Chains cases[] = {
      {1, kBalances, {{"DISTRIBUTION", "On"}}, {}, {"POL"}},
      {2, kBalances, {{"DISTRIBUTION", "on"}, {"AMON", "M1"}}, {}, {"POL", "POL2"}},
      {3, kBalances, {{"AMON", "M2"}}, {}, {"POL"}},
      {2, kEvery, {{"DISTRIBUTION", "ON"}}, {}, {"POL", "POL2"}},
      {3, kEvery, {}, {}, {"POL"}},
      {2, "SFLOW,ZMOM,TMOM,LSMOM,LEFLOW", {}, {"CHAIN-INI", "PROPAGATION", "CHAT-POL"}, {"POL"}},
      {3, "SFLOW,ZMOM,LSFLOW", {{"DISTRIBUTION", "On"}}, {"CHAIN-INI", "PROPAGATION", "TERM-COMB", "INIT-SP"}, {"POL"}},
      {0, kEvery, {{"DISTRIBUTION", "On"}}, {}, {"POL"}},
  };
  // The expected counts are worked out from the same host after it is set up, so they follow the
  // sets as the mechanism holds them. A group that is absent from the expected map must be empty.
  // The number of names checks that each counted equation was also built.
  for (const auto& k : cases) {
    Hosted<PVC> h(Given(All(k)));
    ASSERT_EQ(h.Problems(), Texts{}) << k.Label();
    auto counted = CountedByGroup(*h);
    const auto want = Expected(*h);
    for (int g = 20; g <= 33; ++g) {
      EXPECT_EQ(counted[g], want.count(g) ? want.at(g) : std::vector<int>{}) << k.Label() << " group " << g;
      // Counted as built, equation for equation.
      EXPECT_EQ(NamesOfGroup(*h, g).size(), counted[g].size()) << g;
    }
  }
}

// The counting pass's own example: two components and every other set empty.
TEST_F(PvcChains, CountsTheExampleOfTwoComponentsAndNoRoles) {
  // Turning chain initiation off matters here, since Given() would otherwise fill its set. Eleven
  // equations remain with 18 non-zeros. VQ_Eqn60 shows the edge: a sum over no monomers has no
  // non-zeros but is still an equation.
  Config c;
  c.monomers = 0;
  c.chainInitiation = false;
  c.more = {"A", "B"};
  Hosted<PVC> h(Given(c));
  ASSERT_EQ(h.Problems(), Texts{});
  Texts names;
  std::vector<int> groups, nonZeros;
  for (const auto& e : h->Equations()) {
    names.push_back(e.equation->Name());
    // The base is subtracted because the groups of a mechanism are numbered from wherever its
    // block starts. What is fixed is the offset.
    groups.push_back(e.equation->Group() - h->GroupBase());
  }
  // The counts are strung together in order of group. This matches the order of building because
  // the groups only rise in this example.
  for (const auto& [g, counts] : CountedByGroup(*h)) nonZeros.insert(nonZeros.end(), counts.begin(), counts.end());
  EXPECT_EQ(names, (Texts{"VQ_Eqn1", "VQ_Eqn1", "VQ_Eqn2", "VQ_Eqn2", "VQ_Eqn46", "VQ_Eqn47", "VQ_Eqn49", "VQ_Eqn60",
                          "VQ_Eqn62", "VQ_Eqn67", "VQ_Eqn74"}));
  EXPECT_EQ(groups, (std::vector<int>{1, 1, 2, 2, 18, 19, 21, 24, 24, 25, 27}));
  EXPECT_EQ(nonZeros, (std::vector<int>{3, 3, 1, 1, 2, 1, 1, 0, 1, 3, 2}));
  EXPECT_EQ(h->LocalEqnCount(), 11);
  EXPECT_EQ(h->LocalNZCount(), 18);
}

// The order of each group's statements as the attributes, the switch and the monomers choose.
TEST_F(PvcChains, BuildsTheStatementsTheBranchesChoose) {
  // Each row picks one branch. AMON naming M1 removes that monomer's VQ_Eqn59, while "NONE"
  // removes neither; with one monomer that AMON names, no such balance is left. One monomer swaps
  // VQ_Eqn54 for VQ_Eqn55 and VQ_Eqn68 for VQ_Eqn69, and no monomer at all drops both kinds of
  // share.
  const struct {
    Chains chains;
    int group;
    Texts names;
  } cases[] = {
      // "LEFLOW" carried, two polymers: each monomer's pair of ties before its rate.
      {{2, "SFLOW,ZMOM,LEFLOW", {}, {}, {"P1", "P2"}}, 24,
       {"VQ_Eqn56", "VQ_Eqn56", "VQ_Eqn57", "VQ_Eqn56", "VQ_Eqn56", "VQ_Eqn57", "VQ_Eqn58", "VQ_Eqn58"}},
      {{2, "SFLOW,ZMOM", {{"AMON", "M1"}}, {}, {"POL"}}, 24,
       {"VQ_Eqn59", "VQ_Eqn60", "VQ_Eqn61", "VQ_Eqn61", "VQ_Eqn62", "VQ_Eqn63", "VQ_Eqn63"}},
      {{2, "SFLOW,ZMOM", {{"AMON", "NONE"}}, {}, {"POL"}}, 24,
       {"VQ_Eqn59", "VQ_Eqn59", "VQ_Eqn60", "VQ_Eqn61", "VQ_Eqn61", "VQ_Eqn62", "VQ_Eqn63", "VQ_Eqn63"}},
      {{1, "SFLOW,ZMOM", {{"AMON", "M1"}}, {}, {"POL"}}, 24, {"VQ_Eqn60", "VQ_Eqn61", "VQ_Eqn62", "VQ_Eqn63"}},
      {{1, "SFLOW,ZMOM", {}, {}, {"POL"}}, 23, {"VQ_Eqn51", "VQ_Eqn55"}},
      {{2, "SFLOW,ZMOM,SMOM", {}, {}, {"POL"}}, 23, {"VQ_Eqn51", "VQ_Eqn51", "VQ_Eqn52", "VQ_Eqn54", "VQ_Eqn54"}},
      {{2, "SFLOW,ZMOM,TMOM", {}, {}, {"POL"}}, 23, {"VQ_Eqn51", "VQ_Eqn51", "VQ_Eqn53", "VQ_Eqn54", "VQ_Eqn54"}},
      {{2, "SFLOW,ZMOM", {{"CTPSET", ""}}, {}, {"POL"}}, 23, {}},
      {{2, "SFLOW,ZMOM", {}, {}, {"P1", "P2"}}, 20, {"VQ_Eqn48", "VQ_Eqn48"}},
      {{1, "SFLOW,ZMOM", {}, {}, {"POL"}}, 25, {"VQ_Eqn67", "VQ_Eqn69", "VQ_Eqn70"}},
      {{2, "SFLOW,ZMOM", {}, {}, {"POL"}}, 25, {"VQ_Eqn67", "VQ_Eqn68", "VQ_Eqn68", "VQ_Eqn70", "VQ_Eqn70"}},
      {{0, "SFLOW,ZMOM", {}, {}, {"POL"}}, 25, {"VQ_Eqn67"}},
      {{2, "SFLOW,ZMOM,LSFLOW", {}, {}, {"POL"}}, 25, {"VQ_Eqn64", "VQ_Eqn65", "VQ_Eqn64", "VQ_Eqn65", "VQ_Eqn66"}},
      {{0, "SFLOW,ZMOM,LSFLOW", {}, {}, {"POL"}}, 25, {"VQ_Eqn66"}},
      {{2, "SFLOW,ZMOM,LSMOM", {}, {}, {"POL"}}, 26, {}},
      {{2, "SFLOW,ZMOM,TMOM", {}, {}, {"POL"}}, 26, {"VQ_Eqn73"}},
      {{2, "SFLOW,ZMOM,TMOM,LSMOM", {}, {}, {"P1", "P2"}}, 26, {"VQ_Eqn71", "VQ_Eqn71", "VQ_Eqn72"}},
      {{2, "SFLOW,ZMOM", {}, {}, {"POL"}}, 28, {"VQ_Eqn75", "VQ_Eqn75"}},
      {{0, "SFLOW,ZMOM", {}, {}, {"POL"}}, 28, {}},
  };
  for (const auto& k : cases) {
    Hosted<PVC> h(Given(All(k.chains)));
    ASSERT_EQ(h.Problems(), Texts{}) << k.chains.Label();
    EXPECT_EQ(NamesOfGroup(*h, k.group), k.names) << k.chains.Label() << " group " << k.group;
  }
}

// The attribute rates and the distribution parameters that the attributes and the switch build.
TEST_F(PvcChains, BuildsTheRatesTheAttributesAndSwitchSelect) {
  // Gathers groups 26 to 33 in rising order into one list. The row with LSMOM alone equals the
  // plain row, as that attribute has an effect here just together with TMOM. The rows spell the
  // switch in differing case on purpose.
  const struct {
    const char* attributes;
    const char* distribution;
    Texts names;
  } cases[] = {
      {"SFLOW,ZMOM", "Off", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75"}},
      {"SFLOW,ZMOM,LSMOM", "OFF", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75"}},
      {"SFLOW,ZMOM,TMOM", "ON", {"VQ_Eqn73", "VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn77", "VQ_Eqn80", "VQ_Eqn81"}},
      {"SFLOW,ZMOM,SMOM,SCB", "on", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn76", "VQ_Eqn79", "VQ_Eqn80", "VQ_Eqn81"}},
      {"SFLOW,ZMOM,LCB", "off", {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn78"}},
      {kEvery, "On", {"VQ_Eqn71", "VQ_Eqn72", "VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn75", "VQ_Eqn76", "VQ_Eqn77", "VQ_Eqn78", "VQ_Eqn79",
                      "VQ_Eqn80", "VQ_Eqn81"}},
  };
  for (const auto& k : cases) {
    Hosted<PVC> h(Given(All(2, k.attributes, {{"DISTRIBUTION", k.distribution}})));
    ASSERT_EQ(h.Problems(), Texts{}) << k.attributes;
    Texts names;
    for (int g = 26; g <= 33; ++g)
      for (const auto& x : NamesOfGroup(*h, g)) names.push_back(x);
    EXPECT_EQ(names, k.names) << k.attributes << " " << k.distribution;
  }
  // Two monomers, one polymer, the five attributes, "LSFLOW" not carried, the switch on: the
  // statements from "VQ_Eqn68" on build fifteen equations after "VQ_Eqn67".
  Hosted<PVC> h(Given(All(2, "SFLOW,ZMOM,SMOM,TMOM,LSMOM,LCB,SCB", {{"DISTRIBUTION", "On"}})));
  ASSERT_EQ(h.Problems(), Texts{});
  const auto& built = h->Equations();
  // Finds the last VQ_Eqn67, so that what follows can be counted: the shares and first moments
  // give 2 + 2, the second moment 1 + 1, the zeroth moment and the segments 1 + 2, and VQ_Eqn76 to
  // VQ_Eqn81 one each, 15 together.
  std::size_t last = 0;
  for (std::size_t k = 0; k < built.size(); ++k)
    if (std::string(built[k].equation->Name()) == "VQ_Eqn67") last = k;
  EXPECT_EQ(built.size(), last + 1 + 15);
  EXPECT_EQ(h->LocalEqnCount(), static_cast<int>(built.size()));
  std::map<std::string, int> times;
  for (std::size_t k = last + 1; k < built.size(); ++k) ++times[built[k].equation->Name()];
  EXPECT_EQ(times, (std::map<std::string, int>{{"VQ_Eqn68", 2}, {"VQ_Eqn70", 2}, {"VQ_Eqn71", 1}, {"VQ_Eqn72", 1},
                                                {"VQ_Eqn74", 1}, {"VQ_Eqn75", 2}, {"VQ_Eqn76", 1}, {"VQ_Eqn77", 1},
                                                {"VQ_Eqn78", 1}, {"VQ_Eqn79", 1}, {"VQ_Eqn80", 1}, {"VQ_Eqn81", 1}}));
}

// The streams where a constant, an integer or a list's members are the point.
TEST_F(PvcChains, SendsTheConstantsAndListsAsWritten) {
  // A list with no items still sends its opening and closing token, so an empty set leaves this
  // pair in the stream rather than nothing. The radical total below has nine of them, the same
  // nine lists that the table of exported sums names for VQ_Eqn62.
  const Texts list = {"op44", "op0"};
  // Without reactions every list of the radical total is empty: what remains are its constants,
  // 1.0e-5 ahead of each sum it floors, 4 and 2 integers.
  Hosted<PVC> a(Given(All(2, "SFLOW,ZMOM", {{"AMON", "M1"}}, {"CHAIN-INI"})));
  ASSERT_EQ(a.Problems(), Texts{});
  Texts want = {"op20", "op21", "r100000000", "SMU0", "op21", "r100000000", "op20", "op22", "op35", "op19",
                "r1.0000000000000001e-05", "op19", "op21"};
  auto add = [&](std::initializer_list<Texts> parts) {
    for (const Texts& p : parts) want.insert(want.end(), p.begin(), p.end());
  };
  add({list, list, {"op21", "i4", "op21", "op19"}, list, list, {"op19"}, list, list,
       {"op19", "r1.0000000000000001e-05", "op21", "i2", "op19"}, list, list, list});
  EXPECT_EQ(Stream(*a, "VQ_Eqn62"), want);
  // The same 1e-5 stands beside the monomer's concentration and beside the sum, so the quotient
  // stays defined when the concentrations are zero.
  EXPECT_EQ(Stream(*a, "VQ_Eqn61"), (Texts{"op20", "F(M1)", "op22", "op19", "r1.0000000000000001e-05", "CONC(M1)", "op19",
                                           "r1.0000000000000001e-05", "op44", "CONC(M1)", "CONC(M2)", "op0"}));
  // AMON names M1: one balance, for M2, over {M1, M2} and then {M1}.
  Hosted<PVC> b(Given(All(2, "SFLOW,ZMOM", {{"AMON", "M1"}}, {"CHAIN-INI", "PROPAGATION"})));
  ASSERT_EQ(b.Problems(), Texts{});
  EXPECT_EQ(TimesBuilt(*b, "VQ_Eqn59"), 1);
  EXPECT_EQ(Stream(*b, "VQ_Eqn59"),
            (Texts{"op21", "r9.9999999999999995e-07", "op19", "op21", "op20", "op21", "K_CP(CP,M2,M2)", "F(M2)", "op44", "op21",
                   "K_CP(CP,M2,M1)", "F(M1)", "op21", "K_CP(CP,M2,M2)", "F(M2)", "op0", "FEG(M2)", "op44", "op21", "op21",
                   "K_CP(CP,M1,M2)", "F(M2)", "FEG(M1)", "op0"}));
  // A single monomer's fraction is one, sent as a sum; likewise its share of propagation.
  Hosted<PVC> e(Given(All(1, "SFLOW,ZMOM")));
  // With one monomer the equation is just -1 plus the variable, which holds when the variable is
  // one. No list is sent, unlike the case with several monomers.
  ASSERT_EQ(e.Problems(), Texts{});
  EXPECT_EQ(Stream(*e, "VQ_Eqn55"), (Texts{"op19", "r-1", "SFRAC(M1)"}));
  EXPECT_EQ(Stream(*e, "VQ_Eqn69"), (Texts{"op19", "r-1", "FPL(M1)"}));
  // Two monomers and one propagation: the second moment's shared products are eight items, each
  // halved, and the segment's rate names chain initiation at its monomer.
  Hosted<PVC> f(Given(All(2, "SFLOW,ZMOM,TMOM,LSMOM", {}, {"CHAIN-INI", "PROPAGATION"})));
  ASSERT_EQ(f.Problems(), Texts{});
  const Texts s = Stream(*f, "VQ_Eqn72");
  // Counts the halves inside the fifth list alone. The depth becomes 1 when that list opens, rises
  // with each list nested in it and falls with each closing token. Back at zero, the constants
  // after it are ignored, even if they are halves too.
  int lists = 0, halves = 0, depth = 0;
  for (const auto& t : s) {
    if (t == "op44" && ++lists == 5) depth = 1;
    else if (depth && t == "op44") ++depth;
    else if (depth && t == "op0") --depth;
    else if (depth && t == "r0.5") ++halves;
  }
  EXPECT_EQ(halves, 8);
  const Texts r = Stream(*f, "VQ_Eqn75", 1);
  EXPECT_EQ(Texts(r.begin(), r.begin() + 14), (Texts{"op20", "op21", "r0.001", "RSEG(S2,SFLOW)", "op21", "op22", "r0.001",
                                                     "POLSCALES(SFLOW)", "op19", "op19", "op21", "op21", "K_CI(CI,M2)", "CONR"}));
}

// An element a statement names at a literal index or by a monomer's segment, which the holder or
// the options do not give: both passes fail naming each such element once, in the order met.
TEST_F(PvcChains, FailsBothPassesNamingAnElementThatIsNotThere) {
  // The attributes and the selection are set against each other so that one element at a time is
  // missing. In the first row ATTS has no ZMOM but the selection does, so its scale exists and its
  // rate does not. In the last two rows chain initiation is off while the equations still name its
  // constant for each monomer, which gives two errors.
  const struct {
    const char* label;
    Config config;
    const char* missing;
    const char* next;  // the element named after it, where there is one
  } cases[] = {
      {"no zeroth moment's rate", All(2, "SFLOW", {{"POLYATTSEL", "SFLOW,ZMOM"}}), "RSCALAR(ZMOM)", nullptr},
      {"no scale of a carried attribute", All(2, "SFLOW,ZMOM,TMOM", {{"POLYATTSEL", "SFLOW,ZMOM"}}), "POLSCALES(TMOM)",
       nullptr},
      {"no scale of the segments' attribute", All(2, "SFLOW,ZMOM,LEFLOW", {{"POLYATTSEL", "SFLOW,ZMOM"}}),
       "POLSCALES(LEFLOW)", nullptr},
      {"no scale of the first moments' attribute", All(2, "SFLOW,ZMOM,LSFLOW", {{"POLYATTSEL", "SFLOW,ZMOM"}}),
       "POLSCALES(LSFLOW)", nullptr},
      {"chain initiation off", All(2, "SFLOW,ZMOM", {}, {"PROPAGATION"}), "K_CI(CI,M1)", "K_CI(CI,M2)"},
      {"chain initiation off, the first moments carried", All(2, "SFLOW,ZMOM,LSFLOW", {}, {"INIT-DEC"}), "K_CI(CI,M1)",
       "K_CI(CI,M2)"},
  };
  // Taken by value, because the default chain initiation is switched off in the copy. That changes
  // just the last two rows; in the others the full list of reactions names CHAIN-INI anyway.
  for (auto k : cases) {
    k.config.chainInitiation = false;
    Hosted<PVC> h(Given(k.config));
    EXPECT_LT(h.top().counted, 0) << k.label;
    const Texts errors = DistinctErrors(*h);
    ASSERT_EQ(errors.size(), k.next ? 2u : 1u) << k.label << ::testing::PrintToString(h->Errors());
    EXPECT_NE(errors[0].find(std::string("need ") + k.missing), std::string::npos) << k.label << errors[0];
    if (k.next) {
      EXPECT_NE(errors[1].find(std::string("need ") + k.next), std::string::npos) << k.label << errors[1];
    }
    // The same errors appear once for each pass in the same order. A pass must therefore go on
    // after the first missing element instead of stopping, or the second name would be lost.
    EXPECT_EQ(h->Errors(), Passes(errors, 2)) << k.label;  // counting names each, building the same
    EXPECT_LT(BuildOnly(*h), 0) << k.label;
    EXPECT_TRUE(ErrorMentions(*h, k.missing)) << k.label << ::testing::PrintToString(h->Errors());
  }
}

// Each exported sum and where its list stands: the host (0 with every attribute carried and the
// switch on, 1 with the balances and AMON naming M1), the equation, its instance, the list's place
// among the equation's lists (nested ones counted) and the members of the loops around it.
struct Place {
  // One row ties a helper to the list it must reproduce. The instance picks the equation among
  // those of the same name, and the two members are where the loops around that list stand in that
  // instance. They must agree: on host 1, instance 0 of VQ_Eqn59 belongs to M2, since AMON takes
  // M1 out.
  long number;
  int host;
  const char* eqn;
  int nth, list;
  const char *e1, *e2;
};
// The place counts lists by where they open, nested ones included, so adding a list to an equation
// moves the places of those after it. VQ_Eqn47 shows that the numbers need not rise with the
// place: 140621176 is its second list and 140620616 its third.
const Place kPlaces[] = {
    {140107616, 0, "VQ_Eqn3", 0, 1, "I", nullptr}, {140108416, 0, "VQ_Eqn3", 0, 2, "I", nullptr},
    {140111176, 0, "VQ_Eqn9", 0, 1, "C", nullptr}, {140113176, 0, "VQ_Eqn21", 0, 1, "G", nullptr},
    {140116096, 0, "VQ_Eqn26", 0, 1, "H", nullptr}, {140119376, 0, "VQ_Eqn39", 0, 1, "V", nullptr},
    {140120456, 0, "VQ_Eqn45", 0, 1, "M1", nullptr}, {140122016, 0, "VQ_Eqn45", 1, 2, "M2", nullptr},
    {140123016, 0, "VQ_Eqn45", 2, 3, "M3", nullptr}, {140123256, 0, "VQ_Eqn45", 0, 4, "M1", nullptr},
    {140619696, 0, "VQ_Eqn46", 0, 1, nullptr, nullptr}, {140620136, 0, "VQ_Eqn47", 0, 1, nullptr, nullptr},
    {140621176, 0, "VQ_Eqn47", 0, 2, nullptr, nullptr}, {140620616, 0, "VQ_Eqn47", 0, 3, nullptr, nullptr},
    {140621256, 0, "VQ_Eqn47", 0, 4, nullptr, nullptr}, {140557256, 0, "VQ_Eqn47", 0, 5, nullptr, nullptr},
    {140556816, 0, "VQ_Eqn49", 0, 1, nullptr, nullptr}, {140558776, 0, "VQ_Eqn49", 0, 2, nullptr, nullptr},
    {140558576, 0, "VQ_Eqn49", 0, 3, nullptr, nullptr}, {140559416, 0, "VQ_Eqn49", 0, 4, nullptr, nullptr},
    {140561256, 0, "VQ_Eqn49", 0, 5, nullptr, nullptr}, {140561936, 0, "VQ_Eqn50", 1, 1, "M2", nullptr},
    {140562256, 0, "VQ_Eqn50", 0, 2, "M1", nullptr}, {140563856, 0, "VQ_Eqn50", 2, 3, "M3", nullptr},
    {140562736, 0, "VQ_Eqn50", 1, 4, "M2", nullptr}, {140563056, 0, "VQ_Eqn50", 0, 5, "M1", nullptr},
    {140564496, 0, "VQ_Eqn50", 2, 6, "M3", nullptr}, {140205800, 0, "VQ_Eqn54", 0, 1, "M1", nullptr},
    {140566576, 0, "VQ_Eqn57", 0, 2, "M1", nullptr}, {140567136, 0, "VQ_Eqn57", 1, 1, "M2", nullptr},
    {140568016, 0, "VQ_Eqn57", 2, 3, "M3", nullptr}, {140570216, 0, "VQ_Eqn57", 0, 4, "M1", nullptr},
    {140569376, 0, "VQ_Eqn57", 1, 5, "M2", nullptr}, {140570536, 0, "VQ_Eqn57", 2, 6, "M3", nullptr},
    {140572256, 0, "VQ_Eqn57", 0, 7, "M1", nullptr}, {140571896, 0, "VQ_Eqn57", 1, 8, "M2", nullptr},
    {140573176, 0, "VQ_Eqn57", 2, 9, "M3", nullptr}, {140209896, 0, "VQ_Eqn58", 1, 1, "M2", nullptr},
    {140575456, 1, "VQ_Eqn59", 0, 1, "M2", "CP"}, {140575016, 1, "VQ_Eqn59", 1, 2, "M3", "CP"},
    {140210696, 1, "VQ_Eqn60", 0, 1, nullptr, nullptr}, {140212040, 1, "VQ_Eqn61", 0, 1, "M1", nullptr},
    {140575816, 1, "VQ_Eqn62", 0, 1, nullptr, nullptr}, {140577416, 1, "VQ_Eqn62", 0, 2, nullptr, nullptr},
    {140578176, 1, "VQ_Eqn62", 0, 3, nullptr, nullptr}, {140580256, 1, "VQ_Eqn62", 0, 4, nullptr, nullptr},
    {140579656, 1, "VQ_Eqn62", 0, 5, nullptr, nullptr}, {140581336, 1, "VQ_Eqn62", 0, 6, nullptr, nullptr},
    {140582576, 1, "VQ_Eqn62", 0, 7, nullptr, nullptr}, {140584336, 1, "VQ_Eqn62", 0, 8, nullptr, nullptr},
    {140584936, 1, "VQ_Eqn62", 0, 9, nullptr, nullptr}, {140586016, 0, "VQ_Eqn65", 0, 1, "M1", nullptr},
    {140588256, 0, "VQ_Eqn65", 1, 2, "M2", nullptr}, {140589576, 0, "VQ_Eqn65", 2, 3, "M3", nullptr},
    {140589136, 0, "VQ_Eqn65", 0, 4, "M1", nullptr}, {140218344, 0, "VQ_Eqn66", 0, 1, nullptr, nullptr},
    {140590296, 1, "VQ_Eqn67", 0, 1, nullptr, nullptr}, {140589616, 1, "VQ_Eqn67", 0, 2, nullptr, nullptr},
    {140591616, 1, "VQ_Eqn67", 0, 3, nullptr, nullptr}, {140593136, 1, "VQ_Eqn67", 0, 4, nullptr, nullptr},
    {140593296, 1, "VQ_Eqn67", 0, 5, nullptr, nullptr}, {140593576, 1, "VQ_Eqn67", 0, 6, nullptr, nullptr},
    {140594736, 1, "VQ_Eqn67", 0, 7, nullptr, nullptr}, {140596656, 1, "VQ_Eqn67", 0, 8, nullptr, nullptr},
    {140598136, 1, "VQ_Eqn68", 1, 1, "M2", nullptr}, {140597456, 1, "VQ_Eqn68", 2, 2, "M3", nullptr},
    {140600256, 0, "VQ_Eqn72", 0, 1, nullptr, nullptr}, {140599936, 0, "VQ_Eqn72", 0, 2, nullptr, nullptr},
    {140601816, 0, "VQ_Eqn72", 0, 3, nullptr, nullptr}, {140602776, 0, "VQ_Eqn72", 0, 4, nullptr, nullptr},
    {140604856, 0, "VQ_Eqn72", 0, 5, nullptr, nullptr}, {140607416, 0, "VQ_Eqn72", 0, 6, nullptr, nullptr},
    {140606696, 0, "VQ_Eqn72", 0, 7, nullptr, nullptr}, {140606416, 0, "VQ_Eqn72", 0, 10, "M1", "M2"},
    {140608776, 0, "VQ_Eqn72", 0, 11, "M1", "M2"}, {140608576, 0, "VQ_Eqn72", 0, 26, nullptr, nullptr},
    {140609896, 1, "VQ_Eqn73", 0, 1, nullptr, nullptr}, {140609416, 1, "VQ_Eqn73", 0, 2, nullptr, nullptr},
    {140610496, 1, "VQ_Eqn73", 0, 3, nullptr, nullptr}, {140612256, 1, "VQ_Eqn73", 0, 4, nullptr, nullptr},
    {140611696, 1, "VQ_Eqn73", 0, 5, nullptr, nullptr}, {140613456, 1, "VQ_Eqn73", 0, 6, nullptr, nullptr},
    {140615176, 1, "VQ_Eqn73", 0, 7, nullptr, nullptr}, {140614176, 1, "VQ_Eqn73", 0, 8, nullptr, nullptr},
    {140616856, 0, "VQ_Eqn74", 0, 1, nullptr, nullptr}, {140617456, 0, "VQ_Eqn74", 0, 2, nullptr, nullptr},
    {140617976, 0, "VQ_Eqn74", 0, 3, nullptr, nullptr}, {140734208, 0, "VQ_Eqn74", 0, 4, nullptr, nullptr},
    {140736808, 0, "VQ_Eqn75", 0, 1, "M1", nullptr}, {140737728, 0, "VQ_Eqn75", 1, 2, "M2", nullptr},
    {140738328, 0, "VQ_Eqn75", 2, 3, "M3", nullptr}, {140739648, 0, "VQ_Eqn76", 0, 1, nullptr, nullptr},
    {140741048, 0, "VQ_Eqn76", 0, 2, nullptr, nullptr}, {140741128, 0, "VQ_Eqn76", 0, 3, nullptr, nullptr},
    {140741408, 0, "VQ_Eqn76", 0, 4, nullptr, nullptr}, {140743408, 0, "VQ_Eqn76", 0, 5, nullptr, nullptr},
    {140745768, 0, "VQ_Eqn76", 0, 6, nullptr, nullptr}, {140746608, 0, "VQ_Eqn77", 0, 1, nullptr, nullptr},
    {140747648, 0, "VQ_Eqn77", 0, 2, nullptr, nullptr}, {140748888, 0, "VQ_Eqn77", 0, 3, nullptr, nullptr},
    {140750968, 0, "VQ_Eqn77", 0, 4, nullptr, nullptr}, {140752408, 0, "VQ_Eqn77", 0, 5, nullptr, nullptr},
    {140752888, 0, "VQ_Eqn77", 0, 6, nullptr, nullptr}, {140754328, 0, "VQ_Eqn78", 0, 1, nullptr, nullptr},
    {140755488, 0, "VQ_Eqn79", 0, 1, nullptr, nullptr}, {140756888, 0, "VQ_Eqn80", 0, 1, nullptr, nullptr},
    {140757688, 0, "VQ_Eqn80", 0, 2, nullptr, nullptr}, {140757928, 0, "VQ_Eqn80", 0, 3, nullptr, nullptr},
    {140760168, 0, "VQ_Eqn80", 0, 4, nullptr, nullptr}, {140759568, 0, "VQ_Eqn80", 0, 5, nullptr, nullptr},
    {140760448, 0, "VQ_Eqn80", 0, 6, nullptr, nullptr}, {140762288, 0, "VQ_Eqn80", 0, 7, nullptr, nullptr},
    {140762248, 0, "VQ_Eqn81", 0, 1, nullptr, nullptr}, {140694528, 0, "VQ_Eqn81", 0, 2, nullptr, nullptr},
};

// Each exported sum as a call with the loops standing on two members.
using Call = double (*)(PVC&, VQ_StringSetIter&, VQ_StringSetIter&);
// Gives helpers with none, one or two iterators a common form of call. The choice must be made at
// compile time, since the calls with the wrong number of arguments would not compile for a given
// signature. Surplus iterators are ignored.
template <class... I>
double Invoke(double (PVC::*f)(I...), PVC& m, VQ_StringSetIter& a, VQ_StringSetIter& b) {
  if constexpr (sizeof...(I) == 0) return (m.*f)();
  else if constexpr (sizeof...(I) == 1) return (m.*f)(a);
  else return (m.*f)(a, b);
}
#define PVC_EXPORTED(N, ITERS, ROW) {N, [](PVC& m, VQ_StringSetIter& a, VQ_StringSetIter& b) { return Invoke(&PVC::Sigma##N, m, a, b); }},
// Built from the mechanism's own table of helpers, so a new helper enters this map by itself. The
// check on its size in the next test then fails until a row is added to the table of places.
const std::map<long, Call> kExported = {VQ_PVC_FRMECH_SIGMAS(PVC_EXPORTED)};
#undef PVC_EXPORTED

// The helpers that sum lists of one content: they agree to the bit.
const std::vector<std::vector<long>> kAlike = {
    {140590296, 140609896}, {140558776, 140579656}, {140120456, 140566576, 140588256, 140736808},
    {140581336, 140593296, 140599936, 140611696, 140617456, 140741048, 140747648}, {140122016, 140567136, 140586016},
    {140556816, 140593136, 140612256}, {140616856, 140739648, 140746608}, {140123016, 140570216, 140589136, 140738328},
    {140123256, 140568016, 140589576, 140737728}, {140558576, 140760168}, {140559416, 140759568},
    {140575816, 140577416, 140584936}, {140561256, 140762288}, {140578176, 140582576, 140589616, 140609416},
    {140580256, 140584336, 140591616, 140610496}, {140593576, 140601816, 140613456, 140617976, 140741128, 140748888},
    {140594736, 140615176}, {140756888, 140762248}, {140602776, 140741408}};

// Evaluates each list from the built equation and compares it with the helper's result. Two hosts
// are needed because the attributes carried decide which of the alternative equations exist. TMOM
// without LSMOM gives the second host its VQ_Eqn73, and AMON gives VQ_Eqn59 a monomer to take out.
TEST_F(PvcChains, EachSumEqualsTheListItMirrors) {
  Config carried = All(3, kEvery, {{"DISTRIBUTION", "On"}}), balances = All(3, "SFLOW,ZMOM,TMOM", {{"AMON", "M1"}});
  std::unique_ptr<Hosted<PVC>> hosts[] = {std::make_unique<Hosted<PVC>>(Given(carried)),
                                          std::make_unique<Hosted<PVC>>(Given(balances))};
  for (auto& h : hosts) ASSERT_EQ(h->Problems(), Texts{});
  ASSERT_EQ(std::size(kPlaces), 114u);
  ASSERT_EQ(kExported.size(), 114u);
  // Two seeds lower the chance that a wrong sum agrees with the right one by accident.
  for (unsigned seed : {7u, 8u}) {
    for (auto& h : hosts) {
      Randomise(**h, seed);
      (*(**h).NRAD)("I").SetCurrentValue(2);  // a count, not a random fraction
    }
    for (const Place& p : kPlaces) {
      PVC& m = **hosts[p.host];
      At e1(p.e1 ? p.e1 : "-"), e2(p.e2 ? p.e2 : "-");
      const double want = ListValue(m, p.eqn, p.nth, p.list);
      // An empty or misplaced list could give zero on both sides and pass the comparison, so zero
      // is ruled out first.
      EXPECT_NE(want, 0.0) << p.number;
      // The margin is relative, as the two sums may round differently. The helpers compared with
      // each other below get no margin at all.
      EXPECT_NEAR(kExported.at(p.number)(m, e1.i, e2.i), want, 1e-12 * std::fabs(want))
          << p.number << " in " << p.eqn << " seed " << seed;
    }
    for (const auto& alike : kAlike) {
      // The first host serves for every helper here, including those whose equations are built on
      // the second one only. The helpers are methods that read members, so they need the values
      // and sets but not the equation.
      PVC& m = **hosts[0];
      At e1("M2"), e2("M3");
      const double first = kExported.at(alike[0])(m, e1.i, e2.i);
      for (long n : alike) EXPECT_EQ(kExported.at(n)(m, e1.i, e2.i), first) << n << " beside " << alike[0];
    }
  }
}

TEST_F(PvcChains, SumsReadOnlyTheMembersTheirListsRead) {
  Hosted<PVC> h(Given(All(3, kEvery, {{"DISTRIBUTION", "On"}})));
  ASSERT_EQ(h.Problems(), Texts{});
  PVC& m = *h;
  Randomise(m, 3);
  // The lists that do not read the loop around them give the same for any member.
  for (long n : {140205800L, 140209896L, 140212040L, 140598136L}) {
    // X is not a monomer at all. A helper that read its iterator would look up another element or
    // find none, so the same result for all three shows that the argument does not matter.
    At a("M1"), b("M3"), none("X");
    const double x = kExported.at(n)(m, a.i, a.i);
    EXPECT_EQ(kExported.at(n)(m, b.i, b.i), x) << n;
    EXPECT_EQ(kExported.at(n)(m, none.i, none.i), x) << n;
  }
  // Transfer to polymer reads the chain's own end: K_CTP(r, i, m) * LAM1(m).
  At m1("M1"), m3("M3");
  EXPECT_NE(m.Sigma140564496(m1.i), m.Sigma140564496(m3.i));
  double want = 0.0;
  // The new term is added in front of the running sum, and the members are walked in the order of
  // the set. The first index after the code is the member passed in, and the second is the one
  // summed over.
  for (const char* k : {"M1", "M2", "M3"}) want = m.K_CTP("CTP", "M3", k).v() * m.LAM1(k).v() + want;
  EXPECT_DOUBLE_EQ(m.Sigma140564496(m3.i), want);
  // The shared products of the second moment's rate repeat each item for every monomer (d).
  double shares = 0.0;
  // Three monomers give 3 * 3 * 2 = 18 combinations with c different from a. The factor 3 stands
  // for the fourth loop, which adds the same item once per monomer, so 54 items are summed in all.
  // That equals M2 * M * (M - 1) from the expected counts.
  for (const char* a : {"M1", "M2", "M3"})
    for (const char* b : {"M1", "M2", "M3"})
      for (const char* c : {"M1", "M2", "M3"})
        if (std::string(c) != a)
          shares = 3 * ((m.K_CP("CP", b, a).v() * m.CONC(a).v() * (m.MU1(c).v() * m.FEG(b).v()) +
                         m.K_CP("CP", b, c).v() * m.CONC(c).v() * (m.MU1(a).v() * m.FEG(b).v())) * 0.5) + shares;
  EXPECT_NEAR(m.Sigma140604856(), shares, 1e-12 * shares);
  // A helper leaves the iterators it is given where they stand, each on its member and the next
  // one after it.
  for (const Place& p : kPlaces) {
    // The object under test is the first host's mechanism, so the rows for the other host are left
    // out.
    if (p.host) continue;
    // Builds a set of two members from text, the row's own member and then Z. The second member is
    // there so that the iterator has somewhere to go after the call.
    VQ_StrSetValue first((std::string(p.e1 ? p.e1 : "-") + "\"Z\"").c_str()), second((std::string(p.e2 ? p.e2 : "-") + "\"Z\"").c_str());
    VQ_StringSetIter i(first), k(second);
    // An iterator has to be advanced once before it stands on its first member.
    ASSERT_TRUE(i.Next() && k.Next());
    kExported.at(p.number)(m, i, k);
    EXPECT_STREQ(i.v(), p.e1 ? p.e1 : "-") << p.number;
    EXPECT_STREQ(k.v(), p.e2 ? p.e2 : "-") << p.number;
    // Checking the current member is not enough: a helper could also have rewound or used up the
    // iterator. Advancing it must lead to Z, or a caller's loop around the helper would repeat or
    // skip members.
    EXPECT_TRUE(i.Next() && k.Next()) << p.number;
    EXPECT_STREQ(i.v(), "Z") << p.number;
  }
  // The initiators' radicals, an integer, as a double; the gel factor at "INIT-EFF".
  (*m.NRAD)("I").SetCurrentValue(3);
  // The products are grouped as in the helpers, which matters for the last bits of a
  // floating-point result. With one initiator and one code the sum has a single term.
  const double radicals = 3.0 * (*m.EFF)("I").v() * ((*m.GF)("INIT-EFF").v() * m.K_ID("ID", "I").v() * m.CONC("I").v());
  EXPECT_DOUBLE_EQ(m.Sigma140558776(), radicals);
  EXPECT_DOUBLE_EQ(m.Sigma140579656(), radicals);
}

// Over empty sets every sum is zero; so is a loop over the monomers less the only one.
TEST_F(PvcChains, SumsVanishOverEmptySets) {
  Config none;
  none.monomers = 0;
  none.chainInitiation = false;
  Hosted<PVC> h(Given(none));
  ASSERT_EQ(h.Problems(), Texts{});
  // The sets are empty, but the calls still need iterators that stand on something. The members
  // serve as plain arguments.
  At a("M1"), b("CP");
  for (const auto& [n, call] : kExported) EXPECT_EQ(call(*h, a.i, b.i), 0.0) << n;
  // With one monomer the loops over the other monomers are empty although the set is not, so the
  // next three sums must still be zero. The last check uses a sum that includes the monomer
  // itself: it is positive, so the zeros do not come from members that are zero.
  Hosted<PVC> one(Given(All(1, "SFLOW,ZMOM", {}, {"CHAIN-INI", "PROPAGATION"})));
  ASSERT_EQ(one.Problems(), Texts{});
  Randomise(*one, 2);
  EXPECT_EQ(one->Sigma140575016(a.i, b.i), 0.0);
  EXPECT_EQ(one->Sigma140743408(), 0.0);
  EXPECT_EQ(one->Sigma140604856(), 0.0);
  EXPECT_GT(one->Sigma140575456(a.i, b.i), 0.0);
}

}  // namespace pvc_frmech_test
}  // namespace
