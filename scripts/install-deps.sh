#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the program.
# Skips apt entirely when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libsdl2-dev libavcodec-dev libswresample-dev libavutil-dev
  libturbojpeg0-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-noto-color-emoji
  xvfb xauth x11-apps
  xdotool imagemagick  # scripts/screenshots.sh: clicks and photographs the real program
  desktop-file-utils appstream  # the tests validate the menu entry and the software-centre data
  libx11-dev  # scripts/monkey.sh: the window ping it compiles
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
