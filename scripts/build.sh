#!/usr/bin/env bash
# The main job: installs what is missing, builds the native and the Windows
# build, and says where Glyphon.dll is.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

for preset in linux win64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

echo "Glyphon.dll: $(pwd)/build/win64/bin/Glyphon.dll"
