// The side stripper run whole by the host: the links between its stages, its reboiler and its own
// ports as assigned, counted and built; its own copy equations and their count; the options it
// pushes into its stages; and the stage counts it refuses.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "models/column/stripper/stripper.h"
#include "relief_support.h"

namespace {
namespace stripper_test {

// Fixture that adds nothing to LeakGuarded except the suite name that TEST_F prints.
class Stripper : public LeakGuarded {};
using Texts = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Column = Hosted<VQ_STRIPPER>;

// IN_STEAM and OUT_B are left out on purpose: kTopology expects the bottoms link, and the steam
// link when there is no reboiler, even with an empty connection list.
const Texts kAllPorts = {"IN_SF(S1)", "OUT_OVERHEAD", "OUT_RELIEF(R1)", "IN_RHS", "OUT_RHS"};

// The two components A and B fix the composition terms expected later, such as Z(A) and Z(B) in
// the steam link. With no connections given, the optional ports stay unconnected.
RunOptions With(const Pairs& sets, const Texts& connections = {}) {
  RunOptions o = Options(sets, {"A", "B"});
  o.connections = connections;
  return o;
}

// The port that a variable path belongs to: the path less its last member ("X.Z(A)" -> "X").
std::string PortOf(const VQ_VarParam* v) {
  // Only the last dot counts, because a path can hold several:
  // "STAGE(3).FON.CONNECTION(IN_STEAM).F" gives "STAGE(3).FON.CONNECTION(IN_STEAM)". A path
  // without a dot comes back whole, since rfind then returns npos and substr takes everything.
  const std::string path = v->Path();
  return path.substr(0, path.rfind('.'));
}

// The links of one more assignment round, in statement order: "n from > to".
Texts AssignedLinks(VQ_STRIPPER& m) {
  // The log is shared by the whole runtime, so it is emptied before the round to drop earlier
  // entries, and switched off and emptied again afterwards so that nothing carries over to the
  // next run.
  vq_runtime::SetLogging(true);
  vq_runtime::Log().clear();
  AssignmentRound(m);
  Texts out;
  // Entries with a model name or another attribute are skipped. A refused link keeps its place
  // with " refused" appended, so it can't match an expected link by accident.
  for (const auto& r : vq_runtime::Log())
    if (r.model.empty() && r.attribute == "CONNECTION")
      out.push_back(std::to_string(r.n) + " " + r.target + " > " + r.value + (r.accepted ? "" : " refused"));
  vq_runtime::SetLogging(false);
  vq_runtime::Log().clear();
  return out;
}

// The counted connection statements, one per link: "g from > to", g counted from the group base.
// A link's equations each announce its group and the two paired terms.
Texts CountedLinks(const VQ_STRIPPER& m) {
  Texts out;
  const auto& events = m.CountEvents();
  // Written as k + 2 < size because size - 2 would wrap round for fewer than two events; it also
  // keeps the reads of events k + 1 and k + 2 inside the list.
  for (std::size_t k = 0; k + 2 < events.size(); ++k) {
    const VQ_CountEvent& e = events[k];
    const int g = e.group - m.GroupBase();
    // Offsets 1 to 10 are the connection statements listed in kStatements. The test must come
    // before the casts below, which hold only for the two events that follow the group event of a
    // connection equation.
    if (e.kind != VQ_CountEvent::Group || g < 1 || g > 10) continue;
    const std::string link = std::to_string(g) + " " + PortOf(static_cast<const VQ_VarParam*>(events[k + 1].object)) +
                             " > " + PortOf(static_cast<const VQ_VarParam*>(events[k + 2].object));
    // A material link yields one event group per equation, eight with two components, and these
    // collapse into one entry. Only neighbours are compared, so a link whose equations were
    // interleaved with those of another link would show up more than once and fail the comparison.
    if (out.empty() || out.back() != link) out.push_back(link);
  }
  return out;
}

// The built connection statements: "g name from > to".
Texts BuiltLinks(const VQ_STRIPPER& m) {
  Texts out;
  for (const auto& e : m.Equations()) {
    const int g = e.equation->Group() - m.GroupBase();
    if (g < 1 || g > 10) continue;
    // Each equation is a slice of one shared token list, starting at e.begin. In a connection
    // equation the first token is the operator and the next two are the paired variables, hence
    // the offsets 1 and 2.
    const auto& t = m.Tokens();
    const std::string link = std::to_string(g) + " " + e.equation->Name() + " " +
                             PortOf(static_cast<const VQ_VarParam*>(t[e.begin + 1].p)) + " > " +
                             PortOf(static_cast<const VQ_VarParam*>(t[e.begin + 2].p));
    if (out.empty() || out.back() != link) out.push_back(link);
  }
  return out;
}

// One link as its assignment names it; the host joins a multiport end through the connection it
// made there, named after the port at the other end.
struct Link {
  // Statement number as the assignment log reports it, and the key into kStatements. It differs
  // from the group number used in counting and building.
  int n;
  std::string from, to;
};
// What counting and building show for an assignment statement: its group as an offset from
// GroupBase(), and the name its equations carry.
struct Statement {
  int group;
  const char* name;
};
// Keyed by assignment statement number. Alternatives for the same link share a group: 36 and 37
// both lead to OUT_B in group 5, from the last stage or from the reboiler. 46 and 48 share even
// the name, so only their ends tell them apart. A name alone is not unique either, as VQ_Connect1
// occurs in several groups.
const std::map<int, Statement> kStatements = {
    {32, {1, "fon0"}},        {33, {2, "steam0"}},      {34, {3, "ovhd0"}},       {35, {4, "VQ_Connect1"}},
    {36, {5, "VQ_Connect1"}}, {37, {5, "bot0"}},        {38, {6, "VQ_Connect1"}}, {39, {6, "hfr0"}},
    {40, {7, "VQ_Connect1"}}, {41, {7, "hpr0"}},        {42, {8, "VQ_Connect1"}}, {43, {8, "VQ_Connect2"}},
    {44, {9, "VQ_Connect2"}}, {45, {9, "VQ_Connect3"}}, {46, {10, "VQ_Connect1"}}, {47, {10, "VQ_Connect2"}},
    {48, {10, "VQ_Connect1"}}, {49, {10, "VQ_Connect2"}}};

// Tests the end of the path, so "STAGE(1).FON" matches while "IN_SF.CONNECTION(S1)", which already
// names its connection, does not. The leading dot keeps OUT_HS from matching. The length check
// must come first: without it the subtraction could wrap and compare would throw.
bool IsMultiport(const std::string& end) {
  for (const char* m : {".FON", ".VAPDRAW", ".LIQDRAW", ".RELIEF", ".IN_HS"})
    if (end.size() > std::string(m).size() && end.compare(end.size() - std::string(m).size(), std::string::npos, m) == 0)
      return true;
  return false;
}
std::string ConnectionName(const std::string& port) {
  const auto open = port.rfind("CONNECTION(");
  // "CONNECTION(" has 11 characters, and the 12 also takes off the closing bracket. For
  // "IN_SF.CONNECTION(S1)", 20 characters long with open at 6, this is substr(17, 2), which is
  // "S1".
  if (open != std::string::npos) return port.substr(open + 11, port.size() - open - 12);
  // Without a connection the last path member is the name, and a port of the stripper itself, such
  // as "OUT_B", is used whole.
  return port.substr(port.rfind('.') == std::string::npos ? 0 : port.rfind('.') + 1);
}
// For example "STAGE(2).FON" joined with "IN_STEAM" gives "STAGE(2).FON.CONNECTION(IN_STEAM)", and
// "STAGE(1).RELIEF" joined with "OUT_RELIEF.CONNECTION(R1)" gives
// "STAGE(1).RELIEF.CONNECTION(R1)". An end that is not a multiport is returned unchanged.
std::string Joined(const std::string& end, const std::string& other) {
  return IsMultiport(end) ? end + ".CONNECTION(" + ConnectionName(other) + ")" : end;
}

// One column layout and its expected links. The links are compared as ordered lists, so they must
// stand in statement order, with repeated statements in the order of their stages.
struct TopologyCase {
  // With a reboiler this count includes it: REBOILER(1) takes the place of the last stage, so
  // NSTAGE 3 links STAGE(2) to REBOILER(1) and names no STAGE(3).
  int nstage;
  bool reboiler;
  Texts connections;
  std::vector<Link> links;
};

// The stage counts exercise different statements. Two stages leave just the bottom pair, 46 and 47
// or 48 and 49. Three add the top pair, 42 and 43. Five also run 44 and 45 twice, for stages 2 to
// 3 and 3 to 4, with the two statements alternating per stage rather than each running through its
// stages in turn.
const TopologyCase kTopology[] = {
    {2, false, kAllPorts,
     {{32, "IN_SF.CONNECTION(S1)", "STAGE(1).FON"}, {33, "IN_STEAM", "STAGE(2).FON"},
      {34, "STAGE(1).VAPDRAW", "OUT_OVERHEAD"}, {35, "STAGE(1).RELIEF", "OUT_RELIEF.CONNECTION(R1)"},
      {36, "STAGE(2).LIQDRAW", "OUT_B"}, {38, "IN_RHS", "STAGE(2).IN_HS"}, {40, "STAGE(2).OUT_HS", "OUT_RHS"},
      {46, "STAGE(1).OUT_LIQ", "STAGE(2).IN_LIQ"}, {47, "STAGE(2).OUT_VAP", "STAGE(1).IN_VAP"}}},
    {2, true, kAllPorts,
     {{32, "IN_SF.CONNECTION(S1)", "STAGE(1).FON"}, {34, "STAGE(1).VAPDRAW", "OUT_OVERHEAD"},
      {35, "STAGE(1).RELIEF", "OUT_RELIEF.CONNECTION(R1)"}, {37, "REBOILER(1).OUT_B", "OUT_B"},
      {39, "IN_RHS", "REBOILER(1).IN_HS"}, {41, "REBOILER(1).OUT_HS", "OUT_RHS"},
      {48, "STAGE(1).OUT_LIQ", "REBOILER(1).IN_LIQ"}, {49, "REBOILER(1).OUT_VAP", "STAGE(1).IN_VAP"}}},
    {3, false, kAllPorts,
     {{32, "IN_SF.CONNECTION(S1)", "STAGE(1).FON"}, {33, "IN_STEAM", "STAGE(3).FON"},
      {34, "STAGE(1).VAPDRAW", "OUT_OVERHEAD"}, {35, "STAGE(1).RELIEF", "OUT_RELIEF.CONNECTION(R1)"},
      {36, "STAGE(3).LIQDRAW", "OUT_B"}, {38, "IN_RHS", "STAGE(3).IN_HS"}, {40, "STAGE(3).OUT_HS", "OUT_RHS"},
      {42, "STAGE(2).OUT_VAP", "STAGE(1).IN_VAP"}, {43, "STAGE(1).OUT_LIQ", "STAGE(2).IN_LIQ"},
      {46, "STAGE(2).OUT_LIQ", "STAGE(3).IN_LIQ"}, {47, "STAGE(3).OUT_VAP", "STAGE(2).IN_VAP"}}},
    // Nothing optional connected: the steam, the bottoms and the stages alone.
    {3, false, {},
     {{33, "IN_STEAM", "STAGE(3).FON"}, {36, "STAGE(3).LIQDRAW", "OUT_B"},
      {42, "STAGE(2).OUT_VAP", "STAGE(1).IN_VAP"}, {43, "STAGE(1).OUT_LIQ", "STAGE(2).IN_LIQ"},
      {46, "STAGE(2).OUT_LIQ", "STAGE(3).IN_LIQ"}, {47, "STAGE(3).OUT_VAP", "STAGE(2).IN_VAP"}}},
    {3, true, kAllPorts,
     {{32, "IN_SF.CONNECTION(S1)", "STAGE(1).FON"}, {34, "STAGE(1).VAPDRAW", "OUT_OVERHEAD"},
      {35, "STAGE(1).RELIEF", "OUT_RELIEF.CONNECTION(R1)"}, {37, "REBOILER(1).OUT_B", "OUT_B"},
      {39, "IN_RHS", "REBOILER(1).IN_HS"}, {41, "REBOILER(1).OUT_HS", "OUT_RHS"},
      {42, "STAGE(2).OUT_VAP", "STAGE(1).IN_VAP"}, {43, "STAGE(1).OUT_LIQ", "STAGE(2).IN_LIQ"},
      {48, "STAGE(2).OUT_LIQ", "REBOILER(1).IN_LIQ"}, {49, "REBOILER(1).OUT_VAP", "STAGE(2).IN_VAP"}}},
    {5, false, kAllPorts,
     {{32, "IN_SF.CONNECTION(S1)", "STAGE(1).FON"}, {33, "IN_STEAM", "STAGE(5).FON"},
      {34, "STAGE(1).VAPDRAW", "OUT_OVERHEAD"}, {35, "STAGE(1).RELIEF", "OUT_RELIEF.CONNECTION(R1)"},
      {36, "STAGE(5).LIQDRAW", "OUT_B"}, {38, "IN_RHS", "STAGE(5).IN_HS"}, {40, "STAGE(5).OUT_HS", "OUT_RHS"},
      {42, "STAGE(2).OUT_VAP", "STAGE(1).IN_VAP"}, {43, "STAGE(1).OUT_LIQ", "STAGE(2).IN_LIQ"},
      {44, "STAGE(2).OUT_LIQ", "STAGE(3).IN_LIQ"}, {45, "STAGE(3).OUT_VAP", "STAGE(2).IN_VAP"},
      {44, "STAGE(3).OUT_LIQ", "STAGE(4).IN_LIQ"}, {45, "STAGE(4).OUT_VAP", "STAGE(3).IN_VAP"},
      {46, "STAGE(4).OUT_LIQ", "STAGE(5).IN_LIQ"}, {47, "STAGE(5).OUT_VAP", "STAGE(4).IN_VAP"}}},
    {5, true, kAllPorts,
     {{32, "IN_SF.CONNECTION(S1)", "STAGE(1).FON"}, {34, "STAGE(1).VAPDRAW", "OUT_OVERHEAD"},
      {35, "STAGE(1).RELIEF", "OUT_RELIEF.CONNECTION(R1)"}, {37, "REBOILER(1).OUT_B", "OUT_B"},
      {39, "IN_RHS", "REBOILER(1).IN_HS"}, {41, "REBOILER(1).OUT_HS", "OUT_RHS"},
      {42, "STAGE(2).OUT_VAP", "STAGE(1).IN_VAP"}, {43, "STAGE(1).OUT_LIQ", "STAGE(2).IN_LIQ"},
      {44, "STAGE(2).OUT_LIQ", "STAGE(3).IN_LIQ"}, {45, "STAGE(3).OUT_VAP", "STAGE(2).IN_VAP"},
      {44, "STAGE(3).OUT_LIQ", "STAGE(4).IN_LIQ"}, {45, "STAGE(4).OUT_VAP", "STAGE(3).IN_VAP"},
      {48, "STAGE(4).OUT_LIQ", "REBOILER(1).IN_LIQ"}, {49, "REBOILER(1).OUT_VAP", "STAGE(4).IN_VAP"}}},
};

// The three views are checked against one table of links, so a link that is assigned but not
// counted, or counted but not built, fails here.
TEST_F(Stripper, LinksItsStagesReboilerAndPortsAlikeInAssignmentsCountingAndBuilding) {
  for (const TopologyCase& c : kTopology) {
    const std::string label = "NSTAGE " + std::to_string(c.nstage) + (c.reboiler ? " reboiler" : " no reboiler") +
                              (c.connections.empty() ? " unconnected" : "");
    Pairs sets = {{"NSTAGE", std::to_string(c.nstage)}};
    if (c.reboiler) sets.push_back({"REBOILERTYPE", "Kettle"});
    Column run(With(sets, c.connections));
    EXPECT_EQ(run.Problems(), Texts{}) << label;
    Texts assigned, counted, built;
    for (const Link& l : c.links) {
      const Statement& st = kStatements.at(l.n);
      assigned.push_back(std::to_string(l.n) + " " + l.from + " > " + l.to);
      // Assignments name the bare ports, while equations name the connection made inside a
      // multiport. Statement 33 with two stages gives "33 IN_STEAM > STAGE(2).FON" as assigned,
      // but "2 steam0 IN_STEAM > STAGE(2).FON.CONNECTION(IN_STEAM)" as built.
      const std::string ends = Joined(l.from, l.to) + " > " + Joined(l.to, l.from);
      counted.push_back(std::to_string(st.group) + " " + ends);
      built.push_back(std::to_string(st.group) + " " + st.name + " " + ends);
    }
    EXPECT_EQ(CountedLinks(*run), counted) << label;
    EXPECT_EQ(BuiltLinks(*run), built) << label;
    // Read after the other two because it runs a further assignment round on the same model.
    EXPECT_EQ(AssignedLinks(*run), assigned) << label;
  }
}

// The variable and composition terms that a link's equations pair, "a = b" each.
Texts Paired(const VQ_STRIPPER& m, const std::string& name, int group) {
  // Unlike BuiltLinks this keeps the full paths and merges nothing, so a missing or doubled
  // equation shows. The caller gives both name and group because some names recur across groups.
  Texts out;
  for (const auto& e : m.Equations())
    if (e.equation->Name() == name && e.equation->Group() - m.GroupBase() == group) {
      const auto& t = m.Tokens();
      out.push_back(static_cast<const VQ_VarParam*>(t[e.begin + 1].p)->Path() + " = " +
                    static_cast<const VQ_VarParam*>(t[e.begin + 2].p)->Path());
    }
  return out;
}

// NSTAGE is not set here, and the expected links show a default of three stages. The three feeds
// share group 1 and the name fon0, so they stay apart in the list only through their connection
// names.
TEST_F(Stripper, ThreeFeedsEnterStageOneEachThroughItsOwnConnection) {
  Column run(With({}, {"IN_SF(S1)", "IN_SF(S2)", "IN_SF(S3)"}));
  EXPECT_EQ(run.Problems(), Texts{});
  EXPECT_EQ(std::string(run->STAGE(1).FON.ConnectionSet().v().Display()), "S1,S2,S3");
  EXPECT_NE(run->FON.Find("S3"), nullptr);
  EXPECT_EQ(BuiltLinks(*run), (Texts{"1 fon0 IN_SF.CONNECTION(S1) > STAGE(1).FON.CONNECTION(S1)",
                                     "1 fon0 IN_SF.CONNECTION(S2) > STAGE(1).FON.CONNECTION(S2)",
                                     "1 fon0 IN_SF.CONNECTION(S3) > STAGE(1).FON.CONNECTION(S3)",
                                     "2 steam0 IN_STEAM > STAGE(3).FON.CONNECTION(IN_STEAM)",
                                     "5 VQ_Connect1 STAGE(3).LIQDRAW.CONNECTION(OUT_B) > OUT_B",
                                     "8 VQ_Connect1 STAGE(2).OUT_VAP > STAGE(1).IN_VAP",
                                     "8 VQ_Connect2 STAGE(1).OUT_LIQ > STAGE(2).IN_LIQ",
                                     "10 VQ_Connect1 STAGE(2).OUT_LIQ > STAGE(3).IN_LIQ",
                                     "10 VQ_Connect2 STAGE(3).OUT_VAP > STAGE(2).IN_VAP"}));
  // A material link equates every variable of the two ports and each composition element.
  const Texts steam = Paired(*run, "steam0", 2);
  // The steam port is connected to a multiport, so the variables on the stage side belong to the
  // connection named after IN_STEAM and not to FON itself.
  const std::string into = "STAGE(3).FON.CONNECTION(IN_STEAM)";
  EXPECT_EQ(steam, (Texts{"IN_STEAM.F = " + into + ".F", "IN_STEAM.Z(A) = " + into + ".Z(A)",
                          "IN_STEAM.Z(B) = " + into + ".Z(B)", "IN_STEAM.T = " + into + ".T",
                          "IN_STEAM.P = " + into + ".P", "IN_STEAM.H = " + into + ".H", "IN_STEAM.V = " + into + ".V",
                          "IN_STEAM.FRAC = " + into + ".FRAC"}));
}

// A heat link comes down to a single equation on Q. The inlet side goes through a connection named
// IN_RHS, as IN_HS is a multiport, while OUT_HS is paired directly.
TEST_F(Stripper, AHeatStreamLinkEquatesTheDuty) {
  Column run(With({{"REBOILERTYPE", "Kettle"}}, {"IN_RHS", "OUT_RHS"}));
  EXPECT_EQ(run.Problems(), Texts{});
  EXPECT_EQ(Paired(*run, "hfr0", 6), Texts{"IN_RHS.Q = REBOILER(1).IN_HS.CONNECTION(IN_RHS).Q"});
  EXPECT_EQ(Paired(*run, "hpr0", 7), Texts{"REBOILER(1).OUT_HS.Q = OUT_RHS.Q"});
}

// The stripper's own equations (connection equations apart) and the terms they count.
struct OwnCount {
  int equations = 0, nonZeros = 0;
};
// Calling rfind with position 0 is a test for a leading "VQ_Eqn", which leaves out connection
// equations such as fon0 or VQ_Connect1.
OwnCount Own(const VQ_STRIPPER& m) {
  OwnCount c;
  for (const auto& e : m.Equations()) {
    if (e.equation->Name().rfind("VQ_Eqn", 0) != 0) continue;
    ++c.equations;
    // The comparison adds 1 for each variable token and 0 for an operator. A variable is counted
    // at each occurrence, so "20 QREB REBOILER(1).Q" adds two.
    for (std::size_t k = e.begin; k < e.end; ++k) c.nonZeros += m.Tokens()[k].kind == VQ_Token::Var;
  }
  return c;
}

TEST_F(Stripper, OwnEquationCountsFollowTheStagesTheReboilerAndPressureDriving) {
  struct Case {
    // In the formula below, M is NSTAGE - 3, or 0 for two stages, and S is NSTAGE, less one when a
    // reboiler takes the last place.
    int nstage;
    const char* heat;  // null: no reboiler
    bool pdriven;
    // The rows give h as 0 for Condensing, 1 for Constant duty and Constant temperature, 3 for
    // LMTD and 4 for Dynamic. Five stages with LMTD and PDRIVEN make 6 + 3 + 3 + 1 + 8, plus 1 + 3
    // + 2 + 2, which is 29. Each equation pairs two variables except the PDRIVEN one, which has
    // three, so nonZeros is 2 * 29 + 1 = 59.
    int equations, nonZeros;
  };
  // 3M + 3 (N > 2) + 3 + PDRIVEN + 2S, and with a reboiler 1 + h + 2 + 2 more: M middle stages, S stages.
  const Case cases[] = {
      {3, nullptr, false, 12, 24},        {3, "Constant duty", true, 17, 35}, {2, nullptr, true, 8, 17},
      {5, nullptr, false, 22, 44},        {5, "LMTD", true, 29, 59},          {2, "Dynamic", false, 14, 28},
      {4, "Condensing", false, 20, 40},   {3, "Constant temperature", true, 17, 35},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.nstage) + " " + (c.heat ? c.heat : "none") + (c.pdriven ? " pdriven" : "");
    Pairs sets = {{"NSTAGE", std::to_string(c.nstage)}, {"PDRIVEN", c.pdriven ? "true" : "false"}};
    // HEATOPT belongs to REBOILER(1), so it is set only together with a reboiler type.
    if (c.heat) sets.insert(sets.end(), {{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", c.heat}});
    Column run(With(sets));
    EXPECT_EQ(run.Problems(), Texts{}) << label;
    const OwnCount own = Own(*run);
    EXPECT_EQ(own.equations, c.equations) << label;
    EXPECT_EQ(own.nonZeros, c.nonZeros) << label;
  }
}

// An equation's stream: operator codes and variable paths, space-separated.
std::string Stream(const VQ_STRIPPER& m, const std::string& name) {
  // Equations of the same name run together in build order, so an equation repeated over stages
  // reads as one long string. If none was built the result is empty, which is how the cases below
  // state that an equation must be absent.
  std::string out;
  for (const auto& e : m.Equations())
    if (e.equation->Name() == name)
      for (std::size_t k = e.begin; k < e.end; ++k) {
        const VQ_Token& t = m.Tokens()[k];
        if (!out.empty()) out += " ";
        out += t.kind == VQ_Token::Op ? std::to_string(t.i) : static_cast<const VQ_VarParam*>(t.p)->Path();
      }
  return out;
}

TEST_F(Stripper, CopiesTieNeighbouringStagesTheReboilerAndTheProfiles) {
  struct Case {
    Pairs sets;
    std::vector<std::pair<const char*, const char*>> streams;  // "" for an equation not built
  };
  // Where a reboiler is present it stands in for the last stage in the copies but keeps that
  // stage's index in the profiles: with NSTAGE 2, STAGETEMP(2) is tied to REBOILER(1).T, and the
  // pressure equation uses STAGE(1).P. With five stages the middle copies cover stages 2 and 3
  // only, each tied to the stage below; the pairs 1 to 2 and 4 to 5 have equations of their own,
  // such as VQ_Eqn17 and VQ_Eqn20.
  const Case cases[] = {
      {{{"NSTAGE", "2"}, {"PDRIVEN", "true"}},
       {{"VQ_Eqn19", "20 STAGE(1).FV_INP STAGE(2).FV_OUT"},
        {"VQ_Eqn21", "20 STAGE(1).MWVIN STAGE(2).MWV"},
        {"VQ_Eqn25", "19 STAGE(2).P 20 P_DROP IN_STEAM.P"},
        {"VQ_Eqn16", ""},
        {"VQ_Eqn26", ""}}},
      {{{"NSTAGE", "2"}, {"PDRIVEN", "true"}, {"REBOILERTYPE", "Kettle"}},
       {{"VQ_Eqn22", "20 STAGE(1).FV_INP REBOILER(1).FV_OUT"},
        {"VQ_Eqn24", "20 STAGE(1).MWVIN REBOILER(1).MWV"},
        {"VQ_Eqn25", "19 STAGE(1).P 20 P_DROP IN_STEAM.P"},
        {"VQ_Eqn12", "20 FVREB REBOILER(1).OUT_VAP.F"},
        {"VQ_Eqn26", "20 STAGETEMP(2) REBOILER(1).T"},
        {"VQ_Eqn27", "20 STAGEPRES(2) REBOILER(1).P"},
        {"VQ_Eqn19", ""}}},
      {{{"NSTAGE", "5"}},
       {{"VQ_Eqn13", "20 STAGE(2).FV_INP STAGE(3).FV_OUT 20 STAGE(3).FV_INP STAGE(4).FV_OUT"},
        {"VQ_Eqn15", "20 STAGE(2).MWVIN STAGE(3).MWV 20 STAGE(3).MWVIN STAGE(4).MWV"},
        {"VQ_Eqn17", "20 STAGE(1).RHOVIN STAGE(2).RHOV"},
        {"VQ_Eqn20", "20 STAGE(4).RHOVIN STAGE(5).RHOV"},
        {"VQ_Eqn29", "20 STAGEPRES(1) STAGE(1).P 20 STAGEPRES(2) STAGE(2).P 20 STAGEPRES(3) STAGE(3).P "
                     "20 STAGEPRES(4) STAGE(4).P 20 STAGEPRES(5) STAGE(5).P"},
        {"VQ_Eqn25", ""}}},
      {{{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", "Dynamic"}},
       {{"VQ_Eqn1", "20 QREB REBOILER(1).Q"},
        {"VQ_Eqn7", "20 TMED_INREB REBOILER(1).TMED_IN"},
        {"VQ_Eqn10", "20 MASS_MEDREB REBOILER(1).MASS_MED"},
        {"VQ_Eqn2", ""},
        {"VQ_Eqn4", ""}}},
  };
  for (const Case& c : cases) {
    Column run(With(c.sets));
    EXPECT_EQ(run.Problems(), Texts{});
    for (const auto& [name, stream] : c.streams) EXPECT_EQ(Stream(*run, name), stream) << name;
  }
}

TEST_F(Stripper, FloodingOptionReachesEveryStageOverItsOwnDefaultButNotOverTheUser) {
  {
    // Shows the value a stage has when nothing is set, so that the "Yes" found further down can
    // only have come from the column's option.
    Column plain(With({}));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(std::string(plain->STAGE(k).FLOOD_CALC.v()), "No") << k;
  }
  // The user's "No" for stage 2 is the same as the stage's default, so this checks that an
  // explicit setting blocks the push even when its value looks untouched. The method is not set on
  // stage 2 and must still arrive there.
  Column run(With({{"NSTAGE", "4"}, {"FLOOD_CALC", "Yes"}, {"TRAY_FLOOD_CALC_METH", "Kister-Haas"}, {"STAGE(2).FLOOD_CALC", "No"}}));
  EXPECT_EQ(run.Problems(), Texts{});
  const char* const expected[] = {"Yes", "No", "Yes", "Yes"};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(std::string(run->STAGE(k).FLOOD_CALC.v()), expected[k - 1]) << k;
    EXPECT_TRUE(SameText(run->STAGE(k).TRAY_FLOOD_CALC_METH.v(), "Kister-Haas")) << k;
  }
}

// The liquid head goes to the bottom of the column only: to the last stage, here STAGE(3) but not
// STAGE(2), or to the reboiler when there is one.
TEST_F(Stripper, PushesTheLiquidHeadAndFreesTheReboilerVariableItCopies) {
  Column plain(With({{"GLOBALLIQHEAD", "Yes"}}));
  EXPECT_EQ(std::string(plain->STAGE(3).LIQUIDHEAD.v()), "Yes");
  EXPECT_EQ(std::string(plain->STAGE(2).LIQUIDHEAD.v()), "No");
  struct Case {
    const char* heat;
    // Name of the reboiler variable that must end up free under this heat option. For Dynamic it
    // is MASS_MED, which VQ_Eqn10 ties to the stripper's MASS_MEDREB.
    const char* freed;
  };
  for (const Case& c : {Case{"Constant duty", "QR"}, Case{"Constant temperature", "TMED"}, Case{"LMTD", "FL_MED"},
                        Case{"Dynamic", "MASS_MED"}}) {
    Column run(With({{"REBOILERTYPE", "Kettle"}, {"REBOILER(1).HEATOPT", c.heat}, {"GLOBALLIQHEAD", "Yes"}}));
    EXPECT_EQ(run.Problems(), Texts{}) << c.heat;
    VQ_REBOILERKRD& r = run->REBOILER(1);
    EXPECT_EQ(std::string(r.LIQUIDHEAD.v()), "Yes") << c.heat;
    // A cast to a reference throws when the child is not a VQ_Variable, so a wrong kind of member
    // fails the test instead of giving a null pointer.
    auto& freed = dynamic_cast<VQ_Variable&>(*r.Child(c.freed));
    EXPECT_EQ(freed.SPEC().v(), VQ_SPEC_FREE) << c.heat;
  }
}

TEST_F(Stripper, FewerThanTwoStagesAreRefusedNamingNSTAGE) {
  // The value 1 sits just under the limit of two. The last one is the smallest 32-bit integer, for
  // which NSTAGE - 1 no longer fits in an int.
  for (const char* n : {"1", "0", "-1", "-2147483648"})
    for (bool reboiler : {false, true}) {
      const std::string label = std::string("NSTAGE ") + n + (reboiler ? " reboiler" : "");
      Pairs sets = {{"NSTAGE", n}};
      if (reboiler) sets.push_back({"REBOILERTYPE", "Kettle"});
      Column run(With(sets, kAllPorts));
      // A negative result from counting and from building is how the run reports the refusal, so
      // both stages are checked.
      EXPECT_LT(run.top().counted, 0) << label;
      EXPECT_LT(run.top().built, 0) << label;
      bool named = false;
      // Other errors may stand beside the expected one, so a single match is enough, and |= keeps
      // it once found. The message must quote the refused value as it was given.
      for (const std::string& e : run.host().Errors())
        named |= e.find(std::string("NSTAGE ") + n + " is below the 2 stages a stripper needs") != std::string::npos;
      EXPECT_TRUE(named) << label << ": " << ::testing::PrintToString(run.host().Errors());
      EXPECT_EQ(Own(*run).equations, 0) << label;
      // The count is refused before the links would name the stages NSTAGE - 1 and NSTAGE: none is
      // recorded, refused or made.
      EXPECT_EQ(AssignedLinks(*run), Texts{}) << label;
      // The model's own link records are searched too, since a link to a stage that does not exist
      // would have an absent port at one end. An empty list passes.
      EXPECT_TRUE(std::none_of(run->Links().begin(), run->Links().end(), [](const VQ_ModelType::Link& l) {
        return l.from->IsAbsent() || l.to->IsAbsent();
      })) << label;
    }
}

// Only the column's REVERSEFLOW is set. The stage's member is dereferenced to reach the value,
// unlike FLOOD_CALC, which is read from the stage directly.
TEST_F(Stripper, StagesReadTheStrippersReverseFlow) {
  Column run(With({{"REVERSEFLOW", "true"}}));
  EXPECT_EQ(run.Problems(), Texts{});
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE((*run->STAGE(k).REVERSEFLOW).v()) << k;
}

}  // namespace stripper_test
}  // namespace
