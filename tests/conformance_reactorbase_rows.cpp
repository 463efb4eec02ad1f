// The lumped reactor vessel's conformance rows: each reactor type over the six phase settings and
// two it does not tell apart, pressure driven or not; over the six rows of a setting each heat
// option appears, with none to two heat streams in and the heat outlet connected or not, the
// specification of P_DROPR fixed or free, and none to two feeds.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_reactorbase_rows {

std::vector<Setting> Vessels() {
  const char* const kHeat[] = {"Constant duty", "Constant temperature", "LMTD", "Condensing", "Evaporating", "Dynamic"};
  const char* const kPhases[] = {"Vapor-Only",   "Liquid-Only",         "Liquid-FreeWater",       "Vapor-Liquid",
                                 "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater", "Solid-Only", "Liquid-Liquid"};
  std::vector<Setting> rows;
  for (const char* type : {"CSTR", "Instantaneous", "PFR"})
    for (const char* phases : kPhases)
      for (const char* driven : {"false", "true"})
        for (int k = 0; k < 6; ++k) {
          Setting s{"REACTORBASE",
                    {{"RTYPE", type},
                     {"VALIDPHASES", phases},
                     {"PDRIVEN", driven},
                     {"HEATOPT", kHeat[k]},
                     {"P_DROPR.SPEC", k % 2 ? "Fixed" : "Free"}},
                    {"A", "B"}};
          for (int f = 1; f <= k % 3; ++f) s.connections.push_back("IN_F(F" + std::to_string(f) + ")");
          for (int h = 1; h <= (k + 1) % 3; ++h) s.connections.push_back("IN_HS(H" + std::to_string(h) + ")");
          if (k / 3 == 1) s.connections.push_back("OUT_HS");
          rows.push_back(std::move(s));
        }
  return rows;
}

const Rows kRows{Vessels};

}  // namespace conformance_reactorbase_rows
}  // namespace

}  // namespace conformance
