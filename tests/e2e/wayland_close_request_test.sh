#!/bin/bash
# The demo on a Wayland desktop that can close windows (sway, headless): its window is mapped
# with a client area of 785 by 400 under the menu bar, and the compositor's close request, what
# the window's close button sends, ends the demo with exit code 0.
#   wayland_close_request_test.sh TESSIVANE
set -u
source "$(dirname "$0")/desktop_session.sh"
source "$(dirname "$0")/sway_session.sh"
program=$1
readonly seconds_to_end=10

start_sway
start_program "$program"
wait_for_sway_window Tessivane
expect_client_under_menu_bar 785 400
# Let the frame loop run a while first.
sleep 0.5
program_ended && fail "the program ended before the close request: $(program_stderr)"

sway_command "[pid=$program_pid] kill" >/dev/null || fail "sway could not close the window"
wait_for_program_end "$seconds_to_end"
[ "$program_status" -eq 0 ] ||
    fail "the close request ended the program with $program_status: $(program_stderr)"
echo "PASS"
