// The column stage's reaction, heat-transfer and draw statements, run alone on a stage that the
// driver's host has set up: which statements each option builds and in which order, what the
// procedure calls pass, and the faults of names and sub-models that are not there.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "models/column/stage/stage_eqns.h"
#include "notation.h"
#include "recorder.h"
#include "relief_support.h"

extern "C" VQ_Container* STAGEFactory();
extern "C" void TestProcsReset();

namespace {
namespace stage_reactions_test {

using Texts = std::vector<std::string>;
using Settings = std::vector<std::pair<std::string, std::string>>;
using Block = void (*)(vq_stage::Stage&, EquationSink&);

class StageReactions : public LeakGuarded {};

// A stage made by the library's factory and taken through the host's assignment rounds with the
// user's settings and connections. The zero-or-one arrays named in `held` get their element 1
// as the stage's assignments give it when the options ask for it.
class Prepared {
 public:
  Prepared(const Settings& settings, const Texts& components, const Texts& connections = {}, const Texts& held = {})
      : m_host(STAGEFactory(), Options(settings, components, connections)) {
    for (const std::string& set : held) {
      vq_runtime::VQ_UserAssignment user;
      VQ_SetValue one = VQ_IntSetValue(1, 1);
      VQ_Value record(one, 0u);
      dynamic_cast<VQ_Set&>(*m().Child(set.c_str())).Assign(&record);
    }
    m_host.Assign();
  }
  VQ_STAGE& m() const { return static_cast<VQ_STAGE&>(m_host.Top()); }

 private:
  static RunOptions Options(const Settings& settings, const Texts& components, const Texts& connections) {
    RunOptions o = ::Options(settings, components);
    o.connections = connections;
    return o;
  }
  HostRun m_host;
};

// Blocks of the stage's script run as the frame runs the whole script, counted then built, with
// every way the two passes disagree.
struct Ran {
  int counted = 0, built = 0;
  std::string countError, buildError;
  Texts problems;
};

Ran RunBlocks(VQ_STAGE& m, std::initializer_list<Block> blocks) {
  VQ_ModelType::m_trace = true;
  Ran r;
  m.ResetCounting();
  std::vector<unsigned char> decisions;
  {
    CountingSink counting(m, 0, 0, decisions);
    for (Block b : blocks) b(m, counting);
    r.counted = counting.counter();
    r.countError = counting.error();
  }
  m.ResetExpressions();
  std::vector<int> rows(4096), columns(4096);
  int* p = rows.data();
  int* q = columns.data();
  m.SetPatternLimits(rows.data() + rows.size(), columns.data() + columns.size());
  {
    BuildingSink building(m, 0, 0, decisions, p, q);
    for (Block b : blocks) b(m, building);
    r.built = building.counter();
    r.buildError = building.error();
  }
  r.problems = Disagreements(m, static_cast<std::size_t>(p - rows.data()));
  return r;
}

// Runs the blocks and expects both passes to agree without error; gives the names built.
Texts Names(VQ_STAGE& m, std::initializer_list<Block> blocks) {
  Ran r = RunBlocks(m, blocks);
  EXPECT_EQ(r.problems, Texts{});
  EXPECT_EQ(r.countError, "");
  EXPECT_EQ(r.counted, r.built);
  return BuiltNames(m);
}

// "N" repeated k times.
Texts Times(int k, const std::string& name) { return Texts(static_cast<std::size_t>(k), name); }
Texts Eqns(std::initializer_list<int> numbers) {
  Texts out;
  for (int n : numbers) out.push_back("VQ_Eqn" + std::to_string(n));
  return out;
}

std::vector<T> TokensOf(const VQ_ModelType& m, const std::string& name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  if (!e) return {};
  return Tokens(m, e->begin, e->end);
}

constexpr Block kRateBlocks[] = {vq_stage::ReactionTiesAndPowerLaw, vq_stage::UserKinetics,
                                 vq_stage::UserReactionTiesAndDutyLimits};
Texts RateNames(VQ_STAGE& m) {
  return Names(m, {kRateBlocks[0], kRateBlocks[1], kRateBlocks[2]});
}

// The kinetics branches over RTYPE, NR and the options each reads; HEATOPT keeps the duty limits out.
TEST_F(StageReactions, KineticsBranchesByTypeAndNumberOfReactions) {
  struct Case {
    const char* label;
    Settings settings;
    Texts held;
    Texts expected;
  };
  const Settings base = {{"HEATOPT", "Dynamic"}, {"REACTIONS", "1,2"}, {"NINT", "0"}, {"NREAL", "0"},
                         {"NINTB", "0"}, {"NREALB", "0"}};
  auto with = [&](Settings more) {
    Settings s = base;
    s.insert(s.end(), more.begin(), more.end());
    return s;
  };
  const Case cases[] = {
      {"no reactions, any type", with({{"NR", "0"}, {"RTYPE", "USERREACTION"}}), {}, Times(2, "VQ_Eqn340")},
      {"negative NR ties the power law but builds no rates",
       with({{"NR", "-1"}, {"RTYPE", "powerlaw"}}),
       {"VQ_POW_SET1"},
       Join({Eqns({277, 278, 279, 279}), Times(2, "VQ_Eqn340")})},
      {"power law, vapour and liquid reactions",
       with({{"NR", "2"}, {"POW(1).NR", "2"}, {"TRUECOMPS", "no"}, {"RPHASE(1)", "V"}, {"RPHASE(2)", "L"},
             {"VHOLDBASIS", "2"}, {"LHOLDBASIS", "1"}}),
       {"VQ_POW_SET1"},
       Join({Eqns({277, 278, 279, 279, 283, 283}), {"VQ_Eqn285[1_1]", "VQ_Eqn285[1_2]"},
             Eqns({286, 287, 289, 291, 291, 292, 293, 294, 297, 297, 338, 339})})},
      {"power law with true components, the liquid on the mole basis, the vapour on the volume",
       with({{"NR", "2"}, {"POW(1).NR", "2"}, {"TRUECOMPS", "Yes"}, {"RPHASE(1)", "L"}, {"RPHASE(2)", "v"},
             {"LHOLDBASIS", "3"}, {"VHOLDBASIS", "1"}}),
       {"VQ_POW_SET1"},
       Join({Eqns({277, 278, 279, 279, 284, 284}), {"VQ_Eqn285[1_1]", "VQ_Eqn285[1_2]"},
             Eqns({292, 293, 296, 297, 297, 286, 287, 288, 291, 291, 338, 339})})},
      {"user kinetics, two phases with true components",
       with({{"NR", "2"}, {"RTYPE", "USER"}, {"TRUECOMPS", "Yes"}, {"LHOLDBASIS", "2"}, {"VHOLDBASIS", "3"}}),
       {},
       Join({Eqns({311, 315, 316}), {"VQ_Eqn318[1_1]", "VQ_Eqn318[1_2]"}, Eqns({319, 319, 338, 339})})},
      {"user kinetics, free water takes the three-phase routine",
       with({{"NR", "2"}, {"RTYPE", "user"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"TRUECOMPS", "Yes"}}),
       {},
       Join({Eqns({310, 313, 316}), {"VQ_Eqn320[1_1]", "VQ_Eqn320[1_2]"}, Eqns({338, 339})})},
      {"user reaction, adjacent flows, two phases",
       with({{"NR", "2"}, {"RTYPE", "USERREACTION"}, {"TRUECOMPS", "No"}}),
       {"VQ_USR_SET1"},
       Join({Eqns({280, 281, 282, 282, 321, 321, 322, 322, 324}), Eqns({326, 327, 328, 329, 330, 331})})},
      {"user reaction, total flows, two liquids",
       with({{"NR", "2"}, {"RTYPE", "USERREACTION"}, {"TRUECOMPS", "Yes"}, {"FLOWOPT", "Total"},
             {"VALIDPHASES", "vapor-liquid-liquid"}}),
       {"VQ_USR_SET1"},
       Join({Eqns({280, 281, 282, 282, 321, 321, 323, 323, 325}), Eqns({332, 333, 334, 335, 336, 337})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Prepared up(c.settings, {"A", "B"}, {}, c.held);
    EXPECT_EQ(RateNames(up.m()), c.expected);
  }
}

// The residuals the branches write, each against its formula.
TEST_F(StageReactions, KineticsResiduals) {
  Prepared up({{"HEATOPT", "Dynamic"}, {"REACTIONS", "1"}, {"NR", "1"}, {"POW(1).NR", "1"}, {"RPHASE(1)", "V"},
               {"TRUECOMPS", "No"}},
           {"A", "B"}, {},
           {"VQ_POW_SET1"});
  VQ_STAGE& m = up.m();
  RateNames(m);
  EXPECT_EQ(TokensOf(m, "VQ_Eqn277"), Notation(m, "POW(1).T = T"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn279", 1), Notation(m, "POW(1).MWS(\"B\") = MWS(\"B\")"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn283"), Notation(m, "POW(1).RATE(\"A\") = RATE(\"A\")"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn288"), Notation(m, "POW(1).V(1) = MVR / RHOV"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn291", 1), Notation(m, "POW(1).Z(\"B\", 1) = Y(\"B\")"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn338"), Notation(m, "LHOLD_RAT * MLR = ML"));

  Prepared user({{"HEATOPT", "Dynamic"}, {"NR", "1"}, {"RTYPE", "USERREACTION"}, {"FLOWOPT", "Total"}}, {"A"},
             {"VAPDRAW(V1)", "LIQ2DRAW(W1)"}, {"VQ_USR_SET1"});
  VQ_STAGE& u = user.m();
  RateNames(u);
  EXPECT_EQ(TokensOf(u, "VQ_Eqn321"), Notation(u, "MC(\"A\") = M * Z(\"A\")"));
  EXPECT_EQ(TokensOf(u, "VQ_Eqn329"), Notation(u, "-1.0 + USR(1).BETA = 0"));
  // The side draws in the order vapour, liquid, liquid 1, liquid 2, each a list.
  const auto& v = u.VAPDRAW.CONNECTION("V1");
  const auto& w = u.LIQ2DRAW.CONNECTION("W1");
  const std::vector<T> expected = {Op(20), Var(u.USR(1).F), Op(19), Op(19), Var(u.LIQOUT.F), Var(u.VAPOUT.F),
                                   Op(19), Op(19), Op(44), Var(v.F), Op(0), Op(44), Op(0), Op(19), Op(44), Op(0),
                                   Op(44), Var(w.F), Op(0)};
  EXPECT_EQ(TokensOf(u, "VQ_Eqn325"), expected);
}

// The routines behind the user-kinetics calls come from the tests' procedure library.
class StageUserRoutines : public StageReactions {
 protected:
  void SetUp() override {
    StageReactions::SetUp();
    ASSERT_TRUE(vq_procloader::UseLibraryFile("Tarvos", "libTarvosTestProcs.so"));
    ASSERT_TRUE(vq_procloader::UseLibraryFile("Kelbrin", "libTarvosTestProcs.so"));
    TestProcsReset();
  }
  void TearDown() override {
    vq_procloader::RestoreLibraryFiles();
    StageReactions::TearDown();
  }
};

// What the routine of a call statement received when the call was evaluated.
const RecordedCall& Evaluate(const VQ_ModelType& m, const std::string& name) {
  static const RecordedCall none{};
  const VQ_RecordedEquation* e = FindEquation(m, name);
  if (!e) {
    ADD_FAILURE() << "no equation " << name;
    return none;
  }
  auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
  std::vector<double> r(8);
  int i = 0;
  EXPECT_GE(call->Procedure()->Residuals(r.data(), i), 0);
  if (TestProcsRecords().empty()) return none;
  return TestProcsRecords().back();
}

// The real words of one argument, from its offset on.
std::vector<double> Words(const RecordedCall& c, int argument, int n) {
  const auto at = static_cast<std::size_t>(c.inputOffsets.at(static_cast<std::size_t>(argument)) - 1);
  return std::vector<double>(c.inputWords.begin() + static_cast<long>(at), c.inputWords.begin() + static_cast<long>(at) + n);
}

// The two-phase routine receives the coefficients components fastest, reaction by reaction, and
// the work vectors at their places, an empty one included.
TEST_F(StageUserRoutines, TwoPhaseRoutineArgumentOrder) {
  Prepared up({{"HEATOPT", "Dynamic"}, {"NR", "2"}, {"RTYPE", "USER"}, {"REACTIONS", "1,2"}, {"COEF(A,1)", "11"},
            {"COEF(B,1)", "21"}, {"COEF(A,2)", "12"}, {"COEF(B,2)", "22"}, {"T", "350"}, {"STAGENUMBER", "4"},
            {"RCTID", "R7"}, {"TRUECOMPS", "No"}, {"NINT", "0"}, {"NREAL", "0"}, {"NINTB", "0"}, {"NREALB", "0"}},
           {"A", "B"});
  VQ_STAGE& m = up.m();
  RateNames(m);
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn317");
  ASSERT_NE(e, nullptr);
  auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->Id(), 138780416);
  EXPECT_EQ(call->Group(), 117);
  EXPECT_EQ(ProcedureClass(*call), "VQProc_PTGXKUSR");
  const RecordedCall& seen = Evaluate(m, "VQ_Eqn317");
  EXPECT_EQ(seen.entry, "WV55IF_sptgxkusr");
  // Dimension sizes: X, Y, COEF (components, reactions), the four work vectors, the rates.
  EXPECT_EQ(seen.inputSizes, (std::vector<int>{2, 2, 2, 2, 0, 0, 0, 0}));
  EXPECT_EQ(Words(seen, 8, 4), (std::vector<double>{11, 21, 12, 22}));
  EXPECT_EQ(Words(seen, 2, 1), (std::vector<double>{350}));
  EXPECT_EQ(seen.outputSizes, (std::vector<int>{2}));
}

// The three-phase routine takes the liquid compositions over COMP3PHASE, each with its own size:
// a short or empty set arrives as it is, the vapour composition keeps the whole list.
TEST_F(StageUserRoutines, ThreePhaseLiquidsArriveWithTheirOwnSizes) {
  struct Case {
    const char* comp3phase;
    int size;
  };
  for (const Case& c : {Case{"", 0}, Case{"B", 1}, Case{"A,B,C", 3}}) {
    SCOPED_TRACE(c.comp3phase);
    Prepared up({{"HEATOPT", "Dynamic"}, {"NR", "1"}, {"RTYPE", "USER"}, {"REACTIONS", "1"},
              {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"COMP3PHASE", c.comp3phase}, {"NINT", "0"}, {"NREAL", "0"},
              {"NINTB", "0"}, {"NREALB", "0"}},
             {"A", "B", "C"});
    VQ_STAGE& m = up.m();
    RateNames(m);
    const RecordedCall& seen = Evaluate(m, "VQ_Eqn320");
    EXPECT_EQ(seen.entry, "WV55IF_SPTGXKUS3");
    EXPECT_EQ(seen.inputSizes, (std::vector<int>{c.size, c.size, 3, 3, 1, 0, 0, 0, 0}));
  }
}

// The duty limits by the stage's place in the column, with the procedures' arguments.
TEST_F(StageReactions, DutyLimitsByStagePosition) {
  struct Case {
    int number, stages;
    Texts expected;
  };
  const Case cases[] = {{1, 1, {"VQ_Eqn341[1]", "VQ_Eqn342[1]"}},
                        {5, 5, {"VQ_Eqn341[1]", "VQ_Eqn342[1]"}},
                        {1, 5, {"VQ_Eqn343[1]"}},
                        {3, 5, {"VQ_Eqn343[1]"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.number) + " of " + std::to_string(c.stages));
    Prepared up({{"HEATOPT", "constant DUTY"}, {"NR", "0"}, {"STAGENUMBER", std::to_string(c.number)},
              {"NSTAGE", std::to_string(c.stages)}},
             {"A"});
    VQ_STAGE& m = up.m();
    EXPECT_EQ(RateNames(m), Join({{"VQ_Eqn340"}, c.expected}));
    for (const char* name : {"VQ_Eqn341", "VQ_Eqn342", "VQ_Eqn343"}) {
      const VQ_RecordedEquation* e = FindEquation(m, name);
      if (!e) continue;
      auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
      ASSERT_NE(call, nullptr);
      EXPECT_EQ(call->Group(), 118);
      const int id = std::strcmp(name, "VQ_Eqn341") == 0 ? 138781888 : std::strcmp(name, "VQ_Eqn342") == 0 ? 138782336 : 138782976;
      EXPECT_EQ(call->Id(), id);
    }
    // The temperature limit writes QRT on the last stage, Q elsewhere.
    const bool last = c.number == c.stages;
    const std::vector<T> limited = TokensOf(m, last ? "VQ_Eqn341" : "VQ_Eqn343");
    ASSERT_GE(limited.size(), 2u);
    EXPECT_EQ(limited[1], Var(last ? static_cast<VQ_VarParam&>(m.QRT) : m.Q));
  }
}

// The rows each heat-transfer option adds, and 367 for heat that comes in with nowhere to go.
TEST_F(StageReactions, HeatTransferOptions) {
  struct Case {
    const char* option;
    Texts expected;
  };
  const Case cases[] = {
      {"Constant duty", Eqns({344})},
      {"CONSTANT TEMPERATURE", Eqns({345, 346, 347})},
      {"lmtd", Join({Eqns({348, 349, 350}), {"VQ_Eqn351[1]"}, Eqns({352})})},
      {"Condensing", Eqns({353, 354, 355, 356, 357})},
      {"Evaporating", Eqns({358, 359, 360, 361, 362})},
      {"Dynamic", Eqns({363, 364, 365, 366})},
  };
  for (const Case& c : cases)
    for (bool outConnected : {false, true}) {
      SCOPED_TRACE(std::string(c.option) + (outConnected ? ", OUT_HS connected" : ""));
      Texts connections = {"IN_HS(H1)", "IN_HS(H2)"};
      if (outConnected) connections.push_back("OUT_HS");
      Prepared up({{"HEATOPT", c.option}}, {"A"}, connections);
      VQ_STAGE& m = up.m();
      EXPECT_EQ(Names(m, {vq_stage::HeatTransferOptions}), outConnected ? c.expected : Join({c.expected, Eqns({367})}));
      const std::string& balance = c.expected.back();
      const std::vector<T> tokens = TokensOf(m, balance);
      ASSERT_GE(tokens.size(), 8u);
      const std::vector<T> heatIn = {Op(44), Var(m.IN_HS.CONNECTION("H1").Q), Var(m.IN_HS.CONNECTION("H2").Q), Op(0)};
      EXPECT_TRUE(std::equal(heatIn.begin(), heatIn.end(), tokens.end() - 4)) << balance;
      for (const auto& e : m.Equations()) EXPECT_EQ(e.equation->Group(), e.equation->Name() == "VQ_Eqn367" ? 119 : 118);
    }
  // Without incoming heat streams the balance's list is empty and 367 is not built.
  Prepared alone({{"HEATOPT", "Constant duty"}}, {"A"});
  EXPECT_EQ(Names(alone.m(), {vq_stage::HeatTransferOptions}), Eqns({344}));
  EXPECT_EQ(TokensOf(alone.m(), "VQ_Eqn344"),
            (std::vector<T>{Op(19), Var(alone.m().OUT_HS.Q), Op(20), Var(alone.m().QR), Op(44), Op(0)}));
}

TEST_F(StageReactions, HeatTransferResiduals) {
  for (const char* option : {"LMTD", "Condensing", "Evaporating", "Dynamic"}) {
    SCOPED_TRACE(option);
    Prepared up({{"HEATOPT", option}}, {"A"});
    VQ_STAGE& m = up.m();
    Names(m, {vq_stage::HeatTransferOptions});
    if (std::strcmp(option, "LMTD") == 0) {
      EXPECT_EQ(TokensOf(m, "VQ_Eqn350"), Notation(m, "Q = max(FL_MED, EPS) * HEATCP * (TMED_IN - TMED_OUT) / UCF18"));
      const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn351");
      ASSERT_NE(e, nullptr);
      auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
      EXPECT_EQ(call->Id(), 138781248);
      EXPECT_EQ(ProcedureClass(*call), "VQProc_PLMTD");
    } else if (std::strcmp(option, "Condensing") == 0) {
      EXPECT_EQ(TokensOf(m, "VQ_Eqn355"), Notation(m, "QL = FL_MED * LAMBDA_HEAT * MJ_TO_GJ"));
      EXPECT_EQ(TokensOf(m, "VQ_Eqn356"), Notation(m, "Q = min(QHT, QL)"));
    } else if (std::strcmp(option, "Evaporating") == 0) {
      EXPECT_EQ(TokensOf(m, "VQ_Eqn360"), Notation(m, "QL + FL_MED * LAMBDA_HEAT * MJ_TO_GJ = 0"));
      EXPECT_EQ(TokensOf(m, "VQ_Eqn361"), Notation(m, "Q = max(QHT, QL)"));
    } else {
      // The medium's balance holds the derivative of TMED_OUT; FL_MED is not bounded here.
      const std::vector<T> tokens = TokensOf(m, "VQ_Eqn365");
      ASSERT_EQ(tokens.size(), 23u);
      EXPECT_EQ(std::vector<T>(tokens.begin(), tokens.begin() + 5), (std::vector<T>{Op(19), Op(22), Op(21), Op(21), Var(m.MASS_MED)}));
      EXPECT_EQ(tokens[5], Var(m.HEATCP));
      EXPECT_EQ(tokens[6], Op(21));
      EXPECT_EQ(tokens[7].kind, VQ_Token::Var);
      EXPECT_EQ(static_cast<const VQ_VarParam*>(tokens[7].p)->Kind(), VQ_VarParam::TermKind::Derivative);
      EXPECT_EQ(std::vector<T>(tokens.begin() + 8, tokens.begin() + 11), (std::vector<T>{Op(22), Int(3600), Var(m.TIMESCALER)}));
      EXPECT_EQ(std::count(tokens.begin(), tokens.end(), Op(98)), 0);
    }
  }
}

// The environment rows by ENVHTTRANS, the stage's place and type, and the head type.
TEST_F(StageReactions, EnvironmentRows) {
  struct Case {
    const char *env, *head, *subcooling;
    int number, stages, type;
    Texts expected;
  };
  const Case cases[] = {
      {"No", "Flat", "None", 1, 1, 1, Eqns({377})},
      {"Yes", "Flat", "none", 3, 5, 0, Eqns({375, 376})},
      {"Yes", "elliptical", "Reflux", 1, 5, 1, Eqns({370, 376, 378})},
      {"Yes", "Flat", "None", 1, 5, 0, Eqns({375, 376})},
      {"Yes", "Hemispherical", "Reflux-and-Distillate", 5, 5, 3, Eqns({374, 376, 378})},
      {"Yes", "Flat", "None", 1, 1, 3, Eqns({372, 376})},
      {"Yes", "Hemispherical", "None", 1, 1, 1, Eqns({371, 376})},
      {"Yes", "Flat", "None", 5, 5, 1, Eqns({375, 376})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.env) + " " + c.head + " " + std::to_string(c.number) + "/" + std::to_string(c.stages) +
                 " type " + std::to_string(c.type));
    Prepared up({{"ENVHTTRANS", c.env}, {"H_TYPE", c.head}, {"SCOPT", c.subcooling},
              {"STAGENUMBER", std::to_string(c.number)}, {"NSTAGE", std::to_string(c.stages)},
              {"STAGETYPE", std::to_string(c.type)}},
             {"A"});
    VQ_STAGE& m = up.m();
    EXPECT_EQ(Names(m, {vq_stage::EnvironmentHeatAndSubcooling}), c.expected);
    for (const auto& e : m.Equations()) EXPECT_EQ(e.equation->Group(), e.equation->Name() == "VQ_Eqn378" ? 121 : 120);
  }
  Prepared up({{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Elliptical"}, {"STAGENUMBER", "1"}, {"STAGETYPE", "1"},
            {"SCOPT", "Reflux"}},
           {"A"});
  VQ_STAGE& m = up.m();
  Names(m, {vq_stage::EnvironmentHeatAndSubcooling});
  EXPECT_EQ(TokensOf(m, "VQ_Eqn370"), Notation(m, "AENV = PI * DIAM * HT + 0.69008649 * (PI * DIAM * DIAM)"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn376"), Notation(m, "QENV = UENV * AENV * (UCF6 * (TAMB - T))"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn378"), Notation(m, "TL_SUB + (DELTA_T_SUB - T) = 0"));
  Prepared hemi({{"ENVHTTRANS", "Yes"}, {"H_TYPE", "Hemispherical"}, {"STAGENUMBER", "1"}, {"STAGETYPE", "1"}}, {"A"});
  Names(hemi.m(), {vq_stage::EnvironmentHeatAndSubcooling});
  EXPECT_EQ(TokensOf(hemi.m(), "VQ_Eqn371"), Notation(hemi.m(), "AENV = PI * DIAM * HT + PI * DIAM * DIAM"));
  Prepared middle({{"ENVHTTRANS", "Yes"}, {"STAGENUMBER", "2"}, {"NSTAGE", "3"}}, {"A"});
  Names(middle.m(), {vq_stage::EnvironmentHeatAndSubcooling});
  EXPECT_EQ(TokensOf(middle.m(), "VQ_Eqn375"), Notation(middle.m(), "AENV * EFFO = PI * DIAM * HT"));
}

// The kinds of liquid draw: the decanter's distillate, subcooled reflux and distillate, ordinary
// draws; all rows of one draw before the next.
TEST_F(StageReactions, LiquidDrawKinds) {
  struct Case {
    const char* label;
    Settings settings;
    Texts expected;
  };
  const Settings names = {{"LIQDRAWS", "DISTL,R1,D1"}, {"REFLUX_NAME", "r1"}, {"DISTL_NAME", "D1"},
                          {"COMPSUB", "B"}, {"COMP3PHASE", "A,B"}, {"STAGENUMBER", "2"}, {"NSTAGE", "5"}};
  auto with = [&](Settings more) {
    Settings s = names;
    s.insert(s.end(), more.begin(), more.end());
    return s;
  };
  const Texts ordinary = Join({Eqns({380}), {"VQ_Eqn406[1]", "VQ_Eqn406[2]"}, Eqns({407, 407, 408, 409, 410})});
  const Texts subcooledTrue = Join({Eqns({380}), {"VQ_Eqn398[1]", "VQ_Eqn398[2]"}, Eqns({400, 401, 401, 402, 402, 403, 404, 405})});
  const Texts subcooled = Join({Eqns({380}), {"VQ_Eqn398[1]", "VQ_Eqn398[2]"}, Eqns({399, 399, 403, 404, 405})});
  const Texts decanter = Join({Eqns({380}), {"VQ_Eqn381[1]", "VQ_Eqn381[2]", "VQ_Eqn382[1]", "VQ_Eqn382[2]"},
                               Eqns({383, 384, 385, 386, 387, 388, 389})});
  const Case cases[] = {
      {"defaults: every draw ordinary", with({}), Join({ordinary, ordinary, ordinary})},
      {"reflux subcooled", with({{"SCOPT", "Reflux"}, {"TRUECOMPS", "No"}}), Join({ordinary, subcooled, ordinary})},
      {"both subcooled with true components, the decanter's distillate",
       with({{"SCOPT", "Reflux-and-Distillate"}, {"TRUECOMPS", "Yes"}, {"DECONE", "1"}}),
       Join({decanter, Eqns({390, 391, 392, 393}), subcooledTrue, subcooledTrue})},
      {"decanter without subcooling", with({{"DECONE", "1"}}), Join({decanter, Eqns({394, 394, 395, 396, 397}), ordinary, ordinary})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Prepared up(c.settings, {"A", "B"}, {"LIQDRAW(DISTL)", "LIQDRAW(R1)", "LIQDRAW(D1)"});
    EXPECT_EQ(Names(up.m(), {vq_stage::LiquidDrawsAndDecanterDistillate}), c.expected);
  }
  // The first and the last stage add the liquid head; the ordinary call passes the stage's limits.
  Prepared up({{"LIQDRAWS", "D1"}, {"STAGENUMBER", "5"}, {"NSTAGE", "5"}}, {"A", "B"}, {"LIQDRAW(D1)"});
  VQ_STAGE& m = up.m();
  EXPECT_EQ(Names(m, {vq_stage::LiquidDrawsAndDecanterDistillate}),
            Join({Eqns({379}), {"VQ_Eqn406[1]", "VQ_Eqn406[2]"}, Eqns({407, 407, 408, 409, 410})}));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn379"), Notation(m, "LIQDRAW.CONNECTION(\"D1\").P = P + PHEAD"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn410"), Notation(m, "1.0 = LIQDRAW.CONNECTION(\"D1\").V * RHOL"));
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn406", 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->equation->Suffix(), "[2]");
  auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
  EXPECT_EQ(call->Id(), 138787200);
  EXPECT_EQ(call->Group(), 122);
  EXPECT_EQ(Tokens(m, e->begin + 1, e->begin + 2), (std::vector<T>{Var(m.FL_OVER("D1"))}));
}

TEST_F(StageReactions, DecanterDistillateResiduals) {
  Prepared up({{"LIQDRAWS", "distl"}, {"DECONE", "1"}, {"SCOPT", "Reflux-and-Distillate"}, {"COMPSUB", "B"}},
           {"A", "B"}, {"LIQDRAW(distl)"});
  VQ_STAGE& m = up.m();
  Names(m, {vq_stage::LiquidDrawsAndDecanterDistillate});
  EXPECT_EQ(TokensOf(m, "VQ_Eqn383"), Notation(m, "FML1DIST_DRW = FML(\"distl\") * FL1DIST_DRW * MWL1"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn390"),
            Notation(m, "LIQDRAW.CONNECTION(\"distl\").F * LIQDRAW.CONNECTION(\"distl\").Z(\"B\") = "
                        "FL1DIST_DRW * X1S(\"B\") + FL2DIST_DRW * X2S(\"B\")"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn393"),
            Notation(m, "LIQDRAW.CONNECTION(\"distl\").V * (FL1DIST_DRW + FL2DIST_DRW) = "
                        "FL1DIST_DRW / RHOL1S + FL2DIST_DRW / RHOL2S"));
  // Each phase's call: its requested flow and volumes first, its drawn flow and overflow out.
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn382");
  ASSERT_NE(e, nullptr);
  auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(e->equation);
  EXPECT_EQ(call->Id(), 138786304);
  const std::vector<T> carried = Tokens(m, e->begin + 1, e->end);
  ASSERT_GE(carried.size(), 4u);
  EXPECT_EQ(std::vector<T>(carried.begin(), carried.begin() + 4),
            (std::vector<T>{Var(m.FL2DIST_DRW), Var(m.FL2DIST_DRWR), Var(m.VL2), Var(m.VL1)}));
}

// Vapour, liquid-1 and liquid-2 draws, each draw whole before the next, then the relief outlets
// statement by statement over every connection.
TEST_F(StageReactions, VapourPhaseAndReliefDraws) {
  struct Case {
    const char* label;
    Settings settings;
    Texts liquid1;  // the rows after the call and the pressure
  };
  const Case cases[] = {
      {"stage phases over COMP3PHASE", {{"SCOPT", "Reflux"}}, Eqns({428, 429, 430, 431})},
      {"decanter phases over the whole list", {{"DECONE", "1"}}, Eqns({424, 424, 425, 426, 427})},
      {"subcooled phases over COMPSUB, before the decanter's",
       {{"DECONE", "1"}, {"SCOPT", "Reflux-and-Distillate"}, {"COMPSUB", "A,B"}},
       Eqns({420, 420, 421, 422, 423})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Settings settings = {{"VAPDRAWS", "V1,V2"}, {"LIQ1DRAWS", "L1"}, {"LIQ2DRAWS", "W1"}, {"COMP3PHASE", "B"},
                         {"STAGENUMBER", "1"}, {"NSTAGE", "5"}};
    settings.insert(settings.end(), c.settings.begin(), c.settings.end());
    Prepared up(settings, {"A", "B"},
             {"VAPDRAW(V1)", "VAPDRAW(V2)", "LIQ1DRAW(L1)", "LIQ2DRAW(W1)", "RELIEF(R1)", "RELIEF(R2)"});
    VQ_STAGE& m = up.m();
    const Texts vapour = Join({{"VQ_Eqn411[1]", "VQ_Eqn411[2]"}, Eqns({412, 412, 413, 414, 415, 416})});
    Texts liquid2 = c.liquid1;
    for (std::string& n : liquid2) n = "VQ_Eqn" + std::to_string(std::stoi(n.substr(6)) + 15);
    const Texts relief = Join({Eqns({447, 447, 448, 448, 449, 449, 449, 449, 450, 450, 451, 451, 452, 452, 453, 453})});
    EXPECT_EQ(Names(m, {vq_stage::VapourPhaseAndReliefDraws}),
              Join({vapour, vapour, {"VQ_Eqn417[1]", "VQ_Eqn417[2]"}, Eqns({418}), c.liquid1,
                    {"VQ_Eqn432[1]", "VQ_Eqn432[2]"}, Eqns({433}), liquid2, relief}));
    int group = 126;
    for (int n = 447; n <= 453; ++n, ++group) {
      const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn" + std::to_string(n));
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->equation->Group(), group);
    }
  }
  Prepared up({{"VAPDRAWS", "V1"}, {"LIQ1DRAWS", "L1"}, {"STAGENUMBER", "2"}, {"NSTAGE", "5"}}, {"A"},
           {"VAPDRAW(V1)", "LIQ1DRAW(L1)", "RELIEF(R1)"});
  VQ_STAGE& m = up.m();
  Names(m, {vq_stage::VapourPhaseAndReliefDraws});
  EXPECT_EQ(TokensOf(m, "VQ_Eqn414"), Notation(m, "VAPDRAW.CONNECTION(\"V1\").P = P"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn419"), Notation(m, "LIQ1DRAW.CONNECTION(\"L1\").P = P"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn447"), Notation(m, "-1.0 + RELIEF.CONNECTION(\"R1\").FAC = 0"));
  EXPECT_EQ(TokensOf(m, "VQ_Eqn453"), Notation(m, "1.0 = RELIEF.CONNECTION(\"R1\").V * RHOV"));
  // The vapour call passes the pressure and its limits, the liquid-1 call the volumes.
  const VQ_RecordedEquation* vapourCall = FindEquation(m, "VQ_Eqn411");
  ASSERT_NE(vapourCall, nullptr);
  EXPECT_EQ(Tokens(m, vapourCall->begin + 1, vapourCall->begin + 3),
            (std::vector<T>{Var(m.VAPDRAW.CONNECTION("V1").FRAC), Var(m.P)}));
  const VQ_RecordedEquation* phaseCall = FindEquation(m, "VQ_Eqn417", 1);
  ASSERT_NE(phaseCall, nullptr);
  EXPECT_EQ(Tokens(m, phaseCall->begin + 1, phaseCall->begin + 4),
            (std::vector<T>{Var(m.FL1_OVER("L1")), Var(m.VL1), Var(m.VL2)}));
}

// A draw named in the stage's set that its multiport does not hold, and a sub-model that a branch
// needs but the array does not hold: both passes fail, naming what is missing, and build nothing
// for it. The stage's assignments give a sub-model whenever the options ask for one, so the
// sub-model cases choose a branch without one ("USER") and name the kinetics only afterwards.
TEST_F(StageReactions, MissingDrawsAndSubModelsFailBothPasses) {
  struct Case {
    const char* label;
    Settings settings;
    Texts connections;
    Block block;
    const char* missing;
    const char* kinetics;  // RTYPE given after the assignments; null to keep the settings' own
  };
  const Case cases[] = {
      {"liquid draw", {{"LIQDRAWS", "D1,D2"}}, {"LIQDRAW(D1)"}, vq_stage::LiquidDrawsAndDecanterDistillate,
       "LIQDRAW.CONNECTION(D2)", nullptr},
      {"vapour draw", {{"VAPDRAWS", "V9"}}, {}, vq_stage::VapourPhaseAndReliefDraws, "VAPDRAW.CONNECTION(V9)", nullptr},
      {"liquid-1 draw", {{"LIQ1DRAWS", "L9"}}, {"LIQ1DRAW(L1)"}, vq_stage::VapourPhaseAndReliefDraws,
       "LIQ1DRAW.CONNECTION(L9)", nullptr},
      {"liquid-2 draw", {{"LIQ2DRAWS", "W9"}}, {}, vq_stage::VapourPhaseAndReliefDraws, "LIQ2DRAW.CONNECTION(W9)",
       nullptr},
      {"power law", {{"NR", "2"}, {"RTYPE", "USER"}}, {}, vq_stage::ReactionTiesAndPowerLaw, "POW(1)", "POWERLAW"},
      {"user reaction", {{"NR", "1"}, {"RTYPE", "USER"}}, {}, vq_stage::UserReactionTiesAndDutyLimits, "USR(1)",
       "USERREACTION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Prepared up(c.settings, {"A"}, c.connections);
    if (c.kinetics) {
      ASSERT_EQ(up.m().VQ_POW_SET1.v().SetSize(), 0);
      ASSERT_EQ(up.m().VQ_USR_SET1.v().SetSize(), 0);
      vq_runtime::VQ_UserAssignment user;
      VQ_Value record(c.kinetics, 0u, 0u, 0);
      ASSERT_EQ(up.m().RTYPE.VALUE().Assign(&record), VQ_ASSIGN_OK);
    }
    const Ran r = RunBlocks(up.m(), {c.block});
    EXPECT_NE(r.countError.find(c.missing), std::string::npos) << r.countError;
    EXPECT_NE(r.buildError.find(c.missing), std::string::npos) << r.buildError;
    EXPECT_EQ(r.counted, r.built);
  }
}

}  // namespace stage_reactions_test
}  // namespace
