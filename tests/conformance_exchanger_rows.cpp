// The exchanger family's conformance rows: the side over every phase setting it compares with,
// either true-components answer, both pressure-drop options, block versions below, at and above
// the gate, a flashed or unflashed feed, with or without a reverse-flow driven simulation and
// decanting; then its energy balances (solids, with the solid sets empty or filled, or a zone) and
// its polymer ties.
#include <string>
#include <utility>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_exchanger_rows {

std::vector<Setting> Sides() {
  const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",         "Solid-Only",          "Vapor-Liquid",
                                 "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-FreeWater"};
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* trueComps : {"No", "Yes"})
      for (const char* presopt : {"Calculated", "Fixed"})
        for (const char* version : {"13.2", "19.9", "20.1"})
          for (const char* feedFlash : {"No", "Yes"})
            for (bool reverse : {false, true})
              for (const char* decant : {"false", "true"}) {
                Setting s{"KALORSIDE",
                          {{"VALIDPHASES", phases},
                           {"TRUECOMPS", trueComps},
                           {"PRESOPT", presopt},
                           {"BLOCKVERSION", version},
                           {"FEEDFLASH", feedFlash},
                           {"DECANT", decant}},
                          {"A", "B"}};
                if (reverse) s.sets.insert(s.sets.end(), {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
                rows.push_back(std::move(s));
              }
  // The energy balance's forms and the polymer ties, over the default block version (whose inlet
  // models exist under a calculated drop). Polymer ties are left out where the phases name an
  // outlet model that the true components do not give: that fails by design.
  const std::vector<std::pair<std::string, std::string>> kVariants[] = {
      {{"SOLIDSPRESENT", "Yes"}},
      {{"SOLIDSPRESENT", "Yes"}, {"NCSOLID", "1,2"}, {"CISOLID", "3"}},
      {{"MAINMODEL", "MKalor"}},
      {{"POLYMERPROP", "true"}},
  };
  for (const char* phases : kPhases)
    for (const char* trueComps : {"No", "Yes"})
      for (const char* presopt : {"Calculated", "Fixed"})
        for (bool reverse : {false, true})
          for (const auto& variant : kVariants) {
            const bool noOutlet = (std::string(phases) == "Liquid-Only" || std::string(phases) == "Vapor-Liquid") &&
                                  std::string(trueComps) == "Yes";
            if (variant.front().first == "POLYMERPROP" && noOutlet) continue;
            Setting s{"KALORSIDE", {{"VALIDPHASES", phases}, {"TRUECOMPS", trueComps}, {"PRESOPT", presopt}}, {"A", "B"}};
            s.sets.insert(s.sets.end(), variant.begin(), variant.end());
            if (reverse) s.sets.insert(s.sets.end(), {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
            rows.push_back(std::move(s));
          }
  return rows;
}

const Rows kRows{Sides};

}  // namespace conformance_exchanger_rows
}  // namespace

}  // namespace conformance
