#!/usr/bin/env bash
# Makes a Wine prefix from nothing at $WINEPREFIX (the caller sets WINEPREFIX,
# WINEARCH, WINEDEBUG and WINEDLLOVERRIDES) and marks it ready. Each test that
# needs a prefix of its own makes it here rather than copying another test's:
# a copy meets files that the other test is writing and deleting meanwhile.
#   make-prefix.sh null          Wine's null display driver: no X server needed
#   make-prefix.sh x11 [lang-c]  the X11 driver with unmanaged windows (no window
#                                manager runs on Xvfb); lang-c sets LANG=C for
#                                Windows programs (the editor's std::locale("")
#                                refuses C.UTF-8)
# Crash dialogs are off in both: a crash prints a backtrace and ends the program.
set -euo pipefail

driver=${1:?usage: make-prefix.sh null|x11 [lang-c]}
lang_c=${2:-}
[[ "$driver" == null || "$driver" == x11 ]] || { echo "make-prefix: unknown driver $driver" >&2; exit 2; }
[[ -z "$lang_c" || "$lang_c" == lang-c ]] || { echo "make-prefix: unknown option $lang_c" >&2; exit 2; }

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
for tool in "$wine" "$wineserver"; do
  command -v "$tool" >/dev/null || { echo "make-prefix: $tool is not installed" >&2; exit 127; }
done

# The first start runs without a display whatever the driver: it makes no window.
unset DISPLAY WAYLAND_DISPLAY

# The settings are read back from the prefix's own registry file once its
# server has written it: a registry command can fail while other Wine tests
# load the machine, and a prefix on the wrong driver would fail every later run.
prefix_is_set() {
  local user_reg="$WINEPREFIX/user.reg"
  [[ -f "$user_reg" ]] && grep -q '^"ShowCrashDialog"=dword:00000000' "$user_reg" || return 1
  if [[ "$driver" == null ]]; then
    grep -q '^"Graphics"="null"' "$user_reg" || return 1
  else
    ! grep -q '^"Graphics"="null"' "$user_reg" && grep -q '^"Managed"="N"' "$user_reg" || return 1
  fi
  [[ -z "$lang_c" ]] || grep -q '^"LANG"="C"' "$user_reg"
}

for attempt in 1 2 3; do
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  "$wine" wineboot -i </dev/null >/dev/null 2>&1 || true
  "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1 || true
  if [[ "$driver" == null ]]; then
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1 || true
  else
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 || true
  fi
  if [[ -n "$lang_c" ]]; then
    "$wine" reg add 'HKCU\Environment' /v LANG /d C /f </dev/null >/dev/null 2>&1 || true
  fi
  # A new setting of the display driver takes effect once the server has restarted.
  "$wineserver" -w </dev/null >/dev/null 2>&1 || true
  if prefix_is_set; then
    touch "$WINEPREFIX/.glyphon-ready"
    exit 0
  fi
  echo "make-prefix: $WINEPREFIX did not take its settings (attempt $attempt)" >&2
done
echo "make-prefix: could not make a prefix at $WINEPREFIX" >&2
exit 1
