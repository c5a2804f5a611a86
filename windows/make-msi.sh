#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows Installer package of an installed program folder with
# wixl: pascal-quiz.wxs for the program and its entries, and a fragment of
# the folder's other files. Each version has a product code of its own,
# derived from it, so that the package made again is the same package.
# Usage: make-msi.sh FOLDER ICON WAIT-FOR-PROGRAM-CLOSED VERSION OUTPUT, the
# third being the built wait-for-program-closed.exe
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
folder=$(realpath "$1") icon=$(realpath "$2") wait=$(realpath "$3") version=$4 output=$(realpath -m "$5")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# wixl finds the files it packs only by paths relative to where it runs.
# wixl-heat names each folder at random: they are numbered in order instead,
# so that the same folder makes the same package.
ln -s "$folder" "$work/program"
ln -s "$icon" "$work/program.ico"
ln -s "$wait" "$work/wait-for-program-closed.exe"
(cd "$work" && find program/ -type f ! -path program/pascal-quiz.exe | LC_ALL=C sort |
    wixl-heat --prefix program/ --component-group Files --var var.Source --directory-ref INSTALLDIR --win64) |
    perl -pe 's/Id="dir[0-9A-F]{32}"/sprintf("Id=\"dir%d\"", ++$n)/ge' >"$work/files.wxs"
product_code=$(/usr/bin/python3 -c 'import sys, uuid
print(str(uuid.uuid5(uuid.NAMESPACE_DNS, "ru.pascalquiz.pascalquiz-" + sys.argv[1])).upper())' "$version")
(cd "$work" && wixl --arch x64 -D Version="$version" -D ProductCode="$product_code" -D Win64=yes \
    -D Source=program -D Icon=program.ico -D WaitForProgramClosed=wait-for-program-closed.exe -o "$output" "$here/pascal-quiz.wxs" files.wxs)

# wixl writes the tables in no code page, which holds no Russian letter, and
# leaves out every text that has one. The package is given the Cyrillic code
# page, in which Windows Installer shows them on any Windows, and the texts.
text() { sed -n "s/^ *<?define $1 = \"\(.*\)\"?>$/\1/p" "$here/pascal-quiz.wxs"; }
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
msibuild "$output" -i "$work/_ForceCodepage.idt" \
    -q "UPDATE Property SET Value='$(text ProductName)' WHERE Property='ProductName'" \
    -q "UPDATE Shortcut SET Name='$(text ProductName)' WHERE Shortcut='StartMenuEntry'" \
    -q "UPDATE LaunchCondition SET Description='$(text OldWindows)' WHERE Condition='Installed OR WINDOWS_BUILD >= 10240'" \
    -q "UPDATE LaunchCondition SET Description='$(text InstallerInstalled)' WHERE Condition='Installed OR NOT (INSTALLER_FOR_ALL OR INSTALLER_FOR_ME)'" \
    -q "UPDATE LaunchCondition SET Description='$(text NewerInstalled)' WHERE Condition='NOT WIX_DOWNGRADE_DETECTED'"
# The wait for a running test: the program of the Binary table, run with
# the installed program's path and the user interface's level, its exit
# code checked, just before InstallValidate looks at the files in use.
validate=$(msiinfo export "$output" InstallExecuteSequence | sed -n 's/^InstallValidate\t[^\t]*\t\([0-9]*\)\r*$/\1/p')
[ -n "$validate" ] || { echo "make-msi.sh: wixl scheduled no InstallValidate" >&2; exit 1; }
msibuild "$output" \
    -q "INSERT INTO CustomAction (Action, Type, Source, Target) VALUES ('WaitForProgramClosed', 2, 'WaitForProgramClosed', '\"[INSTALLDIR]pascal-quiz.exe\" [UILevel]')" \
    -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('WaitForProgramClosed', $((validate - 1)))"
# The older version is removed whole, which an empty list of its features to
# remove means to Windows Installer and which wine's needs said.
msibuild "$output" -q "UPDATE Upgrade SET Remove='ALL' WHERE ActionProperty='WIX_UPGRADE_DETECTED'"

# A package's code names what it holds: it is made from the files, the
# icon, the wait for a running test, the package's sources and the version,
# so that the same package made again is the same file, and any change
# gives another code. Its times are the release's (SOURCE_DATE_EPOCH) where
# it sets one.
contents=$( (cd "$folder" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) |
    cat - "$icon" "$wait" "$here/pascal-quiz.wxs" "$0" | sha256sum | cut -d ' ' -f 1)
package_code=$(/usr/bin/python3 -c 'import sys, uuid
print(uuid.uuid5(uuid.NAMESPACE_DNS, "ru.pascalquiz.pascalquiz-package-" + sys.argv[1]))' "$version-$contents")
/usr/bin/python3 "$here/set-msi-summary.py" "$output" "$package_code" "${SOURCE_DATE_EPOCH:-$(date +%s)}" \
    "$(text PackageTitle)" "$(text ProductName) $version" "$(text PackageKeywords)" "$(text PackageComments)" "x64;1049"
