// The PVC reactor across its options on the VCM fixture: both modes, every heat-transfer model
// with both jacket models and the baffles, both kinetics methods with the distribution off, on
// and in its GPC form, the attribute selections, and a side reaction.
#include <string>
#include <utility>
#include <vector>

#include "conformance_rows.h"
#include "pvc_fixture.h"

namespace conformance {

namespace {
namespace conformance_pvc_options_rows {

using Sets = pvc_fixture::Sets;

Setting Vcm(const Sets& more, const char* attributes = "ZMOM,SFLOW,SMOM") {
  Setting s{"PVC", pvc_fixture::Settings(more), pvc_fixture::kComponents};
  s.componentLists = pvc_fixture::kLists;
  s.componentOptions = {pvc_fixture::kOptions.begin(), pvc_fixture::kOptions.end()};
  for (auto& [name, value] : s.componentOptions)
    if (name == "POLY-ATT") value = attributes;
  return s;
}

std::vector<Setting> Options() {
  std::vector<Setting> rows;
  for (const char* mode : {"No", "Yes"}) rows.push_back(Vcm({{"INIT_MODE", mode}}));
  for (const char* heat : {"Calc Fmin", "Calc U", "Constant T", "Duty Only"})
    for (const char* jacket : {"Dynamic", "Instantaneous"})
      for (const char* baffles : {"No", "Yes"})
        rows.push_back(Vcm({{"HEATTRANSFERMODEL", heat}, {"JACKETMODEL", jacket}, {"BAFFLES", baffles}}));
  const Sets distributions[] = {{{"DISTRIBUTION", "Off"}},
                                {{"DISTRIBUTION", "On"}, {"NPOINTS", "4"}, {"GPC", "On"}},
                                {{"DISTRIBUTION", "On"}, {"NPOINTS", "4"}, {"GPC", "Off"}}};
  for (const char* method : {"Equation", "Procedure"})
    for (Sets d : distributions) {
      d.push_back({"POLMETHOD", method});
      rows.push_back(Vcm(d));
    }
  for (const char* attributes : {"ZMOM,SFLOW", "ZMOM,SFLOW,LCB,SMOM"}) rows.push_back(Vcm({}, attributes));
  rows.push_back(Vcm({{"NSIDERXNS", "1"}}));
  rows.push_back(Vcm({{"INIT_MODE", "Yes"}, {"DISTRIBUTION", "On"}, {"NPOINTS", "4"}, {"POLMETHOD", "Procedure"}}));
  return rows;
}

const Rows kRows{Options};

}  // namespace conformance_pvc_options_rows
}  // namespace

}  // namespace conformance
