#!/usr/bin/env bash
# Builds the engine, the batch tool and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the test suite under them; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh test
# No -Werror here: with the sanitizers GCC 12 warns of uninitialized values inside the standard
# library's own headers (std::regex) that are none; the Release build of the test command holds
# the warnings of our code to zero.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARVOK_SANITIZE=ON \
    -DMARVOK_BUILD_UI=OFF -DMARVOK_BUILD_BENCH=OFF
cmake --build build-asan -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan-suppressions.txt
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
