#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program again while it runs, in a real X11 window with a window
# manager, as a student's second double click does: the second start ends at
# once with exit code 0 and leaves one question window, brought back from
# minimised, rolled up or another workspace, at the front with the keyboard; two starts at the same moment
# make one test too. A test that was killed leaves no lock that stops the
# next start, and the same user on another display takes a test of their own.
# Usage: start-a-second-time.sh PROGRAM
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"
program=$1

start_x11_session || fail "no X11 session"

one_test_at_the_front() {
    [ "$(shown_window_count "Тест")" = 1 ] && [ "$(xdotool getactivewindow)" = "$(window_titled "Тест" 1)" ]
}

start_program "$program"
form1=$(window_titled "Тест") || fail "the question window did not appear"

# The window manager heeds a request about a window only once it has taken
# the window in, which its frame tells; the request is made again until the
# window goes.
wait_for 10 frame_of "$form1" || fail "the window manager did not frame the question window"
minimised() {
    xdotool windowminimize "$form1" && ! is_viewable "$form1"
}
wait_for 10 minimised || fail "the question window could not be minimised"
QT_QPA_PLATFORM=xcb timeout 30 "$program"
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with exit code $status"
wait_for 10 is_viewable "$form1" || fail "the second start left the question window minimised"
wait_for 10 one_test_at_the_front ||
    fail "after a second start: $(shown_window_count "Тест") question windows, the active one $(xdotool getactivewindow)"
kill -0 "$program_pid" || fail "the first test ended"
echo "a second start brought the minimised question window to the front and ended with exit code 0"

# Rolled up, or on another workspace, it comes back into view the same way.
wmctrl -n 2
property() { xprop -id "$form1" "$1" | sed -n 's/^[^=]*= //p'; }
in_view() {
    ! property _NET_WM_STATE | grep -q -E 'SHADED|HIDDEN' && is_viewable "$form1" &&
        [ "$(property _NET_WM_DESKTOP)" = "$(xprop -root _NET_CURRENT_DESKTOP | sed 's/.*= //')" ]
}
for hide in "wmctrl -i -r $form1 -b add,shaded" "wmctrl -i -r $form1 -t 1"; do
    $hide
    wait_for 10 bash -c "! xwininfo -id $form1 | grep -q IsViewable || xprop -id $form1 _NET_WM_STATE | grep -q SHADED" ||
        fail "$hide left the question window in view"
    QT_QPA_PLATFORM=xcb timeout 30 "$program" || fail "the second start after $hide ended with exit code $?"
    wait_for 10 in_view || fail "after $hide, a second start left the question window out of view"
    wait_for 10 one_test_at_the_front || fail "after $hide, a second start left the question window behind"
done
echo "a second start brought the question window back from rolled up and from another workspace"

# A test killed as a crash ends it: the next start takes a test of its own,
# and two starts at the same moment make one between them.
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
wait_for 10 no_shown_window "Тест"
QT_QPA_PLATFORM=xcb "$program" &
first=$!
QT_QPA_PLATFORM=xcb "$program" &
second=$!
x11_session_pids=("$first" "$second" "${x11_session_pids[@]}")
window_titled "Тест" >/dev/null || fail "after a killed test, no start showed a question window"
wait_for 30 bash -c "! kill -0 $first 2>/dev/null || ! kill -0 $second 2>/dev/null" ||
    fail "two starts at the same moment both kept running"
if kill -0 "$first" 2>/dev/null; then wait "$second"; else wait "$first"; fi
status=$?
[ "$status" -eq 0 ] || fail "of two starts at the same moment, the one that ended had exit code $status"
[ "$(shown_window_count "Тест")" = 1 ] || fail "two starts at the same moment showed $(shown_window_count "Тест") question windows"
echo "after a killed test, two starts at the same moment made one test"

# The same user on a second display, with the same runtime folder.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$x11_session_dir/display-2" 2>/dev/null &
x11_session_pids+=($!)
wait_for 20 test -s "$x11_session_dir/display-2" || fail "no second display"
DISPLAY=":$(cat "$x11_session_dir/display-2")" QT_QPA_PLATFORM=xcb "$program" &
other=$!
x11_session_pids=("$other" "${x11_session_pids[@]}")
wait_for 30 env DISPLAY=":$(cat "$x11_session_dir/display-2")" xdotool search --onlyvisible --name '^Тест$' ||
    fail "the same user on a second display got no test"
kill -0 "$other" || fail "the test on the second display ended"
echo "PASS: one test a display, brought to the front by a second start"
