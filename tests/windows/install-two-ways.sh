#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One installation a computer, whichever packages meet: under wine, in a
# private X11 session, installs the program one way (FIRST), then tries
# another way (SECOND), which must be refused with its documented exit code
# (1638 from the installer, 1603 from the MSI) and change nothing: the
# first installation's files and its one entry among the installed programs
# stay. Then uninstalls the first, and expects the computer to hold nothing
# of the program's. A way is all-users or current-user (the installer
# silently, for every user or for the one who runs it) or msi.
# Usage: install-two-ways.sh FIRST SECOND INSTALLER MSI
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11-session.sh"
source "$here/wine-prefix.sh"
source "$here/what-the-computer-holds.sh"

first=$1 second=$2 installer=$(realpath "$3") msi=$(realpath "$4")
test_subject="$first, then $second"

X11_SCREEN=1280x1024 start_x11_session || fail "no X11 session"
export WINEPREFIX="$x11_session_dir/wine" WINEDEBUG=-all
make_wine_prefix || fail "wine could not make its prefix"

install() {
    case $1 in
    all-users) wine "$installer" /S /AllUsers ;;
    current-user) wine "$installer" /S /CurrentUser ;;
    msi) wine msiexec /i "$msi" /qn ;;
    esac
}
# The folder each way installs into, as Unix sees it.
folder_of() {
    case $1 in
    current-user) echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Pascal Quiz" ;;
    *) echo "$WINEPREFIX/drive_c/Program Files/Pascal Quiz" ;;
    esac
}
uninstall() {
    case $1 in
    msi) wine msiexec /x "$msi" /qn ;;
    *) wine "$(folder_of "$1")/uninstall.exe" /S ;;
    esac
}

files_before=$(computer_files)
keys_before=$(registry_keys)
install "$first" || fail "the first install ended with exit code $?"
wineserver --wait
installed=$(computer_files)

# Wine hands a Unix caller only the low byte of an exit code.
refusal=1638
[ "$second" = msi ] && refusal=1603
install "$second"
status=$?
wineserver --wait
[ "$status" -eq $((refusal % 256)) ] ||
    fail "the second install ended with exit code $status, not $refusal ($((refusal % 256)))"
entries=$(uninstall_entries)
[ "$entries" = 1 ] || fail "the installed programs list the program $entries times"
[ "$(computer_files)" = "$installed" ] || fail "the refused install changed the disk: $(diff <(echo "$installed") <(computer_files) | head -n 5)"
echo "$second on $first: exit code $refusal, one entry among the installed programs, the disk as it was"

uninstall "$first" || fail "the uninstall ended with exit code $?"
wineserver --wait
wait_for 30 test ! -e "$(folder_of "$first")/pascal-quiz.exe" || fail "the uninstall left the program"
expect_no_trace "$files_before" "$keys_before"
echo "PASS ($first, then $second): the second refused, the first uninstalled without a trace"
