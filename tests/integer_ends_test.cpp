// Integers the user gives at the 32-bit ends and past the size rule, run in one process as the
// driver runs them: every integer parameter, integer set and global that a container and its
// sub-models register, at each of four values, ends as a run, as bad input or as a container that
// could not be set up, each error on one line, never as a fault. The named runs beside the sweep
// pin what some of those values give.
#include <climits>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "host.h"
#include "relief_support.h"
#include "support.h"

namespace {
namespace integer_ends_test {

const std::string kLibrary = TARVOS_LIBRARY;
const std::vector<std::string> kComponents = {"A", "B"};

// How a run ended, as the driver's exit status gives it, with the lines it would print on stderr.
struct Outcome {
  int status = 0;
  std::vector<std::string> errors;
};

// The components A and B, for a container that holds a component list (a domain holds none).
bool HoldsComponents(const ModelLibrary& lib, const std::string& container) {
  HostRun host(lib.Create(container), RunOptions{});
  return host.Top().ComponentListOf() != nullptr;
}
RunOptions WithComponents(const ModelLibrary& lib, const std::string& container) {
  RunOptions options;
  if (HoldsComponents(lib, container)) {
    options.components = kComponents;
    options.haveComponents = true;
  }
  return options;
}

Outcome DriveWith(const ModelLibrary& lib, const std::string& container, RunOptions options) {
  Outcome o;
  try {
    HostRun host(lib.Create(container), std::move(options));
    host.Drive();
    o.errors = host.Errors();
    o.status = o.errors.empty() ? 0 : 3;
  } catch (const UsageError& e) {
    o = {2, {e.what()}};
  } catch (const std::exception& e) {
    o = {3, {e.what()}};
  }
  return o;
}

Outcome Drive(const ModelLibrary& lib, const std::string& container, const std::vector<UserSetting>& settings) {
  RunOptions options = WithComponents(lib, container);
  options.settings = settings;
  return DriveWith(lib, container, std::move(options));
}

// The integer members a container holds, as --set paths: its own and those of its sub-models
// (a sub-model array's first element), from what each registers. A global is set once, under
// the first path that reaches it.
bool IsInteger(VQ_Type& t) {
  // A global, an external or a virtual member is what it reaches (run alone, a default object).
  // One that cannot be bound (its holder's member is of another kind) is no member to set.
  VQ_Type* held = nullptr;
  try {
    held = t.Resolved();
  } catch (const std::exception&) {
    return false;
  }
  if (!held) return false;
  if (dynamic_cast<VQ_INTEGERPARAMETER*>(held)) return true;
  // An internal index set is the container's to fill: the driver refuses it before any run.
  auto* set = dynamic_cast<VQ_INTEGERSET*>(held);
  return set && !set->IsInternalIndexSet();
}

std::vector<VQ_Type*> ChildrenOf(const VQ_Type& t) {
  std::vector<VQ_Type*> out;
  t.Children(out);
  return out;
}

// The sub-model a member holds: a model itself, or an array's first element that is one.
VQ_ModelType* SubModel(VQ_Type& t, std::string& path) {
  if (dynamic_cast<VQ_GlobalBase*>(&t) || dynamic_cast<VQ_ExternalBase*>(&t)) return nullptr;
  if (auto* m = dynamic_cast<VQ_ModelType*>(&t)) {
    path = std::string(t.Name());
    return m;
  }
  if (dynamic_cast<VQ_Matrix*>(&t)) {
    const std::vector<VQ_Type*> elements = ChildrenOf(t);
    if (elements.empty()) return nullptr;
    if (auto* m = dynamic_cast<VQ_ModelType*>(elements.front())) {
      path = std::string(elements.front()->Name());
      return m;
    }
  }
  return nullptr;
}

std::vector<std::string> IntegerMembers(const ModelLibrary& lib, const std::string& container,
                                        const RunOptions& components) {
  HostRun host(lib.Create(container), components);
  try {
    host.Run();
  } catch (const std::exception&) {
    // The members are registered whatever the default run meets.
  }
  std::vector<std::string> paths;
  std::set<std::string> globals;
  auto add = [&](VQ_Type& t, const std::string& prefix) {
    if (!IsInteger(t)) return;
    const std::string name(t.Name());
    if (dynamic_cast<VQ_GlobalBase*>(&t) && !globals.insert(name).second) return;
    paths.push_back(prefix + name);
  };
  for (VQ_Type* t : ChildrenOf(host.Top())) add(*t, "");
  for (VQ_Type* t : ChildrenOf(host.Top())) {
    std::string path;
    if (VQ_ModelType* sub = SubModel(*t, path))
      for (VQ_Type* member : ChildrenOf(*sub)) add(*member, path + ".");
  }
  return paths;
}

const char* const kValues[] = {"2147483647", "-2147483648", "1000001", "-1"};

class IntegerEnds : public LeakGuarded {};

// The sweep in two halves, the containers at even and at odd places of the registry, each a test
// process of its own so that the two share the cost.
constexpr std::size_t kHalves = 2;
class IntegerEndsSweep : public LeakGuarded, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(IntegerEndsSweep, EveryIntegerMemberAtTheEndsEndsCleanly) {
  ModelLibrary lib(kLibrary);
  const std::vector<std::string> containers = lib.ContainerNames();
  // The sweep reaches every row of the registry, however many there are.
  const std::vector<std::string> registry = {
#define X(NAME, CLASS, HEADER) #NAME,
#include "../models/registry.def"
#undef X
  };
  ASSERT_EQ(std::set<std::string>(containers.begin(), containers.end()),
            std::set<std::string>(registry.begin(), registry.end()));
  std::size_t runs = 0;
  std::map<int, int> statuses;
  for (std::size_t k = GetParam(); k < containers.size(); k += kHalves) {
    const std::string& container = containers[k];
    const RunOptions components = WithComponents(lib, container);
    for (const std::string& path : IntegerMembers(lib, container, components))
      for (const char* value : kValues) {
        const std::string label = container + " " + path + "=" + value;
        const long live = vq_alloc::LiveBlocks();
        RunOptions options = components;
        options.settings = {{path, value}};
        const Outcome o = DriveWith(lib, container, std::move(options));
        ++runs;
        ++statuses[o.status];
        EXPECT_EQ(vq_alloc::LiveBlocks(), live) << label;
        // Each error is one line, and no line says what another says.
        std::set<std::string> seen;
        for (const std::string& e : o.errors) {
          EXPECT_FALSE(e.empty()) << label;
          EXPECT_EQ(e.find('\n'), std::string::npos) << label << ": " << e;
          EXPECT_TRUE(seen.insert(e).second) << label << ": twice: " << e;
          // The path came from the registration: the driver must reach it.
          EXPECT_EQ(e.find("unknown member"), std::string::npos) << label << ": " << e;
          EXPECT_EQ(e.find("no such element"), std::string::npos) << label << ": " << e;
        }
      }
  }
  std::printf("%zu runs: %d ended normally, %d as bad input, %d not set up\n", runs, statuses[0], statuses[2],
              statuses[3]);
  // Each half reached runs that end normally and runs refused, so its member lists are not empty.
  EXPECT_GT(runs, 400u);
  EXPECT_GT(statuses[0], 0);
  EXPECT_GT(statuses[3], 0);
}
INSTANTIATE_TEST_SUITE_P(Even, IntegerEndsSweep, ::testing::Values(std::size_t{0}));
INSTANTIATE_TEST_SUITE_P(Odd, IntegerEndsSweep, ::testing::Values(std::size_t{1}));

// Runs at the 32-bit ends that once overflowed: the bounds are worked out in 64 bits and the size
// rule, or the container's own check, refuses them, each with its one line.
struct Named {
  const char* container;
  std::vector<UserSetting> settings;
  int status;
  const char* begins;
};

TEST_F(IntegerEnds, TheRunsThatOnceOverflowedAreRefusedByTheirRule) {
  const Named cases[] = {
      {"STRIPPER", {{"NSTAGE", "-2147483648"}}, 3,
       "VQ_STRIPPER: NSTAGE -2147483648 is below the 2 stages a stripper needs"},
      {"STRIPPER", {{"NSTAGE", "-2147483648"}, {"REBOILERTYPE", "Kettle"}}, 3,
       "VQ_STRIPPER: NSTAGE -2147483648 is below the 2 stages a stripper needs"},
      {"STRIPPER", {{"STAGES", "-2147483648,2147483647"}}, 3, "VQ_STRIPPER: the equations need STAGE("},
      {"STRIPPER", {{"STAGES", "1,2,3,2147483647"}, {"NSTAGE", "2147483647"}}, 3,
       "VQ_STRIPPER: statement 9 assigns VQ_STAGETEMP_SET1 the range 1 to 2147483647: more than 10000000 members"},
      {"TUBRX_COOLANT1", {{"ENDNODE", "-2147483648"}}, 3,
       "VQ_TUBRX_COOLANT1: statement 16 assigns VQ_PVAP_SET1 the range 0 to 2147483647: more than 10000000 members"},
      {"TUBRX_COOLANT", {{"NPTS", "2147483647"}}, 3,
       "VQ_TUBRX_COOLANT: statement 11 assigns VQ_PFLASH2_SET1 the range 0 to 2147483647: more than 10000000 members"},
      {"TUBRX_COOLANT", {{"NPTS", "-2147483648"}}, 3,
       "VQ_TUBRX_COOLANT: statement 9 assigns VQ_PVAP_SET1 the range 0 to 2147483647: more than 10000000 members"},
      {"COMPRINTEGRATION", {{"NINTERVALS", "2147483647"}}, 3, "VQ_COMPRINTEGRATION: statement "},
      {"MKALORSTREAM", {{"ZONES", "-2147483648,2147483647"}}, 3, "VQ_MKALORSTREAM: "},
      {"MKALORSTREAM", {{"INDEX", "-2147483648,2147483647"}}, 3, "VQ_MKALORSTREAM: "},
      {"PIPE_INT2", {{"NPTS", "5"}, {"NPOINTS", "-2147483648,2147483647"}}, 3, "VQ_PIPE_INT2: "},
      {"TUBRX_TCOOL", {{"NPOINTS", "-2147483648,2147483647"}}, 3, "VQ_TUBRX_TCOOL: "},
  };
  ModelLibrary lib(kLibrary);
  for (const Named& c : cases) {
    std::string label = c.container;
    for (const UserSetting& s : c.settings) label += " " + s.path + "=" + s.value;
    const Outcome o = Drive(lib, c.container, c.settings);
    EXPECT_EQ(o.status, c.status) << label << ": " << ::testing::PrintToString(o.errors);
    ASSERT_FALSE(o.errors.empty()) << label;
    EXPECT_EQ(o.errors.front().rfind(c.begins, 0), 0u) << label << ": " << ::testing::PrintToString(o.errors);
  }
}

// A version text is read as atoi reads it, stopping at the 32-bit ends: past them the newer
// formulation stays the newer and the older the older.
TEST_F(IntegerEnds, TheVersionTextChoosesTheFormulationAtTheEnds) {
  const struct {
    const char* text;
    const char* built;
  } cases[] = {{"13.2", "VQ_Eqn8"},        {"19.9", "VQ_Eqn8"},         {"20", "VQ_Eqn9"},
               {" +20.1", "VQ_Eqn9"},      {"2147483647", "VQ_Eqn9"},   {"2147483648", "VQ_Eqn9"},
               {"99999999999", "VQ_Eqn9"}, {"-2147483649", "VQ_Eqn8"}, {"-99999999999", "VQ_Eqn8"}};
  ModelLibrary lib(kLibrary);
  for (const auto& c : cases) {
    RunOptions options = Options({{"BLOCKVERSION", c.text}}, kComponents);
    HostRun host(lib.Create("PIPEPRESCALC"), std::move(options));
    host.Drive();
    std::set<std::string> names;
    for (const auto& e : host.Top().Equations()) names.insert(e.equation->Name());
    EXPECT_EQ(names.count(c.built), 1u) << c.text;
    EXPECT_EQ(names.count("VQ_Eqn8") + names.count("VQ_Eqn9"), 1u) << c.text;
  }
}

// The discretised pipes hold at most 100,000 elements: one more, or the largest integer, is refused
// naming NPTS before anything is sized by it.
class DiscretisedPipes : public LeakGuarded {};

TEST_F(DiscretisedPipes, RefuseMoreThanTheirMostElements) {
  const struct {
    const char* container;
    const char* npts;
    bool refused;
  } cases[] = {{"PIPE_INT", "100001", true},  {"PIPE_INT", "2147483647", true},  {"PIPE_INT", "100000", false},
               {"PIPE_INT2", "100001", true}, {"PIPE_INT2", "2147483647", true}, {"PIPE_INT2", "100000", false}};
  ModelLibrary lib(kLibrary);
  for (const auto& c : cases) {
    const std::string label = std::string(c.container) + " NPTS=" + c.npts;
    const Outcome o = Drive(lib, c.container, {{"NPTS", c.npts}});
    const std::string ceiling = std::string(c.container) + ": NPTS " + c.npts + " is above 100000 elements";
    const bool named = !o.errors.empty() && o.errors.front() == ceiling;
    EXPECT_EQ(named, c.refused) << label << ": " << ::testing::PrintToString(o.errors);
    if (c.refused) {
      EXPECT_EQ(o.status, 3) << label;
    }
  }
}

}  // namespace integer_ends_test
}  // namespace
