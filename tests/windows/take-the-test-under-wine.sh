#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build as a user gets it, under wine in a private X11 session
# with a window manager: runs the installer silently, finds the program, its
# Start-menu entry and its entry among the installed programs, takes a whole
# test by clicks and keys, and compares each window, in each state, with the
# Linux build's taking the same test in a session like it: the same size,
# and pixel for pixel but for what text rasterisation changes, which leaves a
# wrong verdict, grade or control to show. The program must close with exit
# code 0. Then runs the uninstaller silently and expects no file and no
# registry key of the program's left behind. The test and the screenshots
# are shoot-a-whole-test.sh's.
# Usage: take-the-test-under-wine.sh INSTALLER LINUX-PROGRAM [SCREENSHOT-DIR]
# Screenshots of both builds' windows are left in SCREENSHOT-DIR if given.
set -u
source "$(dirname "$0")/../../scripts/x11-session.sh"

installer=$(realpath "$1")
linux_program=$(realpath "$2")
shots=${3:-$x11_session_dir/shots}
mkdir -p "$shots"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

X11_SCREEN=1280x1024 start_x11_session || fail "no X11 session"
export WINEPREFIX="$x11_session_dir/wine" WINEDEBUG=-all
wineboot --init >/dev/null 2>&1 || fail "wine could not make its prefix"
wineserver --wait

# What the user's part of the Windows system holds before the program is
# installed: its files and its registry keys.
user_files() { (cd "$WINEPREFIX/drive_c/users" && find . | sort); }
user_keys() { wineserver --wait; grep '^\[' "$WINEPREFIX/user.reg" | sed 's/\] [0-9]*$/]/' | sort; }
files_before=$(user_files)
keys_before=$(user_keys)

wine "$installer" /S || fail "the installer ended with an error"
wineserver --wait
installed="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Pascal Quiz"
[ -f "$installed/pascal-quiz.exe" ] || fail "the installer put no pascal-quiz.exe in $installed"
start_menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
[ -f "$start_menu/Тест по Паскалю.lnk" ] || fail "the installer made no Start-menu entry"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.pascalquiz.pascalquiz'
# (wine's console shows the Russian name as question marks)
wine reg query "$uninstall_key" /v DisplayName >/dev/null 2>&1 &&
    wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -q 'Pascal Quiz\\uninstall.exe' ||
    fail "the program is not among the installed programs"

# Each build takes the test in an X11 session of its own, so that nothing
# that one leaves behind in the window manager or the display meets the
# other. Wine's own processes end first, so that the program's start in the
# new session is its own.
wineserver --wait
bash "$(dirname "$0")/shoot-a-whole-test.sh" "$shots/windows" wine "$installed/pascal-quiz.exe"
status=$?
[ "$status" -eq 0 ] || fail "the program under wine took no whole test or ended with exit code $status"
wineserver --wait
bash "$(dirname "$0")/shoot-a-whole-test.sh" "$shots/linux" "$linux_program" ||
    fail "the Linux build took no whole test or ended with an error"

# The same picture but for text: each window as large as on Linux, and once
# both are blurred by a pixel and a half, which evens out how the glyphs'
# edges are drawn, hardly a pixel apart. A verdict line, a grade or a control
# other than on Linux leaves hundreds apart.
for state in question-window-start question-window-question-7 question-window-after-ok result-window; do
    linux="$shots/linux-$state.png" windows="$shots/windows-$state.png"
    [ "$(identify -format '%wx%h' "$linux")" = "$(identify -format '%wx%h' "$windows")" ] ||
        fail "$state: $(identify -format '%wx%h' "$windows") under wine, $(identify -format '%wx%h' "$linux") on Linux"
    convert "$linux" -blur 0x1.5 "$x11_session_dir/linux.png"
    convert "$windows" -blur 0x1.5 "$x11_session_dir/windows.png"
    differing=$(compare -metric AE -fuzz 30% "$x11_session_dir/linux.png" "$x11_session_dir/windows.png" \
        "$shots/difference-$state.png" 2>&1)
    echo "$state: $differing pixels apart"
    ((differing <= 60)) || fail "$state under wine differs from Linux in $differing pixels: see $shots"
done

wine "$installed/uninstall.exe" /S || fail "the uninstaller ended with an error"
wineserver --wait
wait_for 30 test ! -e "$installed" || fail "the uninstaller left $(find "$installed" | head -n 5)"
# Left alone: the user's programs folder, which Windows keeps for every
# program installed per user, and the temporary folder, which the
# uninstaller runs from (it cannot remove a running program) and which
# Windows empties.
leftover_files=$(comm -13 <(echo "$files_before") <(user_files) |
    grep -v -e '^\./[^/]*/AppData/Local/Programs$' -e '^\./[^/]*/Temp/')
[ -z "$leftover_files" ] || fail "the uninstaller left files behind: $leftover_files"
# Left alone too: the key that lists the installed programs, which a new
# wine prefix lacks and Windows always has.
leftover_keys=$(comm -13 <(echo "$keys_before") <(user_keys) |
    grep -v -x -F '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]')
[ -z "$leftover_keys" ] || fail "the uninstaller left registry keys behind: $leftover_keys"
echo "PASS: installed, took the test, looked as on Linux, closed with exit code 0, uninstalled without a trace"
