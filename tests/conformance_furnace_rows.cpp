// The fired heater's conformance rows: both flash texts and a phase text that sizes neither
// flash, pressure driven or not, over no feed, one and two.
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_furnace_rows {

std::vector<Setting> Heaters() {
  std::vector<Setting> rows;
  for (const char* phases : {"Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid"})
    for (const char* driven : {"false", "true"})
      for (int feeds = 0; feeds <= 2; ++feeds) {
        Setting s{"FURNACE", {{"VALIDPHASES", phases}, {"GLOBALPDRIVEN", driven}}, {"A", "B"}};
        for (int n = 1; n <= feeds; ++n) s.connections.push_back("IN_F(F" + std::to_string(n) + ")");
        rows.push_back(std::move(s));
      }
  return rows;
}

const Rows kRows{Heaters};

}  // namespace conformance_furnace_rows
}  // namespace

}  // namespace conformance
