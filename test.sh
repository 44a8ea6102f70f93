#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (ASan + UBSan, warnings as errors)
# and runs every test; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh scripts/packages-run.txt scripts/packages-test.txt
cmake --preset test >/dev/null
cmake --build --preset test
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# What system libraries leave behind is no leak of ours; anything else still fails the run.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ctest --preset test -j "$(nproc)"
# The save reader's fuzzer, for a bounded time, with its committed corpus.
scripts/fuzz.sh
echo "test.sh: all tests passed"
