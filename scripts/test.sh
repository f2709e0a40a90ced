#!/usr/bin/env bash
# Runs every test: native (simulated platform), native under AddressSanitizer
# and UndefinedBehaviorSanitizer, the fuzz targets for a few thousand runs
# over their corpora, the tests of both Windows builds (x64 and x86) under
# Wine, and each release zip built a second time in another folder, which
# must come out the same.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
source scripts/release-time.sh

# Whatever happens, leave no wineserver behind.
stop_benches() {
  local bench
  for bench in build/win64/wine-bench.sh build/win32/wine-bench.sh; do
    [[ -x "$bench" ]] && "$bench" stop || true
  done
}
trap stop_benches EXIT

for preset in linux linux-sanitize fuzz win64 win32; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

for preset in win64 win32; do
  echo "== the same $preset zip from two build trees"
  tests/package/two_build_trees.sh "$preset"
done
