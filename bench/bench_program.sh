#!/usr/bin/env bash
# The real program on a virtual screen (no window manager), driven with xdotool; prints:
#   - resident memory once every page has been shown (page by page with "下一页");
#   - CPU time of the open main window at rest;
#   - resident memory after 2 and after many screen-mode switches.
#   bench/bench_program.sh [build-dir] [window|full] [screen WxH]
# Defaults: build, window, 1024x768. IDLE_SECONDS (60) and SWITCHES (200) shorten a run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mode=${2:-window}
screen=${3:-1024x768}
idle_seconds=${IDLE_SECONDS:-60}
switches=${SWITCHES:-200}
program=$build/KelorazerUVOvidozuzod
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
source scripts/virtual_screen.sh
require_screen_tools
start_virtual_screen "$screen"

screen_w=${screen%x*}
screen_h=${screen#*x}
SDL_AUDIODRIVER=dummy "$program" &
program_pid=$!

resident_mb() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$program_pid/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }

# Toolbar buttons: the toolbar is scaled with the window, the buttons in it are not.
fullscreen=0
button() {  # $1: the button's left inside the toolbar; prints the screen point of its centre
  if [ "$fullscreen" = 1 ]; then
    awk -v w="$screen_w" -v h="$screen_h" -v x="$1" 'BEGIN {
      sx = w / 800; sy = (h - 60) / 540; printf "%d %d\n", int(sx * 1) + x + 20, int(sy * 536) + 30 }'
  else
    echo "$((1 + $1 + 20)) 566"
  fi
}
press() { read -r x y < <(button "$1"); click "$x" "$y"; }
switch_mode() { press 4; fullscreen=$((1 - fullscreen)); }

wait_for_windows 1
sleep 1
click 258 217  # "开始学习"
wait_for_windows 2
sleep 1
if [ "$mode" = full ]; then switch_mode; sleep 2; fi

for _ in $(seq 36); do press 151; sleep 0.25; done
sleep 1
echo "resident memory after every page was shown ($mode, screen $screen): $(resident_mb) MB"

before=$(cpu_ticks)
sleep "$idle_seconds"
after=$(cpu_ticks)
ticks_per_s=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$ticks_per_s" -v s="$idle_seconds" \
  'BEGIN { printf "CPU at rest over %d s: %.2f %% of a core\n", s, 100 * t / hz / s }'

for i in $(seq "$switches"); do
  switch_mode
  sleep 0.4
  if [ "$i" = 2 ]; then echo "resident memory after 2 screen-mode switches: $(resident_mb) MB"; fi
done
sleep 1
echo "resident memory after $switches screen-mode switches: $(resident_mb) MB"
kill "$program_pid"
