#!/bin/bash
# The display driver on a real desktop, with a small Win32 program of the tests' own: the window's
# title and fixed frame (a minimise box but no maximise box), its client area painted pixel for
# pixel, menus opened by their mnemonics (a "_" in a menu text stays a "_"), keys, a new title,
# and the way out through the menu. With a scale, GTK shows every pixel as a block of that many
# screen pixels (a HiDPI screen), and the pattern must come out crisp.
#   pattern_window_test.sh PATTERN_PROGRAM FRAME_COMPARE [SCALE]
set -u
source "$(dirname "$0")/desktop_session.sh"
pattern_program=$1
frame_compare=$2
scale=${3:-1}
readonly client_width=320 client_height=200

"$pattern_program" --expected "$session_dir/expected.ppm" ||
    fail "the pattern program could not write its pattern"

start_desktop "$((1280 * scale))x$((1024 * scale))"
export GDK_SCALE=$scale
start_program "$pattern_program"
window=$(find_window "Pattern_Window & Co")

read_geometry "$window"
[ "$window_width" -eq $((client_width * scale)) ] ||
    fail "the window is $window_width pixels wide, its client area $client_width at scale $scale"
client_y=$((window_y + window_height - client_height * scale))

hints=$(xprop -id "$window" WM_NORMAL_HINTS)
minimum=$(echo "$hints" | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p')
maximum=$(echo "$hints" | sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p')
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] ||
    fail "the size hints allow resizing: $hints"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q _NET_WM_ACTION_MINIMIZE || fail "no minimise offered: $actions"
echo "$actions" | grep -q -e _NET_WM_ACTION_MAXIMIZE -e _NET_WM_ACTION_RESIZE &&
    fail "maximise or resize offered: $actions"

wait_for_frame 5 "$window_x" "$client_y" $((client_width * scale)) $((client_height * scale)) \
    "$frame_compare" "$session_dir/expected.ppm" --scale "$scale" ||
    fail "the client area does not show the painted pattern: $(cat "$session_dir/compare.txt")"

xdotool windowactivate --sync "$window"
xdotool key a
wait_until 5 grep -q '^key 65$' "$session_dir/stdout" ||
    fail "the key A did not reach the window: $(program_stdout)"

# Alt+T opens Options, S chooses "Snake_case" (the greyed first item cannot be chosen).
xdotool key alt+t
sleep 0.3
xdotool key s
wait_until 5 grep -q '^command 200$' "$session_dir/stdout" ||
    fail "Options > Snake_case did not reach the window: $(program_stdout)"
find_window "Snake_case chosen" >/dev/null

xdotool key alt+f
sleep 0.3
xdotool key x
wait_for_program_end 10
[ "$program_status" -eq 0 ] || fail "File > Exit ended the program with $program_status"
grep -q '^command 300$' "$session_dir/stdout" && fail "a greyed item was chosen"
echo "PASS"
