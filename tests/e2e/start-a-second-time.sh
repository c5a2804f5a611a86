#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program again while it runs, in a real X11 window with a window
# manager, as a student's second double click does: the second start ends at
# once with exit code 0 and leaves one question window, brought back from
# minimised, rolled up or another workspace, at the front with the keyboard,
# whichever spelling of the display it was given. A launcher's start-up
# identifier is handed to the running test, which activates its window at
# the identifier's time and tells the launcher that the start came up. Once
# the test is taken, the result window comes to the front too. Two starts at
# the same moment make one test. A test that was killed leaves no lock that
# stops the next start, and the same user on another display takes a test of
# their own, whether the display is given in DISPLAY or with -display.
# Usage: start-a-second-time.sh PROGRAM
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"
program=$1

start_x11_session || fail "no X11 session"

one_question_window() {
    [ "$(shown_window_count "$question_window_title")" = 1 ]
}
one_test_at_the_front() {
    one_question_window && [ "$(xdotool getactivewindow)" = "$(window_titled "$question_window_title" 1)" ]
}

start_program "$program"
form1=$(window_titled "$question_window_title") || fail "the question window did not appear"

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
    fail "after a second start: $(shown_window_count "$question_window_title") question windows, the active one $(xdotool getactivewindow)"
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

# Other spellings of the display, and the display given as Qt's option, are
# the display where the test runs. xdotool's search fails on a window that
# goes as it reads it, so the count is asked again.
for spelling in "DISPLAY=$DISPLAY.0" "-u DISPLAY -- -display $DISPLAY"; do
    read -r -a environment <<<"${spelling% -- *}"
    arguments=()
    [[ $spelling == *" -- "* ]] && read -r -a arguments <<<"${spelling#* -- }"
    env "${environment[@]}" QT_QPA_PLATFORM=xcb timeout 30 "$program" "${arguments[@]}" ||
        fail "a second start with $spelling ended with exit code $? instead of going to the test on $DISPLAY"
    wait_for 10 one_question_window ||
        fail "a second start with $spelling showed a question window of its own"
done
echo "a second start with the display spelled otherwise went to the running test"

# A launcher's start-up identifier, of the time of the click, as launchers
# make them.
follower_log="$x11_session_dir/start-up"
/usr/bin/python3 "$(dirname "$0")/follow-the-start-up.py" >"$follower_log" 2>&1 &
x11_session_pids+=($!)
wait_for 20 grep -q '^time ' "$follower_log" || fail "the start-up messages cannot be followed: $(cat "$follower_log")"
time=$(sed -n 's/^time //p' "$follower_log")
startup_id="second-start_TIME$time"
DESKTOP_STARTUP_ID=$startup_id QT_QPA_PLATFORM=xcb timeout 30 "$program" ||
    fail "the second start with a start-up identifier ended with exit code $?"
wait_for 10 grep -qxF "startup: remove: ID=$startup_id" "$follower_log" ||
    fail "the launcher was not told that the start $startup_id came up; it heard: $(paste -sd ';' "$follower_log")"
wait_for 10 grep -qxF "activate $(printf '%#x' "$form1") $time" "$follower_log" ||
    fail "the question window was not activated at the time $time of the click; the requests: $(paste -sd ';' "$follower_log")"
wait_for 10 one_test_at_the_front || fail "a second start from a launcher left the question window behind"
echo "a second start handed its start-up identifier over: the launcher was told, the window activated at the click's time"

# The result window, once open, comes to the front too, from minimised.
for n in $(seq 1 12); do
    answer_question "$form1" "$n" "${whole_test_answers[$n - 1]}"
done
form2=$(window_titled "$result_window_title" 30) || fail "the result window did not open after question 12"
xdotool windowminimize --sync "$form2"
wait_for 10 bash -c "! xwininfo -id $form2 | grep -q IsViewable" || fail "the result window could not be minimised"
QT_QPA_PLATFORM=xcb timeout 30 "$program" || fail "the second start with the result window open ended with exit code $?"
wait_for 10 is_viewable "$form2" || fail "a second start left the result window minimised"
wait_for 10 is_active "$form2" || fail "a second start brought the result window back, but not in front"
echo "a second start brought the minimised result window to the front"

# A test killed as a crash ends it: the next start takes a test of its own,
# and two starts at the same moment make one between them.
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null
wait_for 10 no_shown_window "$question_window_title"
QT_QPA_PLATFORM=xcb "$program" &
first=$!
QT_QPA_PLATFORM=xcb "$program" &
second=$!
x11_session_pids=("$first" "$second" "${x11_session_pids[@]}")
window_titled "$question_window_title" >/dev/null || fail "after a killed test, no start showed a question window"
wait_for 30 bash -c "! kill -0 $first 2>/dev/null || ! kill -0 $second 2>/dev/null" ||
    fail "two starts at the same moment both kept running"
if kill -0 "$first" 2>/dev/null; then wait "$second"; else wait "$first"; fi
status=$?
[ "$status" -eq 0 ] || fail "of two starts at the same moment, the one that ended had exit code $status"
# The start that goes on may still be mapping its window.
wait_for 10 one_question_window || fail "two starts at the same moment showed $(shown_window_count "$question_window_title") question windows"
echo "after a killed test, two starts at the same moment made one test"

# The same user on a second display, with the same runtime folder, named in
# DISPLAY or given as Qt's option. Xvfb tells its display's number before
# it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$x11_session_dir/display-2" 2>/dev/null &
x11_session_pids+=($!)
wait_for 20 test -s "$x11_session_dir/display-2" || fail "no second display"
second_display=":$(cat "$x11_session_dir/display-2")"
wait_for 20 xdpyinfo -display "$second_display" || fail "the second display $second_display takes no connection"
for way in "DISPLAY=$second_display --" "-u DISPLAY -- -display $second_display"; do
    read -r -a environment <<<"${way% --*}"
    arguments=()
    read -r -a arguments <<<"${way#*--}"
    env "${environment[@]}" QT_QPA_PLATFORM=xcb "$program" "${arguments[@]}" &
    other=$!
    x11_session_pids=("$other" "${x11_session_pids[@]}")
    wait_for 30 env DISPLAY="$second_display" xdotool search --onlyvisible --name "^$question_window_title\$" ||
        fail "the same user on a second display, with ${way/ --/}, got no test"
    kill -0 "$other" || fail "the test on the second display, with ${way/ --/}, ended"
    kill "$other"
    wait "$other" 2>/dev/null
    wait_for 10 env DISPLAY="$second_display" bash -c '! xdotool search --onlyvisible --name "^$0\$"' "$question_window_title"
done
echo "PASS: one test a display, brought to the front by a second start"
