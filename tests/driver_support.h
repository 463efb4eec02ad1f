// Runs the driver as a user would, for the driver's tests: its exit status, stdout and stderr.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace driver_support {

struct Result {
  int status;  // -1 when the driver did not exit (a signal)
  std::string out, err;
  double seconds = 0;      // wall time of the child
  long peakKilobytes = 0;  // its peak resident memory, as the kernel counted it
  double cpuSeconds = 0;   // its processor time, user and system: what a loaded machine moves least
  int signal = 0;          // the signal that ended it, 0 when it exited
};

// What a test changes of the driver's lot, to see it fail as a user's machine would fail it: an
// address space it may not grow past, a stdout that is a pipe nobody reads.
struct Lot {
  rlim_t addressSpace = RLIM_INFINITY;  // bytes
  bool closedPipe = false;              // the pipe's reading end is closed before the driver starts
  bool Default() const { return addressSpace == RLIM_INFINITY && !closedPipe; }
};

inline std::string Slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts the driver in a lot other than the default: the limit is set in the child between fork
// and exec, with the reset of SIGPIPE (which the test's process may ignore), as a shell's ulimit
// and pipe give them; only calls that are safe after a fork run there.
inline pid_t StartInLot(char** argv, const std::string& out, const std::string& err, const Lot& lot) {
  int pipeEnds[2] = {-1, -1};
  if (lot.closedPipe) {
    if (pipe(pipeEnds) != 0) return -1;
    close(pipeEnds[0]);
  }
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = lot.addressSpace;
  const pid_t pid = fork();
  if (pid == 0) {
    const int outFd = lot.closedPipe ? pipeEnds[1] : open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(126);
    close(outFd);
    close(errFd);
    struct sigaction pipeDefault{};
    pipeDefault.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &pipeDefault, nullptr);
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    execve(TARVOS_DRIVER, argv, environ);
    _exit(127);
  }
  if (lot.closedPipe) close(pipeEnds[1]);
  return pid;
}

// Runs the driver with these arguments as they are, bytes and all, without a shell between;
// stdout goes to stdoutTo where one is given (and is then not read back), or to no reader at all
// in a lot with a closed pipe.
inline Result RunDriver(const std::vector<std::string>& args, const std::string& stdoutTo = "", const Lot& lot = {}) {
  static int calls = 0;
  std::string stem = ::testing::TempDir() + "tarvos_driver_" + std::to_string(getpid()) + "_" + std::to_string(++calls);
  std::string out = stdoutTo.empty() ? stem + ".out" : stdoutTo, err = stem + ".err";
  std::vector<std::string> all{TARVOS_DRIVER};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  int raw = -1;
  rusage usage{};
  const auto start = std::chrono::steady_clock::now();
  if (!lot.Default()) {
    pid = StartInLot(argv.data(), out, err, lot);
    if (pid > 0) wait4(pid, &raw, 0, &usage);
  } else if (posix_spawn(&pid, TARVOS_DRIVER, &actions, nullptr, argv.data(), environ) == 0) {
    wait4(pid, &raw, 0, &usage);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  const auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, stdoutTo.empty() ? Slurp(out) : "", Slurp(err), seconds,
           usage.ru_maxrss, cpu(usage.ru_utime) + cpu(usage.ru_stime), raw != -1 && WIFSIGNALED(raw) ? WTERMSIG(raw) : 0};
  if (stdoutTo.empty()) std::remove(out.c_str());
  std::remove(err.c_str());
  return r;
}

// Runs the driver once for each of these argument lists, all at once: many short runs, such as
// the orders of one flag set. Each with its status, stdout and stderr, in the order given.
inline std::vector<Result> RunAll(const std::vector<std::vector<std::string>>& runs) {
  static int calls = 0;
  struct Child {
    pid_t pid = 0;
    std::string out, err;
  };
  std::vector<Child> children(runs.size());
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const std::string stem = ::testing::TempDir() + "tarvos_all_" + std::to_string(getpid()) + "_" + std::to_string(++calls);
    children[k].out = stem + ".out";
    children[k].err = stem + ".err";
    std::vector<std::string> all{TARVOS_DRIVER};
    all.insert(all.end(), runs[k].begin(), runs[k].end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, children[k].out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, children[k].err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&children[k].pid, TARVOS_DRIVER, &actions, nullptr, argv.data(), environ) != 0) children[k].pid = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  std::vector<Result> out;
  for (Child& c : children) {
    int raw = -1;
    if (c.pid) waitpid(c.pid, &raw, 0);
    out.push_back({c.pid && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(c.out), Slurp(c.err)});
    std::remove(c.out.c_str());
    std::remove(c.err.c_str());
  }
  return out;
}

}  // namespace driver_support
