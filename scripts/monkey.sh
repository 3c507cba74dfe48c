#!/usr/bin/env bash
# Monkey test: the real program on a virtual screen takes random clicks, drags, keys and wheel
# turns for a while. It is started again after each clean exit (the exit button is fair game).
# Reports crashes (a signal, a sanitizer report, an exit code other than 0), hangs (a
# _NET_WM_PING the window thread must answer within 10 s) and the resident memory over time.
#   scripts/monkey.sh [build-dir] [minutes, default 2] [seed, default the time]
# Use an ASan build for the most findings:  scripts/monkey.sh build-asan 30
# Writes <build-dir>/monkey/: memory.tsv (seconds, run, MB), run-<n>.log (the program's stderr).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
minutes=${2:-2}
seed=${3:-$(date +%s)}
program=$build/KelorazerUVOvidozuzod
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
source scripts/virtual_screen.sh
require_screen_tools
out=$build/monkey
rm -rf "$out"
mkdir -p "$out"
ping_tool=$out/monkey_ping
cc -O1 -o "$ping_tool" scripts/monkey_ping.c -lX11
start_virtual_screen 1024x768

RANDOM=$((seed % 32768))
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
started=$(date +%s)
deadline=$((started + ${MONKEY_SECONDS:-$((minutes * 60))}))
runs=0 clean=0 crashes=0 hangs=0 actions=0
keys=(Return Escape Tab BackSpace space Left Right Up Down a b c x y z 1 2 3 Delete Home End)

elapsed() { echo $(($(date +%s) - started)); }
resident_mb() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$program_pid/status" 2>/dev/null || echo 0; }
alive() { kill -0 "$program_pid" 2>/dev/null; }

windows=1
one_action() {
  local x=$((RANDOM % 1024)) y=$((RANDOM % 768)) r=$((RANDOM % 100))
  # Alone, the start window would keep the monkey out of the book most of the time.
  if [ "$windows" -le 1 ] && [ $((RANDOM % 5)) -eq 0 ]; then
    xdotool mousemove 258 217 click 1
    actions=$((actions + 1))
    return
  fi
  # Most of the program lies in the 800 × 600 area at the top left.
  if [ $((RANDOM % 4)) -ne 0 ]; then x=$((RANDOM % 800)); y=$((RANDOM % 600)); fi
  if [ "$r" -lt 60 ]; then
    xdotool mousemove "$x" "$y" click 1
  elif [ "$r" -lt 70 ]; then
    local toX=$((x + RANDOM % 200 - 100)) toY=$((y + RANDOM % 200 - 100))
    xdotool mousemove "$x" "$y" mousedown 1 mousemove $((toX < 0 ? 0 : toX)) $((toY < 0 ? 0 : toY)) mouseup 1
  elif [ "$r" -lt 90 ]; then
    xdotool key "${keys[RANDOM % ${#keys[@]}]}"
  else
    xdotool mousemove "$x" "$y" click $((4 + RANDOM % 2))
  fi
  actions=$((actions + 1))
}

echo "monkey: $minutes min, seed $seed, program $program"
printf 'seconds\trun\tresident_MB\n' >"$out/memory.tsv"
while [ "$(date +%s)" -lt "$deadline" ]; do
  runs=$((runs + 1))
  log=$out/run-$runs.log
  "$program" 2>"$log" &
  program_pid=$!
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name KelorazerUVOvidozuzod >/dev/null 2>&1 && break
    alive || break
    sleep 0.1
  done
  printf '%s\t%s\t%s\n' "$(elapsed)" "$runs" "$(resident_mb)" >>"$out/memory.tsv"
  last_ping=$(date +%s) last_memory=$(date +%s)
  while alive && [ "$(date +%s)" -lt "$deadline" ]; do
    one_action 2>/dev/null || true
    sleep 0.05
    now=$(date +%s)
    if [ $((now - last_ping)) -ge 2 ] && alive; then
      last_ping=$now
      found=$(xdotool search --onlyvisible --name KelorazerUVOvidozuzod 2>/dev/null || true)
      windows=$(echo "$found" | grep -c . || true)
      window=$(echo "$found" | tail -n1)
      if [ -n "$window" ] && alive && ! "$ping_tool" "$window" 10; then
        if alive; then
          hangs=$((hangs + 1))
          echo "HANG in run $runs after $(elapsed) s (log $log)"
          kill -9 "$program_pid" 2>/dev/null || true
        fi
      fi
    fi
    if [ $((now - last_memory)) -ge 10 ] && alive; then
      last_memory=$now
      printf '%s\t%s\t%s\n' "$(elapsed)" "$runs" "$(resident_mb)" >>"$out/memory.tsv"
    fi
  done
  if alive; then  # the time is up
    printf '%s\t%s\t%s\n' "$(elapsed)" "$runs" "$(resident_mb)" >>"$out/memory.tsv"
    kill "$program_pid" 2>/dev/null || true
    for _ in $(seq 50); do alive || break; sleep 0.1; done
    if alive; then echo "the program did not end on SIGTERM within 5 s"; kill -9 "$program_pid" 2>/dev/null || true; fi
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    break
  fi
  set +e
  wait "$program_pid"
  code=$?
  set -e
  program_pid=
  if grep -qE 'ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer' "$log"; then
    crashes=$((crashes + 1))
    echo "CRASH (sanitizer) in run $runs, exit code $code: $log"
  elif [ "$code" -eq 0 ]; then
    clean=$((clean + 1))
  elif [ "$code" -ne 137 ]; then  # 137: killed above as hung
    crashes=$((crashes + 1))
    echo "CRASH in run $runs, exit code $code: $log"
  fi
done

first=$(awk -F'\t' 'NR == 2 { print $3 }' "$out/memory.tsv")
last=$(tail -n1 "$out/memory.tsv" | cut -f3)
most=$(awk -F'\t' 'NR > 1 && $3 > m { m = $3 } END { print m + 0 }' "$out/memory.tsv")
echo "monkey: $actions actions in $(elapsed) s over $runs run(s): $clean clean exit(s), $crashes crash(es), $hangs hang(s)"
echo "resident memory: $first MB at the start, $last MB at the end, $most MB at most ($out/memory.tsv)"
[ "$crashes" -eq 0 ] && [ "$hangs" -eq 0 ]
