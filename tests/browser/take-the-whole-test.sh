#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the whole test on the browser build's site (drive-a-browser.py): in
# Chromium by clicks at device pixel ratios 1, 1.25, 1.5 and 2, by touch,
# by keys, with a screen reader and on pages from a phone's size up; in
# Firefox ESR by clicks at 1 and 1.5, by touch, by keys and with a screen
# reader; in WebKitGTK by keys and with a screen reader, these two in a
# private X11 session with its accessibility bus. Holds the question
# window at the start and at question 7, and the result window as it opened and as it was
# brought back, each shot where the form places it, against the Linux
# build's taking the same test under Xvfb: the same picture but for how the
# glyphs' edges are drawn, as the Windows build is held to it, so that a
# wrong verdict, grade, place or stale pixel shows;
# and the page as the docs show it against their screenshots of it.
# The shots are left in SHOT-DIR when it is given.
# Usage: take-the-whole-test.sh SITE-DIR LINUX-PROGRAM [SHOT-DIR]
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11-session.sh"
source "$here/../../scripts/compare-pictures.sh"
site=$(realpath "$1")
linux_program=$(realpath "$2")
if [ -n "${3:-}" ]; then
    shots=$(realpath -m "$3")
    rm -rf "$shots"
    mkdir -p "$shots"
else
    shots=$(mktemp -d)
    remove_at_exit "$shots"
fi

bash "$here/../windows/shoot-a-whole-test.sh" "$shots/linux" "$linux_program" ||
    fail "the Linux build took no whole test or ended with an error"
# Debian's own python, which has Debian's selenium, whichever python3
# comes first.
/usr/bin/python3 "$here/drive-a-browser.py" chromium "$site" "$shots" || fail "the test in Chromium did not go through"
X11_SCREEN=1280x1024 start_x11_session || fail "no X11 session"
start_accessibility_bus
for engine in firefox webkit; do
    /usr/bin/python3 "$here/drive-a-browser.py" "$engine" "$site" "$shots" || fail "the test in $engine did not go through"
done

# Holds a browser's shot against the Linux build's of the same state.
# Usage: like_linux STATE SHOT [ENGINE], where Chromium's shots are named
# browser-SHOT.png and the others' ENGINE-SHOT.png, those by touch in
# touch/
like_linux() {
    local state=$1 shot=$2 differing
    differing=$(pixels_apart "$shots/linux-$state.png" "$shots/${3:-browser}-$shot.png" "$shots/difference.png") ||
        fail "$shot is not the size of Linux's $state"
    echo "${3:-browser} $shot: $differing pixels apart from Linux's $state"
    ((differing <= pixels_apart_at_most)) || fail "$shot differs from Linux's $state in $differing pixels"
}
for ratio in 1 1.25 1.5 2; do
    for state in question-window-start question-window-question-7 question-window-after-ok result-window; do
        like_linux "$state" "$state-$ratio"
    done
    like_linux result-window "result-window-again-$ratio"
done
like_linux result-window result-window-keys-1
like_linux result-window result-window-keys-again-1
like_linux question-window-start question-window-dragged-back-1
for ratio in 1 1.5; do
    for state in question-window-start question-window-question-7 question-window-after-ok result-window; do
        like_linux "$state" "$state-$ratio" firefox
    done
    like_linux result-window "result-window-again-$ratio" firefox
done
# The test by touch, in Chromium and in Firefox at ratio 1.
for engine in browser firefox; do
    for state in question-window-start question-window-question-7 question-window-after-ok result-window; do
        like_linux "$state" "$state-1" "touch/$engine"
    done
    like_linux result-window result-window-again-1 "touch/$engine"
done
# The test on pages from a phone's size up, each window shot where the page
# had it.
for page in 360x640:1.5 800x500:1 1093x506:1 1280x1024:1; do
    for state in question-window-start question-window-question-7 question-window-after-ok result-window; do
        like_linux "$state" "$state-${page#*:}" "pages/${page%:*}/browser"
    done
    like_linux result-window "result-window-again-${page#*:}" "pages/${page%:*}/browser"
done
for engine in firefox webkit; do
    like_linux result-window result-window-keys-1 "$engine"
    like_linux result-window result-window-keys-again-1 "$engine"
done
compare_with_the_docs "$shots/docs" || fail "the docs' screenshots of the browser are stale"
echo "PASS: the whole test in Chromium at every pixel ratio and by touch, in Firefox and in WebKit went through the Linux build's windows"
