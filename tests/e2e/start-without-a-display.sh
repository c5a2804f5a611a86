#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where it cannot show a window: with no display at all,
# with a display that is not there, and on a platform that has no screen.
# Each time it must say what the toolkit said, then in its own words what it
# needs and which displays it tried, and end at once with exit code 1,
# neither hanging nor crashing.
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

# Each case: a name, Qt's words that must be shown, the program's line, the
# platform (empty for Qt's choice) and the display, empty for none.
failed=0
while IFS='|' read -r name words own platform display; do
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM="$platform"} \
        ${display:+DISPLAY="$display"} XDG_RUNTIME_DIR="$runtime" timeout 20 "$program" 2>&1 >/dev/null)
    status=$?
    echo "$name: $errors"
    if [ "$status" -eq 124 ]; then
        echo "FAIL: $name: the program hung" >&2
    elif [ "$status" -ge 128 ]; then
        echo "FAIL: $name: the program crashed (signal $((status - 128)))" >&2
    elif [ "$status" -ne 1 ]; then
        echo "FAIL: $name: the program ended with exit code $status, not 1" >&2
    elif ! grep -q "$words" <<<"$errors"; then
        echo "FAIL: $name: the toolkit's error was not shown" >&2
    elif [ "$(tail -n 1 <<<"$errors")" != "$own" ]; then
        echo "FAIL: $name: the last line is not «$own»" >&2
    else
        echo "PASS: $name: the program said why and ended with exit code 1"
        continue
    fi
    failed=1
done <<'CASES'
no display|no Qt platform plugin could be initialized|pascal-quiz: для теста нужен графический сеанс, а окно открыть не удалось (DISPLAY не задан, WAYLAND_DISPLAY не задан).||
a display not there|could not connect to display :9999|pascal-quiz: для теста нужен графический сеанс, а окно открыть не удалось (DISPLAY=:9999, WAYLAND_DISPLAY не задан).||:9999
a platform with no screen|no screens available|pascal-quiz: для теста нужен графический сеанс, а окно открыть не удалось (DISPLAY не задан, WAYLAND_DISPLAY не задан).|linuxfb:fb=/nonexistent/fb0|
CASES
exit "$failed"
