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
  std::vector<Setting> rows;
  rows.push_back(Setting{"PVC", {}, charge});
  rows.push_back(Setting{"PVC", {}, charge, {"IN_F(FEED)", "OUT_V", "OUT_L", "IN_J", "OUT_J"}});
  Setting elements{"PVC", {{"MONSET", "VCM"}, {"SEGMENTS", "SEG"}, {"SEGMON(VCM)", "SEG"}, {"POLYATTSEL", "SFLOW"},
                          {"SEGATTS", "SFLOW"}, {"NSIDERXNS", "1"}},
                   charge};
  for (const char* set : {"VQ_FR_M_SET1", "VQ_FR_P_SET1", "VQ_PFLASH4_SET1", "VQ_SIDERXN_SET1", "VQ_IRXNCFGMODEL_SET1",
                          "VQ_IRXNMODEL_SET1"})
    elements.sets.push_back({set, "1"});
  rows.push_back(std::move(elements));
  return rows;
}

const Rows kRows{Reactor};

}  // namespace conformance_pvc_rows
}  // namespace

}  // namespace conformance
