// The dynamic-volume exchanger's conformance rows: every phase setting under either
// true-components answer with the polymer switch and the distribution on or off, without sites or
// with two, with and without the SMOM attributes (the polymer with the electrolyte flash or liquid
// is a fault of its own, left out); every phase setting with solids present or not, the NC and CI
// substreams empty, {1} or {1, 2}, their size distributions on or off, over named lists; and every
// phase setting under either answer with the vessel's heat capacity, decanting and reverse flow on
// or off, the polymer or the catalyst switch on (the catalyst over sites or none), and a run
// without components.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_kalordynvol_rows {

const char* const kPhases[] = {"Vapor-Only",          "Liquid-Only",            "Solid-Only",      "Vapor-Liquid",
                               "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-FreeWater"};

using Sets = std::vector<std::pair<std::string, std::string>>;

bool ElectrolyteModel(const std::string& phases, const std::string& trueComps) {
  return trueComps == "Yes" && (phases == "Vapor-Liquid" || phases == "Liquid-Only");
}
Sets Join(Sets a, const Sets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// The attribute and scale names that the polymer equations read at their fixed indexes.
const Sets kPolymerSets = {{"ATTS", "ZMOM"},
                           {"SEGATTS", "SFLOW"},
                           {"SITEATTS", "SZMOM"},
                           {"SITESEGATTS", "SSFLOW"},
                           {"POLSCALESET", "SFLOW,SMOM,SSFLOW,SSMOM,SZMOM,ZMOM"}};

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

std::vector<Setting> Outlets() {
  const Sets catalyst = {{"CATALYSTPROP", "true"}, {"CATALYST", "A"}, {"CATSITEATTS", "CPSFLOW"}, {"CATATTS", "CVSFLOW"}};
  // Neither switch, the polymer's, the catalyst's over two sites, the catalyst's over none.
  const Sets switches[] = {{}, Join({{"POLYMERPROP", "true"}}, kPolymerSets), catalyst, catalyst};
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* trueComps : {"No", "Yes"})
      for (const char* heatCap : {"No", "Yes"})
        for (const char* decant : {"false", "true"})
          for (const char* reverse : {"false", "true"})
            for (std::size_t k = 0; k < std::size(switches); ++k) {
              if (k == 1 && ElectrolyteModel(phases, trueComps)) continue;
              Setting s{"KALORDYNVOL",
                        {{"VALIDPHASES", phases},
                         {"TRUECOMPS", trueComps},
                         {"EQHEATCAP", heatCap},
                         {"DECANT", decant},
                         {"GLOBALRFLOW", reverse},
                         {"GLOBALPDRIVEN", reverse}},
                        {"A", "B"}};
              s.sets.insert(s.sets.end(), switches[k].begin(), switches[k].end());
              if (k == 2) s.sets.push_back({"SITES", "1,2"});
              rows.push_back(std::move(s));
            }
  // Without components, with every loop over them empty and the molecular weights not called for.
  rows.push_back({"KALORDYNVOL", Join({{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"},
                                       {"POLYMERPROP", "true"}, {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}},
                                      kPolymerSets)});
  return rows;
}

const Rows kRows{Polymer, Solids, Outlets};

}  // namespace conformance_kalordynvol_rows
}  // namespace

}  // namespace conformance
