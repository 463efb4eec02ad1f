// The inlet mixers' conformance rows: none to three feeds, each a connection of IN_F, with the
// simulation pressure driven or not and, for the reverse-flow mixer, reverse flow or not.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_inletmixer_rows {

std::vector<Setting> InletMixers() {
  std::vector<Setting> rows;
  for (int feeds = 0; feeds <= 3; ++feeds) {
    std::vector<std::string> connections;
    for (int k = 1; k <= feeds; ++k) connections.push_back("IN_F(F" + std::to_string(k) + ")");
    for (const char* driven : {"false", "true"}) {
      rows.push_back({"INLETMIXERFWD", {{"GLOBALPDRIVEN", driven}}, {"A", "B"}, connections});
      for (const char* reverse : {"false", "true"})
        rows.push_back({"INLETMIXER", {{"GLOBALPDRIVEN", driven}, {"GLOBALRFLOW", reverse}}, {"A", "B"}, connections});
    }
  }
  return rows;
}

const Rows kRows{InletMixers};

}  // namespace conformance_inletmixer_rows
}  // namespace

}  // namespace conformance
