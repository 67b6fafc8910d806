# A throw-away sway desktop for one end-to-end test: Debian's sway (wlroots) with its headless
# backend, the pixman renderer, no input devices and no Xwayland, on a runtime folder of its own.
# Unlike weston's headless desktop it lets a script close a window as its close button would
# (`kill` sends the xdg_toplevel close request) and tells each window's geometry (get_tree).
# Source it after desktop_session.sh; start_sway leaves DISPLAY unset, so nothing can reach an
# X server.

sway_pid=""
sway_runtime=""
sway_display=""
sway_socket=""

start_sway() {
    require_tools sway swaymsg jq setpriv
    local run_as=()
    sway_runtime="$session_dir/sway-runtime"
    mkdir -m 700 "$sway_runtime"
    # sway refuses to start as root, so there it runs as nobody; root's clients reach its
    # sockets all the same.
    if [ "$(id -u)" -eq 0 ]; then
        if ! id nobody >/dev/null 2>&1; then
            note "skipped: sway does not run as root, and there is no 'nobody' account to run it as"
            exit "$SKIPPED"
        fi
        chown nobody:"$(id -g nobody)" "$sway_runtime"
        chmod 711 "$session_dir"
        run_as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    fi
    echo "xwayland disable" >"$sway_runtime/config"
    unset DISPLAY WAYLAND_DISPLAY
    XDG_RUNTIME_DIR="$sway_runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman \
        WLR_LIBINPUT_NO_DEVICES=1 "${run_as[@]}" sway --config "$sway_runtime/config" \
        >"$session_dir/sway.log" 2>&1 &
    sway_pid=$!
    # The session's end stops the window manager; here the compositor is that.
    window_manager_pid=$sway_pid
    wait_until 10 sway_ready || fail "sway did not start: $(tail -3 "$session_dir/sway.log")"
    export XDG_RUNTIME_DIR="$sway_runtime" WAYLAND_DISPLAY=$sway_display GDK_BACKEND=wayland
}

# True once sway accepts Wayland clients (on the socket it chose, sway_display) and commands
# (on sway_socket).
sway_ready() {
    process_alive "$sway_pid" || fail "sway ended: $(tail -3 "$session_dir/sway.log")"
    local path
    for path in "$sway_runtime"/wayland-* "$sway_runtime"/sway-ipc.*.sock; do
        [ -S "$path" ] || continue
        case "$path" in
        */wayland-*) sway_display=${path##*/} ;;
        *) sway_socket=$path ;;
        esac
    done
    [ -n "$sway_display" ] && [ -n "$sway_socket" ] &&
        swaymsg --socket "$sway_socket" -t get_version >/dev/null 2>&1
}

sway_command() {
    swaymsg --socket "$sway_socket" "$@"
}

# Waits up to 10 s for the program's window titled `title` to be mapped and visible, and sets
# window_width and window_height to its geometry (the surface without sway's border).
wait_for_sway_window() {
    local title=$1 found tries=200
    while [ "$tries" -gt 0 ]; do
        found=$(sway_command -t get_tree --raw | jq -r --argjson pid "$program_pid" \
            --arg title "$title" 'first(.. | objects
                | select(.pid? == $pid and .name? == $title and .visible? == true)
                | "\(.geometry.width) \(.geometry.height)")')
        if [ -n "$found" ]; then
            read -r window_width window_height <<<"$found"
            return 0
        fi
        program_ended && fail "the program ended before showing '$title': $(program_stderr)"
        sleep 0.05
        tries=$((tries - 1))
    done
    fail "no window titled '$title' was mapped"
}
