// The two kinetics models. Power law: what each concentration basis, reference switch, heat
// option and reaction count builds (names, counts, conditional blocks), the golden rate and
// component-rate streams, the assignments, the product and sum functions. User kinetics: the
// routine each reactor kind and phase option calls and its argument layout, the holdups, the heat
// block, the assignments, the integer options' VALID attribute, and sizes out of range.
#include "models/kinetics/powerlaw.h"
#include "models/kinetics/userreaction.h"
#include "declarations.h"
#include "relief_cases.h"
#include "kinetics_support.h"

#include <set>

namespace {
namespace kinetics_test {

class Kinetics : public LeakGuarded {};

const std::vector<std::string> kAB = {"A", "B"};

// One reaction over two components, KBASE absent: two concentrations (2 non-zeros each), two IF
// blocks (2 + 3 each, both branches counted, one equation each, two built), the rate (11 + 2 per
// component), two component rates (3 each), QHR = QH (2) and the duty (3): 9 equations, 40.
TEST_F(Kinetics, PowerLawCases) {
  const std::vector<std::string> ten = {"VQ_If10", "VQ_If10"}, nine = {"VQ_If9", "VQ_If9"};
  const std::vector<std::string> water = {"A", "WATER"};
  auto basis = [](const char* text) { return Sets{{"NR", "1"}, {"CBASIS(1)", text}}; };
  const KineticsCase cases[] = {
      {{"mole fraction", basis("Mole fraction"), kAB, 9, 0, 40, {{1, 2}, {3, 5}, {4, 2}, {5, 1}, {6, 1}},
        {"VQ_Eqn1", "VQ_Eqn10", "VQ_Eqn11", "VQ_Eqn13", "VQ_Eqn14", "VQ_Eqn21", "VQ_Eqn22"},
        {"VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn12", "VQ_Eqn15", "VQ_Eqn19"}}, nullptr, ten},
      {{"mass fraction", basis("Mass fraction"), kAB, 9, 0, 40 + 4, {{1, 2}}, {"VQ_Eqn2"}, {"VQ_Eqn1"}}, nullptr, ten},
      {{"molarity", basis("Molarity"), kAB, 9, 0, 40 + 2, {{1, 2}}, {"VQ_Eqn3"}, {"VQ_Eqn1"}}, nullptr, ten},
      {{"molality with water", basis("Molality"), water, 9, 0, 40 + 6, {{1, 2}}, {"VQ_Eqn4"}, {"VQ_Eqn1"}}, nullptr, ten},
      {{"molality without water", basis("Molality"), kAB, 7, 0, 40 - 4, {{1, 0}}, {"VQ_Eqn10", "VQ_Eqn13"},
        {"VQ_Eqn4", "VQ_Eqn7"}}, nullptr, ten},
      {{"partial pressure", basis("Partial pressure"), kAB, 9, 0, 40 + 4, {{1, 2}}, {"VQ_Eqn5"}, {}}, nullptr, ten},
      {{"mass concentration", basis("Mass concentration"), kAB, 9, 0, 40 + 4, {{1, 2}}, {"VQ_Eqn6"}, {}}, nullptr, ten},
      // The activity bases add the coefficients' call and GAMMA in both branches (2 more non-zeros).
      {{"mole gamma", basis("Mole gamma"), kAB, 9, 2, 40 + 4, {{2, 2}, {3, 5}},
        {"VQ_Eqn1", "VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn9"}, {"VQ_Eqn10", "VQ_Eqn11"}}, nullptr, nine},
      {{"molal gamma with water", basis("Molal gamma"), water, 9, 2, 40 + 6 + 4, {{1, 2}, {2, 2}},
        {"VQ_Eqn4", "VQ_Eqn7", "VQ_Eqn9"}, {"VQ_Eqn1"}}, nullptr, nine},
      {{"molal gamma without water", basis("Molal gamma"), kAB, 7, 2,
        40 - 4 + 4, {{1, 0}, {2, 2}}, {"VQ_Eqn7", "VQ_Eqn8"}, {"VQ_Eqn4"}}, nullptr, nine},
      {{"basis in other letter case", basis("MASS FRACTION"), kAB, 9, 0, 44, {{1, 2}}, {"VQ_Eqn2"}, {}}, nullptr, ten},
      // The reference temperature adds TO and C_TO_K twice: 4 more terms.
      {{"reference temperature", {{"NR", "1"}, {"TOTERM(1)", "Yes"}}, kAB, 9, 0, 40 + 4, {{3, 5}}, {"VQ_Eqn12"},
        {"VQ_Eqn13"}}, nullptr, ten},
      // KBASE 1: the two enthalpy calls (2 each), QPROP (1 + 4), QH = 0 (1) and QHR (3) for QHR = QH.
      {{"KBASE 1, liquid", basis("Mole fraction"), kAB, 9 - 1 + 3, 4, 40 - 2 + 5 + 1 + 3, {{5, 3 + 4}},
        {"VQ_Eqn15", "VQ_Eqn16", "VQ_Eqn18", "VQ_Eqn19", "VQ_Eqn20"}, {"VQ_Eqn17", "VQ_Eqn21"}}, "1", ten},
      {{"KBASE 1, vapour", {{"NR", "1"}, {"RPHASE(1)", "V"}}, kAB, 11, 4, 47, {}, {"VQ_Eqn17", "VQ_Eqn19"},
        {"VQ_Eqn18"}}, "1", ten},
      {{"KBASE 1, heat given", {{"NR", "1"}, {"USERHOR(1)", "Yes"}}, kAB, 10, 4, 46, {}, {"VQ_Eqn18", "VQ_Eqn20"},
        {"VQ_Eqn19"}}, "1", ten},
      {{"KBASE 2", {{"NR", "1"}}, kAB, 9, 0, 40, {}, {"VQ_Eqn21"}, {"VQ_Eqn15", "VQ_Eqn20"}}, "2", ten},
      // No reactions: the component rates and the duty over empty lists; the enthalpies with KBASE 1.
      {{"no reactions", {}, kAB, 3, 0, 3, {{4, 2}, {6, 1}}, {"VQ_Eqn14", "VQ_Eqn22"}, {"VQ_Eqn13", "VQ_Eqn21"}},
       nullptr, {}},
      {{"no reactions, KBASE 1", {}, kAB, 3, 4, 3, {{5, 4}}, {"VQ_Eqn15", "VQ_Eqn16"}, {"VQ_Eqn20"}}, "1", {}},
      // Two reactions: each its own blocks, labelled by its basis (GAMMA in the second's, 4 terms);
      // component rates of 1 + 2 * 2 terms, the duty of 1 + 2 * 2.
      {{"two reactions", {{"NR", "2"}, {"CBASIS(2)", "Mole gamma"}}, kAB, 2 * 9 - 2 - 1, 2,
        2 * (4 + 10 + 15) + 4 + 2 * 5 + 2 * 2 + 5, {{1, 4}, {2, 2}, {3, 10}}, {"VQ_Eqn1", "VQ_Eqn7", "VQ_Eqn9"}, {}},
       nullptr, {"VQ_If10", "VQ_If10", "VQ_If9", "VQ_If9"}},
  };
  for (const KineticsCase& k : cases) ExpectKineticsCase<VQ_POWERLAW>(k);
}

std::vector<T> Stream(const VQ_ModelType& m, const char* name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return {};
  return Tokens(m, e->begin, e->end);
}

// The rates with and without the reference temperature, and a component's rate, token by token.
TEST_F(Kinetics, PowerLawGoldenStreams) {
  Hosted<VQ_POWERLAW> h(Options({{"NR", "2"}, {"TOTERM(1)", "Yes"}}, kAB));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  VQ_POWERLAW& m = *h;
  const T HR = Var(*m.HR_TO_S), CK = Var(*m.C_TO_K), RG = Var(*m.R), TT = Var(m.T);
  auto product = [&](int r) {
    std::vector<T> out = {Op(45)};
    for (const char* c : {"A", "B"})
      for (const T& t : {Op(24), Op(98), Var(m.CONCA(c, r)), Real(1e-35), Var(m.EXPONENT(c, r))}) out.push_back(t);
    out.push_back(Op(0));
    return out;
  };
  auto rate = [&](int r, std::vector<T> temperature, std::vector<T> arrhenius) {
    std::vector<T> out = {Op(20), Var(m.RATEP(r)), Op(21), Op(21), HR, Var(m.V(r)), Op(21), Op(21), Var(m.PRE_EXP(r)), Op(24)};
    out.insert(out.end(), temperature.begin(), temperature.end());
    out.push_back(Var(m.TEMP_EXP(r)));
    for (const T& t : {Op(21), Op(36), Op(15)}) out.push_back(t);
    out.insert(out.end(), arrhenius.begin(), arrhenius.end());
    std::vector<T> f = product(r);
    out.insert(out.end(), f.begin(), f.end());
    return out;
  };
  // ((T + C_TO_K) / (TO + C_TO_K)) ^ TEMP_EXP, and ((1000000.0 * E) / R) * (1 / (T + C_TO_K) - 1 / (TO + C_TO_K)).
  const T TO = Var(m.TO(1));
  EXPECT_EQ(Stream(m, "VQ_Eqn12"),
            rate(1, {Op(22), Op(19), TT, CK, Op(19), TO, CK},
                 {Op(21), Op(22), Op(21), Real(1000000.0), Var(m.ACT_ENERGY(1)), RG, Op(20), Op(22), Int(1), Op(19), TT,
                  CK, Op(22), Int(1), Op(19), TO, CK}));
  // (T + C_TO_K) ^ TEMP_EXP, and (1000000.0 * E) / (R * (T + C_TO_K)).
  EXPECT_EQ(Stream(m, "VQ_Eqn13"),
            rate(2, {Op(19), TT, CK}, {Op(22), Op(21), Real(1000000.0), Var(m.ACT_ENERGY(2)), Op(21), RG, Op(19), TT, CK}));
  EXPECT_EQ(Stream(m, "VQ_Eqn14", 1), (std::vector<T>{Op(20), Var(m.RATE("B")), Op(44), Op(21), Var(m.RATEP(1)),
                                                      Var(m.COEF("B", 1)), Op(21), Var(m.RATEP(2)), Var(m.COEF("B", 2)),
                                                      Op(0)}));
  // The exponent against RTOL with the code as it is given.
  ASSERT_FALSE(m.Conditionals().empty());
  const auto& block = m.Conditionals().front();
  EXPECT_EQ(Tokens(m, block.begin, block.end), (std::vector<T>{Op(9), Var(m.EXPONENT("A", 1)), Var(m.RTOL)}));
}

// Heats of reaction: computed (kind 1) where KBASE is 1 and the user gives none, fixed (kind 4)
// otherwise; QH always computed. No reactions leave only the statements without a loop.
TEST_F(Kinetics, PowerLawAssignments) {
  {
    VQ_POWERLAW m;
    Prepared(m, kAB, "1", 2);
    User(m.USERHOR(2).VALUE(), "Yes");
    const std::vector<std::string> records = Records(m, {}, kAB);
    for (const char* r : {"29 QHR(1).SPEC=Fixed", "33 QHR(1).SPEC=Free", "34 QHR(2).SPEC=Fixed", "35 QH(1).SPEC=Free",
                          "35 QH(2).SPEC=Free", "31 KBASE=1", "12 TOTERM(2)=No"})
      EXPECT_NE(std::find(records.begin(), records.end(), r), records.end()) << r;
    EXPECT_EQ(std::find(records.begin(), records.end(), "33 QHR(2).SPEC=Free"), records.end());
    EXPECT_TRUE(m.QHR(1).IsSolverVariable());
    EXPECT_FALSE(m.QHR(2).IsSolverVariable());
    EXPECT_TRUE(m.QH(2).IsSolverVariable());
  }
  {
    VQ_POWERLAW m;
    Prepared(m, kAB, "2", 1);
    const std::vector<std::string> records = Records(m, {}, kAB);
    EXPECT_FALSE(m.QHR(1).IsSolverVariable());
    for (const std::string& r : records) EXPECT_NE(r.rfind("33 ", 0), 0u) << r;
  }
  {
    VQ_POWERLAW m;
    Prepared(m, kAB, "1", 0);
    std::set<int> numbers;
    for (const std::string& r : Records(m, {}, kAB)) numbers.insert(std::stoi(r));
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 27, 28, 31}));
  }
}

// The products leave out the factor at position n (none outside the list) and bound each base
// below by 1e-35; the sums multiply their two elements per member.
TEST_F(Kinetics, PowerLawProductsAndSums) {
  VQ_POWERLAW m;
  Prepared(m, kAB, nullptr, 2);
  User(m.CONCA("A", 1).VALUE(), 2.0);
  User(m.CONCA("B", 1).VALUE(), 9.0);
  User(m.EXPONENT("A", 1).VALUE(), 3.0);
  User(m.EXPONENT("B", 1).VALUE(), 0.5);
  User(m.CONCA("A", 2).VALUE(), -1.0);
  User(m.EXPONENT("A", 2).VALUE(), 1.0);
  User(m.EXPONENT("B", 2).VALUE(), 0.0);
  VQ_IntegerSetIter r(m.REACTIONS.v());
  ASSERT_TRUE(r.Next());
  EXPECT_DOUBLE_EQ(m.Prod239686056(r, -1), 24.0);
  EXPECT_DOUBLE_EQ(m.Prod239686056(r, 0), 3.0);
  EXPECT_DOUBLE_EQ(m.Prod239689016(r, 1), 8.0);
  EXPECT_DOUBLE_EQ(m.Prod239689016(r, 2), 24.0);
  ASSERT_TRUE(r.Next());
  EXPECT_DOUBLE_EQ(m.Prod239686056(r, -1), 1e-35);

  const double coef[2][2] = {{1.0, -2.0}, {3.0, 0.5}};  // by component, then reaction
  const char* names[] = {"A", "B"};
  for (int c = 0; c < 2; ++c)
    for (int k = 1; k <= 2; ++k) User(m.COEF(names[c], k).VALUE(), coef[c][k - 1]);
  User(m.RATEP(1).VALUE(), 10.0);
  User(m.RATEP(2).VALUE(), 100.0);
  User(m.HV("A").VALUE(), 4.0);
  User(m.HV("B").VALUE(), 5.0);
  User(m.HL("A").VALUE(), 6.0);
  User(m.HL("B").VALUE(), 7.0);
  User(m.QH(1).VALUE(), 0.25);
  User(m.QH(2).VALUE(), 0.5);
  VQ_StringSetIter c(static_cast<VQ_STRINGSET&>(m.ComponentList()).v());
  ASSERT_TRUE(c.Next() && c.Next());
  EXPECT_DOUBLE_EQ(m.Sigma239687856(c), 10.0 * 3.0 + 100.0 * 0.5);
  VQ_IntegerSetIter second(m.REACTIONS.v());
  ASSERT_TRUE(second.Next() && second.Next());
  EXPECT_DOUBLE_EQ(m.Sigma239689736(second), 4.0 * -2.0 + 5.0 * 0.5);
  EXPECT_DOUBLE_EQ(m.Sigma239690176(second), 6.0 * -2.0 + 7.0 * 0.5);
  EXPECT_DOUBLE_EQ(m.Sigma239690416(), 0.25 * 10.0 + 0.5 * 100.0);

  VQ_POWERLAW empty;
  Prepared(empty, {}, nullptr, 0);
  EXPECT_DOUBLE_EQ(empty.Sigma239690416(), 0.0);
  VQ_IntegerSetIter none(VQ_IntSetValue(1, 1));
  ASSERT_TRUE(none.Next());
  EXPECT_DOUBLE_EQ(empty.Prod239686056(none, -1), 1.0);
}

// The routine each reactor kind and phase option calls, under its name, with its argument layout:
// the sizes of its dimension entries in argument order (work vectors of 1 to 4 so that their
// order shows) and its variable inputs in order (the fixed ones, the coefficients, the work
// vectors and the plug-flow data, do not enter an equation).
TEST_F(Kinetics, UserRoutineChoiceAndLayout) {
  struct Case {
    const char* label;
    Sets sets;
    const char* routine;
    const char* name;
    std::vector<int> dims;
    std::vector<const char*> head;  // variable inputs before Z
    std::vector<const char*> compositions;
    std::vector<const char*> ending;
  };
  const std::vector<const char*> tank = {"V", "V_REAC_FR", "T", "P"}, reactor = {"VV", "VL"};
  const std::vector<const char*> phases = {"PROPCALC", "V", "V_REAC_FR", "T", "P"};
  // Two components by one reaction, the four work vectors, RATE.
  const std::vector<int> tail = {2, 1, 1, 2, 3, 4, 2};
  auto dims = [&](int compositions) {
    std::vector<int> d(static_cast<std::size_t>(compositions), 2);
    d.insert(d.end(), tail.begin(), tail.end());
    return d;
  };
  const Case cases[] = {
      {"tank with flash", {{"DOFLASH", "true"}}, "WV55IF_sprkusr", "VQ_Eqn1", dims(1), tank, {}, reactor},
      {"tank, vapour", {{"VALIDPHASES", "Vapor-Only"}}, "WV55IF_sprkusr1", "VQ_Eqn2", dims(1), phases, {}, reactor},
      {"tank, liquid", {{"VALIDPHASES", "liquid-only"}}, "WV55IF_sprkusr1", "VQ_Eqn3", dims(1), phases, {}, reactor},
      {"tank, free water", {{"VALIDPHASES", "Liquid-FreeWater"}}, "WV55IF_sprkusr2", "VQ_Eqn4", dims(3), phases,
       {"X1", "X2"}, reactor},
      {"tank, two liquids", {{"VALIDPHASES", "Liquid-Liquid"}}, "WV55IF_sprkusr2", "VQ_Eqn4", dims(3), phases,
       {"X1", "X2"}, reactor},
      {"tank, vapour-liquid", {}, "WV55IF_sprkusr2", "VQ_Eqn5", dims(3), phases, {"Y", "X"}, reactor},
      {"tank, three phases", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "WV55IF_sprkusr3", "VQ_Eqn6", dims(4), phases,
       {"Y", "X1", "X2"}, reactor},
      {"tank, three phases with free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "WV55IF_sprkusr3",
       "VQ_Eqn6", dims(4), phases, {"Y", "X1", "X2"}, reactor},
      {"tube", {{"MODTYPE", "TUBRX"}, {"DOFLASH", "true"}}, "WV55IF_sptbxusr", "VQ_Eqn9", dims(1),
       {"NTUBE", "L", "EL", "XCURR", "DIAM", "T", "P"}, {}, reactor},
      {"stage", {{"MODTYPE", "towrig"}}, "WV55IF_sptwgkuser", "VQ_Eqn10", dims(1), {"V", "T", "P"}, {},
       {"DISTR_HLDLIQ", "DISTR_HLDVAP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Sets sets = {{"NR", "1"}, {"NBINT", "1"}, {"NBREL", "2"}, {"NINT", "3"}, {"NREL", "4"}};
    sets.insert(sets.end(), c.sets.begin(), c.sets.end());
    Hosted<VQ_USERREACTION> h(Options(sets, kAB));
    ASSERT_EQ(h.Problems(), std::vector<std::string>{});
    VQ_USERREACTION& m = *h;
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    ASSERT_NE(e, nullptr);
    auto* eq = dynamic_cast<VQ_ProcedureEquationType*>(e->equation);
    ASSERT_NE(eq, nullptr);
    EXPECT_STREQ(eq->Procedure()->ProcedureName(), c.routine);
    EXPECT_EQ(ProcedureEquationsOf(m), 2);
    auto* body = dynamic_cast<VQ_ProcedureBody*>(eq->Procedure());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(std::vector<int>(body->DimSizes(), body->DimSizes() + c.dims.size()), c.dims);
    std::vector<T> inputs = {Var(m.RATE("A"))};
    for (const char* n : c.head) inputs.push_back(Var(dynamic_cast<VQ_VarParam&>(*m.Child(n))));
    for (const char* x : {"Z"})
      for (const char* k : {"A", "B"}) inputs.push_back(Var(dynamic_cast<VQ_ARRAY_S<VQ_MOLEFRACTION>&>(*m.Child(x))(k)));
    for (const char* x : c.compositions)
      for (const char* k : {"A", "B"}) inputs.push_back(Var(dynamic_cast<VQ_ARRAY_S<VQ_MOLEFRACTION>&>(*m.Child(x))(k)));
    for (const char* n : {"F", "BETA", "VF", "LF"}) inputs.push_back(Var(dynamic_cast<VQ_VarParam&>(*m.Child(n))));
    for (const char* n : c.ending) inputs.push_back(Var(dynamic_cast<VQ_VarParam&>(*m.Child(n))));
    std::vector<T> vars;
    for (const T& t : Tokens(m, e->begin, e->end))
      if (t.kind == VQ_Token::Var) vars.push_back(t);
    EXPECT_EQ(vars, inputs);
  }
}

// The counting table: group 1 holds the reactor kind's own equations (the plug-flow geometry, the
// holdups by their bases), group 2 the heat block; with one reaction over two components the heat
// block is RATEU (1 + 2), QHR = QH (2) and the duty (1 + 2): 3 equations, 8 non-zeros.
TEST_F(Kinetics, UserKineticsCases) {
  auto stage = [](const char* liquid, const char* vapour) {
    return Sets{{"NR", "1"}, {"MODTYPE", "TOWRIG"}, {"DISTI_IHLBAS", liquid}, {"DISTI_IHVBAS", vapour}};
  };
  const KineticsCase cases[] = {
      {{"tank", {{"NR", "1"}}, kAB, 3, 2, 8, {{1, 2}, {2, 3}}, {"VQ_Eqn5", "VQ_Eqn17", "VQ_Eqn24", "VQ_Eqn25"},
        {"VQ_Eqn26", "VQ_Eqn18"}}, nullptr, {}},
      {{"tube", {{"NR", "1"}, {"MODTYPE", "TUBRX"}}, kAB, 2 + 3, 2, 3 + 8, {{1, 4}}, {"VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn9"},
        {"VQ_Eqn5"}}, nullptr, {}},
      {{"stage, volume and moles", stage("1", "3"), kAB, 2 + 3, 2, 4 + 3 + 8, {{1, 4}}, {"VQ_Eqn11", "VQ_Eqn16"},
        {"VQ_Eqn12", "VQ_Eqn13", "VQ_Eqn14", "VQ_Eqn15"}}, nullptr, {}},
      {{"stage, mass and volume", stage("2", "1"), kAB, 5, 2, 4 + 4 + 8, {}, {"VQ_Eqn12", "VQ_Eqn14"},
        {"VQ_Eqn11", "VQ_Eqn16"}}, nullptr, {}},
      {{"stage, moles and mass", stage("3", "2"), kAB, 5, 2, 3 + 4 + 8, {}, {"VQ_Eqn13", "VQ_Eqn15"}, {}}, nullptr, {}},
      {{"exported steady state", {{"NR", "1"}, {"ISEXPORTEDSSMODEL", "Yes"}}, kAB, 1, 2, 1, {{2, 1}}, {"VQ_Eqn26"},
        {"VQ_Eqn17", "VQ_Eqn24", "VQ_Eqn25"}}, "1", {}},
      // KBASE 1: two enthalpy calls; QPROP (1 + 4), QH = 0 (1) and QHR (3) for QHR = QH.
      {{"KBASE 1", {{"NR", "1"}}, kAB, 3 - 1 + 3, 2 + 4, 8 - 2 + 5 + 1 + 3, {{2, 5 + 4}},
        {"VQ_Eqn18", "VQ_Eqn19", "VQ_Eqn21", "VQ_Eqn22", "VQ_Eqn23"}, {"VQ_Eqn20", "VQ_Eqn24"}}, "1", {}},
      {{"KBASE 1, vapour phase in small letters, heat given", {{"NR", "1"}, {"RPHASE(1)", "v"}, {"USERHOR(1)", "Yes"}},
        kAB, 4, 6, 14, {}, {"VQ_Eqn20", "VQ_Eqn23"}, {"VQ_Eqn21", "VQ_Eqn22"}}, "1", {}},
      {{"no reactions", {}, kAB, 1, 2, 1, {{2, 1}}, {"VQ_Eqn5", "VQ_Eqn25"}, {"VQ_Eqn17", "VQ_Eqn24"}}, nullptr, {}},
      // No components: no rates to take back, so no routine call.
      {{"no components", {{"NR", "1"}}, {}, 3, 0, 1 + 2 + 3, {{1, 0}}, {"VQ_Eqn17", "VQ_Eqn25"}, {"VQ_Eqn5"}}, nullptr, {}},
  };
  for (const KineticsCase& k : cases) ExpectKineticsCase<VQ_USERREACTION>(k);
}

TEST_F(Kinetics, UserGoldenStreamsAndSums) {
  Hosted<VQ_USERREACTION> h(Options({{"NR", "2"}}, kAB));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  VQ_USERREACTION& m = *h;
  EXPECT_EQ(Stream(m, "VQ_Eqn25"), (std::vector<T>{Op(20), Var(m.QTOT), Op(44), Op(21), Var(m.QH(1)), Var(m.RATEU(1)),
                                                   Op(21), Var(m.QH(2)), Var(m.RATEU(2)), Op(0)}));
  EXPECT_EQ(Stream(m, "VQ_Eqn17", 1),
            (std::vector<T>{Op(20), Var(m.RATEU(2)), Op(44), Var(m.RATE("A")), Var(m.RATE("B")), Op(0)}));

  User(m.RATE("A").VALUE(), 2.0);
  User(m.RATE("B").VALUE(), 5.0);
  User(m.HV("A").VALUE(), 3.0);
  User(m.HL("B").VALUE(), 7.0);
  User(m.COEF("A", 2).VALUE(), -1.0);
  User(m.COEF("B", 2).VALUE(), 2.0);
  User(m.QH(1).VALUE(), 0.5);
  User(m.RATEU(1).VALUE(), 4.0);
  User(m.QH(2).VALUE(), 0.25);
  User(m.RATEU(2).VALUE(), 8.0);
  VQ_IntegerSetIter r(m.REACTIONS.v());
  ASSERT_TRUE(r.Next() && r.Next());
  EXPECT_DOUBLE_EQ(m.Sigma239641056(r), 3.0 * -1.0 + m.HV("B").v() * 2.0);
  EXPECT_DOUBLE_EQ(m.Sigma239641376(r), m.HL("A").v() * -1.0 + 7.0 * 2.0);
  EXPECT_DOUBLE_EQ(m.Sigma239641736(), 0.5 * 4.0 + 0.25 * 8.0);
  VQ_IntegerSetIter other(VQ_IntSetValue(7, 7));
  EXPECT_DOUBLE_EQ(m.Sigma240251904(r), 7.0);
  EXPECT_DOUBLE_EQ(m.Sigma240251904(other), 7.0);
}

// The phase code of the tank routine and which heats are fixed or computed, by statement number.
TEST_F(Kinetics, UserAssignments) {
  auto records = [](const char* kbase, int reactions, const Sets& options, const char* userHeat) {
    VQ_USERREACTION m;
    UserOptions(m, options);
    Prepared(m, kAB, kbase, reactions);
    if (userHeat) User(m.USERHOR(1).VALUE(), userHeat);
    return Records(m, options, kAB);
  };
  auto has = [](const std::vector<std::string>& all, const std::string& r) {
    return std::find(all.begin(), all.end(), r) != all.end();
  };
  const struct {
    const char* phases;
    const char* record;
  } codes[] = {{"Vapor-Only", "41 IVALIDPHASES=1"},       {"Liquid-Only", "42 IVALIDPHASES=2"},
               {"Liquid-FreeWater", "43 IVALIDPHASES=3"}, {"Liquid-Liquid", "43 IVALIDPHASES=3"},
               {"Vapor-Liquid", "44 IVALIDPHASES=4"},     {"Vapor-Liquid-FreeWater", "45 IVALIDPHASES=5"},
               {"vapor-liquid-liquid", "45 IVALIDPHASES=5"}};
  for (const auto& c : codes) EXPECT_TRUE(has(records(nullptr, 1, {{"VALIDPHASES", c.phases}}, nullptr), c.record)) << c.phases;
  for (const std::string& r : records(nullptr, 1, {{"MODTYPE", "TUBRX"}}, nullptr))
    EXPECT_EQ(r.find("IVALIDPHASES"), std::string::npos) << r;

  const std::vector<std::string> computed = records("1", 1, {}, nullptr);
  for (const char* r : {"39 QHR(1).SPEC=Fixed", "40 QHR(1)=0", "46 QHR(1).SPEC=Free", "48 QH(1).SPEC=Free",
                        "38 KBASE=1", "6 VQ_DBLKREAL_SET1.SET/0", "6 VQ_DBLKREAL_SET1.SET/1", "13 USERHOR(1)=No"})
    EXPECT_TRUE(std::any_of(computed.begin(), computed.end(), [&](const std::string& x) { return x.rfind(r, 0) == 0; })) << r;
  EXPECT_TRUE(has(records("1", 1, {}, "Yes"), "47 QHR(1).SPEC=Fixed"));
  for (const std::string& r : records("1", 1, {{"ISEXPORTEDSSMODEL", "Yes"}}, nullptr)) {
    const int n = std::stoi(r);
    EXPECT_TRUE(n < 46 || n > 48) << r;
  }
  std::set<int> none;
  for (const std::string& r : records(nullptr, 0, {}, nullptr)) none.insert(std::stoi(r));
  for (int n : {13, 21, 22, 39, 40, 46, 47, 48}) EXPECT_FALSE(none.count(n)) << n;
}

// The integer options answer for the VALID attribute they add, numbered 1 before the base's.
TEST_F(Kinetics, UserIntegerOptionsAnswerValid) {
  VQ_USERREACTION m;
  VQ_VarParamProp* valid = &m.DISTI_IHLBAS.VALID();
  EXPECT_EQ(m.DISTI_IHLBAS.FindProperty("valid"), valid);
  EXPECT_EQ(m.DISTI_IHLBAS.FindPropertyById(1), valid);
  int id = 0;
  m.DISTI_IHLBAS.PropertyNameToId("VALID", id);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(m.NRTY.FindProperty("VALID"), &m.NRTY.VALID());
  EXPECT_EQ(m.DISTI_IHVBAS.VQ_VALIDValue().Integers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m.DISTI_IHVBAS.v(), 1);
  EXPECT_EQ(m.NRTY.v(), VQ_INTEGERPARAMETER().v());
  EXPECT_STREQ(m.MODTYPE.v(), "TNKRX");
  EXPECT_EQ(VQ_StrSetValue(m.MODTYPE.VQ_DefaultVALID()->set()).Texts(),
            (std::vector<std::string>{"TOWRIG", "TNKRX", "TUBRX"}));
}

// Work-vector sizes below 1 give empty vectors; one too large for its array is refused with the
// reason, and the equations that need its elements fail clearly. A holdup whose external is not
// bound fails both passes.
TEST_F(Kinetics, UserSizesAndExternals) {
  {
    Hosted<VQ_USERREACTION> h(Options({{"NR", "1"}, {"NBINT", "-3"}}, kAB));
    ASSERT_EQ(h.Problems(), std::vector<std::string>{});
    auto* body = dynamic_cast<VQ_ProcedureBody*>(
        dynamic_cast<VQ_ProcedureEquationType*>(FindEquation(*h, "VQ_Eqn5")->equation)->Procedure());
    EXPECT_EQ(body->DimSizes()[5], 0);  // Z, Y, X, COEF (two), then DBLKINT
  }
  {
    Hosted<VQ_USERREACTION> h(Options({{"NBREL", "2000000"}}, kAB));
    const std::vector<std::string> problems = h.Problems();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
      return p.find("VQ_DBLKREAL_SET1") != std::string::npos && p.find("1000000") != std::string::npos;
    }));
    EXPECT_LT(h.top().counted, 0);
    EXPECT_TRUE(ErrorMentions(*h, "DBLKREAL(1)"));
  }
  {
    VQ_GENERICMODEL holder;  // holds the model but has none of its holdup quantities
    VQ_USERREACTION m;
    m.AddProperty(&holder, "USR", nullptr, VQ_DIR_NONE, false);
    UserOptions(m, {{"MODTYPE", "TOWRIG"}});
    EXPECT_LT(CountOnly(m).equations, 0);
    EXPECT_TRUE(ErrorMentions(m, "ML is not bound")) << ::testing::PrintToString(m.Errors());
    EXPECT_LT(BuildOnly(m), 0);
  }
}

// A procedure object that cannot be had fails the building pass, named, and leaks nothing.
TEST_F(Kinetics, OnlyBuildingNeedsTheHeap) {
  {
    VQ_USERREACTION m;
    Prepared(m, kAB, "1", 1);
    ExpectOnlyBuildingNeedsTheHeap(m, "VQ_Eqn5");
  }
  {
    VQ_POWERLAW m;
    UserOptions(m, {});
    Prepared(m, kAB, "1", 1);
    User(m.CBASIS(1).VALUE(), "Mole gamma");
    ExpectOnlyBuildingNeedsTheHeap(m, "VQ_Eqn7");
  }
}

// The stand-in's liquid is ideal: every activity coefficient is 1, one residual per component.
TEST_F(Kinetics, ActivityCoefficientsOfTheIdealLiquid) {
  VQ_REALVARIABLE t, p, x[3], gamma[3];
  VQ_COMPONENTLISTNAME list;
  Held<VQ_ProcedureBody> proc(Bind<VQProc_PACT_COEFF_LIQ>(
      [&](ProcedureArgs& a) {
        a.Argument(t);
        a.Argument(p);
        for (auto* v : {x, gamma}) {
          a.Argument();
          a.SetDimensionSize(3);
          for (int k = 0; k < 3; ++k) a.Element(v[k]);
        }
      },
      &list));
  ASSERT_EQ(proc->Status(), 0);
  double r[4] = {0.0, 0.0, 0.0, 99.0};
  int i = 0;
  ASSERT_EQ(proc->Residuals(r, i), 0);
  EXPECT_EQ(i, 3);
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(r[k], -1.0) << k;  // the outputs still hold 0
  EXPECT_EQ(r[3], 99.0);
}

// A reaction count too large for the arrays is refused with the reason; the model goes on with
// the reactions it had.
TEST_F(Kinetics, AbsurdReactionCountsAreRefused) {
  Hosted<VQ_POWERLAW> power(Options({{"NR", "1000001"}}, kAB));
  Hosted<VQ_USERREACTION> user(Options({{"NR", "1000001"}}, kAB));
  for (const std::vector<std::string>& problems : {power.Problems(), user.Problems()}) {
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("statement 11 assigns REACTIONS"), std::string::npos) << problems[0];
  }
  EXPECT_EQ(power->REACTIONS.v().SetSize(), 0);
  EXPECT_GT(power.top().counted, 0);
}

}  // namespace kinetics_test
}  // namespace
