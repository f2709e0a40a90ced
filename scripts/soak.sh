#!/usr/bin/env bash
# Types sequences through the real Glyphon.dll in the test host under Wine,
# one key at a time, with Insert and then Caps Lock as the Glyphon key, and
# then once more in bursts (described, not judged):
#   scripts/soak.sh [SEQUENCES] [SEED]      (default 10000 sequences, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."
sequences=${1:-10000}
seed=${2:-1}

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
for key in insert caps-lock; do
  "$bench" run build/win64/bin/glyphon_soak.exe --sequences "$sequences" --seed "$seed" --glyphon-key "$key" --bursts
done
exit $status
