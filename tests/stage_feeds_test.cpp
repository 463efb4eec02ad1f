// The stage's feeds from above and on the stage and its vapour outlet: which statements each
// option and connection builds and in what order, the streams where the order of terms matters,
// and the settings that cannot be built. Only these statements run, on a stage whose members are
// set as they would be when its assignments have run, so each case shows its own statements.
#include <algorithm>
#include <string>
#include <vector>

#include "models/column/stage/stage_eqns.h"
#include "relief_support.h"

extern "C" VQ_Container* STAGEFactory();

namespace {
namespace stage_feeds_test {

using Stage = VQ_STAGE;
using Block = FactoryMade<VQ_STAGE, STAGEFactory>;
using Texts = std::vector<std::string>;

class StageFeeds : public LeakGuarded {};

// A stage as its feed and outlet statements read it.
struct StageCase {
  Texts components = {"A", "B"};
  Texts above, on;                    // feeds connected to FAB and FON, in this order
  const Texts* aboveNames = nullptr;  // ABOVES and ONS, when not the connections
  const Texts* onNames = nullptr;
  const char* phases = "Vapor-Liquid";
  const char* trueComps = "No";
  int stage = 2;
  bool reverse = false;
  int hypass = 3;
  Texts feedComponents;    // each feed port's list, when not the stage's
  Texts outletComponents;  // VAPOUT's list, when not the stage's
};

bool Is(const char* a, const char* b) { return WVValue::CompareCI(a, b) == 0; }

VQ_StrSetValue SetOf(const Texts& names) {
  std::string t;
  for (const std::string& n : names) t += n + "\"";
  return VQ_StrSetValue(t.c_str());
}

void DimsBelow(VQ_Type& t) {
  std::vector<VQ_Type*> children;
  t.Children(children);
  for (VQ_Type* c : children) {
    if (auto* k = dynamic_cast<VQ_Container*>(c)) k->SetDims();
    DimsBelow(*c);
  }
}

template <class A>
void GiveList(A& array, const Texts& components) {
  std::vector<VQ_Type*> elements;
  array.Children(elements);
  for (VQ_Type* e : elements) dynamic_cast<VQ_GENERICMODEL&>(*e).ComponentList().SetComponents(components);
}

// The members set as the stage's assignments and the user would set them.
void Prepare(Stage& m, const StageCase& c) {
  m.ComponentList().SetComponents(c.components);
  UserOptions(m, {{"VALIDPHASES", c.phases}, {"TRUECOMPS", c.trueComps}});
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value stage(c.stage, 0u), hypass(c.hypass, 0u), reverse(c.reverse, 0u);
    m.STAGENUMBER.VALUE().Assign(&stage);
    m.NHYPASS.VALUE().Assign(&hypass);
    m.REVERSEFLOW.VALUE().Assign(&reverse);
  }
  m.SetDims();
  const Texts& feedList = c.feedComponents.empty() ? c.components : c.feedComponents;
  for (const std::string& f : c.above)
    dynamic_cast<VQ_MATERIALPORT&>(*m.FAB.Connect(f.c_str())).ComponentList().SetComponents(feedList);
  for (const std::string& f : c.on)
    dynamic_cast<VQ_MATERIALPORT&>(*m.FON.Connect(f.c_str())).ComponentList().SetComponents(feedList);
  const Texts& aboves = c.aboveNames ? *c.aboveNames : c.above;
  m.ABOVES.SetMembers(SetOf(aboves));
  m.ONS.SetMembers(SetOf(c.onNames ? *c.onNames : c.on));
  // The flash sub-models the options choose, and the combined vapour's with feeds from above.
  const bool vl = Is(c.phases, "Vapor-Liquid"), own = Is(c.trueComps, "No");
  auto sized = [](VQ_INTEGERSET& set, bool holds) { set.SetMembers(VQ_IntSetValue(1, holds ? 1 : 0)); };
  sized(m.VQ_PFLASH2AB_SET1, vl && own);
  sized(m.VQ_PFLASH2ON_SET1, vl && own);
  sized(m.VQ_PEFLASH2AB_SET1, vl && !own);
  sized(m.VQ_PEFLASH2ON_SET1, vl && !own);
  sized(m.VQ_PFLASH3AB_SET1, Is(c.phases, "Vapor-Liquid-Liquid"));
  sized(m.VQ_PFLASH3ON_SET1, Is(c.phases, "Vapor-Liquid-Liquid"));
  sized(m.VQ_PFLASH2WAB_SET1, Is(c.phases, "Vapor-Liquid-FreeWater"));
  sized(m.VQ_PFLASH2WON_SET1, Is(c.phases, "Vapor-Liquid-FreeWater"));
  sized(m.VQ_PVAPOUT_SET1, !aboves.empty());
  GiveList(m.PFLASH2AB, c.components);
  GiveList(m.PEFLASH2AB, c.components);
  GiveList(m.PFLASH3AB, c.components);
  GiveList(m.PFLASH2WAB, c.components);
  GiveList(m.PFLASH2ON, c.components);
  GiveList(m.PEFLASH2ON, c.components);
  GiveList(m.PFLASH3ON, c.components);
  GiveList(m.PFLASH2WON, c.components);
  GiveList(m.PVAPOUT, c.components);
  m.VAPOUT.ComponentList().SetComponents(c.outletComponents.empty() ? c.components : c.outletComponents);
  m.VAPIN.ComponentList().SetComponents(c.components);
  DimsBelow(m);
}

// Only the feed and outlet statements, in the stage's order.
void FeedStatements(void* self, EquationSink& s) {
  Stage& m = *static_cast<Stage*>(self);
  vq_stage::AboveFeedSplit(m, s);
  vq_stage::AboveFeedFlashes(m, s);
  vq_stage::VapourOutletAndReverseInlet(m, s);
  vq_stage::OnStageFeeds(m, s);
}

struct Passes {
  int counted = 0;
  int built = 0;
  Texts problems;  // every way the two passes disagree, and the errors
};

int Build(Stage& m, vq_frame::Bookkeeping& books, long* entries = nullptr) {
  const std::size_t n = static_cast<std::size_t>(std::max(m.m_nonZeroTotal, 0LL));
  std::vector<int> rows(n + 1), columns(n + 1);
  int* p = rows.data();
  int* q = columns.data();
  m.SetPatternLimits(rows.data() + n, columns.data() + n);
  m.ResetExpressions();
  const int built = vq_frame::BuildEquations(m, 0, books, p, q, &FeedStatements, &m);
  if (entries) *entries = p - rows.data();
  return built;
}

// The statements counted and built as the stage's two passes run them.
Passes Drive(Stage& m) {
  VQ_ModelType::m_trace = true;
  vq_frame::Bookkeeping books;
  Passes d;
  m.ResetCounting();
  d.counted = vq_frame::CountEquations(m, 0, books, &FeedStatements, &m);
  long entries = 0;
  d.built = Build(m, books, &entries);
  d.problems = Disagreements(m, static_cast<std::size_t>(entries));
  return d;
}

int Number(const std::string& name) { return std::atoi(name.c_str() + std::strlen("VQ_Eqn")); }

// The statements built from first to last, by number, a procedure's equation with its suffix.
Texts Built(const Stage& m, int first, int last) {
  Texts out;
  for (const std::string& n : BuiltNames(m))
    if (Number(n) >= first && Number(n) <= last) out.push_back(n.substr(std::strlen("VQ_Eqn")));
  return out;
}

Texts Repeat(const Texts& row, int times) {
  Texts out;
  for (int k = 0; k < times; ++k) out.insert(out.end(), row.begin(), row.end());
  return out;
}
Texts operator+(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<T> Stream(const Stage& m, const std::string& name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return {};
  return Tokens(m, e->begin, e->end);
}

const Texts kTwoFeeds = {"F1", "F2"};

TEST_F(StageFeeds, SplitOfFeedsFromAboveOnEachBasis) {
  const Texts own = {"454", "454", "455", "455", "460", "460", "462", "462"};
  const Texts perFeed = {"456", "457", "457", "457", "458", "459"};
  const Texts truth = Repeat(perFeed, 2) + Texts{"461", "461", "462", "462"};
  struct Case {
    const char* trueComps;
    Texts split;
  };
  for (const Case& c : {Case{"No", own}, Case{"no", own}, Case{"NO", own}, Case{"Yes", truth}}) {
    SCOPED_TRACE(c.trueComps);
    Block block;
    Stage& m = *block;
    Prepare(m, {.components = {"A", "B", "C"}, .above = kTwoFeeds, .trueComps = c.trueComps});
    const Passes d = Drive(m);
    EXPECT_EQ(d.problems, Texts{});
    EXPECT_EQ(d.counted, d.built);
    EXPECT_EQ(Built(m, 454, 462), c.split);  // 8 on the feeds' own components, 2n + 10 on the true ones
  }
  // The feed's flow against the true flow less every component's generation, in the list's order.
  Block block;
  Stage& m = *block;
  Prepare(m, {.components = {"A", "B", "C"}, .above = kTwoFeeds, .trueComps = "Yes"});
  Drive(m);
  EXPECT_EQ(Stream(m, "VQ_Eqn456", 1),
            (std::vector<T>{Op(20), Var(m.FAB.CONNECTION("F2").F), Op(21), Var(m.FT_AB("F2")), Op(20), Real(1.0), Op(44),
                            Var(m.GEN_AB("A", "F2")), Var(m.GEN_AB("B", "F2")), Var(m.GEN_AB("C", "F2")), Op(0)}));
}

// The feed an equation is about: the index of its first term, a feed's name.
std::string FeedOf(const Stage& m, const std::string& name, int nth) {
  const std::vector<T> tokens = Stream(m, name, nth);
  for (const T& t : tokens)
    if (t.kind == VQ_Token::Var) {
      const std::string path = static_cast<const VQ_VarParam*>(t.p)->Path();
      const std::size_t open = path.rfind('('), close = path.find(')', open);
      return path.substr(open + 1, close - open - 1);
    }
  return "";
}

// The flows from above run over the named feeds that are connections, in the named order; the
// enthalpy over the connections that are named, in the connections' order; the pressure over the
// named feeds. On the stage the flows run over the named feeds alone.
TEST_F(StageFeeds, SplitRowsTakeTheirSetsInTheWrittenOrder) {
  Block block;
  Stage& m = *block;
  const Texts above = {"F2", "F1"}, on = {"G2", "G1"};
  Prepare(m, {.above = kTwoFeeds, .on = {"G1", "G2"}, .aboveNames = &above, .onNames = &on});
  const Passes d = Drive(m);
  EXPECT_EQ(d.problems, Texts{});
  const struct {
    const char* name;
    Texts feeds;
  } rows[] = {{"VQ_Eqn454", {"F2", "F1"}}, {"VQ_Eqn455", {"F2", "F1"}}, {"VQ_Eqn460", {"F1", "F2"}},
              {"VQ_Eqn462", {"F2", "F1"}}, {"VQ_Eqn534", {"G2", "G1"}}, {"VQ_Eqn535", {"G2", "G1"}},
              {"VQ_Eqn540", {"G1", "G2"}}, {"VQ_Eqn542", {"G2", "G1"}}};
  for (const auto& r : rows) EXPECT_EQ((Texts{FeedOf(m, r.name, 0), FeedOf(m, r.name, 1)}), r.feeds) << r.name;
}

// Per feed, with n = 3 components and m of them in the flash's list and the feed port's:
// "Vapor-Liquid" on the feeds' own components 7 + m + 2n equations, on true components 7 + 4n,
// two liquids 8 + m + 2n, the division's equation of the feeds from above between the mixture's
// enthalpy and the liquid fraction; the feeds on the stage form the share by an equation after
// the liquid fraction, and call nothing. On true components a feed port lists every component
// (the true flows read them all), so there m = n.
TEST_F(StageFeeds, FlashOfEachFeedByThePhases) {
  // One feed's rows: the head, the feed composition m times, the shared pass over the components, the tail.
  auto feed = [](const Texts& head, const char* composition, int m, const Texts& pass, const Texts& tail) {
    return head + (composition ? Repeat({composition}, m) : Texts{}) + Repeat(pass, 3) + tail;
  };
  const Texts own = {"C", "A"}, all = {"B", "C", "A", "D"};
  struct Case {
    const char* phases;
    const char* trueComps;
    const Texts& feedComponents;
    Texts above, on;
    std::size_t perFeed;
    std::size_t divisions;
  };
  const Case cases[] = {
      {"Vapor-Liquid", "No", own, feed({"463", "464"}, "465", 2, {"466", "467"}, {"468", "469", "470", "471", "472"}),
       feed({"543", "544"}, "545", 2, {"546", "547"}, {"548", "549", "550", "551", "552"}), 7 + 2 + 6, 0},
      {"vapor-liquid", "Yes", all,
       feed({"473", "474"}, nullptr, 0, {"475", "476", "477", "478"}, {"479", "480", "481", "482", "483"}),
       feed({"553", "554"}, nullptr, 0, {"555", "556", "557", "558"}, {"559", "560", "561", "562", "563"}), 7 + 12, 0},
      {"Vapor-Liquid-Liquid", "Yes", all,
       feed({"484", "485"}, "486", 3, {"487", "488"}, {"489", "490", "491", "492[1]", "493", "494"}),
       feed({"564", "565"}, "566", 3, {"567", "568"}, {"569", "570", "571", "572", "573", "574"}), 8 + 3 + 6, 2},
      {"vapor-liquid-liquid", "No", own,
       feed({"484", "485"}, "486", 2, {"487", "488"}, {"489", "490", "491", "492[1]", "493", "494"}),
       feed({"564", "565"}, "566", 2, {"567", "568"}, {"569", "570", "571", "572", "573", "574"}), 8 + 2 + 6, 2},
      {"Vapor-Liquid-FreeWater", "No", own,
       feed({"495", "496"}, "497", 2, {"498", "499"}, {"500", "501", "502", "503[1]", "504", "505"}),
       feed({"575", "576"}, "577", 2, {"578", "579"}, {"580", "581", "582", "583", "584", "585"}), 8 + 2 + 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " " + c.trueComps);
    Block block;
    Stage& m = *block;
    Prepare(m, {.components = {"A", "B", "C"}, .above = kTwoFeeds, .on = {"G1", "G2"}, .phases = c.phases,
                .trueComps = c.trueComps, .feedComponents = c.feedComponents});
    const Passes d = Drive(m);
    EXPECT_EQ(d.problems, Texts{});
    EXPECT_EQ(d.counted, d.built);
    EXPECT_EQ(c.above.size(), c.perFeed);
    EXPECT_EQ(c.on.size(), c.perFeed);
    EXPECT_EQ(Built(m, 463, 505), Repeat(c.above, 2));  // all of the first feed's before the second's
    EXPECT_EQ(Built(m, 543, 585), Repeat(c.on, 2));
    EXPECT_EQ(m.ProcCalls().size(), c.divisions);  // one a feed from above
  }
}

// The flash's feed composition runs over its own list where the port's also holds the component,
// in the flash's order; the phase compositions over the stage's list.
TEST_F(StageFeeds, FeedCompositionOverTheListsBothHold) {
  Block block;
  Stage& m = *block;
  Prepare(m, {.components = {"A", "B", "C"}, .above = {"F1"}, .feedComponents = {"C", "A", "D"}});
  EXPECT_EQ(Drive(m).problems, Texts{});
  VQ_PROPS_FLASH2& e = m.PFLASH2AB(1, "F1");
  VQ_MATERIALPORT& feed = m.FAB.CONNECTION("F1");
  EXPECT_EQ(Stream(m, "VQ_Eqn465", 0), (std::vector<T>{Op(20), Var(e.Z("A")), Var(feed.Z("A"))}));
  EXPECT_EQ(Stream(m, "VQ_Eqn465", 1), (std::vector<T>{Op(20), Var(e.Z("C")), Var(feed.Z("C"))}));
  EXPECT_EQ(Stream(m, "VQ_Eqn465", 2), std::vector<T>{});
  EXPECT_EQ(Stream(m, "VQ_Eqn467", 1), (std::vector<T>{Op(20), Var(e.X("B")), Var(m.X_AB("B", "F1"))}));
}

// With two liquids the feed's liquid mixes them by the first liquid's share, the 1 an integer;
// on the stage the share is formed in the equation, guarded by 1.0E-10.
TEST_F(StageFeeds, TwoLiquidsMixByTheFirstLiquidsShare) {
  Block block;
  Stage& m = *block;
  Prepare(m, {.above = {"F1"}, .on = {"G1"}, .phases = "Vapor-Liquid-FreeWater"});
  EXPECT_EQ(Drive(m).problems, Texts{});
  VQ_PROPS_FLASH2W& a = m.PFLASH2WAB(1, "F1");
  VQ_PROPS_FLASH2W& o = m.PFLASH2WON(1, "G1");
  VQ_FRACTION& beta = m.BETAAB("F1");
  EXPECT_EQ(Stream(m, "VQ_Eqn499", 1), (std::vector<T>{Op(20), Op(19), Op(21), Var(beta), Var(a.X1("B")), Op(21), Op(20),
                                                         Int(1), Var(beta), Var(a.X2("B")), Var(m.X_AB("B", "F1"))}));
  EXPECT_EQ(Stream(m, "VQ_Eqn584"), (std::vector<T>{Op(19), Var(m.BETAON("G1")), Op(19), Real(-1.0), Op(22), Var(o.LF2),
                                                      Op(19), Real(1.0E-10), Op(19), Var(o.LF1), Var(o.LF2)}));
  EXPECT_EQ(Stream(m, "VQ_Eqn504"), (std::vector<T>{Op(20), Op(19), Var(a.LF1), Var(a.LF2), Var(m.LFAB("F1"))}));
  // The division: the first liquid's fraction over the feed's, into the share, in the flash's group.
  ASSERT_EQ(m.ProcCalls().size(), 1u);
  const VQ_RecordedEquation* call = FindEquation(m, "VQ_Eqn503");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->equation->Group(), FindEquation(m, "VQ_Eqn502")->equation->Group());
}

// What the outlet and the vapour inlet's reverse flow build, by the stage's number, the feeds from
// above, reverse flow and the hydraulics option; the chains' conditions are made once a component.
TEST_F(StageFeeds, VapourOutletByStageFeedsAndReverseFlow) {
  const Texts combined = {"506", "507", "508", "508", "509", "510", "511", "512"};
  const Texts chains = Repeat({"513", "514", "515"}, 2) + Texts{"517", "518", "519", "521"};
  const Texts forward = Texts{"516", "516", "520", "521"};
  const Texts back = {"528", "528", "529", "532", "533"}, bottom = {"530", "530", "531", "532", "533"};
  const Texts alone = {"522", "523", "523", "524", "525", "526", "527"};
  struct Case {
    Texts above;
    int stage;
    bool reverse;
    int hypass;
    Texts built;
    std::size_t conditions;
  };
  const Case cases[] = {
      {{"F1"}, 1, true, 0, combined + bottom, 0},
      {{"F1"}, 2, true, 0, combined + chains + back, 6},
      {{"F1"}, 2, true, 7, combined + chains + back, 6},
      {{"F1"}, 2, true, 3, combined + forward + back, 0},
      {{"F1"}, 2, false, 0, combined + forward + back, 0},
      {{}, 2, true, 0, alone + back, 0},
      {{}, 1, true, 0, Texts{"522"} + bottom, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.above.size()) + " above, stage " + std::to_string(c.stage) + ", reverse " +
                 std::to_string(c.reverse) + ", NHYPASS " + std::to_string(c.hypass));
    Block block;
    Stage& m = *block;
    Prepare(m, {.above = c.above, .stage = c.stage, .reverse = c.reverse, .hypass = c.hypass});
    const Passes d = Drive(m);
    EXPECT_EQ(d.problems, Texts{});
    EXPECT_EQ(d.counted, d.built);
    EXPECT_EQ(Built(m, 506, 533), c.built);
    EXPECT_EQ(m.Conditionals().size(), c.conditions);
  }
}

// Reverse flow: per component one equation index carries the three streams of its chain, the
// conditions at levels 1 and 2 with the integer 0; the enthalpy's chain likewise, once.
TEST_F(StageFeeds, ReverseFlowChainsShareOneIndex) {
  Block block;
  Stage& m = *block;
  Prepare(m, {.above = {"F1"}, .stage = 2, .reverse = true, .hypass = 0});
  const Passes d = Drive(m);
  EXPECT_EQ(d.problems, Texts{});
  for (int k = 0; k < 2; ++k) {
    const int index = FindEquation(m, "VQ_Eqn513", k)->equation->Index();
    EXPECT_EQ(FindEquation(m, "VQ_Eqn514", k)->equation->Index(), index);
    EXPECT_EQ(FindEquation(m, "VQ_Eqn515", k)->equation->Index(), index);
  }
  EXPECT_NE(FindEquation(m, "VQ_Eqn513", 1)->equation->Index(), FindEquation(m, "VQ_Eqn513", 0)->equation->Index());
  EXPECT_EQ(FindEquation(m, "VQ_Eqn518")->equation->Index(), FindEquation(m, "VQ_Eqn517")->equation->Index());
  Texts labels;
  for (const VQ_RecordedConditional& c : m.Conditionals()) labels.push_back(c.label + "/" + std::to_string(c.level));
  EXPECT_EQ(labels, (Texts{"VQ_If159/1", "VQ_If160/2", "VQ_If159/1", "VQ_If160/2", "VQ_If162/1", "VQ_If163/2"}));
  VQ_MATERIALPORTREV& out = m.VAPOUT;
  const VQ_RecordedConditional& between = m.Conditionals()[1];
  EXPECT_EQ(Tokens(m, between.begin, between.end),
            (std::vector<T>{Op(5), Op(11), Var(out.F), Int(0), Op(12), Var(out.F), Op(44), Var(m.FV_AB("F1")), Op(0)}));
  EXPECT_EQ(Stream(m, "VQ_Eqn513"),
            (std::vector<T>{Op(19), Op(21), Var(out.Z("A")), Var(m.FV_OUT), Op(20), Op(44), Op(21), Var(m.FV_AB("F1")),
                            Var(m.Y_AB("A", "F1")), Op(0), Op(21), Var(out.F), Var(out.Z_REV("A"))}));
  VQ_REALPARAMETER& eps = *m.EPS;
  EXPECT_EQ(Stream(m, "VQ_Eqn518"),
            (std::vector<T>{Op(20), Op(21), Var(out.H), Op(19), Op(44), Var(m.FV_AB("F1")), Op(0), Var(eps), Op(44),
                            Op(21), Op(19), Var(m.FV_AB("F1")), Var(eps), Var(m.HV_AB("F1")), Op(0)}));
}

// Settings the statements cannot be built on: both passes fail, naming what is missing.
TEST_F(StageFeeds, FaultsNameWhatIsMissing) {
  const Texts unconnectedAbove = {"F1", "X9"}, unconnectedOn = {"G9"};
  struct Case {
    const char* what;
    StageCase stage;
    const char* named;
  };
  const Case cases[] = {
      {"a component the outlet does not list",
       {.above = {"F1"}, .stage = 2, .reverse = true, .hypass = 0, .outletComponents = {"A"}}, "VAPOUT.Z(B)"},
      {"a component the outlet does not list, forward",
       {.above = {"F1"}, .stage = 2, .outletComponents = {"A"}}, "VAPOUT.Z(B)"},
      {"a feed from above that is no connection", {.above = {"F1"}, .aboveNames = &unconnectedAbove}, "FAB.CONNECTION(X9)"},
      {"a feed on the stage that is no connection", {.onNames = &unconnectedOn}, "FON.CONNECTION(G9)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Block block;
    Stage& m = *block;
    Prepare(m, c.stage);
    const Passes d = Drive(m);
    EXPECT_LT(d.counted, 0);
    EXPECT_LT(d.built, 0);
    EXPECT_TRUE(ErrorMentions(m, c.named)) << ::testing::PrintToString(m.Errors());
  }
}

// A division whose object cannot be made fails the building pass.
TEST_F(StageFeeds, ADivisionWithoutMemoryFailsTheBuild) {
  Block block;
  Stage& m = *block;
  Prepare(m, {.above = {"F1"}, .phases = "Vapor-Liquid-Liquid"});
  ASSERT_EQ(Drive(m).problems, Texts{});
  bool failed = false;
  for (long n = 1; n < 200 && !failed; ++n) {
    vq_frame::Bookkeeping books;
    m.ResetCounting();
    vq_frame::CountEquations(m, 0, books, &FeedStatements, &m);
    int built = 0;
    try {
      built = WithAllocationFailing(n, [&] { return Build(m, books); });
    } catch (const std::bad_alloc&) {
      vq_alloc::FailAllocationAfter(0);
      continue;
    }
    failed = ErrorMentions(m, "no memory for the procedure object of VQ_Eqn492");
    if (failed) {
      EXPECT_LT(built, 0);
    }
  }
  EXPECT_TRUE(failed);
}

}  // namespace stage_feeds_test
}  // namespace
