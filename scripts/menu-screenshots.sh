#!/usr/bin/env bash
# Draws every menu screen, the game-over screen and the first tutorial panel in English, Japanese
# and Russian into docs/screenshots/ (menus-<language>-<screen>.png), from the Release build's
# headless runner: each picture is a menu script of taps (docs/sim.md, "Menu scripts") run on a
# data folder of its own. Run ./run.sh (or cmake --build --preset release) first.
set -euo pipefail
cd "$(dirname "$0")/.."

game=build/release/app/tavrenhold
[ -x "$game" ] || { echo "menu-screenshots: build the release preset first ($game is missing)" >&2; exit 1; }
out=docs/screenshots
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# language id, file name part
for language in "10 en" "20 ja" "11 ru"; do
  read -r id name <<<"$language"
  data="$work/$name"
  # The language chosen on its screen, then back to the main menu; the profile keeps it.
  printf '0.5 tap-button Preferences\n1.5 tap-button Language\n2.5 language %s\n3 back\n4 back\n' "$id" >"$work/choose.txt"
  "$game" sim --menu-script "$work/choose.txt" --seconds 5.5 --data-dir "$data" >/dev/null
  shot() {  # screen, seconds, script lines
    local screen="$1" seconds="$2"
    printf '%b' "$3" >"$work/$screen.txt"
    "$game" sim --menu-script "$work/$screen.txt" --seconds "$seconds" --data-dir "$data" \
      --screenshot "$out/menus-$name-$screen.png" >/dev/null
  }
  shot main 1 ''
  shot levels2 2 '0.5 tap-button MoreLevels\n1.5 back\n'
  shot settings 2 '0.5 tap-button Preferences\n'
  shot languages 3 '0.5 tap-button Preferences\n1.5 tap-button Language\n'
  shot credits 2 '0.5 tap-button Credits\n'
  shot quit 1.5 '0.5 tap-button Quit\n'
  # A first battle with its tutorial; a lost one; one left for the menus (saved), then its level's
  # button again.
  shot tutorial 4 '0.5 choose-level 0\n'
  # An idle colony at speed 3 until its last base falls: the game-over screen.
  shot gameover 900 '0.5 choose-level 0\n2 speed 3\n'
  shot resume 8 '0.5 choose-level 0\n4 quit\n5 choose-level 0\n'
done
echo "menu-screenshots: wrote $(ls "$out"/menus-*.png | wc -l) pictures to $out"
