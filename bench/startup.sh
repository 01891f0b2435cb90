#!/usr/bin/env bash
# Times the real program's start with a full table (1728 entries, 12 palette bitmaps) until its
# window is first painted in full, as the X server's DAMAGE extension reports it, side by side
# with two bare Qt windows with one list box started the same way: one whose list is empty, one
# whose list holds the same 1728 names. Reads the peak memory (VmHWM) of each just after.
# Usage: bench/startup.sh <build folder with orvanel and bench/> [runs]
set -euo pipefail
build=$(cd "$1" && pwd) runs=${2:-15}
for tool in Xvfb convert "$build/bench/firstpaint"; do
    command -v "$tool" > /dev/null || { echo "$tool is needed"; exit 1; }
done

work=$(mktemp -d /tmp/orvanel-bench.XXXXXX)
display=:$((170 + RANDOM % 50))
# -noreset: a server that resets whenever its last client leaves makes every start wait for it.
Xvfb "$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

app="$work/app"
mkdir -p "$app"
cp "$build/orvanel" "$app/"
for i in $(seq 1 1700); do
    printf '#declare Bench%d = color red 0.%03d green 0.5 blue 0.25;\r\n' "$i" $((i % 1000))
done > "$app/colors.inc"
printf '[ORVANEL]\r\nPovColorInc=%s\r\n' "$app/colors.inc" > "$app/Orvanel.ini"
for p in $(seq 1 12); do
    convert -size 245x245 "xc:rgb($((p * 20)),$((255 - p * 20)),128)" "BMP3:$app/$(printf 'Colors0%02d.bmp' "$p")"
done

# One start: milliseconds until the first window is painted in full, and the peak memory in kB.
start_once() { "$build/bench/firstpaint" "$@" 2> /dev/null; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { cut -d' ' -f"$1" "$work/$2.txt" | median; }
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }

: > "$work/program.txt"; : > "$work/bare.txt"; : > "$work/named.txt"
for _ in $(seq "$runs"); do
    (cd "$app" && start_once ./orvanel) >> "$work/program.txt"
    start_once "$build/bench/bare_window" >> "$work/bare.txt"
    start_once "$build/bench/bare_window" 1728 >> "$work/named.txt"
done
p_ms=$(column 1 program) p_kb=$(column 2 program)
b_ms=$(column 1 bare) b_kb=$(column 2 bare)
n_ms=$(column 1 named) n_kb=$(column 2 named)
echo "runs: $runs, medians; first complete paint, peak memory"
echo "program:                                  $p_ms ms, $p_kb kB"
echo "bare window, empty list:                  $b_ms ms, $b_kb kB; program against it: $(ratio "$p_ms" "$b_ms") and $(ratio "$p_kb" "$b_kb")"
echo "bare window whose list holds 1728 names:  $n_ms ms, $n_kb kB; program against it: $(ratio "$p_ms" "$n_ms") and $(ratio "$p_kb" "$n_kb")"
