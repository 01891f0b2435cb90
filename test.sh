#!/usr/bin/env bash
# Installs what the tests need, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
echo "./test.sh installs the Debian packages the build and the tests need (apt-get, as root or"
echo "through sudo; on a bare Debian 12 about 290 packages: 200 MB to fetch, 810 MB on disk),"
echo "builds into build/ and runs every test."
scripts/install-deps.sh build run test

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVANEL_TESTS=ON
cmake --build build -j "$(nproc)"
status=0
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600 || status=$?
# ctest names the tests it skipped; here is why.
tests/support/skip-reasons.sh build
exit $status
