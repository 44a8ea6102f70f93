#!/usr/bin/env bash
# Builds the fuzz preset (clang++-14 with libFuzzer) and runs each reader's fuzzer for a bounded
# time (FUZZ_SECONDS each, default 60) on a copy of its committed seed corpus: the save reader, the
# replay reader and the translation file's reader. Fails on any crash, leak, hang or oversized
# allocation; the input that caused it is kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target nrbf_reader_fuzzer replay_reader_fuzzer translation_reader_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="build/fuzz/artifacts"
mkdir -p "$artifacts"

# fuzzer, corpus folder under fuzz/corpus
for target in "nrbf_reader_fuzzer nrbf" "replay_reader_fuzzer replay" "translation_reader_fuzzer translations"; do
  read -r fuzzer corpus <<<"$target"
  cp -r "fuzz/corpus/$corpus" "$work/$corpus"
  echo "fuzz: $fuzzer for ${seconds} s"
  if ! "build/fuzz/fuzz/$fuzzer" "$work/$corpus" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
      -max_len=16384 -print_final_stats=1 -artifact_prefix="$artifacts/" 2>"$work/$fuzzer.log"; then
    tail -n 60 "$work/$fuzzer.log" >&2
    echo "fuzz: $fuzzer failed; the input is in $artifacts/" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|cov:" "$work/$fuzzer.log" | tail -n 3
  echo "fuzz: $fuzzer found nothing"
done
