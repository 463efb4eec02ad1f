// The dynamic-volume exchanger's ties of its property sub-model (statements 1 to 78): each phase
// setting under either true-components answer with letters in any case, the electrolyte flash
// under the holdup's own letters, sub-model lists that share some or none of the components, and
// an option changed after the assignments. Then its own statements (79 to 95): the balances in
// each flow variant, the phases' holdups under every option, the outlet control with its run-time
// block and its calls, the catalysts, an empty component list and procedure objects that cannot
// be had.
#include <cctype>
#include <map>
#include <set>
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
      // The decanter's compositions read the free-water models' element 1 as well.
      {{{"VALIDPHASES", "Liquid-Only"}, {"DECANT", "true"}}, {{"VALIDPHASES", "Liquid-FreeWater"}}, "PLIQW(1)"},
      {{{"VALIDPHASES", "Vapor-Liquid"}, {"DECANT", "true"}},
       {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       "PFLASH2W(1)"},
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

// The holdup's own statements -------------------------------------------------------------------

const Pairs kReverse = {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}};
Pairs With(Pairs a, const Pairs& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// The names built in the listed groups, in order, a procedure equation with its suffix.
Texts NamesIn(const K& m, std::initializer_list<int> groups) {
  Texts out;
  for (const auto& e : m.Equations())
    for (int g : groups)
      if (e.equation->Group() - m.GroupBase() == g) out.push_back(e.equation->Name() + e.equation->Suffix());
  return out;
}
Texts Repeat(const Texts& names, int times) {
  Texts out;
  for (int k = 0; k < times; ++k) out.insert(out.end(), names.begin(), names.end());
  return out;
}
Texts Eqns(std::initializer_list<int> numbers) {
  Texts out;
  for (int n : numbers) out.push_back("VQ_Eqn" + std::to_string(n));
  return out;
}
int OwnNonZeros(const K& m, int g) { return OwnNonZerosByGroup(m, m.GroupBase())[g]; }
// The call identifier and equation flag a procedure equation hands the host; -1 for none.
std::pair<int, int> IdAndFlag(const VQ_RecordedEquation* e) {
  auto* call = e ? dynamic_cast<const VQ_ProcedureEquationType*>(e->equation) : nullptr;
  return call ? std::pair{call->Id(), call->Flag()} : std::pair{-1, -1};
}

// Group 81 in its three flow variants, each plain and electrolyte: the electrolyte pair
// alternates per component; reverse flow wins over decanting and takes no water draw.
TEST_F(KalorDynVolEqns, TheComponentBalancesTakeTheFlowVariantAndTheTrueComponentsForm) {
  struct Case {
    const char* label;
    Pairs sets;
    Texts perComponent;
    int nonZerosPerComponent;
  };
  const Pairs liquid = {{"VALIDPHASES", "Liquid-Only"}, {"TRUECOMPS", "Yes"}};
  const Pairs flash = {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "yes"}};
  const Pairs water = {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"}};
  const Pairs decant = {{"DECANT", "true"}};
  const Case cases[] = {
      {"reverse, electrolyte", With(kReverse, liquid), Eqns({85, 86}), 18},
      {"reverse and decanting, electrolyte", With(With(kReverse, decant), flash), Eqns({85, 86}), 18},
      {"reverse, plain", With(kReverse, water), Eqns({87}), 10},
      {"decanting, electrolyte", With(decant, flash), Eqns({88, 89}), 16},
      {"decanting, plain", With(decant, {{"VALIDPHASES", "Liquid-FreeWater"}, {"TRUECOMPS", "YES"}}), Eqns({90}), 8},
      {"plain, electrolyte", liquid, Eqns({91, 92}), 14},
      {"plain", {{"VALIDPHASES", "Vapor-Liquid"}, {"TRUECOMPS", "No"}}, Eqns({93}), 6},
      {"reverse flow not pressure driven", With({{"GLOBALRFLOW", "true"}}, water), Eqns({93}), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<K> h(KALORDYNVOLFactory(), Options(c.sets, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(NamesIn(*h, {81}), Repeat(c.perComponent, 2));
    EXPECT_EQ(OwnNonZeros(*h, 81), 2 * c.nonZerosPerComponent);
  }
  // The forms as emitted: the residuals begin with code 19, the electrolyte pair with 20; 3600
  // and the zeros of max and min are integers, the 1.0 a real.
  {
    Hosted<K> h(KALORDYNVOLFactory(), Options(With(kReverse, liquid), {"A"}));
    K& m = *h;
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn85",
                  81,
                  {Op(20),
                   Op(21),
                   Var(m.MCP("A").DERIVATIVE()),
                   Op(22),
                   Int(3600),
                   Var(m.TIMESCALER),
                   Op(19),
                   Op(20),
                   Op(20),
                   Op(19),
                   Op(21),
                   Op(98),
                   Int(0),
                   Var(m.IN_F_F),
                   Var(m.IN_F_Z("A")),
                   Op(21),
                   Op(99),
                   Int(0),
                   Var(m.IN_F_F),
                   Var(m.IN_F_ZREV("A")),
                   Op(21),
                   Op(98),
                   Int(0),
                   Var(m.OUT_P_F),
                   Var(m.OUT_P_Z("A")),
                   Op(21),
                   Op(99),
                   Int(0),
                   Var(m.OUT_P_F),
                   Var(m.OUT_P_ZREV("A")),
                   Op(21),
                   Op(21),
                   Var(*m.KTC),
                   Var(m.M),
                   Var(m.GEN("A"))}});
    ExpectGolden(m, m.GroupBase(),
                 {"VQ_Eqn86",
                  81,
                  {Op(20), Var(m.MC("A")), Op(19), Op(21), Var(m.MCP("A")), Op(19), Real(1.0), Var(m.GEN("A")), Op(21),
                   Var(*m.TOL_MCP), Var(m.GEN("A"))}});
  }  // the globals of reverse flow go with their host
  Hosted<K> d(KALORDYNVOLFactory(), Options(With(decant, {{"VALIDPHASES", "Liquid-FreeWater"}}), {"A"}));
  ExpectGolden(*d, d->GroupBase(),
               {"VQ_Eqn90",
                81,
                {Op(19), Op(21), Var(d->MC("A").DERIVATIVE()), Op(22), Int(3600), Var(d->TIMESCALER), Op(19), Op(21),
                 Var(d->OUT_WD_F), Var(d->OUT_WD_Z("A")), Op(20), Op(21), Var(d->OUT_P_F), Var(d->OUT_P_Z("A")), Op(21),
                 Var(d->IN_F_F), Var(d->IN_F_Z("A"))}});
}

// The total holdup and the plain balance, token for token, over two components and over none.
TEST_F(KalorDynVolEqns, TheTotalHoldupSumsTheComponentsAndThePlainBalanceIsAResidual) {
  Hosted<K> h(KALORDYNVOLFactory(), Options({}, {"A", "B"}));
  K& m = *h;
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn84", 80, {Op(20), Var(m.M), Op(44), Var(m.MC("A")), Var(m.MC("B")), Op(0)}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn93",
                81,
                {Op(19), Op(21), Var(m.MC("A").DERIVATIVE()), Op(22), Int(3600), Var(m.TIMESCALER), Op(20), Op(21),
                 Var(m.OUT_P_F), Var(m.OUT_P_Z("A")), Op(21), Var(m.IN_F_F), Var(m.IN_F_Z("A"))}});
  EXPECT_EQ(FindEquation(m, "VQ_Eqn93", 0)->equation->Index() + 1, FindEquation(m, "VQ_Eqn93", 1)->equation->Index());
}

// Without components the sums are empty lists and the loops build nothing; the molecular weights
// are not called for (a call of no output would count a group that building never fills).
TEST_F(KalorDynVolEqns, AnEmptyComponentListKeepsTheScalarsAndCallsNothing) {
  Hosted<K> h(KALORDYNVOLFactory(), Options(With(With(kReverse, {{"DECANT", "true"}, {"POLYMERPROP", "true"}, {"ATTS", "ZMOM"},
                                                             {"POLSCALESET", "ZMOM"}}),
                                                 {{"VALIDPHASES", "Liquid-FreeWater"}}),
                                            {}));
  ASSERT_EQ(h.Problems(), Texts{});
  K& m = *h;
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn84", 80, {Op(20), Var(m.M), Op(44), Op(0)}});
  EXPECT_EQ(NamesIn(m, {79, 81, 86, 94}), Texts{});
  EXPECT_EQ(NamesIn(m, {92, 93}), Eqns({176, 179, 180, 182, 185, 187}));
  EXPECT_EQ(NamesIn(m, {82, 87}), Eqns({94, 162}));
  EXPECT_EQ(h.top().counted, h.top().built);
}

// Group 82: one energy balance by the flow variant, its solids lists over empty and filled sets.
TEST_F(KalorDynVolEqns, TheEnergyBalanceTakesTheFlowVariantAndTheSolidsLists) {
  struct Case {
    Pairs sets;
    const char* name;
    int fixed;
  };
  const Case cases[] = {
      {With(kReverse, {{"DECANT", "true"}}), "VQ_Eqn94", 10},
      {{{"DECANT", "true"}}, "VQ_Eqn95", 8},
      {{}, "VQ_Eqn96", 6},
  };
  for (const Case& c : cases)
    for (const auto& [nc, ci] : {std::pair{"", ""}, std::pair{"1,2", "1"}}) {
      SCOPED_TRACE(std::string(c.name) + " " + nc + " " + ci);
      Hosted<K> h(KALORDYNVOLFactory(), Options(With(c.sets, {{"NCSOLID", nc}, {"CISOLID", ci}}), {"A"}));
      ASSERT_EQ(h.Problems(), Texts{});
      EXPECT_EQ(NamesIn(*h, {82}), Texts{c.name});
      EXPECT_EQ(OwnNonZeros(*h, 82), c.fixed + 3 * SizeOfSet(h->NCSOLID.v()) + 3 * SizeOfSet(h->CISOLID.v()));
    }
  // Decanting: the water draw's enthalpy flow leaves with the product's; the NC solids that leave
  // come first, as 0.001 times mass flow times mass enthalpy.
  Hosted<K> h(KALORDYNVOLFactory(), Options({{"DECANT", "true"}, {"NCSOLID", "1"}, {"CISOLID", "1"}}, {"A"}));
  K& m = *h;
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn95",
                82,
                {Op(19),
                 Op(21),
                 Var(m.E.DERIVATIVE()),
                 Op(22),
                 Int(3600),
                 Var(m.TIMESCALER),
                 Op(20),
                 Op(44),
                 Op(21),
                 Real(0.001),
                 Op(21),
                 Var(m.OUT_P_FM_NC(1)),
                 Var(m.OUT_P_HM_NC(1)),
                 Op(0),
                 Op(19),
                 Op(20),
                 Op(19),
                 Op(20),
                 Op(20),
                 Op(21),
                 Var(m.IN_F_F),
                 Var(m.IN_F_H),
                 Op(21),
                 Var(m.OUT_P_F),
                 Var(m.OUT_P_H),
                 Op(21),
                 Var(m.OUT_WD_F),
                 Var(m.OUT_WD_H),
                 Op(44),
                 Var(m.SIGMAFH_CI(1)),
                 Op(0),
                 Op(44),
                 Op(21),
                 Var(m.OUT_P_F_CI(1)),
                 Var(m.OUT_P_H_CI(1)),
                 Op(0),
                 Op(44),
                 Var(m.SIGMAFMHM_NC(1)),
                 Op(0)}});
}

// Group 85 under each phase case, heat-capacity answer, true-components answer (where the case
// asks it) and decanting (where the case tests it; "either" runs both): the names in order and the
// non-zeros, two components and no solids.
TEST_F(KalorDynVolEqns, ThePhaseHoldupsFollowThePhasesTheHeatCapacityTheTrueComponentsAndDecanting) {
  struct Case {
    const char *phases, *heatCap, *trueComps, *decant;
    Texts names;
    int nonZeros;
  };
  const Case cases[] = {
      {"Vapor-Only", "No", "No", "either", Eqns({103, 104, 106}), 11},
      {"Vapor-Only", "Yes", "Yes", "either", Eqns({103, 105, 106}), 15},
      {"solid-only", "No", "Yes", "either", Eqns({107, 108, 110}), 11},
      {"Solid-Only", "Yes", "No", "either", Eqns({107, 109, 110}), 15},
      {"Liquid-Only", "No", "Yes", "either", Eqns({111, 112, 116}), 12 + 2},
      {"Liquid-Only", "no", "No", "either", Eqns({111, 113, 116}), 13},
      {"Liquid-Only", "Yes", "yes", "either", Eqns({111, 114, 116}), 16 + 2},
      {"Liquid-Only", "Yes", "No", "either", Eqns({111, 115, 116}), 17},
      {"Liquid-FreeWater", "No", "Yes", "true", Eqns({117, 118, 119, 120, 121, 122, 124, 125, 128, 129}), 36},
      {"Liquid-FreeWater", "Yes", "No", "true", Eqns({117, 118, 119, 120, 121, 123, 124, 125, 128, 129}), 40},
      {"Liquid-FreeWater", "No", "No", "false", Eqns({117, 118, 119, 120, 121, 122, 126, 127, 130}), 39},
      {"Liquid-FreeWater", "Yes", "Yes", "false", Eqns({117, 118, 119, 120, 121, 123, 126, 127, 130}), 43},
      {"Vapor-Liquid", "No", "Yes", "either", Eqns({131, 132, 133, 134, 135, 136, 140, 141, 142}), 36 + 2},
      {"Vapor-Liquid", "No", "No", "either", Eqns({131, 132, 133, 134, 135, 137, 140, 141, 142}), 39},
      {"VAPOR-LIQUID", "Yes", "Yes", "either", Eqns({131, 132, 133, 134, 135, 138, 140, 141, 142}), 40 + 2},
      {"Vapor-Liquid", "Yes", "No", "either", Eqns({131, 132, 133, 134, 135, 139, 140, 141, 142}), 43},
      {"Vapor-Liquid-Liquid", "No", "No", "true",
       Eqns({143, 144, 145, 146, 147, 148, 149, 150, 152, 153, 154, 158, 159}), 54},
      {"Vapor-Liquid-Liquid", "Yes", "Yes", "true",
       Eqns({143, 144, 145, 146, 147, 148, 149, 151, 152, 153, 154, 158, 159}), 58},
      {"Vapor-Liquid-Liquid", "No", "Yes", "false", Eqns({143, 144, 145, 146, 147, 148, 149, 150, 155, 156, 157, 160}),
       55},
      {"vapor-liquid-freewater", "Yes", "No", "false",
       Eqns({143, 144, 145, 146, 147, 148, 149, 151, 155, 156, 157, 160}), 59},
      {"Vapor-Liquid-FreeWater", "Yes", "No", "true",
       Eqns({143, 144, 145, 146, 147, 148, 149, 151, 152, 153, 154, 158, 159}), 58},
  };
  for (const Case& c : cases)
    for (const char* decant : {"false", "true"}) {
      if (std::string(c.decant) != "either" && std::string(c.decant) != decant) continue;
      SCOPED_TRACE(std::string(c.phases) + " " + c.heatCap + " " + c.trueComps + " " + decant);
      Hosted<K> h(
          KALORDYNVOLFactory(),
          Options({{"VALIDPHASES", c.phases}, {"EQHEATCAP", c.heatCap}, {"TRUECOMPS", c.trueComps}, {"DECANT", decant}},
                  {"A", "B"}));
      ASSERT_EQ(h.Problems(), Texts{});
      EXPECT_EQ(NamesIn(*h, {85}), c.names);
      EXPECT_EQ(OwnNonZeros(*h, 85), c.nonZeros);
    }
}

// The internal energy's two forms token for token: without the vessel's heat the solids' terms
// are added one after the other, with it they are added together last.
TEST_F(KalorDynVolEqns, TheInternalEnergyAddsTheSolidsTermsInItsForm) {
  for (const char* heatCap : {"No", "Yes"}) {
    SCOPED_TRACE(heatCap);
    Hosted<K> h(
        KALORDYNVOLFactory(),
        Options({{"VALIDPHASES", "Liquid-FreeWater"}, {"EQHEATCAP", heatCap}, {"NCSOLID", "1"}, {"CISOLID", "1"}},
                {"A"}));
    K& m = *h;
    const std::vector<T> q = {Op(19), Op(21), Var(m.ML1), Var(m.HL1), Op(21), Var(m.ML2), Var(m.HL2)};
    const std::vector<T> pv = {Op(21), Op(21), Var(*m.UCF13), Var(m.P), Var(m.V)};
    const std::vector<T> ci = {Op(21), Var(m.SUM_CI), Op(44), Var(m.OUT_P_H_CI(1)), Op(0)};
    const std::vector<T> nc = {Op(21), Real(0.001), Op(21), Var(m.SUM_NC), Op(44), Var(m.OUT_P_HM_NC(1)), Op(0)};
    const std::vector<T> vessel = {Op(22), Op(21), Op(21), Var(m.EQUIPMASS), Var(m.EQUIPCP), Var(m.T), Var(*m.UCF18)};
    std::vector<T> tokens = {Op(20), Var(m.E), Op(19)};
    auto add = [&](const std::vector<T>& part) { tokens.insert(tokens.end(), part.begin(), part.end()); };
    if (std::string(heatCap) == "No") {
      tokens.push_back(Op(19));
      add({Op(20)}), add(q), add(pv), add(ci), add(nc);
    } else {
      tokens.push_back(Op(19));
      add({Op(20)}), add(q), add(pv), add(vessel), add({Op(19)}), add(ci), add(nc);
    }
    ExpectGolden(m, m.GroupBase(), {std::string(heatCap) == "No" ? "VQ_Eqn122" : "VQ_Eqn123", 85, tokens});
  }
}

// The outlet statements of each flow and decanting case: fractions and the reversed inlet
// fraction (83, 84), the flows (88, 89), the outlet and reversed states (90 to 93).
TEST_F(KalorDynVolEqns, TheOutletsFollowReverseFlowDecantingAndThePhases) {
  struct Case {
    const char* label;
    Pairs sets;
    Texts fractions, flows, states;
  };
  const Pairs decant = {{"DECANT", "true"}};
  const Texts product = Eqns({173, 174, 183, 183, 184});
  const Texts draw = Eqns({179, 180, 181, 181, 182});
  const Texts flashProduct = Join({Eqns({173, 174, 177, 177, 178}), draw});
  const Case cases[] = {
      {"reverse, decanting, vapour-liquid-free-water",
       With(With(kReverse, decant), {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}),
       {"VQ_Eqn98", "VQ_Eqn99[1]", "VQ_Eqn100[1]", "VQ_Eqn102"},
       Eqns({163, 164, 166}),
       Join({flashProduct, Eqns({185, 186, 186, 187})})},
      {"plain", {{"VALIDPHASES", "Vapor-Liquid"}}, Eqns({101}), {"VQ_Eqn165", "VQ_Eqn172[1]"}, product},
      {"reverse flow not pressure driven",
       {{"GLOBALRFLOW", "true"}},
       Eqns({101}),
       {"VQ_Eqn165", "VQ_Eqn172[1]"},
       product},
      {"decanting, liquid-free-water",
       With(decant, {{"VALIDPHASES", "liquid-freewater"}}),
       {"VQ_Eqn97[1]", "VQ_Eqn100[1]"},
       {"VQ_Eqn165", "VQ_Eqn167[1]", "VQ_Eqn168[1]"},
       Join({Eqns({173, 174, 175, 175, 176}), draw})},
      {"decanting, vapour-liquid-free-water",
       With(decant, {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}),
       {"VQ_Eqn98", "VQ_Eqn99[1]", "VQ_Eqn100[1]"},
       {"VQ_Eqn165", "VQ_Eqn169", "VQ_Eqn170[1]", "VQ_Eqn171[1]"},
       flashProduct},
      // Decanting with no free water: only the water draw's ramp, no flow limit, the draw's state.
      {"decanting, vapour only",
       With(decant, {{"VALIDPHASES", "Vapor-Only"}}),
       {"VQ_Eqn100[1]"},
       Eqns({165}),
       Join({Eqns({173, 174}), draw})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<K> h(KALORDYNVOLFactory(), Options(c.sets, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(NamesIn(*h, {83, 84}), c.fractions);
    EXPECT_EQ(NamesIn(*h, {88, 89}), c.flows);
    EXPECT_EQ(NamesIn(*h, {90, 91, 92, 93}), c.states);
  }
}

// Decanting with vapour, liquid and free water: group 83 holds an equation and two calls, each
// announcing the group (three SetGroupLimits in one group), and raises the count by three.
TEST_F(KalorDynVolEqns, TheDecantedFlashsFractionsAreOneEquationAndTwoRamps) {
  Hosted<K> h(KALORDYNVOLFactory(),
              Options({{"DECANT", "true"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"A", "B"}));
  K& m = *h;
  int limits = 0;
  for (const auto& e : m.CountEvents()) limits += e.kind == VQ_CountEvent::Group && e.group == m.GroupBase() + 83;
  EXPECT_EQ(limits, 3);
  EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + 83), 3);
  EXPECT_EQ(OwnNonZeros(m, 83), 3);
  const VQ_RecordedEquation* ramp = FindEquation(m, "VQ_Eqn99");
  ASSERT_NE(ramp, nullptr);
  EXPECT_EQ(IdAndFlag(ramp), (std::pair{240907592, 0}));
  const std::vector<T> tokens = Tokens(m, ramp->begin, ramp->end);
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.front().kind, VQ_Token::Proc);
  EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()),
            (std::vector<T>{Var(m.OUT_P_AV), Var(m.IN_F_AV), Var(m.VL1F)}));
}

// Reverse flow: "VQ_If39" is one equation of 14 non-zeros in two blocks on the inlet flow's sign;
// otherwise the total outlet flow is clipped at zero and held within the limits by "VQ_Eqn172".
TEST_F(KalorDynVolEqns, TheVolumeControlSwitchesOnTheInletFlowUnderReverseFlow) {
  {
    Hosted<K> r(KALORDYNVOLFactory(), Options(kReverse, {"A"}));
    ASSERT_EQ(r.Problems(), Texts{});
    K& m = *r;
    // ((max or min)(IN_F_F, bound) * V_GAIN) * (V - VOL) / VOL
    auto correction = [&](int code, int bound) {
      return std::vector<T>{Op(22),        Op(21), Op(21),   Op(code),   Var(m.IN_F_F), Int(bound),
                            Var(m.V_GAIN), Op(20), Var(m.V), Var(m.VOL), Var(m.VOL)};
    };
    std::vector<T> then = {Op(20), Var(m.OUT_P_F), Op(19), Var(m.IN_F_F)};
    std::vector<T> otherwise = {Op(20), Var(m.IN_F_F), Op(19), Var(m.OUT_P_F)};
    for (const T& t : correction(98, 1)) then.push_back(t);
    for (const T& t : correction(99, -1)) otherwise.push_back(t);
    ExpectGolden(m, m.GroupBase(), {"VQ_Eqn163", 88, then});
    ExpectGolden(m, m.GroupBase(), {"VQ_Eqn164", 88, otherwise});
    EXPECT_EQ(FindEquation(m, "VQ_Eqn163")->equation->Index(), FindEquation(m, "VQ_Eqn164")->equation->Index());
    EXPECT_EQ(BuiltInGroup(m, m.GroupBase() + 88), 2);
    EXPECT_EQ(OwnNonZeros(m, 88), 14);
    EXPECT_EQ(m.CountedConditionals(), 2);
    EXPECT_EQ(m.BuiltConditionals(), 2);
    ASSERT_EQ(ConditionalLabels(m), Texts{"VQ_If39/1"});
    const VQ_RecordedConditional& c = m.Conditionals()[0];
    EXPECT_EQ(c.first, FindEquation(m, "VQ_Eqn163")->equation->Index());
    EXPECT_EQ(Tokens(m, c.begin, c.end), (std::vector<T>{Op(11), Var(m.IN_F_F), Int(0)}));
    EXPECT_EQ(FindEquation(m, "VQ_Eqn166")->equation->Index(), FindEquation(m, "VQ_Eqn163")->equation->Index() + 1);
  }  // the globals of reverse flow go with their host
  Hosted<K> p(KALORDYNVOLFactory(), Options({}, {"A"}));
  K& n = *p;
  EXPECT_EQ(n.Conditionals().size(), 0u);
  EXPECT_EQ(n.CountedConditionals(), 0);
  ExpectGolden(n, n.GroupBase(),
               {"VQ_Eqn165",
                88,
                {Op(20), Var(n.F_OUTR), Op(98), Op(19), Var(n.IN_F_F), Op(22), Op(21), Op(21), Op(98), Var(n.IN_F_F),
                 Int(1), Var(n.V_GAIN), Op(20), Op(98), Var(n.V), Int(0), Var(n.VOL), Var(n.VOL), Int(0)}});
  EXPECT_EQ(OwnNonZeros(n, 88), 7);
  const VQ_RecordedEquation* limit = FindEquation(n, "VQ_Eqn172");
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->equation->Suffix(), "[1]");
  EXPECT_EQ(limit->equation->Group(), n.GroupBase() + 89);
  EXPECT_EQ(IdAndFlag(limit), (std::pair{240914312, 0}));
  const std::vector<T> tokens = Tokens(n, limit->begin, limit->end);
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(tokens.front().kind, VQ_Token::Proc);
  // The limits are parameters: the output and the flow are the call's only terms.
  EXPECT_EQ(std::vector<T>(tokens.begin() + 1, tokens.end()), (std::vector<T>{Var(n.OUT_P_F), Var(n.F_OUTR)}));
  EXPECT_EQ(OwnNonZeros(n, 89), 0);
}

// Groups 94 and 95 over the switches and the catalyst sets: the molecular weights over the
// components, then per site and attribute the balance and the holdup of each catalyst (two
// catalysts give one holdup two of each), then the scalar attributes.
TEST_F(KalorDynVolEqns, TheCatalystAttributesBalancePerSiteAndCatalyst) {
  struct Case {
    const char* label;
    Pairs sets;
    Texts weights, attributes;
  };
  const Texts weights = {"VQ_Eqn188[1_1]", "VQ_Eqn188[1_2]"};
  const Pairs catalyst = {{"CATALYSTPROP", "true"}, {"CATSITEATTS", "CPSFLOW"}, {"CATATTS", "CVSFLOW"}};
  const Case cases[] = {
      {"neither switch", {{"SITES", "1"}, {"CATSITEATTS", "CPSFLOW"}, {"CATALYST", "A"}}, {}, {}},
      {"polymer",
       {{"POLYMERPROP", "true"}, {"SITES", "1"}, {"CATALYST", "A"}, {"SITEATTS", "SZMOM"}, {"POLSCALESET", "SZMOM"}},
       weights,
       {}},
      {"catalyst over two sites", With(catalyst, {{"SITES", "1,2"}, {"CATALYST", "A"}}), weights,
       Eqns({189, 190, 189, 190, 191, 192})},
      {"catalyst without sites", With(catalyst, {{"CATALYST", "A"}}), weights, Eqns({191, 192})},
      {"two catalysts", With(catalyst, {{"SITES", "1"}, {"CATALYST", "A,B"}}), weights,
       Eqns({189, 189, 190, 190, 191, 191, 192, 192})},
      {"no catalyst", With(catalyst, {{"SITES", "1"}}), weights, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<K> h(KALORDYNVOLFactory(), Options(c.sets, {"A", "B"}));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(NamesIn(*h, {94}), c.weights);
    EXPECT_EQ(NamesIn(*h, {95}), c.attributes);
    EXPECT_EQ(OwnNonZeros(*h, 95), 7 * static_cast<int>(c.attributes.size()));
    EXPECT_EQ(OwnNonZeros(*h, 94), 0);
  }
  Hosted<K> h(KALORDYNVOLFactory(), Options(With(catalyst, {{"SITES", "2"}, {"CATALYST", "B"}}), {"A", "B"}));
  K& m = *h;
  const VQ_RecordedEquation* w = FindEquation(m, "VQ_Eqn188", 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(IdAndFlag(w), (std::pair{240918984, 0}));
  EXPECT_EQ(Tokens(m, w->begin, w->end).back(), Var(m.MWS("B")));
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn189",
                95,
                {Op(19),
                 Op(21),
                 Var(m.MCATSITE(2, "CPSFLOW").DERIVATIVE()),
                 Op(22),
                 Int(3600),
                 Var(m.TIMESCALER),
                 Op(20),
                 Op(21),
                 Op(21),
                 Var(m.OUT_P_F),
                 Var(m.OUT_P_Z("B")),
                 Op(21),
                 Var(m.MWS("B")),
                 Var(m.OUT_P_CATSITE(2, "CPSFLOW")),
                 Op(21),
                 Op(21),
                 Var(m.IN_F_F),
                 Var(m.IN_F_Z("B")),
                 Op(21),
                 Var(m.MWS("B")),
                 Var(m.IN_F_CATSITE(2, "CPSFLOW"))}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn192",
                95,
                {Op(20), Var(m.MCATSCALAR("CVSFLOW")), Op(21), Op(21), Var(m.OUT_P_CATSCALAR("CVSFLOW")),
                 Var(m.MC("B")), Var(m.MWS("B"))}});
}

// A catalyst that the component list does not hold has no elements in the component arrays:
// both passes fail naming the first one, and build nothing for it.
TEST_F(KalorDynVolEqns, ACatalystOutsideTheComponentsFailsBothPasses) {
  Hosted<K> h(KALORDYNVOLFactory(), Options({{"CATALYSTPROP", "true"}, {"CATATTS", "CVSFLOW"}}, {"A", "B"}));
  ASSERT_EQ(h.Problems(), Texts{});
  h->CATALYST.SetMembers(VQ_StrSetValue("Q\""));
  EXPECT_LT(h->SetUpEquations(), 0);
  EXPECT_TRUE(ErrorMentions(*h, "the equations need OUT_P_Z(Q)")) << ::testing::PrintToString(h->Errors());
  EXPECT_LT(BuildOnly(*h), 0);
  EXPECT_TRUE(ErrorMentions(*h, "the equations need OUT_P_Z(Q)")) << ::testing::PrintToString(h->Errors());
  EXPECT_EQ(NamesIn(*h, {95}), Texts{});
}

// Each procedure object in turn cannot be had (ramps, limits, molecular weights): the building
// pass fails naming its call and keeps nothing; counting makes its objects on the stack and
// needs no memory for them.
TEST_F(KalorDynVolEqns, ACallWithoutItsProcedureObjectFailsNamedAndKeepsNothing) {
  struct Case {
    Pairs sets;
    std::set<std::string> calls;
  };
  const Case cases[] = {
      {{{"DECANT", "true"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"POLYMERPROP", "true"}, {"ATTS", "ZMOM"},
        {"POLSCALESET", "ZMOM"}},
       {"VQ_Eqn97", "VQ_Eqn100", "VQ_Eqn167", "VQ_Eqn168", "VQ_Eqn188"}},
      {{{"DECANT", "true"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"VQ_Eqn99", "VQ_Eqn100", "VQ_Eqn170", "VQ_Eqn171"}},
      {{}, {"VQ_Eqn172"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.calls.begin());
    Hosted<K> h(KALORDYNVOLFactory(), Options(c.sets, {"A"}));
    ASSERT_EQ(h.Problems(), Texts{});
    K& m = *h;
    const int counted = m.SetUpEquations();
    ASSERT_GT(counted, 0);
    EXPECT_EQ(WithAllocationFailing(1, [&] { return m.SetUpEquations(); }), counted);
    ASSERT_GE(BuildOnly(m), 0);
    const long live = vq_alloc::LiveBlocks();
    bool complete = false;
    EXPECT_EQ(CallsWithoutMemory(m, complete,
                                 [&](long n) {
                                   EXPECT_GE(BuildOnly(m), 0);
                                   EXPECT_EQ(vq_alloc::LiveBlocks(), live) << "allocation " << n << " failing";
                                 }),
              c.calls);
    EXPECT_TRUE(complete);
  }
}

}  // namespace kalordynvol_eqns_test
}  // namespace
