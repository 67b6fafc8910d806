#!/bin/bash
# Pointer input on a real desktop: xdotool moves and clicks a small Win32 program's window, which
# reports the mouse messages it receives. Moves, presses and releases must arrive with client
# coordinates and MK_ flags, negative ones while the captured pointer is left of the window;
# a quick second click is a double click; Shift shows in the flags; the wheel turns by 120.
#   mouse_window_test.sh MOUSE_PROGRAM
set -u
source "$(dirname "$0")/desktop_session.sh"
mouse_program=$1

start_desktop 1280x1024
start_program "$mouse_program"
window=$(find_window "Mouse Window")
xdotool windowactivate --sync "$window"
read_geometry "$window"

expect_line() {
    local pattern=$1 what=$2
    wait_until 5 grep -q -- "^${pattern}\$" "$session_dir/stdout" ||
        fail "$what: no '$pattern' in what the window received: $(program_stdout)"
}

xdotool mousemove --sync $((window_x + 20)) $((window_y + 30))
expect_line "move 20 30 0" "a move into the window"

xdotool mousedown 1
expect_line "down L 20 30 1" "pressing the left button"
xdotool mousemove --sync $((window_x - 15)) $((window_y + 40))
expect_line "move -15 40 1" "a captured move out of the window"
xdotool mouseup 1
expect_line "up L -15 40 0" "releasing outside the window"
expect_line "capture lost" "ReleaseCapture"

xdotool mousemove --sync $((window_x + 50)) $((window_y + 60))
xdotool click --repeat 2 --delay 60 1
expect_line "dblclk L 50 60 1" "a double click"

xdotool keydown shift click 3 keyup shift
expect_line "down R 50 60 6" "Shift and the right button"

xdotool click 4
expect_line "wheel 120 0" "the wheel turned away"
xdotool click 5
expect_line "wheel -120 0" "the wheel turned back"

xdotool key Escape
wait_for_program_end 10
[ "$program_status" -eq 0 ] || fail "the program ended with $program_status"
echo "PASS"
