// Every exported container, over a table of option settings, driven as the host drives it:
// counting and building agree, every pattern entry is counted, and nothing leaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <exception>
#include <set>
#include <string>

#include "conformance_rows.h"
#include "host.h"
#include "library_rows.h"
#include "support.h"

namespace {
namespace conformance_test {

using namespace conformance;

// The fixture library's containers.
const Setting kFixtureSettings[] = {
    {"FIXBASE", {{"MODE", "Global"}}},
    {"FIXDERIVED", {{"TAIL", "No"}, {"SEGMENTS", ""}}},
    {"FIXDERIVED", {{"POINTS", "7"}, {"FLUX.SPEC", "Fixed"}}},
};
std::vector<Setting> FixtureSettings() { return {std::begin(kFixtureSettings), std::end(kFixtureSettings)}; }
const Rows kFixtureRows{FixtureSettings};

// Made once a process, when a case first needs them: thousands of rows, a second to make under
// the sanitizers, and every test process registers the cases.
const std::vector<Setting>& AllRows() {
  static const std::vector<Setting> rows = [] {
    std::vector<Setting> all;
    for (Generator generate : Generators())
      for (Setting& s : generate()) all.push_back(std::move(s));
    return all;
  }();
  return rows;
}

// The runs of one container: its defaults alone, when it runs alone, then each row that names it.
std::vector<Setting> Runs(const std::string& name, const std::vector<Setting>& rows) {
  std::vector<Setting> runs;
  if (RunsAlone(name)) {
    runs.push_back({nullptr, {}});
    runs.back().sets.push_back({"", name});  // the container with its defaults
    for (auto& s : RunAloneSettings(name)) runs.back().sets.push_back(s);
  }
  for (const auto& s : rows)
    if (name == s.container) {
      runs.push_back(s);
      runs.back().sets.insert(runs.back().sets.begin(), {"", name});
    }
  return runs;
}

// The library's containers, by the registry the library is built from: a case each, so that the
// suite's cases are many and its slices share the work. A case without runs fails.
std::vector<std::string> LibraryCases() {
  std::vector<std::string> names;
  for (const auto& row : library_rows::Rows()) names.push_back(row.name);
  std::sort(names.begin(), names.end());
  return names;
}

void Conform(const ModelLibrary& lib, const std::vector<std::string>& names) {
  VQ_ModelType::m_trace = true;
  const std::vector<Setting>& rows = AllRows();
  std::vector<Setting> runs;
  for (const auto& name : names) {
    std::vector<Setting> own = Runs(name, rows);
    EXPECT_FALSE(own.empty()) << name << " has no runs: neither alone nor in a row";
    for (Setting& s : own) runs.push_back(std::move(s));
  }
  for (const Setting& run : runs) {
    const std::string& name = run.sets.front().second;
    std::string label = name;
    RunOptions options;
    options.components = run.components;
    options.haveComponents = !run.components.empty();
    options.connections = run.connections;
    options.componentOptions = run.componentOptions;
    options.componentLists = run.componentLists;
    for (std::size_t k = 1; k < run.sets.size(); ++k) {
      options.settings.push_back({run.sets[k].first, run.sets[k].second});
      label += " " + run.sets[k].first + "=" + run.sets[k].second;
    }
    for (const auto& c : run.components) label += " " + c;
    for (const auto& c : run.connections) label += " --connect " + c;
    for (const auto& [option, value] : run.componentOptions) label += " " + option + "=" + value;
    for (const auto& list : run.componentLists) label += " --component-list " + list.first;
    for (const auto& [port, components] : run.portComponents) {
      label += " " + port + ":";
      for (const auto& c : components) label += " " + c;
    }
    long live = vq_alloc::LiveBlocks();
    // A row that throws fails as that row, by its container and settings, and the rows after it run.
    try {
      VQ_Container* top = lib.Create(name);
      // A port given its own list keeps it: the host passes its holder's only to an empty one.
      for (const auto& [port, components] : run.portComponents) {
        VQ_Type* p = top->Child(port.c_str());
        VQ_ModelType* model = p ? p->AsModel() : nullptr;
        VQ_COMPONENTLISTNAME* list = model ? model->ComponentListOf() : nullptr;
        if (list) list->SetComponents(components);
        else ADD_FAILURE() << label << ": " << port << " is no port with a component list";
      }
      HostRun host(top, std::move(options));
      host.Run();
      EXPECT_EQ(host.Errors(), std::vector<std::string>{}) << label;
      for (const auto& d : host.Containers()) {
        EXPECT_EQ(d.counted, d.built) << label << " " << d.model->Path();
        EXPECT_EQ(Disagreements(*d.model, static_cast<std::size_t>(d.patternEntries)), std::vector<std::string>{})
            << label << " " << d.model->Path();
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << label << ": threw " << e.what();
      continue;
    } catch (...) {
      ADD_FAILURE() << label << ": threw something other than a std::exception";
      continue;
    }
    EXPECT_EQ(vq_alloc::LiveBlocks(), live) << label << ": a block leaked";
  }
}

const ModelLibrary& Library() {
  static const ModelLibrary lib(TARVOS_LIBRARY);
  return lib;
}

class Conformance : public ::testing::TestWithParam<std::string> {};

// A row whose container neither library exports would never run.
TEST_F(Conformance, EveryRowNamesAContainerOfOneOfTheLibraries) {
  std::set<std::string> names;
  for (const char* library : {TARVOS_FIXTURE_LIBRARY, TARVOS_LIBRARY})
    for (const auto& name : ModelLibrary(library).ContainerNames()) names.insert(name);
  std::size_t rows = 0;
  for (Generator generate : Generators())
    for (const Setting& s : generate()) {
      ++rows;
      EXPECT_TRUE(names.count(s.container)) << s.container;
    }
  EXPECT_GT(rows, 300u);
}

// The cases are the library's own exports, none missing and none it lacks, and each has runs.
TEST_F(Conformance, TheLibraryCasesAreTheContainersTheLibraryExportsWithRuns) {
  std::vector<std::string> exported = Library().ContainerNames();
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(LibraryCases(), exported);
  for (const auto& name : exported) EXPECT_FALSE(Runs(name, AllRows()).empty()) << name;
}

TEST_F(Conformance, FixtureContainers) {
  const ModelLibrary lib(TARVOS_FIXTURE_LIBRARY);
  Conform(lib, lib.ContainerNames());
}
TEST_P(Conformance, LibraryContainers) { Conform(Library(), {GetParam()}); }
INSTANTIATE_TEST_SUITE_P(, Conformance, ::testing::ValuesIn(LibraryCases()),
                         [](const ::testing::TestParamInfo<std::string>& c) { return c.param; });

}  // namespace conformance_test
}  // namespace
