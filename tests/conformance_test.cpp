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

// A row with the unit it comes from; empty for a container's run with its defaults.
struct Row {
  Setting setting;
  std::string file;
};

// Made once a process, when a case first needs them: thousands of rows, a second to make under
// the sanitizers, and every test process registers the cases. A generator that throws gives no
// rows here; EveryRowNamesAContainerOfOneOfTheLibraries fails naming its file.
const std::vector<Row>& AllRows() {
  static const std::vector<Row> rows = [] {
    std::vector<Row> all;
    for (const Source& source : Generators()) try {
        for (Setting& s : source.generate()) all.push_back({std::move(s), source.file});
      } catch (...) {
      }
    return all;
  }();
  return rows;
}

// The runs of one container: its defaults alone, when it runs alone, then each row that names it.
std::vector<Row> Runs(const std::string& name, const std::vector<Row>& rows) {
  std::vector<Row> runs;
  if (RunsAlone(name)) {
    runs.push_back({{nullptr, {}}, ""});
    runs.back().setting.sets.push_back({"", name});  // the container with its defaults
    for (auto& s : RunAloneSettings(name)) runs.back().setting.sets.push_back(s);
  }
  for (const Row& row : rows)
    if (name == row.setting.container) {
      runs.push_back(row);
      runs.back().setting.sets.insert(runs.back().setting.sets.begin(), {"", name});
    }
  return runs;
}

// An option a container declares itself (a handle's is its holder's) and a value of its valid list
// that it does not take by default: what tells its runs apart.
struct OwnOption {
  std::string name, other;
};

std::vector<OwnOption> OwnOptions(const VQ_Container& c) {
  std::vector<OwnOption> options;
  for (const VQ_Type* member : c.Properties()) {
    const auto* p = dynamic_cast<const VQ_VarParam*>(member);
    const WVValue* valid = p && member->RegisteredBy() == VQ_RegistrationForm::Type ? p->ValidList() : nullptr;
    for (int k = 0; valid && k < valid->SetSize(); ++k) {
      std::string value = valid->IsText() ? valid->String(k) : std::to_string(valid->Integer(k));
      if (value == p->ValueText()) continue;
      options.push_back({member->Name(), value});
      break;
    }
  }
  return options;
}

// The rows file a registry row's container belongs in: that of the family folder its header is in,
// models/FAMILY/...
std::string FamilyRowsFile(const std::string& header) {
  std::size_t from = header.find('/') + 1, to = header.find('/', from);
  return "tests/conformance_" + header.substr(from, to - from) + "_rows.cpp";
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
  const std::vector<Row>& rows = AllRows();
  std::vector<Row> runs;
  for (const auto& name : names) {
    std::vector<Row> own = Runs(name, rows);
    EXPECT_FALSE(own.empty()) << name << " has no runs: neither alone nor in a row";
    for (Row& r : own) runs.push_back(std::move(r));
  }
  for (const auto& [run, file] : runs) {
    const std::string& name = run.sets.front().second;
    std::string label = file.empty() ? name : file + ": " + name;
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

// A row whose container neither library exports would never run; a generator that throws gives none.
TEST_F(Conformance, EveryRowNamesAContainerOfOneOfTheLibraries) {
  std::set<std::string> names;
  for (const char* library : {TARVOS_FIXTURE_LIBRARY, TARVOS_LIBRARY})
    for (const auto& name : ModelLibrary(library).ContainerNames()) names.insert(name);
  std::size_t rows = 0;
  for (const Source& source : Generators()) try {
      for (const Setting& s : source.generate()) {
        ++rows;
        EXPECT_TRUE(names.count(s.container)) << source.file << ": " << s.container << " is no container";
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << source.file << ": a generator threw " << e.what();
    } catch (...) {
      ADD_FAILURE() << source.file << ": a generator threw something other than a std::exception";
    }
  EXPECT_GT(rows, 300u);
  EXPECT_EQ(AllRows().size(), rows);
}

// A container with an option of more than one value is run over rows that set it: its defaults
// alone leave the other branches of its equations unbuilt. One without rows fails with the row to
// paste.
TEST_F(Conformance, EveryContainerWithOptionsHasRows) {
  std::set<std::string> named;
  for (const Row& row : AllRows()) named.insert(row.setting.container);
  std::size_t withOptions = 0;
  for (const library_rows::Row& row : library_rows::Rows()) {
    VQ_Container* c = Library().Create(row.name);
    TopReference held(c);
    std::vector<OwnOption> options = OwnOptions(*c);
    if (options.empty()) continue;
    ++withOptions;
    EXPECT_TRUE(named.count(row.name)) << FamilyRowsFile(row.header) << ": add a row for " << row.name
                                       << ", such as {\"" << row.name << "\", {{\"" << options.front().name
                                       << "\", \"" << options.front().other << "\"}}}";
  }
  EXPECT_GT(withOptions, 0u);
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
