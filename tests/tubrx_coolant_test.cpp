// The lumped coolant: its registration and option types, the property sets and cell sets its
// assignments give, the equations of each flow arrangement, driving force and phase type with
// counting equal to building, the refusal of fewer than one cell, the driver.
#include <algorithm>
#include <string>
#include <vector>

#include "models/reactor/tubular/coolant/tubrx_coolant.h"
#include "relief_cases.h"

extern "C" VQ_Container* TUBRX_COOLANTFactory();

namespace {
namespace tubrx_coolant_test {

using C = VQ_TUBRX_COOLANT;
using Texts = std::vector<std::string>;
class TubularCoolant : public LeakGuarded {};

const char* const kPropertySets[] = {"VQ_PVAP_SET1", "VQ_PLIQ_SET1", "VQ_PFLASH2_SET1", "VQ_PFLASH3_SET1"};

Texts Names(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* p : c.Properties()) out.push_back(p->Name());
  return out;
}

int Count(const Texts& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The groups (relative to the model's base) that hold at least one built equation.
std::set<int> GroupsBuilt(const C& m) {
  std::set<int> out;
  for (const auto& e : m.Equations()) out.insert(e.equation->Group() - m.GroupBase());
  return out;
}

TEST_F(TubularCoolant, RegistersFortyTwoMembersWithEachPropertySetBeforeItsArray) {
  Hosted<C> h(TUBRX_COOLANTFactory(), Options({{"NPTS", "2"}}, {"A", "B"}));
  C& m = *h;
  const Texts names = Names(m);
  ASSERT_EQ(names.size(), 42u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 15),
            (Texts{"EPS", "P_MIN", "PI", "UCF1", "UCF12", "UCF13", "UCF3", "UCF6", "CVALIDPHASES", "NPTS", "NEND",
                   "NPOINTS", "NRANGE", "CTYPE", "TEMPDIFFMODEL"}));
  EXPECT_EQ(Texts(names.end() - 10, names.end()),
            (Texts{"IN_C", "OUT_C", "VQ_PVAP_SET1", "PVAP", "VQ_PLIQ_SET1", "PLIQ", "VQ_PFLASH2_SET1", "PFLASH2",
                   "VQ_PFLASH3_SET1", "PFLASH3"}));
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 4);
  EXPECT_EQ(m.IN_C.Direction(), VQ_DIR_INLET);
  EXPECT_EQ(m.OUT_C.Direction(), VQ_DIR_OUTLET);
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), "Model TUBRX_COOLANT\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("model tubrx_coolant\tv8.8"));
  EXPECT_STREQ(m.P_MIN.Description(), "Pressure lower limit (bar)");
  EXPECT_STREQ(m.TEMPDIFFMODEL.Description(), "Temperature difference driving force model");
  EXPECT_EQ(h.Problems(), Texts{});
  // The two option types: their lists in order and defaults.
  VQ_COOLTYPEOPT_TUBRX_COOLANT ctype(true);
  VQ_TEMPDIFFMODELTYPE_TUBRX_COOLANT tdm(true);
  EXPECT_STREQ(ctype.v(), "Adiabatic");
  EXPECT_EQ(ctype.ValidList()->Display(), "Adiabatic,Co-Cool,Counter-Cool,TCool-Spec");
  EXPECT_STREQ(tdm.v(), "Point");
  EXPECT_EQ(tdm.ValidList()->Display(), "LMTD,Point");
}

// The records of one round: 1 to 8, the property sets with pass 0, 13 to 18, the sets again.
TEST_F(TubularCoolant, AssignsEighteenStatementsWithThePropertySetsInBothPasses) {
  RecordedRun<C, TUBRX_COOLANTFactory> r(HostGiven{{{"NPTS", "2"}, {"CVALIDPHASES", "Vapor-Only"}}});
  EXPECT_EQ(r.Problems(), Texts{});
  const std::vector<int> numbers = r.Numbers();
  const std::vector<int> round = Join({Range(1, 18), Range(9, 12)});
  ASSERT_GE(numbers.size(), round.size());
  EXPECT_EQ(std::vector<int>(numbers.end() - static_cast<long>(round.size()), numbers.end()), round);
  const C& m = r.m();
  EXPECT_EQ((*const_cast<C&>(m).PI).v(), 3.141593);
  EXPECT_EQ((*const_cast<C&>(m).UCF6).v(), 0.0036);
  EXPECT_STREQ(m.TEMPDIFFMODEL.v(), "Point");
  EXPECT_FALSE(m.PT_DROP.IsSolverVariable());
  EXPECT_FALSE(m.U.IsSolverVariable());
  EXPECT_TRUE(m.DX.IsSolverVariable());
}

// NEND, the cell and node sets and which property array holds the nodes, by NPTS and phase type.
TEST_F(TubularCoolant, SizesTheCellsNodesAndTheChosenPropertyArray) {
  struct Case {
    const char* npts;
    const char* phases;
    const char* chosen;  // or none
    int end;
    const char* points;
    const char* range;
  };
  const Case cases[] = {
      {"5", "Vapor-Only", "VQ_PVAP_SET1", 6, "1,2,3,4,5", "0,1,2,3,4,5"},
      {"5", "vapor-only", "VQ_PVAP_SET1", 6, "1,2,3,4,5", "0,1,2,3,4,5"},
      {"1", "Liquid-Only", "VQ_PLIQ_SET1", 2, "1", "0,1"},
      {"1", "Vapor-Liquid", "VQ_PFLASH2_SET1", 2, "1", "0,1"},
      {"5", "Vapor-Liquid-Liquid", "VQ_PFLASH3_SET1", 6, "1,2,3,4,5", "0,1,2,3,4,5"},
      {"5", "Solid-Only", nullptr, 6, "1,2,3,4,5", "0,1,2,3,4,5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.npts) + " " + c.phases);
    Hosted<C> h(TUBRX_COOLANTFactory(), Options({{"NPTS", c.npts}, {"CVALIDPHASES", c.phases}}, {"A", "B"}));
    EXPECT_EQ(h.Problems(), Texts{});
    C& m = *h;
    EXPECT_EQ(m.NEND.v(), c.end);
    EXPECT_EQ(m.NPOINTS.v().Display(), c.points);
    EXPECT_EQ(m.NRANGE.v().Display(), c.range);
    for (const char* set : kPropertySets) {
      const bool chosen = c.chosen && std::string(c.chosen) == set;
      EXPECT_EQ(static_cast<VQ_Set*>(m.Child(set))->v().Display(), chosen ? c.range : "") << set;
    }
    EXPECT_EQ(m.PVAP.Size() + m.PLIQ.Size() + m.PFLASH2.Size() + m.PFLASH3.Size(), c.chosen ? c.end : 0);
  }
}

// With NPTS 0 the assignments leave one node in every property set, no cell, NEND 1; both passes
// then refuse the model, naming NPTS, and the driver exits 3 with that error. Unset, NPTS is one
// cell, so the container runs with its defaults.
TEST_F(TubularCoolant, RefusesFewerThanOneCellInBothPasses) {
  {
    Hosted<C> h(TUBRX_COOLANTFactory(), Options({}, {"A", "B"}));
    EXPECT_EQ(h->NPTS.v(), 1);
    EXPECT_EQ(h->NEND.v(), 2);
    EXPECT_GT(h.top().counted, 0);
    EXPECT_EQ(h.top().counted, h.top().built);
  }
  for (const char* npts : {"0", "-3"}) {
    SCOPED_TRACE(npts);
    Hosted<C> h(TUBRX_COOLANTFactory(), Options({{"NPTS", npts}}, {"A", "B"}));
    C& m = *h;
    if (std::string(npts) == "0") {
      EXPECT_EQ(m.NEND.v(), 1);
      EXPECT_EQ(m.NPOINTS.v().Display(), "");
      EXPECT_EQ(m.NRANGE.v().Display(), "0");
      for (const char* set : kPropertySets) EXPECT_EQ(static_cast<VQ_Set*>(m.Child(set))->v().Display(), "0") << set;
    }
    EXPECT_LT(h.top().counted, 0);
    EXPECT_TRUE(ErrorMentions(m, std::string("NPTS is ") + npts)) << ::testing::PrintToString(m.Errors());
    EXPECT_LT(BuildOnly(m), 0);
    EXPECT_EQ(m.Equations().size(), 0u);
  }
  DriverRun r = Driver("TUBRX_COOLANT --set NPTS=0");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("NPTS is 0"), std::string::npos) << r.err;
}

// An absurd NPTS is refused by the runtime's size limit, naming the statement that sends it.
TEST_F(TubularCoolant, RefusesAnAbsurdCellCount) {
  DriverRun r = Driver("TUBRX_COOLANT --set NPTS=2000000000 --set CVALIDPHASES=Vapor-Only");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("statement 9 assigns VQ_PVAP_SET1"), std::string::npos) << r.err;
}

// The worked case: two cells co-current with the point difference, vapour only, three components:
// 47 equations, four of them procedure equations, and the non-zeros of every group by the rule.
TEST_F(TubularCoolant, CountsTheWorkedCaseAndBuildsWhatItCounts) {
  Hosted<C> h(TUBRX_COOLANTFactory(), Options({{"NPTS", "2"},
                                               {"CTYPE", "Co-Cool"},
                                               {"TEMPDIFFMODEL", "Point"},
                                               {"CVALIDPHASES", "Vapor-Only"}},
                                              kThree));
  ASSERT_EQ(h.Problems(), Texts{});
  const C& m = *h;
  EXPECT_EQ(h.top().counted, 47);
  EXPECT_EQ(h.top().built, 47);
  EXPECT_EQ(ProcedureEquationsOf(m), 4);
  const Texts built = BuiltNames(m);
  EXPECT_EQ(Count(built, "VQ_Eqn13[1]"), 2);
  EXPECT_EQ(Count(built, "VQ_Eqn41[1]"), 1);
  EXPECT_EQ(Count(built, "VQ_Eqn44[1]"), 1);
  const std::map<int, int> expected{{1, 3},  {2, 6},  {3, 2},  {4, 2},  {5, 2},  {6, 6},  {7, 6},  {8, 6}, {9, 16},
                                    {10, 38}, {11, 3}, {12, 3}, {14, 6}, {15, 2}, {16, 2}, {17, 2}, {18, 2}};
  EXPECT_EQ(OwnNonZerosByGroup(m, m.GroupBase()), expected);
  // Names in emission order, the unselected ones skipped.
  Texts order;
  for (const std::string& n : built)
    if (order.empty() || order.back() != n) order.push_back(n);
  EXPECT_EQ(order, (Texts{"VQ_Eqn1", "VQ_Eqn4", "VQ_Eqn5", "VQ_Eqn6", "VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn9",
                          "VQ_Eqn12", "VQ_Eqn13[1]", "VQ_Eqn12", "VQ_Eqn13[1]", "VQ_Eqn17", "VQ_Eqn18",
                          "VQ_Eqn19", "VQ_Eqn20", "VQ_Eqn21", "VQ_Eqn22", "VQ_Eqn19", "VQ_Eqn20", "VQ_Eqn21",
                          "VQ_Eqn22", "VQ_Eqn19", "VQ_Eqn20", "VQ_Eqn21", "VQ_Eqn22", "VQ_Eqn23", "VQ_Eqn39",
                          "VQ_Eqn40", "VQ_Eqn41[1]", "VQ_Eqn42", "VQ_Eqn43", "VQ_Eqn44[1]", "VQ_Eqn45", "VQ_Eqn46",
                          "VQ_Eqn47", "VQ_Eqn48"}));
  ExpectFormulas(m, {{"VQ_Eqn1", "DX = L/NPTS"},
                     {"VQ_Eqn4", "T_PROF(0) = IN_C.T"},
                     {"VQ_Eqn12", "(H(0) - H(1)) + H_DIFF(1) = 0"},
                     {"VQ_Eqn17", "LMTD(1) + (T(1) - T_CELL(1)) = 0"},
                     {"VQ_Eqn18", "Q(1) = (UCF6*U)*((NTUBE*PI)*((DIAM*DX)*LMTD(1)))"},
                     {"VQ_Eqn23", "RHO = PVAP(2).RHO"},
                     {"VQ_Eqn39", "(IN_C.P - P(1)) = P_DROP(1)"},
                     {"VQ_Eqn40", "P_DROPR(1) = PT_DROP/NPTS"},
                     {"VQ_Eqn42", "(P(1) - P(2)) = P_DROP(2)"},
                     {"VQ_Eqn45", "P(2) = OUT_C.P"},
                     {"VQ_Eqn48", "1.0 = OUT_C.V*RHO"}});
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn5"), (Texts{"T_PROF(1)", "T(1)"}));
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn21"), (Texts{"PVAP(0).Z(A)", "IN_C.Z(A)"}));
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn22"), (Texts{"PVAP(0).H", "H(0)"}));
}

// Three cells against the reactor flow: the profile and the cell balances count back from NEND.
TEST_F(TubularCoolant, CounterCurrentIndicesCountBackFromTheEnd) {
  Hosted<C> h(TUBRX_COOLANTFactory(),
              Options({{"NPTS", "3"}, {"CTYPE", "Counter-Cool"}, {"CVALIDPHASES", "Liquid-Only"}}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const C& m = *h;
  EXPECT_EQ(h.top().counted, h.top().built);
  const char* const profile[] = {"T_PROF(0) = T(3)", "T_PROF(1) = T(2)", "T_PROF(2) = T(1)"};
  for (int k = 0; k < 3; ++k) {
    const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn2", k);
    ASSERT_NE(e, nullptr) << k;
    EXPECT_EQ(Tokens(m, e->begin, e->end), Notation(m, profile[k])) << k;
  }
  EXPECT_EQ(FindEquation(m, "VQ_Eqn2", 3), nullptr);
  ExpectFormulas(m, {{"VQ_Eqn3", "T_PROF(3) = IN_C.T"},
                     {"VQ_Eqn10", "(H(0) - H(1)) + H_DIFF(3) = 0"},
                     {"VQ_Eqn15", "LMTD(1) + (T(3) - T_CELL(1)) = 0"},
                     {"VQ_Eqn28", "RHO = PLIQ(3).RHO"}});
  const VQ_RecordedEquation* last = FindEquation(m, "VQ_Eqn10", 2);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(Tokens(m, last->begin, last->end), Notation(m, "(H(2) - H(3)) + H_DIFF(1) = 0"));
  for (const char* co : {"VQ_Eqn4", "VQ_Eqn5", "VQ_Eqn12", "VQ_Eqn13", "VQ_Eqn16", "VQ_Eqn17"})
    EXPECT_FALSE(Built(m, co)) << co;
  EXPECT_EQ(Count(BuiltNames(m), "VQ_Eqn11[1]"), 3);
}

// The procedure equations' terms: the output, then the inputs in the order of the call, for the
// cell balance and the logarithmic mean of each arrangement (three cells).
TEST_F(TubularCoolant, ProcedureCallsTakeTheirArgumentsInCellOrder) {
  struct Case {
    const char* ctype;
    const char* name;
    int nth;
    Texts terms;
  };
  const Case cases[] = {
      {"Counter-Cool", "VQ_Eqn11", 0, {"H_DIFF(3)", "Q(3)", "IN_C.F"}},
      {"Counter-Cool", "VQ_Eqn11", 2, {"H_DIFF(1)", "Q(1)", "IN_C.F"}},
      {"Counter-Cool", "VQ_Eqn14", 0, {"LMTD(1)", "T(2)", "T_CELL(0)", "T(3)", "T_CELL(1)"}},
      {"Counter-Cool", "VQ_Eqn14", 2, {"LMTD(3)", "T(0)", "T_CELL(2)", "T(1)", "T_CELL(3)"}},
      {"Co-Cool", "VQ_Eqn13", 1, {"H_DIFF(2)", "Q(2)", "IN_C.F"}},
      {"Co-Cool", "VQ_Eqn16", 1, {"LMTD(2)", "T(1)", "T_CELL(1)", "T(2)", "T_CELL(2)"}},
      {"Co-Cool", "VQ_Eqn44", 1, {"P_DROP(3)", "P_DROPR(3)", "P(3)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ctype) + " " + c.name);
    Hosted<C> h(TUBRX_COOLANTFactory(),
                Options({{"NPTS", "3"}, {"CTYPE", c.ctype}, {"TEMPDIFFMODEL", "LMTD"}}, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    const VQ_RecordedEquation* e = FindEquation(*h, c.name, c.nth);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->equation->Suffix(), "[1]");
    Texts terms;
    for (std::size_t k = e->begin; k < e->end; ++k)
      if (h->Tokens()[k].kind == VQ_Token::Var) terms.push_back(static_cast<const VQ_VarParam*>(h->Tokens()[k].p)->Path());
    EXPECT_EQ(terms, c.terms);
  }
}

// Which statements each arrangement and driving force select, and the phase chain.
TEST_F(TubularCoolant, ArrangementDrivingForceAndPhaseSelectTheirStatements) {
  struct Case {
    Sets sets;
    Texts present;
    Texts absent;
    int groups;  // of 2, 7 and 8 that hold equations
  };
  const Case cases[] = {
      {{{"CTYPE", "Adiabatic"}}, {"VQ_Eqn18", "VQ_Eqn29"}, {"VQ_Eqn2", "VQ_Eqn4", "VQ_Eqn10", "VQ_Eqn12"}, 0},
      {{{"CTYPE", "TCool-Spec"}}, {"VQ_Eqn18"}, {"VQ_Eqn3", "VQ_Eqn5", "VQ_Eqn11[1]", "VQ_Eqn13[1]"}, 0},
      {{{"CTYPE", "co-cool"}, {"TEMPDIFFMODEL", "LMTD"}}, {"VQ_Eqn16[1]"}, {"VQ_Eqn14[1]", "VQ_Eqn15", "VQ_Eqn17"}, 3},
      {{{"CTYPE", "Counter-Cool"}, {"TEMPDIFFMODEL", "LMTD"}}, {"VQ_Eqn14[1]"}, {"VQ_Eqn15", "VQ_Eqn16[1]"}, 3},
      {{{"CVALIDPHASES", "Vapor-Liquid-Liquid"}}, {"VQ_Eqn34", "VQ_Eqn37", "VQ_Eqn38"}, {"VQ_Eqn29", "VQ_Eqn33"}, 0},
      {{{"CVALIDPHASES", "Solid-Only"}}, {"VQ_Eqn48"}, {"VQ_Eqn19", "VQ_Eqn24", "VQ_Eqn29", "VQ_Eqn34"}, 0},
  };
  for (const Case& c : cases) {
    Sets sets = c.sets;
    sets.push_back({"NPTS", "2"});
    SCOPED_TRACE(::testing::PrintToString(sets));
    Hosted<C> h(TUBRX_COOLANTFactory(), Options(sets, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    const Texts built = BuiltNames(*h);
    for (const std::string& n : c.present) EXPECT_GT(Count(built, n), 0) << n;
    for (const std::string& n : c.absent) EXPECT_EQ(Count(built, n), 0) << n;
    const std::set<int> groups = GroupsBuilt(*h);
    EXPECT_EQ(static_cast<int>(groups.count(2) + groups.count(7) + groups.count(8)), c.groups);
  }
}

// The flashes' density statements, and the phase with no property model: RHO only in "VQ_Eqn48".
TEST_F(TubularCoolant, OutletDensityOfTheFlashesAndOfNoPhaseModel) {
  Hosted<C> two(TUBRX_COOLANTFactory(), Options({{"NPTS", "1"}, {"CVALIDPHASES", "Vapor-Liquid"}}, {"A", "B"}));
  ASSERT_EQ(two.Problems(), Texts{});
  ExpectFormulas(*two, {{"VQ_Eqn33", "1.0 = RHO*(PFLASH2(1).VF/PFLASH2(1).RHOV + PFLASH2(1).LF/PFLASH2(1).RHOL)"}});
  // One cell: no interior pressure statements.
  EXPECT_FALSE(Built(*two, "VQ_Eqn42"));
  EXPECT_EQ(Count(BuiltNames(*two), "VQ_Eqn41[1]"), 1);
  Hosted<C> three(TUBRX_COOLANTFactory(),
                  Options({{"NPTS", "1"}, {"CVALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A", "B"}));
  ASSERT_EQ(three.Problems(), Texts{});
  ExpectFormulas(*three, {{"VQ_Eqn38", "1.0 = RHO*((PFLASH3(1).VF/PFLASH3(1).RHOV + PFLASH3(1).LF1/PFLASH3(1).RHOL1) "
                                       "+ PFLASH3(1).LF2/PFLASH3(1).RHOL2)"}});
  Hosted<C> none(TUBRX_COOLANTFactory(), Options({{"NPTS", "2"}, {"CVALIDPHASES", "Solid-Only"}}, {"A", "B"}));
  ASSERT_EQ(none.Problems(), Texts{});
  int withRho = 0;
  for (const auto& e : none->Equations()) {
    for (std::size_t k = e.begin; k < e.end; ++k)
      if (none->Tokens()[k].kind == VQ_Token::Var && none->Tokens()[k].p == &none->RHO) ++withRho;
  }
  EXPECT_EQ(withRho, 1);
}

// The components of the composition ties: only those both lists hold.
TEST_F(TubularCoolant, CompositionTiesRunOverTheComponentsBothListsHold) {
  auto* made = static_cast<C*>(TUBRX_COOLANTFactory());
  made->OUT_C.ComponentList().SetComponents({"B", "C"});
  Hosted<C> h(made, Options({{"NPTS", "1"}, {"CVALIDPHASES", "Vapor-Only"}}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Count(BuiltNames(*h), "VQ_Eqn9"), 1);
  EXPECT_EQ(VariableTerms(*h, "VQ_Eqn9"), (Texts{"IN_C.Z(B)", "OUT_C.Z(B)"}));
  EXPECT_EQ(Count(BuiltNames(*h), "VQ_Eqn21"), 2 * 2);
}

// Each call's procedure object that the runtime cannot give fails the building pass naming it.
TEST_F(TubularCoolant, AProcedureObjectThatCannotBeMadeFailsTheBuildingPass) {
  Hosted<C> h(TUBRX_COOLANTFactory(),
              Options({{"NPTS", "2"}, {"CTYPE", "Counter-Cool"}, {"TEMPDIFFMODEL", "LMTD"}}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  bool complete = false;
  EXPECT_EQ(CallsWithoutMemory(*h, complete), (std::set<std::string>{"VQ_Eqn11", "VQ_Eqn14", "VQ_Eqn41", "VQ_Eqn44"}));
  EXPECT_TRUE(complete);
}

TEST_F(TubularCoolant, TheDriverRunsTheCoolant) {
  DriverRun r = Driver("TUBRX_COOLANT --set NPTS=3 --set CTYPE=Counter-Cool --set TEMPDIFFMODEL=LMTD --json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"VQ_Eqn14\""), std::string::npos);
}

}  // namespace tubrx_coolant_test
}  // namespace
