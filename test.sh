#!/usr/bin/env bash
# Installs what the tests need, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages cmake g++ make qt6-base-dev libfontconfig-dev libgtest-dev povray \
    povray-includes xvfb xdotool xclip imagemagick fonts-wine
# The install test validates the installed menu entry and software-centre entry.
install_missing_packages desktop-file-utils appstream

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=ON
cmake --build build -j "$(nproc)"
# Many real renders run side by side here; a test that fails is run once more, and the log keeps
# the first failure's output.
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2
