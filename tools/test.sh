#!/usr/bin/env bash
# Builds everything and runs the tests. With --sanitize: a Debug build under the address and
# undefined-behaviour sanitizers, in its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build type=Release sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan type=Debug sanitize=ON
fi
jobs=$(nproc)
start=$(date +%s)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" -DTARVOS_SANITIZE="$sanitize" >/dev/null
configured=$(date +%s)
echo "configure ($type): $((configured - start)) s"
cmake --build "$dir" -j "$jobs"
built=$(date +%s)
echo "build ($type, sanitizers $sanitize): $((built - configured)) s"
# One test a suite (ctest lists them from the test binary); gtest names each case in the output.
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
echo "tests ($type): $(( $(date +%s) - built )) s"
# The equation path's cost, where the timings mean something. Every row runs five times, the
# rows in a random order across the run, and the table gives the median and the least of each
# row's five: even the fastest core of a shared virtual machine (the benchmarks choose it) runs
# slower for a while now and then, and the repetitions spread over the run keep such a spell to a
# few of a row's figures.
table() {
  local out
  out=$("$@" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_display_aggregates_only=true)
  grep -v 'manual_time_' <<<"$out"
  grep -E 'manual_time_(median|min) ' <<<"$out" | sort -t/ -k1,1 -k2,2n -k3,3
}
if [ "$sanitize" = OFF ]; then
  benched=$(date +%s)
  table "$dir/bin/bench_equations" --benchmark_min_time=0.005
  table "$dir/bin/bench_column" --benchmark_min_time=0.3
  echo "benchmark ($type): $(( $(date +%s) - benched )) s"
fi
