// The pipe tee mixer: its registrations, the property sub-models its phases choose, the sampled
// chain lengths of the distribution and their union, the attribute scales, the polymer sets it
// hands the ports and the outlet sub-model, the reverse-flow block, what it refuses, elements that
// do not exist yet, its sums, a copy, and the driver.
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
    Tee h(TEEMIXERFactory(), With(c.sets));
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
  Tee h(TEEMIXERFactory(), With({{"DISTRIBUTION", "on"}, {"POLYMER_IN_LEG", "YES"}, {"NPTSMWD", "3"}}));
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
  const Sets list = {{"SEGMENTS", "STY,BD"}, {"SITES", "2"}, {"POLY-ATT", "ZMOM,SFLOW,SSMOM,SSFLOW"},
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
      m.ComponentList().SetComponents({"A", "B"});
      for (VQ_MATERIALPORTTBXREV* port : {&m.IN_F, &m.IN_LEG, &m.OUT_P}) {
        port->ComponentList().SetComponents({"A", "B"});
        port->SetDims();
      }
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
  Tee h(TEEMIXERFactory(), With(sets("0.3"), {{"SITES", "3"}}));
  Tee g(TEEMIXERFactory(), With(sets("0.7")));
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
  ASSERT_EQ(h->SetUpEquations(), 0);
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

// The driver lists the members and the statements; a component-list option takes a comma list
// of names under the name rule.
TEST_F(TeeMixer, Driver) {
  const DriverRun plain = Driver("TEEMIXER --components A,B");
  EXPECT_EQ(plain.status, 0) << plain.err;
  for (const char* line : {"\n  VF_LEG  variable VQ_FRACTION  = 0.5  \"Inlet Inlet vapor molar fraction\"\n",
                           "\n  51  VALIDPHASES := Vapor-Liquid\n", "\n  114  RSET := \n"})
    EXPECT_NE(plain.out.find(line), std::string::npos) << line;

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
