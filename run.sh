#!/usr/bin/env bash
# Builds Orvanel, installs it into app/ and starts it. The settings and the colour file in app/
# are made on the first run only and never overwritten afterwards.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages cmake g++ make qt6-base-dev libfontconfig-dev povray povray-includes fonts-wine \
    xdg-utils

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=OFF
cmake --build build -j "$(nproc)"
cmake --install build --prefix app --component portable

app="$(pwd)/app"
if [ ! -e "$app/colors.inc" ]; then
    cp /usr/share/povray-3.7/include/colors.inc "$app/colors.inc"
    chmod u+w "$app/colors.inc"
fi
if [ ! -e "$app/Orvanel.ini" ]; then
    printf '[ORVANEL]\r\nPOVExe=%s\r\nPovColorInc=%s\r\n' "$(command -v povray)" \
        "$app/colors.inc" > "$app/Orvanel.ini"
fi
exec "$app/orvanel"
