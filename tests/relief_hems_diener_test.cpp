// The two relief models that hold the specific-volume fit, the Simpson-integrated equilibrium
// model and the Diener model: what each option case builds (names, counts, non-zeros), the
// non-zeros per equation, the choice of the flux at the critical outlet pressure, golden streams,
// the integration calls and what they pass, the assignments to the flashes and to the fit, the
// faults (polymer data for a flash that does not exist, a procedure object that cannot be had),
// the fit run as a sub-model and copied with its holder, and the driver.
#include <nlohmann/json.hpp>
#include <set>

#include "models/relief/psv_diener.h"
#include "models/relief/psv_hems.h"
#include "recorder.h"
#include "relief_cases.h"

extern "C" void TestProcsReset();

namespace {
namespace relief_hems_diener_test {

class HemsDiener : public LeakGuarded {};

// Simpson with n common components: the fit's results (4), the phase factor and the four inlet
// ties, the quality, two non-zeros each and the quality four, and the integration (3 procedure
// equations). A two-phase flash adds 5 + n ties, the electrolyte flash 5 + 2n, the three-phase
// one 5 + n; the fit's inlet is 1 + n, or 2 + n with true components; two liquids take two phase
// factors; polymer ties 2 + s to the fit and as many to the throat's flash.
TEST_F(HemsDiener, SimpsonOptionCases) {
  const OptionCase cases[] = {
      {"two-phase", {}, kThree, 22, 3, 46, {{3, 3}, {24, 4}, {29, 1}, {30, 3}, {31, 1}, {32, 0}},
       {"VQ_Eqn1", "VQ_Eqn6", "VQ_Eqn23", "VQ_Eqn27", "VQ_Eqn28", "VQ_Eqn32", "VQ_Eqn33", "simp_int_call",
        "VQ_Eqn37"},
       {"VQ_Eqn7", "VQ_Eqn14", "VQ_Eqn24", "VQ_Eqn34", "VQ_Eqn38"}},
      {"electrolyte, yes in small letters", {{"TRUECOMPS", "yes"}}, kThree, 26, 3, 54, {{9, 3}, {13, 3}, {24, 5}},
       {"VQ_Eqn7", "VQ_Eqn13", "VQ_Eqn24", "VQ_Eqn25", "VQ_Eqn26"}, {"VQ_Eqn1", "VQ_Eqn27", "VQ_Eqn28"}},
      {"three-phase", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, kThree, 23, 3, 48, {{16, 3}, {29, 2}},
       {"VQ_Eqn14", "VQ_Eqn19", "VQ_Eqn34", "VQ_Eqn35"}, {"VQ_Eqn1", "VQ_Eqn7", "VQ_Eqn33"}},
      {"three-phase, true components", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}}, kThree, 24, 3,
       50, {{16, 3}, {24, 5}}, {"VQ_Eqn14", "VQ_Eqn26"}, {"VQ_Eqn7", "VQ_Eqn28"}},
      {"vapour only", {{"VALIDPHASES", "Vapor-Only"}}, kThree, 13, 3, 28, {{24, 4}, {29, 0}},
       {"VQ_Eqn20", "VQ_Eqn37"}, {"VQ_Eqn1", "VQ_Eqn7", "VQ_Eqn14", "VQ_Eqn33", "VQ_Eqn34"}},
      {"two-phase, polymer", {{"POLYMERPROP", "yes"}, {"SEGMENTS", "S1,S2"}}, kThree, 30, 3, 62, {{32, 8}},
       {"VQ_Eqn38", "VQ_Eqn39", "VQ_Eqn40", "VQ_Eqn41", "VQ_Eqn42", "VQ_Eqn43"}, {"VQ_Eqn44"}},
      {"three-phase, polymer", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}},
       kThree, 29, 3, 60, {{32, 6}}, {"VQ_Eqn44", "VQ_Eqn45", "VQ_Eqn46"}, {"VQ_Eqn41"}},
      {"liquid only, polymer", {{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}}, kThree,
       16, 3, 34, {{32, 3}}, {"VQ_Eqn38", "VQ_Eqn40"}, {"VQ_Eqn41", "VQ_Eqn44"}},
      {"no components", {}, {}, 16, 3, 34, {{3, 0}, {24, 1}}, {"VQ_Eqn27"}, {"VQ_Eqn3", "VQ_Eqn28"}},
  };
  for (const OptionCase& c : cases) ExpectOptionCase<VQ_PSV_HEMS>(c);
}

// Diener with n common components and the area ratio from the flux call: 2n + 38 equations in
// all (six of them the two integrations'), 137 non-zeros of its own for three components. The
// three-phase flash takes 12 + n ties and the liquid split 3 equations of 13 non-zeros and a
// division; the electrolyte flash 9 + 2n; a constant area ratio 3 non-zeros for 12.
TEST_F(HemsDiener, DienerOptionCases) {
  const Sets variable = {{"CONSTANTSIGMA", "No"}};
  const OptionCase cases[] = {
      {"two-phase", variable, kThree, 38, 6, 137,
       {{3, 3}, {35, 0}, {40, 4}, {42, 1}, {46, 3}, {47, 3}, {55, 2}, {58, 4}, {59, 0}},
       {"VQ_Eqn1", "VQ_Eqn10", "VQ_Eqn39", "VQ_Eqn42", "VQ_Eqn46", "VQ_Eqn47", "VQ_Eqn49", "VQ_Eqn54",
        "Critical_Flux_calc", "Flux_calc", "VQ_Eqn57", "VQ_Eqn64", "VQ_Eqn65", "VQ_Eqn68", "VQ_Eqn69", "VQ_Eqn73"},
       {"VQ_Eqn11", "VQ_Eqn22", "VQ_Eqn35", "VQ_Eqn43", "VQ_Eqn50", "VQ_Eqn66", "VQ_Eqn74"}},
      {"constant area ratio", {{"CONSTANTSIGMA", "Yes"}}, kThree, 38, 6, 128, {{55, 2}}, {"VQ_Eqn66", "VQ_Eqn67"},
       {"VQ_Eqn64", "VQ_Eqn65"}},
      {"three-phase", {{"CONSTANTSIGMA", "no"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, kThree, 45, 7, 158,
       {{24, 3}, {35, 4}, {42, 2}},
       {"VQ_Eqn22", "VQ_Eqn34", "VQ_Eqn35", "VQ_Eqn36", "VQ_Eqn37", "VQ_Eqn38", "VQ_Eqn50", "VQ_Eqn51"},
       {"VQ_Eqn1", "VQ_Eqn11", "VQ_Eqn49"}},
      {"electrolyte", {{"CONSTANTSIGMA", "No"}, {"TRUECOMPS", "Yes"}}, kThree, 42, 6, 145,
       {{13, 3}, {21, 3}, {40, 5}}, {"VQ_Eqn11", "VQ_Eqn21", "VQ_Eqn43", "VQ_Eqn45"},
       {"VQ_Eqn1", "VQ_Eqn10", "VQ_Eqn46", "VQ_Eqn47"}},
      {"vapour only, polymer",
       {{"CONSTANTSIGMA", "No"}, {"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1,S2"}}, kThree,
       29, 6, 119, {{35, 0}, {42, 0}, {59, 4}}, {"VQ_Eqn74", "VQ_Eqn75", "VQ_Eqn76"},
       {"VQ_Eqn1", "VQ_Eqn77", "VQ_Eqn80"}},
      {"three-phase, true components, polymer",
       {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "yes"}, {"SEGMENTS", "S1"}},
       kThree, 52, 7, 163, {{40, 5}, {59, 6}}, {"VQ_Eqn66", "VQ_Eqn80", "VQ_Eqn81", "VQ_Eqn82"},
       {"VQ_Eqn46", "VQ_Eqn77"}},
  };
  for (const OptionCase& c : cases) ExpectOptionCase<VQ_PSV_DIENER>(c);
}

// The variable terms of a built equation, each counted as one non-zero (the harness checks that
// counting announced the same terms in the same order).
int TermsOf(const VQ_ModelType& m, const char* name) {
  const VQ_RecordedEquation* e = FindEquation(m, name);
  if (!e) return -1;
  int n = 0;
  for (std::size_t k = e->begin; k < e->end; ++k) n += m.Tokens()[k].kind == VQ_Token::Var;
  return n;
}

TEST_F(HemsDiener, DienerNonZerosPerEquation) {
  const struct {
    Sets sets;
    std::vector<std::pair<const char*, int>> terms;
  } runs[] = {
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"CONSTANTSIGMA", "No"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}},
       {{"VQ_Eqn22", 2}, {"VQ_Eqn34", 2}, {"VQ_Eqn35", 5}, {"VQ_Eqn36", 3}, {"VQ_Eqn38", 5}, {"VQ_Eqn39", 2},
        {"VQ_Eqn50", 2}, {"VQ_Eqn54", 2}, {"VQ_Eqn57", 4}, {"VQ_Eqn58", 4}, {"VQ_Eqn59", 10}, {"VQ_Eqn60", 10},
        {"VQ_Eqn61", 11}, {"VQ_Eqn62", 6}, {"VQ_Eqn63", 11}, {"VQ_Eqn64", 10}, {"VQ_Eqn65", 2}, {"VQ_Eqn68", 11},
        {"VQ_Eqn69", 2}, {"VQ_Eqn70", 2}, {"VQ_Eqn71", 1}, {"VQ_Eqn72", 2}, {"VQ_Eqn73", 1}, {"VQ_Eqn80", 2},
        {"VQ_Eqn81", 2}, {"VQ_Eqn82", 2}}},
      {{{"CONSTANTSIGMA", "Yes"}, {"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}},
       {{"VQ_Eqn1", 2}, {"VQ_Eqn10", 2}, {"VQ_Eqn46", 2}, {"VQ_Eqn66", 1}, {"VQ_Eqn67", 2}, {"VQ_Eqn74", 2},
        {"VQ_Eqn77", 2}, {"VQ_Eqn79", 2}}},
  };
  for (const auto& run : runs) {
    Hosted<VQ_PSV_DIENER> h(Options(run.sets, {"A"}));
    ASSERT_EQ(h.Problems(), std::vector<std::string>{});
    for (const auto& [name, n] : run.terms) EXPECT_EQ(TermsOf(*h, name), n) << name;
  }
  // Groups of one equation: the non-zeros counted for them are its terms.
  Hosted<VQ_PSV_DIENER> h(Options({{"CONSTANTSIGMA", "No"}}, {"A"}));
  const std::map<int, int> counted = OwnNonZerosByGroup(*h, h->GroupBase());
  for (const auto& [group, n] : std::map<int, int>{{50, 10}, {52, 11}, {53, 6}, {55, 12}, {56, 11}, {57, 2}})
    EXPECT_EQ(counted.at(group), n) << "group " << group;
}

// Below the critical outlet pressure the flux is the critical one with the flag 1, above it the
// flux at the throat pressure with the flag 0.
TEST_F(HemsDiener, DienerFluxBelowAndAboveTheCriticalOutletPressure) {
  Hosted<VQ_PSV_DIENER> h(Options({}, kThree));
  ExpectLimitFlowBelowCritical(h, 58, 70, {Op(10), Var(h->POUT), Var(h->P_CRIT)}, true);
  EXPECT_EQ(h.Problems(), std::vector<std::string>{});
  // Simpson's flux and flag come from the integration: no conditional block.
  Hosted<VQ_PSV_HEMS> s(Options({}, kThree));
  EXPECT_EQ(s->Conditionals().size(), 0u);
  EXPECT_EQ(s->CountedConditionals(), 0);
}

TEST_F(HemsDiener, GoldenStreams) {
  Hosted<VQ_PSV_DIENER> h(Options({{"CONSTANTSIGMA", "No"}}, kThree));
  VQ_PSV_DIENER& m = *h;
  const T S = Var(m.SIGMA_STAR), X = Var(m.X0O), EPS = Var(*m.EPS);
  // 1 - (1 - SIGMA_STAR ^ 0.25) * (1 - SIGMA_STAR)
  const std::vector<T> contraction = {Op(20), Int(1), Op(21), Op(20), Int(1), Op(24), S, Real(0.25), Op(20), Int(1), S};
  auto cat = [](std::initializer_list<std::vector<T>> parts) {
    std::vector<T> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const Golden golden[] = {
      {"VQ_Eqn59", 50,
       {Op(19), Var(m.ETA_OUT), Op(19), Real(-1.0), Op(22), Op(21), Int(2), Op(40), Op(20), Int(1), X, Op(19), Op(20),
        Int(1), Op(21), Int(2), Op(19), X, EPS, Op(35), Op(19), Int(1), Op(21), Int(4), Op(21), Op(21), X, Op(20),
        Int(1), X, Op(19), Real(-1.0), Op(22), Op(21), Var(m.RHOLO), Var(m.MWLO), Op(21), Var(m.RHOVO), Var(m.MWVO)}},
      {"VQ_Eqn61", 52,
       {Op(20), Var(m.V_OUT), Op(19), Op(22), Op(40), X, Op(21), Op(21), Var(m.RHOVO), Var(m.MWVO), Op(19),
        Var(m.ETA_OUT), EPS, Op(22), Op(40), Op(20), Int(1), X, Op(21), Op(21), Var(m.RHOLO), Var(m.MWLO), Op(19),
        Op(20), Int(1), Var(m.ETA_OUT), EPS}},
      {"VQ_Eqn64", 55,
       cat({{Op(20), Var(m.ZETA_FORM), Op(19), Op(19), Op(21), Op(22), Int(1), Var(m.C_DIENER), Op(40), Op(22), Op(21),
             Var(m.A0), S, Var(m.KV), Op(19), Real(-1.0), Op(40), S, Op(22), Op(21), Int(2), Op(21), S, Op(20), Int(1),
             S},
            contraction})},
      {"VQ_Eqn68", 56,
       cat({{Op(19), Var(m.PVC), Op(20), Op(21), Var(m.G2), Op(20), Op(22), Op(21), S, Op(20), Var(m.V_VC), Op(21), S,
             Var(m.V_OUT)},
            contraction,
            {Op(21), Real(0.5), Op(21), Var(m.ZETA_FORM), Var(m.VHOM_VC), Var(m.POUT)}})},
      {"VQ_Eqn69", 57, {Op(20), Var(m.P_CRIT), Op(21), Real(2.0 / 3.0), Var(m.PVC_CRIT)}},
  };
  for (const Golden& g : golden) ExpectGolden(m, m.GroupBase(), g);
  EXPECT_EQ(2.0 / 3.0, 0.6666666666666666);

  Hosted<VQ_PSV_HEMS> s(Options({}, kThree));
  ExpectGolden(*s, s->GroupBase(),
               {"VQ_Eqn37", 31, {Op(20), Var(s->X0A), Op(22), Op(21), Var(s->VFA), Var(s->MWVA), Var(s->MW)}});
}


// The routines behind the calls come from the tests' procedure library.
class HemsDienerCalls : public HemsDiener {
 protected:
  void SetUp() override {
    HemsDiener::SetUp();
    ASSERT_TRUE(vq_procloader::UseLibraryFile("Tarvos", "libTarvosTestProcs.so"));
    ASSERT_TRUE(vq_procloader::UseLibraryFile("Kelbrin", "libTarvosTestProcs.so"));
    TestProcsReset();
  }
  void TearDown() override {
    vq_procloader::RestoreLibraryFiles();
    HemsDiener::TearDown();
  }
};

struct Call {
  const char* name;
  const char* procedure;
  int id, group;
  std::vector<const VQ_VarParam*> outputs, inputs;  // the members the equations carry, in order
  std::vector<double> passed;                       // the input values the routine receives
};

// One procedure equation per output, suffixed by its position, in the call's group; each
// carries its output and then the member inputs. Evaluated, the routine sees every input in
// order, the constants among them.
void ExpectCall(const VQ_ModelType& m, int groupBase, const Call& c) {
  SCOPED_TRACE(c.name);
  const std::string suffixes[] = {"[1]", "[2]", "[3]"};
  for (std::size_t k = 0; k < c.outputs.size(); ++k) {
    const VQ_RecordedEquation* e = FindEquation(m, c.name, static_cast<int>(k));
    ASSERT_NE(e, nullptr);
    auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->Suffix(), suffixes[k]);
    EXPECT_EQ(ProcedureClass(*call), c.procedure);
    EXPECT_EQ(call->Id(), c.id);
    EXPECT_EQ(call->Flag(), 0);
    EXPECT_EQ(call->Group(), groupBase + c.group);
    std::vector<T> carried = {Var(*c.outputs[k])};
    for (const VQ_VarParam* v : c.inputs) carried.push_back(Var(*v));
    EXPECT_EQ(Tokens(m, e->begin + 1, e->end), carried);
  }
  EXPECT_EQ(FindEquation(m, c.name, static_cast<int>(c.outputs.size())), nullptr);
  std::vector<double> r(c.outputs.size());
  int i = 0;
  auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(FindEquation(m, c.name)->equation);
  ASSERT_GE(call->Procedure()->Residuals(r.data(), i), 0);
  ASSERT_FALSE(TestProcsRecords().empty());
  const RecordedCall& seen = TestProcsRecords().back();
  std::vector<double> passed;
  for (int offset : seen.inputOffsets) passed.push_back(seen.inputWords.at(static_cast<std::size_t>(offset - 1)));
  EXPECT_EQ(passed, c.passed);
}

TEST_F(HemsDienerCalls, IntegrationCallsAndWhatTheyPass) {
  Hosted<VQ_PSV_HEMS> h(Options({{"P", "1"}, {"P1", "2"}, {"POUT", "3"}, {"V_A", "4"}, {"SIM_ALPHA", "5"},
                                 {"SIM_BETA", "6"}, {"INTEGRATION_POINTS", "7"}},
                                {"A"}));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  ExpectCall(*h, h->GroupBase(),
             {"simp_int_call", "VQProc_PSIMPSON_INTEGRATION", 242864168, 30, {&h->FLUX, &h->PVC, &h->CRITICAL_FLOW},
              {&h->P, &h->P1, &h->POUT, &h->V_A, &h->SIM_ALPHA, &h->SIM_BETA, &h->INTEGRATION_POINTS},
              {1, 2, 3, 4, 5, 6, 7}});

  Hosted<VQ_PSV_DIENER> d(Options({{"P", "1"}, {"PSAT", "2"}, {"POUT", "3"}, {"V_A", "4"}, {"SIM_ALPHA", "5"},
                                   {"SIM_BETA", "6"}, {"A0", "7"}, {"C_DIENER", "8"}, {"KV", "9"},
                                   {"INTEGRATION_POINTS", "11"}, {"PA", "13"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"},
                                   {"LF1A", "0.5"}, {"LFA", "2"}},
                                  {"A"}));
  ASSERT_EQ(d.Problems(), std::vector<std::string>{});
  auto inputs = [&](VQ_VarParam& outlet) {
    return std::vector<const VQ_VarParam*>{&d->P,  &d->PSAT,     &outlet, &d->V_A, &d->SIM_ALPHA,
                                           &d->SIM_BETA, &d->A0, &d->C_DIENER, &d->KV, &d->INTEGRATION_POINTS};
  };
  const Call calls[] = {
      {"Critical_Flux_calc", "VQProc_PDIENER_INTEGRATION", 242878760, 46, {&d->GC, &d->PVC_CRIT, &d->SIGMA_STAR_CRIT},
       inputs(d->POUT), {1, 2, 3, 4, 5, 6, 7, 8, 9, 1.0, 11}},
      {"Flux_calc", "VQProc_PDIENER_INTEGRATION", 242880040, 47, {&d->G2, &d->PVC, &d->SIGMA_STAR2}, inputs(d->PA),
       {1, 2, 13, 4, 5, 6, 7, 8, 9, 0.0, 11}},
      {"VQ_Eqn37", "VQProc_PDIVIDE", 242877928, 35, {&d->BETAA}, {&d->LF1A, &d->LFA}, {0.5, 2}},
  };
  for (const Call& c : calls) ExpectCall(*d, d->GroupBase(), c);
}

TEST_F(HemsDiener, SimpsonAssignments) {
  EXPECT_EQ(Records<VQ_PSV_HEMS>({}, {"A", "B", "C", "D"}),
            (std::vector<std::string>{
                "1 EPS=1e-05", "2 LARGE=1e+30", "3 ONE=1", "4 T_MAX=9726.85", "5 T_MIN=-253.15", "6 UCF12=273.15",
                "7 UCF3=100000", "8 ZERO=0", "9 VQ_ENTR_A2_SET1.SET/0=", "10 VQ_ENTR_EA2_SET1.SET/0=1",
                "11 VQ_ENTR_A3_SET1.SET/0=", "12 GJ_TO_MJ=1000", "13 MJ_TO_J=1000000", "14 KJ_TO_J=1000",
                "15 Z(A)=0.25", "15 Z(B)=0.25", "15 Z(C)=0.25", "15 Z(D)=0.25", "16 G2.LOWER=0", "17 GC.LOWER=0",
                "18 TA.UPPER=9726.85", "19 TA.LOWER=-253.15", "20 TRUECOMPS=No", "21 GENVC(A)=0", "21 GENVC(B)=0",
                "21 GENVC(C)=0", "21 GENVC(D)=0", "22 ZIN(A)=0.25", "22 ZIN(B)=0.25", "22 ZIN(C)=0.25",
                "22 ZIN(D)=0.25", "28 FIT_SPECVOL.VALIDPHASES=Vapor-Liquid", "29 POLYMERPROP=No",
                "9 VQ_ENTR_A2_SET1.SET/1=1", "10 VQ_ENTR_EA2_SET1.SET/1=", "11 VQ_ENTR_A3_SET1.SET/1="}));
  // Nothing over an empty component list, and no division by its size.
  EXPECT_EQ(Numbered(Records<VQ_PSV_HEMS>({}, {}), 15, 22),
            (std::vector<std::string>{"16 G2.LOWER=0", "17 GC.LOWER=0", "18 TA.UPPER=9726.85", "19 TA.LOWER=-253.15",
                                      "20 TRUECOMPS=No"}));
}

TEST_F(HemsDiener, DienerAssignments) {
  EXPECT_EQ(Records<VQ_PSV_DIENER>({}, {"A", "B"}),
            (std::vector<std::string>{
                "1 EPS=1e-05", "2 LARGE=1e+30", "3 ONE=1", "4 T_MAX=9726.85", "5 T_MIN=-253.15", "6 UCF12=273.15",
                "7 UCF3=100000", "8 ZERO=0", "9 VQ_ENTR_A2_SET1.SET/0=", "10 VQ_ENTR_EA2_SET1.SET/0=1",
                "11 VQ_ENTR_A3_SET1.SET/0=", "12 GJ_TO_MJ=1000", "13 MJ_TO_J=1000000", "14 KJ_TO_J=1000",
                "15 Z(A)=0.5", "15 Z(B)=0.5", "16 SIGMA_STAR.LOWER=1e-06", "17 SIGMA_STAR2.LOWER=1e-06",
                "18 G2.LOWER=0", "19 GC.LOWER=0", "20 TA.UPPER=9726.85", "21 TA.LOWER=-253.15", "22 GENVC(A)=0",
                "22 GENVC(B)=0", "23 TRUECOMPS=No", "24 ZIN(A)=0.5", "24 ZIN(B)=0.5",
                "30 FIT_SPECVOL.VALIDPHASES=Vapor-Liquid", "31 POLYMERPROP=No", "9 VQ_ENTR_A2_SET1.SET/1=1",
                "10 VQ_ENTR_EA2_SET1.SET/1=", "11 VQ_ENTR_A3_SET1.SET/1="}));
  // The temperature bounds follow the limits as they stand.
  VQ_PSV_DIENER m;
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value limit(500.0, 0u);
    (*m.T_MAX).VALUE().Assign(&limit);
  }
  EXPECT_EQ(Numbered(Records(m, {}, {"A"}), 20, 20), (std::vector<std::string>{"20 TA.UPPER=500"}));
}

// What one round of a holder's own statements gives its flashes and its fit: the elements each
// flash array holds afterwards, and the records whose target lies in a flash or in the fit,
// without their numbers (the two models number them apart).
struct Received {
  std::vector<int> elements;  // ENTR_A2, ENTR_EA2, ENTR_A3
  std::vector<std::string> records;
};

template <class M>
Received ReceivedBy(const Sets& options, const char* segments) {
  M m;
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_StrSetValue set(segments);
    VQ_Value value(static_cast<const WVValue&>(set), 0u, 0u, 0);
    m.SEGMENTS.VALUE().Assign(&value);
  }
  Received out;
  for (const std::string& r : Records(m, options, {"A"})) {
    const std::string target = r.substr(r.find(' ') + 1);
    if (target.rfind("FIT_SPECVOL.", 0) == 0 || target.rfind("ENTR_", 0) == 0) out.records.push_back(target);
  }
  out.elements = {m.ENTR_A2.Size(), m.ENTR_EA2.Size(), m.ENTR_A3.Size()};
  return out;
}

// One flash by the phases and the switch, tested without regard to case; the fit always gets
// the phases, the switch and the chemistry's name only with true components, "yes" and the
// segments only for a polymer feed; the electrolyte flash its options over [1 : its flag].
TEST_F(HemsDiener, WhatTheFlashesAndTheFitReceive) {
  auto* elec = new VQ_CHEMISTRY(true);
  vq_runtime::RegisterStructure("ELEC", *elec);
  const struct {
    const char* label;
    Sets sets;
    const char* segments;
    Received expected;
  } cases[] = {
      {"two-phase", {}, "", {{1, 0, 0}, {"FIT_SPECVOL.VALIDPHASES=Vapor-Liquid"}}},
      {"electrolyte, yes in small letters", {{"TRUECOMPS", "yes"}}, "",
       {{0, 1, 0},
        {"ENTR_EA2(1).VALIDPHASES=Vapor-Liquid", "ENTR_EA2(1).CHEMISTRYNAME=", "ENTR_EA2(1).TRUECOMPS=Yes",
         "FIT_SPECVOL.TRUECOMPS=yes", "FIT_SPECVOL.CHEMISTRYNAME=", "FIT_SPECVOL.VALIDPHASES=Vapor-Liquid"}}},
      {"electrolyte with a chemistry", {{"TRUECOMPS", "Yes"}, {"CHEMISTRYNAME", "ELEC"}}, "",
       {{0, 1, 0},
        {"ENTR_EA2(1).VALIDPHASES=Vapor-Liquid", "ENTR_EA2(1).CHEMISTRYNAME=ELEC", "ENTR_EA2(1).TRUECOMPS=Yes",
         "FIT_SPECVOL.TRUECOMPS=Yes", "FIT_SPECVOL.CHEMISTRYNAME=ELEC", "FIT_SPECVOL.VALIDPHASES=Vapor-Liquid"}}},
      {"three-phase, true components, polymer in small letters",
       {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TRUECOMPS", "Yes"}, {"POLYMERPROP", "yes"}}, "S1\"S2\"",
       {{0, 0, 1},
        {"FIT_SPECVOL.TRUECOMPS=Yes", "FIT_SPECVOL.CHEMISTRYNAME=", "FIT_SPECVOL.VALIDPHASES=Vapor-Liquid-Liquid",
         "FIT_SPECVOL.POLYMERPROP=yes", "FIT_SPECVOL.SEGMENTS=S1,S2", "ENTR_A3(1).POLYMERPROP=yes",
         "ENTR_A3(1).SEGMENTS=S1,S2"}}},
      // The switch as a holder sets it: the host's default "Yes" would leave the two-phase flash
      // empty until the second pass of this round.
      {"two-phase, polymer", {{"TRUECOMPS", "No"}, {"POLYMERPROP", "Yes"}}, "S1\"",
       {{1, 0, 0},
        {"FIT_SPECVOL.VALIDPHASES=Vapor-Liquid", "FIT_SPECVOL.POLYMERPROP=yes", "FIT_SPECVOL.SEGMENTS=S1",
         "ENTR_A2(1).POLYMERPROP=yes", "ENTR_A2(1).SEGMENTS=S1"}}},
      {"vapour only, polymer", {{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, "S1\"",
       {{0, 0, 0},
        {"FIT_SPECVOL.VALIDPHASES=Vapor-Only", "FIT_SPECVOL.POLYMERPROP=yes", "FIT_SPECVOL.SEGMENTS=S1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    for (const Received& r :
         {ReceivedBy<VQ_PSV_HEMS>(c.sets, c.segments), ReceivedBy<VQ_PSV_DIENER>(c.sets, c.segments)}) {
      EXPECT_EQ(r.elements, c.expected.elements);
      EXPECT_EQ(r.records, c.expected.records);
    }
  }
}

// Polymer data with true components and "Vapor-Liquid": the two-phase flash does not exist; its
// element 1 refuses the two statements, and both passes fail naming it.
TEST_F(HemsDiener, PolymerDataForAFlashThatDoesNotExist) {
  ExpectPolymerWithoutTheFlash<VQ_PSV_HEMS>(32);
  ExpectPolymerWithoutTheFlash<VQ_PSV_DIENER>(34);
}

// The building pass with each of its allocations failing in turn, until one pass has them all:
// a host object that cannot be had throws, a procedure object that cannot be had makes the pass
// negative and names its call; nothing is left behind either way. Gives the calls named.
template <class M>
std::vector<std::string> CallsWithoutTheirObject(const Sets& options) {
  const std::string prefix = "no memory for the procedure object of ";
  std::vector<std::string> named;
  for (long n = 1; n < 1000; ++n) {
    vq_runtime::ResetSimulation();  // the globals a model makes outlive it
    const long live = vq_alloc::LiveBlocks();
    bool complete = false;
    {
      M m;
      m.ComponentList().SetComponents({"A"});
      UserOptions(m, options);
      EXPECT_GE(CountOnly(m).equations, 0);
      try {
        const int result = WithAllocationFailing(n, [&] { return BuildOnly(m); });
        complete = result >= 0;
        EXPECT_TRUE(complete || !m.Errors().empty()) << n;
      } catch (const std::bad_alloc&) {
        vq_alloc::FailAllocationAfter(0);
      }
      for (const std::string& e : m.Errors())
        if (e.rfind(prefix, 0) == 0) named.push_back(e.substr(prefix.size()));
    }
    vq_runtime::ResetSimulation();
    EXPECT_EQ(vq_alloc::LiveBlocks(), live) << "allocation " << n << " failing";
    if (complete) return named;
  }
  ADD_FAILURE() << "the building pass never completed";
  return named;
}

TEST_F(HemsDiener, AProcedureObjectThatCannotBeAllocated) {
  EXPECT_EQ(CallsWithoutTheirObject<VQ_PSV_HEMS>({{"TRUECOMPS", "No"}}), std::vector<std::string>{"simp_int_call"});
  EXPECT_EQ(CallsWithoutTheirObject<VQ_PSV_DIENER>({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
            (std::vector<std::string>{"VQ_Eqn37", "Critical_Flux_calc", "Flux_calc"}));
}

TEST_F(HemsDiener, MembersAndIdentity) {
  const struct {
    VQ_Container* model;
    std::size_t members;
    std::vector<MemberRow> rows;
  } cases[] = {
      {vq_frame::Create<VQ_PSV_HEMS>(), 60,
       {{0, "EPS", nullptr}, {11, "VALIDPHASES", "Valid phases"}, {12, "P", "Inlet pressure"},
        {16, "X0", "Vapor mass fraction"}, {29, "V_A", "Specific mass volume"}, {30, "P1", "Intermediate pressure"},
        {31, "HEM_A", "HEM coeffiecient"}, {42, "TRUECOMPS", "Flash uses True Components"},
        {43, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
        {44, "FIN", "Internal true flow"}, {45, "GENVC", "Electrolyte chemistry component generation rate"},
        {48, "VQ_ENTR_A2_SET1", nullptr}, {49, "ENTR_A2", nullptr}, {53, "ENTR_A3", nullptr},
        {54, "FIT_SPECVOL", nullptr}, {55, "POLYMERPROP", nullptr}, {59, "SMOMC", nullptr}}},
      {vq_frame::Create<VQ_PSV_DIENER>(), 98,
       {{10, "KJ_TO_J", nullptr}, {11, "VALIDPHASES", nullptr}, {12, "CONSTANTSIGMA", nullptr},
        {17, "X0", "Vapor mass fraction"}, {31, "PSAT", "Inlet saturation pressure"},
        {41, "SIGMA_STAR_CRIT", "Area ratio, critical"}, {49, "HEM_A", "HEM coeffiecient"},
        {54, "SIM_ALPHA", "Simpson alpha factor"}, {72, "LFO", "Liquid mole fraction"},
        {79, "RHOL2O", "Liquid 2 density"},
        {80, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
        {83, "TRUECOMPS", "Flash uses True Components"}, {86, "VQ_ENTR_A2_SET1", nullptr}, {87, "ENTR_A2", nullptr},
        {91, "ENTR_A3", nullptr}, {92, "FIT_SPECVOL", nullptr}, {93, "POLYMERPROP", nullptr}, {97, "SMOMC", nullptr}}},
  };
  for (const auto& c : cases) {
    ExpectMembers(*c.model, c.members, c.rows);
    EXPECT_NE(dynamic_cast<VQ_PSV_SPECVOLC*>(c.model->Child("FIT_SPECVOL")), nullptr);
    c.model->Release();
  }
  EXPECT_STREQ(VQ_PSV_HEMS::VQ_ContainerId(), "Model PSV_HEMS\tV8.8");
  EXPECT_STREQ(VQ_PSV_DIENER::VQ_ContainerId(), "Model PSV_DIENER\tV8.8");
  // The quality and the fit's alpha are of other types in the two models.
  VQ_PSV_HEMS h;
  VQ_PSV_DIENER d;
  EXPECT_NE(dynamic_cast<VQ_MASSFRACTION*>(h.Child("X0")), nullptr);
  EXPECT_NE(dynamic_cast<VQ_FRACTION*>(d.Child("X0")), nullptr);
  EXPECT_NE(dynamic_cast<VQ_CONSTANT*>(h.Child("SIM_ALPHA")), nullptr);
  EXPECT_NE(dynamic_cast<VQ_NOTYPE*>(d.Child("SIM_ALPHA")), nullptr);
}

// The fit is a sub-model: its members are reached under its name, it is copied with its holder,
// and its holder's records beat its own statements.
TEST_F(HemsDiener, TheFitIsASubModelOfItsHolder) {
  VQ_PSV_DIENER a, b;
  b.ComponentList().SetComponents({"A"});
  AssignAll(b);
  CountOnly(b.FIT_SPECVOL);
  {
    VQ_Value p(2.5, 0u);
    b.FIT_SPECVOL.P.Assign(&p);
  }
  a = b;
  EXPECT_EQ(a.FIT_SPECVOL.P.v(), 2.5);
  EXPECT_EQ(a.FIT_SPECVOL.P.Owner(), &a.FIT_SPECVOL);
  EXPECT_EQ(a.FIT_SPECVOL.P.Path(), "FIT_SPECVOL.P");
  EXPECT_EQ(a.FIT_SPECVOL.LocalEqnCount(), b.FIT_SPECVOL.LocalEqnCount());
  EXPECT_GT(a.FIT_SPECVOL.LocalEqnCount(), 0);

  Hosted<VQ_PSV_HEMS> h(Options({{"TRUECOMPS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  EXPECT_STREQ(h->FIT_SPECVOL.TRUECOMPS.v(), "Yes");  // over its own "No"
  EXPECT_STREQ(h->FIT_SPECVOL.VALIDPHASES.v(), "Vapor-Liquid-Liquid");
  EXPECT_EQ(relief::Components(h->FIT_SPECVOL).Texts(), (std::vector<std::string>{"A", "B"}));
  // Its equations are its own, counted and built under its own path, as when it runs alone.
  Hosted<VQ_PSV_SPECVOLC> alone(Options({{"TRUECOMPS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A", "B"}));
  const auto& driven = h.host().Containers();
  auto fit =
      std::find_if(driven.begin(), driven.end(), [](const Driven& d) { return d.model->Path() == "FIT_SPECVOL"; });
  ASSERT_NE(fit, driven.end());
  EXPECT_EQ(fit->model, &h->FIT_SPECVOL);
  EXPECT_EQ(fit->built, alone.top().built);
  EXPECT_EQ(BuiltNames(h->FIT_SPECVOL), BuiltNames(*alone));
}

// The members of a model that the terms of its equations name, with the equations naming each.
std::map<const void*, std::set<std::string>> TermsNamed(const VQ_ModelType& m) {
  std::map<const void*, std::set<std::string>> out;
  for (const auto& e : m.Equations())
    for (std::size_t k = e.begin; k < e.end; ++k)
      if (m.Tokens()[k].kind == VQ_Token::Var) out[m.Tokens()[k].p].insert(e.equation->Name() + e.equation->Suffix());
  return out;
}

// Kept as the models have them: members that no equation names, the critical area ratio that
// only its call gives, and the throat pressure that the Diener model fixes only through the
// pressure recovery (it enters the throat flash and the second integration, not VQ_Eqn68).
TEST_F(HemsDiener, MembersInNoEquation) {
  Sets all = {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"POLYMERPROP", "Yes"}, {"SEGMENTS", "S1"}};
  Hosted<VQ_PSV_HEMS> h(Options(all, {"A"}));
  all.push_back({"CONSTANTSIGMA", "No"});
  Hosted<VQ_PSV_DIENER> d(Options(all, {"A"}));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  ASSERT_EQ(d.Problems(), std::vector<std::string>{});
  const auto hems = TermsNamed(*h), diener = TermsNamed(*d);
  for (const VQ_VarParam* v : std::initializer_list<const VQ_VarParam*>{
           &h->V_V0, &h->V_L0, &h->V_0, &h->X0, &h->ETA_A, &h->ETA_A_X, &h->HEM_A, &h->G2, &h->GC})
    EXPECT_EQ(hems.count(v), 0u) << v->Name();
  for (const VQ_VarParam* v : std::initializer_list<const VQ_VarParam*>{
           &d->V_V0, &d->V_L0, &d->V_0, &d->X0, &d->ETA_A, &d->ETA_A_X, &d->FL, &d->HEM_A, &d->LFO, &d->RHOL1O,
           &d->RHOL2O})
    EXPECT_EQ(diener.count(v), 0u) << v->Name();
  EXPECT_EQ(diener.at(&d->SIGMA_STAR_CRIT), std::set<std::string>{"Critical_Flux_calc[3]"});
  EXPECT_EQ(diener.at(&d->PA), (std::set<std::string>{"VQ_Eqn23", "Flux_calc[1]", "Flux_calc[2]", "Flux_calc[3]"}));
  EXPECT_EQ(diener.at(&d->PVC), (std::set<std::string>{"Flux_calc[2]", "VQ_Eqn68"}));
}

// The fit's inlet ties run over the components that its list and the holder's both hold, in
// the fit's order.
TEST_F(HemsDiener, FitTiesRunOverCommonComponentsInTheFitsOrder) {
  VQ_PSV_HEMS m;
  m.ComponentList().SetComponents({"A", "B", "C"});
  m.FIT_SPECVOL.ComponentList().SetComponents({"C", "X", "A"});
  AssignAll(m);
  DriveResult r = Drive(m);
  EXPECT_EQ(Disagreements(m, r.rows.size()), std::vector<std::string>{});
  std::vector<std::vector<T>> ties;
  for (int k = 0; const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn28", k); ++k)
    ties.push_back(Tokens(m, e->begin, e->end));
  EXPECT_EQ(ties, (std::vector<std::vector<T>>{{Op(20), Var(m.FIT_SPECVOL.Z("C")), Var(m.Z("C"))},
                                               {Op(20), Var(m.FIT_SPECVOL.Z("A")), Var(m.Z("A"))}}));
}

// The names and suffixes of the equations a driver run lists for one model path.
std::vector<std::string> EquationsOf(const nlohmann::json& run, const std::string& model) {
  std::vector<std::string> out;
  for (const auto& e : run["equations"])
    if (e["model"] == model)
      out.push_back(e["name"].get<std::string>() + (e["suffix"].is_null() ? "" : e["suffix"].get<std::string>()));
  return out;
}

// Each model with the fit's own equations under FIT_SPECVOL, the same as the fit run alone with
// the options its holder hands it; the fit's members reached under its name; the flash that does
// not exist reported.
TEST(HemsDienerDriver, RunsBothModelsWithTheFitsOwnEquations) {
  const struct {
    const char* args;
    const char* alone;
    int equations;
    const char* tie;  // a tie of the holder to the fit's pressure
  } cases[] = {
      {"PSV_HEMS --set FIT_SPECVOL.P=2.5 --components A,B", "PSV_SPECVOLC --components A,B", 23, "VQ_Eqn31"},
      {"PSV_DIENER --set CONSTANTSIGMA=No --set VALIDPHASES=Vapor-Liquid-Liquid --set FIT_SPECVOL.P=2.5 "
       "--components A",
       "PSV_SPECVOLC --set VALIDPHASES=Vapor-Liquid-Liquid --components A", 48, "VQ_Eqn53"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    DriverRun r = Driver(std::string(c.args) + " --json");
    ASSERT_EQ(r.status, 0) << r.err;
    DriverRun a = Driver(std::string(c.alone) + " --json");
    ASSERT_EQ(a.status, 0) << a.err;
    const nlohmann::json j = nlohmann::json::parse(r.out), alone = nlohmann::json::parse(a.out);
    EXPECT_EQ(j["counts"]["equations"], c.equations);
    const std::vector<std::string> fit = EquationsOf(j, "FIT_SPECVOL");
    EXPECT_FALSE(fit.empty());
    EXPECT_EQ(fit, EquationsOf(alone, ""));
    std::string tied, set;
    for (const auto& e : j["equations"])
      if (e["model"] == "" && e["name"] == c.tie) tied = e["tokens"][1]["var"];
    EXPECT_EQ(tied, "FIT_SPECVOL.P");
    for (const auto& m : j["members"])
      if (m["name"] == "FIT_SPECVOL")
        for (const auto& f : m["members"])
          if (f["name"] == "P") set = f["value"];
    EXPECT_EQ(set, "2.5");
  }
  for (const char* model : {"PSV_HEMS", "PSV_DIENER"}) {
    DriverRun r = Driver(std::string(model) + " --set TRUECOMPS=Yes --set POLYMERPROP=Yes --components A");
    EXPECT_EQ(r.status, 3) << model;
    EXPECT_NE(r.err.find("ENTR_A2(1)"), std::string::npos) << r.err;
  }
}

}  // namespace relief_hems_diener_test
}  // namespace
