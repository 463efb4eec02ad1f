// The frozen-flow and the closed-form equilibrium relief models: what each option case builds
// (names, counts, the groups that options fill), the golden streams of their flow equations, the
// procedure calls and the conditional choice of the flux, the ties over common components, the
// assignments, and the faults: polymer data for a flash that does not exist, a zero divisor in a
// start value, a procedure object that cannot be had. Last, the driver.
#include <cstdio>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <set>

#include "models/relief/psv_hemd.h"
#include "models/relief/psv_hff.h"
#include "relief_cases.h"

namespace {
namespace relief_hem_test {

// Runs two relief models, VQ_PSV_HFF and VQ_PSV_HEMD, through the same kinds of check and compares
// their records with tables worked out by hand. Options choose which flash sub-model exists, and
// that choice decides which ties, procedure calls and assignments follow. Most of the tests take a
// finished run from Hosted or the assignment log from Records; those that must step in between
// assigning, counting and building drive a bare model themselves. The last test starts the driver
// as a separate process and reads its JSON, exit status and error text.
class ReliefHem : public LeakGuarded {};

// Frozen flow with n common components and s segments. Always: the vapour heat capacities (2
// calls), 22 equations of 124 non-zeros (18 of 24 in the fluxes). A two-phase flash adds 11 + n
// ties, the electrolyte flash 11 + 2n, the three-phase one 15 + n, two non-zeros each.
TEST_F(ReliefHem, FrozenFlowOptionCases) {
  // The sums keep their parts apart. Two-phase with n = 3 has 22 + (11 + 3) = 36 own equations, 2
  // + 1 calls and 124 + 2 * 14 = 152 non-zeros. Three phases add 5 equations for the liquid split
  // and 1 in group 46, and two more calls. Group counts include the calls, so group 42 holds 5 + 1
  // = 6. Polymer data move the liquid heat capacity calls from group 46 to 66 and add 2 + s ties:
  // 4 for two segments.
  const OptionCase cases[] = {
      {"two-phase", {}, kThree, 22 + 14, 2 + 1, 124 + 28, {{3, 3}, {42, 0}, {46, 1}, {66, 0}},
       {"VQ_Eqn1", "VQ_Eqn12", "InletLiqMolarHeatCap", "Flux_calc", "Critical_Flux_calc", "VQ_Eqn77"},
       {"VQ_Eqn13", "VQ_Eqn26", "VQ_Eqn42", "InletLiqMolarHeatCap2p", "VQ_Eqn78"}},
      // Stage1 holds the fluxes: two equations and 24 non-zeros fewer.
      {"two-phase, Stage1", {{"INITIALIZE", "Stage1"}}, kThree, 22 + 14 - 2, 2 + 1, 124 + 28 - 24,
       {{64, 0}}, {"eta_crit_calc1", "VQ_Eqn74"}, {"Flux_calc", "Critical_Flux_calc"}},
      {"electrolyte", {{"TRUECOMPS", "Yes"}}, kThree, 22 + 17, 2 + 1, 124 + 34, {{15, 3}, {25, 3}, {42, 0}, {46, 1}},
       {"VQ_Eqn13", "VQ_Eqn25"}, {"VQ_Eqn1", "VQ_Eqn12", "VQ_Eqn26"}},
      {"three-phase", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, kThree, 22 + 18 + 5 + 1, 2 + 1 + 2,
       124 + 36 + 23 + 5, {{28, 3}, {42, 6}, {46, 3}, {66, 0}},
       {"VQ_Eqn26", "VQ_Eqn41", "VQ_Eqn42", "VQ_Eqn47", "InletLiqMolarHeatCap1", "InletLiqMolarHeatCap2p"},
       {"VQ_Eqn1", "VQ_Eqn13", "InletLiqMolarHeatCap"}},
      {"three-phase, polymer, true components, stage1 in small letters",
       {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"},
        {"SEGMENTS", "S1,S2"}, {"INITIALIZE", "stage1"}},
       kThree, 22 - 2 + 18 + 5 + 1 + 4, 2 + 1 + 2, 124 - 24 + 36 + 23 + 5 + 8, {{42, 6}, {46, 1}, {66, 6}},
       {"VQ_Eqn82", "VQ_Eqn83", "VQ_Eqn84", "InletLiqMolarHeatCap2p"}, {"VQ_Eqn78", "Flux_calc", "VQ_Eqn13"}},
      {"two-phase, polymer", {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}}, kThree, 22 + 14 + 4, 2 + 1,
       124 + 28 + 8, {{46, 0}, {66, 5}}, {"VQ_Eqn78", "VQ_Eqn79", "VQ_Eqn80"}, {"VQ_Eqn82"}},
      {"vapour only, polymer", {{"VALIDPHASES", "Vapor-Only"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "Yes"}},
       kThree, 22, 2, 124, {{42, 0}, {46, 0}, {66, 0}}, {"VQ_Eqn50"}, {"VQ_Eqn1", "VQ_Eqn13", "VQ_Eqn26"}},
      {"no components", {{"VALIDPHASES", "Liquid-Only"}}, {}, 22, 2, 124, {{46, 0}}, {"VQ_Eqn64"}, {"VQ_Eqn3"}},
  };
  // A failed ASSERT in the helper returns from the helper alone, so the cases after it still run.
  for (const OptionCase& c : cases) ExpectOptionCase<VQ_PSV_HFF>(c);
}

// Closed form with n common components and s segments. Always: 17 equations of 84 non-zeros (2 of
// 18 in the fluxes, the IF block 2 of 6). A two-phase flash adds 9 + n ties (rows 2 to 11 give
// 10 + (n - 1)), the electrolyte flash 9 + 2n, the three-phase one 12 + n and the liquid split 3
// of 13 and a division.
TEST_F(ReliefHem, ClosedFormOptionCases) {
  // The three-phase polymer row with n = 3 and s = 2 has 17 + (12 + 3) + 3 + (2 + 2) = 39 own
  // equations and the division as its one call. Its non-zeros are 84 + 2 * 15 + 13 + 2 * 4 = 135.
  // The two-phase rows make no call at all, unlike those of the frozen-flow model.
  const OptionCase cases[] = {
      {"two-phase", {}, kThree, 17 + 12, 0, 84 + 24, {{4, 3}, {36, 0}, {51, 0}},
       {"ReferencePressure", "VQ_Eqn2", "VQ_Eqn11", "Flux_calc", "VQ_Eqn57"}, {"VQ_Eqn12", "VQ_Eqn23", "VQ_Eqn36"}},
      {"two-phase, Stage1 in capitals", {{"INITIALIZE", "STAGE1"}}, kThree, 17 + 12 - 2, 0, 84 + 24 - 18,
       {{49, 0}}, {"VQ_Eqn51", "VQ_Eqn54"}, {"Flux_calc", "Critical_Flux_calc"}},
      {"electrolyte", {{"TRUECOMPS", "yes"}}, kThree, 17 + 15, 0, 84 + 30, {{14, 3}, {22, 3}},
       {"VQ_Eqn12", "VQ_Eqn22"}, {"VQ_Eqn2", "VQ_Eqn23"}},
      {"three-phase, polymer", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}},
       kThree, 17 + 15 + 3 + 4, 1, 84 + 30 + 13 + 8, {{25, 3}, {36, 4}, {51, 4}},
       {"VQ_Eqn23", "VQ_Eqn35", "VQ_Eqn36", "VQ_Eqn37", "VQ_Eqn39", "VQ_Eqn61", "VQ_Eqn63"},
       {"VQ_Eqn2", "VQ_Eqn58"}},
      {"two-phase, polymer, one component", {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1"}}, {"WATER"},
       17 + 10 + 3, 0, 84 + 20 + 6, {{51, 3}}, {"VQ_Eqn58", "VQ_Eqn59", "VQ_Eqn60"}, {"VQ_Eqn61"}},
      {"vapour only, polymer", {{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, kThree, 17, 0, 84,
       {{36, 0}, {51, 0}}, {"VQ_Eqn49"}, {"VQ_Eqn2", "VQ_Eqn12", "VQ_Eqn23"}},
      {"no components", {{"VALIDPHASES", "Liquid-Only"}}, {}, 17, 0, 84, {}, {"HEM_a_calc"}, {"VQ_Eqn4"}},
  };
  for (const OptionCase& c : cases) ExpectOptionCase<VQ_PSV_HEMD>(c);
}


TEST_F(ReliefHem, TheFluxBelowAndAtTheCriticalRatio) {
  Hosted<VQ_PSV_HFF> f(Options({}, kThree));
  // Statements 74 and 75 set FLUX to G2 and the flag to 0, 76 and 77 set FLUX to GC and the flag
  // to 1. The two pairs share their equation indices, so the conditional adds two equations to the
  // system, not four; giving each branch its own indices would break the count.
  ExpectLimitFlowBelowCritical(f, 65, 74, {Op(10), Var(f->ETA_CRIT), Var(f->ETA_A)}, false);
  Hosted<VQ_PSV_HEMD> d(Options({}, kThree));
  // The same block stands in group 50 here, with its four statements numbered 54 to 57.
  ExpectLimitFlowBelowCritical(d, 50, 54, {Op(10), Var(d->ETA_CRIT), Var(d->ETA_A)}, false);
}


TEST_F(ReliefHem, FrozenFlowGoldenStreams) {
  Hosted<VQ_PSV_HFF> h(Options({}, kThree));
  VQ_PSV_HFF& m = *h;
  const T K = Var(m.K), N = Var(m.N), X0 = Var(m.X0), ETA_A = Var(m.ETA_A), V_VA = Var(m.V_VA);
  // max(-1.0 + K, 1e-05), K - 1 held off zero
  const std::vector<T> km1 = {Op(98), Op(19), Real(-1.0), K, Real(1e-05)};
  // Joins token lists end to end. In prefix order a whole operand such as km1 can be spliced in
  // wherever an operator expects one. At K = 1 it evaluates to 1e-05, so the quotients K / km1
  // stay finite.
  auto cat = [](std::initializer_list<std::vector<T>> parts) {
    std::vector<T> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // The second field is a group offset that ExpectGolden adds to the model's GroupBase(). Both
  // flux equations stand in group 64, the one that Stage1 leaves empty.
  const Golden golden[] = {
      {"eta_crit_calc1", 58,
       cat({{Op(20), Op(21), Op(24), Var(m.ETA_CRIT), Op(22), Op(19), Real(-1.0), K, K, Op(19), Op(22), Int(1), Op(98),
             Op(21), Int(2), Op(21), Var(m.PSI), Op(40), Var(m.EA), Real(1e-07), Op(22), K},
            km1,
            {Op(19), Op(21), Op(22), Op(20), Int(1), Var(m.E0), Op(19), Var(m.E0), Var(*m.EPS), Op(20), Int(1),
             Var(m.ETA_CRIT), Op(22), K},
            km1})},
      {"psi_calc", 57,
       {Op(19), Var(m.PSI), Op(20), Op(22), Op(21), Op(21), Var(m.CP_V), Var(m.MWV), Op(21), Op(20), Op(22), Int(1), N,
        Op(22), Int(1), K, Op(19), Real(1e-05), Var(m.DS0), Op(19), Real(1e-05), Op(40), Var(m.DS0), Op(22), Int(1),
        N}},
      {"Flux_calc", 64,
       cat({{Op(20), Op(22), Op(40), Var(m.G2), Var(*m.UCF3), Op(21), Op(22), Op(21), Int(2), Var(m.P), Op(40),
             Var(m.V2_BAR), Op(19), Op(21), Op(21), Op(20), Int(1), X0, Var(m.V_L0), Op(20), Int(1), ETA_A, Op(21),
             Op(21), X0, Var(m.V_V0), Op(21), Op(22), K},
            km1,
            {Op(20), Int(1), Op(24), ETA_A, Op(22), Op(19), Real(-1.0), K, K}})},
      {"Critical_Flux_calc", 64,
       {Op(20), Op(22), Op(40), Var(m.GC), Var(*m.UCF3), Op(22), Var(m.P_CRIT), Op(21), Op(98), X0, Real(0.0001),
        Op(20), Op(22), V_VA, N, Op(21), Op(20), V_VA, Var(m.V_LA), Op(20), Op(22), Int(1), N, Var(m.PSI)}},
      {"v2_bar_calc", 63,
       {Op(20), Var(m.V2_BAR), Op(19), Op(21), Op(20), Int(1), X0, Var(m.V_L0), Op(21), Op(21), X0, Var(m.V_V0),
        Op(24), ETA_A, Op(22), Int(-1), K}},
  };
  for (const Golden& g : golden) ExpectGolden(m, m.GroupBase(), g);
}

TEST_F(ReliefHem, ClosedFormGoldenStreams) {
  Hosted<VQ_PSV_HEMD> h(Options({}, kThree));
  VQ_PSV_HEMD& m = *h;
  const T A = Var(m.HEM_A), ETA = Var(m.ETA_CRIT), ETA_A = Var(m.ETA_A);
  // Two rows hold a value off zero with the larger-of operator. VQ_Eqn51 gives P_CRIT as P *
  // ETA_CRIT but at least 1e-05: P = 2 and a ratio of 0.5 give 1, a ratio of 0 gives 1e-05.
  // HEM_a_calc replaces 1 - HEM_ETA by EPS when that is larger, so HEM_A1 keeps a non-zero factor
  // at HEM_ETA = 1.
  const Golden golden[] = {
      {"eta_crit_calc", 47,
       {Op(20), Op(40), Op(21), ETA, Op(19), Int(1), Op(22), Op(21), A, Op(20), Int(1), ETA, ETA, Op(21), Int(-2),
        Op(21), A, Op(19), Op(21), A, Op(37), ETA, Op(21), Op(19), Real(-1.0), A, Op(20), Int(1), ETA}},
      {"Flux_calc", 49,
       {Op(20), Op(22), Op(21), Op(21), Op(40), Var(m.G2), Var(m.V_0), Op(40), Op(19), Int(1), Op(22), Op(21), A,
        Op(19), Op(20), Int(1), ETA_A, Var(*m.EPS), ETA_A, Var(*m.UCF3), Op(21), Int(-2), Op(21), Var(m.P), Op(19),
        Op(21), A, Op(37), ETA_A, Op(21), Op(19), Real(-1.0), A, Op(20), Int(1), ETA_A}},
      {"Critical_Flux_calc", 49,
       {Op(20), Op(22), Op(21), Op(21), Op(40), Var(m.GC), A, Var(m.V_0), Var(*m.UCF3), Op(21), Var(m.P), Op(40),
        ETA}},
      {"HEM_a_calc", 45,
       {Op(20), Op(21), Op(21), Var(m.HEM_A1), Var(m.V_0), Op(98), Var(*m.EPS), Op(20), Int(1), Var(m.HEM_ETA), Op(21),
        Op(20), Var(m.V_A), Var(m.V_0), Var(m.HEM_ETA)}},
      {"VQ_Eqn51", 48, {Op(20), Var(m.P_CRIT), Op(98), Real(1e-05), Op(21), Var(m.P), ETA}},
      {"ReferencePressure", 1, {Op(20), Var(m.PA), Op(21), Var(m.P), Var(m.HEM_ETA)}},
  };
  for (const Golden& g : golden) ExpectGolden(m, m.GroupBase(), g);
}

// Every call site: its name, procedure, identifier, last argument and group, and the inputs it
// registers after its output.
TEST_F(ReliefHem, ProcedureCallsAndTheirSites) {
  const Sets vll = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}};
  const Sets vlPolymer = {{"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}};
  const Sets vllPolymer = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}};
  struct Call {
    const char* container;
    Sets sets;
    const char* name;
    const char* procedure;
    int id, flag, group;
  } calls[] = {
      {"HFF", {}, "VapHeatCapConP", "VQProc_PCP_MOL_VAP", 242890792, 1, 43},
      {"HFF", {}, "VapHeatCapConV", "VQProc_PCV_MOL_VAP", 242891688, 1, 44},
      {"HFF", {}, "InletLiqMolarHeatCap", "VQProc_PCP_MOL_LIQ", 242891368, 1, 46},
      {"HFF", vll, "VQ_Eqn44", "VQProc_PDIVIDE", 242892136, 0, 42},
      {"HFF", vll, "InletLiqMolarHeatCap1", "VQProc_PCP_MOL_LIQ", 242891880, 1, 46},
      {"HFF", vll, "InletLiqMolarHeatCap2", "VQProc_PCP_MOL_LIQ", 242892008, 1, 46},
      {"HFF", vlPolymer, "InletLiqMolarHeatCap", "VQProc_PCP_MOL_LIQP", 242895720, 1, 66},
      {"HFF", vllPolymer, "InletLiqMolarHeatCap1", "VQProc_PCP_MOL_LIQP", 242896424, 1, 66},
      {"HFF", vllPolymer, "InletLiqMolarHeatCap2", "VQProc_PCP_MOL_LIQP", 242895784, 1, 66},
      {"HEMD", vll, "VQ_Eqn37", "VQProc_PDIVIDE", 242855144, 0, 36},
  };
  // A polymer run keeps the statement name of a liquid heat capacity call but changes its
  // procedure, identifier and group, so the name alone would not tell the two sites apart.
  for (const Call& c : calls) {
    SCOPED_TRACE(std::string(c.container) + " " + c.name);
    const bool hff = std::string(c.container) == "HFF";
    // The two models have different types, so each has its own pointer and one of them is filled.
    // They live to the end of the pass because m refers into the hosted model.
    std::unique_ptr<Hosted<VQ_PSV_HFF>> f;
    std::unique_ptr<Hosted<VQ_PSV_HEMD>> d;
    if (hff) f = std::make_unique<Hosted<VQ_PSV_HFF>>(Options(c.sets, {"A", "B"}));
    else d = std::make_unique<Hosted<VQ_PSV_HEMD>>(Options(c.sets, {"A", "B"}));
    const VQ_ModelType& m = hff ? static_cast<VQ_ModelType&>(**f) : static_cast<VQ_ModelType&>(**d);
    const int base = hff ? (**f).GroupBase() : (**d).GroupBase();
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    ASSERT_NE(e, nullptr);
    // The cast gives null for an ordinary equation, which shows a statement that is built but not
    // as a procedure call.
    auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->Suffix(), "[1]");
    EXPECT_EQ(ProcedureClass(*call), c.procedure);
    EXPECT_EQ(call->Id(), c.id);
    EXPECT_EQ(call->Flag(), c.flag);
    EXPECT_EQ(call->Group(), base + c.group);
  }
  // The division takes LF1A over LFA into BETAA.
  Hosted<VQ_PSV_HEMD> d(Options(vll, {"A"}));
  const VQ_RecordedEquation* e = FindEquation(*d, "VQ_Eqn37");
  ASSERT_NE(e, nullptr);
  // begin + 1 steps over the token ahead of the arguments; the output comes next, then the
  // dividend and the divisor.
  EXPECT_EQ(Tokens(*d, e->begin + 1, e->end), (std::vector<T>{Var(d->BETAA), Var(d->LF1A), Var(d->LFA)}));
}

// A flash ties only the components that its list and the model's both hold, in the flash's
// order; the electrolyte flash ties its mixture fractions and entropy, not its feed's.
TEST_F(ReliefHem, TiesRunOverCommonComponentsInTheFlashOrder) {
  // A bare model is used because the flash's component list has to change after the assignments
  // have made ENTR_A2(1) and before the equations are counted and built.
  VQ_PSV_HEMD m;
  m.ComponentList().SetComponents({"A", "B", "C"});
  AssignAll(m);
  VQ_PROPS_FLASH2_ENTR& e = m.ENTR_A2(1);
  // B is missing from the flash and X from the model, so C and A are left, in that order. That
  // gives two instances of VQ_Eqn4, and asking for a third must find nothing.
  e.ComponentList().SetComponents({"C", "X", "A"});
  DriveResult d = Drive(m);
  // Counting and building both walk the common components; if one of them used a different list,
  // their rows would disagree here.
  EXPECT_EQ(Disagreements(m, d.rows.size()), std::vector<std::string>{});
  const VQ_RecordedEquation* first = FindEquation(m, "VQ_Eqn4", 0);
  const VQ_RecordedEquation* second = FindEquation(m, "VQ_Eqn4", 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Tokens(m, first->begin, first->end), (std::vector<T>{Op(20), Var(e.Z("C")), Var(m.Z("C"))}));
  EXPECT_EQ(Tokens(m, second->begin, second->end), (std::vector<T>{Op(20), Var(e.Z("A")), Var(m.Z("A"))}));
  EXPECT_EQ(FindEquation(m, "VQ_Eqn4", 2), nullptr);
  EXPECT_EQ(first->equation->Group(), m.GroupBase() + 4);

  Hosted<VQ_PSV_HFF> h(Options({{"TRUECOMPS", "Yes"}}, {"A", "B"}));
  VQ_PROPS_EFLASH& x = h->ENTR_EA2(1);
  // nth picks the component for a tie that is repeated: instance 1 of VQ_Eqn25 is the one for B,
  // the second in the list.
  const struct {
    const char* name;
    int nth;
    std::vector<T> tokens;
  } ties[] = {
      {"VQ_Eqn15", 0, {Op(20), Var(x.ZT("A")), Var(h->Z("A"))}},
      {"VQ_Eqn18", 0, {Op(20), Var(x.S), Var(h->S_IN)}},
      {"VQ_Eqn19", 0, {Op(20), Var(x.SL), Var(h->SLA)}},
      {"VQ_Eqn24", 0, {Op(20), Var(x.MWL), Var(h->MWLA)}},
      {"VQ_Eqn25", 1, {Op(20), Var(x.GEN("B")), Var(h->GENVC("B"))}},
  };
  for (const auto& t : ties) {
    const VQ_RecordedEquation* r = FindEquation(*h, t.name, t.nth);
    ASSERT_NE(r, nullptr) << t.name;
    EXPECT_EQ(Tokens(*h, r->begin, r->end), t.tokens) << t.name;
  }
}


TEST_F(ReliefHem, FrozenFlowAssignments) {
  // Each record starts with its statement number, which Numbered reads to cut out a range. A
  // statement that loops over components gives one record for each, all with the same number.
  const std::vector<std::string> all = Records<VQ_PSV_HFF>({}, {"A", "B"});
  EXPECT_EQ(Numbered(all, 1, 8),
            (std::vector<std::string>{"1 EPS=1e-05", "2 LARGE=1e+30", "3 ONE=1", "4 T_MAX=9726.85", "5 T_MIN=-253.15",
                                      "6 UCF12=273.15", "7 UCF3=100000", "8 ZERO=0"}));
  // The index sets before and after the other statements, each in its pass: the host's yes/no
  // default puts the first pass on true components, the model's own "No" (30) the second.
  EXPECT_EQ(Numbered(all, 9, 11),
            (std::vector<std::string>{"9 VQ_ENTR_A2_SET1.SET/0=", "10 VQ_ENTR_EA2_SET1.SET/0=1",
                                      "11 VQ_ENTR_A3_SET1.SET/0=", "9 VQ_ENTR_A2_SET1.SET/1=1",
                                      "10 VQ_ENTR_EA2_SET1.SET/1=", "11 VQ_ENTR_A3_SET1.SET/1="}));
  // The fractions start at 1 / n, so 0.5 for two components. The gaps in the numbering are
  // branches not taken: 31 to 33 need the electrolyte flash, 38 and 39 need Stage1.
  EXPECT_EQ(Numbered(all, 12, 41),
            (std::vector<std::string>{
                "12 GJ_TO_MJ=1000", "13 MJ_TO_J=1000000", "14 KJ_TO_J=1000", "15 POLYMERPROP=No",
                "16 T.UPPER=9726.85", "17 T.LOWER=-253.15", "18 Z(A)=0.5", "18 Z(B)=0.5", "19 X(A)=0.5",
                "19 X(B)=0.5", "20 X1(A)=0.5", "20 X1(B)=0.5", "21 X2(A)=0.5", "21 X2(B)=0.5", "22 Y(A)=0.5",
                "22 Y(B)=0.5", "23 G2.LOWER=0", "24 GC.LOWER=0", "25 ETA_CRIT=1", "26 ETA_CRIT.LOWER=1e-08",
                "27 TA.UPPER=9726.85", "28 TA.LOWER=-253.15", "29 GENVC(A)=0", "29 GENVC(B)=0", "30 TRUECOMPS=No",
                "34 V_L0=1", "35 V_V0=1", "36 X0=0.5", "37 DS0=0", "40 G2.SPEC=Free", "41 GC.SPEC=Free"}));
  // The polymer assignments start at 42 and do not run while POLYMERPROP is No.
  EXPECT_EQ(Numbered(all, 42, 45), std::vector<std::string>{});

  // Stage1 in any case fixes the fluxes under 38 and 39; the electrolyte flash takes 31 to 33;
  // the numbers of the others stay.
  const std::vector<std::string> stage1 =
      Records<VQ_PSV_HFF>({{"INITIALIZE", "STAGE1"}, {"TRUECOMPS", "Yes"}}, {"A"});
  // The user's Yes stands against the model's own default, so statement 30 is still recorded, but
  // as refused. Fixing the fluxes goes with dropping their two equations in the option cases.
  EXPECT_EQ(Numbered(stage1, 30, 45),
            (std::vector<std::string>{"30 TRUECOMPS=No refused", "31 ENTR_EA2(1).VALIDPHASES=Vapor-Liquid",
                                      "32 ENTR_EA2(1).CHEMISTRYNAME=", "33 ENTR_EA2(1).TRUECOMPS=Yes", "34 V_L0=1",
                                      "35 V_V0=1", "36 X0=0.5", "37 DS0=0", "38 G2.SPEC=Fixed", "39 GC.SPEC=Fixed"}));
  // Nothing for an empty component list, and no division by its size.
  const std::vector<std::string> none = Records<VQ_PSV_HFF>({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {});
  EXPECT_EQ(Numbered(none, 18, 22), std::vector<std::string>{});
  EXPECT_EQ(Numbered(none, 29, 29), std::vector<std::string>{});
  // With three valid phases the set that sizes ENTR_A2 is empty in both passes.
  EXPECT_EQ(Numbered(none, 9, 9), (std::vector<std::string>{"9 VQ_ENTR_A2_SET1.SET/0=", "9 VQ_ENTR_A2_SET1.SET/1="}));
}

TEST_F(ReliefHem, ClosedFormAssignments) {
  const std::vector<std::string> all = Records<VQ_PSV_HEMD>({}, {"A", "B", "C", "D"});
  // The whole list is compared, so an added, dropped or moved assignment fails as well as a wrong
  // value. Four components make each fraction 1 / 4 = 0.25. Statements 5 to 7 come a second time
  // at the end because the second pass switches from the electrolyte flash to the two-phase one.
  EXPECT_EQ(all, (std::vector<std::string>{
                     "1 EPS=1e-05", "2 T_MAX=9726.85", "3 T_MIN=-253.15", "4 UCF3=100000",
                     "5 VQ_ENTR_A2_SET1.SET/0=", "6 VQ_ENTR_EA2_SET1.SET/0=1", "7 VQ_ENTR_A3_SET1.SET/0=",
                     "8 GJ_TO_MJ=1000", "9 MJ_TO_J=1000000", "10 KJ_TO_J=1000", "11 T.UPPER=9726.85",
                     "12 T.LOWER=-253.15", "13 Z(A)=0.25", "13 Z(B)=0.25", "13 Z(C)=0.25", "13 Z(D)=0.25",
                     "14 X(A)=0.25", "14 X(B)=0.25", "14 X(C)=0.25", "14 X(D)=0.25", "15 X1(A)=0.25",
                     "15 X1(B)=0.25", "15 X1(C)=0.25", "15 X1(D)=0.25", "16 X2(A)=0.25", "16 X2(B)=0.25",
                     "16 X2(C)=0.25", "16 X2(D)=0.25", "17 Y(A)=0.25", "17 Y(B)=0.25", "17 Y(C)=0.25",
                     "17 Y(D)=0.25", "18 G2.LOWER=0", "19 GC.LOWER=0", "20 ETA_CRIT=1", "21 ETA_CRIT.LOWER=0.0001",
                     "22 TA.UPPER=9726.85", "23 TA.LOWER=-253.15", "24 GENVC(A)=0", "24 GENVC(B)=0",
                     "24 GENVC(C)=0", "24 GENVC(D)=0", "25 TRUECOMPS=No", "31 G2.SPEC=Free", "32 GC.SPEC=Free",
                     "33 POLYMERPROP=No", "5 VQ_ENTR_A2_SET1.SET/1=1", "6 VQ_ENTR_EA2_SET1.SET/1=",
                     "7 VQ_ENTR_A3_SET1.SET/1="}));
  // Fixing and freeing the fluxes are separate statements, 29 and 30 against 31 and 32, so one
  // pair or the other is recorded.
  EXPECT_EQ(Numbered(Records<VQ_PSV_HEMD>({{"INITIALIZE", "stage1"}}, {"A"}), 29, 32),
            (std::vector<std::string>{"29 G2.SPEC=Fixed", "30 GC.SPEC=Fixed"}));
  // Statements 13 to 17 and 24 loop over components and leave no record for an empty list.
  EXPECT_EQ(Numbered(Records<VQ_PSV_HEMD>({}, {}), 13, 24), (std::vector<std::string>{
                "18 G2.LOWER=0", "19 GC.LOWER=0", "20 ETA_CRIT=1", "21 ETA_CRIT.LOWER=0.0001", "22 TA.UPPER=9726.85",
                "23 TA.LOWER=-253.15"}));
  // The polymer data go to the three-phase flash when the valid phases say so.
  EXPECT_EQ(Numbered(Records<VQ_PSV_HEMD>({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}}, {"A"}),
                     33, 37),
            (std::vector<std::string>{"33 POLYMERPROP=No refused", "36 ENTR_A3(1).POLYMERPROP=yes",
                                      "37 ENTR_A3(1).SEGMENTS="}));
}

// The start values from the inlet state; a zero divisor gives no value: the statement is refused
// and recorded, the others stand, and the equations do not change.
TEST_F(ReliefHem, StartValuesFromTheInletStateAndAZeroDivisor) {
  vq_runtime::SetLogging(true);
  {
    // The expected values agree with 1 / (2 * 4) = 0.125 for V_L0, 1 / (0.5 * 2) = 1 for V_V0 and
    // 3 - 1 = 2 for DS0. They are exact in binary, so plain equality is enough.
    Hosted<VQ_PSV_HFF> h(Options({{"RHOL", "2"}, {"MWL", "4"}, {"RHOV", "0.5"}, {"MWV", "2"}, {"VF", "0.25"},
                                  {"SV0", "3"}, {"SL0", "1"}}));
    EXPECT_EQ(h->V_L0.v(), 0.125);
    EXPECT_EQ(h->V_V0.v(), 1.0);
    EXPECT_EQ(h->X0.v(), 0.5);
    EXPECT_EQ(h->DS0.v(), 2.0);
  }
  // Cleared so that the search further down sees the second model's records and none of the
  // first's.
  vq_runtime::Log().clear();
  Hosted<VQ_PSV_HFF> h(Options({{"RHOL", "0"}, {"MW", "0"}, {"VF", "0"}}));
  // The host refuses the two values a zero divisor makes and reports each with its statement.
  const std::vector<std::string> problems = h.Problems();
  // Stops the test before the two elements are read if either is not there.
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
  // RHOL = 0 leaves a non-zero number over zero, which is infinite. VF = 0 with MW = 0 leaves zero
  // over zero, which is not a number.
  EXPECT_EQ(problems[0], "VQ_PSV_HFF: statement 34 assigns V_L0 inf: not a finite number");
  EXPECT_EQ(problems[1], "VQ_PSV_HFF: statement 36 assigns X0 -nan: not a finite number");
  // A refused assignment leaves the member as it was, so V_L0 and X0 hold the same 1 and 0.5 as a
  // run without inlet data.
  EXPECT_EQ(h->V_L0.v(), 1.0);
  EXPECT_EQ(h->X0.v(), 0.5);
  EXPECT_EQ(h->V_V0.v(), 1.0);
  // Keyed by statement number, so if a statement runs in more than one pass the last outcome is
  // the one compared.
  std::map<int, bool> accepted;
  for (const auto& r : vq_runtime::Log())
    if (r.model.empty() && r.n >= 34 && r.n <= 36) accepted[r.n] = r.accepted;
  EXPECT_EQ(accepted, (std::map<int, bool>{{34, false}, {35, true}, {36, false}}));
  // 22 fixed equations, 11 + n ties with n = 0 because no components are given, and 3 procedure
  // calls.
  EXPECT_EQ(h->LocalEqnCount(), 22 + 11 + 3);  // the same equations as with any inlet
  vq_runtime::SetLogging(false);
}


TEST_F(ReliefHem, PolymerDataForAFlashThatDoesNotExist) {
  // The argument is the number of the first of two polymer assignments aimed at ENTR_A2(1): 42 and
  // 43 here, 34 and 35 in the closed form. True components select the electrolyte flash, so that
  // element does not exist and both must be refused.
  ExpectPolymerWithoutTheFlash<VQ_PSV_HFF>(42);
  ExpectPolymerWithoutTheFlash<VQ_PSV_HEMD>(34);
}

TEST_F(ReliefHem, AProcedureObjectThatCannotBeAllocated) {
  VQ_PSV_HFF f;
  ExpectOnlyBuildingNeedsTheHeap(f, "VapHeatCapConP");
  VQ_PSV_HEMD d;
  // With the default phases the closed form makes no procedure call, so the helper would find no
  // object to refuse and report a failure. Three phases bring in the division VQ_Eqn37. The
  // frozen-flow model needs no such setting, as its vapour heat capacity calls are built under any
  // option.
  VQ_Value threePhase("Vapor-Liquid-Liquid", 0u);
  d.VALIDPHASES.VALUE().Assign(&threePhase);
  ExpectOnlyBuildingNeedsTheHeap(d, "VQ_Eqn37");
}

TEST_F(ReliefHem, MembersIdentityAndOptionType) {
  const struct {
    VQ_Container* model;
    std::size_t members;
    std::vector<MemberRow> rows;
  } cases[] = {
      {vq_frame::Create<VQ_PSV_HFF>(), 95,
       {{0, "EPS", nullptr}, {13, "INITIALIZE", nullptr}, {16, "E0", "Inlet vapor volume fraction"},
        {82, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
        {85, "VQ_ENTR_A2_SET1", nullptr}, {86, "ENTR_A2", nullptr}, {89, "VQ_ENTR_A3_SET1", nullptr},
        {90, "ENTR_A3", nullptr}, {91, "SEGMENTS", nullptr}, {94, "SMOMC", nullptr}}},
      {vq_frame::Create<VQ_PSV_HEMD>(), 75,
       {{3, "UCF3", nullptr}, {8, "INITIALIZE", nullptr}, {35, "HEM_A", "HEM a coefficient"},
        {57, "MWLA", "Reference liquid molar wt."}, {64, "VQ_ENTR_A2_SET1", nullptr}, {65, "ENTR_A2", nullptr},
        {70, "POLYMERPROP", nullptr}, {74, "SMOMC", nullptr}}},
  };
  // The models come from Create and must be released by hand. The checks in the loop body do not
  // leave it on failure, so Release() is reached for both models.
  for (const auto& c : cases) {
    ExpectMembers(*c.model, c.members, c.rows);
    auto* initialize = dynamic_cast<VQ_STRINGPARAMETER*>(c.model->Child("INITIALIZE"));
    EXPECT_NE(initialize, nullptr);
    // EXPECT_NE lets the test go on, so the pointer is tested again before it is used.
    if (initialize) {
      EXPECT_STREQ(initialize->v(), "No");
      EXPECT_EQ(initialize->VQ_DefaultVALID()->set().Texts(), (std::vector<std::string>{"No", "Stage1"}));
    }
    c.model->Release();
  }
  EXPECT_STREQ(VQ_PSV_HFF::VQ_ContainerId(), "Model PSV_HFF\tV8.8");
  EXPECT_STREQ(VQ_PSV_HEMD::VQ_ContainerId(), "Model PSV_HEMD\tV8.8");
}


// A plain TEST without the fixture, since the models live in the driver's process and not in this
// one.
TEST(ReliefHemDriver, RunsBothModelsAndReportsTheMissingFlash) {
  struct Case {
    const char* args;
    int equations;
    const char* first;
    const char* last;
  } cases[] = {
      {"PSV_HFF --components A,B", 38, "VQ_Eqn1", "VQ_Eqn77"},
      {"PSV_HFF --set VALIDPHASES=Vapor-Liquid-Liquid --set INITIALIZE=Stage1 --components A", 42 + 5, "VQ_Eqn26",
       "VQ_Eqn77"},
      {"PSV_HEMD --components A,B", 28, "ReferencePressure", "VQ_Eqn57"},
      {"PSV_HEMD --set POLYMERPROP=Yes --set SEGMENTS=S1,S2 --components A", 17 + 10 + 4, "ReferencePressure",
       "VQ_Eqn60"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    DriverRun r = Driver(std::string(c.args) + " --json");
    // parse throws on text that is not JSON, so a failed run stops here and shows the driver's
    // error text instead.
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["counts"]["equations"], c.equations);
    EXPECT_EQ(j["equations"].front()["name"], c.first);
    EXPECT_EQ(j["equations"].back()["name"], c.last);
    ASSERT_EQ(j["conditionals"].size(), 1u);
    EXPECT_EQ(j["conditionals"][0]["label"], "LimitFlowBelowCritical");
  }
  // The same impossible combination as in the polymer test, seen from outside: exit status 3, with
  // the absent element named on stderr.
  for (const char* model : {"PSV_HFF", "PSV_HEMD"}) {
    DriverRun r = Driver(std::string(model) + " --set TRUECOMPS=Yes --set POLYMERPROP=Yes --components A");
    EXPECT_EQ(r.status, 3) << model;
    EXPECT_NE(r.err.find("ENTR_A2(1)"), std::string::npos) << r.err;
  }
}

}  // namespace relief_hem_test
}  // namespace
