#!/usr/bin/env bash
# Times the real program's start with AllColorForms off on three colour files until its window is
# first painted in full (X DAMAGE), and reads its peak memory (VmHWM) a while after: the stock
# colors.inc, 1700 declaration lines, and the same 1700 lines followed by 10^6 declarations of
# other things (floats and vectors, about 26 MB). With a second program given, each start of
# the first is followed by one of the second, so the two are measured side by side.
# Usage: bench/bigfile.sh <build folder with orvanel and bench/> [runs] [settle ms] [other orvanel]
set -euo pipefail
build=$(cd "$1" && pwd) runs=${2:-7} settle=${3:-300} other=${4:-}
stock=/usr/share/povray-3.7/include/colors.inc
for tool in Xvfb convert "$build/bench/firstpaint"; do
    command -v "$tool" > /dev/null || { echo "$tool is needed"; exit 1; }
done
[ -f "$stock" ] || { echo "$stock is needed (povray-includes)"; exit 1; }

work=$(mktemp -d /tmp/orvanel-bigfile.XXXXXX)
display=:$((220 + RANDOM % 50))
# -noreset: a server that resets whenever its last client leaves makes every start wait for it.
Xvfb "$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

lines() {
    for i in $(seq 1 1700); do
        printf '#declare Bench%d = color red 0.%03d green 0.5 blue 0.25;\r\n' "$i" $((i % 1000))
    done
}
others() {
    awk 'BEGIN { for (i = 0; i < 1000000; ++i)
        printf (i % 2 ? "#declare V%d = <%d,1,2>;\r\n" : "#declare F%d = %d.5;\r\n"), i, i % 97 }'
}

# One program folder per colour file and program, with the 12 palette bitmaps of either naming.
cases="stock lines big"
programs="new"
[ -n "$other" ] && programs="new old"
for c in $cases; do
    for p in $programs; do
        app="$work/$c-$p"
        mkdir -p "$app"
        if [ "$p" = new ]; then cp "$build/orvanel" "$app/"; else cp "$other" "$app/orvanel"; fi
        case $c in
        stock) cp "$stock" "$app/colors.inc" ;;
        lines) lines > "$app/colors.inc" ;;
        big) { lines; others; } > "$app/colors.inc" ;;
        esac
        printf '[ORVANEL]\r\nPovColorInc=%s\r\n' "$app/colors.inc" > "$app/Orvanel.ini"
        for n in $(seq 1 12); do
            convert -size 245x245 "xc:rgb($((n * 20)),$((255 - n * 20)),128)" \
                "BMP3:$app/$(printf 'Colors0%02d.bmp' "$n")"
            cp "$app/$(printf 'Colors0%02d.bmp' "$n")" "$app/$(printf 'Colors%02d.bmp' "$n")"
        done
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { cut -d' ' -f"$1" "$work/$2.txt" | median; }

for _ in $(seq "$runs"); do
    for c in $cases; do
        for p in $programs; do
            (cd "$work/$c-$p" && "$build/bench/firstpaint" --settle="$settle" ./orvanel 2> /dev/null) \
                >> "$work/$c-$p.txt"
        done
    done
done
echo "runs: $runs, medians; first complete paint, peak memory ${settle} ms after it"
for c in $cases; do
    for p in $programs; do
        printf '%-6s %-4s %8s ms %10s kB\n' "$c" "$p" "$(column 1 "$c-$p")" "$(column 2 "$c-$p")"
    done
done
