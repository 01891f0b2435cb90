#!/usr/bin/env bash
# The program's command line with no display at all: help and version print and exit 0, any
# other argument is refused with a usage line and exit status 2, and the manual page says so.
# Usage: cli.sh <orvanel executable> <manual page source>
set -uo pipefail

exe=$1
manual=$2
source "$(dirname "$0")/../support/drive.sh"
work=$(mktemp -d /tmp/orvanel-cli.XXXXXX)
trap 'rm -rf "$work"' EXIT

# run <arguments...>: the status, standard output and standard error of one run, with no display.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" "$@" > "$work/out" 2> "$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run --version
check "--version exits 0" 0 "$status"
check "--version prints the version" "orvanel ${ORVANEL_VERSION:-1.0}" "$out"
check "--version says nothing on standard error" "" "$err"

for help in --help -h; do
    run "$help"
    check "$help exits 0" 0 "$status"
    check "$help begins with the usage line" "Usage: orvanel [--help] [--version] [toolkit options]" \
        "$(head -n 1 <<< "$out")"
done

run -platform offscreen --version
check "a toolkit option before --version" 0 "$status"

for wrong in --verbose colors.inc -platform; do
    run "$wrong"
    check "$wrong exits 2" 2 "$status"
    check "$wrong names itself and gives the usage line" \
        "orvanel: unknown argument '$wrong'|Usage: orvanel [--help] [--version] [toolkit options]" \
        "$(paste -sd '|' <<< "$err")"
    check "$wrong prints nothing on standard output" "" "$out"
done

for option in '\-\-help' '\-\-version' 'EXIT STATUS'; do
    grep -q -F -- "$option" "$manual"
    check "the manual page names $option" 0 "$?"
done

[ "$failures" -eq 0 ]
