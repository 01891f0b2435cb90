# A display server of a test's own, sourced by the tests that drive the real program.

# start_xvfb <first display> <last display> <log>: starts Xvfb on the first free display of the
# range, at the design resolution of 96 dots per inch, and sets DISPLAY and XVFB_PID; fails when
# no display could be started.
start_xvfb() {
    local n
    for n in $(seq "$1" "$2"); do
        { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
        Xvfb ":$n" -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset > "$3" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
        if kill -0 "$XVFB_PID" 2> /dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
            export DISPLAY=":$n"
            return 0
        fi
        kill "$XVFB_PID" 2> /dev/null
    done
    return 1
}
