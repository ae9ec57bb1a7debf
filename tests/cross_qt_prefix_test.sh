#!/usr/bin/env bash
# A build folder configured against one cross-built Qt, asked for another
# through the environment: configure must refuse, naming both, instead of
# building against the Qt it found first. Fake Qt prefixes (a folder with the
# marker file) and a project of a few lines that asks for one; no compiler.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/qt-a/lib" "$work/qt-b/lib" "$work/project"
touch "$work/qt-a/lib/marker" "$work/qt-b/lib/marker"
cat >"$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.21)
project(cross_qt_prefix NONE)
include("$here/cmake/find-cross-qt.cmake")
find_cross_qt(FAKE_QT_PREFIX fake-qt lib/marker "Fake Qt" "a fake Qt" build-fake-qt.sh)
message(STATUS "Qt prefix: \${FAKE_QT_PREFIX}")
CMAKE
configure() { # PREFIX_IN_ENVIRONMENT (empty: unset) [CMAKE ARGS]
  local prefix="$1"; shift
  if [[ -n "$prefix" ]]; then
    FAKE_QT_PREFIX="$prefix" cmake -S "$work/project" -B "$work/build" "$@" 2>&1
  else
    env -u FAKE_QT_PREFIX cmake -S "$work/project" -B "$work/build" "$@" 2>&1
  fi
}
fail=0
expect() { # CASE WANTED_STATUS(ok|refused) PATTERN OUTPUT STATUS
  local verdict=ok; [[ $5 -ne 0 ]] && verdict=refused
  if [[ "$verdict" != "$2" ]] || ! grep -q -- "$3" <<<"$4"; then
    echo "FAIL: $1: expected $2 with '$3', got $verdict:"; echo "$4"; fail=1
  fi
}
out=$(configure "$work/qt-a"); expect "first configure, Qt A from the environment" ok "Qt prefix: $work/qt-a" "$out" $?
out=$(configure "$work/qt-a"); expect "again with the same Qt" ok "Qt prefix: $work/qt-a" "$out" $?
out=$(configure "$work/qt-a/"); expect "the same Qt spelt with a slash" ok "Qt prefix: $work/qt-a" "$out" $?
out=$(configure ""); expect "no environment: the cached Qt" ok "Qt prefix: $work/qt-a" "$out" $?
out=$(configure "$work/qt-b"); expect "Qt B from the environment" refused "$work/qt-b" "$out" $?
grep -q -- "$work/qt-a" <<<"$out" || { echo "FAIL: the refusal does not name the Qt the folder was made with:"; echo "$out"; fail=1; }
out=$(configure "$work/qt-b" --fresh); expect "Qt B, configured afresh" ok "Qt prefix: $work/qt-b" "$out" $?
exit $fail
