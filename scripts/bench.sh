#!/usr/bin/env bash
# The performance figures of docs/performance.md, measured again on this machine: builds the
# Release and bench presets, runs each measurement and prints a Markdown table with the goal,
# the figure and how it was measured. Needs a few minutes and no display (the window run goes
# under Xvfb). REPETITIONS=N sets the benchmark's repetitions (default 5), WINDOW_FRAMES=N the
# length of the window run (default 600).
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${REPETITIONS:-5}
window_frames=${WINDOW_FRAMES:-600}

scripts/setup.sh scripts/packages-run.txt scripts/packages-test.txt
cmake --preset release >/dev/null
cmake --build --preset release >&2
cmake --preset bench >/dev/null
cmake --build --preset bench --target battle_stress_bench >&2

exe=build/release/app/tavrenhold
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows=()
row() { rows+=("| $1 | $2 | $3 | $4 |"); }

# The numbers of sim's summary line: frames, game seconds and wall milliseconds.
summary_field() {  # summary_field LINE frames|seconds|ms
    case $2 in
        frames) sed -E 's/^sim: ([0-9]+) frames.*/\1/' <<<"$1" ;;
        seconds) sed -E 's/.* frames, ([0-9.]+) s game time.*/\1/' <<<"$1" ;;
        ms) sed -E 's/.* components, ([0-9.]+) ms.*/\1/' <<<"$1" ;;
    esac
}

echo "== a. a level-0 battle played by the autopilot headless, to its end" >&2
# To its loss, or for an hour of battle time.
full=(sim --level 0 --seed 1 --autopilot --seconds 3600)
how="\`tavrenhold ${full[*]}\`"
line=$("$exe" "${full[@]}" 2>"$work/a.err") || { cat "$work/a.err" >&2; exit 1; }
echo "$line" >&2
frames=$(summary_field "$line" frames)
game=$(summary_field "$line" seconds)
wall=$(summary_field "$line" ms)
ratio=$(awk -v g="$game" -v w="$wall" 'BEGIN { printf "%.0f", g / (w / 1000) }')
row "level-0 battle, autopilot, headless: game time / wall time" ">= 500x" \
    "${ratio}x ($game s of game time, $frames frames, in $wall ms)" "$how, its summary line"

echo "== b. the armed stress battle: logic and draw list per frame" >&2
"build/bench/bench/battle_stress_bench" \
    --benchmark_filter='^BM_ArmedStressBattle(Frame|LogicOnly)/' \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/b.csv" 2>"$work/b.err" || { cat "$work/b.err" >&2; exit 1; }
median() {  # median NAME: real time in ms of NAME's median row ("NAME/iterations:600_median")
    awk -F, -v n="\"$1/" 'index($1, n) == 1 && $1 ~ /_median"$/ { printf "%.3f", $3 }' "$work/b.csv"
}
frame_ms=$(median BM_ArmedStressBattleFrame)
logic_ms=$(median BM_ArmedStressBattleLogicOnly)
row "stress battle, armed: logic + draw list per frame" "<= 2 ms" \
    "$frame_ms ms (logic alone $logic_ms ms)" \
    "\`battle_stress_bench --benchmark_filter='^BM_ArmedStressBattle(Frame\\|LogicOnly)/' --benchmark_repetitions=$repetitions\`, medians; 400 robots, 300 bugs, 25 turrets, 600 frames a repetition"

echo "== c. peak memory of the stress battle headless" >&2
/usr/bin/time -f %M -o "$work/c.kb" "$exe" sim --stress --seconds 30 >&2
headless_kb=$(cat "$work/c.kb")
row "stress battle headless: peak resident memory" "<= 64 MB" "$((headless_kb / 1024)) MB" \
    "\`/usr/bin/time -f %M tavrenhold sim --stress --seconds 30\`"

echo "== d. peak memory of the stress battle in a window (Xvfb, Mesa's OpenGL on the CPU)" >&2
# The window runs under Xvfb; its smaps are copied every quarter second while it runs, so the
# last copy is of the battle near its end.
# shellcheck disable=SC2016  # the inner shell expands its own arguments
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1200x2000x24 +extension GLX" \
    sh -c '/usr/bin/time -f %M -o "$1/d.kb" "$2" play --stress --frames "$3" --frame-stats &
           echo $! >"$1/d.pid"; wait $!' _ "$work" "$exe" "$window_frames" >&2 &
runner=$!
for _ in $(seq 100); do [[ -s $work/d.pid ]] && break; sleep 0.1; done
game_pid=""
while kill -0 "$runner" 2>/dev/null; do
    [[ -z $game_pid && -s $work/d.pid ]] && game_pid=$(pgrep -P "$(cat "$work/d.pid")" || true)
    if [[ -n $game_pid ]] && cp "/proc/$game_pid/smaps" "$work/d.smaps.new" 2>/dev/null && [[ -s $work/d.smaps.new ]]; then
        mv "$work/d.smaps.new" "$work/d.smaps"
    fi
    sleep 0.25
done
wait "$runner" || { echo "bench: the window run failed (see above)" >&2; exit 1; }
if [[ ! -s $work/d.kb || ! -s $work/d.smaps ]]; then
    echo "bench: the window run left no peak memory or no copy of its smaps" >&2
    exit 1
fi
window_kb=$(cat "$work/d.kb")
# The driver's part: what the mappings of Mesa's libraries (and LLVM, which compiles its
# shaders, with the libraries only LLVM and Mesa pull in) hold resident.
driver='(libLLVM|/dri/|libgallium|libGL|libglapi|libEGL|libgbm|libdrm|libz3|libelf|libsensors|libxshmfence|libxcb-(glx|dri2|dri3|present|sync|xfixes|randr)|libX11-xcb|mesa_shader_cache)'
driver_kb=$(awk -v re="$driver" '
    /^[0-9a-f]+-[0-9a-f]+ / { path = (NF >= 6) ? $6 : ""; next }
    /^Rss:/ { if (path ~ re) sum += $2 }
    END { print sum + 0 }' "$work/d.smaps")
row "stress battle in a window: peak resident memory beyond the GL driver" "<= 120 MB" \
    "$(((window_kb - driver_kb) / 1024)) MB ($((window_kb / 1024)) MB in all, $((driver_kb / 1024)) MB of it the driver's libraries)" \
    "\`xvfb-run ... /usr/bin/time -f %M tavrenhold play --stress --frames $window_frames\` (540 x 960), less the Rss of Mesa's and LLVM's mappings in /proc/PID/smaps near the end"

echo
commit=$(git rev-parse --short HEAD)
git diff --quiet HEAD || commit="$commit with uncommitted changes"
echo "Measured $(date -u +%Y-%m-%d) at $commit on $(nproc) cores of $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)."
echo
echo "| Figure | Goal | Measured | How |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"
