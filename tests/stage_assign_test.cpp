// The column stage's assignments, run by the driver's host: their order and numbering, the
// version gate, the index sets that choose the sub-models, the electrolyte, external-condenser
// and duty blocks, the settings handed down; and the stage's list functions.
#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/column/stage/stage.h"
#include "relief_support.h"

// Checks the stage block made by STAGEFactory in two ways. The first group of tests gives a block
// its options, connections and component list, lets the host run the assignments, then compares
// the recorded statement numbers and the values left on the block. The second group builds a bare
// block, fills sets and variables by hand, and calls the numbered Sigma and Min functions
// directly. Statement numbers are the link between a condition and its effect: a statement whose
// condition fails, or whose loop set is empty, leaves no record. Logging and rounds belong to
// vq_runtime rather than to a block, so a test that drives them itself has to clear up after
// itself.
extern "C" VQ_Container* STAGEFactory();

namespace {
namespace stage_assign_test {

using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;

// Adds nothing to LeakGuarded; it gives the assignment tests a suite name of their own.
class StageAssign : public LeakGuarded {};

using Given = HostGiven;
// One stage run by the host, with the records of its last assignment round.
using StageRun = RecordedRun<VQ_STAGE, STAGEFactory>;

// Pins the complete order of one default round, so a statement added, dropped or renumbered shows
// up here first. The gaps between the ranges are statements that do not run with default options.
TEST_F(StageAssign, DefaultsRunInNumberOrderBetweenTheTwoPasses) {
  StageRun r(Given{});
  EXPECT_EQ(r.Problems(), Texts{});
  // The closing Range(36, 63) is the second pass over the index sets, which runs after all the
  // other statements rather than straight after the first pass.
  const std::vector<int> expected =
      Join({Range(1, 63), Range(64, 95), Range(98, 101), Range(106, 148), {154, 155}, Range(158, 169), {176, 177, 183, 185, 186, 196},
            Range(208, 212), Range(215, 221), Range(224, 237), {239, 242, 243, 246, 247, 248, 271, 272, 273, 286}, Range(36, 63)});
  EXPECT_EQ(r.Numbers(), expected);
  // Both passes of the index-set block carry the same numbers; every record carries (b, a).
  for (int n = 36; n <= 63; ++n) {
    // An assertion rather than an expectation, because the next two lines index both records and
    // would read past the end if one were absent.
    ASSERT_EQ(r.Of(n).size(), 2u) << n;
    EXPECT_EQ(r.Of(n)[0]->pass, 0) << n;
    EXPECT_EQ(r.Of(n)[1]->pass, 1) << n;
  }
  // The round is run with a = 1 and b = 0, so each record must show that pair and must have been
  // accepted.
  for (const auto& rec : r.log) EXPECT_TRUE(rec.a == 1 && rec.b == 0 && rec.accepted) << rec.n << " " << rec.target;
  VQ_STAGE& m = r.m();
  // The starting composition is an equal share: two components give 1/2 each.
  EXPECT_EQ(m.Y("A").v(), 0.5);
  EXPECT_EQ(m.LATESTVERSION.v(), 11.0);
  EXPECT_EQ(m.VHOLD_RAT.SPEC().v(), VQ_SPEC_FIXED);
  EXPECT_EQ(r.Chosen(), (std::set<int>{40, 55, 60}));
}

// Uses two different arguments, 7 and 3, so that swapping them would be noticed. The pairs are
// gathered in a set, so a single element (3, 7) means that all the records agree on b first and a
// second.
TEST_F(StageAssign, TheBaseTakesOneLessAndRecordsCarryBThenA) {
  const AssignmentCall call = CallAssignments<VQ_STAGE, STAGEFactory>(7, 3);
  EXPECT_TRUE(call.baseResult);
  EXPECT_EQ(call.pairs, (std::set<std::pair<unsigned, unsigned>>{{3, 7}}));
}

// The gate keeps the larger of the integers that lead BLOCKVERSION and ADVERSION. Emptying
// BLOCKVERSION leaves 10, which therefore comes from ADVERSION, and the default 11 comes from
// BLOCKVERSION. An ADVERSION of 9.5 counts as 9 and loses to 11; 12.0 wins with 12; with both
// texts empty the result is 0.
TEST_F(StageAssign, TheVersionGateTakesTheNewerLeadingInteger) {
  const struct {
    Sets sets;
    double latest;
  } cases[] = {{{}, 11},
               {{{"ADVERSION", "12.0"}}, 12},
               {{{"ADVERSION", "9.5"}}, 11},
               {{{"BLOCKVERSION", ""}}, 10},
               {{{"BLOCKVERSION", ""}, {"ADVERSION", ""}}, 0},
               // The external condenser empties BLOCKVERSION only after the gate read it.
               {{{"ISEXTERNAL", "true"}}, 11}};
  for (const auto& c : cases) {
    StageRun r(Given{c.sets});
    EXPECT_EQ(r.m().LATESTVERSION.v(), c.latest) << (c.sets.empty() ? "defaults" : c.sets[0].first);
  }
  // Confirms the other half of the ordering: the text really is empty at the end of the round,
  // although the gate still gave 11 in the table above.
  EXPECT_STREQ(StageRun(Given{{{"ISEXTERNAL", "true"}}}).m().BLOCKVERSION.v(), "");
}

// Each row of the sizing table: the sets (by number) that hold {1}, after both passes.
TEST_F(StageAssign, OptionsChooseTheSubModels) {
  // Given's braces hold, in order, the options set on the block, the connections, the component
  // list's options and the component names. Three groups contribute one set in each row: 40 to 43,
  // 55 to 58 and 60 to 63, picked in step by plain, true-component, two-liquid or free-water
  // phases. Subcooling adds the matching one of 44 to 47. A decanter adds 48 or 49, but subcooling
  // takes precedence and suppresses it. STAGETYPE 2 suppresses 50 to 52 even when flooding or
  // panels ask for them.
  const struct {
    const char* label;
    Given given;
    std::set<int> chosen;
  } cases[] = {
      // Feeds on the stage are connections of FON.
      {"defaults", {{}}, {40, 55, 60}},
      {"two liquids", {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, {42, 57, 62}},
      {"free water", {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, {43, 58, 63}},
      {"subcooled", {{{"SCOPT", "Reflux"}}}, {40, 44, 55, 60}},
      {"subcooled, two liquids", {{{"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, {42, 46, 57, 62}},
      {"subcooled, free water", {{{"SCOPT", "Reflux-and-Distillate"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, {43, 47, 58, 63}},
      {"decanter, two liquids", {{{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, {42, 48, 57, 62}},
      {"decanter, free water", {{{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, {43, 49, 58, 63}},
      {"decanter, subcooled", {{{"DECONE", "1"}, {"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, {43, 47, 58, 63}},
      {"tray flooding", {{{"FLOOD_CALC", "Yes"}}}, {40, 50, 55, 60}},
      {"tray flooding, feeds on", {{{"FLOOD_CALC", "Yes"}, {"ONS", "F1,F2"}}, {"FON(F1)", "FON(F2)"}}, {40, 50, 52, 55, 60}},
      {"packing flooding, feeds on", {{{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"ONS", "F1"}}, {"FON(F1)"}}, {40, 51, 52, 55, 60}},
      {"flooding of a sump", {{{"FLOOD_CALC", "Yes"}, {"STAGETYPE", "2"}, {"ONS", "F1"}}, {"FON(F1)"}}, {40, 55, 60}},
      {"panels, feeds on", {{{"NHYPASS", "3"}, {"ONS", "F1"}}, {"FON(F1)"}}, {40, 52, 55, 60}},
      {"panels of a reflux drum", {{{"NHYPASS", "3"}, {"STAGETYPE", "1"}, {"ONS", "F1"}}, {"FON(F1)"}}, {40, 52, 55, 60}},
      {"panels of a sump", {{{"NHYPASS", "3"}, {"STAGETYPE", "2"}, {"ONS", "F1"}}, {"FON(F1)"}}, {40, 55, 60}},
      {"panels, no feeds", {{{"NHYPASS", "6"}}}, {40, 55, 60}},
      {"power law", {{{"NR", "2"}, {"POW(1).NR", "2"}}}, {40, 53, 55, 60}},
      {"user reaction", {{{"NR", "2"}, {"RTYPE", "USERREACTION"}}}, {40, 54, 55, 60}},
      {"user kinetics routine", {{{"NR", "2"}, {"RTYPE", "USER"}}}, {40, 55, 60}},
      {"feed above", {{}, {"FAB(F1)"}}, {40, 55, 59, 60}},
      {"work vectors", {{{"NINT", "3"}, {"NREALB", "1"}}}, {36, 39, 40, 55, 60}},
      {"true components", {{}, {}, {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}}}, {41, 56, 61}},
      {"true components, subcooled", {{{"SCOPT", "Reflux"}}, {}, {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}}}, {41, 45, 56, 61}},
  };
  for (const auto& c : cases) {
    StageRun r(c.given);
    EXPECT_EQ(r.Problems(), Texts{}) << c.label;
    EXPECT_EQ(r.Chosen(), c.chosen) << c.label;
  }
  // NINT = 3 gives the set the members 1, 2 and 3, and statement 178 then runs once for each
  // member, hence three records.
  StageRun work(Given{{{"NINT", "3"}}});
  EXPECT_EQ(work.m().VQ_INTV_SET1.v().Integers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(work.Of(178).size(), 3u);
}

// A size of two thousand million must be turned down before anything is allocated from it. The
// refusal leaves the set empty, so statement 179, which loops over the work vector, has nothing to
// visit and leaves no record.
TEST_F(StageAssign, AnAbsurdWorkVectorIsRefusedWithItsReason) {
  StageRun r(Given{{{"NREAL", "2000000000"}}});
  const Texts problems = r.Problems();
  // Stops the test here if nothing was reported, since front() on an empty vector is undefined.
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("statement 37 assigns VQ_REALV_SET1"), std::string::npos) << problems.front();
  EXPECT_EQ(r.m().VQ_REALV_SET1.v().SetSize(), 0);
  EXPECT_TRUE(r.Of(179).empty());
}

// The settings handed to the sub-models chosen.
TEST_F(StageAssign, ChosenSubModelsTakeTheirSettings) {
  {
    // NHYPASS 7 selects the packing sub-model, so its method arrives there, and statement 278 must
    // not run.
    StageRun r(Given{{{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"PACK_FLOOD_CALC_METH", "Kister-Gill"}}});
    EXPECT_STREQ(r.m().PACK_FLOOD(1).FLOOD_CALC_METH.v(), "Kister-Gill");
    EXPECT_TRUE(r.Of(278).empty());
  }
  {
    StageRun r(Given{{{"FLOOD_CALC", "Yes"}, {"TRAY_FLOOD_CALC_METH", "Kister-Haas"}}});
    EXPECT_STREQ(r.m().TRAY_FLOOD(1).FLOOD_CALC_METH.v(), "Kister-Haas");
  }
  {
    // Three panels in a sump: the level given for panel 2 reaches LEVELPM0(2), and statement 280
    // is recorded three times, once per panel.
    StageRun r(Given{{{"NHYPASS", "3"}, {"STAGETYPE", "2"}, {"LEVELPM(2)", "0.7"}}});
    EXPECT_EQ(r.m().LEVELPM0(2).v(), 0.7);
    EXPECT_EQ(r.Of(280).size(), 3u);
  }
  // With NHYPASS 5 and the stage type left at its default, the panel levels are not handed down at
  // all.
  EXPECT_TRUE(StageRun(Given{{{"NHYPASS", "5"}}}).Of(280).empty());
  const struct {
    const char* phases;
    int nrty;  // 0: none assigned
  } users[] = {{"Vapor-Liquid", 2}, {"Vapor-Liquid-Liquid", 3}, {"Vapor-Liquid-FreeWater", 3}};
  for (const auto& u : users) {
    // The block name and stage number are set to unusual values, so that finding them in the user
    // sub-model proves they were passed down and are not its defaults.
    StageRun r(Given{{{"NR", "2"}, {"RTYPE", "USERREACTION"}, {"VALIDPHASES", u.phases}, {"BLOCKID", "B7"}, {"STAGENUMBER", "4"}}});
    VQ_USERREACTION& usr = r.m().USR(1);
    EXPECT_STREQ(usr.MODTYPE.v(), "TOWRIG") << u.phases;
    EXPECT_STREQ(usr.BLOCKID.v(), "B7") << u.phases;
    EXPECT_EQ(usr.STAGENUMBER.v(), 4) << u.phases;
    EXPECT_EQ(usr.NRTY.v(), u.nrty) << u.phases;
    // The phase choice decides which statement sets NRTY: 284 gives 2 for one liquid, 285 gives 3
    // for two liquids or free water.
    EXPECT_EQ(r.Of(u.nrty == 2 ? 284 : 285).size(), 1u) << u.phases;
  }
  // A user kinetics routine chooses neither kinetics sub-model and hands nothing down.
  StageRun user(Given{{{"NR", "2"}, {"RTYPE", "USER"}}});
  for (int n = 281; n <= 285; ++n) EXPECT_TRUE(user.Of(n).empty()) << n;
}

// Electrolyte cases: the decision, how the holdups and the temperature are held, the flashes.
TEST_F(StageAssign, TheChemistryDecidesTrueComponents) {
  const struct {
    const char* label;
    Given given;
    bool yes;
  } cases[] = {
      {"no chemistry", {{}}, false},
      {"chemistry <none>", {{}, {}, {{"CHEMISTRY", "<none>"}, {"TRUE-COMP", "Yes"}}}, false},
      {"chemistry, switch off", {{}, {}, {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "No"}}}, false},
      {"chemistry", {{}, {}, {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}}}, true},
      {"chemistry, two liquids",
       {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {}, {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}}},
       false},
  };
  for (const auto& c : cases) {
    StageRun r(c.given);
    VQ_STAGE& m = r.m();
    EXPECT_EQ(r.Problems(), Texts{}) << c.label;
    EXPECT_STREQ(m.TRUECOMPS.v(), c.yes ? "Yes" : "No") << c.label;
    // Statements 241 and 242 are the two branches of the decision, so exactly one of them runs in
    // each row.
    EXPECT_EQ(r.Of(241).size(), c.yes ? 1u : 0u) << c.label;
    EXPECT_EQ(r.Of(242).size(), c.yes ? 0u : 1u) << c.label;
    for (const char* comp : {"A", "B"}) {
      // With true components the holdups MC are left free and MCP keeps the initial values;
      // without them both are initial. Checking both variables catches a branch that changes the
      // wrong one.
      EXPECT_EQ(m.MC(comp).SPEC().v(), c.yes ? VQ_SPEC_FREE : VQ_SPEC_INITIAL) << c.label;
      EXPECT_EQ(m.MCP(comp).SPEC().v(), VQ_SPEC_INITIAL) << c.label;
      EXPECT_EQ(m.RATEELEC(comp).v(), 0.0) << c.label;
    }
    EXPECT_EQ(r.Of(245).size(), c.yes ? 1u : 0u) << c.label;
    if (c.yes) {
      // The chemistry's name is handed on with the prefix "Chemistry.", so the option GLYCOL
      // becomes Chemistry.GLYCOL.
      EXPECT_STREQ(m.CHEMID.v(), "Chemistry.GLYCOL");
      EXPECT_STREQ(m.CHEMISTRYNAME.v(), "Chemistry.GLYCOL");
      EXPECT_EQ(m.T.SPEC().v(), VQ_SPEC_INITIAL);
      EXPECT_STREQ(m.PEFLASH2(1).ValidPhases().v(), "Vapor-Liquid");
    }
  }
}

// The first round without chemistry sizes the plain flash; with the chemistry switched on, the
// next round's settings meet an electrolyte flash that the first pass has not made yet: the record
// is refused, the second pass makes the element, and the round after sets it.
TEST_F(StageAssign, ASettingBeforeItsFlashExistsIsRefusedThenMadeGood) {
  // This test drives the block itself instead of using StageRun, because it has to change the
  // chemistry between rounds and look at each round separately.
  FactoryMade<VQ_STAGE, STAGEFactory> block;
  VQ_STAGE& m = *block;
  m.ComponentList().SetComponents({"A", "B"});
  m.SetDims();
  UserOptions(m, {{"VALIDPHASES", "Vapor-Liquid"}});
  vq_runtime::BeginRound();
  m.ExecuteAssignments(1, 0);
  ASSERT_STREQ(m.TRUECOMPS.v(), "No");
  // In a VQ_StrSetValue text a double quote closes each member, so this is a set holding the
  // single name GLYCOL.
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("GLYCOL\""));
  m.ComponentList().SetOption("TRUE-COMP", VQ_StrSetValue("Yes\""));
  UserOptions(m, {{"VALIDPHASES", "Vapor-Liquid"}});
  // Logging starts after the plain first round, so the records below belong to the rounds run with
  // the chemistry on.
  vq_runtime::SetLogging(true);
  // Runs one round on a cleared log and returns, for statement 274 alone, whether the record was
  // accepted and its note. The results are copied out, so they survive the next clearing of the
  // log.
  auto round = [&] {
    vq_runtime::Log().clear();
    vq_runtime::BeginRound();
    m.ExecuteAssignments(1, 0);
    std::vector<std::pair<bool, std::string>> out;
    for (const auto& r : vq_runtime::Log())
      if (r.n == 274) out.push_back({r.accepted, r.note});
    return out;
  };
  const auto first = round();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FALSE(first[0].first);
  EXPECT_EQ(first[0].second, "no such element");
  ASSERT_NE(m.PEFLASH2.Find(1), nullptr);  // made by the second pass
  const auto second = round();
  // The log is shared by the whole runtime, so it is switched off and emptied before the checks
  // that could end the test early.
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(second[0].first);
  EXPECT_STREQ(m.PEFLASH2(1).ValidPhases().v(), "Vapor-Liquid");
}

// Both conditions matter: the first row connects the two outlets but is not external, and nothing
// must be joined. With both outlets connected, vapour (268) comes before liquid (269). The
// distillate's name changes to Out_LD when the liquid outlet is connected; vapour alone leaves
// "distl".
TEST_F(StageAssign, AnExternalCondenserFixesItsPortsAndConnectsTheDistillates) {
  const struct {
    const char* label;
    Sets sets;
    Texts connect;
    std::vector<int> connections;  // the statements that connected, in order
    const char* distillate;
  } cases[] = {
      {"not external", {}, {"OUT_LD", "OUT_VD"}, {}, "distl"},
      {"external, nothing connected", {{"ISEXTERNAL", "true"}}, {}, {}, "distl"},
      {"external, liquid distillate", {{"ISEXTERNAL", "true"}}, {"OUT_LD"}, {269}, "Out_LD"},
      {"external, vapour distillate", {{"ISEXTERNAL", "true"}}, {"OUT_VD"}, {268}, "distl"},
      {"external, both", {{"ISEXTERNAL", "true"}}, {"OUT_LD", "OUT_VD"}, {268, 269}, "Out_LD"},
  };
  for (const auto& c : cases) {
    StageRun r(Given{c.sets, c.connect});
    VQ_STAGE& m = r.m();
    EXPECT_EQ(r.Problems(), Texts{}) << c.label;
    std::vector<int> made;
    // A record whose attribute is CONNECTION marks a statement that joined a port, so this
    // collects the joins in the order they ran.
    for (const auto& rec : r.log)
      if (rec.attribute == "CONNECTION") made.push_back(rec.n);
    EXPECT_EQ(made, c.connections) << c.label;
    EXPECT_STREQ(m.DISTL_NAME.v(), c.distillate) << c.label;
    // The one row without options is the one that is not external, so a non-empty option list
    // stands for the condition.
    const bool external = !c.sets.empty();
    EXPECT_EQ(m.STAGETYPE.v(), external ? 1 : 0) << c.label;
    EXPECT_EQ(m.LIQIN.F.SPEC().v() == VQ_SPEC_FIXED, external) << c.label;
    EXPECT_EQ(m.VAPOUT.Z_REV("B").SPEC().v() == VQ_SPEC_FIXED, external) << c.label;
    // Because 269 runs after 268, looking at the last join is enough to know whether the liquid
    // was connected. The size test must come first, since back() on an empty vector is undefined.
    const bool liquid = external && made.size() != 0 && made.back() == 269;
    EXPECT_EQ(m.LIQDRAW.ConnectionSet().v().SetSize(), liquid ? 1 : 0) << c.label;
    // The next round lists the new draw among the stage's liquid draws.
    EXPECT_EQ(m.LIQDRAWS.v() >= "OUT_LD", liquid ? 1 : 0) << c.label;
  }
}

// Statements 271 to 273 each run once for forward flow and are skipped when REVERSEFLOW is true,
// so the limit checked on the last line is not imposed there.
TEST_F(StageAssign, ReverseFlowKeepsTheFlowsUnbounded) {
  StageRun forward(Given{{}});
  StageRun reverse(Given{{{"REVERSEFLOW", "true"}}});
  for (int n : {271, 272, 273}) {
    EXPECT_EQ(forward.Of(n).size(), 1u) << n;
    EXPECT_TRUE(reverse.Of(n).empty()) << n;
  }
  EXPECT_EQ(forward.m().FV_INP.Lower(), 0.0);
}

// Each heat option owns one statement, 286 to 291, and each is tried with no heat stream, with one
// arriving, and with one arriving and one leaving: eighteen runs in all.
TEST_F(StageAssign, TheHeatOptionSpecifiesTheDuty) {
  const struct {
    const char* option;
    int n;
    VQ_SpecType qr;
  } cases[] = {{"Constant duty", 286, VQ_SPEC_FIXED}, {"Constant temperature", 287, VQ_SPEC_FREE},
               {"LMTD", 288, VQ_SPEC_FREE},           {"Condensing", 289, VQ_SPEC_FREE},
               {"Evaporating", 290, VQ_SPEC_FREE},    {"Dynamic", 291, VQ_SPEC_FREE}};
  for (const auto& c : cases)
    for (const Texts& connect : {Texts{}, Texts{"IN_HS(H1)"}, Texts{"IN_HS(H1)", "OUT_HS"}}) {
      StageRun r(Given{{{"HEATOPT", c.option}}, connect});
      const std::string label = std::string(c.option) + " with " + std::to_string(connect.size()) + " connected";
      EXPECT_EQ(r.Of(c.n).size(), 1u) << label;
      // Heat arriving with nothing leaving: the balance gives the duty, after the option's choice.
      const bool balance = connect.size() == 1;
      EXPECT_EQ(r.Of(293).size(), balance ? 1u : 0u) << label;
      // Statement 293 frees QR after the option has chosen its specification. "Constant duty" is
      // the row where this shows: QR is fixed by 286, then freed when heat arrives with no outlet.
      // With OUT_HS connected as well, it stays fixed.
      EXPECT_EQ(r.m().QR.SPEC().v(), balance ? VQ_SPEC_FREE : c.qr) << label;
      // Statement 292 belongs to the "Dynamic" option alone, where TMED_OUT then holds an initial
      // value.
      EXPECT_EQ(r.Of(292).size(), c.n == 291 ? 1u : 0u) << label;
      if (c.n == 291) {
        EXPECT_EQ(r.m().TMED_OUT.SPEC().v(), VQ_SPEC_INITIAL);
      }
    }
}

// Three components are used instead of the default two, so an equal share is 1/3 and cannot be
// confused with a fixed 0.5.
TEST_F(StageAssign, FeedsAboveAndOnTheStageAreInitialised) {
  StageRun r(Given{{{"ONS", "F1,F2"}, {"EFFTYPE", "Murphree"}}, {"FAB(U1)"}, {}, {"A", "B", "C"}});
  VQ_STAGE& m = r.m();
  EXPECT_EQ(m.NONS.v(), 2);
  EXPECT_STREQ(m.ABOVES.v().String(0), "U1");
  EXPECT_DOUBLE_EQ(m.X_AB("C", "U1").v(), 1.0 / 3);
  EXPECT_DOUBLE_EQ(m.ZT_ON("A", "F2").v(), 1.0 / 3);
  EXPECT_EQ(m.P_RATON("F1").SPEC().v(), VQ_SPEC_FIXED);
  // Three components times two feeds give six records.
  EXPECT_EQ(r.Of(197).size(), 6u);  // each component, then each feed
  // Murphree efficiency with feeds on the stage: the hydraulics' vapour takes every component.
  EXPECT_EQ(m.COMPKOVEL.v().SetSize(), 3);
  EXPECT_DOUBLE_EQ(m.Y_HYT("B").v(), 1.0 / 3);
  // Murphree efficiency alone is not enough: without feeds on the stage the set stays empty.
  EXPECT_EQ(StageRun(Given{{{"EFFTYPE", "Murphree"}}}).m().COMPKOVEL.v().SetSize(), 0);
  // A fixed reactive holdup leaves its ratio free.
  StageRun held(Given{{{"MLR.SPEC", "Fixed"}}});
  // Fixing the holdup and its ratio together would specify the same quantity twice, so the liquid
  // ratio gives way while the vapour one stays fixed.
  EXPECT_EQ(held.m().LHOLD_RAT.SPEC().v(), VQ_SPEC_FREE);
  EXPECT_EQ(held.m().VHOLD_RAT.SPEC().v(), VQ_SPEC_FIXED);
  // Two liquids: their compositions over the component list; subcooling's only with SCOPT.
  StageRun two(Given{{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {}, {}, {"A", "B", "C"}});
  EXPECT_DOUBLE_EQ(two.m().XM2("C").v(), 1.0 / 3);
  EXPECT_EQ(two.m().COMPSUB.v().SetSize(), 0);
  // The default two components give 1/2 each once subcooling is asked for; the run above, without
  // SCOPT, left that set empty.
  EXPECT_EQ(StageRun(Given{{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"SCOPT", "Reflux"}}}).m().X2S("A").v(), 0.5);
}

// The list functions -------------------------------------------------------------------------

class StageLists : public LeakGuarded {
 protected:
  // The base is set up before the block is made, and TearDown releases the block before the base
  // finishes, so the block's whole life lies inside the guarded span. No assignments are run here,
  // so the sets hold just what each test puts in them.
  void SetUp() override {
    LeakGuarded::SetUp();
    block = std::make_unique<FactoryMade<VQ_STAGE, STAGEFactory>>();
    m().ComponentList().SetComponents({"A", "B"});
    m().SetDims();
  }
  void TearDown() override {
    block.reset();
    LeakGuarded::TearDown();
  }
  // The first star opens the unique_ptr, the second the FactoryMade holder. Calling this after
  // TearDown has reset the block would dereference null.
  VQ_STAGE& m() { return **block; }
  static void Put(VQ_REALVARIABLE& v, double x) { v.SetCurrentValue(x); }
  // Replaces the set's members with those in the text, where each name must be closed by a double
  // quote, as in D3"D1".
  void Members(VQ_Set& set, const char* text) {
    VQ_StrSetValue value(text);
    set.SetMembers(value);
  }
  // A port has a component list of its own, so it needs names and SetDims before Z can be indexed
  // by component.
  VQ_MATERIALPORT& Connect(VQ_VQ_MOMATERIALPORT& p, const char* name) {
    auto& port = static_cast<VQ_MATERIALPORT&>(*p.Connect(name));
    port.ComponentList().SetComponents({"A", "B"});
    port.SetDims();
    return port;
  }
  std::unique_ptr<FactoryMade<VQ_STAGE, STAGEFactory>> block;
};

// These macros are handed to VQ_STAGE_LISTS, which applies them to its rows. They rely on locals
// named s, i and h at the point of use, ignore ROW, and carry their own semicolon. The function's
// number is printed on failure, since a bare 0.0 would not tell which row went wrong.
#define EXPECT_PLAIN_EMPTY(N, ROW) EXPECT_EQ(s.Sigma##N(), 0.0) << #N;
#define EXPECT_AT_EMPTY(N, ROW) EXPECT_EQ(s.Sigma##N(i), 0.0) << #N;
// Position -1 asks for the minimum itself, and over an empty set the search never moves from its
// starting value, DBL_MAX.
#define EXPECT_MIN_EMPTY(N, ROW) EXPECT_EQ(s.Min##N(h, -1, 0.0), DBL_MAX) << #N;

TEST_F(StageLists, EveryListOverEmptySetsIsZeroAndEveryMinimumTheLargestDouble) {
  VQ_STAGE& s = m();
  VQ_StrSetValue one("A\"");
  VQ_StringSetIter i(one);
  // An iterator stands on no member until Next has been called, so it is moved onto "A" before the
  // functions read it.
  ASSERT_TRUE(i.Next());
  // An empty set still needs its kind, so the integer kind is named here for the integer iterator
  // made from it.
  VQ_SetValue none(static_cast<unsigned short>(WVValue::kIntSet));
  VQ_IntegerSetIter h(none);
  // The component list is empty too, so even the lists over it add nothing.
  s.ComponentList().SetComponents({});
  // The second and third kinds of row both take a string iterator, so they share one macro.
  VQ_STAGE_LISTS(EXPECT_PLAIN_EMPTY, EXPECT_AT_EMPTY, EXPECT_AT_EMPTY, EXPECT_MIN_EMPTY)
  EXPECT_EQ(s.Sigma139149696(i), 0.0);
  EXPECT_STREQ(i.v(), "A");  // the loop's iterator stays where it stood
}

// D1 is listed and connected, D2 is connected but not listed, and D3 is listed but not connected.
// Each sum below therefore shows which of the two sets, or their overlap, it runs over.
TEST_F(StageLists, DrawsListedAndConnectedMeetInTheIntersection) {
  VQ_STAGE& s = m();
  VQ_MATERIALPORT& d1 = Connect(s.LIQDRAW, "D1");
  VQ_MATERIALPORT& d2 = Connect(s.LIQDRAW, "D2");
  Members(s.LIQDRAWS, "D3\"D1\"");  // D3 is listed but not connected
  Put(s.FL_OVER("D1"), 2.0);
  Put(s.FL_OVER("D3"), 5.0);
  Put(d1.F, 3.0);
  Put(d2.F, 4.0);
  Put(d1.Z("A"), 0.25);
  Put(d2.Z("A"), 0.5);
  VQ_StrSetValue components("A\"B\"");
  VQ_StringSetIter i(components);
  ASSERT_TRUE(i.Next());
  EXPECT_EQ(s.Sigma138430696(i), 2.0 * 0.25);       // FL_OVER(D1) * D1.Z(A) alone
  // Both sums come to 7 but from different data: FL_OVER gives 2 + 5 over D1 and D3, while the
  // ports' own flows give 3 + 4 over D1 and D2.
  EXPECT_EQ(s.Sigma139055480(), 7.0);               // the listed draws, D3 included
  EXPECT_EQ(s.Sigma139058680(), 7.0);               // the connected draws' flows
  EXPECT_EQ(s.Sigma138426056(i), 3.0 * 0.25 + 4.0 * 0.5);
  EXPECT_EQ(s.Sigma138426056(i), s.Sigma139169216(i));  // one list, two occurrences
  EXPECT_STREQ(i.v(), "A");
}

// The comparisons are exact, so the expected expressions repeat the order of the additions;
// rounding can make another order differ in the last bit.
TEST_F(StageLists, FloorsHeatsAndGenerationRates) {
  VQ_STAGE& s = m();
  Members(s.ABOVES, "U1\"U2\"");
  Members(s.ONS, "F1\"");
  const double eps = 1e-05;
  (*s.EPS).SetCurrentValue(eps);
  Put(s.FV_AB("U1"), 2.0);
  Put(s.FV_AB("U2"), 1.0);
  Put(s.HV_AB("U1"), 3.0);
  Put(s.HV_AB("U2"), 5.0);
  Put(s.Y_AB("B", "U1"), 0.0);
  Put(s.Y_AB("B", "U2"), 0.5);
  Put(s.GEN_AB("A", "U2"), 0.125);
  Put(s.GEN_AB("B", "U2"), 0.25);
  Put(s.FV_ON("F1"), 6.0);
  Put(s.Y_ON("B", "F1"), 0.75);
  // Added in the set's order, each as summand + sum: (U2's) + ((U1's) + 0).
  EXPECT_EQ(s.Sigma139356144(), (1.0 + eps) * 5.0 + ((2.0 + eps) * 3.0 + 0.0));
  // The same heat sum without the small floor EPS on the flows: 1 * 5 + 2 * 3 = 11, against 11
  // plus 8 * EPS above.
  EXPECT_EQ(s.Sigma139355784(), 1.0 * 5.0 + (2.0 * 3.0 + 0.0));
  VQ_StrSetValue components("B\"");
  VQ_StringSetIter b(components);
  ASSERT_TRUE(b.Next());
  // U1 holds no B, so its floored flow adds nothing and what remains is (1 + EPS) * 0.5.
  EXPECT_EQ(s.Sigma139353024(b), (1.0 + eps) * 0.5 + ((2.0 + eps) * 0.0 + 0.0));
  EXPECT_EQ(s.Sigma139148216(b), 6.0 * 0.75);
  EXPECT_EQ(s.Sigma138744992(b), 0.75);
  EXPECT_EQ(s.Sigma139352984(b), 3.0);  // reads no component
  VQ_StrSetValue feeds("U2\"");
  VQ_StringSetIter u2(feeds);
  ASSERT_TRUE(u2.Next());
  EXPECT_EQ(s.Sigma139402728(u2), 0.375);  // GEN_AB over the components, at feed U2
}

// A pump-around name that is no connection of FON adds nothing and makes no port.
TEST_F(StageLists, PumpAroundsWithoutAConnectionAddNothing) {
  VQ_STAGE& s = m();
  // P1 is given a third component, C, which the stage itself lacks, so the sum over components
  // shows whose list it follows.
  auto& p1 = static_cast<VQ_MATERIALPORT&>(*s.FON.Connect("P1"));
  p1.ComponentList().SetComponents({"A", "B", "C"});
  p1.SetDims();
  Members(s.PUMPAB, "X\"P1\"");
  Put(p1.F, 4.0);
  Put(p1.H, 2.0);
  Put(p1.Z("A"), 0.5);
  Put(p1.Z("B"), 0.0);
  Put(p1.Z("C"), 0.25);
  VQ_StrSetValue one("A\"");
  // This iterator is deliberately usable without a call to Next: the sum checked with it runs over
  // P1's components and does not depend on where i stands.
  VQ_StringSetIter i(one);
  EXPECT_EQ(s.Sigma139310744(), 4.0);
  EXPECT_EQ(s.Sigma139150376(), 8.0);
  EXPECT_EQ(s.Sigma139149696(i), 4.0 * 0.25 + (4.0 * 0.0 + (4.0 * 0.5 + 0.0)));  // over P1's own components
  EXPECT_EQ(s.FON.FindConnectionPort("X"), nullptr);
  EXPECT_EQ(s.FON.CONNECTION.Find("X"), nullptr);
}

// The items are HT_BACKUPM / HT, here 0.3, 0.1 and 0.1 for panels 1 to 3. With -1 the function
// returns the smallest item. With a position from 0 to 2 it returns 1 if the item there equals x
// and 0 if not, so position 2 is panel 3. A position outside the set gives DBL_MAX.
TEST_F(StageLists, TheMinimumAndItsPositions) {
  VQ_STAGE& s = m();
  VQ_IntSetValue panels(1, 3);
  s.HYPASS.SetMembers(panels);
  Put(s.HT, 2.0);
  Put(s.HT_BACKUPM(1), 0.6);
  Put(s.HT_BACKUPM(2), 0.2);
  Put(s.HT_BACKUPM(3), 0.2);
  VQ_IntegerSetIter h(panels);
  // Written as the same division the function performs, so that the exact comparison can succeed.
  const double low = 0.2 / 2.0;
  const struct {
    int n;
    double x, result;
  } cases[] = {{-1, 0.0, low},
               {0, 0.3, 1.0},
               {0, low, 0.0},                         // position 0 alone is looked at
               {1, low, 1.0},
               {2, low, 1.0},                         // both positions of the minimum answer
               {1, std::nextafter(low, 1.0), 0.0},    // exact comparison
               {3, low, DBL_MAX},
               {-2, low, DBL_MAX}};
  for (const auto& c : cases) EXPECT_EQ(s.Min139141256(h, c.n, c.x), c.result) << c.n << " " << c.x;
  EXPECT_EQ(s.Min139144896(h, -1, 0.0), s.Min139143456(h, -1, 0.0));
  // No guard on HT: infinite items, none below the start, and a NaN where the backup is zero too,
  // which wins.
  Put(s.HT, 0.0);
  EXPECT_EQ(s.Min139143936(h, -1, 0.0), DBL_MAX);
  // The item at position 1 is 0.2 / 0, which is infinity and equals HUGE_VAL.
  EXPECT_EQ(s.Min139143936(h, 1, HUGE_VAL), 1.0);
  Put(s.HT_BACKUPM(3), 0.0);
  // A NaN is not equal even to itself, so the result has to be tested with isnan.
  EXPECT_TRUE(std::isnan(s.Min139143936(h, -1, 0.0)));
  // The values grow with the panel number, giving 0.5 + 1 + 1.5 = 3 and 2 + 4 + 6 = 12, so a panel
  // left out changes the sum.
  for (int panel = 1; panel <= 3; ++panel) {
    Put(s.VLP(panel), 0.5 * panel);
    Put(s.QL_OUTM(panel), 2.0 * panel);
  }
  EXPECT_EQ(s.Sigma139292024(), 1.5 + (1.0 + (0.5 + 0.0)));
  EXPECT_EQ(s.Sigma139293304(), 6.0 + (4.0 + (2.0 + 0.0)));
}

}  // namespace stage_assign_test
}  // namespace
