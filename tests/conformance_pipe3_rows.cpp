// The third lumped pipe's conformance rows: every phase text and one the pipe does not know, with
// and without a chemistry on true components, against the flow mode, the plug-flow delay, the
// thermal options and the polymer switch (on, with no, one and two polymer components).
#include <cstring>
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pipe3_rows {

const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",           "Liquid-FreeWater",   "Liquid-Liquid",
                               "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"};
const char* const kPolymers[] = {nullptr, "B", "B,C"};

std::vector<Setting> Pipe3Settings() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (bool chemistry : {false, true})
      for (const char* reverse : {"true", "false"})
        for (const char* plug : {"Yes", "No"})
          for (const char* polymerProp : {"Yes", "No"})
            for (const char* heat : {"Adiabatic", "Constant temperature", "Linear temperature profile", "Thermal"})
              for (const char* polymer : kPolymers) {
                // Without the polymer block the polymer components change nothing.
                if (polymer && polymerProp[0] == 'N') continue;
                // The polymer block ties the ordinary pair, which the electrolyte pair replaces:
                // that run fails by design (the unit tests hold it).
                const bool electrolyte = chemistry && (!std::strcmp(phases, "Liquid-Only") || !std::strcmp(phases, "Vapor-Liquid"));
                if (electrolyte && polymerProp[0] == 'Y') continue;
                Setting row{"PIPE_CDP3",
                            {{"VALIDPHASES", phases},
                             {"GLOBALRFLOW", reverse},
                             {"PDRIVEN", "true"},
                             {"PFREFFECT", plug},
                             {"POLYMERPROP", polymerProp},
                             {"HEATOPT", heat}},
                            {"A", "B", "C"}};
                row.componentOptions.push_back({"SEGMENTS", "S1,S2"});
                if (polymer) row.componentOptions.push_back({"POLYMER", polymer});
                if (chemistry) {
                  row.componentOptions.push_back({"CHEMISTRY", "C1"});
                  row.componentOptions.push_back({"TRUE-COMP", "Yes"});
                }
                rows.push_back(std::move(row));
              }
  return rows;
}

const Rows kRows{Pipe3Settings};

}  // namespace conformance_pipe3_rows
}  // namespace

}  // namespace conformance
