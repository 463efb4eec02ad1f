// Conformance rows of the tubular reactor's small sub-models: the coolant-temperature models for
// each coolant option over no, one and several cells (the duty model from one cell up); the user
// reaction for each routine choice, with and without reactions, work vectors and components.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_tubrx_tcool_rows {

std::vector<Setting> TemperatureModels() {
  std::vector<Setting> rows;
  for (const char* ctype : {"TCool-Spec", "TCool-Prof", "Adiabatic"})
    for (const char* npts : {"0", "1", "4"}) rows.push_back({"TUBRX_TCOOL1", {{"CTYPE", ctype}, {"NPTS", npts}}});
  for (const char* npts : {"1", "2", "6"}) rows.push_back({"TUBRX_TCOOL", {{"NPTS", npts}}});
  return rows;
}

std::vector<Setting> UserReactions() {
  std::vector<Setting> rows;
  for (const char* phases : {"Vapor-Only", "Liquid-Only", "Liquid-FreeWater", "Liquid-Liquid", "Vapor-Liquid",
                             "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Solid-Only"})
    for (const char* flash : {"false", "true"})
      for (const char* nr : {"0", "2"})
        rows.push_back({"TUBRX_USERREACTION",
                        {{"VALIDPHASES", phases}, {"DOFLASH", flash}, {"NR", nr}, {"NBINT", nr}, {"NREL", "3"}},
                        {"A", "B"}});
  rows.push_back({"TUBRX_USERREACTION", {{"NR", "1"}}});
  return rows;
}

const Rows kRows{TemperatureModels, UserReactions};

}  // namespace conformance_tubrx_tcool_rows
}  // namespace

}  // namespace conformance
