#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs each for a bounded time
# on seed corpora taken from the built-in content. Findings (crashes, broken rules) are written to
# build-fuzz/findings/<target>/ and make the script fail.
#   scripts/fuzz.sh [seconds per target, default 5] [target ...]
# For a long run: scripts/fuzz.sh 3600 wave   (the corpus in build-fuzz/corpus/wave grows and is kept)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(wave midi text page_source design picture)
command -v clang >/dev/null && command -v clang++ >/dev/null || { echo "clang is missing: no fuzzing" >&2; exit 1; }

scripts/build.sh build-fuzz -DKELO_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELO_BUILD_BENCH=OFF >/dev/null

# Seeds: a few of each kind of built-in file (the corpus directory keeps what runs add to it).
seed() {  # target, files...
  local dir=build-fuzz/corpus/$1
  shift
  mkdir -p "$dir"
  for f in "$@"; do cp -n "$f" "$dir/" 2>/dev/null || true; done
}
seed wave $(ls -S content/assets/clips/*.wav | tail -n 12) content/assets/effects/*.wav
seed midi content/assets/effects/*.wav
printf 'MThd\0\0\0\6\0\1\0\1\0\x60MTrk\0\0\0\4\0\xff\x2f\0' > build-fuzz/corpus/midi/minimal.mid
seed text content/source/pages/*.txt
seed page_source content/source/pages/*.txt
seed design ui/forms/*.form
seed picture content/assets/pictures/*.png content/assets/pictures/*.gif \
  $(ls -S content/assets/pictures/*.jpg | tail -n 4)

export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen
failed=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/findings/$t"
  log=build-fuzz/findings/$t.log
  if nice -n 10 "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t/" "build-fuzz/corpus/$t" >"$log" 2>&1; then
    echo "fuzz_$t: $(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || grep -Eo '#[0-9]+' "$log" | tail -n1) runs, no findings"
  else
    echo "fuzz_$t: FINDING, see $log and build-fuzz/findings/$t/" >&2
    failed=1
  fi
done
exit "$failed"
