// The settings that the conformance test drives every container over, beyond its defaults. Each
// family's rows live in a unit of their own and join the table by defining a Rows, so that a new
// family adds a unit and no source grows with the families.
#pragma once
#include <initializer_list>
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
  std::vector<std::pair<std::string, std::vector<std::string>>> componentLists = {};  // the simulation's named lists
  // Ports of the container that list components of their own, not their holder's: PORT, its list.
  std::vector<std::pair<std::string, std::vector<std::string>>> portComponents = {};
};

using Generator = std::vector<Setting> (*)();

// Every generator that a family's unit gave, in the order each unit defined them.
inline std::vector<Generator>& Generators() {
  static std::vector<Generator> all;
  return all;
}

struct Rows {
  Rows(std::initializer_list<Generator> generators) {
    Generators().insert(Generators().end(), generators.begin(), generators.end());
  }
};

}  // namespace conformance
