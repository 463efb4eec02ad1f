// A user's first tries at the PVC reactor and its mechanisms: each run's lines name what is missing
// and what makes it, and a user who adds just what they say, as they say it, comes to a run that
// is made.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "driver_support.h"
#include "pvc_fixture.h"

namespace {
namespace pvc_first_tries_test {

using driver_support::Result;
using driver_support::RunDriver;

const std::string kLibrary = TARVOS_LIBRARY;

// What a try adds to the one before, each piece as the lines of that one say it.
struct Piece {
  enum Kind {
    kComponent,  // a component of the list, said as "the component X"
    kSet,        // a --set PATH=VALUE, said as "(PATH=VALUE)"
    kOption,     // a --component-option NAME=VALUE, said as "(--component-option NAME=VALUE)"
    kSelect,     // a member of a selection option, said as "\"OPTION\" must select X (--component-option OPTION=X)"
  } kind;
  std::string text;  // X, PATH=VALUE or NAME=VALUE; OPTION=X for a selection
};

struct Try {
  std::vector<Piece> adds;
  std::vector<std::string> says;  // lines of its stderr, each found in one line; none for a run that is made
};

struct Walk {
  std::string container;
  std::vector<std::string> components;
  std::vector<std::string> args;  // the first try's own, after the components
  std::vector<Try> tries;
};

std::string Joined(const std::vector<std::string>& names) {
  std::string all;
  for (const auto& n : names) all += (all.empty() ? "" : ",") + n;
  return all;
}

// Where the previous run's stderr says the piece, as the user would read it there: a selection's
// flag keeps what the option `held` before as "...", and asks for every member `asked` of it.
std::string SaidAs(const Piece& p, bool held, const std::string& asked) {
  switch (p.kind) {
    case Piece::kComponent: return "the component " + p.text;
    case Piece::kSet: return "(" + p.text + ")";
    case Piece::kOption: return "(--component-option " + p.text + ")";
    case Piece::kSelect: {
      const auto eq = p.text.find('=');
      const std::string option = p.text.substr(0, eq), member = p.text.substr(eq + 1);
      return "\"" + option + "\" must select " + member + " (--component-option " + option + "=" +
             (held ? "...," : "") + asked + ")";
    }
  }
  return "";
}

// Every line that names a missing element says what to do about it.
void ExpectEveryMissingElementHinted(const std::string& err, const std::string& label) {
  const std::string missing = ", which does not exist";
  std::size_t from = 0;
  while (from < err.size()) {
    const std::size_t end = std::min(err.find('\n', from), err.size());
    const std::string line = err.substr(from, end - from);
    const std::size_t at = line.find(missing);
    if (at != std::string::npos) {
      EXPECT_EQ(line.compare(at + missing.size(), 2, ": "), 0) << label << ": a line without a hint: " << line;
    }
    from = end + 1;
  }
}

// Walks the tries and gives back the document of the last, the run that is made.
std::string WalkTries(const Walk& w) {
  std::vector<std::string> components = w.components;
  std::vector<std::string> args = w.args;
  std::vector<std::pair<std::string, std::vector<std::string>>> selections;  // option, its members in order
  std::string before;  // the last try's stderr
  for (std::size_t k = 0; k < w.tries.size(); ++k) {
    const Try& t = w.tries[k];
    const auto held = selections;  // the selections the last try gave
    // The members of each option that this try's selections add, in their order: what each of the
    // last try's flags for that option asks.
    auto asked = [&](const std::string& option) {
      std::vector<std::string> members;
      for (const Piece& q : t.adds)
        if (q.kind == Piece::kSelect && q.text.starts_with(option + "=")) members.push_back(q.text.substr(option.size() + 1));
      return Joined(members);
    };
    for (const Piece& p : t.adds) {
      const bool selected =
          std::any_of(held.begin(), held.end(), [&](const auto& s) { return p.text.starts_with(s.first + "="); });
      const std::string option = p.text.substr(0, p.text.find('='));
      const std::string said = SaidAs(p, p.kind == Piece::kSelect && selected, asked(option));
      EXPECT_NE(before.find(said), std::string::npos)
          << w.container << " try " << k + 1 << " adds what the last one's lines do not say: " << said << "\n"
          << before;
      if (p.kind == Piece::kComponent) components.push_back(p.text);
      if (p.kind == Piece::kSet) args.insert(args.end(), {"--set", p.text});
      if (p.kind == Piece::kOption) args.insert(args.end(), {"--component-option", p.text});
      if (p.kind == Piece::kSelect) {
        const auto eq = p.text.find('=');
        const std::string option = p.text.substr(0, eq);
        auto at = std::find_if(selections.begin(), selections.end(), [&](const auto& s) { return s.first == option; });
        if (at == selections.end()) at = selections.insert(selections.end(), {option, {}});
        at->second.push_back(p.text.substr(eq + 1));
      }
    }
    std::vector<std::string> run{"--library", kLibrary, "run", w.container, "--components", Joined(components)};
    run.insert(run.end(), args.begin(), args.end());
    for (const auto& [option, members] : selections)
      run.insert(run.end(), {"--component-option", option + "=" + Joined(members)});
    std::string label = w.container + " try " + std::to_string(k + 1) + ":";
    for (std::size_t a = 3; a < run.size(); ++a) label += " " + run[a];
    const Result r = RunDriver(run);
    const bool last = k + 1 == w.tries.size();
    EXPECT_EQ(r.status, last ? 0 : 3) << label << "\n" << r.err;
    if (last) {
      EXPECT_EQ(r.err, "") << label;
      EXPECT_NE(r.out, "") << label;
    }
    for (const auto& line : t.says)
      EXPECT_NE(r.err.find("tarvos: " + line + "\n"), std::string::npos) << label << "\nwants: " << line << "\n" << r.err;
    ExpectEveryMissingElementHinted(r.err, label);
    before = r.err;
    if (last) return r.out;
  }
  return "";
}

using enum Piece::Kind;

const std::string kNoSegment =
    "which does not exist: no segment is named for VCM: it needs a segment of the component list's option SEGMENTS "
    "(--component-option SEGMENTS=SEG) named as VCM's ";
const std::string kNotHeld = "which does not exist: \"SEGMENTS\" must hold SEG (--component-option SEGMENTS=SEG)";

// From two components to the reactor that is made: a monomer VCM with termination by combination,
// the attributes, its segment, and chain initiation in each phase's kinetics, each as a line says.
TEST(PvcFirstTries, EachLinesHintLeadsToARunThatIsMade) {
  WalkTries({"PVC",
             {"A", "B"},
             {},
             {{{},
               {"PVC: the equations need FR_M(1).FRM.K_TC(TC,VCM,VCM), which does not exist: it needs the component "
                "VCM as a monomer (MONOMER(1)=VCM) and termination by combination (FR_M(1).REACTION(TERM-COMB)=Yes)"}},
              {{{kComponent, "VCM"}, {kSet, "MONOMER(1)=VCM"}, {kSet, "FR_M(1).REACTION(TERM-COMB)=Yes"}},
               {"PVC: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
                "(--component-option POLY-ATT=ZMOM,SFLOW)",
                "PVC: the equations need OUT_L.POLSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
                "(--component-option POLY-ATT=ZMOM,SFLOW)",
                "FR_M(1).FRM: the equations need FR_M(1).RSEG(\"\",SFLOW), " + kNoSegment + "(SEGMON(VCM)=SEG)",
                "FR_M(1).FRM: the equations need FR_M(1).FRM.POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" "
                "must select SFLOW (--component-option POLY-ATT=ZMOM,SFLOW)",
                "FR_M(1).FRM: the equations need FR_M(1).FRM.K_CI(CI,VCM), which does not exist: it needs chain "
                "initiation (FR_M(1).REACTION(CHAIN-INI)=Yes)"}},
              // With the attributes selected, the segment is what the segment's rate lacks.
              {{{kSelect, "POLY-ATT=ZMOM"}, {kSelect, "POLY-ATT=SFLOW"}},
               {"FR_M(1).FRM: the equations need FR_M(1).RSEG(\"\",SFLOW), " + kNoSegment + "(SEGMON(VCM)=SEG)",
                "FR_P(1).FRM: the equations need FR_P(1).RSEG(\"\",SFLOW), " + kNoSegment + "(SEGMON(VCM)=SEG)",
                "FR_P(1).FRM: the equations need FR_P(1).FRM.K_CI(CI,VCM), which does not exist: it needs chain "
                "initiation (FR_P(1).REACTION(CHAIN-INI)=Yes)"}},
              // Half of the segment's hint: the segment named, the option that holds it next.
              {{{kSet, "SEGMON(VCM)=SEG"}, {kSet, "FR_M(1).REACTION(CHAIN-INI)=Yes"}},
               {"FR_M(1).FRM: the equations need FR_M(1).RSEG(SEG,SFLOW), " + kNotHeld,
                "FR_P(1).FRM: the equations need FR_P(1).RSEG(SEG,SFLOW), " + kNotHeld,
                "FR_P(1).FRM: the equations need FR_P(1).FRM.K_CI(CI,VCM), which does not exist: it needs chain "
                "initiation (FR_P(1).REACTION(CHAIN-INI)=Yes)"}},
              {{{kOption, "SEGMENTS=SEG"}},
               {"FR_P(1).FRM: the equations need FR_P(1).FRM.K_CI(CI,VCM), which does not exist: it needs chain "
                "initiation (FR_P(1).REACTION(CHAIN-INI)=Yes)"}},
              {{{kSet, "FR_P(1).REACTION(CHAIN-INI)=Yes"}}, {}}}});
}

// The mechanisms alone say the same of the segment, and of chain initiation what makes it there:
// the structure's switch, or, where no holder's switch makes the set of its code, that set.
TEST(PvcFirstTries, TheMechanismsAloneSayWhatMakesTheirElements) {
  const Walk walks[] = {
      {"FRMECH",
       {"VCM"},
       {"--component-option", "POLY-ATT=ZMOM,SFLOW", "--set", "FR.MONSET=VCM"},
       {{{},
         {"FRMECH: the equations need RSEG(\"\",SFLOW), " + kNoSegment + "(FR.SEGMON(VCM)=SEG)",
          "FRMECH: the equations need K_CI(CI,VCM), which does not exist: it needs chain initiation "
          "(FR.REACTION(CHAIN-INI)=Yes)"}},
        {{{kSet, "FR.SEGMON(VCM)=SEG"}, {kSet, "FR.REACTION(CHAIN-INI)=Yes"}},
         {"FRMECH: the equations need RSEG(SEG,SFLOW), " + kNotHeld}},
        {{{kOption, "SEGMENTS=SEG"}}, {}}}},
      {"PVC_FRMECH",
       {"VCM", "PVC"},
       {"--component-option", "POLYMER=PVC", "--component-option", "POLY-ATT=ZMOM,SFLOW,SMOM", "--set", "MONSET=VCM"},
       {{{},
         {"PVC_FRMECH: the equations need RSEG(\"\",SFLOW), " + kNoSegment + "(SEGMON(VCM)=SEG)",
          "PVC_FRMECH: the equations need K_CI(CI,VCM), which does not exist: it needs chain initiation (CISET=CI)"}},
        {{{kSet, "SEGMON(VCM)=SEG"}, {kSet, "CISET=CI"}},
         {"PVC_FRMECH: the equations need RSEG(SEG,SFLOW), " + kNotHeld}},
        {{{kOption, "SEGMENTS=SEG"}}, {}}}},
  };
  for (const Walk& w : walks) WalkTries(w);
}

// Two monomers, each named a segment of its own, that "SEGMENTS" does not hold: each line's flag
// holds both segments (the join of what the run's lines ask of the option), and the run made with it
// has each segment's elements and states each monomer's segment rate at its own segment, from its
// own chain initiation, in either pairing of monomers and segments.
TEST(PvcFirstTries, TwoMonomersSegmentsAreJoinedInOneFlagAndEachRateIsAtItsOwn) {
  const std::string held = "which does not exist: \"SEGMENTS\" must hold ";
  using Two = std::pair<std::string, std::string>;
  // The monomers in the order FR.MONOMER names them, which is MONSET's, and the segments of A and B.
  for (const auto& [first, second] : {Two{"A", "B"}, Two{"B", "A"}})
    for (const auto& [a, b] : {Two{"SA", "SB"}, Two{"SB", "SA"}}) {
      // (Captured through references of their own: clang 14 captures no structured binding.)
      auto segment = [&a = a, &b = b](const std::string& monomer) { return monomer == "A" ? a : b; };
      // In the order the equations meet them: MONSET's first monomer's segment first.
      const std::string joined = segment(first) + "," + segment(second);
      const std::string doc = WalkTries(
          {"FRMECH",
           {"A", "B", "SA", "SB"},
           {"--component-option", "POLY-ATT=SFLOW,ZMOM", "--set", "FR.NMON=2", "--set", "FR.MONOMER(1)=" + first,
            "--set", "FR.MONOMER(2)=" + second, "--set", "FR.SEGMON(A)=" + a, "--set", "FR.SEGMON(B)=" + b},
           {{{},
             {"FRMECH: the equations need RSEG(" + a + ",SFLOW), " + held + a + " (--component-option SEGMENTS=" + joined + ")",
              "FRMECH: the equations need RSEG(" + b + ",SFLOW), " + held + b + " (--component-option SEGMENTS=" + joined + ")",
              "FRMECH: the equations need K_CI(CI,A), which does not exist: it needs chain initiation "
              "(FR.REACTION(CHAIN-INI)=Yes)",
              "FRMECH: the equations need K_CI(CI,B), which does not exist: it needs chain initiation "
              "(FR.REACTION(CHAIN-INI)=Yes)"}},
            {{{kOption, "SEGMENTS=" + joined}, {kSet, "FR.REACTION(CHAIN-INI)=Yes"}}, {}}}});
      const std::string label = "FR.MONOMER(1)=" + first + ", FR.SEGMON(A)=" + a + ", FR.SEGMON(B)=" + b;
      auto rate = [&](const std::string& monomer) {
        return "VQ_Eqn75  [group 28]  ((0.001 * RSEG(" + segment(monomer) +
               ",SFLOW)) - ((0.001 / POLSCALES(SFLOW)) * ((((K_CI(CI," + monomer + ") * CONR) * CONC(" + monomer +
               ")) + SIGMA()) + (SIGMA() + SIGMA())))) = 0\n";
      };
      auto share = [&](const std::string& monomer) { return "(MWS(" + monomer + ") * RSEG(" + segment(monomer) + ",SFLOW))"; };
      for (const std::string& line :
           {std::string("      RSEG(SA,SFLOW)  variable VQ_POLATTRATES  = 0"),
            std::string("      RSEG(SB,SFLOW)  variable VQ_POLATTRATES  = 0"),
            std::string("      POLSEG(SA,SFLOW)  variable VQ_POLATTRIBUTES  = 0"),
            std::string("      POLSEG(SB,SFLOW)  variable VQ_POLATTRIBUTES  = 0"),
            "  MONSET  set VQ_STRINGSET  = {" + first + "," + second + "}\n", rate("A"), rate("B"),
            "VQ_Eqn46  [group 18]  (RPOLY - (SIGMA(" + share(first) + ", " + share(second) + ") * POLSCALES(SFLOW))) = 0\n"})
        EXPECT_NE(doc.find(line), std::string::npos) << label << ": no line " << line << "\n" << doc.substr(0, 4000);
      std::vector<std::size_t> rates;
      for (std::size_t at = 0; (at = doc.find("VQ_Eqn75  ", at)) != std::string::npos; ++at) rates.push_back(at);
      EXPECT_EQ(rates.size(), 2u) << label;
      // The two rates in MONSET's order, each at its own monomer's segment.
      if (rates.size() == 2) {
        EXPECT_EQ(doc.find(rate(first)), rates[0]) << label;
        EXPECT_EQ(doc.find(rate(second)), rates[1]) << label;
      }
    }
}

// Two monomers that no segment is named for: each one's segment is asked for in the same try, and
// the hints pasted make the run.
TEST(PvcFirstTries, TwoMonomersWithoutSegmentsAreEachAskedTheirsAtOnce) {
  const std::string noSegment = "FRMECH: the equations need RSEG(\"\",SFLOW), which does not exist: no segment is named "
                                "for ";
  const std::string rest = ": it needs a segment of the component list's option SEGMENTS (--component-option SEGMENTS=SEG) "
                           "named as ";
  WalkTries({"FRMECH",
             {"A", "B", "C"},
             {"--set", "FR.NMON=2", "--set", "FR.MONOMER(1)=A", "--set", "FR.MONOMER(2)=B"},
             {{{},
               {noSegment + "A" + rest + "A's (FR.SEGMON(A)=SEG)", noSegment + "B" + rest + "B's (FR.SEGMON(B)=SEG)",
                "FRMECH: the equations need POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" must select SFLOW "
                "(--component-option POLY-ATT=SFLOW,ZMOM)"}},
              {{{kSet, "FR.SEGMON(A)=SEG"},
                {kSet, "FR.SEGMON(B)=SEG"},
                {kOption, "SEGMENTS=SEG"},
                {kSelect, "POLY-ATT=SFLOW"},
                {kSelect, "POLY-ATT=ZMOM"},
                {kSet, "FR.REACTION(CHAIN-INI)=Yes"}},
               {}}}});
}

// A hint names of what makes the element only what the run lacks: the VCM fixture without its
// reactions, or without its monomer, asks for each setting it does not hold, and no more.
TEST(PvcFirstTries, AHintNeverAsksForWhatTheRunHolds) {
  const std::string ktc = "PVC: the equations need FR_M(1).FRM.K_TC(TC,VCM,VCM), which does not exist: it needs ";
  const std::string combination = "termination by combination (FR_M(1).REACTION(TERM-COMB)=Yes)";
  const struct {
    pvc_fixture::Sets settings;
    std::vector<std::string> components;
    std::string says;
  } cases[] = {
      {pvc_fixture::Settings({{"FR_M(1).REACTION(TERM-COMB)", "No"}}), pvc_fixture::kComponents, ktc + combination},
      // VCM a component but no monomer, and neither.
      {{{"MONOMER(1)", "PVC"}}, pvc_fixture::kComponents, ktc + "VCM as a monomer (MONOMER(1)=VCM) and " + combination},
      {{}, {"A", "B"}, ktc + "the component VCM as a monomer (MONOMER(1)=VCM) and " + combination},
      // The monomer with termination, and no component VCM: the list must take it.
      {{{"MONOMER(1)", "VCM"}, {"FR_M(1).REACTION(TERM-COMB)", "Yes"}}, {}, "PVC: the equations need MWC(VCM), which does "
                                                                            "not exist: it needs VCM as a component "
                                                                            "(--components VCM)"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> run{"--library", kLibrary, "run", "PVC"};
    if (!c.components.empty()) run.insert(run.end(), {"--components", Joined(c.components)});
    for (const auto& [path, value] : c.settings) run.insert(run.end(), {"--set", path + "=" + value});
    std::string label;
    for (std::size_t a = 3; a < run.size(); ++a) label += " " + run[a];
    const Result r = RunDriver(run);
    EXPECT_EQ(r.status, 3) << label << "\n" << r.err;
    EXPECT_NE(r.err.find("tarvos: " + c.says + "\n"), std::string::npos) << label << "\nwants: " << c.says << "\n" << r.err;
  }
}

// Lines that ask a list for different components each give the flag that adds them all, in the
// order the lines ask, "...," for what the list holds: two such flags pasted are one.
TEST(PvcFirstTries, EveryComponentLineGivesTheFlagOfAllThatTheRunAsks) {
  const struct {
    std::vector<std::string> args;
    std::string flag;
    std::size_t lines;  // at least, of those shown
  } cases[] = {
      {{"PVC_FRMECH", "--components", "A", "--set", "MONSET=X,Y"}, "(--components ...,X,Y)", 4},
      {{"PVC", "--set", "MONOMER(1)=VCM", "--set", "INITIATOR(1)=INI", "--set", "FR_M(1).REACTION(TERM-COMB)=Yes",
        "--component-option", "POLY-ATT=ZMOM,SFLOW"},
       "(--components VCM,INI)", 5},
  };
  for (const auto& c : cases) {
    std::vector<std::string> run{"--library", kLibrary, "run"};
    run.insert(run.end(), c.args.begin(), c.args.end());
    const Result r = RunDriver(run);
    EXPECT_EQ(r.status, 3) << c.args[0] << "\n" << r.err;
    std::size_t asking = 0;
    for (std::size_t from = 0, end; (end = r.err.find('\n', from)) != std::string::npos; from = end + 1) {
      const std::string line = r.err.substr(from, end - from);
      if (line.find("as a component (--components") == std::string::npos) continue;
      ++asking;
      EXPECT_TRUE(line.ends_with(c.flag)) << c.args[0] << ": " << line;
    }
    EXPECT_GE(asking, c.lines) << c.args[0] << "\n" << r.err;
  }
}

// What a user who follows a run's lines as they are written gives the next try: every flag that a
// hint gives, written " (FLAG)" after its words, pasted as it stands, all at once (a flag that two
// lines give is pasted twice), "...," read as what the command gives the option or the list
// already, so that the flag pasted takes the place of the one given; each component a hint asks
// for as "it needs the component X as ..." added as a flag of the list; a table's answer to a hint
// that has no value to copy. A line that gives none of these leads nowhere, and one whose flag
// the command holds already asks for what is given.
struct Follower {
  using Flag = std::pair<std::string, std::string>;  // --set and PATH=VALUE, --component-option and NAME=VALUE ...
  std::vector<Flag> given;  // the command, in the order given
  std::vector<std::pair<std::string, std::string>> answers = {};  // a line's phrase, and the --set it asks for

  // What a flag gives a value to: the flag and, but for --set and --components, the option or list it names.
  static std::string Key(const Flag& f) {
    return f.first == "--components" ? f.first : f.first + " " + f.second.substr(0, f.second.find('='));
  }
  // "...," in a flag's value as what the command gives that option or list.
  Flag Resolved(const std::string& flag, const std::string& text) const {
    const bool named = flag != "--components";
    const std::size_t eq = named ? text.find('=') + 1 : 0;
    const std::string value = text.substr(eq);
    if (!value.starts_with("...")) return {flag, text};
    std::string held;
    for (const Flag& g : given)
      if (g.first == flag && (!named || g.second.substr(0, eq) == text.substr(0, eq))) held = g.second.substr(eq);
    const std::string rest = value.substr(value.starts_with("...,") ? 4 : 3);
    return {flag, text.substr(0, eq) + (held.empty() ? rest : rest.empty() ? held : held + "," + rest)};
  }
  // The component a hint asks for, or "" where the line asks for none.
  static std::string AskedComponent(const std::string& line) {
    static const std::string kAsks = "it needs the component ";
    const std::size_t at = line.find(kAsks);
    if (at == std::string::npos) return "";
    const std::size_t name = at + kAsks.size(), stop = line.find(' ', name);
    return stop != std::string::npos && line.compare(stop, 4, " as ") == 0 ? line.substr(name, stop - name) : "";
  }
  // The flags of a line's hints: each group in parentheses at the top level, after a space, that
  // is one word PATH=VALUE, "--component-option NAME=VALUE", "--component-list NAME=VALUE" or
  // "--components VALUE"; a path's own indices are none.
  static std::vector<Flag> Flags(const std::string& line) {
    std::vector<Flag> flags;
    int depth = 0;
    std::size_t open = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '(' && depth++ == 0) open = i;
      if (line[i] != ')' || depth == 0 || --depth > 0) continue;
      if (open == 0 || line[open - 1] != ' ') continue;
      std::string group = line.substr(open + 1, i - open - 1);
      std::string flag = "--set";
      for (const char* named : {"--component-option ", "--component-list ", "--components "})
        if (group.starts_with(named)) {
          flag = std::string(named).substr(0, std::string(named).size() - 1);
          group = group.substr(flag.size() + 1);
        }
      const std::size_t eq = group.find('=');
      const bool needsName = flag != "--components";
      if (group.empty() || group.find(' ') != std::string::npos || group.starts_with("-")) continue;
      if (needsName && (eq == std::string::npos || eq == 0)) continue;
      flags.push_back({flag, group});
    }
    return flags;
  }
  struct Followed {
    std::vector<std::string> nowhere, asksGiven;  // the lines that lead nowhere, and those that ask for what is given
  };
  static constexpr const char* kWithoutList = "has no component list: run it without --components, --component-option "
                                              "and --component-list Default";
  // Pastes every hint of a run's stderr, each flag as its line writes it.
  Followed Follow(const std::string& err) {
    Followed lines;
    std::vector<Flag> pasted;
    bool listless = false;
    for (std::size_t from = 0; from < err.size();) {
      const std::size_t end = std::min(err.find('\n', from), err.size());
      const std::string line = err.substr(from, end - from);
      from = end + 1;
      if (line.ends_with(" not shown")) continue;  // the count of the lines past those shown
      std::vector<Flag> flags;
      // A container without a list is run without the flags that give one.
      if (line.find(kWithoutList) != std::string::npos) {
        listless = true;
        continue;
      }
      if (const std::string c = AskedComponent(line); !c.empty()) flags.push_back({"--components", "...," + c});
      for (const auto& [phrase, set] : answers)
        if (line.find(phrase) != std::string::npos) flags.push_back({"--set", set});
      for (const Flag& f : Flags(line)) flags.push_back(f);
      if (flags.empty()) lines.nowhere.push_back(line);
      for (const Flag& f : flags) {
        const Flag flag = Resolved(f.first, f.second);
        if (std::find(given.begin(), given.end(), flag) != given.end()) lines.asksGiven.push_back(line);
        else pasted.push_back(flag);
      }
    }
    // A flag pasted takes the place of the one that gave its option, list or path before.
    std::erase_if(given, [&](const Flag& g) {
      return std::any_of(pasted.begin(), pasted.end(), [&](const Flag& p) { return Key(p) == Key(g); }) ||
             (listless && (g.first == "--components" || g.first == "--component-option" ||
                           (g.first == "--component-list" && g.second.starts_with("Default="))));
    });
    given.insert(given.end(), pasted.begin(), pasted.end());
    return lines;
  }
  std::vector<std::string> Args(const std::string& container) const {
    std::vector<std::string> run{"--library", kLibrary, "run", container};
    for (const auto& [flag, value] : given) run.insert(run.end(), {flag, value});
    return run;
  }
};

// The follower takes what a hint says and nothing else: the words "the component" elsewhere in a
// line name no component, a path's indices are no flag, and a line with nothing to follow is said
// to lead nowhere, as a refusal whose hint cannot be followed must fail a walk. Every flag of the
// lines is pasted, one that two lines give twice, and one the command holds is told apart.
TEST(PvcFirstTries, TheFollowerTakesOnlyWhatAHintSays) {
  using Flags = std::vector<Follower::Flag>;
  const Flags ab{{"--components", "A,B"}};
  auto with = [&](Flags more) {
    Flags all = ab;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const struct {
    std::string lines;
    Flags before, after;
    bool nowhere, asksGiven;
  } cases[] = {
      {"tarvos: PVC: the equations need FR_M(1).FRM.K_TC(TC,VCM,VCM), which does not exist: it needs the component VCM "
       "as a monomer (MONOMER(1)=VCM) and termination by combination (FR_M(1).REACTION(TERM-COMB)=Yes)",
       ab, {{"--components", "A,B,VCM"}, {"--set", "MONOMER(1)=VCM"}, {"--set", "FR_M(1).REACTION(TERM-COMB)=Yes"}},
       false, false},
      {"tarvos: FR_M(1).FRM: the equations need FR_M(1).RSEG(\"\",SFLOW), " + kNoSegment + "(SEGMON(VCM)=SEG)", ab,
       with({{"--component-option", "SEGMENTS=SEG"}, {"--set", "SEGMON(VCM)=SEG"}}), false, false},
      {"tarvos: FRMECH: the equations need RSEG(SA,SFLOW), which does not exist: \"SEGMENTS\" must hold SA "
       "(--component-option SEGMENTS=SA,SB)",
       ab, with({{"--component-option", "SEGMENTS=SA,SB"}}), false, false},
      {"tarvos: FRMECH: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
       "(--component-option POLY-ATT=...,ZMOM)",
       ab, with({{"--component-option", "POLY-ATT=ZMOM"}}), false, false},
      // "...," is what the command gives: the flag pasted takes the place of the one given.
      {"tarvos: FRMECH: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
       "(--component-option POLY-ATT=...,ZMOM)",
       with({{"--component-option", "POLY-ATT=SFLOW"}, {"--set", "X=1"}}),
       with({{"--set", "X=1"}, {"--component-option", "POLY-ATT=SFLOW,ZMOM"}}), false, false},
      {"tarvos: PVC: the equations need MWC(VCM), which does not exist: it needs VCM as a component (--components "
       "...,VCM)",
       ab, {{"--components", "A,B,VCM"}}, false, false},
      {"tarvos: PVC: the equations need MWC(VCM), which does not exist: it needs VCM as a component (--components VCM)",
       {}, {{"--components", "VCM"}}, false, false},
      // Two lines that give one flag: it is pasted twice, as a user who pastes each would.
      {"tarvos: FRMECH: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
       "(--component-option POLY-ATT=ZMOM,SFLOW)\n"
       "tarvos: FRMECH: the equations need POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" must select SFLOW "
       "(--component-option POLY-ATT=ZMOM,SFLOW)",
       ab, with({{"--component-option", "POLY-ATT=ZMOM,SFLOW"}, {"--component-option", "POLY-ATT=ZMOM,SFLOW"}}), false,
       false},
      // A flag the command holds is asked for what is given.
      {"tarvos: PVC: the equations need FR_M(1).FRM.K_TC(TC,VCM,VCM), which does not exist: it needs VCM as a monomer "
       "(MONOMER(1)=VCM) and termination by combination (FR_M(1).REACTION(TERM-COMB)=Yes)",
       with({{"--set", "MONOMER(1)=VCM"}}),
       with({{"--set", "MONOMER(1)=VCM"}, {"--set", "FR_M(1).REACTION(TERM-COMB)=Yes"}}), false, true},
      // Hints that lead nowhere: the component list named, a path's index that holds "=", a flag
      // of two words, a question with no value and no answer, no hint at all.
      {"tarvos: PVC: the equations need X(1), which does not exist: it needs the component list's option SEGMENTS", ab,
       ab, true, false},
      {"tarvos: PVC: the equations need X(A=B), which does not exist: it needs the component VCM", ab, ab, true, false},
      {"tarvos: PVC: the equations need X(1), which does not exist: it needs (SOME PATH=1)", ab, ab, true, false},
      {"tarvos: PIPE_INT2: NPTS 0: the pipe needs at least 1 element; set NPTS to its number of elements", ab, ab, true,
       false},
      {"tarvos: ZONE(1): the equations need ZONE(1).PLIQ(1), which does not exist", ab, ab, true, false},
      // A container without a list: the flags that give one are left out.
      {"tarvos: VQ_VP_TUBRX_COOLANT1 has no component list: run it without --components, --component-option and "
       "--component-list Default",
       with({{"--component-option", "X=1"}, {"--set", "X=1"}, {"--component-list", "Default=A"}}), {{"--set", "X=1"}},
       false, false},
  };
  for (const auto& c : cases) {
    Follower user{c.before};
    const Follower::Followed lines = user.Follow(c.lines + "\n");
    EXPECT_EQ(user.given, c.after) << c.lines;
    EXPECT_EQ(lines.nowhere, c.nowhere ? std::vector<std::string>{c.lines} : std::vector<std::string>{}) << c.lines;
    EXPECT_EQ(lines.asksGiven, c.asksGiven ? std::vector<std::string>{c.lines} : std::vector<std::string>{}) << c.lines;
  }
  // A question the table answers leads to its answer.
  Follower user{ab, {{"set NPTS to its number of elements", "NPTS=5"}}};
  EXPECT_EQ(user.Follow("tarvos: PIPE_INT2: NPTS 0: set NPTS to its number of elements\n").nowhere,
            std::vector<std::string>{});
  EXPECT_EQ(user.given, with({{"--set", "NPTS=5"}}));
}

// Follows a run's hints from its first try to a run that is made, each try's flags pasted all at
// once, and gives back the number of tries (the last one made), 0 where the walk fails.
std::size_t FollowToARun(Follower user, const std::string& container, std::size_t most) {
  std::vector<std::string> last;  // the try before's arguments
  for (std::size_t k = 1; k <= most; ++k) {
    const std::vector<std::string> run = user.Args(container);
    EXPECT_NE(run, last) << container << " try " << k << ": the hints of the try before add nothing";
    if (run == last) return 0;
    last = run;
    std::string label = container + " try " + std::to_string(k) + ":";
    for (std::size_t a = 3; a < run.size(); ++a) label += " " + run[a];
    const Result r = RunDriver(run);
    if (r.status == 0) {
      EXPECT_EQ(r.err, "") << label;
      return k;
    }
    EXPECT_TRUE(r.status == 2 || r.status == 3) << label << "\n" << r.err;
    if (r.status != 2 && r.status != 3) return 0;
    ExpectEveryMissingElementHinted(r.err, label);
    const Follower::Followed lines = user.Follow(r.err);
    EXPECT_EQ(lines.nowhere, std::vector<std::string>{}) << label << ": lines whose hints lead nowhere";
    EXPECT_EQ(lines.asksGiven, std::vector<std::string>{}) << label << ": lines that ask for what the command gives";
  }
  ADD_FAILURE() << container << ": no run made in " << most << " tries";
  return 0;
}

// Every container of the library that a first run with two components refuses comes to a run that
// is made by its lines' hints alone, each flag pasted as it is written, all at once, in as many
// tries as the table says where it names the container (a new one is walked all the same, to a run
// made in at most four): the polymer containers' selections in one try, where a flag for each
// member its line lacks took a try more (and gave the option twice, a refusal). A flag two lines
// give is pasted twice, which the driver takes as the one setting it is.
TEST(PvcFirstTries, EveryContainerRefusedAtFirstIsMadeByItsHintsAsWritten) {
  const struct {
    const char* container;
    std::vector<std::pair<std::string, std::string>> answers;  // a line's phrase, and the --set it asks for
    std::size_t tries;  // the last one is made
  } known[] = {
      {"FRMECH", {}, 2},
      {"FRMECH2", {}, 2},
      {"PVC_FRMECH", {}, 2},
      {"FREERADICAL", {}, 2},
      {"FREERADICAL2", {}, 2},
      {"PVC_FREERADICAL", {}, 2},
      {"POLPLUG", {}, 2},
      {"POLPLUGPDE", {}, 2},
      {"PVC", {}, 3},
      {"PIPE_INT2", {{"set NPTS to its number of elements", "NPTS=5"}}, 2},
  };
  const Result listed = RunDriver({"--library", kLibrary, "list"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> firsts;
  for (std::size_t at = 0, nl; (nl = listed.out.find('\n', at)) != std::string::npos; at = nl + 1) {
    names.push_back(listed.out.substr(at, nl - at));
    firsts.push_back(Follower{{{"--components", "A,B"}}}.Args(names.back()));
  }
  const std::vector<Result> results = driver_support::RunAll(firsts);
  std::vector<std::string> refused;
  for (std::size_t k = 0; k < names.size(); ++k)
    if (results[k].status == 2 || results[k].status == 3) refused.push_back(names[k]);
  for (const auto& row : known)
    EXPECT_NE(std::find(refused.begin(), refused.end(), row.container), refused.end())
        << row.container << ": its first run is made; its row is no first try's";
  EXPECT_GE(refused.size(), std::size(known));
  for (const std::string& container : refused) {
    const auto row = std::find_if(std::begin(known), std::end(known), [&](const auto& r) { return r.container == container; });
    Follower user{{{"--components", "A,B"}}, row == std::end(known) ? decltype(row->answers){} : row->answers};
    const std::size_t tries = FollowToARun(user, container, row == std::end(known) ? 4 : row->tries);
    if (row != std::end(known)) {
      EXPECT_EQ(tries, row->tries) << container;
    }
  }
}

// The PVC reactor's first tries from elsewhere than two components: a monomer named with no
// components, and the fixture with an initiator of the data's own, whose type is then unset.
TEST(PvcFirstTries, ThePvcReactorsOtherFirstTriesLeadToARun) {
  std::vector<Follower::Flag> fixture;
  std::string components;
  for (const auto& c : pvc_fixture::kComponents) components += (components.empty() ? "" : ",") + c;
  fixture.push_back({"--components", components});
  for (const auto& [name, list] : pvc_fixture::kLists) fixture.push_back({"--component-list", name + "=" + Joined(list)});
  for (const auto& [name, value] : pvc_fixture::kOptions) fixture.push_back({"--component-option", name + "=" + value});
  for (const auto& [path, value] : pvc_fixture::kSettings) fixture.push_back({"--set", path + "=" + value});
  auto plus = [&](std::vector<Follower::Flag> more) {
    more.insert(more.begin(), fixture.begin(), fixture.end());
    return more;
  };
  const struct {
    std::vector<Follower::Flag> first;
    std::size_t tries;
  } cases[] = {
      {{{"--set", "MONOMER(1)=VCM"}}, 3},
      {plus({{"--set", "DBINITIATOR(1)=INI"}}), 2},
  };
  for (const auto& c : cases) EXPECT_EQ(FollowToARun(Follower{c.first}, "PVC", c.tries), c.tries);
}

}  // namespace pvc_first_tries_test
}  // namespace
