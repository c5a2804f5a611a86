#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a built binary and fails for each hardening feature that it lacks.
# The macro checks need the macro information of a RelWithDebInfo build;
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
    x86_64-w64-mingw32-objdump -f "$binary" | grep -q 'x86-64' && machine=X86-64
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
    machine=$(readelf -h "$binary" | sed -n 's/^ *Machine: *//p')
fi

if sections 2>/dev/null | grep -q '\.debug_macro'; then
    macros=$(macros 2>/dev/null)
    check "_FORTIFY_SOURCE" grep -E 'macro : _FORTIFY_SOURCE [23]' <<<"$macros"
    check "_GLIBCXX_ASSERTIONS" grep -E 'macro : _GLIBCXX_ASSERTIONS' <<<"$macros"
    # Control-flow protection, where the architecture has it. The linked
    # binary is marked only when every object in it is, the C library's
    # start-up files too, so the compiler's own macros tell.
    case "${machine:-}" in
    *X86-64* | *80386*)
        check "control-flow protection (-fcf-protection)" grep -E 'macro : __CET__ 3' <<<"$macros"
        ;;
    *AArch64*)
        check "control-flow protection (-mbranch-protection=standard)" \
            grep -E 'macro : __ARM_FEATURE_BTI_DEFAULT 1' <<<"$macros"
        ;;
    esac
else
    echo "skipped: _FORTIFY_SOURCE and _GLIBCXX_ASSERTIONS (no macro information; build RelWithDebInfo)"
    skipped=1
fi

((missing)) && exit 1
((skipped)) && exit 77
exit 0
