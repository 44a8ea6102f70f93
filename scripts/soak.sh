#!/usr/bin/env bash
# The long soak of the sanitizer build: every level played headless for M minutes of battle time
# at speed 3, battle after battle (sim --play-again), each run checked for sanitizer reports, fault
# lines in the game's log, memory that keeps growing and a state file that went wrong.
#
#   scripts/soak.sh [--minutes M] [--levels "0 1 2 3 4"] [--build DIR] [--jobs N] [--seed S] [--keep]
#
# M minutes of battle time are `sim --seconds M*60`: --seconds counts game time, which --speed
# already scales, so speed 3 plays them in a third of the frames (20 a battle second). The battle
# time a run really played (summed over its battles, the game-over screens and the fades between
# them left out) is what each level's line reports. Default M = 120, all levels at once.
# Prints one line per level and exits 1 when any level failed, 2 on bad usage.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

minutes=120
levels="0 1 2 3 4"
build=""
jobs=0
seed=1
keep=0
usage() {
    echo "usage: scripts/soak.sh [--minutes M] [--levels \"0 1 2 3 4\"] [--build DIR] [--jobs N] [--seed S] [--keep]" >&2
    exit 2
}
while [[ $# -gt 0 ]]; do
    case "$1" in
        --minutes) [[ $# -ge 2 && "$2" =~ ^[0-9]+([.][0-9]+)?$ ]] || usage; minutes=$2; shift 2 ;;
        --levels) [[ $# -ge 2 && "$2" =~ ^[0-4]( [0-4])*$ ]] || usage; levels=$2; shift 2 ;;
        --build) [[ $# -ge 2 && -n "$2" ]] || usage; build=$2; shift 2 ;;
        --jobs) [[ $# -ge 2 && "$2" =~ ^[1-9][0-9]*$ ]] || usage; jobs=$2; shift 2 ;;
        --seed) [[ $# -ge 2 && "$2" =~ ^[0-9]+$ ]] || usage; seed=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) usage ;;
    esac
done
for tool in jq awk; do
    command -v "$tool" >/dev/null || { echo "soak: $tool is missing (Debian package $tool, scripts/packages-test.txt)" >&2; exit 1; }
done

# The sanitizer build: the test preset's, configured here when missing and brought up to date; a
# build named with --build is taken as it is.
if [[ -z "$build" ]]; then
    build=$root/build/test
    [[ -f "$build/CMakeCache.txt" ]] || { echo "soak: configuring the test preset (Debug, ASan + UBSan)"; cmake --preset test >/dev/null; }
    cmake --build --preset test -j8 --target tavrenhold >/dev/null
fi
exe=$build/app/tavrenhold
[[ -x "$exe" ]] || { echo "soak: no $exe (build the test preset first)" >&2; exit 1; }
grep -q '^TAVRENHOLD_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null ||
    { echo "soak: $build is not a sanitizer build (TAVRENHOLD_SANITIZE)" >&2; exit 1; }

# The runs' folders go when all passed; a failure keeps them (or --keep does) and says where.
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrenhold-soak.XXXXXX")
failed=0
trap '[[ $keep == 1 || $failed != 0 ]] || rm -rf "$work"' EXIT

# Every report ends the run with a non-zero exit and a stack. The quarantine (freed memory held
# back to catch a use after free) is kept at 16 MB: it fills by about 3 MB a battle, as every new
# battle's map and objects take fresh memory while the old battle's sit in it, so ASan's default
# of 256 MB would read as growth for the whole soak (an idle level 0 goes from 180 to 222 MB in
# two hours, still rising); 16 MB are full after some seven battles, early in the first half,
# and flat from there, while still holding back the last seconds' frees.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:quarantine_size_mb=16:exitcode=23"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan-suppressions.txt"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# No run touches the player's saves.
export XDG_DATA_HOME=$work/home
mkdir -p "$XDG_DATA_HOME"

# The built-in player plays every battle.
autopilot=(--autopilot)
seconds=$(awk -v m="$minutes" 'BEGIN { printf "%.0f", m * 60 }')

# The state file's numbers are finite: its writer puts null for a NaN or an infinity, so a null
# anywhere but where the state file allows one is a non-finite value.
nullable='["seed","baseID","selectedBase","wave","gameOver","target","shown","profile"]'
# Its lists hold what lives and no more than that: the counts it gives beside them agree, every
# sign points at a base, bug or container shown, no panel is up twice, and the message queue
# stays short (messages show 2 s each; a queue that only grows is a stuck panel).
read -r -d '' state_checks <<'JQ' || true
def problem(cond; text): if cond then text else empty end;
[ ([paths(. == null) | .[-1] | tostring] - $nullable | unique
    | if length > 0 then "non-finite numbers at " + join(",") else empty end),
  problem(.robotsAlive != (.robots | length); "robotsAlive \(.robotsAlive) but \(.robots | length) robots"),
  problem(.energySources != ((.plants | length) + (.deadBugs | length));
          "energySources \(.energySources) but \(.plants | length) plants and \(.deadBugs | length) dead bugs"),
  problem((.signs | length) > ((.bases | length) + (.bugs | length) + (.containers | length));
          "\(.signs | length) signs for \((.bases | length) + (.bugs | length) + (.containers | length)) things"),
  problem((.panels | length) != (.panels | unique | length); "a panel shown twice: \(.panels)"),
  problem((.messages.queued | length) > 20; "\(.messages.queued | length) messages queued")
] | join("; ")
JQ

# One level's run: its line goes to $work/levelL/line, its verdict to $work/levelL/failed.
soak_level() {
    local level=$1 dir=$work/level$1
    mkdir -p "$dir/data"
    local started=$SECONDS
    "$exe" sim --level "$level" --seed "$seed" --difficulty 0 --speed 3 --play-again "${autopilot[@]}" \
        --seconds "$seconds" --data-dir "$dir/data" --state-json "$dir/state.json" \
        >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
    local pid=$! t=0
    # VmRSS in kB, once a second from the first second on (the process is being loaded before),
    # while the run lives.
    : >"$dir/rss.txt"
    while sleep 1 && kill -0 "$pid" 2>/dev/null; do
        t=$((t + 1))
        awk -v t="$t" '/^VmRSS:/ { print t, $2 }' "/proc/$pid/status" >>"$dir/rss.txt" 2>/dev/null || true
    done
    local code=0
    wait "$pid" || code=$?
    local wall=$((SECONDS - started))

    local -a faults=()
    [[ $code == 0 ]] || faults+=("exit code $code")
    if grep -qE 'Sanitizer|runtime error:' "$dir/stderr.txt"; then
        faults+=("sanitizer: $(grep -m1 -E 'Sanitizer|runtime error:' "$dir/stderr.txt" | cut -c1-120)")
    fi
    # The game's log: "error: " starts a logged error, and its faults say ERROR; a lost battle's
    # own lines ("battle lost: ...") are information.
    local logged
    logged=$(grep -E '^error: |ERROR' "$dir/stderr.txt" | grep -v 'Sanitizer' | head -n 1 | cut -c1-120 || true)
    [[ -z "$logged" ]] || faults+=("log: $logged")
    # The peaks of the samples' first and second halves; a run too short for a sample in each
    # half is not judged.
    local samples first second memory=""
    samples=$(wc -l <"$dir/rss.txt")
    read -r first second < <(awk -v n="$samples" '
        { if (NR <= n / 2) { if ($2 > a) a = $2 } else { if ($2 > b) b = $2 } }
        END { printf "%.1f %.1f\n", a / 1024, b / 1024 }' "$dir/rss.txt")
    if (( samples < 2 )); then
        memory=" (memory not judged: $samples samples)"
    elif awk -v a="$first" -v b="$second" 'BEGIN { exit !(b > a * 1.05) }'; then
        faults+=("memory grew: peak $second MB in the second half, $first MB in the first")
    fi
    local summary battles="?" played="?"
    summary=$(grep -m1 '^sim: ' "$dir/stdout.txt" || true)
    [[ $summary =~ ([0-9]+)\ battles,\ ([0-9.]+)\ s\ battle\ time ]] &&
        battles=${BASH_REMATCH[1]} played=${BASH_REMATCH[2]}
    [[ -n "$summary" ]] || faults+=("no summary line")
    if [[ $code == 0 ]]; then
        local state_problem
        if ! state_problem=$(jq -r --argjson nullable "$nullable" "$state_checks" "$dir/state.json" 2>&1); then
            faults+=("state file unreadable: $(head -c 120 <<<"$state_problem")")
        elif [[ -n "$state_problem" ]]; then
            faults+=("state: $state_problem")
        fi
    fi
    local verdict=ok
    if (( ${#faults[@]} > 0 )); then
        verdict="FAILED ($(printf '%s; ' "${faults[@]}" | sed 's/; $//'))"
        touch "$dir/failed"
    fi
    local plural=s
    [[ $battles == 1 ]] && plural=
    printf 'soak: level %s: %s s battle time, %s battle%s, peak RSS %s MB first half / %s MB second half, %d s wall: %s\n' \
        "$level" "$played" "$battles" "$plural" "$first" "$second" "$wall" "$verdict$memory" >"$dir/line"
}

read -r -a level_list <<<"$levels"
(( jobs > 0 )) || jobs=${#level_list[@]}
echo "soak: ${minutes} min of battle time a level (sim --seconds $seconds --speed 3), levels $levels, $jobs at a time, seed $seed"
running=0
for level in "${level_list[@]}"; do
    if (( running >= jobs )); then
        wait -n || true
        running=$((running - 1))
    fi
    soak_level "$level" &
    running=$((running + 1))
done
wait

for level in "${level_list[@]}"; do
    dir=$work/level$level
    if [[ -f "$dir/line" ]]; then cat "$dir/line"; else echo "soak: level $level: FAILED (the check itself did not finish)"; failed=1; fi
    if [[ -f "$dir/failed" ]]; then
        failed=1
        if [[ -s "$dir/stderr.txt" ]]; then
            echo "soak: level $level's stderr ends:"
            tail -n 20 "$dir/stderr.txt" | sed 's/^/    /'
        fi
    fi
done
[[ $keep == 1 || $failed != 0 ]] && echo "soak: the runs' files (stdout, stderr, rss, state) are kept in $work"
if [[ $failed != 0 ]]; then
    echo "soak: FAILED"
    exit 1
fi
echo "soak: all levels passed"
