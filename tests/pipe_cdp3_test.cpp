// The third lumped pipe: registration, the summation methods, the assignment records with the
// electrolyte decision, the property ties by phase text and true components, the port ties and
// balances by flow mode, the delay, the mixture, heat and pressure-drop statements, the polymer
// block, and the faults: ports that disagree, elements and handles that are not there. The driver.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_cdp3/pipe_cdp3.h"
#include "relief_cases.h"

extern "C" VQ_Container* PIPE_CDP3Factory();

namespace {
namespace pipe_cdp3_test {

class PipeCdp3 : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pipe3 = VQ_PIPE_CDP3;
using PipeRun = Hosted<Pipe3>;
using Block = FactoryMade<Pipe3, PIPE_CDP3Factory>;

const Sets kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};
const Sets kChemistry = {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "Yes"}};

// The pipe alone, run by the host with the user's settings, its components and its list's options.
PipeRun RunPipe(const Sets& sets, const Texts& components = {"A", "B"}, const Sets& listOptions = {}) {
  RunOptions o = Options(sets, components);
  o.componentOptions = listOptions;
  return PipeRun(PIPE_CDP3Factory(), std::move(o));
}

Texts Named(int first, int last, const char* suffix = "") {
  Texts out;
  for (int k = first; k <= last; ++k) out.push_back("VQ_Eqn" + std::to_string(k) + suffix);
  return out;
}

TEST_F(PipeCdp3, RegistersItsMembersWithIndexSetsBeforeTheirArrays) {
  Block block;
  Pipe3& m = *block;
  ExpectMembers(m, 216,
                {{0, "DELTA_T", nullptr},
                 {3, "GLOBALRFLOW", "Simulation supports reverse flow"},
                 {14, "ANGLE", nullptr},
                 {23, "IN_F", nullptr},
                 {36, "VOIDAGE", nullptr},
                 {39, "PFREFFECT", "Model pipe time delay assuming plug flow"},
                 {145, "TRUECOMPS", "Flash uses True Components?"},
                 {151, "CHEMISTRYNAME", "Name of the Global Structure of Electrolyte Chemistry Information"},
                 {152, "VQ_PVAPI_SET1", nullptr},
                 {153, "PVAPI", nullptr},
                 {158, "VQ_PELIQI_SET1", nullptr},
                 {159, "PELIQI", nullptr},
                 {184, "VQ_PCALC_SET1", nullptr},
                 {185, "PCALC", nullptr},
                 {188, "PS", "Polymer parachor"},
                 {207, "X_P_", nullptr},
                 {215, "OUT_P_SFLOWC", nullptr}});
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 17);
  EXPECT_STREQ(Pipe3::VQ_ContainerId(), "Model PIPE_CDP3\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), Pipe3::VQ_ContainerId());
  EXPECT_TRUE(m.ContainerDerivesFrom("model pipe_cdp3\tv8.8"));
  Pipe3 bare(false);
  EXPECT_TRUE(bare.Properties().empty());
}

// Both elements take the pipe's equivalent length for their DX, and its handles' targets by name.
TEST_F(PipeCdp3, EachElementsLengthIsThePipesEquivalentLength) {
  PipeRun h = RunPipe({});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe3& m = *h;
  ASSERT_EQ(m.PCALC.Size(), 2);
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    VQ_PIPEPRESCALC& e = m.PCALC(k);
    EXPECT_EQ(&*e.DX, &*m.L_EQV);
    EXPECT_EQ(&*e.DIAM, &*m.DIAM);
    EXPECT_EQ(&*e.VALIDPHASES, &*m.VALIDPHASES);
    EXPECT_EQ(&*e.RELRUF, &m.RELRUF);
  }
}

// The nine sums: 0.0 over empty sets; over one segment, its flow and the flow weighted by its
// parachor at each end; over the components, the generation rates.
TEST_F(PipeCdp3, SummationMethods) {
  using Method = double (Pipe3::*)(VQ_StringSetIter&);
  const struct {
    Method method;
    bool parachor, inlet;
  } methods[] = {{&Pipe3::Sigma141441312, true, true},   {&Pipe3::Sigma141443672, false, true},
                 {&Pipe3::Sigma141444552, false, false}, {&Pipe3::Sigma141444712, true, false},
                 {&Pipe3::Sigma141445112, false, true},  {&Pipe3::Sigma141445392, true, true},
                 {&Pipe3::Sigma141446632, false, false}, {&Pipe3::Sigma141447352, true, false}};
  PipeRun none = RunPipe({}, {});
  ASSERT_EQ(none.Problems(), Texts{});
  VQ_StringSetIter caller(VQ_StrSetValue("X\"Y\""));
  ASSERT_TRUE(caller.Next());
  for (const auto& c : methods) EXPECT_EQ(((*none).*c.method)(caller), 0.0);
  EXPECT_EQ((*none).Sigma141876720(), 0.0);

  PipeRun one = RunPipe({}, {"A", "B"}, {{"SEGMENTS", "S1"}});
  ASSERT_EQ(one.Problems(), Texts{});
  Pipe3& m = *one;
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value in(2.5, 0u), out(4.0, 0u), a(0.25, 0u), b(-0.5, 0u);
    m.SFLOWC_IN("S1").VALUE().Assign(&in);
    m.SFLOWC_OUT("S1").VALUE().Assign(&out);
    m.GEN("A").VALUE().Assign(&a);
    m.GEN("B").VALUE().Assign(&b);
  }
  for (const auto& c : methods) {
    const double flow = c.inlet ? 2.5 : 4.0;
    EXPECT_DOUBLE_EQ((m.*c.method)(caller), c.parachor ? 181.8 * flow : flow);
  }
  EXPECT_DOUBLE_EQ(m.Sigma141876720(), -0.25);
  EXPECT_STREQ(caller.v(), "X");
}

// The globals, the sizing in both passes, the compositions at 1/N, the lower bounds unless the flow
// may reverse, the parachors and the switches of the three-phase pair.
TEST_F(PipeCdp3, AssignmentRecords) {
  PipeRun h = RunPipe({{"VALIDPHASES", "Vapor-Only"}}, Letters(3));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe3& m = *h;
  const Texts all = OwnRound(m, 1, 113);
  EXPECT_EQ(Texts(all.begin(), all.begin() + 14),
            (Texts{"1 DELTA_T=5", "2 EPS=1e-05", "3 GLOBALPDRIVEN=false", "4 GLOBALRFLOW=false",
                   "5 GLOBALTIMESCALER=3600", "6 PI=3.141593", "7 T_MAX=9726.85", "8 T_MIN=-253.15", "9 UCF1=3600",
                   "10 UCF12=273.15", "11 UCF13=0.0001", "12 UCF15=1000", "13 UCF3=100000", "14 UCF6=0.0036"}));
  for (int pass : {0, 1}) {
    SCOPED_TRACE(pass);
    const Texts sizing = pass ? Texts(all.end() - 17, all.end()) : Texts(all.begin() + 14, all.begin() + 31);
    EXPECT_EQ(sizing.front(), "15 VQ_PVAPI_SET1.SET/" + std::to_string(pass) + "=1");
    EXPECT_EQ(sizing[1], "16 VQ_PVAPO_SET1.SET/" + std::to_string(pass) + "=1");
    EXPECT_EQ(sizing[3], "18 VQ_PELIQI_SET1.SET/" + std::to_string(pass) + "=");
    EXPECT_EQ(sizing.back(), "31 VQ_PCALC_SET1.SET/" + std::to_string(pass) + "=1,2");
  }
  EXPECT_EQ(OwnRound(m, 49, 49), (Texts{"49 X_IN(A)=0.3333333333333333", "49 X_IN(B)=0.3333333333333333", "49 X_IN(C)=0.3333333333333333"}));
  EXPECT_EQ(OwnRound(m, 49, 61).size(), 11u * 3 + 1 + 3);  // TRUECOMPS, then GEN
  EXPECT_EQ(OwnRound(m, 67, 68), Texts{"68 TRUECOMPS=No"});
  EXPECT_EQ(OwnRound(m, 69, 78), Texts{});
  EXPECT_EQ(OwnRound(m, 82, 90),
            (Texts{"84 OUT_P.F.LOWER=0", "85 IN_F.F.LOWER=0", "86 FVOL.LOWER=0", "87 REYNO.LOWER=0",
                   "88 REYNO_IN.LOWER=0", "89 VEL.LOWER=0", "90 VEL_IN.LOWER=0"}));
  EXPECT_EQ(m.PVAPI.Size() + m.PVAPO.Size(), 2);
  EXPECT_EQ(m.PLIQI.Size() + m.PELIQI.Size() + m.PFLASH2I.Size() + m.PFLASH3O.Size(), 0);

  // Reverse flow through a pressure-driven pipe leaves the bounds off; one of the two does not.
  for (const auto& [flags, bounds] : {std::pair{kReverse, 0u}, std::pair{Sets{{"GLOBALRFLOW", "true"}}, 7u}}) {
    PipeRun r = RunPipe(flags);
    ASSERT_EQ(r.Problems(), Texts{});
    EXPECT_EQ(OwnRound(*r, 84, 90).size(), bounds);
  }
  // Two segments: both parachors, and the three-phase pair's switches.
  PipeRun polymer = RunPipe({{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {"A"},
                            {{"SEGMENTS", "S1,S2"}});
  ASSERT_EQ(polymer.Problems(), Texts{});
  EXPECT_EQ(OwnRound(*polymer, 91, 113),
            (Texts{"91 POLYMER=", "92 SEGMENTS=S1,S2", "93 PS(S1)=181.8", "93 PS(S2)=181.8",
                   "110 PFLASH3I(1).POLYMERPROP=yes", "111 PFLASH3I(1).SEGMENTS=S1,S2",
                   "112 PFLASH3O(1).POLYMERPROP=yes", "113 PFLASH3O(1).SEGMENTS=S1,S2"}));
  PipeRun vapour = RunPipe({{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Only"}});
  EXPECT_EQ(OwnRound(*vapour, 94, 113), Texts{});
}

// The electrolyte decision: a named chemistry, true components and a liquid or two-phase flow
// choose the electrolyte pair, which takes the phases and the chemistry's name, and both elements
// a vapour density bound; any missing condition keeps the ordinary pair.
TEST_F(PipeCdp3, ElectrolyteDecision) {
  const struct {
    const char* label;
    const char* phases;
    Sets list;
    bool electrolyte;
  } cases[] = {
      {"liquid with a chemistry", "Liquid-Only", kChemistry, true},
      {"two phases with a chemistry", "vapor-liquid", kChemistry, true},
      {"no chemistry", "Liquid-Only", {{"CHEMISTRY", "<none>"}, {"TRUE-COMP", "Yes"}}, false},
      {"free water", "Liquid-FreeWater", kChemistry, false},
      {"apparent components", "Liquid-Only", {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "No"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    vq_runtime::ResetSimulation();
    vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}}, {"A", "B"}, c.list);
    ASSERT_EQ(h.Problems(), Texts{});
    Pipe3& m = *h;
    EXPECT_STREQ(m.TRUECOMPS.v(), c.electrolyte ? "Yes" : "No");
    const bool liquid = std::string(c.phases) == "Liquid-Only";
    const Texts pair = liquid ? Texts{"PELIQI", "PELIQO"} : Texts{"PEFLASH2I", "PEFLASH2O"};
    auto& in = liquid ? m.PELIQI : m.PEFLASH2I;
    auto& out = liquid ? m.PELIQO : m.PEFLASH2O;
    EXPECT_EQ(in.Size() + out.Size(), c.electrolyte ? 2 : 0);
    const int first = liquid ? 69 : 74;
    if (c.electrolyte) {
      EXPECT_STREQ(m.CHEMID.v(), "Chemistry.C1");
      const std::string phase = std::string("=") + c.phases;
      EXPECT_EQ(OwnRound(m, first, first + 4),
                (Texts{std::to_string(first) + " " + pair[0] + "(1).VALIDPHASES" + phase,
                       std::to_string(first + 1) + " " + pair[0] + "(1).CHEMISTRYNAME=Chemistry.C1",
                       std::to_string(first + 2) + " " + pair[0] + "(1).TRUECOMPS=Yes",
                       std::to_string(first + 3) + " " + pair[1] + "(1).VALIDPHASES" + phase,
                       std::to_string(first + 4) + " " + pair[1] + "(1).CHEMISTRYNAME=Chemistry.C1"}));
      EXPECT_EQ(OwnRound(m, 82, 83), (Texts{"82 PCALC(1).RHOV.UPPER=1000", "83 PCALC(2).RHOV.UPPER=1000"}));
      EXPECT_EQ(m.PLIQI.Size() + m.PFLASH2I.Size(), 0);
    } else {
      EXPECT_EQ(OwnRound(m, 69, 83).size(), 6u);  // the packed bed's three, on both elements
      EXPECT_EQ(m.PLIQI.Size() + m.PLIQWI.Size(), 1);
    }
  }
}

// The decision turns "Yes" within a call: the first round's pair statements meet the stand-in of
// an element the first pass did not make and are refused; the next round sets them.
TEST_F(PipeCdp3, TheElectrolytePairTakesItsSettingsTheRoundAfterTheDecision) {
  vq_runtime::RegisterStructure("Chemistry.C1", *new VQ_CHEMISTRY(true));
  Block made;
  Pipe3& m = *made;
  m.ComponentList().SetComponents({"A"});
  UserSets(*m.VALIDPHASES, "Liquid-Only");
  m.SetDims();
  EXPECT_EQ(OwnRound(m, 69, 71), Texts{});
  ASSERT_STREQ(m.TRUECOMPS.v(), "No");
  m.ComponentList().SetOption("CHEMISTRY", VQ_StrSetValue("C1\""));
  m.ComponentList().SetOption("TRUE-COMP", VQ_StrSetValue("Yes\""));
  EXPECT_EQ(OwnRound(m, 69, 71), (Texts{"69 PELIQI(1).VALIDPHASES=Liquid-Only refused",
                                        "70 PELIQI(1).CHEMISTRYNAME=Chemistry.C1 refused",
                                        "71 PELIQI(1).TRUECOMPS=Yes refused"}));
  EXPECT_EQ(m.VQ_PELIQI_SET1.v().Display(), "1");
  EXPECT_EQ(OwnRound(m, 69, 71), (Texts{"69 PELIQI(1).VALIDPHASES=Liquid-Only",
                                        "70 PELIQI(1).CHEMISTRYNAME=Chemistry.C1", "71 PELIQI(1).TRUECOMPS=Yes"}));
  EXPECT_STREQ(m.PELIQI(1).VALIDPHASES.v(), "Liquid-Only");
}

// Statements 1 to 187 by phase text and true components: the counts of the tie tables, two
// non-zeros each, every equation in the group of its own number.
TEST_F(PipeCdp3, PropertyTiesFollowThePhasesAndTheTrueComponents) {
  const struct {
    const char* phases;
    bool electrolyte;
    int fixed, perComponent;
  } cases[] = {
      {"Vapor-Only", false, 8, 2},          {"LIQUID-ONLY", false, 8, 2},
      {"Liquid-Only", true, 8, 3},          {"Liquid-FreeWater", true, 21, 6},
      {"vapor-liquid", false, 21, 6},       {"Vapor-Liquid", true, 21, 7},
      {"Vapor-Liquid-FreeWater", false, 29, 8}, {"Vapor-Liquid-Liquid", true, 29, 8},
      {"Liquid-Liquid", false, 0, 0},
  };
  for (const auto& c : cases)
    for (int n : {1, 3}) {
      SCOPED_TRACE(std::string(c.phases) + (c.electrolyte ? " electrolyte" : "") + " with " + std::to_string(n));
      PipeRun h = RunPipe({{"VALIDPHASES", c.phases}}, Letters(n), c.electrolyte ? kChemistry : Sets{});
      ASSERT_EQ(h.Problems(), Texts{});
      Pipe3& m = *h;
      const Texts ties = BuiltInNames(m, 1, 187);
      EXPECT_EQ(static_cast<int>(ties.size()), c.fixed + c.perComponent * n);
      EXPECT_EQ(NonZerosInGroups(m, 1, 187), 2 * static_cast<int>(ties.size()));
      for (const auto& e : m.Equations()) {
        const int g = e.equation->Group() - m.GroupBase();
        if (g <= 187) {
          EXPECT_EQ(e.equation->Name(), "VQ_Eqn" + std::to_string(g));
        }
      }
    }
  PipeRun liquid = RunPipe({{"VALIDPHASES", "Liquid-Only"}}, {"A"}, kChemistry);
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn18"), (Texts{"PELIQI(1).Z(A)", "Z_IN(A)"}));
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn28"), (Texts{"PELIQO(1).X(A)", "Z_OUT(A)"}));
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn29"), (Texts{"PELIQO(1).HL", "H_OUT"}));
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn31"), (Texts{"PELIQO(1).GEN(A)", "GEN(A)"}));
  PipeRun flash = RunPipe({{"VALIDPHASES", "Vapor-Liquid"}}, {"A"}, kChemistry);
  EXPECT_EQ(VariableTerms(*flash, "VQ_Eqn101"), (Texts{"PEFLASH2O(1).ZT(A)", "Z_OUT(A)"}));
  EXPECT_EQ(VariableTerms(*flash, "VQ_Eqn106"), (Texts{"PEFLASH2O(1).H", "H_OUT"}));
  PipeRun three = RunPipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  EXPECT_EQ(VariableTerms(*three, "VQ_Eqn185"), (Texts{"PFLASH3O(1).MWV", "MWV_OUT"}));
}

// Statements 188 to 194: the geometry's streams, the ports' ties by flow mode and the balances by
// true components and plug flow.
TEST_F(PipeCdp3, GeometryPortsAndBalances) {
  PipeRun h = RunPipe({{"VALIDPHASES", "Liquid-Only"}, {"PFREFFECT", "Yes"}}, {"A", "B"}, kChemistry);
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe3& m = *h;
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn188", 188,
                {Op(20), Var(m.AREA_PIPE), Op(21), Real(0.25), Op(21), Op(21), Var(*m.PI), Var(*m.DIAM), Var(*m.DIAM)}});
  EXPECT_EQ(NonZerosInGroups(m, 188, 188), 4);
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn190", 190, {Op(20), Var(m.V), Op(21), Op(21), Var(m.AREA_PIPE), Var(*m.L), Var(*m.VOIDAGE)}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn224", 194,
                {Op(20), Var((*m.IN_F).F), Op(21), Var((*m.OUT_P).F), Op(20), Real(1.0), Op(44), Var(m.GEN("A")),
                 Var(m.GEN("B")), Op(0)}});
  EXPECT_EQ(BuiltInNames(m, 194, 194), (Texts{"VQ_Eqn224", "VQ_Eqn225", "VQ_Eqn225"}));
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn225"), (Texts{"IN_F.F", "ZDELAY(A)", "OUT_P.F", "Z_OUT(A)", "GEN(A)"}));

  const struct {
    const char* label;
    Sets sets;
    bool reverse;
    Texts balances;
  } cases[] = {
      {"forward", {}, false, {"VQ_Eqn227", "VQ_Eqn229", "VQ_Eqn229"}},
      {"reverse allowed, not pressure driven", {{"GLOBALRFLOW", "true"}}, false, {"VQ_Eqn227", "VQ_Eqn229", "VQ_Eqn229"}},
      {"reverse, plug flow", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"PFREFFECT", "yes"}}, true,
       {"VQ_Eqn227", "VQ_Eqn228", "VQ_Eqn228"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun r = RunPipe(c.sets);
    ASSERT_EQ(r.Problems(), Texts{});
    Pipe3& p = *r;
    // Both blocks of "VQ_If5" are built, 8 + 2nI + nO and 8 + nI + 2nO, and the AV tie after;
    // forward 6 + nI + nO, over the ports' lists as they meet the pipe's.
    const int nI = SizeOfSet((*p.IN_F).ComponentList().Components().v());
    const int nO = SizeOfSet((*p.OUT_P).ComponentList().Components().v());
    const Texts ports = BuiltInNames(p, 191, 191);
    EXPECT_EQ(static_cast<int>(ports.size()), c.reverse ? 17 + 3 * nI + 3 * nO : 6 + nI + nO);
    EXPECT_EQ(ports.front(), c.reverse ? "VQ_Eqn191" : "VQ_Eqn214");
    EXPECT_EQ(ports.back(), c.reverse ? "VQ_Eqn213" : "VQ_Eqn221");
    EXPECT_EQ(ConditionalLabels(p).empty() ? "" : ConditionalLabels(p).front(), c.reverse ? "VQ_If5/1" : "");
    EXPECT_EQ(BuiltInNames(p, 192, 193), (Texts{"VQ_Eqn222", "VQ_Eqn223"}));
    EXPECT_EQ(BuiltInNames(p, 194, 194), c.balances);
  }
}

// Statements 195 and 196: the outlet volume, and under plug flow the call and n + 7 indexes of the
// delay with its five blocks; "VQ_If13" holds "VQ_If14" in its second block.
TEST_F(PipeCdp3, PlugFlowDelay) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    PipeRun off = RunPipe({}, Letters(n));
    ASSERT_EQ(off.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*off, 195, 196), Texts{"VQ_Eqn230"});
    PipeRun on = RunPipe({{"PFREFFECT", "yes"}}, Letters(n));
    ASSERT_EQ(on.Problems(), Texts{});
    const Pipe3& m = *on;
    Texts delay = {"VQ_Eqn231[1]"};
    for (const std::string& e : Named(232, 241)) delay.push_back(e);
    for (int k = 0; k < n; ++k) delay.push_back("VQ_Eqn242");
    delay.push_back("VQ_Eqn243");
    EXPECT_EQ(BuiltInNames(m, 196, 196), delay);
    EXPECT_EQ(ConditionalLabels(m), (Texts{"VQ_If10/1", "VQ_If11/1", "VQ_If12/1", "VQ_If13/1", "VQ_If14/2"}));
    EXPECT_EQ(m.LocalEqnCount() - (*off).LocalEqnCount(), n + 7);
  }
  PipeRun plug = RunPipe({{"PFREFFECT", "Yes"}});
  Pipe3& m = *plug;
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn236", 196,
                {Op(20), Var(m.VCUM_OLD), Op(57), Var(m.VCUM), Op(21), Var(m.TAU), Op(22), Int(3600), Var(m.TIMESCALER)}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn234", 196, {Op(19), Var(m.VCUM.DERIVATIVE()), Var(m.VCUM)}});
  ExpectFormulas(m, {{"VQ_Eqn241", "TAU = V/EPS"}});
}

// Statements 197 to 201: the signed velocities and Reynolds numbers by flow mode, and the
// mixture statements by phase text.
TEST_F(PipeCdp3, FlowsAndMixture) {
  PipeRun reverse = RunPipe(kReverse);
  ASSERT_EQ(reverse.Problems(), Texts{});
  EXPECT_EQ(BuiltInNames(*reverse, 200, 200), Named(247, 254));
  ExpectGolden(*reverse, (*reverse).GroupBase(), {"VQ_Eqn251", 200, {Op(19), Var((*reverse).VEL), Var((*reverse).VEL_ABS)}});
  PipeRun forward = RunPipe({});
  EXPECT_EQ(BuiltInNames(*forward, 200, 200), Named(255, 258));

  const struct {
    const char* phases;
    Texts built;
  } cases[] = {
      {"Vapor-Only", Named(259, 262)},
      {"Liquid-Only", Named(263, 266)},
      {"Liquid-FreeWater", Join({Named(267, 276), {"VQ_Eqn275"}, {"VQ_Eqn276"}, Named(277, 278)})},
      {"Vapor-Liquid", Named(279, 282)},
      {"Vapor-Liquid-FreeWater", Join({Named(283, 294), {"VQ_Eqn293"}, {"VQ_Eqn294"}, Named(295, 296, "[1]")})},
      {"Liquid-Liquid", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}});
    ASSERT_EQ(h.Problems(), Texts{});
    Texts built = BuiltInNames(*h, 201, 201);
    std::sort(built.begin(), built.end());
    Texts expected = c.built;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(built, expected);
  }
  // A single liquid's outlet density is the outlet liquid's here, unlike the other pipes.
  PipeRun liquid = RunPipe({{"VALIDPHASES", "Liquid-Only"}});
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn264"), (Texts{"RHO_OUT", "RHOL_OUT"}));
}

// Statements 202 to 204: exactly one equation in each, by true components, plug flow and the
// thermal options.
TEST_F(PipeCdp3, EnergyBalanceAndDuty) {
  const struct {
    Sets sets;
    Sets list;
    Texts built;
  } cases[] = {
      {{{"HEATOPT", "Thermal"}, {"HTSPEC", "No"}, {"QFLUXSPEC", "No"}}, {}, {"VQ_Eqn300", "VQ_Eqn301[1]", "VQ_Eqn306"}},
      {{{"HEATOPT", "thermal"}, {"HTSPEC", "Yes"}, {"QFLUXSPEC", "Yes"}, {"PFREFFECT", "Yes"}}, {},
       {"VQ_Eqn299", "VQ_Eqn301[1]", "VQ_Eqn303"}},
      {{{"HEATOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"QFLUXSPEC", "No"}, {"VALIDPHASES", "Liquid-Only"}}, kChemistry,
       {"VQ_Eqn298", "VQ_Eqn301[1]", "VQ_Eqn304"}},
      {{{"HEATOPT", "Thermal"}, {"HTSPEC", "No"}, {"QFLUXSPEC", "YES"}, {"VALIDPHASES", "Liquid-Only"}, {"PFREFFECT", "Yes"}},
       kChemistry,
       {"VQ_Eqn297", "VQ_Eqn301[1]", "VQ_Eqn305"}},
      {{{"HEATOPT", "ADIABATIC"}, {"HTSPEC", "Yes"}}, {}, {"VQ_Eqn300", "VQ_Eqn301[1]", "VQ_Eqn302[1]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.built));
    PipeRun h = RunPipe(c.sets, {"A", "B"}, c.list);
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 202, 204), c.built);
  }
  PipeRun both = RunPipe({{"HEATOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"QFLUXSPEC", "Yes"}});
  ExpectFormulas(*both, {{"VQ_Eqn303", "Q = UCF6*U*(PI*DIAM*(L*(0.5*(T_AMB_OUT + T_AMB_IN) - T_OUT))) + UCF6*Q_FLUX_L/UCF15*L"}});
}

// Statements 205 to 245: the Reynolds numbers' constant, the element links and the pressure-drop
// blocks by flow mode.
TEST_F(PipeCdp3, TransportAndPressureDrop) {
  PipeRun h = RunPipe({});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe3& m = *h;
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn336", 209,
                {Op(20), Op(21), Real(0.0010001100121013312), Op(21), Var(m.REYNO_IN), Var(m.VISMX_IN), Op(21), Op(21),
                 Var(m.RHO_IN), Var(m.MW), Op(21), Var(m.VEL_IN), Var(*m.DIAM)}});
  EXPECT_EQ(BuiltInNames(m, 213, 238).size(), 30u);
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn341"), (Texts{"PCALC(1).VEL", "VEL_IN_ABS"}));
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn375"), (Texts{"PCALC(2).DP_FR", "DP_FR_OUT"}));
  const struct {
    const char* label;
    Sets sets;
    Texts labels;
    Texts drops;  // groups 240 to 243
  } cases[] = {
      {"reverse", kReverse, {"VQ_If45/1", "VQ_If47/1"}, Join({Named(379, 382), {"VQ_Eqn385"}, Named(386, 391), {"VQ_Eqn395"}})},
      {"pressure driven", {{"PDRIVEN", "true"}}, {"VQ_If50/1"}, Join({Named(383, 385), Named(392, 394), Named(396, 397)})},
      {"forward", {{"GLOBALRFLOW", "true"}}, {}, Join({Named(383, 385), Named(392, 394), {"VQ_Eqn398"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun r = RunPipe(c.sets);
    ASSERT_EQ(r.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*r, 240, 243), c.drops);
    Texts labels;
    for (const std::string& l : ConditionalLabels(*r))
      if (l.rfind("VQ_If4", 0) == 0 || l.rfind("VQ_If50", 0) == 0) labels.push_back(l);
    EXPECT_EQ(labels, c.labels);
  }
  PipeRun reverse = RunPipe(kReverse);
  Pipe3& p = *reverse;
  ExpectGolden(p, p.GroupBase(),
               {"VQ_Eqn381", 240,
                {Op(15), Op(19), Var(p.PDROP1), Op(19), Op(20), Var(p.DP_FR_IN), Var(p.DP_ELV_IN), Var(p.DP_ACC_IN)}});
}

// Statement 246: the polymer block's count, 4n + 5m + 22 with one polymer, and its streams.
TEST_F(PipeCdp3, PolymerBlock) {
  for (int n : {2, 3})
    for (const char* segments : {"S1", "S1,S2"}) {
      const int m = std::string(segments).size() > 2 ? 2 : 1;
      SCOPED_TRACE(std::to_string(n) + " components, " + segments);
      PipeRun h = RunPipe({{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "Yes"}}, Letters(n),
                          {{"POLYMER", "B"}, {"SEGMENTS", segments}});
      ASSERT_EQ(h.Problems(), Texts{});
      EXPECT_EQ(BuiltInNames(*h, 246, 246).size(), static_cast<std::size_t>(4 * n + 5 * m + 22));
    }
  PipeRun off = RunPipe({{"POLYMERPROP", "no"}}, {"A", "B"}, {{"POLYMER", "B"}, {"SEGMENTS", "S1"}});
  EXPECT_EQ(BuiltInNames(*off, 246, 246), Texts{});
  PipeRun h = RunPipe({{"VALIDPHASES", "Liquid-Only"}, {"POLYMERPROP", "Yes"}}, {"A", "B"},
                      {{"POLYMER", "B"}, {"SEGMENTS", "S1,S2"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe3& m = *h;
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn418", 246, {Op(19), Real(-1.0), Var(m.X_P_("B"))}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn425", 246,
                {Op(20), Var(m.SIGMA_P_IN), Op(21), Real(0.001), Op(24), Op(21), Real(0.001), Op(21), Op(21), Op(22),
                 Op(44), Op(21), Var(m.PS("S1")), Var(m.SFLOWC_IN("S1")), Op(21), Var(m.PS("S2")),
                 Var(m.SFLOWC_IN("S2")), Op(0), Op(44), Var(m.SFLOWC_IN("S1")), Var(m.SFLOWC_IN("S2")), Op(0),
                 Var(m.RHOPOL_IN), Op(21), Var(m.MWC("B")), Var(m.ZMOMC_IN), Int(4)}});
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn452"), (Texts{"PLIQI(1).SFLOW(S1)", "SFLOWC_IN(S1)"}));
  const VQ_RecordedEquation* density = FindEquation(m, "VQ_Eqn422");
  ASSERT_NE(density, nullptr);
  EXPECT_EQ(dynamic_cast<const VQ_ProcedureEquationType*>(density->equation)->Id(), 141776992);
  // Vapour with polymer: VISL is tied to the vapour's and set by the polymer viscosity, as stated.
  PipeRun vapour = RunPipe({{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, {"A", "B"},
                           {{"POLYMER", "B"}, {"SEGMENTS", "S1"}});
  ASSERT_EQ(vapour.Problems(), Texts{});
  EXPECT_EQ(VariableTerms(*vapour, "VQ_Eqn317"), (Texts{"VISL", "VISG"}));
  EXPECT_NE(FindEquation(*vapour, "VQ_Eqn436"), nullptr);
}

// Ports whose lists meet the pipe's differently make "VQ_If5" unbalanced; both passes name it.
TEST_F(PipeCdp3, PortsWithUnequalListsUnbalanceTheReverseFlowBlock) {
  Pipe3 m;
  m.ComponentList().SetComponents({"A", "B"});
  UserSets(*m.VALIDPHASES, "Vapor-Only");
  {
    vq_runtime::VQ_UserAssignment user;
    VQ_Value on(true, 0u);
    (*m.GLOBALRFLOW).VALUE().Assign(&on);
    (*m.PDRIVEN).VALUE().Assign(&on);
  }
  (*m.IN_F).ComponentList().SetComponents({"A"});
  AssignOnly(m);
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "VQ_If5")) << ::testing::PrintToString(m.Errors());
  const std::size_t errors = m.Errors().size();
  EXPECT_LT(BuildOnly(m), 0);
  ASSERT_GT(m.Errors().size(), errors);
  EXPECT_NE(m.Errors().back().find("VQ_If5"), std::string::npos) << m.Errors().back();
}

// An element that the loop set names and the array does not hold: both passes fail naming it.
// Polymer with the electrolyte liquid addresses the ordinary pair, which is not there.
TEST_F(PipeCdp3, ElementsThatAreNotThereFailBothPasses) {
  const struct {
    const char* label;
    std::function<void(Pipe3&)> change;
    const char* named;
  } cases[] = {
      {"the phases changed", [](Pipe3& m) { UserSets(*m.VALIDPHASES, "Vapor-Liquid-Liquid"); }, "PFLASH3I(1)"},
      {"the second element dropped", [](Pipe3& m) { m.VQ_PCALC_SET1.SetMembers(VQ_IntSetValue(1, 1)); }, "PCALC(2)"},
      {"the true components turned", [](Pipe3& m) { UserSets(m.TRUECOMPS, "Yes"); }, "PELIQI(1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Pipe3 m;
    m.ComponentList().SetComponents({"A"});
    UserSets(*m.VALIDPHASES, "Liquid-Only");
    ASSERT_GT(CountOnly(m).equations, 0);
    c.change(m);
    EXPECT_LT(m.SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(m, std::string(c.named) + ", which does not exist")) << ::testing::PrintToString(m.Errors());
    EXPECT_LT(BuildOnly(m), 0);
  }
  const DriverRun run = Driver("PIPE_CDP3 --components A,B --component-option CHEMISTRY=C1 --component-option "
                               "TRUE-COMP=Yes --set VALIDPHASES=Liquid-Only --set POLYMERPROP=Yes");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("PLIQI(1), which does not exist"), std::string::npos) << run.err;
}

TEST_F(PipeCdp3, Driver) {
  const DriverRun run = Driver("PIPE_CDP3 --components A,B");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Counts: "), std::string::npos) << run.out;
  const DriverRun reverse = Driver("PIPE_CDP3 --components A,B --set VALIDPHASES=Vapor-Liquid --set GLOBALRFLOW=true "
                                   "--set PDRIVEN=true --set PFREFFECT=Yes --component-option CHEMISTRY=C1 "
                                   "--component-option TRUE-COMP=Yes");
  EXPECT_EQ(reverse.status, 0) << reverse.err;
}

}  // namespace pipe_cdp3_test
}  // namespace
