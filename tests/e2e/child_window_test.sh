#!/bin/bash
# A child window on a real desktop: its painting shows inside its parent's client area, composed
# into the one native window. ShowWindow's SW_MINIMIZE iconifies the native window, and the
# desktop's own minimise and restore reach the program as WM_SIZE with SIZE_MINIMIZED and
# SIZE_RESTORED.
#   child_window_test.sh PATTERN_PROGRAM FRAME_COMPARE
set -u
source "$(dirname "$0")/desktop_session.sh"
pattern_program=$1
frame_compare=$2
readonly client_width=320 client_height=200

"$pattern_program" --child --expected "$session_dir/expected.ppm" ||
    fail "the pattern program could not write its pattern"

start_desktop
start_program "$pattern_program" --child
window=$(find_window "Pattern_Window & Co")
read_geometry "$window"
client_y=$((window_y + window_height - client_height))

wait_for_frame 5 "$window_x" "$client_y" "$client_width" "$client_height" \
    "$frame_compare" "$session_dir/expected.ppm" ||
    fail "the client area does not show the child over the pattern: $(cat "$session_dir/compare.txt")"

xdotool windowactivate --sync "$window"
xdotool key m
wait_until 5 sh -c "xprop -id '$window' WM_STATE | grep -q Iconic" ||
    fail "SW_MINIMIZE left the window as it was: $(xprop -id "$window" WM_STATE)"

# Restored by the desktop, then minimised by it: each sends one more WM_SIZE of its kind.
count_sizes() { grep -c "^size $1\$" "$session_dir/stdout"; }
more_sizes() { [ "$(count_sizes "$1")" -gt "$2" ]; }
restored=$(count_sizes 0)
minimized=$(count_sizes 1)
xdotool windowactivate "$window" 2>/dev/null || wmctrl -i -a "$window"
wait_until 5 more_sizes 0 "$restored" ||
    fail "restoring through the desktop sent no SIZE_RESTORED: $(program_stdout)"
xdotool windowminimize "$window"
wait_until 5 more_sizes 1 "$minimized" ||
    fail "minimising through the desktop sent no SIZE_MINIMIZED: $(program_stdout)"

kill -TERM "$program_pid"
wait_for_program_end 5
[ "$program_status" -eq 0 ] || fail "SIGTERM ended the program with $program_status"
echo "PASS"
