#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a whole test, by clicks and keys, in a program started by the given
# command, in a private X11 session of its own with a window manager, and
# shoots each window's client area in the states docs/platforms.md shows, into
# PREFIX-question-window-start.png and the like; then closes the program's
# windows as a user does and ends with the program's exit code.
# Usage: shoot-a-whole-test.sh PREFIX COMMAND...
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"
prefix=$1
shift

X11_SCREEN=1280x1024 start_x11_session || fail "no X11 session"
shoot() {
    settled_picture "$1" "$prefix-$2.png" 10 || fail "$2 never settled into one picture"
}

start_program "$@"
form1=$(window_titled "$question_window_title") || fail "the question window did not appear"
answer_up_to_question_7 shoot "$form1"
# The rest by keys: a digit chooses the variant and Return checks it, typed
# through the X server into the window the click gave the keyboard. xdotool
# sends the keys of a named window that no longer has the keyboard to that
# window alone: the release of the Return that opened the result window
# would miss the server, which would then repeat the Return until the result
# window, once closed, came back.
for n in $(seq 8 12); do
    click_question_button "$form1" "$n"
    xdotool key "${screenshot_answers[$n - 1]}" Return
done
form2=$(window_titled "$result_window_title" 30) || fail "the result window did not open after question 12"
shoot "$form2" result-window
wmctrl -i -c "$form2"
wait_for 30 no_shown_window "$result_window_title" || fail "the result window stayed open"
close_program "$form1"
