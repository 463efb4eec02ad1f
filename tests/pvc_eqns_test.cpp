// The PVC reactor's statements 1 to 113 over the VCM fixture: which statements each setting
// builds in groups 1 to 83, counted as built; the streams as the statements write them; the
// procedure calls with their ids and a build that cannot have their objects; the element faults
// of the termination tie and of the presets; the sums against their lists.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/pvc.h"
#include "polymer_support.h"
#include "pvc_fixture.h"
#include "relief_cases.h"

namespace {
namespace pvc_eqns_test {

class PvcEqns : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Sets = pvc_fixture::Sets;
using PvcRun = Hosted<VQ_PVC>;
using free_radical_support::At;
using free_radical_support::ExpectSumsOfLists;
using free_radical_support::Randomise;

RunOptions Vcm(const Sets& more = {}, const Texts& extra = {}) {
  Texts components = pvc_fixture::kComponents;
  components.insert(components.end(), extra.begin(), extra.end());
  RunOptions o = Options(pvc_fixture::Settings(more), components);
  o.componentOptions = pvc_fixture::kOptions;
  o.componentLists = pvc_fixture::kLists;
  return o;
}

// The statements built in groups 1 to 83, each once where it builds several equations in a row.
Texts Statements(const VQ_PVC& m) {
  Texts out;
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - m.GroupBase();
    if (g < 1 || g > 83) continue;
    if (out.empty() || out.back() != e.equation->Name()) out.push_back(e.equation->Name());
  }
  return out;
}

// Both passes agree: as many equations built as counted, in the same groups, term for term.
void ExpectCountedAsBuilt(const PvcRun& h) {
  EXPECT_EQ(h.top().counted, h.top().built);
  EXPECT_EQ(Disagreements(*h, static_cast<std::size_t>(h.top().patternEntries)), Texts{});
}

const Texts kHead = Names({1, 2, 3, 4, 9, 10, 11, 12, 21, 22, 23, 24, 25, 70, 71, "Mwc_pr", "Mwsg_pr", 74, "Mmc_eq", 76,
                           "M_eq", 78, "OutLP_eq", "OutLT_eq"});
// The nth equation of that name in group base + group, token for token.
void ExpectStream(const VQ_PVC& m, const char* name, int group, const std::vector<T>& tokens, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  ASSERT_NE(e, nullptr) << name << " " << nth;
  EXPECT_EQ(e->equation->Group(), m.GroupBase() + group) << name;
  EXPECT_EQ(Tokens(m, e->begin, e->end), tokens) << name << " " << nth;
}

Texts With(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(PvcEqns, StatementsEachSettingBuilds) {
  const Texts rigorous = Names({1, 5});
  const Texts afterDensities = Names({9, 10, 11, 12, 21, 22, 23, 24, 25, 70, 71, "Mwc_pr", "Mwsg_pr", 74, "Mmc_eq", 76,
                                      "M_eq", 78, "OutLP_eq", "OutLT_eq"});
  const struct {
    const char* label;
    Sets more;
    Texts built;
  } cases[] = {
      {"the defaults", {}, With(kHead, Names({81, 88, 89, 90, 91, 95, 113}))},
      {"correlations in lower case, level in capitals", {{"PROPMETHOD", "correlation"}, {"LEVEL_CALC", "YES"}},
       With(kHead, Names({81, 88, 89, 90, 91, 95, 113}))},
      {"procedures, dynamic", {{"PROPMETHOD", "Rigorous"}},
       With(With(rigorous, Names({7, 8})), With(afterDensities, Names({81, 88, 89, 90, 91, 95, 113})))},
      {"procedures, initialising", {{"PROPMETHOD", "Rigorous"}, {"INIT_MODE", "Yes"}},
       With(With(rigorous, Names({6, 8})), With(afterDensities, Names({81, 88, 89, 90, 91, 95, 113})))},
      {"a vessel by name, no level", {{"REACTORSIZE", "1600 gal"}, {"LEVEL_CALC", "No"}},
       With(kHead, Names({82, 83, 84, 85, 86, 87, 90, 91, 95, 113}))},
      {"a vessel by name, with level", {{"REACTORSIZE", "1600 gal"}},
       With(kHead, Names({82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 95, 113}))},
      {"own vessel, no level", {{"LEVEL_CALC", "No"}}, With(kHead, Names({90, 91, 95, 113}))},
      {"fixed swelling and critical fraction, correlated partition",
       {{"FLORYCHI", "Fixed"}, {"PHICRIT", "Fixed"}, {"INITIATORPARTITION", "Correlation"}},
       With(kHead, Names({81, 88, 89, 90, 94, 113}))},
      {"swelling by partition", {{"FLORYCHI", "Partition"}}, With(kHead, Names({81, 88, 89, 90, 91, 95, 113}))},
      // A grade of the table: its constants for the polymer phase, which alone decomposes the
      // initiator, so neither phase's decomposition is tied.
      {"an initiator grade",
       {{"DBINITIATOR(1)", "Laurox(79)"}, {"INITYPE(INI)", "LAUROX(79)"}, {"FR_P(1).REACTION(INIT-DEC)", "Yes"}},
       With(kHead, Names({81, 88, 89, 90, 91, 92, 93, 95, 113}))},
      {"no side reactions", {{"NSIDERXNS", "0"}}, With(kHead, Names({81, 88, 89, 90, 91, 95, 113}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PvcRun h(Vcm(c.more));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Statements(*h), c.built);
    ExpectCountedAsBuilt(h);
  }
}

// The statements keep their groups whatever is built: the density block in 2, the ties in
// n - 6, the termination ties only where both phases terminate by combination.
TEST_F(PvcEqns, GroupsFixedByPosition) {
  PvcRun h(Vcm({{"PROPMETHOD", "Rigorous"}, {"FR_P(1).REACTION(TERM-COMB)", "Yes"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(BuiltInNames(*h, 2, 2), Texts({"VQ_Eqn5[1]", "VQ_Eqn7", "VQ_Eqn8[1]"}));
  for (int n = 34; n <= 37; ++n) EXPECT_EQ(BuiltInNames(*h, n - 6, n - 6), Names({n})) << n;
  EXPECT_EQ(BuiltInNames(*h, 5, 5), Names({11}));
  EXPECT_EQ(BuiltInNames(*h, 64, 65), Names({70, 71}));
  EXPECT_EQ(BuiltInNames(*h, 77, 77).size(), 5u);
  EXPECT_EQ(BuiltInNames(*h, 83, 83), Texts(5, "VQ_Eqn113"));
  ExpectCountedAsBuilt(h);
  // Without: those four groups hold nothing, and the next family keeps its groups.
  PvcRun without(Vcm());
  EXPECT_EQ(BuiltInNames(*without, 28, 31), Texts{});
  EXPECT_EQ(BuiltInNames(*without, 16, 19), Names({22, 23, 24, 25}));
}

// Two polymers build the dry density, the volume fraction and the polymer phase's mass fraction
// twice, the same scalar on the left each time; two monomers the polymer-phase density for (a, p),
// then (b, p).
TEST_F(PvcEqns, SeveralPolymersAndMonomers) {
  RunOptions o = Vcm({{"NMON", "2"}, {"MONOMER(2)", "VAC"}, {"SEGMON(VAC)", "SEG"}}, {"VAC", "PVC2"});
  o.componentOptions = {{"POLYMER", "PVC,PVC2"}, {"SEGMENTS", "SEG"}, {"POLY-ATT", "ZMOM,SFLOW,SMOM"}};
  PvcRun h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  EXPECT_EQ(TimesBuilt(m, "VQ_Eqn2"), 2);
  EXPECT_EQ(TimesBuilt(m, "VQ_Eqn9"), 2);
  EXPECT_EQ(TimesBuilt(m, "VQ_Eqn3"), 2);
  ASSERT_EQ(TimesBuilt(m, "VQ_Eqn4"), 4);
  const char* pairs[][2] = {{"VCM", "PVC"}, {"VCM", "PVC2"}, {"VAC", "PVC"}, {"VAC", "PVC2"}};
  for (int k = 0; k < 4; ++k) {
    ExpectStream(m, "VQ_Eqn4", 2,
                 {Op(20), Var(m.RHOLP), Op(22), Int(1), Op(19), Op(22), Var(m.XP(pairs[k][1])), Var(m.RHOP), Op(22),
                  Var(m.XP(pairs[k][0])), Var(m.RHOL1)},
                 k);
  }
  for (int k = 0; k < 2; ++k) {
    const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn10", k);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tokens(m, e->begin, e->end),
              (std::vector<T>{Op(20), Var(m.FR_P(1).XP), Var(m.XMP(k ? "PVC2" : "PVC"))}));
  }
  ExpectCountedAsBuilt(h);
}

// The streams as the statements write them: integer and real constants as given.
TEST_F(PvcEqns, Streams) {
  PvcRun h(Vcm({{"INITIATORPARTITION", "Correlation"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  const int g = m.GroupBase();
  ExpectGolden(m, g,
               {"VQ_Eqn2", 2,
                {Op(20), Var(m.RHOP), Op(22), Op(21), Real(1000.0), Op(36), Op(20), Real(0.4296), Op(21),
                 Real(0.0003274), Op(19), Real(273.15), Var(m.T), Var(m.MWC("PVC"))}});
  ExpectGolden(m, g,
               {"VQ_Eqn11", 5,
                {Op(20), Op(21), Real(1e-12), Var(m.KTC), Op(21), Real(1e-12), Var(m.FR_M(1).FRM.K_TC("TC", "VCM", "VCM"))}});
  ExpectGolden(m, g, {"VQ_Eqn22", 16, {Op(20), Var(m.FR_M(1).K0_CI("CI", "VCM")), Var(m.FR_P(1).K0_CI("CI", "VCM"))}});
  ExpectGolden(m, g, {"VQ_Eqn21", 15, {Op(20), Var(m.FR_M(1).HNU_SI), Var(m.FR_P(1).HNU_SI)}});
  ExpectGolden(m, g, {"VQ_Eqn71", 65, {Op(19), Real(-1.0), Var(m.Z_B("H2O"))}});
  ExpectGolden(m, g,
               {"VQ_Eqn76", 70,
                {Op(20), Var(m.PHM("INI")), Op(22), Op(21), Int(100), Var(m.MMC("INI")), Op(19), Var(m.EPS), Op(44),
                 Var(m.MMC("VCM")), Op(0)}});
  ExpectGolden(m, g,
               {"VQ_Eqn91", 78,
                {Op(20), Var(m.CHI("VCM")), Op(19), Real(-3.02), Op(22), Real(1286.4), Op(19), Real(273.15), Var(m.T)}});
  ExpectGolden(m, g, {"VQ_Eqn94", 80, {Op(19), Real(-73.41), Var(m.KP2("INI"))}});
  ExpectGolden(m, g,
               {"VQ_Eqn95", 81,
                {Op(20), Op(37), Op(22), Var(m.ALPHA_C), Op(20), Int(1), Var(m.PHIPC), Op(19), Var(m.PHIPC), Op(21),
                 Var(m.CHI("VCM")), Op(40), Var(m.PHIPC)}});
  // No side reactions: the sum is an empty list, one equation per component all the same.
  ExpectGolden(m, g, {"VQ_Eqn113", 83, {Op(20), Var(m.RATEQGT("VCM")), Op(21), Var(m.V), Op(44), Op(0)}});
  // The non-zeros: 76 three and one per monomer, M_eq one and one per component.
  EXPECT_EQ(NonZerosInGroups(m, 70, 70), 4);
  EXPECT_EQ(NonZerosInGroups(m, 71, 71), 6);
  // Without the level the calls are the weights and the vapour pressures: one equation per
  // output element, each weight 1 non-zero, each pressure 2 (T a solver variable).
  PvcRun own(Vcm({{"LEVEL_CALC", "No"}}));
  ASSERT_EQ(own.Problems(), Texts{});
  EXPECT_EQ(BuiltInGroup(*own, own->GroupBase() + 77), 5);
  EXPECT_EQ(own->m_nonZeroTotal - Sum(OwnNonZerosByGroup(*own, 0)), 5 + 1 + 10);
}

// The side reactions' coupling for the phases each configuration names, in the table's order, and
// their rates summed over every phase of every reaction.
TEST_F(PvcEqns, SideReactionsByTheirPhases) {
  PvcRun h(Vcm({{"NSIDERXNS", "2"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  m.SIDERXN(1).PHASES.SetMembers(VQ_StrSetValue("Liquid1\""));
  m.SIDERXN(2).PHASES.SetMembers(VQ_StrSetValue("Liquid2\"Vapor\"Liquid\""));
  const int counted = m.SetUpEquations();
  ASSERT_GT(counted, 0) << ::testing::PrintToString(m.Errors());
  EXPECT_EQ(BuildOnly(m), counted);
  Texts got = Statements(m);
  got.erase(got.begin(), std::find(got.begin(), got.end(), "VQ_Eqn96"));
  EXPECT_EQ(got, Names({96, 97, 98, 99, 100, 107, 108, 109, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 110, 111, 112, 113}));
  // The reaction's composition over the reactor's components, the volume over V.
  ExpectStream(m, "VQ_Eqn109", 82, {Op(20), Var(m.IRXNMODEL(1).VOLFRAC("Liquid1")), Op(22), Var(m.VL1), Var(m.V)});
  EXPECT_EQ(TimesBuilt(m, "VQ_Eqn108"), 5);
  std::vector<T> rates = {Op(20), Var(m.RATEQGT("H2O")), Op(21), Var(m.V), Op(44), Var(m.IRXNMODEL(1).RATE("Liquid1", "H2O"))};
  for (const char* p : {"Liquid2", "Vapor", "Liquid"}) rates.push_back(Var(m.IRXNMODEL(2).RATE(p, "H2O")));
  rates.push_back(Op(0));
  ExpectStream(m, "VQ_Eqn113", 83, rates, 1);
}

// Every call of the range with its id and flag 0, and a build that cannot have a call's object
// stops with its name, whichever call it is.
TEST_F(PvcEqns, ProcedureCallsAndTheirObjects) {
  const std::map<std::string, int> ids = {{"VQ_Eqn5", 262517328}, {"VQ_Eqn6", 262516880}, {"VQ_Eqn8", 262518224},
                                          {"Mwc_pr", 262543504},  {"Mwsg_pr", 262544464}, {"VQ_Eqn81", 262545680},
                                          {"VQ_Eqn89", 262545744}, {"VQ_Eqn90", 262546256}};
  std::map<std::string, int> seen;
  std::set<std::string> without;
  for (const char* mode : {"No", "Yes"}) {
    PvcRun h(Vcm({{"PROPMETHOD", "Rigorous"}, {"INIT_MODE", mode}}));
    ASSERT_EQ(h.Problems(), Texts{});
    for (const auto& e : h->Equations())
      if (auto* p = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) {
        seen[p->Name()] = p->Id();
        EXPECT_EQ(p->Flag(), 0) << p->Name();
      }
    bool complete = false;
    const std::set<std::string> named = CallsWithoutMemory(*h, complete);
    EXPECT_TRUE(complete);
    without.insert(named.begin(), named.end());
  }
  EXPECT_EQ(seen, ids);
  std::set<std::string> all;
  for (const auto& [name, id] : ids) all.insert(name);
  EXPECT_EQ(without, all);
}

// Counting and then building refuse the model, each naming the element.
void ExpectBothPassesFailNaming(VQ_PVC& m, const std::string& element) {
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, element)) << ::testing::PrintToString(m.Errors());
  EXPECT_LT(BuildOnly(m), 0);
  EXPECT_TRUE(ErrorMentions(m, element)) << ::testing::PrintToString(m.Errors());
}

// Counting takes nothing from the runtime's allocator, over every statement of the range: the
// procedures, a vessel by name and side reactions by their phases.
TEST_F(PvcEqns, CountingTakesNothingFromTheAllocator) {
  PvcRun h(Vcm({{"PROPMETHOD", "Rigorous"}, {"REACTORSIZE", "1600 gal"}, {"INITIATORPARTITION", "Correlation"},
                {"NSIDERXNS", "2"}, {"SIDERXN(1).PHASES", "Liquid1,Vapor"}, {"SIDERXN(2).PHASES", "Liquid,Liquid2"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  const int counted = m.SetUpEquations();
  ASSERT_GT(counted, 0);
  const long before = vq_alloc::Allocations();
  EXPECT_EQ(WithAllocationFailing(1, [&] { return m.SetUpEquations(); }), counted);
  EXPECT_EQ(vq_alloc::Allocations(), before);
  EXPECT_TRUE(m.Errors().empty()) << ::testing::PrintToString(m.Errors());
  EXPECT_EQ(TimesBuilt(m, "VQ_Eqn104"), 1);
}

// The monomer phase's termination coefficient exists only with "VCM" and termination by
// combination on in FR_M(1): without either, both passes fail naming it.
TEST_F(PvcEqns, TerminationTieNeedsItsElement) {
  const struct {
    const char* label;
    Sets more;
    const char* monomer;
  } cases[] = {{"no termination by combination", {{"FR_M(1).REACTION(TERM-COMB)", "No"}}, "VCM"},
               {"no monomer VCM", {{"MONOMER(1)", "H2O"}, {"SEGMON(H2O)", "SEG"}}, "H2O"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    RunOptions o = Vcm(c.more);
    std::erase_if(o.settings, [&](const UserSetting& s) { return s.path == "SEGMON(VCM)" && c.monomer != std::string("VCM"); });
    PvcRun h(o);
    VQ_PVC& m = *h;
    ExpectBothPassesFailNaming(m, "K_TC(TC,VCM,VCM)");
  }
}

// A vessel option that names no preset fails both passes naming the element looked up.
TEST_F(PvcEqns, PresetNamedByNoElement) {
  PvcRun h(Vcm({{"REACTORSIZE", "1600 gal"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  // The tables lose the row of the vessel chosen.
  m.REACTORSIZESET.SetMembers(VQ_StrSetValue("Custom\"2000 gal\""));
  ExpectBothPassesFailNaming(m, "DBVSTD(1600 gal)");
}

// The sums of 76, M_eq and 113 on current values equal the lists the equations hold.
TEST_F(PvcEqns, SumsEqualTheirLists) {
  PvcRun h(Vcm({{"NSIDERXNS", "1"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  m.SIDERXN(1).PHASES.SetMembers(VQ_StrSetValue("Liquid1\"Vapor\""));
  ASSERT_GT(m.SetUpEquations(), 0);
  ASSERT_GT(BuildOnly(m), 0);
  for (unsigned seed : {1u, 2u}) {
    Randomise(m, seed);
    At h2o("H2O");
    // 113's second equation is H2O's.
    ExpectSumsOfLists(m,
                      {{"monomer masses", m.Sigma263122128(h2o.i), "VQ_Eqn76", 0, 1},
                       {"holdups", m.Sigma263122160(), "M_eq", 0, 1},
                       {"side rates", m.Sigma263128368(h2o.i), "VQ_Eqn113", 1, 1}},
                      seed);
  }
}

// The driver over the fixture builds the statements and exits 0; without the termination
// coefficient it exits 3.
TEST_F(PvcEqns, TheDriverBuildsTheFixture) {
  auto run = [](const Sets& more) {
    std::string args = "PVC --components ";
    for (std::size_t k = 0; k < pvc_fixture::kComponents.size(); ++k) args += (k ? "," : "") + pvc_fixture::kComponents[k];
    args += " --component-list Water=H2O";
    for (const auto& [name, value] : pvc_fixture::kOptions) args += " --component-option '" + name + "=" + value + "'";
    for (const auto& [path, value] : pvc_fixture::Settings(more)) args += " --set '" + path + "=" + value + "'";
    return Driver(args);
  };
  const DriverRun built = run({});
  EXPECT_EQ(built.status, 0) << built.err;
  EXPECT_NE(built.out.find("VQ_Eqn113"), std::string::npos);
  const DriverRun refused = run({{"FR_M(1).REACTION(TERM-COMB)", "No"}});
  EXPECT_EQ(refused.status, 3);
  EXPECT_NE(refused.err.find("FR_M(1).FRM.K_TC(TC,VCM,VCM)"), std::string::npos) << refused.err;
}

}  // namespace pvc_eqns_test
}  // namespace
