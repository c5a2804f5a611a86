#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmark on a private Xvfb display with no window manager: start-up
# and peak memory of the program against the floor, alternating runs, then the
# time its clicks take, from outside the program and inside it. --quick runs
# a few rounds only, to see that it works.
# Usage: run-benchmark.sh [--quick] BUILD-DIR
set -euo pipefail

startup_runs=30 click_runs=200 outside_runs=25
if [ "${1:-}" = "--quick" ]; then
    startup_runs=2 click_runs=2 outside_runs=1
    shift
fi
build=$1

source "$(dirname "$0")/../scripts/x11-session.sh"
start_x11_session --no-window-manager
export QT_QPA_PLATFORM=xcb

echo "== Start-up and memory: the program, its bare forms and the same forms in stock Qt against a window with one label, $startup_runs runs each"
"$build/bench/startup-benchmark" "$startup_runs" "$build/bench/floor-window" "$build/ui/pascal-quiz" \
    "$build/bench/forms-only" "$build/bench/stock-forms"
echo "== Clicks as the screen shows them: the display's own pointer, timed from outside, $outside_runs whole tests"
"$build/bench/click-to-pixels" "$outside_runs" "$build/ui/pascal-quiz"
echo "== Clicks through the real widgets, timed inside the program, $click_runs whole tests"
"$build/bench/click-latency" "$click_runs"
