// The thermosyphon reboiler: its members and option types, the sizing of its flashes by the
// phases and the list's chemistry, the duty and coefficient chains, and the equations of every
// block, with the faults it has to survive.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "models/column/thermosyphon/thermosyphon.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace thermosyphon_test {

// An empty subclass is enough: it gives the tests below their suite name, and what guards each
// test comes from the base.
class Thermosyphon : public LeakGuarded {};
using Texts = std::vector<std::string>;
using TS = VQ_THERMOSYPHON;
using Sets = std::vector<std::pair<std::string, std::string>>;

// The names (with their suffixes) of the equations of a group range, in the order built.
Texts Group(const TS& m, int first, int last) {
  // An equation stated per component shows up once for each component, so the returned list serves
  // both for order and for counting. Both ends of the range are included, and a range that holds
  // nothing gives an empty list.
  Texts out;
  for (const auto& e : m.Equations()) {
    // Equations carry group numbers offset by the container's base. Taking the base off gives the
    // model's own numbers, the ones the tests use, wherever the model has been placed.
    const int g = e.equation->Group() - m.GroupBase();
    // The suffix matters when comparing: equations that come from procedure calls read
    // "VQ_Eqn83[1]", the others just "VQ_Eqn84".
    if (g >= first && g <= last) out.push_back(e.equation->Name() + e.equation->Suffix());
  }
  return out;
}

// Components come before connections here, and the last argument sets options of the component
// list, not members of the model. Both trailing arguments may be left out, for no connected ports
// and no list options.
RunOptions With(const Sets& sets, const Texts& components, const Texts& connections = {},
                const Sets& listOptions = {}) {
  RunOptions o = Options(sets, components);
  o.connections = connections;
  o.componentOptions = listOptions;
  return o;
}

// A reboiler whose inlet holds its own component list, for the host to take over.
VQ_Container* WithInlet(const Texts& inlet) {
  // The inlet gets its list before any host sees the reboiler, so the port and the model can hold
  // different components. The result is a raw pointer that the caller must hand on to a host.
  VQ_Container* made = vq_frame::Create<TS>();
  static_cast<TS*>(made)->PUMPIN.ComponentList().SetComponents(inlet);
  return made;
}

// A count of 0 gives an empty list, which the test without components relies on. A negative count
// would turn into a huge size, so callers must pass 0 or more.
Texts Repeat(const std::string& name, int n) { return Texts(static_cast<std::size_t>(n), name); }
// Both ends are included: Names(72, 74) gives VQ_Eqn72, VQ_Eqn73 and VQ_Eqn74. These names carry
// no suffix, so procedure calls have to be written out by hand.
Texts Names(int from, int to) {
  Texts out;
  for (int k = from; k <= to; ++k) out.push_back("VQ_Eqn" + std::to_string(k));
  return out;
}

TEST_F(Thermosyphon, RegistersItsHundredMembersWithEachIndexSetBeforeItsFlash) {
  // No host and no options here: what is checked is the state that construction alone leaves.
  TS m;
  Texts names;
  for (const VQ_Type* t : m.Properties()) names.push_back(t->Name());
  // This has to stop the test on a mismatch, because the checks below take iterators from both
  // ends and index up to 77, which a shorter list would not allow.
  ASSERT_EQ(names.size(), 100u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 13),
            (Texts{"DEL_VL", "DELTA_T", "EPS", "GLOBALTIMESCALER", "P_MAX", "P_MIN", "T_MAX", "T_MIN", "UCF15", "UCF18",
                   "UCF6", "TIMESCALER", "MJ_TO_GJ"}));
  // The tail fixes the order of the pairs: each index set is registered directly ahead of the
  // flash that is indexed by it. A new member added at the end shifts this window and the count
  // above.
  EXPECT_EQ(Texts(names.end() - 9, names.end()),
            (Texts{"CHEMISTRYNAME", "VQ_PFLASH2_SET1", "PFLASH2", "VQ_PEFLASH2_SET1", "PEFLASH2", "VQ_PFLASH3_SET1",
                   "PFLASH3", "VQ_PFLASH2W_SET1", "PFLASH2W"}));
  EXPECT_EQ(names[62], "HTC_PROC");
  EXPECT_EQ(names[77], "KW");
  struct Port {
    const char* name;
    VQ_Direction direction;
    int kind;
  };
  for (const Port& p : {Port{"PUMPIN", VQ_DIR_INLET, 0}, Port{"LIQOUT", VQ_DIR_OUTLET, 0},
                        Port{"VAPOUT", VQ_DIR_OUTLET, 0}, Port{"IN_HS", VQ_DIR_INLET, 2},
                        Port{"OUT_HS", VQ_DIR_OUTLET, 2}}) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(m.Child(p.name)->Direction(), p.direction);
    EXPECT_EQ(m.Child(p.name)->PortKind(), p.kind);
  }
  // A null text stands for a member registered without a description. The comparison is exact, so
  // the trailing blank in the text of QRT is part of what is expected and tells it from that of Q.
  const std::pair<const char*, const char*> descriptions[] = {
      {"QRT", "Actual duty "}, {"Q", "Actual duty"}, {"BETA", "Liquid split fraction"},
      {"QL", "Heat transfered from medium assuming complete condensation/evaporation"},
      {"GLOBALTIMESCALER", "Seconds per model time unit"}, {"H_DIFF", nullptr}, {"ZT", nullptr}};
  for (const auto& [name, text] : descriptions) {
    const char* got = m.Child(name)->Description();
    if (!text) {
      EXPECT_EQ(got, nullptr) << name;
    } else {
      EXPECT_STREQ(got, text) << name;
    }
  }
  EXPECT_STREQ(m.HTCOPT.v(), "Fixed");
  EXPECT_STREQ(m.HTCBASIS.v(), "Mass");
  // The valid values are listed in alphabetical order, so the default "Fixed" is not the first of
  // them.
  EXPECT_EQ(m.HTCOPT.VQ_DefaultVALID()->set().Texts(),
            (Texts{"Film Coefficient", "Fixed", "Power-Law Medium", "Power-Law Process"}));
  EXPECT_EQ(m.HTCBASIS.VQ_DefaultVALID()->set().Texts(), (Texts{"Mass", "Mole"}));
  EXPECT_EQ(m.HTCOPT.VQ_DefaultVALID(), VQ_HTCTYPE_THERMOSYPHON().VQ_DefaultVALID());  // built once
  // The casts compare bare addresses. The condenser's option type must own a different set object,
  // even though the thermosyphon's type shares one set among its users.
  EXPECT_NE(static_cast<const void*>(m.HTCOPT.VQ_DefaultVALID()),
            static_cast<const void*>(VQ_HTCTYPE_CONDENSER().VQ_DefaultVALID()));
  // The full name includes the tab and the version, and letter case does not count. Leaving the
  // version out is no match, while the base model's name is accepted as well.
  EXPECT_TRUE(m.ContainerDerivesFrom("model THERMOSYPHON\tv8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model THERMOSYPHON"));
  EXPECT_TRUE(m.ContainerDerivesFrom("Model GENERICMODEL"));
}

TEST_F(Thermosyphon, TheGenerationSumIsZeroOverAnEmptyListAndTheSumOtherwise) {
  TS empty;
  // With no component list set, sizing gives GEN no elements, and the sum must then be a plain 0
  // instead of failing.
  empty.SetDims();
  EXPECT_EQ(empty.GEN.Size(), 0);
  EXPECT_EQ(empty.Sigma242570208(), 0.0);
  TS m;
  // The list has to be set before SetDims, which sizes GEN from it; only then can elements be
  // reached by component name. The sum is 1.5 + 0.0 - 0.25 = 1.25, with the negative value counted
  // as it is.
  m.ComponentList().SetComponents({"A", "B", "C"});
  m.SetDims();
  m.GEN("A").SetCurrentValue(1.5);
  m.GEN("B").SetCurrentValue(0.0);
  m.GEN("C").SetCurrentValue(-0.25);
  EXPECT_DOUBLE_EQ(m.Sigma242570208(), 1.25);
}

// After the host's rounds: which index set holds {1} and what TRUECOMPS ended as, over the valid
// phases and the component list's chemistry and true-component options.
TEST_F(Thermosyphon, PhasesAndTheListsChemistrySizeOneFlash) {
  const FlashChoice cases[] = {
      {"Vapor-Liquid", nullptr, "Yes", "VQ_PFLASH2_SET1", "No"},
      {"Vapor-Liquid", "<none>", "Yes", "VQ_PFLASH2_SET1", "No"},
      {"Vapor-Liquid", "C1", "No", "VQ_PFLASH2_SET1", "No"},
      {"Vapor-Liquid", "C1", "Yes", "VQ_PEFLASH2_SET1", "Yes"},
      {"vapor-liquid", "C1", "Yes", "VQ_PEFLASH2_SET1", "Yes"},
      {"Vapor-Liquid-Liquid", "C1", "Yes", "VQ_PFLASH3_SET1", "No"},
      {"VAPOR-LIQUID-FREEWATER", nullptr, "No", "VQ_PFLASH2W_SET1", "No"},
      {"Liquid-Only", "C1", "Yes", nullptr, "Yes"},
      {"Liquid-Only", nullptr, "Yes", nullptr, "No"},
  };
  const char* const sets[] = {"VQ_PFLASH2_SET1", "VQ_PEFLASH2_SET1", "VQ_PFLASH3_SET1", "VQ_PFLASH2W_SET1"};
  for (const FlashChoice& c : cases) {
    SCOPED_TRACE(c.Label());
    // A fresh host for each row, so that no index set or option value carries over from the row
    // before.
    Hosted<TS> h(With({{"VALIDPHASES", c.phases}}, {"A", "B"}, {}, c.ListOptions()));
    EXPECT_EQ(h.Problems(), Texts{});
    ExpectChosen(*h, c, sets);
  }
}

// The records of statements 75 to 78 in one round, "n TARGET=value", marked where refused.
Texts ElectrolyteRound(TS& m) { return OwnRound(m, 75, 78); }

// The numbers of the records.
std::set<int> Numbers(const Texts& records) {
  std::set<int> out;
  // The conversion reads the leading digits and stops at the blank, so "76 TRUECOMPS=No" gives 76.
  // A statement repeated over several rounds collapses to one entry. A record that did not start
  // with a number would throw.
  for (const std::string& r : records) out.insert(std::stoi(r));
  return out;
}

// Statements 77 and 78 reach the electrolyte flash in the round in which TRUECOMPS becomes "Yes",
// before the second pass made it: the runtime refuses and records them, the next round sets them.
TEST_F(Thermosyphon, TheElectrolyteFlashTakesItsSettingsTheRoundAfterItAppears) {
  // The chemistry must be registered under the name that statement 78 assigns: the list's option
  // C1 becomes "Chemistry.C1".
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  TS m;
  // The true-component option is set but no chemistry yet. The option values here end in a quote
  // character, which does not show up in the names that the statements assign.
  Prepare(m, {{}, {"A", "B"}, {{"TRUE-COMP", "Yes\""}}});
  // Without a chemistry only statement 76 runs. Statements 77 and 78 leave no record at all, not
  // even a refused one, because their condition does not hold.
  EXPECT_EQ(ElectrolyteRound(m), (Texts{"76 TRUECOMPS=No"}));
  EXPECT_EQ(m.VQ_PEFLASH2_SET1.v().SetSize(), 0);
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("C1\""));
  // TRUECOMPS changes within this round, so the conditions of 77 and 78 already hold, but element
  // 1 of the flash does not exist yet. Both assignments are therefore recorded as refused.
  EXPECT_EQ(ElectrolyteRound(m), (Texts{"75 TRUECOMPS=Yes", "77 PEFLASH2(1).VALIDPHASES=Vapor-Liquid refused",
                                        "78 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1 refused"}));
  // The same three statements run again with unchanged inputs. Now that the element exists, the
  // two assignments go through, which is why a single round is not enough after a change of
  // options.
  EXPECT_EQ(ElectrolyteRound(m), (Texts{"75 TRUECOMPS=Yes", "77 PEFLASH2(1).VALIDPHASES=Vapor-Liquid",
                                        "78 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1"}));
  EXPECT_STREQ(m.PEFLASH2(1).VALIDPHASES.v(), "Vapor-Liquid");
  EXPECT_STREQ((*m.PEFLASH2(1).CHEMISTRYNAME).v().v(), "Chemistry.C1");
  // Taking the chemistry away turns the choice back in one round: 76 runs, and the flash settings
  // are no longer attempted.
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("<none>\""));
  EXPECT_EQ(ElectrolyteRound(m), (Texts{"76 TRUECOMPS=No"}));
}

// Which duty and coefficient statements run and what they leave free or initial.
TEST_F(Thermosyphon, DutyAndUAByTheOptionsAndTheHeatPorts) {
  struct Case {
    const char* heat;
    const char* htc;
    const char* basis;
    Texts connections;
    // Compared as a whole set, so a statement that runs without being expected fails the row just
    // as a missing one does.
    std::set<int> taken;  // of 79 to 98
    bool qrFree, uaFree;
  };
  // The duty option picks among 79 to 83, with 84 added for Dynamic. Statement 85, which frees QR
  // under constant duty, runs when IN_HS is connected and OUT_HS is not. The coefficient option
  // takes effect in the constant temperature and LMTD rows; in the others 98 runs and UA stays
  // fixed, even where a power law or film option is set.
  const Case cases[] = {
      {"Constant duty", "Fixed", "Mass", {}, {79, 98}, false, false},
      {"Constant duty", "Fixed", "Mass", {"IN_HS"}, {79, 85, 98}, true, false},
      {"Constant duty", "Fixed", "Mass", {"IN_HS", "OUT_HS"}, {79, 98}, false, false},
      {"Constant duty", "Fixed", "Mass", {"OUT_HS"}, {79, 98}, false, false},
      {"Constant temperature", "Power-Law Process", "Mass", {}, {80, 86, 87, 89}, true, true},
      {"LMTD", "Power-Law Process", "mole", {}, {81, 86, 87, 88}, true, true},
      {"LMTD", "Power-Law Medium", "Mass", {}, {81, 90, 91, 92}, true, true},
      {"Condensing", "Power-Law Medium", "Mass", {}, {82, 98}, true, false},
      {"LMTD", "Film Coefficient", "Mole", {}, {81, 93, 94, 95, 97}, true, true},
      {"LMTD", "Film Coefficient", "Mass", {}, {81, 93, 94, 96, 97}, true, true},
      {"Dynamic", "Film Coefficient", "Mass", {}, {83, 84, 98}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat) + " / " + c.htc + " / " + c.basis + " " + std::to_string(c.connections.size()));
    // The host runs its rounds while it is being constructed, and the records must be caught
    // during that time. The optional lets the construction happen inside the logged call while the
    // host lives on for the checks after it.
    std::optional<Hosted<TS>> hosted;
    const std::set<int> taken = Numbers(LoggedRecords(
        [&] {
          // The given numbers are chosen to tell the references apart: molar flow 2, mass flow 2 *
          // 3 = 6, medium flow 7 and UA 5.
          hosted.emplace(With({{"HEATOPT", c.heat}, {"HTCOPT", c.htc}, {"HTCBASIS", c.basis}, {"PUMPIN.F", "2.0"},
                               {"MW", "3.0"}, {"FL_MED", "7.0"}, {"UA", "5.0"}},
                              {"A", "B"}, c.connections));
        },
        79, 98, true));
    Hosted<TS>& h = *hosted;
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(h->QR.IsSolverVariable(), c.qrFree);
    EXPECT_EQ(h->UA.IsSolverVariable(), c.uaFree);
    // The reference keeps the given UA in every row, also in those where UA itself becomes free.
    EXPECT_DOUBLE_EQ(h->UA_REF.v(), 5.0);
    if (taken.count(88)) {
      EXPECT_DOUBLE_EQ(h->F_REF.v(), 2.0);
    }
    // On the mass basis the process reference is PUMPIN.F * MW = 2.0 * 3.0 = 6.0.
    if (taken.count(89)) {
      EXPECT_DOUBLE_EQ(h->FM_REF.v(), 6.0);
    }
    // The medium's power law writes the same FM_REF, but from FL_MED. Reading 7 and not 6 shows
    // which of the two laws filled it.
    if (taken.count(92)) {
      EXPECT_DOUBLE_EQ(h->FM_REF.v(), 7.0);
    }
    if (taken.count(95)) {
      EXPECT_DOUBLE_EQ(h->F_PROC_REF.v(), 2.0);
    }
    // The film option keeps its process reference in members of its own: 2.0 on the mole basis
    // through statement 95, or 6.0 on the mass basis through statement 96.
    if (taken.count(96)) {
      EXPECT_DOUBLE_EQ(h->FM_PROC_REF.v(), 6.0);
    }
  }
}

TEST_F(Thermosyphon, DefaultsAndEvenCompositions) {
  std::optional<Hosted<TS>> hosted;
  const Texts bounds = LoggedRecords([&] { hosted.emplace(With({}, {"A", "B", "C", "D"})); }, 25, 26, true);
  Hosted<TS>& h = *hosted;
  EXPECT_EQ(h.Problems(), Texts{});
  // The host's rounds repeat them; the lower bound comes first in each.
  ASSERT_GE(bounds.size(), 2u);
  EXPECT_EQ(Texts(bounds.begin(), bounds.begin() + 2),
            (Texts{"25 QHT.LOWER=-10000000000", "26 QHT.UPPER=10000000000"}));
  // Four components share each composition evenly, 1/4 = 0.25, so the expected value follows from
  // the length of the list.
  for (const char* c : {"A", "B", "C", "D"}) {
    for (auto* x : {&h->X, &h->X1, &h->X2, &h->Y, &h->ZT}) EXPECT_DOUBLE_EQ((*x)(c).v(), 0.25) << c;
    EXPECT_DOUBLE_EQ(h->GEN(c).v(), 0.0);
  }
  EXPECT_DOUBLE_EQ((*h->DEL_VL).v(), -0.005);
  EXPECT_DOUBLE_EQ((*h->P_MAX).v(), 500.0);
  EXPECT_DOUBLE_EQ(h->TIMESCALER.v(), 3600.0);
  EXPECT_DOUBLE_EQ(h->T.UPPER().v(), 9726.85);
  EXPECT_DOUBLE_EQ(h->KW.v(), 45.0);
  // These two start as given values. Making either one free would add an unknown with no equation
  // to match it.
  EXPECT_FALSE(h->P_DROPR.IsSolverVariable());
  EXPECT_FALSE(h->HEATCP.IsSolverVariable());
  EXPECT_STREQ(h->VALIDPHASES.v(), "Vapor-Liquid");
  EXPECT_STREQ(h->LMTDFLOWDIR.v(), "Countercurrent");
}

// Groups 1 to 63 over three components: the block of the selected flash only, its component
// statements once for each component.
TEST_F(Thermosyphon, EachFlashTiesItsOwnGroups) {
  struct Case {
    const char* phases;
    bool chemistry;
    int first, last;  // the block's groups, or 0
    int equations;
  };
  // The counts are written as a fixed part plus a part per component: 10 + 3 * 3 = 19 for the
  // plain flash, 10 + 4 * 3 = 22 for the electrolyte one and 14 + 4 * 3 = 26 for the two with a
  // second liquid. The third row has a chemistry too, and still gets the three-phase block.
  const Case cases[] = {{"Vapor-Liquid", false, 1, 13, 10 + 3 * 3},
                        {"Vapor-Liquid", true, 14, 27, 10 + 4 * 3},
                        {"Vapor-Liquid-Liquid", true, 28, 45, 14 + 4 * 3},
                        {"vapor-liquid-freewater", false, 46, 63, 14 + 4 * 3},
                        {"Liquid-Only", true, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    Sets list;
    if (c.chemistry) list = {{"TRUE-COMP", "Yes"}, {"CHEMISTRY", "C1"}};
    Hosted<TS> h(With({{"VALIDPHASES", c.phases}}, {"A", "B", "C"}, {}, list));
    EXPECT_EQ(h.Problems(), Texts{});
    const Texts ties = Group(*h, 1, 63);
    EXPECT_EQ(static_cast<int>(ties.size()), c.equations);
    // Liquid-Only builds no flash equations, so the list is empty and front() and back() must not
    // be called on it.
    if (!c.first) continue;
    EXPECT_EQ(ties.front(), "VQ_Eqn" + std::to_string(c.first));
    EXPECT_EQ(ties.back(), "VQ_Eqn" + std::to_string(c.last));
    // The block's own range has to give the same list as the whole range 1 to 63, which rules out
    // equations from the block of another flash.
    EXPECT_EQ(Group(*h, c.first, c.last), ties);
  }
}

// The feed of the plain flash runs over the inlet's list, not the reboiler's.
TEST_F(Thermosyphon, ThePlainFlashTakesItsFeedOverTheInletsComponents) {
  // The lists overlap in B and C only: A is missing from the inlet and D from the reboiler.
  Hosted<TS> h(WithInlet({"B", "C", "D"}), With({}, {"A", "B", "C"}));
  EXPECT_EQ(h.Problems(), Texts{});
  const Texts ties = Group(*h, 1, 13);
  // VQ_Eqn3 is built for each of the inlet's B, C and D. VQ_Eqn5 comes twice, which is the number
  // of components the two lists share.
  EXPECT_EQ(std::count(ties.begin(), ties.end(), "VQ_Eqn3"), 3);
  EXPECT_EQ(std::count(ties.begin(), ties.end(), "VQ_Eqn5"), 2);
}

// Groups 64 and 65 for each phase option, with two components.
TEST_F(Thermosyphon, BalancesAndOutletsForOneLiquidOrTwo) {
  struct Case {
    const char* phases;
    bool chemistry;
    Texts names;
  };
  // Both options with a second liquid end in the same equations, so the tail is written once for
  // the two rows.
  const Texts vapourTwo = Join({{"VQ_Eqn87"}, Repeat("VQ_Eqn88", 2), Names(89, 94)});
  // With true components, VQ_Eqn65 and VQ_Eqn66 take the place of VQ_Eqn64, in the liquid-only
  // case as well. Liquid-Only stops after that balance and ties no outlets. Repeated names are the
  // statements built per component, here for A and B.
  const Case cases[] = {
      {"Vapor-Liquid", true,
       Join({{"VQ_Eqn65", "VQ_Eqn66", "VQ_Eqn67", "VQ_Eqn69"}, Repeat("VQ_Eqn70", 2), Repeat("VQ_Eqn71", 2),
             {"VQ_Eqn72", "VQ_Eqn73", "VQ_Eqn74"}, Repeat("VQ_Eqn75", 2), Names(76, 79)})},
      {"Liquid-Only", true, {"VQ_Eqn65", "VQ_Eqn66"}},
      {"Liquid-Only", false, {"VQ_Eqn64"}},
      {"Vapor-Liquid-Liquid", false,
       Join({{"VQ_Eqn64", "VQ_Eqn80", "VQ_Eqn81", "VQ_Eqn82", "VQ_Eqn83[1]"}, Repeat("VQ_Eqn84", 2),
             {"VQ_Eqn85", "VQ_Eqn86"}, vapourTwo})},
      {"Vapor-Liquid-FreeWater", false,
       Join({{"VQ_Eqn64", "VQ_Eqn80", "VQ_Eqn81", "VQ_Eqn82", "VQ_Eqn83[1]"}, Repeat("VQ_Eqn84", 2),
             {"VQ_Eqn85", "VQ_Eqn86"}, vapourTwo})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + (c.chemistry ? " with chemistry" : ""));
    Sets list;
    if (c.chemistry) list = {{"TRUE-COMP", "Yes"}, {"CHEMISTRY", "C1"}};
    Hosted<TS> h(With({{"VALIDPHASES", c.phases}}, {"A", "B"}, {}, list));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Group(*h, 64, 65), c.names);
  }
}

// With the defaults, groups 64 to 75 hold 21 + 2n equations for n components.
TEST_F(Thermosyphon, TheDefaultsBuildTwentyOnePlusTwoPerComponent) {
  // The empty list is a case of its own: the statements per component vanish and the 21 others
  // must still be built.
  for (int n : {0, 1, 3}) {
    SCOPED_TRACE(n);
    Texts components;
    for (int k = 0; k < n; ++k) components.push_back("C" + std::to_string(k));
    Hosted<TS> h(With({}, components));
    EXPECT_EQ(h.Problems(), Texts{});
    // The fixed part adds up as 3 + 3 + 4 + 5 + 6 = 21, and VQ_Eqn71 and VQ_Eqn75 give the two per
    // component.
    const Texts expected =
        Join({{"VQ_Eqn64", "VQ_Eqn67", "VQ_Eqn68"}, Repeat("VQ_Eqn71", n), Names(72, 74),
              Repeat("VQ_Eqn75", n), Names(76, 79), Names(95, 99),
              {"VQ_Eqn100[1]", "VQ_Eqn101[1]", "VQ_Eqn102", "VQ_Eqn121", "VQ_Eqn122[1]", "VQ_Eqn123[1]"}});
    EXPECT_EQ(Group(*h, 64, 75), expected);
    EXPECT_EQ(static_cast<int>(expected.size()), 21 + 2 * n);
    // The host's total also includes the plain flash with its 10 + 3n equations. For n = 3 that
    // makes 19 + 27 = 46.
    EXPECT_EQ(h.top().counted, 10 + 3 * n + 21 + 2 * n);
  }
}

// Groups 71 to 75 over the duty option, the heat ports and the coefficient options.
TEST_F(Thermosyphon, DutyHeatPortsAndCoefficientBranches) {
  struct Case {
    const char* heat;
    const char* htc;
    const char* basis;
    Texts connections;
    Texts names;
  };
  const Texts calls{"VQ_Eqn122[1]", "VQ_Eqn123[1]"};
  // VQ_Eqn121 belongs to the cases where IN_HS is not connected, so this list only fits rows
  // without that port.
  const Texts lmtd{"VQ_Eqn106", "VQ_Eqn107", "VQ_Eqn108", "VQ_Eqn109[1]", "VQ_Eqn110", "VQ_Eqn121"};
  // The heat ports decide the equation after the duty block: VQ_Eqn120 with IN_HS alone, VQ_Eqn121
  // without IN_HS, and neither with both connected. The basis affects the process side only: the
  // medium's power law is the mass one even under "Mole", and the film option on the mole basis
  // changes just its htcp equation.
  const Case cases[] = {
      {"Constant duty", "Power-Law Medium", "Mass", {"IN_HS"},
       Join({{"VQ_Eqn100[1]", "VQ_Eqn101[1]", "VQ_Eqn102", "VQ_Eqn120"}, calls})},
      {"Constant duty", "Film Coefficient", "Mass", {"IN_HS", "OUT_HS"},
       Join({{"VQ_Eqn100[1]", "VQ_Eqn101[1]", "VQ_Eqn102"}, calls})},
      {"constant temperature", "Power-Law Process", "MOLE", {"OUT_HS"},
       Join({{"VQ_Eqn103", "VQ_Eqn104", "VQ_Eqn105", "VQ_Eqn121"}, calls, {"HTC_PLH_UA_mole"}})},
      {"LMTD", "Power-Law Medium", "Mole", {}, Join({lmtd, calls, {"HTC_PLH_UA_mass"}})},
      {"LMTD", "Film Coefficient", "Mass", {},
       Join({lmtd, calls, {"HTC_film_htcp_mass", "HTC_film_htcm_mass", "HTC_film_UA_HT"}})},
      {"lmtd", "Film Coefficient", "mole", {},
       Join({lmtd, calls, {"HTC_film_htcp_mole", "HTC_film_htcm_mass", "HTC_film_UA_HT"}})},
      {"Condensing", "Power-Law Process", "Mass", {"IN_HS", "OUT_HS"},
       Join({Names(111, 115), calls, {"HTC_PLH_UA_mass"}})},
      {"Dynamic", "Film Coefficient", "Mass", {}, Join({Names(116, 119), {"VQ_Eqn121"}, calls})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat) + " / " + c.htc + " / " + c.basis + " " + std::to_string(c.connections.size()));
    Hosted<TS> h(With({{"HEATOPT", c.heat}, {"HTCOPT", c.htc}, {"HTCBASIS", c.basis}}, {"A"}, c.connections));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Group(*h, 71, 75), c.names);
  }
}

TEST_F(Thermosyphon, StatementsReadAsTheirFormulas) {
  // Dynamic duty is needed because VQ_Eqn117 and VQ_Eqn118 are built for no other option. The film
  // choice adds no coefficient equation under it, so the film formulas need the second reboiler
  // below.
  Hosted<TS> h(With({{"HEATOPT", "Dynamic"}, {"HTCOPT", "Film Coefficient"}}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  TS& m = *h;
  // The medium's holdup: the integer 3600 over TIMESCALER scales the derivative.
  const VQ_RecordedEquation* dynamic = FindEquation(m, "VQ_Eqn118");
  ASSERT_NE(dynamic, nullptr);
  // The tokens are listed in recorded order, with an operator ahead of its operands. The 3600 is
  // expected as an integer token, so recording it as a real number would count as a difference.
  EXPECT_EQ(Tokens(m, dynamic->begin, dynamic->end),
            (std::vector<T>{Op(19), Op(22), Op(21), Op(21), Var(m.MASS_MED), Var(m.HEATCP), Op(21),
                            Var(m.TMED_OUT.DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER), Var(*m.UCF18),
                            Op(20), Var(m.Q), Op(22), Op(21), Op(21), Var(m.FL_MED), Var(m.HEATCP), Op(20),
                            Var(m.TMED_IN), Var(m.TMED_OUT), Var(*m.UCF18)}));
  ExpectFormulas(m, {{"VQ_Eqn117", "Q = UA*UCF6*(TMED_OUT - T)"},
                     {"VQ_Eqn78", "PUMPIN.H - LF*LIQOUT.H - VF*VAPOUT.H + H_DIFF = 0"},
                     {"VQ_Eqn73", "1.0 = LIQOUT.V*RHOL"},
                     {"VQ_Eqn95", "VAPOUT.P + (P_DROP - PUMPIN.P) = 0"}});
  // These options together bring in the film, log mean and two-liquid equations. In the formulas,
  // EPS keeps the divisions by UA and the film coefficients finite when these are zero, and
  // max(FL_MED, EPS) stops the medium's flow from falling below EPS.
  Hosted<TS> film(With({{"HEATOPT", "LMTD"}, {"HTCOPT", "Film Coefficient"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
                       {"A"}));
  ASSERT_EQ(film.Problems(), Texts{});
  // The film statement reads the medium's film first: the process is in the tubes.
  ExpectFormulas(*film,
                 {{"HTC_film_UA_HT",
                   "A_EXCH/(UA + EPS) = (1/(HTC_MED + EPS) + D_O/D_I/(HTC_PROC + EPS)) + UCF15*D_O*ln(D_O/D_I)/(2*KW)"},
                  {"VQ_Eqn108", "Q = max(FL_MED, EPS)*HEATCP*(TMED_IN - TMED_OUT)/UCF18"},
                  {"VQ_Eqn84", "LIQOUT.Z(\"A\") = BETA*X1(\"A\") + (1 - BETA)*X2(\"A\")"},
                  {"VQ_Eqn93", "1.0 = RHOL*(BETA/RHOL1 + (1.0 - BETA)/RHOL2)"}});
  // The log mean's variable terms: its output, then the free temperatures; the medium's inlet
  // temperature is fixed.
  EXPECT_EQ(VariableTerms(*film, "VQ_Eqn109"), (Texts{"LMTD", "PUMPIN.T", "T", "TMED_OUT"}));
}

// The true-component balance sums GEN over the reboiler's whole list, also components that no
// port holds.
TEST_F(Thermosyphon, TheTrueComponentBalanceSumsEveryGeneration) {
  // B is in the reboiler's list but not in the inlet's, so a sum taken over the port's components
  // would lose GEN("B").
  Hosted<TS> h(WithInlet({"A"}), With({}, {"A", "B"}, {}, {{"TRUE-COMP", "Yes"}, {"CHEMISTRY", "C1"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  TS& m = *h;
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn65");
  // The tokens are read through this pointer next, so a missing equation has to end the test here.
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(20), Var(m.PUMPIN.F), Op(21), Var(m.FT), Op(20), Real(1.0), Op(44), Var(m.GEN("A")),
                            Var(m.GEN("B")), Op(0)}));
  const Texts balance = Group(m, 65, 65);
  // In contrast to the sum, the component balance comes once, for A alone. With A and B on the
  // inlet it is built twice.
  EXPECT_EQ(std::count(balance.begin(), balance.end(), "VQ_Eqn70"), 1);
}

// A procedure object that cannot be had fails the building pass naming its call.
TEST_F(Thermosyphon, EveryCallWithoutItsProcedureObjectFailsThePass) {
  struct Case {
    const char* phases;
    const char* heat;
    Texts calls;
  };
  // Between them the two rows reach every procedure call of these tests: VQ_Eqn83 needs a second
  // liquid, VQ_Eqn100 and VQ_Eqn101 constant duty, and VQ_Eqn109 the LMTD option, while VQ_Eqn122
  // and VQ_Eqn123 are made in both. The names are given without the "[1]" suffix.
  for (const Case& c : {Case{"Vapor-Liquid-Liquid", "Constant duty",
                             {"VQ_Eqn83", "VQ_Eqn100", "VQ_Eqn101", "VQ_Eqn122", "VQ_Eqn123"}},
                        Case{"Vapor-Liquid", "LMTD", {"VQ_Eqn109", "VQ_Eqn122", "VQ_Eqn123"}}}) {
    SCOPED_TRACE(c.heat);
    TS m;
    ExpectEachCallFailsAlone(m, {{"VALIDPHASES", c.phases}, {"HEATOPT", c.heat}}, {"A"}, c.calls);
  }
}

TEST_F(Thermosyphon, TheFactoryMakesItAndTheDriverRunsItWithOrWithoutComponents) {
  // Declared ahead of the hosts so that it outlives them: each reboiler made through the library
  // is destroyed before the library object goes.
  ModelLibrary lib(TARVOS_LIBRARY);
  for (const Texts& components : {Texts{}, Texts{"A", "B"}}) {
    Hosted<TS> h(lib.Create("THERMOSYPHON"), With({}, components));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_STREQ(h->VQ_DefaultDESCRIPTION(), "Model THERMOSYPHON\tV8.8");
    // This is the same total as for a directly made reboiler, 10 + 3n + 21 + 2n: 31 without
    // components and 41 with two.
    EXPECT_EQ(h.top().counted, 31 + 5 * static_cast<int>(components.size()));
  }
}

}  // namespace thermosyphon_test
}  // namespace
