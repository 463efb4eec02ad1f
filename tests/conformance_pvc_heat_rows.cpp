// The PVC reactor's heat-transfer rows on the VCM fixture: each mode, and the full model over the
// impeller (custom or from the table), the baffles, the jacket model and one or two cooling
// components. (A text outside the valid list the driver refuses; the reactor's tests build it.)
#include <string>
#include <vector>

#include "conformance_rows.h"
#include "pvc_fixture.h"

namespace conformance {

namespace {
namespace conformance_pvc_heat_rows {

Setting Row(const pvc_fixture::Sets& more, std::vector<std::string> cooling) {
  Setting s{"PVC", pvc_fixture::Settings(more), pvc_fixture::kComponents};
  s.connections = {"IN_F(FEED)", "IN_J", "OUT_J"};
  s.componentOptions = pvc_fixture::kOptions;
  s.componentLists = {{"Water", std::move(cooling)}};
  return s;
}

std::vector<Setting> HeatTransfer() {
  const std::vector<std::vector<std::string>> coolings = {{"H2O"}, {"H2O", "VCM"}};
  std::vector<Setting> rows;
  for (const char* mode : {"Constant T", "Duty Only", "Calc Fmin"})
    for (const auto& cooling : coolings) rows.push_back(Row({{"HEATTRANSFERMODEL", mode}}, cooling));
  for (const char* impeller : {"Custom", "Anchor"})
    for (const char* baffles : {"No", "Yes"})
      for (const char* jacket : {"Instantaneous", "Dynamic"})
        for (const auto& cooling : coolings)
          rows.push_back(Row({{"HEATTRANSFERMODEL", "Calc U"},
                              {"IMPELLERTYPE", impeller},
                              {"BAFFLES", baffles},
                              {"JACKETMODEL", jacket}},
                             cooling));
  return rows;
}

const Rows kRows{HeatTransfer};

}  // namespace conformance_pvc_heat_rows
}  // namespace

}  // namespace conformance
