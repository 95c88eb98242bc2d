#!/usr/bin/env bash
# Installs the Debian packages that ZOK needs and that are missing.
#
#   scripts/install-deps.sh          what building and running the program needs
#   scripts/install-deps.sh --test   that, and what the tests need as well
#
# Does nothing when everything is already installed. Run as root, or as a
# user who may use sudo; anyone else is told what to run as root, and
# nothing is installed.
set -euo pipefail

program=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libgmp-dev
  fonts-liberation fonts-dejavu-core fonts-comic-neue
  qt6-translations-l10n qt6-l10n-tools
)
tester=(
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  clang libclang-rt-dev
  xvfb openbox xdotool x11-utils imagemagick
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
)

case "${1:-}" in
  "") packages=("${program[@]}") ;;
  --test) packages=("${program[@]}" "${tester[@]}") ;;
  *)
    echo "användning: $0 [--test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    {
      echo "Paket saknas: ${missing[*]}"
      echo "Du är inte root och sudo finns inte, så ingenting installerades."
      echo "Kör detta som root (till exempel efter su -) och starta sedan om:"
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
  SUDO=(sudo)
fi

echo "Installerar: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
