#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Goes through the installer's pages as a user does, under wine in a private
# X11 session with a window manager, with Windows' text scaled to the DPI
# given (96 is 100 %, 120 is 125 %, 144 is 150 %), and shoots the pages
# into DIR/installer-DPI-PAGE.png: licence, mode and finish (the folder
# page shows the disk's free space, and is only waited for). Return takes
# the default button of each page, «Далее» and «Установить» (for all
# users, as wine's user is an administrator), and the installer goes on to
# its finish page by itself once it has installed.
# Usage: shoot-the-installer.sh DPI INSTALLER DIR
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11-session.sh"
source "$here/wine-prefix.sh"
source "$here/../../scripts/compare-pictures.sh"

dpi=$1 installer=$(realpath "$2") dir=$3
mkdir -p "$dir"
test_subject="installer at $dpi DPI"

X11_SCREEN=1280x1024 start_x11_session || fail "no X11 session"
export WINEPREFIX="$x11_session_dir/wine" WINEDEBUG=-all
make_wine_prefix || fail "wine could not make its prefix"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null ||
    fail "wine took no DPI"
wineserver --wait

wine "$installer" &
installer_pid=$!
x11_session_pids=("$installer_pid" "${x11_session_pids[@]}")
# Modern UI gives each page a subcaption of one space, after the caption.
window=$(window_titled "Установка программы «Тест по Паскалю» ") || fail "the installer showed no window"

# A page is shot once its picture has settled and is not the last page's.
previous=""
shoot() {
    local picture="$dir/installer-$dpi-$1.png"
    page_shown() {
        settled_picture "$window" "$picture" 10 &&
            { [ -z "$previous" ] || (($(pixels_differing 10 "$previous" "$picture" /dev/null) > 100)); }
    }
    wait_for 20 page_shown || fail "the $1 page never showed"
    previous=$picture
}
shoot licence
xdotool key --window "$window" Return
shoot mode
xdotool key --window "$window" Return
shoot folder
mv "$previous" "$x11_session_dir/folder.png" && previous=$x11_session_dir/folder.png
xdotool key --window "$window" Return
# The installer lists the program among the installed ones last of all,
# just before it leaves the page of its progress for the finish page.
installed() { wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ru.pascalquiz.pascalquiz' >/dev/null 2>&1; }
wait_for 60 installed || fail "the installer did not install the program"
shoot finish
# The installer stays on its finish page: its prefix's programs are ended,
# so that the session's folder can go.
wineserver --kill
wineserver --wait
echo "PASS (installer at $dpi DPI): the licence, mode and finish pages shot"
