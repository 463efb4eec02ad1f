// The PVC reactor's conformance rows: the VCM fixture, alone and with every port connected
// and a feed made, and with an element in each sub-model array, the kinetics reading the segment
// of their monomer from the reactor.
#include <string>
#include <vector>

#include "conformance_rows.h"
#include "pvc_fixture.h"

namespace conformance {

namespace {
namespace conformance_pvc_rows {

std::vector<Setting> Reactor() {
  const std::vector<std::string> charge = {"VCM", "H2O", "PVC", "SEG", "INI"};
  // The VCM fixture: the reactor's equations read the monomer phase's termination of "VCM", the
  // kinetics' mechanisms the attributes the component list selects.
  Setting vcm{"PVC", pvc_fixture::Settings(), pvc_fixture::kComponents};
  vcm.componentOptions = pvc_fixture::kOptions;
  vcm.componentLists = pvc_fixture::kLists;
  std::vector<Setting> rows{vcm};
  vcm.connections = {"IN_F(FEED)", "OUT_V", "OUT_L", "IN_J", "OUT_J"};
  rows.push_back(vcm);
  // The reactor's index sets give the kinetics and the flash their element, NSIDERXNS one side
  // reaction its three; the mechanisms read the chain initiation of their monomer.
  rows.push_back(Setting{"PVC",
                         {{"MONSET", "VCM"}, {"SEGMENTS", "SEG"}, {"SEGMON(VCM)", "SEG"}, {"POLYATTSEL", "SFLOW,ZMOM"},
                          {"ATTS", "ZMOM"}, {"SEGATTS", "SFLOW"}, {"NSIDERXNS", "1"},
                          {"FR_M(1).REACTION(CHAIN-INI)", "Yes"}, {"FR_P(1).REACTION(CHAIN-INI)", "Yes"},
                          {"FR_M(1).REACTION(TERM-COMB)", "Yes"}},
                         charge});
  return rows;
}

const Rows kRows{Reactor};

}  // namespace conformance_pvc_rows
}  // namespace

}  // namespace conformance
