#!/usr/bin/env bash
# The same zip from the same commit: a second copy of the sources in another
# folder, built in a fresh tree of its own, must give a release zip byte for
# byte equal to the one in build/PRESET (so anyone can check the entry's id,
# the zip's SHA-256). Only the release targets are built in the second tree.
#   tests/package/two_build_trees.sh [PRESET]   (win64, the default, or win32;
#                                         from the top of the source tree,
#                                         after that preset's build, with
#                                         SOURCE_DATE_EPOCH set)
set -euo pipefail
cd "$(dirname "$0")/../.."
preset=${1:-win64}
case "$preset" in
  win64) edition=x64 ;;
  win32) edition=x86 ;;
  *) echo "FAILED: PRESET is win64 or win32, not $preset" >&2; exit 2 ;;
esac

if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
  echo "FAILED: SOURCE_DATE_EPOCH is not set (scripts/test.sh sets it from git)" >&2
  exit 1
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "build/$preset/CMakeCache.txt")
first=build/$preset/release/Glyphon-$version-$edition.zip
[[ -f "$first" ]] || { echo "FAILED: no $first: build the $preset preset first" >&2; exit 1; }

# The copy holds the files git knows (tracked, and new ones not ignored) as
# they are in the working tree, so uncommitted changes are in both builds.
copy=build/second-tree/sources
rm -rf build/second-tree
mkdir -p "$copy"
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$copy"

(
  cd "$copy"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target glyphon_package >/dev/null
)
second=$copy/build/$preset/release/Glyphon-$version-$edition.zip

hashes=$(sha256sum "$first" "$second")
echo "$hashes"
if ! cmp -s "$first" "$second"; then
  echo "FAILED: two build trees of one commit gave different zips; the entries that differ:" >&2
  unpacked=build/second-tree/unpacked
  mkdir -p "$unpacked/first" "$unpacked/second"
  (cd "$unpacked/first" && cmake -E tar xf "$OLDPWD/$first")
  (cd "$unpacked/second" && cmake -E tar xf "$OLDPWD/$second")
  diff -rq "$unpacked/first" "$unpacked/second" >&2 || true
  exit 1
fi
rm -rf build/second-tree
echo "the same $edition zip from two build trees"
