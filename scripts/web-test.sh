#!/usr/bin/env bash
# Builds the web site (scripts/web.sh) and plays it in headless Chromium on a phone's screen
# (tools/web/browser-test): the first frame, the Play button, a tap, a drag and a pinch, a
# battle's frame times, the saves a hidden battle writes, read back from the page and checked
# with the native release build, and a headless battle in the page that must end in the native
# build's state, byte for byte. Fails on any console error, page error or failed request.
#
#   scripts/web-test.sh [--no-build]     (--no-build: test the site in build/web as it is)
#
# Leaves the phone's screenshots in build/web-test/phone.png (the menu) and phone-battle.png, and
# the saves in build/web-test/saves.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/web-test.sh [--no-build]"
build=1
for arg in "$@"; do
  case "$arg" in
    --no-build) build=0 ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "web-test: unknown option '$arg' ($usage)" >&2; exit 2 ;;
  esac
done

scripts/setup.sh scripts/packages-web-test.txt
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "web-test: $tool is missing (the web build's Node.js)" >&2; exit 1; }
done
if ((build)); then
  scripts/web.sh
fi
site=build/web
[[ -f $site/index.html && -f $site/tavrenhold.wasm ]] ||
  { echo "web-test: no web build in $site (run scripts/web.sh)" >&2; exit 1; }

# The test's packages, installed again only when the lock file changed.
tests=tools/web/browser-test
stamp=$tests/node_modules/.tavrenhold-lock.sha256
lock_sum=$(sha256sum "$tests/package-lock.json" | cut -d' ' -f1)
if [[ ! -d $tests/node_modules || ! -f $stamp || $(cat "$stamp") != "$lock_sum" ]]; then
  echo "web-test: installing the browser test's packages"
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
  echo "$lock_sum" >"$stamp"
fi

# The native game reads the browser's saves back; scripts/web.sh builds only its assets natively.
game=build/release/app/tavrenhold
if ((build)) || [[ ! -x $game ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target tavrenhold
fi

out=build/web-test
rm -rf "$out/saves"
mkdir -p "$out"
# --native: the page also plays a headless battle, which must end as the native build's does.
node "$tests/browser_test.mjs" --root "$site" --screenshot "$out/phone.png" --save-out "$out/saves" --native "$game"

# The saves the browser wrote must read as the native game reads its own.
shopt -s nullglob
saves=("$out"/saves/*)
if ((${#saves[@]} == 0)); then
  echo "web-test: no saves came out of the browser to check"
else
  for save in "${saves[@]}"; do
    "$game" save check "$save" >/dev/null || { echo "web-test: $save does not pass '$game save check'" >&2; exit 1; }
  done
  echo "web-test: ${#saves[@]} saves from the browser pass 'tavrenhold save check'"
fi
echo "web-test: all checks passed"
