#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the software-centre description, as the freedesktop
# validators see them: any remark on the menu entry fails, and any error or
# warning on the description. Notes on the description are shown but pass:
# AppStream 0.16 notes the developer tag that AppStream 1.0 wants in place
# of the developer's name, which 1.0 notes in turn.
set -u
dir=$1
status=0
output=$(desktop-file-validate "$dir/ru.pascalquiz.pascalquiz.desktop" 2>&1) || status=1
[ -z "$output" ] || { echo "$output"; status=1; }
output=$(appstreamcli validate --no-net --pedantic --no-color "$dir/ru.pascalquiz.pascalquiz.metainfo.xml" 2>&1) || status=1
echo "$output"
grep -Eq '^[EW]:' <<<"$output" && status=1
exit "$status"
