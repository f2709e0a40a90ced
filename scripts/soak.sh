#!/usr/bin/env bash
# Types sequences through the real Glyphon.dll in the test host under Wine,
# with Insert and then Caps Lock as the Glyphon key: one key at a time, then
# in bursts of five sequences whose keys all wait in the queue before the
# host's thread takes the first (queued by one SendInput, and one key at a
# time while the host's thread sleeps). Every sequence and every burst must
# arrive exactly, and Caps Lock as it was. PRESET is the Windows build:
# win64 (x64, the default) or win32 (x86).
#   scripts/soak.sh [SEQUENCES] [SEED] [BURSTS] [PRESET]
#     (default 10000 sequences, seed 1, 2000 bursts, win64)
set -euo pipefail
cd "$(dirname "$0")/.."
sequences=${1:-10000}
seed=${2:-1}
bursts=${3:-2000}
preset=${4:-win64}
[[ "$preset" == win64 || "$preset" == win32 ]] || { echo "soak: PRESET is win64 or win32, not $preset" >&2; exit 2; }

scripts/install-dependencies.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target glyphon_soak

bench=build/$preset/wine-bench.sh
soak=build/$preset/bin/glyphon_soak.exe
trap '"$bench" stop' EXIT
"$bench" start >/dev/null
status=0
for key in insert caps-lock; do
  "$bench" run "$soak" --sequences "$sequences" --seed "$seed" --glyphon-key "$key" || status=1
done
for queued in send-input busy-thread; do
  for key in insert caps-lock; do
    "$bench" run "$soak" --bursts "$bursts" --queued-by "$queued" --seed "$seed" \
      --glyphon-key "$key" || status=1
  done
done
exit $status
