// The driver's document as the user reads it: the records it names the user's values by, and how
// an output fails (a full disk, memory run out once the document has begun, a library that cannot
// be mapped, a reader that goes away).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver_support.h"

namespace {
namespace driver_output_test {

using driver_support::Lot;
using driver_support::Result;
using driver_support::RunDriver;
using json = nlohmann::json;

const std::string kLibrary = TARVOS_LIBRARY;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::string Label(const std::vector<std::string>& args) {
  std::string label;
  for (const auto& a : args) label += a + " ";
  return label;
}

// The text form's records that no container sent: the user's and the driver's own, whose sender is
// in brackets.
std::vector<std::string> UsersRecords(const std::string& document) {
  std::vector<std::string> out;
  const std::size_t begin = document.find("\nAssignments\n"), end = document.find("\n\nEquations\n");
  if (begin == std::string::npos || end == std::string::npos) return out;
  std::size_t at = begin + 13;
  while (at < end) {
    const std::size_t eol = document.find('\n', at);
    const std::string line = document.substr(at, eol - at);
    if (line.rfind("  (", 0) == 0) out.push_back(line.substr(2));
    at = eol + 1;
  }
  return out;
}

// Each record of the user's names its member by a path that --set takes to it, and a record the
// driver makes shows under the flag that made it; the structure the runtime names leaves none.
TEST(DriverOutput, TheUsersRecordsNameWhatTheUserGaveAsItWasGiven) {
  const std::vector<std::string> stream{"run", "MKALORSTREAM", "--components", "A,B", "--component-option",
                                        "CHEMISTRY=C1", "--component-option", "TRUE-COMP=Yes"};
  const std::vector<std::string> radical{"run", "FREERADICAL", "--components", "M,P,SEG,INI", "--component-option",
                                         "POLYMER=P", "--component-option", "SEGMENTS=SEG", "--component-option",
                                         "POLY-ATT=ZMOM,SFLOW,SMOM"};
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> records;  // in the order shown
  } cases[] = {
      // A structure named by a component option: its name shows on CHEMISTRYNAME, in no record.
      {stream, {"(--components): 0  ComponentList := Default"}},
      // A global of a sub-model, at the sub-model's path, in the user's spelling or not.
      {With(radical, {"--set", "FRM.DISTRIBUTION=On"}),
       {"(--components): 0  ComponentList := Default", "(user): 0  FRM.DISTRIBUTION := On"}},
      {With(radical, {"--set", "frm.distribution=On"}),
       {"(--components): 0  ComponentList := Default", "(user): 0  FRM.DISTRIBUTION := On"}},
      // A global the top container and an element's stream share, at the element's path.
      {{"run", "STRIPPER", "--components", "A,B", "--set", "STAGE(1).T_MAX=9000"},
       {"(--components): 0  ComponentList := Default", "(user): 0  STAGE(1).T_MAX := 9000"}},
      {{"run", "STRIPPER", "--components", "A,B", "--set", "T_MAX=9000"},
       {"(--components): 0  ComponentList := Default", "(user): 0  T_MAX := 9000"}},
      // A structure's member given through a sub-model's reference: one record, at the path given
      // (in the members' own spelling), not where the structure shows.
      {With(stream, {"--set", "ZONE(1).PEFLASH2(1).CHEMISTRYNAME.CHEMSET=2"}),
       {"(--components): 0  ComponentList := Default", "(user): 0  ZONE(1).PEFLASH2(1).CHEMISTRYNAME.CHEMSET := 2"}},
      {With(stream, {"--set", "zone(1).peflash2(1).chemistryname.chemset=2"}),
       {"(--components): 0  ComponentList := Default", "(user): 0  ZONE(1).PEFLASH2(1).CHEMISTRYNAME.CHEMSET := 2"}},
      {With(stream, {"--set", "ZONE(1).CHEMISTRYNAME.CHEMSET=2"}),
       {"(--components): 0  ComponentList := Default", "(user): 0  ZONE(1).CHEMISTRYNAME.CHEMSET := 2"}},
      {{"run", "TUBRX_COOLANT1", "--components", "A,B", "--component-option", "CHEMISTRY=C1", "--component-option",
        "TRUE-COMP=Yes", "--set", "CVALIDPHASES=Liquid-Only", "--set", "PELIQ(1).CHEMISTRYNAME.CHEMSET=1"},
       {"(--components): 0  ComponentList := Default", "(user): 0  CVALIDPHASES := Liquid-Only",
        "(user): 0  PELIQ(1).CHEMISTRYNAME.CHEMSET := 1"}},
      // Through a sub-model's reference to the holder's structure, and through an element's.
      {With(radical, {"--set", "FRM.FR.NINI=2"}), {"(--components): 0  ComponentList := Default", "(user): 0  FRM.FR.NINI := 2"}},
      {With(radical, {"--set", "FR.NINI=2"}), {"(--components): 0  ComponentList := Default", "(user): 0  FR.NINI := 2"}},
      // The list given by options alone, or by its name.
      {{"run", "PSV_SIMPLE", "--component-option", "KBASE=1"}, {"(--component-option): 0  ComponentList := Default"}},
      {{"run", "PSV_SIMPLE", "--component-list", "Default=A,B", "--set", "flux.lower=0"},
       {"(--components): 0  ComponentList := Default", "(user): 0  FLUX.LOWER := 0"}},
      {{"run", "MATERIALSTREAMTWG", "--connect", "IN_F"}, {"(user): 0  IN_F.CONNECTED := true"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> args = With({"--library", kLibrary}, c.args);
    const Result text = RunDriver(args);
    ASSERT_EQ(text.status, 0) << Label(c.args) << text.err;
    EXPECT_EQ(UsersRecords(text.out), c.records) << Label(c.args);
    const Result doc = RunDriver(With(args, {"--json"}));
    ASSERT_EQ(doc.status, 0) << Label(c.args) << doc.err;
    const json parsed = json::parse(doc.out);
    std::vector<std::string> records;
    for (const auto& r : parsed["assignments"]) {
      EXPECT_NE(r["target"], "") << Label(c.args) << r.dump();
      const std::string model = r["model"];
      if (model.front() != '(') continue;
      std::string line = model + ": " + std::to_string(r["n"].get<int>()) + "  " + r["target"].get<std::string>();
      if (r["attribute"] != "VALUE") line += "." + r["attribute"].get<std::string>();
      records.push_back(line + " := " + r["value"].get<std::string>());
    }
    EXPECT_EQ(records, c.records) << Label(c.args);
    // --set takes each user's path to the member the record is of: given again there with another
    // value, it is the same member set twice; with the value a --set gave, the one setting again.
    const bool connects = std::find(c.args.begin(), c.args.end(), "--connect") != c.args.end();
    for (const auto& r : parsed["assignments"]) {
      if (r["model"] != "(user)") continue;
      std::string path = r["target"];
      if (r["attribute"] != "VALUE") path += "." + r["attribute"].get<std::string>();
      const std::string value = r["value"];
      const Result again = RunDriver(With(args, {"--set", path + "=" + value + "0"}));
      EXPECT_EQ(again.status, 2) << Label(c.args) << path;
      const bool same = again.err.find(" is given twice") != std::string::npos ||
                        again.err.find(" sets the same member as ") != std::string::npos;
      EXPECT_TRUE(same) << Label(c.args) << path << "\n" << again.err;
      if (connects) continue;
      const Result one = RunDriver(With(args, {"--set", path + "=" + value}));
      EXPECT_EQ(one.status, 0) << Label(c.args) << path << "\n" << one.err;
      EXPECT_EQ(one.out, text.out) << Label(c.args) << path;
    }
  }
  // The structure's name is on its reference, in both forms.
  const Result text = RunDriver(With({"--library", kLibrary}, stream));
  EXPECT_NE(text.out.find("\n  CHEMISTRYNAME  structref VQ_GLOBALSTRUCTUREREFNAME<VQ_CHEMISTRY>  = Chemistry.C1  "),
            std::string::npos);
}

// A value of the user's (a text parameter's, a structure reference's name, one its holder hands on)
// may hold any character, and the JSON document holds it as given. The text document shows each
// character that would break its line or drive a terminal as the error lines show it, a byte as
// \xNN: the document is the one of the value spelled so, line for line, and ordinary letters
// beyond ASCII stay as they are.
TEST(DriverOutput, AValuesCharactersThatWouldBreakALineShowAsTheErrorLinesShowThem) {
  const struct {
    const char* what;
    std::string raw, shown;
  } characters[] = {
      {"U+2028", "\xe2\x80\xa8", "\\xe2\\x80\\xa8"}, {"U+2029", "\xe2\x80\xa9", "\\xe2\\x80\\xa9"},
      {"U+0085", "\xc2\x85", "\\xc2\\x85"},          {"U+0080", "\xc2\x80", "\\xc2\\x80"},
      {"U+009B", "\xc2\x9b", "\\xc2\\x9b"},          {"U+009F", "\xc2\x9f", "\\xc2\\x9f"},
      {"CR", "\r", "\\x0d"},                         {"LF", "\n", "\\x0a"},
      {"FF", "\f", "\\x0c"},                         {"ESC", "\x1b[31mRED", "\\x1b[31mRED"},
      {"BEL", "\a", "\\x07"},                        {"TAB", "\t", "\\x09"},
      {"US", "\x1f", "\\x1f"},                       {"DEL", "\x7f", "\\x7f"},
      {"U+00E9", "\xc3\xa9", "\xc3\xa9"},            {"U+00A0", "\xc2\xa0", "\xc2\xa0"},
      {"U+3000", "\xe3\x80\x80", "\xe3\x80\x80"},
  };
  const std::vector<std::string> reactor{"run", "REACTORBASE2", "--components", "A,B"};
  const std::vector<std::string> plug{"run", "POLPLUG", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW,ZMOM"};
  const struct {
    std::vector<std::string> args;
    std::string member;  // a top member: the text parameter, or the structure reference
    std::size_t lines;   // the lines of the document that show the value: its member's and records
  } paths[] = {
      {reactor, "BLOCKVERSION", 2},
      // The reactor names its chemistry by it: statement 138's record shows it too, and the reference.
      {reactor, "CHEMID", 4},
      {reactor, "CHEMISTRYNAME", 2},
      // A structure's name that the adaptor hands on: its sub-models' references and their records.
      {plug, "OPENFR", 6},
  };
  std::vector<std::vector<std::string>> runs;
  for (const auto& p : paths)
    for (const auto& c : characters) {
      const std::vector<std::string> args = With({"--library", kLibrary}, p.args);
      runs.push_back(With(args, {"--set", p.member + "=X" + c.raw + "Y"}));
      runs.push_back(With(args, {"--set", p.member + "=X" + c.shown + "Y"}));
      runs.push_back(With(args, {"--set", p.member + "=X" + c.raw + "Y", "--json"}));
    }
  const std::vector<Result> results = driver_support::RunAll(runs);
  std::size_t at = 0;
  for (const auto& p : paths)
    for (const auto& c : characters) {
      const std::string label = p.member + " with " + c.what;
      const Result& raw = results[at++];
      const Result& shown = results[at++];
      const Result& doc = results[at++];
      ASSERT_EQ(raw.status, 0) << label << "\n" << raw.err;
      ASSERT_EQ(shown.status, 0) << label << "\n" << shown.err;
      EXPECT_EQ(raw.out, shown.out) << label;
      // Line by line: the first, the container's identity, holds its tab; no other line holds a
      // control character, and the value shows whole where its member and records show it.
      std::istringstream lines(raw.out);
      std::size_t showing = 0, number = 0;
      for (std::string line; std::getline(lines, line); ++number) {
        const bool control = std::any_of(line.begin(), line.end(),
                                         [](char b) { return static_cast<unsigned char>(b) < 0x20 || b == 0x7f; });
        EXPECT_TRUE(!control || (number == 0 && line.find('\t') != std::string::npos)) << label << ": " << line;
        showing += line.find("X" + c.shown + "Y") != std::string::npos;
      }
      EXPECT_EQ(showing, p.lines) << label;
      ASSERT_EQ(doc.status, 0) << label << "\n" << doc.err;
      const json parsed = json::parse(doc.out);
      const auto member = std::find_if(parsed["members"].begin(), parsed["members"].end(),
                                       [&](const json& m) { return m["name"] == p.member; });
      ASSERT_NE(member, parsed["members"].end()) << label;
      EXPECT_EQ((*member)["value"], "X" + c.raw + "Y") << label;
      std::size_t records = 0;
      for (const auto& r : parsed["assignments"])
        if (r["model"] == "(user)" && r["target"] == p.member) {
          EXPECT_EQ(r["value"], "X" + c.raw + "Y") << label;
          ++records;
        }
      EXPECT_EQ(records, 1u) << label;
    }
}

#ifndef __SANITIZE_ADDRESS__
// One run of a search over address-space limits: below what the run needs, in it, above it.
enum class Met { Below, Sought, Above };

// The smallest window of limits the search tells apart: a page's worth is all a limit can move.
constexpr rlim_t kFinest = 4096;

// Bisects the limits between one the driver cannot start under and one it runs under until a
// run is the one sought; every run on the way is judged as it is met.
template <class Judge>
Result SearchLimit(const std::vector<std::string>& args, Judge judge) {
  rlim_t below = 0, above = rlim_t{1} << 30;
  Lot lot;
  while (above - below > kFinest) {
    lot.addressSpace = below + (above - below) / 2;
    Result r = RunDriver(args, "", lot);
    const Met met = judge(r);
    if (met == Met::Sought) return r;
    (met == Met::Below ? below : above) = lot.addressSpace;
  }
  ADD_FAILURE() << Label(args) << ": no limit gave the run sought, " << below << " to " << above << " bytes";
  return Result{-1, "", ""};
}

// Memory that runs out once the document has begun ends the output, exit 1, with the part of the
// document written so far; before it, the run's status stands and nothing is on stdout.
TEST(DriverOutput, MemoryRunOutOnceTheDocumentHasBegunIsAnIncompleteOutput) {
  const std::vector<std::vector<std::string>> runs{
      {"run", "POWERLAW", "--components", "A,B", "--set", "NR=2000"},
      {"run", "STRIPPER", "--components", "A,B", "--set", "NSTAGE=100", "--json"},
  };
  for (const auto& run : runs) {
    const std::vector<std::string> args = With({"--library", kLibrary}, run);
    const Result whole = RunDriver(args);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const Result part = SearchLimit(args, [&](const Result& r) {
      if (r.status == 0) {
        EXPECT_TRUE(r.out == whole.out) << Label(run) << r.out.size() << " bytes, not the document's " << whole.out.size();
        return Met::Above;
      }
      if (r.status == 1) return Met::Sought;
      // Too little to start, to load the library, or to make the run: no document at all.
      EXPECT_TRUE(r.status == 2 || r.status == 3 || r.status == 127) << Label(run) << r.status << " " << r.err;
      EXPECT_TRUE(r.out.empty()) << Label(run) << r.out.size() << " bytes on stdout; " << r.err;
      return Met::Below;
    });
    EXPECT_EQ(part.err, "tarvos: the output is incomplete: out of memory\n") << Label(run);
    EXPECT_FALSE(part.out.empty()) << Label(run);
    EXPECT_LT(part.out.size(), whole.out.size()) << Label(run);
    EXPECT_TRUE(whole.out.compare(0, part.out.size(), part.out) == 0) << Label(run) << ": not the document's start";
  }
}

// A run that fails gives no warning: one that runs out of memory before its document, with an
// option no model reads, says only that.
TEST(DriverOutput, ARunThatRunsOutOfMemoryGivesNoWarning) {
  const std::vector<std::string> args{"--library", kLibrary, "run", "STRIPPER", "--components", "A,B",
                                      "--set", "NSTAGE=300", "--component-option", "X=1"};
  const std::string warning =
      "tarvos: warning: no model of this run reads the component option X; they read no component option\n";
  const Result failed = SearchLimit(args, [&](const Result& r) {
    EXPECT_EQ(r.signal, 0) << r.err;
    if (r.status == 0 || r.status == 1) {
      EXPECT_EQ(r.err, r.status == 0 ? warning : "tarvos: the output is incomplete: out of memory\n");
      return Met::Above;
    }
    if (r.status == 3 && r.err == "tarvos: out of memory\n") return Met::Sought;
    EXPECT_EQ(r.err.find("warning"), std::string::npos) << r.err;
    return Met::Below;  // too little to start the driver or to load the library
  });
  EXPECT_TRUE(failed.out.empty());
}

// A library that is there but cannot be mapped is a run that could not be set up; a path to no
// library, under the same limit or none, is the user's.
TEST(DriverOutput, ALibraryThatCannotBeMappedCouldNotBeSetUp) {
  const std::vector<std::string> args{"--library", kLibrary, "run", "PSV_SIMPLE"};
  const Result unmapped = SearchLimit(args, [&](const Result& r) {
    if (r.status == 0 || r.status == 1) return Met::Above;  // 1: the library loaded, the document did not fit
    if (r.status == 127) return Met::Below;                 // the driver itself could not start
    EXPECT_TRUE(r.out.empty()) << r.out.size() << " bytes on stdout; " << r.err;
    if (r.err.rfind("tarvos: cannot load " + kLibrary, 0) == 0) return Met::Sought;
    EXPECT_EQ(r.status, 3) << r.err;  // the library loaded, the run did not fit
    return Met::Above;
  });
  EXPECT_EQ(unmapped.status, 3) << unmapped.err;
  EXPECT_EQ(std::count(unmapped.err.begin(), unmapped.err.end(), '\n'), 1) << unmapped.err;

  const std::string text = ::testing::TempDir() + "tarvos_not_a_library_" + std::to_string(getpid()) + ".so";
  std::ofstream(text) << "not a shared object\n";
  for (const std::string& path : {std::string("/nonexistent/lib.so"), text}) {
    const Result r = RunDriver({"--library", path, "run", "PSV_SIMPLE"});
    EXPECT_EQ(r.status, 2) << path << "\n" << r.err;
    EXPECT_EQ(r.err.rfind("tarvos: cannot load " + path + ": ", 0), 0u) << r.err;
    // The user named the library: the line need not say how to name one.
    EXPECT_EQ(r.err.find("--library"), std::string::npos) << r.err;
  }
  std::remove(text.c_str());
}
#endif

// A write that fails says why, whichever printer's write it was.
TEST(DriverOutput, AWriteThatFailsSaysWhy) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const std::string line = std::string("tarvos: cannot write the output: ") + std::strerror(ENOSPC) + "\n";
  const std::vector<std::vector<std::string>> runs{
      {"list"},
      {"run", "PSV_SIMPLE"},
      {"run", "PSV_SIMPLE", "--json"},
      {"run", "STRIPPER", "--components", "A,B", "--json"},  // past the JSON writer's first flush
      {"run", "STRIPPER", "--components", "A,B"},
  };
  for (const auto& run : runs) {
    const Result r = RunDriver(With({"--library", kLibrary}, run), "/dev/full");
    EXPECT_EQ(r.status, 1) << Label(run);
    EXPECT_EQ(r.err, line) << Label(run);
  }
}

// A file size limit is an output that fails as a full disk does, not a signal; and a run whose
// output fails gives no warning.
TEST(DriverOutput, AFileSizeLimitIsAnOutputThatFails) {
  const std::string stem = ::testing::TempDir() + "tarvos_fsize_" + std::to_string(getpid());
  const std::string command = "ulimit -f 10; exec " + std::string(TARVOS_DRIVER) + " --library " + kLibrary +
                              " run STAGE --components C0,C1,C2,C3,C4,C5,C6,C7,C8,C9 >" + stem + ".out 2>" + stem +
                              ".err";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(driver_support::Slurp(stem + ".err"), std::string("tarvos: cannot write the output: ") + std::strerror(EFBIG) + "\n");
  std::remove((stem + ".out").c_str());
  std::remove((stem + ".err").c_str());

  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const Result full = RunDriver({"--library", kLibrary, "run", "PSV_SIMPLE", "--component-option", "X=1"}, "/dev/full");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, std::string("tarvos: cannot write the output: ") + std::strerror(ENOSPC) + "\n");
}

// A reader that goes away ends the driver as it ends any writer to a pipe: by SIGPIPE, unsaid.
TEST(DriverOutput, AClosedPipeEndsTheDriverBySigpipe) {
  Lot closed;
  closed.closedPipe = true;
  // The README's own example among them: `tarvos run STRIPPER --components A,B | head -c 100`.
  const std::vector<std::vector<std::string>> runs = {{"PSV_SIMPLE"}, {"STRIPPER", "--components", "A,B"}};
  for (const auto& run : runs)
    for (const bool asJson : {false, true}) {
      std::vector<std::string> args{"--library", kLibrary, "run"};
      args.insert(args.end(), run.begin(), run.end());
      if (asJson) args.push_back("--json");
      const Result r = RunDriver(args, "", closed);
      EXPECT_EQ(r.signal, SIGPIPE) << run[0] << " " << asJson << " " << r.status << " " << r.err;
      EXPECT_EQ(r.err, "") << run[0] << " " << asJson;
    }
}

}  // namespace driver_output_test
}  // namespace
