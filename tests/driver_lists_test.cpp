// The driver on component lists and structure names: what a sub-model, a structure's stand-in and
// a container run alone take of the list, and the name a structure reference holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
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
      // The structure's stand-in counts the sites the list gives, as the model does (which knows the
      // site attributes of the selection, and no others).
      {"ZIEGLERNATTA4 --components M,P,SEG,CAT --component-option POLYMER=P --component-option SEGMENTS=SEG "
       "--component-option POLY-ATT=SZMOM,SSFLOW,SSMOM,LSSFLOW "
       "--component-option SITES=2",
       {{53, "NSITES", "2"}, {45, "ZN.NSITES", "2"}}},
      // The least selection its sites build with: the site attributes its equations always address.
      {"ZIEGLERNATTA4 --components M,P,SEG,CAT --component-option POLYMER=P --component-option SEGMENTS=SEG "
       "--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW --component-option SITES=2",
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

// An equation as a comparison reads it: model, name and suffix, then its tokens, each variable by
// its path.
using Equation = std::vector<std::string>;
using Renames = std::vector<std::pair<std::string, std::string>>;

// The equations of the sub-model at paths[0] and of those it holds, with the first of `paths` (the
// sub-model's and its holders' within the run, each ending in a dot) that a path starts with taken
// off it; a variable of the holder reads by the name the sub-model gives it (`renames`, the
// holder's leading name to the sub-model's). With no paths, every equation as it is.
std::vector<Equation> EquationsOf(const nlohmann::json& doc, const std::vector<std::string>& paths,
                                  const Renames& renames) {
  const auto strip = [&](std::string path) {
    for (const std::string& p : paths)
      if (path.rfind(p, 0) == 0) return path.substr(p.size());
    const std::size_t end = path.find_first_of(".(");
    for (const auto& [holder, own] : renames)
      if (path.substr(0, end) == holder) return own + path.substr(holder.size());
    return path;
  };
  std::vector<Equation> out;
  for (const auto& e : doc["equations"]) {
    std::string model = e["model"];
    if (!paths.empty()) {
      if (model + "." != paths[0] && model.rfind(paths[0], 0) != 0) continue;
      model = model + "." == paths[0] ? "" : model.substr(paths[0].size());
    }
    Equation q{model, e["name"], e["suffix"].dump()};
    for (const auto& t : e["tokens"]) q.push_back(t.contains("var") ? strip(t["var"]) : t.dump());
    out.push_back(q);
  }
  return out;
}

// The settings of a free-radical structure at `at`: one monomer with its segment, an initiator and
// four reactions.
std::string FreeRadicalSettings(const std::string& at) {
  std::string s = " --set " + at + ".NMON=1";
  for (const char* set : {"MONOMER(1)=M1", "SEGMON(M1)=SEG1", "INITIATOR(1)=INI", "REACTION(CHAIN-INI)=Yes",
                          "REACTION(PROPAGATION)=Yes", "REACTION(TERM-COMB)=Yes", "REACTION(INIT-DEC)=Yes"})
    s += " --set '" + at + "." + set + "'";
  return s;
}
// The same of a Ziegler-Natta structure: one catalyst and one monomer with its segment.
std::string ZieglerNattaSettings(const std::string& at) {
  return " --set " + at + ".NCAT=1 --set '" + at + ".CATALYST(1)=C1' --set " + at + ".NMON=1 --set '" + at +
         ".MONOMER(1)=M1' --set '" + at + ".SEGMON(M1)=SEG1'";
}

// Every polymer mechanism and kinetics run alone, given by its list what its holder gives it,
// builds the equations it builds held, token for token.
TEST(DriverLists, APolymerContainerAloneBuildsWhatItBuildsHeld) {
  struct Held {
    std::string holder;
    std::vector<std::string> paths;
    std::string alone;
    Renames renames;
  };
  const std::string fr = " --components M1,INI,POL,SEG1 --component-option POLYMER=POL --component-option "
                         "SEGMENTS=SEG1 --component-option POLY-ATT=ZMOM,SFLOW,SMOM";
  const std::string plugFr = fr + " --set POLMETHOD=Equation --set POLKINETICS=Free-Radical" + FreeRadicalSettings("OPENFR");
  // The Ziegler-Natta kinetics' least selection, with catalyst attributes of both catalyst sets.
  const std::string zn = " --components M1,POL,SEG1,C1 --component-option POLYMER=POL --component-option "
                         "SEGMENTS=SEG1 --component-option CATALYST=C1 --component-option "
                         "POLY-ATT=LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM --component-option CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW";
  const std::string plugZn = " --set 'POLKINETICS=Zeigler Natta' --set POLMETHOD=Equation" + ZieglerNattaSettings("OPENZN");
  // The reactor's VCM fixture; alone, its kinetics are given by hand the sets the reactor forms
  // from its roles and its kinetics' reaction switches.
  const std::string pvc = " --components VCM,H2O,PVC,SEG,INI --component-option POLYMER=PVC --component-option "
                          "SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM";
  const std::string reactor = "PVC" + pvc +
                              " --component-list Water=H2O --set 'MONOMER(1)=VCM' --set 'INITIATOR(1)=INI' --set "
                              "'SEGMON(VCM)=SEG' --set 'FR_M(1).REACTION(TERM-COMB)=Yes' --set "
                              "'FR_M(1).REACTION(CHAIN-INI)=Yes' --set 'FR_P(1).REACTION(CHAIN-INI)=Yes'";
  const std::string roles = pvc + " --set MONSET=VCM --set INISET=INI --set 'SEGMON(VCM)=SEG' --set 'REACTION(CHAIN-INI)=Yes'";
  const Renames liquid{{"X1", "X"}, {"RHOL1", "RHOL"}, {"MWC", "MWS"}};
  for (const Held& c : {
           Held{"FREERADICAL" + fr + FreeRadicalSettings("FR"), {"FRM."}, "FRMECH" + fr + FreeRadicalSettings("FR"), {}},
           Held{"FREERADICAL2" + fr + FreeRadicalSettings("FR"), {"FRM."}, "FRMECH2" + fr + FreeRadicalSettings("FR"), {}},
           Held{"POLPLUG" + plugFr, {"FR(1)."}, "FREERADICAL" + fr + FreeRadicalSettings("FR"), {{"OPENFR", "FR"}}},
           Held{"POLPLUGPDE" + plugFr, {"FR(1)."}, "FREERADICAL2" + fr + FreeRadicalSettings("FR"), {{"OPENFR", "FR"}}},
           Held{"POLPLUG" + zn + " --component-option SITES=1" + plugZn, {"ZN(1)."},
                "ZIEGLERNATTA4" + zn + " --component-option SITES=1" + ZieglerNattaSettings("ZN"), {{"OPENZN", "ZN"}}},
           Held{"POLPLUGPDE" + zn + " --component-option SITES=2" + plugZn, {"ZN(1)."},
                "ZIEGLERNATTA4" + zn + " --component-option SITES=2" + ZieglerNattaSettings("ZN"), {{"OPENZN", "ZN"}}},
           Held{reactor, {"FR_M(1)."}, "PVC_FREERADICAL" + roles + " --set 'REACTION(TERM-COMB)=Yes'", liquid},
           Held{reactor, {"FR_P(1)."}, "PVC_FREERADICAL" + roles, {{"XP", "X"}, {"RHOLP", "RHOL"}, {"MWC", "MWS"}}},
           Held{reactor, {"FR_M(1).FRM.", "FR_M(1)."},
                "PVC_FRMECH" + roles + " --set 'REACTION(TERM-COMB)=Yes' --set CISET=CI --set TCSET=TC", liquid},
       }) {
    Result held = Drive(c.holder + " --json"), alone = Drive(c.alone + " --json");
    EXPECT_EQ(held.status, 0) << c.holder << "\n" << held.err;
    EXPECT_EQ(alone.status, 0) << c.alone << "\n" << alone.err;
    if (held.status != 0 || alone.status != 0) continue;
    const std::vector<Equation> want = EquationsOf(nlohmann::json::parse(held.out), c.paths, c.renames);
    EXPECT_FALSE(want.empty()) << c.holder;
    EXPECT_EQ(EquationsOf(nlohmann::json::parse(alone.out), {}, {}), want) << c.alone;
  }
}

// Run alone, the plug-flow adaptor splits the selections as its kinetics do: a segment attribute
// is a segment rate of the procedure, a scalar one a scalar rate, and a catalyst attribute of the
// site set only leaves no catalyst attribute, which calls the procedure without them.
TEST(DriverLists, APlugFlowAdaptorAloneSplitsTheSelectedAttributes) {
  const std::string procedure = " --components A,B,S1 --set POLMETHOD=Procedure --set POLKINETICS=Free-Radical "
                                "--component-option POLYMER=B --component-option SEGMENTS=S1 --component-option "
                                "POLY-ATT=ZMOM,SFLOW";
  struct Call {
    std::string args;
    std::string name;
    std::vector<std::string> outputs;  // the first variable of each equation of that name
  };
  for (const char* adaptor : {"POLPLUG", "POLPLUGPDE"}) {
    for (const Call& c : {
             Call{procedure, "VQ_Eqn2", {"RI(A)", "RI(B)", "RI(S1)", "RSCALAR(ZMOM)", "RSEG(S1,SFLOW)"}},
             Call{procedure + " --component-option CATA-ATT=CVSFLOW --component-option SITES=2", "VQ_Eqn4",
                  {"RI(A)", "RI(B)", "RI(S1)", "RCATSITE(1,CVSFLOW)", "RCATSITE(2,CVSFLOW)"}},
         }) {
      const std::string args = adaptor + c.args;
      Result r = Drive(args + " --json");
      ASSERT_EQ(r.status, 0) << args << "\n" << r.err;
      const nlohmann::json doc = nlohmann::json::parse(r.out);
      std::vector<std::string> outputs;
      for (const auto& e : doc["equations"])
        if (e["name"] == c.name) outputs.push_back(e["tokens"][1].value("var", "?"));
      EXPECT_EQ(outputs, c.outputs) << args;
    }
  }
}

// The elements of a member array by name, in order: the container's own, or a handle's default
// object.
std::vector<std::string> ElementsOf(const nlohmann::json& doc, const std::string& name) {
  for (const auto& m : doc["members"]) {
    if (m["name"] != name) continue;
    const nlohmann::json* array = &m;
    if (m["kind"] == "external") {
      if (!m.contains("members") || m["members"].empty()) return {"(no default object)"};
      array = &m["members"][0];
    }
    std::vector<std::string> out;
    if (array->contains("elements"))
      for (const auto& e : (*array)["elements"]) out.push_back(e["name"]);
    return out;
  }
  return {"(no member " + name + ")"};
}

// Run alone, the free-radical mechanisms and kinetics shape the attribute arrays their holders
// give as the plug-flow adaptor shapes its own: the scalar part of the selection, and the segments
// by its segment part; a user's sets reshape them.
TEST(DriverLists, AFreeRadicalSubModelAloneShapesItsAttributesAsItsHolder) {
  const std::string list = " --components M1,INI,POL,SEG1 --component-option POLYMER=POL --component-option "
                           "SEGMENTS=SEG1 --component-option POLY-ATT=ZMOM,SFLOW,SMOM";
  const std::vector<std::string> scalars{"(ZMOM)", "(SMOM)"}, segments{"(SEG1,SFLOW)"};
  struct Shaped {
    std::string args;
    std::vector<std::string> scalar, segment;
  };
  for (const Shaped& c : {
           // The holders, as the others are shaped.
           Shaped{"POLPLUG" + list, scalars, segments},
           Shaped{"POLPLUGPDE" + list, scalars, segments},
           Shaped{"FRMECH" + list, scalars, segments},
           Shaped{"FRMECH2" + list, scalars, segments},
           Shaped{"FREERADICAL" + list, scalars, segments},
           Shaped{"FREERADICAL2" + list, scalars, segments},
           Shaped{"FRMECH" + list + " --set POLYATTSEL=ZMOM,SFLOW,LSMOM", {"(ZMOM)", "(LSMOM)"}, segments},
           Shaped{"FREERADICAL" + list + " --set ATTS=ZMOM,SMOM,LSMOM --set SEGATTS=SFLOW,LSFLOW",
                  {"(ZMOM)", "(SMOM)", "(LSMOM)"}, {"(SEG1,SFLOW)", "(SEG1,LSFLOW)"}},
       }) {
    Result r = Drive(c.args + " --json");
    ASSERT_EQ(r.status, 0) << c.args << "\n" << r.err;
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    for (const auto& [array, want] : {std::pair{"POLSCALAR", c.scalar}, std::pair{"RSCALAR", c.scalar},
                                      std::pair{"POLSEG", c.segment}, std::pair{"RSEG", c.segment}}) {
      std::vector<std::string> named;
      for (const std::string& index : want) named.push_back(array + index);
      EXPECT_EQ(ElementsOf(doc, array), named) << c.args;
    }
  }
  // The kinetics' handles hold the sets the adaptor forms from the list.
  Result r = Drive("FREERADICAL" + list + " --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  for (const auto& [set, value] : {std::pair{"ATTS", "ZMOM,SMOM"}, std::pair{"SEGATTS", "SFLOW"}, std::pair{"SEGMENTS", "SEG1"}}) {
    const nlohmann::json* record = Record(doc, 0, set);
    ASSERT_NE(record, nullptr) << set;
    EXPECT_EQ(*record, value) << set;
  }
}

// Run alone, the plug-flow adaptors' reaction list holds one text for each member of the reaction
// set, as a holder gives it: the user sets them, and the procedure call passes them.
TEST(DriverLists, APlugFlowAdaptorAloneListsAReactionForEachOfItsSet) {
  const std::string procedure = " --components A,B,S1 --set POLMETHOD=Procedure --set POLKINETICS=Free-Radical "
                                "--component-option POLYMER=B --component-option SEGMENTS=S1 --component-option "
                                "POLY-ATT=ZMOM,SFLOW --set REACTIONSET=1,2";
  for (const std::string adaptor : {"POLPLUG", "POLPLUGPDE"}) {
    Result r = Drive(adaptor + procedure + " --set 'REACTIONS(1)=R1' --json");
    ASSERT_EQ(r.status, 0) << adaptor << "\n" << r.err;
    const nlohmann::json doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(ElementsOf(doc, "REACTIONS"), (std::vector<std::string>{"REACTIONS(1)", "REACTIONS(2)"})) << adaptor;
    for (const auto& m : doc["members"])
      if (m["name"] == "REACTIONS") {
        EXPECT_EQ(m["members"][0]["elements"][0]["value"], "R1") << adaptor;
      }
    std::vector<std::string> inputs;
    for (const auto& e : doc["equations"])
      if (e["name"] == "VQ_Eqn2" && e.contains("inputs"))
        for (const auto& i : e["inputs"]) inputs.push_back(i);
    ASSERT_GE(inputs.size(), 2u) << adaptor;
    EXPECT_EQ(std::vector<std::string>(inputs.end() - 2, inputs.end()),
              (std::vector<std::string>{"REACTIONS(1)", "REACTIONS(2)"}))
        << adaptor;
    // An index the reaction set does not hold is no element of the list.
    Result past = Drive(adaptor + procedure + " --set 'REACTIONS(3)=R3'");
    EXPECT_EQ(past.status, 2) << adaptor;
    EXPECT_EQ(past.err.rfind("tarvos: no such element: REACTIONS(3)", 0), 0u) << past.err;
  }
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

// A member of an option that the run's models read for the attributes they know in it, given
// where none of them knows it, is said as an unread option is: a warning after the document of a
// run that is made, the first error line of one that fails, with the nearest member known. Each
// model knows its own: a site attribute is the adaptor's and no mechanism's, a catalyst's none of
// "POLY-ATT"'s; an option read whole ("SEGMENTS") is read in every member.
TEST(DriverLists, AnOptionsMemberNoModelKnowsIsSaidWithTheNearestKnown) {
  const std::string known = "they read CIS-FLOW, FRAGFLOW, HTHFLOW, LCB, LEFLOW, LSFLOW, LSMOM, SCB, SFLOW, SMOM, "
                            "TDBFLOW, TMOM and 3 more";
  const struct {
    std::string args;
    int status;
    std::string first;  // the first line of stderr, "" for none
  } cases[] = {
      {"FRMECH --components A,B --component-option POLY-ATT=SFLOW,ZMOM,BOGUS", 0,
       "tarvos: warning: no model of this run reads the value BOGUS of the component option POLY-ATT; " + known},
      {"FRMECH --components A,B --component-option POLY-ATT=SFLOW,ZMOM,ZMOMX,SFLOWW", 0,
       "tarvos: warning: no model of this run reads the values ZMOMX, SFLOWW of the component option POLY-ATT; " + known +
           "; the nearest names are ZMOM for ZMOMX, SFLOW for SFLOWW"},
      {"FRMECH --components A,B --component-option POLY-ATT=SFLOW,ZMOM,SZMOM", 0,
       "tarvos: warning: no model of this run reads the value SZMOM of the component option POLY-ATT; " + known +
           "; the nearest name is SMOM"},
      {"FRMECH --components A,B --component-option POLY-ATT=SFLOW,ZMOOM", 3,
       "tarvos: no model of this run reads the value ZMOOM of the component option POLY-ATT; " + known +
           "; the nearest name is ZMOM"},
      {"POLPLUG --components A,B --component-option POLY-ATT=SFLOW,ZMOM,SZMOM", 0, ""},
      {"POLPLUG --components A,B --component-option POLY-ATT=SFLOW,ZMOM --component-option CATA-ATT=CPSFLOW,CPSFLOX", 0,
       "tarvos: warning: no model of this run reads the value CPSFLOX of the component option CATA-ATT; they read "
       "CDSFLOW, CIONFLOW, CISFLOW, CPSFLOW, CVSFLOW, P0FLOW, PT0FLOW; the nearest name is CPSFLOW"},
      {"POLPLUG --components A,B --component-option POLY-ATT=SFLOW,ZMOM,CPSFLOW", 0,
       "tarvos: warning: no model of this run reads the value CPSFLOW of the component option POLY-ATT; they read "
       "ASEFLOW, ASSFLOW, ASSMOM, ASTMOM, CIS-FLOW, DSEFLOW, DSSFLOW, DSSMOM, DSTMOM, FRAGFLOW, HTHFLOW, LCB and 22 "
       "more; the nearest name is ASSFLOW"},
      {"FRMECH --components A,B --component-option POLY-ATT=SFLOW,ZMOM --component-option SEGMENTS=SEG,BOGUS", 0, ""},
  };
  for (const auto& c : cases) {
    const Result r = Drive(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.first) << c.args;
    // A warning leaves the run as it is: the document whole, the line after it and alone.
    if (c.status == 0) {
      EXPECT_NE(r.out.find("Counts: "), std::string::npos) << c.args;
      EXPECT_EQ(r.err, c.first.empty() ? "" : c.first + "\n") << c.args;
    }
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
                   3, "tarvos: FRMECH: the equations need RSEG(\"\",SFLOW), which does not exist: no segment is named for B: it "
                   "needs one of the segments named as B's (FR.SEGMON(B)=SA)\n"},
           // One structure a name: one member given by two paths, and a name held as two classes.
           Refused{"PSV_BASE --components A,B --component-option CHEMISTRY=C1 --component-option TRUE-COMP=Yes "
                   "--set VALIDPHASES=Vapor-Liquid --set CHEMISTRYNAME.CHEMSET=1 --set 'PEFLASH2(1).CHEMISTRYNAME.CHEMSET=2'",
                   2, "tarvos: --set PEFLASH2(1).CHEMISTRYNAME.CHEMSET sets the same member as --set CHEMISTRYNAME.CHEMSET\n"},
           Refused{"POLPLUG --components A,B --set OPENZN=X --set OPENFR=x", 2,
                   "tarvos: --set OPENFR: structure reference OPENFR names x, a ZNGLOBAL structure, but it takes a "
                   "FRGLOBAL structure\n"},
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
      EXPECT_EQ(a.err, b.err) << named;  // a list no model reads is said of both
      EXPECT_EQ(a.out, b.out) << named << form;
    }
  }
  const Result vap = Drive("PSV_VAP --component-list Default=C");
  EXPECT_NE(vap.out.find("Y(C)"), std::string::npos) << vap.out;
}

// Tens of thousands of named lists and options cost a linear time, the one given twice among
// them found all the same (each flag once scanned all before it: 50,000 lists took 4.8 s). Four
// times the flags cost some three to four times as much; a scan of all before each, sixteen.
TEST(DriverLists, ManyListsAndOptionsStayCheap) {
  // Each flag one argument, so that the list stays within what the system passes to a process;
  // an option for each eight lists.
  auto flags = [](int lists) {
    std::vector<std::string> args{"--library", TARVOS_LIBRARY, "run", "PSV_VAP", "--components", "A"};
    for (int k = 1; k <= lists; ++k) args.push_back("--component-list=L" + std::to_string(k) + "=A");
    for (int k = 1; k <= lists / 8; ++k) args.push_back("--component-option=O" + std::to_string(k) + "=A");
    return args;
  };
  // The run that goes through, and each refused for its last list or option given again, at both
  // sizes: the processor time of each, the cheapest of two in turns.
  const int small = 10000, large = 4 * small;
  std::vector<std::vector<std::string>> all;
  for (const int lists : {small, large}) {
    const std::vector<std::string> args = flags(lists);
    all.push_back(args);
    const std::string list = "l" + std::to_string(lists), option = "o" + std::to_string(lists / 8);
    for (const auto& [flag, name] : {std::pair{"--component-list", list}, std::pair{"--component-option", option}}) {
      all.push_back(args);
      all.back().insert(all.back().end(), {flag, name + "=B"});
    }
  }
  // Each kind of run at four times the flags within eight times the processor time.
  auto linear = [](const std::vector<driver_support::Result>& r, std::size_t kind) {
    return r[kind + 3].cpuSeconds / r[kind].cpuSeconds < 8.0;
  };
  const std::vector<driver_support::Result> runs = driver_support::CheapestInTurns(
      all, 2, [&](const std::vector<driver_support::Result>& r) { return linear(r, 0) && linear(r, 1) && linear(r, 2); },
      "/dev/null");
  std::vector<double> few, many;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const driver_support::Result& r = runs[k];
    (k < 3 ? few : many).push_back(r.cpuSeconds);
    const int lists = k < 3 ? small : large;
    if (k % 3 == 0) {
      EXPECT_EQ(r.status, 0) << lists << ": " << r.err;
      continue;
    }
    const char* flag = k % 3 == 1 ? "--component-list" : "--component-option";
    const std::string name = k % 3 == 1 ? "l" + std::to_string(lists) : "o" + std::to_string(lists / 8);
    EXPECT_EQ(r.status, 2) << flag;
    EXPECT_EQ(r.err, "tarvos: " + std::string(flag) + " " + name + " is given twice\n");
  }
  const char* const kinds[] = {"the run", "a list given twice", "an option given twice"};
  for (std::size_t k = 0; k < few.size(); ++k)
    EXPECT_TRUE(linear(runs, k)) << kinds[k] << ": " << few[k] << " s for " << small << " lists, " << many[k]
                                     << " s for " << large;
}

}  // namespace driver_lists_test
}  // namespace
