#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the software-centre description, as the freedesktop
# validators see them: any remark, even a pedantic one, fails.
set -u
dir=$1
status=0
output=$(desktop-file-validate "$dir/ru.pascalquiz.pascalquiz.desktop" 2>&1) || status=1
[ -z "$output" ] || { echo "$output"; status=1; }
output=$(appstreamcli validate --no-net --pedantic --no-color "$dir/ru.pascalquiz.pascalquiz.metainfo.xml" 2>&1) || status=1
echo "$output"
grep -Eq '^[EWIP]:' <<<"$output" && status=1
exit "$status"
