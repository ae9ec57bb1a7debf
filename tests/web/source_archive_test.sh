#!/usr/bin/env bash
# The site's source archive holds exactly the sources the site was built
# from, and they build. First the archive maker on a scratch clone: a file
# the build uses but git does not track is in it, a tracked file deleted and
# an ignored file are not, an uncommitted change is; it is remade when a
# source changes and left alone when none did. Then the site's own archive
# against the work tree, file for file and byte for byte; then the program
# built from that archive alone, in a folder of its own.
#   source_archive_test.sh SOURCE_DIR SITE_ARCHIVE ARCHIVE_MAKER WORK_DIR
set -uo pipefail
source_dir="$1" site_archive="$2" maker="$3" work="$4"
fail=0
failed() { echo "FAIL: $*"; fail=1; }
rm -rf "$work"
mkdir -p "$work"

# The files of an archive, without its top folder, one a line, sorted.
listing() { tar tzf "$1" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort; }
# The files a work tree holds as sources, one a line, sorted.
sources() {
  git -C "$1" ls-files --cached --others --exclude-standard --deduplicate |
    while IFS= read -r f; do [[ -f "$1/$f" ]] && echo "$f"; done | LC_ALL=C sort
}
make_archive() { cmake -DSOURCE_DIR="$1" -DARCHIVE="$2" -DPREFIX=cartouchery/ -DGIT=git -P "$maker" >/dev/null; }
in_archive() { tar xzOf "$1" "cartouchery/$2" 2>/dev/null; }

# The archive maker on a scratch clone.
clone="$work/clone"
git clone -q --shared "$source_dir" "$clone"
git -C "$clone" rm -q --cached app/help.cpp
git -C "$clone" -c user.name=test -c user.email=test@localhost commit -qm "help.cpp untracked"
echo "// changed" >>"$clone/app/main.cpp"
rm "$clone/README.md"
mkdir -p "$clone/build" && echo junk >"$clone/build/junk.o"
archive="$work/scratch/source.tar.gz"
mkdir -p "$work/scratch"
make_archive "$clone" "$archive" || failed "the archive maker ended with an error"
diff <(sources "$clone") <(listing "$archive") >"$work/diff" ||
  failed "the scratch archive's files differ from the clone's sources (< only in the clone, > only in the archive):
$(cat "$work/diff")"
listing "$archive" | grep -qx app/help.cpp || failed "the untracked app/help.cpp is missing from the archive"
listing "$archive" | grep -qx README.md && failed "the deleted README.md is in the archive"
listing "$archive" | grep -q '^build/' && failed "the ignored build/junk.o is in the archive"
in_archive "$archive" app/main.cpp | cmp -s - "$clone/app/main.cpp" ||
  failed "app/main.cpp in the archive is not the work tree's, with its uncommitted change"
before=$(stat -c %y "$archive")
make_archive "$clone" "$archive"
[[ $(stat -c %y "$archive") == "$before" ]] || failed "the archive was rewritten though no source changed"
echo "// changed" >>"$clone/app/help.cpp"
make_archive "$clone" "$archive"
in_archive "$archive" app/help.cpp | cmp -s - "$clone/app/help.cpp" ||
  failed "a change to the untracked app/help.cpp did not remake the archive"

# The site's archive is the work tree.
diff <(sources "$source_dir") <(listing "$site_archive") >"$work/diff" ||
  failed "the site's archive differs from the sources (< only in the sources, > only in the archive):
$(cat "$work/diff")"
tree="$work/unpacked"
mkdir -p "$tree"
tar xzf "$site_archive" -C "$tree"
tree=$(echo "$tree"/*)
while IFS= read -r f; do
  [[ -f "$tree/$f" ]] && ! cmp -s "$tree/$f" "$source_dir/$f" && failed "$f in the site's archive differs from the work tree's"
done < <(sources "$source_dir")

# The program from the archive alone. The build folder sits as the release
# preset's does, so that a compiler cache finds what it has seen.
build="$tree/build/release"
if ! cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
       -DCARTOUCHERY_TESTS=OFF -DCARTOUCHERY_BENCHMARKS=OFF >"$work/configure.log" 2>&1; then
  failed "the archive does not configure:
$(tail -20 "$work/configure.log")"
elif ! CCACHE_NOHASHDIR=1 cmake --build "$build" --target cartouchery >"$work/build.log" 2>&1; then
  failed "the program does not build from the archive:
$(grep -m5 -B2 -A5 -E 'error|Error' "$work/build.log")"
else
  version=$("$build/cartouchery" --version 2>&1)
  [[ "$version" == "cartouchery "* ]] || failed "the program built from the archive says '$version' to --version"
fi

if [[ $fail -eq 0 ]]; then
  echo "source archive: exactly the sources, remade when they change, and the program builds from it"
  rm -rf "$work"
fi
exit $fail
