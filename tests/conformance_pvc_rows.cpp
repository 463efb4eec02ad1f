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

// The mode switch over the VCM fixture: the initialisation branch over its three options, the
// dynamic model over the charge basis, the vent and zero to two feeds, each with the fixture's
// one segment and with two. (The monomer's kinetics read its segment, so every row has one.)
std::vector<Setting> Modes() {
  using Sets = pvc_fixture::Sets;
  struct Segments {
    std::vector<std::string> components;
    const char* segments;
  };
  const Segments segmentCases[] = {
      {pvc_fixture::kComponents, "SEG"},
      {{"VCM", "H2O", "PVC", "SEG", "SEG2", "INI"}, "SEG,SEG2"},
  };
  const char* const charges[] = {"Holdups", "Composition"};
  const char* const chi[] = {"Correlation", "Fixed", "Partition"};
  const char* const alpha[] = {"Fixed", "Calculated"};
  const Sets vents[] = {{}, {{"REVERSE_VENT", "No"}}, {{"VENT_VALVE", "No"}}};
  const std::vector<std::string> feeds[] = {{}, {"IN_F(A)"}, {"IN_F(A)", "IN_F(B)"}};
  std::vector<Setting> rows;
  auto add = [&](const Segments& g, Sets sets, std::vector<std::string> connections) {
    Setting row{"PVC", pvc_fixture::Settings(sets), g.components, std::move(connections)};
    row.componentOptions = pvc_fixture::kOptions;
    for (auto& [option, value] : row.componentOptions)
      if (option == "SEGMENTS") value = g.segments;
    row.componentLists = pvc_fixture::kLists;
    rows.push_back(std::move(row));
  };
  for (const Segments& g : segmentCases)
    for (const char* charge : charges) {
      for (const char* c : chi)
        for (const char* a : alpha) add(g, {{"INIT_MODE", "Yes"}, {"CHARGESPEC", charge}, {"FLORYCHI", c}, {"ALPHA", a}}, {});
      for (const Sets& vent : vents)
        for (const auto& f : feeds) {
          Sets sets = {{"CHARGESPEC", charge}};
          sets.insert(sets.end(), vent.begin(), vent.end());
          add(g, sets, f);
        }
    }
  return rows;
}

const Rows kRows{Reactor, Modes};

}  // namespace conformance_pvc_rows
}  // namespace

}  // namespace conformance
