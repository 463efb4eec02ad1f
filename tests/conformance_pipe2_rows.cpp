// The second lumped pipe's conformance rows: every phase text and one the pipe does not know,
// against the flow mode, the plug-flow delay, the polymer switch (on, with no, one and two polymer
// components) and the thermal options, over two segments.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pipe2_rows {

const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",           "Liquid-FreeWater",   "Liquid-Liquid",
                               "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"};
const char* const kPolymers[] = {nullptr, "B", "B,C"};

std::vector<Setting> Pipe2Settings() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* reverse : {"true", "false"})
      for (const char* plug : {"Yes", "No"})
        for (const char* polymerProp : {"Yes", "No"})
          for (const char* heat : {"Adiabatic", "Constant temperature", "Linear temperature profile", "Thermal"})
            for (const char* polymer : kPolymers) {
              // Without the polymer block the polymer components change nothing.
              if (polymer && polymerProp[0] == 'N') continue;
              Setting row{"PIPE_CDP2",
                          {{"VALIDPHASES", phases},
                           {"GLOBALRFLOW", reverse},
                           {"PDRIVEN", "true"},
                           {"PFREFFECT", plug},
                           {"POLYMERPROP", polymerProp},
                           {"HTOPT", heat}},
                          {"A", "B", "C"}};
              row.componentOptions.push_back({"SEGMENTS", "S1,S2"});
              if (polymer) row.componentOptions.push_back({"POLYMER", polymer});
              rows.push_back(std::move(row));
            }
  return rows;
}

const Rows kRows{Pipe2Settings};

}  // namespace conformance_pipe2_rows
}  // namespace

}  // namespace conformance
