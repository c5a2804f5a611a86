#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with options and no display: its own are answered
# before anything needs one, on standard output or, for a mistake, on
# standard error, with the exit code of each; Qt's are let through to Qt,
# which then says that it has no display. A Windows program is started
# through wine, and Qt's X11 options are not tried on it.
# Usage: answer-the-command-line.sh VERSION PROGRAM, or a command that runs
# it, such as wine-run.sh followed by the program.
set -u
version=$1
shift
program=("$@")
on_windows=0
[[ ${program[-1]} == *.exe ]] && on_windows=1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
output="$runtime/output" errors="$runtime/errors"

# Each case: where it is tried (any, or x11 for Linux alone), its name, the
# arguments, the exit code, and what standard
# output and standard error must each be, as extended regular expressions
# that match the whole of it but its last newline, which must be there; an
# empty one, that nothing was printed.
failed=0
while IFS='|' read -r where name arguments code expected_output expected_errors; do
    [ "$where" = x11 ] && ((on_windows)) && continue
    read -r -a words <<<"$arguments"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        timeout 60 "${program[@]}" "${words[@]}" >"$output" 2>"$errors"
    status=$?
    matches() {
        if [ -z "$2" ]; then
            [ ! -s "$1" ]
        else
            tail -c 1 "$1" | grep -q '^$' && [[ $(cat "$1") =~ ^($2)$ ]]
        fi
    }
    problem=
    [ "$status" -eq "$code" ] || problem="exit code $status, not $code"
    matches "$output" "${expected_output//VERSION/$version}" || problem+="${problem:+; }standard output was: $(cat "$output")"
    # Wine's own words on standard error are not the program's.
    ((on_windows)) && sed -i '/^[0-9a-f]\{4\}:\(fixme\|err\|warn\):/d' "$errors"
    matches "$errors" "$expected_errors" || problem+="${problem:+; }standard error was: $(cat "$errors")"
    if [ -n "$problem" ]; then
        echo "FAIL: $name ($arguments): $problem" >&2
        failed=1
    else
        echo "PASS: $name ($arguments): exit code $status"
    fi
done <<'CASES'
any|the version|--version|0|pascal-quiz VERSION|
x11|the version, after Qt's options|-platform xcb -display :5 -style=fusion --version|0|pascal-quiz VERSION|
any|the usage|--help|0|Использование: pascal-quiz \[ПАРАМЕТР\]….*  --version .*|
any|the usage, short|-h|0|Использование: pascal-quiz .*|
any|an unknown option|--bogus-option|2||pascal-quiz: неизвестный параметр «--bogus-option»; справка: pascal-quiz --help
any|an unknown option with one dash|-bogus|2||pascal-quiz: неизвестный параметр «-bogus»; справка: pascal-quiz --help
any|an argument that is no option|answers.txt|2||pascal-quiz: лишний аргумент «answers.txt»; справка: pascal-quiz --help
any|a value for an option that takes none|--version=2|2||pascal-quiz: параметр «--version» не принимает значения; справка: pascal-quiz --help
any|Qt's option with no value|-platform|2||pascal-quiz: после «-platform» нужно значение; справка: pascal-quiz --help
any|Qt's platform|-platform nosuchplatform|1||.*Could not find the Qt platform plugin "nosuchplatform".*
x11|Qt's display|-platform xcb -display :999|1||.*could not connect to display :999.*
CASES
exit "$failed"
