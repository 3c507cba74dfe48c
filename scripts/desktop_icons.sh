#!/usr/bin/env bash
# Makes the desktop icons (packaging/icons/hicolor/<size>/apps/<id>.png) from the book cover in
# content/assets. Run it when the cover changes and commit the result; building never needs it.
# Needs ImageMagick (installed by scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

id=org.kelorazeruvovidozuzod.KelorazerUVOvidozuzod
cover=content/assets/pictures/cover.jpg
out=packaging/icons/hicolor

# The cover stands upright on a square: centred, with a soft shadow so it keeps its edge on a
# dark panel and a light one alike. Every size is drawn from the full cover, not from a smaller
# icon, so small sizes stay as sharp as they can.
# 256 is the largest: the cover is 304 × 432, so a bigger icon would only be blurred upwards.
for size in 16 22 24 32 48 64 128 256; do
  dir="$out/${size}x${size}/apps"
  mkdir -p "$dir"
  h=$(( size * 15 / 16 ))          # the cover's height on the square
  w=$(( h * 304 / 432 ))           # its width, in the cover's proportions
  blur=$(( size / 64 + 1 ))
  convert -size "${size}x${size}" xc:none \
    \( "$cover" -resize "${w}x${h}!" \
       \( +clone -background black -shadow "60x${blur}+$(( size / 96 ))+$(( size / 64 ))" \) \
       +swap -background none -layers merge +repage \) \
    -gravity center -composite -strip -define png:exclude-chunks=date,time \
    "$dir/$id.png"
done
echo "icons written to $out"
