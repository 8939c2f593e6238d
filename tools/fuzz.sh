#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on top of its seed
# corpus in tests/fuzz/corpus/. A crash, a leak, a sanitizer report or a broken property fails.
# Usage: tools/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
tools/setup-debian.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMARVOK_FUZZ=ON -DMARVOK_BUILD_UI=OFF -DMARVOK_BUILD_BENCH=OFF
targets=(project_loader parse_number markup_rtf)
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
for t in "${targets[@]}"; do
    work=build-fuzz/corpus/$t
    mkdir -p "$work"
    echo "== fuzz_$t: ${seconds} s"
    # New inputs go to the scratch corpus; the checked-in seeds are only read.
    build-fuzz/tests/fuzz/fuzz_$t -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/crash-$t- "$work" tests/fuzz/corpus/$t 2>&1 |
        grep -E '^(stat::number_of_executed_units|stat::peak_rss|==|SUMMARY|Done)' || true
    test "${PIPESTATUS[0]}" -eq 0
done
