#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk
  librsvg2-bin
  python3-pil
  python3-fonttools
  fonts-arphic-ukai
  fonts-lxgw-wenkai
  fonts-ebgaramond
  clang libclang-rt-14-dev
  ffmpeg
)
# Extras for looking at the real window and for regenerating sounds; only
# installed when asked (YOUHE_DEV_TOOLS=1), the build and tests never need them.
DEV_PACKAGES=(xvfb xauth xdotool imagemagick sox libsox-fmt-all espeak-ng)
# ffmpeg (above) measures the loudness of every clip in the tests; sox and
# espeak-ng make the sounds.
if [ "${YOUHE_DEV_TOOLS:-0}" = 1 ]; then PACKAGES+=("${DEV_PACKAGES[@]}"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null || command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: these packages are missing and I can neither run apt-get as root nor use sudo:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as an administrator (apt-get install ${missing[*]}) and run this again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${SUDO[@]}" apt-get update
  "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
