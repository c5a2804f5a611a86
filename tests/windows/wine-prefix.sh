# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Source it, with WINEPREFIX set, then call make_wine_prefix.

# Makes the wine prefix as Windows 10, the oldest Windows the program is for:
# wine 8 makes a new prefix as Windows 7, which the installers refuse.
make_wine_prefix() {
    wineboot --init >/dev/null 2>&1 && wineserver --wait &&
        wine winecfg /v "${1:-win10}" >/dev/null 2>&1 && wineserver --wait
}
