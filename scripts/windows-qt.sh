# Qt for 64-bit Windows, cross-built with MinGW-w64 from Debian's own qt6-base source package at
# the version of the host's moc, rcc and uic (which the cross build runs, so they must match).
# The result is kept in a cache folder outside any build tree, keyed by the Qt version, the
# compiler and the configure options, and reused by later runs. Sourced by scripts/windows-app.sh.
# Usage: windows_qt <jobs> <fallback cache folder>; sets qt_prefix. The fallback serves where the
# cache folder cannot be made (a home folder that cannot be written).

# Only what the program needs: Core, Gui, Widgets and Test, the windows, offscreen and minimal
# platforms, the Fusion and windowsvista styles, the bundled third-party libraries.
windows_qt_options=(
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
    # No OpenGL in any form: the MinGW headers lack what Qt's dynamic GL wants.
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_opengl_dynamic=OFF
    # Debian's tarball drops the tablet library.
    -DFEATURE_tabletevent=OFF
    # Qt's configure wants these two alike.
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
)

windows_qt() {
    local jobs=$1 fallback=$2
    local version compiler key cache_root
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
    compiler="$(x86_64-w64-mingw32-g++-posix --version | head -1) $(dpkg-query -W \
        -f='${Version}' g++-mingw-w64-x86-64-posix)"
    key=$(printf '%s\n' "$version" "$compiler" "${windows_qt_options[@]}" |
        cat - "$PWD/cmake/mingw-w64.cmake" | sha256sum | cut -c1-16)
    cache_root=${ORVANEL_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvanel-qt-mingw}
    if ! mkdir -p "$cache_root" 2> /dev/null || [ ! -w "$cache_root" ]; then
        echo "windows-qt: $cache_root cannot be written; Qt is kept in $fallback instead"
        cache_root=$fallback
    fi
    qt_prefix=$cache_root/qt-${version//[:+~]/_}-$key
    if [ -e "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
        echo "windows-qt: Qt $version for MinGW from the cache, $qt_prefix"
        return 0
    fi
    echo "windows-qt: building Qt $version for MinGW ($compiler) into $qt_prefix"
    # Built beside its final place and moved there whole, so a broken run leaves nothing that
    # looks finished.
    local work
    mkdir -p "$cache_root"
    work=$(mktemp -d "$cache_root/work.XXXXXX")
    debian_source qt6-base "$version" "$work/apt" "$work/src"
    # Qt's own build is long and full of its own warnings: its log is shown only when it fails.
    local log=$work/build.log
    {
        cmake -G Ninja -S "$work/src" -B "$work/build" \
            -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$work/install" -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
            "${windows_qt_options[@]}" &&
            cmake --build "$work/build" -j "$jobs" &&
            cmake --install "$work/build"
    } > "$log" 2>&1 || {
        mv "$log" "$cache_root/failed-build.log"
        rm -rf "$work"
        echo "windows-qt: Qt's build failed; the end of its log ($cache_root/failed-build.log):"
        tail -80 "$cache_root/failed-build.log"
        return 1
    }
    rm -rf "$qt_prefix"
    mv "$work/install" "$qt_prefix"
    rm -rf "$work"
}
