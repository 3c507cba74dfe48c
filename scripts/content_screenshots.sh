#!/usr/bin/env bash
# Photographs six spreads of the book in the real program on a virtual screen, turning pages with
# the toolbar's next-page button as a pupil does: the unit opener, a dialogue page, the "Look and
# find" page, a home page, the "Look, ask and answer" page and the word list. Writes
# docs/screenshots/content_*.png (800 × 600).
#   scripts/content_screenshots.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_screen.sh
begin_run "${1:-build}"

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" &
program_pid=$!
open_main_window

page=0
turn_to() {  # "下一页": toolbar at (1, 536), button at (151, 15), 40 × 30
  while [ "$page" -lt "$1" ]; do
    click 172 566
    page=$((page + 1))
    sleep 0.3
  done
  sleep 1
}
turn_to 0;  shoot content_opener.png
turn_to 1;  shoot content_dialogue.png
turn_to 16; shoot content_look_and_find.png
turn_to 21; shoot content_home.png
turn_to 33; shoot content_look_ask_answer.png
turn_to 34; shoot content_word_list.png

click 655 566  # "退出"
wait_for_program_end
echo "screenshots in $out; the program ended with code $program_code"
[ "$program_code" -eq 0 ]
