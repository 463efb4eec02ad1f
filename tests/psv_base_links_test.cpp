// The relief-valve block's ties of its inlet, stagnation, outlet and purge states to their property
// sub-models: what each option case counts and builds, the names and groups, the streams of the
// ties whose members are easy to mistake, the components a tie runs over, and options changed
// after the assignments.
#include <map>

#include "models/relief/psv_base.h"
#include "relief_cases.h"


namespace {
namespace psv_base_links_test {

class PsvBaseLinks : public LeakGuarded {};

using Block = FactoryMade<VQ_PSV_BASE, PSV_BASEFactory>;

constexpr int kLastLink = 192;

// What the block counted and built in the groups of its ties: per state (inlet 1-46, stagnation
// 47-131, outlet 132-187, purge 188-192), per group, and the equations not named after their group.
struct Links {
  int counted = 0, nonZeros = 0;
  std::vector<int> states = std::vector<int>(4);
  std::map<int, int> groups;
  std::vector<std::string> misnamed;
};

int State(int g) { return g <= 46 ? 0 : g <= 131 ? 1 : g <= 187 ? 2 : 3; }

Links LinksOf(const VQ_ModelType& m, int groupBase) {
  Links l;
  int group = 0;
  for (const auto& e : m.CountEvents()) {
    if (e.kind == VQ_CountEvent::Group) {
      group = e.group - groupBase;
      l.counted += group >= 1 && group <= kLastLink;
    }
    if (e.kind == VQ_CountEvent::NonZero && group >= 1 && group <= kLastLink) ++l.nonZeros;
  }
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - groupBase;
    if (g < 1 || g > kLastLink) continue;
    ++l.states[static_cast<std::size_t>(State(g))];
    ++l.groups[g];
    if (e.equation->Name() != "VQ_Eqn" + std::to_string(g)) l.misnamed.push_back(e.equation->Name());
  }
  return l;
}

// The block run by the driver's host; the feed port keeps a list of its own where one is given,
// every other port and sub-model takes the block's.
class HostedBlock {
 public:
  HostedBlock(const std::vector<std::pair<std::string, std::string>>& sets, const std::vector<std::string>& components,
      const std::vector<std::string>& feed = {})
      : m_host(Made(feed), Options(sets, components)) {
    m_host.Run();
  }
  VQ_PSV_BASE& operator*() const { return static_cast<VQ_PSV_BASE&>(m_host.Top()); }
  const HostRun& host() const { return m_host; }

 private:
  static VQ_Container* Made(const std::vector<std::string>& feed) {
    VQ_ModelType::m_trace = true;
    auto* block = static_cast<VQ_PSV_BASE*>(PSV_BASEFactory());
    if (!feed.empty()) block->IN_F.ComponentList().SetComponents(feed);
    return block;
  }
  HostRun m_host;
};

struct LinkCase {
  const char* label;
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<std::string> components, feed;
  std::vector<int> states;     // equations per state, each a tie of two terms
  std::map<int, int> groups;   // equations in some groups
};

void ExpectLinks(const LinkCase& c) {
  SCOPED_TRACE(c.label);
  HostedBlock run(c.sets, c.components, c.feed);
  const VQ_PSV_BASE& m = *run;
  EXPECT_EQ(run.host().Errors(), std::vector<std::string>{});
  const Driven& top = run.host().TopDriven();
  EXPECT_EQ(top.counted, top.built);
  EXPECT_EQ(Disagreements(m, static_cast<std::size_t>(top.patternEntries)), std::vector<std::string>{});
  Links l = LinksOf(m, m.GroupBase());
  int equations = 0;
  for (int n : c.states) equations += n;
  EXPECT_EQ(l.states, c.states);
  EXPECT_EQ(l.counted, equations);
  EXPECT_EQ(l.nonZeros, 2 * equations);
  for (const auto& [g, n] : c.groups) EXPECT_EQ(l.groups[g], n) << "group " << g;
  EXPECT_EQ(l.misnamed, std::vector<std::string>{});
}

// n components common to the block's and a sub-model's lists (the sub-models take the block's
// here), nF common to the sub-model's and the feed port's.
TEST_F(PsvBaseLinks, OptionCases) {
  const std::vector<std::string> ab = {"A", "B"}, abc = {"A", "B", "C"}, aN2 = {"A", "N2"};
  const LinkCase cases[] = {
      // 4 + n, 6 + n, 5 + n with n = 2: 21 equations, 42 non-zeros.
      {"vapour, static inlet", {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, ab, {}, {6, 8, 7, 0},
       {{1, 1}, {3, 2}, {5, 1}, {49, 2}, {53, 1}, {134, 2}, {137, 1}}},
      {"vapour, static inlet, N2: the purge", {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, aN2, {},
       {6, 8, 7, 6}, {{188, 1}, {190, 2}, {192, 1}}},
      {"options in lower case", {{"VALIDPHASES", "vapor-only"}, {"INLETSTAGPRESSURE", "no"}}, ab, {}, {6, 8, 7, 0}, {}},
      {"vapour, stagnation inlet: no inlet ties", {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "Yes"}}, abc,
       {}, {0, 9, 8, 0}, {{49, 3}, {134, 3}}},
      {"liquid, static inlet", {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}}, ab, {}, {7, 8, 7, 0},
       {{8, 2}, {10, 1}, {56, 2}, {58, 1}, {140, 2}, {143, 1}}},
      {"liquid, N2: no purge", {{"VALIDPHASES", "Liquid-Only"}}, aN2, {}, {0, 8, 7, 0}, {}},
      // 5 + n, 6 + nF, 5 + 2n with n = 3, nF = 1.
      {"liquid, true components, a feed list of its own",
       {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}, {"TRUECOMPS", "Yes"}}, abc, {"A", "D"},
       {8, 7, 11, 0}, {{14, 3}, {16, 1}, {63, 1}, {67, 1}, {146, 3}, {150, 3}}},
      // 8 + n, 16 + 3n, 10 + n with n = 2.
      {"two phases, static inlet", {{"VALIDPHASES", "Vapor-Liquid"}, {"INLETSTAGPRESSURE", "No"}}, ab, {},
       {10, 22, 12, 0}, {{20, 2}, {22, 1}, {70, 2}, {71, 2}, {72, 2}, {86, 1}, {153, 2}, {161, 1}}},
      // 8 + n, 16 + nF + 2n, 10 + 2n with n = 3, nF = 1.
      {"two phases, true components, a feed list of its own",
       {{"VALIDPHASES", "Vapor-Liquid"}, {"INLETSTAGPRESSURE", "No"}, {"TRUECOMPS", "Yes"}}, abc, {"A", "D"},
       {11, 23, 16, 0}, {{29, 3}, {89, 1}, {90, 3}, {91, 3}, {105, 1}, {164, 3}, {173, 3}}},
      // 10 + n, 22 + 4n, 13 + n and the purge's 4 + n with n = 2, whatever TRUECOMPS says.
      {"three phases, true components, N2",
       {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INLETSTAGPRESSURE", "No"}, {"TRUECOMPS", "Yes"}}, aN2, {},
       {12, 30, 15, 6}, {{38, 2}, {46, 1}, {108, 2}, {109, 2}, {110, 2}, {111, 2}, {131, 1}, {176, 2}, {187, 1}}},
      {"phases outside the four", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"INLETSTAGPRESSURE", "No"}}, ab, {},
       {0, 0, 0, 0}, {}},
      {"phases outside the four, N2: the purge alone", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, aN2, {},
       {0, 0, 0, 6}, {}},
  };
  for (const auto& c : cases) ExpectLinks(c);
}

struct Golden {
  const char* name;
  int nth;
  std::vector<T> tokens;
};

void ExpectGoldens(const VQ_PSV_BASE& m, const std::vector<Golden>& goldens) {
  for (const Golden& g : goldens) {
    const VQ_RecordedEquation* e = FindEquation(m, g.name, g.nth);
    ASSERT_NE(e, nullptr) << g.name;
    EXPECT_EQ(e->equation->Group(), m.GroupBase() + std::stoi(g.name + 6)) << g.name;
    EXPECT_EQ(Tokens(m, e->begin, e->end), g.tokens) << g.name;
  }
}

// The electrolyte models have two overall compositions and enthalpies: the inlet and stagnation
// take the feed's, the two-phase outlet the mixture's, the liquid outlet its liquid's.
TEST_F(PsvBaseLinks, GoldenStreams) {
  {
    HostedBlock run({{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}, {"TRUECOMPS", "Yes"}}, {"A", "B"}, {"B", "D"});
    VQ_PSV_BASE& m = *run;
    ExpectGoldens(m, {{"VQ_Eqn15", 0, {Op(20), Var(m.PELIQIN(1).HFEED), Var(m.H)}},
                      {"VQ_Eqn63", 0, {Op(20), Var(m.PELIQ(1).Z("B")), Var(m.IN_F.Z("B"))}},
                      {"VQ_Eqn146", 1, {Op(20), Var(m.PELIQO(1).X("B")), Var(m.Z_OUT("B"))}},
                      {"VQ_Eqn147", 0, {Op(20), Var(m.PELIQO(1).SL), Var(m.S_OUT)}}});
  }
  HostedBlock run({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}, {"A"});
  VQ_PSV_BASE& m = *run;
  ExpectGoldens(m, {{"VQ_Eqn94", 0, {Op(20), Var(m.PEFLASH2(1).HFEED), Var(m.H0)}},
                    {"VQ_Eqn164", 0, {Op(20), Var(m.PEFLASH2O(1).ZT("A")), Var(m.Z_OUT("A"))}},
                    {"VQ_Eqn166", 0, {Op(20), Var(m.PEFLASH2O(1).H), Var(m.H_OUT)}}});
}

// A block after one round of its assignments, its sub-models' lists as given (a host that did
// not hand its list down).
void Assigned(VQ_PSV_BASE& m, const Given& given) {
  VQ_ModelType::m_trace = true;
  Prepare(m, given);
  vq_runtime::BeginRound();
  m.ExecuteAssignments(1, 0);
}

// A composition tie runs over the members that both lists hold, in the sub-model's order.
TEST_F(PsvBaseLinks, ComponentsBothListsHold) {
  Block block;
  VQ_PSV_BASE& m = *block;
  Assigned(m, {{{"VALIDPHASES", "Vapor-Only"}}, {"A", "B", "C"}});
  m.PVAP(1).ComponentList().SetComponents({"C", "D", "A"});
  m.PVAP(1).SetDims();
  ASSERT_GE(m.SetUpEquations(), 0);
  ASSERT_GE(BuildOnly(m), 0);
  EXPECT_EQ(m.Errors(), std::vector<std::string>{});
  std::vector<std::vector<T>> built;
  for (const auto& e : m.Equations())
    if (e.equation->Name() == "VQ_Eqn49") built.push_back(Tokens(m, e.begin, e.end));
  EXPECT_EQ(built, (std::vector<std::vector<T>>{{Op(20), Var(m.PVAP(1).Z("C")), Var(m.Z("C"))},
                                                {Op(20), Var(m.PVAP(1).Z("A")), Var(m.Z("A"))}}));
  // The outlet's sub-model has no components: its scalar ties alone.
  Links l = LinksOf(m, m.GroupBase());
  EXPECT_EQ(l.states, (std::vector<int>{0, 8, 5, 0}));
  EXPECT_EQ(l.groups.count(134), 0u);
}

// Options changed after the assignments: a statement whose condition now holds while its array
// lacks element 1 fails both passes naming it and emits nothing; conditions that no longer hold
// emit nothing and fail nothing.
TEST_F(PsvBaseLinks, OptionsChangedAfterTheAssignments) {
  const struct {
    const char* label;
    Given given;
    const char* option;  // set anew, or null to add N2 to the components
    const char* text;
    const char* missing;      // the first array whose element 1 is needed, or null
    std::vector<int> states;  // what is still counted and built
  } cases[] = {
      {"the inlet pressure made static", {{{"VALIDPHASES", "Vapor-Only"}}, {"A"}}, "INLETSTAGPRESSURE", "No",
       "PVAPIN", {0, 6, 5, 0}},
      {"vapour made liquid", {{{"VALIDPHASES", "Vapor-Only"}}, {"A"}}, "VALIDPHASES", "Liquid-Only",
       "PLIQ", {0, 0, 0, 0}},
      {"N2 added", {{{"VALIDPHASES", "Vapor-Only"}}, {"A"}}, nullptr, nullptr, "PPURGE", {0, 6, 5, 0}},
      {"the true-component switch neither yes nor no",
       {{{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "No"}}, {"A"}}, "TRUECOMPS", "Maybe", nullptr, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Block block;
    VQ_PSV_BASE& m = *block;
    Assigned(m, c.given);
    if (c.option) {
      dynamic_cast<VQ_STRINGPARAMETER&>(*m.Child(c.option)).SetCurrentValue(c.text);
    } else {
      m.ComponentList().SetComponents({"A", "N2"});
      m.SetDims();
    }
    const bool fails = c.missing != nullptr;
    const int counted = m.SetUpEquations();
    EXPECT_EQ(counted < 0, fails) << counted;
    const std::size_t countingErrors = m.Errors().size();
    const int built = BuildOnly(m);
    EXPECT_EQ(built < 0, fails) << built;
    if (fails) {
      // Named by each pass, the counting's errors first.
      const std::string text = std::string("the equations need ") + c.missing + "(1), which does not exist";
      unsigned named = 0;
      for (std::size_t k = 0; k < m.Errors().size(); ++k)
        if (m.Errors()[k].find(text) != std::string::npos) named |= k < countingErrors ? 1u : 2u;
      EXPECT_EQ(named, 3u) << ::testing::PrintToString(m.Errors());
    }
    if (!fails) {
      EXPECT_EQ(m.Errors(), std::vector<std::string>{});
    }
    // The failing statements count and build nothing; both passes agree on the rest.
    Links l = LinksOf(m, m.GroupBase());
    EXPECT_EQ(l.states, c.states);
    EXPECT_EQ(l.counted, c.states[0] + c.states[1] + c.states[2] + c.states[3]);
  }
}

}  // namespace psv_base_links_test
}  // namespace
