// The exchanger side's ties of its inlet and outlet property models (statements 1 to 120): the
// blocks over the seven phase settings, true components, the pressure-drop option and the
// feed-flash gate; the electrolyte flash's own letters; a property model that shares no
// component; and an option changed after the assignments.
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
    {"Vapor-Liquid", "No", {32, "scccsssssss"}, {119, "ss"}},
    {"Vapor-Liquid", "Yes", {43, "scccsssssss"}, kNoBlock},
    {"Vapor-Liquid-FreeWater", nullptr, {54, "sccccssssssssss"}, kNoBlock},
    {"Vapor-Liquid-Liquid", nullptr, {69, "sccccssssssssss"}, kNoBlock},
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

// The side's equations as built, in order; each must lie in the group of its number and read
// (code 20, property-model member, side member).
Texts SideEquations(const K& m) {
  Texts names;
  for (const auto& e : m.Equations()) {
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
          EXPECT_EQ(h->LocalEqnCount(), static_cast<int>(expected.size()));
          EXPECT_EQ(h->LocalNZCount(), 2 * static_cast<int>(expected.size()));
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
                        {"Liquid-FreeWater", "No", 8 + 9, 3 + 1},  {"Vapor-Liquid", "No", 8 + 2, 3},
                        {"Vapor-Liquid-Liquid", "No", 11, 4},      {"Vapor-Liquid-FreeWater", "No", 11, 4}};
  for (const Case& c : cases)
    for (const Texts& components : {Texts{"A"}, Texts{"A", "B", "C"}}) {
      SCOPED_TRACE(std::string(c.phases) + " " + std::to_string(components.size()));
      Hosted<K> h(KALORSIDEFactory(),
                  Options({{"VALIDPHASES", c.phases}, {"TRUECOMPS", c.trueComps}, {"PRESOPT", "Calculated"}}, components));
      ASSERT_EQ(h.Problems(), Texts{});
      const int k = static_cast<int>(components.size());
      EXPECT_EQ(h->LocalEqnCount(), c.scalars + c.perComponent * k);
      EXPECT_EQ(h->LocalNZCount(), 2 * (c.scalars + c.perComponent * k));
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
    EXPECT_EQ(h->LocalEqnCount(), 10 + 3 * c.shared);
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

}  // namespace kalorside_eqns_test
}  // namespace
