// The column decanter over its options, connections and draw counts: registration, the two
// passes of its index sets, its assignments and the equations of each case.
#include <string>
#include <vector>

#include "models/column/decantertwg.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace decanter_test {

// Tests the column decanter bare and hosted. The bare tests build one directly and check its
// registered members, or run it through Drive and read the index sets back from the runtime's log,
// which is shared state that has to be switched on and cleared before the run of interest. The
// hosted tests pass a Case through Settings into Hosted, then compare the counted and built
// equations with Expected, with the token lists, or with sums worked out on values set by hand.
class Decanter : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Dec = VQ_DECANTERTWG;

TEST_F(Decanter, RegistersItsMembersInOrderWithEachIndexSetBeforeItsArray) {
  Dec d;
  Texts names;
  for (const VQ_Type* t : d.Properties()) names.push_back(t->Name());
  ASSERT_EQ(names.size(), 75u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 3), (Texts{"DEL_VL", "DEL_VU", "DELTA_T"}));
  // The last eleven names show the order that matters: VQ_PLLE_SET1 stands before PLLE and
  // VQ_PLWE_SET1 before PLWE, so each set is registered ahead of the array it indexes.
  EXPECT_EQ(Texts(names.end() - 11, names.end()),
            (Texts{"LIQIN", "FON", "LIQ1DRAW", "LIQ2DRAW", "LIQDRAW", "FL1_OVER", "FL2_OVER", "VQ_PLLE_SET1", "PLLE",
                   "VQ_PLWE_SET1", "PLWE"}));
  struct Port {
    const char* name;
    VQ_Direction direction;
    bool exported;
    int kind;  // -1: none given
  };
  for (const Port& p : {Port{"LIQIN", VQ_DIR_INLET, true, 0}, Port{"FON", VQ_DIR_INLET, true, 0},
                        Port{"LIQ1DRAW", VQ_DIR_OUTLET, false, -1}, Port{"LIQ2DRAW", VQ_DIR_OUTLET, false, -1},
                        Port{"LIQDRAW", VQ_DIR_OUTLET, true, 0}}) {
    SCOPED_TRACE(p.name);
    const VQ_Type& t = *d.Child(p.name);
    EXPECT_EQ(t.Direction(), p.direction);
    EXPECT_EQ(t.IsToBeExported(), p.exported);
    EXPECT_EQ(t.PortKind(), p.kind);
  }
  const std::pair<const char*, const char*> descriptions[] = {
      {"PHEAD2", "Liquid  2 head pressure"}, {"QR", "Specified duty"}, {"Q", "Specified duty"},
      {"GLOBALTIMESCALER", "Seconds per model time unit"}, {"DEL_VL", nullptr}, {"LIQIN", nullptr}};
  for (const auto& [name, text] : descriptions) {
    const char* got = d.Child(name)->Description();
    if (!text) {
      EXPECT_EQ(got, nullptr) << name;
    } else {
      EXPECT_STREQ(got, text) << name;
    }
  }
  EXPECT_TRUE(d.ContainerDerivesFrom("model decantertwg\tv8.8"));
  EXPECT_STREQ(d.VALIDPHASES.v(), "Liquid-Liquid");
  EXPECT_EQ(d.VALIDPHASES.VQ_DefaultVALID()->set().Texts(), (Texts{"Liquid-FreeWater", "Liquid-Liquid"}));
  // Compares the two pointers, not the contents: a second call must hand back the same object.
  EXPECT_EQ(d.VALIDPHASES.VQ_DefaultVALID(), d.VALIDPHASES.VQ_DefaultVALID());  // built once
}

// The sets of statements 14 and 15 in each pass, as the log holds them.
Texts SetPasses() {
  // Each entry reads statement/pass:value, so "14/0:1" is statement 14 in pass 0 giving the set
  // {1}, and "15/0:" is an empty set.
  Texts out;
  for (const auto& rec : vq_runtime::Log())
    if (rec.n == 14 || rec.n == 15) out.push_back(std::to_string(rec.n) + "/" + std::to_string(rec.pass) + ":" + rec.value);
  return out;
}

// The two sets exclude each other: exactly one of PLLE and PLWE gets its single element, and the
// spelling of the phase option must not matter. The second Drive has to replace what the first one
// left, so the free-water cases empty one set and fill the other.
TEST_F(Decanter, OneSubModelByThePhasesInEitherCaseInBothPasses) {
  struct Case {
    const char* phases;
    int lle, lwe;
  };
  for (const Case& c : {Case{"Liquid-Liquid", 1, 0}, Case{"liquid-LIQUID", 1, 0}, Case{"Liquid-FreeWater", 0, 1},
                        Case{"LIQUID-FREEWATER", 0, 1}}) {
    SCOPED_TRACE(c.phases);
    Dec d;
    d.ComponentList().SetComponents({"A", "B", "C", "D"});
    Drive(d);  // the default first, then the change
    {
      // The user scope lasts only for this block, so it covers the assignment and has ended before
      // the model is driven again.
      vq_runtime::VQ_UserAssignment user;
      VQ_Value text(c.phases, 0u);
      d.VALIDPHASES.VALUE().Assign(&text);
    }
    vq_runtime::SetLogging(true);
    // Clearing here leaves only the second run's records for SetPasses and for the highest
    // statement number below.
    vq_runtime::Log().clear();
    Drive(d);
    const std::string lle = c.lle ? "1" : "", lwe = c.lwe ? "1" : "";
    EXPECT_EQ(SetPasses(), (Texts{"14/0:" + lle, "15/0:" + lwe, "14/1:" + lle, "15/1:" + lwe}));
    EXPECT_EQ(d.VQ_PLLE_SET1.v().SetSize(), c.lle);
    EXPECT_EQ(d.VQ_PLWE_SET1.v().SetSize(), c.lwe);
    EXPECT_EQ(d.PLLE.Size(), c.lle);
    EXPECT_EQ(d.PLWE.Size(), c.lwe);
    for (const char* x : {"A", "B", "C", "D"}) {
      // Four components share the composition equally, 1/4 = 0.25 each.
      EXPECT_DOUBLE_EQ(d.Z(x).v(), 0.25);
      EXPECT_DOUBLE_EQ(d.X1(x).v(), 0.25);
      EXPECT_DOUBLE_EQ(d.X2(x).v(), 0.25);
    }
    // This test sets no MAXRET, so the two return streams come from the model's default.
    EXPECT_EQ(d.SMAXRET.v().SetSize(), 2);
    EXPECT_DOUBLE_EQ(d.FL2_OVER(2).v(), 0.0);
    EXPECT_DOUBLE_EQ(d.DEL_VL2.v(), -0.005);
    int last = 0;
    for (const auto& rec : vq_runtime::Log()) last = std::max(last, rec.n);
    EXPECT_EQ(last, 48);
    vq_runtime::SetLogging(false);
  }
}

// One case of the options: the counts follow the statement counts of the decanter.
struct Case {
  const char* phases;
  bool head, driven, drawn;
  int inlets, returns;
};

// Adds up the equations for nc components. With nc = 3, a connected draw that is not pressure
// driven and two returns: 19 + 20 + (6 + 3 + 2) + 2 * 18 + 5 = 91. The driven flag changes the
// count only when the draw is connected; head, phases and inlets never change it, since they swap
// equations or lengthen them.
int Expected(const Case& c, int nc) {
  const int perDraw = 2 * (6 + nc);
  return (10 + 3 * nc) + (14 + 2 * nc) + (c.drawn ? 6 + nc + (c.driven ? 1 : 2) : 0) + c.returns * perDraw + 5;
}

// Options travel as text. An inlet is a named connection of FON, S1, S2 and so on, and tests that
// read an inlet back must use those names; zero inlets add none.
RunOptions Settings(const Case& c, const Texts& components) {
  RunOptions o = Options({{"VALIDPHASES", c.phases},
                          {"GLOBALLIQHEAD", c.head ? "Yes" : "No"},
                          {"GLOBALPDRIVEN", c.driven ? "true" : "false"},
                          {"MAXRET", std::to_string(c.returns)}},
                         components);
  if (c.drawn) o.connections.push_back("LIQDRAW");
  for (int n = 1; n <= c.inlets; ++n) o.connections.push_back("FON(S" + std::to_string(n) + ")");
  return o;
}

// Runs all 96 combinations, each on a freshly hosted decanter, and checks both the total and which
// alternative equations were built, because a swapped pair would leave the total unchanged.
TEST_F(Decanter, CountsFollowTheOptionsConnectionsAndDraws) {
  const Texts abc = {"A", "B", "C"};
  for (const char* phases : {"Liquid-Liquid", "Liquid-FreeWater"})
    for (bool head : {false, true})
      for (bool driven : {false, true})
        for (bool drawn : {false, true})
          for (int inlets : {0, 2})
            for (int returns : {1, 2, 3}) {
              const Case c{phases, head, driven, drawn, inlets, returns};
              SCOPED_TRACE(std::string(phases) + (head ? " head" : "") + (driven ? " driven" : "") +
                           (drawn ? " drawn" : "") + " inlets " + std::to_string(inlets) + " returns " +
                           std::to_string(returns));
              Hosted<Dec> h(Settings(c, abc));
              EXPECT_EQ(h.Problems(), Texts{});
              EXPECT_EQ(h.top().counted, Expected(c, 3));
              const Texts names = BuiltNames(*h);
              auto has = [&](const char* n) { return std::count(names.begin(), names.end(), n); };
              EXPECT_EQ(has("VQ_Eqn55[1]"), returns);
              EXPECT_EQ(has("VQ_Eqn61[2]"), returns);
              // Equations 41 and 43 are alternatives chosen by the head option: one of them is
              // always present, never both.
              EXPECT_EQ(has("VQ_Eqn41") + has("VQ_Eqn43"), 1);
              EXPECT_EQ(has("VQ_Eqn41"), head ? 1 : 0);
              // Equations 52 and 53 depend on the draw first: without a LIQDRAW connection neither
              // is built, and with one the driven flag picks between them.
              EXPECT_EQ(has("VQ_Eqn52"), drawn && driven ? 1 : 0);
              EXPECT_EQ(has("VQ_Eqn53"), drawn && !driven ? 1 : 0);
              EXPECT_EQ(has("VQ_Eqn1") + has("VQ_Eqn14"), 1);
              for (const auto& e : h->Equations()) {
                // Groups are counted from the model's own base, which gives numbers 1 to 49. The
                // free-water form builds nothing in the first 13.
                const int g = e.equation->Group() - h->GroupBase();
                EXPECT_TRUE(g >= 1 && g <= 49) << e.equation->Name();
                if (std::string(phases) == "Liquid-FreeWater") {
                  EXPECT_GT(g, 13) << e.equation->Name();
                }
              }
              // Two terms per inlet in each component balance and in the energy balance.
              const VQ_RecordedEquation* energy = FindEquation(*h, "VQ_Eqn29");
              ASSERT_NE(energy, nullptr);
              int terms = 0;
              for (std::size_t k = energy->begin; k < energy->end; ++k)
                terms += h->Tokens()[k].kind == VQ_Token::Var;
              // For example, two returns and two inlets give 5 + 16 + 4 = 25 variables.
              EXPECT_EQ(terms, 5 + 8 * returns + 2 * inlets);
            }
}

TEST_F(Decanter, TheDefaultCaseSplitsItsNinetyOneEquationsByStatement) {
  Hosted<Dec> h(Settings({"Liquid-Liquid", false, false, true, 0, 2}, {"A", "B", "C"}));
  EXPECT_EQ(h.Problems(), Texts{});
  ASSERT_EQ(h.top().counted, 91);
  std::vector<int> split(6, 0);
  for (const auto& e : h->Equations()) {
    const int g = e.equation->Group() - h->GroupBase();
    // Sorts groups into the parts that Expected adds up: up to 26, 27 to 41, then 42, 43 and 44
    // alone, and the rest. The 36 equations of the two returns fall evenly on groups 43 and 44.
    split[g <= 26 ? 0 : g <= 41 ? 1 : g == 42 ? 2 : g == 43 ? 3 : g == 44 ? 4 : 5]++;
  }
  EXPECT_EQ(split, (std::vector<int>{19, 20, 11, 18, 18, 5}));
}

// The variables of a call's equation, as its tokens list them: output, then the variable inputs.
Texts CallVariables(const Dec& d, const char* name, int output) {
  // Outputs are numbered from 1 by the callers but from 0 in the lookup. An equation that is not
  // found gives an empty list, which then fails the caller's comparison.
  const VQ_RecordedEquation* e = FindEquation(d, name, output - 1);
  Texts out;
  if (!e) return out;
  for (std::size_t k = e->begin; k < e->end; ++k)
    if (d.Tokens()[k].kind == VQ_Token::Var) out.push_back(static_cast<const VQ_VarParam*>(d.Tokens()[k].p)->Path());
  return out;
}

// The order of the inputs is the point: equation 55 takes VL1 before VL2 and equation 61 the
// reverse, and a swap would leave every count unchanged.
TEST_F(Decanter, EachLiquidsCallTakesItsOwnVolumeFirst) {
  Hosted<Dec> h(Settings({"Liquid-Liquid", false, false, false, 0, 1}, {"A"}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(CallVariables(*h, "VQ_Eqn55", 1), (Texts{"LIQ1DRAW(1).FRAC", "VL1", "VL2", "V"}));
  EXPECT_EQ(CallVariables(*h, "VQ_Eqn55", 2), (Texts{"FL1_OVER(1)", "VL1", "VL2", "V"}));
  EXPECT_EQ(CallVariables(*h, "VQ_Eqn61", 1), (Texts{"LIQ2DRAW(1).FRAC", "VL2", "VL1", "V"}));
  EXPECT_EQ(CallVariables(*h, "VQ_Eqn61", 2), (Texts{"FL2_OVER(1)", "VL2", "VL1", "V"}));
}

TEST_F(Decanter, NoComponentsLeaveTheHoldupSumEmpty) {
  Hosted<Dec> h(Settings({"Liquid-Liquid", false, false, false, 0, 2}, {}));
  EXPECT_EQ(h.Problems(), Texts{});
  const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn27");
  ASSERT_NE(e, nullptr);
  // The sum keeps its operator with no terms after it, so the equation is still built, while
  // equations 28 and 36 disappear.
  EXPECT_EQ(Tokens(*h, e->begin, e->end), (std::vector<T>{Op(EOP_SUB), Var(h->ML), Op(EOP_SIGMA), Op(EOP_END)}));
  EXPECT_FALSE(Built(*h, "VQ_Eqn28"));
  EXPECT_FALSE(Built(*h, "VQ_Eqn36"));
}

TEST_F(Decanter, TheSumsOnCurrentValuesMatchTheBalancesLists) {
  Hosted<Dec> h(Settings({"Liquid-Liquid", false, false, false, 2, 2}, {"A", "B"}));
  EXPECT_EQ(h.Problems(), Texts{});
  Dec& d = *h;
  d.FL1_OVER(1).SetCurrentValue(2.0), d.FL1_OVER(2).SetCurrentValue(3.0);
  d.LIQ1DRAW(1).Z("B").SetCurrentValue(0.5), d.LIQ1DRAW(2).Z("B").SetCurrentValue(0.25);
  d.LIQ1DRAW(1).H.SetCurrentValue(10.0), d.LIQ1DRAW(2).H.SetCurrentValue(-4.0);
  d.FON.CONNECTION("S1").F.SetCurrentValue(7.0), d.FON.CONNECTION("S2").F.SetCurrentValue(1.0);
  d.FON.CONNECTION("S1").H.SetCurrentValue(2.0), d.FON.CONNECTION("S2").H.SetCurrentValue(3.0);
  d.MC("A").SetCurrentValue(1.5), d.MC("B").SetCurrentValue(2.5);
  VQ_StringSetIter c(d.ComponentList().Components().v());
  ASSERT_TRUE(c.Next());
  // The iterator starts before the first component, so the second Next lands on B.
  ASSERT_TRUE(c.Next());  // B
  // The four sums come to 1 + 0.75 = 1.75, 20 - 12 = 8, 14 + 3 = 17 and 1.5 + 2.5 = 4. The
  // negative enthalpy shows that signs are kept.
  EXPECT_DOUBLE_EQ(d.Sigma242256320(c), 2.0 * 0.5 + 3.0 * 0.25);
  EXPECT_DOUBLE_EQ(d.Sigma242260360(), 2.0 * 10.0 + 3.0 * -4.0);
  EXPECT_DOUBLE_EQ(d.Sigma242263840(), 7.0 * 2.0 + 1.0 * 3.0);
  EXPECT_DOUBLE_EQ(d.Sigma242366456(), 4.0);
}

// No first draw: the combined draw names the missing element and fails both passes; too many
// draws are refused before any port is made.
TEST_F(Decanter, MissingOrAbsurdDrawCountsFailWithTheirReason) {
  {
    Hosted<Dec> h(Settings({"Liquid-Liquid", false, false, true, 0, 0}, {"A"}));
    const Texts problems = h.host().Errors();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.find("LIQ1DRAW(1)") != std::string::npos; }))
        << ::testing::PrintToString(problems);
  }
  // Stays empty if construction does not throw, so the comparison at the end fails in that case as
  // well as on a different message.
  std::string refusal;
  try {
    Hosted<Dec> h(Settings({"Liquid-Liquid", false, false, false, 0, 5000}, {"A"}));
  } catch (const std::invalid_argument& e) {
    refusal = e.what();
  }
  EXPECT_EQ(refusal, "DECANTERTWG: MAXRET 5000 is above 1000 return streams");
}

}  // namespace decanter_test
}  // namespace
