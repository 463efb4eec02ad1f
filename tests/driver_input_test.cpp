// The driver under bad input: what it refuses, the one line it says, the number and name rules,
// and the blocks it gives back on every way out of a run.
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver_support.h"
#include "host.h"
#include "pvc_fixture.h"
#include "support.h"

extern char** environ;

namespace {
namespace driver_input_test {

using driver_support::Result;
using driver_support::RunDriver;

const std::string kFixture = TARVOS_FIXTURE_LIBRARY;
const std::string kLibrary = TARVOS_LIBRARY;

// Each command: the library, its arguments, the exit status and how its one line on stderr begins
// (for status 0, the whole of the one warning it gives, or "" for nothing on stderr).
struct Command {
  const std::string& library;
  std::vector<std::string> args;
  int status;
  std::string begins;
};

void Check(const std::vector<Command>& commands, const std::string& stdoutTo = "") {
  for (const Command& c : commands) {
    std::vector<std::string> args{"--library", c.library};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string label;
    for (const auto& a : c.args) label += user_text::Escape(a) + " ";
    Result r = RunDriver(args, stdoutTo);
    EXPECT_EQ(r.status, c.status) << label << "\n" << r.err;
    if (c.status == 0) {
      EXPECT_EQ(r.err, c.begins.empty() ? "" : "tarvos: " + c.begins + "\n") << label;
      continue;
    }
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << label << "\n" << r.err;
    EXPECT_EQ(r.err.rfind("tarvos: " + c.begins, 0), 0u) << label << "\n" << r.err;
  }
}

// Each run that fails on the equations' missing elements (exit status 3): its lines on stderr,
// every one in order, each element once.
struct Missing {
  std::vector<std::string> args;
  std::vector<std::string> lines;
};

void CheckMissing(const std::vector<Missing>& runs) {
  for (const Missing& m : runs) {
    std::vector<std::string> args{"--library", kLibrary};
    args.insert(args.end(), m.args.begin(), m.args.end());
    std::string label, want;
    for (const auto& a : m.args) label += user_text::Escape(a) + " ";
    for (const auto& line : m.lines) want += "tarvos: " + line + "\n";
    Result r = RunDriver(args);
    EXPECT_EQ(r.status, 3) << label << "\n" << r.err;
    EXPECT_EQ(r.err, want) << label;
  }
}

TEST(DriverInput, InternalIndexSetsAreTheContainersToFill) {
  Check({
      {kLibrary, {"run", "PSV_SPECVOLC", "--set", "VQ_ENTR_2P1_SET1=1,2,3"}, 2,
       "VQ_ENTR_2P1_SET1 is an internal index set: its container gives it its members"},
      {kFixture, {"run", "FIXHOLDER", "--set", "VQ_T_SET1=5"}, 2, "VQ_T_SET1 is an internal index set"},
      {kFixture, {"run", "FIXHOLDER", "--set", "N=5"}, 0, ""},  // the count it is made from is the user's
  });
}

// A long value in an error shows by its first sixty bytes or so and its length, on a character's
// first byte, so that the line stays short; up to 120 bytes it shows whole.
TEST(DriverInput, ALongValueShowsByItsStartAndLength) {
  const std::string z60(60, 'Z'), z120(120, 'Z'), z300(300, 'Z');
  std::string accents = "x";  // "x" and a hundred two-byte characters: byte 60 is inside one
  for (int k = 0; k < 100; ++k) accents += "\xc3\xa9";
  const std::string shownAccents = accents.substr(0, 59);
  const struct {
    const std::string& library;
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {kLibrary, {"run", "MKALORSTREAM", "--components", "A,B", "--set", "TRUECOMPS=" + z300},
       "\"" + z60 + "...\" (300 bytes) is not a valid value of TRUECOMPS; its valid values are \"Yes\", \"No\""},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX.SPEC=" + z300},
       "FLUX.SPEC takes Free, Initial, Fixed or RateInitial, not \"" + z60 + "...\" (300 bytes)"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX.SPEC=" + z120},
       "FLUX.SPEC takes Free, Initial, Fixed or RateInitial, not \"" + z120 + "\""},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX.SPEC=" + accents},
       "FLUX.SPEC takes Free, Initial, Fixed or RateInitial, not \"" + shownAccents + "...\" (201 bytes)"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX=1" + std::string(400, '0')},
       "FLUX: 1" + std::string(59, '0') + "... (401 bytes) is outside the range of a real number"},
      {kFixture, {"run", "FIXHOLDER", "--set", "BASIS=" + z300},
       "BASIS takes an integer, not \"" + z60 + "...\" (300 bytes)"},
      {kLibrary, {"run", "PSV_SW", "--components", "A\xff" + z300},
       "--components is not valid UTF-8: A\\xff" + std::string(58, 'Z') + "... (302 bytes)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--library", c.library};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunDriver(args);
    EXPECT_EQ(r.status, 2) << c.args.back().substr(0, 20);
    EXPECT_EQ(r.err, "tarvos: " + c.line + "\n");
  }
}

TEST(DriverInput, NamesMustStayAddressableInBothLists) {
  Check({
      {kLibrary, {"run", "PSV_SW", "--components", "A,,B"}, 2, "--components: name 2 of the list is empty"},
      {kLibrary, {"run", "PSV_SW", "--components", ","}, 2, "--components: name 1 of the list is empty"},
      {kLibrary, {"run", "PSV_SW", "--components", "A,"}, 2, "--components: name 2 of the list is empty"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=A,,B"}, 2, "SEGMENTS: name 2 of the list is empty"},
      {kLibrary, {"run", "PSV_SW", "--components", "A.B"}, 2, "--components: the name \"A.B\" holds '.'"},
      {kLibrary, {"run", "PSV_SW", "--components", "A=B"}, 2, "--components: the name \"A=B\" holds '='"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=S(1)"}, 2, "SEGMENTS: the name \"S(1)\" holds '('"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=S\"1"}, 2, "SEGMENTS: the name \"S\"1\" holds '\"'"},
      {kLibrary, {"run", "PSV_SW", "--components", "A\x01"}, 2, "--components: the name \"A\\x01\" holds a control"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=S1, S2"}, 2, "SEGMENTS: the name \" S2\" begins or ends"},
      {kLibrary, {"run", "PSV_SW", "--components", "WATER,water"}, 2,
       "--components: \"WATER\" and \"water\" differ only in case"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=S1,S1"}, 2, "SEGMENTS: the name \"S1\" is given twice"},
      {kFixture, {"run", "FIXBASE", "--set", "POINTS=1,2,01"}, 2, "POINTS: the name \"1\" is given twice"},
      {kLibrary, {"run", "PSV_SW", "--components", "A\xff"}, 2, "--components is not valid UTF-8: A\\xff"},
      {kLibrary, {"run", "PSV_SW", "--json", "--set", "SEGMENTS=\xe2\x82"}, 2, "--set is not valid UTF-8"},
      {kLibrary, {"run", "PSV\xc0\xaf", "--json"}, 2, "the container name is not valid UTF-8: PSV\\xc0\\xaf"},
      {kLibrary, {"run", "PSV_SW", "--json", "--components", "WASSER,\xc3\x84THANOL", "--set", "SEGMENTS=S 1,S2"}, 0,
       ""},
      // Beyond ASCII the same rule, at every place a name is given: what breaks a line anywhere,
      // and at either end what would pass unseen. Inside a name either of the latter is a letter.
      {kLibrary, {"run", "PSV_VAP", "--components", "A\u0085B,B"}, 2,
       "--components: the name \"A\\xc2\\x85B\" holds a control character, which a member path cannot address"},
      {kLibrary, {"run", "PSV_VAP", "--components", "A,B\u009b"}, 2, "--components: the name \"B\\xc2\\x9b\" holds a control"},
      {kLibrary, {"run", "PSV_VAP", "--components", "A\u2028B"}, 2,
       "--components: the name \"A\\xe2\\x80\\xa8B\" holds a line separator, which a member path cannot address"},
      {kLibrary, {"run", "PSV_VAP", "--components", "\u2029"}, 2, "--components: the name \"\\xe2\\x80\\xa9\" holds a paragraph separator"},
      {kLibrary, {"run", "PSV_VAP", "--components", "A\u00a0,B"}, 2,
       "--components: the name \"A\u00a0\" begins or ends with white space"},
      {kLibrary, {"run", "PSV_VAP", "--components", "\u3000A"}, 2, "--components: the name \"\u3000A\" begins or ends with white space"},
      {kLibrary, {"run", "PSV_VAP", "--components", "\u200bA"}, 2,
       "--components: the name \"\u200bA\" begins or ends with a character that shows as nothing"},
      {kLibrary, {"run", "PSV_VAP", "--components", "A\ufeff"}, 2, "--components: the name \"A\ufeff\" begins or ends with a character"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=S1,S2\u00ad"}, 2, "SEGMENTS: the name \"S2\u00ad\" begins or ends with a character"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=S\u2028"}, 2, "SEGMENTS: the name \"S\\xe2\\x80\\xa8\" holds a line separator"},
      {kLibrary, {"run", "PSV_SW", "--components", "A", "--component-option", "SEGMENTS=SEG\u00a0"}, 2,
       "--component-option SEGMENTS: the name \"SEG\u00a0\" begins or ends with white space"},
      {kLibrary, {"run", "PSV_SW", "--components", "A", "--component-option", "POLY-ATT=ZMOM,\u0085SFLOW"}, 2,
       "--component-option POLY-ATT: the name \"\\xc2\\x85SFLOW\" holds a control character"},
      {kLibrary, {"run", "PSV_SW", "--component-list", "NC1=COAL\u2029"}, 2,
       "--component-list NC1: the name \"COAL\\xe2\\x80\\xa9\" holds a paragraph separator"},
      {kLibrary, {"run", "PSV_SW", "--components", "A", "--component-option", " SEGMENTS=SEG "}, 2,
       "--component-option \" SEGMENTS\": the name \"SEG \" begins or ends with white space"},
      {kLibrary, {"run", "PSV_SW", "--component-list", " NC1=COAL"}, 2,
       "--component-list \" NC1=COAL\": the name \" NC1\" begins or ends with white space"},
      {kLibrary, {"run", "PSV_SW", "--component-list", "NC1\u200b=COAL"}, 2,
       "--component-list NC1\u200b=COAL: the name \"NC1\u200b\" begins or ends with a character that shows as nothing"},
      {kLibrary, {"run", "INLETMIXERFWD", "--connect", "IN_F(\u00a0S1)"}, 2,
       "--connect IN_F(\"\u00a0S1\"): the name \"\u00a0S1\" begins or ends with white space"},
      {kLibrary, {"run", "PSV_VAP", "--json", "--components", "A\u00a0B,C\u200bD", "--set", "Y(A\u00a0B)=0.5"}, 0, ""},
  });
}

TEST(DriverInput, EverySettingStandsOnItsOwnMemberAtTheEnd) {
  Check({
      // Through the sub-model's external the holder's list loses the element set just before.
      {kFixture, {"run", "FIXHOLDER", "--set", "METHOD=Beta", "--set", "SUBB(1).X(A)=0.5", "--set", "SUBB(1).COMPS=B"},
       2, "--set SUBB(1).X(A): the element was dropped after it was set"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=A,B", "--set", "SFLOWC(A)=5", "--set", "SEGMENTS=B"}, 2,
       "--set SEGMENTS is given twice"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX=1", "--set", "flux.Value=2"}, 2,
       "--set flux.Value sets the same member as --set FLUX"},
      {kFixture, {"run", "FIXHOLDER", "--set", "COMPS=A,B", "--set", "METHOD=Beta", "--set", "SUBB(1).COMPS=A"}, 2,
       "--set SUBB(1).COMPS sets the same member as --set COMPS"},
      {kLibrary, {"run", "PSV_SW", "--set", "SEGMENTS=A,B", "--set", "SFLOWC(A)=5", "--set", "SFLOWC(A).LOWER=0"}, 0,
       ""},
      {kFixture, {"run", "FIXHOLDER", "--set", "METHOD=Beta", "--set", "SUBB(1).X(A)=0.5"}, 0, ""},
  });
}

// A setting given again with its value, by its path in any case or by another path to its member,
// is one setting: the run is the one of its first giving, document and lines byte for byte. Another
// text is another value, refused as any second value is, even where it reads as the same number.
TEST(DriverInput, ASettingGivenAgainWithItsValueIsOneSetting) {
  const std::vector<std::string> chemistry{"run", "PSV_BASE", "--components", "A,B", "--component-option", "CHEMISTRY=C1",
                                           "--component-option", "TRUE-COMP=Yes", "--set", "VALIDPHASES=Vapor-Liquid"};
  const std::string peflash = "PEFLASH2(1).CHEMISTRYNAME.CHEMSET=1";
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> again;  // --set values after the run's own
    std::vector<std::string> once;   // the run they are one with
    const std::string& library = kLibrary;
  } cases[] = {
      {{"run", "PSV_SIMPLE"}, {"FLUX=2", "FLUX=2"}, {"FLUX=2"}},
      {{"run", "PSV_SIMPLE"}, {"FLUX=2", "flux=2", "Flux.Value=2"}, {"FLUX=2"}},
      {{"run", "PSV_SIMPLE"}, {"FLUX.LOWER=-1", "FLUX=2", "flux.lower=-1"}, {"FLUX.LOWER=-1", "FLUX=2"}},
      {{"run", "PSV_SW"}, {"SEGMENTS=A,B", "SFLOWC(A)=5", "segments=A,B"}, {"SEGMENTS=A,B", "SFLOWC(A)=5"}},
      // The record is the first giving's, at its path, whichever path the other takes.
      {chemistry, {"CHEMISTRYNAME.CHEMSET=1", peflash}, {"CHEMISTRYNAME.CHEMSET=1"}},
      {chemistry, {peflash, "PEFLASH2(1).chemistryname.CHEMSET=1"}, {peflash}},
      // Through the sub-model's external to its holder's list.
      {{"run", "FIXHOLDER"}, {"COMPS=A,B", "METHOD=Beta", "SUBB(1).COMPS=A,B"}, {"COMPS=A,B", "METHOD=Beta"}, kFixture},
      // A value refused is refused once, with its one line.
      {{"run", "PSV_SIMPLE"}, {"FLUX=abc", "flux.VALUE=abc"}, {"FLUX=abc"}},
      {{"run", "DOMAINREV"}, {"NUMSECTIONS=0", "NUMSECTIONS=0"}, {"NUMSECTIONS=0"}},
      {{"run", "POWERLAW", "--components", "A", "--set", "REACTIONS=1"}, {"TOTERM(1)=maybe", "toterm(1)=maybe"},
       {"TOTERM(1)=maybe"}},
  };
  auto run = [](std::vector<std::string> args, const std::vector<std::string>& sets, bool json,
                const std::string& library = kLibrary) {
    args.insert(args.begin(), {"--library", library});
    for (const auto& s : sets) args.insert(args.end(), {"--set", s});
    if (json) args.push_back("--json");
    return RunDriver(args);
  };
  for (const auto& c : cases) {
    std::string label;
    for (const auto& a : c.again) label += a + " ";
    for (const bool json : {false, true}) {
      const Result again = run(c.args, c.again, json, c.library), once = run(c.args, c.once, json, c.library);
      EXPECT_EQ(again.status, once.status) << label << "\n" << again.err;
      EXPECT_EQ(again.out, once.out) << label;
      EXPECT_EQ(again.err, once.err) << label;
    }
  }
  const struct {
    std::vector<std::string> sets;
    std::string err;
  } refused[] = {
      {{"FLUX=1", "FLUX=1.0"}, "tarvos: --set FLUX is given twice\n"},
      {{"FLUX=1", "flux=1 "}, "tarvos: --set flux is given twice\n"},
      // The third is the first again: only the second is refused.
      {{"FLUX=1", "FLUX=2", "flux.VALUE=1"}, "tarvos: --set FLUX is given twice\n"},
      {{"FLUX=2", "FLUX=1", "flux.VALUE=1"},
       "tarvos: --set FLUX is given twice\ntarvos: --set flux.VALUE sets the same member as --set FLUX\n"},
  };
  for (const auto& r : refused) {
    const Result got = run({"run", "PSV_SIMPLE"}, r.sets, false);
    EXPECT_EQ(got.status, 2) << r.sets.back();
    EXPECT_EQ(got.err, r.err) << r.sets.back();
  }
}

TEST(DriverInput, ValuesTheContainerCannotHoldAndTheNumberRule) {
  Check({
      {kLibrary, {"run", "BBH", "--set", "THETA=1e308"}, 3, "BBH: statement 47 assigns SINPHI"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX= 1"}, 2, "FLUX takes a real number, not \" 1\""},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX=1 "}, 2, "FLUX takes a real number"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX=0x1p3"}, 2, "FLUX takes a real number"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX=nan"}, 2, "FLUX takes a real number"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX.UPPER=inf"}, 2, "FLUX.UPPER takes a real number"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX=1e999"}, 2, "FLUX: 1e999 is outside the range of a real number"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX=1e-400"}, 2, "FLUX: 1e-400 is outside the range"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX=1e-310"}, 0, ""},
      {kLibrary, {"run", "FIRECALCS", "--set", "NRUTOT=0x10"}, 2, "NRUTOT takes an integer, not \"0x10\""},
      {kLibrary, {"run", "FIRECALCS", "--set", "NRUTOT=2147483648"}, 2,
       "NRUTOT: 2147483648 is outside the range of a 32-bit integer"},
      {kLibrary, {"run", "FIRECALCS", "--set", "UREACTIONS=1, 2"}, 2, "UREACTIONS takes an integer, not \" 2\""},
      {kLibrary, {"run", "FIRECALCS", "--set", "NRUTOT=2147483647"}, 3,
       "FIRECALCS: statement 41 assigns UREACTIONS the range 1 to 2147483647: more than 10000000 members"},
      // The first refused size ends the run: its line alone, not what the missing members then cause.
      {kLibrary, {"run", "LHHW", "--components", "A,B", "--set", "NR=1", "--set", "NTERM=2000000000"}, 3,
       "LHHW: statement 16 assigns NOTERMS the range 1 to 2000000000: more than 10000000 members"},
      {kLibrary, {"run", "USERREACTION", "--components", "A,B", "--set", "NR=1", "--set", "NINT=2000000000", "--json"},
       3, "USERREACTION: statement 8 assigns VQ_DRINT_SET1 the range 1 to 2000000000: more than 10000000 members"},
      // A value the container refuses while assigning is reported after the equations, not lost to them.
      {kLibrary, {"run", "PSV_BASE", "--set", "DISTRIBUTION=On", "--set", "POLYMER_IN_FEED=Yes", "--set", "UPPER=0"}, 3,
       "PSV_BASE: UPPER 0 is below 1"},
      // A count past the elements it would loop over is one line, however far past.
      {kLibrary, {"run", "LHHW", "--components", "A,B", "--set", "NR=1", "--set", "NTERMS(1)=2000000000"}, 3,
       "LHHW: NTERMS(1) 2000000000 is above the 0 terms of NOTERMS"},
      // Each within its own rule, the set and its array together pass what one container may hold.
      {kFixture, {"run", "FIXHOLDER", "--set", "N=600000"}, 3,
       "FIXHOLDER: statement 4 assigns VQ_T_SET1 a set of 600000 members: FIXHOLDER would hold more than "
       "1000000 members and elements with set VQ_T_SET1 of 600000 members"},
      {kFixture, {"run", "FIXHOLDER", "--set", "N=1000001"}, 3,
       "FIXHOLDER: statement 4 assigns VQ_T_SET1 a set of 1000001 members: array T would get more than"},
  });
  // A gel number that names no correlation of the scheme's two is one line from both passes, and
  // the other elements the run lacks each one more.
  const std::string need = "FRMECH2: the equations need ";
  CheckMissing({
      {{"run", "FRMECH2", "--components", "M1", "--component-option", "POLY-ATT=SFLOW", "--set", "FR.NMON=1", "--set",
        "FR.MONOMER(1)=M1", "--set", "FR.REACTION(PROPAGATION)=Yes", "--set", "FR.NGEL=2", "--set", "FR.GEL_CP(CP,M1,M1)=5"},
       {need + "GF(5), which does not exist",
        need + "RSEG(\"\",SFLOW), which does not exist: no segment is named for M1: it needs a segment of the component "
               "list's option SEGMENTS (--component-option SEGMENTS=SEG) named as M1's (FR.SEGMON(M1)=SEG)",
        need + "RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
               "(--component-option POLY-ATT=...,ZMOM)",
        need + "POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
               "(--component-option POLY-ATT=...,ZMOM)",
        need + "K_CI(CI,M1), which does not exist: it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)"}},
  });
}

// A parameter's type that gives bounds (an integer with a lower bound, a real parameter with both)
// holds the user's value to them, the bound itself taken: past it the value is refused, exit 2, on a
// line that names the bound, and nothing is printed; a type that gives none holds nothing back.
TEST(DriverInput, AValuePastItsTypesBoundIsRefusedNamingTheBound) {
  const std::vector<std::string> domain{"run", "DOMAINREV"};
  const std::vector<std::string> pvc = pvc_fixture::DriverArguments();
  const std::vector<std::string> mass{"run", "FIXMASS", "--set", "TANKS=1,2"};
  const struct {
    const std::string& library;
    std::vector<std::string> args;
    std::string path, value;
    std::string refusal;  // "" where the value is taken
  } cases[] = {
      // Integers with a lower bound, 1 and 0.
      {kLibrary, domain, "NUMSECTIONS", "-2147483648", "NUMSECTIONS: -2147483648 is below its lower bound 1"},
      {kLibrary, domain, "NUMSECTIONS", "0", "NUMSECTIONS: 0 is below its lower bound 1"},
      {kLibrary, domain, "NUMSECTIONS", "1", ""},
      {kLibrary, domain, "NUMSECTIONS", "2", ""},
      {kLibrary, domain, "NUMSECTIONS.VALUE", "-1", "NUMSECTIONS: -1 is below its lower bound 1"},
      {kLibrary, domain, "NUMPOLYPOINTS", "-1", "NUMPOLYPOINTS: -1 is below its lower bound 0"},
      {kLibrary, domain, "NUMPOLYPOINTS", "0", ""},
      {kLibrary, domain, "NUMPOLYPOINTS", "1", ""},
      // The same type beneath a derived container, and through a sub-model's handle.
      {kLibrary, {"run", "LENGTHDOMAINREV"}, "NUMSECTIONS", "0", "NUMSECTIONS: 0 is below its lower bound 1"},
      {kLibrary, {"run", "DISTRIBUTION1DREV"}, "XDOMAIN.NUMSECTIONS", "0",
       "XDOMAIN.NUMSECTIONS: 0 is below its lower bound 1"},
      {kLibrary, {"run", "DISTRIBUTION1DREV"}, "XDOMAIN.NUMSECTIONS", "1", ""},
      // Real parameters with both bounds, members and array elements, the value shown as written.
      {kLibrary, pvc, "QMAX", "-100000.5", "QMAX: -100000.5 is below its lower bound -100000"},
      {kLibrary, pvc, "QMAX", "-1e5", ""},
      {kLibrary, pvc, "QMAX", "1e5", ""},
      {kLibrary, pvc, "QMAX", "1.000001e5", "QMAX: 1.000001e5 is above its upper bound 100000"},
      {kLibrary, pvc, "JAREA", "-1e-300", "JAREA: -1e-300 is below its lower bound 0"},
      {kLibrary, pvc, "JAREA", "-0", ""},
      {kLibrary, pvc, "JAREA", "1e6", ""},
      {kLibrary, pvc, "JAREA", "1000001", "JAREA: 1000001 is above its upper bound 1000000"},
      {kLibrary, pvc, "DBVSTD(Custom)", "-1", "DBVSTD(Custom): -1 is below its lower bound 0"},
      {kLibrary, pvc, "DBVSTD(Custom)", "0", ""},
      {kLibrary, pvc, "DBDSTD(Custom)", "5e6", ""},
      {kLibrary, pvc, "DBDSTD(Custom)", "5000000.1", "DBDSTD(Custom): 5000000.1 is above its upper bound 5000000"},
      {kLibrary, pvc, "DBRPM(Custom)", "100001", "DBRPM(Custom): 100001 is above its upper bound 100000"},
      {kFixture, mass, "CONTENT(1)", "-1", "CONTENT(1): -1 is below its lower bound 0"},
      {kFixture, mass, "CONTENT(1)", "0", ""},
      {kFixture, mass, "CAPACITY(2)", "1e6", ""},
      {kFixture, mass, "CAPACITY(2)", "1e7", "CAPACITY(2): 1e7 is above its upper bound 1000000"},
      // Types that give no bound: a plain real or integer parameter takes any number.
      {kLibrary, domain, "LENGTH", "-1e30", ""},
      {kLibrary, domain, "MINNODECOUNT", "-5", ""},
      {kLibrary, domain, "HIGHESTORDERDERIVATIVE", "-2147483648", ""},
  };
  std::vector<std::vector<std::string>> runs;
  for (const auto& c : cases) {
    std::vector<std::string> args{"--library", c.library};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--set", c.path + "=" + c.value});
    runs.push_back(args);
  }
  const std::vector<Result> results = driver_support::RunAll(runs);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    const Result& r = results[k];
    const std::string label = c.args[1] + " " + c.path + "=" + c.value;
    if (c.refusal.empty()) {
      EXPECT_EQ(r.status, 0) << label << "\n" << r.err;
      EXPECT_EQ(r.err, "") << label;
      EXPECT_NE(r.out.find("\n  (user): 0  " + c.path + " := "), std::string::npos) << label;
    } else {
      EXPECT_EQ(r.status, 2) << label << "\n" << r.err;
      EXPECT_EQ(r.err, "tarvos: " + c.refusal + "\n") << label;
      EXPECT_EQ(r.out, "") << label;
    }
  }
  // The refused value is left out and the run goes on to name the rest, each once: not what the
  // value would have made of the domain (a spacing of infinity).
  const Result all = RunDriver({"--library", kLibrary, "run", "DOMAINREV", "--set", "NUMSECTIONS=0", "--set",
                                "NUMPOLYPOINTS=-1", "--set", "FLUX=1"});
  EXPECT_EQ(all.status, 2) << all.err;
  EXPECT_EQ(all.err.rfind("tarvos: NUMSECTIONS: 0 is below its lower bound 1\n", 0), 0u) << all.err;
  EXPECT_NE(all.err.find("tarvos: NUMPOLYPOINTS: -1 is below its lower bound 0\n"), std::string::npos) << all.err;
  EXPECT_NE(all.err.find("tarvos: unknown member FLUX"), std::string::npos) << all.err;
  EXPECT_EQ(all.err.find("statement"), std::string::npos) << all.err;
}

// A refused size leaves nothing half-made on standard output either.
TEST(DriverInput, ARefusedSizePrintsNoRun) {
  for (bool json : {false, true}) {
    std::vector<std::string> args{"--library", kLibrary, "run", "LHHW", "--components", "A,B",
                                  "--set",     "NR=1",   "--set", "NTERM=2000000000"};
    if (json) args.push_back("--json");
    Result r = RunDriver(args);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.out, "") << json;
  }
}

// A call's input or output that names an element which does not exist is refused as an
// equation's missing element is, naming it, in either form of the document.
TEST(DriverInput, ACallThatNamesAMissingElementIsRefused) {
  Check({
      {kFixture, {"run", "FIXCALL"}, 0, ""},
      {kFixture, {"run", "FIXCALL", "--set", "IN=2"}, 0, ""},
      {kFixture, {"run", "FIXCALL", "--set", "IN=3"}, 3, "FIXCALL: the equations need LIMIT(3), which does not exist\n"},
      {kFixture, {"run", "FIXCALL", "--set", "IN=-1", "--json"}, 3,
       "FIXCALL: the equations need LIMIT(-1), which does not exist\n"},
      {kFixture, {"run", "FIXCALL", "--set", "OUT=0"}, 3, "FIXCALL: the equations need T(0), which does not exist\n"},
      {kFixture, {"run", "FIXCALL", "--set", "POINTS=1", "--json"}, 3,
       "FIXCALL: the equations need T(2), which does not exist\n"},
      // The plug-flow adaptor's reaction list holds the reactions of its set, which its calls pass.
      {kLibrary, {"run", "POLPLUG", "--set", "POLMETHOD=Procedure", "--set", "REACTIONSET=1,2", "--set", "REACTIONS(2)=R2"},
       0, ""},
      {kLibrary, {"run", "POLPLUGPDE", "--set", "POLMETHOD=Procedure", "--set", "REACTIONSET=1,2", "--set", "REACTIONS(1)=R1"},
       0, ""},
  });
}

// A mechanism run alone on its externals' default objects: a selection without the polymer's rate
// scale fails naming the elements, a rate kept from the selection as the option's; with it,
// monomers and a reaction type set on those objects.
TEST(DriverInput, AMechanismRunsAloneOnItsHandlesDefaults) {
  const std::string pvc = "PVC_FRMECH: the equations need ", frmech = "FRMECH: the equations need ",
                    frm2 = "FRMECH2: the equations need ", absent = ", which does not exist";
  // The flag's value keeps what the option selects already as "...".
  const std::string noZmom = absent + ": \"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=...,ZMOM)";
  const std::string noCi = absent + ": it needs chain initiation (FR.REACTION(CHAIN-INI)=Yes)";
  CheckMissing({
      {{"run", "PVC_FRMECH", "--components", "A,B"},
       {pvc + "POLSCALES(SFLOW)" + absent + ": \"POLY-ATT\" must select SFLOW (--component-option POLY-ATT=SFLOW,ZMOM)",
        pvc + "RSCALAR(ZMOM)" + absent + ": \"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=SFLOW,ZMOM)",
        pvc + "POLSCALES(ZMOM)" + absent + ": \"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=SFLOW,ZMOM)"}},
      {{"run", "PVC_FRMECH", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW"},
       {pvc + "RSCALAR(ZMOM)" + noZmom, pvc + "POLSCALES(ZMOM)" + noZmom}},
      // The segments' "SFLOW" rate names chain initiation's constant at each monomer.
      {{"run", "PVC_FRMECH", "--components", "M1,M2", "--set", "POLYATTSEL=SFLOW,ZMOM", "--set", "ATTS=ZMOM", "--set",
        "MONSET=M1,M2", "--set", "CPSET=CP", "--set", "REACTION(PROPAGATION)=Yes", "--set", "SEGMENTS=S1", "--set",
        "SEGMON(M1)=S1", "--set", "SEGMON(M2)=S1", "--set", "SEGATTS=SFLOW"},
       {pvc + "K_CI(CI,M1)" + absent + ": it needs chain initiation (CISET=CI)",
        pvc + "K_CI(CI,M2)" + absent + ": it needs chain initiation (CISET=CI)"}},
      // The zeroth moment's rate and scale are stated whatever the selection, and a mechanism's scales
      // follow its selection: an attribute it always addresses must be selected, alone or held, and a
      // default rate array that holds it only leaves the scale. A selection given the set by hand is
      // no option's.
      {{"run", "FRMECH", "--components", "A,B,SA,SB", "--component-option", "SEGMENTS=SA,SB", "--component-option",
        "POLY-ATT=SFLOW"},
       {frmech + "RSCALAR(ZMOM)" + noZmom, frmech + "POLSCALES(ZMOM)" + noZmom}},
      {{"run", "FRMECH", "--components", "A,B,SA,SB", "--component-option", "SEGMENTS=SA,SB", "--set", "POLYATTSEL=SFLOW"},
       {frmech + "RSCALAR(ZMOM)" + absent, frmech + "POLSCALES(ZMOM)" + absent}},
      {{"run", "FREERADICAL", "--components", "A,B,SA,SB", "--component-option", "SEGMENTS=SA,SB", "--component-option",
        "POLY-ATT=SFLOW"},
       {"FRM: the equations need RSCALAR(ZMOM)" + noZmom, "FRM: the equations need FRM.POLSCALES(ZMOM)" + noZmom}},
      {{"run", "PVC_FRMECH", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW", "--set", "ATTS=ZMOM"},
       {pvc + "POLSCALES(ZMOM)" + noZmom}},
      // Each monomer's segment rate reads chain initiation's constant at its fixed key.
      {{"run", "FRMECH", "--components", "A,B,SA,SB", "--component-option", "SEGMENTS=SA,SB", "--component-option",
        "POLY-ATT=SFLOW,ZMOM", "--set", "FR.NMON=2", "--set", "FR.MONOMER(1)=A", "--set", "FR.MONOMER(2)=B", "--set",
        "FR.SEGMON(A)=SA", "--set", "FR.SEGMON(B)=SB"},
       {frmech + "K_CI(CI,A)" + noCi, frmech + "K_CI(CI,B)" + noCi}},
      // The second free-radical mechanism states the zeroth moment's rate whatever it selects,
      // and each monomer's segment rate reads chain initiation's constant at its fixed key.
      {{"run", "FRMECH2", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW"},
       {frm2 + "RSCALAR(ZMOM)" + noZmom, frm2 + "POLSCALES(ZMOM)" + noZmom}},
      {{"run", "FRMECH2", "--components", "M1,S1", "--component-option", "POLY-ATT=SFLOW,ZMOM", "--component-option",
        "SEGMENTS=S1", "--set", "FR.NMON=1", "--set", "FR.MONOMER(1)=M1", "--set", "FR.SEGMON(M1)=S1", "--set",
        "FR.REACTION(PROPAGATION)=Yes"},
       {frm2 + "K_CI(CI,M1)" + noCi}},
  });
  Check({
      {kLibrary, {"run", "PVC_FRMECH", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW,ZMOM", "--set", "ATTS=ZMOM"},
       0, ""},
      {kLibrary, {"run", "PVC_FRMECH", "--components", "M1,M2", "--set", "POLYATTSEL=SFLOW,ZMOM", "--set", "ATTS=ZMOM",
                  "--set", "MONSET=M1,M2", "--set", "CPSET=CP", "--set", "REACTION(PROPAGATION)=Yes", "--set", "CISET=CI",
                  "--set", "SEGMENTS=S1", "--set", "SEGMON(M1)=S1", "--set", "SEGMON(M2)=S1", "--set", "SEGATTS=SFLOW"}, 0, ""},
      {kLibrary, {"run", "FRMECH", "--components", "A,B,SA,SB", "--component-option", "SEGMENTS=SA,SB", "--component-option",
                  "POLY-ATT=SFLOW,ZMOM"}, 0, ""},
      {kLibrary, {"run", "FRMECH", "--components", "A,B,SA,SB", "--component-option", "SEGMENTS=SA,SB", "--set",
                  "POLYATTSEL=SFLOW,ZMOM"}, 0, ""},
      {kLibrary, {"run", "FRMECH", "--components", "A,B,SA,SB", "--component-option", "SEGMENTS=SA,SB", "--component-option",
                  "POLY-ATT=SFLOW,ZMOM", "--set", "FR.NMON=2", "--set", "FR.MONOMER(1)=A", "--set", "FR.MONOMER(2)=B",
                  "--set", "FR.SEGMON(A)=SA", "--set", "FR.SEGMON(B)=SB", "--set", "FR.REACTION(CHAIN-INI)=Yes"}, 0, ""},
      {kLibrary, {"run", "FRMECH2", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW,ZMOM"}, 0, ""},
      {kLibrary, {"run", "FRMECH2", "--components", "M1,S1", "--component-option", "POLY-ATT=SFLOW,ZMOM,LSFLOW,TMOM", "--component-option",
                  "SEGMENTS=S1", "--set", "FR.NMON=1", "--set", "FR.MONOMER(1)=M1", "--set", "FR.SEGMON(M1)=S1", "--set",
                  "FR.REACTION(PROPAGATION)=Yes", "--set", "FR.REACTION(CHAIN-INI)=Yes", "--set", "DISTRIBUTION=On"},
       0, ""},
  });
}

// An element at a monomer's segment says what makes it: where no segment is named, the option and
// the setting that name one; where one is named that the list's "SEGMENTS" does not hold, the flag
// that gives it. Each line leads to a run that builds.
TEST(DriverInput, AnElementAtASegmentSaysWhatNamesAndHoldsIt) {
  const std::string holdSeg = ", which does not exist: \"SEGMENTS\" must hold SEG (--component-option SEGMENTS=SEG)";
  // The VCM fixture without its option SEGMENTS.
  const std::vector<std::string> pvc{
      "run", "PVC", "--components", "VCM,H2O,PVC,SEG,INI", "--component-list", "Water=H2O", "--component-option",
      "POLYMER=PVC", "--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM", "--set", "MONOMER(1)=VCM", "--set",
      "INITIATOR(1)=INI", "--set", "SEGMON(VCM)=SEG", "--set", "FR_M(1).REACTION(TERM-COMB)=Yes", "--set",
      "FR_M(1).REACTION(CHAIN-INI)=Yes", "--set", "FR_P(1).REACTION(CHAIN-INI)=Yes"};
  const auto mechanism = [](const char* name) {
    return std::vector<std::string>{"run", name, "--components", "A,SEG", "--component-option", "POLY-ATT=SFLOW,ZMOM",
                                    "--set", "FR.NMON=1", "--set", "FR.MONOMER(1)=A", "--set", "FR.SEGMON(A)=SEG",
                                    "--set", "FR.REACTION(CHAIN-INI)=Yes"};
  };
  const std::vector<std::string> zn{"run", "ZIEGLERNATTA4", "--components", "M1,POL,SEG1", "--component-option",
                                    "POLYMER=POL", "--component-option", "SITES=1", "--component-option",
                                    "POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW,LSEFLOW", "--set", "ZN.NMON=1", "--set",
                                    "ZN.MONOMER(1)=M1"};
  const auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
  };
  // The site-segment elements the kinetics needs at its one site, each with the end of its line.
  const auto siteSegments = [](const std::string& segment, const std::string& end) {
    std::vector<std::string> lines;
    for (const char* attribute : {"LSEFLOW", "LSSFLOW", "SSFLOW"})
      for (const char* array : {"POLSITESEG", "RSITESEG"})
        lines.push_back("ZIEGLERNATTA4: the equations need " + std::string(array) + "(" + segment + ",1," + attribute +
                        ")" + end);
    return lines;
  };
  CheckMissing({
      {pvc, {"FR_M(1).FRM: the equations need FR_M(1).RSEG(SEG,SFLOW)" + holdSeg,
             "FR_P(1).FRM: the equations need FR_P(1).RSEG(SEG,SFLOW)" + holdSeg}},
      {mechanism("FRMECH"), {"FRMECH: the equations need RSEG(SEG,SFLOW)" + holdSeg}},
      {mechanism("FRMECH2"), {"FRMECH2: the equations need RSEG(SEG,SFLOW)" + holdSeg}},
      {mechanism("FREERADICAL"), {"FRM: the equations need RSEG(SEG,SFLOW)" + holdSeg}},
      {zn, siteSegments("\"\"", ", which does not exist: no segment is named for M1: it needs a segment of the "
                                 "component list's option SEGMENTS (--component-option SEGMENTS=SEG) named as M1's "
                                 "(ZN.SEGMON(M1)=SEG)")},
      {with(zn, {"--set", "ZN.SEGMON(M1)=SEG1"}),
       siteSegments("SEG1", ", which does not exist: \"SEGMENTS\" must hold SEG1 (--component-option SEGMENTS=SEG1)")},
  });
  Check({
      {kLibrary, with(pvc, {"--component-option", "SEGMENTS=SEG"}), 0, ""},
      {kLibrary, with(mechanism("FRMECH"), {"--component-option", "SEGMENTS=SEG"}), 0, ""},
      {kLibrary, with(mechanism("FRMECH2"), {"--component-option", "SEGMENTS=SEG"}), 0, ""},
      {kLibrary, with(mechanism("FREERADICAL"), {"--component-option", "SEGMENTS=SEG"}), 0, ""},
      {kLibrary, with(zn, {"--set", "ZN.SEGMON(M1)=SEG1", "--component-option", "SEGMENTS=SEG1"}), 0, ""},
  });
}

// The Ziegler-Natta kinetics states each site's zeroth-moment, second-moment and segment-flow rates
// whatever it selects, and its site attributes and scales are the selected ones, alone or held: the
// number of sites adds none, a site attribute set by hand has no scale, and the four named build.
// Every element missing is named, the site and site-segment attributes kept from "POLY-ATT" as
// the option's to select, but where the user gives the kept set by hand.
TEST(DriverInput, TheSitesTakeTheirAttributesFromTheSelection) {
  const std::vector<std::string> options{"--components", "M,P,SEG,CAT", "--component-option", "POLYMER=P",
                                         "--component-option", "SEGMENTS=SEG", "--component-option", "CATALYST=CAT",
                                         "--component-option", "SITES=2"};
  // Said as a warning by a run that is made, and first among the errors of one that fails.
  const std::string kCatalystUnread =
      "no model of this run reads the component option CATALYST; they read CATA-ATT, POLY-ATT, POLYMER, SEGMENTS, SITES";
  const std::string kNoCatalyst = "warning: " + kCatalystUnread;
  const std::vector<std::string> zn{"run", "ZIEGLERNATTA4"},
      plug{"run", "POLPLUG", "--set", "POLMETHOD=Equation", "--set", "POLKINETICS=Zeigler Natta"};
  auto run = [&](std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.begin() + 2, options.begin(), options.end());
    args.insert(args.end(), more);
    return args;
  };
  // Each line: the array and index, and the attribute the option must select, if it names one; the
  // flag's value keeps what each run here selects already as "...", and asks for every attribute
  // the lines ask for, in their order.
  auto lines = [](const std::string& where, std::initializer_list<std::pair<std::string, std::string>> missing) {
    std::string asked;
    for (const auto& [element, attribute] : missing)
      if (!attribute.empty() && ("," + asked + ",").find("," + attribute + ",") == std::string::npos)
        asked += "," + attribute;
    std::vector<std::string> out;
    for (const auto& [element, attribute] : missing)
      out.push_back(where + ": the equations need " + element + ", which does not exist" +
                    (attribute.empty() ? "" : ": \"POLY-ATT\" must select " + attribute +
                                                   " (--component-option POLY-ATT=..." + asked + ")"));
    return out;
  };
  // Past ten lines, the count of those not shown.
  auto capped = [](std::vector<std::string> shown, const std::string& more) {
    shown.push_back(more);
    return shown;
  };
  auto catalystFirst = [&](std::vector<std::string> shown) {
    shown.insert(shown.begin(), kCatalystUnread);
    return shown;
  };
  // Alone it knows the site attributes of the selection, and no others.
  const std::string kScalarsUnknown =
      "no model of this run reads the values ZMOM, SFLOW, SMOM of the component option POLY-ATT; they read ASEFLOW, "
      "ASSFLOW, ASSMOM, ASTMOM, DSEFLOW, DSSFLOW, DSSMOM, DSTMOM, LSEFLOW, LSSFLOW, LSSMOM, LSTMOM and 7 more; the "
      "nearest names are SZMOM for ZMOM, SSFLOW for SFLOW, SSMOM for SMOM";
  auto scalarsNext = [&](std::vector<std::string> shown) {
    shown.insert(shown.begin() + 1, kScalarsUnknown);
    return shown;
  };
  // A rate's balance names the other attributes' scales it needs beside a missing rate: every
  // attribute to select is met in one run.
  const std::string k = "ZIEGLERNATTA4";
  CheckMissing({
      {run(zn, {"--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM"}),
       capped(scalarsNext(catalystFirst(lines(k, {{"RSITE(1,SZMOM)", "SZMOM"},
                                                  {"POLSCALES(SZMOM)", "SZMOM"},
                                                  {"POLSITE(1,SZMOM)", "SZMOM"},
                                                  {"POLSITE(2,SZMOM)", "SZMOM"},
                                                  {"RSITE(1,SSMOM)", "SSMOM"},
                                                  {"POLSCALES(SSMOM)", "SSMOM"},
                                                  {"POLSCALES(SSFLOW)", "SSFLOW"},
                                                  {"POLSCALES(LSSFLOW)", "LSSFLOW"}}))),
              "6 more errors not shown")},
      {run(zn, {"--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM", "--set", "SITEATTS=SZMOM"}),
       capped(scalarsNext(catalystFirst(lines(k, {{"POLSCALES(SZMOM)", "SZMOM"},
                 {"RSITE(1,SSMOM)", ""},
                 {"POLSCALES(SSMOM)", "SSMOM"},
                 {"POLSCALES(SSFLOW)", "SSFLOW"},
                 {"POLSCALES(LSSFLOW)", "LSSFLOW"},
                 {"POLSITESEG(SEG,1,SSFLOW)", "SSFLOW"},
                 {"POLSITESEG(SEG,2,SSFLOW)", "SSFLOW"},
                 {"POLSITESEG(SEG,1,LSSFLOW)", "LSSFLOW"}}))),
       "2 more errors not shown")},
      {run(zn, {"--component-option", "POLY-ATT=SZMOM"}),
       catalystFirst(lines(k, {{"RSITE(1,SSMOM)", "SSMOM"},
                 {"POLSCALES(SSMOM)", "SSMOM"},
                 {"POLSCALES(SSFLOW)", "SSFLOW"},
                 {"POLSCALES(LSSFLOW)", "LSSFLOW"},
                 {"POLSITESEG(SEG,1,SSFLOW)", "SSFLOW"},
                 {"POLSITESEG(SEG,2,SSFLOW)", "SSFLOW"},
                 {"POLSITESEG(SEG,1,LSSFLOW)", "LSSFLOW"},
                 {"RSITE(2,SSMOM)", "SSMOM"},
                 {"POLSITESEG(SEG,2,LSSFLOW)", "LSSFLOW"}}))},
      {run(zn, {"--component-option", "POLY-ATT=SZMOM,SSMOM"}),
       catalystFirst(lines(k, {{"POLSCALES(SSFLOW)", "SSFLOW"},
                 {"POLSCALES(LSSFLOW)", "LSSFLOW"},
                 {"POLSITESEG(SEG,1,SSFLOW)", "SSFLOW"},
                 {"POLSITESEG(SEG,2,SSFLOW)", "SSFLOW"},
                 {"POLSITESEG(SEG,1,LSSFLOW)", "LSSFLOW"},
                 {"POLSITESEG(SEG,2,LSSFLOW)", "LSSFLOW"}}))},
      {run(zn, {"--component-option", "POLY-ATT=SZMOM,SSMOM,SSFLOW"}),
       catalystFirst(lines(k, {{"POLSCALES(LSSFLOW)", "LSSFLOW"},
                 {"POLSITESEG(SEG,1,LSSFLOW)", "LSSFLOW"},
                 {"POLSITESEG(SEG,2,LSSFLOW)", "LSSFLOW"}}))},
      // Held by the plug-flow adaptor the same: the holder's site attributes set by hand hold no scale.
      {run(plug, {"--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM"}),
       capped(lines("ZN(1)", {{"RSITE(1,SZMOM)", "SZMOM"},
                              {"ZN(1).POLSCALES(SZMOM)", "SZMOM"},
                              {"POLSITE(1,SZMOM)", "SZMOM"},
                              {"POLSITE(2,SZMOM)", "SZMOM"},
                              {"RSITE(1,SSMOM)", "SSMOM"},
                              {"ZN(1).POLSCALES(SSMOM)", "SSMOM"},
                              {"ZN(1).POLSCALES(SSFLOW)", "SSFLOW"},
                              {"ZN(1).POLSCALES(LSSFLOW)", "LSSFLOW"},
                              {"POLSITESEG(SEG,1,SSFLOW)", "SSFLOW"},
                              {"POLSITESEG(SEG,2,SSFLOW)", "SSFLOW"}}),
              "4 more errors not shown")},
      {run(plug, {"--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM", "--set", "SITEATTS=SZMOM,SSMOM", "--set",
                  "SITESEGATTS=SSFLOW,LSSFLOW"}),
       lines("ZN(1)", {{"ZN(1).POLSCALES(SZMOM)", "SZMOM"},
                       {"ZN(1).POLSCALES(SSMOM)", "SSMOM"},
                       {"ZN(1).POLSCALES(SSFLOW)", "SSFLOW"},
                       {"ZN(1).POLSCALES(LSSFLOW)", "LSSFLOW"}})},
  });
  Check({
      // Alone it reads no catalyst from the list, and says so of the one given.
      {kLibrary, run(zn, {"--component-option", "POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW"}), 0, kNoCatalyst},
      {kLibrary, run(zn, {"--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM,SZMOM,SSMOM,SSFLOW,LSSFLOW"}), 0,
       kNoCatalyst + "\ntarvos: warning: " + kScalarsUnknown},
      {kLibrary, run(plug, {"--component-option", "POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW"}), 0, ""},
  });
}

// The PVC kinetics run alone: its mechanism's selection from the component list; transfer to
// monomer on its gel effect reads the propagation's parameters, which are not there.
TEST(DriverInput, TheKineticsRunsAloneAndNamesAMissingElement) {
  Check({
      {kLibrary, {"run", "PVC_FREERADICAL", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW,ZMOM", "--set",
                  "ATTS=ZMOM"}, 0, ""},
  });
  // Each of the gel effect's two parameters is named.
  CheckMissing({
      {{"run", "PVC_FREERADICAL", "--components", "A", "--component-option", "POLY-ATT=SFLOW,ZMOM", "--set", "ATTS=ZMOM",
        "--set", "GELEFFECT(CHAT-MON)=Yes"},
       {"PVC_FREERADICAL: the equations need GELPARAMS(PROPAGATION,A1), which does not exist",
        "PVC_FREERADICAL: the equations need GELPARAMS(PROPAGATION,A2), which does not exist"}},
  });
}

TEST(DriverInput, EveryErrorIsOneLine) {
  Check({
      {kLibrary, {"foo"}, 2, "unknown subcommand foo (list or run)"},
      {kLibrary, {}, 2, "no subcommand given"},
      {kLibrary, {"run"}, 2, "run needs the name of a container"},
      {kLibrary, {"run", "PSV_SIMPLE", "--bogus"}, 2, "unexpected argument --bogus"},
      {kLibrary, {"list", "extra"}, 2, "unexpected argument extra"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set"}, 2, "--set needs a value"},
      {kLibrary, {"run", "PSV_SW", "--components", "A", "--components", "B"}, 2, "--components is given twice"},
      {kLibrary, {"run", "PSV\x07"}, 2, "unknown container PSV\\x07"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUX.spec=Bad"}, 2, "FLUX.SPEC takes Free, Initial, Fixed or RateInitial"},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "MW\x1b[2J=1"}, 2, "unknown member MW\\x1b[2J"},
  });
  Result help = RunDriver({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("run"), std::string::npos);
}

// Bad commands and every line they give: each distinct error once, in the order met, and what
// would be right where the driver knows it.
TEST(DriverInput, AllBadInputAtOnceNamingWhatWouldBeRight) {
  // What an unknown member's line offers: the members of PSV_SIMPLE, all ten of them.
  const std::string psv = "; PSV_SIMPLE has the members DPMAX, DPMIN, EPS, UCF8, P_DROP, PDROPC, FLUX, MW, RHO, AREA_RATIO";
  const std::string nearFlux = "; the nearest name is FLUX";  // FLUXX is one letter off
  std::vector<std::string> twelve{"run", "PSV_SIMPLE"}, twelveLines;
  for (int k = 1; k <= 12; ++k) {
    twelve.insert(twelve.end(), {"--set", "M" + std::to_string(k) + "=1"});
    if (k <= 10) twelveLines.push_back("unknown member M" + std::to_string(k) + psv);
  }
  twelveLines.push_back("2 more errors not shown");
  struct Case {
    const std::string& library;
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {
      {kLibrary, {"run", "PSV_SIMPLEE"}, {"unknown container PSV_SIMPLEE (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUXX=1"}, {"unknown member FLUXX" + psv + nearFlux}},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUXX.SPEC=Fixed"}, {"unknown member FLUXX in FLUXX.SPEC" + psv + nearFlux}},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUXX=1", "--set", "fluxx=2"}, {"unknown member FLUXX" + psv + nearFlux, "unknown member fluxx" + psv + nearFlux}},
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "FLUXX=1", "--set", "FLUXX=2"}, {"unknown member FLUXX" + psv + nearFlux}},
      {kLibrary, {"run", "PSV_SIMPLE", "--library", "x"}, {"--library comes before the subcommand: tarvos --library PATH run ..."}},
      {kLibrary, {"run", "REACTORBASE2", "--components", "A,B", "--set", "SOLIDSPRESENT=maybe"},
       {"\"maybe\" is not a valid value of SOLIDSPRESENT; its valid values are \"Yes\", \"No\""}},
      {kLibrary, {"run", "FRMECH", "--components", "A,B", "--set", "FR.NMON=1", "--set", "FR.MONOMER(1)=ZZZ"},
       {"\"ZZZ\" is not a valid value of FR.MONOMER(1); its valid values are \"A\", \"B\", the components of the list: it "
        "needs ZZZ as a component (--components ...,ZZZ)"}},
      {kLibrary, {"run", "FRMECH", "--components", "A,B", "--set", "FR.MONOMER=A", "--set", "FR.REACTION=Yes"},
       {"FR.MONOMER is an array, which takes no value; an element's path is FR.MONOMER(N)",
        "FR.REACTION is an array, which takes no value; an element's path is FR.REACTION(NAME)"}},
      {kLibrary, {"run", "MATERIALSTREAMTWG", "--set", "IN_F=1", "--set", "IN_F.CONNECTED=maybe"},
       {"IN_F is a port, which takes no value", "IN_F.CONNECTED takes True, False, Yes, No, 1 or 0, not \"maybe\""}},
      {kFixture, {"run", "FIXPORTS", "--set", "FEEDS(S1).CONNECTED=Yes"},
       {"FEEDS in FEEDS(S1).CONNECTED is a multiport: a connection's path is FEEDS.CONNECTION(S1).CONNECTED"}},
      {kLibrary, twelve, twelveLines},
      // The command line's own checks first, then the connections, then the settings.
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "nope", "--components", "A,a", "--connect", "Q", "--connect", "q", "--set",
                  "FLUXX=1", "--set", "MW=abc", "--set", "FLUX.SPEC=zz"},
       {"--set takes PATH=VALUE, not nope", "--components: \"A\" and \"a\" differ only in case",
        "unknown member Q" + psv, "unknown member FLUXX" + psv + nearFlux, "MW takes a real number, not \"abc\"",
        "FLUX.SPEC takes Free, Initial, Fixed or RateInitial, not \"zz\""}},
      // A list the dimensions cannot read ends the checks; an option left out does not.
      {kLibrary, {"run", "PSV_SIMPLE", "--set", "nope", "--components", "B", "--component-list", "Default=A", "--set", "FLUXX=1"},
       {"--set takes PATH=VALUE, not nope",
        "--component-list Default names the list that --components and --component-option give"}},
      {kLibrary, {"run", "PSV_SIMPLE", "--component-option", "X=a,A", "--set", "FLUXX=1"},
       {"--component-option X: \"a\" and \"A\" differ only in case", "unknown member FLUXX" + psv + nearFlux}},
      {kLibrary, {"run", "NOSUCH", "--set", "nope", "--component-option", "X", "--component-list", "L"},
       {"--set takes PATH=VALUE, not nope", "--component-option takes NAME=VALUE, not X",
        "--component-list takes NAME=A,B,..., not L", "unknown container NOSUCH (tarvos list names them)"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--library", c.library};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string expected;
    for (const auto& line : c.lines) expected += "tarvos: " + line + "\n";
    Result r = RunDriver(args);
    EXPECT_EQ(r.status, 2) << c.args[1];
    EXPECT_EQ(r.err, expected) << c.args[1];
    EXPECT_EQ(r.out, "") << c.args[1];
  }
  // An element outside a selection names the option that selects it, while the set is the
  // option's; a set the user gave is no option's.
  struct Missing {
    std::vector<std::string> args;
    std::string line;
  } missing[] = {
      {{"--component-option", "POLY-ATT=ZMOM"},
       "FRMECH: the equations need POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" must select SFLOW "
       "(--component-option POLY-ATT=...,SFLOW)"},
      {{"--set", "POLYATTSEL=ZMOM"}, "FRMECH: the equations need POLSCALES(SFLOW), which does not exist"},
  };
  for (const Missing& m : missing) {
    std::vector<std::string> args{"--library", kLibrary, "run", "FRMECH", "--components", "A,B"};
    args.insert(args.end(), m.args.begin(), m.args.end());
    Result r = RunDriver(args);
    EXPECT_EQ(r.status, 3) << m.args[1];
    EXPECT_EQ(r.err, "tarvos: " + m.line + "\n") << m.args[1];
  }
}

// The container's name folds as a member path's does; help and the identity need no container.
TEST(DriverInput, NamesFoldAndTheDriverSaysWhatItIs) {
  const Result exact = RunDriver({"--library", kLibrary, "run", "PSV_SIMPLE"});
  const Result folded = RunDriver({"--library", kLibrary, "run", "psv_Simple"});
  EXPECT_EQ(exact.status, 0) << exact.err;
  EXPECT_EQ(folded.status, 0) << folded.err;
  EXPECT_EQ(folded.out, exact.out);
  const Result help = RunDriver({"help"}), dashed = RunDriver({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, dashed.out);
  // A subcommand's help is the same asked either way, the library given or not; each names the
  // exit statuses and the README.
  const struct {
    std::vector<std::string> asked, as;
  } helps[] = {{{"help", "run"}, {"run", "--help"}},
               {{"--library", kLibrary, "help", "run"}, {"run", "--help"}},
               {{"help", "list"}, {"list", "--help"}}};
  for (const auto& h : helps) {
    const Result asked = RunDriver(h.asked), as = RunDriver(h.as);
    EXPECT_EQ(asked.status, 0) << h.asked.back() << asked.err;
    EXPECT_EQ(asked.err, "");
    EXPECT_EQ(asked.out, as.out) << h.asked.back();
  }
  for (const Result& r : {dashed, RunDriver({"run", "--help"})}) {
    EXPECT_NE(r.out.find("Exit status: 0 done; 1 the output could not be written or is incomplete; 2 bad input; 3 the "
                         "container could\nnot be set up. README.md describes the driver"),
              std::string::npos)
        << r.out;
  }
  const Result version = RunDriver({"--library", kLibrary, "--version"});
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out, "tarvos, the driver of the model library\nTarvos340_1 34, 0, 0, 106 (" + kLibrary + ")\n");
  const Result lost = RunDriver({"--library", "/nonexistent/lib.so", "--version"});
  EXPECT_EQ(lost.status, 2);
  EXPECT_EQ(lost.err,
            "tarvos: cannot load /nonexistent/lib.so: /nonexistent/lib.so: cannot open shared object file: No such "
            "file or directory\n");
}

TEST(DriverInput, OutputThatCannotBeWrittenIsAnError) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  Check({{kLibrary, {"list"}, 1, "cannot write the output"},
         {kLibrary, {"run", "PSV_SIMPLE", "--json"}, 1, "cannot write the output"},
         {kLibrary, {"run", "PSV_SIMPLE"}, 1, "cannot write the output"}},
        "/dev/full");
}

// Lines pasted whole repeat their flags: a flag given again with the same text is one, the run and
// all it says as with one (the first giving kept in its place), where another text under the same
// name is the name given twice, in one wording for every flag.
TEST(DriverInput, AFlagGivenAgainWithItsTextIsOne) {
  const std::vector<std::string> polyAtt{"--component-option", "POLY-ATT=SFLOW,ZMOM"};
  auto times = [](const std::vector<std::string>& flag, int n) {
    std::vector<std::string> all;
    for (int k = 0; k < n; ++k) all.insert(all.end(), flag.begin(), flag.end());
    return all;
  };
  const struct {
    const std::string& library;
    std::vector<std::string> once;
    std::vector<std::string> again;  // given after it
    int status;                      // of either
  } runs[] = {
      {kLibrary, {"run", "FRMECH", "--components", "A,B", polyAtt[0], polyAtt[1]}, times(polyAtt, 2), 0},
      {kLibrary, {"run", "PVC", "--components", "A,B", "--component-option", "POLY-ATT=ZMOM,SFLOW"},
       times({"--component-option", "POLY-ATT=ZMOM,SFLOW"}, 7), 3},  // on to what its mechanism needs next
      {kLibrary, {"run", "PSV_SW", "--json", "--components", "A,B"}, {"--components=A,B"}, 0},
      {kLibrary, {"run", "PSV_VAP", "--components", "A", "--component-list", "L=A,B"}, {"--component-list", "L=A,B"}, 0},
      {kLibrary, {"run", "MATERIALSTREAMTWG", "--components", "A,B", "--connect", "IN_F"}, {"--connect", "IN_F"}, 0},
      // A name in other letters is the same name, as a --set's path is the same path.
      {kLibrary, {"run", "MATERIALSTREAMTWG", "--components", "A,B", "--connect", "IN_F"}, {"--connect", "in_f"}, 0},
      {kLibrary, {"run", "PSV_SIMPLE", "--component-option", "X=1"}, {"--component-option", "x=1"}, 0},
      {kLibrary, {"run", "PSV_VAP", "--components", "A", "--component-list", "L=A,B"}, {"--component-list", "l=A,B"}, 0},
      // The connections keep the order of their first flags.
      {kFixture, {"run", "FIXPORTS", "--json", "--connect", "FEEDS(S1)", "--connect", "FEEDS(S2)"}, {"--connect", "FEEDS(S1)"}, 0},
      // A refused flag given again is refused once, with the others.
      {kLibrary, {"run", "PSV_SIMPLE", "--components", "A,a", "--component-option", "X=b,B"},
       {"--component-option", "X=b,B", "--components", "A,a"}, 2},
  };
  for (const auto& r : runs) {
    std::vector<std::string> once{"--library", r.library};
    once.insert(once.end(), r.once.begin(), r.once.end());
    std::vector<std::string> again = once;
    again.insert(again.end(), r.again.begin(), r.again.end());
    const Result one = RunDriver(once), two = RunDriver(again);
    EXPECT_EQ(one.status, r.status) << ::testing::PrintToString(r.once) << one.err;
    EXPECT_EQ(r.status == 0, !one.out.empty()) << ::testing::PrintToString(r.once);
    EXPECT_EQ(two.status, one.status) << ::testing::PrintToString(again) << two.err;
    EXPECT_EQ(two.out, one.out) << ::testing::PrintToString(again);
    EXPECT_EQ(two.err, one.err) << ::testing::PrintToString(again);
  }
  Check({
      {kLibrary, {"run", "PSV_SW", "--components", "A", "--components=A,B"}, 2, "--components is given twice"},
      {kLibrary, {"run", "PSV_SIMPLE", "--component-option", "X=1", "--component-option", "X=2"}, 2,
       "--component-option X is given twice"},
      {kLibrary, {"run", "PSV_SIMPLE", "--component-option", "X=1", "--component-option", "x=2"}, 2,
       "--component-option x is given twice"},
      {kLibrary, {"run", "PSV_VAP", "--components", "A", "--component-list", "L=A", "--component-list", "L=A,B"}, 2,
       "--component-list L is given twice"},
      {kLibrary, {"run", "FRMECH", "--components", "A,B", polyAtt[0], polyAtt[1], polyAtt[0], "POLY-ATT=ZMOM,SFLOW"}, 2,
       "--component-option POLY-ATT is given twice"},
      {kFixture, {"--library", kLibrary, "list"}, 2, "--library is given twice"},
  });
}

// --connect: a port is marked connected, a multiport gains a named connection; anything else is
// one line and status 2.
TEST(DriverInput, ConnectTakesPortsAndNamedMultiportConnections) {
  Check({{kLibrary, {"run", "TRAY_FLOOD"}, 0, ""},
         {kLibrary, {"run", "PACK_FLOOD", "--set", "CALC_RHOM_H2O=Yes", "--components", "Water"}, 0, ""},
         {kLibrary, {"run", "MATERIALSTREAMTWG", "--connect", "IN_F", "--components", "A,B"}, 0, ""},
         {kFixture, {"run", "FIXPORTS", "--connect", "feeds(S1)", "--connect", "FEEDS(S2)"}, 0, ""},
         {kLibrary, {"run", "MATERIALSTREAMTWG", "--connect", "F"}, 2, "--connect F: F is no port"},
         {kLibrary, {"run", "MATERIALSTREAMTWG", "--connect", "IN_F(S1)"}, 2, "--connect IN_F(S1): IN_F is no multiport"},
         {kLibrary, {"run", "MATERIALSTREAMTWG", "--connect", "NOPE"}, 2, "unknown member NOPE"},
         {kLibrary, {"run", "MATERIALSTREAMTWG", "--connect", "IN_F.T"}, 2, "--connect IN_F.T: IN_F.T is no port"},
         {kFixture, {"run", "FIXPORTS", "--connect", "FEEDS"}, 2, "--connect FEEDS: a multiport takes MULTIPORT(NAME)"},
         {kFixture, {"run", "FIXPORTS", "--connect", "FEEDS()"}, 2, "--connect FEEDS(\"\"): name 1 of the list is empty"},
         {kFixture, {"run", "FIXPORTS", "--connect", "FEEDS(S1"}, 2, "--connect takes PORT or MULTIPORT(NAME)"}});
}

TEST(UserText, NumberRule) {
  struct Real {
    const char* text;
    double value;  // NaN: refused
  } reals[] = {{"2.5", 2.5}, {"-0", -0.0}, {"+1e3", 1000}, {".5", 0.5}, {"5.", 5}, {"1E-310", 1e-310},
               {"4.9e-324", 4.9e-324}, {"0e999", 0}, {"1.7976931348623157e308", 1.7976931348623157e308},
               {"", NAN}, {" 1", NAN}, {"1 ", NAN}, {"\t1", NAN}, {"0x10", NAN}, {"0x1p3", NAN}, {"nan", NAN},
               {"inf", NAN}, {"-infinity", NAN}, {"1e", NAN}, {"e5", NAN}, {".", NAN}, {"+", NAN}, {"1,5", NAN},
               {"1e5.5", NAN}, {"1e309", NAN}, {"-1e309", NAN}, {"2e-324", NAN}, {"1e-400", NAN}};
  for (const Real& r : reals) {
    if (std::isnan(r.value)) {
      EXPECT_THROW(user_text::ParseReal("X", r.text), UsageError) << r.text;
    } else {
      EXPECT_EQ(user_text::ParseReal("X", r.text), r.value) << r.text;
      EXPECT_EQ(std::signbit(user_text::ParseReal("X", r.text)), std::signbit(r.value)) << r.text;
    }
  }
  struct Int {
    const char* text;
    bool ok;
    int value;
  } ints[] = {{"0", true, 0}, {"-2147483648", true, INT32_MIN}, {"2147483647", true, INT32_MAX}, {"+7", true, 7},
              {"007", true, 7}, {"", false, 0}, {" 1", false, 0}, {"1 ", false, 0}, {"1.0", false, 0},
              {"1e3", false, 0}, {"0x10", false, 0}, {"--1", false, 0}, {"2147483648", false, 0},
              {"-2147483649", false, 0}, {"99999999999999999999999", false, 0}};
  for (const Int& i : ints) {
    if (i.ok) EXPECT_EQ(user_text::ParseInt("X", i.text), i.value) << i.text;
    else EXPECT_THROW(user_text::ParseInt("X", i.text), UsageError) << i.text;
  }
}

TEST(UserText, NameRuleAndEscapes) {
  using Names = std::vector<std::string>;
  for (const Names& good : {Names{}, Names{"A", "B"}, Names{"\xc3\x84THANOL", "N2"}, Names{"S 1"}, Names{"A-1_b+"}})
    EXPECT_NO_THROW(user_text::CheckNames("X", good)) << ::testing::PrintToString(good);
  for (const Names& bad : {Names{""}, Names{"A", ""}, Names{"A.B"}, Names{"A=B"}, Names{"A,B"}, Names{"A(1"},
                           Names{"A)"}, Names{"A\"B"}, Names{"A\x01"}, Names{"A\x7f"}, Names{"A\n"}, Names{" A"},
                           Names{"A "}, Names{"A", "a"}, Names{"A", "A"}})
    EXPECT_THROW(user_text::CheckNames("X", bad), UsageError) << ::testing::PrintToString(bad);
  // Beyond ASCII: what breaks a line anywhere, what passes unseen at either end, each by what it is.
  const struct {
    std::string name, holds;  // holds: the rest of the line after the quoted name
  } unicode[] = {
      {"A\u0085B", "holds a control character, which a member path cannot address"},
      {"\u0080", "holds a control character, which a member path cannot address"},
      {"A\u009f", "holds a control character, which a member path cannot address"},
      {"A\u2028", "holds a line separator, which a member path cannot address"},
      {"A\u2029B", "holds a paragraph separator, which a member path cannot address"},
      {"A\u00a0", "begins or ends with white space"},
      {"\u1680A", "begins or ends with white space"},
      {"A\u200a", "begins or ends with white space"},
      {"\u202fA", "begins or ends with white space"},
      {"A\u3000", "begins or ends with white space"},
      {"\u200bA", "begins or ends with a character that shows as nothing"},
      {"A\u2060", "begins or ends with a character that shows as nothing"},
      {"\ufeffA", "begins or ends with a character that shows as nothing"},
      {"A\u00ad", "begins or ends with a character that shows as nothing"},
      {"A\U000E0001", "begins or ends with a character that shows as nothing"},
      {"\u3164", "begins or ends with a character that shows as nothing"},
  };
  for (const auto& u : unicode) {
    try {
      user_text::CheckNames("X", {"B", u.name});
      ADD_FAILURE() << "accepted " << ::testing::PrintToString(u.name);
    } catch (const UsageError& e) {
      EXPECT_EQ(std::string(e.what()), "X: the name \"" + u.name + "\" " + u.holds) << ::testing::PrintToString(u.name);
    }
  }
  // Inside a name white space and what shows as nothing are letters; a byte that is not UTF-8 (the
  // driver refuses it before) is no control character, though 0x85 is U+0085's last byte.
  for (const Names& good : {Names{"A\u00a0B", "C\u200bD"}, Names{"\u00a1", "\u00e9"}, Names{"\u2027X\u2030"},
                            Names{"X\xff"}, Names{"\xc3"}, Names{"A\x85"}})
    EXPECT_NO_THROW(user_text::CheckNames("X", good)) << ::testing::PrintToString(good);
  struct Escape {
    std::string in, out;
    bool utf8;
  } escapes[] = {{"plain", "plain", true},
                 {"a\x01" "b", "a\\x01b", true},
                 {"\x7f", "\\x7f", true},
                 {"\xc3\x84", "\xc3\x84", true},                    // a letter in UTF-8 stays
                 {"\xc3", "\\xc3", false},                         // cut short
                 {"\xc0\x80", "\\xc0\\x80", false},                // overlong
                 {"\xed\xa0\x80", "\\xed\\xa0\\x80", false},       // a surrogate
                 {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", false},  // past U+10FFFF
                 // What ends a line, or is a control, beyond ASCII: each of its bytes.
                 {"A\u2028B", "A\\xe2\\x80\\xa8B", true},
                 {"\u2029", "\\xe2\\x80\\xa9", true},
                 {"\u0085", "\\xc2\\x85", true},
                 {"\u0080\u009f", "\\xc2\\x80\\xc2\\x9f", true},
                 {"\u009b[2J", "\\xc2\\x9b[2J", true},
                 // What is printed as it is, however it shows.
                 {"\u00a0\u00a1\u200b\u2027\u202a\U0001F600", "\u00a0\u00a1\u200b\u2027\u202a\U0001F600", true}};
  for (const Escape& e : escapes) {
    EXPECT_EQ(user_text::Escape(e.in), e.out) << ::testing::PrintToString(e.in);
    EXPECT_EQ(user_text::IsUtf8(e.in), e.utf8) << ::testing::PrintToString(e.in);
  }
}

// The nearest of the names there are to a mistyped one: an edit for each three characters at most,
// a swap of neighbours one edit, letter case no edit, the first of the nearest.
TEST(UserText, TheNearestName) {
  const std::vector<std::string> names{"FLUX", "MW", "PDROPC", "P_DROP", "VALUE", "LOWER", "UPPER"};
  const struct {
    const char* given;
    const char* nearest;
  } cases[] = {
      {"FLUXX", "FLUX"},   {"flux", "FLUX"},      {"FLUKS", ""},      {"FLX", "FLUX"},    {"LFUX", "FLUX"},
      {"PDORPC", "PDROPC"}, {"P_DORP", "P_DROP"}, {"PDROP", "PDROPC"}, {"MV", ""},        {"M", ""},
      {"VALU", "VALUE"},   {"valeu", "VALUE"},   {"UPPERS", "UPPER"}, {"LOWERING", ""},   {"", ""},
      {"NOPE", ""},        {"OWER", "LOWER"},    {"UPER", "UPPER"},
  };
  for (const auto& c : cases) EXPECT_EQ(user_text::Nearest(c.given, names), c.nearest) << c.given;
  // Only a name that differs from the one given is offered, if only in letter case.
  EXPECT_EQ(user_text::Nearest("FLUX", names), "");
  EXPECT_EQ(user_text::Nearest("--SET", {"--set", "--json"}), "--set");
  // Of two as near, the first.
  EXPECT_EQ(user_text::Nearest("AXC", {"ABC", "AXD"}), "ABC");
  EXPECT_EQ(user_text::NearestName("FLUXX", names), "; the nearest name is FLUX");
  EXPECT_EQ(user_text::NearestName("--sett", {"--set"}, "option"), "; the nearest option is --set");
  EXPECT_EQ(user_text::NearestName("NOPE", names), "");
}

// A name's characters as a user counts them (the names the tests draw are UTF-8), ASCII letters
// in capitals.
std::u32string Characters(const std::string& name) {
  std::u32string out;
  for (std::size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t code = n == 1 ? c : c & (0x3Fu >> (n - 1));
    for (std::size_t k = 1; k < n; ++k) code = code << 6 | (static_cast<unsigned char>(name[i + k]) & 0x3Fu);
    out += n == 1 && c >= 'a' && c <= 'z' ? code - 'a' + 'A' : code;
    i += n;
  }
  return out;
}

// The edits between two names by the whole table, every cell of it, a row at a time, a character
// a letter: what the search, which reads only a band of the table a machine word at a time and
// stops early, must find the same.
std::size_t WholeTableEdits(const std::string& given, const std::string& name) {
  const std::u32string a = Characters(given), b = Characters(name);
  const std::size_t n = b.size();
  // The row before the last (which a swap reads), the last, and the one worked out: plain
  // pointers, for the tests are built unoptimised and some read tables of 25 million cells.
  std::vector<std::uint32_t> rows(3 * (n + 1));
  std::uint32_t* before = rows.data();
  std::uint32_t* last = before + n + 1;
  std::uint32_t* row = last + n + 1;
  const char32_t* y = b.data();
  for (std::size_t j = 0; j <= n; ++j) last[j] = static_cast<std::uint32_t>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    const char32_t x = a[i - 1], previous = i > 1 ? a[i - 2] : U'\0';
    row[0] = static_cast<std::uint32_t>(i);
    for (std::size_t j = 1; j <= n; ++j) {
      std::uint32_t cell = last[j - 1] + (x == y[j - 1] ? 0 : 1);
      if (last[j] + 1 < cell) cell = last[j] + 1;
      if (row[j - 1] + 1 < cell) cell = row[j - 1] + 1;
      if (i > 1 && j > 1 && x == y[j - 2] && previous == y[j - 1] && before[j - 2] + 1 < cell) cell = before[j - 2] + 1;
      row[j] = cell;
    }
    std::uint32_t* done = before;
    before = last;
    last = row;
    row = done;
  }
  return last[n];
}

// Names the tests draw: a seeded sequence, and names of its letters (the first `letters` capitals,
// a third of them in small letters), as given or made from another by a few edits of each kind.
class Draw {
 public:
  unsigned Next(unsigned n) {
    m_seed = m_seed * 1103515245u + 12345u;
    return (m_seed >> 16) % n;
  }
  char Letter(unsigned letters) { return static_cast<char>((Next(3) == 0 ? 'a' : 'A') + Next(letters)); }
  // The name with each capital written as a character of one to four bytes, the small letters
  // as they are: a name beyond ASCII whose edits in characters are the drawn name's.
  static std::string Wide(const std::string& name) {
    static const char* const kWide[26] = {"A", "\u00dc", "C", "\u00c9", "\u0416", "\u4e2d", "G", "\U0001F600",
                                          "\u03a9", "J", "\u5b57", "\u00df", "M", "\u01c5", "\u00d8", "P",
                                          "\u6587", "\U0001D504", "S", "\u0429", "U", "\u20ac", "W", "\u00f1",
                                          "Y", "\u017d"};
    std::string wide;
    for (char c : name) wide += c >= 'A' && c <= 'Z' ? kWide[c - 'A'] : std::string(1, c);
    return wide;
  }
  // Names of ideographs, drawn over `letters` of them from U+4E00 on (more letters than a byte
  // has values), and edited as names of capitals are; Utf8 writes them as the user gives them.
  char32_t Ideograph(unsigned letters) { return 0x4E00 + Next(letters); }
  std::u32string Ideographs(std::size_t length, unsigned letters) {
    std::u32string name;
    while (name.size() < length) name += Ideograph(letters);
    return name;
  }
  std::u32string Edited(std::u32string name, unsigned edits, unsigned letters) {
    return EditedWith(std::move(name), edits, 4, [&] { return Ideograph(letters); });
  }
  static std::string Utf8(const std::u32string& name) {
    std::string out;
    for (char32_t c : name) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
  }
  std::string Name(std::size_t length, unsigned letters) {
    std::string name;
    while (name.size() < length) name += Letter(letters);
    return name;
  }
  // Edits of the first `kinds` of: a letter dropped, added, changed, two neighbours swapped.
  std::string Edited(std::string name, unsigned edits, unsigned letters, unsigned kinds = 4) {
    return EditedWith(std::move(name), edits, kinds, [&] { return Letter(letters); });
  }

 private:
  // Edits of either kind of name, each new letter from `letter`.
  template <class Text, class NewLetter>
  Text EditedWith(Text name, unsigned edits, unsigned kinds, NewLetter letter) {
    for (; edits > 0; --edits) {
      const unsigned kind = Next(kinds);
      if (kind == 0 && !name.empty()) name.erase(Next(static_cast<unsigned>(name.size())), 1);
      else if (kind == 1) name.insert(Next(static_cast<unsigned>(name.size()) + 1), 1, letter());
      else if (kind == 2 && !name.empty()) name[Next(static_cast<unsigned>(name.size()))] = letter();
      else if (name.size() > 1) {
        const unsigned at = Next(static_cast<unsigned>(name.size()) - 1);
        std::swap(name[at], name[at + 1]);
      }
    }
    return name;
  }
  unsigned m_seed = 12345;
};

// The first of the nearest by whole tables; `known` keeps the edits of names to the one given, by
// the name in capitals, for searches of the same names in other orders.
std::string WholeTableNearest(const std::string& given, const std::vector<std::string>& names,
                              std::map<std::string, std::size_t>* known = nullptr) {
  std::map<std::string, std::size_t> these;
  if (!known) known = &these;
  std::size_t best = Characters(given).size() / 3 + 1;
  std::string nearest;
  for (const std::string& name : names) {
    if (name == given) continue;
    const auto [at, fresh] = known->emplace(user_text::Upper(name), 0);
    if (fresh) at->second = WholeTableEdits(given, name);
    if (at->second < best) {
      best = at->second;
      nearest = name;
    }
  }
  return nearest;
}

// The search settles a pair by bounds on its edits, else by bands of the table as wide as the edits
// it looks for: where its bands fit, it chooses as the whole table does, ties and limits alike.
TEST(UserText, TheNearestIsTheWholeTablesChoice) {
  const std::string b3000(3000, 'B');
  std::string swapped = b3000;
  swapped[1500] = 'A';
  std::string swappedBack = swapped;
  std::swap(swappedBack[1500], swappedBack[1501]);
  const struct {
    std::string given;
    std::vector<std::string> names;
    std::string nearest;
  } cases[] = {
      {"BA", {"AB"}, ""},                                   // a swap is one edit, over the limit of two letters
      {"ABDCEF", {"ABCDEF"}, "ABCDEF"},                     // a swap inside
      {"BACDEFGHI", {"ABCDEFGHI"}, "ABCDEFGHI"},            // at the start
      {"ABCDEFGHJI", {"ABCDEFGHIJ"}, "ABCDEFGHIJ"},         // at the end
      {"BADCFEHGJI", {"ABCDEFGHIJ"}, ""},                   // five swaps for ten letters: past three edits
      {"BADCFEHGI", {"ABCDEFGHI"}, ""},                     // four swaps, the limit three
      {"BADCFEGHI", {"ABCDEFGHI"}, "ABCDEFGHI"},            // three swaps: at the limit
      {"CAXYZW", {"ABCXYZW"}, ""},                          // a swapped pair takes no insertion between
      {"flux", {"FLUX"}, "FLUX"},                           // letter case is no edit
      {"FLUX", {"FLUX", "Flux"}, "Flux"},                   // the name given itself is not offered
      {"ABCDEFGHI", {"ABCDEFGHIXYZ"}, "ABCDEFGHIXYZ"},      // three apart in length: three edits, the limit
      {"ABCDEFGHI", {"ABCDEFGHIWXYZ"}, ""},                 // four apart: past it
      {"ABCDEFGHI", {"ABCDEF"}, "ABCDEF"},                  // three shorter
      {"ABCDEFGHI", {"XBCDEFGHY", "ABCDEFGHX"}, "ABCDEFGHX"},  // a nearer one later
      {"ABCDEFGHI", {"ABCDEFGHX", "XBCDEFGHI"}, "ABCDEFGHX"},  // of two as near, the first
      {"", {"", "A", "AB"}, ""},                            // nothing given: nothing near
      {"ABC", {"", "AB"}, "AB"},                            // an empty name is three edits away
      {"ABCDEFGHI", {"IHGFEDCBA"}, ""},                     // far all along
      {b3000.substr(0, 2999) + "C", {"A", b3000}, b3000},   // one edit in a long name
      {swapped, {b3000, swappedBack}, b3000},                // one edit to the first, a swap to the second
      {swappedBack, {swapped, b3000}, swapped},
      {std::string(1500, 'A') + std::string(1500, 'C'), {std::string(1500, 'A') + std::string(1500, 'B')}, ""},
      {std::string(2000, 'A') + std::string(1000, 'C'), {std::string(2000, 'A') + std::string(1000, 'B')},
       std::string(2000, 'A') + std::string(1000, 'B')},   // a thousand edits of three thousand letters: the limit
  };
  for (const auto& c : cases) {
    const std::string label = c.given.substr(0, 12) + " (" + std::to_string(c.given.size()) + ")";
    EXPECT_EQ(user_text::Nearest(c.given, c.names), c.nearest) << label;
    if (c.given.size() <= 3000) {
      EXPECT_EQ(WholeTableNearest(c.given, c.names), c.nearest) << label;
    }
  }
  // Names made from the one given by a few edits of each kind, over few letters so that many tie;
  // then names past one machine word and past a few, edited more, so that the search meets every
  // way a pair is settled: the letters alike at the ends, the bounds, and bands of every width.
  Draw draw;
  auto round = [&](unsigned shortest, unsigned lengths, unsigned edits) {
    const unsigned letters = 1 + draw.Next(4);
    const std::string given = draw.Name(shortest + draw.Next(lengths), letters);
    std::vector<std::string> names;
    for (unsigned n = 1 + draw.Next(5); n > 0; --n) names.push_back(draw.Edited(given, draw.Next(edits), letters));
    ASSERT_EQ(user_text::Nearest(given, names), WholeTableNearest(given, names))
        << given << " " << ::testing::PrintToString(names);
  };
  for (int k = 0; k < 20000; ++k) round(0, 13, 5);
  for (int k = 0; k < 300; ++k) round(65, 200, 1 + draw.Next(120));
  for (int k = 0; k < 40; ++k) round(300, 500, 1 + draw.Next(400));
}

// The processor time of each of these searches, the least of five in turns, so that a loaded
// machine slows none it is weighed against by much, and weighed again while past the check's bound.
std::vector<double> LeastSearchSeconds(const std::string& given, const std::vector<std::vector<std::string>>& names,
                                       const std::function<bool(const std::vector<double>&)>& holds) {
  return driver_support::LeastSecondsInTurns(
      5, names.size(),
      [&](std::size_t j) {
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        const std::string nearest = user_text::Nearest(given, names[j]);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        EXPECT_FALSE(nearest.empty());
        return static_cast<double>(end.tv_sec - start.tv_sec) + 1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec);
      },
      holds);
}

// A near name among far ones, long names all: a base drawn over the capitals, far names each the
// base with a share of its letters added or dropped (or edited every way), the near one the base
// with five added or dropped, and the name given the base with five others. The near name comes
// after the far ones, before them, or among them and again after in small letters (as near): the
// choice is the whole table's, the first of the nearest; and the far names, which bounds alone do
// not settle, cost about what their letters cost once the near one is found, not bands as wide as
// their own edits: with them a search costs about what the near name alone costs for each name.
TEST(UserTextNearest, ANearNameAmongFarOnesIsTheWholeTablesChoice) {
  const struct {
    std::size_t length, far;   // the base's letters, the far names
    unsigned farEdits, kinds;  // each far name's edits and their kinds (2: letters added or dropped)
  } cases[] = {
      {5000, 20, 833, 2},   // a sixth of the letters
      {6000, 10, 1500, 4},  // a quarter, edited every way
  };
  Draw draw;
  for (const auto& c : cases) {
    const std::string base = draw.Name(c.length, 26);
    std::vector<std::string> far;
    for (std::size_t k = 0; k < c.far; ++k) far.push_back(draw.Edited(base, c.farEdits, 26, c.kinds));
    const std::string near = draw.Edited(base, 5, 26, 2), given = draw.Edited(base, 5, 26, 2);
    std::string small = near;
    for (char& l : small) l = static_cast<char>(l >= 'A' && l <= 'Z' ? l - 'A' + 'a' : l);
    std::vector<std::string> last = far, first = far, among = far;
    last.push_back(near);
    first.insert(first.begin(), near);
    among.insert(among.begin() + static_cast<std::ptrdiff_t>(c.far / 2), near);
    among.push_back(small);
    std::map<std::string, std::size_t> known;  // the whole tables, once for the three orders
    for (const auto* names : {&last, &first, &among}) {
      const std::string label = std::to_string(c.length) + " letters, the near name at " +
                                std::to_string(std::find(names->begin(), names->end(), near) - names->begin());
      ASSERT_EQ(WholeTableNearest(given, *names, &known), near) << label;  // the case is the one meant
      const std::string nearest = user_text::Nearest(given, *names);
      EXPECT_TRUE(nearest == near) << label << ": offers a name " << WholeTableEdits(given, nearest)
                                   << " edits away, not the one " << WholeTableEdits(given, near) << " away";
      auto cheap = [&](const std::vector<double>& s) { return s[0] < 2.0 * static_cast<double>(names->size()) * s[1]; };
      const std::vector<double> least = LeastSearchSeconds(given, {*names, {near}}, cheap);
      EXPECT_TRUE(cheap(least)) << label << ": " << least[0] << " s for them all, " << least[1] << " s for the near name alone";
    }
  }
}

// Long names drawn at random over a few letters to all the capitals, each the name given edited
// up to a quarter of its letters, one of them some hundreds at most: the choice is the whole table's.
TEST(UserTextNearest, LongNamesDrawnAtRandomAreTheWholeTablesChoice) {
  Draw draw;
  for (int k = 0; k < 8; ++k) {
    const unsigned letters = 2 + draw.Next(25);
    const std::string given = draw.Name(1000 + draw.Next(4000), letters);
    const auto length = static_cast<unsigned>(given.size());
    std::vector<std::string> names;
    for (unsigned n = 2 + draw.Next(3); n > 0; --n) names.push_back(draw.Edited(given, draw.Next(length / 4), letters));
    names[draw.Next(static_cast<unsigned>(names.size()))] = draw.Edited(given, 1 + draw.Next(300), letters);
    const std::string whole = WholeTableNearest(given, names), nearest = user_text::Nearest(given, names);
    EXPECT_TRUE(nearest == whole) << length << " letters over " << letters << ": offers a name "
                                  << WholeTableEdits(given, nearest) << " edits away, not the one "
                                  << WholeTableEdits(given, whole) << " away";
  }
}

// Beyond ASCII a letter is a character, whatever bytes hold it: the rule's one edit for each three
// letters and the edits themselves count characters, and the choice is the whole table's over
// characters: for names of a few letters of one to four bytes each, drawn as the names of
// capitals are and written wide; for long ones; and for names over more letters than a byte has
// values, whose rows of places the search pays for as it pays for its bands.
TEST(UserTextNearest, NamesBeyondAsciiAreWeighedByCharacters) {
  const struct {
    std::string given;
    std::vector<std::string> names;
    std::string nearest;
  } cases[] = {
      {"FL\u00dcX", {"FLUX", "MW"}, "FLUX"},              // one character changed, of four
      {"FLUX", {"MW", "FL\u00dcX"}, "FL\u00dcX"},         // and the other way
      {"\u00e9MW", {"FLUX", "MW"}, "MW"},                 // one added, of three
      {"A\U0001F600B", {"AUB", "A\U0001F600BCD"}, "AUB"},  // four bytes for one letter
      {"\u4e2d\u6587\u5b57", {"\u4e2d\u6587"}, "\u4e2d\u6587"},
      {"\u00dc\u00dc\u00dc\u00dc\u00dc\u00dc", {"\u00dc\u00dc\u00dc\u00dc\u00dc\u00dcABCD"}, ""},  // six letters: two edits
      {"\u00dc\u00dc\u00dc\u00dc\u00dc\u00dc", {"\u00dc\u00dc\u00dc\u00dc\u00dc\u00dcAB"}, "\u00dc\u00dc\u00dc\u00dc\u00dc\u00dcAB"},
      {"\u00fcBERX", {"\u00dcBER", "\u00fcBER"}, "\u00fcBER"},  // no letter case beyond ASCII: \u00fc is not \u00dc
      {"\u00dc\u00c9", {"\u00c9\u00dc"}, ""},             // a swap: one edit, past the limit of two letters
      {"X\u00dc\u00c9YZ", {"X\u00c9\u00dcYZ"}, "X\u00c9\u00dcYZ"},  // within it
      {"\u0416\u0429\u03a9", {"\u0416\u0429\u03a9\u0416\u0429\u03a9"}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(user_text::Nearest(c.given, c.names), c.nearest) << c.given;
    EXPECT_EQ(WholeTableNearest(c.given, c.names), c.nearest) << c.given;
  }
  Draw draw;
  auto round = [&](unsigned shortest, unsigned lengths, unsigned edits) {
    const unsigned letters = 1 + draw.Next(26);
    const std::string drawn = draw.Name(shortest + draw.Next(lengths), letters);
    std::vector<std::string> names;
    for (unsigned n = 1 + draw.Next(5); n > 0; --n) names.push_back(Draw::Wide(draw.Edited(drawn, draw.Next(edits), letters)));
    const std::string given = Draw::Wide(drawn);
    ASSERT_EQ(user_text::Nearest(given, names), WholeTableNearest(given, names))
        << given << " " << ::testing::PrintToString(names);
  };
  for (int k = 0; k < 20000; ++k) round(0, 13, 5);
  for (int k = 0; k < 200; ++k) round(65, 200, 1 + draw.Next(120));
  for (int k = 0; k < 8; ++k) round(1000, 2000, 1 + draw.Next(300));
  // Ideographs: a few hundred to a thousand of them, each name the given one edited.
  for (int k = 0; k < 15; ++k) {
    const unsigned letters = 200 + draw.Next(1000);
    const std::u32string drawn = draw.Ideographs(50 + draw.Next(2000), letters);
    std::vector<std::string> names;
    for (unsigned n = 1 + draw.Next(4); n > 0; --n)
      names.push_back(Draw::Utf8(draw.Edited(drawn, draw.Next(static_cast<unsigned>(drawn.size()) / 3 + 2), letters)));
    const std::string given = Draw::Utf8(drawn);
    ASSERT_EQ(user_text::Nearest(given, names), WholeTableNearest(given, names)) << drawn.size() << " ideographs over " << letters;
  }
  // The edits of two names, within a band from none to wider than them, are the whole table's.
  for (int k = 0; k < 300; ++k) {
    const unsigned letters = 1 + draw.Next(26);
    const std::string a = draw.Name(draw.Next(k < 150 ? 140 : 700), letters);
    const std::string b = draw.Edited(a, draw.Next(static_cast<unsigned>(a.size()) + 1), letters);
    const std::string x = Draw::Wide(a), y = Draw::Wide(b);
    const std::size_t whole = WholeTableEdits(x, y);
    for (std::size_t most : {whole, whole - (whole > 0), whole + 1, std::size_t{draw.Next(200)}}) {
      ASSERT_EQ(user_text::Edits(x, y, most), std::min(whole, most + 1)) << x << " " << y << " within " << most;
      ASSERT_EQ(user_text::Edits(y, x, most), std::min(whole, most + 1)) << y << " " << x << " within " << most;
    }
  }
}

// The edits a word at a time over a band are the whole table's, up to the band: names of one and
// of many words, near and far, with a band from none to wider than the names.
TEST(UserText, TheEditsByWordsAreTheWholeTables) {
  Draw draw;
  for (int k = 0; k < 400; ++k) {
    const unsigned letters = 1 + draw.Next(4);
    const std::string a = draw.Name(draw.Next(k < 200 ? 140 : 700), letters);
    const std::string b = draw.Next(4) == 0 ? draw.Name(draw.Next(700), letters)
                                            : draw.Edited(a, draw.Next(static_cast<unsigned>(a.size()) + 1), letters);
    const std::size_t whole = WholeTableEdits(a, b);
    for (std::size_t most : {whole, whole - (whole > 0), whole + 1, std::size_t{draw.Next(200)}, std::size_t{700}}) {
      ASSERT_EQ(user_text::Edits(a, b, most), std::min(whole, most + 1)) << a << " " << b << " within " << most;
      ASSERT_EQ(user_text::Edits(b, a, most), std::min(whole, most + 1)) << b << " " << a << " within " << most;
    }
  }
  // A swap whose two letters stand in two words of a column, at each place about a word's end, the
  // names unlike at both ends so that no trimming takes it away; alike in length, or one letter
  // short before the swap; with a band as narrow as the edits (the band's first word then past
  // the name's first) and wider.
  for (std::size_t at : {62, 63, 64, 65, 126, 127, 128, 191})
    for (std::size_t tail : {0, 1, 70})
      for (std::size_t shorter : {0, 1}) {
        const std::string a = "C" + std::string(at - 1, 'E') + "AB" + std::string(tail, 'E') + "F";
        const std::string b = "D" + std::string(at - 1 - shorter, 'E') + "BA" + std::string(tail, 'E') + "G";
        const std::size_t whole = WholeTableEdits(a, b);
        ASSERT_EQ(whole, 3 + shorter) << at << " " << tail;  // two letters changed, a swap, one dropped
        for (std::size_t most : {whole - 1, whole, std::size_t{64}, std::size_t{400}}) {
          EXPECT_EQ(user_text::Edits(a, b, most), std::min(whole, most + 1)) << a << " " << b << " within " << most;
          EXPECT_EQ(user_text::Edits(b, a, most), std::min(whole, most + 1)) << b << " " << a << " within " << most;
        }
      }
}

// Past the bands a search may work out, a pair is taken at the fewest edits found to do: a name
// offered is still within the rule, and where one is within it a name is offered. Long names drawn
// over two letters lie some 0.28 edits a letter apart, over four some 0.5, and a name edited at a
// quarter of its letters at most 0.25: no bound settles them.
TEST(UserText, PastItsBandsTheSearchOffersOnlyANameWithinTheRule) {
  Draw draw;
  const std::size_t length = 20000, rule = length / 3;
  const std::string given = draw.Name(length, 2);
  const std::string two = draw.Name(length, 2), four = draw.Name(length, 4),
                    edited = draw.Edited(given, static_cast<unsigned>(length / 4), 2);
  std::map<std::string, bool> within;  // by the band of the rule's width, which the search cannot afford
  for (const std::string& name : {two, four, edited, four + "B"}) within[name] = user_text::Edits(given, name, rule) <= rule;
  ASSERT_TRUE(within[two]);
  ASSERT_FALSE(within[four]);
  ASSERT_TRUE(within[edited]);
  using Names = std::vector<std::string>;
  for (const Names& names : {Names{two}, Names{four}, Names{edited}, Names{four, two}, Names{two, edited},
                             Names{edited, four, two}, Names{four, four + "B"}}) {
    const std::string nearest = user_text::Nearest(given, names);
    const bool any = std::any_of(names.begin(), names.end(), [&](const std::string& name) { return within[name]; });
    EXPECT_EQ(nearest.empty(), !any) << names.size() << " names";
    if (!nearest.empty()) {
      EXPECT_TRUE(within[nearest]);
    }
  }
}

// A name the user gave that would pass unseen in a line (empty, or with white space at an end)
// shows in double quotes; any other as it is.
TEST(UserText, ANameThatWouldPassUnseenIsQuoted) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"", "\"\""},           {" X", "\" X\""},   {"X ", "\"X \""}, {"\tX", "\"\tX\""},
               {"X\n", "\"X\n\""},    {"A B", "A B"},     {"X", "X"},       {"\"X", "\"X"}};
  for (const auto& c : cases) EXPECT_EQ(user_text::Named(c.name), c.shown) << ::testing::PrintToString(c.name);
  // Beyond ASCII: each of these at either end, one of each kind of range at its edges; in the middle
  // of a name none is quoted.
  const char* const unseen[] = {
      "\u0085", "\u00a0", "\u00ad", "\u034f", "\u061c", "\u115f", "\u1680", "\u17b5", "\u180e", "\u2000",
      "\u200a", "\u200b", "\u200f", "\u2028", "\u2029", "\u202e", "\u202f", "\u205f", "\u2060", "\u2064",
      "\u206f", "\u2800", "\u3000", "\u3164", "\ufe0f", "\ufeff", "\uffa0", "\ufffb", "\U00013430", "\U0001BCA3",
      "\U0001D173", "\U000E0001", "\U000E0FFF"};
  for (const std::string u : unseen) {
    for (const std::string& name : {u + "X", "X" + u, u, u + u})
      EXPECT_EQ(user_text::Named(name), "\"" + name + "\"") << ::testing::PrintToString(name);
    EXPECT_EQ(user_text::Named("A" + u + "B"), "A" + u + "B") << ::testing::PrintToString(u);
  }
  // Next to those ranges, what shows: letters, marks and signs, and a byte that is not UTF-8 (it
  // shows escaped).
  const char* const seen[] = {"\u00a1", "\u00e9", "\u034e", "\u1681", "\u2027", "\u2030", "\u205e", "\u2801",
                              "\u3001", "\ufe10", "\ufffc", "\U0001D17B", "\U000E1000", "\xff", "\xc3"};
  for (const std::string v : seen)
    for (const std::string& name : {v + "X", "X" + v, v}) EXPECT_EQ(user_text::Named(name), name) << ::testing::PrintToString(name);
}

// A line with a near name is searched for where it is shown, or where it may be one shown; past the
// lines shown, each base is one line, so that the count of those not shown stays what it would be.
TEST(InputErrorsTest, ANearNameIsSoughtOnlyForALineThatMayBeShown) {
  int searches = 0;
  auto line = [&searches](const std::string& base, const std::string& near) {
    return NearLine(base, [&searches, near] {
      ++searches;
      return near;
    });
  };
  InputErrors input;
  for (int k = 0; k < 10; ++k) input.Add(line("bad " + std::to_string(k), "; near " + std::to_string(k)));
  EXPECT_EQ(searches, 10);
  input.Add(line("bad 10", "; near 10"));
  input.Add(line("bad 10", "; near 10"));
  input.Add(line("bad 11", ""));
  EXPECT_EQ(searches, 10);  // not shown: told apart by their bases alone
  EXPECT_EQ(input.Lines().size(), 12u);
  input.Add(line("bad 3", "; near 3"));   // a shown line's base: the same line
  input.Add(line("bad 4", "; other 4"));  // or another, with another near name
  input.Add("bad 5; near 5");
  EXPECT_EQ(searches, 12);
  ASSERT_EQ(input.Lines().size(), 13u);
  EXPECT_EQ(input.Lines()[0], "bad 0; near 0");
  EXPECT_EQ(input.Lines()[9], "bad 9; near 9");
  EXPECT_EQ(input.Lines()[12], "bad 4; other 4");
  // A near miss thrown is one line the same way.
  EXPECT_FALSE(input.Try([&] { throw NearMiss(line("bad 12", "; near 12")); }));
  EXPECT_EQ(searches, 12);
  EXPECT_EQ(input.Lines().size(), 14u);
  // Read whole, as any other error, it says its near name.
  const NearMiss miss(line("alone", "; near it"));
  EXPECT_STREQ(miss.what(), "alone; near it");
}

// Each line is held once, the sets that tell lines apart by their text holding their places: a
// thousand lines of 10 KB, each added twice, whole or as a near name's line, hold some 10 MB, where
// sets of their own copies of the texts held twice as much.
TEST(InputErrorsTest, EachLineIsHeldOnce) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' allocator keeps its own count";
#endif
  constexpr std::size_t kLines = 1000, kBytes = 10000;
  const std::size_t before = mallinfo2().uordblks;
  InputErrors input;
  for (std::size_t k = 0; k < kLines; ++k) {
    const std::string text = std::to_string(k) + std::string(kBytes, 'x');
    for (int twice = 0; twice < 2; ++twice) {
      if (k % 2) input.Add(text);
      else input.Add(NearLine(text, [] { return std::string("; near"); }));
    }
  }
  const std::size_t held = mallinfo2().uordblks - before;
  ASSERT_EQ(input.Lines().size(), kLines);
  EXPECT_EQ(input.Lines()[0], "0" + std::string(kBytes, 'x') + "; near");
  EXPECT_EQ(input.Lines()[kLines - 2], std::to_string(kLines - 2) + std::string(kBytes, 'x'));  // past those shown
  EXPECT_GT(held, kLines * kBytes);
  EXPECT_LT(held, kLines * kBytes * 3 / 2);
}

// In process, the runtime's block count shows what a run leaves behind.
class HostRunLeaks : public LeakGuarded {};

struct Attempt {
  const std::string& library;
  const char* container;
  std::vector<UserSetting> settings;
  std::vector<std::string> components;
  const char* error;  // how the error begins, or "" for a run that ends normally
};

// Runs one attempt as the driver does; what it threw, or "".
std::string Attempted(const Attempt& a) {
  ModelLibrary lib(a.library);
  RunOptions options;
  options.settings = a.settings;
  options.components = a.components;
  options.haveComponents = !a.components.empty();
  try {
    HostRun host(lib.Create(a.container), std::move(options));
    host.Run();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST_F(HostRunLeaks, ErrorsGiveBackTheContainerAndEveryBlock) {
  const Attempt attempts[] = {
      // A structure holds a component list too: its error here is the unknown member.
      {kFixture, "FIXORDER", {{"NOSUCH", "1"}}, {"A"}, "unknown member NOSUCH"},
      {kFixture, "FIXHOLDER", {{"METHOD", "Beta"}, {"SUBB(1).MW", "abc"}}, {}, "SUBB(1).MW takes a real number"},
      {kFixture, "FIXHOLDER", {{"VQ_T_SET1", "5"}}, {}, "VQ_T_SET1 is an internal index set"},
      {kFixture, "FIXHOLDER", {{"METHOD", "Beta"}, {"SUBB(1).X(A)", "1"}, {"SUBB(1).COMPS", "B"}}, {},
       "--set SUBB(1).X(A): the element was dropped"},
      {kLibrary, "FIRECALCS", {{"NRUTOT", "2147483647"}}, {}, ""},
  };
  for (const Attempt& a : attempts) {
    long live = vq_alloc::LiveBlocks();
    EXPECT_EQ(Attempted(a).rfind(a.error, 0), 0u) << a.container << ": " << Attempted(a);
    EXPECT_EQ(vq_alloc::LiveBlocks(), live) << a.container << " " << a.error;
  }
}

// Every block the runtime hands out in a run, failed in turn: wherever the exception leaves the
// run (the factory, the assignment rounds with their references held, counting, building), the
// container and all it made are given back.
TEST_F(HostRunLeaks, AnAllocationFailingAnywhereLeavesNothingBehind) {
  const Attempt attempts[] = {
      {kFixture, "FIXHOLDER", {{"METHOD", "Beta"}, {"SUBB(1).MW", "50"}}, {}, ""},
      {kLibrary, "FIRECALCS", {}, {}, ""},
  };
  for (const Attempt& a : attempts) {
    long before = vq_alloc::Allocations();
    ASSERT_EQ(Attempted(a), "") << a.container;
    long blocks = vq_alloc::Allocations() - before;
    ASSERT_GT(blocks, 10) << a.container;
    for (long k = 1; k <= blocks; ++k) {
      long live = vq_alloc::LiveBlocks();
      vq_alloc::FailAllocationAfter(k);
      Attempted(a);
      vq_alloc::FailAllocationAfter(0);
      ASSERT_EQ(vq_alloc::LiveBlocks(), live) << a.container << ": block " << k << " of " << blocks;
    }
  }
}

// Counting and building meet the same fault and both record it: the driver says it once.
TEST_F(HostRunLeaks, AnErrorBothPassesRecordIsReportedOnce) {
  ModelLibrary lib(kFixture);
  RunOptions options;
  HostRun host(lib.Create("FIXBASE"), std::move(options));
  host.Run();
  host.Top().Error("an equation uses X(1), which does not exist");
  host.Top().Error("an equation uses X(1), which does not exist");
  EXPECT_EQ(host.Errors(), std::vector<std::string>{"VQ_FIXBASE: an equation uses X(1), which does not exist"});
}

}  // namespace driver_input_test
}  // namespace
