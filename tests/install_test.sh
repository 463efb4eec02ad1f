#!/usr/bin/env bash
# `cmake --install` puts the driver, the libraries it loads and the README, and nothing of the tests,
# under a prefix, and the driver runs from there as it runs in the build tree, with no library path set:
# the installed tree finds its own libraries wherever it is moved.
set -uo pipefail
build=$1 cmake=$2 bindir=$3 libdir=$4 built=$(realpath "$5") docdir=$6 readme=$7
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
"$cmake" --install "$build" --prefix "$tmp/installed" >"$tmp/log" 2>&1 || {
  cat "$tmp/log"
  fail "cmake --install $build --prefix $tmp/installed"
}
mv "$tmp/installed" "$tmp/moved"
dir=$tmp/moved
expected=$(printf '%s\n' "$bindir/tarvos" "$libdir/libCorvane340_1.so" "$libdir/libKelbrin340_1.so" \
  "$libdir/libKelbrinProcs.so" "$libdir/libTarvos340_1.so" "$libdir/libzqlexp.so" "$docdir/README.md" | sort)
installed=$(cd "$dir" 2>/dev/null && find . -type f -printf '%P\n' | sort)
[ "$installed" = "$expected" ] || fail "installed files:"$'\n'"$installed"$'\n'"expected:"$'\n'"$expected"
unset LD_LIBRARY_PATH
runtime=$(ldd "$dir/$bindir/tarvos" | awk '$1 == "libzqlexp.so" { print $3 }')
[ -n "$runtime" ] && [ "$(realpath "$runtime")" = "$(realpath "$dir/$libdir/libzqlexp.so")" ] ||
  fail "the installed driver does not find its runtime in $dir/$libdir: $(ldd "$dir/$bindir/tarvos")"
# A symbolic link to the installed driver in a folder of its own, as a user puts one in ~/bin.
mkdir "$tmp/links" && ln -s "$dir/$bindir/tarvos" "$tmp/links/tarvos" || fail "ln -s $dir/$bindir/tarvos $tmp/links/tarvos"
# Each command from elsewhere than either tree, by the installed driver's path, by its bare name
# on PATH, and by the link's path and bare name, against the build tree's driver: the same status
# and the same bytes.
cd "$tmp" || exit 1
same() {
  local how=$1
  shift
  "$built" "$@" >"$tmp/want.out" 2>"$tmp/want.err"
  local want=$?
  case $how in
    path) "$dir/$bindir/tarvos" "$@" ;;
    name) PATH="$dir/$bindir:$PATH" tarvos "$@" ;;
    link) "$tmp/links/tarvos" "$@" ;;
    linkname) PATH="$tmp/links:$PATH" tarvos "$@" ;;
  esac >"$tmp/got.out" 2>"$tmp/got.err"
  local got=$?
  if [ "$got" != "$want" ] || ! cmp -s "$tmp/got.out" "$tmp/want.out" || ! cmp -s "$tmp/got.err" "$tmp/want.err"; then
    fail "tarvos $* ($how): status $got, $(wc -c <"$tmp/got.out") bytes, stderr \"$(head -c 300 "$tmp/got.err")\";" \
      "the build tree's: status $want, $(wc -c <"$tmp/want.out") bytes"
  fi
}
for how in path name link linkname; do
  same "$how" run PSV_SIMPLE
  same "$how" list
done
same path run PSV_SIMPLE --json
cmp -s "$dir/$docdir/README.md" "$readme" || fail "the installed $docdir/README.md is not the sources' README.md"
# Both helps point to the README, and the installed driver's say where it was installed; the build
# tree's driver has none beside it.
for help in --help "run --help"; do
  # shellcheck disable=SC2086 # the words of each help
  "$tmp/links/tarvos" $help | grep -qxF "It is installed as $(realpath "$dir/$docdir")/README.md." ||
    fail "the installed driver's tarvos $help does not name $dir/$docdir/README.md: $("$tmp/links/tarvos" $help | tail -3)"
  # shellcheck disable=SC2086
  ! "$built" $help | grep -q "It is installed as" || fail "the build tree's tarvos $help names an installed README"
done
# The library the driver loads is the installed one, named by its real path, however started.
for driver in "$dir/$bindir/tarvos" "$tmp/links/tarvos"; do
  [ "$("$driver" --version | tail -1)" = "Tarvos340_1 34, 0, 0, 106 ($(realpath "$dir/$libdir/libTarvos340_1.so"))" ] ||
    fail "$driver loads another library: $("$driver" --version)"
done
# Where the library cannot be loaded, the driver says each place it looked and how to name another;
# a library the user names is the one place, and the line says no more than why.
mv "$dir/$libdir/libTarvos340_1.so" "$tmp/aside.so"
"$tmp/links/tarvos" list >"$tmp/got.out" 2>"$tmp/got.err"
status=$?
beside=$(realpath "$dir/$bindir")/libTarvos340_1.so installed=$(realpath "$dir/$libdir")/libTarvos340_1.so
want="tarvos: cannot load libTarvos340_1.so: it is at neither $beside nor $installed (--library PATH names the model library to load)"
[ "$status" = 2 ] && [ ! -s "$tmp/got.out" ] && [ "$(cat "$tmp/got.err")" = "$want" ] ||
  fail "without its library the linked driver exits $status: $(cat "$tmp/got.err")"
"$tmp/links/tarvos" --library "$dir/$libdir/libTarvos340_1.so" list >"$tmp/got.out" 2>"$tmp/got.err"
status=$?
[ "$status" = 2 ] && [ ! -s "$tmp/got.out" ] && grep -q "^tarvos: cannot load $dir/$libdir/libTarvos340_1.so: " "$tmp/got.err" &&
  ! grep -q -- "--library PATH" "$tmp/got.err" ||
  fail "without the library --library names the linked driver exits $status: $(cat "$tmp/got.err")"
exit "$failed"
