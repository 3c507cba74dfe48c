#!/usr/bin/env bash
# 连读 on the real program, on a virtual screen, with SDL's disk audio driver: clicks the start
# button, turns to page index 3 (book pages 8 and 9, whose pair 14 has no printed English),
# presses 连读 and lets the whole page be read. Checks that the page's clips came out of the mixer
# whole and in order, the "$" pair passed by, with a short pause between them (printing each gap
# from a clip's end to the next clip's first sample), that the mark was on the heading and then
# on another sentence, and that the page did not turn at the end.
# Writes docs/screenshots/continuous_reading_1.png and continuous_reading_2.png.
#   scripts/continuous_reading.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
page_file=content/source/pages/p03.txt
checks=scripts/continuous_reading_checks.py
source scripts/virtual_screen.sh
require_ffmpeg
begin_run "${1:-build}"

# The clips a reading plays, decoded as the mixer hears them; their lengths time the screenshots.
mapfile -t clips < <(python3 "$checks" clips "$page_file")
total=0
for i in "${!clips[@]}"; do
  ffmpeg -loglevel error -i "content/${clips[$i]}" -f f32le -ar 48000 -ac 2 "$work/$i.f32"
done
seconds() { python3 -c "import os,sys; print(os.path.getsize(sys.argv[1]) / 8 / 48000)" "$1"; }
first=$(seconds "$work/0.f32")
second=$(seconds "$work/1.f32")
for i in "${!clips[@]}"; do total=$(python3 -c "print($total + $(seconds "$work/$i.f32") + 0.7)"); done

# One photograph of the window area, checked as raw pixels and, if named, kept as the screenshot:
# the checks see exactly what the screenshot shows.
capture() {
  import -window root -crop 800x600+0+0 +repage -depth 8 "rgb:$work/$1.rgb"
  [ -z "${2:-}" ] || convert -size 800x600 -depth 8 "rgb:$work/$1.rgb" "png:$out/$2"
}

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mixed.f32" "$program" &
program_pid=$!
open_main_window
for _ in 1 2 3; do
  click 172 566  # "下一页"
  sleep 1
done

# Nothing has sounded so far: everything in the sound file is the reading's.
click 699 566  # "连读": toolbar at (1, 536), button at (678, 15), 40 × 30
pressed=$(date +%s.%N)
# Sleeps until `seconds` after the press.
until_after_press() { sleep "$(python3 -c "import time; print(max(0, $pressed + $1 - time.time()))")"; }
until_after_press "$(python3 -c "print($first / 2)")"
capture shot1 continuous_reading_1.png
# The middle of the second sentence: the first one, the pause, half of the second.
until_after_press "$(python3 -c "print($first + 0.65 + $second / 2)")"
capture shot2 continuous_reading_2.png

until_after_press "$total"
capture after

click 655 566  # "退出"
wait_for_program_end
[ "$program_code" -eq 0 ] || { echo "the program ended with code $program_code" >&2; exit 1; }

marks1=$(python3 "$checks" marks "$work/shot1.rgb" 800 "$page_file")
marks2=$(python3 "$checks" marks "$work/shot2.rgb" 800 "$page_file")
marks_after=$(python3 "$checks" marks "$work/after.rgb" 800 "$page_file")
echo "marked: '$marks1' in the first screenshot, '$marks2' in the second, '$marks_after' at the end"
[ "$marks1" = "1" ] || { echo "the heading was not marked alone while it was read" >&2; exit 1; }
[ "$marks2" = "2" ] || { echo "the second sentence was not marked alone while it was read" >&2; exit 1; }
[ -z "$marks_after" ] || { echo "a mark stayed after the reading" >&2; exit 1; }
python3 "$checks" sound "$work/mixed.f32" "$work" "${#clips[@]}"
echo "screenshots in $out"
