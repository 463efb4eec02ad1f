// The fired heater over its phases, its pressure-driven switch and its feeds: registration, the
// two passes of its flash index sets, its assignments, the equations of each case with their
// streams, the list functions on current values and the faults of the two passes.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "models/exchanger/furnace/furnace.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace furnace_test {

class Furnace : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Fur = VQ_FURNACE;

RunOptions Settings(const std::vector<std::pair<std::string, std::string>>& sets, int feeds,
                    const Texts& components = {"A", "B"}) {
  RunOptions o = Options(sets, components);
  for (int n = 1; n <= feeds; ++n) o.connections.push_back("IN_F(F" + std::to_string(n) + ")");
  return o;
}

TEST_F(Furnace, RegistersItsMembersInOrderWithEachFlashSetBeforeItsArray) {
  Fur f;
  std::string names;
  for (const VQ_Type* t : f.Properties()) names += t->Name() + " ";
  EXPECT_EQ(names,
            "DELTA_T DPMAX DPMIN EPS GLOBALPDRIVEN P_MAX P_MIN T_MAX T_MIN PDRIVEN VALIDPHASES IN_F PIN OUT_VAP "
            "OUT_LIQ C0 P_DROP P_DROPC F EFFTYPE P_DROPR QR Q LF LF1 LF2 VF Z X X1 X2 Y HL HL1 HL2 HV RHOL RHOL1 "
            "RHOL2 RHOV RHO T P H_DIFF MW MWV MWL MWL1 MWL2 BETA VQ_PFLASH2_SET1 PFLASH2 VQ_PFLASH2W_SET1 PFLASH2W ");
  struct Port {
    const char* name;
    VQ_Direction direction;
    int kind;
  };
  for (const Port& p : {Port{"IN_F", VQ_DIR_INLET, 0}, Port{"OUT_VAP", VQ_DIR_OUTLET, 0},
                        Port{"OUT_LIQ", VQ_DIR_OUTLET, 0}, Port{"PIN", VQ_DIR_NONE, -1}}) {
    SCOPED_TRACE(p.name);
    const VQ_Type& t = *f.Child(p.name);
    EXPECT_EQ(t.Direction(), p.direction);
    EXPECT_EQ(t.PortKind(), p.kind);
  }
  const std::pair<const char*, const char*> descriptions[] = {
      {"DPMAX", "Pressure drop upper limit (bar)"}, {"GLOBALPDRIVEN", "Simulation is pressure driven"},
      {"X1", "Liquid mole fraction"}, {"BETA", "Moles liquid 1 / total moles liquid"}, {"Q", "Actual duty"},
      {"DELTA_T", nullptr}, {"IN_F", nullptr}, {"H_DIFF", nullptr}, {"PFLASH2", nullptr}};
  for (const auto& [name, text] : descriptions) {
    const char* got = f.Child(name)->Description();
    if (!text) {
      EXPECT_EQ(got, nullptr) << name;
    } else {
      EXPECT_STREQ(got, text) << name;
    }
  }
  EXPECT_STREQ(Fur::VQ_ContainerId(), "Model FURNACE\tV8.8");
  EXPECT_TRUE(f.ContainerDerivesFrom("MODEL furnace\tv8.8"));
  EXPECT_FALSE(f.ContainerDerivesFrom("Model FURNACE"));
}

TEST_F(Furnace, AssignsItsDefaultsAndSizesOneFlashFromThePhases) {
  {
    Hosted<Fur> h(Settings({}, 0, {"A", "B", "C", "D"}));
    EXPECT_EQ(h.Problems(), Texts{});
    Fur& f = *h;
    EXPECT_EQ(f.VQ_PFLASH2_SET1.v().Display(), "1");
    EXPECT_EQ(f.VQ_PFLASH2W_SET1.v().Display(), "");
    EXPECT_EQ(f.PFLASH2.Size(), 1);
    EXPECT_EQ(f.PFLASH2W.Size(), 0);
    EXPECT_STREQ(f.EFFTYPE.v(), "Vaporization");
    EXPECT_STREQ(f.VALIDPHASES.v(), "Vapor-Liquid");
    EXPECT_FALSE(static_cast<bool>(f.PDRIVEN.v()));
    EXPECT_EQ((*f.EPS).v(), 1e-05);
    EXPECT_EQ((*f.DPMAX).v(), 5000.0);
    EXPECT_EQ(f.T.Upper(), 9726.85);
    EXPECT_EQ(f.T.Lower(), -253.15);
    for (VQ_ARRAY_S<VQ_MOLEFRACTION>* a : {&f.Z, &f.X, &f.X1, &f.X2, &f.Y})
      for (const char* c : {"A", "B", "C", "D"}) EXPECT_EQ((*a)(c).v(), 0.25) << a->Name() << "(" << c << ")";
  }
  // Each phase text, in any letter case, sizes its own flash; the globals behind PDRIVEN and the
  // bounds of T are read as the user holds them.
  struct Case {
    const char* phases;
    const char* two;
    const char* water;
  };
  for (const Case& c : {Case{"vapor-liquid", "1", ""}, Case{"VAPOR-LIQUID-FREEWATER", "", "1"},
                        Case{"Vapor-Liquid-Liquid", "", ""}}) {
    SCOPED_TRACE(c.phases);
    Hosted<Fur> h(Settings({{"VALIDPHASES", c.phases}, {"GLOBALPDRIVEN", "true"}, {"T_MAX", "500"}, {"T_MIN", "-10"}}, 1));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(h->VQ_PFLASH2_SET1.v().Display(), c.two);
    EXPECT_EQ(h->VQ_PFLASH2W_SET1.v().Display(), c.water);
    EXPECT_TRUE(static_cast<bool>(h->PDRIVEN.v()));
    EXPECT_EQ(h->T.Upper(), 500.0);
    EXPECT_EQ(h->T.Lower(), -10.0);
  }
}

// The names of the built equations whose group offsets lie in [first, last], in order, each
// followed by a blank.
std::string NamesIn(const Fur& f, int first, int last) {
  std::string out;
  for (const auto& e : f.Equations()) {
    const int g = e.equation->Group() - f.GroupBase();
    if (g >= first && g <= last) out += e.equation->Name() + e.equation->Suffix() + " ";
  }
  return out;
}

struct PhaseCase {
  const char* phases;
  const char *ties, *group18, *group21;
  int count;  // the equations of the three blocks, over components A and B
};

TEST_F(Furnace, EachPhaseCaseNamesItsEquationsAndTheCountsFollowEveryOption) {
  const PhaseCase cases[] = {
      {"Vapor-Liquid", "VQ_Eqn1 VQ_Eqn2 VQ_Eqn3 VQ_Eqn3 ", "VQ_Eqn18 ", "VQ_Eqn22 VQ_Eqn23 ", 7},
      {"Vapor-Liquid-FreeWater", "VQ_Eqn4 VQ_Eqn4 VQ_Eqn5 VQ_Eqn6 VQ_Eqn7 VQ_Eqn8 ", "VQ_Eqn19 ",
       "VQ_Eqn24 VQ_Eqn25 VQ_Eqn25 VQ_Eqn26 VQ_Eqn27 VQ_Eqn28 VQ_Eqn29 ", 14},
      {"Vapor-Liquid-Liquid", "", "", "", 0},
  };
  for (const PhaseCase& c : cases)
    for (bool driven : {false, true})
      for (int feeds : {0, 1, 2}) {
        SCOPED_TRACE(std::string(c.phases) + (driven ? " driven" : "") + " feeds " + std::to_string(feeds));
        Hosted<Fur> h(Settings({{"VALIDPHASES", c.phases}, {"GLOBALPDRIVEN", driven ? "true" : "false"}}, feeds));
        EXPECT_EQ(h.Problems(), Texts{});
        EXPECT_EQ(h.top().counted, 19 + c.count + (driven ? 5 : 0));
        EXPECT_EQ(NamesIn(*h, 1, 8), c.ties);
        EXPECT_EQ(NamesIn(*h, 18, 18), c.group18);
        EXPECT_EQ(NamesIn(*h, 21, 21), c.group21);
        EXPECT_EQ(NamesIn(*h, 19, 19), "VQ_Eqn20 ");
        EXPECT_EQ(NamesIn(*h, 26, 26), "VQ_Eqn34[1] ");
        EXPECT_EQ(NamesIn(*h, 27, 27), driven ? "VQ_Eqn35 VQ_Eqn36 VQ_Eqn37 VQ_Eqn38[1] VQ_Eqn39 " : "");
        // Terms per equation: each feed adds its flow and fraction to a component balance, and
        // its flow, EPS and enthalpy to the energy balance.
        EXPECT_EQ(VariableTerms(*h, "VQ_Eqn9").size(), static_cast<std::size_t>(1 + 3 * feeds));
        EXPECT_EQ(VariableTerms(*h, "VQ_Eqn11").size(), static_cast<std::size_t>(7 + 3 * feeds));
        if (driven) {
          EXPECT_EQ(VariableTerms(*h, "VQ_Eqn39").size(), 7u);
          EXPECT_EQ(VariableTerms(*h, "VQ_Eqn36").size(), static_cast<std::size_t>(1 + feeds));
        }
      }
}

// What a golden stream is written against: the heater, its two feeds and the EPS term.
struct Ctx {
  Fur& f;
  VQ_MATERIALPORT &f1, &f2;
  T eps;
};
// Each stream in a function of its own: one function of all of them costs the sanitizer build
// several times as long.
struct Golden {
  const char* name;
  std::vector<T> (*tokens)(const Ctx& c);
};
const Golden kGolden[] = {
    {"VQ_Eqn9",
     [](const Ctx& c) {
       return std::vector<T>{Op(EOP_SUB), Op(EOP_MUL), Var(c.f.Z("A")), Op(EOP_SIGMA), Var(c.f1.F), Var(c.f2.F),
                             Op(EOP_END), Op(EOP_SIGMA), Op(EOP_MUL), Var(c.f1.F), Var(c.f1.Z("A")), Op(EOP_MUL),
                             Var(c.f2.F), Var(c.f2.Z("A")), Op(EOP_END)};
     }},
    {"VQ_Eqn10",
     [](const Ctx& c) {
       return std::vector<T>{Op(EOP_SUB), Var(c.f.OUT_VAP.F), Op(EOP_MUL), Var(c.f.VF), Op(EOP_SIGMA),
                             Var(c.f1.F), Var(c.f2.F), Op(EOP_END)};
     }},
    {"VQ_Eqn11",
     [](const Ctx& c) {
       return std::vector<T>{Op(EOP_SUB), Op(EOP_ADD), Op(EOP_MUL), Op(EOP_ADD), Var(c.f.OUT_VAP.F), c.eps,
                             Var(c.f.OUT_VAP.H), Op(EOP_MUL), Op(EOP_ADD), Var(c.f.OUT_LIQ.F), c.eps,
                             Var(c.f.OUT_LIQ.H), Op(EOP_ADD), Op(EOP_SIGMA), Op(EOP_MUL), Op(EOP_ADD), Var(c.f1.F),
                             c.eps, Var(c.f1.H), Op(EOP_MUL), Op(EOP_ADD), Var(c.f2.F), c.eps, Var(c.f2.H),
                             Op(EOP_END), Var(c.f.Q)};
     }},
    {"VQ_Eqn16", [](const Ctx& c) { return std::vector<T>{Op(EOP_ADD), Real(-1.0), Var(c.f.OUT_VAP.FRAC)}; }},
    {"VQ_Eqn24",
     [](const Ctx& c) {
       return std::vector<T>{Op(EOP_ADD), Var(c.f.BETA), Op(EOP_ADD), Real(-1.0), Op(EOP_DIV), Var(c.f.LF2),
                             Op(EOP_ADD), Real(1e-10), Op(EOP_ADD), Var(c.f.LF1), Var(c.f.LF2)};
     }},
    {"VQ_Eqn36",
     [](const Ctx& c) {
       return std::vector<T>{Op(EOP_SUB), Op(EOP_MAXLIST), Var(c.f1.P), Var(c.f2.P), Op(EOP_END), Var(c.f.PIN)};
     }},
    {"VQ_Eqn39",
     [](const Ctx& c) {
       return std::vector<T>{Op(EOP_SUB), Op(EOP_MUL), Var(c.f.P_DROPC), Var(c.f.RHO), Op(EOP_MUL), Op(EOP_MUL),
                             Var(c.f.C0), Var(c.f.MW), Op(EOP_MUL), Op(EOP_ADD), Var(c.f.F), c.eps, Var(c.f.F)};
     }},
};

TEST_F(Furnace, StreamsOfTheBalancesListTheFeedsInConnectionOrder) {
  Hosted<Fur> h(Settings({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"GLOBALPDRIVEN", "true"}}, 2, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  Fur& f = *h;
  const Ctx c{f, f.IN_F.CONNECTION("F1"), f.IN_F.CONNECTION("F2"), Var(*f.EPS)};
  for (const Golden& g : kGolden) {
    const VQ_RecordedEquation* e = FindEquation(f, g.name);
    ASSERT_NE(e, nullptr) << g.name;
    EXPECT_EQ(Tokens(f, e->begin, e->end), g.tokens(c)) << g.name;
  }
  ExpectFormulas(f, {{"VQ_Eqn26", "HL = BETA*HL1 + (1 - BETA)*HL2"},
                     {"VQ_Eqn27", "1.0 = RHOL*(BETA/RHOL1 + (1 - BETA)/RHOL2)"},
                     {"VQ_Eqn33", "OUT_LIQ.V = 1.0/RHOL"}});
  // Without feeds each list is its code and the end at once.
  Hosted<Fur> none(Settings({{"GLOBALPDRIVEN", "true"}}, 0, {"A"}));
  ASSERT_EQ(none.Problems(), Texts{});
  const VQ_RecordedEquation* e = FindEquation(*none, "VQ_Eqn36");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(*none, e->begin, e->end),
            (std::vector<T>{Op(EOP_SUB), Op(EOP_MAXLIST), Op(EOP_END), Var(none->PIN)}));
}

// The two calls under the table's labels: the output, then the variable inputs in order.
TEST_F(Furnace, TheDutyAndTheLimitCallTakeTheirArgumentsInOrder) {
  Hosted<Fur> h(Settings({{"GLOBALPDRIVEN", "true"}}, 1));
  ASSERT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(CallIds(*h), (std::map<std::string, int>{{"VQ_Eqn34", 240882824}, {"VQ_Eqn38", 240882696}}));
  EXPECT_EQ(VariableTerms(*h, "VQ_Eqn34"), (Texts{"Q", "T"}));
  EXPECT_EQ(VariableTerms(*h, "VQ_Eqn38"), (Texts{"P_DROPC", "P_DROP"}));
}

// A feed that lacks one of the heater's components fails both passes naming the element; the
// outlet ports tie only the components they share with the heater.
TEST_F(Furnace, PortListsDecideTheTiesAndAFeedWithoutAComponentFails) {
  {
    Fur* made = static_cast<Fur*>(vq_frame::Create<Fur>());
    made->OUT_VAP.ComponentList().SetComponents({"C", "A"});
    made->OUT_LIQ.ComponentList().SetComponents({"B"});
    HostRun host(Traced(made), Settings({}, 1));
    host.Run();
    EXPECT_EQ(HostProblems(host), Texts{});
    EXPECT_EQ(VariableTerms(*made, "VQ_Eqn12"), (Texts{"OUT_VAP.Z(A)", "Y(A)"}));
    EXPECT_EQ(FindEquation(*made, "VQ_Eqn12", 1), nullptr);
    EXPECT_EQ(VariableTerms(*made, "VQ_Eqn30"), (Texts{"OUT_LIQ.Z(B)", "X(B)"}));
    EXPECT_EQ(FindEquation(*made, "VQ_Eqn30", 1), nullptr);
  }
  Fur* made = static_cast<Fur*>(vq_frame::Create<Fur>());
  made->IN_F.Connect("F1");
  made->IN_F.Connect("F2");
  made->IN_F.CONNECTION("F2").ComponentList().SetComponents({"A"});
  HostRun host(Traced(made), Options({}, {"A", "B"}));
  host.Run();
  const Texts errors = host.Errors();
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("IN_F.CONNECTION(F2).Z(B)") != std::string::npos; }))
      << ::testing::PrintToString(errors);
  EXPECT_LT(made->SetUpEquations(), 0);
  EXPECT_LT(BuildOnly(*made), 0);
}

TEST_F(Furnace, TheListFunctionsReadTheFeedsInConnectionOrder) {
  constexpr double kLowest = -1.7976931348623157e+308;
  struct Feed {
    double f, h, p, za;
  };
  const std::vector<Feed> all = {{7.0, 2.0, 3.0, 0.25}, {1.0, -4.0, 5.0, 0.5}};
  for (int feeds : {0, 1, 2}) {
    SCOPED_TRACE(feeds);
    Hosted<Fur> h(Settings({}, feeds));
    ASSERT_EQ(h.Problems(), Texts{});
    Fur& f = *h;
    (*f.EPS).SetCurrentValue(0.5);
    double flow = 0.0, heat = 0.0, component = 0.0, highest = kLowest;
    for (int k = 0; k < feeds; ++k) {
      VQ_MATERIALPORT& port = f.IN_F.CONNECTION(("F" + std::to_string(k + 1)).c_str());
      const Feed& d = all[k];
      port.F.SetCurrentValue(d.f), port.H.SetCurrentValue(d.h), port.P.SetCurrentValue(d.p);
      port.Z("A").SetCurrentValue(d.za);
      flow += d.f, heat += (d.f + 0.5) * d.h, component += d.f * d.za, highest = std::max(highest, d.p);
    }
    VQ_StringSetIter c(f.ComponentList().Components().v());
    ASSERT_TRUE(c.Next());  // A
    EXPECT_DOUBLE_EQ(f.Sigma240737680(c), flow);
    EXPECT_DOUBLE_EQ(f.Sigma240738040(c), component);
    EXPECT_DOUBLE_EQ(f.Sigma240739440(), heat);
    for (double sum : {f.Sigma240766880(), f.Sigma240767456(), f.Sigma240768384(), f.Sigma240772576()})
      EXPECT_DOUBLE_EQ(sum, flow);
    EXPECT_EQ(f.Max240772672(-1, 0.0), highest);
    // Position n asks whether feed n's pressure equals x; past the feeds, the starting value.
    EXPECT_EQ(f.Max240772672(0, 3.0), feeds >= 1 ? 1.0 : kLowest);
    EXPECT_EQ(f.Max240772672(1, 3.0), feeds >= 2 ? 0.0 : kLowest);
    EXPECT_EQ(f.Max240772672(1, 5.0), feeds >= 2 ? 1.0 : kLowest);
    EXPECT_EQ(f.Max240772672(2, 5.0), kLowest);
  }
}

// Building makes both call objects; an allocation that fails gives a negative result that names
// the call, and the counting, which makes none, cannot fail so.
TEST_F(Furnace, AFailedCallAllocationStopsTheBuildWithoutALeak) {
  Hosted<Fur> h(Settings({{"GLOBALPDRIVEN", "true"}}, 1));
  ASSERT_EQ(h.Problems(), Texts{});
  Fur& f = *h;
  const int counted = f.SetUpEquations();
  EXPECT_EQ(WithAllocationFailing(1, [&] { return f.SetUpEquations(); }), counted);
  bool complete = false;
  EXPECT_EQ(CallsWithoutMemory(f, complete), (std::set<std::string>{"VQ_Eqn34", "VQ_Eqn38"}));
  EXPECT_TRUE(complete);
}

}  // namespace furnace_test
}  // namespace
