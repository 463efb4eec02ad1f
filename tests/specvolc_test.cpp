// The specific-volume fit: the counts and non-zeros of every combination of its options, the
// streams of its fit and of its pressure chain, the flash ties per point, the index-set block and
// the assignments, and the faults: polymer ties to a flash that does not exist, allocation
// failures, options that change after counting.
#include <map>

#include "models/relief/psv_specvolc.h"
#include "relief_support.h"

namespace {
namespace specvolc_test {

class Specvolc : public LeakGuarded {};

using Sets = std::vector<std::pair<std::string, std::string>>;

// Counts one per registered NonZero event and ignores the other kinds. The non-zeros of the
// procedure calls are not among these events, which is why the count is compared with nonZeros
// alone while m_nonZeroTotal also includes procedureNonZeros.
int NonZeroEvents(const VQ_ModelType& m) {
  int n = 0;
  for (const auto& e : m.CountEvents()) n += e.kind == VQ_CountEvent::NonZero;
  return n;
}

// Counted by the equation rule and registered through AddNonZero (N components, S segments),
// then the procedure calls: the two copies (2 non-zeros each) and with two liquids the three
// divisions (3 each).
TEST_F(Specvolc, CountsAndNonZerosOfEveryOptionCombination) {
  const std::vector<std::string> none, one = {"A"}, two = {"A", "B"}, three = {"A", "B", "C"};
  // The expected numbers are written as a fixed part plus a part per component, and with polymers
  // a further 6 equations plus 3 per segment, each with two non-zeros. For "two-phase" with A and
  // B that is 35 + 3 * 2 = 41 equations and 118 + 6 * 2 = 130 non-zeros. The two procedure calls
  // bring these to 43 and 134. Keep the terms separate when a tie is added, so that a wrong total
  // shows which part moved.
  struct Case {
    const char* label;
    Sets sets;
    std::vector<std::string> components;
    int equations, nonZeros, procedures, procedureNonZeros;
  } cases[] = {
      {"two-phase", {}, two, 35 + 3 * 2, 118 + 6 * 2, 2, 4},
      {"two-phase, no components", {}, none, 35, 118, 2, 4},
      {"two-phase in small letters", {{"VALIDPHASES", "vapor-liquid"}}, three, 35 + 3 * 3, 118 + 6 * 3, 2, 4},
      {"three-phase", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, two, 47 + 3 * 2, 155 + 6 * 2, 5, 13},
      {"electrolyte", {{"TRUECOMPS", "Yes"}}, two, 41 + 9 * 2, 136 + 30 * 2, 2, 4},
      {"no flash", {{"VALIDPHASES", "Vapor-Only"}}, two, 13, 72, 2, 4},
      {"no flash, true components", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}}, two, 19 + 3 * 2,
       90 + 18 * 2, 2, 4},
      {"three-phase, true components", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, two,
       53 + 6 * 2, 173 + 24 * 2, 5, 13},
      {"two-phase, polymer", {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}}, two, 35 + 3 * 2 + 6 + 3 * 2,
       118 + 6 * 2 + 12 + 6 * 2, 2, 4},
      {"three-phase, polymer",
       {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}}, one,
       47 + 3 + 6 + 3, 155 + 6 + 12 + 6, 5, 13},
      // The two-phase flashes that the polymer ties address do not exist with true components.
      {"electrolyte, polymer", {{"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}}, two,
       41 + 9 * 2, 136 + 30 * 2, 2, 4},
  };
  for (const Case& c : cases) {
    Hosted<VQ_PSV_SPECVOLC> f(Options(c.sets, c.components));
    EXPECT_EQ(f.Problems(), std::vector<std::string>{}) << c.label;
    // Each procedure call takes up one equation of its own, so counting and building must both
    // arrive at the sum. An equation added to only one of the two passes breaks one of these two
    // expectations.
    EXPECT_EQ(f.top().counted, c.equations + c.procedures) << c.label;
    EXPECT_EQ(f.top().built, c.equations + c.procedures) << c.label;
    EXPECT_EQ(f->LocalEqnCount(), c.equations + c.procedures) << c.label;
    EXPECT_EQ(NonZeroEvents(*f), c.nonZeros) << c.label;
    // With two liquids the procedures add 2 * 2 + 3 * 3 = 13 non-zeros, without them 2 * 2 = 4.
    EXPECT_EQ(f->m_nonZeroTotal, c.nonZeros + c.procedureNonZeros) << c.label;
    EXPECT_EQ(static_cast<int>(f->ProcCalls().size()), c.procedures) << c.label;
  }
}

TEST_F(Specvolc, FitStreams) {
  Hosted<VQ_PSV_SPECVOLC> h(Options({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, {"A", "B"}));
  VQ_PSV_SPECVOLC& f = *h;
  // Tokens are in prefix order, each operator code ahead of its operands, and the vectors are
  // compared element by element. An algebraically equal equation with its operands swapped
  // therefore fails, for instance VQ_Eqn94 with P3 before P1. The table refers to the members of
  // the hosted model, so it has to follow the declaration of h.
  struct Case {
    const char* name;
    std::vector<T> tokens;
  } cases[] = {
      {"VQ_Eqn30",
       {Op(20), Real(1.0), Op(21), Var(f.RHOLE1), Op(19), Op(22), Var(f.BETAE1), Var(f.RHOL1E1), Op(22), Op(20),
        Int(1), Var(f.BETAE1), Var(f.RHOL2E1)}},
      {"VQ_Eqn90",
       {Op(20), Real(1.0), Op(21), Var(f.RHOLE3), Op(19), Op(22), Var(f.BETAE3), Var(f.RHOL1E3), Op(22), Op(20),
        Int(1), Var(f.BETAE3), Var(f.RHOL2E3)}},
      {"VQ_Eqn92",
       {Op(20), Op(21), Op(21), Var(f.P_T0), Op(20), Int(1), Var(f.L1FACTOR), Op(20), Int(1), Var(f.L2FACTOR), Op(21),
        Var(f.P), Op(20), Int(1), Var(f.VFACTOR)}},
      {"VQ_Eqn94", {Op(20), Var(f.P2), Op(21), Real(0.5), Op(19), Var(f.P1), Var(f.P3)}},
      {"VQ_Eqn99",
       {Op(20), Var(f.FIN), Op(21), Var(f.FP1), Op(20), Real(1.0), Op(44), Var(f.GENP1("A")), Var(f.GENP1("B")),
        Op(0)}},
      {"VQ_Eqn106",
       {Op(20), Op(21), Var(f.FIN), Var(f.ZIN("A")), Op(21), Var(f.FP3), Op(20), Var(f.ZP3("A")),
        Var(f.GENP3("A"))}},
      {"SpecificVolumeMass",
       {Op(20), Var(f.V_A), Op(22), Op(19), Op(22), Var(f.LFE1), Var(f.RHOLE1), Op(22), Var(f.VFE1), Var(f.RHOVE1),
        Var(f.MW)}},
      {"VQ_Eqn112",
       {Op(20), Var(f.DV2), Op(98), Op(20), Var(f.V_E3), Var(f.V_E1), Op(19), Var(f.DV1), Var(*h->EPS)}},
      {"sim_alpha_x_fit",
       {Op(20), Var(f.DV1), Op(21), Op(21), Var(f.V_E1), Var(f.SIM_ALPHA_X), Op(19), Real(-1.0), Op(24), Op(22),
        Var(f.P1), Var(f.P2), Var(f.SIM_BETA_X)}},
      {"sim_beta_x_fit_resid",
       {Op(19), Var(f.RESID), Op(20), Op(19), Real(-1.0), Op(24), Op(22), Var(f.P1), Var(f.P2), Var(f.SIM_BETA_X),
        Op(21), Op(22), Var(f.DV1), Var(f.DV2), Op(19), Real(-1.0), Op(24), Op(22), Var(f.P1), Var(f.P3),
        Var(f.SIM_BETA_X)}},
      {"sim_beta_x_fit_deriv",
       {Op(19), Var(f.DERIV), Op(20), Op(21), Op(24), Op(22), Var(f.P1), Var(f.P2), Var(f.SIM_BETA_X), Op(37), Op(22),
        Var(f.P1), Var(f.P2), Op(21), Op(21), Op(22), Var(f.DV1), Var(f.DV2), Op(24), Op(22), Var(f.P1), Var(f.P3),
        Var(f.SIM_BETA_X), Op(37), Op(22), Var(f.P1), Var(f.P3)}},
      {"resid_zero", {Op(19), Op(39), Var(f.RESID), Op(98), Op(15), Var(f.DERIV), Int(0)}},
  };
  for (const Case& c : cases) {
    const VQ_RecordedEquation* e = FindEquation(f, c.name);
    // A fatal assertion leaves the test at once, which keeps the null pointer of a missing
    // equation from being dereferenced below. The remaining cases are then not run.
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(Tokens(f, e->begin, e->end), c.tokens) << c.name;
  }
  // An empty component list makes the generation sums empty lists.
  Hosted<VQ_PSV_SPECVOLC> empty(Options({{"TRUECOMPS", "Yes"}}));
  const VQ_RecordedEquation* e = FindEquation(*empty, "VQ_Eqn102");
  ASSERT_NE(e, nullptr);
  // The opening code of the list and its closing Op(0) stay in the stream with nothing between
  // them, and so does the constant 1.0. Compare VQ_Eqn99 above, where the variables of A and B
  // stand between the two codes.
  EXPECT_EQ(Tokens(*empty, e->begin, e->end),
            (std::vector<T>{Op(20), Var(empty->FIN), Op(21), Var(empty->FP2), Op(20), Real(1.0), Op(44), Op(0)}));
}

// P3 by a run-time chain of two levels: one equation index for its three branches, six
// non-zeros, three group announcements and four conditional marks.
TEST_F(Specvolc, PressureChain) {
  Hosted<VQ_PSV_SPECVOLC> h(Options({{"VALIDPHASES", "Vapor-Only"}}));
  VQ_PSV_SPECVOLC& f = *h;
  // All three branches define the same variable P3, from P1 in the first two and from POUT in the
  // last.
  struct Case {
    const char* name;
    std::vector<T> tokens;
  } branches[] = {
      {"VQ_Eqn95", {Op(20), Var(f.P3), Op(21), Real(0.5), Var(f.P1)}},
      {"VQ_Eqn96", {Op(20), Var(f.P3), Op(98), Op(19), Real(-0.1), Var(f.P1), Real(0.001)}},
      {"VQ_Eqn97", {Op(20), Var(f.P3), Var(f.POUT)}},
  };
  // The index of the first branch is the reference that the other two must share.
  const int index = FindEquation(f, "VQ_Eqn95")->equation->Index();
  for (const Case& c : branches) {
    const VQ_RecordedEquation* e = FindEquation(f, c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(Tokens(f, e->begin, e->end), c.tokens) << c.name;
    EXPECT_EQ(e->equation->Index(), index) << c.name;
    EXPECT_EQ(e->equation->Group(), f.GroupBase() + 88) << c.name;
  }
  // The equation after the chain gets the very next index. Had each branch used up an index, this
  // one would be further on and the counts of the model would be too high.
  EXPECT_EQ(FindEquation(f, "SpecificVolumeMass")->equation->Index(), index + 1);
  // Fatal, because the two entries are indexed directly below.
  ASSERT_EQ(f.Conditionals().size(), 2u);
  EXPECT_EQ(f.Conditionals()[0].label, "VQ_If6");
  EXPECT_EQ(f.Conditionals()[0].level, 1);
  EXPECT_EQ(Tokens(f, f.Conditionals()[0].begin, f.Conditionals()[0].end),
            (std::vector<T>{Op(10), Var(f.POUT), Op(21), Real(0.5), Var(f.P1)}));
  EXPECT_EQ(f.Conditionals()[1].label, "VQ_If7");
  // The second condition is nested inside the first, hence level 2. Its stream compares the
  // difference of P1 and POUT with 0.1, whereas the first compares POUT with half of P1.
  EXPECT_EQ(f.Conditionals()[1].level, 2);
  EXPECT_EQ(Tokens(f, f.Conditionals()[1].begin, f.Conditionals()[1].end),
            (std::vector<T>{Op(10), Op(20), Var(f.P1), Var(f.POUT), Real(0.1)}));
  int groups = 0, conditionals = 0;
  for (const auto& e : f.CountEvents()) {
    // Group announcements are counted for the chain's own group only, but conditional marks over
    // the whole model. The expected four therefore also says that this model without flashes has
    // no other run-time conditional.
    groups += e.kind == VQ_CountEvent::Group && e.group == f.GroupBase() + 88;
    conditionals += e.kind == VQ_CountEvent::Conditional;
  }
  EXPECT_EQ(groups, 3);
  EXPECT_EQ(conditionals, 4);
}

TEST_F(Specvolc, FlashTiesPerPointWithTheirGroupsAndProcedures) {
  Hosted<VQ_PSV_SPECVOLC> e(Options({{"TRUECOMPS", "Yes"}}, {"A", "B"}));
  Hosted<VQ_PSV_SPECVOLC> t(Options({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A"}));
  VQ_PROPS_EFLASH& e2 = (*e->ENTR_2EP2)(1);
  VQ_PROPS_FLASH3_ENTR& t3 = (*t->ENTR_3P3)(1);
  // Here nth is the zero-based occurrence of a name, since a tie per component repeats its name:
  // VQ_Eqn41 with nth 1 is the tie of B, after that of A. The group is an offset from the model's
  // GroupBase(), so the table does not depend on where the model's groups start.
  struct Case {
    const VQ_PSV_SPECVOLC& model;
    const char* name;
    int nth, group;
    std::vector<T> tokens;
  } cases[] = {
      {*e, "VQ_Eqn41", 1, 39, {Op(20), Var(e2.Z("B")), Var(e->ZP2("B"))}},
      {*e, "VQ_Eqn44", 0, 42, {Op(20), Var(e2.S), Var(e->S_INP2)}},
      {*e, "VQ_Eqn47", 0, 45, {Op(20), Var(e2.GEN("A")), Var(e->GENP2("A"))}},
      {*t, "VQ_Eqn84", 0, 80, {Op(20), Var(t3.S), Var(t->S_IN)}},
      {*t, "VQ_Eqn87", 0, 83, {Op(20), Var(t3.RHOL2), Var(t->RHOL2E3)}},
      {*t, "VQ_Eqn88", 0, 84, {Op(20), Var(t->LFE3), Op(19), Var(t->LF1E3), Var(t->LF2E3)}},
  };
  for (const Case& c : cases) {
    const VQ_RecordedEquation* r = FindEquation(c.model, c.name, c.nth);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->equation->Group(), c.model.GroupBase() + c.group) << c.name;
    EXPECT_EQ(Tokens(c.model, r->begin, r->end), c.tokens) << c.name;
  }
  // The three divisions exist only with two liquids, one for each point, and carry flag 0. The two
  // copies exist in every option combination and carry flag 1.
  struct Call {
    const char* name;
    int site, flag, group;
  } calls[] = {{"VQ_Eqn29", 242835496, 0, 28},     {"VQ_Eqn59", 242839208, 0, 56},
               {"VQ_Eqn89", 242842664, 0, 84},     {"sim_alpha_eqn", 242843688, 1, 100},
               {"sim_beta_eqn", 242844136, 1, 101}};
  std::map<std::string, const VQ_ProcedureEquationType*> built;
  // The cast gives null for ordinary equations, so only procedure equations enter the map. Keying
  // by name would merge two of the same name, which the size check afterwards would show as fewer
  // than five.
  for (const auto& r : t->Equations())
    if (auto* p = dynamic_cast<const VQ_ProcedureEquationType*>(r.equation)) built[p->Name()] = p;
  ASSERT_EQ(built.size(), 5u);
  for (const Call& c : calls) {
    // Looking up a missing name with operator[] would insert a null pointer, which the following
    // lines would dereference, so presence is asserted first.
    ASSERT_TRUE(built.count(c.name)) << c.name;
    EXPECT_EQ(built[c.name]->Id(), c.site) << c.name;
    EXPECT_EQ(built[c.name]->Flag(), c.flag) << c.name;
    EXPECT_EQ(built[c.name]->Group(), t->GroupBase() + c.group) << c.name;
    EXPECT_EQ(built[c.name]->Suffix(), "[1]") << c.name;
  }
}

// A component in only one of the two lists gets no tie; the common ones come in the flash's order.
TEST_F(Specvolc, CompositionTiesRunOverTheComponentsBothListsHold) {
  VQ_PSV_SPECVOLC f;
  f.ComponentList().SetComponents({"A", "B", "C"});
  AssignAll(f);
  VQ_PROPS_FLASH2_ENTR& e = (*f.ENTR_2P1)(1);
  // The list differs from the model's in both content and order. X is held only by the flash and C
  // only by the model, so two ties remain, B and then A. Following the model's order would give A
  // first and fail.
  e.ComponentList().SetComponents({"B", "X", "A"});
  DriveResult d = Drive(f);
  EXPECT_EQ(Disagreements(f, d.rows.size()), std::vector<std::string>{});
  const VQ_RecordedEquation* first = FindEquation(f, "VQ_Eqn3", 0);
  const VQ_RecordedEquation* second = FindEquation(f, "VQ_Eqn3", 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Tokens(f, first->begin, first->end), (std::vector<T>{Op(20), Var(e.Z("B")), Var(f.Z("B"))}));
  EXPECT_EQ(Tokens(f, second->begin, second->end), (std::vector<T>{Op(20), Var(e.Z("A")), Var(f.Z("A"))}));
  // The absence of a third tie is what proves that neither X nor C was tied.
  EXPECT_EQ(FindEquation(f, "VQ_Eqn3", 2), nullptr);
  // Points 2 and 3 carry no list of their own in this run: no tie at all.
  EXPECT_EQ(FindEquation(f, "VQ_Eqn33"), nullptr);
}

TEST_F(Specvolc, FlashesByOptionAndWhatTheyReceive) {
  // The three numbers are the expected sizes of the flash arrays at each point, and at most one of
  // them is 1. Two liquids take precedence over true components: with both options set the
  // three-phase flash exists and the electrolyte flash does not.
  struct Case {
    const char* label;
    Sets sets;
    int twoPhase, electrolyte, threePhase;
  } cases[] = {
      {"two-phase", {}, 1, 0, 0},
      {"two-phase in capitals", {{"VALIDPHASES", "VAPOR-LIQUID"}}, 1, 0, 0},
      {"electrolyte", {{"TRUECOMPS", "Yes"}, {"CHEMISTRYNAME", "ELEC"}}, 0, 1, 0},
      {"three-phase", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, 0, 0, 1},
      {"none", {{"VALIDPHASES", "Liquid-Only"}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The simulation's chemistry, which each run ends with itself.
    VQ_CHEMISTRY* chemistry = new VQ_CHEMISTRY(true);
    // Registered before the model is hosted, because the options give the chemistry only by its
    // name, ELEC, and the flash has to find the object behind it.
    vq_runtime::RegisterStructure("ELEC", *chemistry);
    Hosted<VQ_PSV_SPECVOLC> f(Options(c.sets, {"A", "B", "C", "D"}));
    EXPECT_EQ(f.Problems(), std::vector<std::string>{}) << c.label;
    // Each entry of kPoints holds pointers to members, so the same checks run on the arrays of
    // every point without naming them.
    for (const auto& pt : VQ_PSV_SPECVOLC::kPoints) {
      EXPECT_EQ(((*f).*pt.twoPhase).Size(), c.twoPhase) << c.label;
      EXPECT_EQ(((*f).*pt.electrolyte).Size(), c.electrolyte) << c.label;
      EXPECT_EQ(((*f).*pt.threePhase).Size(), c.threePhase) << c.label;
      if (c.electrolyte) {
        VQ_PROPS_EFLASH& e = ((*f).*pt.electrolyte)(1);
        EXPECT_STREQ(e.VALIDPHASES.v(), "Vapor-Liquid");
        EXPECT_STREQ(e.CHEMISTRYNAME.v(), "ELEC");
        EXPECT_STREQ(e.TRUECOMPS.v(), "Yes");
        // Addresses are compared, so a flash holding an equal copy of the chemistry would fail.
        EXPECT_EQ(&*e.CHEMISTRYNAME, chemistry);  // the flash reaches the same structure
      }
    }
  }
}

TEST_F(Specvolc, Assignments) {
  Hosted<VQ_PSV_SPECVOLC> f(Options({{"T_MAX", "600"}}, {"A", "B", "C", "D"}));
  // The default composition is spread evenly over the list, here 1 / 4 = 0.25 for each of four
  // components.
  for (auto* a : {&f->Z, &f->ZIN, &f->ZP1, &f->ZP2, &f->ZP3})
    for (const char* c : {"A", "B", "C", "D"}) EXPECT_EQ((*a)(c).v(), 0.25) << a->Name() << " " << c;
  for (auto* a : {&f->GENP1, &f->GENP2, &f->GENP3}) EXPECT_EQ((*a)("C").v(), 0.0) << a->Name();
  for (auto* t : {&f->T1, &f->T2, &f->T3}) {
    EXPECT_EQ(t->Upper(), 600.0) << t->Name();  // the global as the user holds it
    EXPECT_EQ(t->Lower(), -253.15) << t->Name();
  }
  EXPECT_EQ(f->SIM_BETA_X.v(), 1.0);
  EXPECT_EQ(f->SIM_BETA_X.Lower(), 1.0e-5);
  EXPECT_EQ(f->SIM_BETA_X.Upper(), 10.0);
  EXPECT_EQ(f->SIM_BETA.Lower(), 1.0e-5);
  EXPECT_EQ(f->DV2.Lower(), 0.0);
  EXPECT_STREQ(f->TRUECOMPS.v(), "No");
  EXPECT_STREQ(f->POLYMERPROP.v(), "No");
  EXPECT_EQ((*f->EPS).v(), 1.0e-5);
  EXPECT_EQ(f->MJ_TO_J.v(), 1000000.0);

  // The sums of the generation rates that the library exports.
  f->GENP2("A").SetCurrentValue(0.5);
  // Two entries are set to values that are exact in binary, so the sum can be compared exactly:
  // 0.5 - 0.125 = 0.375. The next sum covers other rates and has to stay at zero.
  f->GENP2("D").SetCurrentValue(-0.125);
  EXPECT_EQ(f->Sigma243147480(), 0.375);
  EXPECT_EQ(f->Sigma243147064(), 0.0);
  // A model that was never given components must return an empty sum of zero.
  VQ_PSV_SPECVOLC alone;
  EXPECT_EQ(alone.Sigma243148824(), 0.0);
}

// Polymer data reach element 1 of each point's entropy flash; with true components the two-phase
// flashes do not exist, and nothing is sent to them.
TEST_F(Specvolc, PolymerDataGoOnlyToFlashesThatExist) {
  // Logging has to be on before the models are hosted, as the transfers being counted are made
  // while they are set up.
  vq_runtime::SetLogging(true);
  // Six records correspond to two values, POLYMERPROP and SEGMENTS, at each of three points. The
  // flag twoPhase limits the reading of element 1 to the case in which the two-phase arrays have
  // one.
  struct Case {
    const char* label;
    Sets sets;
    int records;  // of numbers 53 to 64
    bool twoPhase;
  } cases[] = {
      {"two-phase", {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}}, 6, true},
      {"three-phase",
       {{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, 6, false},
      {"true components", {{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}, {"TRUECOMPS", "Yes"}}, 0, false},
  };
  for (const Case& c : cases) {
    Hosted<VQ_PSV_SPECVOLC> f(Options(c.sets, {"A"}));
    EXPECT_EQ(f.Problems(), std::vector<std::string>{}) << c.label;
    int records = 0;
    for (const auto& r : vq_runtime::Log())
      if (r.model.empty() && r.n >= 53 && r.n <= 64) {
        ++records;
        EXPECT_TRUE(r.accepted) << c.label << " " << r.target;
      }
    EXPECT_EQ(records, c.records) << c.label;
    if (c.twoPhase)
      for (const auto& pt : VQ_PSV_SPECVOLC::kPoints) {
        VQ_PROPS_FLASH2_ENTR& e = ((*f).*pt.twoPhase)(1);
        // The option arrives as the user typed it, in small letters, and not in a normalised
        // spelling.
        EXPECT_STREQ(e.POLYMERPROP.v(), "yes");
        EXPECT_EQ(e.SEGMENTS.v().Texts(), (std::vector<std::string>{"S1", "S2"}));
      }
  }
  vq_runtime::SetLogging(false);
}

TEST_F(Specvolc, FaultsGiveANegativeResultThatNamesTheCause) {
  {
    VQ_PSV_SPECVOLC f;
    VQ_Value threePhase("Vapor-Liquid-Liquid", 0u);
    f.VALIDPHASES.VALUE().Assign(&threePhase);
    // Counting makes its division objects on the stack; building allocates them.
    const int counted = CountOnly(f).equations;
    EXPECT_EQ(WithAllocationFailing(1, [&] { return f.SetUpEquations(); }), counted);
    EXPECT_TRUE(f.Errors().empty()) << ::testing::PrintToString(f.Errors());
    // The undisturbed build has to succeed first, so that the error looked for next can be put
    // down to a failed allocation and not to the model itself.
    ASSERT_GE(BuildOnly(f), 0);
    EXPECT_TRUE(SomeAllocationFailureMentions(f, "no memory for the procedure object of VQ_Eqn29"))
        << ::testing::PrintToString(f.Errors());
  }
  {
    VQ_PSV_SPECVOLC f;
    EXPECT_GT(CountOnly(f).equations, 0);
    VQ_Value yes("Yes", 0u);
    // The option changes between the two passes, after the count was taken with its default, No.
    // Building must then refuse with a negative result and name the option, since the polymer ties
    // would no longer fit the counted equations.
    f.POLYMERPROP.VALUE().Assign(&yes);
    EXPECT_LT(BuildOnly(f), 0);
    EXPECT_TRUE(ErrorMentions(f, "POLYMERPROP changed after the equations were counted"));
  }
}

TEST_F(Specvolc, MembersRegisterOnceWithSetsBeforeTheirFlashes) {
  VQ_PSV_SPECVOLC f;
  const auto& p = f.Properties();
  ASSERT_EQ(p.size(), 110u);
  // Here at is a position in the order of registration. The pairs 87 and 88, and 103 and 104, pin
  // each index set directly before the flash array that uses it, so a new member shifts the
  // positions after it.
  struct Row {
    std::size_t at;
    const char* name;
    const char* description;
  } rows[] = {
      {0, "EPS", nullptr},
      {3, "T_MAX", "Temperature upper limit (C)"},
      {11, "VALIDPHASES", "Valid phases"},
      {17, "P_T0", "Inlet vapor pressure"},
      {45, "BETAE1", "Molar ratio of first liquid phase to total liquid"},
      {71, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
      {76, "GENP1", "Electrolyte chemistry component generation rate at point 1"},
      {87, "VQ_ENTR_2P1_SET1", nullptr},
      {88, "ENTR_2P1", nullptr},
      {103, "VQ_ENTR_3P3_SET1", nullptr},
      {104, "ENTR_3P3", nullptr},
      {109, "SMOMC", nullptr},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(p[r.at]->Name(), r.name) << r.at;
    // A missing description is replaced by the same text on both sides, so null matches only null
    // and a failure prints something readable.
    EXPECT_STREQ(p[r.at]->Description() ? p[r.at]->Description() : "(none)", r.description ? r.description : "(none)")
        << r.name;
    EXPECT_EQ(p[r.at]->Direction(), VQ_DIR_NONE) << r.name;
  }
  // The copy keeps the bookkeeping of its source.
  CountOnly(f);
  // Default construction followed by assignment exercises the assignment operator rather than the
  // copy constructor. The copy is never counted itself, so equal numbers can only come from the
  // source.
  VQ_PSV_SPECVOLC copy;
  copy = f;
  EXPECT_EQ(copy.LocalEqnCount(), f.LocalEqnCount());
  EXPECT_EQ(copy.GroupBase(), f.GroupBase());
}

}  // namespace specvolc_test
}  // namespace
