#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the windows of the Windows build, shot by shoot-a-whole-test.sh
# under wine (install-and-uninstall.sh does), with the Linux build's taking
# the same test in a session like it: the same size, and pixel for pixel but
# for what text rasterisation changes, which leaves a wrong verdict, grade or
# control to show.
# Usage: compare-with-linux.sh SCREENSHOT-DIR LINUX-PROGRAM
# SCREENSHOT-DIR holds windows-STATE.png; the Linux build's linux-STATE.png
# and the differences are left beside them.
set -u
here=$(dirname "$0")
source "$here/../../scripts/x11-session.sh"
source "$here/../../scripts/compare-pictures.sh"
shots=$(realpath "$1")
linux_program=$(realpath "$2")

bash "$here/shoot-a-whole-test.sh" "$shots/linux" "$linux_program" ||
    fail "the Linux build took no whole test or ended with an error"

# The same picture but for text: each window as large as on Linux, and as
# near as pixels_apart allows.
for state in question-window-start question-window-question-7 question-window-after-ok result-window; do
    linux="$shots/linux-$state.png" windows="$shots/windows-$state.png"
    [ -f "$windows" ] || fail "no screenshot $windows"
    differing=$(pixels_apart "$linux" "$windows" "$shots/difference-$state.png") ||
        fail "$state: $(identify -format '%wx%h' "$windows") under wine, $(identify -format '%wx%h' "$linux") on Linux"
    echo "$state: $differing pixels apart"
    ((differing <= pixels_apart_at_most)) || fail "$state under wine differs from Linux in $differing pixels: see $shots"
done
echo "PASS: the Windows build's windows look as the Linux build's"
