#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a built binary and fails for each hardening feature that it lacks.
# The two macro checks need the macro information of a RelWithDebInfo build;
# without it they are skipped (exit code 77) unless something else is missing.
set -u
binary=$1
missing=0
skipped=0

check() {
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok: $what"
    else
        echo "MISSING: $what"
        missing=1
    fi
}

check "position-independent executable" bash -c "readelf -d '$binary' | grep -E 'FLAGS_1.*PIE'"
check "read-only relocations (RELRO)" bash -c "readelf -lW '$binary' | grep -q GNU_RELRO"
check "immediate binding (BIND_NOW)" bash -c "readelf -d '$binary' | grep -E '\\(FLAGS\\).*BIND_NOW|FLAGS_1.*NOW'"
check "stack protector" bash -c "readelf --dyn-syms -W '$binary' | grep -q __stack_chk_fail"

if readelf -S -W "$binary" | grep -q '\.debug_macro'; then
    macros=$(readelf --debug-dump=macro "$binary" 2>/dev/null)
    check "_FORTIFY_SOURCE" grep -E 'macro : _FORTIFY_SOURCE [23]' <<<"$macros"
    check "_GLIBCXX_ASSERTIONS" grep -E 'macro : _GLIBCXX_ASSERTIONS' <<<"$macros"
else
    echo "skipped: _FORTIFY_SOURCE and _GLIBCXX_ASSERTIONS (no macro information; build RelWithDebInfo)"
    skipped=1
fi

((missing)) && exit 1
((skipped)) && exit 77
exit 0
