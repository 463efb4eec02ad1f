// The dynamic-volume exchanger's conformance rows: every phase setting under either
// true-components answer, with the polymer switch and the distribution on or off, with solids
// present or not, and with the NC and CI substreams empty or holding one component each.
#include <string>
#include <utility>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_kalordynvol_rows {

std::vector<Setting> Holdups() {
  const char* const kPhases[] = {"Vapor-Only",          "Liquid-Only",            "Solid-Only",      "Vapor-Liquid",
                                 "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-FreeWater"};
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

const Rows kRows{Holdups};

}  // namespace conformance_kalordynvol_rows
}  // namespace

}  // namespace conformance
