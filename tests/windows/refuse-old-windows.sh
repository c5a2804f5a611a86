#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under wine set to Windows 7, which the program does not run on: the
# installer, run silently for all users and for one, ends with
# ERROR_OLD_WIN_VERSION (1150) and the MSI with Windows Installer's failure
# (1603), and the computer holds nothing of the program's afterwards. Wine
# hands a Unix caller only the low byte of an exit code.
# Usage: refuse-old-windows.sh INSTALLER MSI
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11-session.sh"
source "$here/wine-prefix.sh"
installer=$(realpath "$1") msi=$(realpath "$2")

start_x11_session || fail "no X11 session"
export WINEPREFIX="$x11_session_dir/wine" WINEDEBUG=-all
make_wine_prefix win7 || fail "wine could not make its prefix"
computer() {
    wineserver --wait
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | grep -v -e '/Temp/' -e '/Temp$' | sort)
    grep '^\[' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | sed 's/\] [0-9]*$/]/' | sort
}
before=$(computer)

expect_refusal() {
    local expected=$1 status
    shift
    wine "$@"
    status=$?
    [ "$status" -eq $((expected % 256)) ] ||
        fail "$* on Windows 7 ended with exit code $status, not $expected ($((expected % 256)))"
    echo "$(basename "$1") ${*:2} on Windows 7: exit code $expected"
}
expect_refusal 1150 "$installer" /S /AllUsers
expect_refusal 1150 "$installer" /S /CurrentUser
expect_refusal 1603 msiexec /i "$msi" /qn /l "C:\\refused.log"
# Refused by its condition on the Windows version, not by anything else.
grep -a -q 'LaunchConditions\. Return value [^1]' "$WINEPREFIX/drive_c/refused.log" ||
    fail "the MSI failed, but not by its launch condition: $(grep -a 'Return value [^1]' "$WINEPREFIX/drive_c/refused.log")"
rm "$WINEPREFIX/drive_c/refused.log"

changed=$(diff <(echo "$before") <(computer) | grep '^[<>]')
[ -z "$changed" ] || fail "the refused packages changed the computer: $changed"
echo "PASS: both packages refuse Windows 7 and leave it as it was"
