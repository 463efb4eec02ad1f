// Runs the driver as a user would, for the driver's tests: its exit status, stdout and stderr.
#pragma once
#include <fcntl.h>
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
};

inline std::string Slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the driver with these arguments as they are, bytes and all, without a shell between;
// stdout goes to stdoutTo where one is given (and is then not read back).
inline Result RunDriver(const std::vector<std::string>& args, const std::string& stdoutTo = "") {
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
  if (posix_spawn(&pid, TARVOS_DRIVER, &actions, nullptr, argv.data(), environ) == 0) wait4(pid, &raw, 0, &usage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  const auto cpu = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  Result r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, stdoutTo.empty() ? Slurp(out) : "", Slurp(err), seconds,
           usage.ru_maxrss, cpu(usage.ru_utime) + cpu(usage.ru_stime)};
  if (stdoutTo.empty()) std::remove(out.c_str());
  std::remove(err.c_str());
  return r;
}

}  // namespace driver_support
