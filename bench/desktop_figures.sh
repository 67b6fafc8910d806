#!/bin/bash
# The demo on a desktop, beside a bare GTK 3 window of the same size, both started in turns on
# one Xvfb desktop with the fluxbox window manager: start-up to the first presented frame and
# resident memory of each, and while the demo animates the X server's processor time and the
# frames the demo presents each second against the display's refresh rate.
#   bench/desktop_figures.sh [--window-manager fluxbox|openbox] [BUILD_FOLDER] [ROUNDS]
# The window manager defaults to fluxbox, that of the end-to-end tests; BUILD_FOLDER to build/
# (the default preset); ROUNDS to 5. Each program is started once unmeasured first, so that
# caches the first start on a fresh desktop fills count for neither; the figures are medians.
set -u
here=$(cd "$(dirname "$0")" && pwd)
window_manager=fluxbox
if [ "${1:-}" = "--window-manager" ]; then
    window_manager=${2:-}
    shift 2
fi
build=$(cd "${1:-$here/../build}" && pwd) || exit 2
rounds=${2:-5}
source "$here/../tests/e2e/desktop_session.sh"

probe=$build/bin/tessivane-desktop-probe
bare=$build/bin/tessivane-bare-gtk-window
demo=$build/bin/tessivane
for program in "$probe" "$bare" "$demo"; do
    [ -x "$program" ] || fail "$program is missing: build the default preset first"
done
# Both programs show a one-pixel black frame with column 63 and rows 8 to 98 of the client
# area: the first panel of the demo's frame at stretch 0; the probe also wants the top-left
# client pixel white, which it is in both.
readonly client=785x400 mark=63,50
# Long enough for two cycles of the animation (about 5.4 s each): both pauses and both ways.
readonly demo_measure=11

# Runs the probe on one program and keeps its figures in $session_dir/NAME.ROUND.
measure() {
    local name=$1 round=$2 title=$3 settle=$4 seconds=$5
    shift 5
    "$probe" --title "$title" --client "$client" --mark "$mark" --server-pid "$xvfb_pid" \
        --settle "$settle" --measure "$seconds" -- "$@" >"$session_dir/$name.$round" ||
        fail "measuring $name: $(cat "$session_dir/$name.$round")"
}

# The median of figure KEY over the rounds of NAME.
median() {
    local name=$1 key=$2
    cat "$session_dir/$name".* | awk -v key="$key" '$1 == key { print $2 }' | sort -g |
        awk '{ value[NR] = $1 } END {
            if (NR == 0) { print "nan"; exit }
            if (NR % 2) print value[(NR + 1) / 2]; else print (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

case "$window_manager" in
fluxbox) start_desktop ;;
openbox)
    require_tools Xvfb openbox xprop
    start_display 1280x1024 || fail "Xvfb did not start"
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    window_manager_pid=$!
    wait_until 10 window_manager_ready || fail "openbox did not start"
    ;;
*) fail "unknown window manager '$window_manager' (fluxbox or openbox)" ;;
esac
note "desktop on $DISPLAY with $window_manager; $rounds rounds"
measure bare warm-up "Bare GTK window" 0 0.5 "$bare"
TESSIVANE_DRIVER=gtk measure demo warm-up Tessivane 0 0.5 "$demo"
rm "$session_dir"/*.warm-up
for round in $(seq "$rounds"); do
    measure bare "$round" "Bare GTK window" 1 2 "$bare"
    TESSIVANE_DRIVER=gtk measure demo "$round" Tessivane 1 "$demo_measure" "$demo"
    note "round $round: first frame $(awk '$1 == "first_frame_ms" { print $2 }' \
        "$session_dir/bare.$round") ms bare, $(awk '$1 == "first_frame_ms" { print $2 }' \
        "$session_dir/demo.$round") ms demo"
done

bare_start=$(median bare first_frame_ms)
demo_start=$(median demo first_frame_ms)
bare_resident=$(median bare resident_kb)
demo_resident=$(median demo resident_kb)
server_moving=$(median demo server_cpu_percent_moving)
server_all=$(median demo server_cpu_percent)
frames_moving=$(median demo frames_per_s_moving)
frames_all=$(median demo frames_per_s)
program_moving=$(median demo program_cpu_percent_moving)
refresh=$(median demo display_refresh_hz)

awk -v wm="$window_manager" -v rounds="$rounds" -v bs="$bare_start" -v ds="$demo_start" -v br="$bare_resident" \
    -v dr="$demo_resident" -v sm="$server_moving" -v sa="$server_all" -v fm="$frames_moving" \
    -v fa="$frames_all" -v pm="$program_moving" -v hz="$refresh" '
function verdict(ok) { return ok ? "met" : "missed" }
BEGIN {
    printf "Desktop figures: Xvfb with %s, medians of %d rounds\n", wm, rounds
    printf "%-44s %12s %12s %12s  %s\n", "Figure", "Demo", "Bare GTK", "Measured", "Goal"
    ratio = ds / bs
    printf "%-44s %12.1f %12.1f %11.2fx  <= 1.30x %s\n", "Start-up to first presented frame (ms)",
        ds, bs, ratio, verdict(ratio <= 1.3)
    extra = (dr - br) / 1024
    printf "%-44s %12.1f %12.1f %+9.1f MB  <= +8 MB %s\n", "Resident memory (MB)", dr / 1024,
        br / 1024, extra, verdict(extra <= 8)
    printf "%-44s %12.1f %12s %11.1f%%  <= 15%% %s\n", "X server CPU while moving (% of a core)",
        sm, "-", sm, verdict(sm <= 15)
    printf "%-44s %12.1f %12s %11.1f%%  -\n", "X server CPU over whole cycles (% of a core)",
        sa, "-", sa
    printf "%-44s %12.1f %12s %12s  -\n", "Demo CPU while moving (% of a core)", pm, "-", "-"
    # Without a refresh rate from the server GTK paces its frames at 60 Hz.
    shown = 60
    source = " (GTK default)"
    if (hz > 0) { shown = hz; source = "" }
    tracks = fm <= shown * 1.1 && fm >= shown * 0.5
    printf "%-44s %12.1f %12s %11.2fx  about 1x of %d Hz%s %s\n",
        "Presented frames per second while moving", fm, "-", fm / shown, shown, source,
        verdict(tracks)
    printf "%-44s %12.1f %12s %12s  -\n", "Presented frames per second over whole cycles", fa,
        "-", "-"
}'
