#!/bin/bash
# The demo on a desktop where no font can be found (a font configuration with no font in it),
# on a bare X server with no window manager: the window keeps its size, a screenshot matches
# pixel for pixel the frame that the demo composes on the headless display without fonts (the
# frames and crosses, the labels left out), and standard error holds one line, saying that no
# font was found.
#   no_fonts_test.sh TESSIVANE EXPECTED_FRAME FRAME_COMPARE
set -u
source "$(dirname "$0")/desktop_session.sh"
program=$1
expected_frame=$2
frame_compare=$3
readonly client_width=785 client_height=400
readonly seconds_to_match=15

cat >"$session_dir/no-fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig></fontconfig>
CONF
export FONTCONFIG_FILE="$session_dir/no-fonts.conf"
"$expected_frame" "$session_dir/expected.ppm" 2>/dev/null || fail "no expected frame"

require_tools Xvfb xprop xwininfo xdotool import
start_display 1280x1024 || fail "Xvfb did not start"
start_program "$program"
window=$(find_window Tessivane)
read_geometry "$window"
expect_client_under_menu_bar "$client_width" "$client_height"
client_y=$((window_y + window_height - client_height))

wait_for_frame "$seconds_to_match" "$window_x" "$client_y" "$client_width" "$client_height" \
    "$frame_compare" "$session_dir/expected.ppm" || {
    keep_artifact "$session_dir/capture.ppm" no-fonts-mismatch.ppm
    fail "no screenshot matched the stretch-0 frame: $(cat "$session_dir/compare.txt")"
}
stop_process "$program_pid"
program_pid=""
lines=$(wc -l <"$session_dir/stderr")
[ "$lines" -le 1 ] || fail "standard error holds $lines lines: $(program_stderr)"
grep -q "no font was found" "$session_dir/stderr" ||
    fail "standard error does not say that no font was found: $(program_stderr)"
echo "PASS"
