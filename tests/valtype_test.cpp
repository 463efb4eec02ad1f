// The valve characteristic: its 24 registrations and option type, the assignments that run by
// formulation and flags, the equations of each setting (counting against building), the six
// characteristic streams and their values through the host's evaluator, and the table calls.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "models/pressure/valtype.h"
#include "procedure_template.h"
#include "relief_support.h"
#include "vq_evaluate.h"

// Each test makes a fresh valve model through this factory, sets options by name as a host's user
// would, drives it, and holds what was recorded against a table of expected results. The tests
// follow one path: registration, then the assignments and the specifications they leave, then the
// equations built, then their tokens, and last the values computed from those tokens. Later tests
// rely on facts that earlier ones pin, such as NPTS sizing the arrays over NPOINTS. The cases
// share no model, so their order does not matter.
extern "C" VQ_Container* VALTYPEFactory();

namespace {
namespace valtype_test {

using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Vt = VQ_VALTYPE;
using Made = FactoryMade<Vt, VALTYPEFactory>;
using VtRun = RecordedRun<Vt, VALTYPEFactory>;

class ValType : public LeakGuarded {};

TEST_F(ValType, RegistersItsMembersAndItsOptionType) {
  // Rows stand in registration order and are compared by position, so a new member needs its row
  // in the right place and a new count of 24 below. A null description means the member must have
  // none, and an empty set list means a scalar.
  const struct {
    const char* name;
    const char* description;
    std::vector<std::string> sets = {};
  } rows[] = {{"FL", nullptr},
              {"XT", nullptr},
              {"BLOCKVERSION", nullptr},
              {"CHAR_EQN", "Valve characteristic"},
              {"NPTS", "No. of user points"},
              {"NPOINTS", nullptr},
              {"CVOPT", "CV calculation opt"},
              {"XTOPT", "XT calculation opt"},
              {"FLOPT", "FL calculation opt"},
              {"CVMAX", "Maximum valve coefficient"},
              {"CV", "Valve coefficient"},
              {"POS", "Valve open position"},
              {"POSX", "Valve % Opening", {"NPOINTS"}},
              {"CVAL", "Valve coefficient", {"NPOINTS"}},
              {"FLVAL", "Pressure recovery factor", {"NPOINTS"}},
              {"XTVAL", "Pressure drop ratio factor", {"NPOINTS"}},
              {"CVLOW", nullptr},
              {"CVUP", nullptr},
              {"FLLOW", nullptr},
              {"FLUP", nullptr},
              {"XTLOW", nullptr},
              {"XTUP", nullptr},
              {"FL_DAT", "Pressure recovery factor data available"},
              {"XT_DAT", "Pressure drop ratio factor data available"}};
  Made made;
  Vt& m = *made;
  m.SetDims();
  const auto& p = m.Properties();
  // The base model's members are counted from a bare instance, so additions to the base do not
  // disturb this test. It is an ASSERT because the subtraction and indexing below would run out of
  // range on a shorter list.
  ASSERT_EQ(p.size(), VQ_GENERICMODEL(true).Properties().size() + 24);
  const std::size_t base = p.size() - 24;
  for (std::size_t k = 0; k < 24; ++k) {
    const VQ_Type& t = *p[base + k];
    SCOPED_TRACE(rows[k].name);
    EXPECT_EQ(t.Name(), rows[k].name);
    EXPECT_STREQ(t.Description() ? t.Description() : "(null)", rows[k].description ? rows[k].description : "(null)");
    // The first two rows, FL and XT, are registered as external; the other 22 by their type.
    EXPECT_EQ(t.RegisteredBy(), k < 2 ? VQ_RegistrationForm::External : VQ_RegistrationForm::Type);
    std::vector<std::string> sets;
    // The cast gives null for a scalar, whose list then stays empty and matches a row without
    // sets.
    if (auto* a = dynamic_cast<const VQ_Matrix*>(&t))
      for (int d = 0; d < a->Rank(); ++d) sets.push_back(a->IndexSet(d)->Name().c_str());
    EXPECT_EQ(sets, rows[k].sets);
  }
  EXPECT_STREQ(Vt::VQ_ContainerId(), "Model VALTYPE\tV8.8");
  // The id is matched without regard to case: MODEL here, Model in the id above.
  EXPECT_TRUE(m.ContainerDerivesFrom("MODEL VALTYPE\tV8.8"));
  EXPECT_EQ(m.CHAR_EQN.TypeName(), "VQ_VALVECHAR_VALTYPE");
  // The default is not the first valid value.
  EXPECT_STREQ(m.CHAR_EQN.VQ_DefaultVALUE()->text(), "LINEAR");
  EXPECT_EQ(m.CHAR_EQN.VQ_DefaultVALID()->set().Texts(),
            (Texts{"EQUAL-PERCENTAGE", "HYPERBOLIC", "LINEAR", "NONE", "PARABOLIC", "QUICK-OPENING", "SQUARE-ROOT", "USRTAB"}));
  VQ_VALVECHAR_VALTYPE other;
  // Compares pointers: two options of the type share one valid list.
  EXPECT_EQ(other.VQ_DefaultVALID(), m.CHAR_EQN.VQ_DefaultVALID());
}

// Which of 17 to 28 run, and the specifications FL and XT are left with, by formulation and flags.
TEST_F(ValType, TheFormulationAndFlagsFixOrFreeTheFactors) {
  const VQ_SpecType F = VQ_SPEC_FIXED, C = VQ_SPEC_FREE;
  // The version picks the scheme. At 19.9 or below, or with text such as V20 that is no plain
  // number, CHAR_EQN decides: USRTAB runs 25 and 26 and frees both factors, anything else runs 27
  // and 28 and fixes both, whatever the data flags say. From 20 on only the flags decide: XT_DAT
  // frees XT, FL_DAT frees FL, and USRTAB at version 31 still leaves both fixed.
  const struct {
    Sets sets;
    std::vector<int> ran;  // of 17 to 28
    VQ_SpecType fl, xt;
  } cases[] = {
      {{}, {27, 28}, F, F},
      {{{"CHAR_EQN", "usrtab"}}, {25, 26}, C, C},
      {{{"BLOCKVERSION", "19.9"}, {"CHAR_EQN", "USRTAB"}}, {25, 26}, C, C},
      {{{"BLOCKVERSION", "20"}}, {17, 18}, F, F},
      {{{"BLOCKVERSION", "20.0"}, {"XT_DAT", "Yes"}}, {19, 20}, F, C},
      {{{"BLOCKVERSION", "20.0"}, {"FL_DAT", "Yes"}}, {21, 22}, C, F},
      {{{"BLOCKVERSION", "20.0"}, {"FL_DAT", "Yes"}, {"XT_DAT", "Yes"}}, {23, 24}, C, C},
      {{{"BLOCKVERSION", "31"}, {"CHAR_EQN", "USRTAB"}}, {17, 18}, F, F},
      {{{"BLOCKVERSION", "V20"}, {"XT_DAT", "Yes"}}, {27, 28}, F, F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets));
    VtRun r(HostGiven{c.sets, {}, {}, {}});
    EXPECT_EQ(r.Problems(), Texts{});
    // Assignment numbers are split at 17: those from 17 on depend on the case, those below must be
    // the same in every case.
    std::vector<int> ran;
    for (int n : r.Numbers())
      if (n >= 17) ran.push_back(n);
    EXPECT_EQ(ran, c.ran);
    std::vector<int> always;
    for (int n : r.Numbers())
      if (n < 17) always.push_back(n);
    // No user points: the four specifications over NPOINTS assign nothing.
    EXPECT_EQ(always, (Join({Range(1, 4), Range(9, 16)})));
    EXPECT_EQ((*r.m().FL).SPEC().v(), c.fl);
    EXPECT_EQ((*r.m().XT).SPEC().v(), c.xt);
  }
  // NPTS is assigned through its value: its set follows, and so do the arrays.
  VtRun r(HostGiven{{{"NPTS", "3"}}, {}, {}, {}});
  ASSERT_EQ(r.Problems(), Texts{});
  EXPECT_EQ(r.m().NPOINTS.v().Integers(), Range(1, 3));
  // Assignment 5 is one of the four over NPOINTS that were absent above; with three points it runs
  // once for each.
  EXPECT_EQ(r.Of(5).size(), 3u);
  EXPECT_EQ(r.m().XTVAL(3).SPEC().v(), VQ_SPEC_FIXED);
  // The version left unset reads 13.2, which is why the cases without BLOCKVERSION behave like the
  // 19.9 one.
  EXPECT_STREQ(r.m().BLOCKVERSION.v(), "13.2");
}

// The equations of a setting, as "NAME[SUFFIX] +GROUP #ID".
Texts Built(const Vt& m) {
  Texts out;
  for (const auto& e : m.Equations()) {
    // The group is taken relative to the model's own base, so the expected texts hold wherever the
    // model's groups start.
    std::string line = e.equation->Name() + e.equation->Suffix() + " +" + std::to_string(e.equation->Group() - m.GroupBase());
    // Only a procedure equation has an id, so an ordinary one such as VQ_Eqn7 ends at its group.
    if (auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) line += " #" + std::to_string(call->Id());
    out.push_back(line);
  }
  return out;
}

TEST_F(ValType, EachSettingBuildsItsEquations) {
  // CHAR_EQN picks the group 2 equation, and NONE builds none. The group 1 table calls follow the
  // scheme of the test above: before version 20 USRTAB brings VQ_Eqn5 and VQ_Eqn6, from 20 on the
  // data flags bring VQ_Eqn1 to VQ_Eqn4, and USRTAB alone brings only VQ_Eqn13.
  const struct {
    Sets sets;
    Texts built;
    // One for each appearance of a variable in the curve's equation. LINEAR has CV, CVMAX and POS,
    // so 3; HYPERBOLIC has POS both above and below the division, so 4. Table calls add none.
    int nonZeros;  // the characteristic's single terms
  } cases[] = {
      {{}, {"VQ_Eqn7 +2"}, 3},
      {{{"CHAR_EQN", "linear"}}, {"VQ_Eqn7 +2"}, 3},
      {{{"CHAR_EQN", "NONE"}}, {}, 0},
      {{{"CHAR_EQN", "USRTAB"}}, {"VQ_Eqn5[1] +1 #245090488", "VQ_Eqn6[1] +1 #245089464", "VQ_Eqn13[1] +2 #245089272"}, 0},
      {{{"BLOCKVERSION", "20"}, {"FL_DAT", "Yes"}, {"XT_DAT", "Yes"}, {"CHAR_EQN", "QUICK-OPENING"}},
       {"VQ_Eqn3[1] +1 #245086520", "VQ_Eqn4[1] +1 #245086584", "VQ_Eqn11 +2"}, 4},
      {{{"BLOCKVERSION", "20"}, {"CHAR_EQN", "USRTAB"}}, {"VQ_Eqn13[1] +2 #245089272"}, 0},
      {{{"BLOCKVERSION", "20"}, {"XT_DAT", "Yes"}, {"CHAR_EQN", "PARABOLIC"}}, {"VQ_Eqn1[1] +1 #245087992", "VQ_Eqn8 +2"}, 3},
      {{{"BLOCKVERSION", "20"}, {"FL_DAT", "Yes"}, {"CHAR_EQN", "HYPERBOLIC"}}, {"VQ_Eqn2[1] +1 #245088120", "VQ_Eqn9 +2"}, 4},
      {{{"CHAR_EQN", "SQUARE-ROOT"}}, {"VQ_Eqn10 +2"}, 3},
      {{{"CHAR_EQN", "EQUAL-PERCENTAGE"}}, {"VQ_Eqn12 +2"}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets));
    Made made;
    Vt& m = *made;
    UserOptions(m, c.sets);
    const DriveResult d = Drive(m);
    EXPECT_EQ(Built(m), c.built);
    // The counting pass and the building pass must agree with each other and with the list, so an
    // equation under a condition in only one of them fails here.
    EXPECT_EQ(d.counted, static_cast<int>(c.built.size()));
    EXPECT_EQ(d.built, d.counted);
    EXPECT_EQ(Disagreements(m, static_cast<std::size_t>(m.LocalNZCount())), Texts{});
    int nonZeros = 0;
    for (const auto& e : m.CountEvents()) nonZeros += e.kind == VQ_CountEvent::NonZero;
    EXPECT_EQ(nonZeros, c.nonZeros);
  }
}

// With no user points a table call still hands both arrays over, each of size 0; with three,
// its openings and values after the count, the opening, the limits, the option and the output.
TEST_F(ValType, TableCallsHandTheirArraysOverTheUserPoints) {
  for (const int points : {0, 3}) {
    SCOPED_TRACE(points);
    Sets sets{{"CHAR_EQN", "USRTAB"}, {"NPTS", std::to_string(points)}};
    // With no points this adds nothing; with three it adds six settings, for elements that exist
    // only because NPTS sizes their set.
    for (int i = 1; i <= points; ++i) {
      sets.push_back({"POSX(" + std::to_string(i) + ").SPEC", "Free"});
      sets.push_back({"CVAL(" + std::to_string(i) + ").SPEC", "Free"});
    }
    Hosted<Vt> h(VALTYPEFactory(), Options(sets));
    ASSERT_EQ(h.Problems(), Texts{});
    const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn13");
    ASSERT_NE(e, nullptr);
    // The inner cast is to a reference and throws if the equation is no procedure call; the outer
    // one gives null, which the ASSERT catches.
    auto* body = dynamic_cast<const VQ_ProcedureBody*>(dynamic_cast<const VQ_ProcedureEquationType&>(*e->equation).Procedure());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(std::vector<int>(body->DimSizes(), body->DimSizes() + 2), (std::vector<int>{points, points}));
    // Five scalar inputs plus both arrays: 5 with no points, 11 with three.
    EXPECT_EQ(body->InputElements(), 5 + 2 * points);
    // The output CV comes first, then all openings, then all values, and POS last. The arrays are
    // not interleaved.
    std::vector<T> expected{Var(h->CV)};
    for (int i = 1; i <= points; ++i) expected.push_back(Var(h->POSX(i)));
    for (int i = 1; i <= points; ++i) expected.push_back(Var(h->CVAL(i)));
    expected.push_back(Var(h->POS));
    const std::vector<T> tokens = Tokens(*h, e->begin, e->end);
    // The first token is left out of the comparison, so this check says nothing about it.
    EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), expected);
    EXPECT_EQ(h->NPTS.v(), points);
  }
}

// The six characteristics token for token, and their values at half opening through the
// evaluator: CV = 0 leaves the residual as minus the curve's 100 CV, CVMAX being 1.
TEST_F(ValType, CharacteristicsStreamAndEvaluateAsTheirCurves) {
  // Operator numbers as they stand in the recorded stream; 35 turns up again in the evaluator's
  // report on a negative root.
  enum { kMinus = 20, kTimes = 21, kDivide = 22, kPower = 24, kSqrt = 35, kSquare = 40, kPlus = 19 };
  const struct {
    const char* option;
    const char* name;
    // CV over CVMAX at POS 50, to four places. For HYPERBOLIC, 0.1 * 50 = 5 over sqrt(1 - 9.9e-05
    // * 2500) = 0.8675 gives 5.76, and a hundredth of that is 0.0576.
    double ratio;
  } cases[] = {{"LINEAR", "VQ_Eqn7", 0.5},         {"PARABOLIC", "VQ_Eqn8", 0.25},
               {"HYPERBOLIC", "VQ_Eqn9", 0.0576},  {"SQUARE-ROOT", "VQ_Eqn10", 0.7071},
               {"QUICK-OPENING", "VQ_Eqn11", 0.9853}, {"EQUAL-PERCENTAGE", "VQ_Eqn12", 0.1796}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    Made made;
    Vt& m = *made;
    UserOptions(m, {{"CHAR_EQN", c.option}});
    Drive(m);
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    ASSERT_NE(e, nullptr);
    // Operators come before their operands: the minus takes 100 * CV first and then the whole
    // curve, so the residual is 100 * CV less the curve.
    const std::vector<T> head{Op(kMinus), Op(kTimes), Int(100), Var(m.CV)};
    std::vector<T> curve;
    const T cvmax = Var(m.CVMAX), pos = Var(m.POS);
    const std::string option = c.option;
    if (option == "LINEAR") curve = {Op(kTimes), cvmax, pos};
    if (option == "PARABOLIC") curve = {Op(kTimes), Real(0.01), Op(kTimes), cvmax, Op(kSquare), pos};
    if (option == "HYPERBOLIC")
      curve = {Op(kDivide), Op(kTimes), cvmax, Op(kTimes), Real(0.1), pos,
               Op(kSqrt), Op(kMinus), Real(1.0), Op(kTimes), Real(9.9e-05), Op(kSquare), pos};
    if (option == "SQUARE-ROOT") curve = {Op(kTimes), Real(10.0), Op(kTimes), cvmax, Op(kSqrt), pos};
    if (option == "QUICK-OPENING")
      curve = {Op(kDivide), Op(kTimes), cvmax, Op(kTimes), Real(10.0), pos,
               Op(kSqrt), Op(kPlus), Real(1.0), Op(kTimes), Real(0.0099), Op(kSquare), pos};
    if (option == "EQUAL-PERCENTAGE")
      curve = {Op(kDivide), Op(kTimes), cvmax, Op(kTimes), Real(0.01), Op(kSquare), pos,
               Op(kSqrt), Op(kMinus), Real(2.0), Op(kTimes), Real(1e-08), Op(kPower), pos, Int(4)};
    std::vector<T> expected = head;
    expected.insert(expected.end(), curve.begin(), curve.end());
    EXPECT_EQ(Tokens(m, e->begin, e->end), expected);
    m.CV.SetCurrentValue(0.0);
    m.CVMAX.SetCurrentValue(1.0);
    m.POS.SetCurrentValue(50.0);
    const VQ_Evaluation v = VQ_EvaluateEquation(m, c.name);
    EXPECT_EQ(v.reports, Texts{});
    // The tolerance is half a unit in the fourth decimal, the rounding of the ratios in the table.
    // LINEAR evaluates to -50, so 0.5.
    EXPECT_NEAR(-v.value / 100, c.ratio, 5e-5);
    // Full opening gives CVMAX, closed gives nothing.
    m.POS.SetCurrentValue(100.0);
    // The constants are chosen to meet here: HYPERBOLIC gives 10 / sqrt(1 - 0.99) = 100. A new POS
    // needs no new drive, as the evaluator reads current values.
    EXPECT_NEAR(VQ_EvaluateEquation(m, c.name).value, -100.0, 1e-9);
    m.POS.SetCurrentValue(0.0);
    EXPECT_NEAR(VQ_EvaluateEquation(m, c.name).value, 0.0, 1e-12);
  }
}

// Above about 100.50 and 118.92 the roots of the hyperbolic and equal-percentage curves go
// negative: the stream stays as it is, and the evaluator reports the root as a domain error.
TEST_F(ValType, ANegativeRootIsReportedNotHidden) {
  const struct {
    const char* option;
    const char* name;
    // Openings on either side of the sign change. For HYPERBOLIC, 1 - 9.9e-05 * POS squared is
    // about 0.002 at 100.4 and -0.002 at 100.6; for EQUAL-PERCENTAGE, 2 - 1e-08 * POS to the
    // fourth is about 0.001 at 118.9 and -0.005 at 119.
    double below, above;
  } cases[] = {{"HYPERBOLIC", "VQ_Eqn9", 100.4, 100.6}, {"EQUAL-PERCENTAGE", "VQ_Eqn12", 118.9, 119.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    Made made;
    Vt& m = *made;
    UserOptions(m, {{"CHAR_EQN", c.option}});
    Drive(m);
    m.POS.SetCurrentValue(c.below);
    EXPECT_TRUE(VQ_EvaluateEquation(m, c.name).finite());
    m.POS.SetCurrentValue(c.above);
    const VQ_Evaluation v = VQ_EvaluateEquation(m, c.name);
    EXPECT_TRUE(std::isnan(v.value));
    ASSERT_EQ(v.reports.size(), 1u);
    // Matches only the start of the report, up to the minus sign, so the size of the negative
    // number is not pinned.
    EXPECT_EQ(v.reports[0].rfind(std::string(c.name) + ": sqrt (35) of -", 0), 0u) << v.reports[0];
    EXPECT_NE(v.reports[0].find("domain error"), std::string::npos);
  }
  // A table call is the procedure's to evaluate.
  Made made;
  UserOptions(*made, {{"CHAR_EQN", "USRTAB"}});
  Drive(*made);
  // The evaluator is given the name with its suffix, unlike the bare VQ_Eqn13 passed to
  // FindEquation above.
  const VQ_Evaluation call = VQ_EvaluateEquation(*made, "VQ_Eqn13[1]");
  EXPECT_TRUE(std::isnan(call.value));
  EXPECT_EQ(call.reports, (Texts{"VQ_Eqn13[1]: a procedure equation, evaluated by its procedure"}));
}

}  // namespace valtype_test
}  // namespace
