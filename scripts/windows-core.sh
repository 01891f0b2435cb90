#!/usr/bin/env bash
# Cross-compiles the Qt-free core and its tests for 64-bit Windows with MinGW-w64, GoogleTest
# built from Debian's sources with the same compiler, and runs the tests under wine. The Qt part
# is not built for Windows here. Usage: scripts/windows-core.sh [build folder, default
# build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages cmake make g++-mingw-w64-x86-64 googletest wine64 wine

out=$(realpath -m "${1:-build-windows}")
toolchain=$PWD/cmake/mingw-w64.cmake
# A wine prefix of its own, so the run touches nothing of the user's.
export WINEPREFIX=$out/wine WINEDEBUG=-all
cmake -S /usr/src/googletest -B "$out/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    -DCMAKE_INSTALL_PREFIX="$out/gtest"
cmake --build "$out/googletest" -j "$(nproc)"
cmake --install "$out/googletest"

cmake -S . -B "$out/core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DORVANEL_CORE_ONLY=ON -DORVANEL_TESTS=ON -DGTest_DIR="$out/gtest/lib/cmake/GTest"
cmake --build "$out/core" -j "$(nproc)"
ctest --test-dir "$out/core" --output-on-failure -j "$(nproc)" --timeout 300
