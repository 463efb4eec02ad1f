// The PVC reactor's polymer attributes, reaction rates, chain-length distribution and averages
// over the VCM fixture: which statements each option builds and in what order, the rate
// procedures' arguments, the ties to the kinetics, the distribution's streams with their chain
// length as a loop value, the sums against their lists, and the faults of a missing monomer or
// a procedure object that cannot be had.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/polymer/pvc.h"
#include "polymer_support.h"
#include "procedure_template.h"
#include "pvc_fixture.h"

namespace {
namespace pvc_rates_test {

class PvcRates : public LeakGuarded {};
using free_radical_support::At;
using free_radical_support::ExpectSumsOfLists;
using free_radical_support::Randomise;

using Sets = pvc_fixture::Sets;
using Texts = std::vector<std::string>;

RunOptions Vcm(const Sets& more = {}) {
  RunOptions o = Options(pvc_fixture::Settings(more), pvc_fixture::kComponents);
  o.componentOptions = pvc_fixture::kOptions;
  o.componentLists = pvc_fixture::kLists;
  return o;
}

// The statements of this stretch, by the names they are built under.
bool OfTheStretch(const std::string& name) {
  static const std::set<std::string> labels = {"D_MSc_eq", "PolScalar_eq", "D_MSg_eq", "PolSeg_eq",
                                               "cnvrsn_eq", "sfrac_eq", "smomc0_eq"};
  if (labels.count(name)) return true;
  if (name.rfind("VQ_Eqn", 0) != 0) return false;
  const int n = std::stoi(name.substr(6));
  return n >= 254 && n <= 292;
}

// The stretch's equations in the order built, each procedure call once.
Texts Built(const VQ_ModelType& m) {
  Texts out;
  for (const auto& e : m.Equations()) {
    const std::string& name = e.equation->Name();
    if (!OfTheStretch(name)) continue;
    if (!e.equation->Suffix().empty() && !out.empty() && out.back() == name) continue;
    out.push_back(name);
  }
  return out;
}

Texts Repeat(const Texts& block, int times) {
  Texts out;
  for (int k = 0; k < times; ++k) out.insert(out.end(), block.begin(), block.end());
  return out;
}
Texts Join(std::initializer_list<Texts> parts) {
  Texts out;
  for (const Texts& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Variables and parameters, and loop members, of an equation's stream: what counting announces.
struct Terms {
  int terms = 0, iterators = 0;
};
Terms TermsOf(const VQ_ModelType& m, const std::string& name, int nth = 0) {
  Terms t;
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return {-1, -1};
  for (std::size_t k = e->begin; k < e->end; ++k) {
    t.terms += m.Tokens()[k].kind == VQ_Token::Var || m.Tokens()[k].kind == VQ_Token::Iter;
    t.iterators += m.Tokens()[k].kind == VQ_Token::Iter;
  }
  return t;
}

// The fixture's ATTS hold ZMOM and SMOM of the polymer attributes, its one segment SEG the
// attribute SFLOW; each row the stretch as the options build it.
const Texts kAttributes = {"D_MSc_eq", "PolScalar_eq", "D_MSc_eq", "PolScalar_eq", "D_MSg_eq", "PolSeg_eq"};
// The ties to the kinetics: the five components, each attribute, the one segment pair, the polymer.
Texts Kinetics(int attributes) {
  Texts out = Repeat({"VQ_Eqn265"}, 5);
  for (const std::string& n : Repeat({"VQ_Eqn266"}, attributes)) out.push_back(n);
  for (const char* n : {"VQ_Eqn267", "VQ_Eqn268", "VQ_Eqn269"}) out.push_back(n);
  return out;
}
const Texts kKinetics = Kinetics(2);
const Texts kProcedures = {"VQ_Eqn258", "VQ_Eqn259", "VQ_Eqn260", "VQ_Eqn260", "VQ_Eqn260", "VQ_Eqn260",
                           "VQ_Eqn260", "VQ_Eqn261", "VQ_Eqn261", "VQ_Eqn262", "VQ_Eqn263", "VQ_Eqn264"};
const Texts kHead = {"cnvrsn_eq", "VQ_Eqn280", "VQ_Eqn281", "sfrac_eq", "VQ_Eqn283", "VQ_Eqn284", "VQ_Eqn285"};
const Texts kSecondMoment = {"VQ_Eqn287", "VQ_Eqn288", "VQ_Eqn289", "VQ_Eqn290"};
const Texts kEnd = {"VQ_Eqn292"};
const Sets kGrid = {{"DISTRIBUTION", "On"}, {"NPOINTS", "4"}};

Sets With(Sets a, const Sets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(PvcRates, EachOptionBuildsItsStatementsInOrderCountedAsBuilt) {
  struct Case {
    const char* label;
    Sets more;
    Texts want;
  };
  const Texts gpc = {"VQ_Eqn272", "VQ_Eqn273", "VQ_Eqn276", "VQ_Eqn277", "VQ_Eqn278"};
  const Texts plain = {"VQ_Eqn274", "VQ_Eqn275", "VQ_Eqn276", "VQ_Eqn277", "VQ_Eqn278"};
  const Case cases[] = {
      {"defaults", {}, Join({kAttributes, kKinetics, kHead, kSecondMoment, kEnd})},
      {"procedure", {{"POLMETHOD", "Procedure"}}, Join({kAttributes, kProcedures, kHead, kSecondMoment, kEnd})},
      {"PROCEDURE, distribution on", With(kGrid, {{"POLMETHOD", "PROCEDURE"}}),
       Join({kAttributes, kProcedures, kHead, kSecondMoment, kEnd})},
      {"distribution on", kGrid, Join({kAttributes, kKinetics, {"VQ_Eqn270"}, Repeat(gpc, 4), kHead, kSecondMoment, kEnd})},
      {"distribution on, GPC off", With(kGrid, {{"GPC", "Off"}}),
       Join({kAttributes, kKinetics, {"VQ_Eqn270"}, Repeat(plain, 4), kHead, kSecondMoment, kEnd})},
      {"distribution on in lower case", {{"DISTRIBUTION", "on"}, {"NPOINTS", "4"}},
       Join({kAttributes, kKinetics, {"VQ_Eqn270"}, Repeat(gpc, 4), kHead, kSecondMoment, kEnd})},
      {"initialisation", {{"INIT_MODE", "Yes"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<VQ_PVC> h(Vcm(c.more));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Built(*h), c.want);
  }
}

// Without SMOM the second moment is zero and nothing gives DPW; LCB adds FLCB ahead of them.
TEST_F(PvcRates, AttributeSelectionsChooseTheAverages) {
  struct Case {
    const char* attributes;
    Texts want;
  };
  const Case cases[] = {
      {"ZMOM,SFLOW", Join({{"D_MSc_eq", "PolScalar_eq", "D_MSg_eq", "PolSeg_eq"}, Kinetics(1), kHead, {"smomc0_eq"}, kEnd})},
      {"ZMOM,SFLOW,LCB,SMOM",
       Join({Repeat({"D_MSc_eq", "PolScalar_eq"}, 3), {"D_MSg_eq", "PolSeg_eq"}, Kinetics(3), kHead, {"VQ_Eqn286"},
             kSecondMoment, kEnd})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    RunOptions o = Vcm();
    for (auto& [name, value] : o.componentOptions)
      if (name == "POLY-ATT") value = c.attributes;
    Hosted<VQ_PVC> h(o);
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(Built(*h), c.want);
    EXPECT_EQ(TermsOf(*h, "smomc0_eq").terms, std::string(c.attributes).find("SMOM") == std::string::npos ? 1 : -1);
  }
}

// The distribution's streams: 274 as written, 272 the same with n once more before the
// exponential, the polymer phase's with (1 - INSTMONFRAC); n an iterator term, as a value the
// chain length its loop stood on.
TEST_F(PvcRates, InstantaneousDistributionStreamsTakeTheChainLengthAsALoopValue) {
  for (const char* gpc : {"On", "Off"}) {
    SCOPED_TRACE(gpc);
    Hosted<VQ_PVC> h(Vcm(With(kGrid, {{"GPC", gpc}})));
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_PVC& m = *h;
    std::vector<int> lengths;
    for (VQ_IntegerSetIter r(m.RSET.v()); r.Next();) lengths.push_back(r.v());
    ASSERT_EQ(lengths, (std::vector<int>{17, 316, 5623, 100000}));
    const bool on = std::string(gpc) == "On";
    VQ_PVC_FREERADICAL& fm = m.FR_M(1);
    const T n{VQ_Token::Iter, 17};
    std::vector<T> want = {Op(20), Op(21), Real(10000.0), Var(m.WINST_M(17)), Op(21), Real(10000.0), Op(21), Op(21),
                           Var(m.INSTMONFRAC), Op(19), Var(fm.TAU), Var(fm.BETA), Op(21), Op(21), Op(19), Var(fm.TAU),
                           Op(21), Real(0.5), Op(21), Op(21), Var(fm.BETA), Op(19), Var(fm.TAU), Var(fm.BETA), Op(19),
                           Int(-1), n, n, Op(36), Op(15), Op(21), Op(19), Var(fm.TAU), Var(fm.BETA), n};
    if (on) want.insert(want.begin() + 28, {Op(21), n});
    const VQ_RecordedEquation* e = FindEquation(m, on ? "VQ_Eqn272" : "VQ_Eqn274");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Tokens(m, e->begin, e->end), want);
    EXPECT_EQ(want.size(), on ? 37u : 35u);
    const Terms terms = TermsOf(m, on ? "VQ_Eqn273" : "VQ_Eqn275", 3);
    EXPECT_EQ(terms.terms, on ? 14 : 13);
    EXPECT_EQ(terms.iterators, on ? 4 : 3);
    // The polymer phase's share, and the last chain length in its loop's place.
    const VQ_RecordedEquation* p = FindEquation(m, on ? "VQ_Eqn273" : "VQ_Eqn275", 3);
    ASSERT_NE(p, nullptr);
    const std::vector<T> head = Tokens(m, p->begin, p->begin + 11);
    EXPECT_EQ(head, (std::vector<T>{Op(20), Op(21), Real(10000.0), Var(m.WINST_P(100000)), Op(21), Real(10000.0),
                                    Op(21), Op(21), Op(20), Int(1), Var(m.INSTMONFRAC)}));
    EXPECT_EQ(Tokens(m, p->end - 1, p->end), (std::vector<T>{{VQ_Token::Iter, 100000}}));
    // The host reads n as the member: TAU 0, BETA 0 leave 10000 * WINST_M(17) against
    // INSTMONFRAC * 0, so the value is the variable's alone; with TAU = 1e-3 the stream's n shows.
    for (VQ_VarParam* v : {static_cast<VQ_VarParam*>(&fm.BETA), static_cast<VQ_VarParam*>(&m.WINST_M(17))})
      v->SetCurrentValue(0.0);
    fm.TAU.SetCurrentValue(1e-3);
    m.INSTMONFRAC.SetCurrentValue(1.0);
    const double share = on ? 17.0 : 1.0;
    const double want17 = -10000.0 * (1e-3 * ((1e-3 * 17.0) * share * std::exp(-1e-3 * 17.0)));
    const VQ_Evaluation v = VQ_EvaluateEquation(m, on ? "VQ_Eqn272" : "VQ_Eqn274");
    EXPECT_NEAR(v.value, want17, 1e-12);
  }
}

// Both rate calls over two segments and two segment attributes: their identifiers, one size for
// each index, the first index fastest, the outlet's attributes in and the phase's rates out.
TEST_F(PvcRates, RateProceduresTakeTheirArgumentsFirstIndexFastest) {
  Hosted<VQ_PVC> h(Vcm({{"POLMETHOD", "procedure"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  for (VQ_STRINGSET* set : {&m.SEGMENTS, &m.OUT_L.SEGMENTS}) set->SetMembers(VQ_StrSetValue("S1\"S2\""));
  for (VQ_STRINGSET* set : {&m.SEGATTS, &m.OUT_L.SEGATTS}) set->SetMembers(VQ_StrSetValue("SFLOW\"LCB\""));
  m.SetDims();
  const int counted = m.SetUpEquations();
  ASSERT_GT(counted, 0) << ::testing::PrintToString(m.Errors());
  ASSERT_EQ(BuildOnly(m), counted) << ::testing::PrintToString(m.Errors());
  const std::pair<const char*, const char*> segatts[] = {{"S1", "SFLOW"}, {"S2", "SFLOW"}, {"S1", "LCB"}, {"S2", "LCB"}};
  struct Call {
    const char* name;
    int id;
    VQ_ARRAY_S<VQ_MOLEFRACTION>& x;
    VQ_ARRAY_S<VQ_REACTION_MASS>& ri;
  };
  const Call calls[] = {{"VQ_Eqn258", 263737088, m.X1, m.RIM}, {"VQ_Eqn259", 263737152, m.XP, m.RIP}};
  for (const Call& c : calls) {
    SCOPED_TRACE(c.name);
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    ASSERT_NE(e, nullptr);
    auto* eq = dynamic_cast<VQ_ProcedureEquationType*>(e->equation);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->Id(), c.id);
    EXPECT_EQ(eq->Group(), m.GroupBase() + 84);
    auto* body = dynamic_cast<VQ_ProcedureBody*>(eq->Procedure());
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->ProcedureName(), "WV55IF_spreactionp");
    EXPECT_EQ(std::vector<int>(body->DimSizes(), body->DimSizes() + 9), (std::vector<int>{5, 2, 2, 2, 1, 5, 2, 2, 2}));
    std::vector<T> inputs = {Var(m.T), Var(m.P)};
    for (const char* k : {"VCM", "H2O", "PVC", "SEG", "INI"}) inputs.push_back(Var(c.x(k)));
    for (VQ_StringSetIter a(m.OUT_L.ATTS.v()); a.Next();) inputs.push_back(Var(m.OUT_L.POLSCALAR(a.v())));
    for (const auto& [seg, att] : segatts) inputs.push_back(Var(m.OUT_L.POLSEG(seg, att)));
    // The procedure's first equation: its output element, then the input elements in order.
    std::vector<T> vars;
    for (const T& t : Tokens(m, e->begin, e->end))
      if (t.kind == VQ_Token::Var) vars.push_back(t);
    ASSERT_EQ(vars.size(), 1 + inputs.size());
    EXPECT_EQ(vars.front(), Var(c.ri("VCM")));
    EXPECT_EQ(std::vector<T>(vars.begin() + 1, vars.end()), inputs);
    // One equation for each output element: the components, ATTS, and each (segment, attribute).
    EXPECT_EQ(TimesBuilt(m, c.name), 5 + 2 + 4);
  }
  // The rates over the segments' pairs, the first index outer here as the loops are written.
  for (int k = 0; k < 4; ++k) {
    const auto& [seg, att] = segatts[(k % 2) * 2 + k / 2];
    EXPECT_EQ(Stream(m, "VQ_Eqn262", k)[1], m.RSG(seg, att).Path()) << k;
  }
}

// A procedure object that cannot be had stops the build with one negative result, for each
// call, and leaves nothing behind.
TEST_F(PvcRates, RateCallWithoutMemoryFailsTheBuild) {
  Hosted<VQ_PVC> h(Vcm({{"POLMETHOD", "Procedure"}}));
  ASSERT_EQ(h.Problems(), Texts{});
  bool complete = false;
  const std::set<std::string> named = CallsWithoutMemory(*h, complete);
  EXPECT_TRUE(complete);
  EXPECT_TRUE(named.count("VQ_Eqn258")) << ::testing::PrintToString(named);
  EXPECT_TRUE(named.count("VQ_Eqn259")) << ::testing::PrintToString(named);
}

// Without a component "VCM" the conversion has no monomer: both passes fail naming it (the
// first statement that reads it names it, whichever that is).
TEST_F(PvcRates, ConversionWithoutTheMonomerFailsBothPasses) {
  // The fixture with its monomer named MON.
  Sets renamed;
  for (auto [path, value] : pvc_fixture::kSettings) {
    if (path == "SEGMON(VCM)") path = "SEGMON(MON)";
    if (value == "VCM") value = "MON";
    renamed.push_back({path, value});
  }
  RunOptions o = Options(renamed, {"MON", "H2O", "PVC", "SEG", "INI"});
  o.componentOptions = pvc_fixture::kOptions;
  o.componentLists = pvc_fixture::kLists;
  Hosted<VQ_PVC> h(o);
  EXPECT_LT(h.top().counted, 0);
  EXPECT_TRUE(ErrorMentions(*h, "VCM")) << ::testing::PrintToString(h->Errors());
  EXPECT_LT(BuildOnly(*h), 0);
  EXPECT_TRUE(ErrorMentions(*h, "VCM")) << ::testing::PrintToString(h->Errors());
}

// The outlet's distribution is tied only at the chain lengths it shares with RSET, in its order.
TEST_F(PvcRates, OutletDistributionAtTheSharedChainLengths) {
  Hosted<VQ_PVC> h(Vcm(kGrid));
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  EXPECT_EQ(TimesBuilt(m, "VQ_Eqn271"), 0);  // the port carries none yet
  m.OUT_L.RSET.SetMembers(VQ_IntSetValue("5623\"7\"316\""));
  m.SetDims();
  const int counted = m.SetUpEquations();
  ASSERT_GT(counted, 0) << ::testing::PrintToString(m.Errors());
  ASSERT_EQ(BuildOnly(m), counted) << ::testing::PrintToString(m.Errors());
  ASSERT_EQ(TimesBuilt(m, "VQ_Eqn271"), 2);
  EXPECT_EQ(Stream(m, "VQ_Eqn271", 0), (Texts{"op20", m.OUT_L.W(5623).Path(), m.W(5623).Path()}));
  EXPECT_EQ(Stream(m, "VQ_Eqn271", 1), (Texts{"op20", m.OUT_L.W(316).Path(), m.W(316).Path()}));
}

// Empty sets build no equation over them; the averages' lists are then empty.
TEST_F(PvcRates, EmptySegmentsOrPolymerBuildNothingOverThem) {
  struct Case {
    const char* option;
    Texts none;
  };
  const Case cases[] = {{"SEGMENTS", {"D_MSg_eq", "PolSeg_eq", "VQ_Eqn267", "VQ_Eqn281", "sfrac_eq"}},
                        {"POLYMER", {"PolScalar_eq", "PolSeg_eq", "VQ_Eqn268", "VQ_Eqn269", "cnvrsn_eq"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Hosted<VQ_PVC> h(Vcm());
    ASSERT_EQ(h.Problems(), Texts{});
    VQ_PVC& m = *h;
    std::vector<VQ_STRINGSET*> sets = {&m.POLYMER};
    if (std::string(c.option) == "SEGMENTS") sets = {&m.SEGMENTS, &m.OUT_L.SEGMENTS};
    for (VQ_STRINGSET* set : sets) set->SetMembers(VQ_SetValue(WVValue::kSet));
    m.SetDims();
    const int counted = m.SetUpEquations();
    ASSERT_GT(counted, 0) << ::testing::PrintToString(m.Errors());
    ASSERT_EQ(BuildOnly(m), counted) << ::testing::PrintToString(m.Errors());
    for (const std::string& n : c.none) EXPECT_EQ(TimesBuilt(*h, n), 0) << n;
    EXPECT_EQ(TimesBuilt(*h, "D_MSc_eq"), 2);
    EXPECT_EQ(TimesBuilt(*h, "VQ_Eqn292"), 1);
    if (std::string(c.option) == "SEGMENTS") {
      EXPECT_EQ(TermsOf(*h, "VQ_Eqn283").terms, 2);
      EXPECT_EQ(TermsOf(*h, "VQ_Eqn284").terms, 1);
      EXPECT_EQ(TermsOf(*h, "VQ_Eqn288").terms, 2);
    }
  }
}

// The exported sums of this stretch against the host's evaluation of the lists they stand for.
TEST_F(PvcRates, SumsEqualTheirLists) {
  RunOptions o = Vcm();
  for (auto& [name, value] : o.componentOptions)
    if (name == "POLY-ATT") value = "ZMOM,SFLOW,LCB,SMOM";
  Hosted<VQ_PVC> h(o);
  ASSERT_EQ(h.Problems(), Texts{});
  for (unsigned seed : {1u, 2u}) {
    Randomise(*h, seed);
    At seg("SEG");
    ExpectSumsOfLists(*h,
                      {{"Sigma263069264", h->Sigma263069264(), "VQ_Eqn284", 0, 1},
                       {"Sigma263783424", h->Sigma263783424(seg.i), "sfrac_eq", 0, 1},
                       {"Sigma263784064", h->Sigma263784064(), "VQ_Eqn283", 0, 1},
                       {"Sigma263784480", h->Sigma263784480(), "VQ_Eqn286", 0, 1},
                       {"Sigma263785472", h->Sigma263785472(), "VQ_Eqn288", 0, 1}},
                      seed);
  }
}

// A component that either kinetics' list lacks gets no reactor rate from them.
TEST_F(PvcRates, KineticsRatesOverTheComponentsBothSubModelsList) {
  Hosted<VQ_PVC> h(Vcm());
  ASSERT_EQ(h.Problems(), Texts{});
  VQ_PVC& m = *h;
  m.FR_M(1).ComponentList().SetComponents({"VCM", "H2O", "PVC", "INI"});
  m.FR_P(1).ComponentList().SetComponents({"INI", "PVC", "SEG", "VCM"});
  m.FR_M(1).SetDims();
  m.FR_P(1).SetDims();
  const int counted = m.SetUpEquations();
  ASSERT_GT(counted, 0) << ::testing::PrintToString(m.Errors());
  ASSERT_EQ(BuildOnly(m), counted) << ::testing::PrintToString(m.Errors());
  // In the reactor's order: VCM, PVC, INI.
  ASSERT_EQ(TimesBuilt(m, "VQ_Eqn265"), 3);
  const char* const want[] = {"VCM", "PVC", "INI"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Stream(m, "VQ_Eqn265", k)[1], m.RATES(want[k]).Path()) << k;
}

}  // namespace pvc_rates_test
}  // namespace
