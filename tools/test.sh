#!/usr/bin/env bash
# Builds everything and runs the tests. With --sanitize: a Debug build under the address and
# undefined-behaviour sanitizers, in its own folder. The exit status is the tests'; the benchmarks
# have a command of their own, tools/bench.sh.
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
# One test a suite (ctest lists them from the test binary), the longest suites in slices of their
# cases; gtest names each case in the output.
status=0
ctest --test-dir "$dir" --output-on-failure -j "$jobs" || status=$?
echo "tests ($type): $(( $(date +%s) - built )) s"
exit "$status"
