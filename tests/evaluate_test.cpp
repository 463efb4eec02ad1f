// The stand-in host's evaluator of recorded token streams: every operator code, comparisons as
// the codes 9 to 12 read, lists over their items, loop members, TIME, and the reports of results
// that are not finite numbers, each naming its equation and operator once.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "container.h"
#include "kelbrin.h"
#include "support.h"
#include "vq_evaluate.h"

namespace {
namespace evaluate_test {

using Texts = std::vector<std::string>;

#define VQ_EVALUATED_MEMBERS(ROW)         \
  ROW(MEMBER, VQ_CONSTANT, X, nullptr)    \
  ROW(MEMBER, VQ_CONSTANT, Y, nullptr)    \
  ROW(MEMBER, VQ_REALPARAMETER, K, nullptr)

// A model whose equations are the cases' expressions, one each, in order.
class Evaluated : public VQ_Frame<Evaluated, VQ_GENERICMODEL> {
  VQ_CONTAINER(Evaluated, "Model", "EVALUATED", VQ_EVALUATED_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink& s) {
    for (std::size_t k = 0; k < cases.size(); ++k) s.eq(1, EquationName(static_cast<int>(k) + 1), cases[k](*this));
  }
  std::vector<std::function<Expr(Evaluated&)>> cases;
  VQ_IntegerSetIter loop{VQ_IntSetValue(1, 4)};  // lives while the equations are sent
};

class Evaluate : public LeakGuarded {};

struct Case {
  const char* label;
  std::function<Expr(Evaluated&)> expression;
  double value;        // NaN: not a number expected
  std::string report;  // the one report expected, "" for none
};

// Builds every case into one model with X = 3, Y = 2, K = -4 and evaluates each equation.
void Check(const std::vector<Case>& cases, double time = 0.0) {
  Evaluated m;
  for (const Case& c : cases) m.cases.push_back(c.expression);
  const DriveResult d = Drive(m);
  ASSERT_EQ(d.built, static_cast<int>(cases.size())) << ::testing::PrintToString(m.Errors());
  m.X.SetCurrentValue(3.0);
  m.Y.SetCurrentValue(2.0);
  m.K.SetCurrentValue(-4.0);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.label);
    const VQ_Evaluation v = VQ_EvaluateEquation(m, k, time);
    if (std::isnan(c.value)) EXPECT_TRUE(std::isnan(v.value)) << v.value;
    else if (std::isinf(c.value)) EXPECT_EQ(v.value, c.value);
    else EXPECT_NEAR(v.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
    EXPECT_EQ(v.reports, c.report.empty() ? Texts{} : Texts{"VQ_Eqn" + std::to_string(k + 1) + ": " + c.report});
  }
}

TEST_F(Evaluate, EveryOperatorCodeGivesItsValue) {
  using M = Evaluated;
  Check({
      {"term", [](M& m) { return Zero(m.X); }, 3, ""},
      {"+", [](M& m) { return m.X + m.Y; }, 5, ""},
      {"-", [](M& m) { return m.X - m.Y; }, 1, ""},
      {"*", [](M& m) { return m.X * m.Y; }, 6, ""},
      {"/", [](M& m) { return m.X / m.Y; }, 1.5, ""},
      {"^", [](M& m) { return pow(m.X, m.Y); }, 9, ""},
      {"^ integer", [](M& m) { return pow(m.K, I(3)); }, -64, ""},
      {"negation", [](M& m) { return -m.X; }, -3, ""},
      {"sin", [](M& m) { return sin(m.X); }, std::sin(3.0), ""},
      {"cos", [](M& m) { return cos(m.X); }, std::cos(3.0), ""},
      {"tanh", [](M& m) { return tanh(m.Y); }, std::tanh(2.0), ""},
      {"sqrt", [](M& m) { return sqrt(m.Y); }, std::sqrt(2.0), ""},
      {"exp", [](M& m) { return exp(m.Y); }, std::exp(2.0), ""},
      {"ln", [](M& m) { return ln(m.X); }, std::log(3.0), ""},
      {"log10", [](M& m) { return log10(m.X); }, std::log10(3.0), ""},
      {"abs", [](M& m) { return abs(m.K); }, 4, ""},
      {"square", [](M& m) { return sq(m.K); }, 16, ""},
      {"max", [](M& m) { return Max(m.X, m.K); }, 3, ""},
      {"min", [](M& m) { return Min(m.X, m.K); }, -4, ""},
      {"integer and real constants", [](M& m) { return I(7) * m.X - R(0.5); }, 20.5, ""},
      {"delay is the current value", [](M& m) { return DELAY(m.X, m.Y); }, 3, ""},
  });
}

// Comparisons give 1 or 0 by the codes' reading: 8 ==, 9 >, 10 <, 11 >=, 12 <=, 13 <>; and, or.
TEST_F(Evaluate, ComparisonsReadTheirCodes) {
  using M = Evaluated;
  Check({
      {"8", [](M& m) { return Cmp(8, m.X, m.X); }, 1, ""},
      {"9", [](M& m) { return Cmp(9, m.X, m.Y); }, 1, ""},
      {"9 false", [](M& m) { return Cmp(9, m.Y, m.X); }, 0, ""},
      {"10", [](M& m) { return Cmp(10, m.X, m.Y); }, 0, ""},
      {"11 equal", [](M& m) { return Cmp(11, m.X, m.X); }, 1, ""},
      {"12", [](M& m) { return Cmp(12, m.X, m.Y); }, 0, ""},
      {"12 equal", [](M& m) { return Cmp(12, m.Y, m.Y); }, 1, ""},
      {"13", [](M& m) { return Cmp(13, m.X, m.Y); }, 1, ""},
      {"and", [](M& m) { return And(Cmp(9, m.X, m.Y), Cmp(10, m.K, m.Y)); }, 1, ""},
      {"or", [](M& m) { return Or(Cmp(10, m.X, m.Y), Cmp(8, m.K, m.Y)); }, 0, ""},
  });
}

// A list runs over its items to its end; a loop's member stands for the value it had when the
// stream was built.
TEST_F(Evaluate, ListsRunOverTheirItemsAndLoopsGiveTheirMembers) {
  using M = Evaluated;
  const auto over = [](int code) {
    return [code](M& m) {
      m.loop.Reset();
      return ListOver(code, m.loop, [&](VQ_IntegerSetIter& it) { return Iter(it) * m.Y - m.X; });
    };
  };
  Check({
      {"SIGMA", over(44), (2 + 4 + 6 + 8) - 12, ""},
      {"PRODUCT", over(45), (-1.0) * 1 * 3 * 5, ""},
      {"MAX", over(46), 5, ""},
      {"MIN", over(47), -1, ""},
      {"empty SIGMA", [](M&) { return ExprList(44).end(); }, 0, ""},
      {"empty MAX", [](M&) { return ExprList(46).end(); }, std::nan(""), "MAX (46) of no items"},
      {"TIME", [](M& m) { return TIME() * m.Y; }, 5, ""},
      {"overflowing SIGMA", [](M& m) { return ExprList(44).add(R(1e308)).add(R(1e308) * m.Y).end(); }, INFINITY,
       "* (21) of 1e+308, 2: overflow or division by zero"},
      {"SIGMA past the largest number", [](M&) { return ExprList(44).add(R(1e308)).add(R(1e308)).end(); }, INFINITY,
       "SIGMA (44) of finite items: overflow"},
  }, 2.5);
}

// A result that is not a finite number is returned and reported once, where it arose.
TEST_F(Evaluate, NonFiniteResultsAreReportedWithTheirOperator) {
  using M = Evaluated;
  const double inf = INFINITY, nan = std::nan("");
  Check({
      {"division by zero", [](M& m) { return m.X / (m.Y - m.Y); }, inf, "/ (22) of 3, 0: overflow or division by zero"},
      {"root of a negative", [](M& m) { return sqrt(m.K) + m.X; }, nan, "sqrt (35) of -4: domain error"},
      {"log of a negative", [](M& m) { return ln(m.K); }, nan, "ln (37) of -4: domain error"},
      {"log10 of a negative", [](M& m) { return log10(m.K); }, nan, "log10 (38) of -4: domain error"},
      {"fractional power of a negative", [](M& m) { return pow(m.K, R(0.5)); }, nan, "^ (24) of -4, 0.5: domain error"},
      {"overflow", [](M& m) { return exp(m.X * I(1000)); }, inf, "exp (36) of 3000: overflow or division by zero"},
      {"carried, not reported again", [](M& m) { return sq(sqrt(m.K)) * m.X - m.Y; }, nan, "sqrt (35) of -4: domain error"},
  });
}

// Bad requests are reports too, never a crash.
TEST_F(Evaluate, BadRequestsAreReported) {
  Evaluated m;
  m.cases.push_back([](Evaluated& e) { return e.X - e.Y; });
  Drive(m);
  m.X.SetCurrentValue(3.0);
  m.Y.SetCurrentValue(2.0);
  EXPECT_EQ(VQ_EvaluateEquation(m, std::string("VQ_Eqn1")).value, 1.0);
  EXPECT_EQ(VQ_EvaluateEquation(m, std::string("VQ_Eqn2")).reports, (Texts{"VQ_Eqn2: no such equation in the last build"}));
  EXPECT_EQ(VQ_EvaluateEquation(m, std::size_t{5}).reports, (Texts{"no equation 5 in the last build"}));
  const std::size_t end = m.Equations()[0].end;
  EXPECT_EQ(VQ_EvaluateTokens(m, 0, end + 1, "past").reports, (Texts{"past: tokens outside the recorded stream"}));
  EXPECT_EQ(VQ_EvaluateTokens(m, 0, end - 1, "short").reports, (Texts{"short: the stream ends inside an expression"}));
  EXPECT_EQ(VQ_EvaluateTokens(m, 1, end, "two").reports, (Texts{"two: tokens left after the expression"}));
}

}  // namespace evaluate_test
}  // namespace
