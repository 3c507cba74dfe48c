#!/usr/bin/env bash
# The word trainer on the real program, on a virtual screen, with SDL's disk audio driver: opens
# 背单词, starts unit 1, checks that the first word ("classroom") came out of the mixer, types it,
# presses Enter and checks that "√" appears; skips the other words to the end of the pass; then
# returns to the book and checks that the page looks as it did before the trainer was opened.
# Writes docs/screenshots/word_trainer.png (the "√" and the next word), word_trainer_list.png (the
# skipped words at the end of the pass) and word_trainer_back.png.
#   scripts/word_trainer.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_screen.sh
require_ffmpeg
begin_run "${1:-build}"

# The recording of "classroom": clips are named by the FNV-1a of their text.
clip=content/assets/clips/15439498.wav
ffmpeg -loglevel error -i "$clip" -f f32le -ar 48000 -ac 2 "$work/clip.f32"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mixed.f32" "$program" &
program_pid=$!
open_main_window
# The book page, toolbar left out (its title scrolls).
import -window root -crop 800x536+0+0 +repage -depth 8 "rgb:$work/page_before.rgb"

click 436 566  # "背单词": toolbar at (1, 536), button at (415, 15), 40 × 30
sleep 1
# The trainer page sits in the page tabs at x 4: 开始 at (140, 400), 60 × 40.
click 174 420
sleep 2.5  # "classroom" is under a second long: let it end before anything else sounds
# What has been mixed so far is the first word alone.
cp "$work/mixed.f32" "$work/first_word.f32"

# The mark label "透明标签_对错判断" at (534, 200), 44 × 40.
import -window root -crop 44x40+538+200 +repage -depth 8 "rgb:$work/mark_before.rgb"
# Start gave the answer box the keyboard focus: the pupil just types.
xdotool type --delay 80 classroom
xdotool key Return
sleep 1
import -window root -crop 44x40+538+200 +repage -depth 8 "rgb:$work/mark_after.rgb"
shoot word_trainer.png

# 下一题 at (400, 400), 100 × 40, for the other 15 words: the last one ends the pass with a
# message; after OK the skipped words stand in the list.
for _ in $(seq 15); do click 454 420; sleep 0.3; done
wait_for_message_box 信息
answer_message_box Return
sleep 0.8
# The list box "编辑框错误记录" (194, 197, 312 × 188) now stands where the answer box was.
shoot word_trainer_list.png

click 736 420  # "返回" at (712, 400), 40 × 40
sleep 1.5
import -window root -crop 800x536+0+0 +repage -depth 8 "rgb:$work/page_back.rgb"
shoot word_trainer_back.png

click 655 566  # "退出"
wait_for_program_end
[ "$program_code" -eq 0 ] || { echo "the program ended with code $program_code" >&2; exit 1; }

python3 scripts/point_and_read_checks.py sound "$work/first_word.f32" "$work/clip.f32"
python3 scripts/answer_checking_checks.py changed "$work/mark_before.rgb" "$work/mark_after.rgb"
python3 scripts/answer_checking_checks.py same "$work/page_before.rgb" "$work/page_back.rgb"
echo "screenshots in $out"
