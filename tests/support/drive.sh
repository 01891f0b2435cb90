# What the scripts that drive the real program share, sourced by them: skipping, checks that
# count their failures, waits, and a display server of the script's own.

skip() { echo "SKIPPED: $*"; exit 77; }

failures=0
check() { # check <what> <expected> <actual>
    if [ "$2" == "$3" ]; then echo "ok   - $1"; else
        echo "FAIL - $1"; printf '  expected: %q\n  actual:   %q\n' "$2" "$3"; failures=$((failures + 1))
    fi
}
# check_soon <what> <expected> <command...>: the command's output must become the expected text
# within a few seconds, however slowly the program under test runs.
check_soon() {
    local what=$1 expected=$2 actual; shift 2
    local end=$((SECONDS + 10))
    until actual=$("$@"); [ "$actual" == "$expected" ] || [ $SECONDS -ge $end ]; do sleep 0.1; done
    check "$what" "$expected" "$actual"
}
wait_until() { # wait_until <seconds> <command...>
    local end=$((SECONDS + $1)); shift
    until "$@"; do [ $SECONDS -ge $end ] && return 1; sleep 0.05; done
}

# no_session_bus: the programs started here see a session bus address that fails at once. With
# none at all the toolkit's accessibility bridge forks to start one, and a fork beside the
# program's own threads can hang the child in the sanitizer build, so the window never shows.
no_session_bus() {
    export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/orvanel-tests-have-no-session-bus"
}

# start_xvfb <log>: starts Xvfb on a display it chooses itself, free at that moment (so runs side
# by side never share one), at the design resolution of 96 dots per inch, and sets DISPLAY and
# XVFB_PID; fails when no display could be started.
start_xvfb() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3> "$number_file" \
        > "$1" 2>&1 &
    XVFB_PID=$!
    local n=""
    for _ in $(seq 100); do
        n=$(tr -dc '0-9' < "$number_file")
        [ -n "$n" ] && [ -e "/tmp/.X11-unix/X$n" ] && break
        kill -0 "$XVFB_PID" 2> /dev/null || break
        sleep 0.1
    done
    rm -f "$number_file"
    if [ -n "$n" ] && kill -0 "$XVFB_PID" 2> /dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        return 0
    fi
    kill "$XVFB_PID" 2> /dev/null
    return 1
}
