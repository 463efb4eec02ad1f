// The reversible distribution: registration, the index sets and settings of its assignments, the
// counts of every method over sections, orders and integrals, golden streams, and its faults (a
// domain it cannot reach, sections too short for the method, the integral membership, absurd
// sizes), alone and through the driver.
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/domain/distribution1drev/distribution1drev.h"
#include "relief_cases.h"
#include "vq_evaluate.h"

namespace {
namespace distribution1drev_test {

using M = VQ_DISTRIBUTION1DREV;
using Texts = std::vector<std::string>;
using Toks = std::vector<T>;
// The fixture adds nothing of its own; it gives the tests a suite name and whatever LeakGuarded
// does around them.
class Distribution1DRev : public LeakGuarded {};

// Walks the set with its iterator, which has to be advanced by Next() before the first v(). The
// result keeps the iterator's order, so comparing it with an expected vector checks order as well
// as membership.
std::vector<int> Members(const WVValue& set) {
  std::vector<int> out;
  for (VQ_IntegerSetIter i(set); i.Next();) out.push_back(i.v());
  return out;
}

// The model is made through the frame's Create and given back with Release at the end, with no
// host or domain in between. What is checked here therefore comes from the registration itself and
// not from any assignment round.
TEST_F(Distribution1DRev, RegistersItsMembersInOrderAndKnowsItsIdentity) {
  M* m = static_cast<M*>(vq_frame::Create<M>());
  ASSERT_NE(m, nullptr);
  Texts names;
  for (const VQ_Type* t : m->Properties()) names.push_back(t->Name());
  // Comparing whole vectors pins the order as well as the names: a member that is added, dropped
  // or moved in the registration makes this fail.
  EXPECT_EQ(names, (Texts{"XDOMAIN", "VQ_VALUE_SET1", "VALUE", "HIGHESTORDERXDERIVATIVE", "HIGHESTORDERXDERIVATIVEUSED",
                          "VQ_DIRECTION_SET1", "DIRECTION", "INTEGRALS", "VQ_DDX_SET1", "DDX", "VQ_D2DX2_SET1", "D2DX2",
                          "VQ_IDX_SET1", "IDX"}));
  const std::pair<const char*, const char*> descriptions[] = {
      {"VALUE", "Variable value at a node point"},
      {"INTEGRALS", "Integrals to be calculated. Valid value: idx"},
      {"DDX", "1st-order partial deriv wrt x"},
      {"D2DX2", "2nd-order partial deriv wrt x"},
      {"IDX", "integral of distributed variable over X domain"}};
  for (const auto& [name, text] : descriptions) EXPECT_STREQ(m->Child(name)->Description(), text) << name;
  // A member registered without a description gives a null pointer and not an empty string, so a
  // caller has to test for null before reading it.
  EXPECT_EQ(m->Child("XDOMAIN")->Description(), nullptr);
  EXPECT_STREQ(m->XDOMAIN.ExternalTypeName(), "Model DOMAINREV\tV8.8");
  EXPECT_STREQ(m->VQ_DefaultDESCRIPTION(), "Model DISTRIBUTION1DREV\tV8.8");
  // The lower-case spelling must match, so the type name is compared without regard to case. The
  // next check shows that sharing most of a name is not enough to count as a base.
  EXPECT_TRUE(m->ContainerDerivesFrom("model distribution1drev\tv8.8"));
  EXPECT_FALSE(m->ContainerDerivesFrom("Model DISTRIBUTION1D\tV8.8"));
  m->Release();
}

// What the host's rounds leave in the distribution's sets and settings.
struct SetsCase {
  Sets sets;
  // The values list serves twice, for VQ_VALUE_SET1 and for VQ_DIRECTION_SET1, because both must
  // cover the same nodes. The other three belong to the DDX, D2DX2 and IDX sets in that order.
  std::vector<int> values, derivatives, seconds, integrals;
  int used;
};

TEST_F(Distribution1DRev, SizesItsSetsFromTheDomainTheOrderAndTheIntegrals) {
  // The default domain is one section of 8 intervals, so its nodes run from 0 to 8, and Range
  // includes both ends. Second derivatives live on the inner nodes 1 to 7. OCFE3 takes three nodes
  // an element, which gives 3 elements and a last node of 9. A used order of 0 leaves the DDX set
  // with node 0 alone, not empty.
  const auto all = Range(0, 8);
  const SetsCase cases[] = {
      {{}, all, all, {}, {}, 1},
      {{{"INTEGRALS", "idx"}}, all, all, {}, all, 1},
      // Membership is exactly 0 or 1: another member leaves the set empty, not sized by it.
      {{{"INTEGRALS", "abc"}}, all, all, {}, {}, 1},
      {{{"INTEGRALS", "abc,idx,xyz"}}, all, all, {}, all, 1},
      {{{"HIGHESTORDERXDERIVATIVEUSED", "0"}}, all, {0}, {}, {}, 0},
      {{{"HIGHESTORDERXDERIVATIVEUSED", "2"}}, all, all, Range(1, 7), {}, 2},
      // The domain's second order raises the distribution's own first order to 2 (record 10),
      // and the joint of two sections stays out of the second derivatives.
      {{{"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}, {"HIGHESTORDERXDERIVATIVE", "1"}, {"XDOMAIN.NUMSECTIONS", "2"}},
       Range(0, 16), Range(0, 16), Join({Range(1, 7), Range(9, 15)}), {}, 2},
      {{{"XDOMAIN.DISCRETIZATIONMETHOD", "OCFE3"}, {"HIGHESTORDERXDERIVATIVEUSED", "2"}},
       Range(0, 9), Range(0, 9), Range(1, 8), {}, 2},
  };
  for (const SetsCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets));
    Hosted<M> h(Options(c.sets));
    // Stops this test if the host met a problem, since the sets of a model whose rounds did not
    // finish would give misleading differences below.
    ASSERT_EQ(h.Problems(), Texts{});
    M& m = *h;
    EXPECT_EQ(Members(m.VQ_VALUE_SET1.v()), c.values);
    EXPECT_EQ(Members(m.VQ_DIRECTION_SET1.v()), c.values);
    EXPECT_EQ(Members(m.VQ_DDX_SET1.v()), c.derivatives);
    EXPECT_EQ(Members(m.VQ_D2DX2_SET1.v()), c.seconds);
    EXPECT_EQ(Members(m.VQ_IDX_SET1.v()), c.integrals);
    EXPECT_EQ(m.HIGHESTORDERXDERIVATIVEUSED.v(), c.used);
    // The variable array has to be sized by its set: 9 entries for nodes 0 to 8, 17 for two
    // sections.
    EXPECT_EQ((*m.VALUE).Size(), static_cast<int>(c.values.size()));
    for (int i : c.values) {
      // The direction starts at 1 and is fixed on each value node, so it is an input and adds no
      // unknown that would need an equation of its own.
      EXPECT_EQ(m.DIRECTION(i).v(), 1.0) << i;
      EXPECT_EQ(m.DIRECTION(i).SPEC().v(), VQ_SPEC_FIXED) << i;
    }
  }
  // With no setting given, the integrals list holds the text None and the own order is 1, which is
  // why the first row above expects first derivatives but neither second derivatives nor
  // integrals.
  Hosted<M> h(Options({}));
  EXPECT_EQ((*h).INTEGRALS.v().Texts(), Texts{"None"});
  EXPECT_EQ((*h).HIGHESTORDERXDERIVATIVE.v(), 1);
}

// Counted equations, non-zeros and opened equations of a setting, and the equations built in
// the groups given.
struct CountCase {
  const char* label;
  Sets sets;
  // Counted and opened differ where a run-time condition is used: its two branches count as one
  // equation but are recorded as two. BFD1 without smoothing has 9 + 7 + 9 = 25 counted, and its 7
  // inner nodes with two branches make 32 opened.
  int counted, nonZeros, opened;
  // Keys are group numbers relative to the model's GroupBase. A group left out of either map is
  // not checked, so an empty map means that the row tests totals alone.
  std::map<int, int> groupNonZeros;
  std::map<int, int> groupOpened;
};

// Raises the used order directly and leaves the own order at 1. Smoothing is off, so the methods
// that depend on direction open both branches of each condition.
const Sets kBoth = {{"HIGHESTORDERXDERIVATIVEUSED", "2"}, {"INTEGRALS", "idx"}, {"XDOMAIN.USESMOOTHING", "No"}};
Sets Method(const char* method, const Sets& more = {}) {
  return With({{"XDOMAIN.DISCRETIZATIONMETHOD", method}}, more);
}
// Both orders from the domain, as the collocation edge cases state them.
const Sets kSecondOrder = {{"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}, {"INTEGRALS", "idx"}};

TEST_F(Distribution1DRev, CountsAndBuildsTheEquationsOfEachMethod) {
  // Non-zeros count every appearance of a variable, mesh size included, and repeats are not
  // merged. BFD1 unsmoothed has 1 for IDX(0), 16 first-derivative equations of 4 terms, 7
  // second-derivative equations of 5 and 8 integrals of 4: 1 + 64 + 35 + 32 = 132. Smoothed, an
  // inner node is one equation of 10 terms, so 2 x 4 + 7 x 10 = 78.
  const CountCase cases[] = {
      // One section of 8 intervals: the first-order sums of the statement tables.
      {"BFD1", Method("BFD1", kBoth), 25, 132, 32, {{1, 1}, {2, 131}}, {{1, 1}, {2, 31}}},
      {"bfd1 in lower case", Method("bfd1", kBoth), 25, 132, 32, {{2, 131}}, {}},
      // An earlier method's inner points leave the first-order differences as they are.
      {"BFD1 after OCFE3", Method("BFD1", With(kBoth, {{"XDOMAIN.NUMPOLYPOINTS", "2"}})), 25, 132, 32, {}, {}},
      {"UBFD4", Method("UBFD4", kBoth), 25, 202, 30, {{1, 1}, {8, 201}}, {{8, 29}}},
      {"CFD4", Method("CFD4", kBoth), 25, 164, 25, {{7, 163}}, {{7, 24}}},
      // Smoothed: each pair is one equation whose terms are all counted.
      {"BFD1 smoothed", Method("BFD1", {{"HIGHESTORDERXDERIVATIVEUSED", "1"}}), 9, 78, 9, {{2, 78}}, {{2, 9}}},
      {"UBFD4 smoothed", Method("UBFD4", {{"HIGHESTORDERXDERIVATIVEUSED", "1"}}), 9, 106, 9, {{8, 106}}, {{8, 9}}},
      // Only block A, then the blocks that the order and integrals add, over three sections.
      {"FFD1 three sections", Method("FFD1", {{"XDOMAIN.NUMSECTIONS", "3"}}), 25, 100, 25, {{4, 100}}, {}},
      {"FFD1 three sections, both orders", Method("FFD1", {{"XDOMAIN.NUMSECTIONS", "3"}, {"HIGHESTORDERXDERIVATIVEUSED", "2"}}),
       25 + 21 + 2, 100 + 105 + 8, 48, {}, {}},
      // Block A: 5 + 9 + 5 x 10 + 9 + 5 in section 1, less its first node in section 2; seven
      // conditions a section, each opening two equations.
      {"BFD2 two sections", Method("BFD2", With(kBoth, {{"XDOMAIN.NUMSECTIONS", "2"}})), 1 + 17 + 15 + 16,
       1 + (78 + 73) + (14 + 1) * 5 + 16 * 5, 1 + 17 + 2 * 7 + 15 + 16, {}, {}},
      {"FFD2", Method("FFD2", kBoth), 1 + 9 + 7 + 8, 1 + 5 + 6 * 5 + 4 + 5 + 35 + 40, 25, {{5, 119}}, {}},
      {"CFD2", Method("CFD2", kBoth), 25, 1 + 5 + 7 * 4 + 5 + 35 + 40, 25, {{6, 113}}, {}},
      {"CFD4 two sections", Method("CFD4", With(kBoth, {{"XDOMAIN.NUMSECTIONS", "2"}})), 1 + 17 + 15 + 16,
       1 + 2 * 58 - 7 + 14 * 7 + 7 + 16 * 7, 49, {}, {}},
      // Collocation: one OCFE2 element of two intervals, first derivatives only.
      {"OCFE2 one element", Method("OCFE2", {{"XDOMAIN.SPACINGPREFERENCE", "0.5"}}), 3, 14, 3, {{9, 14}}, {{9, 3}}},
      // E elements with both orders and integrals: 1 + E(P+1), EP + E - 1 and E(P+1).
      {"OCFE3, 3 elements", Method("OCFE3", kSecondOrder), 1 + 10 + 8 + 9, 1 + 27 * 6, 28, {{10, 162}}, {{10, 27}}},
      {"OCFE4, 2 elements", Method("OCFE4", kSecondOrder), 1 + 9 + 7 + 8, 1 + 24 * 7 - 2, 25, {{11, 166}}, {}},
      {"OCFE4, 4 elements in 2 sections", Method("OCFE4", With(kSecondOrder, {{"XDOMAIN.NUMSECTIONS", "2"}})),
       1 + 17 + 15 + 16, 1 + 48 * 7 - 4, 49, {}, {}},
      // The second derivatives without the continuity equations when the own order is 1.
      {"OCFE2, used order 2 without continuity", Method("OCFE2", {{"HIGHESTORDERXDERIVATIVEUSED", "2"}}),
       1 + 8 + 4, 14 + 3 * 9 + 4 * 5, 13, {}, {}},
      {"OCFE3 with nothing asked", Method("ocfe3", {{"HIGHESTORDERXDERIVATIVEUSED", "0"}}), 0, 0, 0, {}, {}},
      {"UBFD4 integrals only", Method("UBFD4", {{"HIGHESTORDERXDERIVATIVEUSED", "0"}, {"INTEGRALS", "idx"}}), 9,
       1 + 56, 9, {}, {}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<M> h(Options(c.sets));
    ASSERT_EQ(h.Problems(), Texts{});
    const M& m = *h;
    // The model's own count, the host's counting pass and the host's building pass must give one
    // number. If the passes disagreed, the space laid out from the count would not fit the
    // equations built.
    EXPECT_EQ(m.LocalEqnCount(), c.counted);
    EXPECT_EQ(h.top().counted, c.counted);
    EXPECT_EQ(h.top().built, c.counted);
    // The non-zeros are taken twice, once by summing the groups found in the built equations and
    // once from the model's total, so a term missed by one of the two shows up.
    EXPECT_EQ(Sum(OwnNonZerosByGroup(m, m.GroupBase())), c.nonZeros);
    EXPECT_EQ(m.LocalNZCount(), c.nonZeros);
    EXPECT_EQ(static_cast<int>(m.Equations().size()), c.opened);
    const auto byGroup = OwnNonZerosByGroup(m, m.GroupBase());
    // A group that built nothing has no entry in the map, so its absence is read as 0; calling
    // at() on it directly would throw.
    for (const auto& [group, n] : c.groupNonZeros) EXPECT_EQ(byGroup.count(group) ? byGroup.at(group) : 0, n) << group;
    for (const auto& [group, n] : c.groupOpened) EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + group), n) << group;
  }
}

// The node of each opened equation of one name, in order: the node of its DDX, D2DX2 or IDX term.
std::vector<std::string> Heads(const M& m, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& e : m.Equations())
    if (e.equation->Name() == name)
      for (std::size_t k = e.begin; k < e.end; ++k)
        if (m.Tokens()[k].kind == VQ_Token::Var) {
          // The cast is valid because the token's kind was just tested to be Var.
          const std::string path = static_cast<const VQ_VarParam*>(m.Tokens()[k].p)->Path();
          // Calling rfind with position 0 is a prefix test. Mesh sizes are not filtered out, so
          // the result is the node wanted just as long as the derivative or integral comes before
          // the mesh size in the stream, as it does in D * h.
          if (path.rfind("VALUE", 0) != 0 && path.rfind("DIRECTION", 0) != 0) {
            out.push_back(path);
            // Leaves the token loop and not the equation loop, so an equation gives at most one
            // entry. One with no such variable gives none, and an expected empty list means that
            // the statement was not opened with a node at all.
            break;
          }
        }
  return out;
}

// Where short ranges and section joints put each statement.
TEST_F(Distribution1DRev, PlacesEachStatementOnItsNodes) {
  struct Case {
    const char* label;
    Sets sets;
    std::vector<std::pair<std::string, Texts>> heads;
  };
  // Two intervals leave FFD2 no node for VQ_Eqn32. With four, node 2 is the single node having two
  // neighbours on both sides, so CFD4's central formula lands there alone. At a BFD1 joint the
  // node belongs to the section that ends there: VQ_Eqn2 appears at node 0 and not at 8 or 16, and
  // VQ_Eqn8 adds the condition that joins the sections. For OCFE2 the even nodes are element ends
  // and the odd ones their midpoints.
  const Case cases[] = {
      {"FFD2 of two intervals", Method("FFD2", {{"XDOMAIN.SPACINGPREFERENCE", "0.5"}}),
       {{"VQ_Eqn31", {"DDX(0)"}}, {"VQ_Eqn32", {}}, {"VQ_Eqn33", {"DDX(1)"}}, {"VQ_Eqn34", {"DDX(2)"}}}},
      {"CFD4 of four intervals", Method("CFD4", With(kBoth, {{"XDOMAIN.SPACINGPREFERENCE", "0.25"}})),
       {{"VQ_Eqn48", {"DDX(2)"}}, {"VQ_Eqn52", {"D2DX2(2)"}}, {"VQ_Eqn55", {"IDX(1)"}}, {"VQ_Eqn58", {"IDX(4)"}}}},
      {"UBFD4 of eight intervals", Method("UBFD4", kBoth),
       {{"VQ_Eqn65", {"DDX(3)", "DDX(4)", "DDX(5)"}}, {"VQ_Eqn68", {"DDX(6)"}}, {"VQ_Eqn74", {"D2DX2(3)", "D2DX2(4)", "D2DX2(5)", "D2DX2(6)", "D2DX2(7)"}}}},
      {"BFD1 joints", Method("BFD1", {{"XDOMAIN.NUMSECTIONS", "3"}, {"HIGHESTORDERXDERIVATIVEUSED", "2"}}),
       {{"VQ_Eqn2", {"DDX(0)"}}, {"VQ_Eqn6", {"DDX(8)", "DDX(16)", "DDX(24)"}}, {"VQ_Eqn8", {"DDX(8)", "DDX(16)"}}}},
      {"OCFE2 continuity", Method("OCFE2", With(kSecondOrder, {{"XDOMAIN.NUMSECTIONS", "2"}})),
       {{"VQ_Eqn80", {"DDX(0)"}}, {"VQ_Eqn83", {"DDX(2)", "DDX(4)", "DDX(6)", "DDX(8)", "DDX(10)", "DDX(12)", "DDX(14)"}},
        {"VQ_Eqn84", {"D2DX2(1)", "D2DX2(3)", "D2DX2(5)", "D2DX2(7)", "D2DX2(9)", "D2DX2(11)", "D2DX2(13)", "D2DX2(15)"}},
        {"VQ_Eqn86", {"IDX(2)", "IDX(4)", "IDX(6)", "IDX(8)", "IDX(10)", "IDX(12)", "IDX(14)", "IDX(16)"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<M> h(Options(c.sets));
    ASSERT_EQ(h.Problems(), Texts{});
    for (const auto& [name, heads] : c.heads) EXPECT_EQ(Heads(*h, name), heads) << name;
  }
}

// Expected streams, written out in prefix form.
Toks Cat(std::initializer_list<Toks> parts) {
  Toks out;
  for (const Toks& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Grouping is part of what is compared: Sub(a, Add(b, c)) and Sub(Sub(a, b), c) have equal values
// but different tokens. An expected stream must follow the nesting of the equation as built, not a
// form that is merely equivalent.
Toks Add(const Toks& a, const Toks& b) { return Cat({{Op(19)}, a, b}); }
Toks Sub(const Toks& a, const Toks& b) { return Cat({{Op(20)}, a, b}); }
Toks Mul(const Toks& a, const Toks& b) { return Cat({{Op(21)}, a, b}); }
Toks Div(const Toks& a, const Toks& b) { return Cat({{Op(22)}, a, b}); }
Toks Neg(const Toks& a) { return Cat({{Op(15)}, a}); }
Toks Sq(const Toks& a) { return Cat({{Op(40)}, a}); }
// Integer and real constants are different tokens, so I_(4) does not match R_(4.0). The difference
// formulas below carry integer weights, the collocation ones real weights.
Toks I_(int i) { return {Int(i)}; }
Toks R_(double x) { return {Real(x)}; }

// The terms of a built distribution, section 1's mesh size as h.
struct Terms {
  // A reference, so a Terms must not outlive the hosted model that it reads.
  M& m;
  Toks V(int i) const { return {Var((*m.VALUE)(i))}; }
  Toks D(int i) const { return {Var(m.DDX(i))}; }
  Toks D2(int i) const { return {Var(m.D2DX2(i))}; }
  Toks X(int i) const { return {Var(m.IDX(i))}; }
  Toks Dir(int i) const { return {Var(m.DIRECTION(i))}; }
  Toks h() const { return {Var((*(*m.XDOMAIN).SECTION)(1).MESHSIZE)}; }
};

struct GoldenCase {
  Sets sets;
  const char* name;
  // The occurrence is counted from 0 among the equations of that name, not by node: number 2 of
  // VQ_Eqn4 is node 3, because the inner nodes begin at 1. The group is relative to GroupBase.
  int nth, group;
  // A plain function pointer, so the lambdas below may not capture anything; all that they need
  // comes in through Terms.
  Toks (*tokens)(const Terms& t);
};

TEST_F(Distribution1DRev, BuildsTheStreamsTokenForToken) {
  const GoldenCase cases[] = {
      {{}, "VQ_Eqn2", 0, 2, [](const Terms& t) { return Add(Mul(t.D(0), t.h()), Sub(t.V(0), t.V(1))); }},
      {{}, "VQ_Eqn3", 0, 2,
       [](const Terms& t) {
         // The direction works as a weight between two differences. At 1 the second half vanishes
         // and the rest gives D(1) h = V(1) - V(0), the backward form; at 0 it gives D(1) h = V(2)
         // - V(1), the forward form. Values between blend the two.
         return Neg(Add(Mul(t.Dir(1), Sub(Sub(t.V(1), Mul(t.D(1), t.h())), t.V(0))),
                        Mul(Sub(I_(1), t.Dir(1)), Sub(Sub(t.V(2), Mul(t.D(1), t.h())), t.V(1)))));
       }},
      {{{"XDOMAIN.USESMOOTHING", "No"}}, "VQ_Eqn4", 2, 2,
       [](const Terms& t) { return Add(t.V(2), Sub(Mul(t.D(3), t.h()), t.V(3))); }},
      {{{"XDOMAIN.USESMOOTHING", "No"}}, "VQ_Eqn5", 2, 2,
       [](const Terms& t) { return Add(t.V(3), Sub(Mul(t.D(3), t.h()), t.V(4))); }},
      {{{"INTEGRALS", "idx"}}, "VQ_Eqn1", 0, 1, [](const Terms& t) { return Cat({{Op(1)}, t.X(0)}); }},
      {{{"INTEGRALS", "idx"}}, "VQ_Eqn9", 3, 2,
       [](const Terms& t) { return Sub(t.X(4), Mul(t.h(), Add(Mul(R_(0.5), t.V(3)), Mul(R_(0.5), t.V(4))))); }},
      {Method("FFD2"), "VQ_Eqn31", 0, 5,
       [](const Terms& t) {
         // Solved for the derivative this is D(0) = (-3 V(0) + 4 V(1) - V(2)) / 2h, a one-sided
         // form for a node with nothing before it. The -3 is a single negative constant, not a
         // negated 3.
         return Add(Mul(I_(2), Mul(t.D(0), t.h())), Sub(t.V(2), Add(Mul(I_(-3), t.V(0)), Mul(I_(4), t.V(1)))));
       }},
      {Method("BFD2", {{"XDOMAIN.USESMOOTHING", "No"}}), "VQ_Eqn15", 0, 3,
       [](const Terms& t) {
         // Zero here means 2h D(2) = V(0) - 4 V(1) + 3 V(2), which looks two nodes back; node 2 is
         // the first inner node where that is possible.
         return Neg(Add(Sub(Sub(t.V(0), Mul(I_(2), Mul(t.D(2), t.h()))), Mul(I_(4), t.V(1))), Mul(I_(3), t.V(2))));
       }},
      {Method("CFD2", {{"INTEGRALS", "idx"}}), "VQ_Eqn44", 1, 6,
       [](const Terms& t) {
         // The integral covers one interval, from node 2 to node 3, though the formula reads node
         // 4 as well: X(3) = h/12 (5 V(2) + 8 V(3) - V(4)). For a constant value of 1 the weights
         // add up to 12 and X(3) is h.
         return Add(Div(t.X(3), Mul(R_(0.08333333333333333), t.h())),
                    Sub(t.V(4), Add(Mul(I_(5), t.V(2)), Mul(I_(8), t.V(3)))));
       }},
      {Method("CFD2", {{"HIGHESTORDERXDERIVATIVEUSED", "2"}}), "VQ_Eqn42", 0, 6,
       [](const Terms& t) {
         return Sub(Mul(t.D2(1), Sq(t.h())), Add(Sub(t.V(0), Mul(I_(2), t.V(1))), t.V(2)));
       }},
      {Method("UBFD4"), "VQ_Eqn61", 0, 8,
       [](const Terms& t) {
         // The same 24 D(2) h stands in both halves, so it is written once here and put in twice.
         const Toks dh = Mul(I_(24), Mul(t.D(2), t.h()));
         // Node 2 is a special case: the form that reaches three nodes back would need node -1.
         // Direction 1 therefore uses the central weights on nodes 0, 1, 3 and 4, while direction
         // 0 reaches three nodes ahead to node 5.
         return Neg(Add(
             Mul(t.Dir(2), Sub(Add(Sub(Sub(Mul(I_(2), t.V(0)), dh), Mul(I_(16), t.V(1))), Mul(I_(16), t.V(3))),
                               Mul(I_(2), t.V(4)))),
             Mul(Sub(I_(1), t.Dir(2)),
                 Sub(Sub(Add(Sub(Sub(Mul(I_(2), t.V(5)), dh), Mul(I_(12), t.V(4))), Mul(I_(36), t.V(3))),
                         Mul(I_(20), t.V(2))),
                     Mul(I_(6), t.V(1))))));
       }},
      {Method("UBFD4"), "VQ_Eqn64", 0, 8,
       [](const Terms& t) {
         const Toks dh = Mul(I_(24), Mul(t.D(3), t.h()));
         // From node 3 on, both directions have their full reach, nodes 0 to 4 for direction 1 and
         // 2 to 6 for direction 0. The weight here begins with a real 1.0 where VQ_Eqn61 has an
         // integer 1, and the comparison keeps them apart.
         return Neg(Add(
             Mul(t.Dir(3), Add(Add(Sub(Sub(Mul(I_(12), t.V(1)), Add(dh, Mul(I_(2), t.V(0)))), Mul(I_(36), t.V(2))),
                                   Mul(I_(20), t.V(3))),
                               Mul(I_(6), t.V(4)))),
             Mul(Sub(R_(1.0), t.Dir(3)),
                 Sub(Sub(Add(Sub(Sub(Mul(I_(2), t.V(6)), dh), Mul(I_(12), t.V(5))), Mul(I_(36), t.V(4))),
                         Mul(I_(20), t.V(3))),
                     Mul(I_(6), t.V(2))))));
       }},
      {Method("UBFD4", {{"INTEGRALS", "idx"}}), "VQ_Eqn76", 1, 8,
       [](const Terms& t) {
         // The factor is 1/720 and the weights add up to it: 251 + 646 - 264 + 106 - 19 = 720, so
         // a constant value of 1 gives X(5) = h.
         return Sub(t.X(5), Mul(R_(0.001388888888888889),
                                Mul(t.h(), Sub(Add(Sub(Add(Mul(I_(251), t.V(4)), Mul(I_(646), t.V(5))),
                                                       Mul(I_(264), t.V(6))),
                                                   Mul(I_(106), t.V(7))),
                                               Mul(I_(19), t.V(8))))));
       }},
      {Method("CFD4", {{"HIGHESTORDERXDERIVATIVEUSED", "2"}}), "VQ_Eqn51", 0, 7,
       [](const Terms& t) {
         // Node 1 has one neighbour before it, so the formula leans forward to node 4. The values
         // 0, 1, 4, 9, 16 check it: -20 + 24 + 36 - 16 = 24, which is 12 times their second
         // derivative of 2.
         return Add(Mul(I_(12), Mul(t.D2(1), Sq(t.h()))),
                    Sub(t.V(4), Add(Add(Sub(Mul(I_(11), t.V(0)), Mul(I_(20), t.V(1))), Mul(I_(6), t.V(2))),
                                    Mul(I_(4), t.V(3)))));
       }},
      {Method("OCFE2"), "VQ_Eqn80", 0, 9,
       [](const Terms& t) {
         // The weights are those of FFD2 at node 0 without the factor 2, because the mesh size
         // here spans a whole element of two node steps.
         return Add(Mul(t.D(0), t.h()), Sub(t.V(2), Add(Mul(R_(-3.0), t.V(0)), Mul(R_(4.0), t.V(1)))));
       }},
      {Method("OCFE2"), "VQ_Eqn81", 1, 9,
       [](const Terms& t) { return Add(Mul(t.D(3), t.h()), Sub(t.V(2), t.V(4))); }},
      {Method("OCFE2", {{"INTEGRALS", "idx"}}), "VQ_Eqn86", 0, 9,
       [](const Terms& t) {
         // The weights add up to 0.5 and not 1: IDX(2) covers the half element from its midpoint,
         // node 1, to its end, node 2.
         return Sub(t.X(2), Mul(t.h(), Add(Add(Mul(R_(-0.04166), t.V(0)), Mul(R_(0.33333), t.V(1))),
                                           Mul(R_(0.20833), t.V(2)))));
       }},
      {Method("OCFE2", {{"HIGHESTORDERXDERIVATIVEUSED", "2"}}), "VQ_Eqn84", 0, 9,
       [](const Terms& t) {
         // The node step is h/2, so the usual weights 1, -2, 1 are multiplied by 4.
         return Sub(Mul(t.D2(1), Sq(t.h())),
                    Add(Sub(Mul(R_(4.0), t.V(0)), Mul(R_(8.0), t.V(1))), Mul(R_(4.0), t.V(2))));
       }},
      {Method("OCFE3"), "VQ_Eqn90", 0, 10,
       [](const Terms& t) {
         return Sub(Mul(t.D(3), t.h()),
                    Add(Sub(Sub(Mul(R_(2.19615), t.V(1)), t.V(0)), Mul(R_(8.19615), t.V(2))), Mul(R_(7.0), t.V(3))));
       }},
      {Method("OCFE3", {{"HIGHESTORDERXDERIVATIVEUSED", "2"}}), "VQ_Eqn92", 0, 10,
       [](const Terms& t) {
         return Add(Mul(t.D2(1), Sq(t.h())),
                    Sub(Mul(R_(4.3923), t.V(3)),
                        Add(Sub(Mul(R_(16.3923), t.V(0)), Mul(R_(24.0), t.V(1))), Mul(R_(12.0), t.V(2)))));
       }},
      {Method("OCFE4"), "VQ_Eqn99", 0, 11,
       [](const Terms& t) {
         // At the element's midpoint the value there has weight 0 and is left out. That makes six
         // terms where the other OCFE4 equations have seven, hence the small subtractions in the
         // OCFE4 rows of the count table.
         return Add(Mul(t.D(2), t.h()),
                    Sub(Mul(R_(1.5), t.V(4)),
                        Add(Sub(Mul(R_(1.5), t.V(0)), Mul(R_(3.22749), t.V(1))), Mul(R_(3.22749), t.V(3)))));
       }},
      {Method("OCFE4"), "VQ_Eqn101", 1, 11,
       [](const Terms& t) {
         // Occurrence 1 is the second element, so its five nodes are 4 to 8 and the derivative
         // stands at its last node. The weights add up to zero, as they must for a constant value
         // to have no slope.
         return Sub(Mul(t.D(8), t.h()),
                    Add(Sub(Add(Sub(t.V(4), Mul(R_(1.87836), t.V(5))), Mul(R_(2.66667), t.V(6))),
                            Mul(R_(14.78831), t.V(7))),
                        Mul(R_(13.0), t.V(8))));
       }},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets) + " " + c.name);
    Hosted<M> h(Options(c.sets));
    ASSERT_EQ(h.Problems(), Texts{});
    M& m = *h;
    const VQ_RecordedEquation* e = FindEquation(m, c.name, c.nth);
    // An equation that was not opened comes back as null, so this has to stop before the pointer
    // is used.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->equation->Group(), m.GroupBase() + c.group);
    EXPECT_EQ(Tokens(m, e->begin, e->end), c.tokens(Terms{m}));
  }
}

TEST_F(Distribution1DRev, ChoosesItsRunTimeConditionsByDirection) {
  Hosted<M> h(Options(Method("UBFD4", {{"XDOMAIN.USESMOOTHING", "No"}})));
  ASSERT_EQ(h.Problems(), Texts{});
  M& m = *h;
  // Five conditions for nodes 2 to 6: the first and last have statements of their own because the
  // full reach does not fit there, and the middle one repeats. Nodes 1 and 7 have no condition.
  EXPECT_EQ(ConditionalLabels(m), (Texts{"VQ_If51/1", "VQ_If53/1", "VQ_If53/1", "VQ_If53/1", "VQ_If55/1"}));
  for (std::size_t k = 0; k < m.Conditionals().size(); ++k) {
    const VQ_RecordedConditional& c = m.Conditionals()[k];
    const int node = static_cast<int>(k) + 2;
    EXPECT_EQ(Tokens(m, c.begin, c.end), (Toks{Op(11), Var(m.DIRECTION(node)), Int(0)})) << node;
    // Both branches share one equation index.
    const std::string names[][2] = {{"VQ_Eqn62", "VQ_Eqn63"}, {"VQ_Eqn65", "VQ_Eqn66"}, {"VQ_Eqn68", "VQ_Eqn69"}};
    // Maps the condition to its pair of branches: 0 is node 2, 1 to 3 are nodes 3 to 5, and 4 is
    // node 6. The occurrence below starts again at 0 within the middle pair, so k = 3 is node 5
    // and occurrence 2.
    const auto& pair = names[k == 0 ? 0 : k < 4 ? 1 : 2];
    const int nth = k >= 1 && k < 4 ? static_cast<int>(k) - 1 : 0;
    EXPECT_EQ(FindEquation(m, pair[0], nth)->equation->Index(), c.first);
    EXPECT_EQ(FindEquation(m, pair[1], nth)->equation->Index(), c.first);
  }
}

// Every equation of every method holds for values of a polynomial its formulas are exact for: a
// line for the first-order differences, a parabola for the others, at the exact node positions
// (collocation nodes at the Gauss points), within the five decimals of the collocation weights.
TEST_F(Distribution1DRev, EveryEquationHoldsForAPolynomialOfItsOrder) {
  // This local type hides the function Method inside the test, which is why the settings are
  // written out in full below.
  struct Method {
    const char* name;
    std::vector<double> at;  // positions of an element's nodes before its last, as fractions of it
  };
  const double r3 = std::sqrt(3.0), r15 = std::sqrt(15.0);
  const Method methods[] = {{"BFD1", {0}},  {"FFD1", {0}},  {"BFD2", {0}},
                            {"FFD2", {0}},  {"CFD2", {0}},  {"CFD4", {0}},
                            {"UBFD4", {0}}, {"OCFE2", {0, 0.5}}, {"OCFE3", {0, (3 - r3) / 6, (3 + r3) / 6}},
                            {"OCFE4", {0, (5 - r15) / 10, 0.5, (5 + r15) / 10}}};
  for (const Method& method : methods) {
    // Both forms are needed. The direction keeps its value of 1, so a smoothed equation multiplies
    // its other half by 0; without smoothing each branch is an opened equation and is evaluated in
    // its own right.
    for (const char* smoothing : {"Yes", "No"}) {
      SCOPED_TRACE(std::string(method.name) + " smoothing " + smoothing);
      Hosted<M> h(Options({{"XDOMAIN.DISCRETIZATIONMETHOD", method.name}, {"XDOMAIN.NUMSECTIONS", "2"},
                           {"XDOMAIN.HIGHESTORDERDERIVATIVE", "2"}, {"INTEGRALS", "idx"},
                           {"XDOMAIN.USESMOOTHING", smoothing}}));
      ASSERT_EQ(h.Problems(), Texts{});
      M& m = *h;
      // Among these names a 1 occurs in BFD1 and FFD1 alone. For them c is 0 and the values follow
      // 1 + 2x; for the rest they follow 1 + 2x + 3x², whose second derivative is 6.
      const bool line = std::string(method.name).find('1') != std::string::npos;
      const double c = line ? 0.0 : 3.0;
      auto q = [&](double x) { return 1 + 2 * x + c * x * x; };
      auto integral = [&](double x) { return x + x * x + c / 3 * x * x * x; };
      // Collocation elements span the mesh size; a difference's node steps are the mesh size.
      const std::size_t k = method.at.size();
      const double h0 = (*(*m.XDOMAIN).SECTION)(1).MESHSIZE.v();
      // Whole division finds the element and the remainder the place within it. For OCFE3, node 4
      // is element 1, place 1: (1 + 0.2113) h0. A difference method has one place an element, so x
      // is j times h0.
      auto x = [&](int j) { return (static_cast<double>(j / static_cast<int>(k)) + method.at[j % k]) * h0; };
      const int end = (*m.XDOMAIN).ENDNODE.v();
      // Section 1's mesh size is used for both sections. Reaching 1 at the last node confirms that
      // this holds and that the node count fits the positions.
      ASSERT_NEAR(x(end), 1.0, 1e-12);
      for (int j = 0; j <= end; ++j) {
        UserSets((*m.VALUE)(j), q(x(j)));
        UserSets(m.DDX(j), 2 + 2 * c * x(j));
        // An integral variable holds the part since the previous node, not the running total, so
        // it is set from a difference of two antiderivative values.
        UserSets(m.IDX(j), j == 0 ? 0.0 : integral(x(j)) - integral(x(j - 1)));
      }
      // Goes through the set and not all the nodes, because second derivatives do not exist at the
      // outer ends or, for the difference methods, at the joint.
      for (int j : Members(m.VQ_D2DX2_SET1.v())) UserSets(m.D2DX2(j), 2 * c);
      // Guards against passing on nothing: with too few equations the loop below would prove
      // little.
      ASSERT_GT(m.Equations().size(), 40u);
      for (std::size_t e = 0; e < m.Equations().size(); ++e) {
        const VQ_Evaluation v = VQ_EvaluateEquation(m, e);
        // The values reach 6 at x = 1, so weights rounded to five decimals leave small residuals,
        // well under this bound, while a wrong weight or node would stand out.
        EXPECT_NEAR(v.value, 0.0, 1e-3) << m.Equations()[e].equation->Name();
      }
    }
  }
}

// Sections too short for the method's reach: both passes refuse, naming method and section, and
// nothing is built. Four intervals are enough for CFD4.
TEST_F(Distribution1DRev, RefusesSectionsTooShortForTheMethod) {
  // In the third case the domain has 8 intervals, enough for UBFD4 in total, but two sections
  // share them and each has 4. The limit applies to a section, not to the domain.
  const std::pair<Sets, const char*> cases[] = {
      {Method("BFD2", {{"XDOMAIN.SPACINGPREFERENCE", "0.5"}}), "method BFD2 needs at least 4 intervals in a section, and section 1 has 2"},
      {Method("UBFD4", {{"XDOMAIN.SPACINGPREFERENCE", "0.25"}}), "method UBFD4 needs at least 8 intervals in a section, and section 1 has 4"},
      {Method("UBFD4", {{"XDOMAIN.NUMSECTIONS", "2"}, {"XDOMAIN.SPACINGPREFERENCE", "0.125"}}), "section 1 has 4"},
  };
  for (const auto& [sets, error] : cases) {
    SCOPED_TRACE(error);
    Hosted<M> h(Options(With(sets, {{"INTEGRALS", "idx"}})));
    const M& m = *h;
    // A refusal is reported as a negative count, so a caller must test the sign before using the
    // number.
    EXPECT_LT(h.top().counted, 0);
    EXPECT_LT(h.top().built, 0);
    EXPECT_TRUE(m.Equations().empty());
    EXPECT_TRUE(ErrorMentions(m, error)) << ::testing::PrintToString(m.Errors());
  }
  Hosted<M> four(Options(Method("CFD4", {{"XDOMAIN.SPACINGPREFERENCE", "0.25"}})));
  EXPECT_EQ(four.Problems(), Texts{});
  // One first-derivative equation for each of the nodes 0 to 4.
  EXPECT_EQ(four.top().counted, 5);
}

// A holder that has no domain for its distribution's XDOMAIN.
#define VQ_DISTHOLDER_MEMBERS(ROW) ROW(MEMBER, M, DIST, nullptr)
// Assigns nothing and states no equations, so a failure seen in the test comes from the
// distribution it holds.
class VQ_DISTHOLDER : public VQ_Frame<VQ_DISTHOLDER, VQ_GENERICMODEL> {
  VQ_CONTAINER(VQ_DISTHOLDER, "Model", "DISTHOLDER", VQ_DISTHOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

TEST_F(Distribution1DRev, ADomainItCannotReachIsAClearErrorInEveryPass) {
  VQ_DISTHOLDER holder;
  M& m = holder.DIST;
  // Dimensions are set and a round is begun by hand, because no host drives this model; the
  // assignment call below is thereby stopped by the missing domain.
  m.SetDims();
  vq_runtime::BeginRound();
  try {
    // Assignments report the missing domain by throwing, whereas the two equation passes below
    // return a negative number and leave a message in Errors(). The failure line after this call
    // is reached when nothing is thrown.
    m.ExecuteAssignments(1, 0);
    ADD_FAILURE() << "assigned";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("XDOMAIN"), std::string::npos) << e.what();
  }
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "external XDOMAIN is not bound")) << ::testing::PrintToString(m.Errors());
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(m.Equations().empty());
}

TEST_F(Distribution1DRev, RunsInTheDriverOnItsDefaultDomain) {
  for (const char* name : {"DOMAINREV", "LENGTHDOMAINREV", "DISTRIBUTION1DREV"}) {
    const DriverRun r = Driver(name);
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
  }
  const DriverRun r = Driver("DISTRIBUTION1DREV --set XDOMAIN.DISCRETIZATIONMETHOD=OCFE2 --set INTEGRALS=abc,idx");
  ASSERT_EQ(r.status, 0) << r.err;
  // OCFE2 has one inner point, at the middle of the element. The domain's record is printed under
  // the name it has as a member, XDOMAIN.
  EXPECT_NE(r.out.find("XDOMAIN: 11  XDOMAIN.POLYPOINT(1) := 0.5"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("DDX(0) * XDOMAIN.SECTION(1).MESHSIZE"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("VQ_Eqn86"), std::string::npos);
  const DriverRun json = Driver("DISTRIBUTION1DREV --json --set XDOMAIN.DISCRETIZATIONMETHOD=ocfe2");
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"model\": \"XDOMAIN\""), std::string::npos);

  // A zero preference, a zero length and both at once give each domain its least count.
  const std::pair<const char*, const char*> degenerate[] = {
      {"DOMAINREV --set SPACINGPREFERENCE=0", "  44  ENDNODE := 2\n"},
      {"DOMAINREV --set LENGTH=0", "  44  ENDNODE := 2\n"},
      {"DOMAINREV --set LENGTH=0 --set SPACINGPREFERENCE=0", "  44  ENDNODE := 2\n"},
      {"LENGTHDOMAINREV --set SPACINGPREFERENCE=0", "  44  ENDNODE := 2\n"},
      {"DISTRIBUTION1DREV --set XDOMAIN.SPACINGPREFERENCE=0", "XDOMAIN: 44  XDOMAIN.ENDNODE := 2\n"},
      {"DISTRIBUTION1DREV --set XDOMAIN.LENGTH=0 --set XDOMAIN.SPACINGPREFERENCE=0",
       "XDOMAIN: 44  XDOMAIN.ENDNODE := 2\n"},
  };
  for (const auto& [args, record] : degenerate) {
    const DriverRun ran = Driver(args);
    EXPECT_EQ(ran.status, 0) << args << ": " << ran.err;
    EXPECT_NE(ran.out.find(record), std::string::npos) << args;
  }
  // An infinite quotient from a preference that is not zero is refused, the container named once.
  const std::pair<const char*, const char*> infinite[] = {
      {"DOMAINREV --set LENGTH=1e200 --set SPACINGPREFERENCE=1e-200", "DOMAINREV"},
      {"DISTRIBUTION1DREV --set XDOMAIN.LENGTH=1e200 --set XDOMAIN.SPACINGPREFERENCE=1e-200", "XDOMAIN"},
  };
  // The quotient would be 1e400, beyond the range of a double, so it becomes infinite and must be
  // caught before it is turned into a node count. The whole message is compared, which also shows
  // that the container's name is not repeated.
  for (const auto& [args, where] : infinite) {
    const DriverRun bad = Driver(args);
    EXPECT_EQ(bad.status, 3) << args;
    EXPECT_EQ(bad.err, std::string("tarvos: ") + where +
                           ": assignments: NUMSECTIONS, LENGTH and SPACINGPREFERENCE would give more than 1000000 nodes\n");
    // A refused run prints nothing to the normal output, so a reader of it does not get half a
    // result.
    EXPECT_EQ(bad.out, "");
  }

  // With a length of 1, a preference of 1e-9 asks for about a thousand million intervals; the
  // second size limit is passed through the number of sections instead.
  const std::pair<const char*, const char*> refused[] = {
      {"DISTRIBUTION1DREV --set XDOMAIN.DISCRETIZATIONMETHOD=BFD2 --set XDOMAIN.SPACINGPREFERENCE=0.5",
       "method BFD2 needs at least 4 intervals in a section, and section 1 has 2"},
      {"DISTRIBUTION1DREV --set XDOMAIN.SPACINGPREFERENCE=1e-9", "nodes"},
      {"DISTRIBUTION1DREV --set XDOMAIN.NUMSECTIONS=2000000", "nodes"},
  };
  for (const auto& [args, error] : refused) {
    const DriverRun bad = Driver(args);
    EXPECT_EQ(bad.status, 3) << args;
    EXPECT_NE(bad.err.find(error), std::string::npos) << bad.err;
    // Finding the prefix at position 0 means that the message starts with the program's name, with
    // nothing printed before it.
    EXPECT_EQ(bad.err.find("tarvos: "), 0u) << bad.err;
  }
}

}  // namespace distribution1drev_test
}  // namespace
