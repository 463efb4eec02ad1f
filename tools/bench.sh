#!/usr/bin/env bash
# Builds the benchmarks (Release, in build/) and prints their tables: every row five times, the rows
# in a random order across the run, each row's median and least of the five. Options after the
# defaults go to both benchmarks and win over them: --benchmark_filter=REGEX,
# --benchmark_repetitions=N. With --short (CI's check that every row still runs, no timing
# asserted): every row once, one life a row. A row that reports an error fails the command; an
# argument of neither kind is refused before anything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
short=0 options=()
for a in "$@"; do
  case $a in
    --short) short=1 ;;
    --benchmark_*) options+=("$a") ;;
    *)
      echo "bench.sh: unknown argument \"$a\" (takes --short and the benchmarks' own --benchmark_NAME=VALUE options)" >&2
      exit 2 ;;
  esac
done
set -- ${options[@]+"${options[@]}"}
start=$(date +%s)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target bench_equations bench_column
built=$(date +%s)
echo "build (benchmarks): $((built - start)) s"
# The five repetitions spread over the run keep a spell of a slower core (a shared virtual
# machine's fastest core slows now and then; the benchmarks choose that core) to a few of a row's
# figures. A minimum time of zero stops a row after its first iteration, which lives one life.
status=0
table() {
  local bin=$1 min_time=$2 out code=0
  shift 2
  if [ "$short" = 1 ]; then
    set -- --benchmark_repetitions=1 --benchmark_min_time=0 "$@"
  else
    set -- --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
      --benchmark_display_aggregates_only=true --benchmark_min_time="$min_time" "$@"
  fi
  out=$("$bin" "$@") || code=$?
  grep -v 'manual_time_' <<<"$out" || true
  grep -E 'manual_time_(median|min) ' <<<"$out" | sort -t/ -k1,1 -k2,2n -k3,3 || true
  # Google Benchmark exits 0 after a row that gave up with an error.
  if grep -q 'ERROR OCCURRED' <<<"$out"; then
    echo "bench: $(basename "$bin"): a row reported an error" >&2
    code=1
  fi
  [ "$code" = 0 ] || status=1
}
table build/bin/bench_equations 0.005 "$@"
table build/bin/bench_column 0.3 "$@"
echo "benchmarks: $(( $(date +%s) - built )) s"
exit "$status"
