#!/usr/bin/env bash
# Runs one fuzz target for as long as asked, over its corpus in the tree:
#   scripts/fuzz.sh TARGET MINUTES      (TARGET: a name under tests/fuzz, e.g. engine_fuzzer)
# New inputs go to build/fuzz/tests/fuzz/found/TARGET; a crash is written
# beside it as crash-TARGET-*, to become a row in the ordinary tests.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 2 || ! "$2" =~ ^[0-9]+$ || ! -f "tests/fuzz/$1.cpp" ]]; then
  echo "usage: scripts/fuzz.sh TARGET MINUTES   (targets: $(cd tests/fuzz && ls *_fuzzer.cpp | sed 's/\.cpp$//' | tr '\n' ' '))" >&2
  exit 2
fi
target=$1
seconds=$(( $2 * 60 ))

scripts/install-dependencies.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target"

found=build/fuzz/tests/fuzz/found/$target
mkdir -p "$found"
exec "build/fuzz/bin/$target" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=2048 \
  -artifact_prefix="build/fuzz/tests/fuzz/crash-$target-" -print_final_stats=1 "$found" "tests/fuzz/corpus/$target"
