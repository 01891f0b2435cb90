#!/usr/bin/env bash
# Runs the tests of a build again as an ordinary user, so that a test that holds only for root
# shows. As root: tests/as-user.sh <build folder> [user]; the user is made if missing, and the
# sources and the build are made readable to them (the build writable, as ctest writes its log
# there).
set -euo pipefail
build=$(realpath "$1")
user=${2:-orvanel-tester}
[ "$(id -u)" -eq 0 ] || { echo "as-user.sh runs as root" >&2; exit 2; }
id "$user" >/dev/null 2>&1 || useradd --create-home "$user"
home=$(getent passwd "$user" | cut -d: -f6)
sources=$(realpath "$(dirname "$0")/..")
chmod -R a+rX "$sources"
chmod -R a+w "$build"
# Every folder above the sources and the build must let the user through.
for place in "$sources" "$build"; do
    folder=$(dirname "$place")
    while [ "$folder" != / ]; do
        chmod o+x "$folder"
        folder=$(dirname "$folder")
    done
done
status=0
setpriv --reuid="$user" --regid="$user" --init-groups \
    env -i PATH="$PATH" HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600 || status=$?
"$sources/tests/support/skip-reasons.sh" "$build"
exit $status
