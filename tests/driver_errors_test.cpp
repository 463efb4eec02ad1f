// The driver on what it is given and does not use, and on every error of a run at once: the
// warnings a run that is made gives, the bounds the user leaves crossed, the lines of settings on
// elements made later and of bad arguments together, and lines that name what there is.
#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver_support.h"
#include "user_text.h"

namespace {
namespace driver_errors_test {

using driver_support::Result;
using driver_support::RunDriver;

const std::string kFixture = TARVOS_FIXTURE_LIBRARY;
const std::string kLibrary = TARVOS_LIBRARY;

// A command on the library and all it says on stderr, each line without its "tarvos: ".
struct Case {
  std::vector<std::string> args;  // after "run"
  int status;
  std::vector<std::string> lines;
  const std::string& library = kLibrary;
};

Result Drive(const Case& c) {
  std::vector<std::string> args{"--library", c.library, "run"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  return RunDriver(args);
}

std::string Label(const Case& c) {
  std::string label;
  for (const auto& a : c.args) label += a + " ";
  return label;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += "tarvos: " + line + "\n";
  return all;
}

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Result r = Drive(c);
    EXPECT_EQ(r.status, c.status) << Label(c) << "\n" << r.err;
    EXPECT_EQ(r.err, Lines(c.lines)) << Label(c);
    if (c.status != 0) {
      EXPECT_EQ(r.out, "") << Label(c);
    }
  }
}

// What a run is given and no model of it reads is said once the run is made, naming what they do
// read; the run goes on, its status and document as without the unread option or list.
TEST(DriverErrors, WhatNoModelReadsIsSaidAndTheRunGoesOn) {
  struct Unread {
    Case with;
    std::vector<std::string> without;  // the same run without what is not read (an option still gives a list)
  } cases[] = {
      {{{"PSV_SIMPLE", "--component-option", "X=1"},
        0,
        {"warning: no model of this run reads the component option X; they read no component option"}},
       {"PSV_SIMPLE", "--components", ""}},
      {{{"PSV_BASE", "--component-option", "POLYATT=ZMOM"},
        0,
        {"warning: no model of this run reads the component option POLYATT; they read CATA-ATT, CATALYST, CHEMISTRY, "
         "POLY-ATT, POLYMER, SEGMENTS, SITES, TRUE-COMP; the nearest name is POLY-ATT"}},
       {"PSV_BASE", "--components", ""}},
      {{{"TEEMIXER", "--components", "A,B", "--component-option", "POLYATT=SFLOW,ZMOM", "--component-option", "KBASE=1",
         "--json"},
        0,
        {"warning: no model of this run reads the component options POLYATT, KBASE; they read CATA-ATT, CATALYST, "
         "POLY-ATT, POLYMER, SEGMENTS, SITES; the nearest name is POLY-ATT for POLYATT"}},
       {"TEEMIXER", "--components", "A,B", "--json"}},
      // A named list: a typo for NC1 takes nothing, and says so.
      {{{"REACTORBASE2", "--component-list", "NC2=COAL", "--set", "SOLIDSPRESENT=Yes", "--set", "GLOBALSTREAMCLASS=MIXNC"},
        0,
        {"warning: no model of this run reads the component list NC2; they read NC1; the nearest name is NC1"}},
       {"REACTORBASE2", "--set", "SOLIDSPRESENT=Yes", "--set", "GLOBALSTREAMCLASS=MIXNC"}},
      {{{"PSV_SIMPLE", "--component-list", "NC1=A", "--json"},
        0,
        {"warning: no model of this run reads the component list NC1; they read no named component list"}},
       {"PSV_SIMPLE", "--json"}},
  };
  for (const Unread& u : cases) {
    Check({u.with});
    const Result with = Drive(u.with), without = Drive({u.without, 0, {}});
    EXPECT_EQ(without.err, "") << Label(u.with);
    // The list's record names the flag that gave the list: an option alone gives it as --components "" does.
    std::string out = with.out;
    for (const std::string flag : {"(--component-option): ", "\"(--component-option)\""})
      for (auto at = out.find(flag); at != std::string::npos; at = out.find(flag, at))
        out.replace(at, flag.size(), flag[0] == '"' ? "\"(--components)\"" : "(--components): ");
    EXPECT_EQ(out, without.out) << Label(u.with);
    EXPECT_FALSE(with.out.empty()) << Label(u.with);
  }
  Check({
      // What a model reads is said of nothing, in any letter case; NC1 then gives its COAL.
      {{"TEEMIXER", "--components", "A,B", "--component-option", "poly-att=SFLOW,ZMOM"}, 0, {}},
      {{"REACTORBASE2", "--component-list", "nc1=COAL", "--set", "SOLIDSPRESENT=Yes", "--set", "GLOBALSTREAMCLASS=MIXNC"}, 0, {}},
      {{"PSV_VAP", "--component-list", "Default=A,B"}, 0, {}},
      // A run that fails at its equations names first what it was given and no model read, the
      // likeliest cause; one whose input is refused says only why.
      {{"FREERADICAL", "--components", "M,P,SEG,INI", "--component-option", "POLYMER=P", "--component-option",
        "SEGMENTS=SEG", "--component-option", "POLYATT=SFLOW,ZMOM"},
       3,
       {"no model of this run reads the component option POLYATT; they read POLY-ATT, POLYMER, SEGMENTS; the nearest "
        "name is POLY-ATT",
        "FRM: the equations need FRM.POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" must select SFLOW "
        "(--component-option POLY-ATT=SFLOW,ZMOM)",
        "FRM: the equations need RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
        "(--component-option POLY-ATT=SFLOW,ZMOM)",
        "FRM: the equations need FRM.POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
        "(--component-option POLY-ATT=SFLOW,ZMOM)"}},
      {{"PSV_SIMPLE", "--component-option", "X=1", "--set", "MW=x"}, 2, {"MW takes a real number, not \"x\""}},
  });
  const Result named = RunDriver({"--library", kLibrary, "run", "REACTORBASE2", "--component-list", "NC1=COAL", "--set",
                                  "SOLIDSPRESENT=Yes", "--set", "GLOBALSTREAMCLASS=MIXNC"});
  EXPECT_NE(named.out.find("COAL"), std::string::npos);
}

// Components that no model of the run reads (no model reads any component list, not even a port's)
// are said as an unread option is, naming the flag that gave them; the run goes on.
TEST(DriverErrors, ComponentsNoModelReadsAreSaid) {
  const std::string unread = "warning: no model of this run reads the components that ";
  Check({
      {{"PSV_SIMPLE", "--components", "A,B"}, 0, {unread + "--components gives"}},
      {{"DOMAINREV", "--components", "A", "--json"}, 0, {unread + "--components gives"}},
      {{"PSV_SIMPLE", "--component-list", "default=A,B"}, 0, {unread + "--component-list default gives"}},
      // Beside an unread option, the list's line first.
      {{"BBH", "--components", "A,B", "--component-option", "X=1"},
       0,
       {unread + "--components gives", "warning: no model of this run reads the component option X; they read no component option"}},
      // An empty list gives nothing to read; a model's arrays over the list, a port's, or a loop
      // over its components read it.
      {{"PSV_SIMPLE", "--components", ""}, 0, {}},
      {{"PSV_VAP", "--components", "A,B"}, 0, {}},
      {{"MATERIALSTREAMTWG", "--components", "A,B"}, 0, {}},
      {{"TEEMIXER", "--components", "A,B"}, 0, {}},
      {{"STRIPPER", "--components", "A,B", "--set", "NSTAGE=2"}, 0, {}},
  });
  // The list still shows under the flag that gave it.
  const Result r = RunDriver({"--library", kLibrary, "run", "PSV_SIMPLE", "--components", "A,B"});
  EXPECT_NE(r.out.find("(--components): 0  ComponentList := Default"), std::string::npos);
}

// Over every container: the line is said exactly where other components would change nothing of
// the run, the list's own lines aside.
TEST(DriverErrors, ComponentsAreSaidUnreadWhereTheyChangeNothing) {
  const Result listed = RunDriver({"--library", kLibrary, "list"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> runs;
  for (std::size_t at = 0, nl; (nl = listed.out.find('\n', at)) != std::string::npos; at = nl + 1) {
    names.push_back(listed.out.substr(at, nl - at));
    for (const char* list : {"A,B", "A,B,C"}) runs.push_back({"--library", kLibrary, "run", names.back(), "--components", list});
  }
  const std::vector<Result> results = driver_support::RunAll(runs);
  std::size_t warned = 0, read = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string& name = names[k];
    const Result &two = results[2 * k], &three = results[2 * k + 1];
    if (two.status != 0) continue;  // a failed run says no warning, which EveryErrorOfARunAtOnce shows
    auto without = [](const std::string& out, const std::string& list) {
      std::string kept;
      for (std::size_t b = 0, e; (e = out.find('\n', b)) != std::string::npos; b = e + 1)
        if (out.substr(b, e - b).find(list) == std::string::npos) kept += out.substr(b, e - b + 1);
      return kept;
    };
    const bool same = two.status == three.status && without(two.out, "{A,B}") == without(three.out, "{A,B,C}");
    const bool said = two.err.find("reads the components that --components gives") != std::string::npos;
    EXPECT_EQ(said, same) << name << "\n" << two.err;
    (said ? warned : read) += 1;
  }
  EXPECT_GT(warned, 5u);
  EXPECT_GT(read, 40u);
}

// Warnings are bounded as errors are: the names of one kind that no model reads are one line, the
// first twelve named and the others counted.
TEST(DriverErrors, WarningsAreTenLinesAndACount) {
  auto lists = [](int n) {
    std::vector<std::string> args{"PSV_SIMPLE"};
    for (int k = 1; k <= n; ++k) args.insert(args.end(), {"--component-list", "NC" + std::to_string(k) + "=A"});
    return args;
  };
  auto line = [](int n, const char* more) {
    std::string names;
    for (int k = 1; k <= std::min(n, 12); ++k) names += (k > 1 ? ", NC" : "NC") + std::to_string(k);
    return std::vector<std::string>{"warning: no model of this run reads the component list" + std::string(n > 1 ? "s " : " ") +
                                    names + more + "; they read no named component list"};
  };
  Check({
      {lists(1), 0, line(1, "")},
      {lists(12), 0, line(12, "")},
      {lists(13), 0, line(13, " and 1 more")},
      {lists(2000), 0, line(2000, " and 1988 more")},
  });
}

// A lower bound above the upper, as the user leaves them: the user's bound against the one the
// variable ends with, once for each variable, on members made at once and on elements made later.
TEST(DriverErrors, ABoundTheUserLeavesCrossedIsBadInput) {
  Check({
      {{"PSV_SIMPLE", "--set", "FLUX.LOWER=0", "--set", "FLUX.UPPER=-1"}, 2, {"FLUX: the lower bound 0 is above the upper bound -1"}},
      // Against the container's own upper bound (1e10), in the user's spelling of the path.
      {{"PSV_SIMPLE", "--set", "flux.lower=2e10"}, 2, {"flux: the lower bound 20000000000 is above the upper bound 10000000000"}},
      {{"PSV_SIMPLE", "--set", "MW.UPPER=0"}, 2, {"MW: the lower bound 1e-10 is above the upper bound 0"}},
      {{"PSV_VAP", "--components", "A,B", "--set", "Y(A).LOWER=0.5", "--set", "Y(A).UPPER=0.2", "--set", "Y(B).LOWER=1",
        "--set", "Y(B).UPPER=1", "--set", "T.UPPER=-300"},
       2,
       {"Y(A): the lower bound 0.5 is above the upper bound 0.2", "T: the lower bound -253.15 is above the upper bound -300"}},
      {{"STRIPPER", "--components", "A,B", "--set", "STAGE(2).T.LOWER=10", "--set", "STAGE(2).T.UPPER=5"},
       2,
       {"STAGE(2).T: the lower bound 10 is above the upper bound 5"}},
      // Equal bounds and a value outside them are the user's to give.
      {{"PSV_SIMPLE", "--set", "FLUX.LOWER=3", "--set", "FLUX.UPPER=3", "--set", "FLUX=7"}, 0, {}},
  });
}

// Every error of a run at once: settings on elements the rounds make are checked when they appear,
// and the run ends after the rounds with them and those met before, under the ten-line rule.
TEST(DriverErrors, EveryErrorOfARunAtOnce) {
  std::vector<std::string> twelve{"PSV_VAP", "--components", "A,B"}, twelveLines;
  for (int k = 1; k <= 12; ++k) {
    twelve.insert(twelve.end(), {"--set", "Y(Q" + std::to_string(k) + ")=1"});
    if (k <= 10) twelveLines.push_back("no such element: Y(Q" + std::to_string(k) + "); Y has the elements Y(A), Y(B)");
  }
  twelveLines.push_back("2 more errors not shown");
  const std::string stripper =
      "; STRIPPER has the members EPS, GLOBALLIQHEAD, GLOBALPDRIVEN, LARGE, T_MAX, T_MIN, ZERO, REVERSEFLOW, PDRIVEN, "
      "NSTAGE, LIQUIDHEADRB, FLOOD_CALC and 66 more";
  const std::string psvVap = "; PSV_VAP has the members EPS, T_MAX, T_MIN, UCF8, FLUX, MW, RHO, AREA_RATIO, K, T, P, Y and 8 more";
  Check({
      {{"PSV_VAP", "--components", "A,B", "--set", "Y(C)=1", "--set", "Y(D)=1", "--set", "Y(A)=x"},
       2,
       {"Y(A) takes a real number, not \"x\"", "no such element: Y(C); Y has the elements Y(A), Y(B)",
        "no such element: Y(D); Y has the elements Y(A), Y(B)"}},
      {{"PSV_VAP", "--components", "A,B", "--set", "Y(C)=1", "--set", "Y(A)=x"},
       2,
       {"Y(A) takes a real number, not \"x\"", "no such element: Y(C); Y has the elements Y(A), Y(B)"}},
      {{"PSV_VAP", "--components", "A,B", "--set", "Y(WATR)=1"}, 2, {"no such element: Y(WATR); Y has the elements Y(A), Y(B)"}},
      {{"PSV_VAP", "--components", "C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,C11,C12,C13,C14", "--set", "y(Z)=1"},
       2,
       {"no such element: y(Z); y has the elements y(C1), y(C2), y(C3), y(C4), y(C5), y(C6), y(C7), y(C8), y(C9), y(C10), "
        "y(C11), y(C12) and 2 more"}},
      {{"PSV_VAP", "--components", "", "--set", "Y(A)=1"}, 2, {"no such element: Y(A); Y has no elements"}},
      {twelve, 2, twelveLines},
      // An unknown member of the top, of a sub-model made in the rounds, and bad values on elements
      // made later, in one run.
      {{"STRIPPER", "--components", "A,B", "--set", "N1=1", "--set", "N2=1", "--connect", "STAGE(1).F1(X)", "--set",
        "STAGE(2).T=x", "--set", "STAGE(3).P=y"},
       2,
       {"unknown member N1" + stripper, "unknown member N2" + stripper,
        "unknown member F1 in STAGE(1).F1; STAGE(1) has the members DEL_PL, DEL_PU, DEL_VL, DEL_VU, DELTA_T, EPS, F_MAX, "
        "F_MIN, GLOBALTIMESCALER, LARGE, ONE, P_MAX and 324 more",
        "STAGE(2).T takes a real number, not \"x\"", "STAGE(3).P takes a real number, not \"y\""}},
      {{"STRIPPER", "--components", "A,B", "--connect", "STAGE(9).FON(X)", "--set", "STAGE(2).T=1", "--set", "stage(2).t=2"},
       2,
       {"--set stage(2).t is given twice",
        "--connect STAGE(9).FON(X): no such element; STAGE has the elements STAGE(1), STAGE(2), STAGE(3)"}},
      // A bad argument is one line among the others: not UTF-8, or one run does not know.
      {{"PSV_VAP", "--components", "A,B", "--set", "Y(A)=\xff", "--set", "FLUX", "--set", "NOSUCH=1"},
       2,
       {"--set is not valid UTF-8: Y(A)=\\xff", "--set takes PATH=VALUE, not FLUX", "unknown member NOSUCH" + psvVap}},
      {{"PSV_VAP", "--components", "A,B", "--nosuch", "--set", "FLUX", "--set", "NOSUCH=1"},
       2,
       {"unexpected argument --nosuch", "--set takes PATH=VALUE, not FLUX", "unknown member NOSUCH" + psvVap}},
      {{"PSV_VAP", "--nosuch", "x", "--components", "A\xff", "--connect", "Q\xfe", "--component-option", "P=\xfd", "--set",
        "Y(A)=1"},
       2,
       {"unexpected argument --nosuch", "unexpected argument x", "--components is not valid UTF-8: A\\xff",
        "--connect is not valid UTF-8: Q\\xfe", "--component-option is not valid UTF-8: P=\\xfd",
        "no such element: Y(A); Y has no elements"}},
      // A container name that is not UTF-8 names no container: the checks end with it.
      {{"PSV\xc0", "--bogus", "--set", "FLUXX=1"}, 2, {"unexpected argument --bogus", "the container name is not valid UTF-8: PSV\\xc0"}},
      {{"PSV_SIMPLE", "--library", "x", "--bogus"}, 2, {"--library comes before the subcommand: tarvos --library PATH run ..."}},
  });
}

// A mistyped name ends its line with the nearest there is, in any letter case; a line with none
// near is as it was. A mistyped option takes the value after it with it.
TEST(DriverErrors, AMistypedNameGetsTheNearest) {
  const std::string psvSimple = "; PSV_SIMPLE has the members DPMAX, DPMIN, EPS, UCF8, P_DROP, PDROPC, FLUX, MW, RHO, AREA_RATIO";
  Check({
      {{"PSV_SIMPL"}, 2, {"unknown container PSV_SIMPL (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {{"psv_smiple"}, 2, {"unknown container psv_smiple (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {{"NOSUCH"}, 2, {"unknown container NOSUCH (tarvos list names them)"}},
      {{"PSV_SIMPLE", "--set", "FLUXX=1"}, 2, {"unknown member FLUXX" + psvSimple + "; the nearest name is FLUX"}},
      {{"PSV_SIMPLE", "--set", "flx=1"}, 2, {"unknown member flx" + psvSimple + "; the nearest name is FLUX"}},
      {{"PSV_SIMPLE", "--set", "PDORPC=1"}, 2, {"unknown member PDORPC" + psvSimple + "; the nearest name is PDROPC"}},
      {{"PSV_SIMPLE", "--set", "M1=1"}, 2, {"unknown member M1" + psvSimple}},
      {{"PSV_SIMPLE", "--set", "FLUX.VALU=1"}, 2,
       {"unknown member VALU in FLUX.VALU; FLUX has the attributes VALUE, SPEC, LOWER, UPPER; the nearest name is VALUE"}},
      {{"PSV_SIMPLE", "--set", "FLUX.SPEC=Fixd"}, 2,
       {"FLUX.SPEC takes Free, Initial, Fixed or RateInitial, not \"Fixd\"; the nearest valid value is \"Fixed\""}},
      {{"REACTORBASE2", "--set", "SOLIDSPRESENT=yess"}, 2,
       {"\"yess\" is not a valid value of SOLIDSPRESENT; its valid values are \"Yes\", \"No\"; the nearest valid value is \"Yes\""}},
      {{"REACTORBASE2", "--set", "SOLIDSPRESENT=maybe"}, 2,
       {"\"maybe\" is not a valid value of SOLIDSPRESENT; its valid values are \"Yes\", \"No\""}},
      // The one valid value is named once, however near; of two, the nearer is offered.
      {{"FRMECH", "--components", "A,SA", "--component-option", "SEGMENTS=SA", "--set", "FR.NMON=1", "--set",
        "FR.MONOMER(1)=A", "--set", "FR.SEGMON(A)=SAX"},
       2,
       {"\"SAX\" is not a valid value of FR.SEGMON(A); its valid value is \"SA\""}},
      {{"FRMECH", "--components", "A,SA,SB", "--component-option", "SEGMENTS=SA,SB", "--set", "FR.NMON=1", "--set",
        "FR.MONOMER(1)=A", "--set", "FR.SEGMON(A)=SAX"},
       2,
       {"\"SAX\" is not a valid value of FR.SEGMON(A); its valid values are \"SA\", \"SB\"; the nearest valid value is "
        "\"SA\""}},
      // A name indexed that is no array: the holder's array nearest to it, where one is near.
      {{"STRIPPER", "--components", "A,B", "--set", "STAGES(1).T=1"}, 2,
       {"STAGES in STAGES(1).T is no array; the nearest array is STAGE"}},
      {{"TEEMIXER", "--components", "A,B", "--set", "F_IN(A)=1"}, 2,
       {"F_IN in F_IN(A) is no array; the nearest array is Z_IN"}},
      {{"FREERADICAL", "--components", "A,B", "--set", "FR.NMON(1)=1"}, 2, {"NMON in FR.NMON(1) is no array"}},
      {{"PSV_VAP", "--components", "WATER,N2", "--set", "Y(WATR)=1"}, 2,
       {"no such element: Y(WATR); Y has the elements Y(WATER), Y(N2); the nearest name is Y(WATER)"}},
      // One line for an option mistyped, its value with it, whatever follows.
      {{"PSV_SIMPLE", "--sett", "FLUX=1"}, 2, {"unexpected argument --sett; the nearest option is --set"}},
      {{"PSV_SIMPLE", "--sett=FLUX=1", "--set", "MW=2"}, 2, {"unexpected argument --sett=FLUX=1; the nearest option is --set"}},
      {{"PSV_SIMPLE", "--SET", "FLUX=1", "--set", "NOPE=1"}, 2,
       {"unexpected argument --SET; the nearest option is --set", "unknown member NOPE" + psvSimple}},
      {{"PSV_VAP", "--componets", "A,B", "--set", "Y(A)=1"}, 2,
       {"unexpected argument --componets; the nearest option is --components", "no such element: Y(A); Y has no elements"}},
      {{"PSV_SIMPLE", "--jsn", "--set", "FLUX=1"}, 2, {"unexpected argument --jsn; the nearest option is --json"}},
      {{"PSV_SIMPLE", "--jsn", "x"}, 2, {"unexpected argument --jsn; the nearest option is --json", "unexpected argument x"}},
      {{"PSV_SIMPLE", "--sett"}, 2, {"unexpected argument --sett; the nearest option is --set"}},
  });
  const Result typo = RunDriver({"--library", kLibrary, "rnu", "PSV_SIMPLE"});
  EXPECT_EQ(typo.status, 2);
  EXPECT_EQ(typo.err, "tarvos: unknown subcommand rnu (list or run); the nearest name is run\n");
}

// Every mistake of a first run in one try: a name held as two classes is one line among the run's
// others, wherever it is met; each argument of a call that does not exist, and each attribute
// scale a kinetics' rates need, is named; a failed first run's first line says what to give; and
// the count of lines not shown is the least there are where a container named only part.
TEST(DriverErrors, EveryMistakeOfAFirstRunInOneTry) {
  const std::string clash = "--set OPENFR: structure reference OPENFR names X, a ZNGLOBAL structure, but it takes a "
                            "FRGLOBAL structure";
  const std::string flux = "unknown member FLUX; POLPLUG has the members T_MAX, T_MIN, ATTS, CATALYST, CATATTS, "
                           "CATSITEATTS, MWS, MWSEGS, POLKINETICS, POLMETHOD, POLYMER, REACTIONS and 32 more";
  const std::string fixcall = "FIXCALL: the equations need ";
  const std::string zn = "ZIEGLERNATTA4: the equations need ";
  std::vector<std::string> pipe{"PIPE_INT2", "--components", "A,B", "--set", "NPTS=5", "--set", "NPOINTS=1"};
  for (int k = 2; k <= 60; ++k) pipe.back() += "," + std::to_string(k);
  Check({
      {{"POLPLUG", "--set", "FLUX=1", "--set", "OPENZN=X", "--set", "OPENFR=X"}, 2, {clash, flux}},
      {{"POLPLUG", "--set", "OPENFR=X", "--set", "OPENZN=X", "--set", "FLUX=1", "--json"}, 2, {clash, flux}},
      // Met in a round, on a sub-model's reference: the run goes on to the element's own mistake.
      {{"POLPLUG", "--components", "A,B", "--component-option", "POLY-ATT=SFLOW,ZMOM", "--set", "FR(1).FRM.FR=X", "--set",
        "OPENZN=X", "--set", "FR(1).NOPE=1"},
       2,
       {"--set FR(1).FRM.FR: structure reference FR(1).FRM.FR names X, a ZNGLOBAL structure, but it takes a FRGLOBAL "
        "structure",
        "unknown member NOPE in FR(1).NOPE; FR(1) has the members T_MAX, T_MIN, ATTS, MWS, P, POLSCALAR, POLSEG, RI, "
        "RSCALAR, RSEG, SEGATTS, SEGMENTS and 11 more"}},
      {{"FIXCALL", "--set", "IN=3", "--set", "OUT=0"}, 3,
       {fixcall + "LIMIT(3), which does not exist", fixcall + "T(0), which does not exist"}, kFixture},
      {{"FIXCALL", "--set", "IN=0", "--set", "OUT=3", "--json"}, 3,
       {fixcall + "LIMIT(0), which does not exist", fixcall + "T(3), which does not exist"}, kFixture},
      {{"ZIEGLERNATTA4", "--components", "M1,POL,SEG1", "--component-option", "POLYMER=POL", "--component-option", "SITES=1"},
       3,
       {zn + "RSITE(1,SZMOM), which does not exist: \"POLY-ATT\" must select SZMOM (--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
        zn + "POLSCALES(SZMOM), which does not exist: \"POLY-ATT\" must select SZMOM "
             "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
        zn + "POLSITE(1,SZMOM), which does not exist: \"POLY-ATT\" must select SZMOM "
             "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
        zn + "RSITE(1,SSMOM), which does not exist: \"POLY-ATT\" must select SSMOM (--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
        zn + "POLSCALES(SSMOM), which does not exist: \"POLY-ATT\" must select SSMOM "
             "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
        zn + "POLSCALES(SSFLOW), which does not exist: \"POLY-ATT\" must select SSFLOW "
             "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)",
        zn + "POLSCALES(LSSFLOW), which does not exist: \"POLY-ATT\" must select LSSFLOW "
             "(--component-option POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW)"}},
      {{"ZIEGLERNATTA4", "--components", "M1,POL,SEG1", "--component-option", "POLYMER=POL", "--component-option", "SITES=1",
        "--component-option", "POLY-ATT=SZMOM,SSMOM,SSFLOW,LSSFLOW"},
       0,
       {}},
      {{"PIPE_INT2", "--components", "A,B"}, 3,
       {"PIPE_INT2: NPTS 0: the pipe needs at least 1 element; set NPTS to its number of elements"}},
  });

  // 55 points past the pipe's 5 elements lack their elements in a score of arrays each: the first
  // thousand lines, the one that says there are more, and a count that claims no more than it knows.
  for (bool asJson : {false, true}) {
    std::vector<std::string> args = pipe;
    if (asJson) args.push_back("--json");
    const Result r = Drive({args, 3, {}});
    EXPECT_EQ(r.status, 3) << asJson;
    EXPECT_EQ(r.out, "") << asJson;
    ASSERT_GE(r.err.size(), 2u) << asJson;
    EXPECT_EQ(r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1), "tarvos: at least 991 more errors not shown\n") << asJson;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 11) << asJson;
  }
}

// A refused run names the missing elements of one equation in the order of its formula, so that
// every compiler's build says the same lines in the same order: a pipe's momentum flow at a node
// outside its range names the flow, then the molar weight, then the velocity.
TEST(DriverErrors, ARefusedRunNamesAnEquationsElementsInTheOrderOfItsFormula) {
  const auto need = [](std::initializer_list<const char*> elements, const std::string& more) {
    std::vector<std::string> lines;
    for (const char* e : elements) lines.push_back(std::string("PIPE_INT2: the equations need ") + e + ", which does not exist");
    lines.push_back(more + " more errors not shown");
    return lines;
  };
  const std::vector<std::string> pipe{"PIPE_INT2", "--json", "--components", "A,B", "--set", "NPTS=5", "--set"};
  const auto with = [&](const char* range) {
    std::vector<std::string> args = pipe;
    args.push_back(std::string("NRANGE=") + range);
    return args;
  };
  Check({
      {with("1"), 3,
       need({"AREA_(0)", "AREA_(5)", "AREA_(2)", "AREA_(3)", "AREA_(4)", "F_(0)", "Z_(0,A)", "Z_(0,B)", "H_(0)", "MW_(0)"},
            "99")},
      {with("1,2"), 3,
       need({"AREA_(0)", "AREA_(5)", "AREA_(3)", "AREA_(4)", "F_(0)", "Z_(0,A)", "Z_(0,B)", "H_(0)", "MW_(0)", "VEL_(0)"},
            "76")},
      {with("0,-1,-2"), 3,
       need({"AREA_(5)", "AREA_(1)", "AREA_(2)", "AREA_(3)", "AREA_(4)", "MW_(1)", "VEL_(1)", "P_(1)", "Z_(1,A)", "Z_(1,B)"},
            "105")},
  });
}

// Every container that fails its first run with a component list and nothing else says on its
// first line what to give: the option that must select an attribute, the flags to leave out, the
// value a member needs, or what makes a missing element.
TEST(DriverErrors, AFailedFirstRunSaysWhatToGive) {
  const Result list = RunDriver({"--library", kLibrary, "list"});
  ASSERT_EQ(list.status, 0) << list.err;
  const std::regex says(R"(must select \w|: run it without --components|; set \w+ to |which does not exist: it needs )");
  std::istringstream names(list.out);
  int failed = 0;
  for (std::string name; std::getline(names, name);) {
    const Result r = Drive({{name, "--components", "A,B"}, 0, {}});
    if (r.status == 0) continue;
    ++failed;
    const std::string first = r.err.substr(0, r.err.find('\n'));
    EXPECT_TRUE(std::regex_search(first, says)) << name << ": " << first;
  }
  EXPECT_EQ(failed, 15);
}

// Lines in the user's terms: the container by the name it is run by, with what to do, and what a
// path may name where it names nothing.
TEST(DriverErrors, LinesNameWhatThereIs) {
  const std::string noList = "VQ_VXLEN_TUBRX_COOLANT1 has no component list: run it without --components, "
                             "--component-option and --component-list Default";
  Check({
      {{"VQ_VXLEN_TUBRX_COOLANT1", "--components", "A,B"}, 2, {noList}},
      {{"vq_vxlen_tubrx_coolant1", "--component-option", "X=1"}, 2, {noList}},
      {{"VQ_VXLEN_TUBRX_COOLANT1", "--component-list", "Default=A"}, 2, {noList}},
      {{"VQ_VXLEN_TUBRX_COOLANT1", "--component-list", "NC1=A"}, 0,
       {"warning: no model of this run reads the component list NC1; they read no named component list"}},
      {{"PSV_SIMPLE", "--set", "FLUX.VALU=1"}, 2,
       {"unknown member VALU in FLUX.VALU; FLUX has the attributes VALUE, SPEC, LOWER, UPPER; the nearest name is VALUE"}},
      {{"PSV_SIMPLE", "--set", "FLUX.X=1"}, 2, {"unknown member X in FLUX.X; FLUX has the attributes VALUE, SPEC, LOWER, UPPER"}},
      {{"PSV_SIMPLE", "--set", "DPMAX.X=1"}, 2, {"unknown member X in DPMAX.X; DPMAX has the attribute VALUE"}},
      {{"FIXHOLDER", "--set", "METHOD=Beta", "--set", "SUBB(1).NOPE=1"}, 2,
       {"unknown member NOPE in SUBB(1).NOPE; SUBB(1) has the members EPS, UCF8, COMPS, SCALE, MW, X"}, kFixture},
      {{"FIXORDER", "--set", "NOSUCH=1"}, 2, {"unknown member NOSUCH; FIXORDER has the members NCAT, VQ_CATALYST_SET1, CATALYST, CATSET"},
       kFixture},
      // A path through an array goes on from an element.
      {{"PSV_BASE", "--set", "FSIMPLE.MW=18"}, 2,
       {"unknown member MW in FSIMPLE.MW; FSIMPLE is an array: an element's path is FSIMPLE(N).MW"}},
      {{"PSV_VAP", "--components", "A,B", "--set", "Y.LOWER=0"}, 2,
       {"unknown member LOWER in Y.LOWER; Y is an array: an element's path is Y(NAME).LOWER"}},
      {{"FREERADICAL", "--components", "A,B", "--set", "FR.MONOMER.X=1"}, 2,
       {"unknown member X in FR.MONOMER.X; FR.MONOMER is an array: an element's path is FR.MONOMER(N).X"}},
      // The top container by the name it is run by, in every line that names it; one wording for
      // an element the equations need.
      {{"frmech", "--components", "A,B"}, 3,
       {"FRMECH: the equations need POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" must select SFLOW "
        "(--component-option POLY-ATT=SFLOW,ZMOM)",
        "FRMECH: the equations need RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
        "(--component-option POLY-ATT=SFLOW,ZMOM)",
        "FRMECH: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
        "(--component-option POLY-ATT=SFLOW,ZMOM)"}},
      {{"BBH", "--set", "THETA=1e308"}, 3, {"BBH: statement 47 assigns SINPHI -nan: not a finite number"}},
      {{"DOMAINREV", "--set", "LENGTH=1e200", "--set", "SPACINGPREFERENCE=1e-200"}, 3,
       {"DOMAINREV: assignments: NUMSECTIONS, LENGTH and SPACINGPREFERENCE would give more than 1000000 nodes"}},
  });
  // PVC's elements, its own and its mechanisms', are said in one wording.
  const Result pvc = RunDriver({"--library", kLibrary, "run", "PVC", "--set", "NMON=-1"});
  EXPECT_EQ(pvc.status, 3);
  for (const char* element : {"POLSCALES(ZMOM)", "OUT_L.POLSCALAR(ZMOM)"})
    EXPECT_NE(pvc.err.find(std::string("tarvos: PVC: the equations need ") + element +
                           ", which does not exist: \"POLY-ATT\" must select ZMOM "
                           "(--component-option POLY-ATT=ZMOM,SFLOW)\n"),
              std::string::npos)
        << pvc.err;
  EXPECT_EQ(pvc.err.find("an equation uses"), std::string::npos) << pvc.err;
  EXPECT_EQ(pvc.err.find("VQ_PVC"), std::string::npos) << pvc.err;
}

// A run that fails at its equations names first what it was given and no model read, with the
// nearest name a model does read: the typo that caused the missing elements after it.
TEST(DriverErrors, AFailedRunNamesWhatItWasGivenAndDidNotRead) {
  const std::string frmech = "FRMECH: the equations need ";
  const std::string poly = "no model of this run reads the component option POLY_ATT; they read POLY-ATT, POLYMER, "
                           "SEGMENTS; the nearest name is POLY-ATT";
  // FRMECH's missing elements while "POLY-ATT" selects nothing.
  const std::vector<std::string> none{
      frmech + "POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" must select SFLOW (--component-option "
               "POLY-ATT=SFLOW,ZMOM)",
      frmech + "RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM (--component-option POLY-ATT=SFLOW,ZMOM)",
      frmech + "POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM (--component-option "
               "POLY-ATT=SFLOW,ZMOM)"};
  const auto after = [&](std::vector<std::string> first) {
    first.insert(first.end(), none.begin(), none.end());
    return first;
  };
  Check({
      {{"FRMECH", "--components", "A,B", "--component-option", "POLY_ATT=SFLOW,ZMOM"}, 3, after({poly})},
      // A named list as an option, after the options.
      {{"FRMECH", "--components", "A,B", "--component-list", "NC1=A", "--component-option", "POLY_ATT=SFLOW,ZMOM"},
       3,
       after({poly, "no model of this run reads the component list NC1; they read no named component list"})},
      // The options a model reads, in any letter case, are no cause: the run's lines are as they were.
      {{"FRMECH", "--components", "A,B", "--component-option", "poly-att=SFLOW"},
       3,
       {frmech + "RSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM (--component-option "
                 "POLY-ATT=...,ZMOM)",
        frmech + "POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM (--component-option "
                 "POLY-ATT=...,ZMOM)"}},
  });
}

// A run that a model's own check refuses names first what it was given and no model read, as one
// that fails at its equations does; refused before the assignment rounds are through, it names
// what the models read so far, and says so (the pipe reads its options after its check). A size
// refused in the rounds, which keeps models from being made, is said alone.
TEST(DriverErrors, ARunAModelRefusesNamesWhatNoModelReadFirst) {
  const std::string x = "no model of this run reads the component option X; they read ";
  const std::string early = " before the run was refused; they read ";
  const std::string npts = "PIPE_INT2: NPTS 0: the pipe needs at least 1 element; set NPTS to its number of elements";
  // Twelve options no model read are one line: the model's own line shows beneath it.
  std::vector<std::string> twelve{"PIPE_INT2", "--components", "A,B"};
  std::string named;
  for (int k = 1; k <= 12; ++k) {
    twelve.insert(twelve.end(), {"--component-option", "X" + std::to_string(k) + "=1"});
    named += (k > 1 ? ", X" : "X") + std::to_string(k);
  }
  Check({
      {{"PIPE_INT2", "--components", "A,B", "--component-option", "X=1"},
       3,
       {"no model of this run read the component option X" + early + "no component option", npts}},
      {twelve, 3, {"no model of this run read the component options " + named + early + "no component option", npts}},
      // Each name shown that has a near one read is offered it, on the one line.
      {{"PIPE_INT2", "--components", "A,B", "--set", "NPTS=5", "--component-option", "POLYMR=A", "--component-option",
        "X=1", "--component-option", "SEGMENT=S", "--json"},
       0,
       {"warning: no model of this run reads the component options POLYMR, X, SEGMENT; they read POLYMER, SEGMENTS; "
        "the nearest names are POLYMER for POLYMR, SEGMENTS for SEGMENT"}},
      // Of many names a long one is cut as a value is: the line stays short whatever the user gave.
      {{"PIPE_INT2", "--components", "A,B", "--set", "NPTS=5", "--component-option", std::string(5000, 'Y') + "=1",
        "--component-option", "X=1", "--json"},
       0,
       {"warning: no model of this run reads the component options " + std::string(60, 'Y') +
        "... (5000 bytes), X; they read POLYMER, SEGMENTS"}},
      {{"PIPE_INT2", "--components", "A,B", "--component-option", "POLYMER=A", "--component-list", "NC1=A"},
       3,
       {"no model of this run read the component option POLYMER" + early + "no component option",
        "no model of this run read the component list NC1" + early + "no named component list", npts}},
      {{"PIPE_INT2", "--components", "A,B", "--component-option", "X=1", "--set", "NPTS=5", "--json"},
       0,
       {"warning: " + x + "POLYMER, SEGMENTS"}},
      // Refused once the rounds are through: in counting, or for a value a container could not take.
      {{"STRIPPER", "--components", "A,B", "--set", "NSTAGE=1", "--component-option", "X=1"},
       3,
       {x + "no component option", "STRIPPER: NSTAGE 1 is below the 2 stages a stripper needs"}},
      {{"LHHW", "--components", "A,B", "--set", "NR=1", "--set", "NTERMS(1)=2000000000", "--component-option", "X=1"},
       3,
       {x + "KBASE", "LHHW: NTERMS(1) 2000000000 is above the 0 terms of NOTERMS"}},
      {{"PSV_BASE", "--set", "DISTRIBUTION=On", "--set", "POLYMER_IN_FEED=Yes", "--set", "UPPER=0",
        "--component-option", "X=1"},
       3,
       {x + "CATA-ATT, CATALYST, CHEMISTRY, POLY-ATT, POLYMER, SEGMENTS, SITES, TRUE-COMP",
        "PSV_BASE: UPPER 0 is below 1: it has no logarithm, so RARRAY and RSET are left unfilled"}},
      {{"BBH", "--set", "THETA=1e308", "--component-option", "X=1"},
       3,
       {x + "no component option", "BBH: statement 47 assigns SINPHI -nan: not a finite number"}},
      {{"LHHW", "--components", "A,B", "--set", "NR=1", "--set", "NTERM=2000000000", "--component-option", "X=1"},
       3,
       {"LHHW: statement 16 assigns NOTERMS the range 1 to 2000000000: more than 10000000 members"}},
      {{"DOMAINREV", "--set", "LENGTH=1e200", "--set", "SPACINGPREFERENCE=1e-200", "--component-option", "X=1"},
       3,
       {"DOMAINREV: assignments: NUMSECTIONS, LENGTH and SPACINGPREFERENCE would give more than 1000000 nodes"}},
  });
}

// Options before the subcommand: the driver's own are read, one of run's is said to come after it
// (as --library after it is said to come before), any other is named with the nearest of the
// driver's options and run's, the driver's first, and one of run's with where it goes. A word that
// is no subcommand is named with the nearest subcommand, or the driver's option it would be with
// its dashes.
TEST(DriverErrors, AnOptionBeforeTheSubcommandIsNamed) {
  const struct {
    std::vector<std::string> args;  // after --library
    std::string line;
  } cases[] = {
      {{"--versoin"}, "unknown option --versoin; the nearest option is --version"},
      {{"--versoin", "run", "PSV_SIMPLE"}, "unknown option --versoin; the nearest option is --version"},
      {{"--librar", "x", "list"}, "unknown option --librar; the nearest option is --library"},
      {{"--nothing", "list"}, "unknown option --nothing"},
      {{"--json", "run", "PSV_SIMPLE"}, "--json comes after the subcommand: tarvos run ... --json"},
      {{"--set=FLUX=1", "run", "PSV_SIMPLE"}, "--set comes after the subcommand: tarvos run ... --set"},
      {{"--version", "--components", "A", "run", "PSV_SIMPLE"},
       "--components comes after the subcommand: tarvos run ... --components"},
      {{"--json"}, "--json comes after the subcommand: tarvos run ... --json"},
      {{""}, "unknown subcommand \"\" (list or run)"},
      {{"--jsn", "run", "PSV_SIMPLE"},
       "unknown option --jsn; the nearest option is --json, which comes after the subcommand: tarvos run ... --json"},
      {{"--component-optoin=X=1", "run", "PSV_SIMPLE"},
       "unknown option --component-optoin=X=1; the nearest option is --component-option, which comes after the "
       "subcommand: tarvos run ... --component-option"},
      {{"--hlep"}, "unknown option --hlep; the nearest option is --help"},  // run has its --help too
      {{"version"}, "unknown subcommand version (list or run); the nearest option is --version"},
      {{"Version"}, "unknown subcommand Version (list or run); the nearest option is --version"},
      {{"verison"}, "unknown subcommand verison (list or run); the nearest option is --version"},
      {{"rnu", "PSV_SIMPLE"}, "unknown subcommand rnu (list or run); the nearest name is run"},
      {{"rn", "PSV_SIMPLE"}, "unknown subcommand rn (list or run); the nearest name is run"},
      {{"RU"}, "unknown subcommand RU (list or run); the nearest name is run"},
      {{"r"}, "unknown subcommand r (list or run)"},
      {{"json"}, "unknown subcommand json (list or run)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--library", kLibrary};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunDriver(args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.err, "tarvos: " + c.line + "\n") << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.out, "");
  }
}

// "--" ends the driver's options: the word after it is the subcommand, as it is without the "--",
// and the run's arguments after it are the run's; a word there that reads as an option is no
// subcommand. After the subcommand "--" ends its options: the next word is run's container where
// none came before, and any other word after it is a plain word, which no subcommand takes.
TEST(DriverErrors, TheWordAfterTheOptionsEndIsTheSubcommand) {
  const struct {
    std::vector<std::string> args;  // after --library
    std::vector<std::string> plain;  // what gives the same, where it is a command that works
    std::string line;                // else the one line on stderr
  } cases[] = {
      {{"--", "list"}, {"list"}, ""},
      {{"--", "run", "PSV_SIMPLE", "--json"}, {"run", "PSV_SIMPLE", "--json"}, ""},
      {{"--", "run", "PSV_VAP", "--components", "A,B", "--set", "Y(A)=0.5"},
       {"run", "PSV_VAP", "--components", "A,B", "--set", "Y(A)=0.5"}, ""},
      {{"--", "help"}, {"--help"}, ""},
      {{"--", "help", "run"}, {"run", "--help"}, ""},
      {{"--"}, {}, "no subcommand given (list or run)"},
      {{"--", "lsit"}, {}, "unknown subcommand lsit (list or run); the nearest name is list"},
      {{"--", "--version"}, {}, "unknown subcommand --version (list or run)"},
      {{"--", "--", "list"}, {}, "unknown subcommand -- (list or run)"},
      {{"run", "--", "PSV_SIMPLE"}, {"run", "PSV_SIMPLE"}, ""},
      {{"--", "run", "--", "PSV_SIMPLE"}, {"run", "PSV_SIMPLE"}, ""},
      {{"run", "--json", "--", "PSV_SIMPLE"}, {"run", "PSV_SIMPLE", "--json"}, ""},
      {{"run", "PSV_VAP", "--components", "A,B", "--"}, {"run", "PSV_VAP", "--components", "A,B"}, ""},
      {{"list", "--"}, {"list"}, ""},
      {{"run", "--", "PSV_SIMPLE", "--json"}, {}, "unexpected argument --json"},
      {{"run", "PSV_SIMPLE", "--", "--json"}, {}, "unexpected argument --json"},
      {{"run", "--", "--json"}, {}, "unknown container --json (tarvos list names them)"},
      {{"run", "--", "--"}, {}, "unknown container -- (tarvos list names them)"},
      {{"run", "--"}, {}, "run needs the name of a container"},
      {{"run", "--json", "--"}, {}, "run needs the name of a container"},
      {{"list", "--", "--json"}, {}, "unexpected argument --json"},
      // The words after "--" are said after the container, in the order given.
      {{"run", "--", "--", "PSV_SIMPLE"}, {}, "unknown container -- (tarvos list names them)\ntarvos: unexpected argument PSV_SIMPLE"},
      {{"run", "--", "PSV_SIMPL", "x", "y"}, {},
       "unknown container PSV_SIMPL (tarvos list names them); the nearest name is PSV_SIMPLE\ntarvos: unexpected argument "
       "x\ntarvos: unexpected argument y"},
      {{"run", "PSV_SIMPLE", "--set", "FLUX", "--", "x"}, {}, "--set takes PATH=VALUE, not FLUX\ntarvos: unexpected argument x"},
      // "help" takes the words after it as the help does.
      {{"help", "run", "--json"}, {"run", "--help"}, ""},
      {{"help", "list", "--json"}, {"list", "--help"}, ""},
      {{"help", "--json"}, {"--help"}, ""},
      {{"help", "-help"}, {"--help"}, ""},
      {{"help", "run", "-help"}, {"run", "--help"}, ""},
      {{"help", "\u2014json"}, {"--help"}, ""},
      {{"list", "-h", "-help"}, {"list", "--help"}, ""},
      {{"-h"}, {"--help"}, ""},
  };
  for (const auto& c : cases) {
    auto driven = [](const std::vector<std::string>& args) {
      std::vector<std::string> all{"--library", kLibrary};
      all.insert(all.end(), args.begin(), args.end());
      return RunDriver(all);
    };
    const Result r = driven(c.args);
    if (c.plain.empty()) {
      EXPECT_EQ(r.status, 2) << ::testing::PrintToString(c.args);
      EXPECT_EQ(r.err, "tarvos: " + c.line + "\n") << ::testing::PrintToString(c.args);
      EXPECT_EQ(r.out, "") << ::testing::PrintToString(c.args);
      continue;
    }
    const Result plain = driven(c.plain);
    ASSERT_EQ(plain.status, 0) << ::testing::PrintToString(c.plain) << plain.err;
    EXPECT_FALSE(plain.out.empty()) << ::testing::PrintToString(c.plain);
    EXPECT_EQ(r.status, 0) << ::testing::PrintToString(c.args) << r.err;
    EXPECT_EQ(r.out, plain.out) << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.err, plain.err) << ::testing::PrintToString(c.args);
  }
}

// The driver's own options and the command line's form, in the driver's words: an empty library
// path, a flag given a value, a word with one dash for two, an option given to the wrong command,
// each of a subcommand's words in the order given.
TEST(DriverErrors, TheCommandLineIsSaidInTheDriversWords) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  } cases[] = {
      {{"--library", "", "run", "PSV_SIMPLE"}, {"--library needs a path: tarvos --library PATH ..."}},
      {{"--library=", "run", "PSV_SIMPLE"}, {"--library needs a path: tarvos --library PATH ..."}},
      {{"--library=", "list"}, {"--library needs a path: tarvos --library PATH ..."}},
      {{"--library", "", "--version"}, {"--library needs a path: tarvos --library PATH ..."}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--json=maybe"}, {"--json is a flag and takes no value, not \"maybe\""}},
      {{"--library", kLibrary, "--version=maybe"}, {"--version is a flag and takes no value, not \"maybe\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-json"}, {"unexpected argument -json; the nearest option is --json"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-set", "FLUX=1", "--set", "MW=x"},
       {"unexpected argument -set; the nearest option is --set", "MW takes a real number, not \"x\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--version", "--set", "FLUXX=1"},
       {"--version comes before the subcommand and stands alone: tarvos --version",
        "unknown member FLUXX; PSV_SIMPLE has the members DPMAX, DPMIN, EPS, UCF8, P_DROP, PDROPC, FLUX, MW, RHO, "
        "AREA_RATIO; the nearest name is FLUX"}},
      {{"--library", kLibrary, "list", "--version"}, {"--version comes before the subcommand and stands alone: tarvos --version"}},
      {{"--library", kLibrary, "list", "--components", "A"},
       {"--components is an option of run, not of list: tarvos run ... --components"}},
      {{"--library", kLibrary, "list", "x", "--json", "--set=FLUX=1", "y"},
       {"unexpected argument x", "--json is an option of run, not of list: tarvos run ... --json",
        "--set is an option of run, not of list: tarvos run ... --set", "unexpected argument y"}},
      {{"--library", kLibrary, "list", "", "--sett"},
       {"unexpected argument \"\"",
        "unexpected argument --sett; the nearest option is --set, which is an option of run, not of list: tarvos run ... --set"}},
      // A flag takes no value, whatever the value and wherever the flag comes: the one given is named.
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--json=0"}, {"--json is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--json=yes"}, {"--json is a flag and takes no value, not \"yes\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--json=true"}, {"--json is a flag and takes no value, not \"true\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--json="}, {"--json is a flag and takes no value, not \"\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--json=maybe", "--json"}, {"--json is a flag and takes no value, not \"maybe\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--json", "--json=maybe"}, {"--json is a flag and takes no value, not \"maybe\""}},
      {{"--library", kLibrary, "run", "--json=1", "PSV_SIMPLE", "--set", "FLUXX=1"}, {"--json is a flag and takes no value, not \"1\""}},
      {{"--library", kLibrary, "--version=0"}, {"--version is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "--version=0", "run", "PSV_SIMPLE"}, {"--version is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "--version=1", "list"}, {"--version is a flag and takes no value, not \"1\""}},
      {{"--library", kLibrary, "--help=0"}, {"--help is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--help=0"}, {"--help is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "list", "--help=x"}, {"--help is a flag and takes no value, not \"x\""}},
      // --version stands alone: with a subcommand it is refused, not dropped.
      {{"--library", kLibrary, "--version", "list"}, {"--version stands alone, without a subcommand: tarvos --version"}},
      {{"--library", kLibrary, "--version", "run", "PSV_SIMPLE"}, {"--version stands alone, without a subcommand: tarvos --version"}},
      // list offers run's options, with where they go; a dash and one letter stand for the one option
      // that begins with it, whose value is then no word of its own.
      {{"--library", kLibrary, "list", "-json"},
       {"unexpected argument -json; the nearest option is --json, which is an option of run, not of list: tarvos run ... --json"}},
      {{"--library", kLibrary, "list", "--jsn"},
       {"unexpected argument --jsn; the nearest option is --json, which is an option of run, not of list: tarvos run ... --json"}},
      {{"--library", kLibrary, "list", "--sett", "FLUX=1"},
       {"unexpected argument --sett; the nearest option is --set, which is an option of run, not of list: tarvos run ... --set"}},
      {{"--library", kLibrary, "list", "--hepl", "x"}, {"unexpected argument --hepl; the nearest option is --help", "unexpected argument x"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-s", "FLUX=1"}, {"unexpected argument -s; the nearest option is --set"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-S", "FLUX=1", "--set", "MW=x"},
       {"unexpected argument -S; the nearest option is --set", "MW takes a real number, not \"x\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-j", "x"}, {"unexpected argument -j; the nearest option is --json", "unexpected argument x"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-c", "A,B"}, {"unexpected argument -c"}},  // four options, each with a value
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-q", "x"}, {"unexpected argument -q", "unexpected argument x"}},
      {{"--library", kLibrary, "-v"}, {"unknown option -v; the nearest option is --version"}},
      // A flag given a value is refused beside the help too, whichever parser's flag it is and
      // wherever it stands: after "help", before --help or after it.
      {{"--library", kLibrary, "help", "--json=0"}, {"--json is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "help", "run", "--version=1"}, {"--version is a flag and takes no value, not \"1\""}},
      {{"--library", kLibrary, "help", "list", "--json=1"}, {"--json is a flag and takes no value, not \"1\""}},
      {{"--library", kLibrary, "--help", "--json=0"}, {"--json is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "--json=0", "--help"}, {"--json is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "list", "--help", "--json=0"}, {"--json is a flag and takes no value, not \"0\""}},
      {{"--library", kLibrary, "run", "--help", "--version="}, {"--version is a flag and takes no value, not \"\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--json=0", "--help"}, {"--json is a flag and takes no value, not \"0\""}},
      // "help" before a word that is no subcommand names it as the subcommand asked for; "help" after
      // --version is a subcommand to it, as list is.
      {{"--library", kLibrary, "help", "bogus"}, {"unknown subcommand bogus (list or run)"}},
      {{"--library", kLibrary, "help", "rn"}, {"unknown subcommand rn (list or run); the nearest name is run"}},
      {{"--library", kLibrary, "help", "ls"}, {"unknown subcommand ls (list or run)"}},
      {{"--library", kLibrary, "help", "rnu", "--json"}, {"unknown subcommand rnu (list or run); the nearest name is run"}},
      {{"--library", kLibrary, "help", "version"}, {"unknown subcommand version (list or run); the nearest option is --version"}},
      {{"--library", kLibrary, "--version", "help"}, {"--version stands alone, without a subcommand: tarvos --version"}},
      {{"--library", kLibrary, "--version", "help", "run"}, {"--version stands alone, without a subcommand: tarvos --version"}},
      {{"--library", kLibrary, "--version", "--jsn", "help"},
       {"unknown option --jsn; the nearest option is --json, which comes after the subcommand: tarvos run ... --json"}},
      // A single dash before a long name is an option mistyped wherever it stands, -help as -json:
      // the parser would read -h and letters of other flags. -h itself is the help; a word after an
      // option that takes a value is that value.
      {{"--library", kLibrary, "-help"}, {"unknown option -help; the nearest option is --help"}},
      {{"--library", kLibrary, "-help", "list"}, {"unknown option -help; the nearest option is --help"}},
      {{"--library", kLibrary, "-json", "run", "PSV_SIMPLE"},
       {"unknown option -json; the nearest option is --json, which comes after the subcommand: tarvos run ... --json"}},
      {{"--library", kLibrary, "list", "-help"}, {"unexpected argument -help; the nearest option is --help"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-help"}, {"unexpected argument -help; the nearest option is --help"}},
      {{"--library", kLibrary, "run", "-help", "PSV_SIMPLE", "--set", "MW=x"},
       {"unexpected argument -help; the nearest option is --help", "MW takes a real number, not \"x\""}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--jsn", "-help"},
       {"unexpected argument --jsn; the nearest option is --json", "unexpected argument -help; the nearest option is --help"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "-hjson"}, {"unexpected argument -hjson; the nearest option is --json"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--set", "-help"}, {"--set takes PATH=VALUE, not -help"}},
      // An en or em dash pasted in place of "--" or "-" offers the option, and ends the values of
      // the option before it as an option does.
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "\u2014json"}, {"unexpected argument \u2014json; the nearest option is --json"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "\u2013json"}, {"unexpected argument \u2013json; the nearest option is --json"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "\u2013-JSON"}, {"unexpected argument \u2013-JSON; the nearest option is --json"}},
      {{"--library", kLibrary, "run", "\u2014json", "PSV_SIMPLE"}, {"unexpected argument \u2014json; the nearest option is --json"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--set", "FLUX=1", "\u2014json"},
       {"unexpected argument \u2014json; the nearest option is --json"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--set", "FLUX=1", "\u2014json", "MW=x"},
       {"unexpected argument \u2014json; the nearest option is --json", "unexpected argument MW=x"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--set", "FLUX=1", "-help", "MW=x", "--\x01x"},
       {"unexpected argument -help; the nearest option is --help", "unexpected argument MW=x",
        "unexpected argument --\\x01x"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "\u2014component-option", "X=1", "--jsn"},
       {"unexpected argument \u2014component-option; the nearest option is --component-option",
        "unexpected argument --jsn; the nearest option is --json"}},
      {{"--library", kLibrary, "list", "\u2014json"},
       {"unexpected argument \u2014json; the nearest option is --json, which is an option of run, not of list: tarvos run ... --json"}},
      {{"--library", kLibrary, "\u2014json", "run", "PSV_SIMPLE"},
       {"unknown option \u2014json; the nearest option is --json, which comes after the subcommand: tarvos run ... --json"}},
      {{"--library", kLibrary, "\u2014help"}, {"unknown option \u2014help; the nearest option is --help"}},
      {{"--library", kLibrary, "\u2014version", "list"}, {"unknown option \u2014version; the nearest option is --version"}},
      // A name shortened part by part stands for the one option it shortens, whose value the next
      // word then is.
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--comp-option", "X=1"},
       {"unexpected argument --comp-option; the nearest option is --component-option"}},
      {{"--library", kLibrary, "run", "PSV_SIMPLE", "--comp-list", "L=A", "--co", "x"},
       {"unexpected argument --comp-list; the nearest option is --component-list", "unexpected argument --co"}},
      {{"--library", kLibrary, "list", "--comp-option", "X=1"},
       {"unexpected argument --comp-option; the nearest option is --component-option, which is an option of run, not of "
        "list: tarvos run ... --component-option"}},
      {{"--library", kLibrary, "--comp-option", "X=1", "run", "PSV_SIMPLE"},
       {"unknown option --comp-option; the nearest option is --component-option, which comes after the subcommand: tarvos "
        "run ... --component-option"}},
  };
  for (const auto& c : cases) {
    const Result r = RunDriver(c.args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(c.args) << r.err;
    EXPECT_EQ(r.err, Lines(c.lines)) << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.out, "") << ::testing::PrintToString(c.args);
  }
}

// The help shows the container that run needs as required; a library path of the user's shows as
// the user's names do, in double quotes where it begins or ends with white space.
TEST(DriverErrors, TheHelpAndALibraryPathSayWhatIsGiven) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"run", "--help"}, {"help", "run"}}) {
    const Result r = RunDriver(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(" run [OPTIONS] container\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("container TEXT REQUIRED"), std::string::npos) << r.out;
  }
  const Result run = RunDriver({"--library", kLibrary, "run"});
  EXPECT_EQ(run.err, "tarvos: run needs the name of a container\n");
  for (const std::string path : {" /nonexistent/lib.so", "/nonexistent/lib.so\t", "\u00a0x"}) {
    const Result r = RunDriver({"--library", path, "list"});
    EXPECT_EQ(r.status, 2) << path;
    const std::string quoted = "\"" + path + "\"";
    EXPECT_EQ(r.err.rfind("tarvos: cannot load " + user_text::Escape(quoted) + ": " + user_text::Escape(quoted) + ": ", 0), 0u)
        << r.err;
  }
  const Result plain = RunDriver({"--library", "/nonexistent/lib.so", "list"});
  EXPECT_EQ(plain.err.rfind("tarvos: cannot load /nonexistent/lib.so: /nonexistent/lib.so: ", 0), 0u) << plain.err;
}

// Near names are weighed by characters; a value that must be a component says so, with the flag
// that adds it; a polymer tie to a model that true components replace says what gives it back,
// and each change it names builds.
TEST(DriverErrors, ALineSaysWhatTheUserChanges) {
  const std::string psvSimple = "; PSV_SIMPLE has the members DPMAX, DPMIN, EPS, UCF8, P_DROP, PDROPC, FLUX, MW, RHO, AREA_RATIO";
  const std::string replaced =
      ", which does not exist: true components replace its model by an electrolyte one: it needs the components "
      "flashed as given (--component-option TRUE-COMP=No) or no polymer properties (";
  const std::vector<std::string> mkalor{"MKALORSTREAM", "--components", "A", "--component-option", "CHEMISTRY=C1",
                                        "--set", "POLYMERPROP=Yes"};
  auto with = [](std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const std::vector<std::string> trueComps{"--component-option", "TRUE-COMP=Yes"};
  Check({
      {{"PSV_SIMPLE", "--set", "FL\u00dcX=1"}, 2, {"unknown member FL\u00dcX" + psvSimple + "; the nearest name is FLUX"}},
      {{"PSV_SIMPLE", "--set", "FLUX.VAL\u00dcE=1"}, 2,
       {"unknown member VAL\u00dcE in FLUX.VAL\u00dcE; FLUX has the attributes VALUE, SPEC, LOWER, UPPER; the nearest name is VALUE"}},
      {{"PVC", "--components", "A,B", "--set", "MONOMER(1)=VCM"}, 2,
       {"\"VCM\" is not a valid value of MONOMER(1); its valid values are \"A\", \"B\", the components of the list: it needs "
        "VCM as a component (--components ...,VCM)"}},
      {{"PVC", "--component-list", "Default=A", "--set", "MONOMER(1)=VCM"}, 2,
       {"\"VCM\" is not a valid value of MONOMER(1); its valid value is \"A\", the component of the list: it needs VCM as a "
        "component (--components ...,VCM)"}},
      {{"PVC", "--components", "VCM,H2O", "--set", "MONOMER(1)=VMC"}, 2,
       {"\"VMC\" is not a valid value of MONOMER(1); its valid values are \"VCM\", \"H2O\", the components of the list: it "
        "needs VMC as a component (--components ...,VMC); the nearest valid value is \"VCM\""}},
      // A value no component could be named is offered no such flag.
      {{"PVC", "--components", "A,B", "--set", "MONOMER(1)=X,Y"}, 2,
       {"\"X,Y\" is not a valid value of MONOMER(1); its valid values are \"A\", \"B\""}},
      // The valid values of an option that are no components say nothing of them.
      {{"REACTORBASE2", "--set", "SOLIDSPRESENT=maybe"}, 2,
       {"\"maybe\" is not a valid value of SOLIDSPRESENT; its valid values are \"Yes\", \"No\""}},
      {with(with(mkalor, trueComps), {"--set", "VALIDPHASES=Liquid-Only"}), 3,
       {"ZONE(1): the equations need ZONE(1).PLIQ(1)" + replaced + "ZONE(1).POLYMERPROP=No)"}},
      {with(with(mkalor, trueComps), {"--set", "VALIDPHASES=Vapor-Liquid", "--set", "PRESOPT=Calculated"}), 3,
       {"MKALORSTREAM: the equations need PFLASH2_IN(1)" + replaced + "POLYMERPROP=No)",
        "ZONE(1): the equations need ZONE(1).PFLASH2(1)" + replaced + "ZONE(1).POLYMERPROP=No)"}},
      {{"KALORSIDE", "--components", "A", "--component-option", "CHEMISTRY=C1", "--component-option", "TRUE-COMP=Yes", "--set",
        "POLYMERPROP=Yes", "--set", "VALIDPHASES=Liquid-Only"}, 3,
       {"KALORSIDE: the equations need PLIQ(1)" + replaced + "POLYMERPROP=No)"}},
      // What the lines name builds.
      {with(mkalor, {"--component-option", "TRUE-COMP=No", "--set", "VALIDPHASES=Liquid-Only"}), 0, {}},
      {with(with(mkalor, trueComps), {"--set", "VALIDPHASES=Liquid-Only", "--set", "ZONE(1).POLYMERPROP=No"}), 0, {}},
      {with(mkalor, {"--component-option", "TRUE-COMP=No", "--set", "VALIDPHASES=Vapor-Liquid", "--set", "PRESOPT=Calculated"}), 0,
       {}},
  });
}

// A name the user gave that is empty or begins or ends with white space shows in double quotes
// where a line echoes it, so that it does not pass unseen: white space beyond ASCII too, and the
// characters that show as nothing. One that breaks a line is never printed as it is.
TEST(DriverErrors, ANameThatWouldPassUnseenShowsQuoted) {
  const std::string psvSimple = "; PSV_SIMPLE has the members DPMAX, DPMIN, EPS, UCF8, P_DROP, PDROPC, FLUX, MW, RHO, AREA_RATIO";
  const std::string read = "; they read CATA-ATT, CATALYST, CHEMISTRY, POLY-ATT, POLYMER, SEGMENTS, SITES, TRUE-COMP";
  Check({
      {{""}, 2, {"unknown container \"\" (tarvos list names them)"}},
      {{" PSV_SIMPLE"}, 2, {"unknown container \" PSV_SIMPLE\" (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {{"PSV_SIMPLE", "--set", " FLUX=1"}, 2, {"unknown member \" FLUX\"" + psvSimple + "; the nearest name is FLUX"}},
      {{"PSV_SIMPLE", "--set", "FLUX.VALUE =1"}, 2,
       {"unknown member \"VALUE \" in \"FLUX.VALUE \"; FLUX has the attributes VALUE, SPEC, LOWER, UPPER; the nearest name "
        "is VALUE"}},
      {{"PSV_SIMPLE", "--set", "\u00a0FLUX.SPEC=Free"}, 2,
       {"unknown member \"\u00a0FLUX\" in \"\u00a0FLUX.SPEC\"" + psvSimple + "; the nearest name is FLUX"}},
      {{"PSV_SIMPLE", "--set", "FLUX.VALUE\u200b=1"}, 2,
       {"unknown member \"VALUE\u200b\" in \"FLUX.VALUE\u200b\"; FLUX has the attributes VALUE, SPEC, LOWER, UPPER; the nearest "
        "name is VALUE"}},
      {{"PSV_VAP", "--components", "A,B", "--set", "Y(A)\u3000=1"}, 2, {"bad member path \"Y(A)\u3000\""}},
      {{"INLETMIXERFWD", "--connect", "IN_F(S1)\u00a0"}, 2, {"--connect takes PORT or MULTIPORT(NAME), not \"IN_F(S1)\u00a0\""}},
      {{"INLETMIXERFWD", "--connect", "IN_F ", "--connect", "in_f "}, 2,
       {"unknown member \"IN_F \"; INLETMIXERFWD has the members EPS, GLOBALPDRIVEN, NC, PDRIVEN, FIN, ZIN, HIN, PIN, IN_F; "
        "the nearest name is IN_F"}},
      // The forms of the options, and the words run does not know, echo what they were given so too.
      {{"PSV_SIMPLE", "--set", " "}, 2, {"--set takes PATH=VALUE, not \" \""}},
      {{"PSV_SIMPLE", "--component-option", "\u00a0"}, 2, {"--component-option takes NAME=VALUE, not \"\u00a0\""}},
      {{"PSV_SIMPLE", "--component-list", "\u200b"}, 2, {"--component-list takes NAME=A,B,..., not \"\u200b\""}},
      {{"PSV_SIMPLE", ""}, 2, {"unexpected argument \"\""}},
      {{"PSV_SIMPLE", " --json"}, 2, {"unexpected argument \" --json\""}},
      {{"PSV_SIMPLE", "--json\u00a0"}, 2, {"unexpected argument \"--json\u00a0\"; the nearest option is --json"}},
      {{"PSV_SIMPLE", "x\u2028"}, 2, {"unexpected argument \"x\\xe2\\x80\\xa8\""}},
      {{"PSV_SIMPLE", "--component-option", " X=1", "--component-option", " x=2"}, 2,
       {"--component-option \" x\" is given twice"}},
      {{"PSV_BASE", "--component-option", "POLYATT =ZMOM"}, 0,
       {"warning: no model of this run reads the component option \"POLYATT \"" + read + "; the nearest name is POLY-ATT"}},
      {{"PSV_SIMPLE\u00a0"}, 2, {"unknown container \"PSV_SIMPLE\u00a0\" (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {{"\u3000PSV_SIMPLE"}, 2, {"unknown container \"\u3000PSV_SIMPLE\" (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {{"PSV_SIMPLE\u200b"}, 2, {"unknown container \"PSV_SIMPLE\u200b\" (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {{"PSV_SIMPLE\u2028"}, 2,
       {"unknown container \"PSV_SIMPLE\\xe2\\x80\\xa8\" (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {{"PSV\u2029SIMPLE"}, 2, {"unknown container PSV\\xe2\\x80\\xa9SIMPLE (tarvos list names them); the nearest name is PSV_SIMPLE"}},
      {{"PSV_SIMPLE", "--set", "PDROPC\u00ad=1"}, 2, {"unknown member \"PDROPC\u00ad\"" + psvSimple + "; the nearest name is PDROPC"}},
      {{"PSV_SIMPLE", "--set", "FLUX.\ufeffVALUE=1"}, 2,
       {"unknown member \"\ufeffVALUE\" in FLUX.\ufeffVALUE; FLUX has the attributes VALUE, SPEC, LOWER, UPPER; the nearest name "
        "is VALUE"}},
      {{"PSV_BASE", "--component-option", "POLYATT\u0085=ZMOM"}, 0,
       {"warning: no model of this run reads the component option \"POLYATT\\xc2\\x85\"" + read + "; the nearest name is POLY-ATT"}},
      {{"PSV_SIMPLE", "--set", "\u00e9MW=1"}, 2, {"unknown member \u00e9MW" + psvSimple + "; the nearest name is MW"}},  // a letter shows
  });
}

// Past the ten lines a run shows, a line is the same line as it would be with its near name: a
// setting given twice on an element that is not there is one line, not one shown and one more.
TEST(DriverErrors, ALineNotShownCountsAsTheLineItWouldBe) {
  std::vector<std::string> args{"PSV_VAP", "--components", "WATER,N2"};
  for (int k = 1; k <= 9; ++k) args.insert(args.end(), {"--set", "Y(Q" + std::to_string(k) + ")=1"});
  std::vector<std::string> lines;
  for (int k = 1; k <= 9; ++k) lines.push_back("no such element: Y(Q" + std::to_string(k) + "); Y has the elements Y(WATER), Y(N2)");
  const std::string watr = "no such element: Y(WATR); Y has the elements Y(WATER), Y(N2); the nearest name is Y(WATER)";
  std::vector<std::string> twice = args, more = args;
  twice.insert(twice.end(), {"--set", "Y(WATR)=1", "--set", "Y(WATR)=2"});
  more.insert(more.end(), {"--set", "Y(WATR)=1", "--set", "Y(WATR)=2", "--set", "Y(N2X)=1", "--set", "Y(N2X)=2", "--set",
                           "y(n2x)=3"});
  lines.push_back(watr);
  std::vector<std::string> counted = lines;
  counted.push_back("2 more errors not shown");  // Y(N2X) once and y(n2x), each with its near name; Y(WATR) none
  Check({{twice, 2, lines}, {more, 2, counted}});
}

}  // namespace driver_errors_test
}  // namespace
