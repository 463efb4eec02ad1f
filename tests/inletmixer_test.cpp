// The inlet mixers and their feed port: registration, the equations over none, one and several
// feeds with each pressure rule (and reverse flow for the twin), their token streams and blocks,
// the reverse-flow specifications, the user's globals through the driver, the lists on current
// values, and a container that builds on the forward-flow mixer.
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "mixer_fixture.h"
#include "models/mixer/inletmixer.h"
#include "models/mixer/inletmixerfwd.h"
#include "relief_cases.h"

extern "C" VQ_Container* INLETMIXERFWDFactory();
extern "C" VQ_Container* INLETMIXERFactory();
extern "C" VQ_Container* FIXMIXEDFactory();

namespace {
namespace inletmixer_test {

class InletMixer : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Fwd = VQ_INLETMIXERFWD;
using Twin = VQ_INLETMIXER;

Texts Feeds(int n) {
  Texts out;
  for (int k = 1; k <= n; ++k) out.push_back("IN_F(F" + std::to_string(k) + ")");
  return out;
}
RunOptions With(const Pairs& sets, int feeds, const Texts& components = {"A", "B"}) {
  RunOptions o = Options(sets, components);
  o.connections = Feeds(feeds);
  return o;
}
Texts Eqns(std::initializer_list<int> numbers) {
  Texts out;
  for (int n : numbers) out.push_back("VQ_Eqn" + std::to_string(n));
  return out;
}
int DistinctIndices(const VQ_ModelType& m) {
  std::set<int> indices;
  for (const auto& e : m.Equations()) indices.insert(e.equation->Index());
  return static_cast<int>(indices.size());
}
Texts Labels(const VQ_ModelType& m) {
  Texts out;
  for (const auto& c : m.Conditionals()) out.push_back(c.label);
  return out;
}
std::string Flag(bool on) { return on ? "true" : "false"; }

// The non-zeros of the statements as the mixers' equations give them, over n feeds and k components.
int MixingNonZeros(int n, int k) {
  const int block = (2 + 2 * n) + (2 + n);
  return (1 + n) + (n == 1 ? 2 * k + 2 : block * k + block);
}
int PressureNonZeros(int n, bool eachFeed) { return eachFeed ? 2 * n : 1 + n; }

// Every equation lies in the group its name belongs to, counted from the container's group base.
void ExpectGroups(const VQ_ModelType& m, int base, const std::map<std::string, int>& offsets) {
  for (const auto& e : m.Equations())
    EXPECT_EQ(e.equation->Group() - base, offsets.at(e.equation->Name())) << e.equation->Name();
}

TEST_F(InletMixer, RegisterTheirMembersInOrderWithTheFeedMultiportOfKindOne) {
  const Texts mixing = {"NC", "PDRIVEN", "FIN", "ZIN", "HIN", "PIN", "IN_F"};
  struct Case {
    VQ_Container* (*factory)();
    Texts globals;
    const char* identity;
  };
  const Case cases[] = {{INLETMIXERFWDFactory, {"EPS", "GLOBALPDRIVEN"}, "Model INLETMIXERFWD\tV8.8"},
                        {INLETMIXERFactory, {"EPS", "GLOBALPDRIVEN", "GLOBALRFLOW"}, "Model INLETMIXER\tV8.8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identity);
    Hosted<VQ_GENERICMODEL> h(c.factory(), With({}, 1, {"A"}));
    Texts names;
    for (const VQ_Type* t : h->Properties()) names.push_back(t->Name());
    EXPECT_EQ(names, Join({c.globals, mixing}));
    EXPECT_TRUE(h->ContainerDerivesFrom(c.identity));
    EXPECT_STREQ(h->VQ_DefaultDESCRIPTION(), c.identity);
    const VQ_Type* feed = h->Child("IN_F");
    EXPECT_EQ(feed->Direction(), VQ_DIR_INLET);
    EXPECT_EQ(feed->PortKind(), 1);
    EXPECT_STREQ(feed->Description(), "Feed (Required; one or more)");
    EXPECT_STREQ(h->Child("FIN")->Description(), "Total molar flow rate of inlet streams");
    EXPECT_EQ(h->Child("NC")->Description(), nullptr);
  }
  // The feed port registers the canonical names; the role words reach the same members.
  Hosted<Fwd> h(INLETMIXERFWDFactory(), With({}, 1, {"A"}));
  VQ_QXPORT& f = h->IN_F.CONNECTION("F1");
  Texts names;
  for (const VQ_Type* t : f.Properties()) names.push_back(t->Name());
  EXPECT_EQ(names, Join({{"CONNECTED", "F", "Z", "T", "P", "H", "V", "AV", "SLIP", "AVREV", "TREV", "HREV", "ZREV"},
                          {"NCSOLIDS", "CISOLIDS", "NCSOLID", "CISOLID", "PSDCI", "PSDNC", "T_NC", "FM_NC", "ZM_NC",
                           "VM_NC", "HM_NC", "PSD_NC", "PROXANAL", "ULTANAL", "SULFANAL", "GENANAL", "T_CI", "F_CI",
                           "Z_CI", "V_CI", "H_CI", "PSD_CI", "CAUSR1", "CAUSR2", "CAUSR3", "CAUSR4", "CAUSR5", "CAUSRA",
                           "CAUSRB", "CAUSRC", "CAUSRD", "CAUSRE"}}));
  const std::pair<const VQ_Type*, const VQ_Type*> aliases[] = {
      {&f.flow(), &f.F},     {&f.z(), &f.Z},         {&f.pres(), &f.P},       {&f.enth(), &f.H},
      {&f.avrev(), &f.AVREV}, {&f.temprev(), &f.TREV}, {&f.enthrev(), &f.HREV}, {&f.zrev(), &f.ZREV}};
  for (const auto& [alias, canonical] : aliases) EXPECT_EQ(alias, canonical) << canonical->Name();
  EXPECT_EQ(f.ZREV("A").Path(), "IN_F.CONNECTION(F1).ZREV(A)");
}

// Names in order, the groups they lie in, the distinct indices, the non-zeros and the blocks, over
// none, one and two feeds of two components: counting and building agree in every case.
TEST_F(InletMixer, ForwardFlowEquationsFollowTheFeedsAndThePressureRule) {
  struct Case {
    int feeds;
    bool driven;
    Texts names;
  };
  const Case cases[] = {
      {0, false, Eqns({1, 3, 4, 3, 4, 6, 7, 9})}, {0, true, Eqns({1, 3, 4, 3, 4, 6, 7})},
      {1, false, Eqns({1, 2, 2, 5, 9})},          {1, true, Eqns({1, 2, 2, 5, 8})},
      {2, false, Eqns({1, 3, 4, 3, 4, 6, 7, 9})}, {2, true, Eqns({1, 3, 4, 3, 4, 6, 7, 8, 8})},
  };
  const std::map<std::string, int> groups = {{"VQ_Eqn1", 1}, {"VQ_Eqn2", 2}, {"VQ_Eqn3", 2}, {"VQ_Eqn4", 2},
                                             {"VQ_Eqn5", 3}, {"VQ_Eqn6", 3}, {"VQ_Eqn7", 3}, {"VQ_Eqn8", 4},
                                             {"VQ_Eqn9", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.feeds) + " feeds, PDRIVEN " + Flag(c.driven));
    Hosted<Fwd> h(INLETMIXERFWDFactory(), With({{"GLOBALPDRIVEN", Flag(c.driven)}}, c.feeds));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltNames(*h), c.names);
    ExpectGroups(*h, h->GroupBase(), groups);
    EXPECT_EQ(h.top().counted, 2 + 2 + (c.driven ? c.feeds : 1));
    EXPECT_EQ(DistinctIndices(*h), h.top().counted);
    EXPECT_EQ(h.top().counted, h.top().built);
    EXPECT_EQ(h->m_nonZeroTotal, MixingNonZeros(c.feeds, 2) + PressureNonZeros(c.feeds, c.driven));
    EXPECT_EQ(Labels(*h), (c.feeds == 1 ? Texts{} : Texts{"VQ_If2", "VQ_If2", "VQ_If4"}));
    EXPECT_EQ(h->NC.v(), c.feeds);
    EXPECT_EQ(h->PDRIVEN.v(), c.driven);
  }
}

// The twin: reverse flow in a pressure-driven model ties the feed pressures only; otherwise the
// same mixing in one group and the pressure rule under its three names.
TEST_F(InletMixer, ReverseFlowTwinMixesUnlessReverseFlowIsPressureDriven) {
  struct Case {
    int feeds;
    bool driven, reverse;
    Texts names;
  };
  const Case cases[] = {
      {0, false, false, Eqns({1, 3, 4, 3, 4, 6, 7, 10})}, {0, true, false, Eqns({1, 3, 4, 3, 4, 6, 7})},
      {0, false, true, Eqns({1, 3, 4, 3, 4, 6, 7, 10})},  {0, true, true, {}},
      {1, false, false, Eqns({1, 2, 2, 5, 10})},          {1, true, false, Eqns({1, 2, 2, 5, 9})},
      {1, false, true, Eqns({1, 2, 2, 5, 10})},           {1, true, true, Eqns({8})},
      {2, false, false, Eqns({1, 3, 4, 3, 4, 6, 7, 10})}, {2, true, false, Eqns({1, 3, 4, 3, 4, 6, 7, 9, 9})},
      {2, false, true, Eqns({1, 3, 4, 3, 4, 6, 7, 10})},  {2, true, true, Eqns({8, 8})},
  };
  std::map<std::string, int> groups = {{"VQ_Eqn8", 2}, {"VQ_Eqn9", 2}, {"VQ_Eqn10", 2}};
  for (int n = 1; n <= 7; ++n) groups["VQ_Eqn" + std::to_string(n)] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.feeds) + " feeds, PDRIVEN " + Flag(c.driven) + ", RFLOW " + Flag(c.reverse));
    Hosted<Twin> h(INLETMIXERFactory(),
                   With({{"GLOBALPDRIVEN", Flag(c.driven)}, {"GLOBALRFLOW", Flag(c.reverse)}}, c.feeds));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(BuiltNames(*h), c.names);
    ExpectGroups(*h, h->GroupBase(), groups);
    const bool rev = c.driven && c.reverse;
    EXPECT_EQ(h.top().counted, rev ? c.feeds : 2 + 2 + (c.driven ? c.feeds : 1));
    EXPECT_EQ(DistinctIndices(*h), h.top().counted);
    EXPECT_EQ(h.top().counted, h.top().built);
    EXPECT_EQ(h->m_nonZeroTotal, (rev ? 0 : MixingNonZeros(c.feeds, 2)) + PressureNonZeros(c.feeds, c.driven));
    EXPECT_EQ(Labels(*h), (rev || c.feeds == 1 ? Texts{} : Texts{"VQ_If3", "VQ_If3", "VQ_If5"}));
  }
}

// The streams of the equations, over two feeds, one feed and none (empty lists).
TEST_F(InletMixer, StreamsAreTheMixingFormulasWithTheirListsInFeedOrder) {
  Hosted<Fwd> two(INLETMIXERFWDFactory(), With({}, 2, {"A"}));
  ASSERT_EQ(two.Problems(), Texts{});
  Fwd& m = *two;
  VQ_QXPORT &f1 = m.IN_F.CONNECTION("F1"), &f2 = m.IN_F.CONNECTION("F2");
  VQ_VarParam& eps = *m.EPS;
  const std::map<std::string, std::vector<T>> golden = {
      {"VQ_Eqn1", {Op(20), Var(m.FIN), Op(44), Var(f1.F), Var(f2.F), Op(0)}},
      {"VQ_Eqn3", {Op(20), Op(21), Var(m.FIN), Var(m.ZIN("A")), Op(44), Op(21), Var(f1.F), Var(f1.Z("A")), Op(21),
                   Var(f2.F), Var(f2.Z("A")), Op(0)}},
      {"VQ_Eqn4", {Op(20), Op(21), Var(m.NC), Var(m.ZIN("A")), Op(44), Var(f1.Z("A")), Var(f2.Z("A")), Op(0)}},
      {"VQ_Eqn6", {Op(20), Op(21), Var(m.FIN), Var(m.HIN), Op(44), Op(21), Var(f1.F), Var(f1.H), Op(21), Var(f2.F),
                   Var(f2.H), Op(0)}},
      {"VQ_Eqn7", {Op(20), Op(21), Var(m.NC), Var(m.HIN), Op(44), Var(f1.H), Var(f2.H), Op(0)}},
      {"VQ_Eqn9", {Op(20), Var(m.PIN), Op(47), Var(f1.P), Var(f2.P), Op(0)}}};
  for (const auto& [name, tokens] : golden) {
    const VQ_RecordedEquation* e = FindEquation(m, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(Tokens(m, e->begin, e->end), tokens) << name;
  }
  // Each block: both branches on one index, the condition FIN >[9] EPS, counted and built twice.
  ASSERT_EQ(m.Conditionals().size(), 2u);
  for (const VQ_RecordedConditional& c : m.Conditionals()) {
    EXPECT_EQ(c.level, 1);
    EXPECT_EQ(Tokens(m, c.begin, c.end), (std::vector<T>{Op(9), Var(m.FIN), Var(eps)}));
  }
  EXPECT_EQ(FindEquation(m, "VQ_Eqn3")->equation->Index(), FindEquation(m, "VQ_Eqn4")->equation->Index());
  EXPECT_EQ(FindEquation(m, "VQ_Eqn6")->equation->Index(), FindEquation(m, "VQ_Eqn7")->equation->Index());
  EXPECT_EQ(m.CountedConditionals(), 4);
  EXPECT_EQ(m.BuiltConditionals(), 4);

  Hosted<Fwd> one(INLETMIXERFWDFactory(), With({{"GLOBALPDRIVEN", "true"}}, 1, {"A"}));
  ASSERT_EQ(one.Problems(), Texts{});
  ExpectFormulas(*one, {{"VQ_Eqn2", "ZIN(\"A\") = IN_F.CONNECTION(\"F1\").Z(\"A\")"},
                        {"VQ_Eqn5", "HIN = IN_F.CONNECTION(\"F1\").H"},
                        {"VQ_Eqn8", "IN_F.CONNECTION(\"F1\").P = PIN"}});

  Hosted<Fwd> none(INLETMIXERFWDFactory(), With({{"GLOBALPDRIVEN", "false"}}, 0, {"A"}));
  ASSERT_EQ(none.Problems(), Texts{});
  Fwd& z = *none;
  const std::map<std::string, std::vector<T>> empty = {
      {"VQ_Eqn1", {Op(20), Var(z.FIN), Op(44), Op(0)}},
      {"VQ_Eqn3", {Op(20), Op(21), Var(z.FIN), Var(z.ZIN("A")), Op(44), Op(0)}},
      {"VQ_Eqn4", {Op(20), Op(21), Var(z.NC), Var(z.ZIN("A")), Op(44), Op(0)}},
      {"VQ_Eqn9", {Op(20), Var(z.PIN), Op(47), Op(0)}}};
  for (const auto& [name, tokens] : empty) {
    const VQ_RecordedEquation* e = FindEquation(z, name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(Tokens(z, e->begin, e->end), tokens) << name;
  }
  EXPECT_EQ(z.NC.v(), 0);

  // The twin's lowest-pressure rule under its own name.
  Hosted<Twin> twin(INLETMIXERFactory(), With({{"GLOBALPDRIVEN", "false"}}, 2, {"A"}));
  ASSERT_EQ(twin.Problems(), Texts{});
  const VQ_RecordedEquation* low = FindEquation(*twin, "VQ_Eqn10");
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(Tokens(*twin, low->begin, low->end),
            (std::vector<T>{Op(20), Var(twin->PIN), Op(47), Var(twin->IN_F.CONNECTION("F1").P),
                            Var(twin->IN_F.CONNECTION("F2").P), Op(0)}));
}

// A container taken over by the host after its feeds were made with their own component lists,
// with the records of its assignment rounds.
struct OwnLists {
  Texts records;
  std::unique_ptr<Hosted<Fwd>> host;
  explicit OwnLists(const std::vector<std::pair<const char*, Texts>>& feeds) {
    Fwd* m = static_cast<Fwd*>(INLETMIXERFWDFactory());
    for (const auto& [name, list] : feeds) {
      m->IN_F.Connect(name);
      m->IN_F.CONNECTION(name).ComponentList().SetComponents(list);
    }
    vq_runtime::SetLogging(true);
    vq_runtime::Log().clear();
    host = std::make_unique<Hosted<Fwd>>(m, Options({}, {"A", "B"}));
    for (const auto& r : vq_runtime::Log()) records.push_back(RecordText(r));
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
  }
};

// Assignments 5 to 8 fix every feed's reverse-flow state, one loop each, 8 over the feed's own
// components; the equations take the model's components, and fail on a feed without one of them.
TEST_F(InletMixer, ForwardFlowFixesEachFeedsReverseStateOverItsOwnComponents) {
  OwnLists wider({{"F1", {"A", "B"}}, {"F2", {"A", "B", "C"}}});
  EXPECT_EQ(wider.host->Problems(), Texts{});
  const std::string f1 = "IN_F.CONNECTION(F1).", f2 = "IN_F.CONNECTION(F2).";
  EXPECT_EQ(wider.records,
            (Texts{"1 EPS=1e-05", "2 GLOBALPDRIVEN=false", "3 PDRIVEN=false", "4 NC=2",
                   "5 " + f1 + "AVREV.SPEC=Fixed", "5 " + f2 + "AVREV.SPEC=Fixed", "6 " + f1 + "TREV.SPEC=Fixed",
                   "6 " + f2 + "TREV.SPEC=Fixed", "7 " + f1 + "HREV.SPEC=Fixed", "7 " + f2 + "HREV.SPEC=Fixed",
                   "8 " + f1 + "ZREV(A).SPEC=Fixed", "8 " + f1 + "ZREV(B).SPEC=Fixed", "8 " + f2 + "ZREV(A).SPEC=Fixed",
                   "8 " + f2 + "ZREV(B).SPEC=Fixed", "8 " + f2 + "ZREV(C).SPEC=Fixed"}));
  Fwd& m = **wider.host;
  EXPECT_EQ(m.IN_F.CONNECTION("F2").ZREV("C").SPEC().v(), VQ_SPEC_FIXED);
  EXPECT_EQ(BuiltNames(m), Eqns({1, 3, 4, 3, 4, 6, 7, 9}));  // A and B only
  for (const auto& e : m.Equations())
    for (std::size_t k = e.begin; k < e.end; ++k)
      if (m.Tokens()[k].kind == VQ_Token::Var) {
        EXPECT_EQ(static_cast<const VQ_VarParam*>(m.Tokens()[k].p)->Path().find("Z(C)"), std::string::npos);
      }

  OwnLists narrower({{"F1", {"A", "B"}}, {"F2", {"A"}}});
  EXPECT_EQ(narrower.records.back(), "8 " + f2 + "ZREV(A).SPEC=Fixed");
  EXPECT_EQ(narrower.host->top().counted, -1);
  EXPECT_EQ(narrower.host->top().built, -1);
  EXPECT_TRUE(ErrorMentions(**narrower.host, f2 + "Z(B)")) << narrower.host->Problems().front();
}

// Assignments 6 to 9 of the twin: per feed TREV, HREV, AVREV, then ZREV over the model's
// components (a feed without one of them has nothing to fix there), each only where matched, and
// none at all under reverse flow in a driven model.
TEST_F(InletMixer, ReverseFlowTwinFixesMatchedReverseStateUnlessReverseFlowIsDriven) {
  struct Case {
    bool driven, reverse;
  };
  const std::string f1 = "IN_F.CONNECTION(F1).", f2 = "IN_F.CONNECTION(F2).";
  const Texts fixed = {"6 " + f1 + "TREV.SPEC=Fixed", "9 " + f1 + "ZREV(B).SPEC=Fixed", "7 " + f2 + "HREV.SPEC=Fixed",
                       "8 " + f2 + "AVREV.SPEC=Fixed", "9 " + f2 + "ZREV(A).SPEC=Fixed"};
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE("PDRIVEN " + Flag(c.driven) + ", RFLOW " + Flag(c.reverse));
    FactoryMade<Twin, INLETMIXERFactory> made;
    Twin& m = *made;
    m.ComponentList().SetComponents({"A", "B"});
    for (const auto& [name, list] : {std::pair<const char*, Texts>{"F1", {"A", "B"}}, {"F2", {"A"}}}) {
      m.IN_F.Connect(name);
      m.IN_F.CONNECTION(name).ComponentList().SetComponents(list);
      m.IN_F.CONNECTION(name).SetDims();
    }
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value on(true, 0u), driven(c.driven, 0u), reverse(c.reverse, 0u);
      (*m.GLOBALPDRIVEN).VALUE().Assign(&driven);
      (*m.GLOBALRFLOW).VALUE().Assign(&reverse);
      for (VQ_REALVARIABLE* v : {static_cast<VQ_REALVARIABLE*>(&m.IN_F.CONNECTION("F1").TREV),
                                 static_cast<VQ_REALVARIABLE*>(&m.IN_F.CONNECTION("F1").ZREV("B")),
                                 static_cast<VQ_REALVARIABLE*>(&m.IN_F.CONNECTION("F2").HREV),
                                 static_cast<VQ_REALVARIABLE*>(&m.IN_F.CONNECTION("F2").AVREV),
                                 static_cast<VQ_REALVARIABLE*>(&m.IN_F.CONNECTION("F2").ZREV("A"))})
        v->ISMATCHED().Assign(&on);
    }
    m.SetDims();
    const Texts records = OwnRound(m, 1, 9);
    EXPECT_EQ(Texts(records.begin(), records.begin() + 5),
              (Texts{"1 EPS=1e-05", "2 GLOBALPDRIVEN=false refused", "3 GLOBALRFLOW=false refused",
                     "4 PDRIVEN=" + Flag(c.driven), "5 NC=2"}));
    EXPECT_EQ(Texts(records.begin() + 5, records.end()), c.driven && c.reverse ? Texts{} : fixed);
    EXPECT_NE(m.IN_F.CONNECTION("F1").HREV.SPEC().v(), VQ_SPEC_FIXED);
  }
}

// The globals the user sets stand against the mixers' own false: through the driver, PDRIVEN
// follows GLOBALPDRIVEN and the twin reaches reverse flow.
TEST_F(InletMixer, TheUsersGlobalsStandThroughTheDriver) {
  struct Case {
    const char* args;
    Texts names;
    bool driven;
  };
  const std::string feeds = " --components A,B --connect 'IN_F(F1)' --connect 'IN_F(F2)'";
  const Case cases[] = {
      {"INLETMIXERFWD --set GLOBALPDRIVEN=true", Eqns({1, 3, 4, 3, 4, 6, 7, 8, 8}), true},
      {"INLETMIXERFWD", Eqns({1, 3, 4, 3, 4, 6, 7, 9}), false},
      {"INLETMIXER --set GLOBALPDRIVEN=true --set GLOBALRFLOW=true", Eqns({8, 8}), true},
      {"INLETMIXER --set GLOBALRFLOW=true", Eqns({1, 3, 4, 3, 4, 6, 7, 10}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const DriverRun r = Driver(c.args + feeds + " --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    Texts names;
    for (const auto& e : j["equations"]) names.push_back(e["name"]);
    EXPECT_EQ(names, c.names);
    for (const auto& r : j["assignments"]) {
      if (r["target"] == "PDRIVEN") {
        EXPECT_EQ(r["value"], Flag(c.driven));
      }
      // The mixer's own false is not taken where the user set the global.
      if (r["model"] == "" && (r["target"] == "GLOBALPDRIVEN" || r["target"] == "GLOBALRFLOW")) {
        EXPECT_EQ(r["accepted"], std::string(c.args).find(r["target"].get<std::string>() + "=") == std::string::npos);
      }
    }
  }
}

// The exported lists on current values: sums from 0 in feed order, the lowest pressure from the
// largest double, and a position's exact test; over no feed the sums are 0 and the minimum its start.
TEST_F(InletMixer, ListsOnCurrentValuesGiveTheSumsAndTheLowestPressure) {
  const Pairs values = {{"IN_F.CONNECTION(F1).F", "2"},      {"IN_F.CONNECTION(F2).F", "3"},
                        {"IN_F.CONNECTION(F1).Z(A)", "0.25"}, {"IN_F.CONNECTION(F2).Z(A)", "0.5"},
                        {"IN_F.CONNECTION(F1).H", "-4"},     {"IN_F.CONNECTION(F2).H", "10"},
                        {"IN_F.CONNECTION(F1).P", "3.5"},    {"IN_F.CONNECTION(F2).P", "1.25"}};
  constexpr double kStart = std::numeric_limits<double>::max();
  struct Lists {
    double flow, componentFlow, fraction, heat, enthalpy;
    double lowest, atZero, atOne, atOneOther, past, below;
  };
  auto fwd = [](Fwd& m) {
    VQ_StringSetIter a(m.ComponentList().Components().v());
    a.Next();
    return Lists{m.Sigma239866528(), m.Sigma239679696(a),   m.Sigma239867776(a),  m.Sigma239680456(),
                 m.Sigma239869152(), m.Min239868448(-1, 0), m.Min239868448(0, 3.5), m.Min239868448(1, 1.25),
                 m.Min239868448(1, 1.2500000000000002), m.Min239868448(2, 1.25), m.Min239868448(-2, 1.25)};
  };
  auto twin = [](Twin& m) {
    VQ_StringSetIter a(m.ComponentList().Components().v());
    a.Next();
    return Lists{m.Sigma239863776(), m.Sigma239677176(a),   m.Sigma239865088(a),  m.Sigma239678456(),
                 m.Sigma239865600(), m.Min239865376(-1, 0), m.Min239865376(0, 3.5), m.Min239865376(1, 1.25),
                 m.Min239865376(1, 1.2500000000000002), m.Min239865376(2, 1.25), m.Min239865376(-2, 1.25)};
  };
  auto expect = [&](const Lists& l, int feeds) {
    const bool two = feeds == 2;
    EXPECT_EQ(l.flow, two ? 5.0 : 0.0);
    EXPECT_EQ(l.componentFlow, two ? 2.0 : 0.0);  // 2 * 0.25 + 3 * 0.5
    EXPECT_EQ(l.fraction, two ? 0.75 : 0.0);
    EXPECT_EQ(l.heat, two ? 22.0 : 0.0);  // 2 * -4 + 3 * 10
    EXPECT_EQ(l.enthalpy, two ? 6.0 : 0.0);
    EXPECT_EQ(l.lowest, two ? 1.25 : kStart);
    EXPECT_EQ(l.atZero, two ? 1.0 : kStart);
    EXPECT_EQ(l.atOne, two ? 1.0 : kStart);
    EXPECT_EQ(l.atOneOther, two ? 0.0 : kStart);
    EXPECT_EQ(l.past, kStart);
    EXPECT_EQ(l.below, kStart);
  };
  for (int feeds : {2, 0}) {
    SCOPED_TRACE(std::to_string(feeds) + " feeds");
    const Pairs sets = feeds ? values : Pairs{};
    Hosted<Fwd> f(INLETMIXERFWDFactory(), With(sets, feeds));
    ASSERT_EQ(f.Problems(), Texts{});
    expect(fwd(*f), feeds);
    Hosted<Twin> t(INLETMIXERFactory(), With(sets, feeds));
    ASSERT_EQ(t.Problems(), Texts{});
    expect(twin(*t), feeds);
  }
}

// A container over the forward-flow mixer: its members after the nine, its assignments numbered
// from 1 with the mixer's a step lower, its group base read after the mixer counted, whatever the
// mixer emitted, and its first equation "VQ_Eqn10".
TEST_F(InletMixer, ADerivedContainerComesAfterTheMixerInEveryOperation) {
  {
    FactoryMade<VQ_FIXMIXED, FIXMIXEDFactory> made;
    VQ_FIXMIXED& d = *made;
    Texts names;
    for (const VQ_Type* t : d.Properties()) names.push_back(t->Name());
    EXPECT_EQ(names, (Texts{"EPS", "GLOBALPDRIVEN", "NC", "PDRIVEN", "FIN", "ZIN", "HIN", "PIN", "IN_F", "M", "T"}));
    EXPECT_TRUE(d.ContainerDerivesFrom("Model INLETMIXERFWD\tV8.8"));
    d.SetDims();
    vq_runtime::SetLogging(true);
    vq_runtime::Log().clear();
    vq_runtime::BeginRound();
    d.ExecuteAssignments(7, 3);
    std::vector<std::string> numbered;
    for (const auto& r : vq_runtime::Log())
      numbered.push_back(std::to_string(r.n) + "/" + std::to_string(r.a) + "/" + std::to_string(r.b) + " " + r.target);
    vq_runtime::SetLogging(false);
    vq_runtime::Log().clear();
    EXPECT_EQ(numbered, (Texts{"1/6/3 EPS", "2/6/3 GLOBALPDRIVEN", "3/6/3 PDRIVEN", "4/6/3 NC", "1/7/3 M", "2/7/3 T"}));
  }
  struct Case {
    int feeds;
    bool driven;
    int mixerGroups;  // the last group the mixer announced, from its base
    int mixerEquations;
  };
  for (const Case c : {Case{1, false, 4, 4}, Case{2, true, 4, 5}, Case{0, true, 3, 3}}) {
    SCOPED_TRACE(std::to_string(c.feeds) + " feeds, PDRIVEN " + Flag(c.driven));
    Hosted<VQ_FIXMIXED> h(FIXMIXEDFactory(), With({{"GLOBALPDRIVEN", Flag(c.driven)}}, c.feeds, {"A"}));
    ASSERT_EQ(h.Problems(), Texts{});
    const VQ_FIXMIXED& d = *h;
    const int mixerBase = d.VQ_INLETMIXERFWD::GroupBase();
    EXPECT_EQ(d.VQ_INLETMIXERFWD::LocalEqnCount(), c.mixerEquations);
    EXPECT_EQ(d.GroupBase(), mixerBase + c.mixerGroups);
    const VQ_RecordedEquation* first = nullptr;  // the first past the mixer's
    for (const auto& e : d.Equations())
      if (!first && e.equation->Index() >= c.mixerEquations) first = &e;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->equation->Name(), "VQ_Eqn10");
    EXPECT_EQ(first->equation->Index(), c.mixerEquations);
    EXPECT_EQ(first->equation->Group(), d.GroupBase() + 1);
    EXPECT_EQ(FindEquation(d, "VQ_Eqn11")->equation->Group(), d.GroupBase() + 2);
    EXPECT_EQ(d.LocalEqnCount(), 2);
    EXPECT_EQ(h.top().counted, c.mixerEquations + 2);
    EXPECT_EQ(h.top().built, h.top().counted);
  }
}

}  // namespace inletmixer_test
}  // namespace
