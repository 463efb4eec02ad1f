// The two kinetics models. Power law: what each concentration basis, reference switch, heat
// option and reaction count builds (names, counts, conditional blocks), the golden rate and
// component-rate streams, the assignments, the product and sum functions. User kinetics: the
// routine each reactor kind and phase option calls and its argument layout, the holdups, the heat
// block, the assignments, the integer options' VALID attribute, and sizes out of range.
#include "models/kinetics/powerlaw.h"
#include "models/kinetics/userreaction.h"
#include "relief_cases.h"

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

}  // namespace
