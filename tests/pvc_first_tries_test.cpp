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
// flag keeps what the option `held` before as "...".
std::string SaidAs(const Piece& p, bool held) {
  switch (p.kind) {
    case Piece::kComponent: return "the component " + p.text;
    case Piece::kSet: return "(" + p.text + ")";
    case Piece::kOption: return "(--component-option " + p.text + ")";
    case Piece::kSelect: {
      const auto eq = p.text.find('=');
      const std::string option = p.text.substr(0, eq), member = p.text.substr(eq + 1);
      return "\"" + option + "\" must select " + member + " (--component-option " + option + "=" +
             (held ? "...," : "") + member + ")";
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

void WalkTries(const Walk& w) {
  std::vector<std::string> components = w.components;
  std::vector<std::string> args = w.args;
  std::vector<std::pair<std::string, std::vector<std::string>>> selections;  // option, its members in order
  std::string before;  // the last try's stderr
  for (std::size_t k = 0; k < w.tries.size(); ++k) {
    const Try& t = w.tries[k];
    const auto held = selections;  // the selections the last try gave
    for (const Piece& p : t.adds) {
      const bool selected =
          std::any_of(held.begin(), held.end(), [&](const auto& s) { return p.text.starts_with(s.first + "="); });
      const std::string said = SaidAs(p, p.kind == Piece::kSelect && selected);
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
  }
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
                "(--component-option POLY-ATT=ZMOM)",
                "PVC: the equations need OUT_L.POLSCALAR(ZMOM), which does not exist: \"POLY-ATT\" must select ZMOM "
                "(--component-option POLY-ATT=ZMOM)",
                "FR_M(1).FRM: the equations need FR_M(1).RSEG(\"\",SFLOW), " + kNoSegment + "(SEGMON(VCM)=SEG)",
                "FR_M(1).FRM: the equations need FR_M(1).FRM.POLSCALES(SFLOW), which does not exist: \"POLY-ATT\" "
                "must select SFLOW (--component-option POLY-ATT=SFLOW)",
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

}  // namespace pvc_first_tries_test
}  // namespace
