# A throw-away X desktop for one end-to-end test: Xvfb on a display number it picks itself,
# fluxbox as the window manager (it honours the Motif hints that take minimise and maximise
# away, and its toolbar makes the work area smaller than the screen), and helpers to run a
# program on it and look at its windows.
# Source it from a test script (bash); everything it starts is stopped when the script exits,
# however it exits.

# ctest counts this exit code as skipped: the machine lacks what the test needs.
readonly SKIPPED=77

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/tessivane-e2e.XXXXXX")
xvfb_pid=""
window_manager_pid=""
program_pid=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() {
    echo "$*" >&2
}

stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}

end_session() {
    local status=$?
    stop_process "$program_pid"
    stop_process "$window_manager_pid"
    stop_process "$xvfb_pid"
    rm -rf "$session_dir"
    exit "$status"
}
trap end_session EXIT
trap 'exit 130' INT TERM

require_tools() {
    local tool missing=""
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
    done
    if [ -n "$missing" ]; then
        note "skipped: missing$missing (tools/install-dependencies test installs them)"
        exit "$SKIPPED"
    fi
}

# Polls `condition` (a command) every 50 ms until it succeeds or `seconds` pass.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while [ "$tries" -gt 0 ]; do
        "$@" && return 0
        sleep 0.05
        tries=$((tries - 1))
    done
    return 1
}

window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A fluxbox set-up of its own, so the user's is neither read nor written, with a plain
# background (setting a wallpaper would open a message window over the test's windows).
write_window_manager_config() {
    mkdir -p "$session_dir/.fluxbox"
    echo "background: none" >"$session_dir/.fluxbox/overlay"
    cat >"$session_dir/.fluxbox/init" <<END
session.screen0.toolbar.visible: true
session.screen0.toolbar.placement: BottomCenter
session.styleOverlay: $session_dir/.fluxbox/overlay
END
}

# Starts Xvfb with a 1280x1024 screen and fluxbox on it, and exports DISPLAY.
start_desktop() {
    require_tools Xvfb fluxbox xprop xwininfo xdotool import
    # -displayfd makes Xvfb choose a free display and report it once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session_dir/display" \
        2>"$session_dir/xvfb.log" &
    xvfb_pid=$!
    wait_until 10 test -s "$session_dir/display" || fail "Xvfb did not start: $(cat "$session_dir/xvfb.log")"
    DISPLAY=":$(cat "$session_dir/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
    write_window_manager_config
    HOME="$session_dir" fluxbox -rc "$session_dir/.fluxbox/init" >"$session_dir/fluxbox.log" 2>&1 &
    window_manager_pid=$!
    wait_until 10 window_manager_ready || fail "fluxbox did not start: $(cat "$session_dir/fluxbox.log")"
}

# Kills the X server while clients are still connected.
kill_display() {
    kill -KILL "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}
