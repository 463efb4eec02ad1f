// The compressor stage cooler: registration after the feed mixer's, the assignment records of the
// phase and electrolyte cases, the lists on current values, the statements each option set builds
// in their groups, the counts and non-zeros, and the streams of the heat balance.
#include <set>
#include <string>
#include <vector>

#include "models/pressure/quadelcooler/quadelcooler.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace quadelcooler_test {

// The tests drive the cooler in two ways. Some call OwnRound on a bare Cooler, which runs a range
// of its statements once and returns a text record of each assignment. The others hand settings to
// Hosted through With, require Problems() to be empty, and then read the built equations, the
// counts or the current values. Equations are identified by the number in their name and by their
// group relative to GroupBase(), so renumbering statements or groups in the model breaks the
// expectations here.
class QuadelCooler : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Cooler = VQ_QUADELCOOLER;

// Options builds the base from settings and components; the connections and the component list's
// options are then replaced outright, so leaving out the last two arguments means nothing
// connected and no chemistry.
RunOptions With(const Sets& sets, const Texts& components, const Texts& connections = {},
                const Sets& listOptions = {}) {
  RunOptions o = Options(sets, components);
  o.connections = connections;
  o.componentOptions = listOptions;
  return o;
}
// Names start at F1 and match the texts used with CONNECTION; n = 0 gives an empty list, the case
// of a cooler without feeds.
Texts Feeds(int n) {
  Texts out;
  for (int k = 1; k <= n; ++k) out.push_back("IN_F(F" + std::to_string(k) + ")");
  return out;
}
// The AddNonZero calls of the cooler's own statements: those made in its own groups.
int OwnNonZeros(const Cooler& m) {
  // The events are read in the order they were made, so group holds the group in force when a
  // non-zero is met. Events Group base, NonZero, Group base + 1, NonZero, NonZero give 2.
  int n = 0, group = 0;
  for (const auto& e : m.CountEvents()) {
    // The right side is a truth value, so each event adds 1 or 0. The comparison is strict because
    // the cooler's own groups start at GroupBase() + 1.
    if (e.kind == VQ_CountEvent::Group) group = e.group;
    else n += e.kind == VQ_CountEvent::NonZero && group > m.GroupBase();
  }
  return n;
}
// Keeps the order of Properties(), on which the checks by position depend.
Texts Names(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* t : c.Properties()) out.push_back(t->Name());
  return out;
}

TEST_F(QuadelCooler, RegistersAfterTheMixerWithEachIndexSetBeforeItsArray) {
  Cooler* made = static_cast<Cooler*>(vq_frame::Create<Cooler>());
  ASSERT_NE(made, nullptr);
  const Texts names = Names(*made);
  ASSERT_EQ(names.size(), 75u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 9),
            (Texts{"EPS", "GLOBALPDRIVEN", "NC", "PDRIVEN", "FIN", "ZIN", "HIN", "PIN", "IN_F"}));
  // Positions count from 1 within the cooler's own part. Each index set stands directly before the
  // array it sizes, as 57 before 58 and 65 before 66.
  const std::pair<int, const char*> positions[] = {
      {1, "DELTA_T"}, {5, "UCF13"},          {6, "VALIDPHASES"},  {20, "AVIN"},          {45, "CHEMID"},
      {52, "CHEMISTRYNAME"}, {53, "OUT_P"},  {56, "OUT_HS"},      {57, "VQ_PVAP_SET1"},  {58, "PVAP"},
      {63, "VQ_PEFLASH2_SET1"}, {64, "PEFLASH2"}, {65, "VQ_PFLASH3_SET1"}, {66, "PFLASH3"}};
  // The mixer's nine names fill indices 0 to 8, so own position 1 is index 9 and position 66 is
  // index 74, the last of the 75.
  for (const auto& [at, name] : positions) EXPECT_EQ(names[8 + static_cast<std::size_t>(at)], name) << at;
  EXPECT_EQ(made->Child("DELTA_T")->RegisteredBy(), VQ_RegistrationForm::Global);
  EXPECT_EQ(made->Child("CHEMISTRYNAME")->RegisteredBy(), VQ_RegistrationForm::StructureRef);
  EXPECT_TRUE(made->ContainerDerivesFrom("model quadelcooler\tv8.8"));
  EXPECT_TRUE(made->ContainerDerivesFrom("Model INLETMIXERFWD\tV8.8"));
  EXPECT_FALSE(made->ContainerDerivesFrom("Model PUMPAROUND\tV8.8"));
  EXPECT_STREQ(made->VALIDPHASES.v(), "Vapor-Liquid");
  made->Release();
}

// One round with the defaults: the records of statements 6 to 44 in order, both index-set passes.
// The first pass reads the options as the call found them (the yes/no type's default is "Yes").
TEST_F(QuadelCooler, DefaultsRecordTheStatementsInOrder) {
  Cooler m;
  Prepare(m, {{}, {"A", "B", "C"}, {}});
  const Texts records = OwnRound(m, 6, 44);
  // Statements 6 to 10 run at both ends of the round. In this first pass the options still hold
  // "Yes", so statement 9 sizes the electrolyte flash and the other four sets are emptied.
  const Texts head(records.begin(), records.begin() + 5);
  EXPECT_EQ(head, (Texts{"6 VQ_PVAP_SET1.SET/0=", "7 VQ_PEVAP_SET1.SET/0=", "8 VQ_PFLASH2_SET1.SET/0=",
                         "9 VQ_PEFLASH2_SET1.SET/0=1", "10 VQ_PFLASH3_SET1.SET/0="}));
  // By now statements 30 and 31 have put "No" in TRUECOMPS and EFLASH, so the same five statements
  // move the single element from VQ_PEFLASH2_SET1 to VQ_PFLASH2_SET1.
  const Texts tail(records.end() - 5, records.end());
  EXPECT_EQ(tail, (Texts{"6 VQ_PVAP_SET1.SET/1=", "7 VQ_PEVAP_SET1.SET/1=", "8 VQ_PFLASH2_SET1.SET/1=1",
                         "9 VQ_PEFLASH2_SET1.SET/1=", "10 VQ_PFLASH3_SET1.SET/1="}));
  // A set is enough for the middle of the round, where only presence is checked; the fractions are
  // 1/3 because three components share the whole.
  const std::set<std::string> all(records.begin(), records.end());
  for (const char* r : {"11 VALIDPHASES=Vapor-Liquid", "12 PRESOPT=Fixed", "14 C0.SPEC=Fixed", "16 PDROPR.SPEC=Fixed",
                        "21 LK_PDROP.SPEC=Fixed", "23 Y(C)=0.3333333333333333", "26 X2(A)=0.3333333333333333",
                        "27 GEN(B)=0", "30 TRUECOMPS=No", "31 EFLASH=No", "38 EFLASH=No", "39 TRUECOMPS=No"})
    EXPECT_EQ(all.count(r), 1u) << r;
  for (const std::string& r : records) {
    // stoi stops at the blank after the statement number, so "23 Y(C)=..." reads as 23.
    const int n = std::stoi(r);
    EXPECT_TRUE(n < 35 || n == 38 || n == 39) << r;  // no chemistry, nothing handed, LK_PDROP stays fixed
  }
  EXPECT_DOUBLE_EQ(m.T.UPPER().v(), 9726.85);
  EXPECT_DOUBLE_EQ(m.T.LOWER().v(), -253.15);
  Cooler empty;
  // Statements 23 to 27 assign per component, so with no components each record returned is a
  // failure.
  Prepare(empty, {{}, {}, {}});
  for (const std::string& r : OwnRound(empty, 23, 27)) ADD_FAILURE() << "an empty list assigns " << r;
}

// The phase text and the list's chemistry choose one property model after the host's rounds.
TEST_F(QuadelCooler, PhasesAndTheListsChemistryChooseOnePropertyModel) {
  struct Case {
    FlashChoice choice;
    // Expected separately because it can differ from the choice's last text: Vapor-Only with C1
    // has "No" there while EFLASH ends as "Yes".
    const char* eflash;
  };
  const Case cases[] = {
      {{"Vapor-Liquid", nullptr, "No", "VQ_PFLASH2_SET1", "No"}, "No"},
      {{"Vapor-Liquid", "<none>", "Yes", "VQ_PFLASH2_SET1", "No"}, "No"},
      {{"Vapor-Liquid", nullptr, "Yes", "VQ_PFLASH2_SET1", "No"}, "No"},
      {{"vapor-liquid", "C1", "yes", "VQ_PEFLASH2_SET1", "Yes"}, "Yes"},
      {{"Vapor-Only", nullptr, "No", "VQ_PVAP_SET1", "No"}, "No"},
      {{"Vapor-Only", "C1", "Yes", "VQ_PEVAP_SET1", "No"}, "Yes"},
      {{"Vapor-Liquid-Liquid", "C1", "Yes", "VQ_PFLASH3_SET1", "No"}, "Yes"},
      {{"Vapor-Liquid-Liquid", nullptr, "No", "VQ_PFLASH3_SET1", "No"}, "No"},
  };
  const char* const sets[] = {"VQ_PVAP_SET1", "VQ_PEVAP_SET1", "VQ_PFLASH2_SET1", "VQ_PEFLASH2_SET1",
                              "VQ_PFLASH3_SET1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice.Label());
    Hosted<Cooler> h(With({{"VALIDPHASES", c.choice.phases}}, {"A", "B"}, {}, c.choice.ListOptions()));
    EXPECT_EQ(h.Problems(), Texts{});
    ExpectChosen(*h, c.choice, sets);
    EXPECT_STREQ(h->EFLASH.v(), c.eflash);
    const std::string sized = c.choice.sized;
    // Element 1 is asked for only where its set was sized, and the phases are compared with
    // SameText because one row spells them in lower case.
    if (sized == "VQ_PEFLASH2_SET1" || sized == "VQ_PEVAP_SET1") {
      VQ_PROPS_EFLASH& e = sized == "VQ_PEVAP_SET1" ? h->PEVAP(1) : h->PEFLASH2(1);
      EXPECT_TRUE(SameText(e.VALIDPHASES.v(), c.choice.phases));
    }
  }
}

// Statements 40 and 41 reach the electrolyte flash in the round in which EFLASH becomes "Yes",
// before the second pass made it: refused and recorded, then made by the next round. Two
// chemistries leave the last one's name.
TEST_F(QuadelCooler, TheElectrolyteFlashTakesItsSettingsTheRoundAfterItAppears) {
  vq_runtime::RegisterStructure("Chemistry.C2", *new VQ_CHEMISTRY(true));
  Cooler m;
  Prepare(m, {{{"VALIDPHASES", "Vapor-Only"}}, {"A", "B"}, {{"TRUE-COMP", "Yes\""}}});
  // The true-component option alone changes nothing: without a chemistry, statements 38 and 39
  // still write "No".
  EXPECT_EQ(OwnRound(m, 35, 44), (Texts{"38 EFLASH=No", "39 TRUECOMPS=No"}));
  EXPECT_EQ(m.VQ_PVAP_SET1.v().SetSize(), 1);
  // The quote mark ends each entry, so this one text holds two names, C1 and C2, and statement 32
  // records both.
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("C1\"C2\""));
  EXPECT_EQ(OwnRound(m, 32, 44),
            (Texts{"32 CHEMID=Chemistry.C1", "32 CHEMID=Chemistry.C2", "33 CHEMISTRYNAME=Chemistry.C2",
                   "34 SSIMAPP=Yes", "35 EFLASH=Yes", "37 TRUECOMPS=No",
                   "40 PEVAP(1).VALIDPHASES=Vapor-Only refused", "41 PEVAP(1).CHEMISTRYNAME=Chemistry.C2 refused"}));
  // The second pass at the end of that round has already swapped the models, which is why
  // repeating only statements 40 to 44 is enough for the settings to be taken.
  EXPECT_EQ(m.VQ_PEVAP_SET1.v().SetSize(), 1);
  EXPECT_EQ(m.VQ_PVAP_SET1.v().SetSize(), 0);
  EXPECT_EQ(OwnRound(m, 40, 44),
            (Texts{"40 PEVAP(1).VALIDPHASES=Vapor-Only", "41 PEVAP(1).CHEMISTRYNAME=Chemistry.C2"}));
  EXPECT_STREQ(m.PEVAP(1).VALIDPHASES.v(), "Vapor-Only");
  EXPECT_STREQ((*m.PEVAP(1).CHEMISTRYNAME).v().v(), "Chemistry.C2");
}

// Statement 44 frees the knockout's drop only for a connected knockout in a pressure-driven model.
TEST_F(QuadelCooler, TheKnockoutDropIsFreeOnlyConnectedAndPressureDriven) {
  struct Case {
    bool connected, driven;
    VQ_SpecType spec;
  };
  // All four combinations are run, so a rule that looked at only one of the two flags would fail
  // in one of the middle cases.
  for (const Case& c : {Case{false, false, VQ_SPEC_FIXED}, Case{true, false, VQ_SPEC_FIXED},
                        Case{false, true, VQ_SPEC_FIXED}, Case{true, true, VQ_SPEC_FREE}}) {
    SCOPED_TRACE(std::to_string(c.connected) + std::to_string(c.driven));
    Sets sets;
    if (c.driven) sets.push_back({"PDRIVEN", "true"});
    Hosted<Cooler> h(With(sets, {"A"}, c.connected ? Texts{"OUT_LK"} : Texts{}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(h->LK_PDROP.SPEC().v(), c.spec);
  }
}

TEST_F(QuadelCooler, ListsOnCurrentValues) {
  Hosted<Cooler> none(With({}, {"A"}));
  ASSERT_EQ(none.Problems(), Texts{});
  // The most negative finite double: what a maximum over no streams returns, while a sum over none
  // returns 0.
  const double lowest = -1.7976931348623157e+308;
  EXPECT_EQ(none->Max242154880(-1, 0.5), lowest);
  EXPECT_EQ(none->Max242156576(0, 0.5), lowest);
  EXPECT_EQ(none->Sigma242101216(), 0.0);
  Hosted<Cooler> h(With({}, {"A", "B"}, {"IN_F(F1)", "IN_F(F2)", "IN_HS(H1)", "IN_HS(H2)"}));
  ASSERT_EQ(h.Problems(), Texts{});
  Cooler& m = *h;
  m.IN_F.CONNECTION("F1").AV.SetCurrentValue(0.25);
  m.IN_F.CONNECTION("F2").AV.SetCurrentValue(0.75);
  m.IN_HS.CONNECTION("H1").Q.SetCurrentValue(2.0);
  m.IN_HS.CONNECTION("H2").Q.SetCurrentValue(-0.5);
  m.GEN("A").SetCurrentValue(0.1);
  m.GEN("B").SetCurrentValue(0.2);
  // With first argument -1 and nothing added, the result is the larger feed value, max(0.25, 0.75)
  // = 0.75.
  EXPECT_EQ(m.Max242154880(-1, 0.0), 0.75);
  EXPECT_EQ(m.Max242154880(0, 0.25), 1.0);
  EXPECT_EQ(m.Max242156576(1, 0.25), 0.0);
  // First argument 2, with two feeds connected, gives the same lowest value as an empty list.
  EXPECT_EQ(m.Max242154880(2, 0.25), lowest);
  EXPECT_DOUBLE_EQ(m.Sigma242101216(), 1.5);
  // 0.1 + 0.2 is not exactly 0.3 in binary, so these sums need the tolerant comparison; the feed
  // values 0.25 and 0.75 are exact.
  EXPECT_DOUBLE_EQ(m.Sigma242153152(), 0.3);
  EXPECT_DOUBLE_EQ(m.Sigma242157920(), 0.3);
}

// The statements each option set builds, by name, each in its group.
TEST_F(QuadelCooler, EachCaseBuildsItsStatementsInTheirGroups) {
  // Adds a to b, both included, to a copy of the set given, so calls nest to join several ranges:
  // range(79, 82, range(85, 94, {97})) holds 79 to 82, 85 to 94 and 97.
  auto range = [](int a, int b, std::set<int> more) {
    for (int k = a; k <= b; ++k) more.insert(k);
    return more;
  };
  struct Case {
    Sets sets;
    Texts connections, listOptions;
    std::set<int> statements;
  };
  // Statements built whatever the phases, the pressure option and the connections.
  const std::set<int> tail{98, 113, 114};
  auto with = [&](std::set<int> s) {
    s.insert(tail.begin(), tail.end());
    return s;
  };
  // The first range in each row belongs to the property model: 10 to 15 vapour, 16 to 21
  // electrolyte vapour, 22 to 34 vapour-liquid, 35 to 48 its electrolyte form, 49 to 66 three
  // phases. Connecting OUT_LK replaces 73 to 75 with equations from the eighties and nineties, and
  // only the row with IN_HS and no OUT_HS builds 115.
  const Case cases[] = {
      {{}, {}, {}, with(range(22, 34, {68, 71, 72, 73, 74, 75, 77, 97, 99, 121, 122}))},
      {{}, {"OUT_LK"}, {}, with(range(22, 34, range(79, 82, range(85, 94, {97, 99, 119, 120}))))},
      {{{"VALIDPHASES", "VAPOR-ONLY"}}, {"OUT_LK"}, {"C1"},
       with(range(16, 21, range(79, 82, range(85, 94, {97, 99, 117, 118}))))},
      {{{"VALIDPHASES", "Vapor-Only"}, {"PRESOPT", "calculated"}}, {}, {},
       with(range(10, 15, {68, 71, 72, 73, 74, 75, 76, 97, 100, 101, 117, 118}))},
      {{}, {}, {"C1"}, with(range(35, 48, {67, 69, 70, 73, 74, 75, 77, 99, 121, 122}))},
      {{{"PRESOPT", "Calculated"}}, {"OUT_LK"}, {"C1"},
       with(range(35, 48, range(87, 96, {78, 80, 81, 82, 83, 84, 104, 105, 106, 119, 120})))},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {}, {},
       with(range(49, 66, range(107, 112, {68, 71, 72, 73, 74, 75, 77, 97, 99, 125, 126})))},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"OUT_LK", "IN_HS(H1)"}, {},
       with(range(49, 66, range(79, 82, range(85, 94, range(107, 112, {97, 99, 115, 123, 124})))))},
  };
  std::map<std::string, int> ids;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.sets) + testing::PrintToString(c.connections));
    Sets list;
    // A chemistry in the row also switches on true components, since the electrolyte model needs
    // both.
    if (!c.listOptions.empty()) list = {{"TRUE-COMP", "Yes"}, {"CHEMISTRY", c.listOptions[0]}};
    Hosted<Cooler> h(With(c.sets, {"A", "B"}, c.connections, list));
    ASSERT_EQ(h.Problems(), Texts{});
    std::set<int> built;
    for (const auto& e : h->Equations()) {
      const std::string name = e.equation->Name();
      // Drops the six characters of "VQ_Eqn", so "VQ_Eqn114" gives 114.
      const int number = std::stoi(name.substr(6));
      // The expected sets start at 10, so lower numbers are passed over before the group check.
      if (number < 10) continue;
      built.insert(number);
      const int g = e.equation->Group() - h->GroupBase();
      // Statements 10 to 66 have a group each, so 22 is in group 13. Then 67 to 96 share 58, 99 to
      // 106 share 61 and 107 to 112 share 62; 113 to 115 are alone again, as 114 - 50 = 64, and
      // the rest share 66.
      const int expected = number <= 66 ? number - 9 : number <= 96 ? 58 : number == 97 ? 59 : number == 98 ? 60
                           : number <= 106 ? 61 : number <= 112 ? 62 : number <= 115 ? number - 50 : 66;
      EXPECT_EQ(g, expected) << name;
    }
    EXPECT_EQ(built, c.statements);
    EXPECT_EQ(h.top().counted, h.top().built);
    // merge keeps the entry already present for a name, so the map ends with one id per calling
    // statement over all the rows.
    ids.merge(CallIds(*h));
  }
  EXPECT_EQ(ids, (std::map<std::string, int>{{"VQ_Eqn81", 241996784}, {"VQ_Eqn82", 241996848}, {"VQ_Eqn97", 241999984},
                                             {"VQ_Eqn99", 242000176}, {"VQ_Eqn112", 242000688}, {"VQ_Eqn113", 242001072}}));
}

// The equations and AddNonZero calls of the cooler's own groups with C components and F feeds.
TEST_F(QuadelCooler, CountsFollowComponentsFeedsAndTheKnockout) {
  for (int n : {1, 2, 5})
    for (int f : {0, 1, 3})
      for (bool knockout : {false, true}) {
        SCOPED_TRACE(std::to_string(n) + " components, " + std::to_string(f) + " feeds, knockout " +
                     std::to_string(knockout));
        Texts connections = Feeds(f);
        if (knockout) connections.push_back("OUT_LK");
        Hosted<Cooler> h(With({}, Letters(n), connections));
        ASSERT_EQ(h.Problems(), Texts{});
        // With 2 components this is 39 equations with the knockout and 31 without; feeds add none.
        EXPECT_EQ(h->LocalEqnCount(), knockout ? 5 * n + 29 : 4 * n + 23);
        // Each feed adds one non-zero, its AV in the maximum of equation 73 or its counterpart.
        // For 2 components and 3 feeds the counts are 20 + 3 + 55 = 78 with the knockout and 16 +
        // 3 + 47 = 66 without.
        EXPECT_EQ(OwnNonZeros(*h), knockout ? 10 * n + f + 55 : 8 * n + f + 47);
        EXPECT_EQ(h.top().counted, h.top().built);
      }
}

// A component that the product port's list lacks gets no per-component outlet equation.
TEST_F(QuadelCooler, AComponentMissingFromTheProductListGetsNoOutletEquation) {
  for (bool truth : {false, true}) {
    SCOPED_TRACE(truth);
    Cooler* made = static_cast<Cooler*>(vq_frame::Create<Cooler>());
    ASSERT_NE(made, nullptr);
    // The port's list must be cut before Hosted sets the model up, so the cooler is created here
    // and passed in instead of being made by Hosted.
    made->OUT_P.ComponentList().SetComponents({"B"});
    Hosted<Cooler> h(made, With({}, {"A", "B"}, {}, truth ? Sets{{"TRUE-COMP", "Yes"}, {"CHEMISTRY", "C1"}} : Sets{}));
    ASSERT_EQ(h.Problems(), Texts{});
    Texts perComponent;
    for (const auto& e : h->Equations()) {
      const std::string name = e.equation->Name();
      if (name == "VQ_Eqn70" || name == "VQ_Eqn72") perComponent.push_back(name);
    }
    // One entry, not two: B is in both lists and A only in the cooler's. True components use
    // equation 70 in place of 72.
    EXPECT_EQ(perComponent, Texts{truth ? "VQ_Eqn70" : "VQ_Eqn72"});
  }
}

TEST_F(QuadelCooler, HeatStreamsReadAsTheirResiduals) {
  Hosted<Cooler> h(With({}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  Cooler& m = *h;
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn114");
  ASSERT_NE(e, nullptr);
  // No heat stream is connected, yet the sum stays in the equation as an empty list, its operator
  // followed at once by the closing Op(0).
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(19), Var(m.OUT_HS.Q), Op(20), Var(m.QR), Op(44), Op(0)}));
  EXPECT_FALSE(Built(m, "VQ_Eqn115"));
  Hosted<Cooler> heated(With({}, {"A"}, {"IN_HS(H1)", "IN_F(F1)", "IN_F(F2)"}));
  ASSERT_EQ(heated.Problems(), Texts{});
  Cooler& c = *heated;
  const VQ_RecordedEquation* zero = FindEquation(c, "VQ_Eqn115");
  ASSERT_NE(zero, nullptr);
  // With a heat stream in and none out, this extra equation holds the unconnected outlet duty at
  // zero; connecting OUT_HS, as below, removes it.
  EXPECT_EQ(Tokens(c, zero->begin, zero->end), (std::vector<T>{Op(1), Var(c.OUT_HS.Q)}));
  const VQ_RecordedEquation* max = FindEquation(c, "VQ_Eqn73");
  ASSERT_NE(max, nullptr);
  // The feeds' values stand in connection order between the maximum's operator and the Op(0) that
  // ends its list.
  EXPECT_EQ(Tokens(c, max->begin, max->end),
            (std::vector<T>{Op(20), Var(c.OUT_P.FRAC), Op(46), Var(c.IN_F.CONNECTION("F1").AV),
                            Var(c.IN_F.CONNECTION("F2").AV), Op(0)}));
  Hosted<Cooler> both(With({}, {"A"}, {"IN_HS(H1)", "OUT_HS"}));
  ASSERT_EQ(both.Problems(), Texts{});
  EXPECT_FALSE(Built(*both, "VQ_Eqn115"));
  // These use the first cooler, which has nothing connected. The second formula fixes RHO from the
  // phase fractions: with VF = LF = 0.5, RHOV = 2 and RHOL = 4 the bracket is 0.375 and RHO about
  // 2.667.
  ExpectFormulas(m, {{"VQ_Eqn68", "HIN - OUT_P.H + HDIFF = 0"},
                     {"VQ_Eqn121", "1.0 - RHO*(VF/RHOV + LF/RHOL) = 0"}});
}

}  // namespace quadelcooler_test
}  // namespace
