// The relief-flow models driven as the host drives them: every equation, option by option, against
// its formula; the counts of equations and non-zeros; the conditional blocks; the assignments; and
// what the driver shows of them.
#include <cctype>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host.h"
#include "models/relief/psv_simple.h"
#include "models/relief/psv_subcooled.h"
#include "models/relief/psv_sw.h"
#include "models/relief/psv_vap.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace relief_test {

// The option values that emit a statement: valid phases, then the polymer option.
enum : unsigned { VO = 1, VL = 2, VLL = 4, OTHER = 8, NO = 16, YES = 32 };
// A statement's mask needs a bit from both halves, since the phase and polymer bits are tested
// separately. OTHER stands for a phase value that none of VO, VL and VLL covers for that model, as
// "Vapor-Only" does for PSV_SUBCOOLED and "Liquid-Only" for PSV_SW.
constexpr unsigned kPhases = VO | VL | VLL | OTHER, kPolymer = NO | YES, kAlways = kPhases | kPolymer;

// One statement as written in the model's equation table: an equation with its formula, or a
// procedure call with its procedure class, call-site number, flag and "inputs -> output".
struct Statement {
  // The group as an offset: the recorded equation must have the model's group base plus this
  // number. Statements that share it need not share an index.
  int g;
  const char* name;
  const char* text;
  unsigned when = kAlways;
  // Null marks an ordinary equation. ExpectStatements branches on this, reading the text as a
  // formula when it is null and as "inputs -> output" otherwise.
  const char* procedure = nullptr;
  int id = 0, flag = 0;
};

// Leaves procedure null and id and flag at 0, so the text is compared as a formula.
Statement Eq(int g, const char* name, const char* text, unsigned when = kAlways) { return {g, name, text, when}; }
// The arguments follow the order of a call as read, not the order of Statement's fields, so the
// initializer rearranges them: text and mask come before procedure, id and flag.
Statement Call(int g, const char* name, const char* procedure, int id, int flag, const char* text,
               unsigned when = kAlways) {
  return {g, name, text, when, procedure, id, flag};
}

// A conditional block: its label, level and condition, and the first and last equations of its
// first block.
struct Block {
  const char* label;
  int level;
  const char* condition;
  const char* first;
  // Inclusive: the recorded block's endIndex must equal this equation's own index, not the one
  // after it.
  const char* last;
};

// Equations that take the same index: the blocks of a conditional equation, (name, nth) each.
using SameIndex = std::vector<std::pair<const char*, int>>;

// What a model states under all its options together. The bits of a case pick among the
// statements, but blocks, sameIndex and conditionals are checked whole, so they must name
// equations that are sent under each setting tested.
struct Model {
  std::vector<Statement> statements;
  std::vector<Block> blocks;
  std::vector<SameIndex> sameIndex;
  int conditionals;  // AddConditional calls of one pass
};

const Model kSimple = {{
    Call(1, "DP_Limited", "VQProc_PLIMIT", 242867432, 0, "P_DROP, DPMIN, DPMAX -> PDROPC"),
    Eq(2, "MassFlux", "FLUX*(1 - AREA_RATIO*AREA_RATIO)/(2.0*MW) = PDROPC/UCF8*RHO/(FLUX + EPS)"),
}, {}, {}, 0};

// Group 6 holds both branches of the conditional, and a branch reuses the indices of the other.
// Eleven statements are therefore sent but nine equations counted: 2 calls, 5 plain equations and
// 2 for the conditional's pair.
const Model kVap = {{
    Call(1, "VapHeatCapConP", "VQProc_PCP_MOL_VAP", 242908072, 0, "T, P, Y -> CP_V"),
    Call(2, "VapHeatCapConV", "VQProc_PCV_MOL_VAP", 242908392, 0, "T, P, Y -> CV_V"),
    Eq(3, "VQ_Eqn3", "K = max(1.00001, CP_V/CV_V)"),
    Eq(4, "CriticalPresFactor", "ETA_CRIT = (2/(1 + K))^(K/(-1.0 + K))"),
    Eq(5, "CriticalPressure", "P_CRIT = P*ETA_CRIT"),
    Eq(6, "Pressurefactor", "ETA = ETA_CRIT"),
    Eq(6, "CriticalFlag", "-1.0 + CRITICAL_FLOW = 0"),
    Eq(6, "Pressurefactor", "ETA = ETA_A"),
    Eq(6, "CriticalFlag", "CRITICAL_FLOW = 0"),
    Eq(7, "FlowFunction", "PSI_SQ = K/(-1.0 + K)*(ETA^(2/K) - ETA^((1 + K)/K))"),
    Eq(8, "MassFlux", "FLUX*abs(FLUX + EPS)*(1 - AREA_RATIO*AREA_RATIO)/(2.0*MW)*UCF8 = PSI_SQ*P*RHO"),
}, {{"VQ_If1", 1, "ETA_A <[12] ETA_CRIT", "Pressurefactor", "CriticalFlag"}},
   {{{"Pressurefactor", 0}, {"Pressurefactor", 1}}, {{"CriticalFlag", 0}, {"CriticalFlag", 1}}}, 2};

// The polymer forms of the heat capacity calls are in group 13 at the end, after the equations
// that use their outputs, because the table keeps the order of sending. With VL and NO, 17
// equations and 1 call are sent; the two conditionals share 2 indices each, which leaves 13 own
// equations.
const Model kSubcooled = {{
    Call(1, "InletLiqMolarHeatCap", "VQProc_PCP_MOL_LIQ", 242912936, 1, "T, P, X -> CP_L0_MOL", VL | NO),
    Call(1, "InletLiqMolarHeatCap1", "VQProc_PCP_MOL_LIQ", 242912488, 1, "T, P, X1 -> CP_L0_MOL1", VLL | NO),
    Call(1, "InletLiqMolarHeatCap2", "VQProc_PCP_MOL_LIQ", 242912424, 1, "T, P, X2 -> CP_L0_MOL2", VLL | NO),
    Eq(1, "InletLiqMolarHeatCap2p", "CP_L0_MOL = BETA * CP_L0_MOL1 + (1 - BETA) * CP_L0_MOL2", VLL | kPolymer),
    Eq(2, "InletLiqMassHeatCap", "CP_L0 = CP_L0_MOL / MWL"),
    Eq(3, "SpecificVolume_liq", "-1.0 + V_L0 * RHOL * MWL = 0"),
    Eq(4, "SpecificVolume_vap", "-1.0 + V_V0 * RHOV * MWV = 0"),
    Eq(5, "OmegaEqn", "OMEGA * V_L0 = 0.001 * (CP_L0 * (T + UCF12) * (P_SAT * BAR_TO_N_M2 * "
                      "square((V_V0 - V_L0) / (GJ_TO_KJ * (HV / MWV - HL / MWL)))))"),
    Eq(6, "VQ_Eqn9", "P_SAT * (1 - LFACTOR) = P * (1 - VFACTOR)", VL | kPolymer),
    Eq(6, "VQ_Eqn10", "P_SAT * (1 - L1FACTOR) * (1 - L2FACTOR) = P * (1 - VFACTOR)", VLL | kPolymer),
    Eq(7, "SaturationPressureRatio", "ETA_SAT * P = P_SAT"),
    Eq(8, "CriticalPressureRatio", "ETA_CRIT * P = P_CRIT"),
    Eq(9, "TestCondition", "2 * (TEST_CONDITION * OMEGA) = -1.0 + 2 * OMEGA"),
    Eq(10, "VQ_Eqn14", "square(GC) = 2 * (RHOL * MWL * (BAR_TO_N_M2 * (P - P_SAT)))"),
    Eq(10, "VQ_Eqn15", "ETA_CRIT = ETA_SAT"),
    Eq(10, "VQ_Eqn16", "square(GC) = P * BAR_TO_N_M2 * (square(ETA_CRIT) * (RHOL * MWL)) / (OMEGA * ETA_SAT)"),
    Eq(10, "VQ_Eqn17", "ETA_CRIT = ETA_SAT / TEST_CONDITION * (1 - (1 - 1 / ETA_SAT * TEST_CONDITION) ^ 0.5)"),
    Eq(11, "SubCriticalFluxCalculation",
       "G2 * (1 + OMEGA * (-1.0 + ETA_SAT / ETA)) = (P * BAR_TO_N_M2 * (RHOL * MWL)) ^ 0.5 * (2 * (1 - ETA_SAT) + "
       "2 * (OMEGA * ETA_SAT * ln(ETA_SAT / ETA) - (-1.0 + OMEGA) * (ETA_SAT - ETA))) ^ 0.5"),
    Eq(12, "VQ_Eqn19", "FLUX = G2"),
    Eq(12, "VQ_Eqn20", "CRITICAL_FLOW = 0"),
    Eq(12, "VQ_Eqn21", "FLUX = GC"),
    Eq(12, "VQ_Eqn22", "-1.0 + CRITICAL_FLOW = 0"),
    Call(13, "InletLiqMolarHeatCap", "VQProc_PCP_MOL_LIQP", 242914024, 1, "T, P, X, ZMOMC, SFLOWC, SMOMC -> CP_L0_MOL",
         VL | YES),
    Call(13, "InletLiqMolarHeatCap1", "VQProc_PCP_MOL_LIQP", 242914728, 1,
         "T, P, X1, ZMOMC, SFLOWC, SMOMC -> CP_L0_MOL1", VLL | YES),
    Call(13, "InletLiqMolarHeatCap2", "VQProc_PCP_MOL_LIQP", 242914920, 1,
         "T, P, X2, ZMOMC, SFLOWC, SMOMC -> CP_L0_MOL2", VLL | YES),
}, {{"CriticalFluxCalculation", 1, "ETA_SAT <[10] TEST_CONDITION", "VQ_Eqn14", "VQ_Eqn15"},
    {"LimitFlowBelowCritical", 1, "ETA_CRIT <[10] ETA", "VQ_Eqn19", "VQ_Eqn20"}},
   {{{"VQ_Eqn14", 0}, {"VQ_Eqn16", 0}}, {{"VQ_Eqn15", 0}, {"VQ_Eqn17", 0}},
    {{"VQ_Eqn19", 0}, {"VQ_Eqn21", 0}}, {{"VQ_Eqn20", 0}, {"VQ_Eqn22", 0}}}, 4};

// Group 20 has three branches over one pair of indices: VQ_If10 chooses the first, and VQ_If11,
// nested at level 2, chooses between the other two. So its six statements count as two equations,
// and the four of group 19 also count as two.
const Model kSw = {{
    Call(1, "VapHeatCapConP", "VQProc_PCP_MOL_VAP", 242902632, 1, "T, P, Y -> CP_V"),
    Call(2, "VapHeatCapConV", "VQProc_PCV_MOL_VAP", 242902248, 1, "T, P, Y -> CV_V"),
    Eq(3, "VQ_Eqn3", "K = CP_V / CV_V"),
    Eq(4, "InletLiqMolarHeatCap", "CP_L0_MOL = CP_V", VO | kPolymer),
    Call(4, "InletLiqMolarHeatCap", "VQProc_PCP_MOL_LIQ", 242902568, 1, "T, P, X -> CP_L0_MOL", VL | NO),
    Call(4, "InletLiqMolarHeatCap1", "VQProc_PCP_MOL_LIQ", 242902120, 1, "T, P, X1 -> CP_L0_MOL1", VLL | NO),
    Call(4, "InletLiqMolarHeatCap2", "VQProc_PCP_MOL_LIQ", 242901096, 1, "T, P, X2 -> CP_L0_MOL2", VLL | NO),
    Eq(4, "InletLiqMolarHeatCap2p", "CP_L0_MOL = BETA * CP_L0_MOL1 + (1 - BETA) * CP_L0_MOL2", VLL | kPolymer),
    Eq(5, "InletLiqMassHeatCap", "CP_L0 = CP_L0_MOL / MWL"),
    Eq(6, "SpecificVolume_liq", "-1.0 + V_L0 * RHOL * MWL = 0"),
    Eq(7, "SpecificVolume_vap", "-1.0 + V_V0 * RHOV * MWV = 0"),
    Eq(8, "MassGasFraction", "X0 = E0 * V_L0 / ((1 - E0) * V_V0 + E0 * V_L0)"),
    Eq(9, "VQ_Eqn13", "P_T0 = P", VO | kPolymer),
    Eq(9, "VQ_Eqn14", "P_T0 * (1 - LFACTOR) = P * (1 - VFACTOR)", VL | kPolymer),
    Eq(9, "VQ_Eqn15", "P_T0 * (1 - L1FACTOR) * (1 - L2FACTOR) = P * (1 - VFACTOR)", VLL | kPolymer),
    Eq(10, "DegreeOfSubCooling", "ETA_S = P_T0 / P"),
    Eq(11, "InletHeatEvap", "DH_V0 / GJ_TO_MJ + (HL / MWL - HV / MWV) = 0"),
    Eq(12, "SpecificVolume", "V_0 = X0 * V_V0 + (1 - X0) * V_L0"),
    Eq(13, "PressureFactor_in", "ETA_SMIN = 2 * OMIGA / (1 + 2 * OMIGA)"),
    Eq(14, "CompressibilityFactor_gas", "OMIGA_GAS = X0 * (V_V0 - V_L0) / V_0"),
    Eq(15, "CompressibilityFactor", "OMIGA = OMIGA_GAS + ETA_S * CP_L0 * (KJ_TO_J * P * (UCF3 * T0)) / V_0 * "
                                    "square((V_V0 - V_L0) / (DH_V0 * MJ_TO_J))"),
    Eq(16, "CriticalPresFactor_liq", "ETA_CRIT_LIQ = ETA_S"),
    Eq(17, "CriticalPresFactor_2p",
       "1.0 = (1 + square(OMIGA) - 2 * OMIGA) * square(ETA_CRIT_2P) / (2 * (ETA_S * (1.0e-8 + OMIGA))) - "
       "2 * ((-1.0 + OMIGA) * ETA_CRIT_2P) + OMIGA * ETA_S * ln(max(ETA_CRIT_2P / ETA_S, 1.0e-10)) + 1.5 * (OMIGA * ETA_S)"),
    Eq(18, "CriticalPresFactor_vap", "ETA_CRIT_VAP = (2 / (1 + K)) ^ (K / max(-1.0 + K, 1.0e-5))"),
    Eq(19, "Pressurefactor", "ETA = ETA_CRIT"),
    Eq(19, "CriticalFlag", "-1.0 + CRITICAL_FLOW = 0"),
    Eq(19, "Pressurefactor", "ETA = ETA_A"),
    Eq(19, "CriticalFlag", "CRITICAL_FLOW = 0"),
    Eq(20, "VQ_Eqn29", "ETA_CRIT = ETA_CRIT_LIQ"),
    Eq(20, "VQ_Eqn30", "PSI_SQ = PSI_SQ_LIQ"),
    Eq(20, "VQ_Eqn31", "ETA_CRIT = ETA_CRIT_VAP"),
    Eq(20, "VQ_Eqn32", "PSI_SQ = PSI_SQ_VAP"),
    Eq(20, "VQ_Eqn33", "ETA_CRIT = ETA_CRIT_2P"),
    Eq(20, "VQ_Eqn34", "PSI_SQ = PSI_SQ_2P"),
    Eq(21, "CriticalPressure", "P_CRIT = P * ETA_CRIT"),
    Eq(22, "FlowFunction_liq", "PSI_SQ_LIQ + (-1.0 + ETA) = 0"),
    Eq(23, "FlowFunction_2p", "2 * (PSI_SQ_2P * square(1 + OMIGA * (-1.0 + ETA_S / ETA))) = 2 * (1 - ETA_S) + "
                              "2 * (OMIGA * ETA_S * ln(ETA_S / ETA) - (-1.0 + OMIGA) * (ETA_S - ETA))"),
    Eq(24, "FlowFunction_vap", "PSI_SQ_VAP = K / max(-1.0 + K, 1.0e-5) * (ETA ^ (2 / K) - ETA ^ ((1 + K) / K))"),
    Eq(25, "SpecificMassFlow", "FLUX = (2 * (PSI_SQ * P * UCF3) / V_0) ^ 0.5"),
    Eq(26, "AbsTemp", "T0 = T + UCF12"),
    Call(27, "InletLiqMolarHeatCap", "VQProc_PCP_MOL_LIQP", 242905256, 1, "T, P, X, ZMOMC, SFLOWC, SMOMC -> CP_L0_MOL",
         VL | YES),
    Call(27, "InletLiqMolarHeatCap1", "VQProc_PCP_MOL_LIQP", 242905000, 1,
         "T, P, X1, ZMOMC, SFLOWC, SMOMC -> CP_L0_MOL1", VLL | YES),
    Call(27, "InletLiqMolarHeatCap2", "VQProc_PCP_MOL_LIQP", 242906024, 1,
         "T, P, X2, ZMOMC, SFLOWC, SMOMC -> CP_L0_MOL2", VLL | YES),
}, {{"VQ_If9", 1, "ETA_A <[12] ETA_CRIT", "Pressurefactor", "CriticalFlag"},
    {"VQ_If10", 1, "ETA_S <[10] ETA_SMIN", "VQ_Eqn29", "VQ_Eqn30"},
    {"VQ_If11", 2, "ETA_S >[9] 1.001", "VQ_Eqn31", "VQ_Eqn32"}},
   {{{"Pressurefactor", 0}, {"Pressurefactor", 1}}, {{"CriticalFlag", 0}, {"CriticalFlag", 1}},
    {{"VQ_Eqn29", 0}, {"VQ_Eqn31", 0}, {"VQ_Eqn33", 0}}, {{"VQ_Eqn30", 0}, {"VQ_Eqn32", 0}, {"VQ_Eqn34", 0}}}, 6};

// Empty pieces are kept, and text without the separator comes back whole as one piece, so the
// result has at least one element. The separator must not be empty, or the search would not
// advance.
std::vector<std::string> Split(const std::string& s, const std::string& by) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = s.find(by, from)) != std::string::npos; from = at + by.size()) out.push_back(s.substr(from, at - from));
  out.push_back(s.substr(from));
  return out;
}

// What a procedure equation carries: the output, then each input element that the solver moves.
std::vector<T> CallTerms(const VQ_Container& m, const std::string& text) {
  // The text must contain " -> ": the output is read with at(1), which throws if a table entry
  // lacks it.
  std::vector<std::string> sides = Split(text, " -> ");
  // The output leads although the text names it last, because the recorded tokens put it before
  // the inputs. It is added without the solver-variable test that the inputs go through.
  std::vector<T> out{Var(Member(m, sides.at(1)))};
  for (const std::string& name : Split(sides.at(0), ", "))
    for (VQ_VarParam* v : Elements(m, name))
      if (v->IsSolverVariable()) out.push_back(Var(*v));
  return out;
}

// Gives the models' GroupBase one common signature, so that a Case can hold it as a plain function
// pointer. The cast is to a reference and throws std::bad_cast if the model is not an M.
template <class M>
int GroupBaseOf(const VQ_ModelType& m) {
  return dynamic_cast<const M&>(m).GroupBase();
}

// The non-zeros a model announced for its own equations, procedure calls not included.
int OwnNonZeros(const VQ_ModelType& m) {
  int n = 0;
  // Adds the comparison itself, 1 for a non-zero event and 0 for another kind.
  for (const auto& ev : m.CountEvents()) n += ev.kind == VQ_CountEvent::NonZero;
  return n;
}

int ProcedureEquations(const VQ_ModelType& m) {
  int n = 0;
  // A suffix is what tells a call apart here; ExpectStatements checks that calls carry "[1]" and
  // ordinary equations an empty one.
  for (const auto& e : m.Equations()) n += !e.equation->Suffix().empty();
  return n;
}

class Relief : public LeakGuarded {
 protected:
  void SetUp() override {
    LeakGuarded::SetUp();
    // A static member, shared by the models rather than set on one, so it is switched on before a
    // test makes its first model.
    VQ_ModelType::m_trace = true;
  }
  void TearDown() override {
    // The host goes first, so that the base class's teardown runs with none of its models still
    // held by this fixture.
    m_host.reset();
    LeakGuarded::TearDown();
  }

  // Drives the exported container as the host does, with the user's settings and components.
  VQ_ModelType& Run(const char* name, const std::vector<std::pair<std::string, std::string>>& sets,
                    std::vector<std::string> components) {
    // Ends the previous run before the next begins. A reference returned by an earlier Run is
    // therefore dead after this line, and callers must finish with one model before asking for
    // another.
    m_host.reset();
    RunOptions options;
    for (const auto& [path, value] : sets) options.settings.push_back({path, value});
    options.components = std::move(components);
    // Set even when the list is empty: the PSV_VAP case without components is still a run that was
    // given a list.
    options.haveComponents = true;
    m_host = std::make_unique<HostRun>(m_lib.Create(name), std::move(options));
    m_host->Run();
    // An EXPECT and not an ASSERT, because an ASSERT returns from the function without a value and
    // this one must return a model.
    EXPECT_EQ(m_host->Errors(), std::vector<std::string>{}) << name;
    return m_host->Top();
  }

  // Declared before m_host, so it is destroyed after it: the library must outlive the containers
  // it made.
  ModelLibrary m_lib{TARVOS_LIBRARY};
  std::unique_ptr<HostRun> m_host;
};

// Every equation the model sent, in order, against the statements its options emit.
void ExpectStatements(const VQ_ModelType& m, int groupBase, const Model& model, unsigned bits) {
  std::vector<const Statement*> expected;
  // Both halves of the masks must meet. With bits VL | NO, 2 + 16 = 18, a statement marked VLL |
  // NO, 4 + 16 = 20, shares the polymer bit 16 but no phase bit, and is left out; a single test of
  // s.when & bits would have let it in.
  for (const Statement& s : model.statements)
    if ((s.when & bits & kPhases) && (s.when & bits & kPolymer)) expected.push_back(&s);
  const auto& built = m.Equations();
  // Collected for the failure message: when the counts differ, the names show which statement was
  // missed or added.
  std::string names;
  for (const auto& e : built) names += " " + e.equation->Name();
  // Must stop the check here, since the loop below indexes expected by the position in built.
  ASSERT_EQ(built.size(), expected.size()) << "sent:" << names;
  for (std::size_t k = 0; k < built.size(); ++k) {
    const Statement& s = *expected[k];
    const VQ_RecordedEquation& e = built[k];
    SCOPED_TRACE(std::string(s.name) + " (equation " + std::to_string(k + 1) + ")");
    EXPECT_EQ(e.equation->Name(), s.name);
    // The base differs from model to model, so the tables hold offsets and the caller passes the
    // base in.
    EXPECT_EQ(e.equation->Group(), groupBase + s.g);
    std::vector<T> tokens = Tokens(m, e.begin, e.end);
    if (!s.procedure) {
      EXPECT_EQ(e.equation->Suffix(), "");
      // The formula text is turned into tokens against this same model, so names resolve to its
      // own variables and the comparison is of structure, not of spelling.
      EXPECT_EQ(tokens, Notation(m, s.text));
      continue;
    }
    // Yields null if the equation is not a procedure call; the ASSERT that follows guards the uses
    // of call below it.
    auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->Suffix(), "[1]");
    EXPECT_EQ(ProcedureClass(*call), s.procedure);
    EXPECT_EQ(call->Id(), s.id);
    EXPECT_EQ(call->Flag(), s.flag);
    // Guards front() and begin() + 1 below, which need at least one token.
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.front().kind, VQ_Token::Proc);
    // Past the leading Proc token come the output and the input elements, in the order CallTerms
    // rebuilds from the table.
    EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), CallTerms(m, s.text));
  }
}

// The conditional blocks: labels, levels, conditions, and the indices they tie together.
void ExpectBlocks(const VQ_ModelType& m, const Model& model) {
  const auto& recorded = m.Conditionals();
  // Protects model.blocks[k] in the loop, which runs over the recorded blocks.
  ASSERT_EQ(recorded.size(), model.blocks.size());
  for (std::size_t k = 0; k < recorded.size(); ++k) {
    const Block& b = model.blocks[k];
    SCOPED_TRACE(b.label);
    EXPECT_EQ(recorded[k].label, b.label);
    EXPECT_EQ(recorded[k].level, b.level);
    // The condition's text carries its operator's number in brackets, as in "ETA_A <[12]
    // ETA_CRIT"; the driver test below shows the same condition as op 12 followed by the two
    // variables.
    EXPECT_EQ(Tokens(m, recorded[k].begin, recorded[k].end), Notation(m, b.condition, true));
    EXPECT_EQ(recorded[k].first, FindEquation(m, b.first)->equation->Index());
    EXPECT_EQ(recorded[k].endIndex, FindEquation(m, b.last)->equation->Index());
  }
  for (const SameIndex& same : model.sameIndex) {
    // The first entry sets the index the others must match. The occurrence number is needed where
    // branches repeat a name: Pressurefactor 0 and Pressurefactor 1 are the two branches of one
    // equation in kVap.
    const int index = FindEquation(m, same.front().first, same.front().second)->equation->Index();
    for (const auto& [name, nth] : same) EXPECT_EQ(FindEquation(m, name, nth)->equation->Index(), index) << name;
  }
  // The counting and the building pass must agree with the table and so with each other. In these
  // tables the number is twice that of the blocks: 2 for one, 4 for two, 6 for three.
  EXPECT_EQ(m.CountedConditionals(), model.conditionals);
  EXPECT_EQ(m.BuiltConditionals(), model.conditionals);
}

// A model under one setting of its options, with the counts of what it states: equations of its
// own, the non-zeros of those, and procedure calls.
struct Case {
  const char* container;
  const Model* model;
  int (*groupBase)(const VQ_ModelType&);
  std::vector<std::pair<std::string, std::string>> sets;
  // Must say the same as sets does, since nothing derives one from the other: sets drives the
  // model, bits picks the statements expected of it.
  unsigned bits;
  // Here own counts indices, not statements sent, so the branches of a conditional add their
  // equations once.
  int own, nonZeros, calls;
  std::vector<std::string> components = {"WATER", "ETHANOL", "OIL"};
};

// Segments are given under both polymer settings, so the polymer calls have elements to read for
// SFLOWC; a separate test below leaves them out.
std::vector<std::pair<std::string, std::string>> Options(const char* phases, const char* polymer) {
  return {{"VALIDPHASES", phases}, {"POLYMERPROP", polymer}, {"SEGMENTS", "STY,BD"}};
}

TEST_F(Relief, FactoriesMakeTheModelsWithTheirIdentityAndMembers) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"PSV_SIMPLE", 10}, {"PSV_VAP", 20}, {"PSV_SUBCOOLED", 45}, {"PSV_SW", 70}};
  for (const auto& [name, members] : cases) {
    SCOPED_TRACE(name);
    VQ_Container* c = m_lib.Create(name);
    ASSERT_NE(c, nullptr);
    const std::string id = std::string("Model ") + name + "\tV8.8";
    std::string lower = id;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(c->VQ_DefaultDESCRIPTION(), id);
    // The lower-case name must match as well: the lookup by identity ignores case.
    EXPECT_TRUE(c->ContainerDerivesFrom(lower.c_str()));
    EXPECT_TRUE(c->ContainerDerivesFrom("Model GENERICMODEL"));
    EXPECT_FALSE(c->ContainerDerivesFrom("Model PSV_BASE\tV8.8"));
    EXPECT_EQ(c->Properties().size(), members);
    // These containers are not handed to a HostRun, so the test gives up its own reference.
    c->Release();
  }
}

TEST_F(Relief, EquationsCountsAndBlocksUnderEachOptionSetting) {
  auto simple = &GroupBaseOf<VQ_PSV_SIMPLE>, vap = &GroupBaseOf<VQ_PSV_VAP>;
  auto subcooled = &GroupBaseOf<VQ_PSV_SUBCOOLED>, sw = &GroupBaseOf<VQ_PSV_SW>;
  // Some settings spell the option "yes" and still expect the YES statements, so the value's case
  // must not matter. The numbers can be checked against the tables: PSV_SW with VL and NO sends 34
  // statements, its conditionals share 6 indices, and 25 own equations and 3 calls remain.
  const Case cases[] = {
      {"PSV_SIMPLE", &kSimple, simple, {}, kAlways, 1, 9, 1},
      {"PSV_VAP", &kVap, vap, {}, kAlways, 7, 34, 2},
      {"PSV_VAP", &kVap, vap, {}, kAlways, 7, 34, 2, {}},  // the calls get arrays of no elements
      {"PSV_SUBCOOLED", &kSubcooled, subcooled, Options("Vapor-Liquid", "No"), VL | NO, 13, 79, 1},
      {"PSV_SUBCOOLED", &kSubcooled, subcooled, Options("Vapor-Liquid-Liquid", "No"), VLL | NO, 14, 85, 2},
      {"PSV_SUBCOOLED", &kSubcooled, subcooled, Options("Vapor-Liquid", "yes"), VL | YES, 13, 79, 1},
      {"PSV_SUBCOOLED", &kSubcooled, subcooled, Options("Vapor-Liquid-Liquid", "Yes"), VLL | YES, 14, 85, 2},
      {"PSV_SUBCOOLED", &kSubcooled, subcooled, Options("Vapor-Only", "No"), OTHER | NO, 12, 75, 0},
      {"PSV_SUBCOOLED", &kSubcooled, subcooled, Options("Vapor-Only", "Yes"), OTHER | YES, 12, 75, 0},
      {"PSV_SW", &kSw, sw, Options("Vapor-Only", "No"), VO | NO, 26, 128, 2},
      {"PSV_SW", &kSw, sw, Options("Vapor-Only", "Yes"), VO | YES, 26, 128, 2},
      {"PSV_SW", &kSw, sw, Options("Vapor-Liquid", "No"), VL | NO, 25, 128, 3},
      {"PSV_SW", &kSw, sw, Options("Vapor-Liquid", "yes"), VL | YES, 25, 128, 3},
      {"PSV_SW", &kSw, sw, Options("Vapor-Liquid-Liquid", "No"), VLL | NO, 26, 134, 4},
      {"PSV_SW", &kSw, sw, Options("Vapor-Liquid-Liquid", "Yes"), VLL | YES, 26, 134, 4},
      {"PSV_SW", &kSw, sw, Options("Liquid-Only", "No"), OTHER | NO, 24, 124, 2},
  };
  for (const Case& c : cases) {
    std::string label = c.container;
    for (const auto& [path, value] : c.sets) label += " " + path + "=" + value;
    SCOPED_TRACE(label + " with " + std::to_string(c.components.size()) + " components");
    VQ_ModelType& m = Run(c.container, c.sets, c.components);
    ExpectStatements(m, c.groupBase(m), *c.model, c.bits);
    ExpectBlocks(m, *c.model);
    EXPECT_EQ(ProcedureEquations(m), c.calls);
    // Calls take an index like any other equation, so they count here, while the non-zeros below
    // leave them out.
    EXPECT_EQ(m.LocalEqnCount(), c.own + c.calls);
    EXPECT_EQ(OwnNonZeros(m), c.nonZeros);
  }
}

TEST_F(Relief, WithoutSegmentsThePolymerCallGetsAnEmptyArray) {
  auto& m = dynamic_cast<VQ_PSV_SW&>(Run("PSV_SW", {{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}}, {"WATER"}));
  const VQ_RecordedEquation* call = FindEquation(m, "InletLiqMolarHeatCap");
  ASSERT_NE(call, nullptr);
  // Tells the polymer call from the ordinary one of the same name, which the table puts in group
  // 4.
  EXPECT_EQ(call->equation->Group(), m.GroupBase() + 27);
  // SFLOWC is among the call's inputs but absent here: without segments it has no elements, so
  // ZMOMC is followed directly by SMOMC. The + 1 skips the Proc token.
  EXPECT_EQ(Tokens(m, call->begin + 1, call->end),
            (std::vector<T>{Var(m.CP_L0_MOL), Var(m.T), Var(m.P), Var(m.X("WATER")), Var(m.ZMOMC), Var(m.SMOMC)}));
}

// Assignment records of one round, for a model with the given components.
template <class M>
std::vector<std::string> Assignments(const std::vector<std::string>& components) {
  return Records<M>({}, components);
}

// A record is the statement's number, its target and its value. An assignment over an array gives
// a record for each element under one number, as the four Y of statement 8 do below.
TEST_F(Relief, AssignmentsInTheirNumberedOrder) {
  EXPECT_EQ(Assignments<VQ_PSV_SIMPLE>({}),
            (std::vector<std::string>{"1 DPMAX=5000", "2 DPMIN=0", "3 EPS=1e-05", "4 UCF8=1e-05"}));
  // Compositions start as equal shares: four components give 1/4 each.
  EXPECT_EQ(Assignments<VQ_PSV_VAP>({"A", "B", "C", "D"}),
            (std::vector<std::string>{"1 EPS=1e-05", "2 T_MAX=9726.85", "3 T_MIN=-253.15", "4 UCF8=1e-05",
                                      "5 K.LOWER=1.00001", "6 T.UPPER=9726.85", "7 T.LOWER=-253.15", "8 Y(A)=0.25",
                                      "8 Y(B)=0.25", "8 Y(C)=0.25", "8 Y(D)=0.25", "9 CP_V=1", "10 CV_V=1",
                                      "11 ETA.LOWER=0.0001", "12 ETA_CRIT=1", "13 ETA_CRIT.LOWER=0.0001"}));
  EXPECT_EQ(Assignments<VQ_PSV_SUBCOOLED>({"A", "B"}),
            (std::vector<std::string>{"1 BAR_TO_N_M2=100000", "2 GJ_TO_KJ=1000000", "3 T_MAX=9726.85",
                                      "4 T_MIN=-253.15", "5 UCF12=273.15", "6 POLYMERPROP=No", "7 GC.LOWER=0",
                                      "8 G2.LOWER=0", "9 T.UPPER=9726.85", "10 T.LOWER=-253.15", "11 X(A)=0.5",
                                      "11 X(B)=0.5", "12 X1(A)=0.5", "12 X1(B)=0.5", "13 X2(A)=0.5", "13 X2(B)=0.5"}));
  // The bounds of T0 are those of T plus UCF12: 9726.85 + 273.15 = 10000, while -253.15 + 273.15
  // falls just short of 20 in double arithmetic, and the text shows that remainder.
  EXPECT_EQ(Assignments<VQ_PSV_SW>({"A"}),
            (std::vector<std::string>{
                "1 EPS=1e-05", "2 LARGE=1e+30", "3 ONE=1", "4 T_MAX=9726.85", "5 T_MIN=-253.15", "6 UCF12=273.15",
                "7 UCF3=100000", "8 ZERO=0", "9 GJ_TO_MJ=1000", "10 MJ_TO_J=1000000", "11 KJ_TO_J=1000",
                "12 POLYMERPROP=No", "13 T.UPPER=9726.85", "14 T.LOWER=-253.15", "15 T0.UPPER=10000",
                "16 T0.LOWER=19.99999999999997", "17 ETA.LOWER=0.0001", "18 ETA_CRIT=1", "19 ETA_CRIT.LOWER=0.0001",
                "20 ETA_CRIT_LIQ=1", "21 ETA_CRIT_2P=1", "22 ETA_CRIT_VAP=1", "23 CP_V=1", "24 CV_V=1", "25 X(A)=1",
                "26 X1(A)=1", "27 X2(A)=1", "28 Y(A)=1"}));
  // Without components the compositions assign nothing and divide by nothing.
  std::vector<std::string> none = Assignments<VQ_PSV_SW>({});
  // One component gave 28 records, the last four of them the compositions X, X1, X2 and Y; without
  // components those four go and 24 stay.
  EXPECT_EQ(none.size(), 24u);
  EXPECT_EQ(none.back(), "24 CV_V=1");
}

TEST_F(Relief, BoundsFollowTheGlobalsTheyAreReadFrom) {
  // A user's temperature limit beats the model's own: the bounds read it when they are assigned.
  VQ_PSV_SW m;
  // There is no HostRun in this test, so it makes the host's calls itself: dimensions first, then
  // the user's value, then a round of assignments.
  m.SetDims();
  {
    // Assignments count as the user's while this object lives. The braces end it before the
    // model's own assignments run, or those would pass for the user's too.
    vq_runtime::VQ_UserAssignment user;
    VQ_Value limit(500.0, 0u, 0u, 0);
    (*m.T_MAX).Assign(&limit);
  }
  vq_runtime::BeginRound();
  // Runs the model's own statement for T_MAX as well, whose 9726.85 must not replace the user's
  // 500.
  m.ExecuteAssignments(1, 0);
  EXPECT_EQ(m.T.Upper(), 500.0);
  // Follows from the same limit through T_MAX + UCF12, so the user's value reaches a bound that
  // does not name it.
  EXPECT_EQ(m.T0.Upper(), 500.0 + 273.15);
  EXPECT_EQ(m.T.Lower(), -253.15);
  // The globals are the simulation's: another model reaches the same ones.
  VQ_PSV_VAP v;
  // Compares addresses: both members must lead to one object, not to two that happen to hold equal
  // values.
  EXPECT_EQ(&*v.T_MAX, &*m.T_MAX);
  EXPECT_EQ((*v.T_MAX).v(), 500.0);
}

TEST_F(Relief, CopiesCarryTheirBookkeeping) {
  VQ_PSV_SUBCOOLED a;
  DriveResult d = Drive(a);
  // Without this the comparisons below could pass with nothing but zeros on both sides.
  ASSERT_GT(d.counted, 0);
  VQ_PSV_SUBCOOLED b;
  // Assigns over a model already built, so this exercises the assignment operator and not the copy
  // constructor.
  b = a;
  EXPECT_EQ(b.GroupBase(), a.GroupBase());
  EXPECT_EQ(b.LocalEqnCount(), a.LocalEqnCount());
  EXPECT_EQ(b.LocalNZCount(), a.LocalNZCount());
  // Ties the copied count to what was really recorded, one row for each non-zero, and not just to
  // the other model's count.
  EXPECT_EQ(b.LocalNZCount(), static_cast<int>(d.rows.size()));
  EXPECT_STREQ(b.POLYMERPROP.v(), "No");
}

// The driver's JSON, as a user sees it.
nlohmann::json DriverJson(const std::string& args) {
  // The command goes through the shell, which splits args into words; anything special in them
  // would need quoting.
  std::string cmd = std::string(TARVOS_DRIVER) + " --library " + TARVOS_LIBRARY + " run " + args + " --json";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  // pclose gives the wait status, which is 0 when the driver exited normally with status 0. It
  // comes after the read loop, so the driver is not left blocked on a full pipe.
  EXPECT_EQ(pclose(p), 0) << args;
  return nlohmann::json::parse(out);
}

TEST(ReliefDriver, ShowsTheLimitCallAndTheOrificeRelation) {
  nlohmann::json j = DriverJson("PSV_SIMPLE");
  ASSERT_EQ(j["equations"].size(), 2u);
  const auto& limit = j["equations"][0];
  EXPECT_EQ(limit["name"], "DP_Limited");
  EXPECT_EQ(limit["suffix"], "[1]");
  EXPECT_EQ(limit["group"], 1);
  const auto& flux = j["equations"][1];
  EXPECT_EQ(flux["name"], "MassFlux");
  EXPECT_EQ(flux["group"], 2);
  using J = nlohmann::json;
  auto op = [](int c) { return J{{"op", c}}; };
  auto var = [](const char* v) { return J{{"var", v}}; };
  // Tokens are in prefix order. The leading op(20) is the one that also stands before 1 and
  // AREA_RATIO*AREA_RATIO, so the equation is held as its left side minus its right; the first
  // op(22) opens the left side, and the second op(22) after MW opens the right.
  EXPECT_EQ(flux["tokens"], (J{op(20), op(22), op(21), var("FLUX"), op(20), J{{"int", 1}}, op(21), var("AREA_RATIO"),
                               var("AREA_RATIO"), op(21), J{{"real", 2.0}}, var("MW"), op(22), op(21), op(22),
                               var("PDROPC"), var("UCF8"), var("RHO"), op(19), var("FLUX"), var("EPS")}));
  EXPECT_EQ(j["counts"]["equations"], 2);
}

TEST(ReliefDriver, ShowsTheNineCompressibleEquationsAndTheirConditional) {
  nlohmann::json j = DriverJson("PSV_VAP --components WATER,NITROGEN");
  // Nine are counted although eleven names follow, because the second branch's Pressurefactor and
  // CriticalFlag reuse indices.
  EXPECT_EQ(j["counts"]["equations"], 9);
  std::vector<std::string> names;
  for (const auto& e : j["equations"]) names.push_back(e["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"VapHeatCapConP", "VapHeatCapConV", "VQ_Eqn3", "CriticalPresFactor",
                                             "CriticalPressure", "Pressurefactor", "CriticalFlag", "Pressurefactor",
                                             "CriticalFlag", "FlowFunction", "MassFlux"}));
  ASSERT_EQ(j["conditionals"].size(), 1u);
  const auto& c = j["conditionals"][0];
  EXPECT_EQ(c["label"], "VQ_If1");
  EXPECT_EQ(c["level"], 1);
  // Indices start at 0: five equations, the two calls included, come before the first
  // Pressurefactor.
  EXPECT_EQ(c["first"], 5);
  EXPECT_EQ(c["condition"], (nlohmann::json{{{"op", 12}}, {{"var", "ETA_A"}}, {{"var", "ETA_CRIT"}}}));
  EXPECT_EQ(j["equations"][7]["index"], 5);  // the second block reuses the first block's indices
  // The call's last input is Y over the components in the order given, so its last token is the
  // last component's element.
  EXPECT_EQ(j["equations"][0]["tokens"].back(), (nlohmann::json{{"var", "Y(NITROGEN)"}}));
}

}  // namespace relief_test
}  // namespace
