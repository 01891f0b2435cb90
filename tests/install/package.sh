#!/usr/bin/env bash
# Makes the Debian package in a build folder and checks it: its dependencies name what the
# program runs, reads and links, it brings the program onto PATH and into the menu, it carries
# its licence and changelog, and lintian finds no error in it.
# Usage: package.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
(cd "$build" && rm -f orvanel_*.deb && cpack -G DEB > cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
deb=$(echo "$build"/orvanel_*.deb)
failures=0
check() { # check <what> <command...>
    if "${@:2}"; then echo "ok   - $1"; else echo "FAIL - $1"; failures=$((failures + 1)); fi
}

echo "# $(basename "$deb")"
dpkg-deb -f "$deb"
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for package in povray povray-includes xdg-utils fonts-wine libqt6widgets6 liblcms2-2 libqt6dbus6 \
    libicu72; do
    check "Depends names $package" grep -qx "$package" <<< "$depends"
done

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
check "the program on PATH: /usr/bin/orvanel" test -x "$contents/usr/bin/orvanel"
check "the sample scene in /usr/share/orvanel" test -s "$contents/usr/share/orvanel/Orvanel.pov"
entry=$(echo "$contents"/usr/share/applications/*.desktop)
check "the menu entry is valid" desktop-file-validate "$entry"
check "the menu entry starts orvanel" grep -qx "Exec=orvanel" "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 48 256; do
    check "the ${size}px icon" test -s "$contents/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
done
check "the metainfo is valid" appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.xml
check "the licence: /usr/share/doc/orvanel/copyright" test -s "$contents/usr/share/doc/orvanel/copyright"
check "the changelog's newest entry is the package's version" test \
    "$(zcat "$contents/usr/share/doc/orvanel/changelog.gz" | sed -n '1s/^orvanel (\([^)]*\)).*/\1/p')" \
    == "$(dpkg-deb -f "$deb" Version)"
# Warnings are shown; an error fails.
check "lintian finds no error" lintian --fail-on error --tag-display-limit 0 "$deb"

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package checks passed"
