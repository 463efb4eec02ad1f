// The dynamic-volume exchanger's conformance rows: every phase setting under either
// true-components answer with the polymer switch and the distribution on or off, without sites or
// with two, with and without the SMOM attributes (the polymer with the electrolyte flash or liquid
// is a fault of its own, left out); and every phase setting with solids present or not, the NC and
// CI substreams empty, {1} or {1, 2}, their size distributions on or off, over named lists.
#include <string>
#include <utility>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_kalordynvol_rows {

const char* const kPhases[] = {"Vapor-Only",          "Liquid-Only",            "Solid-Only",      "Vapor-Liquid",
                               "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-FreeWater"};

bool ElectrolyteModel(const std::string& phases, const std::string& trueComps) {
  return trueComps == "Yes" && (phases == "Vapor-Liquid" || phases == "Liquid-Only");
}

std::vector<Setting> Polymer() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* trueComps : {"No", "Yes"})
      for (const char* polymer : {"false", "true"})
        for (const char* distribution : {"Off", "On"})
          for (const char* sites : {"", "1,2"})
            for (bool smom : {false, true}) {
              if (std::string(polymer) == "true" && ElectrolyteModel(phases, trueComps)) continue;
              Setting s{"KALORDYNVOL",
                        {{"VALIDPHASES", phases},
                         {"TRUECOMPS", trueComps},
                         {"POLYMERPROP", polymer},
                         {"DISTRIBUTION", distribution},
                         {"RSET", "1,2"},
                         {"SITES", sites},
                         {"ATTS", smom ? "SMOM,ZMOM" : "ZMOM"},
                         {"SEGATTS", "SFLOW"},
                         {"SITEATTS", smom ? "SSMOM,SZMOM" : "SZMOM"},
                         {"SITESEGATTS", "SSFLOW"},
                         {"POLSCALESET", "SFLOW,SMOM,SSFLOW,SSMOM,SZMOM,ZMOM"}},
                        {"A", "B"}};
              s.componentOptions = {{"POLYMER", "A"}, {"SEGMENTS", "S1,S2"}};
              rows.push_back(std::move(s));
            }
  return rows;
}

std::vector<Setting> Solids() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* solids : {"No", "Yes"})
      for (const char* nc : {"", "1", "1,2"})
        for (const char* ci : {"", "1", "1,2"})
          for (const char* psd : {"0", "1"}) {
            Setting s{"KALORDYNVOL",
                      {{"VALIDPHASES", phases},
                       {"SOLIDSPRESENT", solids},
                       {"NCSOLID", nc},
                       {"CISOLID", ci},
                       {"PSDNC", psd},
                       {"PSDCI", psd},
                       {"NINTERVALSNC", "2"},
                       {"NINTERVALSCI", "2"},
                       {"NCSOLIDS", "NC1"},
                       {"CISOLIDS", "CI1"},
                       {"PROXANALCOMPS", "COAL"},
                       {"ULTANALCOMPS", "COAL"},
                       {"SULFANALCOMPS", "COAL"},
                       {"GENANALCOMPS", "COAL"},
                       {"GENANALATTS", "G1"},
                       {"CAUSR1COMPS", "SAND"},
                       {"CAUSRACOMPS", "ROCK,SAND"},
                       {"CAUSRATTS", "U1,U2"}},
                      {"A", "B"}};
            s.componentLists = {{"NC1", {"COAL"}}, {"CI1", {"ROCK", "SAND"}}};
            rows.push_back(std::move(s));
          }
  return rows;
}

const Rows kRows{Polymer, Solids};

}  // namespace conformance_kalordynvol_rows
}  // namespace

}  // namespace conformance
