#!/usr/bin/env bash
# Fails when a subsystem includes one that stands above it in the layering
# core <- calc <- detailing <- drawing <- pipeline <- report, ifc beside report (core, calc,
# detailing), ui and app on top; when anything but ui/ and app/ includes Qt; or when the bar
# model or the drawings include the reinforcement search instead of the section layout.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
    [core]="core"
    [calc]="core calc"
    [detailing]="core calc detailing"
    [drawing]="core calc detailing drawing"
    [pipeline]="core calc detailing drawing pipeline"
    [report]="core calc detailing drawing pipeline report"
    [ifc]="core calc detailing ifc"
)
status=0
for folder in "${!allowed[@]}"; do
    while IFS= read -r hit; do
        included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<< "${hit#*:}")
        if [[ " ${allowed[$folder]} " != *" $included "* ]]; then
            echo "layering: $hit ($folder may include only: ${allowed[$folder]})"
            status=1
        fi
    done < <(grep -rnE '^#include "[a-z_]+/' "$folder" || true)
    if grep -rnE '^#include <Q' "$folder"; then
        echo "layering: $folder includes Qt; only ui/ and app/ may"
        status=1
    fi
done
if grep -rnE '^#include "calc/candidates\.h"' detailing drawing; then
    echo "layering: the bar model and the drawings take bar positions from the section layout, not from the search"
    status=1
fi
exit $status
