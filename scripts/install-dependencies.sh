#!/usr/bin/env bash
# Installs every Debian package the two builds and their tests need.
# Idempotent: when everything is present it does nothing. Runs unattended as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine64 wine32:i386
  xvfb xauth imagemagick x11-apps
  nlohmann-json3-dev libutf8proc-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libx11-data x11proto-dev zip unzip file
  python3 unicode-data python3-emoji chromium chromium-driver python3-selenium
  clang libclang-rt-14-dev
  libxkbcommon-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo -n); fi

export DEBIAN_FRONTEND=noninteractive
# Right after boot another apt may hold the dpkg lock for a moment: retry.
retry() {
  local n
  for n in 1 2 3 4 5 6 7 8 9 10; do
    if "$@"; then return 0; fi
    echo "retrying ($n): $*" >&2
    sleep 6
  done
  "$@"
}
# The 32-bit Wine (wine32:i386) that runs the x86 build's programs comes from
# the i386 architecture, which a fresh amd64 system does not list yet.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  retry "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
# One install step for everything, before anything else runs: wine32:i386
# also brings a number of amd64 packages up to the versions it was built with.
retry "${sudo_cmd[@]}" apt-get update -q
retry "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
