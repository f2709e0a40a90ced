#!/usr/bin/env bash
# The main job: installs what is missing, builds the native build and the two
# Windows builds (x64 and x86), and ends with the two release zips and their
# Plugin Admin entries.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
source scripts/release-time.sh

for preset in linux win64 win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win64/CMakeCache.txt)
for build in win64:x64 win32:x86; do
  preset=${build%:*} edition=${build#*:}
  release="$(pwd)/build/$preset/release/Glyphon-$version-$edition"
  echo "Glyphon.dll ($edition): $(pwd)/build/$preset/bin/Glyphon.dll"
  echo "Release zip ($edition): $release.zip"
  echo "Plugin Admin entry ($edition): $release.json"
  cat "$release.json"
  python3 dist/entry_placeholders.py "$release.json" "$preset"
done
