#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmark on a private Xvfb display with no window manager: start-up
# and peak memory of the program against the floor, alternating runs, then the
# time its clicks take. --quick runs a few rounds only, to see that it works.
# Usage: run-benchmark.sh [--quick] BUILD-DIR
set -euo pipefail

startup_runs=30 click_runs=200
if [ "${1:-}" = "--quick" ]; then
    startup_runs=2 click_runs=2
    shift
fi
build=$1

source "$(dirname "$0")/../scripts/x11-session.sh"
start_x11_session --no-window-manager
export QT_QPA_PLATFORM=xcb

echo "== Start-up and memory: the program and its bare forms against a window with one label, $startup_runs runs each"
"$build/bench/startup-benchmark" "$startup_runs" "$build/bench/floor-window" "$build/ui/pascal-quiz" "$build/bench/forms-only"
echo "== Clicks through the real widgets, $click_runs whole tests"
"$build/bench/click-latency" "$click_runs"
