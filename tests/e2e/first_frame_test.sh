#!/bin/bash
# What the demo shows on a real desktop is the frame it composes: a screenshot taken while the
# animation holds at stretch 0 matches, pixel for pixel outside the label boxes, the frame the
# demo's own code composes on the headless display, and each label box holds dark ink.
# SECONDS bounds the search: stretch 0 is shown in the first pause (1.25 s from the first frame,
# which start-up draws apart from GTK's frames) and again every cycle of about 5.4 s.
#   first_frame_test.sh TESSIVANE EXPECTED_FRAME FRAME_COMPARE [SECONDS]
set -u
source "$(dirname "$0")/desktop_session.sh"
program=$1
expected_frame=$2
frame_compare=$3
readonly seconds_to_match=${4:-15}
readonly client_width=785 client_height=400

"$expected_frame" "$session_dir/expected.ppm" || fail "no expected frame"

start_desktop
start_program "$program"
window=$(find_window Tessivane)
read_geometry "$window"
client_y=$((window_y + window_height - client_height))

wait_for_frame "$seconds_to_match" "$window_x" "$client_y" "$client_width" "$client_height" \
    "$frame_compare" "$session_dir/expected.ppm" --labels || {
    keep_artifact "$session_dir/capture.ppm" first-frame-mismatch.ppm
    fail "in $seconds_to_match s no screenshot matched the stretch-0 frame:" \
        "$(cat "$session_dir/compare.txt")"
}
echo "PASS"
