#!/usr/bin/env bash
# Runs the README's Install commands as a reader would, in order, in a fresh copy of the sources:
# the packages, the build, the install into a scratch prefix in place of /usr/local and its
# uninstall, the Debian package installed with apt and removed again. As root the commands run
# without their "sudo", as the README says; otherwise with it.
# Usage: readme.sh [<copy of the sources>]   (without one, the git checkout is copied)
set -uo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/orvanel-readme.XXXXXX)
# The commands install as root what the scratch prefix holds.
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
trap '"${sudo[@]}" rm -rf "$work"' EXIT
prefix="$work/prefix"
source "$here/tests/support/drive.sh"

if [ $# -gt 0 ]; then
    sources=$(cd "$1" && pwd)
else
    sources="$work/sources"
    mkdir "$sources"
    (cd "$here" && git ls-files -z | xargs -0 cp --parents -t "$sources")
fi

# The fenced sh blocks of the README's Install section, one per record, NUL-separated.
blocks() {
    awk '/^## /{section=$0} section=="## Install" && /^```sh$/{inside=1; next}
         inside && /^```$/{inside=0; printf "%c", 0; next} inside{print}' "$sources/README.md"
}
as_written() { # the block as this user types it
    if [ "$(id -u)" -eq 0 ]; then sed 's/^sudo //'; else cat; fi |
        sed "s|/usr/local|$prefix|g"
}
installed_files() { find "$prefix" -type f 2> /dev/null | sort; }
package_state() { dpkg-query -W -f='${Status}' orvanel 2> /dev/null; }

count=0
while IFS= read -r -d '' block; do
    count=$((count + 1))
    commands=$(as_written <<< "$block")
    echo "# README Install block $count:"
    sed 's/^/#   /' <<< "$commands"
    # A reader answers apt's questions with yes.
    (cd "$sources" && bash -euo pipefail -c "$commands") < <(yes) > "$work/block.log" 2>&1
    status=$?
    check "block $count runs" 0 "$status"
    [ "$status" -eq 0 ] || tail -30 "$work/block.log"
    case "$block" in
    *"cmake --install"*)
        check "the program in the prefix" yes "$([ -x "$prefix/bin/orvanel" ] && echo yes)"
        check "the licence in the prefix" yes \
            "$([ -s "$prefix/share/doc/orvanel/copyright" ] && echo yes)" ;;
    *install_manifest*)
        check "no file is left in the prefix" "" "$(installed_files)"
        check "the build folder is the user's again" "" "$(find "$sources/build" ! -user "$(id -u)")" ;;
    *"apt install"*)
        check "the package is installed" "install ok installed" "$(package_state)"
        check "orvanel on PATH" /usr/bin/orvanel "$(command -v orvanel)" ;;
    *"apt remove"*)
        check "the package is removed" no "$(package_state | grep -q 'ok installed' && echo yes || echo no)"
        check "no orvanel on PATH" "" "$(command -v orvanel)" ;;
    esac
done < <(blocks)
check "the README's Install section has its five blocks" 5 "$count"

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "all README Install commands work as written"
