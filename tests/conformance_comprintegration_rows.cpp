// The compression-path integration's conformance rows: the four phase texts and one other, each
// integration step and method, one interval and five, over three components; and an empty list.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_comprintegration_rows {

std::vector<Setting> Integrations() {
  std::vector<Setting> out;
  for (const char* phases : {"Vapor-Only", "Vapor-Liquid", "Vapor-Liquid-FreeWater", "Vapor-Liquid-Liquid", "Liquid-Only"})
    for (const char* step : {"Equal DelP", "Equal PRatio"})
      for (const char* method : {"Direct Method", "N Method"})
        for (const char* intervals : {"1", "5"})
          out.push_back({"COMPRINTEGRATION",
                         {{"VALIDPHASES", phases}, {"INTEGRATIONSTEP", step}, {"INTEGRATIONMETHOD", method},
                          {"NINTERVALS", intervals}},
                         {"A", "B", "C"}});
  out.push_back({"COMPRINTEGRATION", {{"VALIDPHASES", "Vapor-Liquid-Liquid"}}, {}});
  return out;
}

const Rows kRows{Integrations};

}  // namespace conformance_comprintegration_rows
}  // namespace

}  // namespace conformance
