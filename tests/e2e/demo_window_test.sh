#!/bin/bash
# The demo's window on a real desktop: titled "Tessivane", a client area of 785 by 400, a frame
# the user cannot resize, no minimise or maximise offered, and centred on the work area.
#   demo_window_test.sh TESSIVANE
set -u
source "$(dirname "$0")/desktop_session.sh"
program=$1
readonly client_width=785 client_height=400
# How far the window may stand from the centre: the half pixel of an odd difference. The window
# manager tells its frame, and the window is moved once to keep its centre on that frame.
readonly centre_tolerance=1

start_desktop
start_program "$program"
window=$(find_window Tessivane)

title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
[ "$title" = "Tessivane" ] || fail "the title is '$title'"

read_geometry "$window"
expect_client_under_menu_bar "$client_width" "$client_height"

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
minimum=$(echo "$hints" | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p')
maximum=$(echo "$hints" | sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p')
[ "$minimum" = "${window_width}x${window_height}" ] && [ "$maximum" = "$minimum" ] ||
    fail "the size hints allow resizing: $hints"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q -e _NET_WM_ACTION_MINIMIZE -e _NET_WM_ACTION_MAXIMIZE \
    -e _NET_WM_ACTION_RESIZE && fail "the window manager offers more than moving and closing: $actions"
echo "$actions" | grep -q _NET_WM_ACTION_CLOSE || fail "the window cannot be closed: $actions"

# The window is placed with the default frame and moved once the window manager tells its
# own, which a slow start (the sanitizer build) may see a moment after the window appears.
centred() {
    read_geometry "$window"
    read_frame_extents "$window"
    read_work_area
    outer_left=$((window_x - frame_left))
    outer_top=$((window_y - frame_top))
    outer_width=$((window_width + frame_left + frame_right))
    outer_height=$((window_height + frame_top + frame_bottom))
    # Twice the offsets of the centres, to stay in whole numbers.
    offset_x=$((2 * outer_left + outer_width - 2 * work_x - work_width))
    offset_y=$((2 * outer_top + outer_height - 2 * work_y - work_height))
    [ "${offset_x#-}" -le $((2 * centre_tolerance)) ] &&
        [ "${offset_y#-}" -le $((2 * centre_tolerance)) ]
}
for _ in $(seq 50); do
    centred && break
    sleep 0.1
done
centred || fail "the window (${outer_width}x${outer_height} at $outer_left,$outer_top) is not centred" \
    "on the work area (${work_width}x${work_height} at $work_x,$work_y)"

capture_area "$outer_left" "$outer_top" "$outer_width" "$outer_height" "$session_dir/window.ppm" &&
    keep_artifact "$session_dir/window.ppm" tessivane-window.ppm
echo "PASS"
