// The settings that the conformance test drives every container over, beyond its defaults: a
// table of listed rows and the generators of the larger option tables. They live apart from the
// test so that each source stays lean to compile.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace conformance {

struct Setting {
  const char* container;
  std::vector<std::pair<std::string, std::string>> sets;  // PATH, VALUE as the user gives them
  std::vector<std::string> components = {};               // the container's component list, when given
  std::vector<std::string> connections = {};              // ports and multiport connections to make
  std::vector<std::pair<std::string, std::string>> componentOptions = {};  // options of that list
};

std::vector<Setting> ListedSettings();
std::vector<Setting> ReliefBlockSettings();
std::vector<Setting> ReliefBlockOptionPairs();
std::vector<Setting> KineticsSettings();
std::vector<Setting> StageSettings();
std::vector<Setting> StageBalanceSettings();
std::vector<Setting> StageFeedSettings();
std::vector<Setting> StageKrdHeatAndDrawSettings();
std::vector<Setting> StageHydraulicsSettings();
std::vector<Setting> ThermosyphonSettings();
std::vector<Setting> StageKrdSettings();
std::vector<Setting> StageKrdEquationSettings();

}  // namespace conformance
