#!/usr/bin/env bash
# Prints why each test that ctest skipped in its last run was skipped; ctest itself shows only
# that it was. Usage: skip-reasons.sh <build folder>
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -r "$log" ] || exit 0
awk '
    / Skipped$/ && /^[^ ]+:[0-9]+: Skipped$/ { reading = 1; reason = ""; next }
    reading && /^\[  SKIPPED \] / {
        name = $4; reading = 0
        printf "Skipped %s: %s\n", name, reason
        next
    }
    reading { reason = reason (reason == "" ? "" : " ") $0; next }
    /^SKIPPED: / { sub(/^SKIPPED: /, ""); shell = $0 }
    /^[0-9]+\/[0-9]+ Test: / { test = $3 }
    shell != "" && /^<end of output>/ { printf "Skipped %s: %s\n", test, shell; shell = "" }
' "$log"
