#!/usr/bin/env python3
"""Plays the balance table headless and prints it as Markdown.

Every cell is a number of battles of one level, one difficulty and one player, each a fresh
`tavrenhold sim` run with its own seed, played up to game over or the cap of battle time. The
players: the autopilot at its full skill, at its lowest (a beginner), restricted to one fighting
kind, and an idle player who never touches the game. Exits 1 when a goal of the table is missed.
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys
import tempfile

LEVELS = range(5)
DIFFICULTY = {"medium": 0, "easy": 1, "hard": 2}
# The score that opens another level on each level: (level played, score, level it opens).
UNLOCKS = [(0, 1200, 1), (1, 1800, 2), (2, 4000, 3), (1, 1300, 4)]
# The waves a beginner must live through, and when the last of them has come and gone: waves
# come every 180 s from 180 s on, so the fourth arrives at 720 s.
BEGINNER_WAVES = 3
BEGINNER_SECONDS = 180 * (BEGINNER_WAVES + 1)
# The idle colony must fall before this wave.
IDLE_LAST_WAVE = 12

PLAYERS = {
    "autopilot": ["--autopilot"],
    "beginner": ["--autopilot", "--autopilot-skill", "0"],
    "fighters only": ["--autopilot", "--autopilot-fighting", "fighters"],
    "defenders only": ["--autopilot", "--autopilot-fighting", "defenders"],
    "cannons only": ["--autopilot", "--autopilot-fighting", "cannons"],
    "idle": [],
}


def play(binary, level, difficulty, player, seed, cap, speed):
    with tempfile.TemporaryDirectory(prefix="balance-") as folder:
        state = os.path.join(folder, "state.json")
        args = [binary, "sim", "--level", str(level), "--difficulty", str(DIFFICULTY[difficulty]),
                "--seed", str(seed), "--speed", str(speed), "--seconds", str(cap),
                "--data-dir", os.path.join(folder, "data"), "--state-json", state] + PLAYERS[player]
        run = subprocess.run(args, capture_output=True, text=True)
        if run.returncode != 0:
            raise SystemExit(f"balance: {' '.join(args)} failed: {run.stderr.strip()}")
        with open(state) as f:
            s = json.load(f)
    over = s["gameOver"]
    return {
        "lost": over is not None,
        "time": over["time"] if over else s["time"],
        "wave": over["wave"] if over else s["wave"]["number"],
        "score": over["score"] if over else s["score"],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default="build/release/app/tavrenhold")
    parser.add_argument("--seeds", type=int, default=10, help="battles per cell (seeds 1 to N)")
    parser.add_argument("--levels", default="0 1 2 3 4")
    parser.add_argument("--cap", type=float, default=7200,
                        help="seconds of battle time at most (two hours: most battles end before)")
    parser.add_argument("--speed", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--json", help="also write every battle's result to this file")
    parser.add_argument("--only", help="play only these cells, e.g. 'medium autopilot,hard autopilot'")
    parser.add_argument("--require", help="fail only on these goals, LEVEL:GOAL separated by commas; goals: "
                        "unlock, idle, hard, easy, beginner, restricted (default: every goal)")
    a = parser.parse_args()
    levels = [int(l) for l in a.levels.split()]
    seeds = range(1, a.seeds + 1)

    cells = [(l, d, p) for l in levels for (d, p) in
             [("medium", "autopilot"), ("easy", "autopilot"), ("hard", "autopilot"),
              ("medium", "beginner"), ("medium", "fighters only"), ("medium", "defenders only"),
              ("medium", "cannons only"), ("medium", "idle")]]
    if a.only:
        wanted = [tuple(w.strip().split(" ", 1)) for w in a.only.split(",")]
        cells = [c for c in cells if (c[1], c[2]) in wanted or c[1:] == ("medium", "autopilot")]
    results = {}
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        futures = {(cell, seed): pool.submit(play, a.binary, *cell, seed, a.cap, a.speed)
                   for cell in cells for seed in seeds}
        for key, future in futures.items():
            results.setdefault(key[0], []).append(future.result())
    if a.json:
        with open(a.json, "w") as f:
            json.dump({f"{l} {d} {p}": r for (l, d, p), r in results.items()}, f, indent=1)

    failures = []
    n = len(seeds)
    med = lambda cell, key: statistics.median(r[key] for r in results[cell])

    print(f"{n} battles a cell (seeds 1 to {n}), speed {a.speed}, each up to game over or "
          f"{a.cap / 60:g} minutes of battle time; medians.\n")
    print("| Level | Player | Difficulty | Survived (s) | Lost | Waves | Score | Goal |")
    print("|---|---|---|---|---|---|---|---|")
    for level in levels:
        medium = (level, "medium", "autopilot")
        for cell in cells:
            if cell[0] != level:
                continue
            _, difficulty, player = cell
            rs = results[cell]
            goals = []
            if player == "autopilot" and difficulty == "medium":
                for played, score, opens in UNLOCKS:
                    if played == level:
                        reached = sum(r["score"] >= score for r in rs)
                        ok = reached * 10 >= 8 * n
                        goals.append(f"{score} (opens {opens}) in {reached}/{n} {'ok' if ok else 'MISSED'}")
                        if not ok:
                            failures.append((level, "unlock", f"level {level}: {score} reached in {reached}/{n}"))
            if player == "idle":
                for played, score, opens in UNLOCKS:
                    if played == level:
                        reached = sum(r["score"] >= score for r in rs)
                        goals.append(f"{score} in {reached}/{n} {'ok' if reached == 0 else 'MISSED'}")
                        if reached:
                            failures.append((level, "idle", f"level {level}: an idle player reached {score}"))
                if level == 0:
                    late = [r for r in rs if not r["lost"] or r["wave"] >= IDLE_LAST_WAVE]
                    goals.append(f"lost before wave {IDLE_LAST_WAVE} {'ok' if not late else 'MISSED'}")
                    if late:
                        failures.append((level, "idle", f"level 0: an idle colony lived to wave {IDLE_LAST_WAVE}"))
            if player == "autopilot" and difficulty != "medium":
                t, s = med(cell, "time") / med(medium, "time"), med(cell, "score") / max(1, med(medium, "score"))
                if difficulty == "hard":
                    ok = t <= 2 / 3 or s <= 2 / 3
                    goals.append(f"time x{t:.2f}, score x{s:.2f} (a third less) {'ok' if ok else 'MISSED'}")
                else:
                    ok = t > 1 or s > 1
                    goals.append(f"time x{t:.2f}, score x{s:.2f} (more) {'ok' if ok else 'MISSED'}")
                if not ok:
                    failures.append((level, difficulty, f"level {level}: {difficulty} against medium: time x{t:.2f}, score x{s:.2f}"))
            if player == "beginner":
                alive = sum(r["time"] >= BEGINNER_SECONDS for r in rs)
                ok = alive == n
                goals.append(f"first {BEGINNER_WAVES} waves lived through in {alive}/{n} {'ok' if ok else 'MISSED'}")
                if not ok:
                    failures.append((level, "beginner", f"level {level}: a beginner fell in the first waves in {n - alive}/{n}"))
            if player.endswith("only"):
                ok = med(cell, "score") <= med(medium, "score")
                goals.append(f"not above the full autopilot {'ok' if ok else 'MISSED'}")
                if not ok:
                    failures.append((level, "restricted", f"level {level}: {player} beat the full autopilot"))
            lost = sum(r["lost"] for r in rs)
            print(f"| {level} | {player} | {difficulty} | {med(cell, 'time'):.0f} | {lost}/{n} | "
                  f"{med(cell, 'wave'):g} | {med(cell, 'score'):g} | {'; '.join(goals)} |")
    if failures:
        print("\nMissed: " + "; ".join(text for _, _, text in failures))
    if a.require:
        required = {tuple(g.strip().split(":")) for g in a.require.split(",")}
        failures = [f for f in failures if (str(f[0]), f[1]) in required]
        if failures:
            print("Required goals missed: " + "; ".join(text for _, _, text in failures))
            return 1
        print("Every required goal is met.")
        return 0
    if failures:
        return 1
    print("\nEvery goal is met.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
