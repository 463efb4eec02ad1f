// Runs the driver as a user would, for the driver's tests: its exit status, stdout and stderr.
#pragma once
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace driver_support {

// Under the address sanitizer runs are slower and larger: sizes are smaller and memory is not measured.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

struct Result {
  int status;  // -1 when the driver did not exit (a signal)
  std::string out, err;
  double seconds = 0;      // wall time of the child
  long peakKilobytes = 0;  // its own peak resident memory, as the kernel counted it
  double cpuSeconds = 0;   // its processor time, user and system: what a loaded machine moves least
  int signal = 0;          // the signal that ended it, 0 when it exited
};

// What a test changes of the driver's lot, to see it fail as a user's machine would fail it: an
// address space it may not grow past, a stdout that is a pipe nobody reads.
struct Lot {
  rlim_t addressSpace = RLIM_INFINITY;  // bytes
  bool closedPipe = false;              // the pipe's reading end is closed before the driver starts
};

inline std::string Slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A driver started and not yet waited for: several may run at once.
struct Started {
  pid_t pid = 0;  // of the launcher; 0 when it could not be started
  std::string out, err, report;
  bool readOut = true;
  std::chrono::steady_clock::time_point start;
};

// Starts the driver with these arguments as they are, bytes and all, without a shell between;
// stdout goes to stdoutTo where one is given (and is then not read back), or to no reader at all
// in a lot with a closed pipe. The driver runs under a small launcher of the tests' own, which
// gives it the lot and measures it alone: the test's process is large, and a child it starts
// itself would count the test's peak memory as the driver's.
inline Started Start(const std::vector<std::string>& args, const std::string& stdoutTo = "", const Lot& lot = {}) {
  static int calls = 0;
  const std::string stem = ::testing::TempDir() + "tarvos_driver_" + std::to_string(getpid()) + "_" + std::to_string(++calls);
  Started s{0, stdoutTo.empty() ? stem + ".out" : stdoutTo, stem + ".err", stem + ".report", stdoutTo.empty() && !lot.closedPipe,
            std::chrono::steady_clock::now()};
  std::vector<std::string> all{TARVOS_MEASURE, s.report, std::to_string(lot.addressSpace), TARVOS_DRIVER};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeEnds[2] = {-1, -1};
  if (lot.closedPipe && pipe2(pipeEnds, O_CLOEXEC) != 0) return s;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (lot.closedPipe)
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, s.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, s.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (lot.closedPipe) close(pipeEnds[0]);
  if (posix_spawn(&s.pid, TARVOS_MEASURE, &actions, nullptr, argv.data(), environ) != 0) s.pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  if (lot.closedPipe) close(pipeEnds[1]);
  return s;
}

// Waits for a started driver: how it ended, as its launcher reports it, and what it printed.
inline Result Finish(const Started& s) {
  int launcher = -1;
  if (s.pid > 0) waitpid(s.pid, &launcher, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
  int raw = -1;
  long peak = 0;
  double user = 0, system = 0;
  std::istringstream report(Slurp(s.report));
  if (!(report >> raw >> peak >> user >> system)) {
    ADD_FAILURE() << "the driver was not measured: the launcher's status is " << launcher;
    raw = -1;
  }
  Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, s.readOut ? Slurp(s.out) : "", Slurp(s.err), seconds, peak,
           user + system, raw != -1 && WIFSIGNALED(raw) ? WTERMSIG(raw) : 0};
  if (s.readOut) std::remove(s.out.c_str());
  std::remove(s.err.c_str());
  std::remove(s.report.c_str());
  return r;
}

// Runs the driver and waits for it: its status, stdout and stderr, and its own time and peak.
inline Result RunDriver(const std::vector<std::string>& args, const std::string& stdoutTo = "", const Lot& lot = {}) {
  return Finish(Start(args, stdoutTo, lot));
}

// The weighings of costs so far, one more each call.
inline int Weighings() {
  static int weighed = 0;
  return ++weighed;
}

// How many turns more a check found past its bound is weighed, at most, before it fails.
inline constexpr int kMoreTurns = 2;

// Costs weighed against each other are measured in turns (A B C, A B C, ...), each the least of its
// turns: a load that comes and goes meets every one of them alike, and may make a run dearer, never
// cheaper. After `rounds` turns the least costs are held to `holds`, the check's bound: past it,
// they are weighed again, up to kMoreTurns turns more, before the check fails on them; a check that
// a fault fails fails every turn. What each cost shows in the test's record (--gtest_output=xml),
// to see the margins a check has.
template <class Cost>
std::vector<Cost> LeastInTurns(int rounds, std::size_t jobs, const std::function<Cost(std::size_t)>& job,
                               const std::function<double(const Cost&)>& seconds,
                               const std::function<bool(const std::vector<Cost>&)>& holds) {
  std::vector<Cost> least;
  rounds = std::max(rounds, 1);
  for (int round = 0; round < rounds || (round < rounds + kMoreTurns && !holds(least)); ++round)
    for (std::size_t j = 0; j < jobs; ++j) {
      Cost c = job(j);
      if (round == 0) least.push_back(std::move(c));
      else if (seconds(c) < seconds(least[j])) least[j] = std::move(c);
    }
  std::string shown;
  for (const Cost& c : least) shown += (shown.empty() ? "" : " ") + std::to_string(seconds(c));
  ::testing::Test::RecordProperty("least_seconds_" + std::to_string(Weighings()), shown);
  return least;
}
inline std::vector<double> LeastSecondsInTurns(int rounds, std::size_t jobs, const std::function<double(std::size_t)>& job,
                                               const std::function<bool(const std::vector<double>&)>& holds) {
  return LeastInTurns<double>(rounds, jobs, job, [](const double& s) { return s; }, holds);
}

// The cheapest run of the driver with each of these argument lists, by processor time, run in turns
// and held to the check's bound.
inline std::vector<Result> CheapestInTurns(const std::vector<std::vector<std::string>>& runs, int rounds,
                                           const std::function<bool(const std::vector<Result>&)>& holds,
                                           const std::string& stdoutTo = "") {
  return LeastInTurns<Result>(
      rounds, runs.size(), [&](std::size_t j) { return RunDriver(runs[j], stdoutTo); },
      [](const Result& r) { return r.cpuSeconds; }, holds);
}

// The cheapest of several runs of the driver with these arguments, by processor time: a cost that
// is no check alone, weighed by the check that holds it against another's.
inline Result Cheapest(const std::vector<std::string>& args, int runs, const std::string& stdoutTo = "") {
  Result least = RunDriver(args, stdoutTo);
  for (int run = 1; run < runs; ++run) {
    Result r = RunDriver(args, stdoutTo);
    if (r.cpuSeconds < least.cpuSeconds) least = std::move(r);
  }
  return least;
}

// The cores this process may run on, as its affinity gives them (taskset), not the machine's.
inline std::size_t UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
}

// Starts a job for each index below count and finishes each, in order, with at most limit of them
// started and not yet finished: what each finish gave, in the order of the indices.
template <class StartJob, class FinishJob>
auto InWindow(std::size_t count, std::size_t limit, StartJob start, FinishJob finish) {
  std::deque<decltype(start(std::size_t{0}))> running;
  std::vector<decltype(finish(running.front()))> out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (running.size() >= std::max<std::size_t>(limit, 1)) {
      out.push_back(finish(running.front()));
      running.pop_front();
    }
    running.push_back(start(i));
  }
  for (; !running.empty(); running.pop_front()) out.push_back(finish(running.front()));
  return out;
}

// Runs the driver once for each of these argument lists, many short runs such as the orders of one
// flag set, as many at once as the process has cores: a list of 150 is no burst of 150 processes
// on a small or shared machine. Each with its status, stdout and stderr, in the order given.
inline std::vector<Result> RunAll(const std::vector<std::vector<std::string>>& runs) {
  return InWindow(
      runs.size(), UsableCores(), [&](std::size_t i) { return Start(runs[i]); },
      [](const Started& s) { return Finish(s); });
}

}  // namespace driver_support
