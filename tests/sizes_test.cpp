// Every integer parameter of every exported container, as the user could set it: far too large,
// and below zero. A size is refused at once in one line, a negative count makes no more than a
// count of none, and no value runs away with the time or the memory. The containers and their
// parameters are found by running them, so a container added to the registry is covered too.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "container.h"
#include "corvane.h"
#include "driver_support.h"
#include "host.h"
#include "kelbrin.h"
#include "kelbrin_models.h"
#include "library_rows.h"
#include "pvc_fixture.h"
#include "registry.h"
#include "support.h"

extern char** environ;

namespace {
namespace sizes_test {

using Settings = std::vector<std::pair<std::string, std::string>>;

// What some containers need before their sizes mean anything; the others open with their defaults.
const std::map<std::string, Settings> kOpening = {
    {"PSV_BASE", {{"DISTRIBUTION", "On"}, {"POLYMER_IN_FEED", "Yes"}, {"POLYATTSEL", "ZMOM"}}},
    {"TEEMIXER", {{"DISTRIBUTION", "On"}, {"POLYMER_IN_LEG", "Yes"}, {"POLYATTSEL", "ZMOM"}}},
};

// How long the runs of one container may take in their child, sanitizers included, and the memory
// they may take without them: a size that escaped the rules would run for minutes or take all there is.
// The time is the child's processor time, which a busy machine does not stretch as it stretches the
// wall's; the wall's deadline is for a child that stalls spending none.
constexpr rlim_t kProcessorSeconds = 120;
constexpr auto kDeadline = std::chrono::minutes(10);
constexpr rlim_t kChildMemory = rlim_t{4} << 30;

// Whether the container has a component list to give: a domain or a distribution has none, and
// the driver refuses components for it.
bool TakesComponents(const ModelLibrary& lib, const std::string& name) {
  static std::map<std::string, bool> known;
  const auto found = known.find(name);
  if (found != known.end()) return found->second;
  VQ_Container* made = lib.Create(name);
  const TopReference reference(made);
  auto* model = dynamic_cast<VQ_ModelType*>(made);
  return known[name] = model && model->ComponentListOf();
}

RunOptions Options(const ModelLibrary& lib, const std::string& name, const Settings& settings) {
  RunOptions o;
  for (const auto& [path, value] : settings) o.settings.push_back({path, value});
  o.haveComponents = TakesComponents(lib, name);
  if (o.haveComponents) o.components = {"A", "B"};
  return o;
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// What the driver would report of a run: the refused size's line alone, or every error found;
// and, for a run that went through, what its containers hold and the equations they counted.
struct Outcome {
  bool finished = true;  // false: killed at the deadline, or the child died
  std::vector<std::string> lines;
  long long held = 0;       // members and elements, all containers
  long long footprint = 0;  // and the equations they counted
  long allocations = 0;     // the blocks it took of the runtime's allocator, in a child of Guarded
};

Outcome Drive(const ModelLibrary& lib, const std::string& name, const Settings& settings) {
  Outcome out;
  try {
    HostRun host(lib.Create(name), Options(lib, name, settings));
    try {
      host.Drive();
    } catch (const SizeRefused& e) {
      out.lines = {e.what()};
      return out;
    }
    out.lines = host.Errors();
    for (const Driven& d : host.Containers()) {
      out.held += d.model->Held();
      out.footprint += d.model->Held() + std::max(d.counted, 0);
    }
  } catch (const std::exception& e) {
    out.lines = {e.what()};
  }
  return out;
}

// The runs of one container in a child process, ended past its processor time or at the deadline:
// a run it did not finish (nor any after it) comes back unfinished. A record a run: its holdings and
// allocations, then its lines, each on a line of its own, and an empty line.
std::vector<Outcome> Guarded(const ModelLibrary& lib, const std::string& name, const std::vector<Settings>& runs) {
  std::vector<Outcome> out(runs.size(), Outcome{false, {}, 0, 0});
  int fds[2];
  if (pipe(fds) != 0) return out;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const rlimit processor{kProcessorSeconds, kProcessorSeconds + 5};  // SIGXCPU at the first, which ends it
    setrlimit(RLIMIT_CPU, &processor);
#ifndef __SANITIZE_ADDRESS__
    const rlimit limit{kChildMemory, kChildMemory};
    setrlimit(RLIMIT_AS, &limit);
#endif
    for (const Settings& settings : runs) {
      const long allocated = vq_alloc::Allocations();
      const Outcome o = Drive(lib, name, settings);
      std::string text = std::to_string(o.held) + " " + std::to_string(vq_alloc::Allocations() - allocated) + "\n";
      for (const auto& line : o.lines) text += (line.empty() ? "-" : line) + "\n";
      text += "\n";
      for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
        if (n <= 0) _exit(1);
        done += static_cast<std::size_t>(n);
      }
    }
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  const auto end = std::chrono::steady_clock::now() + kDeadline;
  for (char buffer[4096];;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) == 0) {
      kill(pid, SIGKILL);
      break;
    }
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::istringstream in(text);
  std::string line;
  for (Outcome& o : out) {
    std::vector<std::string> record;
    bool complete = false;
    while (std::getline(in, line)) {
      if (line.empty()) {
        complete = true;
        break;
      }
      record.push_back(line);
    }
    if (!complete || record.empty()) break;
    o.finished = true;
    std::istringstream first(record.front());
    first >> o.held >> o.allocations;
    o.lines.assign(record.begin() + 1, record.end());
  }
  return out;
}

// An integer parameter the user can set, with what makes it exist (an element of an array over
// a count, a member of a sub-model that a count brings).
struct Candidate {
  std::string path;
  Settings enabling;
};

void IntegerParameters(VQ_Type& t, std::vector<std::string>& out) {
  std::vector<VQ_Type*> children;
  t.Children(children);
  for (VQ_Type* c : children) {
    if (dynamic_cast<VQ_VirtualBase*>(c)) continue;
    // An external its holder cannot bind (a member of another type) is no parameter of the user's.
    VQ_Type* resolved = nullptr;
    try {
      resolved = c->Resolved();
    } catch (const std::logic_error&) {
      continue;
    }
    if (dynamic_cast<VQ_INTEGERPARAMETER*>(resolved)) out.push_back(c->Path());
    if (dynamic_cast<VQ_GlobalBase*>(c)) continue;
    IntegerParameters(*c, out);
  }
}

std::vector<std::string> IntegerParameters(const ModelLibrary& lib, const std::string& name, const Settings& settings) {
  HostRun host(lib.Create(name), Options(lib, name, settings));
  // A container may refuse a count of 1 as below what its equations need; what it registered
  // before the refusal still counts.
  try {
    host.Run();
  } catch (const std::invalid_argument&) {
  }
  std::vector<std::string> paths;
  IntegerParameters(host.Top(), paths);
  return paths;
}

// Those the container has as it opens, and those that setting one of them to 1 brings.
std::vector<Candidate> Candidates(const ModelLibrary& lib, const std::string& name, const Settings& opening) {
  std::vector<Candidate> out;
  const std::vector<std::string> first = IntegerParameters(lib, name, opening);
  for (const std::string& p : first) out.push_back({p, {}});
  for (const std::string& p : first) {
    Settings more = opening;
    more.push_back({p, "1"});
    for (const std::string& q : IntegerParameters(lib, name, more))
      if (std::none_of(out.begin(), out.end(), [&](const Candidate& c) { return c.path == q; }))
        out.push_back({q, {{p, "1"}}});
  }
  return out;
}

Settings With(const Settings& opening, const Candidate& c, const std::string& value) {
  Settings s = opening;
  s.insert(s.end(), c.enabling.begin(), c.enabling.end());
  s.push_back({c.path, value});
  return s;
}

std::string Label(const std::string& name, const Candidate& c, const std::string& value) {
  std::string label = name + " " + c.path + "=" + value;
  for (const auto& [p, v] : c.enabling) label += " (with " + p + "=" + v + ")";
  return label;
}

// Parameters whose kind the walk must tell, a few a container: sizes, and parameters that size
// nothing (or too little to be a size).
struct Known {
  std::vector<const char*> sizes, others;
};
const std::map<std::string, Known> kKnown = {
    {"COMPRPERFCURVE", {{"NCURVE"}, {"NPOINTS(1)"}}},
    {"DOMAINREV", {{"NUMSECTIONS"}, {"HIGHESTORDERDERIVATIVE"}}},
    {"FIRECALCS", {{"NRID"}, {}}},
    {"LHHW", {{"NR", "NTERM"}, {}}},
    {"MKALORSTREAM", {{"NZ"}, {}}},
    {"PIPE_INT", {{"NPTS"}, {"UOM"}}},
    {"PSV_BASE", {{"NSITES"}, {"UPPER"}}},
    {"STAGE", {{"NR", "NHYPASS", "NINT", "NREAL"}, {}}},
    {"ZIEGLERNATTA4", {{"ZN.NSITES", "ZN.NMON"}, {}}},
};

// A case a container of the registry the library is built from, so that the suite's cases are
// many and its slices share the work.
std::vector<std::string> Containers() {
  std::vector<std::string> names;
  for (const auto& row : library_rows::Rows()) names.push_back(row.name);
  std::sort(names.begin(), names.end());
  return names;
}

using driver_support::kSanitized;

class Sizes : public ::testing::TestWithParam<std::string> {};

TEST_P(Sizes, EveryIntegerParameterAtTwoBillionAndBelowZero) {
  static const ModelLibrary lib(TARVOS_LIBRARY);
  const std::string& name = GetParam();
  const auto open = kOpening.find(name);
  const Settings opening = open == kOpening.end() ? Settings{} : open->second;
  const std::vector<Candidate> candidates = Candidates(lib, name, opening);
  // Each far too large, below zero, and at the range rule's largest value and one past it, all of
  // one container in one child.
  static const char* const kValues[] = {"2000000000", "-1", "10000000", "10000001"};
  constexpr std::size_t kEach = std::size(kValues);
  std::vector<Settings> extremes;
  for (const Candidate& c : candidates)
    for (const char* v : kValues) extremes.push_back(With(opening, c, v));
  const std::vector<Outcome> outcomes = Guarded(lib, name, extremes);
  std::set<std::string> sizes, others;
  for (std::size_t k = 0; k < candidates.size(); ++k) {
    const Candidate& c = candidates[k];
    // A size: each one more makes the container hold one more member or element, or state one
    // more equation, at the least (a value that only shapes what is made, as an upper chain
    // length shapes the distribution points, levels off).
    const long long grown =
        Drive(lib, name, With(opening, c, "200")).footprint - Drive(lib, name, With(opening, c, "100")).footprint;
    const bool size = grown >= 100;
    (size ? sizes : others).insert(c.path);
    if (std::getenv("TARVOS_LIST_SIZES") && size) std::cerr << Label(name, c, "N") << "\n";

    const Outcome& huge = outcomes[kEach * k];
    EXPECT_TRUE(huge.finished) << Label(name, c, "2000000000") << " ran away";
    if (size && huge.finished) {
      EXPECT_EQ(huge.lines.size(), 1u) << Label(name, c, "2000000000") << ": "
                                       << ::testing::PrintToString(huge.lines);
    }

    // At the range rule's edge: refused in one line as cheaply as any refused size, or accepted:
    // no more blocks of the runtime's allocator taken than for the size far past the rule.
    for (std::size_t v = 2; v < kEach; ++v) {
      const Outcome& edge = outcomes[kEach * k + v];
      EXPECT_TRUE(edge.finished) << Label(name, c, kValues[v]) << " ran away";
      if (!size || !edge.finished || edge.lines.empty()) continue;
      EXPECT_EQ(edge.lines.size(), 1u) << Label(name, c, kValues[v]) << ": " << ::testing::PrintToString(edge.lines);
      if (huge.finished) {
        EXPECT_LE(edge.allocations, huge.allocations) << Label(name, c, kValues[v]);
      }
    }

    // Not refused: a count below zero is an empty range, and where it is not the same as none
    // (a stage's passes or reactions "not zero") it is taken as one at most, never as a count
    // gone round to billions.
    const Outcome& negative = outcomes[kEach * k + 1];
    EXPECT_TRUE(negative.finished) << Label(name, c, "-1") << " ran away";
    // A refused run has one line, one whose equations lack elements a line for each: neither took the count.
    const bool lacking = !negative.lines.empty() && std::all_of(negative.lines.begin(), negative.lines.end(), [](const std::string& l) {
      return l.find(": the equations need ") != std::string::npos;
    });
    if (size && negative.finished && negative.lines.size() != 1u && !lacking) {
      const long long most = std::max(Drive(lib, name, With(opening, c, "0")).held,
                                      Drive(lib, name, With(opening, c, "1")).held);
      EXPECT_LE(negative.held, most) << Label(name, c, "-1");
    }
  }
  // The walk tells the sizes the containers are known to have from parameters that size nothing.
  const auto known = kKnown.find(name);
  if (known != kKnown.end()) {
    for (const char* p : known->second.sizes) EXPECT_TRUE(sizes.count(p)) << name << " " << p << " is a size";
    for (const char* p : known->second.others) EXPECT_TRUE(others.count(p)) << name << " " << p << " sizes nothing";
  }
}
INSTANTIATE_TEST_SUITE_P(, Sizes, ::testing::ValuesIn(Containers()),
                         [](const ::testing::TestParamInfo<std::string>& c) { return c.param; });

// The cases are the containers the library exports, and a known container that were no case
// would be checked by nothing.
TEST_F(Sizes, TheCasesAreTheContainersTheLibraryExports) {
  const std::vector<std::string> cases = Containers();
  std::vector<std::string> exported = ModelLibrary(TARVOS_LIBRARY).ContainerNames();
  std::sort(exported.begin(), exported.end());
  EXPECT_EQ(cases, exported);
  for (const auto& [name, known] : kKnown) EXPECT_TRUE(std::count(cases.begin(), cases.end(), name)) << name;
}

// Two loops that each pass the set rule, and together pass what one pass may loop over.
#define VQ_LOOPER_MEMBERS(ROW) ROW(MEMBER, VQ_TEMPERATURE, T, nullptr)
class Looper : public VQ_Frame<Looper, VQ_GENERICMODEL> {
  VQ_CONTAINER(Looper, "Model", "LOOPER", VQ_LOOPER_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink& s) {
    for (int k = 0; k < 2; ++k)
      for (VQ_IntegerSetIter i(VQ_IntSetValue(1, 600000)); i.Next();) {
      }
    s.eq(1, "VQ_Eqn1", Zero(T));
  }
};

TEST_F(Sizes, LoopsPastWhatAPassMayRunEndTheRunNamingTheContainerAndThePass) {
  HostRun host(vq_frame::Create<Looper>(), RunOptions{});
  try {
    host.Drive();
    ADD_FAILURE() << "the run went through";
  } catch (const SizeRefused& e) {
    EXPECT_STREQ(e.what(), "Looper: counting equations: its loops would run over more than 1000000 members in one pass");
  }
}


// A sub-model with a port: what its class registers counts before any set sizes it, the port's
// members with the port, and the points its own set gives it count toward its holder.
#define VQ_SIZESCELL_MEMBERS(ROW)                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, M, nullptr)          \
  ROW(MEMBER, VQ_INTEGERSET, POINTS, nullptr)           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, X, nullptr, POINTS) \
  ROW(INLET, VQ_MATERIALPORT, IN_C, nullptr)
class SizesCell : public VQ_Frame<SizesCell, VQ_GENERICMODEL> {
  VQ_CONTAINER(SizesCell, "Model", "SIZESCELL", VQ_SIZESCELL_MEMBERS)
  void AssignValues(Assigner& A) { A.val(1, POINTS, VQ_IntSetValue(1, M.v())); }
  void Eqns(EquationSink&) {}
};

#define VQ_SIZESHOLDER_MEMBERS(ROW)                                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, N, nullptr)                      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, M, nullptr)                      \
  ROW(ARRAY, VQ_ARRAY_I<SizesCell>, CELL, nullptr, VQ_CELL_SET1)    \
  ROW(ISET, VQ_INTEGERSET, VQ_CELL_SET1, CELL)
class SizesHolder : public VQ_Frame<SizesHolder, VQ_GENERICMODEL> {
  VQ_CONTAINER(SizesHolder, "Model", "SIZESHOLDER", VQ_SIZESHOLDER_MEMBERS)
  void AssignValues(Assigner& A) {
    A.TwoPass([&] { A.set(1, VQ_CELL_SET1, VQ_IntSetValue(1, N.v())); },
              [&] {
                for (VQ_IntegerSetIter i(VQ_CELL_SET1.v()); i.Next();) A.val(2, CELL(i.v()).M, M.v());
              });
  }
  void Eqns(EquationSink&) {}
};

// N cells of M points each: every cell holds little, the holder with its cells too much; or so
// many cells that their registered members alone are too much, refused before one is made.
TEST_F(Sizes, AnArrayOfSubModelsCountsTheirMembersAndElements) {
  struct Case {
    int cells, points;
    const char* refused;  // the start of the line, null: it fits
  };
  const Case cases[] = {
      {100, 600, nullptr},
      {2000, 600, "CELL("},  // a cell's own set is refused: the holder is full
      {80000, 1, "SizesHolder: statement 1 assigns VQ_CELL_SET1 a set of 80000 members: SizesHolder would hold more"},
  };
  for (const Case& c : cases) {
    RunOptions o;
    o.settings = {{"N", std::to_string(c.cells)}, {"M", std::to_string(c.points)}};
    HostRun host(vq_frame::Create<SizesHolder>(), o);
    std::string line;
    try {
      host.Drive();
    } catch (const SizeRefused& e) {
      line = e.what();
    }
    const std::string label = std::to_string(c.cells) + " cells of " + std::to_string(c.points) + " points";
    if (!c.refused) {
      EXPECT_EQ(line, "") << label;
      auto& cells = dynamic_cast<VQ_BASE_I&>(*host.Top().Child("CELL"));
      ASSERT_EQ(cells.Size(), c.cells) << label;
      long long inCells = 0;
      for (VQ_Type* cell : cells.Elements()) inCells += cell->AsContainer()->Held();
      EXPECT_GE(inCells, 2LL * c.cells * c.points) << label;  // each cell's set and array
      EXPECT_GE(host.Top().Held(), inCells + c.cells) << label;
      continue;
    }
    EXPECT_EQ(line.rfind(c.refused, 0), 0u) << label << ": " << line;
    EXPECT_NE(line.find("SizesHolder would hold more than 1000000 members and elements"), std::string::npos)
        << label << ": " << line;
    // Refused as the set would size the array: none of its cells was made.
    if (c.points == 1) {
      EXPECT_EQ(dynamic_cast<VQ_BASE_I&>(*host.Top().Child("CELL")).Size(), 0) << label;
    }
  }
}

// A sub-model whose array runs over the components it shares with its holder.
#define VQ_SIZESFLASH_MEMBERS(ROW) ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, nullptr, ComponentList())
class SizesFlash : public VQ_Frame<SizesFlash, VQ_GENERICMODEL> {
  VQ_CONTAINER(SizesFlash, "Model", "SIZESFLASH", VQ_SIZESFLASH_MEMBERS)
  void AssignValues(Assigner&) {}
  void Eqns(EquationSink&) {}
};

#define VQ_SIZESFLASHES_MEMBERS(ROW)                                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, N, nullptr)                        \
  ROW(ARRAY, VQ_ARRAY_I<SizesFlash>, FLASH, nullptr, VQ_FLASH_SET1)   \
  ROW(ISET, VQ_INTEGERSET, VQ_FLASH_SET1, FLASH)
class SizesFlashes : public VQ_Frame<SizesFlashes, VQ_GENERICMODEL> {
  VQ_CONTAINER(SizesFlashes, "Model", "SIZESFLASHES", VQ_SIZESFLASHES_MEMBERS)
  void AssignValues(Assigner& A) { A.set(1, VQ_FLASH_SET1, VQ_IntSetValue(1, N.v())); }
  void Eqns(EquationSink&) {}
};

// N flashes over 5,000 components: what each will hold once its dimensions are bound counts
// before any is made, so too many are refused with none of them made.
TEST_F(Sizes, AnArrayOfSubModelsIsWeighedWithTheirArraysOverTheComponents) {
  std::vector<std::string> components;
  for (int k = 1; k <= 5000; ++k) components.push_back("C" + std::to_string(k));
  for (const int flashes : {150, 210}) {
    RunOptions o;
    o.haveComponents = true;
    o.components = components;
    o.settings = {{"N", std::to_string(flashes)}};
    HostRun host(vq_frame::Create<SizesFlashes>(), o);
    std::string line;
    try {
      host.Drive();
    } catch (const SizeRefused& e) {
      line = e.what();
    }
    const int made = dynamic_cast<VQ_BASE_I&>(*host.Top().Child("FLASH")).Size();
    if (flashes == 150) {
      EXPECT_EQ(line, "");
      EXPECT_EQ(made, flashes);
      EXPECT_GE(host.Top().Held(), 150LL * 5000);
    } else {
      EXPECT_EQ(line, "SizesFlashes: statement 1 assigns VQ_FLASH_SET1 a set of 210 members: SizesFlashes would hold "
                      "more than 1000000 members and elements with set VQ_FLASH_SET1 of 210 members");
      EXPECT_EQ(made, 0);
    }
  }
}

// C1,C2,...,Cn
std::string ComponentNames(int n) {
  std::string list;
  for (int k = 1; k <= n; ++k) list += (k > 1 ? ",C" : "C") + std::to_string(k);
  return list;
}

// The driver's run on the library with these arguments: the cheapest of `runs`, its document read
// back, or where one is given written to stdoutTo.
driver_support::Result CheapestRun(const std::vector<std::string>& run, int runs, const std::string& stdoutTo = "") {
  std::vector<std::string> args{"--library", TARVOS_LIBRARY};
  args.insert(args.end(), run.begin(), run.end());
  return driver_support::Cheapest(args, runs, stdoutTo);
}

// The driver's runs on the library with each of these arguments, each the cheapest of `rounds`, in
// turns, and weighed again while they are past the check's bound.
std::vector<driver_support::Result> CheapestRunsInTurns(
    const std::vector<std::vector<std::string>>& runs, int rounds,
    const std::function<bool(const std::vector<driver_support::Result>&)>& holds) {
  std::vector<std::vector<std::string>> all;
  for (const auto& run : runs) {
    all.push_back({"--library", TARVOS_LIBRARY});
    all.back().insert(all.back().end(), run.begin(), run.end());
  }
  return driver_support::CheapestInTurns(all, rounds, holds);
}

// Every check of a cost weighs through one helper: costs within the bound after their rounds are
// not weighed again; past it they are, in turns, until they hold or kMoreTurns turns more have
// run; and each job's cost is the least of its turns.
TEST_F(Sizes, ACostPastItsBoundIsWeighedAgainInTurnsBeforeItFails) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> turns;  // each turn's costs, a job's each
    std::vector<double> least;
    int turnsRun;
  };
  const int more = driver_support::kMoreTurns;
  const std::vector<Case> cases{
      {"within at once", {{1, 1}, {2, 0.5}, {9, 9}}, {1, 0.5}, 2},
      {"past, then within", {{1, 9}, {1, 8}, {1, 0.5}, {9, 9}}, {1, 0.5}, 3},
      {"past every turn", {{1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 2}}, {1, 2}, 2 + more},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t calls = 0;
    const std::vector<double> least = driver_support::LeastSecondsInTurns(
        2, 2, [&](std::size_t j) { return c.turns.at(calls++ / 2).at(j); },
        [](const std::vector<double>& s) { return s[1] < s[0]; });
    EXPECT_EQ(least, c.least);
    EXPECT_EQ(calls, 2u * static_cast<std::size_t>(c.turnsRun));
  }
}

// An accepted run that refusals are weighed against, and the least processor time it took so far.
struct Accepted {
  std::vector<std::string> run;
  double least = 0;  // 0 until it is measured

  double Measure() {
    const driver_support::Result made = CheapestRun(run, 1, "/dev/null");
    EXPECT_EQ(made.status, 0) << run[1] << ": " << made.err.substr(0, 300);
    least = least > 0 ? std::min(least, made.cpuSeconds) : made.cpuSeconds;
    return least;
  }
};

// A refused run weighed in processor time (rusage) against `share` of an accepted run's: found
// dearer, it is weighed again in turns with the accepted run. A loaded machine may make either
// dearer, never cheaper, and a refusal that costs what it should not is dearer in every turn. Its
// cheapest run, checked under the share. The accepted run's first turn is its least so far.
driver_support::Result WeighedRefusal(const std::vector<std::string>& run, Accepted& against, double share,
                                      const std::string& label) {
  if (against.least == 0) against.Measure();
  bool first = true;
  using driver_support::Result;
  const std::vector<Result> least = driver_support::LeastInTurns<Result>(
      1, 2,
      [&](std::size_t j) {
        if (j == 0) return CheapestRun(run, 1);
        Result accepted{};
        accepted.cpuSeconds = std::exchange(first, false) ? against.least : against.Measure();
        return accepted;
      },
      [](const Result& r) { return r.cpuSeconds; },
      [&](const std::vector<Result>& r) { return r[0].cpuSeconds < share * r[1].cpuSeconds; });
  EXPECT_LT(least[0].cpuSeconds, share * least[1].cpuSeconds)
      << label << least[0].seconds << " s wall, " << least[1].cpuSeconds << " s accepted";
  return least[0];
}

// The driver's run refused for its size: exit 3, its one line, nothing on stdout and, outside the
// sanitizers, within the peak; and in processor time under `share` of an accepted run's.
void ExpectSizeRefused(const std::vector<std::string>& run, const char* line, Accepted& against, double share,
                       long peakMegabytes) {
  std::string label;
  for (const auto& a : run) label += (a.size() > 40 ? a.substr(0, 40) + "..." : a) + " ";
  const driver_support::Result r = WeighedRefusal(run, against, share, label);
  EXPECT_EQ(r.status, 3) << label << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << label << r.err;
  EXPECT_NE(r.err.find(line), std::string::npos) << label << r.err;
  EXPECT_TRUE(r.out.empty()) << label;
  if (!kSanitized) {
    EXPECT_LT(r.peakKilobytes, peakMegabytes * 1024) << label;
  }
}

// Sizes far past the rule that the driver once made before refusing them (or never refused):
// each refused with one line, nothing printed, within 200 MB and the processor time of an
// accepted run that alone takes about a second (a pipe of 3,000 components, 150 MB; the
// sanitizers' build slower and larger: its memory not measured).
TEST_F(Sizes, ARefusedSizeCostsLittle) {
  static constexpr char kCurveLoops[] =
      "tarvos: COMPRPERFCURVE: assignments: its loops would run over more than 1000000 members in one pass";
  struct Case {
    std::vector<std::string> args;
    const char* line;  // in the one line on stderr
  };
  // A list that its holder's sub-models' arrays would hold too many times over.
  const std::string components = ComponentNames(15000);
  // The VCM fixture with as many side reactions as the reactor would hold several times over: each
  // brings a configuration and a rate model, refused at the second's set, nothing after it made.
  std::vector<std::string> pvc{"run", "PVC", "--json", "--components", ""};
  for (const auto& c : pvc_fixture::kComponents) pvc.back() += (pvc.back().empty() ? "" : ",") + c;
  for (const auto& [name, list] : pvc_fixture::kLists) pvc.insert(pvc.end(), {"--component-list", name + "=" + list.front()});
  for (const auto& [name, value] : pvc_fixture::kOptions) pvc.insert(pvc.end(), {"--component-option", name + "=" + value});
  for (const auto& [path, value] : pvc_fixture::Settings({{"NSIDERXNS", "40000"}})) pvc.insert(pvc.end(), {"--set", path + "=" + value});
  const Case cases[] = {
      {pvc, "PVC: statement 30 assigns VQ_IRXNMODEL_SET1 a set of 40000 members: PVC would hold more than"},
      // Sites of the component list past what the kinetics may hold.
      {{"run", "ZIEGLERNATTA4", "--components", "A,B", "--component-option", "SITES=200000", "--json"},
       "statement 54 assigns SITES a set of 200000 members: ZIEGLERNATTA4 would hold more than 1000000"},
      // Sub-models whose arrays over the components (or the few of a small list, many of them) pass
      // the rule together: refused before the first of them is made.
      {{"run", "TUBRX_COOLANT1", "--components", components, "--json"},
       "TUBRX_COOLANT1 would hold more than 1000000 members and elements with set VQ_PFLASH2_SET1"},
      {{"run", "TUBRX_COOLANT1", "--components", "A,B", "--set", "ENDNODE=34000", "--set", "TRUECOMPS=No", "--json"},
       "TUBRX_COOLANT1 would hold more than 1000000 members and elements with set VQ_PFLASH2_SET1 of 34001"},
      // A procedure whose every output reads every input counts their product: with this list
      // hundreds of millions of non-zeros, refused when counted, before a term is built.
      {{"run", "USERREACTION", "--components", components, "--json"},
       "USERREACTION: counting equations: its equations would hold more than 20000000 non-zeros (675180001)"},
      {{"run", "TUBRX_USERREACTION", "--components", components, "--json"},
       "TUBRX_USERREACTION: counting equations: its equations would hold more than 20000000 non-zeros"},
      // Property sub-models made at every node keep room for their arrays over the components
      // until those are bound: the node sets assigned after them are refused, not those arrays.
      {{"run", "PIPE_INT2", "--components", "A,B", "--set", "NPTS=7999", "--json"},
       "PIPE_INT2: statement 34 assigns NRANGE a set of 8000 members: PIPE_INT2 would hold more than 1000000"},
      // A range of ten million members, intersected with the ten points of a default curve.
      {{"run", "PUMPPERFCURVE", "--set", "NPOINTD=10000000", "--json"}, "array VOLFLOWR would get more than 1000000"},
      {{"run", "TUBRX_COOLANT1", "--components", "A,B", "--set", "ENDNODE=230000", "--json"},
       "TUBRX_COOLANT1 would hold more than 1000000 members and elements with set VQ_"},
      {{"run", "TUBRX_COOLANT1", "--components", "A,B", "--set", "ENDNODE=250000"}, "would hold more than 1000000"},
      {{"run", "TUBRX_COOLANT1", "--components", "A,B", "--set", "ENDNODE=70000", "--json"}, "would hold more than 1000000"},
      // The curve tables' loops run over elements the first round has not made yet, a stand-in and
      // a record each, until the pass has run over as many members as it may: a million statements,
      // some 14 s under the sanitizers (33 s and 1.3 GB when each made a stand-in of its own).
      {{"run", "COMPRPERFCURVE", "--set", "NCURVE=2000", "--set", "NPOINT=2000"}, kCurveLoops},
      {{"run", "COMPRPERFCURVE", "--set", "NCURVE=1100", "--set", "NPOINT=1100"}, kCurveLoops},
      {{"run", "COMPRPERFCURVE", "--set", "NCURVE=1001", "--set", "NPOINT=1000", "--json"}, kCurveLoops},
      {{"run", "COMPRPERFCURVE", "--set", "NCURVE=5000", "--set", "NPOINT=5000"}, kCurveLoops},
  };
  Accepted accepted{{"run", "PIPE_INT", "--json", "--components", ComponentNames(3000)}};
  for (const Case& c : cases) ExpectSizeRefused(c.args, c.line, accepted, 1, 200);
}

// Sizes that fit every rule when weighed and pass one only later: a stage's own statement makes
// its flash model once the stages' arrays over the components are made, a pipe that fits the
// member rule builds loops over more members than a pass may run. Refused where the rule is met,
// they cost what was made before it: alone a fifth to a third of the processor time of the largest
// run accepted (STRIPPER with 17,000 components, PIPE_INT with 7,000), in memory about what that takes.
TEST_F(Sizes, ASizeMetOnlyOnceItsContainerIsMadeIsRefusedThere) {
  const struct {
    const char* container;
    int accepted, refused;  // components
    const char* line;
  } cases[] = {
      {"STRIPPER", 17000, 18000, "STAGE(3): statement 36 assigns STAGE(3).VQ_PFLASH2_SET1 1: STRIPPER would hold more"},
      {"PIPE_INT", 7000, 8000, "PIPE_INT: building equations: its loops would run over more than 1000000 members"},
      {"PIPE_INT", 7000, 12000, "PIPE_INT: statement 28 assigns VQ_PFLASH2__SET1 a set of 10 members: PIPE_INT would"},
  };
  std::map<std::string, Accepted> accepted;  // each container's largest run accepted
  for (const auto& c : cases) {
    const std::string key = c.container + std::to_string(c.accepted);
    if (!accepted.count(key)) accepted[key].run = {"run", c.container, "--components", ComponentNames(c.accepted), "--json"};
    ExpectSizeRefused({"run", c.container, "--components", ComponentNames(c.refused), "--json"}, c.line, accepted[key],
                      0.5, 450);
  }
}

// The assignment rounds a run begins, its processor time, and the lines it is refused with.
struct Rounded {
  std::uint64_t rounds = 0;
  double cpuSeconds = 0;
  std::vector<std::string> refused;
};

Rounded Rounds(const ModelLibrary& lib, const std::string& name, const RunOptions& o) {
  Rounded r;
  const std::uint64_t first = vq_runtime::Round();
  const double start = CpuSeconds();
  try {
    HostRun host(lib.Create(name), o);
    host.Drive();
  } catch (const UsageErrors& e) {
    r.refused = e.lines;
  } catch (const SizeRefused&) {
    // Refused for its size once its rounds were run (a kinetics' loops over many sites as it counts):
    // a run all the same, whose rounds are what a refused setting's run is weighed against.
  }
  r.cpuSeconds = CpuSeconds() - start;
  r.rounds = vq_runtime::Round() - first;
  return r;
}

// The least of `rounds` runs of each of these, in turns, by processor time, and weighed again while
// they are past the check's bound.
std::vector<Rounded> LeastRoundsInTurns(const ModelLibrary& lib, const std::string& name, const std::vector<RunOptions>& runs,
                                        int rounds, const std::function<bool(const std::vector<Rounded>&)>& holds) {
  return driver_support::LeastInTurns<Rounded>(
      rounds, runs.size(), [&](std::size_t j) { return Rounds(lib, name, runs[j]); },
      [](const Rounded& r) { return r.cpuSeconds; }, holds);
}

// A run refused for a setting found bad, with nothing left that waits for an element, stops in
// its first round before any container assigns: one unknown member on a large run costs what the
// settings cost, not the run. With a setting that waits for an element the rounds make, it goes
// through every round the run would, and names that setting's fault too.
TEST_F(Sizes, ARefusedRunStopsOnceNoSettingWaits) {
  const ModelLibrary lib(TARVOS_LIBRARY);
  const int scale = kSanitized ? 1 : 4;
  auto options = [](std::vector<std::string> components, Settings settings,
                    std::vector<std::pair<std::string, std::string>> componentOptions = {}) {
    RunOptions o;
    for (const auto& [path, value] : settings) o.settings.push_back({path, value});
    o.components = std::move(components);
    o.haveComponents = true;
    o.componentOptions = std::move(componentOptions);
    return o;
  };
  const std::vector<std::string> ab{"A", "B"};
  const struct {
    const char* container;
    RunOptions options;
  } large[] = {
      {"STRIPPER", options(user_text::SplitList(ComponentNames(750 * scale)), {})},
      {"POWERLAW", options(ab, {{"NR", std::to_string(1250 * scale)}})},
      {"ZIEGLERNATTA4", options({"M1", "POL", "SEG1"}, {}, {{"POLYMER", "POL"}, {"SITES", std::to_string(5000 * scale)}})},
  };
  for (const auto& c : large) {
    // The run made, and refused with the bad setting first and last, in turns.
    std::vector<RunOptions> runs{c.options};
    for (bool first : {true, false}) {
      RunOptions& o = runs.emplace_back(c.options);
      o.settings.insert(first ? o.settings.begin() : o.settings.end(), UserSetting{"NOPE", "1"});
    }
    // Alone some 3 to 10 per cent of the run made.
    auto cheap = [](const Rounded& refused, const Rounded& made) { return refused.cpuSeconds < made.cpuSeconds / 4; };
    const std::vector<Rounded> least = LeastRoundsInTurns(
        lib, c.container, runs, 3, [&](const std::vector<Rounded>& r) { return cheap(r[1], r[0]) && cheap(r[2], r[0]); });
    const Rounded& made = least[0];
    ASSERT_TRUE(made.refused.empty()) << c.container << ": " << made.refused.front();
    ASSERT_GT(made.rounds, 1u) << c.container;
    for (bool first : {true, false}) {
      SCOPED_TRACE(std::string(c.container) + (first ? ", the bad setting first" : ", the bad setting last"));
      const Rounded& refused = least[first ? 1 : 2];
      ASSERT_EQ(refused.refused.size(), 1u);
      EXPECT_EQ(refused.refused[0].rfind("unknown member NOPE;", 0), 0u) << refused.refused[0];
      EXPECT_EQ(refused.rounds, 1u);
      EXPECT_TRUE(cheap(refused, made)) << refused.cpuSeconds << " s refused, " << made.cpuSeconds << " s made";
    }
  }
  // STAGE(4) comes in a round, from the stage count: its setting waits for it, and the run with it
  // until it is met.
  const RunOptions four = options(ab, {{"NSTAGE", "4"}});
  const Rounded made = Rounds(lib, "STRIPPER", four);
  ASSERT_TRUE(made.refused.empty()) << made.refused.front();
  for (bool first : {true, false}) {
    RunOptions o = four;
    o.settings.insert(first ? o.settings.begin() : o.settings.end(), {UserSetting{"NOPE", "1"}, UserSetting{"STAGE(4).NOPE", "1"}});
    const Rounded refused = Rounds(lib, "STRIPPER", o);
    EXPECT_GT(refused.rounds, 1u) << first;
    EXPECT_LE(refused.rounds, made.rounds) << first;
    ASSERT_EQ(refused.refused.size(), 2u) << first;
    EXPECT_EQ(refused.refused[0].rfind("unknown member NOPE;", 0), 0u) << refused.refused[0];
    EXPECT_EQ(refused.refused[1].rfind("unknown member NOPE in STAGE(4).NOPE;", 0), 0u) << refused.refused[1];
  }
}

// Unknown members beneath one holder cost each what its line costs, not the holder's members:
// beneath a stage of 336 members as beneath a parameter of one attribute (alone and with every core
// busy, 0.9 to 1.15 times as much, weighed in turns). Made for every refusal, the stage's names took
// three to four times as long.
TEST_F(Sizes, UnknownMembersCostWhatTheirLinesCostWhateverTheirHolderHolds) {
  const ModelLibrary lib(TARVOS_LIBRARY);
  const int n = kSanitized ? 4000 : 20000;
  const std::string holders[] = {"STAGE(5)", "STAGE(5).DEL_PL"};
  std::vector<RunOptions> runs;
  for (const std::string& holder : holders) {
    RunOptions& o = runs.emplace_back();
    o.components = {"A", "B"};
    o.haveComponents = true;
    o.settings.push_back({"NSTAGE", "5"});
    for (int k = 0; k < n; ++k) o.settings.push_back({holder + ".NOSUCH" + std::to_string(k), "1"});
  }
  auto alike = [](const std::vector<Rounded>& r) { return r[0].cpuSeconds < 1.6 * r[1].cpuSeconds; };
  const std::vector<Rounded> least = LeastRoundsInTurns(lib, "STRIPPER", runs, 3, alike);
  for (std::size_t h = 0; h < 2; ++h) {
    const Rounded& r = least[h];
    EXPECT_EQ(r.refused.size(), static_cast<std::size_t>(n)) << holders[h];
    const std::string first = "unknown member NOSUCH0 in " + holders[h] + ".NOSUCH0; " + holders[h] + " has the ";
    EXPECT_EQ(r.refused.empty() ? std::string::npos : r.refused.front().rfind(first, 0), 0u) << holders[h];
  }
  EXPECT_TRUE(alike(least)) << least[0].cpuSeconds << " s beneath STAGE(5), " << least[1].cpuSeconds
                            << " s beneath STAGE(5).DEL_PL";
}

// Settings on elements an array lacks are each a line that offers the array's elements and the
// nearest of them; past the lines a run shows, none is looked for: n such settings on an array of
// ten times n elements cost what the settings and elements cost, not their product. Four times
// both cost some four times as much; a nearest looked for in every line, sixteen (2,000 settings
// on 20,000 elements took 5 s, and under the sanitizers 19 s).
TEST_F(Sizes, SettingsOnMissingElementsCostLinearInTheirNumber) {
  auto args = [](int settings) {
    std::vector<std::string> args{"run", "PSV_VAP", "--components", ComponentNames(10 * settings)};
    for (int k = 1; k <= settings; ++k) {
      args.push_back("--set");
      args.push_back("Y(D" + std::to_string(k) + ")=0.1");
    }
    return args;
  };
  const int small = 500, large = 4 * small;
  auto linear = [](const std::vector<driver_support::Result>& r) { return r[1].cpuSeconds / r[0].cpuSeconds < 8.0; };
  const std::vector<driver_support::Result> runs = CheapestRunsInTurns({args(small), args(large)}, 3, linear);
  for (const driver_support::Result& r : runs) {
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 11) << r.err.substr(0, 2000);
    EXPECT_EQ(r.err.rfind("tarvos: no such element: Y(D1); Y has the elements Y(C1), ", 0), 0u) << r.err.substr(0, 300);
  }
  EXPECT_TRUE(linear(runs)) << runs[0].cpuSeconds << " s for " << small << " settings, " << runs[1].cpuSeconds << " s for "
                            << large;
}

// A run that names missing elements costs linear in how many its settings ask for: a pipe of five
// nodes given n points. A cost that grew with the square of n (each of the n statements' work
// touching room that one statement over all n took) gives some 16 times as much for four times n.
TEST_F(Sizes, MissingElementsCostLinearInTheirNumber) {
  auto args = [](int n) {
    std::string points;
    for (int k = 1; k <= n; ++k) points += (k > 1 ? "," : "") + std::to_string(k);
    return std::vector<std::string>{"run", "PIPE_INT2", "--components", "A,B", "--set", "NPTS=5", "--set", "NPOINTS=" + points};
  };
  // What the points add to a run given five, which names a few; alone the ratio is 3 to 5.
  const int small = kSanitized ? 3000 : 5000, large = 4 * small;
  auto linear = [](const std::vector<driver_support::Result>& r) {
    return (r[2].cpuSeconds - r[0].cpuSeconds) / (r[1].cpuSeconds - r[0].cpuSeconds) < 8.0;
  };
  const std::vector<driver_support::Result> runs = CheapestRunsInTurns({args(5), args(small), args(large)}, 3, linear);
  for (const driver_support::Result& r : runs) EXPECT_EQ(r.status, 3) << r.err.substr(0, 300);
  const double none = runs[0].cpuSeconds, few = runs[1].cpuSeconds - none, many = runs[2].cpuSeconds - none;
  EXPECT_TRUE(linear(runs)) << few << " s for " << small << ", " << many << " s for " << large;
}

// The connections of a multiport, made by --connect or named in its set, cost the same each
// however many there are: eight times as many add about eight times as much, not sixty-four.
TEST_F(Sizes, AMultiportsConnectionsCostLinearInTheirNumber) {
  const ModelLibrary lib(TARVOS_LIBRARY);
  auto options = [&](bool byConnect, int n) {
    RunOptions o = Options(lib, "REACTORBASE2", {});
    std::string names;
    for (int k = 1; k <= n; ++k) {
      if (byConnect) o.connections.push_back("IN_F(S" + std::to_string(k) + ")");
      names += (k > 1 ? ",S" : "S") + std::to_string(k);
    }
    if (!byConnect) o.settings.push_back({"IN_F.ConnectionSet", names});
    return o;
  };
  // What the connections add to a run without them; the sanitizers' build, some ten times
  // slower, at a quarter of the sizes. Alone the ratio is 11 to 13 (the caches); a loaded machine
  // has been seen to add half as much again. A quadratic cost, some 64, still fails the bound.
  auto linear = [](const std::vector<double>& s) { return (s[2] - s[0]) / (s[1] - s[0]) < 32.0; };
  // The processor time each run takes, the least of three in turns.
  auto seconds = [&](const std::vector<RunOptions>& runs) {
    return driver_support::LeastSecondsInTurns(
        3, runs.size(),
        [&](std::size_t j) {
          const double start = CpuSeconds();
          HostRun host(lib.Create("REACTORBASE2"), runs[j]);
          host.Drive();
          const double spent = CpuSeconds() - start;
          EXPECT_EQ(host.Errors(), std::vector<std::string>{}) << j;
          return spent;
        },
        linear);
  };
  const int small = kSanitized ? 125 : 500, large = 8 * small;
  for (bool byConnect : {true, false}) {
    const std::vector<double> least = seconds({options(true, 0), options(byConnect, small), options(byConnect, large)});
    const double none = least[0], few = least[1] - none, many = least[2] - none;
    EXPECT_TRUE(linear(least)) << (byConnect ? "--connect" : "ConnectionSet") << ": " << few << " s for " << small
                               << ", " << many << " s for " << large;
  }
}

// Connections count with their ports' members: a multiport whose connection ports would hold
// too much is refused when its set is given the names, before a port is made. The refused run
// takes fewer blocks of the runtime's allocator than one that makes a thousand connections.
TEST_F(Sizes, AMultiportsConnectionsCountWithTheirPorts) {
  const ModelLibrary lib(TARVOS_LIBRARY);
  auto allocations = [&](int connections) {
    std::string names;
    for (int k = 1; k <= connections; ++k) names += (k > 1 ? ",S" : "S") + std::to_string(k);
    const long before = vq_alloc::Allocations();
    bool through = false;
    try {
      HostRun host(lib.Create("REACTORBASE2"), Options(lib, "REACTORBASE2", {{"IN_F.ConnectionSet", names}}));
      host.Drive();
      through = true;
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find("IN_F.ConnectionSet"), std::string::npos) << e.what();
      // The error shows the value's start, not the 690 KB of its names.
      EXPECT_LT(std::strlen(e.what()), 200u) << std::string(e.what()).substr(0, 300);
    } catch (const SizeRefused& e) {
      EXPECT_NE(std::string(e.what()).find("would hold more than 1000000"), std::string::npos) << e.what();
    }
    EXPECT_EQ(through, connections <= 1000) << connections << " connections";
    return vq_alloc::Allocations() - before;
  };
  const long made = allocations(1000), refused = allocations(100000);
  EXPECT_LT(refused, made) << refused << " blocks refused, " << made << " for 1000 connections";
}

// A multiport weighs a connection as its port holds once made, its arrays over the holder's
// components bound: so the weight grows with the list, and what it lets through is what is held.
TEST_F(Sizes, AConnectionWeighsWhatItsPortHoldsOnceMade) {
  const ModelLibrary lib(TARVOS_LIBRARY);
  long long weights[2] = {};
  const std::vector<std::string> lists[2] = {{"A", "B"}, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}};
  for (int k = 0; k < 2; ++k) {
    RunOptions o = Options(lib, "REACTORBASE2", {});
    o.components = lists[k];
    o.connections = {"IN_F(S1)", "IN_F(S2)", "IN_F(S3)"};
    HostRun host(lib.Create("REACTORBASE2"), o);
    host.Drive();
    auto* feeds = dynamic_cast<VQ_MULTIPORT_BaseType*>(host.Top().Child("IN_F"));
    ASSERT_NE(feeds, nullptr);
    weights[k] = feeds->ConnectionWeight();
    // Each connection is a name of the set and its port.
    EXPECT_EQ(feeds->Held(), 3 * (1 + weights[k])) << lists[k].size() << " components";
  }
  EXPECT_GT(weights[1], weights[0]);
}

// Connections past what their multiport may hold, made by --connect or named in its set, end the
// run at once with the rule's line, before a port is made; before, up to 48,000 of them were made
// and refused while their dimensions were bound (alone 1.2 s and 340 MB for 20,000, where an
// accepted run of 2,000 connections takes 0.3 s), or their refusal was dropped and a port was not found.
TEST_F(Sizes, ConnectionsPastTheRuleAreRefusedBeforeTheirPortsAreMade) {
  struct Case {
    int connections;
    bool byConnect;
  };
  auto args = [](const Case& c) {
    std::vector<std::string> out{"run", "REACTORBASE2", "--components", "A,B", "--json"};
    std::string names;
    for (int k = 1; k <= c.connections; ++k) {
      const std::string name = "S" + std::to_string(k);
      if (c.byConnect) out.insert(out.end(), {"--connect", "IN_F(" + name + ")"});
      names += (k > 1 ? "," : "") + name;
    }
    if (!c.byConnect) out.insert(out.end(), {"--set", "IN_F.ConnectionSet=" + names});
    return out;
  };
  Accepted made{args({2000, true})};
  for (const Case c : {Case{20000, true}, Case{22000, true}, Case{48000, true}, Case{20000, false}}) {
    const std::string label = std::to_string(c.connections) + (c.byConnect ? " by --connect" : " in the set");
    const driver_support::Result r = WeighedRefusal(args(c), made, 1, label + ": against 2000 connections made: ");
    EXPECT_EQ(r.status, 3) << label << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << label << r.err;
    EXPECT_NE(r.err.find(c.byConnect ? "tarvos: --connect IN_F" : "tarvos: cannot set IN_F.ConnectionSet to \"S1,S2,"),
              std::string::npos)
        << label << r.err;
    EXPECT_NE(r.err.find("IN_F would hold more than 1000000 members and elements with " +
                         std::to_string(c.connections) + " connections"),
              std::string::npos)
        << label << r.err;
    EXPECT_TRUE(r.out.empty()) << label;
    if (!kSanitized) {
      EXPECT_LT(r.peakKilobytes, 200L * 1024) << label;
    }
  }
}

// A user's value past a size rule is a refused size, exit status 3, and its line names the rule
// after the value; before, it was bad input with no reason.
TEST_F(Sizes, AUsersValuePastASizeRuleSaysWhichRule) {
  auto range = [](int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) text += (k > 1 ? "," : "") + std::to_string(k);
    return text;
  };
  struct Case {
    const char* container;
    std::string setting;
    const char* line;
  };
  const Case cases[] = {
      {"STRIPPER", "STAGES=" + range(5000),
       "tarvos: cannot set STAGES to \"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,...\" (23892 bytes): "
       "STRIPPER would hold more than 1000000 members and elements with set STAGES of 5000 members\n"},
      {"MKALORSTREAM", "ZONES=" + range(20000),
       "tarvos: cannot set ZONES to \"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,...\" (108893 bytes): "
       "MKALORSTREAM would hold more than 1000000 members and elements with set ZONES of 20000 members\n"},
  };
  for (const Case& c : cases) {
    const driver_support::Result r =
        driver_support::RunDriver({"--library", TARVOS_LIBRARY, "run", c.container, "--components", "A,B", "--set", c.setting});
    EXPECT_EQ(r.status, 3) << c.container << r.err;
    EXPECT_EQ(r.err, c.line) << c.container;
    EXPECT_TRUE(r.out.empty()) << c.container;
  }
}

// The document goes out as it is written, in both forms: the JSON run, its document five times the
// text's, peaks where the text run peaks (holding the document whole took its size on top).
TEST_F(Sizes, TheDocumentIsNotHeldWhole) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' memory is not measured";
  const std::string out = ::testing::TempDir() + "sizes_document_" + std::to_string(getpid());
  long peak[2] = {}, bytes[2] = {};
  for (int json : {0, 1}) {
    std::vector<std::string> args{"--library", TARVOS_LIBRARY, "run", "POWERLAW", "--components", "A,B", "--set", "NR=2000"};
    if (json) args.push_back("--json");
    const driver_support::Result r = driver_support::RunDriver(args, out);
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(stat(out.c_str(), &st), 0);
    peak[json] = r.peakKilobytes;
    bytes[json] = static_cast<long>(st.st_size) / 1024;
  }
  std::remove(out.c_str());
  ASSERT_GT(bytes[1], 4 * bytes[0]);
  EXPECT_LT(peak[1] - peak[0], bytes[1] / 4) << peak[0] << " KB as text, " << peak[1] << " KB as JSON of " << bytes[1] << " KB";
}

// A peak the tests read is the driver's own, however large the test's process has grown: a child
// it spawned (which shares its memory until exec) or forked (which copies it) once came out of
// exec holding the test's high-water mark, and a whole run of the binary read 207 MB for a run of
// 116. A tiny run measures as it did before this process grew by 512 MB, held while the driver
// runs, in the plain lot and in one of a closed pipe.
TEST_F(Sizes, APeakIsTheDriversOwnHoweverLargeTheTestsProcess) {
  const std::vector<std::string> tiny{"--help"};  // a few MB, with the sanitizers some tens
  driver_support::Lot closed;
  closed.closedPipe = true;
  const long alone = driver_support::RunDriver(tiny).peakKilobytes;
  ASSERT_GT(alone, 0);
  constexpr std::size_t kGrown = std::size_t{512} << 20;
  std::vector<char> held(kGrown, 1);  // every page touched
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  ASSERT_GT(self.ru_maxrss, static_cast<long>(kGrown / 1024));
  for (const driver_support::Lot& lot : {driver_support::Lot{}, closed}) {
    const driver_support::Result r = driver_support::RunDriver(tiny, "", lot);
    EXPECT_TRUE(lot.closedPipe ? r.signal == SIGPIPE : r.status == 0) << r.status << " " << r.signal << " " << r.err;
    EXPECT_LT(r.peakKilobytes, self.ru_maxrss / 8) << "closed pipe: " << lot.closedPipe;
    EXPECT_NEAR(r.peakKilobytes, alone, alone / 4 + 2048) << "closed pipe: " << lot.closedPipe;
  }
  EXPECT_EQ(held[kGrown / 2], 1);
}

// A near name costs what the line that shows it costs. The search reads a band of the edits table
// as wide as the edits there are: a name four times as long costs about four times as much, where
// the whole table cost sixteen times (2.4 s at 30,000 letters). And a name is sought only for a
// line the run shows: four times as many unknown members cost about four times as much.
TEST_F(Sizes, ANearNameCostsLinearInTheNamesLengthAndTheLinesShown) {
  // The processor time of each run, the cheapest of three in turns; four times the size costs some
  // four times as much.
  auto linear = [](double smaller, double larger) { return larger / smaller < 6.0; };
  auto least = [&](const std::vector<std::vector<std::string>>& runs, int status, const std::string& shows) {
    std::vector<double> seconds;
    auto holds = [&](const std::vector<driver_support::Result>& r) { return linear(r[0].cpuSeconds, r[1].cpuSeconds); };
    for (const driver_support::Result& r : CheapestRunsInTurns(runs, 3, holds)) {
      EXPECT_EQ(r.status, status) << r.err.substr(0, 300);
      EXPECT_NE(r.err.find(shows), std::string::npos) << r.err.substr(0, 300);  // the search was made
      seconds.push_back(r.cpuSeconds);
    }
    return seconds;
  };
  auto longName = [&](int n) {
    const std::string given = std::string(static_cast<std::size_t>(n - 1), 'B') + "C";
    return std::vector<std::string>{"run", "PSV_VAP", "--components", "A," + std::string(static_cast<std::size_t>(n), 'B'),
                                    "--set", "Y(" + given + ")=0.2", "--json"};
  };
  const int length = kSanitized ? 4000 : 10000;
  const std::vector<double> names = least({longName(length), longName(4 * length)}, 2, "; the nearest name is Y(BBBB");
  const double shorter = names[0], longer = names[1];
  EXPECT_TRUE(linear(shorter, longer)) << shorter << " s for " << length << " letters, " << longer << " s for four times";

  auto unknownMembers = [&](int n) {
    std::vector<std::string> args{"run", "STRIPPER", "--components", "A,B", "--set", "NSTAGE=5"};
    for (int k = 1; k <= n; ++k) args.insert(args.end(), {"--set", "STAGE(5).NOSUCH" + std::to_string(k) + "=1"});
    return args;
  };
  const int members = kSanitized ? 1000 : 5000;
  const std::vector<double> lines = least({unknownMembers(members), unknownMembers(4 * members)}, 2, " more errors not shown");
  const double fewer = lines[0], more = lines[1];
  EXPECT_TRUE(linear(fewer, more)) << fewer << " s for " << members << " unknown members, " << more << " s for four times";
}

// A name many edits from every other, which no bound on a pair's edits settles, costs what a line
// costs however long it is: a search works out a bounded share of the edits table, and past it takes
// a pair at the fewest edits found to do. Names drawn over two letters lie some 0.28 edits a letter
// apart, within the rule's third, and are offered; four times as long costs about as much, where a
// band as wide as the rule allows cost sixteen times (1 s at 20,000 letters, 27 s at 100,000).
TEST_F(Sizes, ANameManyEditsFromEveryOtherCostsWhatALineCosts) {
  auto drawn = [](std::size_t n, unsigned seed) {
    std::string name;
    for (; name.size() < n; seed = seed * 1103515245u + 12345u) name += (seed >> 16) % 2 ? 'B' : 'C';
    return name;
  };
  auto args = [&](std::size_t n) {
    return std::vector<std::string>{"run", "PSV_VAP", "--components", "A," + drawn(n, 1), "--set", "Y(" + drawn(n, 2) + ")=0.2",
                                    "--json"};
  };
  const std::size_t length = 20000;
  auto alike = [](const std::vector<driver_support::Result>& r) { return r[1].cpuSeconds / r[0].cpuSeconds < 6.0; };
  const std::vector<driver_support::Result> runs = CheapestRunsInTurns({args(length), args(4 * length)}, 3, alike);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(runs[k].status, 2) << runs[k].err.substr(0, 300);
    EXPECT_NE(runs[k].err.find("; the nearest name is Y(" + drawn(k ? 4 * length : length, 1).substr(0, 40)), std::string::npos) << k;
  }
  EXPECT_TRUE(alike(runs)) << runs[0].cpuSeconds << " s for " << length << " letters, " << runs[1].cpuSeconds
                           << " s for four times";
}

// A near name among far ones costs what the line costs: ten names of 10,000 letters, each a base
// with a sixth of its letters added or dropped, then one with five, and four names given each with
// five others, each a line. Narrow bands settle the near one and, bounded by it, the far ones: the
// run costs about what it costs given names as long that no bound lets near (digits). A search
// that read the far ones first by bands as wide as their own edits spent its share of the table on
// them for each line, cost 3.3 times as much and offered one of them, some 1,400 edits away.
TEST_F(Sizes, ANearNameAmongFarOnesCostsWhatTheLineCosts) {
  unsigned seed = 7;
  auto next = [&](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  std::string base;
  while (base.size() < 10000) base += static_cast<char>('A' + next(26));
  auto addedOrDropped = [&](std::string name, int edits) {
    for (; edits > 0; --edits) {
      if (next(2) == 0) name.erase(next(static_cast<unsigned>(name.size())), 1);
      else name.insert(next(static_cast<unsigned>(name.size()) + 1), 1, static_cast<char>('A' + next(26)));
    }
    return name;
  };
  std::string components;
  for (int k = 0; k < 10; ++k) components += addedOrDropped(base, 1666) + ",";
  const std::string near = addedOrDropped(base, 5);
  components += near;
  std::vector<std::string> sought{"run", "PSV_VAP", "--components", components}, far = sought;
  for (char digit : {'1', '2', '3', '4'}) {
    sought.insert(sought.end(), {"--set", "Y(" + addedOrDropped(base, 5) + ")=0.5"});
    far.insert(far.end(), {"--set", "Y(" + std::string(base.size(), digit) + ")=0.5"});
  }
  auto alike = [](const std::vector<driver_support::Result>& r) { return r[1].cpuSeconds / r[0].cpuSeconds < 2.0; };
  const std::vector<driver_support::Result> runs = CheapestRunsInTurns({far, sought}, 3, alike);
  const driver_support::Result &none = runs[0], &some = runs[1];
  EXPECT_EQ(some.status, 2) << some.err.substr(0, 300);
  std::size_t offered = 0;
  for (std::size_t at = 0; (at = some.err.find("; the nearest name is Y(" + near + ")\n", at)) != std::string::npos; ++at) ++offered;
  EXPECT_EQ(offered, 4u) << some.err.substr(0, 300);
  EXPECT_EQ(none.err.find("the nearest"), std::string::npos) << none.err.substr(0, 300);
  EXPECT_TRUE(alike(runs)) << some.cpuSeconds << " s with a near name, " << none.cpuSeconds << " s with none";
}

// What a failed run was given and no model read costs what it was given: past the lines a run
// shows, such names are counted, not made into lines. Given options or named lists of long names
// no model reads, it peaks about where it does given as many of long values, the names held once
// more than values are; each line made, three times over, took some four times the names' bytes
// (234 MB for 150,000 options, where the run without those lines took 170).
TEST_F(Sizes, NamesNoModelReadsCostWhatTheyAre) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' memory is not measured";
  constexpr int kNames = 1500;
  const std::string long1000(1000, 'X');
  for (const char* flag : {"--component-option=", "--component-list="}) {
    auto peak = [&](bool longNames) {
      std::vector<std::string> args{"run", "FRMECH", "--components", "A,B", "--component-option", "POLY_ATT=SFLOW,ZMOM"};
      for (int k = 0; k < kNames; ++k) {
        const std::string name = "N" + std::to_string(k);
        args.push_back(flag + (longNames ? name + long1000 + "=A" : name + "=A" + long1000));
      }
      const driver_support::Result r = CheapestRun(args, 1);
      EXPECT_EQ(r.status, 3) << flag << r.err.substr(0, 300);
      EXPECT_NE(r.err.find("no model of this run reads the component "), std::string::npos) << flag << r.err.substr(0, 300);
      return r.peakKilobytes;
    };
    const long names = peak(true), values = peak(false);
    const long bytes = kNames * static_cast<long>(long1000.size()) / 1024;
    EXPECT_LT(names - values, 2 * bytes) << flag << ": " << names << " KB of long names, " << values << " KB of long values";
  }
}

}  // namespace sizes_test
}  // namespace
