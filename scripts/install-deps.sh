#!/usr/bin/env bash
# Installs every Debian package talkboard builds, runs or tests with.
# Only missing packages are installed; works as root or through sudo.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake pkg-config ninja-build ccache clang libclang-rt-14-dev
  # parsing and text
  libtinyxml2-dev rapidjson-dev libutf8proc-dev
  # archives
  libzip-dev zip unzip
  # spell checking with the English dictionaries
  libhunspell-dev hunspell-en-us hunspell-en-gb hunspell-en-au
  # speech
  libespeak-ng-dev espeak-ng-data
  # web pages (layout and HTML parsing)
  liblitehtml-dev libgumbo-dev
  # window, pictures, fonts and audio
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libavcodec-dev libavformat-dev libavutil-dev libswresample-dev
  libpng-dev libfreetype-dev
  fonts-sil-andika fonts-ecolier-court fonts-dejavu-core
  # artwork pipeline (SVG to PNG, generated sounds)
  librsvg2-bin ffmpeg python3
  # desktop opener for exports, e-mail and links
  xdg-utils
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1
  fi
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
