#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly, Debian's emscripten) into build/web/: index.html,
# tavrenhold.js, tavrenhold.wasm and tavrenhold.data (the packed assets), and prints the download
# size. The libraries come from Debian's source packages (scripts/web-libs.sh, built once and
# kept); the assets are baked by the native release build.
#
#   scripts/web.sh                 build
#   scripts/web.sh --serve [PORT]  build, then serve build/web on http://127.0.0.1:PORT/ (8413)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=false
port=8413
while [[ $# -gt 0 ]]; do
  case $1 in
    --serve)
      serve=true
      if [[ ${2:-} =~ ^[0-9]+$ ]]; then port=$2; shift; fi
      ;;
    -h | --help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web: unknown option '$1' (see scripts/web.sh --help)" >&2; exit 2 ;;
  esac
  shift
done

scripts/setup.sh scripts/packages-run.txt scripts/packages-web.txt
scripts/web-libs.sh
# The assets are baked by tools that run on this machine, so by the native build.
cmake --preset release >/dev/null
cmake --build --preset release --target tavrenhold_assets
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --preset web >/dev/null
cmake --build --preset web

raw=0
zipped=0
for f in build/web/tavrenhold.wasm build/web/tavrenhold.js build/web/tavrenhold.data; do
  raw=$((raw + $(stat -c %s "$f")))
  zipped=$((zipped + $(gzip -9 -c "$f" | wc -c)))
done
mb() { awk -v b="$1" 'BEGIN { printf "%.1f MB", b / 1048576 }'; }
echo "web: build/web is ready; download $(mb $raw), $(mb $zipped) gzipped (wasm, js and data)"

if $serve; then
  exec node tools/web/serve.mjs --root build/web --port "$port"
fi
