#!/usr/bin/env bash
# The real program's accessibility tree, read over a private AT-SPI bus as a screen reader reads
# it (atspi-check.py), on an Xvfb display of its own.
# Usage: a11y.sh <orvanel executable> <sample scene> <stock colour file>
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/drive.sh"
command -v Xvfb > /dev/null || skip "no display server: Xvfb is not installed"
command -v dbus-run-session > /dev/null || skip "no session bus: dbus-daemon is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no accessibility bus: at-spi2-core is not installed"
command -v dbus-send > /dev/null || skip "no session bus: dbus-send is not installed"
# Debian's own Python, which the AT-SPI bindings are installed for.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2> /dev/null ||
    skip "no reader of the tree: gir1.2-atspi-2.0 or python3-gi is not installed"
command -v xdotool > /dev/null || { echo "FAIL - xdotool is not installed"; exit 1; }

# The rest runs on a session bus of its own, which the accessibility bus is found through, with
# a runtime folder of its own, where the accessibility bus puts its socket: runs side by side
# never share one.
if [ -z "${ORVANEL_A11Y_WORK:-}" ]; then
    work=$(mktemp -d /tmp/orvanel-a11y.XXXXXX)
    mkdir -m 700 "$work/runtime"
    XDG_RUNTIME_DIR="$work/runtime" ORVANEL_A11Y_WORK="$work" dbus-run-session -- "$0" "$@" \
        2> >(grep -v -e "fd limit" -e "^dbus-daemon\[" >&2)
    status=$?
    rm -rf "$work"
    exit $status
fi

exe=$1 scene=$2 stock=$3
work=$ORVANEL_A11Y_WORK
cp "$exe" "$work/orvanel"
cp "$scene" "$work/Orvanel.pov"
cp "$stock" "$work/colors.inc"
printf '[ORVANEL]\r\nPOVExe=\r\nPovColorInc=%s\r\n' "$work/colors.inc" > "$work/Orvanel.ini"

# The session bus starts the accessibility bus's launcher itself, once, for the first that asks
# for it: asked here, and waited for, so the program and the reader find it up.
dbus-send --session --print-reply --reply-timeout=60000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress > "$work/bus.log" 2>&1 ||
    { cat "$work/bus.log"; echo "FAIL - the accessibility bus did not start"; exit 1; }
program=""
start_xvfb "$work/xvfb.log" || skip "no display server could be started"
trap '[ -n "$program" ] && kill "$program" 2> /dev/null; kill "$XVFB_PID" 2> /dev/null' EXIT

QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/orvanel" \
    > "$work/program.log" 2>&1 &
program=$!
"$python" "$here/atspi-check.py"
