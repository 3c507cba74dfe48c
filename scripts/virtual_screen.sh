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
# (default 1024x768).
start_virtual_screen() {
  virtual_screen_file=$(mktemp)
  Xvfb -displayfd 5 -screen 0 "${1:-1024x768}x24" -nolisten tcp 5>"$virtual_screen_file" >/dev/null 2>&1 &
  virtual_screen_pid=$!
  trap stop_virtual_screen EXIT
  for _ in $(seq 300); do [ -s "$virtual_screen_file" ] && break; sleep 0.1; done
  [ -s "$virtual_screen_file" ] || { echo "the virtual screen did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$virtual_screen_file")"
}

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
