// The PVC reactor's conformance rows over its assignments' branches, from the VCM fixture: run
// mode by heat-transfer and jacket model with a vessel and agitator by name or the user's own, the
// vent options, the distribution on, and side reactions; and over the options of the statements
// both modes hold: densities by mode, vessel by level, swelling, initiator data and side
// reactions by their phases.
#include <string>
#include <vector>

#include "conformance_rows.h"
#include "pvc_fixture.h"

namespace conformance {

namespace {
namespace conformance_pvc_assign_rows {

using Sets = pvc_fixture::Sets;

Setting Vcm(const Sets& more) {
  Setting s{"PVC", pvc_fixture::Settings(more), pvc_fixture::kComponents};
  s.componentOptions = pvc_fixture::kOptions;
  s.componentLists = pvc_fixture::kLists;
  return s;
}

std::vector<Setting> Branches() {
  std::vector<Setting> rows;
  bool named = false;
  for (const char* mode : {"No", "Yes"})
    for (const char* heat : {"Duty Only", "Constant T", "Calc Fmin", "Calc U"})
      for (const char* jacket : {"Instantaneous", "Dynamic"}) {
        named = !named;
        rows.push_back(Vcm({{"INIT_MODE", mode},
                            {"HEATTRANSFERMODEL", heat},
                            {"JACKETMODEL", jacket},
                            {"REACTORSIZE", named ? "1600 gal" : "Custom"},
                            {"IMPELLERTYPE", named ? "Custom" : "Anchor"}}));
      }
  rows.push_back(Vcm({{"VENT_VALVE", "No"}}));
  rows.push_back(Vcm({{"REVERSE_VENT", "No"}}));
  for (const char* mode : {"No", "Yes"})
    rows.push_back(Vcm({{"INIT_MODE", mode}, {"DISTRIBUTION", "On"}, {"NPOINTS", "3"}, {"UPPER", "1000"}}));
  for (const char* sides : {"0", "2"}) rows.push_back(Vcm({{"NSIDERXNS", sides}}));
  return rows;
}

std::vector<Setting> Equations() {
  std::vector<Setting> rows;
  for (const char* method : {"Correlation", "Rigorous"})
    for (const char* mode : {"No", "Yes"}) rows.push_back(Vcm({{"PROPMETHOD", method}, {"INIT_MODE", mode}}));
  for (const char* vessel : {"Custom", "1600 gal"})
    for (const char* level : {"Yes", "No"}) rows.push_back(Vcm({{"REACTORSIZE", vessel}, {"LEVEL_CALC", level}}));
  rows.push_back(Vcm({{"FLORYCHI", "Fixed"}, {"PHICRIT", "Fixed"}, {"INITIATORPARTITION", "Correlation"}}));
  rows.push_back(Vcm({{"FLORYCHI", "Partition"}, {"FR_P(1).REACTION(TERM-COMB)", "Yes"}}));
  rows.push_back(Vcm({{"DBINITIATOR(1)", "Laurox(79)"}, {"INITYPE(INI)", "LAUROX(79)"},
                      {"FR_P(1).REACTION(INIT-DEC)", "Yes"}}));
  rows.push_back(Vcm({{"NSIDERXNS", "2"}, {"SIDERXN(1).PHASES", "Liquid1"}, {"SIDERXN(2).PHASES", "Vapor,Liquid,Liquid2"}}));
  rows.push_back(Vcm({{"NSIDERXNS", "2"}, {"SIDERXN(1).PHASES", "Liquid"}, {"SIDERXN(2).PHASES", ""}}));
  return rows;
}

const Rows kRows{Branches, Equations};

}  // namespace conformance_pvc_assign_rows
}  // namespace

}  // namespace conformance
