// The pipe family's conformance rows: the element over every phase text, holdup correlation and a
// range of version texts; the fittings over their kinds of connection; the lumped pipe over every
// phase text against its thermal options.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pipe_rows {

const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",           "Liquid-FreeWater",   "Liquid-Liquid",
                               "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"};

std::vector<Setting> ElementSettings() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* holdup : {"Homogeneous", "Lockhart-Martinelli", "Slack"})
      for (const char* version : {"13.2", "20", " 25", "-30", "V21"})
        rows.push_back({"PIPEPRESCALC", {{"VALIDPHASES", phases}, {"HLDTYP", holdup}, {"BLOCKVERSION", version}}});
  return rows;
}

std::vector<Setting> FittingsSettings() {
  std::vector<Setting> rows;
  for (const char* connection : {"Flanged-Welded", "screwed", "Welded", ""})
    rows.push_back({"PIPEFITTINGS", {{"FITCONNECT", connection}, {"ELBOWNO", "2"}}});
  return rows;
}

std::vector<Setting> PipeSettings() {
  std::vector<Setting> rows;
  for (const char* phases : kPhases)
    for (const char* heat : {"Adiabatic", "Constant temperature", "Linear temperature profile", "Thermal"})
      for (const char* exchange : {"Yes", "No"})
        for (const char* flux : {"Yes", "No"})
          rows.push_back({"PIPE_CDP",
                          {{"VALIDPHASES", phases}, {"HTOPT", heat}, {"HTSPEC", exchange}, {"HFLUX", flux}},
                          {"A", "B", "C"}});
  return rows;
}

const Rows kRows{ElementSettings, FittingsSettings, PipeSettings};

}  // namespace conformance_pipe_rows
}  // namespace

}  // namespace conformance
