#!/usr/bin/env bash
# Builds everything and runs the whole test suite; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh test
# The IFC reader of the tests (web-ifc, pinned in its package-lock.json).
npm ci --prefix tests/ifc/reader --no-audit --no-fund
jobs=$(nproc)
# MARVOK_WERROR=ON (as CI sets it) makes every warning of our own code an error.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DMARVOK_WERROR="${MARVOK_WERROR:-OFF}"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
