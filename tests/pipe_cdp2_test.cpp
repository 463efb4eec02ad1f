// The second lumped pipe: registration, the summation methods, the assignment records, the
// property ties by phase text, the stream ties and delay by flow mode, the mixture, element and
// pressure-drop statements, the polymer block, and the faults: elements and handles that are not
// there, and calls without memory. The driver.
#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "models/pipe/pipe_cdp2/pipe_cdp2.h"
#include "relief_cases.h"

// Used in two ways below: as the template argument of FactoryMade for a block on its own, and
// called directly by RunPipe for a hosted one.
extern "C" VQ_Container* PIPE_CDP2Factory();

namespace {
namespace pipe_cdp2_test {

class PipeCdp2 : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pipe2 = VQ_PIPE_CDP2;
using PipeRun = Hosted<Pipe2>;
using Block = FactoryMade<Pipe2, PIPE_CDP2Factory>;

// Both flags are needed for the reverse-flow statements. The cases below that set GLOBALRFLOW
// alone expect the forward results.
const Sets kReverse = {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}};

// The pipe alone, run by the host with the user's settings, its components and its list's options.
PipeRun RunPipe(const Sets& sets, const Texts& components = {"A", "B"}, const Sets& listOptions = {}) {
  // Two routes for options: sets go to the model's own members, while listOptions, such as
  // SEGMENTS or POLYMER, go to the component list.
  RunOptions o = Options(sets, components);
  o.componentOptions = listOptions;
  return PipeRun(PIPE_CDP2Factory(), std::move(o));
}



TEST_F(PipeCdp2, RegistersItsMembersWithIndexSetsBeforeTheirArrays) {
  Block block;
  Pipe2& m = *block;
  // Members are numbered from 0, so the last row, 218, also pins the end of the 219.
  ExpectMembers(m, 219,
                {{0, "DELTA_T", nullptr},
                 {3, "GLOBALRFLOW", "Simulation supports reverse flow"},
                 {14, "ANGLE", nullptr},
                 {31, "VALIDPHASES", nullptr},
                 {34, "PFREFFECT", "Model pipe time delay assuming plug flow"},
                 {65, "LF_IN", "Inlet liqud phase molar faction"},
                 {140, "IN_F_F", nullptr},
                 {157, "OUT_P_V", nullptr},
                 {163, "VQ_PVAPI_SET1", nullptr},
                 {164, "PVAPI", nullptr},
                 {179, "VQ_PFLASH2WI_SET1", nullptr},
                 {180, "PFLASH2WI", nullptr},
                 {187, "VQ_PCALC_SET1", nullptr},
                 {188, "PCALC", nullptr},
                 {191, "PS", "Polymer parachor"},
                 {218, "OUT_P_SFLOWC", nullptr}});
  // Thirteen is one set for each of the twelve property model arrays, those named in
  // AssignmentRecords, plus the one for PCALC.
  EXPECT_EQ(IndexSetsBeforeTheirArrays(m), 13);
  EXPECT_STREQ(Pipe2::VQ_ContainerId(), "Model PIPE_CDP2\tV8.8");
  EXPECT_STREQ(m.VQ_DefaultDESCRIPTION(), Pipe2::VQ_ContainerId());
  // No assignment round has run on this block, so the index set that makes elements 1 and 2 is
  // still empty.
  EXPECT_EQ(m.PCALC.Size(), 0);
  // Built without its flag the pipe holds every member and has registered none.
  Pipe2 bare(false);
  EXPECT_TRUE(bare.Properties().empty());
}

// Both elements take the pipe's equivalent length for their DX and its handles' targets by name.
TEST_F(PipeCdp2, EachElementsLengthIsThePipesEquivalentLength) {
  PipeRun h = RunPipe({});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe2& m = *h;
  ASSERT_EQ(m.PCALC.Size(), 2);
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    VQ_PIPEPRESCALC& e = m.PCALC(k);
    // Addresses are compared, because equal values would not show that both handles lead to the
    // same object. DX is the one whose target has a different name in the pipe, L_EQV.
    EXPECT_EQ(&*e.DX, &*m.L_EQV);
    EXPECT_EQ(&*e.DIAM, &*m.DIAM);
    EXPECT_EQ(&*e.PDRIVEN, &*m.PDRIVEN);
    EXPECT_EQ(&*e.RELRUF, &m.RELRUF);
  }
}

// The eight sums on current values: 0.0 over no segments; over one, its flow and the flow
// weighted by its parachor, at each end; the caller's iterator stays where it stood.
TEST_F(PipeCdp2, SummationMethods) {
  using Method = double (Pipe2::*)(VQ_StringSetIter&);
  // The two flags give the expected sum: a weighted inlet sum is 181.8 * 2.5 = 454.5, a plain
  // outlet sum 4.0. The rows do not follow one pattern: in the last pair the weighted method comes
  // first.
  const struct {
    Method method;
    bool parachor, inlet;
  } methods[] = {{&Pipe2::Sigma141405472, false, true}, {&Pipe2::Sigma141406072, true, true},
                 {&Pipe2::Sigma141406792, false, false}, {&Pipe2::Sigma141407432, true, false},
                 {&Pipe2::Sigma141408352, false, true}, {&Pipe2::Sigma141409112, true, true},
                 {&Pipe2::Sigma141410312, true, false}, {&Pipe2::Sigma141411552, false, false}};
  PipeRun none = RunPipe({});
  ASSERT_EQ(none.Problems(), Texts{});
  // The iterator is advanced once so that it has a current member, X. A method that stepped the
  // caller's iterator instead of its own would lose that position, which the last check of this
  // test would show.
  VQ_StringSetIter caller(VQ_StrSetValue("X\"Y\""));
  ASSERT_TRUE(caller.Next());
  for (const auto& c : methods) EXPECT_EQ(((*none).*c.method)(caller), 0.0);

  PipeRun one = RunPipe({}, {"A", "B"}, {{"SEGMENTS", "S1"}});
  ASSERT_EQ(one.Problems(), Texts{});
  Pipe2& m = *one;
  {
    // The inner braces end this object's life before the sums are called.
    vq_runtime::VQ_UserAssignment user;
    // The two ends get different flows, so a method that reads the wrong end cannot give the
    // expected number.
    VQ_Value in(2.5, 0u), out(4.0, 0u);
    m.SFLOWC_IN("S1").VALUE().Assign(&in);
    m.SFLOWC_OUT("S1").VALUE().Assign(&out);
  }
  for (const auto& c : methods) {
    const double flow = c.inlet ? 2.5 : 4.0;
    EXPECT_DOUBLE_EQ((m.*c.method)(caller), c.parachor ? 181.8 * flow : flow);
  }
  EXPECT_STREQ(caller.v(), "X");
}

// Globals, the index sets in both passes under the same numbers, the settings once between
// them; compositions at 1/N; the lower bounds unless the flow may reverse; PS per segment.
TEST_F(PipeCdp2, AssignmentRecords) {
  // Builds the expected texts of the index set statements 15 to 27 for one pass. A set gets
  // element 1 when its name contains the chosen fragment and stays empty otherwise: with "PLIQW"
  // in pass 0 the list starts with "15 VQ_PVAPI_SET1.SET/0=" and its fifth entry is "19
  // VQ_PLIQWI_SET1.SET/0=1". The fragment is a plain substring, so "PLIQ" would select the PLIQW
  // sets as well.
  auto sets = [](int pass, const char* chosen) {
    const char* names[] = {"VQ_PVAPI_SET1",     "VQ_PVAPO_SET1",     "VQ_PLIQI_SET1",    "VQ_PLIQO_SET1",
                           "VQ_PLIQWI_SET1",    "VQ_PLIQWO_SET1",    "VQ_PFLASH2I_SET1", "VQ_PFLASH2O_SET1",
                           "VQ_PFLASH2WI_SET1", "VQ_PFLASH2WO_SET1", "VQ_PFLASH3I_SET1", "VQ_PFLASH3O_SET1"};
    Texts out;
    int n = 15;
    for (const char* set : names) {
      const bool one = std::string(set).find(chosen) != std::string::npos;
      out.push_back(std::to_string(n++) + " " + set + ".SET/" + std::to_string(pass) + "=" + (one ? "1" : ""));
    }
    // The two pipe elements exist whatever the phases, so this entry does not depend on the
    // fragment.
    out.push_back("27 VQ_PCALC_SET1.SET/" + std::to_string(pass) + "=1,2");
    return out;
  };
  PipeRun h = RunPipe({{"VALIDPHASES", "liquid-freewater"}}, Letters(4), {{"SEGMENTS", "S1,S2"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe2& m = *h;
  // The whole round is read once and then cut by position: 14 globals, 13 sets of the first pass,
  // the settings, and 13 sets of the second pass at the end. Position matters because both passes
  // carry the numbers 15 to 27.
  const Texts all = OwnRound(m, 1, 91);
  EXPECT_EQ(Texts(all.begin(), all.begin() + 14),
            (Texts{"1 DELTA_T=5", "2 EPS=1e-05", "3 GLOBALPDRIVEN=false", "4 GLOBALRFLOW=false",
                   "5 GLOBALTIMESCALER=3600", "6 PI=3.141593", "7 T_MAX=9726.85", "8 T_MIN=-253.15", "9 UCF1=3600",
                   "10 UCF12=273.15", "11 UCF13=0.0001", "12 UCF15=1000", "13 UCF3=100000", "14 UCF6=0.0036"}));
  EXPECT_EQ(Texts(all.begin() + 14, all.begin() + 27), sets(0, "PLIQW"));
  EXPECT_EQ(Texts(all.end() - 13, all.end()), sets(1, "PLIQW"));
  EXPECT_EQ(OwnRound(m, 41, 41), (Texts{"41 X_IN(A)=0.25", "41 X_IN(B)=0.25", "41 X_IN(C)=0.25", "41 X_IN(D)=0.25"}));
  // With four components, 4 * 4 records are per component and six are not. The run without
  // components further down is left with just those six.
  EXPECT_EQ(OwnRound(m, 52, 61).size(), 4u * 4 + 6);
  EXPECT_EQ(OwnRound(m, 62, 68),
            (Texts{"62 OUT_P_F.LOWER=0", "63 IN_F_F.LOWER=0", "64 FVOL.LOWER=0", "65 REYNO.LOWER=0",
                   "66 REYNO_IN.LOWER=0", "67 VEL.LOWER=0", "68 VEL_IN.LOWER=0"}));
  // Without the polymer switch nothing follows record 71. That statement appears once for each
  // segment, while the missing POLYMER option is recorded as an empty text.
  EXPECT_EQ(OwnRound(m, 69, 91), (Texts{"69 POLYMER=", "70 SEGMENTS=S1,S2", "71 PS(S1)=181.8", "71 PS(S2)=181.8"}));
  // One element at the inlet and one at the outlet for the chosen pair; the arrays sampled on the
  // next line stay empty.
  EXPECT_EQ(m.PLIQWI.Size() + m.PLIQWO.Size(), 2);
  EXPECT_EQ(m.PVAPI.Size() + m.PFLASH2WI.Size() + m.PFLASH3O.Size(), 0);

  // Reverse flow through a pressure-driven pipe leaves the bounds off; one of the two does not.
  for (const auto& [flags, bounds] : {std::pair{kReverse, 0u}, std::pair{Sets{{"GLOBALRFLOW", "true"}}, 7u}}) {
    // Seven is the full list of lower bounds, records 62 to 68 above. The expected counts are
    // unsigned because they are compared with size().
    PipeRun r = RunPipe(flags);
    ASSERT_EQ(r.Problems(), Texts{});
    EXPECT_EQ(OwnRound(*r, 62, 68).size(), bounds);
  }
  // No components: the compositions take nothing.
  PipeRun none = RunPipe({}, {});
  ASSERT_EQ(none.Problems(), Texts{});
  EXPECT_EQ(OwnRound(*none, 41, 61).size(), 6u);
  // The switches go to the phases' pair.
  PipeRun polymer = RunPipe({{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Liquid"}}, {"A"}, {{"SEGMENTS", "S1"}});
  ASSERT_EQ(polymer.Problems(), Texts{});
  // The user's Yes is recorded as yes, and each of the two flash elements gets the switch and the
  // segment list.
  EXPECT_EQ(OwnRound(*polymer, 72, 91), (Texts{"80 PFLASH2I(1).POLYMERPROP=yes", "81 PFLASH2I(1).SEGMENTS=S1",
                                               "82 PFLASH2O(1).POLYMERPROP=yes", "83 PFLASH2O(1).SEGMENTS=S1"}));
  // For vapour alone the same switch reaches no element, so records 72 to 91 stay empty.
  PipeRun vapour = RunPipe({{"POLYMERPROP", "Yes"}, {"VALIDPHASES", "Vapor-Only"}});
  EXPECT_EQ(OwnRound(*vapour, 72, 91), Texts{});
}

// Statements 1 to 148 by phase text: the counts of the tie tables, two non-zeros each, in their
// own groups; statement 149 under every text.
TEST_F(PipeCdp2, PropertyTiesFollowThePhaseText) {
  // The expected number of ties is fixed + perComponent * n: "vapor-liquid" with three components
  // gives 21 + 6 * 3 = 39. The statement range agrees with it, as 48 to 74 is 27 statements, 21
  // built once and 6 built per component. The mixed spellings, such as "LIQUID-ONLY", show that
  // the case of the phase text does not matter.
  const struct {
    const char* phases;
    int fixed, perComponent, first, last;
  } cases[] = {
      {"Vapor-Only", 8, 2, 1, 10},          {"LIQUID-ONLY", 8, 2, 11, 20},
      {"Liquid-FreeWater", 21, 6, 21, 47},  {"vapor-liquid", 21, 6, 48, 74},
      {"Vapor-Liquid-FreeWater", 29, 8, 75, 111}, {"Vapor-Liquid-Liquid", 29, 8, 112, 148},
      {"Liquid-Liquid", 0, 0, 0, 0},
  };
  // One and three components together separate the fixed part from the part per component; a
  // single size could hide an error that shifts ties between the two.
  for (const auto& c : cases)
    for (int n : {1, 3}) {
      SCOPED_TRACE(std::string(c.phases) + " with " + std::to_string(n));
      PipeRun h = RunPipe({{"VALIDPHASES", c.phases}}, Letters(n));
      ASSERT_EQ(h.Problems(), Texts{});
      Pipe2& m = *h;
      const Texts ties = BuiltInNames(m, 1, 148);
      EXPECT_EQ(static_cast<int>(ties.size()), c.fixed + c.perComponent * n);
      EXPECT_EQ(NonZerosInGroups(m, 1, 148), 2 * static_cast<int>(ties.size()));
      std::set<int> groups;
      for (const auto& e : m.Equations()) {
        // Group numbers are offset by the model's base; taking it off gives the statement number.
        // Up to statement 148 the equation's name carries that same number, which later statements
        // do not keep: VQ_Eqn183 belongs to statement 154.
        const int g = e.equation->Group() - m.GroupBase();
        if (g > 148) continue;
        groups.insert(g);
        EXPECT_EQ(e.equation->Name(), "VQ_Eqn" + std::to_string(g));
      }
      // A fixed count of 0 marks a phase text that builds no ties, so the range 0 to 0 must not be
      // expanded for it.
      const std::vector<int> statements = c.fixed ? Range(c.first, c.last) : std::vector<int>{};
      EXPECT_EQ(groups, std::set<int>(statements.begin(), statements.end()));
      // The leading Op(20) is the A = B form, here AREA_PIPE against a quarter of PI times DIAM
      // squared.
      ExpectGolden(m, m.GroupBase(),
                   {"VQ_Eqn149", 149,
                    {Op(20), Var(m.AREA_PIPE), Op(21), Real(0.25), Op(21), Op(21), Var(*m.PI), Var(*m.DIAM),
                     Var(*m.DIAM)}});
      // Four is the number of variable tokens in the golden above, where DIAM stands twice.
      EXPECT_EQ(NonZerosInGroups(m, 149, 149), 4);
    }
  PipeRun flash = RunPipe({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}});
  // The counts above cannot tell whether a tie joins the right pair, so a few are sampled by their
  // variables.
  EXPECT_EQ(VariableTerms(*flash, "VQ_Eqn102"), (Texts{"PFLASH2WO(1).H", "H_OUT"}));
  EXPECT_EQ(VariableTerms(*flash, "VQ_Eqn90"), (Texts{"PFLASH2WI(1).MWV", "MWV"}));
  EXPECT_EQ(VariableTerms(*flash, "VQ_Eqn78"), (Texts{"PFLASH2WI(1).X1(A)", "X1_IN(A)"}));
  PipeRun vapour = RunPipe({{"VALIDPHASES", "Vapor-Only"}});
  EXPECT_EQ(VariableTerms(*vapour, "VQ_Eqn9"), (Texts{"PVAPO(1).H", "H_OUT"}));
}

// Statements 150 to 163 by flow mode and plug flow.
TEST_F(PipeCdp2, StreamTiesAndDelayByMode) {
  // The reverse column is true only where both GLOBALRFLOW and PDRIVEN are set; plug follows
  // PFREFFECT, spelt both Yes and yes.
  const struct {
    const char* label;
    Sets sets;
    bool reverse, plug;
  } cases[] = {
      {"forward", {}, false, false},
      {"reverse allowed, not pressure driven", {{"GLOBALRFLOW", "true"}}, false, false},
      {"reverse", kReverse, true, false},
      {"forward, plug flow", {{"PFREFFECT", "Yes"}}, false, true},
      {"reverse, plug flow", {{"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}, {"PFREFFECT", "yes"}}, true, true},
  };
  for (const auto& c : cases)
    for (int nc : {1, 3}) {
      SCOPED_TRACE(std::string(c.label) + " with " + std::to_string(nc));
      PipeRun h = RunPipe(c.sets, Letters(nc));
      ASSERT_EQ(h.Problems(), Texts{});
      const Pipe2& m = *h;
      // A conditional's two blocks are both built; the counter counts one.
      EXPECT_EQ(BuiltInNames(m, 152, 152).size(), static_cast<std::size_t>(c.reverse ? 2 * (8 + 3 * nc) : 6 + 2 * nc));
      // These are two non-zeros for each equation built. Forward with three components, 6 + 2 * 3
      // = 12 equations give 12 + 4 * 3 = 24; in reverse 2 * (8 + 3 * 3) = 34 equations give 32 +
      // 12 * 3 = 68.
      EXPECT_EQ(NonZerosInGroups(m, 152, 152), c.reverse ? 32 + 12 * nc : 12 + 4 * nc);
      EXPECT_EQ(BuiltInNames(m, 154, 154), c.reverse ? Texts{"VQ_Eqn183"} : Texts{});
      // Reverse flow doubles the four equations, since both blocks of the conditional are built,
      // and the non-zeros double with them.
      EXPECT_EQ(BuiltInNames(m, 163, 163).size(), c.reverse ? 8u : 4u);
      EXPECT_EQ(NonZerosInGroups(m, 163, 163), c.reverse ? 16 : 8);
      // One equation per component in either mode; plug flow changes which one is built, not how
      // many. The parentheses make nc copies of the name.
      EXPECT_EQ(BuiltInNames(m, 157, 157), Texts(static_cast<std::size_t>(nc), c.plug ? "VQ_Eqn186" : "VQ_Eqn187"));
      Texts delay;
      // The delay builds 12 + nc equations: eleven fixed names, VQ_Eqn200 once per component, then
      // VQ_Eqn201. The equation counter below grows by only 7 + nc, because alternatives of a
      // conditional are all built but counted once.
      if (c.plug) {
        delay = {"VQ_Eqn189[1]", "VQ_Eqn190", "VQ_Eqn191", "VQ_Eqn192", "VQ_Eqn193", "VQ_Eqn194", "VQ_Eqn195",
                 "VQ_Eqn196", "VQ_Eqn197", "VQ_Eqn198", "VQ_Eqn199"};
        for (int k = 0; k < nc; ++k) delay.push_back("VQ_Eqn200");
        delay.push_back("VQ_Eqn201");
      }
      EXPECT_EQ(BuiltInNames(m, 159, 159), delay);
      // The labels are expected in recording order, so the plug-flow conditionals 7 to 11 stand
      // between the reverse-flow ones, 3 before them and 13, 40 and 42 after.
      Texts labels;
      if (c.reverse) labels.push_back("VQ_If3/1");
      if (c.plug) labels.insert(labels.end(), {"VQ_If7/1", "VQ_If8/1", "VQ_If9/1", "VQ_If10/1", "VQ_If11/2"});
      if (c.reverse) labels.insert(labels.end(), {"VQ_If13/1", "VQ_If40/1", "VQ_If42/1"});
      EXPECT_EQ(ConditionalLabels(m), labels);
      // The counter: the delay adds 7 + nc; reverse flow the blocks' 8 + 3nc for 6 + 2nc, and a tie.
      EXPECT_EQ(m.LocalEqnCount(), 121 + 9 * (nc - 2) + (c.plug ? 7 + nc : 0) + (c.reverse ? 3 + nc : 0));
    }
  PipeRun plug = RunPipe({{"PFREFFECT", "Yes"}});
  ASSERT_EQ(plug.Problems(), Texts{});
  Pipe2& m = *plug;
  // The kind of a literal is part of the token stream: 3600 is an integer token in VQ_Eqn194,
  // while its reciprocal in VQ_Eqn198 is a real one.
  const Golden goldens[] = {
      {"VQ_Eqn194", 159,
       {Op(20), Var(m.VCUM_OLD), Op(57), Var(m.VCUM), Op(21), Var(m.TAU), Op(22), Int(3600), Var(m.TIMESCALER)}},
      {"VQ_Eqn192", 159, {Op(19), Var(m.VCUM.DERIVATIVE()), Var(m.VCUM)}},
      {"VQ_Eqn198", 159,
       {Op(20), Var(m.V), Op(19), Op(20), Var(m.VCUM), Var(m.VCUM_OLD), Op(21), Var(m.FVOL0), Op(20), Var(m.TAU), Op(21),
        Op(55), Op(21), Real(0.0002777777777777778), Var(m.TIMESCALER)}},
      {"VQ_Eqn255", 165, {Op(19), Op(20), Var(m.HDELAY), Var(m.H_OUT), Var(m.H_DIFF)}},
  };
  for (const Golden& g : goldens) ExpectGolden(m, m.GroupBase(), g);
  // Without reverse flow VQ_If7 is recorded first, so index 1 is VQ_If8. The begin and end fields
  // bound the tokens of its condition.
  const VQ_RecordedConditional& eight = m.Conditionals()[1];
  EXPECT_EQ(Tokens(m, eight.begin, eight.end),
            (std::vector<T>{Op(10), Op(39), Op(19), Real(-1.0), Var(m.SOLMODE), Real(1e-05)}));
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn196", 159, {Op(20), Var(m.FVOL0), Op(57), Var(m.FVOL_ABS), Op(55)}});
  ExpectFormulas(m, {{"VQ_Eqn199", "TAU = V/EPS"}});
}

// Statements 164 to 175 by phase text, heat option and polymer switch.
TEST_F(PipeCdp2, MixtureHeatAndTransportStatements) {
  // A bracket after a name marks a procedure equation. The lists are compared in order, so a
  // statement moved to another place fails as well as one that is missing.
  const struct {
    const char* phases;
    const char* polymer;
    Texts built;  // groups 164 and 169 to 171
  } cases[] = {
      {"Vapor-Only", "No",
       {"VQ_Eqn217", "VQ_Eqn218", "VQ_Eqn219", "VQ_Eqn220", "VQ_Eqn264", "VQ_Eqn265", "VQ_Eqn270", "VQ_Eqn271",
        "VQ_Eqn272", "VQ_Eqn273", "VQ_Eqn274[1]", "VQ_Eqn275[1]", "VQ_Eqn288[1]", "VQ_Eqn289[1]"}},
      {"Liquid-Only", "Yes",
       {"VQ_Eqn221", "VQ_Eqn222", "VQ_Eqn223", "VQ_Eqn224", "VQ_Eqn266", "VQ_Eqn267", "VQ_Eqn276", "VQ_Eqn277",
        "VQ_Eqn278", "VQ_Eqn279"}},
      {"Liquid-FreeWater", "No",
       {"VQ_Eqn225", "VQ_Eqn226", "VQ_Eqn227", "VQ_Eqn228", "VQ_Eqn229", "VQ_Eqn230", "VQ_Eqn231", "VQ_Eqn232",
        "VQ_Eqn233", "VQ_Eqn234", "VQ_Eqn235", "VQ_Eqn236", "VQ_Eqn266", "VQ_Eqn267", "VQ_Eqn276", "VQ_Eqn277",
        "VQ_Eqn278", "VQ_Eqn279", "VQ_Eqn280[1]", "VQ_Eqn281[1]", "VQ_Eqn288[1]", "VQ_Eqn289[1]"}},
      {"vapor-liquid", "No",
       {"VQ_Eqn237", "VQ_Eqn238", "VQ_Eqn239", "VQ_Eqn240", "VQ_Eqn268", "VQ_Eqn269", "VQ_Eqn282", "VQ_Eqn283",
        "VQ_Eqn284[1]", "VQ_Eqn285[1]", "VQ_Eqn286[1]", "VQ_Eqn287[1]", "VQ_Eqn290[1]", "VQ_Eqn291[1]"}},
      {"Vapor-Liquid-FreeWater", "Yes",
       {"VQ_Eqn241", "VQ_Eqn242", "VQ_Eqn243", "VQ_Eqn244", "VQ_Eqn245", "VQ_Eqn246", "VQ_Eqn247", "VQ_Eqn248",
        "VQ_Eqn249", "VQ_Eqn250", "VQ_Eqn251", "VQ_Eqn252", "VQ_Eqn253[1]", "VQ_Eqn254[1]", "VQ_Eqn268", "VQ_Eqn269",
        "VQ_Eqn282", "VQ_Eqn283", "VQ_Eqn284[1]", "VQ_Eqn285[1]"}},
      {"Liquid-Liquid", "No", {"VQ_Eqn290[1]", "VQ_Eqn291[1]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.phases) + " " + c.polymer);
    PipeRun h = RunPipe({{"VALIDPHASES", c.phases}, {"POLYMERPROP", c.polymer}}, {"A"});
    ASSERT_EQ(h.Problems(), Texts{});
    // Statements 165 to 168 are left out of the table and checked on the next line, because they
    // come out the same for these phase texts and polymer settings.
    EXPECT_EQ(Join({BuiltInNames(*h, 164, 164), BuiltInNames(*h, 169, 171)}), c.built);
    EXPECT_EQ(BuiltInNames(*h, 165, 168), (Texts{"VQ_Eqn256", "VQ_Eqn257[1]", "VQ_Eqn258[1]", "VQ_Eqn263"}));
  }
  // A single liquid's outlet density is the inlet liquid's, as the model states it.
  PipeRun liquid = RunPipe({{"VALIDPHASES", "Liquid-Only"}});
  EXPECT_EQ(VariableTerms(*liquid, "VQ_Eqn222"), (Texts{"RHO_OUT", "RHOL_IN"}));
  // Under Thermal the two switches select among four equations: both on 259, exchange alone 260,
  // flux alone 261, neither 262. Under the other options the switches have no effect and the
  // procedure equation VQ_Eqn258 is built, even with both set to Yes. The case of the texts does
  // not matter.
  const struct {
    const char* option;
    const char* exchange;
    const char* flux;
    const char* duty;
  } heat[] = {{"Thermal", "Yes", "Yes", "VQ_Eqn259"}, {"thermal", "Yes", "No", "VQ_Eqn260"},
              {"Thermal", "No", "YES", "VQ_Eqn261"},  {"Thermal", "No", "No", "VQ_Eqn262"},
              {"Adiabatic", "No", "No", "VQ_Eqn258[1]"}, {"Constant temperature", "Yes", "Yes", "VQ_Eqn258[1]"}};
  for (const auto& c : heat) {
    SCOPED_TRACE(std::string(c.option) + " " + c.exchange + " " + c.flux);
    PipeRun h = RunPipe({{"HTOPT", c.option}, {"HTSPEC", c.exchange}, {"HFLUX", c.flux}});
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 167, 167), Texts{c.duty});
  }
  PipeRun both = RunPipe({{"HTOPT", "Thermal"}, {"HTSPEC", "Yes"}, {"HFLUX", "Yes"}, {"VALIDPHASES", "Liquid-Only"}});
  // The parentheses in the formula are part of the check, since they fix the order of the tokens
  // and not just the value: moving the factor L to the front of the product would not match.
  ExpectFormulas(*both, {{"VQ_Eqn259", "Q = UCF6*U*(PI*DIAM*(L*(0.5*(TAMB_OUT + TAMB_IN) - T_OUT))) + UCF6*QAD/UCF15*L"}});
}

// Statements 176 to 201: thirty ties with two non-zeros each, whatever the options; a single
// phase (the free-water liquid among them) gives both phase members the mixture's.
TEST_F(PipeCdp2, ElementLinks) {
  // The more column varies settings that should not matter here, so the same count of 30 in each
  // row shows that the links do not depend on them.
  const struct {
    const char* phases;
    bool single;
    Sets more;
  } cases[] = {{"Vapor-Only", true, {}},
               {"Liquid-FreeWater", true, kReverse},
               {"Vapor-Liquid-FreeWater", false, {{"PFREFFECT", "Yes"}}},
               {"Liquid-Liquid", false, {{"POLYMERPROP", "Yes"}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    Sets sets = c.more;
    sets.push_back({"VALIDPHASES", c.phases});
    PipeRun h = RunPipe(sets);
    ASSERT_EQ(h.Problems(), Texts{});
    const Pipe2& m = *h;
    EXPECT_EQ(BuiltInNames(m, 176, 201).size(), 30u);
    EXPECT_EQ(NonZerosInGroups(m, 176, 201), 60);
    // An empty list stands for an equation that is not built: VQ_Eqn298 and VQ_Eqn300 both tie
    // PCALC(1).MWL, to MW for a single phase and to MWL otherwise, and a run has one of the two.
    const std::map<std::string, Texts> links =
        c.single ? std::map<std::string, Texts>{{"VQ_Eqn298", {"PCALC(1).MWL", "MW"}},
                                                {"VQ_Eqn304", {"PCALC(1).RHOV", "RHO_IN"}},
                                                {"VQ_Eqn322", {"PCALC(2).MWV", "MW"}},
                                                {"VQ_Eqn318", {"PCALC(2).RHOL", "RHO_OUT"}},
                                                {"VQ_Eqn300", {}}}
                 : std::map<std::string, Texts>{{"VQ_Eqn300", {"PCALC(1).MWL", "MWL"}},
                                                {"VQ_Eqn306", {"PCALC(1).RHOV", "RHOV_IN"}},
                                                {"VQ_Eqn324", {"PCALC(2).MWV", "MWV_OUT"}},
                                                {"VQ_Eqn320", {"PCALC(2).RHOL", "RHOL_OUT"}},
                                                {"VQ_Eqn298", {}}};
    for (const auto& [name, terms] : links) EXPECT_EQ(VariableTerms(m, name), terms) << name;
    EXPECT_EQ(VariableTerms(m, "VQ_Eqn297"), (Texts{"PCALC(1).VEL", "VEL_IN_ABS"}));
    EXPECT_EQ(VariableTerms(m, "VQ_Eqn331"), (Texts{"PCALC(2).DP_FR", "DP_FR_OUT"}));
    // This is the last of the links; VQ_Eqn334 already belongs to statement 202, as the next test
    // shows.
    EXPECT_EQ(FindEquation(m, "VQ_Eqn333")->equation->Group(), m.GroupBase() + 201);
  }
}

// Statements 202 to 208: the conditionals of the drops by flow mode, and the closure.
TEST_F(PipeCdp2, PressureDropByMode) {
  // The non-zeros are written as one addend for each group from 203 to 206, so a failure can be
  // traced to a group: the forward row is 8 + 3 + 9 + 2 = 22. That row allows reverse flow without
  // pressure drive, which still builds the forward statements.
  const struct {
    const char* label;
    Sets sets;
    Texts drops;  // groups 203 to 206
    int nonZeros;
  } cases[] = {
      {"reverse", kReverse,
       {"VQ_Eqn335", "VQ_Eqn336", "VQ_Eqn337", "VQ_Eqn338", "VQ_Eqn341", "VQ_Eqn342", "VQ_Eqn343", "VQ_Eqn344",
        "VQ_Eqn345", "VQ_Eqn346", "VQ_Eqn347", "VQ_Eqn351"},
       16 + 3 + 18 + 2},
      {"pressure driven", {{"PDRIVEN", "true"}},
       {"VQ_Eqn339", "VQ_Eqn340", "VQ_Eqn341", "VQ_Eqn348", "VQ_Eqn349", "VQ_Eqn350", "VQ_Eqn352", "VQ_Eqn353"},
       8 + 3 + 9 + 4},
      {"forward", {{"GLOBALRFLOW", "true"}},
       {"VQ_Eqn339", "VQ_Eqn340", "VQ_Eqn341", "VQ_Eqn348", "VQ_Eqn349", "VQ_Eqn350", "VQ_Eqn354"}, 8 + 3 + 9 + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    PipeRun h = RunPipe(c.sets);
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltInNames(*h, 203, 206), c.drops);
    EXPECT_EQ(NonZerosInGroups(*h, 203, 206), c.nonZeros);
  }
  {
    // The globals are the simulation's: this run's flow mode ends with it.
    PipeRun h = RunPipe(kReverse);
    Pipe2& m = *h;
    // VQ_Eqn334 and VQ_Eqn356 lie in statements 202 and 208, outside the range the table covers.
    const Golden goldens[] = {
        {"VQ_Eqn337", 203,
         {Op(15), Op(19), Var(m.PDROP1), Op(19), Op(20), Var(m.DP_FR_IN), Var(m.DP_ELV_IN), Var(m.DP_ACC_IN)}},
        {"VQ_Eqn334", 202, {Op(19), Var(m.OUT_P_P), Op(20), Var(m.P_DROPR), Var(m.IN_F_P)}},
        {"VQ_Eqn356", 208, {Op(20), Op(21), Var(m.ERO_VEL), Op(35), Var(m.RHOM_OUT), Var(*m.CERO_VEL)}},
    };
    for (const Golden& g : goldens) ExpectGolden(m, m.GroupBase(), g);
  }
  PipeRun driven = RunPipe({{"PDRIVEN", "true"}});
  // The last conditional recorded under these settings is the one wanted, and the label check
  // confirms it before its tokens are compared. Op(9) is the greater-than code, so the condition
  // reads P_DROPR > DP_ELV.
  const VQ_RecordedConditional& c = driven->Conditionals().back();
  EXPECT_EQ(c.label, "VQ_If45");
  EXPECT_EQ(Tokens(*driven, c.begin, c.end), (std::vector<T>{Op(9), Var(driven->P_DROPR), Var(driven->DP_ELV)}));
}

// Statement 209 by flow mode, plug flow, phases and polymer components: own equations and non-zeros,
// procedure equations apart.
TEST_F(PipeCdp2, PolymerBlock) {
  // The runs have three components and two segments. Each polymer adds two equations at each end,
  // so the plain liquid rows give 31, 35 and 39 equations for none, one and two polymers. Reverse
  // flow takes eight away and plug flow adds four, while allowing reverse flow without pressure
  // drive changes nothing.
  const struct {
    const char* label;
    Sets sets;
    const char* polymer;  // the list's option, or none
    int equations, nonZeros, procedureEquations;
  } cases[] = {
      {"liquid", {{"VALIDPHASES", "Liquid-Only"}}, "B", 35, 91, 3 + 6},
      {"liquid, reverse", {{"VALIDPHASES", "Liquid-Only"}, {"GLOBALRFLOW", "true"}, {"PDRIVEN", "true"}}, "B", 27, 75, 9},
      {"liquid, reverse allowed", {{"VALIDPHASES", "Liquid-Only"}, {"GLOBALRFLOW", "true"}}, "B", 35, 91, 9},
      {"liquid, plug flow", {{"VALIDPHASES", "Liquid-Only"}, {"PFREFFECT", "Yes"}}, "B", 39, 107, 9},
      {"vapour", {{"VALIDPHASES", "Vapor-Only"}}, "B", 27, 75, 9},
      // No polymer: no surface tension of the polymer, no mass fraction.
      {"liquid, no polymer", {{"VALIDPHASES", "Liquid-Only"}}, nullptr, 8 + 4 + 3 + 2 * 4 + 8, 16 + 8 + 3 + 2 * 11 + 16, 9},
      // Two polymers: SIGMA_P and WP twice at each end (kept as the model states it).
      {"liquid, two polymers", {{"VALIDPHASES", "Liquid-Only"}}, "B,C", 8 + 4 + 3 + 2 * 8 + 8,
       16 + 8 + 3 + 2 * (2 + 2 + 2 * 10 + 2 * 4 + 5) + 16, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Sets listOptions{{"SEGMENTS", "S1,S2"}};
    // A null entry leaves the POLYMER option out altogether, instead of passing an empty text.
    if (c.polymer) listOptions.push_back({"POLYMER", c.polymer});
    Sets sets = c.sets;
    sets.push_back({"POLYMERPROP", "Yes"});
    PipeRun h = RunPipe(sets, {"A", "B", "C"}, listOptions);
    ASSERT_EQ(h.Problems(), Texts{});
    const Texts built = BuiltInNames(*h, 209, 209);
    int procedures = 0;
    // A bracket in the name marks a procedure equation; the comparison is evaluated before the
    // addition, so each such name adds one.
    for (const std::string& name : built) procedures += name.find('[') != std::string::npos;
    EXPECT_EQ(static_cast<int>(built.size()) - procedures, c.equations);
    EXPECT_EQ(procedures, c.procedureEquations);
    EXPECT_EQ(NonZerosInGroups(*h, 209, 209), c.nonZeros);
  }
  // Vapour with polymer: VISL has its tie to the vapour's and the polymer viscosity both, as the
  // model states them.
  {
    PipeRun vapour = RunPipe({{"VALIDPHASES", "Vapor-Only"}, {"POLYMERPROP", "Yes"}}, {"A", "B", "C"},
                             {{"POLYMER", "B"}, {"SEGMENTS", "S1,S2"}});
    ASSERT_EQ(vapour.Problems(), Texts{});
    EXPECT_EQ(VariableTerms(*vapour, "VQ_Eqn273"), (Texts{"VISL", "VISG"}));
    // The search takes the name without its bracket, so the suffix is checked separately.
    const VQ_RecordedEquation* viscosity = FindEquation(*vapour, "VQ_Eqn392");
    ASSERT_NE(viscosity, nullptr);
    EXPECT_EQ(viscosity->equation->Suffix(), "[1]");
  }
  // Off, the statement builds nothing.
  PipeRun off = RunPipe({{"VALIDPHASES", "Liquid-Only"}}, {"A", "B", "C"}, {{"POLYMER", "B"}, {"SEGMENTS", "S1"}});
  EXPECT_EQ(BuiltInNames(*off, 209, 209), Texts{});
  // The parachor equation's stream, and the liquid basis's names where the phases are not a liquid.
  PipeRun h = RunPipe({{"VALIDPHASES", "Vapor-Liquid"}, {"POLYMERPROP", "yes"}}, {"A", "B"},
                  {{"POLYMER", "B"}, {"SEGMENTS", "S1,S2"}});
  ASSERT_EQ(h.Problems(), Texts{});
  Pipe2& m = *h;
  // The two lists between Op(44) and Op(0) run over both segments, the first with each flow
  // multiplied by its parachor and the second with the flows alone. With two segments a list that
  // stops after the first would be noticed.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn397", 209,
                {Op(20), Var(m.SIGMA_P_IN), Op(21), Real(0.001), Op(24), Op(21), Real(0.001), Op(21), Op(21), Op(22),
                 Op(44), Op(21), Var(m.PS("S1")), Var(m.SFLOWC_IN("S1")), Op(21), Var(m.PS("S2")),
                 Var(m.SFLOWC_IN("S2")), Op(0), Op(44), Var(m.SFLOWC_IN("S1")), Var(m.SFLOWC_IN("S2")), Op(0),
                 Var(m.RHOPOL_IN), Op(21), Var(m.MWC("B")), Var(m.ZMOMC_IN), Int(4)}});
  // With one polymer its fraction is fixed at 1. Because that formula ends in = 0, the expected
  // tokens are those of the left side alone.
  ExpectFormulas(m, {{"VQ_Eqn398", "WPIN = X_IN(\"B\")*MWC(\"B\")/MWL"}, {"VQ_Eqn374", "-1.0 + X_P_(\"B\") = 0"}});
  EXPECT_EQ(VariableTerms(m, "VQ_Eqn420"), (Texts{"PFLASH2I(1).SFLOW(S1)", "SFLOWC_IN(S1)"}));
  EXPECT_EQ(BuiltInNames(m, 209, 209).back(), "VQ_Eqn424");
  const VQ_RecordedEquation* density = FindEquation(m, "VQ_Eqn394");
  ASSERT_NE(density, nullptr);
  // Id() is read through the procedure type, hence the cast from the recorded equation's pointer.
  EXPECT_EQ(dynamic_cast<const VQ_ProcedureEquationType*>(density->equation)->Id(), 140412160);
  const Texts polymer = BuiltInNames(m, 209, 209);
  // VQ_Eqn375 is built for Liquid-Only, where CallsWithoutMemory expects it; with vapour and
  // liquid together it must be absent.
  EXPECT_EQ(std::find(polymer.begin(), polymer.end(), "VQ_Eqn375[1]"), polymer.end());
}

// Element 1 of a property model that the assignments did not make (the phases changed since): both
// passes fail naming it, in the ties and in the polymer block alike. So does a missing element.
TEST_F(PipeCdp2, ElementsThatAreNotThereFailBothPasses) {
  // Each change is applied after a complete count and takes elements away from the equations.
  // VQ_IntSetValue(1, 1) leaves element 1 of the two pipe elements, and VQ_IntSetValue(1, 0) is an
  // empty range that leaves none.
  const struct {
    const char* label;
    std::function<void(Pipe2&)> change;
    const char* named;
  } cases[] = {
      {"the phases changed", [](Pipe2& m) { UserSets(*m.VALIDPHASES, "Vapor-Liquid-Liquid"); }, "PFLASH3I(1)"},
      {"the second element dropped", [](Pipe2& m) { m.VQ_PCALC_SET1.SetMembers(VQ_IntSetValue(1, 1)); }, "PCALC(2)"},
      {"the polymer ties' model dropped", [](Pipe2& m) { m.VQ_PLIQO_SET1.SetMembers(VQ_IntSetValue(1, 0)); },
       "PLIQO(1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Pipe2 m;
    m.ComponentList().SetComponents({"A"});
    UserSets(*m.VALIDPHASES, "Liquid-Only");
    UserSets(m.POLYMERPROP, "Yes");
    // A positive count first shows that the model was complete, so the failures below come from
    // the change alone.
    ASSERT_GT(CountOnly(m).equations, 0);
    c.change(m);
    EXPECT_LT(m.SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(m, std::string(c.named) + ", which does not exist")) << ::testing::PrintToString(m.Errors());
    // Messages accumulate over the passes. Remembering the size lets the check below search just
    // those of the building pass; otherwise the message of the counting pass would satisfy it.
    const std::size_t errors = m.Errors().size();
    EXPECT_LT(BuildOnly(m), 0);
    // This must hold before the new messages are copied, since it shows that the range is not
    // empty.
    ASSERT_GT(m.Errors().size(), errors);
    const Texts built(m.Errors().begin() + static_cast<std::ptrdiff_t>(errors), m.Errors().end());
    EXPECT_TRUE(std::any_of(built.begin(), built.end(), [&](const std::string& e) { return e.find(c.named) != std::string::npos; }))
        << ::testing::PrintToString(built);
  }
}

// A pipe held by a container that has none of its outside members: the equations fail naming the
// first handle; the assignments read PDRIVEN only when the flow may reverse, and name it then.
#define PIPE2_HOLDER_MEMBERS(ROW)                                \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, nullptr)         \
  ROW(MEMBER, VQ_PIPE_CDP2, PIPE, nullptr)
// Adds no assignments and no equations of its own, so what the test sees comes from PIPE. Of the
// outside names the pipe looks for, VALIDPHASES is the one declared here.
class Holder : public VQ_Frame<Holder, VQ_GENERICMODEL> {
  VQ_CONTAINER(Holder, "Model", "PIPE2HOLDER", PIPE2_HOLDER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

TEST_F(PipeCdp2, HandlesWithoutATargetFailClearly) {
  Holder holder;
  Pipe2& m = holder.PIPE;
  m.SetDims();
  vq_runtime::BeginRound();
  // GLOBALRFLOW is not set yet, so PDRIVEN is not read and the round completes even though that
  // handle has no target.
  EXPECT_NO_THROW(m.ExecuteAssignments(1, 0));
  EXPECT_EQ(m.PCALC.Size(), 2);
  EXPECT_LT(m.SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(m, "external ANGLE is not bound")) << ::testing::PrintToString(m.Errors());
  EXPECT_LT(BuildOnly(m), 0);
  // The failed build leaves no equations behind, not even those that need no outside member.
  EXPECT_TRUE(m.Equations().empty());

  // Allowing reverse flow is the one change before the second round, so the exception can be put
  // down to the PDRIVEN read.
  UserSets(*m.GLOBALRFLOW, true);
  vq_runtime::BeginRound();
  // A try block is used because the message is examined too; ADD_FAILURE reports the case where
  // nothing is thrown.
  try {
    m.ExecuteAssignments(1, 0);
    ADD_FAILURE() << "the assignments read a PDRIVEN that has no target";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("PDRIVEN"), std::string::npos) << e.what();
  }
}

// Each procedure object in turn cannot be had: the building pass fails naming its call.
TEST_F(PipeCdp2, CallsWithoutMemoryFailNamed) {
  // The names stand without their bracket and are compared as sets, so neither order nor
  // repetition counts. The two rows complement each other: the first reaches the calls for several
  // phases, the second those for plug flow and the polymer block.
  const struct {
    const char* phases;
    bool plugPolymer;
    Texts calls;
  } cases[] = {
      {"Vapor-Liquid-Liquid", false,
       {"VQ_Eqn253", "VQ_Eqn254", "VQ_Eqn257", "VQ_Eqn258", "VQ_Eqn284", "VQ_Eqn285", "VQ_Eqn286", "VQ_Eqn287",
        "VQ_Eqn290", "VQ_Eqn291", "VQ_Eqn294", "VQ_Eqn295"}},
      {"Liquid-Only", true,
       {"VQ_Eqn189", "VQ_Eqn257", "VQ_Eqn258", "VQ_Eqn294", "VQ_Eqn295", "VQ_Eqn357", "VQ_Eqn375", "VQ_Eqn376",
        "VQ_Eqn377", "VQ_Eqn378", "VQ_Eqn384", "VQ_Eqn385"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    Pipe2 m;
    m.ComponentList().SetComponents({"A"});
    UserSets(*m.VALIDPHASES, c.phases);
    if (c.plugPolymer) {
      UserSets(m.PFREFFECT, "Yes");
      UserSets(m.POLYMERPROP, "Yes");
    }
    // The counting pass has to succeed first, so that the failures found next belong to the
    // building pass.
    ASSERT_GE(CountOnly(m).equations, 0);
    // Starts as false, so the test fails unless the helper reports that it went through to the
    // end.
    bool complete = false;
    EXPECT_EQ(CallsWithoutMemory(m, complete), std::set<std::string>(c.calls.begin(), c.calls.end()));
    EXPECT_TRUE(complete);
  }
}

TEST_F(PipeCdp2, Driver) {
  const DriverRun run = Driver("PIPE_CDP2 --components A,B");
  ASSERT_EQ(run.status, 0) << run.err;
  // 121 is the count for two components under default settings, the same base from which
  // StreamTiesAndDelayByMode adds nine for each further component.
  EXPECT_NE(run.out.find("Counts: 121 equations"), std::string::npos) << run.out;
  const DriverRun json = Driver("PIPE_CDP2 --components A,B --set VALIDPHASES=Vapor-Liquid --set GLOBALRFLOW=true "
                                "--set PDRIVEN=true --set PFREFFECT=Yes --json");
  ASSERT_EQ(json.status, 0) << json.err;
  std::set<std::string> models;
  const auto parsed = nlohmann::json::parse(json.out);
  for (const auto& e : parsed["equations"]) models.insert(e["model"].get<std::string>());
  // The empty name is the pipe itself. The flash models that Vapor-Liquid brings in list no
  // equations of their own, so just the two elements appear beside it.
  EXPECT_EQ(models, (std::set<std::string>{"", "PCALC(1)", "PCALC(2)"}));
  // A polymer the components do not hold: the equations that need it fail, and the run says so.
  const DriverRun failed = Driver("PIPE_CDP2 --components A,B --component-option POLYMER=Z --set POLYMERPROP=Yes "
                                  "--set VALIDPHASES=Liquid-Only");
  // The run ends with status 3 and names the missing element on its error output: Z is given as a
  // polymer but is not among the components A and B.
  EXPECT_EQ(failed.status, 3);
  EXPECT_NE(failed.err.find("PIPE_CDP2: the equations need Z_IN(Z), which does not exist"), std::string::npos)
      << failed.err;
}

}  // namespace pipe_cdp2_test
}  // namespace
