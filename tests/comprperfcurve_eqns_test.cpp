// The compressor curve model's equations: the default run, golden streams of the plain
// equations, every combination of its flow, performance and efficiency variables, head
// calculation and fan-law switch (names, suffixes, groups, site ids, outputs, counting against
// building), the order of a table's elements, and the faults the calls meet.
#include <cctype>
#include <string>
#include <vector>

#include "catalogue.h"
#include "models/pressure/comprperfcurve/comprperfcurve.h"
#include "procedure_template.h"
#include "relief_support.h"

extern "C" VQ_Container* COMPRPERFCURVEFactory();

namespace {
namespace comprperfcurve_eqns_test {

using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
using Cpc = VQ_COMPRPERFCURVE;
using Made = FactoryMade<Cpc, COMPRPERFCURVEFactory>;

class ComprPerfCurveEqns : public LeakGuarded {};

Hosted<Cpc> Host(const Sets& sets) { return Hosted<Cpc>(COMPRPERFCURVEFactory(), Options(sets)); }

// The curve calls of the site tables: the flow, the curve and the head calculation and fan-law
// values that guard it, its statement, site id and first output, and for an efficiency its limit
// call's site id and output (the statement after it).
struct Site {
  const char* flow;
  const char* curve;
  const char* head;
  const char* fanLaws;
  int n, id;
  const char* output;
  int limitId = 0;
  const char* limited = nullptr;
};
const Site kSites[] = {
    {"Vol-Flow", "Head", "Isentropic", "Yes", 9, 239498016, "ISENHEADREF"},
    {"Vol-Flow", "Head", "Polytropic", "Yes", 10, 239501344, "POLYHEADREF"},
    {"Vol-Flow", "Head", "Isentropic", "No", 11, 239500896, "ISENHEAD"},
    {"Vol-Flow", "Head", "Polytropic", "No", 12, 239500512, "POLYHEAD"},
    {"Vol-Flow", "Power", nullptr, "Yes", 13, 239501664, "BPOWERREF"},
    {"Vol-Flow", "Power", nullptr, "No", 14, 239501728, "BPOWER"},
    {"Vol-Flow", "Dis-Pressure", nullptr, nullptr, 15, 239501216, "P"},
    {"Vol-Flow", "Pres-Ratio", nullptr, nullptr, 16, 239501024, "PRATIO"},
    {"Vol-Flow", "Pres-Change", nullptr, nullptr, 17, 239502624, "PDIFF"},
    {"Vol-Flow", "Polytropic", nullptr, "Yes", 18, 239502688, "EFFU", 239503712, "PEFFREF"},
    {"Vol-Flow", "Polytropic", nullptr, "No", 20, 239502496, "EFFU", 239502944, "PEFF"},
    {"Vol-Flow", "Isentropic", nullptr, "Yes", 22, 239502560, "EFFU", 239501856, "IEFFREF"},
    {"Vol-Flow", "Isentropic", nullptr, "No", 24, 239502880, "EFFU", 239503328, "IEFF"},
    {"Mass-Flow", "Head", "Isentropic", "Yes", 26, 239504096, "ISENHEADREF"},
    {"Mass-Flow", "Head", "Isentropic", "No", 27, 239504864, "ISENHEAD"},
    {"Mass-Flow", "Head", "Polytropic", "Yes", 28, 239505056, "POLYHEADREF"},
    {"Mass-Flow", "Head", "Polytropic", "No", 29, 239505632, "POLYHEAD"},
    {"Mass-Flow", "Power", nullptr, "Yes", 30, 239504992, "BPOWERREF"},
    {"Mass-Flow", "Power", nullptr, "No", 31, 239505184, "BPOWER"},
    {"Mass-Flow", "Dis-Pressure", nullptr, nullptr, 32, 239504224, "P"},
    {"Mass-Flow", "Pres-Ratio", nullptr, nullptr, 33, 239506592, "PRATIO"},
    {"Mass-Flow", "Pres-Change", nullptr, nullptr, 34, 239505952, "PDIFF"},
    {"Mass-Flow", "Polytropic", nullptr, "Yes", 35, 239507360, "EFFU", 239506144, "PEFFREF"},
    {"Mass-Flow", "Polytropic", nullptr, "No", 37, 239506400, "EFFU", 239506848, "PEFF"},
    {"Mass-Flow", "Isentropic", nullptr, "Yes", 39, 239507488, "EFFU", 239506016, "IEFFREF"},
    {"Mass-Flow", "Isentropic", nullptr, "No", 41, 239507744, "EFFU", 239507936, "IEFF"},
    {"Vol-Flow/N", "Head-Coef", nullptr, "Yes", 43, 239508128, "HEADCOEFREF"},
    {"Vol-Flow/N", "Head-Coef", nullptr, "No", 44, 239509152, "HEADCOEF"},
    {"Vol-Flow/N", "Polytropic", nullptr, "Yes", 45, 239508576, "EFFU", 239508640, "PEFFREF"},
    {"Vol-Flow/N", "Polytropic", nullptr, "No", 47, 239508704, "EFFU", 239509280, "PEFF"},
    {"Vol-Flow/N", "Isentropic", nullptr, "Yes", 49, 239375776, "EFFU", 239376672, "IEFFREF"},
    {"Vol-Flow/N", "Isentropic", nullptr, "No", 51, 239375008, "EFFU", 239376096, "IEFF"},
    {"Flow-Coeff", "Head-Coef", nullptr, "Yes", 53, 239376032, "HEADCOEFREF"},
    {"Flow-Coeff", "Head-Coef", nullptr, "No", 54, 239375392, "HEADCOEF"},
    {"Flow-Coeff", "Polytropic", nullptr, "Yes", 55, 239376800, "EFFU", 239374944, "PEFFREF"},
    {"Flow-Coeff", "Polytropic", nullptr, "No", 57, 239378720, "EFFU", 239378784, "PEFF"},
    {"Flow-Coeff", "Isentropic", nullptr, "Yes", 59, 239376992, "EFFU", 239378016, "IEFFREF"},
    {"Flow-Coeff", "Isentropic", nullptr, "No", 61, 239377568, "EFFU", 239377888, "IEFF"},
};

bool Matches(const char* row, const std::string& value) { return !row || value == row; }

// What the statement plan makes for one setting, each equation as "NAME[SUFFIX] +GROUP #ID OUTPUT"
// (id and output for procedure equations only), in the order built.
struct Setting {
  std::string flow, performance, efficiency, head, fanLaws;
};
Texts Plan(const Setting& c) {
  Texts out;
  auto eq = [&](int n, int group) { out.push_back("VQ_Eqn" + std::to_string(n) + " +" + std::to_string(group)); };
  auto call = [&](int n, int id, int outputs, const char* output) {
    for (int k = 1; k <= outputs; ++k)
      out.push_back("VQ_Eqn" + std::to_string(n) + "[" + std::to_string(k) + "] +4 #" + std::to_string(id) + " " +
                    (k == 1 ? output : ""));
  };
  const bool yes = c.fanLaws == "Yes";
  if (c.flow == "Mass-Flow") eq(1, 1);
  else if (c.flow == "Vol-Flow/N") eq(2, 1);
  else if (c.flow == "Flow-Coeff") eq(3, 1);
  if (c.performance == "Head-Coef") {
    eq(4, 2);
    if (c.head == "Polytropic") eq(5, 2);
    else if (c.head == "Isentropic") eq(6, 2);
  }
  for (const std::string& curve : {c.performance, c.efficiency})
    for (const Site& s : kSites)
      if (c.flow == s.flow && curve == s.curve && Matches(s.head, c.head) && Matches(s.fanLaws, c.fanLaws)) {
        call(s.n, s.id, 3, s.output);
        if (s.limited) call(s.n + 1, s.limitId, 1, s.limited);
        break;
      }
  if (!yes) return out;
  if (c.flow == "Vol-Flow") eq(63, 5);
  else if (c.flow == "Mass-Flow") eq(64, 5);
  if (c.performance == "Head") {
    if (c.head == "Polytropic") eq(65, 5);
    else if (c.head == "Isentropic") eq(66, 5);
  } else if (c.performance == "Head-Coef") {
    eq(67, 5);
    if (c.head == "Polytropic") {
      eq(68, 5);
      eq(69, 5);
    } else if (c.head == "Isentropic") {
      eq(70, 5);
      eq(71, 5);
    }
  } else if (c.performance == "Power") {
    eq(72, 5);
  }
  if (c.efficiency == "Polytropic") eq(73, 5);
  else if (c.efficiency == "Isentropic") eq(74, 5);
  return out;
}

// The equations a model built, in the form of Plan.
Texts Built(const Cpc& m) {
  Texts out;
  for (const auto& e : m.Equations()) {
    std::string line = e.equation->Name() + e.equation->Suffix() + " +" + std::to_string(e.equation->Group() - m.GroupBase());
    if (auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) {
      line += " #" + std::to_string(call->Id()) + " ";
      const VQ_Token& output = m.Tokens()[e.begin + 1];
      if (e.equation->Suffix() == "[1]" && output.kind == VQ_Token::Var)
        line += static_cast<const VQ_VarParam*>(output.p)->Path();
    }
    out.push_back(line);
  }
  return out;
}

std::string Cased(std::string text, int style) {
  for (char& ch : text)
    ch = static_cast<char>(style == 1 ? std::tolower(static_cast<unsigned char>(ch)) : style == 2 ? std::toupper(static_cast<unsigned char>(ch)) : ch);
  return text;
}

// Every value of the five options, "None" included, a third of the settings in lower and a
// third in upper case: the plan's equations and no other, counted as built.
TEST_F(ComprPerfCurveEqns, EveryOptionSettingBuildsItsPlan) {
  const char* const flows[] = {"Vol-Flow", "Mass-Flow", "Vol-Flow/N", "Flow-Coeff"};
  const char* const performances[] = {"Head", "Head-Coef", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change", "None"};
  const char* const efficiencies[] = {"Polytropic", "Isentropic", "None"};
  const char* const heads[] = {"Polytropic", "Isentropic", "None"};
  int k = 0, calls = 0;
  for (const char* flow : flows)
    for (const char* performance : performances)
      for (const char* efficiency : efficiencies)
        for (const char* head : heads)
          for (const char* fanLaws : {"Yes", "No"}) {
            const Setting c{flow, performance, efficiency, head, fanLaws};
            const int style = k++ % 3;
            SCOPED_TRACE(Cased(std::string(flow) + " " + performance + " " + efficiency + " " + head + " " + fanLaws, style));
            Made made;
            Cpc& m = *made;
            UserOptions(m, {{"FLOWVAR", Cased(flow, style)},
                            {"PERFVAR", Cased(performance, style)},
                            {"EFFVAR", Cased(efficiency, style)},
                            {"HEADCALC", Cased(head, style)},
                            {"EXTRAPOLATEFANL", Cased(fanLaws, style)}});
            const DriveResult d = Drive(m);
            const Texts plan = Plan(c);
            EXPECT_EQ(Built(m), plan);
            EXPECT_EQ(d.counted, static_cast<int>(plan.size()));
            EXPECT_EQ(d.built, d.counted);
            EXPECT_EQ(Disagreements(m, static_cast<std::size_t>(m.LocalNZCount())), Texts{});
            for (const auto& line : plan) calls += line.find("[1]") != std::string::npos;
          }
  // Every site met at least once: 38 curve calls and 16 limits, most in several settings.
  EXPECT_GT(calls, 54);
}

TEST_F(ComprPerfCurveEqns, TheDefaultsMakeTenEquations) {
  Hosted<Cpc> h = Host({});
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Built(*h), (Texts{"VQ_Eqn9[1] +4 #239498016 ISENHEADREF", "VQ_Eqn9[2] +4 #239498016 ", "VQ_Eqn9[3] +4 #239498016 ",
                              "VQ_Eqn22[1] +4 #239502560 EFFU", "VQ_Eqn22[2] +4 #239502560 ", "VQ_Eqn22[3] +4 #239502560 ",
                              "VQ_Eqn23[1] +4 #239501856 IEFFREF", "VQ_Eqn63 +5", "VQ_Eqn66 +5", "VQ_Eqn74 +5"}));
  EXPECT_EQ(h->LocalEqnCount(), 10);
  Cpc& m = *h;
  // Each call's outputs, then its inputs that are solver variables: the reference flow alone.
  const struct {
    const char* name;
    int nth;
    std::vector<T> terms;
  } calls[] = {{"VQ_Eqn9", 0, {Var(m.ISENHEADREF), Var(m.FV_INREF)}},
               {"VQ_Eqn9", 1, {Var(m.ABVSRG), Var(m.FV_INREF)}},
               {"VQ_Eqn9", 2, {Var(m.BLWSWL), Var(m.FV_INREF)}},
               {"VQ_Eqn22", 1, {Var(m.ABVSRGE), Var(m.FV_INREF)}},
               {"VQ_Eqn23", 0, {Var(m.IEFFREF), Var(m.EFFU)}}};
  for (const auto& c : calls) {
    const VQ_RecordedEquation* e = FindEquation(m, c.name, c.nth);
    ASSERT_NE(e, nullptr) << c.name;
    const std::vector<T> tokens = Tokens(m, e->begin, e->end);
    EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), c.terms) << c.name << " " << c.nth;
  }
  // Three non-zeros a curve equation (the output and the reference flow, the limit's EFFU), and
  // one a term of the fan laws.
  EXPECT_EQ(m.m_nonZeroTotal, 3 * 2 + 3 * 2 + 2 + 4 + 5 + 5);
}

// The non-zeros that counting announced for each equation, in order.
std::vector<int> NonZerosPerEquation(const Cpc& m) {
  std::vector<int> out;
  for (const auto& e : m.CountEvents()) {
    if (e.kind == VQ_CountEvent::Group) out.push_back(0);
    else if (e.kind == VQ_CountEvent::NonZero && !out.empty()) ++out.back();
  }
  return out;
}

TEST_F(ComprPerfCurveEqns, PlainEquationsStreamTokenForToken) {
  enum { kPlus = 19, kMinus = 20, kTimes = 21, kDivide = 22, kPower = 24, kSquare = 40 };
  Hosted<Cpc> coefficient = Host({{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}, {"HEADCALC", "Polytropic"}});
  ASSERT_EQ(coefficient.Problems(), Texts{});
  Cpc& c = *coefficient;
  const auto stream = [](const Cpc& m, const char* name) {
    const VQ_RecordedEquation* e = FindEquation(m, name);
    return e ? Tokens(m, e->begin, e->end) : std::vector<T>{};
  };
  EXPECT_EQ(stream(c, "VQ_Eqn3"), (std::vector<T>{Op(kMinus), Var(c.FV_IN), Op(kTimes), Op(kTimes), Var(c.FLOWCOEF),
                                                  Op(kTimes), Int(60), Var(c.ACTSHAFTSPEED), Op(kPower), Var(c.IMPDIAM), Int(3)}));
  EXPECT_EQ(stream(c, "VQ_Eqn4"), (std::vector<T>{Op(kMinus), Op(kTimes), Int(60), Var(c.TIPSPEED), Op(kTimes), Op(kTimes),
                                                  Var(c.ACTSHAFTSPEED), Var(*c.PI), Var(c.IMPDIAM)}));
  EXPECT_EQ(stream(c, "VQ_Eqn5"), (std::vector<T>{Op(kMinus), Var(c.POLYHEAD), Op(kTimes), Real(0.001), Op(kTimes),
                                                  Var(c.HEADCOEF), Op(kSquare), Var(c.TIPSPEED)}));
  // The polytropic head at the operating speed: the same relation under 69 as under 65.
  const std::vector<T> fanLaw{Op(kMinus), Var(c.POLYHEAD), Op(kTimes), Var(c.POLYHEADREF), Op(kPower), Op(kDivide),
                              Var(c.ACTSHAFTSPEED), Var(c.REFSHAFTSPEED), Var(c.FANEH)};
  EXPECT_EQ(stream(c, "VQ_Eqn69"), fanLaw);
  Hosted<Cpc> head = Host({{"HEADCALC", "Polytropic"}});
  ASSERT_EQ(head.Problems(), Texts{});
  EXPECT_EQ(stream(*head, "VQ_Eqn65"), (std::vector<T>{Op(kMinus), Var(head->POLYHEAD), Op(kTimes), Var(head->POLYHEADREF),
                                                       Op(kPower), Op(kDivide), Var(head->ACTSHAFTSPEED),
                                                       Var(head->REFSHAFTSPEED), Var(head->FANEH)}));
  EXPECT_EQ(stream(*head, "VQ_Eqn63"), (std::vector<T>{Op(kMinus), Op(kTimes), Var(head->FV_IN), Var(head->REFSHAFTSPEED),
                                                       Op(kTimes), Var(head->FV_INREF), Var(head->ACTSHAFTSPEED)}));
  // The surge line: seven non-zeros, the operating speed three times.
  Hosted<Cpc> surge = Host({{"CURVEFORMAT", "Extended Polynomials"}, {"PERFVAR", "None"}, {"EFFVAR", "None"},
                            {"EXTRAPOLATEFANL", "No"}});
  ASSERT_EQ(surge.Problems(), Texts{});
  Cpc& s = *surge;
  EXPECT_EQ(stream(s, "VQ_Eqn7"), (std::vector<T>{Op(kMinus), Var(s.SURGEP(1)), Op(kPlus), Op(kPlus), Var(s.COEFSURGE(1)),
                                                  Op(kTimes), Var(s.COEFSURGE(2)), Var(s.ACTSHAFTSPEED), Op(kTimes),
                                                  Op(kTimes), Var(s.COEFSURGE(3)), Var(s.ACTSHAFTSPEED),
                                                  Var(s.ACTSHAFTSPEED)}));
  EXPECT_EQ(stream(s, "VQ_Eqn8"), (std::vector<T>{Op(kMinus), Var(s.SURGEP(1)), Var(s.SURGEE(1))}));
  EXPECT_EQ(BuiltNames(s), (Texts{"VQ_Eqn7", "VQ_Eqn8"}));
  EXPECT_EQ(NonZerosPerEquation(s), (std::vector<int>{7, 2}));
  EXPECT_EQ(s.GroupBase() + 3, FindEquation(s, "VQ_Eqn7")->equation->Group());
}

// Two curves of three points: a table's two sizes, then its elements with the curve running
// fastest, seen in the terms of the call (the tables' elements freed to make them solver inputs).
TEST_F(ComprPerfCurveEqns, TablesGoCurveFastestAfterTheirTwoSizes) {
  Sets sets{{"NCURVE", "2"}, {"NPOINT", "3"}, {"NPOINTE", "3"}};
  for (const char* table : {"HEADTAB", "VOLFLOWTAB", "IEFFTAB", "VOLFLOWTABE"})
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 2; ++i)
        sets.push_back({std::string(table) + "(" + std::to_string(i) + "," + std::to_string(j) + ").SPEC", "Free"});
  Hosted<Cpc> h = Host(sets);
  ASSERT_EQ(h.Problems(), Texts{});
  Cpc& m = *h;
  auto elements = [&](auto& table) {
    std::vector<T> out;
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 2; ++i) out.push_back(Var(table(i, j)));
    return out;
  };
  const struct {
    const char* name;
    VQ_VarParam& output;
    std::vector<T> values, flows;
  } calls[] = {{"VQ_Eqn9", m.ISENHEADREF, elements(m.HEADTAB), elements(m.VOLFLOWTAB)},
               {"VQ_Eqn22", m.EFFU, elements(m.IEFFTAB), elements(m.VOLFLOWTABE)}};
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    ASSERT_NE(e, nullptr);
    std::vector<T> expected{Var(c.output)};
    expected.insert(expected.end(), c.values.begin(), c.values.end());
    expected.insert(expected.end(), c.flows.begin(), c.flows.end());
    expected.push_back(Var(m.FV_INREF));
    const std::vector<T> tokens = Tokens(m, e->begin, e->end);
    EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), expected);
    auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
    ASSERT_NE(call, nullptr);
    auto* body = dynamic_cast<const VQ_ProcedureBody*>(call->Procedure());
    ASSERT_NE(body, nullptr);
    // NPOINTS and CSPEED over the two curves, the two tables, the coefficients, surge and stonewall.
    EXPECT_EQ(std::vector<int>(body->DimSizes(), body->DimSizes() + 10), (std::vector<int>{2, 2, 2, 3, 2, 3, 1, 4, 1, 1}));
    EXPECT_EQ(body->InputElements(), 3 + 2 + 2 + 2 + 6 + 6 + 4 + 1 + 1 + 2);
    EXPECT_EQ(body->OutputElements(), 3);
  }
}

// P and PRATIO of a model run alone are the host's default objects, which the pressure calls
// write directly.
TEST_F(ComprPerfCurveEqns, PressureCallsWriteTheLinkedPressures) {
  for (const char* performance : {"Dis-Pressure", "Pres-Ratio"}) {
    Hosted<Cpc> h = Host({{"PERFVAR", performance}, {"FLOWVAR", "Mass-Flow"}});
    ASSERT_EQ(h.Problems(), Texts{});
    Cpc& m = *h;
    const bool pressure = std::string(performance) == "Dis-Pressure";
    const VQ_RecordedEquation* e = FindEquation(m, pressure ? "VQ_Eqn32" : "VQ_Eqn33");
    ASSERT_NE(e, nullptr) << performance;
    VQ_VarParam& linked = pressure ? static_cast<VQ_VarParam&>(*m.P) : static_cast<VQ_VarParam&>(*m.PRATIO);
    EXPECT_EQ(Tokens(m, e->begin + 1, e->begin + 2), std::vector<T>{Var(linked)}) << performance;
    // The operating speed and flow are the call's solver inputs: no fan-law form reads the reference.
    EXPECT_EQ(Tokens(m, e->begin + 2, e->end), (std::vector<T>{Var(m.ACTSHAFTSPEED), Var(m.FM_IN)})) << performance;
  }
}

// A count changed after the assignments reaches elements the tables' sets do not hold: counting
// and building both fail, naming each element once (the first of each table the call reads),
// and build nothing for the call.
TEST_F(ComprPerfCurveEqns, CountsPastTheIndexSetsFailBothPasses) {
  const struct {
    Sets options;
    const char* count;
    int value;
    Texts elements;
  } cases[] = {{{}, "NCT", 2, {"HEADTAB(2,1)", "IEFFTAB(2,1)"}},
               {{}, "NPT", 11, {"HEADTAB(1,11)"}},
               {{}, "NPTE", 11, {"IEFFTAB(1,11)"}},
               {{}, "NCP", 2, {"COEFP(2,1)", "COEFE(2,1)"}},
               {{{"FLOWVAR", "Flow-Coeff"}, {"PERFVAR", "Head-Coef"}}, "NCOEFS", 5, {"COEFP(1,5)", "COEFE(1,5)"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Made made;
    Cpc& m = *made;
    UserOptions(m, c.options);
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
TEST_F(ComprPerfCurveEqns, ACallWithoutMemoryFailsNamingIt) {
  Made made;
  ExpectEachCallFailsAlone(*made, {{"PERFVAR", "Power"}, {"EFFVAR", "Polytropic"}, {"EXTRAPOLATEFANL", "No"}}, {},
                           {"VQ_Eqn14", "VQ_Eqn20", "VQ_Eqn21"});
}

// The routine that makes every call refuses a binding that names no member of the right kind.
TEST_F(ComprPerfCurveEqns, TheCallRoutineRefusesABindingItCannotResolve) {
  using namespace vq_curves;
  const struct {
    Argument argument;
    const char* fault;
  } cases[] = {{Scalar("NOSUCH"), "NOSUCH is no variable or parameter"},
               {Scalar("NCURVES"), "NCURVES is no variable or parameter"},
               {Over("HEADTAB", "NCURVES"), "HEADTAB is no array of one integer index"},
               {Over("CSPEED", "NCT"), "NCT is no set"},
               {Vector("SURGEP", "CURVEFORMAT"), "CURVEFORMAT is no integer parameter"},
               {Table("SURGEP", "NCP", "NCOEFS"), "SURGEP is no array of two integer indices"}};
  for (const auto& c : cases) {
    Made made;
    Cpc& m = *made;
    AssignOnly(m);
    std::vector<unsigned char> decisions;
    CountingSink s(m, 0, 0, decisions);
    const Argument arguments[] = {c.argument};
    CurveCall(s, m, 4, "VQ_Eqn9", 1, Proc<VQProc_PPCURVE>(500), arguments);
    EXPECT_EQ(s.error(), std::string("call VQ_Eqn9: ") + c.fault + " of VQ_COMPRPERFCURVE");
    EXPECT_EQ(s.counter(), 0);
  }
}

}  // namespace comprperfcurve_eqns_test
}  // namespace
