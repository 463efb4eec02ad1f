// Runs one program for the driver's tests and reports how it ended, measured alone. A child that a
// large test process spawns or forks counts that process's peak memory as its own (the kernel keeps
// the old address space's high-water mark across exec); this launcher is small and static, so the
// peak of the child it forks is the child's. The child gets the address-space limit given and
// SIGPIPE at its default, as a shell's ulimit and pipe give them. The report, one line:
//   WAIT_STATUS PEAK_KB USER_SECONDS.MICROSECONDS SYSTEM_SECONDS.MICROSECONDS
//
// usage: tarvos_measure REPORT ADDRESS_SPACE_BYTES PROGRAM [ARG...]
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

constexpr int kCannotMeasure = 125;  // the launcher's own failure: no report written

int main(int argc, char** argv) {
  if (argc < 4) {
    dprintf(2, "usage: tarvos_measure REPORT ADDRESS_SPACE_BYTES PROGRAM [ARG...]\n");
    return kCannotMeasure;
  }
  // No limit asked leaves the one inherited, which may have a hard bound below the infinite.
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0) return kCannotMeasure;
  const rlim_t wanted = strtoull(argv[2], nullptr, 10);
  const bool limited = wanted != RLIM_INFINITY;
  limit.rlim_cur = wanted;
  struct sigaction pipeDefault{};
  pipeDefault.sa_handler = SIG_DFL;
  if (sigaction(SIGPIPE, &pipeDefault, nullptr) != 0) return kCannotMeasure;
  const pid_t pid = fork();
  if (pid < 0) return kCannotMeasure;
  if (pid == 0) {
    if (limited && setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    execv(argv[3], argv + 3);
    _exit(127);
  }
  int raw = 0;
  rusage usage{};
  if (wait4(pid, &raw, 0, &usage) != pid) return kCannotMeasure;
  const int report = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (report < 0) return kCannotMeasure;
  const int n = dprintf(report, "%d %ld %ld.%06ld %ld.%06ld\n", raw, usage.ru_maxrss, static_cast<long>(usage.ru_utime.tv_sec),
                        static_cast<long>(usage.ru_utime.tv_usec), static_cast<long>(usage.ru_stime.tv_sec),
                        static_cast<long>(usage.ru_stime.tv_usec));
  return n > 0 && close(report) == 0 ? 0 : kCannotMeasure;
}
