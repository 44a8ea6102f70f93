#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (ASan + UBSan, warnings as errors)
# and runs every test, the Debian package's test where dpkg-deb is present, and the browser
# test when the web version is built; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh scripts/packages-run.txt scripts/packages-test.txt
cmake --preset test >/dev/null
cmake --build --preset test
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset test -j "$(nproc)"
# The save and replay readers' fuzzers, for a bounded time, with their committed corpora.
scripts/fuzz.sh
# The Debian package, where dpkg can make one: built from the Release configuration, its
# contents and metadata checked, and the game run headless from the unpacked package.
if command -v dpkg-deb >/dev/null 2>&1; then
  scripts/package-test.sh
fi
# The browser version in headless Chromium, when it has been built here (scripts/web.sh): built
# again from this tree first (its libraries are kept, so that is quick), then played.
if [[ -f build/web/tavrenhold.wasm ]]; then
  scripts/web-test.sh
fi
echo "test.sh: all tests passed"
