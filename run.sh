#!/usr/bin/env bash
# Installs what is missing, builds the Release configuration and starts the game.
# Without a display it says so and runs the headless simulation instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh scripts/packages-run.txt
cmake --preset release >/dev/null
cmake --build --preset release
exe=build/release/app/tavrenhold
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "$(uname)" == Linux ]]; then
  echo "run.sh: no display found; running the headless simulation instead"
  exec "$exe" sim --frames 600 "$@"
fi
# `if ! cmd` would leave $? as the negation's 0, so take the status explicitly.
status=0
"$exe" play "$@" || status=$?
if [[ $status -eq 3 ]]; then
  echo "run.sh: the window could not be opened; running the headless simulation instead"
  exec "$exe" sim --frames 600 "$@"
fi
exit $status
