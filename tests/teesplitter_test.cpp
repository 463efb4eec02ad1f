// The pipe tee splitter: its registrations, the statement numbers of its assignments, the
// property sub-models its phases choose, the sampled chain lengths and what it refuses; its
// equation counts by phases and flow form, the polymer and catalyst counts, golden streams, the
// run-time leg block, what the equations cannot reach, the pressure-drop call without memory;
// and the driver.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/mixer/teesplitter.h"
#include "notation.h"
#include "relief_cases.h"

extern "C" VQ_Container* TEESPLITTERFactory();

namespace {
namespace teesplitter_test {

class TeeSplitter : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Tee = Hosted<VQ_TEESPLITTER>;
using Block = FactoryMade<VQ_TEESPLITTER, TEESPLITTERFactory>;

const Sets kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
const Sets kDrivenAlone = {{"PDRIVEN", "true"}};

Sets And(Sets a, const Sets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
RunOptions With(const Sets& sets, const Sets& listOptions = {}, const Texts& components = {"A", "B"}) {
  RunOptions o = Options(sets, components);
  o.componentOptions = listOptions;
  return o;
}

const char* const kPropertyArrays[] = {"PVAP",    "PLIQ",    "PFLASH2",    "PFLASH3",
                                       "PVAPLEG", "PLIQLEG", "PFLASH2LEG", "PFLASH3LEG"};
Texts Holding(const VQ_TEESPLITTER& m) {
  Texts out;
  for (const char* name : kPropertyArrays)
    if (dynamic_cast<VQ_Matrix&>(*m.Child(name)).Size() > 0) out.push_back(name);
  return out;
}

std::vector<int> Values(VQ_ARRAY_I<VQ_INTEGERPARAMETER>& a) {
  std::vector<int> out;
  for (int i = 1; i <= a.Size(); ++i) out.push_back(a(i).v());
  return out;
}

TEST_F(TeeSplitter, RegistrationInDeclarationOrderWithIndexSetsFirst) {
  Block block;
  VQ_TEESPLITTER& m = *block;
  ExpectMembers(m, 167,
                {{0, "ATTSET", nullptr},
                 {1, "CATATTSET", nullptr},
                 {8, "DISTRIBUTION", "Switch for Polymer MWD"},
                 {37, "ZMOM_SCALE", nullptr},
                 {38, "NS", nullptr},
                 {39, "PDRIVEN", "Model is pressure driven?"},
                 {40, "VALIDPHASES", "Valid phases"},
                 {44, "AV", nullptr},
                 {46, "VQ_FMASS_SET1", nullptr},
                 {47, "FMASS", "Mass flowrate"},
                 {70, "OUT_LEG_AVREV", nullptr},
                 {75, "VQ_SF_SET1", nullptr},
                 {76, "SF", "Material stream split fraction"},
                 {85, "VQ_RHOML_STD_SET1", nullptr},
                 {86, "RHOML_STD", "Standard liquid volume mass density"},
                 {95, "Z_IN", "Mixture inlet mole fraction"},
                 {100, "KH", "Number of velocity heads to use in equation (depending on forward or reverse flow)"},
                 {103, "ZLEG", nullptr},
                 {107, "RHO_LEG", "leg mixed molar density"},
                 {120, "RHOML2_LEG", "leg Liquid 2 mass density"},
                 {121, "VQ_PVAP_SET1", nullptr},
                 {122, "PVAP", nullptr},
                 {137, "POLYMER_IN_FEED", "Yes if feed stream contains any polymer"},
                 {138, "CATALYST_IN_FEED", "Yes if feed stream contains any ZN catalyst"},
                 {157, "POLSCALAR_IN", nullptr},
                 {162, "CATSITE_IN", nullptr},
                 {163, "RSET", nullptr},
                 {164, "VQ_RARRAY_SET1", nullptr},
                 {165, "RARRAY", nullptr},
                 {166, "W", nullptr}});
  ExpectPolymerPorts(m, {{41, "IN_F", "Feed (Required", VQ_DIR_INLET},
                         {42, "OUT_P", "Product to straight line (Required)", VQ_DIR_OUTLET},
                         {43, "OUT_LEG", "Product to leg (Required)", VQ_DIR_OUTLET}});
  // The six outlet arrays, the eight sub-model arrays and RARRAY each come right after their set.
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 15);
  EXPECT_STREQ(VQ_TEESPLITTER::VQ_ContainerId(), "Model TEESPLITTER\tV8.8");
  EXPECT_FALSE(m.ContainerDerivesFrom("Model TEEMIXER\tV8.8"));
  EXPECT_EQ(Holding(m), Texts{});
}

// Every statement from 1 to 157 is sent by one setting or another and no other number is;
// the index-set statements 40 to 54 are sent in both passes and no other statement in either.
TEST_F(TeeSplitter, AssignmentNumbersRunFrom1To157WithTheIndexSetsInBothPasses) {
  const Sets polymerList = {{"SEGMENTS", "STY"},
                            {"SITES", "2"},
                            {"POLY-ATT", "ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM"},
                            {"CATA-ATT", "CDSFLOW,P0FLOW"}};
  const Sets polymer = {{"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_FEED", "Yes"}, {"DISTRIBUTION", "On"},
                        {"NPTSMWD", "3"}};
  const struct {
    Sets sets;
    Sets list;
  } cases[] = {
      {{}, {}},
      {kDrivenAlone, {}},
      {kReverse, {}},
      {{{"CATALYST_IN_FEED", "Yes"}}, polymerList},
      {And(polymer, {{"VALIDPHASES", "Vapor-Only"}}), polymerList},
      {polymer, polymerList},
      {And(polymer, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}), polymerList},
      {And(polymer, {{"VALIDPHASES", "Liquid-Only"}}), polymerList},
  };
  std::set<int> sent;
  for (const auto& c : cases) {
    Tee h(TEESPLITTERFactory(), With(c.sets, c.list));
    ASSERT_EQ(h.Problems(), Texts{});
    std::map<int, std::set<int>> passes;
    for (const auto& r : LoggedRecords([&] { AssignmentRound(*h); }, 0, 1 << 30, true)) {
      const int n = std::stoi(r);
      sent.insert(n);
      const auto slash = r.find('/');
      passes[n].insert(slash == std::string::npos ? -1 : r[slash + 1] - '0');
    }
    for (const auto& [n, seen] : passes)
      EXPECT_EQ(seen, (n >= 40 && n <= 54 ? std::set<int>{0, 1} : std::set<int>{-1})) << n;
  }
  std::vector<int> missing;
  for (int n = 1; n <= 157; ++n)
    if (!sent.count(n)) missing.push_back(n);
  // 77 to 80 fix the feed's reverse-flow state where a connection matched it, which no run of the
  // host matches: the matched-state test sends them.
  EXPECT_EQ(missing, (std::vector<int>{77, 78, 79, 80}));
  EXPECT_EQ(*sent.begin(), 1);
  EXPECT_EQ(*sent.rbegin(), 157);
}

// One mixture and one leg sub-model for each phase text in any letter case, none for another text.
TEST_F(TeeSplitter, PhasesChooseOneMixtureAndOneLegSubModel) {
  const struct {
    const char* phases;
    Texts holding;
  } cases[] = {
      {nullptr, {"PFLASH2", "PFLASH2LEG"}},  // the default
      {"vapor-only", {"PVAP", "PVAPLEG"}},
      {"LIQUID-ONLY", {"PLIQ", "PLIQLEG"}},
      {"Vapor-Liquid-Liquid", {"PFLASH3", "PFLASH3LEG"}},
      {"Liquid-FreeWater", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases ? c.phases : "default");
    Tee h(TEESPLITTERFactory(), With(c.phases ? Sets{{"VALIDPHASES", c.phases}} : Sets{}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Holding(*h), c.holding);
  }
}

// The split fractions' specifications by the driving, their elements found by "LEG" and
// "PRODUCT" without regard to case; the flows bounded unless the tee takes reverse flow.
TEST_F(TeeSplitter, SplitFractionsAndFlowBounds) {
  const Texts bounds = {"81 FMASS(leg).LOWER=0",    "82 FOUT(leg).LOWER=0",     "83 FVLSTD(leg).LOWER=0",
                        "84 FVOL(leg).LOWER=0",     "81 FMASS(product).LOWER=0", "82 FOUT(product).LOWER=0",
                        "83 FVLSTD(product).LOWER=0", "84 FVOL(product).LOWER=0", "85 OUT_P.F.LOWER=0",
                        "86 OUT_LEG.F.LOWER=0"};
  const struct {
    const char* label;
    Sets sets;
    Texts records;  // of 81 to 89
  } cases[] = {
      {"flow driven", {}, Join({bounds, {"87 SF(leg).SPEC=Fixed", "88 SF(product).SPEC=Free"}})},
      {"pressure driven", kDrivenAlone, Join({bounds, {"89 SF(leg).SPEC=Free", "89 SF(product).SPEC=Free"}})},
      {"reverse flow", kReverse, {"89 SF(leg).SPEC=Free", "89 SF(product).SPEC=Free"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEESPLITTERFactory(), With(c.sets));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(OwnRound(*h, 81, 89), c.records);
    EXPECT_EQ(OwnRound(*h, 76, 76).size(), c.sets == kReverse ? 0u : 1u);
  }
}

// With the distribution on and polymer in the feed, the chain lengths 10^(i log10(UPPER) / NPTSMWD)
// cut toward zero and their union; the feed and both products take it.
TEST_F(TeeSplitter, SampledChainLengthsAndTheirUnion) {
  {
    Tee h(TEESPLITTERFactory(), With({{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}}, {{"POLY-ATT", "ZMOM"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_TEESPLITTER& m = *h;
    const std::vector<int> r = Values(m.RARRAY);
    ASSERT_EQ(r.size(), 100u);
    EXPECT_EQ(std::vector<int>(r.begin(), r.begin() + 10), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(r[19], 10);
    EXPECT_EQ(r[39], 100);
    EXPECT_EQ(r[99], 100000);
    EXPECT_EQ(SizeOfSet(m.RSET.v()), 89);
    EXPECT_EQ(m.W.Size(), 89);
    for (VQ_IntegerSetIter i(m.RSET.v()); i.Next();) EXPECT_EQ(m.W(i.v()).LOWER().v(), -1.0) << i.v();
    for (VQ_MATERIALPORTTBXREV* port : {&m.IN_F, &m.OUT_P, &m.OUT_LEG}) EXPECT_EQ(SizeOfSet(port->RSET.v()), 89);
  }
  // The globals are the simulation's: the distribution is off again once no user holds it on.
  Tee off(TEESPLITTERFactory(), With({{"POLYMER_IN_FEED", "Yes"}}, {{"POLY-ATT", "ZMOM"}}));
  ASSERT_EQ(off.Problems(), Texts{});
  EXPECT_EQ(SizeOfSet(off->VQ_RARRAY_SET1.v()), 0);
  EXPECT_EQ(SizeOfSet(off->RSET.v()), 0);
}

// The first pass reads the feed's polymer switch before statement 90 gives it its default "No"
// (the type's own default is "Yes"), so a first round sizes the points in pass 0 and not in pass 1.
TEST_F(TeeSplitter, TheFirstPassSamplesBeforeTheSwitchHasItsDefault) {
  Block block;
  VQ_TEESPLITTER& m = *block;
  m.ComponentList().SetComponents({"A"});
  m.SetDims();
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value on("On", 0u), points(2, 0u);
    (*m.DISTRIBUTION).VALUE().Assign(&on);
    (*m.NPTSMWD).VALUE().Assign(&points);
  }
  const Texts records = LoggedRecords([&] { AssignmentRound(m); }, 54, 54, true);
  EXPECT_EQ(records, (Texts{"54 VQ_RARRAY_SET1.SET/0=1,2", "54 VQ_RARRAY_SET1.SET/1="}));
  EXPECT_EQ(m.RARRAY.Size(), 0);
}

// Without reverse flow the feed's reverse-flow state is fixed where its connection matched it.
TEST_F(TeeSplitter, TheFeedsMatchedReverseFlowStateIsFixedWithoutReverseFlow) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    Block block;
    VQ_TEESPLITTER& m = *block;
    m.ComponentList().SetComponents({"A", "B"});
    m.IN_F.ComponentList().SetComponents({"A", "B"});
    m.IN_F.SetDims();
    m.SetDims();
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value on(true, 0u), flow(reverse, 0u);
      (*m.GLOBALRFLOW).VALUE().Assign(&flow);
      m.PDRIVEN.VALUE().Assign(&on);
      VQ_REALVARIABLE* const matched[] = {&m.IN_F.TREV, &m.IN_F.HREV, &m.IN_F.AVREV, &m.IN_F.ZREV("B")};
      for (VQ_REALVARIABLE* v : matched)
        v->ISMATCHED().Assign(&on);
    }
    EXPECT_EQ(OwnRound(m, 76, 80),
              reverse ? Texts{}
                      : (Texts{"76 IN_F.F.LOWER=0", "77 IN_F.TREV.SPEC=Fixed", "78 IN_F.HREV.SPEC=Fixed",
                               "79 IN_F.AVREV.SPEC=Fixed", "80 IN_F.ZREV(B).SPEC=Fixed"}));
  }
}

// Sizes that cannot be had are refused with the reason and leave the points and their union empty.
TEST_F(TeeSplitter, SizesThatCannotBeHadAreRefused) {
  const Sets on = {{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}};
  const struct {
    const char* label;
    Sets sets;
    const char* problem;
  } cases[] = {
      {"an upper chain length without a logarithm", And(on, {{"UPPER", "0"}}),
       "UPPER 0 is below 1: it has no logarithm, so RARRAY and RSET are left unfilled"},
      {"more points than an array holds", And(on, {{"NPTSMWD", "2000000"}}), "VQ_RARRAY_SET1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEESPLITTERFactory(), With(c.sets, {{"POLY-ATT", "ZMOM"}}));
    AssignmentRound(*h);
    std::string problems;
    for (const auto& p : h.Problems()) problems += p + "\n";
    EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
    EXPECT_EQ(h->RARRAY.Size(), 0);
    EXPECT_EQ(SizeOfSet(h->RSET.v()), 0);
  }
}

// What the ports and the mixture's sub-model take by the switches: polymer in the feed gives all
// three ports their polymer sets and the chosen sub-model its switch; catalyst alone gives the
// feed and both products their catalyst sets; neither, nothing.
TEST_F(TeeSplitter, PolymerSetsReachThePortsAndTheMixtureSubModel) {
  const Sets list = {
      {"SEGMENTS", "STY,BD"}, {"SITES", "2"}, {"POLY-ATT", "ZMOM,SZMOM,SSFLOW"}, {"CATA-ATT", "CDSFLOW"}};
  auto range = [](int from, int to, std::set<int> more = {}) {
    for (int n = from; n <= to; ++n) more.insert(n);
    return more;
  };
  const struct {
    const char* label;
    Sets sets;
    std::set<int> sent;  // of 116 to 157
  } cases[] = {
      {"neither", {}, {}},
      {"catalyst alone", {{"CATALYST_IN_FEED", "Yes"}}, range(123, 131)},
      {"polymer, two phases", {{"POLYMER_IN_FEED", "Yes"}}, range(116, 122, range(132, 149, {152, 153}))},
      {"polymer and catalyst, vapour",
       {{"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_FEED", "Yes"}, {"VALIDPHASES", "Vapor-Only"}},
       range(116, 125, range(132, 151))},
      {"polymer, liquid", {{"POLYMER_IN_FEED", "Yes"}, {"VALIDPHASES", "liquid-only"}},
       range(116, 122, range(132, 149, {156, 157}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEESPLITTERFactory(), With(c.sets, list));
    ASSERT_EQ(h.Problems(), Texts{});
    std::set<int> sent;
    for (const auto& r : OwnRound(*h, 116, 157)) {
      EXPECT_EQ(r.find(" refused"), std::string::npos) << r;
      sent.insert(std::stoi(r));
    }
    EXPECT_EQ(sent, c.sent);
    const bool catalyst = c.sent.count(126) || c.sent.count(132);
    for (VQ_MATERIALPORTTBXREV* port : {&h->OUT_P, &h->OUT_LEG}) {
      EXPECT_EQ(port->CATATTS.v().Display(), catalyst ? "CDSFLOW" : "");
      EXPECT_EQ(port->SEGMENTS.v().Display(), c.sent.count(132) ? "STY,BD" : "");
    }
  }
}

// Equations ---------------------------------------------------------------------------------------

int Registered(const VQ_TEESPLITTER& m) { return Sum(OwnNonZerosByGroup(m, m.GroupBase())); }
std::set<int> GroupsBuilt(const VQ_TEESPLITTER& m) {
  std::set<int> out;
  for (const auto& e : m.Equations()) out.insert(e.equation->Group() - m.GroupBase());
  return out;
}

// Every phase text and one of none, forward, pressure driven alone and with reverse flow, n
// components in every list: equations (the PMINRAMP call's one included), groups, and the non-zeros
// the tee registers itself (the call counts its own on top).
TEST_F(TeeSplitter, CountsByPhasesAndFlowForm) {
  const struct {
    const char* phases;
    int equations, perComponent, groups, nonZeros, nonZerosPerComponent;  // forward
    int reverseEquations, reverseGroups, reverseNonZeros, reverseNonZerosPerComponent;
  } cases[] = {
      {"Vapor-Only", 49, 7, 41, 113, 20, 52, 42, 146, 42},
      {"Liquid-Only", 51, 7, 41, 119, 20, 54, 42, 152, 42},
      {"Vapor-Liquid", 61, 9, 53, 151, 24, 64, 54, 184, 46},
      {"Vapor-Liquid-Liquid", 70, 10, 61, 179, 26, 73, 62, 212, 48},
      {"Liquid-FreeWater", 36, 5, 28, 87, 16, 39, 29, 120, 38},
  };
  for (const auto& c : cases)
    for (int n : {1, 3})
      for (int form = 0; form < 3; ++form) {
        const bool reverse = form == 2, driven = form == 1;
        SCOPED_TRACE(std::string(c.phases) + " / " + std::to_string(n) + " / " +
                     (reverse ? "reverse" : driven ? "driven" : "forward"));
        const Sets flow = reverse ? kReverse : driven ? kDrivenAlone : Sets{};
        Tee h(TEESPLITTERFactory(), With(And({{"VALIDPHASES", c.phases}}, flow), {}, Letters(n)));
        ASSERT_EQ(h.Problems(), Texts{});
        EXPECT_EQ(h.top().built, h.top().counted);
        const VQ_TEESPLITTER& m = *h;
        EXPECT_EQ(m.LocalEqnCount(), (reverse ? c.reverseEquations : c.equations) + c.perComponent * n);
        EXPECT_EQ(static_cast<int>(GroupsBuilt(m).size()), reverse ? c.reverseGroups : c.groups);
        EXPECT_EQ(Registered(m), reverse ? c.reverseNonZeros + c.reverseNonZerosPerComponent * n
                                         : c.nonZeros + (driven ? 4 : 0) + c.nonZerosPerComponent * n);
        EXPECT_EQ(ProcedureEquationsOf(m), reverse ? 0 : 1);
        EXPECT_EQ(GroupsBuilt(m).count(105), reverse ? 1u : 0u);
      }
}

// Statement 108 with polymer in the feed and no sites, S segments, A attributes in ATTS with
// "SMOM", B in SEGATTS: 4 + 2S + 3A + 3SB equations and 10 + 5S + 6A + 6SB non-zeros; with
// catalyst alone, N sites, K catalyst-site and M catalyst attributes: 3(NK + M), two non-zeros each.
TEST_F(TeeSplitter, PolymerAndCatalystCounts) {
  const struct {
    const char* label;
    Sets sets, list;
    int equations, nonZeros;
  } cases[] = {
      {"polymer, S 2, A 2, B 1", {{"POLYMER_IN_FEED", "Yes"}, {"VALIDPHASES", "Vapor-Only"}},
       {{"SEGMENTS", "S1,S2"}, {"POLY-ATT", "ZMOM,SMOM,SFLOW"}}, 4 + 4 + 6 + 6, 10 + 10 + 12 + 12},
      {"polymer, S 3, A 3, B 2", {{"POLYMER_IN_FEED", "Yes"}, {"VALIDPHASES", "Vapor-Only"}},
       {{"SEGMENTS", "S1,S2,S3"}, {"POLY-ATT", "ZMOM,SMOM,LCB,SFLOW,XFLOW"}}, 4 + 6 + 9 + 18, 10 + 15 + 18 + 36},
      {"catalyst, N 2, K 3, M 1", {{"CATALYST_IN_FEED", "Yes"}},
       {{"SITES", "2"}, {"CATA-ATT", "CDSFLOW,CIONFLOW,P0FLOW,PT0FLOW"}}, 3 * (2 * 3 + 1), 6 * (2 * 3 + 1)},
      {"catalyst, N 1, K 1, M 2", {{"CATALYST_IN_FEED", "Yes"}},
       {{"SITES", "1"}, {"CATA-ATT", "CDSFLOW,CPSFLOW,P0FLOW"}}, 3 * (1 + 2), 6 * (1 + 2)},
      {"neither", {}, {{"SITES", "2"}, {"CATA-ATT", "CDSFLOW"}}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEESPLITTERFactory(), With(c.sets, c.list));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInGroup(*h, h->GroupBase() + 108), c.equations);
    EXPECT_EQ(OwnNonZerosByGroup(*h, h->GroupBase())[108], c.nonZeros);
  }
}

// Statement 108 by its branches: which of "VQ_Eqn168" to "VQ_Eqn214" are built.
TEST_F(TeeSplitter, AttributeStatementsByBranch) {
  auto list = [](const char* sites, const char* attributes) {
    return Sets{{"SEGMENTS", "STY"}, {"SITES", sites}, {"POLY-ATT", attributes}, {"CATA-ATT", "CDSFLOW,P0FLOW"}};
  };
  auto range = [](int from, int to, std::set<int> more = {}) {
    for (int n = from; n <= to; ++n) more.insert(n);
    return more;
  };
  const struct {
    const char* label;
    Sets sets, list;
    std::set<int> built;
  } cases[] = {
      {"catalyst alone", {{"CATALYST_IN_FEED", "Yes"}}, list("2", "ZMOM"), range(168, 173)},
      {"polymer, two phases, distribution, no second moment",
       {{"POLYMER_IN_FEED", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "2"}}, list("0", "ZMOM,SFLOW"),
       range(177, 179, range(186, 196, {198}))},
      {"polymer, three phases", {{"POLYMER_IN_FEED", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       list("0", "ZMOM,SFLOW,SMOM"), range(180, 182, range(189, 197))},
      {"polymer at sites, liquid, catalyst", {{"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_FEED", "Yes"},
                                              {"VALIDPHASES", "Liquid-Only"}},
       list("2", "SZMOM,SSFLOW,SSMOM"), range(183, 185, range(199, 213))},
      {"polymer at sites without second moment, phases of no sub-model",
       {{"POLYMER_IN_FEED", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}}, list("1", "SZMOM,SSFLOW"),
       range(199, 200, range(203, 212, {214}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEESPLITTERFactory(), With(c.sets, c.list));
    ASSERT_EQ(h.Problems(), Texts{});
    std::set<int> built;
    for (const auto& e : h->Equations())
      if (e.equation->Group() == h->GroupBase() + 108) built.insert(std::stoi(e.equation->Name().substr(6)));
    EXPECT_EQ(built, c.built);
  }
}

// Streams token for token, and the names and groups of the two flow forms.
TEST_F(TeeSplitter, GoldenStreams) {
  Tee h(TEESPLITTERFactory(), With({}, {}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const VQ_TEESPLITTER& m = *h;
  ExpectFormulas(m, {{"Area", "A = 0.25*(PI*square(DIAM))"},
                     {"Pdrop_corr", "2*P_DROPC = RHO_LEG*MW_LEG*(KH*VEL*((abs(VEL) + EPS)*UCF8))"},
                     {"Vel_eq", "OUT_LEG.F = VEL*A*(RHO_LEG*UCF1)"},
                     {"OutlegP", "OUT_LEG.P + (P_DROP - P_IN) = 0"},
                     {"sfPFD", "OUT_P.F = SF(\"PRODUCT\")*F_IN"},
                     {"OutPvol", "1.0 = OUT_P.V*RHO"}});
  // (-1.0) + SIGMA(SF(leg), SF(product)) = 0.
  ExpectGolden(m, m.GroupBase(),
               {"sigmasf", 77, {Op(19), Real(-1.0), Op(44), Var(h->SF("leg")), Var(h->SF("product")), Op(0)}});
  for (const auto& [name, group] : std::map<std::string, int>{
           {"VQ_Eqn13", 13}, {"RHolegVLeq", 83}, {"OutlefFmass", 89}, {"Pdropramp", 102}, {"OutlegVol", 107}}) {
    const VQ_RecordedEquation* e = FindEquation(m, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->equation->Group(), m.GroupBase() + group) << name;
  }
  EXPECT_FALSE(Built(m, "VQ_Eqn1"));  // the vapour's ties: the default phases are two

  Tee driven(TEESPLITTERFactory(), With(kDrivenAlone, {}, {"A"}));
  ASSERT_EQ(driven.Problems(), Texts{});
  const VQ_TEESPLITTER& d = *driven;
  std::vector<T> split = {Op(20), Op(21), Var(d.OUT_P.F), Op(44), Var(driven->SF("leg")), Var(driven->SF("product")),
                          Op(0), Op(21), Var(driven->SF("PRODUCT")), Var(d.F_IN)};
  ExpectGolden(d, d.GroupBase(), {"sfPPD", 77, split});
  for (const char* name : {"sflegPD", "khflow", "VQ_Eqn156", "VQ_Eqn157", "Pdropramp"})
    EXPECT_TRUE(Built(d, name)) << name;
  for (const char* name : {"sfPFD", "sflegFD", "InFTrev", "PdropC", "Khforw"}) EXPECT_FALSE(Built(d, name)) << name;

  Tee reverse(TEESPLITTERFactory(), With(kReverse, {}, {"A"}));
  ASSERT_EQ(reverse.Problems(), Texts{});
  ExpectFormulas(*reverse,
                 {{"VQ_Eqn77",
                   "Z(\"A\")*(max(EPS/NS, IN_F.F) - min(-(EPS/NS), OUT_P.F) - min(-(EPS/NS), OUT_LEG.F)) + "
                   "(min(-(EPS/NS), OUT_LEG.F)*OUT_LEG.ZREV(\"A\") + (min(-(EPS/NS), OUT_P.F)*OUT_P.ZREV(\"A\") - "
                   "max(EPS/NS, IN_F.F)*IN_F.Z(\"A\"))) = 0"},
                  {"overallbal", "IN_F.F = OUT_P.F + OUT_LEG.F"},
                  {"OUthPD", "OUT_P.H = H"},
                  {"AvPD", "AV = max(max(IN_F_AV, OUT_P_AVREV), OUT_LEG_AVREV)"},
                  {"PdropC", "P_DROP = P_DROPC"},
                  {"InFTrev", "IN_F.TREV = T"}});
  for (const char* name : {"sfPPD", "sigmasf", "Fineq", "hinFD", "Pdropramp", "khflow"})
    EXPECT_FALSE(Built(*reverse, name)) << name;
}

// "VQ_If20": the THEN and the ELSE equations share their indices over every component the leg
// lists, the condition is sent once between them, and both branches' non-zeros are counted.
TEST_F(TeeSplitter, TheLegBlockHasBothBranchesOnSharedIndices) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    Tee h(TEESPLITTERFactory(), With(kReverse, {}, Letters(n)));
    ASSERT_EQ(h.Problems(), Texts{});
    const VQ_TEESPLITTER& m = *h;
    const std::pair<const char*, const char*> pairs[] = {{"Khforw", "Khrev"}, {"VQ_Eqn151", "VQ_Eqn154"}};
    for (const auto& [then, otherwise] : pairs)
      EXPECT_EQ(FindEquation(m, then)->equation->Index(), FindEquation(m, otherwise)->equation->Index()) << then;
    for (int k = 0; k < n; ++k) {
      const std::string c(1, static_cast<char>('A' + k));
      const VQ_RecordedEquation *then = FindEquation(m, "VQ_Eqn150", k), *otherwise = FindEquation(m, "VQ_Eqn153", k);
      ASSERT_TRUE(then && otherwise);
      EXPECT_EQ(then->equation->Index(), otherwise->equation->Index());
      EXPECT_EQ(Tokens(m, then->begin, then->end), Notation(m, "ZLEG(\"" + c + "\") = OUT_LEG.Z(\"" + c + "\")"));
      EXPECT_EQ(Tokens(m, otherwise->begin, otherwise->end),
                Notation(m, "ZLEG(\"" + c + "\") = OUT_LEG.ZREV(\"" + c + "\")"));
    }
    ExpectFormulas(m, {{"Khforw", "KH = KHEAD"}, {"Khrev", "KH = KHEADREV"}, {"VQ_Eqn154", "HLEG = OUT_LEG.HREV"}});
    ASSERT_EQ(m.Conditionals().size(), 1u);
    const VQ_RecordedConditional& c = m.Conditionals()[0];
    EXPECT_EQ(c.label, "VQ_If20");
    EXPECT_EQ(c.first, FindEquation(m, "Khforw")->equation->Index());
    EXPECT_EQ(Tokens(m, c.begin, c.end), Notation(m, "OUT_LEG.F >[11] 0", true));
    EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + 98), 2 * (2 + n));
    EXPECT_EQ(OwnNonZerosByGroup(m, m.GroupBase())[98], 8 + 4 * n);
  }
}

// What the equations cannot reach fails both passes, naming the member and its index: a port's
// composition at one of the tee's components that its list lacks, an attribute's scale or value
// that the selection does not hold.
TEST_F(TeeSplitter, MissingElementsFailBothPassesNamingThem) {
  const Sets polymer = {{"POLYMER_IN_FEED", "Yes"}};
  const struct {
    const char* label;
    Sets sets, list;
    Texts feed, leg;  // the ports' own lists, or the tee's
    const char* named;
  } cases[] = {
      {"a feed without B", {}, {}, {"A"}, {}, "IN_F.Z(B)"},
      {"a leg without B, reverse flow", kReverse, {}, {}, {"A"}, "OUT_LEG.ZREV(B)"},
      {"no zeroth moment", polymer, {{"POLY-ATT", "SFLOW"}}, {}, {}, "POLSCALES(ZMOM)"},
      {"no segment flows", polymer, {{"POLY-ATT", "ZMOM"}, {"SEGMENTS", "STY"}}, {}, {}, "POLSCALES(SFLOW)"},
      {"sites without their zeroth moment", And(polymer, {{"SITEATTSET", "SSMOM"}}),
       {{"POLY-ATT", "SZMOM,SSFLOW"}, {"SITES", "2"}}, {}, {}, "POLSITE_IN(1,SZMOM)"},
      {"sites without their segment flows", And(polymer, {{"SITESEGATTSET", "ASEFLOW"}}),
       {{"POLY-ATT", "SZMOM,SSFLOW"}, {"SITES", "1"}, {"SEGMENTS", "STY"}}, {}, {}, "POLSITESEG_IN(STY,1,SSFLOW)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto* made = static_cast<VQ_TEESPLITTER*>(TEESPLITTERFactory());
    if (!c.feed.empty()) made->IN_F.ComponentList().SetComponents(c.feed);
    if (!c.leg.empty()) made->OUT_LEG.ComponentList().SetComponents(c.leg);
    Tee h(made, With(c.sets, c.list));
    const std::string expected = std::string("the equations need ") + c.named + ", which does not exist";
    EXPECT_TRUE(ErrorMentions(*h, expected)) << ::testing::PrintToString(h->Errors());
    EXPECT_LT(h.top().counted, 0);
    EXPECT_LT(BuildOnly(*h), 0);
    EXPECT_TRUE(ErrorMentions(*h, expected)) << ::testing::PrintToString(h->Errors());
  }
}

// Counting makes the PMINRAMP object on the stack; building allocates it, and without memory the
// pass fails naming the call.
TEST_F(TeeSplitter, ThePressureDropCallWithoutMemory) {
  Block block;
  VQ_TEESPLITTER& m = *block;
  m.ComponentList().SetComponents({"A", "B"});
  for (VQ_MATERIALPORTTBXREV* port : {&m.IN_F, &m.OUT_P, &m.OUT_LEG}) {
    port->ComponentList().SetComponents({"A", "B"});
    port->SetDims();
  }
  ExpectOnlyBuildingNeedsTheHeap(m, "Pdropramp");
}

// The sums on the current values.
TEST_F(TeeSplitter, Sums) {
  Tee h(TEESPLITTERFactory(), With({}, {{"SITES", "2"}, {"SEGMENTS", "S1"}, {"POLY-ATT", "SZMOM,SSMOM,SSFLOW"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_TEESPLITTER& m = *h;
  vq_runtime::VQ_UserAssignment user;
  auto set = [](VQ_REALVARIABLE& v, double x) {
    VQ_Value value(x, 0u);
    v.VALUE().Assign(&value);
  };
  set(m.Z("A"), 0.25);
  set(m.Z("B"), 0.5);
  set(m.VLSTDC("A"), 2.0);
  set(m.VLSTDC("B"), 4.0);
  set(m.SF("leg"), 0.3);
  set(m.SF("product"), 0.6);
  for (int site : {1, 2}) {
    set(m.POLSITE_IN(site, "SZMOM"), site * 10.0);
    set(m.POLSITE_IN(site, "SSMOM"), site * 100.0);
    set(m.POLSITESEG_IN("S1", site, "SSFLOW"), site * 1000.0);
  }
  for (double sum : {m.Sigma262134592(), m.Sigma262136192()}) EXPECT_DOUBLE_EQ(sum, 2.5);
  for (double sum : {m.Sigma262134672(), m.Sigma262135072()}) EXPECT_DOUBLE_EQ(sum, 0.75);
  for (double sum : {m.Sigma262382776(), m.Sigma262383384(), m.Sigma262384248()}) EXPECT_DOUBLE_EQ(sum, 0.9);
  EXPECT_DOUBLE_EQ(m.Sigma262409048(), 30.0);
  EXPECT_DOUBLE_EQ(m.Sigma262409784(), 300.0);
  VQ_StringSetIter segment(VQ_StrSetValue("S1\""));
  ASSERT_TRUE(segment.Next());
  EXPECT_DOUBLE_EQ(m.Sigma262409720(segment), 3000.0);
}

TEST_F(TeeSplitter, Driver) {
  const DriverRun plain = Driver("TEESPLITTER --components A,B");
  EXPECT_EQ(plain.status, 0) << plain.err;
  for (const char* line : {"\n  57  VALIDPHASES := Vapor-Liquid\n", "\n  73  KHEAD := 1.8\n",
                           "[group 102]  WV55IF_spminrmp[1] P_DROP P_DROPC P = 0  (in P_DROPC, P, P_MIN; out P_DROP)\n"})
    EXPECT_NE(plain.out.find(line), std::string::npos) << line;

  const DriverRun reverse = Driver("TEESPLITTER --components A --set GLOBALRFLOW=true --set PDRIVEN=true");
  EXPECT_EQ(reverse.status, 0) << reverse.err;
  EXPECT_NE(reverse.out.find("VQ_If20"), std::string::npos);

  const DriverRun unselected = Driver("TEESPLITTER --components A,B --set POLYMER_IN_FEED=Yes");
  EXPECT_EQ(unselected.status, 3);
  EXPECT_EQ(unselected.err,
            "tarvos: TEESPLITTER: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
            "(--component-option POLY-ATT=ZMOM)\n");
}

}  // namespace teesplitter_test
}  // namespace
