// The PVC reactor's energy balance, heat transfer and jacket over the VCM fixture: the statements
// each heat-transfer mode builds with the impeller, baffle and jacket options, the feed sum of the
// energy balance against its helper, the procedure call sites, the impeller table's elements, and
// the stand-in's evaluation of the laminar-turbulent blend.
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/pvc.h"
#include "notation.h"
#include "polymer_support.h"
#include "pvc_fixture.h"
#include "relief_cases.h"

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

// The streams as the statements write them, operands in their order and nothing folded; the
// derivative and the feed list by their tokens.
TEST_F(PvcHeat, Streams) {
  Hosted<VQ_PVC> held(Vcm({{"HEATTRANSFERMODEL", "Constant T"}}));
  ASSERT_EQ(held.Problems(), Texts{});
  ExpectFormulas(*held, {{"VQ_Eqn199", "T_J = T"}});

  RunOptions o = Vcm({{"HEATTRANSFERMODEL", "Calc Fmin"}});
  o.connections = {"IN_F(F1)"};
  Hosted<VQ_PVC> fmin(o);
  ASSERT_EQ(fmin.Problems(), Texts{});
  VQ_PVC& f = *fmin;
  auto& feed = f.IN_F.CONNECTION("F1");
  const VQ_RecordedEquation* e = FindEquation(f, "D_E_eq");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(f, e->begin, e->end),
            (std::vector<T>{Op(EOP_ADD), Var(f.E.DERIVATIVE()), Op(EOP_ADD), Op(EOP_MUL), Var(f.OUT_L.F),
                            Var(f.OUT_L.H), Op(EOP_SUB), Op(EOP_MUL), Var(f.OUT_V.F), Var(f.HV), Op(EOP_ADD), Var(f.Q),
                            Op(EOP_SIGMA), Op(EOP_MUL), Var(feed.F), Var(feed.H), Op(0)}));
  ExpectFormulas(
      f, {
             {"E_eq", "E + ((0.0001 * (P * V)) - (((MV * HV) + (ML1 * HL1)) + ((ML2 * HL2) + (MLP * HLP)))) = 0"},
             {"VQ_Eqn202", "T_J = T"},
             {"VQ_Eqn203", "(QMAX / ((FMIN / MW_WATER) + EPS)) + (OUT_J.H - IN_J.H) = 0"},
             {"VQ_Eqn204", "OUT_J.T = TCOLD + TAPPROACH"},
             {"VQ_Eqn205", "-1.0 + OUT_J.P = 0"},
             {"VQ_Eqn206", "-1.0 + OUT_J.Z(\"H2O\") = 0"},
         });

  Hosted<VQ_PVC> full(Vcm(
      {{"HEATTRANSFERMODEL", "Calc U"}, {"IMPELLERTYPE", "Anchor"}, {"BAFFLES", "Yes"}, {"JACKETMODEL", "Dynamic"}}));
  ASSERT_EQ(full.Problems(), Texts{});
  VQ_PVC& m = *full;
  ExpectFormulas(
      m,
      {
          {"VQ_Eqn212", "Q_J = (((U_J * AMAX_J) * (KW_TO_GJ_HR * VSLURRY)) / V) * (OUT_J.T - T)"},
          {"VQ_Eqn213", "Q_B = (U_B * A_B) * (T_B - T)"},
          {"VQ_Eqn214", "Q = Q_J + Q_B"},
          {"VQ_Eqn216",
           "U_J = 1.0 / (((1 / H_R) + (1 / H_J)) + ((((1000.0 * L_J) / K_J) + ((1000.0 * L_PVC) / K_PVC)) + (1 / "
           "H_FJ)))"},
          {"VQ_Eqn217", "0.0001 * NU_R = 0.0001 * ((FIMP * (RE_R ^ AIMP)) * (PR_R ^ BIMP))"},
          {"VQ_Eqn218", "H_R = (0.001 * (NU_R * K_MIX)) / D"},
          {"VQ_Eqn219",
           "1e-06 * RE_R = (1.6666666666666667e-08 * ((square(DIMP) * RPM) * DENS_MIX)) / (0.001 * VIS_MIX)"},
          {"VQ_Eqn220", "0.001 * DENS_MIX = (0.001 * MSLURRY) / VSLURRY"},
          {"VQ_Eqn221", "MWMIX = MSLURRY / ((ML1 + ML2) + MLP)"},
          {"VQ_Eqn222", "1 = (((ML1 * MWL1) + (ML2 * MWL2)) + (MLP * MWP)) / MSLURRY"},
          {"VQ_Eqn224", "VIS_MIX = VIS_WATER * (1 + ((2.5 * PHI) + (7.54 * square(PHI))))"},
          {"VQ_Eqn225", "PHI = VP / VSLURRY"},
          {"VQ_Eqn226", "PR_R = ((CP_MIX / MWMIX) * VIS_MIX) / K_MIX"},
          {"VQ_Eqn228",
           "K_MIX = (K_W * (((2 * K_W) + K_PVC) - (2 * (PHI * (K_W - K_PVC))))) / (((2 * K_W) + K_PVC) + (PHI * (K_W - "
           "K_PVC)))"},
          {"VQ_Eqn229", "-0.164 + K_PVC = 0"},
          {"VQ_Eqn233", "DEQ_J = DPIPE_J / sqrt(2.0)"},
          {"VQ_Eqn234",
           "0.001 * VEL_J = (((0.001 * (OUT_J.F * MW_WATER)) / DENS_J) / NJACKETS) / (0.25 * (PI * square(DEQ_J)))"},
          {"VQ_Eqn237", "1e-06 * RE_J = (2.7777777777777777e-10 * ((DEQ_J * VEL_J) * DENS_J)) / (0.001 * VIS_J)"},
          {"VQ_Eqn238", "PR_J = ((CP_J / MW_WATER) * VIS_J) / KW_J"},
          {"VQ_Eqn239", "0.001 * GZ_J = (0.001 * ((RE_J * PR_J) * DEQ_J)) / LPIPE_J"},
          {"VQ_Eqn240", "NUL_J = 3.66 + ((0.085 * GZ_J) / (1 + (0.047 * (GZ_J ^ 0.6666666666666666))))"},
          {"VQ_Eqn241", "0.001 * NUT_J = 2.3e-05 * ((RE_J ^ 0.8) * (PR_J ^ 0.3333333333333333))"},
          {"VQ_Eqn242", "NU_J = ((1 - AV) * NUL_J) + (AV * NUT_J)"},
          {"VQ_Eqn244", "AV = 0.5 * (1 - cos((RE_ - RE_MIN) / RE_MIN))"},
          {"VQ_Eqn245", "H_J = (0.001 * (NU_J * KW_J)) / DEQ_J"},
          {"VQ_Eqn246", "T_J = OUT_J.T"},
          {"VQ_Eqn248", "E_J = ((VOL_J * DENS_J) / MW_WATER) * OUT_J.H"},
          {"VQ_Eqn251", "OUT_J.F = IN_J.F"},
          {"VQ_Eqn252", "-1.0 + OUT_J.Z(\"H2O\") = 0"},
          {"VQ_Eqn253", "OUT_J.P = IN_J.P"},
      });
  e = FindEquation(m, "VQ_Eqn247");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(EOP_ADD), Var(m.E_J.DERIVATIVE()), Op(EOP_ADD), Var(m.Q_J), Op(EOP_SUB), Op(EOP_MUL),
                            Var(m.OUT_J.F), Var(m.OUT_J.H), Op(EOP_MUL), Var(m.IN_J.F), Var(m.IN_J.H)}));

  Hosted<VQ_PVC> plain(Vcm({{"HEATTRANSFERMODEL", "Calc U"}}));
  ASSERT_EQ(plain.Problems(), Texts{});
  ExpectFormulas(*plain,
                 {{"VQ_Eqn215", "Q = Q_J"}, {"VQ_Eqn249", "Q_J + ((OUT_J.F * OUT_J.H) - (IN_J.F * IN_J.H)) = 0"}});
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
      EXPECT_EQ(ProcedureClass(*call), site->procedure);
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

// A build that cannot have a call's object stops with one negative result naming the call and
// leaks nothing, whichever call of the range it is.
TEST_F(PvcHeat, ACallWithoutItsObjectStopsTheBuild) {
  std::set<std::string> without;
  for (const char* mode : {"Calc Fmin", "Calc U"}) {
    Hosted<VQ_PVC> h(Vcm({{"HEATTRANSFERMODEL", mode}}));
    ASSERT_EQ(h.Problems(), Texts{});
    bool complete = false;
    for (const std::string& name : CallsWithoutMemory(*h, complete))
      if (HeatStatement(name)) without.insert(name);
    EXPECT_TRUE(complete) << mode;
  }
  EXPECT_EQ(without,
            (std::set<std::string>{"VQ_Eqn207", "VQ_Eqn208", "VQ_Eqn223", "VQ_Eqn227", "VQ_Eqn230", "VQ_Eqn231",
                                   "VQ_Eqn232", "VQ_Eqn235", "VQ_Eqn236", "VQ_Eqn243", "VQ_Eqn250"}));
}

// The driver builds the fixture in each mode and exits 0.
TEST_F(PvcHeat, TheDriverBuildsEachMode) {
  std::string fixture = "PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O";
  for (const auto& [name, value] : pvc_fixture::kOptions) fixture += " --component-option '" + name + "=" + value + "'";
  for (const auto& [path, value] : pvc_fixture::Settings()) fixture += " --set '" + path + "=" + value + "'";
  for (const char* mode : {"Constant T", "Duty Only", "Calc Fmin", "Calc U"}) {
    const DriverRun run = Driver(fixture + " --set 'HEATTRANSFERMODEL=" + mode + "' --set JACKETMODEL=Dynamic");
    EXPECT_EQ(run.status, 0) << mode << ": " << run.err;
    EXPECT_NE(run.out.find(std::string(mode) == "Constant T" ? "VQ_Eqn199" : "D_E_eq"), std::string::npos) << mode;
  }
}

}  // namespace pvc_heat_test
}  // namespace
