// The Beggs-Brill holdup model: counts by the sign of the inclination, the long token streams,
// the inclination term, and the faults: unbound externals and an inclination that changes sign
// between counting and building.
#include <cmath>
#include <limits>

#include "models/relief/bbh.h"
#include "relief_support.h"

namespace {
namespace bbh_test {

// Adds nothing to LeakGuarded; it gives the tests below that common base and the suite name Bbh.
class Bbh : public LeakGuarded {};

// Each row gets a fresh model, and THETA is set before Drive because the sign chooses which set of
// equations is counted and then built. Only the negative angle expects 25 equations. NaN expects
// the same set as 0.0: ordered comparisons with NaN are false, so a choice written as theta >= 0
// with the negative set as its else would send NaN the wrong way and fail here.
TEST_F(Bbh, CountsFollowTheSignOfTheInclination) {
  struct Case {
    double theta;
    int equations, nonZeros;
    // An equation that only the chosen branch builds, paired with one from the other branch that
    // must not be found.
    const char* firstOfBranch;
    const char* absent;
  } cases[] = {
      {-0.1, 25, 116, "VQ_Eqn23", "VQ_Eqn27"},
      {0.0, 24, 117, "VQ_Eqn27", "VQ_Eqn23"},  // horizontal takes the uphill set
      {0.5, 24, 117, "VQ_Eqn27", "VQ_Eqn23"},
      {std::numeric_limits<double>::quiet_NaN(), 24, 117, "VQ_Eqn27", "VQ_Eqn23"},
  };
  for (const Case& c : cases) {
    VQ_BBH b;
    b.THETA.SetCurrentValue(c.theta);
    DriveResult d = Drive(b);
    // The counting pass, the building pass and the model's own total must agree, so a statement
    // added to one pass alone shows up here.
    EXPECT_EQ(d.counted, c.equations) << c.theta;
    EXPECT_EQ(d.built, c.equations) << c.theta;
    EXPECT_EQ(b.LocalEqnCount(), c.equations) << c.theta;
    EXPECT_EQ(b.m_nonZeroTotal, c.nonZeros) << c.theta;
    EXPECT_EQ(b.LocalNZCount(), c.nonZeros) << c.theta;
    EXPECT_EQ(Disagreements(b, d.rows.size()), std::vector<std::string>{}) << c.theta;
    const VQ_RecordedEquation* first = FindEquation(b, c.firstOfBranch);
    // A fatal check, because the next lines dereference the pointer; it ends the whole test, so
    // later rows do not run.
    ASSERT_NE(first, nullptr) << c.theta;
    // The expected group and index are the same for both signs: either branch starts at the same
    // position after the shared statements.
    EXPECT_EQ(first->equation->Group(), b.GroupBase() + 22);
    EXPECT_EQ(first->equation->Index(), 21);  // after 21 statements, the conditional one counted once
    EXPECT_FALSE(Built(b, c.absent)) << c.theta;
  }
}

// Compares whole token streams, in which an operator comes before its operands. In VQ_Eqn3, Op(20)
// joins two Op(21) groups: 1/60 with DENL, and 1/60 with a nested Op(21) of RHOLSI and RCONV.
// Literals keep their kind as well as their value: VQ_Eqn22 expects Int(1) where VQ_Eqn23 expects
// Real(1.0).
TEST_F(Bbh, LongStreamsKeepTheirLiteralsAndTerms) {
  VQ_BBH b;
  b.THETA.SetCurrentValue(-0.1);
  Drive(b);
  // THETA is left at its default here, which must select the other branch, since VQ_Eqn29 is
  // looked up in this model.
  VQ_BBH u;
  Drive(u);
  const T one = Int(1), ten = Int(10);
  struct Case {
    // A reference, so a row compares against the very model whose variables its tokens name.
    const VQ_BBH& model;
    const char* name;
    std::vector<T> tokens;
  } cases[] = {
      {b, "VQ_Eqn3",
       {Op(20), Op(21), Real(0.016666666666666666), Var(b.DENL), Op(21), Real(0.016666666666666666), Op(21),
        Var(b.RHOLSI), Var(b.RCONV)}},
      {b, "VQ_Eqn12",
       {Op(20), Var(b.AX), Op(22), Op(39), Op(20), Op(24), ten, Var(b.LINE3), Var(b.NFR), Op(19), Op(39), Op(20),
        Op(24), ten, Var(b.LINE3), Op(24), ten, Var(b.LINE2), Var(b.EPS)}},
      {b, "VQ_Eqn14",
       {Op(20), Var(b.NFR_BORDER_AV), Op(21), Real(0.5), Op(19), one, Op(34), Op(22), Op(20), Var(b.NFR), Op(24), ten,
        Var(b.LINE4), Var(*b.NFR_BW)}},
      {b, "VQ_Eqn19",
       {Op(20), Var(b.LAMDA_AV), Op(21), Real(0.5), Op(19), one, Op(34), Op(22), Op(19), Real(-0.01), Var(b.LAMDA),
        Var(*b.LAMDA_BW)}},
      {b, "VQ_Eqn21",
       {Op(20), Var(b.HLB), Op(19), Op(19), Op(21), Op(20), one, Var(b.NFR_LINE2_AV), Var(b.HL1), Op(21), Op(20),
        Var(b.NFR_LINE2_AV), Var(b.NFR_LINE3_AV), Var(b.HL4), Op(19), Op(21), Op(20), Var(b.NFR_LINE3_AV),
        Var(b.NFR_BORDER_AV), Var(b.HL2), Op(21), Var(b.NFR_BORDER_AV), Var(b.HL3)}},
      {b, "VQ_Eqn22",
       {Op(20), Var(b.HL), Op(99), one, Op(19), Op(21), Op(20), one, Var(b.LAMDA_AV), Var(b.HLA), Op(21),
        Var(b.LAMDA_AV), Var(b.HLB)}},
      {b, "VQ_Eqn23",
       {Op(20), Var(b.PSI), Op(19), Real(1.0), Op(21), Op(21), Var(b.SINPHI), Op(20), Real(1.0), Var(b.LAMDA),
        Op(20), Op(20), Op(19), Op(37), Real(4.7), Op(21), Real(0.1244), Op(37), Var(b.NLV), Op(21), Real(0.3692),
        Op(37), Op(19), Real(1.0e-10), Var(b.LAMDA), Op(21), Real(0.5056), Op(37), Var(b.NFR)}},
      {b, "VQ_Eqn24",
       {Op(20), Var(b.HL1), Op(22), Op(21), Real(0.98), Op(21), Op(21), Var(b.PSI), Var(b.LAMDA), Op(24), Op(19),
        Var(b.LAMDA), Var(b.EPS), Real(-0.5154), Op(24), Var(b.NFR), Real(0.0868)}},
      {u, "VQ_Eqn29",
       {Op(20), Var(u.HL1), Op(22), Op(21), Real(0.98), Op(21), Op(21), Op(19), Real(1.0), Op(21), Op(21),
        Var(u.SINPHI), Op(20), Real(1.0), Var(u.LAMDA), Op(20), Op(20), Op(19), Op(37), Real(0.011), Op(21),
        Real(3.539), Op(37), Var(u.NLV), Op(21), Real(3.768), Op(37), Op(19), Real(1.0e-10), Var(u.LAMDA), Op(21),
        Real(1.614), Op(37), Var(u.NFR), Var(u.LAMDA), Op(24), Op(19), Var(u.LAMDA), Var(u.EPS), Real(-0.5154),
        Op(24), Var(u.NFR), Real(0.0868)}},
  };
  for (const Case& c : cases) {
    const VQ_RecordedEquation* e = FindEquation(c.model, c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(Tokens(c.model, e->begin, e->end), c.tokens) << c.name;
  }
  // The border of distributed flow: one conditional equation whose blocks share an index.
  ASSERT_EQ(b.Conditionals().size(), 1u);
  // Safe to index only because the size was asserted just above.
  const VQ_RecordedConditional& c = b.Conditionals()[0];
  EXPECT_EQ(c.label, "VQ_If1");
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(Tokens(b, c.begin, c.end), (std::vector<T>{Op(9), Var(b.LAMDA), Real(0.4)}));
  // VQ_Eqn14 and VQ_Eqn15 are alternatives of that conditional, so they take one index between
  // them; this is why the count test sees it as a single statement.
  EXPECT_EQ(FindEquation(b, "VQ_Eqn15")->equation->Index(), FindEquation(b, "VQ_Eqn14")->equation->Index());
}

// The expected term is s - s^3/3 with s = sin(1.8 theta). For 0.8727, 1.8 theta is 1.57086, s is
// practically 1 and the result is 2/3; for -0.3, s is about -0.5141 and the result about -0.4688,
// so the sign of the angle is kept.
TEST_F(Bbh, AssignmentsGiveBoundsAndTheInclinationTerm) {
  struct Case {
    double theta, sinphi;
  } cases[] = {
      {0.0, 0.0},
      {0.8727, 2.0 / 3.0},  // 1.8 theta is about a right angle: the largest value
      {-0.3, std::sin(-0.54) - std::pow(std::sin(-0.54), 3) / 3},
  };
  for (const Case& c : cases) {
    VQ_BBH b;
    b.THETA.SetCurrentValue(c.theta);
    AssignOnly(b);
    EXPECT_NEAR(b.SINPHI.v(), c.sinphi, 1e-6) << c.theta;
  }
  VQ_BBH b;
  AssignOnly(b);
  struct Bounds {
    const VQ_REALVARIABLE& v;
    double lower, upper;
  } bounds[] = {
      {b.LINE1, 0.9, 3.0},      {b.LINE2, -3.5, 10.0},    {b.LINE4, -0.5, 35.0},
      {b.HL1, -1000.0, 1000.0}, {b.HLB, -1000.0, 1000.0}, {b.NFR_BORDER_AV, -100.0, 100.0},
      {b.NFR_MIN_AV, -100.0, 100.0},
  };
  for (const Bounds& x : bounds) {
    // Exact comparison is right because the limits are expected to be plain literals, not computed
    // values.
    EXPECT_EQ(x.v.Lower(), x.lower) << x.v.Name();
    EXPECT_EQ(x.v.Upper(), x.upper) << x.v.Name();
  }
  EXPECT_EQ(b.VMIX.Lower(), 1.0e-5);
  EXPECT_EQ(b.NLV.Lower(), 1.0e-12);
  // The model's constant stops at nine decimals; a fuller value of pi would fail this exact
  // comparison.
  EXPECT_EQ(b.PI.v(), 3.141592653);
}

// The two widths and the model hang under one holder, and the model must find the widths there by
// name. The holder is declared first, so it is destroyed after the objects that were given its
// address.
TEST_F(Bbh, TheStepWidthsAreTheHoldersParameters) {
  VQ_GENERICMODEL holder;
  VQ_REALPARAMETER lamdaWidth, nfrWidth;
  lamdaWidth.AddProperty(&holder, "LAMDA_BW", nullptr, VQ_DIR_NONE, false);
  nfrWidth.AddProperty(&holder, "NFR_BW", nullptr, VQ_DIR_NONE, false);
  VQ_BBH b;
  b.AddProperty(&holder, "HOLDUP", nullptr, VQ_DIR_NONE, false);
  DriveResult d = Drive(b);
  // THETA is untouched, so the set of 24 is expected, as for a horizontal line.
  EXPECT_EQ(d.built, 24);
  const VQ_RecordedEquation* e = FindEquation(b, "VQ_Eqn19");
  ASSERT_NE(e, nullptr);
  // The width is the last operand of the equation, so the final token alone shows which object the
  // external was bound to.
  EXPECT_EQ(Tokens(b, e->end - 1, e->end), std::vector<T>{Var(lamdaWidth)});
  e = FindEquation(b, "VQ_Eqn16");
  EXPECT_EQ(Tokens(b, e->end - 1, e->end), std::vector<T>{Var(nfrWidth)});
}

// Externals that cannot be reached, and an inclination that changes sign after counting: the
// pass reports a negative result and names the cause.
TEST_F(Bbh, FaultsGiveANegativeResultThatNamesTheCause) {
  {
    VQ_GENERICMODEL holder;  // holds the model but has no step widths
    VQ_BBH b;
    b.AddProperty(&holder, "HOLDUP", nullptr, VQ_DIR_NONE, false);
    Counted c = CountOnly(b);
    EXPECT_LT(c.equations, 0);
    EXPECT_TRUE(ErrorMentions(b, "LAMDA_BW is not bound")) << ::testing::PrintToString(b.Errors());
    // Building after the failed count must fail too and leave no partial set of equations behind.
    EXPECT_LT(BuildOnly(b), 0);
    EXPECT_TRUE(b.Equations().empty());
  }
  {
    VQ_BBH b;  // alone: the default object of an external cannot be had
    AssignOnly(b);
    // The assignments ran beforehand, so the forced allocation failure falls inside SetUpEquations
    // and not earlier.
    EXPECT_LT(WithAllocationFailing(1, [&] { return b.SetUpEquations(); }), 0);
    EXPECT_TRUE(ErrorMentions(b, "LAMDA_BW is not bound")) << ::testing::PrintToString(b.Errors());
  }
  {
    VQ_BBH b;  // built without being counted: no decision to meet
    AssignOnly(b);
    EXPECT_LT(BuildOnly(b), 0);
    EXPECT_TRUE(ErrorMentions(b, "THETA, which was not read when they were counted"));
  }
  // Covers both directions: 0.2 counts at -0.2 and gets 25 before the change, while -0.2 counts at
  // 0.2 and gets 24. Building the other set would no longer match the count, so the build must
  // refuse.
  for (double later : {0.2, -0.2}) {
    VQ_BBH b;
    b.THETA.SetCurrentValue(-later);
    Counted c = CountOnly(b);
    EXPECT_EQ(c.equations, later > 0 ? 25 : 24);
    b.THETA.SetCurrentValue(later);
    EXPECT_LT(BuildOnly(b), 0) << later;
    EXPECT_TRUE(ErrorMentions(b, "THETA changed after the equations were counted")) << later;
  }
}

TEST_F(Bbh, HandlesNameTheModelAndMakeOne) {
  VQ_External<VQ_BBH> e;
  VQ_Virtual<VQ_BBH> v;
  EXPECT_STREQ(e.ExternalTypeName(), "Model BBH\tV8.8");
  EXPECT_STREQ(v.VirtualBaseType(), "Model BBH\tV8.8");
  VQ_Type* made = v.NewDefaultVirtual();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<VQ_BBH*>(made), nullptr);
  // The cast can be dereferenced because the line above has checked it, though only as a non-fatal
  // expectation; the total changes whenever a property is added to the model.
  EXPECT_EQ(dynamic_cast<VQ_BBH*>(made)->Properties().size(), 50u);
  // The test never deletes the object itself; it takes a reference and drops it, and does not
  // touch the pointer afterwards.
  made->AddRef();
  made->Release();
  // The lambda turns a null result into 0, so this expects a failed allocation to come back as a
  // null pointer.
  EXPECT_EQ(WithAllocationFailing(1, [&] { return v.NewDefaultVirtual() == nullptr ? 0 : 1; }), 0);
}

}  // namespace bbh_test
}  // namespace
