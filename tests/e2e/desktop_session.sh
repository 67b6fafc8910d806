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
session_bus_pid=""
program_pid=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() {
    echo "$*" >&2
}

# True while the process runs (a zombie waiting for its exit code has ended).
process_alive() {
    [ -e "/proc/$1" ] && ! grep -q '^[0-9]* (.*) Z' "/proc/$1/stat" 2>/dev/null
}

stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    if process_alive "$pid"; then
        kill -TERM "$pid" 2>/dev/null
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            process_alive "$pid" || break
            sleep 0.1
        done
        process_alive "$pid" && kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null || true
}

end_session() {
    local status=$?
    stop_process "$program_pid"
    stop_process "$window_manager_pid"
    stop_process "$session_bus_pid"
    stop_display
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

# Starts Xvfb with a screen of 1280x1024 (or the size given) and fluxbox on it, and exports
# DISPLAY. Tries again when the server or the window manager does not come up (many tests
# start servers at once, and a display number can be contended).
start_desktop() {
    local screen_size=${1:-1280x1024} attempt
    require_tools Xvfb fluxbox xprop xwininfo xdotool import
    for attempt in 1 2 3; do
        start_display "$screen_size" && start_window_manager && return 0
        note "desktop attempt $attempt failed: $(cat "$session_dir/xvfb.log" "$session_dir/fluxbox.log" 2>/dev/null | tail -3)"
        stop_process "$window_manager_pid"
        window_manager_pid=""
        stop_display
    done
    fail "no desktop could be started"
}

start_display() {
    rm -f "$session_dir/display"
    # -displayfd makes Xvfb choose a free display and report it once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$session_dir/display" \
        2>"$session_dir/xvfb.log" &
    xvfb_pid=$!
    wait_until 10 test -s "$session_dir/display" || return 1
    DISPLAY=":$(cat "$session_dir/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY
    xprop -root >/dev/null 2>&1
}

start_window_manager() {
    write_window_manager_config
    HOME="$session_dir" fluxbox -rc "$session_dir/.fluxbox/init" >"$session_dir/fluxbox.log" 2>&1 &
    window_manager_pid=$!
    wait_until 10 window_manager_ready
}

stop_display() {
    stop_process "$xvfb_pid"
    xvfb_pid=""
}

# A D-Bus session bus of the test's own, on which programs started afterwards find the
# accessibility bus (started on demand) through which their windows can be read.
start_session_bus() {
    require_tools dbus-daemon
    # The accessibility bus puts its socket here: one of the session's own, so sessions running
    # side by side never meet.
    XDG_RUNTIME_DIR="$session_dir/runtime"
    export XDG_RUNTIME_DIR
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    dbus-daemon --session --nofork --print-address=4 4>"$session_dir/bus" 2>/dev/null &
    session_bus_pid=$!
    wait_until 10 test -s "$session_dir/bus" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$session_dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Kills the X server while clients are still connected, as a crash would.
kill_display() {
    kill -KILL "$xvfb_pid"
    stop_display
}

# Runs a program on the desktop with the GTK driver; its output goes to the session's files.
start_program() {
    TESSIVANE_DRIVER=gtk "$@" >"$session_dir/stdout" 2>"$session_dir/stderr" &
    program_pid=$!
}

program_ended() {
    ! process_alive "$program_pid"
}

# Waits up to `seconds` for the program to end and sets program_status to its exit code.
wait_for_program_end() {
    local seconds=$1
    wait_until "$seconds" program_ended || fail "the program still runs after ${seconds} s"
    program_status=0
    wait "$program_pid" || program_status=$?
    program_pid=""
}

# The program lost its display: waits up to `seconds` for its end, which must come with a
# non-zero exit code that is no signal's and one line on standard error after the first
# `lines_before` lines; sets end_message to that line.
expect_end_with_one_line() {
    local seconds=$1 lines_before=$2 lines
    wait_for_program_end "$seconds"
    [ "$program_status" -ne 0 ] || fail "the program ended with 0 without its display"
    [ "$program_status" -lt 128 ] || fail "the program was killed by signal $((program_status - 128))"
    end_message=$(tail -n +$((lines_before + 1)) "$session_dir/stderr")
    lines=$(echo "$end_message" | grep -c .)
    [ "$lines" -eq 1 ] || fail "the program wrote $lines lines as it ended: $end_message"
}

program_stderr() {
    cat "$session_dir/stderr"
}

program_stdout() {
    cat "$session_dir/stdout"
}

# Prints the id of the program's visible window titled exactly `title`, waiting up to 10 s.
find_window() {
    local title=$1 found tries=200
    while [ "$tries" -gt 0 ]; do
        found=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^${title}\$" 2>/dev/null |
            head -1)
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        program_ended && fail "the program ended before showing '$title': $(program_stderr)"
        sleep 0.05
        tries=$((tries - 1))
    done
    fail "no window titled '$title' appeared"
}

window_exists() {
    xwininfo -id "$1" >/dev/null 2>&1 && xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

# Sets window_x, window_y, window_width and window_height: the window's own area (inside the
# window manager's frame) on the screen.
read_geometry() {
    local info
    info=$(xwininfo -id "$1") || fail "window $1 is gone"
    window_x=$(echo "$info" | awk '/Absolute upper-left X/ {print $NF}')
    window_y=$(echo "$info" | awk '/Absolute upper-left Y/ {print $NF}')
    window_width=$(echo "$info" | awk '/^ *Width:/ {print $NF}')
    window_height=$(echo "$info" | awk '/^ *Height:/ {print $NF}')
}

# Checks the size that read_geometry has read: the client area's width, and a menu bar's height
# above the client area (sets menu_height).
expect_client_under_menu_bar() {
    local expected_width=$1 expected_height=$2
    [ "$window_width" -eq "$expected_width" ] ||
        fail "the window is $window_width pixels wide, its client area $expected_width"
    menu_height=$((window_height - expected_height))
    [ "$menu_height" -ge 10 ] && [ "$menu_height" -le 60 ] ||
        fail "the window is $window_height pixels tall: $menu_height above the client area is no menu bar"
}

# Sets frame_left, frame_right, frame_top and frame_bottom: the window manager's frame.
read_frame_extents() {
    local values
    values=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    [ -n "$values" ] || fail "the window manager reports no frame for window $1"
    read -r frame_left frame_right frame_top frame_bottom <<<"$values"
}

# Sets work_x, work_y, work_width and work_height from the window manager's work area.
read_work_area() {
    local values
    values=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',')
    [ -n "$values" ] || fail "the window manager reports no work area"
    read -r work_x work_y work_width work_height _ <<<"$values"
}

# Saves the screen area `width`x`height` at (`x`, `y`) as an 8-bit PPM file.
capture_area() {
    local x=$1 y=$2 width=$3 height=$4 file=$5
    import -window root -crop "${width}x${height}+${x}+${y}" +repage -depth 8 "ppm:$file" 2>/dev/null
}

# Captures the area until the comparison (frame-compare CAPTURE EXPECTED OPTIONS...) passes or
# `seconds` pass; the last comparison's report is in $session_dir/compare.txt.
wait_for_frame() {
    local seconds=$1 x=$2 y=$3 width=$4 height=$5 compare=$6 expected=$7
    shift 7
    local tries=$((seconds * 10))
    while [ "$tries" -gt 0 ]; do
        if capture_area "$x" "$y" "$width" "$height" "$session_dir/capture.ppm" &&
            "$compare" "$session_dir/capture.ppm" "$expected" "$@" >"$session_dir/compare.txt"; then
            return 0
        fi
        program_ended && fail "the program ended: $(program_stderr)"
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# Keeps a file after the session ends, in $E2E_ARTIFACTS when the test run names a folder.
keep_artifact() {
    if [ -n "${E2E_ARTIFACTS:-}" ]; then
        mkdir -p "$E2E_ARTIFACTS"
        cp "$1" "$E2E_ARTIFACTS/$2"
        note "kept $E2E_ARTIFACTS/$2"
    fi
}
