// The driver's walk over what the user connects and sets: a multiport's names are set once, by its
// connections or by the user's set, and a failed run prints its errors and no document.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver_support.h"
#include "host.h"
#include "support.h"

namespace {
namespace driver_walk_test {

using driver_support::Result;
using driver_support::RunDriver;

const std::string kLibrary = TARVOS_LIBRARY;
const std::string kFixture = TARVOS_FIXTURE_LIBRARY;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string::size_type at = 0;
  for (auto nl = text.find('\n'); nl != std::string::npos; at = nl + 1, nl = text.find('\n', at))
    out.push_back(text.substr(at, nl - at));
  if (at < text.size()) out.push_back(text.substr(at));  // a last line without its newline
  return out;
}

struct Multiport {
  std::string container, path;
};

// Every multiport of every container the library registers, as it stands once made.
std::vector<Multiport> AllMultiports(const ModelLibrary& lib) {
  std::vector<Multiport> out;
  for (const std::string& name : lib.ContainerNames()) {
    HostRun host(lib.Create(name), RunOptions{});
    std::vector<VQ_Type*> stack{&host.Top()}, children;
    while (!stack.empty()) {
      VQ_Type* t = stack.back();
      stack.pop_back();
      if (dynamic_cast<VQ_MULTIPORT_BaseType*>(t)) out.push_back({name, t->Path()});
      children.clear();
      t->Children(children);
      stack.insert(stack.end(), children.begin(), children.end());
    }
  }
  return out;
}

class DriverWalk : public LeakGuarded {};

// What a run in process ends with: the UsageError's line, "" for a run that ends normally.
std::string Refusal(const ModelLibrary& lib, const std::string& container, RunOptions options) {
  try {
    HostRun host(lib.Create(container), std::move(options));
    host.Run();
  } catch (const UsageError& e) {
    return e.what();
  }
  return "";
}

// The printers read the log a record at a time: they are shown each record as the log holds it,
// those already read out of the log and kept before those still packed, and none left stale by the
// record before it (a note, a real's text).
TEST_F(DriverWalk, TheLogReadARecordAtATimeIsTheLog) {
  using Fields = std::tuple<std::string, int, unsigned, unsigned, std::string, std::string, std::string, bool, int,
                            bool, std::string>;
  const auto fields = [](const VQ_AssignmentRecord& r) {
    return Fields{r.model, r.n, r.a, r.b, r.target, r.attribute, r.value, r.integer, r.pass, r.accepted, r.note};
  };
  const auto visited = [&] {
    std::vector<Fields> out;
    vq_runtime::VisitLog([&](const VQ_AssignmentRecord& r) { out.push_back(fields(r)); });
    return out;
  };
  const auto held = [&] {
    std::vector<Fields> out;
    for (const VQ_AssignmentRecord& r : vq_runtime::Log()) out.push_back(fields(r));
    return out;
  };
  vq_runtime::SetLogging(true);
  {
    const ModelLibrary lib(kLibrary);
    RunOptions options;
    options.components = {"A", "B"};
    options.haveComponents = true;
    options.settings.push_back({"NSTAGE", "3"});
    HostRun host(lib.Create("STRIPPER"), std::move(options));
    host.Drive();
    const std::vector<Fields> packed = visited();
    ASSERT_EQ(packed, held());
    const auto any = [&](auto pred) { return std::any_of(packed.begin(), packed.end(), pred); };
    EXPECT_TRUE(any([](const Fields& f) { return std::get<0>(f).empty(); }));
    EXPECT_TRUE(any([](const Fields& f) { return !std::get<0>(f).empty(); }));
    EXPECT_TRUE(any([](const Fields& f) { return std::get<8>(f) >= 0; }));
    EXPECT_TRUE(any([](const Fields& f) { return !std::get<9>(f) && !std::get<10>(f).empty(); }));
    // Records sent once the log was read out follow those it keeps; each status with its own note.
    const VQ_Type& target = *host.Top().Child("NSTAGE");
    vq_runtime::Record(target, "VALUE", VQ_Value(2.5, 0u, 0u, 7), -1, VQ_ASSIGN_NOELEMENT, "");
    vq_runtime::Record(target, "VALUE", VQ_Value(3, 0u, 0u, 8), -1, VQ_ASSIGN_OK, "");
    vq_runtime::Record(target, "LOWER", VQ_Value("X", 0u, 0u, 9), 1, VQ_ASSIGN_BADVALUE, "its own reason");
    vq_runtime::Record(target, "VALUE", VQ_Value(0.125, 0u, 0u, 10), -1, 99, "");
    const std::vector<Fields> mixed = visited();
    ASSERT_EQ(mixed.size(), packed.size() + 4);
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), mixed.begin()));
    const std::vector<Fields> sent(mixed.end() - 4, mixed.end());
    const std::vector<std::tuple<int, std::string, bool, std::string>> expected{
        {7, "2.5", false, "no such element"}, {8, "3", true, ""}, {9, "X", false, "its own reason"}, {10, "0.125", false, ""}};
    for (std::size_t k = 0; k < sent.size(); ++k)
      EXPECT_EQ(std::make_tuple(std::get<1>(sent[k]), std::get<6>(sent[k]), std::get<9>(sent[k]), std::get<10>(sent[k])),
                expected[k])
          << k;
    EXPECT_EQ(mixed, held());
  }
  vq_runtime::SetLogging(false);
}

// The user's records outlive the round they were sent in, each until a later round sends its target
// and attribute again; a simulation's reset forgets them.
TEST_F(DriverWalk, TheUsersRecordsOfEarlierRoundsAreKept) {
  vq_runtime::SetLogging(true);
  {
    const ModelLibrary lib(kLibrary);
    HostRun host(lib.Create("PSV_SIMPLE"), RunOptions{});
    const VQ_Type& mw = *host.Top().Child("MW");
    const VQ_Type& flux = *host.Top().Child("FLUX");
    const auto user = [](const VQ_Type& target, const char* attribute, double value) {
      vq_runtime::VQ_UserAssignment scope;
      vq_runtime::Record(target, attribute, VQ_Value(value, 0u, 0u, 0), -1, VQ_ASSIGN_OK, "");
    };
    const auto earlier = [] {
      std::vector<std::pair<std::string, std::string>> out;
      for (const VQ_AssignmentRecord& r : vq_runtime::EarlierUserRecords()) {
        EXPECT_EQ(r.model, "(user)");
        out.emplace_back(r.target + "." + r.attribute, r.value);
      }
      return out;
    };
    using Kept = std::vector<std::pair<std::string, std::string>>;
    vq_runtime::BeginRound();
    user(mw, "VALUE", 5);
    user(flux, "LOWER", 0);
    vq_runtime::Record(mw, "VALUE", VQ_Value(7.0, 0u, 0u, 3), -1, VQ_ASSIGN_OVERRIDDEN, "");  // a container's
    EXPECT_EQ(earlier(), Kept{});
    vq_runtime::BeginRound();
    EXPECT_EQ(earlier(), (Kept{{"MW.VALUE", "5"}, {"FLUX.LOWER", "0"}}));
    user(mw, "VALUE", 6);
    EXPECT_EQ(earlier(), (Kept{{"FLUX.LOWER", "0"}}));
    (void)vq_runtime::Log();  // read out of the packed log, the round's own still count
    vq_runtime::BeginRound();
    EXPECT_EQ(earlier(), (Kept{{"FLUX.LOWER", "0"}, {"MW.VALUE", "6"}}));
    vq_runtime::BeginRound();
    EXPECT_EQ(earlier(), (Kept{{"FLUX.LOWER", "0"}, {"MW.VALUE", "6"}}));
  }
  EXPECT_TRUE(vq_runtime::EarlierUserRecords().empty());
  vq_runtime::SetLogging(false);
}

// A connection made with --connect and the multiport's names set by the user are two settings of
// one member, whatever the names: the set would drop the connection the walk drives. The same
// holds for the connection port's flag. Each run gives back all it made.
TEST_F(DriverWalk, EveryMultiportTakesItsNamesOnce) {
  ModelLibrary lib(kLibrary);
  const std::vector<Multiport> multiports = AllMultiports(lib);
  std::set<std::string> containers;
  for (const auto& m : multiports) containers.insert(m.container);
  // Not a hand list: a floor under what the registry's containers are known to hold.
  ASSERT_GE(multiports.size(), 38u);
  ASSERT_GE(containers.size(), 15u);
  for (const Multiport& m : multiports) {
    SCOPED_TRACE(m.container + " " + m.path);
    const std::string connect = m.path + "(X)", names = m.path + ".ConnectionSet";
    struct Case {
      std::string path, value;
    };
    for (const Case& c : {Case{names, ""}, Case{names, "Z"}, Case{names, "X,Z"},
                          Case{m.path + ".CONNECTION(X).CONNECTED", "No"}}) {
      RunOptions options;
      options.components = {"A", "B"};
      options.haveComponents = true;
      options.connections = {connect};
      options.settings = {{c.path, c.value}};
      EXPECT_EQ(Refusal(lib, m.container, std::move(options)),
                "--set " + c.path + " sets the same member as --connect " + connect)
          << c.value;
    }
  }
}

// Without a --connect the user's names make the connections, which the walk then drives: the run
// ends normally, with one connection port a name.
TEST_F(DriverWalk, TheUsersNamesAloneMakeTheConnections) {
  ModelLibrary lib(kLibrary);
  for (const Multiport& m : AllMultiports(lib)) {
    SCOPED_TRACE(m.container + " " + m.path);
    RunOptions options;
    options.components = {"A", "B"};
    options.haveComponents = true;
    options.settings = {{m.path + ".ConnectionSet", "X,Z"}};
    HostRun host(lib.Create(m.container), std::move(options));
    try {
      host.Run();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    std::vector<std::string> ports;
    for (const Driven& d : host.Containers())
      if (d.model->Path().rfind(m.path + ".CONNECTION(", 0) == 0) ports.push_back(d.model->Path());
    EXPECT_EQ(ports, (std::vector<std::string>{m.path + ".CONNECTION(X)", m.path + ".CONNECTION(Z)"}));
  }
}

// Every reference of one name reaches one structure, which the walk drives once: across the
// library, with a chemistry that the holders name and hand on to their sub-models as a text.
TEST_F(DriverWalk, OneNameIsOneStructureWalkedOnce) {
  ModelLibrary lib(kLibrary);
  std::set<std::string> naming;  // the containers whose runs name a structure
  for (const std::string& name : lib.ContainerNames()) {
    SCOPED_TRACE(name);
    RunOptions options;
    options.components = {"A", "B"};
    options.haveComponents = true;
    options.componentOptions = {{"CHEMISTRY", "C1"}, {"TRUE-COMP", "Yes"}};
    std::optional<HostRun> run;
    try {
      run.emplace(lib.Create(name), std::move(options));
    } catch (const UsageError&) {
      continue;  // a container without a component list takes no options
    }
    HostRun& host = *run;
    try {
      host.Run();
    } catch (const std::invalid_argument&) {
      continue;  // refuses its own defaults alone (a pipe of no elements): it names no structure
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    std::map<std::string, std::set<VQ_ModelType*>> reached;  // by the name in capitals
    std::vector<VQ_Type*> stack{&host.Top()}, children;
    while (!stack.empty()) {
      VQ_Type* t = stack.back();
      stack.pop_back();
      if (auto* r = dynamic_cast<VQ_GlobalStructureRefBase*>(t); r && *r->v()) {
        std::string key = r->v();
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        reached[key].insert(r->Dereference());
      }
      children.clear();
      t->Children(children);
      stack.insert(stack.end(), children.begin(), children.end());
    }
    for (const auto& [structureName, structures] : reached) {
      naming.insert(name);
      EXPECT_EQ(structures.size(), 1u) << structureName;
      const auto walked = std::count_if(host.Containers().begin(), host.Containers().end(),
                                        [&structures = structures](const Driven& d) { return structures.count(d.model) > 0; });
      EXPECT_EQ(walked, 1) << structureName;
    }
  }
  for (const char* holder : {"PSV_BASE", "TUBRX_COOLANT1", "PUMPAROUND", "STAGE", "MKALORSTREAM", "REACTORBASE2"})
    EXPECT_EQ(naming.count(holder), 1u) << holder << " names no structure";
}

// Through the driver: the runs that read a freed connection port before now end with one line;
// so do the two paths to a port's flag. Connections to one multiport add to one another.
TEST(DriverWalkCommands, ASecondSettingOfAConnectionIsOneLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string line;  // the whole of stderr's one line; "" for none
  };
  const Case cases[] = {
      {{"INLETMIXERFWD", "--connect", "IN_F(Y)", "--set", "IN_F.ConnectionSet="}, 2,
       "tarvos: --set IN_F.ConnectionSet sets the same member as --connect IN_F(Y)"},
      {{"INLETMIXERFWD", "--connect", "IN_F(Y)", "--set", "IN_F.ConnectionSet=S0,S1"}, 2,
       "tarvos: --set IN_F.ConnectionSet sets the same member as --connect IN_F(Y)"},
      {{"INLETMIXERFWD", "--json", "--connect", "in_f(Y)", "--set", "IN_F.connectionset=Y"}, 2,
       "tarvos: --set IN_F.connectionset sets the same member as --connect in_f(Y)"},
      {{"MATERIALSTREAMTWG", "--connect", "IN_F", "--set", "IN_F.CONNECTED=Yes"}, 2,
       "tarvos: --set IN_F.CONNECTED sets the same member as --connect IN_F"},
      {{"MATERIALSTREAMTWG", "--connect", "IN_F", "--set", "in_f.connected.VALUE=No"}, 2,
       "tarvos: --set in_f.connected.VALUE sets the same member as --connect IN_F"},
      {{"MATERIALSTREAMTWG", "--components", "A,B", "--set", "IN_F.CONNECTED=Yes"}, 0, ""},
      {{"INLETMIXERFWD", "--components", "A,B", "--connect", "IN_F(S0)", "--connect", "IN_F(S1)"}, 0, ""},
      {{"INLETMIXERFWD", "--components", "A,B", "--set", "IN_F.ConnectionSet=S0,S1"}, 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--library", kLibrary, "run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string label;
    for (const auto& a : c.args) label += a + " ";
    Result r = RunDriver(args);
    EXPECT_EQ(r.status, c.status) << label << "\n" << r.err;
    EXPECT_EQ(r.err, c.line.empty() ? "" : c.line + "\n") << label;
    EXPECT_EQ(r.out.empty(), c.status != 0) << label;
  }
}

// The member of `doc` at these names, each beneath the one before (members or elements); null when none.
const nlohmann::json* MemberAt(const nlohmann::json& doc, const std::vector<std::string>& names) {
  const nlohmann::json* at = &doc;
  for (const std::string& name : names) {
    const nlohmann::json* next = nullptr;
    for (const char* key : {"members", "elements"})
      if (at->contains(key))
        for (const auto& m : (*at)[key])
          if (m["name"] == name) next = &m;
    if (!(at = next)) return nullptr;
  }
  return at;
}

// Every value the container holds is in the document, in both forms: the text form on the line of
// its member (or equation, or record), the JSON beside the keys it had.
TEST(DriverWalkCommands, TheDocumentShowsEveryValueItHolds) {
  using json = nlohmann::json;
  const auto member = [](std::vector<std::string> names, std::vector<std::string> keys) {
    return [names, keys](const json& doc) {
      json out = json::object();
      if (const json* m = MemberAt(doc, names))
        for (const std::string& k : keys) out[k] = m->value(k, json());
      return out;
    };
  };
  const auto firstEquation = [](const std::string& name) {
    return [name](const json& doc) {
      for (const auto& e : doc["equations"])
        if (e["name"] == name) return json{{"inputs", e.value("inputs", json())}, {"outputs", e.value("outputs", json())}};
      return json();
    };
  };
  const auto userRecord = [](const std::string& target) {
    return [target](const json& doc) {
      json out = json::array();
      for (const auto& a : doc["assignments"])
        if (a["model"] == "(user)" && a["target"] == target) out.push_back(a["value"]);
      return out;
    };
  };
  const std::vector<std::string> vcm{"PVC", "--components", "VCM,H2O,PVC,SEG,INI", "--component-list", "Water=H2O",
                                     "--component-option", "POLYMER=PVC", "--component-option", "SEGMENTS=SEG",
                                     "--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM", "--set", "MONOMER(1)=VCM",
                                     "--set", "INITIATOR(1)=INI", "--set", "SEGMON(VCM)=SEG",
                                     "--set", "FR_M(1).REACTION(TERM-COMB)=Yes", "--set", "FR_M(1).REACTION(CHAIN-INI)=Yes",
                                     "--set", "FR_P(1).REACTION(CHAIN-INI)=Yes"};
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string line;  // a whole line of the text form
    std::function<json(const json&)> pick;
    json expected;
  };
  const Case cases[] = {
      {"a set",
       {"FRMECH", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW,ZMOM"},
       "  POLYATTSEL  set VQ_STRINGSET  = {SFLOW,ZMOM}",
       member({"POLYATTSEL"}, {"value"}),
       {{"value", "SFLOW,ZMOM"}}},
      {"a multiport's names",
       {"INLETMIXER", "--components", "A,B", "--set", "IN_F.ConnectionSet=S2,S3"},
       "    ConnectionSet  set VQ_STRINGSET  = {S2,S3}  \"Names of the connections\"",
       member({"IN_F", "ConnectionSet"}, {"value"}),
       {{"value", "S2,S3"}}},
      {"an integer set, in order",
       {"STRIPPER", "--components", "A,B", "--set", "STAGES=3,1,2"},
       "  STAGES  set VQ_INTEGERSET  = {3,1,2}",
       member({"STAGES"}, {"value"}),
       {{"value", "3,1,2"}}},
      {"a component list",
       vcm,
       "  COOLING  componentlist VQ_COMPONENTLISTNAME  = Water {H2O}  \"Component list for cooling water\"",
       member({"COOLING"}, {"value", "components"}),
       {{"value", "Water"}, {"components", "H2O"}}},
      {"a specification and bounds",
       {"PSV_SIMPLE", "--set", "FLUX.SPEC=Fixed", "--set", "FLUX.LOWER=0"},
       "  FLUX  variable VQ_FLUX_MASS  = 1  Fixed  [0, 10000000000]",
       member({"FLUX"}, {"value", "spec", "lower", "upper"}),
       {{"value", "1"}, {"spec", "Fixed"}, {"lower", "0"}, {"upper", "10000000000"}}},
      {"a procedure call's arguments",
       {"PSV_SIMPLE"},
       "  0  DP_Limited[1]  [group 1]  WV55IF_splimit[1] PDROPC P_DROP = 0  (in P_DROP, DPMIN, DPMAX; out PDROPC)",
       firstEquation("DP_Limited"),
       {{"inputs", {"P_DROP", "DPMIN", "DPMAX"}}, {"outputs", {"PDROPC"}}}},
      {"a user's record of the first of several rounds",
       {"PSV_BASE", "--components", "A,B", "--set", "MW=5"},
       "  (user): 0  MW := 5",
       userRecord("MW"),
       {"5"}},
      {"a port's direction",
       {"PSV_BASE", "--components", "A,B"},
       "  IN_F  port VQ_MATERIALPORTTBXREV  inlet  \"Feed (Required)\"",
       member({"IN_F"}, {"direction", "direction_text"}),
       {{"direction", static_cast<int>(VQ_DIR_INLET)}, {"direction_text", "inlet"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args{"--library", kLibrary, "run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result text = RunDriver(args);
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << text.out;
    args.push_back("--json");
    const Result doc = RunDriver(args);
    ASSERT_EQ(doc.status, 0) << doc.err;
    EXPECT_EQ(c.pick(json::parse(doc.out)), c.expected);
  }
}

// Each error line once, in the order met, at most ten, then how many more.
TEST(DriverWalkErrors, AtMostTenLinesThenHowManyMore) {
  for (std::size_t n : {0u, 1u, 9u, 10u, 11u, 12u, 26u}) {
    std::vector<std::string> errors;
    for (std::size_t k = 0; k < n; ++k) errors.push_back("error " + std::to_string(k));
    const std::vector<std::string> lines = HostRun::Reported(errors);
    const std::size_t shown = std::min<std::size_t>(n, 10);
    ASSERT_EQ(lines.size(), shown + (n > 10 ? 1 : 0)) << n;
    EXPECT_TRUE(std::equal(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(shown), errors.begin())) << n;
    if (n > 10) {
      EXPECT_EQ(lines.back(), std::to_string(n - 10) + (n == 11 ? " more error" : " more errors") + " not shown");
    }
  }
}

// A run that fails prints no document in either form, and its errors as lines of their own.
TEST(DriverWalkErrors, AFailedRunPrintsNoDocument) {
  struct Case {
    const std::string& library;
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {kLibrary, {"PVC"}, 3},  // equations that cannot be set up without the mechanism's settings
      {kLibrary, {"PSV_SIMPLE", "--set", "NOSUCH=1"}, 2},
      {kLibrary, {"LHHW", "--components", "A,B", "--set", "NR=1", "--set", "NTERM=2000000000"}, 3},
      {kFixture, {"FIXHOLDER", "--set", "SUBB(1).MW=5"}, 2},
      {kLibrary, {"PSV_BASE", "--set", "DISTRIBUTION=On", "--set", "POLYMER_IN_FEED=Yes", "--set", "UPPER=0"}, 3},
      // Met only when the member tree shows the holder's global, after the run's last pass.
      {kFixture, {"FIXCLASH"}, 3},
      {kLibrary, {"PSV_SIMPLE"}, 0},
  };
  for (const Case& c : cases)
    for (bool json : {false, true}) {
      std::vector<std::string> args{"--library", c.library, "run"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      if (json) args.push_back("--json");
      std::string label = c.args.front() + (json ? " --json" : "");
      Result r = RunDriver(args);
      ASSERT_EQ(r.status, c.status) << label << "\n" << r.err;
      if (c.status == 0) {
        EXPECT_EQ(r.err, "") << label;
        if (json) {
          EXPECT_TRUE(nlohmann::json::accept(r.out)) << label;
        } else {
          EXPECT_NE(r.out.find("Counts: "), std::string::npos) << label;
        }
        continue;
      }
      EXPECT_EQ(r.out, "") << label;
      const std::vector<std::string> lines = Lines(r.err);
      ASSERT_FALSE(lines.empty()) << label;
      EXPECT_EQ(r.err.back(), '\n') << label;
      EXPECT_LE(lines.size(), 11u) << label;
      for (const auto& l : lines) EXPECT_EQ(l.rfind("tarvos: ", 0), 0u) << label << ": " << l;
      EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size()) << label << "\n" << r.err;
    }
}

// A run with more errors than ten: the driver shows the first ten the run met, then the count of
// the rest, as the run in process finds them. Analysis components that the feed's solids do not
// hold leave the reactor's analysis equations without their elements.
TEST(DriverWalkErrors, ManyErrorsAreCutAtTen) {
  const std::vector<std::pair<std::string, std::string>> settings{
      {"SOLIDSPRESENT", "Yes"}, {"GLOBALSTREAMCLASS", "MIXNC"}, {"NC_IN_FEED(F1)", "Yes"}, {"PROXANALCOMPS", "X"},
      {"ULTANALCOMPS", "X"},    {"SULFANALCOMPS", "X"},         {"GENANALCOMPS", "X"}};
  std::vector<std::string> args{"REACTORBASE2", "--components", "A,B", "--component-list", "NC1=COAL", "--connect", "IN_F(F1)"};
  for (const auto& [path, value] : settings) args.insert(args.end(), {"--set", path + "=" + value});
  std::vector<std::string> errors;
  {
    ModelLibrary lib(kLibrary);
    RunOptions options;
    options.container = args.front();  // the driver names the top container by the name it is run by
    options.components = {"A", "B"};
    options.haveComponents = true;
    options.componentLists = {{"NC1", {"COAL"}}};
    options.connections = {"IN_F(F1)"};
    for (const auto& [path, value] : settings) options.settings.push_back({path, value});
    HostRun host(lib.Create(args.front()), std::move(options));
    host.Drive();
    errors = host.Errors();
  }
  vq_runtime::ResetSimulation();
  ASSERT_GT(errors.size(), 10u);
  for (bool json : {false, true}) {
    std::vector<std::string> all{"--library", kLibrary, "run"};
    all.insert(all.end(), args.begin(), args.end());
    if (json) all.push_back("--json");
    Result r = RunDriver(all);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.out, "");
    std::vector<std::string> expected;
    for (const auto& e : HostRun::Reported(errors)) expected.push_back("tarvos: " + user_text::Escape(e));
    EXPECT_EQ(Lines(r.err), expected);
  }
}

// The equations' missing elements, every one in one run, in both forms: each line as the run
// meets the element, with the option that must select it where the array's index set is the
// selection or a part of it (the site and site-segment attributes a kinetics keeps), at most ten,
// then how many more.
TEST(DriverWalkErrors, EveryMissingElementOfTheEquationsInOneRun) {
  const std::vector<std::string> zn{"ZIEGLERNATTA4", "--components", "M1,POL,SEG1,C1", "--component-option", "POLYMER=POL"};
  const std::vector<std::string> plug{"POLPLUG", "--components", "M1,POL,SEG1,C1", "--set", "POLKINETICS=Zeigler Natta",
                                      "--set", "POLMETHOD=Equation", "--set", "OPENZN.NCAT=1", "--set",
                                      "OPENZN.CATALYST(1)=C1", "--set", "OPENZN.NMON=1", "--set", "OPENZN.MONOMER(1)=M1",
                                      "--set", "OPENZN.SEGMON(M1)=SEG1", "--component-option", "POLYMER=POL",
                                      "--component-option", "SEGMENTS=SEG1", "--component-option", "SITES=1",
                                      "--component-option", "CATALYST=C1"};
  const auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
  };
  // Each line: where, the element, and the option and attribute of its hint, if any.
  struct Line {
    std::string where, element, option, attribute;
  };
  struct Case {
    std::vector<std::string> args;
    std::vector<Line> lines;
    std::size_t more;  // the lines past the ten shown
    // The option and member that lines past those shown ask for and no line shown does.
    std::vector<Line> hidden = {};
  };
  const std::string frm = "FRMECH", k = "ZIEGLERNATTA4", z = "ZN(1)", poly = "POLY-ATT", cata = "CATA-ATT";
  const Case cases[] = {
      {{"FRMECH", "--components", "A,B"},
       {{frm, "POLSCALES(SFLOW)", poly, "SFLOW"}, {frm, "RSCALAR(ZMOM)", poly, "ZMOM"}, {frm, "POLSCALES(ZMOM)", poly, "ZMOM"}},
       0},
      {{"FRMECH", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW"},
       {{frm, "RSCALAR(ZMOM)", poly, "ZMOM"}, {frm, "POLSCALES(ZMOM)", poly, "ZMOM"}},
       0},
      {zn, {}, 0},  // no sites: nothing is missing
      // The site's rates and what their balances need besides: the four attributes at once.
      {with(zn, {"--component-option", "SITES=1"}),
       {{k, "RSITE(1,SZMOM)", poly, "SZMOM"},
        {k, "POLSCALES(SZMOM)", poly, "SZMOM"},
        {k, "POLSITE(1,SZMOM)", poly, "SZMOM"},
        {k, "RSITE(1,SSMOM)", poly, "SSMOM"},
        {k, "POLSCALES(SSMOM)", poly, "SSMOM"},
        {k, "POLSCALES(SSFLOW)", poly, "SSFLOW"},
        {k, "POLSCALES(LSSFLOW)", poly, "LSSFLOW"}},
       0},
      // Five sites: ten lines shown, the rest counted.
      {with(zn, {"--component-option", "SITES=5"}),
       {{k, "RSITE(1,SZMOM)", poly, "SZMOM"},
        {k, "POLSCALES(SZMOM)", poly, "SZMOM"},
        {k, "POLSITE(1,SZMOM)", poly, "SZMOM"},
        {k, "POLSITE(2,SZMOM)", poly, "SZMOM"},
        {k, "POLSITE(3,SZMOM)", poly, "SZMOM"},
        {k, "POLSITE(4,SZMOM)", poly, "SZMOM"},
        {k, "POLSITE(5,SZMOM)", poly, "SZMOM"},
        {k, "RSITE(1,SSMOM)", poly, "SSMOM"},
        {k, "POLSCALES(SSMOM)", poly, "SSMOM"},
        {k, "POLSCALES(SSFLOW)", poly, "SSFLOW"}},
       9,
       {{"", "", poly, "LSSFLOW"}}},
      // Held by the plug-flow adaptor, with no polymer attribute selected: the site-segment
      // attributes first, then the sites'.
      {with(plug, {"--component-option", "CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW"}),
       {{z, "POLSITESEG(SEG1,1,LSEFLOW)", poly, "LSEFLOW"},
        {z, "ZN(1).POLSCALES(LSEFLOW)", poly, "LSEFLOW"},
        {z, "RSITESEG(SEG1,1,LSEFLOW)", poly, "LSEFLOW"},
        {z, "POLSITESEG(SEG1,1,LSSFLOW)", poly, "LSSFLOW"},
        {z, "ZN(1).POLSCALES(LSSFLOW)", poly, "LSSFLOW"},
        {z, "ZN(1).POLSCALES(SSFLOW)", poly, "SSFLOW"},
        {z, "RSITESEG(SEG1,1,SSFLOW)", poly, "SSFLOW"},
        {z, "RSITE(1,SZMOM)", poly, "SZMOM"},
        {z, "ZN(1).POLSCALES(SZMOM)", poly, "SZMOM"},
        {z, "POLSITE(1,SZMOM)", poly, "SZMOM"}},
       3,
       {{"", "", poly, "SSMOM"}}},
      // A catalyst-site attribute the catalyst selection leaves out.
      {with(plug, {"--component-option", "POLY-ATT=LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM", "--component-option",
                   "CATA-ATT=CPSFLOW,CDSFLOW"}),
       {{z, "ZN(1).CATSITE(C1,1,CVSFLOW)", cata, "CVSFLOW"},
        {z, "ZN(1).POLSCALES(CVSFLOW)", cata, "CVSFLOW"},
        {z, "ZN(1).RCATSITE(C1,1,CVSFLOW)", cata, "CVSFLOW"}},
       0},
  };
  // Whether the run gives the option members already: the hint's flag keeps them as "...".
  const auto holds = [](const std::vector<std::string>& args, const std::string& option) {
    for (std::size_t k = 0; k + 1 < args.size(); ++k)
      if (args[k] == "--component-option" && args[k + 1].starts_with(option + "=") && args[k + 1] != option + "=")
        return true;
    return false;
  };
  for (const Case& c : cases) {
    // Every line's flag for an option asks for all that the lines ask of it, in their order.
    std::map<std::string, std::string> asked;
    std::vector<Line> all = c.lines;
    all.insert(all.end(), c.hidden.begin(), c.hidden.end());
    for (const Line& l : all) {
      std::string& all = asked[l.option];
      if (("," + all + ",").find("," + l.attribute + ",") == std::string::npos) all += (all.empty() ? "" : ",") + l.attribute;
    }
    std::vector<std::string> expected;
    for (const Line& l : c.lines)
      expected.push_back("tarvos: " + l.where + ": the equations need " + l.element + ", which does not exist" +
                         (l.option.empty()
                              ? ""
                              : ": \"" + l.option + "\" must select " + l.attribute + " (--component-option " +
                                    l.option + "=" + (holds(c.args, l.option) ? "...," : "") + asked[l.option] + ")"));
    if (c.more) expected.push_back("tarvos: " + std::to_string(c.more) + (c.more == 1 ? " more error" : " more errors") + " not shown");
    for (bool json : {false, true}) {
      std::vector<std::string> args{"--library", kLibrary, "run"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      if (json) args.push_back("--json");
      std::string label;
      for (const auto& a : c.args) label += a + " ";
      const Result r = RunDriver(args);
      EXPECT_EQ(r.status, expected.empty() ? 0 : 3) << label << json << "\n" << r.err;
      EXPECT_EQ(Lines(r.err), expected) << label << json;
      if (!expected.empty()) {
        EXPECT_EQ(r.out, "") << label << json;
      }
    }
  }
}

}  // namespace driver_walk_test
}  // namespace
