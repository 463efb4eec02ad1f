// The refinery stage's equations, statements 1 to 66: what each option setting counts and builds
// (statements, names, groups and non-zeros as tables), token streams where they are spelled out,
// the run-time reverse-flow chains in both passes, the call table and the faults.
// The stage runs in the driver's host; members its assignments will give are set as a user.
#include <sstream>
#include <string>
#include <vector>

#include "models/column/stagekrd/stagekrd.h"
#include "models/column/stagekrd/stagekrd_eqns.h"
#include "relief_support.h"

extern "C" VQ_Container* STAGEKRDFactory();

namespace {
namespace stagekrd_eqns_test {

class StagekrdEqns : public LeakGuarded {};
using Sets = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// A stage run by the host over components A and B unless given.
using Stagekrd = ElementsGivenRun<VQ_STAGEKRD, STAGEKRDFactory>;

int Number(const VQ_EquationType& e) {
  const std::string& name = e.Name();
  return name.rfind("VQ_Eqn", 0) == 0 ? std::stoi(name.substr(6)) : 0;
}

// What the counting pass announced for statements from..to: "K/n" per group announcement, n the
// non-zeros declared after it (a procedure call announces its group once and declares none).
std::string Counted(const VQ_STAGEKRD& m, int from, int to) {
  std::ostringstream o;
  bool open = false;
  int nonZeros = 0;
  for (const auto& e : m.CountEvents()) {
    if (e.kind == VQ_CountEvent::Group) {
      if (open) o << nonZeros << " ";
      const int k = e.group - m.GroupBase();
      open = k >= from && k <= to;
      nonZeros = 0;
      if (open) o << k << "/";
    } else if (open && e.kind != VQ_CountEvent::Conditional) {
      ++nonZeros;
    }
  }
  if (open) o << nonZeros << " ";
  std::string s = o.str();
  return s.empty() ? s : s.substr(0, s.size() - 1);
}

// What the building pass made for statements from..to: "K:N" per equation, procedure outputs
// included, N the running number of its name.
std::string BuiltRows(const VQ_STAGEKRD& m, int from, int to) {
  std::ostringstream o;
  for (const auto& e : m.Equations()) {
    const int k = e.equation->Group() - m.GroupBase();
    if (k >= from && k <= to) o << (o.tellp() > 0 ? " " : "") << k << ":" << Number(*e.equation);
  }
  return o.str();
}

// The two views of an expected table "K:N/n", "K:N/n*r" (r times), "K:N!o" (a call of o outputs).
struct Expected {
  std::string counted, built;
};
Expected Expect(const std::string& table) {
  std::istringstream in(table);
  std::ostringstream counted, built;
  for (std::string row; in >> row;) {
    const std::size_t colon = row.find(':');
    const std::string k = row.substr(0, colon);
    std::size_t mark = row.find_first_of("/!", colon);
    const std::string n = row.substr(colon + 1, mark - colon - 1);
    auto sep = [](std::ostringstream& o) -> std::ostream& { return o.tellp() > 0 ? o << " " : o; };
    if (row[mark] == '!') {
      sep(counted) << k << "/0";
      for (int o = std::stoi(row.substr(mark + 1)); o > 0; --o) sep(built) << k << ":" << n;
      continue;
    }
    const std::size_t star = row.find('*', mark);
    const std::string z = row.substr(mark + 1, star == std::string::npos ? std::string::npos : star - mark - 1);
    for (int r = star == std::string::npos ? 1 : std::stoi(row.substr(star + 1)); r > 0; --r) {
      sep(counted) << k << "/" << z;
      sep(built) << k << ":" << n;
    }
  }
  return {counted.str(), built.str()};
}

// A token stream flat in prefix order: codes as #c, integers bare, reals with a point or
// exponent, terms by their paths ($ before a derivative's variable).
std::string Flat(const VQ_ModelType& m, std::size_t begin, std::size_t end) {
  std::ostringstream o;
  for (std::size_t k = begin; k < end; ++k) {
    const VQ_Token& t = m.Tokens()[k];
    if (k > begin) o << " ";
    if (t.kind == VQ_Token::Op) o << "#" << t.i;
    else if (t.kind == VQ_Token::Int) o << t.i;
    else if (t.kind == VQ_Token::Real) {
      std::ostringstream x;
      x << t.x;
      o << x.str() << (x.str().find_first_of(".e") == std::string::npos ? ".0" : "");
    } else if (t.kind == VQ_Token::Var) {
      const auto* v = static_cast<const VQ_VarParam*>(t.p);
      if (v->Kind() == VQ_VarParam::TermKind::Derivative) o << "$" << static_cast<const VQ_Derivative*>(v)->Of().Path();
      else o << v->Path();
    } else {
      o << "?";
    }
  }
  return o.str();
}
std::string Stream(const VQ_ModelType& m, const std::string& name, int nth = 0) {
  const VQ_RecordedEquation* e = FindEquation(m, name, nth);
  return e ? Flat(m, e->begin, e->end) : "(none)";
}

const Sets kTwoPhase{{"VALIDPHASES", "Vapor-Liquid"}};
const Sets kFreeWater{{"VALIDPHASES", "Vapor-Liquid-FreeWater"}};

struct Case {
  const char* name;
  Sets sets;
  Texts connections;
  int from, to;
  const char* table;
  Texts problems = {};  // what the later statements refuse, such as a component missing from COMPKOVEL
};

// The refusals of the hydraulic vapour's ties, which read Y_HYT for every component of the stage:
// those left out of COMPKOVEL, in the host's error and in each pass's own.
Texts Unkept(const Texts& components) {
  Texts out;
  for (const char* prefix : {"VQ_STAGEKRD: ", "", ""})
    for (const std::string& c : components)
      out.push_back(std::string(prefix) + "the equations need Y_HYT(" + c + "), which does not exist");
  return out;
}

void Check(const Case& c, const Texts& components = {"A", "B"}) {
  SCOPED_TRACE(c.name);
  Stagekrd run(c.sets, c.connections, components);
  EXPECT_EQ(run.Problems(), c.problems);
  const Expected e = Expect(c.table);
  EXPECT_EQ(Counted(run.m(), c.from, c.to), e.counted);
  EXPECT_EQ(BuiltRows(run.m(), c.from, c.to), e.built);
}

// Statements 1 to 24: the equilibrium flash links, the hydraulic vapour under a Murphree
// efficiency and the liquid properties, over the phases and the thermal efficiency.
TEST_F(StagekrdEqns, EquilibriumLinksAndLiquidProperties) {
  const Case cases[] = {
      {"two phases, no efficiency",
       With(kTwoPhase, {{"THERMALEFFTYPE", "None"}, {"VQ_PFLASH2_SET1", "1"}}), {}, 1, 24,
       "24:27/2 24:28/2 24:29/2"},
      {"two phases, vapour efficiency",
       With(kTwoPhase, {{"THERMALEFFTYPE", "Vapor"}, {"VQ_PFLASH2EQ_SET1", "1"}}), {}, 1, 24,
       "1:1/2 2:2/2 3:3/2*2 4:4/2*2 5:5/2 6:6/2 7:7/2 8:8/2 9:9/2 10:10/2 24:36/2 24:37/2 24:38/2"},
      {"free water, liquid efficiency in other letters",
       With(kFreeWater, {{"THERMALEFFTYPE", "LIQUID"}, {"VQ_PFLASH2WEQ_SET1", "1"}}), {}, 1, 24,
       "11:11/2 12:12/2 13:13/2*2 14:14/2*2 15:15/2*2 16:16/2 17:17/2 18:18/2 19:19/2 20:20/2 21:21/2 22:22/2 "
       "24:39/2 24:40/2 24:41/2 24:42/2 24:43/2 24:44/2"},
      {"free water, no efficiency",
       With(kFreeWater, {{"THERMALEFFTYPE", "None"}, {"VQ_PFLASH2W_SET1", "1"}}), {}, 1, 24,
       "24:30/2 24:31/2 24:32/2 24:33/2 24:34/2 24:35/2"},
      {"Murphree, two phases, no efficiency",
       With(kTwoPhase, {{"THERMALEFFTYPE", "None"}, {"EFFTYPE", "Murphree"}, {"COMPKOVEL", "A,B"},
                        {"VQ_PFLASH2_SET1", "1"}}), {}, 23, 23, "23:23/2*2"},
      {"Murphree, two phases, vapour efficiency",
       With(kTwoPhase, {{"THERMALEFFTYPE", "vapor"}, {"EFFTYPE", "murphree"}, {"COMPKOVEL", "B"},
                        {"VQ_PFLASH2EQ_SET1", "1"}}), {}, 23, 23, "23:24/2", Unkept({"A"})},
      {"Murphree, free water, no efficiency",
       With(kFreeWater, {{"THERMALEFFTYPE", "None"}, {"EFFTYPE", "Murphree"}, {"COMPKOVEL", "B"},
                         {"VQ_PFLASH2W_SET1", "1"}}), {}, 23, 23, "23:25/2", Unkept({"A"})},
      {"Murphree, free water, liquid efficiency",
       With(kFreeWater, {{"THERMALEFFTYPE", "Liquid"}, {"EFFTYPE", "Murphree"}, {"COMPKOVEL", "A,B"},
                         {"VQ_PFLASH2WEQ_SET1", "1"}}), {}, 23, 23, "23:26/2*2"},
      {"Murphree without hydraulic components",
       With(kTwoPhase, {{"THERMALEFFTYPE", "None"}, {"EFFTYPE", "Murphree"}, {"COMPKOVEL", ""},
                        {"VQ_PFLASH2_SET1", "1"}}), {}, 1, 24, "24:27/2 24:28/2 24:29/2",
       Unkept({"A", "B"})},
  };
  for (const Case& c : cases) Check(c);
}

// Statements 25 to 27: holdups and the liquid split, mass fractions through the molecular-weight
// call, the total holdup; with no components only the total holdup is left.
TEST_F(StagekrdEqns, HoldupsMassFractionsAndTotalHoldup) {
  const Case cases[] = {
      {"two phases", With(kTwoPhase, {{"EVALUATEMASSFRACTIONS", "No"}}), {}, 25, 27,
       "25:45/3 25:46/3 25:47/3 25:48/3 25:49/3 27:71/3"},
      {"free water with mass fractions", With(kFreeWater, {{"EVALUATEMASSFRACTIONS", "Yes"}}), {}, 25, 27,
       "25:50/4 25:51/5*2 25:52/5 25:53/4 25:54/3 25:55/3 25:56/3 25:57/3 25:58/5 25:59/3 25:60/3 25:61/5 "
       "25:62/3 25:63/3 25:64/3 25:65/3 26:66!2 26:68/4*2 26:69/4*2 26:70/4*2 27:71/3"},
      {"two liquids with mass fractions",
       {{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"EVALUATEMASSFRACTIONS", "yes"}}, {}, 25, 27,
       "26:66!2 26:68/4*2 26:69/4*2 26:70/4*2 27:71/3"},
      {"two phases with mass fractions", With(kTwoPhase, {{"EVALUATEMASSFRACTIONS", "YES"}}), {}, 26, 26,
       "26:66!2 26:67/4*2 26:70/4*2"},
  };
  for (const Case& c : cases) Check(c);
  Check({"no components", With(kTwoPhase, {{"EVALUATEMASSFRACTIONS", "No"}}), {}, 25, 27,
         "25:45/3 25:46/3 25:47/3 25:48/3 25:49/3 27:71/1"},
        {});

  Stagekrd none(With(kTwoPhase, {{"EVALUATEMASSFRACTIONS", "No"}}), {}, {});
  EXPECT_EQ(Stream(none.m(), "VQ_Eqn71"), "#20 M #44 #0");
  Stagekrd two(kTwoPhase);
  EXPECT_EQ(Stream(two.m(), "VQ_Eqn71"), "#20 M #44 MC(A) MC(B) #0");
  EXPECT_EQ(Stream(two.m(), "VQ_Eqn50"), "(none)");
  Stagekrd water(With(kFreeWater, {{"EVALUATEMASSFRACTIONS", "Yes"}}), {}, {"A"});
  EXPECT_EQ(Stream(water.m(), "VQ_Eqn50"), "#19 BETA #19 -1.0 #22 LF2 #19 1e-10 #19 LF1 LF2");
  EXPECT_EQ(Stream(water.m(), "VQ_Eqn61"), "#20 1.0 #21 RHOL #19 #22 BETA RHOL1 #22 #20 1 BETA RHOL2");
  EXPECT_EQ(Stream(water.m(), "VQ_Eqn68"), "#20 XM1(A) #22 #21 X1(A) MWC(A) MWL1");
}

// Statement 28 in its three forms: the component balances then the energy balance, n + 1
// equations in every form; the non-zeros grow with relief (R), feeds on (F) and above (A).
TEST_F(StagekrdEqns, BalancesInThreeForms) {
  const Texts all{"RELIEF(R1)", "FON(S1)", "FAB(F1)"};
  const Case cases[] = {
      {"forward", {{"REVERSEFLOW", "false"}, {"ABOVES", "F1"}}, all, 28, 28, "28:72/16*2 28:73/18"},
      {"forward, two feeds, nothing else", {{"REVERSEFLOW", "false"}}, {"FON(S1)", "FON(S2)"}, 28, 28,
       "28:72/14*2 28:73/17"},
      {"reverse with feeds above", {{"REVERSEFLOW", "true"}, {"ABOVES", "F1"}}, all, 28, 28, "28:74/20*2 28:75/22"},
      {"reverse alone", {{"REVERSEFLOW", "true"}}, {"RELIEF(R1)", "FON(S1)"}, 28, 28, "28:76/18*2 28:77/20"},
  };
  for (const Case& c : cases) Check(c);
  Check({"forward, three components", {{"REVERSEFLOW", "false"}}, {}, 28, 28, "28:72/10*3 28:73/13"}, {"A", "B", "C"});
  Check({"reverse, no components", {{"REVERSEFLOW", "true"}}, {}, 28, 28, "28:77/17"}, {});

  Stagekrd forward({{"REVERSEFLOW", "false"}, {"ABOVES", "F1"}}, all, {"A"});
  ASSERT_EQ(forward.Problems(), Texts{});
  EXPECT_EQ(Stream(forward.m(), "VQ_Eqn72"),
            "#19 #19 #44 #21 RELIEF.CONNECTION(R1).F RELIEF.CONNECTION(R1).Z(A) #0 #21 $MC(A) #22 3600 TIMESCALER "
            "#19 #21 FV_OUT Y(A) #20 #21 FL_OUT X(A) #19 #19 #21 IN_LIQ.F IN_LIQ.Z(A) #21 IN_VAP.F IN_VAP.Z(A) "
            "#19 #44 #21 FON.CONNECTION(S1).F FON.CONNECTION(S1).Z(A) #0 #44 #21 FL_AB(F1) X_AB(A,F1) #0");
  Stagekrd alone({{"REVERSEFLOW", "true"}}, {}, {"A"});
  ASSERT_EQ(alone.Problems(), Texts{});
  EXPECT_EQ(Stream(alone.m(), "VQ_Eqn77"),
            "#19 #21 $E #22 3600 TIMESCALER #20 #21 #44 #0 HV #19 #20 #20 #19 #19 #20 #19 #20 Q QENV #21 IN_LIQ.F "
            "IN_LIQ.H #21 FL_OUT HL #21 #98 0 IN_VAP.F IN_VAP.H #21 #99 0 IN_VAP.F OUT_VAP.H #21 #98 0 FV_OUT HV "
            "#21 #99 0 FV_OUT OUT_VAP.H_REV #44 #0");
}

// Statements 29 to 36 over the thermal efficiency: the bypass flows over the feeds flashed on
// the stage (ONS), all vapour (ONSVAP), above (A) and the rest (S_FON), the vapour links, the
// vapour leaving.
TEST_F(StagekrdEqns, BypassAndOutletVapour) {
  const Sets feeds{{"ONS", "S1"}, {"ONSVAP", "S2"}, {"ONS_TOT", "S1,S2,S3"}, {"ABOVES", "F1"}};
  const Texts ports{"FON(S1)", "FON(S2)", "FON(S3)", "FAB(F1)"};
  const Case cases[] = {
      {"vapour", With(feeds, {{"THERMALEFFTYPE", "Vapor"}, {"VQ_PVAPOUT_SET1", "1"}}), ports, 29, 36,
       "29:78/5 29:79/1 30:84/2 31:85/2 32:86/2*2 33:87/2 34:88/2 35:89/2 36:90/3 36:91/11 36:92/13*2"},
      {"vapour in small letters, no feeds", {{"THERMALEFFTYPE", "vapor"}, {"VQ_PVAPOUT_SET1", "1"}}, {}, 29, 36,
       "29:78/3 29:79/1 30:84/2 31:85/2 32:86/2*2 33:87/2 34:88/2 35:89/2 36:90/3 36:91/7 36:92/9*2"},
      {"liquid", With(feeds, {{"THERMALEFFTYPE", "Liquid"}, {"VQ_PLIQOUT_SET1", "1"}}), ports, 29, 36,
       "29:80/6 29:81/1 36:93/2 36:94/2*2 36:95/2 36:96/2 36:97/2 36:98/2"},
      {"none", {{"THERMALEFFTYPE", "None"}}, {}, 29, 36, "29:82/1 29:83/1"},
  };
  for (const Case& c : cases) Check(c);

  Stagekrd liquid(With(feeds, {{"THERMALEFFTYPE", "Liquid"}, {"VQ_PLIQOUT_SET1", "1"}}), ports, {"A"});
  EXPECT_EQ(Stream(liquid.m(), "VQ_Eqn80"),
            "#20 FL_BYPASS #21 #20 1.0 EFF_THERMAL_LIQ #19 #19 IN_LIQ.F #44 FL_ON(S1) #0 #19 #44 FL_AB(F1) #0 #44 "
            "FON.CONNECTION(S3).F #0");
  Stagekrd vapour(With(feeds, {{"THERMALEFFTYPE", "Vapor"}, {"VQ_PVAPOUT_SET1", "1"}}), ports, {"A"});
  EXPECT_EQ(Stream(vapour.m(), "VQ_Eqn92"),
            "#20 #21 #19 FV_OUT EPS Y(A) #19 #21 #19 FV_OUT_EQ EPS Y_EQ(A) #21 #20 1 EFF_THERMAL_VAP #19 #19 #44 #21 "
            "FV_ON(S1) Y_ON(A,S1) #0 #44 #21 FON.CONNECTION(S2).F FON.CONNECTION(S2).Z(A) #0 #21 IN_VAP.F "
            "IN_VAP.Z(A)");
}

// A name in ONSVAP that is no connection of FON is refused alike in both passes, naming it.
TEST_F(StagekrdEqns, VapourFeedThatIsNoConnectionFailsBothPasses) {
  Stagekrd run({{"THERMALEFFTYPE", "Vapor"}, {"ONSVAP", "S9"}, {"VQ_PVAPOUT_SET1", "1"}}, {"FON(S1)"});
  EXPECT_LT(run.top().counted, 0);
  EXPECT_LT(run.top().built, 0);
  EXPECT_TRUE(ErrorMentions(run.m(), "FON.CONNECTION(S9)"));
}

// Statement 23 under a Murphree efficiency with two liquids reads a free-water flash that those
// phases never size: both passes refuse it, naming the array and the index.
TEST_F(StagekrdEqns, MurphreeWithTwoLiquidsFailsBothPasses) {
  for (const char* efficiency : {"None", "Vapor"}) {
    SCOPED_TRACE(efficiency);
    Stagekrd run({{"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"THERMALEFFTYPE", efficiency}, {"EFFTYPE", "Murphree"},
             {"COMPKOVEL", "A"}});
    EXPECT_LT(run.top().counted, 0);
    EXPECT_LT(run.top().built, 0);
    EXPECT_TRUE(ErrorMentions(run.m(), std::string(efficiency) == "None" ? "PFLASH2W(1)" : "PFLASH2WEQ(1)"));
  }
}

// Statements 37 to 47: the outlet vapour's links with feeds above, and the vapour outlet port in
// every case of statement 43 (A: feeds above on a stage but the first; R: reverse flow with a
// simple tray or packing), V = vapour draws, A = feeds above.
TEST_F(StagekrdEqns, VapourOutletPortCases) {
  const Sets above{{"ABOVES", "F1"}, {"VQ_PVAPOUT2_SET1", "1"}};
  const Texts ports{"FAB(F1)", "VAPDRAW(V1)"};
  auto inner = [&](Sets more) { return With(above, With({{"STAGENUMBER", "2"}, {"NSTAGE", "5"}}, more)); };
  const Case cases[] = {
      {"no feeds above, vapour efficiency", {{"THERMALEFFTYPE", "VAPOR"}, {"VQ_PVAPOUT_SET1", "1"}}, {"VAPDRAW(V1)"},
       37, 47, "43:115/2 43:118/3 43:120/2*2 43:121/2 43:122/2 44:123/2*2 45:124/2 46:125/2 47:126/1"},
      {"no feeds above, liquid efficiency", {{"THERMALEFFTYPE", "Liquid"}, {"VQ_PLIQOUT_SET1", "1"}}, {}, 43, 43,
       "43:116/2 43:118/2 43:120/2*2 43:121/2 43:122/2"},
      {"no feeds above, no efficiency, reverse flow", {{"THERMALEFFTYPE", "None"}, {"REVERSEFLOW", "true"}}, {}, 43,
       43, "43:117/2 43:118/2 43:120/2*2 43:121/2 43:122/2"},
      {"feeds above on the first stage", With(above, {{"STAGENUMBER", "1"}}), ports, 37, 43,
       "37:99/2 38:100/2 39:101/2*2 40:102/2 41:103/2 42:104/2 43:119/4 43:120/2*2 43:121/2 43:122/2"},
      {"case A, reverse flow with rating hydraulics", inner({{"REVERSEFLOW", "true"}, {"NHYPASS", "3"}}), ports, 43,
       43, "43:105/4 43:112/7*2 43:113/8 43:114/2"},
      {"case A, no reverse flow", inner({{"REVERSEFLOW", "false"}, {"NHYPASS", "0"}}), ports, 43, 43,
       "43:105/4 43:112/7*2 43:113/8 43:114/2"},
      {"case A and R", inner({{"REVERSEFLOW", "true"}, {"NHYPASS", "7"}}), ports, 43, 43,
       "43:105/4 43:106/7 43:107/6 43:108/7 43:106/7 43:107/6 43:108/7 43:109/7 43:110/6 43:111/7 43:114/2"},
  };
  for (const Case& c : cases) Check(c);
}

// The chains of case A and R: the composition chain per component, then the enthalpy chain, each
// of three alternatives at one equation index, four AddConditional calls each in both passes,
// and the conditions as sent. Statement 43 announces 1 + 3n + 3 + 1 groups and rises by n + 3.
TEST_F(StagekrdEqns, ReverseFlowChainsInBothPasses) {
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    const Texts components = Texts{"A", "B", "C"};
    Stagekrd run({{"ABOVES", "F1,F2"}, {"STAGENUMBER", "2"}, {"NSTAGE", "4"}, {"REVERSEFLOW", "true"}, {"NHYPASS", "0"},
             {"VQ_PVAPOUT2_SET1", "1"}},
            {"FAB(F1)", "FAB(F2)"}, Texts(components.begin(), components.begin() + n));
    ASSERT_EQ(run.Problems(), Texts{});
    const VQ_STAGEKRD& m = run.m();
    int groups = 0;
    for (const auto& e : m.CountEvents()) groups += e.kind == VQ_CountEvent::Group && e.group == m.GroupBase() + 43;
    EXPECT_EQ(groups, 1 + 3 * n + 3 + 1);
    EXPECT_EQ(m.CountedConditionals(), 4 * (n + 1));
    EXPECT_EQ(m.BuiltConditionals(), 4 * (n + 1));

    std::vector<int> indices;  // the equation index of each equation of statement 43
    for (const auto& e : m.Equations())
      if (e.equation->Group() == m.GroupBase() + 43) indices.push_back(e.equation->Index());
    ASSERT_EQ(indices.size(), static_cast<std::size_t>(1 + 3 * n + 3 + 1));
    EXPECT_EQ(indices.back() - indices.front(), n + 2);  // a rise of n + 3 from the first to after the last

    ASSERT_EQ(m.Conditionals().size(), static_cast<std::size_t>(2 * (n + 1)));
    for (std::size_t c = 0; c < m.Conditionals().size(); ++c) {
      const VQ_RecordedConditional& k = m.Conditionals()[c];
      const bool enthalpy = c >= static_cast<std::size_t>(2 * n);
      const bool outer = c % 2 == 0;
      EXPECT_EQ(k.label, std::string("VQ_If") + std::to_string((enthalpy ? 29 : 27) + (outer ? 0 : 1)));
      EXPECT_EQ(k.level, outer ? 1 : 2);
      EXPECT_EQ(k.first, indices[1 + 3 * (c / 2)]);  // the saved counter, the chain's one index
      EXPECT_EQ(k.endIndex, k.first);
      EXPECT_EQ(Flat(m, k.begin, k.end), outer ? "#10 OUT_VAP.F 0"
                                               : "#5 #11 OUT_VAP.F 0 #12 OUT_VAP.F #44 FV_AB(F1) FV_AB(F2) #0");
    }
  }
}

// Statements 48 to 57: the liquid outlet's links, the liquid leaving under each efficiency, the
// outlet temperature and the outlet port with and without the free-water outlet; L = liquid draws.
TEST_F(StagekrdEqns, LiquidOutletCases) {
  const Sets feeds{{"ONS", "S1"}, {"ONSVAP", "S2"}, {"ONS_TOT", "S1,S2,S3,S4"}, {"ABOVES", "F1"}};
  const Texts ports{"FON(S1)", "FON(S2)", "FON(S3)", "FON(S4)", "FAB(F1)", "LIQDRAW(D1)"};
  const Case cases[] = {
      {"liquid efficiency", With(feeds, {{"THERMALEFFTYPE", "Liquid"}, {"VQ_PLIQOUT_SET1", "1"}}), ports, 48, 57,
       "48:127/2 49:128/2 50:129/2*2 51:130/2 52:131/2 53:132/2 54:133/2 55:134/3 55:135/17 55:136/17*2 56:144/2 "
       "57:151/2 57:152/2*2 57:153/2 57:154/4"},
      {"vapour efficiency, free water drawn", {{"THERMALEFFTYPE", "Vapor"}, {"VQ_PVAPOUT_SET1", "1"}}, {"OUT_WD"}, 48,
       57, "55:137/2*2 55:138/2 55:139/2 55:140/2 55:141/2 55:142/2 55:143/2 56:145/2 57:147/2 57:148/2*2 57:149/2 "
       "57:150/4"},
      {"no efficiency", {{"THERMALEFFTYPE", "None"}}, {"LIQDRAW(D1)", "LIQDRAW(D2)"}, 48, 57,
       "56:146/2 57:151/2 57:152/2*2 57:153/2 57:154/6"},
  };
  for (const Case& c : cases) Check(c);

  Stagekrd none({{"THERMALEFFTYPE", "None"}}, {"LIQDRAW(D1)", "OUT_WD"}, {"A"});
  EXPECT_EQ(Stream(none.m(), "VQ_Eqn150"),
            "#19 #19 OUT_WD.F WD_OVER #19 OUT_LIQ.F #19 #44 FL_OVER(D1) #0 #20 #44 LIQDRAW.CONNECTION(D1).F #0 FL_OUT");
}

// Statements 58 to 66: phase fractions, holdups, internal energy, the pressure difference with
// the phase-factor call, the liquid head and the outlet pressures.
TEST_F(StagekrdEqns, FractionsEnergyAndPressures) {
  const Sets inner{{"STAGENUMBER", "2"}, {"NSTAGE", "5"}};
  const Sets last{{"STAGENUMBER", "5"}, {"NSTAGE", "5"}};
  const Case cases[] = {
      {"vapour, two phases, inner, simple tray",
       With(With(kTwoPhase, inner), {{"THERMALEFFTYPE", "Vapor"}, {"EQHEATCAP", "no"}, {"NHYPASS", "0"},
                                     {"VQ_PVAPOUT_SET1", "1"}, {"VQ_PFLASH2EQ_SET1", "1"}}), {}, 58, 66,
       "58:155/5 58:157/2 59:162/5*2 60:163/8 61:165/3 62:170/1 63:171/3 64:172/2 65:173/1 66:174/1"},
      {"liquid, two phases", With(With(kTwoPhase, inner), {{"THERMALEFFTYPE", "Liquid"}, {"VQ_PLIQOUT_SET1", "1"},
                                                          {"VQ_PFLASH2EQ_SET1", "1"}}), {}, 58, 58,
       "58:156/5 58:157/2"},
      {"liquid, free water, rated tray",
       With(With(kFreeWater, inner), {{"THERMALEFFTYPE", "Liquid"}, {"EQHEATCAP", "YES"}, {"NHYPASS", "3"},
                                      {"VQ_PLIQOUT_SET1", "1"}, {"VQ_PFLASH2WEQ_SET1", "1"}}), {}, 58, 62,
       "58:159/8 58:160/6 58:161/3 59:162/5*2 60:164/12 61:166/4 61:167!1 61:168/1 62:170/1"},
      {"vapour, free water, last stage with head",
       With(With(kFreeWater, last), {{"THERMALEFFTYPE", "Vapor"}, {"LIQUIDHEAD", "Yes"}, {"NHYPASS", "3"},
                                     {"VQ_PVAPOUT_SET1", "1"}, {"VQ_PFLASH2WEQ_SET1", "1"}}), {}, 58, 62,
       "58:158/5 58:160/6 58:161/3 59:162/5*2 60:163/8 62:169/6"},
      {"no efficiency, packing", With(inner, {{"THERMALEFFTYPE", "None"}, {"NHYPASS", "7"}, {"LIQUIDHEAD", "Yes"}}),
       {}, 58, 62, "59:162/5*2 60:163/8 61:165/3 62:170/1"},
  };
  for (const Case& c : cases) Check(c);

  Stagekrd rated(With(inner, {{"THERMALEFFTYPE", "None"}, {"NHYPASS", "3"}}));
  ASSERT_EQ(rated.Problems(), Texts{});
  EXPECT_EQ(Stream(rated.m(), "VQ_Eqn168"), "#19 -1.0 ZFACTOR");
  EXPECT_EQ(Stream(rated.m(), "VQ_Eqn166"), "#19 #20 IN_VAP.P P #20 F_FAC P_DIFF");
  const VQ_RecordedEquation* call = FindEquation(rated.m(), "VQ_Eqn167");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->equation->Suffix(), "[1]");
}

// A procedure object that the allocator cannot supply fails the building pass, naming the call.
TEST_F(StagekrdEqns, CallsWithoutMemoryFailNamingTheCall) {
  Stagekrd run({{"EVALUATEMASSFRACTIONS", "Yes"}, {"NHYPASS", "3"}, {"STAGENUMBER", "2"}, {"NSTAGE", "5"}});
  ASSERT_EQ(run.Problems(), Texts{});
  bool complete = false;
  const std::set<std::string> named = CallsWithoutMemory(*run, complete);
  EXPECT_TRUE(complete);
  EXPECT_TRUE(named.count("VQ_Eqn66"));
  EXPECT_TRUE(named.count("VQ_Eqn167"));
}

}  // namespace stagekrd_eqns_test
}  // namespace
