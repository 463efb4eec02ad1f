// The reflux drum: equation counts and branches by option, the total-reflux outlet left alone,
// non-zeros per equation, golden streams, the draw calls' terms, the index sets, the duty's
// specification by the heat ports, and the sum of the holdups.
#include <set>
#include <string>
#include <vector>

#include "models/column/refluxdrum.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace refluxdrum_test {

// Builds reflux drums under chosen options and compares what the model recorded with expected
// tables. With describes a run, Hosted carries it out, and the tests then read the drum's equation
// records, tokens, index sets and reported problems. An equation record holds no tokens itself:
// its begin and end mark a half-open range in the model's one token list. Problems() is usually
// required to be empty first, since the records of a failed run would prove nothing.
class RefluxDrum : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Drum = VQ_REFLUXDRUM;

RunOptions With(const Pairs& sets, const Texts& components, const Texts& connections = {}) {
  RunOptions o = Options(sets, components);
  o.connections = connections;
  return o;
}
// The statement names built, each once, in order of first appearance.
Texts Statements(const Drum& m) {
  Texts out;
  // The set answers whether a name was met before, while the vector keeps the build order. A drum
  // of three components that records VQ_Eqn10 several times still yields one entry.
  std::set<std::string> seen;
  for (const auto& e : m.Equations())
    if (seen.insert(e.equation->Name()).second) out.push_back(e.equation->Name());
  return out;
}
Texts Eqns(std::initializer_list<int> numbers) {
  Texts out;
  for (int n : numbers) out.push_back("VQ_Eqn" + std::to_string(n));
  return out;
}

const Pairs kEverything = {{"TOTALREFLUX", "No"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"EQHEATCAP", "Yes"},
                           {"LIQUIDHEAD", "Yes"}, {"ENVHTTRANS", "Yes"},  {"H_TYPE", "Flat"}};

TEST_F(RefluxDrum, CountsFollowTheComponentsInBothWorkedConfigurations) {
  // Several sizes separate the share per component from the constant: the defaults give 24
  // equations at n = 1 and 40 at n = 5, the full drum 56 and 88.
  for (int n : {1, 2, 3, 5}) {
    Hosted<Drum> defaults(With({}, Letters(n)));
    EXPECT_EQ(defaults.Problems(), Texts{}) << n;
    EXPECT_EQ(defaults->Equations().size(), static_cast<std::size_t>(4 * n + 20)) << n;
    Hosted<Drum> full(With(kEverything, Letters(n), {"IN_HS(H1)"}));
    EXPECT_EQ(full.Problems(), Texts{}) << n;
    EXPECT_EQ(full->Equations().size(), static_cast<std::size_t>(8 * n + 48)) << n;
  }
}

TEST_F(RefluxDrum, EachOptionBuildsItsOwnBranches) {
  struct Case {
    Pairs sets;
    Texts connections;
    Texts statements;
  };
  const Case cases[] = {
      {{}, {}, Eqns({5, 6, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 42, 43, 44, 45, 54, 64, 65, 74, 75, 84})},
      {{{"TOTALREFLUX", "No"}},
       {},
       Eqns({1, 2, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 34, 35, 36, 37, 42, 43, 44, 45, 54, 64, 65, 70, 74, 75, 76,
             84})},
      // Free water: the PLW links, two-liquid states and rules, the water draw and its pressure.
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"EQHEATCAP", "Yes"}},
       {},
       Eqns({7, 8, 9, 10, 12, 13, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 46, 47, 48, 49, 50, 51, 52, 53, 55,
             56, 57, 58, 59, 60, 61, 62, 63, 66, 67, 68, 69, 72, 74, 75, 77, 84})},
      // The host's third phase text: two liquids without property links, water draw or its pressure.
      {{{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"TOTALREFLUX", "No"}},
       {},
       Eqns({3, 4, 9, 10, 11, 13, 38, 39, 40, 41, 46, 47, 48, 49, 50, 51, 52, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63,
             66, 67, 68, 69, 71, 74, 75, 76, 84})},
      {{{"LIQUIDHEAD", "Yes"}, {"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}},
       {"IN_HS(H1)", "OUT_HS"},
       Eqns({5, 6, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 42, 43, 44, 45, 54, 64, 65, 73, 75, 81, 83})},
      {{{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Hemispherical"}},
       {"IN_HS(H1)", "IN_HS(H2)"},
       Eqns({5, 6, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 42, 43, 44, 45, 54, 64, 65, 74, 75, 78, 82, 83})},
  };
  // No one case builds all eight procedure calls, so the identifiers are gathered over the cases:
  // 64 and 65 come with the defaults, 70 and 71 with TOTALREFLUX at No, 66 to 68 and 72 with free
  // water.
  std::map<std::string, int> ids;
  for (const Case& c : cases) {
    Hosted<Drum> h(With(c.sets, {"A", "B"}, c.connections));
    const std::string label = c.sets.empty() ? "defaults" : c.sets.front().second;
    EXPECT_EQ(h.Problems(), Texts{}) << label;
    EXPECT_EQ(Statements(*h), c.statements) << label;
    // merge leaves an entry that is already there, so a call built in several cases is compared by
    // the identifier of the first.
    ids.merge(CallIds(*h));
  }
  EXPECT_EQ(ids, (std::map<std::string, int>{{"VQ_Eqn64", 137739064}, {"VQ_Eqn65", 137740088}, {"VQ_Eqn66", 137740472},
                                             {"VQ_Eqn67", 137740216}, {"VQ_Eqn68", 137738680}, {"VQ_Eqn70", 137739704},
                                             {"VQ_Eqn71", 137739768}, {"VQ_Eqn72", 137741240}}));
}

TEST_F(RefluxDrum, TotalRefluxLeavesTheDistillateOutOfEveryEquation) {
  for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
    Hosted<Drum> h(With({{"VALIDPHASES", phases}}, {"A", "B"}, {"IN_HS(H1)"}));
    ASSERT_EQ(h.Problems(), Texts{}) << phases;
    for (const auto& e : h->Equations())
      for (std::size_t k = e.begin; k < e.end; ++k) {
        const VQ_Token& t = h->Tokens()[k];
        // The cast below holds only for variable tokens, so operators and numbers are passed over
        // before p is read.
        if (t.kind != VQ_Token::Var) continue;
        const std::string path = static_cast<const VQ_VarParam*>(t.p)->Path();
        EXPECT_EQ(path.find("OUT_LD"), std::string::npos) << e.equation->Name() << " " << path;
        // The path of LD_OVER need not contain the port's name, so the text search could miss it;
        // it is compared by address.
        EXPECT_NE(t.p, &h->LD_OVER) << e.equation->Name();
      }
  }
}

TEST_F(RefluxDrum, NonZerosPerEquationAreItsVariableTerms) {
  struct Case {
    const char* name;
    int nth;
    int components;
    int terms;
  };
  // nth counts the instances of one statement from 0. VQ_Eqn9 appears with one and with four
  // components to show a sum of n + 1 terms, so 2 and 5.
  const Case cases[] = {{"VQ_Eqn5", 0, 2, 8},  {"VQ_Eqn9", 0, 1, 2},  {"VQ_Eqn9", 0, 4, 5},  {"VQ_Eqn10", 1, 3, 3},
                        {"VQ_Eqn6", 0, 2, 9},  {"VQ_Eqn11", 0, 2, 6}, {"VQ_Eqn75", 0, 2, 3}, {"VQ_Eqn45", 0, 2, 2}};
  for (const Case& c : cases) {
    Hosted<Drum> h(With({}, Letters(c.components)));
    ASSERT_EQ(h.Problems(), Texts{});
    const VQ_RecordedEquation* e = FindEquation(*h, c.name, c.nth);
    ASSERT_NE(e, nullptr) << c.name;
    int terms = 0;
    // The comparison adds 0 or 1 per token, and a variable that occurs twice counts twice: VQ_Eqn5
    // has 8 terms because X(A) stands in two products.
    for (std::size_t k = e->begin; k < e->end; ++k) terms += h->Tokens()[k].kind == VQ_Token::Var;
    EXPECT_EQ(terms, c.terms) << c.name << " over " << c.components;
  }
  Hosted<Drum> full(With(kEverything, {"A", "B"}, {"IN_HS(H1)"}));
  for (const auto& [name, terms] : std::initializer_list<std::pair<const char*, std::size_t>>{
           {"VQ_Eqn3", 16}, {"VQ_Eqn4", 17}, {"VQ_Eqn12", 10}, {"VQ_Eqn73", 6}, {"VQ_Eqn80", 7}, {"VQ_Eqn83", 6}})
    EXPECT_EQ(VariableTerms(*full, name).size(), terms) << name;
}

TEST_F(RefluxDrum, StreamsReadAsTheirResiduals) {
  Hosted<Drum> h(With({}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  Drum& m = *h;
  // Without an instance number the first record is found, here the one for component A. The stream
  // is in prefix order, each operator ahead of its two operands.
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn5");
  ASSERT_NE(e, nullptr);
  // d(MC(A))/dt * (3600 / TIMESCALER) + (REFLUX_OVER * X(A) + (OUT_REFLUX.F * X(A) - IN_LIQ.F * IN_LIQ.Z(A)))
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(19), Op(21), Var(m.MC("A").DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER), Op(19),
                            Op(21), Var(m.REFLUX_OVER), Var(m.X("A")), Op(20), Op(21), Var(m.OUT_REFLUX.F), Var(m.X("A")),
                            Op(21), Var(m.IN_LIQ.F), Var(m.IN_LIQ.Z("A"))}));
  ExpectFormulas(m, {{"VQ_Eqn11", "E + (UCF13*P*VL - ML*HL) = 0"}});
  // Elliptical heads build VQ_Eqn81 and hemispherical ones VQ_Eqn82 in its place, so H_TYPE must
  // be set for this formula to exist.
  Hosted<Drum> heads(With({{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}}, {"A"}));
  ASSERT_EQ(heads.Problems(), Texts{});
  ExpectFormulas(*heads, {{"VQ_Eqn81", "AENV - (PI*DIAM*HT + 0.69008649*(PI*DIAM*DIAM)) = 0"}});
}

// The draw calls' outputs then their solver-variable inputs, in the order the calls pass them.
TEST_F(RefluxDrum, DrawCallsPassTheLiquidTheyDraw) {
  // V is freed so that it counts as a solver variable and shows among the inputs.
  Hosted<Drum> one(With({{"V.SPEC", "Free"}}, {"A"}));
  ASSERT_EQ(one.Problems(), Texts{});
  EXPECT_EQ(VariableTerms(*one, "VQ_Eqn65"), (Texts{"OUT_REFLUX.FRAC", "VL", "V"}));
  Hosted<Drum> water(With({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"V.SPEC", "Free"}}, {"A"}));
  ASSERT_EQ(water.Problems(), Texts{});
  EXPECT_EQ(VariableTerms(*water, "VQ_Eqn68"), (Texts{"OUT_REFLUX.FRAC", "VL1", "VL2", "V"}));
  // The water draw passes VL2 ahead of VL1, the reverse of the reflux draw: the liquid being drawn
  // comes first.
  EXPECT_EQ(VariableTerms(*water, "VQ_Eqn72"), (Texts{"OUT_WD.FRAC", "VL2", "VL1", "V"}));
  const Texts names = BuiltNames(*water);
  for (const char* n : {"VQ_Eqn72[1]", "VQ_Eqn72[2]", "VQ_Eqn66[1]", "VQ_Eqn67[1]"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

TEST_F(RefluxDrum, PhasesSizeTheSubModelsAndHeatPortsDecideTheDuty) {
  struct Case {
    const char* phases;
    Texts connections;
    std::size_t liquid, water;
    bool free;  // QR's specification: kind 1 rather than the fixed kind 4
  };
  const Case cases[] = {
      {"Vapor-Liquid", {}, 1, 0, false},
      {"Vapor-Liquid-FreeWater", {"IN_HS(H1)"}, 0, 1, true},
      {"Vapor-Liquid-Liquid", {"IN_HS(H1)", "OUT_HS"}, 0, 0, false},
      {"Vapor-Liquid", {"OUT_HS"}, 1, 0, false},
  };
  for (const Case& c : cases) {
    Hosted<Drum> h(With({{"VALIDPHASES", c.phases}}, {"A"}, c.connections));
    ASSERT_EQ(h.Problems(), Texts{}) << c.phases;
    EXPECT_EQ(SizeOfSet(h->VQ_PLIQ_SET1.v()), static_cast<int>(c.liquid)) << c.phases;
    EXPECT_EQ(SizeOfSet(h->VQ_PLW_SET1.v()), static_cast<int>(c.water)) << c.phases;
    // QR is free in the one case where IN_HS is joined without OUT_HS. With both ports, with
    // OUT_HS alone or with neither it stays fixed.
    EXPECT_EQ(h->QR.IsSolverVariable(), c.free) << c.phases;
  }
}

TEST_F(RefluxDrum, HoldupSumReadsCurrentValues) {
  // An empty component list must give a sum of 0. In the second drum 1.5 + 2.25 = 3.75 is exact in
  // binary, so plain equality holds.
  Hosted<Drum> none(With({}, {}));
  EXPECT_EQ(none->Sigma138509920(), 0.0);
  Hosted<Drum> h(With({{"MC(A)", "1.5"}, {"MC(B)", "2.25"}}, {"A", "B"}));
  EXPECT_EQ(h->Sigma138509920(), 3.75);
}

// A call whose procedure object cannot be had fails the building pass, naming the call.
TEST_F(RefluxDrum, CallWithoutItsObjectFailsNamingIt) {
  Hosted<Drum> h(With({}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  // complete starts false, so the last check passes only if the helper sets it. The two names are
  // the calls a default drum builds.
  bool complete = false;
  EXPECT_EQ(CallsWithoutMemory(*h, complete), (std::set<std::string>{"VQ_Eqn64", "VQ_Eqn65"}));
  EXPECT_TRUE(complete);
}

}  // namespace refluxdrum_test
}  // namespace
