// The README's commands, run as it writes them, against what it says of each: their exit status, a
// line they print, a figure within its tolerance. Each row's texts must stand in README.md as they
// are here, and each command of the README must have its row, so that neither changes alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver_support.h"

namespace {
namespace readme_test {

using driver_support::kSanitized;
// The README's figures of time and memory are a Release build's, and hold in any optimised build
// (RelWithDebInfo too): a build without the optimiser (Debug) or under the sanitizers spends its
// time elsewhere. The build says which it is, since the tests' own code compiles unoptimised in
// every build.
#ifdef TARVOS_FIGURES_BUILD
constexpr bool kFiguresHold = true;
#else
// With false here, the row test still checks that README.md holds each row's texts and command,
// then skips a row that carries a peak or a time before running it. Rows that have just a line
// count or a document size run in every build, since those do not depend on the optimiser.
constexpr bool kFiguresHold = false;
#endif

// The README's figures of time and memory were taken on an idle machine. A peak is the allocator's
// and moves little with the load; processor time moves with it (a shared core, a cold cache), and
// moves two runs of one test alike: a time is checked only against the figure of another command
// the README times, run in the same test, their ratio within a factor of the figures' ratio.
constexpr double kPeakTolerance = 0.15;
// The measured ratio may lie strictly between half and twice the written one. STRIPPER with 18,000
// components is written as 0.8 s against 4 s, a ratio of 0.2, so a measured ratio between 0.1 and
// 0.4 passes, whatever the two times are in themselves.
constexpr double kRatioTolerance = 2.0;
// A document's size moves with what it shows; a figure in whole KB or MB holds within this.
constexpr double kSizeTolerance = 0.03;

// One README claim and what must come of it. At least one of command and run has to be set,
// because the code that runs and names a row takes whichever is there. The char pointers are
// borrowed, from literals or from the constant strings below, which live as long as the program.
// Rows are written with designated initialisers, which C++ accepts only in the order of
// declaration, so moving a field here means reordering the rows that use it. Zero, null or empty
// in an expectation other than status means it is not checked.
struct Row {
  // As the README writes it, white space folded; null where the README quotes what a command
  // prints and gives no command, and the row runs one of its own.
  const char* command;
  // What is run, where the README's command is a notation (`C1,...,C10`), a variant it describes
  // ("with ... it builds") or none; else the command itself. Both begin with "tarvos ".
  const char* run = nullptr;
  // Both sides are folded before the search, so a newline in one of these texts matches any run of
  // white space in the README, and a rewrapped paragraph does not break a row. An empty list
  // leaves just the command to be looked for.
  std::vector<const char*> says;  // what the README says of it, each verbatim in README.md
  // Compared for every row that runs, so a row that leaves it out asserts that the command
  // succeeds.
  int status = 0;
  // Each is sought as a substring of a single line, so a text cannot span two lines of output.
  // Order is not checked, nor which of the two streams held the line, and two texts may be found
  // in the same line.
  std::vector<const char*> lines;        // each within a line of stdout or stderr
  // Searched over the same lines as the texts above. It belongs on rows whose document is below
  // the 8 MB that RunCommand reads back, since a larger document is not searched.
  std::vector<const char*> absent = {};  // in no line
  // Written as the bare index, "5" for instance. Checked adds the two spaces on either side that
  // an equation's line has, and wants exactly two such lines.
  std::vector<const char*> twice = {};   // equation indices listed twice (a conditional's two blocks)
  // Counted in stdout alone, so a warning on stderr does not change it.
  int stdoutLines = 0;                   // the document's lines, exactly
  // In bytes, written with kKB or kMB: 71 * kKB accepts 68,870 to 73,130 bytes. It is taken from
  // the size of the output file, so it works for documents too large to be read back.
  double stdoutBytes = 0;                // the document's size, within kSizeTolerance
  // In millions of bytes. A figure of 550 accepts 467.5 to 632.5, unless the field under turns it
  // into an upper bound.
  double peakMegabytes = 0;              // within kPeakTolerance
  // Not compared with a measured time directly. It is one side of the ratio with the row named by
  // against; in a row without against it serves as the other side for the rows that point to it.
  double cpuSeconds = 0;                 // the figure of processor seconds, weighed against
  // The row pointed to must have a cpuSeconds other than zero, since it is the divisor. Pointers
  // may form a chain: PIPE_INT with 12,000 components is weighed against 8,000, and that against
  // 7,000. The test looks for the README texts of the whole chain but times just the first pair.
  const struct Row* against = nullptr;   // another row's that the README times, run in the same test
  // The tolerance still widens the bound, so a figure of 100 passes for any peak below 115 MB,
  // however small.
  bool under = false;                    // the peak is a bound: "in under a second and 100 MB"
  // Run afresh in the same test; its exit status and stdout must equal this row's. Its stderr is
  // not compared.
  const char* sameAs = nullptr;          // a command whose document this one's equals
};

// Decimal units, as the README's sizes are written. The peak that the driver support reports in
// units of 1024 bytes has to be converted before it is compared with a figure in these.
constexpr double kKB = 1000, kMB = 1000 * 1000;

// Several rows give this as the README's command, so it must equal the README's text once white
// space is folded, quotes included. Changing a flag here means changing the README's block and the
// variants below that spell the same flags out.
const char kPvc[] =
    "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option POLYMER=PVC "
    "--component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM --set 'MONOMER(1)=VCM' --set "
    "'INITIATOR(1)=INI' --set 'SEGMON(VCM)=SEG' --set 'FR_M(1).REACTION(TERM-COMB)=Yes' --set "
    "'FR_M(1).REACTION(CHAIN-INI)=Yes' --set 'FR_P(1).REACTION(CHAIN-INI)=Yes'";
// The same run with --json at the end. It stands in a row as what is run, beside kPvc as the
// command, because the README describes the JSON without writing a second command for it.
const char kPvcJson[] =
    "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option POLYMER=PVC "
    "--component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM --set 'MONOMER(1)=VCM' --set "
    "'INITIATOR(1)=INI' --set 'SEGMON(VCM)=SEG' --set 'FR_M(1).REACTION(TERM-COMB)=Yes' --set "
    "'FR_M(1).REACTION(CHAIN-INI)=Yes' --set 'FR_P(1).REACTION(CHAIN-INI)=Yes' --json";
// SEGMON(VCM) still names SEG while no SEGMENTS option holds it. That mismatch is the point: the
// run is expected to exit 3 and to name the missing RSEG elements of both FR_M(1) and FR_P(1).
const char kPvcNoSegments[] =
    "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option POLYMER=PVC "
    "--component-option POLY-ATT=ZMOM,SFLOW,SMOM --set 'MONOMER(1)=VCM' --set 'INITIATOR(1)=INI' --set "
    "'SEGMON(VCM)=SEG' --set 'FR_M(1).REACTION(TERM-COMB)=Yes' --set 'FR_M(1).REACTION(CHAIN-INI)=Yes' --set "
    "'FR_P(1).REACTION(CHAIN-INI)=Yes'";
// The reverse mismatch: SEGMENTS holds SEG, and SEGMON(VCM) is given SEGX. It is expected to be
// refused as bad input, exit 2, and without a nearest name offered.
const char kPvcSegx[] =
    "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option POLYMER=PVC "
    "--component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM --set 'MONOMER(1)=VCM' --set "
    "'INITIATOR(1)=INI' --set 'SEGMON(VCM)=SEGX' --set 'FR_M(1).REACTION(TERM-COMB)=Yes' --set "
    "'FR_M(1).REACTION(CHAIN-INI)=Yes' --set 'FR_P(1).REACTION(CHAIN-INI)=Yes'";
// The full command, with polymer, site and the attributes of both kinds, which is expected to
// build. The rows about what it needs keep this as their command and run one of the reduced
// variants below.
const char kPolplugZn[] =
    "tarvos run POLPLUG --components M1,POL,SEG1,C1 --set 'POLKINETICS=Zeigler Natta' --set POLMETHOD=Equation "
    "--set OPENZN.NCAT=1 --set 'OPENZN.CATALYST(1)=C1' --set OPENZN.NMON=1 --set 'OPENZN.MONOMER(1)=M1' "
    "--set 'OPENZN.SEGMON(M1)=SEG1' --component-option POLYMER=POL --component-option SEGMENTS=SEG1 "
    "--component-option SITES=1 --component-option CATALYST=C1 "
    "--component-option POLY-ATT=LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM --component-option "
    "CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW";
// The plug-flow adaptor's command with a part of it changed: its monomer and segment without the
// polymer, with a site or without, and its catalyst without a site or without the site attribute.
const std::string kPolplugZnMonomer =
    "tarvos run POLPLUG --components M1,POL,SEG1,C1 --set 'POLKINETICS=Zeigler Natta' --set POLMETHOD=Equation "
    "--set OPENZN.NCAT=1 --set 'OPENZN.CATALYST(1)=C1' --set OPENZN.NMON=1 --set 'OPENZN.MONOMER(1)=M1' "
    "--set 'OPENZN.SEGMON(M1)=SEG1' --component-option SEGMENTS=SEG1 --component-option CATALYST=C1 ";
// One site and LSEFLOW without SSFLOW, so the run is expected to exit 3 naming the two SSFLOW
// elements. The shared prefix ends in a space, which lets each variant append its options
// directly; without it the first option would run into C1.
const std::string kPolplugZnNoPolymerLseflow =
    kPolplugZnMonomer + "--component-option SITES=1 --component-option POLY-ATT=LSEFLOW --component-option "
                        "CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW";
// The same run with SSFLOW added, and expected to succeed. The pair shows that SSFLOW was all that
// the variant above lacked.
const std::string kPolplugZnNoPolymerBoth =
    kPolplugZnMonomer + "--component-option SITES=1 --component-option POLY-ATT=LSEFLOW,SSFLOW --component-option "
                        "CATA-ATT=CPSFLOW,CDSFLOW,CVSFLOW";
// No site, hence no POLY-ATT at all and no CVSFLOW. It is expected to build, recording the SSFLOW
// assignment as not taken and mentioning no element of RSITESEG(SEG1.
const std::string kPolplugZnNoPolymerNoSites =
    kPolplugZnMonomer + "--component-option SITES=0 --component-option CATA-ATT=CPSFLOW,CDSFLOW";
// With the polymer but SITES=0, leaving CVSFLOW out of CATA-ATT is expected to do no harm. The
// next variant changes just the number of sites, so the two together pin the requirement to the
// site.
const std::string kPolplugZnNoSites = kPolplugZnMonomer +
                                      "--component-option POLYMER=POL --component-option SITES=0 --component-option "
                                      "POLY-ATT=LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM --component-option "
                                      "CATA-ATT=CPSFLOW,CDSFLOW";
// SITES=1 with the same reduced CATA-ATT: now CATSITE(C1,1,CVSFLOW) is missing and the run is
// expected to exit 3.
const std::string kPolplugZnNoCvsflow = kPolplugZnMonomer +
                                        "--component-option POLYMER=POL --component-option SITES=1 --component-option "
                                        "POLY-ATT=LSEFLOW,LSSFLOW,SSFLOW,SZMOM,SSMOM --component-option "
                                        "CATA-ATT=CPSFLOW,CDSFLOW";
// The single quotes group the whole assignment into one argument, and the double quotes within
// them reach the driver as characters. They keep the comma inside the index; the row that writes
// DBVSTD(16,000 gal) without them is read as two indices and refused.
const std::string kPvcVessel = std::string(kPvc) + " --set 'DBVSTD(\"16,000 gal\")=50'";
// Expected to exit 3: with true components and polymer properties together, ZONE(1).PLIQ(1) does
// not exist. The expected line offers two ways out, TRUE-COMP=No or POLYMERPROP=No.
const char kMkalor[] =
    "tarvos run MKALORSTREAM --components A --component-option TRUE-COMP=Yes --component-option CHEMISTRY=C1 "
    "--set POLYMERPROP=Yes --set VALIDPHASES=Liquid-Only";
// Differs in VALIDPHASES alone, which moves the missing element from PLIQ(1) to PFLASH2(1). The
// README tells the two apart, so each has its row.
const char kMkalorVl[] =
    "tarvos run MKALORSTREAM --components A --component-option TRUE-COMP=Yes --component-option CHEMISTRY=C1 "
    "--set POLYMERPROP=Yes --set VALIDPHASES=Vapor-Liquid";
// The README abbreviates the list as C1,...,C10, which the driver could not take as ten names, so
// the rows give that text as the command and run this one.
const char kStage10[] = "tarvos run STAGE --components C1,C2,C3,C4,C5,C6,C7,C8,C9,C10";
const char kStage10Json[] = "tarvos run STAGE --components C1,C2,C3,C4,C5,C6,C7,C8,C9,C10 --json";
// Selects no POLY-ATT, and is expected to exit 3 with four missing elements whose lines all offer
// one flag holding the four attributes together. Further rows take away the polymer or the site,
// or add attributes, to show each condition separately.
const char kZn[] =
    "tarvos run ZIEGLERNATTA4 --components M1,POL,SEG1 --component-option POLYMER=POL "
    "--component-option SITES=1";
// The quotient of the two values is 1e400, past the largest double of about 1.8e308. The row
// expects the limit of 1,000,000 nodes to be named, with exit 3, for such input.
const char kDomain[] = "tarvos run DOMAINREV --set LENGTH=1e200 --set SPACINGPREFERENCE=1e-200";

// A comma list of n component names, C1 to Cn, for the figures of large lists.
std::string Components(int n) {
  std::string list;
  // The comma goes before each name but the first, so the list has no stray comma at either end:
  // Components(3) is "C1,C2,C3". An n below 1 gives an empty string.
  for (int k = 1; k <= n; ++k) list += (k > 1 ? ",C" : "C") + std::to_string(k);
  return list;
}
// The members 1 to n of an integer set, as a comma list.
std::string Range(int n) {
  std::string list;
  // As above without the letter: Range(4) is "1,2,3,4". The digits are in ascending order, which
  // the message expected for the 5,000 stages repeats.
  for (int k = 1; k <= n; ++k) list += (k > 1 ? "," : "") + std::to_string(k);
  return list;
}
// Range(5000) is 18,893 digits and 4,999 commas, 23,892 bytes in all, the figure that the expected
// message quotes. Another count here would change that number as well as the 5000 members the
// message names.
const std::string kStripperStages5000 = "tarvos run STRIPPER --components A,B --set STAGES=" + Range(5000);
// The README's example container is built into the fixture library from the README's own text.
const std::string kTanks = std::string("tarvos --library ") + TARVOS_FIXTURE_LIBRARY + " run TANKS --set NTANK=2";
// These strings are built while the program starts, in the order they stand in this file. They
// have to stay above the Row objects that take their c_str(), or those would take a pointer from a
// string not yet made. This list is a single argument of 107,893 bytes, below the 128 KiB that
// Linux with 4 KiB pages accepts for one.
const std::string kStripper17000 = "tarvos run STRIPPER --json --components " + Components(17000);
// A thousand components more than the run above, and expected to be refused. At 114,893 bytes the
// list still fits into one Linux argument, so the refusal tested is the driver's and not the
// system's.
const std::string kStripper18000 = "tarvos run STRIPPER --json --components " + Components(18000);
// Expected to be accepted; the yardstick for the time of the refusal at 8,000.
const std::string kPipe7000 = "tarvos run PIPE_INT --json --components " + Components(7000);
// Refused, by the README, when its equations are built, later in the run than the 12,000 below.
const std::string kPipe8000 = "tarvos run PIPE_INT --json --components " + Components(8000);
// The larger list is refused at statement 28, before the equations, which is why its peak is
// written as 260 MB and that of 8,000 components as 380 MB.
const std::string kPipe12000 = "tarvos run PIPE_INT --json --components " + Components(12000);
// Three times 15,000 squared is 675 million, the size the README states; the expected line has the
// exact count, 675180001, against a limit of 20,000,000.
const std::string kUser15000 = "tarvos run USERREACTION --json --components " + Components(15000);

// The largest runs accepted, and the refusals the README times against them.
const Row kStripper17000Row{.command = nullptr,
                            .run = kStripper17000.c_str(),
                            .says = {"(17,000 are accepted: 4 s, 550 MB)"},
                            .peakMegabytes = 550,
                            .cpuSeconds = 4};
// Not in the table of rows, so no test of its own runs it. It runs as the other half of the 8,000
// row's test, where its exit status and peak are checked along with its time.
const Row kPipe7000Row{.command = nullptr,
                       .run = kPipe7000.c_str(),
                       .says = {"(7,000 are accepted: 2.4 s, 340 MB)"},
                       .peakMegabytes = 340,
                       .cpuSeconds = 2.4};
// Named rather than written in place, because it has two uses: a row of the table, and the
// yardstick for 12,000 components. Its own ratio is 0.8 to 2.4, one third, so between one sixth
// and two thirds passes.
const Row kPipe8000Row{
    .command = nullptr,
    .run = kPipe8000.c_str(),
    .says = {"`PIPE_INT` with 8,000 components by its loops as its equations are built, 0.8 s and 380 MB"},
    .status = 3,
    .lines = {"tarvos: PIPE_INT: building equations: its loops would run over more than"},
    .peakMegabytes = 380,
    .cpuSeconds = 0.8,
    .against = &kPipe7000Row};

// Each test is known by its row's position here. Both the number of tests and the row each one
// takes come from this one table, so a new row becomes a test by being added.
const std::vector<Row>& Rows() {
  // Built at the first call and kept, so the references handed out and the positions stay valid
  // for the whole run. A row inserted in the middle shifts the number in the names of the tests
  // after it. Rows are copied in, but their against pointers still lead to the named objects
  // above.
  static const std::vector<Row> rows = {
      // The driver
      {.command = "tarvos run psv_simple",
       .says = {"(`tarvos run psv_simple` runs `PSV_SIMPLE`)"},
       .lines = {"PSV_SIMPLE: Model PSV_SIMPLE"},
       .sameAs = "tarvos run PSV_SIMPLE"},
      {.command = "tarvos run PSV_SIMPLE",
       .says = {"(`tarvos -- run PSV_SIMPLE` is `tarvos run PSV_SIMPLE`"},
       .lines = {"PSV_SIMPLE: Model PSV_SIMPLE"}},
      {.command = "tarvos help", .says = {"`tarvos help` is `tarvos --help`"}, .sameAs = "tarvos --help"},
      {.command = "tarvos --help",
       .says = {"`tarvos help` is `tarvos --help`", "names the exit statuses (below) and points to this README"},
       .lines = {"run", "Exit status: 0 done; 1 the output could not be written or is incomplete; 2 bad input; 3 the",
                 "README.md describes the driver"}},
      {.command = "tarvos help run", .says = {"`tarvos help run` is `tarvos run --help`"}, .sameAs = "tarvos run --help"},
      {.command = "tarvos -- run PSV_SIMPLE",
       .says = {"`--` ends the driver's options, and the word after\nit is the subcommand (`tarvos -- run PSV_SIMPLE` is "
                "`tarvos run PSV_SIMPLE`"},
       .lines = {"PSV_SIMPLE: Model PSV_SIMPLE"},
       .sameAs = "tarvos run PSV_SIMPLE"},
      {.command = "tarvos run -- PSV_SIMPLE",
       .says = {"After the subcommand `--` ends its options: the word after it is `run`'s container where none came "
                "before (`tarvos run -- PSV_SIMPLE` is `tarvos run PSV_SIMPLE`)"},
       .lines = {"PSV_SIMPLE: Model PSV_SIMPLE"},
       .sameAs = "tarvos run PSV_SIMPLE"},
      {.command = "tarvos --library '' list",
       .says = {"`--library` needs a path (`tarvos --library '' list` says `--library needs a path: tarvos --library "
                "PATH ...`, as `--library=` does)"},
       .status = 2,
       .lines = {"tarvos: --library needs a path: tarvos --library PATH ..."}},
      {.command = "tarvos run PSV_SIMPLE --version",
       .says = {"`--version` stands alone before the subcommand (`tarvos run PSV_SIMPLE --version` says `--version comes "
                "before the subcommand and stands alone: tarvos --version`)"},
       .status = 2,
       .lines = {"tarvos: --version comes before the subcommand and stands alone: tarvos --version"}},
      {.command = "tarvos --version list",
       .says = {"(`tarvos --version list` says `--version stands alone, without a subcommand: tarvos --version`)"},
       .status = 2,
       .lines = {"tarvos: --version stands alone, without a subcommand: tarvos --version"}},
      {.command = "tarvos --version help",
       .says = {"as `tarvos --version help` does"},
       .status = 2,
       .lines = {"tarvos: --version stands alone, without a subcommand: tarvos --version"}},
      {.command = "tarvos help bogus",
       .says = {"(`tarvos help bogus` says `unknown subcommand bogus (list or run)`, as `tarvos bogus` does"},
       .status = 2,
       .lines = {"tarvos: unknown subcommand bogus (list or run)"}},
      {.command = "tarvos help rn",
       .says = {"as `tarvos bogus` does, and `tarvos help rn` offers `run`)"},
       .status = 2,
       .lines = {"tarvos: unknown subcommand rn (list or run); the nearest name is run"}},
      {.command = "tarvos rn",
       .says = {"(a word of two letters with the one it is an edit from: `tarvos rn` ends `; the nearest\nname is run`)"},
       .status = 2,
       .lines = {"tarvos: unknown subcommand rn (list or run); the nearest name is run"}},
      {.command = "tarvos bogus",
       .says = {"(`tarvos help bogus` says `unknown subcommand bogus (list or run)`, as `tarvos bogus` does"},
       .status = 2,
       .lines = {"tarvos: unknown subcommand bogus (list or run)"}},
      {.command = "tarvos help --json=0",
       .says = {"beside the help any of the driver's flags (`tarvos help --json=0`, `tarvos list --help --json=0`)"},
       .status = 2,
       .lines = {"tarvos: --json is a flag and takes no value, not \"0\""}},
      {.command = "tarvos list --help --json=0",
       .says = {"beside the help any of the driver's flags (`tarvos help --json=0`, `tarvos list --help --json=0`)"},
       .status = 2,
       .lines = {"tarvos: --json is a flag and takes no value, not \"0\""}},
      {.command = "tarvos -help",
       .says = {"(`tarvos -help` says `unknown option -help; the nearest option is --help`; only `-h` is `--help`, and beside the "
                "help such a word is the help's, as any word is)"},
       .status = 2,
       .lines = {"tarvos: unknown option -help; the nearest option is --help"}},
      {.command = "tarvos run PSV_SIMPLE \u2014json",
       .says = {"(`tarvos run PSV_SIMPLE \u2014json` says `unexpected argument \u2014json; the nearest option is --json`)"},
       .status = 2,
       .lines = {"tarvos: unexpected argument \u2014json; the nearest option is --json"}},
      {.command = "tarvos help run --json",
       .says = {"(`tarvos help run --json` is `tarvos run --help --json`)"},
       .sameAs = "tarvos run --help --json"},
      {.command = "tarvos run --help --json",
       .says = {"(`tarvos help run --json` is `tarvos run --help --json`)"},
       .lines = {"--component-option", "container TEXT REQUIRED"}},
      {.command = "tarvos list --jsn",
       .says = {"(`tarvos list --jsn`: `unexpected argument --jsn; the nearest option is --json, which is an option of "
                "run, not of list: tarvos run ... --json`)"},
       .status = 2,
       .lines = {"tarvos: unexpected argument --jsn; the nearest option is --json, which is an option of run, not of "
                 "list: tarvos run ... --json"}},
      {.command = "tarvos run -- -- PSV_SIMPLE",
       .says = {"(`tarvos run -- -- PSV_SIMPLE` says `unknown container --` before `unexpected argument PSV_SIMPLE`)"},
       .status = 2,
       .lines = {"tarvos: unknown container --", "tarvos: unexpected argument PSV_SIMPLE"}},
      {.command = "tarvos run PVC --components A,B --set 'MONOMER(1)=VCM'",
       .says = {"`\"VCM\" is not a valid value of MONOMER(1); its valid values are \"A\", \"B\", the components of the "
                "list: it needs VCM as a component (--components ...,VCM)`"},
       .status = 2,
       .lines = {"tarvos: \"VCM\" is not a valid value of MONOMER(1); its valid values are \"A\", \"B\", the components of "
                 "the list: it needs VCM as a component (--components ...,VCM)"}},
      {.command = "tarvos run PSV_SIMPLE --json=maybe",
       .says = {"a flag takes no value (`tarvos run PSV_SIMPLE --json=maybe` says `--json is a flag and takes no value, "
                "not \"maybe\"`)"},
       .status = 2,
       .lines = {"tarvos: --json is a flag and takes no value, not \"maybe\""}},
      {.command = "tarvos list --components A",
       .says = {"(`tarvos list --components A` says `--components is an option of run, not of list: tarvos run ... "
                "--components`); the words a subcommand does not know are said in the order given, a line each"},
       .status = 2,
       .lines = {"tarvos: --components is an option of run, not of list: tarvos run ... --components"}},
      {.command = "tarvos run PSV_SIMPLE -json",
       .says = {"a word of one dash is weighed as an option too (`tarvos run PSV_SIMPLE -json`: `unexpected argument "
                "-json; the nearest option is --json`)"},
       .status = 2,
       .lines = {"tarvos: unexpected argument -json; the nearest option is --json"}},
      {.command = "tarvos run PSV_SIMPLE ''",
       .says = {"(a container, member, path, option or list, or an argument the subcommand does not take)",
                "`tarvos run PSV_SIMPLE ''`: `unexpected argument \"\"`"},
       .status = 2,
       .lines = {"tarvos: unexpected argument \"\""}},
      {.command = "tarvos run --help",
       .says = {"`tarvos help run` is `tarvos run --help`", "names the exit statuses (below) and points to this README"},
       .lines = {"--component-option", "Exit status: 0 done; 1 the output could not be written or is incomplete",
                 "README.md describes the driver"}},
      {.command = "tarvos run STRIPPER --components A,B --set NSTAGE=1000",
       .says =
           {"`tarvos run STRIPPER --components A,B --set NSTAGE=1000` at 174 MB in both forms (its JSON is 226 MB)"},
       .peakMegabytes = 174},
      {.command = "tarvos run STRIPPER --components A,B --set NSTAGE=1000",
       .run = "tarvos run STRIPPER --components A,B --set NSTAGE=1000 --json",
       .says =
           {"`tarvos run STRIPPER --components A,B --set NSTAGE=1000` at 174 MB in both forms (its JSON is 226 MB)"},
       .stdoutBytes = 226 * kMB,
       .peakMegabytes = 174},
      {.command = "tarvos run LHHW --components A,B --set NR=1 --set NTERM=16000",
       .says = {"`tarvos run LHHW --components A,B --set NR=1 --set NTERM=16000` at 116 MB in both"},
       .peakMegabytes = 116},
      {.command = "tarvos run LHHW --components A,B --set NR=1 --set NTERM=16000",
       .run = "tarvos run LHHW --components A,B --set NR=1 --set NTERM=16000 --json",
       .says = {"`tarvos run LHHW --components A,B --set NR=1 --set NTERM=16000` at 116 MB in both"},
       .peakMegabytes = 116},
      {.command = "tarvos run STAGE --components C1,...,C10",
       .run = kStage10,
       .says = {"is 1,225 lines of text as before, 61 KB then 71 KB,", "each takes 15 to 25 ms"},
       .stdoutLines = 1225,
       .stdoutBytes = 71 * kKB},
      {.command = "tarvos run STAGE --components C1,...,C10",
       .run = kStage10Json,
       .says = {"and 274 KB then 316 KB of JSON", "each takes 15 to 25 ms"},
       .stdoutBytes = 316 * kKB},
      {.command = kPvc,
       .says = {"PVC 147 KB then 162 KB of text", "each takes 15 to 25 ms"},
       .stdoutBytes = 162 * kKB},
      {.command = kPvc,
       .run = kPvcJson,
       .says = {"631 KB then 685 KB of JSON", "each takes 15 to 25 ms"},
       .stdoutBytes = 685 * kKB},
      {.command = "tarvos run PSV_VAP --components WATER,NITROGEN", .lines = {"Y(WATER)", "Y(NITROGEN)"}},
      {.command = "tarvos run PVC_FRMECH --components VCM,SEG,INI,PVC --component-option POLYMER=PVC "
                  "--component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM",
       .says = {"builds \"VQ_Eqn48\" on PVC's rate"},
       .lines = {"VQ_Eqn48  [group 20]  ((RATES(PVC)"}},
      {.command = "tarvos run FRMECH --components A,B --component-option POLY-ATT=SFLOW",
       .says = {"exits 3 naming `RSCALAR(ZMOM)` and `POLSCALES(ZMOM)`, each with `\"POLY-ATT\" must select ZMOM "
                "(--component-option POLY-ATT=...,ZMOM)`, the flag that gives it with `...` for what the option "
                "selects already"},
       .status = 3,
       .lines = {"the equations need RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
                 "(--component-option POLY-ATT=...,ZMOM)",
                 "the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
                 "(--component-option POLY-ATT=...,ZMOM)"}},
      {.command = "tarvos run FRMECH --components A,B --component-option POLY-ATT=SFLOW",
       .run = "tarvos run FRMECH --components A,B --component-option POLY-ATT=SFLOW,ZMOM",
       .says = {"with `POLY-ATT=SFLOW,ZMOM` it builds"}},
      {.command = kZn,
       .says = {"exits 3 naming `RSITE(1,SZMOM)`",
                "`RSITE` is over the site attributes, and the line says `\"POLY-ATT\" must select SZMOM "
                "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)`, the flag holding every member that the "
                "run's lines ask of the option",
                "down to `POLSCALES(SSFLOW)` and `POLSCALES(LSSFLOW)` that the \"SSMOM\" rate needs"},
       .status = 3,
       .lines = {"the equations need RSITE(1,SZMOM), which does not exist: \"POLY-ATT\" must select SZMOM "
                 "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
                 "the equations need RSITE(1,SSMOM), which does not exist: \"POLY-ATT\" must select SSMOM "
                 "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
                 "the equations need POLSCALES(SSFLOW), which does not exist: \"POLY-ATT\" must select SSFLOW "
                 "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
                 "the equations need POLSCALES(LSSFLOW), which does not exist: \"POLY-ATT\" must select LSSFLOW "
                 "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)"}},
      {.command = kZn,
       .run = "tarvos run ZIEGLERNATTA4 --components M1,POL,SEG1 --component-option SITES=1",
       .says = {"without `POLYMER`, or with `SITES=0`, it builds"}},
      {.command = kZn,
       .run = "tarvos run ZIEGLERNATTA4 --components M1,POL,SEG1 --component-option POLYMER=POL "
              "--component-option SITES=0",
       .says = {"without `POLYMER`, or with `SITES=0`, it builds"}},
      {.command = kZn,
       .run = "tarvos run ZIEGLERNATTA4 --components M1,POL,SEG1 --component-option POLYMER=POL "
              "--component-option SITES=1 --component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW,STMOM",
       .says = {"and \"LSSMOM\" too where \"STMOM\" is selected",
                "with `POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW,STMOM` it names `POLSITE(1,LSSMOM)`"},
       .status = 3,
       .lines = {"the equations need POLSITE(1,LSSMOM), which does not exist: \"POLY-ATT\" must select LSSMOM "
                 "(--component-option POLY-ATT=...,LSSMOM)"}},
      {.command = kZn,
       .run = "tarvos run ZIEGLERNATTA4 --components M1,POL,SEG1 --component-option POLYMER=POL "
              "--component-option SITES=1 --component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW,STMOM,LSSMOM",
       .says = {"and \"LSSMOM\" too where \"STMOM\" is selected"}},
      {.command = kPolplugZn,
       .run = kPolplugZnNoPolymerLseflow.c_str(),
       .says = {"Once a monomer and its segment are named, with a polymer or without, it needs, where \"SITES\" gives "
                "a site, \"LSEFLOW\" and \"SSFLOW\"",
                "without `POLYMER=POL` and with `POLY-ATT=LSEFLOW` exits 3 naming `RSITESEG(SEG1,1,SSFLOW)` and "
                "`ZN(1).POLSCALES(SSFLOW)`"},
       .status = 3,
       .lines = {"ZN(1): the equations need RSITESEG(SEG1,1,SSFLOW), which does not exist: \"POLY-ATT\" must select "
                 "SSFLOW (--component-option POLY-ATT=...,SSFLOW)",
                 "ZN(1): the equations need ZN(1).POLSCALES(SSFLOW), which does not exist: \"POLY-ATT\" must select "
                 "SSFLOW (--component-option POLY-ATT=...,SSFLOW)"}},
      {.command = kPolplugZn,
       .run = kPolplugZnNoPolymerBoth.c_str(),
       .says = {"with `POLY-ATT=LSEFLOW,SSFLOW` it builds"}},
      // Without a site there is no site-segment element to need either attribute.
      {.command = kPolplugZn,
       .run = kPolplugZnNoPolymerNoSites.c_str(),
       .says = {"it needs, where \"SITES\" gives a site, \"LSEFLOW\" and \"SSFLOW\"",
                "and with `SITES=0`, no \"POLY-ATT\" and `CATA-ATT=CPSFLOW,CDSFLOW` it builds with neither"},
       .lines = {"ZN(1): 65  ZN(1).POLSCALES(SSFLOW) := 0.001  (not taken: no such element)"},
       .absent = {"RSITESEG(SEG1"}},
      {.command = kPolplugZn,
       .run = kPolplugZnNoSites.c_str(),
       .says = {"and \"CVSFLOW\" too where \"SITES\" gives a site (the command below with `SITES=0` and "
                "`CATA-ATT=CPSFLOW,CDSFLOW` builds)"}},
      {.command = kPolplugZn,
       .run = kPolplugZnNoCvsflow.c_str(),
       .says = {"and \"CVSFLOW\" too where \"SITES\" gives a site"},
       .status = 3,
       .lines = {"ZN(1): the equations need ZN(1).CATSITE(C1,1,CVSFLOW), which does not exist: \"CATA-ATT\" must "
                 "select CVSFLOW"}},
      {.command = kPolplugZn, .says = {"alone or in a plug-flow adaptor:"}},
      {.command = "tarvos run FREERADICAL --components A,B --component-option POLY-ATT=ZMOM,SFLOW,SMOM,TMOM "
                  "--set FRM.ATTSET=ZMOM,SMOM",
       .says = {"each over the whole list of its kind of attribute as the models' statements give it to the "
                "simulation's `ATTSET`, `SEGATTSET` ... (`FRAGFLOW,HTHFLOW,LCB,LSMOM,SCB,SMOM,TMOM,ZMOM` for `ATTS`), "
                "not over that set as the simulation holds it, which a mechanism's own split follows",
                "records `0  ATTS := ZMOM,SMOM,TMOM` beside `FRM: 16  FRM.ATTS := ZMOM,SMOM`"},
       .lines = {"  0  ATTS := ZMOM,SMOM,TMOM", "  FRM: 16  FRM.ATTS := ZMOM,SMOM",
                 "  FRM: 1  ATTSET := FRAGFLOW,HTHFLOW,LCB,LSMOM,SCB,SMOM,TMOM,ZMOM  (not taken"}},
      {.command = "tarvos run POLPLUG --components A,B --set POLMETHOD=Procedure --set REACTIONSET=1,2 "
                  "--set 'REACTIONS(1)=R1'",
       .says = {"which their procedure calls pass:",
                "calls `WV55IF_spreactionp` `(in T, P, Z(A), Z(B), REACTIONS(1), REACTIONS(2); out RI(A), RI(B))`"},
       .lines = {"WV55IF_spreactionp[1] RI(A) T P Z(A) Z(B) = 0  (in T, P, Z(A), Z(B), REACTIONS(1), REACTIONS(2); "
                 "out RI(A), RI(B))",
                 "REACTIONS(1)  parameter VQ_STRINGPARAMETER  = R1"}},
      {.command =
           "tarvos run TUBRX_COOLANT1 --components A,B --component-option CHEMISTRY=C1 --component-option TRUE-COMP=Yes "
           "--set CVALIDPHASES=Liquid-Only --set 'PELIQ(0).CHEMISTRYNAME.CHEMSET=3' --set "
           "'PELIQ(0).CHEMISTRYNAME=Chemistry.X'",
       .says = {"sets Chemistry.X's set, not Chemistry.C1's (208 equations)"},
       .lines = {"Counts: 208 equations", "VQ_Eqn63"}},
      {.command = nullptr,
       .run = "tarvos run POLPLUG --set OPENZN=X --set OPENFR=X",
       .says = {"(`--set OPENZN=X --set OPENFR=X` on POLPLUG) is refused, exit 2",
                "`structure reference OPENFR names X, a ZNGLOBAL structure, but it takes a FRGLOBAL structure`"},
       .status = 2,
       .lines = {"structure reference OPENFR names X, a ZNGLOBAL structure, but it takes a FRGLOBAL structure"}},
      {.command = nullptr,
       .run = "tarvos run POLPLUG --set OPENFR=X --set OPENZN=X",
       .says = {"whichever comes first"},
       .status = 2,
       .lines = {"structure reference OPENFR names X, a ZNGLOBAL structure, but it takes a FRGLOBAL structure"}},
      {.command = nullptr,
       .run = "tarvos run POLPLUG --set FLUX=1 --set OPENZN=X --set OPENFR=X",
       .says = {"The refused name is taken back and the run goes on without it",
                "(with `--set FLUX=1`, `unknown member FLUX` after it)"},
       .status = 2,
       .lines = {"structure reference OPENFR names X, a ZNGLOBAL structure, but it takes a FRGLOBAL structure",
                 "tarvos: unknown member FLUX; POLPLUG has the members"}},
      {.command = kPvc,
       .run = "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option "
              "POLYMER=PVC --component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM --set "
              "'MONOMER(1)=VCM' --set 'INITIATOR(1)=INI' --set 'SEGMON(VCM)=SEG' --set "
              "'FR_M(1).REACTION(TERM-COMB)=Yes' --set 'FR_M(1).REACTION(CHAIN-INI)=Yes' --set "
              "'FR_P(1).REACTION(CHAIN-INI)=Yes' --set NSIDERXNS=2 --set 'SIDERXN(1)=R' --set "
              "'IRXNMODEL(1).RXNCFG.PHASES=Vapor'",
       .says = {"`--set NSIDERXNS=2 --set 'SIDERXN(1)=R' --set 'IRXNMODEL(1).RXNCFG.PHASES=Vapor'` sets R's "
                "`PHASES`, as PVC's statement 438 names that reference R"},
       .lines = {"438  IRXNMODEL(1).RXNCFG := R", "PHASES  set VQ_STRINGSET  = {Vapor}",
                 "(user): 0  IRXNMODEL(1).RXNCFG.PHASES := Vapor"}},
      {.command = "tarvos run MATERIALSTREAMTWG --connect IN_F", .lines = {"(user): 0  IN_F.CONNECTED := true"}},
      {.command = "tarvos run REACTORBASE2 --connect 'IN_F(S2)' --connect 'IN_F(S1)'",
       .says = {"which is the order of its `ConnectionSet`", "records `IN_F.ConnectionSet := S2,S1`",
                "so the document differs with the flags' order and a user may rely on it"},
       .lines = {"(user): 0  IN_F.ConnectionSet := S2,S1", "ConnectionSet  set VQ_STRINGSET  = {S2,S1}"}},
      {.command = "tarvos run STRIPPER --components A,B --connect 'STAGE(1).FON(X)'",
       .lines = {"CONNECTION(X)  port VQ_MATERIALPORT  inlet"}},
      {.command = "tarvos run LHHW --components A,B --component-option KBASE=1"},
      {.command =
           "tarvos run REACTORBASE2 --component-list NC1=COAL --set SOLIDSPRESENT=Yes --set GLOBALSTREAMCLASS=MIXNC",
       .lines = {"componentlist VQ_COMPONENTLISTNAME  = NC1 {COAL}"}},
      {.command = "tarvos run TUBRX_COOLANT1 --components A,B --component-option CHEMISTRY=C1 --component-option "
                  "TRUE-COMP=Yes --set CVALIDPHASES=Liquid-Only --set 'PELIQ(1).CHEMISTRYNAME.CHEMSET=1'",
       .says = {"records `(user): 0  PELIQ(1).CHEMISTRYNAME.CHEMSET := 1` once, though the structure shows beneath "
                "`CHEMISTRYNAME`"},
       .lines = {"(user): 0  PELIQ(1).CHEMISTRYNAME.CHEMSET := 1", "  CHEMISTRYNAME  structref"},
       .absent = {"(user): 0  CHEMISTRYNAME.CHEMSET"}},
      // Reading the output
      {.command = "tarvos run PSV_VAP",
       .says = {"lists indices 5 and 6 twice, under `IF VQ_If1 (level 1, from 5)`"},
       .lines = {"IF VQ_If1 (level 1, from 5)"},
       .twice = {"5", "6"}},
      {.command = "tarvos run FIRECALCS",
       .says = {"`tarvos run FIRECALCS` nests three levels"},
       .lines = {"(level 3, from"},
       .absent = {"(level 4, from"}},
      {.command = "tarvos run PSV_SUBCOOLED",
       .says = {"`tarvos run PSV_SUBCOOLED` sends `CRITICAL_FLOW = 0`"},
       .lines = {"  CRITICAL_FLOW = 0"}},
      // The VCM fixture
      {.command = kPvc, .says = {"The PVC reactor's tests and conformance rows all start from one configuration"}},
      {.command = kPvc,
       .run = "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option "
              "POLYMER=PVC --component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM --set "
              "'MONOMER(1)=VCM' --set 'INITIATOR(1)=INI' --set 'SEGMON(VCM)=SEG' --set "
              "'FR_M(1).REACTION(CHAIN-INI)=Yes' --set 'FR_P(1).REACTION(CHAIN-INI)=Yes'",
       .says = {"what makes it where the container knows, of that only what the run lacks "
                "(`FR_M(1).FRM.K_TC(TC,VCM,VCM), which does not exist: it needs termination by combination "
                "(FR_M(1).REACTION(TERM-COMB)=Yes)`"},
       .status = 3,
       .lines = {"tarvos: PVC: the equations need FR_M(1).FRM.K_TC(TC,VCM,VCM), which does not exist: it needs "
                 "termination by combination (FR_M(1).REACTION(TERM-COMB)=Yes)"},
       .absent = {"as a monomer"}},
      {.command = nullptr,
       .run = "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --set 'FR_M(1).REACTION(CHAIN-INI)=Yes'",
       .says = {"and with no monomer VCM first `the component VCM as a monomer (MONOMER(1)=VCM) and`"},
       .status = 3,
       .lines = {"tarvos: PVC: the equations need FR_M(1).FRM.K_TC(TC,VCM,VCM), which does not exist: it needs VCM "
                 "as a monomer (MONOMER(1)=VCM) and termination by combination (FR_M(1).REACTION(TERM-COMB)=Yes)"}},
      {.command = "tarvos run PVC --set 'MONOMER(1)=VCM'",
       .says = {"`the equations need MWC(VCM), which does not exist: it needs VCM as a component (--components VCM)`"},
       .status = 3,
       .lines = {"tarvos: PVC: the equations need MWC(VCM), which does not exist: it needs VCM as a component "
                 "(--components VCM)"}},
      {.command = kPvc,
       .run = "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option "
              "POLYMER=PVC --component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM --set "
              "'MONOMER(1)=VCM' --set 'INITIATOR(1)=INI' --set 'SEGMON(VCM)=SEG' --set "
              "'FR_M(1).REACTION(TERM-COMB)=Yes' --set 'FR_M(1).REACTION(CHAIN-INI)=Yes' --set "
              "'FR_P(1).REACTION(CHAIN-INI)=Yes' --set 'DBINITIATOR(1)=INI'",
       .says = {"the fixture with `--set 'DBINITIATOR(1)=INI'` exits 3 with `the equations need\nDBAINI(\"\"), which "
                "does not exist: INITYPE(INI) names no type: its valid value is \"INI\" (INITYPE(INI)=INI)`"},
       .status = 3,
       .lines = {"tarvos: PVC: the equations need DBAINI(\"\"), which does not exist: INITYPE(INI) names no type: its "
                 "valid value is \"INI\" (INITYPE(INI)=INI)"}},
      {.command = kPvc,
       .run = "tarvos run PVC --components VCM,H2O,PVC,SEG,INI --component-list Water=H2O --component-option "
              "POLYMER=PVC --component-option SEGMENTS=SEG --component-option POLY-ATT=ZMOM,SFLOW,SMOM --set "
              "'MONOMER(1)=VCM' --set 'INITIATOR(1)=INI' --set 'SEGMON(VCM)=SEG' --set "
              "'FR_M(1).REACTION(TERM-COMB)=Yes' --set 'FR_M(1).REACTION(CHAIN-INI)=Yes' --set "
              "'FR_P(1).REACTION(CHAIN-INI)=Yes' --set 'DBINITIATOR(1)=INI' --set 'INITYPE(INI)=INI'",
       .says = {"`FR_P(1).K0_ID(ID,INI)` with `it needs initiator decomposition\n(FR_P(1).REACTION(INIT-DEC)=Yes)`"},
       .status = 3,
       .lines = {"tarvos: PVC: the equations need FR_P(1).K0_ID(ID,INI), which does not exist: it needs initiator "
                 "decomposition (FR_P(1).REACTION(INIT-DEC)=Yes)"}},
      {.command = "tarvos run FRMECH --components A,B",
       .says = {"`the equations need POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" must select SFLOW "
                "(--component-option POLY-ATT=SFLOW,ZMOM)`, then `RSCALAR(ZMOM)` and `POLSCALES(ZMOM)` with "
                "`\"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=SFLOW,ZMOM)`: every line's flag for one "
                "option holds what the run's lines ask of it together",
                "naming every missing element in one run"},
       .status = 3,
       .lines = {"tarvos: FRMECH: the equations need POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" must select "
                 "SFLOW (--component-option POLY-ATT=SFLOW,ZMOM)",
                 "tarvos: FRMECH: the equations need RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select "
                 "ZMOM (--component-option POLY-ATT=SFLOW,ZMOM)",
                 "tarvos: FRMECH: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select "
                 "ZMOM (--component-option POLY-ATT=SFLOW,ZMOM)"}},
      // The fixture without the option that holds its segment.
      {.command = kPvc,
       .run = kPvcNoSegments,
       .says = {"the fixture without `--component-option SEGMENTS=SEG` exits 3 with `FR_M(1).FRM: the equations need "
                "FR_M(1).RSEG(SEG,SFLOW), which does not exist: \"SEGMENTS\" must hold SEG (--component-option "
                "SEGMENTS=SEG)`"},
       .status = 3,
       .lines = {"tarvos: FR_M(1).FRM: the equations need FR_M(1).RSEG(SEG,SFLOW), which does not exist: \"SEGMENTS\" "
                 "must hold SEG (--component-option SEGMENTS=SEG)",
                 "tarvos: FR_P(1).FRM: the equations need FR_P(1).RSEG(SEG,SFLOW), which does not exist: \"SEGMENTS\" "
                 "must hold SEG (--component-option SEGMENTS=SEG)"}},
      // What no model reads is said, and the run goes on.
      {.command = "tarvos run PSV_BASE --component-option POLYATT=ZMOM",
       .says = {"gives `tarvos: warning: no model of this run reads the component option POLYATT; they read CATA-ATT, "
                "CATALYST, CHEMISTRY, POLY-ATT, POLYMER, SEGMENTS, SITES, TRUE-COMP; the nearest name is POLY-ATT`"},
       .lines = {"tarvos: warning: no model of this run reads the component option POLYATT; they read CATA-ATT, "
                 "CATALYST, CHEMISTRY, POLY-ATT, POLYMER, SEGMENTS, SITES, TRUE-COMP",
                 "Counts: "}},
      {.command = "tarvos run TEEMIXER --components A,B --component-option POLYATT=SFLOW,ZMOM --component-option KBASE=1",
       .says = {"on one line on stderr for the options and one for the lists",
                "A line names the first twelve and counts the others, and offers each name shown the nearest that is "
                "read",
                "gives `tarvos: warning: no model of this run reads the component options POLYATT, KBASE; they read "
                "CATA-ATT, CATALYST, POLY-ATT, POLYMER, SEGMENTS, SITES; the nearest name is POLY-ATT for POLYATT`"},
       .lines = {"tarvos: warning: no model of this run reads the component options POLYATT, KBASE; they read "
                 "CATA-ATT, CATALYST, POLY-ATT, POLYMER, SEGMENTS, SITES; the nearest name is POLY-ATT for POLYATT"}},
      {.command = "tarvos run FRMECH --components A,B --component-option POLY-ATT=SFLOW,ZMOM,BOGUS",
       .says = {"builds and gives `tarvos: warning: no model of\nthis run reads the value BOGUS of the component option "
                "POLY-ATT; they read CIS-FLOW, FRAGFLOW, HTHFLOW, LCB,\nLEFLOW, LSFLOW, LSMOM, SCB, SFLOW, SMOM, TDBFLOW, "
                "TMOM and 3 more`"},
       .lines = {"tarvos: warning: no model of this run reads the value BOGUS of the component option POLY-ATT; they "
                 "read CIS-FLOW, FRAGFLOW, HTHFLOW, LCB, LEFLOW, LSFLOW, LSMOM, SCB, SFLOW, SMOM, TDBFLOW, TMOM and 3 "
                 "more",
                 "Counts: "},
       .absent = {"nearest"}},
      {.command = nullptr,
       .run = "tarvos run FRMECH --components A,B --component-option POLY-ATT=SFLOW,ZMOOM",
       .says = {"with `POLY-ATT=SFLOW,ZMOOM` the run\nfails, its lines beginning with that line for ZMOOM, which ends "
                "`; the nearest name is ZMOM`"},
       .status = 3,
       .lines = {"tarvos: no model of this run reads the value ZMOOM of the component option POLY-ATT; they read "
                 "CIS-FLOW, FRAGFLOW, HTHFLOW, LCB, LEFLOW, LSFLOW, LSMOM, SCB, SFLOW, SMOM, TDBFLOW, TMOM and 3 more; "
                 "the nearest name is ZMOM"}},
      {.command = "tarvos run PSV_SIMPLE --components A,B",
       .says = {"gives `tarvos: warning: no model of this run reads the components that --components gives`"},
       .lines = {"tarvos: warning: no model of this run reads the components that --components gives",
                 "(--components): 0  ComponentList := Default", "Counts: "}},
      {.command = nullptr,
       .run = "tarvos run PSV_SIMPLE --component-list Default=A,B",
       .says = {"`--component-list Default=A,B` names that flag"},
       .lines = {"tarvos: warning: no model of this run reads the components that --component-list Default gives"}},
      {.command = nullptr,
       .run = "tarvos run PSV_SIMPLE --component-list NC1=A --component-list NC2=A --component-list NC3=A "
              "--component-list NC4=A --component-list NC5=A --component-list NC6=A --component-list NC7=A "
              "--component-list NC8=A --component-list NC9=A --component-list NC10=A --component-list NC11=A "
              "--component-list NC12=A --component-list NC13=A",
       .says = {"A line names the first twelve and counts the others"},
       .lines = {"tarvos: warning: no model of this run reads the component lists NC1, NC2, NC3, NC4, NC5, NC6, NC7, "
                 "NC8, NC9, NC10, NC11, NC12 and 1 more; they read no named component list",
                 "Counts: "},
       .absent = {"NC13", "not shown"}},
      {.command = "tarvos run PSV_VAP --components A,B --set 'Y(C)=1' --set 'Y(A)=x'",
       .says = {"names both"},
       .status = 2,
       .lines = {"Y(A) takes a real number, not \"x\"", "no such element: Y(C); Y has the elements Y(A), Y(B)"}},
      // An index that a path holds only in quotes, shown so and read back so.
      {.command = nullptr,
       .run = kPvcVessel.c_str(),
       .says = {"with the VCM fixture's flags, `--set 'DBVSTD(\"16,000 gal\")=50'` records "
                "`(user): 0  DBVSTD(\"16,000 gal\") := 50`"},
       .lines = {"  (user): 0  DBVSTD(\"16,000 gal\") := 50", "    DBVSTD(\"16,000 gal\")  parameter VQ_VOLUME_PARAM  = 50"}},
      {.command = "tarvos run PVC --components A,B,VCM --set 'DBVSTD(16,000 gal)=1'",
       .says = {"names an element of two indices, `16` and `000 gal`, and exits 2 with `no such element: "
                "DBVSTD(16,000 gal); DBVSTD has the elements DBVSTD(\"16,000 gal\"), DBVSTD(1600 gal), ...` and `the "
                "nearest name is DBVSTD(\"16,000 gal\")`"},
       .status = 2,
       .lines = {"tarvos: no such element: DBVSTD(16,000 gal); DBVSTD has the elements DBVSTD(\"16,000 gal\"), "
                 "DBVSTD(1600 gal), DBVSTD(2200 gal), DBVSTD(\"24,000 gal\"), ",
                 "; the nearest name is DBVSTD(\"16,000 gal\")"}},
      {.command = "tarvos run PSV_VAP --components A,B --set 'Y( C)=1'",
       .says = {"says `no such element: Y(\" C\"); Y has the elements Y(A), Y(B)`"},
       .status = 2,
       .lines = {"tarvos: no such element: Y(\" C\"); Y has the elements Y(A), Y(B)"}},
      // What the driver refuses. The README quotes these lines without a command: the test gives one.
      {.command = nullptr,
       .run = "tarvos run REACTORBASE2 --set SOLIDSPRESENT=maybe",
       .says = {"(`\"maybe\" is not a valid value of SOLIDSPRESENT; its valid values are \"Yes\", \"No\"`)"},
       .status = 2,
       .lines = {"\"maybe\" is not a valid value of SOLIDSPRESENT; its valid values are \"Yes\", \"No\""}},
      {.command = nullptr,
       .run = "tarvos run FREERADICAL --components A,B --set FR.MONOMER=1",
       .says = {"(`FR.MONOMER is an array, which takes no value; an element's path is FR.MONOMER(N)`)"},
       .status = 2,
       .lines = {"FR.MONOMER is an array, which takes no value; an element's path is FR.MONOMER(N)"}},
      {.command = nullptr,
       .run = "tarvos run PSV_SIMPLE --set FLUX.VALU=1",
       .says = {"(`unknown member VALU in FLUX.VALU; FLUX has the attributes VALUE, SPEC, LOWER, UPPER; the nearest name "
                "is VALUE`)"},
       .status = 2,
       .lines = {"tarvos: unknown member VALU in FLUX.VALU; FLUX has the attributes VALUE, SPEC, LOWER, UPPER; the nearest "
                 "name is VALUE"}},
      {.command = nullptr,
       .run = "tarvos run PSV_BASE --set FSIMPLE.MW=18",
       .says = {"(`--set FSIMPLE.MW=18` on PSV_BASE: `FSIMPLE is an array: an element's path is FSIMPLE(N).MW`)"},
       .status = 2,
       .lines = {"FSIMPLE is an array: an element's path is FSIMPLE(N).MW"}},
      {.command = "tarvos run PSV_SIMPL",
       .says = {"`tarvos run PSV_SIMPL` gives `unknown container PSV_SIMPL (tarvos list names them); the nearest name is "
                "PSV_SIMPLE`"},
       .status = 2,
       .lines = {"tarvos: unknown container PSV_SIMPL (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {.command = nullptr,
       .run = "tarvos run PSV_SIMPLE --set FLUXX=1",
       .says = {"`--set FLUXX=1` on it ends its line with `; the nearest name is FLUX`"},
       .status = 2,
       .lines = {"tarvos: unknown member FLUXX; PSV_SIMPLE has the members", "; the nearest name is FLUX"}},
      {.command = nullptr,
       .run = "tarvos run PSV_SIMPLE --sett FLUX=1",
       .says = {"`--sett FLUX=1` gives the one line `unexpected argument --sett; the nearest option is --set`"},
       .status = 2,
       .lines = {"tarvos: unexpected argument --sett; the nearest option is --set"},
       .absent = {"FLUX=1"}},
      {.command = nullptr,
       .run = "tarvos run BBH --set THETA=1e308",
       .says = {"`tarvos: BBH: statement 47 assigns SINPHI -nan: not a finite number`"},
       .status = 3,
       .lines = {"tarvos: BBH: statement 47 assigns SINPHI -nan: not a finite number"}},
      {.command = "tarvos run REACTORBASE2 --set 'IN_F(S1).CONNECTED=1'",
       .says = {"`IN_F.CONNECTION(S1).CONNECTED`"},
       .status = 2,
       .lines = {"a connection's path is IN_F.CONNECTION(S1).CONNECTED"}},
      {.command = nullptr,
       .run = "tarvos run PSV_SIMPLE --set M1=1 --set M2=1 --set M3=1 --set M4=1 --set M5=1 --set M6=1 --set M7=1 "
              "--set M8=1 --set M9=1 --set M10=1 --set M11=1 --set M12=1",
       .says = {"(twelve unknown members give ten lines and `tarvos: 2 more errors not shown`)"},
       .status = 2,
       .lines = {"tarvos: unknown member M10", "tarvos: 2 more errors not shown"},
       .absent = {"unknown member M11"}},
      {.command = nullptr,
       .run = "tarvos run PIPE_INT2 --components A,B --set NPTS=5 --set NPOINTS=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,"
              "16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,"
              "50,51,52,53,54,55,56,57,58,59,60",
       .says = {"a container's first thousand of them, then one line that says there are more",
                "`tarvos: at least 991 more errors not shown`"},
       .status = 3,
       .lines = {"tarvos: at least 991 more errors not shown"}},
      {.command = kMkalor,
       .says = {"exits 3 with `tarvos: ZONE(1): the equations need ZONE(1).PLIQ(1), which does not exist: true components\n"
                "  replace its model by an electrolyte one: it needs the components flashed as given (--component-option\n"
                "  TRUE-COMP=No) or no polymer properties (ZONE(1).POLYMERPROP=No)`"},
       .status = 3,
       .lines = {"tarvos: ZONE(1): the equations need ZONE(1).PLIQ(1), which does not exist: true components replace its "
                 "model by an electrolyte one: it needs the components flashed as given (--component-option TRUE-COMP=No) "
                 "or no polymer properties (ZONE(1).POLYMERPROP=No)"}},
      {.command = kMkalor,
       .run = kMkalorVl,
       .says = {"(`PFLASH2(1)` with `Vapor-Liquid`,"},
       .status = 3,
       .lines = {"tarvos: ZONE(1): the equations need ZONE(1).PFLASH2(1), which does not exist"}},
      {.command = nullptr,
       .run = kUser15000.c_str(),
       .says = {"`USERREACTION` with 15,000 components counts 675 million, refused in a tenth of a second"},
       .status = 3,
       .lines = {"would hold more than 20000000 non-zeros (675180001)"}},
      {.command = nullptr,
       .run = kStripper18000.c_str(),
       .says = {"`STRIPPER` with 18,000 components is refused when `STAGE(3)`'s statement 36 makes its flash model, "
                "0.8 s and 380 MB"},
       .status = 3,
       .lines = {"tarvos: STAGE(3): statement 36 assigns"},
       .peakMegabytes = 380,
       .cpuSeconds = 0.8,
       .against = &kStripper17000Row},
      kPipe8000Row,
      {.command = nullptr,
       .run = kPipe12000.c_str(),
       .says = {"with 12,000 at statement 28, which makes its flash models, 0.7 s and 260 MB"},
       .status = 3,
       .lines = {"tarvos: PIPE_INT: statement 28 assigns"},
       .peakMegabytes = 260,
       .cpuSeconds = 0.7,
       .against = &kPipe8000Row},
      {.command = "tarvos run STRIPPER --components A,B --set STAGES=1,2,...,5000",
       .run = kStripperStages5000.c_str(),
       .says = {"`tarvos: cannot set STAGES to \"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,...\" "
                "(23892 bytes): STRIPPER would hold more than 1000000 members and elements with set STAGES of 5000 "
                "members`"},
       .status = 3,
       .lines = {"tarvos: cannot set STAGES to \"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,...\" "
                 "(23892 bytes): STRIPPER would hold more than 1000000 members and elements with set STAGES of "
                 "5000 members"}},
      {.command = nullptr,
       .run = "tarvos run COMPRPERFCURVE --set NCURVE=2000 --set NPOINT=2000",
       .says = {"`COMPRPERFCURVE --set NCURVE=2000 --set NPOINT=2000` is refused in under a second and 100 MB"},
       .status = 3,
       .lines = {"its loops would run over more than 1000000 members in one pass"},
       .peakMegabytes = 100,
       .under = true},
      {.command = "tarvos run DOMAINREV --set NUMSECTIONS=0",
       .says = {"says `NUMSECTIONS: 0 is below its lower bound 1`",
                "`QMAX=100000.5` says `QMAX: 100000.5 is above its upper bound 100000`"},
       .status = 2,
       .lines = {"tarvos: NUMSECTIONS: 0 is below its lower bound 1"},
       .absent = {"statement"}},
      // What the system does not do
      {.command = kDomain,
       .says = {"`NUMSECTIONS, LENGTH and SPACINGPREFERENCE would give more than 1000000 nodes`"},
       .status = 3,
       .lines = {"tarvos: DOMAINREV: assignments: NUMSECTIONS, LENGTH and SPACINGPREFERENCE would give "
                 "more than 1000000 nodes"}},
      // Adding a container
      {.command = "tarvos run TANKS --set NTANK=2",
       .run = kTanks.c_str(),
       .says = {"records `3  K(2) := 0.5` and builds", "0  Outflow  [group 1]  (F(1) - (K(1) * M(1))) = 0",
                "1  Outflow  [group 1]  (F(2) - (K(2) * M(2))) = 0",
                "2  Total  [group 2]  (FTOTAL - SIGMA(F(1), F(2))) = 0"},
       .lines = {"  3  K(1) := 0.5", "  3  K(2) := 0.5", "  0  Outflow  [group 1]  (F(1) - (K(1) * M(1))) = 0",
                 "  1  Outflow  [group 1]  (F(2) - (K(2) * M(2))) = 0",
                 "  2  Total  [group 2]  (FTOTAL - SIGMA(F(1), F(2))) = 0", "Counts: 3 equations"},
       .absent = {"K(3)"}},
      // The exports
      {.command = "tarvos list", .says = {"`list` prints the containers the library exports, one a line"}},
      {.command = nullptr,
       .run = "tarvos run NOSUCH",
       .says = {"`tarvos list` for an unknown container"},
       .status = 2,
       .lines = {"tarvos: unknown container NOSUCH (tarvos list names them)"}},
      {.command = "tarvos --json run PSV_SIMPLE",
       .says = {"says `--json comes after the subcommand: tarvos run ... --json`"},
       .status = 2,
       .lines = {"tarvos: --json comes after the subcommand: tarvos run ... --json"}},
      {.command = "tarvos run FRMECH --components A,B --component-option POLY_ATT=SFLOW,ZMOM",
       .says = {"begins with `no model of this run reads the component option\nPOLY_ATT; they read POLY-ATT, POLYMER, "
                "SEGMENTS; the nearest name is POLY-ATT`"},
       .status = 3,
       .lines = {"tarvos: no model of this run reads the component option POLY_ATT; they read POLY-ATT, POLYMER, SEGMENTS; "
                 "the nearest name is POLY-ATT",
                 "tarvos: FRMECH: the equations need"}},
      {.command = "tarvos run STRIPPER --components A,B --set NSTAGE=1 --component-option X=1",
       .says = {"with `no model of this run reads the component option X; they read no component option`, then "
                "`STRIPPER: NSTAGE 1 is below the 2 stages a stripper needs`"},
       .status = 3,
       .lines = {"tarvos: no model of this run reads the component option X; they read no component option",
                 "tarvos: STRIPPER: NSTAGE 1 is below the 2 stages a stripper needs"}},
      {.command = "tarvos run PIPE_INT2 --components A,B --component-option X=1",
       .says = {"begins with `no model of this run read the component option X before the run was refused; they read "
                "no component option`, then `PIPE_INT2: NPTS 0: the pipe needs at least 1 element; set NPTS to its "
                "number of elements`"},
       .status = 3,
       .lines = {"tarvos: no model of this run read the component option X before the run was refused; they read no "
                 "component option",
                 "tarvos: PIPE_INT2: NPTS 0: the pipe needs at least 1 element; set NPTS to its number of elements"}},
      {.command = "tarvos --jsn run PSV_SIMPLE",
       .says = {"`tarvos --jsn run PSV_SIMPLE` says `unknown option --jsn; the nearest option is --json, which comes "
                "after the subcommand: tarvos run ... --json`"},
       .status = 2,
       .lines = {"tarvos: unknown option --jsn; the nearest option is --json, which comes after the subcommand: tarvos "
                 "run ... --json"}},
      {.command = "tarvos version",
       .says = {"`tarvos version` says `unknown subcommand version (list or run); the nearest option is --version`"},
       .status = 2,
       .lines = {"tarvos: unknown subcommand version (list or run); the nearest option is --version"}},
      {.command = nullptr,
       .run = "tarvos run STRIPPER --components A,B --set 'STAGES(1).T=1'",
       .says = {"(`--set 'STAGES(1).T=1'` on STRIPPER: `STAGES in STAGES(1).T is no array; the nearest array is "
                "STAGE`)"},
       .status = 2,
       .lines = {"tarvos: STAGES in STAGES(1).T is no array; the nearest array is STAGE"}},
      {.command = nullptr,
       .run = kPvcSegx,
       .says = {"the VCM fixture with `--set 'SEGMON(VCM)=SEGX'` for its segment: `\"SEGX\" is not a valid value of "
                "SEGMON(VCM); its valid value is \"SEG\"`"},
       .status = 2,
       .lines = {"tarvos: \"SEGX\" is not a valid value of SEGMON(VCM); its valid value is \"SEG\""},
       .absent = {"nearest"}},
      {.command = "tarvos run ''",
       .says = {"`unknown\ncontainer \"\" (tarvos list names them)`"},
       .status = 2,
       .lines = {"tarvos: unknown container \"\" (tarvos list names them)"}},
  };
  return rows;
}

// The README's commands that no row runs, and why.
const std::set<std::string> kNotRun = {
    // The driver's synopsis, whose words in capitals stand for what the user gives.
    "tarvos [--library PATH] --version",
    "tarvos [--library PATH] list",
    "tarvos [--library PATH] run NAME [--set PATH=VALUE]... [--components A,B,...] [--component-option NAME=VALUE]... "
    "[--component-list NAME=A,B,...]... [--connect PORT]... [--json]",
    "tarvos run NAME",
    // A pipe whose reader closes: the driver's output tests run it through a pipe of their own
    // (DriverOutput.AClosedPipeEndsTheDriverBySigpipe), which a row without a shell cannot.
    "tarvos run STRIPPER --components A,B | head -c 100",
};

// Makes texts comparable whatever their wrapping: a run of spaces, tabs and newlines becomes one
// space, and none is left at either end. " a \n   b " becomes "a b". Both the README and the texts
// sought in it go through here; folding one side alone would miss matches at line breaks.
std::string Fold(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The cast is needed because isspace is undefined for a negative value other than EOF, and
    // where char is signed the bytes of a UTF-8 dash, which the rows contain, are negative.
    if (std::isspace(static_cast<unsigned char>(c))) {
      // An empty output means the white space is leading, and a space at the end means the run has
      // been noted already; in both cases nothing is added.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  // One pop is enough, since the loop leaves no two spaces together.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Gives the text unfolded. ReadmeCommands needs the line breaks and indents, which FoldedReadme
// gives up.
std::string ReadmeText() {
  // Two steps up from this source file, tests/readme_test.cpp, to the directory above tests. It
  // uses the path the compiler was given, so a relative one would be resolved against the
  // directory the test runs in.
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "README.md";
  return driver_support::Slurp(path.string());
}

// The README with its white space folded and its command blocks' line continuations joined.
const std::string& FoldedReadme() {
  // Read and folded at the first call and shared by the tests after that, as each row searches it
  // once for every text it quotes.
  static const std::string folded = [] {
    std::string text = ReadmeText();
    // The backslash goes and the newline stays, for Fold to turn into a space. It has to happen
    // before folding, which would leave the backslash standing between two words. Each replacement
    // removes one backslash, so the search from the start ends.
    for (std::size_t at; (at = text.find("\\\n")) != std::string::npos;) text.replace(at, 2, "\n");
    return Fold(text);
  }();
  return folded;
}

// Every command the README gives: each code span that begins "tarvos ", and each command block
// (lines indented four columns past their paragraph, after a blank line) whose first word is tarvos.
std::set<std::string> ReadmeCommands() {
  // A set, so a command that the README repeats in prose and in a block counts once.
  std::set<std::string> commands;
  const std::string text = ReadmeText();
  // First pass, over the code spans. Backquotes are taken in pairs, an opening and the next one,
  // so the scan depends on them being balanced.
  for (std::size_t open = text.find('`'); open != std::string::npos;) {
    const std::size_t close = text.find('`', open + 1);
    // A last backquote without a partner ends the pass; what follows it is no span.
    if (close == std::string::npos) break;
    // A span may be wrapped across two lines of the README; folding makes it the one-line form in
    // which the rows write their commands.
    const std::string span = Fold(text.substr(open + 1, close - open - 1));
    // The space in the prefix matters: it leaves out the quoted messages that begin "tarvos: " and
    // the bare word tarvos.
    if (span.rfind("tarvos ", 0) == 0) commands.insert(span);
    // The search goes on after the closing backquote. From the closing one itself, the prose
    // between two spans would be taken for a span.
    open = text.find('`', close + 1);
  }
  // In a block, a line that begins with tarvos begins a command; any other line continues it.
  std::istringstream in(text);
  // The command gathered so far, possibly over several lines; empty while no command is open.
  std::string line, command;
  // Starting with blank set lets a block stand at the very top of the file.
  bool blank = true, inBlock = false;
  // Closes the open command and stores it. With none open it does nothing, so the loop can call it
  // at every point where a command might end.
  auto end = [&] {
    if (!command.empty()) commands.insert(Fold(command));
    command.clear();
  };
  while (std::getline(in, line)) {
    // Counts spaces alone; a line of nothing but spaces gives npos and is treated as blank.
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) {
      // A blank line ends the command as well as the block, so two commands separated by one are
      // not joined.
      end();
      blank = true, inBlock = false;
      continue;
    }
    // Text back at the margin ends the open command even without a blank line between.
    if (indent < 4) end();
    // Four columns begin a block only after a blank line, and carry on one already begun. A
    // wrapped list item indented as deep, right below its first line, is therefore prose and gives
    // no command.
    inBlock = indent >= 4 && (blank || inBlock);
    // Must come after the line above, which asks about the line before this one.
    blank = false;
    if (!inBlock) continue;
    std::string text = line.substr(indent);
    // The backslash that continues a shell line is not part of the command. What follows on the
    // next line is joined by a space below.
    if (!text.empty() && text.back() == '\\') text.pop_back();
    // A new command closes the one before it, so several can stand in one block on consecutive
    // lines.
    if (text.rfind("tarvos ", 0) == 0) end();
    // Starts a command or extends the open one. Lines of a block before its first tarvos line are
    // dropped, as command is still empty there. The lines "tarvos run A \" and "  --json" gather
    // to " tarvos run A  --json", which end() folds to "tarvos run A --json".
    if (text.rfind("tarvos ", 0) == 0 || !command.empty()) command += " " + text;
  }
  // The file may end inside a block, with no blank line to close its last command.
  end();
  return commands;
}

// The words of a command as a POSIX shell splits them: white space between words, single quotes
// and double quotes around literal text. Anything else a shell would read (a pipe, a variable, a
// redirection) is no command of this kind, and fails the row.
std::vector<std::string> Words(const std::string& command) {
  // Splitting here and passing the words as arguments avoids a shell, and lets the README's
  // quoting be checked as a user would type it. "run PVC --set 'MONOMER(1)=VCM'" gives four words,
  // the last without its quotes.
  std::vector<std::string> words;
  std::string word;
  // Tells an empty word from no word. The argument '' leaves word empty yet must be passed on, as
  // the rows for "tarvos run ''" and "tarvos --library '' list" depend on it.
  bool inWord = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c == ' ') {
      // Several spaces in a row end one word and add no empty ones.
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '\'' || c == '"') {
      // Looks for the same kind of quote, so double quotes inside single ones are kept as text:
      // 'DBVSTD("16,000 gal")=50' is one word with both double quotes and the space in it.
      const std::size_t end = command.find(c, i + 1);
      // The failure is recorded and the function goes on. The two statements below then take the
      // rest of the command as quoted text and end the loop, so nothing is read past the end.
      if (end == std::string::npos) ADD_FAILURE() << "an unclosed quote in " << command;
      // Appended rather than assigned, since a quoted part may join on to unquoted text of the
      // same word.
      word += command.substr(i + 1, end - i - 1);
      // Resumes at the closing quote, which the loop's increment then steps over.
      i = end == std::string::npos ? command.size() : end;
      inWord = true;
    } else {
      // Looked at outside quotes only. The row fails here instead of handing the driver a pipe
      // sign or a redirection as if it were an argument; this is why the README's command with a
      // pipe stands in kNotRun.
      if (std::string("|&;<>$`\\*?").find(c) != std::string::npos)
        ADD_FAILURE() << "a shell's " << c << " in " << command;
      word += c;
      inWord = true;
    }
  }
  // The last word has no space after it to end it.
  if (inWord) words.push_back(word);
  return words;
}

struct Ran {
  driver_support::Result result;
  // The size of the output file, known even when the document is not read back into result.out. It
  // stays 0 if the file cannot be found.
  double stdoutBytes = 0;
};

// Runs a "tarvos ..." command; its document goes to a file, which may be hundreds of MB.
Ran RunCommand(const std::string& command) {
  // From here on the words are the program's arguments: quotes are gone, and spaces inside a word
  // are its own.
  std::vector<std::string> words = Words(command);
  EXPECT_FALSE(words.empty());
  EXPECT_EQ(words.front(), "tarvos") << command;
  // The driver support takes the arguments alone, as its call with just "list" in a later test
  // shows.
  words.erase(words.begin());
  static int calls = 0;
  // The process id keeps apart tests that run at once as separate processes, and the counter keeps
  // apart the runs within one process, such as the two that a sameAs row makes.
  const std::string out = ::testing::TempDir() + "readme_" + std::to_string(getpid()) + "_" + std::to_string(++calls);
  Ran r{driver_support::RunDriver(words, out)};
  // The keyword is needed: stat is also the name of the function called next, and without struct
  // the name would mean the function.
  struct stat st {};
  if (stat(out.c_str(), &st) == 0) r.stdoutBytes = static_cast<double>(st.st_size);
  // Documents of a few MB are read back for their lines; the large ones are weighed only.
  if (r.stdoutBytes < 8 * kMB) r.result.out = driver_support::Slurp(out);
  // After the read, and for large documents too, so that runs do not fill the temporary directory.
  std::remove(out.c_str());
  return r;
}

// A newline at the end adds no empty line: "a\nb\n" and "a\nb" both give two. The exact count in
// stdoutLines rests on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Identifies a row in failure messages by what was actually run, so a row with a variant shows the
// variant and not the README's command.
std::string Label(const Row& row) {
  const std::string run = row.run ? row.run : row.command;
  // Cut because some commands carry a list of thousands of components, over 100,000 characters,
  // which would bury the message itself.
  return run.size() > 160 ? run.substr(0, 160) + "..." : run;
}

// Runs a row's command and checks what it gives against what the README says of it, but for its time.
Ran Checked(const Row& row) {
  const std::string label = Label(row);
  const Ran r = RunCommand(row.run ? row.run : row.command);
  const driver_support::Result& d = r.result;
  // The status goes first, together with the start of stderr, which usually explains a wrong one.
  // The cut at 2,000 characters keeps a long list of errors out of the report.
  EXPECT_EQ(d.status, row.status) << label << "\n" << d.err.substr(0, 2000);
  std::vector<std::string> lines = Lines(d.out);
  // The two streams are split separately and then put into one list, so a last line of stdout
  // without a newline is not run together with the first of stderr.
  for (const std::string& e : Lines(d.err)) lines.push_back(e);
  // Refers to lines rather than copying it, so it must be used after both streams have been added.
  auto hasLine = [&](const char* text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  for (const char* text : row.lines) EXPECT_TRUE(hasLine(text)) << label << ": no line with " << text;
  // A text found here may come from a warning as well as from the document; both must be without
  // it.
  for (const char* text : row.absent) EXPECT_FALSE(hasLine(text)) << label << ": a line with " << text;
  // An equation's line starts with its index; an assignment's record has its ":=".
  for (const char* index : row.twice) {
    // For "5" the line has to begin with two spaces, 5 and two spaces. Index 15 does not match,
    // nor does a line indented more deeply.
    const std::string start = std::string("  ") + index + "  ";
    const auto n = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      // Records of assignments start the same way, as in "  3  K(1) := 0.5", and would be counted
      // as equations but for the ":=" in them.
      return l.rfind(start, 0) == 0 && l.find(":=") == std::string::npos;
    });
    EXPECT_EQ(n, 2) << label << ": equation " << index;
  }
  if (row.stdoutLines) {
    EXPECT_EQ(Lines(d.out).size(), static_cast<std::size_t>(row.stdoutLines)) << label;
  }
  // Taken from the file's size and not from the text read back, which a large document does not
  // have.
  if (row.stdoutBytes) {
    EXPECT_NEAR(r.stdoutBytes, row.stdoutBytes, row.stdoutBytes * kSizeTolerance) << label;
  }
  if (row.peakMegabytes) {
    // From units of 1,024 bytes to millions of bytes: 537,110 of them are 550 MB. Without the
    // conversion a figure would be off by 2.4 percent, a good part of the 15 percent allowed.
    const double peak = static_cast<double>(d.peakKilobytes) * 1024 / kMB;
    // For a bound a smaller peak is as good as the written one, so just the upper side is tested;
    // otherwise a peak far below the figure fails too, since the README would then be out of date.
    if (row.under)
      EXPECT_LT(peak, row.peakMegabytes * (1 + kPeakTolerance)) << label;
    else
      EXPECT_NEAR(peak, row.peakMegabytes, row.peakMegabytes * kPeakTolerance) << label;
  }
  // The caller reads the processor time and the document from the same run that was checked.
  return r;
}

// The parameter is the position in the table rather than a Row, which keeps it printable and lets
// the name function below look up the same row.
class Readme : public ::testing::TestWithParam<std::size_t> {};

// Goes from the cheap to the costly: first what README.md says, then the run, then the timing, and
// last a second command where one is to give the same document. The first part needs no run and is
// done in every build.
TEST_P(Readme, TheCommandGivesWhatTheReadmeSays) {
  const Row& row = Rows()[GetParam()];
  // Rows whose command is null quote what a command prints, so there is no command to look for.
  if (row.command) {
    const std::string command = Fold(row.command);
    // The whole command has to match one that the README gives; a longer command that merely
    // begins with it does not count.
    EXPECT_TRUE(ReadmeCommands().count(command)) << "README.md gives no command " << command;
  }
  // Follows the chain of yardsticks as well. The row for 12,000 components thus also looks for the
  // texts of 8,000 and 7,000, so a figure it is weighed against cannot change in the README
  // unnoticed.
  for (const Row* r = &row; r; r = r->against)
    for (const char* text : r->says)
      EXPECT_NE(FoldedReadme().find(Fold(text)), std::string::npos) << "README.md does not say " << text;
  const bool figures = row.peakMegabytes || row.cpuSeconds;
  // Skipping leaves the test here, so neither the exit status nor the lines of such a row are
  // checked in this build. Failures of the README checks above still count.
  if (figures && !kFiguresHold)
    GTEST_SKIP() << "its figures of time and memory are an optimised build's, not this build's";

  const std::string label = Label(row);
  // The one checked run of the row itself. The timing and the comparison with sameAs below both
  // use its result instead of running it again.
  const driver_support::Result d = Checked(row).result;
  if (row.against) {
    // A ratio found outside its bounds is weighed again, the two commands in turns, each the least of
    // its turns: a loaded machine may make either dearer, never cheaper.
    const double written = row.cpuSeconds / row.against->cpuSeconds;
    int runs = 0;  // the first turn is the two runs checked
    // Measures one of the two commands: 0 is this row, 1 the row it is weighed against. The ratio
    // taken below is the first over the second, the same way round as the written one.
    auto seconds = [&](std::size_t j) {
      const Row& r = j == 0 ? row : *row.against;
      // The first two calls serve the first turn, one for each command. For this row the time of
      // the run already made is returned; the other is run through Checked, so that its status,
      // lines and peak are tested as well.
      if (runs++ < 2) return j == 0 ? d.cpuSeconds : Checked(r).result.cpuSeconds;
      // Later turns only take the time. Checking again would report the same failure once a turn.
      return RunCommand(r.run ? r.run : r.command).result.cpuSeconds;
    };
    // The condition passed in says when the two times agree with the README well enough. It
    // repeats the bounds of the two expectations below and has to be changed along with them, or
    // the turns would stop on a ratio that the test then rejects.
    const std::vector<double> least = driver_support::LeastSecondsInTurns(1, 2, seconds, [&](const std::vector<double>& s) {
      return s[0] / s[1] > written / kRatioTolerance && s[0] / s[1] < written * kRatioTolerance;
    });
    // Each time is the least of its command's turns, so the two may come from different turns.
    const double ratio = least[0] / least[1];
    // The seconds go into the message because a ratio alone would not show which of the two
    // commands had moved.
    const std::string times = label + ": " + std::to_string(least[0]) + " s against " + std::to_string(least[1]) + " s";
    EXPECT_GT(ratio, written / kRatioTolerance) << times;
    EXPECT_LT(ratio, written * kRatioTolerance) << times;
  }
  if (row.sameAs) {
    // Not through Checked: the other command may have no row, and what is asked here is just that
    // the two agree.
    const Ran same = RunCommand(row.sameAs);
    EXPECT_EQ(same.result.status, d.status) << label;
    // The whole document, character by character, so an alias that changed even one recorded flag
    // would fail.
    EXPECT_EQ(same.result.out, d.out) << label << " and " << row.sameAs;
  }
}
// The range is half open, from 0 to one less than the number of rows. The first argument, the
// prefix, is left empty, so the tests are listed as "Readme" followed by the test's name and the
// row's.
INSTANTIATE_TEST_SUITE_P(, Readme, ::testing::Range<std::size_t>(0, Rows().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& c) {
                           // The number makes the name unique, which googletest requires. Many
                           // rows share a command, kPvc for one, and would otherwise have the same
                           // name.
                           std::string name = "Row" + std::to_string(c.param) + "_";
                           const Row& row = Rows()[c.param];
                           // Seven characters are "tarvos ", with which both fields must therefore
                           // begin. The README's command comes first here, unlike in Label, where
                           // the variant does. The name stops at 40 characters, and other than
                           // letters and digits all becomes an underscore, as googletest's names
                           // allow nothing else: "tarvos run psv_simple" in row 0 gives
                           // "Row0_run_psv_simple".
                           for (const char* at = (row.command ? row.command : row.run) + 7; *at && name.size() < 40;
                                ++at)
                             name += std::isalnum(static_cast<unsigned char>(*at)) ? *at : '_';
                           return name;
                         });

// A command the README gives and no row runs would hold only as long as nobody changed it.
TEST(ReadmeCommands, EveryCommandOfTheReadmeHasItsRow) {
  std::set<std::string> rows;
  // Rows without a command are passed over: the README gives none for them, so they can cover
  // none.
  for (const Row& row : Rows())
    if (row.command) rows.insert(Fold(row.command));
  const std::set<std::string> commands = ReadmeCommands();
  // Without commands the loop below would pass without testing anything, for instance if the
  // README's format changed so that none was recognised. It stops the test, since the rest would
  // say nothing.
  ASSERT_FALSE(commands.empty()) << "no command read from README.md";
  // A command in kNotRun counts as covered. The comparison is between folded texts, so the entries
  // there are written on one logical line with single spaces.
  for (const std::string& command : commands)
    EXPECT_TRUE(rows.count(command) || kNotRun.count(command)) << "no row runs the README's " << command;
  // Keeps the exceptions current: one whose command has left the README or been reworded fails
  // here instead of lingering.
  for (const std::string& command : kNotRun)
    EXPECT_TRUE(commands.count(command)) << command << " is no longer in README.md";
}

// The library's exports as the README counts them: four a registry row, and the library's three.
TEST(ReadmeCommands, TheListIsTheRegistry) {
  // The registry is included between the braces with X defined to give each NAME as a quoted
  // string and a comma; the comma after the last one is allowed in an initialiser list. A
  // container added to the registry is expected here without a change to this test.
  const std::vector<std::string> registry = {
#define X(NAME, CLASS, HEADER) #NAME,
#include "../models/registry.def"
#undef X
  };
  // Called directly and not through RunCommand, so the short output comes back in the result
  // without a file.
  const driver_support::Result r = driver_support::RunDriver({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Compares order as well as names: the list must print one container a line, in the order of the
  // registry, with no heading or other line.
  EXPECT_EQ(Lines(r.out), registry);
}

// The README's look at the exports, its pipeline run as it is written but on the library the
// tests load: one row's four symbols, and without the last grep the four of every row and the
// library's three.
TEST(ReadmeCommands, TheExportsAreFourARowAndTheLibrarysThree) {
  // Must equal the README's code span to the letter, since it is looked for with its backquotes.
  // The first grep drops the C++ symbols, whose mangled names begin with _Z; the second keeps one
  // container's.
  const std::string command = "nm -D --defined-only build/bin/libTarvos340_1.so | grep -v ' _Z' | grep PSV_SIMPLE";
  // Ends the test if the README has another command, as the results below would then belong to a
  // pipeline it no longer gives.
  ASSERT_NE(FoldedReadme().find("`" + command + "`"), std::string::npos) << command;
  // Takes its own copy of the pipeline, which it rewrites, so the README's wording stays as it is
  // for the second call.
  auto symbols = [](std::string pipeline) {
    // Just the path changes, to the library of this build. Both pipelines passed in contain it,
    // and must: replace throws when find comes back with npos.
    pipeline.replace(pipeline.find("build/bin/libTarvos340_1.so"), std::strlen("build/bin/libTarvos340_1.so"),
                     TARVOS_LIBRARY);
    std::set<std::string> names;
    // These go through a shell, unlike the rows' commands, because the pipes are what the README
    // shows.
    FILE* in = popen(pipeline.c_str(), "r");
    EXPECT_NE(in, nullptr) << pipeline;
    // A stream that could not be opened must be neither read nor closed. The expectation above has
    // recorded the failure, and the empty set fails the comparison too.
    if (!in) return names;
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
      // fgets keeps the newline, which has to go before the name is cut out, or it would become
      // part of it.
      std::string text = line;
      while (!text.empty() && text.back() == '\n') text.pop_back();
      // A line such as "0000000000001234 T PSV_SIMPLEFactory" leaves "PSV_SIMPLEFactory". With no
      // space in the line, rfind gives npos, and npos + 1 is 0, so the whole line is taken.
      const std::string name = text.substr(text.rfind(' ') + 1);  // the address and kind before the name
      // The address sanitizer adds a symbol of its own beside each global it guards.
      if (!(kSanitized && name.rfind("__odr_asan", 0) == 0)) names.insert(name);
    }
    // The status is that of the last command in the pipeline, a grep, which gives 1 when it lets
    // no line through. So 0 also says that something was found, though not that nm succeeded.
    EXPECT_EQ(pclose(in), 0) << pipeline;
    return names;
  };
  // How the names are formed: two have a suffix and two a prefix. PSV_SIMPLE gives
  // PSV_SIMPLEFactory, PSV_SIMPLEPropertyInfo, _CompatibilityPSV_SIMPLE and _JacDataPSV_SIMPLE.
  auto four = [](const std::string& name) {
    return std::set<std::string>{name + "Factory", name + "PropertyInfo", "_Compatibility" + name, "_JacData" + name};
  };
  // The sets must be equal, so an export too many fails as much as one missing. The grep matches
  // the name anywhere in a line, so this also requires that no other exported name contains
  // PSV_SIMPLE.
  EXPECT_EQ(symbols(command), four("PSV_SIMPLE"));
  // The three that belong to no container; the registry's rows are added to them below. An export
  // added to the library has to be entered here, or the comparison fails.
  std::set<std::string> all = {"TarvosContainerNames", "TarvosVersionText", "TarvosXmlResource"};
// The registry again, with X now a statement for each row that moves the container's four names
// into the set.
#define X(NAME, CLASS, HEADER) all.merge(four(#NAME));
#include "../models/registry.def"
#undef X
  // Cutting at the last " | grep" removes the search for PSV_SIMPLE and leaves the grep that drops
  // the mangled names, so the result is every unmangled export of the library, equal to the
  // expected set in both directions.
  EXPECT_EQ(symbols(command.substr(0, command.rfind(" | grep"))), all);
}

}  // namespace readme_test
}  // namespace
