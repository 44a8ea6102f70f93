#!/usr/bin/env bash
# Builds the fuzz preset (clang++-14 with libFuzzer) and runs the save reader's fuzzer for a
# bounded time (FUZZ_SECONDS, default 60) on a copy of the committed seed corpus. Fails on any
# crash, leak, hang or oversized allocation; the input that caused it is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target nrbf_reader_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r fuzz/corpus/nrbf "$work/corpus"
artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"

echo "fuzz: nrbf_reader_fuzzer for ${seconds} s"
if ! build/fuzz/fuzz/nrbf_reader_fuzzer "$work/corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="$artifacts/" 2>"$work/log"; then
  tail -n 60 "$work/log" >&2
  echo "fuzz: nrbf_reader_fuzzer failed; the input is in $artifacts/" >&2
  exit 1
fi
grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|cov:" "$work/log" | tail -n 3
echo "fuzz: nrbf_reader_fuzzer found nothing"
