#!/usr/bin/env bash
# The README's conformance unit for a new family compiles as it is written, against the rows'
# header, with the project's warnings as errors: its code block is read from README.md itself.
set -uo pipefail
root=$1 cxx=$2
unit=$(mktemp --suffix=.cpp)
trap 'rm -f "$unit"' EXIT
# The block after the line that ends "a new family's unit is": its lines indented past the list's,
# up to the first line indented less.
awk '/a new family.s unit is$/ { found = 1; next }
     found && /^ *$/ { if (started) print ""; next }
     found && /^       / { started = 1; print substr($0, 8); next }
     found && started { exit }' "$root/README.md" >"$unit"
if ! grep -q 'const Rows kRows' "$unit"; then
  echo "FAILED: no conformance unit read from $root/README.md"
  exit 1
fi
"$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I"$root/tests" "$unit" || {
  echo "FAILED: the README's conformance unit does not compile:"
  cat "$unit"
  exit 1
}
