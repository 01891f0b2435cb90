#!/usr/bin/env bash
# Installs the Debian packages a task needs, named by group; the one list of them all.
# Usage: scripts/install-deps.sh <group>...   (no group: build)
#   build    compile the program: compiler, CMake, Qt, fontconfig, Little CMS and ICU headers
#   run      what the program starts and reads: POV-Ray, its include files, the desktop's
#            opener and the fonts of the windows' metrics
#   test     the tests: GoogleTest, a display server and the tools that drive the program, and a
#            session bus for the desktop portal's test, and the accessibility bus with a reader of
#            its tree for the screen-reader checks
#   package  the Debian package: dpkg-dev and file for cpack, lintian to check it
#   bench    the benchmarks: Google Benchmark, and the X DAMAGE headers for timing the first paint
# As root it calls apt-get itself, otherwise through sudo; installed packages are skipped.
set -euo pipefail

packages_of() {
    case "$1" in
    # libxkbcommon-dev only keeps Qt's CMake files from reporting "Could NOT find XKB".
    build) echo cmake g++ make qt6-base-dev libfontconfig-dev libxkbcommon-dev liblcms2-dev libicu-dev ;;
    run) echo povray povray-includes xdg-utils fonts-wine ;;
    test) echo libgtest-dev xvfb xdotool xclip imagemagick desktop-file-utils appstream dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi x11-utils ;;
    package) echo dpkg-dev file lintian ;;
    bench) echo libbenchmark-dev libxdamage-dev ;;
    *) return 1 ;;
    esac
}

[ $# -gt 0 ] || set -- build
wanted=()
for group in "$@"; do
    list=$(packages_of "$group") || {
        echo "install-deps.sh: no package group '$group' (build, run, test, package, bench)" >&2
        exit 2
    }
    read -ra names <<< "$list"
    wanted+=("${names[@]}")
done

source "$(dirname "$0")/packages.sh"
install_missing_packages "${wanted[@]}"
