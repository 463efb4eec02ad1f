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
  // The kinetics' mechanisms read the formation rates and the zeroth moment's: the reactor selects
  // them for its attributes.
  const std::vector<std::pair<std::string, std::string>> selected = {{"POLYATTSEL", "SFLOW,ZMOM"}};
  std::vector<Setting> rows;
  rows.push_back(Setting{"PVC", selected, charge});
  rows.push_back(Setting{"PVC", selected, charge, {"IN_F(FEED)", "OUT_V", "OUT_L", "IN_J", "OUT_J"}});
  // The reactor's index sets give the kinetics and the flash their element, NSIDERXNS one side
  // reaction its three; the mechanisms read the chain initiation of their monomer.
  rows.push_back(Setting{"PVC",
                         {{"MONSET", "VCM"}, {"SEGMENTS", "SEG"}, {"SEGMON(VCM)", "SEG"}, {"POLYATTSEL", "SFLOW,ZMOM"},
                          {"ATTS", "ZMOM"}, {"SEGATTS", "SFLOW"}, {"NSIDERXNS", "1"},
                          {"FR_M(1).REACTION(CHAIN-INI)", "Yes"}, {"FR_P(1).REACTION(CHAIN-INI)", "Yes"}},
                         charge});
  return rows;
}

const Rows kRows{Reactor};

}  // namespace conformance_pvc_rows
}  // namespace

}  // namespace conformance
