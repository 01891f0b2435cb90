#!/usr/bin/env bash
# clang-tidy over every source file of the program, its tests and its benchmarks, with the checks
# of .clang-tidy (and of tests/ and bench/), on as many cores as the machine has; any warning
# fails. The build folder is one that was configured with CMAKE_EXPORT_COMPILE_COMMANDS=ON and
# built, so that the toolkit's generated sources exist.
# Usage: scripts/clang-tidy.sh <build folder> [jobs, default: the number of cores]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
install_missing_packages clang-tidy

build=$(cd "${1:?usage: scripts/clang-tidy.sh <build folder>}" && pwd)
[ -f "$build/compile_commands.json" ] || {
    echo "clang-tidy: $build has no compile_commands.json: configure it with" \
        "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON and build it" >&2
    exit 1
}
root=$PWD
# The sources of the tree, not the toolkit's generated ones in the build folder.
sources="^$root/(base|table|colour|scene|settings|render|addcolor|mainwindow|tests|bench)/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -j "${2:-$(nproc)}" -quiet "$sources" > "$log" 2>&1 || status=$?
# Without its colours; each file's command line and the count of warnings it left out in headers
# of the system are not findings.
sed -i 's/\x1b\[[0-9;]*m//g' "$log"
files=$(grep -c '^clang-tidy' "$log" || true)
grep -v -e '^clang-tidy' -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' \
    -e '^Use -header-filter=' "$log" || true
if [ "$status" -ne 0 ] || grep -q -e 'warning:' -e 'error:' "$log"; then
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: no findings in $files files"
