// The general reactor vessel's equations after the mixer's: the groups of its statements, and the
// ties of its inlet and outlet property models over phases, true components, reactor type and
// feeds, with the examples of two and three components; a changed option that leaves a tie without
// its property model; and a base whose passes fail.
#include <string>
#include <vector>

#include "models/reactor/reactorbase2/reactorbase2.h"
#include "models/reactor/reactorbase2/reactorbase2_eqns.h"
#include "relief_cases.h"

extern "C" VQ_Container* REACTORBASE2Factory();

namespace {
namespace reactorbase2_eqns_test {

class ReactorBase2Eqns : public LeakGuarded {};
using R = VQ_REACTORBASE2;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST_F(ReactorBase2Eqns, EachStatementHasTheGroupOfTheIndex) {
  const std::pair<int, int> cases[] = {{10, 1},    {85, 76},   {86, 77},   {183, 174}, {184, 175}, {186, 175},
                                       {187, 176}, {197, 176}, {198, 177}, {199, 177}, {200, 178}, {264, 178},
                                       {265, 179}, {285, 179}, {286, 180}, {295, 180}, {296, 181}, {310, 181},
                                       {311, 182}, {312, 183}, {313, 184}, {314, 184}, {315, 185}, {319, 185},
                                       {320, 186}, {350, 186}, {351, 187}, {352, 188}, {353, 189}, {354, 190},
                                       {355, 191}, {436, 191}, {490, 191}};
  for (const auto& [number, group] : cases) EXPECT_EQ(reactorbase2_eqns::GroupOffset(number), group) << number;
}

// One property model's ties: its first statement, then per statement s (scalar) or c (one per
// component the model shares with the vessel).
struct Block {
  int first;
  const char* rows;
};
const Block kNoBlock{0, ""};
constexpr const char* kThreePhases = "sscscccssssss";

// The inlet and the outlet model of a phase setting (with TRUECOMPS where the phases read it).
struct Choice {
  const char* phases;
  const char* trueComps;  // null: either
  Block inlet, outlet;
};
const Choice kChoices[] = {
    {"Solid-Only", nullptr, {10, "sscss"}, {86, "sscss"}},
    {"Vapor-Only", nullptr, {15, "sscss"}, {91, "sscss"}},
    {"Liquid-Only", "No", {20, "sscss"}, {96, "sscss"}},
    {"Liquid-Only", "Yes", {25, "sscss"}, {101, "sscssc"}},
    {"Liquid-FreeWater", nullptr, {30, "sscsccssss"}, {107, "sscccsssssssss"}},
    {"Vapor-Liquid", "No", {40, "sscsccssss"}, {121, "sscccssssssss"}},
    {"Vapor-Liquid", "Yes", {50, "sscsccssss"}, {134, "sscccssssssssc"}},
    {"Vapor-Liquid-Liquid", nullptr, {60, kThreePhases}, {148, "ssccccssssssssssss"}},
    {"Vapor-Liquid-FreeWater", nullptr, {73, kThreePhases}, {166, "ssccccssssssssssss"}},
    {"Liquid-Liquid", nullptr, kNoBlock, kNoBlock},
};

// The names of a block's equations in order, with `components` shared components.
void Expect(Texts& names, const Block& b, int components) {
  for (int k = 0; b.rows[k]; ++k)
    for (int n = 0; n < (b.rows[k] == 'c' ? components : 1); ++n) names.push_back("VQ_Eqn" + std::to_string(b.first + k));
}

RunOptions With(const Pairs& sets, const Texts& components, int feeds) {
  RunOptions o = Options(sets, components);
  for (int k = 1; k <= feeds; ++k) o.connections.push_back("IN_F(F" + std::to_string(k) + ")");
  return o;
}

// The vessel's ties as built (statements 10 to 183): names in order; each must lie in its
// statement's group and read (code 20, property-model member, vessel member).
Texts VesselEquations(const R& m) {
  Texts names;
  for (const auto& e : m.Equations()) {
    const std::string& name = e.equation->Name();
    const int number = std::stoi(name.substr(6));
    if (number < 10 || number > 183) continue;  // the mixer's, and the vessel's equation section
    names.push_back(name);
    EXPECT_EQ(e.equation->Group() - m.GroupBase(), number - 9) << name;
    const auto tokens = Tokens(m, e.begin, e.end);
    EXPECT_EQ(tokens.size(), 3u) << name;
    if (tokens.size() == 3) {
      EXPECT_EQ(tokens[0], Op(20)) << name;
      EXPECT_EQ(tokens[1].kind, VQ_Token::Var) << name;
      EXPECT_EQ(tokens[2].kind, VQ_Token::Var) << name;
    }
  }
  return names;
}

// The ties' equations (groups 1 to 174), which take consecutive indices, and their counted
// non-zeros.
int TieIndices(const R& m) {
  int n = 0, first = -1;
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - m.GroupBase();
    if (g < 1 || g > 174) continue;
    if (first < 0) first = e.equation->Index();
    EXPECT_EQ(e.equation->Index(), first + n) << e.equation->Name();
    ++n;
  }
  return n;
}
int TieNonZeros(const R& m) {
  int n = 0;
  for (const auto& [g, k] : OwnNonZerosByGroup(m, m.GroupBase()))
    if (g >= 1 && g <= 174) n += k;
  return n;
}

TEST_F(ReactorBase2Eqns, TiesTheChosenPropertyModelsOverPhasesTrueComponentsReactorTypeAndFeeds) {
  for (const Choice& c : kChoices)
    for (const char* trueComps : {"No", "Yes"}) {
      if (c.trueComps && WVValue::CompareCI(c.trueComps, trueComps) != 0) continue;
      for (const char* type : {"CSTR", "Instantaneous", "PFR"})
        for (int feeds = 0; feeds <= 3; ++feeds) {
          SCOPED_TRACE(std::string(c.phases) + " " + trueComps + " " + type + " feeds " + std::to_string(feeds));
          Hosted<R> h(REACTORBASE2Factory(),
                      With({{"VALIDPHASES", c.phases}, {"TRUECOMPS", trueComps}, {"RTYPE", type}}, {"A", "B"}, feeds));
          ASSERT_EQ(h.Problems(), Texts{});
          Texts expected;
          if (WVValue::CompareCI(type, "PFR") == 0 && feeds > 1) Expect(expected, c.inlet, 2);
          Expect(expected, c.outlet, 2);
          EXPECT_EQ(VesselEquations(*h), expected);
          EXPECT_EQ(TieIndices(*h), static_cast<int>(expected.size()));
          EXPECT_EQ(TieNonZeros(*h), 2 * static_cast<int>(expected.size()));
          EXPECT_EQ(h.top().counted, h.top().built);
        }
    }
}

// Texts of the options in another case select the same models.
TEST_F(ReactorBase2Eqns, OptionTextsAreComparedWithoutRegardToCase) {
  Hosted<R> h(REACTORBASE2Factory(),
              With({{"VALIDPHASES", "vapor-liquid"}, {"TRUECOMPS", "yes"}, {"RTYPE", "pfr"}}, {"A", "B"}, 2));
  ASSERT_EQ(h.Problems(), Texts{});
  Texts expected;
  Expect(expected, {50, "sscsccssss"}, 2);
  Expect(expected, {134, "sscccssssssssc"}, 2);
  EXPECT_EQ(VesselEquations(*h), expected);
}

TEST_F(ReactorBase2Eqns, TheExamplesOfTwoAndThreeComponents) {
  {
    SCOPED_TRACE("vapour-liquid, A and B");
    Hosted<R> h(REACTORBASE2Factory(), With({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}}, {"A", "B"}, 1));
    const R& m = *h;
    EXPECT_EQ(VesselEquations(m),
              (Texts{"VQ_Eqn121", "VQ_Eqn122", "VQ_Eqn123", "VQ_Eqn123", "VQ_Eqn124", "VQ_Eqn124", "VQ_Eqn125",
                     "VQ_Eqn125", "VQ_Eqn126", "VQ_Eqn127", "VQ_Eqn128", "VQ_Eqn129", "VQ_Eqn130", "VQ_Eqn131",
                     "VQ_Eqn132", "VQ_Eqn133"}));
    EXPECT_EQ(TieIndices(m), 16);
    // A before B, each the flash's member less the vessel's.
    auto& flash = h->PFLASH2(1);
    const VQ_RecordedEquation* b = FindEquation(m, "VQ_Eqn123", 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Tokens(m, b->begin, b->end), (std::vector<T>{Op(20), Var(flash.Z("B")), Var(h->Z_OUT("B"))}));
    const VQ_RecordedEquation* mw = FindEquation(m, "VQ_Eqn133");
    ASSERT_NE(mw, nullptr);
    EXPECT_EQ(mw->equation->Group(), m.GroupBase() + 124);
    EXPECT_EQ(Tokens(m, mw->begin, mw->end), (std::vector<T>{Op(20), Var(flash.MWL), Var(h->MWL)}));
  }
  {
    SCOPED_TRACE("solids, three components");
    Hosted<R> h(REACTORBASE2Factory(), With({{"VALIDPHASES", "Solid-Only"}}, {"A", "B", "C"}, 0));
    EXPECT_EQ(VesselEquations(*h), (Texts{"VQ_Eqn86", "VQ_Eqn87", "VQ_Eqn88", "VQ_Eqn88", "VQ_Eqn88", "VQ_Eqn89",
                                         "VQ_Eqn90"}));
    // With no feed ties the first outlet tie keeps its own group.
    const VQ_RecordedEquation* first = FindEquation(*h, "VQ_Eqn86");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->equation->Group(), h->GroupBase() + 77);
  }
  {
    SCOPED_TRACE("plug flow, three feeds, three components");
    Hosted<R> h(REACTORBASE2Factory(),
                With({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}, {"RTYPE", "PFR"}}, {"A", "B", "C"}, 3));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(TieIndices(*h), 35);
    EXPECT_EQ(TieNonZeros(*h), 70);
    std::vector<int> groups;
    for (const auto& e : h->Equations())
      if (const int n = std::stoi(e.equation->Name().substr(6)); n >= 10 && n <= 183)
        groups.push_back(e.equation->Group() - h->GroupBase());
    for (int g : groups) EXPECT_TRUE((g >= 31 && g <= 40) || (g >= 112 && g <= 124)) << g;
  }
  {
    SCOPED_TRACE("true components: the vessel's composition is the liquid's, or the second overall one");
    Hosted<R> liquid(REACTORBASE2Factory(), With({{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, {"A"}, 0));
    const VQ_RecordedEquation* e = FindEquation(*liquid, "VQ_Eqn103");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tokens(*liquid, e->begin, e->end),
              (std::vector<T>{Op(20), Var(liquid->PELIQ(1).X("A")), Var(liquid->Z_OUT("A"))}));
    Hosted<R> flash(REACTORBASE2Factory(),
                    With({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"RTYPE", "PFR"}}, {"A"}, 2));
    e = FindEquation(*flash, "VQ_Eqn136");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tokens(*flash, e->begin, e->end),
              (std::vector<T>{Op(20), Var(flash->PEFLASH2(1).ZT("A")), Var(flash->Z_OUT("A"))}));
    // The feed's composition is the first overall one, its enthalpy the mixture's.
    e = FindEquation(*flash, "VQ_Eqn52");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tokens(*flash, e->begin, e->end),
              (std::vector<T>{Op(20), Var(flash->PEFLASH2I(1).Z("A")), Var(flash->ZIN("A"))}));
    e = FindEquation(*flash, "VQ_Eqn50");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tokens(*flash, e->begin, e->end),
              (std::vector<T>{Op(20), Var(flash->PEFLASH2I(1).H), Var(flash->HIN)}));
  }
}

// A property model over its own list ties the compositions of the components the vessel also
// holds, in its own order; one that shares none keeps its scalar ties only.
TEST_F(ReactorBase2Eqns, CompositionTiesRunOverTheComponentsBothListsHold) {
  struct Case {
    Texts own;
    Texts tied;  // the components of "VQ_Eqn123"
  };
  for (const Case& c : {Case{{"C", "B", "A"}, {"C", "B"}}, Case{{"Q"}, {}}}) {
    SCOPED_TRACE(c.own.front());
    Hosted<R> h(REACTORBASE2Factory(), With({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}}, {"B", "C"}, 1));
    auto& flash = h->PFLASH2(1);
    flash.ComponentList().SetComponents(c.own);
    VQ_ModelType::m_trace = true;
    const int counted = h->SetUpEquations();
    EXPECT_EQ(BuildOnly(*h), counted);
    EXPECT_EQ(TieIndices(*h), 10 + 3 * static_cast<int>(c.tied.size()));
    Texts tied;
    for (const auto& e : h->Equations())
      if (e.equation->Name() == "VQ_Eqn123") {
        const auto tokens = Tokens(*h, e.begin, e.end);
        for (const std::string& i : c.own)
          if (tokens.size() == 3 && tokens[1] == Var(flash.Z(i.c_str()))) tied.push_back(i);
      }
    EXPECT_EQ(tied, c.tied);
  }
}

// An option changed after the assignments names a property model that has no element: both
// passes fail naming the array and the index.
TEST_F(ReactorBase2Eqns, ATieWithoutItsPropertyModelFailsBothPasses) {
  struct Case {
    Pairs assigned, changed;
    const char* missing;
  };
  const Case cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}}, {{"VALIDPHASES", "Vapor-Liquid"}}, "PFLASH2(1)"},
      {{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "No"}}, {{"TRUECOMPS", "Yes"}}, "PELIQ(1)"},
      {{{"VALIDPHASES", "Vapor-Only"}, {"RTYPE", "CSTR"}}, {{"RTYPE", "PFR"}}, "PVAPI(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Hosted<R> h(REACTORBASE2Factory(), With(c.assigned, {"A", "B"}, 2));
    ASSERT_EQ(h.Problems(), Texts{});
    UserOptions(*h, c.changed);
    EXPECT_LT(h->SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(*h, c.missing)) << ::testing::PrintToString(h->Errors());
    EXPECT_LT(BuildOnly(*h), 0);
    EXPECT_TRUE(ErrorMentions(*h, c.missing)) << ::testing::PrintToString(h->Errors());
  }
}

// The vessel's frame over a base whose passes fail, as the mixer's never do: the result comes
// back at once, nothing of the derived container is counted or built, its books keep their values.
class FailingBase : public VQ_GENERICMODEL {
 public:
  explicit FailingBase(bool flag) : VQ_GENERICMODEL(flag) {}
  int SetUpEquations() override {
    VQ_GENERICMODEL::SetUpEquations();
    return -2;
  }
  int JacPattern(int*&, int*&, VQ_EquationType**) override { return -2; }
};
#define VQ_FAILING_VESSEL_MEMBERS(ROW) ROW(MEMBER, VQ_TEMPERATURE, T, nullptr)
class FailingVessel : public VQ_Frame<FailingVessel, FailingBase> {
  VQ_CONTAINER(FailingVessel, "Model", "FAILINGVESSEL", VQ_FAILING_VESSEL_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink& s) { s.eq(1, "VQ_Eqn10", Zero(T)); }
};

TEST_F(ReactorBase2Eqns, ANegativeBaseResultEndsBothPasses) {
  FailingVessel m;
  AssignOnly(m);
  VQ_ModelType::m_stLastGroup = 7;  // what a base that had counted would leave
  EXPECT_EQ(m.SetUpEquations(), -2);
  EXPECT_EQ(m.LocalEqnCount(), 0);
  EXPECT_EQ(m.GroupBase(), 0);
  EXPECT_EQ(BuildOnly(m), -2);
  EXPECT_TRUE(m.Equations().empty());
}

}  // namespace reactorbase2_eqns_test
}  // namespace
