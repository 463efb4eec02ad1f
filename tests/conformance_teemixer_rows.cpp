// The pipe tee mixer's conformance rows: every phase text against reverse flow, pressure driving,
// the polymer and catalyst switches of both feeds and the distribution, with the component list's
// polymer options given as a user gives them.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_teemixer_rows {

std::vector<Setting> TeeMixerSettings() {
  const char* const phases[] = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid"};
  const std::vector<std::pair<std::string, std::string>> list = {{"POLYMER", "PS"},
                                                                 {"SEGMENTS", "STY,BD"},
                                                                 {"SITES", "2"},
                                                                 {"POLY-ATT", "ZMOM,SFLOW,SMOM,SZMOM,SSFLOW,SSMOM"},
                                                                 {"CATA-ATT", "CDSFLOW,P0FLOW"}};
  auto text = [](int bit) -> std::string { return bit ? "true" : "false"; };
  auto yes = [](int bit) -> std::string { return bit ? "Yes" : "No"; };
  std::vector<Setting> rows;
  for (const char* p : phases)
    for (int flags = 0; flags < 128; ++flags) {
      Setting s{"TEEMIXER",
                {{"VALIDPHASES", p},
                 {"GLOBALRFLOW", text(flags & 1)},
                 {"PDRIVEN", text(flags >> 1 & 1)},
                 {"POLYMER_IN_FEED", yes(flags >> 2 & 1)},
                 {"POLYMER_IN_LEG", yes(flags >> 3 & 1)},
                 {"CATALYST_IN_FEED", yes(flags >> 4 & 1)},
                 {"CATALYST_IN_LEG", yes(flags >> 5 & 1)},
                 {"DISTRIBUTION", flags >> 6 & 1 ? "On" : "Off"},
                 {"NPTSMWD", "5"}},
                {"A", "B"}};
      s.componentOptions = list;
      rows.push_back(std::move(s));
    }
  return rows;
}

const Rows kRows{TeeMixerSettings};

}  // namespace conformance_teemixer_rows
}  // namespace

}  // namespace conformance
