// The dynamic-volume exchanger's conformance rows: every phase setting under either
// true-components answer, with the polymer switch and the distribution on or off, with solids
// present or not, and with the NC and CI substreams empty or holding one component each; and
// every phase setting under either answer with the vessel's heat capacity, decanting and reverse
// flow on or off, the polymer or the catalyst switch on (the catalyst over sites or none), and a
// run without components.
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

std::vector<Setting> Holdups() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* trueComps : {"No", "Yes"})
      for (const char* polymer : {"false", "true"})
        for (const char* distribution : {"Off", "On"})
          for (const char* solids : {"No", "Yes"})
            for (bool nc : {false, true})
              for (bool ci : {false, true}) {
                Setting s{"KALORDYNVOL",
                          {{"VALIDPHASES", phases},
                           {"TRUECOMPS", trueComps},
                           {"POLYMERPROP", polymer},
                           {"DISTRIBUTION", distribution},
                           {"SOLIDSPRESENT", solids},
                           {"RSET", "1,2"},
                           {"NINTERVALSNC", "2"},
                           {"NINTERVALSCI", "2"}},
                          {"A", "B"}};
                if (nc) s.sets.insert(s.sets.end(), {{"NCSOLIDS", "NC1"}, {"NCSOLID", "1"}, {"PROXANALCOMPS", "COAL"}});
                if (ci) s.sets.insert(s.sets.end(), {{"CISOLIDS", "CI1"}, {"CISOLID", "1"}, {"CAUSR1COMPS", "SAND"}});
                s.componentLists = {{"NC1", {"COAL"}}, {"CI1", {"SAND"}}};
                rows.push_back(std::move(s));
              }
  return rows;
}

std::vector<Setting> Outlets() {
  using Sets = std::vector<std::pair<std::string, std::string>>;
  const Sets catalyst = {{"CATALYSTPROP", "true"}, {"CATALYST", "A"}, {"CATSITEATTS", "CPSFLOW"}, {"CATATTS", "CVSFLOW"}};
  // Neither switch, the polymer's, the catalyst's over two sites, the catalyst's over none.
  const Sets switches[] = {{}, {{"POLYMERPROP", "true"}}, catalyst, catalyst};
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* trueComps : {"No", "Yes"})
      for (const char* heatCap : {"No", "Yes"})
        for (const char* decant : {"false", "true"})
          for (const char* reverse : {"false", "true"})
            for (std::size_t k = 0; k < std::size(switches); ++k) {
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
  rows.push_back({"KALORDYNVOL",
                  {{"VALIDPHASES", "Vapor-Liquid-FreeWater"}, {"DECANT", "true"}, {"POLYMERPROP", "true"},
                   {"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}}});
  return rows;
}

const Rows kRows{Holdups, Outlets};

}  // namespace conformance_kalordynvol_rows
}  // namespace

}  // namespace conformance
