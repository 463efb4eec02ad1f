// The exchanger family's conformance rows: the side over every phase setting it compares with,
// either true-components answer, both pressure-drop options, block versions below, at and above
// the gate, a flashed or unflashed feed, and with or without a reverse-flow driven simulation.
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
            for (bool reverse : {false, true}) {
              Setting s{"KALORSIDE",
                        {{"VALIDPHASES", phases},
                         {"TRUECOMPS", trueComps},
                         {"PRESOPT", presopt},
                         {"BLOCKVERSION", version},
                         {"FEEDFLASH", feedFlash}},
                        {"A", "B"}};
              if (reverse) s.sets.insert(s.sets.end(), {{"GLOBALRFLOW", "true"}, {"GLOBALPDRIVEN", "true"}});
              rows.push_back(std::move(s));
            }
  return rows;
}

const Rows kRows{Sides};

}  // namespace conformance_exchanger_rows
}  // namespace

}  // namespace conformance
