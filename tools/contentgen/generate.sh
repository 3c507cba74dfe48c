#!/bin/sh
# Builds content/assets from content/source: builds the generator (build-tools/), then draws
# the pictures, synthesises the effects and the music and records every clip.
#   tools/contentgen/generate.sh                 only what changed
#   tools/contentgen/generate.sh --force         everything again
#   tools/contentgen/generate.sh pictures        one part: pictures, sounds or clips
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-tools"
cmake -S "$root" -B "$build" -G Ninja -DKELO_BUILD_TOOLS=ON -DKELO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target contentgen
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  python3 "$root/tools/contentgen/generate.py" --tool "$build/tools/contentgen/contentgen" "$@"
