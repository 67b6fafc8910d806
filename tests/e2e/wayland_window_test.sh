#!/bin/bash
# The demo on a Wayland desktop (weston, headless): its window shows the frame it composes, pixel
# for pixel outside the label boxes, in a client area of 785 by 400; SIGTERM ends it with 0; and
# it never calls X11 (there is no DISPLAY, and the X11 entry points it could reach are watched).
#   wayland_window_test.sh TESSIVANE EXPECTED_FRAME FRAME_COMPARE X11_CALL_RECORDER
set -u
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/wayland_session.sh"
program=$1
expected_frame=$2
frame_compare=$3
x11_call_recorder=$4
# Stretch 0 is shown in the first pause and again every cycle of about 5.4 s.
readonly seconds_to_match=15 seconds_to_end=5

"$expected_frame" "$session_dir/expected.ppm" || fail "no expected frame"
start_compositor
: >"$session_dir/x11-calls"
# The sanitizer build's runtime must otherwise come first among the loaded libraries.
LD_PRELOAD=$x11_call_recorder TESSIVANE_X11_CALLS="$session_dir/x11-calls" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" start_program "$program"

wait_for_frame_on_screen "$seconds_to_match" "$frame_compare" "$session_dir/expected.ppm" \
    --labels || {
    keep_artifact "$session_dir/screen.ppm" wayland-mismatch.ppm
    fail "no screenshot showed the stretch-0 frame: $(cat "$session_dir/compare.txt")"
}
keep_artifact "$session_dir/screen.ppm" tessivane-wayland.ppm

kill -TERM "$program_pid"
wait_for_program_end "$seconds_to_end"
[ "$program_status" -eq 0 ] || fail "SIGTERM ended the program with $program_status: $(program_stderr)"
[ ! -s "$session_dir/x11-calls" ] ||
    fail "X11 was called on a Wayland display: $(sort -u "$session_dir/x11-calls" | tr '\n' ' ')"
echo "PASS"
