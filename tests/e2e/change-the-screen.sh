#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Changes the screen under a running test, as a projector plugged in or a
# smaller display does: a 1280x1024 screen shrinks to 800x600 halfway
# through the test, and to 640x480 once the result window is open. After
# each change, each window on the screen must lie whole inside it, and the
# test is finished by clicks on the question window where it then is.
# With NO_WINDOW_MANAGER=1 the session has none.
# Usage: change-the-screen.sh PROGRAM
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"

if [ "${NO_WINDOW_MANAGER:-0}" = 1 ]; then
    start_x11_session --no-window-manager || fail "no X11 session"
else
    start_x11_session || fail "no X11 session"
fi

# Xvfb's one output is given the smaller mode, as a desktop's display
# settings would.
change_screen_to() {
    local width=${1%x*} height=${1#*x}
    xrandr --newmode "$1" 25 "$width" "$width" "$width" "$width" "$height" "$height" "$height" "$height" &&
        xrandr --addmode screen "$1" && xrandr --output screen --mode "$1" || fail "xrandr could not change the screen to $1"
    [ "$(screen_size)" = "$width $height" ] || fail "the screen is $(screen_size), not $1"
}

whole_on_screen() {
    local x y width height screen_width screen_height
    read -r screen_width screen_height < <(screen_size)
    read -r x y width height < <(frame_of "$1") &&
        ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height))
}
expect_whole_on_screen() {
    wait_for 10 whole_on_screen "$1" || fail "$2 is not whole on the $(screen_size) screen: its frame is at $(frame_of "$1")"
}

start_program "$1"
form1=$(window_titled "$question_window_title") || fail "the question window did not appear"
expect_whole_on_screen "$form1" "the question window"

for n in $(seq 1 6); do
    answer_question "$form1" "$n" "${whole_test_answers[$n - 1]}"
done
change_screen_to 800x600
expect_whole_on_screen "$form1" "the question window, after the screen shrank to 800x600,"
for n in $(seq 7 12); do
    answer_question "$form1" "$n" "${whole_test_answers[$n - 1]}"
done
form2=$(window_titled "$result_window_title" 30) || fail "the clicks after the screen changed did not open the result window"
expect_whole_on_screen "$form2" "the result window"

change_screen_to 640x480
expect_whole_on_screen "$form1" "the question window, after the screen shrank to 640x480,"
expect_whole_on_screen "$form2" "the result window, after the screen shrank to 640x480,"
echo "PASS: both windows stayed whole on a screen that shrank twice, and the test was finished by clicks"
