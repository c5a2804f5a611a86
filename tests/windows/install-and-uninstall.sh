#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages as a school's administrator deploys them, silently,
# under wine in a private X11 session with a window manager, in one of three
# modes: the installer for the user who runs it (current-user), the
# installer for every user of the computer (all-users), or the MSI
# (msi). Installs the older package and starts it: a second start brings
# it to the front and ends with exit code 0, and the newer package's silent
# upgrade waits for the test to end, changing nothing until then, while the
# test goes on. Once the program is closed, the upgrade ends with exit code
# 0, and the test finds the program, its Start-menu entry and its one entry
# among the installed programs, with the newer version and its folder, and
# no file left to replace at a restart; the older package, run again, is
# refused and changes nothing. Then takes a whole test in the installed
# program (shoot-a-whole-test.sh, whose screenshots go to SHOTS-PREFIX),
# uninstalls silently while the program runs, which waits in the same way,
# and expects the computer's files and registry to hold nothing of the
# program's, listing what it looked at. Last, installs into a folder given
# on the command line (/D=, or the MSI's INSTALLDIR), which the installed
# programs must name, and uninstalls.
# Usage: install-and-uninstall.sh MODE VERSION PACKAGE OLDER-PACKAGE SHOTS-PREFIX
# where VERSION is the package's.
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11-session.sh"
source "$here/wine-prefix.sh"
source "$here/what-the-computer-holds.sh"
source "$here/../../scripts/compare-pictures.sh"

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
    product_code() { msiinfo export "$1" Property | sed -n 's/^ProductCode\t//p' | tr -d '\r'; }
    key="HKLM\\$uninstall\\$(product_code "$package")"
    older_key="HKLM\\$uninstall\\$(product_code "$older")"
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

older_key=${older_key:-$key}
# A value of the newer package's entry among the installed programs, or of
# the one given.
# Usage: registry_value NAME [KEY]
registry_value() { wine reg query "${2:-$key}" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
# A folder as the installed programs give it: Windows Installer ends it with
# a backslash.
install_location() { registry_value InstallLocation | sed 's/\\$//'; }
# The installed folder's files and their checksums.
folder_files() { (cd "$folder" 2>/dev/null && find . -type f -exec sha256sum {} + | sort -k 2); }
# The program's files that Windows is to replace or remove when it next
# starts, as a package leaves a running program's. (The uninstaller's
# copy of itself, in the temporary folder, is one of them by design.)
files_to_replace_at_restart() {
    wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null |
        tr -d '\r' | sed -n 's/^ *PendingFileRenameOperations *REG_[A-Z_]* *//p' | sed 's/\\0/\n/g' |
        grep -i -F "$(winepath -w "$folder")\\"
}
files_before=$(computer_files)
keys_before=$(registry_keys)

install "$older" || fail "the older package did not install: exit code $?"
wineserver --wait

# The running older program: a second start brings it to the front, and a
# silent upgrade waits for the test to end, touching nothing until then.
start_program wine "$folder/pascal-quiz.exe"
form1=$(window_titled "$question_window_title") || fail "the installed program showed no question window"
wine "$folder/pascal-quiz.exe"
status=$?
[ "$status" -eq 0 ] || fail "a second start ended with exit code $status"
[ "$(shown_window_count "$question_window_title")" = 1 ] || fail "a second start opened a second test"
echo "a second start of the running program ended with exit code 0 and left one question window"
older_files=$(folder_files)
install "$package" &
upgrade=$!
# Far longer than an upgrade takes when nothing holds it.
sleep 15
kill -0 "$upgrade" 2>/dev/null || { wait "$upgrade"; fail "the upgrade, with a test running, ended at once with exit code $?"; }
version=$(registry_value DisplayVersion "$older_key")
[ "$version" = 0.9 ] || fail "while the upgrade waited, the installed programs listed version $version"
[ "$(folder_files)" = "$older_files" ] || fail "the waiting upgrade changed the folder: $(diff <(echo "$older_files") <(folder_files))"
[ -z "$(files_to_replace_at_restart)" ] || fail "the waiting upgrade left files to replace at the next restart: $(files_to_replace_at_restart)"
settled_picture "$form1" "$x11_session_dir/before-answer.png" 10 || fail "the question window never settled"
answer_question "$form1" 1 4
settled_picture "$form1" "$x11_session_dir/after-answer.png" 10 || fail "the question window never settled"
changed=$(pixels_differing 10 "$x11_session_dir/before-answer.png" "$x11_session_dir/after-answer.png" /dev/null)
((changed > 0)) || fail "the running test did not take an answer while the upgrade waited"
echo "with a test running, the upgrade waited 15 s and more, with version 0.9 listed, the folder as it was," \
    "no file to replace at a restart, and the test took an answer"
close_program "$form1" || fail "the program, its window closed, ended with exit code $?"
wait_for 60 bash -c "! kill -0 $upgrade" || fail "the upgrade still waited a minute after the program ended"
wait "$upgrade" || fail "the upgrade, once the program ended, ended with exit code $?"
wineserver --wait
version=$(registry_value DisplayVersion)
echo "once the program ended, the upgrade to $(basename "$package") ended with exit code 0: version $version"
[ -f "$folder/pascal-quiz.exe" ] || fail "no pascal-quiz.exe in $folder"
[ -f "$start_menu/Тест по Паскалю.lnk" ] || fail "no Start-menu entry in $start_menu"
[ "$version" = "$expected_version" ] || fail "the installed programs list version $version, not $expected_version"
[ -z "$(files_to_replace_at_restart)" ] || fail "the upgrade left files to replace at the next restart: $(files_to_replace_at_restart)"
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

bash "$here/shoot-a-whole-test.sh" "$shots" wine "$folder/pascal-quiz.exe"
status=$?
[ "$status" -eq 0 ] || fail "the installed program took no whole test or ended with exit code $status"
wineserver --wait

# A silent uninstall, too, waits for a running test. The installer's
# uninstaller hands the work to a copy of itself and ends at once: what it
# does shows in the folder alone.
start_program wine "$folder/pascal-quiz.exe"
form1=$(window_titled "$question_window_title") || fail "the installed program showed no question window"
if [ "$mode" = msi ]; then
    wine msiexec /x "$package" /qn &
else
    wine "$folder/uninstall.exe" /S &
fi
uninstalling=$!
sleep 15
[ -f "$folder/pascal-quiz.exe" ] || fail "the uninstall removed the running program"
[ -z "$(files_to_replace_at_restart)" ] || fail "the waiting uninstall left files to remove at the next restart: $(files_to_replace_at_restart)"
close_program "$form1" || fail "the program, its window closed, ended with exit code $?"
wait "$uninstalling" || fail "the uninstall ended with exit code $?"
wait_for 60 test ! -e "$folder" || fail "the uninstall left $(find "$folder" | head -n 5)"
wineserver --wait
echo "with a test running, the uninstall waited 15 s and more and removed the program once it ended"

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
