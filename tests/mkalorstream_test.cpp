// The multi-stream exchanger stream: its registration and sum; the zones it makes and what each
// is told; its inlet connection, stream ends, zone chain, shares and duties; the pressure-drop
// statement over its branches; golden streams; the polymer ties; the faults it meets (an
// inlet model the true components did not give, an end zone that is gone, a procedure object
// that cannot be had, an absurd zone range); and the driver.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "models/exchanger/mkalorstream/mkalorstream.h"
#include "relief_cases.h"

extern "C" VQ_Container* MKALORSTREAMFactory();

namespace {
namespace mkalorstream_test {

class MkalorStream : public LeakGuarded {};
using M = VQ_MKALORSTREAM;
using K = VQ_KALORSIDE;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

const Pairs kReverse{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};

Pairs With(Pairs base, const Pairs& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// The equations built in group base + g, procedure outputs with their suffix.
Texts Group(const M& m, int g) {
  Texts names;
  for (const auto& e : m.Equations())
    if (e.equation->Group() == m.GroupBase() + g) names.push_back(e.equation->Name() + e.equation->Suffix());
  return names;
}

// The paths of the variable terms of every equation built in group base + g, one text each.
Texts TermPaths(const M& m, int g) {
  Texts out;
  for (const auto& e : m.Equations()) {
    if (e.equation->Group() != m.GroupBase() + g) continue;
    std::string line;
    for (std::size_t k = e.begin; k < e.end; ++k)
      if (m.Tokens()[k].kind == VQ_Token::Var)
        line += (line.empty() ? "" : " ") + static_cast<const VQ_VarParam*>(m.Tokens()[k].p)->Path();
    out.push_back(line);
  }
  return out;
}

TEST_F(MkalorStream, RegistersItsMembersAndSumsItsZoneDuties) {
  FactoryMade<M, MKALORSTREAMFactory> made;
  M& m = *made;
  ExpectMembers(m, 119,
                {{0, "DPMAX", "Pressure drop upper limit (bar)"},
                 {10, "FEEDFLASH", nullptr},
                 {12, "N0", nullptr},
                 {14, "ZONES", nullptr},
                 {21, "DP_RATIO", nullptr},
                 {24, "PDROPC", "Clipped pressure drop, clip to zero"},
                 {26, "Q", "Zone duty"},
                 {27, "QTOTAL", "Total Stream Duty"},
                 {55, "Z_IN", "Inlet mixture mole fraction"},
                 {72, "OUT_P_AV", nullptr},
                 {73, "OUT_P_V", nullptr},
                 {94, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
                 {95, "ZONE", nullptr},
                 {96, "VQ_PSOL_IN_SET1", nullptr},
                 {97, "PSOL_IN", nullptr},
                 {113, "PFLASH3_IN", nullptr},
                 {114, "POLYMERPROP", nullptr},
                 {118, "SMOMC", nullptr}});
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 9);
  EXPECT_EQ(m.Child("FEEDFLASH")->RegisteredBy(), VQ_RegistrationForm::External);
  EXPECT_EQ(m.Child("CHEMISTRYNAME")->RegisteredBy(), VQ_RegistrationForm::StructureRef);
  EXPECT_STREQ(M::VQ_ContainerId(), "Model MKALORSTREAM\tV8.8");
  EXPECT_TRUE(m.ContainerDerivesFrom("model mkalorstream\tV8.8"));
  EXPECT_TRUE(m.ContainerDerivesFrom("Model GENERICMODEL"));
  // No zones yet: the sum starts from zero; then the duties of zones 2 to 4 in the set's order.
  // The sum's loops count towards a pass of their own, as the host's calls would.
  vq_runtime::BeginPass();
  EXPECT_EQ(m.Sigma241819848(), 0.0);
  m.SetDims();
  m.ZONES.SetMembers(VQ_IntSetValue(2, 4));
  ASSERT_EQ(m.ZONE.Size(), 3);
  const double duties[] = {1.5, -4.0, 10.25};
  for (int i = 2; i <= 4; ++i) m.Q(i).SetCurrentValue(duties[i - 2]);
  EXPECT_DOUBLE_EQ(m.Sigma241819848(), 7.75);
}

// The zone range in both orders and what every zone is told: the stream's list, its phases,
// "Fixed" and "MKalor"; DECANT reaches the outlet zone only. The host walks each zone.
TEST_F(MkalorStream, MakesItsZonesAndTellsThemTheStreamsOptions) {
  struct Case {
    Pairs sets;
    const char* zones;
    const char* index;
    std::vector<int> numbers;
    int outlet;
  };
  const Case cases[] = {
      {{}, "1", "", {1}, 1},
      {{{"N0", "5"}, {"NZ", "2"}}, "2,3,4,5", "3,4,5", {2, 3, 4, 5}, 2},
      {{{"N0", "2"}, {"NZ", "5"}}, "2,3,4,5", "3,4,5", {2, 3, 4, 5}, 5},
  };
  for (const Case& c : cases)
    for (const char* decant : {"false", "true"}) {
      SCOPED_TRACE(std::string(c.zones) + " to " + std::to_string(c.outlet) + ", DECANT " + decant);
      Hosted<M> h(MKALORSTREAMFactory(),
                  Options(With(c.sets, {{"DECANT", decant}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}), {"A", "B"}));
      ASSERT_EQ(h.Problems(), Texts{});
      M& m = *h;
      EXPECT_EQ(m.ZONES.v().Display(), c.zones);
      EXPECT_EQ(m.INDEX.v().Display(), c.index);
      ASSERT_EQ(m.ZONE.Size(), static_cast<int>(c.numbers.size()));
      int walked = 0;
      for (const Driven& d : h.host().Containers()) walked += dynamic_cast<K*>(d.model) != nullptr;
      EXPECT_EQ(walked, static_cast<int>(c.numbers.size()));
      for (int i : c.numbers) {
        K& z = m.ZONE(i);
        EXPECT_EQ(z.ComponentList().Components().v().Display(), "A,B") << i;
        EXPECT_STREQ(z.VALIDPHASES.v(), "Vapor-Liquid-FreeWater") << i;
        EXPECT_STREQ(z.PRESOPT.v(), "Fixed") << i;
        EXPECT_STREQ(z.MAINMODEL.v(), "MKalor") << i;
        EXPECT_EQ(z.DECANT.v(), i == c.outlet && std::string(decant) == "true") << i;
      }
    }
}

// A named list reaches the zones as that list; an unnamed one is shared from the stream. Either
// record lands on zones that the same round made.
TEST_F(MkalorStream, ZonesTakeTheStreamsListByItsName) {
  vq_runtime::DefineComponentList("MAIN", {"W", "X", "Y"});
  auto zoneLists = [](bool named) {
    M m;
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value two(2, 0u);
      m.NZ.VALUE().Assign(&two);
      VQ_Value name("MAIN", 0u);
      if (named) m.ComponentList().Assign(&name);
      else m.ComponentList().SetComponents({"A"});
    }
    const auto records = LoggedRecords([&] { AssignAll(m); }, 70, 70, true);
    EXPECT_EQ(records.size(), 2u) << ::testing::PrintToString(records);
    for (const auto& r : records) EXPECT_EQ(r.find("refused"), std::string::npos) << r;
    Texts lists;
    m.ZONE.ForEachOver(m.ZONES.v(), [&](K& z) { lists.push_back(z.ComponentList().Components().v().Display()); });
    return lists;
  };
  EXPECT_EQ(zoneLists(true), (Texts{"W,X,Y", "W,X,Y"}));
  EXPECT_EQ(zoneLists(false), (Texts{"A", "A"}));
}

// Statement 95: the run-time block "VQ_If4" under reverse flow (its ELSE equations on the THEN
// equations' indices, its condition IN_F_F >[11] 0 uncounted), the plain ties otherwise.
TEST_F(MkalorStream, TheInletConnectionSwitchesOnTheInletFlowUnderReverseFlow) {
  Hosted<M> plain(MKALORSTREAMFactory(), Options({}, {"A", "B"}));
  ASSERT_EQ(plain.Problems(), Texts{});
  EXPECT_EQ(Group(*plain, 95), (Texts{"VQ_Eqn101", "VQ_Eqn102", "VQ_Eqn102", "VQ_Eqn103"}));
  EXPECT_TRUE((*plain).Conditionals().empty());

  Hosted<M> h(MKALORSTREAMFactory(), Options(kReverse, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const M& m = *h;
  EXPECT_EQ(Group(m, 95), (Texts{"VQ_Eqn95", "VQ_Eqn96", "VQ_Eqn96", "VQ_Eqn97", "VQ_Eqn98", "VQ_Eqn99", "VQ_Eqn99",
                                 "VQ_Eqn100"}));
  EXPECT_EQ(FindEquation(m, "VQ_Eqn98")->equation->Index(), FindEquation(m, "VQ_Eqn95")->equation->Index());
  EXPECT_EQ(FindEquation(m, "VQ_Eqn100")->equation->Index(), FindEquation(m, "VQ_Eqn97")->equation->Index());
  EXPECT_EQ(TermPaths(m, 95)[4], "OUT_P_P P_IN");
  ASSERT_GE(m.Conditionals().size(), 1u);
  const VQ_RecordedConditional& c = m.Conditionals()[0];
  EXPECT_EQ(c.label, "VQ_If4");
  EXPECT_EQ(c.level, 1);
  EXPECT_EQ(c.first, FindEquation(m, "VQ_Eqn95")->equation->Index());
  EXPECT_EQ(Tokens(m, c.begin, c.end), (std::vector<T>{Op(11), Var(m.IN_F_F), Int(0)}));
  EXPECT_EQ(OwnNonZerosByGroup(m, m.GroupBase())[95], 2 * 8);
}

// The stream ends: the inlet ties to ZONE(N0), the outlet ties to ZONE(NZ), whichever is the
// higher number; the reverse-flow ties and the decant ties only when asked for.
TEST_F(MkalorStream, TiesItsInletToZoneN0AndItsOutletToZoneNZ) {
  struct Case {
    Pairs sets;
    const char* inlet;
    const char* outlet;
    bool reverse;
  };
  const Case cases[] = {{{}, "ZONE(1)", "ZONE(1)", false},
                        {{{"NZ", "3"}}, "ZONE(1)", "ZONE(3)", false},
                        {{{"N0", "3"}, {"NZ", "1"}, {"DECANT", "true"}}, "ZONE(3)", "ZONE(1)", false},
                        {With({{"N0", "2"}, {"NZ", "5"}}, kReverse), "ZONE(2)", "ZONE(5)", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inlet) + " " + c.outlet);
    Hosted<M> h(MKALORSTREAMFactory(), Options(c.sets, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    const M& m = *h;
    const bool reverse = c.reverse;
    const bool decant = m.DECANT.v();
    const std::string in = c.inlet, out = c.outlet;
    EXPECT_EQ(TermPaths(m, 96), Texts{"IN_F_F " + in + ".IN_F_F"});
    EXPECT_EQ(TermPaths(m, 100), (Texts{"IN_F_Z(A) " + in + ".IN_F_Z(A)", "IN_F_Z(B) " + in + ".IN_F_Z(B)"}));
    EXPECT_EQ(Group(m, 102).size(), reverse ? 5u : 0u);
    EXPECT_EQ(TermPaths(m, 103), Texts{"OUT_P_F " + out + ".OUT_P_F"});
    EXPECT_EQ(TermPaths(m, 109), Texts{"OUT_P_V " + out + ".OUT_P_V"});
    EXPECT_EQ(Group(m, 110).size(), reverse ? 5u : 0u);
    const Texts decanted{"VQ_Eqn125", "VQ_Eqn126", "VQ_Eqn127", "VQ_Eqn128",
                         "VQ_Eqn129", "VQ_Eqn129", "VQ_Eqn130", "VQ_Eqn131"};
    EXPECT_EQ(Group(m, 111), decant ? decanted : Texts{});
  }
}

// Statement 112 for 1 to 3 (forward names, zone i - 1 feeds zone i) and 3 to 1 (mirrored names,
// zone i feeds zone i - 1), the reverse-flow rows only under reverse flow; one zone chains nothing.
TEST_F(MkalorStream, ChainsTheZonesFromTheInletZoneToTheOutletZone) {
  auto rows = [](int first, bool reverse) {
    Texts r;
    for (int k = 0; k < (reverse ? 10 : 6); ++k) {
      r.push_back("VQ_Eqn" + std::to_string(first + k));
      if (k == 4 || k == 8) r.push_back("VQ_Eqn" + std::to_string(first + k));
    }
    return r;
  };
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "reverse flow" : "forward only");
    const Pairs more = reverse ? kReverse : Pairs{};
    Hosted<M> one(MKALORSTREAMFactory(), Options(more, {"A", "B"}));
    EXPECT_EQ(Group(*one, 112), Texts{});
    Hosted<M> up(MKALORSTREAMFactory(), Options(With({{"NZ", "3"}}, more), {"A", "B"}));
    ASSERT_EQ(up.Problems(), Texts{});
    Texts twice = rows(132, reverse);
    const Texts once = twice;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(Group(*up, 112), twice);
    EXPECT_EQ(TermPaths(*up, 112).front(), "ZONE(1).OUT_P_F ZONE(2).IN_F_F");
    EXPECT_EQ(TermPaths(*up, 112)[once.size()], "ZONE(2).OUT_P_F ZONE(3).IN_F_F");
    Hosted<M> down(MKALORSTREAMFactory(), Options(With({{"N0", "3"}, {"NZ", "1"}}, more), {"A", "B"}));
    ASSERT_EQ(down.Problems(), Texts{});
    Texts mirrored = rows(142, reverse);
    const Texts mirroredOnce = mirrored;
    mirrored.insert(mirrored.end(), mirroredOnce.begin(), mirroredOnce.end());
    EXPECT_EQ(Group(*down, 112), mirrored);
    EXPECT_EQ(TermPaths(*down, 112).front(), "ZONE(2).OUT_P_F ZONE(1).IN_F_F");
    EXPECT_EQ(TermPaths(*down, 112)[once.size()], "ZONE(3).OUT_P_F ZONE(2).IN_F_F");
    EXPECT_EQ(TermPaths(*down, 112)[4], "ZONE(2).OUT_P_Z(A) ZONE(1).IN_F_Z(A)");
  }
}

// Statements 113 to 115: a share of PDROPR ("Fixed") or PDROP for every zone but ZONE(NZ), a duty
// tie per zone, and the sum of the duties in the order of ZONES.
TEST_F(MkalorStream, SharesTheDropAmongAllButTheOutletZoneAndSumsTheDuties) {
  Hosted<M> fixed(MKALORSTREAMFactory(), Options({{"N0", "3"}, {"NZ", "1"}}, {"A"}));
  ASSERT_EQ(fixed.Problems(), Texts{});
  EXPECT_EQ(TermPaths(*fixed, 113), (Texts{"PDROPR DP_RATIO(2) ZONE(2).PDROPR", "PDROPR DP_RATIO(3) ZONE(3).PDROPR"}));
  EXPECT_EQ(TermPaths(*fixed, 114), (Texts{"Q(1) ZONE(1).Q", "Q(2) ZONE(2).Q", "Q(3) ZONE(3).Q"}));
  Hosted<M> calculated(MKALORSTREAMFactory(), Options({{"NZ", "2"}, {"PRESOPT", "Calculated"}}, {"A"}));
  ASSERT_EQ(calculated.Problems(), Texts{});
  EXPECT_EQ(Group(*calculated, 113), Texts{"VQ_Eqn153"});
  EXPECT_EQ(TermPaths(*calculated, 113), Texts{"PDROP DP_RATIO(1) ZONE(1).PDROP"});
  Hosted<M> one(MKALORSTREAMFactory(), Options({}, {"A"}));
  EXPECT_EQ(Group(*one, 113), Texts{});
  EXPECT_EQ(TermPaths(*one, 115), Texts{"QTOTAL Q(1)"});
}

// Statement 117 over its branches: the specified drop, then parts a to d of the calculated one.
TEST_F(MkalorStream, ThePressureDropStatementTakesItsBranches) {
  const Pairs calculatedAlone{{"PRESOPT", "Calculated"}, {"PDRIVEN", "false"}};
  const Pairs calculated = With(calculatedAlone, {{"FEEDFLASH", "Yes"}});
  const Pairs unflashed = With(calculatedAlone, {{"FEEDFLASH", "No"}, {"BLOCKVERSION", "20"}});
  struct Case {
    const char* label;
    Pairs sets;
    Texts built;
  };
  const Case cases[] = {
      {"fixed", {}, {"VQ_Eqn158[1]"}},
      {"fixed, reverse flow", kReverse, {"VQ_Eqn157"}},
      {"calculated, reverse flow", With({{"PRESOPT", "Calculated"}}, kReverse),
       {"VQ_Eqn159", "VQ_Eqn160", "VQ_Eqn164", "VQ_Eqn172"}},
      {"calculated, driven without reverse flow",
       {{"PRESOPT", "Calculated"}, {"GLOBALPDRIVEN", "true"}, {"FEEDFLASH", "Yes"}},
       {"VQ_Eqn163", "VQ_Eqn165[1]", "VQ_Eqn172"}},
      {"vapour", With(calculated, {{"VALIDPHASES", "Vapor-Only"}}), {"VQ_Eqn163", "VQ_Eqn166[1]", "VQ_Eqn170"}},
      {"vapour decanting", With(calculated, {{"VALIDPHASES", "Vapor-Only"}, {"DECANT", "true"}}),
       {"VQ_Eqn166[1]", "VQ_Eqn170"}},
      {"solid", With(calculated, {{"VALIDPHASES", "Solid-Only"}}), {"VQ_Eqn163", "VQ_Eqn166[1]", "VQ_Eqn169"}},
      {"liquid", With(calculated, {{"VALIDPHASES", "Liquid-Only"}}), {"VQ_Eqn163", "VQ_Eqn166[1]", "VQ_Eqn171"}},
      {"free water decanting", With(calculated, {{"VALIDPHASES", "Liquid-FreeWater"}, {"DECANT", "true"}}),
       {"VQ_Eqn161", "VQ_Eqn166[1]", "VQ_Eqn171", "VQ_Eqn173", "VQ_Eqn174", "VQ_Eqn175"}},
      {"vapour and free water decanting",
       With(calculated, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}}),
       {"VQ_Eqn162", "VQ_Eqn166[1]", "VQ_Eqn172", "VQ_Eqn173", "VQ_Eqn174", "VQ_Eqn176", "VQ_Eqn177[1]"}},
      {"two liquids", With(calculated, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
       {"VQ_Eqn163", "VQ_Eqn166[1]", "VQ_Eqn172", "VQ_Eqn173", "VQ_Eqn174", "VQ_Eqn176", "VQ_Eqn177[1]"}},
      {"two phases", calculated, {"VQ_Eqn163", "VQ_Eqn166[1]", "VQ_Eqn172"}},
      {"unflashed feed of block 20", With(unflashed, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}),
       {"VQ_Eqn163", "VQ_Eqn166[1]", "VQ_Eqn167[1]", "VQ_Eqn168"}},
      {"unflashed feed of block 19", With(calculatedAlone, {{"FEEDFLASH", "No"}, {"BLOCKVERSION", "19.9"}}),
       {"VQ_Eqn163", "VQ_Eqn166[1]", "VQ_Eqn172"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<M> h(MKALORSTREAMFactory(), Options(c.sets, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Group(*h, 117), c.built);
  }
}

// The calls carry their labels, ids' groups and arguments as the host writes them (the output,
// then the inputs that are solver variables); the molar weight takes the inlet composition.
TEST_F(MkalorStream, TheCallsCarryTheirArguments) {
  Hosted<M> h(MKALORSTREAMFactory(), Options({{"PRESOPT", "Calculated"}, {"FEEDFLASH", "No"}, {"BLOCKVERSION", "20"},
                                              {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
                                             {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const M& m = *h;
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn166"), (Texts{"PDROP", "PDROPC", "OUT_P_P"}));
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn167"), (Texts{"MW_IN", "Z_IN(A)", "Z_IN(B)"}));
  Hosted<M> fixed(MKALORSTREAMFactory(), Options({}, {"A"}));
  EXPECT_EQ(VariableTerms(*fixed, "VQ_Eqn158"), (Texts{"PDROP", "OUT_P_P"}));
}

// Golden streams of the duty sum, the pressure balance and the correlations 168 to 173.
TEST_F(MkalorStream, GoldenStreams) {
  Hosted<M> zones(MKALORSTREAMFactory(), Options({{"N0", "3"}, {"NZ", "1"}}, {"A"}));
  ASSERT_EQ(zones.Problems(), Texts{});
  M& z = *zones;
  ExpectGolden(z, z.GroupBase(), {"VQ_Eqn155", 115,
                                  {Op(20), Var(z.QTOTAL), Op(44), Var(z.Q(1)), Var(z.Q(2)), Var(z.Q(3)), Op(0)}});
  ExpectGolden(z, z.GroupBase(),
               {"VQ_Eqn156", 116, {Op(19), Var(z.OUT_P_P), Op(20), Var(z.PDROP), Var(z.IN_F_P)}});

  auto run = [](const Pairs& sets) {
    return std::make_unique<Hosted<M>>(
        MKALORSTREAMFactory(), Options(With({{"PRESOPT", "Calculated"}, {"PDRIVEN", "false"}}, sets), {"A"}));
  };
  // F (abs(F) + EPS): 21, F, 19, 39, F, EPS.
  auto flow = [](M& m) {
    return std::vector<T>{Op(21), Var(m.F), Op(19), Op(39), Var(m.F), Var(*m.EPS)};
  };
  auto cat = [](std::initializer_list<std::vector<T>> parts) {
    std::vector<T> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  {
    auto h = run({{"FEEDFLASH", "No"}, {"BLOCKVERSION", "20"}});
    M& m = **h;
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn168", 117,
                  cat({{Op(20), Var(m.PDROPC), Op(21), Op(21), Var(m.C0), Var(m.MW_IN), Op(21)}, flow(m),
                       {Var(m.IN_F_V)}})});
  }
  struct Phase {
    const char* phases;
    const char* name;
    const VQ_VarParam* (*weight)(M& m);
    const VQ_VarParam* (*density)(M& m);
  };
  const Phase kPhases[] = {
      {"Solid-Only", "VQ_Eqn169", [](M& m) -> const VQ_VarParam* { return &m.MW_IN; },
       [](M& m) -> const VQ_VarParam* { return &m.RHO_IN; }},
      {"Vapor-Only", "VQ_Eqn170", [](M& m) -> const VQ_VarParam* { return &m.MWV_IN; },
       [](M& m) -> const VQ_VarParam* { return &m.RHOV_IN; }},
      {"Liquid-Only", "VQ_Eqn171", [](M& m) -> const VQ_VarParam* { return &m.MWL_IN; },
       [](M& m) -> const VQ_VarParam* { return &m.RHOL_IN; }},
  };
  for (const Phase& p : kPhases) {
    auto h = run({{"VALIDPHASES", p.phases}});
    M& m = **h;
    ExpectGolden(m, m.GroupBase(),
                 {p.name, 117,
                  cat({{Op(20), Var(m.PDROPC), Op(22), Op(21), Op(21), Var(m.C0), Var(*p.weight(m))}, flow(m),
                       {Op(19), Var(*p.density(m)), Var(*m.EPS)}})});
  }
  {
    auto h = run({{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
    M& m = **h;
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn172", 117,
                  {Op(20), Var(m.PDROPC), Op(21), Op(21), Var(m.C0), Var(m.F), Op(21), Op(21), Op(19), Op(39),
                   Var(m.F), Var(*m.EPS), Op(19), Op(21), Var(m.MWL_IN), Var(m.LF_IN), Op(21), Var(m.MWV_IN),
                   Var(m.VF_IN), Op(19), Op(22), Var(m.LF_IN), Op(19), Var(m.RHOL_IN), Var(*m.EPS), Op(22),
                   Var(m.VF_IN), Op(19), Var(m.RHOV_IN), Var(*m.EPS)}});
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn173", 117,
                  {Op(20), Real(1.0), Op(21), Var(m.RHOL_IN), Op(19), Op(22), Var(m.BETA_IN), Var(m.RHOL1_IN),
                   Op(22), Op(20), Real(1.0), Var(m.BETA_IN), Var(m.RHOL2_IN)}});
  }
}

// Polymer with "Fixed": no inlet model, the three zone ties for every zone, over the segments
// both hold; with a calculated drop and a flashed feed the inlet model's three come first.
TEST_F(MkalorStream, HandsThePolymerAttributesToEveryZone) {
  RunOptions o = Options({{"NZ", "2"}, {"POLYMERPROP", "true"}}, {"A"});
  o.componentOptions = {{"SEGMENTS", "S1,S2"}};
  Hosted<M> h(MKALORSTREAMFactory(), o);
  ASSERT_EQ(h.Problems(), Texts{});
  const Texts perZone{"VQ_Eqn196", "VQ_Eqn197", "VQ_Eqn197", "VQ_Eqn198"};
  Texts both = perZone;
  both.insert(both.end(), perZone.begin(), perZone.end());
  EXPECT_EQ(Group(*h, 118), both);
  EXPECT_EQ(TermPaths(*h, 118)[5], "ZONE(2).SFLOWC(S1) SFLOWC(S1)");
  for (int i : {1, 2}) EXPECT_EQ((*h).ZONE(i).SEGMENTS.v().Display(), "S1,S2") << i;

  RunOptions three = Options({{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"},
                              {"VALIDPHASES", "Vapor-Liquid-Liquid"}},
                             {"A"});
  three.componentOptions = {{"SEGMENTS", "S1"}};
  Hosted<M> inlet(MKALORSTREAMFactory(), three);
  ASSERT_EQ(inlet.Problems(), Texts{});
  EXPECT_EQ(Group(*inlet, 118), (Texts{"VQ_Eqn193", "VQ_Eqn194", "VQ_Eqn195", "VQ_Eqn196", "VQ_Eqn197", "VQ_Eqn198"}));
  EXPECT_EQ(TermPaths(*inlet, 118)[1], "PFLASH3_IN(1).SFLOW(S1) SFLOWC(S1)");
}

// With true components the liquid and two-phase inlet models live in the electrolyte arrays:
// the polymer records on PLIQ_IN(1) or PFLASH2_IN(1) are refused, both passes fail naming the
// element, and the driver exits 3.
TEST_F(MkalorStream, APolymerTieWithoutItsInletModelFailsBothPasses) {
  struct Case {
    const char* phases;
    const char* missing;
    int first;
  };
  for (const Case& c : {Case{"Liquid-Only", "PLIQ_IN(1)", 85}, Case{"Vapor-Liquid", "PFLASH2_IN(1)", 89}}) {
    SCOPED_TRACE(c.missing);
    const Pairs sets{{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}, {"TRUECOMPS", "Yes"}, {"VALIDPHASES", c.phases}};
    std::unique_ptr<Hosted<M>> h;
    const auto records = LoggedRecords(
        [&] { h = std::make_unique<Hosted<M>>(MKALORSTREAMFactory(), Options(sets, {"A"})); }, c.first, c.first + 1,
        true);
    ASSERT_FALSE(records.empty());
    for (const auto& r : records) EXPECT_NE(r.find("refused"), std::string::npos) << r;
    EXPECT_LT((**h).SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(**h, c.missing)) << ::testing::PrintToString((**h).Errors());
    EXPECT_LT(BuildOnly(**h), 0);
    EXPECT_TRUE(ErrorMentions(**h, c.missing)) << ::testing::PrintToString((**h).Errors());
  }
  const DriverRun run = Driver("MKALORSTREAM --components A --set POLYMERPROP=true --set PRESOPT=Calculated "
                               "--set TRUECOMPS=Yes --set VALIDPHASES=Liquid-Only");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("PLIQ_IN(1)"), std::string::npos) << run.err;
}

// N0 or NZ changed after the assignments names a zone that is not there: both passes fail with
// the same error naming ZONE and the number, whichever statement meets it first.
TEST_F(MkalorStream, AnEndZoneThatIsGoneFailsBothPasses) {
  for (const char* end : {"N0", "NZ"}) {
    SCOPED_TRACE(end);
    Hosted<M> h(MKALORSTREAMFactory(), Options({{"NZ", "2"}}, {"A"}));
    ASSERT_EQ(h.Problems(), Texts{});
    M& m = *h;
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value seven(7, 0u);
      (std::string(end) == "N0" ? m.N0 : m.NZ).VALUE().Assign(&seven);
    }
    EXPECT_LT(m.SetUpEquations(), 0);
    EXPECT_EQ(m.Errors(), Texts{"the equations need ZONE(7), which does not exist"});
    EXPECT_LT(BuildOnly(m), 0);
    EXPECT_EQ(m.Errors().back(), "the equations need ZONE(7), which does not exist");
    EXPECT_EQ(m.ZONE.Size(), 2);
  }
}

// Counting makes its procedure objects on the stack; building stops at the first it cannot have.
TEST_F(MkalorStream, OnlyBuildingNeedsTheHeapForItsCalls) {
  Hosted<M> h(MKALORSTREAMFactory(), Options({{"PRESOPT", "Calculated"}}, {"A"}));
  ExpectOnlyBuildingNeedsTheHeap(*h, "VQ_Eqn166");
}

// Zone numbers so far apart that the zones could not be held are refused with the statement that
// makes the range; the driver names it and sets up nothing.
TEST_F(MkalorStream, AnAbsurdZoneRangeIsRefused) {
  const DriverRun run = Driver("MKALORSTREAM --components A --set NZ=1000000");
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_NE(run.err.find("statement 23 assigns ZONES"), std::string::npos) << run.err;
  const DriverRun mirrored = Driver("MKALORSTREAM --components A --set N0=2000000");
  EXPECT_EQ(mirrored.status, 3) << mirrored.err;
  EXPECT_NE(mirrored.err.find("statement 24 assigns ZONES"), std::string::npos) << mirrored.err;
  // Zones are numbered from 1: a lower number makes no zones and says why.
  const DriverRun below = Driver("MKALORSTREAM --components A --set N0=-1");
  EXPECT_EQ(below.status, 3) << below.err;
  EXPECT_NE(below.err.find("statement 23: zones are numbered from 1, not -1"), std::string::npos) << below.err;
}

// The driver shows the stream and its three zones, each counted as it is built.
TEST_F(MkalorStream, TheDriverShowsTheStreamAndItsZones) {
  const DriverRun run = Driver("MKALORSTREAM --components A,B --set NZ=3 --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::json::parse(run.out);
  Texts models;
  for (const auto& e : j["equations"]) {
    const std::string model = e["model"].get<std::string>();
    if (models.empty() || models.back() != model) models.push_back(model);
  }
  EXPECT_EQ(models, (Texts{"", "ZONE(1)", "ZONE(2)", "ZONE(3)"}));
}

}  // namespace mkalorstream_test
}  // namespace
