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

// A generator with the unit that gave it, as the tests' tree names it
// ("tests/conformance_relief_rows.cpp"), so that a failing row names the file to edit.
struct Source {
  Generator generate;
  std::string file;
};

// Every generator that a family's unit gave, in the order each unit defined them.
inline std::vector<Source>& Generators() {
  static std::vector<Source> all;
  return all;
}

// The path from its last "tests/" on: the compiler's own spelling of it depends on the build.
inline std::string TestsPath(const std::string& path) {
  std::size_t at = path.rfind("tests/");
  return at == std::string::npos ? path : path.substr(at);
}

struct Rows {
  // The file is the one that defines the Rows: a default argument is read where the call is.
  Rows(std::initializer_list<Generator> generators, const char* file = __builtin_FILE()) {
    for (Generator g : generators) Generators().push_back({g, TestsPath(file)});
  }
};

}  // namespace conformance
