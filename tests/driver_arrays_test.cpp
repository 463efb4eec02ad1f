// The driver on arrays, sub-model elements and handles: --set paths, the member tree, errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

}  // namespace driver_arrays_test
}  // namespace
