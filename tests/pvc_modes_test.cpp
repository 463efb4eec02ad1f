// The PVC reactor's mode switch over the VCM fixture: which statements of the initialisation
// branch and of the dynamic model's balances and vent each option builds, their forms as emitted,
// the procedure calls with their rows, the sums against the lists they share, and the calls whose
// procedure object cannot be had.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kelbrin_procedures.h"
#include "models/polymer/pvc.h"
#include "polymer_support.h"
#include "pvc_fixture.h"

namespace {
namespace pvc_modes_test {

class PvcModes : public LeakGuarded {};

using free_radical_support::At;
using free_radical_support::ExpectSumsOfLists;
using free_radical_support::Randomise;
using Sets = pvc_fixture::Sets;
using Texts = std::vector<std::string>;
constexpr int kModeGroup = 84;

RunOptions Vcm(const Sets& more = {}, const Texts& connections = {}) {
  RunOptions o = Options(pvc_fixture::Settings(more), pvc_fixture::kComponents);
  o.componentOptions = pvc_fixture::kOptions;
  o.componentLists = pvc_fixture::kLists;
  o.connections = connections;
  return o;
}

// How often each name was built in the mode switch's group; every equation of the reactor past
// statement 113 is in it.
std::map<std::string, int> BuiltInModeGroup(const VQ_PVC& m) {
  std::map<std::string, int> out;
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - m.GroupBase();
    if (g == kModeGroup) ++out[e.equation->Name()];
    else EXPECT_LT(g, kModeGroup) << e.equation->Name();
  }
  return out;
}

// A run without problems that builds each name so often in the mode switch's group, and none of
// the absent ones.
void ExpectBuilt(const RunOptions& o, const std::map<std::string, int>& times, const Texts& absent) {
  Hosted<VQ_PVC> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  const auto built = BuiltInModeGroup(*h);
  for (const auto& [name, n] : times) EXPECT_EQ(built.count(name) ? built.at(name) : 0, n) << name;
  for (const std::string& name : absent) EXPECT_EQ(built.count(name), 0u) << name;
}

// The variable and parameter terms of the nth equation of that name: what its counting announced.
int Terms(const VQ_PVC& m, const std::string& name, int nth = 0) {
  int n = 0;
  for (const std::string& t : Stream(m, name, nth)) n += t.rfind("op", 0) != 0 && t[0] != 'r' && t[0] != 'i';
  return n;
}

// The fixture: five components, PVC the polymer, VCM the monomer, SEG the one segment.
TEST_F(PvcModes, TheOptionsChooseTheStatementsOfTheModeSwitch) {
  struct Case {
    const char* label;
    Sets sets;
    Texts connections;
    std::map<std::string, int> built;
    Texts absent;
  };
  const Texts initial = {"VQ_Eqn114", "Initz", "initOutLz", "Mlp_eq", "sigmaxp_eq", "VQ_Eqn160"};
  const Texts dynamic = {"VQ_Eqn166", "VQ_Eqn167", "OutVT_eq", "D_MC_eq", "Mc_eq", "Beta_pr", "xma_eq"};
  const Case cases[] = {
      {"the dynamic model by default",
       {},
       {},
       {{"VQ_Eqn166", 1}, {"OutVT_eq", 1}, {"VQ_Eqn169", 5}, {"VQ_Eqn171", 1}, {"D_MC_eq", 5}, {"Mc_eq", 5},
        {"Beta_pr", 1}, {"Vp_eq", 1}, {"OutLz_eq", 5}, {"OutLh_eq", 1}, {"VQ_Eqn190", 1}, {"Mca_eq", 5},
        {"xma_eq", 5}},
       Join({initial, {"VQ_Eqn167", "VQ_Eqn191", "VQ_Eqn192", "VQ_Eqn193", "VQ_Eqn194"}})},
      {"initialisation, in lower case",
       {{"INIT_MODE", "yes"}},
       {},
       // The flash's 20 outputs: P, Y, X1 and X2 of five components, LF2 and three enthalpies.
       {{"VQ_Eqn114", 1}, {"VQ_Eqn115", 1}, {"VQ_Eqn117", 20}, {"VQ_Eqn118", 4}, {"VQ_Eqn119", 4},
        {"VQ_Eqn122", 5}, {"VQ_Eqn125", 1}, {"Initz", 4}, {"VQ_Eqn127", 1}, {"initrhol2", 1}, {"initRhov", 1},
        {"initOutLz", 5}, {"VQ_Eqn147", 1}, {"VQ_Eqn148", 1}, {"VQ_Eqn154", 1}, {"Mlp_eq", 1}, {"Vp_eq", 1},
        {"VQ_Eqn160", 4}, {"VQ_Eqn162", 3}, {"VQ_Eqn163", 1}, {"sigmaxp_eq", 1}},
       Join({dynamic, {"VQ_Eqn116", "VQ_Eqn161", "VQ_Eqn165", "VQ_Eqn190"}})},
      {"initialisation by composition, partition and calculated activity",
       {{"INIT_MODE", "YES"}, {"CHARGESPEC", "Composition"}, {"FLORYCHI", "Partition"}, {"ALPHA", "Calculated"}},
       {},
       {{"VQ_Eqn116", 1}, {"VQ_Eqn161", 4}, {"VQ_Eqn165", 1}, {"sigmaxp_eq", 1}},
       Join({dynamic, {"VQ_Eqn115", "VQ_Eqn162", "VQ_Eqn163"}})},
      {"initialisation with a fixed chi",
       {{"INIT_MODE", "Yes"}, {"FLORYCHI", "Fixed"}, {"ALPHA", "fixed"}},
       {},
       {{"VQ_Eqn162", 3}, {"VQ_Eqn163", 1}},
       {"VQ_Eqn161", "VQ_Eqn165"}},
      {"the dynamic model by composition",
       {{"INIT_MODE", "No"}, {"CHARGESPEC", "composition"}},
       {},
       {{"VQ_Eqn167", 1}, {"D_MC_eq", 5}},
       Join({initial, {"VQ_Eqn166"}})},
      {"a valve without reverse flow",
       {{"REVERSE_VENT", "No"}},
       {},
       {{"VQ_Eqn191", 1}, {"VQ_Eqn192", 1}, {"VQ_Eqn193", 1}},
       {"VQ_Eqn190", "VQ_Eqn194"}},
      {"no valve, whatever the reverse flow",
       {{"VENT_VALVE", "No"}, {"REVERSE_VENT", "No"}},
       {},
       {{"VQ_Eqn194", 1}},
       {"VQ_Eqn190", "VQ_Eqn191", "VQ_Eqn192", "VQ_Eqn193"}},
      {"two feeds", {}, {"IN_F(A)", "IN_F(B)"}, {{"D_MC_eq", 5}, {"VQ_Eqn190", 1}}, initial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ExpectBuilt(Vcm(c.sets, c.connections), c.built, c.absent);
  }
}

// Three components, VCM, the polymer and its segment: the differences leave the monomer and the
// segment; the Flory-Huggins relation takes the monomer, the partition the segment.
TEST_F(PvcModes, TheInitialisationOfThreeComponentsWithOnePolymer) {
  const struct {
    const char* florychi;
    std::map<std::string, int> built;
    Texts absent;
  } cases[] = {
      {"Correlation",
       {{"VQ_Eqn118", 2}, {"VQ_Eqn119", 2}, {"VQ_Eqn160", 2}, {"VQ_Eqn162", 1}, {"VQ_Eqn163", 1}, {"Initz", 2},
        {"Mlp_eq", 1}, {"VQ_Eqn165", 1}},
       {"VQ_Eqn161"}},
      {"Partition", {{"VQ_Eqn161", 2}, {"VQ_Eqn160", 2}}, {"VQ_Eqn162", "VQ_Eqn163"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.florychi);
    Sets sets;
    for (const auto& x : pvc_fixture::Settings({{"INIT_MODE", "Yes"}, {"FLORYCHI", c.florychi}, {"ALPHA", "Calculated"}}))
      if (x.first != "INITIATOR(1)") sets.push_back(x);
    RunOptions o = Options(sets, {"VCM", "PVC", "SEG"});
    o.componentOptions = pvc_fixture::kOptions;
    o.componentLists = pvc_fixture::kLists;
    ExpectBuilt(o, c.built, c.absent);
  }
}

// The component balance counts 8 terms and twice one per feed; a feed's list of its own is read
// where it holds the component.
TEST_F(PvcModes, TheComponentBalanceTakesEachFeedsFlowAndComposition) {
  const struct {
    Texts connections;
    int terms;
  } cases[] = {{{}, 8}, {{"IN_F(A)"}, 10}, {{"IN_F(A)", "IN_F(B)"}, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connections.size());
    Hosted<VQ_PVC> h(Vcm({}, c.connections));
    ASSERT_EQ(h.Problems(), Texts{});
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Terms(*h, "D_MC_eq", k), c.terms) << k;
  }
  // Without a feed the list is empty: its code followed at once by its end.
  Hosted<VQ_PVC> h(Vcm());
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Stream(*h, "D_MC_eq"),
            (Texts{"op20", "op22", "", "SC_MC(VCM)", "op22", "op19", "op20", "op20", "op44", "op0", "op21",
                   "OUT_V.F", "Y(VCM)", "op21", "OUT_L.F", "OUT_L.Z(VCM)", "RATES(VCM)",
                   "SC_MC(VCM)"}));
  // The accumulation is the derivative of the component's holdup.
  const VQ_Token& accumulation = h->Tokens()[FindEquation(*h, "D_MC_eq")->begin + 2];
  ASSERT_EQ(accumulation.kind, VQ_Token::Var);
  auto& term = *const_cast<VQ_VarParam*>(static_cast<const VQ_VarParam*>(accumulation.p));
  ASSERT_EQ(term.Kind(), VQ_VarParam::TermKind::Derivative);
  EXPECT_EQ(&static_cast<VQ_Derivative&>(term).Of(), &h->MC("VCM"));
}

// The forms as the model states them: the factors and the constants as written, an integer 1 in
// the Flory-Huggins relation, the zero forms.
TEST_F(PvcModes, TheStatementsKeepTheirFactorsAndConstants) {
  Hosted<VQ_PVC> dynamic(Vcm());
  ASSERT_EQ(dynamic.Problems(), Texts{});
  EXPECT_EQ(Stream(*dynamic, "Vp_eq"), (Texts{"op20", "op22", "op21", "r1000", "MLP", "RHOLP", "op21", "r1000",
                                              "VP"}));
  EXPECT_EQ(Stream(*dynamic, "Mc_eq"),
            (Texts{"op20", "op22", "MC(VCM)", "SC_MC(VCM)", "op22", "op19", "op19", "op21", "MV",
                   "Y(VCM)", "op21", "ML1", "X1(VCM)", "op19", "op21", "ML2", "X2(VCM)", "op21",
                   "MLP", "XP(VCM)", "SC_MC(VCM)"}));
  EXPECT_EQ(Stream(*dynamic, "VQ_Eqn171"), (Texts{"op19", "r-1", "OUT_V.FRAC"}));
  Hosted<VQ_PVC> init(Vcm({{"INIT_MODE", "Yes"}}));
  ASSERT_EQ(init.Problems(), Texts{});
  const VQ_PVC& m = *init;
  EXPECT_EQ(Stream(m, "VQ_Eqn147"), (Texts{"op20", "op21", "r99999.999999999985", "op21", "op21", "POLSCALES(SFLOW)",
                                           "MSG(SEG,SFLOW)", "MWSEG", "SFRAC(SEG)"}));
  EXPECT_EQ(Stream(m, "VQ_Eqn151"), (Texts{"op20", "ZMOMC", "op21", "r99999999.999999985", "op21",
                                           "POLSCALES(ZMOM)", "MSC(ZMOM)"}));
  EXPECT_EQ(Stream(m, "VQ_Eqn163"),
            (Texts{"op20", "op37", "op22", "op22", "op21", "Y(VCM)", "P", "PSAT(VCM)", "op20", "i1",
                   "PHIP", "op19", "PHIP", "op21", "CHI(VCM)", "op40", "PHIP"}));
  EXPECT_EQ(Stream(m, "VQ_Eqn127"), (Texts{"op1", "Z(PVC)"}));
  EXPECT_EQ(Stream(m, "VQ_Eqn144"), (Texts{"op19", "r-1000", "DPN"}));
  // 147 and 148 share the loop over the segments.
  Texts order;
  for (const auto& e : m.Equations())
    if (e.equation->Name() == "VQ_Eqn147" || e.equation->Name() == "VQ_Eqn148") order.push_back(e.equation->Name());
  EXPECT_EQ(order, (Texts{"VQ_Eqn147", "VQ_Eqn148"}));
}

// Each call's row: its routine, mode integer, identifier and group; the limit's bounds are
// constants, the flash alone has the mode 100.
TEST_F(PvcModes, TheCallsTakeTheirRows) {
  struct Row {
    const char* name;
    const char* routine;
    int mode, id;
  };
  const Row initial[] = {{"VQ_Eqn117", "WV55IF_spflash3tv", 100, 262550928},
                         {"VQ_Eqn123", "WV55IF_spmolweight", 0, 262550544},
                         {"VQ_Eqn124", "WV55IF_spmolweight", 0, 141776288},
                         {"VQ_Eqn125", "WV55IF_spmolweight", 0, 263723712},
                         {"initrhol2", "WV55IF_spdensl", 0, 263723904},
                         {"initRhov", "WV55IF_spdensmv", 0, 263724032}};
  const Row dynamic[] = {{"Beta_pr", "WV55IF_spdivi", 20, 263728064}, {"VQ_Eqn192", "WV55IF_splimit", 0, 263731072}};
  auto check = [](const VQ_PVC& m, const Row& r) {
    SCOPED_TRACE(r.name);
    const VQ_RecordedEquation* e = FindEquation(m, r.name);
    ASSERT_NE(e, nullptr);
    auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
    ASSERT_NE(call, nullptr);
    EXPECT_STREQ(call->Procedure()->ProcedureName(), r.routine);
    EXPECT_EQ(call->Procedure()->Mode(), r.mode);
    EXPECT_EQ(call->Id(), r.id);
    EXPECT_EQ(call->Flag(), 0);
    EXPECT_EQ(e->equation->Group() - m.GroupBase(), kModeGroup);
  };
  Hosted<VQ_PVC> init(Vcm({{"INIT_MODE", "Yes"}}));
  ASSERT_EQ(init.Problems(), Texts{});
  for (const Row& r : initial) check(*init, r);
  // The flash takes T, VF, the five Z and RIGOR; the molar weights the five fractions.
  auto inputs = [](const VQ_PVC& m, const char* name) {
    return dynamic_cast<const VQ_ProcedureEquationType*>(FindEquation(m, name)->equation)->Procedure()->InputElements();
  };
  EXPECT_EQ(inputs(*init, "VQ_Eqn117"), 8);
  EXPECT_EQ(inputs(*init, "VQ_Eqn123"), 5);
  EXPECT_EQ(inputs(*init, "initRhov"), 7);
  Hosted<VQ_PVC> vent(Vcm({{"REVERSE_VENT", "No"}}));
  ASSERT_EQ(vent.Problems(), Texts{});
  for (const Row& r : dynamic) check(*vent, r);
  auto* limit = dynamic_cast<const VQProc_PLIMIT*>(
      dynamic_cast<const VQ_ProcedureEquationType*>(FindEquation(*vent, "VQ_Eqn192")->equation)->Procedure());
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->InputElements(), 1);  // PDROPR; the bounds are constants
  EXPECT_EQ(limit->GetRealArg(1), 0.0);
  EXPECT_EQ(limit->GetRealArg(2), 10.0);
  EXPECT_EQ(limit->OutputVar(0), &vent->PDROP);
  auto* divide = dynamic_cast<const VQ_ProcedureEquationType*>(FindEquation(*vent, "Beta_pr")->equation)->Procedure();
  EXPECT_EQ(divide->OutputVar(0), &vent->BETA);
}

// A call whose procedure object cannot be had stops the build with a negative result, naming it,
// and leaks nothing (the fixture's guard).
TEST_F(PvcModes, ACallWithoutMemoryStopsTheBuild) {
  const struct {
    Sets sets;
    std::set<std::string> calls;
  } cases[] = {
      {{{"INIT_MODE", "Yes"}}, {"VQ_Eqn117", "VQ_Eqn123", "VQ_Eqn124", "VQ_Eqn125", "initrhol2", "initRhov"}},
      {{{"REVERSE_VENT", "No"}}, {"Beta_pr", "VQ_Eqn192"}},
  };
  for (const auto& c : cases) {
    Hosted<VQ_PVC> h(Vcm(c.sets));
    ASSERT_EQ(h.Problems(), Texts{});
    bool complete = false;
    const std::set<std::string> named = CallsWithoutMemory(*h, complete);
    EXPECT_TRUE(complete);
    for (const std::string& call : c.calls) EXPECT_TRUE(named.count(call)) << call << " " << ::testing::PrintToString(named);
  }
}

// Every sum of the lists built here equals the host's evaluation of the list, on random values.
TEST_F(PvcModes, SumsEqualTheHostsEvaluationOfTheirLists) {
  Hosted<VQ_PVC> init(Vcm({{"INIT_MODE", "Yes"}}));
  ASSERT_EQ(init.Problems(), Texts{});
  Hosted<VQ_PVC> composition(Vcm({{"INIT_MODE", "Yes"}, {"CHARGESPEC", "Composition"}}));
  ASSERT_EQ(composition.Problems(), Texts{});
  Hosted<VQ_PVC> dynamic(Vcm({}, {"IN_F(A)", "IN_F(B)"}));
  ASSERT_EQ(dynamic.Problems(), Texts{});
  Hosted<VQ_PVC> dynamicComposition(Vcm({{"CHARGESPEC", "Composition"}}));
  ASSERT_EQ(dynamicComposition.Problems(), Texts{});
  for (unsigned seed : {1u, 2u}) {
    for (auto* m : {&*init, &*composition, &*dynamic, &*dynamicComposition}) Randomise(*m, seed);
    At h2o("H2O");
    ExpectSumsOfLists(*init, {{"charges", init->Sigma263128208(), "VQ_Eqn115", 0, 1},
                              {"segment weights", init->Sigma263045584(), "VQ_Eqn146", 0, 1},
                              {"segment attributes", init->Sigma263136656(), "VQ_Eqn149", 0, 1},
                              {"segment attributes of the second moment", init->Sigma263137424(), "VQ_Eqn150", 0, 1},
                              {"polymer-phase fractions", init->Sigma263139696(), "sigmaxp_eq", 0, 1}},
                      seed);
    ExpectSumsOfLists(*composition, {{"mass fractions", composition->Sigma263129296(), "VQ_Eqn116", 0, 1}}, seed);
    ExpectSumsOfLists(*dynamic, {{"charges", dynamic->Sigma263140880(), "VQ_Eqn166", 0, 1},
                                 {"feeds of H2O", dynamic->Sigma263048464(h2o.i), "D_MC_eq", 1, 1}},
                      seed);
    ExpectSumsOfLists(*dynamicComposition,
                      {{"mass fractions", dynamicComposition->Sigma263140784(), "VQ_Eqn167", 0, 1}}, seed);
  }
}

// An option text outside its valid list, which the driver refuses, takes the branch of any other
// text when the model meets it.
TEST_F(PvcModes, TextsOutsideTheValidListsTakeTheOtherBranch) {
  Hosted<VQ_PVC> h(Vcm({{"INIT_MODE", "Yes"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  m.INIT_MODE.SetCurrentValue("Initially");
  m.CHARGESPEC.SetCurrentValue("Holdup");
  m.VENT_VALVE.SetCurrentValue("Y");
  ASSERT_GE(m.SetUpEquations(), 0);
  ASSERT_GE(BuildOnly(m), 0);
  const auto built = BuiltInModeGroup(m);
  EXPECT_EQ(built.count("VQ_Eqn114"), 0u);
  EXPECT_EQ(built.at("D_MC_eq"), 5);
  EXPECT_EQ(built.at("VQ_Eqn167"), 1);
  EXPECT_EQ(built.at("VQ_Eqn194"), 1);
  EXPECT_EQ(built.count("VQ_Eqn166"), 0u);
}

}  // namespace pvc_modes_test
}  // namespace
