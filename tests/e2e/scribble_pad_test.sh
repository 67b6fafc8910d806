#!/bin/bash
# The scribble example on a real desktop, driven with real pointer events: a drag with the left
# button leaves a line on the screen along its path, a move with the button up leaves nothing.
#   scribble_pad_test.sh SCRIBBLE_PROGRAM
set -u
source "$(dirname "$0")/desktop_session.sh"
scribble=$1

# The screen pixel at (x, y) as RRGGBB.
pixel_at() {
    capture_area "$1" "$2" 1 1 "$session_dir/pixel.ppm" &&
        convert "$session_dir/pixel.ppm" -depth 8 -format '%[hex:p{0,0}]' info: 2>/dev/null
}
is_black() { [ "$(pixel_at "$1" "$2")" = "000000" ]; }

start_desktop
start_program "$scribble"
window=$(find_window "Scribble")
read_geometry "$window"
# The window has no menu: its own area is the client area.
x0=$((window_x + 20)) y0=$((window_y + 20))
is_white() { [ "$(pixel_at "$1" "$2")" = "FFFFFF" ]; }
wait_until 5 is_white "$x0" "$y0" || fail "the pad is not painted white: $(pixel_at "$x0" "$y0")"
xdotool mousemove --sync $((x0 + 80)) $((y0 + 80))
# The desktop merges motions that come faster than the program takes them, as Windows merges
# WM_MOUSEMOVE: a pause after each keeps the corner of the path a point of its own.
drag_to() {
    xdotool mousemove --sync "$1" "$2"
    sleep 0.1
}
xdotool mousemove --sync "$x0" "$y0" mousedown 1
sleep 0.1
for step in 10 20 30 40; do
    drag_to $((x0 + step)) "$y0"
done
for step in 10 20 30 40; do
    drag_to $((x0 + 40)) $((y0 + step))
done
xdotool mouseup 1
xdotool mousemove --sync $((x0 + 100)) $((y0 + 10))

wait_until 5 is_black $((x0 + 40)) $((y0 + 40)) ||
    fail "the drag's end point is not drawn: $(pixel_at $((x0 + 40)) $((y0 + 40)))"
for point in "0 0" "20 0" "40 0" "40 20" "40 40"; do
    read -r dx dy <<<"$point"
    is_black $((x0 + dx)) $((y0 + dy)) ||
        fail "($dx, $dy) on the dragged path is $(pixel_at $((x0 + dx)) $((y0 + dy)))"
done
for point in "20 5" "35 20" "80 80" "100 10" "60 60"; do
    read -r dx dy <<<"$point"
    is_white $((x0 + dx)) $((y0 + dy)) ||
        fail "($dx, $dy) off the dragged path is $(pixel_at $((x0 + dx)) $((y0 + dy)))"
done
capture_area "$window_x" "$window_y" "$window_width" "$window_height" "$session_dir/scribble.ppm" &&
    keep_artifact "$session_dir/scribble.ppm" example-scribble.ppm

kill -TERM "$program_pid"
wait_for_program_end 5
[ "$program_status" -eq 0 ] || fail "SIGTERM ended the program with $program_status"
echo "PASS"
