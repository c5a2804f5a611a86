#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions that each kind of click takes in the program, with
# callgrind, on a private Xvfb display. Unlike times, the counts come out
# within a few per cent run after run whatever else the machine is doing, so
# they show what a change to the program does to its clicks.
# Usage: count-instructions.sh BUILD-DIR [WHOLE-TESTS]
set -euo pipefail

build=$1 tests=${2:-10}
source "$(dirname "$0")/../scripts/x11-session.sh"
start_x11_session --no-window-manager
export QT_QPA_PLATFORM=xcb
profile="$(mktemp)"
remove_at_exit "$profile"

echo "== Instructions a click, $tests whole tests under callgrind"
# Each kind: its function in bench/ClickLatency.cpp, a name, and how many
# clicks of that kind one whole test makes.
for kind in "clickQuestionButton|question button|12" "clickVariant|variant|12" \
            "clickOk|Ok on questions 1 to 11|11" "clickLastOk|Ok on question 12|1"; do
    IFS='|' read -r function name per_test <<<"$kind"
    valgrind --tool=callgrind --callgrind-out-file="$profile" --toggle-collect="*::$function(*" \
        "$build/bench/click-latency" "$tests" >/dev/null 2>&1
    total=$(callgrind_annotate "$profile" | awk '/PROGRAM TOTALS/ && !found { gsub(",", "", $1); print $1; found = 1 }')
    printf '%-28s %10d\n' "$name:" $((total / (tests * per_test)))
done
