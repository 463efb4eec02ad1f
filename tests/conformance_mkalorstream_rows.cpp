// The multi-stream exchanger stream's conformance rows: zone ranges forward, mirrored and of one
// zone over both pressure-drop options, every phase setting, either true-components answer, with
// or without a reverse-flow driven simulation and decanting, block versions on both sides of the
// gate, and the polymer attributes. Polymer rows are left out where the phases name an inlet model
// that the true components do not give, or a zone's outlet model that they take away: those fail
// by design.
#include <string>
#include <utility>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_mkalorstream_rows {

std::vector<Setting> Streams() {
  const char* const kPhases[] = {"Vapor-Only",          "Liquid-Only",            "Solid-Only",      "Vapor-Liquid",
                                 "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Liquid-FreeWater"};
  const std::pair<const char*, const char*> kEnds[] = {{"1", "1"}, {"1", "3"}, {"3", "1"}, {"2", "5"}};
  std::vector<Setting> rows;
  for (const auto& [n0, nz] : kEnds)
    for (const char* presopt : {"Calculated", "Fixed"})
      for (const char* phases : kPhases)
        for (const char* trueComps : {"No", "Yes"})
          for (bool reverse : {false, true})
            for (const char* decant : {"false", "true"})
              for (const char* version : {"13.2", "20.1"})
                for (const char* polymer : {"false", "true"}) {
                  const bool twoModels = std::string(phases) == "Liquid-Only" || std::string(phases) == "Vapor-Liquid";
                  if (std::string(polymer) == "true" && twoModels && std::string(trueComps) == "Yes") continue;
                  Setting s{"MKALORSTREAM",
                            {{"N0", n0},
                             {"NZ", nz},
                             {"PRESOPT", presopt},
                             {"VALIDPHASES", phases},
                             {"TRUECOMPS", trueComps},
                             {"DECANT", decant},
                             {"BLOCKVERSION", version},
                             {"FEEDFLASH", "No"},
                             {"POLYMERPROP", polymer}},
                            {"A", "B"}};
                  if (reverse) s.sets.insert(s.sets.end(), {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
                  rows.push_back(std::move(s));
                }
  return rows;
}

const Rows kRows{Streams};

}  // namespace conformance_mkalorstream_rows
}  // namespace

}  // namespace conformance
