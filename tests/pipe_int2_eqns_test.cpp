// The second discretised pipe's statements from the inlet node to the element pressure drops: what
// each build and start stage builds, group by group, the forward-flow blocks and their
// conditions, the streams as the statements write them, the procedure calls with their ids and
// flags, and the refused wall balance of a pipe of one element.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_int2/pipe_int2.h"
#include "relief_cases.h"

// Checks the equations that a pipe model built by this factory records, by running it under many
// option sets and comparing what it holds with expected names, counts and token lists. RunPipe
// makes a hosted model from options and components, and a test first asserts that the run reports
// no problems before it reads the model. Table rows then compare the equation names of a numbered
// group, in build order, with the indices and terms counted there. Golden lists follow for chosen
// statements, written in prefix order with an operator ahead of its operands. The last tests drive
// the model into refusal, a missing element and failed allocations, and expect errors that name
// the cause.
extern "C" VQ_Container* PIPE_INT2Factory();

namespace {
namespace pipe_int2_eqns_test {

class PipeInt2Eqns : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pipe = VQ_PIPE_INT2;
using PipeRun = Hosted<Pipe>;

// The holder's start stage is "No" unless a case names one.
PipeRun RunPipe(Sets sets, const Texts& components = {"A", "B"}) {
  // The default goes in only when no entry has this exact name, so a row that names a stage keeps
  // it and the list never gains a second INITIALIZE. The list is taken by value, so the table row
  // it came from stays unchanged.
  if (std::none_of(sets.begin(), sets.end(), [](const auto& s) { return s.first == "INITIALIZE"; }))
    sets.push_back({"INITIALIZE", "No"});
  return PipeRun(PIPE_INT2Factory(), Options(sets, components));
}

// Gives k whole copies of the block one after the other: {109, 110} with k = 3 becomes 109, 110,
// 109, 110, 109, 110. That is the order of a loop that builds the full block at one node before it
// goes to the next. An empty block, or k = 0, gives an empty list, which is how rows that build
// nothing are written.
Texts Repeat(const Texts& block, int k) {
  Texts out;
  for (int j = 0; j < k; ++j) out.insert(out.end(), block.begin(), block.end());
  return out;
}
// Joins two expected lists in build order, for groups where one loop ends before another starts.
// The left list is a copy, so neither argument changes.
Texts operator+(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The forward-flow condition at node k.
std::vector<T> Forward(Pipe& m, int k) {
  // One token without its content serves for both text constants, so this list can't tell which
  // texts the condition compares with. The tests read those apart through TextsOf and expect
  // "Local-Flow" and then "InletOutlet-Flow".
  const T text{VQ_Token::Text};
  // The condition has two halves of like shape, one for each value of FLOWREVBASIS. Just the first
  // half reads the flow at node k; the second reads F_MAX, which is the same at every node. The
  // conditions of two nodes therefore differ in the single F_(k) token, and that is what lets a
  // test tell which node a block belongs to.
  return {Op(6),  Op(5),  Op(8),  text, Var(*m.FLOWREVBASIS), Op(11), Var(m.F_(k)), Int(0),
          Op(5),  Op(8),  text,   Var(*m.FLOWREVBASIS), Op(11), Var(m.F_MAX), Op(15), Var(*m.EPS)};
}

// Both options are needed for the run-time blocks of the inlet. The rows below that set one of
// them alone get plain statements such as VQ_Eqn24 and VQ_Eqn25 in place of the paired branches.
const Sets kReversible = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};

// Groups 9 to 11 by the build and the stage: both blocks of "VQ_If6", the limiter alone tying the
// inlet flow without reverse flow, the momentum statements left out of the first stage, and the
// start profiles; the counts with a conditional counting once.
TEST_F(PipeInt2Eqns, InletNodeAndStartProfiles) {
  // 31 stands twice because it is built once for component A and once for B. The second stage has
  // the same node list without 29 and 30. Each list is repeated for inner nodes 1 to 3 of the four
  // elements, after a single 28.
  const Texts stage1Node = Names({29, 30, 31, 31, 32}), stage2Node = Names({31, 31, 32});
  const struct {
    const char* label;
    Sets sets;
    Texts components;
    Texts group9, group11;
    // Smaller than the length of group9 where a block is present, since its two branches share
    // indices. In the first row 13 names are built, of which 17, 17, 18, 19 and 20, 20, 21, 22 are
    // the branches, so 13 - 4 = 9 are counted. In the first stage 19 and 22 are absent and the
    // count is 11 - 3 = 8. With no components it is 7 - 2 = 5.
    int counted9;
  } cases[] = {
      {"reversible homogeneous", With(kReversible, {{"MOMCALC", "Homogeneous"}, {"VALIDPHASES", "Vapor-Liquid"}}),
       {"A", "B"}, Names({11, 12, 12, 13, 16, 17, 17, 18, 19, 20, 20, 21, 22}), {}, 9},
      {"reversible single phase, third stage",
       With(kReversible, {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Liquid-Only"}, {"INITIALIZE", "Stage3"}}),
       {"A", "B"}, Names({11, 12, 12, 13, 16, 17, 17, 18, 19, 20, 20, 21, 22}), {}, 9},
      {"reversible separated, first stage",
       With(kReversible, {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}, {"INITIALIZE", "Stage1"}}),
       {"A", "B"}, Names({11, 14, 14, 15, 16, 17, 17, 18, 20, 20, 21}), Names({28}) + Repeat(stage1Node, 3), 8},
      {"reverse flow in a flow-driven pipe, second stage",
       {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "false"}, {"INITIALIZE", "Stage2"}}, {"A", "B"},
       Names({"VQ_Eqn23[1]", 24, 24, 25, 26}), Names({28}) + Repeat(stage2Node, 3), 5},
      {"pressure driven alone, first stage in small letters", {{"PDRIVEN", "true"}, {"INITIALIZE", "stage1"}},
       {"A", "B"}, Names({"VQ_Eqn23[1]", 24, 24, 25}), Names({28}) + Repeat(stage1Node, 3), 4},
      {"reversible, no components", With(kReversible, {{"MOMCALC", "Homogeneous"}}), {},
       Names({11, 13, 16, 18, 19, 21, 22}), {}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "4"}}), c.components);
    ASSERT_EQ(h.Problems(), Texts{});
    Pipe& m = *h;
    EXPECT_EQ(BuiltInNames(m, 9, 9), c.group9);
    EXPECT_EQ(IndicesInGroup(m, 9), c.counted9);
    // The same in all six rows: the inlet pressure drop depends neither on the stage nor on
    // reverse flow.
    EXPECT_EQ(BuiltInNames(m, 10, 10), Names({27}));
    EXPECT_EQ(BuiltInNames(m, 11, 11), c.group11);
  }

  // A separated two-phase run, because VQ_Eqn14 and VQ_Eqn15, which weigh the reverse stream by
  // phase, replace 12 and 13 under that treatment.
  PipeRun h = RunPipe(With(kReversible, {{"NPTS", "4"}, {"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // With auto and braces this is an initializer list, not a vector. Its elements live as long as
  // the name does, so the lambda below may read it by reference within this test, but it must not
  // be returned or kept beyond it.
  const auto section = {Op(21), Op(21), Var(m.AREA_(0)), Var(*m.UCF3), Var(*m.UCF1)};
  // Completes a momentum statement at node 0: the caller gives the opening operators and the flow
  // products, and the section factors and the three pressure drops follow. The head alone is no
  // whole expression, because its operators still wait for these operands.
  auto drops = [&](std::vector<T> head) {
    head.insert(head.end(), section.begin(), section.end());
    for (const T& t : {Var(m.P_DROP_(0)), Var(m.DP_ELV_(0)), Var(m.DP_FR_(0))}) head.push_back(t);
    return head;
  };
  // Each entry holds the name, the group and the tokens of the first equation with that name, so a
  // statement repeated over components or nodes is checked here at component A and node 0. In
  // VQ_Eqn14 and VQ_Eqn15 the phase flows are divided by a total that includes EPS.
  const Golden goldens[] = {
      {"VQ_Eqn11", 9, {Op(20), Var(m.IN_F_F), Var(m.F_(0))}},
      {"VQ_Eqn14", 9,
       {Op(20), Var(m.IN_F_ZREV("A")), Op(22), Op(19), Op(21), Op(39), Var(m.FV_(0)), Var(m.Y_(0, "A")), Op(21), Op(39),
        Var(m.FL_(0)), Var(m.X_(0, "A")), Op(39), Op(19), Var(m.F_(0)), Var(*m.EPS)}},
      {"VQ_Eqn15", 9,
       {Op(20), Var(m.IN_F_HREV), Op(22), Op(19), Op(21), Op(39), Var(m.FV_(0)), Var(m.HV_(0)), Op(21), Op(39),
        Var(m.FL_(0)), Var(m.HL_(0)), Op(39), Op(19), Var(m.F_(0)), Var(*m.EPS)}},
      {"VQ_Eqn19", 9,
       drops({Op(15), Op(21), Real(0.001), Op(20), Op(20), Op(19), Op(22), Op(20), Op(21), Op(21), Var(m.F_(0)),
              Var(m.MW_(0)), Var(m.VEL_(0)), Op(21), Op(21), Var(m.F_(1)), Var(m.MW_(1)), Var(m.VEL_(1))})},
      {"VQ_Eqn21", 9,
       {Op(20), Op(20), Var(m.H_(1)), Var(m.H_(0)), Op(22), Var(m.Q_(0)), Op(20), Var(m.F_(0)), Var(*m.EPS)}},
      {"VQ_Eqn22", 9, {Op(20), Var(m.FM_(0)), Var(m.FM_(1))}},
      {"VQ_Eqn27", 10, {Op(19), Var(m.P_DROP_(0)), Op(20), Var(m.P_(1)), Var(m.P_(0))}},
  };
  for (const Golden& g : goldens) ExpectGolden(m, m.GroupBase(), g);
  // The block's two branches share their indices, and its condition is the flow at node 1.
  ASSERT_FALSE(m.Conditionals().empty());
  // Relies on the inlet block being the first one recorded. The order test below confirms this,
  // since its reversible rows start with "VQ_If6".
  const VQ_RecordedConditional& c = m.Conditionals()[0];
  EXPECT_EQ(c.label, "VQ_If6");
  EXPECT_EQ(c.level, 1);
  // VQ_Eqn17 opens one branch and VQ_Eqn20 the other, while VQ_Eqn19 and VQ_Eqn22 close them.
  // Equal indices at both ends show that the branches cover the same range, so a solver sees the
  // same number of equations whichever branch holds.
  EXPECT_EQ(c.first, FindEquation(m, "VQ_Eqn17")->equation->Index());
  EXPECT_EQ(FindEquation(m, "VQ_Eqn20")->equation->Index(), c.first);
  EXPECT_EQ(FindEquation(m, "VQ_Eqn22")->equation->Index(), FindEquation(m, "VQ_Eqn19")->equation->Index());
  EXPECT_EQ(Tokens(m, c.begin, c.end), Forward(m, 1));
  EXPECT_EQ(TextsOf(m, c.begin, c.end), (Texts{"Local-Flow", "InletOutlet-Flow"}));

  // The build without reverse flow, in the second stage, where the momentum statement VQ_Eqn26 is
  // present. It has the flow with EPS once, outside the difference of the two node products, while
  // VQ_Eqn19 has a separate flow in each product.
  PipeRun plain = RunPipe({{"NPTS", "4"}, {"INITIALIZE", "Stage2"}, {"VALIDPHASES", "Vapor-Only"}});
  ASSERT_EQ(plain.Problems(), Texts{});
  Pipe& p = *plain;
  ExpectGolden(p, p.GroupBase(),
               {"VQ_Eqn26", 9,
                {Op(15), Op(21), Real(0.001), Op(20), Op(20), Op(19), Op(22), Op(21), Op(19), Var(p.F_(0)), Var(*p.EPS),
                 Op(20), Op(21), Var(p.MW_(0)), Var(p.VEL_(0)), Op(21), Var(p.MW_(1)), Var(p.VEL_(1)), Op(21), Op(21),
                 Var(p.AREA_(0)), Var(*p.UCF3), Var(*p.UCF1), Var(p.P_DROP_(0)), Var(p.DP_ELV_(0)),
                 Var(p.DP_FR_(0))}});
  ExpectGolden(p, p.GroupBase(), {"VQ_Eqn31", 11, {Op(20), Var(p.Z_(1, "A")), Var(p.IN_F_Z("A"))}});
  // Covers the whole model and not just the inlet group: a one-phase build without reverse flow in
  // this stage records no run-time block at all.
  EXPECT_TRUE(p.Conditionals().empty());
}

// Every run-time block of a reversible build in order, with its level: the inlet's, one for each
// node and component, the holdup blocks by the phases (the pressure relation nested in the
// vapour-present block), energy, momentum, pressure drop and acceleration. Without reverse flow
// only the vapour-present block is left.
TEST_F(PipeInt2Eqns, RunTimeBlocksByBuild) {
  const struct {
    const char* label;
    Sets sets;
    // Each entry is the label, a slash and the nesting level, so "VQ_If30/2" lies inside the
    // "VQ_If28/1" before it. Two elements leave node 1 as the one inner node. A block for each
    // node therefore appears once, while a component block such as "VQ_If17/1" appears twice, for
    // A and B.
    Texts blocks;
  } cases[] = {
      {"separated two phases, dynamic",
       With(kReversible, {{"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Separated"}, {"MOMTYPE", "Dynamic"}}),
       {"VQ_If6/1", "VQ_If17/1", "VQ_If17/1", "VQ_If28/1", "VQ_If30/2", "VQ_If37/1", "VQ_If54/1", "VQ_If63/1",
        "VQ_If75/1"}},
      {"one liquid, steady",
       With(kReversible, {{"VALIDPHASES", "Liquid-Only"}, {"MOMCALC", "Separated"}, {"MOMTYPE", "Steady"}}),
       {"VQ_If6/1", "VQ_If15/1", "VQ_If15/1", "VQ_If23/1", "VQ_If35/1", "VQ_If57/1", "VQ_If63/1", "VQ_If72/1"}},
      {"liquid and water, second stage",
       With(kReversible, {{"VALIDPHASES", "Liquid-FreeWater"}, {"INITIALIZE", "Stage2"}, {"MOMTYPE", "Dynamic"}}),
       {"VQ_If6/1", "VQ_If26/1", "VQ_If63/1", "VQ_If72/1"}},
      {"vapour, dynamic, third stage",
       With(kReversible, {{"VALIDPHASES", "Vapor-Only"}, {"INITIALIZE", "Stage3"}, {"MOMTYPE", "dynamic"}}),
       {"VQ_If6/1", "VQ_If15/1", "VQ_If15/1", "VQ_If35/1", "VQ_If52/1", "VQ_If63/1", "VQ_If72/1"}},
      {"three phases, steady",
       With(kReversible, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"MOMCALC", "Separated"}, {"MOMTYPE", "Steady"}}),
       {"VQ_If6/1", "VQ_If17/1", "VQ_If17/1", "VQ_If37/1", "VQ_If59/1", "VQ_If63/1", "VQ_If75/1"}},
      {"homogeneous two phases, first stage",
       With(kReversible, {{"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Homogeneous"}, {"INITIALIZE", "Stage1"}}),
       {"VQ_If6/1", "VQ_If28/1", "VQ_If30/2", "VQ_If63/1", "VQ_If72/1"}},
      {"flow driven two phases", {{"VALIDPHASES", "Vapor-Liquid"}, {"GLOBALRFLOW", "true"}}, {"VQ_If28/1"}},
      {"flow driven one liquid", {{"VALIDPHASES", "Liquid-Only"}, {"PDRIVEN", "true"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "2"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    // The blocks of groups 9 to 26, whose labels come before "VQ_If77".
    Texts blocks;
    // substr(5) drops the "VQ_If" prefix and stoi stops at the slash, so "VQ_If30/2" is read as 30
    // and kept, and "VQ_If77/1" is left out. A label without a digit at that place would make stoi
    // throw.
    for (const std::string& b : ConditionalLabels(*h))
      if (std::stoi(b.substr(5)) < 77) blocks.push_back(b);
    EXPECT_EQ(blocks, c.blocks);
  }
}

// Each forward-flow condition reads the flow of its own node; the vapour-present condition is the
// node's liquid fraction below 1.0. Four elements: inner nodes 1 to 3.
TEST_F(PipeInt2Eqns, ForwardFlowConditionsAtTheirNodes) {
  // All of these options matter for the map below: they select the two-phase forms of the blocks,
  // so another phase treatment or MOMTYPE would bring other labels, as the table of the test
  // before shows.
  PipeRun h = RunPipe(With(kReversible, {{"NPTS", "4"}, {"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Separated"},
                                         {"MOMTYPE", "Dynamic"}, {"FLOWREVBASIS", "Local-Flow"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // The nodes at which each label is expected, in recording order. VQ_If17 lists each node twice
  // because its block is repeated for the two components. Labels 77 to 79 sit at the end nodes 0
  // and 4, and 125 at the last inner node.
  const std::map<std::string, std::vector<int>> nodes = {
      {"VQ_If6", {1}},       {"VQ_If17", {1, 1, 2, 2, 3, 3}}, {"VQ_If30", {1, 2, 3}}, {"VQ_If37", {1, 2, 3}},
      {"VQ_If54", {1, 2, 3}}, {"VQ_If63", {1, 2, 3}},          {"VQ_If75", {1, 2, 3}},
      {"VQ_If77", {0}},       {"VQ_If78", {4}},                {"VQ_If79", {4}},       {"VQ_If125", {3}}};
  // The blocks on a node's phases, not its flow.
  const std::set<std::string> phaseBlocks = {"VQ_If90", "VQ_If91", "VQ_If109"};
  std::map<std::string, std::vector<int>> seen;
  std::vector<int> vapourPresent;
  for (const VQ_RecordedConditional& c : m.Conditionals()) {
    const std::vector<T> tokens = Tokens(m, c.begin, c.end);
    if (c.label == "VQ_If28") {
      // The node is taken from the position among these blocks, so the first one must read the
      // liquid fraction of node 1, the next that of node 2, and so on. A block built out of order
      // fails on its tokens.
      const int k = static_cast<int>(vapourPresent.size()) + 1;
      vapourPresent.push_back(k);
      EXPECT_EQ(tokens, (std::vector<T>{Op(10), Var(m.LF_(k)), Real(1.0)})) << k;
      continue;
    }
    if (phaseBlocks.count(c.label)) continue;
    // The entry is made before any node is compared, so a condition that fits no node still leaves
    // its label with a list that is too short. The comparison of the maps after the loop then
    // fails, as it does for a label that isn't expected.
    std::vector<int>& at = seen[c.label];
    // Four elements have five nodes, 0 to 4. The candidate conditions differ in their flow token,
    // so a block adds at most one node.
    for (int k = 0; k <= 4; ++k)
      if (tokens == Forward(m, k)) at.push_back(k);
    EXPECT_EQ(TextsOf(m, c.begin, c.end), (Texts{"Local-Flow", "InletOutlet-Flow"})) << c.label;
  }
  EXPECT_EQ(seen, nodes);
  // The values come from a counter, so this line checks that there are exactly three such blocks.
  // Which node each one reads is settled by the token comparison in the loop.
  EXPECT_EQ(vapourPresent, (std::vector<int>{1, 2, 3}));
}

// Groups 12 to 14: the component balance of every inner node and component by the build, the
// closure by the phases alone, the component holdups in every stage; the terms each form counts.
TEST_F(PipeInt2Eqns, ComponentBalances) {
  const struct {
    const char* label;
    Sets sets;
    Texts node;  // group 12 at one node and component
    // The figures agree with counting each variable token of the golden, repeats included.
    // Comp_bal_hom_fwd has six: the derivative, TIMESCALER, two flows and two compositions, hence
    // 6 * (6 + 6) = 72 over both branches. Com_bal_2p has 14, as EPS is added to each of its four
    // flows, against 10 in a reversible form.
    int terms12;  // over 3 nodes and 2 components, both blocks counted
    // closure is the number of the closing equation, or 0 where none is built. VQ_Eqn40 names the
    // total holdup and two component holdups, 3 terms at each of three nodes; VQ_Eqn39 names two
    // compositions, 2 terms at each.
    int closure, terms13;
  } cases[] = {
      {"reversible homogeneous", With(kReversible, {{"MOMCALC", "Homogeneous"}, {"VALIDPHASES", "Vapor-Liquid"}}),
       {"Comp_bal_hom_fwd", "Comp_bal_hom_rev"}, 6 * (6 + 6), 40, 3 * 3},
      {"reversible separated", With(kReversible, {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}}),
       {"Com_bal_2p_fwd", "Com_bal_2p_rev"}, 6 * (10 + 10), 40, 3 * 3},
      {"separated, third stage", {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INITIALIZE", "Stage3"}},
       {"Com_bal_2p"}, 6 * 14, 40, 3 * 3},
      {"one liquid whatever MOMCALC", {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Liquid-Only"}}, {"Comp_bal_hom"},
       6 * 8, 39, 3 * 2},
      {"first stage", With(kReversible, {{"INITIALIZE", "Stage1"}}), {}, 0, 0, 0},
      {"second stage", {{"INITIALIZE", "stage2"}}, {}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "4"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    Pipe& m = *h;
    EXPECT_EQ(BuiltInNames(m, 12, 12), Repeat(c.node, 6));
    // Three nodes and two components make 6 indices with or without reverse flow, because the two
    // branches of a block share theirs. The terms on the next line do count both branches.
    EXPECT_EQ(IndicesInGroup(m, 12), c.node.empty() ? 0 : 6);
    EXPECT_EQ(TermsCounted(m, 12), c.terms12);
    EXPECT_EQ(BuiltInNames(m, 13, 13), c.closure ? Repeat(Names({c.closure}), 3) : Texts{});
    EXPECT_EQ(TermsCounted(m, 13), c.terms13);
    // Built in every row, also in the first and second stages, where groups 12 and 13 are empty.
    EXPECT_EQ(BuiltInNames(m, 14, 14), Repeat(Names({41}), 6));
  }

  PipeRun h = RunPipe(With(kReversible, {{"NPTS", "4"}, {"MOMCALC", "Homogeneous"}, {"VALIDPHASES", "Vapor-Only"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // The accumulation part, which both directions share: the derivative of the component holdup,
  // scaled by 3600 and TIMESCALER.
  auto held = [&](int i, const char* c) {
    return std::vector<T>{Op(21), Var(m.MC_(i, c).DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER)};
  };
  auto join = [](std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // At node 1 the forward form takes its neighbour's flow and composition from node 0, and the
  // reverse form below takes them from node 2. At the last inner node the reverse form therefore
  // needs the element one beyond it to exist.
  ExpectGolden(m, m.GroupBase(),
               {"Comp_bal_hom_fwd", 12,
                join(join({Op(19)}, held(1, "A")), {Op(20), Op(21), Var(m.F_(1)), Var(m.Z_(1, "A")), Op(21), Var(m.F_(0)),
                                                    Var(m.Z_(0, "A"))})});
  ExpectGolden(m, m.GroupBase(),
               {"Comp_bal_hom_rev", 12,
                join(join({Op(19)}, held(1, "A")), {Op(20), Op(21), Var(m.F_(2)), Var(m.Z_(2, "A")), Op(21), Var(m.F_(1)),
                                                    Var(m.Z_(1, "A"))})});
  // Op(44) and Op(0) enclose one entry for each component, so this list grows with the component
  // set. VQ_Eqn40 has the same enclosed list, over holdups.
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn39", 13, {Op(19), Real(-1.0), Op(44), Var(m.Z_(1, "A")), Var(m.Z_(1, "B")), Op(0)}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn41", 14, {Op(20), Var(m.MC_(1, "A")), Op(21), Var(m.M_(1)), Var(m.Z_(1, "A"))}});

  // Without reverse flow there is a single form for each balance, and EPS accompanies each of the
  // four phase flows, as the tokens below show.
  PipeRun sep = RunPipe({{"NPTS", "4"}, {"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_EQ(sep.Problems(), Texts{});
  Pipe& s = *sep;
  const T eps = Var(*s.EPS);
  ExpectGolden(s, s.GroupBase(),
               {"Com_bal_2p", 12,
                {Op(19), Op(21), Var(s.MC_(1, "A").DERIVATIVE()), Op(22), Int(3600), Var(s.TIMESCALER), Op(20), Op(21),
                 Op(19), Var(s.FL_(1)), eps, Var(s.X_(1, "A")), Op(19), Op(20), Op(21), Op(19), Var(s.FV_(0)), eps,
                 Var(s.Y_(0, "A")), Op(21), Op(19), Var(s.FV_(1)), eps, Var(s.Y_(1, "A")), Op(21), Op(19), Var(s.FL_(0)),
                 eps, Var(s.X_(0, "A"))}});
  ExpectGolden(s, s.GroupBase(),
               {"VQ_Eqn40", 13, {Op(20), Var(s.M_(1)), Op(44), Var(s.MC_(1, "A")), Var(s.MC_(1, "B")), Op(0)}});
}

// Group 15 by the phase text, in any letter case, with and without reverse flow: the equations of
// one inner node and how many equations a node holds.
TEST_F(PipeInt2Eqns, PhaseHoldups) {
  const struct {
    const char* phases;
    bool reversible;
    Texts node;
    // Indices at one node, with alternatives counted once. Reversible "Liquid-Only" builds 44, 45
    // and 46, where 45 and 46 share an index, so 2. Reversible "Vapor-Liquid" builds eight names,
    // but 61 and 62 both stand at the index of 60, so 6. "Liquid-Liquid" matches no holdup form
    // and builds nothing.
    int held;
  } cases[] = {
      {"Vapor-Only", true, Names({42, 43}), 2},
      {"Liquid-Only", true, Names({44, 45, 46}), 2},
      {"liquid-only", false, Names({44, 47}), 2},
      {"Liquid-FreeWater", true, Names({48, 49, 50, 51, 52, 53, 55}), 6},
      {"Liquid-FreeWater", false, Names({48, 49, 50, 51, 54, 55}), 6},
      {"Vapor-Liquid", true, Names({56, 57, 58, 59, 60, 61, 62, 64}), 6},
      {"VAPOR-LIQUID", false, Names({56, 57, 58, 59, 60, 63, 64}), 6},
      {"Vapor-Liquid-Liquid", true, Names({65, 66, 67, 68, 69, 70, 71, 72, 73, 74}), 10},
      {"Vapor-Liquid-FreeWater", false, Names({65, 66, 67, 68, 69, 70, 71, 72, 73, 74}), 10},
      {"Liquid-Liquid", true, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + (c.reversible ? " reversible" : ""));
    PipeRun h = RunPipe(With(c.reversible ? kReversible : Sets{}, {{"NPTS", "4"}, {"VALIDPHASES", c.phases}}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 15, 15), Repeat(c.node, 3));
    EXPECT_EQ(IndicesInGroup(*h, 15), 3 * c.held);
  }

  PipeRun h = RunPipe(With(kReversible, {{"NPTS", "4"}, {"VALIDPHASES", "Liquid-Only"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // The statement that makes a node's value follow a neighbour's, corrected by a ratio of the
  // node's volumes V_ and DV_ with a scale factor. For the liquid flow at node 1 the neighbour is
  // node 0 in VQ_Eqn45 and node 2 in VQ_Eqn46, with the same correction in both.
  auto following = [&](const VQ_VarParam& x, const VQ_VarParam& from, int scale) {
    return std::vector<T>{Op(20), Var(x), Op(21), Var(from), Op(19), Real(1.0), Op(22), Op(21), Int(scale), Op(20),
                          Var(m.V_(1)), Var(m.DV_(1)), Var(m.DV_(1))};
  };
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn44", 15, {Op(20), Var(m.M_(1)), Op(21), Var(m.RHOL_(1)), Var(m.V_(1))}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn45", 15, following(m.F_(1), m.F_(0), 1000)});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn46", 15, following(m.F_(1), m.F_(2), 1000)});
  PipeRun two = RunPipe(With(kReversible, {{"NPTS", "4"}, {"VALIDPHASES", "Vapor-Liquid"}}));
  ASSERT_EQ(two.Problems(), Texts{});
  Pipe& v = *two;
  // The same shape for the pressure, with 100 as the scale. The neighbours come in the opposite
  // order to the flows: VQ_Eqn61, the first of the pair, reads node 2, and VQ_Eqn62 reads node 0.
  auto pressure = [&](int from) {
    return std::vector<T>{Op(20), Var(v.P_(1)), Op(21), Var(v.P_(from)), Op(19), Real(1.0), Op(22), Op(21), Int(100),
                          Op(20), Var(v.V_(1)), Var(v.DV_(1)), Var(v.DV_(1))};
  };
  ExpectGolden(v, v.GroupBase(), {"VQ_Eqn61", 15, pressure(2)});
  ExpectGolden(v, v.GroupBase(), {"VQ_Eqn62", 15, pressure(0)});
  ExpectGolden(v, v.GroupBase(), {"VQ_Eqn64", 15, {Op(20), Var(v.V_(1)), Op(19), Var(v.VL_(1)), Var(v.VV_(1))}});
  // The nested pair takes the place of the vapour-present block's one equation.
  EXPECT_EQ(FindEquation(v, "VQ_Eqn61")->equation->Index(), FindEquation(v, "VQ_Eqn60")->equation->Index());
  EXPECT_EQ(FindEquation(v, "VQ_Eqn62")->equation->Index(), FindEquation(v, "VQ_Eqn60")->equation->Index());
}

// Group 16 by the build and the stage, and the terms each form counts at three inner nodes.
TEST_F(PipeInt2Eqns, EnergyBalances) {
  const struct {
    const char* label;
    Sets sets;
    Texts node;
    // Variable tokens over three nodes, repeats included. Energy_bal_2p has 15 of them, the
    // derivative, TIMESCALER, four flows each with EPS and enthalpy, and the duty, so 3 * 15 = 45.
    // The reversible two-phase forms count 11, which is 15 without the four EPS.
    int terms;
  } cases[] = {
      {"reversible homogeneous", With(kReversible, {{"MOMCALC", "Homogeneous"}, {"VALIDPHASES", "Vapor-Liquid"}}),
       {"Energy_bal_hom_fwd", "Energy_bal_hom_rev"}, 3 * (7 + 7)},
      {"homogeneous", {{"VALIDPHASES", "Vapor-Only"}}, {"Energy_bal_hom"}, 3 * 9},
      {"reversible separated", With(kReversible, {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
       {"Energy_bal_2p_fwd", "Energy_bal_2p_rev"}, 3 * (11 + 11)},
      {"separated, third stage", {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}, {"INITIALIZE", "Stage3"}},
       {"Energy_bal_2p"}, 3 * 15},
      {"second stage", With(kReversible, {{"INITIALIZE", "STAGE2"}}), Names({81}), 3 * 5},
      {"first stage", {{"INITIALIZE", "Stage1"}}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "4"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 16, 16), Repeat(c.node, 3));
    EXPECT_EQ(TermsCounted(*h, 16), c.terms);
  }
  PipeRun h = RunPipe({{"NPTS", "4"}, {"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  const T eps = Var(*m.EPS);
  ExpectGolden(m, m.GroupBase(),
               {"Energy_bal_2p", 16,
                {Op(20), Op(21), Var(m.E_(1).DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER), Op(19), Op(20), Op(19),
                 Op(20), Op(21), Op(19), Var(m.FV_(0)), eps, Var(m.HV_(0)), Op(21), Op(19), Var(m.FV_(1)), eps,
                 Var(m.HV_(1)), Op(21), Op(19), Var(m.FL_(0)), eps, Var(m.HL_(0)), Op(21), Op(19), Var(m.FL_(1)), eps,
                 Var(m.HL_(1)), Var(m.Q_(1))}});
  // In the second stage a balance without a derivative replaces the dynamic one. It ties the
  // enthalpies of nodes 0 and 1 to the duty over the flow with EPS, which leaves five variable
  // tokens and gives the 3 * 5 of the table.
  PipeRun staged = RunPipe({{"NPTS", "4"}, {"INITIALIZE", "Stage2"}});
  ASSERT_EQ(staged.Problems(), Texts{});
  Pipe& s = *staged;
  ExpectGolden(s, s.GroupBase(),
               {"VQ_Eqn81", 16,
                {Op(15), Op(19), Op(20), Var(s.H_(0)), Var(s.H_(1)), Op(22), Var(s.Q_(1)), Op(19), Var(s.F_(1)),
                 Var(*s.EPS)}});
}

// Groups 17 to 19 over the heat options: the energy holdup of the inner node, the wall or no loss at
// every node, the duty by the options and the limiter "VQ_Eqn94" once per node in every case. Two
// elements: inner node 1, nodes 0 to 2.
TEST_F(PipeInt2Eqns, HeatOptions) {
  const struct {
    const char *htopt, *htspec, *hflux, *eqheatcap;
    // EQHEATCAP "No" gives 82. With "Yes" it is 83 where the wall has its own balance, and 84
    // where it has none and the equipment's heat is added to the node's energy.
    int holdup;
    // True just for Thermal with both HTSPEC and EQHEATCAP "Yes". Then 85 and 86 are built at each
    // node in place of 87, and the duty takes its wall forms 90 or 92 instead of 89 or 91.
    bool wall;
    int duty;  // 0: none
  } cases[] = {
      {"Adiabatic", "Yes", "Yes", "Yes", 84, false, 88},
      {"Thermal", "No", "No", "No", 82, false, 0},
      {"Thermal", "No", "Yes", "Yes", 84, false, 93},
      {"Thermal", "No", "Yes", "No", 82, false, 93},
      {"Thermal", "Yes", "No", "No", 82, false, 91},
      {"Thermal", "Yes", "No", "Yes", 83, true, 92},
      {"Thermal", "Yes", "Yes", "No", 82, false, 89},
      {"Thermal", "Yes", "Yes", "Yes", 83, true, 90},
      {"thermal", "yes", "yes", "no", 82, false, 89},
      {"Constant temperature", "Yes", "Yes", "Yes", 84, false, 0},
      {"Linear temperature profile", "No", "Yes", "No", 82, false, 0},
  };
  // VQ_Eqn83 has six variable tokens. VQ_Eqn84 has the same six kinds of value and adds EQUIPMASS,
  // NPTS, EQUIPCP, the temperature and UCF18, which makes 11.
  const std::map<int, int> holdupTerms = {{82, 6}, {83, 6}, {84, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.htopt) + "/" + c.htspec + "/" + c.hflux + "/" + c.eqheatcap);
    PipeRun h = RunPipe(
        {{"NPTS", "2"}, {"HTOPT", c.htopt}, {"HTSPEC", c.htspec}, {"HFLUX", c.hflux}, {"EQHEATCAP", c.eqheatcap}});
    ASSERT_EQ(h.Problems(), Texts{});
    Pipe& m = *h;
    EXPECT_EQ(BuiltInNames(m, 17, 17), Names({c.holdup}));
    EXPECT_EQ(TermsCounted(m, 17), holdupTerms.at(c.holdup));
    EXPECT_EQ(BuiltInNames(m, 18, 18), Repeat(c.wall ? Names({85, 86}) : Names({87}), 3));
    // 14 for VQ_Eqn85 and 12 for VQ_Eqn86. The second has eleven variable tokens and the loop
    // index, which counts as a term too. Over nodes 0 to 2 that makes 3 * 26 = 78, against 3 for
    // the plain VQ_Eqn87.
    EXPECT_EQ(TermsCounted(m, 18), 3 * (c.wall ? 14 + 12 : 1));
    // The duty equation, where there is one, comes before the limiter at each node, so the two
    // alternate over the nodes and don't form two runs.
    EXPECT_EQ(BuiltInNames(m, 19, 19), Repeat((c.duty ? Names({c.duty}) : Texts{}) + Names({"VQ_Eqn94[1]"}), 3));
  }

  PipeRun bare = RunPipe({{"NPTS", "4"}, {"HTOPT", "Adiabatic"}});
  ASSERT_EQ(bare.Problems(), Texts{});
  ExpectGolden(*bare, (*bare).GroupBase(), {"VQ_Eqn87", 18, {Op(1), Var((*bare).QENV_(0))}});
  ExpectGolden(*bare, (*bare).GroupBase(), {"VQ_Eqn88", 19, {Op(1), Var((*bare).QR_(0))}});

  PipeRun h = RunPipe({{"NPTS", "4"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}, {"EQHEATCAP", "Yes"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // The loop index is recorded as a token with its value, so VQ_Eqn86 has a 2 at node 2, where it
  // sets the place between TAMB_IN and TAMB_OUT.
  const T iter2{VQ_Token::Iter, 2};
  // The last Op(21) has just DX as its first operand and takes whatever follows as its second. The
  // list is therefore a fragment: a temperature difference has to come straight after it, as it
  // does in wallTwo and in VQ_Eqn86.
  auto area = [&](int i) { return std::vector<T>{Op(21), Op(21), Var(*m.PI), Var(m.DIAM_(i)), Op(21), Var(m.DX)}; };
  auto join = [](std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<T> wallTwo = join(join({Op(21), Op(21), Var(*m.UCF6), Var(*m.UWALL)}, area(2)),
                                      {Op(20), Var(m.TWALL_(2)), Var(m.T_(2))});
  const std::vector<T> flux = {Op(21), Op(22), Op(21), Var(*m.UCF6), Var(*m.QAD), Var(*m.UCF15), Var(m.DX)};
  // Each statement at node 2 (the loop's third node, or the second inner one).
  auto atNode2 = [&](const char* name, int nth, const std::vector<T>& tokens) {
    const VQ_RecordedEquation* e = FindEquation(m, name, nth);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(Tokens(m, e->begin, e->end), tokens) << name;
  };
  atNode2("VQ_Eqn85", 2,
          join(join({Op(19), Op(22), Op(21), Op(22), Op(21), Op(21), Var(m.TWALL_(2).DERIVATIVE()), Op(22), Int(3600),
                     Var(m.TIMESCALER), Var(*m.EQUIPMASS), Op(19), Int(-1), Var(*m.NPTS), Var(*m.EQUIPCP), Var(*m.UCF18),
                     Op(20)},
                    wallTwo),
               {Var(m.QENV_(2))}));
  atNode2("VQ_Eqn86", 2,
          join(join({Op(20), Var(m.QENV_(2)), Op(21), Op(21), Var(*m.UCF6), Var(*m.UENV)}, area(2)),
               {Op(20), Op(19), Var(*m.TAMB_IN), Op(21), Op(22), iter2, Var(*m.NPTS), Op(20), Var(*m.TAMB_OUT),
                Var(*m.TAMB_IN), Var(m.TWALL_(2))}));
  atNode2("VQ_Eqn90", 2, join(join({Op(20), Var(m.QR_(2)), Op(19)}, wallTwo), flux));
  atNode2("VQ_Eqn83", 1,
          {Op(19), Var(m.E_(2)), Op(20), Op(21), Op(21), Var(*m.UCF13), Var(m.P_(2)), Var(m.V_(2)), Op(21), Var(m.M_(2)),
           Var(m.H_(2))});
  // EQHEATCAP stays "Yes" but HTSPEC "No" removes the wall balance. The equipment then has no
  // temperature of its own, and VQ_Eqn84 uses the fluid temperature T_ with EQUIPMASS and EQUIPCP.
  PipeRun held = RunPipe({{"NPTS", "4"}, {"HTOPT", "Thermal"}, {"HTSPEC", "No"}, {"HFLUX", "Yes"}, {"EQHEATCAP", "Yes"}});
  ASSERT_EQ(held.Problems(), Texts{});
  Pipe& e = *held;
  ExpectGolden(e, e.GroupBase(),
               {"VQ_Eqn84", 17,
                {Op(20), Var(e.E_(1)), Op(19), Op(20), Op(21), Var(e.M_(1)), Var(e.H_(1)), Op(21), Op(21), Var(*e.UCF13),
                 Var(e.P_(1)), Var(e.V_(1)), Op(22), Op(21), Op(21), Op(22), Var(*e.EQUIPMASS), Op(19), Int(-1),
                 Var(*e.NPTS), Var(*e.EQUIPCP), Var(e.T_(1)), Var(*e.UCF18)}});
  ExpectGolden(e, e.GroupBase(),
               {"VQ_Eqn93", 19, {Op(20), Var(e.QR_(0)), Op(21), Op(22), Op(21), Var(*e.UCF6), Var(*e.QAD), Var(*e.UCF15), Var(e.DX)}});
}

// Group 20: one of the fourteen momentum forms at each inner node by the stage, MOMTYPE, the phase
// treatment and reverse flow, and the terms it counts (a block's two forms both counted).
TEST_F(PipeInt2Eqns, MomentumForms) {
  const Sets homogeneous = {{"MOMCALC", "Homogeneous"}, {"VALIDPHASES", "Vapor-Liquid"}};
  const Sets separated = {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}};
  const struct {
    const char* label;
    Sets sets;
    Texts node;
    // Variable tokens, repeats included. The forward golden of the dynamic homogeneous form has
    // 19: nine up to the two flow products and ten in the forces. Each steady form counts 3 fewer
    // than its dynamic one (16, 18, 23 and 27 against 19, 21, 26 and 30), which fits the
    // derivative, UCF1 and TIMESCALER at the head of the dynamic statement.
    int terms;  // at one node
  } cases[] = {
      {"dynamic homogeneous reversible", With(With(homogeneous, kReversible), {{"MOMTYPE", "Dynamic"}}),
       {"Mom_bal_hom_dyn_fwd", "Mom_bal_hom_dyn_rev"}, 19 + 19},
      {"dynamic homogeneous", With(homogeneous, {{"MOMTYPE", "DYNAMIC"}}), {"Mom_bal_hom_dyn"}, 21},
      {"dynamic separated reversible", With(With(separated, kReversible), {{"MOMTYPE", "Dynamic"}}),
       {"Mom_bal_sep_dyn_fwd", "Mom_bal_sep_dyn_rev"}, 26 + 26},
      {"dynamic separated", With(separated, {{"MOMTYPE", "Dynamic"}}), {"Mom_bal_sep_dyn"}, 30},
      {"steady single phase reversible",
       With(kReversible, {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"MOMTYPE", "Steady"}}),
       {"Mom_bal_hom_ss_fwd", "Mom_bal_hom_ss_rev"}, 16 + 16},
      {"steady homogeneous, third stage", With(homogeneous, {{"MOMTYPE", "Steady"}, {"INITIALIZE", "Stage3"}}),
       {"Mom_bal_hom_ss"}, 18},
      {"steady separated reversible", With(With(separated, kReversible), {{"MOMTYPE", "Steady"}}),
       {"Mom_bal_sep_ss_fwd", "Mom_bal_sep_ss_rev"}, 23 + 23},
      {"steady separated", With(separated, {{"MOMTYPE", "Steady"}}), {"Mom_bal_sep_ss"}, 27},
      {"second stage homogeneous, dynamic and reversible",
       With(With(homogeneous, kReversible), {{"MOMTYPE", "Dynamic"}, {"INITIALIZE", "Stage2"}}),
       {"Mom_balance_stage2_1"}, 18},
      {"second stage separated", With(separated, {{"INITIALIZE", "Stage2"}}), {"Mom_balance_stage2_2"}, 27},
      {"first stage", With(homogeneous, {{"INITIALIZE", "Stage1"}}), {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "4"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 20, 20), Repeat(c.node, 3));
    EXPECT_EQ(TermsCounted(*h, 20), 3 * c.terms);
    // One index at each inner node, whichever form is chosen, since the forward and reverse forms
    // of a block are alternatives.
    EXPECT_EQ(IndicesInGroup(*h, 20), c.node.empty() ? 0 : 3);
  }

  PipeRun h = RunPipe(With(With(homogeneous, kReversible), {{"NPTS", "4"}, {"MOMTYPE", "Dynamic"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  auto flow = [&](int n) { return std::vector<T>{Op(21), Op(21), Var(m.F_(n)), Var(m.MW_(n)), Var(m.VEL_(n))}; };
  auto join = [](std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The leading UCF1 belongs to the flow change and not to the forces: it is the second operand of
  // the Op(22) that stands near the end of held below. The pieces make a whole statement only when
  // joined as held, two flows, forces.
  const std::vector<T> forces = {Var(*m.UCF1), Op(21), Var(m.AREA_(1)), Op(20), Op(20), Op(21), Var(*m.UCF3),
                                 Var(m.P_DROP_(1)), Op(21), Op(21), Var(m.RHOM_(1)), Var(*m.UEC1), Op(21), Var(m.DX),
                                 Op(26), Var(*m.ANGLE), Op(21), Var(*m.UCF3), Var(m.DP_FR_(1))};
  const std::vector<T> held = {Op(20), Op(21), Op(22), Var(m.MOM_(1).DERIVATIVE()), Var(*m.UCF1), Op(22), Int(3600),
                               Var(m.TIMESCALER), Op(21), Real(0.001), Op(19), Op(22), Op(20)};
  // The forward form takes the flow change between nodes 0 and 1 and the reverse form that between
  // 1 and 2. The accumulation and the forces are those of node 1 in both.
  ExpectGolden(m, m.GroupBase(), {"Mom_bal_hom_dyn_fwd", 20, join(join(join(held, flow(0)), flow(1)), forces)});
  ExpectGolden(m, m.GroupBase(), {"Mom_bal_hom_dyn_rev", 20, join(join(join(held, flow(1)), flow(2)), forces)});

  // The steady separated form: the negated product, each phase's change over UCF1, every flow + EPS.
  PipeRun sep = RunPipe(With(separated, {{"NPTS", "4"}, {"MOMTYPE", "Steady"}}));
  ASSERT_EQ(sep.Problems(), Texts{});
  Pipe& p = *sep;
  // Takes the phase's flow, molecular weight and velocity families as parameters, so one lambda
  // writes the liquid and the vapour product. EPS goes with the flow alone, inside the product.
  auto shifted = [&](auto& f, auto& w, auto& v, int n) {
    return std::vector<T>{Op(21), Op(21), Op(19), Var(f(n)), Var(*p.EPS), Var(w(n)), Var(v(n))};
  };
  // Like the forces of the dynamic form but without a leading UCF1, because here each phase's
  // change has its own UCF1, placed where the statement is joined.
  const std::vector<T> pforces = {Op(21), Var(p.AREA_(1)), Op(20), Op(20), Op(21), Var(*p.UCF3), Var(p.P_DROP_(1)),
                                  Op(21), Op(21), Var(p.RHOM_(1)), Var(*p.UEC1), Op(21), Var(p.DX), Op(26),
                                  Var(*p.ANGLE), Op(21), Var(*p.UCF3), Var(p.DP_FR_(1))};
  ExpectGolden(p, p.GroupBase(),
               {"Mom_bal_sep_ss", 20,
                join(join(join(join(join(join(join({Op(15), Op(21), Real(0.001), Op(19), Op(19), Op(22), Op(20)},
                                                  shifted(p.FL_, p.MWL_, p.VELL_, 0)),
                                             shifted(p.FL_, p.MWL_, p.VELL_, 1)),
                                        {Var(*p.UCF1), Op(22), Op(20)}),
                                   shifted(p.FV_, p.MWV_, p.VELV_, 0)),
                              shifted(p.FV_, p.MWV_, p.VELV_, 1)),
                         {Var(*p.UCF1)}),
                     pforces)});
}

// Groups 21 to 24: the node pressure drops (a block with reverse flow), the momentum holdups, the
// mass flows before the liquid volume fractions, and the roughness at every node.
TEST_F(PipeInt2Eqns, FlowRelations) {
  const struct {
    const char* label;
    Sets sets;
    // drop and holdup are lists for one inner node, massFlow and fraction for one of the five
    // nodes. Just the separated two-phase row uses 113, 118 and 119, where each phase brings its
    // own flow and velocity.
    Texts drop, holdup, massFlow, fraction;
  } cases[] = {
      {"reversible vapour", With(kReversible, {{"VALIDPHASES", "Vapor-Only"}}), Names({109, 110}), Names({112}),
       Names({114}), Names({115})},
      {"liquid and water", {{"VALIDPHASES", "Liquid-FreeWater"}}, Names({111}), Names({112}), Names({114}), Names({116})},
      {"homogeneous two phases", {{"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "homogeneous"}}, Names({111}),
       Names({112}), Names({114}), Names({117})},
      {"separated two phases", {{"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Separated"}}, Names({111}), Names({113}),
       Names({118}), Names({119})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "4"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 21, 21), Repeat(c.drop, 3));
    EXPECT_EQ(BuiltInNames(*h, 22, 22), Repeat(c.holdup, 3));
    // Two runs of five and not five pairs: the mass flows of nodes 0 to 4 are finished before the
    // first liquid volume fraction is built. Repeating the pair as one block would expect the
    // wrong order.
    EXPECT_EQ(BuiltInNames(*h, 23, 23), Repeat(c.massFlow, 5) + Repeat(c.fraction, 5));
    EXPECT_EQ(BuiltInNames(*h, 24, 24), Repeat(Names({120}), 5));
  }
  PipeRun h = RunPipe(With(kReversible, {{"NPTS", "4"}, {"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Separated"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // VQ_Eqn109 and VQ_Eqn110 give the drop at node 1 from the pressures on its downstream or its
  // upstream side. VQ_Eqn119 has the liquid quotient both above and below the division, and the
  // divisor also includes EPS, which keeps it from depending on the two phase flows alone.
  const Golden goldens[] = {
      {"VQ_Eqn109", 21, {Op(19), Var(m.P_DROP_(1)), Op(20), Var(m.P_(2)), Var(m.P_(1))}},
      {"VQ_Eqn110", 21, {Op(19), Var(m.P_DROP_(1)), Op(20), Var(m.P_(1)), Var(m.P_(0))}},
      {"VQ_Eqn113", 22,
       {Op(20), Var(m.MOM_(1)), Op(21), Real(0.001), Op(19), Op(21), Op(21), Var(m.ML_(1)), Var(m.MWL_(1)),
        Var(m.VELL_(1)), Op(21), Op(21), Var(m.MV_(1)), Var(m.MWV_(1)), Var(m.VELV_(1))}},
      {"VQ_Eqn118", 23,
       {Op(20), Var(m.FM_(0)), Op(19), Op(21), Var(m.FL_(0)), Var(m.MWL_(0)), Op(21), Var(m.FV_(0)), Var(m.MWV_(0))}},
      {"VQ_Eqn119", 23,
       {Op(20), Var(m.LAMBDA(0)), Op(22), Op(22), Op(39), Var(m.FL_(0)), Var(m.RHOL_(0)), Op(19), Op(19), Op(22), Op(39),
        Var(m.FL_(0)), Var(m.RHOL_(0)), Op(22), Op(39), Var(m.FV_(0)), Var(m.RHOV_(0)), Var(*m.EPS)}},
      {"VQ_Eqn120", 24, {Op(20), Var(m.RELRUF_(0)), Op(22), Var(*m.RUFF), Var(m.DIAM_(0))}},
  };
  for (const Golden& g : goldens) ExpectGolden(m, m.GroupBase(), g);
  // A build holds just one kind of volume fraction equation, so 115, 116 and 117 each need a run
  // with other phases or another MOMCALC.
  PipeRun mixed = RunPipe({{"NPTS", "4"}, {"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Homogeneous"}});
  ASSERT_EQ(mixed.Problems(), Texts{});
  Pipe& x = *mixed;
  ExpectGolden(x, x.GroupBase(),
               {"VQ_Eqn117", 23,
                {Op(20), Var(x.LAMBDA(0)), Op(22), Op(21), Var(x.LF_(0)), Var(x.RHO_(0)), Var(x.RHOL_(0))}});
  ExpectGolden(x, x.GroupBase(),
               {"VQ_Eqn112", 22,
                {Op(20), Var(x.MOM_(1)), Op(21), Real(0.001), Op(21), Op(21), Var(x.M_(1)), Var(x.MW_(1)), Var(x.VEL_(1))}});
  PipeRun one = RunPipe({{"NPTS", "4"}, {"VALIDPHASES", "Liquid-Only"}});
  ASSERT_EQ(one.Problems(), Texts{});
  ExpectGolden(*one, (*one).GroupBase(), {"VQ_Eqn116", 23, {Op(19), Real(-1.0), Var((*one).LAMBDA(0))}});
  PipeRun vapour = RunPipe({{"NPTS", "4"}, {"VALIDPHASES", "Vapor-Only"}});
  ASSERT_EQ(vapour.Problems(), Texts{});
  ExpectGolden(*vapour, (*vapour).GroupBase(), {"VQ_Eqn115", 23, {Op(1), Var((*vapour).LAMBDA(0))}});
}

// The procedure statements: at every node the correlation's two equations, and with separated
// flow the copy of the friction coefficient; each call with its id and flag; the limiter of the
// inlet flow and of each node's duty.
TEST_F(PipeInt2Eqns, ProcedureCalls) {
  // Maps each call's name to its id and flag. No single run has all five: VQ_Eqn121 comes from the
  // one-phase case, and VQ_Eqn122 and VQ_Eqn123 from the separated two-phase case. The results of
  // both cases are therefore gathered in one map before it is compared.
  const std::map<std::string, std::pair<int, int>> sites = {{"VQ_Eqn23", {141797792, 0}},
                                                            {"VQ_Eqn94", {141807520, 0}},
                                                            {"VQ_Eqn121", {141808288, 1}},
                                                            {"VQ_Eqn122", {141808544, 0}},
                                                            {"VQ_Eqn123", {141808992, 1}}};
  const struct {
    Sets sets;
    Texts node;
    const char* correlation;
  } cases[] = {
      {{{"VALIDPHASES", "Liquid-Only"}, {"MOMCALC", "Separated"}}, {"VQ_Eqn121[1]", "VQ_Eqn121[2]"}, "VQ_Eqn121"},
      {{{"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Separated"}}, {"VQ_Eqn122[1]", "VQ_Eqn122[2]", "VQ_Eqn123[1]"},
       "VQ_Eqn122"},
  };
  std::map<std::string, std::pair<int, int>> seen;
  for (const auto& c : cases) {
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "4"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    Pipe& m = *h;
    EXPECT_EQ(BuiltInNames(m, 25, 25), Repeat(c.node, 5));
    // Ordinary equations give a null pointer in the cast and are passed over. For procedures,
    // substr(6) drops "VQ_Eqn" and the number is read. The limit of 144 lies just past VQ_Eqn143,
    // the last equation of group 26, so calls built later, such as VQ_Eqn168, stay out.
    for (const auto& e : m.Equations())
      if (auto* p = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation))
        if (std::stoi(p->Name().substr(6)) < 144) seen[p->Name()] = {p->Id(), p->Flag()};
    // The correlation's outputs are the node's holdup fraction and friction coefficient.
    const VQ_RecordedEquation* first = FindEquation(m, c.correlation);
    const VQ_RecordedEquation* second = FindEquation(m, c.correlation, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Tokens(m, first->begin + 1, first->begin + 2), std::vector<T>{Var(m.ML_FAC1_(0))});
    EXPECT_EQ(Tokens(m, second->begin + 1, second->begin + 2), std::vector<T>{Var(m.DP_CONST_(0))});
    // Then the fifteen real inputs in their order; the two method texts are no solver variables.
    EXPECT_EQ(Tokens(m, first->begin + 2, first->end),
              (std::vector<T>{Var(m.DIAM_(0)), Var(m.DXL), Var(*m.EFF), Var(*m.ANGLE), Var(m.RELRUF_(0)), Var(m.VEL_(0)),
                              Var(m.FM_(0)), Var(m.XDOT_(0)), Var(m.P_(0)), Var(m.LAMBDA(0)), Var(m.RHOML_(0)),
                              Var(m.RHOMV_(0)), Var(m.SIGMA1_(0)), Var(m.VISL_(0)), Var(m.VISG_(0))}));
  }
  EXPECT_EQ(seen, sites);
}

// Group 26 by the phase treatment and reverse flow: friction and elevation at every node or all but
// the outlet, the end nodes' acceleration, and a block per inner node with reverse flow; one
// element leaves no block.
TEST_F(PipeInt2Eqns, ElementPressureDrops) {
  const Sets homogeneous = {{"MOMCALC", "Homogeneous"}}, separated = {{"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}};
  const struct {
    const char* label;
    Sets sets;
    const char* npts;
    Texts built;
    // Names less the second branch of each block. The first row builds 10 + 2 + 6 = 18 names, and
    // 130 and 131 share an index at three nodes, so 15. With one element there is no inner node:
    // the reversible row has nodes 0 and 1 with two equations each and the two end accelerations,
    // 4 + 2 = 6.
    int indexed;
  } cases[] = {
      {"homogeneous reversible", With(homogeneous, kReversible), "4",
       Repeat(Names({124, 125}), 5) + Names({128, 129}) + Repeat(Names({130, 131}), 3), 15},
      {"homogeneous", homogeneous, "4", Repeat(Names({126, 127}), 4) + Names({132}) + Repeat(Names({133}), 3), 12},
      {"separated reversible", With(separated, kReversible), "4",
       Repeat(Names({134, 135}), 5) + Names({138, 139}) + Repeat(Names({140, 141}), 3), 15},
      {"separated", separated, "4", Repeat(Names({136, 137}), 4) + Names({142}) + Repeat(Names({143}), 3), 12},
      {"one element reversible", With(homogeneous, kReversible), "1", Names({124, 125, 124, 125, 128, 129}), 6},
      {"one element", homogeneous, "1", Names({126, 127, 132}), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", c.npts}}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 26, 26), c.built);
    EXPECT_EQ(IndicesInGroup(*h, 26), c.indexed);
  }

  PipeRun h = RunPipe(With(With(separated, kReversible), {{"NPTS", "4"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // Three names are needed because the end nodes use the mixture even when the phases are
  // separated: VQ_Eqn139 is written with F_, MW_ and VEL_, while the inner nodes use the liquid
  // and vapour families.
  auto flow = [&](auto& f, auto& w, auto& v, int n) {
    return std::vector<T>{Op(21), Op(21), Var(f(n)), Var(w(n)), Var(v(n))};
  };
  auto join = [](std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  auto section = [&](int n) { return std::vector<T>{Op(21), Op(21), Var(m.AREA_(n)), Var(*m.UCF3), Var(*m.UCF1)}; };
  auto mixture = [&](int n) { return flow(m.F_, m.MW_, m.VEL_, n); };
  auto liquid = [&](int n) { return flow(m.FL_, m.MWL_, m.VELL_, n); };
  auto vapour = [&](int n) { return flow(m.FV_, m.MWV_, m.VELV_, n); };
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn134", 26,
                {Op(20), Var(m.DP_FR_(0)), Op(21), Op(21), Var(m.DP_CONST_(0)), Var(m.VEL_(0)), Op(19), Op(39),
                 Var(m.VEL_(0)), Var(*m.EPS)}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn135", 26,
                {Op(20), Var(m.DP_ELV_(0)), Op(22), Op(21), Op(21), Var(m.RHOM_(0)), Var(*m.UEC1), Op(21), Var(m.DX),
                 Op(26), Var(*m.ANGLE), Var(*m.UCF3)}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn138", 26,
                join({Op(19), Var(m.DP_ACC_(0)), Op(22), Op(21), Op(19), Var(m.F_(0)), Var(*m.EPS), Op(20), Op(21),
                      Var(m.MW_(0)), Var(m.VEL_(0)), Op(21), Var(m.MW_(1)), Var(m.VEL_(1))},
                     section(0))});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn139", 26,
                join(join(join({Op(20), Var(m.DP_ACC_(4)), Op(22), Op(20)}, mixture(4)), mixture(3)), section(4))});
  // The liquid pair runs from node 0 to 1 while the vapour starts at node 1, because the liquid
  // lies inside the second operand of the outer Op(20). The reverse form after it moves each flow
  // one node on, yet still sets DP_ACC_(1) with the section of node 1.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn140", 26,
                join(join(join(join(join({Op(20), Var(m.DP_ACC_(1)), Op(22), Op(20)}, vapour(1)), {Op(19), Op(20)}),
                               join(liquid(0), liquid(1))),
                          vapour(0)),
                     section(1))});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn141", 26,
                join(join(join(join(join({Op(20), Var(m.DP_ACC_(1)), Op(22), Op(20)}, vapour(2)), {Op(19), Op(20)}),
                               join(liquid(1), liquid(2))),
                          vapour(1)),
                     section(1))});
  PipeRun hom = RunPipe(With(With(homogeneous, kReversible), {{"NPTS", "4"}}));
  ASSERT_EQ(hom.Problems(), Texts{});
  Pipe& o = *hom;
  // Written anew for this run, since the lambdas above capture the other model and would give
  // tokens of its variables.
  auto oflow = [&](int n) { return std::vector<T>{Op(21), Op(21), Var(o.F_(n)), Var(o.MW_(n)), Var(o.VEL_(n))}; };
  const std::vector<T> osection = {Op(21), Op(21), Var(o.AREA_(1)), Var(*o.UCF3), Var(*o.UCF1)};
  ExpectGolden(o, o.GroupBase(), {"VQ_Eqn130", 26, join(join(join({Op(20), Var(o.DP_ACC_(1)), Op(22), Op(20)}, oflow(1)), oflow(0)), osection)});
  ExpectGolden(o, o.GroupBase(), {"VQ_Eqn131", 26, join(join(join({Op(20), Var(o.DP_ACC_(1)), Op(22), Op(20)}, oflow(2)), oflow(1)), osection)});
}

// A pipe of one element under a heated wall is refused in both passes, naming the options, and
// builds nothing; one element without the wall, or two with it, build. The driver exits 3 with one
// line of error and prints nothing else.
TEST_F(PipeInt2Eqns, OneElementUnderAHeatedWallIsRefused) {
  // These three options together bring in the wall balance. There EQUIPMASS is divided by the sum
  // of -1 and NPTS, which is 0 for one element; such a pipe has nodes 0 and 1 and no inner node
  // between them.
  const Sets wall = {{"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}};
  {
    PipeRun h = RunPipe(With(wall, {{"NPTS", "1"}}));
    Pipe& m = *h;
    // Both results must be negative: the counting pass refuses the options by itself, and the
    // build pass does so too. Problems() is not asserted empty here, because this run is meant to
    // fail.
    EXPECT_LT(h.top().counted, 0);
    EXPECT_LT(h.top().built, 0);
    EXPECT_TRUE(m.Equations().empty());
    EXPECT_TRUE(ErrorMentions(m, "NPTS 1 with EQHEATCAP Yes, HTOPT Thermal and HTSPEC Yes")) << ::testing::PrintToString(m.Errors());
  }
  // Each set changes one thing from the refused one: the number of elements, HTSPEC or EQHEATCAP.
  // The refusal therefore has to depend on the whole combination and not on a single option.
  for (const Sets& fine : {With(wall, {{"NPTS", "2"}}), Sets{{"NPTS", "1"}, {"EQHEATCAP", "Yes"}, {"HTOPT", "Thermal"}, {"HTSPEC", "No"}},
                           Sets{{"NPTS", "1"}, {"EQHEATCAP", "No"}, {"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}}}) {
    PipeRun h = RunPipe(fine);
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_GT(h.top().built, 0);
  }
  const DriverRun run =
      Driver("PIPE_INT2 --components A,B --set NPTS=1 --set EQHEATCAP=Yes --set HTOPT=Thermal --set HTSPEC=Yes");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");  // a run that fails prints no document
  EXPECT_NE(run.err.find("the wall balance needs at least 2 elements"), std::string::npos) << run.err;
  // Exactly one newline, so the message is a single line and nothing else is written to the error
  // stream.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// An element the loops need and its set no longer holds fails both passes, naming it: an inner node
// 4 of a pipe of four elements takes its reverse inflow and composition from node 5.
TEST_F(PipeInt2Eqns, AMissingElementFailsBothPassesNamingIt) {
  PipeRun h = RunPipe(With(kReversible, {{"NPTS", "4"}, {"MOMCALC", "Homogeneous"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // The set is cut back after a run that passed, so the failures below come from this change
  // alone. Node 5 is now outside it, while the reverse balance at node 4 still asks for it.
  m.NPOINTS.SetMembers(VQ_IntSetValue(1, 4));
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "Z_(5,A), which does not exist")) << ::testing::PrintToString(m.Errors());
  // The building pass is run by itself, because a failed count would otherwise hide whether
  // building finds the missing element as well.
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, "Z_(5,A), which does not exist")) << ::testing::PrintToString(m.Errors());
}

// A procedure object the allocator cannot supply fails building naming its call; each allocation
// of the pass fails in turn until one completes.
TEST_F(PipeInt2Eqns, ACallWithoutMemoryFailsNamingIt) {
  // Pairs a phase option with the calls that must be named when their allocation fails. A set is
  // enough, as a call built at several nodes fails under the same name. The lists differ by phase
  // in the same way as group 25: 122 and 123 for two phases, 121 for one.
  for (const auto& [phases, calls] : std::vector<std::pair<const char*, std::set<std::string>>>{
           {"Vapor-Liquid",
            {"VQ_Eqn23", "VQ_Eqn94", "VQ_Eqn122", "VQ_Eqn123", "VQ_Eqn168", "VQ_Eqn309", "VQ_Eqn312", "VQ_Eqn338",
             "VQ_Eqn347"}},
           {"Vapor-Only", {"VQ_Eqn23", "VQ_Eqn94", "VQ_Eqn121", "VQ_Eqn168", "VQ_Eqn277", "VQ_Eqn347"}}}) {
    SCOPED_TRACE(phases);
    PipeRun h = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", phases}, {"MOMCALC", "Separated"}});
    ASSERT_EQ(h.Problems(), Texts{});
    bool complete = false;
    // complete is set through the reference and tells whether a pass in the end got through with
    // no allocation refused. Without it the set could be cut short, so both are checked.
    EXPECT_EQ(CallsWithoutMemory(*h, complete), calls);
    EXPECT_TRUE(complete);
  }
}

}  // namespace pipe_int2_eqns_test
}  // namespace
