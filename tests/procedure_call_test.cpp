// Procedure objects at evaluation time: the call of the routine in a procedure library loaded for
// real, write-back of changed inputs, residuals, own derivatives, finite differences and failures.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "declarations.h"
#include "fixture.h"
#include "kelbrin_procedures.h"

namespace {
namespace procedure_call_test {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class ProcedureCall : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vq_procloader::UseLibraryFile("Tarvos", "libTarvosTestProcs.so"));
    TestProcsReset();
  }
  void TearDown() override {
    vq_procloader::RestoreLibraryFiles();
    vq_runtime::SetUpdateController(nullptr);
  }
  // The inputs of every call of the linear routine, three columns a call.
  static std::vector<double> LinearInputs() {
    const double* v;
    int n = TestProcsLinearInputs(&v);
    return std::vector<double>(v, v + n);
  }
};

// A controller that records what it is told and keeps some variables from being perturbed.
struct Controller : VQ_IncrementalUpdate {
  std::vector<VQ_VarParam*> fixed, changed;
  bool IsPerturbable(VQ_VarParam& v) override { return std::find(fixed.begin(), fixed.end(), &v) == fixed.end(); }
  void ValueChanged(VQ_VarParam& v, int how) override {
    EXPECT_EQ(how, 0);
    changed.push_back(&v);
  }
};

// One residual of a single-output call, and the call's result.
double Residual(VQ_ProcedureBody& p, int* rc = nullptr) {
  double r = 42.0;
  int i = 0;
  int result = p.Residuals(&r, i);
  if (rc) *rc = result;
  EXPECT_EQ(i, 1);
  return r;
}

std::vector<double> JacobianOf(VQ_ProcedureBody& p, int entries, int* rc = nullptr) {
  std::vector<double> J(static_cast<std::size_t>(entries) + 1, 99.0);
  int i = 0;
  int result = p.Jacobian(J.data(), i);
  if (rc) *rc = result;
  EXPECT_EQ(i, entries);
  J.pop_back();
  return J;
}

TEST_F(ProcedureCall, CalledWhenInputsChangeOnly) {
  VQ_REALVARIABLE a, b, y;
  Set(a, 6.0), Set(b, 3.0), Set(y, 0.5);
  Held<Quot> p(Bind<Quot>([&](ProcedureArgs& x) { x.Argument(a); x.Argument(b); x.Argument(y); }));
  double r[2] = {0.0, 42.0};
  int i = 0;
  EXPECT_EQ(p->Residuals(r, i), 0);
  EXPECT_EQ(i, 1);
  EXPECT_DOUBLE_EQ(r[0], 0.5 - 2.0);
  EXPECT_EQ(r[1], 42.0);
  EXPECT_EQ(TestProcsCalls(), 1);
  EXPECT_EQ(TestProcsLastType(), VQ_ProcedureType::WithDerivatives);  // the class returns derivatives

  // Unchanged inputs: neither a residual nor a Jacobian request calls again.
  i = 0;
  EXPECT_EQ(p->Residuals(r, i), 0);
  EXPECT_EQ(JacobianOf(*p, 3), (std::vector<double>{1.0, -1.0 / 3.0, 6.0 / 9.0}));
  EXPECT_EQ(TestProcsCalls(), 1);

  Set(a, 9.0);
  i = 0;
  p->Residuals(r, i);
  EXPECT_EQ(TestProcsCalls(), 2);
  EXPECT_DOUBLE_EQ(r[0], 0.5 - 3.0);
  EXPECT_EQ(JacobianOf(*p, 3), (std::vector<double>{1.0, -1.0 / 3.0, 1.0}));
  EXPECT_EQ(TestProcsCalls(), 2);
}

TEST_F(ProcedureCall, PreAndPostCallsAndAlwaysCalledClasses) {
  VQ_REALVARIABLE a, b, y;
  Set(a, 1.0), Set(b, 2.0);
  Held<Staged> p(Bind<Staged>([&](ProcedureArgs& x) { x.Argument(a); x.Argument(b); x.Argument(y); }));
  EXPECT_EQ(p->Postcall(true), 0);  // nothing to follow up before a first call
  EXPECT_EQ(TestProcsCalls(), 0);
  struct Step {
    int (*request)(Staged&);
    int calls, type;
  } steps[] = {
      {[](Staged& s) { return s.Precall(true); }, 1, VQ_ProcedureType::PreCall},
      {[](Staged& s) { return s.Precall(true); }, 1, VQ_ProcedureType::PreCall},
      {[](Staged& s) { double r; int i = 0; return s.Residuals(&r, i); }, 2, VQ_ProcedureType::WithDerivatives},
      {[](Staged& s) { double r; int i = 0; return s.Residuals(&r, i); }, 3, VQ_ProcedureType::WithDerivatives},
      {[](Staged& s) { return s.Postcall(true); }, 4, VQ_ProcedureType::PostCall},
      {[](Staged& s) { return s.Postcall(true); }, 4, VQ_ProcedureType::PostCall},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(s.request(*p), 0);
    EXPECT_EQ(TestProcsCalls(), s.calls);
    EXPECT_EQ(TestProcsLastType(), s.type);
  }
}

TEST_F(ProcedureCall, AClassWithoutInputsIsAlwaysCalled) {
  VQ_REALVARIABLE y;
  Set(y, 2.0);
  Held<NoInputs> p(Bind<NoInputs>([&](ProcedureArgs& a) { a.Argument(y); }));
  int rc = -99;
  EXPECT_EQ(Residual(*p, &rc), 2.0);
  EXPECT_EQ(Residual(*p, &rc), 2.0);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(TestProcsCalls(), 2);
  EXPECT_EQ(JacobianOf(*p, 1), std::vector<double>{1.0});
}

TEST_F(ProcedureCall, ArrayOutputsAndAnIntegerConstant) {
  VQ_REALVARIABLE x, s, v[3];
  Set(x, 2.0);
  Held<Shaped<0, 1>> p(Bind<Shaped<0, 1>>([&](ProcedureArgs& a) {
    a.Argument(x);
    a.Argument(5);
    a.Argument(s);
    a.Argument();
    a.SetDimensionSize(3);
    for (auto& e : v) a.Element(e);
  }));
  double r[4];
  int i = 0;
  ASSERT_EQ(p->Residuals(r, i), 0);
  for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(r[j], 0.0 - (2.0 * (j + 1) + 5)) << j;
  EXPECT_EQ(p->OutputVar(3), &v[2]);
  EXPECT_EQ(p->OutputVar(4), nullptr);
}

TEST_F(ProcedureCall, TextInputsAreCutToTheirSlotAndCompared) {
  VQ_REALVARIABLE x, y;
  VQ_STRINGPARAMETER name;
  name.SetCurrentValue("abc");
  Held<Texted> bound(Bind<Texted>([&](ProcedureArgs& a) { a.Argument(name); a.Argument(x); a.Argument(y); }));
  EXPECT_DOUBLE_EQ(Residual(*bound), -3.0);
  EXPECT_DOUBLE_EQ(Residual(*bound), -3.0);
  EXPECT_EQ(TestProcsCalls(), 1);
  name.SetCurrentValue("abcd");
  EXPECT_DOUBLE_EQ(Residual(*bound), -4.0);
  EXPECT_EQ(TestProcsCalls(), 2);
  EXPECT_STREQ(TestProcsLastText(), "abcd");

  const std::string longText(50, 'q');
  Held<Texted> constant(Bind<Texted>([&](ProcedureArgs& a) { a.Argument(longText.c_str()); a.Argument(x); a.Argument(y); }));
  EXPECT_DOUBLE_EQ(Residual(*constant), -40.0);
  EXPECT_EQ(std::string(TestProcsLastText()), longText.substr(0, 40));
}

// A text array is handed over as pointers of the machine's size, each to its own 40-byte slot.
TEST_F(ProcedureCall, TextArrayPointsAtItsSlots) {
  VQ_STRINGPARAMETER texts[3];
  texts[0].SetCurrentValue("a");
  texts[1].SetCurrentValue("bb");
  texts[2].SetCurrentValue(std::string(45, 'c').c_str());
  VQ_REALVARIABLE y;
  Held<TextArray> p(Bind<TextArray>([&](ProcedureArgs& a) {
    a.Argument();
    a.SetDimensionSize(3);
    for (auto& t : texts) a.Element(t);
    a.Argument(y);
  }));
  int rc = -99;
  Residual(*p, &rc);
  ASSERT_EQ(rc, 0);
  const auto* buffer = reinterpret_cast<const unsigned char*>(p->Buffer());
  const char* slots = reinterpret_cast<const char*>(buffer + 3 * sizeof(char*));
  for (int k = 0; k < 3; ++k) {
    const char* pointer;
    std::memcpy(&pointer, buffer + k * sizeof pointer, sizeof pointer);
    EXPECT_EQ(pointer, slots + 40 * k);
  }
  EXPECT_EQ(std::string(slots + 40, strnlen(slots + 40, 40)), "bb");
  EXPECT_EQ(std::string(slots + 80, 40), std::string(40, 'c'));  // cut to its slot
}

// Whether an input is a solver variable is settled when it is registered: the equations, the
// Jacobian rows and the finite differences keep to it when the variable is fixed later.
TEST_F(ProcedureCall, SolverVariablesAreThoseOfRegistration) {
  VQ_REALVARIABLE x0, x1, x2, y0, y1;
  Set(x0, 1.0), Set(x1, 2.0), Set(x2, 3.0);
  Fixed(x2);
  Held<Lin> p(Bind<Lin>([&](ProcedureArgs& a) { a.Argument(x0); a.Argument(x1); a.Argument(x2); a.Argument(y0); a.Argument(y1); }));
  Fixed(x1);  // after registration
  Owner o;
  ASSERT_EQ(p->CreateEquationsAndSetGroup(1, 1, o.p, o.q, o.counter, &o.model, "L", 0), 0);
  std::vector<double> J = JacobianOf(*p, 6);
  EXPECT_NEAR(J[1], -1.0, 1e-6);
  EXPECT_NEAR(J[2], -2.0, 1e-6);  // x1 still has its column
  EXPECT_EQ(o.PatternEntries(), 6);
}

TEST_F(ProcedureCall, ComponentListBracketsEachCall) {
  VQ_REALVARIABLE x, y;
  VQ_COMPONENTLISTNAME list;
  Held<Listed> p(Bind<Listed>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, &list));
  EXPECT_EQ(p->ComponentListName(), &list);
  int rc = -99;
  Residual(*p, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(list.PropertiesCalls(), 1);
  EXPECT_EQ(list.OpenPropertiesCalls(), 0);

  vq_procloader::UseLibraryFile("Tarvos", "libNoSuchProcs.so");
  Held<Listed> unloaded(Bind<Listed>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, &list));
  Residual(*unloaded, &rc);
  EXPECT_EQ(rc, VQ_PROC_LIBRARY_NOT_LOADED);
  EXPECT_EQ(list.PropertiesCalls(), 1);
}

// The routine sets its first input to twice its second and its third to -1; only the first two are
// marked as inputs a call may change, and only solver variables take a new value.
TEST_F(ProcedureCall, ChangedInputsAreWrittenBack) {
  struct Case {
    const char* name;
    bool fixFirst, assignedBefore;
    double first;  // expected value of the first input afterwards
  } cases[] = {
      {"a free variable nobody assigned", false, false, 10.0},
      {"a free variable assigned before", false, true, 10.0},
      {"a fixed variable", true, false, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VQ_REALVARIABLE a, b, cc, y;
    Set(a, 1.0), Set(b, 5.0), Set(cc, 7.0);
    if (c.fixFirst) Fixed(a);
    if (c.assignedBefore) {
      VQ_Value v(1.0, 0u, 0u, 0);
      a.Assign(&v);
    }
    Controller controller;
    vq_runtime::SetUpdateController(&controller);
    Held<Changer> p(Bind<Changer>([&](ProcedureArgs& x) { x.Argument(a); x.Argument(b); x.Argument(cc); x.Argument(y); }));
    int rc = -99;
    Residual(*p, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(a.v(), c.first);
    EXPECT_EQ(b.v(), 5.0);
    EXPECT_EQ(cc.v(), 7.0);
    EXPECT_EQ(controller.changed, c.first != 1.0 ? std::vector<VQ_VarParam*>{&a} : std::vector<VQ_VarParam*>{});
    // A value nobody had assigned is assigned through a value record, and so is no longer a default.
    EXPECT_FALSE(a.IsDefaultAssignment() && c.first != 1.0);
  }
}

TEST_F(ProcedureCall, PerturbedCallsWriteNothingBack) {
  VQ_REALVARIABLE a, b, c, y;
  Set(a, 0.0), Set(b, 5.0), Set(c, 7.0);
  Fixed(c);  // b is the last input perturbed
  Held<Changer> p(Bind<Changer>([&](ProcedureArgs& x) { x.Argument(a); x.Argument(b); x.Argument(c); x.Argument(y); }));
  int rc = -99;
  Residual(*p, &rc);
  ASSERT_EQ(a.v(), 10.0);
  std::vector<double> J = JacobianOf(*p, 3, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(a.v(), 10.0);  // perturbing b made the routine move a, which stays where it was
  EXPECT_EQ(b.v(), 5.0);
  EXPECT_NEAR(J[2], -1.0, 1e-6);
}

TEST_F(ProcedureCall, FiniteDifferencesOfALinearRoutine) {
  VQ_REALVARIABLE x0, x1, x2, y0, y1;
  Set(x0, 0.5), Set(x1, -2500.0), Set(x2, 3.0);
  Fixed(x2);
  Held<Lin> p(Bind<Lin>([&](ProcedureArgs& a) { a.Argument(x0); a.Argument(x1); a.Argument(x2); a.Argument(y0); a.Argument(y1); }));
  int rc = -99;
  std::vector<double> J = JacobianOf(*p, 6, &rc);
  EXPECT_EQ(rc, 0);
  // y_k = (k + 1)(x0 + 2 x1 + 3 x2); the residual's derivatives are their negatives.
  const double expected[] = {1.0, -1.0, -2.0, 1.0, -2.0, -4.0};
  for (int e = 0; e < 6; ++e) EXPECT_NEAR(J[static_cast<std::size_t>(e)], expected[e], 1e-6) << e;
  // The base call, then one step for each free input: 1e-6 at 0.5, 2.5e-3 at -2500.
  std::vector<double> seen = LinearInputs();
  ASSERT_EQ(seen.size(), 9u);
  EXPECT_EQ(seen[3], 0.5 + 1e-6);
  EXPECT_EQ(seen[7], -2500.0 + 2.5e-3);
  EXPECT_EQ(seen[5], 3.0);
  EXPECT_EQ(x0.v(), 0.5);
  EXPECT_EQ(x1.v(), -2500.0);
  EXPECT_FALSE(p->DerivativesStale());

  // Nothing changed: the stored derivatives, and outputs of the unperturbed point.
  EXPECT_EQ(JacobianOf(*p, 6), J);
  double r[2];
  int i = 0;
  EXPECT_EQ(p->Residuals(r, i), 0);
  EXPECT_EQ(TestProcsCalls(), 3);
  EXPECT_DOUBLE_EQ(r[0], -(0.5 - 5000.0 + 9.0));
  EXPECT_DOUBLE_EQ(r[1], -2.0 * (0.5 - 5000.0 + 9.0));
}

TEST_F(ProcedureCall, StepsStayInsideTheBounds) {
  VQ_REALVARIABLE x0, x1, x2, y0, y1;
  Set(x0, 1.0), Set(x1, 2.0), Set(x2, 0.0);
  Bounds(x0, 0.0, 1.0);   // at its upper bound: steps down
  Bounds(x1, 2.0, 2.0);   // no room at all: a zero column, no call
  Controller controller;  // x2 is kept from moving: a zero column, no call
  controller.fixed = {&x2};
  vq_runtime::SetUpdateController(&controller);
  Held<Lin> p(Bind<Lin>([&](ProcedureArgs& a) { a.Argument(x0); a.Argument(x1); a.Argument(x2); a.Argument(y0); a.Argument(y1); }));
  std::vector<double> J = JacobianOf(*p, 8);
  EXPECT_NEAR(J[1], -1.0, 1e-6);
  EXPECT_EQ(J[2], 0.0);
  EXPECT_EQ(J[3], 0.0);
  EXPECT_NEAR(J[5], -2.0, 1e-6);
  std::vector<double> seen = LinearInputs();
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[3], 1.0 - 1e-6);
  EXPECT_TRUE(controller.changed.empty());
}

TEST(FiniteDifferenceStep, StepRules) {
  const double inf = HUGE_VAL;
  struct Case {
    double x, lower, upper, h, to;
  } cases[] = {
      {0.5, -inf, inf, 1e-6, 0.5 + 1e-6},
      {-2500.0, -inf, inf, 2.5e-3, -2500.0 + 2.5e-3},
      {1.0, -inf, inf, 1e-6, 1.0 + 1e-6},
      {-1.0, -inf, inf, 1e-6, -1.0 + 1e-6},
      {0.0, -1.0, 1e-6, 1e-6, 1e-6},           // the bound itself is inside
      {5.0, 0.0, 5.0, -5.0 * 1e-6, 5.0 - 5.0 * 1e-6},  // at the upper bound
      {0.0, -4e-7, 5e-7, 5e-7, 5e-7},          // to the farther bound
      {0.0, -5e-7, 5e-7, 5e-7, 5e-7},          // at equal distance, the upper
      {0.0, -8e-7, 5e-7, -8e-7, -8e-7},        // the lower is farther
      {2.0, 2.0, 2.0, 0.0, 2.0},               // no room
      {kNaN, -inf, inf, 0.0, kNaN},            // no number to step from
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " in [" << c.lower << ", " << c.upper << "]");
    vq_proc::Step s = vq_proc::FiniteDifferenceStep(c.x, c.lower, c.upper);
    EXPECT_EQ(s.h, c.h);
    if (!std::isnan(c.x)) {
      EXPECT_EQ(s.to, c.to);
    }
  }
}

TEST(FiniteDifferenceEntry, SmallStepsSaturate) {
  const double big = vq_proc::kSaturation;
  struct Case {
    double change, h, entry;
  } cases[] = {
      {2e-6, 1e-6, -2.0},
      {-3e-6, -1e-6, -3.0},
      {1e300, 1e-10, -big},
      {1e300, -1e-10, big},
      {-1e300, 1e-10, big},
      {-1e300, -1e-10, -big},
      {kNaN, 1e-6, -big},
      {kNaN, -1e-6, big},
      {1e308, 2.0, -5e307},  // a step above 1 divides as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.change << " over " << c.h);
    EXPECT_EQ(vq_proc::FiniteDifferenceEntry(c.change, c.h), c.entry);
  }
}

// Every way a call can fail gives its negative code, writes no residual, moves the position past
// the call's rows and never enters a routine.
TEST_F(ProcedureCall, LoadFailures) {
  struct Case {
    const char* name;
    std::function<VQ_ProcedureBody*(VQ_VarParam&, VQ_VarParam&)> make;
    int code;
  } cases[] = {
      {"an unknown library", [](VQ_VarParam& x, VQ_VarParam& y) { return Bind<Named<1>>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, "Nowhere", "WV55IF_tlin"); }, VQ_PROC_UNKNOWN_LIBRARY},
      {"a path for a library", [](VQ_VarParam& x, VQ_VarParam& y) { return Bind<Named<1>>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, "../Tarvos", "WV55IF_tlin"); }, VQ_PROC_UNKNOWN_LIBRARY},
      {"an entry without its prefix", [](VQ_VarParam& x, VQ_VarParam& y) { return Bind<Named<1>>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, "Tarvos", "tlin"); }, VQ_PROC_BAD_ENTRY_NAME},
      {"an entry with an empty stem", [](VQ_VarParam& x, VQ_VarParam& y) { return Bind<Named<1>>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, "Tarvos", "WV55IF_"); }, VQ_PROC_BAD_ENTRY_NAME},
      {"an entry with a slash", [](VQ_VarParam& x, VQ_VarParam& y) { return Bind<Named<1>>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, "Tarvos", "WV55IF_../tlin"); }, VQ_PROC_BAD_ENTRY_NAME},
      {"a missing entry", [](VQ_VarParam& x, VQ_VarParam& y) { return Bind<Named<1>>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, "Tarvos", "WV55IF_nothere"); }, VQ_PROC_NO_ENTRY},
      {"an entry of another library", [](VQ_VarParam& x, VQ_VarParam& y) { return Bind<Named<1>>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, "Kelbrin", "WV55IF_tlin"); }, VQ_PROC_NO_ENTRY},
      {"a library below the level", [](VQ_VarParam& x, VQ_VarParam& y) { return Bind<Named<3>>([&](ProcedureArgs& a) { a.Argument(x); a.Argument(y); }, "tarvos", "WV55IF_tlin"); }, VQ_PROC_INCOMPATIBLE},
      {"a counting object", [](VQ_VarParam& x, VQ_VarParam& y) -> VQ_ProcedureBody* { auto* p = new Lin(true, 0); p->Argument(x); p->Argument(x); p->Argument(x); p->Argument(y); p->Argument(y); return p; }, VQ_PROC_NOT_BOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VQ_REALVARIABLE x, y;
    Held<VQ_ProcedureBody> p(c.make(x, y));
    double r[3] = {42.0, 42.0, 42.0};
    int i = 1;
    EXPECT_EQ(p->Residuals(r + 1, i), c.code);
    EXPECT_EQ(r[1], 42.0);
    EXPECT_EQ(i, 1 + p->OutputElements());
    EXPECT_EQ(TestProcsCalls(), 0);
  }
  EXPECT_FALSE(vq_procloader::UseLibraryFile("Tarvos", "/tmp/libEvil.so"));
  EXPECT_FALSE(vq_procloader::UseLibraryFile("Tarvos", "../libEvil.so"));
  EXPECT_FALSE(vq_procloader::UseLibraryFile("Elsewhere", "libTarvosTestProcs.so"));
}

TEST_F(ProcedureCall, AFailedCallIsMadeAgain) {
  VQ_REALVARIABLE a, b, c, y;
  Set(a, 1.0), Set(b, 1.0), Set(c, 2.0), Set(y, 0.0);
  Held<Failing> p(Bind<Failing>([&](ProcedureArgs& x) { x.Argument(a); x.Argument(b); x.Argument(c); x.Argument(y); }));
  int rc = 0;
  Residual(*p, &rc);
  EXPECT_EQ(rc, 0);
  Set(b, 200.0);
  EXPECT_EQ(Residual(*p, &rc), 42.0);  // nothing written
  EXPECT_EQ(rc, VQ_PROC_ROUTINE_FAILED);
  Residual(*p, &rc);  // same inputs, called again rather than reading the failed call's outputs
  EXPECT_EQ(rc, VQ_PROC_ROUTINE_FAILED);
  EXPECT_EQ(TestProcsCalls(), 3);
  JacobianOf(*p, 4, &rc);
  EXPECT_EQ(rc, VQ_PROC_ROUTINE_FAILED);

  Set(a, -200.0), Set(b, 1.0);
  EXPECT_EQ(Residual(*p, &rc), 42.0);
  EXPECT_EQ(rc, VQ_PROC_BAD_OUTPUT);
  Set(a, 1.0);
  EXPECT_DOUBLE_EQ(Residual(*p, &rc), -4.0);
  EXPECT_EQ(rc, 0);

  // A library that could not be loaded is tried again at the next call with the same inputs.
  vq_procloader::UseLibraryFile("Tarvos", "libNoSuchProcs.so");
  VQ_REALVARIABLE q1, q2, q3;
  Set(q2, 1.0);
  Held<Quot> unloaded(Bind<Quot>([&](ProcedureArgs& x) { x.Argument(q1); x.Argument(q2); x.Argument(q3); }));
  Residual(*unloaded, &rc);
  EXPECT_EQ(rc, VQ_PROC_LIBRARY_NOT_LOADED);
  vq_procloader::UseLibraryFile("Tarvos", "libTarvosTestProcs.so");
  Residual(*unloaded, &rc);
  EXPECT_EQ(rc, 0);
}

TEST_F(ProcedureCall, AFailedStepLeavesAZeroColumnAndStaleDerivatives) {
  VQ_REALVARIABLE a, b, c, y;
  Set(a, 1.0), Set(b, 100.0), Set(c, 2.0);  // b + its step is above 100
  Held<Failing> p(Bind<Failing>([&](ProcedureArgs& x) { x.Argument(a); x.Argument(b); x.Argument(c); x.Argument(y); }));
  int rc = 0;
  std::vector<double> J = JacobianOf(*p, 4, &rc);
  EXPECT_EQ(rc, VQ_PROC_ROUTINE_FAILED);
  EXPECT_NEAR(J[1], -1.0, 1e-6);
  EXPECT_EQ(J[2], 0.0);
  EXPECT_NEAR(J[3], -1.0, 1e-6);
  EXPECT_TRUE(p->DerivativesStale());
  EXPECT_EQ(b.v(), 100.0);
  const int calls = TestProcsCalls();
  JacobianOf(*p, 4, &rc);
  EXPECT_GT(TestProcsCalls(), calls);  // the next request differentiates again
  EXPECT_DOUBLE_EQ(Residual(*p, &rc), -103.0);  // the outputs of the unperturbed point
  EXPECT_EQ(rc, 0);
}

// The standard library's limit procedure, called by a container, evaluated through its own library.
TEST(KelbrinProcedures, LimitCallEvaluatesEndToEnd) {
  VQ_FIXBASE m;
  m.SetDims();
  m.ExecuteAssignments(3, 7);
  m.SetUpEquations();
  std::vector<int> P(64), Q(64);
  int* p = P.data();
  int* q = Q.data();
  m.SetPatternLimits(P.data() + P.size(), Q.data() + Q.size());
  m.JacPattern(p, q, nullptr);
  ASSERT_EQ(m.ProcCalls().size(), 1u);
  VQ_ProcedureType& limit = *m.ProcCalls()[0].procedure;
  m.EPS.SetCurrentValue(-1.0);
  m.UCF8.SetCurrentValue(1.0);
  m.PDROPC.SetCurrentValue(0.7);
  struct Case {
    double drop, residual, slope;
  } cases[] = {{0.5, 0.2, -1.0}, {3.0, -0.3, 0.0}, {-4.0, 1.7, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    m.P_DROP.SetCurrentValue(c.drop);
    double r = 0.0, J[2] = {};
    int i = 0;
    ASSERT_EQ(limit.Residuals(&r, i), 0);
    EXPECT_DOUBLE_EQ(r, c.residual);
    i = 0;
    ASSERT_EQ(limit.Jacobian(J, i), 0);
    EXPECT_EQ(J[0], 1.0);
    EXPECT_EQ(J[1], c.slope);
  }
  m.UCF8.SetCurrentValue(-2.0);  // limits out of order
  double r = 0.0;
  int i = 0;
  EXPECT_EQ(limit.Residuals(&r, i), VQ_PROC_ROUTINE_FAILED);
  EXPECT_EQ(i, 1);
}

}  // namespace procedure_call_test
}  // namespace
