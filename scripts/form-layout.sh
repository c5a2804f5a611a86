# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the windows and the question window's controls are, read from the
# forms, so that what clicks the program from outside follows a control
# moved in Designer.
# Source it; scripts/x11-session.sh and bench/write-layout.sh do. The build
# reads the windows' places itself (ui/forms/CMakeLists.txt), and the tests that
# find the windows where these say hold the two readings to each other.

forms="$(dirname "${BASH_SOURCE[0]}")/../ui/forms"
question_form="$forms/UTest.ui"

# Where a form puts its window on the screen, and its size, in the layout's
# pixels: x,y and width height. FORM is UTest (the question window) or Unit2
# (the result window).
window_place() {
    local rect="/ui/widget/property[@name='geometry']/rect"
    xmllint --xpath "concat($rect/x, ',', $rect/y)" "$forms/$1.ui"
}
window_size() {
    local rect="/ui/widget/property[@name='geometry']/rect"
    xmllint --xpath "concat($rect/width, ' ', $rect/height)" "$forms/$1.ui"
}

# The centre of a control of the question window in its client area, in the
# layout's pixels: x y. The form gives each widget's place in the one it lies
# in; the window's own place on the screen does not count.
control_centre() {
    local rect="//widget[@name='$1']/property[@name='geometry']/rect"
    local within="//widget[@name='$1']/ancestor-or-self::widget[parent::widget]/property[@name='geometry']/rect"
    local x y width height
    x=$(xmllint --xpath "sum($within/x)" "$question_form") &&
        y=$(xmllint --xpath "sum($within/y)" "$question_form") &&
        width=$(xmllint --xpath "string($rect/width)" "$question_form") &&
        height=$(xmllint --xpath "string($rect/height)" "$question_form") &&
        [ -n "$width" ] || return 1
    echo $((x + width / 2)) $((y + height / 2))
}
