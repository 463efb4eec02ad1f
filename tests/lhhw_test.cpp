// The adsorption-limited kinetics and the custom reaction set: members and the two passes of the
// constants' index sets, the scale factors of partial-pressure reactions, what each option builds
// (counts per group), golden streams, the list functions, terms beyond NTERM, and the driver's
// component-list option.
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "models/kinetics/customreaction.h"
#include "models/kinetics/lhhw.h"
#include "kinetics_support.h"
#include "relief_cases.h"

namespace {
namespace lhhw_test {

class Lhhw : public LeakGuarded {};

const std::vector<std::string> kAB = {"A", "B"};

bool Has(const std::vector<std::string>& records, const std::string& prefix) {
  for (const std::string& r : records)
    if (r.rfind(prefix, 0) == 0) return true;
  return false;
}

// Registration: each constants' index set right before its array; the identity ignores case.
TEST_F(Lhhw, MembersInOrder) {
  VQ_LHHW lhhw;
  ExpectMembers(lhhw, 63,
                {{0, "BAR_TO_N_M2", nullptr},
                 {5, "R", "Ideal gas constant (kJ/kmol/k)"},
                 {9, "WATERID", "Water component ID"},
                 {13, "NTERMS", "Number of reaction terms"},
                 {15, "CBASIS", "Reaction concentration Basis"},
                 {24, "TO", "Reference temperature"},
                 {25, "VQ_KAD_SET3", nullptr},
                 {26, "KAD", "Adsorption constant"},
                 {27, "VQ_KDR1_SET2", nullptr},
                 {28, "KDR1", "Driving force 1 constant"},
                 {29, "VQ_KDR2_SET2", nullptr},
                 {30, "KDR2", "Driving force 2 constant"},
                 {31, "KDR1_SCALE", nullptr},
                 {34, "AD_EXP", "Adsorption exponent"},
                 {38, "CONC", nullptr},
                 {57, "KBASE", nullptr},
                 {62, "KADTERMSCALE", "Scaling factor for kadterm"}});
  VQ_CUSTOMREACTION custom;
  ExpectMembers(custom, 22,
                {{0, "T_MAX", "Temperature upper limit (C)"},
                 {5, "WATERID", "Water component ID"},
                 {12, "RATE", "Reaction rate"},
                 {16, "CBASIS", "Reaction concentration basis"},
                 {18, "QH", "Heat of reaction"},
                 {21, "MW", nullptr}});
}

// The constants' index sets are written first with pass 0, after 1 to 10, and again with pass 1
// after everything else; each holds 1 to 4. Without reactions only the statements without a
// reaction loop remain.
TEST_F(Lhhw, IndexSetsInTwoPasses) {
  VQ_LHHW m;
  Prepared(m, kAB, "1", 0);
  const std::vector<std::string> records = Records(m, {}, kAB);
  ASSERT_GE(records.size(), 16u);
  const std::vector<std::string> sets = {"11 VQ_KAD_SET3", "12 VQ_KDR1_SET2", "13 VQ_KDR2_SET2"};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(records[10 + k], sets[k] + ".SET/0=1,2,3,4");
    EXPECT_EQ(records[records.size() - 3 + k], sets[k] + ".SET/1=1,2,3,4");
  }
  EXPECT_EQ(records[13].rfind("14 REACTIONS=", 0), 0u) << records[13];
  std::set<int> numbers;
  for (const std::string& r : records) numbers.insert(std::stoi(r));
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 19, 50, 51, 54}));
  for (VQ_INTEGERSET* set : {&m.VQ_KAD_SET3, &m.VQ_KDR1_SET2, &m.VQ_KDR2_SET2})
    EXPECT_EQ(set->v().Integers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(m.KBASE.v(), 1);
}

// Scale factors of one reaction over two components with NTERM terms. The user's values go in
// after a first round has made the elements; the second round computes from them. The first
// term's scale is exp(KAD1 + KAD4 * TK), the adsorption scale a function of it.
struct ScaleCase {
  const char* label;
  const char* basis;
  int nterm;
  double adsPow;
  double drExpA, drExpB;  // DR_EXP1 of A and B
  double adExpA;          // AD_EXP(A, 1, t) of every term
  double kad1, kad4;      // KAD(1, 1, 1) and KAD(1, 1, 4)
  double drv;             // DRVSCALE(1)
  double (*ads)(double first);
};

TEST_F(Lhhw, ScaleFactorsOfPartialPressures) {
  const ScaleCase cases[] = {
      // Everything at its default: DRVSCALE = 1e5 ^ 0, each KADTERMSCALE exp(0), ADSSCALE max(1, 2 ^ 0).
      {"all exponents 0", "Partial pressure", 2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, [](double) { return 1.0; }},
      {"basis in other letter case", "PARTIAL pressure", 2, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, [](double) { return 4.0; }},
      // No terms: the sum is 0.0, and 0 ^ 1 is below 1.
      {"no terms", "Partial pressure", 0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, [](double) { return 1.0; }},
      {"driving exponents", "Partial pressure", 1, 0.0, 1.0, 0.5, 0.0, 0.0, 0.0, std::pow(1e5, 1.5),
       [](double) { return 1.0; }},
      // Each term weighted by 1e5 ^ AD_EXP(A); the second term's scale is 1.
      {"adsorption constants", "Partial pressure", 2, 1.0, 0.0, 0.0, 1.0, 1.0, 0.001, 1.0,
       [](double first) { return first * 1e5 + 1e5; }},
      {"other basis keeps 1", "Molarity", 2, 3.0, 1.0, 1.0, 1.0, 1.0, 0.0, 1.0, [](double) { return 1.0; }},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.label);
    VQ_LHHW m;
    User(m.NTERM.VALUE(), c.nterm);
    Prepared(m, kAB, nullptr, 1);
    User(m.CBASIS(1).VALUE(), c.basis);
    User(m.ADS_POW(1).VALUE(), c.adsPow);
    User(m.DR_EXP1("A", 1).VALUE(), c.drExpA);
    User(m.DR_EXP1("B", 1).VALUE(), c.drExpB);
    for (int t = 1; t <= c.nterm; ++t) User(m.AD_EXP("A", 1, t).VALUE(), c.adExpA);
    if (c.nterm > 0) {
      User(m.KAD(1, 1, 1).VALUE(), c.kad1);
      User(m.KAD(1, 1, 4).VALUE(), c.kad4);
    }
    AssignOnly(m);
    EXPECT_DOUBLE_EQ(m.DRVSCALE(1).v(), c.drv);
    const bool partial = WVValue::CompareCI(c.basis, "Partial pressure") == 0;
    const double first = partial ? std::exp(c.kad1 + (0.0 + c.kad4 * (m.T.v() + 273.15))) : 1.0;
    if (c.nterm > 0) {
      EXPECT_DOUBLE_EQ(m.KADTERMSCALE(1, 1).v(), first);
    }
    EXPECT_DOUBLE_EQ(m.ADSSCALE(1).v(), c.ads(first));
  }
}

// Nothing guards the arithmetic: a temperature below absolute zero gives a NaN term scale, a
// negative power of an empty sum an infinite adsorption scale. Both are sent as they are; the
// host holds no value that is not finite, so it refuses them and the scales keep their 1.0.
TEST_F(Lhhw, ScaleFactorsAreNotGuarded) {
  struct Case {
    const char* label;
    int nterm;
    double adsPow, t;
    const char* record;
  };
  // (A NaN prints with or without its sign.)
  const Case cases[] = {{"below absolute zero", 1, 1.0, -300.0, "62 KADTERMSCALE(1,1)="},
                        {"negative power of no terms", 0, -1.0, 25.0, "63 ADSSCALE(1)=inf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    VQ_LHHW m;
    User(m.NTERM.VALUE(), c.nterm);
    Prepared(m, kAB, nullptr, 1);
    User(m.CBASIS(1).VALUE(), "Partial pressure");
    User(m.ADS_POW(1).VALUE(), c.adsPow);
    User(m.T.VALUE(), c.t);
    const std::vector<std::string> records = Records(m, {}, kAB);
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [&](const std::string& r) {
      return r.starts_with(c.record) && r.ends_with(" refused");
    })) << ::testing::PrintToString(records);
    EXPECT_EQ(m.ADSSCALE(1).v(), 1.0);
    if (c.nterm > 0) {
      EXPECT_EQ(m.KADTERMSCALE(1, 1).v(), 1.0);
    }
  }
}

// Heats: with KBASE 1 a heat the user does not give is computed (64), one he gives fixed (65);
// otherwise QHR keeps kind 4. QH is computed in every case (66).
TEST_F(Lhhw, HeatSpecifications) {
  for (const char* kbase : {"1", "0"}) {
    SCOPED_TRACE(kbase);
    VQ_LHHW m;
    Prepared(m, kAB, kbase, 2);
    User(m.USERHOR(2).VALUE(), "Yes");
    const std::vector<std::string> records = Records(m, {}, kAB);
    const bool one = kbase[0] == '1';
    EXPECT_EQ(Has(records, "64 QHR(1).SPEC=Free"), one);
    EXPECT_EQ(Has(records, "65 QHR(2).SPEC=Fixed"), one);
    EXPECT_FALSE(Has(records, "64 QHR(2)"));
    EXPECT_TRUE(Has(records, "66 QH(2).SPEC=Free"));
    EXPECT_EQ(m.QHR(1).IsSolverVariable(), one);
    EXPECT_FALSE(m.QHR(2).IsSolverVariable());
  }
}

// What the options build, one reaction over A and B unless said. The base case: the two
// concentrations (2 non-zeros each), group 2 of "VQ_Eqn9" (1), 11 and 12 (11 each), 13 (5 + 12)
// and 15 (15), two component rates (3 each), QHR = QH (2) and the duty (3): 11 equations, 70.
TEST_F(Lhhw, EquationsPerOption) {
  auto one = [](Sets more) {
    Sets s = {{"NR", "1"}, {"NTERM", "0"}};
    s.insert(s.end(), more.begin(), more.end());
    return s;
  };
  const std::vector<std::string> water = {"A", "Water"};
  const std::map<int, int> base = {{1, 2}, {2, 5}, {3, 2}, {4, 1}, {5, 1}};
  const KineticsCase cases[] = {
      {{"mole fraction, no terms", one({}), kAB, 11, 0, 70, base,
        {"VQ_Eqn1", "VQ_Eqn9", "VQ_Eqn11", "VQ_Eqn12", "VQ_Eqn13", "VQ_Eqn15", "VQ_Eqn16", "VQ_Eqn23", "VQ_Eqn24"},
        {"VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn10", "VQ_Eqn14", "VQ_Eqn17", "VQ_Eqn22"}}, nullptr},
      // Two terms: "VQ_Eqn7" and 8 twice (13 each), "VQ_Eqn10" for 9 (3 + 2 * 7).
      {{"mass fraction, two terms", {{"NR", "1"}, {"NTERM", "2"}, {"CBASIS(1)", "Mass fraction"}}, kAB, 15, 0,
        70 + 4 + 26 + 16, {{1, 2}, {2, 9}}, {"VQ_Eqn2", "VQ_Eqn7", "VQ_Eqn8", "VQ_Eqn10"}, {"VQ_Eqn9"}}, nullptr},
      // The reference temperature: "VQ_Eqn14" of 19 for 15.
      {{"molarity, reference temperature", one({{"CBASIS(1)", "Molarity"}, {"TOTERM(1)", "Yes"}}), kAB, 11, 0,
        70 + 2 + 4, {{1, 2}, {2, 5}}, {"VQ_Eqn3", "VQ_Eqn14"}, {"VQ_Eqn15"}}, nullptr},
      {{"molality with water", one({{"CBASIS(1)", "Molality"}}), water, 11, 0, 70 + 6, {{1, 2}}, {"VQ_Eqn4"}, {}},
       nullptr},
      {{"molality without water", one({{"CBASIS(1)", "Molality"}}), kAB, 9, 0, 70 - 4, {{1, 0}, {2, 5}}, {},
        {"VQ_Eqn1", "VQ_Eqn4"}}, nullptr},
      {{"an activity basis matches none", one({{"CBASIS(1)", "Mole gamma"}}), kAB, 9, 0, 70 - 4, {{1, 0}}, {},
        {"VQ_Eqn1"}}, nullptr},
      {{"partial pressure in capitals", one({{"CBASIS(1)", "PARTIAL PRESSURE"}}), kAB, 11, 0, 70 + 4, {{1, 2}},
        {"VQ_Eqn5"}, {}}, nullptr},
      {{"mass concentration", one({{"CBASIS(1)", "Mass concentration"}}), kAB, 11, 0, 70 + 4, {{1, 2}}, {"VQ_Eqn6"},
        {}}, nullptr},
      // KBASE 1: the two enthalpy calls (2 each), QPROP (1 + 4), QH = 0 (1) and QHR (3) for QHR = QH.
      {{"KBASE 1, liquid", one({}), kAB, 13, 4, 70 - 2 + 9, {{4, 7}},
        {"VQ_Eqn17", "VQ_Eqn18", "VQ_Eqn20", "VQ_Eqn21", "VQ_Eqn22"}, {"VQ_Eqn19", "VQ_Eqn23"}}, "1"},
      {{"KBASE 1, lower-case vapour, heat given", one({{"RPHASE(1)", "v"}, {"USERHOR(1)", "Yes"}}), kAB, 12, 4,
        70 - 2 + 8, {{4, 6}}, {"VQ_Eqn19", "VQ_Eqn22"}, {"VQ_Eqn20", "VQ_Eqn21"}}, "1"},
      {{"KBASE 0", one({}), kAB, 11, 0, 70, base, {"VQ_Eqn23"}, {"VQ_Eqn17", "VQ_Eqn22"}}, "0"},
      // Two reactions with two terms each, the second by molarity with the reference temperature:
      // group 2 of 97 and 101 non-zeros, RATE over two reactions (5 each), the duty (5).
      {{"two reactions, KBASE 1",
        {{"NR", "2"}, {"NTERM", "2"}, {"CBASIS(2)", "Molarity"}, {"TOTERM(2)", "Yes"}}, kAB, 31, 4,
        10 + 97 + 101 + 10 + 18 + 5, {{1, 4}, {2, 18}, {3, 2}, {4, 10}, {5, 1}}, {"VQ_Eqn3", "VQ_Eqn14"}, {}}, "1"},
      {{"no reactions", {{"NR", "0"}, {"NTERM", "2"}}, kAB, 3, 0, 3, {{1, 0}, {2, 0}, {3, 2}, {4, 0}, {5, 1}},
        {"VQ_Eqn16", "VQ_Eqn24"}, {"VQ_Eqn7"}}, nullptr},
  };
  for (const KineticsCase& k : cases) ExpectKineticsCase<VQ_LHHW>(k);
}

std::vector<T> Stream(const VQ_ModelType& m, const char* name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return {};
  return Tokens(m, e->begin, e->end);
}

// The adsorption terms, the adsorption expression with and without terms, and the lists over no
// reactions, token by token.
TEST_F(Lhhw, GoldenStreams) {
  Hosted<VQ_LHHW> h(Options({{"NR", "2"}, {"NTERM", "1"}, {"NTERMS(2)", "0"}}, kAB));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  VQ_LHHW& m = *h;
  const T TT = Var(m.T), CK = Var(*m.C_TO_K);
  // KADTERM1 = (KAD1 + KAD2 / TK) + (KAD3 * ln(TK) + KAD4 * TK): T and C_TO_K thrice, 11 terms.
  EXPECT_EQ(Stream(m, "VQ_Eqn7"),
            (std::vector<T>{Op(20), Var(m.KADTERM1(1, 1)), Op(19), Op(19), Var(m.KAD(1, 1, 1)), Op(22),
                            Var(m.KAD(1, 1, 2)), Op(19), TT, CK, Op(19), Op(21), Var(m.KAD(1, 1, 3)), Op(37), Op(19),
                            TT, CK, Op(21), Var(m.KAD(1, 1, 4)), Op(19), TT, CK}));
  std::vector<T> adsorption = {Op(20), Var(m.ADEXPRESS(1)), Op(21), Op(22), Real(1.0), Var(m.ADSSCALE(1)), Op(98),
                               Real(1.0), Op(24), Op(44), Op(21), Var(m.KADTERM(1, 1)), Op(45)};
  for (const char* c : {"A", "B"})
    for (const T& t : {Op(24), Op(19), Var(m.CONC(c, 1)), Var(m.RTOL), Var(m.AD_EXP(c, 1, 1))}) adsorption.push_back(t);
  for (const T& t : {Op(0), Op(0), Var(m.ADS_POW(1))}) adsorption.push_back(t);
  EXPECT_EQ(Stream(m, "VQ_Eqn10"), adsorption);
  EXPECT_EQ(Stream(m, "VQ_Eqn9"), (std::vector<T>{Op(19), Real(-1.0), Var(m.ADEXPRESS(2))}));
  // One of each: the first reaction has a term, the second none.
  EXPECT_EQ(FindEquation(m, "VQ_Eqn9", 1), nullptr);
  EXPECT_EQ(FindEquation(m, "VQ_Eqn10", 1), nullptr);

  Hosted<VQ_LHHW> none(Options({{"NR", "0"}}, kAB));
  ASSERT_EQ(none.Problems(), std::vector<std::string>{});
  EXPECT_EQ(Stream(*none, "VQ_Eqn16", 1), (std::vector<T>{Op(20), Var(none->RATE("B")), Op(44), Op(0)}));
  EXPECT_EQ(Stream(*none, "VQ_Eqn24"), (std::vector<T>{Op(20), Var(none->QTOT), Op(44), Op(0)}));
}

// The list functions on current values: products leave out the component at the position given.
TEST_F(Lhhw, ListFunctions) {
  VQ_LHHW m;
  User(m.NTERM.VALUE(), 2);
  Prepared(m, kAB, nullptr, 2);
  User(m.RTOL.VALUE(), 0.0);
  User(m.CONC("A", 1).VALUE(), 2.0);
  User(m.CONC("B", 1).VALUE(), 9.0);
  User(m.AD_EXP("A", 1, 1).VALUE(), 3.0);
  User(m.AD_EXP("B", 1, 1).VALUE(), 0.5);
  User(m.DR_EXP1("A", 1).VALUE(), 1.0);
  User(m.DR_EXP1("B", 1).VALUE(), 2.0);
  User(m.DR_EXP2("B", 1).VALUE(), 1.0);
  User(m.KADTERM(1, 1).VALUE(), 10.0);
  User(m.KADTERM(1, 2).VALUE(), 100.0);
  User(m.KADTERMSCALE(1, 1).VALUE(), 0.5);
  User(m.COEF("A", 1).VALUE(), -1.0);
  User(m.COEF("A", 2).VALUE(), 2.0);
  User(m.COEF("B", 1).VALUE(), 3.0);
  User(m.RATEL(1).VALUE(), 10.0);
  User(m.RATEL(2).VALUE(), 100.0);
  User(m.HV("A").VALUE(), 4.0);
  User(m.HV("B").VALUE(), 5.0);
  User(m.HL("A").VALUE(), 6.0);
  User(m.QH(1).VALUE(), 0.25);
  User(m.QH(2).VALUE(), 0.5);
  VQ_IntegerSetIter r(m.REACTIONS.v()), t(m.NOTERMS.v());
  ASSERT_TRUE(r.Next() && t.Next());
  EXPECT_DOUBLE_EQ(m.Prod239629896(r, t, -1), 8.0 * 3.0);
  EXPECT_DOUBLE_EQ(m.Prod239629896(r, t, 0), 3.0);
  EXPECT_DOUBLE_EQ(m.Prod239629896(r, t, 1), 8.0);
  EXPECT_DOUBLE_EQ(m.Prod239632936(r, -1), 2.0 * 81.0);
  EXPECT_DOUBLE_EQ(m.Prod239631496(r, 5), 9.0);
  EXPECT_DOUBLE_EQ(m.Prod132503576(r, t, -1), std::pow(1e5, 3.5));
  EXPECT_DOUBLE_EQ(m.Sigma132566256(r), 3.0);
  // The second term's exponents are 0: its product is 1.
  EXPECT_DOUBLE_EQ(m.Sigma239629696(r), 10.0 * 24.0 + 100.0);
  EXPECT_DOUBLE_EQ(m.Sigma132503616(r), 0.5 * std::pow(1e5, 3.5) + 1.0);
  EXPECT_DOUBLE_EQ(m.Sigma239636056(r), 4.0 * -1.0 + 5.0 * 3.0);
  EXPECT_DOUBLE_EQ(m.Sigma239636696(r), 6.0 * -1.0);
  EXPECT_DOUBLE_EQ(m.Sigma239637176(), 0.25 * 10.0 + 0.5 * 100.0);
  VQ_StringSetIter c(static_cast<VQ_STRINGSET&>(m.ComponentList()).v());
  ASSERT_TRUE(c.Next());
  EXPECT_DOUBLE_EQ(m.Sigma239635896(c), -1.0 * 10.0 + 2.0 * 100.0);
}

// NTERMS above NTERM: the statements on terms that have no element are refused (the first of them
// only), the adsorption scale that would read them is not formed, and the equations fail in one line.
TEST_F(Lhhw, TermsBeyondNTERM) {
  VQ_LHHW m;
  User(m.NTERM.VALUE(), 2);
  Prepared(m, kAB, nullptr, 1);
  User(m.NTERMS(1).VALUE(), 3);
  User(m.CBASIS(1).VALUE(), "Partial pressure");
  const std::vector<std::string> records = Records(m, {}, kAB);
  EXPECT_TRUE(Has(records, "62 KADTERMSCALE(1,2)="));
  bool refused = false;
  for (const std::string& r : records) refused |= r.rfind("62 KADTERMSCALE(1,3)", 0) == 0 && r.ends_with(" refused");
  EXPECT_TRUE(refused);
  EXPECT_FALSE(Has(records, "63 "));
  EXPECT_TRUE(Has(records, "61 DRVSCALE(1)"));

  Hosted<VQ_LHHW> h(Options({{"NR", "1"}, {"NTERM", "2"}, {"NTERMS(1)", "3"}}, kAB));
  EXPECT_EQ(h.host().Errors(), std::vector<std::string>{"VQ_LHHW: NTERMS(1) 3 is above the 2 terms of NOTERMS"});
  EXPECT_LT(h.top().counted, 0);
}

// A procedure object that cannot be had fails the building pass, named, and leaks nothing.
TEST_F(Lhhw, OnlyBuildingNeedsTheHeap) {
  VQ_LHHW m;
  Prepared(m, kAB, "1", 1);
  ExpectOnlyBuildingNeedsTheHeap(m, "VQ_Eqn17");
}

// The custom set over its bases: the concentrations of the basis chosen (none for a molality
// without the water component or a text outside the six), every rate held at zero, the component
// rates and the duty. Two reactions over three components.
TEST_F(Lhhw, CustomSetPerBasis) {
  const std::vector<std::string> water = {"A", "B", "Water"};
  auto basis = [](const char* text) { return Sets{{"NR", "2"}, {"CBASIS", text}}; };
  // Without concentrations: RATERXN = 0 (1 each), RATE (1 + 4 each), QTOT (1 + 4): 6 equations, 22.
  const OptionCase cases[] = {
      {"molarity", basis("Molarity"), kThree, 9, 0, 22 + 9, {{1, 3}, {2, 2}, {3, 3}, {4, 1}}, {"VQ_Eqn3", "VQ_Eqn7"},
       {"VQ_Eqn1"}},
      {"mole fraction in capitals", basis("MOLE FRACTION"), kThree, 9, 0, 22 + 6, {{1, 3}}, {"VQ_Eqn1"}, {}},
      {"mass fraction", basis("Mass fraction"), kThree, 9, 0, 22 + 12, {{1, 3}}, {"VQ_Eqn2"}, {}},
      {"molality with water", basis("Molality"), water, 9, 0, 22 + 12, {{1, 3}}, {"VQ_Eqn4"}, {}},
      {"molality without water", basis("Molality"), kThree, 6, 0, 22, {{1, 0}, {2, 2}}, {"VQ_Eqn7", "VQ_Eqn9"},
       {"VQ_Eqn4"}},
      {"partial pressure", basis("Partial pressure"), kThree, 9, 0, 22 + 12, {{1, 3}}, {"VQ_Eqn5"}, {}},
      {"mass concentration", basis("Mass concentration"), kThree, 9, 0, 22 + 12, {{1, 3}}, {"VQ_Eqn6"}, {}},
      {"an activity basis matches none", basis("Mole gamma"), kThree, 6, 0, 22, {{1, 0}}, {}, {"VQ_Eqn1"}},
  };
  for (const OptionCase& c : cases) ExpectOptionCase<VQ_CUSTOMREACTION>(c);
}

TEST_F(Lhhw, CustomSetStreamsAssignmentsAndSums) {
  Hosted<VQ_CUSTOMREACTION> h(Options({{"NR", "2"}, {"CBASIS", "Molality"}}, {"A", "Water"}));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  VQ_CUSTOMREACTION& m = *h;
  // The molality with the real 1000.0, and a rate held at zero.
  EXPECT_EQ(Stream(m, "VQ_Eqn4"), (std::vector<T>{Op(20), Var(m.CONC("A")), Op(22), Op(21), Real(1000.0), Var(m.Z("A")),
                                                  Op(21), Var(m.Z("Water")), Var(m.MWC("Water"))}));
  EXPECT_EQ(Stream(m, "VQ_Eqn7", 1), (std::vector<T>{Op(1), Var(m.RATERXN(2))}));
  EXPECT_EQ(Stream(m, "VQ_Eqn9"), (std::vector<T>{Op(20), Var(m.QTOT), Op(44), Op(21), Var(m.QH(1)), Var(m.RATERXN(1)),
                                                  Op(21), Var(m.QH(2)), Var(m.RATERXN(2)), Op(0)}));
  for (int r = 1; r <= 2; ++r) {
    EXPECT_FALSE(m.QH(r).IsSolverVariable()) << r;
    EXPECT_FALSE(m.COEF("Water", r).IsSolverVariable()) << r;
    EXPECT_EQ(m.QH(r).v(), 0.0);
  }

  VQ_CUSTOMREACTION fresh;
  Prepared(fresh, kAB, nullptr, 2);
  std::set<int> numbers;
  for (const std::string& r : Records(fresh, {}, kAB)) {
    numbers.insert(std::stoi(r));
    EXPECT_EQ(r.find(" NR"), std::string::npos) << r;
  }
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  User(fresh.RATERXN(1).VALUE(), 10.0);
  User(fresh.RATERXN(2).VALUE(), 100.0);
  User(fresh.COEF("B", 1).VALUE(), 3.0);
  User(fresh.COEF("B", 2).VALUE(), 0.5);
  User(fresh.QH(1).VALUE(), 0.25);
  User(fresh.QH(2).VALUE(), 0.5);
  VQ_StringSetIter c(static_cast<VQ_STRINGSET&>(fresh.ComponentList()).v());
  ASSERT_TRUE(c.Next() && c.Next());
  EXPECT_DOUBLE_EQ(fresh.Sigma239644496(c), 10.0 * 3.0 + 100.0 * 0.5);
  EXPECT_DOUBLE_EQ(fresh.Sigma239644896(), 0.25 * 10.0 + 0.5 * 100.0);
}

// The driver: the component list's KBASE brings the two enthalpy calls; a malformed option, or
// one given twice, is refused; the custom set runs.
TEST_F(Lhhw, Driver) {
  const std::string lhhw = "LHHW --components A,B --set NR=1";
  const DriverRun with = Driver(lhhw + " --component-option KBASE=1");
  EXPECT_EQ(with.status, 0) << with.err;
  for (const char* name : {"VQ_Eqn17[1_1]", "VQ_Eqn17[1_2]", "VQ_Eqn18[1_1]", "VQ_Eqn18[1_2]", "VQ_Eqn22"})
    EXPECT_NE(with.out.find(name), std::string::npos) << name;
  const DriverRun without = Driver(lhhw);
  EXPECT_EQ(without.status, 0) << without.err;
  EXPECT_EQ(without.out.find("VQ_Eqn17"), std::string::npos);
  EXPECT_NE(without.out.find("VQ_Eqn23"), std::string::npos);
  const DriverRun bad = Driver(lhhw + " --component-option KBASE");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("NAME=VALUE"), std::string::npos) << bad.err;
  const DriverRun twice = Driver(lhhw + " --component-option KBASE=1 --component-option kbase=0");
  EXPECT_EQ(twice.status, 2);
  EXPECT_NE(twice.err.find("given twice"), std::string::npos) << twice.err;
  const DriverRun custom = Driver("CUSTOMREACTION --components A,B --set NR=2");
  EXPECT_EQ(custom.status, 0) << custom.err;
  EXPECT_NE(custom.out.find("VQ_Eqn9"), std::string::npos);
}

}  // namespace lhhw_test
}  // namespace
