// The VCM fixture that every test of the PVC reactor runs (README, "The VCM fixture"): five
// components, the cooling list, the polymer options of the component list, one monomer and one
// initiator, and the reactions that the two kinetics' mechanisms need.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace pvc_fixture {
using Sets = std::vector<std::pair<std::string, std::string>>;

inline const std::vector<std::string> kComponents = {"VCM", "H2O", "PVC", "SEG", "INI"};
// "Water" names the cooling list; "Polymer" and "DryPol" are given no list and are empty.
inline const std::vector<std::pair<std::string, std::vector<std::string>>> kLists = {{"Water", {"H2O"}}};
inline const Sets kOptions = {{"POLYMER", "PVC"}, {"SEGMENTS", "SEG"}, {"POLY-ATT", "ZMOM,SFLOW,SMOM"}};
inline const Sets kSettings = {{"MONOMER(1)", "VCM"},
                               {"INITIATOR(1)", "INI"},
                               {"SEGMON(VCM)", "SEG"},
                               {"FR_M(1).REACTION(TERM-COMB)", "Yes"},
                               {"FR_M(1).REACTION(CHAIN-INI)", "Yes"},
                               {"FR_P(1).REACTION(CHAIN-INI)", "Yes"}};

// The fixture's settings followed by more; a path given again takes the later value.
inline Sets Settings(const Sets& more = {}) {
  Sets all;
  for (const auto& s : kSettings) {
    bool replaced = false;
    for (const auto& m : more) replaced = replaced || m.first == s.first;
    if (!replaced) all.push_back(s);
  }
  all.insert(all.end(), more.begin(), more.end());
  return all;
}
// The driver's arguments for the fixture: "run", "PVC" and its flags.
inline std::vector<std::string> DriverArguments() {
  std::vector<std::string> args{"run", "PVC", "--components", ""};
  for (const auto& c : kComponents) args.back() += (args.back().empty() ? "" : ",") + c;
  for (const auto& [name, members] : kLists) {
    std::string list = name + "=";
    for (std::size_t k = 0; k < members.size(); ++k) list += (k ? "," : "") + members[k];
    args.insert(args.end(), {"--component-list", list});
  }
  for (const auto& [name, value] : kOptions) args.insert(args.end(), {"--component-option", name + "=" + value});
  for (const auto& [path, value] : kSettings) args.insert(args.end(), {"--set", path + "=" + value});
  return args;
}
}  // namespace pvc_fixture
