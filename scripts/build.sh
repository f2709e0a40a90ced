#!/usr/bin/env bash
# The main job: installs what is missing, builds the native and the Windows
# build, and ends with the release zip and its Plugin Admin entry.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
source scripts/release-time.sh

for preset in linux win64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win64/CMakeCache.txt)
release="$(pwd)/build/win64/release/Glyphon-$version-x64"
echo "Glyphon.dll: $(pwd)/build/win64/bin/Glyphon.dll"
echo "Release zip: $release.zip"
echo "Plugin Admin entry: $release.json"
cat "$release.json"
python3 dist/entry_placeholders.py "$release.json"
