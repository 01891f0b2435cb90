#!/usr/bin/env bash
# Installs the Windows installer silently into a fresh wine prefix on an Xvfb display of its own,
# then drives the installed program as a person does: its first start, which seeds the user's
# folder under %LOCALAPPDATA%, Update through a stand-in renderer that takes the Windows
# renderer's command line and renders with the real POV-Ray, every copy form through the
# clipboard, Add, Edit and Close. Wine draws text with FreeType, as Windows does with its own
# fonts. Usage: installed.sh <Windows build folder holding the installer>
set -uo pipefail

build=$1
source "$(dirname "$0")/../support/drive.sh"
standin_source=$(realpath "$(dirname "$0")/povray-standin.sh")
installer=$(ls "$build"/Orvanel-*-win64.exe 2> /dev/null | head -1)
[ -n "$installer" ] || { echo "FAIL - no installer in $build"; exit 1; }
for tool in xdotool xclip import convert povray wine winepath; do
    command -v "$tool" > /dev/null || { echo "FAIL - $tool is not installed"; exit 1; }
done

work=$(mktemp -d /tmp/orvanel-wine.XXXXXX)
# The installed program finds everything it needs in its own folder, or fails here.
unset WINEPATH
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
no_session_bus
start_xvfb "$work/xvfb.log" || { echo "FAIL - no display server could be started"; exit 1; }
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2> /dev/null
    wineserver -k 2> /dev/null
    kill "$XVFB_PID" 2> /dev/null
    [ -n "${WINE_KEEP:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

echo "# the installer, silently, into Program Files"
timeout 300 wine "$installer" /S > "$work/install.log" 2>&1
installed="$WINEPREFIX/drive_c/Program Files/Orvanel"
app=$installed
for file in orvanel.exe Orvanel.pov LICENSE Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll \
    libwinpthread-1.dll Uninstall.exe; do
    check "installed: $file" yes "$([ -f "$app/$file" ] && echo yes)"
done
check "the installer leaves no settings file: each user keeps their own" no \
    "$([ -e "$app/Orvanel.ini" ] && echo yes || echo no)"
menu_entry=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Orvanel.lnk' | head -1)
check "a Start-menu entry" yes "$([ -n "$menu_entry" ] && echo yes)"
[ "$failures" -eq 0 ] || { cat "$work/install.log"; exit 1; }

# The user's folder, with spaces in its names, holds the colour file; the renderer stand-in too.
data="$work/my colours"
mkdir -p "$data" "$work/pov ray"
cp /usr/share/povray-3.7/include/colors.inc "$data/my colors.inc"
cp "$standin_source" "$work/pov ray/pvengine"
export ORVANEL_STANDIN_LOG=$work/standin.log
win() { winepath -w "$1" 2> /dev/null; }

window_of() {
    xdotool search --onlyvisible --name "$1" 2> /dev/null | grep -vx "${main:-none}" | head -1
}
has_window() { [ -n "$(window_of "$1")" ]; }
launch() {
    (cd "$installed" && QT_QPA_PLATFORM=windows:fontengine=freetype exec wine ./orvanel.exe \
        > "$work/program.log" 2>&1) &
    program=$!
    main=""
    wait_until 90 has_window '^Orvanel$'
}
start_program() {
    # Under load wine now and then starts no program at all; a second start is said in the log.
    if ! launch; then
        echo "# no window after 90 s: the program is started once more"
        kill "$program" 2> /dev/null
        wineserver -k 2> /dev/null
        launch
    fi
    main=$(window_of '^Orvanel$')
    [ -n "$main" ] || { echo "FAIL - the window never showed"; cat "$work/program.log"; exit 1; }
    xdotool windowfocus --sync "$main" 2> /dev/null; sleep 1
}
press() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.3; }
keys() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
clipboard() { xclip -o -selection clipboard 2> /dev/null | tr -d '\r' | tr '\n' '|'; }
shot() { import -window "$main" "$work/shot.png"; }
pixel_now() {
    shot
    convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info: | sed 's/srgb(\(.*\))/\1/'
}
answer_box() { # answer_box <title>: waits for a message box and presses Enter on it
    wait_until 30 has_window "^$1\$" || { echo "FAIL - no box titled $1"; failures=$((failures + 1)); return; }
    xdotool windowfocus --sync "$(window_of "^$1\$")" 2> /dev/null; sleep 0.3
    xdotool key Return; sleep 0.5
}
ended() { ! kill -0 "$program" 2> /dev/null; }

# Places of the controls in pixels at 96 dpi (twips / 15), as the Linux drive has them.
swatch_top_left=(17 53) opt_name=(16 316) opt_index=(16 335) opt_percent=(26 355)
chk_declare=(26 377) cmd_copy=(44 401) cmd_update=(124 346) cmd_edit_inc=(204 322)
cmd_add=(204 346) cmd_close=(331 410)

echo "# the first start seeds the user's own folder"
start_program
press "${cmd_close[@]}"
wait_until 20 ended
user_data=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -type d -path '*/AppData/Local/Orvanel' | head -1)
check "the user's folder under %LOCALAPPDATA%" yes "$([ -n "$user_data" ] && echo yes)"
check "it holds the sample scene" yes "$(cmp -s "$user_data/Orvanel.pov" "$app/Orvanel.pov" && echo yes)"
check "and the settings, naming no renderer where none is installed" "" \
    "$(tr -d '\r' < "$user_data/Orvanel.ini" 2> /dev/null | sed -n 's/^POVExe=//p')"
check "the program's own folder gets no settings" no "$([ -e "$app/Orvanel.ini" ] && echo yes || echo no)"
[ "$failures" -eq 0 ] || { cat "$work/program.log"; exit 1; }
# From here the user's folder is the program folder.
app=$user_data
printf '[ORVANEL]\r\nPOVExe=%s\r\nPovColorInc=%s\r\n' "$(win "$work/pov ray/pvengine")" \
    "$(win "$data/my colors.inc")" > "$app/Orvanel.ini"
ini_text() { tr -d '\r' < "$app/Orvanel.ini"; }

echo "# Update through the renderer's Windows command line"
start_program
press "${cmd_update[@]}"
if wait_until 120 test -s "$app/Colors01.bmp"; then sleep 2; else
    echo "FAIL - the renderer wrote no bitmaps"; failures=$((failures + 1)); cat "$work/standin.log"
fi
answer_box ORVANEL
check "the renderer's command line starts with /RENDER and names short paths" yes \
    "$(grep -Eiq '^/RENDER .* [A-Z]:\\[^ ]*\\Render\.ini$' "$work/standin.log" && echo yes)"
check "the colour file is included by its short path, which holds no space" yes \
    "$(grep -q '#include "[A-Z]:/[^ "]*"' "$app/OrvanelHeader.inc" 2> /dev/null ||
        grep -rqs '#include "[A-Z]:/[^ "]*"' "$app"/*.inc && echo yes)"
check_soon "the stock palette after Update: Red at the top left" "255,0,0" pixel_now \
    "${swatch_top_left[@]}"

echo "# every copy form through the clipboard"
press "${swatch_top_left[@]}"
copy_form() { # copy_form <what> <expected> <places to press first...>
    local what=$1 expected=$2; shift 2
    while [ $# -gt 0 ]; do press "$1" "$2"; shift 2; done
    press "${cmd_copy[@]}"
    check_soon "$what" "$expected" clipboard
}
copy_form "Name" "Red"
copy_form "Index" "<255, 0, 0>/255" "${opt_index[@]}"
copy_form "Percent" "1.0, 0.0, 0.0" "${opt_percent[@]}"
copy_form "Percent, declared" \
    "#declare Red = color red 1.0 green 0.0 blue 0.0;|pigment {color Red}" "${chk_declare[@]}"
copy_form "Index, declared" "#declare Red = color <255, 0, 0>/255;|pigment {color Red}" \
    "${opt_index[@]}"
copy_form "Name, declared" "pigment {color Red}" "${opt_name[@]}"
keys ctrl+c
check_soon "Ctrl+C copies as the Copy button does" "pigment {color Red}" clipboard

echo "# the Menu key and Shift+F10 open the colour menu for the selection"
menu_item() { # menu_item <n>: chooses the nth item of the open menu with the keyboard
    local i
    for i in $(seq "$1"); do xdotool key Down; done
    xdotool key Return; sleep 0.5
}
press "${swatch_top_left[@]}"
keys Menu; sleep 0.5
menu_item 5
check_soon "the Menu key, then Percent" "1.0, 0.0, 0.0" clipboard
press "${swatch_top_left[@]}"
keys shift+F10; sleep 0.5
menu_item 3
check_soon "Shift+F10, then Index" "<255, 0, 0>/255" clipboard

echo "# Add appends a line ending CR LF"
press "${cmd_add[@]}"
wait_until 20 has_window '^Add to Colors.Inc$'
dialog=$(window_of '^Add to Colors.Inc$')
xdotool windowfocus --sync "$dialog" 2> /dev/null; sleep 0.3
keys ctrl+a
xdotool type --delay 40 "WineSky"
keys Tab; keys ctrl+a; xdotool type --delay 40 "128"
keys Tab; keys ctrl+a; xdotool type --delay 40 "64"
keys Tab; keys ctrl+a; xdotool type --delay 40 "255"
keys Return
answer_box ORVANEL
line=$'#declare WineSky = color red 0.501961 green 0.25098 blue 1.0;\r\n'
check_soon "the colour file's last bytes: the new line, ending CR LF" "$(printf %s "$line" | od -c)" \
    sh -c "tail -c ${#line} '$data/my colors.inc' | od -c"

echo "# Edit opens the colour file in the system editor"
xdotool windowfocus --sync "$main" 2> /dev/null; sleep 0.3
press "${cmd_edit_inc[@]}"
check_soon "an editor window names the colour file" yes \
    sh -c "xdotool search --onlyvisible --name 'my colors.inc|MYCOLO~1.INC' > /dev/null && echo yes"
# Closed again, as a person does, so it covers nothing below.
editor=$(xdotool search --onlyvisible --name 'my colors.inc|MYCOLO~1.INC' 2> /dev/null | head -1)
[ -z "$editor" ] || { xdotool windowfocus --sync "$editor" 2> /dev/null; keys alt+F4; }

echo "# Close writes LastPalette through the profile routine"
xdotool windowfocus --sync "$main" 2> /dev/null; sleep 0.3
press "${cmd_close[@]}"
wait_until 20 ended
check "Close ends the program" yes "$(ended && echo yes)"
check "LastPalette is written" "LastPalette=1" "$(ini_text | grep LastPalette)"

echo "# Pick takes the colour of a pixel of another window, which sees no click"
start_program
selected=$(pixel_now 300 48)
press "${cmd_add[@]}"
wait_until 20 has_window '^Add to Colors.Inc$'
dialog=$(window_of '^Add to Colors.Inc$')
xdotool windowfocus --sync "$dialog" 2> /dev/null; sleep 0.3
xdotool mousemove --window "$dialog" 121 13 click 1; sleep 0.5
# Green, the second cell of the first palette, in the main window.
xdotool mousemove --window "$main" 37 53 click 1; sleep 0.5
dialog_pixel() {
    import -window "$dialog" "$work/dialog.png"
    convert "$work/dialog.png" -format "%[pixel:p{184,40}]" info: | sed 's/srgb(\(.*\))/\1/'
}
check_soon "the dialog's swatch shows the picked colour" "0,255,0" dialog_pixel
check_soon "the main window took no click: its selection stays" "$selected" pixel_now 300 48
xdotool windowfocus --sync "$main" 2> /dev/null; sleep 0.3
press "${cmd_close[@]}"
wait_until 20 ended

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; cat "$work/program.log"; exit 1; }
echo "all checks passed"
