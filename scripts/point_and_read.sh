#!/usr/bin/env bash
# Point-and-read on the real program, on a virtual screen, with SDL's disk audio driver: clicks
# the start button, clicks the printed "Where's my schoolbag?" of the first spread, checks that
# the clip came out of the mixer and that "我的书包在哪？" is shown below it, turns the page.
# Writes docs/screenshots/point_and_read.png (the caption) and point_and_read_next.png.
#   scripts/point_and_read.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_screen.sh
require_ffmpeg
begin_run "${1:-build}"

# The recording of "Where's my schoolbag?": clips are named by the FNV-1a of their text.
clip=content/assets/clips/4f708347.wav
ffmpeg -loglevel error -i "$clip" -f f32le -ar 48000 -ac 2 "$work/clip.f32"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mixed.f32" "$program" &
program_pid=$!
open_main_window

# The caption of a one-line text of 14 bytes: 154 × 25 at the hotspot's left, 75 below its top.
crop=154x25+100+219
import -window root -crop "$crop" +repage -depth 8 "rgb:$work/before.rgb"
# Hotspot 2 of page 0 (100, 144, 136 × 31 on the page picture; the page tabs sit at x 4).
click 172 159
sleep 0.5
import -window root -crop "$crop" +repage -depth 8 "rgb:$work/after.rgb"
shoot point_and_read.png
sleep 2.5  # the clip is 1.5 s long: let it end before the page turn stops the sound

click 172 566  # "下一页": toolbar at (1, 536), button at (151, 15), 40 × 30
sleep 1.5
shoot point_and_read_next.png

click 655 566  # "退出"
wait_for_program_end
[ "$program_code" -eq 0 ] || { echo "the program ended with code $program_code" >&2; exit 1; }

python3 scripts/point_and_read_checks.py caption "$work/before.rgb" "$work/after.rgb" 154 25
python3 scripts/point_and_read_checks.py sound "$work/mixed.f32" "$work/clip.f32"
echo "screenshots in $out"
