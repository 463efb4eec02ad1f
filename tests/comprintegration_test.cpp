// The compression-path integration: registration, the assignment records of both index-set
// passes, the list of interval heads, the statements each phase text builds in their groups, the
// counts and non-zeros, the token streams of the head equations, and the refusals.
#include <set>
#include <string>
#include <vector>

#include "models/pressure/comprintegration/comprintegration.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace comprintegration_test {

// Checks a compressor model that integrates over pressure intervals, comparing what it registers,
// assigns and builds with values written out by hand. Tests that watch single assignments use a
// bare model, which Prepared gives its components and phase text before OwnRound or AssignOnly
// runs the assignments. Tests of equations mostly use Hosted with option texts, and stop at once
// if it reports problems, since later checks read the model it has run. NINTERVALS drives nearly
// everything: it fixes the points, the intervals, the second index sets and so the number of
// equations. The fixture adds nothing to LeakGuarded.
class ComprIntegration : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Ci = VQ_COMPRINTEGRATION;

// Names run "A", "B", "C" and so on, so they stay letters up to n = 26; n = 0 gives an empty list,
// which the counting test uses.
Texts Components(int n) {
  Texts out;
  for (int k = 0; k < n; ++k) out.push_back(std::string(1, static_cast<char>('A' + k)));
  return out;
}
Texts Names(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* t : c.Properties()) out.push_back(t->Name());
  return out;
}
// A model alone over its components, the compressor's phase text given as the user's value.
void Prepared(Ci& m, const char* phases, const Texts& components) {
  // Assignments are not run here: the caller does that with OwnRound or AssignOnly once the
  // components, dimensions and phase text are in place.
  m.ComponentList().SetComponents(components);
  m.SetDims();
  // A null text leaves the phase option at whatever the model itself gives it, as the settings
  // test wants.
  if (!phases) return;
  vq_runtime::VQ_UserAssignment user;
  VQ_Value text(phases, 0u);
  (*m.VALIDPHASES).VALUE().Assign(&text);
}
// Skips the six characters of "VQ_Eqn", so "VQ_Eqn128" gives 128. A name with no digits after them
// makes stoi throw, and one shorter than six makes substr throw.
int Number(const std::string& name) { return std::stoi(name.substr(6)); }

TEST_F(ComprIntegration, RegistersItsMembersWithEachIndexSetBeforeItsArray) {
  Ci* made = static_cast<Ci*>(vq_frame::Create<Ci>());
  ASSERT_NE(made, nullptr);
  const Texts names = Names(*made);
  ASSERT_EQ(names.size(), 110u);
  // Positions count from zero in registration order, so with 110 members PFLASH3 at 109 is the
  // last. The property-model arrays come straight after their two sets: 98 and 99 are the sets of
  // PVAP at 100.
  const std::pair<int, const char*> positions[] = {
      {0, "EPS"},          {7, "UEC4"},          {8, "H_IN"},          {19, "VALIDPHASES"}, {20, "Z"},
      {21, "INTEGRATIONSTEP"}, {23, "NINTERVALS"}, {28, "PRES"},       {46, "HEAD"},        {87, "VF_OUT"},
      {97, "LF2"},         {98, "VQ_PVAP_SET1"}, {99, "VQ_PVAP_SET2"}, {100, "PVAP"},       {101, "VQ_PFLASH2_SET1"},
      {103, "PFLASH2"},    {106, "PFLASH2W"},    {107, "VQ_PFLASH3_SET1"}, {109, "PFLASH3"}};
  for (const auto& [at, name] : positions) EXPECT_EQ(names[static_cast<std::size_t>(at)], name) << at;
  EXPECT_EQ(made->Child("UCF3")->RegisteredBy(), VQ_RegistrationForm::Global);
  EXPECT_EQ(made->Child("Z")->RegisteredBy(), VQ_RegistrationForm::External);
  EXPECT_STREQ(made->Child("VF_OUT")->Description(), "Discharge molar vapor fraction");
  EXPECT_EQ(made->Child("MW_OUT")->Direction(), VQ_DIR_NONE);
  EXPECT_TRUE(made->ContainerDerivesFrom("model comprintegration\tv8.8"));
  EXPECT_FALSE(made->ContainerDerivesFrom("Model QUADELCOOLER\tV8.8"));
  // Before any assignment has run this is the option type's own default, spelled "DelP"; after a
  // round the settings test finds "Delp".
  EXPECT_STREQ(made->INTEGRATIONSTEP.v(), "Equal DelP");
  EXPECT_STREQ(made->INTEGRATIONMETHOD.v(), "Direct Method");
  made->Release();
  // Constructed with false, the model registers no members, unlike the one from Create above.
  Ci bare(false);
  EXPECT_TRUE(Names(bare).empty());
}

// Two rounds, the default phase text left empty then "Vapor-Liquid": pass 0 of the first round
// reads NINTERVALS before statement 19 gives it 5, pass 1 after.
TEST_F(ComprIntegration, TheIndexSetPassesReadNintervalsBeforeAndAfterStatement19) {
  Ci m;
  Prepared(m, "Vapor-Liquid", {"A", "B"});
  // Eight statements over two passes give sixteen records, each reading "number name/pass=value".
  // The first four belong to pass 0 and the last eight to pass 1.
  const Texts first = OwnRound(m, 9, 16);
  ASSERT_EQ(first.size(), 16u);
  EXPECT_EQ(Texts(first.begin(), first.begin() + 4),
            (Texts{"9 VQ_PVAP_SET1.SET/0=", "10 VQ_PVAP_SET2.SET/0=", "11 VQ_PFLASH2_SET1.SET/0=1",
                   "12 VQ_PFLASH2_SET2.SET/0="}));
  // The second sets hold 2 to NINTERVALS, here 2,3,4,5, for every property model. The phase text
  // decides just the first sets, so with "Vapor-Liquid" PFLASH2 alone gets a 1.
  EXPECT_EQ(Texts(first.end() - 8, first.end()),
            (Texts{"9 VQ_PVAP_SET1.SET/1=", "10 VQ_PVAP_SET2.SET/1=2,3,4,5", "11 VQ_PFLASH2_SET1.SET/1=1",
                   "12 VQ_PFLASH2_SET2.SET/1=2,3,4,5", "13 VQ_PFLASH2W_SET1.SET/1=",
                   "14 VQ_PFLASH2W_SET2.SET/1=2,3,4,5", "15 VQ_PFLASH3_SET1.SET/1=",
                   "16 VQ_PFLASH3_SET2.SET/1=2,3,4,5"}));
  // In a second round NINTERVALS still holds 5 from the first, so pass 0 already yields the full
  // set.
  EXPECT_EQ(OwnRound(m, 10, 10), (Texts{"10 VQ_PVAP_SET2.SET/0=2,3,4,5", "10 VQ_PVAP_SET2.SET/1=2,3,4,5"}));
  // An array has one element per pair from its two sets: 1 x 4 for PFLASH2, 0 x 4 for PVAP.
  EXPECT_EQ(m.PFLASH2.Size(), 4);
  EXPECT_EQ(m.PVAP.Size(), 0);
}

TEST_F(ComprIntegration, SettingsAndBoundsRecordTheirStatements) {
  Ci m;
  Prepared(m, nullptr, {"A"});
  OwnRound(m, 1, 26);
  // The records of the round before are dropped, so those checked come from a round that starts
  // with values already assigned.
  const Texts records = OwnRound(m, 1, 26);
  // A set loses order and repeats, so the loop below proves presence alone; order is checked
  // separately through bounds.
  const std::set<std::string> all(records.begin(), records.end());
  for (const char* r : {"1 EPS=1e-05", "8 UEC4=8.31433", "17 INTEGRATIONSTEP=Equal Delp",
                        "18 INTEGRATIONMETHOD=Direct Method", "19 NINTERVALS=5", "20 NPOINTS=1,2,3,4,5,6",
                        "21 NINTVL=1,2,3,4,5", "22 PRATIOSTEP.SPEC=Fixed", "23 PRATIOSTEP=1.25",
                        "24 PRATIOLASTSTEP=1.375", "25 TEMP(6).UPPER=9726.85", "26 TEMP(1).LOWER=-253.15"})
    EXPECT_EQ(all.count(r), 1u) << r;
  // Statement 25 walks every point before 26 begins.
  std::vector<int> bounds;
  // stoi stops at the first space, so a record such as "25 TEMP(6).UPPER=9726.85" yields 25.
  for (const std::string& r : records)
    if (std::stoi(r) >= 25) bounds.push_back(std::stoi(r));
  EXPECT_EQ(bounds, (std::vector<int>{25, 25, 25, 25, 25, 25, 26, 26, 26, 26, 26, 26}));
  // Statement 22 fixes PRATIOSTEP, while PRATIOLASTSTEP receives a value from statement 24 without
  // becoming fixed.
  EXPECT_EQ(m.PRATIOSTEP.SPEC().v(), VQ_SPEC_FIXED);
  EXPECT_NE(m.PRATIOLASTSTEP.SPEC().v(), VQ_SPEC_FIXED);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_DOUBLE_EQ(m.TEMP(i).UPPER().v(), 9726.85) << i;
    EXPECT_DOUBLE_EQ(m.TEMP(i).LOWER().v(), -253.15) << i;
  }
  // The options' types keep their own defaults; the record hands "Equal Delp".
  EXPECT_STREQ(m.INTEGRATIONSTEP.v(), "Equal Delp");
  EXPECT_STREQ(VQ_COMPRINTEGRATIONSTEP_COMPRINTEGRATION(true).v(), "Equal DelP");
}

// The phase text chooses the one property-model array that gets elements; NINTERVALS 1 leaves
// every second-index set empty, so no array has any.
TEST_F(ComprIntegration, ThePhaseTextAndNintervalsSizeThePropertyModels) {
  struct Case {
    const char* phases;
    const char* intervals;
    const char* sized;  // or none
    int elements;
  };
  // The elements are the intervals less one when a model is chosen: 5 gives 4, 3 gives 2. The odd
  // casing of "vapor-LIQUID" shows that case does not matter, and "Liquid-Only" chooses no model.
  const Case cases[] = {
      {"Vapor-Only", "5", "VQ_PVAP_SET1", 4},         {"vapor-LIQUID", "5", "VQ_PFLASH2_SET1", 4},
      {"Vapor-Liquid-FreeWater", "3", "VQ_PFLASH2W_SET1", 2}, {"Vapor-Liquid-Liquid", "2", "VQ_PFLASH3_SET1", 1},
      {"Liquid-Only", "5", nullptr, 0},                {"Vapor-Liquid", "1", "VQ_PFLASH2_SET1", 0},
  };
  // The order here must match that of sizes below, because k indexes both.
  const char* const firsts[] = {"VQ_PVAP_SET1", "VQ_PFLASH2_SET1", "VQ_PFLASH2W_SET1", "VQ_PFLASH3_SET1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " " + c.intervals);
    Hosted<Ci> h(Options({{"VALIDPHASES", c.phases}, {"NINTERVALS", c.intervals}}, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    const int n = std::stoi(c.intervals);
    for (std::size_t k = 0; k < 4; ++k) {
      // The null test comes first because a std::string must not be made from a null pointer; with
      // no sized model all four first sets are expected empty.
      const bool one = c.sized && std::string(c.sized) == firsts[k];
      EXPECT_EQ(static_cast<VQ_Set*>(h->Child(firsts[k]))->v().Display(), one ? "1" : "") << firsts[k];
      // Swaps the last character, turning "VQ_PVAP_SET1" into "VQ_PVAP_SET2".
      const std::string second = std::string(firsts[k]).replace(std::string(firsts[k]).size() - 1, 1, "2");
      EXPECT_EQ(static_cast<VQ_Set*>(h->Child(second.c_str()))->v().SetSize(), n - 1) << second;
      const int sizes[] = {h->PVAP.Size(), h->PFLASH2.Size(), h->PFLASH2W.Size(), h->PFLASH3.Size()};
      EXPECT_EQ(sizes[k], one ? c.elements : 0) << k;
    }
    EXPECT_EQ(h->NPOINTS.v().SetSize(), n + 1);
    EXPECT_EQ(h->NINTVL.v().SetSize(), n);
  }
}

TEST_F(ComprIntegration, TheListOfIntervalHeadsOnCurrentValues) {
  Hosted<Ci> h(Options({{"VALIDPHASES", "Vapor-Only"}, {"NINTERVALS", "3"}}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  Ci& m = *h;
  m.HEAD(1).SetCurrentValue(1.5);
  m.HEAD(2).SetCurrentValue(-0.25);
  m.HEAD(3).SetCurrentValue(2.0);
  // 1.5 - 0.25 + 2.0 = 3.25, so a negative head is added with its sign.
  EXPECT_DOUBLE_EQ(m.Sigma240762752(), 3.25);
  // Zero intervals are refused when equations are made, so this model runs its assignments alone
  // and the sum is called directly.
  Ci none;
  Prepared(none, "Vapor-Only", {"A"});
  {
    // The braces end the user's assignment before the model's own assignments run. The zero must
    // then outlast statement 19, which otherwise gives 5.
    vq_runtime::VQ_UserAssignment user;
    VQ_Value zero(0, 0u, 0u, 0);
    none.NINTERVALS.VALUE().Assign(&zero);
  }
  AssignOnly(none);
  EXPECT_EQ(none.NINTERVALS.v(), 0);
  EXPECT_EQ(none.NINTVL.v().SetSize(), 0);
  EXPECT_EQ(none.Sigma240762752(), 0.0);
}

// The group offset each statement is built in.
int GroupOf(int number) {
  // Limits are inclusive. Statements 1 to 4 have a group each, and so do 99 to 102, which land in
  // 7 to 10 (99 - 92 = 7); 128 falls through to 12.
  if (number <= 4) return number;
  if (number <= 29) return 5;
  if (number <= 98) return 6;
  if (number <= 102) return number - 92;
  if (number <= 127) return 11;
  return 12;
}
// Both ends are included, and more is taken by value, so calls can be nested to join several
// ranges with loose numbers.
std::set<int> Range(int a, int b, std::set<int> more = {}) {
  for (int k = a; k <= b; ++k) more.insert(k);
  return more;
}

// The statements each phase text and option set builds, each in its group, for three intervals.
TEST_F(ComprIntegration, EachCaseBuildsItsStatementsInTheirGroups) {
  struct Case {
    Sets sets;
    std::set<int> statements;
  };
  // Statements expected whatever the phase text, method or step.
  const std::set<int> ends = Range(1, 4, Range(99, 102, {33, 94, 95, 98, 128}));
  auto with = [&](std::set<int> s) {
    s.insert(ends.begin(), ends.end());
    return s;
  };
  // Statement 30 belongs to the "Equal DelP" step, 31 and 32 to "Equal PRatio"; 96 to "N Method",
  // 97 to "Direct Method". The two three-phase texts share 15 to 29 and 113 to 127 at the end
  // points but have their own interior ranges, 54 to 73 and 74 to 93.
  const Case cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}}, with(Range(34, 38, {30, 97}))},
      {{{"VALIDPHASES", "Vapor-Liquid"}, {"INTEGRATIONMETHOD", "n method"}},
       with(Range(5, 14, Range(39, 53, Range(103, 112, {30, 96}))))},
      {{{"VALIDPHASES", "VAPOR-LIQUID-FREEWATER"}}, with(Range(15, 29, Range(54, 73, Range(113, 127, {30, 97}))))},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INTEGRATIONSTEP", "Equal PRatio"}},
       with(Range(15, 29, Range(74, 93, Range(113, 127, {31, 32, 97}))))},
      {{{"VALIDPHASES", "Liquid-Only"}, {"INTEGRATIONSTEP", "equal pratio"}}, with({31, 32, 97})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.sets));
    Sets sets = c.sets;
    // With three intervals there are interior points, without which 31 and the interior phase
    // statements would not be built.
    sets.push_back({"NINTERVALS", "3"});
    Hosted<Ci> h(Options(sets, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    std::set<int> built;
    for (const auto& e : h->Equations()) {
      const int number = Number(e.equation->Name());
      // A statement repeated over points or components enters the set once; how often it is built
      // is left to the counting test.
      built.insert(number);
      EXPECT_EQ(e.equation->Group() - h->GroupBase(), GroupOf(number)) << e.equation->Name();
    }
    EXPECT_EQ(built, c.statements);
    EXPECT_EQ(h.top().counted, h.top().built);
    EXPECT_EQ(h->LocalEqnCount(), static_cast<int>(h->Equations().size()));
  }
}

// The order of the first statements: "Vapor-Only" has no boundary phase rows and no step into
// point 1; "Equal PRatio" steps into the interior points by PRATIOSTEP and into the last by
// PRATIOLASTSTEP.
TEST_F(ComprIntegration, TheStepsRunInPointOrder) {
  Hosted<Ci> h(Options({{"VALIDPHASES", "Vapor-Only"}, {"NINTERVALS", "2"}, {"INTEGRATIONSTEP", "Equal PRatio"}},
                       {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  // Point 1 gives 33 and then its interval's 94, 95, 97 and 98. Point 2 is entered by 31 and adds
  // 34 to 38, the interior phase rows. Point 3 is entered by 32 and starts no interval, so after
  // its 33 come the outlet statements and the total head.
  EXPECT_EQ(BuiltNames(*h),
            (Texts{"VQ_Eqn1", "VQ_Eqn2", "VQ_Eqn3", "VQ_Eqn4", "VQ_Eqn33", "VQ_Eqn94", "VQ_Eqn95", "VQ_Eqn97",
                   "VQ_Eqn98", "VQ_Eqn31", "VQ_Eqn33", "VQ_Eqn34", "VQ_Eqn35", "VQ_Eqn36", "VQ_Eqn37", "VQ_Eqn38",
                   "VQ_Eqn94", "VQ_Eqn95", "VQ_Eqn97", "VQ_Eqn98", "VQ_Eqn32", "VQ_Eqn33", "VQ_Eqn99",
                   "VQ_Eqn100", "VQ_Eqn101", "VQ_Eqn102", "VQ_Eqn128"}));
  ExpectFormulas(*h, {{"VQ_Eqn31", "PRES(2) - PRES(1)*PRATIOSTEP = 0"},
                      {"VQ_Eqn32", "PRES(3) - PRES(2)*PRATIOLASTSTEP = 0"},
                      {"VQ_Eqn38", "PVAP(1, 2).Z(\"A\") - Z(\"A\") = 0"},
                      {"VQ_Eqn99", "PRES(3) - P_OUT = 0"}});
  // With one interval the first step is also the last, so it must use 32 and never 31.
  Hosted<Ci> one(Options({{"VALIDPHASES", "Vapor-Only"}, {"NINTERVALS", "1"}, {"INTEGRATIONSTEP", "Equal PRatio"}},
                         {"A"}));
  ASSERT_EQ(one.Problems(), Texts{});
  const Texts names = BuiltNames(*one);
  EXPECT_EQ(std::count(names.begin(), names.end(), "VQ_Eqn32"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "VQ_Eqn31"), 0);
}

// Equations and non-zeros against the totals of the statement table, for both methods and steps.
TEST_F(ComprIntegration, CountsFollowPhasesIntervalsAndComponents) {
  struct Case {
    const char* phases;
    int intervals, components;
    bool nMethod;
    int equations, nonZeros;
  };
  // The written-out rows agree with the formulas below: "Vapor-Only" with 5 intervals and 3
  // components gives 10 + 30 + 4*7 = 68 equations. With one interval its component count drops
  // out, hence 16 for both 7 and 0. "Other" matches no phase text and keeps just the part common
  // to all, 10 + 30 = 40.
  std::vector<Case> cases = {
      {"Vapor-Only", 5, 3, false, 68, 281},          {"Vapor-Liquid", 5, 3, false, 152, 481},
      {"Vapor-Liquid-FreeWater", 5, 3, false, 194, 597}, {"Vapor-Liquid-Liquid", 5, 3, false, 194, 597},
      {"Vapor-Only", 5, 3, true, 68, 271},           {"Vapor-Liquid", 5, 3, true, 152, 471},
      {"Vapor-Liquid-Liquid", 5, 3, true, 194, 587}, {"Vapor-Only", 1, 7, false, 16, 65},
      {"Vapor-Only", 1, 0, false, 16, 65},           {"Other", 5, 3, false, 40, 225},
  };
  // The general totals with n intervals and C components.
  for (int n : {1, 2, 4})
    for (int c : {0, 1, 4})
      for (bool nm : {false, true}) {
        // Non-zeros per interval: "N Method" has two fewer, so five intervals bring 281 down to
        // 271.
        const int d = nm ? 38 : 40;
        // Six equations per interval are one step, 33, 94, 95, the head (96 or 97) and 98. The
        // fixed ten are 1 to 4, the extra 33 of the first point, 99 to 102 and 128. An interior
        // point adds 34 to 37 and one 38 per component.
        cases.push_back({"Vapor-Only", n, c, nm, 10 + 6 * n + (n - 1) * (4 + c), 25 + d * n + (n - 1) * (8 + 2 * c)});
        // Compared with "Vapor-Only", the two end points add 8 + 2C equations each, which turns 10
        // into 26 + 4C.
        cases.push_back({"Vapor-Liquid", n, c, nm, 26 + 4 * c + 6 * n + (n - 1) * (12 + 3 * c),
                         57 + 8 * c + d * n + (n - 1) * (32 + 6 * c)});
        cases.push_back({"Vapor-Liquid-FreeWater", n, c, nm, 34 + 6 * c + 6 * n + (n - 1) * (16 + 4 * c),
                         73 + 12 * c + d * n + (n - 1) * (48 + 8 * c)});
      }
  // Both steps share one expected total, because 31 and 32 together replace 30 one for one, with
  // equal non-zeros.
  for (const Case& c : cases)
    for (const char* step : {"Equal DelP", "Equal PRatio"}) {
      SCOPED_TRACE(std::string(c.phases) + " n=" + std::to_string(c.intervals) + " C=" +
                   std::to_string(c.components) + (c.nMethod ? " N" : " Direct") + " " + step);
      Hosted<Ci> h(Options({{"VALIDPHASES", c.phases},
                            {"NINTERVALS", std::to_string(c.intervals)},
                            {"INTEGRATIONMETHOD", c.nMethod ? "N Method" : "Direct Method"},
                            {"INTEGRATIONSTEP", step}},
                           Components(c.components)));
      ASSERT_EQ(h.Problems(), Texts{});
      EXPECT_EQ(h->LocalEqnCount(), c.equations);
      EXPECT_EQ(h->m_nonZeroTotal, c.nonZeros);
      EXPECT_EQ(h.top().counted, h.top().built);
    }
}

// The head of "N Method" and the polytropic head's list, token by token.
TEST_F(ComprIntegration, HeadStreamsReadAsTheirResiduals) {
  Hosted<Ci> h(Options({{"VALIDPHASES", "Vapor-Liquid"}, {"INTEGRATIONMETHOD", "N Method"}, {"NINTERVALS", "3"}},
                       {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  Ci& m = *h;
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn96");
  ASSERT_NE(e, nullptr);
  // Operators stand before their operands: 19 adds, 20 subtracts, 21 multiplies, 22 divides and 24
  // raises to a power. Read so, the stream is HEAD(1)*NR(1) - UEC4/MW*ZC(1)*(TEMP(1) + UCF12)*(-1
  // + (PRES(2)/PRES(1))^NR(1)).
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(20), Op(21), Var(m.HEAD(1)), Var(m.NR(1)), Op(21), Op(21), Op(22), Var(*m.UEC4),
                            Var(*m.MW), Op(21), Var(m.ZC(1)), Op(19), Var(m.TEMP(1)), Var(*m.UCF12), Op(19),
                            Real(-1.0), Op(24), Op(22), Var(m.PRES(2)), Var(m.PRES(1)), Var(m.NR(1))}));
  const VQ_RecordedEquation* head = FindEquation(m, "VQ_Eqn128");
  ASSERT_NE(head, nullptr);
  // Operator 44 opens a list of terms to be summed and 0 closes it, so its length follows
  // NINTERVALS.
  EXPECT_EQ(Tokens(m, head->begin, head->end),
            (std::vector<T>{Op(20), Var(*m.POLYHEAD), Op(44), Var(m.HEAD(1)), Var(m.HEAD(2)), Var(m.HEAD(3)), Op(0)}));
  // VQ_Eqn52 is 1/RHO = VF/RHOV + (1 - VF)/RHOL multiplied out, which leaves no density as a
  // divisor. Its first index is 2 because phase rows start at the first interior point.
  ExpectFormulas(m, {{"VQ_Eqn52", "RHOV(2)*RHOL(2) - RHO(2)*(RHOL(2)*VF(2) + RHOV(2)*(1 - VF(2))) = 0"},
                     {"VQ_Eqn94", "N(1) - ln(PRES(2)/PRES(1) + EPS)/ln(RHO(2)/RHO(1) + EPS) = 0"},
                     {"VQ_Eqn98", "HEAD(1) - PEFF*(H(2) - H(1))*UCF18/MW = 0"},
                     {"VQ_Eqn51", "PFLASH2(1, 2).Z(\"A\") - Z(\"A\") = 0"}});
  // Two intervals make point 2 the sole interior point and point 3 the last, hence the indices in
  // VQ_Eqn92 and VQ_Eqn125.
  Hosted<Ci> three(Options({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"NINTERVALS", "2"}}, {"A"}));
  ASSERT_EQ(three.Problems(), Texts{});
  ExpectFormulas(*three, {{"VQ_Eqn92", "RHOV(2)*RHOL1(2)*RHOL2(2) - RHO(2)*(RHOL1(2)*RHOL2(2)*VF(2) + "
                                       "RHOV(2)*RHOL2(2)*LF1(2) + RHOV(2)*RHOL1(2)*LF2(2)) = 0"},
                          {"VQ_Eqn97", "HEAD(1) - 0.5*UEC4/MW*(ZC(1)*(TEMP(1) + UCF12) + ZC(2)*(TEMP(2) + UCF12))"
                                       "*ln(PRES(2)/PRES(1) + EPS) = 0"},
                          {"VQ_Eqn125", "X1(3, \"A\") - X1_OUT(\"A\") = 0"}});
}

// Fewer than one interval is refused by both passes, naming NINTERVALS.
TEST_F(ComprIntegration, FewerThanOneIntervalIsRefused) {
  for (const char* n : {"0", "-4"}) {
    SCOPED_TRACE(n);
    for (const char* step : {"Equal DelP", "Equal PRatio"}) {
      Hosted<Ci> h(Options({{"VALIDPHASES", "Vapor-Only"}, {"NINTERVALS", n}, {"INTEGRATIONSTEP", step}}, {"A"}));
      EXPECT_LT(h.top().counted, 0);
      // The message must carry the offending value as well as the name, and the refusal must leave
      // no equation behind.
      EXPECT_TRUE(ErrorMentions(*h, std::string("NINTERVALS is ") + n)) << testing::PrintToString(h->Errors());
      EXPECT_TRUE(h->Equations().empty());
    }
  }
  Ci m;
  Prepared(m, "Vapor-Only", {"A"});
  // The assignments run with a valid count and zero is set afterwards, so the refusal has to come
  // from the value read when equations are made, not from the sets.
  AssignOnly(m);
  vq_runtime::VQ_UserAssignment user;
  VQ_Value zero(0, 0u, 0u, 0);
  m.NINTERVALS.VALUE().Assign(&zero);
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, "NINTERVALS is 0"));
}

// A holder that does not have the compressor's values: the assignments meet the runtime's error
// for VALIDPHASES, and the equations fail naming the first handle they read.
TEST_F(ComprIntegration, UnboundHandlesAreClearErrors) {
  // Declared before the model so that it is destroyed after it.
  VQ_GENERICMODEL holder;
  Ci m;
  m.AddProperty(&holder, "PATH", nullptr, VQ_DIR_NONE, false);
  m.SetDims();
  // The round is begun by hand because ExecuteAssignments is called directly here.
  vq_runtime::BeginRound();
  try {
    m.ExecuteAssignments(1, 0);
    ADD_FAILURE() << "the assignments read VALIDPHASES";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("VALIDPHASES"), std::string::npos) << e.what();
  }
  // Counting and building are called one after the other, so building must fail by itself and not
  // merely be skipped after a failed count.
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "external H_IN is not bound")) << testing::PrintToString(m.Errors());
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(m.Equations().empty());
}

}  // namespace comprintegration_test
}  // namespace
