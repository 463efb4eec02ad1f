// The driver on component lists and structure names: what a sub-model, a structure's stand-in and
// a container run alone take of the list, and the name a structure reference holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// The members of a JSON member tree by their paths, as --set writes them: an element is named with
// its indices, in its array's place (PEFLASH2(1).ENTHS(2)).
void Paths(const nlohmann::json& members, const std::string& holder, std::map<std::string, const nlohmann::json*>& out) {
  for (const auto& m : members) {
    const std::string path = holder.empty() ? std::string(m["name"]) : holder + "." + std::string(m["name"]);
    out[path] = &m;
    if (m.contains("members")) Paths(m["members"], path, out);
    if (m.contains("elements")) Paths(m["elements"], holder, out);
  }
}

// The chemistry a relief valve names is one structure: the user's set on it, at the path the tree
// shows it at, dimensions its sub-models' arrays too. Only the holder's reference shows it.
TEST(DriverLists, TheHoldersStructureIsItsSubModels) {
  Result r = Drive("PSV_BASE --components A,B --component-option CHEMISTRY=C1 --component-option TRUE-COMP=Yes "
                   "--set VALIDPHASES=Vapor-Liquid --set CHEMISTRYNAME.CHEMSET=1,2 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  std::map<std::string, const nlohmann::json*> at;
  Paths(doc["members"], "", at);
  ASSERT_TRUE(at.count("CHEMISTRYNAME.CHEMSET"));
  EXPECT_EQ((*at["CHEMISTRYNAME.CHEMSET"])["kind"], "set");
  for (const char* sub : {"PEFLASH2(1)", "PEFLASH2O(1)"}) {
    const std::string ref = std::string(sub) + ".CHEMISTRYNAME";
    ASSERT_TRUE(at.count(ref)) << ref;
    EXPECT_EQ((*at[ref])["value"], "Chemistry.C1");
    EXPECT_FALSE(at[ref]->contains("members")) << ref << " shows the structure again";
    for (int i : {1, 2}) EXPECT_TRUE(at.count(std::string(sub) + ".ENTHS(" + std::to_string(i) + ")")) << sub << " " << i;
    EXPECT_FALSE(at.count(std::string(sub) + ".ENTHS(3)"));
  }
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
           // One structure a name: one member given by two paths, and a name held as two classes.
           Refused{"PSV_BASE --components A,B --component-option CHEMISTRY=C1 --component-option TRUE-COMP=Yes "
                   "--set VALIDPHASES=Vapor-Liquid --set CHEMISTRYNAME.CHEMSET=1 --set 'PEFLASH2(1).CHEMISTRYNAME.CHEMSET=1'",
                   2, "tarvos: --set PEFLASH2(1).CHEMISTRYNAME.CHEMSET sets the same member as --set CHEMISTRYNAME.CHEMSET\n"},
           Refused{"POLPLUG --components A,B --set OPENZN=X --set OPENFR=x", 2,
                   "tarvos: --set OPENFR: structure reference OPENFR names x, a VQ_ZNGLOBAL, which is not the "
                   "structure it takes (VQ_GLOBALSTRUCTUREREFNAME<VQ_FRGLOBAL>)\n"},
       }) {
    Result r = Drive(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_EQ(r.err, c.line) << c.args;
  }
  // A list given by name apart from --components keeps its name.
  Result named = Drive("PSV_VAP --component-list Default=C --json");
  EXPECT_EQ(named.status, 0) << named.err;
}

}  // namespace driver_lists_test
}  // namespace
