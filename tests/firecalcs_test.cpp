// The fire-case model: the statements, counts and non-zeros that each choice of orientation,
// standard, head and credits selects; the head-area and heat-load streams; the nested run-time
// conditions and the wetted-area calls; the assignments; the faults.
#include <map>

#include "models/relief/firecalcs.h"
#include "relief_support.h"

namespace {
namespace firecalcs_test {

class Firecalcs : public LeakGuarded {};

using Names = std::vector<std::string>;

// Keeps the order of the parts and any duplicates, because the result is compared element by
// element with the names in the order they were built.
Names Join(std::initializer_list<Names> parts) {
  Names out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Vertical tank under API-521 with H_TYPE left at its default. The suffix [1] marks the three
// wetted-area calls.
const Names kVertical521 = {"VQ_Eqn13", "VQ_Eqn14", "VQ_Eqn15[1]", "VQ_Eqn16", "VQ_Eqn17[1]", "VQ_Eqn18",
                            "VQ_Eqn20", "VQ_Eqn21", "VQ_Eqn22[1]", "VQ_Eqn23", "VQ_Eqn25"};
// The same list for a flat or hemispherical H_TYPE: VQ_Eqn19 replaces VQ_Eqn18 and VQ_Eqn24
// replaces VQ_Eqn23.
const Names kVertical521Round = {"VQ_Eqn13", "VQ_Eqn14", "VQ_Eqn15[1]", "VQ_Eqn16", "VQ_Eqn17[1]", "VQ_Eqn19",
                                 "VQ_Eqn20", "VQ_Eqn21", "VQ_Eqn22[1]", "VQ_Eqn24", "VQ_Eqn25"};
// The vertical statements for the other two standards. They match the API-521 list one for one
// with numbers higher by 13, so VQ_Eqn13 becomes VQ_Eqn26 and VQ_Eqn25 becomes VQ_Eqn38.
const Names kVerticalOther = {"VQ_Eqn26", "VQ_Eqn27", "VQ_Eqn28[1]", "VQ_Eqn29", "VQ_Eqn30[1]", "VQ_Eqn31",
                              "VQ_Eqn33", "VQ_Eqn34", "VQ_Eqn35[1]", "VQ_Eqn36", "VQ_Eqn38"};
// Swaps the same two places as the API-521 round list: VQ_Eqn32 for VQ_Eqn31 and VQ_Eqn37 for
// VQ_Eqn36.
const Names kVerticalOtherRound = {"VQ_Eqn26", "VQ_Eqn27", "VQ_Eqn28[1]", "VQ_Eqn29", "VQ_Eqn30[1]", "VQ_Eqn32",
                                   "VQ_Eqn33", "VQ_Eqn34", "VQ_Eqn35[1]", "VQ_Eqn37", "VQ_Eqn38"};
const Names kHorizontal521 = {"VQ_Eqn1", "VQ_Eqn2[1]", "VQ_Eqn3", "VQ_Eqn4", "VQ_Eqn5[1]",
                              "VQ_Eqn6", "VQ_Eqn7", "VQ_Eqn8[1]", "VQ_Eqn9"};
// Away from API-521 a horizontal tank needs a single wetted-area call, against three under
// API-521.
const Names kHorizontalOther = {"VQ_Eqn10", "VQ_Eqn11[1]", "VQ_Eqn12"};
// Follows the head and credit statements under API-2000 and NFPA-30, and is absent under API-521.
const Names kHeatChain = {"VQ_Eqn53", "VQ_Eqn54", "VQ_Eqn55", "VQ_Eqn56", "VQ_Eqn57"};

// Non-zeros: block 1 has 40 (vertical), 28 (horizontal, API-521) or 9 (horizontal, other), each
// wetted-area call counting 4 (three solver inputs and its output); block 2 adds its own.
TEST_F(Firecalcs, EachChoiceCountsAndBuildsItsStatements) {
  struct Case {
    // Members that are not named keep the model's defaults, which the empty first case shows to be
    // a vertical tank under API-521 without credits. The texts vary in case on purpose:
    // HORIZONTAL, api-521 and yes must select the same branches as the usual spelling.
    std::vector<std::pair<std::string, std::string>> sets;
    // The equation count is 3 for block 1 plus 2 for block 2, or plus 3 under API-2000. Non-zeros
    // add up in the same way: the default gives 40 + 4 = 44, and the insulation credit makes it 40
    // + 5 = 45.
    int equations, nonZeros;
    // Longer than the equation count, since the statements of every run-time branch are built
    // although they share indices: the default builds 13 names for 5 equations. Under NFPA-30 the
    // names also show which credit takes precedence: PORTABLETANK gives VQ_Eqn47 even with
    // DRAINCREDIT at Yes, and drain and water spray together give VQ_Eqn48 with insulation but
    // VQ_Eqn49 without it.
    Names names;
  } cases[] = {
      {{}, 5, 44, Join({kVertical521, {"VQ_Eqn40", "VQ_Eqn42"}})},
      {{{"FIRESTANDARD", "API-521"}, {"H_TYPE", "Flat"}, {"INSULCREDIT", "Yes"}},
       5, 45, Join({kVertical521Round, {"VQ_Eqn39", "VQ_Eqn42"}})},
      {{{"FIRESTANDARD", "API-2000"}, {"H_TYPE", "Hemispherical"}},
       6, 57, Join({kVerticalOtherRound, {"VQ_Eqn44", "VQ_Eqn46"}, kHeatChain})},
      {{{"ORIENTATION", "Horizontal"}, {"INSULCREDIT", "Yes"}, {"DRAINCREDIT", "Yes"}},
       5, 33, Join({kHorizontal521, {"VQ_Eqn39", "VQ_Eqn41"}})},
      {{{"ORIENTATION", "HORIZONTAL"}, {"FIRESTANDARD", "api-521"}},
       5, 32, Join({kHorizontal521, {"VQ_Eqn40", "VQ_Eqn42"}})},
      {{{"ORIENTATION", "horizontal"}, {"FIRESTANDARD", "nfpa-30"}},
       5, 25, Join({kHorizontalOther, {"VQ_Eqn50", "VQ_Eqn52"}, kHeatChain})},
      {{{"ORIENTATION", "Horizontal"}, {"FIRESTANDARD", "API-2000"}, {"DRAINCREDIT", "yes"}},
       6, 26, Join({kHorizontalOther, {"VQ_Eqn43", "VQ_Eqn46"}, kHeatChain})},
      {{{"FIRESTANDARD", "API-2000"}, {"DRAINCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}},
       6, 58, Join({kVerticalOther, {"VQ_Eqn43", "VQ_Eqn45"}, kHeatChain})},
      {{{"FIRESTANDARD", "NFPA-30"}, {"PORTABLETANK", "Yes"}, {"DRAINCREDIT", "Yes"}},
       5, 55, Join({kVerticalOther, {"VQ_Eqn47"}, kHeatChain})},
      {{{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}, {"WATERSPRAYCREDIT", "Yes"}, {"INSULCREDIT", "Yes"}},
       5, 55, Join({kVerticalOther, {"VQ_Eqn48"}, kHeatChain})},
      {{{"FIRESTANDARD", "NFPA-30"}, {"DRAINCREDIT", "Yes"}, {"WATERSPRAYCREDIT", "Yes"}},
       5, 55, Join({kVerticalOther, {"VQ_Eqn49"}, kHeatChain})},
      {{{"FIRESTANDARD", "NFPA-30"}, {"H_TYPE", "Flat"}, {"INSULCREDIT", "Yes"}},
       5, 56, Join({kVerticalOtherRound, {"VQ_Eqn50", "VQ_Eqn51"}, kHeatChain})},
  };
  for (const Case& c : cases) {
    Hosted<VQ_FIRECALCS> f(Options(c.sets));
    std::string label = ::testing::PrintToString(c.sets);
    EXPECT_EQ(f.Problems(), std::vector<std::string>{}) << label;
    // The count that the host received and the one that the model keeps for itself must agree.
    EXPECT_EQ(f.top().counted, c.equations) << label;
    EXPECT_EQ(f->LocalEqnCount(), c.equations) << label;
    EXPECT_EQ(f->m_nonZeroTotal, c.nonZeros) << label;
    EXPECT_EQ(BuiltNames(*f), c.names) << label;
  }
}

// Compares recorded token streams exactly. An operator code stands before its operands, so a
// changed order is a changed expression even when the same tokens are present.
TEST_F(Firecalcs, HeadAreaAndHeatLoadStreams) {
  // Two models are needed because no single choice builds all the statements below: VQ_Eqn18 and
  // VQ_Eqn42 exist only in the default one, VQ_Eqn12 and VQ_Eqn57 only in the horizontal NFPA-30
  // one. The tables hold references to them, so both must outlive the loops.
  Hosted<VQ_FIRECALCS> v(Options({}));
  Hosted<VQ_FIRECALCS> n(Options({{"ORIENTATION", "Horizontal"}, {"FIRESTANDARD", "NFPA-30"}}));
  const VQ_FIRECALCS& a = *v;
  const VQ_FIRECALCS& b = *n;
  struct Case {
    const VQ_FIRECALCS& model;
    const char* name;
    std::vector<T> tokens;
  } cases[] = {
      {a, "VQ_Eqn18",
       {Op(20), Var(a.AFIRE), Op(98), Var(*v->EPS), Op(20), Var(a.AWETTED), Op(21), Real(0.3450432495), Op(21), Op(21),
        Var(*v->PI), Var(a.D_TANK), Var(a.D_TANK)}},
      {a, "VQ_Eqn21", {Op(20), Var(a.FIRELEVEL), Op(98), Var(*v->EPS), Op(20), Real(7.62), Var(a.ELEVATION)}},
      {a, "VQ_Eqn40", {Op(19), Real(-1.0), Var(a.FACTOR)}},
      {a, "VQ_Eqn42",
       {Op(20), Var(a.HEATLOAD), Op(21), Real(0.0363994251), Op(21), Var(a.FACTOR), Op(24), Op(21),
        Real(10.763910416709722), Var(a.AFIRE), Real(0.82)}},
      {b, "VQ_Eqn12", {Op(20), Var(b.AFIRE), Op(98), Var(*n->EPS), Op(21), Real(0.75), Var(b.AWETTED)}},
      {b, "VQ_Eqn53", {Op(20), Var(b.HEATLOAD), Op(21), Real(0.2271305223166002), Op(21), Var(b.FACTOR), Var(b.AFIRE)}},
      {b, "VQ_Eqn57",
       {Op(20), Var(b.HEATLOAD), Op(21), Real(1.01644075772), Op(21), Var(b.FACTOR), Op(24), Int(2800), Real(0.338)}},
  };
  for (const Case& c : cases) {
    const VQ_RecordedEquation* e = FindEquation(c.model, c.name);
    // A statement that was not built gives null, and the test has to stop before it reads the
    // range.
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(Tokens(c.model, e->begin, e->end), c.tokens) << c.name;
  }
  struct Condition {
    const VQ_FIRECALCS& model;
    const char* label;
    std::vector<T> tokens;
    // The stream marks only the place of a text, so the texts themselves are compared apart, in
    // stream order. VQ_If32 has two such places and expects Yes, then No.
    std::vector<std::string> texts;
  } conditions[] = {
      {a, "VQ_If8",
       {Op(5), Op(12), Var(a.ELEVATION), Var(*v->EPS), Op(13), TextTok(), Var(a.H_TYPE)},
       {"Flat"}},
      {b, "VQ_If27",
       {Op(5), Op(8), TextTok(), Var(b.DRAINCREDIT), Op(9), Var(b.AFIRE), Real(18.580606)},
       {"Yes"}},
      {b, "VQ_If32",
       {Op(6), Op(8), TextTok(), Var(b.REFRIGERATEDTANK), Op(5), Op(8), TextTok(), Var(b.REFRIGERATEDTANK), Op(9),
        Var(b.DESIGNP), Real(1.0821976)},
       {"Yes", "No"}},
  };
  for (const Condition& c : conditions) {
    const VQ_RecordedConditional* found = nullptr;
    for (const auto& r : c.model.Conditionals())
      if (r.label == c.label) found = &r;
    ASSERT_NE(found, nullptr) << c.label;
    EXPECT_EQ(Tokens(c.model, found->begin, found->end), c.tokens) << c.label;
    EXPECT_EQ(TextsOf(c.model, found->begin, found->end), c.texts) << c.label;
  }
}

TEST_F(Firecalcs, RunTimeConditionsNestToTheirLevelsAndShareIndices) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> sets;
    // Maps each label to its depth, with 1 as the outermost. In the default model VQ_If8 and
    // VQ_If10 both stand at level 3, side by side within VQ_If7.
    std::map<std::string, int> levels;
  } cases[] = {
      {{{"ORIENTATION", "Horizontal"}}, {{"VQ_If3", 1}, {"VQ_If4", 2}}},
      {{}, {{"VQ_If6", 1}, {"VQ_If7", 2}, {"VQ_If8", 3}, {"VQ_If10", 3}}},
      {{{"FIRESTANDARD", "API-2000"}},
       {{"VQ_If12", 1}, {"VQ_If13", 2}, {"VQ_If14", 3}, {"VQ_If16", 3}, {"VQ_If29", 1}, {"VQ_If30", 2},
        {"VQ_If31", 3}, {"VQ_If32", 4}}},
      {{{"FIRESTANDARD", "NFPA-30"}},
       {{"VQ_If12", 1}, {"VQ_If13", 2}, {"VQ_If14", 3}, {"VQ_If16", 3}, {"VQ_If27", 1}, {"VQ_If29", 1},
        {"VQ_If30", 2}, {"VQ_If31", 3}, {"VQ_If32", 4}}},
  };
  for (const Case& c : cases) {
    Hosted<VQ_FIRECALCS> f(Options(c.sets));
    std::map<std::string, int> levels;
    for (const auto& r : f->Conditionals()) levels[r.label] = r.level;
    // Comparing whole maps also catches a conditional that should not have been recorded, not just
    // a missing one or a wrong depth.
    EXPECT_EQ(levels, c.levels) << ::testing::PrintToString(c.sets);
    // Block 1 takes indices 0 to 2 in every branch; block 2 goes on from 3.
    for (const auto& e : f->Equations()) {
      int index = e.equation->Index();
      // Group GroupBase() + 1 is block 1. Exclusive branches reuse its three indices, which is why
      // the equation count stays the same however many branches are built.
      if (e.equation->Group() == f->GroupBase() + 1) EXPECT_LT(index, 3) << e.equation->Name();
      else EXPECT_GE(index, 3) << e.equation->Name();
    }
  }
}

TEST_F(Firecalcs, EveryWettedAreaCallHasItsSiteAndTheSameArguments) {
  // The keys are bare names: Name() gives VQ_Eqn2 where the lists of built names have VQ_Eqn2[1].
  const std::map<std::string, int> sites = {
      {"VQ_Eqn2", 140430912},  {"VQ_Eqn5", 140430400},  {"VQ_Eqn8", 140431104},  {"VQ_Eqn11", 140430528},
      {"VQ_Eqn15", 140432640}, {"VQ_Eqn17", 140432192}, {"VQ_Eqn22", 140432448}, {"VQ_Eqn28", 140431744},
      {"VQ_Eqn30", 140432576}, {"VQ_Eqn35", 140435136}};
  std::map<std::string, int> seen;
  // These four choices together reach all ten calls: three for horizontal API-521, one for
  // horizontal API-2000, and three for each of the two vertical variants.
  for (const auto& sets : std::vector<std::vector<std::pair<std::string, std::string>>>{
           {{"ORIENTATION", "Horizontal"}},
           {{"ORIENTATION", "Horizontal"}, {"FIRESTANDARD", "API-2000"}},
           {},
           {{"FIRESTANDARD", "NFPA-30"}}}) {
    Hosted<VQ_FIRECALCS> f(Options(sets));
    for (const auto& e : f->Equations()) {
      auto* p = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation);
      // The cast gives null for an ordinary equation, which has no site to check.
      if (!p) continue;
      seen[p->Name()] = p->Id();
      EXPECT_EQ(p->Flag(), 0) << p->Name();
      EXPECT_EQ(p->Group(), f->GroupBase() + 1) << p->Name();
      // The procedure's term, then its output and the three inputs that the solver moves.
      EXPECT_EQ(Tokens(*f, e.begin + 1, e.end),
                (std::vector<T>{Var(f->AWETTED), Var(f->FIRELEVEL), Var(f->L_TANK), Var(f->D_TANK)}))
          << p->Name();
    }
  }
  // Equality of the maps means that each expected call was met and that no other procedure
  // equation turned up.
  EXPECT_EQ(seen, sites);
}

TEST_F(Firecalcs, Assignments) {
  Hosted<VQ_FIRECALCS> f(Options({}, {"A", "B", "C"}));
  // Three components share the composition equally, so each gets 1/3.
  for (const char* c : {"A", "B", "C"}) EXPECT_EQ((*f->Y)(c).v(), 1.0 / 3.0) << c;
  EXPECT_STREQ(f->FIRESTANDARD.v(), "API-521");
  EXPECT_FALSE(f->DISCHARGEAREACALC.v());
  EXPECT_EQ(f->DEL_VL1.v(), -0.005);
  EXPECT_EQ(f->ZC.v(), 1.0);
  EXPECT_EQ(f->T.Upper(), 9726.85);
  EXPECT_EQ(f->T.Lower(), -253.15);
  EXPECT_FALSE((*f->TAMB).IsSolverVariable());
  EXPECT_FALSE(f->PAMB.IsSolverVariable());
  EXPECT_EQ((*f->STRAVAIL).v().Texts(), (std::vector<std::string>{"Liquid", "Solid", "Vapor"}));
  // With its count left at the default the set is empty. The second model below shows it filled.
  EXPECT_EQ(f->NRTYPE.v().SetSize(), 0);
  // The model holds PI rounded to six decimals and the comparison is exact, so a constant of full
  // precision would not match.
  EXPECT_EQ((*f->PI).v(), 3.141593);

  // Values read from other members are read when the statement runs: a global the user holds
  // at another value, a count that the user set.
  Hosted<VQ_FIRECALCS> g(Options({{"DEL_VL", "-0.01"}, {"T_MAX", "500"}, {"NURID", "2"}, {"NRUTOT", "3"}}));
  EXPECT_EQ(g->DEL_VL1.v(), -0.01);
  // Both limits follow the one global DEL_VL, so a single user value moves them from -0.005 to
  // -0.01.
  EXPECT_EQ(g->DEL_VL2.v(), -0.01);
  EXPECT_EQ(g->T.Upper(), 500.0);
  EXPECT_EQ(g->NRID.v(), 2);  // from NURID, not NRUTOT
  // A count n becomes the set 1 to n: NURID at 2 gives 1 and 2, while NRUTOT at 3 gives UREACTIONS
  // 1, 2 and 3.
  EXPECT_EQ(g->NRTYPE.v().Integers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(g->UREACTIONS.v().Integers(), (std::vector<int>{1, 2, 3}));

  VQ_FIRECALCS empty;  // no components: no element and no division
  AssignOnly(empty);
  EXPECT_EQ(empty.Y.Size(), 0);
}

TEST_F(Firecalcs, FaultsGiveANegativeResultThatNamesTheCause) {
  {
    // Counting makes its wetted-area objects on the stack: the allocator cannot fail it.
    VQ_FIRECALCS f;
    // The count without any failure is the reference. Setting up again with the first allocation
    // failing must give the same number and record no error.
    const int counted = CountOnly(f).equations;
    EXPECT_EQ(WithAllocationFailing(1, [&] { return f.SetUpEquations(); }), counted);
    EXPECT_TRUE(f.Errors().empty()) << ::testing::PrintToString(f.Errors());
    // Building allocates them: the allocation that fails may be that of the first one.
    EXPECT_TRUE(SomeAllocationFailureMentions(f, "no memory for the procedure object of VQ_Eqn15"))
        << ::testing::PrintToString(f.Errors());
  }
  // A fresh model, so that neither the errors nor the counts of the block above can satisfy the
  // checks below.
  VQ_FIRECALCS f;
  EXPECT_EQ(CountOnly(f).equations, 5);
  VQ_Value horizontal("Horizontal", 0u);
  // Changes the branch between counting and building. The totals would not reveal it, since the
  // vertical and horizontal API-521 models both count 5 equations, so the model has to notice the
  // changed ORIENTATION itself.
  f.ORIENTATION.VALUE().Assign(&horizontal);
  EXPECT_LT(BuildOnly(f), 0);
  EXPECT_TRUE(ErrorMentions(f, "ORIENTATION changed after the equations were counted"));
}

}  // namespace firecalcs_test
}  // namespace
