#!/usr/bin/env bash
# The real program at twice the size (QT_SCALE_FACTOR=2, as on a high-density screen) on a
# virtual screen: photographs the start window, opens the book, clicks "Where's my schoolbag?"
# and photographs the page with its caption, then ends the program with its exit button and
# checks code 0. Writes docs/screenshots/scale2_start.png and docs/screenshots/scale2.png
# (1600 × 1200: every design pixel is two screen pixels, so pictures and text must stay sharp).
#   scripts/scale2_screenshot.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_screen.sh
begin_run "${1:-build}" 1700x1300
shoot2() { import -window root -crop 1600x1200+0+0 +repage "png:$out/$1"; }
at2() { click $(( $1 * 2 )) $(( $2 * 2 )); }  # a point of the 800 × 600 design

QT_SCALE_FACTOR=2 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" &
program_pid=$!
wait_for_windows 1
sleep 2
shoot2 scale2_start.png
at2 258 217  # "开始学习"
wait_for_windows 2
sleep 2
at2 172 159  # "Where's my schoolbag?": hotspot (100, 144, 136 × 31) on the page at (4, 0)
sleep 1
shoot2 scale2.png
at2 655 566  # "退出"
wait_for_program_end
echo "screenshots in $out; the program ended with code $program_code"
[ "$program_code" -eq 0 ]
