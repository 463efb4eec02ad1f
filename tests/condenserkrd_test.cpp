// The refinery column's condenser: registration, sizing of its sub-model arrays, the equations
// of each phase and efficiency option, the feed flashes, the sum methods of both condensers and
// the faults of names and elements that are not there.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "models/column/condenserkrd/condenserkrd.h"
#include "notation.h"
#include "relief_support.h"

namespace {
namespace condenserkrd_test {

class CondenserKrd : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Krd = VQ_CONDENSERKRD;
using Pairs = std::vector<std::pair<std::string, std::string>>;

RunOptions With(const Pairs& sets, const Texts& components, const Texts& connections = {}) {
  RunOptions o = Options(sets, components);
  o.connections = connections;
  return o;
}

// Equations and their variable terms (the non-zeros of an own equation) over a range of groups.
struct Tally {
  Texts names;  // in emitted order
  int terms = 0;
};
Tally Groups(const Krd& m, int first, int last) {
  Tally t;
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - m.GroupBase();
    if (g < first || g > last) continue;
    t.names.push_back(e.equation->Name() + e.equation->Suffix());
    for (std::size_t k = e.begin; k < e.end; ++k) t.terms += m.Tokens()[k].kind == VQ_Token::Var;
  }
  return t;
}
int TermsOf(const Krd& m, const char* name) {
  const VQ_RecordedEquation* e = FindEquation(m, name);
  if (!e) return -1;
  int terms = 0;
  for (std::size_t k = e->begin; k < e->end; ++k) terms += m.Tokens()[k].kind == VQ_Token::Var;
  return terms;
}

TEST_F(CondenserKrd, RegistersItsMembersWithEachIndexSetBeforeItsArray) {
  Krd c;
  Texts names;
  for (const VQ_Type* t : c.Properties()) names.push_back(t->Name());
  ASSERT_EQ(names.size(), 182u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 3), (Texts{"DELTA_T", "EPS", "GLOBALTIMESCALER"}));
  EXPECT_EQ(Texts(names.end() - 18, names.end()),
            (Texts{"VQ_PFLASH2_SET1", "PFLASH2", "VQ_PFLASH2EQ_SET1", "PFLASH2EQ", "VQ_PFLASH2W_SET1", "PFLASH2W",
                   "VQ_PFLASH2WEQ_SET1", "PFLASH2WEQ", "VQ_PLIQSUB_SET1", "PLIQSUB", "VQ_PLWSUB_SET1", "PLWSUB",
                   "VQ_PVAPOUT_SET1", "PVAPOUT", "VQ_PFLASH2ON_SET1", "PFLASH2ON", "VQ_PFLASH2WON_SET1",
                   "PFLASH2WON"}));
  struct Port {
    const char* name;
    VQ_Direction direction;
    int kind;
  };
  for (const Port& p : {Port{"IN_VAP", VQ_DIR_INLET, 0}, Port{"OUT_LIQ", VQ_DIR_OUTLET, 0},
                        Port{"OUT_VAP", VQ_DIR_OUTLET, 0}, Port{"FON", VQ_DIR_INLET, 0}, Port{"IN_HS", VQ_DIR_INLET, 2},
                        Port{"OUT_HS", VQ_DIR_OUTLET, 2}}) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(c.Child(p.name)->Direction(), p.direction);
    EXPECT_EQ(c.Child(p.name)->PortKind(), p.kind);
  }
  EXPECT_STREQ(c.Child("RHOVIN")->Description(), "Inlet vapor molar density");
  EXPECT_EQ(c.Child("ONS_TOT")->Description(), nullptr);
  EXPECT_TRUE(c.ContainerDerivesFrom("MODEL condenserkrd\tv8.8"));
  EXPECT_FALSE(c.ContainerDerivesFrom("Model CONDENSER\tV8.8"));
  Krd off(false);
  EXPECT_TRUE(off.Properties().empty());
}

// The sets of statements 12 to 20 as the second pass leaves them, with the user's options.
TEST_F(CondenserKrd, OptionsSizeTheSubModelArrays) {
  const char* const sets[] = {"VQ_PFLASH2_SET1",   "VQ_PFLASH2EQ_SET1", "VQ_PFLASH2W_SET1",
                              "VQ_PFLASH2WEQ_SET1", "VQ_PLIQSUB_SET1",   "VQ_PLWSUB_SET1",
                              "VQ_PVAPOUT_SET1",    "VQ_PFLASH2ON_SET1", "VQ_PFLASH2WON_SET1"};
  struct Case {
    Pairs options;
    std::set<std::string> sized;
  };
  const Case cases[] = {
      {{}, {"VQ_PFLASH2_SET1", "VQ_PFLASH2ON_SET1"}},
      {{{"THERMALEFFTYPE", "vapor"}}, {"VQ_PFLASH2EQ_SET1", "VQ_PVAPOUT_SET1", "VQ_PFLASH2ON_SET1"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"SUBCOOLED", "Yes"}},
       {"VQ_PFLASH2W_SET1", "VQ_PLWSUB_SET1", "VQ_PFLASH2WON_SET1"}},
      {{{"SUBCOOLED", "YES"}, {"THERMALEFFTYPE", "Vapor"}},
       {"VQ_PFLASH2EQ_SET1", "VQ_PLIQSUB_SET1", "VQ_PVAPOUT_SET1", "VQ_PFLASH2ON_SET1"}},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"THERMALEFFTYPE", "Vapor"}},
       {"VQ_PFLASH2WEQ_SET1", "VQ_PVAPOUT_SET1", "VQ_PFLASH2WON_SET1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "defaults" : c.options.front().second);
    Texts expected, got;
    for (int k = 0; k < 9; ++k)
      expected.push_back(std::to_string(12 + k) + " " + sets[k] + ".SET/1=" + (c.sized.count(sets[k]) ? "1" : ""));
    for (const std::string& r : Records<Krd>(c.options, {"A", "B"}))
      if (r.find(".SET/1=") != std::string::npos) got.push_back(r);
    EXPECT_EQ(got, expected);
  }
}

// The Murphree hand-over writes to the equilibrium flash that the sizing made.
TEST_F(CondenserKrd, MurphreeHandOverReachesTheEquilibriumFlash) {
  struct Case {
    const char* phases;
    std::string record;
  };
  const Case cases[] = {{"Vapor-Liquid", "104 PFLASH2EQ(1).EFFTYPE=Murphree"},
                        {"Vapor-Liquid-FreeWater", "105 PFLASH2WEQ(1).EFFTYPE=Murphree"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    Texts handOver;
    for (const std::string& r :
         Records<Krd>({{"VALIDPHASES", c.phases}, {"THERMALEFFTYPE", "Vapor"}, {"EFFTYPE", "Murphree"}}, {"A"}))
      if (r.rfind("104 ", 0) == 0 || r.rfind("105 ", 0) == 0) handOver.push_back(r);
    EXPECT_EQ(handOver, Texts{c.record});
  }
}

// Statements 106 to 122: QR stays fixed under "Constant duty" whatever arrives on the heat ports.
TEST_F(CondenserKrd, DutyAndUAFixedOrFreeByTheOptions) {
  struct Case {
    const char* heat;
    const char* htc;
    const char* basis;
    Texts connections;
    std::set<int> taken;
    bool qrFree, uaFree;
  };
  const Case cases[] = {
      {"Constant duty", "Fixed", "Mass", {"IN_HS(H1)"}, {106, 122}, false, false},
      {"Constant temperature", "Power-Law Process", "Mass", {}, {107, 110, 111, 113}, true, true},
      {"LMTD", "Power-Law Medium", "Mass", {}, {108, 114, 115, 116}, true, true},
      {"LMTD", "Film Coefficient", "mole", {}, {108, 117, 118, 119, 121}, true, true},
      {"Evaporating", "Film Coefficient", "Mass", {}, {109, 122}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heat) + " / " + c.htc);
    vq_runtime::SetLogging(true);
    vq_runtime::Log().clear();
    Hosted<Krd> h(With({{"HEATOPT", c.heat}, {"HTCOPT", c.htc}, {"HTCBASIS", c.basis}, {"IN_VAP.F", "2.0"},
                        {"MW", "3.0"}, {"UA", "5.0"}},
                       {"A"}, c.connections));
    std::set<int> taken;
    for (const auto& r : vq_runtime::Log())
      if (r.model.empty() && r.n >= 106 && r.n <= 122) taken.insert(r.n);
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(h->QR.IsSolverVariable(), c.qrFree);
    EXPECT_EQ(h->UA.IsSolverVariable(), c.uaFree);
    EXPECT_TRUE(h->HEATCP.IsSolverVariable());  // never fixed here, unlike the rigorous condenser
    if (taken.count(113)) {
      EXPECT_DOUBLE_EQ(h->FM_REF.v(), 6.0);
    }
    if (taken.count(119)) {
      EXPECT_DOUBLE_EQ(h->F_PROC_REF.v(), 2.0);
    }
  }
}

// Groups 1 to 62 and 85 for n components: equations and non-zeros of each phase option.
TEST_F(CondenserKrd, PropertyCopiesAndMixtureCountByPhases) {
  struct Case {
    Pairs options;
    int equations[2], terms[2];  // constant, per component
    const char* lastMixture;
  };
  const Case cases[] = {
      {{}, {3, 1}, {9, 2}, "VQ_Eqn182"},
      {{{"THERMALEFFTYPE", "Vapor"}}, {19, 4}, {44, 8}, "VQ_Eqn182"},
      {{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {7, 1}, {20, 2}, "VQ_Eqn188"},
  };
  for (const Case& c : cases)
    for (const Texts& components : {Texts{"A"}, Texts{"A", "B", "C"}}) {
      SCOPED_TRACE(std::to_string(components.size()) + (c.options.empty() ? "" : c.options.front().second));
      Hosted<Krd> h(With(c.options, components));
      EXPECT_EQ(h.Problems(), Texts{});
      const int n = static_cast<int>(components.size());
      const Tally copies = Groups(*h, 1, 62), mixture = Groups(*h, 85, 85);
      EXPECT_EQ(copies.names.size() + mixture.names.size(), static_cast<std::size_t>(c.equations[0] + c.equations[1] * n));
      EXPECT_EQ(copies.terms + mixture.terms, c.terms[0] + c.terms[1] * n);
      EXPECT_EQ(mixture.names.back(), c.lastMixture);
    }
  // Subcooling with the thermal efficiency builds the subcooled copies but not the weight's tie.
  Hosted<Krd> h(With({{"THERMALEFFTYPE", "Vapor"}, {"SUBCOOLED", "Yes"}}, {"A"}));
  EXPECT_EQ(Groups(*h, 39, 43).names, (Texts{"VQ_Eqn39", "VQ_Eqn40", "VQ_Eqn41", "VQ_Eqn42", "VQ_Eqn43"}));
  EXPECT_EQ(Groups(*h, 85, 85).names, (Texts{"VQ_Eqn178", "VQ_Eqn179", "VQ_Eqn180", "VQ_Eqn182"}));
  const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn179");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(*h, e->begin, e->end),
            (std::vector<T>{Op(EOP_SUB), Op(EOP_MUL), Var(h->EFF_THERMAL_VAP), Var(h->VF), Op(EOP_MUL), Var(h->VF_EQ),
                            Op(EOP_SUB), Real(1.0), Op(EOP_MUL), Op(EOP_SUB), Int(1), Var(h->EFF_THERMAL_VAP),
                            Var(h->VF)}));
}

TEST_F(CondenserKrd, OutletsAndBalancesFollowTheVapourOutlet) {
  struct Case {
    Texts connections;
    Texts names;
  };
  const Case cases[] = {
      {{"OUT_VAP"},
       {"VQ_Eqn64", "VQ_Eqn65", "VQ_Eqn66", "VQ_Eqn66", "VQ_Eqn67", "VQ_Eqn68", "VQ_Eqn69", "VQ_Eqn71", "VQ_Eqn73",
        "VQ_Eqn73", "VQ_Eqn75", "VQ_Eqn87", "VQ_Eqn87", "VQ_Eqn88", "VQ_Eqn89", "VQ_Eqn92"}},
      {{}, {"VQ_Eqn64", "VQ_Eqn72", "VQ_Eqn73", "VQ_Eqn73", "VQ_Eqn75", "VQ_Eqn87", "VQ_Eqn87", "VQ_Eqn89", "VQ_Eqn93"}},
  };
  for (const Case& c : cases) {
    Hosted<Krd> h(With({}, {"A", "B"}, c.connections));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Groups(*h, 63, 67).names, c.names);
  }
}

// Form B sorts three feeds: F1 flashed, F2 vapour, F3 liquid, each in its own sums.
TEST_F(CondenserKrd, ThermalEfficiencySortsTheFeeds) {
  Hosted<Krd> h(With({{"THERMALEFFTYPE", "Vapor"}, {"ONS", "F1"}, {"ONSVAP", "F2"}}, {"A", "B"},
                     {"FON(F1)", "FON(F2)", "FON(F3)", "OUT_VAP"}));
  EXPECT_EQ(h.Problems(), Texts{});
  const VQ_RecordedEquation* e = FindEquation(*h, "VQ_Eqn94");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(*h, e->begin, e->end),
            (std::vector<T>{Op(EOP_SUB), Var(h->FL_IN), Op(EOP_ADD), Op(EOP_SIGMA), Var(h->FON.CONNECTION("F3").F),
                            Op(0), Op(EOP_SIGMA), Var(h->FL_ON("F1")), Op(0)}));
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn95"), 4);   // FV_IN, the inlet, F1's vapour, F2 whole
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn96"), 15);  // 7 of the mixture and the inlet, 2 for each feed's part
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn98"), 19);
  EXPECT_EQ(Groups(*h, 67, 67).names.back(), "VQ_Eqn105");
  // With no feed flashed or vapour, every feed counts as liquid; one in both sets counts twice.
  Hosted<Krd> liquid(With({{"THERMALEFFTYPE", "Vapor"}}, {"A"}, {"FON(F1)", "FON(F2)"}));
  EXPECT_EQ(TermsOf(*liquid, "VQ_Eqn94"), 3);
  EXPECT_EQ(TermsOf(*liquid, "VQ_Eqn95"), 2);
  Hosted<Krd> twice(With({{"THERMALEFFTYPE", "Vapor"}, {"ONS", "F1"}, {"ONSVAP", "F1"}}, {"A"}, {"FON(F1)"}));
  EXPECT_EQ(TermsOf(*twice, "VQ_Eqn94"), 2);
  EXPECT_EQ(TermsOf(*twice, "VQ_Eqn95"), 4);
}

// Group 80 per flashed feed: 7 + k + 2n with two phases, 8 + k + 2n with free water.
TEST_F(CondenserKrd, EachFlashedFeedHasItsFlash) {
  struct Case {
    const char* phases;
    int fixed;
  };
  for (const Case& c : {Case{"Vapor-Liquid", 7}, Case{"Vapor-Liquid-FreeWater", 8}}) {
    SCOPED_TRACE(c.phases);
    Hosted<Krd> h(With({{"VALIDPHASES", c.phases}, {"ONS", "F1,F2"}}, {"A", "B", "C"}, {"FON(F1)", "FON(F2)", "FON(F3)"}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Groups(*h, 80, 80).names.size(), static_cast<std::size_t>(2 * (c.fixed + 3 + 2 * 3)));
    EXPECT_EQ(Groups(*h, 76, 79).names.size(), 8u);
  }
  Hosted<Krd> none(With({}, {"A"}, {"FON(F1)"}));
  EXPECT_TRUE(Groups(*none, 76, 80).names.empty());
}

// The duty's subcooled variants take TL_SUB for T.
TEST_F(CondenserKrd, SubcoolingPicksTheDutyVariants) {
  struct Case {
    const char* heat;
    const char* plain;
    const char* subcooled;
  };
  for (const Case& c : {Case{"Constant duty", "VQ_Eqn160[1]", "VQ_Eqn161[1]"},
                        Case{"Constant temperature", "VQ_Eqn165", "VQ_Eqn164"},
                        Case{"LMTD", "VQ_Eqn171[1]", "VQ_Eqn170[1]"}})
    for (const char* sub : {"No", "Yes"}) {
      SCOPED_TRACE(std::string(c.heat) + sub);
      Hosted<Krd> h(With({{"HEATOPT", c.heat}, {"SUBCOOLED", sub}}, {"A"}));
      EXPECT_EQ(h.Problems(), Texts{});
      const Texts duty = Groups(*h, 84, 84).names;
      const std::string want = std::string(sub) == "Yes" ? c.subcooled : c.plain;
      EXPECT_NE(std::find(duty.begin(), duty.end(), want), duty.end());
    }
}

// Names that are not there fail counting and building alike, naming what is missing.
void ExpectBothPassesFail(Krd& m, const char* missing) {
  ASSERT_LT(CountOnly(m).equations, 0);
  const std::size_t counted = m.Errors().size();
  EXPECT_NE(m.Errors().back().find(missing), std::string::npos) << m.Errors().back();
  EXPECT_LT(BuildOnly(m), 0);
  ASSERT_GT(m.Errors().size(), counted);
  EXPECT_NE(m.Errors().back().find(missing), std::string::npos) << m.Errors().back();
}

TEST_F(CondenserKrd, MissingFeedsAndFlashesFailBothPasses) {
  for (const Pairs& sets : {Pairs{{"THERMALEFFTYPE", "Vapor"}, {"ONSVAP", "G9"}}, Pairs{{"ONS", "G9"}},
                            Pairs{{"EFFTYPE", "Murphree"}, {"ONSVAP", "G9"}}}) {
    SCOPED_TRACE(sets.front().second);
    Hosted<Krd> h(With(sets, {"A"}, {"FON(F1)"}));
    EXPECT_FALSE(h.Problems().empty());
    ExpectBothPassesFail(*h, "FON.CONNECTION(G9)");
  }
}

// The sums on current values, over empty and non-empty sets, leaving the caller's iterator.
void Put(VQ_REALVARIABLE& x, double value) {
  vq_runtime::VQ_UserAssignment user;  // beats the condenser's own starting values
  VQ_Value v(value, 0u);
  x.Assign(&v);
}

TEST_F(CondenserKrd, SumMethodsOfBothCondensers) {
  Hosted<Krd> empty(With({}, {"A", "B"}));
  VQ_StringSetIter c(VQ_StrSetValue("A\"B\""));
  ASSERT_TRUE(c.Next());
  EXPECT_EQ(empty->Sigma232691872(), 0.0);
  EXPECT_EQ(empty->Sigma242225480(c), 0.0);
  EXPECT_EQ(empty->Sigma242395352(), 0.0);
  EXPECT_EQ(empty->Sigma242348728(), 0.0);

  Hosted<Krd> h(With({{"ONS", "F1"}, {"ONSVAP", "F2"}}, {"A", "B"}, {"FON(F1)", "FON(F2)", "FON(F3)", "IN_HS(H1)"}));
  const double flows[] = {1.0, 2.0, 4.0};
  const char* const feeds[] = {"F1", "F2", "F3"};
  for (int k = 0; k < 3; ++k) {
    Put(h->FON.CONNECTION(feeds[k]).F, flows[k]);
    Put(h->FON.CONNECTION(feeds[k]).Z("A"), 0.5);
    Put(h->FON.CONNECTION(feeds[k]).Z("B"), 0.25);
    Put(h->FON.CONNECTION(feeds[k]).H, 10.0);
  }
  Put(h->FV_ON("F1"), 3.0);
  Put(h->Y_ON("A", "F1"), 0.1);
  Put(h->Y_ON("B", "F1"), 0.9);
  Put(h->IN_HS.CONNECTION("H1").Q, 7.0);
  EXPECT_DOUBLE_EQ(h->Sigma242393336(), 7.0);
  EXPECT_DOUBLE_EQ(h->Sigma242223520(c), 7.0);
  EXPECT_DOUBLE_EQ(h->Sigma242225480(c), 3.5);
  EXPECT_DOUBLE_EQ(h->Sigma242228640(), 70.0);
  EXPECT_DOUBLE_EQ(h->Sigma242396216(), 2.0);     // vapour feeds
  EXPECT_DOUBLE_EQ(h->Sigma242395352(), 4.0);     // liquid feeds
  EXPECT_DOUBLE_EQ(h->Sigma242232640(c), 2.0);
  EXPECT_DOUBLE_EQ(h->Sigma242231800(c), 0.3);    // flashed vapour, on component A
  EXPECT_DOUBLE_EQ(h->Sigma242395384(), 3.0);
  EXPECT_DOUBLE_EQ(h->Sigma242352760(), 7.0);
  EXPECT_STREQ(c.v(), "A");
  ASSERT_TRUE(c.Next());
  EXPECT_DOUBLE_EQ(h->Sigma242243600(c), 2.7);
  EXPECT_DOUBLE_EQ(h->Sigma242230840(c), 0.5);
  EXPECT_STREQ(c.v(), "B");

  Hosted<VQ_CONDENSER> r(With({}, {"A", "B"}, {"FON(F1)", "FON(F2)"}));
  Put(r->FON.CONNECTION("F1").F, 2.0);
  Put(r->FON.CONNECTION("F2").F, 3.0);
  Put(r->FON.CONNECTION("F1").Z("B"), 0.5);
  Put(r->FON.CONNECTION("F2").Z("B"), 0.5);
  Put(r->GEN("A"), 1.5);
  Put(r->GEN("B"), 2.5);
  EXPECT_DOUBLE_EQ(r->Sigma242114944(), 5.0);
  EXPECT_DOUBLE_EQ(r->Sigma241653024(c), 2.5);
  EXPECT_DOUBLE_EQ(r->Sigma242115616(), 4.0);
  EXPECT_EQ(r->Sigma242122976(), 0.0);
}

TEST_F(CondenserKrd, TheDriverRunsItWithAndWithoutAFlashedFeed) {
  for (const Pairs& sets : {Pairs{}, Pairs{{"ONS", "F1"}}}) {
    Hosted<Krd> h(With(sets, {"A", "B"}, sets.empty() ? Texts{} : Texts{"FON(F1)"}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_GT(h.top().counted, 0);
  }
}

}  // namespace condenserkrd_test
}  // namespace
