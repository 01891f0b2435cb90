#!/usr/bin/env bash
# Runs the scale and palette tests on an Xvfb display of their own, the windows scaled as the
# argument says: a factor for QT_SCALE_FACTOR, "dpi144" for the desktop's Xft.dpi of 144, and
# "dark" for the design resolution in a dark palette.
# Usage: scale-tests.sh <test executable> <factor|dpi144|dark> [gtest arguments...]
set -uo pipefail

exe=$1
scale=$2
shift 2
source "$(dirname "$0")/../support/drive.sh"
command -v Xvfb > /dev/null || skip "no display server: Xvfb is not installed"

work=$(mktemp -d /tmp/orvanel-scale.XXXXXX)
no_session_bus
start_xvfb "$work/xvfb.log" || { rm -rf "$work"; skip "no display server could be started"; }
trap 'kill "$XVFB_PID" 2> /dev/null; rm -rf "$work"' EXIT
environment=(QT_QPA_PLATFORM=xcb)
case "$scale" in
dpi144)
    command -v xprop > /dev/null || { echo "FAIL - xprop is not installed"; exit 1; }
    # As a desktop sets it: the X resource the toolkit reads its dots per inch from.
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t144\n'
    ;;
dark) environment+=(QT_FONT_DPI=96 ORVANEL_DARK_PALETTE=1) ;;
*) environment+=(QT_FONT_DPI=96 QT_SCALE_FACTOR="$scale") ;;
esac
env "${environment[@]}" "$exe" "$@"
