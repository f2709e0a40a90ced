#!/usr/bin/env bash
# Runs every test: native (simulated platform), native under AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzz targets for a few thousand runs
# over their corpora, the Windows build's tests under Wine, and the release
# zip built a second time in another folder, which must come out the same.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
source scripts/release-time.sh

# Whatever happens, leave no wineserver behind.
trap '[[ -x build/win64/wine-bench.sh ]] && build/win64/wine-bench.sh stop || true' EXIT

for preset in linux linux-sanitize fuzz win64; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

echo "== the same zip from two build trees"
tests/package/two_build_trees.sh
