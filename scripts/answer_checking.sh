#!/usr/bin/env bash
# Answer checking on the real program, on a virtual screen: turns to the "listen and number" page
# of Unit 2 (pages 20 and 21), types the right number into the first answer box and a wrong one
# into the second, answers the question with Yes and checks that a right mark appears beside
# each box; then turns the page and checks that the marks are gone.
# Writes docs/screenshots/answer_checking.png (both right marks) and
# answer_checking_question.png (the question after the wrong number).
#   scripts/answer_checking.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_screen.sh
begin_run "${1:-build}"

for mark in right wrong; do
  convert "content/assets/pictures/mark_$mark.jpg" -resize '20x20!' -depth 8 "rgb:$work/$mark.rgb"
done
# A mark's 20 × 20 place on the screen: the page tabs sit 4 pixels in, so answer box n at
# (left, top, 28 × 28) on the page picture has its mark at (4 + left + 33, top − 20).
grab() { import -window root -crop "20x20+$1+$2" +repage -depth 8 "rgb:$work/$3.rgb"; }

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" &
program_pid=$!
open_main_window

# Page 9 of the book: nine clicks on "下一页" (toolbar at (1, 536), button at (151, 15), 40 × 30).
for _ in $(seq 9); do click 172 566; sleep 0.4; done
sleep 1

# Box 20_1 at (112, 131) takes "3": its mark at (149, 111) must be the right one at once.
grab 149 111 box1_before
click 130 145
xdotool type --delay 100 3
sleep 0.5
grab 149 111 box1_after

# Box 20_2 at (244, 131) takes "5": the question comes up; Yes (the default button) puts the
# right number in and turns the mark right.
click 262 145
xdotool type --delay 100 5
wait_for_message_box 答案不正确
grab 281 111 box2_wrong
shoot answer_checking_question.png
answer_message_box Return
sleep 0.8
grab 281 111 box2_right
shoot answer_checking.png

click 172 566  # the next page hides the marks
sleep 0.8
click 64 566   # and back: the numbers are still there, the marks are not
sleep 0.8
grab 149 111 box1_back

click 655 566  # "退出"
wait_for_program_end
[ "$program_code" -eq 0 ] || { echo "the program ended with code $program_code" >&2; exit 1; }

checks=scripts/answer_checking_checks.py
python3 $checks changed "$work/box1_before.rgb" "$work/box1_after.rgb"
python3 $checks mark "$work/box1_after.rgb" "$work/right.rgb" "$work/wrong.rgb"
python3 $checks mark "$work/box2_wrong.rgb" "$work/wrong.rgb" "$work/right.rgb"
python3 $checks mark "$work/box2_right.rgb" "$work/right.rgb" "$work/wrong.rgb"
python3 $checks mark "$work/box1_back.rgb" "$work/box1_before.rgb" "$work/right.rgb"
echo "screenshots in $out"
