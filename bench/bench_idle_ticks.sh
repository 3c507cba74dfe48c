#!/usr/bin/env bash
# Instructions the open main window spends per tick of the scrolling title, counted by callgrind
# on the real program under Xvfb. Instruction counts hardly move with the load of the machine,
# unlike CPU time, so this compares two builds reliably.
#   bench/bench_idle_ticks.sh [build-dir] [seconds]     (defaults: build, 20)
# Prints the total per tick and the part spent in the title handler. Needs valgrind. Under
# callgrind a libc memset counts one instruction per byte or so, which inflates the sound
# device's silence; the handler's own figure is free of it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-20}
program=$build/KelorazerUVOvidozuzod
[ -x "$program" ] || { echo "no program at $program: build it first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }
source scripts/virtual_screen.sh
require_screen_tools
start_virtual_screen 1024x768

work=$(mktemp -d)
SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --instr-atstart=no \
  --callgrind-out-file="$work/callgrind.out" "$program" >"$work/valgrind.log" 2>&1 &
program_pid=$!

# The program starts slowly under valgrind.
wait_for_windows 1 90
sleep 5
click 258 217  # "开始学习"
wait_for_windows 2 90
sleep 8
callgrind_control -i on "$program_pid" >/dev/null 2>&1
sleep "$seconds"
callgrind_control -i off "$program_pid" >/dev/null 2>&1
callgrind_control -d "$program_pid" >/dev/null 2>&1
sleep 1
kill "$program_pid"
wait "$program_pid" || true
program_pid=

dump=$(ls "$work"/callgrind.out.* | head -n1)
# Calls to the handler from its caller, and its inclusive cost, read from the dump's call lines.
python3 - "$dump" <<'PY'
import re, sys
names, total, ticks, handler, callee = {}, 0, 0, 0, None
pending = False
for line in open(sys.argv[1]):
    m = re.match(r'(c?fn)=\((\d+)\)(?: (.*))?', line)
    if m:
        kind, key, name = m.groups()
        if name:
            names[key] = name.strip()
        if kind == 'cfn':
            callee = names.get(key, '')
        continue
    if line.startswith('calls=') and callee and 'app::scrollTitle' in callee:
        ticks += int(line.split('=')[1].split()[0])
        pending = True
        continue
    if pending:
        handler += int(line.split()[1])
        pending = False
        continue
    if line.startswith(('summary:', 'totals:')):
        total = int(line.split()[1])
per = max(ticks, 1)
print(f"title ticks: {ticks}")
print(f"instructions per tick, whole program: {total // per:,}")
print(f"instructions per tick, title handler: {handler // per:,}")
PY
rm -rf "$work"
