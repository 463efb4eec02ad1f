// The pipe tee mixer: its registrations, the property sub-models its phases choose, the sampled
// chain lengths of the distribution and their union, the attribute scales, the polymer sets it
// hands the ports and the outlet sub-model, the reverse-flow block, what it refuses, elements that
// do not exist yet, its sums, a copy; its equations by phases, flow form and polymer branch, their
// streams, what they cannot reach, the pressure-drop call without memory; and the driver.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "models/mixer/teemixer.h"
#include "polymer_sets.h"
#include "relief_cases.h"

extern "C" VQ_Container* TEEMIXERFactory();

namespace {
namespace teemixer_test {

class TeeMixer : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Tee = Hosted<VQ_TEEMIXER>;
using Block = FactoryMade<VQ_TEEMIXER, TEEMIXERFactory>;

// The attribute selection a tee with polymer in a feed and no sites needs for its moments.
const Sets kZerothMoment = {{"POLY-ATT", "ZMOM"}};

RunOptions With(const Sets& sets, const Sets& listOptions = {}, const Texts& components = {"A", "B"}) {
  RunOptions o = Options(sets, components);
  o.componentOptions = listOptions;
  return o;
}

// The statement numbers of records "n TARGET=value".
std::set<int> NumbersOf(const Texts& records) {
  std::set<int> out;
  for (const auto& r : records) out.insert(std::stoi(r));
  return out;
}

std::vector<int> Values(VQ_ARRAY_I<VQ_INTEGERPARAMETER>& a) {
  std::vector<int> out;
  for (int i = 1; i <= a.Size(); ++i) out.push_back(a(i).v());
  return out;
}

// The tee and its ports over components A and B, the ports' arrays made for them, as a host that
// walks the ports would.
void ListAB(VQ_TEEMIXER& m) {
  m.ComponentList().SetComponents({"A", "B"});
  for (VQ_MATERIALPORTTBXREV* port : {&m.IN_F, &m.IN_LEG, &m.OUT_P}) {
    port->ComponentList().SetComponents({"A", "B"});
    port->SetDims();
  }
}

const char* const kPropertyArrays[] = {"PVAP",    "PLIQ",    "PFLASH2",    "PFLASH3",
                                       "PVAPLEG", "PLIQLEG", "PFLASH2LEG", "PFLASH3LEG"};

Texts Holding(const VQ_TEEMIXER& m) {
  Texts out;
  for (const char* name : kPropertyArrays)
    if (dynamic_cast<VQ_Matrix&>(*m.Child(name)).Size() > 0) out.push_back(name);
  return out;
}

TEST_F(TeeMixer, RegistrationInDeclarationOrderWithIndexSetsFirst) {
  Block block;
  VQ_TEEMIXER& m = *block;
  ExpectMembers(m, 166,
                {{0, "ATTSET", nullptr},
                 {8, "DISTRIBUTION", "Switch for Polymer MWD"},
                 {12, "F_MAX", "Flow rate upper limit (kmol/hr)"},
                 {28, "TAMB", "Ambient Temperature"},
                 {35, "UPPER", "Upper limit on distribution"},
                 {37, "ZMOM_SCALE", nullptr},
                 {38, "NC", nullptr},
                 {40, "PDRIVEN", "Model is pressure driven?"},
                 {41, "VALIDPHASES", "Valid phases"},
                 {45, "AV", nullptr},
                 {78, "RHOML_STD", "Standard liquid volume mass density"},
                 {81, "VLSTDC", "Component standard liquid volume"},
                 {87, "Z_IN", "Mixture inlet mole fraction"},
                 {92, "KH", "Number of velocity heads to use in equation (depending on forward or reverse flow)"},
                 {96, "P_DROPR", "Specified pressure drop"},
                 {100, "ZLEG", nullptr},
                 {109, "VF_LEG", "Inlet Inlet vapor molar fraction"},
                 {117, "RHOML2_LEG", "Inlet Liquid 2 mass density"},
                 {118, "VQ_PVAP_SET1", nullptr},
                 {119, "PVAP", nullptr},
                 {133, "PFLASH3LEG", nullptr},
                 {137, "CATALYST_IN_LEG", "Yes if leg feed stream contains any ZN catalyst"},
                 {152, "POLSCALES", nullptr},
                 {162, "RSET", nullptr},
                 {163, "VQ_RARRAY_SET1", nullptr},
                 {164, "RARRAY", nullptr},
                 {165, "W", nullptr}});
  ExpectPolymerPorts(m, {{42, "IN_F", "Feed to straight line (Required)", VQ_DIR_INLET},
                         {43, "IN_LEG", "Feed to leg (Required)", VQ_DIR_INLET},
                         {44, "OUT_P", "Product (Required)", VQ_DIR_OUTLET}});
  // Each of the eight sub-model arrays and RARRAY comes right after its index set.
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 9);
  EXPECT_STREQ(VQ_TEEMIXER::VQ_ContainerId(), "Model TEEMIXER\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("Model GENERICMODEL"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model TEESPLITTER\tV8.8"));
  // Construction looks at no option: no property sub-model exists before the assignments.
  EXPECT_EQ(Holding(m), Texts{});
}

// One outlet and one leg sub-model for each phase text in any letter case, none for another text.
TEST_F(TeeMixer, PhasesChooseOneOutletAndOneLegSubModel) {
  const struct {
    const char* phases;
    Texts holding;
  } cases[] = {
      {nullptr, {"PFLASH2", "PFLASH2LEG"}},  // the default
      {"Vapor-Only", {"PVAP", "PVAPLEG"}},
      {"LIQUID-ONLY", {"PLIQ", "PLIQLEG"}},
      {"vapor-liquid", {"PFLASH2", "PFLASH2LEG"}},
      {"Vapor-Liquid-Liquid", {"PFLASH3", "PFLASH3LEG"}},
      {"Liquid-FreeWater", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases ? c.phases : "default");
    Tee h(TEEMIXERFactory(), With(c.phases ? Sets{{"VALIDPHASES", c.phases}} : Sets{}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Holding(*h), c.holding);
  }
}

// Starting values and specifications: every composition starts at 1/n over the n components and
// none without components; the leg's geometry and velocity heads are fixed.
TEST_F(TeeMixer, StartingValuesAndSpecifications) {
  const struct {
    Texts components;
    Texts records;  // of 57 to 71
  } cases[] = {
      {{"A", "B", "C", "D"},
       {"57 VLSTDC(A).SPEC=Fixed", "57 VLSTDC(B).SPEC=Fixed", "57 VLSTDC(C).SPEC=Fixed", "57 VLSTDC(D).SPEC=Fixed",
        "58 X(A)=0.25", "58 X(B)=0.25", "58 X(C)=0.25", "58 X(D)=0.25", "59 X1(A)=0.25", "59 X1(B)=0.25",
        "59 X1(C)=0.25", "59 X1(D)=0.25", "60 X2(A)=0.25", "60 X2(B)=0.25", "60 X2(C)=0.25", "60 X2(D)=0.25",
        "61 Y(A)=0.25", "61 Y(B)=0.25", "61 Y(C)=0.25", "61 Y(D)=0.25", "62 Z(A)=0.25", "62 Z(B)=0.25",
        "62 Z(C)=0.25", "62 Z(D)=0.25", "63 Z_IN(A)=0.25", "63 Z_IN(B)=0.25", "63 Z_IN(C)=0.25", "63 Z_IN(D)=0.25"}},
      {{}, {}},
  };
  const Texts leg = {"64 DIAM.SPEC=Fixed", "65 DIAM=0.1",     "66 KHEAD.SPEC=Fixed", "67 KHEAD=1.2",
                     "68 KHEADREV.SPEC=Fixed", "69 KHEADREV=1.8", "70 P_DROPR=0", "71 P_DROPR.SPEC=Fixed"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.components.size());
    Tee h(TEEMIXERFactory(), With({}, {}, c.components));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(OwnRound(*h, 57, 71), Join({c.records, leg}));
    EXPECT_EQ(h->ZLEG.Size(), static_cast<int>(c.components.size()));
  }
}

// The chain lengths sampled, their union in RSET, W over it with its bound, and the sets the
// feeds and the product take.
TEST_F(TeeMixer, SampledChainLengthsAndTheirUnion) {
  const struct {
    const char* label;
    Sets sets;
    std::map<int, int> lengthAt;  // i -> RARRAY(i)
    int points, distinct;
    int feedPoints, legPoints;  // members of IN_F.RSET, IN_LEG.RSET
  } cases[] = {
      {"on, polymer in the feed",
       {{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}},
       {{1, 1}, {7, 2}, {10, 3}, {20, 10}, {40, 100}, {60, 1000}, {80, 10000}, {99, 89125}, {100, 100000}},
       100, 89, 89, 0},
      {"on in lower case, polymer in the leg in capitals",
       {{"DISTRIBUTION", "on"}, {"POLYMER_IN_LEG", "YES"}, {"NPTSMWD", "4"}, {"UPPER", "10000"}},
       {{1, 10}, {2, 100}, {3, 1000}, {4, 10000}}, 4, 4, 0, 4},
      {"an upper chain length of 1", {{"DISTRIBUTION", "On"}, {"POLYMER_IN_LEG", "Yes"}, {"UPPER", "1"}},
       {{1, 1}, {100, 1}}, 100, 1, 0, 1},
      {"no points", {{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", "0"}}, {}, 0, 0, 0, 0},
      {"negative points", {{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", "-3"}}, {}, 0, 0, 0, 0},
      {"off", {{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}}, {}, 0, 0, 0, 0},
      {"on without polymer", {{"DISTRIBUTION", "On"}}, {}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEEMIXERFactory(), With(c.sets, kZerothMoment));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_TEEMIXER& m = *h;
    const std::vector<int> r = Values(m.RARRAY);
    ASSERT_EQ(static_cast<int>(r.size()), c.points);
    for (const auto& [i, length] : c.lengthAt) EXPECT_EQ(r[static_cast<std::size_t>(i - 1)], length) << i;
    EXPECT_EQ(SizeOfSet(m.RSET.v()), c.distinct);
    EXPECT_EQ(std::set<int>(r.begin(), r.end()).size(), static_cast<std::size_t>(c.distinct));
    EXPECT_EQ(m.W.Size(), c.distinct);
    for (VQ_IntegerSetIter i(m.RSET.v()); i.Next();) EXPECT_EQ(m.W(i.v()).LOWER().v(), -1.0) << i.v();
    EXPECT_EQ(SizeOfSet(m.IN_F.RSET.v()), c.feedPoints);
    EXPECT_EQ(SizeOfSet(m.IN_LEG.RSET.v()), c.legPoints);
    EXPECT_EQ(SizeOfSet(m.OUT_P.RSET.v()), c.distinct);
  }
}

// The union of the current values, repeated points once, in one kept result that every call
// rebuilds; the switches read without regard to case, polymer in either feed.
TEST_F(TeeMixer, TheUnionKeepsEachPointOnce) {
  Tee h(TEEMIXERFactory(), With({{"DISTRIBUTION", "on"}, {"POLYMER_IN_LEG", "YES"}, {"NPTSMWD", "3"}}, kZerothMoment));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_TEEMIXER& m = *h;
  {
    vq_runtime::VQ_UserAssignment user;
    for (int i : {1, 2, 3}) {
      VQ_Value v(i == 2 ? 5 : 2, 0u);
      m.RARRAY(i).VALUE().Assign(&v);
    }
  }
  VQ_SetValue& u = m.UnionFn230161536();
  EXPECT_EQ(u.Display(), "2,5");
  EXPECT_EQ(&m.UnionFn230161536(), &u);
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value off("Off", 0u);
    (*m.DISTRIBUTION).VALUE().Assign(&off);
  }
  EXPECT_EQ(SizeOfSet(m.UnionFn230161536()), 0);
  EXPECT_EQ(SizeOfSet(u), 0);
}

// Each selected attribute with a scale gets it, and no other element is made.
TEST_F(TeeMixer, ScalesOfTheSelectedAttributes) {
  const struct {
    const char* selected;
    std::map<std::string, double> scales;
    std::set<int> sent;
  } cases[] = {
      {"SMOM", {{"SMOM", 1.0}}, {108}},
      {"SSMOM", {{"SSMOM", 1.0}}, {111}},
      {"ZMOM,SFLOW,LCB,SZMOM,SSFLOW",
       {{"ZMOM", 0.001}, {"SFLOW", 0.001}, {"SZMOM", 0.001}, {"SSFLOW", 0.001}},
       {106, 107, 109, 110}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    Tee h(TEEMIXERFactory(), With({}, {{"POLY-ATT", c.selected}}));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_TEEMIXER& m = *h;
    std::map<std::string, double> scales;
    for (VQ_StringSetIter k(m.POLSCALESET.v()); k.Next();) scales[k.v()] = m.POLSCALES(k.v()).v();
    EXPECT_EQ(scales, c.scales);
    EXPECT_EQ(m.POLSCALES.Size(), static_cast<int>(c.scales.size()));
    EXPECT_EQ(NumbersOf(OwnRound(m, 106, 111)), c.sent);
  }
}

// The polymer switches decide what the feeds, the product and the outlet sub-model take.
TEST_F(TeeMixer, PolymerSetsReachThePortsAndTheOutletSubModel) {
  const Sets list = {{"SEGMENTS", "STY,BD"}, {"SITES", "2"}, {"POLY-ATT", "ZMOM,SFLOW,SSMOM,SSFLOW,SZMOM"},
                     {"CATA-ATT", "CDSFLOW,P0FLOW"}};
  auto range = [](int from, int to) {
    std::set<int> out;
    for (int n = from; n <= to; ++n) out.insert(n);
    return out;
  };
  auto join = [](std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const struct {
    const char* label;
    Sets sets;
    std::set<int> sent;  // of 116 to 155
    const char* outlet;  // the outlet sub-model that takes the switch, or none
  } cases[] = {
      {"neither", {}, {}, nullptr},
      {"polymer in the feed", {{"POLYMER_IN_FEED", "Yes"}}, join(join(range(116, 122), range(139, 147)), {150, 151}),
       "PFLASH2"},
      {"polymer in the leg, vapour",
       {{"POLYMER_IN_LEG", "Yes"}, {"VALIDPHASES", "Vapor-Only"}},
       join(range(123, 129), range(139, 149)),
       "PVAP"},
      {"polymer in both, three phases",
       {{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       join(join(range(116, 129), range(139, 147)), {152, 153}),
       "PFLASH3"},
      {"polymer, liquid", {{"POLYMER_IN_FEED", "Yes"}, {"VALIDPHASES", "Liquid-Only"}},
       join(join(range(116, 122), range(139, 147)), {154, 155}), "PLIQ"},
      {"polymer, phases no sub-model has", {{"POLYMER_IN_LEG", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}},
       join(range(123, 129), range(139, 147)), nullptr},
      {"catalyst in the leg alone", {{"CATALYST_IN_LEG", "Yes"}}, join(range(133, 135), range(136, 138)), nullptr},
      {"catalyst in the feed with polymer in the leg", {{"CATALYST_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}},
       join(join(range(123, 132), range(139, 147)), {150, 151}), "PFLASH2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEEMIXERFactory(), With(c.sets, list));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_TEEMIXER& m = *h;
    const Texts records = OwnRound(m, 116, 155);
    for (const auto& r : records) EXPECT_EQ(r.find(" refused"), std::string::npos) << r;
    EXPECT_EQ(NumbersOf(records), c.sent);
    const bool polymer = c.sent.count(139) > 0;
    EXPECT_EQ(m.OUT_P.SEGMENTS.v().Display(), polymer ? "STY,BD" : "");
    EXPECT_EQ(m.OUT_P.ATTS.v().Display(), polymer ? "ZMOM" : "");
    EXPECT_EQ(m.OUT_P.SITESEGATTS.v().Display(), polymer ? "SSFLOW" : "");
    EXPECT_EQ(m.OUT_P.CATATTS.v().Display(), polymer || c.sent.count(136) ? "CDSFLOW" : "");
    EXPECT_EQ(m.OUT_P.CATSITEATTS.v().Display(), polymer || c.sent.count(136) ? "P0FLOW" : "");
    EXPECT_EQ(m.OUT_P.SITES.v().Display(), polymer || c.sent.count(136) ? "1,2" : "");
    for (const char* name : kPropertyArrays) {
      auto& a = dynamic_cast<VQ_Matrix&>(*m.Child(name));
      auto* e = a.FindElement({"1"});
      if (!e) continue;
      auto* switchOf = dynamic_cast<VQ_STRINGPARAMETER*>(e->Child("POLYMERPROP"));
      auto* segments = dynamic_cast<VQ_STRINGSET*>(e->Child("SEGMENTS"));
      ASSERT_TRUE(switchOf && segments) << name;
      const bool takes = c.outlet && std::string(name) == c.outlet;
      // The switch is written in lower case; the type's own default is "Yes".
      EXPECT_STREQ(switchOf->v(), takes ? "yes" : "Yes") << name;
      EXPECT_EQ(segments->v().Display(), takes ? "STY,BD" : "") << name;
    }
  }
}

// Without reverse flow in a pressure-driven tee the flows are bounded at zero and the feeds'
// matched reverse-flow states fixed (78 and 79 the same statement twice); with it, none of 72 to 87.
TEST_F(TeeMixer, TheForwardFlowBlockRunsUnlessBothReverseFlowSwitchesHold) {
  const Texts forward = {"72 IN_F.F.LOWER=0",          "73 IN_LEG.F.LOWER=0",        "74 IN_F.TREV.SPEC=Fixed",
                         "77 IN_F.ZREV(B).SPEC=Fixed", "78 IN_LEG.TREV.SPEC=Fixed",  "79 IN_LEG.TREV.SPEC=Fixed",
                         "82 IN_LEG.ZREV(A).SPEC=Fixed", "83 OUT_P.F.LOWER=0",       "84 FMASS.LOWER=0",
                         "85 FOUT.LOWER=0",            "86 FVLSTD.LOWER=0",          "87 FVOL.LOWER=0"};
  for (bool reverse : {false, true})
    for (bool driven : {false, true}) {
      SCOPED_TRACE(std::string(reverse ? "reverse flow" : "no reverse flow") + (driven ? ", driven" : ""));
      Block block;
      VQ_TEEMIXER& m = *block;
      ListAB(m);
      m.SetDims();
      {
        vq_runtime::VQ_UserAssignment user;
        VQ_Value on(true, 0u), flow(reverse, 0u), pressure(driven, 0u);
        (*m.GLOBALRFLOW).VALUE().Assign(&flow);
        m.PDRIVEN.VALUE().Assign(&pressure);
        for (VQ_REALVARIABLE* v : {static_cast<VQ_REALVARIABLE*>(&m.IN_F.TREV), static_cast<VQ_REALVARIABLE*>(&m.IN_LEG.TREV),
                                   static_cast<VQ_REALVARIABLE*>(&m.IN_F.ZREV("B")),
                                   static_cast<VQ_REALVARIABLE*>(&m.IN_LEG.ZREV("A"))})
          v->ISMATCHED().Assign(&on);
      }
      EXPECT_EQ(OwnRound(m, 72, 87), reverse && driven ? Texts{} : forward);
    }
}

// What cannot be had is refused with the reason, and leaves the points and their union empty: an
// UPPER below 1 by the tee itself in the round that meets it, sizes past their rules by the host.
TEST_F(TeeMixer, SizesThatCannotBeHadAreRefused) {
  const struct {
    const char* label;
    Sets sets;
    Sets list;
    const char* problem;
  } cases[] = {
      {"an upper chain length without a logarithm",
       {{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"UPPER", "0"}}, {}, "UPPER 0 is below 1"},
      {"a negative upper chain length", {{"DISTRIBUTION", "On"}, {"POLYMER_IN_LEG", "Yes"}, {"UPPER", "-5"}}, {},
       "UPPER -5 is below 1"},
      {"more points than an array holds",
       {{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", "2000000"}}, {}, "VQ_RARRAY_SET1"},
      {"too many sites", {}, {{"SITES", "20000000"}}, "statement 96 assigns SITES"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEEMIXERFactory(), With(c.sets, c.list));
    AssignmentRound(*h);
    std::string problems;
    for (const auto& p : h.Problems()) problems += p + "\n";
    EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
    EXPECT_EQ(h->RARRAY.Size(), 0);
    EXPECT_EQ(SizeOfSet(h->RSET.v()), 0);
    EXPECT_EQ(h->W.Size(), 0);
  }
}

// Statements 150 and 151 meet a flash that pass 0 did not make, the phase option having been
// another text until the tee's own default replaced it in this call: the host refuses and
// records both, the second pass makes the flash, and the next round sets it.
TEST_F(TeeMixer, AnOutletSubModelNotMadeYetTakesItsSetsTheRoundAfter) {
  Block block;
  VQ_TEEMIXER& m = *block;
  Prepare(m, {{{"POLYMER_IN_FEED", "Yes"}}, {"A"}, {{"SEGMENTS", "S1\""}}});
  AssignmentRound(m);
  ASSERT_EQ(Holding(m), (Texts{"PFLASH2", "PFLASH2LEG"}));
  // Another sender's record of this round, which the tee's statement 51 then replaces.
  vq_runtime::BeginRound();
  VQ_Value vapour("Vapor-Only", 0u);
  ASSERT_EQ(m.VALIDPHASES.VALUE().Assign(&vapour), VQ_ASSIGN_OK);
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  m.ExecuteAssignments(1, 0);
  Texts first;
  for (const auto& r : vq_runtime::Log())
    if (r.n == 150 || r.n == 151) first.push_back(RecordText(r) + " (" + r.note + ")");
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  EXPECT_EQ(first, (Texts{"150 PFLASH2(1).POLYMERPROP=yes refused (no such element)",
                          "151 PFLASH2(1).SEGMENTS=S1 refused (no such element)"}));
  ASSERT_EQ(Holding(m), (Texts{"PFLASH2", "PFLASH2LEG"}));  // made by the second pass
  EXPECT_EQ(OwnRound(m, 150, 151), (Texts{"150 PFLASH2(1).POLYMERPROP=yes", "151 PFLASH2(1).SEGMENTS=S1"}));
  EXPECT_STREQ(m.PFLASH2(1).POLYMER_PRESENT().v(), "yes");
}

// Points that the index set does not hold yet are written all the same, refused and recorded
// rather than left out, and the union takes those that exist; the next round writes them all.
TEST_F(TeeMixer, SamplePointsNotMadeYetAreRefusedThenWritten) {
  Block block;
  VQ_TEEMIXER& m = *block;
  Prepare(m, {{{"POLYMER_IN_FEED", "Yes"}}, {"A"}});
  auto user = [&](auto& target, auto value) {
    vq_runtime::VQ_UserAssignment u;
    VQ_Value v(value, 0u);
    target.VALUE().Assign(&v);
  };
  user(*m.DISTRIBUTION, "On");
  user(*m.NPTSMWD, 2);
  user(*m.UPPER, 100);
  AssignmentRound(m);
  ASSERT_EQ(Values(m.RARRAY), (std::vector<int>{10, 100}));
  user(*m.NPTSMWD, 4);
  // The statements alone, without the pass that would size the points first.
  const Texts first = LoggedRecords([&] {
    vq_runtime::BeginRound();
    Assigner A(m, 1, 0);
    vq_polymer::AssignPolymerSets(A, 92, m, vq_polymer::MembersOf(m), true,
                                  [&]() -> VQ_SetValue& { return m.UnionFn230161536(); });
  }, 113, 114);
  EXPECT_EQ(first, (Texts{"113 RARRAY(1)=3", "113 RARRAY(2)=10", "113 RARRAY(3)=31 refused",
                          "113 RARRAY(4)=100 refused", "114 RSET=3,10"}));
  EXPECT_EQ(OwnRound(m, 113, 114), (Texts{"113 RARRAY(1)=3", "113 RARRAY(2)=10", "113 RARRAY(3)=31",
                                          "113 RARRAY(4)=100", "114 RSET=3,10,31,100"}));
}

// The five sums on the current values, 0.0 over empty sets.
TEST_F(TeeMixer, Sums) {
  Block block;
  VQ_TEEMIXER& m = *block;
  m.SetDims();
  VQ_StringSetIter none(VQ_StrSetValue("S1\""));
  ASSERT_TRUE(none.Next());
  EXPECT_EQ(m.Sigma262101280(none), 0.0);
  EXPECT_EQ(m.Sigma262101664(), 0.0);
  EXPECT_EQ(m.Sigma262102496(), 0.0);
  EXPECT_EQ(m.Sigma262113912(), 0.0);
  EXPECT_EQ(m.Sigma262114512(), 0.0);

  Prepare(m, {{}, {"A", "B"}, {{"SITES", "2\""}, {"SEGMENTS", "S1\"S2\""}, {"POLY-ATT", "SZMOM\"SSMOM\"SSFLOW\""}}});
  AssignmentRound(m);
  vq_runtime::VQ_UserAssignment user;
  auto set = [](VQ_REALVARIABLE& v, double x) {
    VQ_Value value(x, 0u);
    v.VALUE().Assign(&value);
  };
  set(m.Z("A"), 0.25);
  set(m.Z("B"), 0.5);
  set(m.VLSTDC("A"), 2.0);
  set(m.VLSTDC("B"), 4.0);
  for (int site : {1, 2}) {
    set(m.POLSITE_IN(site, "SZMOM"), site * 10.0);
    set(m.POLSITE_IN(site, "SSMOM"), site * 100.0);
    set(m.POLSITESEG_IN("S2", site, "SSFLOW"), site * 1000.0);
  }
  VQ_StringSetIter segment(VQ_StrSetValue("S2\""));
  ASSERT_TRUE(segment.Next());
  EXPECT_DOUBLE_EQ(m.Sigma262101280(segment), 3000.0);
  EXPECT_DOUBLE_EQ(m.Sigma262101664(), 30.0);
  EXPECT_DOUBLE_EQ(m.Sigma262102496(), 300.0);
  EXPECT_DOUBLE_EQ(m.Sigma262113912(), 0.25 * 2.0 + 0.5 * 4.0);
  EXPECT_DOUBLE_EQ(m.Sigma262114512(), 0.75);
}

// Assigning one tee to another copies every member and the bookkeeping integers; an array takes
// the values of the elements both tees hold, as the host copies arrays.
TEST_F(TeeMixer, ACopyTakesEveryMember) {
  auto sets = [](const char* diam) {
    return Sets{{"VALIDPHASES", "Vapor-Only"}, {"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"NPTSMWD", "3"},
                {"DIAM", diam}};
  };
  Tee h(TEEMIXERFactory(), With(sets("0.3"), {{"SITES", "3"}, {"POLY-ATT", "SZMOM"}}));
  Tee g(TEEMIXERFactory(), With(sets("0.7"), kZerothMoment));
  ASSERT_EQ(h.Problems(), Texts{});
  ASSERT_EQ(g.Problems(), Texts{});
  {
    vq_runtime::VQ_UserAssignment user;
    for (int i : {1, 2, 3}) {
      VQ_Value v(7 * i, 0u);
      h->RARRAY(i).VALUE().Assign(&v);
    }
  }
  VQ_ModelType::m_stLastGroup = 41;
  // Statements 1 to 98 of the vapour tee over two components, and 16 of polymer at three sites.
  ASSERT_EQ(h->SetUpEquations(), 50 + 16);
  VQ_TEEMIXER& b = *g;
  ASSERT_NE(b.GroupBase(), 41);
  VQ_TEEMIXER& same = (b = *h);
  EXPECT_EQ(&same, &b);
  EXPECT_EQ(Values(b.RARRAY), (std::vector<int>{7, 14, 21}));
  EXPECT_EQ(b.DIAM.v(), 0.3);
  EXPECT_EQ(b.SITES.v().Display(), "1,2,3");
  EXPECT_EQ(b.VQ_PVAP_SET1.v().Display(), "1");
  EXPECT_EQ(Holding(b), (Texts{"PVAP", "PVAPLEG"}));
  EXPECT_EQ(b.GroupBase(), 41);
  EXPECT_EQ(b.Properties().size(), 166u);
}

// Equations -------------------------------------------------------------------------------------

const Sets kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
Sets And(Sets a, const Sets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
int Registered(const VQ_TEEMIXER& m) { return Sum(OwnNonZerosByGroup(m, m.GroupBase())); }
int InGroups(const VQ_TEEMIXER& m, int first, int last) {
  int n = 0;
  for (int g = first; g <= last; ++g) n += BuiltInGroup(m, m.GroupBase() + g);
  return n;
}
// A tee whose ports list components of their own (an empty list takes the tee's), for the host.
VQ_Container* WithPortLists(const Texts& feed, const Texts& leg, const Texts& product) {
  auto* m = static_cast<VQ_TEEMIXER*>(TEEMIXERFactory());
  if (!feed.empty()) m->IN_F.ComponentList().SetComponents(feed);
  if (!leg.empty()) m->IN_LEG.ComponentList().SetComponents(leg);
  if (!product.empty()) m->OUT_P.ComponentList().SetComponents(product);
  return m;
}

// Totals with n components in every list: equations (the PMINRAMP call's one included) and the
// non-zeros the tee registers itself (the call counts its own on top).
TEST_F(TeeMixer, EquationAndNonZeroCountsFollowThePhasesAndTheFlowForm) {
  const struct {
    const char* label;
    Sets sets;
    int equations, perComponent, nonZeros, nonZerosPerComponent, calls;
  } cases[] = {
      {"vapour, forward", {{"VALIDPHASES", "Vapor-Only"}}, 38, 6, 97, 22, 1},
      {"vapour-liquid, reverse flow", kReverse, 57, 9, 168, 43, 0},
      {"a phase text of none of the four", {{"VALIDPHASES", "Liquid-FreeWater"}}, 25, 4, 71, 18, 1},
  };
  for (const auto& c : cases)
    for (int n : {0, 1, 3}) {
      SCOPED_TRACE(std::string(c.label) + " / " + std::to_string(n));
      Tee h(TEEMIXERFactory(), With(c.sets, {}, Letters(n)));
      ASSERT_EQ(h.Problems(), Texts{});
      EXPECT_EQ(h->LocalEqnCount(), c.equations + c.perComponent * n);
      EXPECT_EQ(Registered(*h), c.nonZeros + c.nonZerosPerComponent * n);
      EXPECT_EQ(ProcedureEquationsOf(*h), c.calls);
    }
}

// Statements 1 to 76 by the phase text in any letter case, n components in every list: the
// mixed stream's ties and the leg's, each statement "VQ_Eqn<g>" in group g.
TEST_F(TeeMixer, PropertyTiesFollowThePhaseText) {
  const struct {
    const char* phases;
    int mixed, mixedPerComponent, leg, legPerComponent;
  } cases[] = {
      {"Vapor-Only", 5, 1, 4, 1},          {"vapor-only", 5, 1, 4, 1},   {"Liquid-Only", 5, 1, 4, 1},
      {"VAPOR-LIQUID", 11, 3, 8, 1},       {"Vapor-Liquid-Liquid", 15, 4, 11, 1},
      {"Liquid-FreeWater", 0, 0, 0, 0},
  };
  for (const auto& c : cases)
    for (int n : {1, 3}) {
      SCOPED_TRACE(std::string(c.phases) + " / " + std::to_string(n));
      Tee h(TEEMIXERFactory(), With({{"VALIDPHASES", c.phases}}, {}, Letters(n)));
      ASSERT_EQ(h.Problems(), Texts{});
      EXPECT_EQ(InGroups(*h, 1, 45), c.mixed + c.mixedPerComponent * n);
      EXPECT_EQ(InGroups(*h, 46, 76), c.leg + c.legPerComponent * n);
      for (const auto& e : h->Equations()) {
        const int g = e.equation->Group() - h->GroupBase();
        if (g <= 76) {
          EXPECT_EQ(e.equation->Name(), "VQ_Eqn" + std::to_string(g));
        }
      }
    }
}

// Statements 77 to 80 over N components in every list: 4N + 1 and 3N + 2 at 77 in the reverse-
// flow and forward-only forms, then 4 and 3, 7 and 1, 1 and 1.
TEST_F(TeeMixer, BalancesInTheirTwoForms) {
  for (bool reverse : {false, true})
    for (int n : {0, 1, 4}) {
      SCOPED_TRACE(std::string(reverse ? "reverse" : "forward") + " / " + std::to_string(n));
      Tee h(TEEMIXERFactory(), With(reverse ? kReverse : Sets{}, {}, Letters(n)));
      ASSERT_EQ(h.Problems(), Texts{});
      const int base = h->GroupBase();
      // Each conditional equation is two recorded equations in one slot.
      EXPECT_EQ(BuiltInGroup(*h, base + 77), reverse ? 4 * n + 1 : 3 * n + 2 + n);
      EXPECT_EQ(BuiltInGroup(*h, base + 78), reverse ? 4 : 3 + 1);
      EXPECT_EQ(BuiltInGroup(*h, base + 79), reverse ? 7 : 1);
      EXPECT_EQ(BuiltInGroup(*h, base + 80), 1);
      EXPECT_EQ(h->Conditionals().size(), reverse ? 1u : static_cast<std::size_t>(n) + 1);
    }
}

// "VQ_If12", one per component: both alternatives in one slot, n slots in all, and both
// alternatives' non-zeros registered, 9n; the condition is built and never counted.
TEST_F(TeeMixer, TheInletCompositionIsOneConditionalEquationPerComponent) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    Tee h(TEEMIXERFactory(), With({}, {}, Letters(n)));
    ASSERT_EQ(h.Problems(), Texts{});
    const VQ_TEEMIXER& m = *h;
    const int first = FindEquation(m, "VQ_Eqn82")->equation->Index() + 1;
    EXPECT_EQ(FindEquation(m, "VQ_Eqn85")->equation->Index(), first + n);
    int blocks = 0;
    for (int k = 0; k < n; ++k) {
      const VQ_RecordedEquation* then = FindEquation(m, "VQ_Eqn83", k);
      const VQ_RecordedEquation* otherwise = FindEquation(m, "VQ_Eqn84", k);
      ASSERT_TRUE(then && otherwise);
      EXPECT_EQ(then->equation->Index(), first + k);
      EXPECT_EQ(otherwise->equation->Index(), first + k);
    }
    for (const VQ_RecordedConditional& c : m.Conditionals()) {
      if (c.label != "VQ_If12") continue;
      EXPECT_EQ(c.first, first + blocks++);
      EXPECT_EQ(c.level, 1);
      EXPECT_EQ(Tokens(m, c.begin, c.end), Notation(m, "F_IN >[9] EPS", true));
    }
    EXPECT_EQ(blocks, n);
    // In group 77 the blocks follow "VQ_Eqn82" (3) and end at the last conditional mark.
    int group = 0, seen = 0, upToLastMark = 0;
    for (const auto& e : m.CountEvents()) {
      if (e.kind == VQ_CountEvent::Group) group = e.group - m.GroupBase();
      if (group != 77) continue;
      if (e.kind == VQ_CountEvent::NonZero) ++seen;
      if (e.kind == VQ_CountEvent::Conditional) upToLastMark = seen;
    }
    EXPECT_EQ(upToLastMark - 3, 9 * n);
  }
}

// Streams token for token.
TEST_F(TeeMixer, GoldenStreams) {
  Tee forward(TEEMIXERFactory(), With({}, {}, {"A"}));
  Tee reverse(TEEMIXERFactory(), With(kReverse, {}, {"A"}));
  ASSERT_EQ(forward.Problems(), Texts{});
  ASSERT_EQ(reverse.Problems(), Texts{});
  ExpectFormulas(*forward, {{"VQ_Eqn83", "F_IN*Z_IN(\"A\") = IN_F.F*IN_F.Z(\"A\") + IN_LEG.F*IN_LEG.Z(\"A\")"},
                            {"VQ_Eqn84", "2*Z_IN(\"A\") = IN_F.Z(\"A\") + IN_LEG.Z(\"A\")"},
                            {"VQ_Eqn104", "-1.0 + OUT_P.SLIP = 0"},
                            {"Area", "A = 0.25*(PI*square(DIAM))"},
                            {"Pdrop_corr", "2*P_DROPC = RHO_LEG*MW_LEG*(KH*VEL*((abs(VEL) + EPS)*UCF8))"}});
  ExpectFormulas(*reverse,
                 {{"VQ_Eqn77",
                   "Z(\"A\")*(max(EPS/NS, IN_F.F) + max(EPS/NS, IN_LEG.F) - min(-(EPS/NS), OUT_P.F)) + "
                   "(min(-(EPS/NS), OUT_P.F)*OUT_P.ZREV(\"A\") - (max(EPS/NS, IN_F.F)*IN_F.Z(\"A\") + "
                   "max(EPS/NS, IN_LEG.F)*IN_LEG.Z(\"A\"))) = 0"},
                  {"P_dropC_eq_rflow", "P_DROPC = P_DROP"}});
  const VQ_TEEMIXER& m = *reverse;
  ASSERT_EQ(m.Conditionals().size(), 1u);
  const VQ_RecordedConditional& c = m.Conditionals()[0];
  EXPECT_EQ(c.label, "VQ_If26");
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(c.first, FindEquation(m, "Khforw")->equation->Index());
  EXPECT_EQ(Tokens(m, c.begin, c.end), Notation(m, "IN_LEG.F >[11] 0", true));
}

// Reverse flow needs both switches; PDRIVEN alone chooses the pressures and keeps the call.
TEST_F(TeeMixer, ReverseFlowNeedsBothSwitches) {
  const Texts forward = {"khflow", "VQ_Eqn148", "VQ_Eqn149", "P_dropC_eq"};
  const Texts reverse = {"Khforw", "Khrev", "zlegforw", "hlegrev", "P_dropC_eq_rflow", "inTrev", "inlegTrev"};
  for (bool global : {false, true})
    for (bool driven : {false, true}) {
      SCOPED_TRACE(std::string(global ? "GLOBALRFLOW" : "-") + " / " + (driven ? "PDRIVEN" : "-"));
      Tee h(TEEMIXERFactory(),
            With({{"GLOBALRFLOW", global ? "true" : "false"}, {"PDRIVEN", driven ? "true" : "false"}}));
      ASSERT_EQ(h.Problems(), Texts{});
      const bool both = global && driven;
      for (const auto& name : forward) EXPECT_EQ(Built(*h, name), !both) << name;
      for (const auto& name : reverse) EXPECT_EQ(Built(*h, name), both) << name;
      for (const char* name : {"PDInP", "PDInlegP"}) EXPECT_EQ(Built(*h, name), driven) << name;
      for (const char* name : {"FDPleg", "FDPstraight", "FDPin"}) EXPECT_EQ(Built(*h, name), !driven) << name;
    }
}

// Statement 99 by its branches: which of "VQ_Eqn159" to "VQ_Eqn214" are built, every one in group 99.
TEST_F(TeeMixer, PolymerAndCatalystAttributesByBranch) {
  const Texts components = {"A", "B", "PS", "CAT"};
  auto list = [](const char* sites, const char* attributes) {
    return Sets{{"POLYMER", "PS"},       {"CATALYST", "CAT"},          {"SEGMENTS", "STY,BD"},
                {"SITES", sites},        {"POLY-ATT", attributes},     {"CATA-ATT", "CDSFLOW,P0FLOW"}};
  };
  const char* const plain = "ZMOM,SFLOW,SMOM";
  const char* const atSites = "SZMOM,SSFLOW,SSMOM,ZMOM";
  const struct {
    const char* label;
    Sets sets;
    Sets list;
    std::set<int> built;
  } cases[] = {
      {"neither", {}, list("2", atSites), {}},
      {"catalyst in both feeds", {{"CATALYST_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}}, list("2", atSites),
       {159, 160, 165, 166}},
      {"catalyst in the feed", {{"CATALYST_IN_FEED", "Yes"}}, list("2", atSites), {159, 160, 161, 162}},
      {"catalyst in the leg", {{"CATALYST_IN_LEG", "Yes"}}, list("2", atSites), {159, 160, 163, 164}},
      {"polymer in the feed, vapour",
       {{"POLYMER_IN_FEED", "Yes"}, {"VALIDPHASES", "Vapor-Only"}},
       list("0", plain),
       {167, 168, 169, 183, 184, 189, 190, 191, 192, 193}},
      {"polymer in the leg, liquid, no second moment",
       {{"POLYMER_IN_LEG", "Yes"}, {"VALIDPHASES", "Liquid-Only"}},
       list("0", "ZMOM,SFLOW"),
       {176, 177, 178, 185, 186, 189, 190, 191, 192, 194}},
      {"polymer in both, three phases, distribution",
       {{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"},
        {"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}},
       list("0", plain),
       {173, 174, 175, 179, 182, 187, 188, 189, 190, 191, 192, 193}},
      {"polymer in the feed at sites, catalyst in the leg, distribution",
       {{"POLYMER_IN_FEED", "Yes"}, {"CATALYST_IN_LEG", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}},
       list("2", "SZMOM,SSFLOW"),
       {170, 171, 172, 179, 180, 195, 196, 203, 204, 207, 208, 209, 210, 211, 212, 214}},
      {"polymer in the leg at sites, catalyst in the feed, distribution",
       {{"POLYMER_IN_LEG", "Yes"}, {"CATALYST_IN_FEED", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "3"}},
       list("2", atSites),
       {170, 171, 172, 179, 181, 197, 198, 201, 202, 207, 208, 209, 210, 211, 212, 213}},
      {"polymer and catalyst in both at sites, reverse flow",
       And(kReverse, {{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"CATALYST_IN_FEED", "Yes"},
                      {"CATALYST_IN_LEG", "Yes"}}),
       list("2", atSites),
       {170, 171, 172, 199, 200, 205, 206, 207, 208, 209, 210, 211, 212, 213}},
      {"polymer in the leg, phases of no sub-model", {{"POLYMER_IN_LEG", "Yes"}, {"VALIDPHASES", "Liquid-FreeWater"}},
       list("0", plain), {185, 186, 189, 190, 191, 192, 193}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(TEEMIXERFactory(), With(c.sets, c.list, components));
    ASSERT_EQ(h.Problems(), Texts{});
    std::set<int> built;
    for (const auto& e : h->Equations()) {
      if (e.equation->Group() != h->GroupBase() + 99) continue;
      built.insert(std::stoi(e.equation->Name().substr(6)));
    }
    EXPECT_EQ(built, c.built);
  }
}

// The forms of statement 99 token for token: a mix of site attributes, the distribution's, and
// the moments at sites.
TEST_F(TeeMixer, GoldenAttributeStreams) {
  Tee h(TEEMIXERFactory(),
        With({{"POLYMER_IN_FEED", "Yes"}, {"POLYMER_IN_LEG", "Yes"}, {"DISTRIBUTION", "On"}, {"NPTSMWD", "1"},
              {"UPPER", "10"}},
             {{"POLYMER", "PS"}, {"SEGMENTS", "STY"}, {"SITES", "2"}, {"POLY-ATT", "SZMOM,SSFLOW"}}, {"PS"}));
  ASSERT_EQ(h.Problems(), Texts{});
  ExpectFormulas(
      *h,
      {{"VQ_Eqn182", "1000*(F_IN*Z_IN(\"PS\")*W(10)) = 1000*(IN_F.F*IN_F.Z(\"PS\")*IN_F.W(10) + "
                     "IN_LEG.F*IN_LEG.Z(\"PS\")*IN_LEG.W(10))"},
       {"VQ_Eqn199", "POLSITE_IN(1, \"SZMOM\")*F_IN*Z_IN(\"PS\") = IN_F.POLSITE(1, \"SZMOM\")*IN_F.F*IN_F.Z(\"PS\") + "
                     "IN_LEG.POLSITE(1, \"SZMOM\")*IN_LEG.F*IN_LEG.Z(\"PS\")"},
       {"VQ_Eqn200", "POLSITESEG_IN(\"STY\", 1, \"SSFLOW\")*F_IN*Z_IN(\"PS\") = "
                     "IN_F.POLSITESEG(\"STY\", 1, \"SSFLOW\")*IN_F.F*IN_F.Z(\"PS\") + "
                     "IN_LEG.POLSITESEG(\"STY\", 1, \"SSFLOW\")*IN_LEG.F*IN_LEG.Z(\"PS\")"},
       {"VQ_Eqn214", "SMOMC = 0"}});
  // The zeroth moment is the sum over the sites, a SIGMA list (44 ... 0).
  std::vector<T> sum = {Op(20)};
  for (const T& t : Notation(*h, "0.001*ZMOMC/POLSCALES(\"SZMOM\") = 0")) sum.push_back(t);
  for (const T& t : {Op(44), Var(h->POLSITE_IN(1, "SZMOM")), Var(h->POLSITE_IN(2, "SZMOM")), Op(0)}) sum.push_back(t);
  const VQ_RecordedEquation* moment = FindEquation(*h, "VQ_Eqn211");
  ASSERT_NE(moment, nullptr);
  EXPECT_EQ(Tokens(*h, moment->begin, moment->end), sum);
  // Each site's site attributes come before its site-segment ones.
  const Texts names = BuiltNames(*h);
  Texts mixed;
  for (const auto& n : names)
    if (n == "VQ_Eqn199" || n == "VQ_Eqn200") mixed.push_back(n);
  EXPECT_EQ(mixed, (Texts{"VQ_Eqn199", "VQ_Eqn200", "VQ_Eqn199", "VQ_Eqn200"}));
}

// What the equations cannot reach fails both passes, naming the member and its index: a port's
// composition at one of the tee's components that its list lacks, an attribute's scale or value
// that the selection does not hold.
TEST_F(TeeMixer, MissingElementsFailBothPassesNamingThem) {
  const Sets polymer = {{"POLYMER_IN_FEED", "Yes"}};
  const struct {
    const char* label;
    Sets sets;
    Sets list;
    Texts feed, product;  // the ports' own lists, or the tee's
    const char* named;
  } cases[] = {
      {"a feed without B", {}, {}, {"A"}, {}, "IN_F.Z(B)"},
      {"a product without B, reverse flow", kReverse, {}, {}, {"A"}, "OUT_P.ZREV(B)"},
      {"no zeroth moment", polymer, {{"POLY-ATT", "SFLOW"}}, {}, {}, "POLSCALES(ZMOM)"},
      {"no segment flows", polymer, {{"POLY-ATT", "ZMOM"}, {"SEGMENTS", "STY"}}, {}, {}, "POLSCALES(SFLOW)"},
      {"sites without their zeroth moment", And(polymer, {{"SITEATTSET", "SSMOM"}}),
       {{"POLY-ATT", "SZMOM,SSFLOW"}, {"SITES", "2"}}, {}, {}, "POLSITE_IN(1,SZMOM)"},
      {"sites without their segment flows", And(polymer, {{"SITESEGATTSET", "ASEFLOW"}}),
       {{"POLY-ATT", "SZMOM,SSFLOW"}, {"SITES", "1"}, {"SEGMENTS", "STY"}}, {}, {}, "POLSITESEG_IN(STY,1,SSFLOW)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Tee h(WithPortLists(c.feed, {}, c.product), With(c.sets, c.list));
    const std::string expected = std::string("the equations need ") + c.named + ", which does not exist";
    EXPECT_TRUE(ErrorMentions(*h, expected)) << ::testing::PrintToString(h->Errors());
    EXPECT_LT(h.top().counted, 0);
    EXPECT_LT(BuildOnly(*h), 0);
    EXPECT_TRUE(ErrorMentions(*h, expected)) << ::testing::PrintToString(h->Errors());
  }
}

// Ports that list more components than the tee, or the product fewer in forward flow: the loops
// over intersections take the common ones, those over the tee's own take all of its components.
TEST_F(TeeMixer, PortListsThatDifferFromTheTees) {
  Tee h(WithPortLists({"C", "B", "A"}, {"B", "A", "D"}, {"B"}), With({}, {}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const VQ_TEEMIXER& m = *h;
  int per[3] = {};
  for (const auto& e : m.Equations()) {
    const std::string& name = e.equation->Name();
    per[0] += name == "VQ_Eqn83";
    per[1] += name == "VQ_Eqn87";
    per[2] += name == "VQ_Eqn148";
  }
  EXPECT_EQ(per[0], 2);  // every tee component
  EXPECT_EQ(per[1], 1);  // the product's B
  EXPECT_EQ(per[2], 2);  // the leg's A and B, in the tee's order
  ExpectFormulas(m, {{"VQ_Eqn148", "ZLEG(\"A\") = IN_LEG.Z(\"A\")"}, {"VQ_Eqn87", "OUT_P.Z(\"B\") = Z_IN(\"B\")"}});
}

// Counting makes the PMINRAMP object on the stack; building allocates it, and without memory the
// pass fails naming the call.
TEST_F(TeeMixer, ThePressureDropCallWithoutMemory) {
  Block block;
  VQ_TEEMIXER& m = *block;
  ListAB(m);
  ExpectOnlyBuildingNeedsTheHeap(m, "P_dropC_eq");
}

// The driver lists the members and the statements; a component-list option takes a comma list
// of names under the name rule.
TEST_F(TeeMixer, Driver) {
  const DriverRun plain = Driver("TEEMIXER --components A,B");
  EXPECT_EQ(plain.status, 0) << plain.err;
  for (const char* line : {"\n  VF_LEG  variable VQ_FRACTION  = 0.5  Free  [0, 1]  \"Inlet Inlet vapor molar fraction\"\n",
                           "\n  51  VALIDPHASES := Vapor-Liquid\n", "\n  114  RSET := \n",
                           "\n  63  P_dropC_eq[1]  [group 95]  WV55IF_spminrmp[1] P_DROP P_DROPC P = 0  (in P_DROPC, P, P_MIN; out P_DROP)\n",
                           "\nCounts: 66 equations, 190 non-zeros\n"})
    EXPECT_NE(plain.out.find(line), std::string::npos) << line;

  // Polymer without the zeroth moment selected: the equations cannot be set up.
  const DriverRun unselected = Driver("TEEMIXER --components A,B --set POLYMER_IN_FEED=Yes");
  EXPECT_EQ(unselected.status, 3);
  EXPECT_EQ(unselected.err,
            "tarvos: TEEMIXER: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
            "(--component-option POLY-ATT=ZMOM)\n");

  const DriverRun listed = Driver(
      "TEEMIXER --components A,B --set POLYMER_IN_FEED=Yes --component-option POLY-ATT=ZMOM,SFLOW,SMOM "
      "--component-option SEGMENTS=STY,BD --json");
  ASSERT_EQ(listed.status, 0) << listed.err;
  std::map<std::string, std::string> assigned;
  const auto json = nlohmann::json::parse(listed.out);
  for (const auto& a : json["assignments"])
    if (a["model"] == "" && a["attribute"] == "VALUE") {
      const std::string target = a["target"], value = a["value"];
      assigned[target] = value;
    }
  EXPECT_EQ(assigned["POLYATTSEL"], "ZMOM,SFLOW,SMOM");
  EXPECT_EQ(assigned["ATTS"], "ZMOM,SMOM");
  EXPECT_EQ(assigned["PFLASH2(1).SEGMENTS"], "STY,BD");

  for (const char* bad : {"POLY-ATT=ZMOM,,SFLOW", "POLY-ATT=ZMOM,zmom", "'SEGMENTS=S(1)'"}) {
    const DriverRun refused = Driver(std::string("TEEMIXER --component-option ") + bad);
    EXPECT_EQ(refused.status, 2) << bad;
    EXPECT_EQ(refused.err.rfind("tarvos: --component-option ", 0), 0u) << refused.err;
  }
}

}  // namespace teemixer_test
}  // namespace
