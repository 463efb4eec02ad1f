#!/usr/bin/env bash
# Writes the README's worked example of a container with an array, its header and its source, as
# README.md gives them, into OUTDIR: the fixture library compiles them and the tests run the
# container, so that the example cannot rot. A block is the one after the line that ends with the
# file's name in backquotes and a colon, its lines indented four columns.
set -euo pipefail
readme=$1 outdir=$2
mkdir -p "$outdir"
for file in tanks.h tanks.cpp; do
  awk -v marker="\`models/example/$file\`:" '
    !found { if (length($0) >= length(marker) && substr($0, length($0) - length(marker) + 1) == marker) found = 1; next }
    /^ *$/ { if (started) blank = blank "\n"; next }
    /^    / { started = 1; printf "%s%s\n", blank, substr($0, 5); blank = ""; next }
    { exit }' "$readme" >"$outdir/$file"
  if [ ! -s "$outdir/$file" ]; then
    echo "$readme: no block after \`models/example/$file\`:" >&2
    exit 1
  fi
done
