// The refinery stage's exported list functions: each evaluates its list on current values, over
// the set its equation runs over, and changes nothing.
#include <cfloat>
#include <memory>

#include "models/column/stagekrd/stagekrd.h"
#include "relief_support.h"

extern "C" VQ_Container* STAGEKRDFactory();

namespace {
namespace stagekrd_sums_test {

class StageKrdLists : public LeakGuarded {
 protected:
  void SetUp() override {
    LeakGuarded::SetUp();
    block = std::make_unique<FactoryMade<VQ_STAGEKRD, STAGEKRDFactory>>();
    m().ComponentList().SetComponents({"A", "B"});
    m().SetDims();
  }
  void TearDown() override {
    block.reset();
    LeakGuarded::TearDown();
  }
  VQ_STAGEKRD& m() { return **block; }
  static void Put(VQ_REALVARIABLE& v, double x) { v.SetCurrentValue(x); }
  static void Members(VQ_Set& set, const char* text) { set.SetMembers(VQ_StrSetValue(text)); }
  static void Panels(VQ_Set& set, int n) { set.SetMembers(VQ_IntSetValue(1, n)); }
  template <class MP>
  static auto& Connect(MP& multiport, const char* name) {
    multiport.Connect(name);
    auto& port = multiport.CONNECTION(name);
    port.ComponentList().SetComponents({"A", "B"});
    port.SetDims();
    return port;
  }
  // A component loop standing on its first member.
  struct At {
    explicit At(const char* text) : names(text), i(names) { EXPECT_TRUE(i.Next()); }
    VQ_StrSetValue names;
    VQ_StringSetIter i;
  };
  std::unique_ptr<FactoryMade<VQ_STAGEKRD, STAGEKRDFactory>> block;
};

// A function's value beside the one its list gives by hand.
struct Value {
  const char* what;
  double got, expected;
};

#define EXPECT_PLAIN_EMPTY(N, ROW) EXPECT_EQ(s.Sigma##N(), 0.0) << #N;
#define EXPECT_AT_EMPTY(N, ROW) EXPECT_EQ(s.Sigma##N(a.i), 0.0) << #N;
#define EXPECT_MIN_EMPTY(N, ROW) \
  for (int n : {-1, 0, 3}) EXPECT_EQ(s.Min##N(h, n, 0.0), DBL_MAX) << #N << " at " << n;

TEST_F(StageKrdLists, EveryListOverEmptySetsIsZeroAndTheMinimumTheLargestDouble) {
  VQ_STAGEKRD& s = m();
  At a("A\"");
  VQ_SetValue none(static_cast<unsigned short>(WVValue::kIntSet));
  VQ_IntegerSetIter h(none);
  // The component list is empty too, so even the holdup sum adds nothing.
  s.ComponentList().SetComponents({});
  VQ_STAGEKRD_LISTS(EXPECT_PLAIN_EMPTY, EXPECT_AT_EMPTY, EXPECT_AT_EMPTY, EXPECT_MIN_EMPTY)
  EXPECT_STREQ(a.i.v(), "A");  // the loop's iterator stays where it stood
}

// The feeds on the stage: ONS flashed, ONSVAP all vapour, the rest of ONS_TOT taken whole.
TEST_F(StageKrdLists, FeedsOnTheStageFallIntoFlashedVapourAndTheRest) {
  VQ_STAGEKRD& s = m();
  auto& f1 = Connect(s.FON, "F1");
  auto& f2 = Connect(s.FON, "F2");
  auto& f3 = Connect(s.FON, "F3");
  Members(s.ONS_TOT, "F1\"F2\"F3\"");
  Members(s.ONS, "F1\"");
  Members(s.ONSVAP, "F2\"X\"");  // X is no connection of FON: the functions pass it by
  Put(f1.F, 1.0);
  Put(f2.F, 2.0);
  Put(f3.F, 4.0);
  Put(f2.H, 10.0);
  Put(f3.H, 100.0);
  Put(f1.Z("B"), 0.125);
  Put(f2.Z("B"), 0.25);
  Put(f3.Z("B"), 0.5);
  Put(s.FV_ON("F1"), 0.75);
  Put(s.FL_ON("F1"), 0.25);
  Put(s.HL_ON("F1"), 8.0);
  Put(s.X_ON("B", "F1"), 0.125);
  At b("B\"");
  const Value cases[] = {
      {"liquid feeds' flow", s.Sigma140074944(), 4.0},
      {"liquid feeds' heat", s.Sigma140139296(), 400.0},
      {"liquid feeds' component", s.Sigma140143096(b.i), 2.0},
      {"vapour feeds' flow", s.Sigma140056768(), 2.0},
      {"vapour feeds' flow again", s.Sigma140073568(), 2.0},
      {"vapour feeds' heat", s.Sigma139336224(), 20.0},
      {"vapour feeds' component", s.Sigma139338664(b.i), 0.5},
      {"flashed vapour", s.Sigma140055744(), 0.75},
      {"flashed liquid", s.Sigma140074560(), 0.25},
      {"flashed liquid's heat", s.Sigma140139336(), 2.0},
      {"flashed liquid's component", s.Sigma140141336(b.i), 0.25 * 0.125},
      {"every feed's heat", s.Sigma139324904(), 2.0 * 10.0 + 4.0 * 100.0},
      {"every feed's component", s.Sigma139320544(b.i), 1.0 * 0.125 + 2.0 * 0.25 + 4.0 * 0.5},
  };
  for (const Value& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // With every feed flashed or vapour the rest is empty.
  Members(s.ONS, "F1\"F3\"");
  EXPECT_EQ(s.Sigma140074944(), 0.0);
  EXPECT_EQ(s.Sigma140143096(b.i), 0.0);
}

// Sums in the set's order, each item added as item + sum; a floor is added before the product.
TEST_F(StageKrdLists, FeedsAboveDrawsReliefAndHeat) {
  VQ_STAGEKRD& s = m();
  Members(s.ABOVES, "U1\"U2\"");
  const double eps = 1e-05;
  (*s.EPS).SetCurrentValue(eps);
  Put(s.FV_AB("U1"), 2.0);
  Put(s.FV_AB("U2"), 1.0);
  Put(s.HV_AB("U1"), 3.0);
  Put(s.HV_AB("U2"), 5.0);
  Put(s.FL_AB("U1"), 1.0);
  Put(s.FL_AB("U2"), 4.0);
  Put(s.HL_AB("U1"), 0.0);
  Put(s.HL_AB("U2"), 0.5);
  Put(s.X_AB("A", "U1"), 0.5);
  Put(s.X_AB("A", "U2"), 0.25);
  Put(s.Y_AB("A", "U1"), 0.5);
  Put(s.Y_AB("A", "U2"), 0.0);
  auto& d1 = Connect(s.LIQDRAW, "D1");
  Put(d1.F, 3.0);
  Put(s.FL_OVER("D1"), 0.5);
  auto& v1 = Connect(s.VAPDRAW, "V1");
  Put(v1.F, 6.0);
  auto& r1 = Connect(s.RELIEF, "R1");
  Put(r1.F, 7.0);
  Put(r1.Z("A"), 0.5);
  auto& q1 = Connect(s.IN_HS, "Q1");
  auto& q2 = Connect(s.IN_HS, "Q2");
  Put(q1.Q, 11.0);
  Put(q2.Q, 13.0);
  Put(s.MC("A"), 1.5);
  Put(s.MC("B"), 2.5);
  At a("A\"");
  const Value cases[] = {
      {"vapour above", s.Sigma140010464(), 3.0},
      {"vapour above, iterator not read", s.Sigma140011168(a.i), 3.0},
      {"vapour heat above", s.Sigma140131416(), 1.0 * 5.0 + (2.0 * 3.0 + 0.0)},
      {"floored vapour heat above", s.Sigma140132776(), (1.0 + eps) * 5.0 + ((2.0 + eps) * 3.0 + 0.0)},
      {"vapour component above", s.Sigma140125576(a.i), 2.0 * 0.5},
      {"floored vapour component above", s.Sigma140126776(a.i), (1.0 + eps) * 0.0 + ((2.0 + eps) * 0.5 + 0.0)},
      {"liquid above", s.Sigma140074304(), 5.0},
      {"liquid heat above", s.Sigma139326384(), 2.0},
      {"liquid component above", s.Sigma140140856(a.i), 4.0 * 0.25 + (1.0 * 0.5 + 0.0)},
      {"liquid draws", s.Sigma140024384(), 3.0},
      {"liquid overflows", s.Sigma140024608(), 0.5},
      {"vapour draws", s.Sigma140010496(), 6.0},
      {"vapour draws, iterator not read", s.Sigma140125816(a.i), 6.0},
      {"relief", s.Sigma139322384(), 7.0},
      {"relief component", s.Sigma139326944(a.i), 3.5},
      {"heat in", s.Sigma140058112(), 24.0},
      {"holdups", s.Sigma139385832(), 4.0},
  };
  for (const Value& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // One list mirrored by several functions gives one value.
  EXPECT_EQ(s.Sigma140058112(), s.Sigma140061216());
  EXPECT_EQ(s.Sigma139322464(a.i), s.Sigma140140856(a.i));
  EXPECT_EQ(s.FV_AB("U1").v(), 2.0);  // values are read, never written
  EXPECT_STREQ(a.i.v(), "A");
}

// The smallest backup per HT over the panels, or whether panel n attains x.
TEST_F(StageKrdLists, BackupMinimumInMinimumAndElementMode) {
  VQ_STAGEKRD& s = m();
  Panels(s.HYPASS, 2);
  s.SetDims();
  Put(s.HT, 2.0);
  Put(s.HT_BACKUPM(1), 0.8);
  Put(s.HT_BACKUPM(2), 0.6);
  VQ_IntegerSetIter it(s.HYPASS.v());
  struct Case {
    int n;
    double x, expected;
  };
  const Case cases[] = {{-1, 0.0, 0.3}, {1, 0.3, 1.0}, {0, 0.3, 0.0}, {0, 0.4, 1.0},
                        {2, 0.3, DBL_MAX}, {-2, 0.3, DBL_MAX}};
  for (const Case& c : cases) EXPECT_EQ(s.Min140083416(it, c.n, c.x), c.expected) << c.n << " " << c.x;
  Put(s.VLP(1), 1.0);
  Put(s.VLP(2), 0.5);
  Put(s.QL_OUTM(1), 0.25);
  Put(s.QL_OUTM(2), 2.0);
  EXPECT_EQ(s.Sigma140037792(), 1.5);
  EXPECT_EQ(s.Sigma140038816(), 2.25);
  Panels(s.HYPASS, 0);
  s.SetDims();
  for (int n : {-1, 0}) EXPECT_EQ(s.Min140083416(it, n, 0.3), DBL_MAX) << n;
}

}  // namespace stagekrd_sums_test
}  // namespace
