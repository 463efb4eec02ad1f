// The column stage's equations, statements 1 to 96: the streams of the inlet ties and the total
// holdup, the choice of balances, the Murphree ties with their run-time blocks, the property-model
// ties over their options, the volume under V's specification, the call table and the faults.
// The stage runs in the driver's host; the members its assignments will give are set as a user.
#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "models/column/stage/stage.h"
#include "models/column/stage/stage_eqns.h"
#include "relief_support.h"

extern "C" VQ_Container* STAGEFactory();

namespace {
namespace stage_eqns_test {

class StageEqns : public LeakGuarded {};
using Sets = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// A stage run by the host: components A and B unless given, the apparent-component flash unless
// the settings say otherwise, and the user's values after those. The property models a case
// needs (a setting VQ_X_SET1=1) get their element before the assignments, as a holder would give
// it; where the stage's own assignments size the array they give it the same.
class StageRun : public ElementsGivenRun<VQ_STAGE, STAGEFactory> {
 public:
  StageRun(const Sets& sets, const Texts& connections = {}, const Texts& components = {"A", "B"})
      : ElementsGivenRun(Defaulted(sets, "TRUECOMPS", "No"), connections, components) {}

  // Statement numbers built from `from` to `to`, in order (a procedure's equations by its statement).
  std::vector<int> Statements(int from = 1, int to = 96) const {
    std::vector<int> out;
    for (const auto& e : m().Equations()) {
      int n = Number(e);
      if (n >= from && n <= to) out.push_back(n);
    }
    return out;
  }
  // The groups of the same equations, less the group base.
  std::vector<int> Groups(int from = 1, int to = 96) const {
    std::vector<int> out;
    for (const auto& e : m().Equations()) {
      int n = Number(e);
      if (n >= from && n <= to) out.push_back(e.equation->Group() - m().GroupBase());
    }
    return out;
  }
  static int Number(const VQ_RecordedEquation& e) {
    const std::string& name = e.equation->Name();
    return name.rfind("VQ_Eqn", 0) == 0 ? std::stoi(name.substr(6)) : 0;
  }
};

// A token stream as an S-expression: (op operands...), SIGMA lists as (SIGMA items...), terms by
// their paths ($ for a derivative), integers bare and reals with their point.
std::string Sexp(const VQ_ModelType& m, std::size_t begin, std::size_t end) {
  static const std::map<int, std::pair<const char*, int>> ops = {
      {1, {"eq0", 1}}, {9, {">", 2}},   {19, {"+", 2}},  {20, {"-", 2}},  {21, {"*", 2}},
      {22, {"/", 2}},  {98, {"max", 2}}, {99, {"min", 2}}, {44, {"SIGMA", -1}}};
  std::size_t k = begin;
  std::function<std::string()> walk = [&]() -> std::string {
    const VQ_Token& t = m.Tokens()[k++];
    std::ostringstream o;
    switch (t.kind) {
      case VQ_Token::Int: o << t.i; return o.str();
      case VQ_Token::Real: {
        o << t.x;
        std::string s = o.str();
        return s.find_first_of(".e") == std::string::npos ? s + ".0" : s;
      }
      case VQ_Token::Var: {
        const auto* v = static_cast<const VQ_VarParam*>(t.p);
        if (v->Kind() == VQ_VarParam::TermKind::Derivative) return "$" + static_cast<const VQ_Derivative*>(v)->Of().Path();
        return v->Path();
      }
      case VQ_Token::Op: {
        auto it = ops.find(t.i);
        if (it == ops.end()) return "?op" + std::to_string(t.i);
        std::string s = std::string("(") + it->second.first;
        if (it->second.second < 0) {
          while (k < end && !(m.Tokens()[k].kind == VQ_Token::Op && m.Tokens()[k].i == 0)) s += " " + walk();
          ++k;  // the list's end
        } else {
          for (int n = 0; n < it->second.second; ++n) s += " " + walk();
        }
        return s + ")";
      }
      default: return "?";
    }
  };
  std::string out = walk();
  return k == end ? out : out + " ?trailing";
}

std::string EquationText(const VQ_ModelType& m, const std::string& name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  return e ? Sexp(m, e->begin, e->end) : "(none)";
}

// A left-associative chain written flat: Chain("a", {{"+", "b"}, {"-", "c"}}) is (- (+ a b) c).
std::string Chain(std::string first, const std::vector<std::pair<std::string, std::string>>& rest) {
  for (const auto& [op, x] : rest) first = "(" + op + " " + first + " " + x + ")";
  return first;
}

TEST_F(StageEqns, InletTiesConnectionsAndTotalHoldup) {
  struct Case {
    bool external, vapour, liquid;
    std::vector<int> statements;
    Texts joined;  // the ports the distillate connections joined, in order
  };
  const Case cases[] = {{false, true, true, {3}, {}},
                        {true, false, false, {1, 2, 3}, {}},
                        {true, false, true, {1, 2, 3}, {"OUT_LD"}},
                        {true, true, true, {1, 2, 3}, {"OUT_VD", "OUT_LD"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.external << c.vapour << c.liquid);
    Texts connect;
    if (c.vapour) connect.push_back("OUT_VD");
    if (c.liquid) connect.push_back("OUT_LD");
    StageRun run({{"ISEXTERNAL", c.external ? "true" : "false"}}, connect);
    EXPECT_EQ(run.Problems(), Texts{});
    EXPECT_EQ(run.Statements(1, 3), c.statements);
    // Each draw joins through the connection its assignment made on the draw multiport, named
    // after the product port: F, Z(A), Z(B), T, P, H, V and the availability, an equation each.
    Texts joined;
    for (const VQ_Connection* k : run.m().Connections()) {
      joined.push_back(k->To().Name());
      auto& draws = k->To().Name() == "OUT_VD" ? (*run).VAPDRAW : (*run).LIQDRAW;
      EXPECT_EQ(&k->From(), draws.FindConnectionPort(k->To().Name().c_str()));
      EXPECT_EQ(k->Count(), 8);
      EXPECT_EQ(k->Group() - run.m().GroupBase(), 1);
    }
    EXPECT_EQ(joined, c.joined);
    std::size_t links = 0;
    for (const auto& e : run.m().Equations()) links += e.equation->Name() == "distv0" || e.equation->Name() == "distl0";
    EXPECT_EQ(links, 8 * c.joined.size());
    EXPECT_EQ(EquationText(run.m(), "VQ_Eqn3"), "(- M (SIGMA MC(A) MC(B)))");
    if (c.external) {
      EXPECT_EQ(EquationText(run.m(), "VQ_Eqn1"), "(- FV_INP VAPIN.F_REV)");
      EXPECT_EQ(EquationText(run.m(), "VQ_Eqn2"), "(+ -1.0 (* RHOVIN VAPIN.V))");
      EXPECT_EQ(run.Groups(1, 3), (std::vector<int>{1, 1, 2}));
    }
  }
  StageRun none({}, {}, {});
  EXPECT_EQ(EquationText(none.m(), "VQ_Eqn3"), "(- M (SIGMA))");
}

// Which balances group 3 holds, per component in the list's order, over the flow variant, the
// true components and the decanter's subcooled distillate.
TEST_F(StageEqns, BalanceSelection) {
  struct Case {
    const char* reverse;
    const char* aboves;
    const char* trueComps;
    const char* decone;
    const char* scopt;
    std::vector<int> statements;
  };
  const Case cases[] = {
      {"false", "", "No", "0", "None", {4, 4, 8}},
      {"false", "F1", "nO", "1", "Reflux-and-Distillate", {4, 4, 7}},
      {"false", "", "Yes", "1", "reflux-AND-distillate", {5, 6, 5, 6, 7}},
      {"false", "", "No", "0", "Reflux-and-Distillate", {4, 4, 8}},
      {"true", "F1", "No", "1", "Reflux", {9, 9, 13}},
      {"true", "F1", "Yes", "1", "Reflux-and-Distillate", {10, 11, 10, 11, 12}},
      {"true", "", "No", "1", "Reflux-and-Distillate", {14, 14, 17}},
      {"true", "", "Yes", "2", "None", {15, 16, 15, 16, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.reverse << " '" << c.aboves << "' " << c.trueComps << " " << c.decone
                                      << " " << c.scopt);
    Sets sets{{"REVERSEFLOW", c.reverse}, {"TRUECOMPS", c.trueComps}, {"DECONE", c.decone}, {"SCOPT", c.scopt},
              {"ABOVES", c.aboves}};
    const bool trueComps = std::string(c.trueComps) == "Yes";
    if (trueComps) sets.push_back({"VQ_PEFLASH2_SET1", "1"});
    if (std::string(c.scopt) != "None") sets.push_back({trueComps ? "VQ_PELIQSUB_SET1" : "VQ_PLIQSUB_SET1", "1"});
    Texts connect;
    if (*c.aboves) connect.push_back(std::string("FAB(") + c.aboves + ")");
    StageRun run(sets, connect);
    EXPECT_EQ(run.Problems(), Texts{});
    EXPECT_EQ(run.Statements(4, 18), c.statements);
    for (int g : run.Groups(4, 18)) EXPECT_EQ(g, 3);
  }
}

// Reverse flow without feeds above, the whole balance of component A and the energy balance: the
// overflow of a draw that is no connection enters the energy balance only.
TEST_F(StageEqns, ReverseFlowBalancesWithoutFeedsAbove) {
  StageRun run({{"REVERSEFLOW", "true"}, {"LIQDRAWS", "D1,D2"}, {"DECONE", "1"}, {"SCOPT", "Reflux-and-Distillate"},
                {"VQ_PLIQSUB_SET1", "1"}},
               {"LIQDRAW(D1)", "FON(S1)"});
  // The draw rows further on take each draw's port, so the stage as a whole refuses D2; the
  // balances ahead of them are built all the same.
  for (const std::string& p : run.Problems()) EXPECT_NE(p.find("LIQDRAW.CONNECTION(D2)"), std::string::npos) << p;
  ASSERT_FALSE(run.Problems().empty());
  auto draws = [](const char* port) {
    return std::string("(SIGMA") + (std::string(port) == "LIQDRAW" ? " (* LIQDRAW.CONNECTION(D1).F LIQDRAW.CONNECTION(D1).Z(A))" : "") + ")";
  };
  const std::string inflow = Chain("(* LIQIN.F LIQIN.Z(A))", {{"-", "(* LIQOUT.F LIQOUT.Z(A))"},
                                                             {"+", "(* (max 0 VAPIN.F) VAPIN.Z(A))"},
                                                             {"+", "(* (min 0 VAPIN.F) VAPOUT.Z(A))"},
                                                             {"-", "(* (max 0 VAPOUT.F) Y(A))"},
                                                             {"-", "(* (min 0 VAPOUT.F) VAPOUT.Z_REV(A))"},
                                                             {"+", "(SIGMA (* FON.CONNECTION(S1).F FON.CONNECTION(S1).Z(A)))"},
                                                             {"-", draws("LIQDRAW")},
                                                             {"-", draws("VAPDRAW")},
                                                             {"-", draws("LIQ1DRAW")},
                                                             {"-", draws("LIQ2DRAW")},
                                                             {"-", "(SIGMA (* FL_OVER(D1) LIQDRAW.CONNECTION(D1).Z(A)))"},
                                                             {"-", "(SIGMA)"},
                                                             {"-", "(SIGMA)"},
                                                             {"-", "(SIGMA)"},
                                                             {"-", "(SIGMA)"},
                                                             {"+", "RATE(A)"}});
  EXPECT_EQ(EquationText(run.m(), "VQ_Eqn14"), "(- (* $MC(A) (/ 3600 TIMESCALER)) " + inflow + ")");
  const std::string heat =
      Chain("(+ Q QENV)", {{"+", "(* LIQIN.F LIQIN.H)"},
                           {"-", "(* LIQOUT.F LIQOUT.H)"},
                           {"+", "(* (max 0 VAPIN.F) VAPIN.H)"},
                           {"+", "(* (min 0 VAPIN.F) VAPOUT.H)"},
                           {"-", "(* (max 0 VAPOUT.F) HV)"},
                           {"-", "(* (min 0 VAPOUT.F) VAPOUT.H_REV)"},
                           {"+", "(SIGMA (* FON.CONNECTION(S1).F FON.CONNECTION(S1).H))"}});
  const std::string tail = "(+ (+ (* (SIGMA) HV) (* $E (/ 3600 TIMESCALER))) (+ (* (SIGMA) HV) (- (* (SIGMA "
                           "LIQDRAW.CONNECTION(D1).F) HL) " + heat + ")))";
  EXPECT_EQ(EquationText(run.m(), "VQ_Eqn17"),
            "(+ (+ (* (SIGMA FL_OVER(D1) FL_OVER(D2)) HL) (* (SIGMA) HV)) (+ (+ (* (+ (SIGMA) (SIGMA)) HL) (* (+ "
            "(SIGMA) (SIGMA)) HL)) " + tail + "))");
}

// The general energy balance takes the liquid-1 and -2 draws at their own enthalpies and the
// feeds from above last; the first equation of true components is the stage's PEFLASH2 holdup.
TEST_F(StageEqns, GeneralEnergyBalanceAndInternalEnergy) {
  StageRun run({{"ABOVES", "F1"}, {"LIQ1DRAWS", "W"}, {"EQHEATCAP", "Yes"}}, {"FAB(F1)", "LIQ1DRAW(W)"}, {"A"});
  ASSERT_EQ(run.Problems(), Texts{});
  const std::string heat = Chain("(+ Q QENV)", {{"+", "(+ (* LIQIN.F LIQIN.H) (* VAPIN.F VAPIN.H))"},
                                               {"-", "(* LIQOUT.F LIQOUT.H)"},
                                               {"-", "(* FV_OUT HV)"},
                                               {"+", "(SIGMA)"},
                                               {"+", "(SIGMA (* FL_AB(F1) HL_AB(F1)))"}});
  EXPECT_EQ(EquationText(run.m(), "VQ_Eqn8"),
            "(+ (+ (SIGMA (* LIQ1DRAW.CONNECTION(W).F HL1)) (SIGMA)) (+ (+ (* (SIGMA) HL) (* (SIGMA) HV)) (+ (+ "
            "(SIGMA (* FL1_OVER(W) HL1)) (SIGMA)) (+ (+ (* (SIGMA) HV) (* $E (/ 3600 TIMESCALER))) (+ (* (SIGMA) HV) "
            "(- (* (SIGMA) HL) " + heat + "))))))");
  EXPECT_EQ(EquationText(run.m(), "VQ_Eqn19"), "(- MC(A) (+ (* MV Y(A)) (* ML X(A))))");
  EXPECT_EQ(EquationText(run.m(), "VQ_Eqn22"),
            "(- E (+ (- (+ (* MV HV) (* ML HL)) (* (* UCF13 P) V)) (/ (* (* EQUIPMASS EQUIPCP) T) UCF18)))");
  StageRun electrolytes({{"TRUECOMPS", "YES"}, {"EQHEATCAP", "no"}, {"VQ_PEFLASH2_SET1", "1"}}, {}, {"A"});
  ASSERT_EQ(electrolytes.Problems(), Texts{});
  EXPECT_EQ(EquationText(electrolytes.m(), "VQ_Eqn21"), "(+ E (- (* (* UCF13 P) V) (* (SIGMA MCP(A)) PEFLASH2(1).H)))");
  EXPECT_EQ(EquationText(electrolytes.m(), "VQ_Eqn5"),
            "(- (* $MCP(A) (/ 3600 TIMESCALER)) " +
                Chain("(* LIQIN.F LIQIN.Z(A))",
                      {{"+", "(* VAPIN.F VAPIN.Z(A))"}, {"-", "(* LIQOUT.F LIQOUT.Z(A))"}, {"-", "(* FV_OUT Y(A))"},
                       {"+", "(SIGMA)"}, {"+", "(SIGMA)"}, {"-", "(SIGMA)"}, {"-", "(SIGMA)"}, {"-", "(SIGMA)"},
                       {"-", "(SIGMA)"}, {"-", "(SIGMA)"}, {"-", "(SIGMA)"}, {"-", "(SIGMA)"}, {"-", "(SIGMA)"},
                       {"-", "(SIGMA)"}, {"+", "(* (* KTC M) RATEELEC(A))"}, {"+", "RATE(A)"}}) +
                ")");
  EXPECT_EQ(EquationText(electrolytes.m(), "VQ_Eqn6"), "(- MC(A) (+ (* MCP(A) (+ 1.0 RATEELEC(A))) (* TOL_MCP RATEELEC(A))))");
}

// The Murphree ties: on the last stage one per feed with one feed on the stage, else a run-time
// block per component; elsewhere the inlet's or the hydraulic vapour over the shared components.
TEST_F(StageEqns, MurphreeVapourCompositions) {
  struct Case {
    const char* name;
    Sets sets;
    Texts feeds;
    std::vector<int> statements;
    Texts labels;  // of the run-time blocks, in order
  };
  const Sets last{{"EFFTYPE", "murphree"}, {"STAGENUMBER", "4"}, {"NSTAGE", "4"}};
  auto with = [&](Sets more) {
    Sets s = last;
    s.insert(s.end(), more.begin(), more.end());
    return s;
  };
  const Sets other{{"EFFTYPE", "Murphree"}, {"STAGENUMBER", "2"}, {"NSTAGE", "4"}};
  auto at = [&](Sets more) {
    Sets s = other;
    s.insert(s.end(), more.begin(), more.end());
    return s;
  };
  const Case cases[] = {
      {"not Murphree", {{"VQ_PFLASH2_SET1", "1"}, {"ONS", "S1"}, {"NONS", "1"}, {"COMPKOVEL", "A,B"}}, {"S1"}, {}, {}},
      {"one feed", with({{"VQ_PFLASH2_SET1", "1"}, {"ONS", "S1"}, {"NONS", "1"}}), {"S1"}, {24, 24}, {}},
      {"one feed, true components",
       with({{"TRUECOMPS", "Yes"}, {"VQ_PEFLASH2_SET1", "1"}, {"ONS", "S1"}, {"NONS", "1"}}), {"S1"}, {25, 25}, {}},
      {"two feeds", with({{"VQ_PFLASH2_SET1", "1"}, {"ONS", "S1,S2"}, {"NONS", "2"}}), {"S1", "S2"},
       {26, 28, 26, 28}, {"VQ_If27", "VQ_If27"}},
      {"two liquids, two feeds", with({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VQ_PFLASH3_SET1", "1"}, {"ONS", "S1,S2"}, {"NONS", "2"}}),
       {"S1", "S2"}, {31, 32, 31, 32}, {"VQ_If32", "VQ_If32"}},
      {"free water, one feed", with({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"VQ_PFLASH2W_SET1", "1"}, {"ONS", "S1"}, {"NONS", "1"}}),
       {"S1"}, {33, 33}, {}},
      {"free water, no feed", with({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"VQ_PFLASH2W_SET1", "1"}}), {},
       {34, 35, 34, 35}, {"VQ_If35", "VQ_If35"}},
      {"other stage, inlet vapour", at({{"TRUECOMPS", "yes"}, {"VQ_PEFLASH2_SET1", "1"}}), {}, {37, 37}, {}},
      {"other stage, hydraulic vapour",
       at({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VQ_PFLASH3_SET1", "1"}, {"ONS", "S1"}, {"NONS", "1"}, {"COMPKOVEL", "A,B"}}),
       {"S1"}, {42, 42}, {}},
      {"other stage, apparent components", at({{"VALIDPHASES", "Vapor-Liquid"}, {"VQ_PFLASH2_SET1", "1"}}), {}, {36, 36}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texts connect;
    for (const auto& f : c.feeds) connect.push_back("FON(" + f + ")");
    StageRun run(c.sets, connect);
    EXPECT_EQ(run.Problems(), Texts{});
    EXPECT_EQ(run.Statements(24, 43), c.statements);
    for (int g : run.Groups(24, 43)) EXPECT_EQ(g, 6);
    Texts labels;
    for (const auto& k : run.m().Conditionals()) {
      labels.push_back(k.label);
      EXPECT_EQ(k.level, 1);
    }
    EXPECT_EQ(labels, c.labels);
  }
  // The two equations of a block and its condition, over the two feeds.
  StageRun run(with({{"VQ_PFLASH2_SET1", "1"}, {"ONS", "S1,S2"}, {"NONS", "2"}}), {"FON(S1)", "FON(S2)"}, {"A"});
  ASSERT_EQ(run.Problems(), Texts{});
  EXPECT_EQ(EquationText(run.m(), "VQ_Eqn26"),
            "(- (* PFLASH2(1).Y(A) (SIGMA FV_ON(S1) FV_ON(S2))) (SIGMA (* FV_ON(S1) Y_ON(A,S1)) (* FV_ON(S2) Y_ON(A,S2))))");
  EXPECT_EQ(EquationText(run.m(), "VQ_Eqn28"), "(- (* NONS PFLASH2(1).Y(A)) (SIGMA Y_ON(A,S1) Y_ON(A,S2)))");
  ASSERT_EQ(run.m().Conditionals().size(), 1u);
  const auto& k = run.m().Conditionals()[0];
  EXPECT_EQ(Sexp(run.m(), k.begin, k.end), "(> (SIGMA FV_ON(S1) FV_ON(S2)) EPS)");
  EXPECT_EQ(FindEquation(run.m(), "VQ_Eqn26")->equation->Index(), FindEquation(run.m(), "VQ_Eqn28")->equation->Index());
}

// The subcooled and decanter property models: the statements each option set builds, each in its
// own group (the statement's number less 37), the compositions over the shared components.
TEST_F(StageEqns, PropertyModelRanges) {
  struct Case {
    Sets sets;
    std::vector<int> statements;
  };
  const Case cases[] = {
      {{{"SCOPT", "None"}}, {}},
      {{{"SCOPT", "Reflux"}, {"VQ_PLIQSUB_SET1", "1"}}, {44, 45, 46, 46, 47, 48}},
      {{{"SCOPT", "Reflux"}, {"TRUECOMPS", "YES"}, {"VQ_PELIQSUB_SET1", "1"}, {"VQ_PEFLASH2_SET1", "1"}},
       {49, 50, 51, 51, 52, 53, 54, 54}},
      {{{"SCOPT", "Reflux-and-Distillate"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VQ_PLLESUB_SET1", "1"}, {"COMPSUB", "B"}},
       {55, 56, 57, 58, 59, 60, 61, 61, 62, 63, 64, 65}},
      {{{"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"VQ_PLWESUB_SET1", "1"}, {"DECONE", "1"},
        {"COMPSUB", ""}},
       {66, 67, 70, 71, 72, 72, 73, 74, 75, 76}},
      {{{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VQ_PLLEDEC_SET1", "1"}},
       {77, 78, 79, 79, 80, 80, 81, 81, 82, 83, 84, 85}},
      {{{"DECONE", "1"}, {"VALIDPHASES", "vapor-liquid-freewater"}, {"VQ_PLWEDEC_SET1", "1"}},
       {86, 87, 88, 88, 89, 89, 90, 90, 91, 92, 93, 94}},
      {{{"DECONE", "2"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {}},
      {{{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.sets));
    StageRun run(c.sets);
    EXPECT_EQ(run.Problems(), Texts{});
    EXPECT_EQ(run.Statements(44, 94), c.statements);
    std::vector<int> groups;
    for (int n : c.statements) groups.push_back(n - 37);
    EXPECT_EQ(run.Groups(44, 94), groups);
  }
  StageRun two(Sets{{"SCOPT", "Reflux"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VQ_PLLESUB_SET1", "1"}, {"COMPSUB", "B"}});
  EXPECT_EQ(EquationText(two.m(), "VQ_Eqn55"), "(- PLLESUB(1).T TL_SUB)");
  EXPECT_EQ(EquationText(two.m(), "VQ_Eqn57"), "(- PLLESUB(1).X1(B) X1S(B))");
  EXPECT_EQ(EquationText(two.m(), "VQ_Eqn61", 1), "(- PLLESUB(1).Z(B) X(B))");
  StageRun decanter(Sets{{"DECONE", "1"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VQ_PLLEDEC_SET1", "1"}});
  EXPECT_EQ(EquationText(decanter.m(), "VQ_Eqn77"), "(- PLLEDEC(1).T T)");
  EXPECT_EQ(EquationText(decanter.m(), "VQ_Eqn80"), "(- PLLEDEC(1).X2(A) X2D(A))");
}

// The volume pair is built unless V is fixed; the call's one equation comes first in group 58
// and adds one equation and (variable inputs + 1) non-zeros.
TEST_F(StageEqns, VolumeUnlessFixed) {
  // The geometry free, so that the call has two variable inputs.
  const Sets geometry{{"HT.SPEC", "Free"}, {"DIAM.SPEC", "Free"}};
  StageRun fixed(Sets{{"V.SPEC", "Fixed"}, geometry[0], geometry[1]});
  StageRun free(Sets{{"V.SPEC", "Free"}, geometry[0], geometry[1]});
  ASSERT_EQ(fixed.Problems(), Texts{});
  ASSERT_EQ(free.Problems(), Texts{});
  EXPECT_EQ(fixed.Statements(95, 96), std::vector<int>{});
  EXPECT_EQ(free.Statements(95, 96), (std::vector<int>{95, 96}));
  EXPECT_EQ(free.Groups(95, 96), (std::vector<int>{58, 58}));
  const auto* call = dynamic_cast<const VQ_ProcedureEquationType*>(FindEquation(free.m(), "VQ_Eqn95")->equation);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->Suffix(), "[1]");
  EXPECT_EQ(call->Id(), 138759104);
  EXPECT_EQ(call->Flag(), 0);
  EXPECT_EQ(EquationText(free.m(), "VQ_Eqn96"), "(- V_ (* V EFFO))");
  // HT and DIAM are variable inputs, H_TYPE a parameter: the call has 1 * (2 + 1) non-zeros,
  // VQ_Eqn96 three.
  EXPECT_EQ(free.m().m_nonZeroTotal - fixed.m().m_nonZeroTotal, 3 + 3);
  EXPECT_EQ(free.m().LocalEqnCount() - fixed.m().LocalEqnCount(), 2);
}

// A model on a base whose own passes fail, framed as the stage is: its counting returns the
// base's result before anything of its own is counted or stored, and its building returns the
// base's result as it stands instead of building on it.
class FailingBase : public VQ_GENERICMODEL {
 public:
  explicit FailingBase(bool flag) : VQ_GENERICMODEL(flag) {}
  int SetUpEquations() override { return -3; }
  int JacPattern(int*&, int*&, VQ_EquationType**) override { return -4; }
};
#define ON_FAILING_BASE_MEMBERS(ROW)
class OnFailingBase : public VQ_Frame<OnFailingBase, FailingBase> {
  VQ_CONTAINER(OnFailingBase, "Model", "ONFAILINGBASE", ON_FAILING_BASE_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink& s) {
    ran = true;
    vq_stage::Eq(s, 1, 1, Zero(T));
  }
  VQ_TEMPERATURE T{true};
  bool ran = false;
};

TEST_F(StageEqns, ANegativeBaseResultEndsBothPassesAtOnce) {
  OnFailingBase m;
  VQ_ModelType::m_trace = true;
  const int before = VQ_ModelType::m_stLastGroup;
  EXPECT_EQ(m.SetUpEquations(), -3);
  int* p = nullptr;
  int* q = nullptr;
  EXPECT_EQ(m.JacPattern(p, q, nullptr), -4);
  EXPECT_FALSE(m.ran);
  EXPECT_EQ(m.GroupBase(), 0);
  EXPECT_EQ(VQ_ModelType::m_stLastGroup, before);
  EXPECT_TRUE(m.CountEvents().empty());
  EXPECT_TRUE(m.Equations().empty());
}

TEST(StageCallTable, EveryCallStatementOnce) {
  using vq_stage::kCallSites;
  ASSERT_EQ(std::size(kCallSites), 30u);
  std::map<int, int> groups;
  for (const auto& c : kCallSites) groups[c.statement] = c.group;
  EXPECT_EQ(groups.at(95), 58);
  EXPECT_EQ(groups.at(246), 102);
  EXPECT_EQ(groups.at(503), 136);
  EXPECT_EQ(vq_stage::SiteOf(254).mode, 10);
  EXPECT_EQ(vq_stage::SiteOf(254).list, vq_frame::ListOf::None);
  EXPECT_EQ(vq_stage::SiteOf(258).list, vq_frame::ListOf::Own);
}

// Faults: the true-component internal energy without the element it needs, a procedure object
// that cannot be had, a volume specification changed between counting and building.
TEST_F(StageEqns, FaultsFailBothPassesNamingTheCause) {
  {
    StageRun run(Sets{{"TRUECOMPS", "Yes"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"VQ_PFLASH3_SET1", "1"}});
    const Texts problems = run.Problems();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("PEFLASH2(1)"), std::string::npos) << problems.front();
  }
  {
    StageRun run(Sets{});
    ASSERT_EQ(run.Problems(), Texts{});
    EXPECT_TRUE(SomeAllocationFailureMentions(*run, "no memory for the procedure object of VQ_Eqn95"))
        << ::testing::PrintToString(run.m().Errors());
  }
  {
    StageRun run(Sets{});
    VQ_STAGE& m = *run;
    {
      vq_runtime::VQ_UserAssignment user;
      VQ_Value fixed(VQ_SPEC_FIXED, 0u, 0u, 0);
      m.V.SPEC().Assign(&fixed);
    }
    EXPECT_LT(BuildOnly(m), 0);
    EXPECT_TRUE(ErrorMentions(m, "the specification of V changed after the equations were counted"));
  }
}

}  // namespace stage_eqns_test
}  // namespace
