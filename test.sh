#!/usr/bin/env bash
# Installs what is missing, builds and runs every test:
#   1. the normal build, all tests;
#   2. AddressSanitizer + UndefinedBehaviorSanitizer, all tests;
#   3. ThreadSanitizer, the audio tests (the only code with threads of its own).
# KELO_QUICK=1 runs only the first stage.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

jobs=$(nproc)
scripts/build.sh build
(cd build && ctest --output-on-failure -j"$jobs")

[ "${KELO_QUICK:-0}" = 1 ] && exit 0

# The fuzz targets, a few seconds each, where clang is installed (scripts/fuzz.sh runs them longer).
if command -v clang >/dev/null && command -v clang++ >/dev/null; then scripts/fuzz.sh 5; fi

# Leak checking is off: fontconfig and Qt's platform plugins keep allocations until the process ends.
scripts/build.sh build-asan -DKELO_SANITIZE=address -DKELO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j"$jobs")

scripts/build.sh build-tsan -DKELO_SANITIZE=thread -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure -j"$jobs")
