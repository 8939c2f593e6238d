#!/usr/bin/env bash
# Builds Marvok and starts the window with the worked example.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target marvok marvok-cli
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Nema grafičkog zaslona (DISPLAY): prozor se ne može otvoriti." >&2
    echo "No display: start it from a desktop session, or under Xvfb: xvfb-run build/app/marvok" >&2
    exit 1
fi
exec build/app/marvok
