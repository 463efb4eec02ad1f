// The pump curve model's equations: every combination of its flow, performance and efficiency
// variables, affinity-law switch and pressure-driven flag (names, suffixes, groups, outputs,
// counting against building), the counting edge cases, golden streams, the order of a table's
// elements, the call sites' ids, and the faults the calls and handles meet.
#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "call_sites.h"
#include "catalogue.h"
#include "models/pressure/pumpperfcurve/pumpperfcurve.h"
#include "procedure_template.h"
#include "relief_support.h"

extern "C" VQ_Container* PUMPPERFCURVEFactory();

namespace {
namespace pumpperfcurve_eqns_test {

using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Ppc = VQ_PUMPPERFCURVE;
using Made = FactoryMade<Ppc, PUMPPERFCURVEFactory>;

class PumpPerfCurveEqns : public LeakGuarded {};

// The performance blocks: flow, performance variable, the EXTRAPOLATEAFFL they need (null: not
// tested), their first name N, the curve-side value and target of the performance variable and
// of the flow.
struct PerformanceBlock {
  const char *flow, *performance, *affinity;
  int n;
  const char *valueU, *valueTarget, *flowU, *flowTarget;
};
const PerformanceBlock kPerformance[] = {
    {"Vol-Flow", "Head", "Yes", 8, "HEADU", "HEADREF", "FV_INU", "FV_INREF"},
    {"Vol-Flow", "Head", "No", 13, "HEADU", "HEAD", "FV_INU", "FV_IN"},
    {"Vol-Flow", "Power", "Yes", 18, "BPOWERU", "BPOWERREF", "FV_INU", "FV_INREF"},
    {"Vol-Flow", "Power", "No", 23, "BPOWERU", "BPOWER", "FV_INU", "FV_IN"},
    {"Vol-Flow", "Dis-Pressure", nullptr, 28, "PU", "P", "FV_INU", "FV_IN"},
    {"Vol-Flow", "Pres-Ratio", nullptr, 33, "PRATIOU", "PRATIO", "FV_INU", "FV_IN"},
    {"Vol-Flow", "Pres-Change", nullptr, 38, "PDIFFU", "PDIFF", "FV_INU", "FV_IN"},
    {"Mass-Flow", "Head", "Yes", 47, "HEADU", "HEADREF", "FM_INU", "FM_INREF"},
    {"Mass-Flow", "Head", "No", 52, "HEADU", "HEAD", "FM_INU", "FM_IN"},
    {"Mass-Flow", "Power", "Yes", 57, "BPOWERU", "BPOWERREF", "FM_INU", "FM_INREF"},
    {"Mass-Flow", "Power", "No", 62, "BPOWERU", "BPOWER", "FM_INU", "FM_IN"},
    {"Mass-Flow", "Dis-Pressure", nullptr, 67, "PU", "P", "FM_INU", "FM_IN"},
    {"Mass-Flow", "Pres-Ratio", nullptr, 72, "PRATIOU", "PRATIO", "FM_INU", "FM_IN"},
    {"Mass-Flow", "Pres-Change", nullptr, 77, "PDIFFU", "PDIFF", "FM_INU", "FM_IN"},
    {"Vol-Flow/N", "Head-Coef", "Yes", 86, "HEADCOEFU", "HEADCOEFREF", "FV_NU", "FV_N"},
    {"Vol-Flow/N", "Head-Coef", "No", 91, "HEADCOEFU", "HEADCOEF", "FV_NU", "FV_N"},
    {"Flow-Coef", "Head-Coef", "Yes", 100, "HEADCOEFU", "HEADCOEFREF", "FLOWCOEFU", "FLOWCOEF"},
    {"Flow-Coef", "Head-Coef", "No", 105, "HEADCOEFU", "HEADCOEF", "FLOWCOEFU", "FLOWCOEF"},
};
// The efficiency blocks: flow, EXTRAPOLATEAFFL, first name, the limited efficiency.
struct EfficiencyBlock {
  const char *flow, *affinity;
  int n;
  const char* result;
};
const EfficiencyBlock kEfficiency[] = {
    {"Vol-Flow", "Yes", 43, "EFFREF"},    {"Vol-Flow", "No", 45, "EFF"},    {"Mass-Flow", "Yes", 82, "EFFREF"},
    {"Mass-Flow", "No", 84, "EFF"},       {"Vol-Flow/N", "Yes", 96, "EFFREF"}, {"Vol-Flow/N", "No", 98, "EFF"},
    {"Flow-Coef", "Yes", 110, "EFFREF"}, {"Flow-Coef", "No", 112, "EFF"},
};

struct Setting {
  std::string flow, performance, efficiency, affinity;
  bool pressureDriven;
};

// What one setting builds, each equation as "NAME[SUFFIX] +GROUP OUTPUT" (the output for a
// procedure equation only), in the order built.
Texts Plan(const Setting& c) {
  Texts out;
  auto eq = [&](int n, int group) { out.push_back("VQ_Eqn" + std::to_string(n) + " +" + std::to_string(group)); };
  auto call = [&](int n, const char* output) { out.push_back("VQ_Eqn" + std::to_string(n) + "[1] +3 " + output); };
  if (c.flow == "Mass-Flow") {
    eq(1, 1);
  } else if (c.flow == "Vol-Flow/N") {
    eq(2, 1);
  } else if (c.flow == "Flow-Coef") {
    for (int n : {3, 4, 5}) eq(n, 1);
  }
  if (c.performance == "Head-Coef") {
    eq(6, 2);
    eq(7, 2);
  }
  for (const PerformanceBlock& b : kPerformance)
    if (c.flow == b.flow && c.performance == b.performance && (!b.affinity || c.affinity == b.affinity)) {
      call(b.n, b.valueU);
      if (c.pressureDriven) {
        call(b.n + 1, b.flowTarget);
        eq(b.n + 2, 3);
      } else {
        call(b.n + 3, b.valueTarget);
        eq(b.n + 4, 3);
      }
    }
  if (c.efficiency == "Calculated")
    for (const EfficiencyBlock& b : kEfficiency)
      if (c.flow == b.flow && c.affinity == b.affinity) {
        call(b.n, "EFFU");
        call(b.n + 1, b.result);
      }
  if (c.affinity != "Yes") return out;
  if (c.flow == "Vol-Flow") eq(114, 4);
  else if (c.flow == "Mass-Flow") eq(115, 4);
  if (c.performance == "Head") {
    eq(116, 4);
  } else if (c.performance == "Head-Coef") {
    for (int n : {117, 118, 119}) eq(n, 4);
  } else if (c.performance == "Power") {
    eq(120, 4);
  }
  if (c.efficiency == "Calculated") eq(121, 4);
  return out;
}

// The equations a model built, in the form of Plan; the ids of its calls go to `ids`.
Texts Built(const Ppc& m, std::map<std::string, std::set<int>>* ids = nullptr) {
  Texts out;
  for (const auto& e : m.Equations()) {
    std::string line = e.equation->Name() + e.equation->Suffix() + " +" + std::to_string(e.equation->Group() - m.GroupBase());
    if (auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) {
      if (ids) (*ids)[e.equation->Name()].insert(call->Id());
      const VQ_Token& output = m.Tokens()[e.begin + 1];
      line += " " + (output.kind == VQ_Token::Var ? std::string(static_cast<const VQ_VarParam*>(output.p)->Name()) : "?");
    }
    out.push_back(line);
  }
  return out;
}

void SetPressureDriven(Ppc& m, bool on) {
  vq_runtime::VQ_UserAssignment user;
  VQ_Value value(on, 0u);
  m.PDRIVEN.VALUE().Assign(&value);
}

std::string Cased(std::string text, int style) {
  for (char& ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    ch = static_cast<char>(style == 1 ? std::tolower(c) : style == 2 ? std::toupper(c) : c);
  }
  return text;
}

// Every value of the four options and both PDRIVEN, a third of the settings in lower and a third
// in upper case: the plan's equations and no other, counted as built. Every one of the 70 call
// sites is met, each with one id of its own in the range the host knows.
TEST_F(PumpPerfCurveEqns, EveryOptionSettingBuildsItsPlan) {
  const char* const flows[] = {"Vol-Flow", "Mass-Flow", "Vol-Flow/N", "Flow-Coef"};
  const char* const performances[] = {"Head", "Head-Coef", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change", "None"};
  std::map<std::string, std::set<int>> ids;
  int k = 0;
  for (const char* flow : flows)
    for (const char* performance : performances)
      for (const char* efficiency : {"Calculated", "None"})
        for (const char* affinity : {"Yes", "No"})
          for (const bool driven : {false, true}) {
            const Setting c{flow, performance, efficiency, affinity, driven};
            const int style = k++ % 3;
            SCOPED_TRACE(Cased(std::string(flow) + " " + performance + " " + efficiency + " " + affinity, style) +
                         (driven ? " driven" : ""));
            Made made;
            Ppc& m = *made;
            UserOptions(m, {{"FLOWVAR", Cased(flow, style)},
                            {"PERFVAR", Cased(performance, style)},
                            {"EFFVAR", Cased(efficiency, style)},
                            {"EXTRAPOLATEAFFL", Cased(affinity, style)}});
            SetPressureDriven(m, driven);
            const DriveResult d = Drive(m);
            const Texts plan = Plan(c);
            EXPECT_EQ(Built(m, &ids), plan);
            EXPECT_EQ(d.counted, static_cast<int>(plan.size()));
            EXPECT_EQ(d.built, d.counted);
            EXPECT_EQ(m.LocalEqnCount(), d.counted);
            EXPECT_EQ(m.LocalNZCount(), m.m_nonZeroTotal);
            EXPECT_EQ(Disagreements(m, static_cast<std::size_t>(m.LocalNZCount())), Texts{});
          }
  EXPECT_EQ(ids.size(), 70u);
  std::set<int> all;
  for (const auto& [name, each] : ids) {
    ASSERT_EQ(each.size(), 1u) << name;
    EXPECT_GE(*each.begin(), 242810664) << name;
    EXPECT_LE(*each.begin(), 242826216) << name;
    all.insert(*each.begin());
  }
  EXPECT_EQ(all.size(), 70u);
  EXPECT_EQ(ids["VQ_Eqn8"], std::set<int>{242812072});
}

// The counting edge cases: equations, the groups they open, and the single terms announced.
TEST_F(PumpPerfCurveEqns, CountingAnnouncesEachEquationsTerms) {
  const struct {
    Sets options;
    bool driven;
    int equations, nonZeros;
    std::vector<int> groups;  // offsets from the group base, in order
  } cases[] = {
      {{}, false, 5, 2, {3, 3, 3, 3, 3}},
      {{}, true, 5, 2, {3, 3, 3, 3, 3}},
      {{{"EXTRAPOLATEAFFL", "Yes"}}, false, 8, 16, {3, 3, 3, 3, 3, 4, 4, 4}},
      {{{"FLOWVAR", "Flow-Coef"}, {"PERFVAR", "Head-Coef"}, {"EXTRAPOLATEAFFL", "Yes"}}, true, 14, 38,
       {1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4}},
      {{{"PERFVAR", "None"}, {"EFFVAR", "None"}, {"EXTRAPOLATEAFFL", "No"}}, false, 0, 0, {}},
      {{{"FLOWVAR", "Vol-Flow/N"}, {"EFFVAR", "None"}, {"EXTRAPOLATEAFFL", "Yes"}}, false, 2, 8, {1, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options) + (c.driven ? " driven" : ""));
    Made made;
    Ppc& m = *made;
    UserOptions(m, c.options);
    SetPressureDriven(m, c.driven);
    AssignOnly(m);
    VQ_ModelType::m_trace = true;
    m.ResetCounting();
    const int base = m.SetUpEquations();
    ASSERT_GE(base, 0);
    EXPECT_EQ(m.LocalEqnCount(), c.equations);
    int nonZeros = 0;
    std::vector<int> groups;
    for (const auto& e : m.CountEvents()) {
      if (e.kind == VQ_CountEvent::NonZero) ++nonZeros;
      if (e.kind == VQ_CountEvent::Group) groups.push_back(e.group - m.GroupBase());
    }
    EXPECT_EQ(nonZeros, c.nonZeros);
    EXPECT_EQ(groups, c.groups);
  }
}

// Golden streams: the throat area with its diameter twice, the head from the head coefficient
// (its tip speed squared by the operator, one term), and the flow tie of the default block.
TEST_F(PumpPerfCurveEqns, PlainEquationsStreamTokenForToken) {
  enum { kMinus = 20, kTimes = 21, kSquare = 40 };
  Made made;
  Ppc& m = *made;
  UserOptions(m, {{"FLOWVAR", "Flow-Coef"}, {"PERFVAR", "Head-Coef"}});
  Drive(m);
  const auto stream = [&](const char* name) {
    const VQ_RecordedEquation* e = FindEquation(m, name);
    return e ? Tokens(m, e->begin, e->end) : std::vector<T>{};
  };
  EXPECT_EQ(stream("VQ_Eqn4"), (std::vector<T>{Op(kMinus), Var(m.DISTHROATAREA), Op(kTimes), Real(0.25), Op(kTimes),
                                              Op(kTimes), Var(*m.PI), Var(m.DISTHROATDIAM), Var(m.DISTHROATDIAM)}));
  EXPECT_EQ(stream("VQ_Eqn7"), (std::vector<T>{Op(kMinus), Var(m.HEAD), Op(kTimes), Real(0.001), Op(kTimes),
                                              Var(m.HEADCOEF), Op(kSquare), Var(m.TIPSPEED)}));
  Made plain;
  Drive(*plain);
  const VQ_RecordedEquation* tie = FindEquation(*plain, "VQ_Eqn17");
  ASSERT_NE(tie, nullptr);
  EXPECT_EQ(Tokens(*plain, tie->begin, tie->end), (std::vector<T>{Op(kMinus), Var(*(*plain).FV_IN), Var((*plain).FV_INU)}));
  EXPECT_EQ(tie->equation->Group(), (*plain).GroupBase() + 3);
}

// Two curves of three points: the eight sizes in order, then each table's elements with the
// curve running fastest, seen in the call's terms (the elements freed to make them solver inputs).
TEST_F(PumpPerfCurveEqns, TablesGoCurveFastestAfterTheirSizes) {
  Sets sets{{"NCURVE", "2"}, {"NPOINT", "3"}};
  for (const char* table : {"HEADTAB", "VOLFLOWTAB"})
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 2; ++i)
        sets.push_back({std::string(table) + "(" + std::to_string(i) + "," + std::to_string(j) + ").SPEC", "Free"});
  Hosted<Ppc> h(PUMPPERFCURVEFactory(), Options(sets));
  ASSERT_EQ(h.Problems(), Texts{});
  const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn13");
  ASSERT_NE(e, nullptr);
  std::vector<T> expected{Var(h->HEADU), Var(h->ACTSHAFTSPEED)};
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 2; ++i) expected.push_back(Var(h->HEADTAB(i, j)));
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 2; ++i) expected.push_back(Var(h->VOLFLOWTAB(i, j)));
  expected.push_back(Var(h->FV_INU));
  const std::vector<T> tokens = Tokens(*h, e->begin, e->end);
  EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), expected);
  auto* body = dynamic_cast<const VQ_ProcedureBody*>(dynamic_cast<const VQ_ProcedureEquationType&>(*e->equation).Procedure());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(std::vector<int>(body->DimSizes(), body->DimSizes() + 8), (std::vector<int>{2, 2, 2, 3, 2, 3, 1, 4}));
  EXPECT_EQ(body->InputElements(), 3 + 2 + 1 + 2 + 6 + 6 + 4 + 1 + 1);
  EXPECT_EQ(body->OutputElements(), 1);
}

// A count changed after the assignments reaches elements the tables' sets do not hold: both
// passes fail naming each element once (the first of each table the call reads) and build
// nothing for the call.
TEST_F(PumpPerfCurveEqns, CountsPastTheIndexSetsFailBothPasses) {
  const struct {
    const char* count;
    int value;
    Texts elements;
  } cases[] = {{"NCT", 2, {"HEADTAB(2,1)", "EFFTAB(2,1)"}},
               {"NPT", 11, {"HEADTAB(1,11)"}},
               {"NPTE", 11, {"EFFTAB(1,11)"}},
               {"NCP", 2, {"COEFP(2,1)", "COEFE(2,1)"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Made made;
    Ppc& m = *made;
    AssignOnly(m);
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value value(c.value, 0u);
      dynamic_cast<VQ_INTEGERPARAMETER&>(*m.Child(c.count)).VALUE().Assign(&value);
    }
    EXPECT_LT(m.SetUpEquations(), 0);
    EXPECT_LT(BuildOnly(m), 0);
    Texts messages;
    for (const std::string& e : c.elements) messages.push_back("the equations need " + e + ", which does not exist");
    EXPECT_EQ(m.Errors(), Passes(messages, 2));
  }
}

// A procedure object that cannot be had fails the build naming its call, and no other.
TEST_F(PumpPerfCurveEqns, ACallWithoutMemoryFailsNamingIt) {
  Made made;
  ExpectEachCallFailsAlone(*made, {{"PERFVAR", "Power"}, {"EXTRAPOLATEAFFL", "No"}}, {},
                           {"VQ_Eqn23", "VQ_Eqn26", "VQ_Eqn45", "VQ_Eqn46"});
}

// A pump curve held by a model that has none of the pump's variables: the assignments stop at
// the first handle they read, and both equation passes fail naming the handle.
#define VQ_CURVEHOLDER_MEMBERS(ROW)                                \
  ROW(ARRAY, VQ_ARRAY_I<Ppc>, CURVES, nullptr, VQ_CURVES_SET1)     \
  ROW(ISET, VQ_INTEGERSET, VQ_CURVES_SET1, CURVES)
class CurveHolder : public VQ_Frame<CurveHolder, VQ_GENERICMODEL> {
  VQ_CONTAINER(CurveHolder, "Model", "CURVEHOLDER", VQ_CURVEHOLDER_MEMBERS)
  void AssignValues(Assigner& A) {
    A.TwoPass([&] { A.set(1, VQ_CURVES_SET1, VQ_IntSetValue(1, 1)); }, [] {});
  }
  void Eqns(EquationSink&) {}
};

TEST_F(PumpPerfCurveEqns, UnboundHandlesAreAClearError) {
  CurveHolder holder;
  AssignOnly(holder);
  ASSERT_EQ(holder.CURVES.Size(), 1);
  Ppc& m = holder.CURVES(1);
  m.SetDims();
  try {
    m.ExecuteAssignments(1, 0);
    ADD_FAILURE() << "the assignments read an unbound handle";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("has no member FV_IN"), std::string::npos) << e.what();
  }
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "external BPOWER is not bound")) << ::testing::PrintToString(m.Errors());
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(m.Equations().empty());
}

}  // namespace pumpperfcurve_eqns_test
}  // namespace
