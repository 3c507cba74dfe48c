#!/usr/bin/env bash
# Runs the real program on a virtual screen the way a pupil would: photographs the start window,
# clicks the start button, photographs the main window with the first spread, clicks the exit
# button and checks that the program ended with code 0. Writes docs/screenshots/start.png and
# docs/screenshots/main.png.
#   scripts/screenshots.sh [build-dir]      (default build/, built by ./run.sh or scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$build/KelorazerUVOvidozuzod
out=docs/screenshots
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
mkdir -p "$out"

# Xvfb picks a free display and writes its number once it accepts clients.
display_file=$(mktemp)
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$display_file" >/dev/null 2>&1 &
xvfb=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 300); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "the virtual screen did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"

# Waits until `count` windows titled like the program are visible (at most 20 s).
wait_for_windows() {
  for _ in $(seq 200); do
    n=$(xdotool search --onlyvisible --name KelorazerUVOvidozuzod 2>/dev/null | wc -l || true)
    [ "$n" -ge "$1" ] && return 0
    sleep 0.1
  done
  echo "expected $1 program window(s) on the screen" >&2
  exit 1
}

# Without a window manager every window sits at its design position, (0, 0) for both.
shoot() { import -window root -crop 800x600+0+0 +repage "png:$out/$1"; }
click() { xdotool mousemove "$1" "$2" click 1; }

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
set +e
wait "$program_pid"
code=$?
set -e
program_pid=
echo "screenshots in $out; the program ended with code $code"
[ "$code" -eq 0 ]
