#!/usr/bin/env bash
# Runs the real program on a virtual screen the way a pupil would: photographs the start window,
# clicks the start button, photographs the main window with the first spread, clicks the exit
# button and checks that the program ended with code 0. Writes docs/screenshots/start.png and
# docs/screenshots/main.png.
#   scripts/screenshots.sh [build-dir]      (default build/, built by ./run.sh or scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_screen.sh
begin_run "${1:-build}"

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" &
program_pid=$!

wait_for_windows 1
sleep 1.5  # pictures decoded, banner moving
shoot start.png

click 258 217  # "开始学习" (208, 197, 100 × 40)
wait_for_windows 2
sleep 1.5
shoot main.png

click 655 566  # "退出": toolbar at (1, 536), button at (634, 15), 40 × 30
wait_for_program_end
code=$program_code
echo "screenshots in $out; the program ended with code $code"
[ "$code" -eq 0 ]
