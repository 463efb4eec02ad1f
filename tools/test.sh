#!/usr/bin/env bash
# Builds everything and runs the tests. With --sanitize: a Debug build under the address and
# undefined-behaviour sanitizers, in its own folder; with -R SUITE only the suites that match. The exit status is the tests'; the benchmarks
# have a command of their own, tools/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build type=Release sanitize=OFF filter=()
usage="tools/test.sh [--sanitize] [-R SUITE]"
while [ $# -gt 0 ]; do
  case $1 in
    --sanitize) dir=build-asan type=Debug sanitize=ON ;;
    -R)
      if [ $# -lt 2 ]; then
        echo "test.sh: -R takes the suites to run, a ctest pattern such as Sizes (usage: $usage)" >&2
        exit 2
      fi
      filter=(-R "$2")
      shift ;;
    *)
      echo "test.sh: unknown argument \"$1\" (usage: $usage)" >&2
      exit 2 ;;
  esac
  shift
done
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
ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${filter[@]}" || status=$?
echo "tests ($type): $(( $(date +%s) - built )) s"
exit "$status"
