#!/usr/bin/env bash
# Builds the four libFuzzer targets with clang into build-fuzz/ and runs each on its seeds: the
# colour-file loader and the reader of every colour form on POV-Ray's own include files, the
# settings reader on a settings file, the GIMP palette reader on a small palette.
# Usage: scripts/fuzz.sh [libFuzzer option]...
# By default each target, one after another, runs 10^7 inputs in as many processes as there are
# cores (-fork); CI passes -max_total_time=45 for a short run in one process each.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages clang libclang-rt-14-dev
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-runs=10000000 "-fork=$(nproc)")

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANEL_TESTS=OFF -DORVANEL_FUZZ=ON
cmake --build build-fuzz -j "$(nproc)" --target fuzz_colorloader fuzz_colorforms \
    fuzz_settings fuzz_gimppalette

seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
mkdir -p "$seeds/colors" "$seeds/forms" "$seeds/settings" "$seeds/palettes"
cp /usr/share/povray-3.7/include/colors.inc "$seeds/colors/"
cp /usr/share/povray-3.7/include/{colors,glass,metals}.inc "$seeds/forms/"
printf '[ORVANEL]\r\nPOVExe=/usr/bin/povray\r\nPovColorInc=colors.inc\r\nLastPalette=3\r\n' \
    > "$seeds/settings/Orvanel.ini"
printf 'GIMP Palette\nName: seed\nColumns: 12\n#\n255 250 200\tButter 1\n300 0 0\tHot\n' \
    > "$seeds/palettes/seed.gpl"

# Each target, its seeds and its longest input.
run() {
    local target=$1 corpus=$2
    shift 2
    echo "== $target ${options[*]} $*"
    local start=$SECONDS
    "build-fuzz/tests/fuzz/$target" "${options[@]}" "$@" "$seeds/$corpus"
    echo "== $target took $((SECONDS - start)) s"
}
run fuzz_colorloader colors -max_len=65536
run fuzz_colorforms forms -max_len=65536
run fuzz_settings settings
run fuzz_gimppalette palettes -max_len=65536
