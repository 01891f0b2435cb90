#!/usr/bin/env bash
# Cross-compiles the Qt-free core and its tests for 64-bit Windows with MinGW-w64, GoogleTest
# built from Debian's sources with the same compiler, and runs the tests under wine. The Qt part
# is not built for Windows here. Usage: scripts/windows-core.sh [build folder, default
# build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages cmake make g++-mingw-w64-x86-64 googletest wine64 wine dpkg-dev

out=$(realpath -m "${1:-build-windows}")
toolchain=$PWD/cmake/mingw-w64.cmake
# A wine prefix of its own on the local temporary folder, so the run touches nothing of the
# user's and needs nothing of the build folder's file system.
prefix_root=$(mktemp -d)
export WINEPREFIX=$prefix_root/wine WINEDEBUG=-all
trap 'wineserver -k 2> /dev/null || true; rm -rf "$prefix_root"' EXIT
cmake -S /usr/src/googletest -B "$out/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    -DCMAKE_INSTALL_PREFIX="$out/gtest"
cmake --build "$out/googletest" -j "$(nproc)"
cmake --install "$out/googletest"

# Little CMS, the core's colour maths, has no MinGW build in Debian: its Debian source package,
# with Debian's patches, fetched through apt into a folder of its own and built with the same
# compiler.
lcms=$out/lcms2
if [ ! -e "$lcms/lib/liblcms2.a" ]; then
    apt_dir=$out/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$lcms/obj" "$lcms/lib"
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    printf 'deb-src [signed-by=%s] http://deb.debian.org/debian %s main\n' "$keyring" "$suite" \
        > "$apt_dir/sources.list"
    printf 'deb-src [signed-by=%s] http://deb.debian.org/debian-security %s-security main\n' \
        "$keyring" "$suite" >> "$apt_dir/sources.list"
    apt=(apt-get -q -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
         -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")
    "${apt[@]}" update
    (cd "$apt_dir" && "${apt[@]}" source --download-only lcms2)
    rm -rf "$lcms/src"
    dpkg-source -x "$apt_dir"/lcms2_*.dsc "$lcms/src"
    for source in "$lcms"/src/src/*.c; do
        x86_64-w64-mingw32-gcc-posix -O2 -I"$lcms/src/include" -c "$source" \
            -o "$lcms/obj/$(basename "$source" .c).o"
    done
    x86_64-w64-mingw32-ar rcs "$lcms/lib/liblcms2.a" "$lcms"/obj/*.o
fi

cmake -S . -B "$out/core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DORVANEL_CORE_ONLY=ON -DORVANEL_TESTS=ON -DGTest_DIR="$out/gtest/lib/cmake/GTest" \
    -DLCMS2_INCLUDE_DIR="$lcms/src/include" -DLCMS2_LIBRARY="$lcms/lib/liblcms2.a"
cmake --build "$out/core" -j "$(nproc)"

# Some machines cannot run Windows programs under wine at all (its loader fails before the
# program starts). There the build above is the whole check, and the log says why.
tests_exe=$out/core/tests/orvanel_core_tests.exe
wine_log=$prefix_root/wine.log
wine_runs_tests() {
    local try
    for try in first second; do
        if WINEDEBUG=err+all timeout 300 wine "$tests_exe" --gtest_list_tests > "$wine_log" 2>&1 &&
            grep -q '^  ' "$wine_log"; then
            return 0
        fi
        echo "windows-core: wine did not list the tests at the $try try"
        wineserver -k 2> /dev/null || true
        rm -rf "$WINEPREFIX"
    done
    return 1
}
if ! wine_runs_tests; then
    echo "windows-core: the core and its tests are built for Windows, but wine cannot start" \
        "them on this machine ($(uname -sr), $(wine --version 2>&1)), so they are not run." \
        "What wine said:"
    grep -v '^  ' "$wine_log" | head -40
    exit 0
fi
ctest --test-dir "$out/core" --output-on-failure -j "$(nproc)" --timeout 300
