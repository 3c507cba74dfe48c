#!/usr/bin/env bash
# The find exercise (找一找) on the real program, on a virtual screen, with SDL's disk audio
# driver. On the first spread: presses 找一找, reads the prompt's width once the instruction's wait
# is over (15 pixels per byte of its text), clicks the hotspots whose text has that length until
# the prompt changes (a hit), and checks that the instruction, then the praise (after any
# encouragement) came out of the mixer. Then presses 找一找 again and, during the instruction's
# wait, the next-page button: the press is held until the wait is over and then turns the page,
# which ends the exercise; the same with the Page Down key. Writes
# docs/screenshots/find_exercise.png (the prompt over the page).
#   scripts/find_exercise.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
checks=scripts/find_exercise_checks.py
source scripts/virtual_screen.sh
require_ffmpeg
begin_run "${1:-build}"

references=()
for role in find_instruction exercise_praise_1 exercise_praise_2 exercise_praise_3 \
            exercise_encourage_1 exercise_encourage_2 exercise_encourage_3 exercise_encourage_4; do
  ffmpeg -loglevel error -i "content/assets/fixed/$role.wav" -f f32le -ar 48000 -ac 2 "$work/$role.f32"
  name=${role#exercise_}
  references+=("${name%_[0-9]}=$work/$role.f32")
done

screen_rgb() { import -window root -crop 800x600+0+0 +repage -depth 8 "rgb:$1"; }
prompt_rgb() { import -window root -crop 800x35+0+40 +repage -depth 8 "rgb:$1"; }

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mixed.f32" "$program" &
program_pid=$!
open_main_window

click 304 566  # "找一找": toolbar at (1, 536), button at (283, 15), 40 × 30
sleep 8        # the instruction's wait is 7 s
screen_rgb "$work/screen.rgb"
shoot find_exercise.png
mapfile -t candidates < <(python3 "$checks" targets "$work/screen.rgb" content/source/pages/p00.txt)
echo "hotspots with a text of the prompt's length: ${#candidates[@]}"

hit=
for candidate in "${candidates[@]}"; do
  read -r pair x y <<<"$candidate"
  prompt_rgb "$work/prompt_before.rgb"
  click "$x" "$y"
  sleep 5      # praise 3 s, then the next prompt; or encouragement 4 s and the same prompt
  prompt_rgb "$work/prompt_after.rgb"
  if cmp -s "$work/prompt_before.rgb" "$work/prompt_after.rgb"; then
    echo "hotspot $pair: not the one asked"
  else
    echo "hotspot $pair: found, the next prompt is shown"
    hit=$pair
    break
  fi
done
[ -n "$hit" ] || { echo "no hotspot of the prompt's length was taken as right" >&2; exit 1; }

# A page turn pressed while the instruction plays waits for the end of the wait.
click 304 566
sleep 2
click 172 566  # "下一页", during the 7 s wait
sleep 1
[ "$(python3 "$checks" prompt <(import -window root -crop 800x600+0+0 +repage -depth 8 rgb:-))" -ne 0 ] ||
  { echo "the page turned during the wait (no prompt from the earlier exercise left)" >&2; exit 1; }
sleep 6.5
screen_rgb "$work/turned.rgb"
[ "$(python3 "$checks" prompt "$work/turned.rgb")" -eq 0 ] ||
  { echo "a prompt is still shown: the held page turn did not end the exercise" >&2; exit 1; }
cmp -s <(head -c 1200000 "$work/screen.rgb") <(head -c 1200000 "$work/turned.rgb") &&
  { echo "the page did not turn after the wait" >&2; exit 1; }
echo "the page turn pressed during the wait came after it and ended the exercise"

# The same with the Page Down key: a window key is matched before any widget sees the press, and
# must wait all the same; turned inside the wait, the exercise would find no hotspots after it.
page_rgb() { import -window root -crop 800x530+0+0 +repage -depth 8 "rgb:$1"; }
click 304 566
sleep 2
page_rgb "$work/key_before.rgb"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name KelorazerUVOvidozuzod | tail -n1)" key Next
sleep 1
page_rgb "$work/key_during.rgb"
cmp -s "$work/key_before.rgb" "$work/key_during.rgb" ||
  { echo "the Page Down key turned the page during the wait" >&2; exit 1; }
sleep 6.5
[ -z "$(xdotool search --onlyvisible --name '信息：' 2>/dev/null || true)" ] ||
  { echo "a message box came up after the wait (the exercise lost its hotspots)" >&2; exit 1; }
page_rgb "$work/key_after.rgb"
cmp -s "$work/key_before.rgb" "$work/key_after.rgb" &&
  { echo "the Page Down key did not turn the page after the wait" >&2; exit 1; }
echo "the Page Down key pressed during the wait came after it"

click 655 566  # "退出"
wait_for_program_end
[ "$program_code" -eq 0 ] || { echo "the program ended with code $program_code" >&2; exit 1; }

heard=$(python3 "$checks" sounds "$work/mixed.f32" "${references[@]}")
echo "heard: $heard"
[[ $heard =~ ^find_instruction(\ encourage)*\ praise\ find_instruction\ find_instruction$ ]] ||
  { echo "expected the instruction, any encouragement, the praise and the instruction twice more" >&2; exit 1; }
echo "screenshot in $out/find_exercise.png"
