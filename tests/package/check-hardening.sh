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

if [ "$(head -c 2 "$binary")" = MZ ]; then
    # A Windows program: read with mingw-w64's objdump.
    headers=$(x86_64-w64-mingw32-objdump -p "$binary")
    sections() { x86_64-w64-mingw32-objdump -h "$binary"; }
    macros() { x86_64-w64-mingw32-objdump --dwarf=macro "$binary"; }
    check "addresses at random (DYNAMIC_BASE)" grep -qw 'DYNAMIC_BASE' <<<"$headers"
    check "addresses at random over 64 bits (HIGH_ENTROPY_VA)" grep -qw 'HIGH_ENTROPY_VA' <<<"$headers"
    check "no code run from data (NX_COMPAT)" grep -qw 'NX_COMPAT' <<<"$headers"
    check "stack protector" grep -q '__stack_chk_fail' <<<"$headers"
    check "made for Windows 10 or later" grep -qE '^MajorSubsystemVersion[[:space:]]+10$' <<<"$headers"
    check "a windowed program (no console)" grep -qE '^Subsystem[[:space:]]+0+2[[:space:]]' <<<"$headers"
else
    sections() { readelf -S -W "$binary"; }
    macros() { readelf --debug-dump=macro "$binary"; }
    check "position-independent executable" bash -c "readelf -d '$binary' | grep -E 'FLAGS_1.*PIE'"
    check "read-only relocations (RELRO)" bash -c "readelf -lW '$binary' | grep -q GNU_RELRO"
    check "immediate binding (BIND_NOW)" bash -c "readelf -d '$binary' | grep -E '\\(FLAGS\\).*BIND_NOW|FLAGS_1.*NOW'"
    check "stack protector" bash -c "readelf --dyn-syms -W '$binary' | grep -q __stack_chk_fail"
    # Control-flow protection, where the architecture has it.
    case "$(readelf -h "$binary" | sed -n 's/^ *Machine: *//p')" in
    *X86-64* | *80386*)
        check "control-flow protection (IBT, SHSTK)" bash -c "readelf -n '$binary' | grep -E 'x86 feature: IBT, SHSTK'"
        ;;
    *AArch64*)
        check "control-flow protection (BTI, PAC)" bash -c "readelf -n '$binary' | grep -E 'AArch64 feature: BTI, PAC'"
        ;;
    esac
fi

if sections 2>/dev/null | grep -q '\.debug_macro'; then
    macros=$(macros 2>/dev/null)
    check "_FORTIFY_SOURCE" grep -E 'macro : _FORTIFY_SOURCE [23]' <<<"$macros"
    check "_GLIBCXX_ASSERTIONS" grep -E 'macro : _GLIBCXX_ASSERTIONS' <<<"$macros"
else
    echo "skipped: _FORTIFY_SOURCE and _GLIBCXX_ASSERTIONS (no macro information; build RelWithDebInfo)"
    skipped=1
fi

((missing)) && exit 1
((skipped)) && exit 77
exit 0
