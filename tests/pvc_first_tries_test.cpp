// A user's first tries at the PVC reactor and its mechanisms: each run's lines name what is missing
// and what makes it, and a user who adds just what they say, as they say it, comes to a run that
// is made.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "driver_support.h"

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
  for (const auto& [a, b] : {std::pair<std::string, std::string>{"SA", "SB"}, {"SB", "SA"}}) {
    const std::string joined = a + "," + b;  // in the order the equations meet them: A's first
    const std::string doc = WalkTries(
        {"FRMECH",
         {"A", "B", "SA", "SB"},
         {"--component-option", "POLY-ATT=SFLOW,ZMOM", "--set", "FR.NMON=2", "--set", "FR.MONOMER(1)=A", "--set",
          "FR.MONOMER(2)=B", "--set", "FR.SEGMON(A)=" + a, "--set", "FR.SEGMON(B)=" + b},
         {{{},
           {"FRMECH: the equations need RSEG(" + a + ",SFLOW), " + held + a + " (--component-option SEGMENTS=" + joined + ")",
            "FRMECH: the equations need RSEG(" + b + ",SFLOW), " + held + b + " (--component-option SEGMENTS=" + joined + ")",
            "FRMECH: the equations need K_CI(CI,A), which does not exist: it needs chain initiation "
            "(FR.REACTION(CHAIN-INI)=Yes)",
            "FRMECH: the equations need K_CI(CI,B), which does not exist: it needs chain initiation "
            "(FR.REACTION(CHAIN-INI)=Yes)"}},
          {{{kOption, "SEGMENTS=" + joined}, {kSet, "FR.REACTION(CHAIN-INI)=Yes"}}, {}}}});
    const std::string label = "FR.SEGMON(A)=" + a + ", FR.SEGMON(B)=" + b;
    auto rate = [](const std::string& segment, const std::string& monomer) {
      return "VQ_Eqn75  [group 28]  ((0.001 * RSEG(" + segment + ",SFLOW)) - ((0.001 / POLSCALES(SFLOW)) * ((((K_CI(CI," +
             monomer + ") * CONR) * CONC(" + monomer + ")) + SIGMA()) + (SIGMA() + SIGMA())))) = 0\n";
    };
    for (const std::string& line :
         {std::string("      RSEG(SA,SFLOW)  variable VQ_POLATTRATES  = 0"), std::string("      RSEG(SB,SFLOW)  variable VQ_POLATTRATES  = 0"),
          std::string("      POLSEG(SA,SFLOW)  variable VQ_POLATTRIBUTES  = 0"),
          std::string("      POLSEG(SB,SFLOW)  variable VQ_POLATTRIBUTES  = 0"), rate(a, "A"), rate(b, "B"),
          "VQ_Eqn46  [group 18]  (RPOLY - (SIGMA((MWS(A) * RSEG(" + a + ",SFLOW)), (MWS(B) * RSEG(" + b +
              ",SFLOW))) * POLSCALES(SFLOW))) = 0\n"})
      EXPECT_NE(doc.find(line), std::string::npos) << label << ": no line " << line;
    std::size_t rates = 0;
    for (std::size_t at = 0; (at = doc.find("VQ_Eqn75  ", at)) != std::string::npos; ++at) ++rates;
    EXPECT_EQ(rates, 2u) << label;
  }
}

// What a user who follows a run's lines as they are written gives the next try: each flag a hint
// gives, written " (FLAG)" after its words, its value as it stands ("...," is what the option holds
// already), each component a hint asks for as "it needs the component X as ...", and a table's
// answer to a hint that has no value to copy. A line that gives none of these leads nowhere.
struct Follower {
  std::vector<std::string> components;
  std::vector<std::pair<std::string, std::string>> sets, options;  // in the order first given
  std::vector<std::pair<std::string, std::string>> answers = {};   // a line's phrase, and the --set it asks for

  static void Give(std::vector<std::pair<std::string, std::string>>& given, const std::string& name,
                   const std::string& value) {
    const auto at = std::find_if(given.begin(), given.end(), [&](const auto& g) { return g.first == name; });
    if (at == given.end()) given.push_back({name, value});
    else at->second = value;
  }
  // The option's value as a flag gives it: "...," stands for what it holds.
  std::string Held(const std::string& name, const std::string& value) const {
    if (!value.starts_with("...")) return value;
    const auto at = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
    const std::string rest = value.substr(value.starts_with("...,") ? 4 : 3);
    return at == options.end() ? rest : at->second + (rest.empty() ? "" : "," + rest);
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
  // is one word PATH=VALUE or "--component-option NAME=VALUE"; a path's own indices are none.
  static std::vector<std::pair<bool, std::string>> Flags(const std::string& line) {
    std::vector<std::pair<bool, std::string>> flags;  // an option's, and NAME=VALUE
    int depth = 0;
    std::size_t open = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '(' && depth++ == 0) open = i;
      if (line[i] != ')' || depth == 0 || --depth > 0) continue;
      if (open == 0 || line[open - 1] != ' ') continue;
      std::string group = line.substr(open + 1, i - open - 1);
      const bool option = group.starts_with("--component-option ");
      if (option) group = group.substr(19);
      const std::size_t eq = group.find('=');
      if (eq == std::string::npos || eq == 0 || group.find(' ') != std::string::npos || group.starts_with("-")) continue;
      flags.push_back({option, group});
    }
    return flags;
  }
  // Takes every hint of a run's stderr, and gives back each line that leads nowhere. The flags of
  // one option are each given as written, so that lines that ask it for different members give it
  // twice (`twice`: the flags past the first).
  std::vector<std::string> Follow(const std::string& err, std::vector<std::pair<std::string, std::string>>& twice) {
    std::vector<std::string> nowhere;
    std::vector<std::pair<std::string, std::string>> asked;
    for (std::size_t from = 0; from < err.size();) {
      const std::size_t end = std::min(err.find('\n', from), err.size());
      const std::string line = err.substr(from, end - from);
      from = end + 1;
      if (line.ends_with(" not shown")) continue;  // the count of the lines past those shown
      bool led = false;
      if (const std::string c = AskedComponent(line); !c.empty()) {
        led = true;
        if (std::find(components.begin(), components.end(), c) == components.end()) components.push_back(c);
      }
      for (const auto& [phrase, set] : answers)
        if (line.find(phrase) != std::string::npos) {
          led = true;
          Give(sets, set.substr(0, set.find('=')), set.substr(set.find('=') + 1));
        }
      for (const auto& [option, group] : Flags(line)) {
        led = true;
        const std::size_t eq = group.find('=');
        const std::string name = group.substr(0, eq), value = group.substr(eq + 1);
        if (!option) {
          Give(sets, name, value);
          continue;
        }
        const std::string whole = Held(name, value);
        const auto same = std::find_if(asked.begin(), asked.end(), [&](const auto& a) { return a.first == name; });
        const std::pair<std::string, std::string> flag{name, whole};
        if (same == asked.end()) asked.push_back(flag);
        else if (same->second != whole && std::find(twice.begin(), twice.end(), flag) == twice.end()) twice.push_back(flag);
      }
      if (!led) nowhere.push_back(line);
    }
    for (const auto& [name, value] : asked) Give(options, name, value);
    return nowhere;
  }
  std::vector<std::string> Args(const std::string& container,
                                const std::vector<std::pair<std::string, std::string>>& twice) const {
    std::vector<std::string> run{"--library", kLibrary, "run", container, "--components", Joined(components)};
    for (const auto& [path, value] : sets) run.insert(run.end(), {"--set", path + "=" + value});
    for (const auto& [name, value] : options) run.insert(run.end(), {"--component-option", name + "=" + value});
    for (const auto& [name, value] : twice) run.insert(run.end(), {"--component-option", name + "=" + value});
    return run;
  }
};

// The follower takes what a hint says and nothing else: the words "the component" elsewhere in a
// line name no component, a path's indices are no flag, and a line with nothing to follow is said
// to lead nowhere, as a refusal whose hint cannot be followed must fail a walk.
TEST(PvcFirstTries, TheFollowerTakesOnlyWhatAHintSays) {
  using Given = std::vector<std::pair<std::string, std::string>>;
  const struct {
    std::string line;
    std::vector<std::string> components;  // after A,B
    Given sets, options;
    bool nowhere;
  } cases[] = {
      {"tarvos: PVC: the equations need FR_M(1).FRM.K_TC(TC,VCM,VCM), which does not exist: it needs the component VCM "
       "as a monomer (MONOMER(1)=VCM) and termination by combination (FR_M(1).REACTION(TERM-COMB)=Yes)",
       {"VCM"}, {{"MONOMER(1)", "VCM"}, {"FR_M(1).REACTION(TERM-COMB)", "Yes"}}, {}, false},
      {"tarvos: FR_M(1).FRM: the equations need FR_M(1).RSEG(\"\",SFLOW), " + kNoSegment + "(SEGMON(VCM)=SEG)",
       {}, {{"SEGMON(VCM)", "SEG"}}, {{"SEGMENTS", "SEG"}}, false},
      {"tarvos: FRMECH: the equations need RSEG(SA,SFLOW), which does not exist: \"SEGMENTS\" must hold SA "
       "(--component-option SEGMENTS=SA,SB)",
       {}, {}, {{"SEGMENTS", "SA,SB"}}, false},
      {"tarvos: FRMECH: the equations need POLSCALES(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
       "(--component-option POLY-ATT=...,ZMOM)",
       {}, {}, {{"POLY-ATT", "ZMOM"}}, false},
      // Hints that lead nowhere: the component list named, a path's index that holds "=", a flag
      // of two words, a question with no value and no answer, no hint at all.
      {"tarvos: PVC: the equations need X(1), which does not exist: it needs the component list's option SEGMENTS",
       {}, {}, {}, true},
      {"tarvos: PVC: the equations need X(A=B), which does not exist: it needs the component VCM", {}, {}, {}, true},
      {"tarvos: PVC: the equations need X(1), which does not exist: it needs (SOME PATH=1)", {}, {}, {}, true},
      {"tarvos: PIPE_INT2: NPTS 0: the pipe needs at least 1 element; set NPTS to its number of elements", {}, {}, {}, true},
      {"tarvos: ZONE(1): the equations need ZONE(1).PLIQ(1), which does not exist", {}, {}, {}, true},
  };
  for (const auto& c : cases) {
    Follower user{{"A", "B"}, {}, {}};
    std::vector<std::pair<std::string, std::string>> twice;
    const std::vector<std::string> nowhere = user.Follow(c.line + "\n", twice);
    std::vector<std::string> components{"A", "B"};
    components.insert(components.end(), c.components.begin(), c.components.end());
    EXPECT_EQ(user.components, components) << c.line;
    EXPECT_EQ(user.sets, c.sets) << c.line;
    EXPECT_EQ(user.options, c.options) << c.line;
    EXPECT_EQ(nowhere, c.nowhere ? std::vector<std::string>{c.line} : std::vector<std::string>{}) << c.line;
  }
  // A question the table answers leads to its answer.
  Follower user{{"A", "B"}, {}, {}, {{"set NPTS to its number of elements", "NPTS=5"}}};
  std::vector<std::pair<std::string, std::string>> twice;
  EXPECT_EQ(user.Follow("tarvos: PIPE_INT2: NPTS 0: set NPTS to its number of elements\n", twice), std::vector<std::string>{});
  EXPECT_EQ(user.sets, (Given{{"NPTS", "5"}}));
}

// Every container of the library that a first run with two components refuses (exit 3) comes to a
// run that is made by its lines' hints alone, each flag given as it is written, in as many tries as
// the table says: the polymer containers' selections in one try, where a flag for each member its
// line lacks took a try more (and gave the option twice, a refusal).
TEST(PvcFirstTries, EveryContainerRefusedAtFirstIsMadeByItsHintsAsWritten) {
  const struct {
    const char* container;
    std::vector<std::pair<std::string, std::string>> answers;  // a line's phrase, and the --set it asks for
    std::size_t tries;  // the last one is made
  } cases[] = {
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
  for (const auto& c : cases) {
    Follower user{{"A", "B"}, {}, {}, c.answers};
    std::vector<std::pair<std::string, std::string>> twice;
    std::vector<std::string> last;  // the try before's arguments
    for (std::size_t k = 1; k <= c.tries + 1; ++k) {
      const std::vector<std::string> run = user.Args(c.container, twice);
      ASSERT_NE(run, last) << c.container << " try " << k << ": the hints of the try before add nothing";
      last = run;
      std::string label = std::string(c.container) + " try " + std::to_string(k) + ":";
      for (std::size_t a = 3; a < run.size(); ++a) label += " " + run[a];
      const Result r = RunDriver(run);
      if (k == c.tries || r.status == 0) {
        EXPECT_EQ(r.status, 0) << label << "\n" << r.err;
        EXPECT_EQ(k, c.tries) << label << "\n" << r.err;
        EXPECT_EQ(r.err, "") << label;
        break;
      }
      ASSERT_EQ(r.status, 3) << label << "\n" << r.err;
      ExpectEveryMissingElementHinted(r.err, label);
      const std::vector<std::string> nowhere = user.Follow(r.err, twice);
      EXPECT_EQ(nowhere, std::vector<std::string>{}) << label << ": lines whose hints lead nowhere";
    }
  }
}

}  // namespace pvc_first_tries_test
}  // namespace
