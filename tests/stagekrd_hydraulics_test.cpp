// The refinery stage's statements 67 to 130: which statements each set of options builds, in
// order and in which group, the streams where the order of operands or an index matters, the
// procedure calls' arguments and flags, and the faults that fail both passes. The statements run
// alone, on values set directly, as the stage's script runs them.
#include <functional>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "models/column/stagekrd/stagekrd_assign.h"
#include "models/column/stagekrd/stagekrd_eqns.h"
#include "notation.h"
#include "relief_support.h"

extern "C" VQ_Container* STAGEKRDFactory();

namespace {
namespace stagekrd_hydraulics_test {

using Numbers = std::vector<int>;

using Stage = VQ_STAGEKRD;
using Texts = std::vector<std::string>;

void Statements67To130(void* self, EquationSink& s) {
  Stage& m = *static_cast<Stage*>(self);
  vq_stagekrd::FloodingLinks(m, s);
  vq_stagekrd::LiquidLevelAndOutflow(m, s);
  vq_stagekrd::PropertiesAndPressureDrop(m, s);
  vq_stagekrd::HydraulicVapour(m, s);
  vq_stagekrd::HeatTransferAndHeatLoss(m, s);
  vq_stagekrd::DrawsAndRelief(m, s);
  vq_stagekrd::FeedFlashesAndMassFlows(m, s);
}

// The statements a model built from first to last, in order: one entry per equation and one per
// procedure call (its first equation).
Numbers StatementsOf(const VQ_ModelType& m, int first, int last) {
  Numbers out;
  for (const auto& e : m.Equations()) {
    const std::string& suffix = e.equation->Suffix();
    if (!suffix.empty() && suffix != "[1]") continue;
    const int n = std::stoi(e.equation->Name().substr(6));
    if (n >= first && n <= last) out.push_back(n);
  }
  return out;
}

// A stage made by the library, on a middle stage of ten, with one liquid, no thermal efficiency
// and nothing connected; each case sets what it reads.
class Bench {
 public:
  Bench() {
    m.ComponentList().SetComponents({"A", "B"});
    m.SetDims();
    for (VQ_MATERIALPORT* port : {static_cast<VQ_MATERIALPORT*>(&m.IN_VAP), &m.OUT_WD, &m.OUT_LIQ}) {
      port->ComponentList().SetComponents({"A", "B"});
      port->SetDims();
    }
    Set("VALIDPHASES", "Vapor-Liquid").Set("FEEDVALIDPHASES", "Vapor-Liquid").Set("THERMALEFFTYPE", "None");
    Set("EFFTYPE", "Vaporization").Set("FLOOD_CALC", "No").Set("TOTALLIQDRAW", "No").Set("ENVHTTRANS", "No");
    Set("HEATOPT", "Constant duty").Set("STAGENUMBER", "3").Set("NSTAGE", "10").Set("COMPKOVEL", "A,B");
    Passes(0);
  }
  ~Bench() { m.Release(); }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  // A member from its text: an option, an integer, a set as a comma list. An option outside its
  // valid list is taken as a holder would hand it on.
  Bench& Set(const char* name, const std::string& text) {
    VQ_Type* t = m.Child(name);
    if (auto* set = dynamic_cast<VQ_Set*>(t)) {
      std::string members;
      for (const std::string& n : user_text::SplitList(text)) members += n + "\"";
      set->SetMembers(VQ_StrSetValue(members.c_str()));
    } else if (auto* integer = dynamic_cast<VQ_INTEGERPARAMETER*>(t)) {
      integer->SetCurrentValue(std::stoi(text));
    } else {
      auto& option = dynamic_cast<VQ_STRINGPARAMETER&>(*t);
      VQ_Value v(text.c_str(), 0u);
      if (option.VALUE().Assign(&v) != VQ_ASSIGN_OK) option.SetCurrentValue(text.c_str());
    }
    return *this;
  }
  // The hydraulics option and its panel set, as the assignments give them.
  Bench& Passes(int n) {
    m.HYPASS.SetMembers(VQ_IntSetValue(1, n));
    m.SetDims();
    return Set("NHYPASS", std::to_string(n));
  }
  Bench& Reverse(bool on) {
    Assign(*m.REVERSEFLOW, on);
    return *this;
  }
  // The sub-model arrays sized from the options as the assignments size them (index sets 36 to
  // 49), each element with the stage's components.
  void Size() {
    static const char* const kArrays[] = {"PFLASH2",  "PFLASH2EQ",  "PFLASH2W",   "PFLASH2WEQ", "PVAPOUT",
                                          "PVAPOUT2", "PLIQOUT",    "TRAY_FLOOD", "PACK_FLOOD", "PVAPHYT",
                                          "PFLASH2AB", "PFLASH2WAB", "PFLASH2ON", "PFLASH2WON"};
    for (int n = 36; n <= 49; ++n) {
      const std::string array = kArrays[n - 36];
      dynamic_cast<VQ_Set&>(*m.Child(("VQ_" + array + "_SET1").c_str()))
          .SetMembers(VQ_IntSetValue(1, stagekrd_assign::Selected(n, m)));
    }
    m.SetDims();
    for (const char* array : kArrays) {
      std::vector<VQ_Type*> elements;
      m.Child(array)->Children(elements);
      for (VQ_Type* e : elements)
        if (auto* model = dynamic_cast<VQ_GENERICMODEL*>(e)) {
          model->ComponentList().SetComponents(subModelComponents);
          model->SetDims();
        }
    }
  }
  std::vector<std::string> subModelComponents = {"A", "B"};
  // A connection of a multiport, with the stage's components.
  template <class MP>
  Bench& Connect(MP& multiport, const char* name) {
    multiport.Connect(name);
    auto& port = multiport.CONNECTION(name);
    port.ComponentList().SetComponents({"A", "B"});
    port.SetDims();
    return *this;
  }
  // A port marked connected, as the host marks it.
  Bench& Plug(VQ_MATERIALPORT& port) {
    Assign(port.CONNECTED, true);
    return *this;
  }

  // Counting, then building into a pattern of the counted size.
  void Run() {
    Size();
    VQ_ModelType::m_trace = true;
    m.VQ_ModelType::SetUpEquations();
    counted = vq_frame::CountEquations(m, 0, books, &Statements67To130, &m);
    Build();
  }
  int Build() {
    const std::size_t n = static_cast<std::size_t>(std::max(m.m_nonZeroTotal, 0LL));
    rows.assign(n + 1, -7);
    columns.assign(n + 1, -7);
    int* p = rows.data();
    int* q = columns.data();
    m.SetPatternLimits(rows.data() + n, columns.data() + n);
    m.ResetExpressions();
    built = vq_frame::BuildEquations(m, 0, books, p, q, &Statements67To130, &m);
    entries = p - rows.data();
    return built;
  }

  Numbers Statements(int first, int last) const { return StatementsOf(m, first, last); }
  const VQ_RecordedEquation* Find(int n, int k = 0) const { return FindEquation(m, "VQ_Eqn" + std::to_string(n), k); }
  // The k-th equation of statement n against a formula in the tests' notation.
  bool Reads(int n, const std::string& formula, int k = 0) const {
    const VQ_RecordedEquation* e = Find(n, k);
    return e && Tokens(m, e->begin, e->end) == Notation(m, formula);
  }
  std::vector<T> TokensOf(int n, int k = 0) const {
    const VQ_RecordedEquation* e = Find(n, k);
    return e ? Tokens(m, e->begin, e->end) : std::vector<T>{};
  }
  int Group(int n) const {
    const VQ_RecordedEquation* e = Find(n);
    return e ? e->equation->Group() - books.groupBase : -1;
  }
  // The equations of a call statement: suffix, identifier and flag of each.
  std::vector<const VQ_ProcedureEquationType*> Call(int n) const {
    std::vector<const VQ_ProcedureEquationType*> out;
    for (const auto& e : m.Equations())
      if (e.equation->Name() == "VQ_Eqn" + std::to_string(n))
        if (auto* p = dynamic_cast<const VQ_ProcedureEquationType*>(e.equation)) out.push_back(p);
    return out;
  }
  // The variables a call's first equation reads, its output first, as paths below the stage.
  Texts CallTerms(int n) const {
    Texts out;
    const VQ_RecordedEquation* e = Find(n);
    if (!e) return out;
    for (std::size_t k = e->begin; k < e->end; ++k)
      if (m.Tokens()[k].kind == VQ_Token::Var)
        out.push_back(static_cast<const VQ_VarParam*>(m.Tokens()[k].p)->Path());
    return out;
  }
  std::vector<std::string> Problems() const { return Disagreements(m, static_cast<std::size_t>(entries)); }

  Stage& m = static_cast<Stage&>(*STAGEKRDFactory());
  static void Assign(VQ_LOGICALPARAMETER& flag, bool on) {
    VQ_Value v(on, 0u, 0u, 0);
    EXPECT_EQ(flag.VALUE().Assign(&v), VQ_ASSIGN_OK);
  }
  vq_frame::Bookkeeping books;
  int counted = 0, built = 0;
  long entries = 0;
  std::vector<int> rows, columns;
};

class StageKrdHydraulics : public LeakGuarded {};

// A case of options and the statements it builds in a range.
struct Case {
  const char* name;
  std::function<void(Bench&)> set;
  Numbers statements;
};

void Check(const std::vector<Case>& cases, int first, int last) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    c.set(b);
    b.Run();
    EXPECT_EQ(b.Problems(), Texts{});
    EXPECT_EQ(b.counted, b.built);
    EXPECT_EQ(b.Statements(first, last), c.statements);
  }
}

TEST_F(StageKrdHydraulics, FloodingLinksOnlyWhereTheirSubModelIsSized) {
  auto flooding = [](int passes) { return [=](Bench& b) { b.Passes(passes).Set("FLOOD_CALC", "yes"); }; };
  Check({{"tray flooding", flooding(0), Range(175, 188)},
         {"packing flooding", flooding(7), Range(189, 203)},
         {"no flooding calculation", [](Bench& b) { b.Passes(7); }, {}},
         {"last stage", [&](Bench& b) { flooding(0)(b); b.Set("STAGENUMBER", "10"); }, {}},
         {"panels", [](Bench& b) { b.Passes(3).Set("FLOOD_CALC", "Yes"); }, {}}},
        175, 203);
  Bench b;
  b.Passes(7).Set("FLOOD_CALC", "Yes");
  b.Run();
  for (int n = 189; n <= 203; ++n) EXPECT_EQ(b.Group(n), n - 108) << n;
  EXPECT_TRUE(b.Reads(191, "PACK_FLOOD(1).FL = FL_OUT"));
  EXPECT_TRUE(b.Reads(199, "PACK_FLOOD(1).ACTIVE_AREA = STAGEAREA"));
}

// Statement 96 decides its branches for every hydraulics option, on an inner stage, on the last
// and with the whole liquid drawn.
TEST_F(StageKrdHydraulics, LiquidHoldupAndOutflowByHydraulicsOption) {
  const Numbers weep{252, 253, 254};
  auto panels = [&](int n, int first) {
    return Numbers{204, 208} + Times(215, n) + Numbers{216} + Times(217, n) + Numbers{218} + Times(219, n - 1) +
           Times(220, n) + Range(first, first + 2 * n + 1) + Times(249, n) + weep;
  };
  auto passes = [](int n) { return [=](Bench& b) { b.Passes(n); }; };
  Check({{"simple tray", passes(0), Numbers{204, 208, 210} + weep},
         {"simple tray with downcomer", [](Bench& b) { b.Set("FLOOD_CALC", "YES"); },
          Numbers{204, 208, 210, 211, 212, 213} + weep},
         {"one panel", passes(1), panels(1, 221)},
         {"two panels", passes(2), panels(2, 225)},
         {"three panels", passes(3), panels(3, 231)},
         {"four panels", passes(4), panels(4, 239)},
         {"rating alone, 5", passes(5), {204, 209, 250, 251}},
         {"rating alone, 6", passes(6), {204, 209, 250, 251}},
         {"packing", passes(7), {204, 209, 214}},
         {"above the options: rating", passes(9), {204, 209, 250, 251}},
         {"below the options: panels over none", passes(-1), Numbers{204, 208, 216, 218} + weep},
         {"two liquids", [](Bench& b) { b.Set("VALIDPHASES", "Vapor-Liquid-FreeWater"); },
          Numbers{205, 206, 207, 208, 210} + weep},
         {"last stage", [](Bench& b) { b.Passes(3).Set("STAGENUMBER", "10"); }, {255, 256}},
         {"beyond the last stage", [](Bench& b) { b.Set("STAGENUMBER", "11"); }, {255, 256}},
         {"whole liquid drawn", [](Bench& b) { b.Passes(4).Set("TOTALLIQDRAW", "Yes"); }, {255, 256}},
         {"last stage, two liquids",
          [](Bench& b) { b.Set("STAGENUMBER", "10").Set("VALIDPHASES", "Vapor-Liquid-FreeWater"); },
          {255, 257, 258, 259}}},
        204, 259);
}

TEST_F(StageKrdHydraulics, TrayFormulas) {
  Bench b;
  b.Set("FLOOD_CALC", "Yes");
  b.Run();
  ASSERT_EQ(b.Problems(), Texts{});
  struct Formula {
    int n;
    const char* text;
  };
  const Formula formulas[] = {
      {208, "FL_OUT = QL_OUT*RHOL + FL_WEEP"},
      {210, "QL_OUT = UEC7*L_WEIR*max((LEVEL - HT_WEIR)*UCF2, 0)^1.5"},
      {211, "HT_DOWNCOMER = UEC6*square(QL_OUT/DCE_AREA)"},
      {212, "HT_BACKUP = max(0, P_DIFF)/(RHOML*UEC1*UCF8) + LEVEL + HT_DOWNCOMER"},
      {213, "HT_BACKUP_FRAC = min(1.0, HT_BACKUP/HT)"},
      {252, "RATIO_FV_INX*(FV_IN_NORM + EPS)*COF_WEEP_PT = IN_VAP.F"},
      {253, "FL_WEEP = COF_WEEP_RATE*RHOML*(LEVEL*(1.0 - RATIO_FV_IN))"},
  };
  for (const Formula& f : formulas) EXPECT_TRUE(b.Reads(f.n, f.text)) << f.n;
  for (int n : {204, 208, 210, 213, 252, 253}) EXPECT_EQ(b.Group(n), 96) << n;
}

// Each panel keeps the ratio of its level to its neighbour's that the levels had at time 0, by
// the neighbour's index worked out as the equation is built; the stage takes the largest panel
// flooding factor and, through each panel's fraction, the smallest backup.
TEST_F(StageKrdHydraulics, PanelFormulas) {
  for (int n : {2, 4}) {
    SCOPED_TRACE(n);
    Bench b;
    b.Passes(n);
    b.Run();
    ASSERT_EQ(b.Problems(), Texts{});
    for (int k = 2; k <= n; ++k) {
      const std::string i = std::to_string(k), before = std::to_string(k - 1);
      EXPECT_TRUE(b.Reads(219, "LEVELPM(" + i + ")*LEVELPM0(" + before + ") = LEVELPM(" + before + ")*LEVELPM0(" + i + ")",
                          k - 2))
          << k;
    }
    const int largest = n == 2 ? 229 : 247;
    const std::string nested = n == 2 ? "max(FLOOD_FACM(1), FLOOD_FACM(2))"
                                      : "max(max(max(FLOOD_FACM(1), FLOOD_FACM(2)), FLOOD_FACM(3)), FLOOD_FACM(4))";
    EXPECT_TRUE(b.Reads(largest, "FLOOD_FAC = " + nested));
    EXPECT_TRUE(b.Reads(largest - 2 * n, "HT_BACKUPM(1) = HT_BACKUPA"));
    EXPECT_TRUE(b.Reads(largest - 1, "FLOOD_FACM(" + std::to_string(n) + ") = " + (n == 2 ? "FLOOD_FACB" : "FLOOD_FACD")));
    EXPECT_TRUE(b.Reads(220, "HT_DOWNCOMERM(2) = UEC6*square(A_ACTFRACM(2)*QL_OUT/DCE_AREAM(2))", 1));
    // The MIN list runs over every panel in each panel's equation.
    std::vector<T> expected = {Op(EOP_SUB), Var(b.m.HT_BACKUP_FRACM(n)), Op(EOP_MIN2), Real(1.0), Op(EOP_MINLIST)};
    for (int k = 1; k <= n; ++k)
      for (const T& t : {Op(EOP_DIV), Var(b.m.HT_BACKUPM(k)), Var(b.m.HT)}) expected.push_back(t);
    expected.push_back(Op(0));
    EXPECT_EQ(b.TokensOf(249, n - 1), expected);
    std::vector<T> volumes = {Op(EOP_SUB), Var(b.m.VL), Op(EOP_SIGMA)};
    for (int k = 1; k <= n; ++k) volumes.push_back(Var(b.m.VLP(k)));
    volumes.push_back(Op(0));
    EXPECT_EQ(b.TokensOf(216), volumes);
  }
}

TEST_F(StageKrdHydraulics, PressureDropAndRatingByOptionAndStage) {
  auto at = [](int passes, const char* flood, int stage) {
    return [=](Bench& b) { b.Passes(passes).Set("FLOOD_CALC", flood).Set("STAGENUMBER", std::to_string(stage)); };
  };
  const Numbers rating{267, 268, 269, 270, 271};
  Check({{"simple tray", at(0, "No", 3), {261, 262, 263}},
         {"simple tray, reverse flow", [&](Bench& b) { at(0, "No", 3)(b); b.Reverse(true); }, {261, 262, 264, 265}},
         {"simple tray with flooding", at(0, "Yes", 3), {260, 261, 262, 263}},
         {"simple tray with flooding, last stage", at(0, "Yes", 10), {260}},
         {"packing with flooding", at(7, "Yes", 3), {261, 262, 263, 266}},
         {"packing with flooding, last stage", at(7, "Yes", 10), {266}},
         {"packing", at(7, "No", 10), {}},
         {"panels", at(3, "No", 3), Numbers{260} + rating + Numbers{272}},
         {"rating alone", at(5, "No", 3), Numbers{260} + rating + Numbers{273}},
         {"panels, last stage", at(2, "No", 10), {260}},
         {"above the options", at(8, "No", 3), rating + Numbers{273}},
         {"below the options", at(-2, "Yes", 3), rating + Numbers{272}}},
        260, 273);
}

TEST_F(StageKrdHydraulics, ProcedureCallsTheirArgumentsIdentifiersAndFlags) {
  Bench b;
  b.Passes(3).Set("COMPKOVEL", "B,A,C");
  b.Run();
  ASSERT_EQ(b.Problems(), Texts{});
  struct Site {
    int n;
    std::size_t outputs;
    int inputs, id, flag;
  };
  const Site sites[] = {{254, 1, 3, 138854080, 1}, {260, 1, 6, 138853888, 1}, {267, 10, 16, 138855744, 0},
                        {268, 1, 4, 138855040, 1}, {269, 1, 5, 138855808, 1}};
  for (const Site& s : sites) {
    const auto call = b.Call(s.n);
    ASSERT_EQ(call.size(), s.outputs) << s.n;
    EXPECT_EQ(call[0]->Procedure()->InputElements(), s.inputs) << s.n;
    for (std::size_t k = 0; k < call.size(); ++k) {
      EXPECT_EQ(call[k]->Suffix(), "[" + std::to_string(k + 1) + "]") << s.n;
      EXPECT_EQ(call[k]->Id(), s.id) << s.n;
      EXPECT_EQ(call[k]->Flag(), s.flag) << s.n;
      EXPECT_EQ(call[k]->Group() - b.books.groupBase, s.n == 254 ? 96 : s.n == 260 ? 97 : 98) << s.n;
    }
  }
  // A call's first equation reads its output, then its inputs that are solver variables, in
  // order; the vapour viscosity's composition runs over COMPKOVEL, in its order.
  EXPECT_EQ(b.CallTerms(267), (Texts{"P_DIFF", "DIAM", "P", "FL_HYT", "FV_HYT", "RHOL", "RHOVHYT", "MWL", "MWVHYT",
                                     "VISCL", "VISCVHYT", "SURFL"}));
  EXPECT_EQ(b.CallTerms(269), (Texts{"VISCVHYT", "TV_HYT", "PV_HYT", "Y_HYT(B)", "Y_HYT(A)", "Y_HYT(C)"}));
  EXPECT_EQ(b.CallTerms(260), (Texts{"SURFL", "T", "P", "X(A)", "X(B)", "Y(A)", "Y(B)"}));
}

TEST_F(StageKrdHydraulics, OrificeFormulas) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    Bench b;
    b.Reverse(reverse);
    b.Run();
    ASSERT_EQ(b.Problems(), Texts{});
    EXPECT_TRUE(b.Reads(261, "P_DIFFV + (C1*RHOML*(UEC1*LEVEL*UCF8) - P_DIFF) = 0"));
    if (!reverse) {
      EXPECT_TRUE(b.Reads(263, "1000.0*P_DIFFVP = IN_VAP.F*(IN_VAP.F + EPS)*(C0*(1000.0/RHOVIN))"));
      continue;
    }
    EXPECT_TRUE(b.Reads(264, "DP_RHO = max(0, P_DIFFV)*RHOVIN/C0 + min(0, P_DIFF + C1*RHOML*(UEC1*LEVEL*UCF8))*RHOV/(C0*REV_COF)"));
    EXPECT_TRUE(b.Reads(265, "DP_RHO/(abs(IN_VAP.F) + EPS) = IN_VAP.F"));
  }
  Bench rating;
  rating.Passes(1);
  rating.Run();
  EXPECT_TRUE(rating.Reads(270, "FFACTOR*sqrt(RHOVHYT)*UCF1 = FV_HYT*sqrt(MWVHYT)"));
  EXPECT_TRUE(rating.Reads(271, "FLOWPARAM*(FV_HYT + EPS)*sqrt(RHOL*MWVHYT) = FL_HYT*sqrt(RHOVHYT*MWL)"));
  EXPECT_TRUE(rating.Reads(272, "FL_HYT = max(FL_OUT - FL_WEEP, 1e-07)"));
}

TEST_F(StageKrdHydraulics, HydraulicVapourWhereTheRatingMurphreeOrFloodingWantIt) {
  const Numbers all = Numbers{274, 275, 276, 276} + Range(277, 280) + Times(281, 2) + Numbers{282, 283};
  Check({{"simple tray", [](Bench&) {}, {}},
         {"panels", [](Bench& b) { b.Passes(2); }, all},
         {"murphree in capitals", [](Bench& b) { b.Set("EFFTYPE", "MURPHREE"); }, all},
         {"flooding of packing", [](Bench& b) { b.Passes(7).Set("FLOOD_CALC", "Yes"); }, all},
         {"no common component", [](Bench& b) { b.Passes(2).subModelComponents = {"C"}; },
          Range(274, 275) + Range(277, 280) + Times(281, 2) + Numbers{282, 283}},
         {"thermal efficiency", [](Bench& b) { b.Set("THERMALEFFTYPE", "Liquid"); }, {284}}},
        274, 284);
  // The feeds on the stage mix in: the flashed ones' vapour and the vapour feeds whole.
  Bench b;
  b.Passes(2).Connect(b.m.FON, "F1").Connect(b.m.FON, "F2").Set("ONS", "F1").Set("ONSVAP", "F2");
  b.m.SetDims();
  b.Run();
  ASSERT_EQ(b.Problems(), Texts{});
  VQ_MATERIALPORT& f2 = b.m.FON.CONNECTION("F2");
  EXPECT_EQ(b.TokensOf(280), (std::vector<T>{Op(EOP_SUB), Var(b.m.FV_HYT), Op(EOP_ADD), Op(EOP_ADD), Var(b.m.IN_VAP.F),
                                            Op(EOP_SIGMA), Var(b.m.FV_ON("F1")), Op(0), Op(EOP_SIGMA), Var(f2.F), Op(0)}));
  const std::vector<T> mixed = b.TokensOf(281, 1);
  const std::vector<T> tail{Op(EOP_SIGMA), Op(EOP_MUL), Var(b.m.FV_ON("F1")), Var(b.m.Y_ON("B", "F1")), Op(0),
                            Op(EOP_SIGMA), Op(EOP_MUL), Var(f2.F), Var(f2.Z("B")), Op(0)};
  ASSERT_GE(mixed.size(), tail.size());
  EXPECT_EQ(std::vector<T>(mixed.end() - static_cast<long>(tail.size()), mixed.end()), tail);
}

TEST_F(StageKrdHydraulics, DutyByHeatOptionAndHeatPorts) {
  auto heat = [](const char* option, int inlets, bool passesOn) {
    return [=](Bench& b) {
      b.Set("HEATOPT", option);
      for (int k = 1; k <= inlets; ++k) b.Connect(b.m.IN_HS, ("H" + std::to_string(k)).c_str());
      if (passesOn) Bench::Assign(b.m.OUT_HS.CONNECTED, true);
    };
  };
  Check({{"constant duty alone", heat("Constant duty", 0, false), {287}},
         {"constant duty from two inlets", heat("Constant duty", 2, false), {285, 286, 287}},
         {"constant duty passed on", heat("Constant duty", 2, true), {287, 288}},
         {"constant temperature passed on", heat("Constant temperature", 0, true), {290, 291, 292}},
         {"lmtd in capitals", heat("LMTD", 1, false), {293, 294, 295, 296, 297}},
         {"lmtd passed on", heat("lmtd", 0, true), {293, 294, 295, 296, 297, 298}},
         {"another option", heat("Dynamic", 2, true), {}}},
        285, 298);
  Bench b;
  heat("Constant duty", 2, false)(b);
  b.Run();
  VQ_HEATPORT& h1 = b.m.IN_HS.CONNECTION("H1");
  VQ_HEATPORT& h2 = b.m.IN_HS.CONNECTION("H2");
  EXPECT_EQ(b.TokensOf(285), (std::vector<T>{Op(EOP_SUB), Var(b.m.QR), Op(EOP_SIGMA), Var(h1.Q), Var(h2.Q), Op(0)}));
  EXPECT_TRUE(b.Reads(286, "OUT_HS.Q = 0"));
  EXPECT_EQ(b.Call(287).front()->Id(), 138858624);
  Bench lmtd;
  heat("LMTD", 0, false)(lmtd);
  lmtd.Run();
  EXPECT_TRUE(lmtd.Reads(295, "Q = max(FL_MED, EPS)*HEATCP*(TMED_IN - TMED_OUT)/UCF18"));
  EXPECT_EQ(lmtd.CallTerms(297), (Texts{"LMTD", "T", "TMED_IN", "T_STAGE", "TMED_OUT"}));
}

TEST_F(StageKrdHydraulics, HeatLossByStageAndHeadType) {
  auto env = [](int stage, const char* head) {
    return [=](Bench& b) { b.Set("ENVHTTRANS", "Yes").Set("STAGENUMBER", std::to_string(stage)).Set("H_TYPE", head); };
  };
  Check({{"stage 3 of 10", env(3, "Elliptical"), {302, 303}},
         {"stage 10 of 10, flat", env(10, "Flat"), {299, 303}},
         {"stage 10 of 10, elliptical", env(10, "elliptical"), {300, 303}},
         {"stage 10 of 10, hemispherical", env(10, "Hemispherical"), {301, 303}},
         {"stage 10 of 10, another head", env(10, "Conical"), {303}},
         {"no heat transfer", [](Bench&) {}, {304}}},
        299, 304);
  Bench b;
  env(10, "Hemispherical")(b);
  b.Run();
  EXPECT_TRUE(b.Reads(301, "AENV = PI*DIAM*HT + PI*DIAM*DIAM"));
  EXPECT_TRUE(b.Reads(303, "QENV = UENV*AENV*(UCF6*(T - TAMB))"));
  Bench e;
  env(10, "Elliptical")(e);
  e.Run();
  EXPECT_TRUE(e.Reads(300, "AENV = PI*DIAM*HT + 0.69008649*(PI*DIAM*DIAM)"));
}

TEST_F(StageKrdHydraulics, DrawsWaterAndRelief) {
  auto liquidDraw = [](Bench& b) { b.Connect(b.m.LIQDRAW, "D1").Connect(b.m.LIQDRAW, "D2"); };
  Check({{"nothing drawn", [](Bench&) {}, {}},
         {"two liquid draws", liquidDraw, Numbers{305, 306, 308, 314, 314, 315, 316} + Numbers{305, 306, 308, 314, 314, 315, 316}},
         {"liquid draw with water drawn, vapour efficiency",
          [&](Bench& b) {
            b.Connect(b.m.LIQDRAW, "D1").Set("VALIDPHASES", "Vapor-Liquid-FreeWater").Set("THERMALEFFTYPE", "Vapor");
            b.Plug(b.m.OUT_WD);
          },
          Numbers{305, 307, 310, 311, 311, 312, 313, 317, 318, 318} + Range(319, 322)},
         {"vapour draw, liquid efficiency",
          [](Bench& b) { b.Connect(b.m.VAPDRAW, "V1").Set("THERMALEFFTYPE", "Liquid"); },
          {323, 325, 327, 327, 328, 329, 330}},
         {"vapour draw, another efficiency",
          [](Bench& b) { b.Connect(b.m.VAPDRAW, "V1").Set("THERMALEFFTYPE", "Other"); },
          {323, 327, 327, 328, 329, 330}},
         {"two relief outlets",
          [](Bench& b) { b.Connect(b.m.RELIEF, "R1").Connect(b.m.RELIEF, "R2"); },
          Numbers{331, 331, 332, 332} + Times(333, 4) + Numbers{334, 334, 335, 335, 336, 336, 337, 337}}},
        305, 337);
  Bench b;
  liquidDraw(b);
  b.Run();
  const auto call = b.Call(306);
  ASSERT_EQ(call.size(), 4u);  // two outputs for each draw
  EXPECT_EQ(call[0]->Id(), 138859392);
  EXPECT_EQ(call[0]->Procedure()->InputElements(), 6);  // beside the constants 1.0 and 1
  EXPECT_EQ(b.CallTerms(306), (Texts{"LIQDRAW.CONNECTION(D1).FRAC", "VL", "V"}));
  EXPECT_TRUE(b.Reads(316, "1.0 = LIQDRAW.CONNECTION(\"D1\").V*RHOL"));
}

TEST_F(StageKrdHydraulics, FeedsAboveAndOnTheStageByFeedPhases) {
  auto feeds = [](const char* phases, const char* above, const char* on) {
    return [=](Bench& b) {
      b.Set("FEEDVALIDPHASES", phases);
      for (const std::string& f : user_text::SplitList(above)) b.Connect(b.m.FAB, f.c_str());
      for (const std::string& f : user_text::SplitList(on)) b.Connect(b.m.FON, f.c_str());
      b.Set("ABOVES", above).Set("ONS", on);
    };
  };
  const Numbers twoPhase = Numbers{342, 343, 344, 344, 345, 346, 345, 346} + Range(347, 351);
  const Numbers water = Numbers{352, 353, 354, 354, 355, 356, 355, 356, 357, 358} + Range(359, 362);
  const Numbers onTwoPhase = Numbers{367, 368, 369, 369, 370, 371, 370, 371} + Range(372, 376);
  const Numbers onWater = Numbers{377, 378, 379, 379, 380, 381, 380, 381} + Range(382, 387);
  Check({{"no feeds", feeds("Vapor-Liquid", "", ""), {388, 389}},
         {"two feeds above, two-phase", feeds("Vapor-Liquid", "U1,U2", ""),
          Numbers{338, 338, 339, 339, 340, 340, 341, 341} + twoPhase + twoPhase + Numbers{388, 389}},
         {"free water above and on", feeds("Vapor-Liquid-FreeWater", "U1", "F1"),
          Range(338, 341) + water + Range(363, 366) + onWater + Numbers{388, 389}},
         {"on the stage, two-phase", feeds("Vapor-Liquid", "", "F1"), Range(363, 366) + onTwoPhase + Numbers{388, 389}},
         {"other feed phases", feeds("Vapor-Liquid-Liquid", "U1", "F1"), Range(338, 341) + Range(363, 366) + Numbers{388, 389}}},
        338, 389);
  Bench b;
  feeds("Vapor-Liquid-FreeWater", "U1,U2", "")(b);
  b.Run();
  const auto divisions = b.Call(358);
  ASSERT_EQ(divisions.size(), 2u);  // one per feed above
  EXPECT_EQ(divisions[0]->Id(), 138864384);
  EXPECT_EQ(divisions[0]->Group() - b.books.groupBase, 123);
  EXPECT_TRUE(b.Reads(388, "FMV_OUT = FV_OUT*MWV"));
  EXPECT_EQ(b.Group(389), 130);
}

// A name of ONSVAP that is no connection of FON: both passes refuse it, naming it.
TEST_F(StageKrdHydraulics, AVapourFeedWithoutAConnectionFailsBothPasses) {
  Bench b;
  b.Passes(2).Set("ONSVAP", "GHOST");
  b.Run();
  bool named = false;
  for (const std::string& e : b.m.Errors()) named = named || e.find("GHOST") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_LT(b.counted, 0);
  EXPECT_LT(b.built, 0);
}

// A procedure object the allocator cannot supply fails the building pass, naming the call: each
// of the pass's allocations fails in turn until a pass completes.
TEST_F(StageKrdHydraulics, ACallWithoutMemoryFailsNamingIt) {
  Bench b;
  b.Passes(3).Connect(b.m.LIQDRAW, "D1").Connect(b.m.VAPDRAW, "V1").Set("HEATOPT", "LMTD");
  b.Run();
  ASSERT_EQ(b.Problems(), Texts{});
  const std::string prefix = "no memory for the procedure object of ";
  std::set<std::string> named;
  bool complete = false;
  for (long n = 1; n < 4000 && !complete; ++n) {
    try {
      complete = WithAllocationFailing(n, [&] { return b.Build(); }) >= 0;
    } catch (const std::bad_alloc&) {
      vq_alloc::FailAllocationAfter(0);
    }
    for (const std::string& e : b.m.Errors())
      if (e.rfind(prefix, 0) == 0) named.insert(e.substr(prefix.size()));
  }
  EXPECT_TRUE(complete);
  EXPECT_EQ(named, (std::set<std::string>{"VQ_Eqn254", "VQ_Eqn260", "VQ_Eqn267", "VQ_Eqn268", "VQ_Eqn269",
                                          "VQ_Eqn297", "VQ_Eqn306", "VQ_Eqn323"}));
}

// The whole stage run by the host, its assignments sizing the sub-models and panels: with its
// defaults (stage 1 of 3, a simple tray, one liquid, a constant duty, nothing connected), with
// three panels and a liquid draw on an inner stage, and as the last stage with free water.
TEST_F(StageKrdHydraulics, TheWholeStageRunByTheHost) {
  struct Run {
    const char* name;
    std::vector<std::pair<std::string, std::string>> sets;
    Texts connections;
    Numbers statements;
  };
  const Run runs[] = {
      {"defaults", {}, {}, {204, 208, 210, 252, 253, 254, 261, 262, 263, 287, 304, 388, 389}},
      {"three panels and a draw",
       {{"NHYPASS", "3"}, {"STAGENUMBER", "2"}},
       {"LIQDRAW(D1)"},
       Numbers{204, 208, 215, 215, 215, 216, 217, 217, 217, 218, 219, 219, 220, 220, 220} + Range(231, 238) +
           Numbers{249, 249, 249, 252, 253, 254, 260} + Range(267, 272) + Numbers{274, 275, 276, 276} + Range(277, 280) +
           Numbers{281, 281, 282, 283, 287, 304, 305, 306, 308, 314, 314, 315, 316, 388, 389}},
      {"last stage with free water",
       {{"STAGENUMBER", "3"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"ENVHTTRANS", "Yes"},
        {"H_TYPE", "Hemispherical"}, {"HEATOPT", "LMTD"}},
       {"OUT_HS"},
       {255, 257, 258, 259, 293, 294, 295, 296, 297, 298, 301, 303, 388, 389}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.name);
    RunOptions o = Options(r.sets, {"A", "B"});
    o.connections = r.connections;
    Hosted<Stage> h(STAGEKRDFactory(), o);
    EXPECT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(StatementsOf(*h, 175, 389), r.statements);
  }
}

// The default stage's count, statement by statement, for the defaults the assignments give: stage
// 1 of 3, "Vapor-Liquid" without thermal efficiency, no panels, no flooding, constant duty, no heat
// loss, reverse flow off and nothing connected. A row counts fixed + perComponent * n equations.
struct DefaultRow {
  int statement, fixed, perComponent;
};
const DefaultRow kDefaultCount[] = {
    {24, 3, 0},  // no thermal efficiency, two phases: the three phase equations
    {25, 5, 0},  // two phases
    {27, 1, 0},
    {28, 1, 1},  // reverse flow off: one per component, then the total
    {29, 2, 0},  // no thermal efficiency
    {43, 4, 1},  // nothing above: the vapour pair, then one per outlet component and two more
    {44, 0, 1},  // the vapour inlet's components shared with the outlet
    {45, 1, 0},
    {46, 1, 0},
    {47, 1, 0},
    {56, 1, 0},  // neither liquid nor vapour efficiency
    {57, 3, 1},  // water outlet unconnected: one per component and three more
    {59, 0, 1},
    {60, 1, 0},  // no equilibrium heat capacity
    {61, 1, 0},  // above the last stage, no panels
    {62, 1, 0},  // no liquid head
    {63, 1, 0},
    {64, 1, 0},
    {65, 1, 0},
    {66, 1, 0},
    {96, 6, 0},  // above the last stage, no total draw, no panels, no flooding: volume, outflow,
                 // tray, the two ratio equations and the limit call's one output
    {98, 3, 0},  // no panels, above the last stage, reverse flow off: drop, limit call, balance
    {107, 1, 0},  // constant duty, no heat port connected: the duty call's one output
    {108, 1, 0},  // no heat loss to the surroundings
    {129, 1, 0},
    {130, 1, 0},
};

// The count the host receives for the default stage is the sum of what each statement counts,
// with two components and with none; building agrees with counting.
TEST_F(StageKrdHydraulics, TheDefaultStageCountsTheSumOfItsStatements) {
  for (const Texts& components : {Texts{"A", "B"}, Texts{}}) {
    const int n = static_cast<int>(components.size());
    SCOPED_TRACE(n);
    int expected = 0;
    for (const DefaultRow& r : kDefaultCount) expected += r.fixed + r.perComponent * n;
    Hosted<Stage> h(STAGEKRDFactory(), Options({}, components));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(h->LocalEqnCount(), expected);
    EXPECT_EQ(h.top().counted, expected);
    EXPECT_EQ(static_cast<int>(h->Equations().size()), expected);
  }
}

}  // namespace stagekrd_hydraulics_test
}  // namespace
