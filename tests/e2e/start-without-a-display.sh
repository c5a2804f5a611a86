#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program where there is no display at all: it must say what the
# toolkit said and end at once with exit code 1, neither hanging nor crashing.
set -u
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"

errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    timeout 20 "$program" 2>&1 >/dev/null)
status=$?
echo "$errors"
[ "$status" -ne 124 ] || { echo "FAIL: the program hung" >&2; exit 1; }
[ "$status" -lt 128 ] || { echo "FAIL: the program crashed (signal $((status - 128)))" >&2; exit 1; }
[ "$status" -eq 1 ] || { echo "FAIL: the program ended with exit code $status, not 1" >&2; exit 1; }
grep -q "no Qt platform plugin could be initialized" <<<"$errors" || { echo "FAIL: the toolkit's error was not shown" >&2; exit 1; }
echo "PASS: with no display the program said why and ended with exit code 1"
