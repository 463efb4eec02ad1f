// The rigorous column's condenser and the option types both condensers declare: registration,
// sizing of the flash arrays, which of the duty and UA are fixed, and the equations of each
// case, with the faults the condenser has to survive.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "models/column/condenser/condenser.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace condenser_test {

// Runs the condenser through its assignment, counting and build passes and compares what it
// recorded with tables of expected text. A typical test holds a local table of cases, sets up a
// fresh model for each row, and lets a helper such as Group or SizingRecords turn statements and
// equations into short strings. The statement numbers, group numbers and term counts in those
// strings are therefore part of the contract: renumbering a statement in the model breaks rows
// here. The runtime's log and its registry of structures are global, so a test that reads the log
// clears it for each row.
class Condenser : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Cond = VQ_CONDENSER;

// The equations of a group range: "NAME[suffix] terms", terms being the variable terms of an own
// equation (its non-zeros); a procedure's equation holds its output and its inputs that are free.
Texts Group(const Cond& m, int first, int last) {
  Texts out;
  for (const auto& e : m.Equations()) {
    // Equations carry absolute group numbers; subtracting the model's base gives the numbers used
    // in the tests, where 1 to 57 are the flash ties, 59 to 64 the balances, 65 and 66 the duty,
    // 67 the mixture, 68 the molar volume and 69 the coefficient.
    const int g = e.equation->Group() - m.GroupBase();
    if (g < first || g > last) continue;
    int terms = 0;
    // Each variable token adds one, so constants and operators do not count, and a variable that
    // occurs twice in an equation counts twice.
    for (std::size_t k = e.begin; k < e.end; ++k) terms += m.Tokens()[k].kind == VQ_Token::Var;
    // The suffix joins the name directly and a single space precedes the count, as in "VQ_Eqn95[1]
    // 3". The tie test splits on that space to read the number back.
    out.push_back(e.equation->Name() + e.equation->Suffix() + " " + std::to_string(terms));
  }
  return out;
}

// A connection is written as the port with its stream in brackets, "FON(S1)", or as the bare port
// name, "OUT_HS". Leaving the argument out runs the model unconnected.
RunOptions With(const std::vector<std::pair<std::string, std::string>>& sets, const Texts& components,
               const Texts& connections = {}) {
  RunOptions o = Options(sets, components);
  o.connections = connections;
  return o;
}

// Each option type, its twin of the other condenser, and what both hand the host.
template <class A, class B>
void ExpectTwins(const char* value, const Texts& valid) {
  A a;
  B b;
  EXPECT_STREQ(a.v(), value);
  EXPECT_STREQ(b.v(), value);
  // The lists are compared as vectors, so the order of the entries matters as well as their
  // presence.
  EXPECT_EQ(a.VQ_DefaultVALID()->set().Texts(), valid);
  EXPECT_EQ(b.VQ_DefaultVALID()->set().Texts(), valid);
  EXPECT_EQ(a.VQ_DefaultVALID(), A().VQ_DefaultVALID());  // built once per type
  EXPECT_EQ(a.VQ_DefaultVALUE(), A().VQ_DefaultVALUE());
  // Twins must not share their list or default object. The casts compare bare addresses, which
  // works whatever pointer types the two classes return.
  EXPECT_NE(static_cast<const void*>(a.VQ_DefaultVALID()), static_cast<const void*>(b.VQ_DefaultVALID()));
  EXPECT_NE(static_cast<const void*>(a.VQ_DefaultVALUE()), static_cast<const void*>(b.VQ_DefaultVALUE()));
}

TEST_F(Condenser, OptionTypesKeepTheirListsAndDefaultsEachTwinItsOwn) {
  ExpectTwins<VQ_HEATOPTTYPE2_CONDENSER, VQ_HEATOPTTYPE2_CONDENSERKRD>(
      "Constant duty", {"Constant duty", "Constant temperature", "Evaporating", "LMTD"});
  ExpectTwins<VQ_HTCTYPE_CONDENSER, VQ_HTCTYPE_CONDENSERKRD>(
      "Fixed", {"Film Coefficient", "Fixed", "Power-Law Medium", "Power-Law Process"});
  ExpectTwins<VQ_FLOWTYPE_CONDENSER, VQ_FLOWTYPE_CONDENSERKRD>("Mass", {"Mass", "Mole"});
  ExpectTwins<VQ_HXTYPE_CONDENSER, VQ_HXTYPE_CONDENSERKRD>("Process on shell-side",
                                                           {"Process on shell-side", "Process on tube-side"});
  VQ_HTCTYPE_CONDENSER a, b;
  VQ_Value text("Film Coefficient", 0u);
  b.VALUE().Assign(&text);
  // Only b was given the text, so a reading "Film Coefficient" afterwards shows that assignment
  // between option objects carries the value across.
  a = b;
  EXPECT_STREQ(a.v(), "Film Coefficient");
  EXPECT_STREQ(VQ_HTCTYPE_CONDENSER().v(), "Fixed");  // the type's default is untouched
}

TEST_F(Condenser, RegistersNinetySixMembersWithEachIndexSetBeforeItsFlash) {
  Cond c;
  Texts names;
  for (const VQ_Type* t : c.Properties()) names.push_back(t->Name());
  // This has to stop the test on a mismatch, because the slices below take nine names from the
  // front and twelve from the back and would run out of range on a short list.
  ASSERT_EQ(names.size(), 96u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 9),
            (Texts{"DELTA_T", "EPS", "GLOBALPDRIVEN", "GLOBALTIMESCALER", "T_MAX", "T_MIN", "UCF15", "UCF18", "UCF6"}));
  // Each of the four flash arrays stands directly behind the set that sizes it, which is the order
  // this test is about.
  EXPECT_EQ(Texts(names.end() - 12, names.end()),
            (Texts{"CHEMISTRYNAME", "VQ_PFLASH2_SET1", "PFLASH2", "VQ_PEFLASH2_SET1", "PEFLASH2", "VQ_PFLASH3_SET1",
                   "PFLASH3", "VQ_PFLASH2W_SET1", "PFLASH2W", "ISEXTERNAL", "OUT_CHS", "HPC"}));
  struct Port {
    const char* name;
    VQ_Direction direction;
    int kind;
  };
  for (const Port& p : {Port{"VAPIN", VQ_DIR_INLET, 0}, Port{"LIQOUT", VQ_DIR_OUTLET, 0}, Port{"FON", VQ_DIR_INLET, 0},
                        Port{"IN_HS", VQ_DIR_INLET, 2}, Port{"OUT_HS", VQ_DIR_OUTLET, 2},
                        Port{"OUT_CHS", VQ_DIR_OUTLET, 2}}) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(c.Child(p.name)->Direction(), p.direction);
    EXPECT_EQ(c.Child(p.name)->PortKind(), p.kind);
  }
  // Texts are compared character for character, so a changed description in the model needs the
  // same change here. A null entry means the member is registered without a description.
  const std::pair<const char*, const char*> descriptions[] = {
      {"LMTD", "Log mean tempemperature difference"},
      {"QHT", "Heat transfered from evaporating medium"},
      {"OUT_CHS", "Condenser Heat Stream (Optional)"},
      {"HTCOPT", "Calculation method for overall heat transfer coeff."},
      {"HPC", nullptr},
      {"EPS", nullptr}};
  for (const auto& [name, text] : descriptions) {
    const char* got = c.Child(name)->Description();
    if (!text) {
      EXPECT_EQ(got, nullptr) << name;
    } else {
      EXPECT_STREQ(got, text) << name;
    }
  }
  // The condenser answers to its own type name but not to that of its twin, although the two
  // declare the same option lists.
  EXPECT_TRUE(c.ContainerDerivesFrom("model condenser\tv8.8"));
  EXPECT_FALSE(c.ContainerDerivesFrom("Model CONDENSERKRD\tV8.8"));
  // The arrays have different element types, so they are viewed through their common base to share
  // one loop. Before any pass has given the sets a value, each array is empty.
  for (const VQ_Matrix* a : {static_cast<const VQ_Matrix*>(&c.PFLASH2), static_cast<const VQ_Matrix*>(&c.PEFLASH2),
                             static_cast<const VQ_Matrix*>(&c.PFLASH3), static_cast<const VQ_Matrix*>(&c.PFLASH2W)})
    EXPECT_EQ(a->Size(), 0);
  // Built with false, the model registers no members at all.
  Cond off(false);
  EXPECT_TRUE(off.Properties().empty());
}

// The records of statements 10 to 13 in both passes, with the user's options.
Texts SizingRecords(const std::vector<std::pair<std::string, std::string>>& options) {
  Texts out;
  // The prefix includes the space after the number, so "10 " cannot also pick up a statement such
  // as 100.
  for (const std::string& r : Records<Cond>(options, {"A", "B"}))
    if (r.rfind("10 ", 0) == 0 || r.rfind("11 ", 0) == 0 || r.rfind("12 ", 0) == 0 || r.rfind("13 ", 0) == 0)
      out.push_back(r);
  return out;
}

// A fresh condenser's first pass reads the host's default "Yes" of TRUECOMPS, before statement 63
// gives it "No"; the second pass sizes by the value the statements left.
TEST_F(Condenser, PhasesAndTrueComponentsSizeOneFlashInEachPass) {
  struct Case {
    const char* phases;
    const char* trueComps;  // the user's, or none
    const char* sized[2];   // the one set holding 1 in each pass, or none
  };
  // The mixed-case spellings show that option texts match without regard to case. The
  // Vapor-Liquid-Liquid row asks for true components and still sizes PFLASH3: TRUECOMPS chooses
  // only between the two Vapor-Liquid flashes.
  const Case cases[] = {{"Vapor-Liquid", nullptr, {"VQ_PEFLASH2_SET1", "VQ_PFLASH2_SET1"}},
                        {"vapor-LIQUID", "No", {"VQ_PFLASH2_SET1", "VQ_PFLASH2_SET1"}},
                        {"Vapor-Liquid", "yes", {"VQ_PEFLASH2_SET1", "VQ_PEFLASH2_SET1"}},
                        {"Vapor-Liquid-Liquid", "Yes", {"VQ_PFLASH3_SET1", "VQ_PFLASH3_SET1"}},
                        {"VAPOR-LIQUID-FREEWATER", nullptr, {"VQ_PFLASH2W_SET1", "VQ_PFLASH2W_SET1"}}};
  // The order is that of the statements, since index k stands for statement 10 + k;
  // VQ_PEFLASH2_SET1 at index 1 is statement 11.
  const char* const sets[] = {"VQ_PFLASH2_SET1", "VQ_PEFLASH2_SET1", "VQ_PFLASH3_SET1", "VQ_PFLASH2W_SET1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases + std::string(c.trueComps ? c.trueComps : ""));
    std::vector<std::pair<std::string, std::string>> options{{"VALIDPHASES", c.phases}};
    if (c.trueComps) options.push_back({"TRUECOMPS", c.trueComps});
    Texts expected;
    // Each pass yields four records, one per set, with nothing after the equals sign for an empty
    // set. The first case starts with "10 VQ_PFLASH2_SET1.SET/0=" and "11
    // VQ_PEFLASH2_SET1.SET/0=1", and in pass 1 the two change places.
    for (int pass : {0, 1})
      for (int k = 0; k < 4; ++k)
        expected.push_back(std::to_string(10 + k) + " " + sets[k] + ".SET/" + std::to_string(pass) + "=" +
                           (std::string(c.sized[pass]) == sets[k] ? "1" : ""));
    EXPECT_EQ(SizingRecords(options), expected);
  }
}

// The records of statements 65 to 73 in one round, "n TARGET=value", marked where refused.
Texts ElectrolyteRound(Cond& m) { return OwnRound(m, 65, 73); }

// The list's chemistry decides the true components; the electrolyte flash takes the phases and
// the chemistry's name only once it exists.
TEST_F(Condenser, ChemistryOfTheListSwitchesTrueComponents) {
  struct Case {
    const char* chemistry;  // set text of the list's option; null leaves it out
    const char* phases;
    const char* trueComps;
  };
  // True components need both a chemistry and the phases Vapor-Liquid: "C1" gives "Yes" with two
  // phases and "No" with three. The closing quote belongs to the set text handed to
  // VQ_StrSetValue; it does not appear in the recorded names.
  for (const Case& c : {Case{"<none>\"", "Vapor-Liquid", "No"}, Case{nullptr, "Vapor-Liquid", "No"},
                        Case{"C1\"", "Vapor-Liquid", "Yes"}, Case{"C1\"", "Vapor-Liquid-Liquid", "No"}}) {
    SCOPED_TRACE(std::string(c.chemistry ? c.chemistry : "none") + c.phases);
    Cond m;
    // TRUE-COMP is "Yes" on the list in every row, so the different outcomes come from the
    // chemistry and the phases alone.
    Prepare(m, {{{"VALIDPHASES", c.phases}}, {"A", "B"}, {{"TRUE-COMP", "Yes\""}}});
    if (c.chemistry) m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue(c.chemistry));
    const Texts records = ElectrolyteRound(m);
    EXPECT_STREQ(m.TRUECOMPS.v(), c.trueComps);
    const bool yes = std::string(c.trueComps) == "Yes";
    EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.rfind("72 ", 0) == 0; }),
              yes ? 1 : 0);
    // Once the round is over, the set's size agrees with TRUECOMPS: one electrolyte flash for
    // "Yes" and none for "No".
    EXPECT_EQ(m.VQ_PEFLASH2_SET1.v().SetSize(), yes ? 1 : 0);
    // Without a chemistry CHEMID is never given, and the structure is named all the same.
    if (!c.chemistry) {
      EXPECT_EQ(std::count_if(records.begin(), records.end(), [](const std::string& r) { return r.rfind("67 ", 0) == 0; }),
                0);
      EXPECT_EQ(std::count(records.begin(), records.end(), "68 CHEMISTRYNAME="), 1);
    }
  }
}

// A chemistry that appears after a round without one: the flash's set still has its first-pass
// size when 72 and 73 run, so the runtime refuses both; the next round sets them.
TEST_F(Condenser, TheElectrolyteFlashTakesItsSettingsTheRoundAfterItAppears) {
  // The structure is registered under the very name that statement 73 writes into CHEMISTRYNAME.
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  Cond m;
  Prepare(m, {{}, {"A", "B"}, {{"TRUE-COMP", "Yes\""}}});
  // The round without a chemistry is the precondition of the test: it leaves TRUECOMPS at "No" and
  // so the electrolyte flash's set empty. The assertion below stops the test if that state was not
  // reached.
  ElectrolyteRound(m);
  ASSERT_STREQ(m.TRUECOMPS.v(), "No");
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("C1\""));
  Texts first = ElectrolyteRound(m);
  EXPECT_EQ(Texts(first.end() - 3, first.end()),
            (Texts{"70 TRUECOMPS=Yes", "72 PEFLASH2(1).VALIDPHASES=Vapor-Liquid refused",
                   "73 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1 refused"}));
  // Nothing is changed between the two rounds. The second succeeds only because TRUECOMPS is
  // already "Yes" when the set is sized, so PEFLASH2(1) exists by the time 72 and 73 address it.
  Texts second = ElectrolyteRound(m);
  EXPECT_EQ(Texts(second.end() - 3, second.end()),
            (Texts{"70 TRUECOMPS=Yes", "72 PEFLASH2(1).VALIDPHASES=Vapor-Liquid",
                   "73 PEFLASH2(1).CHEMISTRYNAME=Chemistry.C1"}));
  // Element 1 can be read here only because the second round has created it.
  EXPECT_STREQ(m.PEFLASH2(1).VALIDPHASES.v(), "Vapor-Liquid");
  EXPECT_STREQ((*m.PEFLASH2(1).CHEMISTRYNAME).v().v(), "Chemistry.C1");
}

// Which duty and coefficient statements run, and what they leave free, over the two chains.
TEST_F(Condenser, DutyAndUAFixedOrFreeByTheOptions) {
  struct Case {
    const char* heat;
    const char* htc;
    const char* basis;
    Texts connections;
    // The numbers of the statements that ran, whatever their order and however often they ran.
    std::set<int> taken;  // of 76 to 93
    bool qrFree, uaFree;
  };
  // Statement 76 replaces 77, and QR becomes free, only when heat arrives on IN_HS while OUT_HS is
  // unconnected. Statement 93 holds UA fixed for "Fixed", and also for "Constant duty" and
  // "Evaporating" whatever the coefficient option says. The basis picks 83 (mole) or 84 (mass) for
  // the process power law, and 90 or 91 for the film coefficients.
  const Case cases[] = {
      {"Constant duty", "Fixed", "Mass", {}, {77, 93}, false, false},
      {"Constant duty", "Fixed", "Mass", {"IN_HS(H1)"}, {76, 93}, true, false},
      {"Constant duty", "Fixed", "Mass", {"IN_HS(H1)", "OUT_HS"}, {77, 93}, false, false},
      {"Constant temperature", "Power-Law Process", "Mass", {}, {78, 81, 82, 84}, true, true},
      {"LMTD", "Power-Law Process", "MOLE", {}, {79, 81, 82, 83}, true, true},
      {"LMTD", "Power-Law Medium", "Mass", {}, {79, 85, 86, 87}, true, true},
      {"Constant duty", "Power-Law Medium", "Mass", {}, {77, 93}, false, false},
      {"LMTD", "Film Coefficient", "mole", {}, {79, 88, 89, 90, 92}, true, true},
      {"LMTD", "Film Coefficient", "Mass", {}, {79, 88, 89, 91, 92}, true, true},
      {"Evaporating", "Film Coefficient", "Mass", {}, {80, 93}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat) + " / " + c.htc + " / " + c.basis + " " + std::to_string(c.connections.size()));
    vq_runtime::SetLogging(true);
    // The log is global, so it is emptied before the model is built; otherwise records of an
    // earlier run would end up in this row's set.
    vq_runtime::Log().clear();
    // The inputs are chosen so that each reference value reveals its source: the mole flow is 2,
    // the mass flow 2 * 3 = 6, the medium's flow 7 and UA 5. A reference taken from the wrong flow
    // therefore fails its check below.
    Hosted<Cond> h(With({{"HEATOPT", c.heat}, {"HTCOPT", c.htc}, {"HTCBASIS", c.basis}, {"VAPIN.F", "2.0"},
                        {"MW", "3.0"}, {"FL_MED", "7.0"}, {"UA", "5.0"}},
                       {"A", "B"}, c.connections));
    std::set<int> taken;
    // Records that name a model are left out, since their statement numbers are not the
    // condenser's own. The set folds repeats from several passes into one entry.
    for (const auto& r : vq_runtime::Log())
      if (r.model.empty() && r.n >= 76 && r.n <= 93) taken.insert(r.n);
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(h->QR.IsSolverVariable(), c.qrFree);
    EXPECT_EQ(h->UA.IsSolverVariable(), c.uaFree);
    if (taken.count(84)) {
      EXPECT_DOUBLE_EQ(h->FM_REF.v(), 6.0);
    }
    if (taken.count(83)) {
      EXPECT_DOUBLE_EQ(h->F_REF.v(), 2.0);
    }
    if (taken.count(87)) {
      EXPECT_DOUBLE_EQ(h->FM_REF.v(), 7.0);
    }
    if (taken.count(91)) {
      EXPECT_DOUBLE_EQ(h->FM_PROC_REF.v(), 6.0);
    }
    if (taken.count(92)) {
      EXPECT_DOUBLE_EQ(h->FM_MED_REF.v(), 7.0);
    }
    // This holds in every row, including those where UA itself is left free.
    EXPECT_DOUBLE_EQ(h->UA_REF.v(), 5.0);
  }
}

TEST_F(Condenser, DefaultsAndEvenCompositions) {
  Hosted<Cond> h(With({}, {"A", "B", "C"}));
  EXPECT_EQ(h.Problems(), Texts{});
  for (const char* c : {"A", "B", "C"}) {
    // With no composition given, each of the three components gets an equal share, and generation
    // starts at zero.
    EXPECT_DOUBLE_EQ(h->X(c).v(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(h->Y(c).v(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(h->GEN(c).v(), 0.0);
  }
  EXPECT_DOUBLE_EQ((*h->EPS).v(), 1e-05);
  EXPECT_DOUBLE_EQ(h->D_I.v(), 0.018823);
  EXPECT_STREQ(h->LMTDFLOWDIR.v(), "Countercurrent");
  // The medium's temperature and the exponent stay fixed by default, so they add no unknowns.
  EXPECT_FALSE(h->TMED.IsSolverVariable());
  EXPECT_FALSE(h->UEXP.IsSolverVariable());
  EXPECT_DOUBLE_EQ(h->UEXP.v(), 1.0);
}

TEST_F(Condenser, TwoPhaseFlashTiesEighteenEquationsForThreeComponents) {
  Hosted<Cond> h(With({}, {"A", "B", "C"}));
  EXPECT_EQ(h.Problems(), Texts{});
  const Texts ties = Group(*h, 1, 57);
  EXPECT_EQ(ties.size(), 18u);
  int terms = 0;
  // The count is the text after the space, so "VQ_Eqn5 2" adds 2. A tie equates two variables,
  // hence 18 equations and 36 terms.
  for (const std::string& t : ties) terms += std::stoi(t.substr(t.find(' ') + 1));
  EXPECT_EQ(terms, 36);
  EXPECT_EQ(std::count(ties.begin(), ties.end(), "VQ_Eqn5 2"), 3);
  EXPECT_EQ(ties.back(), "VQ_Eqn12 2");
  EXPECT_EQ(Group(*h, 67, 67), (Texts{"VQ_Eqn91 5", "VQ_Eqn92 5"}));
  const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn5");
  ASSERT_NE(e, nullptr);
  // Tokens stand in prefix order, operator first, and the equation is stored as left side minus
  // right side. VQ_Eqn5 occurs once per component and the lookup finds the one for A.
  EXPECT_EQ(Tokens(*h, e->begin, e->end),
            (std::vector<T>{Op(EOP_SUB), Var(h->PFLASH2(1).Z("A")), Var(h->LIQOUT.Z("A"))}));
}

// Each flash's own members, and the mixture properties that follow from its phases.
TEST_F(Condenser, EachFlashTiesItsOwnGroupsAndTwoLiquidsDivideByTheProcedure) {
  struct Case {
    const char* phases;
    const char* trueComps;
    int first, last;
    Texts mixture;
  };
  const Case cases[] = {
      {"Vapor-Liquid", "Yes", 13, 25, {"VQ_Eqn91 5", "VQ_Eqn92 5"}},
      {"Vapor-Liquid-Liquid", "No", 26, 41,
       {"VQ_Eqn93 5", "VQ_Eqn94 3", "VQ_Eqn95[1] 3", "VQ_Eqn96 5", "VQ_Eqn97 7"}},
      {"Vapor-Liquid-FreeWater", "Yes", 42, 57,
       {"VQ_Eqn93 5", "VQ_Eqn94 3", "VQ_Eqn95[1] 3", "VQ_Eqn96 5", "VQ_Eqn97 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    Hosted<Cond> h(With({{"VALIDPHASES", c.phases}, {"TRUECOMPS", c.trueComps}}, {"A", "B"}));
    EXPECT_EQ(h.Problems(), Texts{});
    // The range covers the ties of all four flashes, so the exact size also shows that the flashes
    // not chosen add nothing.
    const Texts ties = Group(*h, 1, 57);
    // Equations 13 to 25 are 13 names: 9 scalars and 4 arrays over two components, so 9 + 2 * 4 =
    // 17 ties. The ranges 26 to 41 and 42 to 57 have 16 names each, giving 12 + 8 = 20.
    const int scalars = c.last - c.first + 1 - 4;  // four arrays run over A and B
    EXPECT_EQ(ties.size(), static_cast<std::size_t>(scalars + 2 * 4));
    EXPECT_EQ(ties.front(), "VQ_Eqn" + std::to_string(c.first) + " 2");
    EXPECT_EQ(ties.back(), "VQ_Eqn" + std::to_string(c.last) + " 2");
    EXPECT_EQ(Group(*h, 67, 67), c.mixture);
  }
  Hosted<Cond> h(With({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A"}));
  const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn93");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(*h, e->begin, e->end), Notation(*h, "MWL = BETA*MWL1 + (1.0 - BETA)*MWL2"));
  const VQ_RecordedEquation* share = FindEquation(*h, "VQ_Eqn95");
  ASSERT_NE(share, nullptr);
  // The procedure that finds the liquid share must count as a mixture equation, not as part of the
  // duty.
  EXPECT_EQ(share->equation->Group() - h->GroupBase(), 67);
  std::vector<int> callGroups;
  for (const auto& call : h->ProcCalls()) callGroups.push_back(call.group - h->GroupBase());
  EXPECT_EQ(callGroups, (std::vector<int>{65, 67}));  // the duty's, then the share's
}

TEST_F(Condenser, MolarVolumeByExternalPressureDrivenAndFeeds) {
  struct Case {
    bool external, driven;
    Texts connections;
    Texts expected;
  };
  // An external condenser takes VQ_Eqn98, and VQ_Eqn99 joins it only when the run is pressure
  // driven and a feed is connected. Either condition alone leaves 98 by itself, as the second and
  // third rows show.
  const Case cases[] = {{false, true, {"FON(S1)"}, {"VQ_Eqn100 2"}},
                        {true, false, {"FON(S1)"}, {"VQ_Eqn98 2"}},
                        {true, true, {}, {"VQ_Eqn98 2"}},
                        {true, true, {"FON(S1)"}, {"VQ_Eqn98 2", "VQ_Eqn99 2"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.external) + std::to_string(c.driven) + std::to_string(c.connections.size()));
    Hosted<Cond> h(With({{"ISEXTERNAL", c.external ? "true" : "false"}, {"GLOBALPDRIVEN", c.driven ? "true" : "false"}},
                       {"A"}, c.connections));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Group(*h, 68, 68), c.expected);
  }
}

// The balances without feeds over the ports' common components, with feeds over the condenser's.
TEST_F(Condenser, BalancesTakeTheirFeedAndGenerationForms) {
  struct Case {
    const char* trueComps;
    int feeds;
    bool external;
    Texts expected;  // groups 59 to 64
  };
  // Each feed adds one flow to the total balance: VQ_Eqn59 grows from 2 terms to 4 with two feeds,
  // and VQ_Eqn60 from 4 to 6. The component balance appears twice because it runs over A and B.
  // Being external swaps VQ_Eqn72 and VQ_Eqn73 for VQ_Eqn70 and VQ_Eqn71.
  const Case cases[] = {
      {"No", 0, false,
       {"VQ_Eqn58 1", "VQ_Eqn59 2", "VQ_Eqn61 2", "VQ_Eqn61 2", "VQ_Eqn62 5", "VQ_Eqn68 2", "VQ_Eqn69 2", "VQ_Eqn72 3",
        "VQ_Eqn73 1"}},
      {"Yes", 0, true,
       {"VQ_Eqn58 1", "VQ_Eqn60 4", "VQ_Eqn63 5", "VQ_Eqn63 5", "VQ_Eqn64 7", "VQ_Eqn68 2", "VQ_Eqn69 2", "VQ_Eqn70 2",
        "VQ_Eqn71 2"}},
      {"no", 2, false,
       {"VQ_Eqn58 1", "VQ_Eqn59 4", "VQ_Eqn65 10", "VQ_Eqn65 10", "VQ_Eqn67 11", "VQ_Eqn68 2", "VQ_Eqn69 2",
        "VQ_Eqn72 3", "VQ_Eqn73 1"}},
      {"Yes", 2, false,
       {"VQ_Eqn58 1", "VQ_Eqn60 6", "VQ_Eqn66 11", "VQ_Eqn66 11", "VQ_Eqn67 11", "VQ_Eqn68 2", "VQ_Eqn69 2",
        "VQ_Eqn72 3", "VQ_Eqn73 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trueComps) + " feeds " + std::to_string(c.feeds));
    Texts connections;
    for (int k = 1; k <= c.feeds; ++k) connections.push_back("FON(S" + std::to_string(k) + ")");
    Hosted<Cond> h(With({{"TRUECOMPS", c.trueComps}, {"ISEXTERNAL", c.external ? "true" : "false"}}, {"A", "B"},
                       connections));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Group(*h, 59, 64), c.expected);
  }
  Hosted<Cond> h(With({}, {"A"}, {"FON(S1)", "FON(S2)"}));
  const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn59");
  ASSERT_NE(e, nullptr);
  Cond& m = *h;
  // The expected form is LIQOUT.F - (VAPIN.F + sum of the feeds). The sum takes a variable number
  // of operands, so it needs the closing EOP_END, while the other operators take exactly two.
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(EOP_SUB), Var(m.LIQOUT.F), Op(EOP_ADD), Var(m.VAPIN.F), Op(EOP_SIGMA),
                            Var(m.FON.CONNECTION("S1").F), Var(m.FON.CONNECTION("S2").F), Op(EOP_END)}));
  const VQ_RecordedEquation* outlet = FindEquation(m, "VQ_Eqn58");
  ASSERT_NE(outlet, nullptr);
  // The equation reads -1.0 + FRAC = 0, which holds the outlet fraction at 1 and explains the
  // single term counted for VQ_Eqn58 above.
  EXPECT_EQ(Tokens(m, outlet->begin, outlet->end), (std::vector<T>{Op(EOP_ADD), Real(-1.0), Var(m.LIQOUT.FRAC)}));
}

// The duty and coefficient options with what each equation counts.
TEST_F(Condenser, HeatOptionsBuildTheirBranchesWithTheirNonZeros) {
  struct Case {
    const char* heat;
    const char* htc;
    const char* basis;
    const char* side;
    Texts connections;
    Texts expected;  // groups 65, 66 and 69
  };
  // Each heat stream arriving adds a term to VQ_Eqn75: 2 with none, 3 with H1, 4 with H1 and H2.
  // VQ_Eqn89 appears only when heat arrives and OUT_HS is unconnected. For the process side the
  // mass basis counts one term more than the mole basis, 6 against 5. "Evaporating" builds no
  // coefficient equation even with a film or power-law option, in line with its fixed UA.
  const Case cases[] = {
      {"Constant duty", "Fixed", "Mass", "Process on shell-side", {}, {"VQ_Eqn74[1] 2", "VQ_Eqn75 2"}},
      // Heat arriving with OUT_HS unconnected frees QR, which the duty call then takes.
      {"Constant duty", "Fixed", "Mass", "Process on shell-side", {"IN_HS(H1)", "IN_HS(H2)"},
       {"VQ_Eqn74[1] 3", "VQ_Eqn75 4", "VQ_Eqn89 1"}},
      {"Constant duty", "Fixed", "Mass", "Process on shell-side", {"IN_HS(H1)", "OUT_HS"},
       {"VQ_Eqn74[1] 2", "VQ_Eqn75 3"}},
      {"constant temperature", "Power-Law Process", "MOLE", "Process on shell-side", {},
       {"VQ_Eqn76 2", "VQ_Eqn77 5", "VQ_Eqn78 2", "HTC_PLH_UA_mole 5"}},
      {"LMTD", "Power-Law Process", "Mass", "Process on shell-side", {"IN_HS(H1)"},
       {"VQ_Eqn79 2", "VQ_Eqn80 4", "VQ_Eqn81 7", "VQ_Eqn82[1] 4", "VQ_Eqn83 3", "VQ_Eqn89 1", "HTC_PLH_UA_mass 6"}},
      {"lmtd", "Power-Law Medium", "Mass", "Process on shell-side", {},
       {"VQ_Eqn79 2", "VQ_Eqn80 4", "VQ_Eqn81 7", "VQ_Eqn82[1] 4", "VQ_Eqn83 2", "HTC_PLH_UA_mass 5"}},
      {"LMTD", "Film Coefficient", "Mass", "Process on shell-side", {},
       {"VQ_Eqn79 2", "VQ_Eqn80 4", "VQ_Eqn81 7", "VQ_Eqn82[1] 4", "VQ_Eqn83 2", "HTC_film_htcp_mass 6",
        "HTC_film_htcm_mass 5", "HTC_film_UA_HS 14"}},
      {"LMTD", "Film Coefficient", "Mole", "Process on tube-side", {},
       {"VQ_Eqn79 2", "VQ_Eqn80 4", "VQ_Eqn81 7", "VQ_Eqn82[1] 4", "VQ_Eqn83 2", "HTC_film_htcp_mole 5",
        "HTC_film_htcm_mass 5", "HTC_film_UA_HT 14"}},
      {"Evaporating", "Film Coefficient", "Mass", "Process on shell-side", {},
       {"VQ_Eqn84 2", "VQ_Eqn85 5", "VQ_Eqn86 4", "VQ_Eqn87 3", "VQ_Eqn88 2"}},
      {"Evaporating", "Power-Law Medium", "Mass", "Process on shell-side", {},
       {"VQ_Eqn84 2", "VQ_Eqn85 5", "VQ_Eqn86 4", "VQ_Eqn87 3", "VQ_Eqn88 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat) + " / " + c.htc + " / " + c.basis + " / " + c.side);
    Hosted<Cond> h(With({{"HEATOPT", c.heat}, {"HTCOPT", c.htc}, {"HTCBASIS", c.basis}, {"CALCTYPE", c.side}}, {"A"},
                       c.connections));
    EXPECT_EQ(h.Problems(), Texts{});
    // Groups 67 and 68 lie between the duty and the coefficient, so the two ranges are fetched
    // separately and joined to keep mixture and molar volume out of the comparison.
    Texts heat = Group(*h, 65, 66);
    const Texts coefficient = Group(*h, 69, 69);
    heat.insert(heat.end(), coefficient.begin(), coefficient.end());
    EXPECT_EQ(heat, c.expected);
  }
}

TEST_F(Condenser, HeatStatementsReadAsTheirFormulas) {
  Hosted<Cond> h(With({{"HEATOPT", "LMTD"}, {"HTCOPT", "Film Coefficient"}, {"CALCTYPE", "Process on tube-side"}},
                     {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  // The EPS terms are part of what is checked: they keep the medium's flow from falling to zero
  // and the denominators from vanishing when a coefficient is zero.
  ExpectFormulas(*h, {
      {"VQ_Eqn81", "Q = max(FL_MED, EPS)*HEATCP*(TMED_IN - TMED_OUT)/UCF18"},
      {"HTC_film_UA_HT",
       "A_EXCH/(UA + EPS) = (1/(HTC_MED + EPS) + D_O/D_I/(HTC_PROC + EPS)) + UCF15*D_O*ln(D_O/D_I)/(2*KW)"},
      {"HTC_film_htcm_mass", "HTC_MED = HTC_MED_REF*(FL_MED/FM_MED_REF)^UEXP_MED"},
  });
  // The log mean's variable arguments: the medium's inlet temperature is fixed.
  EXPECT_EQ(VariableTerms(*h, "VQ_Eqn82"), (Texts{"LMTD", "VAPIN.T", "T", "TMED_OUT"}));
}

// The refinery condenser's row of the numbering table, run on this condenser's members with the
// subcooling the refinery condenser adds: its names, its groups, the balance only while OUT_HS
// is connected, and no closure.
struct Refinery {
  Cond& m;
  VQ_YESNO& subcooled;
  VQ_TEMPERATURE& liquid;
};

void RefineryScript(void* o, EquationSink& s) {
  // The frame passes its script an untyped pointer, so the caller has to hand over a Refinery and
  // nothing else.
  Refinery& r = *static_cast<Refinery*>(o);
  condenser::HeatMembers h = r.m.Heat();
  // Heat() supplies the condenser's own members; the two it does not have are pointed at the
  // test's objects, which must live until the equations have been built and compared.
  h.SUBCOOLED = &r.subcooled;
  h.TL_SUB = &r.liquid;
  condenser::HeatDuty(s, condenser::kRefinery, h);
  condenser::HeatCoefficient(s, condenser::kRefinery, h);
}

TEST_F(Condenser, TheRefineryRowNamesItsVariantsAndSkipsTheClosure) {
  struct Case {
    const char* heat;
    const char* subcooled;
    bool connected;
    Texts expected;
  };
  // Subcooling selects between pairs of variants, such as VQ_Eqn161 over 160 and 164 over 165.
  // VQ_Eqn162, 166 and 172 appear only in the rows where OUT_HS is connected. The duty falls in
  // group 84 and the coefficient in group 86.
  const Case cases[] = {
      {"Constant duty", "No", true, {"VQ_Eqn160[1] 84", "VQ_Eqn162 84"}},
      {"Constant duty", "Yes", false, {"VQ_Eqn161[1] 84"}},
      {"Constant temperature", "Yes", true, {"VQ_Eqn163 84", "VQ_Eqn164 84", "VQ_Eqn166 84"}},
      {"Constant temperature", "No", false, {"VQ_Eqn163 84", "VQ_Eqn165 84"}},
      {"LMTD", "Yes", true,
       {"VQ_Eqn167 84", "VQ_Eqn168 84", "VQ_Eqn169 84", "VQ_Eqn170[1] 84", "VQ_Eqn172 84", "HTC_PLH_UA_mass 86"}},
      {"LMTD", "No", false, {"VQ_Eqn167 84", "VQ_Eqn168 84", "VQ_Eqn169 84", "VQ_Eqn171[1] 84", "HTC_PLH_UA_mass 86"}},
      {"Evaporating", "Yes", false, {"VQ_Eqn173 84", "VQ_Eqn174 84", "VQ_Eqn175 84", "VQ_Eqn176 84"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat) + " " + c.subcooled);
    Cond m;
    VQ_YESNO subcooled(true);
    VQ_TEMPERATURE liquid(true);
    // The members are registered under the names by which the formula for VQ_Eqn164 refers to them
    // below.
    subcooled.AddProperty(&m, "SUBCOOLED", nullptr, VQ_DIR_NONE, false);
    liquid.AddProperty(&m, "TL_SUB", nullptr, VQ_DIR_NONE, false);
    m.ComponentList().SetComponents({"A"});
    // Heat arriving on IN_HS: the refinery condenser has no closure for it.
    m.IN_HS.Connect("H1");
    UserOptions(m, {{"HEATOPT", c.heat}, {"HTCOPT", "Power-Law Medium"}});
    {
      // The inner block ends the user's scope before AssignOnly runs the model's statements, so
      // these two values count as given by the user.
      vq_runtime::VQ_UserAssignment user;
      VQ_Value text(c.subcooled, 0u), flag(c.connected, 0u);
      subcooled.VALUE().Assign(&text);
      m.OUT_HS.CONNECTED.VALUE().Assign(&flag);
    }
    AssignOnly(m);
    Refinery run{m, subcooled, liquid};
    vq_frame::Bookkeeping books;
    // The qualified call runs only the base's setup and bypasses the condenser's own override. The
    // equations counted next are therefore those of the refinery script alone.
    m.VQ_ModelType::SetUpEquations();
    const int counted = vq_frame::CountEquations(m, 0, books, &RefineryScript, &run);
    // Room for the row and column indices of the pattern. The model is told where both buffers
    // end, so they must not be resized between here and the build.
    std::vector<int> rows(256), columns(256);
    int* p = rows.data();
    int* q = columns.data();
    m.SetPatternLimits(rows.data() + rows.size(), columns.data() + columns.size());
    m.ResetExpressions();
    // Counting and building run the same script and must agree on the number of equations. The
    // bookkeeping object is shared by both, and its group base turns absolute group numbers into
    // the expected 84 and 86.
    EXPECT_EQ(vq_frame::BuildEquations(m, 0, books, p, q, &RefineryScript, &run), counted);
    Texts built;
    for (const auto& e : m.Equations())
      built.push_back(e.equation->Name() + e.equation->Suffix() + " " +
                      std::to_string(e.equation->Group() - books.groupBase));
    EXPECT_EQ(built, c.expected);
    // Only the subcooled "Constant temperature" row builds this equation; in the others the lookup
    // returns null and the check is skipped.
    if (const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn164")) {
      EXPECT_EQ(Tokens(m, e->begin, e->end), Notation(m, "Q = UA*UCF6*(TMED - TL_SUB)"));
    }
  }
}

// The external condenser's heat link is one connection however often the host runs the model.
TEST_F(Condenser, TheHeatStreamLinkIsMadeOnce) {
  struct Case {
    bool external;
    Texts connections;
    int links;
  };
  // The link needs both an external condenser and a connected OUT_CHS; either one alone gives
  // none.
  for (const Case& c : {Case{true, {"OUT_CHS"}, 1}, Case{true, {}, 0}, Case{false, {"OUT_CHS"}, 0}}) {
    SCOPED_TRACE(std::to_string(c.external) + std::to_string(c.connections.size()));
    Hosted<Cond> h(With({{"ISEXTERNAL", c.external ? "true" : "false"}}, {"A"}, c.connections));
    EXPECT_EQ(h.Problems(), Texts{});
    // The first round checks the model as hosted, the second after it has been driven again, when
    // a repeated link would show up as a second entry.
    for (int again = 0; again < 2; ++again) {
      ASSERT_EQ(h->Links().size(), static_cast<std::size_t>(c.links));
      if (c.links) {
        EXPECT_EQ(h->Links()[0].from, &h->OUT_HS);
        EXPECT_EQ(h->Links()[0].to, &h->OUT_CHS);
        // The user connected only OUT_CHS; it is the link that makes OUT_HS count as connected.
        EXPECT_TRUE(h->OUT_HS.CONNECTED.v());
      }
      const Texts names = BuiltNames(*h);
      EXPECT_EQ(std::count(names.begin(), names.end(), "hpc0"), c.links);
      for (const auto& e : h->Equations())
        if (e.equation->Name() == "hpc0") {
          // The link's equation has a group to itself, between the flash ties and the balances.
          EXPECT_EQ(e.equation->Group() - h->GroupBase(), 58);
        }
      Drive(*h);
    }
  }
}

// A base whose passes fail: the condenser's frame gives its result back at once and builds nothing.
class FailingBase : public VQ_GENERICMODEL {
 public:
  explicit FailingBase(bool flag) : VQ_GENERICMODEL(flag) {}
  int SetUpEquations() override {
    // The normal setup still runs, so the failing return value is the only thing that differs from
    // a working base.
    VQ_GENERICMODEL::SetUpEquations();
    return -3;
  }
  int JacPattern(int*&, int*&, VQ_EquationType**) override { return -3; }
};
#define VQ_PROBE_MEMBERS(ROW) ROW(MEMBER, VQ_TEMPERATURE, T, nullptr)
class Probe : public VQ_Frame<Probe, FailingBase> {
  VQ_CONTAINER(Probe, "Model", "PROBE", VQ_PROBE_MEMBERS)
  void AssignValues(Assigner&) {}
  // One simple equation is enough: if the frame went on after the base's failure, it would show up
  // in the count or among the recorded equations.
  void Eqns(EquationSink& s) { s.eq(1, "VQ_Eqn1", Zero(T)); }
};

TEST_F(Condenser, FaultsOfTheBaseAndOfProcedureObjectsFailThePass) {
  Probe p;
  // The base's negative result comes back unchanged instead of being added to a number of
  // equations.
  EXPECT_EQ(CountOnly(p).equations, -3);
  EXPECT_EQ(BuildOnly(p), -3);
  EXPECT_TRUE(p.Equations().empty());
  EXPECT_EQ(p.LocalEqnCount(), 0);

  // Every procedure object of the condenser in turn cannot be had: the pass fails naming its call.
  struct Case {
    const char* phases;
    const char* heat;
    Texts calls;
  };
  // Two set-ups reach all the calls: three phases with a constant duty use the duty's and the
  // liquid share's procedures, and LMTD uses the log mean's.
  for (const Case& c : {Case{"Vapor-Liquid-Liquid", "Constant duty", {"VQ_Eqn74", "VQ_Eqn95"}},
                        Case{"Vapor-Liquid", "LMTD", {"VQ_Eqn82"}}}) {
    SCOPED_TRACE(c.heat);
    Cond m;
    ExpectEachCallFailsAlone(m, {{"VALIDPHASES", c.phases}, {"HEATOPT", c.heat}}, {"A"}, c.calls);
  }
}

TEST_F(Condenser, TheDriverRunsItWithAndWithoutHeatArriving) {
  for (const Texts& connections : {Texts{}, Texts{"IN_HS(H1)"}}) {
    Hosted<Cond> h(With({}, {"A", "B", "C"}, connections));
    EXPECT_EQ(h.Problems(), Texts{});
    // For three components: 18 flash ties, 10 balances (the component balance counts three times),
    // 2 duty equations, 2 mixture equations and 1 molar volume, 33 in all. Heat arriving on IN_HS
    // frees QR and adds the closure VQ_Eqn89, making 34.
    EXPECT_EQ(h.top().counted, 18 + 10 + 2 + 2 + 1 + static_cast<int>(connections.size()));
  }
}

}  // namespace condenser_test
}  // namespace
