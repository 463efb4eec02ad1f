// The pipe family. The element: its assignment records, the integration its version text chooses,
// its counts by phase text, the holdup cases with their conditional equation, its elevation
// stream, a length handle that cannot be bound and calls without memory. The fittings: counts by
// connection, their factors and base-length stream. The first lumped pipe: registration, the
// assignments of both passes, the ties by phase text, golden streams, the links to its two
// elements, the heat options, and the faults of elements that are not there and calls without
// memory. The driver for all three.
#include <string>
#include <vector>

#include <cstring>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "models/pipe/pipe_cdp/pipe_cdp.h"
#include "models/pipe/pipefittings.h"
#include "models/pipe/pipeprescalc.h"
#include "relief_cases.h"

extern "C" VQ_Container* PIPEPRESCALCFactory();
extern "C" VQ_Container* PIPEFITTINGSFactory();
extern "C" VQ_Container* PIPE_CDPFactory();

namespace {
namespace pipe_test {

class PipeElement : public LeakGuarded {};
class PipeFittings : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Calc = VQ_PIPEPRESCALC;
using Element = Hosted<Calc>;

// The element run alone: its handles reach the host's default objects, which the settings set.
Element RunElement(const Sets& sets) { return Element(PIPEPRESCALCFactory(), Options(sets)); }

// The statements of one round of m's own whose records carry integers rather than reals.
std::set<int> IntegerStatements(VQ_Container& m) {
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  AssignmentRound(m);
  std::set<int> out;
  for (const auto& r : vq_runtime::Log())
    if (r.model.empty() && r.integer) out.insert(r.n);
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  return out;
}

const VQ_ProcedureEquationType* ProcedureEquation(const VQ_ModelType& m, const std::string& name) {
  const VQ_RecordedEquation* e = FindEquation(m, name);
  return e ? dynamic_cast<const VQ_ProcedureEquationType*>(e->equation) : nullptr;
}

TEST_F(PipeElement, AssignmentRecords) {
  EXPECT_EQ(Records<Calc>({}, {}),
            (Texts{"1 DPMAX=5000", "2 DPMIN=0", "3 EPS=1e-05", "4 GLOBALPDRIVEN=false", "5 UCF3=100000",
                   "6 UEC1=9.80665", "7 BLOCKVERSION=13.2", "8 VOIDAGE.SPEC=Fixed", "9 VOIDAGE=1",
                   "10 DIA_PART.SPEC=Fixed", "11 SPHERICITY.SPEC=Fixed", "12 SPHERICITY=1", "13 REYNO.LOWER=0",
                   "14 VEL.LOWER=0", "15 VEL_GAS.LOWER=0"}));
  // Every value is a real record, the lower bounds included.
  Calc m;
  m.SetDims();
  EXPECT_EQ(IntegerStatements(m), std::set<int>{});
}

// The version's leading integer, as the C library reads it, chooses the procedure: 20 and above
// take the packing's three inputs as well.
TEST_F(PipeElement, TheVersionTextChoosesTheIntegration) {
  const struct {
    const char* version;
    bool packed;
  } cases[] = {{"13.2", false}, {"19.99", false}, {"20", true},  {"20.5", true},
               {"  25", true},  {"-30", false},   {"x21", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    Element h = RunElement({{"BLOCKVERSION", c.version}});
    ASSERT_EQ(h.Problems(), Texts{});
    const char* name = c.packed ? "VQ_Eqn9" : "VQ_Eqn8";
    EXPECT_FALSE(Built(*h, c.packed ? "VQ_Eqn8" : "VQ_Eqn9"));
    Texts suffixes;
    for (const auto& e : h->Equations())
      if (e.equation->Name() == name) suffixes.push_back(e.equation->Suffix());
    EXPECT_EQ(suffixes, (Texts{"[1]", "[2]", "[3]"}));
    const VQ_ProcedureEquationType* p = ProcedureEquation(*h, name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Group(), h->GroupBase() + 4);
    EXPECT_EQ(p->Id(), c.packed ? 140340736 : 140340800);
    EXPECT_STREQ(p->Procedure()->ProcedureName(), c.packed ? "WV55IF_SPPINT3" : "WV55IF_SPPINT");
    EXPECT_EQ(p->Procedure()->InputElements() + p->Procedure()->OutputElements(), c.packed ? 21 : 18);
    // The outputs in order, then the inputs that are solver variables: the packing is fixed.
    Texts terms = VariableTerms(*h, name);
    ASSERT_EQ(terms.size(), 14u);
    EXPECT_EQ(terms[0], "ML_FAC");
    EXPECT_EQ(VariableTerms(*h, "VQ_Eqn10"), (Texts{"DP_FR", "DP_FRIC_C"}));
  }
}

// Equations by phase text: two in statement 1 for the mixed phases, one for a liquid, none for a
// text the element does not know; three integration equations and the limit's one in every case.
TEST_F(PipeElement, CountsFollowThePhaseText) {
  const struct {
    const char* phases;
    int count;
    Texts statementOne;
  } cases[] = {
      {"Vapor-Only", 10, {"VQ_Eqn1", "VQ_Eqn2"}},
      {"Liquid-Only", 9, {"VQ_Eqn3"}},
      {"Liquid-FreeWater", 9, {"VQ_Eqn3"}},
      {"Vapor-Liquid", 10, {"VQ_Eqn4", "VQ_Eqn5"}},
      {"vapor-liquid-freewater", 10, {"VQ_Eqn4", "VQ_Eqn5"}},
      {"VAPOR-LIQUID-LIQUID", 10, {"VQ_Eqn4", "VQ_Eqn5"}},
      {"Liquid-Liquid", 8, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    Element h = RunElement({{"VALIDPHASES", c.phases}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(h->LocalEqnCount(), c.count);
    EXPECT_EQ(h.top().built - h.top().counted, 0);
    EXPECT_EQ(static_cast<int>(h->Equations().size()), c.count);
    Texts first;
    for (const auto& e : h->Equations())
      if (e.equation->Group() == h->GroupBase() + 1) first.push_back(e.equation->Name());
    EXPECT_EQ(first, c.statementOne);
  }
}

// Lockhart-Martinelli takes the larger of the holdup and the volume fraction in a conditional
// equation whose branches share one index; Slack has no elevation drop.
TEST_F(PipeElement, HoldupCasesChooseTheDensityAndTheElevationDrop) {
  const struct {
    const char* holdup;
    Texts density, elevation;
  } cases[] = {
      {"Lockhart-Martinelli", {"VQ_Eqn11", "VQ_Eqn12"}, {"VQ_Eqn15"}},
      {"slack", {"VQ_Eqn13"}, {"VQ_Eqn14"}},
      {"Homogeneous", {"VQ_Eqn13"}, {"VQ_Eqn15"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holdup);
    Element h = RunElement({{"HLDTYP", c.holdup}});
    ASSERT_EQ(h.Problems(), Texts{});
    const Calc& m = *h;
    Texts density, elevation;
    for (const auto& e : m.Equations()) {
      if (e.equation->Group() == m.GroupBase() + 6) density.push_back(e.equation->Name());
      if (e.equation->Group() == m.GroupBase() + 7) elevation.push_back(e.equation->Name());
    }
    EXPECT_EQ(density, c.density);
    EXPECT_EQ(elevation, c.elevation);
    const bool conditional = c.density.size() == 2;
    EXPECT_EQ(m.Conditionals().size(), conditional ? 1u : 0u);
    EXPECT_EQ(m.CountedConditionals(), conditional ? 2 : 0);
    if (conditional) {
      const VQ_RecordedConditional& k = m.Conditionals()[0];
      EXPECT_EQ(k.label, "VQ_If6");
      EXPECT_EQ(k.level, 1);
      EXPECT_EQ(k.first, FindEquation(m, "VQ_Eqn11")->equation->Index());
      EXPECT_EQ(FindEquation(m, "VQ_Eqn12")->equation->Index(), k.first);
      EXPECT_EQ(Tokens(m, k.begin, k.end), (std::vector<T>{Op(10), Var(m.ML_FAC), Var(m.LFVOL)}));
      ExpectFormulas(m, {{"VQ_Eqn11", "RHOM = LFVOL*RHOML + (1 - LFVOL)*RHOMV"},
                         {"VQ_Eqn12", "RHOM = ML_FAC*RHOML + (1 - ML_FAC)*RHOMV"}});
    }
    if (c.elevation[0] == std::string("VQ_Eqn14")) {
      const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn14");
      EXPECT_EQ(Tokens(m, e->begin, e->end), (std::vector<T>{Op(1), Var(m.DP_ELV)}));
    }
    // The conditional counts once: the local count is the same in all three cases.
    EXPECT_EQ(m.LocalEqnCount(), 10);
  }
}

// The elevation drop reads the element's length, gravity and the factor through their handles.
TEST_F(PipeElement, ElevationStream) {
  Element h = RunElement({});
  ASSERT_EQ(h.Problems(), Texts{});
  Calc& m = *h;
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn15");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(20), Var(m.DP_ELV), Op(22), Op(21), Op(21), Var(*m.DX), Var(*m.UEC1), Op(21),
                            Var(m.RHOM), Op(26), Var(*m.ANGLE), Var(*m.UCF3)}));
  EXPECT_EQ(OwnNonZerosByGroup(m, m.GroupBase())[7], 6);
  ExpectFormulas(m, {{"VQ_Eqn4", "VISMX = LFVOL*VISL + (1.0 - LFVOL)*VISG"}, {"VQ_Eqn6", "RHOML = RHOL*MWL"}});
}

// A holder that gives the element no DX: its length has nothing to reach. Both passes fail
// naming the handle; nothing is stated and nothing leaks.
#define VQ_UNMAPPED_MEMBERS(ROW)                                   \
  ROW(MEMBER, VQ_ANGLE_RAD, ANGLE, nullptr)                        \
  ROW(MEMBER, VQ_LENGTH, DIAM, nullptr)                            \
  ROW(MEMBER, VQ_FRACTION, EFF, nullptr)                           \
  ROW(MEMBER, VQ_FRICTIONTYPE, FRICTYP, nullptr)                   \
  ROW(MEMBER, VQ_HOLDUPTYPE, HLDTYP, nullptr)                      \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, nullptr)               \
  ROW(MEMBER, VQ_CONSTANT, RELRUF, nullptr)                        \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, nullptr)           \
  ROW(MEMBER, VQ_LENGTH, L_EQV, nullptr)                           \
  ROW(ARRAY, VQ_ARRAY_I<Calc>, PCALC, nullptr, VQ_PCALC_SET1)      \
  ROW(ISET, VQ_INTEGERSET, VQ_PCALC_SET1, PCALC)
class Unmapped : public VQ_Frame<Unmapped, VQ_GENERICMODEL> {
  VQ_CONTAINER(Unmapped, "Model", "UNMAPPED", VQ_UNMAPPED_MEMBERS)
  void AssignValues(Assigner& A) {
    A.TwoPass([&] { A.set(1, VQ_PCALC_SET1, VQ_IntSetValue(1, 1)); }, [] {});
  }
  void Eqns(EquationSink&) {}
};

TEST_F(PipeElement, ALengthWithoutATargetFailsBothPasses) {
  Unmapped holder;
  AssignOnly(holder);
  ASSERT_EQ(holder.PCALC.Size(), 1);
  Calc& e = holder.PCALC(1);
  EXPECT_LT(CountOnly(e).equations, 0);
  EXPECT_TRUE(ErrorMentions(e, "external DX is not bound")) << ::testing::PrintToString(e.Errors());
  EXPECT_TRUE(ErrorMentions(e, "has no member DX")) << ::testing::PrintToString(e.Errors());
  EXPECT_LT(BuildOnly(e), 0);
  EXPECT_TRUE(e.Equations().empty());
  EXPECT_FALSE(e.DX.IsBound());
  // Alone, the element's length is a default object of its own.
  Calc alone;
  EXPECT_EQ(CountOnly(alone).equations, 10);
  EXPECT_TRUE(alone.DX.IsBound());
  EXPECT_EQ(BuildOnly(alone), 10);
}

// Each procedure object in turn cannot be had: the building pass fails naming its call.
TEST_F(PipeElement, CallsWithoutMemoryFailNamed) {
  for (const char* version : {"13.2", "20"}) {
    SCOPED_TRACE(version);
    Calc m;
    ASSERT_EQ(CountOnly(m).equations, 10);
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value text(version, 0u);
      m.BLOCKVERSION.VALUE().Assign(&text);
    }
    ASSERT_EQ(m.SetUpEquations(), 10);
    bool complete = false;
    EXPECT_EQ(CallsWithoutMemory(m, complete), (std::set<std::string>{version[0] == '2' ? "VQ_Eqn9" : "VQ_Eqn8",
                                                                      "VQ_Eqn10"}));
    EXPECT_TRUE(complete);
  }
}

// Eleven equations with either kind of connection in any letter case, eight otherwise; the
// factors by kind; the base length's stream.
TEST_F(PipeFittings, ConnectionsChooseTheirFactors) {
  const struct {
    const char* connection;
    double elbow, straight, branch;  // 0: no equation
  } cases[] = {
      {"Flanged-Welded", 0.18, 0.1, 0.45}, {"SCREWED", 0.45, 0.15, 0.7},  {"flanged-welded", 0.18, 0.1, 0.45},
      {"Welded", 0, 0, 0},                 {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connection);
    Hosted<VQ_PIPEFITTINGS> h(PIPEFITTINGSFactory(), Options({{"FITCONNECT", c.connection}}));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_PIPEFITTINGS& m = *h;
    const bool factors = c.elbow != 0;
    EXPECT_EQ(m.LocalEqnCount(), factors ? 11 : 8);
    EXPECT_EQ(h.top().built, h.top().counted);
    const struct {
      const char* name;
      double f;
      VQ_VarParam &out, &in;
    } rows[] = {{"elbow_len", c.elbow, m.XELBO, m.XELBI},
                {"strtee_len", c.straight, m.XSTRTEEO, m.XSTRTEEI},
                {"brchtee_len", c.branch, m.XBRHTEEO, m.XBRHTEEI}};
    for (const auto& r : rows) {
      const VQ_RecordedEquation* e = FindEquation(m, r.name);
      ASSERT_EQ(e != nullptr, factors) << r.name;
      if (!e) continue;
      EXPECT_EQ(e->equation->Group(), m.GroupBase() + 7);
      EXPECT_EQ(Tokens(m, e->begin, e->end), (std::vector<T>{Op(20), Var(r.out), Op(21), Real(r.f), Var(r.in)}));
    }
    // The sum keeps the three lengths whether or not they have an equation.
    ExpectFormulas(m, {{"equiv_len", "XLENGTH = L + XELBO + (XSTRTEEO + XBRHTEEO + (XGATE + XBUTT + XOTHER))"}});
  }
}

TEST_F(PipeFittings, BaseLengthStreamAndNonZeros) {
  Hosted<VQ_PIPEFITTINGS> h(PIPEFITTINGSFactory(), Options({{"FITCONNECT", "Screwed"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PIPEFITTINGS& m = *h;
  const VQ_RecordedEquation* e = FindEquation(m, "ini_length");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->equation->Group(), m.GroupBase() + 1);
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(20), Var(m.XLIN), Op(21), Real(2.4051), Op(21), Op(19), Real(1.0), Op(21),
                            Real(39.372), Var(m.DIAM), Op(24), Var(m.DIAM), Real(0.1975)}));
  ExpectFormulas(m, {{"gateval_len", "XGATE = 0.1*(XLIN*GATVALNO)"}, {"Butterval_len", "XBUTT = 0.8*(XLIN*BUTVALNO)"},
                     {"miscld_len", "XOTHER = DIAM*LDIAM"}});
  const std::map<int, int> expected = {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 6}, {8, 3}, {9, 8}};
  EXPECT_EQ(OwnNonZerosByGroup(m, m.GroupBase()), expected);
  EXPECT_EQ(Records<VQ_PIPEFITTINGS>({}, {}), (Texts{"1 L=0"}));
  EXPECT_EQ(IntegerStatements(m), std::set<int>{1});
}

// The driver runs both alone: the handles' default objects take the user's values.
TEST_F(PipeElement, Driver) {
  const DriverRun element = Driver("PIPEPRESCALC --set HLDTYP=Lockhart-Martinelli --set BLOCKVERSION=20");
  ASSERT_EQ(element.status, 0) << element.err;
  for (const char* line : {"VQ_Eqn9[3]  [group 4]", "IF VQ_If6 (level 1, from 8): (ML_FAC < LFVOL)",
                           "Counts: 10 equations"})
    EXPECT_NE(element.out.find(line), std::string::npos) << line;
  const DriverRun fittings = Driver("PIPEFITTINGS --set FITCONNECT=Screwed --set ELBOWNO=3");
  ASSERT_EQ(fittings.status, 0) << fittings.err;
  EXPECT_NE(fittings.out.find("Counts: 11 equations"), std::string::npos) << fittings.out;
  const DriverRun refused = Driver("PIPEPRESCALC --set HLDTYP=Sideways");
  EXPECT_EQ(refused.status, 2);
}


// The lumped pipe ----------------------------------------------------------------------------

class PipeCdp : public LeakGuarded {};
using Pipe = VQ_PIPE_CDP;
using PipeRun = Hosted<Pipe>;
using Block = FactoryMade<Pipe, PIPE_CDPFactory>;

PipeRun RunPipe(const Sets& sets, const Texts& components = {"A", "B"}) {
  return PipeRun(PIPE_CDPFactory(), Options(sets, components));
}

TEST_F(PipeCdp, RegistersItsMembersWithIndexSetsBeforeTheirArrays) {
  Block block;
  Pipe& m = *block;
  ExpectMembers(m, 142,
                {{0, "DELTA_T", nullptr},
                 {3, "GLOBALTIMESCALER", "Seconds per model time unit"},
                 {5, "PI", nullptr},
                 {13, "UCF6", nullptr},
                 {14, "TIMESCALER", nullptr},
                 {16, "HLDTYP", "Holdup correlation"},
                 {21, "VALIDPHASES", "Valid phases"},
                 {27, "X_IN", "Inlet liquid mole fraction"},
                 {61, "LF_IN", "Inlet liqud phase molar faction"},
                 {88, "Q", "Actual heat duty"},
                 {112, "L_EQV", nullptr},
                 {121, "QAD", "Heat flux"},
                 {124, "VQ_PVAPI_SET1", nullptr},
                 {125, "PVAPI", nullptr},
                 {139, "PFLASH3O", nullptr},
                 {140, "VQ_PCALC_SET1", nullptr},
                 {141, "PCALC", nullptr}});
  const auto& p = m.Properties();
  for (const auto& [at, name, direction] : {std::tuple{122u, "IN_F", VQ_DIR_INLET}, std::tuple{123u, "OUT_P", VQ_DIR_OUTLET}}) {
    EXPECT_EQ(p[at]->Name(), name);
    EXPECT_EQ(p[at]->Direction(), direction);
    EXPECT_EQ(p[at]->PortKind(), 0);
    EXPECT_NE(dynamic_cast<VQ_MATERIALPORTR*>(p[at]), nullptr);
  }
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 9);
  // Construction looks at no option: no element exists before the assignments.
  EXPECT_EQ(m.PCALC.Size(), 0);
  EXPECT_EQ(m.PFLASH2I.Size(), 0);
}

// Both elements take the pipe's equivalent length for their DX, and its other members by name.
TEST_F(PipeCdp, EachElementsLengthIsThePipesEquivalentLength) {
  PipeRun h = RunPipe({});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  ASSERT_EQ(m.PCALC.Size(), 2);
  static const char kMap[] = "DX\0L_EQV\0";
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    VQ_PIPEPRESCALC& e = m.PCALC(k);
    ASSERT_NE(e.ExternalsMapText(), nullptr);
    EXPECT_EQ(std::memcmp(e.ExternalsMapText(), kMap, sizeof kMap), 0);
    EXPECT_EQ(&*e.DX, &m.L_EQV);
    EXPECT_EQ(&*e.DIAM, &m.DIAM);
    EXPECT_EQ(&*e.HLDTYP, &m.HLDTYP);
    EXPECT_EQ(&*e.VALIDPHASES, &m.VALIDPHASES);
    EXPECT_STREQ(e.BLOCKVERSION.v(), "13.2");
    EXPECT_EQ(e.LocalEqnCount(), 10);
    EXPECT_EQ(VariableTerms(e, "VQ_Eqn15"), (Texts{"PCALC(" + std::to_string(k) + ").DP_ELV", "L_EQV", "UEC1",
                                                  "PCALC(" + std::to_string(k) + ").RHOM", "ANGLE", "UCF3"}));
  }
}

// The index sets in both passes with the same numbers, the settings once between them; every
// composition starts at 1/n; Q, QR and the two lower bounds take integer zeros.
TEST_F(PipeCdp, AssignmentsRunTheIndexSetsTwice) {
  PipeRun h = RunPipe({{"VALIDPHASES", "vapor-only"}}, Letters(4));
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  auto sets = [](int pass) {
    const std::string at = ".SET/" + std::to_string(pass) + "=";
    return Texts{"15 VQ_PVAPI_SET1" + at + "1", "16 VQ_PVAPO_SET1" + at + "1", "17 VQ_PLIQI_SET1" + at,
                 "18 VQ_PLIQO_SET1" + at,        "19 VQ_PFLASH2I_SET1" + at,    "20 VQ_PFLASH2O_SET1" + at,
                 "21 VQ_PFLASH3I_SET1" + at,     "22 VQ_PFLASH3O_SET1" + at,    "23 VQ_PCALC_SET1" + at + "1,2"};
  };
  Texts compositions;
  int n = 28;
  for (const char* x : {"X_IN", "X1_IN", "X2_IN", "Y_IN", "X_OUT", "X1_OUT", "X2_OUT", "Y_OUT"}) {
    for (const char* c : {"A", "B", "C", "D"}) compositions.push_back(std::to_string(n) + " " + x + "(" + c + ")=0.25");
    ++n;
  }
  const Texts between = Join({{"24 TIMESCALER=3600", "25 PDRIVEN=false", "26 MTIME.SPEC=Initial", "27 MTIME=0"},
                              compositions,
                              {"36 VEL_IN.LOWER=0", "37 VEL.LOWER=0", "38 Q=0", "39 QR.SPEC=Fixed", "40 QR=0",
                               "41 VCULM.SPEC=Initial"}});
  EXPECT_EQ(OwnRound(m, 15, 41), Join({sets(0), between, sets(1)}));
  EXPECT_EQ(IntegerStatements(m), (std::set<int>{36, 37, 38, 40}));
  EXPECT_EQ(OwnRound(m, 1, 14).size(), 14u);
  EXPECT_EQ(m.PVAPI.Size(), 1);
  EXPECT_EQ(m.PVAPO.Size(), 1);
  EXPECT_EQ(m.PFLASH2I.Size() + m.PLIQI.Size() + m.PFLASH3O.Size(), 0);
  // Without components the compositions take nothing under their numbers.
  PipeRun none = RunPipe({}, {});
  ASSERT_EQ(none.Problems(), Texts{});
  EXPECT_EQ(OwnRound(*none, 28, 35), Texts{});
}

// The ties of one property-model pair by phase text, two non-zeros each, in their own groups; a
// text without a pair ties nothing and leaves the numbering as it is.
TEST_F(PipeCdp, PropertyTiesFollowThePhaseText) {
  const struct {
    const char* phases;
    int fixed, perComponent;
    int first, last;  // their statements
  } cases[] = {
      {"Vapor-Only", 8, 2, 1, 10},           {"LIQUID-ONLY", 8, 2, 11, 20},
      {"Vapor-Liquid", 21, 6, 21, 47},       {"vapor-liquid-liquid", 29, 8, 48, 84},
      {"Liquid-FreeWater", 0, 0, 0, 0},      {"Vapor-Liquid-FreeWater", 0, 0, 0, 0},
  };
  for (const auto& c : cases)
    for (int n : {1, 3}) {
      SCOPED_TRACE(std::string(c.phases) + " with " + std::to_string(n));
      PipeRun h = RunPipe({{"VALIDPHASES", c.phases}}, Letters(n));
      ASSERT_EQ(h.Problems(), Texts{});
      const Pipe& m = *h;
      const Texts ties = BuiltInNames(m, 1, 84);
      EXPECT_EQ(static_cast<int>(ties.size()), c.fixed + c.perComponent * n);
      std::set<int> groups;
      for (const auto& e : m.Equations()) {
        const int g = e.equation->Group() - m.GroupBase();
        if (g > 84) continue;
        groups.insert(g);
        EXPECT_EQ(e.equation->Name(), "VQ_Eqn" + std::to_string(g));
      }
      const std::vector<int> statements = c.fixed ? Range(c.first, c.last) : std::vector<int>{};
      EXPECT_EQ(groups, std::set<int>(statements.begin(), statements.end()));
      const std::map<int, int> nonZeros = OwnNonZerosByGroup(m, m.GroupBase());
      int tieNonZeros = 0;
      for (const auto& [g, k] : nonZeros) tieNonZeros += g <= 84 ? k : 0;
      EXPECT_EQ(tieNonZeros, 2 * static_cast<int>(ties.size()));
      EXPECT_EQ(FindEquation(m, "VQ_Eqn85")->equation->Group(), m.GroupBase() + 85);
      EXPECT_EQ(m.LocalEqnCount(), static_cast<int>(m.Equations().size()));
    }
}

// The outlet single-phase models take the inlet's composition, the flashes the outlet's.
TEST_F(PipeCdp, TiesReadTheListsTheyRunOver) {
  PipeRun vapour = RunPipe({{"VALIDPHASES", "Vapor-Only"}});
  ASSERT_EQ(vapour.Problems(), Texts{});
  EXPECT_EQ(VariableTerms(*vapour, "VQ_Eqn8"), (Texts{"PVAPO(1).Z(A)", "IN_F.Z(A)"}));
  EXPECT_EQ(VariableTerms(*vapour, "VQ_Eqn4"), (Texts{"PVAPI(1).RHO", "RHOV_IN"}));
  PipeRun flash = RunPipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  ASSERT_EQ(flash.Problems(), Texts{});
  EXPECT_EQ(VariableTerms(*flash, "VQ_Eqn68"), (Texts{"PFLASH3O(1).Z(A)", "OUT_P.Z(A)"}));
  EXPECT_EQ(VariableTerms(*flash, "VQ_Eqn63"), (Texts{"PFLASH3I(1).MWV", "MWV"}));
  EXPECT_EQ(VariableTerms(*flash, "VQ_Eqn75"), (Texts{"PFLASH3O(1).H", "OUT_P.H"}));
}

TEST_F(PipeCdp, GoldenStreams) {
  PipeRun h = RunPipe({{"VALIDPHASES", "Liquid-Only"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe& m = *h;
  const Golden goldens[] = {
      {"VQ_Eqn93", 93,
       {Op(19), Real(-1.0), Op(21), Var(m.MTIME.DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER)}},
      {"VQ_Eqn95", 95,
       {Op(20), Var(m.VCULM_OLD), Op(57), Var(m.VCULM), Op(21), Var(m.TAU), Op(22), Int(3600), Var(m.TIMESCALER)}},
      // Kept in its operand order, not simplified to FVOL0 * (TAU - MTIME).
      {"VQ_Eqn97", 97,
       {Op(20), Var(m.V), Op(19), Op(20), Var(m.VCULM), Var(m.VCULM_OLD), Op(21), Real(0.5), Op(21), Var(m.FVOL0),
        Op(20), Op(19), Op(20), Var(m.TAU), Var(m.MTIME), Var(m.TAU), Var(m.MTIME)}},
      // A single liquid's outlet density is the inlet liquid's, as the model states it.
      {"VQ_Eqn106", 101, {Op(20), Var(m.RHO_OUT), Var(m.RHOL_IN)}},
      {"VQ_Eqn205", 141, {Op(19), Var(m.OUT_P.P), Op(20), Var(m.P_DROP), Var(m.IN_F.P)}},
      {"VQ_Eqn211", 147, {Op(20), Op(21), Var(m.ERO_VEL), Op(35), Var(m.RHOM_OUT), Var(m.CERO_VEL)}},
  };
  for (const Golden& g : goldens) ExpectGolden(m, m.GroupBase(), g);
  ExpectFormulas(m, {{"VQ_Eqn85", "AREA_PIPE = 0.25*(PI*DIAM*DIAM)"},
                     {"VQ_Eqn92", "1.0 = OUT_P.V*RHO_OUT"},
                     {"VQ_Eqn100", "IN_F.F = UCF1*VEL*(AREA_PIPE*RHO_OUT)"},
                     {"VQ_Eqn137", "-1.0 + LFVOL = 0"},
                     {"VQ_Eqn163", "0.0010001100121013312*(REYNO_IN*VISMX_IN) = RHO_IN*MW*(VEL_IN*DIAM)"},
                     {"VQ_Eqn208", "P_DROP = 0.5*(PDROP1 + PDROP2)"}});
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn209"), (Texts{"P_DROP", "P_DROPR", "OUT_P.P"}));
  PipeRun three = RunPipe({{"VALIDPHASES", "Vapor-Liquid-Liquid"}});
  ASSERT_EQ(three.Problems(), Texts{});
  ExpectFormulas(*three, {{"VQ_Eqn113", "MWL = BETA_IN*MWL1 + (1 - BETA_IN)*MWL2"},
                          {"VQ_Eqn122", "1.0 = RHOL_OUT*(BETA_OUT/RHOL1_OUT + (1 - BETA_OUT)/RHOL2_OUT)"},
                          {"VQ_Eqn124", "X_OUT(\"A\") = BETA_OUT*X1_OUT(\"A\") + (1 - BETA_OUT)*X2_OUT(\"A\")"}});
}

// Statements 101 and 108 to 110 by phase text; a text none of them names builds nothing in 101,
// 108 and 109 and takes the two-phase surface tensions.
TEST_F(PipeCdp, PhaseStatementsOfTheTransportProperties) {
  const struct {
    const char* phases;
    Texts built;  // groups 101 and 108 to 110
  } cases[] = {
      {"Vapor-Only",
       {"VQ_Eqn101", "VQ_Eqn102", "VQ_Eqn103", "VQ_Eqn104", "VQ_Eqn135", "VQ_Eqn136", "VQ_Eqn141", "VQ_Eqn142",
        "VQ_Eqn143", "VQ_Eqn144", "VQ_Eqn145[1]", "VQ_Eqn146[1]", "VQ_Eqn159[1]", "VQ_Eqn160[1]"}},
      {"Liquid-Only",
       {"VQ_Eqn105", "VQ_Eqn106", "VQ_Eqn107", "VQ_Eqn108", "VQ_Eqn137", "VQ_Eqn138", "VQ_Eqn147", "VQ_Eqn148",
        "VQ_Eqn149", "VQ_Eqn150", "VQ_Eqn151[1]", "VQ_Eqn152[1]", "VQ_Eqn159[1]", "VQ_Eqn160[1]"}},
      {"Vapor-Liquid",
       {"VQ_Eqn109", "VQ_Eqn110", "VQ_Eqn111", "VQ_Eqn112", "VQ_Eqn139", "VQ_Eqn140", "VQ_Eqn153", "VQ_Eqn154",
        "VQ_Eqn155[1]", "VQ_Eqn156[1]", "VQ_Eqn157[1]", "VQ_Eqn158[1]", "VQ_Eqn161[1]", "VQ_Eqn162[1]"}},
      {"Vapor-Liquid-Liquid",
       {"VQ_Eqn113", "VQ_Eqn114", "VQ_Eqn115", "VQ_Eqn116", "VQ_Eqn117", "VQ_Eqn118", "VQ_Eqn119", "VQ_Eqn120",
        "VQ_Eqn121", "VQ_Eqn122", "VQ_Eqn123", "VQ_Eqn123", "VQ_Eqn124", "VQ_Eqn124", "VQ_Eqn125[1]",
        "VQ_Eqn126[1]", "VQ_Eqn139", "VQ_Eqn140", "VQ_Eqn153", "VQ_Eqn154", "VQ_Eqn155[1]", "VQ_Eqn156[1]",
        "VQ_Eqn157[1]", "VQ_Eqn158[1]", "VQ_Eqn161[1]", "VQ_Eqn162[1]"}},
      {"Liquid-FreeWater", {"VQ_Eqn161[1]", "VQ_Eqn162[1]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Join({BuiltInNames(*h, 101, 101), BuiltInNames(*h, 108, 110)}), c.built);
  }
  // A single phase's viscosity and surface tension at either end take the inlet's composition
  // over the inlet's list; the others the pipe's liquid and vapour over the pipe's.
  PipeRun vapour = RunPipe({{"VALIDPHASES", "Vapor-Only"}});
  EXPECT_EQ(VariableTerms(*vapour, "VQ_Eqn146"), (Texts{"VISG", "OUT_P.T", "OUT_P.P", "IN_F.Z(A)", "IN_F.Z(B)"}));
  EXPECT_EQ(VariableTerms(*vapour, "VQ_Eqn160"), (Texts{"SIGMA1", "OUT_P.T", "OUT_P.P", "IN_F.Z(A)", "IN_F.Z(B)"}));
  PipeRun mixed = RunPipe({{"VALIDPHASES", "Vapor-Liquid"}});
  EXPECT_EQ(VariableTerms(*mixed, "VQ_Eqn156"), (Texts{"VISG_IN", "IN_F.T", "IN_F.P", "Y_IN(A)", "Y_IN(B)"}));
  const VQ_ProcedureEquationType* p = ProcedureEquation(*mixed, "VQ_Eqn158");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Id(), 140362752);
  EXPECT_EQ(p->Procedure()->ComponentListName(), &mixed->ComponentList());
}

// Statements 115 to 140: 30 equations whatever the options; single phases give both phase
// members of an element the mixture's weight and density.
TEST_F(PipeCdp, ElementLinks) {
  const struct {
    const char* phases;
    bool single;
  } cases[] = {{"Vapor-Only", true},           {"liquid-only", true},         {"Vapor-Liquid", false},
               {"Vapor-Liquid-Liquid", false}, {"Liquid-FreeWater", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}});
    ASSERT_EQ(h.Problems(), Texts{});
    const Pipe& m = *h;
    EXPECT_EQ(BuiltInNames(m, 115, 140).size(), 30u);
    const std::map<std::string, Texts> links =
        c.single ? std::map<std::string, Texts>{{"VQ_Eqn169", {"PCALC(1).MWL", "MW"}},
                                                {"VQ_Eqn170", {"PCALC(1).RHOL", "RHO_IN"}},
                                                {"VQ_Eqn174", {"PCALC(1).MWV", "MW"}},
                                                {"VQ_Eqn175", {"PCALC(1).RHOV", "RHO_IN"}},
                                                {"VQ_Eqn188", {"PCALC(2).MWL", "MW"}},
                                                {"VQ_Eqn194", {"PCALC(2).RHOV", "RHO_OUT"}},
                                                {"VQ_Eqn171", {}},
                                                {"VQ_Eqn196", {}}}
                 : std::map<std::string, Texts>{{"VQ_Eqn171", {"PCALC(1).MWL", "MWL"}},
                                                {"VQ_Eqn172", {"PCALC(1).RHOL", "RHOL_IN"}},
                                                {"VQ_Eqn176", {"PCALC(1).MWV", "MWV"}},
                                                {"VQ_Eqn177", {"PCALC(1).RHOV", "RHOV_IN"}},
                                                {"VQ_Eqn190", {"PCALC(2).MWL", "MWL_OUT"}},
                                                {"VQ_Eqn196", {"PCALC(2).RHOV", "RHOV_OUT"}},
                                                {"VQ_Eqn169", {}},
                                                {"VQ_Eqn194", {}}};
    for (const auto& [name, terms] : links) EXPECT_EQ(VariableTerms(m, name), terms) << name;
    // The element member first; the frictional drops are the elements' before their limit.
    EXPECT_EQ(VariableTerms(m, "VQ_Eqn167"), (Texts{"PCALC(1).P_OUT", "IN_F.P"}));
    EXPECT_EQ(VariableTerms(m, "VQ_Eqn183"), (Texts{"PCALC(1).DP_FRIC_C", "DP_FR_IN"}));
    EXPECT_EQ(VariableTerms(m, "VQ_Eqn202"), (Texts{"PCALC(2).DP_FRIC_C", "DP_FR"}));
    EXPECT_EQ(FindEquation(m, "VQ_Eqn204")->equation->Group(), m.GroupBase() + 140);
  }
}

// The duty by the thermal options: a specified duty for the three simple texts; for "Thermal",
// ambient exchange, heat flux, both, or neither.
TEST_F(PipeCdp, HeatOptionsChooseTheDuty) {
  const struct {
    const char* option;
    const char* exchange;
    const char* flux;
    Texts duty;  // groups 104 and 105
  } thermal[] = {
      {"Thermal", "Yes", "Yes", {"VQ_Eqn130"}},
      {"thermal", "Yes", "No", {"VQ_Eqn131"}},
      {"Thermal", "No", "YES", {"VQ_Eqn132"}},
      {"Thermal", "No", "No", {}},
  };
  for (const auto& c : thermal) {
    SCOPED_TRACE(std::string(c.option) + " " + c.exchange + " " + c.flux);
    PipeRun h = RunPipe({{"HTOPT", c.option}, {"HTSPEC", c.exchange}, {"HFLUX", c.flux}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 104, 105), c.duty);
  }
  for (const char* option : {"Adiabatic", "Constant temperature", "linear temperature profile"})
    for (const char* exchange : {"Yes", "No"})
      for (const char* flux : {"Yes", "No"}) {
        SCOPED_TRACE(std::string(option) + " " + exchange + " " + flux);
        PipeRun h = RunPipe({{"HTOPT", option}, {"HTSPEC", exchange}, {"HFLUX", flux}});
        ASSERT_EQ(h.Problems(), Texts{});
        EXPECT_EQ(BuiltInNames(*h, 104, 105), Texts{"VQ_Eqn129[1]"});
      }
  PipeRun both = RunPipe({{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}});
  ExpectFormulas(*both, {{"VQ_Eqn130", "Q = UCF6*U*(PI*DIAM*(L*(0.5*(TAMB_OUT + TAMB_IN) - OUT_P.T))) + UCF6*QAD/UCF15*L"}});
}

// A property model's element that the assignments did not make (the phases changed since): both
// passes fail naming it. So does a pressure-drop element that is missing.
TEST_F(PipeCdp, ElementsThatAreNotThereFailBothPasses) {
  const struct {
    const char* label;
    std::function<void(Pipe&)> change;
    const char* named;
  } cases[] = {
      {"the phases changed", [](Pipe& m) { UserOptions(m, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}); }, "PFLASH3I(1)"},
      {"the second element dropped", [](Pipe& m) { m.VQ_PCALC_SET1.SetMembers(VQ_IntSetValue(1, 1)); }, "PCALC(2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Pipe m;
    m.ComponentList().SetComponents({"A"});
    ASSERT_GT(CountOnly(m).equations, 0);
    c.change(m);
    EXPECT_LT(m.SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(m, std::string(c.named) + ", which does not exist")) << ::testing::PrintToString(m.Errors());
    const std::size_t errors = m.Errors().size();
    EXPECT_LT(BuildOnly(m), 0);
    ASSERT_GT(m.Errors().size(), errors);
    const Texts built(m.Errors().begin() + static_cast<std::ptrdiff_t>(errors), m.Errors().end());
    EXPECT_TRUE(std::any_of(built.begin(), built.end(), [&](const std::string& e) { return e.find(c.named) != std::string::npos; }))
        << ::testing::PrintToString(built);
  }
}

// Each procedure object in turn cannot be had: the building pass fails naming its call.
TEST_F(PipeCdp, CallsWithoutMemoryFailNamed) {
  const struct {
    const char* phases;
    Texts calls;
  } cases[] = {
      {"Vapor-Liquid-Liquid",
       {"VQ_Eqn125", "VQ_Eqn126", "VQ_Eqn128", "VQ_Eqn129", "VQ_Eqn155", "VQ_Eqn156", "VQ_Eqn157", "VQ_Eqn158",
        "VQ_Eqn161", "VQ_Eqn162", "VQ_Eqn165", "VQ_Eqn166", "VQ_Eqn209"}},
      {"Vapor-Only",
       {"VQ_Eqn128", "VQ_Eqn129", "VQ_Eqn145", "VQ_Eqn146", "VQ_Eqn159", "VQ_Eqn160", "VQ_Eqn165", "VQ_Eqn166",
        "VQ_Eqn209"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    Pipe m;
    ExpectEachCallFailsAlone(m, {{"VALIDPHASES", c.phases}}, {"A"}, c.calls);
  }
}

TEST_F(PipeCdp, Driver) {
  const DriverRun run = Driver("PIPE_CDP --components A,B --set VALIDPHASES=Vapor-Liquid-Liquid --json");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["container"], "PIPE_CDP");
  std::set<std::string> models;
  for (const auto& e : json["equations"]) models.insert(e["model"].get<std::string>());
  EXPECT_EQ(models, (std::set<std::string>{"", "PCALC(1)", "PCALC(2)"}));
  const DriverRun refused = Driver("PIPE_CDP --set HTOPT=Radiative");
  EXPECT_EQ(refused.status, 2);
}

}  // namespace pipe_test
}  // namespace
