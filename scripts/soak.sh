#!/usr/bin/env bash
# Types sequences through the real Glyphon.dll in the test host under Wine,
# with Insert and then Caps Lock as the Glyphon key: one key at a time, then
# in bursts of five sequences whose keys all wait in the queue before the
# host's thread takes the first (queued by one SendInput, and one key at a
# time while the host's thread sleeps). Every sequence and every burst must
# arrive exactly, and Caps Lock as it was.
#   scripts/soak.sh [SEQUENCES] [SEED] [BURSTS]   (default 10000 sequences, seed 1, 2000 bursts)
set -euo pipefail
cd "$(dirname "$0")/.."
sequences=${1:-10000}
seed=${2:-1}
bursts=${3:-2000}

scripts/install-dependencies.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target glyphon_soak

bench=build/win64/wine-bench.sh
trap '"$bench" stop' EXIT
"$bench" start >/dev/null
status=0
for key in insert caps-lock; do
  "$bench" run build/win64/bin/glyphon_soak.exe --sequences "$sequences" --seed "$seed" --glyphon-key "$key" || status=1
done
for queued in send-input busy-thread; do
  for key in insert caps-lock; do
    "$bench" run build/win64/bin/glyphon_soak.exe --bursts "$bursts" --queued-by "$queued" --seed "$seed" \
      --glyphon-key "$key" || status=1
  done
done
exit $status
