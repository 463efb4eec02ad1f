// The side-stripper reboiler's equations: the counts of each block over the options, the streams
// of the balances and the duty, the calls and their outputs, and the faults of elements, names
// and procedure objects that are not there.
#include <set>
#include <string>
#include <vector>

#include "models/column/reboilerkrd/reboilerkrd.h"
#include "relief_support.h"

namespace {
namespace reboilerkrd_eqns_test {

class ReboilerKrdEqns : public LeakGuarded {};
using Reb = VQ_REBOILERKRD;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

RunOptions With(const Pairs& sets, const Texts& components, const Texts& connections = {}) {
  RunOptions o = Options(sets, components);
  o.connections = connections;
  return o;
}

// The equations of a range of groups, named with their output suffixes, in the order built.
Texts Names(const Reb& m, int first, int last) {
  Texts out;
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - m.GroupBase();
    if (g >= first && g <= last) out.push_back(e.equation->Name() + e.equation->Suffix());
  }
  return out;
}
std::size_t Count(const Reb& m, int first, int last) { return Names(m, first, last).size(); }
Texts Repeat(const Texts& names, std::size_t n) {
  Texts out;
  for (std::size_t k = 0; k < n; ++k) out.insert(out.end(), names.begin(), names.end());
  return out;
}

// The variable terms of the nth equation of a name: its non-zeros.
int TermsOf(const Reb& m, const char* name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return -1;
  int terms = 0;
  for (std::size_t k = e->begin; k < e->end; ++k) terms += m.Tokens()[k].kind == VQ_Token::Var;
  return terms;
}
std::vector<T> StreamOf(const Reb& m, const char* name) {
  const VQ_RecordedEquation* e = FindEquation(m, name);
  if (!e) return {};
  return Tokens(m, e->begin, e->end);
}

// Groups 1 to 28 by the phases and the efficiency, the equilibrium flash's list being C' of the
// reboiler's C components.
TEST_F(ReboilerKrdEqns, EquilibriumHoldupsAndBalancesCountByPhases) {
  struct Case {
    const char* phases;
    const char* efficiency;
    int fixed, perCommon, perComponent;
    const char* first;
  };
  const Case cases[] = {
      {"Vapor-Liquid", "None", 10, 0, 1, "VQ_Eqn27"},
      {"Vapor-Liquid", "Vapor", 18, 2, 1, "VQ_Eqn1"},
      {"Vapor-Liquid-FreeWater", "None", 21, 0, 2, "VQ_Eqn30"},
      {"Vapor-Liquid-FreeWater", "Vapor", 30, 3, 2, "VQ_Eqn11"},
  };
  for (const Case& c : cases)
    for (const Texts& components : {Texts{"A"}, Texts{"A", "B", "C"}}) {
      SCOPED_TRACE(std::string(c.phases) + " " + c.efficiency + " " + std::to_string(components.size()));
      Hosted<Reb> h(With({{"VALIDPHASES", c.phases}, {"THERMALEFFTYPE", c.efficiency}}, components));
      EXPECT_EQ(h.Problems(), Texts{});
      const int n = static_cast<int>(components.size());
      EXPECT_EQ(Count(*h, 1, 28), static_cast<std::size_t>(c.fixed + (c.perCommon + c.perComponent) * n));
      ASSERT_FALSE(Names(*h, 1, 28).empty());
      EXPECT_EQ(Names(*h, 1, 28).front(), c.first);
    }
  // An equilibrium flash over fewer components ties only those; the balances keep all three.
  for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater"}) {
    SCOPED_TRACE(phases);
    Hosted<Reb> h(With({{"VALIDPHASES", phases}, {"THERMALEFFTYPE", "Vapor"}}, {"A", "B", "C"}));
    const bool water = std::string(phases) != "Vapor-Liquid";
    VQ_GENERICMODEL& flash = water ? static_cast<VQ_GENERICMODEL&>(h->PFLASH2WEQ(1)) : h->PFLASH2EQ(1);
    flash.ComponentList().SetComponents({"B", "X"});
    ASSERT_GT(h->SetUpEquations(), 0);
    ASSERT_GT(BuildOnly(*h), 0);
    EXPECT_EQ(Count(*h, 1, 28), static_cast<std::size_t>(water ? 30 + 3 + 2 * 3 : 18 + 2 + 3));
  }
}

// Group 23 under the Murphree efficiency: one statement of four, once for each component, over
// the flashed feeds (FV_ON, Y_ON) and the all-vapour ones (their ports).
TEST_F(ReboilerKrdEqns, EnteringVapourTakesTheFlashInUse) {
  struct Case {
    const char* efficiency;
    const char* phases;
    const char* name;
    int terms;  // with one feed of each kind
  };
  const Case cases[] = {{"None", "Vapor-Liquid", "VQ_Eqn23", 7},
                        {"None", "Vapor-Liquid-FreeWater", "VQ_Eqn24", 7},
                        {"Vapor", "Vapor-Liquid", "VQ_Eqn25", 8},
                        {"Vapor", "Vapor-Liquid-FreeWater", "VQ_Eqn26", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hosted<Reb> h(With({{"EFFTYPE", "Murphree"}, {"THERMALEFFTYPE", c.efficiency}, {"VALIDPHASES", c.phases},
                        {"ONS", "F1"}, {"ONSVAP", "F2"}},
                       {"A", "B"}, {"FON(F1)", "FON(F2)"}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Names(*h, 23, 23), (Texts{c.name, c.name}));
    EXPECT_EQ(TermsOf(*h, c.name), c.terms);
  }
  // ONSVAP alone: the lists over ONS are empty and count nothing.
  Hosted<Reb> vapour(With({{"EFFTYPE", "Murphree"}, {"ONSVAP", "F2"}}, {"A"}, {"FON(F2)"}));
  EXPECT_EQ(vapour.Problems(), Texts{});
  VQ_MATERIALPORT& f2 = vapour->FON.CONNECTION("F2");
  EXPECT_EQ(StreamOf(*vapour, "VQ_Eqn23"),
            (std::vector<T>{Op(EOP_SUB), Op(EOP_MUL), Var(vapour->PFLASH2(1).YHYD("A")), Op(EOP_ADD), Op(EOP_SIGMA),
                            Op(0), Op(EOP_SIGMA), Var(f2.F), Op(0), Op(EOP_ADD), Op(EOP_SIGMA), Op(0), Op(EOP_SIGMA),
                            Op(EOP_MUL), Var(f2.F), Var(f2.Z("A")), Op(0)}));
  // Murphree without such feeds, or another efficiency type with them: nothing.
  for (const Pairs& sets : {Pairs{{"EFFTYPE", "Murphree"}}, Pairs{{"EFFTYPE", "Vaporization"}, {"ONS", "F1"}}}) {
    Hosted<Reb> h(With(sets, {"A"}, {"FON(F1)"}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_TRUE(Names(*h, 23, 23).empty());
  }
}

// Phases outside the two that the vessel knows give block 3 a flash that was never made: both
// passes refuse it, naming the array and the element.
TEST_F(ReboilerKrdEqns, EnteringVapourWithUnknownPhasesFailsBothPasses) {
  Hosted<Reb> h(With({{"EFFTYPE", "Murphree"}, {"ONSVAP", "F1"}}, {"A"}, {"FON(F1)"}));
  ASSERT_EQ(h.Problems(), Texts{});
  h->VALIDPHASES.SetCurrentValue("Liquid-Only");
  EXPECT_LT(h->SetUpEquations(), 0);
  ASSERT_FALSE(h->Errors().empty());
  const std::string counting = h->Errors().back();
  EXPECT_NE(counting.find("PFLASH2W(1)"), std::string::npos) << counting;
  EXPECT_LT(BuildOnly(*h), 0);
  EXPECT_EQ(h->Errors().back(), counting);
}

// The worked count of groups 29 to 60 and the call equations that open group 61.
TEST_F(ReboilerKrdEqns, OutletsCountWithoutEfficiencyOrFeedsAbove) {
  for (const Texts& components : {Texts{"A"}, Texts{"A", "B", "C"}}) {
    SCOPED_TRACE(components.size());
    Hosted<Reb> h(With({{"THERMALEFFTYPE", "None"}, {"EQHEATCAP", "No"}, {"LIQUIDHEAD", "No"}}, components));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Count(*h, 29, 60), 15 + 3 * components.size());
    EXPECT_EQ(Names(*h, 29, 29), (Texts{"VQ_Eqn69", "VQ_Eqn70"}));
    EXPECT_EQ(Names(*h, 52, 52), Texts{"VQ_Eqn122"});
    EXPECT_EQ(Names(*h, 61, 61), (Texts{"VQ_Eqn146[1]", "VQ_Eqn147[1]", "VQ_Eqn147[2]"}));
    EXPECT_TRUE(Names(*h, 30, 36).empty());
    EXPECT_TRUE(Names(*h, 44, 51).empty());
    EXPECT_TRUE(Names(*h, 54, 54).empty());
  }
}

// The bypass, outlet and fraction lists of "Vapor" and "Liquid", over one and two liquids.
TEST_F(ReboilerKrdEqns, ThermalEfficiencyListsByPhase) {
  const Texts c2 = {"A", "B"};
  struct Case {
    const char* efficiency;
    const char* phases;
    Texts bypass, vapour, liquid, fractions;
    const char* bottoms;
    const char* outlet;
  };
  const Case cases[] = {
      {"Vapor", "Vapor-Liquid", {"VQ_Eqn65", "VQ_Eqn66"},
       Join({{"VQ_Eqn77", "VQ_Eqn78"}, Repeat({"VQ_Eqn79"}, 2)}),
       Join({Repeat({"VQ_Eqn113"}, 2), {"VQ_Eqn114", "VQ_Eqn115", "VQ_Eqn116", "VQ_Eqn117", "VQ_Eqn118", "VQ_Eqn119"}}),
       {"VQ_Eqn131", "VQ_Eqn133"}, "VQ_Eqn121", "VQ_Eqn96"},
      {"Vapor", "Vapor-Liquid-FreeWater", {"VQ_Eqn65", "VQ_Eqn66"},
       Join({{"VQ_Eqn77", "VQ_Eqn78"}, Repeat({"VQ_Eqn79"}, 2)}),
       Join({Repeat({"VQ_Eqn113"}, 2), {"VQ_Eqn114", "VQ_Eqn115", "VQ_Eqn116", "VQ_Eqn117", "VQ_Eqn118", "VQ_Eqn119"}}),
       {"VQ_Eqn134", "VQ_Eqn136", "VQ_Eqn137"}, "VQ_Eqn121", "VQ_Eqn96"},
      {"Liquid", "Vapor-Liquid", {"VQ_Eqn67", "VQ_Eqn68"},
       Join({{"VQ_Eqn80"}, Repeat({"VQ_Eqn81"}, 2), {"VQ_Eqn82", "VQ_Eqn83", "VQ_Eqn84", "VQ_Eqn85"}}),
       Join({{"VQ_Eqn110", "VQ_Eqn111"}, Repeat({"VQ_Eqn112"}, 2)}), {"VQ_Eqn132", "VQ_Eqn133"}, "VQ_Eqn120",
       "VQ_Eqn97"},
      {"liquid", "Vapor-Liquid-FreeWater", {"VQ_Eqn67", "VQ_Eqn68"},
       Join({{"VQ_Eqn80"}, Repeat({"VQ_Eqn81"}, 2), {"VQ_Eqn82", "VQ_Eqn83", "VQ_Eqn84", "VQ_Eqn85"}}),
       Join({{"VQ_Eqn110", "VQ_Eqn111"}, Repeat({"VQ_Eqn112"}, 2)}),
       {"VQ_Eqn135", "VQ_Eqn136", "VQ_Eqn137"}, "VQ_Eqn120", "VQ_Eqn97"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.efficiency) + " " + c.phases);
    Hosted<Reb> h(With({{"THERMALEFFTYPE", c.efficiency}, {"VALIDPHASES", c.phases}}, c2));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Names(*h, 29, 29), c.bypass);
    EXPECT_EQ(Names(*h, 36, 36), c.vapour);
    EXPECT_EQ(Names(*h, 51, 51), c.liquid);
    EXPECT_EQ(Names(*h, 54, 54), c.fractions);
    EXPECT_EQ(Names(*h, 52, 52), Texts{c.bottoms});
    EXPECT_EQ(Names(*h, 43, 43).front(), c.outlet);
    EXPECT_EQ(Count(*h, 30, 35), std::string(c.efficiency) == "Vapor" ? 5 + c2.size() : 0u);
    EXPECT_EQ(Count(*h, 44, 50), std::string(c.efficiency) == "Vapor" ? 0u : 6 + c2.size());
    EXPECT_EQ(Names(*h, 62, 62), Texts{"VQ_Eqn152"});
  }
  // With every feed set empty the bypass lists stay, each an empty list.
  Hosted<Reb> h(With({{"THERMALEFFTYPE", "Liquid"}}, {"A"}));
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn67"), 3);
  EXPECT_EQ(StreamOf(*h, "VQ_Eqn67"),
            (std::vector<T>{Op(EOP_SUB), Var(h->FL_BYPASS), Op(EOP_MUL), Op(EOP_SUB), Real(1.0),
                            Var(h->EFF_THERMAL_LIQ), Op(EOP_ADD), Op(EOP_ADD), Var(h->IN_LIQ.F), Op(EOP_SIGMA), Op(0),
                            Op(EOP_ADD), Op(EOP_SIGMA), Op(0), Op(EOP_SIGMA), Op(0)}));
  Hosted<Reb> v(With({{"THERMALEFFTYPE", "Vapor"}}, {"A"}));
  EXPECT_EQ(TermsOf(*v, "VQ_Eqn65"), 2);
}

// The vapour outlet with feeds above: their vapour joins it through PVAPOUT2.
TEST_F(ReboilerKrdEqns, FeedsAboveJoinTheVapourOutlet) {
  Hosted<Reb> h(With({}, {"A", "B"}, {"FAB(A1)", "FAB(A2)", "VAPDRAW(V1)"}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Count(*h, 37, 42), 5u + 2u);
  EXPECT_EQ(Names(*h, 43, 43), (Texts{"VQ_Eqn92", "VQ_Eqn93", "VQ_Eqn93", "VQ_Eqn94", "VQ_Eqn95"}));
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn92"), 2 + 1 + 2);
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn93"), 4 + 1 + 2 * 2);
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn94"), 5 + 1 + 2 * 2);
}

// Group 63 by the duty option, with the heat outlet connected or not and 0 or 2 heat inlets.
TEST_F(ReboilerKrdEqns, DutyByTheHeatOption) {
  struct Case {
    const char* option;
    bool passesOn;
    int inlets;
    Texts names;
  };
  const Case cases[] = {
      {"Constant duty", false, 0, {"VQ_Eqn155[1]"}},
      {"Constant duty", false, 2, {"VQ_Eqn153", "VQ_Eqn154", "VQ_Eqn155[1]"}},
      {"Constant duty", true, 2, {"VQ_Eqn155[1]", "VQ_Eqn156"}},
      {"Constant duty", true, 0, {"VQ_Eqn155[1]", "VQ_Eqn156"}},
      {"Constant temperature", false, 2, {"VQ_Eqn158", "VQ_Eqn159"}},
      {"Constant temperature", true, 0, {"VQ_Eqn158", "VQ_Eqn159", "VQ_Eqn160"}},
      {"LMTD", false, 0, {"VQ_Eqn161", "VQ_Eqn162", "VQ_Eqn163", "VQ_Eqn164[1]"}},
      {"lmtd", true, 2, {"VQ_Eqn161", "VQ_Eqn162", "VQ_Eqn163", "VQ_Eqn164[1]", "VQ_Eqn165"}},
      {"Dynamic", false, 2, {"VQ_Eqn166", "VQ_Eqn167", "VQ_Eqn168"}},
      {"Dynamic", true, 2, {"VQ_Eqn166", "VQ_Eqn167", "VQ_Eqn168", "VQ_Eqn169"}},
      {"Condensing", false, 0, {"VQ_Eqn170", "VQ_Eqn171", "VQ_Eqn172", "VQ_Eqn173"}},
      {"Condensing", true, 2, {"VQ_Eqn170", "VQ_Eqn171", "VQ_Eqn172", "VQ_Eqn173", "VQ_Eqn174"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + (c.passesOn ? " passing on " : " ") + std::to_string(c.inlets));
    Texts connections;
    if (c.passesOn) connections.push_back("OUT_HS");
    for (int k = 1; k <= c.inlets; ++k) connections.push_back("IN_HS(H" + std::to_string(k) + ")");
    Hosted<Reb> h(With({{"HEATOPT", c.option}}, {"A"}, connections));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Names(*h, 63, 63), c.names);
  }
  Hosted<Reb> h(With({{"HEATOPT", "Constant duty"}}, {"A"}, {"IN_HS(H1)", "IN_HS(H2)"}));
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn153"), 3);
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn154"), 1);
  Hosted<Reb> dynamic(With({{"HEATOPT", "Dynamic"}}, {"A"}));
  EXPECT_EQ(TermsOf(*dynamic, "VQ_Eqn168"), 11);
  EXPECT_EQ(TermsOf(*dynamic, "VQ_Eqn167"), 5);
  Hosted<Reb> lmtd(With({{"HEATOPT", "LMTD"}}, {"A"}));
  EXPECT_EQ(TermsOf(*lmtd, "VQ_Eqn163"), 7);
}

// "VQ_Eqn156" with no heat inlet: the heat outlet against QR less an empty list.
TEST_F(ReboilerKrdEqns, PassingOnWithoutInletsSumsAnEmptyList) {
  Hosted<Reb> h(With({{"HEATOPT", "Constant duty"}}, {"A"}, {"OUT_HS"}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(StreamOf(*h, "VQ_Eqn156"),
            (std::vector<T>{Op(EOP_ADD), Var(h->OUT_HS.Q), Op(EOP_SUB), Var(h->QR), Op(EOP_SIGMA), Op(0)}));
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn156"), 2);
}

// Group 64 by the head type; without heat transfer to the environment only QENV = 0.
TEST_F(ReboilerKrdEqns, HeatLossByHeadType) {
  struct Case {
    const char* transfer;
    const char* head;
    Texts names;
  };
  const Case cases[] = {{"Yes", "Flat", {"VQ_Eqn175", "VQ_Eqn178"}},
                        {"Yes", "Elliptical", {"VQ_Eqn176", "VQ_Eqn178"}},
                        {"Yes", "hemispherical", {"VQ_Eqn177", "VQ_Eqn178"}},
                        {"No", "Flat", {"VQ_Eqn179"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.transfer) + " " + c.head);
    Hosted<Reb> h(With({{"ENVHTTRANS", c.transfer}, {"H_TYPE", c.head}}, {"A"}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Names(*h, 64, 64), c.names);
  }
  Hosted<Reb> h(With({{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}}, {"A"}));
  EXPECT_EQ(StreamOf(*h, "VQ_Eqn176"),
            (std::vector<T>{Op(EOP_SUB), Var(h->AENV), Op(EOP_ADD), Op(EOP_MUL), Op(EOP_MUL), Var(*h->PI), Var(h->DIAM),
                            Var(h->HT), Op(EOP_MUL), Real(0.69008649), Op(EOP_MUL), Op(EOP_MUL), Var(*h->PI),
                            Var(h->DIAM), Var(h->DIAM)}));
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn178"), 6);
}

// One liquid draw: the whole liquid, or liquid 1 with the free-water outlet and its own group.
TEST_F(ReboilerKrdEqns, LiquidDrawWithAndWithoutTheWaterOutlet) {
  const Texts components = {"A", "B"};
  Hosted<Reb> plain(With({}, components, {"LIQDRAW(D1)"}));
  EXPECT_EQ(plain.Problems(), Texts{});
  EXPECT_EQ(Names(*plain, 65, 67),
            (Texts{"VQ_Eqn180", "VQ_Eqn181[1]", "VQ_Eqn181[2]", "VQ_Eqn186", "VQ_Eqn186", "VQ_Eqn187", "VQ_Eqn188",
                   "VQ_Eqn189"}));
  Hosted<Reb> water(With({}, components, {"LIQDRAW(D1)", "OUT_WD"}));
  EXPECT_EQ(water.Problems(), Texts{});
  EXPECT_EQ(Names(*water, 65, 65),
            (Texts{"VQ_Eqn180", "VQ_Eqn181[1]", "VQ_Eqn181[2]", "VQ_Eqn183", "VQ_Eqn183", "VQ_Eqn187", "VQ_Eqn184",
                   "VQ_Eqn185"}));
  EXPECT_EQ(Names(*water, 66, 66), (Texts{"VQ_Eqn190[1]", "VQ_Eqn190[2]", "VQ_Eqn191", "VQ_Eqn191", "VQ_Eqn192",
                                          "VQ_Eqn193", "VQ_Eqn194", "VQ_Eqn195"}));
  // The free water passes its own volume before the other liquid's, where the draws pass VL1 first.
  auto terms = [](const Reb& m, const char* name) {
    std::vector<const void*> out;
    const VQ_RecordedEquation* e = FindEquation(m, name);
    // The output, then the two volumes (what follows depends on which inputs are fixed).
    if (e)
      for (std::size_t k = e->begin + 1; k < e->end && out.size() < 3; ++k) out.push_back(m.Tokens()[k].p);
    return out;
  };
  EXPECT_EQ(terms(*water, "VQ_Eqn190"),
            (std::vector<const void*>{&water->OUT_WD.FRAC, &water->VL2, &water->VL1}));
  // Two liquids draw through the other procedure.
  Hosted<Reb> two(With({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"A"}, {"LIQDRAW(D1)", "VAPDRAW(V1)"}));
  EXPECT_EQ(two.Problems(), Texts{});
  EXPECT_EQ(Names(*two, 65, 65).at(1), "VQ_Eqn182[1]");
  EXPECT_EQ(terms(*two, "VQ_Eqn182"),
            (std::vector<const void*>{&two->LIQDRAW.CONNECTION("D1").FRAC, &two->VL1, &two->VL2}));
  EXPECT_EQ(Names(*two, 61, 61), (Texts{"VQ_Eqn148[1]", "VQ_Eqn149[1]", "VQ_Eqn150", "VQ_Eqn151[1]", "VQ_Eqn151[2]"}));
  EXPECT_EQ(Names(*two, 67, 67),
            (Texts{"VQ_Eqn196[1]", "VQ_Eqn196[2]", "VQ_Eqn197", "VQ_Eqn198", "VQ_Eqn199", "VQ_Eqn200", "VQ_Eqn201"}));
}

// Two relief connections: each statement for both before the next, with no volume row.
TEST_F(ReboilerKrdEqns, ReliefStatementsInOrder) {
  Hosted<Reb> h(With({}, {"A"}, {"RELIEF(R1)", "RELIEF(R2)"}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(Names(*h, 68, 80), (Texts{"VQ_Eqn202", "VQ_Eqn202", "VQ_Eqn203", "VQ_Eqn203", "VQ_Eqn204", "VQ_Eqn204",
                                      "VQ_Eqn205", "VQ_Eqn205", "VQ_Eqn206", "VQ_Eqn206", "VQ_Eqn207", "VQ_Eqn207"}));
  const VQ_RecordedEquation* second = FindEquation(*h, "VQ_Eqn202", 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Tokens(*h, second->begin, second->end),
            (std::vector<T>{Op(EOP_ADD), Real(-1.0), Var(h->RELIEF.CONNECTION("R2").FAC)}));
}

// "VQ_Eqn63" with one relief, one feed on the vessel and one feed above, and "VQ_Eqn64" with
// no relief: the empty list still times HV.
TEST_F(ReboilerKrdEqns, BalanceStreams) {
  Hosted<Reb> h(With({}, {"A"}, {"RELIEF(R1)", "FON(F1)", "FAB(A1)"}));
  EXPECT_EQ(h.Problems(), Texts{});
  Reb& m = *h;
  VQ_MATERIALPORT& r = m.RELIEF.CONNECTION("R1");
  VQ_MATERIALPORT& f = m.FON.CONNECTION("F1");
  EXPECT_EQ(StreamOf(m, "VQ_Eqn63"),
            (std::vector<T>{Op(EOP_ADD), Op(EOP_ADD), Op(EOP_SIGMA), Op(EOP_MUL), Var(r.F), Var(r.Z("A")), Op(0),
                            Op(EOP_MUL), Var(m.MC("A").DERIVATIVE()), Op(EOP_DIV), Int(3600), Var(m.TIMESCALER),
                            Op(EOP_ADD), Op(EOP_MUL), Var(m.FV_OUT), Var(m.Y("A")), Op(EOP_SUB), Op(EOP_MUL),
                            Var(m.FL_OUT), Var(m.X("A")), Op(EOP_ADD), Op(EOP_ADD), Op(EOP_MUL), Var(m.IN_LIQ.F),
                            Var(m.IN_LIQ.Z("A")), Op(EOP_SIGMA), Op(EOP_MUL), Var(f.F), Var(f.Z("A")), Op(0),
                            Op(EOP_SIGMA), Op(EOP_MUL), Var(m.FL_AB("A1")), Var(m.X_AB("A", "A1")), Op(0)}));
  EXPECT_EQ(TermsOf(m, "VQ_Eqn63"), 8 + 2 + 2 + 2);
  EXPECT_EQ(TermsOf(m, "VQ_Eqn64"), 11 + 1 + 2 + 2);
  Hosted<Reb> alone(With({}, {"A"}));
  Reb& a = *alone;
  EXPECT_EQ(StreamOf(a, "VQ_Eqn64"),
            (std::vector<T>{Op(EOP_ADD), Op(EOP_MUL), Var(a.E.DERIVATIVE()), Op(EOP_DIV), Int(3600), Var(a.TIMESCALER),
                            Op(EOP_SUB), Op(EOP_MUL), Op(EOP_SIGMA), Op(0), Var(a.HV), Op(EOP_ADD), Op(EOP_ADD),
                            Op(EOP_SUB), Op(EOP_SUB), Op(EOP_ADD), Op(EOP_SUB), Var(a.Q), Var(a.QENV), Op(EOP_MUL),
                            Var(a.IN_LIQ.F), Var(a.IN_LIQ.H), Op(EOP_MUL), Var(a.FL_OUT), Var(a.HL), Op(EOP_MUL),
                            Var(a.FV_OUT), Var(a.HV), Op(EOP_SIGMA), Op(0), Op(EOP_SIGMA), Op(0)}));
}

// "VQ_Eqn46": BETA as one less the second liquid's share, reals -1.0 and 1e-10.
TEST_F(ReboilerKrdEqns, LiquidShareStream) {
  Hosted<Reb> h(With({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, {"A"}));
  EXPECT_EQ(h.Problems(), Texts{});
  EXPECT_EQ(StreamOf(*h, "VQ_Eqn46"),
            (std::vector<T>{Op(EOP_ADD), Var(h->BETA), Op(EOP_ADD), Real(-1.0), Op(EOP_DIV), Var(h->LF2), Op(EOP_ADD),
                            Real(1e-10), Op(EOP_ADD), Var(h->LF1), Var(h->LF2)}));
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn61"), 8);
  EXPECT_EQ(TermsOf(*h, "VQ_Eqn57"), 5);
}

// Feeds above and on the vessel split and flashed by the feed phases.
TEST_F(ReboilerKrdEqns, FeedFlashesByTheFeedPhases) {
  struct Case {
    const char* phases;
    Texts above, on;
  };
  const Texts c2 = {"A", "B"};
  const Case cases[] = {
      {"Vapor-Liquid",
       Join({{"VQ_Eqn212", "VQ_Eqn213"}, Repeat({"VQ_Eqn214"}, 2), Repeat({"VQ_Eqn215", "VQ_Eqn216"}, 2),
             {"VQ_Eqn217", "VQ_Eqn218", "VQ_Eqn219", "VQ_Eqn220", "VQ_Eqn221"}}),
       Join({{"VQ_Eqn237", "VQ_Eqn238"}, Repeat({"VQ_Eqn239"}, 2), Repeat({"VQ_Eqn240", "VQ_Eqn241"}, 2),
             {"VQ_Eqn242", "VQ_Eqn243", "VQ_Eqn244", "VQ_Eqn245", "VQ_Eqn246"}})},
      {"Vapor-Liquid-FreeWater",
       Join({{"VQ_Eqn222", "VQ_Eqn223"}, Repeat({"VQ_Eqn224"}, 2), Repeat({"VQ_Eqn225", "VQ_Eqn226"}, 2),
             {"VQ_Eqn227", "VQ_Eqn228[1]", "VQ_Eqn229", "VQ_Eqn230", "VQ_Eqn231", "VQ_Eqn232"}}),
       Join({{"VQ_Eqn247", "VQ_Eqn248"}, Repeat({"VQ_Eqn249"}, 2), Repeat({"VQ_Eqn250", "VQ_Eqn251"}, 2),
             {"VQ_Eqn252", "VQ_Eqn253", "VQ_Eqn254", "VQ_Eqn255", "VQ_Eqn256", "VQ_Eqn257"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phases);
    Hosted<Reb> h(With({{"FEEDVALIDPHASES", c.phases}, {"ONS", "F1"}}, c2,
                       {"FAB(A1)", "FON(F1)", "FON(F2)"}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Names(*h, 74, 77), (Texts{"VQ_Eqn208", "VQ_Eqn209", "VQ_Eqn210", "VQ_Eqn211"}));
    EXPECT_EQ(Names(*h, 78, 78), c.above);
    EXPECT_EQ(Names(*h, 79, 82), (Texts{"VQ_Eqn233", "VQ_Eqn234", "VQ_Eqn235", "VQ_Eqn236"}));
    EXPECT_EQ(Names(*h, 83, 83), c.on);
  }
  // Without flashed feeds on the vessel nothing of groups 79 to 83, whatever FON holds.
  Hosted<Reb> h(With({}, {"A"}, {"FON(F1)"}));
  EXPECT_TRUE(Names(*h, 79, 83).empty());
}

// Names in ABOVES or ONS that are no connection are refused alike by both passes.
TEST_F(ReboilerKrdEqns, FeedNamesThatAreNoConnectionFailBothPasses) {
  struct Case {
    Pairs sets;
    const char* missing;
  };
  const Case cases[] = {{{{"ABOVES", "A1,G9"}}, "G9"}, {{{"ONS", "G8"}}, "G8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Hosted<Reb> h(With(c.sets, {"A"}, {"FAB(A1)", "FON(F1)"}));
    ASSERT_FALSE(h.Problems().empty());
    ASSERT_LT(h->SetUpEquations(), 0);
    const std::string counting = h->Errors().back();
    EXPECT_NE(counting.find(c.missing), std::string::npos) << counting;
    EXPECT_LT(BuildOnly(*h), 0);
    EXPECT_EQ(h->Errors().back(), counting);
  }
}

// A call whose procedure object cannot be had fails the building pass, naming the call.
TEST_F(ReboilerKrdEqns, CallWithoutItsObjectFailsNamingIt) {
  Hosted<Reb> h(With({}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  bool complete = false;
  const std::set<std::string> named = CallsWithoutMemory(*h, complete);
  EXPECT_TRUE(complete);
  EXPECT_EQ(named, (std::set<std::string>{"VQ_Eqn146", "VQ_Eqn147", "VQ_Eqn155"}));
}

}  // namespace reboilerkrd_eqns_test
}  // namespace
