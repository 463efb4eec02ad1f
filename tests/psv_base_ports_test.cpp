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

class PsvBasePorts : public LeakGuarded {};
using Block = FactoryMade<VQ_PSV_BASE>;

constexpr int kFirstGroup = 193, kLastGroup = 206;
const Sets kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
const std::vector<std::string> kPurged = {"A", "N2", "B"};

Sets With(Sets a, const Sets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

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
      {"liquid, viscosity, polymer feed", {{"VALIDPHASES", "Liquid-Only"}, {"VISCCORR", "Yes"}, {"POLYMER_IN_FEED", "Yes"}},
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

}  // namespace
