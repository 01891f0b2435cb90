#!/usr/bin/env bash
# Times the real program's start with a full table (1728 entries, 12 palette bitmaps) until its
# window is visible, side by side with a bare Qt window with one list box started the same way,
# and reads the peak memory (VmHWM) of each once it shows.
# Usage: bench/startup.sh <build folder with orvanel and bench/bare_window> [runs]
set -euo pipefail
build=$(cd "$1" && pwd) runs=${2:-15}
for tool in Xvfb xdotool convert; do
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

# One start: prints milliseconds until the titled window is visible, and the peak memory in kB.
start_once() { # start_once <program> <title> [arguments]
    local begin pid ms hwm state
    begin=$(date +%s%N)
    "$1" "${@:3}" > /dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^$2\$" > /dev/null 2>&1; do
        # Read without starting a process, which would slow the start it times.
        state=Z
        [[ -r /proc/$pid/stat ]] && read -r _ _ state _ < "/proc/$pid/stat"
        [[ $state != Z ]] || { echo "$1 ended before its window showed" >&2; exit 1; }
        sleep 0.005
    done
    ms=$((($(date +%s%N) - begin) / 1000000))
    sleep 0.3
    hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2> /dev/null || true
    echo "$ms $hwm"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/program.txt"; : > "$work/bare.txt"; : > "$work/named.txt"
for _ in $(seq "$runs"); do
    (cd "$app" && start_once ./orvanel Orvanel) >> "$work/program.txt"
    start_once "$build/bench/bare_window" Bare >> "$work/bare.txt"
    start_once "$build/bench/bare_window" Bare 1728 >> "$work/named.txt"
done
p_ms=$(cut -d' ' -f1 "$work/program.txt" | median); b_ms=$(cut -d' ' -f1 "$work/bare.txt" | median)
p_kb=$(cut -d' ' -f2 "$work/program.txt" | median); b_kb=$(cut -d' ' -f2 "$work/bare.txt" | median)
echo "runs: $runs, medians"
echo "start until visible: program $p_ms ms, bare window $b_ms ms, ratio $(awk "BEGIN { printf \"%.2f\", $p_ms / $b_ms }")"
echo "peak memory:         program $p_kb kB, bare window $b_kb kB, ratio $(awk "BEGIN { printf \"%.2f\", $p_kb / $b_kb }")"
n_ms=$(cut -d' ' -f1 "$work/named.txt" | median); n_kb=$(cut -d' ' -f2 "$work/named.txt" | median)
echo "bare window whose list holds 1728 names: $n_ms ms, $n_kb kB; program against it: $(awk "BEGIN { printf \"%.2f and %.2f\", $p_ms / $n_ms, $p_kb / $n_kb }")"
