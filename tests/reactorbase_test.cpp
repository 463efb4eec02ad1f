// The lumped reactor vessel: its registration over the mixer's and its reactor-type option; its
// assignments over the reactor type, phases, PDRIVEN, heat option and heat streams; its list
// functions on small fixtures; the equation counts of its groups over the options, golden streams
// of the plug flow's volume and its three conditions; the calls that cannot have their procedure
// object; and the driver.
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "models/reactor/reactorbase/reactorbase.h"
#include "relief_cases.h"

// Checks the vessel from registration through to built equations. Small helpers turn options,
// components and connections into a hosted model, and the tests then read back what that model
// recorded: property names, assignment records, equation counts, token streams and failure
// messages. The expected values are written out as tables and literal streams, so adding or
// reordering a member, assignment or equation in the vessel means updating the matching entries
// here. The log of assignments is shared process state, which the helper that reads it empties
// before and after use.
extern "C" VQ_Container* REACTORBASEFactory();

namespace {
namespace reactorbase_test {

class ReactorBase : public LeakGuarded {};
using R = VQ_REACTORBASE;
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
// What the maximum functions return for an empty list or an index outside it. The minus sign is
// needed because min() of a double is the smallest positive normal value, not the most negative
// one.
constexpr double kLowest = -std::numeric_limits<double>::max();

// Feeds are numbered from 1 and come before the extra connections: two feeds and IN_HS(H1) give
// IN_F(F1), IN_F(F2), IN_HS(H1). A test that sets IN_F.CONNECTION(F2) values must therefore ask
// for at least two feeds.
RunOptions With(const Pairs& sets, const Texts& components, int feeds = 0, const Texts& connect = {}) {
  RunOptions o = Options(sets, components);
  for (int k = 1; k <= feeds; ++k) o.connections.push_back("IN_F(F" + std::to_string(k) + ")");
  o.connections.insert(o.connections.end(), connect.begin(), connect.end());
  return o;
}

// Keeps the order of Properties(), which the registration test depends on when it looks members up
// by position.
Texts Names(const VQ_Container& c) {
  Texts out;
  for (const VQ_Type* t : c.Properties()) out.push_back(t->Name());
  return out;
}

TEST_F(ReactorBase, RegistersItsMembersAfterTheMixers) {
  FactoryMade<R, REACTORBASEFactory> made;
  R& m = *made;
  const Texts names = Names(m);
  // Nine members come from the mixer and 127 from the vessel. This must stop the test on failure,
  // since the lines below index into the list without a bounds check.
  ASSERT_EQ(names.size(), 9u + 127u);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 9),
            (Texts{"EPS", "GLOBALPDRIVEN", "NC", "PDRIVEN", "FIN", "ZIN", "HIN", "PIN", "IN_F"}));
  // Positions count the vessel's own members from 1. With nine mixer members in front, member n
  // sits at index 8 + n: DEL_PL, number 1, is at index 9, and OUTPUTSIGNAL2, number 127, is at
  // 135, the last.
  const std::pair<int, const char*> positions[] = {
      {1, "DEL_PL"},   {3, "DELTA_T"}, {5, "GLOBALTIMESCALER"}, {8, "PI"},       {9, "STRAVAIL"},
      {14, "UCF6"},    {15, "V_HEEL"}, {16, "TIMESCALER"},      {19, "RTYPE"},   {27, "ZTANK"},
      {37, "TDELAY"},  {39, "AV"},     {58, "MC"},              {92, "H"},       {114, "TAU"},
      {123, "SOLMODE"}, {124, "IN_HS"}, {125, "OUT_HS"},        {126, "INPUTSIGNAL2"}, {127, "OUTPUTSIGNAL2"}};
  for (const auto& [at, name] : positions) EXPECT_EQ(names[8 + static_cast<std::size_t>(at)], name) << at;
  // Indices 9 to 23 are the vessel's members 1 to 15, ending with V_HEEL. TIMESCALER, number 16,
  // is the first one past this run and has another registration form, so moving a member across
  // that boundary breaks the test.
  for (int k = 9; k < 9 + 15; ++k)
    EXPECT_EQ(m.Child(names[static_cast<std::size_t>(k)].c_str())->RegisteredBy(), VQ_RegistrationForm::Global)
        << names[static_cast<std::size_t>(k)];
  EXPECT_EQ(m.Child("TIMESCALER")->RegisteredBy(), VQ_RegistrationForm::Type);
  struct Port {
    const char* name;
    VQ_Direction direction;
    int kind;  // -1: not exported
  };
  // Kind -1 stands for a port that is not exported; its PortKind() is then left unread, and only
  // the direction and the export flag are compared.
  for (const Port& p : {Port{"IN_HS", VQ_DIR_INLET, 2}, Port{"OUT_HS", VQ_DIR_OUTLET, 2},
                        Port{"INPUTSIGNAL2", VQ_DIR_INLET, -1}, Port{"OUTPUTSIGNAL2", VQ_DIR_OUTLET, -1}}) {
    SCOPED_TRACE(p.name);
    const VQ_Type* t = m.Child(p.name);
    EXPECT_EQ(t->Direction(), p.direction);
    EXPECT_EQ(t->IsToBeExported(), p.kind >= 0);
    if (p.kind >= 0) {
      EXPECT_EQ(t->PortKind(), p.kind);
    }
  }
  EXPECT_EQ(m.Child("SOLMODE")->Direction(), VQ_DIR_NONE);
  const std::pair<const char*, const char*> descriptions[] = {
      {"F_MAX", "Flow rate upper limit (kmol/hr)"}, {"H", "Total molar enthalpy"},
      {"IN_HS", "Heat stream(Optional; any number)"}, {"OUT_HS", "Heat stream (Optional)"},
      {"QL", "Heat transfered from medium assuming complete condensation/evaporation"},
      {"LEVEL2", "Liquid interface level"}, {"ZTANK", nullptr}, {"PI", nullptr}, {"INPUTSIGNAL2", nullptr}};
  // A null text means the member must have no description at all, which is kept apart from having
  // an empty one.
  for (const auto& [name, text] : descriptions) {
    const char* got = m.Child(name)->Description();
    if (!text) {
      EXPECT_EQ(got, nullptr) << name;
    } else {
      EXPECT_STREQ(got, text) << name;
    }
  }
  // The total enthalpy has the liquid's type, as its Part declares it.
  EXPECT_NE(dynamic_cast<VQ_ENTH_MOL_LIQ*>(m.Child("H")), nullptr);
  EXPECT_STREQ(R::VQ_ContainerId(), "Model REACTORBASE\tV8.8");
  // The lookup ignores letter case and accepts the vessel's own identifier as well as its base's.
  // The REACTORBASE2 line shows that it compares whole names, not a common beginning.
  EXPECT_TRUE(m.ContainerDerivesFrom("model reactorbase\tv8.8"));
  EXPECT_TRUE(m.ContainerDerivesFrom("Model INLETMIXERFWD\tV8.8"));
  EXPECT_FALSE(m.ContainerDerivesFrom("Model REACTORBASE2\tV8.8"));
  // The reactor type: three values, "Instantaneous" until set, any letter case.
  EXPECT_STREQ(m.RTYPE.v(), "Instantaneous");
  EXPECT_EQ(m.RTYPE.VQ_DefaultVALID()->set().Texts(), (Texts{"CSTR", "Instantaneous", "PFR"}));
  // Stays in scope for both assignments below. "pfr" matches PFR despite its case, while "Plug" is
  // not in the set and is refused with BADVALUE.
  vq_runtime::VQ_UserAssignment user;
  VQ_Value plug("pfr", 0u), bad("Plug", 0u);
  EXPECT_EQ(m.RTYPE.Assign(&plug), VQ_ASSIGN_OK);
  EXPECT_EQ(m.RTYPE.Assign(&bad), VQ_ASSIGN_BADVALUE);
}

// The records of the vessel's own assignments in the last round, numbers first to last.
Texts OwnRecords(const RunOptions& options, int first, int last) {
  vq_runtime::SetLogging(true);
  // Empties the log first, so that records left by an earlier model cannot be counted as this
  // one's.
  vq_runtime::Log().clear();
  Texts out;
  {
    // The vessel lives only inside this block, so it is destroyed before logging is switched off
    // and the log is emptied. Problems met while hosting it are reported as failures, but the
    // records are still collected.
    Hosted<R> h(REACTORBASEFactory(), options);
    for (const std::string& p : h.Problems()) ADD_FAILURE() << p;
    // Both ends of the number range are included. Records that carry a model name are dropped,
    // which keeps the result to the unnamed model's own.
    for (const auto& r : vq_runtime::Log())
      if (r.model.empty() && r.a == 1 && r.n >= first && r.n <= last) out.push_back(RecordText(r));
  }
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  // The host's rounds repeat them: each record once, in order of first appearance.
  Texts once;
  // The whole text is compared, not just the number. "25 ZTANK(A)=0.5" and "25 ZTANK(B)=0.5"
  // therefore both stay, and a value that changed between rounds would show up as an additional
  // record.
  for (const std::string& r : out)
    if (std::find(once.begin(), once.end(), r) == once.end()) once.push_back(r);
  return once;
}

// Only the numbers of records, in order.
std::vector<int> Numbers(const Texts& records) {
  std::vector<int> out;
  // std::stoi stops at the first character that is not part of the number, so "25 ZTANK(A)=0.5"
  // gives 25. It throws if a record does not begin with a number.
  for (const std::string& r : records) out.push_back(std::stoi(r));
  return out;
}

TEST_F(ReactorBase, AssignsItsGlobalsDefaultsAndCompositions) {
  const Texts records = OwnRecords(With({}, {"A", "B"}), 1, 48);
  // An assignment over the components leaves one record for each, so with A and B numbers 25 to 34
  // and 36 appear twice. Number 35 runs over the three phases instead and appears three times
  // whatever the components are. That makes 24 + 20 + 3 + 2 + 12 = 61 records.
  const std::vector<int> expected = Join({Range(1, 24), Times(25, 2), Times(26, 2), Times(27, 2), Times(28, 2),
                                          Times(29, 2), Times(30, 2), Times(31, 2), Times(32, 2), Times(33, 2),
                                          Times(34, 2), Times(35, 3), Times(36, 2), Range(37, 48)});
  EXPECT_EQ(Numbers(records), expected) << ::testing::PrintToString(records);
  // Samples the values as well as the numbers. The compositions are shared equally, so each of two
  // components gets 1/2 = 0.5, while each phase gets 1 in AV.
  for (const char* r : {"8 PI=3.141593", "9 STRAVAIL=Liquid,Solid,Vapor", "15 V_HEEL=-0.001", "16 TIMESCALER=3600",
                        "20 HEATOPT=Constant duty", "23 DEL_VL=-0.001", "25 ZTANK(A)=0.5", "34 ZDELAY(B)=0.5",
                        "35 AV(Solid)=1", "36 Z_OUT(B)=0.5", "40 QHT.LOWER=-10000000000", "48 LAMBDA_HEAT.SPEC=Fixed"})
    EXPECT_NE(std::find(records.begin(), records.end(), r), records.end()) << r << ::testing::PrintToString(records);
  // One component takes all; none makes no composition record and divides by nothing.
  const Texts one = OwnRecords(With({}, {"A"}), 25, 36);
  EXPECT_EQ(one, (Texts{"25 ZTANK(A)=1", "26 X(A)=1", "27 X1(A)=1", "28 X2(A)=1", "29 Y(A)=1", "30 YIN(A)=1",
                        "31 XIN(A)=1", "32 X1IN(A)=1", "33 X2IN(A)=1", "34 ZDELAY(A)=1", "35 AV(Liquid)=1",
                        "35 AV(Solid)=1", "35 AV(Vapor)=1", "36 Z_OUT(A)=1"}));
  // With no components only the three phase records of number 35 are left.
  EXPECT_EQ(Numbers(OwnRecords(With({}, {}), 25, 36)), Times(35, 3));
  // The user's value wins over the vessel's record of a shared global.
  Hosted<R> h(REACTORBASEFactory(), With({{"PI", "3.0"}}, {"A"}));
  EXPECT_DOUBLE_EQ((*(*h).PI).v(), 3.0);
}

TEST_F(ReactorBase, TheOptionsChooseAssignments49To55) {
  struct Case {
    const char* label;
    Pairs sets;
    Texts connect;
    Texts records;
  };
  // Numbers 49 to 52 depend on the reactor type, with the phases and PDRIVEN mattering for CSTR
  // only; 53 to 55 depend on the heat option. Under the default constant duty, QR is freed by 53
  // only when a heat stream comes in and none goes out; otherwise 54 fixes it. The driven
  // liquid-only tank meets two conditions at once and gets both 50 and 51.
  const Case cases[] = {
      {"the defaults", {}, {}, {"49 P.SPEC=Fixed", "54 QR.SPEC=Fixed"}},
      {"pfr in lower case", {{"RTYPE", "pfr"}}, {}, {"52 P_DROPR.SPEC=Fixed", "54 QR.SPEC=Fixed"}},
      {"a liquid-only stirred tank, pressure driven",
       {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-FreeWater"}, {"PDRIVEN", "true"}},
       {},
       {"50 P.SPEC=Fixed", "51 P_DROPR.SPEC=Fixed", "54 QR.SPEC=Fixed"}},
      {"liquid only, not driven", {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}}, {}, {"50 P.SPEC=Fixed", "54 QR.SPEC=Fixed"}},
      {"two phases, not driven", {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, {}, {"54 QR.SPEC=Fixed"}},
      {"two phases, driven",
       {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}, {"PDRIVEN", "true"}},
       {},
       {"51 P_DROPR.SPEC=Fixed", "54 QR.SPEC=Fixed"}},
      {"heat streams in, none out", {}, {"IN_HS(H1)"}, {"49 P.SPEC=Fixed", "53 QR.SPEC=Free"}},
      {"heat streams in and out", {}, {"IN_HS(H1)", "OUT_HS"}, {"49 P.SPEC=Fixed", "54 QR.SPEC=Fixed"}},
      {"a stream out only", {}, {"OUT_HS"}, {"49 P.SPEC=Fixed", "54 QR.SPEC=Fixed"}},
      {"dynamic medium", {{"HEATOPT", "Dynamic"}}, {"IN_HS(H1)"}, {"49 P.SPEC=Fixed", "55 TMED_OUT.SPEC=Initial"}},
      {"LMTD", {{"HEATOPT", "LMTD"}}, {"IN_HS(H1)"}, {"49 P.SPEC=Fixed"}},
      {"condensing", {{"HEATOPT", "Condensing"}, {"RTYPE", "PFR"}}, {}, {"52 P_DROPR.SPEC=Fixed"}},
      {"evaporating", {{"HEATOPT", "Evaporating"}}, {}, {"49 P.SPEC=Fixed"}},
      {"constant temperature", {{"HEATOPT", "Constant temperature"}}, {}, {"49 P.SPEC=Fixed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(OwnRecords(With(c.sets, {"A"}, 1, c.connect), 49, 55), c.records);
  }
}

TEST_F(ReactorBase, ListFunctionsOnSmallFixtures) {
  {
    // Without components or feeds the sums are 0, and the maximum has nothing to return but the
    // lowest double, whether asked for the value or for an item.
    Hosted<R> h(REACTORBASEFactory(), With({}, {}));
    R& m = *h;
    EXPECT_EQ(m.Sigma244191368(), 0.0);
    EXPECT_EQ(m.Sigma244300592(), 0.0);
    EXPECT_EQ(m.Max244133288(-1, 0.0), kLowest);
    EXPECT_EQ(m.Max244133288(0, 0.0), kLowest);
  }
  // The values are chosen so that each list gives a different answer: ZTANK adds up to 0.25 + 0.5
  // = 0.75 and the heat streams' Q to 2 - 0.5 = 1.5, which also shows that a negative term is
  // kept.
  Hosted<R> h(REACTORBASEFactory(),
              With({{"ZTANK(A)", "0.25"}, {"ZTANK(B)", "0.5"}, {"IN_HS.CONNECTION(H1).Q", "2"},
                    {"IN_HS.CONNECTION(H2).Q", "-0.5"}, {"IN_F.CONNECTION(F1).AV", "0.3"},
                    {"IN_F.CONNECTION(F2).AV", "0.7"}, {"AV(Liquid)", "0.4"}, {"AV(Vapor)", "0.2"},
                    {"AV(Solid)", "0.9"}},
                   {"A", "B"}, 2, {"IN_HS(H1)", "IN_HS(H2)"}));
  R& m = *h;
  EXPECT_DOUBLE_EQ(m.Sigma244191368(), 0.75);
  EXPECT_DOUBLE_EQ(m.Sigma244300592(), 1.5);
  // Index -1 asks for the maximum itself. An index from 0 asks about one item, given the maximum
  // as second argument: F2 at index 1 holds 0.7 and gives 1, F1 at index 0 holds 0.3 and gives 0.
  // Index 2 is past the two feeds and -2 has no meaning, so both give the lowest double.
  EXPECT_DOUBLE_EQ(m.Max244133288(-1, 0.0), 0.7);
  EXPECT_EQ(m.Max244133288(1, 0.7), 1.0);
  EXPECT_EQ(m.Max244133288(0, 0.7), 0.0);
  EXPECT_EQ(m.Max244133288(2, 0.7), kLowest);
  EXPECT_EQ(m.Max244133288(-2, 0.7), kLowest);
  // The phases' maximum reads the liquid and the vapour only, not the solid's 0.9.
  EXPECT_DOUBLE_EQ(m.Max244136264(-1, 0.0), 0.4);
  // The item is compared with the value passed in, not with a maximum worked out again: 0.2 gives
  // 1 here although the list's maximum is 0.4.
  EXPECT_EQ(m.Max244136264(1, 0.2), 1.0);
}

// The distinct equation indices that a group holds, both branches of a block being one.
int IndicesIn(const VQ_ModelType& m, int group) {
  // A set is needed because the branches of a conditional block are separate recorded equations
  // with one shared index; counting the records would count such a block more than once.
  std::set<int> indices;
  for (const auto& e : m.Equations())
    if (e.equation->Group() == group) indices.insert(e.equation->Index());
  return static_cast<int>(indices.size());
}

TEST_F(ReactorBase, GroupCountsOverTheOptions) {
  struct Case {
    const char* label;
    Pairs sets;
    Texts components;
    int feeds;
    Texts connect;
    std::vector<int> indices;   // groups 1 to 8
    std::vector<int> nonZeros;  // the vessel's own, groups 1 to 8 (procedures apart)
    Texts absent;
  };
  // Some columns can be checked by hand. Group 5 has two non-zeros plus one for each heat stream
  // coming in, hence 2, 3 and 4 for none, H1, and H1 with H2. Group 2 of the Instantaneous and PFR
  // types has one plus one for each feed, so PFR with two feeds has 3. In the first case, group 1
  // has 2 x 2 + 6 = 10 indices and 18 + 6 + 2 + 15 = 41 non-zeros.
  const Case cases[] = {
      // 2n + 6: 10, n x 14, n x 15, 23 to 27; n x 9 + n x 3 + n + 15 non-zeros.
      {"CSTR Vapor-Liquid, two components",
       {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}}, {"A", "B"}, 1, {},
       {10, 10, 2, 1, 1, 1, 1, 2}, {41, 18, 17, 0, 2, 3, 2, 0}, {"VQ_Eqn65"}},
      {"CSTR Vapor-Liquid, three components, pressure driven",
       {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}, {"PDRIVEN", "true"}}, kThree, 0, {},
       {12, 7, 2, 1, 1, 1, 1, 2}, {54, 14, 17, 0, 2, 3, 0, 0}, {"VQ_Eqn66"}},
      // n + 9, the blocks' 17 non-zeros counted together and none for the conditions.
      {"PFR Vapor-Only", {{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Only"}}, {"A", "B"}, 2, {},
       {11, 1, 1, 1, 1, 1, 1, 0}, {47, 3, 5, 0, 2, 3, 0, 0}, {"VQ_Eqn96"}},
      {"CSTR with no components", {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}, {}, 0, {},
       {2, 3, 2, 1, 1, 1, 1, 1}, {3, 2, 15, 0, 2, 3, 2, 0}, {"VQ_Eqn11", "VQ_Eqn15"}},
      {"Instantaneous", {}, {"A", "B"}, 1, {},
       {0, 1, 1, 1, 1, 1, 1, 0}, {0, 2, 5, 0, 2, 3, 2, 0}, {"VQ_Eqn10", "VQ_Eqn72"}},
      {"CSTR with phases it does not tell apart", {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Liquid"}},
       {"A", "B"}, 0, {},
       {3, 0, 2, 1, 1, 1, 1, 2}, {8, 0, 17, 0, 2, 3, 2, 0}, {"VQ_Eqn11", "VQ_Eqn16", "VQ_Eqn57"}},
      {"CSTR Vapor-Liquid-FreeWater, not driven", {{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-FreeWater"}},
       {"A"}, 0, {},
       {12, 10, 2, 1, 1, 1, 1, 3}, {1 + 9 + 3 + 27, 18, 17, 0, 2, 3, 2, 0}, {"VQ_Eqn65"}},
      {"a heat stream in, none out", {}, {"A"}, 0, {"IN_HS(H1)"},
       {0, 1, 1, 2, 1, 1, 1, 0}, {0, 1, 5, 1, 3, 3, 2, 0}, {}},
      {"heat streams in and out", {}, {"A"}, 0, {"IN_HS(H1)", "IN_HS(H2)", "OUT_HS"},
       {0, 1, 1, 1, 1, 1, 1, 0}, {0, 1, 5, 0, 4, 3, 2, 0}, {"VQ_Eqn79"}},
      {"LMTD", {{"HEATOPT", "LMTD"}}, {"A"}, 0, {},
       {0, 1, 1, 4, 1, 1, 1, 0}, {0, 1, 5, 13, 2, 3, 2, 0}, {"VQ_Eqn78"}},
      {"Dynamic", {{"HEATOPT", "Dynamic"}}, {"A"}, 0, {},
       {0, 1, 1, 2, 1, 1, 1, 0}, {0, 1, 5, 16, 2, 3, 2, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Hosted<R> h(REACTORBASEFactory(), With(c.sets, c.components, c.feeds, c.connect));
    // Stops here if hosting reported problems, because counts taken from a partly built model
    // would only add misleading failures.
    ASSERT_EQ(h.Problems(), Texts{});
    const R& m = *h;
    // The number counted beforehand and the number actually built must agree; an option handled in
    // one pass but not in the other shows up here.
    EXPECT_EQ(h.top().built, h.top().counted);
    std::vector<int> indices, nonZeros;
    const std::map<int, int> counted = OwnNonZerosByGroup(m, m.GroupBase());
    // The vessel's groups 1 to 8 are offset by GroupBase() in the model, but the map's keys have
    // the offset removed. A group without non-zeros may have no entry, so it is read as 0 rather
    // than through at(), which would throw.
    for (int g = 1; g <= 8; ++g) {
      indices.push_back(IndicesIn(m, m.GroupBase() + g));
      nonZeros.push_back(counted.count(g) ? counted.at(g) : 0);
    }
    EXPECT_EQ(indices, c.indices);
    EXPECT_EQ(nonZeros, c.nonZeros);
    for (const std::string& name : c.absent) EXPECT_FALSE(Built(m, name)) << name;
  }
}

// Repeated terms count twice; the empty lists are their code and the list's end.
TEST_F(ReactorBase, RepeatedTermsAndEmptyLists) {
  Hosted<R> cstr(REACTORBASEFactory(),
                 With({{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}, {"A"}));
  EXPECT_EQ(VariableTerms(*cstr, "VQ_Eqn11").size(), 8u);
  Hosted<R> pfr(REACTORBASEFactory(), With({{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Only"}}, {"A"}));
  // DIAM is written twice in this equation, so V, PI, DIAM, DIAM and L make five terms although
  // only four variables are involved.
  EXPECT_EQ(VariableTerms(*pfr, "VQ_Eqn37").size(), 5u);
  Hosted<R> driven(REACTORBASEFactory(),
                   With({{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid"}, {"PDRIVEN", "true"}}, {"A"}));
  const R& d = *driven;
  EXPECT_EQ(VariableTerms(d, "VQ_Eqn65").size(), 8u);
  // The outlet flows of this vessel share out FOUT.
  ExpectGolden(d, d.GroupBase(),
               {"VQ_Eqn70", 2, {Op(20), Var(d.FOUT), Op(19), Var(d.FL_OUT), Var(d.FV_OUT)}});
  Hosted<R> none(REACTORBASEFactory(), With({{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}, {}));
  const R& n = *none;
  // With no components the list shrinks to Op(44), Op(0), but the constant in front of it stays.
  // The equation is still built, with no variable in it.
  ExpectGolden(n, n.GroupBase(), {"VQ_Eqn10", 1, {Op(19), Real(-1.0), Op(44), Op(0)}});
  Hosted<R> instant(REACTORBASEFactory(), With({}, {"A"}));
  const R& i = *instant;
  ExpectGolden(i, i.GroupBase(), {"VQ_Eqn57", 2, {Op(20), Var(i.AV_OUT), Op(46), Op(0)}});
  // With no heat stream coming in, OUT_HS.Q and Q are the only variables, which are the two
  // non-zeros that the group counts give for group 5.
  ExpectGolden(i, i.GroupBase(), {"VQ_Eqn93", 5, {Op(19), Var(i.OUT_HS.Q), Op(20), Var(i.Q), Op(44), Op(0)}});
}

TEST_F(ReactorBase, GoldenStreamsOfThePlugFlow) {
  Hosted<R> h(REACTORBASEFactory(), With({{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Only"}}, {"A"}, 1));
  ASSERT_EQ(h.Problems(), Texts{});
  R& m = *h;
  // Streams are in prefix order, each operator standing before its operands, so swapping two
  // operands fails the comparison even where the value would be the same.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn37", 1,
                {Op(20), Op(21), Int(4), Var(m.V), Op(21), Op(21), Var(*m.PI), Var(m.DIAM), Op(21), Var(m.DIAM),
                 Var(m.L)}});
  // The long constant is 1/3600. TIMESCALER is 3600 by default, so the product of the two is 1
  // unless the time scale is changed.
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn44", 1,
                {Op(20), Var(m.V), Op(19), Op(20), Var(m.VCUM), Var(m.VCUM_OLD), Op(21), Var(m.FVOL0), Op(20),
                 Var(m.TAU), Op(21), Op(55), Op(21), Real(0.0002777777777777778), Var(m.TIMESCALER)}});
  ExpectGolden(m, m.GroupBase(), {"VQ_Eqn45", 1, {Op(20), Var(m.TAU), Op(22), Var(m.V), Var(*m.EPS)}});
  ExpectGolden(m, m.GroupBase(),
               {"VQ_Eqn41", 1,
                {Op(20), Var(m.VCUM_OLD), Op(57), Var(m.VCUM), Op(21), Var(m.TAU), Op(22), Int(3600),
                 Var(m.TIMESCALER)}});
  struct Condition {
    const char* label;
    int level;
    const char* first;  // the equation of its true branch
    std::vector<T> tokens;
  };
  // VQ_If24 has level 2 because it is nested in the block of VQ_If23: VQ_Eqn43 is the outer true
  // branch, and VQ_Eqn44 and VQ_Eqn45 are the two branches of the inner condition.
  const Condition conditions[] = {
      {"VQ_If22", 1, "VQ_Eqn39", {Op(10), Op(39), Op(19), Real(-1.0), Var(m.SOLMODE), Real(1e-05)}},
      {"VQ_If23", 1, "VQ_Eqn43",
       {Op(9), Op(21), Op(55), Op(21), Real(0.0002777777777777778), Var(m.TIMESCALER), Var(m.TAU)}},
      {"VQ_If24", 2, "VQ_Eqn44", {Op(9), Var(m.FVOL0), Var(*m.EPS)}},
  };
  std::vector<const VQ_RecordedConditional*> own;
  // rfind with position 0 tests only the start of the label, so this keeps labels that begin with
  // VQ_If2.
  for (const auto& c : m.Conditionals())
    if (c.label.rfind("VQ_If2", 0) == 0) own.push_back(&c);
  // Must stop the test on failure, as the loop below reads own[0] to own[2].
  ASSERT_EQ(own.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(conditions[k].label);
    EXPECT_EQ(own[k]->label, conditions[k].label);
    EXPECT_EQ(own[k]->level, conditions[k].level);
    EXPECT_EQ(own[k]->first, FindEquation(m, conditions[k].first)->equation->Index());
    EXPECT_EQ(Tokens(m, own[k]->begin, own[k]->end), conditions[k].tokens);
  }
  // Each block one index: the branches share theirs.
  EXPECT_EQ(FindEquation(m, "VQ_Eqn39")->equation->Index(), FindEquation(m, "VQ_Eqn40")->equation->Index());
  // These two come from different nesting levels, the outer true branch and the inner false one,
  // and still share an index, so the nested blocks count as one equation.
  EXPECT_EQ(FindEquation(m, "VQ_Eqn43")->equation->Index(), FindEquation(m, "VQ_Eqn45")->equation->Index());
  const VQ_RecordedEquation* mode = FindEquation(m, "VQ_Eqn38");
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(mode->equation->Suffix(), "[1]");
}

// Each call site whose procedure object cannot be had fails the building pass naming it.
TEST_F(ReactorBase, EachCallWithoutMemoryFailsTheBuildingPass) {
  struct Case {
    Pairs options;
    Texts calls;
  };
  // The setups are chosen to reach different calls. The phases decide among VQ_Eqn58, VQ_Eqn60 and
  // the pair VQ_Eqn62 and VQ_Eqn63, and add VQ_Eqn98 and VQ_Eqn99. LMTD has VQ_Eqn84 in place of
  // VQ_Eqn78, and the plug flow brings VQ_Eqn38 and VQ_Eqn95.
  const Case cases[] = {
      {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Only"}}, {"VQ_Eqn58", "VQ_Eqn78", "VQ_Eqn97"}},
      {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Liquid-Only"}}, {"VQ_Eqn60", "VQ_Eqn78", "VQ_Eqn97", "VQ_Eqn98"}},
      {{{"RTYPE", "CSTR"}, {"VALIDPHASES", "Vapor-Liquid-Liquid"}, {"HEATOPT", "LMTD"}},
       {"VQ_Eqn62", "VQ_Eqn63", "VQ_Eqn84", "VQ_Eqn97", "VQ_Eqn98", "VQ_Eqn99"}},
      {{{"RTYPE", "PFR"}, {"VALIDPHASES", "Vapor-Only"}}, {"VQ_Eqn38", "VQ_Eqn78", "VQ_Eqn95"}},
  };
  for (const Case& c : cases) {
    // Takes the second option as the label, so VALIDPHASES must stay in second place in each case.
    // Two cases are both labelled Vapor-Only; their call names tell them apart.
    SCOPED_TRACE(c.options[1].second);
    // One object serves the whole case, because the loop at the end looks for the messages that
    // the failed passes left behind.
    FactoryMade<R, REACTORBASEFactory> made;
    ExpectEachCallFailsAlone(*made, c.options, {"A", "B"}, c.calls);
    // And the pass that meets it gives a negative result.
    for (const std::string& call : c.calls)
      EXPECT_TRUE(SomeAllocationFailureMentions(*made, "no memory for the procedure object of " + call)) << call;
  }
}

TEST_F(ReactorBase, TheDriverRunsIt) {
  const DriverRun plain = Driver("REACTORBASE");
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(plain.out.find("VQ_Eqn57"), std::string::npos);
  // VQ_Eqn79 is present when a heat stream comes in and none goes out, so finding it in the output
  // shows that the connection given on the command line reached the model. The type is given in
  // lower case, as the option allows.
  const DriverRun heated = Driver("REACTORBASE --components A,B --set RTYPE=cstr --connect 'IN_HS(H1)'");
  EXPECT_EQ(heated.status, 0) << heated.err;
  EXPECT_NE(heated.out.find("VQ_Eqn79"), std::string::npos);
}

}  // namespace reactorbase_test
}  // namespace
