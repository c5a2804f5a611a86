#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the whole test in Chromium on the browser build's site by clicks at
# device pixel ratios 1, 1.25, 1.5 and 2, and by keys (drive-chromium.py),
# and holds the result window of each, as it opened and as it was brought
# back, against the Linux build's taking the same test under Xvfb:
# the same picture but for how the glyphs' edges are drawn, as the Windows
# build is held to it, so that a wrong verdict, grade or stale pixel shows.
# Usage: take-the-whole-test.sh SITE-DIR LINUX-PROGRAM
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11-session.sh"
site=$(realpath "$1")
linux_program=$(realpath "$2")
shots=$(mktemp -d)
remove_at_exit "$shots"

bash "$here/../windows/shoot-a-whole-test.sh" "$shots/linux" "$linux_program" ||
    fail "the Linux build took no whole test or ended with an error"
# Debian's own python, which has Debian's selenium, whichever python3
# comes first.
/usr/bin/python3 "$here/drive-chromium.py" "$site" "$shots" || fail "the test in Chromium did not go through"

convert "$shots/linux-result-window.png" -blur 0x1.5 "$shots/linux.png"
for shot in {result-window,result-window-again}-{1,1.25,1.5,2} result-window-keys-1 result-window-keys-again-1; do
    convert "$shots/browser-$shot.png" -blur 0x1.5 "$shots/browser.png"
    differing=$(compare -metric AE -fuzz 30% "$shots/linux.png" "$shots/browser.png" "$shots/difference.png" 2>&1)
    echo "$shot: $differing pixels apart from Linux's result window"
    ((differing <= 60)) || fail "$shot differs from Linux's result window in $differing pixels"
done
echo "PASS: the whole test in Chromium at every pixel ratio ended in the Linux build's result window"
