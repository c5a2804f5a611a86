#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the installer of an installed program folder with NSIS, from
# installer.nsi and the lists of the folder's files that it installs and
# that its uninstaller removes, which are those same files and each folder
# once it is empty.
# Usage: make-installer.sh FOLDER ICON VERSION OUTPUT
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
folder=$(realpath "$1") icon=$(realpath "$2") version=$3 output=$(realpath -m "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windows_path() { tr / '\\' <<<"$1"; }
(
    cd "$folder"
    find . -type d | LC_ALL=C sort | while read -r sub; do
        echo "SetOutPath \"\$INSTDIR\\$(windows_path "${sub#./}")\""
        find "$sub" -maxdepth 1 -type f | LC_ALL=C sort | sed "s|^\./||; s|.*|File \"$folder/&\"|"
    done
) >"$work/files.nsh"
(
    cd "$folder"
    find . -type f | LC_ALL=C sort | while read -r file; do
        echo "Delete \"\$INSTDIR\\$(windows_path "${file#./}")\""
    done
    find . -mindepth 1 -type d | LC_ALL=C sort -r | while read -r sub; do
        echo "RMDir \"\$INSTDIR\\$(windows_path "${sub#./}")\""
    done
) >"$work/uninstall-files.nsh"
# Windows wants a file's version in four numbers.
file_version=$(IFS=.; set -- $version 0 0 0; echo "$1.$2.$3.$4")
makensis -V2 -DVERSION="$version" -DFILE_VERSION="$file_version" -DICON="$icon" -DSOURCE="$folder" \
    -DFILES="$work/files.nsh" -DUNINSTALL_FILES="$work/uninstall-files.nsh" \
    -DOUTFILE="$output" "$here/installer.nsi"
