#!/usr/bin/env bash
# Plays the balance table headless with the autopilot (Release build) and prints it as Markdown:
# 10 battles a cell unless --seeds says otherwise; see tools/balance/balance_table.py --help.
# Exits 1 when a goal of the table is missed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
exec python3 tools/balance/balance_table.py --binary build/release/app/tavrenhold "$@"
