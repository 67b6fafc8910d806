# A throw-away Wayland desktop for one end-to-end test: Debian's weston with its headless
# backend and the pixman renderer, on a runtime folder of its own, with its debug protocol on
# for screenshots (weston-screenshooter). Source it after desktop_session.sh; start_compositor
# leaves DISPLAY unset, so nothing can reach an X server.

readonly wayland_socket=tessivane-e2e
compositor_pid=""

compositor_ready() {
    [ -S "$XDG_RUNTIME_DIR/$wayland_socket" ]
}

start_compositor() {
    require_tools weston weston-screenshooter convert
    export XDG_RUNTIME_DIR="$session_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$session_dir/shots"
    # A plain background and no panel, so that only the program's window is on the screen.
    cat >"$session_dir/weston.ini" <<END
[shell]
background-color=0xff204060
panel-position=none
locking=false
END
    weston --backend=headless-backend.so --use-pixman --debug --width=1280 --height=1024 \
        --idle-time=0 --socket="$wayland_socket" --config="$session_dir/weston.ini" \
        >"$session_dir/weston.log" 2>&1 &
    compositor_pid=$!
    # The session's end stops the window manager; here the compositor is that.
    window_manager_pid=$compositor_pid
    unset DISPLAY
    export WAYLAND_DISPLAY=$wayland_socket GDK_BACKEND=wayland
    wait_until 10 compositor_ready || fail "weston did not start: $(tail -3 "$session_dir/weston.log")"
}

stop_compositor() {
    stop_process "$compositor_pid"
    compositor_pid=""
    window_manager_pid=""
}

# Saves the whole screen as an 8-bit PPM file.
take_screenshot() {
    rm -f "$session_dir"/shots/*.png
    (cd "$session_dir/shots" && weston-screenshooter >/dev/null 2>&1) &&
        convert "$session_dir"/shots/*.png -depth 8 "ppm:$1" 2>/dev/null
}

# Takes screenshots until the frame comparison (frame-compare SHOT EXPECTED --find OPTIONS...)
# finds the frame or `seconds` pass; its last report is in $session_dir/compare.txt.
wait_for_frame_on_screen() {
    local seconds=$1 compare=$2 expected=$3
    shift 3
    local tries=$((seconds * 5))
    while [ "$tries" -gt 0 ]; do
        if take_screenshot "$session_dir/screen.ppm" &&
            "$compare" "$session_dir/screen.ppm" "$expected" --find "$@" >"$session_dir/compare.txt"; then
            return 0
        fi
        program_ended && fail "the program ended: $(program_stderr)"
        sleep 0.2
        tries=$((tries - 1))
    done
    return 1
}
