#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the whole test by clicks in a real X11 window under the window
# manager X11_WINDOW_MANAGER (see scripts/x11-session.sh), then puts the
# result window out of sight in each way a desktop has, by the requests its
# title bar, window menu and pager send: rolled up, moved to another
# workspace, minimised and closed. After each, Ok and then Return must bring
# it back into view: mapped, neither rolled up nor hidden, on the workspace
# in view, in front with the keyboard, its frame where it was, and neither
# window marked as needing attention.
# Usage: bring-back-the-result-window.sh PROGRAM
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"
program=$1
manager=${X11_WINDOW_MANAGER:-openbox}

test_subject=$manager

start_x11_session || fail "no X11 session"
wmctrl -n 2

start_program "$program"
form1=$(window_titled "$question_window_title") || fail "the question window did not appear"
for n in $(seq 1 12); do
    answer_question "$form1" "$n" "${whole_test_answers[$n - 1]}"
done
form2=$(window_titled "$result_window_title" 30) || fail "the result window did not open after question 12"
# Its place once the window manager has framed it and it stays there.
frame_is_still() {
    local before
    before=$(frame_of "$form2") && sleep 0.2 && [ "$(frame_of "$form2")" = "$before" ]
}
wait_for 10 is_viewable "$form2" && wait_for 10 frame_is_still || fail "the result window was not framed"
place=$(frame_of "$form2")

property() { xprop -id "$1" "$2" | sed -n 's/^[^=]*= //p'; }
urgent() { xprop -id "$1" WM_HINTS | grep -q -i urgen || property "$1" _NET_WM_STATE | grep -q DEMANDS_ATTENTION; }
in_view() {
    is_viewable "$form2" &&
        ! property "$form2" _NET_WM_STATE | grep -q -E 'SHADED|HIDDEN' &&
        [ "$(property "$form2" _NET_WM_DESKTOP)" = "$(xprop -root _NET_CURRENT_DESKTOP | sed 's/.*= //')" ] &&
        [ "$(xdotool getactivewindow)" = "$form2" ]
}
# Return, typed once the question window has the keyboard: a window manager
# may take a moment to hand it over from the result window, which keeps it
# when rolled up.
press_return_in() {
    timeout 10 xdotool windowactivate --sync "$1"
    wait_for 10 is_active "$1" || fail "the question window did not take the keyboard"
    xdotool key Return
}
# Ok, clicked until the click has reached the program: a window manager
# settling a window out of sight may take a click for itself, and Qt sets
# its window's user time (EWMH's, on the window that the window names) at
# every press it gets.
user_time() {
    local window
    window=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW | sed -n 's/.*window id # //p')
    property "${window:-$1}" _NET_WM_USER_TIME
}
user_time_changed_from() { [ "$(user_time "$1")" != "$2" ]; }
click_ok_in() {
    local before attempt
    before=$(user_time "$1")
    for attempt in 1 2 3; do
        click_ok "$1"
        wait_for 5 user_time_changed_from "$1" "$before" && return 0
        echo "click $attempt on Ok did not reach the question window"
    done
    fail "no click on Ok reached the question window"
}
at_its_place() { [ "$(frame_of "$form2")" = "$place" ]; }
# A rolled-up window may stay mapped, behind its title bar.
out_of_sight() { ! is_viewable "$form2" || property "$form2" _NET_WM_STATE | grep -q SHADED; }
describe() {
    echo "map: $(xwininfo -id "$form2" | sed -n 's/.*Map State: //p'), state: $(property "$form2" _NET_WM_STATE)," \
        "workspace $(property "$form2" _NET_WM_DESKTOP) of $(xprop -root _NET_CURRENT_DESKTOP | sed 's/.*= //'), frame $(frame_of "$form2")"
}

# Each way's request names the result window as it is when it is sent.
for way in 'roll up|wmctrl -i -r $form2 -b add,shaded' 'move to workspace 2|wmctrl -i -r $form2 -t 1' \
           'minimise|xdotool windowminimize $form2' 'close|wmctrl -i -c $form2'; do
    IFS='|' read -r name hide <<<"$way"
    for bring_back in "click_ok_in $form1" "press_return_in $form1"; do
        form2=$(window_titled "$result_window_title" 10) || fail "$name: no result window to hide"
        eval "$hide"
        wait_for 10 out_of_sight || fail "$name: the result window stayed in view ($(describe))"
        $bring_back
        # A closed window comes back as a new native window.
        form2=$(window_titled "$result_window_title" 10) || fail "$name, then ${bring_back%% *}: no result window"
        wait_for 10 in_view || fail "$name, then ${bring_back%% *}: the result window is out of view ($(describe))"
        wait_for 5 at_its_place ||
            fail "$name, then ${bring_back%% *}: the result window moved from $place to $(frame_of "$form2")"
        for window in "$form1" "$form2"; do
            urgent "$window" && fail "$name, then ${bring_back%% *}: window $window is marked as needing attention"
        done
        echo "$name, then ${bring_back%% *}: back in view, in front, at $place"
    done
done

close_program "$form1"
status=$?
[ "$status" -eq 0 ] || fail "the program, its window closed, ended with exit code $status"
echo "PASS ($manager): Ok and Return brought the result window back from every way out of sight"
