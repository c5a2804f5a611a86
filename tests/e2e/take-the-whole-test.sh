#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real X11 window, takes all twelve questions with the
# mouse and sees the result window open. Closes it and brings it back with Ok,
# then closes the question window and expects the program to end with exit
# code 0. Each window's frame must lie inside the screen, and on a screen of
# 1280x1024 at the normal scale exactly where it was laid out. The screen is
# set as scripts/x11-session.sh says (X11_SCREEN, X11_DPI, QT_SCALE_FACTOR).
# Usage: take-the-whole-test.sh PROGRAM, or a command that runs it, such as
# valgrind with its options followed by the program.
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_x11_session || fail "no X11 session"
read -r screen_width screen_height < <(screen_size)
designed_screen=0
[ "$screen_width $screen_height" = "1280 1024" ] && [ "$(layout_scale)" = 1 ] && designed_screen=1

# The window's frame lies inside the screen, and where the screen is the one
# the windows were laid out for, at its designed place.
expect_whole_on_screen() {
    local x y width height
    wait_for 10 frame_of "$1" || fail "$2 has no frame"
    read -r x y width height < <(frame_of "$1")
    ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) ||
        fail "$2's frame at $x,$y ${width}x$height sticks out of the ${screen_width}x$screen_height screen"
    if ((designed_screen)) && [ "$x,$y" != "$3" ]; then
        fail "$2's frame is at $x,$y instead of $3"
    fi
}

start_program "$@"
pid=$program_pid
form1=$(window_titled "Тест") || fail "the question window did not appear"
# Give the window manager its moment to frame the window and Qt to place it.
sleep 0.3
expect_whole_on_screen "$form1" "the question window" 394,285
xdotool search --onlyvisible --name '^Результат$' >/dev/null && fail "the result window is open before the test"

answers=(4 2 1 3 1 4 2 1 4 1 3 1)
for n in $(seq 1 12); do
    answer_question "$form1" "$n" "${answers[$n - 1]}"
done
form2=$(window_titled "Результат" 30) || fail "the result window did not open after question 12"
sleep 0.3
expect_whole_on_screen "$form2" "the result window" 447,207

# Closing the result window only hides it; Ok brings it back.
wmctrl -i -c "$form2"
wait_for 30 bash -c "! xdotool search --onlyvisible --name '^Результат\$'" || fail "the result window stayed open"
kill -0 "$pid" 2>/dev/null || fail "closing the result window ended the program"
click_ok "$form1"
form2=$(window_titled "Результат" 30) || fail "Ok did not bring the result window back"
sleep 0.3
expect_whole_on_screen "$form2" "the result window, shown again," 447,207

wmctrl -i -c "$form1"
wait_for 30 bash -c "! kill -0 $pid" || fail "the program kept running after its window was closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: took twelve questions, saw the result, hid it and brought it back, closed with exit code 0"
