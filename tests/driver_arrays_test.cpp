// The driver on arrays, sub-model elements and handles: --set paths, the member tree, errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "driver_support.h"
#include "pvc_fixture.h"

namespace {
namespace driver_arrays_test {

struct Result {
  int status;
  std::string out;
};

Result Drive(const std::string& args, const char* library = TARVOS_FIXTURE_LIBRARY) {
  std::string cmd = std::string(TARVOS_DRIVER) + " --library " + library + " run " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

const nlohmann::json* Member(const nlohmann::json& list, const std::string& name) {
  for (const auto& m : list)
    if (m["name"] == name) return &m;
  return nullptr;
}

TEST(DriverArrays, SetsReachElementsAndSubModelsAndTheTreeShowsThem) {
  Result r = Drive("FIXHOLDER --json --set METHOD=beta --set 'SUBB(1).MW=50' --set 'SF(LEG)=0.1' --set EPS=2e-5");
  ASSERT_EQ(r.status, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  const auto* subb = Member(j["members"], "SUBB");
  ASSERT_NE(subb, nullptr);
  ASSERT_EQ((*subb)["elements"].size(), 1u);
  const auto& element = (*subb)["elements"][0];
  EXPECT_EQ(element["name"], "SUBB(1)");
  const auto* mw = Member(element["members"], "MW");
  ASSERT_NE(mw, nullptr);
  EXPECT_EQ((*mw)["value"], "50");  // the user's value beat the holder's 46 and the model's 18
  EXPECT_EQ(Member(j["members"], "SUBA")->count("elements"), 0u);
  const auto* sf = Member(j["members"], "SF");
  EXPECT_EQ((*sf)["elements"][0]["value"], "0.1");
  EXPECT_EQ((*Member(j["members"], "EPS"))["value"], "2e-05");
  bool refused = false;
  for (const auto& a : j["assignments"])
    if (a["target"] == "SUBB(1).MW" && a["value"] == "46") refused = a["accepted"] == false;
  EXPECT_TRUE(refused);
  bool subEquation = false;
  for (const auto& e : j["equations"]) subEquation |= e["model"] == "SUBB(1)";
  EXPECT_TRUE(subEquation);
}

TEST(DriverArrays, BadPathsAndValuesAreOneLineErrors) {
  struct Case {
    const char* args;
    const char* message;
  };
  for (const Case& c : {Case{"FIXHOLDER --set 'SUBB(1).MW=5'", "no such element: SUBB(1).MW"},
                        Case{"FIXHOLDER --set 'T(x)=5'", "no such element: T(x)"},
                        Case{"FIXHOLDER --set 'N(1)=5'", "is no array"},
                        Case{"FIXHOLDER --set BASIS=5", "cannot set BASIS"},
                        Case{"FIXHOLDER --set METHOD=Gamma", "not a valid value of METHOD"}}) {
    Result r = Drive(c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
  }
}

TEST(DriverArrays, AContainerRunsAloneWithDefaultsForItsExternals) {
  Result r = Drive("FIXSUB");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("(MW - (SCALE * UCF8)) = 0"), std::string::npos) << r.out;
  Result s = Drive("FIXREADER --set ZN.NCAT=3");
  EXPECT_EQ(s.status, 0) << s.out;
  EXPECT_NE(s.out.find("K(3)"), std::string::npos) << s.out;
}

// The driver writes its JSON as it walks the run; the document is laid out exactly as the JSON
// library lays out the same document: nested trees, empty lists, nulls, reals, escaped and non-ASCII
// texts, tokens of every kind.
TEST(DriverArrays, TheJsonIsLaidOutAsTheJsonLibraryLaysItOut) {
  struct Case {
    const char* args;
    const char* library;
  };
  const Case cases[] = {
      {"FIXHOLDER --json --set METHOD=beta --set 'SUBB(1).MW=50' --set 'SF(LEG)=0.1' --set EPS=2e-5",
       TARVOS_FIXTURE_LIBRARY},
      {"FIXPORTS --json --components A,B --connect 'FEEDS(S1)' --connect 'FEEDS(S2)'", TARVOS_FIXTURE_LIBRARY},
      {"FIXORDER --json", TARVOS_FIXTURE_LIBRARY},
      {"PSV_SW --json --components 'WASSER,\xc3\x84THANOL' --set 'SEGMENTS=S\\1,S2'", TARVOS_LIBRARY},
      {"LHHW --json --components A,B --set NR=2 --set NTERM=2", TARVOS_LIBRARY},
      {"STAGE --json --components A,B --connect LIQIN", TARVOS_LIBRARY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Result r = Drive(c.args, c.library);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(nlohmann::ordered_json::parse(r.out).dump(2) + "\n", r.out);
  }
}

// A multiport's connections join the member tree as ports of their own, each with the block's
// component list and its connected flag set; the equations read them.
TEST(DriverArrays, ConnectionsJoinTheTreeWithTheHoldersList) {
  Result r = Drive("FIXPORTS --json --components A,B --connect 'FEEDS(S1)' --connect 'FEEDS(S2)'");
  ASSERT_EQ(r.status, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  const auto* feeds = Member(j["members"], "FEEDS");
  ASSERT_NE(feeds, nullptr);
  const auto* connection = Member((*feeds)["members"], "CONNECTION");
  ASSERT_NE(connection, nullptr);
  ASSERT_EQ((*connection)["elements"].size(), 2u);
  const auto& s2 = (*connection)["elements"][1];
  EXPECT_EQ(s2["name"], "CONNECTION(S2)");
  EXPECT_EQ((*Member(s2["members"], "CONNECTED"))["value"], "true");
  EXPECT_EQ((*Member(s2["members"], "Z"))["elements"].size(), 2u);
  EXPECT_EQ((*Member((*Member(j["members"], "IN_F"))["members"], "CONNECTED"))["value"], "false");
  EXPECT_EQ(j["counts"]["equations"], 6);  // no inlet tie; per feed its flow and two fractions
}

// --connect reads its path as --set does: a multiport inside an array element is connected once
// the element is made, with the multiport's direction and the element's list, beside the
// connections its holder makes (the stripper's steam to the last stage).
TEST(DriverArrays, ConnectReachesAMultiportInsideAnArrayElement) {
  Result r = Drive("STRIPPER --json --components A,B --connect 'STAGE(1).FON(X)' --connect 'stage(2).fon(Y)' "
                   "--connect 'STAGE(3).FON(Z)'",
                   TARVOS_LIBRARY);
  ASSERT_EQ(r.status, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  const auto& stages = (*Member(j["members"], "STAGE"))["elements"];
  ASSERT_EQ(stages.size(), 3u);
  const std::vector<std::vector<std::string>> expected = {
      {"CONNECTION(X)"}, {"CONNECTION(Y)"}, {"CONNECTION(IN_STEAM)", "CONNECTION(Z)"}};
  for (std::size_t k = 0; k < stages.size(); ++k) {
    const auto& connections = (*Member((*Member(stages[k]["members"], "FON"))["members"], "CONNECTION"))["elements"];
    std::vector<std::string> names;
    for (const auto& c : connections) names.push_back(c["name"]);
    ASSERT_EQ(names, expected[k]) << k;
    const auto& mine = connections.back();
    EXPECT_EQ(mine["direction"], 4) << k;
    EXPECT_EQ((*Member(mine["members"], "CONNECTED"))["value"], "true") << k;
    EXPECT_EQ((*Member(mine["members"], "Z"))["elements"].size(), 2u) << k;
  }
  bool read = false;
  for (const auto& e : j["equations"])
    read |= e["model"] == "STAGE(1)" && e.dump().find("STAGE(1).FON.CONNECTION(X).F") != std::string::npos;
  EXPECT_TRUE(read);

  struct Case {
    const char* args;
    const char* message;
  };
  for (const Case& c :
       {Case{"--connect 'STAGE(4).FON(X)'", "--connect STAGE(4).FON(X): no such element"},
        Case{"--connect 'STAGE(3).FON(X)' --set NSTAGE=2", "--connect STAGE(3).FON(X): no such element"},
        Case{"--connect 'STAGE(1).FON'", "--connect STAGE(1).FON: a multiport takes MULTIPORT(NAME)"},
        Case{"--connect 'STAGE(1)'", "--connect STAGE(1): STAGE(1) is no port"},
        Case{"--connect 'STAGE(1).NSTAGE(X)'", "--connect STAGE(1).NSTAGE(X): STAGE(1).NSTAGE is no multiport"},
        Case{"--connect 'STAGE(1).FON(X'", "--connect takes PORT or MULTIPORT(NAME)"},
        Case{"--connect 'STAGE(1).FON(X)' --set 'STAGE(1).FON.ConnectionSet=Y'", "sets the same member as"}}) {
    Result bad = Drive(std::string("STRIPPER --components A,B ") + c.args, TARVOS_LIBRARY);
    EXPECT_EQ(bad.status, 2) << c.args << "\n" << bad.out;
    EXPECT_NE(bad.out.find(c.message), std::string::npos) << c.args << "\n" << bad.out;
  }
}

// The names of an array's elements as a document shows them: the text document's member tree
// (each element's line beneath its array) and the JSON's elements.
std::vector<std::string> ShownInText(const std::string& document, const std::string& array) {
  std::vector<std::string> names;
  std::istringstream lines(document);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("    " + array + "(", 0) == 0) names.push_back(line.substr(4, line.find("  ", 4) - 4));
  return names;
}
std::vector<std::string> ShownInJson(const nlohmann::json& document, const std::string& array) {
  std::vector<std::string> names;
  if (const auto* member = Member(document["members"], array))
    for (const auto& element : member->value("elements", nlohmann::json::array())) names.push_back(element["name"]);
  return names;
}

// Whether the document records the user's value at a path, as a --set there records it.
bool UserRecord(const nlohmann::json& document, const std::string& target, const std::string& attribute,
                const std::string& value) {
  for (const auto& a : document["assignments"])
    if (a["model"] == "(user)" && a["target"] == target && a["attribute"] == attribute && a["value"] == value) return true;
  return false;
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Every element of the vessel tables, seven of each fourteen with a comma in their index, is set
// by its name as the text document and the JSON show it, each to a value of its own in one run,
// and its type's bound holds it at that name.
TEST(DriverArrays, EveryElementOfTheVesselTablesIsSetByTheNameTheDocumentsShow) {
  const std::vector<std::string> vcm = With({"--library", TARVOS_LIBRARY}, pvc_fixture::DriverArguments());
  const driver_support::Result text = driver_support::RunDriver(vcm), json = driver_support::RunDriver(With(vcm, {"--json"}));
  ASSERT_EQ(text.status, 0) << text.err;
  ASSERT_EQ(json.status, 0) << json.err;
  const auto document = nlohmann::json::parse(json.out);
  std::vector<std::vector<std::string>> runs;
  std::vector<std::vector<std::string>> named;  // the names each run sets
  for (const std::string table : {"DBVSTD", "DBDSTD", "DBHSTD", "DBRPM", "DBDIMP"}) {
    SCOPED_TRACE(table);
    const std::vector<std::string> shown = ShownInText(text.out, table);
    EXPECT_EQ(shown, ShownInJson(document, table));
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const std::string& n) { return n.find(',') != n.npos; }), 7);
    for (const auto& names : {shown, ShownInJson(document, table)}) {
      std::vector<std::string> run = With(vcm, {"--json"});
      for (std::size_t k = 0; k < names.size(); ++k) run.insert(run.end(), {"--set", names[k] + "=" + std::to_string(k + 1)});
      runs.push_back(run);
      named.push_back(names);
    }
  }
  const std::vector<driver_support::Result> results = driver_support::RunAll(runs);
  for (std::size_t r = 0; r < results.size(); ++r) {
    ASSERT_EQ(results[r].status, 0) << named[r].front() << "\n" << results[r].err;
    const auto set = nlohmann::json::parse(results[r].out);
    for (std::size_t k = 0; k < named[r].size(); ++k)
      EXPECT_TRUE(UserRecord(set, named[r][k], "VALUE", std::to_string(k + 1))) << named[r][k];
  }
  for (const std::string name : {"DBVSTD(\"16,000 gal\")", "DBRPM(\"52,000 gal\")", "DBDIMP(\"24,000 gal #2\")"}) {
    const driver_support::Result past = driver_support::RunDriver(With(vcm, {"--set", name + "=1e7"}));
    EXPECT_EQ(past.status, 2) << name;
    EXPECT_EQ(past.err.rfind("tarvos: " + name + ": 1e7 is above its upper bound ", 0), 0u) << past.err;
  }
}

// The fixture's own indices, each of a kind that a path reads only in quotes, or bare only as
// today (a bare index runs to a comma or its closing parenthesis, any parentheses it holds in
// pairs): each shows quoted exactly where it must, in both documents and on the library's lines,
// and each form that reads it sets it, its records at the name shown.
TEST(DriverArrays, AnIndexIsShownQuotedWhereItWouldNotReadBareAndEveryFormThatReadsItSetsIt) {
  const struct {
    const char* kind;
    std::string shown;
    std::string other;  // another form that reads the same index, where there is one
  } cases[] = {
      {"a comma", "T(\"16,000 gal\")", ""},
      {"parentheses", "T(\"A(B)\")", "T(A(B))"},
      {"a dot", "T(\"1.5\")", "T(1.5)"},
      {"double quotes", "T(\"say \"\"hi\"\"\")", ""},
      {"white space first", "T(\" lead\")", "T( lead)"},
      {"white space last", "T(\"trail \")", "T(trail )"},
      {"a mark that shows as nothing", "T(\"WATER\u200e\")", "T(WATER\u200e)"},
      {"nothing", "T(\"\")", "T()"},
      {"letters alone", "T(PLAIN)", "T(\"plain\")"},
      // A setting's path ends at its first "=" outside the parentheses.
      {"an equals sign", "T(a=b)", "T(\"a=b\")"},
  };
  const std::vector<std::string> run{"--library", TARVOS_FIXTURE_LIBRARY, "run", "FIXNAMES", "--components", "A"};
  const driver_support::Result text = driver_support::RunDriver(run), json = driver_support::RunDriver(With(run, {"--json"}));
  ASSERT_EQ(text.status, 0) << text.err;
  ASSERT_EQ(json.status, 0) << json.err;
  std::vector<std::string> shown, valued = With(run, {"--json"}), other = With(run, {"--json"});
  for (const auto& c : cases) {
    shown.push_back(c.shown);
    valued.insert(valued.end(), {"--set", c.shown + "=1", "--set", c.shown + ".LOWER=-1"});
    if (!c.other.empty()) other.insert(other.end(), {"--set", c.other + ".UPPER=2"});
  }
  EXPECT_EQ(ShownInText(text.out, "T"), shown);
  EXPECT_EQ(ShownInJson(nlohmann::json::parse(json.out), "T"), shown);
  const driver_support::Result byShown = driver_support::RunDriver(valued), byOther = driver_support::RunDriver(other);
  ASSERT_EQ(byShown.status, 0) << byShown.err;
  ASSERT_EQ(byOther.status, 0) << byOther.err;
  const auto setShown = nlohmann::json::parse(byShown.out), setOther = nlohmann::json::parse(byOther.out);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_TRUE(UserRecord(setShown, c.shown, "VALUE", "1"));
    EXPECT_TRUE(UserRecord(setShown, c.shown, "LOWER", "-1"));
    if (!c.other.empty()) {
      EXPECT_TRUE(UserRecord(setOther, c.shown, "UPPER", "2")) << c.other;
    }
  }
  // The library names a missing element as its own are named, and a line that lists the elements
  // lists them so and offers the nearest as it would read back.
  const struct {
    std::vector<std::string> more;
    int status;
    std::string line;
  } refused[] = {
      {{"--set", "NEED=1,5"}, 3, "FIXNAMES: the equations need T(\"1,5\"), which does not exist"},
      {{"--set", "NEED=say \"hi\"!"}, 3, "FIXNAMES: the equations need T(\"say \"\"hi\"\"!\"), which does not exist"},
      {{"--set", "T(16,000 gal)=1"}, 2,
       "no such element: T(16,000 gal); T has the elements T(\"16,000 gal\"), T(\"A(B)\"), T(\"1.5\"), T(\"say \"\"hi\"\"\"), "
       "T(\" lead\"), T(\"trail \"), T(\"WATER\u200e\"), T(\"\"), T(PLAIN), T(a=b); the nearest name is T(\"16,000 gal\")"},
      {{"--set", "T(\"1.5)=1"}, 2, "bad member path T(\"1.5)"},
      {{"--set", "T(\"1.5\"x)=1"}, 2, "bad member path T(\"1.5\"x)"},
      {{"--set", "T(1.5)(2)=1"}, 2, "bad member path T(1.5)(2)"},
  };
  for (const auto& c : refused) {
    const driver_support::Result r = driver_support::RunDriver(With(run, c.more));
    EXPECT_EQ(r.status, c.status) << c.line;
    EXPECT_EQ(r.err, "tarvos: " + c.line + "\n");
  }
}

// A path the user gives is echoed with each index as the documents spell it, so an index that
// ends with a mark that shows as nothing shows in quotes, and the form shown, given back, reads
// the same index; a bare index of letters shows as it was given.
TEST(DriverArrays, APathIsEchoedWithItsIndicesSpelledAsTheDocumentsSpellThem) {
  const std::string line = "no such element: Y(\"WATER\u200e\"); Y has the elements Y(A), Y(B)";
  for (const std::string given : {"Y(WATER\u200e)", "Y(\"WATER\u200e\")"}) {
    const driver_support::Result r =
        driver_support::RunDriver({"--library", TARVOS_LIBRARY, "run", "PSV_VAP", "--components", "A,B", "--set", given + "=1"});
    EXPECT_EQ(r.status, 2) << given;
    EXPECT_EQ(r.err, "tarvos: " + line + "\n") << given;
  }
  const driver_support::Result r = driver_support::RunDriver(
      {"--library", TARVOS_LIBRARY, "run", "PSV_VAP", "--components", "A,B", "--set", "Y( C).LOWER=1", "--set", "y(\"c\")=1"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "tarvos: no such element: Y(\" C\").LOWER; Y has the elements Y(A), Y(B)\n"
            "tarvos: no such element: y(c); y has the elements y(A), y(B)\n");
}

// --connect reads a port element's quoted index as --set does, and two spellings of one index are
// one connection, given once; a multiport's name may be quoted too.
TEST(DriverArrays, ConnectReadsAQuotedIndexOfAPortElement) {
  const std::vector<std::string> run{"--library", TARVOS_FIXTURE_LIBRARY, "run", "FIXNAMES", "--components", "A", "--json"};
  const driver_support::Result r =
      driver_support::RunDriver(With(run, {"--connect", "P(\"16,000 gal\")", "--connect", "P(\"say \"\"hi\"\"\")",
                                           "--connect", "P(A(B))", "--connect", "P(\"\")"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto document = nlohmann::json::parse(r.out);
  for (const std::string port : {"P(\"16,000 gal\")", "P(\"say \"\"hi\"\"\")", "P(\"A(B)\")", "P(\"\")"})
    EXPECT_TRUE(UserRecord(document, port + ".CONNECTED", "VALUE", "true")) << port;
  const driver_support::Result once = driver_support::RunDriver(With(run, {"--connect", "P(\"A(B)\")"}));
  const driver_support::Result twice = driver_support::RunDriver(With(run, {"--connect", "P(\"A(B)\")", "--connect", "p(A(B))"}));
  EXPECT_EQ(twice.status, 0) << twice.err;
  EXPECT_EQ(twice.out, once.out);
  const driver_support::Result missing = driver_support::RunDriver(With(run, {"--connect", "P(1.5.x)"}));
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err.rfind("tarvos: --connect P(\"1.5.x\"): no such element; P has the elements P(\"16,000 gal\"), ", 0), 0u)
      << missing.err;
  const driver_support::Result feeds = driver_support::RunDriver(
      {"--library", TARVOS_FIXTURE_LIBRARY, "run", "FIXPORTS", "--json", "--components", "A", "--connect", "FEEDS(\"S1\")"});
  ASSERT_EQ(feeds.status, 0) << feeds.err;
  EXPECT_NE(feeds.out.find("\"name\": \"CONNECTION(S1)\""), std::string::npos);
}

}  // namespace driver_arrays_test
}  // namespace
