// The pumparound: equation counts by phase text and true components, the default case's
// non-zeros, the heat ports, which array holds the property model after the host's rounds, the
// options handed into it, golden streams, a call without memory and the sum of the generation.
#include <set>
#include <string>
#include <vector>

#include "models/column/pumparound/pumparound.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace pumparound_test {

class Pumparound : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Pump = VQ_PUMPAROUND;

RunOptions With(const Sets& sets, const Texts& components, const Texts& connections = {}, const Sets& listOptions = {}) {
  RunOptions o = Options(sets, components);
  o.connections = connections;
  o.componentOptions = listOptions;
  return o;
}
int NonZeros(const Pump& m) {
  int n = 0;
  for (const auto& e : m.CountEvents()) n += e.kind == VQ_CountEvent::NonZero;
  return n;
}

// Equations built with n components in every list and neither heat port connected: the
// statement-89 closure and the procedure equations included.
TEST_F(Pumparound, CountsFollowThePhaseTextTrueComponentsAndComponents) {
  struct Case {
    const char* phases;
    int plain, plainPerComponent;  // TRUECOMPS "No"
    int truth, truthPerComponent;  // TRUECOMPS "Yes"
  };
  const Case cases[] = {
      {"Vapor-Only", 23, 3, 24, 3},          {"Liquid-Only", 23, 3, 24, 4},
      {"Liquid-FreeWater", 29, 5, 30, 5},    {"Vapor-Liquid", 27, 5, 28, 7},
      {"Vapor-Liquid-Liquid", 33, 6, 34, 6}, {"Vapor-Liquid-FreeWater", 33, 6, 34, 6},
      {"Liquid-Liquid", 11, 0, 12, 0},
  };
  for (const Case& c : cases)
    for (const char* truth : {"No", "Yes"})
      for (int n : {1, 3}) {
        SCOPED_TRACE(std::string(c.phases) + " / " + truth + " / " + std::to_string(n));
        Hosted<Pump> h(With({{"VALIDPHASES", c.phases}, {"TRUECOMPS", truth}}, Letters(n)));
        EXPECT_EQ(h.Problems(), Texts{});
        const bool yes = std::string(truth) == "Yes";
        const int expected = yes ? c.truth + c.truthPerComponent * n : c.plain + c.plainPerComponent * n;
        EXPECT_EQ(static_cast<int>(h->Equations().size()), expected);
        EXPECT_EQ(h->LocalEqnCount(), expected);
        EXPECT_EQ(h.top().counted, h.top().built);
      }
}

// Only the flowing phase's equations change with the text; names and groups do not.
TEST_F(Pumparound, EachPhaseTextBuildsItsOwnStatementsInFixedGroups) {
  struct Case {
    const char* phases;
    const char* truth;
    std::set<int> statements;
  };
  auto range = [](int a, int b, std::set<int> more = {}) {
    for (int k = a; k <= b; ++k) more.insert(k);
    return more;
  };
  const std::set<int> tail = range(143, 153, {});
  auto with = [&](std::set<int> s) {
    s.insert(tail.begin(), tail.end());
    s.erase(149);
    return s;
  };
  const Case cases[] = {
      {"Vapor-Only", "No", with(range(1, 5, range(84, 93, {81})))},
      {"liquid-only", "No", with(range(6, 10, range(94, 96, range(99, 105, {81}))))},
      {"Liquid-Only", "Yes", with(range(11, 16, range(97, 105, {82, 83, 94})))},
      {"Liquid-FreeWater", "No", with(range(17, 27, range(106, 117, {81})))},
      {"VAPOR-LIQUID", "No", with(range(28, 38, range(122, 129, {81, 118, 119})))},
      {"Vapor-Liquid", "Yes", with(range(39, 50, range(120, 129, {82, 83, 118})))},
      {"Vapor-Liquid-Liquid", "No", with(range(51, 65, range(130, 142, {81})))},
      {"Vapor-Liquid-FreeWater", "No", with(range(66, 80, range(130, 142, {81})))},
      {"Vapor-Only", "Yes", with(range(1, 5, range(84, 93, {82, 83})))},
  };
  std::map<std::string, int> ids;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " / " + c.truth);
    Hosted<Pump> h(With({{"VALIDPHASES", c.phases}, {"TRUECOMPS", c.truth}}, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    std::set<int> built;
    for (const auto& e : h->Equations()) {
      const int number = std::stoi(e.equation->Name().substr(6));
      built.insert(number);
      const int g = e.equation->Group() - h->GroupBase();
      const int expected = number <= 81 ? number : number <= 83 ? 81 : number <= 142 ? 82 : number <= 148 ? number - 60
                                                   : number <= 150 ? 89 : number - 61;
      EXPECT_EQ(g, expected) << e.equation->Name();
    }
    EXPECT_EQ(built, c.statements);
    ids.merge(CallIds(*h));
  }
  EXPECT_EQ(ids, (std::map<std::string, int>{{"VQ_Eqn108", 241948016}, {"VQ_Eqn133", 241950960},
                                             {"VQ_Eqn151", 241952880}, {"VQ_Eqn152", 241952624},
                                             {"VQ_Eqn153", 241951600}}));
}

// The default case with three components, then the heat ports: which closure statement 89 builds
// and which specification QR ends with.
TEST_F(Pumparound, HeatPortsDecideTheClosureAndTheDutySpecification) {
  Hosted<Pump> defaults(With({}, Letters(3)));
  ASSERT_EQ(defaults.Problems(), Texts{});
  EXPECT_EQ(defaults->LocalEqnCount(), 42);
  EXPECT_EQ(NonZeros(*defaults), 83);
  struct Case {
    Texts connections;
    const char* closure;  // or none
    VQ_SpecType qr;
  };
  const Case cases[] = {{{}, "VQ_Eqn150", VQ_SPEC_FIXED},
                        {{"IN_HS"}, "VQ_Eqn149", VQ_SPEC_FREE},
                        {{"OUT_HS"}, "VQ_Eqn150", VQ_SPEC_FIXED},
                        {{"IN_HS", "OUT_HS"}, nullptr, VQ_SPEC_FIXED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.connections.size());
    Hosted<Pump> h(With({}, Letters(3), c.connections));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Built(*h, "VQ_Eqn149"), c.closure && std::string(c.closure) == "VQ_Eqn149");
    EXPECT_EQ(Built(*h, "VQ_Eqn150"), c.closure && std::string(c.closure) == "VQ_Eqn150");
    EXPECT_EQ(h->LocalEqnCount(), c.closure ? 42 : 41);
    EXPECT_EQ(NonZeros(*h), c.closure ? 83 : 82);
    EXPECT_EQ(h->QR.SPEC().v(), c.qr);
  }
}

// After the host's rounds: which index set holds {1}, TRUECOMPS, and the options the chosen model
// received (the chemistry's name is followed round by round in the next test).
TEST_F(Pumparound, PhasesAndTheListsChemistryChooseOnePropertyModel) {
  const FlashChoice cases[] = {
      {"Vapor-Liquid", nullptr, "Yes", "VQ_PFLASH2_SET1", "No"},
      {"Vapor-Liquid", "<none>", "Yes", "VQ_PFLASH2_SET1", "No"},
      {"Vapor-Liquid", "C1", "No", "VQ_PFLASH2_SET1", "No"},
      {"vapor-liquid", "C1", "Yes", "VQ_PEFLASH2_SET1", "Yes"},
      {"Liquid-Only", nullptr, "Yes", "VQ_PLIQ_SET1", "No"},
      {"Liquid-Only", "C1", "Yes", "VQ_PELIQ_SET1", "Yes"},
      {"Vapor-Only", "C1", "Yes", "VQ_PVAP_SET1", "No"},
      {"Liquid-FreeWater", "C1", "Yes", "VQ_PLIQW_SET1", "No"},
      {"Vapor-Liquid-Liquid", "C1", "Yes", "VQ_PFLASH3_SET1", "No"},
      {"VAPOR-LIQUID-FREEWATER", nullptr, "No", "VQ_PFLASH2W_SET1", "No"},
      {"Liquid-Liquid", "C1", "Yes", nullptr, "No"},
  };
  const char* const sets[] = {"VQ_PVAP_SET1",    "VQ_PLIQ_SET1",     "VQ_PELIQ_SET1",   "VQ_PLIQW_SET1",
                              "VQ_PFLASH2_SET1", "VQ_PEFLASH2_SET1", "VQ_PFLASH3_SET1", "VQ_PFLASH2W_SET1"};
  for (const FlashChoice& c : cases) {
    SCOPED_TRACE(c.Label());
    Hosted<Pump> h(With({{"VALIDPHASES", c.phases}, {"LIQIDMETHOD", "Key-Components"}, {"KEYCOMPS", "B"}},
                        {"A", "B"}, {}, c.ListOptions()));
    EXPECT_EQ(h.Problems(), Texts{});
    ExpectChosen(*h, c, sets);
    const std::string sized = c.sized ? c.sized : "";
    if (sized == "VQ_PEFLASH2_SET1" || sized == "VQ_PELIQ_SET1") {
      VQ_PROPS_EFLASH& e = sized == "VQ_PELIQ_SET1" ? h->PELIQ(1) : h->PEFLASH2(1);
      EXPECT_TRUE(SameText(e.VALIDPHASES.v(), c.phases));
    }
    if (sized == "VQ_PFLASH3_SET1") {
      EXPECT_STREQ(h->PFLASH3(1).LIQIDMETHOD.v(), "Key-Components");
      EXPECT_EQ(h->PFLASH3(1).KEYCOMPS.v().Display(), "B");
    }
  }
}

// Statements 44 and 45 reach the electrolyte flash in the round in which TRUECOMPS becomes "Yes",
// before the second pass made it: the runtime refuses and records them, the next round sets them.
TEST_F(Pumparound, TheElectrolyteFlashTakesItsSettingsTheRoundAfterItAppears) {
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  Pump m;
  Prepare(m, {{}, {"A", "B"}, {{"TRUE-COMP", "Yes\""}}});
  EXPECT_EQ(OwnRound(m, 40, 47), (Texts{"41 TRUECOMPS=No"}));
  EXPECT_EQ(m.VQ_PFLASH2_SET1.v().SetSize(), 1);
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("C1\""));
  EXPECT_EQ(OwnRound(m, 40, 47), (Texts{"40 TRUECOMPS=Yes", "44 PEFLASH2(1).VALIDPHASES=Vapor-Liquid refused",
                                        "45 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1 refused"}));
  EXPECT_EQ(m.VQ_PEFLASH2_SET1.v().SetSize(), 1);
  EXPECT_EQ(m.VQ_PFLASH2_SET1.v().SetSize(), 0);
  EXPECT_EQ(OwnRound(m, 40, 47), (Texts{"40 TRUECOMPS=Yes", "44 PEFLASH2(1).VALIDPHASES=Vapor-Liquid",
                                        "45 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1"}));
  EXPECT_STREQ(m.PEFLASH2(1).VALIDPHASES.v(), "Vapor-Liquid");
  EXPECT_STREQ((*m.PEFLASH2(1).CHEMISTRYNAME).v().v(), "Chemistry.C1");
}

TEST_F(Pumparound, StreamsReadAsTheirResiduals) {
  Hosted<Pump> h(With({{"TRUECOMPS", "Yes"}}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pump& m = *h;
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn82");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(20), Var(m.PUMPIN.F), Op(21), Var(m.FT), Op(20), Real(1.0), Op(44), Var(m.GEN("A")),
                            Var(m.GEN("B")), Op(0)}));
  Hosted<Pump> none(With({{"TRUECOMPS", "Yes"}}, {}));
  ASSERT_EQ(none.Problems(), Texts{});
  const VQ_RecordedEquation* empty = FindEquation(*none, "VQ_Eqn82");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Tokens(*none, empty->begin, empty->end),
            (std::vector<T>{Op(20), Var(none->PUMPIN.F), Op(21), Var(none->FT), Op(20), Real(1.0), Op(44), Op(0)}));
  ExpectFormulas(m, {{"VQ_Eqn129", "PUMPIN.H - LF*LIQOUT.H - VF*VAPOUT.H + H_DIFF = 0"}});
  Hosted<Pump> vapour(With({{"VALIDPHASES", "Vapor-Only"}}, {"A"}));
  ASSERT_EQ(vapour.Problems(), Texts{});
  const VQ_RecordedEquation* av = FindEquation(*vapour, "VQ_Eqn84");
  ASSERT_NE(av, nullptr);
  EXPECT_EQ(Tokens(*vapour, av->begin, av->end), (std::vector<T>{Op(19), Real(-1.0), Var(vapour->VAPOUT.AV())}));
  Hosted<Pump> water(With({{"VALIDPHASES", "Liquid-FreeWater"}}, {"A"}));
  ASSERT_EQ(water.Problems(), Texts{});
  ExpectFormulas(*water, {{"VQ_Eqn111", "1.0 - RHOL*(BETA/RHOL1 + (1.0 - BETA)/RHOL2) = 0"},
                          {"VQ_Eqn110", "LIQOUT.H - (BETA*HL1 + (1 - BETA)*HL2) = 0"}});
}

// The five calls with their inputs in order and the output first in the stream; one of them
// without memory fails the building pass, named.
TEST_F(Pumparound, CallsTakeTheirArgumentsAndFailNamedWithoutMemory) {
  Hosted<Pump> h(With({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  struct Case {
    const char* name;
    Texts terms;
  };
  // A fixed input (QR and P_DROPR by their defaults) is no solver variable and gives no term.
  const Case cases[] = {{"VQ_Eqn133[1]", {"BETA", "LF1", "LF"}},
                        {"VQ_Eqn151[1]", {"Q", "T"}},
                        {"VQ_Eqn152[1]", {"H_DIFF", "Q", "PUMPIN.F"}},
                        {"VQ_Eqn153[1]", {"P_DROP", "P"}}};
  for (const Case& c : cases) {
    const std::string base = std::string(c.name).substr(0, std::string(c.name).find('['));
    EXPECT_EQ(VariableTerms(*h, base), c.terms) << c.name;
  }
  Pump m;
  m.ComponentList().SetComponents({"A"});
  UserOptions(m, {{"VALIDPHASES", "Liquid-FreeWater"}});
  // Run alone, the ports and the flash hold no components: no loop over their lists counts.
  EXPECT_EQ(CountOnly(m).equations, 29);
  EXPECT_TRUE(SomeAllocationFailureMentions(m, "no memory for the procedure object of VQ_Eqn108"));
}

TEST_F(Pumparound, TheGenerationSumIsZeroOverAnEmptyListAndTheSumOtherwise) {
  Pump empty;
  empty.SetDims();
  EXPECT_EQ(empty.Sigma242615616(), 0.0);
  Pump m;
  m.ComponentList().SetComponents({"A", "B", "C"});
  m.SetDims();
  m.GEN("A").SetCurrentValue(1.5);
  m.GEN("B").SetCurrentValue(0.0);
  m.GEN("C").SetCurrentValue(-0.25);
  EXPECT_DOUBLE_EQ(m.Sigma242615616(), 1.25);
}

}  // namespace pumparound_test
}  // namespace
