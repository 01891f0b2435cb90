#!/usr/bin/env bash
# Builds Orvanel, installs it into app/ and starts it. The settings and the colour file in app/
# are made on the first run only and never overwritten afterwards.
set -euo pipefail
cd "$(dirname "$0")"
echo "./run.sh installs the Debian packages Orvanel needs to build and run (apt-get, as root or"
echo "through sudo; on a bare Debian 12 about 240 packages: 180 MB to fetch, 750 MB on disk),"
echo "builds it into build/, installs it into app/ and starts it."
# Orvanel is a window: without a display the long work below would end in the toolkit's error.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: Orvanel opens a window, so start ./run.sh in a desktop session (neither" \
        "DISPLAY nor WAYLAND_DISPLAY is set). Nothing was installed or built." >&2
    exit 1
fi
scripts/install-deps.sh build run

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF
cmake --build build -j "$(nproc)"
cmake --install build --prefix app --component portable

app="$(pwd)/app"
# The program's own seeding, as for a user's data folder: the stock colour file's copy and the
# settings naming the renderer and that copy, each only where it is missing.
build/orvanel_seed "$app"
exec "$app/orvanel"
