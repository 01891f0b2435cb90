#!/usr/bin/env bash
# The real program's accessibility tree, read over a private AT-SPI bus as a screen reader reads
# it (atspi-check.py), on an Xvfb display of its own.
# Usage: a11y.sh <orvanel executable> <sample scene> <stock colour file>
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/drive.sh"
command -v Xvfb > /dev/null || skip "no display server: Xvfb is not installed"
command -v dbus-run-session > /dev/null || skip "no session bus: dbus-daemon is not installed"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "no accessibility bus: at-spi2-core is not installed"
# Debian's own Python, which the AT-SPI bindings are installed for.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2> /dev/null ||
    skip "no reader of the tree: gir1.2-atspi-2.0 or python3-gi is not installed"
command -v xdotool > /dev/null || { echo "FAIL - xdotool is not installed"; exit 1; }

# The rest runs on a session bus of its own, which the accessibility bus is found through.
if [ -z "${ORVANEL_A11Y_SESSION:-}" ]; then
    ORVANEL_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v "fd limit" >&2)
fi

exe=$1 scene=$2 stock=$3
work=$(mktemp -d /tmp/orvanel-a11y.XXXXXX)
cp "$exe" "$work/orvanel"
cp "$scene" "$work/Orvanel.pov"
cp "$stock" "$work/colors.inc"
printf '[ORVANEL]\r\nPOVExe=\r\nPovColorInc=%s\r\n' "$work/colors.inc" > "$work/Orvanel.ini"

"$launcher" --launch-immediately > "$work/bus.log" 2>&1 &
bus=$!
program=""
start_xvfb "$work/xvfb.log" || { kill "$bus"; rm -rf "$work"; skip "no display server could be started"; }
trap '[ -n "$program" ] && kill "$program" 2> /dev/null; kill "$XVFB_PID" "$bus" 2> /dev/null; rm -rf "$work"' EXIT

QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/orvanel" \
    > "$work/program.log" 2>&1 &
program=$!
"$python" "$here/atspi-check.py"
