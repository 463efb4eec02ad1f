// The coolant with a length profile and the six containers of its domain: the bindings of the
// domain, section and distributions before their bases register; the coolant's registration,
// assignments and property sets; the counting of its blocks against the building; the driver.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "models/reactor/tubular/coolant1/tubrx_coolant1.h"
#include "relief_cases.h"

extern "C" VQ_Container* TUBRX_COOLANT1Factory();
extern "C" VQ_Container* VQ_VXLEN_TUBRX_COOLANT1Factory();
extern "C" VQ_Container* VQ_VSECTIONFactory();
extern "C" VQ_Container* VQ_VP_TUBRX_COOLANT1Factory();
extern "C" VQ_Container* VQ_VH_TUBRX_COOLANT1Factory();
extern "C" VQ_Container* VQ_VFH_TUBRX_COOLANT1Factory();
extern "C" VQ_Container* VQ_VFC_TUBRX_COOLANT1Factory();

namespace {
namespace tubrx_coolant1_test {

using C = VQ_TUBRX_COOLANT1;
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
class Coolant1 : public LeakGuarded {};

// The registered names of a container, in order.
Texts Names(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* p : c.Properties()) out.push_back(p->Name());
  return out;
}

// Each of the six by its factory: identity, derivation, the base's registration of the bound
// members under the virtual's names, and no equation of its own.
TEST_F(Coolant1, EachDomainContainerBindsItsBaseVirtualsBeforeTheBaseRegisters) {
  struct Case {
    VQ_Container* (*factory)();
    const char* id;
    const char* base;
    Texts names;
  };
  const Texts distribution{"XDOMAIN", "VQ_VALUE_SET1", "VALUE", "HIGHESTORDERXDERIVATIVE", "VQ_DDX_SET1", "DDX"};
  const Case cases[] = {
      {VQ_VXLEN_TUBRX_COOLANT1Factory, "Model VQ_VXLEN_TUBRX_COOLANT1\tV8.8", "Model DOMAIN",
       {"VQ_SECTION_SET1", "SECTION", "LENGTH", "SPACINGPREFERENCE", "VQ_VALUE_SET1", "VALUE", "DISCRETIZATIONMETHOD",
        "HIGHESTORDERDERIVATIVE", "ENDNODE"}},
      {VQ_VSECTIONFactory, "Model VQ_VSECTION\tV8.8", "Model SECTIONDATAMODEL",
       {"SECTIONSTART", "SECTIONSPACINGPREFERENCE", "SECTIONSPACING", "SECTIONLENGTH", "INTERVALCOUNT", "FIRSTNODE",
        "ELEMENTCOUNT", "MESHSIZE", "SECTIONINTERIOR"}},
      {VQ_VP_TUBRX_COOLANT1Factory, "Model VQ_VP_TUBRX_COOLANT1\tV8.8", "Model DISTRIBUTION1D", distribution},
      {VQ_VH_TUBRX_COOLANT1Factory, "Model VQ_VH_TUBRX_COOLANT1\tV8.8", "Model DISTRIBUTION1D", distribution},
      {VQ_VFH_TUBRX_COOLANT1Factory, "Model VQ_VFH_TUBRX_COOLANT1\tV8.8", "Model DISTRIBUTION1D", distribution},
      {VQ_VFC_TUBRX_COOLANT1Factory, "Model VQ_VFC_TUBRX_COOLANT1\tV8.8", "Model DISTRIBUTION1D", distribution},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto* m = static_cast<VQ_ModelType*>(c.factory());
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->VQ_DefaultDESCRIPTION(), c.id);
    std::string lower(c.id);
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(m->ContainerDerivesFrom(lower.c_str()));
    EXPECT_TRUE(m->ContainerDerivesFrom(c.base));
    EXPECT_FALSE(m->ContainerDerivesFrom("Model GENERICMODEL"));
    EXPECT_EQ(Names(*m), c.names);
    // Every virtual of the base stands for the container's own member, not a default object.
    for (VQ_Type* p : m->Properties()) {
      if (auto* v = dynamic_cast<VQ_VirtualBase*>(p)) {
        EXPECT_TRUE(v->IsBound()) << p->Name();
      }
    }
    DriveResult d = Drive(*m);
    EXPECT_EQ(d.counted, 0);
    EXPECT_EQ(d.built, 0);
    m->Release();
  }
  // Constructed without the flag, nothing is bound until Construct.
  VQ_VQ_VXLEN_TUBRX_COOLANT1 unbound(false);
  EXPECT_FALSE(unbound.LENGTH.IsBound());
  unbound.Construct();
  EXPECT_EQ(&*unbound.LENGTH, &unbound.LENGTH_);
  EXPECT_EQ(unbound.LENGTH_.Path(), "LENGTH");
}

// The coolant's registration: the base's, then every member, each internal set right before its
// array; the domain and distributions held as members and created as array elements are bound.
TEST_F(Coolant1, RegistersItsMembersWithEachIndexSetBeforeItsArray) {
  Hosted<C> h(TUBRX_COOLANT1Factory(), Options({}, {"A", "B"}));
  const C& m = *h;
  const Texts names = Names(m);
  EXPECT_EQ(names.size(), 115u);
  auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  const std::pair<const char*, const char*> pairs[] = {
      {"VQ_UVARS_SET2", "UVARS"}, {"VQ_REALQ_SET1", "REALQ"},     {"VQ_INTQ_SET1", "INTQ"},
      {"VQ_FC_SET1", "FC"},       {"VQ_FH_SET1", "FH"},           {"VQ_PVAP_SET1", "PVAP"},
      {"VQ_PLIQ_SET1", "PLIQ"},   {"VQ_PELIQ_SET1", "PELIQ"},     {"VQ_PFLASH2_SET1", "PFLASH2"},
      {"VQ_PEFLASH2_SET1", "PEFLASH2"}, {"VQ_PFLASH3_SET1", "PFLASH3"},
  };
  for (const auto& [set, array] : pairs) EXPECT_EQ(at(set) + 1, at(array)) << set;
  EXPECT_EQ(names.front(), "EPS");
  EXPECT_EQ(names.back(), "PFLASH3");
  EXPECT_EQ(m.IN_C.Direction(), VQ_DIR_INLET);
  EXPECT_EQ(m.OUT_C.Direction(), VQ_DIR_OUTLET);
  EXPECT_EQ(m.XLEN.LENGTH_.Path(), "XLEN.LENGTH");
  EXPECT_EQ(m.H.VALUE_.Path(), "H.VALUE");
  // The distributions reach the coolant's domain through their mapped XDOMAIN.
  EXPECT_EQ(&*const_cast<C&>(m).H.XDOMAIN, static_cast<const VQ_DOMAIN*>(&m.XLEN));
  EXPECT_EQ(&*const_cast<C&>(m).P.XDOMAIN, static_cast<const VQ_DOMAIN*>(&m.XLEN));
  EXPECT_EQ(h.Problems(), Texts{});
}

// The 69 statements, 11 to 21 in both passes, and the defaults they leave: 11 nodes at 0.1 apart.
TEST_F(Coolant1, AssignsSixtyNineStatementsWithTheIndexSetsInBothPasses) {
  RecordedRun<C, TUBRX_COOLANT1Factory> r({{}, {}, {}, {"A", "B"}});
  EXPECT_EQ(r.Problems(), Texts{});
  std::vector<int> seen(70, 0);
  for (const auto& rec : r.log)
    if (rec.n >= 1 && rec.n <= 69) seen[rec.n] = 1;
  // Statements that ran in the last round: 11 to 21 twice (the same n with pass 0 and 1).
  const std::vector<int> numbers = r.Numbers();
  for (int n = 11; n <= 21; ++n) EXPECT_GE(std::count(numbers.begin(), numbers.end(), n), 2) << n;
  // 59 and 60 need a chemistry, 61 a TRUE-COMP option, 62 and 64 to 69 true components.
  for (int n = 1; n <= 63; ++n) {
    if (n >= 59 && n <= 62) continue;
    EXPECT_EQ(seen[n], 1) << n;
  }
  const C& m = r.m();
  EXPECT_EQ(m.ENDNODE.v(), 10);
  EXPECT_EQ(m.NRANGE.v().Display(), "0,1,2,3,4,5,6,7,8,9,10");
  EXPECT_EQ(m.NPOINTS.v().Display(), "1,2,3,4,5,6,7,8,9,10");
  EXPECT_EQ(m.VQ_UVARS_SET2.v().Display(), "1,2,3,4,5,6,7");
  EXPECT_EQ(m.VQ_PFLASH2_SET1.v().Display(), "0,1,2,3,4,5,6,7,8,9,10");  // the default phases: vapour-liquid
  EXPECT_EQ(m.VQ_PVAP_SET1.v().Display(), "");
  EXPECT_STREQ(m.TRUECOMPS.v(), "No");
  EXPECT_EQ(m.FC.Size(), 0);
  EXPECT_EQ(const_cast<C&>(m).T(3).Upper(), 9726.85);
}

// Which property set holds the nodes after the rounds, by phases, chemistry and TRUE-COMP; the
// distributions of flows exist only with true components.
TEST_F(Coolant1, SizesOnePropertySetPerNodeAndTheFlowDistributionsWithTrueComponents) {
  struct Case {
    const char* phases;
    bool chemistry;
    const char* sized;  // or none
    const char* trueComps;
  };
  const Case cases[] = {
      {"Vapor-Only", true, "VQ_PVAP_SET1", "No"},           {"Liquid-Only", false, "VQ_PLIQ_SET1", "No"},
      {"Liquid-Only", true, "VQ_PELIQ_SET1", "Yes"},        {"Vapor-Liquid", false, "VQ_PFLASH2_SET1", "No"},
      {"Vapor-Liquid", true, "VQ_PEFLASH2_SET1", "Yes"},    {"Vapor-Liquid-Liquid", true, "VQ_PFLASH3_SET1", "No"},
      {"Solid-Only", true, nullptr, "No"},
  };
  const char* const sets[] = {"VQ_PVAP_SET1",    "VQ_PLIQ_SET1",     "VQ_PELIQ_SET1",
                              "VQ_PFLASH2_SET1", "VQ_PEFLASH2_SET1", "VQ_PFLASH3_SET1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + (c.chemistry ? " with chemistry" : ""));
    HostGiven g{{{"CVALIDPHASES", c.phases}, {"XLEN.SPACINGPREFERENCE", "0.5"}}, {}, {{"TRUE-COMP", "Yes"}}, {"A", "B"}};
    if (c.chemistry) {
      g.listOptions.push_back({"CHEMISTRY", "GLYCOL"});
      vq_runtime::RegisterStructure("Chemistry.GLYCOL", *new VQ_CHEMISTRY(true));
    }
    RecordedRun<C, TUBRX_COOLANT1Factory> r(g);
    EXPECT_EQ(r.Problems(), Texts{});
    C& m = r.m();
    EXPECT_STREQ(m.TRUECOMPS.v(), c.trueComps);
    for (const char* set : sets) {
      const bool chosen = c.sized && std::string(c.sized) == set;
      EXPECT_EQ(static_cast<VQ_Set*>(m.Child(set))->v().Display(), chosen ? "0,1,2" : "") << set;
    }
    const bool flows = std::string(c.trueComps) == "Yes";
    EXPECT_EQ(m.FC.Size(), flows ? 2 : 0);
    EXPECT_EQ(m.FH.Size(), flows ? 1 : 0);
    if (flows) {
      // Array elements bind their values too, and reach the coolant's domain.
      EXPECT_EQ(m.FC(1, "B").VALUE_.Path(), "FC(1,B).VALUE");
      EXPECT_EQ(m.FC(1, "B").VALUE_.Size(), 3);
      EXPECT_EQ(m.FH(1).DDX.Size(), 3);
      VQ_VQ_VFH_TUBRX_COOLANT1& fh = m.FH(1);
      EXPECT_EQ(&*fh.XDOMAIN, static_cast<VQ_DOMAIN*>(&m.XLEN));
      // 66 and 67, or 68 and 69, at every node; 67 and 69 hand on the referenced structure's name.
      const bool liquid = std::string(c.phases) == "Liquid-Only";
      const std::string flash = liquid ? "PELIQ(2)." : "PEFLASH2(2).";
      const int first = liquid ? 66 : 68;
      bool phases = false, name = false;
      for (const auto& rec : r.log) {
        phases |= rec.n == first && rec.target == flash + "VALIDPHASES" && rec.value == c.phases;
        name |= rec.n == first + 1 && rec.target == flash + "CHEMISTRYNAME" && rec.value == "Chemistry.GLYCOL";
      }
      EXPECT_TRUE(phases);
      EXPECT_TRUE(name);
    }
  }
}

// One node only: NPOINTS empty, and every property set {0}, chosen or not.
TEST_F(Coolant1, ADomainOfEndNodeZeroLeavesOneNodeInEveryPropertySet) {
  Hosted<C> h(TUBRX_COOLANT1Factory(), Options({{"XLEN.SPACINGPREFERENCE", "5"}}, {"A", "B"}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(h->ENDNODE.v(), 0);
  EXPECT_EQ(h->NPOINTS.v().Display(), "");
  for (const char* set : {"VQ_PVAP_SET1", "VQ_PLIQ_SET1", "VQ_PELIQ_SET1", "VQ_PFLASH2_SET1", "VQ_PEFLASH2_SET1",
                          "VQ_PFLASH3_SET1"})
    EXPECT_EQ(static_cast<VQ_Set*>(h->Child(set))->v().Display(), "0") << set;
  // Blocks A to H on one node: no balance over points, the statements outside loops remain.
  EXPECT_EQ(h.top().counted, h.top().built);
  EXPECT_FALSE(Built(*h, "VQ_Eqn19"));
  EXPECT_TRUE(Built(*h, "VQ_Eqn120"));
}

// The first round sizes the electrolyte flashes from ENDNODE as found on entry (0): 68 and 69
// reach node 0 and are refused at every node beyond it; the second pass sizes the set over the
// nodes, and the next round reaches them all.
TEST_F(Coolant1, TheElectrolyteFlashesTakeTheirSettingsAtEveryNodeTheRoundAfter) {
  vq_runtime::RegisterStructure("Chemistry.GLYCOL", *new VQ_CHEMISTRY(true));
  C m;
  Prepare(m, {{{"CVALIDPHASES", "Vapor-Liquid"}}, {"A", "B"}, {{"TRUE-COMP", "Yes\""}, {"CHEMISTRY", "GLYCOL\""}}});
  auto refused = [](const Texts& records) {
    return std::count_if(records.begin(), records.end(), [](const std::string& r) {
      return r.size() > 8 && r.compare(r.size() - 8, 8, " refused") == 0;
    });
  };
  const Texts first = OwnRound(m, 68, 69);
  ASSERT_EQ(first.size(), 22u);
  EXPECT_EQ(first[0], "68 PEFLASH2(0).VALIDPHASES=Vapor-Liquid");
  EXPECT_EQ(first[1], "69 PEFLASH2(0).CHEMISTRYNAME=Chemistry.GLYCOL");
  EXPECT_EQ(first[2], "68 PEFLASH2(1).VALIDPHASES=Vapor-Liquid refused");
  EXPECT_EQ(refused(first), 20);
  EXPECT_EQ(m.VQ_PEFLASH2_SET1.v().Display(), "0,1,2,3,4,5,6,7,8,9,10");
  const Texts second = OwnRound(m, 68, 69);
  ASSERT_EQ(second.size(), 22u);
  EXPECT_EQ(refused(second), 0);
  EXPECT_EQ(second[21], "69 PEFLASH2(10).CHEMISTRYNAME=Chemistry.GLYCOL");
  EXPECT_STREQ(m.PEFLASH2(10).VALIDPHASES.v(), "Vapor-Liquid");
}

// Building makes each call's procedure object; one the runtime gives no block for fails the
// pass, naming the call. Adiabatic, the solution mode's call is the first thing built.
TEST_F(Coolant1, AProcedureObjectThatCannotBeMadeFailsTheBuildingPass) {
  Hosted<C> h(TUBRX_COOLANT1Factory(), Options({{"CTYPE", "Adiabatic"}}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_LT(WithAllocationFailing(1, [&] { return BuildOnly(*h); }), 0);
  EXPECT_TRUE(ErrorMentions(*h, "no memory for the procedure object of VQ_Eqn5")) << ::testing::PrintToString(h->Errors());
}

// A spacing that would give an absurd number of nodes is refused naming the domain.
TEST_F(Coolant1, RefusesAnAbsurdNodeCount) {
  DriverRun r = Driver("TUBRX_COOLANT1 --set XLEN.SPACINGPREFERENCE=1e-12");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("XLEN"), std::string::npos) << r.err;
  DriverRun users = Driver("TUBRX_COOLANT1 --set NUVAR=2000000000");
  EXPECT_NE(users.status, 0);
  EXPECT_NE(users.err.find("VQ_UVARS_SET2"), std::string::npos) << users.err;
}

// The worked count of the counting Part: e = 2, three components, co-current point model.
TEST_F(Coolant1, CountsTheWorkedExampleAndBuildsWhatItCounts) {
  Hosted<C> h(TUBRX_COOLANT1Factory(),
              Options({{"XLEN.SPACINGPREFERENCE", "0.5"}, {"CTYPE", "Co-Cool"}, {"CVALIDPHASES", "Vapor-Liquid"}},
                      {"A", "B", "C"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const C& m = *h;
  const auto byGroup = OwnNonZerosByGroup(m, m.GroupBase());
  EXPECT_EQ(Sum(byGroup), 163);
  EXPECT_EQ(m.LocalEqnCount(), 58);
  EXPECT_EQ(h.top().counted, h.top().built);
  const std::map<int, int> expected{{1, 5}, {3, 8}, {4, 28}, {5, 22}, {6, 82}, {7, 8}, {8, 6}, {9, 2}, {10, 2}};
  EXPECT_EQ(byGroup, expected);
  ExpectFormulas(m, {{"VQ_Eqn3", "H.VALUE(0) = IN_C.H"},
                     {"VQ_Eqn4", "P.VALUE(0) + (P_DROP_IN - IN_C.P) = 0"},
                     {"VQ_Eqn78", "1.0 = RHO(0)*(VF(0)/RHOV(0) + LF(0)/RHOL(0))"},
                     {"VQ_Eqn112", "P.DDX(1)/L + P_DROP/L = 0"},
                     {"VQ_Eqn120", "1.0 = OUT_C.V*RHO_OUT"}});
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn72"), (Texts{"PFLASH2(0).Z(A)", "IN_C.Z(A)"}));
}

// Counter-current: the enthalpy balance of block D holds both branches' seven terms per point,
// counts one equation per point, and the ends swap.
TEST_F(Coolant1, CounterCurrentEndsAndEnthalpyBalance) {
  Hosted<C> h(TUBRX_COOLANT1Factory(),
              Options({{"XLEN.SPACINGPREFERENCE", "0.5"}, {"CTYPE", "Counter-Cool"}}, {"A", "B", "C"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const C& m = *h;
  EXPECT_EQ(OwnNonZerosByGroup(m, m.GroupBase()).at(4), 2 * 14);
  ExpectFormulas(m, {{"VQ_Eqn1", "H.VALUE(2) = IN_C.H"},
                     {"VQ_Eqn16", "H.DDX(1)/L + 0.0036*((Q_FLUX(1)*NTUBE)*(PI*DIAM_(1)))/IN_C.F = 0"},
                     {"VQ_Eqn113", "P.DDX(1)/L - P_DROP/L = 0"},
                     {"VQ_Eqn117", "OUT_C.P = P.VALUE(0)"}});
  EXPECT_FALSE(Built(m, "VQ_Eqn3"));
  EXPECT_FALSE(Built(m, "VQ_Eqn114"));
}

// The driving force: the point form at point 0 always, then one LMTD call or five equations per
// point; with USERQ_FLUX the molecular weight, three inlet ties and per point 2 + 1 + NUVAR.
TEST_F(Coolant1, TemperatureDifferenceModelsAndTheUserHeatFlux) {
  struct Case {
    Sets sets;
    int heat;  // equations of group 5
    Texts names;
  };
  const Case cases[] = {
      {{{"TEMPDIFFMODEL", "Point"}}, 1 + 3 + 3, {"VQ_Eqn25"}},
      {{{"TEMPDIFFMODEL", "LMTD"}}, 1 + 1 + 2 + 3, {"VQ_Eqn26[1]"}},
      {{{"TEMPDIFFMODEL", "Approximate-LMTD"}}, 1 + 1 + 2 * 5 + 3, {"VQ_Eqn31"}},
      {{{"USERQ_FLUX", "Yes"}}, 1 + 3 + 3 * (2 + 1 + 7), {"VQ_Eqn33[1]", "VQ_Eqn34", "VQ_Eqn42[2_7]"}},
      {{{"USERQ_FLUX", "Yes"}, {"NUVAR", "0"}, {"CTYPE", "Counter-Cool"}}, 1 + 3 + 3 * 3, {"VQ_Eqn37", "VQ_Eqn42[1]"}},
  };
  for (const Case& c : cases) {
    Sets sets = c.sets;
    sets.push_back({"XLEN.SPACINGPREFERENCE", "0.5"});
    SCOPED_TRACE(::testing::PrintToString(sets));
    Hosted<C> h(TUBRX_COOLANT1Factory(), Options(sets, {"A", "B", "C"}));
    ASSERT_EQ(h.Problems(), Texts{});
    // A conditional block builds both branches under the same indices: count the indices.
    std::set<int> heat;
    for (const auto& e : h->Equations())
      if (e.equation->Group() - h->GroupBase() == 5) heat.insert(e.equation->Index());
    EXPECT_EQ(static_cast<int>(heat.size()), c.heat);
    const Texts built = BuiltNames(*h);
    for (const std::string& name : c.names)
      EXPECT_NE(std::find(built.begin(), built.end(), name), built.end()) << name;
  }
}

// The model's components that the inlet port lacks: statements 11 and 14 refuse in both passes,
// naming the port's array and the component.
TEST_F(Coolant1, AnInletWithoutAModelComponentFailsTheTrueComponentBalances) {
  auto* made = static_cast<C*>(TUBRX_COOLANT1Factory());
  made->IN_C.ComponentList().SetComponents({"A"});
  RunOptions o = Options({{"CVALIDPHASES", "Liquid-Only"}, {"XLEN.SPACINGPREFERENCE", "0.5"}}, {"A", "B"});
  o.componentOptions = {{"TRUE-COMP", "Yes"}, {"CHEMISTRY", "GLYCOL"}};
  Hosted<C> h(made, std::move(o));
  EXPECT_LT(h.top().counted, 0);
  EXPECT_TRUE(ErrorMentions(*h, "IN_C.Z")) << ::testing::PrintToString(h->Errors());
  EXPECT_TRUE(ErrorMentions(*h, "B")) << ::testing::PrintToString(h->Errors());
}

// The driver runs the coolant and each of the six alone; a --set reaches the coolant's domain.
TEST_F(Coolant1, TheDriverRunsTheCoolantAndEachDomainContainerAlone) {
  for (const char* name : {"TUBRX_COOLANT1", "VQ_VXLEN_TUBRX_COOLANT1", "VQ_VSECTION", "VQ_VP_TUBRX_COOLANT1",
                           "VQ_VH_TUBRX_COOLANT1", "VQ_VFH_TUBRX_COOLANT1", "VQ_VFC_TUBRX_COOLANT1"}) {
    DriverRun r = Driver(std::string(name) + " --json");
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
  }
  DriverRun r = Driver("TUBRX_COOLANT1 --json --set XLEN.SPACINGPREFERENCE=0.5");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  std::string endNode;
  for (const auto& member : j["members"])
    if (member["name"] == "ENDNODE") endNode = member["value"];
  EXPECT_EQ(endNode, "2");
  // A distribution alone reaches a default domain of one node.
  DriverRun alone = Driver("VQ_VH_TUBRX_COOLANT1 --json");
  ASSERT_EQ(alone.status, 0) << alone.err;
  EXPECT_NE(alone.out.find("\"VQ_VALUE_SET1\""), std::string::npos);
}

}  // namespace tubrx_coolant1_test
}  // namespace
