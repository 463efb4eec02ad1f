#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "support.h"

namespace {
namespace equations_test {

using Equations = LeakGuarded;

// A model and an array over three points, for what a pass says of the elements it needs that are not there.
struct ThreePoints {
  ThreePoints() {
    x.SetDim(points);
    points.SetMembers(VQ_IntSetValue(1, 3));
  }
  static std::string Need(int i) { return "the equations need (" + std::to_string(i) + "), which does not exist"; }
  VQ_FIXBASE b;
  VQ_INTEGERSET points;
  VQ_ARRAY_I<VQ_REALVARIABLE> x;
};
using Texts = std::vector<std::string>;

// The 33 operator codes of the stream, as numbers: every form of the DSL sends its code, then its
// operands in prefix order (x and y stand for two terms); the host's arity agrees (-1 a list).
TEST(OperatorCodes, EveryFormSendsItsNumber) {
  VQ_REALPARAMETER a(false), b(false);
  const Expr x(a), y(b);
  struct Case {
    Expr e;
    std::vector<int> stream;  // codes; -1 is x, -2 is y
    int code, arity;
  } cases[] = {
      {ExprList(44).add(x).end(), {44, -1, 0}, 0, 0},
      {Zero(a), {1, -1}, 1, 1},
      {And(Cmp(8, x, y), Cmp(13, x, y)), {5, 8, -1, -2, 13, -1, -2}, 5, 2},
      {Or(Cmp(9, x, y), Cmp(10, x, y)), {6, 9, -1, -2, 10, -1, -2}, 6, 2},
      {Cmp(8, x, y), {8, -1, -2}, 8, 2},
      {Cmp(9, x, y), {9, -1, -2}, 9, 2},
      {Cmp(10, x, y), {10, -1, -2}, 10, 2},
      {Cmp(11, x, y), {11, -1, -2}, 11, 2},
      {Cmp(12, x, y), {12, -1, -2}, 12, 2},
      {Cmp(13, x, y), {13, -1, -2}, 13, 2},
      {-x, {15, -1}, 15, 1},
      {x + y, {19, -1, -2}, 19, 2},
      {x - y, {20, -1, -2}, 20, 2},
      {x * y, {21, -1, -2}, 21, 2},
      {x / y, {22, -1, -2}, 22, 2},
      {pow(x, y), {24, -1, -2}, 24, 2},
      {sin(x), {26, -1}, 26, 1},
      {cos(x), {27, -1}, 27, 1},
      {tanh(x), {34, -1}, 34, 1},
      {sqrt(x), {35, -1}, 35, 1},
      {exp(x), {36, -1}, 36, 1},
      {ln(x), {37, -1}, 37, 1},
      {log10(x), {38, -1}, 38, 1},
      {abs(x), {39, -1}, 39, 1},
      {sq(x), {40, -1}, 40, 1},
      {ExprList(44).add(x).add(y).end(), {44, -1, -2, 0}, 44, -1},
      {ExprList(45).add(x).add(y).end(), {45, -1, -2, 0}, 45, -1},
      {ExprList(46).add(x).add(y).end(), {46, -1, -2, 0}, 46, -1},
      {ExprList(47).add(x).add(y).end(), {47, -1, -2, 0}, 47, -1},
      {TIME(), {55}, 55, 0},
      {DELAY(x, y), {57, -1, -2}, 57, 2},
      {Max(x, y), {98, -1, -2}, 98, 2},
      {Min(x, y), {99, -1, -2}, 99, 2},
  };
  std::set<int> codes;
  for (const Case& c : cases) {
    std::vector<int> stream;
    for (const Tok& t : c.e.tokens())
      stream.push_back(t.kind == Tok::Op ? t.i : t.kind == Tok::Var && t.var == &a ? -1 : t.kind == Tok::Var && t.var == &b ? -2 : -99);
    EXPECT_EQ(stream, c.stream) << c.code;
    EXPECT_EQ(VQ_OpArity(c.code), c.arity) << c.code;
    codes.insert(c.code);
  }
  EXPECT_EQ(codes.size(), 33u);
  for (int code : {2, 3, 4, 7, 14, 16, 17, 18, 23, 25, 28, 33, 41, 43, 48, 54, 56, 58, 97, 100})
    EXPECT_EQ(VQ_OpArity(code), -2) << code;  // no other code is sent
}

TEST_F(Equations, MassFluxIsTheTwentyOneTokensOfTheOrificeRelation) {
  VQ_FIXBASE b;
  DriveResult d = Drive(b);
  const VQ_RecordedEquation* e = FindEquation(b, "MassFlux");
  ASSERT_NE(e, nullptr);
  std::vector<T> expected = {Op(20),          Op(22),      Op(21), Var(b.FLUX), Op(20),    Int(1),
                             Op(21),          Var(b.AREA_RATIO),   Var(b.AREA_RATIO),      Op(21),
                             Real(2.0),       Var(b.MW),   Op(22), Op(21),      Op(22),    Var(b.PDROPC),
                             Var(b.UCF8),     Var(b.RHO),  Op(19), Var(b.FLUX), Var(b.EPS)};
  EXPECT_EQ(Tokens(b, e->begin, e->end), expected);
  EXPECT_EQ(e->equation->Index(), 1);  // after the procedure's one output
  EXPECT_EQ(e->equation->Group(), b.GroupBase() + 2);
  EXPECT_TRUE(b.Errors().empty()) << b.Errors().front();
  EXPECT_EQ(d.counted, d.built);
}

TEST_F(Equations, ProcedureCallAddsOneEquationPerOutputWithItsSuffix) {
  VQ_FIXBASE b;
  Drive(b);
  const VQ_RecordedEquation* e = FindEquation(b, "DP_Limited");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->equation->Suffix(), "[1]");
  EXPECT_EQ(e->equation->Index(), 0);
  EXPECT_EQ(e->equation->Group(), b.GroupBase() + 1);
  ASSERT_EQ(b.ProcCalls().size(), 1u);
  EXPECT_EQ(b.ProcCalls()[0].group, b.GroupBase() + 1);
}

TEST_F(Equations, SpecialFormsAndLiterals) {
  VQ_FIXDERIVED d;
  Drive(d);
  struct Case {
    const char* name;
    int nth;
    std::vector<T> tokens;
  } cases[] = {
      {"VQ_Eqn3", 0, {Op(19), Real(-18.0), Var(d.MW)}},
      {"VQ_Eqn7", 0, {Op(20), Var(d.K), Op(98), Real(1.00001), Op(22), Var(d.ETA), Var(d.ETA_CRIT)}},
      {"VQ_Eqn8", 0, {Op(20), Var(d.ETA_CRIT), Op(24), Op(22), Int(2), Op(19), Int(1), Var(d.K), Op(22), Var(d.K),
                      Op(19), Real(-1.0), Var(d.K)}},
      {"CriticalFlag", 0, {Op(19), Real(-1.0), Var(d.CRITICAL_FLOW)}},
      {"CriticalFlag", 1, {Op(1), Var(d.CRITICAL_FLOW)}},
      {"Holdup", 0, {Op(19), Op(20), Op(21), Var(d.M.DERIVATIVE()), Int(3600), Op(20), Var(d.IN_F.T),
                     Var(d.OUT_P.T), Op(57), Var(d.M), Op(55)}},
      {"fon0", 0, {Op(20), Var(d.IN_F.T), Var(d.OUT_P.T)}},
      {"fon0", 1, {Op(20), Var(d.IN_F.P), Var(d.OUT_P.P)}},
  };
  for (const auto& c : cases) {
    const VQ_RecordedEquation* e = FindEquation(d, c.name, c.nth);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(Tokens(d, e->begin, e->end), c.tokens) << c.name << " #" << c.nth;
  }
}

TEST_F(Equations, ConditionalEquationReusesTheIndicesOfItsFirstBlock) {
  VQ_FIXDERIVED d;
  Drive(d);
  ASSERT_EQ(d.Conditionals().size(), 1u);
  const VQ_RecordedConditional& c = d.Conditionals()[0];
  const VQ_RecordedEquation* first = FindEquation(d, "Pressurefactor", 0);
  const VQ_RecordedEquation* second = FindEquation(d, "Pressurefactor", 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(c.label, "VQ_If1");
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(c.first, first->equation->Index());
  EXPECT_EQ(second->equation->Index(), first->equation->Index());
  EXPECT_EQ(FindEquation(d, "CriticalFlag", 1)->equation->Index(), first->equation->Index() + 1);
  EXPECT_EQ(c.endIndex, first->equation->Index() + 1);
  EXPECT_EQ(Tokens(d, c.begin, c.end), (std::vector<T>{Op(12), Var(d.ETA_A), Var(d.ETA_CRIT)}));
  EXPECT_EQ(FindEquation(d, "Holdup")->equation->Index(), first->equation->Index() + 2);
  EXPECT_EQ(d.CountedConditionals(), 2);
  EXPECT_EQ(d.BuiltConditionals(), 2);
  for (const char* n : {"Pressurefactor", "CriticalFlag"})
    for (int k = 0; k < 2; ++k) EXPECT_EQ(FindEquation(d, n, k)->equation->Group(), d.GroupBase() + 3);
}

TEST_F(Equations, ListsAndLoopsFollowTheirSets) {
  VQ_FIXDERIVED d;
  Drive(d);
  const VQ_RecordedEquation* sigma = FindEquation(d, "VQ_Eqn5");
  ASSERT_NE(sigma, nullptr);
  std::vector<T> items = {Op(20), Var(d.RHO), Op(44)};
  for (int i = 1; i <= 3; ++i)
    for (T t : {Op(21), T{VQ_Token::Iter, i}, Var(d.RHO)}) items.push_back(t);
  items.push_back(Op(0));
  EXPECT_EQ(Tokens(d, sigma->begin, sigma->end), items);
  for (int i = 0; i < 4; ++i) {
    const VQ_RecordedEquation* e = FindEquation(d, "VQ_Eqn14", i);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tokens(d, e->begin, e->end), (std::vector<T>{Op(20), Var(d.M), T{VQ_Token::Iter, i + 1}}));
    EXPECT_EQ(e->equation->Group(), d.GroupBase() + 5);
  }
  EXPECT_EQ(FindEquation(d, "VQ_Eqn14", 4), nullptr);
}

TEST_F(Equations, EmptySetsSendNothingAndKeepLaterGroups) {
  VQ_FIXDERIVED d;
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_SetValue empty(static_cast<unsigned short>(8));
    VQ_Value none(empty, 0u, 0u, 0);
    d.POINTS.Assign(&none);
    d.SEGMENTS.Assign(&none);
  }
  DriveResult r = Drive(d);
  const VQ_RecordedEquation* sigma = FindEquation(d, "VQ_Eqn5");
  ASSERT_NE(sigma, nullptr);
  EXPECT_EQ(Tokens(d, sigma->begin, sigma->end), (std::vector<T>{Op(20), Var(d.RHO), Op(44), Op(0)}));
  EXPECT_EQ(FindEquation(d, "VQ_Eqn14"), nullptr);
  EXPECT_EQ(FindEquation(d, "fon0")->equation->Group(), d.GroupBase() + 6);
  EXPECT_EQ(r.counted, r.built);
}

TEST_F(Equations, DecisionsOnParametersSendOnlyTheChosenBranch) {
  for (const char* mode : {"Local-Flow", "LOCAL-FLOW", "Global"}) {
    VQ_FIXBASE b;
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value v(mode, 0u, 0u, 0);
      b.MODE.Assign(&v);
    }
    Drive(b);
    bool local = WVValue::CompareCI(mode, "Local-Flow") == 0;
    EXPECT_EQ(FindEquation(b, "VQ_Eqn3") != nullptr, local) << mode;
    EXPECT_EQ(FindEquation(b, "VQ_Eqn4") != nullptr, !local) << mode;
    EXPECT_EQ(FindEquation(b, local ? "VQ_Eqn3" : "VQ_Eqn4")->equation->Group(), b.GroupBase() + 3);
  }
}

TEST_F(Equations, CountingAndBuildingAgree) {
  VQ_FIXDERIVED d;
  DriveResult r = Drive(d);
  EXPECT_EQ(r.counted, r.built);
  EXPECT_EQ(r.counted, static_cast<int>(d.Equations().size()) - 2);  // the second block reuses two indices
  EXPECT_EQ(Disagreements(d, r.rows.size()), std::vector<std::string>{});
  for (int row : r.rows) EXPECT_GE(row, 0);
  // The class's own entries: every term of the equations after the base's four.
  int own = 0;
  for (const auto& e : d.Equations())
    for (std::size_t k = e.begin; k < e.end && e.equation->Index() >= 4; ++k)
      own += d.Tokens()[k].kind == VQ_Token::Var || d.Tokens()[k].kind == VQ_Token::Iter;
  EXPECT_EQ(d.LocalNZCount(), own);
}

TEST_F(Equations, GroupsAndCountersRunOnFromTheBase) {
  VQ_ModelType::m_stLastGroup = 100;
  VQ_FIXDERIVED d;
  Drive(d);
  const VQ_RecordedEquation* baseFirst = FindEquation(d, "DP_Limited");
  const VQ_RecordedEquation* ownFirst = FindEquation(d, "VQ_Eqn7");
  ASSERT_TRUE(baseFirst && ownFirst);
  EXPECT_EQ(baseFirst->equation->Group(), 101);
  EXPECT_EQ(d.GroupBase(), 104);  // the base's groups 1 to 4 were announced first
  EXPECT_EQ(ownFirst->equation->Group(), 105);
  EXPECT_EQ(ownFirst->equation->Index(), 4);  // the base made four equations
  EXPECT_EQ(d.LocalEqnCount(), 11);
}

TEST_F(Equations, UnbalancedConditionalIsReportedByBothPasses) {
  VQ_FIXDERIVED d;
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value yes(true, 0u, 0u, 0);
    d.UNBALANCED.Assign(&yes);
  }
  DriveResult r = Drive(d);
  EXPECT_EQ(r.counted, -1);
  EXPECT_EQ(r.built, -1);
  ASSERT_FALSE(d.Errors().empty());
  EXPECT_NE(d.Errors().front().find("VQ_If7"), std::string::npos) << d.Errors().front();
  // The derived class returned its base's failure at once: nothing of its own was counted or sent.
  EXPECT_EQ(d.LocalEqnCount(), 0);
  EXPECT_EQ(FindEquation(d, "VQ_Eqn7"), nullptr);
}

TEST_F(Equations, PatternCursorStopsAtItsEnd) {
  VQ_FIXBASE b;
  b.SetDims();
  vq_runtime::BeginRound();
  b.ExecuteAssignments(1, 0);
  b.SetUpEquations();
  std::vector<int> rows(4, -7), columns(4, -7);
  int* p = rows.data();
  int* q = columns.data();
  b.SetPatternLimits(rows.data() + 3, columns.data() + 3);
  b.JacPattern(p, q, nullptr);
  EXPECT_EQ(p, rows.data() + 3);
  EXPECT_EQ(rows[3], -7);
  EXPECT_EQ(columns[3], -7);
  ASSERT_FALSE(b.Errors().empty());
  EXPECT_EQ(b.Errors().front(), "pattern cursor past its end");
}

// The DSL alone: expressions of every shape, long enough for their tokens to leave the inline
// store and grow at either end, give the prefix stream of their tree; an operand used more than
// once is left as it was.
using Stream = std::vector<std::pair<int, const void*>>;  // an operator's code, or a term

Stream StreamOf(const Expr& e) {
  Stream out;
  for (const Tok& t : e.tokens()) out.emplace_back(t.kind == Tok::Op ? t.i : -1, t.kind == Tok::Op ? nullptr : t.var);
  return out;
}

TEST_F(Equations, ExpressionsOfEveryShapeGiveTheirPrefixStream) {
  VQ_REALPARAMETER p[40];
  auto term = [&](int k) { return Stream::value_type{-1, &p[k]}; };
  // A balanced product of p[lo..hi) and its stream.
  std::function<Expr(int, int)> balanced = [&](int lo, int hi) -> Expr {
    if (hi - lo == 1) return p[lo];
    int mid = (lo + hi) / 2;
    return balanced(lo, mid) * balanced(mid, hi);
  };
  std::function<void(int, int, Stream&)> balancedStream = [&](int lo, int hi, Stream& out) {
    if (hi - lo == 1) return out.push_back(term(lo));
    out.push_back({EOP_MUL, nullptr});
    balancedStream(lo, (lo + hi) / 2, out);
    balancedStream((lo + hi) / 2, hi, out);
  };
  for (int n : {1, 2, 4, 5, 8, 9, 17, 33, 40}) {
    Expr left = p[0], leftCopied = p[0], right = p[n - 1];
    for (int k = 1; k < n; ++k) {
      left = std::move(left) + p[k];
      leftCopied = leftCopied + p[k];
      right = Expr(p[n - k - 1]) - std::move(right);
    }
    Stream leftStream(static_cast<std::size_t>(n - 1), {EOP_ADD, nullptr}), rightStream;
    for (int k = 0; k < n; ++k) {
      leftStream.push_back(term(k));
      if (k + 1 < n) rightStream.push_back({EOP_SUB, nullptr});
      rightStream.push_back(term(k));
    }
    Stream balancedExpected;
    balancedStream(0, n, balancedExpected);
    ExprList list(EOP_SIGMA);
    Stream listStream{{EOP_SIGMA, nullptr}};
    for (int k = 0; k < n; ++k) {
      list.add(-Expr(p[k]));
      listStream.insert(listStream.end(), {{EOP_NEG, nullptr}, term(k)});
    }
    listStream.push_back({EOP_END, nullptr});
    EXPECT_EQ(StreamOf(left), leftStream) << n;
    EXPECT_EQ(StreamOf(leftCopied), leftStream) << n;
    EXPECT_EQ(StreamOf(right), rightStream) << n;
    EXPECT_EQ(StreamOf(balanced(0, n)), balancedExpected) << n;
    EXPECT_EQ(StreamOf(list.end()), listStream) << n;

    // The left chain used three times, under a function and on both sides of an operator.
    const Expr shared = left;
    Stream reused{{EOP_DIV, nullptr}, {EOP_SQRT, nullptr}};
    reused.insert(reused.end(), leftStream.begin(), leftStream.end());
    reused.push_back({EOP_SUB, nullptr});
    for (int k = 0; k < 2; ++k) reused.insert(reused.end(), leftStream.begin(), leftStream.end());
    EXPECT_EQ(StreamOf(sqrt(shared) / (shared - shared)), reused) << n;
    EXPECT_EQ(StreamOf(shared), leftStream) << n;
  }
}

// Expressions of up to three tokens (a term, a function of a term, an operator of two terms, an
// empty list) are held apart from longer ones; every operator takes them on either side, and a
// copy leaves them as they were.
TEST_F(Equations, SmallExpressionsGiveTheirStreamOnEitherSideOfEveryOperator) {
  VQ_REALPARAMETER x, y;
  const Stream::value_type X{-1, &x}, Y{-1, &y};
  auto op = [](int code) { return Stream::value_type{code, nullptr}; };
  auto empty = [] { return ExprList(EOP_SIGMA).end(); };
  const Expr squared = sq(x);
  const Expr copied = squared;
  const Expr product = Expr(x) * y;
  const Expr productCopied = product;
  struct Case {
    Expr e;
    Stream stream;
  };
  const Case cases[] = {
      {empty(), {op(EOP_SIGMA), op(EOP_END)}},
      {-(-Expr(x)), {op(EOP_NEG), op(EOP_NEG), X}},
      {Expr(x) - empty(), {op(EOP_SUB), X, op(EOP_SIGMA), op(EOP_END)}},
      {empty() - Expr(x), {op(EOP_SUB), op(EOP_SIGMA), op(EOP_END), X}},
      {squared * empty(), {op(EOP_MUL), op(EOP_SQR), X, op(EOP_SIGMA), op(EOP_END)}},
      {empty() + squared, {op(EOP_ADD), op(EOP_SIGMA), op(EOP_END), op(EOP_SQR), X}},
      {squared / copied, {op(EOP_DIV), op(EOP_SQR), X, op(EOP_SQR), X}},
      {sqrt(squared), {op(EOP_SQRT), op(EOP_SQR), X}},
      {-empty(), {op(EOP_NEG), op(EOP_SIGMA), op(EOP_END)}},
      {(Expr(x) * y) - sq(y), {op(EOP_SUB), op(EOP_MUL), X, Y, op(EOP_SQR), Y}},
      {ExprList(EOP_PRODUCT).add(squared).add(empty()).add(x).end(),
       {op(EOP_PRODUCT), op(EOP_SQR), X, op(EOP_SIGMA), op(EOP_END), X, op(EOP_END)}},
      {-squared, {op(EOP_NEG), op(EOP_SQR), X}},
      {exp(-squared), {op(EOP_EXP), op(EOP_NEG), op(EOP_SQR), X}},
      {sqrt(product), {op(EOP_SQRT), op(EOP_MUL), X, Y}},
      {product - x, {op(EOP_SUB), op(EOP_MUL), X, Y, X}},
      {Expr(y) / product, {op(EOP_DIV), Y, op(EOP_MUL), X, Y}},
      {product + productCopied, {op(EOP_ADD), op(EOP_MUL), X, Y, op(EOP_MUL), X, Y}},
      {squared - product, {op(EOP_SUB), op(EOP_SQR), X, op(EOP_MUL), X, Y}},
      {ExprList(EOP_SIGMA).add(product).add(y).end(), {op(EOP_SIGMA), op(EOP_MUL), X, Y, Y, op(EOP_END)}},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(StreamOf(cases[k].e), cases[k].stream) << k;
  EXPECT_EQ(StreamOf(squared), (Stream{op(EOP_SQR), X}));
  EXPECT_EQ(StreamOf(copied), (Stream{op(EOP_SQR), X}));
  EXPECT_EQ(StreamOf(product), (Stream{op(EOP_MUL), X, Y}));
  EXPECT_EQ(StreamOf(productCopied), (Stream{op(EOP_MUL), X, Y}));
}

// The stand-in's record of a stream that outgrows the room the counting made for it: every token
// is kept, in order, through each growth of the list, and the pattern has one entry a term.
TEST_F(Equations, AStreamLongerThanItsRoomKeepsEveryTokenInOrder) {
  class Bare final : public VQ_ModelType {
   public:
    const char* KindName() const override { return "model"; }
    std::string TypeName() const override { return "Bare"; }
  } m;
  VQ_REALPARAMETER x;
  m.ResetExpressions();  // nothing counted: room for sixteen tokens
  constexpr int kTerms = 1000;
  std::vector<int> rows(kTerms), columns(kTerms);
  int* p = rows.data();
  int* q = columns.data();
  m.SetPatternLimits(rows.data() + kTerms, columns.data() + kTerms);
  int counter = 0;
  m.AddEquation("Long", counter, 1);
  for (int k = 0; k < kTerms; ++k) {
    m.AddOp(EOP_ADD, 0);
    m.AddTerm(k, 0);
    m.AddTerm(x, p, q, 0);
  }
  ASSERT_TRUE(m.Errors().empty()) << m.Errors().front();
  ASSERT_EQ(m.Tokens().size(), 3u * kTerms);
  for (int k = 0; k < kTerms; ++k) {
    const VQ_Token* t = &m.Tokens()[3 * static_cast<std::size_t>(k)];
    ASSERT_EQ(t[0].kind, VQ_Token::Op) << k;
    EXPECT_EQ(t[0].i, EOP_ADD) << k;
    ASSERT_EQ(t[1].kind, VQ_Token::Int) << k;
    EXPECT_EQ(t[1].i, k);
    ASSERT_EQ(t[2].kind, VQ_Token::Var) << k;
    EXPECT_EQ(t[2].p, &x) << k;
  }
  EXPECT_EQ(p, rows.data() + kTerms);
  EXPECT_EQ(m.Equations().back().end, 3u * kTerms);
}

// A pass names every element it needs that is not there, each once in the order met, and goes on;
// a fault of another kind is its only record, and one after missing elements is not recorded.
// Past a thousand elements it names no more and says so, so a long loop over them costs little.
TEST_F(Equations, APassNamesEveryMissingElementOnceAndItsOtherFaultAlone) {
  ThreePoints three;
  VQ_FIXBASE& b = three.b;
  VQ_ARRAY_I<VQ_REALVARIABLE>& x = three.x;
  const auto need = ThreePoints::Need;
  std::vector<unsigned char> decisions;
  {
    b.ResetCounting();
    CountingSink s(b, 0, 0, decisions);
    EXPECT_NE(s.Element(x, 2), nullptr);
    for (int i : {5, 7, 5, 2, 9, 7}) s.Element(x, i);
    s.Refuse("a binding names no member");
    s.Element(x, 11);
    EXPECT_TRUE(s.failed());
    EXPECT_EQ(s.error(), need(5));
    EXPECT_EQ(b.Errors(), (Texts{need(5), need(7), need(9), need(11)}));
    EXPECT_FALSE(b.MoreMissing());
  }
  {
    b.ResetCounting();
    CountingSink s(b, 0, 0, decisions);
    s.Refuse("a binding names no member");
    s.Element(x, 5);
    EXPECT_EQ(b.Errors(), Texts{"a binding names no member"});
  }
  for (bool building : {false, true}) {
    b.ResetCounting();
    std::vector<int> rows(8), columns(8);
    int* p = rows.data();
    int* q = columns.data();
    std::unique_ptr<EquationSink> s;
    if (building) s = std::make_unique<BuildingSink>(b, 0, 0, decisions, p, q);
    else s = std::make_unique<CountingSink>(b, 0, 0, decisions);
    for (int round = 0; round < 100; ++round)
      for (int i = 4; i < 1504; ++i) s->Element(x, i);
    ASSERT_EQ(b.Errors().size(), 1001u) << building;
    EXPECT_EQ(b.Errors()[0], need(4));
    EXPECT_EQ(b.Errors()[999], need(1003));
    EXPECT_EQ(b.Errors().back(), "the equations need more elements that do not exist than the 1000 named");
    EXPECT_TRUE(b.MoreMissing()) << building;
  }
}

// The lines of one equation's missing elements come in the order of its formula, whichever operand
// the compiler made first: operands of an operator, a function's arguments, a condition's terms,
// an element that stands as an integer. An element a statement needs but does not mark (a look-up
// made for a test) comes first, in the order met; one named before is not named again. Both
// passes say the same.
TEST_F(Equations, AStatementNamesItsMissingElementsInTheOrderOfItsFormula) {
  ThreePoints three;
  VQ_FIXBASE& b = three.b;
  VQ_ARRAY_I<VQ_REALVARIABLE>& x = three.x;
  const auto need = ThreePoints::Need;
  using Script = std::function<void(EquationSink&)>;
  struct Case {
    const char* what;
    Script script;
    std::vector<int> named;
  } cases[] = {
      {"operands", [&](EquationSink& s) { s.eq(1, "E", s.Term(x, 5) * s.Term(x, 6) - s.Term(x, 7) / x(1)); }, {5, 6, 7}},
      {"arguments", [&](EquationSink& s) { s.eq(1, "E", Max(s.Term(x, 9), s.Term(x, 8)) + pow(s.Term(x, 4), x(2))); },
       {9, 8, 4}},
      {"a look-up before",
       [&](EquationSink& s) {
         if (!s.Element(x, 12)) s.eq(1, "E", s.Term(x, 11) + s.Term(x, 10));
       },
       {12, 11, 10}},
      {"named before, and twice",
       [&](EquationSink& s) {
         s.eq(1, "E", s.Term(x, 5) - x(1));
         s.eq(1, "E", s.Term(x, 5) * s.Term(x, 13) + s.Term(x, 13) * s.Term(x, 6));
       },
       {5, 13, 6}},
      {"a condition",
       [&](EquationSink& s) {
         s.If("C", Cmp(9, s.Term(x, 15), s.Term(x, 14)));
         s.eq(1, "E", s.Term(x, 17) - s.Term(x, 16));
         s.Else();
         s.eq(1, "E", s.Term(x, 16) - s.Term(x, 18));
         s.EndIf();
       },
       {15, 14, 17, 16, 18}},
      {"an integer in place", [&](EquationSink& s) { s.eq(1, "E", s.Term<Tok::Int>(x, 21) - s.Term(x, 20)); }, {21, 20}},
      {"a list", [&](EquationSink& s) { s.eq(1, "E", ExprList(44).add(s.Term(x, 31)).add(s.Term(x, 30)).end() - s.Term(x, 29)); },
       {31, 30, 29}},
  };
  for (const Case& c : cases) {
    Texts expected;
    for (int i : c.named) expected.push_back(need(i));
    std::vector<unsigned char> decisions;
    for (bool building : {false, true}) {
      b.ResetCounting();
      std::vector<int> rows(64), columns(64);
      int* p = rows.data();
      int* q = columns.data();
      b.SetPatternLimits(rows.data() + rows.size(), columns.data() + columns.size());
      std::unique_ptr<EquationSink> s;
      if (building) s = std::make_unique<BuildingSink>(b, 0, 0, decisions, p, q);
      else s = std::make_unique<CountingSink>(b, 0, 0, decisions);
      c.script(*s);
      EXPECT_TRUE(s->failed()) << c.what;
      EXPECT_EQ(s->error(), expected.front()) << c.what;
      EXPECT_EQ(b.Errors(), expected) << c.what << (building ? ", building" : ", counting");
    }
  }
}

// At the most a pass names, the statement that crosses it names the first of its formula, and
// the line that says there are more follows; a fault after held elements comes after their lines
// and is not recorded.
TEST_F(Equations, TheMostAPassNamesAreTheFirstOfTheFormula) {
  ThreePoints three;
  VQ_FIXBASE& b = three.b;
  VQ_ARRAY_I<VQ_REALVARIABLE>& x = three.x;
  const auto need = ThreePoints::Need;
  std::vector<unsigned char> decisions;
  {
    b.ResetCounting();
    CountingSink s(b, 0, 0, decisions);
    for (int i = 1000; i < 1998; ++i) s.eq(1, "E", s.Term(x, i) - x(1));
    s.eq(1, "E", s.Term(x, 5002) * s.Term(x, 5001) + s.Term(x, 5000));
    s.eq(1, "E", s.Term(x, 5003) - x(1));
    ASSERT_EQ(b.Errors().size(), 1001u);
    EXPECT_EQ(b.Errors()[997], need(1997));
    EXPECT_EQ(b.Errors()[998], need(5002));
    EXPECT_EQ(b.Errors()[999], need(5001));
    EXPECT_EQ(b.Errors().back(), "the equations need more elements that do not exist than the 1000 named");
    EXPECT_TRUE(b.MoreMissing());
  }
  {
    b.ResetCounting();
    CountingSink s(b, 0, 0, decisions);
    Expr held = s.Term(x, 8);
    held = held - s.Term(x, 7);
    s.Refuse("a binding names no member");
    EXPECT_EQ(b.Errors(), (Texts{need(8), need(7)}));
    EXPECT_EQ(s.error(), need(8));
  }
}

}  // namespace equations_test
}  // namespace
