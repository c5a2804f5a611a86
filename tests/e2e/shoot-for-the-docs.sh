#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program in a private X11 session and writes screenshots of its
# windows in their main states, as the docs show them, into OUT-DIR.
# Usage: shoot-for-the-docs.sh PROGRAM OUT-DIR
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
program=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"

source "$root/scripts/x11-session.sh"
start_x11_session
start_program "$program"
form1=$(window_titled "$question_window_title")

shoot() {
    settled_picture "$1" "$out/$2.png" 10 -frame || fail "the window for $2 kept changing"
    echo "wrote $out/$2.png"
}

answer_up_to_question_7 shoot "$form1"
for n in $(seq 8 12); do
    answer_question "$form1" "$n" "${screenshot_answers[$n - 1]}"
done
form2=$(window_titled "$result_window_title")
shoot "$form2" result-window

# Both windows as the user sees them at the end: the part of the screen that
# holds their frames.
read -r x1 y1 w1 h1 < <(frame_of "$form1")
read -r x2 y2 w2 h2 < <(frame_of "$form2")
left=$((x1 < x2 ? x1 : x2)) top=$((y1 < y2 ? y1 : y2))
right=$((x1 + w1 > x2 + w2 ? x1 + w1 : x2 + w2)) bottom=$((y1 + h1 > y2 + h2 ? y1 + h1 : y2 + h2))
settled_picture root "$out/both-windows-finished.png" 10 -crop "$((right - left))x$((bottom - top))+$left+$top" +repage ||
    fail "the windows kept changing at the end"
echo "wrote $out/both-windows-finished.png"
