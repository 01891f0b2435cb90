#!/usr/bin/env bash
# Builds the whole program and its tests for 64-bit Windows with MinGW-w64, against Qt, Little CMS
# and GoogleTest built from Debian's own sources with the same compiler; runs the tests under wine
# on an Xvfb display; makes the installer and the portable zip; installs the installer silently
# into a fresh wine prefix and drives the installed program there.
# Usage: scripts/windows-app.sh [build folder, default build-windows]
# ORVANEL_QT_CACHE names the folder that keeps the built Qt (default
# ${XDG_CACHE_HOME:-~/.cache}/orvanel-qt-mingw); ORVANEL_JOBS the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/debian-source.sh
source scripts/windows-qt.sh

# Each stage says what it is, so a failure names where it happened: fetching Debian's sources or
# packages (the network, the archive) apart from building our code.
stage=""
stage_start=$SECONDS
begin() {
    [ -z "$stage" ] || echo "windows-app: $stage took $((SECONDS - stage_start)) s"
    stage=$1
    stage_start=$SECONDS
    echo "windows-app: $stage"
}
prefix_root=""
xvfb_pid=""
finish() {
    local status=$?
    [ "$status" -eq 0 ] || [ -z "$stage" ] ||
        echo "windows-app: FAILED while $stage (after $((SECONDS - stage_start)) s)"
    if [ -n "$prefix_root" ]; then
        wineserver -k 2> /dev/null || true
        rm -rf "$prefix_root"
    fi
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
}
trap finish EXIT
total_start=$SECONDS

begin "installing the Debian packages the Windows build needs"
install_missing_packages cmake ninja-build g++-mingw-w64-x86-64 googletest wine64 wine dpkg-dev \
    nsis zip unzip xvfb xauth xdotool xclip imagemagick qt6-base-dev qt6-base-dev-tools liblcms2-dev \
    povray povray-includes

out=$(realpath -m "${1:-build-windows}")
jobs=${ORVANEL_JOBS:-$(nproc)}
toolchain=$PWD/cmake/mingw-w64.cmake
mkdir -p "$out"

begin "getting Qt for MinGW (from the cache, or built from Debian's qt6-base source)"
windows_qt "$jobs" "$out/qt-cache"

begin "building GoogleTest from Debian's sources"
cmake -G Ninja -S /usr/src/googletest -B "$out/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    -DCMAKE_INSTALL_PREFIX="$out/gtest" > /dev/null
cmake --build "$out/googletest" -j "$jobs"
cmake --install "$out/googletest" > /dev/null

# Little CMS, the core's colour maths, has no MinGW build in Debian: its Debian source package,
# with Debian's patches, built with the same compiler.
lcms=$out/lcms2
if [ ! -e "$lcms/lib/liblcms2.a" ]; then
    begin "building Little CMS from Debian's lcms2 source"
    rm -rf "$out/apt"
    mkdir -p "$lcms/obj" "$lcms/lib"
    debian_source lcms2 "$(dpkg-query -W -f='${source:Version}' liblcms2-dev)" "$out/apt" \
        "$lcms/src"
    for source in "$lcms"/src/src/*.c; do
        x86_64-w64-mingw32-gcc-posix -O2 -I"$lcms/src/include" -c "$source" \
            -o "$lcms/obj/$(basename "$source" .c).o"
    done
    x86_64-w64-mingw32-ar rcs "$lcms/lib/liblcms2.a" "$lcms"/obj/*.o
fi

begin "building the program and its tests for Windows"
cmake -G Ninja -S . -B "$out/app" -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=ON \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DGTest_DIR="$out/gtest/lib/cmake/GTest" \
    -DLCMS2_INCLUDE_DIR="$lcms/src/include" -DLCMS2_LIBRARY="$lcms/lib/liblcms2.a"
cmake --build "$out/app" -j "$jobs"

begin "making the installer and the portable zip"
(cd "$out/app" && cpack -G "NSIS;ZIP" > "$out/cpack.log") || { cat "$out/cpack.log"; false; }
ls -l "$out"/app/Orvanel-*-win64.*

# A wine prefix of its own on the local temporary folder, so the runs touch nothing of the
# user's; wine's own windows and the program's go to a display of their own. Wine asks for no
# Mono or Gecko.
begin "starting a display for wine"
prefix_root=$(mktemp -d)
export WINEPREFIX=$prefix_root/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source tests/support/drive.sh
no_session_bus
start_xvfb "$prefix_root/xvfb.log" || { cat "$prefix_root/xvfb.log"; false; }
xvfb_pid=$XVFB_PID

# A Unix path as Windows programs under wine name it, on wine's drive for the whole file system.
windows_path() { echo "Z:$1"; }

# The tests find Qt's DLLs and the MinGW runtime through wine's own search path.
runtime_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
thread_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(windows_path "$qt_prefix/bin");$(windows_path "$runtime_dlls");$(windows_path "$thread_dlls")"

# Some machines cannot run Windows programs under wine at all (its loader fails before the
# program starts). There the build and the packages above are the whole check, and the log says
# why.
begin "checking that wine starts Windows programs here"
tests_exe=$out/app/tests/orvanel_core_tests.exe
wine_log=$prefix_root/wine.log
wine_runs_tests() {
    local try
    for try in first second; do
        if WINEDEBUG=err+all timeout 300 wine "$tests_exe" --gtest_list_tests > "$wine_log" 2>&1 &&
            grep -q '^  ' "$wine_log"; then
            return 0
        fi
        echo "windows-app: wine did not list the tests at the $try try"
        wineserver -k 2> /dev/null || true
        rm -rf "$WINEPREFIX"
    done
    return 1
}
if ! wine_runs_tests; then
    echo "windows-app: the program, its tests and its packages are built for Windows, but wine" \
        "cannot start Windows programs on this machine ($(uname -sr), $(wine --version 2>&1))," \
        "so nothing is run. What wine said:"
    grep -v '^  ' "$wine_log" | head -40
    stage=""
    echo "windows-app: done in $((SECONDS - total_start)) s (build only)"
    exit 0
fi

begin "running the core and window tests under wine"
# For the tests only: Qt's offscreen platform on Windows draws with FreeType and the fonts of its
# own fonts folder, here wine's (Tahoma and MS Sans Serif among them); the windows platform draws
# with FreeType too, as wine's own text engine loses strokes of small Tahoma.
printf '[Paths]\nPrefix=%s\nLibraries=%s\n[Platforms]\nWindowsArguments=fontengine=freetype\n' \
    "$(windows_path "$qt_prefix")" "$(windows_path /usr/share/wine)" > "$out/app/tests/qt.conf"
# Under load wine now and then fails to start a test program at all, which ctest reports as a
# failure with no output; such tests are run once more, one at a time, and named here.
if ! ctest --test-dir "$out/app" --output-on-failure -j "$jobs" --timeout 600; then
    echo "windows-app: running the failed tests once more, one at a time:"
    ctest --test-dir "$out/app" --rerun-failed --output-on-failure -j 1 --timeout 600
fi

begin "installing the installer into a fresh wine prefix and driving the installed program"
tests/windows/installed.sh "$out/app"

begin "done"
stage=""
echo "windows-app: done in $((SECONDS - total_start)) s"
