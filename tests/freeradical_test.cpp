// The free-radical kinetics sub-models and the plug-flow kinetics adaptors: the gel-effect
// correlations alone, the members and records, the gel factors by category and by number, the
// one dummy structure a holder and its sub-models share, and the adaptors' branches, ties,
// procedure calls and refused option pairs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/polymer/gel_correlations.h"
#include "models/polymer/polplug.h"
#include "models/polymer/polplugpde.h"
#include "polymer_support.h"

namespace {
namespace freeradical_test {

using namespace free_radical_support;

// The gel-effect correlations alone, over terms of their own: the residual's tokens with every
// term by its name, constants by their kind.
struct GelTermsAlone {
  VQ_REALPARAMETER gf, xp, tk, p[10];
  std::map<const void*, std::string> names{{&gf, "GF"}, {&xp, "XP"}, {&tk, "TK"}};
  GelTermsAlone() {
    for (int k = 0; k < 10; ++k) names[&p[k]] = "a" + std::to_string(k + 1);
  }
  Texts Of(const Expr& e) {
    Texts out;
    for (const Tok& t : e.tokens()) {
      char real[32];
      std::snprintf(real, sizeof real, "%g", t.x);
      switch (t.kind) {
        case Tok::Op: out.push_back(std::to_string(t.i)); break;
        case Tok::Int: out.push_back("i" + std::to_string(t.i)); break;
        case Tok::Real: out.push_back(std::string("r") + real); break;
        case Tok::Var: out.push_back(names.at(t.var)); break;
        default: out.push_back("?");
      }
    }
    return out;
  }
};

TEST(GelCorrelations, BothStreamsTokenForToken) {
  GelTermsAlone t;
  vq_polymer::GelParameters::Terms terms;
  for (int k = 0; k < 10; ++k) terms[static_cast<std::size_t>(k)] = &t.p[k];
  const vq_polymer::GelParameters a(terms);
  EXPECT_EQ(t.Of(vq_polymer::GelCorrelation1(t.gf, t.xp, a)),
            (Texts{"20", "GF", "22", "a1", "19", "i1", "21", "a2", "24", "19", "r1e-05", "XP", "a3"}));
  EXPECT_EQ(t.Of(vq_polymer::GelCorrelation2(t.gf, t.xp, t.tk, a)),
            (Texts{"20", "GF", "24", "19", "r1e-05", "21", "22", "19", "a1", "21", "a2", "TK", "20", "i1", "21", "a9", "XP",
                   "36", "15", "19", "19", "21", "19", "a3", "21", "a4", "TK", "XP", "21", "19", "a5", "21", "a6", "TK", "40",
                   "XP", "21", "19", "a7", "21", "a8", "TK", "24", "XP", "i3", "a10"}));
}

// The golden streams of both correlations, as the test above states them.
const Texts kCorrelation1 = {"20", "GF", "22", "a1", "19", "i1", "21", "a2", "24", "19", "r1e-05", "XP", "a3"};
const Texts kCorrelation2 = {"20", "GF", "24", "19", "r1e-05", "21", "22", "19", "a1", "21", "a2", "TK", "20", "i1", "21",
                             "a9", "XP", "36", "15", "19", "19", "21", "19", "a3", "21", "a4", "TK", "XP", "21", "19",
                             "a5", "21", "a6", "TK", "40", "XP", "21", "19", "a7", "21", "a8", "TK", "24", "XP", "i3", "a10"};

// A golden stream over a container's own terms: names stand for the objects given.
std::vector<T> Golden(const Texts& golden, const std::map<std::string, const VQ_VarParam*>& terms) {
  std::vector<T> out;
  for (const std::string& t : golden) {
    if (t[0] == 'i') out.push_back(Int(std::stoi(t.substr(1))));
    else if (t[0] == 'r') out.push_back(Real(std::stod(t.substr(1))));
    else if (std::isdigit(static_cast<unsigned char>(t[0]))) out.push_back(Op(std::stoi(t)));
    else out.push_back(Var(*terms.at(t)));
  }
  return out;
}

// The terms of a category's (or a number's) correlation: GF there, XP, TK and the row's a1 ... a10.
template <class M, class Params, class Row>
std::map<std::string, const VQ_VarParam*> Terms(M& m, Params& params, Row row) {
  std::map<std::string, const VQ_VarParam*> t{{"GF", &m.GF(row)}, {"XP", &m.XP}, {"TK", &m.TK}};
  for (int k = 1; k <= 10; ++k) t["a" + std::to_string(k)] = &params(row, ("a" + std::to_string(k)).c_str());
  return t;
}

std::vector<T> BuiltTokens(const VQ_ModelType& m, const std::string& name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  return e ? Tokens(m, e->begin, e->end) : std::vector<T>{};
}

class FreeRadicalKinetics : public LeakGuarded {};

// The members of each container: how many, where the hidden sets and the sub-models stand, and
// which carry a description.
template <class C>
void ExpectMembers(std::size_t count, const std::vector<std::pair<int, const char*>>& places, int described) {
  C m;
  Texts names;
  int withDescription = 0;
  for (const VQ_Type* t : m.Properties()) {
    names.push_back(t->Name());
    withDescription += t->Description() != nullptr;
  }
  ASSERT_EQ(names.size(), count) << C::kClassName;
  for (const auto& [position, name] : places) EXPECT_EQ(names[static_cast<std::size_t>(position - 1)], name) << position;
  EXPECT_EQ(withDescription, described) << C::kClassName;
  for (const VQ_Type* t : m.Properties()) EXPECT_EQ(t->Direction(), VQ_DIR_NONE) << t->Name();
}

TEST_F(FreeRadicalKinetics, RegistersTheMembersHiddenSetsBeforeTheirArrays) {
  ExpectMembers<VQ_FREERADICAL>(23, {{1, "T_MAX"}, {3, "ATTS"}, {13, "T"}, {14, "FR"}, {20, "RATES"}, {21, "GF"}, {22, "TK"}, {23, "FRM"}}, 3);
  ExpectMembers<VQ_FREERADICAL2>(24, {{14, "FR"}, {21, "TK"}, {22, "VQ_GF_SET1"}, {23, "GF"}, {24, "FRM"}}, 2);
  ExpectMembers<VQ_POLPLUG>(44, {{8, "MWSEGS"}, {36, "VL"}, {40, "OPENFR"}, {41, "VQ_ZN_SET1"}, {42, "ZN"}, {43, "VQ_FR_SET1"}, {44, "FR"}}, 8);
  ExpectMembers<VQ_POLPLUGPDE>(42, {{8, "POLKINETICS"}, {35, "RHOL"}, {38, "OPENFR"}, {39, "VQ_ZN_SET1"}, {40, "ZN"}, {41, "VQ_FR_SET1"}, {42, "FR"}}, 7);
  VQ_FREERADICAL m;
  EXPECT_STREQ(m.Child("GF")->Description(), "Gel effect factor");
  EXPECT_STREQ(m.Child("T_MIN")->Description(), "Temperature lower limit (C)");
  VQ_POLPLUG p;
  EXPECT_STREQ(p.Child("RATEPOL")->Description(), "Polymer rates of reactions");
  EXPECT_STREQ(p.Child("VL")->Description(), "Liquid volume");
  EXPECT_STREQ(VQ_FREERADICAL2::VQ_ContainerId(), "Model FREERADICAL2\tV8.8");
  EXPECT_STREQ(VQ_POLPLUGPDE::VQ_ContainerId(), "Model POLPLUGPDE\tV8.8");
  EXPECT_TRUE(p.ContainerDerivesFrom("model polplug\tv8.8"));
  EXPECT_FALSE(p.ContainerDerivesFrom("Model POLPLUGPDE\tV8.8"));
}

// The records of the last round, numbered as the container makes them, with the passes of the
// index-set block; TK's bounds from the limits in double precision, the lower not exactly 20.
TEST_F(FreeRadicalKinetics, RecordsValuesBoundsPassesAndTheStructureName) {
  const auto one = RecordsByNumber<VQ_FREERADICAL>(Options({{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}}), 9);
  const std::pair<int, std::string> first[] = {{1, "1 T_MAX=9726.85"}, {2, "2 T_MIN=-253.15"}, {3, "3 TAU=0.0001"},
                                               {4, "4 TAU.SCALE=0.0001"}, {5, "5 BETA=0.0001"}, {6, "6 BETA.SCALE=0.0001"},
                                               {7, "7 TK.UPPER=10000"}, {9, "9 FRM.FR="}};
  for (const auto& [n, text] : first) {
    ASSERT_EQ(one.count(n), 1u) << n;
    EXPECT_EQ(one.at(n), Texts{text}) << n;
  }
  ASSERT_EQ(one.count(8), 1u);
  EXPECT_EQ(one.at(8).front().rfind("8 TK.LOWER=19.99999999", 0), 0u) << one.at(8).front();
  Hosted<VQ_FREERADICAL> h(Options({{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}}));
  EXPECT_EQ(h->TK.UPPER().v(), 9726.85 + 273.15);
  EXPECT_EQ(h->TK.LOWER().v(), -253.15 + 273.15);
  EXPECT_NE(h->TK.LOWER().v(), 20.0);

  const auto two = RecordsByNumber<VQ_FREERADICAL2>(Options({{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}, {"FR.NGEL", "2"}}), 10);
  EXPECT_EQ(two.at(3), (Texts{"3 VQ_GF_SET1.SET/0=0,1,2", "3 VQ_GF_SET1.SET/1=0,1,2"}));
  EXPECT_EQ(two.at(4), Texts{"4 TAU=0.0001"});
  EXPECT_EQ(two.at(8), Texts{"8 TK.UPPER=10000"});
  EXPECT_EQ(two.at(10), Texts{"10 FRM.FR="});

  const auto plug = RecordsByNumber<VQ_POLPLUG>(
      Options({{"ATTS", "SFLOW,ZMOM"}, {"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"}}, {"A", "B", "C", "D"}), 9);
  EXPECT_EQ(plug.at(3), (Texts{"3 VQ_ZN_SET1.SET/0=", "3 VQ_ZN_SET1.SET/1="}));
  EXPECT_EQ(plug.at(4), (Texts{"4 VQ_FR_SET1.SET/0=1", "4 VQ_FR_SET1.SET/1=1"}));
  EXPECT_EQ(plug.at(5), Texts{"5 T.UPPER=9726.85"});
  EXPECT_EQ(plug.at(6), Texts{"6 T.LOWER=-253.15"});
  EXPECT_EQ(plug.at(7), (Texts{"7 Z(A)=0.25", "7 Z(B)=0.25", "7 Z(C)=0.25", "7 Z(D)=0.25"}));
  EXPECT_EQ(plug.count(8), 0u);
  EXPECT_EQ(plug.at(9), Texts{"9 FR(1).FR="});
  // No components: no record 7 and no division.
  EXPECT_EQ(RecordsByNumber<VQ_POLPLUGPDE>(Options({{"POLMETHOD", "Procedure"}}), 9).count(7), 0u);
}

// A structure reference that names no instance: the holder, the sub-model it hands its name to
// and the mechanism below read the one dummy, which the host drives once; values given to it
// reach the mechanism. A named instance is handed down by its name.
TEST_F(FreeRadicalKinetics, HolderAndSubModelsReadOneDummyOrTheNamedInstance) {
  {
    Hosted<VQ_FREERADICAL> h(Options({{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}, {"FR.GELEFFECT(PROPAGATION)", "Yes"}}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(&*h->FRM.FR, &*h->FR);
    EXPECT_TRUE(InSet("PROPAGATION", (*h->FRM.FR).GELSET.v()));
    std::vector<VQ_Type*> children;
    h->FRM.FR.Children(children);
    EXPECT_TRUE(children.empty());  // the holder's reference drives the dummy
    h->FR.Children(children);
    EXPECT_EQ(children.size(), 1u);
  }
  {
    Hosted<VQ_POLPLUGPDE> h(Options({{"ATTS", "SFLOW,ZMOM"}, {"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"}, {"OPENFR.NGEL", "1"}}));
    EXPECT_EQ(h.Problems(), Texts{});
    VQ_FREERADICAL2& fr = h->FR(1);
    EXPECT_EQ(&*fr.FR, &*h->OPENFR);
    EXPECT_EQ(&*fr.FRM.FR, &*h->OPENFR);
    EXPECT_EQ(fr.VQ_GF_SET1.v().Display(), "0,1");
  }
  {
    vq_runtime::RegisterStructure("FR1", *new VQ_FRGLOBAL(true));
    Hosted<VQ_POLPLUG> h(Options({{"OPENFR", "FR1"}, {"ATTS", "SFLOW,ZMOM"}, {"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"}}));
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_STREQ(h->FR(1).FR.v(), "FR1");
    EXPECT_STREQ(h->FR(1).FRM.FR.v(), "FR1");
    EXPECT_EQ(&*h->FR(1).FRM.FR, vq_runtime::FindStructure("FR1"));
  }
}

// The gel factors by category: counts by the formula over the categories off, hidden and on each
// correlation, their groups, and the streams token for token over the category's parameters.
TEST_F(FreeRadicalKinetics, CountsAndBuildsTheGelFactorsByCategory) {
  struct Case {
    Sets sets;
    int off, hidden, first, second;
  } const cases[] = {
      {{}, 8, 0, 0, 0},
      {{{"FR.GELEFFECT(PROPAGATION)", "Yes"}}, 7, 0, 0, 1},
      {{{"FR.GELEFFECT(PROPAGATION)", "Hide"}, {"FR.GELCORR(PROPAGATION)", "Correlation 1"}}, 7, 1, 0, 0},
      {{{"FR.GELEFFECT(PROPAGATION)", "hide"}, {"FR.GELEFFECT(TERMINATION)", "Yes"},
        {"FR.GELCORR(TERMINATION)", "correlation 1"}}, 6, 1, 1, 0},
      {{{"FR.GELEFFECT(PROPAGATION)", "Yes"}, {"FR.GELCORR(PROPAGATION)", "User Correlation"}}, 7, 0, 0, 0},
      {{{"FR.GELEFFECT(CHAT-MON)", "Yes"}, {"FR.GELCORR(CHAT-MON)", "Correlation 1"}, {"FR.GELEFFECT(INITIATION)", "Yes"},
        {"FR.GELEFFECT(INIT-EFF)", "Yes"}, {"FR.GELCORR(INIT-EFF)", "User Correlation"}}, 5, 0, 1, 1},
  };
  for (const Case& c : cases) {
    Sets sets = c.sets;
    sets.push_back({"ATTS", "SFLOW,ZMOM"});
    sets.push_back({"FRM.POLYATTSEL", "SFLOW,ZMOM"});
    Hosted<VQ_FREERADICAL> h(Options(sets));
    ASSERT_EQ(h.Problems(), Texts{}) << ::testing::PrintToString(c.sets);
    const VQ_FREERADICAL& m = *h;
    EXPECT_EQ(m.LocalEqnCount(), 1 + c.off + c.hidden + c.first + c.second) << ::testing::PrintToString(c.sets);
    EXPECT_EQ(m.LocalNZCount(), 2 + c.off + c.hidden + 5 * c.first + 19 * c.second) << ::testing::PrintToString(c.sets);
    const auto groups = CountedByGroup(m);
    EXPECT_EQ(groups.at(1), std::vector<int>{2});
    EXPECT_EQ(groups.count(2) ? groups.at(2).size() : 0u, static_cast<std::size_t>(c.off));
    EXPECT_EQ(groups.count(3) ? groups.at(3).size() : 0u, static_cast<std::size_t>(c.hidden + c.first + c.second));
    EXPECT_EQ(TimesBuilt(m, "VQ_Eqn3"), c.hidden);
    EXPECT_EQ(TimesBuilt(m, "VQ_Eqn4"), c.first);
    EXPECT_EQ(TimesBuilt(m, "VQ_Eqn5"), c.second);
  }
  Hosted<VQ_FREERADICAL> h(Options({{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}, {"FR.GELEFFECT(PROPAGATION)", "Yes"},
                                    {"FR.GELCORR(PROPAGATION)", "Correlation 1"}, {"FR.GELEFFECT(TERMINATION)", "Yes"}}));
  VQ_FREERADICAL& m = *h;
  VQ_FRGLOBAL& fr = *m.FR;
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn1"), (std::vector<T>{Op(20), Var(m.TK), Op(19), Real(273.15), Var(*m.T)}));
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn2"), (std::vector<T>{Op(19), Real(-1.0), Var(m.GF("CHAT-AGENT"))}));
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn4"), Golden(kCorrelation1, Terms(m, fr.GELPARAMS, "PROPAGATION")));
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn5"), Golden(kCorrelation2, Terms(m, fr.GELPARAMS, "TERMINATION")));
}

// The gel factors by number: GF(0) always, fixed by VQ_Eqn2; every number hidden by the one
// switch, or its correlation by type; the streams over the number's parameters.
TEST_F(FreeRadicalKinetics, CountsAndBuildsTheGelFactorsByNumber) {
  struct Case {
    Sets sets;
    int hidden, first, second;
  } const cases[] = {
      {{{"FR.NGEL", "0"}}, 0, 0, 0},
      {{{"FR.NGEL", "2"}, {"FR.GELEFFECTS", "no"}, {"FR.GELCORRELATION(1)", "Correlation 1"}}, 2, 0, 0},
      {{{"FR.NGEL", "3"}, {"FR.GELCORRELATION(1)", "Correlation 1"}, {"FR.GELCORRELATION(3)", "User Correlation"}}, 0, 1, 1},
  };
  for (const Case& c : cases) {
    Sets sets = c.sets;
    sets.push_back({"ATTS", "SFLOW,ZMOM"});
    sets.push_back({"FRM.POLYATTSEL", "SFLOW,ZMOM"});
    Hosted<VQ_FREERADICAL2> h(Options(sets));
    ASSERT_EQ(h.Problems(), Texts{}) << ::testing::PrintToString(c.sets);
    const VQ_FREERADICAL2& m = *h;
    EXPECT_EQ(m.LocalEqnCount(), 2 + c.hidden + c.first + c.second);
    EXPECT_EQ(m.LocalNZCount(), 3 + c.hidden + 5 * c.first + 19 * c.second);
    EXPECT_EQ(CountedByGroup(m).at(2), std::vector<int>{1});
    EXPECT_EQ(TimesBuilt(m, "VQ_Eqn3"), c.hidden);
  }
  Hosted<VQ_FREERADICAL2> h(Options({{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}, {"FR.NGEL", "2"}, {"FR.GELCORRELATION(2)", "Correlation 1"}}));
  VQ_FREERADICAL2& m = *h;
  VQ_FRGLOBAL2& fr = *m.FR;
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn2"), (std::vector<T>{Op(19), Real(-1.0), Var(m.GF(0))}));
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn5"), Golden(kCorrelation2, Terms(m, fr.GELPARAMETERS, 1)));
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn4"), Golden(kCorrelation1, Terms(m, fr.GELPARAMETERS, 2)));
}

// The names of a model's own built equations, each once, in order.
Texts StatementsBuilt(const VQ_ModelType& m) {
  Texts out;
  for (const auto& e : m.Equations())
    if (out.empty() || out.back() != e.equation->Name()) out.push_back(e.equation->Name());
  return out;
}

// Every option pair, in any letter case: the sizes of the sub-model arrays and the statements
// built (no "VQ_Eqn6" without a polymer), for both adaptors; the refused pairs fail both passes
// naming the missing element.
template <class M>
void ExpectOptionPairs() {
  struct Case {
    const char *kinetics, *method, *sites, *catatts, *polymer;
    int zn, fr;
    Texts statements;
    const char* error;
  } const cases[] = {
      {"Free-Radical", "Equation", "", "", "POL", 0, 1, {"VQ_Eqn1", "VQ_Eqn5", "VQ_Eqn6", "VQ_Eqn7", "VQ_Eqn8"}, nullptr},
      {"FREE-RADICAL", "equation", "1", "", "", 0, 1, {"VQ_Eqn1", "VQ_Eqn5", "VQ_Eqn7", "VQ_Eqn8"}, nullptr},
      {"Zeigler Natta", "Equation", "", "", "POL", 1, 0, {"VQ_Eqn1", "VQ_Eqn9", "VQ_Eqn10"}, nullptr},
      {"zeigler natta", "EQUATION", "", "CPSFLOW", "POL", 1, 0, {"VQ_Eqn1", "VQ_Eqn9", "VQ_Eqn10"}, nullptr},
      {"Free-Radical", "Procedure", "", "CPSFLOW", "POL", 0, 0, {"VQ_Eqn1", "VQ_Eqn2"}, nullptr},
      {"Zeigler Natta", "procedure", "1,2", "CPSFLOW", "POL", 0, 0, {"VQ_Eqn1", "VQ_Eqn3"}, nullptr},
      {"Ionic", "PROCEDURE", "1,2", "", "POL", 0, 0, {"VQ_Eqn1", "VQ_Eqn4"}, nullptr},
      {"Ionic", "Equation", "", "", "POL", 0, 0, {}, "the equations need ZN(1), which does not exist"},
  };
  for (const Case& c : cases) {
    Sets sets = {{"POLKINETICS", c.kinetics}, {"POLMETHOD", c.method}, {"ATTS", "SFLOW,ZMOM"}, {"SITES", c.sites},
                 {"CATATTS", c.catatts}, {"POLYMER", c.polymer}};
    if (c.fr) sets.push_back({"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"});
    Hosted<M> h(Options(sets, {"A", "POL"}));
    const std::string label = std::string(M::kClassName) + " " + c.kinetics + "/" + c.method;
    M& m = *h;
    EXPECT_EQ(m.ZN.Size(), c.zn) << label;
    EXPECT_EQ(m.FR.Size(), c.fr) << label;
    if (c.error) {
      EXPECT_LT(h.top().counted, 0) << label;
      EXPECT_LT(h.top().built, 0) << label;
      EXPECT_EQ(m.Errors(), (Texts{c.error, c.error})) << label;  // counting, then building
      continue;
    }
    EXPECT_EQ(h.Problems(), Texts{}) << label;
    EXPECT_EQ(StatementsBuilt(m), c.statements) << label;
    // Statement 1 in group g + 1, everything else, the procedure equations too, in g + 2.
    for (const auto& e : m.Equations())
      EXPECT_EQ(e.equation->Group() - m.GroupBase(), e.equation->Name() == std::string("VQ_Eqn1") ? 1 : 2)
          << label << " " << e.equation->Name();
  }
}

TEST_F(FreeRadicalKinetics, TakesTheBranchOfEveryOptionPairAndRefusesThoseWithoutTheirSubModel) {
  ExpectOptionPairs<VQ_POLPLUG>();
  ExpectOptionPairs<VQ_POLPLUGPDE>();
}

// Statement 1 with the liquid volume in the lumped adaptor only; the sub-model ties over the
// components both lists hold and the polymer's mass fraction.
TEST_F(FreeRadicalKinetics, TiesTheRatesAndTheFreeRadicalSubModel) {
  Hosted<VQ_POLPLUG> h(Options({{"ATTS", "SFLOW,ZMOM"}, {"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"}, {"POLYMER", "POL"}}, {"A", "POL"}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_POLPLUG& m = *h;
  VQ_FREERADICAL& fr = m.FR(1);
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn1", 1),
            (std::vector<T>{Op(20), Op(21), Var(m.RATEPOL("POL")), Var((*m.MWS)("POL")), Op(21), Var(m.RI("POL")), Var(m.VL)}));
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn6"), (std::vector<T>{Op(20), Op(21), Var(fr.XP), Var(m.MW), Op(21), Var(m.Z("POL")), Var((*m.MWS)("POL"))}));
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn7", 1), (std::vector<T>{Op(20), Var(fr.X("POL")), Var(m.Z("POL"))}));
  EXPECT_EQ(BuiltTokens(m, "VQ_Eqn8"), (std::vector<T>{Op(20), Var(fr.RHOL), Var(m.RHOL)}));
  EXPECT_EQ(CountedByGroup(m).at(1), (std::vector<int>{4, 4}));
  Hosted<VQ_POLPLUGPDE> d(Options({{"POLMETHOD", "Procedure"}}, {"A"}));
  EXPECT_EQ(BuiltTokens(*d, "VQ_Eqn1"), (std::vector<T>{Op(20), Op(21), Var(d->RATEPOL("A")), Var((*d->MWS)("A")), Var(d->RI("A"))}));
  EXPECT_EQ(CountedByGroup(*d).at(1), std::vector<int>{3});
}

// The Ziegler-Natta ties: for each site and catalyst-site attribute every catalyst's "VQ_Eqn11",
// then every catalyst's "VQ_Eqn12"; then for each catalyst attribute "VQ_Eqn13", then "VQ_Eqn14";
// one equation a catalyst for the same left side, two non-zeros each. ZN(1) reads the dummy the
// adaptor's OPENZN stands for.
TEST_F(FreeRadicalKinetics, TiesTheCatalystAttributesSiteByAttributeThenByCatalyst) {
  Hosted<VQ_POLPLUGPDE> h(Options({{"POLKINETICS", "Zeigler Natta"}, {"OPENZN.NCAT", "2"}, {"OPENZN.CATALYST(1)", "K1"},
                                   {"OPENZN.CATALYST(2)", "K2"}, {"ZN(1).SITES", "1,2"}, {"ZN(1).CATSITEATTS", "CVSFLOW"},
                                   {"ZN(1).CATATTS", "CPSFLOW"}, {"SITES", "1,2"}, {"CATSITEATTS", "CVSFLOW"},
                                   {"CATATTS", "CPSFLOW"}, {"CATALYST", "K1,K2"}},
                                  {"A", "K1", "K2"}));
  VQ_POLPLUGPDE& m = *h;
  EXPECT_EQ(m.Errors(), Texts{});
  ASSERT_EQ(m.ZN.Size(), 1);
  VQ_ZIEGLERNATTA4& zn = m.ZN(1);
  EXPECT_EQ(&*zn.ZN, &*m.OPENZN);
  std::vector<std::vector<T>> expected;
  for (int site : {1, 2}) {
    for (const char* c : {"K1", "K2"})
      expected.push_back({Op(20), Var(m.CATSITE(site, "CVSFLOW")), Var(zn.CATSITE(c, site, "CVSFLOW"))});
    for (const char* c : {"K1", "K2"})
      expected.push_back({Op(20), Var(m.RCATSITE(site, "CVSFLOW")), Var(zn.RCATSITE(c, site, "CVSFLOW"))});
  }
  for (const char* c : {"K1", "K2"}) expected.push_back({Op(20), Var(m.CATSCALAR("CPSFLOW")), Var(zn.CATSCALAR(c, "CPSFLOW"))});
  for (const char* c : {"K1", "K2"}) expected.push_back({Op(20), Var(m.RCATSCALAR("CPSFLOW")), Var(zn.RCATSCALAR(c, "CPSFLOW"))});
  std::vector<std::vector<T>> built;
  Texts names;
  for (const auto& e : m.Equations()) {
    const std::string name = e.equation->Name();
    if (name == "VQ_Eqn11" || name == "VQ_Eqn12" || name == "VQ_Eqn13" || name == "VQ_Eqn14") {
      built.push_back(Tokens(m, e.begin, e.end));
      names.push_back(name);
    }
  }
  EXPECT_EQ(built, expected);
  EXPECT_EQ(names, (Texts{"VQ_Eqn11", "VQ_Eqn11", "VQ_Eqn12", "VQ_Eqn12", "VQ_Eqn11", "VQ_Eqn11", "VQ_Eqn12", "VQ_Eqn12",
                          "VQ_Eqn13", "VQ_Eqn13", "VQ_Eqn14", "VQ_Eqn14"}));
  EXPECT_EQ(CountedByGroup(m).at(2), std::vector<int>(3 + 1 + 12, 2));  // X(A, K1, K2), RHOL, the twelve ties
}

// The calls: each adaptor's ids, the statement's name, and the arguments of two indices with
// the first fastest, (S1, A), (S2, A), (S1, B), (S2, B).
template <class M>
std::vector<std::pair<std::string, int>> CallIds() {
  std::vector<std::pair<std::string, int>> out;
  const Sets runs[] = {
      {{"POLMETHOD", "Procedure"}},
      {{"POLMETHOD", "Procedure"}, {"SITES", "1"}, {"CATATTS", "CPSFLOW"}},
      {{"POLMETHOD", "Procedure"}, {"SITES", "1"}},
      {{"ATTS", "SFLOW,ZMOM"}, {"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"}},
  };
  for (const Sets& sets : runs) {
    Hosted<M> h(Options(sets, {"A"}));
    EXPECT_EQ(h.Problems(), Texts{});
    for (const auto& e : h->Equations())
      if (const auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation); call && call->Element() == 1)
        out.push_back({e.equation->Name(), call->Id()});
  }
  return out;
}

TEST_F(FreeRadicalKinetics, CallsWithEachAdaptorsIdsAndArgumentsFirstIndexFastest) {
  EXPECT_EQ(CallIds<VQ_POLPLUG>(), (std::vector<std::pair<std::string, int>>{
                                       {"VQ_Eqn2", 245200248}, {"VQ_Eqn3", 245200376}, {"VQ_Eqn4", 245199608}, {"VQ_Eqn5", 245199672}}));
  EXPECT_EQ(CallIds<VQ_POLPLUGPDE>(), (std::vector<std::pair<std::string, int>>{
                                          {"VQ_Eqn2", 245204600}, {"VQ_Eqn3", 245204280}, {"VQ_Eqn4", 245204984}, {"VQ_Eqn5", 245204216}}));
  Hosted<VQ_POLPLUG> h(Options({{"POLMETHOD", "Procedure"}, {"SITES", "1,2"}, {"SITEATTS", "A,B"}}, {"C"}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_POLPLUG& m = *h;
  // The first equation's terms: the output RI(C), then the inputs that are solver variables.
  std::vector<const VQ_VarParam*> terms;
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn4");
  ASSERT_NE(e, nullptr);
  for (std::size_t k = e->begin; k < e->end; ++k)
    if (m.Tokens()[k].kind == VQ_Token::Var) terms.push_back(static_cast<const VQ_VarParam*>(m.Tokens()[k].p));
  const std::vector<const VQ_VarParam*> expected = {&m.RI("C"),          &m.T,                &m.P,
                                                    &m.Z("C"),           &m.POLSITE(1, "A"), &m.POLSITE(2, "A"),
                                                    &m.POLSITE(1, "B"), &m.POLSITE(2, "B")};
  EXPECT_EQ(terms, expected);
}

// A call whose input or output is an element that does not exist: both passes refuse it alike,
// naming the element, and neither counts nor builds any of it; the same call of elements that
// exist is made.
TEST_F(FreeRadicalKinetics, BothPassesRefuseACallOfAnElementThatDoesNotExist) {
  Hosted<VQ_POLPLUG> h(Options({{"POLMETHOD", "Procedure"}, {"REACTIONSET", "1,2"}}, {"A"}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_POLPLUG& m = *h;
  struct Case {
    const char* label;
    VQ_VarParam* input;
    VQ_VarParam* output;
    std::string error;
  } const cases[] = {
      {"both exist", &(*m.REACTIONS)(2), &m.MW, ""},
      {"a parameter input", &(*m.REACTIONS)(3), &m.MW, "the equations need REACTIONS(3), which does not exist"},
      {"an output", &(*m.REACTIONS)(1), &m.RI("B"), "the equations need RI(B), which does not exist"},
  };
  for (const Case& c : cases) {
    auto args = [&](ProcedureArgs& a) {
      a.Argument(m.T);
      a.Argument(m.P);
      a.Argument(*c.input);
      a.Argument(*c.output);
    };
    m.ResetCounting();
    std::vector<unsigned char> decisions;
    CountingSink counting(m, 0, 0, decisions);
    counting.call(2, "VQ_Eqn99", 1, 0, Proc<VQProc_PLIMIT>(0), args);
    m.ResetExpressions();
    std::vector<int> rows(64), columns(64);
    int* p = rows.data();
    int* q = columns.data();
    m.SetPatternLimits(rows.data() + rows.size(), columns.data() + columns.size());
    BuildingSink building(m, 0, 0, decisions, p, q);
    building.call(2, "VQ_Eqn99", 1, 0, Proc<VQProc_PLIMIT>(0), args);
    EXPECT_EQ(counting.error(), c.error) << c.label;
    EXPECT_EQ(building.error(), c.error) << c.label;
    const int made = c.error.empty() ? 1 : 0;
    EXPECT_EQ(counting.counter(), made) << c.label;
    EXPECT_EQ(building.counter(), made) << c.label;
    EXPECT_EQ(TimesBuilt(m, "VQ_Eqn99"), made) << c.label;
    EXPECT_EQ(m.ProcCalls().size(), static_cast<std::size_t>(made)) << c.label;
  }
}

// The driver runs each container, an adaptor also by a procedure, and exits 3 for a refused pair.
TEST_F(FreeRadicalKinetics, TheDriverRunsEachContainerAndRefusesAPairWithoutItsSubModel) {
  const std::pair<std::vector<std::string>, int> runs[] = {
      {{"FREERADICAL", "--set", "ATTS=SFLOW,ZMOM", "--set", "FRM.POLYATTSEL=SFLOW,ZMOM"}, 0},
      {{"FREERADICAL2", "--set", "ATTS=SFLOW,ZMOM", "--set", "FRM.POLYATTSEL=SFLOW,ZMOM"}, 0},
      {{"POLPLUG", "--set", "ATTS=SFLOW,ZMOM", "--set", "FR(1).FRM.POLYATTSEL=SFLOW,ZMOM"}, 0},
      {{"POLPLUGPDE", "--set", "ATTS=SFLOW,ZMOM", "--set", "FR(1).FRM.POLYATTSEL=SFLOW,ZMOM"}, 0},
      {{"POLPLUG", "--set", "POLMETHOD=Procedure", "--components", "A,B"}, 0},
      {{"POLPLUGPDE", "--set", "POLMETHOD=Procedure", "--components", "A,B"}, 0},
      {{"POLPLUG", "--set", "POLKINETICS=Ionic"}, 3},
  };
  for (const auto& [arguments, status] : runs) {
    std::string command = std::string(TARVOS_DRIVER) + " --library " + TARVOS_LIBRARY + " run";
    for (const std::string& a : arguments) command += " '" + a + "'";
    command += " > /dev/null 2>&1";
    const int rc = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(rc), status) << command;
  }
}

}  // namespace freeradical_test
}  // namespace
