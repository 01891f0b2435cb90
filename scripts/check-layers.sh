#!/usr/bin/env bash
# Checks that every source file includes only its own folder or the folders below it, and that
# the Qt-free top of a folder includes nothing from a ui/ sub-folder.
# Layers, bottom up: base (shared services), table, colour, scene, settings, render, addcolor,
# mainwindow.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(base table colour scene settings render addcolor mainwindow)
rank() {
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" == "$1" ] && { echo "$i"; return; }; done
    echo -1
}

failures=0
for file in $(git ls-files "${layers[@]/%//*.h}" "${layers[@]/%//*.cpp}"); do
    folder=${file%%/*}
    own=$(rank "$folder")
    in_ui=0
    [[ $file == */ui/* ]] && in_ui=1
    while IFS= read -r target; do
        # A bare name is a file of the same folder.
        [[ $target == */* ]] || continue
        other=${target%%/*}
        other_rank=$(rank "$other")
        [ "$other_rank" -lt 0 ] && continue
        if [ "$other_rank" -gt "$own" ]; then
            echo "$file includes $target: $other lies above $folder"
            failures=$((failures + 1))
        elif [ $in_ui -eq 0 ] && [[ $target == */ui/* ]]; then
            echo "$file includes $target: the Qt-free core includes no ui/ file"
            failures=$((failures + 1))
        fi
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done
[ $failures -eq 0 ] && echo "Layers: every include looks down."
exit $((failures > 0))
