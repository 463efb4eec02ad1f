// The tubular reactor's user reaction: the routine each DOFLASH / VALIDPHASES choice calls, with
// its arguments in order and its array sizes; the per-volume rates and their golden stream; the
// assignments with the cooling and phase codes; empty ranges; the NRTY valid list.
#include <set>
#include <string>
#include <vector>

#include "kinetics_support.h"
#include "models/reactor/tubular/userreaction/tubrx_userreaction.h"

namespace {
namespace tubrx_userreaction_test {

using UR = VQ_TUBRX_USERREACTION;
using Texts = std::vector<std::string>;
using Sets = std::vector<std::pair<std::string, std::string>>;
class TubeUserReaction : public LeakGuarded {};
const Texts kAB = {"A", "B"};

// Two components, two reactions and the four work vectors 1, 2, 3 and 4 long; the coefficients
// made free so that their order shows among the routine's variable inputs.
Sets Sized(Sets extra) {
  Sets sets = {{"NR", "2"}, {"NBINT", "1"}, {"NBREL", "2"}, {"NINT", "3"}, {"NREL", "4"}};
  for (const char* c : {"A", "B"})
    for (const char* r : {"1", "2"}) sets.push_back({std::string("COEF(") + c + "," + r + ").SPEC", "Free"});
  sets.insert(sets.end(), extra.begin(), extra.end());
  return sets;
}

VQ_ProcedureBody* Body(const VQ_ModelType& m, const char* name) {
  const VQ_RecordedEquation* e = FindEquation(m, name);
  if (!e) return nullptr;
  auto* eq = dynamic_cast<VQ_ProcedureEquationType*>(e->equation);
  return eq ? dynamic_cast<VQ_ProcedureBody*>(eq->Procedure()) : nullptr;
}

// The routine's arguments by name in order; arrays as NAME(k) per element. The variable inputs
// of the call's stream are those of them that are solver variables, after the output.
std::vector<T> VariableInputs(UR& m, const std::vector<std::string>& arguments) {
  std::vector<T> out = {Var(m.RATE_L("A"))};
  auto add = [&](VQ_VarParam& v) {
    if (v.IsSolverVariable()) out.push_back(Var(v));
  };
  for (const std::string& a : arguments) {
    if (a == "COEF") {
      for (int r : {1, 2})
        for (const char* c : {"A", "B"}) add(m.COEF(c, r));
    } else if (a == "DBLKINT" || a == "DBLKREAL" || a == "DRINT" || a == "DRREAL") {
      auto& v = dynamic_cast<VQ_ARRAY_I<VQ_NOTYPE>&>(*m.Child(a.c_str()));
      for (int i = 1; i <= v.Size(); ++i) add(v(i));
    } else if (a.size() <= 2 && (a[0] == 'Z' || a[0] == 'Y' || a[0] == 'X')) {
      auto& v = dynamic_cast<VQ_ARRAY_S<VQ_MOLEFRACTION>&>(*m.Child(a.c_str()));
      for (const char* c : {"A", "B"}) add(v(c));
    } else {
      add(dynamic_cast<VQ_VarParam&>(*m.Child(a.c_str())));
    }
  }
  return out;
}

TEST_F(TubeUserReaction, EachBranchCallsItsRoutineWithItsArgumentsInOrder) {
  const std::vector<std::string> head = {"BLOCKID", "RXID", "NCTYPE", "NTUBE", "TL", "EL", "XCURR",
                                         "DIAM", "VOIDAGE", "RHOM_CAT", "TCOOL", "T", "P", "Z"};
  const std::vector<std::string> tail = {"F",       "COEF",   "DBLKINT", "DBLKREAL", "INTWORK", "RELWORK", "USERV",
                                         "DRINT",   "DRREAL", "INTWRK",  "RELWRK",   "NRTY",    "BETA",    "VF",
                                         "LF",      "VV",     "VL",      "UOM"};
  struct Case {
    const char* label;
    Sets sets;
    const char* routine;
    const char* name;
    std::vector<std::string> compositions;
    int code;  // IVALIDPHASES, 0 where it is neither passed nor assigned
    int arguments;
  };
  const Case cases[] = {
      {"flash", {{"DOFLASH", "true"}, {"VALIDPHASES", "Liquid-Only"}}, "WV55IF_sptbxusr", "VQ_Eqn1", {}, 0, 33},
      {"vapour, by assignment 11", {}, "WV55IF_sptbxusr1", "VQ_Eqn2", {}, 1, 35},
      {"liquid", {{"VALIDPHASES", "Liquid-Only"}}, "WV55IF_sptbxusr1", "VQ_Eqn3", {}, 2, 35},
      {"free water", {{"VALIDPHASES", "Liquid-FreeWater"}}, "WV55IF_sptbxusr2", "VQ_Eqn4", {"X1", "X2"}, 3, 37},
      {"two liquids", {{"VALIDPHASES", "Liquid-Liquid"}}, "WV55IF_sptbxusr2", "VQ_Eqn4", {"X1", "X2"}, 3, 37},
      {"vapour-liquid, mixed case", {{"VALIDPHASES", "vAPOR-lIQUID"}}, "WV55IF_sptbxusr2", "VQ_Eqn5", {"Y", "X"}, 4, 37},
      {"three phases", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, "WV55IF_sptbxusr3", "VQ_Eqn6", {"Y", "X1", "X2"}, 5, 38},
      {"three phases with free water", {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}}, "WV55IF_sptbxusr3", "VQ_Eqn6",
       {"Y", "X1", "X2"}, 5, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<UR> h(Options(Sized(c.sets), kAB));
    ASSERT_EQ(h.Problems(), Texts{});
    UR& m = *h;
    EXPECT_EQ(BuiltNames(m), (Texts{std::string(c.name) + "[1_1]", std::string(c.name) + "[1_2]", "VQ_Eqn7", "VQ_Eqn7"}));
    VQ_ProcedureBody* body = Body(m, c.name);
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->ProcedureName(), c.routine);
    // Z and the other compositions, COEF (components, reactions), the four work vectors, RATE_L.
    std::vector<int> dims(c.compositions.size() + 1, 2);
    for (int d : {2, 2, 1, 2, 3, 4, 2}) dims.push_back(d);
    EXPECT_EQ(std::vector<int>(body->DimSizes(), body->DimSizes() + dims.size()), dims);
    std::vector<std::string> arguments = head;
    if (c.code) arguments.insert(arguments.begin() + 2, {"IVALIDPHASES", "PROPCALC"});
    arguments.insert(arguments.end(), c.compositions.begin(), c.compositions.end());
    arguments.insert(arguments.end(), tail.begin(), tail.end());
    EXPECT_EQ(static_cast<int>(arguments.size()) + 1, c.arguments);
    // Scalars one element each, arrays all of theirs: Z and the compositions 2 each, COEF 4, the work 10.
    const int ncomp = static_cast<int>(c.compositions.size()), arrays = 1 + ncomp + 1 + 4;
    EXPECT_EQ(body->InputElements(), static_cast<int>(arguments.size()) - arrays + 2 * (1 + ncomp) + 4 + 10);
    const VQ_RecordedEquation* e = FindEquation(m, c.name);
    std::vector<T> vars;
    for (const T& t : Tokens(m, e->begin, e->end))
      if (t.kind == VQ_Token::Var) vars.push_back(t);
    EXPECT_EQ(vars, VariableInputs(m, arguments));
    if (c.code) EXPECT_EQ(m.IVALIDPHASES.v(), c.code);
    else EXPECT_EQ(m.IVALIDPHASES.v(), VQ_INTEGERPARAMETER().v());
  }
}

// RATE(i) - 4.0 RATE_L(i) / ((PI DIAM)(DIAM NTUBE)) per component, six non-zeros each in group 2,
// the same name whichever routine statement 1 called or none.
TEST_F(TubeUserReaction, RatesPerVolume) {
  Hosted<UR> h(Options({{"NR", "1"}}, Letters(3)));
  ASSERT_EQ(h.Problems(), Texts{});
  UR& m = *h;
  EXPECT_EQ(m.LocalEqnCount(), 6);
  EXPECT_EQ(h.top().built, h.top().counted);
  EXPECT_EQ(ProcedureEquationsOf(m), 3);
  EXPECT_EQ(OwnNonZerosByGroup(m, m.GroupBase())[2], 18);
  const VQ_RecordedEquation* e = FindEquation(m, "VQ_Eqn7", 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(Tokens(m, e->begin, e->end),
            (std::vector<T>{Op(20), Var(m.RATE("B")), Op(22), Op(21), Real(4.0), Var(m.RATE_L("B")), Op(21), Op(21),
                            Var(*m.PI), Var(m.DIAM), Op(21), Var(m.DIAM), Var(m.NTUBE)}));
}

// Without a routine for the phase text, or without components, only the per-volume rates remain.
TEST_F(TubeUserReaction, NoRoutine) {
  struct Case {
    const char* label;
    Sets sets;
    Texts components;
    int equations;
  };
  const Case cases[] = {
      {"solid phase, no flash", {{"VALIDPHASES", "Solid-Only"}}, kAB, 2},
      {"no components", {{"DOFLASH", "true"}}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<UR> h(Options(c.sets, c.components));
    ASSERT_EQ(h.Problems(), Texts{});
    EXPECT_EQ(h->LocalEqnCount(), c.equations);
    EXPECT_EQ(h.top().built, h.top().counted);
    EXPECT_EQ(ProcedureEquationsOf(*h), 0);
    for (const std::string& n : BuiltNames(*h)) EXPECT_EQ(n, "VQ_Eqn7");
  }
  Hosted<UR> solid(Options({{"VALIDPHASES", "Solid-Only"}}, kAB));
  EXPECT_EQ(solid->IVALIDPHASES.v(), VQ_INTEGERPARAMETER().v());
}

// Sizes of 0 and no reactions: empty sets, no SPEC records, and the arguments registered with
// dimension size 0; COEF as (components, 0).
TEST_F(TubeUserReaction, EmptyRanges) {
  Hosted<UR> h(Options({{"NR", "0"}, {"DOFLASH", "true"}}, kAB));
  ASSERT_EQ(h.Problems(), Texts{});
  UR& m = *h;
  for (const VQ_Set* set : {static_cast<VQ_Set*>(&m.VQ_DBLKREAL_SET1), static_cast<VQ_Set*>(&m.VQ_DRREAL_SET1),
                            static_cast<VQ_Set*>(&m.REACTIONS)})
    EXPECT_EQ(set->v().Display(), "");
  EXPECT_EQ(m.COEF.Size(), 0);
  VQ_ProcedureBody* body = Body(m, "VQ_Eqn1");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(std::vector<int>(body->DimSizes(), body->DimSizes() + 8), (std::vector<int>{2, 2, 0, 0, 0, 0, 0, 2}));
  for (const std::string& r : Records(m, {}, kAB))
    for (const char* n : {"12 ", "13 ", "14 ", "15 ", "18 ", "19 "}) EXPECT_NE(r.rfind(n, 0), 0u) << r;
}

// Bounds and specifications, the coefficients fixed at 0, the cooling codes by CTYPE in any
// case (none for an unknown text), and IVALIDPHASES only without the flash.
TEST_F(TubeUserReaction, Assignments) {
  struct Case {
    const char* ctype;
    int nctype;  // 0: unassigned
  };
  const Case cases[] = {{"T-Spec", 1}, {"adiabatic", 2}, {"Co-Cool", 3}, {"COUNTER-COOL", 4}, {"TCool-Spec", 8},
                        {"TCool-Prof", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ctype);
    VQ_TUBRX_USERREACTION m;
    UserOptions(m, {{"CTYPE", c.ctype}});
    const Texts records = Records(m, {}, kAB);
    if (c.nctype) EXPECT_EQ(m.NCTYPE.v(), c.nctype);
    else EXPECT_EQ(m.NCTYPE.v(), VQ_INTEGERPARAMETER().v());
    std::set<int> numbers;
    for (const std::string& r : records) numbers.insert(std::stoi(r));
    EXPECT_EQ(numbers.count(24) + numbers.count(25) + numbers.count(26) + numbers.count(27) + numbers.count(28),
              c.nctype ? 1u : 0u);
  }
  Hosted<UR> h(Options({{"NR", "1"}, {"NBREL", "1"}, {"NINT", "1"}, {"DOFLASH", "true"}}, kAB));
  ASSERT_EQ(h.Problems(), Texts{});
  UR& m = *h;
  EXPECT_EQ(m.IVALIDPHASES.v(), VQ_INTEGERPARAMETER().v());
  EXPECT_STREQ(m.VALIDPHASES.v(), "Vapor-Only");
  EXPECT_TRUE(m.DBLKREAL(1).IsSolverVariable());
  EXPECT_FALSE(m.DRINT(1).IsSolverVariable());
  EXPECT_FALSE(m.COEF("B", 1).IsSolverVariable());
  EXPECT_DOUBLE_EQ(m.COEF("B", 1).v(), 0.0);
  EXPECT_TRUE(m.TCOOL.IsSolverVariable());
  EXPECT_DOUBLE_EQ(m.TCOOL.v(), 25.0);
  EXPECT_DOUBLE_EQ(m.T.UPPER().v(), 9726.85);
  EXPECT_DOUBLE_EQ((*m.UCF1).v(), 3600.0);
  EXPECT_EQ(m.UOM.v(), 1);
}

TEST_F(TubeUserReaction, ReactorPhaseTypeAnswersValid) {
  VQ_TUBRX_USERREACTION m;
  EXPECT_EQ(m.NRTY.FindProperty("valid"), &m.NRTY.VALID());
  EXPECT_EQ(m.NRTY.FindPropertyById(1), &m.NRTY.VALID());
  EXPECT_EQ(m.NRTY.VQ_VALIDValue().Integers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m.NRTY.v(), VQ_INTEGERPARAMETER().v());
  EXPECT_EQ(Driver("TUBRX_USERREACTION --set NRTY=4").status, 2);
  EXPECT_EQ(Driver("TUBRX_USERREACTION --components A,B --set NRTY=3").status, 0);
}

// Absurd work-vector sizes are refused by the runtime, naming the set; nothing is built.
TEST_F(TubeUserReaction, AbsurdSizesAreRefused) {
  Hosted<UR> h(Options({{"NINT", "2000000"}, {"DOFLASH", "true"}}, kAB));
  const Texts problems = h.Problems();
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                          [](const std::string& p) { return p.find("VQ_DRINT_SET1") != std::string::npos; }))
      << ::testing::PrintToString(problems);
  EXPECT_LT(h.top().counted, 0);
}

}  // namespace tubrx_userreaction_test
}  // namespace
