// The second discretised pipe's statements from 144 on: the drop totals under the two levels of
// flow tests, the sonic limits, the phase flows, the property-model ties, mixture properties and
// viscosities by their sources, the outlet boundary, the polymer group, and the sums.
#include <bit>
#include <map>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_int2/pipe_int2.h"
#include "relief_cases.h"

// Hosts the pipe model under many option sets and checks which statements it builds from number
// 144 on, with their counts and exact tokens. RunPipe turns option pairs, components and list
// options into a hosted run, and a test reads Problems() first, because names, counts and tokens
// mean little for a model that failed to set up. Table-driven loops then compare statement names
// and index or non-zero counts per group, while golden checks compare single equations token by
// token. Expectations scale with the nodes, which run from 0 to NPTS, so NPTS of 1 still gives two
// nodes. The last two tests change values on a hosted model, one to provoke failures and one to
// evaluate the sums directly.
extern "C" VQ_Container* PIPE_INT2Factory();

namespace {
namespace pipe_int2_properties_test {

// Adds nothing of its own; deriving from LeakGuarded puts each TEST_F below under that fixture's
// set-up and tear-down.
class PipeInt2Properties : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pipe = VQ_PIPE_INT2;
using PipeRun = Hosted<Pipe>;

// Component options such as POLYMER and SEGMENTS travel separately from the plain option pairs, so
// a test that needs segments must pass them as the third argument. The defaults give two
// components, A and B, and the expected counts in the tables rely on that number.
PipeRun RunPipe(const Sets& sets, const Texts& components = {"A", "B"}, const Sets& listOptions = {}) {
  RunOptions o = Options(sets, components);
  o.componentOptions = listOptions;
  return PipeRun(PIPE_INT2Factory(), std::move(o));
}
// Labels come back with a branch suffix, as in "VQ_If77/1", whereas Block matches the bare label
// "VQ_If77" of the recorded conditional.
Texts Labels(const Pipe& m) { return ConditionalLabels(m); }
// The nth block under a label.
const VQ_RecordedConditional* Block(const Pipe& m, const std::string& label, int nth = 0) {
  // The label test comes first so that nth is only decremented on a match: with nth = 1 the first
  // match lowers it to 0 and the second is returned. The pointer refers to the model's own record,
  // so the run must outlive it.
  for (const VQ_RecordedConditional& c : m.Conditionals())
    if (c.label == label && nth-- == 0) return &c;
  // A miss is recorded as a non-fatal failure and an empty static record is returned, so callers
  // can dereference the result without a null test and the remaining checks still run.
  ADD_FAILURE() << "no " << label;
  static const VQ_RecordedConditional none{};
  return &none;
}
// Compares whole strings, so a label must be given with its branch suffix; "VQ_If77" alone would
// not match "VQ_If77/1".
bool Has(const Texts& all, const std::string& x) { return std::find(all.begin(), all.end(), x) != all.end(); }

// Group 27: three equation indices in every case; with reverse flow all twelve statements under
// two levels of blocks, the non-zeros of all four triples counted.
TEST_F(PipeInt2Properties, DropTotals) {
  // The non-zeros are three totals plus three times the number of summed points, per triple. With
  // n = 10 the four reverse-flow triples give 3 + 30, 3 + 33, 3 + 27 and 3 + 30, which is 132.
  // With n = 1 they give 6, 9, 3 and 6, which is the 24 spelt out in the last row.
  const struct {
    bool reversible;
    const char* npts;
    int terms;
    // An empty list means the names are not compared for that row, not that none are expected.
    Texts names;
  } cases[] = {
      {false, "10", 3 + 3 * 10, {"VQ_Eqn156", "VQ_Eqn157", "VQ_Eqn158"}},
      {true, "10", 132,
       {"VQ_Eqn144", "VQ_Eqn145", "VQ_Eqn146", "VQ_Eqn147", "VQ_Eqn148", "VQ_Eqn149", "VQ_Eqn150", "VQ_Eqn151",
        "VQ_Eqn152", "VQ_Eqn153", "VQ_Eqn154", "VQ_Eqn155"}},
      {true, "1", (3 + 3) + (3 + 3 * 2) + 3 + (3 + 3), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.npts) + (c.reversible ? " reversible" : ""));
    // GLOBALRFLOW and PDRIVEN are switched together throughout these tests, so the mixed settings
    // are not covered here.
    const char* r = c.reversible ? "true" : "false";
    PipeRun h = RunPipe({{"NPTS", c.npts}, {"GLOBALRFLOW", r}, {"PDRIVEN", r}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(IndicesInGroup(*h, 27), 3);
    EXPECT_EQ(TermsCounted(*h, 27), c.terms);
    // The one-element row checks only its counts here; the goldens after the loop look at three of
    // its equations.
    if (!c.names.empty()) {
      EXPECT_EQ(BuiltInNames(*h, 27, 27), c.names);
    }
    const Texts labels = Labels(*h);
    EXPECT_EQ(Has(labels, "VQ_If77/1") && Has(labels, "VQ_If78/2") && Has(labels, "VQ_If79/2"), c.reversible);
  }
  // One element: the interior range is an empty list; the flow tests read nodes 0 and NPTS.
  PipeRun one = RunPipe({{"NPTS", "1"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"FLOWREVBASIS", "Local-Flow"}});
  ASSERT_EQ(one.Problems(), Texts{});
  Pipe& m = *one;
  // Nothing stands between Op(44) and Op(0), so an empty range still yields a well-formed list.
  // VQ_Eqn155 takes the range that starts at node 1 and keeps one point, and VQ_Eqn148 takes both
  // ends.
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn150", 27, {Op(20), Var(m.DPACC), Op(44), Op(0)}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn155", 27, {Op(20), Var(m.DPELV), Op(44), Var(m.DP_ELV_(1)), Op(0)}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn148", 27, {Op(20), Var(m.DPFRC), Op(44), Var(m.DP_FR_(0)), Var(m.DP_FR_(1)), Op(0)}});
  const VQ_RecordedConditional& outer = *Block(m, "VQ_If77");
  // The same variable is compared twice, once beside the test that reads F_(0) and once beside the
  // test that reads F_MAX and EPS, so the expected token is built once and used in both places.
  const T basis = Var(*m.FLOWREVBASIS);
  EXPECT_EQ(Tokens(m, outer.begin, outer.end),
            (std::vector<T>{Op(6), Op(5), Op(8), T{VQ_Token::Text, 0}, basis, Op(11), Var(m.F_(0)), Int(0), Op(5),
                            Op(8), T{VQ_Token::Text, 0}, basis, Op(11), Var(m.F_MAX), Op(15), Var(*m.EPS)}));
}

// Group 29 per case, and the sonic-limit forms.
TEST_F(PipeInt2Properties, EndsOfThePipe) {
  // Stage "No" and "Stage3" select the full set of statements and "Stage1" and "Stage2" a reduced
  // one. The texts vary in case on purpose of coverage: "stage3" must select the same names as
  // "No" in the reversible build. In the one-way build the polymer switch removes VQ_Eqn168, and
  // the outlet sonic velocity is then found in group 46 as VQ_Eqn380.
  const struct {
    bool reversible;
    const char* stage;
    const char* polymer;
    Texts names;
  } cases[] = {
      {true, "No", "No",
       {"VQ_Eqn160[1]", "VQ_Eqn161[1]", "VQ_Eqn162", "VQ_Eqn163", "VQ_Eqn164", "VQ_Eqn165"}},
      {true, "stage3", "Yes",
       {"VQ_Eqn160[1]", "VQ_Eqn161[1]", "VQ_Eqn162", "VQ_Eqn163", "VQ_Eqn164", "VQ_Eqn165"}},
      {true, "Stage1", "No", {"VQ_Eqn166", "VQ_Eqn167"}},
      {false, "No", "No", {"VQ_Eqn168[1]", "VQ_Eqn169", "VQ_Eqn170", "VQ_Eqn172"}},
      {false, "Stage3", "Yes", {"VQ_Eqn169", "VQ_Eqn170", "VQ_Eqn172"}},
      {false, "Stage2", "No", {"VQ_Eqn171", "VQ_Eqn172"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + "/" + c.polymer + (c.reversible ? " reversible" : ""));
    const char* r = c.reversible ? "true" : "false";
    // The phases are fixed at "Liquid-Only" so that only the flow direction, the stage and the
    // polymer switch vary between rows.
    PipeRun h = RunPipe({{"NPTS", "3"}, {"GLOBALRFLOW", r}, {"PDRIVEN", r}, {"INITIALIZE", c.stage},
                         {"POLYMERPROP", c.polymer}, {"VALIDPHASES", "Liquid-Only"}});
    ASSERT_EQ(h.Problems(), Texts{});
    // The bracketed suffix belongs to the name for equations that come from a procedure call, so
    // "VQ_Eqn168[1]" is compared as written, and the order of the names matters too.
    EXPECT_EQ(BuiltInNames(*h, 29, 29), c.names);
  }
  PipeRun h = RunPipe({{"NPTS", "3"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"INITIALIZE", "No"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // VELFRACIN enters this equation together with the constants -0.99 and 0.99, unlike VQ_Eqn162
  // below, which uses it bare.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn165", 29,
                {Op(19), Var(m.P_(0)), Op(20), Var(m.DPIN), Op(19), Var(m.IN_F_P), Op(21), Int(100), Op(21), Op(19),
                 Real(-0.99), Op(98), Var(m.VELFRACIN), Real(0.99), Var(*m.P_MAX)}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn162", 29, {Op(19), Var(m.VELFRACIN), Op(22), Var(m.VEL_(0)), Var(m.SONIC_VEL_IN)}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn159", 28, {Op(20), Op(21), Var(m.ERO_VEL_(1)), Op(35), Var(m.RHOM_(1)), Var(*m.CERO_VEL)}});
}

// Groups 30 and 31 by the phases and the momentum option; separated flow: per node seven
// indices from nine equations and 51 non-zeros.
TEST_F(PipeInt2Properties, PhaseFlows) {
  // Group 30 runs each statement over both nodes before the next, hence 173, 173, 174, 174, while
  // group 31 finishes one node before starting the next. That is why the fractions are listed for
  // both nodes and the flows for a single one.
  const struct {
    const char* phases;
    const char* momentum;
    Texts fractions;  // group 30 at both nodes
    Texts flows;      // group 31 of one node
  } cases[] = {
      {"Vapor-Only", "Separated", {"VQ_Eqn173", "VQ_Eqn173", "VQ_Eqn174", "VQ_Eqn174"}, {"VQ_Eqn179", "VQ_Eqn180"}},
      {"liquid-freewater", "Separated", {"VQ_Eqn175", "VQ_Eqn175", "VQ_Eqn176", "VQ_Eqn176"},
       {"VQ_Eqn178", "VQ_Eqn180"}},
      {"VAPOR-LIQUID", "homogeneous", {"VQ_Eqn177", "VQ_Eqn177"},
       {"VQ_Eqn179", "VQ_Eqn180", "VQ_Eqn181", "VQ_Eqn182", "VQ_Eqn183", "VQ_Eqn184"}},
      {"Liquid-Liquid", "Homogeneous", {"VQ_Eqn177", "VQ_Eqn177"}, {"VQ_Eqn179", "VQ_Eqn180"}},
      {"Vapor-Liquid-Liquid", "Separated", {"VQ_Eqn177", "VQ_Eqn177"},
       {"VQ_Eqn185", "VQ_Eqn186", "VQ_Eqn187", "VQ_Eqn188", "VQ_Eqn189", "VQ_Eqn190", "VQ_Eqn191", "VQ_Eqn192",
        "VQ_Eqn193"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", c.phases}, {"MOMCALC", c.momentum}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 30, 30), c.fractions);
    // The per-node list is appended to itself because NPTS of 1 gives nodes 0 and 1, each with the
    // full sequence.
    Texts flows = c.flows;
    flows.insert(flows.end(), c.flows.begin(), c.flows.end());
    EXPECT_EQ(BuiltInNames(*h, 31, 31), flows);
  }
  PipeRun h = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid"}, {"MOMCALC", "Separated"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // Two blocks per node each offer two alternatives that share one index, so nine equations need 9
  // - 2 = 7 indices. Two nodes make 14 indices and 2 * 51 = 102 non-zeros.
  EXPECT_EQ(IndicesInGroup(m, 31), 2 * 7);
  EXPECT_EQ(TermsCounted(m, 31), 2 * 51);
  EXPECT_TRUE(Has(Labels(m), "VQ_If90/1") && Has(Labels(m), "VQ_If91/1"));
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn187", 31,
                {Op(20), Var(m.VEL_(0)), Op(19), Op(21), Var(m.VELL_(0)), Var(m.LFVOL_(0)), Op(21), Var(m.VELV_(0)),
                 Op(20), Int(1), Var(m.LFVOL_(0))}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn185", 31,
                {Op(20), Var(m.XDOT_(0)), Op(22), Op(21), Op(39), Var(m.FV_(0)), Var(m.MWV_(0)), Op(19), Op(39),
                 Var(m.FM_(0)), Var(*m.EPS)}});
  // The blend's weight is the double just below 1e5.
  constexpr double blend = 99999.99999999999;
  // Doubles just under 1e5 are about 1.455e-11 apart, so the literal rounds to the neighbour below
  // and not to 1e5 itself, whose pattern would be 0x40F86A0000000000. Checking the bits proves
  // that the golden below tests this value and not a plain 1e5.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(blend), 0x40F869FFFFFFFFFFull);
  const T lfvol = Var(m.LFVOL_(0));
  // The same literal appears twice: first with the part that holds 1e-05, F_ and LF_, then with
  // the part that holds velocity, area and density. Its product with 1e-05 is almost exactly 1,
  // which ties it to the threshold tested by VQ_If90.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn189", 31,
                {Op(20), Var(m.FL_(0)), Op(19), Op(21), Real(blend), Op(21), Op(21), Op(20), Real(1e-05), lfvol,
                 Var(m.F_(0)), Var(m.LF_(0)), Op(21), Real(blend), Op(21), Op(21), lfvol, Var(*m.UCF1), Op(21),
                 Op(21), Var(m.VELL_(0)), Var(m.AREA_(0)), Op(21), Var(m.RHOL_(0)), lfvol}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn193", 31,
                {Op(20), Var(m.SLIP_(0)), Op(98), Int(0), Op(19), Int(1), Op(21), Int(10000), Op(20),
                 Var(m.ML_FAC1_(0)), lfvol}});
  // Each node's two blocks test its own liquid volume fraction.
  int node90 = 0, node91 = 0;
  // The counters move only when their own label is met, so the nth block under a label must test
  // node n. This also fixes the order in which the nodes are recorded.
  for (const VQ_RecordedConditional& c : m.Conditionals()) {
    if (c.label == "VQ_If90") {
      EXPECT_EQ(Tokens(m, c.begin, c.end), (std::vector<T>{Op(10), Var(m.LFVOL_(node90++)), Real(1e-05)}));
    } else if (c.label == "VQ_If91") {
      // The second threshold mirrors the first: 1 - 0.00001 = 0.99999.
      EXPECT_EQ(Tokens(m, c.begin, c.end), (std::vector<T>{Op(9), Var(m.LFVOL_(node91++)), Real(0.99999)}));
    }
  }
  // Two blocks at each of two nodes make four; without this count the loop would pass even if no
  // block had been recorded.
  EXPECT_EQ(node90 + node91, 4);
}

// Group 32: one family of ties per phase text, two non-zeros each, scalars before compositions.
TEST_F(PipeInt2Properties, PropertyModelTies) {
  // The count per node is the scalar ties plus one tie per component for each composition. For
  // "Vapor-Only" that is five scalars, VQ_Eqn194 to VQ_Eqn198, and VQ_Eqn199 for A and B, so 5 + 2
  // = 7. "Liquid-Liquid" matches none of the families and leaves the group empty.
  const struct {
    const char* phases;
    int perNode;  // with two components
    const char* first;
  } cases[] = {{"Vapor-Only", 7, "VQ_Eqn194"},         {"Liquid-Only", 7, "VQ_Eqn200"},
               {"Liquid-FreeWater", 17, "VQ_Eqn206"},  {"vapor-liquid", 17, "VQ_Eqn220"},
               {"Vapor-Liquid-Liquid", 23, "VQ_Eqn234"}, {"Vapor-Liquid-FreeWater", 23, "VQ_Eqn253"},
               {"Liquid-Liquid", 0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"NPTS", "2"}, {"VALIDPHASES", c.phases}}, {"A", "B"});
    ASSERT_EQ(h.Problems(), Texts{});
    const Texts names = BuiltInNames(*h, 32, 32);
    // NPTS of 2 gives three nodes, and each tie has two non-zeros. With seven ties per node that
    // is 21 names and 42 non-zeros.
    EXPECT_EQ(names.size(), 3u * c.perNode);
    EXPECT_EQ(TermsCounted(*h, 32), 6 * c.perNode);
    // A null first name marks the row whose group is empty; calling front() on an empty vector
    // would be undefined.
    if (c.first) {
      EXPECT_EQ(names.front(), c.first);
    }
  }
  PipeRun v = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Only"}});
  ASSERT_EQ(v.Problems(), Texts{});
  const Texts vapour = BuiltInNames(*v, 32, 32);
  // A fatal check, since the next statement forms begin() + 8 and would run past the end of a
  // shorter list.
  ASSERT_GE(vapour.size(), 8u);
  // The eighth name is VQ_Eqn194 again, which shows that all seven ties of one node come before
  // those of the next.
  EXPECT_EQ(Texts(vapour.begin(), vapour.begin() + 8),
            (Texts{"VQ_Eqn194", "VQ_Eqn195", "VQ_Eqn196", "VQ_Eqn197", "VQ_Eqn198", "VQ_Eqn199", "VQ_Eqn199",
                   "VQ_Eqn194"}));
  PipeRun w = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
  ASSERT_EQ(w.Problems(), Texts{});
  Pipe& m = *w;
  // The phase text decides which property model a tie refers to: PFLASH2W_ for
  // "Vapor-Liquid-FreeWater" here, and PLIQW_ for "Liquid-FreeWater" below.
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn255", 32, {Op(20), Var(m.PFLASH2W_(0).LF1), Var(m.LF1_(0))}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn271", 32, {Op(20), Var(m.PFLASH2W_(0).Y("A")), Var(m.Y_(0, "A"))}});
  PipeRun f = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", "Liquid-FreeWater"}});
  ASSERT_EQ(f.Problems(), Texts{});
  ExpectGolden(*f, (*f).GroupBase(), {"VQ_Eqn208", 32, {Op(20), Var((*f).PLIQW_(0).HL1), Var((*f).HL1_(0))}});
}

// Groups 33 and 34 per node by the phases and the sources of the viscosities and the tension.
TEST_F(PipeInt2Properties, MixturesAndViscosities) {
  // A fixed or fitted viscosity swaps a procedure for a plain equation, so the procedure count
  // falls while the mixture count stays. Polymer with "Vapor-Liquid" takes the liquid viscosity
  // and tension statements out of these groups, which lowers 8 to 7 and 1 to 0. With "Vapor-Only"
  // the same switch changes neither count.
  const struct {
    const char* label;
    Sets sets;
    int mixture, tension, procedures;  // per node, with two components; procedure equations
    std::vector<const char*> present, absent;
  } cases[] = {
      {"vapour by procedure", {{"VALIDPHASES", "Vapor-Only"}}, 8, 1, 1, {"VQ_Eqn277", "VQ_Eqn336"}, {"VQ_Eqn278"}},
      {"vapour fixed", {{"VALIDPHASES", "Vapor-Only"}, {"PROPUSER_VAPVISC", "yes"}, {"POLYMERPROP", "Yes"}}, 8, 1, 0,
       {"VQ_Eqn278", "VQ_Eqn336"}, {"VQ_Eqn277"}},
      {"liquid", {{"VALIDPHASES", "Liquid-Only"}}, 8, 1, 2, {"VQ_Eqn286", "VQ_Eqn337"}, {"VQ_Eqn287"}},
      {"liquid fit", {{"VALIDPHASES", "Liquid-Only"}, {"PROPUSER_LIQVISC", "Yes"}}, 8, 1, 1, {"VQ_Eqn287"}, {"VQ_Eqn286"}},
      {"free water", {{"VALIDPHASES", "Liquid-FreeWater"}}, 13, 1, 2, {"VQ_Eqn299", "VQ_Eqn300"}, {"VQ_Eqn301"}},
      {"two phases", {{"VALIDPHASES", "Vapor-Liquid"}}, 8, 1, 3, {"VQ_Eqn309", "VQ_Eqn310", "VQ_Eqn312", "VQ_Eqn338"}, {}},
      {"two phases fixed vapour", {{"VALIDPHASES", "Vapor-Liquid"}, {"PROPUSER_VAPVISC", "Yes"}}, 8, 1, 2,
       {"VQ_Eqn313"}, {"VQ_Eqn312"}},
      {"two phases with polymer", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}}, 7, 0, 1, {"VQ_Eqn312"},
       {"VQ_Eqn309", "VQ_Eqn311", "VQ_Eqn338"}},
      {"three phases", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 14 + 2 + 1, 1, 4,
       {"VQ_Eqn324", "VQ_Eqn331", "VQ_Eqn332"}, {"VQ_Eqn333", "VQ_Eqn335"}},
      {"three phases with water, fit", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"PROPUSER_LIQVISC", "Yes"}},
       14 + 2 + 1, 1, 3, {"VQ_Eqn335"}, {"VQ_Eqn331", "VQ_Eqn333"}},
      {"three phases with water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, 14 + 2 + 1, 1, 4, {"VQ_Eqn333", "VQ_Eqn334"}, {}},
      {"unknown text", {{"VALIDPHASES", "Liquid-Liquid"}}, 0, 1, 1, {"VQ_Eqn338"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Stage1 and a single element hold for every row, so the factors of 2 in the checks below are
    // the two nodes.
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "1"}, {"INITIALIZE", "Stage1"}}));
    ASSERT_EQ(h.Problems(), Texts{});
    const Pipe& m = *h;
    EXPECT_EQ(IndicesInGroup(m, 33), 2 * c.mixture);
    EXPECT_EQ(IndicesInGroup(m, 34), 2 * c.tension);
    int procedures = 0;
    // A name ending in a bracket is an equation made by a procedure call, and the comparison adds
    // 0 or 1. For "two phases" these are VQ_Eqn309, VQ_Eqn312 and VQ_Eqn338 at each node, so 2 * 3
    // = 6.
    for (const std::string& n : BuiltInNames(m, 33, 34)) procedures += n.back() == ']';
    EXPECT_EQ(procedures, 2 * c.procedures);
    for (const char* name : c.present) EXPECT_TRUE(Built(m, name)) << name;
    for (const char* name : c.absent) EXPECT_FALSE(Built(m, name)) << name;
  }
  PipeRun h = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid"}, {"PROPUSER_LIQVISC", "Yes"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn311", 33,
                {Op(20), Var(m.VISL_(0)), Op(36), Op(19), Var(m.VISCA), Op(22), Var(m.VISCB), Op(19), Var(m.T_(0)),
                 Var(*m.UCF12)}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn307", 33,
                {Op(20), Real(1.0), Op(21), Var(m.RHO_(0)), Op(19), Op(22), Var(m.LF_(0)), Var(m.RHOL_(0)), Op(22),
                 Var(m.VF_(0)), Var(m.RHOV_(0))}});
  PipeRun p = RunPipe({{"NPTS", "1"}, {"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_EQ(p.Problems(), Texts{});
  EXPECT_TRUE(Has(Labels(*p), "VQ_If109/1"));
  // The last conditional recorded belongs to the last node, which is why node 1 is expected here.
  const VQ_RecordedConditional& c = (*p).Conditionals().back();
  EXPECT_EQ(Tokens(*p, c.begin, c.end), (std::vector<T>{Op(12), Var((*p).PFLASH2_(1).VF_WIDE), Int(1)}));
  // Only a constant and the node's liquid viscosity appear, so this statement calls no procedure,
  // unlike VQ_Eqn309.
  ExpectGolden(*p, (*p).GroupBase(), {"VQ_Eqn310", 33, {Op(19), Real(-0.3), Var((*p).VISL_(0))}});
}

// Groups 35 to 45, the outlet boundary holding s + nc + 2 in both builds.
TEST_F(PipeInt2Properties, OutletBoundary) {
  // In the reversible build two alternatives of four equations each share four indices, VQ_Eqn341
  // to VQ_Eqn343 against VQ_Eqn344 to VQ_Eqn346, the first of each being repeated per component.
  // VQ_Eqn340 is added only while running, so "No" lists nine names but holds five indices.
  const struct {
    bool reversible;
    const char* stage;
    Texts names;
  } cases[] = {
      {true, "No", {"VQ_Eqn340", "VQ_Eqn341", "VQ_Eqn341", "VQ_Eqn342", "VQ_Eqn343", "VQ_Eqn344", "VQ_Eqn344", "VQ_Eqn345", "VQ_Eqn346"}},
      {true, "Stage2", {"VQ_Eqn341", "VQ_Eqn341", "VQ_Eqn342", "VQ_Eqn343", "VQ_Eqn344", "VQ_Eqn344", "VQ_Eqn345", "VQ_Eqn346"}},
      {false, "Stage3", {"VQ_Eqn347[1]", "VQ_Eqn348", "VQ_Eqn349", "VQ_Eqn349", "VQ_Eqn350"}},
      {false, "Stage1", {"VQ_Eqn348", "VQ_Eqn349", "VQ_Eqn349", "VQ_Eqn350"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + (c.reversible ? " reversible" : ""));
    const char* r = c.reversible ? "true" : "false";
    PipeRun h = RunPipe({{"NPTS", "2"}, {"GLOBALRFLOW", r}, {"PDRIVEN", r}, {"INITIALIZE", c.stage}});
    ASSERT_EQ(h.Problems(), Texts{});
    // Here s is 1 for "No" and "Stage3" and 0 otherwise. With two components the group holds 1 + 2
    // + 2 = 5 or 0 + 2 + 2 = 4 indices, whichever way the flow is set.
    const bool running = std::string(c.stage) == "No" || std::string(c.stage) == "Stage3";
    EXPECT_EQ(IndicesInGroup(*h, 36), (running ? 1 : 0) + 2 + 2);
    EXPECT_EQ(BuiltInNames(*h, 36, 36), c.names);
    // Building a std::string makes this a comparison of text and not of two pointers; the result
    // adds one more name for the Stage1 row.
    EXPECT_EQ(BuiltInNames(*h, 39, 42).size(), std::size_t(c.reversible ? 3 : 1) + (c.stage == std::string("Stage1")));
    EXPECT_EQ(BuiltInNames(*h, 35, 35).size(), 3u);
    EXPECT_EQ(TermsCounted(*h, 45), 3 * 3);
  }
  PipeRun h = RunPipe({{"NPTS", "2"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"MOMCALC", "Separated"},
                       {"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  // With NPTS of 2 the outlet is node 2 and its neighbour node 1. Flow, weight and velocity are
  // read at both nodes, but the area and the drops only at the outlet.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn346", 36,
                {Op(15), Op(21), Real(0.001), Op(20), Op(20), Op(19), Op(22), Op(20), Op(21), Op(21), Var(m.F_(1)),
                 Var(m.MW_(1)), Var(m.VEL_(1)), Op(21), Op(21), Var(m.F_(2)), Var(m.MW_(2)), Var(m.VEL_(2)), Op(21),
                 Op(21), Var(m.AREA_(2)), Var(*m.UCF3), Var(*m.UCF1), Var(m.P_DROP_(2)), Var(m.DP_ELV_(2)),
                 Var(m.DP_FR_(2))}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn354", 37,
                {Op(20), Var(m.OUT_P_H), Op(22), Op(19), Op(21), Op(39), Var(m.FV_(2)), Var(m.HV_(2)), Op(21), Op(39),
                 Var(m.FL_(2)), Var(m.HL_(2)), Op(39), Op(19), Var(m.F_(2)), Var(*m.EPS)}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn339", 35,
                {Op(20), Op(21), Real(0.0010001100121013312), Op(21), Var(m.REYNO_(0)), Var(m.VISMX_(0)), Op(21),
                 Op(21), Var(m.RHOM_(0)), Var(m.VEL_(0)), Var(m.DIAM_(0))}});
  // The position enters as an iterator token and not as the literal node number, even though the
  // equation checked belongs to node 0.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn363", 45, {Op(20), Var(m.L_PROF(0)), Op(21), Var(m.DX), T{VQ_Token::Iter, 0}}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn342", 36,
                {Op(20), Op(20), Var(m.H_(2)), Var(m.H_(1)), Op(22), Var(m.Q_(2)), Op(19), Var(m.F_(2)), Var(*m.EPS)}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn357", 40, {Op(19), Var(m.P_DROP_(2)), Op(20), Var(m.P_(2)), Var(m.P_(1))}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn362", 44, {Op(20), Var(m.OUT_P_SLIP), Var(m.SLIP_(2))}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn360", 43, {Op(20), Real(1.0), Op(21), Var(m.OUT_P_V), Var(m.RHO_(2))}});
  // Only the seventh token is compared: the flow tested is that of node 1, one step inside the
  // outlet at node 2.
  const VQ_RecordedConditional& c = *Block(m, "VQ_If125");
  EXPECT_EQ(Tokens(m, c.begin, c.end)[6], Var(m.F_(1)));
}

// Group 46 only under POLYMERPROP "Yes" in any case; its steps by the stage and the flow; the
// polymer liquid by the phases, none for a vapour or an unknown text.
TEST_F(PipeInt2Properties, PolymerGroup) {
  // A is the polymer and S1 and S2 are its segments, which is why the goldens below expect
  // MWC("A") and two terms in each segment sum.
  const Sets polymer = {{"POLYMER", "A"}, {"SEGMENTS", "S1,S2"}};
  // The stage picks one of three forms for the polymer balances: VQ_Eqn371 for "No", VQ_Eqn374 for
  // "Stage3" and VQ_Eqn368 for "Stage2". The reversible row expects VQ_Eqn371, VQ_Eqn380 and
  // VQ_Eqn417 to be absent, so reverse flow has its own selection.
  const struct {
    const char* label;
    Sets sets;
    std::vector<const char*> present, absent;
  } cases[] = {
      {"no", {{"POLYMERPROP", "No"}}, {}, {"VQ_Eqn364", "VQ_Eqn365", "VQ_Eqn420", "VQ_Eqn422"}},
      {"lower case", {{"POLYMERPROP", "yes"}, {"VALIDPHASES", "Liquid-Only"}, {"INITIALIZE", "No"}},
       {"VQ_Eqn364", "VQ_Eqn371", "VQ_Eqn377", "VQ_Eqn380", "VQ_Eqn381", "VQ_Eqn398", "VQ_Eqn403", "VQ_Eqn417", "VQ_Eqn422"},
       {"VQ_Eqn368", "VQ_Eqn374", "VQ_Eqn406", "VQ_Eqn408"}},
      {"staged", {{"POLYMERPROP", "Yes"}, {"INITIALIZE", "Stage2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
       {"VQ_Eqn368", "VQ_Eqn370", "VQ_Eqn393", "VQ_Eqn406", "VQ_Eqn407", "VQ_Eqn414"},
       {"VQ_Eqn371", "VQ_Eqn374", "VQ_Eqn380", "VQ_Eqn381"}},
      {"separated", {{"POLYMERPROP", "Yes"}, {"MOMCALC", "Separated"}, {"VALIDPHASES", "Vapor-Liquid"}, {"INITIALIZE", "Stage3"}},
       {"VQ_Eqn374", "VQ_Eqn376", "VQ_Eqn387", "VQ_Eqn408", "VQ_Eqn409", "VQ_Eqn415"}, {"VQ_Eqn371", "VQ_Eqn398"}},
      {"reversible", {{"POLYMERPROP", "Yes"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"PROPUSER_LIQVISC", "Yes"}},
       {"VQ_Eqn377", "VQ_Eqn379", "VQ_Eqn420"}, {"VQ_Eqn371", "VQ_Eqn380", "VQ_Eqn398", "VQ_Eqn408", "VQ_Eqn417"}},
      {"vapour", {{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Only"}}, {"VQ_Eqn396", "VQ_Eqn397", "VQ_Eqn421"},
       {"VQ_Eqn381", "VQ_Eqn398", "VQ_Eqn406", "VQ_Eqn408", "VQ_Eqn410", "VQ_Eqn416"}},
      {"unknown text", {{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Liquid-Liquid"}}, {"VQ_Eqn397"},
       {"VQ_Eqn381", "VQ_Eqn395", "VQ_Eqn408", "VQ_Eqn410"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(With(c.sets, {{"NPTS", "2"}}), {"A", "B"}, polymer);
    ASSERT_EQ(h.Problems(), Texts{});
    for (const char* name : c.present) EXPECT_TRUE(Built(*h, name)) << name;
    for (const char* name : c.absent) EXPECT_FALSE(Built(*h, name)) << name;
    // The totals of equations counted and built must agree in every row, which catches a mismatch
    // even in statements that the present and absent lists do not name.
    EXPECT_EQ(h.top().built, h.top().counted);
  }
  // "No" states nothing in group 46; "yes" states what "Yes" does.
  PipeRun no = RunPipe({{"NPTS", "2"}, {"POLYMERPROP", "No"}}, {"A", "B"}, polymer);
  ASSERT_EQ(no.Problems(), Texts{});
  EXPECT_EQ(BuiltInNames(*no, 46, 46), Texts{});
  PipeRun lower = RunPipe({{"NPTS", "2"}, {"POLYMERPROP", "yes"}, {"VALIDPHASES", "Liquid-Only"}}, {"A", "B"}, polymer);
  PipeRun upper = RunPipe({{"NPTS", "2"}, {"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Liquid-Only"}}, {"A", "B"}, polymer);
  ASSERT_EQ(lower.Problems(), Texts{});
  ASSERT_EQ(upper.Problems(), Texts{});
  // Guards the comparison that follows, since two empty lists would also be equal.
  EXPECT_FALSE(BuiltInNames(*upper, 46, 46).empty());
  EXPECT_EQ(BuiltInNames(*lower, 46, 46), BuiltInNames(*upper, 46, 46));

  // The weights one equation per component; the flash of "Vapor-Liquid" in its viscosity block.
  PipeRun h = RunPipe({{"NPTS", "1"}, {"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Liquid"}}, {"A", "B"}, polymer);
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  const Texts names = BuiltInNames(m, 46, 46);
  // The second number in the suffix counts the components, so A and B each get one equation from
  // the same statement.
  EXPECT_EQ(Texts(names.begin(), names.begin() + 2), (Texts{"VQ_Eqn364[1_1]", "VQ_Eqn364[1_2]"}));
  int node = 0;
  for (const VQ_RecordedConditional& c : m.Conditionals()) {
    if (c.label == "VQ_If151") {
      EXPECT_EQ(Tokens(m, c.begin, c.end), (std::vector<T>{Op(12), Var(m.PFLASH2_(node++).VF_WIDE), Int(1)}));
    }
  }
  // One block for each of the nodes 0 and 1; it also shows that the loop found the label at all.
  EXPECT_EQ(node, 2);
  // The segments are summed twice, first weighted by PS and then plain, both at node 0. The
  // component inside MWC is the polymer A.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn414", 46,
                {Op(20), Var(m.SIGMA_P_(0)), Op(21), Real(0.001), Op(24), Op(21), Real(0.001), Op(21), Op(21), Op(22),
                 Op(44), Op(21), Var(m.PS("S1")), Var(m.SFLOWC_(0, "S1")), Op(21), Var(m.PS("S2")),
                 Var(m.SFLOWC_(0, "S2")), Op(0), Op(44), Var(m.SFLOWC_(0, "S1")), Var(m.SFLOWC_(0, "S2")), Op(0),
                 Var(m.RHOPOL_(0)), Op(21), Var(m.MWC("A")), Var(m.ZMOMC_(0)), Int(4)}});
  PipeRun w = RunPipe({{"NPTS", "1"}, {"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"A", "B"}, polymer);
  ASSERT_EQ(w.Problems(), Texts{});
  // Again the last block is that of the last node, and the free-water phases make it read
  // PFLASH2W_ where "Vapor-Liquid" reads PFLASH2_.
  const VQ_RecordedConditional& c = (*w).Conditionals().back();
  EXPECT_EQ(c.label, "VQ_If151");
  EXPECT_EQ(Tokens(*w, c.begin, c.end), (std::vector<T>{Op(12), Var((*w).PFLASH2W_(1).VF_WIDE), Int(1)}));
  PipeRun d = RunPipe({{"NPTS", "2"}, {"POLYMERPROP", "Yes"}, {"INITIALIZE", "No"}, {"VALIDPHASES", "Liquid-Only"}},
                      {"A", "B"}, polymer);
  ASSERT_EQ(d.Problems(), Texts{});
  Pipe& e = *d;
  // Stage "No" brings in the derivative of MZMOM_. The balance at node 1 pairs its own flow,
  // composition and moment with those of node 0, the node before it.
  ExpectGolden(e, e.GroupBase(),
               {"VQ_Eqn371", 46,
                {Op(19), Op(22), Op(21), Var(e.MZMOM_(1).DERIVATIVE()), Op(22), Int(3600), Var(e.TIMESCALER),
                 Var(e.MWC("A")), Op(20), Op(21), Op(21), Op(19), Var(e.F_(1)), Var(*e.EPS), Var(e.Z_(1, "A")),
                 Var(e.ZMOMC_(1)), Op(21), Op(21), Op(19), Var(e.F_(0)), Var(*e.EPS), Var(e.Z_(0, "A")),
                 Var(e.ZMOMC_(0))}});
  ExpectGolden(e, e.GroupBase(),
               {"VQ_Eqn377", 46,
                {Op(20), Var(e.MZMOM_(1)), Op(21), Var(e.ZMOMC_(1)), Op(19), Real(0.001), Op(21), Var(e.MC_(1, "A")),
                 Var(e.MWC("A"))}});
  // The polymer A and the other component B get different statements for the same variable: a
  // constant of -1.0 appears for A and none for B.
  ExpectGolden(e, e.GroupBase(), {"VQ_Eqn397", 46, {Op(19), Real(-1.0), Var(e.X_P_("A"))}});
  ExpectGolden(e, e.GroupBase(), {"VQ_Eqn396", 46, {Op(1), Var(e.X_P_("B"))}});
  ExpectGolden(e, e.GroupBase(), {"VQ_Eqn366", 46, {Op(20), Var(e.SFLOWC_(0, "S1")), Var(e.IN_F_SFLOWC("S1"))}});
  ExpectGolden(e, e.GroupBase(),
               {"VQ_Eqn404", 46, {Op(20), Var(e.WP(0)), Op(22), Op(21), Var(e.Z_(0, "A")), Var(e.MWC("A")), Var(e.MW_(0))}});
  ExpectGolden(e, e.GroupBase(),
               {"VQ_Eqn405", 46,
                {Op(20), Var(e.SIGMA1_(0)), Op(19), Op(21), Var(e.WP(0)), Var(e.SIGMA_P_(0)), Op(21), Op(20), Int(1),
                 Var(e.WP(0)), Var(e.SIGMA_NP_(0))}});
  // Node 0 takes its segment flows from the inlet through VQ_Eqn366, while here the values of two
  // neighbouring nodes are tied together.
  ExpectGolden(e, e.GroupBase(), {"VQ_Eqn419", 46, {Op(20), Var(e.SFLOWC_(1, "S1")), Var(e.SFLOWC_(2, "S1"))}});
}

// The procedure calls from statement 144 on, each with its id and flag; the polymer sonic velocity
// at the outlet over its state, composition, weight and attributes.
TEST_F(PipeInt2Properties, ProcedureCalls) {
  // Each entry maps a statement to its procedure id and flag. The whole map is compared, so a
  // missing call, an additional one or a changed id all fail.
  const std::map<std::string, std::pair<int, int>> sites = {
      {"VQ_Eqn160", {141811744, 1}}, {"VQ_Eqn161", {141812320, 1}}, {"VQ_Eqn168", {141813152, 1}},
      {"VQ_Eqn277", {141821408, 1}}, {"VQ_Eqn286", {141823136, 1}}, {"VQ_Eqn300", {141822176, 1}},
      {"VQ_Eqn309", {141826016, 0}}, {"VQ_Eqn312", {141824480, 1}}, {"VQ_Eqn324", {141824224, 0}},
      {"VQ_Eqn328", {141827360, 1}}, {"VQ_Eqn331", {141827680, 0}}, {"VQ_Eqn333", {141827808, 0}},
      {"VQ_Eqn337", {141827936, 1}}, {"VQ_Eqn338", {141826464, 1}}, {"VQ_Eqn347", {141695776, 0}},
      {"VQ_Eqn364", {141697504, 0}}, {"VQ_Eqn380", {141700512, 1}}, {"VQ_Eqn398", {141701664, 1}},
      {"VQ_Eqn399", {141704608, 1}}, {"VQ_Eqn400", {141704480, 1}}, {"VQ_Eqn406", {141704160, 0}},
      {"VQ_Eqn408", {141703520, 0}}, {"VQ_Eqn410", {141703200, 1}}, {"VQ_Eqn411", {141703840, 1}},
  };
  const Sets reversible = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
  // No single option set reaches every procedure, so the calls are gathered over nine. The
  // reversible set brings in VQ_Eqn160 and VQ_Eqn161, which the one-way build replaces with
  // others. INITIALIZE "No" is added to each set because several calls are left out during the
  // early stages.
  const Sets cases[] = {
      With(reversible, {{"VALIDPHASES", "Vapor-Liquid"}}),
      {{"VALIDPHASES", "Vapor-Only"}},
      {{"VALIDPHASES", "Liquid-Only"}},
      {{"VALIDPHASES", "Liquid-FreeWater"}},
      {{"VALIDPHASES", "Vapor-Liquid-Liquid"}},
      {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
      {{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}},
      {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}},
      {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}},
  };
  std::map<std::string, std::pair<int, int>> seen;
  for (const Sets& c : cases) {
    PipeRun h = RunPipe(With(c, {{"NPTS", "2"}, {"INITIALIZE", "No"}}), {"A", "B"}, {{"POLYMER", "A"}, {"SEGMENTS", "S1,S2"}});
    ASSERT_EQ(h.Problems(), Texts{});
    // The cast gives null for equations that are not procedure calls, which are skipped. "VQ_Eqn"
    // has six characters, so substr(6) of "VQ_Eqn160" leaves "160" for the numeric test. Calls
    // repeated over nodes or option sets fall on one key, where the latest id and flag replace the
    // earlier ones.
    for (const auto& e : (*h).Equations())
      if (auto* p = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation))
        if (std::stoi(p->Name().substr(6)) >= 144) seen[p->Name()] = {p->Id(), p->Flag()};
  }
  EXPECT_EQ(seen, sites);

  PipeRun h = RunPipe({{"NPTS", "2"}, {"INITIALIZE", "No"}, {"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}},
                      {"A", "B"}, {{"POLYMER", "A"}, {"SEGMENTS", "S1,S2"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  const VQ_RecordedEquation* sonic = FindEquation(m, "VQ_Eqn380");
  // Fatal, because the lines after it dereference the pointer.
  ASSERT_NE(sonic, nullptr);
  EXPECT_EQ(sonic->equation->Group(), m.GroupBase() + 46);
  // The comparison starts at the second token, leaving out the first, and covers the arguments in
  // order. Node 2 is the outlet for NPTS of 2.
  EXPECT_EQ(Tokens(m, sonic->begin + 1, sonic->end),
            (std::vector<T>{Var(m.SONIC_VEL_OUT), Var(m.H_(2)), Var(m.P_(2)), Var(m.Z_(2, "A")), Var(m.Z_(2, "B")),
                            Var(m.MW_(2)), Var(m.ZMOMC_(2)), Var(m.SFLOWC_(2, "S1")), Var(m.SFLOWC_(2, "S2")),
                            Var(m.SMOMC_(2))}));
}

// Phases changed after the assignments: the property models the statements reach are missing, and
// both passes fail naming the first of them.
TEST_F(PipeInt2Properties, MissingPropertyModelsFailBothPasses) {
  // The model is hosted with "Vapor-Liquid" so that it starts out sound; the checks below then
  // depend only on the later change of phases.
  PipeRun h = RunPipe({{"NPTS", "2"}, {"VALIDPHASES", "Vapor-Liquid"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  {
    // Stays in scope for the whole assignment and ends with the block, before either pass is run.
    vq_runtime::VQ_UserAssignment user;
    VQ_Value text("Vapor-Liquid-Liquid", 0u);
    (*m.VALIDPHASES).VALUE().Assign(&text);
  }
  // Three-phase statements now need PFLASH3_, which was not among the models set up for two
  // phases. Node 0 is reached first, so it is the one named in the error.
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "PFLASH3_(0)")) << ::testing::PrintToString(m.Errors());
  // The building pass is run by itself as well, so it has to report the failure on its own and not
  // rely on set-up having stopped.
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, "PFLASH3_(0)")) << ::testing::PrintToString(m.Errors());
}

// The sums on current values, the drops over their ranges of points.
TEST_F(PipeInt2Properties, Sums) {
  PipeRun h = RunPipe({{"NPTS", "3"}}, {"A", "B"}, {{"SEGMENTS", "S1,S2"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  {
    vq_runtime::VQ_UserAssignment user;
    // Powers of two give each choice of nodes a different total, so a result shows exactly which
    // nodes were summed. The factors 10 and 100 keep the three kinds of drop apart as well.
    const double acc[] = {1.0, 2.0, 4.0, 8.0};
    for (int k = 0; k < 4; ++k) {
      VQ_Value a(acc[k], 0u), f(10.0 * acc[k], 0u), e(100.0 * acc[k], 0u);
      m.DP_ACC_(k).VALUE().Assign(&a);
      m.DP_FR_(k).VALUE().Assign(&f);
      m.DP_ELV_(k).VALUE().Assign(&e);
    }
    VQ_Value z(0.25, 0u), mc(3.0, 0u), s1(2.0, 0u), s2(5.0, 0u);
    m.Z_(1, "A").VALUE().Assign(&z);
    m.Z_(1, "B").VALUE().Assign(&z);
    m.MC_(1, "A").VALUE().Assign(&mc);
    m.SFLOWC_(1, "S1").VALUE().Assign(&s1);
    m.SFLOWC_(1, "S2").VALUE().Assign(&s2);
  }
  using Drops = double (Pipe::*)();
  // With nodes 0 to 3, a total of 15 covers all of them, 7 covers nodes 0 to 2, 6 covers nodes 1
  // and 2, and 14 covers nodes 1 to 3. The friction and elevation rows repeat these ranges, for
  // example 60 = 20 + 40.
  const struct {
    Drops sum;
    double value;
  } drops[] = {{&Pipe::Sigma142213016, 15},   {&Pipe::Sigma142213176, 7},    {&Pipe::Sigma142213496, 6},
               {&Pipe::Sigma142214808, 14},   {&Pipe::Sigma142215480, 7},    {&Pipe::Sigma142212664, 70},
               {&Pipe::Sigma142214232, 150},  {&Pipe::Sigma142214744, 60},   {&Pipe::Sigma142214936, 140},
               {&Pipe::Sigma142215992, 70},   {&Pipe::Sigma142212536, 700},  {&Pipe::Sigma142213944, 1500},
               {&Pipe::Sigma142214712, 600},  {&Pipe::Sigma142215352, 1400}, {&Pipe::Sigma142215512, 700}};
  for (const auto& d : drops) EXPECT_DOUBLE_EQ((m.*d.sum)(), d.value);
  // A set holding only node 1, the node given values above. Next() has to succeed before the
  // iterator stands on an element.
  VQ_IntegerSetIter node(VQ_IntSetValue(1, 1));
  ASSERT_TRUE(node.Next());
  // A second iterator placed on "X", which is neither a component nor a segment, so a sum that
  // used it as its own index would not find the values set above.
  VQ_StringSetIter ignored(VQ_StrSetValue("X\"Y\""));
  ASSERT_TRUE(ignored.Next());
  // Both components hold 0.25 at node 1, so the sum is 0.5.
  EXPECT_DOUBLE_EQ(m.Sigma141980080(node), 0.5);
  EXPECT_DOUBLE_EQ(m.Sigma141980848(node), 3.0);
  // The segment flows 2.0 and 5.0 add up to 7.0; the two calls with 181.8 return the same sum
  // scaled, 1272.6.
  EXPECT_DOUBLE_EQ(m.Sigma142068440(node, ignored), 7.0);
  EXPECT_DOUBLE_EQ(m.Sigma142372976(node, ignored), 7.0);
  EXPECT_DOUBLE_EQ(m.Sigma142068760(node, ignored), 181.8 * 7.0);
  EXPECT_DOUBLE_EQ(m.Sigma142373616(node, ignored), 181.8 * 7.0);
  // The sums must leave the caller's iterator where it was, still on its first element.
  EXPECT_STREQ(ignored.v(), "X");

  // One element: the interior range is empty.
  PipeRun one = RunPipe({{"NPTS", "1"}});
  ASSERT_EQ(one.Problems(), Texts{});
  // Compared exactly, since a sum over no points should return plain zero with no rounding
  // involved.
  EXPECT_EQ((*one).Sigma142213496(), 0.0);
}

}  // namespace pipe_int2_properties_test
}  // namespace
