#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real X11 window, on the session's own bus with the
# accessibility bus running, and reads it over AT-SPI as a screen reader does.
set -u
program=$1
here="$(cd "$(dirname "$0")" && pwd)"

source "$here/../../scripts/x11-session.sh"
start_x11_session || { echo "FAIL: no X11 session" >&2; exit 1; }
start_accessibility_bus

# Qt speaks to the accessibility bus whether or not a screen reader asked.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program"
window_titled "$question_window_title" >/dev/null || { echo "FAIL: the question window did not appear" >&2; exit 1; }

/usr/bin/python3 "$here/read-the-question-window.py"
