#!/usr/bin/env bash
# Draws the battle pictures of docs/README.md again with the Release build's headless runner, each
# by its command there; the three battle-screen pictures come from the layout test's run (run
# ./test.sh first, or it says where they are missing). Run ./run.sh (or cmake --build --preset
# release) first.
set -euo pipefail
cd "$(dirname "$0")/.."

game=build/release/app/tavrenhold
[ -x "$game" ] || { echo "battle-screenshots: build the release preset first ($game is missing)" >&2; exit 1; }
out=docs/screenshots
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
sim() { "$game" sim --data-dir "$data" "$@" >/dev/null; }

for level in 0 1 2 3 4; do
  sim --level "$level" --seed 1 --seconds 420 --orders docs/orders/economy.txt --screenshot "$out/level$level-map.png"
done
sim --level 0 --seed 1 --seconds 0 --view camera --screenshot "$out/level0-camera.png"
sim --level 0 --seed 1 --seconds 90 --orders docs/orders/economy.txt --view camera --screenshot "$out/level0-battle.png"
sim --level 0 --seed 1 --seconds 1139 --orders docs/orders/fight-screenshot.txt --view camera --screenshot "$out/level0-fight.png"
sim --level 2 --seed 1 --seconds 140 --orders docs/orders/rockets-level2-screenshot.txt --view camera --screenshot "$out/level2-building.png"
sim --level 2 --seed 1 --seconds 391.3 --orders docs/orders/rockets-level2-screenshot.txt --view camera --screenshot "$out/level2-defence.png"
sim --level 3 --seed 1 --seconds 284.05 --orders docs/orders/trap-level3-screenshot.txt --view camera --screenshot "$out/level3-trap.png"
sim --demo --screenshot "$out/demo.png"
for size in 540x960 1080x1920 1280x720; do
  shot="build/test/screenshots/battle-$size.png"
  if [ -f "$shot" ]; then cp "$shot" "$out/battle-controls-$size.png"; else echo "battle-screenshots: no $shot (run ./test.sh)" >&2; fi
done
echo "battle-screenshots: done"
