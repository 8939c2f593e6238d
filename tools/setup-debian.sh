#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for building, running or testing Marvok.
# Usage: tools/setup-debian.sh build|run|test|fuzz
set -euo pipefail

# cairo and Pango draw the PDF report; it embeds DejaVu Sans.
build_packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev uuid-dev
                nlohmann-json3-dev libcli11-dev libeigen3-dev qt6-base-dev libcairo2-dev
                libpango1.0-dev fonts-dejavu-core)
# Croatian texts of Qt's own dialogs (buttons "Da", "Ne", "U redu").
run_packages=(qt6-translations-l10n)
# The real readers that the test suite opens our files with, and the Arial metrics that a Word
# user's report is laid out with (the reader checks hold with and without them).
test_packages=(python3 python3-ezdxf python3-matplotlib libwmf-bin fonts-urw-base35
               fonts-liberation2 libreoffice-writer-nogui poppler-utils clang-format)

wanted=("${build_packages[@]}")
case "${1:-build}" in
    build) ;;
    run) wanted+=("${run_packages[@]}") ;;
    test)
        wanted+=("${run_packages[@]}" "${test_packages[@]}")
        command -v npm > /dev/null || wanted+=(nodejs npm)
        ;;
    fuzz) wanted+=(clang libclang-rt-14-dev) ;;
    *) echo "usage: $0 build|run|test|fuzz" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
