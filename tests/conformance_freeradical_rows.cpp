// The free-radical kinetics' and plug-flow adaptors' conformance rows: the gel effect of two
// categories on, off or hidden under each correlation, zero to three numbered correlations with
// the switch on or off and their types mixed, and every option pair that holds a sub-model or
// calls a procedure, over sites and catalyst attributes empty or not, with components or none.
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_freeradical_rows {

const char* const kEffects[] = {"No", "Yes", "Hide", "hide"};
const char* const kCorrelations[] = {"Correlation 1", "Correlation 2", "User Correlation", "correlation 1"};

// The gel effects by category: propagation under every effect and correlation, termination on
// (with the default correlation) or off.
std::vector<Setting> Categories() {
  std::vector<Setting> rows;
  for (const char* effect : kEffects)
    for (const char* correlation : kCorrelations)
      for (const char* other : {"No", "Yes"}) {
        // A category whose gel effect is off has no correlation to set.
        if (std::string(effect) == "No" && correlation != kCorrelations[0]) continue;
        Setting s{"FREERADICAL", {{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}}};
        s.sets.push_back({"FR.GELEFFECT(PROPAGATION)", effect});
        if (std::string(effect) != "No") s.sets.push_back({"FR.GELCORR(PROPAGATION)", correlation});
        s.sets.push_back({"FR.GELEFFECT(TERMINATION)", other});
        rows.push_back(std::move(s));
      }
  return rows;
}

// The numbered correlations: none to three, the switch on or off, their types in turn.
std::vector<Setting> Numbered() {
  std::vector<Setting> rows;
  for (int n = 0; n <= 3; ++n)
    for (const char* effects : {"Yes", "No", "no"})
      for (int first = 0; first < 4; ++first) {
        Setting s{"FREERADICAL2", {{"ATTS", "SFLOW,ZMOM"}, {"FRM.POLYATTSEL", "SFLOW,ZMOM"}, {"FR.NGEL", std::to_string(n)}, {"FR.GELEFFECTS", effects}}};
        for (int k = 1; k <= n; ++k)
          s.sets.push_back({"FR.GELCORRELATION(" + std::to_string(k) + ")", kCorrelations[(first + k) % 4]});
        rows.push_back(std::move(s));
      }
  return rows;
}

// Every pair of options that names a sub-model the assignments make, or the procedure branch;
// sites and catalyst attributes empty or not; components or none.
std::vector<Setting> Adaptors() {
  struct Pair {
    const char* kinetics;
    const char* method;
  } const pairs[] = {{"Free-Radical", "Equation"}, {"free-radical", "EQUATION"}, {"Zeigler Natta", "Equation"},
                     {"zeigler natta", "equation"}, {"Free-Radical", "Procedure"}, {"Zeigler Natta", "procedure"},
                     {"Ionic", "Procedure"}};
  std::vector<Setting> rows;
  for (const char* container : {"POLPLUG", "POLPLUGPDE"})
    for (const Pair& p : pairs)
      for (const char* sites : {"", "1,2"})
        for (const char* catatts : {"", "CPSFLOW"})
          for (bool components : {false, true}) {
            Setting s{container, {{"POLKINETICS", p.kinetics}, {"POLMETHOD", p.method}, {"ATTS", "SFLOW,ZMOM"},
                                  {"SITES", sites}, {"SITEATTS", "SZMOM"}, {"CATATTS", catatts},
                                  {"CATSITEATTS", "CVSFLOW"}, {"SEGMENTS", "S1"}, {"SEGATTS", "SFLOW"},
                                  {"SITESEGATTS", "LSSFLOW"}, {"REACTIONSET", "1,2"}}};
            const bool freeRadical = std::string(p.kinetics) == "Free-Radical" || std::string(p.kinetics) == "free-radical";
            const bool equations = std::string(p.method) != "Procedure" && std::string(p.method) != "procedure";
            if (freeRadical && equations)
              s.sets.push_back({"FR(1).FRM.POLYATTSEL", "SFLOW,ZMOM"});
            if (components) s.components = {"A", "B", "POL"};
            rows.push_back(std::move(s));
          }
  return rows;
}

const Rows kRows{Categories, Numbered, Adaptors};

}  // namespace conformance_freeradical_rows
}  // namespace

}  // namespace conformance
