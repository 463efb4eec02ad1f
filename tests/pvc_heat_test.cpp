// The PVC reactor's energy balance, heat transfer and jacket over the VCM fixture: the statements
// each heat-transfer mode builds with the impeller, baffle and jacket options, the feed sum of the
// energy balance against its helper, the procedure call sites, the impeller table's elements, and
// the stand-in's evaluation of the laminar-turbulent blend.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "models/polymer/pvc.h"
#include "polymer_support.h"
#include "pvc_fixture.h"

namespace {
namespace pvc_heat_test {

using namespace free_radical_support;
class PvcHeat : public LeakGuarded {};
using Sets = pvc_fixture::Sets;

RunOptions Vcm(const Sets& more = {}, std::vector<std::string> cooling = {"H2O"}) {
  RunOptions o = Options(pvc_fixture::Settings(more), pvc_fixture::kComponents);
  o.componentOptions = pvc_fixture::kOptions;
  o.componentLists = {{"Water", std::move(cooling)}};
  return o;
}

// The statement number of an equation of 199 to 253, its labels and call suffix read; 0 otherwise.
int HeatStatement(const std::string& name) {
  if (name == "D_E_eq") return 200;
  if (name == "E_eq") return 201;
  if (!name.starts_with("VQ_Eqn")) return 0;
  const int n = std::stoi(name.substr(6));
  return n >= 199 && n <= 253 ? n : 0;
}
std::vector<int> HeatStatements(const VQ_ModelType& m) {
  std::vector<int> out;
  for (const auto& e : m.Equations())
    if (const int n = HeatStatement(e.equation->Name())) out.push_back(n);
  return out;
}
// The statements from..to, in order.
std::vector<int> Span(int from, int to) {
  std::vector<int> out;
  for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Each mode with its options builds the statements its branch holds, in order, and the counting
// agrees with the building; the equation that follows the block sits in the same group.
TEST_F(PvcHeat, EachModeBuildsItsBranch) {
  const std::vector<int> balance = {200, 201};
  // The full model's reactor side without the impeller table and the baffles: 21 equations.
  const std::vector<int> fullReactor = Join({balance, {212, 215}, Span(216, 232)});
  const std::vector<int> instantaneous = Join({Span(233, 246), {249}, Span(250, 253)});
  const std::vector<int> fullCustom = Join({fullReactor, instantaneous});
  const struct {
    const char* label;
    Sets sets;
    std::vector<std::string> cooling;
    std::vector<int> built;
  } cases[] = {
      {"constant t", {{"HEATTRANSFERMODEL", "constant t"}}, {"H2O"}, {199}},
      {"default, duty only", {}, {"H2O"}, {200, 201, 202}},
      {"calc fmin", {{"HEATTRANSFERMODEL", "Calc Fmin"}}, {"H2O"}, Join({balance, Span(202, 208)})},
      {"calc fmin, two cooling components",
       {{"HEATTRANSFERMODEL", "CALC FMIN"}},
       {"H2O", "VCM"},
       Join({balance, Span(202, 206), {206, 207, 208}})},
      {"calc u, custom, no baffles, instantaneous", {{"HEATTRANSFERMODEL", "Calc U"}}, {"H2O"}, fullCustom},
      {"calc u in another case", {{"HEATTRANSFERMODEL", "calc u"}, {"IMPELLERTYPE", "custom"}}, {"H2O"}, fullCustom},
      {"calc u, two cooling components",
       {{"HEATTRANSFERMODEL", "Calc U"}},
       {"H2O", "VCM"},
       Join({fullReactor, Span(233, 246), {249}, Span(250, 252), {252, 253}})},
      {"calc u, anchor, baffles, dynamic jacket",
       {{"HEATTRANSFERMODEL", "Calc U"}, {"IMPELLERTYPE", "Anchor"}, {"BAFFLES", "yes"}, {"JACKETMODEL", "dynamic"}},
       {"H2O"},
       Join({balance, Span(209, 214), Span(216, 248), Span(250, 253)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<VQ_PVC> h(Vcm(c.sets, c.cooling));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(HeatStatements(*h), c.built);
    for (const auto& e : h->Equations()) {
      if (HeatStatement(e.equation->Name())) {
        EXPECT_EQ(e.equation->Group() - h->GroupBase(), 84);
      }
    }
  }
  // The counts of the two Parts: nine for "Calc Fmin" with one cooling component, 21 + 19 for
  // the full model, 20 in the jacket when it is dynamic.
  EXPECT_EQ(Join({balance, Span(202, 208)}).size(), 9u);
  EXPECT_EQ(fullReactor.size(), 21u);
  EXPECT_EQ(instantaneous.size(), 19u);
}

// A text outside the valid list, which the driver refuses, takes the other branch of each test:
// the full model with the table look-up and no baffles.
TEST_F(PvcHeat, ATextOutsideTheListBuildsTheFullModel) {
  for (const char* text : {"", "Isothermal"}) {
    SCOPED_TRACE(text);
    HostRun host(Traced(vq_frame::Create<VQ_PVC>()), Vcm({{"IMPELLERTYPE", "Paddle"}}));
    host.Assign();
    auto& m = static_cast<VQ_PVC&>(host.Top());
    m.HEATTRANSFERMODEL.SetCurrentValue(text);
    host.Count();
    host.Build();
    ASSERT_EQ(HostProblems(host), Texts{});
    EXPECT_EQ(HeatStatements(m), Join({{200, 201}, Span(209, 212), Span(215, 246), Span(249, 253)}));
  }
}

// The feed sum of "D_E_eq" is its helper's sum, over every connection (the set intersected with
// itself) and over none: an empty list, 44 then 0.
TEST_F(PvcHeat, EnergyBalanceSumsTheFeeds) {
  RunOptions o = Vcm();
  o.connections = {"IN_F(F1)", "IN_F(F2)"};
  Hosted<VQ_PVC> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(VariableTerms(*h, "D_E_eq").size(), 10u);  // six, and two for each connection
  for (unsigned seed : {1u, 2u}) {
    Randomise(*h, seed);
    ExpectSumsOfLists(*h, {{"Sigma263054984", h->Sigma263054984(), "D_E_eq", 0, 1}}, seed);
  }
  Hosted<VQ_PVC> alone(Vcm());
  ASSERT_EQ(alone.Problems(), Texts{});
  const VQ_RecordedEquation* e = FindEquation(*alone, "D_E_eq");
  ASSERT_NE(e, nullptr);
  const std::vector<T> tokens = Tokens(*alone, e->begin, e->end);
  ASSERT_GE(tokens.size(), 2u);
  EXPECT_EQ(std::vector<T>(tokens.end() - 2, tokens.end()), (std::vector<T>{Op(44), Op(0)}));
  EXPECT_EQ(alone->Sigma263054984(), 0.0);
}

// Each call of the range: its procedure class, the component list its object was made with, its
// group, identifier and flag, and the arguments its equation shows (the output first).
TEST_F(PvcHeat, ProcedureCallSites) {
  const struct {
    const char* mode;
    const char* name;
    const char* procedure;
    int id;
  } sites[] = {
      {"Calc Fmin", "VQ_Eqn207", "VQProc_PENTH_MOL_LIQ", 263730688},
      {"Calc Fmin", "VQ_Eqn208", "VQProc_PENTH_MOL_LIQ", 263731648},
      {"Calc U", "VQ_Eqn223", "VQProc_PVISC_LIQ", 263732928},
      {"Calc U", "VQ_Eqn227", "VQProc_PCP_MOL_LIQP", 263732032},
      {"Calc U", "VQ_Eqn230", "VQProc_PCOND_LIQ", 263733696},
      {"Calc U", "VQ_Eqn231", "VQProc_PVISC_LIQ", 263735104},
      {"Calc U", "VQ_Eqn232", "VQProc_PCOND_LIQ", 263734080},
      {"Calc U", "VQ_Eqn235", "VQProc_PDENS_MASS_LIQ", 263734784},
      {"Calc U", "VQ_Eqn236", "VQProc_PCP_MOL_LIQ", 263733824},
      {"Calc U", "VQ_Eqn243", "VQProc_PLIMIT", 263734272},
      {"Calc U", "VQ_Eqn250", "VQProc_PENTH_MOL_LIQ", 263735040},
  };
  for (const char* mode : {"Calc Fmin", "Calc U"}) {
    Hosted<VQ_PVC> h(Vcm({{"HEATTRANSFERMODEL", mode}}));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_PVC& m = *h;
    VQ_COMPONENTLISTNAME* own = &m.ComponentList();
    auto listOf = [&](const std::string& name) -> VQ_COMPONENTLISTNAME* {
      if (name == "VQ_Eqn243") return nullptr;
      if (name == "VQ_Eqn223" || name == "VQ_Eqn230") return own;
      if (name == "VQ_Eqn227") return &m.POLYNRTL;
      return &m.COOLING;
    };
    int seen = 0;
    for (const auto& e : m.Equations()) {
      auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation);
      if (!call || !HeatStatement(call->Name())) continue;
      SCOPED_TRACE(call->Name());
      auto site =
          std::find_if(std::begin(sites), std::end(sites), [&](const auto& r) { return call->Name() == r.name; });
      ASSERT_NE(site, std::end(sites));
      EXPECT_STREQ(site->mode, mode);
      EXPECT_EQ(VQ_Demangle(typeid(*call->Procedure())), site->procedure);
      EXPECT_EQ(call->Procedure()->ComponentListName(), listOf(call->Name()));
      EXPECT_EQ(call->Group() - m.GroupBase(), 84);
      EXPECT_EQ(call->Id(), site->id);
      EXPECT_EQ(call->Flag(), 0);
      ++seen;
    }
    EXPECT_EQ(seen, std::string(mode) == "Calc U" ? 9 : 2);
  }
  Hosted<VQ_PVC> h(Vcm({{"HEATTRANSFERMODEL", "Calc Fmin"}}));
  VQ_PVC& m = *h;
  const struct {
    const char* name;
    std::vector<T> terms;
  } calls[] = {
      {"VQ_Eqn207", {Var(m.OUT_J.H), Var(m.OUT_J.T), Var(m.OUT_J.P), Var(m.OUT_J.Z("H2O"))}},
      // TCOLD, fixed, is no solver variable: the equation does not show it.
      {"VQ_Eqn208", {Var(m.IN_J.H), Var(m.OUT_J.P), Var(m.OUT_J.Z("H2O"))}},
  };
  ASSERT_FALSE(m.TCOLD.IsSolverVariable());
  for (const auto& c : calls) {
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    ASSERT_NE(e, nullptr) << c.name;
    const std::vector<T> tokens = Tokens(m, e->begin, e->end);
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), c.terms) << c.name;
  }
}

// A table impeller ties each coefficient to that impeller's element of its table; a text that
// names no element fails both passes naming it, and builds no coefficient.
TEST_F(PvcHeat, ImpellerCoefficientsFromTheTable) {
  Hosted<VQ_PVC> h(Vcm({{"HEATTRANSFERMODEL", "Calc U"}, {"IMPELLERTYPE", "anchor"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  const struct {
    const char* name;
    VQ_VarParam& coefficient;
    VQ_VarParam& element;
  } rows[] = {{"VQ_Eqn209", m.FIMP, m.DBFIMP("Anchor")},
              {"VQ_Eqn210", m.AIMP, m.DBAIMP("Anchor")},
              {"VQ_Eqn211", m.BIMP, m.DBBIMP("Anchor")}};
  for (const auto& r : rows) {
    const VQ_RecordedEquation* e = FindEquation(m, r.name);
    ASSERT_NE(e, nullptr) << r.name;
    EXPECT_EQ(Tokens(m, e->begin, e->end), (std::vector<T>{Op(20), Var(r.coefficient), Var(r.element)})) << r.name;
  }
  HostRun host(Traced(vq_frame::Create<VQ_PVC>()), Vcm({{"HEATTRANSFERMODEL", "Calc U"}, {"IMPELLERTYPE", "Paddle"}}));
  host.Assign();
  auto& odd = static_cast<VQ_PVC&>(host.Top());
  odd.IMPELLERTYPE.SetCurrentValue("Propeller");
  host.Count();
  EXPECT_LT(host.TopDriven().counted, 0);
  EXPECT_TRUE(ErrorMentions(odd, "Propeller")) << ::testing::PrintToString(odd.Errors());
  EXPECT_EQ(FindEquation(odd, "VQ_Eqn209"), nullptr);
}

// The residual of the call or equation of that name on the current values.
double Residual(VQ_PVC& m, const char* name) {
  for (const auto& e : m.Equations()) {
    if (e.equation->Name() != name) continue;
    if (auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) {
      double r = 0.0;
      int i = 0;
      EXPECT_EQ(call->Procedure()->Residuals(&r, i), 0) << name;
      return r;
    }
    const VQ_Evaluation v = VQ_EvaluateEquation(m, name);
    EXPECT_TRUE(v.reports.empty()) << ::testing::PrintToString(v.reports);
    return v.value;
  }
  ADD_FAILURE() << name << " not built";
  return std::nan("");
}

// The blend weight through the stand-in: the limit call takes RE_J into the band, the cosine of
// "VQ_Eqn244" (scaled by RE_MIN) gives 0 at RE_MIN, 0.5 at RE_MIN (1 + pi / 2) and 1 from RE_MAX
// on, and "VQ_Eqn242" then gives the laminar or the turbulent Nusselt number.
TEST_F(PvcHeat, LaminarTurbulentBlend) {
  Hosted<VQ_PVC> h(Vcm({{"HEATTRANSFERMODEL", "Calc U"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  const double low = m.RE_MIN.v();
  ASSERT_EQ(low, 2100.0);
  ASSERT_NEAR(m.RE_MAX.v(), low * (m.PI.v() + 1.0), 1e-9);
  const double pi = std::numbers::pi;
  const struct {
    double reynolds, limited, weight;
  } cases[] = {
      {1000.0, low, 0.0},
      {low, low, 0.0},
      {low * (1.0 + pi / 2.0), low * (1.0 + pi / 2.0), 0.5},
      {50000.0, m.RE_MAX.v(), 1.0},
  };
  m.NUL_J.SetCurrentValue(4.0);
  m.NUT_J.SetCurrentValue(90.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reynolds);
    m.RE_J.SetCurrentValue(c.reynolds);
    m.RE_.SetCurrentValue(0.0);
    const double limited = -Residual(m, "VQ_Eqn243");  // the output still at 0
    EXPECT_NEAR(limited, c.limited, 1e-9);
    m.RE_.SetCurrentValue(limited);
    m.AV.SetCurrentValue(0.0);
    const double weight = -Residual(m, "VQ_Eqn244");
    EXPECT_NEAR(weight, c.weight, 1e-6);
    m.AV.SetCurrentValue(weight);
    m.NU_J.SetCurrentValue(0.0);
    EXPECT_NEAR(-Residual(m, "VQ_Eqn242"), 4.0 + weight * (90.0 - 4.0), 1e-6);
  }
  // Unguarded divisions give inf or NaN, reported, never a trap.
  m.NJACKETS.SetCurrentValue(0.0);
  const VQ_Evaluation v = VQ_EvaluateEquation(m, "VQ_Eqn234");
  EXPECT_FALSE(v.finite());
  EXPECT_FALSE(v.reports.empty());
}

}  // namespace pvc_heat_test
}  // namespace
