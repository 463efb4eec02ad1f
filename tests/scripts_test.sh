#!/usr/bin/env bash
# The project's scripts refuse an argument they do not take, with one line and exit status 2,
# before they configure or build anything (so a mistyped flag never runs the wrong build).
set -uo pipefail
root=$1
failed=0
check() {
  local expect=$1 out err status
  shift
  out=$(bash "$@" 2>/tmp/scripts_test.$$) && status=0 || status=$?
  err=$(cat /tmp/scripts_test.$$)
  if [ "$status" != 2 ] || [ -n "$out" ] || [ "$(wc -l <<<"$err")" != 1 ] || [[ "$err" != *"$expect"* ]]; then
    echo "FAILED: $* gave status $status, stdout \"$out\", stderr \"$err\"; expected status 2 and one line with \"$expect\""
    failed=1
  fi
}
check 'unknown argument "--sanitise"' "$root/tools/test.sh" --sanitise
check 'unknown argument "Sizes"' "$root/tools/test.sh" Sizes
check '-R takes the suites to run' "$root/tools/test.sh" --sanitize -R
check 'unknown argument "--clan"' "$root/tools/test.sh" --clan
check '--lto after --clang: one build a run' "$root/tools/test.sh" --clang --lto
check 'unknown argument "--shrt"' "$root/tools/bench.sh" --benchmark_filter=X --shrt
check 'unknown argument "-j4"' "$root/tools/bench.sh" -j4
rm -f /tmp/scripts_test.$$
exit "$failed"
