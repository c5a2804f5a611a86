#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real X11 window, takes all twelve questions with the
# mouse and sees the result window open. Closes it and brings it back with Ok,
# then closes the question window and expects the program to end with exit
# code 0.
# Usage: take-the-whole-test.sh PROGRAM, or a command that runs it, such as
# valgrind with its options followed by the program.
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_x11_session || fail "no X11 session"

start_program "$@"
pid=$program_pid
form1=$(window_titled "Тест") || fail "the question window did not appear"
xdotool search --onlyvisible --name '^Результат$' >/dev/null && fail "the result window is open before the test"

answers=(4 2 1 3 1 4 2 1 4 1 3 1)
for n in $(seq 1 12); do
    answer_question "$form1" "$n" "${answers[$n - 1]}"
done
form2=$(window_titled "Результат" 30) || fail "the result window did not open after question 12"

# Closing the result window only hides it; Ok brings it back.
wmctrl -i -c "$form2"
wait_for 30 bash -c "! xdotool search --onlyvisible --name '^Результат\$'" || fail "the result window stayed open"
kill -0 "$pid" 2>/dev/null || fail "closing the result window ended the program"
click_ok "$form1"
window_titled "Результат" 30 >/dev/null || fail "Ok did not bring the result window back"

wmctrl -i -c "$form1"
wait_for 30 bash -c "! kill -0 $pid" || fail "the program kept running after its window was closed"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: took twelve questions, saw the result, hid it and brought it back, closed with exit code 0"
