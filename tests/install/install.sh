#!/usr/bin/env bash
# Installs the program into a fresh prefix and starts it there as an ordinary user with a fresh
# home on an Xvfb display: the files a desktop needs are in place and valid, the user's data
# folder is seeded, Update renders there, Add appends to the copy of the colour file there, Close
# writes the settings there, and nothing is written anywhere else. A home the user cannot write
# still opens the window, with a message.
# Usage: install.sh <cmake> <build folder> <stock colour file>
set -uo pipefail

cmake=$1 build=$2 stock=$3
source "$(dirname "$0")/../support/drive.sh"
command -v Xvfb > /dev/null || skip "no display server: Xvfb is not installed"
for tool in xdotool import convert identify desktop-file-validate appstreamcli povray; do
    command -v "$tool" > /dev/null || { echo "FAIL - $tool is not installed"; exit 1; }
done
# Permissions must hold the program back as they hold back its users, so root runs it as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv > /dev/null && id nobody > /dev/null 2>&1 ||
        skip "running as root, and no ordinary user to run the program as"
    as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
fi
user=$(id -un)
[ ${#as_user[@]} -eq 0 ] || user=nobody
own() { chown "$user:$(id -gn "$user")" "$@"; }

work=$(mktemp -d /tmp/orvanel-install.XXXXXX)
chmod 755 "$work"
prefix="$work/prefix"
# Every file below a folder with its checksum, to show that nothing changed there.
fingerprint() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }

echo "# cmake --install into a fresh prefix"
"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL - cmake --install"; exit 1; }
check "the program in bin/" "yes" "$([ -x "$prefix/bin/orvanel" ] && echo yes)"
check "the sample scene in share/orvanel/" "yes" \
    "$([ -s "$prefix/share/orvanel/Orvanel.pov" ] && echo yes)"
entries=("$prefix"/share/applications/*.desktop)
check "one desktop entry" "1" "${#entries[@]}"
desktop-file-validate "${entries[0]}" && check "the desktop entry is valid" ok ok ||
    check "the desktop entry is valid" ok "$(desktop-file-validate "${entries[0]}" 2>&1)"
check "the desktop entry starts the program by its name on PATH" "Exec=orvanel" \
    "$(grep '^Exec=' "${entries[0]}")"
icon=$(sed -n 's/^Icon=//p' "${entries[0]}")
for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    check "the ${size}px icon" "PNG ${size}x${size}" "$(identify -format '%m %wx%h' "$png" 2>&1)"
done
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[0]}" > "$work/metainfo.log" 2>&1 &&
    check "the metainfo is valid" ok ok || check "the metainfo is valid" ok "$(cat "$work/metainfo.log")"

no_session_bus
start_xvfb "$work/xvfb.log" || { rm -rf "$work"; skip "no display server could be started"; }
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2> /dev/null
    kill "$XVFB_PID" 2> /dev/null
    [ -n "${INSTALL_KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# xdotool matches names without regard to case; the main window is "Orvanel", a box "ORVANEL".
window_named() {
    local window
    for window in $(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null); do
        [ "$(xdotool getwindowname "$window" 2> /dev/null)" == "$1" ] && { echo "$window"; return; }
    done
}
has_window() { [ -n "$(window_named "$1")" ]; }
ended() { ! kill -0 "$program" 2> /dev/null; }
# Starts the installed program by its name, from the root folder, with nothing of our
# environment but what a desktop session gives it.
start_program() { # start_program <home>
    (cd / && exec env -i HOME="$1" PATH="$prefix/bin:/usr/bin:/bin" DISPLAY="$DISPLAY" \
        QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 LANG=C.UTF-8 \
        DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} \
        ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} "${as_user[@]}" orvanel \
        > "$work/program.log" 2>&1) &
    program=$!
    main=""
    wait_until 60 has_window Orvanel || { echo "FAIL - the window never showed"; cat "$work/program.log"; exit 1; }
    main=$(window_named Orvanel)
    xdotool windowfocus --sync "$main"
}
press() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.2; }
answer_box() { # waits for the program's message box and presses Enter on it
    wait_until 20 has_window ORVANEL || { echo "FAIL - no message box"; failures=$((failures + 1)); return; }
    local box; box=$(window_named ORVANEL)
    xdotool windowfocus --sync "$box"; sleep 0.2; xdotool key Return; sleep 0.3
}
pixel_now() {
    import -window "$main" "$work/shot.png"
    convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info: | sed 's/srgb(\(.*\))/\1/'
}
last_line() { tail -1 "$1" | tr -d '\r'; }
settings_line() { grep "^$1=" "$data/Orvanel.ini" | tr -d '\r'; }

# Places in pixels at 96 dpi (twips / 15).
swatch_top_left=(17 53) cmd_update=(124 346) cmd_add=(204 346) cmd_close=(331 410)

echo "# the first start of a user with a fresh home"
home="$work/a home"
data="$home/.local/share/orvanel"
mkdir "$home" && own "$home"
prefix_before=$(fingerprint "$prefix")
stock_before=$(md5sum < "$stock")
start_program "$home"
# Beside them the start-up leaves empty files for the palette bitmaps still to be rendered.
check "the data folder holds the seeded files" $'Orvanel.ini\nOrvanel.pov\ncolors.inc' \
    "$(ls "$data" | grep -vx 'Colors[0-9]*\.bmp' | LC_ALL=C sort)"
check "the data folder is the user's" "$user" "$(stat -c %U "$data")"
check "the settings name the renderer on PATH" "POVExe=$(command -v povray)" "$(settings_line POVExe)"
check "the settings name the copy of the colour file" "PovColorInc=$data/colors.inc" \
    "$(settings_line PovColorInc)"
check "the copy is the stock colour file" "same" "$(cmp -s "$stock" "$data/colors.inc" && echo same)"
check "the sample scene is the installed one" "same" \
    "$(cmp -s "$prefix/share/orvanel/Orvanel.pov" "$data/Orvanel.pov" && echo same)"

echo "# Update renders into the data folder"
press "${cmd_update[@]}"
wait_until 60 test -s "$data/Colors01.bmp" && sleep 1 ||
    { echo "FAIL - the renderer wrote no bitmaps"; failures=$((failures + 1)); }
answer_box
press "${swatch_top_left[@]}"
check_soon "the rendered palette is shown: Red at the top left" "255,0,0" pixel_now "${swatch_top_left[@]}"
[ -n "${INSTALL_SHOT:-}" ] && cp "$work/shot.png" "$INSTALL_SHOT"

echo "# Add appends to the data folder's copy of the colour file"
press "${cmd_add[@]}"
wait_until 10 has_window "Add to Colors.Inc" || { echo "FAIL - no add dialog"; failures=$((failures + 1)); }
xdotool windowfocus --sync "$(window_named "Add to Colors.Inc")"; sleep 0.2
xdotool type --delay 30 "InstalledSky"
for value in 128 64 255; do xdotool key Tab; xdotool type --delay 30 "$value"; done
xdotool key Return
answer_box
check_soon "the line appended to the copy" \
    "#declare InstalledSky = color red 0.501961 green 0.25098 blue 1.0;" last_line "$data/colors.inc"
xdotool windowfocus --sync "$main"

echo "# Close writes the settings there"
press "${cmd_close[@]}"
wait_until 10 ended
check "Close ends the program" "yes" "$(ended && echo yes)"
check "LastPalette in the data folder's settings" "LastPalette=1" "$(settings_line LastPalette)"
check "nothing was written in the prefix" "$prefix_before" "$(fingerprint "$prefix")"
check "the stock colour file is untouched" "$stock_before" "$(md5sum < "$stock")"

echo "# a home the user cannot write"
home="$work/locked home"
mkdir "$home" && chmod 555 "$home"
start_program "$home"
answer_box
check "the window stays open after the message" "yes" "$(has_window Orvanel && ! ended && echo yes)"
press "${cmd_close[@]}"
wait_until 10 ended
check "Close ends the program" "yes" "$(ended && echo yes)"
check "nothing was written in the home" "" "$(ls -A "$home")"
check "nothing was written in the prefix" "$prefix_before" "$(fingerprint "$prefix")"

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
