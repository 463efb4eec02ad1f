// The driver on component lists and structure names: what a sub-model, a structure's stand-in and
// a container run alone take of the list, and the name a structure reference holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "driver_support.h"

namespace {
namespace driver_lists_test {

struct Result {
  int status;
  std::string out, err;
};

// Runs the driver on the library with these arguments (a shell line); stderr apart from stdout.
Result Drive(const std::string& args) {
  const std::string err = ::testing::TempDir() + "tarvos_lists_" + std::to_string(getpid()) + ".err";
  std::string cmd = std::string(TARVOS_DRIVER) + " --library " + TARVOS_LIBRARY + " run " + args + " 2>" + err;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, "", ""};
  Result r{-1, "", ""};
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
  int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* e = std::fopen(err.c_str(), "r")) {
    while (std::size_t n = std::fread(buf, 1, sizeof buf, e)) r.err.append(buf, n);
    std::fclose(e);
  }
  std::remove(err.c_str());
  return r;
}

// The value of the last accepted record with this statement number on this target, or null.
const nlohmann::json* Record(const nlohmann::json& doc, int n, const std::string& target) {
  const nlohmann::json* found = nullptr;
  for (const auto& a : doc["assignments"])
    if (a["n"] == n && a["target"] == target && a["accepted"] == true) found = &a["value"];
  return found;
}

struct Expected {
  int n;
  const char* target;
  const char* value;
};

struct Case {
  std::string args;
  std::vector<Expected> records;
};

void CheckRuns(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Result r = Drive(c.args + " --json");
    ASSERT_EQ(r.status, 0) << c.args << "\n" << r.err;
    EXPECT_EQ(r.err, "") << c.args;
    auto doc = nlohmann::json::parse(r.out);
    for (const Expected& e : c.records) {
      const nlohmann::json* value = Record(doc, e.n, e.target);
      ASSERT_NE(value, nullptr) << c.args << ": no record " << e.n << " on " << e.target;
      EXPECT_EQ(*value, e.value) << c.args << ": record " << e.n << " on " << e.target;
    }
  }
}

#define POLYMER_LIST                                                                                  \
  "--components M,P,SEG,INI --component-option POLYMER=P --component-option SEGMENTS=SEG --component-option " \
  "POLY-ATT=ZMOM,SFLOW,SMOM"

// The top container's list reaches every sub-model and stand-in that takes its holder's, options
// and all; a container that hands on its list's name hands on the same list.
TEST(DriverLists, OptionsReachSubModelsAndStandIns) {
  CheckRuns({
      {"MKALORSTREAM --components A,B --component-option CHEMISTRY=C1 --component-option TRUE-COMP=Yes",
       {{68, "TRUECOMPS", "Yes"},
        {70, "ZONE(1).ComponentList", "Default"},
        {75, "ZONE(1).GLOBALCHEM", "C1"},
        {81, "ZONE(1).TRUECOMPS", "Yes"}}},
      {"FREERADICAL " POLYMER_LIST,
       {{13, "FRM.POLYMER", "P"}, {14, "FRM.SEGMENTS", "SEG"}, {15, "FRM.POLYATTSEL", "ZMOM,SFLOW,SMOM"}}},
      {"FREERADICAL2 " POLYMER_LIST, {{15, "FRM.POLYATTSEL", "ZMOM,SFLOW,SMOM"}}},
      {"POLPLUG " POLYMER_LIST, {{14, "FR(1).FRM.SEGMENTS", "SEG"}, {15, "FR(1).FRM.POLYATTSEL", "ZMOM,SFLOW,SMOM"}}},
      {"POLPLUGPDE " POLYMER_LIST, {{15, "FR(1).FRM.POLYATTSEL", "ZMOM,SFLOW,SMOM"}}},
      // The structure's stand-in counts the sites the list gives, as the model does.
      {"ZIEGLERNATTA4 --components M,P,SEG,CAT --component-option POLYMER=P --component-option SEGMENTS=SEG "
       "--component-option POLY-ATT=ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM,LSSFLOW --component-option CATALYST=CAT "
       "--component-option SITES=2",
       {{53, "NSITES", "2"}, {45, "ZN.NSITES", "2"}}},
      // The least selection its sites build with: the site attributes its equations always address.
      {"ZIEGLERNATTA4 --components M,P,SEG,CAT --component-option POLYMER=P --component-option SEGMENTS=SEG "
       "--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW --component-option CATALYST=CAT --component-option SITES=2",
       {{45, "ZN.NSITES", "2"},
        {54, "SITES", "1,2"},
        {57, "POLYATTSEL", "SZMOM,SSMOM,SSFLOW,LSSFLOW"},
        {60, "SITEATTS", "SZMOM,SSMOM"},
        {61, "SITESEGATTS", "SSFLOW,LSSFLOW"},
        {64, "POLSCALES(SZMOM)", "0.001"}}},
      // Monomers A and B with their segments SA and SB: the stand-in holds the list's segments.
      {"FRMECH --components A,B,SA,SB --component-option SEGMENTS=SA,SB --component-option POLY-ATT=SFLOW,ZMOM "
       "--set FR.NMON=2 --set 'FR.MONOMER(1)=A' --set 'FR.MONOMER(2)=B' --set 'FR.SEGMON(A)=SA' "
       "--set 'FR.SEGMON(B)=SB' --set 'FR.REACTION(CHAIN-INI)=Yes'",
       {{14, "SEGMENTS", "SA,SB"},
        {15, "POLYATTSEL", "SFLOW,ZMOM"},
        {16, "ATTS", "ZMOM"},
        {17, "SEGATTS", "SFLOW"},
        {30, "FR.SEGMENTS", "SA,SB"}}},
  });
}

// Run alone, the externals' default objects hold the attributes the mechanism addresses.
TEST(DriverLists, AMechanismAloneTakesTheSelectedAttributes) {
  CheckRuns({
      {"PVC_FRMECH --components A,B --set POLYATTSEL=SFLOW,ZMOM", {{0, "ATTS", "ZMOM"}, {0, "SEGATTS", "SFLOW"}}},
      // The user's selection beats the list's, and the attribute sets and scales follow it.
      {"FRMECH --components A,B,SA,SB --component-option SEGMENTS=SA,SB --component-option POLY-ATT=SMOM "
       "--set POLYATTSEL=SFLOW,ZMOM",
       {{16, "ATTS", "ZMOM"}, {17, "SEGATTS", "SFLOW"}, {18, "POLSCALES(ZMOM)", "0.001"}, {19, "POLSCALES(SFLOW)", "0.001"}}},
  });
}

// The name a holder hands on is the name its reference holds, whether or not a structure of that
// name is registered (nothing registers "Chemistry.CH1" here).
TEST(DriverLists, AStructureNameIsHandedOnUnregistered) {
  const std::string options = " --components A,B --component-option CHEMISTRY=CH1 --component-option TRUE-COMP=Yes";
  struct Handed {
    const char* container;
    int n;
    const char* target;
  };
  std::vector<Case> cases;
  for (const Handed& h : {Handed{"PUMPAROUND", 45, "PEFLASH2(1).CHEMISTRYNAME"},
                          Handed{"QUADELCOOLER", 43, "PEFLASH2(1).CHEMISTRYNAME"},
                          Handed{"PIPE_CDP3", 75, "PEFLASH2I(1).CHEMISTRYNAME"},
                          Handed{"PIPE_CDP3", 78, "PEFLASH2O(1).CHEMISTRYNAME"},
                          Handed{"KALORSIDE", 94, "PEFLASH2(1).CHEMISTRYNAME"},
                          Handed{"KALORDYNVOL", 148, "PEFLASH2(1).CHEMISTRYNAME"},
                          Handed{"MKALORSTREAM", 94, "ZONE(1).PEFLASH2(1).CHEMISTRYNAME"},
                          Handed{"REACTORBASE2", 156, "PEFLASH2(1).CHEMISTRYNAME"},
                          Handed{"CONDENSER", 73, "PEFLASH2(1).CHEMISTRYNAME"}})
    cases.push_back({h.container + options, {{h.n, h.target, "Chemistry.CH1"}}});
  CheckRuns(cases);
}

// One line and status 2 or 3, each naming what it is about.
TEST(DriverLists, RefusedListsAndMissingElementsAreOneLine) {
  struct Refused {
    std::string args;
    int status;
    std::string line;
  };
  for (const Refused& c : {
           Refused{"PSV_VAP --components A,B --component-list default=C", 2,
                   "tarvos: --component-list default names the list that --components and --component-option give\n"},
           Refused{"PSV_VAP --component-option KBASE=1 --component-list Default=C", 2,
                   "tarvos: --component-list Default names the list that --components and --component-option give\n"},
           // A monomer without a segment: the element's name shows both its indices.
           Refused{"FRMECH --components A,B,SA --component-option SEGMENTS=SA --component-option POLY-ATT=SFLOW,ZMOM "
                   "--set FR.NMON=2 --set 'FR.MONOMER(1)=A' --set 'FR.MONOMER(2)=B' --set 'FR.SEGMON(A)=SA' "
                   "--set 'FR.REACTION(CHAIN-INI)=Yes'",
                   3, "tarvos: VQ_FRMECH: the equations need RSEG(\"\",SFLOW), which does not exist\n"},
       }) {
    Result r = Drive(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_EQ(r.err, c.line) << c.args;
  }
}

// "Default" given as a named list alone is the container's list, as --components gives it: the
// same document in both forms, down to what a sub-model takes of it.
TEST(DriverLists, TheListDefaultGivenByNameIsTheContainersList) {
  const std::pair<const char*, const char*> cases[] = {
      {"PSV_VAP --component-list Default=C", "PSV_VAP --components C"},
      {"PSV_VAP --component-list default=A,B", "PSV_VAP --components A,B"},
      {"PSV_VAP --component-list Default=", "PSV_VAP --components ''"},
      {"MKALORSTREAM --component-list DEFAULT=A,B --component-list NC1=X", "MKALORSTREAM --components A,B --component-list NC1=X"},
  };
  for (const auto& [named, given] : cases) {
    for (const char* form : {"", " --json"}) {
      const Result a = Drive(named + std::string(form)), b = Drive(given + std::string(form));
      ASSERT_EQ(a.status, 0) << named << "\n" << a.err;
      EXPECT_EQ(a.err, "") << named;
      EXPECT_EQ(a.out, b.out) << named << form;
    }
  }
  const Result vap = Drive("PSV_VAP --component-list Default=C");
  EXPECT_NE(vap.out.find("Y(C)"), std::string::npos) << vap.out;
}

#ifdef __SANITIZE_ADDRESS__
constexpr double kFlagsSeconds = 8.0;
#else
constexpr double kFlagsSeconds = 1.0;
#endif

// Tens of thousands of named lists and options cost a linear time, the one given twice among
// them found all the same (each flag once scanned all before it: 50,000 lists took 4.8 s).
TEST(DriverLists, ManyListsAndOptionsStayCheap) {
  // Each flag one argument, so that the list stays within what the system passes to a process.
  std::vector<std::string> args{"--library", TARVOS_LIBRARY, "run", "PSV_VAP", "--components", "A"};
  for (int k = 1; k <= 40000; ++k) args.push_back("--component-list=L" + std::to_string(k) + "=A");
  for (int k = 1; k <= 5000; ++k) args.push_back("--component-option=O" + std::to_string(k) + "=A");
  const driver_support::Result ran = driver_support::RunDriver(args, "/dev/null");
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_LT(ran.cpuSeconds, kFlagsSeconds) << ran.seconds << " s wall";
  for (const auto& [flag, again, line] :
       {std::tuple{"--component-list", "l40000=B", "tarvos: --component-list l40000 is given twice\n"},
        std::tuple{"--component-option", "o5000=B", "tarvos: --component-option o5000 is given twice\n"}}) {
    std::vector<std::string> twice = args;
    twice.insert(twice.end(), {flag, again});
    const driver_support::Result refused = driver_support::RunDriver(twice);
    EXPECT_EQ(refused.status, 2) << flag;
    EXPECT_EQ(refused.err, line);
    EXPECT_LT(refused.cpuSeconds, kFlagsSeconds) << flag << ": " << refused.seconds << " s wall";
  }
}

}  // namespace driver_lists_test
}  // namespace
