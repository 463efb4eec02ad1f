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
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace warm_heap {

inline void Keep() {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// Holds the benchmark's thread on the fastest core it may run on, and says which. The cores of a
// virtual machine are not alike: on this project's CI machine, at one moment, a container's life
// took 1.6 times as long on five of its eight cores as on the other three, the same on every
// try (the host's other load shares their caches), and a process stays on the core it starts
// on, so a whole run was fast or slow by where it began. Each allowed core lives `probe` a few
// times; the thread stays on the one with the least time. The choice is printed on stderr.
template <class Probe>
int StayOnFastestCore(Probe&& probe, int lives = 5) {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
  auto pin = [](int cpu) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
  };
  int best = -1;
  double bestSeconds = 0, worstSeconds = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed) || !pin(cpu)) continue;
    probe();  // the caches of this core, not of the last one
    double least = 0;
    for (int k = 0; k < lives; ++k) {
      const auto t0 = std::chrono::steady_clock::now();
      probe();
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (k == 0 || s < least) least = s;
    }
    if (best < 0 || least < bestSeconds) {
      best = cpu;
      bestSeconds = least;
    }
    worstSeconds = std::max(worstSeconds, least);
  }
  if (best < 0 || !pin(best)) {
    sched_setaffinity(0, sizeof allowed, &allowed);
    return -1;
  }
  std::fprintf(stderr, "core %d: a probe life %.1f us there, %.1f us on the slowest core allowed\n", best,
               bestSeconds * 1e6, worstSeconds * 1e6);
  return best;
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

// The heap that a stretch of work keeps, to the byte of malloc's chunks. A block freed into
// malloc's per-thread cache still counts as in use, and a request that the cache serves adds
// nothing, so the heap in use alone misreads small work by kilobytes either way, after whatever
// ran before. The cache is drained when the work starts and again when it is measured; the blocks
// that drain it are held, and not counted.
class HeapKept {
 public:
  HeapKept() {
    m_before.reserve(kBins * kPerBin);
    m_after.reserve(kBins * kPerBin);
    Drain(m_before);
    m_start = InUse();
  }
  ~HeapKept() {
    for (void* b : m_before) std::free(b);
    for (void* b : m_after) std::free(b);
  }
  HeapKept(const HeapKept&) = delete;
  HeapKept& operator=(const HeapKept&) = delete;

  // What the work since the start keeps in use; once.
  long Bytes() {
    Drain(m_after);
    long drained = 0;
    for (void* b : m_after) drained += static_cast<long>(malloc_usable_size(b) + sizeof(std::size_t));
    return InUse() - drained - m_start;
  }

 private:
  static constexpr std::size_t kBins = 64;  // the cache's chunk sizes, 32 to 1040 bytes
  static constexpr int kPerBin = 7;         // the most chunks it keeps of one size
  static long InUse() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<long>(m.uordblks + m.hblkhd);
  }
  static void Drain(std::vector<void*>& held) {
    for (std::size_t chunk = 32; chunk < 32 + 16 * kBins; chunk += 16)
      for (int k = 0; k < kPerBin; ++k) held.push_back(std::malloc(chunk - sizeof(std::size_t)));
  }
  std::vector<void*> m_before, m_after;
  long m_start = 0;
};

// The least of a row's repetitions, beside the median: what the row costs when the machine gives
// it the core whole. Even the fastest core of a shared virtual machine slows for a while when its
// neighbours are busy, which no repetition count keeps out of a median.
inline double Least(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

}  // namespace warm_heap
