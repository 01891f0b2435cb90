#!/usr/bin/env bash
# Drives the real program on an Xvfb display as a person does: mouse presses at the controls'
# places, key presses, then reads the clipboard, the screen and the program folder.
# Usage: e2e.sh <orvanel executable> <sample scene> <stock colour file> [folder for pictures]
# The pictures are the window at its first start, before any palette is rendered
# (orvanel-first-start.png), and after Update (orvanel.png).
set -uo pipefail

exe=$1 scene=$2 stock=$3 pictures=${4:-}
source "$(dirname "$0")/../support/drive.sh"
# Only a missing display server skips the suite; every other tool it needs must be there.
command -v Xvfb > /dev/null || skip "no display server: Xvfb is not installed"
for tool in xdotool xclip import convert compare povray; do
    command -v "$tool" > /dev/null || { echo "FAIL - $tool is not installed"; exit 1; }
done
povray=$(command -v povray)

work=$(mktemp -d /tmp/orvanel-e2e.XXXXXX)
app="$work/program folder"
mkdir -p "$app" "$work/bin"
cp "$exe" "$app/orvanel"
cp "$scene" "$app/Orvanel.pov"

no_session_bus
start_xvfb "$work/xvfb.log" || { rm -rf "$work"; skip "no display server could be started"; }
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=96
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2> /dev/null
    kill "$XVFB_PID" 2> /dev/null
    [ -n "${E2E_KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# xdotool matches titles without regard to case: a box titled ORVANEL is any such window but
# the main one.
window_of() {
    xdotool search --onlyvisible --name "$1" 2> /dev/null | grep -vx "${main:-none}" | head -1
}
has_window() { [ -n "$(window_of "$1")" ]; }
start_program() {
    (cd "$app" && exec ./orvanel > "$work/program.log" 2>&1) &
    program=$!
    main=""
    wait_until 60 has_window '^Orvanel$'
    main=$(window_of '^Orvanel$')
    [ -n "$main" ] || { echo "FAIL - the window never showed"; cat "$work/program.log"; exit 1; }
    xdotool windowfocus --sync "$main"
}
# A press at a pixel of the main window's client area.
press() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.2; }
shift_press() {
    xdotool mousemove --window "$main" "$1" "$2" keydown shift click 1 keyup shift; sleep 0.2
}
keys() { xdotool key --clearmodifiers "$@"; sleep 0.2; }
clipboard() { xclip -o -selection clipboard 2> /dev/null; }
shot() { import -window "$main" "$work/shot.png"; }
pixel() { convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info: | sed 's/srgb(\(.*\))/\1/'; }
pixel_now() { shot; pixel "$@"; }
# The component text as it is shown now, compared with an earlier crop of it.
component_text_now() { shot; convert "$work/shot.png" -crop 190x13+9+24 "$work/$1.png"; }
component_text_against() { component_text_now now; same_pixels "$1" now; }
last_line() { tail -1 "$1" | tr -d '\r'; }
file_text() { cat "$1" 2> /dev/null; }
answer_box() { # answer_box <title>: waits for a message box and presses Enter on it
    wait_until 20 has_window "^$1\$" || { echo "FAIL - no box titled $1"; failures=$((failures + 1)); return; }
    local box; box=$(window_of "^$1\$")
    xdotool windowfocus --sync "$box"; sleep 0.2; xdotool key Return; sleep 0.3
}
same_pixels() { # same_pixels <crop> <crop>: compares what two crops show
    local differing
    differing=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)
    [ "$differing" == "0" ] && echo same || echo different
}
ended() { ! kill -0 "$program" 2> /dev/null; }

# Places of the controls in pixels at 96 dpi (twips / 15).
swatch_top_left=(17 53) palette_number=(224 28) component_text=(40 30) name_list=(330 110)
opt_percent=(26 355) chk_declare=(26 377) cmd_copy=(44 401) cmd_update=(124 346)
cmd_edit_inc=(204 322) cmd_edit_ini=(204 382) cmd_add=(204 346) cmd_close=(331 410) swatch_shown=(300 48)

echo "# first start without settings"
start_program
press "${cmd_close[@]}"
wait_until 10 ended
check "Close ends the program" "yes" "$(ended && echo yes)"
check "Close writes an empty LastPalette" $'[ORVANEL]\r\nLastPalette=\r' "$(cat "$app/Orvanel.ini")"

echo "# a start with the stock colour file: the typical road"
cp "$stock" "$app/colors.inc"
printf '[ORVANEL]\r\nPOVExe=%s\r\nPovColorInc=%s\r\n' "$povray" "$app/colors.inc" > "$app/Orvanel.ini"
start_program
# Before the first render the palette area says what to do: some text in an otherwise plain area.
area_colours() { shot; convert "$work/shot.png" -crop 200x53+27+136 -format %k info:; }
shows_hint() { [ "$(area_colours)" -gt 2 ]; }
wait_until 10 shows_hint
check "the palette area shows its hint before the first render" "yes" "$(shows_hint && echo yes)"
[ -n "$pictures" ] && cp "$work/shot.png" "$pictures/orvanel-first-start.png"
press "${swatch_top_left[@]}"
keys ctrl+c
check_soon "Ctrl+C after a press on the top-left swatch" "Red" clipboard
press "${opt_percent[@]}"
press "${chk_declare[@]}"
press "${name_list[@]}"
keys Home
keys ctrl+c
check_soon "Ctrl+C on the name list, Percent with Declare" \
    $'#declare Aquamarine = color red 0.439216 green 0.858824 blue 0.576471;\r\npigment {color Aquamarine}' \
    clipboard
press "${cmd_close[@]}"
wait_until 10 ended

echo "# two more palettes of colours, and an editor that records what it opens"
for i in $(seq 1 200); do
    printf '#declare Extra%d = color red %s green 0.5 blue %s;\n' "$i" \
        "$(printf '0.%03d' $((i * 4)))" "$(printf '0.%03d' $((999 - i * 4)))"
done >> "$app/colors.inc"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/editor.log"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
PATH="$work/bin:$PATH" start_program
press "${opt_percent[@]}"
press "${chk_declare[@]}"

echo "# update with the real renderer"
press "${cmd_update[@]}"
if wait_until 60 test -s "$app/Colors03.bmp"; then sleep 1; else
    echo "FAIL - the renderer wrote no bitmaps"; failures=$((failures + 1))
fi
answer_box ORVANEL
check "the sample include declares every entry" "#declare nColors = 324;" \
    "$(head -1 "$app/Orvanel.inc" | tr -d '\r')"
check "the render settings ask for three frames" "Final_Frame = 3" \
    "$(sed -n 8p "$app/Render.ini" | tr -d '\r')"
press "$((17 + 20))" 53
check_soon "the first palette is shown: Red at the top left" "255,0,0" pixel_now 17 53
check_soon "and Green beside it" "0,255,0" pixel_now 37 53
check_soon "the selected colour's swatch" "0,255,0" pixel_now "${swatch_shown[@]}"
shot
[ -n "$pictures" ] && cp "$work/shot.png" "$pictures/orvanel.png"

echo "# the colour menu"
menu_at() { xdotool mousemove --window "$main" "$1" "$2" click 3; sleep 0.5; }
menu_item() { # menu_item <n>: chooses the nth item of the open menu with the keyboard
    local i
    for i in $(seq "$1"); do xdotool key Down; done
    xdotool key Return; sleep 0.3
}
gray50=(137 73) # entry 19: row 2, column 7
menu_at "${gray50[@]}"
menu_item 8
check_soon "the menu copies the srgb text of the colour under the pointer" \
    "srgb <0.5, 0.5, 0.5>" clipboard
keys ctrl+c
check_soon "Ctrl+C still copies the form of the option buttons" \
    $'#declare Gray50 = color red 0.5 green 0.5 blue 0.5;\r\npigment {color Gray50}' clipboard
# Past the eleven copy forms, "Similar Colours" and "Colour Maps…": the 3.7 look.
menu_at "${gray50[@]}"
menu_item 14
check_soon "the 3.7 look paints the swatch as a 3.7 scene shows Gray50" "188,188,188" \
    pixel_now "${swatch_shown[@]}"
check "the look is saved" "PaletteLook=3.7" "$(grep PaletteLook "$app/Orvanel.ini" | tr -d '\r')"
menu_at "${gray50[@]}"
menu_item 14
check_soon "and the plain look again" "128,128,128" pixel_now "${swatch_shown[@]}"
menu_at "${gray50[@]}"
for step in $(seq 12); do xdotool key Down; done
xdotool key Right; sleep 0.3
xdotool key Return; sleep 0.3
keys ctrl+c
check_soon "Similar Colours selects the nearest other entry" \
    $'#declare Extra125 = color red 0.5 green 0.5 blue 0.499;\r\npigment {color Extra125}' clipboard
menu_at "${gray50[@]}"
menu_item 13
check_soon "Colour Maps… opens its window" "yes" sh -c "xdotool search --onlyvisible --name '^Colour Maps\$' > /dev/null && echo yes"
keys Escape
check_soon "and Escape closes it" "no" sh -c "xdotool search --onlyvisible --name '^Colour Maps\$' > /dev/null && echo yes || echo no"
xdotool windowfocus --sync "$main" 2> /dev/null
# Back to Gray50 on palette 1, by the find line.
keys ctrl+f
xdotool type --delay 30 "gray50"; sleep 0.3
keys Escape

echo "# paging and the component text"
press "${palette_number[@]}"
not_red_at_top_left() { [ "$(pixel_now 17 53)" != "255,0,0" ]; }
wait_until 10 not_red_at_top_left
shot
second=$(pixel 17 53)
check "paging shows palette 2, whose first cell is selected" "$second" "$(pixel "${swatch_shown[@]}")"
shift_press "${palette_number[@]}"
check_soon "Shift pages back to palette 1" "255,0,0" pixel_now 17 53
component_text_now percent
press "${component_text[@]}"
check_soon "a click switches the component text" "different" component_text_against percent
press "${component_text[@]}"
check_soon "a second click switches it back" "same" component_text_against percent

echo "# adding a colour with the keyboard"
press "${cmd_add[@]}"
wait_until 10 has_window '^Add to Colors.Inc$'
dialog=$(window_of '^Add to Colors.Inc$')
xdotool windowfocus --sync "$dialog"; sleep 0.2
xdotool type --delay 30 "E2eSky"
keys Tab; xdotool type --delay 30 "128"
keys Tab; xdotool type --delay 30 "64"
keys Tab; xdotool type --delay 30 "255"
keys Return
answer_box ORVANEL
check_soon "the line appended to the colour file" \
    "#declare E2eSky = color red 0.501961 green 0.25098 blue 1.0;" last_line "$app/colors.inc"
# The dialog, taller by its nearest line's strip, lies over this corner of the main window.
xdotool windowraise "$main"
xdotool windowfocus --sync "$main"
press 16 320 # the Name option, 120 + 120, 4380 + 240 twips; Declare is still ticked
press "${name_list[@]}"
xdotool type --delay 30 "E2eSky"; sleep 0.3
keys ctrl+c
check_soon "the new name is in the list" "pigment {color E2eSky}" clipboard

echo "# finding a name by any part of it"
keys ctrl+f
xdotool type --delay 30 "MARINE"; sleep 0.3
keys ctrl+c
check_soon "Ctrl+F, and each key selects the first name holding the text" \
    "pigment {color Aquamarine}" clipboard
keys Return ctrl+c
check_soon "Enter selects the next" "pigment {color MediumAquamarine}" clipboard
xdotool type --delay 30 "zz"; sleep 0.3
# The find line lies over the list's bottom, 260..389 by 368..387 pixels.
check_soon "a text no name holds turns the line red" "255,160,160" pixel_now 380 378
keys Escape ctrl+c
check_soon "the selection stays, and Escape closes the line" "pigment {color MediumAquamarine}" \
    clipboard
keys ctrl+f
xdotool type --delay 30 "e2esky"; sleep 0.3
keys Escape ctrl+c
check_soon "Ctrl+F again, over what the line held" "pigment {color E2eSky}" clipboard

echo "# an Edit button starts the editor"
press "${cmd_edit_inc[@]}"
check_soon "the editor is started with the colour file" "$app/colors.inc" file_text "$work/editor.log"
# Its end is heard after it has written the log.
sleep 0.5
check "an editor that opened the file leaves no message" "" "$(window_of '^ORVANEL$')"

echo "# an opener with no program for text files: a message names the file"
printf '#!/bin/sh\nexit 3\n' > "$work/bin/xdg-open"
press "${cmd_edit_ini[@]}"
wait_until 20 has_window '^ORVANEL$' || { echo "FAIL - no message after a failed Edit"; failures=$((failures + 1)); }
box=$(window_of '^ORVANEL$')
if [ -n "$box" ]; then
    # A person copies the path from the box: a triple click selects a line, Ctrl+C copies it.
    xdotool windowfocus --sync "$box"; sleep 0.2
    copy_line() { # copy_line <y in the box>
        xdotool mousemove --window "$box" 120 "$1" click --repeat 3 --delay 60 1; sleep 0.2
        keys ctrl+c
    }
    copy_line 18
    check_soon "the message names the settings file's full path" "Cannot open $app/Orvanel.ini" clipboard
    copy_line 32
    check_soon "the message gives the reason" "No program is set to open text files." clipboard
    answer_box ORVANEL
fi

echo "# Close saves the palette shown"
# E2eSky, entry 325, lies on palette 3: one step back shows palette 2.
shift_press "${palette_number[@]}"
press "${cmd_close[@]}"
wait_until 10 ended
check "LastPalette" "LastPalette=2" "$(grep LastPalette "$app/Orvanel.ini" | tr -d '\r')"

echo "# Pick in the add dialog, and GIMP palettes through the colour menu"
start_program
press "${cmd_add[@]}"
wait_until 10 has_window '^Add to Colors.Inc$'
dialog=$(window_of '^Add to Colors.Inc$')
xdotool windowfocus --sync "$dialog"; sleep 0.2
# Pick, right of the name label, then a click on the red box's own pink beyond its digits.
xdotool mousemove --window "$dialog" 121 13 click 1; sleep 0.3
xdotool mousemove --window "$dialog" 45 61 click 1; sleep 0.3
xdotool mousemove --window "$dialog" 28 33 click 1; sleep 0.2
keys ctrl+a
xdotool type --delay 30 "E2ePicked"
keys Return
answer_box ORVANEL
check_soon "the picked colour is appended" \
    "#declare E2ePicked = color red 1.0 green 0.752941 blue 0.752941;" last_line "$app/colors.inc"
# palette_menu <item>: the colour menu on the name list, its item counted from the last one.
palette_menu() {
    xdotool windowfocus --sync "$main"
    xdotool mousemove --window "$main" "${name_list[@]}" click 3; sleep 0.5
    local i
    for i in $(seq "$1"); do keys Up; done
    keys Return
}
palette_file() { # palette_file <dialog title> <path>: answers the file dialog with a path
    wait_until 20 has_window "^$1\$" || { echo "FAIL - no file dialog $1"; failures=$((failures + 1)); return; }
    xdotool windowfocus --sync "$(window_of "^$1\$")"; sleep 0.3
    xdotool type --delay 20 "$2"; keys Return
}
palette_menu 2
palette_file "Export as GIMP Palette" "$work/out.gpl"
answer_box ORVANEL
check "the export starts as a GIMP palette" "GIMP Palette" "$(head -1 "$work/out.gpl" 2> /dev/null)"
check "the export holds the picked colour" "1" "$(grep -c $'^255 192 192\tE2ePicked$' "$work/out.gpl")"
printf 'GIMP Palette\nName: e2e\n#\n10 20 30\tE2e Imported\n' > "$work/in.gpl"
palette_menu 1
palette_file "Import GIMP Palette" "$work/in.gpl"
answer_box ORVANEL
check_soon "the imported colour is appended" \
    "#declare E2eImported = color red 0.039216 green 0.078431 blue 0.117647;" \
    last_line "$app/colors.inc"
kill "$program" 2> /dev/null
wait_until 10 ended

echo "# a pipe at a palette's name, and the program killed while it renders"
rm -f "$app/Colors01.bmp"
mkfifo "$app/Colors01.bmp"
# A renderer that takes its time: it would outlive the program by half a minute.
mkdir -p "$work/slow"
printf '#!/bin/sh\nexec sleep 30\n' > "$work/slow/povray"
chmod +x "$work/slow/povray"
printf '[ORVANEL]\r\nPOVExe=%s\r\nPovColorInc=%s\r\n' "$work/slow/povray" "$app/colors.inc" \
    > "$app/Orvanel.ini"
start_program
check "a pipe at a palette's name is left as it stands" "yes" "$([ -p "$app/Colors01.bmp" ] && echo yes)"
press "${cmd_update[@]}"
renderers() { pgrep -P "$program" -x sleep > /dev/null; }
wait_until 20 renderers
started=$(pgrep -P "$program" -x sleep)
kill -9 "$program"
wait "$program" 2> /dev/null
program=""
# Ended, or a zombie whose parent has gone.
all_ended() {
    local pid state
    for pid in $started; do
        state=$(ps -o stat= -p "$pid" 2> /dev/null)
        [ -n "$state" ] && [ "${state:0:1}" != Z ] && return 1
    done
    return 0
}
wait_until 3 all_ended
check "the renderers end with the killed program" "yes" "$([ -n "$started" ] && all_ended && echo yes)"
for pid in $started; do kill "$pid" 2> /dev/null; done

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
