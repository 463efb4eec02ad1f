// The exchanger side's ties of its inlet and outlet property models (statements 1 to 120): the
// blocks over the seven phase settings, true components, the pressure-drop option and the
// feed-flash gate; the electrolyte flash's own letters; a property model that shares no
// component; and an option changed after the assignments.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "models/exchanger/kalorside/kalorside.h"
#include "relief_cases.h"

extern "C" VQ_Container* KALORSIDEFactory();

namespace {
namespace kalorside_eqns_test {

class KalorSideEqns : public LeakGuarded {};
using K = VQ_KALORSIDE;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// One property model's ties: its first statement, then per statement s (scalar) or c (one per
// component the model shares with the side).
struct Block {
  int first;
  const char* rows;
};
const Block kNoBlock{0, ""};

// The inlet and outlet blocks of a phase setting, with TRUECOMPS where the phases read it.
struct Choice {
  const char* phases;
  const char* trueComps;  // null: either
  Block inlet, outlet;
};
const Choice kChoices[] = {
    {"Solid-Only", nullptr, {1, "scsss"}, {84, "sscsss"}},
    {"Vapor-Only", nullptr, {6, "scsss"}, {90, "sscsss"}},
    {"Liquid-Only", "No", {11, "scsss"}, {96, "sscsss"}},
    {"Liquid-Only", "Yes", {16, "scsss"}, {102, "sscsssc"}},
    {"Liquid-FreeWater", nullptr, {21, "scccsssssss"}, {109, "sscsssssss"}},
    {"Vapor-Liquid", "No", {32, "scccsssssss"}, {119, "sscsssssss"}},
    {"Vapor-Liquid", "Yes", {43, "scccsssssss"}, {129, "sscsssssssc"}},
    {"Vapor-Liquid-FreeWater", nullptr, {54, "sccccssssssssss"}, {140, "sscssssssssss"}},
    {"Vapor-Liquid-Liquid", nullptr, {69, "sccccssssssssss"}, {153, "sscssssssssss"}},
};

// The feed-flash gate: the block version and what else opens it.
struct Gate {
  const char* label;
  Pairs sets;
  bool open;
};
// FEEDFLASH is given in every case: its default object reads "Yes", the first of its values.
const Gate kGates[] = {
    {"13.2", {{"FEEDFLASH", "No"}}, true},
    {"19.9", {{"BLOCKVERSION", "19.9"}, {"FEEDFLASH", "No"}}, true},
    {"20.1", {{"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "No"}}, false},
    {"20.1, flashed feed", {{"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "Yes"}}, true},
    {"20.1, reverse flow driven",
     {{"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "No"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
     true},
    {"20.1, reverse flow not driven", {{"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "No"}, {"GLOBALRFLOW", "true"}}, false},
};

void Expect(Texts& names, const Block& b, int components) {
  for (int k = 0; b.rows[k]; ++k)
    for (int n = 0; n < (b.rows[k] == 'c' ? components : 1); ++n) names.push_back("VQ_Eqn" + std::to_string(b.first + k));
}

// The tie statements end at 165; the side's own relations follow.
constexpr int kLastTie = 165;
bool InTies(const K& m, const VQ_RecordedEquation& e) { return e.equation->Group() - m.GroupBase() <= kLastTie; }
int TieEquations(const K& m) {
  int n = 0;
  for (const auto& e : m.Equations()) n += InTies(m, e);
  return n;
}
int TieNonZeros(const K& m) {
  int n = 0;
  for (const auto& [g, k] : OwnNonZerosByGroup(m, m.GroupBase())) n += g <= kLastTie ? k : 0;
  return n;
}

// The side's tie equations as built, in order; each must lie in the group of its number and read
// (code 20, property-model member, side member).
Texts SideEquations(const K& m) {
  Texts names;
  for (const auto& e : m.Equations()) {
    if (!InTies(m, e)) continue;
    const std::string& name = e.equation->Name();
    names.push_back(name);
    EXPECT_EQ(e.equation->Group() - m.GroupBase(), std::stoi(name.substr(6))) << name;
    const auto tokens = Tokens(m, e.begin, e.end);
    EXPECT_EQ(tokens.size(), 3u) << name;
    if (tokens.size() == 3) {
      EXPECT_EQ(tokens[0], Op(20)) << name;
      EXPECT_EQ(tokens[1].kind, VQ_Token::Var) << name;
      EXPECT_EQ(tokens[2].kind, VQ_Token::Var) << name;
    }
  }
  return names;
}

Pairs With(const Pairs& base, const Pairs& more) {
  Pairs out = base;
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

TEST_F(KalorSideEqns, TiesTheChosenModelsOverPhasesTrueComponentsPressureDropAndGate) {
  for (const Choice& c : kChoices)
    for (const char* trueComps : {"No", "Yes"}) {
      if (c.trueComps && WVValue::CompareCI(c.trueComps, trueComps) != 0) continue;
      for (const char* presopt : {"Calculated", "Fixed"})
        for (const Gate& g : kGates) {
          SCOPED_TRACE(std::string(c.phases) + " " + trueComps + " " + presopt + " " + g.label);
          Hosted<K> h(KALORSIDEFactory(),
                      Options(With({{"VALIDPHASES", c.phases}, {"TRUECOMPS", trueComps}, {"PRESOPT", presopt}}, g.sets),
                              {"A", "B"}));
          ASSERT_EQ(h.Problems(), Texts{});
          Texts expected;
          if (WVValue::CompareCI(presopt, "Calculated") == 0 && g.open) Expect(expected, c.inlet, 2);
          Expect(expected, c.outlet, 2);
          EXPECT_EQ(SideEquations(*h), expected);
          EXPECT_EQ(TieEquations(*h), static_cast<int>(expected.size()));
          EXPECT_EQ(TieNonZeros(*h), 2 * static_cast<int>(expected.size()));
          EXPECT_EQ(h.top().counted, h.top().built);
        }
    }
}

// The counts of the blocks with K shared components, read off the built equations.
TEST_F(KalorSideEqns, TheBlocksCountAsTheirComponentsGrow) {
  struct Case {
    const char* phases;
    const char* trueComps;
    int scalars, perComponent;  // inlet and outlet together
  };
  const Case cases[] = {{"Solid-Only", "No", 4 + 5, 1 + 1},         {"Liquid-Only", "Yes", 4 + 5, 1 + 2},
                        {"Liquid-FreeWater", "No", 8 + 9, 3 + 1},  {"Vapor-Liquid", "No", 8 + 9, 3 + 1},
                        {"Vapor-Liquid", "Yes", 8 + 9, 3 + 2},     {"Vapor-Liquid-Liquid", "No", 11 + 12, 4 + 1},
                        {"Vapor-Liquid-FreeWater", "No", 11 + 12, 4 + 1}};
  for (const Case& c : cases)
    for (const Texts& components : {Texts{"A"}, Texts{"A", "B", "C"}}) {
      SCOPED_TRACE(std::string(c.phases) + " " + std::to_string(components.size()));
      Hosted<K> h(KALORSIDEFactory(),
                  Options({{"VALIDPHASES", c.phases}, {"TRUECOMPS", c.trueComps}, {"PRESOPT", "Calculated"}}, components));
      ASSERT_EQ(h.Problems(), Texts{});
      const int k = static_cast<int>(components.size());
      EXPECT_EQ(TieEquations(*h), c.scalars + c.perComponent * k);
      EXPECT_EQ(TieNonZeros(*h), 2 * (c.scalars + c.perComponent * k));
    }
}

// The electrolyte flash under the side's own letters: its inlet Z and H are the feed pair, its
// liquid outlet ties the side's Z and H to X and HL, and carries the generation rates.
TEST_F(KalorSideEqns, TheElectrolyteFlashTiesItsFeedPairInAndItsLiquidOut) {
  Hosted<K> h(KALORSIDEFactory(),
              Options({{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}, {"PRESOPT", "Calculated"}}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  const K& m = *h;
  auto& in = h->PELIQ_IN(1);
  auto& out = h->PELIQ(1);
  struct Golden {
    const char* name;
    std::vector<T> tokens;
  };
  const Golden golden[] = {
      {"VQ_Eqn17", {Op(20), Var(in.Z("A")), Var(h->Z_IN("A"))}},
      {"VQ_Eqn18", {Op(20), Var(in.HFEED), Var(h->H_IN)}},
      {"VQ_Eqn19", {Op(20), Var(in.RHOL), Var(h->RHOL_IN)}},
      {"VQ_Eqn104", {Op(20), Var(out.X("A")), Var(h->Z("A"))}},
      {"VQ_Eqn105", {Op(20), Var(out.HL), Var(h->H)}},
      {"VQ_Eqn106", {Op(20), Var(out.RHOL), Var(h->RHOL)}},
      {"VQ_Eqn108", {Op(20), Var(out.GEN("A")), Var(h->GEN("A"))}},
  };
  for (const Golden& g : golden) {
    const VQ_RecordedEquation* e = FindEquation(m, g.name);
    ASSERT_NE(e, nullptr) << g.name;
    EXPECT_EQ(Tokens(m, e->begin, e->end), g.tokens) << g.name;
  }
  Hosted<K> flash(KALORSIDEFactory(),
                  Options({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}, {"PRESOPT", "Calculated"}}, {"A"}));
  auto& f = flash->PEFLASH2_IN(1);
  const Golden flashGolden[] = {{"VQ_Eqn45", {Op(20), Var(f.X("A")), Var(flash->X_IN("A"))}},
                                {"VQ_Eqn46", {Op(20), Var(f.Z("A")), Var(flash->Z_IN("A"))}},
                                {"VQ_Eqn47", {Op(20), Var(f.HFEED), Var(flash->H_IN)}},
                                {"VQ_Eqn53", {Op(20), Var(f.MWV), Var(flash->MWV_IN)}}};
  for (const Golden& g : flashGolden) {
    const VQ_RecordedEquation* e = FindEquation(*flash, g.name);
    ASSERT_NE(e, nullptr) << g.name;
    EXPECT_EQ(Tokens(*flash, e->begin, e->end), g.tokens) << g.name;
  }
}

// The free-water models: the inlet alternates density and weight liquid by liquid, the outlet
// takes both densities before both weights; the vapour model ties its own density and weight.
TEST_F(KalorSideEqns, EachModelTiesItsOwnMembersInItsOwnOrder) {
  Hosted<K> water(KALORSIDEFactory(), Options({{"VALIDPHASES", "Liquid-FreeWater"}, {"PRESOPT", "Calculated"}}, {"A"}));
  auto& in = water->PLIQW_IN(1);
  auto& out = water->PLIQW(1);
  const std::pair<const char*, std::vector<T>> golden[] = {
      {"VQ_Eqn22", {Op(20), Var(in.X1("A")), Var(water->X1_IN("A"))}},
      {"VQ_Eqn29", {Op(20), Var(in.MWL1), Var(water->MWL1_IN)}},
      {"VQ_Eqn30", {Op(20), Var(in.RHOL2), Var(water->RHOL2_IN)}},
      {"VQ_Eqn31", {Op(20), Var(in.MWL2), Var(water->MWL2_IN)}},
      {"VQ_Eqn116", {Op(20), Var(out.RHOL2), Var(water->RHOL2)}},
      {"VQ_Eqn117", {Op(20), Var(out.MWL1), Var(water->MWL1)}},
  };
  for (const auto& [name, tokens] : golden) {
    const VQ_RecordedEquation* e = FindEquation(*water, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(Tokens(*water, e->begin, e->end), tokens) << name;
  }
  Hosted<K> vapour(KALORSIDEFactory(), Options({{"VALIDPHASES", "vapor-only"}}, {"A"}));
  const VQ_RecordedEquation* e = FindEquation(*vapour, "VQ_Eqn94");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(*vapour, e->begin, e->end), (std::vector<T>{Op(20), Var(vapour->PVAP(1).RHO), Var(vapour->RHOV)}));
  EXPECT_EQ(e->equation->Group(), vapour->GroupBase() + 94);
}

// A property model over a list of its own ties the components both lists hold, in its order;
// one that shares none keeps its scalar ties only.
TEST_F(KalorSideEqns, CompositionTiesRunOverTheComponentsBothListsHold) {
  struct Case {
    Texts own;
    int shared;
  };
  for (const Case& c : {Case{{"C", "B", "A"}, 2}, Case{{"Q"}, 0}}) {
    SCOPED_TRACE(c.own.front());
    Hosted<K> h(KALORSIDEFactory(), Options({{"PRESOPT", "Calculated"}}, {"B", "C"}));
    h->PFLASH2_IN(1).ComponentList().SetComponents(c.own);
    const int counted = h->SetUpEquations();
    // The outlet flash's ties over the side's two components, and the side's own relations.
    EXPECT_EQ(h->LocalEqnCount(), 10 + 3 * c.shared + (7 + 2) + 22);
    EXPECT_EQ(BuildOnly(*h), counted);
    Texts tied;
    for (const auto& e : h->Equations())
      if (e.equation->Name() == "VQ_Eqn35") {
        const auto tokens = Tokens(*h, e.begin, e.end);
        for (const std::string& i : c.own)
          if (tokens.size() == 3 && tokens[1] == Var(h->PFLASH2_IN(1).Z(i.c_str()))) tied.push_back(i);
      }
    EXPECT_EQ(tied, c.shared ? (Texts{"C", "B"}) : Texts{});
  }
}

// An option changed after the assignments names a property model that has no element: both
// passes fail naming the array and the index.
TEST_F(KalorSideEqns, ATieWithoutItsPropertyModelFailsBothPasses) {
  struct Case {
    Pairs assigned, changed;
    const char* missing;
  };
  const Case cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}}, {{"VALIDPHASES", "Vapor-Liquid"}}, "PFLASH2(1)"},
      {{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "No"}}, {{"TRUECOMPS", "Yes"}}, "PELIQ(1)"},
      {{{"PRESOPT", "Fixed"}}, {{"PRESOPT", "Calculated"}}, "PFLASH2_IN(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Hosted<K> h(KALORSIDEFactory(), Options(c.assigned, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    UserOptions(*h, c.changed);
    EXPECT_LT(h->SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(*h, c.missing)) << ::testing::PrintToString(h->Errors());
    EXPECT_LT(BuildOnly(*h), 0);
    EXPECT_TRUE(ErrorMentions(*h, c.missing)) << ::testing::PrintToString(h->Errors());
  }
}


// The side's own relations (statements 166 to 177) ---------------------------------------------

// Equations built in statement g, procedure equations included, by name and suffix.
Texts InStatement(const K& m, int g) {
  Texts names;
  for (const auto& e : m.Equations())
    if (e.equation->Group() == m.GroupBase() + g) names.push_back(e.equation->Name() + e.equation->Suffix());
  return names;
}
Texts Repeat(const char* name, int n) { return Texts(static_cast<std::size_t>(n), name); }

// What statements 166 to 177 build under a set of options, statement by statement (a statement
// not listed builds nothing), and the non-zeros the counting gives the side's own equations of
// some of them.
struct Relations {
  const char* label;
  Pairs sets;
  Texts components;
  std::vector<std::pair<int, Texts>> built;
  std::vector<std::pair<int, int>> nonZeros;
};

std::vector<Relations> RelationCases() {
  const Pairs reverse{{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
  const Pairs calculated{{"PRESOPT", "Calculated"}, {"PDRIVEN", "false"}};
  auto E = [](std::initializer_list<Texts> parts) { return Join(parts); };
  const Texts ab{"A", "B"};
  return {
      {"defaults",
       {},
       ab,
       {{121, Repeat("VQ_Eqn121", 2)}, {122, {"VQ_Eqn122"}}, {128, {"VQ_Eqn128"}},
        {167, E({{"VQ_Eqn198"}, Repeat("VQ_Eqn199", 2), {"VQ_Eqn200", "VQ_Eqn201", "VQ_Eqn202", "VQ_Eqn203"},
                 Repeat("VQ_Eqn212", 2), {"VQ_Eqn213"}})},
        {168, E({{"VQ_Eqn217"}, Repeat("VQ_Eqn218", 2)})},
        {169, {"VQ_Eqn221"}},
        {170, {"VQ_Eqn223", "VQ_Eqn224"}},
        {171, {"VQ_Eqn230"}},
        {173, {"VQ_Eqn232"}},
        {174, {"VQ_Eqn233[1]"}},
        {175, {"VQ_Eqn259", "VQ_Eqn260"}},
        {176, {"VQ_Eqn274"}}},
       {{121, 4}, {167, 2 * (6 + 2 * 2)}, {168, 2 + 2 * 2}, {169, 2}, {170, 4 + 2}, {173, 3}, {175, 10}, {176, 2}}},
      {"reverse flow",
       reverse,
       ab,
       {{167, E({{"VQ_Eqn176"}, Repeat("VQ_Eqn177", 2), {"VQ_Eqn178", "VQ_Eqn179", "VQ_Eqn180", "VQ_Eqn181"},
                 Repeat("VQ_Eqn182", 2), {"VQ_Eqn183", "VQ_Eqn184", "VQ_Eqn185"}, Repeat("VQ_Eqn186", 2),
                 {"VQ_Eqn187"}, Repeat("VQ_Eqn188", 2), {"VQ_Eqn189", "VQ_Eqn190", "VQ_Eqn191", "VQ_Eqn192"},
                 Repeat("VQ_Eqn193", 2), {"VQ_Eqn194", "VQ_Eqn195", "VQ_Eqn196"}, Repeat("VQ_Eqn197", 2)})},
        {168, E({{"VQ_Eqn217"}, Repeat("VQ_Eqn218", 2)})},
        {169, {"VQ_Eqn221"}},
        {170, {"VQ_Eqn223", "VQ_Eqn224"}},
        {171, {"VQ_Eqn230"}},
        {172, {"VQ_Eqn231"}},
        {173, {"VQ_Eqn232"}},
        {174, {"VQ_Eqn234"}},
        {175, {"VQ_Eqn259", "VQ_Eqn260"}},
        {176, {"VQ_Eqn274"}}},
       {{167, 2 * 2 * (8 + 3 * 2)}, {172, 2}, {174, 2}}},
      {"true components in a zone",
       {{"TRUECOMPS", "yEs"}, {"MAINMODEL", "MKalor"}},
       ab,
       {{168, E({{"VQ_Eqn214"}, Repeat("VQ_Eqn215", 2), {"VQ_Eqn216"}})}, {170, {"VQ_Eqn222"}}},
       {{168, (2 + 2) + 5 * 2 + 2}, {170, 5}}},
      {"zone", {{"MAINMODEL", "MKalor"}}, ab, {{170, {"VQ_Eqn225"}}}, {{170, 5}}},
      {"decanting vapour",
       {{"VALIDPHASES", "Vapor-Only"}, {"DECANT", "true"}},
       ab,
       {{167, E({{"VQ_Eqn198"}, Repeat("VQ_Eqn199", 2), {"VQ_Eqn200", "VQ_Eqn201", "VQ_Eqn202", "VQ_Eqn203"},
                 {"VQ_Eqn208", "VQ_Eqn209"}, Repeat("VQ_Eqn210", 2), {"VQ_Eqn211"}})},
        {168, E({{"VQ_Eqn217"}, Repeat("VQ_Eqn218", 2)})},
        {169, {"VQ_Eqn219", "VQ_Eqn220"}},
        {170, {"VQ_Eqn223", "VQ_Eqn224"}},
        {171, {"VQ_Eqn229[1]"}},
        {173, {"VQ_Eqn232"}},
        {174, {"VQ_Eqn233[1]"}},
        {175, {"VQ_Eqn247", "VQ_Eqn248"}},
        {176, {"VQ_Eqn271"}}},
       {{169, 6}, {171, 0}}},
      {"decanting free water",
       {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}},
       {"A"},
       {{166, {"VQ_Eqn170", "VQ_Eqn171", "VQ_Eqn172", "VQ_Eqn173", "VQ_Eqn174", "VQ_Eqn175"}},
        {171, {"VQ_Eqn227", "VQ_Eqn228[1]", "VQ_Eqn229[1]"}},
        {175, {"VQ_Eqn261", "VQ_Eqn262", "VQ_Eqn263", "VQ_Eqn264", "VQ_Eqn265[1]", "VQ_Eqn266"}},
        {176, {"VQ_Eqn271", "VQ_Eqn273"}}},
       {{166, 12}, {167, 2 * 6 + 7 * 2 + 2 * 4}, {176, 2 + 7}}},
      {"calculated, version 13, solid",
       With(calculated, {{"VALIDPHASES", "solid-only"}, {"POLYMERPROP", "true"}}),
       ab,
       {{174, {"VQ_Eqn237[1]", "VQ_Eqn246"}}, {175, {}}, {176, {"VQ_Eqn274"}}, {177, {}}},
       {}},
      {"calculated, version 19.9, vapour",
       With(calculated, {{"VALIDPHASES", "Vapor-Only"}, {"BLOCKVERSION", "19.9"}}),
       ab,
       {{174, {"VQ_Eqn237[1]", "VQ_Eqn244"}}},
       {}},
      {"calculated, version 20, unflashed feed",
       With(calculated, {{"BLOCKVERSION", "20"}, {"FEEDFLASH", "No"}}),
       ab,
       {{174, {"VQ_Eqn237[1]", "VQ_Eqn238[1]", "VQ_Eqn239"}}},
       {{174, 7}}},
      {"calculated, version 20.1, flashed liquid feed",
       With(calculated, {{"VALIDPHASES", "Liquid-FreeWater"}, {"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "Yes"}}),
       ab,
       {{174, {"VQ_Eqn237[1]", "VQ_Eqn242"}},
        {175, {"VQ_Eqn251", "VQ_Eqn252", "VQ_Eqn253", "VQ_Eqn254", "VQ_Eqn255", "VQ_Eqn256", "VQ_Eqn257",
               "VQ_Eqn258"}}},
       {}},
      {"calculated, driven, unflashed two-phase feed",
       {{"PRESOPT", "Calculated"}, {"PDRIVEN", "true"}, {"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "Yes"}},
       ab,
       {{174, {"VQ_Eqn236[1]", "VQ_Eqn243"}}},
       {}},
      {"three phases, reverse flow not driven",
       {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "No"}, {"GLOBALRFLOW", "true"}},
       ab,
       {{175, {"VQ_Eqn261", "VQ_Eqn262", "VQ_Eqn263", "VQ_Eqn264", "VQ_Eqn265[1]", "VQ_Eqn266"}}},
       {}},
      {"polymer, flash under a calculated drop",
       {{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}},
       ab,
       {{177, {"VQ_Eqn293", "VQ_Eqn295", "VQ_Eqn296", "VQ_Eqn298"}}},
       {{177, 8}}},
      {"polymer, vapour with a flashed feed",
       {{"POLYMERPROP", "true"}, {"VALIDPHASES", "Vapor-Only"}, {"PRESOPT", "Calculated"}, {"FEEDFLASH", "Yes"}},
       ab,
       {{177, {"VQ_Eqn275", "VQ_Eqn277", "VQ_Eqn278", "VQ_Eqn280"}}},
       {}},
      {"empty component list",
       With(calculated, {{"TRUECOMPS", "Yes"}, {"BLOCKVERSION", "20"}, {"FEEDFLASH", "No"}}),
       {},
       {{167, {"VQ_Eqn198", "VQ_Eqn200", "VQ_Eqn201", "VQ_Eqn202", "VQ_Eqn203", "VQ_Eqn213"}},
        {168, {"VQ_Eqn214", "VQ_Eqn216"}},
        {174, {"VQ_Eqn237[1]", "VQ_Eqn238[1]", "VQ_Eqn239"}}},
       {{168, 2 + 2}}},
  };
}

TEST_F(KalorSideEqns, TheOwnRelationsFollowTheOptionsStatementByStatement) {
  for (const Relations& c : RelationCases()) {
    SCOPED_TRACE(c.label);
    Hosted<K> h(KALORSIDEFactory(), Options(c.sets, c.components));
    ASSERT_EQ(h.Problems(), Texts{});
    const K& m = *h;
    std::map<int, Texts> expected;
    for (const auto& [g, names] : c.built) expected[g] = names;
    for (int g = 166; g <= 177; ++g) {
      if (expected.count(g) || c.label == std::string("defaults")) {
        EXPECT_EQ(InStatement(m, g), expected[g]) << g;
      }
    }
    for (const auto& [g, names] : c.built) {
      if (g <= kLastTie) {
        EXPECT_EQ(InStatement(m, g), names) << g;
      }
    }
    const auto nonZeros = OwnNonZerosByGroup(m, m.GroupBase());
    for (const auto& [g, n] : c.nonZeros) EXPECT_EQ(nonZeros.count(g) ? nonZeros.at(g) : 0, n) << g;
    EXPECT_EQ(h.top().counted, h.top().built);
    EXPECT_EQ(m.CountedConditionals(), m.BuiltConditionals());
  }
}

// "VQ_If7" counts both directions into the same equations: 8 + 3m of them, announced twice.
TEST_F(KalorSideEqns, TheFlowDirectionBlockCountsBothBranchesOnOneCounter) {
  for (const Texts& components : {Texts{}, Texts{"A", "B", "C"}}) {
    const int n = static_cast<int>(components.size());
    Hosted<K> h(KALORSIDEFactory(), Options({{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}, components));
    ASSERT_EQ(h.Problems(), Texts{});
    const K& m = *h;
    int limits = 0;
    for (const auto& e : m.CountEvents()) limits += e.kind == VQ_CountEvent::Group && e.group == m.GroupBase() + 167;
    EXPECT_EQ(limits, 2 * (8 + 3 * n));
    ASSERT_EQ(m.Conditionals().size(), 2u);  // "VQ_If7", then "VQ_If15" of the energy balance
    const VQ_RecordedConditional& c = m.Conditionals()[0];
    EXPECT_EQ(c.label, "VQ_If7");
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(Tokens(m, c.begin, c.end), (std::vector<T>{Op(11), Var(m.F), Int(0)}));
    // The reverse branch takes the indices of the forward one: the counter moves by one branch.
    const VQ_RecordedEquation* first = FindEquation(m, "VQ_Eqn176");
    const VQ_RecordedEquation* reverse = FindEquation(m, "VQ_Eqn187");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(reverse, nullptr);
    EXPECT_EQ(c.first, first->equation->Index());
    EXPECT_EQ(reverse->equation->Index(), first->equation->Index());
    EXPECT_EQ(FindEquation(m, "VQ_Eqn217")->equation->Index(), first->equation->Index() + 8 + 3 * n);
  }
}

TEST_F(KalorSideEqns, TheRelationsReadAsTheirFormulas) {
  Hosted<K> plain(KALORSIDEFactory(), Options({}, {"A"}));
  ExpectFormulas(*plain, {{"VQ_Eqn221", "F = OUT_P_F"},
                          {"VQ_Eqn223", "Q/abs(F) - H_IN + H = 0"},
                          {"VQ_Eqn224", "OTHERSIDEOUTT = T"},
                          {"VQ_Eqn232", "OUT_P_P + (PDROP - IN_F_P) = 0"}});
  ASSERT_EQ(plain->Conditionals().size(), 1u);
  const VQ_RecordedConditional& c = plain->Conditionals()[0];
  EXPECT_EQ(c.label, "VQ_If15");
  EXPECT_EQ(Tokens(*plain, c.begin, c.end), Notation(*plain, "abs(F) >[9] EPS", true));

  Hosted<K> decant(KALORSIDEFactory(),
                   Options({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}, {"MAINMODEL", "MKalor"}}, {"A"}));
  ExpectFormulas(*decant, {{"VQ_Eqn206", "OUT_P_Z(\"A\")*(VF + LF1) = VF*Y(\"A\") + LF1*X1(\"A\")"},
                           {"VQ_Eqn207", "OUT_P_H*(VF + LF1) = VF*HV + LF1*HL1"},
                           {"VQ_Eqn219", "F = OUT_P_F + OUT_WD_F"},
                           {"VQ_Eqn220", "OUT_WD_F = F*LF2"},
                           {"VQ_Eqn225", "Q/max(abs(F), EPS) + (H - H_IN) = 0"},
                           {"VQ_Eqn170", "Y(\"A\") = PFLASH2W(1).Y(\"A\")"}});

  Hosted<K> water(KALORSIDEFactory(), Options({{"VALIDPHASES", "Liquid-FreeWater"}, {"TRUECOMPS", "Yes"}}, {"A", "B"}));
  ExpectFormulas(*water, {{"VQ_Eqn215", "IN_F_F*Z_IN(\"A\") = F_T*(Z(\"A\") - GEN(\"A\"))"},
                          {"VQ_Eqn251", "1.0 = RHOL*(BETA/RHOL1 + (1.0 - BETA)/RHOL2)"}});
  // The real 1.0 less the SIGMA list of the generation rates, in the list's own order.
  const VQ_RecordedEquation* e = FindEquation(*water, "VQ_Eqn214");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(*water, e->begin, e->end),
            (std::vector<T>{Op(20), Var(water->IN_F_F), Op(21), Var(water->F_T), Op(20), Real(1.0), Op(44),
                            Var(water->GEN("A")), Var(water->GEN("B")), Op(0)}));
}

// The solids' four lists come from the Sigma rows: empty sets give 44 then 0, filled ones one
// item per member, NC items scaled by 0.001.
TEST_F(KalorSideEqns, TheSolidsBalanceListsEachSolidSet) {
  Hosted<K> empty(KALORSIDEFactory(), Options({{"SOLIDSPRESENT", "Yes"}}, {"A"}));
  const K& m = *empty;
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn222");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(19), Op(20), Op(20), Op(20), Op(19), Op(19), Op(44), Op(0), Op(44), Op(0), Var(m.Q), Op(21),
                            Var(m.H_IN), Var(m.IN_F_F), Op(44), Op(0), Op(44), Op(0), Op(21), Var(m.H), Op(39), Var(m.F)}));
  Hosted<K> solids(KALORSIDEFactory(),
                   Options({{"SOLIDSPRESENT", "Yes"}, {"NCSOLID", "1,2"}, {"CISOLID", "3"}}, {"A"}));
  ASSERT_EQ(solids.Problems(), Texts{});
  const auto nonZeros = OwnNonZerosByGroup(*solids, solids->GroupBase());
  EXPECT_EQ(nonZeros.at(170), 5 + 4 * 2 + 4 * 1);
  const VQ_RecordedEquation* f = FindEquation(*solids, "VQ_Eqn222");
  ASSERT_NE(f, nullptr);
  const auto tokens = Tokens(*solids, f->begin, f->end);
  const std::vector<T> firstItem{Op(21), Real(0.001), Op(21), Var(solids->OUT_F_FM_NC(1)), Var(solids->OUT_F_HM_NC(1))};
  EXPECT_NE(std::search(tokens.begin(), tokens.end(), firstItem.begin(), firstItem.end()), tokens.end());
  EXPECT_EQ(solids.top().counted, solids.top().built);
}

// The calls: their labels with the output's suffix, in their statement's group, their terms as
// the host writes them (the output, then the inputs that are solver variables, in the table's
// order); the molar weight takes the inlet composition as one array.
TEST_F(KalorSideEqns, TheCallsCarryTheirLabelsGroupsAndArguments) {
  Hosted<K> h(KALORSIDEFactory(),
              Options({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"DECANT", "true"}, {"PRESOPT", "Calculated"},
                       {"BLOCKVERSION", "20"}, {"FEEDFLASH", "No"}, {"PDRIVEN", "false"}},
                      {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  K& m = *h;
  struct Call {
    const char* name;
    int g;
    std::vector<const VQ_VarParam*> arguments;
  };
  const Call calls[] = {
      {"VQ_Eqn229", 171, {&m.OUT_WD_AV, &m.IN_F_AV, &m.LF2}},
      {"VQ_Eqn237", 174, {&m.PDROP, &m.PDROPC, &m.P}},
      {"VQ_Eqn238", 174, {&m.MW_IN, &m.Z_IN("A"), &m.Z_IN("B")}},
      {"VQ_Eqn265", 175, {&m.BETA, &m.LF1, &m.LF}},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(c.name);
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->equation->Suffix(), "[1]");
    EXPECT_EQ(e->equation->Group(), m.GroupBase() + c.g);
    std::vector<const VQ_VarParam*> terms;
    for (std::size_t k = e->begin; k < e->end; ++k)
      if (m.Tokens()[k].kind == VQ_Token::Var) terms.push_back(static_cast<const VQ_VarParam*>(m.Tokens()[k].p));
    EXPECT_EQ(terms, c.arguments);
  }
}

// Statement 177 names element 1 whatever the options gave: a model that is not there fails both
// passes naming it, and the driver exits 3.
TEST_F(KalorSideEqns, APolymerTieWithoutItsModelFailsBothPasses) {
  struct Case {
    Pairs sets;
    const char* missing;
  };
  const Case cases[] = {
      {{{"POLYMERPROP", "true"}, {"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, "PLIQ(1)"},
      {{{"POLYMERPROP", "true"}, {"TRUECOMPS", "Yes"}}, "PFLASH2(1)"},
      {{{"POLYMERPROP", "true"}, {"PRESOPT", "Calculated"}, {"BLOCKVERSION", "20.1"}, {"FEEDFLASH", "No"}},
       "PFLASH2_IN(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Hosted<K> h(KALORSIDEFactory(), Options(c.sets, {"A"}));
    EXPECT_LT(h->SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(*h, c.missing)) << ::testing::PrintToString(h->Errors());
    EXPECT_LT(BuildOnly(*h), 0);
    EXPECT_TRUE(ErrorMentions(*h, c.missing)) << ::testing::PrintToString(h->Errors());
  }
  const DriverRun run = Driver("KALORSIDE --components A --set POLYMERPROP=true --set VALIDPHASES=Liquid-Only "
                               "--set TRUECOMPS=Yes");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("PLIQ(1)"), std::string::npos) << run.err;
}

// Counting makes its procedure objects on the stack; building stops at the first it cannot have.
TEST_F(KalorSideEqns, OnlyBuildingNeedsTheHeapForItsCalls) {
  Hosted<K> h(KALORSIDEFactory(), Options({}, {"A"}));
  ExpectOnlyBuildingNeedsTheHeap(*h, "VQ_Eqn233");
}

}  // namespace kalorside_eqns_test
}  // namespace
