#!/bin/bash
# The demo's first frame, as it comes on screen at start-up, is the frame it composes: a
# screenshot taken while the animation holds its first pause at stretch 0 (1.25 s), before
# anything has drawn the window a second time, matches the frame the demo's own code composes
# on the headless display, pixel for pixel outside the label boxes.
#   first_pause_test.sh TESSIVANE EXPECTED_FRAME FRAME_COMPARE
set -u
source "$(dirname "$0")/desktop_session.sh"
program=$1
expected_frame=$2
frame_compare=$3
readonly client_width=785 client_height=400
# Well inside the first pause, which starts with the first frame.
readonly seconds_to_match=1

"$expected_frame" "$session_dir/expected.ppm" || fail "no expected frame"

start_desktop
start_program "$program"
window=$(find_window Tessivane)
read_geometry "$window"
client_y=$((window_y + window_height - client_height))

wait_for_frame "$seconds_to_match" "$window_x" "$client_y" "$client_width" "$client_height" \
    "$frame_compare" "$session_dir/expected.ppm" --labels || {
    keep_artifact "$session_dir/capture.ppm" first-pause-mismatch.ppm
    fail "the first pause did not show the stretch-0 frame: $(cat "$session_dir/compare.txt")"
}
echo "PASS"
