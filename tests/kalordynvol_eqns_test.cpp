// The dynamic-volume exchanger's ties of its property sub-model (statements 1 to 78): each phase
// setting under either true-components answer with letters in any case, the electrolyte flash
// under the holdup's own letters, sub-model lists that share some or none of the components, and
// an option changed after the assignments.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "models/exchanger/kalordynvol/kalordynvol.h"
#include "relief_cases.h"

extern "C" VQ_Container* KALORDYNVOLFactory();

namespace {
namespace kalordynvol_eqns_test {

class KalorDynVolEqns : public LeakGuarded {};
using K = VQ_KALORDYNVOL;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

constexpr int kLastTie = 78;
bool InTies(const K& m, const VQ_RecordedEquation& e) { return e.equation->Group() - m.GroupBase() <= kLastTie; }
int TieNonZeros(const K& m) {
  int n = 0;
  for (const auto& [g, k] : OwnNonZerosByGroup(m, m.GroupBase())) n += g <= kLastTie ? k : 0;
  return n;
}

// The tie equations as built, in order; each lies in the group of its number and reads (code 20,
// sub-model member, holdup member).
Texts Ties(const K& m) {
  Texts names;
  for (const auto& e : m.Equations()) {
    if (!InTies(m, e)) continue;
    const std::string& name = e.equation->Name();
    names.push_back(name);
    EXPECT_EQ(e.equation->Group() - m.GroupBase(), std::stoi(name.substr(6))) << name;
    const auto tokens = Tokens(m, e.begin, e.end);
    EXPECT_EQ(tokens.size(), 3u) << name;
    if (tokens.size() != 3) continue;
    EXPECT_EQ(tokens[0], Op(20)) << name;
    EXPECT_EQ(tokens[1].kind, VQ_Token::Var) << name;
    EXPECT_EQ(tokens[2].kind, VQ_Token::Var) << name;
  }
  return names;
}

// A block: its first statement, then per statement s (one equation) or c (one per shared component).
struct Choice {
  const char* phases;
  const char* trueComps;  // null: either answer
  int first;
  const char* rows;
};
const Choice kChoices[] = {
    {"Solid-Only", nullptr, 1, "sscss"},
    {"Vapor-Only", nullptr, 6, "sscss"},
    {"Liquid-Only", "No", 11, "sscss"},
    {"Liquid-Only", "Yes", 16, "sscssc"},
    {"Liquid-FreeWater", nullptr, 22, "sscsssssss"},
    {"Vapor-Liquid", "No", 32, "sscsssssss"},
    {"Vapor-Liquid", "Yes", 42, "sscsssssssc"},
    {"Vapor-Liquid-FreeWater", nullptr, 53, "sscssssssssss"},
    {"Vapor-Liquid-Liquid", nullptr, 66, "sscssssssssss"},
};

std::string Upper(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

TEST_F(KalorDynVolEqns, EachPhaseSettingTiesExactlyItsBlock) {
  for (const Choice& c : kChoices)
    for (const char* trueComps : {"No", "YES"})
      for (const Texts& components : {Texts{"A"}, Texts{"A", "B", "C"}}) {
        if (c.trueComps && WVValue::CompareCI(c.trueComps, trueComps) != 0) continue;
        // Letters in another case choose the same block.
        const std::string phases = components.size() == 1 ? Upper(c.phases) : c.phases;
        SCOPED_TRACE(phases + " " + trueComps + " " + std::to_string(components.size()));
        Hosted<K> h(KALORDYNVOLFactory(), Options({{"VALIDPHASES", phases}, {"TRUECOMPS", trueComps}}, components));
        ASSERT_EQ(h.Problems(), Texts{});
        Texts expected;
        for (int k = 0; c.rows[k]; ++k)
          for (std::size_t n = 0; n < (c.rows[k] == 'c' ? components.size() : 1); ++n)
            expected.push_back("VQ_Eqn" + std::to_string(c.first + k));
        EXPECT_EQ(Ties(*h), expected);
        EXPECT_EQ(TieNonZeros(*h), 2 * static_cast<int>(expected.size()));
        EXPECT_EQ(h.top().counted, h.top().built);
      }
}

// The electrolyte flash's Z, H and RHO are its liquid's under the holdup's letters, ZMIX and HMIX
// the mixture's; the free-water models tie both liquid enthalpies.
TEST_F(KalorDynVolEqns, EachModelTiesTheMembersOfItsOwnLetters) {
  struct Golden {
    const char* name;
    std::vector<T> tokens;
  };
  Hosted<K> liquid(KALORDYNVOLFactory(), Options({{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}}, {"A"}));
  Hosted<K> flash(KALORDYNVOLFactory(), Options({{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "Yes"}}, {"A"}));
  Hosted<K> water(KALORDYNVOLFactory(), Options({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"A"}));
  Hosted<K> vapour(KALORDYNVOLFactory(), Options({{"VALIDPHASES", "Vapor-Only"}}, {"A"}));
  auto& l = liquid->PELIQ(1);
  auto& f = flash->PEFLASH2(1);
  auto& w = water->PFLASH2W(1);
  const std::pair<Hosted<K>*, std::vector<Golden>> cases[] = {
      {&liquid,
       {{"VQ_Eqn18", {Op(20), Var(l.X("A")), Var(liquid->Z("A"))}},
        {"VQ_Eqn19", {Op(20), Var(l.HL), Var(liquid->H)}},
        {"VQ_Eqn20", {Op(20), Var(l.RHOL), Var(liquid->RHOL)}},
        {"VQ_Eqn21", {Op(20), Var(l.GEN("A")), Var(liquid->GEN("A"))}}}},
      {&flash,
       {{"VQ_Eqn44", {Op(20), Var(f.ZT("A")), Var(flash->Z("A"))}},
        {"VQ_Eqn45", {Op(20), Var(f.H), Var(flash->H)}},
        {"VQ_Eqn48", {Op(20), Var(f.HV), Var(flash->HV)}},
        {"VQ_Eqn49", {Op(20), Var(f.HL), Var(flash->HL)}},
        {"VQ_Eqn51", {Op(20), Var(f.RHOL), Var(flash->RHOL)}},
        {"VQ_Eqn52", {Op(20), Var(f.GEN("A")), Var(flash->GEN("A"))}}}},
      {&water,
       {{"VQ_Eqn61", {Op(20), Var(w.HL1), Var(water->HL1)}},
        {"VQ_Eqn62", {Op(20), Var(w.HL2), Var(water->HL2)}},
        {"VQ_Eqn65", {Op(20), Var(w.RHOL2), Var(water->RHOL2)}}}},
      {&vapour, {{"VQ_Eqn10", {Op(20), Var(vapour->PVAP(1).RHO), Var(vapour->RHOV)}}}},
  };
  for (const auto& [h, golden] : cases)
    for (const Golden& g : golden) {
      const VQ_RecordedEquation* e = FindEquation(**h, g.name);
      ASSERT_NE(e, nullptr) << g.name;
      EXPECT_EQ(Tokens(**h, e->begin, e->end), g.tokens) << g.name;
      EXPECT_EQ(e->equation->Group(), (*h)->GroupBase() + std::stoi(std::string(g.name).substr(6))) << g.name;
    }
}

// A sub-model over a list of its own ties the components both lists hold, in its order; with
// disjoint lists its composition statement builds nothing and the scalar ties stay.
TEST_F(KalorDynVolEqns, CompositionTiesRunOverTheComponentsBothListsHold) {
  struct Case {
    Texts own;
    Texts tied;
  };
  for (const Case& c : {Case{{"C", "B", "A"}, {"C", "B"}}, Case{{"Q"}, {}}}) {
    SCOPED_TRACE(c.own.front());
    Hosted<K> h(KALORDYNVOLFactory(), Options({{"VALIDPHASES", "Vapor-Liquid"}}, {"B", "C"}));
    h->PFLASH2(1).ComponentList().SetComponents(c.own);
    const int counted = h->SetUpEquations();
    EXPECT_EQ(BuildOnly(*h), counted);
    Texts tied;
    for (const auto& e : h->Equations())
      if (e.equation->Name() == "VQ_Eqn34") {
        const auto tokens = Tokens(*h, e.begin, e.end);
        for (const std::string& i : c.own)
          if (tokens.size() == 3 && tokens[1] == Var(h->PFLASH2(1).Z(i.c_str()))) tied.push_back(i);
      }
    EXPECT_EQ(tied, c.tied);
    EXPECT_EQ(Ties(*h).size(), 9 + c.tied.size());
  }
}

// An option changed after the assignments names a sub-model that has no element: both passes
// fail naming the array and the index.
TEST_F(KalorDynVolEqns, ATieWithoutItsSubModelFailsBothPasses) {
  struct Case {
    Pairs assigned, changed;
    const char* missing;
  };
  const Case cases[] = {
      {{{"VALIDPHASES", "Vapor-Only"}}, {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "PFLASH3(1)"},
      {{{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "No"}}, {{"TRUECOMPS", "Yes"}}, "PELIQ(1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Hosted<K> h(KALORDYNVOLFactory(), Options(c.assigned, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    UserOptions(*h, c.changed);
    EXPECT_LT(h->SetUpEquations(), 0);
    EXPECT_TRUE(ErrorMentions(*h, c.missing)) << ::testing::PrintToString(h->Errors());
    EXPECT_LT(BuildOnly(*h), 0);
    EXPECT_TRUE(ErrorMentions(*h, c.missing)) << ::testing::PrintToString(h->Errors());
  }
}

}  // namespace kalordynvol_eqns_test
}  // namespace
