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
cmake --build "$dir" -j "$jobs"
built=$(date +%s)
echo "build ($type, sanitizers $sanitize): $((built - start)) s"
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
echo "tests ($type): $(( $(date +%s) - built )) s"
# The equation path's cost, once and briefly, where the timings mean something.
if [ "$sanitize" = OFF ]; then
  benched=$(date +%s)
  "$dir/bin/bench_equations" --benchmark_min_time=0.01
  "$dir/bin/bench_column" --benchmark_min_time=0.5
  echo "benchmark ($type): $(( $(date +%s) - benched )) s"
fi
