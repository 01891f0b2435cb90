#!/usr/bin/env bash
# Stands in for the Windows renderer under wine: takes its command line (/RENDER, then options
# and the render settings file by their Windows paths), records it, and renders with the real
# POV-Ray for Linux: the Windows paths made Unix ones, the system bitmap type made BMP.
# ORVANEL_STANDIN_LOG names the file the command lines go to.
set -uo pipefail
printf '%s\n' "$*" >> "${ORVANEL_STANDIN_LOG:-/dev/null}"
[ "${1:-}" == "/RENDER" ] || { echo "povray-standin: /RENDER must come first" >&2; exit 2; }
shift

unix_path() { winepath -u "$1" 2> /dev/null; }
# Every quoted Windows path in an include file, given by its Unix path.
unix_includes() {
    local text line path
    text=$(cat "$1")
    while read -r path; do
        [ -n "$path" ] && text=${text//"\"$path\""/"\"$(unix_path "$path")\""}
    done < <(grep -o '"[A-Za-z]:[\\/][^"]*"' "$1" | tr -d '"')
    printf '%s\n' "$text"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
options=()
settings=""
for argument; do
    case "$argument" in
    +HI*) unix_includes "${argument#+HI}" > "$work/header.inc"; options+=("+HI$work/header.inc") ;;
    [A-Za-z]:\\*) settings=$(unix_path "$argument") ;;
    *) options+=("$argument") ;;
    esac
done
[ -n "$settings" ] || { echo "povray-standin: no render settings file" >&2; exit 2; }
sed 's/^Output_File_Type = S/Output_File_Type = B/' "$settings" > "$work/render.ini"
cd "$(dirname "$settings")" && povray "${options[@]}" -D "$work/render.ini" > "$work/povray.log" 2>&1 ||
    { cat "$work/povray.log" >> "${ORVANEL_STANDIN_LOG:-/dev/null}"; exit 1; }
