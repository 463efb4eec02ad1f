// The column's small containers (tray and packing flooding, the stream block) over their options,
// connections and flow cases, and the host members, aliases and port kinds they are written with.
#include <string>
#include <vector>

#include "models/column/materialstreamtwg.h"
#include "models/column/pack_flood.h"
#include "models/column/tray_flood.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace column_small_test {

// Drives containers through a counting and a building pass, then compares what they recorded with
// expected names, groups, tokens and values. The flooding tests mostly go through Passes, whose
// constructor does the whole run, so a test body just reads the container m and the result d
// afterwards. The stream tests that need connections use Hosted instead, since a host supplies
// them. ExpectCounts and ExpectFormulas hold the checks shared by the table-driven tests. The
// assignment log is reached through free functions, so a test that reads it must switch it on and
// clear it before constructing the container.
class ColumnSmall : public LeakGuarded {};
using Texts = std::vector<std::string>;
using OptionTexts = std::vector<std::pair<std::string, std::string>>;

// Names "VQ_Eqn<first>" to "VQ_Eqn<last>" of each run, in order.
Texts Names(std::initializer_list<std::pair<int, int>> runs) {
  // Runs are joined without sorting or removing duplicates, because the result is compared with
  // the build order. For example {{1, 2}, {22, 23}} gives VQ_Eqn1, VQ_Eqn2, VQ_Eqn22, VQ_Eqn23,
  // and a run whose first exceeds its last adds nothing.
  Texts out;
  for (auto [first, last] : runs)
    for (int k = first; k <= last; ++k) out.push_back("VQ_Eqn" + std::to_string(k));
  return out;
}

// A container made by the library, given a component list and the user's option texts, then
// driven through both passes. A text outside the valid list is written as a holder hands it on.
template <class C>
class Passes {
 public:
  // The order in the body matters: the component list and the options decide which equations
  // exist, so both must be in place before Drive runs the passes. Nothing changed on m afterwards
  // is reflected in d.
  Passes(const OptionTexts& options, const Texts& components = {}) : m(static_cast<C&>(*vq_frame::Create<C>())) {
    m.ComponentList().SetComponents(components);
    UserTexts(options);
    d = Drive(m);
  }
  // Writes the texts as user input: the VQ_UserAssignment object stays alive for the whole loop,
  // so it covers each Assign call.
  void UserTexts(const OptionTexts& options) {
    vq_runtime::VQ_UserAssignment user;
    for (const auto& [name, value] : options) {
      // The reference form of dynamic_cast throws when the named child is not a string parameter,
      // so an option name of the wrong kind cannot be passed over silently.
      auto& option = dynamic_cast<VQ_STRINGPARAMETER&>(*m.Child(name.c_str()));
      VQ_Value text(value.c_str(), 0u);
      // Assign refuses a text that is not acceptable to the option, for instance Ergun for
      // PRESSFLOW, whose list is AD and Leva. SetCurrentValue then stores it anyway, which lets
      // the tests reach the branches for unknown texts.
      if (option.VALUE().Assign(&text) != VQ_ASSIGN_OK) option.SetCurrentValue(value.c_str());
      // Confirms that the exact text arrived, with case and trailing blanks kept. Otherwise a case
      // such as "Fair " could quietly test a different branch.
      EXPECT_EQ(option.v(), value);
    }
  }
  // The container was obtained from Create, so it is given back with Release and not deleted.
  // Copying is disabled because a second Passes on the same m would release it twice.
  ~Passes() { m.Release(); }
  Passes(const Passes&) = delete;
  Passes& operator=(const Passes&) = delete;

  C& m;
  DriveResult d;
};

// One expected outcome for a set of options. The length of names doubles as the expected equation
// count, so the two cannot drift apart, and suffixes such as [1] must be written in the names.
struct Counts {
  OptionTexts options;
  Texts names;
  int nonZeros;  // -1: a procedure's own count is in it
};

// The equations built, counted and named as the case says, in groups +1 to +4, then the one block
// statement at +5, then the closing equations from +6 on (the first of them named closing).
template <class C>
void ExpectCounts(const Passes<C>& r, const Counts& c, int closing) {
  // The counting pass must announce exactly what the building pass then delivers, so both totals
  // are tied to the same list.
  EXPECT_EQ(r.d.counted, static_cast<int>(c.names.size()));
  EXPECT_EQ(r.d.built, r.d.counted);
  if (c.nonZeros >= 0) {
    EXPECT_EQ(r.m.m_nonZeroTotal, c.nonZeros);
  }
  EXPECT_EQ(BuiltNames(r.m), c.names);
  EXPECT_EQ(Disagreements(r.m, r.d.rows.size()), Texts{});
  for (const auto& e : r.m.Equations()) {
    // The prefix VQ_Eqn has six characters, so the rest of the name is the equation number k.
    const int k = std::stoi(e.equation->Name().substr(6));
    // Worked through for closing = 22: VQ_Eqn3 belongs in group +3, VQ_Eqn12 in +5, and VQ_Eqn22
    // to VQ_Eqn24 in +6 to +8. With closing = 21, VQ_Eqn26 lands in +11.
    EXPECT_EQ(e.equation->Group() - r.m.GroupBase(), k <= 4 ? k : (k >= closing ? k - closing + 6 : 5)) << k;
  }
}

TEST_F(ColumnSmall, TrayFloodingTakesFairInAnyCaseAndTheSecondCorrelationForAnyOtherText) {
  // Both variants share equations 1 to 4 and 22 to 24 and differ in the block between: 5 to 11 for
  // Fair, 12 to 21 otherwise. That makes 14 equations against 17.
  const Texts fair = Names({{1, 11}, {22, 24}}), other = Names({{1, 4}, {12, 24}});
  // An empty option list must behave like Fair, which pins the default. The text with a trailing
  // blank must fall to the other branch, so the comparison ignores case but not blanks.
  const Counts cases[] = {{{{"FLOOD_CALC_METH", "Fair"}}, fair, 52},        {{{"FLOOD_CALC_METH", "fair"}}, fair, 52},
                          {{{"FLOOD_CALC_METH", "FAIR"}}, fair, 52},        {{}, fair, 52},
                          {{{"FLOOD_CALC_METH", "Kister-Haas"}}, other, 73}, {{{"FLOOD_CALC_METH", ""}}, other, 73},
                          {{{"FLOOD_CALC_METH", "Fair "}}, other, 73},     {{{"FLOOD_CALC_METH", "Sieve"}}, other, 73}};
  for (const Counts& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "default" : "\"" + c.options[0].second + "\"");
    Passes<VQ_TRAY_FLOOD> r(c.options);
    ExpectCounts(r, c, 22);
  }
}

// Equations whose grouping and literal kinds the formula fixes, against their token streams.
struct Golden {
  // The equation's name without a suffix, as FindEquation expects it.
  const char* name;
  const char* formula;
};

// Runs one container for the given options and checks several of its equations. An equation can be
// listed only if those options build it, so each method needs a call of its own.
template <class C>
void ExpectFormulas(const OptionTexts& options, std::initializer_list<Golden> cases, const Texts& components = {}) {
  Passes<C> r(options, components);
  for (const Golden& g : cases) {
    SCOPED_TRACE(g.name);
    const VQ_RecordedEquation* e = FindEquation(r.m, g.name);
    // A missing equation ends this helper at once, because e is dereferenced next. The remaining
    // formulas of this call are then skipped, while later calls in the same test still run.
    ASSERT_NE(e, nullptr);
    // Both sides are token lists, so a regrouped product or an integer turned into a real fails
    // even when the numerical value would be the same.
    EXPECT_EQ(Tokens(r.m, e->begin, e->end), Notation(r.m, g.formula));
  }
}

TEST_F(ColumnSmall, FloodingFormulasKeepTheirGroupingAndIntegerTerms) {
  // Parentheses are part of the expectation: in VQ_Eqn11 the product SURFL_CORR*SYS_FOAM_FAC is
  // formed first and then multiplied in, which gives a different token order from a plain
  // left-to-right product.
  ExpectFormulas<VQ_TRAY_FLOOD>(
      {{"FLOOD_CALC_METH", "Fair"}},
      {{"VQ_Eqn5", "FLOW_PARAM = FML/max(1e-07, FMV_IN)*(RHOMV_IN/RHOML)^0.5"},
       {"VQ_Eqn9", "HOLE_AREA_CORR = min(1.0, 0.5 + 5.0*HOLE_AREA/ACTIVE_AREA)"},
       {"VQ_Eqn11", "C_SB_FLOOD = AUX3*HOLE_AREA_CORR*(SURFL_CORR*SYS_FOAM_FAC)"},
       {"VQ_Eqn23", "C_SB = QV_IN/(ACTIVE_AREA*UCF1)*(RHOMV_IN/(RHOML - RHOMV_IN))^0.5"}});
  ExpectFormulas<VQ_TRAY_FLOOD>(
      {{"FLOOD_CALC_METH", "Kister-Haas"}},
      {{"VQ_Eqn12", "Q_L = FML/UCF1/RHOML*M3_PER_S_TO_GPM/(L_WEIR*M_TO_IN)"},
       {"VQ_Eqn15",
        "H_CT_H2O*(1 + 0.0036*(max(Q_L, 1e-05)^-0.59*A_F^-1.79)) = 0.29*(IN_TO_M*A_F^-0.791*(HOLE_DIA*M_TO_IN)^0.833)"},
       {"VQ_Eqn18", "AUX1 = (HOLE_DIA2*square(M_TO_IN)*(SURFL*N_TO_MN)/(RHOML*KG_PER_CUM_TO_LB_PER_CUFT))^0.125"}});
  // VQ_Eqn10 is a polynomial in nested form, so its additions and multiplications must stay nested
  // and not be expanded into powers. In VQ_Eqn11 the 70 is an integer literal, unlike the reals
  // around it.
  ExpectFormulas<VQ_PACK_FLOOD>(
      {{"FLOOD_CALC_METH", "Eckert"}},
      {{"VQ_Eqn6", "-1000.0 + RHOM_H2O = 0"},
       {"VQ_Eqn10", "Y = C1 + X*(C2 + X*(C3 + X*(C4 + X*(C5 + X*C6))))"},
       {"VQ_Eqn11", "Y_FLOOD = exp(min(70, Y))"},
       {"VQ_Eqn12",
        "G_FLOOD2 = min(10000000000.0, 0.012786255*(Y_FLOOD*RHOMV_IN*(RHOML*UCF7))/(PACK_FAC*PHI*VISCL^0.2))"},
       {"VQ_Eqn13", "max(G_FLOOD2, 1e-05) = G_FLOOD*G_FLOOD"}});
  // Both options are needed here: VQ_Eqn18 and VQ_Eqn19 are built only when the method is
  // Kister-Gill and PRESSFLOW is Leva.
  ExpectFormulas<VQ_PACK_FLOOD>(
      {{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Leva"}},
      {{"VQ_Eqn14", "-1000.0 + RHOM_H2O = 0"},
       {"VQ_Eqn16", "P_DROP_FLOOD/HT = 1e-05*(P_DROP_FLOOD_IN_H2O_PER_FT*IN_TO_M*(UCF7*RHOM_H2O))/FT_TO_M"},
       {"VQ_Eqn18",
        "401.86465198521137*P_DROP_FLOOD/(3.280839895013123*HT) = "
        "0.6719691166759927*(C2LEVA*RHOMV_IN*(UGFLOOD*max(UGFLOOD, 1e-05)))"},
       {"VQ_Eqn19", "3600*(UGFLOOD*RHOV_IN*ACTIVE_AREA) = FV_IN_FLOOD"}});
}

TEST_F(ColumnSmall, PackingFloodingBranchesByMethodWaterDensityAndPressureFlow) {
  const Texts closing = Names({{21, 26}});
  // Wraps a method's block in the equations common to every case, 1 to 4 before it and 21 to 26
  // after it. An empty block therefore leaves 10 equations.
  auto with = [&](Texts block) {
    Texts out = Names({{1, 4}});
    out.insert(out.end(), block.begin(), block.end());
    out.insert(out.end(), closing.begin(), closing.end());
    return out;
  };
  const Texts eckert = Names({{7, 13}}), kisterGill = Names({{14, 16}});
  // Puts the water density equation in front of a block. The list is taken by value, so the shared
  // eckert list stays unchanged for the next case.
  auto plus = [](Texts a, std::initializer_list<const char*> more) {
    a.insert(a.begin(), more.begin(), more.end());
    return a;
  };
  // The pressure-flow equations sit between 14 to 16 and the final 20. With VQ_Eqn17 the case has
  // 4 + 3 + 1 + 1 + 6 = 15 equations, with the Leva pair 16, and with neither 14.
  auto kg = [&](std::initializer_list<const char*> mid) {
    Texts out = kisterGill;
    out.insert(out.end(), mid.begin(), mid.end());
    out.push_back("VQ_Eqn20");
    return with(out);
  };
  // Under Eckert, CALC_RHOM_H2O chooses between VQ_Eqn6 and the procedure call VQ_Eqn5[1]; under
  // Kister-Gill it changes nothing. PRESSFLOW counts as AD when not given, and a text outside its
  // list builds neither pressure-flow variant. An unknown method drops the block altogether.
  const Counts cases[] = {
      {{{"FLOOD_CALC_METH", "Eckert"}}, with(plus(eckert, {"VQ_Eqn6"})), 72},
      {{{"FLOOD_CALC_METH", "eCKERT"}, {"CALC_RHOM_H2O", "No"}}, with(plus(eckert, {"VQ_Eqn6"})), 72},
      {{{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "yes"}}, with(plus(eckert, {"VQ_Eqn5[1]"})), -1},
      {{{"FLOOD_CALC_METH", "Kister-Gill"}}, kg({"VQ_Eqn17"}), 58},
      {{{"FLOOD_CALC_METH", "kister-gill"}, {"PRESSFLOW", "AD"}, {"CALC_RHOM_H2O", "Yes"}}, kg({"VQ_Eqn17"}), 58},
      {{{"FLOOD_CALC_METH", "KISTER-GILL"}, {"PRESSFLOW", "leva"}}, kg({"VQ_Eqn18", "VQ_Eqn19"}), 62},
      {{{"FLOOD_CALC_METH", "Kister-Gill"}, {"PRESSFLOW", "Ergun"}}, kg({}), 52},
      {{{"FLOOD_CALC_METH", "Kister-Haas"}}, with({}), 36},
      {{{"FLOOD_CALC_METH", ""}}, with({}), 36},
  };
  for (const Counts& c : cases) {
    std::string label;
    for (const auto& [name, value] : c.options) label += name + "=" + value + " ";
    SCOPED_TRACE(label);
    // Water must be among the components, because the Eckert case with the density call sets an
    // element for it.
    Passes<VQ_PACK_FLOOD> r(c.options, {"Methanol", "Water"});
    ExpectCounts(r, c, 21);
  }
}

TEST_F(ColumnSmall, TheWaterDensityCallTakesTheStateAndPureWater) {
  // Water is placed in the middle of the list, so a rule that relied on the first or last position
  // would give wrong fractions.
  Passes<VQ_PACK_FLOOD> r({{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}, {"Methanol", "Water", "Ethanol"});
  const VQ_RecordedEquation* e = FindEquation(r.m, "VQ_Eqn5");
  ASSERT_NE(e, nullptr);
  // The suffix is kept apart from the name, which is why the lookup above uses plain VQ_Eqn5 while
  // the list of built names shows VQ_Eqn5[1].
  EXPECT_EQ(e->equation->Suffix(), "[1]");
  EXPECT_EQ(e->equation->Group(), r.m.GroupBase() + 5);
  // Assignments 37 and 38: water 1, every other component 0, all fixed.
  const std::pair<const char*, double> water[] = {{"Methanol", 0.0}, {"Water", 1.0}, {"Ethanol", 0.0}};
  for (const auto& [component, value] : water) {
    EXPECT_EQ(r.m.Z_H2O(component).v(), value) << component;
    EXPECT_EQ(r.m.Z_H2O(component).SPEC().v(), VQ_SPEC_FIXED) << component;
  }
}

TEST_F(ColumnSmall, PackingFloodingAssignmentsKeepTheirOddities) {
  Passes<VQ_PACK_FLOOD> r({{"FLOOD_CALC_METH", "Kister-Gill"}, {"CALC_RHOM_H2O", "Yes"}}, {"Water", "Methanol"});
  // Kister-Gill leaves Z_H2O its default values, fixed.
  EXPECT_EQ(r.m.Z_H2O("Water").v(), VQ_MOLEFRACTION().v());
  EXPECT_EQ(r.m.Z_H2O("Water").SPEC().v(), VQ_SPEC_FIXED);
  // XUB is below XLB; C0 gets kind 1 and keeps its type's value.
  EXPECT_LT(r.m.XUB.v(), r.m.XLB.v());
  EXPECT_EQ(r.m.XUB.v(), -4.60517);
  EXPECT_EQ(r.m.C0.SPEC().v(), VQ_SPEC_FREE);
  EXPECT_EQ(r.m.C0.v(), VQ_PRESS_DROP_COEFF2().v());
  EXPECT_EQ(r.m.T.Upper(), 9726.85);
  EXPECT_EQ(r.m.T.Lower(), -253.15);
  // PRESSFLOW was not set by this test, so this is its default. The list below fixes which texts
  // Assign can accept for it.
  EXPECT_STREQ(r.m.PRESSFLOW.v(), "AD");
  EXPECT_EQ(r.m.PRESSFLOW.VQ_DefaultVALID()->set().Texts(), (Texts{"AD", "Leva"}));
}

TEST_F(ColumnSmall, WithoutTheWaterComponentStatement38IsRefusedAndRecorded) {
  vq_runtime::SetLogging(true);
  // Clearing has to come before the container is made, since the assignments run inside the Passes
  // constructor and would be lost from the log otherwise.
  vq_runtime::Log().clear();
  Passes<VQ_PACK_FLOOD> r({{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}}, {"Methanol", "Ethanol"});
  bool refused = false;
  // The record must match in number, outcome, target and note together, so a refusal of some other
  // assignment does not satisfy the test.
  for (const auto& rec : vq_runtime::Log())
    refused |= rec.n == 38 && !rec.accepted && rec.target == "Z_H2O(Water)" && rec.note == "no such element";
  EXPECT_TRUE(refused);
  EXPECT_EQ(r.m.Z_H2O.Find("Water"), nullptr);  // the refusal made no element
  // The earlier assignment that sets the fractions to 0 still took effect; only the one giving
  // Water its 1 was refused.
  EXPECT_EQ(r.m.Z_H2O("Methanol").v(), 0.0);
  EXPECT_EQ(r.m.Z_H2O("Ethanol").v(), 0.0);
  // The refusal does not stop the passes: 4 leading equations, the density call, 7 for Eckert and
  // 6 closing ones still make 18.
  EXPECT_EQ(r.d.counted, 18);
  EXPECT_EQ(r.d.built, 18);
}

TEST_F(ColumnSmall, TrayFloodingFixesItsCoefficientsAndUnitFactors) {
  Passes<VQ_TRAY_FLOOD> r({});
  const std::pair<const char*, double> fixed[] = {
      {"C1", -0.00667},     {"C2", 0.0192},  {"C3", -0.434},   {"C4", 1.466},
      {"M_TO_IN", 39.37008}, {"IN_TO_M", 0.0254}, {"N_TO_MN", 1000.0}, {"KG_PER_CUM_TO_LB_PER_CUFT", 0.062427962},
      {"FT_TO_M", 0.3048},  {"M3_PER_S_TO_GPM", 15850.32324}};
  for (const auto& [name, value] : fixed) {
    // Looking the members up by name lets one loop cover the table, and the cast throws if a name
    // belongs to something other than a real variable.
    auto& v = dynamic_cast<VQ_REALVARIABLE&>(*r.m.Child(name));
    EXPECT_EQ(v.v(), value) << name;
    EXPECT_EQ(v.SPEC().v(), VQ_SPEC_FIXED) << name;
  }
  EXPECT_EQ(r.m.SYS_FOAM_FAC.v(), 1.0);
  // Unlike the coefficients above, this factor has a value but is left free, so a change that
  // fixed it would be caught here.
  EXPECT_EQ(r.m.SYS_FOAM_FAC.SPEC().v(), VQ_SPEC_FREE);
  EXPECT_EQ((*r.m.PI).v(), 3.141593);  // assigned, read by no equation
}

// The stream block, run by the driver's host: its ports take the block's list unless given their
// own, and the connections are the host's.
struct StreamCase {
  const char* label;
  Texts connect;
  OptionTexts sets;
  Texts components;
  // For n components shared by block and ports this is 15 + 3n, so 24 for three components and 15
  // for none. The procedure adds n calls on top, counted separately in calls.
  int equations;  // the block's own, then the procedure's
  int calls;
  Texts flow;     // the flow pair built
};

TEST_F(ColumnSmall, TheStreamBlockBuildsWhileAPortIsConnectedWithOneFlowPair) {
  const Texts abc = {"A", "B", "C"};
  // One connected port, inlet or outlet, is enough to build the full set. FR is looked at before
  // FMR, so with both fixed the pair is 6 and 7; FMR alone gives 8 and 9; with neither fixed it is
  // 10 and 11. FR set to Initial does not count as fixed.
  const StreamCase cases[] = {
      {"nothing connected", {}, {}, abc, 0, 0, {}},
      {"inlet", {"IN_F"}, {}, abc, 24, 3, {"VQ_Eqn10", "VQ_Eqn11"}},
      {"outlet only", {"OUT_P"}, {}, abc, 24, 3, {"VQ_Eqn10", "VQ_Eqn11"}},
      {"both, FR fixed", {"IN_F", "OUT_P"}, {{"FR.SPEC", "Fixed"}}, abc, 24, 3, {"VQ_Eqn6", "VQ_Eqn7"}},
      {"FR and FMR fixed", {"IN_F"}, {{"FR.SPEC", "Fixed"}, {"FMR.SPEC", "Fixed"}}, abc, 24, 3, {"VQ_Eqn6", "VQ_Eqn7"}},
      {"FMR fixed", {"OUT_P"}, {{"FMR.SPEC", "Fixed"}, {"FR.SPEC", "Initial"}}, abc, 24, 3, {"VQ_Eqn8", "VQ_Eqn9"}},
      {"no components", {"IN_F"}, {}, {}, 15, 0, {"VQ_Eqn10", "VQ_Eqn11"}},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.label);
    RunOptions o = Options(c.sets, c.components);
    o.connections = c.connect;
    Hosted<VQ_MATERIALSTREAMTWG> h(std::move(o));
    EXPECT_EQ(h.Problems(), Texts{});
    const Texts names = BuiltNames(*h);
    EXPECT_EQ(h.top().counted, c.equations + c.calls);
    int calls = 0;
    for (const auto& e : h->Equations()) {
      // Compares the bare name, because the built names carry suffixes such as [1_1] and would
      // never equal VQ_Eqn1.
      calls += e.equation->Name() == "VQ_Eqn1";
      // In contrast to the flooding blocks, the stream keeps its equations in a single group.
      EXPECT_EQ(e.equation->Group(), h->GroupBase() + 1) << e.equation->Name();
    }
    EXPECT_EQ(calls, c.calls);
    // The calls must come first and in component order, with the second index running from 1 to 3.
    // Cases expecting no calls have nothing to slice.
    if (c.calls == 3) {
      EXPECT_EQ(Texts(names.begin(), names.begin() + 3), (Texts{"VQ_Eqn1[1_1]", "VQ_Eqn1[1_2]", "VQ_Eqn1[1_3]"}));
    }
    Texts flow;
    for (const auto& n : names)
      if (n == "VQ_Eqn6" || n == "VQ_Eqn7" || n == "VQ_Eqn8" || n == "VQ_Eqn9" || n == "VQ_Eqn10" || n == "VQ_Eqn11")
        flow.push_back(n);
    EXPECT_EQ(flow, c.flow);
    if (c.equations == 0) {
      EXPECT_EQ(h.top().patternEntries, 0);
    }
  }
}

// A connected FR (ISCONNECTED) takes the first pair like a fixed one; a connected FMR the second.
TEST_F(ColumnSmall, AConnectedSpecifiedFlowChoosesItsPair) {
  const std::pair<const char*, Texts> cases[] = {{"FR", {"VQ_Eqn6", "VQ_Eqn7"}}, {"FMR", {"VQ_Eqn8", "VQ_Eqn9"}}};
  for (const auto& [member, pair] : cases) {
    SCOPED_TRACE(member);
    // The container is made before it is hosted, because the member's connection flag has to be
    // set by the time the passes run.
    auto* made = static_cast<VQ_MATERIALSTREAMTWG*>(vq_frame::Create<VQ_MATERIALSTREAMTWG>());
    {
      // The inner block ends the user assignment before Hosted starts, so the run itself does not
      // take place under it.
      vq_runtime::VQ_UserAssignment user;
      VQ_Value yes(true, 0u);
      dynamic_cast<VQ_REALVARIABLE&>(*made->Child(member)).ISCONNECTED().Assign(&yes);
    }
    RunOptions o = Options({}, {"A"});
    o.connections = {"IN_F"};
    Hosted<VQ_MATERIALSTREAMTWG> h(made, std::move(o));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_TRUE(Built(*h, pair[0]));
    EXPECT_TRUE(Built(*h, pair[1]));
  }
}

// Port lists that differ from the block's: ties only over the members both lists hold.
TEST_F(ColumnSmall, PortTiesRunOverTheCommonComponents) {
  auto* made = static_cast<VQ_MATERIALSTREAMTWG*>(vq_frame::Create<VQ_MATERIALSTREAMTWG>());
  // The port lists are set before hosting. They overlap the block's list differently: the inlet
  // lacks C, the outlet lacks A, and B is the one component the two ports share.
  made->IN_F.ComponentList().SetComponents({"A", "B"});
  made->OUT_P.ComponentList().SetComponents({"B", "C"});
  RunOptions o = Options({}, {"A", "B", "C"});
  o.connections = {"IN_F"};
  Hosted<VQ_MATERIALSTREAMTWG> h(made, std::move(o));
  EXPECT_EQ(h.Problems(), Texts{});
  // The first term of each equation of a name: the outlet element it ties.
  auto each = [&](const char* name) {
    Texts out;
    for (const auto& e : h->Equations()) {
      // Tokens are in prefix order, so begin holds the operator and begin + 1 its first operand.
      // The kind is checked before the cast, since p is read as a variable only for Var tokens.
      const VQ_Token& first = h->Tokens()[e.begin + 1];
      if (e.equation->Name() == name && first.kind == VQ_Token::Var)
        out.push_back(static_cast<const VQ_VarParam*>(first.p)->Path());
    }
    return out;
  };
  // VQ_Eqn13 follows the outlet's own list, B and C, while VQ_Eqn20 needs a component in both
  // ports and so is left with B.
  EXPECT_EQ(each("VQ_Eqn13"), (Texts{"OUT_P.Z(B)", "OUT_P.Z(C)"}));
  EXPECT_EQ(each("VQ_Eqn20"), (Texts{"OUT_P.Z(B)"}));
  // The terms are 15 equations independent of the components, 3 for the block's components, 2 for
  // the outlet's, 1 for the component common to both ports, and 3 procedure calls.
  EXPECT_EQ(h.top().counted, 15 + 3 + 2 + 1 + 3);
  // The molar weight's first list leaves out C, which the inlet does not carry; the sums on
  // current values agree: a + b weights, and inlet fractions summing to 0.9 add 75.0 * 0.1.
  auto set = [](VQ_REALVARIABLE& v, double x) { v.SetCurrentValue(x); };
  set(h->MWC("A"), 10.0), set(h->MWC("B"), 20.0), set(h->MWC("C"), 1000.0);
  set(h->IN_F.Z("A"), 0.4), set(h->IN_F.Z("B"), 0.5);
  EXPECT_DOUBLE_EQ(h->Sigma145021856(), 0.4 * 10.0 + 0.5 * 20.0);
  EXPECT_DOUBLE_EQ(h->Sigma145022936(), 0.9);
  set(h->ZN("A"), 0.2), set(h->ZN("B"), 0.3), set(h->ZN("C"), 0.5);
  VQ_StringSetIter unused(h->ComponentList().Components().v());
  // Here C does count, because ZN runs over the block's own list: 2 + 6 + 500 = 508, with
  // fractions that add up to 1.
  EXPECT_DOUBLE_EQ(h->Sigma144954736(unused), 0.2 * 10.0 + 0.3 * 20.0 + 0.5 * 1000.0);
  EXPECT_DOUBLE_EQ(h->Sigma144955536(unused), 1.0);
  const VQ_RecordedEquation* mw = FindEquation(*h, "VQ_Eqn2");
  ASSERT_NE(mw, nullptr);
  std::vector<T> tokens = Tokens(*h, mw->begin, mw->end);
  // Read as MW minus (sum of weight times fraction + 75.0 * max(1 - sum of fractions, 0)). With
  // the values set above the bracket is 14 + 75.0 * 0.1 = 21.5. The max keeps the added term from
  // going negative when the fractions exceed 1. Each sum is closed by its own end token.
  const std::vector<T> expected = {Op(EOP_SUB), Var(h->MW),          Op(EOP_ADD),      Op(EOP_SIGMA),
                                   Op(EOP_MUL),  Var(h->MWC("A")),    Var(h->IN_F.Z("A")), Op(EOP_MUL),
                                   Var(h->MWC("B")), Var(h->IN_F.Z("B")), Op(EOP_END),          Op(EOP_MUL),
                                   Real(75.0),    Op(EOP_MAX2),        Op(EOP_SUB),     Int(1),
                                   Op(EOP_SIGMA), Var(h->IN_F.Z("A")), Var(h->IN_F.Z("B")), Op(EOP_END),
                                   Int(0)};
  EXPECT_EQ(tokens, expected);
}

TEST_F(ColumnSmall, StreamAssignmentsNumberOneToElevenWhateverTheComponents) {
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  Passes<VQ_MATERIALSTREAMTWG> r({}, {"A", "B", "C", "D"});
  EXPECT_EQ(r.m.NCOMP.v(), 4);
  EXPECT_TRUE(r.m.ZN("D").RECORD().v());
  EXPECT_TRUE(r.m.ZMN("A").RECORD().v());
  EXPECT_TRUE(r.m.F.RECORD().v());
  EXPECT_FALSE(r.m.FR.RECORD().v());
  EXPECT_EQ(r.d.counted, 0);  // nothing connected
  int last = 0;
  // Takes the highest number and not the count of records, because one numbered assignment can be
  // logged for several components. Older records would distort the maximum, hence the clearing
  // above.
  for (const auto& rec : vq_runtime::Log()) last = std::max(last, rec.n);
  EXPECT_EQ(last, 11);
}

// Each spelling of a host member reaches the one registered member, and the host names it by
// its canonical name.
TEST_F(ColumnSmall, AliasesReachTheCanonicalMembers) {
  VQ_MATERIALPORTR port;
  VQ_HEATPORT heat;
  VQ_PROPS_LLE lle;
  VQ_PROPS_VAPOR vapour;
  VQ_PROPS_LIQUID liquid;
  VQ_VQ_MOMATERIALPORT draws;
  // Each entry takes the address of what an accessor returns, so the objects above must outlive
  // the table. SLIP and FRAC_REL both lead to FAC, which shows that several spellings may share a
  // member.
  const std::pair<VQ_Type*, const char*> cases[] = {
      {&port.FLOW(), "F"},        {&port.TEMP(), "T"},         {&port.pres(), "P"},      {&port.HMOL(), "H"},
      {&port.VMOL(), "V"},        {&port.AV(), "FRAC"},        {&port.SLIP(), "FAC"},    {&port.FRAC_REL(), "FAC"},
      {&port.IsConnected(), "CONNECTED"}, {&port.MOLEFRAC(), "Z"}, {&heat.QFLOW(), "Q"}, {&lle.X(), "Z"},
      {&vapour.Y(), "Z"},         {&vapour.HV(), "H"},         {&vapour.RHOV(), "RHO"},  {&vapour.MWV(), "MW"},
      {&liquid.X(), "Z"},         {&liquid.HL(), "H"},         {&liquid.RHOML(), "RHOM"},
      {&draws.Connection(), "CONNECTION"}, {&draws.CONNECTIONS(), "ConnectionSet"}};
  for (const auto& [member, canonical] : cases) {
    EXPECT_EQ(member->Path(), canonical);
    // Looking the canonical name up in the owner must give back the same address, which proves
    // that the alias is a reference and not a second member.
    EXPECT_EQ(member->Owner()->Child(canonical), member) << canonical;
  }
  EXPECT_EQ(port.Child("flow"), nullptr);  // an alias is no registered name
  EXPECT_EQ(port.Child("frac"), &port.FRAC);  // names are found without regard to case
  EXPECT_EQ(&port.COMPLIST(), &port.ComponentList());
  EXPECT_FALSE(port.CONNECTED.v());
  EXPECT_EQ(port.CONNECTED.TypeName(), "VQ_FalseLOGICALPARAMETER");
}

TEST_F(ColumnSmall, PortsAndMultiportsAnswerTheirKindAndTheExtendedFormsTheirBase) {
  // The temporaries live just long enough to answer, and only the integers are kept. Material
  // ports and multiports give 0, heat ones 2, and the extended reversible port answers like a
  // plain material port.
  const std::pair<int, int> kinds[] = {{VQ_MATERIALPORT().RegisteredPortKind(), 0},
                                       {VQ_MATERIALPORTREV_EXT().RegisteredPortKind(), 0},
                                       {VQ_HEATPORT().RegisteredPortKind(), 2},
                                       {VQ_VQ_MIMATERIALPORT().RegisteredPortKind(), 0},
                                       {VQ_VQ_MOMATERIALPORTR().RegisteredPortKind(), 0},
                                       {VQ_VQ_MIHEATPORT().RegisteredPortKind(), 2}};
  for (const auto& [kind, expected] : kinds) EXPECT_EQ(kind, expected);
  VQ_PROPS_FLASH2W_EXT flash;
  EXPECT_TRUE(flash.ContainerDerivesFrom("model props_flash2w"));
  // The extended forms are checked for individual members by name, so renaming one of these breaks
  // the test even if the type still compiles.
  EXPECT_NE(flash.Child("RHOML2"), nullptr);
  EXPECT_NE(flash.Child("X1"), nullptr);
  VQ_MATERIALPORTREV_EXT vapin;
  EXPECT_NE(vapin.Child("F_REV"), nullptr);
  EXPECT_NE(vapin.Child("Z_REV"), nullptr);
  VQ_PROPS_EFLASH_EXT eflash;
  EXPECT_NE(eflash.Child("RHOML"), nullptr);
  EXPECT_NE(eflash.Child("ZT"), nullptr);
}

TEST_F(ColumnSmall, FactoriesMakeTheBlocksWithTheirIdentityBaseAndMembers) {
  // Declared before the loop so that it outlives the containers it creates, each of which is
  // released within its own iteration.
  ModelLibrary lib(TARVOS_LIBRARY);
  struct Case {
    const char* name;
    const char* base;
    std::size_t members;
  };
  // The last figure is the total of registered members, so adding or removing a member of a block
  // means updating it here.
  for (const Case& c : {Case{"TRAY_FLOOD", "Model GENERICMODEL", 46}, Case{"PACK_FLOOD", "Model GENERICMODEL", 57},
                        Case{"MATERIALSTREAMTWG", "Stream GENERICSTREAM", 17}}) {
    SCOPED_TRACE(c.name);
    VQ_Container* made = lib.Create(c.name);
    EXPECT_EQ(made->VQ_DefaultDESCRIPTION(), std::string("Model ") + c.name + "\tV8.8");
    EXPECT_TRUE(made->ContainerDerivesFrom(c.base));
    EXPECT_EQ(made->Properties().size(), c.members);
    made->Release();
  }
}

// A procedure object that cannot be had fails the building pass, naming its call; nothing leaks.
TEST_F(ColumnSmall, ACallWithoutItsProcedureObjectFailsTheBuild) {
  {
    // This object is a local variable and not made by Create, so it is destroyed at the end of the
    // block without a Release.
    VQ_MATERIALSTREAMTWG stream;
    stream.ComponentList().SetComponents({"A", "B"});
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value yes(true, 0u);
      // No host is present to make a connection, so the inlet's flag is set by hand. Without it
      // the stream would count no equations and never reach the procedure call.
      stream.IN_F.CONNECTED.VALUE().Assign(&yes);
    }
    // Two of the equations outside the 15 are per block component and two are the procedure calls;
    // the port ties contribute none.
    EXPECT_EQ(CountOnly(stream).equations, 15 + 2 + 2);  // the ports hold no components here
    EXPECT_TRUE(SomeAllocationFailureMentions(stream, "no memory for the procedure object of VQ_Eqn1"))
        << ::testing::PrintToString(stream.Errors());
  }
  VQ_PACK_FLOOD pack;
  pack.ComponentList().SetComponents({"Water"});
  // These two options together are what selects VQ_Eqn5, the one equation here that needs a
  // procedure object. Water is in the list so that its fraction can be set.
  UserOptions(pack, {{"FLOOD_CALC_METH", "Eckert"}, {"CALC_RHOM_H2O", "Yes"}});
  EXPECT_EQ(CountOnly(pack).equations, 18);
  EXPECT_TRUE(SomeAllocationFailureMentions(pack, "no memory for the procedure object of VQ_Eqn5"))
      << ::testing::PrintToString(pack.Errors());
}

}  // namespace column_small_test
}  // namespace
