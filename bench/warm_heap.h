// How the benchmarks hold the machine still.
//
// The heap of a long-running host: memory a container's life gives back stays with the process,
// so the next life reuses it instead of paying the kernel's first touch of every page again
// (about 10 us a page on a virtual machine, more than the equations themselves). Without this,
// glibc returns the top of the heap and large blocks to the system at every free, and which row
// of a benchmark pays for it depends on the order the rows run in.
#pragma once
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace warm_heap {

inline void Keep() {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// Holds the benchmark's thread on the core it runs on: on a virtual machine the scheduler moves a
// busy thread between cores often, and each move leaves the caches behind, which adds a third to
// the cost of a token and makes it vary from run to run by as much.
inline void StayOnOneCore() {
  const int cpu = sched_getcpu();
  if (cpu < 0) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu, &one);
  sched_setaffinity(0, sizeof one, &one);
}

// Lives a row's life unmeasured at least `lives` times and for at least `seconds`, so that the
// row times a heap already in use, not the first touch of the process's memory: a column of 100
// stages needs two or three lives before its pages are all the heap's own.
template <class Life>
void WarmUp(Life&& life, int lives, double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  for (int k = 0; k < lives || Clock::now() < until; ++k) life();
}

// The least of a row's repetitions, beside the median: what the row costs when the machine gives
// it the core whole. A shared virtual machine runs at up to half speed for seconds or minutes while
// its neighbours are busy, which no repetition count keeps out of a median.
inline double Least(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

}  // namespace warm_heap
