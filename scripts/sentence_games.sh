#!/usr/bin/env bash
# The two sentence games on the real program, on a virtual screen, with SDL's disk audio driver:
# on the first spread, opens "句子排序" from the toolbar, clicks the shuffled words in the right
# order (praised, the sentence stays), then one word only (encouraged, "重新开始吧！" in grey);
# opens "填一填", types a wrong word (encouraged) and the hidden word (praised). The games draw
# at random, so the words to click and the word to type are read off the screen; an ambiguous
# sight asks for the next question. Finally finds a praise and an encouragement clip of each
# game in the sound that came out.
# Writes docs/screenshots/ordering.png and fill_in.png.
#   scripts/sentence_games.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
checks=scripts/sentence_games_checks.py
page=content/source/pages/p00.txt
source scripts/virtual_screen.sh
require_ffmpeg
begin_run "${1:-build}"

grab() { import -window root -crop "$1" +repage -depth 8 "rgb:$2"; }
# Photographs the part of the screen (WxH+X+Y) and asks the checker what it reads there (order:
# the slots to click, fill: the word to type); while it says "again", clicks the next-question
# button at (x, y) and looks once more. Prints the last answer.
read_game() {
  local mode=$1 crop=$2 size=${2%%+*} answer=again
  for _ in $(seq 30); do
    grab "$crop" "$work/sight.rgb"
    answer=$(python3 $checks "$mode" "$work/sight.rgb" "${size%x*}" "${size#*x}" "$page")
    [ "$answer" != again ] && break
    click "$3" "$4"
    sleep 1
  done
  echo "$answer"
}
# The game windows sit at (50, 50) of the screen.
shoot_game() { import -window root -crop 800x600+50+50 +repage "png:$out/$1"; }
# Waits until a window of that title is visible (at most 20 s).
wait_for_title() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "no window \"$1\" on the screen" >&2
  exit 1
}

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mixed.f32" "$program" &
program_pid=$!
open_main_window

# --- Sentence ordering. The window sits at (50, 50); its row of word slots at y 215–245.
click 392 566  # toolbar "句子排序"
wait_for_title 句子排序
sleep 1.5
clicks=$(read_game order 760x30+70+215 202 516)  # the word row; "下一题"
[ "$clicks" != again ] || { echo "no sentence of the page could be read off the word row" >&2; exit 1; }
echo "ordering: clicking the slots at x $clicks"
for x in $clicks; do click $((70 + x)) 230; sleep 0.3; done
sleep 0.5
shoot_game ordering.png
click 508 516  # "确定"
sleep 5        # the praise plays while the window waits 4 s
grab 760x45+78+374 "$work/answer.rgb"
python3 $checks ink "$work/answer.rgb" 760 45 black || { echo "the right order was not kept" >&2; exit 1; }

first=${clicks%% *}
click $((70 + first)) 230  # one word only
sleep 0.3
click 508 516  # "确定"
sleep 0.5
grab 760x45+78+374 "$work/answer.rgb"
python3 $checks ink "$work/answer.rgb" 760 45 grey || { echo "no grey \"重新开始吧！\" after a wrong order" >&2; exit 1; }
sleep 5        # let the encouragement end
click 794 516  # "返回"
sleep 1

# --- Fill in the blank. The sentence label starts at (240, 204).
click 348 566  # toolbar "填一填"
wait_for_title 填一填
sleep 1.5
word=$(read_game fill 480x80+230+204 230 544)  # the sentence line; "下一题"
[ "$word" != again ] || { echo "no hidden word could be read off the sentence" >&2; exit 1; }
echo "fill-in: the hidden word is \"$word\""
xdotool type --delay 60 "zz"
xdotool key Return
sleep 5        # encouragement, 4 s of waiting, the sentence again
xdotool type --delay 60 "$word"
sleep 0.5
shoot_game fill_in.png
grab 480x80+230+204 "$work/before.rgb"
xdotool key Return
sleep 5        # praise, 4 s of waiting, the next question
grab 480x80+230+204 "$work/after.rgb"
cmp -s "$work/before.rgb" "$work/after.rgb" && { echo "no new question after the right word" >&2; exit 1; }
click 774 544  # "退出"
sleep 1

click 655 566  # "退出" of the main window
wait_for_program_end
[ "$program_code" -eq 0 ] || { echo "the program ended with code $program_code" >&2; exit 1; }

decode() { ffmpeg -loglevel error -i "content/assets/fixed/$1.wav" -f f32le -ar 48000 -ac 2 "$work/$1.f32"; }
for set in ordering_praise ordering_encourage fillin_praise fillin_encourage; do
  for n in 1 2 3; do decode "${set}_$n"; done
  python3 $checks sound "$work/mixed.f32" "$set" "$work/${set}_1.f32" "$work/${set}_2.f32" "$work/${set}_3.f32"
done
echo "screenshots in $out"
