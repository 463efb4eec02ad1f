// The refinery-column stage: registration and life cycle, its assignments run by the driver's
// host (order and numbering, the sub-models the options choose, panels, duty, starting
// compositions), the writes to sub-models that do not exist yet, sizes from the user, and the
// reverse-flow external.
#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/column/stagekrd/stagekrd.h"
#include "relief_support.h"

// Checks one refinery-column stage from registration through its assignment rounds to the copy of
// its values. Most tests hand option texts and connections to KrdRun, let the host run the rounds,
// and then read the problems, the records per statement number and the stage itself. Held turns
// the sub-model arrays into one comparable set, using the table of set and array pairs that the
// registration test also walks. Tests of a single call use Records on a bare stage instead,
// because the host's repeated rounds would hide what the first call lacks.
extern "C" VQ_Container* STAGEKRDFactory();

namespace {
namespace stagekrd_test {

using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Krd = VQ_STAGEKRD;

// Adds no state of its own, so each test makes the stages it needs and no order between tests
// matters.
class StageKrd : public LeakGuarded {};

using Given = HostGiven;
// One stage made by the library's factory and run by the host, with the records of its last
// assignment round.
using KrdRun = RecordedRun<Krd, STAGEKRDFactory>;

// Keeps the order of Properties(), so a position in the result is the position of registration.
Texts NamesOf(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* t : c.Properties()) out.push_back(t->Name());
  return out;
}
// A name that is absent gives names.size(), which is no valid index into the list.
std::size_t At(const Texts& names, const char* name) {
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The fourteen sub-model arrays, by their sets, in declaration order.
struct SubModel {
  // Used twice: to find the array with Child, and to build the name of its set as "VQ_" + name +
  // "_SET1".
  const char* name;
  // A pointer to member, so that one table serves whichever stage it is applied to.
  VQ_INTEGERSET Krd::*set;
};
// The order is part of the test: the registration test compares entry k with the k-th pair of
// names after OUT_HS, so a new sub-model must be entered here at its place of declaration.
const SubModel kSubModels[] = {
    {"PFLASH2", &Krd::VQ_PFLASH2_SET1},       {"PFLASH2EQ", &Krd::VQ_PFLASH2EQ_SET1},
    {"PFLASH2W", &Krd::VQ_PFLASH2W_SET1},     {"PFLASH2WEQ", &Krd::VQ_PFLASH2WEQ_SET1},
    {"PVAPOUT", &Krd::VQ_PVAPOUT_SET1},       {"PVAPOUT2", &Krd::VQ_PVAPOUT2_SET1},
    {"PLIQOUT", &Krd::VQ_PLIQOUT_SET1},       {"TRAY_FLOOD", &Krd::VQ_TRAY_FLOOD_SET1},
    {"PACK_FLOOD", &Krd::VQ_PACK_FLOOD_SET1}, {"PVAPHYT", &Krd::VQ_PVAPHYT_SET1},
    {"PFLASH2AB", &Krd::VQ_PFLASH2AB_SET1},   {"PFLASH2WAB", &Krd::VQ_PFLASH2WAB_SET1},
    {"PFLASH2ON", &Krd::VQ_PFLASH2ON_SET1},   {"PFLASH2WON", &Krd::VQ_PFLASH2WON_SET1},
};

// The sub-model arrays that hold elements after the host's rounds, each with its count.
std::set<std::string> Held(Krd& m) {
  // An array is listed when its set has members or when it has elements, so a mismatch between the
  // two shows up. With no feeds above, PFLASH2AB has a filled set but no element for lack of a
  // feed, and appears as "PFLASH2AB*0"; with F1 and F2 it is "PFLASH2AB*2".
  std::set<std::string> out;
  for (const SubModel& s : kSubModels) {
    // The cast is to a reference, so a child that is not a VQ_Matrix throws instead of being
    // counted as empty.
    const int n = dynamic_cast<VQ_Matrix&>(*m.Child(s.name)).Size();
    if (SizeOfSet((m.*s.set).v()) != 0 || n != 0) out.insert(std::string(s.name) + "*" + std::to_string(n));
  }
  return out;
}

TEST_F(StageKrd, RegistersEveryMemberOnceWithItsSetBeforeItsArray) {
  // Built with false, the stage registers nothing until Construct() is called, which lets the test
  // see the list both empty and full.
  Krd off(false);
  EXPECT_TRUE(off.Properties().empty());
  off.Construct();
  const Texts names = NamesOf(off);
  // An ASSERT, because the checks below index the list at fixed positions.
  ASSERT_EQ(names.size(), 336u);
  int globals = 0, externals = 0, kinds = 0;
  for (const VQ_Type* t : off.Properties()) {
    globals += std::string(t->KindName()) == "global";
    externals += std::string(t->KindName()) == "external";
    // A member that is no port has a negative kind. The 12 counted here are the ports whose
    // directions the next test lists.
    kinds += t->PortKind() >= 0;
  }
  EXPECT_EQ(globals, 30);
  EXPECT_EQ(externals, 1);
  EXPECT_EQ(kinds, 12);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 6), (Texts{"DEL_PL", "DEL_PU", "DEL_VL", "DEL_VU", "DELTA_T", "EPS"}));
  // The order expected is the 30 globals at indices 0 to 29, the one external at 30 and the
  // stage's own members from 31 on.
  EXPECT_EQ(names[30], "REVERSEFLOW");
  EXPECT_EQ(names[31], "TIMESCALER");
  const std::size_t f_out = At(names, "F_OUT");
  // Each set must stand directly before the array it sizes: VQ_INTV_SET1 before INTV, and so on
  // for the four work vectors.
  EXPECT_EQ(Texts(names.begin() + f_out, names.begin() + f_out + 10),
            (Texts{"F_OUT", "VQ_INTV_SET1", "INTV", "VQ_REALV_SET1", "REALV", "VQ_INTBV_SET1", "INTBV", "VQ_REALBV_SET1",
                   "REALBV", "FAB"}));
  const std::size_t out_hs = At(names, "OUT_HS");
  // OUT_HS itself and 14 pairs of set and array make 1 + 28 = 29 names, so nothing may be
  // registered after the last sub-model. This also keeps the indices of the loop below in range.
  ASSERT_EQ(out_hs + 29, names.size());
  // For k = 0 the set is at out_hs + 1 and its array at out_hs + 2; for k = 13 they are at out_hs
  // + 27 and out_hs + 28, the last name.
  for (std::size_t k = 0; k < 14; ++k) {
    EXPECT_EQ(names[out_hs + 1 + 2 * k], std::string("VQ_") + kSubModels[k].name + "_SET1");
    EXPECT_EQ(names[out_hs + 2 + 2 * k], kSubModels[k].name);
  }
}

TEST_F(StageKrd, PortsCarryTheirDirectionAndKind) {
  Krd c;
  const struct {
    const char* name;
    VQ_Direction direction;
    int kind;
  } ports[] = {{"VAPDRAW", VQ_DIR_OUTLET, 0}, {"LIQDRAW", VQ_DIR_OUTLET, 0}, {"RELIEF", VQ_DIR_OUTLET, 0},
               {"FAB", VQ_DIR_INLET, 0},      {"FON", VQ_DIR_INLET, 0},      {"IN_LIQ", VQ_DIR_INLET, 0},
               {"OUT_LIQ", VQ_DIR_OUTLET, 0}, {"OUT_WD", VQ_DIR_OUTLET, 0},  {"IN_VAP", VQ_DIR_INLET, 0},
               {"OUT_VAP", VQ_DIR_OUTLET, 0}, {"IN_HS", VQ_DIR_INLET, 2},    {"OUT_HS", VQ_DIR_OUTLET, 2}};
  for (const auto& p : ports) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(c.Child(p.name)->Direction(), p.direction);
    EXPECT_EQ(c.Child(p.name)->PortKind(), p.kind);
  }
  // A member that is no port serves as the contrast: it has no direction.
  EXPECT_EQ(c.Child("MC")->Direction(), VQ_DIR_NONE);
}

// Descriptions are registered as written, the odd ones included.
TEST_F(StageKrd, DescriptionsAreRegisteredAsWritten) {
  Krd c;
  const struct {
    const char* name;
    const char* description;
  } cases[] = {{"Q", "Actual duty "},
               {"T", "Temperature"},
               {"T_STAGE", "Temperature"},
               {"TAMB", "Ambient Temperature"},
               {"F_MAX", "Flow rate upper limit (kmol/hr)"},
               {"HL_EQ", "Equilibrium liquid Molar enthalpy"},
               {"MWL2_EQ", "Equilibrium Liquid 2 molecular weight"},
               {"NHYPASS", "KOVEL Hydraulics Option"},
               {"UENV", "Heat trans. coeff. for heat transfer to environment"},
               {"FMV_OUT", "Total mass flow rate of vapor leaving the stage"},
               {"FLOOD_CALC", "Perform flooding calculations for simple trays"}};
  // The comparison is exact, so the blank at the end of "Actual duty " counts, and T and T_STAGE
  // may share one text.
  for (const auto& k : cases) EXPECT_STREQ(c.Child(k.name)->Description(), k.description) << k.name;
  int described = 0;
  // Goes through the 30 globals and counts those with a description; adding or removing one
  // changes the 7 expected below.
  for (const char* g : {"DEL_PL", "DEL_PU", "DEL_VL", "DEL_VU", "DELTA_T", "EPS", "F_MAX", "F_MIN", "GLOBALTIMESCALER",
                        "LARGE", "ONE", "P_MAX", "P_MIN", "PI", "T_MAX", "T_MIN", "TAMB", "UCF1", "UCF12", "UCF13",
                        "UCF18", "UCF2", "UCF6", "UCF8", "UEC1", "UEC4", "UEC6", "UEC7", "V_HEEL", "ZERO"})
    described += c.Child(g)->Description() != nullptr;
  EXPECT_EQ(described, 7);
  // A missing description must be a null pointer, not an empty string, so code that prints one has
  // to test for null first.
  for (const char* none : {"REVERSEFLOW", "ONEDUM", "HYPASS", "DP_RHO", "MWS", "FV_OUT_EQ", "IN_LIQ", "PFLASH2"})
    EXPECT_EQ(c.Child(none)->Description(), nullptr) << none;
}

TEST_F(StageKrd, IdentityAndDerivation) {
  Krd c;
  EXPECT_STREQ(Krd::VQ_ContainerId(), "Model STAGEKRD\tV8.8");
  EXPECT_STREQ(c.VQ_DefaultDESCRIPTION(), Krd::VQ_ContainerId());
  // The match ignores letter case but needs the whole identifier, version part included: the bare
  // "Model STAGEKRD" is refused, and so is another model's name with the same version.
  EXPECT_TRUE(c.ContainerDerivesFrom("model stagekrd\tv8.8"));
  EXPECT_FALSE(c.ContainerDerivesFrom("Model STAGEKRD"));
  EXPECT_FALSE(c.ContainerDerivesFrom("Model STAGE\tV8.8"));
  // No equations have been set up at this point, and both calls must still return 0 when given a
  // null pointer and zeros.
  EXPECT_EQ(c.Residuals(nullptr, 0, 0), 0);
  EXPECT_EQ(c.Jacobian(nullptr, 0, 0), 0);
  // Dereferencing a stage yields that same object, not a copy.
  EXPECT_EQ(&*c, &c);
}

// Without memory the factory constructs nothing and hands back null; with it, one reference.
TEST_F(StageKrd, TheFactoryGivesNullWithoutMemory) {
  VQ_Container* made = nullptr;
  // The result leaves through the captured pointer; the 0 returned by the lambda plays no part in
  // the check.
  WithAllocationFailing(1, [&] {
    made = STAGEKRDFactory();
    return 0;
  });
  EXPECT_EQ(made, nullptr);
  made = STAGEKRDFactory();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Properties().size(), 336u);
  // Hands back the reference the factory gave, so made must not be used after this.
  made->Release();
}

TEST_F(StageKrd, DefaultsRunInNumberOrderBetweenTheTwoPasses) {
  KrdRun r(Given{});
  EXPECT_EQ(r.Problems(), Texts{});
  // No draws, panels, feeds or work vectors; the top stage of three, with constant duty.
  const std::vector<int> expected = Join({Range(1, 77), Range(80, 124), {130, 131}, Range(134, 152),
                                          {157, 166, 177, 178}, Range(181, 203), {218}, Range(32, 49)});
  // Pass 0 runs the statements in rising order up to 218, then pass 1 repeats 32 to 49 alone,
  // which is why that range closes the expected list a second time. The comparison covers order as
  // well as presence.
  EXPECT_EQ(r.Numbers(), expected);
  for (int n = 32; n <= 49; ++n) {
    // Must be an ASSERT, since the two records are indexed right after it: the first belongs to
    // pass 0, the second to pass 1.
    ASSERT_EQ(r.Of(n).size(), 2u) << n;
    EXPECT_EQ(r.Of(n)[0]->pass, 0) << n;
    EXPECT_EQ(r.Of(n)[1]->pass, 1) << n;
  }
  // Every record carries the two arguments of the round, 1 and 0 here, and none of the writes was
  // refused.
  for (const auto& rec : r.log) EXPECT_TRUE(rec.a == 1 && rec.b == 0 && rec.accepted) << rec.n << " " << rec.target;
  Krd& m = r.m();
  EXPECT_EQ((*m.PI).v(), 3.141593);
  EXPECT_EQ((*m.DEL_VU).v(), -0.005);
  EXPECT_EQ(m.DEL_VL2.v(), -0.005);
  EXPECT_EQ(m.TIMESCALER.v(), 3600.0);
  EXPECT_EQ(m.TL_OUT.LOWER().v(), -253.15);
  EXPECT_EQ(m.MC("B").SPEC().v(), VQ_SPEC_INITIAL);
  // This is stage 1 of 3, so the liquid entering from above has its composition fixed, while the
  // vapour from the stage below stays free.
  EXPECT_EQ(m.IN_LIQ.Z("A").SPEC().v(), VQ_SPEC_FIXED);
  EXPECT_EQ(m.IN_VAP.Z("A").SPEC().v(), VQ_SPEC_FREE);
  EXPECT_STREQ(m.LIQUIDHEAD.v(), "No");
  EXPECT_EQ(Held(m), (std::set<std::string>{"PFLASH2*1", "PFLASH2AB*0", "PFLASH2ON*0"}));
}

TEST_F(StageKrd, TheBaseTakesOneLessAndRecordsCarryBThenA) {
  const AssignmentCall call = CallAssignments<Krd, STAGEKRDFactory>(7, 3);
  EXPECT_TRUE(call.baseResult);
  // The arguments 7 and 3 differ so that a swap would show. Collecting the pairs in a set leaves
  // one entry only if all records carry the same pair.
  EXPECT_EQ(call.pairs, (std::set<std::pair<unsigned, unsigned>>{{3, 7}}));
}

// The sub-model arrays holding elements after the host's rounds, with their element counts.
TEST_F(StageKrd, OptionsChooseTheSubModels) {
  // Each case states only the options that depart from the defaults. A thermal efficiency replaces
  // the plain flash by its EQ form and adds an outlet model for the phase named. FEEDVALIDPHASES
  // picks the flashes of the feeds independently of VALIDPHASES, which is why PFLASH2 stays in the
  // free-water feed case.
  const struct {
    const char* label;
    Given given;
    std::set<std::string> held;
  } cases[] = {
      {"free water, vapour efficiency",
       {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}}},
       {"PFLASH2WEQ*1", "PVAPOUT*1", "PFLASH2AB*0", "PFLASH2ON*0"}},
      {"letter case", {{{"VALIDPHASES", "vapor-liquid"}, {"THERMALEFFTYPE", "VAPOR"}}},
       {"PFLASH2EQ*1", "PVAPOUT*1", "PFLASH2AB*0", "PFLASH2ON*0"}},
      {"free water, none", {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}}, {"PFLASH2W*1", "PFLASH2AB*0", "PFLASH2ON*0"}},
      {"liquid efficiency", {{{"THERMALEFFTYPE", "Liquid"}}}, {"PFLASH2EQ*1", "PLIQOUT*1", "PFLASH2AB*0", "PFLASH2ON*0"}},
      {"three phases", {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}}, {"PFLASH2AB*0", "PFLASH2ON*0"}},
      {"feeds above and on, two phases",
       {{{"ONS", "G1"}}, {"FAB(F1)", "FAB(F2)", "FON(G1)"}},
       {"PFLASH2*1", "PVAPOUT2*1", "PFLASH2AB*2", "PFLASH2ON*1"}},
      {"feeds above and on, free water",
       {{{"ONS", "G1"}, {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"FAB(F1)", "FON(G1)"}},
       {"PFLASH2*1", "PVAPOUT2*1", "PFLASH2WAB*1", "PFLASH2WON*1"}},
      {"Murphree", {{{"EFFTYPE", "Murphree"}}}, {"PFLASH2*1", "PVAPHYT*1", "PFLASH2AB*0", "PFLASH2ON*0"}},
  };
  for (const auto& c : cases) {
    KrdRun r(c.given);
    EXPECT_EQ(r.Problems(), Texts{}) << c.label;
    // Whole sets are compared, so a sub-model too many fails the case just as a missing one does.
    EXPECT_EQ(Held(r.m()), c.held) << c.label;
  }
}

// Panels, flooding and the stage's place in the column choose the flooding model and the
// hydraulic vapour; the hydraulic vapour's components come with it.
TEST_F(StageKrd, PanelsFloodingAndPlaceChooseTheHydraulics) {
  // The values are the stage numbers handed to the host, and Last = 3 fits its default of three
  // stages.
  enum Place { First = 1, Inner = 2, Last = 3 };
  // PVAPHYT appears for 3 and 6 panels whatever the other options, and for 0 or 7 only with
  // flooding on. The flooding model itself, TRAY_FLOOD for 0 and PACK_FLOOD for 7, is left out on
  // the last stage, though PVAPHYT stays there.
  const struct {
    int panels;
    bool flooding;
    Place place;
    std::set<std::string> held;
  } cases[] = {
      {0, false, Inner, {}},
      {0, true, First, {"TRAY_FLOOD*1", "PVAPHYT*1"}},
      {0, true, Inner, {"TRAY_FLOOD*1", "PVAPHYT*1"}},
      {0, true, Last, {"PVAPHYT*1"}},
      {3, false, Inner, {"PVAPHYT*1"}},
      {3, true, First, {"PVAPHYT*1"}},
      {3, true, Last, {"PVAPHYT*1"}},
      {6, false, Last, {"PVAPHYT*1"}},
      {6, true, Inner, {"PVAPHYT*1"}},
      {7, false, Inner, {}},
      {7, true, First, {"PACK_FLOOD*1", "PVAPHYT*1"}},
      {7, true, Inner, {"PACK_FLOOD*1", "PVAPHYT*1"}},
      {7, true, Last, {"PVAPHYT*1"}},
  };
  for (const auto& c : cases) {
    const std::string label = "NHYPASS " + std::to_string(c.panels) + (c.flooding ? " flooding" : "") + " stage " +
                              std::to_string(c.place);
    KrdRun r(Given{{{"NHYPASS", std::to_string(c.panels)},
                    {"FLOOD_CALC", c.flooding ? "Yes" : "No"},
                    {"STAGENUMBER", std::to_string(c.place)}}});
    EXPECT_EQ(r.Problems(), Texts{}) << label;
    std::set<std::string> held = Held(r.m());
    // Takes out the three entries that every case here has from the default options, leaving what
    // panels, flooding and place decide.
    held.erase("PFLASH2*1");
    held.erase("PFLASH2AB*0");
    held.erase("PFLASH2ON*0");
    EXPECT_EQ(held, c.held) << label;
    const bool hydraulic = c.held.count("PVAPHYT*1") != 0;
    EXPECT_EQ(SizeOfSet(r.m().COMPKOVEL.v()), hydraulic ? 2 : 0) << label;
    // Statement 176 writes one record per component, so with two components it has either 2
    // records or none.
    EXPECT_EQ(r.Of(176).size(), hydraulic ? 2u : 0u) << label;
    EXPECT_EQ(SizeOfSet(r.m().HYPASS.v()), c.panels) << label;
  }
}

TEST_F(StageKrd, PanelsAreInitialisedAndTheirLevelsCarriedOver) {
  // Only panel 2 gets a level from the user. The carry-over must bring that 0.7 to LEVELPM0(2),
  // while panels 1 and 3 carry over the levels they already had.
  KrdRun r(Given{{{"NHYPASS", "3"}, {"STAGENUMBER", "2"}, {"LEVELPM(2)", "0.7"}}});
  ASSERT_EQ(r.Problems(), Texts{});
  Krd& m = r.m();
  EXPECT_EQ(m.HYPASS.v().Integers(), (std::vector<int>{1, 2, 3}));
  for (int n = 125; n <= 133; ++n) {
    // Statements 130 and 131 also run on a stage without panels, so they do not follow the
    // one-record-per-panel count.
    if (n == 130 || n == 131) continue;
    EXPECT_EQ(r.Of(n).size(), 3u) << n;
  }
  ASSERT_EQ(r.Of(216).size(), 3u);
  EXPECT_EQ(m.LEVELPM0(2).v(), 0.7);
  EXPECT_EQ(m.LEVELPM0(1).v(), m.LEVELPM(1).v());
  EXPECT_EQ(m.LEVELPM0(3).SPEC().v(), VQ_SPEC_FIXED);
  EXPECT_EQ(m.HT_WEIRM(3).v(), 0.05);
  // No carry-over on the last stage, with a total draw, or from five panels up.
  const Sets without[] = {{{"NHYPASS", "3"}, {"STAGENUMBER", "3"}},
                          {{"NHYPASS", "3"}, {"STAGENUMBER", "2"}, {"TOTALLIQDRAW", "Yes"}},
                          {{"NHYPASS", "5"}, {"STAGENUMBER", "2"}},
                          {{"NHYPASS", "0"}, {"STAGENUMBER", "2"}}};
  for (const Sets& s : without) {
    KrdRun w(Given{s});
    EXPECT_TRUE(w.Of(216).empty()) << s.back().first << "=" << s.back().second;
    // Statement 132 still runs once per panel, which shows that in the first three cases the
    // panels exist and only the carry-over is held back.
    EXPECT_EQ(w.Of(132).size(), static_cast<std::size_t>(SizeOfSet(w.m().HYPASS.v())));
  }
}

// On a stage's first call ABOVES is still empty when pass 0 sizes the sets; pass 1, after
// statement 157 has copied the connections of FAB, gives PVAPOUT2 its element.
TEST_F(StageKrd, TheFeedsAboveReachTheirVapourOnlyInTheSecondPassOfTheFirstCall) {
  Krd m;
  m.FAB.CreateConnectionPort("F1", 0);
  // A record reads as number, target and value. Statements that run in both passes also carry /0
  // or /1 after the target for the pass.
  const Texts records = Records(m, {}, {"A", "B"});
  Texts sized;
  for (const std::string& r : records)
    if (r.rfind("41 ", 0) == 0 || r.rfind("157 ", 0) == 0) sized.push_back(r);
  // Nothing after the equals sign means an empty set. In pass 0 statement 41 finds no feeds; 157
  // then fills ABOVES with F1, and 41 run again in pass 1 gives the set its member 1.
  EXPECT_EQ(sized, (Texts{"41 VQ_PVAPOUT2_SET1.SET/0=", "157 ABOVES=F1", "41 VQ_PVAPOUT2_SET1.SET/1=1"}));
  EXPECT_EQ(m.PVAPOUT2.Size(), 1);
}

// With constant duty, the duty is computed from the heat streams only when some come in and none
// goes out: statement 217 frees QR. One stream out, or none in, brings 218 and a fixed QR. The
// option text is matched without regard to case.
TEST_F(StageKrd, TheDutyIsFreeWhereTheHeatOptionComputesIt) {
  const struct {
    const char* option;
    Texts connect;
    int statement;  // 0: none of 217 to 220
    VQ_SpecType status;
  } cases[] = {
      {"Constant duty", {}, 218, VQ_SPEC_FIXED},
      {"Constant duty", {"IN_HS(H1)"}, 217, VQ_SPEC_FREE},
      {"constant DUTY", {"IN_HS(H1)", "IN_HS(H2)"}, 217, VQ_SPEC_FREE},
      {"Constant duty", {"IN_HS(H1)", "OUT_HS"}, 218, VQ_SPEC_FIXED},
      {"Constant duty", {"OUT_HS"}, 218, VQ_SPEC_FIXED},
      {"Constant temperature", {}, 219, VQ_SPEC_FREE},
      {"LMTD", {"OUT_HS"}, 220, VQ_SPEC_FREE},
      {"Condensing", {"IN_HS(H1)"}, 0, VQ_SPEC_FIXED},
  };
  for (const auto& c : cases) {
    const std::string label = std::string(c.option) + " with " + std::to_string(c.connect.size()) + " connections";
    KrdRun r(Given{{{"HEATOPT", c.option}}, c.connect});
    EXPECT_EQ(r.Problems(), Texts{}) << label;
    std::vector<int> ran;
    // Collects which of the four statements ran, so a case fails if two of them run. For
    // "Condensing" none does, and QR is expected to be fixed all the same.
    for (int n = 217; n <= 220; ++n)
      if (!r.Of(n).empty()) ran.push_back(n);
    EXPECT_EQ(ran, c.statement ? std::vector<int>{c.statement} : std::vector<int>{}) << label;
    EXPECT_EQ(r.m().QR.SPEC().v(), c.status) << label;
  }
}

TEST_F(StageKrd, CompositionsStartEvenOverTheComponents) {
  // Two components, two feeds above and one on the stage give each kind of loop its own count. The
  // even share is 1/2, hence the "0.5" expected throughout.
  KrdRun two(Given{{{"ONS", "G1"}}, {"FAB(F1)", "FAB(F2)", "FON(G1)"}});
  ASSERT_EQ(two.Problems(), Texts{});
  for (int n = 141; n <= 152; ++n) {
    // One record for each of the two components.
    ASSERT_EQ(two.Of(n).size(), 2u) << n;
    for (const auto* rec : two.Of(n)) EXPECT_EQ(rec->value, "0.5") << n << " " << rec->target;
  }
  // Every pair of component and feed, components outer.
  Texts pairs;
  for (const auto* rec : two.Of(158)) pairs.push_back(rec->target + "=" + rec->value);
  EXPECT_EQ(pairs, (Texts{"X_AB(A,F1)=0.5", "X_AB(A,F2)=0.5", "X_AB(B,F1)=0.5", "X_AB(B,F2)=0.5"}));
  // Statements 159 to 161 run over component and feed above, 2 x 2 = 4 records. Statement 162 runs
  // once per feed above: 2 here, and 1 in the last case, which has F1 alone.
  for (int n : {159, 160, 161, 162, 163, 164, 165}) EXPECT_EQ(two.Of(n).size(), n < 162 ? 4u : 2u) << n;
  for (int n : {167, 168, 169, 170}) EXPECT_EQ(two.Of(n).size(), 2u) << n;
  EXPECT_EQ(two.m().Y_ON("B", "G1").v(), 0.5);
  EXPECT_EQ(two.m().P_RATAB("F2").SPEC().v(), VQ_SPEC_FIXED);
  EXPECT_EQ(two.m().T_ONC("G1").UPPER().v(), 9726.85);
  EXPECT_EQ(two.m().ONS_TOT.v().Texts(), (Texts{"G1"}));

  // With the component list empty, the statements that loop over components leave no record, so no
  // share of an empty list is written. Statement 162 depends on the feeds only and still runs.
  KrdRun none(Given{{}, {"FAB(F1)"}, {}, {}});
  EXPECT_EQ(none.Problems(), Texts{});
  for (int n : {141, 152, 158, 161, 198}) EXPECT_TRUE(none.Of(n).empty()) << n;
  EXPECT_EQ(none.Of(162).size(), 1u);
}

// The boundary streams of the top and bottom stages, a single stage being both.
TEST_F(StageKrd, EndStagesFixTheirBoundaryStreams) {
  // Stage 1 of 1 has to satisfy both conditions at once, so the two ranges of statements cannot be
  // treated as alternatives.
  const struct {
    int stage, stages;
    bool top, bottom;
  } cases[] = {{1, 3, true, false}, {2, 3, false, false}, {3, 3, false, true}, {1, 1, true, true}};
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.stage) + " of " + std::to_string(c.stages);
    KrdRun r(Given{{{"STAGENUMBER", std::to_string(c.stage)}, {"NSTAGE", std::to_string(c.stages)}}});
    EXPECT_EQ(r.Problems(), Texts{}) << label;
    // Statements 194 to 203 belong to the top stage, and 204 to 211 below to the bottom one. Each
    // must run at its own end and nowhere else.
    for (int n = 194; n <= 203; ++n) EXPECT_EQ(r.Of(n).empty(), !c.top) << label << " " << n;
    for (int n = 204; n <= 211; ++n) EXPECT_EQ(r.Of(n).empty(), !c.bottom) << label << " " << n;
    EXPECT_EQ(r.m().IN_VAP.F.SPEC().v(), c.bottom ? VQ_SPEC_FIXED : VQ_SPEC_FREE) << label;
  }
  KrdRun top(Given{});
  ASSERT_EQ(top.Of(202).size(), 1u);
  EXPECT_EQ(top.Of(202)[0]->value, "0");
  // Written once per component, unlike the single record of statement 202.
  EXPECT_EQ(top.Of(198).size(), 2u);
}

TEST_F(StageKrd, ACopyKeepsTheBookkeepingAndTheValues) {
  FactoryMade<Krd, STAGEKRDFactory> block;
  Krd& a = *block;
  // Without a host the ports take no component list: the stage keeps none either, so that its
  // equations reach no port element that is not there.
  a.ComponentList().SetComponents({});
  a.SetDims();
  a.ExecuteAssignments(1, 0);
  vq_runtime::BeginRound();  // the sub-models the first round sized get their elements
  a.ExecuteAssignments(1, 0);
  // SetUpEquations takes its group base from this counter. A value other than 0 is needed so that
  // the copy below can be told from a fresh stage, whose base is 0.
  VQ_ModelType::m_stLastGroup = 41;
  ASSERT_GE(a.SetUpEquations(), 0);
  std::vector<int> p(1024), q(1024);
  int* pp = p.data();
  int* qq = q.data();
  // The limits point one past the end of each buffer of 1024 entries and have to be set before
  // JacPattern writes into them.
  a.SetPatternLimits(p.data() + p.size(), q.data() + q.size());
  ASSERT_GE(a.JacPattern(pp, qq, nullptr), 0);
  ASSERT_EQ(a.GroupBase(), 41);
  Krd b;
  EXPECT_EQ(b.GroupBase(), 0);
  // The copy is made by assignment to a stage that already exists, which must return that same
  // stage.
  Krd& same = (b = a);
  EXPECT_EQ(&same, &b);
  EXPECT_EQ(b.GroupBase(), a.GroupBase());
  EXPECT_EQ(b.LocalEqnCount(), a.LocalEqnCount());
  EXPECT_EQ(b.LocalNZCount(), a.LocalNZCount());
  EXPECT_STREQ(b.HEATOPT.v(), "Constant duty");
  EXPECT_EQ(b.NSTAGE.v(), 3);
  // Had the registrations been copied along with the values, the count would no longer be 336.
  EXPECT_EQ(b.Properties().size(), 336u);  // registrations stay with the object
}

// A write into a sub-model that pass 0 did not create is refused and recorded, never made;
// the host's next round, sized by the second pass, takes it where the element then exists.
TEST_F(StageKrd, WritesToSubModelsNotYetMadeAreRefused) {
  // One call alone: FLOOD_CALC "Yes" on a stage that pass 0 still took for the last one.
  {
    Krd m;
    // Records makes one call on a bare stage: statement 214 addresses TRAY_FLOOD(1) while the
    // array is still empty, and only pass 1 gives the set its member.
    const Texts records = Records(m, {{"FLOOD_CALC", "Yes"}, {"TRAY_FLOOD_CALC_METH", "Kister-Haas"}}, {"A", "B"});
    EXPECT_NE(std::find(records.begin(), records.end(), "214 TRAY_FLOOD(1).FLOOD_CALC_METH=Kister-Haas refused"),
              records.end());
    EXPECT_NE(std::find(records.begin(), records.end(), "43 VQ_TRAY_FLOOD_SET1.SET/1=1"), records.end());
    // Pass 1 makes the element; it keeps its own default until the next round writes it.
    ASSERT_EQ(m.TRAY_FLOOD.Size(), 1);
    EXPECT_STREQ(m.TRAY_FLOOD(1).FLOOD_CALC_METH.v(), "Fair");
  }
  KrdRun tray(Given{{{"FLOOD_CALC", "Yes"}, {"TRAY_FLOOD_CALC_METH", "Kister-Haas"}}});
  EXPECT_EQ(tray.Problems(), Texts{});
  // The same options through the host end differently: a later round finds the element in place,
  // so the user's method replaces "Fair".
  EXPECT_STREQ(tray.m().TRAY_FLOOD(1).FLOOD_CALC_METH.v(), "Kister-Haas");
  KrdRun pack(Given{{{"FLOOD_CALC", "Yes"}, {"NHYPASS", "7"}, {"PACK_FLOOD_CALC_METH", "Kister-Gill"}}});
  EXPECT_EQ(pack.Problems(), Texts{});
  EXPECT_STREQ(pack.m().PACK_FLOOD(1).FLOOD_CALC_METH.v(), "Kister-Gill");
  // Only the last round's records are kept, so a single accepted record shows that the refusal of
  // the first round is over.
  ASSERT_EQ(pack.Of(215).size(), 1u);
  EXPECT_TRUE(pack.Of(215)[0]->accepted);
  // The Murphree efficiency reaches the equilibrium flash of the phases chosen.
  const struct {
    const char* phases;
    int statement;
    const char* target;
  } murphree[] = {{"Vapor-Liquid", 212, "PFLASH2EQ(1).EFFTYPE"}, {"Vapor-Liquid-FreeWater", 213, "PFLASH2WEQ(1).EFFTYPE"}};
  for (const auto& c : murphree) {
    KrdRun r(Given{{{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Vapor"}, {"VALIDPHASES", c.phases}}});
    EXPECT_EQ(r.Problems(), Texts{}) << c.phases;
    ASSERT_EQ(r.Of(c.statement).size(), 1u) << c.phases;
    EXPECT_EQ(r.Of(c.statement)[0]->target, c.target);
    EXPECT_EQ(r.Of(c.statement)[0]->value, "Murphree");
    EXPECT_TRUE(r.Of(c.statement)[0]->accepted);
    // The two hand-overs exclude each other: 212 serves the two-phase flash and 213 the free-water
    // one.
    EXPECT_TRUE(r.Of(c.statement == 212 ? 213 : 212).empty());
  }
  // Without a thermal efficiency no EQ flash is chosen, so neither hand-over runs even with
  // Murphree set.
  KrdRun none(Given{{{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "None"}}});
  EXPECT_TRUE(none.Of(212).empty() && none.Of(213).empty());
}

// Sizes from the user are checked by the sets that take them: an absurd one is refused with
// the statement that sent it, one below 1 gives an empty set.
TEST_F(StageKrd, SizesFromTheUserAreChecked) {
  const struct {
    const char* size;
    const char* message;
    VQ_INTEGERSET Krd::*set;
    // The number of a statement that loops over the set: it leaves one record per member, so 2 for
    // a size of 2 and none once the size is refused.
    int fixes;
  } cases[] = {{"NINT", "statement 32 assigns VQ_INTV_SET1", &Krd::VQ_INTV_SET1, 153},
               {"NREAL", "statement 33 assigns VQ_REALV_SET1", &Krd::VQ_REALV_SET1, 154},
               {"NINTB", "statement 34 assigns VQ_INTBV_SET1", &Krd::VQ_INTBV_SET1, 155},
               {"NREALB", "statement 35 assigns VQ_REALBV_SET1", &Krd::VQ_REALBV_SET1, 156},
               {"NHYPASS", "statement 65 assigns HYPASS", &Krd::HYPASS, 125}};
  for (const auto& c : cases) {
    KrdRun absurd(Given{{{c.size, "2000000000"}, {"STAGENUMBER", "2"}}});
    const Texts problems = absurd.Problems();
    ASSERT_FALSE(problems.empty()) << c.size;
    // The first problem reported must name the statement and the set, so that a user can trace the
    // bad size to its source.
    EXPECT_NE(problems.front().find(c.message), std::string::npos) << problems.front();
    EXPECT_EQ(SizeOfSet((absurd.m().*c.set).v()), 0) << c.size;
    EXPECT_TRUE(absurd.Of(c.fixes).empty()) << c.size;

    // A size below 1 is no error: -3 gives an empty set and no problem, unlike the absurd size
    // above.
    KrdRun below(Given{{{c.size, "-3"}}});
    EXPECT_EQ(below.Problems(), Texts{}) << c.size;
    EXPECT_EQ(SizeOfSet((below.m().*c.set).v()), 0) << c.size;

    KrdRun some(Given{{{c.size, "2"}}});
    EXPECT_EQ(some.Problems(), Texts{}) << c.size;
    EXPECT_EQ((some.m().*c.set).v().Integers(), (std::vector<int>{1, 2})) << c.size;
    EXPECT_EQ(some.Of(c.fixes).size(), 2u) << c.size;
  }
}

// A holder that gives its stage the reverse-flow switch by name.
#define VQ_KRDHOLDER_MEMBERS(ROW)                                              \
  ROW(MEMBER, VQ_LOGICALPARAMETER, REVERSEFLOW, "Allow reverse flow")          \
  ROW(MEMBER, VQ_STAGEKRD, STG, nullptr)
// The stage looks for its external in the object that holds it, by name, so the member has to be
// called REVERSEFLOW. The holder assigns nothing and has no equations of its own.
class KrdHolder : public VQ_Frame<KrdHolder, VQ_GENERICMODEL> {
  VQ_CONTAINER(KrdHolder, "Model", "KRDHOLDER", VQ_KRDHOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};
#define VQ_WRONGHOLDER_MEMBERS(ROW)                                            \
  ROW(MEMBER, VQ_REALPARAMETER, REVERSEFLOW, nullptr)                          \
  ROW(MEMBER, VQ_STAGEKRD, STG, nullptr)
// Has a member of the right name but a real parameter where the stage wants a logical one, so the
// lookup finds it and must still refuse to bind.
class WrongHolder : public VQ_Frame<WrongHolder, VQ_GENERICMODEL> {
  VQ_CONTAINER(WrongHolder, "Model", "WRONGHOLDER", VQ_WRONGHOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

#define VQ_NOSWITCHHOLDER_MEMBERS(ROW) ROW(MEMBER, VQ_STAGEKRD, STG, nullptr)
// Holds a stage but has no member named REVERSEFLOW, so the lookup by name finds nothing.
class NoSwitchHolder : public VQ_Frame<NoSwitchHolder, VQ_GENERICMODEL> {
  VQ_CONTAINER(NoSwitchHolder, "Model", "NOSWITCHHOLDER", VQ_NOSWITCHHOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

// The switch's reader gets a clear error naming it, never a null object.
template <class Holder>
std::string BindingError() {
  // The stage is built as a member of the holder, and the binding is tried only when the external
  // is dereferenced, so an error arises inside the try.
  Holder h;
  try {
    (void)*h.STG.REVERSEFLOW;
  } catch (const std::logic_error& e) {
    return e.what();
  }
  // Does not contain the switch's name, so a binding that succeeds by mistake fails the caller's
  // search for "REVERSEFLOW".
  return "bound";
}

TEST_F(StageKrd, ReverseFlowBindsToTheHoldersSwitchOrDefaultsToFalse) {
  KrdRun alone(Given{});
  // A stage without a holder reads false, whereas one inside a holder that lacks the switch gets
  // an error.
  EXPECT_FALSE((*alone.m().REVERSEFLOW).v());
  {
    KrdHolder h;
    // Addresses are compared, not values: the stage must read the holder's own object, so that a
    // later change of the switch reaches it.
    EXPECT_EQ(&*h.STG.REVERSEFLOW, &h.REVERSEFLOW);
  }
  for (const std::string& error : {BindingError<WrongHolder>(), BindingError<NoSwitchHolder>()})
    EXPECT_NE(error.find("REVERSEFLOW"), std::string::npos) << error;
}

// A third phase set has no equilibrium flash of its own: the Murphree hand-over addresses one
// that never exists, and is refused in every round without harm.
TEST_F(StageKrd, AThirdPhaseSetLeavesTheMurphreeHandOverRefused) {
  KrdRun r(Given{{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Liquid"}}});
  ASSERT_EQ(r.Of(213).size(), 1u);
  // The write is refused but its record is kept, which makes the attempt visible although no
  // element exists to take it.
  EXPECT_FALSE(r.Of(213)[0]->accepted);
  EXPECT_EQ(r.Of(213)[0]->target, "PFLASH2WEQ(1).EFFTYPE");
  EXPECT_EQ(r.m().PFLASH2WEQ.Size(), 0);
  // The efficiency options still bring their outlet and hydraulic vapour models; only the flash is
  // missing.
  EXPECT_EQ(Held(r.m()), (std::set<std::string>{"PLIQOUT*1", "PVAPHYT*1", "PFLASH2AB*0", "PFLASH2ON*0"}));
}

// The members of the host's sub-models that the stage's statements name, under those names.
TEST_F(StageKrd, SubModelsAnswerToTheStagesNames) {
  // Between them the two stages bring to life both forms of the flash on the stage, above it and
  // on it, since a sub-model must have an element before its members can be looked up.
  KrdRun vl(Given{{{"THERMALEFFTYPE", "Vapor"}, {"ONS", "G1"}}, {"FAB(F1)", "FON(G1)"}});
  KrdRun fw(Given{{{"THERMALEFFTYPE", "Liquid"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"},
                   {"FEEDVALIDPHASES", "Vapor-Liquid-FreeWater"}, {"EFFTYPE", "Murphree"}, {"ONS", "G1"}},
                  {"FAB(F1)", "FON(G1)"}});
  const Texts flash2 = {"EFFTYPE", "T", "P", "X", "Y", "Z", "LF", "VF", "H", "HL", "HV", "RHOL", "RHOV", "MWL", "MWV",
                        "RHOML", "YHYD"};
  // With free water there are two liquids, so the liquid members come in pairs such as X1 and X2
  // in place of a single X.
  const Texts flash2w = {"EFFTYPE", "T",  "P",     "X1",    "X2",  "Y",    "Z",    "LF1",    "LF2",    "VF",  "H",
                         "HL1",     "HL2", "HV",   "RHOL1", "RHOL2", "RHOV", "MWL1", "MWL2", "MWV", "RHOML1", "RHOML2",
                         "YHYD"};
  const struct {
    VQ_Type* model;
    // A reference to one of the two lists above, which outlive the table.
    const Texts& names;
  } cases[] = {{&vl.m().PFLASH2EQ(1), flash2},          {&vl.m().PFLASH2AB(1, "F1"), flash2},
               {&vl.m().PFLASH2ON(1, "G1"), flash2},     {&fw.m().PFLASH2WEQ(1), flash2w},
               {&fw.m().PFLASH2WAB(1, "F1"), flash2w},   {&fw.m().PFLASH2WON(1, "G1"), flash2w}};
  for (const auto& c : cases)
    for (const std::string& name : c.names) EXPECT_NE(c.model->Child(name.c_str()), nullptr) << c.model->Path() << "." << name;
  // The stages above use the EQ flashes, so the plain ones need runs of their own, without a
  // thermal efficiency.
  KrdRun plain(Given{});
  for (const char* name : {"RHOL", "MWL", "RHOML", "YHYD"}) EXPECT_NE(plain.m().PFLASH2(1).Child(name), nullptr) << name;
  KrdRun water(Given{{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}});
  for (const char* name : {"RHOL1", "RHOL2", "MWL1", "MWL2", "RHOML1", "RHOML2", "YHYD"})
    EXPECT_NE(water.m().PFLASH2W(1).Child(name), nullptr) << name;
  // One member under each name: the column forms add nothing to the plain flashes.
  EXPECT_EQ(VQ_PROPS_FLASH2W_EXT().Properties().size(), VQ_PROPS_FLASH2W().Properties().size());
  // The ports' members under the stage's spellings reach the registered ones.
  Krd& m = vl.m();
  const std::pair<VQ_Type*, const char*> ports[] = {
      {&m.OUT_HS.IsConnected(), "CONNECTED"}, {&m.RELIEF.Connection(), "CONNECTION"},
      {&m.FON.ConnectionSet(), "ConnectionSet"}, {&m.IN_VAP.FRAC_REV, "FRAC_REV"}, {&m.OUT_VAP.T_REV, "T_REV"},
      {&m.OUT_VAP.H_REV, "H_REV"}, {&m.IN_VAP.Z_REV, "Z_REV"}};
  // Asks the member's owner for the registered name and expects the same address back, so the
  // accessor and the name lead to one object and not to two equal ones.
  for (const auto& [member, canonical] : ports) EXPECT_EQ(member->Owner()->Child(canonical), member) << canonical;
}

}  // namespace stagekrd_test
}  // namespace
