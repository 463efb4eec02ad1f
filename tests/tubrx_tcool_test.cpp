// The two coolant-temperature sub-models of the tubular reactor: registration, assignments, the
// equations each coolant option and cell count builds, their golden streams, the refusal of a
// reactor without cells, and the driver.
#include <string>
#include <vector>

#include "models/reactor/tubular/tcool/tubrx_tcool.h"
#include "models/reactor/tubular/tcool/tubrx_tcool1.h"
#include "kinetics_support.h"

namespace {
namespace tubrx_tcool_test {

using Texts = std::vector<std::string>;
class TCool : public LeakGuarded {};

// An equation that was not built gives an empty vector instead of a null dereference, so a
// comparison with a golden stream fails cleanly. nth counts from 0 among the equations sharing the
// name.
std::vector<T> Stream(const VQ_ModelType& m, const char* name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  return e ? Tokens(m, e->begin, e->end) : std::vector<T>{};
}

Texts Names(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* p : c.Properties()) out.push_back(p->Name());
  return out;
}

TEST_F(TCool, MembersRegisterInDeclarationOrder) {
  Hosted<VQ_TUBRX_TCOOL1> one(Options({}));
  // T_COOL and T_COOL_ are separate members: the TCool-Spec equation reads the scalar T_COOL, the
  // TCool-Prof one the array element T_COOL_(i).
  EXPECT_EQ(Names(*one), (Texts{"T_MAX", "T_MIN", "NPTS", "NRANGE", "CTYPE", "T_PROCESS", "Q_FLUX", "U", "T_COOL",
                                "T_COOL_"}));
  EXPECT_EQ(one->T_PROCESS.Description(), std::string("Process side tempeature"));
  Hosted<VQ_TUBRX_TCOOL> cells(Options({{"NPTS", "1"}}));
  EXPECT_EQ(Names(*cells), (Texts{"PI", "UCF6", "NPTS", "NPOINTS", "T_CELL0", "T_CELL", "Q", "U", "T_COOL", "DIAM",
                                  "NTUBE", "L", "DX"}));
  EXPECT_EQ(cells->T_CELL0.Description(), std::string("Process side inlet tempeature"));
}

// Equations, all in group base + 1, and their non-zeros (4 each) by option text and cell count.
TEST_F(TCool, FluxPerPointByOptionAndCount) {
  struct Case {
    const char* ctype;
    int npts;
    int equations;
    const char* name;  // or none
  };
  // Points run from 0 to NPTS, so NPTS 4 gives five equations and NPTS 0 still gives one. The
  // lower-case row shows that the option text is matched without regard to case.
  const Case cases[] = {
      {"TCool-Spec", 0, 1, "VQ_Eqn1"}, {"TCool-Spec", 4, 5, "VQ_Eqn1"}, {"tcool-spec", 2, 3, "VQ_Eqn1"},
      {"TCool-Prof", 0, 1, "VQ_Eqn2"}, {"TCool-Prof", 3, 4, "VQ_Eqn2"}, {"Co-Cool", 3, 0, nullptr},
      {"Adiabatic", 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ctype) + " / " + std::to_string(c.npts));
    Hosted<VQ_TUBRX_TCOOL1> h(Options({{"CTYPE", c.ctype}, {"NPTS", std::to_string(c.npts)}}));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_TUBRX_TCOOL1& m = *h;
    EXPECT_EQ(m.LocalEqnCount(), c.equations);
    EXPECT_EQ(h.top().built, h.top().counted);
    EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + 1), c.equations);
    // The four are Q_FLUX, U, T_PROCESS and the coolant temperature; a fixed T_COOL counts as
    // well. TCool-Spec with NPTS 4 gives 4 * 5 = 20.
    EXPECT_EQ(Sum(OwnNonZerosByGroup(m, m.GroupBase())), 4 * c.equations);
    // The null name in the rows without equations is not compared, because the loop body does not
    // run when nothing was built.
    for (const std::string& n : BuiltNames(m)) EXPECT_EQ(n, c.name);
    // All ten statements run whatever the option says.
    EXPECT_EQ(m.T_PROCESS.Size(), c.npts + 1);
  }
}

TEST_F(TCool, FluxGoldenStreams) {
  Hosted<VQ_TUBRX_TCOOL1> spec(Options({{"CTYPE", "TCool-Spec"}, {"NPTS", "2"}}));
  ASSERT_EQ(spec.Problems(), Texts{});
  // Tokens are in prefix order, each operator before its operands: Q_FLUX(2) - U*(T_PROCESS(2) -
  // T_COOL). Occurrence 2 is point 2 because the points start at 0.
  EXPECT_EQ(Stream(*spec, "VQ_Eqn1", 2), (std::vector<T>{Op(20), Var(spec->Q_FLUX(2)), Op(21), Var(spec->U), Op(20),
                                                          Var(spec->T_PROCESS(2)), Var(spec->T_COOL)}));
  Hosted<VQ_TUBRX_TCOOL1> prof(Options({{"CTYPE", "TCool-Prof"}, {"NPTS", "1"}}));
  ASSERT_EQ(prof.Problems(), Texts{});
  ExpectFormulas(*prof, {{"VQ_Eqn2", "Q_FLUX(0) = U*(T_PROCESS(0) - T_COOL_(0))"}});
}

// Bounds from the globals as they stand after statements 1 and 2, T_COOL fixed, U left alone.
TEST_F(TCool, FluxAssignments) {
  Hosted<VQ_TUBRX_TCOOL1> h(Options({{"NPTS", "1"}, {"T_MAX", "500"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_TUBRX_TCOOL1& m = *h;
  for (int i : {0, 1}) {
    EXPECT_DOUBLE_EQ(m.T_PROCESS(i).UPPER().v(), 500.0);
    // Just T_MAX is overridden above, so the lower bound must stay where it was while the upper
    // one follows the new value.
    EXPECT_DOUBLE_EQ(m.T_PROCESS(i).LOWER().v(), -253.15);
    EXPECT_DOUBLE_EQ(m.T_COOL_(i).UPPER().v(), 500.0);
  }
  EXPECT_DOUBLE_EQ(m.T_COOL.UPPER().v(), 500.0);
  EXPECT_FALSE(m.T_COOL.IsSolverVariable());
  // The duty model differs here: DutyGoldenStreams expects its U to be fixed.
  EXPECT_TRUE(m.U.IsSolverVariable());
  EXPECT_EQ(m.NRANGE.v().Display(), "0,1");
}

// N + 1 equations (Eqn1, Eqn2 and N - 1 of Eqn3), 3 + 10N non-zeros, groups 1 to 3.
TEST_F(TCool, DutyPerCellByCount) {
  for (int n : {1, 2, 5}) {
    SCOPED_TRACE(n);
    Hosted<VQ_TUBRX_TCOOL> h(Options({{"NPTS", std::to_string(n)}}));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_TUBRX_TCOOL& m = *h;
    EXPECT_EQ(m.LocalEqnCount(), n + 1);
    EXPECT_EQ(h.top().built, h.top().counted);
    // Every variable or parameter token counts, fixed or not: 3 for DX, L and NPTS in VQ_Eqn1, and
    // 10 per cell, UCF6 and PI included. Two cells give 3 + 20 = 23.
    EXPECT_EQ(Sum(OwnNonZerosByGroup(m, m.GroupBase())), 3 + 10 * n);
    EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + 3), n - 1);
    // Cell 1 has its own statement, VQ_Eqn2, so VQ_Eqn3 covers cells 2 to n and builds nothing for
    // a single cell.
    EXPECT_EQ(Built(m, "VQ_Eqn3"), n > 1);
  }
}

TEST_F(TCool, DutyGoldenStreams) {
  Hosted<VQ_TUBRX_TCOOL> h(Options({{"NPTS", "3"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_TUBRX_TCOOL& m = *h;
  // Expected stream of one cell's duty: Q(i) less UCF6*U times NTUBE*PI*DIAM*DX times the driving
  // force, which is half the sum of T_CELL(i) and the inlet temperature, minus T_COOL. The
  // grouping of the products matters, since tokens are compared one by one. Only the inlet differs
  // in kind between cells, hence the parameter.
  auto duty = [&](int i, const T& inlet) {
    return std::vector<T>{Op(20), Var(m.Q(i)), Op(21), Op(21), Var(*m.UCF6), Var(m.U), Op(21), Op(21), Var(m.NTUBE),
                          Var(*m.PI), Op(21), Op(21), Var(m.DIAM), Var(m.DX), Op(20), Op(21), Real(0.5), Op(19),
                          Var(m.T_CELL(i)), inlet, Var(m.T_COOL)};
  };
  EXPECT_EQ(Stream(m, "VQ_Eqn1"), (std::vector<T>{Op(20), Var(m.DX), Op(22), Var(m.L), Var(m.NPTS)}));
  EXPECT_EQ(Stream(m, "VQ_Eqn2"), duty(1, Var(m.T_CELL0)));
  // Occurrence 0 of VQ_Eqn3 is cell 2, and its inlet is the temperature of the cell before it,
  // T_CELL(1).
  EXPECT_EQ(Stream(m, "VQ_Eqn3", 0), duty(2, Var(m.T_CELL(1))));
  EXPECT_EQ(Stream(m, "VQ_Eqn3", 1), duty(3, Var(m.T_CELL(2))));
  EXPECT_FALSE(m.U.IsSolverVariable());
  EXPECT_FALSE(m.T_COOL.IsSolverVariable());
}

// Fewer than one cell: both passes refuse with an error naming NPTS, the driver exits 3.
TEST_F(TCool, DutyRefusesFewerThanOneCell) {
  for (int n : {0, -2}) {
    VQ_TUBRX_TCOOL m;
    User(m.NPTS.VALUE(), n);
    const Counted c = CountOnly(m);
    EXPECT_LT(c.equations, 0);
    EXPECT_LT(BuildOnly(m), 0);
    // Stops the test here if no error was recorded, as back() on an empty list is undefined.
    ASSERT_FALSE(m.Errors().empty());
    EXPECT_NE(m.Errors().back().find("NPTS"), std::string::npos);
  }
  DriverRun r = Driver("TUBRX_TCOOL --set NPTS=0");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("NPTS"), std::string::npos) << r.err;
  EXPECT_EQ(Driver("TUBRX_TCOOL --set NPTS=2").status, 0);
  // The flux model accepts NPTS 0, since point 0 remains and gives one equation; the duty model
  // has to divide L by NPTS.
  EXPECT_EQ(Driver("TUBRX_TCOOL1 --set NPTS=0 --set CTYPE=TCool-Spec").status, 0);
}

}  // namespace tubrx_tcool_test
}  // namespace
