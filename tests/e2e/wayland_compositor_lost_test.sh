#!/bin/bash
# The Wayland compositor going away while the demo runs ends the demo within a second, with one
# line on standard error and a non-zero exit code.
#   wayland_compositor_lost_test.sh TESSIVANE EXPECTED_FRAME FRAME_COMPARE
set -u
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/wayland_session.sh"
program=$1
expected_frame=$2
frame_compare=$3
readonly seconds_to_match=15 seconds_to_end=1

"$expected_frame" "$session_dir/expected.ppm" || fail "no expected frame"
start_compositor
start_program "$program"
wait_for_frame_on_screen "$seconds_to_match" "$frame_compare" "$session_dir/expected.ppm" \
    --labels || fail "the window never showed its frame: $(cat "$session_dir/compare.txt")"
lines_before=$(wc -l <"$session_dir/stderr")
stop_compositor

expect_end_with_one_line "$seconds_to_end" "$lines_before"
echo "PASS"
