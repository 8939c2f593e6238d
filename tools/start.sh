#!/usr/bin/env bash
# Builds Marvok and starts it with the worked example.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target marvok-cli
mkdir -p build/example
build/app/marvok-cli example build/example/Z1.vrel
echo "Primjer projekta zapisan u build/example/Z1.vrel"
