#!/bin/bash
# Help > About through the keyboard opens a box titled "About" that shows "Tessivane", owned by
# the demo's window and offering neither minimise nor maximise, while the window goes on showing its last frame (it stands still while the
# box is open, and parts the box uncovers are painted again); Return closes the box and the
# animation goes on.
#   about_box_test.sh TESSIVANE EXPECTED_FRAME FRAME_COMPARE ACCESSIBLE_TEXTS
set -u
source "$(dirname "$0")/desktop_session.sh"
program=$1
expected_frame=$2
frame_compare=$3
accessible_texts=$4
readonly client_width=785 client_height=400
# The box is opened during a pause at stretch 0; if the keys arrive after the pause, the next
# one (about 5.4 s later) is tried.
readonly attempts=3

"$expected_frame" "$session_dir/expected.ppm" || fail "no expected frame"

start_session_bus
start_desktop
start_program "$program"
window=$(find_window Tessivane)
read_geometry "$window"
client_x=$window_x
client_y=$((window_y + window_height - client_height))

wait_for_stretch_zero() {
    wait_for_frame 15 "$client_x" "$client_y" "$client_width" "$client_height" "$frame_compare" \
        "$session_dir/expected.ppm" --labels ||
        fail "the stretch-0 frame never showed: $(cat "$session_dir/compare.txt")"
}

# The about box's outer rectangle in client coordinates, as --ignore wants it.
covered_by_box() {
    read_geometry "$about"
    read_frame_extents "$about"
    echo "$((window_x - frame_left - client_x)),$((window_y - frame_top - client_y)),$((window_x + window_width + frame_right - client_x)),$((window_y + window_height + frame_bottom - client_y))"
}

about=""
for attempt in $(seq "$attempts"); do
    wait_for_stretch_zero
    xdotool windowactivate --sync "$window"
    xdotool key alt+h
    sleep 0.3
    xdotool key Return
    about=$(find_window About)
    transient=$(xprop -id "$about" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
    [ "$((transient))" -eq "$((window))" ] || fail "the about box is not owned by the window"
    sleep 0.5
    if capture_area "$client_x" "$client_y" "$client_width" "$client_height" "$session_dir/under.ppm" &&
        "$frame_compare" "$session_dir/under.ppm" "$session_dir/expected.ppm" --labels \
            --ignore "$(covered_by_box)" >"$session_dir/compare.txt"; then
        break
    fi
    note "attempt $attempt: the box opened after the pause ($(head -1 "$session_dir/compare.txt"))"
    xdotool windowactivate --sync "$about"
    xdotool key Return
    wait_until 5 bash -c "! xwininfo -id $about >/dev/null 2>&1" || fail "the about box stays"
    about=""
done
[ -n "$about" ] || fail "the window did not keep its frame while the about box was open"

texts=$("$accessible_texts" "$(basename "$program")" About) || fail "the about box cannot be read"
[ "$(echo "$texts" | head -1)" = "Tessivane" ] || fail "the about box shows: $texts"
# Like a Win32 message box it can only be moved and closed.
actions=$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q -e _NET_WM_ACTION_MINIMIZE -e _NET_WM_ACTION_MAXIMIZE &&
    fail "the about box can be minimised or maximised: $actions"

# Moved off the window, the box uncovers what it hid: the window paints it again, still the
# same frame, since the animation stands still while the box is open.
xdotool windowmove --sync "$about" 0 0
sleep 0.5
capture_area "$client_x" "$client_y" "$client_width" "$client_height" "$session_dir/uncovered.ppm"
"$frame_compare" "$session_dir/uncovered.ppm" "$session_dir/expected.ppm" --labels \
    --ignore "$(covered_by_box)" >"$session_dir/compare.txt" ||
    fail "the uncovered window does not show its last frame: $(cat "$session_dir/compare.txt")"

xdotool windowactivate --sync "$about"
xdotool key Return
wait_until 5 bash -c "! xwininfo -id $about >/dev/null 2>&1" || fail "Return did not close the box"

# The animation goes on: the frame leaves stretch 0 within its pause.
moved() {
    capture_area "$client_x" "$client_y" "$client_width" "$client_height" "$session_dir/after.ppm" &&
        ! "$frame_compare" "$session_dir/after.ppm" "$session_dir/expected.ppm" --labels >/dev/null
}
wait_until 5 moved || fail "the animation did not go on after the box closed"
program_ended && fail "the program ended: $(program_stderr)"
echo "PASS"
