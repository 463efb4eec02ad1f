// The bare limit the benchmarks hold the equation path against: the same number of 16-byte token
// records written into a preallocated vector.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bare16 {

struct Record16 {
  unsigned char kind;
  int i;
  union {
    double x;
    const void* p;
  };
};
static_assert(sizeof(Record16) == 16);

// The bare write: `tokens` records into a preallocated buffer, repeated for enough passes that
// the clock's own cost vanishes. Returns the time of all passes and the records they wrote.
struct BareWrite {
  double seconds;
  double records;
};

inline BareWrite WriteBare(long tokens) {
  using Clock = std::chrono::steady_clock;
  static std::vector<Record16> buffer;
  buffer.resize(static_cast<std::size_t>(tokens));
  const long passes = std::max(1L, 200000 / std::max(tokens, 1L));
  benchmark::DoNotOptimize(buffer.data());
  Clock::time_point t0 = Clock::now();
  for (long pass = 0; pass < passes; ++pass) {
    Record16* out = buffer.data();
    for (long k = 0; k < tokens; ++k) {
      out[k].kind = static_cast<unsigned char>(k & 7);
      out[k].i = static_cast<int>(k);
      out[k].x = static_cast<double>(pass);
    }
    benchmark::ClobberMemory();
  }
  return {std::chrono::duration<double>(Clock::now() - t0).count(), static_cast<double>(passes * std::max(tokens, 1L))};
}

// The bare write's time a token.
inline double SecondsPerToken(long tokens) {
  const BareWrite w = WriteBare(tokens);
  return w.seconds / w.records;
}

}  // namespace bare16
