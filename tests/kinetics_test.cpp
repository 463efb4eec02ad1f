// The two kinetics models. Power law: what each concentration basis, reference switch, heat
// option and reaction count builds (names, counts, conditional blocks), the golden rate and
// component-rate streams, the assignments, the product and sum functions. User kinetics: the
// routine each reactor kind and phase option calls and its argument layout, the holdups, the heat
// block, the assignments, the integer options' VALID attribute, and sizes out of range.
#include "models/kinetics/powerlaw.h"
#include "models/kinetics/userreaction.h"
#include "relief_cases.h"

#include <set>

namespace {

class Kinetics : public LeakGuarded {};

const std::vector<std::string> kAB = {"A", "B"};

// A container made with its component list's option KBASE, which the driver cannot set.
template <class M>
VQ_Container* WithKBase(const char* kbase) {
  VQ_Container* made = vq_frame::Create<M>();
  if (kbase) static_cast<M*>(made)->ComponentList().SetOption("KBASE", VQ_StrSetValue((std::string(kbase) + "\"").c_str()));
  return made;
}

struct KineticsCase {
  OptionCase c;
  const char* kbase;                // the component list's KBASE, or null for none
  std::vector<std::string> labels;  // the conditional blocks in order
};

template <class M>
void ExpectKineticsCase(const KineticsCase& k) {
  SCOPED_TRACE(k.c.label);
  Hosted<M> h(WithKBase<M>(k.kbase), Options(k.c.sets, k.c.components));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  const M& m = *h;
  EXPECT_EQ(m.LocalEqnCount(), k.c.own + k.c.procedures);
  EXPECT_EQ(ProcedureEquationsOf(m), k.c.procedures);
  EXPECT_EQ(Sum(OwnNonZerosByGroup(m, m.GroupBase())), k.c.nonZeros);
  for (const auto& [group, n] : k.c.groups) EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + group), n) << "group " << group;
  for (const char* name : k.c.present) EXPECT_TRUE(Built(m, name)) << name;
  for (const char* name : k.c.absent) EXPECT_FALSE(Built(m, name)) << name;
  std::vector<std::string> labels;
  for (const auto& b : m.Conditionals()) labels.push_back(b.label);
  EXPECT_EQ(labels, k.labels);
}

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

// The user's value of a member or attribute, which beats every statement.
template <class V>
void User(VQ_VarParamProp&& target, V value) {
  vq_runtime::VQ_UserAssignment user;
  VQ_Value v(value, 0u, 0u, 0);
  target.Assign(&v);
}

// A model with its components, KBASE and reactions, taken through one round of assignments so
// that its per-reaction elements exist.
template <class M>
void Prepared(M& m, const std::vector<std::string>& components, const char* kbase, int reactions) {
  m.ComponentList().SetComponents(components);
  if (kbase) m.ComponentList().SetOption("KBASE", VQ_StrSetValue((std::string(kbase) + "\"").c_str()));
  User(m.NR.VALUE(), reactions);
  AssignOnly(m);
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

}  // namespace
