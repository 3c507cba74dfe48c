# Sourced by the scripts that run the real program on a virtual screen (screenshots.sh,
# point_and_read.sh): a 1024 × 768 Xvfb display without a window manager, so every window sits
# at its design position; waiting for the program's windows; photographing the 800 × 600 window
# area into $out; clicking at a point of the screen.

require_screen_tools() {
  for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
  done
}

program_pid=
virtual_screen_pid=
virtual_screen_file=
stop_virtual_screen() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$virtual_screen_pid" ] && kill "$virtual_screen_pid" 2>/dev/null || true
  [ -n "$virtual_screen_file" ] && rm -f "$virtual_screen_file"
}

# Xvfb picks a free display and writes its number once it accepts clients. $1: the screen's size
# (default 1024x768). Several virtual screens may start at once on a shared machine, and two may
# pick the same display number: the one that loses exits, so start again until ours is the one
# that listens.
start_virtual_screen() {
  for attempt in 1 2 3 4 5; do
    virtual_screen_file=$(mktemp)
    Xvfb -displayfd 5 -screen 0 "${1:-1024x768}x24" -nolisten tcp 5>"$virtual_screen_file" >/dev/null 2>&1 &
    virtual_screen_pid=$!
    trap stop_virtual_screen EXIT
    for _ in $(seq 300); do [ -s "$virtual_screen_file" ] && break; sleep 0.1; done
    [ -s "$virtual_screen_file" ] || { echo "the virtual screen did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$virtual_screen_file")"
    sleep 0.5
    kill -0 "$virtual_screen_pid" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    stop_virtual_screen
    virtual_screen_pid=
  done
  echo "no virtual screen of our own" >&2
  exit 1
}

# Waits until `count` ($1) windows titled like the program are visible (at most $2 s, 20 by
# default).
wait_for_windows() {
  for _ in $(seq $((${2:-20} * 10))); do
    n=$(xdotool search --onlyvisible --name KelorazerUVOvidozuzod 2>/dev/null | wc -l || true)
    [ "$n" -ge "$1" ] && return 0
    sleep 0.1
  done
  echo "expected $1 program window(s) on the screen" >&2
  exit 1
}

shoot() { import -window root -crop 800x600+0+0 +repage "png:$out/$1"; }
click() { xdotool mousemove "$1" "$2" click 1; }

# Waits for the program to end; its exit code goes to $program_code.
program_code=
wait_for_program_end() {
  set +e
  wait "$program_pid"
  program_code=$?
  set -e
  program_pid=
}

# Once the start window is up, clicks "开始学习" (208, 197, 100 × 40) and waits for the main window.
open_main_window() {
  wait_for_windows 1
  sleep 1
  click 258 217
  wait_for_windows 2
  sleep 1.5
}

# Waits (at most 5 s) for a message box whose title holds $1; its window goes to $message_box.
message_box=
wait_for_message_box() {
  message_box=
  for _ in $(seq 50); do
    message_box=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$message_box" ] && break
    sleep 0.1
  done
  [ -n "$message_box" ] || { echo "no message box titled $1" >&2; exit 1; }
  sleep 0.5
}

# A key for that message box: Return presses its default button (OK, or Yes of Yes/No).
answer_message_box() { xdotool windowfocus --sync "$message_box" key "$1"; }

# The usual start of a run, for the build folder $1 (default build/) on a screen of size $2
# (default 1024x768): sets $program, $out and a scratch folder $work (removed at the end), checks
# the tools and starts the virtual screen.
begin_run() {
  program=${1:-build}/KelorazerUVOvidozuzod
  out=docs/screenshots
  [ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
  require_screen_tools
  mkdir -p "$out"
  work=$(mktemp -d)
  start_virtual_screen "${2:-}"
  trap 'stop_virtual_screen; rm -rf "$work"' EXIT
}

# For the scripts that compare the sound that came out with clips.
require_ffmpeg() {
  command -v ffmpeg >/dev/null || { echo "ffmpeg is missing (it decodes the clips for comparison)" >&2; exit 1; }
}
