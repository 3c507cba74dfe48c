#!/usr/bin/env bash
# The matching game on the real program, on a virtual screen, with SDL's disk audio driver:
# opens 连连看 from the main window's toolbar and checks that the background music comes out,
# clears one pair of cards, unticks the music switch and checks for silence, ticks it again (the
# music starts from its beginning), then closes the game window the way a window manager's close
# button does (a WM_DELETE_WINDOW request: there is no window manager on the virtual screen) and
# checks that no music plays on. Writes docs/screenshots/matching.png (a pair cleared, a card
# selected).
#   scripts/matching_game.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
checks=scripts/matching_game_checks.py
source scripts/virtual_screen.sh
require_ffmpeg
begin_run "${1:-build}"

ffmpeg -loglevel error -i content/assets/music/background.wav -t 6 -f f32le -ar 48000 -ac 2 "$work/music.f32"
mixed=$work/mixed.f32

# The game window sits at its design position 50, 50 (no window manager moves it).
gx=50
gy=50
# Seconds of sound the disk driver has written so far (float stereo at 48 kHz, in real time).
now_heard() { python3 -c "import os; print(os.path.getsize('$mixed') / 384000)"; }
grab_board() { import -window root -crop "800x600+$gx+$gy" +repage -depth 8 "rgb:$1"; }
click_cell() {
  local cell=$1
  click $((gx + 79 * ((cell - 1) % 8 + 1) + 10 + 39)) $((gy + 69 * ((cell - 1) / 8) + 80 + 34))
}
game_windows() { xdotool search --onlyvisible --name '连连看' 2>/dev/null || true; }

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$mixed" "$program" &
program_pid=$!
open_main_window

# "连连看": toolbar at (1, 536), button at (459, 15), 40 x 30. The device opens at start-up, so
# the output holds the silence before it; nothing sounded, so the first sound after the click is
# the game's music.
from=$(now_heard)
click 480 566
for _ in $(seq 100); do [ -n "$(game_windows)" ] && break; sleep 0.1; done
[ -n "$(game_windows)" ] || { echo "the game window did not open" >&2; exit 1; }
sleep 3
python3 "$checks" music "$mixed" "$work/music.f32" "$from" 2.5

# One pair: an English card, tried against one card of each Chinese text until both vanish.
grab_board "$work/dealt.rgb"
read -r -a cards <<<"$(python3 "$checks" cards "$work/dealt.rgb")"
english=${cards[0]}
paired=
for chinese in "${cards[@]:1}"; do
  click_cell "$english"
  sleep 0.3
  click_cell "$chinese"
  sleep 0.5
  grab_board "$work/after.rgb"
  if python3 "$checks" cleared "$work/dealt.rgb" "$work/after.rgb" "$english" "$chinese"; then
    paired=$chinese
    break
  fi
done
[ -n "$paired" ] || { echo "no Chinese card cleared the English card in cell $english" >&2; exit 1; }
echo "pair: cells $english and $paired cleared"

# A card selected for the picture: its blue frame.
for cell in $(seq 1 48); do
  if [ "$cell" != "$english" ] && [ "$cell" != "$paired" ]; then
    click_cell "$cell"
    break
  fi
done
sleep 0.5
import -window root -crop "800x600+$gx+$gy" +repage "png:$out/matching.png"

# The music switch ("选择框_背景音乐" at 321, 550): off, then on again. The disk driver writes a
# little faster than real time, so each stretch is measured from the output's own length once the
# action has been taken.
click $((gx + 329)) $((gy + 562))
sleep 0.3
from=$(now_heard)
sleep 2
to=$(now_heard)
python3 "$checks" silent "$mixed" "$from" "$to"
from=$(now_heard)
click $((gx + 329)) $((gy + 562))
sleep 3
python3 "$checks" music "$mixed" "$work/music.f32" "$from" 2.5

# Closed as a window manager's close button closes it.
window=$(game_windows | head -n1)
python3 "$checks" close "$window"
for _ in $(seq 50); do [ -z "$(game_windows)" ] && break; sleep 0.1; done
[ -z "$(game_windows)" ] || { echo "the game window did not close" >&2; exit 1; }
sleep 0.3
from=$(now_heard)
sleep 2
to=$(now_heard)
python3 "$checks" silent "$mixed" "$from" "$to"

click 655 566  # "退出"
wait_for_program_end
[ "$program_code" -eq 0 ] || { echo "the program ended with code $program_code" >&2; exit 1; }
echo "screenshot in $out/matching.png"
