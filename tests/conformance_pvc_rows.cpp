// The PVC reactor's conformance rows: the components of a charge, alone, with every port connected
// and a feed made, and with an element in each sub-model array, the kinetics reading the segment
// of their monomer from the reactor.
#include <string>
#include <vector>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pvc_rows {

std::vector<Setting> Reactor() {
  const std::vector<std::string> charge = {"VCM", "H2O", "PVC", "SEG", "INI"};
  // The kinetics' mechanisms state the formation rates: the reactor selects "SFLOW" for them.
  const std::vector<std::pair<std::string, std::string>> selected = {{"POLYATTSEL", "SFLOW"}};
  std::vector<Setting> rows;
  rows.push_back(Setting{"PVC", selected, charge});
  rows.push_back(Setting{"PVC", selected, charge, {"IN_F(FEED)", "OUT_V", "OUT_L", "IN_J", "OUT_J"}});
  // The reactor's index sets give the kinetics and the flash their element, NSIDERXNS one side
  // reaction its three.
  rows.push_back(Setting{"PVC",
                         {{"MONSET", "VCM"}, {"SEGMENTS", "SEG"}, {"SEGMON(VCM)", "SEG"}, {"POLYATTSEL", "SFLOW"},
                          {"SEGATTS", "SFLOW"}, {"NSIDERXNS", "1"}},
                         charge});
  return rows;
}

const Rows kRows{Reactor};

}  // namespace conformance_pvc_rows
}  // namespace

}  // namespace conformance
