#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the whole test with the keyboard alone in a real X11 session with no
# window manager, as in an exam room's bare session: no click, no window
# focused from outside. From the start, Tab reaches the open question
# button, Space opens the question, a digit chooses and Return checks; then
# Escape puts the result window away and Return brings it back.
# Usage: take-the-test-by-keys.sh PROGRAM
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"

start_x11_session --no-window-manager || fail "no X11 session"
start_program "$1"
form1=$(window_titled "$question_window_title") || fail "the question window did not appear"
wait_for 30 has_the_keyboard "$form1" || fail "the question window did not take the keyboard"

# The keys go to whichever window has the keyboard, as a user's do.
for n in $(seq 1 12); do
    choose_by_keys "$n" "${whole_test_answers[$n - 1]}"
    xdotool key Return
done
form2=$(window_titled "$result_window_title" 30) || fail "the keys did not take the test to the result window"
wait_for 30 has_the_keyboard "$form2" || fail "the result window did not take the keyboard"

xdotool key Escape
wait_for 30 no_shown_window "$result_window_title" || fail "Escape did not put the result window away"
wait_for 30 has_the_keyboard "$form1" || fail "the keyboard did not come back to the question window"
xdotool key Return
window_titled "$result_window_title" 30 >/dev/null || fail "Return in the question window did not bring the result window back"
echo "PASS: took the whole test by keys with no window manager, put the result away with Escape and brought it back with Return"
