#!/usr/bin/env bash
# The deb-src entry that the Qt-building scripts add is taken from the
# machine's own apt sources: a table of small source folders, each read as
# apt reads /etc/apt (sources.list first, then the others in name order),
# against the entry expected; an empty expectation means none serves
# bookworm main and the lookup must fail.
set -uo pipefail
export LC_ALL=C
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../scripts/lib/deb-src.sh
source "$here/../scripts/lib/deb-src.sh"
fail=0
for case in one-line deb822 deb822-later-file none; do
  dir="$here/apt-sources/$case"
  files=()
  [[ -f "$dir/sources.list" ]] && files+=("$dir/sources.list")
  for f in "$dir"/*; do
    [[ "$f" =~ \.(list|sources)$ && "$f" != "$dir/sources.list" ]] && files+=("$f")
  done
  got=$(deb_src_for_bookworm_main "${files[@]}")
  status=$?
  expected=$(cat "$dir/expected")
  if [[ -z "$expected" && $status -eq 0 ]]; then
    echo "FAIL: $case: found a source where none serves bookworm main:"; echo "$got"; fail=1
  elif [[ -n "$expected" && $status -ne 0 ]]; then
    echo "FAIL: $case: found no source (status $status), expected:"; echo "$expected"; fail=1
  elif [[ "$got" != "$expected" ]]; then
    echo "FAIL: $case: the deb-src entry differs"; diff <(echo "$expected") <(echo "$got"); fail=1
  fi
done
[[ $fail -eq 0 ]] && echo "apt sources: every case gives the expected deb-src entry"
exit $fail
