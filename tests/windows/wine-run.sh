#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under wine: CTest's emulator for the
# Windows build. The caller sets up wine (WINEPREFIX, WINEPATH to Qt's and the
# compiler's libraries, DISPLAY); scripts/test-on-windows does.
set -euo pipefail

# Wine passes a Windows program none of the Unix QT_ variables, but gives it
# WINEQT_X as QT_X. Qt Test writes to the debugger's output on Windows unless
# told to write to the standard error.
while IFS= read -r -d '' variable; do
    export "WINE$variable"
done < <(env -0 | grep -z '^QT_')
export WINEQT_FORCE_STDERR_LOGGING=1
exec wine "$@"
