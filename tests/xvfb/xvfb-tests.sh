#!/usr/bin/env bash
# Runs the window tests that need a real X display (the pointer and the screen of the whole
# display) on an Xvfb display of their own.
# Usage: xvfb-tests.sh <test executable> [gtest arguments...]
set -uo pipefail

exe=$1
shift
source "$(dirname "$0")/../support/drive.sh"
command -v Xvfb > /dev/null || skip "no display server: Xvfb is not installed"
command -v xdotool > /dev/null || { echo "FAIL - xdotool is not installed"; exit 1; }

work=$(mktemp -d /tmp/orvanel-xvfb.XXXXXX)
no_session_bus
start_xvfb "$work/xvfb.log" || { rm -rf "$work"; skip "no display server could be started"; }
trap 'kill "$XVFB_PID" 2> /dev/null; rm -rf "$work"' EXIT
QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 "$exe" "$@"
