// The side-stripper reboiler: registration and binding of its members, its heat option type, the
// sizing of its sub-model arrays, its assignments by options and connections, the write that
// meets a missing flash, and its summation functions on current values.
#include <set>
#include <string>
#include <vector>

#include "models/column/reboilerkrd/reboilerkrd.h"
#include "relief_support.h"

namespace {
namespace reboilerkrd_test {

// Tests a reboiler model from the outside: what it registers, how its arrays are sized, which
// numbered statements assign what, and what its sums return. Most tests pass options, components
// and connections through With to a hosted model, look at its problems, and then inspect members
// or make one more call whose records they filter by statement number. The summation tests instead
// overwrite variables with Put and call the functions through member pointers. Expected numbers
// are worked out by hand from the inputs, so changing an input means recalculating the sums that
// use it.
class ReboilerKrd : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Reb = VQ_REBOILERKRD;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// A connection is written as the port with the connection's name in brackets, as in "FON(F1)", or
// as the bare port name for a port such as OUT_HS. Leaving the list out connects nothing.
RunOptions With(const Pairs& sets, const Texts& components, const Texts& connections = {}) {
  RunOptions o = Options(sets, components);
  o.connections = connections;
  return o;
}

// The records of one more call on a model the host has set up, over its components.
Texts Call(Reb& m, const Texts& components) { return Records(m, {}, components); }

// The records with statement numbers in [first, last].
Texts Numbered(const Texts& records, int first, int last) {
  Texts out;
  for (const std::string& r : records) {
    // std::stoi reads the leading digits and stops at the blank, so "101 X_AB(C,F2)=..." yields
    // 101. It throws on text that does not start with a number, so each record must begin with its
    // statement number.
    const int n = std::stoi(r);
    if (n >= first && n <= last) out.push_back(r);
  }
  return out;
}

// Looks the member up by its registered name, so a table of strings can drive the checks. Casting
// to a reference throws std::bad_cast if the member found is not an array.
VQ_Matrix& ArrayOf(const Reb& m, const std::string& name) {
  VQ_Type* t = m.Child(name.c_str());
  EXPECT_NE(t, nullptr) << name;
  return dynamic_cast<VQ_Matrix&>(*t);
}

// The order here fixes the order of both lists built in the sub-model sizing test, which are
// compared element by element. Each name is "VQ_", the array's name and "_SET1".
const char* const kIndexSets[] = {"VQ_PFLASH2_SET1",   "VQ_PFLASH2EQ_SET1", "VQ_PFLASH2W_SET1",  "VQ_PFLASH2WEQ_SET1",
                                  "VQ_PVAPOUT_SET1",   "VQ_PVAPOUT2_SET1",  "VQ_PLIQOUT_SET1",   "VQ_PFLASH2AB_SET1",
                                  "VQ_PFLASH2WAB_SET1", "VQ_PFLASH2ON_SET1", "VQ_PFLASH2WON_SET1"};

TEST_F(ReboilerKrd, RegistersItsMembersInOrderWithTheirDescriptionsAndPorts) {
  Reb m;
  Texts names;
  for (const VQ_Type* t : m.Properties()) names.push_back(t->Name());
  // This has to stop the test on failure, because the anchors below index into the list. The last
  // one starts at 217 and holds 22 names, so it ends exactly at 238.
  ASSERT_EQ(names.size(), 238u);
  // Anchors of the table, counted from 1: globals, the first own members, the draws, the feed
  // blocks, the ports and every index set before its sub-model array.
  const std::pair<int, Texts> anchors[] = {
      {1, {"DEL_PL", "DEL_PU", "DEL_VL", "DEL_VU", "DELTA_T"}},
      {29, {"V_HEEL", "ZERO", "TIMESCALER", "DEL_VL1", "DEL_VL2", "MJ_TO_GJ", "NSTAGE", "VALIDPHASES"}},
      {53, {"ONEDUM", "NHYPASS", "HYPASS", "EFFTYPE", "THERMALEFFTYPE"}},
      {62, {"VAPDRAW", "LIQDRAW", "RELIEF", "FL_OVER", "FV_OVER", "WD_OVER", "BOTTOMS_LIQ_OVER", "Q", "E"}},
      {158, {"MWS", "FL_OUT", "FL_OUT_EQ", "FV_OUT_EQ", "FAB", "ABOVES", "FL_AB", "X_AB"}},
      {180, {"P_RATAB", "FON", "ONS_TOT", "ONS", "ONSVAP", "FL_ON"}},
      {197, {"P_ONC", "ZFACTOR", "F_FAC", "FML", "FV_OUT"}},
      {208, {"QENV", "UENV", "AENV", "IN_LIQ", "OUT_B", "OUT_WD", "OUT_VAP", "IN_HS", "OUT_HS"}},
      {217, {"VQ_PFLASH2_SET1", "PFLASH2", "VQ_PFLASH2EQ_SET1", "PFLASH2EQ", "VQ_PFLASH2W_SET1", "PFLASH2W",
             "VQ_PFLASH2WEQ_SET1", "PFLASH2WEQ", "VQ_PVAPOUT_SET1", "PVAPOUT", "VQ_PVAPOUT2_SET1", "PVAPOUT2",
             "VQ_PLIQOUT_SET1", "PLIQOUT", "VQ_PFLASH2AB_SET1", "PFLASH2AB", "VQ_PFLASH2WAB_SET1", "PFLASH2WAB",
             "VQ_PFLASH2ON_SET1", "PFLASH2ON", "VQ_PFLASH2WON_SET1", "PFLASH2WON"}},
  };
  for (const auto& [first, expected] : anchors) {
    // Positions count from 1 and iterators from 0, hence the minus one: the anchor at 29 with
    // eight names covers indexes 28 to 35.
    SCOPED_TRACE(first);
    EXPECT_EQ(Texts(names.begin() + first - 1, names.begin() + first - 1 + expected.size()), expected);
  }
  // A set drops duplicates, so an equal count shows that no name is registered twice. Members are
  // looked up by name throughout these tests, which needs the names to be unique.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 238u);

  const std::pair<const char*, const char*> descriptions[] = {
      {"Q", "Actual duty "},  // the trailing blank is part of the text
      {"HL_EQ", "Equilibrium liquid Molar enthalpy"},
      {"TAMB", "Ambient Temperature"},
      {"GLOBALTIMESCALER", "Seconds per model time unit"},
      {"NHYPASS", "KOVEL Hydraulics Option"},
      {"FL_BYPASS", "Bypassed liquid flow"},
      {"UENV", "Heat trans. coeff. for heat transfer to environment"},
      {"QL", "Heat transfered from medium assuming complete condensation/evaporation"},
      {"DEL_PL", nullptr},
      {"ABOVES", nullptr},
      {"PFLASH2WON", nullptr},
  };
  for (const auto& [name, text] : descriptions) {
    SCOPED_TRACE(name);
    // A null entry means that the member has no description at all, which is not the same as an
    // empty text, so it is checked as a pointer.
    if (text) EXPECT_STREQ(m.Child(name)->Description(), text);
    else EXPECT_EQ(m.Child(name)->Description(), nullptr);
  }

  struct Port {
    const char* name;
    VQ_Direction direction;
    int kind;
  };
  // The two heat stream ports are expected to have kind 2 and the other nine kind 0. Direction and
  // kind are checked separately because inlets and outlets occur in both groups.
  for (const Port& p :
       {Port{"VAPDRAW", VQ_DIR_OUTLET, 0}, Port{"LIQDRAW", VQ_DIR_OUTLET, 0}, Port{"RELIEF", VQ_DIR_OUTLET, 0},
        Port{"FAB", VQ_DIR_INLET, 0}, Port{"FON", VQ_DIR_INLET, 0}, Port{"IN_LIQ", VQ_DIR_INLET, 0},
        Port{"OUT_B", VQ_DIR_OUTLET, 0}, Port{"OUT_WD", VQ_DIR_OUTLET, 0}, Port{"OUT_VAP", VQ_DIR_OUTLET, 0},
        Port{"IN_HS", VQ_DIR_INLET, 2}, Port{"OUT_HS", VQ_DIR_OUTLET, 2}}) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(m.Child(p.name)->Direction(), p.direction);
    EXPECT_EQ(m.Child(p.name)->PortKind(), p.kind);
  }
  // QR is a variable and not a port, so it must report no direction.
  EXPECT_EQ(m.Child("QR")->Direction(), VQ_DIR_NONE);

  // The identifier matches without regard to case, but it has to be complete: the same name
  // without the tab and version is refused on the next line.
  EXPECT_TRUE(m.ContainerDerivesFrom("model reboilerkrd\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model REBOILERKRD"));
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), Reb::VQ_ContainerId());
  EXPECT_STREQ(Reb::VQ_ContainerId(), "Model REBOILERKRD\tV8.8");
  // Passing false to the constructor skips the registration, so the property list stays empty.
  Reb off(false);
  EXPECT_TRUE(off.Properties().empty());
}

TEST_F(ReboilerKrd, HeatOptionTypeHoldsFiveValuesBuiltOnce) {
  VQ_HEATOPTTYPE2_REBOILERKRD a, b;
  EXPECT_STREQ(a.v(), "Constant duty");
  // The texts are compared as a vector, so their order counts too. The default, "Constant duty",
  // is the second entry and not the first.
  EXPECT_EQ(a.VQ_DefaultVALID()->set().Texts(),
            (Texts{"Condensing", "Constant duty", "Constant temperature", "Dynamic", "LMTD"}));
  // These are pointers: two separate options must share one set of valid values instead of each
  // building its own.
  EXPECT_EQ(a.VQ_DefaultVALID(), b.VQ_DefaultVALID());
  EXPECT_EQ(a.VQ_DefaultVALUE(), b.VQ_DefaultVALUE());
  // The thermal-efficiency option of the host takes the liquid outlet as well.
  Reb m;
  EXPECT_EQ(m.THERMALEFFTYPE.VQ_DefaultVALID()->set().Texts(), (Texts{"None", "Vapor", "Liquid"}));
}

// SetDims binds the 54 arrays, first index first; "*" is the component list, "=" the array's own
// integer index set.
TEST_F(ReboilerKrd, EveryArrayBoundToItsSets) {
  Reb m;
  const std::pair<Texts, Texts> bindings[] = {
      {{"LIQDRAW"}, {"FL_OVER", "FML"}},
      {{"VAPDRAW"}, {"FV_OVER"}},
      {{"*"}, {"MC", "Y", "Y_EQ", "X", "X_EQ", "X1", "X1_EQ", "X2", "X2_EQ", "MWS"}},
      {{"ABOVES"},
       {"FL_AB", "HL_AB", "FV_AB", "HV_AB", "VFAB", "LFAB", "LF1AB", "LF2AB", "BETAAB", "H_ABC", "T_ABC", "P_ABC",
        "P_RATAB"}},
      {{"*", "ABOVES"}, {"X_AB", "X1_AB", "X2_AB", "Y_AB"}},
      {{"ONS"}, {"FL_ON", "HL_ON", "FV_ON", "HV_ON", "VFON", "LFON", "BETAON", "H_ONC", "T_ONC", "P_RATON", "P_ONC"}},
      {{"*", "ONS"}, {"X_ON", "Y_ON"}},
      {{"="}, {"PFLASH2", "PFLASH2EQ", "PFLASH2W", "PFLASH2WEQ", "PVAPOUT", "PVAPOUT2", "PLIQOUT"}},
      {{"=", "ABOVES"}, {"PFLASH2AB", "PFLASH2WAB"}},
      {{"=", "ONS"}, {"PFLASH2ON", "PFLASH2WON"}}};
  // Called directly on a model without a host, so only the binding is tested here; no options or
  // connections are involved.
  m.SetDims();
  VQ_Set* components = &static_cast<VQ_STRINGSET&>(m.ComponentList());
  std::size_t bound = 0;
  for (const auto& [sets, arrays] : bindings)
    for (const std::string& name : arrays) {
      SCOPED_TRACE(name);
      VQ_Matrix& a = ArrayOf(m, name);
      // The rank has to be right before the loop asks for index set k, so a mismatch ends the
      // test.
      ASSERT_EQ(a.Rank(), static_cast<int>(sets.size()));
      for (std::size_t k = 0; k < sets.size(); ++k) {
        // Turns the table's marks into the set object expected. The draw arrays are bound to the
        // connection list of their port, while the feed arrays are bound to ABOVES or ONS, which
        // are members of their own.
        VQ_Set* want = sets[k] == "*"         ? components
                       : sets[k] == "="       ? dynamic_cast<VQ_Set*>(m.Child(("VQ_" + name + "_SET1").c_str()))
                       : sets[k] == "LIQDRAW" ? &m.LIQDRAW.CONNECTIONS()
                       : sets[k] == "VAPDRAW" ? &m.VAPDRAW.CONNECTIONS()
                                              : dynamic_cast<VQ_Set*>(m.Child(sets[k].c_str()));
        // Compares addresses and not contents: the array must refer to the model's own set object.
        // An equal copy would fail.
        EXPECT_EQ(a.IndexSet(static_cast<int>(k)), want) << k;
      }
      ++bound;
    }
  // Counts the names visited, so a row dropped from the table above cannot go unnoticed.
  EXPECT_EQ(bound, 54u);
}

// Two liquid draws give FL_OVER and FML two elements each; with ONS empty the arrays over it stay
// empty whatever FON holds.
TEST_F(ReboilerKrd, DrawsAndFeedsSizeTheirArrays) {
  Hosted<Reb> h(With({}, {"A", "B"}, {"LIQDRAW(D1)", "LIQDRAW(D2)", "FON(F1)", "FON(F2)"}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(ArrayOf(*h, "FL_OVER").Size(), 2);
  EXPECT_EQ(ArrayOf(*h, "FML").Size(), 2);
  EXPECT_NE(h->FML.Find("D2"), nullptr);
  EXPECT_EQ(ArrayOf(*h, "FV_OVER").Size(), 0);
  // The arrays over ABOVES are empty because FAB has no connection. Those over ONS are empty
  // although FON has two, since a feed counts as flashed only when ONS names it.
  for (const char* name : {"FL_ON", "X_ON", "P_ONC", "PFLASH2ON", "PFLASH2WON", "FL_AB", "PFLASH2AB"}) {
    EXPECT_EQ(ArrayOf(*h, name).Size(), 0) << name;
  }
  // ONS_TOT follows the connections of FON, so it holds F1 and F2 even while ONS is empty.
  EXPECT_EQ(SizeOfSet(h->ONS_TOT.v()), 2);
  EXPECT_DOUBLE_EQ(h->FML("D1").v(), 1.0);
  EXPECT_FALSE(h->FML("D2").IsSolverVariable());
}

// The eleven index sets after a call, over every combination of the three options and FAB with
// none or two connections; each option's rows name the sets it sizes by itself.
TEST_F(ReboilerKrd, OptionsAndFeedsAboveSizeTheSubModelArrays) {
  using Sized = std::set<std::string>;
  // Without a thermal efficiency the vessel uses the plain flash. "Vapor" or "Liquid" switches to
  // the equilibrium flash and adds the matching outlet model. The mixed spellings check that
  // options are compared without regard to case.
  const std::pair<std::pair<const char*, const char*>, Sized> vessel[] = {
      {{"Vapor-Liquid", "None"}, {"VQ_PFLASH2_SET1"}},
      {{"vapor-liquid", "Vapor"}, {"VQ_PFLASH2EQ_SET1", "VQ_PVAPOUT_SET1"}},
      {{"Vapor-Liquid", "Liquid"}, {"VQ_PFLASH2EQ_SET1", "VQ_PLIQOUT_SET1"}},
      {{"Vapor-Liquid-FreeWater", "NONE"}, {"VQ_PFLASH2W_SET1"}},
      {{"Vapor-Liquid-FreeWater", "Vapor"}, {"VQ_PFLASH2WEQ_SET1", "VQ_PVAPOUT_SET1"}},
      {{"Vapor-Liquid-FreeWater", "liquid"}, {"VQ_PFLASH2WEQ_SET1", "VQ_PLIQOUT_SET1"}}};
  // The feed phases size both the set for feeds from above and the one for flashed feeds, whether
  // or not such feeds exist. It is the second index that keeps the arrays empty.
  const std::pair<const char*, Sized> feeds[] = {
      {"Vapor-Liquid", {"VQ_PFLASH2AB_SET1", "VQ_PFLASH2ON_SET1"}},
      {"Vapor-Liquid-FreeWater", {"VQ_PFLASH2WAB_SET1", "VQ_PFLASH2WON_SET1"}}};
  // PVAPOUT2 depends on whether FAB is connected, not on how often: two connections still give a
  // single element.
  const std::pair<Texts, Sized> above[] = {{{}, {}}, {{"FAB(F1)", "FAB(F2)"}, {"VQ_PVAPOUT2_SET1"}}};
  for (const auto& [options, vesselSets] : vessel)
    for (const auto& [feedPhases, feedSets] : feeds)
      for (const auto& [connections, aboveSets] : above) {
        SCOPED_TRACE(std::string(options.first) + " / " + options.second + " / " + feedPhases + " / " +
                     std::to_string(connections.size()));
        Hosted<Reb> h(With({{"VALIDPHASES", options.first}, {"THERMALEFFTYPE", options.second},
                            {"FEEDVALIDPHASES", feedPhases}},
                           {"A", "B"}, connections));
        EXPECT_EQ(h.Problems(), Texts{});
        Sized sized = vesselSets;
        sized.insert(feedSets.begin(), feedSets.end());
        sized.insert(aboveSets.begin(), aboveSets.end());
        Texts expected, got;
        for (const char* set : kIndexSets) {
          // A sized set displays as "1" and an unsized one as nothing. For "Vapor-Liquid", "None",
          // "Vapor-Liquid" and two feeds, the sets of PFLASH2, PVAPOUT2, PFLASH2AB and PFLASH2ON
          // end in "=1" and the other seven in "=".
          expected.push_back(std::string(set) + (sized.count(set) ? "=1" : "="));
          got.push_back(std::string(set) + "=" + dynamic_cast<VQ_Set&>(*h->Child(set)).v().Display());
        }
        EXPECT_EQ(got, expected);
        const int feedsAbove = static_cast<int>(connections.size());
        EXPECT_EQ(ArrayOf(*h, "T_ABC").Size(), feedsAbove);
        // An array's size is the product of its index sets. With two feeds the chosen array has 1
        // x 2 elements and the other 0 x 2, so the sum is 2 whichever of them is chosen.
        EXPECT_EQ(ArrayOf(*h, "PFLASH2AB").Size() + ArrayOf(*h, "PFLASH2WAB").Size(), feedsAbove);
        EXPECT_EQ(ArrayOf(*h, "PFLASH2ON").Size() + ArrayOf(*h, "PFLASH2WON").Size(), 0);  // ONS is empty
      }
}

// A call runs the index-set block twice: 11 records with pass 0, the rest, 11 with pass 1.
TEST_F(ReboilerKrd, IndexSetBlockRunsBeforeAndAfterTheOtherStatements) {
  Hosted<Reb> h(With({}, {"A"}));
  const Texts records = Call(*h, {"A"});
  Texts sets;
  std::size_t firstPassOne = 0, lastOther = 0;
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::string& r = records[k];
    const auto slash = r.find("/");
    if (slash != std::string::npos) {
      // Joins the statement number and the pass, so a record that starts with "32 " and contains
      // "/0" becomes "32/0".
      sets.push_back(r.substr(0, r.find(' ')) + r.substr(slash, 2));
      // Zero means "not seen yet". That works because the first record of a call belongs to
      // statement 1, as the last check confirms.
      if (r[slash + 1] == '1' && !firstPassOne) firstPassOne = k;
    } else if (std::stoi(r) > 42) {
      lastOther = k;
    }
  }
  Texts expected;
  for (const char* pass : {"/0", "/1"})
    for (int n = 32; n <= 42; ++n) expected.push_back(std::to_string(n) + pass);
  EXPECT_EQ(sets, expected);
  // Fails as well if pass 1 never appears, because firstPassOne then stays 0 and nothing is less
  // than it.
  EXPECT_LT(lastOther, firstPassOne);
  EXPECT_EQ(records.front().rfind("1 DEL_PL=", 0), 0u);
}

// Statements 101 to 106 address every (component, feed) pair of ABOVES; 110 to 113 nothing while
// ONS is empty.
TEST_F(ReboilerKrd, FeedsAboveStartEvenAndAtTheirPressure) {
  Hosted<Reb> h(With({}, {"A", "B", "C"}, {"FAB(F1)", "FAB(F2)"}));
  const Texts records = Call(*h, {"A", "B", "C"});
  // Three components times two feeds give six records per statement. Statements 105 and 106 run
  // over the feeds alone, so together they give 2 x 2 = 4.
  for (int n = 101; n <= 104; ++n) EXPECT_EQ(Numbered(records, n, n).size(), 6u) << n;
  EXPECT_EQ(Numbered(records, 105, 106).size(), 4u);
  EXPECT_EQ(Numbered(records, 110, 114), Texts{});
  EXPECT_EQ(Numbered(records, 101, 101).back().rfind("101 X_AB(C,F2)=", 0), 0u);  // components outside
  for (const char* c : {"A", "B", "C"})
    for (const char* f : {"F1", "F2"}) {
      EXPECT_DOUBLE_EQ(h->X_AB(c, f).v(), 1.0 / 3);
      EXPECT_DOUBLE_EQ(h->X1_AB(c, f).v(), 1.0 / 3);
      EXPECT_DOUBLE_EQ(h->X2_AB(c, f).v(), 1.0 / 3);
      EXPECT_DOUBLE_EQ(h->Y_AB(c, f).v(), 1.0 / 3);
    }
  EXPECT_DOUBLE_EQ(h->P_RATAB("F2").v(), 1.0);
  // The pressure ratio is held at its starting value of 1 and is not left to the solver.
  EXPECT_FALSE(h->P_RATAB("F2").IsSolverVariable());
  EXPECT_EQ(std::string(h->ABOVES.v().Display()), "F1,F2");

  // Flashed feeds on the vessel take the same start, and Murphree keeps its component list.
  Hosted<Reb> on(With({{"ONS", "F1"}, {"EFFTYPE", "Murphree"}}, {"A", "B"}, {"FON(F1)", "FON(F2)"}));
  const Texts onRecords = Call(*on, {"A", "B"});
  // FON has two connections but ONS names only F1, so each of the two statements writes one feed
  // times two components, four records in all.
  EXPECT_EQ(Numbered(onRecords, 110, 111).size(), 4u);
  EXPECT_EQ(Numbered(onRecords, 114, 114), Texts{"114 COMPKOVEL=A,B"});
  EXPECT_DOUBLE_EQ(on->Y_ON("B", "F1").v(), 0.5);

  // Without components nothing is divided: the per-component statements assign nothing.
  Hosted<Reb> bare(With({{"ONS", "F1"}, {"EFFTYPE", "Murphree"}}, {}, {"FON(F1)", "FAB(B1)"}));
  EXPECT_EQ(bare.Problems(), Texts{});
  const Texts bareRecords = Call(*bare, {});
  // These statements loop over the components, so an empty list leaves them without a record and
  // the share 1/n is never formed. Statement 105 loops over feeds only and still writes B1.
  for (const auto& [first, last] : {std::pair{74, 74}, {92, 99}, {101, 104}, {110, 111}})
    EXPECT_EQ(Numbered(bareRecords, first, last), Texts{}) << first;
  EXPECT_EQ(Numbered(bareRecords, 105, 105), Texts{"105 P_RATAB(B1)=1"});
  EXPECT_EQ(Numbered(bareRecords, 114, 114), Texts{"114 COMPKOVEL="});
}

// Statements 133 to 138: the duty option decides whether QR is the solver's.
TEST_F(ReboilerKrd, DutyFixedOrFreeByTheHeatOption) {
  struct Case {
    const char* heat;
    Texts connections;
    int taken;  // 0: none of 133 to 138
    bool qrFree;
  };
  // With "Constant duty", QR is left to the solver only if a heat stream comes in and OUT_HS is
  // not connected. Connecting OUT_HS fixes QR again, even with IN_HS present. The other four
  // options free QR in the cases listed.
  const Case cases[] = {
      {"Constant duty", {}, 134, false},
      {"Constant duty", {"IN_HS(H1)"}, 133, true},
      {"constant DUTY", {"IN_HS(H1)", "IN_HS(H2)"}, 133, true},
      {"Constant duty", {"IN_HS(H1)", "OUT_HS"}, 134, false},
      {"Constant duty", {"OUT_HS"}, 134, false},
      {"Constant temperature", {}, 135, true},
      {"LMTD", {"IN_HS(H1)", "OUT_HS"}, 136, true},
      {"Dynamic", {}, 137, true},
      {"Condensing", {"OUT_HS"}, 138, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat) + " " + std::to_string(c.connections.size()));
    Hosted<Reb> h(With({{"HEATOPT", c.heat}}, {"A"}, c.connections));
    EXPECT_EQ(h.Problems(), Texts{});
    const Texts taken = Numbered(Call(*h, {"A"}), 133, 138);
    // Exactly one of the six statements may run per call, as they are alternatives. Stopping here
    // also protects the front() below from an empty list.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(std::stoi(taken.front()), c.taken);
    EXPECT_EQ(h->QR.IsSolverVariable(), c.qrFree);
  }
}

// HYPASS runs 1..NHYPASS; a size no host could hold is refused with an error, not clamped.
TEST_F(ReboilerKrd, HydraulicsSetFollowsItsCount) {
  struct Case {
    const char* count;  // nullptr: the model's own 0
    int members;
    bool refused;
  };
  // Two billion still fits a 32-bit integer, so the refusal concerns the size of the set and not
  // the reading of the number. The set is then left empty.
  const Case cases[] = {{nullptr, 0, false}, {"3", 3, false}, {"2000000000", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count ? c.count : "own");
    Hosted<Reb> h(With(c.count ? Pairs{{"NHYPASS", c.count}} : Pairs{}, {"A"}));
    EXPECT_EQ(SizeOfSet(h->HYPASS.v()), c.members);
    bool named = false;
    for (const std::string& e : h.Problems()) named = named || e.find("HYPASS") != std::string::npos;
    EXPECT_EQ(named, c.refused);
    if (!c.refused) {
      EXPECT_EQ(h.Problems(), Texts{});
    }
  }
}

// Statements 130 to 132 by efficiency type and feed sets; a hand-over to an equilibrium flash
// that pass 0 did not make is refused by the runtime and recorded, never written through.
TEST_F(ReboilerKrd, EfficiencyHandOverReachesOnlyAnExistingFlash) {
  struct Case {
    Pairs options;
    Texts taken;
  };
  // Murphree needs a feed named in ONS or ONSVAP; a connection on FON alone is not enough, and
  // statement 132 then tries to set "Vaporization". With such a feed, the thermal option decides
  // whether there is an equilibrium flash to hand the type to, and the phases decide which one.
  const Case cases[] = {
      {{{"EFFTYPE", "Murphree"}}, {"132 EFFTYPE=Vaporization refused"}},  // the user's value wins
      {{{"EFFTYPE", "Murphree"}, {"ONS", "F1"}}, {}},
      {{{"EFFTYPE", "Murphree"}, {"ONSVAP", "F1"}, {"THERMALEFFTYPE", "Vapor"}}, {"130 PFLASH2EQ(1).EFFTYPE=Murphree"}},
      {{{"EFFTYPE", "Murphree"}, {"ONS", "F1"}, {"THERMALEFFTYPE", "Liquid"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"131 PFLASH2WEQ(1).EFFTYPE=Murphree"}},
      {{{"THERMALEFFTYPE", "Vapor"}, {"ONSVAP", "F1"}}, {"132 EFFTYPE=Vaporization"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.size());
    Hosted<Reb> h(With(c.options, {"A"}, {"FON(F1)"}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Numbered(Call(*h, {"A"}), 130, 132), c.taken);
  }

  // The phases change between the sizing and the hand-over: pass 0 sees a free-water start left
  // by an earlier record, statement 48 brings "Vapor-Liquid", and element 1 of PFLASH2EQ is absent.
  Reb m;
  {
    // Assignments count as the user's while this object lives. The block ends it before
    // VALIDPHASES is set below, so that value keeps a lower rank and statement 48 can replace it.
    vq_runtime::VQ_UserAssignment user;
    const VQ_StrSetValue names("F1\"");  // the record refers to it
    VQ_Value vapourFeeds(static_cast<const VQ_SetValue&>(names), 0u);
    m.ONSVAP.Assign(&vapourFeeds);
  }
  // Makes pass 0 size the free-water flash, which leaves PFLASH2EQ without an element when
  // statement 130 addresses it.
  VQ_Value water("Vapor-Liquid-FreeWater", 0u);
  m.VALIDPHASES.VALUE().Assign(&water);
  const Texts records = Records(m, {{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", "Vapor"}}, {"A"});
  EXPECT_EQ(Numbered(records, 48, 48), Texts{"48 VALIDPHASES=Vapor-Liquid"});
  EXPECT_EQ(Numbered(records, 130, 132), Texts{"130 PFLASH2EQ(1).EFFTYPE=Murphree refused"});
  EXPECT_EQ(ArrayOf(m, "PFLASH2EQ").Size(), 1);  // pass 1 makes it for the next call
}

// The summation functions on current values.
void Put(VQ_REALVARIABLE& x, double value) {
  vq_runtime::VQ_UserAssignment user;  // beats the reboiler's own starting values
  VQ_Value v(value, 0u);
  x.Assign(&v);
}

TEST_F(ReboilerKrd, SummationFunctionsOnEmptySets) {
  Hosted<Reb> h(With({}, {"A", "B"}));
  // In this text each member is closed by a quote mark, so it lists A and B. The iterator stands
  // on no member until Next has been called once.
  VQ_StringSetIter c(VQ_StrSetValue("A\"B\""));
  ASSERT_TRUE(c.Next());
  using Plain = double (Reb::*)();
  using At = double (Reb::*)(VQ_StringSetIter&);
  // A sum over an empty set must be exactly 0, hence the exact comparison instead of one with a
  // tolerance.
  for (Plain f : {&Reb::Sigma137945408, &Reb::Sigma137572200, &Reb::Sigma137605120, &Reb::Sigma138388376,
                  &Reb::Sigma137945600, &Reb::Sigma137947168, &Reb::Sigma137946784, &Reb::Sigma137946816,
                  &Reb::Sigma138443976, &Reb::Sigma138445616, &Reb::Sigma137951936, &Reb::Sigma137952384,
                  &Reb::Sigma138385576, &Reb::Sigma138388096, &Reb::Sigma138388856, &Reb::Sigma138534240,
                  &Reb::Sigma138535712, &Reb::Sigma138482176})
    EXPECT_EQ(((*h).*f)(), 0.0);
  for (At f : {&Reb::Sigma137560520, &Reb::Sigma137561560, &Reb::Sigma137562800, &Reb::Sigma137567040,
               &Reb::Sigma137570200, &Reb::Sigma137571720, &Reb::Sigma138383696, &Reb::Sigma138384656,
               &Reb::Sigma138390616, &Reb::Sigma138391456})
    EXPECT_EQ(((*h).*f)(c), 0.0);
  // The holdups run over the components, so they are the one sum with members here.
  Put(h->MC("A"), 2.0);
  Put(h->MC("B"), 3.0);
  EXPECT_DOUBLE_EQ(h->Sigma137943936(), 5.0);
  Hosted<Reb> none(With({}, {}));
  EXPECT_EQ(none->Sigma137943936(), 0.0);
}

TEST_F(ReboilerKrd, SummationFunctionsOnSetValues) {
  // F1 flashed, F2 vapour, F3 liquid; G9 is listed as vapour but is no connection of FON.
  Hosted<Reb> h(With({{"ONS", "F1"}, {"ONSVAP", "F2,G9"}}, {"A", "B"},
                     {"FON(F1)", "FON(F2)", "FON(F3)", "FAB(B1)", "FAB(B2)", "VAPDRAW(V1)", "VAPDRAW(V2)",
                      "LIQDRAW(L1)", "RELIEF(R1)", "IN_HS(H1)", "IN_HS(H2)"}));
  EXPECT_EQ(h.Problems(), Texts{});
  const char* const feeds[] = {"F1", "F2", "F3"};
  // The three feeds differ in flow and enthalpy, so a sum shows which of them it took: the heats
  // are 1 x 10, 2 x 20 and 3 x 30, together 140.
  for (int k = 0; k < 3; ++k) {
    VQ_MATERIALPORT& p = h->FON.CONNECTION(feeds[k]);
    Put(p.F, 1.0 + k);  // 1, 2, 3
    Put(p.H, 10.0 * (k + 1));
    Put(p.Z("A"), 0.25);
    Put(p.Z("B"), 0.75);
  }
  Put(h->FV_ON("F1"), 0.4);
  Put(h->HV_ON("F1"), 5.0);
  Put(h->FL_ON("F1"), 0.6);
  Put(h->HL_ON("F1"), 2.0);
  Put(h->Y_ON("A", "F1"), 0.5);
  Put(h->X_ON("A", "F1"), 0.1);
  // For the feeds from above the liquid heat is 1 x 3 + 2 x 4 = 11 and the vapour heat 5 x 1 + 6 x
  // 7 = 47. Pairing a flow with the other feed's enthalpy would give different totals.
  Put(h->FL_AB("B1"), 1.0);
  Put(h->FL_AB("B2"), 2.0);
  Put(h->HL_AB("B1"), 3.0);
  Put(h->HL_AB("B2"), 4.0);
  Put(h->FV_AB("B1"), 5.0);
  Put(h->HV_AB("B2"), 7.0);
  Put(h->FV_AB("B2"), 6.0);
  Put(h->HV_AB("B1"), 1.0);
  Put(h->X_AB("A", "B1"), 0.5);
  Put(h->X_AB("A", "B2"), 0.25);
  Put(h->Y_AB("A", "B1"), 0.2);
  Put(h->Y_AB("A", "B2"), 0.5);
  Put(h->VAPDRAW.CONNECTION("V1").F, 1.5);
  Put(h->VAPDRAW.CONNECTION("V2").F, 2.5);
  Put(h->LIQDRAW.CONNECTION("L1").F, 8.0);
  // Differs on purpose from the draw's flow of 8, so the overflow sum and the liquid draw sum
  // cannot be mistaken for each other.
  Put(h->FL_OVER("L1"), 0.5);
  Put(h->RELIEF.CONNECTION("R1").F, 4.0);
  Put(h->RELIEF.CONNECTION("R1").Z("A"), 0.5);
  Put(h->IN_HS.CONNECTION("H1").Q, 7.0);
  // A negative duty has to be added with its sign: 7 - 2 = 5.
  Put(h->IN_HS.CONNECTION("H2").Q, -2.0);

  VQ_StringSetIter c(VQ_StrSetValue("A\"B\""));
  ASSERT_TRUE(c.Next());
  using Plain = double (Reb::*)();
  using At = double (Reb::*)(VQ_StringSetIter&);
  struct PlainCase {
    Plain f;
    double sum;
    const char* what;
  };
  const PlainCase plain[] = {
      {&Reb::Sigma137945408, 0.4, "flashed vapour"},
      {&Reb::Sigma137945600, 2.0, "vapour feeds, G9 left out"},
      {&Reb::Sigma138445616, 40.0, "vapour feed heat"},
      {&Reb::Sigma137946816, 3.0, "liquid feeds: F3 alone"},
      {&Reb::Sigma138388856, 90.0, "liquid feed heat"},
      {&Reb::Sigma137605120, 140.0, "every feed's heat"},
      {&Reb::Sigma137947168, 0.6, "flashed liquid"},
      {&Reb::Sigma138443976, 2.0, "flashed vapour heat"},
      {&Reb::Sigma138388096, 1.2, "flashed liquid heat"},
      {&Reb::Sigma137946784, 3.0, "liquid from above"},
      {&Reb::Sigma138388376, 11.0, "liquid heat from above"},
      {&Reb::Sigma138443136, 11.0, "liquid heat from above"},
      {&Reb::Sigma137952384, 11.0, "vapour from above"},
      {&Reb::Sigma138385576, 47.0, "vapour heat from above"},
      {&Reb::Sigma137951936, 4.0, "vapour draws"},
      {&Reb::Sigma138386096, 4.0, "vapour draws"},
      {&Reb::Sigma138534240, 0.5, "liquid overflow"},
      {&Reb::Sigma138536128, 8.0, "liquid draws"},
      {&Reb::Sigma137572200, 4.0, "relief"},
      {&Reb::Sigma138482176, 5.0, "heat in"},
      {&Reb::Sigma138546400, 5.0, "heat in"},
  };
  // The dot binds tighter than the pointer-to-member operator, so p.f is read first and then
  // called on the hosted model. The text names the sum in a failure message, as the function names
  // do not tell them apart.
  for (const PlainCase& p : plain) EXPECT_DOUBLE_EQ(((*h).*p.f)(), p.sum) << p.what;
  struct AtCase {
    At f;
    double sum;
    const char* what;
  };
  // These functions read the component on which the iterator stands, here A. Vapour from above,
  // for example, is 5 x 0.2 + 6 x 0.5 = 4. The two marked as not reading it return the plain flow
  // sum.
  const AtCase at[] = {
      {&Reb::Sigma137560520, 0.4, "flashed vapour, component not read"},
      {&Reb::Sigma137561560, 0.2, "flashed vapour of A"},
      {&Reb::Sigma138447536, 0.2, "flashed vapour of A"},
      {&Reb::Sigma137562800, 0.5, "vapour feeds of A"},
      {&Reb::Sigma137570200, 1.5, "every feed of A"},
      {&Reb::Sigma138391456, 0.75, "liquid feeds of A"},
      {&Reb::Sigma138390616, 0.06, "flashed liquid of A"},
      {&Reb::Sigma137571720, 1.0, "liquid from above of A"},
      {&Reb::Sigma138384656, 4.0, "vapour from above of A"},
      {&Reb::Sigma137567040, 2.0, "relief of A"},
      {&Reb::Sigma138383696, 4.0, "vapour draws, component not read"},
  };
  for (const AtCase& a : at) EXPECT_DOUBLE_EQ(((*h).*a.f)(c), a.sum) << a.what;
  EXPECT_STREQ(c.v(), "A");  // the caller's loop is left where it stood
  // Moving on to B changes only sums that use the composition: all feeds give (1 + 2 + 3) x 0.75 =
  // 4.5, while the vapour draws stay at 4.
  ASSERT_TRUE(c.Next());
  EXPECT_DOUBLE_EQ(h->Sigma138383696(c), 4.0);
  EXPECT_DOUBLE_EQ(h->Sigma137570200(c), 4.5);
}

// The liquid feeds are ONS_TOT less ONS and ONSVAP: with {a, b, c}, {a} and {b} only c counts.
TEST_F(ReboilerKrd, LiquidFeedsAreThoseNeitherFlashedNorVapour) {
  Hosted<Reb> h(With({{"ONS", "a"}, {"ONSVAP", "b"}}, {"A"}, {"FON(a)", "FON(b)", "FON(c)"}));
  EXPECT_EQ(h.Problems(), Texts{});
  // Flows of 1, 10 and 100 make the total show which feeds were counted: 110 would mean that the
  // vapour feed had slipped in, and 101 the flashed one.
  Put(h->FON.CONNECTION("a").F, 1.0);
  Put(h->FON.CONNECTION("b").F, 10.0);
  Put(h->FON.CONNECTION("c").F, 100.0);
  EXPECT_DOUBLE_EQ(h->Sigma137946816(), 100.0);
}

}  // namespace reboilerkrd_test
}  // namespace
