#!/bin/bash
# On the desktop, GetWindowRect tells where the window manager shows the window's outer frame:
# once it is placed at start, and again after the desktop moves it. (Its size stays the one the
# program gave, client area exact, whatever frame the window manager draws around it.)
#   window_rect_test.sh READINGS_PROGRAM
set -u
source "$(dirname "$0")/desktop_session.sh"
readings_program=$1

# The top-left corner of the last window rectangle the program printed.
last_reading() {
    grep '^window rect ' "$session_dir/stdout" | tail -n 1 | cut -d ' ' -f 3-4
}
# The outer frame's top-left corner, as the display server and the window manager tell it.
outer_frame() {
    read_geometry "$window"
    read_frame_extents "$window"
    echo "$((window_x - frame_left)) $((window_y - frame_top))"
}
reads_outer_frame() {
    [ "$(last_reading)" = "$(outer_frame)" ]
}

start_desktop
start_program "$readings_program" window-rect
window=$(find_window "Readings Window")
wait_until 10 reads_outer_frame ||
    fail "the program read '$(last_reading)', the desktop shows '$(outer_frame)'"

xdotool windowmove --sync "$window" 100 80
wait_until 10 reads_outer_frame ||
    fail "after the move the program read '$(last_reading)', the desktop shows '$(outer_frame)'"

wmctrl -i -c "$window"
wait_for_program_end 10
[ "$program_status" -eq 0 ] ||
    fail "the program ended with $program_status: $(program_stdout) $(program_stderr)"
echo "PASS"
