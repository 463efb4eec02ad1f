#!/usr/bin/env bash
# Builds everything and runs the tests: a Release build in build/, or one other build, each in its
# own folder (the table below); with -R SUITE only the suites that match. The exit status is the
# tests'; the benchmarks have a command of their own, tools/bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build="" filter=()
usage="tools/test.sh [--sanitize | --clang | --debug | --lto] [-R SUITE]"
while [ $# -gt 0 ]; do
  case $1 in
    --sanitize | --clang | --debug | --lto)
      if [ -n "$build" ]; then
        echo "test.sh: $1 after $build: one build a run (usage: $usage)" >&2
        exit 2
      fi
      build=$1 ;;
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
# The builds: folder, name, CMake arguments. The clang build hides inline functions from the dynamic
# symbols, as maintainers build shared libraries, so that the library's exports are held in that form too.
case $build in
  "")         dir=build       name="Release"           args=(-DCMAKE_BUILD_TYPE=Release -DTARVOS_SANITIZE=OFF) ;;
  --sanitize) dir=build-asan  name="Debug, sanitizers" args=(-DCMAKE_BUILD_TYPE=Debug -DTARVOS_SANITIZE=ON) ;;
  --clang)    dir=build-clang name="Release, clang"    args=(-DCMAKE_BUILD_TYPE=Release -DTARVOS_SANITIZE=OFF -DCMAKE_CXX_COMPILER=clang++
                                                          -DCMAKE_CXX_FLAGS=-fvisibility-inlines-hidden) ;;
  --debug)    dir=build-debug name="Debug"             args=(-DCMAKE_BUILD_TYPE=Debug -DTARVOS_SANITIZE=OFF) ;;
  --lto)      dir=build-lto   name="Release, LTO"      args=(-DCMAKE_BUILD_TYPE=Release -DTARVOS_SANITIZE=OFF -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON) ;;
esac
jobs=$(nproc)
start=$(date +%s)
cmake -S . -B "$dir" "${args[@]}" >/dev/null
configured=$(date +%s)
echo "configure ($name): $((configured - start)) s"
cmake --build "$dir" -j "$jobs"
built=$(date +%s)
echo "build ($name): $((built - configured)) s"
# One test a suite (ctest lists them from the test binary), the longest suites in slices of their
# cases; gtest names each case in the output.
status=0
ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${filter[@]}" || status=$?
echo "tests ($name): $(( $(date +%s) - built )) s"
exit "$status"
