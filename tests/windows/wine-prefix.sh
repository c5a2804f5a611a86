# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Source it, with WINEPREFIX set, then call make_wine_prefix.

# Makes the wine prefix as Windows 10, the oldest Windows the program is for:
# wine 8 makes a new prefix as Windows 7, which the installers refuse. Making
# a prefix is wine's own work, which once failed on a busy machine with
# nothing of the program in it yet: a failed one is made anew once, and what
# wine said is shown if that fails too.
make_wine_prefix() {
    local log="$WINEPREFIX.log" attempt
    for attempt in 1 2; do
        wineboot --init >"$log" 2>&1 && wineserver --wait &&
            wine winecfg /v "${1:-win10}" >>"$log" 2>&1 && wineserver --wait && return 0
        wineserver --kill >/dev/null 2>&1
        rm -rf "$WINEPREFIX"
    done
    cat "$log" >&2
    return 1
}
