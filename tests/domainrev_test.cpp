// The reversible domain: registration and identity, the rounding helper, node placement for the
// methods over sections and preferences (degenerate ones computed through), the same-call section
// starts, the first-order methods after a collocation method, and the refusal of absurd sizes.
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/domain/domainrev.h"
#include "relief_cases.h"

extern "C" VQ_Container* LENGTHDOMAINREVFactory();

namespace {
namespace domainrev_test {

using D = VQ_DOMAINREV;
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
class DomainRev : public LeakGuarded {};

std::vector<int> Members(const WVValue& set) {
  std::vector<int> out;
  for (VQ_IntegerSetIter i(set); i.Next();) out.push_back(i.v());
  return out;
}
std::vector<double> Nodes(D& d) {
  std::vector<double> out;
  for (int j = 0; j <= d.ENDNODE.v(); ++j) out.push_back((*d.VALUE)(j).v());
  return out;
}
std::vector<double> Even(int n, double h) {
  std::vector<double> out;
  for (int j = 0; j <= n; ++j) out.push_back(j * h);
  return out;
}
void ExpectNear(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-12) << k;
}

TEST_F(DomainRev, RegistersSetsBeforeTheirArraysAndKnowsItsIdentities) {
  D* made = static_cast<D*>(vq_frame::Create<D>());
  ASSERT_NE(made, nullptr);
  Texts names;
  for (const VQ_Type* t : made->Properties()) names.push_back(t->Name());
  EXPECT_EQ(names, (Texts{"VQ_SECTION_SET1", "SECTION", "LENGTH", "SPACINGPREFERENCE", "VQ_VALUE_SET1", "VALUE",
                          "DISCRETIZATIONMETHOD", "USESMOOTHING", "NUMSECTIONS", "MINNODECOUNT", "NUMPOLYPOINTS",
                          "VQ_POLYPOINT_SET1", "POLYPOINT", "HIGHESTORDERDERIVATIVE", "INTERIOR", "ENDNODE"}));
  EXPECT_STREQ(made->Child("ENDNODE")->Description(), "DO NOT EDIT - Index of the rightmost element in domain");
  EXPECT_EQ(made->Child("MINNODECOUNT")->Description(), nullptr);
  EXPECT_STREQ(made->DISCRETIZATIONMETHOD.v(), "BFD1");
  EXPECT_EQ(made->NUMSECTIONS.v(), 1);
  EXPECT_EQ(made->NUMPOLYPOINTS.v(), 0);
  EXPECT_EQ(made->NUMSECTIONS.VQ_DefaultLOWER()->integer(), 1);
  EXPECT_EQ(made->NUMPOLYPOINTS.VQ_DefaultLOWER()->integer(), 0);
  EXPECT_FALSE(made->ContainerDerivesFrom("Model LENGTHDOMAINREV\tV8.8"));
  EXPECT_TRUE(made->ContainerDerivesFrom("model domainrev\tv8.8"));
  made->Release();

  auto* length = static_cast<VQ_LENGTHDOMAINREV*>(LENGTHDOMAINREVFactory());
  ASSERT_NE(length, nullptr);
  EXPECT_TRUE(length->ContainerDerivesFrom("model lengthdomainrev\tv8.8"));
  EXPECT_TRUE(length->ContainerDerivesFrom("Model DOMAINREV\tV8.8"));
  EXPECT_EQ(length->Properties().size(), 16u);
  length->Release();
}

TEST_F(DomainRev, RoundToIntRoundsHalfAwayFromZeroAndGivesTheSmallestIntOutsideTheRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int> cases[] = {{2.5, 3},       {-2.5, -3},     {2.49, 2},        {-0.4, 0},
                                          {0.0, 0},       {7.0, 7},       {inf, INT_MIN},   {-inf, INT_MIN},
                                          {std::nan(""), INT_MIN},        {1e10, INT_MIN},  {-1e10, INT_MIN}};
  for (const auto& [x, want] : cases) EXPECT_EQ(RoundToInt(x), want) << x;
}

// What the host's rounds leave in one section for each setting.
struct Placement {
  Sets sets;
  int intervals, elements, endNode;
  double mesh;
  std::vector<double> nodes;  // empty: not checked
};

TEST_F(DomainRev, PlacesTheNodesOfOneSectionForEachMethod) {
  const double third = 1.0 / 3.0;
  const Placement cases[] = {
      {{}, 8, 8, 8, 0.125, Even(8, 0.125)},
      {{{"DISCRETIZATIONMETHOD", "OCFE3"}},
       9, 3, 9, third,
       {0, 0.21132 * third, 0.78868 * third, third, third + 0.21132 * third, third + 0.78868 * third, 2 * third,
        2 * third + 0.21132 * third, 2 * third + 0.78868 * third, 1.0}},
      {{{"DISCRETIZATIONMETHOD", "CFD4"}}, 8, 2, 8, 0.125, Even(8, 0.125)},
      {{{"DISCRETIZATIONMETHOD", "UBFD4"}}, 8, 2, 8, 0.125, Even(8, 0.125)},
      {{{"DISCRETIZATIONMETHOD", "BFD2"}}, 8, 4, 8, 0.125, Even(8, 0.125)},
      {{{"DISCRETIZATIONMETHOD", "OCFE2"}}, 8, 4, 8, 0.25, Even(8, 0.125)},
      {{{"DISCRETIZATIONMETHOD", "OCFE4"}},
       8, 2, 8, 0.5,
       {0, 0.1127 * 0.5, 0.25, 0.8873 * 0.5, 0.5, 0.5 + 0.1127 * 0.5, 0.75, 0.5 + 0.8873 * 0.5, 1.0}},
      // A preference longer than the section: the least interval count, unrounded.
      {{{"SPACINGPREFERENCE", "5"}}, 2, 2, 2, 0.5, Even(2, 0.5)},
      {{{"DISCRETIZATIONMETHOD", "CFD4"}, {"SPACINGPREFERENCE", "0.9"}}, 4, 1, 4, 0.25, Even(4, 0.25)},
      {{{"DISCRETIZATIONMETHOD", "OCFE3"}, {"SPACINGPREFERENCE", "3"}}, 3, 1, 3, 1.0, {}},
      // v = 5, 6, 7 with two inner points: rounded up to a multiple of 3.
      {{{"DISCRETIZATIONMETHOD", "OCFE3"}, {"SPACINGPREFERENCE", "0.2"}}, 6, 2, 6, 0.5, {}},
      {{{"DISCRETIZATIONMETHOD", "OCFE3"}, {"SPACINGPREFERENCE", "0.16666666666666666"}}, 6, 2, 6, 0.5, {}},
      {{{"DISCRETIZATIONMETHOD", "OCFE3"}, {"SPACINGPREFERENCE", "0.14285714285714285"}}, 9, 3, 9, third, {}},
      {{{"LENGTH", "2"}, {"SPACINGPREFERENCE", "0.5"}}, 4, 4, 4, 0.5, Even(4, 0.5)},
      // Degenerate settings are computed through to the least count: a zero preference (an
      // infinite quotient), a zero length (its preference zero too: no number), a negative one.
      {{{"SPACINGPREFERENCE", "0"}}, 2, 2, 2, 0.5, Even(2, 0.5)},
      {{{"SPACINGPREFERENCE", "-0"}}, 2, 2, 2, 0.5, Even(2, 0.5)},
      {{{"LENGTH", "0"}}, 2, 2, 2, 0.0, Even(2, 0.0)},
      {{{"LENGTH", "0"}, {"SPACINGPREFERENCE", "0"}}, 2, 2, 2, 0.0, Even(2, 0.0)},
      {{{"LENGTH", "0"}, {"SPACINGPREFERENCE", "0.1"}}, 2, 2, 2, 0.0, Even(2, 0.0)},
      {{{"LENGTH", "-1"}, {"SPACINGPREFERENCE", "0"}}, 2, 2, 2, -0.5, Even(2, -0.5)},
      {{{"DISCRETIZATIONMETHOD", "CFD4"}, {"LENGTH", "0"}}, 4, 1, 4, 0.0, Even(4, 0.0)},
      {{{"DISCRETIZATIONMETHOD", "OCFE3"}, {"SPACINGPREFERENCE", "0"}}, 3, 1, 3, 1.0, {}},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets));
    Hosted<D> h(Options(c.sets));
    ASSERT_EQ(h.Problems(), Texts{});
    D& d = *h;
    VQ_SECTIONDATAMODEL& s = (*d.SECTION)(1);
    EXPECT_EQ(s.INTERVALCOUNT.v(), c.intervals);
    EXPECT_EQ(s.ELEMENTCOUNT.v(), c.elements);
    EXPECT_EQ(s.FIRSTNODE.v(), 0);
    EXPECT_EQ(d.ENDNODE.v(), c.endNode);
    EXPECT_NEAR(s.MESHSIZE.v(), c.mesh, 1e-12);
    EXPECT_NEAR((*s.SECTIONSPACING).v(), s.SECTIONLENGTH.v() / c.intervals, 1e-15);
    EXPECT_EQ(Members(d.INTERIOR.v()), Range(1, c.endNode - 1));
    EXPECT_EQ(Members(d.VQ_VALUE_SET1.v()), Range(0, c.endNode));
    if (!c.nodes.empty()) ExpectNear(Nodes(d), c.nodes);
    EXPECT_EQ(h.top().counted, 0);
    EXPECT_EQ(d.LocalEqnCount(), 0);
    EXPECT_EQ(d.LocalNZCount(), 0);
  }
}

TEST_F(DomainRev, TheInnerPointsAreTheExactDecimalsOfEachMethod) {
  const std::pair<const char*, std::vector<double>> cases[] = {
      {"BFD1", {}},         {"FFD1", {}},
      {"BFD2", {0.5}},      {"FFD2", {0.5}},     {"CFD2", {0.5}},  {"OCFE2", {0.5}},
      {"OCFE3", {0.21132, 0.78868}},            {"OCFE4", {0.1127, 0.5, 0.8873}},
      {"CFD4", {0.25, 0.5, 0.75}},              {"UBFD4", {0.25, 0.5, 0.75}}};
  for (const auto& [method, points] : cases) {
    SCOPED_TRACE(method);
    Hosted<D> h(Options({{"DISCRETIZATIONMETHOD", method}}));
    ASSERT_EQ(h.Problems(), Texts{});
    D& d = *h;
    ASSERT_EQ(d.NUMPOLYPOINTS.v(), static_cast<int>(points.size()));
    for (std::size_t k = 0; k < points.size(); ++k) EXPECT_EQ(d.POLYPOINT(static_cast<int>(k) + 1).v(), points[k]);
    const bool four = std::string(method) == "CFD4" || std::string(method) == "UBFD4" || std::string(method) == "OCFE4";
    EXPECT_EQ(d.MINNODECOUNT.v(), four ? 4 : std::string(method) == "OCFE3" ? 3 : 2);
  }
}

// Sections share their end nodes; with first derivatives only the joins are interior, with
// second derivatives neither the joins nor (for collocation) the element ends are.
TEST_F(DomainRev, TwoSectionsShareAJoinThatTheOrderKeepsInOrOutOfTheInterior) {
  struct Case {
    Sets sets;
    std::vector<int> interior;
  };
  const Case cases[] = {
      {{{"NUMSECTIONS", "2"}}, Range(1, 15)},
      {{{"NUMSECTIONS", "2"}, {"HIGHESTORDERDERIVATIVE", "2"}}, Join({Range(1, 7), Range(9, 15)})},
      {{{"NUMSECTIONS", "2"}, {"HIGHESTORDERDERIVATIVE", "2"}, {"DISCRETIZATIONMETHOD", "OCFE2"}},
       {1, 3, 5, 7, 9, 11, 13, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets));
    Hosted<D> h(Options(c.sets));
    ASSERT_EQ(h.Problems(), Texts{});
    D& d = *h;
    EXPECT_EQ((*(*d.SECTION)(1).SECTIONSTART).v(), 0.0);
    EXPECT_EQ((*(*d.SECTION)(2).SECTIONSTART).v(), 0.5);
    EXPECT_EQ((*d.SECTION)(1).SECTIONLENGTH.v(), 0.5);
    EXPECT_EQ((*d.SECTION)(2).SECTIONLENGTH.v(), 0.5);
    EXPECT_EQ((*d.SECTION)(2).FIRSTNODE.v(), 8);
    EXPECT_EQ(d.ENDNODE.v(), 16);
    EXPECT_EQ(Members(d.INTERIOR.v()), c.interior);
    ExpectNear(Nodes(d), Even(16, 0.0625));
  }
}

// The first round already takes each section's length from the starts of the same call, and a
// first-order difference after a collocation method places its nodes one spacing apart; it does not
// assign NUMPOLYPOINTS, whose earlier count is withdrawn back to the default 0.
TEST_F(DomainRev, OneRoundGivesTheLengthsOfThisCallAndFirstOrderIgnoresEarlierInnerPoints) {
  D d;
  UserOptions(d, {{"DISCRETIZATIONMETHOD", "OCFE3"}});
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value four(4, 0u);
    d.NUMSECTIONS.VALUE().Assign(&four);
  }
  AssignOnly(d);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ((*d.SECTION)(i).SECTIONLENGTH.v(), 0.25) << i;
  AssignOnly(d);
  EXPECT_EQ(d.NUMPOLYPOINTS.v(), 2);
  UserOptions(d, {{"DISCRETIZATIONMETHOD", "FFD1"}});
  AssignOnly(d);
  AssignOnly(d);
  EXPECT_EQ(d.NUMPOLYPOINTS.v(), 0);
  VQ_SECTIONDATAMODEL& s = (*d.SECTION)(2);
  EXPECT_EQ(s.INTERVALCOUNT.v(), 8);
  EXPECT_EQ(s.ELEMENTCOUNT.v(), 8);
  EXPECT_EQ(s.MESHSIZE.v(), 0.03125);
  EXPECT_EQ(d.ENDNODE.v(), 32);
  ExpectNear(Nodes(d), Even(32, 0.03125));
}

TEST_F(DomainRev, RefusesSettingsThatWouldMakeAnAbsurdNumberOfNodes) {
  const Sets cases[] = {{{"SPACINGPREFERENCE", "1e-9"}}, {{"NUMSECTIONS", "2000000"}},
                        {{"LENGTH", "1e12"}, {"SPACINGPREFERENCE", "0.5"}, {"DISCRETIZATIONMETHOD", "OCFE4"}},
                        // A preference that is not zero whose quotient overflows to infinity is
                        // no least count.
                        {{"LENGTH", "1e200"}, {"SPACINGPREFERENCE", "1e-200"}},
                        {{"LENGTH", "1e200"}, {"SPACINGPREFERENCE", "1e-200"}, {"NUMSECTIONS", "3"}},
                        {{"SPACINGPREFERENCE", "1e-310"}}};
  for (const Sets& sets : cases) {
    SCOPED_TRACE(::testing::PrintToString(sets));
    HostRun host(Traced(vq_frame::Create<D>()), Options(sets));
    try {
      host.Run();
      ADD_FAILURE() << "ran";
    } catch (const std::length_error& e) {
      EXPECT_NE(std::string(e.what()).find("nodes"), std::string::npos) << e.what();
    }
  }
}

}  // namespace domainrev_test
}  // namespace
