#!/usr/bin/env bash
# The word games on the real program, on a virtual screen, with SDL's disk audio driver: opens the
# letter game, 英找汉 and 汉找英 from the main toolbar, answers one right and one wrong in each
# (the letter game finds the spelling by comparing what it spells with what the answer button
# shows), photographs the flowers of a right answer twice, lets a minute run out in 汉找英 and
# photographs the summary and the mistake window; then checks that the right and the wrong sounds
# came out of the mixer. Takes about two and a half minutes.
# Writes docs/screenshots/letters.png, challenge_*.png, summary.png and summary_mistakes.png.
#   scripts/word_games.sh [build-dir]      (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_screen.sh
require_ffmpeg
begin_run "${1:-build}"

for effect in right wrong_1 wrong_2; do
  ffmpeg -loglevel error -i "content/assets/effects/$effect.wav" -f f32le -ar 48000 -ac 2 "$work/$effect.f32"
done

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mixed.f32" "$program" &
program_pid=$!
open_main_window

python3 scripts/word_games_play.py play "$out"

click 655 566  # "退出"
wait_for_program_end
[ "$program_code" -eq 0 ] || { echo "the program ended with code $program_code" >&2; exit 1; }

python3 scripts/word_games_play.py sounds "$work/mixed.f32" "$work/right.f32" "$work/wrong_1.f32" "$work/wrong_2.f32"
echo "screenshots in $out"
