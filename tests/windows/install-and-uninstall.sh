#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a school's administrator deploys them, silently,
# under wine in a private X11 session with a window manager, in one of three
# modes: the installer for the user who runs it (current-user), the
# installer for every user of the computer (all-users), or the MSI
# (msi). Installs the older package, upgrades it with the newer, and finds
# the program, its Start-menu entry and its one entry among the installed
# programs, with the newer version and its folder; the older package, run
# again, is refused and changes nothing. With the program running, a second
# start brings it to the front and ends with exit code 0, and the installer
# and the uninstaller refuse to touch it. Then takes a whole test in the
# installed program (shoot-a-whole-test.sh, whose screenshots go to
# SHOTS-PREFIX), uninstalls silently, and expects the computer's files and
# registry to hold nothing of the program's, listing what it looked at.
# Last, installs into a folder given on the command line (/D=, or the MSI's
# INSTALLDIR), which the installed programs must name, and uninstalls.
# Usage: install-and-uninstall.sh MODE VERSION PACKAGE OLDER-PACKAGE SHOTS-PREFIX
# where VERSION is the package's.
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11-session.sh"
source "$here/wine-prefix.sh"
source "$here/what-the-computer-holds.sh"

mode=$1 expected_version=$2 package=$(realpath "$3") older=$(realpath "$4") shots=$5
mkdir -p "$(dirname "$shots")"

test_subject=$mode

X11_SCREEN=1280x1024 start_x11_session || fail "no X11 session"
export WINEPREFIX="$x11_session_dir/wine" WINEDEBUG=-all
make_wine_prefix || fail "wine could not make its prefix"
drive=$WINEPREFIX/drive_c
user_folder=$drive/users/$(id -un)

case $mode in
current-user)
    folder="$user_folder/AppData/Local/Programs/Pascal Quiz"
    start_menu="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    key="HKCU\\$uninstall\\ru.pascalquiz.pascalquiz"
    install() { wine "$1" /S /CurrentUser; }
    install_into() { wine "$1" /S /CurrentUser "/D=$2"; }
    refused_downgrade=1638
    ;;
all-users)
    folder="$drive/Program Files/Pascal Quiz"
    start_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
    key="HKLM\\$uninstall\\ru.pascalquiz.pascalquiz"
    install() { wine "$1" /S /AllUsers; }
    install_into() { wine "$1" /S /AllUsers "/D=$2"; }
    refused_downgrade=1638
    ;;
msi)
    folder="$drive/Program Files/Pascal Quiz"
    # Windows Installer puts a package for all users in the common Start
    # menu; wine's puts it in the user's.
    start_menu="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    product_code=$(msiinfo export "$package" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r')
    key="HKLM\\$uninstall\\$product_code"
    install() { wine msiexec /i "$1" /qn; }
    install_into() { wine msiexec /i "$1" /qn "INSTALLDIR=$2"; }
    # Windows Installer's own for a package that a newer one's upgrade code
    # refuses.
    refused_downgrade=1603
    ;;
*)
    fail "unknown mode"
    ;;
esac

registry_value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
# A folder as the installed programs give it: Windows Installer ends it with
# a backslash.
install_location() { registry_value InstallLocation | sed 's/\\$//'; }
files_before=$(computer_files)
keys_before=$(registry_keys)

install "$older" || fail "the older package did not install: exit code $?"
wineserver --wait
install "$package" || fail "the upgrade did not install: exit code $?"
wineserver --wait
version=$(registry_value DisplayVersion)
echo "installed $(basename "$older"), then $(basename "$package"): version $version"
[ -f "$folder/pascal-quiz.exe" ] || fail "no pascal-quiz.exe in $folder"
[ -f "$start_menu/Тест по Паскалю.lnk" ] || fail "no Start-menu entry in $start_menu"
[ "$version" = "$expected_version" ] || fail "the installed programs list version $version, not $expected_version"
entries=$(uninstall_entries)
[ "$entries" = 1 ] || fail "the installed programs list the program $entries times after the upgrade"
[ "$(install_location)" = "$(winepath -w "$folder")" ] ||
    fail "the installed programs give the folder as $(install_location), not $(winepath -w "$folder")"

# The older package, on the newer one, is refused and changes nothing. Wine
# hands a Unix caller only the low byte of an exit code.
install "$older"
status=$?
wineserver --wait
[ "$status" -eq $((refused_downgrade % 256)) ] ||
    fail "the older package, on the newer, ended with exit code $status, not $refused_downgrade ($((refused_downgrade % 256)))"
[ "$(registry_value DisplayVersion)" = "$expected_version" ] ||
    fail "the older package, refused, left version $(registry_value DisplayVersion) in the installed programs"
entries=$(uninstall_entries)
[ "$entries" = 1 ] || fail "the installed programs list the program $entries times after the older package"
echo "the older package, on the newer, ended with exit code $refused_downgrade and left version $expected_version"

# The running program: a second start and the packages meet it.
start_program wine "$folder/pascal-quiz.exe"
form1=$(window_titled "Тест") || fail "the installed program showed no question window"
wine "$folder/pascal-quiz.exe"
status=$?
[ "$status" -eq 0 ] || fail "a second start ended with exit code $status"
[ "$(shown_window_count "Тест")" = 1 ] || fail "a second start opened a second test"
if [ "$mode" != msi ]; then
    install "$package"
    status=$?
    [ "$status" -eq 32 ] || fail "the installer, with the program running, ended with exit code $status"
    # _?= runs the uninstaller where it is, and waits for it, as it does not
    # when it copies itself out to remove its folder. It takes the folder
    # unquoted, as the rest of the command line, which wine would quote: a
    # batch file hands it over as it stands.
    printf '@"%s\\uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' \
        "$(winepath -w "$folder")" "$(winepath -w "$folder")" >"$x11_session_dir/uninstall.bat"
    wine cmd /c "$(winepath -w "$x11_session_dir/uninstall.bat")"
    status=$?
    [ "$status" -eq 32 ] || fail "the uninstaller, with the program running, ended with exit code $status"
    [ -f "$folder/pascal-quiz.exe" ] || fail "the packages removed the running program"
    echo "with the program running, the installer and the uninstaller ended with exit code 32"
fi
close_program "$form1" || fail "the program, its window closed, ended with exit code $?"
echo "a second start of the running program ended with exit code 0 and left one question window"

wineserver --wait
bash "$here/shoot-a-whole-test.sh" "$shots" wine "$folder/pascal-quiz.exe"
status=$?
[ "$status" -eq 0 ] || fail "the installed program took no whole test or ended with exit code $status"
wineserver --wait

if [ "$mode" = msi ]; then
    wine msiexec /x "$package" /qn || fail "the MSI did not uninstall: exit code $?"
else
    wine "$folder/uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
fi
wineserver --wait
wait_for 30 test ! -e "$folder" || fail "the uninstall left $(find "$folder" | head -n 5)"

expect_no_trace "$files_before" "$keys_before"
# A folder of the administrator's choosing, installed into and uninstalled
# from.
chosen='C:\Schule\PQ'
install_into "$package" "$chosen" || fail "the package did not install into $chosen: exit code $?"
wineserver --wait
chosen_folder=$(winepath -u "$chosen")
[ -f "$chosen_folder/pascal-quiz.exe" ] || fail "no pascal-quiz.exe in $chosen"
[ "$(install_location)" = "$chosen" ] ||
    fail "the installed programs give the folder as $(install_location), not $chosen"
if [ "$mode" = msi ]; then
    wine msiexec /x "$package" /qn || fail "the MSI did not uninstall from $chosen: exit code $?"
else
    wine "$chosen_folder/uninstall.exe" /S || fail "the uninstaller in $chosen ended with exit code $?"
fi
wineserver --wait
wait_for 30 test ! -e "$chosen_folder/pascal-quiz.exe" || fail "the uninstall left $chosen_folder/pascal-quiz.exe"
echo "installed into $chosen, which the installed programs named, and uninstalled from it"

echo "looked at: $(echo "$files_before" | wc -l) files and folders of the disk but C:\\windows and the temporary" \
    "folders, and $(echo "$keys_before" | wc -l) registry keys of HKLM and HKCU, before and after"
echo "PASS ($mode): installed, upgraded, took the test, uninstalled without a trace"
