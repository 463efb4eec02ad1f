// The relief-valve block's equations from the solution mode to the exit pressure ratio (groups
// 193 to 206): what each option case counts and builds per group, the golden streams, the two
// conditional blocks and the procedure call sites; the faults: port lists that give the flow
// direction's branches different lengths, a stagnation variant addressed while it does not exist,
// a procedure object that cannot be had. Last, the driver with and without reverse flow.
#include <bit>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "models/relief/psv_base.h"
#include "relief_cases.h"

namespace {
namespace psv_base_ports_test {

class PsvBasePorts : public LeakGuarded {};
using Block = FactoryMade<VQ_PSV_BASE, PSV_BASEFactory>;

constexpr int kFirstGroup = 193, kLastGroup = 206;
const Sets kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
const std::vector<std::string> kPurged = {"A", "N2", "B"};


// Per group: the equations counted (the distinct indices built there, so an IF block counts its
// second branch once) and the non-zeros (terms counted for the block's own equations, both
// branches of an IF block, plus the terms each procedure equation wrote).
struct Count {
  int equations, nonZeros;
  bool operator==(const Count&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Count& c) { return o << c.equations << "/" << c.nonZeros; }

std::map<int, Count> CountsByGroup(const VQ_ModelType& m, int groupBase) {
  std::map<int, std::set<int>> indices;
  std::map<int, int> procedureTerms;
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - groupBase;
    indices[g].insert(e.equation->Index());
    if (e.equation->Suffix().empty()) continue;
    for (std::size_t k = e.begin; k < e.end; ++k) procedureTerms[g] += m.Tokens()[k].kind == VQ_Token::Var;
  }
  const std::map<int, int> own = OwnNonZerosByGroup(m, groupBase);
  std::map<int, Count> out;
  for (int g = kFirstGroup; g <= kLastGroup; ++g) {
    auto n = own.find(g);
    const int ownTerms = n == own.end() ? 0 : n->second;
    const int equations = static_cast<int>(indices[g].size());
    if (equations || ownTerms) out[g] = {equations, ownTerms + procedureTerms[g]};
  }
  return out;
}

// One option case: the counts of every group from 193 to 206 (a group left out counts nothing),
// and names that must and must not be built.
struct PortCase {
  const char* label;
  Sets sets;
  std::vector<std::string> components;
  std::map<int, Count> groups;
  std::vector<const char*> present, absent;
};

// Groups that the common cases share: n components, no reverse flow, the enthalpy balances.
std::map<int, Count> Common(int n, std::map<int, Count> changed) {
  std::map<int, Count> g = {{193, {1, 1}},
                            {194, {6 + 2 * n, 12 + 4 * n}},
                            {196, {2, 11}},
                            {197, {1, 1}},
                            {198, {2 + n, 4 + 2 * n}},
                            {199, {1, 2}},
                            {201, {1, 1}},
                            {202, {1, 2}},
                            {203, {1, 3}},
                            {204, {3, 6}},
                            {205, {1, 3}},
                            {206, {2, 2 + 2}}};  // the limit's call writes P_DROPABS and P_DROP, not its limits
  for (const auto& [group, c] : changed) {
    if (c.equations == 0) g.erase(group);
    else g[group] = c;
  }
  return g;
}
constexpr Count kNone{0, 0};

TEST_F(PsvBasePorts, CountsByGroup) {
  // Two phases by default: 195 holds the molar-weight call (n + 1 terms) and the two densities.
  const Count twoPhaseMixture{3, 10 + 3 + 1};
  const PortCase cases[] = {
      {"defaults, three components", {}, kThree, Common(3, {{195, twoPhaseMixture}}),
       {"VQ_Eqn193", "VQ_Eqn216", "Molecular_weight_in", "Enthapy_balance", "InletPressure", "VQ_Eqn314", "VQ_Eqn319"},
       {"VQ_Eqn194", "VQ_Eqn275", "VQ_Eqn313", "VQ_Eqn315"}},
      // The IF block counts its second branch, 8 + n_in + 2 n_out, and the terms of both, 2 (16 + 6n).
      {"reverse flow", kReverse, kThree,
       Common(3, {{194, {8 + 3 * 3, 2 * (16 + 6 * 3)}}, {195, twoPhaseMixture}, {200, {1, 2}}, {206, {2, 8}}}),
       {"VQ_Eqn194", "VQ_Eqn215", "VQ_Eqn275", "VQ_Eqn313", "VQ_Eqn315", "VQ_Eqn318"},
       {"VQ_Eqn216", "VQ_Eqn314", "VQ_Eqn319", "VQ_Eqn320"}},
      {"GLOBALRFLOW without PDRIVEN is no reverse flow", {{"GLOBALRFLOW", "true"}}, kThree,
       Common(3, {{195, twoPhaseMixture}}), {"VQ_Eqn216", "VQ_Eqn314", "VQ_Eqn319"}, {"VQ_Eqn194", "VQ_Eqn275"}},
      // Vapour only: group 195 empty, 196 the one term E0; the ideal-gas stagnation pressure with
      // the two heat-capacity calls (n + 3 terms each).
      {"vapour, static inlet", {{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, kThree,
       Common(3, {{195, kNone}, {196, {1, 1}}, {204, {8, 2 * 6 + 29}}}),
       {"VQ_Eqn235", "VapHeatCapConP", "VapHeatCapConV", "VQ_Eqn285", "StagPressure"},
       {"InletPressure", "Molecular_weight_in"}},
      {"liquid, static inlet", {{"VALIDPHASES", "Liquid-Only"}, {"INLETSTAGPRESSURE", "no"}}, kThree,
       Common(3, {{195, kNone}, {196, {1, 1}}, {204, {1, 10}}}), {"VQ_Eqn236", "StagPressure"},
       {"VQ_Eqn235", "VapHeatCapConP"}},
      {"two phases, shortcut", {{"INLETSTAGPRESSURE", "No"}}, kThree,
       Common(3, {{195, twoPhaseMixture}, {204, {2, 15}}}), {"Molardensityin", "StagPressure"}, {"VQ_Eqn309"}},
      // Three phases: six equations and two calls (3 and n + 1 terms) in 195; the Simpson variant's
      // ties, 298 per component, the three-phase factors, and 309.
      {"three phases, Simpson", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"INLETSTAGPRESSURE", "No"},
                                 {"STAGCALC", "Ideal HEM (Simpson)"}},
       kThree, Common(3, {{195, {8, 30 + 3 + 4}}, {204, {13, 29}}}),
       {"VQ_Eqn227", "VQ_Eqn228", "VQ_Eqn233", "VQ_Eqn298", "VQ_Eqn302", "VQ_Eqn303", "VQ_Eqn309"},
       {"VQ_Eqn291", "VQ_Eqn301", "Molardensityin", "StagPressure"}},
      // True components: 291 to 297 replace 298 and 299; the balances carry the generation terms.
      {"two phases, Simpson, true components", {{"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"},
                                                {"TRUECOMPS", "Yes"}, {"FLASH_CALC", "Constant Entropy"}},
       kThree,
       Common(3, {{195, twoPhaseMixture}, {198, {2 + 3, 5 + 3 * 5 + 4}}, {204, {21, 6 + 4 + 5 + 15 + 2 + 2 + 6 + 2 + 2 + 10 + 5}}}),
       {"VQ_Eqn291", "VQ_Eqn293", "VQ_Eqn297", "VQ_Eqn301", "Flow_balance", "Entropy_balance"},
       {"VQ_Eqn298", "VQ_Eqn299", "VQ_Eqn302", "Enthapy_balance"}},
      // Viscosity correction: 245 (9 terms), 246 per component (5), the two property calls (n + 3),
      // 251 (5) and the correction call (2).
      {"three phases, viscosity", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VISCCORR", "Yes"}}, kThree,
       Common(3, {{195, {8, 37}}, {197, {8, 9 + 15 + 6 + 6 + 5 + 2}}}),
       {"VQ_Eqn245", "VQ_Eqn246", "VQ_Eqn247", "VQ_Eqn249", "VQ_Eqn251", "VQ_Eqn252"},
       {"VQ_Eqn248", "VQ_Eqn250", "VQ_Eqn253"}},
      {"vapour, viscosity", {{"VALIDPHASES", "vapor-only"}, {"VISCCORR", "Yes"}}, kThree,
       Common(3, {{195, kNone}, {196, {1, 1}}, {197, {4, 2 + 6 + 5 + 2}}}), {"VQ_Eqn239", "VQ_Eqn240", "VQ_Eqn252"},
       {"VQ_Eqn241"}},
      {"liquid, viscosity, polymer feed",
       {{"VALIDPHASES", "Liquid-Only"}, {"VISCCORR", "Yes"}, {"POLYMER_IN_FEED", "Yes"}, {"POLYATTSEL", "ZMOM,SFLOW"}},
       kThree, Common(3, {{195, kNone}, {196, {1, 1}}, {197, {3, 9}}}), {"VQ_Eqn242", "VQ_Eqn251", "VQ_Eqn252"},
       {"VQ_Eqn243", "VQ_Eqn244"}},
      {"two phases, user viscosities", {{"VISCCORR", "Yes"}, {"PROPUSER_LIQVISC", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}},
       // The fixed VAPVISC is no term of the copy's equation: it writes VISG alone.
       kThree, Common(3, {{195, twoPhaseMixture}, {197, {5, 9 + 5 + 1 + 5 + 2}}}), {"VQ_Eqn248", "VQ_Eqn250"},
       {"VQ_Eqn246", "VQ_Eqn247", "VQ_Eqn249"}},
      // The purge with three components, N2 among them: 263 for each, the copy 264 for the two others.
      {"purge", {}, kPurged,
       Common(3, {{195, twoPhaseMixture}, {198, {12, 2 + 4 + 3 * 7 + 7 + 3 * 2 + 2 * 2 + 3}}}),
       {"VQ_Eqn254", "VQ_Eqn256", "VQ_Eqn258", "VQ_Eqn262", "VQ_Eqn263", "VQ_Eqn264", "VQ_Eqn265"},
       {"Flow_balance", "VQ_Eqn255", "VQ_Eqn257"}},
      {"purge, reverse flow, entropy", With(kReverse, {{"FLASH_CALC", "Constant Entropy"}}), kPurged,
       Common(3, {{194, {17, 68}}, {195, twoPhaseMixture}, {198, {12, 2 + 3 + 3 * 6 + 6 + 3 * 2 + 2 * 2 + 3}},
                  {200, {1, 2}}, {206, {2, 8}}}),
       {"VQ_Eqn255", "VQ_Eqn257", "VQ_Eqn259"}, {"VQ_Eqn256", "VQ_Eqn258", "VQ_Eqn261"}},
      {"N2 but liquid only: the balances", {{"VALIDPHASES", "Liquid-Only"}}, kPurged,
       Common(3, {{195, kNone}, {196, {1, 1}}}), {"Flow_balance", "Component_balance"}, {"VQ_Eqn254"}},
  };
  for (const PortCase& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<VQ_PSV_BASE> h(PSV_BASEFactory(), Options(c.sets, c.components));
    ASSERT_EQ(h.Problems(), std::vector<std::string>{});
    const VQ_PSV_BASE& m = *h;
    EXPECT_EQ(CountsByGroup(m, m.GroupBase()), c.groups);
    for (const char* name : c.present) EXPECT_TRUE(Built(m, name)) << name;
    for (const char* name : c.absent) EXPECT_FALSE(Built(m, name)) << name;
  }
}

TEST_F(PsvBasePorts, GoldenStreams) {
  auto expect = [](const Sets& sets, const std::vector<std::string>& components, auto&& golden) {
    Hosted<VQ_PSV_BASE> h(PSV_BASEFactory(), Options(sets, components));
    ASSERT_EQ(h.Problems(), std::vector<std::string>{});
    VQ_PSV_BASE& m = *h;
    for (const Golden& g : golden(m)) ExpectGolden(m, m.GroupBase(), g);
  };
  // Two phases with the purge and the viscosity correction.
  expect({{"VISCCORR", "Yes"}}, kPurged, [](VQ_PSV_BASE& m) {
    const double factor = 0.0007854842510407667;
    // The double nearest 1/1273.1, not pi/4000 (0.000785398...).
    EXPECT_EQ(std::bit_cast<std::uint64_t>(factor), 0x3F49BD1E95BA24B8u);
    return std::vector<Golden>{
        {"VQ_Eqn251", 197,
         {Op(20), Op(21), Real(factor), Op(21), Var(m.RE), Var(m.VISMX), Op(22), Var(m.FM), Op(21), Var(m.D0),
          Var(*m.HR_TO_S)}},
        {"Molar_density_out", 195,
         {Op(20), Real(1.0), Op(21), Var(m.RHO_O), Op(19), Op(22), Var(m.LFO), Var(m.RHOLO), Op(22), Var(m.VFO),
          Var(m.RHOVO)}},
        {"VQ_Eqn265", 198,
         {Op(19), Real(-1.0), Op(44), Var(m.Z_PURGE("A")), Var(m.Z_PURGE("N2")), Var(m.Z_PURGE("B")), Op(0)}},
        {"PressureDrop", 203, {Op(19), Var(m.OUT_P.P), Op(20), Var(m.P_DROP), Var(m.IN_F.P)}},
    };
  });
  // Three phases: the two outlet liquids summed first.
  expect({{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, kThree, [](VQ_PSV_BASE& m) {
    return std::vector<Golden>{
        {"VQ_Eqn233", 195,
         {Op(20), Real(1.0), Op(21), Var(m.RHO_O), Op(19), Op(19), Op(22), Var(m.LF1O), Var(m.RHOL1O), Op(22),
          Var(m.LF2O), Var(m.RHOL2O), Op(22), Var(m.VFO), Var(m.RHOVO)}},
    };
  });
  // Vapour from a static inlet: the isentropic stagnation pressure, K floored at 1.00001.
  expect({{"VALIDPHASES", "Vapor-Only"}, {"INLETSTAGPRESSURE", "No"}}, kThree, [](VQ_PSV_BASE& m) {
    return std::vector<Golden>{
        {"StagPressure", 204,
         {Op(20), Op(22), Var(m.P0), Var(*m.UCF8), Op(24), Op(19), Op(22), Var(m.A), Var(m.B), Var(m.C), Op(22),
          Int(1), Var(m.GM1)}},
        {"VQ_Eqn285", 204, {Op(20), Var(m.K), Op(98), Real(1.00001), Op(22), Var(m.CP_V), Var(m.CV_V)}},
    };
  });
}

// With reverse flow both IF blocks compare the ports' pressures (code 11); the second branch of
// each takes the indices of the first, and what follows goes on after one branch's length.
TEST_F(PsvBasePorts, TheFlowDirectionBlocks) {
  Hosted<VQ_PSV_BASE> h(PSV_BASEFactory(), Options(kReverse, kThree));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  const VQ_PSV_BASE& m = *h;
  auto index = [&](const char* name, int nth = 0) {
    const VQ_RecordedEquation* e = FindEquation(m, name, nth);
    return e ? e->equation->Index() : -1;
  };
  const std::vector<T> condition = {Op(11), Var(m.IN_F.P), Var(m.OUT_P.P)};
  const struct {
    const char* label;
    const char* first;
    const char* last;
    int lastNth;
    int length;
    std::vector<std::pair<const char*, const char*>> same;  // a THEN and an ELSE equation
  } blocks[] = {
      {"VQ_If9", "VQ_Eqn194", "VQ_Eqn204", 2, 8 + 3 * 3,
       {{"VQ_Eqn194", "VQ_Eqn205"}, {"VQ_Eqn197", "VQ_Eqn208"}, {"VQ_Eqn204", "VQ_Eqn215"}}},
      {"VQ_If48", "VQ_Eqn315", "VQ_Eqn316", 0, 2, {{"VQ_Eqn315", "VQ_Eqn317"}, {"VQ_Eqn316", "VQ_Eqn318"}}},
  };
  ASSERT_EQ(m.Conditionals().size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    const auto& b = blocks[k];
    const VQ_RecordedConditional& c = m.Conditionals()[k];
    SCOPED_TRACE(b.label);
    EXPECT_EQ(c.label, b.label);
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(Tokens(m, c.begin, c.end), condition);
    EXPECT_EQ(c.first, index(b.first));
    EXPECT_EQ(c.endIndex, index(b.last, b.lastNth));
    EXPECT_EQ(index(b.last, b.lastNth) - index(b.first) + 1, b.length);
    for (const auto& [then, otherwise] : b.same) EXPECT_EQ(index(then), index(otherwise)) << otherwise;
  }
  EXPECT_EQ(index("Molecular_weight_in"), index("VQ_Eqn194") + 8 + 3 * 3);
  EXPECT_EQ(m.CountedConditionals(), 4);
  EXPECT_EQ(m.BuiltConditionals(), 4);
}

// Every call site over the option cases that reach them: its procedure, group and last argument,
// one fixed identifier however often it is made, different from every other site's.
TEST_F(PsvBasePorts, ProcedureCallSites) {
  const struct {
    const char* name;
    const char* procedure;
    int group, flag;
  } sites[] = {
      {"VQ_Eqn193", "VQProc_PSOLMODE", 193, 0},         {"Molecular_weight_in", "VQProc_PMOLWEIGHT", 195, 0},
      {"VQ_Eqn228", "VQProc_PDIVIDE", 195, 0},          {"VQ_Eqn230", "VQProc_PMOLWEIGHT", 195, 0},
      {"VQ_Eqn240", "VQProc_PVISC_VAP", 197, 1},        {"VQ_Eqn241", "VQProc_PCOPY1", 197, 1},
      {"VQ_Eqn243", "VQProc_PVISC_LIQ", 197, 1},        {"VQ_Eqn247", "VQProc_PVISC_LIQ", 197, 1},
      {"VQ_Eqn249", "VQProc_PVISC_VAP", 197, 1},        {"VQ_Eqn250", "VQProc_PCOPY1", 197, 1},
      {"VQ_Eqn252", "VQProc_PVISCCORR", 197, 1},        {"VQ_Eqn254", "VQProc_PCOPY1", 198, 1},
      {"VQ_Eqn264", "VQProc_PCOPY1", 198, 1},           {"VapHeatCapConP", "VQProc_PCP_MOL_VAP", 204, 1},
      {"VapHeatCapConV", "VQProc_PCV_MOL_VAP", 204, 1}, {"VQ_Eqn319", "VQProc_PLIMIT", 206, 0},
  };
  const std::pair<Sets, std::vector<std::string>> runs[] = {
      {{{"VISCCORR", "Yes"}}, kPurged},
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VISCCORR", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}}, kThree},
      {{{"VALIDPHASES", "Vapor-Only"}, {"VISCCORR", "Yes"}, {"INLETSTAGPRESSURE", "No"}}, kThree},
      {{{"VALIDPHASES", "Vapor-Only"}, {"VISCCORR", "Yes"}, {"PROPUSER_VAPVISC", "Yes"}}, kThree},
      {{{"VALIDPHASES", "Liquid-Only"}, {"VISCCORR", "Yes"}}, kThree},
  };
  std::map<std::string, std::set<int>> ids;
  std::map<std::string, int> made;
  for (const auto& [sets, components] : runs) {
    Hosted<VQ_PSV_BASE> h(PSV_BASEFactory(), Options(sets, components));
    ASSERT_EQ(h.Problems(), std::vector<std::string>{});
    const VQ_PSV_BASE& m = *h;
    for (const auto& e : m.Equations()) {
      auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation);
      const int group = e.equation->Group() - m.GroupBase();
      if (!call || group < kFirstGroup || group > kLastGroup) continue;
      const std::string& name = call->Name();
      SCOPED_TRACE(name);
      auto site = std::find_if(std::begin(sites), std::end(sites), [&](const auto& r) { return name == r.name; });
      ASSERT_NE(site, std::end(sites));
      EXPECT_EQ(ProcedureClass(*call), site->procedure);
      EXPECT_EQ(group, site->group);
      EXPECT_EQ(call->Flag(), site->flag);
      ids[name].insert(call->Id());
      ++made[name];
    }
  }
  EXPECT_EQ(made.size(), std::size(sites));
  EXPECT_EQ(made["VQ_Eqn264"], 2);  // the purge's two components other than N2
  std::set<int> all;
  for (const auto& [name, site] : ids) {
    EXPECT_EQ(site.size(), 1u) << name;
    all.insert(site.begin(), site.end());
  }
  EXPECT_EQ(all.size(), ids.size());
}

// The arguments a call hands over, as its equation shows them: the output, then the inputs that
// are variables (the copies of the purge fractions, one per component but N2; the molar weight
// over the block's list in its order).
TEST_F(PsvBasePorts, ProcedureArguments) {
  Hosted<VQ_PSV_BASE> h(PSV_BASEFactory(), Options({}, kPurged));
  ASSERT_EQ(h.Problems(), std::vector<std::string>{});
  VQ_PSV_BASE& m = *h;
  const struct {
    const char* name;
    int nth;
    std::vector<T> terms;
  } calls[] = {
      {"VQ_Eqn193", 0, {Var(m.SOLMODE)}},
      {"Molecular_weight_in", 0, {Var(m.MW), Var(m.Z("A")), Var(m.Z("N2")), Var(m.Z("B"))}},
      {"VQ_Eqn254", 0, {Var(m.P_PURGE), Var(m.P_OUT)}},
      {"VQ_Eqn264", 0, {Var(m.Z_PURGE("A")), Var(m.Z_TRACE("A"))}},
      {"VQ_Eqn264", 1, {Var(m.Z_PURGE("B")), Var(m.Z_TRACE("B"))}},
      {"VQ_Eqn319", 0, {Var(m.P_DROPABS), Var(m.P_DROP)}},
  };
  for (const auto& c : calls) {
    const VQ_RecordedEquation* e = FindEquation(m, c.name, c.nth);
    ASSERT_NE(e, nullptr) << c.name;
    std::vector<T> tokens = Tokens(m, e->begin, e->end);
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens.front().kind, VQ_Token::Proc) << c.name;
    EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), c.terms) << c.name;
  }
  EXPECT_EQ(FindEquation(m, "VQ_Eqn264", 2), nullptr);
}

// A block counted and built apart: its components, the user's options, the port lists set after
// the block's own, so that a test can break what the host would keep consistent.
struct Apart {
  Block block;
  Apart(const Sets& options, const std::vector<std::string>& components, bool reverse = false) {
    VQ_PSV_BASE& m = *block;
    m.ComponentList().SetComponents(components);
    UserOptions(m, options);
    if (!reverse) return;
    vq_runtime::VQ_UserAssignment user;
    VQ_Value on(true, 0u);
    (*m.GLOBALRFLOW).VALUE().Assign(&on);
    m.PDRIVEN.VALUE().Assign(&on);
  }
  VQ_PSV_BASE& operator*() { return *block; }
};

// The ports' lists, set apart from the block's as a host might leave them.
void PortLists(VQ_PSV_BASE& m, const std::vector<std::string>& feed, const std::vector<std::string>& product) {
  m.IN_F.ComponentList().SetComponents(feed);
  m.OUT_P.ComponentList().SetComponents(product);
  m.IN_F.SetDims();
  m.OUT_P.SetDims();
}

// Ports whose lists meet the block's in different numbers give the flow direction's branches
// 8 + 2 n_in + n_out and 8 + n_in + 2 n_out equations: both passes fail naming the block.
TEST_F(PsvBasePorts, BranchesOfDifferentLengths) {
  Apart a({}, kThree, true);
  VQ_PSV_BASE& m = *a;
  AssignOnly(m);
  PortLists(m, {"A"}, kThree);
  const char* message = "the blocks of VQ_If9 hold 13 and 15 equations";
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, message)) << ::testing::PrintToString(m.Errors());
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, message)) << ::testing::PrintToString(m.Errors());
  // Without reverse flow the same lists only shorten the plain ties.
  Apart plain({}, kThree);
  VQ_PSV_BASE& p = *plain;
  AssignOnly(p);
  PortLists(p, {"A"}, kThree);
  const int counted = p.SetUpEquations();
  EXPECT_GT(counted, 0) << ::testing::PrintToString(p.Errors());
  EXPECT_EQ(BuildOnly(p), counted);
}

// INLETSTAGPRESSURE neither "Yes" nor "No" (changed after the assignments, or a text the host let
// through) reaches the Simpson variant's ties while FHEMS_STAG has no element: both passes fail
// naming it, where the rows over its component list would otherwise tie nothing and leave P0 free.
TEST_F(PsvBasePorts, StagnationVariantThatDoesNotExist) {
  Apart a({{"STAGCALC", "Ideal HEM (Simpson)"}}, kThree);
  VQ_PSV_BASE& m = *a;
  AssignOnly(m);
  ASSERT_EQ(m.FHEMS_STAG.Size(), 0);
  m.INLETSTAGPRESSURE.SetCurrentValue("Maybe");
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "FHEMS_STAG(1)")) << ::testing::PrintToString(m.Errors());
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, "FHEMS_STAG(1)")) << ::testing::PrintToString(m.Errors());
  // With "No" the element is there and the same statements build.
  Apart b({{"INLETSTAGPRESSURE", "No"}, {"STAGCALC", "Ideal HEM (Simpson)"}}, kThree);
  VQ_PSV_BASE& n = *b;
  AssignOnly(n);
  ASSERT_EQ(n.FHEMS_STAG.Size(), 1);
  const int counted = n.SetUpEquations();
  EXPECT_GT(counted, 0) << ::testing::PrintToString(n.Errors());
  EXPECT_EQ(BuildOnly(n), counted);
  EXPECT_TRUE(Built(n, "VQ_Eqn300"));
}

TEST_F(PsvBasePorts, AProcedureObjectThatCannotBeAllocated) {
  Block block;
  ExpectOnlyBuildingNeedsTheHeap(*block, "VQ_Eqn193");
}

// The driver shows both flow-direction blocks under reverse flow, and the plain ties, the capped
// ratio and the limit's call without it.
TEST_F(PsvBasePorts, Driver) {
  const struct {
    const char* args;
    std::vector<std::string> labels;
    std::vector<std::string> present, absent;
  } runs[] = {
      {"--set GLOBALRFLOW=true --set PDRIVEN=true", {"VQ_If9", "VQ_If48"},
       {"VQ_Eqn194", "VQ_Eqn215", "VQ_Eqn275", "VQ_Eqn313", "VQ_Eqn318"}, {"VQ_Eqn216", "VQ_Eqn319"}},
      {"--set GLOBALRFLOW=true", {}, {"VQ_Eqn216", "VQ_Eqn314", "VQ_Eqn319", "VQ_Eqn320"}, {"VQ_Eqn194", "VQ_Eqn275"}},
      {"", {}, {"VQ_Eqn193", "VQ_Eqn223", "VQ_Eqn262", "PressureDrop"}, {"VQ_Eqn205"}},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.args);
    DriverRun r = Driver(std::string("PSV_BASE --components WATER,N2 --json ") + run.args);
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    std::vector<std::string> labels;
    for (const auto& c : j["conditionals"]) {
      labels.push_back(c["label"].get<std::string>());
      EXPECT_EQ(c["condition"], nlohmann::json::parse(R"([{"op": 11}, {"var": "IN_F.P"}, {"var": "OUT_P.P"}])"));
    }
    EXPECT_EQ(labels, run.labels);
    std::set<std::string> names;
    for (const auto& e : j["equations"])
      if (e["model"] == "") names.insert(e["name"].get<std::string>());
    for (const auto& name : run.present) EXPECT_TRUE(names.count(name)) << name;
    for (const auto& name : run.absent) EXPECT_FALSE(names.count(name)) << name;
  }
}

}  // namespace psv_base_ports_test
}  // namespace
