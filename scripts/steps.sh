# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A step of the scripts that prints thousands of lines (apt, the compiler)
# shows one line on the screen and keeps its output in a log under
# build/logs, shown at its end only when the step fails. Source it.

steps_log_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/logs"

# Runs a command as the step WHAT, its output in build/logs/LOG (or in LOG,
# given as a whole path), which each run of the step starts anew.
# Usage: run_step LOG WHAT COMMAND...
run_step() {
    local log=$1 what=$2
    shift 2
    [[ $log == /* ]] || log="$steps_log_dir/$log"
    mkdir -p "$(dirname "$log")"
    echo "== $what (log: ${log#"$PWD"/})"
    if ! "$@" >"$log" 2>&1; then
        echo "-- the last lines of $log:" >&2
        tail -n 60 "$log" >&2
        echo "FAILED: $what; all of its output is in $log" >&2
        return 1
    fi
}
